/*
 * Fills the global model with a small project for the data-file tests and puts the globals back to
 * their start state. CostruisciProgetto clears the model, then runs five builders that append to
 * the global lists and set counts in Lavoro. CartellaProgetto ties the model to a temporary job
 * folder: its constructor points CartellaLavoro there and its destructor calls RipristinaModello,
 * so a test may leave the model filled.
 */
#include "tests/model/ProgettoTestUtil.h"

#include "foundation/U_errori.h"
#include "foundation/Zu_unita.h"
#include "model/Armatura.h"
#include "model/Carico.h"
#include "model/ClearLavoro.h"
#include "model/Combinazione.h"
#include "model/Condizione.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/DiagrammiCarichi.h"
#include "model/Inviluppi.h"
#include "model/Materiali.h"
#include "model/NuovoLavoro.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"
#include "model/Puntoni.h"
#include "model/Sisma.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/U_quaketab.h"
#include "model/Vincolo.h"
#include "model/Zu_files.h"

namespace {

void CostruisciFasi(int fasi, int nodi) {
  const double h = Dimensioni.altezzaFuoriTerra;
  for (int f = 0; f < fasi; ++f) {
    // Equal shares of the height: with 2 phases the level is h / 2, then h.
    const double scavo = h * (f + 1) / fasi;
    OperazioniFase.push_back(OperazioneFase(f, FASE_SCAVO, AZIONE_INSERIMENTO, -1, scavo));
    REC_FASE strati = OperazioneFase(f, FASE_FALDA_STRATI, AZIONE_INSERIMENTO, -1, scavo);
    strati.faldaStrati.Add(FaldaStrato{1, 0, 0.25, 0.0});
    OperazioniFase.push_back(strati);
    cPolilinea p;
    // The loop stops short of x = 0 and the line after it adds that point. With 3 nodes x is -10,
    // -6.67, -3.33 and 0, so a profile has nodi + 1 points.
    for (int k = 0; k < nodi; ++k) p.Add(cPoint2D(-10.0 + 10.0 * k / nodi, -scavo));
    p.Add(cPoint2D(0.0, -scavo));
    ProfiliFase.push_back(p);
  }
  // Goes into the last phase, so fasi must be at least 1: with 0 it would carry phase -1.
  OperazioniFase.push_back(OperazioneFase(fasi - 1, FASE_VINCOLO, AZIONE_INSERIMENTO, 0, h));
  // Taken from the list sizes, so the counts hold for any fasi: 2 phases append 5 operations and 2
  // profiles.
  Lavoro.nOperazioniFase = std::int32_t(OperazioniFase.size());
  Lavoro.nFasi = std::int32_t(ProfiliFase.size());
}

void CostruisciCarichi() {
  CARICO c;
  c.InitDefault(NUOVO_CONCENTRATO_PARATIA, 0.0, -1.0, 0);
  c.fx = 1234.5;
  CarichiParatia.Add(c);
  c.InitDefault(NUOVO_DISTRIBUITO_PARATIA, 0.0, -0.5, 1);
  CarichiParatia.Add(c);
  CARICO p;
  p.InitDefault(NUOVO_CARICO_PROFILO, 2.0, 0.0, 1);
  CarichiProfilo.Add(p);
  VINCOLO v;
  v.quota = -1.5;
  v.kTraslazione = 300;
  Vincoli.Add(v);
}

void CostruisciCondizioni() {
  // Both conditions must exist before the combinations below refer to them by index 0 and 1.
  Condizioni.assign(2, CONDIZIONE());
  Condizioni[0].nome = "Permanenti";
  Condizioni[0].SetTipo(CONDIZIONE_P);
  Condizioni[1].nome = "Traffico è";
  Condizioni[1].psi0 = 0.75;
  CondizioniAllocate = 2;
  Lavoro.nCondizioni = 2;
  cCOMBINAZIONE base;
  base.AddCondizione(0, 1.0);
  CombinazioniBase.push_back(base);
  cCOMBINAZIONE c;
  c.tipo = COMBINAZIONE_A1M1;
  c.AddCondizione(0, 1.3);
  c.AddCondizione(1, 1.5);
  c.dominante = 1;
  Combinazioni.push_back(c);
  // The same c goes in again: the second combination keeps the factors 1.3 and 1.5 and differs
  // only in the seismic flag and the vertical sign.
  c.sismica = 1;
  c.segnoVerticale = -1;
  Combinazioni.push_back(c);
  // Fixed numbers, unlike the phase counts: they match the lists only if both were empty on entry.
  Lavoro.nCombinazioniBase = 1;
  Lavoro.nCombinazioni = 2;
}

void CostruisciSostegni() {
  cTipoTirante t;
  t.nome = "Barre";
  t.tipo = TIRANTE_PASSIVO_TONDINI;
  t.massimizzaTiro = 1;
  TipiTiranti.Add(t);
  FILE_TIRANTI f;
  f.tipo = 1;
  f.quota = 0.8;
  f.CalcolaNumeroTiranti();
  FileTiranti.Add(f);
  cFilePuntoni p;
  p.Ordinata = -1.1;
  p.CalcolaNumeroPuntoni();
  FilePuntoni.push_back(p);
  Lavoro.nPuntoni = 1;
  // Must come before the next line, which writes to the second beam.
  InitCordoli(2);
  Cordoli[1].Quota = 2.0;
}

void CostruisciDisegno() {
  DIDASCALIA d;
  d.testo = "Titolo";
  d.logFont.lfFaceName = "Arial";
  d.logFont.lfHeight = -12;
  DidascalieGrafica.Add(d);
  // Only the text changes: the second caption keeps the Arial font set above, and its accented
  // letter is not plain ASCII.
  d.testo = "Sezione à";
  DidascalieInput.Add(d);
  FontDisegno[3].font[1].lfFaceName = "Courier New";
  Relazione.Combinazioni.Add(1);
  Relazione.SezioniMN.Add(-2.5);
  TrattiParatia.Add(cTrattoParatia());
  TERRENOBASE t;
  t.nome = "Argilla";
  t.fs = {1.1, 1.2, 1.3};
  Terreni.Add(t);
  DatiGenerali.progetto = "Paratia di prova";
  ParametriSito.Comune = "Città";
  ParametriSito.Latitudine = 45.5;
}

}  // namespace

