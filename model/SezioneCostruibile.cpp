#include "model/SezioneCostruibile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <tuple>
#include <vector>

#include "foundation/Zu_lingua.h"
#include "foundation/Zu_utility.h"
#include "model/Armatura.h"
#include "model/CampiSezioni.h"
#include "model/Conversioni.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/FascioBarre.h"
#include "model/FerroTenuto.h"
#include "model/Materiali.h"
#include "model/OsservatoriRisultati.h"
#include "model/Puntoni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiNonLetti.h"
#include "model/Tiranti.h"
#include "model/Tipologia.h"
#include "model/U_check.h"
#include "model/VerificheMuro.h"

namespace {

constexpr std::int32_t kErroreTubolare = 1116;
constexpr std::int32_t kErroreGeometria = 1121;
constexpr std::int32_t kErrorePalo = 1122;
constexpr std::int32_t kErroreSetto = 1123;
constexpr std::int32_t kNessunErrore = 0;
// Bars that touch fit: a rounding of the data must not refuse them (cm).
constexpr double kTolleranza = 1e-6;
// Beams that touch stand side by side: the same in metres.
constexpr double kTolleranzaQuota = 1e-8;
// Width (cm) of the strip a diaphragm or a stem is checked on.
constexpr double kStriscia = 100.0;
constexpr double kPendenzaLimite = 90.0;
// The most rows of piles a wall has (the windows' and the drawings' limit).
constexpr std::int32_t kMaxFile = 9;

std::optional<Impedimento> Rifiuto(std::int32_t errore, std::string it, std::string en) {
  return Impedimento{errore, std::move(it), std::move(en)};
}

// Whose fields a message names: "Cordolo n° 2 - ".
struct Nome {
  std::string it, en;
};

Nome NomeNumerato(const char* it, const char* en, int numero) {
  const std::string n = std::to_string(numero);
  return {std::string(it) + " n° " + n + " - ", std::string(en) + " n° " + n + " - "};
}

// The first field of `r` its checks read whose value means nothing to them
// (not a number; an area, a modulus or a size not above zero).
template <class R>
std::optional<Impedimento> ImpedimentoCampi(const std::vector<CampoSezione<R>>& campi, const R& r,
                                            std::int32_t errore, const Nome& nome) {
  for (const CampoSezione<R>& c : campi) {
    const double v = c.Leggi(r);
    if (!c.Usato(r) || c.Significativo(v)) continue;
    if (c.OltreIlCostruibile(v)) {
      const std::string simbolo = UnitSymbol(c.unita);
      const std::string massimo = " (" + FormatInUnit(c.intervallo.Massimo(), c.unita, c.Intero() ? 0 : 2) +
                                  (simbolo.empty() ? "" : " " + simbolo) + ")";
      return Rifiuto(errore, nome.it + c.it + ": il valore supera il massimo costruibile" + massimo,
                     nome.en + c.en + ": the value exceeds the largest that can be built" + massimo);
    }
    switch (c.significato) {
      case Significato::Positivo:
        return Rifiuto(errore, nome.it + c.it + ": il valore deve essere maggiore di zero",
                       nome.en + c.en + ": the value must be greater than zero");
      case Significato::NonNegativo:
        return Rifiuto(errore, nome.it + c.it + ": il valore non può essere negativo",
                       nome.en + c.en + ": the value cannot be negative");
      case Significato::Numero:
        return Rifiuto(errore, nome.it + c.it + ": il valore non è un numero",
                       nome.en + c.en + ": the value is not a number");
    }
  }
  return std::nullopt;
}

// A value a write left as it was: compared exactly, since it is the value
// itself or its copy; NaN is unchanged NaN.
bool Invariato(double prima, double dopo) {
  return std::memcmp(&prima, &dopo, sizeof prima) == 0 || (std::isnan(prima) && std::isnan(dopo));
}

// The first field of `dopo` that a write changed from `prima` to a value
// outside its window's range: a value that did not come through the window
// is held to the window's limits all the same.
template <class R>
std::optional<Impedimento> ImpedimentoLimiti(const std::vector<CampoSezione<R>>& campi, const R& prima,
                                             const R& dopo, const Nome& nome) {
  for (const CampoSezione<R>& c : campi) {
    const double v = c.Leggi(dopo);
    if (!c.Usato(dopo) || Invariato(c.Leggi(prima), v) || c.intervallo.Contiene(v)) continue;
    const int decimali = c.Intero() ? 0 : 2;
    const std::string limiti = " (" + FormatInUnit(c.intervallo.Minimo(), c.unita, decimali) + " - " +
                               FormatInUnit(c.intervallo.Massimo(), c.unita, decimali) + " " +
                               UnitSymbol(c.unita) + ")";
    return Rifiuto(kNessunErrore, nome.it + c.it + ": valore fuori dai limiti ammessi" + limiti,
                   nome.en + c.en + ": value out of range" + limiti);
  }
  return std::nullopt;
}

// The same over two lists of records, item by item.
template <class L>
std::int32_t Quanti(const L& lista) {
  if constexpr (requires { lista.Count(); })
    return std::int32_t(lista.Count());
  else
    return std::int32_t(lista.size());
}

template <class R, class Lista, class NomeDi>
std::optional<Impedimento> ImpedimentoLimitiLista(const std::vector<CampoSezione<R>>& campi, const Lista& prima,
                                                  const Lista& dopo, NomeDi nome) {
  const std::int32_t n = std::min(Quanti(prima), Quanti(dopo));
  for (std::int32_t i = 0; i < n; ++i)
    if (auto r = ImpedimentoLimiti(campi, prima[i], dopo[i], nome(i + 1))) return r;
  // A record added takes its window's limits from nothing before it.
  for (std::int32_t i = n; i < Quanti(dopo); ++i) {
    R vuoto = dopo[i];
    for (const CampoSezione<R>& c : campi) c.Scrivi(vuoto, std::numeric_limits<double>::quiet_NaN());
    if (auto r = ImpedimentoLimiti(campi, vuoto, dopo[i], nome(i + 1))) return r;
  }
  return std::nullopt;
}

// n bars of diameter phi (mm) side by side within `larghezza` (cm). Wide
// enough for a stored count with its corner bars added or taken.
bool Affiancati(std::int64_t n, double phi, double larghezza) {
  return double(n) * MmInCm(phi) <= larghezza + kTolleranza;
}

// Two layers of bars phi1 and phi2 (mm), their centres `copriferro` cm from
// the faces of a depth of h cm, clear of each other.
bool StratiDistinti(double h, double copriferro, double phi1, double phi2) {
  return h - 2 * copriferro + kTolleranza >= MmInCm(phi1 + phi2) / 2;
}

// A bar of diameter phi (mm) with its centre `copriferro` cm from a face
// lies inside it.
bool DentroFaccia(double copriferro, double phi) { return copriferro + kTolleranza >= MmInCm(phi) / 2; }

// What one stretch lays in the section: its bars and stirrups, or before
// the design the options' diameters, no bars and the options' legs.
struct Tratto {
  std::int32_t n1 = 0, n2 = 0;  // bars of the upper (pile: all) and lower face
  double phi1 = 0, phi2 = 0;    // mm
  double phiStaffe = 0;         // mm
  double passo = 0;             // cm; 0: no stirrups along the wall yet
  std::int32_t bracci = 0;      // stirrup legs across the section; 0: none yet
};

std::vector<Tratto> Tratti(int quanti) {
  const ARMATURA_PARATIA& a = ArmaturaParatia;
  const OPZIONI_ARMATURE& o = OpzioniArmature;
  const int n = std::clamp(quanti, 0, ARMATURA_PARATIA::kMaxTratti);
  if (n == 0) {
    // The design lays a diaphragm's stirrups with the options' legs.
    const std::int32_t bracci = Tipologia.tipo == PARATIA_SETTO ? o.bracciStaffe : 0;
    return {{0, 0, o.diametroFerri, o.diametroFerri, o.diametroStaffe, 0, bracci}};
  }
  std::vector<Tratto> tratti;
  for (std::size_t k = 0; k < std::size_t(n); ++k)
    tratti.push_back({a.nFerri[k], a.nFerriInf[k], a.diametro[k], a.diametroInf[k], a.diametroStaffe[k],
                      a.passoStaffe[k], a.bracci[k]});
  return tratti;
}

// Stirrups along the wall, each clear of the next: a spacing (cm) not
// smaller than their diameter (mm).
bool StaffeDistinte(const Tratto& t) { return !(t.passo > 0) || t.passo + kTolleranza >= MmInCm(t.phiStaffe); }

std::optional<Impedimento> StaffeSovrapposte(std::int32_t errore) {
  return Rifiuto(errore, "Il passo delle staffe è minore del loro diametro",
                 "The stirrup spacing is smaller than their diameter");
}

std::optional<Impedimento> ImpedimentoPalo(int tratti) {
  const double c = OpzioniArmature.copriferro;
  for (const Tratto& t : Tratti(tratti)) {
    const double phi = MmInCm(t.phi1);
    // The cover reaches the stirrup; the bars lie inside it.
    const double r = Tipologia.diametro / 2 - c - MmInCm(t.phiStaffe) - phi / 2;
    if (!(r > 0))
      return Rifiuto(kErrorePalo, "Il copriferro e le staffe non lasciano posto alle armature nel palo",
                     "The cover and the stirrups leave no room for the bars in the pile");
    if (t.n1 >= 2 && !(2 * r * std::sin(std::numbers::pi / t.n1) + kTolleranza >= phi))
      return Rifiuto(kErrorePalo, "I ferri longitudinali non entrano affiancati nel palo",
                     "The longitudinal bars do not fit side by side in the pile");
    if (!StaffeDistinte(t)) return StaffeSovrapposte(kErrorePalo);
  }
  return std::nullopt;
}

// A tube of outer diameter `diametro` and wall `spessore` (mm) in a hole of
// `foro` cm: a wall, a bore, and room in the hole. The errors of the tube
// and of the hole.
std::optional<Impedimento> ImpedimentoTubo(double spessore, double diametro, double foro, std::int32_t erroreSpessore,
                                           std::int32_t erroreForo) {
  if (!(spessore > 0))
    return Rifiuto(erroreSpessore, "Lo spessore del tubolare deve essere maggiore di zero",
                   "The tubular thickness must be greater than zero");
  if (!(2 * spessore < diametro))
    return Rifiuto(erroreSpessore, "Lo spessore del tubolare deve essere minore della metà del diametro esterno",
                   "The tubular thickness must be less than half the external diameter");
  if (!(MmInCm(diametro) < foro))
    return Rifiuto(erroreForo, "Il diametro esterno del tubolare deve essere minore del diametro di perforazione",
                   "The external diameter of the tubular must be less than the drilling diameter");
  return std::nullopt;
}

std::optional<Impedimento> ImpedimentoMicropalo() {
  const OPZIONI_ARMATURE& o = OpzioniArmature;
  return ImpedimentoTubo(o.spessoreTubolare, o.diametroTubolare, Tipologia.diametro, kErroreTubolare, kErrorePalo);
}

// The stirrups of a stretch across `larghezza` cm: their legs side by side,
// each stirrup clear of the next.
std::optional<Impedimento> ImpedimentoStaffe(const Tratto& t, double larghezza, const char* it, const char* en) {
  if (!Affiancati(t.bracci, t.phiStaffe, larghezza)) return Rifiuto(kErroreSetto, it, en);
  if (!StaffeDistinte(t)) return StaffeSovrapposte(kErroreSetto);
  return std::nullopt;
}

std::optional<Impedimento> ImpedimentoSetto(int tratti) {
  const double h = MInCm(Tipologia.spessore);
  const double c = OpzioniArmature.copriferro;
  for (const Tratto& t : Tratti(tratti)) {
    if (!DentroFaccia(c, t.phi1) || !DentroFaccia(c, t.phi2))
      return Rifiuto(kErroreSetto, "Al copriferro dato le armature escono dallo spessore della paratia",
                     "At this concrete cover the bars stick out of the wall thickness");
    if (!StratiDistinti(h, c, t.phi1, t.phi2))
      return Rifiuto(kErroreSetto,
                     "Al copriferro dato le armature delle due facce non entrano nello spessore della paratia",
                     "At this concrete cover the bars of the two faces do not fit in the wall thickness");
    if (!Affiancati(t.n1, t.phi1, kStriscia) || !Affiancati(t.n2, t.phi2, kStriscia))
      return Rifiuto(kErroreSetto, "I ferri di una faccia non entrano affiancati in un metro di paratia",
                     "The bars of one face do not fit side by side in one metre of wall");
    if (auto i = ImpedimentoStaffe(t, kStriscia, "I bracci delle staffe non entrano affiancati in un metro di paratia",
                                   "The stirrup legs do not fit side by side in one metre of wall"))
      return i;
  }
  return std::nullopt;
}

// The T's outline: a flange thinner than the section is high, on a web no
// wider than the flange.
std::optional<Impedimento> ImpedimentoContornoT(const TIPOLOGIA_PARATIA& s) {
  if (!(s.spessoreAla < s.altezzaT))
    return Rifiuto(kErroreGeometria, "Lo spessore dell'ala deve essere minore dell'altezza totale",
                   "The wing thickness must be less than the total height");
  if (!(s.spessoreAnima <= s.larghezzaAla))
    return Rifiuto(kErroreGeometria, "Lo spessore dell'anima non può superare la larghezza dell'ala",
                   "The core thickness cannot exceed the wing width");
  return std::nullopt;
}

// The width (cm) the flange face's bars of diameter phi (mm) lie across, at
// the cover from the flange's top: the flange's when they lie in it, the
// web's when the cover takes them below it.
double LarghezzaFacciaAla(const TIPOLOGIA_PARATIA& s, double c, double phi) {
  return c + MmInCm(phi) / 2 <= s.spessoreAla + kTolleranza ? s.larghezzaAla : s.spessoreAnima;
}

std::optional<Impedimento> ImpedimentoSezioneT(int tratti) {
  const TIPOLOGIA_PARATIA& s = Tipologia;
  if (auto i = ImpedimentoContornoT(s)) return i;
  const double c = OpzioniArmature.copriferro;
  for (const Tratto& t : Tratti(tratti)) {
    if (!DentroFaccia(c, t.phi1) || !DentroFaccia(c, t.phi2))
      return Rifiuto(kErroreSetto, "Al copriferro dato le armature escono dalla sezione a T",
                     "At this concrete cover the bars stick out of the T section");
    if (!StratiDistinti(s.altezzaT, c, t.phi1, t.phi2))
      return Rifiuto(kErroreSetto,
                     "Al copriferro dato le armature delle due facce non entrano nell'altezza della sezione a T",
                     "At this concrete cover the bars of the two faces do not fit in the height of the T section");
    if (!Affiancati(t.n1, t.phi1, LarghezzaFacciaAla(s, c, t.phi1)) || !Affiancati(t.n2, t.phi2, s.spessoreAnima))
      return Rifiuto(kErroreSetto, "I ferri non entrano affiancati nell'ala o nell'anima della sezione a T",
                     "The bars do not fit side by side in the wing or in the core of the T section");
    if (auto i = ImpedimentoStaffe(t, s.spessoreAnima,
                                   "I bracci delle staffe non entrano affiancati nell'anima della sezione a T",
                                   "The stirrup legs do not fit side by side in the core of the T section"))
      return i;
  }
  return std::nullopt;
}

// Whether point p (m, the stem's frame) lies in the concrete of the stem
// and its plinth, its outline included, to a millimetre.
bool NelCalcestruzzo(const cPoligono& contorno, const cPoint2D& p) {
  constexpr double kMillimetro = 0.001;
  double distanza = 0;
  return contorno.IsInside(p, 1) || (contorno.FindEdge(p, &distanza) >= 0 && distanza <= kMillimetro);
}

// The stem's bars in use (without `conFerri`, none): each a diameter and a
// count that mean something, and every vertex in the concrete. Where the
// bar is laid to its cover is the bar's own business: a bar 10 m away from
// the stem is none of it.
std::optional<Impedimento> ImpedimentoFerriNelMuro(const MURO& m, bool conFerri) {
  const std::size_t n =
      conFerri ? FerriMuroInUso() : 0;
  const cPoligono contorno = m.GetPoligono(MURO_CON_FONDAZIONE);
  for (std::size_t i = 0; i < n; ++i) {
    const FERRO_MURO& f = FerriMuro[i];
    const Nome nome = NomeNumerato("Ferro del muro", "Stem bar", int(i) + 1);
    if (auto r = ImpedimentoCampi(CampiFerroMuro(), f, kErroreGeometria, nome)) return r;
    const int vertici = f.VerticiInUso();
    for (int k = 0; k < vertici; ++k)
      if (const cPoint2D& v = f.vertici[std::size_t(k)]; !NelCalcestruzzo(contorno, {CmInM(v.x), CmInM(v.y)}))
        return Rifiuto(kErroreGeometria, "Il ferro n° " + std::to_string(i + 1) + " del muro esce dal calcestruzzo",
                       "Stem bar n° " + std::to_string(i + 1) + " lies outside the concrete");
  }
  return std::nullopt;
}

// The largest diameter (mm) of the stem's bars of a shape that `conta`
// takes; the options' bar diameter without `conFerri` or while the stem has
// no bars.
template <class Conta>
double DiametroFerriMuro(bool conFerri, Conta conta) {
  const std::size_t n =
      conFerri ? FerriMuroInUso() : 0;
  if (n == 0) return OpzioniArmature.diametroFerriMuro;
  double phi = 0;
  for (std::size_t i = 0; i < n; ++i)
    if (conta(FerriMuro[i].sagoma)) phi = std::max(phi, FerriMuro[i].diametro);
  return phi;
}

// The stem's bars (or without `conFerri` the options' diameter) at the
// stem's cover (to their centres): each inside the concrete, each count
// side by side in the metre, and the vertical bars of its two faces (shapes
// 2 and 3) apart where the stem is thinnest. Distribution bars (4, 5) and
// ties (9) are laid by count, not by place.
std::optional<Impedimento> ImpedimentoFerriMuro(const MURO& m, bool conFerri) {
  if (auto i = ImpedimentoFerriNelMuro(m, conFerri)) return i;
  const double c = OpzioniArmature.copriferroMuro;
  const double phi = DiametroFerriMuro(conFerri, ContatoNelMetro);
  if (!DentroFaccia(c, phi))
    return Rifiuto(kErroreGeometria, "Al copriferro dato le armature del muro escono dal calcestruzzo",
                   "At this concrete cover the wall bars stick out of the concrete");
  // The stem is checked and priced on a metre of wall: each bar's count
  // lies side by side along it, hairpins and cranked bars as the vertical
  // ones.
  const std::size_t n =
      conFerri ? FerriMuroInUso() : 0;
  for (std::size_t i = 0; i < n; ++i) {
    const FERRO_MURO& f = FerriMuro[i];
    if (ContatoNelMetro(f.sagoma) && !Affiancati(f.nTondini, f.diametro, kStriscia))
      return Rifiuto(kErroreGeometria, "I ferri del muro non entrano affiancati in un metro di paramento",
                     "The wall bars do not fit side by side in one metre of stem");
  }
  const double verticali = DiametroFerriMuro(conFerri, [](std::int32_t s) { return s == 2 || s == 3; });
  const double minimo = std::min(m.GetSpessoreParamento(0), m.GetSpessoreParamento(m.altezza));
  if (!StratiDistinti(MInCm(minimo), c, verticali, verticali))
    return Rifiuto(kErroreGeometria,
                   "Al copriferro dato le armature delle due facce non entrano nello spessore del paramento",
                   "At this concrete cover the bars of the two faces do not fit in the stem thickness");
  return std::nullopt;
}

// A beam's stirrups: in each plane the legs side by side across the width
// they cross (the vertical plane's across the base, the horizontal plane's
// across the height), each stirrup clear of the next. Before the design the
// options' legs cross either.
std::optional<Impedimento> ImpedimentoStaffeCordolo(const CORDOLO& c, const ARMATURA_CORDOLO* a,
                                                    const std::string& n) {
  const OPZIONI_ARMATURE& o = OpzioniArmature;
  const double phi = a ? a->dst : o.diametroStaffeMuro;
  if (!Affiancati(a ? a->Nbv : o.bracciStaffeMuro, phi, c.Base) ||
      !Affiancati(a ? a->Nbh : o.bracciStaffeMuro, phi, c.Altezza))
    return Rifiuto(kErroreCordolo,
                   "I bracci delle staffe del cordolo n° " + n + " non entrano affiancati nella sua sezione",
                   "The stirrup legs of curb n° " + n + " do not fit side by side in its section");
  if (a && a->sst > 0 && !(a->sst + kTolleranza >= MmInCm(phi)))
    return Rifiuto(kErroreCordolo, "Il passo delle staffe del cordolo n° " + n + " è minore del loro diametro",
                   "The stirrup spacing of curb n° " + n + " is smaller than their diameter");
  return std::nullopt;
}

bool Pali(const TIPOLOGIA_PARATIA& t) { return t.tipo == PARATIA_PALI || t.tipo == PARATIA_MICROPALI; }

// Whether `larghezza` (cm) takes what stands side by side across it,
// `ingombro` cm, both at a millimetre as the data are: touching is taken.
bool Copre(double larghezza, double ingombro) { return std::round(larghezza * 10) >= std::round(ingombro * 10); }

// Across the wall (cm), from the first row's piles to the last's: what a
// plinth or a head beam on them caps.
double IngombroFile(const TIPOLOGIA_PARATIA& t) {
  return MInCm(t.interasseFile) * (std::clamp(t.nFile, 1, kMaxFile) - 1) + t.diametro;
}

// The stem's plinth over the pile or micropile rows under it.
std::optional<Impedimento> ImpedimentoPlintoSuiPali(const MURO& m) {
  const TIPOLOGIA_PARATIA& t = Tipologia;
  if (!Pali(t) || Copre(MInCm(m.larghezzaFondazione), IngombroFile(t))) return std::nullopt;
  return Rifiuto(kErroreGeometria, "La larghezza della fondazione del muro è minore dell'ingombro delle file di pali",
                 "The stem's foundation is narrower than the pile rows it stands on");
}

// A concrete head beam on piles or micropiles without a stem: as wide as the
// rows it caps. Any other beam, and a steel one, which is not cast over
// them, stands as given.
std::optional<Impedimento> ImpedimentoTestaSuiPali(const CORDOLO& c) {
  const TIPOLOGIA_PARATIA& t = Tipologia;
  if (!Pali(t) || t.muro || c.Materiale != CORDOLO_CA || Copre(c.Base, IngombroFile(t))) return std::nullopt;
  return Rifiuto(kErroreCordolo, "Il cordolo in testa è più stretto delle file di pali che collega",
                 "The top curb is narrower than the pile rows it caps");
}

// ---- Where anchor and strut rows stand, and what an anchor type is made of.

// A depth (m below the wall's head) on the wall: from its head down to its
// toe, to the millimetre.
bool SullaParatia(double profondita) {
  const double altezza = Dimensioni.altezzaTotale;
  return std::isfinite(profondita) && std::isfinite(altezza) && profondita >= -kTolleranzaQuota &&
         Millimetri(profondita) <= Millimetri(altezza);
}

std::optional<Impedimento> FuoriDallaParatia(const char* it, const char* en, int numero) {
  // Appended piece by piece: GCC 12 warns, wrongly, on a literal joined to
  // a temporary string.
  const std::string n = std::to_string(numero);
  std::string testoIt(it), testoEn(en);
  testoIt += n;
  testoIt += " non è sulla paratia: sta sopra la testa o sotto la base";
  testoEn += n;
  testoEn += " is not on the wall: it stands above its head or below its toe";
  return Rifiuto(kNessunErrore, std::move(testoIt), std::move(testoEn));
}

// Anchor row `f` on the wall, bearing on no capping beam (0) or on one of
// the table. A new row is tied to beam 1 on a wall that has none: that is
// no beam the row lacks. The beam's message is the row window's, Italian in
// either language.
std::optional<Impedimento> ImpedimentoPosizioneFilaTiranti(const FILE_TIRANTI& f, int numero) {
  constexpr const char* kCordoloNonDefinito = "Numero cordolo della fila non definito";
  if (f.cordolo < 0 || f.cordolo > std::max(Lavoro.nCordoli, 1))
    return Rifiuto(kNessunErrore, kCordoloNonDefinito, kCordoloNonDefinito);
  if (!SullaParatia(f.quota)) return FuoriDallaParatia("La fila di tiranti n° ", "Anchor row n° ", numero);
  return std::nullopt;
}

// Strut row `p` on the wall (its level is negative downwards).
std::optional<Impedimento> ImpedimentoPosizionePuntone(const cFilePuntoni& p, int numero) {
  if (SullaParatia(p.Profondita())) return std::nullopt;
  std::optional<Impedimento> i = FuoriDallaParatia("La fila puntoni n° ", "Props row n° ", numero);
  i->errore = kErrorePuntone;
  return i;
}

// What an anchor type's checks read by an index: its steel grade in the
// table, whose resistance outside it is none.
std::optional<Impedimento> ImpedimentoAcciaioTirante(const cTipoTirante& t) {
  if (t.acciaio >= 0 && t.acciaio < NUMERO_ACCIAI) return std::nullopt;
  return Rifiuto(kNessunErrore, "Tipologia tirante - acciaio non definito", "Anchor type - undefined steel");
}

}  // namespace

