/*
 * Keeps tables that tie fields of the project's records to a bilingual name, a reader, a unit, an
 * accepted range and, where needed, a condition of use and a number of decimals.
 * ElencaFuoriLimitiDati walks the tables over the global model and appends a row for a value
 * outside its range; the Regole functions add rows for relations between fields that a single
 * range cannot express. The tables are static and built on first call, but some bounds and
 * conditions of use are functions that read globals such as Lavoro, Tipologia and Dimensioni, so
 * the same table gives different answers as the project changes. Nothing here alters the model:
 * the functions read it and return verdicts or rows. A few tests, such as AltezzeNelleFinestre and
 * SismaNelleFinestre, reuse the same tables to give a plain yes or no.
 */
#include "model/CampiDati.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "foundation/U_polilinea.h"
#include "foundation/Zu_utility.h"
#include "model/CampiOpzioni.h"
#include "model/Carico.h"
#include "model/Combinazione.h"
#include "model/Condizione.h"
#include "model/Dati.h"
#include "model/Materiali.h"
#include "model/Opzioni.h"
#include "model/OpzioniSLE.h"
#include "model/SezioneCostruibile.h"
#include "model/Sisma.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_check.h"
#include "model/U_gestionefasi.h"
#include "model/U_stratigrafia.h"
#include "model/Vincolo.h"

