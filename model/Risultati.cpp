/*
 * Stores and reloads the results header and the step records as flat runs of values, and derives a
 * step's labels, classification and thrust split. Readers and writers are mirrored pairs: the
 * order of the calls is the file format, so a field moved in one must move in the other. The
 * header and step readers fill a local object and move it into place only if the stream is still
 * good, so a failed read leaves the old results. Labels follow the type code and the seismic flag,
 * and for two types also the code edition in the global Lavoro.
 */
#include "model/Risultati.h"

#include <algorithm>
#include <cmath>

#include "foundation/Zu_dxf.h"
#include "foundation/Zu_stream.h"
#include "foundation/Zu_utility.h"
#include "model/Dati.h"
#include "model/Sisma.h"
#include "model/Tipologia.h"


namespace {

// First date-versions whose steps hold the fifth diagram and the later blocks.
constexpr std::int32_t kVersioneMotore744 = 20180322;
constexpr std::int32_t kVersioneMotore752 = 20190307;
constexpr std::int32_t kVersioneQuintoDiagramma = 20191014;
constexpr std::int32_t kVersioneMotore760 = 20200709;

// Below this size the thrust has no static part whose depth means anything.
constexpr double kSpintaStaticaMinima = 0.001;

struct EtichettaPasso {
  const char* sigla;
  const char* breve;
  const char* breveSismica;
  const char* breveInglese;  // the code's acronyms stay, the words are English
  const char* breveSismicaInglese;
};

// Indexed by the stored Tipo, so the order of the rows is bound to the files. Rows 1 and 2 are
// equal; only GetTipoDescrizione tells these two types apart.
constexpr std::array<EtichettaPasso, 12> kEtichettePasso = {{
    {"TAMM", "TAMM", "TAMM", "TAMM", "TAMM"},
    {"A1-M1", "SLU - STR", "SLV - STR", "SLU - STR", "SLV - STR"},
    {"A1-M1", "SLU - STR", "SLV - STR", "SLU - STR", "SLV - STR"},
    {"A2-M2", "SLU - GEO", "SLV - GEO", "SLU - GEO", "SLV - GEO"},
    {"SLEQ", "SLE - Quasi permanente", "SLD", "SLE - Quasi-permanent", "SLD"},
    {"SLEF", "SLE - Frequente", "SLE - Frequente", "SLE - Frequent", "SLE - Frequent"},
    {"SLER", "SLE - Rara", "SLE - Rara", "SLE - Rare", "SLE - Rare"},
    {"SLU", "SLU", "SLV", "SLU", "SLV"},
    {"ECCEZ", "Eccezionale", "Eccezionale", "Exceptional", "Exceptional"},
    {"ESE", "ESE", "ESE", "ESE", "ESE"},
    {"HYD", "HYD", "HYD", "HYD", "HYD"},
    {"UPL", "UPL", "UPL", "UPL", "UPL"},
}};

// Tipo comes straight from a file and may hold any integer, so callers must handle the null given
// outside 0 to 11.
const EtichettaPasso* Etichetta(std::int32_t tipo) {
  if (tipo < 0 || tipo >= std::int32_t(kEtichettePasso.size())) return nullptr;
  return &kEtichettePasso[std::size_t(tipo)];
}

// "SLU - STR (A1-M1-R" + approach + ")", with "SLV" for a seismic step.
std::string Approccio(bool sismico, const char* resto, int r) {
  return std::string(sismico ? "SLV" : "SLU") + resto + std::to_string(r) + ")";
}

// Under the 2018 code only check 0 of a non-seismic step takes R1 and the rest take R3; under
// other editions only check 2 takes R3. A static step's check 1 thus reads "SLU - STR (A1-M1-R3)"
// with the 2018 code and "SLU - STR (A1-M1-R1)" otherwise. Check 3 has no A1-M1 label and gives an
// empty string.
std::string DescrizioneA1M1(bool sismico, int verifica) {
  constexpr const char* kStr = " - STR (A1-M1-R";
  if (verifica < 0 || verifica >= 3) return {};
  if (Lavoro.normativa == NORMATIVA_NTC2018) {
    const bool r1 = verifica == 0 && !sismico;
    return Approccio(sismico, kStr, r1 ? 1 : 3);
  }
  return Approccio(sismico, kStr, verifica == 2 ? 3 : 1);
}

// Check 3 is R2 whatever the edition. Only check 1 under the 2008 code depends on the seismic flag
// for its R number; other values of `verifica` fall to R1 and are not refused as in
// DescrizioneA1M1.
std::string DescrizioneA2M2(bool sismico, int verifica) {
  constexpr const char* kGeo = " - GEO (A2-M2-R";
  if (verifica == 3) return Approccio(sismico, kGeo, 2);
  if (Lavoro.normativa == NORMATIVA_NTC2008 && verifica == 1)
    return Approccio(sismico, kGeo, sismico ? 3 : 2);
  return Approccio(sismico, kGeo, 1);
}

// No count is stored: the length comes from the array's type, so resizing an array shifts every
// later value in the file.
template <std::size_t N>
void WriteDoubles(ZuWriter& w, const std::array<double, N>& a) {
  for (double v : a) w.WriteDouble(v);
}

template <std::size_t N>
void ReadDoubles(ZuReader& r, std::array<double, N>& a) {
  for (double& v : a) r.ReadDouble(v);
}

// The sign is tested before the cast, as -1 would become a huge unsigned number. Callers pass a
// byte total summed in 64 bits with an item size of 1, so the product cannot wrap.
bool CountFits(ZuReader& r, std::int64_t count, std::size_t itemSize) {
  return count >= 0 && std::uint64_t(count) * itemSize <= r.Left();
}

}  // namespace

