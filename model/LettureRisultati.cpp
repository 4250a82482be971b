#include "model/LettureRisultati.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

#include "foundation/FormaMemorizzata.h"
#include "foundation/U_errori.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_utility.h"
#include "model/ArchivioRisultati.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/GlobaliModello.h"
#include "model/Puntoni.h"
#include "model/RisultatiNonLetti.h"
#include "model/RisultatiPassi.h"
#include "model/Sisma.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/U_defcombinazioni.h"
#include "model/U_quaketab.h"
#include "model/Vincolo.h"

namespace {

template <class... T>
void Scrivi(ZuWriter& w, const T&... valori) {
  (stored_form::Append(w, valori), ...);
}

// Whether the analysis runs by excavation phases: it then takes each load's
// factor by its condition's kind and reads no calculation combination
// (hydraulic and uplift steps are combinations only). By combinations it
// analyses the wall once as it stands at the end, every row, strut and
// constraint in place, on the downhill profile and the water of "Falda",
// each step's loads by its combination: it reads no phase operation, no
// phase profile and none of the phase analysis' own switches. The switch
// is itself read, so a switch changed reaches the analysis whatever this
// gives.
bool PerFasi() { return OpzioniAnalisi.tipoAnalisi == ANALISI_FASI; }

// The load conditions as the analysis tells them apart. A condition that
// holds no load puts nothing on the wall, whatever its kind, the terms that
// name it or the phases that put it in place: each condition with a load is
// named by its place among those with loads, one without by none (-1), so
// an empty condition deleted (the later ones renumbered, every load, term
// and operation following) or added reaches nothing. An index that names no
// condition is told as such (-2).
class NomiCondizioni {
 public:
  NomiCondizioni() : nomi_(std::size_t(std::max(NumeroCondizioni(), 0)), -1) {
    std::vector<bool> caricata(nomi_.size(), false);
    for (const Lista<CARICO>* l : {&CarichiParatia, &CarichiProfilo})
      for (const CARICO& c : *l)
        if (c.condizione >= 0 && std::size_t(c.condizione) < caricata.size())
          caricata[std::size_t(c.condizione)] = true;
    std::int32_t n = 0;
    for (std::size_t k = 0; k < nomi_.size(); ++k)
      if (caricata[k]) nomi_[k] = n++;
    caricate_ = n;
  }
  std::int32_t operator()(std::int32_t k) const {
    return k >= 0 && std::size_t(k) < nomi_.size() ? nomi_[std::size_t(k)] : -2;
  }
  std::int32_t Caricate() const { return caricate_; }