std::optional<Impedimento> ImpedimentoGenereTirante(const cTipoTirante& t) {
  if (t.tipo != TIRANTE_ATTIVO_TREFOLI && t.tipo != TIRANTE_PASSIVO_TONDINI && t.tipo != TIRANTE_PASSIVO_TUBOLARE)
    return Rifiuto(kNessunErrore, "Tipologia tirante - tipo tirante sconosciuto", "Anchor type - unknown kind");
  if (t.calcolo != TIRANTE_PROGETTO && t.calcolo != TIRANTE_VERIFICA)
    return Rifiuto(kNessunErrore, "Tipologia tirante - calcolo sconosciuto", "Anchor type - unknown calculation");
  return std::nullopt;
}

namespace {

// Whether `valore` is `riferimento` to `relativa` of the reference (so a
// huge value is never near a small one); false for a value not a number.
bool VicinoInProporzione(double valore, double riferimento, double relativa = 1e-9) {
  return std::fabs(valore - riferimento) <= relativa * std::fabs(riferimento);
}

// See ImpedimentoAreaTirante.
constexpr double kTolleranzaAreaTirante = 1e-3;

}  // namespace

std::optional<Impedimento> ImpedimentoAreaTirante(const cTipoTirante& t) {
  if (ImpedimentoGenereTirante(t)) return std::nullopt;
  cTipoTirante tendine = t;
  tendine.CalcolaArea();
  if (!std::isfinite(tendine.area) || VicinoInProporzione(t.area, tendine.area, kTolleranzaAreaTirante))
    return std::nullopt;
  const std::string atteso = FormatInUnit(tendine.area, AREA, 2) + " " + UnitSymbol(AREA);
  return Rifiuto(kNessunErrore, "Tipologia tirante - area dell'acciaio diversa da quella del tendine (" + atteso + ")",
                 "Anchor type - steel area other than its tendon's (" + atteso + ")");
}

