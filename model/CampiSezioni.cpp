/*
 * Holds, for a retaining wall project, tables that tie each listed value to its Italian and
 * English labels, its unit, its allowed range and the condition under which it counts, and uses
 * them to tell the user which stored values lie outside their range. AvvisaFuoriLimiti drives the
 * check: ValoriFuoriLimiti walks the tables against the project's global records, and
 * TestoFuoriLimiti turns the list into one message. The tables are built on first use and then
 * kept, while conditions, option values and some limits are read from the globals at each call.
 * The project must therefore be loaded before the check runs, and a change to it shows at the next
 * call.
 */
#include "model/CampiSezioni.h"

#include <algorithm>
#include <cmath>

#include "foundation/FormaMemorizzata.h"
#include "foundation/Zu_formato.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "model/Armatura.h"
#include "model/CampiDati.h"
#include "model/CampiOpzioni.h"
#include "model/Combinazione.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/Materiali.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/Puntoni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/SezioneCostruibile.h"
#include "model/Tiranti.h"
#include "model/Tipologia.h"

namespace {

// The check method whose ultimate moment of a steel section is given.
constexpr std::int32_t kStatiLimite = 2;
// A value a rounding away from a limit is at the limit.
constexpr double kArrotondamento = 1e-9;

bool Pali(const TIPOLOGIA_PARATIA& t) { return t.tipo == PARATIA_PALI || t.tipo == PARATIA_MICROPALI; }
bool Acciaio(const TIPOLOGIA_PARATIA& t) { return t.tipo == PARATIA_ACCIAIO; }
// Any setting other than RESISTENZA_A_METRO counts as given per element, which through InFile also
// brings the row count, element width and spacing of a steel wall into the check.
bool PerElemento(const TIPOLOGIA_PARATIA& t) { return Acciaio(t) && t.parametriResistenza != RESISTENZA_A_METRO; }
// Elements in rows along the wall: their number, width and spacing.
bool InFile(const TIPOLOGIA_PARATIA& t) { return Pali(t) || PerElemento(t); }
// With one row the distance between rows means nothing, so a leftover interasseFile is not judged
// until nFile reaches 2.
bool PiuFile(const TIPOLOGIA_PARATIA& t) { return InFile(t) && t.nFile > 1; }
bool Setto(const TIPOLOGIA_PARATIA& t) { return t.tipo == PARATIA_SETTO; }
bool SezioneT(const TIPOLOGIA_PARATIA& t) { return t.tipo == PARATIA_T; }
// The answer depends on the global check method as well as on the record passed in, so the same
// steel wall has its ultimate moment judged or skipped as the method changes.
bool MomentoDato(const TIPOLOGIA_PARATIA& t) { return Acciaio(t) && MetodoVerifica.metodo == kStatiLimite; }
bool CordoloAcciaio(const CORDOLO& c) { return c.Materiale == CORDOLO_ACCIAIO; }
bool CordoloCalcestruzzo(const CORDOLO& c) { return c.Materiale == CORDOLO_CA; }
// Wrapped in a function so that a constant range can carry it as its upper limit: the height is
// read when the range is asked, not frozen when the table holding it is built.
double AltezzaFuoriTerra() { return Dimensioni.altezzaFuoriTerra; }
// Where a beam may stand: from the wall's head down to the excavation.
constexpr Intervallo kQuotaCordolo{0, 0, AltezzaFuoriTerra};
bool Trefoli(const cTipoTirante& t) { return t.tipo == TIRANTE_ATTIVO_TREFOLI; }
bool Tondini(const cTipoTirante& t) { return t.tipo == TIRANTE_PASSIVO_TONDINI; }
bool Tubolare(const cTipoTirante& t) { return t.tipo == TIRANTE_PASSIVO_TUBOLARE; }
// A row's lengths are given, not designed, for a type in check mode.
bool FilaInVerifica(const FILE_TIRANTI& f) {
  // A row may have no type. It then counts as not being in check mode, and its lengths are left
  // out of the check instead of being read through a null pointer.
  const cTipoTirante* t = f.GetTipo();
  return t && t->calcolo == TIRANTE_VERIFICA;
}
bool FilaDiTrefoli(const FILE_TIRANTI& f) {
  const cTipoTirante* t = f.GetTipo();
  return t && Trefoli(*t);
}
// The bulb length needs both conditions: the type is in check mode and made of strands. A strand
// row outside check mode still has its initial stretch judged, which asks for FilaDiTrefoli alone.
bool BulboDato(const FILE_TIRANTI& f) { return FilaInVerifica(f) && FilaDiTrefoli(f); }

using S = Significato;
using T = TIPOLOGIA_PARATIA;

// Judges one record against its table and appends an entry for each field that counts, has a
// meaningful value and lies outside its range. The label joins the record's name and the field's,
// as in "Wall - Spacing". The caller's list is only added to, so calls can be chained and their
// order becomes the order of the message.
template <class R>
void Elenca(std::vector<ValoreFuoriLimiti>& v, const std::vector<CampoSezione<R>>& campi, const R& r,
            const std::string& it, const std::string& en) {
  for (const CampoSezione<R>& c : campi) {
    const double x = c.Leggi(r);
    // Significativo filters before the range does: a Positivo field holding 0, or a field that is
    // not a finite number, is passed over here even though the range would refuse it. What remains
    // are values that make sense in kind but not in size.
    if (!c.Usato(r) || !c.Significativo(x) || c.intervallo.Contiene(x)) continue;
    // The limits are copied into the entry as they stand now, since a maximum may follow another
    // stored value. Counts are shown without decimals, other fields with two.
    v.push_back({it + " - " + c.it, en + " - " + c.en, x, c.intervallo.Minimo(), c.intervallo.Massimo(), c.unita,
                 c.Intero() ? 0 : 2});
  }
}

// Does for project-wide options what Elenca does for records, but with no condition of use and no
// test of significance. A NaN fails both comparisons in Contiene, so here it is listed, where
// Elenca would skip it.
void ElencaOpzioni(std::vector<ValoreFuoriLimiti>& v, const std::vector<CampoOpzione>& campi, int decimali) {
  for (const CampoOpzione& c : campi) {
    const double x = c.valore();
    if (c.intervallo.Contiene(x)) continue;
    v.push_back({c.it, c.en, x, c.intervallo.Minimo(), c.intervallo.Massimo(), UDIM, decimali});
  }
}

// The partial factors of one set (0 static, 1 seismic) in the normative
// window's cells: the actions' HYD and UPL (static only), A1 and A2, the
// soil's M1 and M2, and the stability's gamma R.
void CampiParziali(std::vector<CampoOpzione>& campi, std::size_t set) {
  namespace l = limiti;
  const std::string it = set == 0 ? "Coeff. parziali (comb. statiche) - " : "Coeff. parziali (comb. sismiche) - ";
  const std::string en = set == 0 ? "Partial coefficients (static) - " : "Partial coefficients (seismic) - ";
  // Appended piece by piece: GCC 12 warns, wrongly, on a literal joined to
  // a temporary string.
  auto riga = [](int r) {
    // Rows are numbered from 1 for the reader and from 0 in the accessors: index 0 gives the text
    // " 1", so the first label ends in "HYD 1".
    std::string n(1, ' ');
    n += std::to_string(r + 1);
    return n;
  };
  // The accessors capture the row and the set by value because they outlive this loop: they stay
  // in the static table of CampiFattori and are called long after r is gone. They return
  // references, so each call sees the factor's current value.
  for (int r = 0; r < NUMERO_RIGHE_AZIONI; ++r) {
    if (set == 0) {
      campi.push_back({it + "HYD" + riga(r), en + "HYD" + riga(r), [r]() -> double& { return CoeffParziali[0].HYD(r); },
                       l::kCoeffAzione});
      campi.push_back({it + "UPL" + riga(r), en + "UPL" + riga(r), [r]() -> double& { return CoeffParziali[0].UPL(r); },
                       l::kCoeffAzione});
    }
    campi.push_back({it + "A1" + riga(r), en + "A1" + riga(r),
                     [set, r]() -> double& { return CoeffParziali[set].A1(r); }, l::kCoeffAzione});
    campi.push_back({it + "A2" + riga(r), en + "A2" + riga(r),
                     [set, r]() -> double& { return CoeffParziali[set].A2(r); }, l::kCoeffAzione});
  }
  for (int r = 0; r < NUMERO_RIGHE_TERRENO; ++r) {
    campi.push_back({it + "M1" + riga(r), en + "M1" + riga(r),
                     [set, r]() -> double& { return CoeffParziali[set].M1(r); }, l::kCoeffTerreno});
    campi.push_back({it + "M2" + riga(r), en + "M2" + riga(r),
                     [set, r]() -> double& { return CoeffParziali[set].M2(r); }, l::kCoeffTerreno});
  }
  campi.push_back({set == 0 ? "Coeff. di sicurezza stabilità (comb. statiche)"
                            : "Coeff. di sicurezza stabilità (comb. sismiche)",
                   set == 0 ? "Stability safety coefficient (static)" : "Stability safety coefficient (seismic)",
                   [set]() -> double& { return CoeffParziali[set].GammaR(); }, l::kFattoreSicurezza, true});
}

// The piles' resistance factors (COEFF_PORTANZA): of the base, the shaft in
// compression, the total and the shaft in tension, R1 to R3 of each kind of
// pile; of the transverse loads, R1 to R3 and the unused places. The code
// window shows the first two rows, from 1; the others from 0
// (COEFF_PORTANZA::Validi).
void CampiPortanza(std::vector<CampoOpzione>& campi) {
  namespace l = limiti;
  struct Nome {
    const char* it;
    const char* en;
  };
  // One name is needed for each row of the coefficients, in the same order. If kRighe grew without
  // a new name here, the added element would hold null pointers, and appending those to a string
  // is undefined.
  constexpr Nome righe[COEFF_PORTANZA::kRighe] = {{"Punta γb", "Base γb"},
                                                  {"Laterale compressione γs", "Shaft in compression γs"},
                                                  {"Totale γt", "Total γt"},
                                                  {"Laterale trazione γst", "Shaft in tension γst"},
                                                  {"Carichi trasversali γT", "Transverse loads γT"}};
  // The order follows the columns, because the kind of pile is taken as k % 3. Swapping two names
  // would put the wrong pile in the message without changing which coefficient is read.
  constexpr Nome pali[3] = {{"pali infissi", "driven piles"},
                            {"pali trivellati", "bored piles"},
                            {"pali ad elica continua", "continuous flight auger piles"}};
  // Rows past the displayed ones may go down to 0, while their upper limit stays that of a safety
  // factor.
  constexpr Intervallo kNonMostrati{0, l::kFattoreSicurezza.massimo};
  constexpr std::size_t kTrasversali = COEFF_PORTANZA::kRighe - 1, kTipi = 3;
  // In the first four rows the columns run in groups of three kinds of pile, one group for each R.
  // Column 4 gives 4 / 3 + 1 = 2 and 4 % 3 = 1, so its label reads "R2 bored piles". The
  // transverse row has no kinds: column 1 there is "R2", and column 4, past the three in use, is
  // "n° 5".
  for (std::size_t r = 0; r < COEFF_PORTANZA::kRighe; ++r)
    for (std::size_t k = 0; k < COEFF_PORTANZA::kColonne; ++k) {
      std::string it = "Coeff. portanza - ", en = "Bearing capacity coeff. - ";
      it += righe[r].it;
      en += righe[r].en;
      // The transverse row's places past R3 are spares.
      std::string colonna(r == kTrasversali && k >= kTipi ? " n° " : " R");
      colonna += std::to_string(r == kTrasversali ? k + 1 : k / kTipi + 1);
      it += colonna;
      en += colonna;
      if (r != kTrasversali) {
        it += std::string(" ") + pali[k % kTipi].it;
        en += std::string(" ") + pali[k % kTipi].en;
      }
      // The row and column are captured by value, so each entry keeps pointing at its own cell of
      // CoeffPortanza after the loops end.
      campi.push_back({it, en, [r, k]() -> double& { return CoeffPortanza.coeff[r][k]; },
                       r < COEFF_PORTANZA::kRigheMostrate ? l::kFattoreSicurezza : kNonMostrati});
    }
}

}  // namespace

