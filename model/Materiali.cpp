/*
 * Holds the steel and concrete tables, the project's materials and the check method, with their
 * file forms and the strength formulas built on them. Choosing a concrete class sets its cube
 * strength, from which the elastic modulus follows by the code edition and the check method's
 * cylinder factor. Changing either of those later does not refresh a modulus already computed;
 * CalcolaModuloElastico must be called again. Readers fill a copy and commit it only if the stream
 * is still good, using the file's date-version to decide which fields are present.
 */
#include "model/Materiali.h"

#include <cmath>

#include "foundation/Zu_stream.h"
#include "model/Dati.h"
#include "model/Risultati.h"

namespace {

// From this date-version the steel table has 17 rows (13 before).
constexpr std::int32_t kVersioneAcciai17 = 20150209;
constexpr std::int32_t kNumeroAcciaiVecchi = 13;
// From this date-version the materials hold `diagramma` and a first `acciaioMuro`.
constexpr std::int32_t kVersioneDiagramma = 20180308;
// From this date-version the check method holds `gammaM0`.
constexpr std::int32_t kVersioneGammaM0 = 20180310;

// Zero-based positions in the tables below. The defaults, and the indices held in project files,
// depend on the row order, so inserting or moving a row would change what they select.
constexpr std::int32_t kAcciaioB450C = 11;
constexpr std::int32_t kClasseC20_25 = 4;

// Class thresholds and coefficients of the tensile-strength rules.
constexpr double kRckSogliaFctm = 600.0;
constexpr double kDueTerzi = 2.0 / 3.0;

// Stresses in kg/cm2; the later grades are MPa values times 10.197, for example S 235: 235 *
// 10.197 = 2396.295.
const TABELLA_ACCIAI kAcciaiDefault = {{
    {"FeB22K", 1200, 2200, 3400},
    {"FeB32K", 1600, 3200, 5000},
    {"FeB38K nc", 1900, 3800, 4500},
    {"FeB38K", 2200, 3800, 4500},
    {"FeB44K nc", 2200, 4400, 5500},
    {"FeB44K", 2600, 4400, 5500},
    {"Fe 360", 1600, 2400, 3600},
    {"Fe 430", 1900, 2800, 4300},
    {"Fe 510", 2400, 3600, 5100},
    {"Precomp", 10000, 16000, 19000},
    {"Altro", 2200, 4400, 5500},
    {"B450C", 4588.65, 4588.65, 5506.38},
    {"B450A", 4588.65, 4588.65, 5506.38},
    {"S 235", 2396.295, 2396.295, 3670.92},
    {"S 275", 2804.175, 2804.175, 4384.71},
    {"S 355", 3619.935, 3619.935, 5200.47},
    {"S 450", 4486.68, 4486.68, 5608.35},
}};

// E from the cube strength: 18000 sqrt(Rck) in the 1988/1996 editions, the
// NTC rule 22000 (fcm / 10)^0.3 MPa, with fcm = fck + 8 MPa, in the others.
double ModuloElastico(double rck, std::int32_t normativa, double fattoreRck) {
  if (normativa == NORMATIVA_DM88_TA || normativa == NORMATIVA_DM88_SL)
    return 18000.0 * std::sqrt(rck);
  // The formula works in MPa, so the strength is converted first and the result converted back.
  // With Rck 254.925 and factor 0.83, fck is about 20.75 MPa, fcm 28.75 MPa and E about 30200 MPa,
  // or 308000 kg/cm2.
  const double fcm = fattoreRck * rck * kKgCm2ToMPa + 8.0;
  return 22000.0 * std::pow(fcm / 10.0, 0.3) * kMPaToKgCm2;
}

double FattoreOEccezionale(double fattore, std::int32_t tipo) {
  // Tested before the type, so a phase whose type code happens to be 8 still gets the full factor.
  if (RisultatiAnalisi.TipoAnalisi == ANALISI_FASI) return fattore;
  return tipo == TIPO_COMBINAZIONE_ECCEZIONALE ? 1.0 : fattore;
}

}  // namespace

// An editable copy; it must stay below `kAcciaiDefault`, which has to be built before it is
// copied.
TABELLA_ACCIAI TabellaAcciai = kAcciaiDefault;

const std::array<CLASSE_CLS, NUMERO_CLASSI_CLS> TabellaClassiCls = {{
    {"Rck 250", 250},
    {"C8/10", 101.97},
    {"C12/15", 152.955},
    {"C16/20", 203.94},
    {"C20/25", 254.925},
    {"C25/30", 305.91},
    {"C28/35", 356.895},
    {"C32/40", 407.88},
    {"C35/45", 458.865},
    {"C40/50", 509.85},
    {"C45/55", 560.835},
    {"C50/60", 611.82},
    {"C55/67", 683.199},
    {"C60/75", 764.775},
    {"C70/85", 866.745},
    {"C80/95", 968.715},
    {"C90/105", 1070.685},
}};