std::optional<Impedimento> ImpedimentoSupportiSullaParatia() {
  for (std::int32_t k = 0; k < FileTiranti.Count(); ++k)
    if (!SullaParatia(FileTiranti[k].quota)) return FuoriDallaParatia("La fila di tiranti n° ", "Anchor row n° ", k + 1);
  for (std::size_t k = 0; k < FilePuntoni.size(); ++k)
    if (auto i = ImpedimentoPosizionePuntone(FilePuntoni[k], int(k) + 1)) return i;
  return std::nullopt;
}

namespace {

// ---- end of the rows' and types' block.

// The anchors of row `f` drilled side by side along it with the holes of
// type `t`, as they are counted.
std::optional<Impedimento> ImpedimentoForiTiranti(const FILE_TIRANTI& f, const cTipoTirante& t, int numero) {
  if (Copre(MInCm(f.interasse), t.diametroPerforazione)) return std::nullopt;
  const std::string n = std::to_string(numero);
  return Rifiuto(kNessunErrore,
                 "L'interasse della fila di tiranti n° " + n + " è minore del diametro di perforazione: i fori si "
                 "sovrappongono",
                 "The spacing of anchor row n° " + n + " is smaller than the drilling diameter: the holes overlap");
}

// Steel elements given one by one, as the checks give each L / n of wall:
// the elements of a row clear of each other (a spacing not below their
// width) and, with two rows or more, the rows clear of each other (a row
// spacing not below the elements' height), at a millimetre. A wall given
// per metre, and a one-row wall's row spacing, are not read.
std::optional<Impedimento> ImpedimentoInterasseAcciaio(const TIPOLOGIA_PARATIA& t) {
  // Neither per metre nor per element: no count, width or resistance of the
  // wall is known.
  if (t.parametriResistenza != RESISTENZA_A_METRO && t.parametriResistenza != RESISTENZA_SAGOMARIO &&
      t.parametriResistenza != RESISTENZA_UTENTE)
    return Rifiuto(kErroreGeometria, "Paratia - parametri di resistenza sconosciuti",
                   "Wall - unknown resistance parameters");
  if (t.parametriResistenza == RESISTENZA_A_METRO) return std::nullopt;
  constexpr double kMmPerCm = 10.0;
  if (Millimetri(t.interasse) < RoundToInt(t.diametro, kMmPerCm))
    return Rifiuto(kErroreGeometria,
                   "L'interasse dei profilati è minore della loro larghezza: "
                   "gli elementi di una fila si sovrappongono",
                   "The element spacing is smaller than their width: the elements of a row overlap");
  if (t.nFile >= 2 && Millimetri(t.interasseFile) < RoundToInt(t.altezzaElemento, kMmPerCm))
    return Rifiuto(kErroreGeometria,
                   "L'interasse delle file è minore dell'altezza dei profilati: le file si sovrappongono",
                   "The row spacing is smaller than the elements' height: the rows overlap");
  return std::nullopt;
}

// A generic wall's stretches, each with a section the checks can read.
std::optional<Impedimento> ImpedimentoTratti() {
  for (std::int32_t i = 0; i < TrattiParatia.Count(); ++i)
    if (auto r = ImpedimentoTratto(TrattiParatia[i], i + 1)) return r;
  return std::nullopt;
}

// Whether `t` puts a stored head beam `testa` in use: a type that takes one
// with its switch on and no stem in its place, and the beam in the table.
bool TestaInUsoCon(const TIPOLOGIA_PARATIA& t, const CORDOLO& testa) {
  return Lavoro.nCordoli > 0 && testa.Presente && t.HasCordolo();
}

// How much of the wall's height (m) stands on `t`'s elements (AltezzaInTesta).
// A diaphragm's panel is cast like a pile and stops under its head beam; steel
// sheets and generic sections run up into the beam that caps them.
double AltezzaInTestaCon(const TIPOLOGIA_PARATIA& t, const CORDOLO* testa) {
  if (!Pali(t) && t.tipo != PARATIA_SETTO) return 0;
  if (Pali(t) && t.muro) return Muro.altezza + Muro.altezzaFondazione;
  return testa && TestaInUsoCon(t, *testa) ? CmInM(testa->Altezza) : 0;
}

// What stands on `t`'s head leaves the wall `altezza` m high a length: the
// stem with its plinth, or a head beam in use on any type.
std::optional<Impedimento> ImpedimentoTestaCon(const TIPOLOGIA_PARATIA& t, const CORDOLO* testa, double altezza) {
  if (Pali(t) && t.muro) {
    if (altezza - AltezzaInTestaCon(t, testa) > kTolleranza) return std::nullopt;
    return Rifiuto(kNessunErrore,
                   "L'altezza del muro in testa con la sua fondazione deve essere minore dell'altezza della paratia",
                   "The height of the stem with its foundation must be less than the wall height");
  }
  if (!testa || !TestaInUsoCon(t, *testa) || altezza - CmInM(testa->Altezza) > kTolleranza) return std::nullopt;
  return Rifiuto(kNessunErrore, "L'altezza del cordolo in testa deve essere minore dell'altezza della paratia",
                 "The height of the top curb must be less than the wall height");
}

// A beam of the table that stands on the wall: present and, the head beam,
// on a type that takes one with its switch on. A stem wall's beams stand
// whether or not it has anchor rows yet.
bool CordoloInOpera(const CORDOLO& c, int indice) {
  return c.Presente && (indice != 0 || TestaInUsoCon(Tipologia, c));
}

// Metres along the wall a beam takes (from, to), below the head: the head
// beam down from its top, every other one centred on its position, as the
// drawings lay them.
std::pair<double, double> Ingombro(const CORDOLO& c, int indice) {
  const double h = CmInM(c.Altezza);
  if (indice == 0) return {c.Quota, c.Quota + h};
  return {c.Quota - h / 2, c.Quota + h / 2};
}

// The stem and its bars as a write leaves them, from `muro` and `ferri`:
// what it changed held to the windows' ranges, then the stem's rule. Kept
// out of line: inlined into the write, GCC 12 takes the copies for unset.
[[gnu::noinline]] std::optional<Impedimento> ImpedimentoMuroScritto(const MURO& muro,
                                                                   const std::vector<FERRO_MURO>& ferri) {
  if (!Tipologia.muro) return std::nullopt;
  if (auto i = ImpedimentoLimiti(CampiMuro(), muro, Muro, {"Muro - ", "Stem - "})) return i;
  if (auto i = ImpedimentoLimitiLista(CampiFerroMuro(), ferri, FerriMuro,
                                      [](int n) { return NomeNumerato("Ferro del muro", "Stem bar", n); }))
    return i;
  return ImpedimentoMuro(Muro);
}

// `scrivi` run over the records `dati`, which are put back as they were
// when `regola` then refuses.
template <class Regola, class... T>
std::optional<Impedimento> Scrivi(const std::function<void()>& scrivi, Regola regola, T&... dati) {
  const std::tuple<T...> prima{dati...};
  scrivi();
  std::optional<Impedimento> i = regola();
  if (i) std::tie(dati...) = prima;
  return i;
}

}  // namespace