// Lists the project's safety, material and correlation factors. Each entry gives access to the
// live global through a reference, not a copy, which lets ElencaOpzioni read the current value and
// lets FattoreNelSuoIntervallo recognise a factor by its address. An accessor that returned a
// reference to anything but the global itself would break both.
const std::vector<CampoOpzione>& CampiFattori() {
  namespace l = limiti;
  // The lambda runs once, on the first call, so that the fixed entries and those made in loops end
  // up in a single constant vector. Later calls return the same object, and pointers or references
  // to its entries stay valid.
  static const std::vector<CampoOpzione> campi = [] {
    std::vector<CampoOpzione> c = {
        {"Coeff. di sicurezza verifica sifonamento", "Safety coefficient siphoning",
         []() -> double& { return OpzioniIdrauliche.fsSifonamento; }, l::kFattoreSicurezza, true},
        {"Coeff. di sicurezza verifica sollevamento fondo scavo", "Safety coefficient lifting",
         []() -> double& { return OpzioniIdrauliche.fsSollevamento; }, l::kFattoreSicurezza, true},
        {"Coeff. di sicurezza della sezione", "Section safety coeff.",
         []() -> double& { return MetodoVerifica.coeffSezione; }, l::kCoeffSezione, true},
        {"Coeff. sicurezza calcestruzzo", "Concrete safety coefficient",
         []() -> double& { return MetodoVerifica.gammaC; }, l::kGammaC},
        {"Fattore riduzione resistenze di lunga durata", "Long period loads reduction factor",
         []() -> double& { return MetodoVerifica.alfaCC; }, l::kAlfaCC},
        {"Fattore riduzione Rck - fbk", "Cubic to cylindrical resistance reduction factor",
         []() -> double& { return MetodoVerifica.fattoreRck; }, l::kFattoreRck},
        {"Coeff. sicurezza acciaio", "Reinforcement safety coefficient",
         []() -> double& { return MetodoVerifica.gammaS; }, l::kGammaS},
        {"Coeff. sicurezza acciaio (profilati)", "Steel sections safety coefficient",
         []() -> double& { return MetodoVerifica.gammaM0; }, l::kGammaM0},
        {"Coeff. di sicurezza (comb. statiche) - (D.M. 1988 + D.M. 1996)",
         "Safety coefficient (static) - (D.M. 1988 + D.M. 1996)",
         []() -> double& { return OpzioniAnalisi.fsStatico; }, l::kFattoreSicurezza, true},
        {"Coeff. di sicurezza (comb. sismiche) - (D.M. 1988 + D.M. 1996)",
         "Safety coefficient (seismic) - (D.M. 1988 + D.M. 1996)",
         []() -> double& { return OpzioniAnalisi.fsSismico; }, l::kFattoreSicurezza, true},
        {"Fattore incremento profondità", "Factor increase embedded depth",
         []() -> double& { return OpzioniAnalisi.fattoreInfissione; }, l::kFattoreSicurezza},
        {"Coefficiente di sicurezza su Kp", "Safety factor on Kp",
         []() -> double& { return OpzioniAnalisi.fsKp; }, l::kFattoreSicurezza},
        {"Coefficiente di sicurezza su tan φ", "Safety factor on tan(phi)",
         []() -> double& { return OpzioniAnalisi.fsPhi; }, l::kFattoreSicurezza},
        {"Coefficiente di sicurezza su c'", "Safety factor on c'",
         []() -> double& { return OpzioniAnalisi.fsC; }, l::kFattoreSicurezza},
        {"Tiranti - Resistenza Laterale γRa", "Anchors - Resistance Side γRa",
         []() -> double& { return CoeffTiranti.gammaRa; }, l::kFattoreSicurezza},
        {"Coefficiente di sicurezza tiranti - (D.M. 1988 + D.M. 1996)",
         "Anchors safety coefficient - (D.M. 1988 + D.M. 1996)",
         []() -> double& { return CoeffTiranti.fsTiranti; }, l::kFattoreSicurezza},
        {"Tiranti - ξa3", "Anchors - ξa3", []() -> double& { return CorrelazioneTiranti.xiA3; },
         l::kFattoreSicurezza},
        {"Tiranti - ξa4", "Anchors - ξa4", []() -> double& { return CorrelazioneTiranti.xiA4; },
         l::kFattoreSicurezza},
        // A correlation factor divides the measured resistance: below 1 it
        // would raise it.
        {"Pali - ξ3", "Piles - ξ3", []() -> double& { return CorrelazionePali.xi3; }, l::kFattoreSicurezza},
        {"Pali - ξ4", "Piles - ξ4", []() -> double& { return CorrelazionePali.xi4; }, l::kFattoreSicurezza},
    };
    // The generated entries follow the fixed ones, and the message keeps this order: bearing
    // capacity first, then the static partial factors, then the seismic ones.
    CampiPortanza(c);
    CampiParziali(c, 0);
    CampiParziali(c, 1);
    return c;
  }();
  return campi;
}