// Defined after `MetodoVerifica`: building `Materiali` reads it.
METODO_VERIFICA MetodoVerifica;
MATERIALI Materiali;

const TABELLA_ACCIAI& TabellaAcciaiDefault() { return kAcciaiDefault; }

const TIPO_ACCIAIO* GetAcciaio(std::int32_t indice) {
  if (indice < 0 || indice >= NUMERO_ACCIAI) return nullptr;
  // Points into the editable table, so a later edit or table read shows through a pointer already
  // held.
  return &TabellaAcciai[std::size_t(indice)];
}

const CLASSE_CLS* GetClasseCls(std::int32_t indice) {
  if (indice < 0 || indice >= NUMERO_CLASSI_CLS) return nullptr;
  return &TabellaClassiCls[std::size_t(indice)];
}

void TIPO_ACCIAIO::Write(ZuWriter& w) const {
  w.WriteText(nome, kNomeSize);
  w.WriteDouble(tensioneAmmissibile);
  w.WriteDouble(fyk);
  w.WriteDouble(ftk);
}

bool TIPO_ACCIAIO::Read(ZuReader& r) {
  TIPO_ACCIAIO t;
  r.ReadText(t.nome, kNomeSize);
  r.ReadDouble(t.tensioneAmmissibile);
  r.ReadDouble(t.fyk);
  r.ReadDouble(t.ftk);
  if (!r.Ok()) return false;
  *this = std::move(t);
  return true;
}

void WriteTabellaAcciai(ZuWriter& w) {
  for (const TIPO_ACCIAIO& a : TabellaAcciai) a.Write(w);
}

bool ReadTabellaAcciai(ZuReader& r, std::int32_t versione) {
  const std::int32_t righe = versione < kVersioneAcciai17 ? kNumeroAcciaiVecchi : NUMERO_ACCIAI;
  // Starting from the current table is what lets rows 13 to 16 keep their values when only 13 are
  // read.
  TABELLA_ACCIAI t = TabellaAcciai;
  for (std::int32_t i = 0; i < righe; ++i) t[std::size_t(i)].Read(r);
  if (!r.Ok()) return false;
  TabellaAcciai = std::move(t);
  return true;
}

void MATERIALI::SetDefaults() {
  rbk = TabellaClassiCls[kClasseC20_25].rck;
  pesoCls = 2500;
  sigmaCls = 87.5;
  tauC0 = 5.33;
  tauC1 = 16.85;
  sigmaFerro = 2600;
  riservatoM1 = 1280;
  acciaio = kAcciaioB450C;
  classeCls = kClasseC20_25;
  acciaioCordoli = kAcciaioB450C;
  n = 15;
  nTesoCompresso = 1.0;
  ecls = 285000;
  riservatoM2 = 0.2;
  riservatoM3 = 1600;
  riservatoM4 = 7850;
  diagramma = DIAGRAMMA_PARABOLA_RETTANGOLO;
  acciaioMuro = kAcciaioB450C;
  classeClsMuro = kClasseC20_25;
  rbkMuro = TabellaClassiCls[kClasseC20_25].rck;
  eclsMuro = 0;
  pesoClsMuro = 2500;
  nMuro = 15;
  // Must come last: both calls read the cube strengths set above and replace the provisional
  // 285000 and 0.
  CalcolaModuloElastico(CLS_PARATIA);
  CalcolaModuloElastico(CLS_MURO);
}

void MATERIALI::CalcolaModuloElastico(int quale) {
  double& e = quale == CLS_MURO ? eclsMuro : ecls;
  e = ModuloElastico(quale == CLS_MURO ? rbkMuro : rbk, Lavoro.normativa, MetodoVerifica.fattoreRck);
}

bool MATERIALI::ScegliClasseCls(int quale, std::int32_t indice) {
  const CLASSE_CLS* c = GetClasseCls(indice);
  // Checked before anything is assigned, so a refused index leaves index, strength and modulus
  // consistent.
  if (!c) return false;
  (quale == CLS_MURO ? classeClsMuro : classeCls) = indice;
  (quale == CLS_MURO ? rbkMuro : rbk) = c->rck;
  CalcolaModuloElastico(quale);
  return true;
}

