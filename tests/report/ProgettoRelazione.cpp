/*
 * Fills the global model with one project for the report tests. CostruisciProgettoRelazione starts
 * from CostruisciProgetto and lays over it the code edition, wall, soils, anchors, a rare
 * combination, the seismic data and, on request, stored steps. The steps come last because their
 * number is taken from the phases or combinations present by then. ProgettoRelazione ties the
 * project to an object's life; since the model is global, two such objects at once would share and
 * overwrite it.
 */
#include "tests/report/ProgettoRelazione.h"

#include <array>

#include "foundation/Zu_formato.h"
#include "model/Combinazione.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Materiali.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"
#include "model/Puntoni.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Sisma.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/U_quaketab.h"
#include "tests/fixture/ProgettoDiProva.h"

using namespace progetto_relazione;

namespace {

// The size is fixed: a row removed without lowering 10 leaves a zeroed entry with a null name, and
// one added without raising it does not compile. The names hold letters only, as gtest allows no
// spaces or punctuation in test names.
constexpr std::array<PareteRelazione, 10> kPareti = {{
    {PARATIA_PALI, 0, false, "Pali"},
    {PARATIA_PALI, 0, true, "PaliConMuro"},
    {PARATIA_MICROPALI, 0, false, "Micropali"},
    {PARATIA_MICROPALI, 0, true, "MicropaliConMuro"},
    {PARATIA_SETTO, 0, false, "Setto"},
    {PARATIA_ACCIAIO, RESISTENZA_A_METRO, false, "AcciaioMetro"},
    {PARATIA_ACCIAIO, RESISTENZA_SAGOMARIO, false, "AcciaioSagomario"},
    {PARATIA_ACCIAIO, RESISTENZA_UTENTE, false, "AcciaioUtente"},
    {PARATIA_T, 0, false, "SezioneT"},
    {PARATIA_GENERICA, 0, false, "Generica"},
}};

// Sets only what the wall type needs; fields a case does not name keep the base project's values.
void CostruisciParete(const PareteRelazione& p) {
  TIPOLOGIA_PARATIA& t = Tipologia;
  t.tipo = p.tipo;
  t.parametriResistenza = p.resistenza;
  t.muro = p.muro ? 1 : 0;
  t.cordolo = p.tipo == PARATIA_ACCIAIO || p.tipo == PARATIA_GENERICA ? 0 : 1;
  switch (p.tipo) {
    case PARATIA_MICROPALI:
      t.diametro = 25;
      t.interasse = 0.4;
      t.nFile = 2;
      t.interasseFile = 0.3;
      break;
    case PARATIA_SETTO:
      t.spessore = 0.8;
      t.lunghezzaElemento = 2.5;
      break;
    case PARATIA_ACCIAIO:
      t.diametro = 30;
      t.altezzaElemento = 29;
      t.indiceProfilato = 1;
      break;
    // Reached by piles, the T section and the generic wall.
    default:
      t.diametro = 80;
      t.interasse = 1.0;
      break;
  }
  if (p.muro) {
    Muro.altezza = 2.5;
    Muro.spessoreTesta = 0.4;
    Muro.inclinazioneEsterna = 5.0;
    Muro.altezzaFondazione = 0.8;
    Muro.larghezzaFondazione = 1.6;
  }
  // Comes after the geometry, so it works on this wall's values and not on those left by the base
  // project.
  t.CalcolaNumeroPali();
}

void CostruisciNormativa(std::int32_t normativa) {
  // Set before the calls below, so that they already find the new edition in the global record.
  Lavoro.normativa = normativa;
  MetodoVerifica.metodo = normativa == NORMATIVA_DM88_TA ? 1 : 2;
  CoeffParziali[0].SetDefaultsStatici();
  CoeffParziali[1].SetDefaultsSismici();
  Materiali.CalcolaModuloElastico(CLS_PARATIA);
  Materiali.CalcolaModuloElastico(CLS_MURO);
  for (OPZIONI_SLE& o : OpzioniSLE) o.UpdateLimiti();
}

// Soil 1 is used by no layer; soil 2 carries the Bustamante-Doix types.
void CostruisciTerreni() {
  Terreni[0].nome = kTerreno0;
  Terreni[1].nome = kTerreno1;
  TERRENOBASE t;
  t.nome = kTerreno2;
  t.phi = 32;
  t.c = 0.1;
  t.tipoTerrenoBD = 4;
  t.tipoIniezione = INIEZIONE_IGU;
  t.plim = {12.5, 10.0, 11.25};
  // The layers below refer to this soil as 2, which holds only while the base project has exactly
  // two soils before it.
  Terreni.Add(t);
  Superfici[0].TerrenoMonte = 0;
  Superfici[0].TerrenoValle = 2;
  Superfici[1].TerrenoMonte = 2;
  Superfici[1].TerrenoValle = 2;
  Superfici[1].FaldaValle = 1;
  Superfici[1].PressioneValle = 500;
}

// Row 0 of the active type in design mode, by Bustamante-Doix; row 1 of
// the project's passive bars. Only row 0 and the strut enter the phases.
void CostruisciTiranti() {
  TipiTiranti[0].nome = kTipoTirante;
  TipiTiranti[0].bustamante = 1;
  FILE_TIRANTI f;
  f.tipo = 0;
  f.quota = 1.5;
  f.tiroIniziale = 20000;
  f.CalcolaNumeroTiranti();
  // Inserting at 0 moves the base project's row to index 1, the one given type 1 on the next line.
  FileTiranti.Insert(0, f);
  FileTiranti[1].tipo = 1;
  // With 3 phases this is 2, the last index; the project must have at least one phase, or it would
  // be -1.
  const std::int32_t ultima = Lavoro.nFasi - 1;
  OperazioniFase.push_back(OperazioneFase(ultima, FASE_TIRANTE, AZIONE_INSERIMENTO, 0));
  OperazioniFase.push_back(OperazioneFase(ultima, FASE_PUNTONE, AZIONE_INSERIMENTO, 0));
  // The count is stored apart from the vector and has to be brought up to date after each
  // addition.
  Lavoro.nOperazioniFase = std::int32_t(OperazioniFase.size());
  Cordoli[1].Materiale = CORDOLO_ACCIAIO;
}

// A rare combination, so that the project has service checks.
void CostruisciCombinazioneRara() {
  cCOMBINAZIONE c;
  c.tipo = COMBINAZIONE_SLER;
  c.AddCondizione(0, 1.0);
  Combinazioni.push_back(c);
  Lavoro.nCombinazioni = std::int32_t(Combinazioni.size());
}

void CostruisciSisma() {
  cQuakeTaba& s = ParametriSito;
  s.Comune = kComune;
  s.Provincia = kProvincia;
  s.Regione = kRegione;
  s.Latitudine = 44.698993;
  s.Longitudine = 10.630946;
  s.PuntiReticolo = {12, -1, 14, 15};
  OPZIONI_SISMA& o = OpzioniSisma[1];
  o.Sottosuolo = SOTTOSUOLO_C;
  o.AgSLUms = 1.6;
  o.AgSLEms = 0.6;
  // Turns m/s² into percent of g: 1.6 / 9.81 * 100 is about 16.31, and 0.6 on the next line gives
  // about 6.12.
  o.AgSLU = o.AgSLUms / 9.81 * 100;
  o.AgSLE = o.AgSLEms / 9.81 * 100;
  o.Us = 0.05;
  // The calculations follow the subsoil class and the accelerations, so they find the values set
  // above in the record.
  o.CalcolaSs(1);
  o.CalcolaSs(0);
  o.CalcolaBeta();
}

// One stored step per combination, or per phase; the last one seismic.
void CostruisciRisultati(bool fasi) {
  // By combinations the count includes the rare one, added before this runs.
  const std::size_t n = fasi ? std::size_t(Lavoro.nFasi) : Combinazioni.size();
  RisultatiAnalisi.Clear();
  RisultatiAnalisi.TipoAnalisi = fasi ? ANALISI_FASI : ANALISI_COMBINAZIONI;
  RisultatiAnalisi.NumeroPassi = std::int32_t(n);
  PassiAnalisi.assign(n, PASSO_ANALISI());
  Relazione.Combinazioni.Clear();
  for (std::size_t k = 0; k < n; ++k) {
    PASSO_ANALISI& p = PassiAnalisi[k];
    p.Fase = std::int32_t(k);
    // By phases every step gets the same type; otherwise step k takes the type of combination k,
    // so the two lists must stay in the same order.
    p.Tipo = fasi ? COMBINAZIONE_A1M1 : Combinazioni[k].tipo;
    // With n = 4 only k = 3 gives 1.
    p.Sismico = k + 1 == n ? 1 : 0;
    // Keeps the report's list as long as PassiAnalisi, with 1 for each step.
    Relazione.Combinazioni.Add(1);
  }
  Lavoro.risultati = 1;
}

}  // namespace