// All prices share one range. The unit is written into each label because ElencaOpzioni reports
// every option with UDIM, so the message has no other place to show euros per metre, cubic metre
// or kilogram.
const std::vector<CampoOpzione>& CampiPrezzi() {
  const Intervallo p = limiti::kPrezzo;
  static const std::vector<CampoOpzione> campi = {
      {"Prezzo perforazione (€/ml)", "Drilling price (€/m)",
       []() -> double& { return Prezzi.prezzoPerforazione; }, p},
      {"Prezzo scavo (€/mc)", "Excavation price (€/m3)", []() -> double& { return Prezzi.prezzoScavo; }, p},
      {"Prezzo cls (€/mc)", "Concrete price (€/m3)", []() -> double& { return Prezzi.prezzoCls; }, p},
      {"Prezzo acciaio tondini (€/kg)", "Bars price (€/kg)", []() -> double& { return Prezzi.prezzoTondini; }, p},
      {"Prezzo acciaio profilato (€/kg)", "Steel sections price (€/kg)",
       []() -> double& { return Prezzi.prezzoProfilato; }, p},
      {"Prezzo malta (€/mc)", "Grout price (€/m3)", []() -> double& { return Prezzi.prezzoMalta; }, p},
      {"Prezzo guaina+trefoli (€/ml)", "Sheath and strands price (€/m)",
       []() -> double& { return Prezzi.prezzoGuainaTrefoli; }, p},
      {"Prezzo perforazione tiranti (€/ml)", "Anchors drilling price (€/m)",
       []() -> double& { return Prezzi.prezzoPerforazioneTiranti; }, p},
      {"Prezzo del tirante per ml (€/ml)", "Anchor price per metre (€/m)",
       []() -> double& { return Prezzi.prezzoTiranteMetro; }, p},
  };
  return campi;
}

// Finds the factor by address, not by value, since many factors may hold the same number. Pass the
// global itself: a copy matches no entry and comes back unchecked. A listed factor comes back if
// it lies in its range and as nullopt if it does not, NaN included; one with no entry has no range
// to fail and is returned as it is.
std::optional<double> FattoreNelSuoIntervallo(const double& valore) {
  for (const CampoOpzione& c : CampiFattori())
    if (&c.valore() == &valore) return c.intervallo.Contiene(valore) ? std::optional<double>(valore) : std::nullopt;
  return valore;
}

// Computed from Muro at each call, so the minimum follows the wall as it is edited and must not be
// cached across a change to it.
double LarghezzaMinimaFondazione() { return 2 * Muro.GetSemiLarghezzaMax(); }

// Both ends belong to the range, widened by a tolerance that grows with the limit but does not
// fall below 1e-9. For a limit of 0.05 the slack is 1e-9, for one of 200 it is 2e-7. A NaN fails
// the comparisons and is outside, and if the maximum falls clearly below the minimum no value is
// inside.
bool Intervallo::Contiene(double v) const {
  const double alto = Massimo(), basso = Minimo();
  return v >= basso - kArrotondamento * std::max(1.0, std::fabs(basso)) &&
         v <= alto + kArrotondamento * std::max(1.0, std::fabs(alto));
}

// Replaces a value outside the range by NaN instead of moving it to the nearest limit, so a
// refused value can't pass for an accepted one. Callers have to test with isnan, since a NaN
// compares unequal even to itself.
double NellaFinestra(double v, const Intervallo& r) {
  return r.Contiene(v) ? v : std::numeric_limits<double>::quiet_NaN();
}

// Stores a number in the record through whichever kind of member the field names, real or integer.
// No range is applied: a real is stored exactly as given, and an integer is cut towards zero and
// held to what 32 bits can carry. So 3.9 becomes 3, -2.7 becomes -2 and 1e12 becomes 2147483647.
template <class R>
void CampoSezione<R>::Scrivi(R& r, double v) const {
  if (const auto* d = std::get_if<double R::*>(&campo)) {
    // The variant holds a pointer to member and get_if returns a pointer to that, hence the two
    // stars: one reaches the pointer to member, the other the field.
    r.**d = v;
    return;
  }
  // Both 32-bit limits are represented exactly by a double, so a value clamped to them still fits
  // when it is converted back.
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  // NaN is handled first because clamp would let it through. The clamp must come before the
  // conversion, as converting a double beyond the integer's range is undefined behaviour.
  r.*std::get<std::int32_t R::*>(campo) = std::isnan(v) ? 0 : std::int32_t(std::clamp(std::trunc(v), kMin, kMax));
}

// Tells whether a value exceeds a maximum marked as the limit of what can be built. The second
// test lets rounding through: with a maximum of 100 the slack is 1e-7, so 100.00000005 is still at
// the limit while 100.1 is beyond it.
template <class R>
bool CampoSezione<R>::OltreIlCostruibile(double v) const {
  return massimoCostruibile && v > intervallo.Massimo() && !intervallo.Contiene(v);
}

// Says whether a value is of a kind its field can have, before its size is judged. Zero is refused
// by Positivo and accepted by NonNegativo, and -5 is accepted by Numero alone. Infinities, NaN and
// values beyond the buildable maximum are refused for each kind, so Elenca does not list them as
// range errors.
template <class R>
bool CampoSezione<R>::Significativo(double v) const {
  if (!std::isfinite(v) || OltreIlCostruibile(v)) return false;
  switch (significato) {
    case S::Positivo: return v > 0;
    case S::NonNegativo: return v >= 0;
    case S::Numero: return true;
  }
  // Reached only if significato holds something other than the three cases above; such a field is
  // then judged by its range alone.
  return true;
}

// The member bodies stand in this source file, so other sources can link to them only for the
// record types named here. A new kind of record with its own table needs its line too; the two for
// the reinforcement come after TrattoArmatura::Di.
template struct CampoSezione<TIPOLOGIA_PARATIA>;
template struct CampoSezione<cTrattoParatia>;
template struct CampoSezione<CORDOLO>;
template struct CampoSezione<ARMATURA_CORDOLO>;
template struct CampoSezione<cFilePuntoni>;
template struct CampoSezione<cTipoTirante>;
template struct CampoSezione<FILE_TIRANTI>;
template struct CampoSezione<MURO>;
template struct CampoSezione<FERRO_MURO>;

