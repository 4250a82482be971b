/*
 * Keeps the global record of what the wall is made of and derives from it the face positions, pile
 * count, width per element, tube moment and section outlines. The derived values lean on other
 * globals: the wall length in `Dimensioni`, the stem sizes in `Muro`, the tube in
 * `OpzioniArmature` and the steel in `Materiali`. `nPali` is stored, not computed on demand, so
 * CalcolaNumeroPali must run after a change of rows, spacing, diameter or length and before
 * GetInterasseEffettivo divides by it. Write and Read share one fixed field order.
 */
#include "model/Tipologia.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "foundation/Zu_stream.h"
#include "foundation/Zu_utility.h"
#include "model/Armatura.h"
#include "model/Conteggi.h"
#include "model/Conversioni.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/Elementi.h"
#include "model/Materiali.h"
#include "model/SezioneCostruibile.h"

TIPOLOGIA_PARATIA Tipologia;

namespace {

constexpr std::int32_t kVersioneRiservatoT4 = 20190307;
// Segments of the circle of a pile section.
constexpr int kSegmentiPalo = 64;
// eps of the tube classes: 235 MPa over fy, and the class limits of D / t.
constexpr double kFyRiferimentoMPa = 235.0;
// These limits are multiplied by eps before the comparison, so a stronger steel lowers them: at fy
// = 355 MPa eps is 0.662 and they become about 33.1, 46.3 and 59.6.
constexpr double kLimiteClasse1 = 50.0;
constexpr double kLimiteClasse2 = 70.0;
constexpr double kLimiteClasse3 = 90.0;

// Half width (m) of the stem wall at level y on its uphill (monte) or
// downhill side, or a negative value when y lies outside the stem and its
// plinth, or inside a stem whose sizes mean nothing (MuroMisurabile).
double SemiLarghezzaMuro(double y, bool monte) {
  if (!MuroMisurabile(Muro)) return -1;
  // Levels are negative going down, so d is the depth below the stem top, in metres.
  const double d = -y;
  if (d >= 0 && d <= Muro.altezza) {
    if (!Muro.IsParamentoValido()) return -1;
    const double batter = monte ? Muro.inclinazioneInterna : Muro.inclinazioneEsterna;
    // Half the head thickness plus what the batter adds with depth: a 0.30 m head with a 5° batter
    // gives 0.15 + 2 * 0.0875 = 0.325 m at d = 2.
    return Muro.spessoreTesta * 0.5 + d * TanGradi(batter);
  }
  // The joint itself (d equal to the stem height) was already answered as stem, so the plinth
  // starts just below it.
  if (d > Muro.altezza && d <= Muro.altezza + Muro.altezzaFondazione)
    return Muro.larghezzaFondazione * 0.5;
  return -1;
}

// Class 1 to 3 of a circular tube of ratio D / t, or kNessunaClasse.
std::int32_t ClasseTubolare(double rapporto, double eps) {
  // The limits are tried in rising order and each includes its bound. A NaN ratio fails the three
  // comparisons and ends as kNessunaClasse.
  if (rapporto <= kLimiteClasse1 * eps) return 1;
  if (rapporto <= kLimiteClasse2 * eps) return 2;
  if (rapporto <= kLimiteClasse3 * eps) return 3;
  return kNessunaClasse;
}

}  // namespace

// The constructor relies on this to give each field a value, since the members have no
// initialisers of their own: a field added to the record must be set here too.
void TIPOLOGIA_PARATIA::SetDefaults() {
  tipo = PARATIA_PALI;
  diametro = 40;
  interasseFile = 1.0;
  interasse = 0.6;
  allineamento = FILE_CENTRATE;
  parametriResistenza = RESISTENZA_A_METRO;
  inerziaPalificata = INERZIA_SINGOLO;
  nFile = 1;
  spessore = 0.4;
  lunghezzaElemento = 1.0;
  area = 265;
  inerzia = 24790;
  moduloResistenza = 3780;
  fattoreTaglio = 1.2;
  momentoUltimo = 10000;
  cordolo = 1;
  settoContinuo = 1;
  baseCordolo = 50;
  altezzaCordolo = 50;
  nPali = 0;
  riservatoT1 = 0;
  riservatoT2 = 0;
  riservatoT3 = {0, 0, 0, 0};
  larghezzaAla = 0;
  spessoreAla = 0;
  spessoreAnima = 0;
  altezzaT = 0;
  nElementi = 0;
  muro = 0;
  altezzaElemento = 40;
  indiceProfilato = -1;
  inerziaMicropalo = MICROPALO_TUBO_CLS_ESTERNO_INTERNO;
  riservatoT4 = {0, 0};
}