// The span points at a constant with static storage, so it stays valid for the whole run.
std::span<const PareteRelazione> PareteRelazioneTutte() { return kPareti; }

void CostruisciProgettoRelazione(const OpzioniRelazione& o) {
  CostruisciProgetto();
  CostruisciNormativa(o.normativa);
  CostruisciParete(o.parete);
  OpzioniAnalisi.tipoAnalisi = o.fasi ? ANALISI_FASI : ANALISI_COMBINAZIONI;
  CostruisciTerreni();
  CostruisciTiranti();
  CostruisciCombinazioneRara();
  CostruisciSisma();
  if (o.risultati) CostruisciRisultati(o.fasi);
}

// Resets two option records itself, on top of what RipristinaModello does.
void RipristinaProgettoRelazione() {
  RipristinaModello();
  CoeffPortanza.SetDefaults();
  CorrelazionePali = CORRELAZIONE_PALI();
}

// The separator in force is saved in the initialiser, before the body replaces it, so the
// destructor can put back what the test found.
ProgettoRelazione::ProgettoRelazione(const OpzioniRelazione& opzioni) : separatore_(DecimalSeparator()) {
  SetDecimalSeparator('.');
  CostruisciProgettoRelazione(opzioni);
}

ProgettoRelazione::~ProgettoRelazione() {
  RipristinaProgettoRelazione();
  SetDecimalSeparator(separatore_);
}