// One table serves every wall type, and the condition closing a row picks what applies. A T
// section is judged on its five own values, a steel wall on area, inertia, modulus and shear
// factor, and on the element's height and spacing when given per element. A T with 0 elements is
// still held against the range, as that field is NonNegativo, while 0 rows is passed over.
const std::vector<CampoSezione<TIPOLOGIA_PARATIA>>& CampiParatia() {
  namespace l = limiti;
  static const std::vector<CampoSezione<T>> campi = {
      {"Numero file", "Rows number", &T::nFile, UDIM, l::kFile, S::Positivo, InFile},
      {"Diametro o larghezza elemento", "Diameter or element width", &T::diametro, LUNG2, l::kDiametro,
       S::Positivo, InFile},
      {"Interasse", "Spacing", &T::interasse, LUNG1, l::kInterasse, S::Positivo, InFile},
      {"Interasse file", "Space rows", &T::interasseFile, LUNG1, l::kInterasseFile, S::Positivo, PiuFile},
      {"Spessore paratia", "Sheet wall thickness", &T::spessore, LUNG1, l::kSpessoreSetto, S::Positivo, Setto},
      {"Larghezza ala", "Wing width", &T::larghezzaAla, LUNG2, l::kLarghezzaAla, S::Positivo, SezioneT},
      {"Spessore ala", "Wing thickness", &T::spessoreAla, LUNG2, l::kSpessoreAla, S::Positivo, SezioneT},
      {"Spessore anima", "Core thickness", &T::spessoreAnima, LUNG2, l::kSpessoreAnima, S::Positivo, SezioneT},
      {"Altezza totale", "Total height", &T::altezzaT, LUNG2, l::kAltezzaT, S::Positivo, SezioneT},
      {"Numero elementi", "Number of elements", &T::nElementi, UDIM, l::kElementiT, S::NonNegativo, SezioneT},
      {"Area", "Area", &T::area, AREA, l::kAreaAcciaio, S::Positivo, Acciaio},
      {"Inerzia", "Inertia", &T::inerzia, INERZIA, l::kInerziaAcciaio, S::Positivo, Acciaio},
      {"Modulo resistenza", "Resistance module", &T::moduloResistenza, WRES, l::kModuloAcciaio, S::Positivo,
       Acciaio},
      {"Fattore taglio", "Shear factor", &T::fattoreTaglio, UDIM, l::kFattoreTaglio, S::Positivo, Acciaio},
      {"Momento ultimo", "Ultimate moment", &T::momentoUltimo, MOMENTO, l::kMomentoUltimo, S::Positivo,
       MomentoDato},
      {"Altezza elemento", "Height of the element", &T::altezzaElemento, LUNG2, l::kAltezzaElemento, S::Positivo,
       PerElemento},
  };
  return campi;
}

// The rows carry no condition because ValoriFuoriLimiti reads this table for a PARATIA_GENERICA
// wall alone. Poisson's coefficient is taken as any number, so a negative one is listed if its
// range refuses it, whereas a zero or negative area is passed over.
const std::vector<CampoSezione<cTrattoParatia>>& CampiTratto() {
  namespace l = limiti;
  using R = cTrattoParatia;
  static const std::vector<CampoSezione<R>> campi = {
      {"Altezza tratto", "Element height", &R::AltezzaTratto, LUNG1, l::kAltezzaTratto, S::Positivo},
      {"Area", "Area", &R::Area, AREA, l::kAreaTratto, S::Positivo},
      {"Inerzia", "Inertia", &R::Inerzia, INERZIA, l::kInerziaTratto, S::Positivo},
      {"Modulo resistenza", "Resistance module", &R::ModuloResistenza, WRES, l::kModuloTratto, S::Positivo},
      {"Momento ultimo", "Ultimate moment", &R::MomentoUltimo, MOMENTO, l::kMomentoTratto, S::Positivo},
      {"Fattore di taglio", "Shear factor", &R::FattoreTaglio, UDIM, l::kTaglioTratto, S::Positivo},
      {"Modulo elastico", "Elastic module", &R::ModuloElastico, PRESS1, l::kElasticoTratto, S::Positivo},
      {"Coefficiente di Poisson", "Poisson coefficient", &R::Poisson, UDIM, l::kPoissonTratto, S::Numero},
      {"Peso", "Weight", &R::Peso, PESO, l::kPesoTratto, S::Positivo},
  };
  return campi;
}

// The material decides which sizes count: base and height for concrete, area and modulus for
// steel. The position's maximum follows the height above the excavation, so with a height of 5 a
// beam at 6 is listed with the range 0 to 5, and lowering that height can bring in a beam that was
// within range before.
const std::vector<CampoSezione<CORDOLO>>& CampiCordolo() {
  namespace l = limiti;
  using R = CORDOLO;
  static const std::vector<CampoSezione<R>> campi = {
      {"Posizione cordolo", "Position", &R::Quota, LUNG1, kQuotaCordolo, S::NonNegativo},
      // A steel beam's sizes are only drawn (files of the old release hold
      // none): its area and modulus are what is checked and priced.
      {"Base", "Length", &R::Base, LUNG2, l::kBaseCordolo, S::Positivo, CordoloCalcestruzzo},
      {"Altezza", "Height", &R::Altezza, LUNG2, l::kAltezzaCordolo, S::Positivo, CordoloCalcestruzzo},
      {"Area", "Area", &R::Area, AREA, l::kAreaCordolo, S::Positivo, CordoloAcciaio},
      {"Modulo di resistenza", "Resistance module", &R::ModuloResistenza, WRES, l::kModuloCordolo, S::Positivo,
       CordoloAcciaio},
  };
  return campi;
}

// Applied to concrete beams alone, by the caller's test and not by conditions here. The two sides
// differ: no bars on the horizontal sides is a value to hold against the range, while no bars on
// the vertical sides is not significant and is passed over.
const std::vector<CampoSezione<ARMATURA_CORDOLO>>& CampiArmaturaCordolo() {
  namespace l = limiti;
  using R = ARMATURA_CORDOLO;
  static const std::vector<CampoSezione<R>> campi = {
      {"Ferri lati verticali", "Bars of the vertical sides", &R::nv, UDIM, l::kFerriLatiVerticali, S::Positivo},
      {"Diametro ferri lati verticali", "Diameter of the vertical sides' bars", &R::dv, LUNG3,
       l::kDiametroFerriCordolo, S::Positivo},
      {"Ferri lati orizzontali", "Bars of the horizontal sides", &R::nh, UDIM, l::kFerriLatiOrizzontali,
       S::NonNegativo},
      {"Diametro ferri lati orizzontali", "Diameter of the horizontal sides' bars", &R::dh, LUNG3,
       l::kDiametroFerriCordolo, S::Positivo},
      {"Passo staffe", "Stirrup spacing", &R::sst, LUNG2, l::kPassoStaffeCordolo, S::NonNegativo},
      {"Diametro staffe", "Stirrup diameter", &R::dst, LUNG3, l::kDiametroStaffeCordolo, S::Positivo},
      {"Bracci staffe verticali", "Vertical stirrup legs", &R::Nbv, UDIM, l::kBracciCordolo, S::Positivo},
      {"Bracci staffe orizzontali", "Horizontal stirrup legs", &R::Nbh, UDIM, l::kBracciCordolo, S::Positivo},
  };
  return campi;
}

// The slope is taken as any number, so its sign does not exempt it from the range. The other
// fields must be positive, or at least not negative, before their size is judged.
const std::vector<CampoSezione<cFilePuntoni>>& CampiPuntone() {
  namespace l = limiti;
  using R = cFilePuntoni;
  static const std::vector<CampoSezione<R>> campi = {
      {"Interasse", "Distance", &R::Interasse, LUNG1, l::kInterassePuntoni, S::Positivo},
      {"Lunghezza", "Length", &R::Lunghezza, LUNG1, l::kLunghezzaPuntone, S::Positivo},
      {"Inclinazione", "Slope", &R::Inclinazione, UDIM, l::kInclinazionePuntone, S::Numero},
      {"Area", "Area", &R::Area, AREA, l::kAreaPuntone, S::Positivo},
      {"Inerzia minima", "Inertia", &R::InerziaMinima, INERZIA, l::kInerziaPuntone, S::Positivo},
      // Printed with the row and read by no check: none is a value a row
      // can have, as its window's range says.
      {"Modulo resistenza", "Resistance module", &R::ModuloResistenza, WRES, l::kModuloPuntone, S::NonNegativo},
      {"Modulo elastico", "Elastic module", &R::ModuloElastico, PRESS1, l::kElasticoPuntone, S::Positivo},
      {"Tensione di progetto", "Project stress", &R::TensioneProgetto, PRESS1, l::kTensionePuntone, S::Positivo},
      // What the struts are counted by, as an anchor row's clearance.
      {"Franco", "From the edge", &R::Franco, LUNG1, l::kFrancoPuntoni, S::NonNegativo},
  };
  return campi;
}