void RISULTATI_ANALISI::Write(ZuWriter& w, std::int32_t nodi) const {
  w.WriteInt32(NumeroPassi);
  w.WriteInt32(NumeroPuntiPressione);
  w.WriteInt32(TipoAnalisi);
  for (std::int32_t i = 0; i < nodi; ++i)
    w.WriteDouble(std::size_t(i) < QuoteNodi.size() ? QuoteNodi[std::size_t(i)] : 0.0);
  // Read repeats this same test before it looks for the flag. A single-step header has no flag at
  // all, while one with more steps and no envelope stores just a 0.
  if (NumeroPassi > 1) {
    const bool inviluppo = !PassoNodoInviluppo.empty();
    w.WriteInt32(inviluppo ? 1 : 0);
    for (std::int32_t i = 0; inviluppo && i < nodi; ++i)
      w.WriteInt32(std::size_t(i) < PassoNodoInviluppo.size()
                       ? PassoNodoInviluppo[std::size_t(i)]
                       : -1);
  }
  for (std::int32_t i = 0; i < NumeroPuntiPressione; ++i) {
    const std::size_t k = std::size_t(i);
    w.WriteDouble(k < QuotePressione.size() ? QuotePressione[k] : 0.0);
  }
  // The coefficients follow as a second run after all the levels; the two are not interleaved.
  for (std::int32_t i = 0; i < NumeroPuntiPressione; ++i) {
    const std::size_t k = std::size_t(i);
    w.WriteDouble(k < CoeffPressione.size() ? CoeffPressione[k] : 0.0);
  }
}

bool RISULTATI_ANALISI::Read(ZuReader& r, std::int32_t nodi) {
  RISULTATI_ANALISI h;
  r.ReadInt32(h.NumeroPassi);
  r.ReadInt32(h.NumeroPuntiPressione);
  r.ReadInt32(h.TipoAnalisi);
  // Every count is checked against the bytes left before anything is
  // allocated for it: a damaged header must not ask for gigabytes.
  if (h.NumeroPassi < 0 || nodi < 0 || h.NumeroPuntiPressione < 0 ||
      !CountFits(r, std::int64_t(nodi) * 8 + std::int64_t(h.NumeroPuntiPressione) * 16, 1)) {
    // Each node needs 8 bytes and each pressure point 16, for its level and coefficient: 10 nodes
    // and 20 points ask for 80 + 320 = 400 bytes.
    r.Fail();
    return false;
  }
  h.QuoteNodi.assign(std::size_t(nodi), 0.0);
  for (double& q : h.QuoteNodi) r.ReadDouble(q);
  // The short circuit matters: the flag is consumed only where the writer put one. A value other
  // than 1 means no envelope.
  if (h.NumeroPassi > 1 && r.Int32() == 1) {
    // The envelope could not be counted in the first check, as its flag was still unread. The node
    // levels are consumed by now, so only 4 bytes per node and the pressure points remain to be
    // claimed.
    if (!CountFits(r, std::int64_t(nodi) * 4 + std::int64_t(h.NumeroPuntiPressione) * 16, 1)) {
      r.Fail();
      return false;
    }
    h.PassoNodoInviluppo.assign(std::size_t(nodi), -1);
    for (std::int32_t& p : h.PassoNodoInviluppo) r.ReadInt32(p);
  }
  h.QuotePressione.assign(std::size_t(h.NumeroPuntiPressione), 0.0);
  h.CoeffPressione.assign(std::size_t(h.NumeroPuntiPressione), 0.0);
  for (double& q : h.QuotePressione) r.ReadDouble(q);
  for (double& c : h.CoeffPressione) r.ReadDouble(c);
  if (!r.Ok()) return false;
  *this = std::move(h);
  return true;
}

