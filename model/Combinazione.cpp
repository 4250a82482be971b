/*
 * Holds the load combinations and the factor sets applied to them, with their default values,
 * labels and stored form. A combination keeps its terms and their coefficients in two parallel
 * vectors; UpdateCoeffPsi rewrites the coefficients of variable conditions, while GetCoeffAzioni
 * picks partial factors from the static or the seismic set in CoeffParziali. Defaults and seismic
 * labels depend on the code edition in Lavoro and on the seismic options, so those must be set
 * first. The Read methods fill a local copy and commit it only if the reader is still good, so a
 * failed read leaves the object unchanged.
 */
#include "model/Combinazione.h"

#include "foundation/Zu_stream.h"
#include "foundation/Zu_unita.h"
#include "model/CampiSezioni.h"
#include "model/Dati.h"
#include "model/Sisma.h"

std::vector<cCOMBINAZIONE> Combinazioni;
std::vector<cCOMBINAZIONE> CombinazioniBase;
// Index 0 is the static set and index 1 the seismic one, as GetCoeffAzioni selects them.
std::array<COEFF_PARZIALI, 2> CoeffParziali;
CORRELAZIONE_PALI CorrelazionePali;

namespace {

// The stored action row behind each output of COEFF_AZIONI: the favourable
// non-structural row comes before the unfavourable permanent one there.
constexpr std::array<int, 8> kRigaDiUscita = {AZIONE_P_FAV,   AZIONE_PNS_FAV, AZIONE_P_SFAV,
                                              AZIONE_PNS_SFAV, AZIONE_V_FAV,   AZIONE_V_SFAV,
                                              AZIONE_VTF_FAV,  AZIONE_VTF_SFAV};
// HYD and UPL fill only the permanent and variable outputs; traffic stays 1.0.
constexpr int kUsciteIdrauliche = 6;

struct EtichettaTipo {
  const char* sigla;
  const char* descrizione;
  const char* descrizioneInglese;  // the code's acronyms stay, the words are English
};

// Indexed directly by a combination's `tipo`, so the order of the rows must follow the numeric
// values of the types. Short codes are not unique: rows 1 and 2 both give "A1-M1" and differ only
// in the long text.
constexpr std::array<EtichettaTipo, 10> kEtichetteTipo = {{
    {"TAMM", "TAMM", "TAMM"},
    {"A1-M1", "SLU - STR", "SLU - STR"},
    {"A1-M1", "SLU - STR (A1-M1-R1)", "SLU - STR (A1-M1-R1)"},
    {"A2-M2", "SLU - GEO (A2-M2-R1)", "SLU - GEO (A2-M2-R1)"},
    {"SLEQ", "SLE - Quasi permanente", "SLE - Quasi-permanent"},
    {"SLEF", "SLE - Frequente", "SLE - Frequent"},
    {"SLER", "SLE - Rara", "SLE - Rare"},
    {"SLU", "SLU", "SLU"},
    {"ECCEZ", "Eccezionale", "Exceptional"},
    {"ESE", "ESE", "ESE"},
}};

// Returns null for a type outside the table; the label getters turn that into an empty string.
const EtichettaTipo* EtichettaCombinazione(std::int32_t tipo) {
  if (tipo < 0 || tipo >= std::int32_t(kEtichetteTipo.size())) return nullptr;
  return &kEtichetteTipo[std::size_t(tipo)];
}

// Read from the options at each call and not kept in the combination, so a label changes when the
// seismic options do.
double KvCorrente() { return OpzioniSisma[1].GetKv(0); }

// Seismic long label of the ultimate and damage-limitation types.
std::string DescrizioneSismica(std::int32_t tipo, double segno) {
  std::string s = tipo == COMBINAZIONE_SLEQ ? "SLD (H" : "SLV (H";
  // The product is zero when either the sign or Kv is zero, and the vertical part is then left
  // out. With a nonzero Kv and sign -1, an A1M1 combination gives "SLV (H-V) - STR (A1-M1-R1)";
  // with Kv zero it gives "SLV (H) - STR (A1-M1-R1)". Other types show a plain V, whatever the
  // sign.
  if (KvCorrente() * segno != 0.0) {
    if (tipo == COMBINAZIONE_A1M1)
      s += segno > 0 ? "+V" : "-V";
    else
      s += "V";
  }
  if (tipo == COMBINAZIONE_A1M1) return s + ") - STR (A1-M1-R1)";
  if (tipo == COMBINAZIONE_A2M2) return s + ") - GEO (A2-M2-R1)";
  return s + ")";
}

struct RigaPsi {
  const char* etichetta;
  double psi0, psi1, psi2;
};

// The row order ties labels to values: GetEtichettaPsi indexes this table, and SetDefaultsCoeffPsi
// adds its values in the same order.
constexpr std::array<RigaPsi, NUMERO_CATEGORIE_PSI> kRighePsi = {{
    {"Categoria A  Ambienti ad uso residenziale", 0.7, 0.5, 0.3},
    {"Categoria B  Uffici", 0.7, 0.5, 0.3},
    {"Categoria C  Ambienti suscettibili di affollamento", 0.7, 0.7, 0.6},
    {"Categoria D  Ambienti ad uso commerciale", 0.7, 0.7, 0.6},
    {"Categoria E  Biblioteche, archivi, magazzini e ambienti ad uso industriale", 1.0, 0.9, 0.8},
    {"Categoria F  Rimesse e parcheggi (per autoveicoli di peso . 30 kN)", 0.7, 0.7, 0.6},
    {"Categoria G  Rimesse e parcheggi (per autoveicoli di peso > 30 kN)", 0.7, 0.5, 0.3},
    {"Categoria H  Coperture", 0.0, 0.0, 0.0},
    {"Vento", 0.6, 0.2, 0.0},
    {"Neve (a quota < 1000 m s.l.m.)", 0.5, 0.2, 0.0},
    {"Neve (a quota > 1000 m s.l.m.)", 0.7, 0.5, 0.2},
    {"Variazioni termiche", 0.6, 0.5, 0.0},
    {"Traffico (carico tandem)", 0.75, 0.75, 0.0},
    {"Traffico (schemi 1, 3, 4, 5, 6)", 0.4, 0.4, 0.0},
    {"Traffico (schema 2)", 0.0, 0.75, 0.0},
    {"Definita da utente", 0.7, 0.5, 0.3},
}};

struct ClasseCorrelazione {
  const char* etichetta;
  double xi3, xi4;
};

// The row index is the stored class, not the number in the label: class 5 is the row labelled "7".
constexpr std::array<ClasseCorrelazione, NUMERO_CLASSI_CORRELAZIONE> kClassiCorrelazione = {{
    {"1", 1.7, 1.7},
    {"2", 1.65, 1.55},
    {"3", 1.6, 1.48},
    {"4", 1.55, 1.42},
    {"5", 1.5, 1.34},
    {"7", 1.45, 1.28},
    {"10", 1.4, 1.21},
}};

// Static action factors per row: A1, A2, HYD, UPL.
using ColonneAzioni = std::array<std::array<double, 4>, NUMERO_RIGHE_AZIONI>;

constexpr ColonneAzioni kAzioniStatiche = {{
    {1.0, 1.0, 0.9, 0.9},
    {1.3, 1.0, 1.3, 1.1},
    {0.0, 0.0, 0.0, 0.0},
    {1.5, 1.3, 1.5, 1.5},
    {0.0, 0.0, 0.0, 0.0},
    {1.5, 1.3, 1.5, 1.5},
    {0.0, 0.0, 0.0, 0.0},
    {1.35, 1.15, 1.5, 1.5},
}};

// The 2018 edition's departures from the static table.
constexpr ColonneAzioni kAzioniStatiche2018 = {{
    {1.0, 1.0, 1.0, 0.9},
    {1.3, 1.0, 1.0, 1.1},
    {0.8, 0.8, 0.0, 0.8},
    {1.5, 1.3, 1.0, 1.5},
    {0.0, 0.0, 0.0, 0.0},
    {1.5, 1.3, 1.0, 1.5},
    {0.0, 0.0, 0.0, 0.0},
    {1.35, 1.15, 1.0, 1.5},
}};

// Factors are either 1.0, which leaves an action as it is, or 0.0, which removes it; the UPL
// column keeps every row at 1.0.
constexpr ColonneAzioni kAzioniSismiche = {{
    {1.0, 1.0, 1.0, 1.0},
    {1.0, 1.0, 1.0, 1.0},
    {0.0, 0.0, 0.0, 1.0},
    {1.0, 1.0, 1.0, 1.0},
    {0.0, 0.0, 0.0, 1.0},
    {1.0, 1.0, 1.0, 1.0},
    {0.0, 0.0, 0.0, 1.0},
    {1.0, 1.0, 1.0, 1.0},
}};

constexpr std::array<double, NUMERO_RIGHE_TERRENO> kM2Statici = {1.25, 1.25, 1.4, 1.0, 1.6};
constexpr double kGammaRStatico = 1.1;
constexpr double kGammaRSismico = 1.2;

// The column order of the table, A1, A2, HYD, UPL, is fixed here; a new table must follow it.
void ScriviAzioni(COEFF_PARZIALI& c, const ColonneAzioni& t) {
  for (int r = 0; r < NUMERO_RIGHE_AZIONI; ++r) {
    const auto& riga = t[std::size_t(r)];
    c.A1(r) = riga[0];
    c.A2(r) = riga[1];
    c.HYD(r) = riga[2];
    c.UPL(r) = riga[3];
  }
}

void ScriviTerreno(COEFF_PARZIALI& c, bool m2Unitari) {
  for (int s = 0; s < NUMERO_RIGHE_TERRENO; ++s) {
    c.M1(s) = 1.0;
    c.M2(s) = m2Unitari ? 1.0 : kM2Statici[std::size_t(s)];
  }
}

}  // namespace