 private:
  std::vector<std::int32_t> nomi_;
  std::int32_t caricate_ = 0;
};

// The header's facts of the model: what kind of problem, which code, the
// switches and the counts of the arrays the analysis was given; not the
// result switches, the base combinations' count or the node count the
// results brought, nor the calculation combinations' count by phases or
// the phases' counts by combinations, nor by phases the strut rows' count
// (those the phases name are told). The capping beams are counted: a new
// beam has no stored design actions, which only the engine makes (one
// deleted goes with its record). The conditions are counted by those that
// hold loads; the phase operations are counted where they are told.
void ScriviLavoro(ZuWriter& w, const NomiCondizioni& condizioni) {
  const REC_LAVORO& l = Lavoro;
  const bool fasi = PerFasi();
  Scrivi(w, l.falda, l.winklerNota, l.tipoProblema, l.nCordoli, condizioni.Caricate(), fasi ? 0 : l.nCombinazioni,
         fasi ? 0 : l.nPuntoni, l.normativa, fasi ? l.nFasi : 0);
}

// The wall's concrete as the analysis takes it (its stiffness and weight);
// the allowable stresses, the homogenisation, the diagram, the steels and
// the stem's materials are the checks'.
void ScriviCalcestruzzo(ZuWriter& w) { Scrivi(w, Materiali.rbk, Materiali.ecls, Materiali.pesoCls, Materiali.classeCls); }

// The analysis options but the stability's own, the required factors that
// only judge and the stress limits of the service checks; the phase
// analysis' switches (which sets of factors it runs, the partial factors on
// the actions) only by phases.
void ScriviOpzioniAnalisi(ZuWriter& w) {
  const OPZIONI_ANALISI& o = OpzioniAnalisi;
  Scrivi(w, o.rottura, o.spostamentoLimite, o.kA, o.kB, o.kN, o.modoSicurezza, o.fattoreInfissione, o.fsKp, o.fsPhi,
         o.fsC, o.influenzaDelta, o.tipoAnalisi, o.inerziaMassa, o.riduzioneValle, o.sismaA2M2);
  if (PerFasi()) Scrivi(w, o.analisiSLE, o.analisiA1M1, o.analisiA2M2, o.coeffAzioni);
}

// The partial factors but the stability's γR, which only judges.
void ScriviCoeffParziali(ZuWriter& w) {
  for (const COEFF_PARZIALI& c : CoeffParziali)
    for (std::size_t i = 0; i + 1 < COEFF_PARZIALI::kNumeroValori; ++i) Scrivi(w, c.valori[i]);
}

// The seismic options but what the resistance hierarchy's run wrote into
// them (its critical values and the switch that they are present) and the
// global stability's own reduction factors, which only the stability reads.
void ScriviSisma(ZuWriter& w) {
  for (OPZIONI_SISMA o : OpzioniSisma) {
    o.AgCritico = o.BetaCritico = 0;
    o.RisultatiGerarchia = 0;
    o.BetaStabSLU = o.BetaStabSLE = 0;
    Scrivi(w, o);
  }
}

// The site as the analysis takes it: its values, not its place names nor
// the point the seismic tool carries.
cQuakeTaba SitoLetto() {
  cQuakeTaba sito = ParametriSito;
  sito.Comune.clear();
  sito.Regione.clear();
  sito.Provincia.clear();
  sito.Punto = cPoint2D();
  return sito;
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
  // Of its capping beam, the level it holds the row at; not the beam's
  // number, which a beam inserted above renumbers, nor what only draws or
  // checks the beam.
  const CORDOLO* cordolo = f.cordolo >= 1 && f.cordolo <= Lavoro.nCordoli ? GetCordolo(f.cordolo - 1) : nullptr;
  const double quotaSuCordolo = cordolo ? QuotaFilaSuCordolo(*cordolo, f.cordolo) : 0.0;
  f.cordolo = cordolo ? 1 : f.cordolo;
  Scrivi(w, f, quotaSuCordolo);
  if (tipo) {
    cTipoTirante t = *tipo;
    t.nome.clear();
    t.colore = 0;
    Scrivi(w, t);
  }
  return w.Take();
}

// A strut row as the analysis takes it: not its section modulus or design
// stress, which only judge its stress, nor its results.
std::vector<std::uint8_t> FilaPuntoni(std::int32_t indice) {
  ZuWriter w;
  if (indice < 0 || std::size_t(indice) >= FilePuntoni.size()) {
    Scrivi(w, indice);
    return w.Take();
  }
  cFilePuntoni p = FilePuntoni[std::size_t(indice)];
  p.ModuloResistenza = p.TensioneProgetto = 0;
  Scrivi(w, p);
  return w.Take();
}

std::vector<std::uint8_t> FilaVincolo(std::int32_t indice) {
  ZuWriter w;
  if (indice < 0 || indice >= Vincoli.Count()) {
    Scrivi(w, indice);
    return w.Take();
  }
  Scrivi(w, Vincoli[indice]);
  return w.Take();
}

std::vector<std::uint8_t> Fila(GenereFila g, std::int32_t indice) {
  switch (g) {
    case GenereFila::Tiranti: return FilaTiranti(indice);
    case GenereFila::Puntoni: return FilaPuntoni(indice);
    case GenereFila::Vincoli: return FilaVincolo(indice);
  }
  return {};
}

std::int32_t NumeroFile(GenereFila g) {
  switch (g) {
    case GenereFila::Tiranti: return FileTiranti.Count();
    case GenereFila::Puntoni: return std::int32_t(FilePuntoni.size());
    case GenereFila::Vincoli: return Vincoli.Count();
  }
  return 0;
}

constexpr std::array kGeneriFila = {GenereFila::Tiranti, GenereFila::Puntoni, GenereFila::Vincoli};

// The anchor rows in no order of theirs: a re-sort carries each row's
// results and the phase operations that name it, so the rows as a set are
// what the analysis read; by phases only those the phases name.
void ScriviTiranti(ZuWriter& w) {
  std::vector<std::string> file;
  for (std::int32_t i = 0; i < FileTiranti.Count(); ++i) {
    if (!ElementoLettoDallAnalisi(FASE_TIRANTE, i)) continue;
    const std::vector<std::uint8_t> b = FilaTiranti(i);
    file.emplace_back(b.begin(), b.end());
  }
  std::sort(file.begin(), file.end());
  Scrivi(w, file);
}

// The phase operations, an anchor row, a strut row or a constraint named by
// what it is (an item the phases do not name may come and go before it), a
// condition by its name among those with loads; an operation on a condition
// without loads moves nothing and is left out, but the phases that hold
// operations are told, so that none of them ends with it.
void ScriviFasi(ZuWriter& w, const NomiCondizioni& condizioni) {
  std::vector<std::int32_t> fasi;
  for (const REC_FASE& op : OperazioniFase) fasi.push_back(op.fase);
  std::sort(fasi.begin(), fasi.end());
  fasi.erase(std::unique(fasi.begin(), fasi.end()), fasi.end());
  Scrivi(w, fasi);
  const auto muta = [&](const REC_FASE& op) {
    return op.tipo == FASE_CARICO && condizioni(op.elemento) == -1;
  };
  const auto mute = std::count_if(OperazioniFase.begin(), OperazioniFase.end(), muta);
  Scrivi(w, std::int32_t(std::ptrdiff_t(OperazioniFase.size()) - mute));
  for (REC_FASE op : OperazioniFase) {
    if (muta(op)) continue;
    if (op.tipo == FASE_CARICO) {
      op.elemento = condizioni(op.elemento);
      Scrivi(w, op);
      continue;
    }
    const std::int32_t fila = op.elemento;
    switch (op.tipo) {
      case FASE_TIRANTE: op.elemento = 0; Scrivi(w, op, FilaTiranti(fila)); break;
      case FASE_PUNTONE: op.elemento = 0; Scrivi(w, op, FilaPuntoni(fila)); break;
      case FASE_VINCOLO: op.elemento = 0; Scrivi(w, op, FilaVincolo(fila)); break;
      default: Scrivi(w, op); break;
    }
  }
}

// The loads with their conditions' names.
Lista<CARICO> CarichiNominati(const Lista<CARICO>& carichi, const NomiCondizioni& condizioni) {
  Lista<CARICO> l = carichi;
  for (CARICO& c : l) c.condizione = condizioni(c.condizione);
  return l;
}

// The calculation combinations without the terms that put nothing on the
// wall (worth nothing, or on a condition without loads), each condition by
// its name.
std::vector<cCOMBINAZIONE> CombinazioniNominate(const NomiCondizioni& condizioni) {
  std::vector<cCOMBINAZIONE> combinazioni = CombinazioniSenzaTerminiNulli();
  for (cCOMBINAZIONE& c : combinazioni) {
    for (std::int32_t t = c.NumeroCondizioni(); t-- > 0;) {
      TERMINE_COMBINAZIONE& termine = c.termini[std::size_t(t)];
      termine.condizione = condizioni(termine.condizione);
      if (termine.condizione == -1) c.DeleteCondizione(t);
    }
    c.dominante = condizioni(c.dominante);
  }
  return combinazioni;
}

// The conditions that hold loads, by their kind alone: a condition's ψ
// factors and group feed only the generator, which writes them into the
// calculation combinations on "Genera" (read there); the engine takes a
// combination's own coefficients, or by phases a factor by the kind.
void ScriviCondizioni(ZuWriter& w, const NomiCondizioni& condizioni) {
  Scrivi(w, condizioni.Caricate());
  for (std::int32_t k = 0; k < NumeroCondizioni(); ++k)
    if (condizioni(k) >= 0) Scrivi(w, Condizioni[std::size_t(k)].tipo);
}

// The wall's section and struts as the analysis takes them: not what only
// the checks, the quantities and the report read of them (the section
// moduli, the struts' design stress, which only flags their stress, the
// capping-beam switch). The capping beams are checked by the program; the
// analysis sees them only as the level they hold their anchor rows at,
// read with the rows.
void ScriviStruttura(ZuWriter& w) {
  TIPOLOGIA_PARATIA t = Tipologia;
  t.moduloResistenza = 0;
  // A micropile's section is its tube's size; its resisting moment is the
  // checks' own, made from the tube.
  if (t.tipo == PARATIA_MICROPALI) t.momentoUltimo = 0;
  t.cordolo = 0;
  t.baseCordolo = 0;
  Lista<cTrattoParatia> tratti = TrattiParatia;
  for (cTrattoParatia& tratto : tratti) tratto.ModuloResistenza = tratto.Colore = 0;
  std::vector<std::string> puntoni;
  for (std::int32_t i = 0; i < std::int32_t(FilePuntoni.size()); ++i) {
    if (!ElementoLettoDallAnalisi(FASE_PUNTONE, i)) continue;
    const std::vector<std::uint8_t> b = FilaPuntoni(i);
    puntoni.emplace_back(b.begin(), b.end());
  }
  Scrivi(w, t, tratti, puntoni);
}

// The constraints in their order (the engine stores one record each, in
// order); by phases only those the phases name.
std::vector<std::string> VincoliLetti() {
  std::vector<std::string> vincoli;
  for (std::int32_t i = 0; i < Vincoli.Count(); ++i) {
    if (!ElementoLettoDallAnalisi(FASE_VINCOLO, i)) continue;
    const std::vector<std::uint8_t> b = FilaVincolo(i);
    vincoli.emplace_back(b.begin(), b.end());
  }
  return vincoli;
}

void ScriviAnalisi(ZuWriter& w) {
  const NomiCondizioni condizioni;
  ScriviLavoro(w, condizioni);
  ScriviCalcestruzzo(w);
  ScriviOpzioniAnalisi(w);
  ScriviCoeffParziali(w);
  ScriviSisma(w);
  ScriviStratigrafia(w);
  ScriviTiranti(w);
  ScriviCondizioni(w, condizioni);
  ScriviStruttura(w);
  // Not the water loads: the input window makes them for its drawing, and
  // the data file does not hold them.
  Scrivi(w, Dimensioni, Muro, Falda, OpzioniAvanzate, SitoLetto(), ProfiloMonte, ProfiloValle,
         CarichiNominati(CarichiParatia, condizioni), CarichiNominati(CarichiProfilo, condizioni), VincoliLetti());
  // The anchors' resistance and correlation factors: the engine stores each
  // anchor's design pull-out resistances per step and, for a designed
  // anchor, the bond length they ask for, so a new factor leaves those
  // stale (the piles' correlation factors, by contrast, are applied only
  // as the bearing is shown).
  Scrivi(w, CoeffTiranti, CorrelazioneTiranti);
  // A term worth nothing puts nothing on the wall: the list window drops
  // such terms as it closes.
  if (PerFasi()) {
    ScriviFasi(w, condizioni);
    Scrivi(w, ProfiliFase);
  } else {
    Scrivi(w, CombinazioniNominate(condizioni));
  }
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

// The wall's reinforcement as the depth gives it, which is what a shear
// resistance taken level by level reads: the stretches in use, top down
// (each from its upper level x to its lower level y, the next starting
// where it ends), one joined to the next where both hold the same bars and
// meet, so that a cut leaving both sides as they were, a boundary moved
// between two such stretches, or a stretch slot not in use, reads as
// before. One stretch left is the whole wall, as a single stretch is (the
// stretches cover the wall).
void ScriviArmaturaPerQuota(ZuWriter& w) {
  const ARMATURA_PARATIA& a = ArmaturaParatia;
  const bool dueFacce = DueFacceArmate();
  const auto campi = [&a, dueFacce](int i) {
    return std::tuple(a.nFerri[i], a.diametro[i], a.passoStaffe[i], a.diametroStaffe[i], dueFacce ? a.nFerriInf[i] : 0,
                      dueFacce ? a.diametroInf[i] : 0.0, dueFacce ? a.bracci[i] : 0);
  };
  const int inUso = std::clamp(a.nTratti, 0, ARMATURA_PARATIA::kMaxTratti);
  std::vector<int> inizi;  // the first stretch of each joined run
  for (int i = 0; i < inUso; ++i) {
    const bool unito = i > 0 && campi(i) == campi(i - 1) &&
                       RoundToInt(a.tratti[i - 1].y, 10) == RoundToInt(a.tratti[i].x, 10);
    if (!unito) inizi.push_back(i);
  }
  Scrivi(w, std::int32_t(inizi.size()));
  for (std::size_t k = 0; k < inizi.size(); ++k) {
    const int primo = inizi[k];
    const int ultimo = k + 1 < inizi.size() ? inizi[k + 1] - 1 : inUso - 1;
    const auto [n, d, passo, dStaffe, nInf, dInf, bracci] = campi(primo);
    Scrivi(w, n, d, passo, dStaffe, nInf, dInf, bracci);
    if (inizi.size() > 1) Scrivi(w, a.tratti[std::size_t(primo)].x, a.tratti[std::size_t(ultimo)].y);
  }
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
  ScriviArmaturaPerQuota(w);
}

void ScriviStabilita(ZuWriter& w) {
  const OPZIONI_ANALISI& o = OpzioniAnalisi;
  Scrivi(w, o.metodoStabilita, o.puntiMaglia, o.passoMaglia, o.passo, o.taglioStabilita, Materiali.tauC1);
  // Its seismic reduction factors, under the code that takes them.
  if (Lavoro.normativa == NORMATIVA_NTC2018)
    for (const OPZIONI_SISMA& s : OpzioniSisma) Scrivi(w, s.BetaStabSLU, s.BetaStabSLE);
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

// A verdict of the engine in the errors list that a required factor judges.
struct Verdetto {
  std::int32_t codice;
  bool (*fallito)(std::int32_t passo);
};
const std::array<Verdetto, 3> kVerdetti = {{
    {1106, StabilitaNonSoddisfatta},
    {1136, SifonamentoNonSoddisfatto},
    {1137, SollevamentoNonSoddisfatto},
}};

// The factors verdict `k` of kVerdetti is judged against, step by step.
std::vector<std::uint8_t> SoglieDi(std::size_t k) {
  ZuWriter w;
  const std::int32_t passi = std::int32_t(NumeroPassiMemorizzati());
  for (std::int32_t passo = 0; passo < passi; ++passo) {
    switch (k) {
      case 0: Scrivi(w, GetFSStabilitaRichiesto(passo)); break;
      case 1: Scrivi(w, FSIdraulicoRichiesto(VerificaIdraulica::Sifonamento)); break;
      default: Scrivi(w, FSIdraulicoRichiesto(VerificaIdraulica::Sollevamento)); break;
    }
  }
  return w.Take();
}

// The column of the piles' resistance factors that the execution switch
// chooses: within each set the factors run driven, bored, auger (the
// switch offers bored and driven only). None for a switch outside its
// choices: every column is then read.
std::optional<std::size_t> ColonnaPali() {
  switch (OpzioniPortanza.modalitaEsecutiva) {
    case 0: return 1;  // "Trivellato"
    case 1: return 0;  // "Infisso"
    default: return std::nullopt;
  }
}

// The bearing on its own: its options, the switch among them, and of the
// piles' factors those of the chosen kind of pile, every resistance row and
// set, with which the engine makes the design capacities it stores; the
// transverse-load row, which holds no kinds, whole. Not the correlation
// factors, applied only as the bearing is shown.
void ScriviPortanza(ZuWriter& w) {
  Scrivi(w, OpzioniPortanza);
  const COEFF_PORTANZA& c = CoeffPortanza;
  const std::optional<std::size_t> colonna = ColonnaPali();
  constexpr std::size_t kTipi = 3, kTrasversale = COEFF_PORTANZA::kRighe - 1;
  for (std::size_t r = 0; r < COEFF_PORTANZA::kRighe; ++r)
    for (std::size_t k = 0; k < COEFF_PORTANZA::kColonne; ++k)
      if (r == kTrasversale || !colonna || k % kTipi == *colonna) Scrivi(w, c.coeff[r][k]);
}

bool AnalisiPresente() { return Lavoro.risultati != 0 || TieneRisultatiNonLetti(); }
bool RisultatiPresenti() {
  return AnalisiPresente() || Lavoro.risultatiStabilita != 0 || !RisultatiPortanza.IsEmpty();
}

// Each item of kind `g` as it stands.
std::vector<std::vector<std::uint8_t>> FileOra(GenereFila g) {
  std::vector<std::vector<std::uint8_t>> file;
  for (std::int32_t i = 0; i < NumeroFile(g); ++i) file.push_back(Fila(g, i));
  return file;
}

// For each item as it stands, the index of the record made for it, or -1:
// by place where the list kept its length (the index functions carried the
// records and their basis with every insertion, deletion and swap), else
// the first record not yet claimed whose item read the same (a path that
// added or removed items without carrying records).
std::vector<int> Abbina(const std::vector<std::vector<std::uint8_t>>& base,
                        const std::vector<std::vector<std::uint8_t>>& ora) {
  std::vector<int> abbinati(ora.size(), -1);
  if (base.size() == ora.size()) {
    for (std::size_t i = 0; i < ora.size(); ++i)
      if (base[i] == ora[i]) abbinati[i] = int(i);
    return abbinati;
  }
  std::vector<bool> preso(base.size(), false);
  for (std::size_t i = 0; i < ora.size(); ++i)
    for (std::size_t j = 0; j < base.size(); ++j)
      if (!preso[j] && base[j] == ora[i]) {
        preso[j] = true;
        abbinati[i] = int(j);
        break;
      }
  return abbinati;
}

bool Identita(const std::vector<int>& abbinati, std::size_t prima) {
  if (abbinati.size() != prima) return false;
  for (std::size_t i = 0; i < abbinati.size(); ++i)
    if (abbinati[i] != int(i)) return false;
  return true;
}

// The records by `abbinati`; nothing computed (an empty record) where -1.
template <class T>
std::vector<T> Riordinati(std::vector<T>& vecchi, const std::vector<int>& abbinati) {
  std::vector<T> nuovi(abbinati.size());
  for (std::size_t i = 0; i < abbinati.size(); ++i)
    if (abbinati[i] >= 0 && std::size_t(abbinati[i]) < vecchi.size())
      nuovi[i] = std::move(vecchi[std::size_t(abbinati[i])]);
  return nuovi;
}

bool SeguiTiranti(const std::vector<int>& abbinati) {
  if (RisTiranti.empty() && FileTiranti.Count() == 0) return false;
  if (Identita(abbinati, RisTiranti.size())) return false;
  RisTiranti = Riordinati(RisTiranti, abbinati);
  for (std::size_t i = 0; i < RisTiranti.size(); ++i) RisTiranti[i].fila = std::int32_t(i);
  return true;
}

// A strut row carries its own results: one none was made for holds none.
bool SeguiPuntoni(const std::vector<int>& abbinati) {
  bool cambiati = false;
  for (std::size_t i = 0; i < FilePuntoni.size() && i < abbinati.size(); ++i) {
    cFilePuntoni& p = FilePuntoni[i];
    const bool vuota = p.Sforzo.empty() && p.Spostamento.empty() && p.IndiciPasso.empty() && p.PassoCritico == -1 &&
                       p.CaricoCritico == 0.0 && p.ValoreAggiuntivo == 0.0;
    if (abbinati[i] >= 0 || vuota) continue;
    p.FreeRisultati();
    p.PassoCritico = -1;
    p.CaricoCritico = p.ValoreAggiuntivo = 0;
    cambiati = true;
  }
  return cambiati;
}

bool SeguiVincoli(const std::vector<int>& abbinati) {
  if (RisVincoli.empty() && Vincoli.Count() == 0) return false;
  if (Identita(abbinati, RisVincoli.size())) return false;
  RisVincoli = Riordinati(RisVincoli, abbinati);
  NumeroRisultatiVincoli = std::int32_t(RisVincoli.size());
  return true;
}

// Whether the wall's reinforcement holds a bar in a stretch in use.
bool ArmaturaInUso() {
  const ARMATURA_PARATIA& a = ArmaturaParatia;
  const int inUso = std::clamp(a.nTratti, 0, ARMATURA_PARATIA::kMaxTratti);
  for (std::size_t i = 0; i < std::size_t(inUso); ++i)
    if (a.nFerri[i] > 0 || a.nFerriInf[i] > 0) return true;
  return false;
}

// What clearing the analysis takes with it as the model stands. The
// reinforcement is named only with the analysis it was read with.
PerditaLetture::ConAnalisi ConAnalisiOra() {
  PerditaLetture::ConAnalisi c;
  c.letta = Lavoro.risultati != 0;
  if (!c.letta) return c;
  c.armature = ArmaturaInUso();
  c.verifiche = Lavoro.risultatiArmature != 0;
  c.stabilita = Lavoro.risultatiStabilita != 0;
  c.portanza = !RisultatiPortanza.IsEmpty();
  c.nonLette = TieneRisultatiNonLetti();
  return c;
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
    // The bearing goes with the analysis it was made from.
    case GenereLetto::Portanza: ScriviPortanza(w); break;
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
  for (const GenereFila g : kGeneriFila) b.file[std::size_t(g)] = FileOra(g);
  for (std::size_t k = 0; k < kVerdetti.size(); ++k) b.soglie[k] = SoglieDi(k);
  b.adottata = true;
}

bool ElementoLettoDallAnalisi(std::int32_t tipo, std::int32_t elemento) {
  return !PerFasi() || FindFase(tipo, elemento) >= 0;
}

void InserisciBaseFila(GenereFila g, int p) {
  std::vector<std::vector<std::uint8_t>>& base = Archivio.letture.file[std::size_t(g)];
  if (Archivio.letture.adottata && p >= 0 && std::size_t(p) <= base.size())
    base.insert(base.begin() + p, std::vector<std::uint8_t>());
}

void EliminaBaseFila(GenereFila g, int i) {
  std::vector<std::vector<std::uint8_t>>& base = Archivio.letture.file[std::size_t(g)];
  if (Archivio.letture.adottata && i >= 0 && std::size_t(i) < base.size()) base.erase(base.begin() + i);
}

void ScambiaBaseFile(GenereFila g, int i, int j) {
  std::vector<std::vector<std::uint8_t>>& base = Archivio.letture.file[std::size_t(g)];
  if (Archivio.letture.adottata && i >= 0 && j >= 0 && std::size_t(i) < base.size() && std::size_t(j) < base.size())
    std::swap(base[std::size_t(i)], base[std::size_t(j)]);
}

bool SeguiRecordFile() {
  BASE_LETTURE& b = Archivio.letture;
  if (!b.adottata || !AnalisiPresente()) return false;
  bool cambiati = false;
  for (const GenereFila g : kGeneriFila) {
    const std::vector<int> abbinati = Abbina(b.file[std::size_t(g)], FileOra(g));
    switch (g) {
      case GenereFila::Tiranti: cambiati |= SeguiTiranti(abbinati); break;
      case GenereFila::Puntoni: cambiati |= SeguiPuntoni(abbinati); break;
      case GenereFila::Vincoli: cambiati |= SeguiVincoli(abbinati); break;
    }
  }
  return cambiati;
}

std::vector<std::uint8_t> LettureFileTutte() {
  ZuWriter w;
  for (const GenereFila g : kGeneriFila) Scrivi(w, FileOra(g));
  return w.Take();
}

void GiudicaVerdetti() {
  const BASE_LETTURE& b = Archivio.letture;
  if (!b.adottata || TieneRisultatiNonLetti()) return;
  Lista<REC_ERRORE> elenco = ElencoErrori;
  for (std::size_t k = 0; k < kVerdetti.size(); ++k) {
    if (b.soglie[k] == SoglieDi(k)) continue;
    const Verdetto& v = kVerdetti[k];
    Lista<REC_ERRORE> altri;
    for (const REC_ERRORE& e : elenco)
      if (e.codice != v.codice) altri.Add(e);
    const std::int32_t passi = std::int32_t(NumeroPassiMemorizzati());
    for (std::int32_t passo = 0; passo < passi; ++passo)
      if (v.fallito(passo)) altri.Add({v.codice, 1, 0, {passo + 1, -1, -1, -1}});
    elenco = std::move(altri);
  }
  if (!(elenco == ElencoErrori)) RestoreErrors(elenco);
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
  if (p.analisi) p.conAnalisi = ConAnalisiOra();
  p.stabilita = !p.analisi && Lavoro.risultatiStabilita && Diversa(GenereLetto::Stabilita);
  p.portanza = !p.analisi && !RisultatiPortanza.IsEmpty() && Diversa(GenereLetto::Portanza);
  // Results opened unread go whole with a change of anything they read,
  // though nothing of them is in the model to tell which kind read it.
  p.nonLette = !p.analisi && LettureNonLetteCambiate();
  return p;
}

bool VerificheDaRifare() { return Diversa(GenereLetto::Verifiche); }

std::string DescriviPerdita(const PerditaLetture& p) {
  // "a, b e c"
  const auto elenca = [](const std::vector<std::string>& voci, const char* e) {
    std::string t;
    for (std::size_t i = 0; i < voci.size(); ++i)
      t += (i == 0 ? "" : i + 1 == voci.size() ? std::string(" ") + e + " " : std::string(", ")) + voci[i];
    return t;
  };
  if (p.analisi) {
    const PerditaLetture::ConAnalisi& c = p.conAnalisi;
    if (!c.letta)
      return InLingua("i risultati salvati nel file e non letti", "the results stored in the file and not read");
    std::vector<std::string> conIt, conEn;
    const auto con = [&](const char* i, const char* e) {
      conIt.emplace_back(i);
      conEn.emplace_back(e);
    };
    if (c.armature) con("le armature della paratia", "the wall's reinforcement");
    if (c.verifiche && c.armature) con("le loro verifiche", "its checks");
    if (c.verifiche && !c.armature) con("le verifiche delle armature", "the reinforcement checks");
    if (c.stabilita) con("la stabilità globale", "the global stability");
    if (c.portanza) con("la portanza dei pali", "the pile bearing capacity");
    if (c.nonLette) con("i risultati salvati nel file e non letti", "the results stored in the file and not read");
    std::string it = "i risultati dell'analisi", en = "the analysis results";
    if (!conIt.empty()) {
      it += " (con " + elenca(conIt, "e") + ")";
      en += " (with " + elenca(conEn, "and") + ")";
    }
    return InLingua(it, en);
  }
  std::vector<std::string> voci, items;
  const auto aggiungi = [&](const char* i, const char* e) {
    voci.emplace_back(i);
    items.emplace_back(e);
  };
  if (p.stabilita) aggiungi("i risultati della stabilità globale", "the global stability results");
  if (p.portanza) aggiungi("i risultati della portanza dei pali", "the pile bearing results");
  if (p.nonLette) aggiungi("i risultati salvati nel file e non letti", "the results stored in the file and not read");
  return InLingua(elenca(voci, "e"), elenca(items, "and"));
}