void DIAGRAMMA_PASSO::Write(ZuWriter& w) const {
  WriteDoubles(w, valori);
  for (const cPoint2D& p : punti) WriteItem(w, p);
  contorno.Write(w);
}

// Reports nothing itself: PASSO_ANALISI::Read tests the stream once, after the last block.
void DIAGRAMMA_PASSO::Read(ZuReader& r) {
  ReadDoubles(r, valori);
  for (cPoint2D& p : punti) ReadItem(r, p);
  contorno.Read(r);
}

std::string PASSO_ANALISI::GetTipoSigla() const {
  const EtichettaPasso* e = Etichetta(Tipo);
  std::string s = e ? e->sigla : "";
  return Sismico ? s + " S" : s;
}

std::string PASSO_ANALISI::GetNome(std::int32_t indice) const {
  // The prefix comes from the loaded results header, not from the step, so the same step is named
  // differently when the header's kind changes.
  const char* prefisso = RisultatiAnalisi.TipoAnalisi == ANALISI_FASI ? "Fase " : "Comb ";
  // Widened to 64 bits before adding 1, so that the largest index does not overflow.
  return prefisso + std::to_string(std::int64_t(indice) + 1) + " * " + GetTipoSigla();
}

std::string PASSO_ANALISI::GetTipoDescrizioneBreve(bool inglese) const {
  const EtichettaPasso* e = Etichetta(Tipo);
  if (!e) return {};
  if (inglese) return Sismico ? e->breveSismicaInglese : e->breveInglese;
  return Sismico ? e->breveSismica : e->breve;
}

// `verifica` matters only for types 2 and 3, and `inglese` only in the default branch, since the
// other labels are acronyms in both languages.
std::string PASSO_ANALISI::GetTipoDescrizione(int verifica, bool inglese) const {
  const bool sismico = Sismico != 0;
  switch (Tipo) {
    case 1: return sismico ? "SLV - STR" : "SLU - STR";
    case 2: return DescrizioneA1M1(sismico, verifica);
    case 3: return DescrizioneA2M2(sismico, verifica);
    case 7: return sismico ? "SLV" : "SLU";
    default: return GetTipoDescrizioneBreve(inglese);
  }
}

// The three class tests do not overlap, but types 10 and 11 and codes outside the table satisfy
// none of them. A step that is not SLU is therefore not necessarily a service step.
int PASSO_ANALISI::IsSLU() const { return Tipo == 1 || Tipo == 2 || Tipo == 3 || Tipo == 7; }

int PASSO_ANALISI::IsEccezionale() const { return Tipo == 8; }

int PASSO_ANALISI::IsEsercizio() const {
  return Tipo == 0 || Tipo == 4 || Tipo == 5 || Tipo == 6 || Tipo == 9;
}

// The static depth comes from a balance of moments: the total thrust's moment less the
// increment's, over the static part. With AltezzaScavo 6 and the increment at 3, a thrust of 1000
// at 3.8 holding an increment of 200 gives (3800 - 600) / 800 = 4. The increment and its depth are
// read back through the output references, so the four arguments must be distinct variables.
void PASSO_ANALISI::SplitSpintaSismica(double& statica, double& incremento, double& quotaStatica,
                                       double& quotaIncremento) const {
  incremento = IncrementoSismico;
  // Kept for editions before 2008; later ones replace it by the chosen shape. For 6 m the depth is
  // 2 here, then 3 or 4.
  quotaIncremento = AltezzaScavo / 3;
  if (Lavoro.normativa >= NORMATIVA_NTC2008)
    quotaIncremento = OpzioniSisma[1].FormaIncremento == 0 ? AltezzaScavo / 2
                                                           : 2 * AltezzaScavo / 3;
  const double parteStatica = Spinta - incremento;
  quotaStatica = std::abs(parteStatica) > kSpintaStaticaMinima
                     ? (Spinta * QuotaSpinta - incremento * quotaIncremento) / parteStatica
                     : 0.0;
  statica = parteStatica;
}

void PASSO_ANALISI::DrawPolilinea(ZU_Dxf& dc, int k, double scala) const {
  if (k < 0 || k >= NUMERO_DIAGRAMMI_PASSO) return;
  const LPointR& contorno = Diagrammi[std::size_t(k)].contorno;
  // The address of point 0 is taken below, so at least one point must exist.
  if (contorno.IsEmpty()) return;
  dc.PolygonR(&contorno.Get(0), contorno.Count(), scala);
}