// Swapping with empty temporaries gives the memory back, whereas clear() would keep the capacity.
void cCOMBINAZIONE::Free() {
  std::vector<TERMINE_COMBINAZIONE>().swap(termini);
  std::vector<double>().swap(coefficienti);
}

// Freeing first means that no old term survives: the n coefficients start at 0. With n zero or
// negative the combination stays empty.
void cCOMBINAZIONE::Alloc(std::int32_t n) {
  Free();
  if (n <= 0) return;
  termini.resize(std::size_t(n));
  coefficienti.resize(std::size_t(n));
}

// Both vectors grow together, since every other method pairs term i with coefficient i. The new
// term starts with `favorevole` 0.
void cCOMBINAZIONE::AddCondizione(std::int32_t condizione, double coefficiente) {
  termini.push_back({condizione, 0});
  coefficienti.push_back(coefficiente);
}

void cCOMBINAZIONE::DeleteCondizione(std::int32_t i) {
  if (i < 0 || i >= NumeroCondizioni()) return;
  if (NumeroCondizioni() == 1) {
    Free();
    return;
  }
  termini.erase(termini.begin() + i);
  coefficienti.erase(coefficienti.begin() + i);
}

// The bound is the number of conditions in use, not the slots of the list, which may be more.
// After ClearModello has zeroed that number, every term therefore resolves to null.
const CONDIZIONE* cCOMBINAZIONE::CondizioneTermine(std::int32_t i) const {
  if (i < 0 || i >= NumeroCondizioni()) return nullptr;
  const std::int32_t c = termini[std::size_t(i)].condizione;
  if (c < 0 || c >= Lavoro.nCondizioni) return nullptr;
  return GetCondizione(c);
}

