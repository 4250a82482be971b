#include "model/LettureRisultati.h"

#include <algorithm>

#include "foundation/FormaMemorizzata.h"
#include "foundation/Zu_lingua.h"
#include "model/ArchivioRisultati.h"
#include "model/GlobaliModello.h"
#include "model/RisultatiNonLetti.h"

namespace {

template <class... T>
void Scrivi(ZuWriter& w, const T&... valori) {
  (stored_form::Append(w, valori), ...);
}

// Whether the analysis runs by excavation phases: it then takes each load's
// factor by its condition's kind and reads no calculation combination
// (hydraulic and uplift steps are combinations only). The switch is itself
// read, so a switch changed reaches the analysis whatever this gives.
bool PerFasi() { return OpzioniAnalisi.tipoAnalisi == ANALISI_FASI; }

// The header's facts of the model: what kind of problem, which code, the
// switches and the counts of the arrays the analysis was given; not the
// result switches, the base combinations' count or the node count the
// results brought, nor the calculation combinations' count by phases.
void ScriviLavoro(ZuWriter& w) {
  const REC_LAVORO& l = Lavoro;
  Scrivi(w, l.falda, l.winklerNota, l.tipoProblema, l.nCordoli, l.nOperazioniFase, l.nCondizioni,
         PerFasi() ? 0 : l.nCombinazioni, l.nPuntoni, l.normativa, l.nFasi);
}

// The wall's concrete as the analysis takes it (its stiffness and weight);
// the allowable stresses, the homogenisation, the diagram, the steels and
// the stem's materials are the checks'.
void ScriviCalcestruzzo(ZuWriter& w) { Scrivi(w, Materiali.rbk, Materiali.ecls, Materiali.pesoCls, Materiali.classeCls); }

// The analysis options but the stability's own, the required factors that
// only judge and the stress limits of the service checks.
void ScriviOpzioniAnalisi(ZuWriter& w) {
  const OPZIONI_ANALISI& o = OpzioniAnalisi;
  Scrivi(w, o.rottura, o.spostamentoLimite, o.kA, o.kB, o.kN, o.modoSicurezza, o.fattoreInfissione, o.fsKp, o.fsPhi,
         o.fsC, o.influenzaDelta, o.tipoAnalisi, o.analisiSLE, o.analisiA1M1, o.analisiA2M2, o.coeffAzioni,
         o.inerziaMassa, o.riduzioneValle, o.sismaA2M2);
}

// The partial factors but the stability's γR, which only judges.
void ScriviCoeffParziali(ZuWriter& w) {
  for (const COEFF_PARZIALI& c : CoeffParziali)
    for (std::size_t i = 0; i + 1 < COEFF_PARZIALI::kNumeroValori; ++i) Scrivi(w, c.valori[i]);
}

// The seismic options but what the resistance hierarchy's run wrote into
// them: its critical values and the switch that they are present.
void ScriviSisma(ZuWriter& w) {
  for (OPZIONI_SISMA o : OpzioniSisma) {
    o.AgCritico = o.BetaCritico = 0;
    o.RisultatiGerarchia = 0;
    Scrivi(w, o);
  }
}

// A soil as the analysis takes it: not its name or colour.
void ScriviTerreno(ZuWriter& w, std::int32_t indice) {
  if (indice < 0 || indice >= Terreni.Count()) return Scrivi(w, indice);
  TERRENOBASE t = Terreni[indice];
  t.nome.clear();
  t.colore = 0;
  Scrivi(w, t);
}

// The layers with the soils they use in place of their indexes, so that a
// soil nothing uses, added or deleted, reaches nothing; not the places of
// their labels.
void ScriviStratigrafia(ZuWriter& w) {
  Scrivi(w, Superfici.Count());
  for (cSUPERFICIE s : Superfici) {
    s.MarcatoreMonte = s.MarcatoreValle = cPoint2D();
    const std::int32_t monte = s.TerrenoMonte, valle = s.TerrenoValle;
    s.TerrenoMonte = s.TerrenoValle = 0;
    Scrivi(w, s);
    ScriviTerreno(w, monte);
    ScriviTerreno(w, valle);
  }
}

// An anchor row with the type it uses in place of its index.
std::vector<std::uint8_t> FilaTiranti(std::int32_t indice) {
  ZuWriter w;
  if (indice < 0 || indice >= FileTiranti.Count()) {
    Scrivi(w, indice);
    return w.Take();
  }
  FILE_TIRANTI f = FileTiranti[indice];
  const cTipoTirante* tipo = f.GetTipo();
  f.tipo = 0;
  Scrivi(w, f);
  if (tipo) {
    cTipoTirante t = *tipo;
    t.nome.clear();
    t.colore = 0;
    Scrivi(w, t);
  }
  return w.Take();
}

// The anchor rows in no order of theirs: a re-sort carries each row's
// results and the phase operations that name it, so the rows as a set are
// what the analysis read.
void ScriviTiranti(ZuWriter& w) {
  std::vector<std::string> file;
  for (std::int32_t i = 0; i < FileTiranti.Count(); ++i) {
    const std::vector<std::uint8_t> b = FilaTiranti(i);
    file.emplace_back(b.begin(), b.end());
  }
  std::sort(file.begin(), file.end());
  Scrivi(w, file);
}

// The phase operations, an anchor row named by what it is.
void ScriviFasi(ZuWriter& w) {
  Scrivi(w, std::int32_t(OperazioniFase.size()));
  for (REC_FASE op : OperazioniFase) {
    if (op.tipo != FASE_TIRANTE) {
      Scrivi(w, op);
      continue;
    }
    const std::int32_t fila = op.elemento;
    op.elemento = 0;
    Scrivi(w, op, FilaTiranti(fila));
  }
}

// The conditions by their kind alone: a condition's ψ factors and group
// feed only the generator, which writes them into the calculation
// combinations on "Genera" (read there); the engine takes a combination's
// own coefficients, or by phases a factor by the kind.
void ScriviCondizioni(ZuWriter& w) {
  Scrivi(w, std::int32_t(Condizioni.size()));
  for (const CONDIZIONE& c : Condizioni) Scrivi(w, c.tipo);
}

// The wall's section, struts and capping beams as the analysis takes them:
// not what only the checks, the quantities and the report read of them
// (the section moduli, the struts' design stress, which only flags their
// stress, the capping beams' switch, width, steel area and modulus). A
// beam's level, height and material stay: the anchor rows fixed to it
// take their level from them, and the rows are read.
void ScriviStruttura(ZuWriter& w) {
  TIPOLOGIA_PARATIA t = Tipologia;
  t.moduloResistenza = 0;
  // A micropile's section is its tube's size; its resisting moment is the
  // checks' own, made from the tube.
  if (t.tipo == PARATIA_MICROPALI) t.momentoUltimo = 0;
  t.cordolo = 0;
  t.baseCordolo = 0;
  Lista<cTrattoParatia> tratti = TrattiParatia;
  for (cTrattoParatia& tratto : tratti) tratto.ModuloResistenza = 0;
  std::vector<cFilePuntoni> puntoni = FilePuntoni;
  for (cFilePuntoni& p : puntoni) p.ModuloResistenza = p.TensioneProgetto = 0;
  std::vector<CORDOLO> cordoli = Cordoli;
  for (CORDOLO& c : cordoli) {
    c.Base = c.Area = c.ModuloResistenza = 0;
    c.Presente = 0;
  }
  Scrivi(w, t, tratti, puntoni, cordoli);
}

void ScriviAnalisi(ZuWriter& w) {
  ScriviLavoro(w);
  ScriviCalcestruzzo(w);
  ScriviOpzioniAnalisi(w);
  ScriviCoeffParziali(w);
  ScriviSisma(w);
  ScriviStratigrafia(w);
  ScriviTiranti(w);
  ScriviCondizioni(w);
  ScriviStruttura(w);
  // Not the water loads: the input window makes them for its drawing, and
  // the data file does not hold them.
  Scrivi(w, Dimensioni, Muro, Falda, OpzioniAvanzate, ParametriSito, ProfiloMonte, ProfiloValle, CarichiParatia,
         CarichiProfilo, Vincoli, ProfiliFase);
  // The anchors' resistance and correlation factors: the engine stores each
  // anchor's design pull-out resistances per step and, for a designed
  // anchor, the bond length they ask for, so a new factor leaves those
  // stale (the piles' correlation factors, by contrast, are applied only
  // as the bearing is shown).
  Scrivi(w, CoeffTiranti, CorrelazioneTiranti);
  // A term worth nothing puts nothing on the wall: the list window drops
  // such terms as it closes.
  if (!PerFasi()) Scrivi(w, CombinazioniSenzaTerminiNulli());
  ScriviFasi(w);
  Scrivi(w, OpzioniIdrauliche.verificheIdrauliche, OpzioniIdrauliche.carichiPermanentiValle);
  // A micropile's tube is its section, which the analysis takes.
  if (Tipologia.tipo == PARATIA_MICROPALI) Scrivi(w, OpzioniArmature.diametroTubolare, OpzioniArmature.spessoreTubolare);
}

// The wall's reinforcement as the sections take it: not the stem's bar
// count or what the checks wrote into it.
void ScriviArmatura(ZuWriter& w) {
  ARMATURA_PARATIA a = ArmaturaParatia;
  a.nFerriMuro = 0;
  a.valoriVerifica = {};
  Scrivi(w, a);
}

// The reinforcement options of the wall's own section: not those of the
// capping beam or of the stem that stands in its place.
OPZIONI_ARMATURE OpzioniParatia() {
  OPZIONI_ARMATURE o = OpzioniArmature;
  o.bracciStaffeMuro = o.ganci = o.bielleMuro = 0;
  o.diametroGanci = o.diametroFerriMuro = o.diametroStaffeMuro = o.copriferroMuro = o.ancoraggioMuro = 0;
  o.diametroSagomati = o.cotTetaMuro = 0;
  return o;
}

// What the wall's shear resistance reads, which the stability takes from the
// sections when asked to: the wall's own materials and its steel grade's row
// of the table, not those of the stem and of the capping beams that share
// the record and the table; not the required factor, which only judges, nor
// the steel sections' factor where the wall has none (a micropile's tube
// and a steel wall have).
void ScriviResistenzaTaglio(ZuWriter& w) {
  METODO_VERIFICA metodo = MetodoVerifica;
  metodo.coeffSezione = 0;
  if (Tipologia.tipo != PARATIA_MICROPALI && Tipologia.tipo != PARATIA_ACCIAIO) metodo.gammaM0 = 0;
  MATERIALI materiali = Materiali;
  materiali.acciaioCordoli = materiali.acciaioMuro = materiali.classeClsMuro = 0;
  materiali.rbkMuro = materiali.eclsMuro = materiali.pesoClsMuro = materiali.nMuro = 0;
  // A grade outside the table reads none: its index, in the record, is read.
  const TIPO_ACCIAIO* acciaio = GetAcciaio(Materiali.acciaio);
  Scrivi(w, materiali, acciaio ? *acciaio : TIPO_ACCIAIO(), metodo, OpzioniParatia());
  ScriviArmatura(w);
}

void ScriviStabilita(ZuWriter& w) {
  const OPZIONI_ANALISI& o = OpzioniAnalisi;
  Scrivi(w, o.metodoStabilita, o.puntiMaglia, o.passoMaglia, o.passo, o.taglioStabilita, Materiali.tauC1);
  if (o.taglioStabilita != TAGLIO_TAUC1) ScriviResistenzaTaglio(w);
}

// The checks read the analysis and everything of the sections, their
// materials and options; the required factor too, since it writes their
// verdicts; the anchor rows and types in their order, since they list them
// by number (not a type's name or colour). Not the stem's bars: no run here checks the stem again, its
// stored records mark what the bars changed by their own basis.
void ScriviVerifiche(ZuWriter& w) {
  ScriviAnalisi(w);
  Scrivi(w, Materiali, TabellaAcciai, MetodoVerifica, OpzioniArmature, OpzioniSLE, OpzioniAnalisi, CoeffParziali);
  Scrivi(w, Tipologia, TrattiParatia, FilePuntoni, Cordoli, FileTiranti);
  Lista<cTipoTirante> tipi = TipiTiranti;
  for (cTipoTirante& t : tipi) {
    t.nome.clear();
    t.colore = 0;
  }
  Scrivi(w, tipi);
  ScriviArmatura(w);
}

bool AnalisiPresente() { return Lavoro.risultati != 0 || TieneRisultatiNonLetti(); }
bool RisultatiPresenti() {
  return AnalisiPresente() || Lavoro.risultatiStabilita != 0 || !RisultatiPortanza.IsEmpty();
}

bool Diversa(GenereLetto l) {
  const BASE_LETTURE& b = Archivio.letture;
  return b.adottata && b.letture[std::size_t(l)] != LettureDi(l);
}

}  // namespace