const CORDOLO* CordoloInUso(int indice) {
  const CORDOLO* c = GetCordolo(indice);
  if (!c || indice >= Lavoro.nCordoli || !c->Presente) return nullptr;
  // A stem wall without anchor rows stores no beam (nor its checks).
  if (Tipologia.muro && FileTiranti.IsEmpty()) return nullptr;
  if (indice == 0 && !TestaInUsoCon(Tipologia, *c)) return nullptr;
  return c;
}

std::string Impedimento::Testo() const { return InLingua(it, en); }

std::optional<Impedimento> ScriviParatia(const std::function<void()>& scrivi) {
  const TIPOLOGIA_PARATIA tipologia = Tipologia;
  const Lista<cTrattoParatia> tratti = TrattiParatia;
  const auto regola = [&]() -> std::optional<Impedimento> {
    if (auto i = ImpedimentoLimiti(CampiParatia(), tipologia, Tipologia, {"Paratia - ", "Wall - "})) return i;
    if (Tipologia.tipo == PARATIA_GENERICA)
      if (auto i = ImpedimentoLimitiLista(CampiTratto(), tratti, TrattiParatia,
                                          [](int n) { return NomeNumerato("Tratto", "Stretch", n); }))
        return i;
    if (auto i = ImpedimentoParatia()) return i;
    return ImpedimentoLarghezzeSuiPali();
  };
  return Scrivi(scrivi, regola, Tipologia, ArmaturaParatia, OpzioniArmature, TrattiParatia);
}