int cCOMBINAZIONE::HasVariabili() const {
  for (std::int32_t i = 0; i < NumeroCondizioni(); ++i) {
    const CONDIZIONE* c = CondizioneTermine(i);
    if (c && c->IsVariabile()) return 1;
  }
  return 0;
}

// Permanent conditions and terms that resolve to no condition keep their coefficient. For a
// variable condition with psi 0.7, 0.5, 0.3, SLEQ gives 0.3; SLEF gives 0.5 if it is the leading
// one, else 0.3; every other type gives 1.0 if leading, else 0.7.
void cCOMBINAZIONE::UpdateCoeffPsi() {
  for (std::int32_t i = 0; i < NumeroCondizioni(); ++i) {
    const CONDIZIONE* c = CondizioneTermine(i);
    if (!c || !c->IsVariabile()) continue;
    // `dominante` holds a condition index, not a position among the terms. If it matches no term,
    // all variable conditions are treated as accompanying.
    const bool guida = termini[std::size_t(i)].condizione == dominante;
    double& k = coefficienti[std::size_t(i)];
    if (tipo == COMBINAZIONE_SLEQ)
      k = c->psi2;
    else if (tipo == COMBINAZIONE_SLEF)
      k = guida ? c->psi1 : c->psi2;
    else
      k = guida ? 1.0 : c->psi0;
  }
}