void MATERIALI::Write(ZuWriter& w) const {
  // The groups follow the file order: 56 + 12 + 48 + 16 + 32 = 164 bytes. Regrouping them by type
  // would break existing files.
  for (double v : {rbk, pesoCls, sigmaCls, tauC0, tauC1, sigmaFerro, riservatoM1}) w.WriteDouble(v);
  for (std::int32_t v : {acciaio, classeCls, acciaioCordoli}) w.WriteInt32(v);
  for (double v : {n, nTesoCompresso, ecls, riservatoM2, riservatoM3, riservatoM4}) w.WriteDouble(v);
  // The steel index of capping beams and stem is stored twice; readers keep
  // the second copy.
  for (std::int32_t v : {diagramma, acciaioMuro, acciaioMuro, classeClsMuro}) w.WriteInt32(v);
  for (double v : {rbkMuro, eclsMuro, pesoClsMuro, nMuro}) w.WriteDouble(v);
}

bool MATERIALI::Read(ZuReader& r, std::int32_t versione) {
  MATERIALI m = *this;
  for (double* v : {&m.rbk, &m.pesoCls, &m.sigmaCls, &m.tauC0, &m.tauC1, &m.sigmaFerro,
                    &m.riservatoM1})
    r.ReadDouble(*v);
  for (std::int32_t* v : {&m.acciaio, &m.classeCls, &m.acciaioCordoli}) r.ReadInt32(*v);
  for (double* v : {&m.n, &m.nTesoCompresso, &m.ecls, &m.riservatoM2, &m.riservatoM3,
                    &m.riservatoM4})
    r.ReadDouble(*v);
  if (versione >= kVersioneDiagramma) {
    r.ReadInt32(m.diagramma);
    r.ReadInt32(m.acciaioMuro);
  } else {
    m.diagramma = DIAGRAMMA_PARABOLA_RETTANGOLO;
  }
  // Read for every version. In newer files it overwrites the first copy read above; in older ones
  // it is the only copy, which accounts for 8 bytes less with `diagramma`.
  r.ReadInt32(m.acciaioMuro);
  r.ReadInt32(m.classeClsMuro);
  for (double* v : {&m.rbkMuro, &m.eclsMuro, &m.pesoClsMuro, &m.nMuro}) r.ReadDouble(*v);
  if (!r.Ok()) return false;
  *this = m;
  return true;
}

double METODO_VERIFICA::GetGammaC(std::int32_t tipo) const {
  return FattoreOEccezionale(gammaC, tipo);
}

double METODO_VERIFICA::GetGammaS(std::int32_t tipo) const {
  return FattoreOEccezionale(gammaS, tipo);
}

void METODO_VERIFICA::Write(ZuWriter& w) const {
  w.WriteInt32(metodo);
  // Four filler bytes after the 4-byte method, skipped again by Read: 4 + 4 + 6 * 8 = 56.
  w.WriteZeros(4);
  for (double v : {coeffSezione, alfaCC, fattoreRck, gammaC, gammaS, gammaM0}) w.WriteDouble(v);
}

bool METODO_VERIFICA::Read(ZuReader& r, std::int32_t versione) {
  // Copying the current values first keeps `gammaM0` when the file has none.
  METODO_VERIFICA m = *this;
  r.ReadInt32(m.metodo);
  r.Skip(4);
  for (double* v : {&m.coeffSezione, &m.alfaCC, &m.fattoreRck, &m.gammaC, &m.gammaS})
    r.ReadDouble(*v);
  if (versione >= kVersioneGammaM0) r.ReadDouble(m.gammaM0);
  if (!r.Ok()) return false;
  *this = m;
  return true;
}

double ComputeFctm(double Rck, double fck, double fcm, int regolaNTC, std::optional<double> FC) {
  // The older rule uses the cube strength alone: Rck 254.925 is 25 MPa, giving about 2.31 MPa, or
  // 23.5 kg/cm2.
  if (!regolaNTC) return 0.27 * std::pow(Rck * kKgCm2ToMPa, kDueTerzi) * kMPaToKgCm2;
  double f = fck * kKgCm2ToMPa;
  double m = f + 8.0;
  // With a confidence factor the given mean strength replaces fck + 8, and `fck` no longer counts:
  // the characteristic value becomes the mean divided by the factor, which therefore must not be
  // zero.
  if (FC) {
    m = fcm * kKgCm2ToMPa;
    f = m / *FC;
  }
  // C45/55 (Rck 560.835) still takes the power rule; C50/60 (611.82) already takes the logarithmic
  // one.
  if (Rck < kRckSogliaFctm) return 0.30 * std::pow(f, kDueTerzi) * kMPaToKgCm2;
  // This branch uses the mean `m`, not `f`, so the confidence factor is applied here, as 1.0 when
  // absent.
  return 2.12 * std::log(1.0 + m / 10.0 / FC.value_or(1.0)) * kMPaToKgCm2;
}