std::optional<Impedimento> ScriviCordolo(CORDOLO& c, ARMATURA_CORDOLO* armatura, int indice, bool nuovo,
                                         const std::function<void()>& scrivi) {
  const CORDOLO prima = c;
  const ARMATURA_CORDOLO primaArmatura = armatura ? *armatura : ARMATURA_CORDOLO();
  scrivi();
  const auto regola = [&]() -> std::optional<Impedimento> {
    const Nome nome = NomeNumerato("Cordolo", "Curb", indice + 1);
    if (auto i = ImpedimentoLimiti(CampiCordolo(), prima, c, nome)) return i;
    if (armatura && c.Materiale == CORDOLO_CA)
      if (auto i = ImpedimentoLimiti(CampiArmaturaCordolo(), primaArmatura, *armatura, nome)) return i;
    return ImpedimentoCordoloScritto(c, armatura, indice, nuovo);
  };
  std::optional<Impedimento> i = regola();
  if (i) {
    c = prima;
    if (armatura) *armatura = primaArmatura;
  }
  return i;
}

std::optional<Impedimento> ScriviPuntone(cFilePuntoni& p, int numero, const std::function<void()>& scrivi) {
  const cFilePuntoni prima = p;
  scrivi();
  std::optional<Impedimento> i =
      ImpedimentoLimiti(CampiPuntone(), prima, p, NomeNumerato("Fila puntoni", "Props row", numero));
  if (!i) i = ImpedimentoPuntone(p, numero);
  if (i) p = prima;
  return i;
}

std::optional<Impedimento> ImpedimentoCordoloScritto(const CORDOLO& c, const ARMATURA_CORDOLO* armatura, int indice,
                                                     bool nuovo) {
  if (auto i = ImpedimentoCordolo(c, armatura, indice + 1)) return i;
  // The head beam: the piles keep a length under it. Told before an overlap,
  // which a beam taller than the wall is bound to have too.
  if (indice == 0) {
    if (auto i = ImpedimentoLunghezzaElementi(&c)) return i;
    if (CordoloInOpera(c, 0))
      if (auto i = ImpedimentoTestaSuiPali(c)) return i;
  }
  return ImpedimentoPosizioneCordolo(c, indice, nuovo);
}

std::optional<Impedimento> ImpedimentoTratto(const cTrattoParatia& t, int numero) {
  return ImpedimentoCampi(CampiTratto(), t, kErroreGeometria, NomeNumerato("Tratto", "Stretch", numero));
}

std::optional<Impedimento> ImpedimentoPuntone(const cFilePuntoni& p, int numero) {
  if (auto i = ImpedimentoCampi(CampiPuntone(), p, kErrorePuntone, NomeNumerato("Fila puntoni", "Props row", numero)))
    return i;
  if (auto i = ImpedimentoPosizionePuntone(p, numero)) return i;
  // No window edits the width: a negative one is no strut, not one that
  // overlaps the next.
  if (p.Larghezza < 0) {
    Nome nome = NomeNumerato("Fila puntoni", "Props row", numero);
    nome.it += "Larghezza: il valore non può essere negativo";
    nome.en += "Width: the value cannot be negative";
    return Rifiuto(kErrorePuntone, std::move(nome.it), std::move(nome.en));
  }
  // The struts of a row stand side by side along the wall, each taking its
  // width, as they are counted.
  if (std::isfinite(p.Larghezza) && p.Larghezza >= 0 && Copre(MInCm(p.Interasse), p.Larghezza)) return std::nullopt;
  const std::string n = std::to_string(numero);
  return Rifiuto(kErrorePuntone,
                 "L'interasse della fila puntoni n° " + n + " è minore della larghezza dei puntoni: si sovrappongono",
                 "The spacing of props row n° " + n + " is smaller than the props' width: they overlap");
}