// Outputs start at 1.0, so types without a case below, such as the service ones, leave the actions
// unfactored. The others translate each output position into a stored row through kRigaDiUscita,
// because the two orders differ.
void cCOMBINAZIONE::GetCoeffAzioni(COEFF_AZIONI& coeff) const {
  coeff.fill(1.0);
  const COEFF_PARZIALI& set = CoeffParziali[sismica ? 1 : 0];
  for (std::size_t k = 0; k < coeff.size(); ++k) {
    const int riga = kRigaDiUscita[k];
    switch (tipo) {
      case COMBINAZIONE_SLU_STR:
      case COMBINAZIONE_A1M1: coeff[k] = set.A1(riga); break;
      case COMBINAZIONE_A2M2: coeff[k] = set.A2(riga); break;
      case COMBINAZIONE_HYD:
        if (k < kUsciteIdrauliche) coeff[k] = set.HYD(riga);
        break;
      case COMBINAZIONE_UPL:
        if (k < kUsciteIdrauliche) coeff[k] = set.UPL(riga);
        break;
      default: break;
    }
  }
}

std::string cCOMBINAZIONE::GetTipoSigla() const {
  const EtichettaTipo* e = EtichettaCombinazione(tipo);
  return e ? e->sigla : "";
}

// Unlike the long label, this one shows the vertical part whenever the sign is nonzero, even with
// Kv zero. A sign other than 1 or -1 adds only the bracketed Kv.
std::string cCOMBINAZIONE::GetSismaSigla() const {
  if (!sismica) return {};
  std::string s = "H";
  if (!Lavoro.IsNTC()) return s;
  if (segnoVerticale == 1.0) s += " +V";
  if (segnoVerticale == -1.0) s += " -V";
  if (segnoVerticale != 0.0) s += " [" + FormatInUnit(KvCorrente(), UDIM, 2) + "]";
  return s;
}

// The seismic text replaces the table only for these three types and is the same in both
// languages; other seismic combinations get their ordinary label.
std::string cCOMBINAZIONE::GetTipoDescrizione(bool inglese) const {
  if (sismica && (tipo == COMBINAZIONE_A1M1 || tipo == COMBINAZIONE_A2M2 ||
                  tipo == COMBINAZIONE_SLEQ))
    return DescrizioneSismica(tipo, segnoVerticale);
  const EtichettaTipo* e = EtichettaCombinazione(tipo);
  if (!e) return "";
  return inglese ? e->descrizioneInglese : e->descrizione;
}

// One count serves both vectors: all terms come first, then all coefficients. Their lengths must
// agree, or a reader would take later fields from the wrong place.
void cCOMBINAZIONE::Write(ZuWriter& w) const {
  w.WriteInt32(NumeroCondizioni());
  w.WriteInt32(tipo);
  w.WriteInt32(sismica);
  w.WriteDouble(segnoVerticale);
  for (const TERMINE_COMBINAZIONE& t : termini) {
    w.WriteInt32(t.condizione);
    w.WriteInt32(t.favorevole);
  }
  for (double k : coefficienti) w.WriteDouble(k);
  w.WriteInt32(dominante);
}