namespace {

// Names apart from CampiSezioni.cpp's: the two units may be built as one.
bool DatiNtc() { return Lavoro.normativa == NORMATIVA_NTC2008 || Lavoro.normativa == NORMATIVA_NTC2018; }
// The record is left unnamed because the answer depends on the project's code alone. The parameter
// is there to give the function the form a table entry's condition of use must have, so even a
// copied record is judged under the code now set in Lavoro.
bool DatiSismaNtc(const OPZIONI_SISMA&) { return DatiNtc(); }
// The exact complement of DatiSismaNtc: every code other than the two NTC editions lands here. The
// intensity coefficient and the NTC parameters are therefore never judged together.
bool DatiSismaDM(const OPZIONI_SISMA&) { return !DatiNtc(); }
// The stability's reduction is asked by the 2018 edition only.
bool DatiSismaNtc2018(const OPZIONI_SISMA&) { return Lavoro.normativa == NORMATIVA_NTC2018; }
// The increase's form is asked while the earthquake acts on the active
// thrust alone.
bool DatiSismaIncremento(const OPZIONI_SISMA& s) { return DatiNtc() && s.Influenza == 0; }
// This and DatiDistribuito split a load's fields in two. A distributed load may hold leftovers in
// its point and force components without being told for them, and a concentrated one may do so in
// its end points and end values.
bool DatiConcentrato(const CARICO& c) { return c.IsConcentrato() != 0; }
bool DatiDistribuito(const CARICO& c) { return c.IsConcentrato() == 0; }
// The combination factors and the group are judged for variable conditions only; whatever another
// condition holds in them raises no row.
bool DatiVariabile(const CONDIZIONE& c) { return c.IsVariabile() != 0; }
// Without concrete in the wall, its weight, strength, modulus and steel/concrete ratio are left
// unjudged. It reads the global wall type, not the materials it is passed.
bool DatiClsParatia(const MATERIALI&) { return Tipologia.HaCalcestruzzo(); }
// The length of a T wall follows from the number and width of its panels, so it is not judged as a
// typed value.
bool DatiLunghezzaData(const DIMENSIONI_PARATIA&) { return Tipologia.tipo != PARATIA_T; }
// In design the analysis finds the embedment: the window leaves it to it.
bool DatiVerifica() { return Lavoro.tipoProblema == PROBLEMA_VERIFICA; }
// With DatiInProgetto this lets one field stand twice in CampiDimensioni under two ranges. The
// problem type makes exactly one of the pair apply, so a value is never told twice.
bool DatiInVerifica(const DIMENSIONI_PARATIA&) { return DatiVerifica(); }
bool DatiInProgetto(const DIMENSIONI_PARATIA&) { return !DatiVerifica(); }
// The range for lengths that design finds by itself: no typed limit applies, and the result has
// only to be zero or more and no larger than kGrande.
constexpr Intervallo kLunghezzaTrovata{0, limiti::kGrande};
// A load condition a ground load belongs to, from 1.
double DatiCondizioni() { return Lavoro.nCondizioni; }
// The upper bound is a function, so it is read from Lavoro when a value is checked and not fixed
// when the constant is made; the 0 in second place is not the working maximum. With 3 conditions
// the numbers 1 to 3 are accepted, which are the stored indices 0 to 2.
constexpr Intervallo kCondizioneCarico{1, 0, DatiCondizioni};
// A layer's soil, from 1, of the soil list.
double DatiTerreni() { return Terreni.Count(); }
// The same device for soils: the maximum follows the soil list as it grows or shrinks. A layer
// that still points to a deleted last soil falls out of range at the next check.
constexpr Intervallo kTerrenoStrato{1, 0, DatiTerreni};
// The pressure at the top of a layer counts only where that side's water switch is on; the two
// sides are switched separately.
bool DatiFaldaMonte(const cSUPERFICIE& s) { return s.FaldaMonte != 0; }
bool DatiFaldaValle(const cSUPERFICIE& s) { return s.FaldaValle != 0; }
// A combination's leading condition, from 1; 0 for none.
constexpr Intervallo kCondizioneDominante{0, 0, DatiCondizioni};
// An anchor type takes its interaction from the layers' soils by shares.
constexpr std::int32_t kInterazionePerTipologia = 1;
// This and DatiInterazioneDelTipo exclude each other, and both are false when `bustamante` is set.
// In that case neither the rates nor the type's own friction and adhesion are judged.
bool DatiAliquote(const cTipoTirante& t) {
  return t.bustamante == 0 && t.parametriInterazione != kInterazionePerTipologia;
}
bool DatiInterazioneDelTipo(const cTipoTirante& t) {
  return t.bustamante == 0 && t.parametriInterazione == kInterazionePerTipologia;
}
constexpr std::int32_t kDatiSuperficieImposta = 2;
// The distance and the inclination of the anchoring surface have a meaning for this one choice
// only; under another choice their stored values are ignored.
bool DatiSuperficieImposta(const cTipoTirante& t) { return t.superficie == kDatiSuperficieImposta; }
constexpr std::int32_t kDatiSpintaDefinita = 3;
bool DatiSpintaDefinita(const cTipoTirante& t) { return t.tipoSpinta == kDatiSpintaDefinita; }
// A wall load stands anywhere along the wall, head (0) to toe.
double DatiPiedeParatia() { return -Dimensioni.altezzaTotale; }
// Levels are negative below the head, so here the lower bound is the computed one, given in the
// fourth place, and the upper bound is the fixed 0. A wall 12 m high in total accepts levels from
// -12 to 0.
constexpr Intervallo kOrdinataParatia{0, 0, nullptr, DatiPiedeParatia};
// A constraint stands on the exposed wall, head (0) to the excavation.
double DatiFondoScavo() { return -Dimensioni.altezzaFuoriTerra; }
// Built like kOrdinataParatia but on the height above ground: with 5 m exposed out of 12, a
// constraint is accepted from -5 to 0, and one at -6 is told.
constexpr Intervallo kQuotaScavo{0, 0, nullptr, DatiFondoScavo};
// A stiffness is judged only when its own movement is restrained, so a constraint that restrains
// translation alone may hold an arbitrary rotation stiffness.
bool DatiTraslazione(const VINCOLO& v) { return v.traslazione != 0; }
bool DatiRotazione(const VINCOLO& v) { return v.rotazione != 0; }
// The soil window refuses a friction angle of 90 degrees or more.
constexpr double kAttritoMassimo = 90;

// Turns an index counted from 0 into the number shown to the user: index 0 gives "1".
std::string DatiNumero(std::size_t i) { return std::to_string(i + 1); }

// The grades of the table the materials and the anchor types choose, each
// once, in the table's order; an index outside the table chooses none.
std::vector<std::int32_t> AcciaiScelti() {
  // One flag per grade of the table. Marking first and listing afterwards removes duplicates and
  // sorts in a single pass: choices 3, 1, 3 and 2 come out as 1, 2, 3.
  std::array<bool, NUMERO_ACCIAI> scelto{};
  auto sceglie = [&scelto](std::int32_t k) {
    // The lookup comes before the subscript and guards it: a negative index converted to
    // std::size_t would become huge and write outside the array. A bad choice made in the
    // materials is not lost, as CampiScelteMateriali judges the index itself.
    if (GetAcciaio(k)) scelto[std::size_t(k)] = true;
  };
  for (std::int32_t k : {Materiali.acciaio, Materiali.acciaioMuro, Materiali.acciaioCordoli}) sceglie(k);
  // All the anchor types are visited, whether or not an anchor uses them, since their data are
  // listed too.
  for (const cTipoTirante& t : TipiTiranti) sceglie(t.acciaio);
  std::vector<std::int32_t> scelti;
  for (std::int32_t k = 0; k < NUMERO_ACCIAI; ++k)
    if (scelto[std::size_t(k)]) scelti.push_back(k);
  return scelti;
}

// Judges a list of combinations on three levels: the combination's own fields, its terms and its
// plain coefficients. The prefixes `it` and `en` must end where the number is to follow, as
// "Combinazione n° " does; the third combination is then named "Combinazione n° 3".
void ElencaCombinazioni(std::vector<ValoreFuoriLimiti>& v, const std::vector<cCOMBINAZIONE>& combinazioni,
                        const char* it, const char* en) {
  const Intervallo& k = limiti::kCoeffCombinazione;
  for (std::size_t i = 0; i < combinazioni.size(); ++i) {
    const std::string nIt = it + DatiNumero(i), nEn = en + DatiNumero(i);
    ElencaCampiDato(v, CampiCombinazione(), combinazioni[i], nIt, nEn);
    // Terms go through a table like other records. Their names extend the combination's, so a row
    // reads "Combinazione n° 3, termine n° 2".
    const std::vector<TERMINE_COMBINAZIONE>& termini = combinazioni[i].termini;
    for (std::size_t j = 0; j < termini.size(); ++j)
      ElencaCampiDato(v, CampiTermineCombinazione(), termini[j], nIt + ", termine n° " + DatiNumero(j),
                      nEn + ", term n° " + DatiNumero(j));
    // The coefficients are bare doubles with no record to describe, so their rows are built by
    // hand from the one shared range.
    const std::vector<double>& coefficienti = combinazioni[i].coefficienti;
    for (std::size_t j = 0; j < coefficienti.size(); ++j) {
      // Only coefficients outside the range go on, so the strings below are not built for those
      // that fit.
      if (k.Contiene(coefficienti[j])) continue;
      std::string nomeIt = it, nomeEn = en;
      for (const std::string& pezzo : {DatiNumero(i), std::string(" - Coefficiente n° "), DatiNumero(j)})
        nomeIt += pezzo;
      for (const std::string& pezzo : {DatiNumero(i), std::string(" - Coefficient n° "), DatiNumero(j)})
        nomeEn += pezzo;
      // The row has the same make-up as a table's: names, value, both bounds, no unit and two
      // decimals. The record and the coefficient are already joined in the name, as in
      // "Combinazione n° 3 - Coefficiente n° 2".
      v.push_back({nomeIt, nomeEn, coefficienti[j], k.Minimo(), k.Massimo(), UDIM, 2});
    }
  }
}

// A profile's vertices but the wall's, which the profile's window keeps.
void ElencaVertici(std::vector<ValoreFuoriLimiti>& v, const cPolilinea& p, int parete,
                   const std::vector<CampoDato<cPoint2D>>& campi, const std::string& it, const std::string& en) {
  // `parete` is the index of the vertex at the wall: 0 for the uphill profile and the last one for
  // a downhill profile. For an empty downhill profile the caller passes -1, which does no harm
  // because the loop does not run.
  for (int i = 0; i < p.Count(); ++i) {
    // Skipping the vertex does not shift the numbering: with the wall at index 0, the first vertex
    // judged is still called number 2.
    if (i == parete) continue;
    const std::string n = DatiNumero(std::size_t(i));
    ElencaCampiDato(v, campi, p.Get(i), it + ", vertice n° " + n, en + ", vertex n° " + n);
  }
}

// The order the profile windows keep (VerticiFuoriOrdine), in their words,
// on the vertices that break it; an uphill profile they would never leave
// so short (the reader's repairs tell a downhill or phase profile).
void ElencaOrdine(std::vector<ValoreFuoriLimiti>& v, const cPolilinea& p, int lato, const std::string& it,
                  const std::string& en) {
  if (lato == PROFILO_MONTE && ProfiloTroppoCorto(p))
    ElencaRegole(v, {{"Il profilo ha meno di due vertici", "The profile has fewer than two vertices"}}, it, en);
  // The indices returned count from 0. All these rows carry the same rule text, so the vertex
  // number in the name is what tells them apart.
  for (int i : VerticiFuoriOrdine(p, lato)) {
    const std::string n = DatiNumero(std::size_t(i));
    ElencaRegole(v, {{kRegoleProfiloIt, kRegoleProfiloEn}}, it + ", vertice n° " + n, en + ", vertex n° " + n);
  }
}

// The ground profiles, and the downhill one of each phase in the sequence.
void ElencaProfili(std::vector<ValoreFuoriLimiti>& v) {
  // The wall stands at the start of the uphill profile and at the end of the downhill ones, hence
  // the 0 here and Count() - 1 below. Swapping them would judge the wall's vertex and skip the
  // farthest one.
  ElencaVertici(v, ProfiloMonte, 0, CampiVerticeMonte(), "Profilo di monte", "Retained profile");
  ElencaOrdine(v, ProfiloMonte, PROFILO_MONTE, "Profilo di monte", "Retained profile");
  ElencaVertici(v, ProfiloValle, ProfiloValle.Count() - 1, CampiVerticeValle(), "Profilo di valle",
                "Downstream profile");
  ElencaOrdine(v, ProfiloValle, PROFILO_VALLE, "Profilo di valle", "Downstream profile");
  // The count is limited on both sides. A negative nFasi is raised to 0 before the conversion to
  // an unsigned type, which would otherwise make it enormous, and a count above the stored
  // profiles stops at their number: 5 phases with 3 profiles give 3, and -1 gives none.
  const std::size_t fasi = std::min(ProfiliFase.size(), std::size_t(std::max(Lavoro.nFasi, 0)));
  for (std::size_t f = 0; f < fasi; ++f) {
    const cPolilinea& p = ProfiliFase[f];
    const std::string it = "Profilo di valle fase n° " + DatiNumero(f),
                      en = "Downstream profile phase n° " + DatiNumero(f);
    // Phase profiles share the table and the order rule of the main downhill profile; only the
    // name differs, so a change to CampiVerticeValle affects them as well.
    ElencaVertici(v, p, p.Count() - 1, CampiVerticeValle(), it, en);
    ElencaOrdine(v, p, PROFILO_VALLE, it, en);
  }
}

}  // namespace

// Appends one row per broken rule, all under the same record name. An empty list adds nothing, so
// callers pass the result of a Regole function without testing it.
void ElencaRegole(std::vector<ValoreFuoriLimiti>& v, const std::vector<RegolaInfranta>& regole, const std::string& it,
                  const std::string& en) {
  for (const RegolaInfranta& r : regole) {
    // Only the names are given here, and the texts of the rule follow. The row holds no measured
    // value or bounds, as a rule concerns a relation and not one number.
    ValoreFuoriLimiti riga{it, en};
    riga.regola = r.it;
    riga.regolaEn = r.en;
    v.push_back(std::move(riga));
  }
}