// The drilling diameter, expansion coefficient and grout strength count for every type; the rest
// belong to strands, bars or tubes. Values left over from another kind of anchor are therefore not
// reported: a type changed from strands to bars keeps its strand count stored, but that count is
// no longer judged.
const std::vector<CampoSezione<cTipoTirante>>& CampiTipoTirante() {
  namespace l = limiti;
  using R = cTipoTirante;
  static const std::vector<CampoSezione<R>> campi = {
      {"Diametro perforazione", "Drilling diameter", &R::diametroPerforazione, LUNG2, l::kDiametroPerforazione,
       S::Positivo},
      {"Coeff. caduta tensione", "Tension loss coefficient", &R::coeffCaduta, UDIM, l::kCadutaTensione,
       S::NonNegativo, Trefoli},
      {"Area singolo trefolo", "Strand area", &R::areaTrefolo, AREA, l::kAreaTrefolo, S::Positivo, Trefoli},
      {"Numero trefoli", "Strands number", &R::nTrefoli, UDIM, l::kTrefoli, S::Positivo, Trefoli},
      {"Diametro tondini", "Rods diameter", &R::diametroTondini, LUNG3, l::kDiametroTondini, S::Positivo, Tondini},
      {"Numero tondini", "Rods number", &R::nTondini, UDIM, l::kTondini, S::Positivo, Tondini},
      {"Diametro esterno tubolare", "External diameter tubular", &R::diametroTubolare, LUNG3,
       l::kDiametroTubolareTirante, S::Positivo, Tubolare},
      {"Spessore tubolare", "Thickness tubular", &R::spessoreTubolare, LUNG3, l::kSpessoreTubolareTirante,
       S::Positivo, Tubolare},
      // At least 1 by the type's rule; no bulb is poured ten times its hole.
      {"Coeff. espansione", "Expansion coefficient", &R::coeffEspansione, UDIM, l::kEspansione, S::Numero, nullptr,
       true},
      {"Rbk malta tiranti", "Concrete characteristic", &R::rbkMalta, PRESS1, l::kRbkMalta, S::NonNegativo},
  };
  return campi;
}

// The conditions look up the type of the row, so the same row can be judged differently once its
// type changes. The total length counts in check mode, the bulb length only if the type is also of
// strands, and the initial stretch for strands in either mode. A row without a type is judged on
// spacing, slope and clearance.
const std::vector<CampoSezione<FILE_TIRANTI>>& CampiFilaTiranti() {
  namespace l = limiti;
  using R = FILE_TIRANTI;
  static const std::vector<CampoSezione<R>> campi = {
      {"Interasse tiranti lungo la fila", "On-center between tie-rod rows", &R::interasse, LUNG1,
       l::kInterasseTiranti, S::Positivo},
      {"Angolo inclinazione rispetto orizz.", "Tie-rod row angle compared to the horizontal", &R::inclinazione, UDIM,
       l::kInclinazioneTiranti, S::Numero},
      {"Tiro iniziale tirante", "Initial stretch", &R::tiroIniziale, FORZA1, l::kTiroIniziale, S::NonNegativo,
       FilaDiTrefoli},
      {"Lunghezza totale", "Total length", &R::lunghezza, LUNG1, l::kLunghezzaTirante, S::Positivo, FilaInVerifica},
      {"Lunghezza fondazione", "Effective foundation length", &R::fondazione, LUNG1, l::kLunghezzaTirante,
       S::Positivo, BulboDato},
      // A negative clearance counts anchors past the wall's ends.
      {"Franco", "From the edge", &R::franco, LUNG1, l::kFrancoTiranti, S::NonNegativo},
  };
  return campi;
}

// A stem height or top thickness of 0 is still held against its range, while a foundation width or
// height of 0 is not significant and is passed over. The caller reads this table only when the
// project has a stem.
const std::vector<CampoSezione<MURO>>& CampiMuro() {
  namespace l = limiti;
  using R = MURO;
  // The faces' slopes are the stem's rule's (0 to below 90 degrees); no
  // stem or plinth stands past the windows' 100 m on a wall at most 200 m
  // high.
  static const std::vector<CampoSezione<R>> campi = {
      {"Altezza paramento", "Height", &R::altezza, LUNG1, l::kAltezzaMuro, S::NonNegativo, nullptr, true},
      {"Spessore in testa", "Thickness at the top", &R::spessoreTesta, LUNG1, l::kSpessoreTestaMuro, S::NonNegativo,
       nullptr, true},
      {"Inclinazione esterna", "External slope", &R::inclinazioneEsterna, UDIM, l::kInclinazioneMuro, S::Numero},
      {"Inclinazione interna", "Internal slope", &R::inclinazioneInterna, UDIM, l::kInclinazioneMuro, S::Numero},
      {"Larghezza fondazione", "Foundation width", &R::larghezzaFondazione, LUNG1, l::kLarghezzaFondazione,
       S::Positivo, nullptr, true},
      {"Altezza fondazione", "Foundation height", &R::altezzaFondazione, LUNG1, l::kAltezzaFondazione, S::Positivo,
       nullptr, true},
  };
  return campi;
}

// Shape and destination are codes, not measures. They are taken as any number so that a negative
// code is listed too, instead of being passed over as not significant.
const std::vector<CampoSezione<FERRO_MURO>>& CampiFerroMuro() {
  namespace l = limiti;
  using R = FERRO_MURO;
  static const std::vector<CampoSezione<R>> campi = {
      {"Diametro", "Diameter", &R::diametro, LUNG3, l::kDiametroFerroMuro, S::Positivo},
      {"Numero tondini", "Nr. rods", &R::nTondini, UDIM, l::kTondiniFerroMuro, S::NonNegativo},
      {"Sagoma", "Shape", &R::sagoma, UDIM, l::kSagomaFerroMuro, S::Numero},
      {"Destinazione", "Destination", &R::destinazione, UDIM, l::kDestinazioneFerroMuro, S::Numero},
  };
  return campi;
}