int TIPOLOGIA_PARATIA::IsCementoArmato() const {
  return tipo == PARATIA_PALI || tipo == PARATIA_SETTO || tipo == PARATIA_T ? 1 : 0;
}

bool TIPOLOGIA_PARATIA::HaCalcestruzzo() const { return IsCementoArmato() || tipo == PARATIA_MICROPALI; }

bool TIPOLOGIA_PARATIA::HaAcciaio() const { return tipo == PARATIA_ACCIAIO || tipo == PARATIA_MICROPALI; }

bool TIPOLOGIA_PARATIA::HaMaterialeDeiTratti() const { return tipo == PARATIA_GENERICA; }

int TIPOLOGIA_PARATIA::IsMicropali() const { return tipo == PARATIA_MICROPALI ? 1 : 0; }

int TIPOLOGIA_PARATIA::HasCordolo() const {
  return cordolo != 0 && tipo != PARATIA_T && muro == 0 ? 1 : 0;
}

int TIPOLOGIA_PARATIA::IsSezioneTValida() const {
  return tipo != PARATIA_T || (spessoreAla < altezzaT && spessoreAnima <= larghezzaAla) ? 1 : 0;
}

double TIPOLOGIA_PARATIA::GetFacciaMonte(const double* y) const {
  const bool pali = tipo == PARATIA_PALI || tipo == PARATIA_MICROPALI;
  if (pali && muro != 0 && y) {
    const double semi = SemiLarghezzaMuro(*y, true);
    // Zero is a valid half width; a negative one means there is no stem at this level, and the
    // wall's own face below answers instead.
    if (semi >= 0) return semi * ScalaDisegno;
  }
  switch (tipo) {
    // Half of the distance between the outer row axes plus one diameter. With two rows 1.0 m
    // apart, 40 cm piles and 100 drawing units per metre: (1 * 100 + 40) / 2 = 70. The diameter is
    // added unscaled, as already in drawing units.
    case PARATIA_PALI:
    case PARATIA_MICROPALI:
      // A wall has 1 to 9 rows; a damaged count must not put the face kilometres away.
      return ((std::clamp(nFile, 1, 9) - 1) * interasseFile * ScalaDisegno + diametro) * 0.5;
    // The diaphragm thickness is in metres and needs the scale, unlike the T height below, which
    // is in centimetres.
    case PARATIA_SETTO:
      return spessore * ScalaDisegno * 0.5;
    case PARATIA_ACCIAIO:
    case PARATIA_GENERICA:
      return kSemiLarghezzaParatiaSottile;
    case PARATIA_T:
      return altezzaT * 0.5;
    default:
      return 0;
  }
}

double TIPOLOGIA_PARATIA::GetFacciaValle(const double* y) const {
  const bool pali = tipo == PARATIA_PALI || tipo == PARATIA_MICROPALI;
  if (pali && muro != 0 && y) {
    const double semi = SemiLarghezzaMuro(*y, false);
    if (semi >= 0) return -semi * ScalaDisegno;
  }
  // Called without a level on purpose: passing y could return the uphill stem face, whose batter
  // may differ from the downhill one.
  return -GetFacciaMonte();
}

// Counts one staggered and one centred row over the whole wall length, then combines the two
// according to the number of rows.
void TIPOLOGIA_PARATIA::CalcolaNumeroPali() {
  const std::int32_t larghezza = TruncInt(diametro);
  const std::int32_t ns =
      CalcolaNumeroElementi(Dimensioni.lunghezza, 0, interasse, FILE_SFALSATE, larghezza);
  const std::int32_t nc =
      CalcolaNumeroElementi(Dimensioni.lunghezza, 0, interasse, FILE_CENTRATE, larghezza);
  const bool sfalsate = allineamento == FILE_SFALSATE;
  // A single row follows its own alignment. The general formula would give a lone staggered row k
  // = 1 / 2 = 0 and count it as centred.
  if (nFile == 1) {
    nPali = sfalsate ? ns : nc;
    return;
  }
  // In double, saturated: a row count read from a damaged file may be any int32.
  const std::int32_t k = sfalsate ? nFile / 2 : 0;
  // With three staggered rows k is 1, so one row counts ns and two count nc: for ns = 9 and nc =
  // 10 the total is 29.
  nPali = TruncInt(double(k) * ns + (double(nFile) - k) * nc);
}