// The strength parameters come in three sets: plain, minimum and average. In the array fields,
// index 0 is the plain value, 1 the minimum and 2 the average.
const std::vector<CampoDato<TERRENOBASE>>& CampiTerreno() {
  namespace l = limiti;
  using R = TERRENOBASE;
  // An entry lists the Italian name, the English name, the reader, the unit and the range; other
  // tables add a condition of use and the decimals. No entry here has a condition, so every soil
  // is judged on all its parameters, whichever the analysis will read.
  static const std::vector<CampoDato<R>> campi = {
      {"Peso di volume", "Unit weight natural", [](const R& t) { return t.gamma; }, PESO, l::kPesoVolume},
      {"Peso di volume saturo", "Unit weight total", [](const R& t) { return t.gammaSat; }, PESO,
       l::kPesoVolumeSaturo},
      {"Angolo d'attrito", "Friction angle", [](const R& t) { return t.phi; }, UDIM, l::kAngoloTerreno},
      {"Angolo d'attrito terreno-paratia", "Soil/wall friction angle", [](const R& t) { return t.delta; }, UDIM,
       l::kAngoloTerreno},
      {"Coesione", "Soil cohesion", [](const R& t) { return t.c; }, PRESS1, l::kCoesione},
      {"Adesione", "Adhesion", [](const R& t) { return t.ca; }, PRESS1, l::kCoesione},
      {"Angolo d'attrito (minimo)", "Friction angle (minimum)", [](const R& t) { return t.phiMin; }, UDIM,
       l::kAngoloTerreno},
      {"Angolo d'attrito terreno-paratia (minimo)", "Soil/wall friction angle (minimum)",
       [](const R& t) { return t.deltaMin; }, UDIM, l::kAngoloTerreno},
      {"Coesione (minimo)", "Soil cohesion (minimum)", [](const R& t) { return t.cMin; }, PRESS1, l::kCoesione},
      {"Adesione (minimo)", "Adhesion (minimum)", [](const R& t) { return t.caMin; }, PRESS1, l::kCoesione},
      {"Angolo d'attrito (medio)", "Friction angle (average)", [](const R& t) { return t.phiMed; }, UDIM,
       l::kAngoloTerreno},
      {"Angolo d'attrito terreno-paratia (medio)", "Soil/wall friction angle (average)",
       [](const R& t) { return t.deltaMed; }, UDIM, l::kAngoloTerreno},
      {"Coesione (medio)", "Soil cohesion (average)", [](const R& t) { return t.cMed; }, PRESS1, l::kCoesione},
      {"Adesione (medio)", "Adhesion (average)", [](const R& t) { return t.caMed; }, PRESS1, l::kCoesione},
      {"Tensione tangenziale (fs)", "Shear stress", [](const R& t) { return t.fs[0]; }, PRESS1, l::kTensioneBulbo},
      {"Tensione tangenziale (fs) (minimo)", "Shear stress (minimum)", [](const R& t) { return t.fs[1]; }, PRESS1,
       l::kTensioneBulbo},
      {"Tensione tangenziale (fs) (medio)", "Shear stress (average)", [](const R& t) { return t.fs[2]; }, PRESS1,
       l::kTensioneBulbo},
      {"Coeff. di espansione laterale", "Lateral expansion coefficient", [](const R& t) { return t.bdCar[0]; }, UDIM,
       l::kEspansioneBulbo},
      {"Plim", "Plim", [](const R& t) { return t.plim[0]; }, PRESS1, l::kPressioneLimite},
      {"Plim (minimo)", "Plim (minimum)", [](const R& t) { return t.plim[1]; }, PRESS1, l::kPressioneLimite},
      {"Plim (medio)", "Plim (average)", [](const R& t) { return t.plim[2]; }, PRESS1, l::kPressioneLimite},
  };
  return campi;
}

// These entries carry no condition of use: the caller must ask for them only when the project has
// water, as ElencaFuoriLimitiDati does through Lavoro.falda.
const std::vector<CampoDato<FALDA>>& CampiFalda() {
  using R = FALDA;
  static const std::vector<CampoDato<R>> campi = {
      {"Profondità falda monte", "Water depth uphill", [](const R& f) { return f.profonditaMonte; }, LUNG1,
       limiti::kFaldaMonte},
      {"Profondità falda valle", "Water depth downhill", [](const R& f) { return f.profonditaValle; }, LUNG1,
       limiti::kFaldaValle},
  };
  return campi;
}

// The fields of a load applied to the wall. Kind and condition are judged for every load, the rest
// by whether it is concentrated or distributed. That the upper level lies above the lower one is
// left to RegoleCaricoParatia, since a range sees one value at a time.
const std::vector<CampoDato<CARICO>>& CampiCaricoParatia() {
  namespace l = limiti;
  using R = CARICO;
  // Readers return a double, so whole-number fields are converted and given 0 decimals. The
  // condition is stored from 0 and told from 1: a stored 2 is checked and shown as 3.
  static const std::vector<CampoDato<R>> campi = {
      {"Tipo", "Type", [](const R& c) { return double(c.tipo); }, UDIM, l::Scelte(2), nullptr, 0},
      {"Condizione", "Condition", [](const R& c) { return double(c.condizione) + 1; }, UDIM, kCondizioneCarico,
       nullptr, 0},
      {"Punto di applicazione Y", "Y position", [](const R& c) { return c.punto.y; }, LUNG1, kOrdinataParatia,
       DatiConcentrato},
      {"Componente orizzontale", "Horizzontal component", [](const R& c) { return c.fx; }, FORZA1, l::kForzaParatia,
       DatiConcentrato},
      {"Componente verticale", "Vertical component", [](const R& c) { return c.fy; }, FORZA1, l::kForzaParatia,
       DatiConcentrato},
      {"Momento", "Moment", [](const R& c) { return c.momento; }, MOMENTO, l::kForzaParatia, DatiConcentrato},
      {"Ordinata superiore", "Y up", [](const R& c) { return c.p1.y; }, LUNG1, kOrdinataParatia, DatiDistribuito},
      {"Ordinata inferiore", "Y down", [](const R& c) { return c.p2.y; }, LUNG1, kOrdinataParatia, DatiDistribuito},
      {"Valore superiore", "Up value", [](const R& c) { return c.q1; }, QAREA, l::kForzaParatia, DatiDistribuito},
      {"Valore inferiore", "Down value", [](const R& c) { return c.q2; }, QAREA, l::kForzaParatia, DatiDistribuito},
  };
  return campi;
}