std::vector<std::uint8_t> LettureDi(GenereLetto lettore) {
  ZuWriter w;
  switch (lettore) {
    case GenereLetto::Analisi: ScriviAnalisi(w); break;
    case GenereLetto::Stabilita: ScriviStabilita(w); break;
    // The bearing goes with the analysis it was made from; on its own, its
    // options and the piles' base and shaft factors, with which the engine
    // makes the design capacities it stores (the correlation factors are
    // applied only as the bearing is shown).
    case GenereLetto::Portanza: Scrivi(w, OpzioniPortanza, CoeffPortanza.coeff); break;
    case GenereLetto::Verifiche: ScriviVerifiche(w); break;
  }
  return w.Take();
}

void AdottaLetture() {
  BASE_LETTURE& b = Archivio.letture;
  // Without results nothing read anything: no basis to keep.
  if (!RisultatiPresenti()) {
    b = {};
    return;
  }
  for (std::size_t i = 0; i < kLettori; ++i) b.letture[i] = LettureDi(GenereLetto(i));
  b.adottata = true;
}

void LettureSeguite(const std::function<void()>& spostamento) {
  BASE_LETTURE& b = Archivio.letture;
  if (!b.adottata) AdottaLetture();
  // The engine's kinds; the checks list items by their numbers, and run
  // again over what moved.
  constexpr std::array kMotore = {GenereLetto::Analisi, GenereLetto::Stabilita, GenereLetto::Portanza};
  std::array<bool, kMotore.size()> attuali{};
  for (std::size_t i = 0; i < kMotore.size(); ++i)
    attuali[i] = b.adottata && b.letture[std::size_t(kMotore[i])] == LettureDi(kMotore[i]);
  spostamento();
  for (std::size_t i = 0; i < kMotore.size(); ++i)
    if (attuali[i]) b.letture[std::size_t(kMotore[i])] = LettureDi(kMotore[i]);
}