// The wall's reinforcement and its options.
namespace {

// These conditions look at the global Tipologia because the reinforcement records do not hold the
// type of wall they belong to. The wall type must be up to date before the reinforcement tables
// are used.
bool PaliArmati() { return Tipologia.tipo == PARATIA_PALI; }
bool SettoArmato() { return Tipologia.tipo == PARATIA_SETTO; }
bool TArmata() { return Tipologia.tipo == PARATIA_T; }
// The types whose section the options' bars and stirrups lay.
bool CementoArmato() { return PaliArmati() || DueFacceArmate(); }
// The types whose section reads the cover: a micropile's equivalent section too.
bool ConCopriferro() { return CementoArmato() || Tipologia.tipo == PARATIA_MICROPALI; }
bool MicropaliArmati() { return Tipologia.tipo == PARATIA_MICROPALI; }
bool MuroInTesta() { return Tipologia.muro != 0; }

// The argument is ignored, but the table's condition takes a function of the record. Written as a
// template, the same question about the wall type can serve a table of any record.
template <class R>
bool TrattoPali(const R&) { return PaliArmati(); }
template <class R>
bool TrattoDueFacce(const R&) { return DueFacceArmate(); }
template <class R>
bool SoloSetto(const R&) { return SettoArmato(); }
bool Armato(const OPZIONI_ARMATURE&) { return CementoArmato(); }
bool Coperto(const OPZIONI_ARMATURE&) { return ConCopriferro(); }
bool TuboMicropali(const OPZIONI_ARMATURE&) { return MicropaliArmati(); }
bool OpzioniDelMuro(const OPZIONI_ARMATURE&) { return MuroInTesta(); }
// An imposed slope is read only while it is imposed.
bool BielleImposte(const OPZIONI_ARMATURE& o) { return CementoArmato() && o.bielle == BIELLE_IMPOSTE; }
// Unlike BielleImposte this asks nothing of the wall type, so an imposed angle for the curb or
// stem is judged even when the wall itself carries no bars.
bool BielleMuroImposte(const OPZIONI_ARMATURE& o) { return o.bielleMuro == BIELLE_IMPOSTE; }

// A stretch of the wall: the stretches a design or the windows give a wall
// of piles, a diaphragm or a T; a micropile or steel wall's one stretch
// carries no bars.
bool ArmaturaDelTipo() { return CementoArmato(); }

// A face without bars has no diameter to read.
bool BarrePali(const TrattoArmatura& t) { return PaliArmati() && t.nFerri != 0; }
// nFerri and diametro serve twice: they are the pile's bars for a pile wall and the upper face's
// bars for a section with two faces. The wall type in the condition decides which reading applies.
bool BarreSuperiori(const TrattoArmatura& t) { return DueFacceArmate() && t.nFerri != 0; }
bool BarreInferiori(const TrattoArmatura& t) { return DueFacceArmate() && t.nFerriInf != 0; }
// A stretch without a stirrup spacing has no stirrups (the checks take no
// shear steel, the bill prices none): their diameter and legs are not read.
bool ConStaffe(const TrattoArmatura& t) { return !(t.passoStaffe == 0); }
// A negative or NaN spacing is not 0, so ConStaffe still counts the stretch as having stirrups,
// and their diameter goes on being judged.
bool StaffePali(const TrattoArmatura& t) { return PaliArmati() && ConStaffe(t); }
bool StaffeDueFacce(const TrattoArmatura& t) { return DueFacceArmate() && ConStaffe(t); }
// The diaphragm and the T have conditions of their own because their stirrup legs have different
// ranges, and 0 legs is a value to judge for a T but not for a diaphragm.
bool StaffeSetto(const TrattoArmatura& t) { return SettoArmato() && ConStaffe(t); }
bool StaffeT(const TrattoArmatura& t) { return TArmata() && ConStaffe(t); }

}  // namespace

// Gathers stretch i from the parallel arrays into one record that the table can read. An index
// outside the arrays gives the nearest stretch instead of reading past them. The length is the end
// minus the start: from 200 to 500 gives 300, and an end above the start gives a negative length.
// The result is a copy, so writing to it does not change the stored reinforcement, and the values
// must follow the order of the record's members.
TrattoArmatura TrattoArmatura::Di(const ARMATURA_PARATIA& a, int i) {
  const std::size_t k = std::size_t(std::clamp(i, 0, ARMATURA_PARATIA::kMaxTratti - 1));
  return {a.nFerri[k],    a.diametro[k],    a.passoStaffe[k], a.diametroStaffe[k],
          a.nFerriInf[k], a.diametroInf[k], a.bracci[k],      a.tratti[k].y - a.tratti[k].x};
}

template struct CampoSezione<TrattoArmatura>;
template struct CampoSezione<OPZIONI_ARMATURE>;

// The same member stands in more than one row, with the label and range of the wall type that uses
// it. A pile stretch with 12 bars and a spacing of 0 is judged on bar count, bar diameter, spacing
// and length, but not on stirrup diameter. A new wall type needs conditions that keep its rows
// apart from the others, or one value would be judged twice.
const std::vector<CampoSezione<TrattoArmatura>>& CampiTrattoArmatura() {
  namespace l = limiti;
  using R = TrattoArmatura;
  // A count of bars may be none, and a spacing: a stretch without stirrups;
  // bars and stirrups laid have a size, and the stirrups legs. A stretch runs
  // down the wall, not up.
  static const std::vector<CampoSezione<R>> campi = {
      {"Nr. tondini", "Rods number", &R::nFerri, UDIM, l::kTondiniPalo, S::NonNegativo, TrattoPali<R>},
      {"Diametro", "Diameter", &R::diametro, LUNG3, l::kDiametroFerriParatia, S::Positivo, BarrePali},
      {"Passo staffe", "Stirrups spacing", &R::passoStaffe, LUNG2, l::kPassoStaffePalo, S::NonNegativo,
       TrattoPali<R>},
      {"Diametro staffe", "Stirrups diameter", &R::diametroStaffe, LUNG3, l::kDiametroStaffePalo, S::Positivo,
       StaffePali},
      {"Armatura superiore - N tondini", "Steel up - Nr. rods", &R::nFerri, UDIM, l::kTondiniSetto, S::NonNegativo,
       TrattoDueFacce<R>},
      {"Armatura superiore - Diametro", "Steel up - Diameter", &R::diametro, LUNG3, l::kDiametroFerriParatia,
       S::Positivo, BarreSuperiori},
      {"Armatura inferiore - N tondini", "Steel down - Nr. rods", &R::nFerriInf, UDIM, l::kTondiniSetto,
       S::NonNegativo, TrattoDueFacce<R>},
      {"Armatura inferiore - Diametro", "Steel down - Diameter", &R::diametroInf, LUNG3, l::kDiametroFerriParatia,
       S::Positivo, BarreInferiori},
      {"Staffe - Passo", "Stirrups - Spacing", &R::passoStaffe, LUNG2, l::kPassoStaffeSetto, S::NonNegativo,
       TrattoDueFacce<R>},
      {"Staffe - Diametro", "Stirrups - Diameter", &R::diametroStaffe, LUNG3, l::kDiametroStaffeSetto, S::Positivo,
       StaffeDueFacce},
      {"Staffe - N bracci", "Stirrups - Nr. arms", &R::bracci, UDIM, l::kBracciSetto, S::Positivo, StaffeSetto},
      {"Staffe - N bracci", "Stirrups - Nr. arms", &R::bracci, UDIM, l::kBracciT, S::NonNegativo, StaffeT},
      {"Lunghezza tratto", "Stretch length", &R::lunghezza, LUNG2, l::kLunghezzaTratto, S::NonNegativo},
  };
  return campi;
}

// The condition picks the options that the current wall reads. A micropile wall is judged on its
// cover and its tube but not on the bars, stirrups or anchorage stored beside them, and the strut
// angle counts only while it is imposed.
const std::vector<CampoSezione<OPZIONI_ARMATURE>>& CampiOpzioniParatia() {
  namespace l = limiti;
  using R = OPZIONI_ARMATURE;
  // No lap and no cover are values a wall may have; a negative one lays
  // bars outside the concrete or takes steel away.
  static const std::vector<CampoSezione<R>> campi = {
      {"Copriferro", "Concrete cover", &R::copriferro, LUNG2, l::kCopriferro, S::NonNegativo, Coperto},
      {"Lunghezza ancoraggio (diametri)", "Anchorage (diameter)", &R::ancoraggio, UDIM, l::kAncoraggio,
       S::NonNegativo, Armato},
      {"Diametro ferri longitudinali", "Steel diameter", &R::diametroFerri, LUNG3, l::kDiametroOpzioni, S::Positivo,
       Armato},
      {"Diametro staffe", "Stirrups diameter", &R::diametroStaffe, LUNG3, l::kDiametroOpzioni, S::Positivo, Armato},
      {"Numero bracci staffe", "No. of legs", &R::bracciStaffe, UDIM, l::kBracciOpzioni, S::Positivo, SoloSetto<R>},
      {"Diametro esterno tubolare", "External diameter tubular", &R::diametroTubolare, LUNG3, l::kDiametroTubolare,
       S::Positivo, TuboMicropali},
      {"Spessore tubolare", "Thickness tubular", &R::spessoreTubolare, LUNG3, l::kSpessoreTubolare, S::Positivo,
       TuboMicropali},
      {"cotg(teta)", "cotg(teta)", &R::cotTeta, UDIM, l::kCotTeta, S::Positivo, BielleImposte},
  };
  return campi;
}