// The counterpart for loads on the ground profile. Positions have a horizontal part too, the
// horizontal component has a range of its own, and the moment is not judged. The ranges are fixed
// and know nothing of the profile drawn; RegoleCaricoProfilo tests the load against that.
const std::vector<CampoDato<CARICO>>& CampiCaricoProfilo() {
  namespace l = limiti;
  using R = CARICO;
  static const std::vector<CampoDato<R>> campi = {
      {"Tipo", "Type", [](const R& c) { return double(c.tipo); }, UDIM, Intervallo{0, 1}, nullptr, 0},
      {"Condizione", "Condition", [](const R& c) { return double(c.condizione) + 1; }, UDIM, kCondizioneCarico,
       nullptr, 0},
      {"Ascissa", "X", [](const R& c) { return c.punto.x; }, LUNG1, l::kAscissaProfilo, DatiConcentrato},
      {"Quota", "Level", [](const R& c) { return c.punto.y; }, LUNG1, l::kQuotaProfilo, DatiConcentrato},
      {"Componente verticale", "Vertical component", [](const R& c) { return c.fy; }, FORZA1, l::kForzaProfilo,
       DatiConcentrato},
      {"Componente orizzontale", "Horizzontal component", [](const R& c) { return c.fx; }, FORZA1,
       l::kForzaOrizzontaleProfilo, DatiConcentrato},
      {"Ascissa iniziale", "X first", [](const R& c) { return c.p1.x; }, LUNG1, l::kAscissaProfilo, DatiDistribuito},
      {"Ascissa finale", "X last", [](const R& c) { return c.p2.x; }, LUNG1, l::kAscissaProfilo, DatiDistribuito},
      {"Quota iniziale", "First level", [](const R& c) { return c.p1.y; }, LUNG1, l::kQuotaProfilo, DatiDistribuito},
      {"Quota finale", "Last level", [](const R& c) { return c.p2.y; }, LUNG1, l::kQuotaProfilo, DatiDistribuito},
      {"Valore iniziale", "First value", [](const R& c) { return c.q1; }, QAREA, l::kForzaProfilo, DatiDistribuito},
      {"Valore finale", "Last value", [](const R& c) { return c.q2; }, QAREA, l::kForzaProfilo, DatiDistribuito},
  };
  return campi;
}

// The kind is judged for every condition. The others are tied to IsVariabile, so changing a
// condition's kind can bring rows in or take them away without an edit to the factors.
const std::vector<CampoDato<CONDIZIONE>>& CampiCondizione() {
  namespace l = limiti;
  using R = CONDIZIONE;
  static const std::vector<CampoDato<R>> campi = {
      {"Tipo", "Type", [](const R& c) { return double(c.tipo); }, UDIM, l::kTipoCondizione, nullptr, 0},
      {"ψ0", "ψ0", [](const R& c) { return c.psi0; }, UDIM, l::kPsi, DatiVariabile},
      {"ψ1", "ψ1", [](const R& c) { return c.psi1; }, UDIM, l::kPsi, DatiVariabile},
      {"ψ2", "ψ2", [](const R& c) { return c.psi2; }, UDIM, l::kPsi, DatiVariabile},
      {"Indice gruppo di appartenenza", "Group index", [](const R& c) { return double(c.gruppo); }, UDIM,
       l::kGruppo, DatiVariabile},
  };
  return campi;
}

// A row of factors is stored as a 3D point: x holds ψ0, y holds ψ1 and z holds ψ2. The coordinates
// have no geometric meaning here.
const std::vector<CampoDato<cPoint3D>>& CampiRigaPsi() {
  using R = cPoint3D;
  static const std::vector<CampoDato<R>> campi = {
      {"ψ0", "ψ0", [](const R& p) { return p.x; }, UDIM, limiti::kPsi},
      {"ψ1", "ψ1", [](const R& p) { return p.y; }, UDIM, limiti::kPsi},
      {"ψ2", "ψ2", [](const R& p) { return p.z; }, UDIM, limiti::kPsi},
  };
  return campi;
}

// The leading condition is stored from 0 with -1 for none. Adding 1 turns none into 0, which is
// why its range starts at 0 while that of other condition numbers starts at 1.
const std::vector<CampoDato<cCOMBINAZIONE>>& CampiCombinazione() {
  using R = cCOMBINAZIONE;
  static const std::vector<CampoDato<R>> campi = {
      {"Tipo", "Kind", [](const R& c) { return double(c.tipo); }, UDIM, limiti::kTipoCombinazione, nullptr, 0},
      {"Condizione dominante", "Leading condition", [](const R& c) { return double(c.dominante) + 1; }, UDIM,
       kCondizioneDominante, nullptr, 0},
  };
  return campi;
}

// A term must point to an existing condition. A stored -1 becomes 0 and is refused here, though
// the same value is accepted as a leading condition.
const std::vector<CampoDato<TERMINE_COMBINAZIONE>>& CampiTermineCombinazione() {
  using R = TERMINE_COMBINAZIONE;
  static const std::vector<CampoDato<R>> campi = {
      {"Condizione", "Condition", [](const R& t) { return double(t.condizione) + 1; }, UDIM, kCondizioneCarico,
       nullptr, 0},
      {"Favorevole", "Favourable", [](const R& t) { return double(t.favorevole); }, UDIM, limiti::kFavorevole,
       nullptr, 0},
  };
  return campi;
}

// The seismic influence is the one field judged under every code. The NTC editions add the site,
// spectrum and reduction parameters, the 2018 edition alone adds βs, and the remaining codes ask
// only for the intensity coefficient.
const std::vector<CampoDato<OPZIONI_SISMA>>& CampiSisma() {
  namespace l = limiti;
  using R = OPZIONI_SISMA;
  static const std::vector<CampoDato<R>> campi = {
      {"Influenza SISMA", "Seismic influence", [](const R& s) { return double(s.Influenza); }, UDIM,
       l::kInfluenzaSisma, nullptr, 0},
      {"Forma diagramma incremento sismico", "Seismic increase diagram form",
       [](const R& s) { return double(s.FormaIncremento); }, UDIM, l::kFormaIncremento, DatiSismaIncremento, 0},
      {"Tipo di sottosuolo", "Subsoil type", [](const R& s) { return double(s.Sottosuolo); }, UDIM, l::kSottosuolo,
       DatiSismaNtc, 0},
      {"Coeff. amplificazione topografica", "Topographical amplification coefficient",
       [](const R& s) { return double(s.Topografia); }, UDIM, l::kTopografia, DatiSismaNtc, 0},
      {"Coefficiente di intensità sismica [%]", "Seismic intensity coefficient [%]",
       [](const R& s) { return s.IntensitaDM; }, UDIM, l::kIntensitaDM, DatiSismaDM},
      {"ag SLU [% g]", "ag SLU [% g]", [](const R& s) { return s.AgSLU; }, UDIM, l::kAgPercento, DatiSismaNtc},
      {"ag SLE [% g]", "ag SLE [% g]", [](const R& s) { return s.AgSLE; }, UDIM, l::kAgPercento, DatiSismaNtc},
      {"Accelerazione al suolo ag SLU [m/s^2]", "Peak Ground Acceleration ag SLU [m/s^2]",
       [](const R& s) { return s.AgSLUms; }, UDIM, l::kSpettro, DatiSismaNtc},
      {"Accelerazione al suolo ag SLE [m/s^2]", "Peak Ground Acceleration ag SLE [m/s^2]",
       [](const R& s) { return s.AgSLEms; }, UDIM, l::kSpettro, DatiSismaNtc},
      {"F0 SLU", "F0 SLU", [](const R& s) { return s.F0SLU; }, UDIM, l::kSpettro, DatiSismaNtc},
      {"F0 SLE", "F0 SLE", [](const R& s) { return s.F0SLE; }, UDIM, l::kSpettro, DatiSismaNtc},
      {"Tc* SLU", "Tc* SLU", [](const R& s) { return s.TcSLU; }, UDIM, l::kSpettro, DatiSismaNtc},
      {"Tc* SLE", "Tc* SLE", [](const R& s) { return s.TcSLE; }, UDIM, l::kSpettro, DatiSismaNtc},
      {"Coefficiente stratigrafico Ss SLU", "Amplification coefficient Ss SLU", [](const R& s) { return s.SsSLU; },
       UDIM, l::kAmplificazione, DatiSismaNtc},
      {"Coefficiente stratigrafico Ss SLE", "Amplification coefficient Ss SLE", [](const R& s) { return s.SsSLE; },
       UDIM, l::kAmplificazione, DatiSismaNtc},
      {"βs SLU", "βs SLU", [](const R& s) { return s.BetaStabSLU; }, UDIM, l::kSpettro, DatiSismaNtc2018},
      {"βs SLE", "βs SLE", [](const R& s) { return s.BetaStabSLE; }, UDIM, l::kSpettro, DatiSismaNtc2018},
      {"St", "St", [](const R& s) { return s.St; }, UDIM, l::kAmplificazione, DatiSismaNtc},
      {"Coefficiente di riduzione (α)", "Reduction coefficient for subsoil type α", [](const R& s) { return s.Alfa; },
       UDIM, l::kRiduzione, DatiSismaNtc},
      {"Coefficiente di riduzione (β)", "Reduction coefficient for maximum shift β", [](const R& s) { return s.Beta; },
       UDIM, l::kRiduzione, DatiSismaNtc},
      {"Spostamento massimo senza riduzione di resistenza Us", "Maximum displacement without resistance reduction Us",
       [](const R& s) { return s.Us; }, LUNG1, l::kSpostamentoTollerato, DatiSismaNtc},
      {"Intensità sismica Verticale/Orizzontale", "Vertical/horizontal seismic intensity ratio",
       [](const R& s) { return s.RapportoVH; }, UDIM, l::kRiduzione, DatiSismaNtc},
  };
  return campi;
}