double TIPOLOGIA_PARATIA::LunghezzaT() const { return CmInM(nElementi * larghezzaAla); }

// Wall length over the stored `nPali` for the walls worked per element: 12 m with 20 piles gives
// 0.6 m. It does not recount, so a stale count gives a stale width.
double TIPOLOGIA_PARATIA::GetInterasseEffettivo() const {
  // A count no recount vouches for (a length or a spacing no window gives)
  // divides nothing: over a length of 1e9 m it made actions per pile of
  // 1e12 kgm.
  const double perElemento = !ElementiContabili(*this) ? std::numeric_limits<double>::quiet_NaN()
                             : nPali > 0                ? Dimensioni.lunghezza / nPali
                                                        : 0.0;
  switch (tipo) {
    case PARATIA_PALI:
    case PARATIA_MICROPALI:
      return perElemento;
    case PARATIA_ACCIAIO:
      // A steel section given per metre already describes a one-metre strip, so its width is 1; a
      // catalogue or user element is spread over its real spacing.
      return parametriResistenza != RESISTENZA_A_METRO ? perElemento : 1.0;
    case PARATIA_SETTO:
    case PARATIA_GENERICA:
      return 1.0;
    case PARATIA_T:
      return larghezzaAla / 100;
    default:
      return 0;
  }
}

void TIPOLOGIA_PARATIA::CalcolaResistenzaTubolare(std::int32_t* classe, double* modulo) {
  if (tipo != PARATIA_MICROPALI || OpzioniArmature.verificaMicropali != MICROPALI_SOLO_TUBOLARE)
    return;
  // The outputs are reset before the data are checked, so an unusable tube or steel leaves them at
  // "no class" and 0 rather than at old values.
  if (classe) *classe = kNessunaClasse;
  if (modulo) *modulo = 0;
  CalcolaNumeroPali();
  const TIPO_ACCIAIO* acciaio = GetAcciaio(Materiali.acciaio);
  // The factor 0.1 brings the tube sizes from millimetres to centimetres, as the moduli below are
  // in cm3.
  const double D = OpzioniArmature.diametroTubolare * 0.1;
  const double t = OpzioniArmature.spessoreTubolare * 0.1;
  // Written as a negated comparison so that a NaN yield stress is refused too.
  if (!acciaio || !(acciaio->fyk > 0) || !OpzioniArmature.IsTuboValido()) return;
  const double fy = acciaio->fyk;
  // Ratio of inner to outer diameter. A 100 mm tube 10 mm thick gives 0.8, hence an elastic
  // modulus of 98.17 * (1 - 0.4096) = 57.96 cm3 and a plastic one of 166.67 * (1 - 0.512) = 81.33
  // cm3.
  const double foro = 1 - 2 * t / D;
  const double wel = std::numbers::pi * D * D * D / 32 * (1 - std::pow(foro, 4));
  const double wpl = D * D * D / 6 * (1 - std::pow(foro, 3));
  // The ratio is used as it is, without a square root; `fy` is in kg/cm2 and is converted to MPa
  // first.
  const double eps = kFyRiferimentoMPa / (fy * kKgCm2ToMPa);
  const std::int32_t c = ClasseTubolare(D / t, eps);
  const bool elastico = OpzioniArmature.moduloResistenza == MODULO_ELASTICO;
  // The plastic modulus is taken just for classes 1 and 2, and not when the options ask for the
  // elastic one.
  const double w = elastico || c == 3 || c == kNessunaClasse ? wel : wpl;
  // kg/cm2 times cm3 gives kg cm, and 0.01 turns it into kg m: 81.33 * 3600 / 1.05 * 0.01 is about
  // 2788.
  momentoUltimo = w * fy / MetodoVerifica.gammaM0 * 0.01;
  if (classe) *classe = elastico ? kNessunaClasse : c;
  if (modulo) *modulo = w;
}

cPoligono TIPOLOGIA_PARATIA::GetPoligonoSezione() const {
  switch (tipo) {
    case PARATIA_PALI:
      return cPoligono(cPoint2D(0, 0), cPoint2D(diametro, diametro), kSegmentiPalo);
    case PARATIA_SETTO:
      return cPoligono(0, 0, spessore * 100, 100);
    case PARATIA_T:
      return cPoligono(0, 0, spessoreAnima, altezzaT);
    default:
      return cPoligono();
  }
}