std::optional<Impedimento> ImpedimentoPuntoni() {
  for (std::size_t k = 0; k < FilePuntoni.size(); ++k)
    if (auto i = ImpedimentoPuntone(FilePuntoni[k], int(k) + 1)) return i;
  return std::nullopt;
}

std::optional<Impedimento> ScriviMuro(const std::function<void()>& scrivi) {
  const MURO muro = Muro;
  const std::vector<FERRO_MURO> ferri = FerriMuro;
  const auto regola = [&muro, &ferri] { return ImpedimentoMuroScritto(muro, ferri); };
  // The bars' count lives in the reinforcement record, with the wall's.
  return Scrivi(scrivi, regola, Muro, FerriMuro, ArmaturaParatia.nFerriMuro, OpzioniArmature.copriferroMuro,
                OpzioniArmature.diametroFerriMuro);
}

namespace {

// The one write of the stem bars: what a check reads of them before and
// after, and the stored checks marked when it changed.
std::optional<Impedimento> ScriviFerri(const std::function<void()>& scrivi, bool regola) {
  // Results made with nothing known of their bars belong to the bars as they
  // stand before this write.
  AdottaVerificheMuro();
  const std::vector<FERRO_MURO> prima = FerriMuro;
  std::optional<Impedimento> i;
  if (regola)
    i = ScriviMuro(scrivi);
  else
    scrivi();
  if (!StesseLettureFerri(FerriMuro, prima)) {
    SeguiVerificheMuro();
    ScartaVerificheNonLette();
    // No run of the checks follows a bar's write: the windows open on the
    // stem's checks, its failures and the summary learn here what it marked.
    if (Lavoro.risultatiArmature) Annuncia(EventoRisultati::VerificheEseguite);
  }
  return i;
}

}  // namespace

std::optional<Impedimento> ScriviFerroMuro(int k, const FERRO_MURO& ferro) {
  if (!FerroMuroEsiste(k))
    return Impedimento{0, "Il ferro modificato non è più nel muro: nessuna modifica applicata.",
                       "The edited bar is no longer in the stem: nothing was written."};
  return ScriviFerri([&] { FerriMuro[std::size_t(k)] = ferro; }, true);
}

std::optional<Impedimento> AggiungiFerroMuroCostruibile(const FERRO_MURO& ferro) {
  return ScriviFerri([&] { AggiungiFerroMuro(ferro); }, true);
}

void RimuoviFerroMuro(int k) {
  if (!FerroMuroEsiste(k)) return;
  ScriviFerri([&] { EliminaFerroMuro(k); }, false);
  TFerroTenuto::Tolto(k);
}

void DisponiFerriMuro(const std::function<void(std::vector<FERRO_MURO>&, std::vector<std::size_t>& da)>& disponi) {
  std::vector<std::size_t> da;
  ScriviFerri([&] { disponi(FerriMuro, da); }, false);
  if (!da.empty()) TFerroTenuto::Riordinati(da);
}

void DisponiDistintaFerriMuro() { DisponiFerriMuro(DistintaFerriMuro); }

std::optional<Impedimento> ImpedimentoParatia() { return ImpedimentoParatiaTratti(ArmaturaParatia.nTratti); }

bool MisureParatiaSignificative() {
  return !ImpedimentoCampi(CampiParatia(), Tipologia, kErroreGeometria, {"Paratia - ", "Wall - "});
}

std::optional<Impedimento> ImpedimentoInterasse() {
  const TIPOLOGIA_PARATIA& t = Tipologia;
  if (!Pali(t) && t.tipo != PARATIA_ACCIAIO) return std::nullopt;
  // Sizes that mean nothing leave nothing to measure apart, nor to count.
  if (auto i = ImpedimentoCampi(CampiParatia(), t, kErroreGeometria, {"Paratia - ", "Wall - "})) return i;
  if (t.tipo == PARATIA_ACCIAIO) {
    if (auto i = ImpedimentoInterasseAcciaio(t)) return i;
  } else if (!CheckInterassePali()) {
    // The window's own message, which has no English form.
    return Rifiuto(kErroreGeometria, "Errore interasse", "Errore interasse");
  }
  // Elements whose count only a file held carry a width of wall nobody
  // knows: nothing of one element is judged or measured.
  if (std::isnan(t.GetInterasseEffettivo()))
    return Rifiuto(kErroreGeometria, "Paratia - lunghezza in pianta fuori dall'intervallo: gli elementi non sono contati",
                   "Wall - length in plan out of range: the elements are not counted");
  return std::nullopt;
}

// The wall's reinforcement: the first `tratti` stretches and the options its
// section reads, each field a value its checks and quantities can take (a
// count of bars none or more, a bar, a stirrup, a spacing a size, a cover
// and a lap none or more, a stretch running down the wall). Judged after
// the section's own rule, whose message says more where both refuse.
namespace {

std::optional<Impedimento> ImpedimentoCampiArmatura(int tratti, std::int32_t errore) {
  const int n = std::clamp(tratti, 0, ARMATURA_PARATIA::kMaxTratti);
  for (int k = 0; k < n; ++k)
    if (auto i = ImpedimentoCampi(CampiTrattoArmatura(), TrattoArmatura::Di(ArmaturaParatia, k), errore,
                                  NomeNumerato("Armatura tratto", "Reinforcement stretch", k + 1)))
      return i;
  return ImpedimentoCampi(CampiOpzioniParatia(), OpzioniArmature, errore,
                          {"Opzioni armature - ", "Steel options - "});
}

// The options a concrete beam, or with `muro` the stem, reads.
std::optional<Impedimento> ImpedimentoOpzioniCordoloMuro(bool muro, std::int32_t errore) {
  const Nome nome{"Opzioni armature - ", "Steel options - "};
  if (auto i = ImpedimentoCampi(CampiOpzioniCordolo(), OpzioniArmature, errore, nome)) return i;
  if (!muro) return std::nullopt;
  return ImpedimentoCampi(CampiOpzioniMuro(), OpzioniArmature, errore, nome);
}

}  // namespace

std::optional<Impedimento> ImpedimentoParatiaTratti(int tratti) {
  if (auto i = ImpedimentoCampi(CampiParatia(), Tipologia, kErroreGeometria, {"Paratia - ", "Wall - "})) return i;
  switch (Tipologia.tipo) {
    case PARATIA_PALI:
      if (auto i = ImpedimentoPalo(tratti)) return i;
      if (auto i = ImpedimentoCampiArmatura(tratti, kErrorePalo)) return i;
      return ImpedimentoInterasse();
    case PARATIA_MICROPALI:
      if (auto i = ImpedimentoMicropalo()) return i;
      // Its one stretch carries no bars.
      if (auto i = ImpedimentoCampiArmatura(0, kErrorePalo)) return i;
      return ImpedimentoInterasse();
    case PARATIA_SETTO:
      if (auto i = ImpedimentoSetto(tratti)) return i;
      return ImpedimentoCampiArmatura(tratti, kErroreSetto);
    case PARATIA_T:
      if (auto i = ImpedimentoSezioneT(tratti)) return i;
      return ImpedimentoCampiArmatura(tratti, kErroreSetto);
    case PARATIA_ACCIAIO: return ImpedimentoInterasse();
    case PARATIA_GENERICA: return ImpedimentoTratti();
    // A type no window offers has no section to check, draw or price.
    default: return Rifiuto(kErroreGeometria, "Paratia - tipo paratia sconosciuto", "Wall - unknown type");
  }
}