// True when the seismic data fit their ranges with the displacement Us left out of the question.
// SpostamentoLimiteRifiutato answers for that field, so a caller can tell the two cases apart.
bool SismaNelleFinestre(const OPZIONI_SISMA& s) {
  // The change is made on a copy, so the caller's record keeps its displacement.
  OPZIONI_SISMA senzaLimite = s;
  senzaLimite.Us = 0;
  std::vector<ValoreFuoriLimiti> fuori;
  // The names are empty because the rows are only counted and then dropped.
  ElencaCampiDato(fuori, CampiSisma(), senzaLimite, "", "");
  return fuori.empty();
}

// Tests the range alone, whatever the code in force, whereas the entry for Us in CampiSisma
// applies under the NTC editions only.
bool SpostamentoLimiteRifiutato(const OPZIONI_SISMA& s) { return !limiti::kSpostamentoTollerato.Contiene(s.Us); }

// Stricter than not being refused: a zero displacement is not usable even where the range admits
// it. NaN fails the first comparison and gives false.
bool SpostamentoLimiteUsabile(const OPZIONI_SISMA& s) { return s.Us > 0 && !SpostamentoLimiteRifiutato(s); }


// The two restraint switches are always judged, and each stiffness only when its switch is on. The
// position's range moves with the height above ground, so reducing that height can put an
// untouched constraint out of range.
const std::vector<CampoDato<VINCOLO>>& CampiVincolo() {
  using R = VINCOLO;
  static const std::vector<CampoDato<R>> campi = {
      {"Posizione vincolo", "Ordinate (reference to wall top)", [](const R& v) { return v.quota; }, LUNG1,
       kQuotaScavo},
      {"Traslazione", "Translation", [](const R& v) { return double(v.traslazione); }, UDIM, limiti::kVincolato,
       nullptr, 0},
      {"Rotazione", "Rotation", [](const R& v) { return double(v.rotazione); }, UDIM, limiti::kVincolato, nullptr,
       0},
      {"Rigidezza traslazione", "Translation stiffness", [](const R& v) { return v.kTraslazione; }, UDIM,
       limiti::kRigidezzaVincolo, DatiTraslazione},
      {"Rigidezza rotazione", "Rotation stiffness", [](const R& v) { return v.kRotazione; }, UDIM,
       limiti::kRigidezzaVincolo, DatiRotazione},
  };
  return campi;
}

// The length in plan must stay the first entry: LunghezzaFuoriFinestra reads it with front(), and
// AltezzeNelleFinestre skips it by position. A new height can go anywhere after it.
const std::vector<CampoDato<DIMENSIONI_PARATIA>>& CampiDimensioni() {
  using R = DIMENSIONI_PARATIA;
  // Embedment and total height appear twice, once with the typed limits for a verification and
  // once with the wide range for a design. Whoever changes one of a pair should look at its twin.
  static const std::vector<CampoDato<R>> campi = {
      {"Lunghezza", "Length", [](const R& d) { return d.lunghezza; }, LUNG1, limiti::kLunghezzaParatia,
       DatiLunghezzaData},
      {"Altezza fuori terra", "Height above ground", [](const R& d) { return d.altezzaFuoriTerra; }, LUNG1,
       limiti::kAltezzaFuoriTerra},
      {"Profondità di infissione", "Embedded height", [](const R& d) { return d.infissione; }, LUNG1,
       limiti::kInfissione, DatiInVerifica},
      {"Profondità di infissione", "Embedded height", [](const R& d) { return d.infissione; }, LUNG1,
       kLunghezzaTrovata, DatiInProgetto},
      {"Altezza totale", "Total height", [](const R& d) { return d.altezzaTotale; }, LUNG1, limiti::kAltezzaTotale,
       DatiInVerifica},
      {"Altezza totale", "Total height", [](const R& d) { return d.altezzaTotale; }, LUNG1, kLunghezzaTrovata,
       DatiInProgetto},
      // The design's total embedment, which the report prints.
      {"Profondità di infissione totale", "Total penetration depth", [](const R& d) { return d.infissioneTotale; },
       LUNG1, kLunghezzaTrovata, DatiInProgetto},
  };
  return campi;
}

// Whether the length in plan is one the window would refuse. A T wall always answers false,
// because its length is computed and its entry is not in use.
bool LunghezzaFuoriFinestra() {
  const CampoDato<DIMENSIONI_PARATIA>& lunghezza = CampiDimensioni().front();
  return lunghezza.Usato(Dimensioni) && !lunghezza.intervallo.Contiene(lunghezza.leggi(Dimensioni));
}

// True when the total agrees with its parts and the heights in use fit their ranges. The sum is
// tested first, so a verification whose heights each fit but do not add up still gives false.
bool AltezzeNelleFinestre() {
  const std::vector<CampoDato<DIMENSIONI_PARATIA>>& campi = CampiDimensioni();
  // The first is the length in plan, no height.
  return !AltezzaTotaleIncoerente() &&
         std::all_of(campi.begin() + 1, campi.end(), [](const CampoDato<DIMENSIONI_PARATIA>& c) {
           // An entry that does not apply counts as passed. In a verification the design's entries
           // are let through this way, and in a design the verification's are.
           return !c.Usato(Dimensioni) || c.intervallo.Contiene(c.leggi(Dimensioni));
         });
}

bool AltezzaTotaleIncoerente() {
  // In design the embedment comes out of the analysis, so the stored heights need not add up
  // beforehand and are never called inconsistent.
  if (!DatiVerifica()) return false;
  const DIMENSIONI_PARATIA& d = Dimensioni;
  // Half the last figure the window shows: a total the window wrote from a
  // rounded height or embedment still holds.
  constexpr double kArrotondamento = 0.005;
  // Written as the negation of "close enough" so that NaN, which fails every comparison, counts as
  // inconsistent. With 5.00 and 3.004 m, a total of 8.00 is 0.004 off and holds; with 5 and 3 m, a
  // total of 8.01 does not.
  return !(std::fabs(d.altezzaTotale - (d.altezzaFuoriTerra + d.infissione)) <= kArrotondamento);
}

double LunghezzaDisegnabile(double metri) {
  // NaN is caught first because std::clamp would hand it back unchanged. Negative lengths become
  // 0, and an infinite one becomes the greatest depth.
  return std::isnan(metri) ? 0.0 : std::clamp(metri, 0.0, limiti::kProfonditaMassima);
}

// Gives at most one rule, and none in design.
std::vector<RegolaInfranta> RegoleDimensioni() {
  // AltezzaTotaleIncoerente is true for NaN as well, so the three tests for finite numbers are
  // needed here. Without them one unreadable height would be told twice, as a value and as a wrong
  // sum.
  const DIMENSIONI_PARATIA& d = Dimensioni;
  // A height that is no number is told as a value already.
  if (!std::isfinite(d.altezzaFuoriTerra) || !std::isfinite(d.infissione) || !std::isfinite(d.altezzaTotale) ||
      !AltezzaTotaleIncoerente())
    return {};
  return {{"L'altezza totale non è l'altezza fuori terra più la profondità di infissione",
           "The total height is not the height above ground plus the embedded height"}};
}