std::array<cPoint2D, 8> TIPOLOGIA_PARATIA::GetContornoT() const {
  const double A = larghezzaAla;
  const double B = spessoreAla;
  const double C = spessoreAnima;
  const double D = altezzaT;
  // Centres the web under the flange: a 120 cm flange with a 40 cm web gives x0 = 40, so the web
  // runs from 40 to 80.
  const double x0 = (A - C) / 2;
  return {cPoint2D(x0, 0.0), cPoint2D(x0 + C, 0.0), cPoint2D(x0 + C, D - B), cPoint2D(A, D - B),
          cPoint2D(A, D),    cPoint2D(0.0, D),      cPoint2D(0.0, D - B),    cPoint2D(x0, D - B)};
}

void TIPOLOGIA_PARATIA::Write(ZuWriter& w) const {
  w.WriteInt32(tipo);
  // Four zero bytes after a lone int32 bring the next double to a multiple of eight; the same is
  // done after `nPali`. Read skips both gaps, so the two methods must change together.
  w.WriteZeros(4);
  for (double v : {diametro, interasseFile, interasse}) w.WriteDouble(v);
  for (std::int32_t v : {allineamento, parametriResistenza, inerziaPalificata, nFile})
    w.WriteInt32(v);
  for (double v : {spessore, lunghezzaElemento, area, inerzia, moduloResistenza, fattoreTaglio,
                   momentoUltimo})
    w.WriteDouble(v);
  for (std::int32_t v : {cordolo, settoContinuo}) w.WriteInt32(v);
  for (double v : {baseCordolo, altezzaCordolo}) w.WriteDouble(v);
  w.WriteInt32(nPali);
  w.WriteZeros(4);
  for (double v : {riservatoT1, riservatoT2}) w.WriteDouble(v);
  for (double v : riservatoT3) w.WriteDouble(v);
  for (double v : {larghezzaAla, spessoreAla, spessoreAnima, altezzaT}) w.WriteDouble(v);
  for (std::int32_t v : {nElementi, muro}) w.WriteInt32(v);
  w.WriteDouble(altezzaElemento);
  for (std::int32_t v : {indiceProfilato, inerziaMicropalo, riservatoT4[0], riservatoT4[1]})
    w.WriteInt32(v);
}

bool TIPOLOGIA_PARATIA::Read(ZuReader& r, std::int32_t versione) {
  // Starting from the current record, not from the defaults, is what lets `riservatoT4` survive
  // the reading of an older form.
  TIPOLOGIA_PARATIA t = *this;
  r.ReadInt32(t.tipo);
  r.Skip(4);
  for (double* v : {&t.diametro, &t.interasseFile, &t.interasse}) r.ReadDouble(*v);
  for (std::int32_t* v : {&t.allineamento, &t.parametriResistenza, &t.inerziaPalificata, &t.nFile})
    r.ReadInt32(*v);
  for (double* v : {&t.spessore, &t.lunghezzaElemento, &t.area, &t.inerzia, &t.moduloResistenza,
                    &t.fattoreTaglio, &t.momentoUltimo})
    r.ReadDouble(*v);
  for (std::int32_t* v : {&t.cordolo, &t.settoContinuo}) r.ReadInt32(*v);
  for (double* v : {&t.baseCordolo, &t.altezzaCordolo}) r.ReadDouble(*v);
  r.ReadInt32(t.nPali);
  r.Skip(4);
  for (double* v : {&t.riservatoT1, &t.riservatoT2}) r.ReadDouble(*v);
  for (double& v : t.riservatoT3) r.ReadDouble(v);
  for (double* v : {&t.larghezzaAla, &t.spessoreAla, &t.spessoreAnima, &t.altezzaT})
    r.ReadDouble(*v);
  for (std::int32_t* v : {&t.nElementi, &t.muro}) r.ReadInt32(*v);
  r.ReadDouble(t.altezzaElemento);
  for (std::int32_t* v : {&t.indiceProfilato, &t.inerziaMicropalo}) r.ReadInt32(*v);
  if (versione >= kVersioneRiservatoT4) {
    for (std::int32_t& v : t.riservatoT4) r.ReadInt32(v);
  }
  // The reader's state is tested once, after the last field, and the copy is committed as a whole.
  if (!r.Ok()) return false;
  *this = t;
  return true;
}