std::optional<Impedimento> ImpedimentoCordolo(const CORDOLO& c, const ARMATURA_CORDOLO* armatura, int numero) {
  // A steel beam is checked by its area and modulus, and drawn by its sizes.
  if (auto i = ImpedimentoCampi(CampiCordolo(), c, kErroreCordolo, NomeNumerato("Cordolo", "Curb", numero)))
    return i;
  // A material no window offers would be checked and priced as steel.
  if (c.Materiale != CORDOLO_CA && c.Materiale != CORDOLO_ACCIAIO) {
    const std::string n = std::to_string(numero);
    return Rifiuto(kErroreCordolo, "Cordolo n° " + n + " - materiale sconosciuto", "Curb n° " + n + " - unknown material");
  }
  if (c.Materiale != CORDOLO_CA) return std::nullopt;
  if (armatura)
    if (auto i = ImpedimentoCampi(CampiArmaturaCordolo(), *armatura, kErroreCordolo,
                                  NomeNumerato("Armature del cordolo", "Steel of curb", numero)))
      return i;
  const std::string n = std::to_string(numero);
  // The checks lay the bars at the wall's cover and take the shear depth
  // from the beams' own.
  const double copertura = OpzioniArmature.copriferro;
  const double phiV = armatura ? armatura->dv : OpzioniArmature.diametroFerriMuro;
  const double phiH = armatura ? armatura->dh : OpzioniArmature.diametroFerriMuro;
  if (!DentroFaccia(copertura, phiV) || !DentroFaccia(copertura, phiH))
    return Rifiuto(kErroreCordolo, "Al copriferro dato le armature del cordolo n° " + n + " escono dalla sua sezione",
                   "At this concrete cover the bars of curb n° " + n + " stick out of its section");
  // The horizontal plane bends across the base between the vertical sides'
  // bars, the vertical plane across the height between the horizontal ones.
  if (!StratiDistinti(c.Base, copertura, phiV, phiV) || !StratiDistinti(c.Altezza, copertura, phiH, phiH) ||
      !(OpzioniArmature.copriferroMuro < std::min(c.Base, c.Altezza)))
    return Rifiuto(kErroreCordolo, "Il cordolo n° " + n + " è troppo piccolo per le sue armature al copriferro dato",
                   "Curb n° " + n + " is too small for its bars at this concrete cover");
  // The corner bars lie at the cover: each vertical side's bars, corners
  // included, fit between the horizontal sides' centres, and each
  // horizontal side's own, with the two corners, between the vertical
  // sides' centres.
  if (armatura && (!Affiancati(std::int64_t(armatura->nv) - 1, armatura->dv, c.Altezza - 2 * copertura) ||
                   !Affiancati(std::int64_t(armatura->nh) + 1, armatura->dh, c.Base - 2 * copertura)))
    return Rifiuto(kErroreCordolo, "Le armature del cordolo n° " + n + " non entrano affiancate nella sua sezione",
                   "The bars of curb n° " + n + " do not fit side by side in its section");
  if (auto i = ImpedimentoStaffeCordolo(c, armatura, n)) return i;
  return ImpedimentoOpzioniCordoloMuro(false, kErroreCordolo);
}

std::optional<Impedimento> ImpedimentoPosizioneCordolo(const CORDOLO& c, int indice, bool nuovo) {
  if (!CordoloInOpera(c, indice)) return std::nullopt;
  const auto [sopra, sotto] = Ingombro(c, indice);
  for (int j = 0; j < Lavoro.nCordoli; ++j) {
    const CORDOLO* altro = GetCordolo(j);
    if ((!nuovo && j == indice) || !altro || !CordoloInOpera(*altro, j)) continue;
    const auto [a, b] = Ingombro(*altro, j);
    if (!(sopra < b - kTolleranzaQuota && a < sotto - kTolleranzaQuota)) continue;
    // The beam window's own message, which has no English form.
    const std::string testo = "Posizione cordolo errata. Sovrapposizione con il cordolo nr. " + std::to_string(j + 1);
    return Rifiuto(kErroreCordolo, testo, testo);
  }
  return std::nullopt;
}

std::optional<Impedimento> ImpedimentoLarghezzeSuiPali() {
  if (const CORDOLO* testa = CordoloInUso(0))
    if (auto i = ImpedimentoTestaSuiPali(*testa)) return i;
  if (Tipologia.muro) return ImpedimentoPlintoSuiPali(Muro);
  return std::nullopt;
}

std::optional<Impedimento> ImpedimentoCordoloInUso(int indice) {
  const CORDOLO* c = CordoloInUso(indice);
  if (!c) return std::nullopt;
  const ARMATURA_CORDOLO* a = std::size_t(indice) < RisCordoli.size() ? &RisCordoli[std::size_t(indice)] : nullptr;
  return ImpedimentoCordoloScritto(*c, a, indice, false);
}

std::optional<Impedimento> ImpedimentoCordoli() {
  for (int b = 0; b < Lavoro.nCordoli; ++b)
    if (std::optional<Impedimento> i = ImpedimentoCordoloInUso(b)) return i;
  return std::nullopt;
}

std::optional<Impedimento> ImpedimentoMuro(const MURO& m) {
  for (double pendenza : {m.inclinazioneEsterna, m.inclinazioneInterna}) {
    if (!(std::fabs(pendenza) < kPendenzaLimite))
      return Rifiuto(kErroreGeometria, "L'inclinazione del paramento deve essere minore di 90°",
                     "The stem slope must be less than 90°");
    if (pendenza < 0)
      return Rifiuto(kErroreGeometria, "L'inclinazione del paramento non può essere negativa",
                     "The stem slope cannot be negative");
  }
  if (auto i = ImpedimentoCampi(CampiMuro(), m, kErroreGeometria, {"Muro - ", "Stem - "})) return i;
  if (!(m.GetSpessoreParamento(m.altezza) > 0))
    return Rifiuto(kErroreGeometria, "Lo spessore del paramento alla base deve essere maggiore di zero",
                   "The stem thickness at the base must be greater than zero");
  if (!(m.larghezzaFondazione >= 2 * m.GetSemiLarghezzaMax()))
    return Rifiuto(kErroreGeometria, "La larghezza della fondazione non può essere minore della base del paramento",
                   "The foundation width cannot be less than the stem's base");
  if (auto i = ImpedimentoPlintoSuiPali(m)) return i;
  if (auto i = ImpedimentoFerriMuro(m, true)) return i;
  return ImpedimentoOpzioniCordoloMuro(true, kErroreGeometria);
}

bool MuroMisurabile(const MURO& m) {
  return m.IsParamentoValido() && !ImpedimentoCampi(CampiMuro(), m, kErroreGeometria, {});
}

std::optional<Impedimento> ImpedimentoTendineTirante(const cTipoTirante& t) {
  const double foro = t.diametroPerforazione;
  switch (t.tipo) {
    case TIRANTE_ATTIVO_TREFOLI:
      if (!(t.nTrefoli >= 1 && t.areaTrefolo > 0 && std::isfinite(t.areaTrefolo)))
        return Rifiuto(kNessunErrore, "L'area dei trefoli deve essere maggiore di zero",
                       "The strand area must be greater than zero");
      // A strand laid as a round bar of its own area.
      if (!(std::sqrt(4 * t.areaTrefolo / std::numbers::pi) * DiametroFascio(t.nTrefoli) < foro))
        return Rifiuto(kNessunErrore, "I trefoli non entrano nel diametro di perforazione",
                       "The strands do not fit in the drilling diameter");
      return std::nullopt;
    case TIRANTE_PASSIVO_TONDINI: {
      if (!(t.nTondini >= 1 && t.diametroTondini > 0))
        return Rifiuto(kNessunErrore, "Il diametro dei tondini deve essere maggiore di zero",
                       "The rods diameter must be greater than zero");
      if (!(MmInCm(t.diametroTondini) * DiametroFascio(t.nTondini) < foro))
        return Rifiuto(kNessunErrore, "I tondini non entrano nel diametro di perforazione",
                       "The rods do not fit in the drilling diameter");
      return std::nullopt;
    }
    case TIRANTE_PASSIVO_TUBOLARE:
      return ImpedimentoTubo(t.spessoreTubolare, t.diametroTubolare, foro, kNessunErrore, kNessunErrore);
    default: return std::nullopt;
  }
}