const std::vector<CampoDato<cPoint2D>>& CampiVerticeMonte() {
  using R = cPoint2D;
  static const std::vector<CampoDato<R>> campi = {
      {"X", "X", [](const R& p) { return p.x; }, LUNG1, limiti::kXMonte},
      {"Y", "Y", [](const R& p) { return p.y; }, LUNG1, limiti::kYMonte},
  };
  return campi;
}

// Kept apart from CampiVerticeMonte because the two sides of the wall have different ranges for X
// and Y. These ranges judge vertices one by one; the order between them is the matter of
// ElencaOrdine.
const std::vector<CampoDato<cPoint2D>>& CampiVerticeValle() {
  using R = cPoint2D;
  static const std::vector<CampoDato<R>> campi = {
      {"X", "X", [](const R& p) { return p.x; }, LUNG1, limiti::kXValle},
      {"Y", "Y", [](const R& p) { return p.y; }, LUNG1, limiti::kYValle},
  };
  return campi;
}

// The fields of a ground layer, with a separate value for each side of the wall. Slopes, Kw and
// soils are judged on both sides, while a top pressure needs its side's water switch.
const std::vector<CampoDato<cSUPERFICIE>>& CampiStrato() {
  namespace l = limiti;
  using R = cSUPERFICIE;
  // Soils are stored from 0 and told from 1. With 4 soils in the list, a stored 3 is told as 4 and
  // fits, and a stored 4 becomes 5 and is listed.
  static const std::vector<CampoDato<R>> campi = {
      {"Spessore", "Thickness", [](const R& s) { return s.Spessore; }, LUNG1, l::kSpessoreStrato},
      {"Inclinazione monte", "Retained slope", [](const R& s) { return s.InclinazioneMonte; }, UDIM,
       l::kInclinazioneStrato},
      {"Inclinazione valle", "Downstream slope", [](const R& s) { return s.InclinazioneValle; }, UDIM,
       l::kInclinazioneStrato},
      {"Kw monte", "Retained Kw", [](const R& s) { return s.KwMonte; }, UDIM, l::kKw},
      {"Kw valle", "Downstream Kw", [](const R& s) { return s.KwValle; }, UDIM, l::kKw},
      {"Coeff. di spinta contributo laterale", "Lateral thrust coefficient",
       [](const R& s) { return s.CoeffSpintaLaterale; }, UDIM, l::kSpintaLaterale},
      {"Terreno monte", "Retained soil", [](const R& s) { return double(s.TerrenoMonte) + 1; }, UDIM,
       kTerrenoStrato, nullptr, 0},
      {"Terreno valle", "Downstream soil", [](const R& s) { return double(s.TerrenoValle) + 1; }, UDIM,
       kTerrenoStrato, nullptr, 0},
      {"Pressione sommitale monte", "Retained top layer pressure", [](const R& s) { return s.PressioneMonte; },
       PRESS2, l::kPressioneSommitale, DatiFaldaMonte},
      {"Pressione sommitale valle", "Downstream top layer pressure", [](const R& s) { return s.PressioneValle; },
       PRESS2, l::kPressioneSommitale, DatiFaldaValle},
  };
  return campi;
}

// The entries depend on three separate choices of the anchor type: how the interaction is found,
// which anchoring surface is used and which thrust coefficient applies. The last two are
// independent of `bustamante`, so their fields can be judged even when the interaction ones are
// not.
const std::vector<CampoDato<cTipoTirante>>& CampiInterazioneTirante() {
  using R = cTipoTirante;
  // In the type's own interaction data, `phiTipo` and `caTipo` are the average values, and
  // `phiTipo2` and `caTipo2` the minimum ones.
  static const std::vector<CampoDato<R>> campi = {
      {"Aliquota angolo attrito", "Friction angle rate", [](const R& t) { return t.aliquotaPhi; }, UDIM,
       limiti::kAliquota, DatiAliquote},
      {"Aliquota coesione", "Cohesion rate", [](const R& t) { return t.aliquotaC; }, UDIM, limiti::kAliquota,
       DatiAliquote},
      {"Angolo attrito (medio)", "Friction angle (average)", [](const R& t) { return t.phiTipo; }, UDIM,
       limiti::kAttritoTirante, DatiInterazioneDelTipo},
      {"Adesione (medio)", "Cohesion (average)", [](const R& t) { return t.caTipo; }, PRESS1,
       limiti::kAdesioneTirante, DatiInterazioneDelTipo},
      {"Angolo attrito (minimo)", "Friction angle (minimum)", [](const R& t) { return t.phiTipo2; }, UDIM,
       limiti::kAttritoTirante, DatiInterazioneDelTipo},
      {"Adesione (minimo)", "Cohesion (minimum)", [](const R& t) { return t.caTipo2; }, PRESS1,
       limiti::kAdesioneTirante, DatiInterazioneDelTipo},
      {"Distanza superficie di ancoraggio", "Anchoring surface distance",
       [](const R& t) { return t.distanzaSuperficie; }, LUNG1, limiti::kDistanzaSuperficie, DatiSuperficieImposta},
      {"Inclinazione superficie di ancoraggio", "Anchoring surface angle",
       [](const R& t) { return t.inclinazioneSuperficie; }, UDIM, limiti::kInclinazioneSuperficie,
       DatiSuperficieImposta},
      {"Coeff. di spinta definito", "Defined thrust coefficient", [](const R& t) { return t.coeffSpinta; }, UDIM,
       limiti::kCoeffSpintaTirante, DatiSpintaDefinita},
  };
  return campi;
}

// The wall's share of the materials record. The tension/compression ratio has no condition of use,
// so it is judged also on a wall without concrete, where the other four are skipped.
const std::vector<CampoDato<MATERIALI>>& CampiMaterialiParatia() {
  namespace l = limiti;
  using R = MATERIALI;
  static const std::vector<CampoDato<R>> campi = {
      {"Peso specifico cls", "Specific weight", [](const R& m) { return m.pesoCls; }, PESO, l::kPesoCls,
       DatiClsParatia},
      {"Rck cls", "Rck", [](const R& m) { return m.rbk; }, PRESS1, l::kRck, DatiClsParatia},
      {"Modulo Elastico (E)", "Elastic module (E)", [](const R& m) { return m.ecls; }, PRESS1, l::kModuloCls,
       DatiClsParatia},
      {"Coeff. omog. acciaio/cls", "Homogenisation coefficient steel/concrete", [](const R& m) { return m.n; },
       UDIM, l::kOmogeneizzazione, DatiClsParatia},
      {"Coeff. omog. teso/compresso", "Homog. coeff. concrete stretched/compressed",
       [](const R& m) { return m.nTesoCompresso; }, UDIM, l::kOmogeneizzazione},
  };
  return campi;
}

// Reads the "...Muro" fields of the same record, under the same ranges as the wall's. None has a
// condition of use, so they are judged even when the wall has no stem.
const std::vector<CampoDato<MATERIALI>>& CampiMaterialiCordoli() {
  namespace l = limiti;
  using R = MATERIALI;
  static const std::vector<CampoDato<R>> campi = {
      {"Peso specifico cls", "Specific weight", [](const R& m) { return m.pesoClsMuro; }, PESO, l::kPesoCls},
      {"Rck cls", "Rck", [](const R& m) { return m.rbkMuro; }, PRESS1, l::kRck},
      {"Modulo Elastico (E)", "Elastic module (E)", [](const R& m) { return m.eclsMuro; }, PRESS1, l::kModuloCls},
      {"Coeff. omog. acciaio/cls", "Homogenisation coefficient steel/concrete", [](const R& m) { return m.nMuro; },
       UDIM, l::kOmogeneizzazione},
  };
  return campi;
}