// Apart from the strut angle these rows have no condition, so the options for curb and stem are
// judged even in a project that has neither.
const std::vector<CampoSezione<OPZIONI_ARMATURE>>& CampiOpzioniCordolo() {
  namespace l = limiti;
  using R = OPZIONI_ARMATURE;
  static const std::vector<CampoSezione<R>> campi = {
      {"Copriferro (cordolo/muro)", "Concrete cover (curb/wall)", &R::copriferroMuro, LUNG2, l::kCopriferro,
       S::NonNegativo},
      {"Diametro ferri longitudinali (cordolo/muro)", "Steel diameter (curb/wall)", &R::diametroFerriMuro, LUNG3,
       l::kDiametroOpzioni, S::Positivo},
      {"Diametro staffe (cordolo/muro)", "Stirrups diameter (curb/wall)", &R::diametroStaffeMuro, LUNG3,
       l::kDiametroOpzioni, S::Positivo},
      {"Nr. bracci staffe (cordolo)", "No. of legs (curb)", &R::bracciStaffeMuro, UDIM, l::kBracciOpzioni,
       S::Positivo},
      {"cotg(teta) (cordolo/muro)", "cotg(teta) (curb/wall)", &R::cotTetaMuro, UDIM, l::kCotTeta, S::Positivo,
       BielleMuroImposte},
  };
  return campi;
}

// Each row depends on the project having a stem, so without one the whole table yields nothing and
// leftover values stay unreported.
const std::vector<CampoSezione<OPZIONI_ARMATURE>>& CampiOpzioniMuro() {
  namespace l = limiti;
  using R = OPZIONI_ARMATURE;
  static const std::vector<CampoSezione<R>> campi = {
      {"Lunghezza ancoraggio muro (diametri)", "Wall anchorage (diameter)", &R::ancoraggioMuro, UDIM,
       l::kAncoraggioMuro, S::NonNegativo, OpzioniDelMuro},
      {"Diametro sagomati", "Z-stirrups diameter", &R::diametroSagomati, LUNG3, l::kDiametroOpzioni, S::Positivo,
       OpzioniDelMuro},
      {"Nr. ganci al metro quadrato", "Nr. hook", &R::ganci, UDIM, l::kGanci, S::NonNegativo, OpzioniDelMuro},
      {"Diametro ganci", "Hook diameter", &R::diametroGanci, LUNG3, l::kDiametroOpzioni, S::Positivo, OpzioniDelMuro},
  };
  return campi;
}

// Minimum steel and on/off or multiple choices. ElencaArmatura compares these with their range
// directly and does not go through Elenca, so the significance given here has no part in that
// check.
const std::vector<CampoSezione<OPZIONI_ARMATURE>>& CampiOpzioniScelte() {
  namespace l = limiti;
  using R = OPZIONI_ARMATURE;
  static const std::vector<CampoSezione<R>> campi = {
      {"% arm. minima tesa rispetto all'area di cls", "% minimum tension steel", &R::minTesa, UDIM,
       l::kPercentualeMinima, S::Numero},
      {"% arm. compressa rispetto all'area di cls", "% compression steel", &R::minCompressa, UDIM,
       l::kPercentualeMinima, S::Numero},
      {"Nr. ferri minimo zona tesa", "Minimum bars, tension zone", &R::nMinTesi, UDIM, l::kFerriMinimi, S::Numero},
      {"Nr. ferri minimo zona compressa", "Minimum bars, compression zone", &R::nMinCompressi, UDIM,
       l::kFerriMinimi, S::Numero},
      {"Applica i minimi normativi", "Apply the code minimum", &R::minimiNormativi, UDIM, l::kScelta, S::Numero},
      {"Armatura Circolare nr.  65/97", "Circular 65/97", &R::circolare65, UDIM, l::kScelta, S::Numero},
      {"Applica minimi normativa travi su passo staffe", "Use rule minimum value stirrups spacing",
       &R::minimiTravi, UDIM, l::kScelta, S::Numero},
      {"Verifica strutturale", "Structural check", &R::verificaMicropali, UDIM, l::kScelta, S::Numero},
      {"Modulo di Resistenza", "Resistance module", &R::moduloResistenza, UDIM, l::kScelta, S::Numero},
      {"Costruzione DOMINIO", "Domain construction", &R::dominio, UDIM, l::kScelta, S::Numero},
      {"Inclinazione bielle", "Compression strut angle", &R::bielle, UDIM, l::kScelta, S::Numero},
      {"Inclinazione bielle (cordolo/muro)", "Compression strut angle (curb/wall)", &R::bielleMuro, UDIM,
       l::kScelta, S::Numero},
      {"Verifiche solo per combinazioni STR", "Checks for STR combinations only", &R::soloSTR, UDIM, l::kScelta,
       S::Numero},
  };
  return campi;
}

namespace {

// The stretches in use of a wall that has them, and every option.
// A stem bar's shape has no range of its own (the stem's outline bounds it),
// but a vertex that is not a number draws and measures nothing.
void ElencaVerticiFerroMuro(std::vector<ValoreFuoriLimiti>& v, const FERRO_MURO& f, const std::string& it,
                            const std::string& en) {
  // The count comes from stored data and may not fit the array. Held between 0 and kMaxVertici, a
  // negative count visits nothing and one too large stops at the last vertex.
  const int n = std::clamp(f.nVertici, 0, FERRO_MURO::kMaxVertici);
  for (int j = 0; j < n; ++j) {
    const cPoint2D& p = f.vertici[std::size_t(j)];
    if (std::isfinite(p.x) && std::isfinite(p.y)) continue;
    const std::string k = std::to_string(j + 1);
    // A vertex yields one entry even if both coordinates are bad; x is the one kept when it is not
    // finite, otherwise y. The limits of 0 are placeholders: the rule's text fills the entry, and
    // TestoFuoriLimiti then prints neither value nor range.
    v.push_back({it + " - Vertice " + k, en + " - Vertex " + k, std::isfinite(p.x) ? p.y : p.x, 0, 0, LUNG1, 2,
                 "Coordinata non numerica", "Coordinate not a number"});
  }
}

// Adds the reinforcement in three steps: the stretches of a wall that has bars, the options that
// follow the usual tests of use and significance, and the choices judged by range alone.
void ElencaArmatura(std::vector<ValoreFuoriLimiti>& v) {
  if (ArmaturaDelTipo()) {
    // The bound matters even though Di clamps its index: with too large a stored count, Di would
    // answer each further index with the last stretch, which would then be reported under numbers
    // that do not exist.
    const int n = std::clamp(ArmaturaParatia.nTratti, 0, ARMATURA_PARATIA::kMaxTratti);
    for (int i = 0; i < n; ++i) {
      const std::string k = std::to_string(i + 1);
      Elenca(v, CampiTrattoArmatura(), TrattoArmatura::Di(ArmaturaParatia, i), "Armatura tratto n° " + k,
             "Reinforcement stretch n° " + k);
    }
  }
  // The loop goes over pointers to the three static tables, so no table is copied.
  for (const auto* campi : {&CampiOpzioniParatia(), &CampiOpzioniCordolo(), &CampiOpzioniMuro()})
    Elenca(v, *campi, OpzioniArmature, "Opzioni armature", "Steel options");
  // Read by no rule: told whatever they hold, not a number included.
  for (const CampoSezione<OPZIONI_ARMATURE>& c : CampiOpzioniScelte()) {
    // Neither Usato nor Significativo is asked, so a NaN or an infinity is listed here as well.
    const double x = c.Leggi(OpzioniArmature);
    if (c.intervallo.Contiene(x)) continue;
    v.push_back({std::string("Opzioni armature - ") + c.it, std::string("Steel options - ") + c.en, x,
                 c.intervallo.Minimo(), c.intervallo.Massimo(), c.unita, c.Intero() ? 0 : 2});
  }
}

}  // namespace