void CostruisciProgetto(int fasi, int nodi) {
  ClearLavoro();
  InitNuovoLavoro();
  Lavoro.tipoProblema = PROBLEMA_VERIFICA;
  Lavoro.falda = 1;
  CostruisciFasi(fasi, nodi);
  CostruisciCarichi();
  CostruisciCondizioni();
  CostruisciSostegni();
  CostruisciDisegno();
}

void RipristinaModello() {
  // Clearing comes first; the assignments below then replace whole objects, so a field a test
  // changed cannot survive in them.
  ClearLavoro();
  ClearErrors();
  DatiInit();
  Dati2Init();
  DatimuroInit();
  Tipologia = TIPOLOGIA_PARATIA();
  OpzioniAnalisi = OPZIONI_ANALISI();
  OpzioniArmature = OPZIONI_ARMATURE();
  ArmaturaParatia = ARMATURA_PARATIA();
  TabellaAcciai = TabellaAcciaiDefault();
  ParametriSito = cQuakeTaba();
  Relazione = cRelazione();
  OpzioniQuoteCarichi = OPZIONI_QUOTE_CARICHI();
  Prezzi = PREZZI();
  VistaRisultati = VISTA_RISULTATI();
  ScaleDiagrammi = SCALE_DIAGRAMMI();
  UnitChoice = UNITCHOICE();
  CondizioniAllocate = 1;
  AnalisiEseguita = 0;
  TestataDati = TESTATA_DATI();
  OpzLetturaRisultati = OpzLetturaArmature = OpzLetturaGrafica = 1;
}

REC_FASE OperazioneFase(std::int32_t fase, std::int32_t tipo, std::int32_t azione,
                        std::int32_t elemento, double hScavo) {
  // Fields without a parameter, such as faldaStrati, keep their defaults; CostruisciFasi adds the
  // strata afterwards.
  REC_FASE op;
  op.fase = fase;
  op.tipo = tipo;
  op.azione = azione;
  op.elemento = elemento;
  op.hScavo = hScavo;
  return op;
}

CartellaProgetto::CartellaProgetto() {
  // The members are built before this body runs, so Zuq() already gives a path inside tmp.
  CartellaLavoro.SetCartellaLavoro(Zuq());
  std::filesystem::create_directory(tmp.Path() / "Job");
}

CartellaProgetto::~CartellaProgetto() {
  // A destructor's body runs before its members are destroyed, so the model is reset while the
  // scripted services are still installed and the temporary folder still exists.
  RipristinaModello();
  CartellaLavoro.SetCartellaLavoro("");
}

std::vector<std::string> CartellaProgetto::Testi() const {
  std::vector<std::string> t;
  for (const auto& m : ui.Messages()) t.push_back(m.text);
  return t;
}