// Judges the chosen indices themselves, not the data they lead to. AcciaiScelti silently drops an
// index outside the table, so for the materials this is where such a choice is told.
const std::vector<CampoDato<MATERIALI>>& CampiScelteMateriali() {
  namespace l = limiti;
  using R = MATERIALI;
  // The ranges are sized by the concrete and steel tables. They are copied into the entries at the
  // first call and not read again, which suits counts that are constants.
  const Intervallo classi = l::Scelte(NUMERO_CLASSI_CLS), gradi = l::Scelte(NUMERO_ACCIAI);
  static const std::vector<CampoDato<R>> campi = {
      {"Classe cls paratia", "Wall concrete class", [](const R& m) { return double(m.classeCls); }, UDIM, classi,
       nullptr, 0},
      {"Acciaio paratia", "Wall steel", [](const R& m) { return double(m.acciaio); }, UDIM, gradi, nullptr, 0},
      {"Classe cls cordoli / muro", "Curb concrete class", [](const R& m) { return double(m.classeClsMuro); }, UDIM,
       classi, nullptr, 0},
      {"Acciaio cordoli / muro", "Curb steel", [](const R& m) { return double(m.acciaioMuro); }, UDIM, gradi,
       nullptr, 0},
      {"Materiale cordoli in acciaio", "Reinforced steel curb", [](const R& m) { return double(m.acciaioCordoli); },
       UDIM, gradi, nullptr, 0},
  };
  return campi;
}

// The three stresses of a steel grade share one range, and no order between them is tested here.
// The caller applies the table only to grades in use.
const std::vector<CampoDato<TIPO_ACCIAIO>>& CampiAcciaio() {
  using R = TIPO_ACCIAIO;
  const Intervallo t = limiti::kTensioneAcciaio;
  static const std::vector<CampoDato<R>> campi = {
      {"Tensione di progetto", "Design yield tensile strength", [](const R& a) { return a.tensioneAmmissibile; },
       PRESS1, t},
      {"Tensione snervamento", "Characteristic yield tensile strength", [](const R& a) { return a.fyk; }, PRESS1, t},
      {"Tensione rottura", "Rupture yield tensile strength", [](const R& a) { return a.ftk; }, PRESS1, t},
  };
  return campi;
}

// Applied twice by ElencaFuoriLimitiDati, to the wall's options and to the stem's, so a change
// here affects both.
const std::vector<CampoDato<OPZIONI_SLE>>& CampiSLE() {
  namespace l = limiti;
  using R = OPZIONI_SLE;
  // Several choices take their range from the number of labels the window offers. Adding a label
  // to one of those arrays widens the accepted range with no edit here.
  static const std::vector<CampoDato<R>> campi = {
      {"Rara - σc < k fck", "Rare - σc < k fck", [](const R& o) { return o.SigmaCRara; }, UDIM,
       l::kFrazioneTensione},
      {"Rara - σs < k fyk", "Rare - σs < k fyk", [](const R& o) { return o.SigmaSRara; }, UDIM,
       l::kFrazioneTensione},
      {"Quasi permanente - σc < k fck", "Quasi-permanent - σc < k fck",
       [](const R& o) { return o.SigmaCQuasiPermanente; }, UDIM, l::kFrazioneTensione},
      {"Quasi permanente - σs < k fyk", "Quasi-permanent - σs < k fyk",
       [](const R& o) { return o.SigmaSQuasiPermanente; }, UDIM, l::kFrazioneTensione},
      {"Frequente - σc < k fck", "Frequent - σc < k fck", [](const R& o) { return o.SigmaCFrequente; }, UDIM,
       l::kFrazioneTensione},
      {"Frequente - σs < k fyk", "Frequent - σs < k fyk", [](const R& o) { return o.SigmaSFrequente; }, UDIM,
       l::kFrazioneTensione},
      {"w1", "w1", [](const R& o) { return o.W1; }, LUNG3, l::kApertura},
      {"w2", "w2", [](const R& o) { return o.W2; }, LUNG3, l::kApertura},
      {"w3", "w3", [](const R& o) { return o.W3; }, LUNG3, l::kApertura},
      // The choices the crack limits are read by.
      {"Classe ambiente", "Environment class", [](const R& o) { return double(o.Ambiente); }, UDIM,
       l::Scelte(int(kEtichetteAmbiente.size())), nullptr, 0},
      {"Sensibilità armature", "Reinforcement sensitivity", [](const R& o) { return double(o.Sensibilita); }, UDIM,
       l::Scelte(int(kEtichetteSensibilita.size())), nullptr, 0},
      {"Limite combinazione rara", "Rare combination limit", [](const R& o) { return double(o.LimiteRara); }, UDIM,
       l::Scelte(int(kEtichetteLimiteRara.size())), nullptr, 0},
      // The switches the crack widths are computed by.
      {"Armatura ad aderenza migliorata", "Improved adhesion type",
       [](const R& o) { return double(o.AderenzaMigliorata); }, UDIM, l::Scelte(2), nullptr, 0},
      {"Metodo di calcolo aperture delle fessure", "Crack calculation method",
       [](const R& o) { return double(o.MetodoFessure); }, UDIM, l::Scelte(int(kEtichetteMetodoFessure.size())),
       nullptr, 0},
      {"Calcolo momento fessurazione", "Cracking moment calculation",
       [](const R& o) { return double(o.MomentoFessurazione); }, UDIM,
       l::Scelte(int(kEtichetteMomentoFessurazione.size())), nullptr, 0},
      {"Resistenza a trazione per", "Tensile strength for", [](const R& o) { return double(o.TrazionePer); }, UDIM,
       l::Scelte(int(kEtichetteTrazionePer.size())), nullptr, 0},
  };
  return campi;
}

// The rules are independent, so one soil can break several of them and get a row for each.
std::vector<RegolaInfranta> RegoleTerreno(const TERRENOBASE& t) {
  std::vector<RegolaInfranta> regole;
  // The window's own messages, Italian in both languages.
  if (const char* rifiuto = CheckTerreno(t)) regole.push_back({rifiuto, rifiuto});
  // Each angle must be strictly below the limit: 89.9 passes and 90 does not. The negated form
  // also reports an angle that is NaN, since the comparison with it is false.
  if (!(t.phi < kAttritoMassimo && t.phiMin < kAttritoMassimo && t.phiMed < kAttritoMassimo))
    regole.push_back({"L'angolo di attrito deve essere minore di 90°", "The friction angle must be less than 90°"});
  // An empty optional means there is no objection to the expansion coefficient; otherwise the
  // reason is passed on in both languages.
  if (const std::optional<Impedimento> i = ImpedimentoEspansione(t.bdCar[0])) regole.push_back({i->it, i->en});
  return regole;
}

std::vector<RegolaInfranta> RegoleCaricoParatia(const CARICO& c) {
  std::vector<RegolaInfranta> regole;
  // A concentrated load has one point and no pair of ends to compare, so it breaks none of these
  // rules.
  if (c.IsConcentrato()) return regole;
  // The upper level must be the greater number, as levels are negative downward: -1 above -3 is
  // right. Comparing whole millimetres treats ends at -1.0000 and -1.0004 as the same level and
  // refuses a load with no extent.
  if (Millimetri(c.p2.y) >= Millimetri(c.p1.y)) regole.push_back({"Ordinate non corrette!", "Y-coordinates incorrect!"});
  // The product is negative only when the two ends push in opposite directions, as with 5 and -3.
  // A zero at one end gives 0 and passes, so triangular loads are accepted.
  if (c.q1 * c.q2 < 0) regole.push_back({"Valori carico inconguenti!", "Load values not congruent!"});
  return regole;
}