void VerificheLetteDaRifare() {
  BASE_LETTURE& b = Archivio.letture;
  if (b.adottata) b.letture[std::size_t(GenereLetto::Verifiche)].clear();
}

PerditaLetture PerditaInCorso() {
  if (!Archivio.letture.adottata) AdottaLetture();
  PerditaLetture p;
  if (!RisultatiPresenti()) return p;
  p.analisi = AnalisiPresente() && Diversa(GenereLetto::Analisi);
  p.stabilita = !p.analisi && Lavoro.risultatiStabilita && Diversa(GenereLetto::Stabilita);
  p.portanza = !p.analisi && !RisultatiPortanza.IsEmpty() && Diversa(GenereLetto::Portanza);
  return p;
}

bool VerificheDaRifare() { return Diversa(GenereLetto::Verifiche); }

std::string DescriviPerdita(const PerditaLetture& p) {
  if (p.analisi)
    return InLingua("i risultati dell'analisi (con le armature, le loro verifiche e la stabilità globale)",
                    "the analysis results (with the reinforcement, its checks and the global stability)");
  std::string it, en;
  const auto aggiungi = [&](const char* i, const char* e) {
    it += (it.empty() ? "" : " e ") + std::string(i);
    en += (en.empty() ? "" : " and ") + std::string(e);
  };
  if (p.stabilita) aggiungi("i risultati della stabilità globale", "the global stability results");
  if (p.portanza) aggiungi("i risultati della portanza dei pali", "the pile bearing results");
  return InLingua(it, en);
}