std::optional<Impedimento> ImpedimentoEspansione(double coefficiente) {
  if (coefficiente >= 1) return std::nullopt;
  return Rifiuto(kNessunErrore,
                 "Il coefficiente di espansione deve essere almeno 1: il bulbo non può essere più stretto del foro",
                 "The expansion coefficient must be at least 1: the bulb cannot be narrower than the hole");
}

std::optional<Impedimento> ImpedimentoEspansioneTirante(const cTipoTirante& t) {
  return ImpedimentoEspansione(t.coeffEspansione);
}

std::optional<Impedimento> ImpedimentoTipoTirante(const cTipoTirante& t) {
  if (auto i = ImpedimentoAcciaioTirante(t)) return i;
  if (auto i = ImpedimentoTendineTirante(t)) return i;
  if (auto i = ImpedimentoEspansioneTirante(t)) return i;
  return ImpedimentoCampi(CampiTipoTirante(), t, kNessunErrore, {"Tipologia tirante - ", "Anchor type - "});
}

std::optional<Impedimento> ImpedimentoTipoTiranteScritto(const cTipoTirante& t, int indice, int esclusa) {
  if (auto i = ImpedimentoTipoTirante(t)) return i;
  for (std::int32_t k = 0; k < FileTiranti.Count(); ++k)
    if (k != esclusa && FileTiranti[k].tipo == indice)
      if (auto i = ImpedimentoForiTiranti(FileTiranti[k], t, k + 1)) return i;
  return std::nullopt;
}


bool AltezzaMuroNellaFinestra(const MURO& m) { return limiti::kAltezzaMuro.Contiene(m.altezza); }

double AltezzaInTesta(const CORDOLO* testa) {
  // A stem or plinth stored with a height outside its window takes no height
  // off the piles: their head and length are then unknown, never moved by a
  // refused value.
  const bool altezzeNelleFinestre = AltezzaMuroNellaFinestra(Muro) && Muro.altezzaFondazione > 0 &&
                                    limiti::kAltezzaFondazione.Contiene(Muro.altezzaFondazione);
  if (Pali(Tipologia) && Tipologia.muro && !altezzeNelleFinestre) return std::numeric_limits<double>::quiet_NaN();
  return AltezzaInTestaCon(Tipologia, testa);
}

std::optional<Impedimento> ImpedimentoLunghezzaElementi(const CORDOLO* testa, double altezza) {
  return ImpedimentoTestaCon(Tipologia, testa, altezza);
}

std::optional<Impedimento> ImpedimentoLunghezzaElementi(const CORDOLO* testa) {
  return ImpedimentoLunghezzaElementi(testa, Dimensioni.altezzaTotale);
}

std::optional<Impedimento> ImpedimentoLunghezzaElementi() { return ImpedimentoLunghezzaElementi(GetCordolo(0)); }

std::optional<Impedimento> ImpedimentoTipologia(double altezza) {
  // The switch clears the analysis: the next design lays the options'.
  if (auto i = ImpedimentoParatiaTratti(0)) return i;
  // Only piles and micropiles keep a stem.
  TIPOLOGIA_PARATIA t = Tipologia;
  if (!Pali(t)) t.muro = 0;
  const CORDOLO* testa = GetCordolo(0);
  if (auto i = ImpedimentoTestaCon(t, testa, altezza)) return i;
  if (!testa || !TestaInUsoCon(t, *testa)) return std::nullopt;
  if (auto i = ImpedimentoCordolo(*testa, nullptr, 1)) return i;
  // The new type's piles under the head beam it puts in use.
  return ImpedimentoTestaSuiPali(*testa);
}

std::optional<Impedimento> ImpedimentoLunghezzeTirante(const LunghezzeTirante& l, int numero) {
  const std::string n = std::to_string(numero);
  // An anchor has a length, and a bond of none at the least.
  if (l.totale <= 0 || l.fondazione < 0)
    return Rifiuto(kNessunErrore,
                   "La fila di tiranti n° " + n + " deve avere una lunghezza e una fondazione non negativa",
                   "Anchor row n° " + n + " must have a length and a foundation length that is not negative");
  if (std::isfinite(l.totale) && std::isfinite(l.fondazione) && Millimetri(l.fondazione) <= Millimetri(l.totale))
    return std::nullopt;
  return Rifiuto(kNessunErrore,
                 "La lunghezza di fondazione della fila di tiranti n° " + n + " non può superare la lunghezza totale",
                 "The foundation length of anchor row n° " + n + " cannot be greater than the total length");
}

std::optional<Impedimento> ImpedimentoFilaTiranti(const FILE_TIRANTI& f, int numero) {
  if (auto i = ImpedimentoCampi(CampiFilaTiranti(), f, kNessunErrore, NomeNumerato("Fila tiranti", "Anchor row", numero)))
    return i;
  if (auto i = ImpedimentoPosizioneFilaTiranti(f, numero)) return i;
  // A row of no type has no hole, tendon or resistance: nothing of it can
  // be built, counted or checked.
  const cTipoTirante* t = f.GetTipo();
  if (!t) {
    const std::string n = std::to_string(numero);
    return Rifiuto(kNessunErrore, "La fila di tiranti n° " + n + " non ha una tipologia di tiranti definita",
                   "Anchor row n° " + n + " has no defined anchor type");
  }
  if (auto i = ImpedimentoForiTiranti(f, *t, numero)) return i;
  // A designed row's lengths come with the results, not from the row.
  if (t->calcolo != TIRANTE_VERIFICA) return std::nullopt;
  return ImpedimentoLunghezzeTirante({f.lunghezza, f.fondazione}, numero);
}

std::optional<Impedimento> ImpedimentoFilaTirantiInUso(int k) {
  const FILE_TIRANTI* f = GetFilaTiranti(k);
  if (!f) return std::nullopt;
  if (auto i = ImpedimentoFilaTiranti(*f, k + 1)) return i;
  if (const std::optional<LunghezzeTirante> l = GetLunghezzeFila(k)) return ImpedimentoLunghezzeTirante(*l, k + 1);
  return std::nullopt;
}

std::optional<Impedimento> ImpedimentoOpzioniArmature() {
  if (auto i = ImpedimentoParatia()) return i;
  if (auto i = ImpedimentoParatiaTratti(0)) return i;
  // The stem's bars stay when the design is cleared: the stem is laid with
  // them, and with the options' diameter only while it has none.
  if (Tipologia.muro)
    if (auto i = ImpedimentoMuro(Muro)) return i;
  for (int b = 0; b < Lavoro.nCordoli; ++b) {
    if (auto i = ImpedimentoCordoloInUso(b)) return i;
    if (const CORDOLO* c = CordoloInUso(b))
      if (auto i = ImpedimentoCordolo(*c, nullptr, b + 1)) return i;
  }
  return std::nullopt;
}

std::optional<Impedimento> ImpedimentoProgetto() {
  if (auto i = ImpedimentoParatia()) return i;
  if (Tipologia.muro)
    if (auto i = ImpedimentoMuro(Muro)) return i;
  if (auto i = ImpedimentoCordoli()) return i;
  for (const cTipoTirante& t : TipiTiranti)
    if (auto i = ImpedimentoTipoTirante(t)) return i;
  if (auto i = ImpedimentoPuntoni()) return i;
  if (auto i = ImpedimentoLunghezzaElementi()) return i;
  for (std::int32_t k = 0; k < FileTiranti.Count(); ++k)
    if (auto i = ImpedimentoFilaTirantiInUso(k)) return i;
  return std::nullopt;
}