// A distributed load gets at most one message about its abscissas, the first that applies. The
// test against the profile is made apart from these and also covers concentrated loads.
std::vector<RegolaInfranta> RegoleCaricoProfilo(const CARICO& c) {
  std::vector<RegolaInfranta> regole;
  // The window's messages, Italian in both languages.
  if (!c.IsConcentrato()) {
    // Whole millimetres are compared, so a difference smaller than the data can show does not make
    // two ends distinct: 2.0001 and 2.0004 coincide.
    const std::int32_t xi = Millimetri(c.p1.x), xf = Millimetri(c.p2.x);
    // Refuses a load with its ends on opposite sides of x = 0, such as -2 to 3. An end exactly at
    // 0 is allowed, so 0 to 3 passes. This comes before the order test, which would say nothing of
    // -2 to 3 because its ends do increase.
    if ((xi < 0 && xf > 0) || (xi > 0 && xf < 0))
      regole.push_back({"Ascisse non corrette!", "Ascisse non corrette!"});
    else if (xi == xf)
      regole.push_back({"Ascisse coincidenti!", "Ascisse coincidenti!"});
    else if (xi > xf)
      regole.push_back(
          {"Ascissa finale inferiore all'ascissa iniziale!", "Ascissa finale inferiore all'ascissa iniziale!"});
  }
  // Its own message: the drawn loads' rule.
  if (!CheckCaricoProfilo(c, 0)) regole.push_back({"Carico al di fuori del profilo!", "Load external profile!"});
  return regole;
}

// Appends to `v` without clearing it, so rows gathered elsewhere can stand in the same list.
// Records are named by their place in the model's lists, counted from 1.
void ElencaFuoriLimitiDati(std::vector<ValoreFuoriLimiti>& v) {
  for (std::int32_t i = 0; i < Terreni.Count(); ++i) {
    const std::string n = DatiNumero(std::size_t(i));
    const TERRENOBASE& t = Terreni[i];
    ElencaCampiDato(v, CampiTerreno(), t, "Terreno n° " + n, "Soil n° " + n);
    // Values and rules are judged separately under the same name, so one wrong field can appear
    // both as a value outside its range and as a broken rule.
    ElencaRegole(v, RegoleTerreno(t), "Terreno n° " + n, "Soil n° " + n);
  }
  // A project without water keeps its stored depths, which are not judged until the water is
  // switched on.
  if (Lavoro.falda) ElencaCampiDato(v, CampiFalda(), Falda, "Falda", "Water");
  ElencaProfili(v);
  for (std::int32_t i = 0; i < Superfici.Count(); ++i) {
    const std::string n = DatiNumero(std::size_t(i));
    ElencaCampiDato(v, CampiStrato(), Superfici[i], "Strato n° " + n, "Layer n° " + n);
  }
  for (std::int32_t i = 0; i < TipiTiranti.Count(); ++i) {
    const std::string n = DatiNumero(std::size_t(i));
    ElencaCampiDato(v, CampiInterazioneTirante(), TipiTiranti[i], "Tipologia tirante n° " + n,
                    "Anchor type n° " + n);
    // The type's rules (its bulb no narrower than its hole, its fields
    // such as any type may have, a kind and calculation the program has,
    // the steel area of its tendon), which the report would echo unjudged.
    for (const auto& regola : {ImpedimentoTipoTirante, ImpedimentoGenereTirante, ImpedimentoAreaTirante})
      if (const std::optional<Impedimento> r = regola(TipiTiranti[i]))
        ElencaRegole(v, {{r->it, r->en}}, "Tipologia tirante n° " + n, "Anchor type n° " + n);
  }
  for (std::int32_t i = 0; i < CarichiParatia.Count(); ++i) {
    const std::string n = DatiNumero(std::size_t(i));
    ElencaCampiDato(v, CampiCaricoParatia(), CarichiParatia[i], "Carico paratia n° " + n, "Wall load n° " + n);
    // The rules follow the load's single values, so its rows stand together before the next load
    // begins.
    ElencaRegole(v, RegoleCaricoParatia(CarichiParatia[i]), "Carico paratia n° " + n, "Wall load n° " + n);
  }
  for (std::int32_t i = 0; i < CarichiProfilo.Count(); ++i) {
    const std::string n = DatiNumero(std::size_t(i));
    ElencaCampiDato(v, CampiCaricoProfilo(), CarichiProfilo[i], "Carico profilo n° " + n,
                    "Profile load n° " + n);
    ElencaRegole(v, RegoleCaricoProfilo(CarichiProfilo[i]), "Carico profilo n° " + n, "Profile load n° " + n);
  }
  for (std::size_t i = 0; i < Condizioni.size(); ++i) {
    const std::string n = DatiNumero(i);
    ElencaCampiDato(v, CampiCondizione(), Condizioni[i], "Condizione n° " + n, "Condition n° " + n);
  }
  // The table of factors is judged row by row, apart from the factors each condition holds for
  // itself.
  for (std::int32_t i = 0; i < CoeffPsi.Count(); ++i) {
    const std::string n = DatiNumero(std::size_t(i));
    ElencaCampiDato(v, CampiRigaPsi(), CoeffPsi[i], "Coefficienti psi, riga n° " + n, "Psi factors, row n° " + n);
  }
  // The base combinations and the project's combinations pass through the same routine; the prefix
  // is what tells their rows apart.
  ElencaCombinazioni(v, CombinazioniBase, "Combinazione di base n° ", "Base combination n° ");
  ElencaCombinazioni(v, Combinazioni, "Combinazione n° ", "Combination n° ");
  ElencaCampiDato(v, CampiSisma(), OpzioniSisma[1], "Sisma", "Seismic");
  for (std::int32_t i = 0; i < Vincoli.Count(); ++i) {
    const std::string n = DatiNumero(std::size_t(i));
    ElencaCampiDato(v, CampiVincolo(), Vincoli[i], "Vincolo n° " + n, "Constraint n° " + n);
  }
  ElencaCampiDato(v, CampiDimensioni(), Dimensioni, "Paratia", "Wall");
  // The sum rule follows the heights' own rows and stays silent when one of the three is not
  // finite, as the line above has that value to judge.
  ElencaRegole(v, RegoleDimensioni(), "Paratia", "Wall");
  // The same materials record is read three times through different tables: the wall's concrete,
  // the concrete of the capping beams and stem, and the chosen classes and grades.
  ElencaCampiDato(v, CampiMaterialiParatia(), Materiali, "Materiali paratia", "Wall materials");
  ElencaCampiDato(v, CampiMaterialiCordoli(), Materiali, "Materiali cordoli / muro", "Curb materials");
  ElencaCampiDato(v, CampiScelteMateriali(), Materiali, "Materiali", "Materials");
  ElencaCampiDato(v, CampiSLE(), OpzioniSLE[0], "Verifiche SLE paratia", "SLS checks wall");
  // The stem's options exist in the model even without a stem, so they are judged only when the
  // wall has one.
  if (Tipologia.muro)
    ElencaCampiDato(v, CampiSLE(), OpzioniSLE[1], "Verifiche SLE muro", "SLS checks stem");
  // Only the grades in use are judged, so an odd value in an unused one raises no row.
  // AcciaiScelti returns indices within the table, which the subscript below relies on.
  for (std::int32_t k : AcciaiScelti()) {
    const std::string n = DatiNumero(std::size_t(k));
    const TIPO_ACCIAIO& a = TabellaAcciai[std::size_t(k)];
    ElencaCampiDato(v, CampiAcciaio(), a, "Acciaio n° " + n + " (" + a.nome + ")",
                    "Steel n° " + n + " (" + a.nome + ")");
  }
}