bool cCOMBINAZIONE::Read(ZuReader& r) {
  cCOMBINAZIONE c;
  std::int32_t n = 0;
  if (!r.ReadCount(n, kStoredSizeTermine)) return false;
  r.ReadInt32(c.tipo);
  r.ReadInt32(c.sismica);
  r.ReadDouble(c.segnoVerticale);
  c.Alloc(n);
  for (TERMINE_COMBINAZIONE& t : c.termini) {
    r.ReadInt32(t.condizione);
    r.ReadInt32(t.favorevole);
  }
  for (double& k : c.coefficienti) r.ReadDouble(k);
  r.ReadInt32(c.dominante);
  // A single test at the end covers all the reads above.
  if (!r.Ok()) return false;
  *this = std::move(c);
  return true;
}

void COEFF_PARZIALI::SetDefaultsStatici() {
  const bool ntc2018 = Lavoro.normativa == NORMATIVA_NTC2018;
  ScriviAzioni(*this, ntc2018 ? kAzioniStatiche2018 : kAzioniStatiche);
  ScriviTerreno(*this, false);
  GammaR() = kGammaRStatico;
}

// The action table is the same for every edition; only M2 depends on it, being 1.0 under the 2018
// edition and the static values otherwise.
void COEFF_PARZIALI::SetDefaultsSismici() {
  ScriviAzioni(*this, kAzioniSismiche);
  ScriviTerreno(*this, Lavoro.normativa == NORMATIVA_NTC2018);
  GammaR() = kGammaRSismico;
}

void COEFF_PARZIALI::Write(ZuWriter& w) const {
  for (double v : valori) w.WriteDouble(v);
}

bool COEFF_PARZIALI::Read(ZuReader& r) {
  std::array<double, kNumeroValori> letti{};
  for (double& v : letti) r.ReadDouble(v);
  if (!r.Ok()) return false;
  valori = letti;
  return true;
}

std::string GetEtichettaPsi(std::int32_t riga) {
  if (riga < 0 || riga >= NUMERO_CATEGORIE_PSI) return {};
  return kRighePsi[std::size_t(riga)].etichetta;
}

// Adds to the list without emptying it, so row numbers match GetEtichettaPsi only if the list was
// empty before.
void SetDefaultsCoeffPsi() {
  for (const RigaPsi& r : kRighePsi) CoeffPsi.Add(cPoint3D(r.psi0, r.psi1, r.psi2));
}

// A class outside the table keeps the current xi3 and xi4, though the reserved values are zeroed
// all the same. Class 2, for instance, sets 1.6 and 1.48.
void CORRELAZIONE_PALI::UpdateFattori() {
  riservati.fill(0.0);
  if (classe < 0 || classe >= NUMERO_CLASSI_CORRELAZIONE) return;
  xi3 = kClassiCorrelazione[std::size_t(classe)].xi3;
  xi4 = kClassiCorrelazione[std::size_t(classe)].xi4;
}

// The factors need only lie within the safety-factor limits; they are not compared with the row of
// their class, so edited values can pass.
bool CORRELAZIONE_PALI::Valida() const {
  return classe >= 0 && classe < NUMERO_CLASSI_CORRELAZIONE && limiti::kFattoreSicurezza.Contiene(xi3) &&
         limiti::kFattoreSicurezza.Contiene(xi4);
}

void CORRELAZIONE_PALI::Write(ZuWriter& w) const {
  w.WriteInt32(classe);
  w.WriteInt32(riservato);
  for (double v : {xi3, xi4, riservati[0], riservati[1]}) w.WriteDouble(v);
}

bool CORRELAZIONE_PALI::Read(ZuReader& r) {
  CORRELAZIONE_PALI c;
  r.ReadInt32(c.classe);
  r.ReadInt32(c.riservato);
  for (double* v : {&c.xi3, &c.xi4, &c.riservati[0], &c.riservati[1]}) r.ReadDouble(*v);
  if (!r.Ok()) return false;
  *this = c;
  return true;
}

std::string GetEtichettaClasseCorrelazione(std::int32_t classe) {
  if (classe < 0 || classe >= NUMERO_CLASSI_CORRELAZIONE) return {};
  return kClassiCorrelazione[std::size_t(classe)].etichetta;
}