// Emits 35 doubles and 14 integers, 336 bytes without padding, in the order of the stored offsets
// rather than of the declarations.
void PASSO_ANALISI::WriteFixedBlocks(ZuWriter& w) const {
  w.WriteDouble(AltezzaScavo);
  w.WriteInt32(Fase);
  for (double v : {Spinta, QuotaSpinta, ResistenzaPassiva, QuotaResistenzaPassiva,
                   Controspinta, QuotaControspinta})
    w.WriteDouble(v);
  WriteDoubles(w, Motore64);
  for (double v : {QuotaRiferimento, Motore120, QuotaNullo, ProfonditaNullo, Motore144,
                   ProfonditaMinimo})
    w.WriteDouble(v);
  WriteDoubles(w, Motore160);
  for (std::int32_t v : {NumeroPuntiDiagramma, NumeroNodi, NumeroSpostamenti1,
                         NumeroSpostamenti2, NumeroPressioni, Motore204, NumeroCarichi,
                         NumeroCarichiDiagramma})
    w.WriteInt32(v);
  WriteDoubles(w, Motore216);
  w.WriteDouble(IncrementoSismico);
  w.WriteDouble(Motore264);
  WriteDoubles(w, Motore272);
  w.WriteInt32(NumeroPuntiCarichi);
  WriteDoubles(w, Motore296);
  w.WriteInt32(Tipo);
  w.WriteInt32(Sismico);
  WriteDoubles(w, Motore720);
  w.WriteInt32(PrimoNodoParatia);
  w.WriteInt32(Motore740);
}

void PASSO_ANALISI::ReadFixedBlocks(ZuReader& r) {
  r.ReadDouble(AltezzaScavo);
  r.ReadInt32(Fase);
  // The list holds pointers because a braced list copies its elements: with plain values the reads
  // would fill the copies.
  for (double* v : {&Spinta, &QuotaSpinta, &ResistenzaPassiva, &QuotaResistenzaPassiva,
                    &Controspinta, &QuotaControspinta})
    r.ReadDouble(*v);
  ReadDoubles(r, Motore64);
  for (double* v : {&QuotaRiferimento, &Motore120, &QuotaNullo, &ProfonditaNullo,
                    &Motore144, &ProfonditaMinimo})
    r.ReadDouble(*v);
  ReadDoubles(r, Motore160);
  for (std::int32_t* v : {&NumeroPuntiDiagramma, &NumeroNodi, &NumeroSpostamenti1,
                          &NumeroSpostamenti2, &NumeroPressioni, &Motore204,
                          &NumeroCarichi, &NumeroCarichiDiagramma})
    r.ReadInt32(*v);
  ReadDoubles(r, Motore216);
  r.ReadDouble(IncrementoSismico);
  r.ReadDouble(Motore264);
  ReadDoubles(r, Motore272);
  r.ReadInt32(NumeroPuntiCarichi);
  ReadDoubles(r, Motore296);
  r.ReadInt32(Tipo);
  r.ReadInt32(Sismico);
  ReadDoubles(r, Motore720);
  r.ReadInt32(PrimoNodoParatia);
  r.ReadInt32(Motore740);
}

// Writes every block unconditionally, so the file must carry a date-version of at least 20200709
// for Read to consume the same bytes.
void PASSO_ANALISI::Write(ZuWriter& w) const {
  WriteFixedBlocks(w);
  for (const DIAGRAMMA_PASSO& d : Diagrammi) d.Write(w);
  w.WriteDouble(Motore744);
  w.WriteDouble(Motore752);
  WriteDoubles(w, Motore760);
}

bool PASSO_ANALISI::Read(ZuReader& r, std::int32_t versione) {
  // Working on a copy gives both guarantees: absent blocks keep this step's values, and a failure
  // part way changes nothing.
  PASSO_ANALISI p = *this;
  p.ReadFixedBlocks(r);
  // The blocks are tested in stored order, not by date. Version 20190401 holds four diagrams, then
  // Motore744 and Motore752, but not Motore760; reading a fifth diagram there would take those
  // later values for its own.
  const int diagrammi = versione >= kVersioneQuintoDiagramma ? NUMERO_DIAGRAMMI_PASSO : 4;
  for (int k = 0; k < diagrammi; ++k) p.Diagrammi[std::size_t(k)].Read(r);
  if (versione >= kVersioneMotore744) r.ReadDouble(p.Motore744);
  if (versione >= kVersioneMotore752) r.ReadDouble(p.Motore752);
  if (versione >= kVersioneMotore760) ReadDoubles(r, p.Motore760);
  if (!r.Ok()) return false;
  *this = std::move(p);
  return true;
}