namespace {

// A stored value as the message shows it: where the window's decimals would
// show a value it is not (1e-300 as "0.00", 0.0499 beside a minimum of
// 0.05), to as many figures as tell it apart.
std::string TestoValoreFuori(const ValoreFuoriLimiti& v) {
  // The comparison is made on the formatted texts, because what matters is what the reader sees.
  // 0.0499 with two decimals reads "0.05", the same as a minimum of 0.05, and the message would
  // seem to refuse an allowed value.
  const std::string t = FormatInUnit(v.valore, v.unita, v.decimali);
  const bool confuso = (v.valore != 0.0 && t == FormatInUnit(0.0, v.unita, v.decimali)) ||
                       t == FormatInUnit(v.minimo, v.unita, v.decimali) ||
                       t == FormatInUnit(v.massimo, v.unita, v.decimali);
  // The usual text stays when it can't be confused, and also when Stampabile refuses the value.
  if (!confuso || !Stampabile(v.valore)) return t;
  // FormatGeneral is given no unit, so the value has to be brought into the displayed one here:
  // angles through ConvertAngle, which changes the variable in place, the others by dividing by
  // the unit's factor. Left in the stored unit, the number would not match the range printed
  // beside it.
  double mostrato = v.valore;
  if (v.unita == ANGOLI)
    ConvertAngle(mostrato, 1);
  else
    mostrato /= GetUnitFactor(v.unita, v.decimali, nullptr);
  // Fifteen significant figures are what a double keeps for any decimal number, so 0.0499 comes
  // out as written, without a tail of binary rounding.
  return FormatGeneral(mostrato, 15);
}

// The window's range, or, where another stored value leaves none (a maximum
// that follows a height stored below zero), what it is.
std::string TestoIntervallo(const ValoreFuoriLimiti& v) {
  // With a height above the excavation of -2, a beam's range runs from 0 to -2 and the second text
  // is used. A limit that is NaN also fails this comparison and ends there.
  if (v.minimo <= v.massimo)
    return " (" + FormatInUnit(v.minimo, v.unita, v.decimali) + " - " + FormatInUnit(v.massimo, v.unita, v.decimali) +
           " " + UnitSymbol(v.unita) + ")";
  return InLingua(" (nessun valore ammesso con gli altri dati del progetto)",
                  " (no value is allowed with the project's other data)");
}

// Two entries are the same when label, rule and stored form of the value agree. The range is not
// compared, so a field given different ranges by two tables is still told once. ValoriFuoriLimiti
// goes from the back and erases an entry that has an equal before it, so the first one stays and
// the order of the rest is kept.
bool StessaVoce(const ValoreFuoriLimiti& a, const ValoreFuoriLimiti& b) {
  return a.it == b.it && a.regola == b.regola && StoredForm(a.valore) == StoredForm(b.valore);
}

}  // namespace

// Collects every finding in the order the message will show: wall, stretches, beams, struts,
// anchors, stem, reinforcement, then options and general data. It changes none of the stored
// values. Labels count from 1 while the containers count from 0, so index 2 is reported as number
// 3.
std::vector<ValoreFuoriLimiti> ValoriFuoriLimiti() {
  std::vector<ValoreFuoriLimiti> v;
  Elenca(v, CampiParatia(), Tipologia, "Paratia", "Wall");
  // Stretches are read for a generic wall alone; those left in the list after a change of wall
  // type are not reported.
  if (Tipologia.tipo == PARATIA_GENERICA)
    for (std::int32_t i = 0; i < TrattiParatia.Count(); ++i) {
      const std::string n = std::to_string(i + 1);
      Elenca(v, CampiTratto(), TrattiParatia[i], "Tratto n° " + n, "Stretch n° " + n);
    }
  for (int b = 0; b < Lavoro.nCordoli; ++b) {
    const CORDOLO* c = CordoloInUso(b);
    // A beam without a usable record is skipped, but the numbering still follows its place: if the
    // second is missing, the third keeps its number 3.
    if (!c) continue;
    const std::string n = std::to_string(b + 1);
    Elenca(v, CampiCordolo(), *c, "Cordolo n° " + n, "Curb n° " + n);
    // The list of beam reinforcement may be shorter than the number of beams, so the index is
    // tested before it is used. A steel beam has no bars to judge.
    if (c->Materiale == CORDOLO_CA && std::size_t(b) < RisCordoli.size())
      Elenca(v, CampiArmaturaCordolo(), RisCordoli[std::size_t(b)], "Armature del cordolo n° " + n,
             "Curb n° " + n + " steel");
  }
  for (std::size_t i = 0; i < FilePuntoni.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    Elenca(v, CampiPuntone(), FilePuntoni[i], "Fila puntoni n° " + n, "Props row n° " + n);
  }
  // Every type in the list is judged, including one that no row uses.
  for (std::int32_t i = 0; i < TipiTiranti.Count(); ++i) {
    const std::string n = std::to_string(i + 1);
    Elenca(v, CampiTipoTirante(), TipiTiranti[i], "Tipologia tirante n° " + n, "Anchor type n° " + n);
  }
  for (std::int32_t i = 0; i < FileTiranti.Count(); ++i) {
    const std::string n = std::to_string(i + 1);
    Elenca(v, CampiFilaTiranti(), FileTiranti[i], "Fila tiranti n° " + n, "Anchor row n° " + n);
  }
  // Without a stem, its sizes and bars are left out whatever they hold.
  if (Tipologia.muro) {
    Elenca(v, CampiMuro(), Muro, "Muro", "Stem");
    const std::size_t n = FerriMuroInUso();
    for (std::size_t i = 0; i < n; ++i) {
      const std::string k = std::to_string(i + 1);
      Elenca(v, CampiFerroMuro(), FerriMuro[i], "Ferro del muro n° " + k, "Stem bar n° " + k);
      // Called after the bar's own fields and with the same label, so the bad vertices of a bar
      // follow its other findings in the message.
      ElencaVerticiFerroMuro(v, FerriMuro[i], "Ferro del muro n° " + k, "Stem bar n° " + k);
    }
  }
  ElencaArmatura(v);
  ElencaOpzioni(v, CampiFattori(), 2);
  ElencaOpzioni(v, CampiPrezzi(), 2);
  // These two append to the same list, so their findings also pass through the removal of
  // duplicates below. Coming last, they give way to an equal entry from the tables above.
  ElencaFuoriLimitiDati(v);
  ElencaFuoriLimitiOpzioni(v);
  // A field two tables read (a section's and a type's) is told once.
  for (std::size_t i = v.size(); i-- > 1;)
    if (std::any_of(v.begin(), v.begin() + std::ptrdiff_t(i),
                    [&](const ValoreFuoriLimiti& w) { return StessaVoce(w, v[i]); }))
      v.erase(v.begin() + std::ptrdiff_t(i));
  return v;
}

// Builds a heading and one line for each entry. With a height of 5, a beam at 6 reads "Curb n° 1 -
// Position: 6.00 (0.00 - 5.00" followed by the unit's symbol and the closing bracket. An empty
// list gives an empty text with no heading, which AvvisaFuoriLimiti takes as nothing to say.
std::string TestoFuoriLimiti(const std::vector<ValoreFuoriLimiti>& valori) {
  if (valori.empty()) return {};
  std::string testo = InLingua("Valori fuori dai limiti delle finestre, tenuti come il file li ha:",
                               "Values outside the windows' limits, kept as the file holds them:");
  for (const ValoreFuoriLimiti& v : valori) {
    // An entry with a rule states that rule in place of its value and range, which may mean
    // nothing, as with a vertex coordinate that is not a number.
    if (!v.regola.empty()) {
      for (const std::string& pezzo : {std::string("\n"), InLingua(v.it, v.en), std::string(": "),
                                       InLingua(v.regola, v.regolaEn)})
        testo += pezzo;
      continue;
    }
    // Appended piece by piece: GCC 12 warns, wrongly, on a literal joined
    // to a temporary string here.
    for (const std::string& pezzo :
         {std::string("\n"), InLingua(v.it, v.en), std::string(": "), TestoValoreFuori(v), TestoIntervallo(v)})
      testo += pezzo;
  }
  return testo;
}

// Runs the whole check on the project as it stands and shows one message for all findings, or none
// if the list is empty. The values are reported, not corrected.
void AvvisaFuoriLimiti() {
  const std::string testo = TestoFuoriLimiti(ValoriFuoriLimiti());
  if (!testo.empty()) MsgOk(testo, "");
}
