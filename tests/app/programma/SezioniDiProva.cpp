#include "tests/app/programma/SezioniDiProva.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <regex>
#include <sstream>

#include "model/Armatura.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/Estremi.h"
#include "model/Materiali.h"
#include "model/Puntoni.h"
#include "model/ResistenzeProgetto.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Tiranti.h"
#include "model/Tipologia.h"
#include "tests/fixture/ImpaccamentiDiProva.h"

namespace sezioni_prova {

namespace {

bool CordoloInUso(int i) {
  const CORDOLO* c = GetCordolo(i);
  return c && i < Lavoro.nCordoli && c->Presente && !(i == 0 && !Tipologia.HasCordolo());
}

// Bars that touch are laid; a rounding of the data must not part them (cm).
constexpr double kTolleranza = 1e-6;
constexpr double kStriscia = 100.0;  // cm of diaphragm laid
constexpr double kPi = std::numbers::pi;

double Cm(double mm) { return mm / 10; }

struct Cerchio {
  double x, y, r;
};

// An axis-aligned box of concrete (cm).
struct Scatola {
  double x0, y0, x1, y1;
  bool Contiene(const Cerchio& c) const {
    return c.x - c.r >= x0 - kTolleranza && c.x + c.r <= x1 + kTolleranza && c.y - c.r >= y0 - kTolleranza &&
           c.y + c.r <= y1 + kTolleranza;
  }
};

bool Staccati(const Cerchio& a, const Cerchio& b) {
  return std::hypot(a.x - b.x, a.y - b.y) + kTolleranza >= a.r + b.r;
}

// Two layers of bars at levels a below b (cm) of diameters da and db: the
// lower layer stays below the upper one, clear of it.
bool StratiSeparati(double a, double da, double b, double db) { return b - a + kTolleranza >= (da + db) / 2; }

// n bars of diameter d (cm) side by side along y = quota, centred on x =
// centro across `larghezza`, each in the middle of its share.
std::vector<Cerchio> Fila(int n, double d, double quota, double centro, double larghezza) {
  std::vector<Cerchio> fila;
  for (int i = 0; i < n; ++i)
    fila.push_back({centro - larghezza / 2 + (i + 0.5) * larghezza / n, quota, d / 2});
  return fila;
}

// n bars of diameter d (cm) along y = quota with their centres evenly from
// x = da to x = a, the first and the last there: the corner bars at the
// cover and those of the side between them. One bar stands at the middle.
std::vector<Cerchio> TraGliSpigoli(int n, double d, double quota, double da, double a) {
  std::vector<Cerchio> fila;
  for (int i = 0; i < n; ++i) fila.push_back({n == 1 ? (da + a) / 2 : da + (a - da) * i / (n - 1), quota, d / 2});
  return fila;
}

// Whether every bar lies in the concrete (`dentro`) clear of the others.
template <class Dentro>
bool Posati(const std::vector<Cerchio>& barre, Dentro dentro) {
  for (std::size_t i = 0; i < barre.size(); ++i) {
    if (!dentro(barre[i])) return false;
    for (std::size_t j = i + 1; j < barre.size(); ++j)
      if (!Staccati(barre[i], barre[j])) return false;
  }
  return true;
}

// What one stretch lays, or before the design the options.
struct Strato {
  int n1 = 0, n2 = 0;
  double d1 = 0, d2 = 0;  // cm
  double staffe = 0;      // cm
  double passo = 0;       // cm; 0 for no stirrups along the wall
  int bracci = 0;         // 0: none laid yet
};

std::vector<Strato> Strati() {
  const ARMATURA_PARATIA& a = ArmaturaParatia;
  const OPZIONI_ARMATURE& o = OpzioniArmature;
  const int n = std::clamp(a.nTratti, 0, ARMATURA_PARATIA::kMaxTratti);
  if (n == 0) {
    // The design lays the options' bars; a diaphragm's stirrups with the
    // options' legs.
    const int bracci = Tipologia.tipo == PARATIA_SETTO ? o.bracciStaffe : 0;
    return {{1, 1, Cm(o.diametroFerri), Cm(o.diametroFerri), Cm(o.diametroStaffe), 0, bracci}};
  }
  std::vector<Strato> s;
  for (std::size_t k = 0; k < std::size_t(n); ++k)
    s.push_back({a.nFerri[k], a.nFerriInf[k], Cm(a.diametro[k]), Cm(a.diametroInf[k]), Cm(a.diametroStaffe[k]),
                 a.passoStaffe[k], a.bracci[k]});
  return s;
}

void Aggiungi(std::vector<Difetto>& d, Parte p, const std::string& testo, int cordolo = -1) {
  d.push_back({p, testo, cordolo});
}

// Stirrups along the element, each clear of the next.
bool StaffeStaccate(double passo, double diametro) { return !(passo > 0) || passo + kTolleranza >= diametro; }

void Palo(std::vector<Difetto>& d) {
  const double R = Tipologia.diametro / 2;
  const double c = OpzioniArmature.copriferro;
  for (const Strato& s : Strati()) {
    // Inside the stirrup ring, which the cover reaches.
    const double interno = R - c - s.staffe;
    if (!(c >= 0 && interno > 0)) {
      Aggiungi(d, Parte::Paratia, "pile: no room inside the stirrup");
      continue;
    }
    const Cerchio anello{0, 0, interno};
    std::vector<Cerchio> barre;
    const double r = interno - s.d1 / 2;
    for (int i = 0; i < s.n1; ++i) {
      const double a = 2 * kPi * i / s.n1;
      barre.push_back({r * std::cos(a), r * std::sin(a), s.d1 / 2});
    }
    const auto dentro = [&anello](const Cerchio& b) {
      return std::hypot(b.x, b.y) + b.r <= anello.r + kTolleranza;
    };
    if (!Posati(barre, dentro)) Aggiungi(d, Parte::Paratia, "pile: bars outside the stirrup or on each other");
    if (!StaffeStaccate(s.passo, s.staffe)) Aggiungi(d, Parte::Paratia, "pile: stirrups on each other");
  }
}

// A few piles of each row laid where the rows put them (a staggered wall's
// odd rows half a spacing along), each pair measured: round piles that
// overlap cannot both be drilled. At a millimetre, as the data are.
void Pianta(std::vector<Difetto>& d) {
  constexpr int kPaliPerFila = 4;
  const TIPOLOGIA_PARATIA& t = Tipologia;
  if (t.nFile < 1 || !(t.interasse > 0) || (t.nFile > 1 && !(t.interasseFile > 0)))
    return Aggiungi(d, Parte::Paratia, "no piles laid in rows");
  std::vector<Cerchio> pali;
  for (int fila = 0; fila < t.nFile; ++fila)
    for (int k = 0; k < kPaliPerFila; ++k) {
      const double sfalsato = t.allineamento == FILE_SFALSATE && fila % 2 == 1 ? t.interasse / 2 : 0.0;
      pali.push_back({std::round((k * t.interasse + sfalsato) * 1000), std::round(fila * t.interasseFile * 1000),
                      std::round(t.diametro * 10) / 2});
    }
  if (!Posati(pali, [](const Cerchio&) { return true; })) Aggiungi(d, Parte::Paratia, "piles on each other");
}

void Micropalo(std::vector<Difetto>& d) {
  const OPZIONI_ARMATURE& o = OpzioniArmature;
  if (!(o.spessoreTubolare > 0 && 2 * o.spessoreTubolare < o.diametroTubolare))
    Aggiungi(d, Parte::Paratia, "micropile: a tube without a bore");
  if (!(Cm(o.diametroTubolare) < Tipologia.diametro))
    Aggiungi(d, Parte::Paratia, "micropile: tube wider than its hole");
}

// The legs of a stirrup side by side across `larghezza`, and the stirrups
// clear of each other along the wall.
void Staffe(std::vector<Difetto>& d, const Strato& s, double larghezza, const char* dove) {
  if (s.bracci > 0 && !(s.bracci * s.staffe <= larghezza + kTolleranza))
    Aggiungi(d, Parte::Paratia, std::string(dove) + ": stirrup legs wider than the concrete");
  if (!StaffeStaccate(s.passo, s.staffe)) Aggiungi(d, Parte::Paratia, std::string(dove) + ": stirrups on each other");
}

void Setto(std::vector<Difetto>& d) {
  const double h = Tipologia.spessore * 100;
  const double c = OpzioniArmature.copriferro;
  const Scatola striscia{0, 0, kStriscia, h};
  const auto dentro = [&striscia](const Cerchio& b) { return striscia.Contiene(b); };
  for (const Strato& s : Strati()) {
    if (!Posati(Fila(s.n1, s.d1, h - c, kStriscia / 2, kStriscia), dentro) ||
        !Posati(Fila(s.n2, s.d2, c, kStriscia / 2, kStriscia), dentro) || !StratiSeparati(c, s.d2, h - c, s.d1))
      Aggiungi(d, Parte::Paratia, "diaphragm: bars outside the concrete or on each other");
    Staffe(d, s, kStriscia, "diaphragm");
  }
}

void SezioneT(std::vector<Difetto>& d) {
  const TIPOLOGIA_PARATIA& t = Tipologia;
  const double B = t.larghezzaAla, hf = t.spessoreAla, b0 = t.spessoreAnima, H = t.altezzaT;
  if (!(B > 0 && hf > 0 && b0 > 0 && H > 0)) return Aggiungi(d, Parte::Paratia, "T: a size of nothing");
  if (t.nElementi < 0) return Aggiungi(d, Parte::Paratia, "T: fewer panels than none");
  if (!(hf < H)) return Aggiungi(d, Parte::Paratia, "T: the flange fills the section");
  if (!(b0 <= B)) return Aggiungi(d, Parte::Paratia, "T: the web is wider than the flange");
  const double c = OpzioniArmature.copriferro;
  // The web runs the whole height: where it meets the flange the flange is wider.
  const Scatola ala{0, H - hf, B, H};
  const Scatola anima{(B - b0) / 2, 0, (B + b0) / 2, H};
  const auto dentro = [&](const Cerchio& b) { return ala.Contiene(b) || anima.Contiene(b); };
  for (const Strato& s : Strati()) {
    // The flange face's bars across the concrete at their level.
    const double quota = H - c;
    const double larghezza = quota - s.d1 / 2 + kTolleranza >= H - hf ? B : b0;
    if (!Posati(Fila(s.n1, s.d1, quota, B / 2, larghezza), dentro) || !Posati(Fila(s.n2, s.d2, c, B / 2, b0), dentro) ||
        !StratiSeparati(c, s.d2, quota, s.d1))
      Aggiungi(d, Parte::Paratia, "T: bars outside the concrete or on each other");
    Staffe(d, s, b0, "T");
  }
}


// What a beam takes along the wall (m below the head): the head beam hangs
// from its top, where its rows are tied half its height down; the others
// are drawn centred on their position.
std::pair<double, double> Ingombro(const CORDOLO& k, int i) {
  const double h = k.Altezza / 100;
  return i == 0 ? std::pair{k.Quota, k.Quota + h} : std::pair{k.Quota - h / 2, k.Quota + h / 2};
}

bool Positivo(double v) { return std::isfinite(v) && v > 0; }

// The most rows of piles a wall has.
constexpr int kMaxFile = 9;
// No stem or plinth stands past the 100 m of the tallest wall above ground
// the program takes; no bulb is poured ten times as wide as its hole.
constexpr double kMuroMassimo = 100;  // m
constexpr double kEspansioneMassima = 10;

bool SuPali() { return Tipologia.tipo == PARATIA_PALI || Tipologia.tipo == PARATIA_MICROPALI; }

// Whether `larghezza` cm covers `ingombro` cm, both at a millimetre.
bool Copre(double larghezza, double ingombro) { return std::round(larghezza * 10) >= std::round(ingombro * 10); }

// Across the wall (cm), from the first row's piles to the last's: each
// row's piles laid on its line, the rows one behind the other.
double LarghezzaFile() {
  const TIPOLOGIA_PARATIA& t = Tipologia;
  double da = 0, a = 0;
  for (int r = 0; r < std::clamp(t.nFile, 1, kMaxFile); ++r) {
    const double y = r * t.interasseFile * 100;
    da = std::min(da, y - t.diametro / 2);
    a = std::max(a, y + t.diametro / 2);
  }
  return a - da;
}

// Whether point (x, y) cm of the stem's frame lies in its concrete: in the
// stem between its faces down to its base, or in the plinth under it; a
// millimetre of slack.
bool NelMuro(const MURO& m, double x, double y) {
  constexpr double kMm = 0.1;
  const double H = m.altezza * 100, hp = m.altezzaFondazione * 100, B = m.larghezzaFondazione * 100;
  if (y <= -H + kMm && y >= -H - hp - kMm && std::fabs(x) <= B / 2 + kMm) return true;
  if (y > kMm || y < -H - kMm) return false;
  const double fondo = std::min(-y, H), testa = m.spessoreTesta * 100 / 2;
  const double valle = -testa - fondo * std::tan(m.inclinazioneEsterna * kPi / 180);
  const double monte = testa + fondo * std::tan(m.inclinazioneInterna * kPi / 180);
  return x >= valle - kMm && x <= monte + kMm;
}

void Cordolo(std::vector<Difetto>& d, int i) {
  const CORDOLO& k = Cordoli[std::size_t(i)];
  const std::string nome = "beam " + std::to_string(i + 1) + ": ";
  if (!(k.Quota >= 0)) return Aggiungi(d, Parte::Cordolo, nome + "no place", i);
  for (int j = 0; j < Lavoro.nCordoli; ++j) {
    if (j == i || !CordoloInUso(j)) continue;
    const auto [a, b] = Ingombro(k, i);
    const auto [p, q] = Ingombro(Cordoli[std::size_t(j)], j);
    if (a < q - 1e-9 && p < b - 1e-9) Aggiungi(d, Parte::Cordolo, nome + "on beam " + std::to_string(j + 1), i);
  }
  if (k.Materiale != CORDOLO_CA) {
    // A steel beam bends on its modulus and shears on its area.
    if (!Positivo(k.Area) || !Positivo(k.ModuloResistenza))
      Aggiungi(d, Parte::Cordolo, nome + "a steel section of nothing", i);
    return;
  }
  if (!Positivo(k.Base) || !Positivo(k.Altezza)) return Aggiungi(d, Parte::Cordolo, nome + "no concrete", i);
  // A concrete head beam is cast over the pile rows it caps.
  if (i == 0 && SuPali() && !Tipologia.muro && !Copre(k.Base, LarghezzaFile()))
    Aggiungi(d, Parte::Cordolo, nome + "narrower than the pile rows under it", i);
  const ARMATURA_CORDOLO* a = std::size_t(i) < RisCordoli.size() ? &RisCordoli[std::size_t(i)] : nullptr;
  const OPZIONI_ARMATURE& o = OpzioniArmature;
  const double B = k.Base, H = k.Altezza, c = o.copriferro;
  // Before the design: a bar of the options at each corner, the options' legs.
  const int nv = a ? a->nv : 2, nh = a ? a->nh : 0;
  const double dv = Cm(a ? a->dv : o.diametroFerriMuro), dh = Cm(a ? a->dh : o.diametroFerriMuro);
  const double staffe = Cm(a ? a->dst : o.diametroStaffeMuro);
  const int bracciV = a ? a->Nbv : o.bracciStaffeMuro, bracciH = a ? a->Nbh : o.bracciStaffeMuro;
  const std::string& n = nome;
  const Scatola sezione{0, 0, B, H};
  // The checks lay the corner bars at the cover: the vertical sides' bars
  // from corner to corner along the height, the horizontal sides' between
  // the corners along the base (with the corners, as the checks count them).
  const auto dentro = [&sezione](const Cerchio& b) { return sezione.Contiene(b); };
  bool posati = nv >= 1 && nh >= 0 && dv > 0 && dh > 0 && StratiSeparati(c, dv, B - c, dv) &&
                StratiSeparati(c, dh, H - c, dh);
  for (double x : {c, B - c}) {
    std::vector<Cerchio> lato;
    for (const Cerchio& b : TraGliSpigoli(posati ? nv : 0, dv, x, c, H - c)) lato.push_back({b.y, b.x, b.r});
    posati = posati && Posati(lato, dentro);
  }
  for (double y : {c, H - c}) posati = posati && Posati(TraGliSpigoli(posati ? nh + 2 : 0, dh, y, c, B - c), dentro);
  if (!posati) Aggiungi(d, Parte::Cordolo, n + "bars outside the concrete or on each other", i);
  if (!(bracciV * staffe <= B + kTolleranza) || !(bracciH * staffe <= H + kTolleranza))
    Aggiungi(d, Parte::Cordolo, n + "stirrup legs wider than the beam", i);
  if (a && !StaffeStaccate(a->sst, staffe)) Aggiungi(d, Parte::Cordolo, n + "stirrups on each other", i);
  if (a && (!Positivo(a->dst) || a->Nbv < 1 || a->Nbh < 1 || !(a->sst >= 0)))
    Aggiungi(d, Parte::Cordolo, n + "stirrups of nothing", i);
  // The shear depth is taken below the beams' own cover.
  if (!(o.copriferroMuro < std::min(B, H))) Aggiungi(d, Parte::Cordolo, n + "no depth below the cover", i);
}

bool Elencato(const FERRO_MURO& f) { return f.sagoma != 4 && f.sagoma != 5 && f.sagoma != 9; }

void Muro_(std::vector<Difetto>& d) {
  const MURO& m = Muro;
  for (double p : {m.inclinazioneEsterna, m.inclinazioneInterna})
    if (!(p >= 0 && p < 90)) return Aggiungi(d, Parte::Muro, "stem: a face that leaves it no foot");
  for (double v : {m.altezza, m.spessoreTesta})
    if (!(v >= 0 && v <= kMuroMassimo)) return Aggiungi(d, Parte::Muro, "stem: a size below nothing or past any wall");
  for (double v : {m.larghezzaFondazione, m.altezzaFondazione})
    if (!(v > 0 && v <= kMuroMassimo)) return Aggiungi(d, Parte::Muro, "stem: a plinth of nothing or past any wall");
  if (SuPali() && !Copre(m.larghezzaFondazione * 100, LarghezzaFile()))
    Aggiungi(d, Parte::Muro, "stem: a plinth narrower than the pile rows under it");
  const double testa = m.spessoreTesta * 100;
  const double base = testa + (m.altezza * (std::tan(m.inclinazioneEsterna * kPi / 180) +
                                            std::tan(m.inclinazioneInterna * kPi / 180))) * 100;
  if (!(std::min(testa, base) > 0)) return Aggiungi(d, Parte::Muro, "stem: no thickness");
  // The plinth is centred on the wall's axis, the stem's faces lean off it
  // each its own way: the plinth reaches past the farther one.
  const double valle = testa / 2 + m.altezza * std::tan(m.inclinazioneEsterna * kPi / 180) * 100;
  const double monte = testa / 2 + m.altezza * std::tan(m.inclinazioneInterna * kPi / 180) * 100;
  if (!(m.larghezzaFondazione * 100 / 2 + kTolleranza >= std::max(valle, monte)))
    Aggiungi(d, Parte::Muro, "stem wider than its plinth");
  // Its two layers of vertical bars, at the cover from its faces, at its
  // thinnest section; every bar at the cover inside the concrete.
  const double c = OpzioniArmature.copriferroMuro;
  double verticale = 0, grosso = 0;
  const std::size_t n = std::min(FerriMuro.size(), std::size_t(std::max(ArmaturaParatia.nFerriMuro, 0)));
  for (std::size_t i = 0; i < n; ++i) {
    const FERRO_MURO& f = FerriMuro[i];
    // Every bar, however the schedule counts it, has a size and lies in the
    // concrete.
    if (!Positivo(f.diametro) || f.nTondini < 0) Aggiungi(d, Parte::Muro, "stem: a bar of nothing");
    for (int v = 0; v < std::clamp(f.nVertici, 0, FERRO_MURO::kMaxVertici); ++v)
      if (!NelMuro(m, f.vertici[std::size_t(v)].x, f.vertici[std::size_t(v)].y)) {
        Aggiungi(d, Parte::Muro, "stem: a bar outside the concrete");
        break;
      }
    if (!Elencato(f)) continue;
    grosso = std::max(grosso, Cm(f.diametro));
    // A metre of stem holds each bar's count side by side, whatever its shape.
    if (!Posati(Fila(f.nTondini, Cm(f.diametro), c, kStriscia / 2, kStriscia),
                [](const Cerchio& b) { return Scatola{0, -1e9, kStriscia, 1e9}.Contiene(b); }))
      Aggiungi(d, Parte::Muro, "stem: a bar's count on each other");
    if (f.sagoma != 2 && f.sagoma != 3) continue;
    verticale = std::max(verticale, Cm(f.diametro));
  }
  if (n == 0) grosso = verticale = Cm(OpzioniArmature.diametroFerriMuro);
  const double sottile = std::min(testa, base);
  if (!StratiSeparati(c, verticale, sottile - c, verticale) || !(grosso / 2 <= c + kTolleranza))
    Aggiungi(d, Parte::Muro, "stem: bars outside the concrete or on each other");
  if (!(m.altezza + m.altezzaFondazione < Dimensioni.altezzaTotale - kTolleranza))
    Aggiungi(d, Parte::Altezze, "stem and plinth as tall as the wall");
}

void TestaPali(std::vector<Difetto>& d) {
  if (Tipologia.muro || !CordoloInUso(0)) return;
  // Piles, micropiles or panels of no length stand under a beam as tall as
  // the wall.
  if (!(Cordoli[0].Altezza / 100 < Dimensioni.altezzaTotale - kTolleranza))
    Aggiungi(d, Parte::Altezze, "head beam as tall as the wall");
}

// Across n bars of radius r side by side, as tightly as the tests lay them.
double Ingombro(int barre, double r) { return 2 * r * impaccamenti_prova::RaggioMinimoPosato(barre); }

// The grout, the steel and the price read every type a row has, strands
// included; the bond is poured at least as wide as the hole.
void Tirante(std::vector<Difetto>& d, const cTipoTirante& t) {
  const bool letto = t.IsUsato() != 0;
  auto aggiungi = [&d, letto](const char* testo) { d.push_back({Parte::Tirante, testo, -1, letto}); };
  const double foro = t.diametroPerforazione;
  if (!(t.coeffEspansione >= 1)) aggiungi("a bond narrower than its hole");
  if (!(t.coeffEspansione <= kEspansioneMassima)) aggiungi("a bond past any bulb poured");
  if (!Positivo(foro)) aggiungi("no hole");
  if (!(std::isfinite(t.rbkMalta) && t.rbkMalta >= 0)) aggiungi("grout weaker than none");
  if (t.tipo == TIRANTE_ATTIVO_TREFOLI && !(std::isfinite(t.coeffCaduta) && t.coeffCaduta >= 0))
    aggiungi("strands losing less than no tension");
  // A tendon of one of the three kinds, designed or checked, of a steel
  // grade of the table's 17.
  if (t.tipo < 0 || t.tipo > 2) aggiungi("a tendon of no kind");
  if (t.calcolo < 0 || t.calcolo > 1) aggiungi("neither designed nor checked");
  if (t.acciaio < 0 || t.acciaio > 16) aggiungi("a steel grade past the table");
  switch (t.tipo) {
    case TIRANTE_ATTIVO_TREFOLI:
      if (!(t.nTrefoli >= 1 && t.areaTrefolo > 0)) aggiungi("strands without steel");
      // A strand is a round bar of its area, laid as rods are.
      if (!(Ingombro(t.nTrefoli, std::sqrt(t.areaTrefolo / kPi)) < foro)) aggiungi("strands wider than the hole");
      break;
    case TIRANTE_PASSIVO_TONDINI:
      if (!(t.nTondini >= 1 && t.diametroTondini > 0)) aggiungi("rods without steel");
      if (!(Ingombro(t.nTondini, Cm(t.diametroTondini) / 2) < foro)) aggiungi("rods wider than the hole");
      break;
    case TIRANTE_PASSIVO_TUBOLARE:
      if (!Positivo(t.spessoreTubolare) || !(2 * t.spessoreTubolare < t.diametroTubolare) ||
          !(Cm(t.diametroTubolare) < foro))
        aggiungi("tube without a bore or wider than the hole");
      break;
    default: break;
  }
}

// A strut's stress divides by its area and is judged against its design
// stress; the analysis buckles it on its inertia, elastic modulus and
// length, and counts the struts by their spacing. Its section modulus is
// only printed.
void Puntone(std::vector<Difetto>& d, const cFilePuntoni& p) {
  for (double v : {p.Area, p.InerziaMinima, p.ModuloElastico, p.TensioneProgetto, p.Lunghezza, p.Interasse})
    if (!Positivo(v)) return Aggiungi(d, Parte::Puntone, "strut: a size of nothing");
  if (!(std::isfinite(p.ModuloResistenza) && p.ModuloResistenza >= 0))
    Aggiungi(d, Parte::Puntone, "strut: a modulus of less than nothing");
  if (!std::isfinite(p.Inclinazione)) Aggiungi(d, Parte::Puntone, "strut: no slope");
  if (p.NumeroPuntoni < 0) Aggiungi(d, Parte::Puntone, "strut: a negative count");
  // On the wall, from its head (level 0) down to its toe, at a millimetre;
  // clear of the wall's ends by none or more.
  if (!(p.Ordinata <= 0 && std::round(-p.Ordinata * 1000) <= std::round(Dimensioni.altezzaTotale * 1000)))
    Aggiungi(d, Parte::Puntone, "strut: off the wall");
  if (!(std::isfinite(p.Franco) && p.Franco >= 0)) Aggiungi(d, Parte::Puntone, "strut: counted past the wall's ends");
  // The struts side by side along the row, each as wide as it takes.
  if (!(std::isfinite(p.Larghezza) && p.Larghezza >= 0) || !Copre(p.Interasse * 100, p.Larghezza))
    Aggiungi(d, Parte::Puntone, "strut: struts on each other");
}

// Whether a stored record holds a design: one of a row added after the
// analysis holds no step and no value.
bool HaProgetto(const RISULTATI_TIRANTE& r) { return r.tiro.Count() > 0 || r.valori[0] != 0 || r.valori[1] != 0; }

// A row of anchors drilled side by side at its spacing, its anchors as long
// as they are given (a type in check mode) or designed (the stored design);
// the bond none or more and within the anchor.
void FilaTiranti(std::vector<Difetto>& d, int k) {
  const FILE_TIRANTI& f = FileTiranti[k];
  const cTipoTirante* t = f.GetTipo();
  if (!t) return;
  auto aggiungi = [&d](const std::string& testo) { d.push_back({Parte::FilaTiranti, testo}); };
  if (!Positivo(f.interasse))
    aggiungi("anchor row: no spacing");
  else if (!Copre(f.interasse * 100, t->diametroPerforazione))
    aggiungi("anchor row: holes on each other");
  if (!std::isfinite(f.inclinazione)) aggiungi("anchor row: no slope");
  // On the wall, from its head down to its toe; on no beam (0) or one of the
  // table (beam 1 on a wall without any, as a new row is made).
  if (!(f.quota >= 0 && std::round(f.quota * 1000) <= std::round(Dimensioni.altezzaTotale * 1000)))
    aggiungi("anchor row: off the wall");
  if (f.cordolo < 0 || f.cordolo > std::max(Lavoro.nCordoli, 1)) aggiungi("anchor row: on a beam that is not there");
  if (!(std::isfinite(f.franco) && f.franco >= 0)) aggiungi("anchor row: counted past the wall's ends");
  const bool trefoli = t->tipo == TIRANTE_ATTIVO_TREFOLI;
  if (trefoli && !(std::isfinite(f.tiroIniziale) && f.tiroIniziale >= 0)) aggiungi("anchor row: a pull below none");
  double lt = 0, lb = 0;
  if (t->calcolo == TIRANTE_VERIFICA) {
    lt = f.lunghezza;
    lb = f.fondazione;
    if (trefoli && !(lb > 0)) aggiungi("anchor row: strands bonded over nothing");
  } else if (Lavoro.risultati && std::size_t(k) < RisTiranti.size() && HaProgetto(RisTiranti[std::size_t(k)])) {
    lt = RisTiranti[std::size_t(k)].valori[1];
    lb = RisTiranti[std::size_t(k)].valori[0];
  } else {
    return;
  }
  if (!Positivo(lt) || !(std::isfinite(lb) && lb >= 0) || std::round(lb * 1000) > std::round(lt * 1000))
    aggiungi("anchor row: no anchor of these lengths");
}

// A steel wall's section per metre or per element; its elements one by one
// side by side in a row and the rows apart, at a millimetre.
void Acciaio(std::vector<Difetto>& d) {
  const TIPOLOGIA_PARATIA& t = Tipologia;
  for (double v : {t.area, t.inerzia, t.moduloResistenza, t.fattoreTaglio})
    if (!Positivo(v)) return Aggiungi(d, Parte::Paratia, "steel: a section of nothing");
  if (MetodoVerifica.metodo == 2 && !Positivo(t.momentoUltimo))
    Aggiungi(d, Parte::Paratia, "steel: no ultimate moment");
  if (t.parametriResistenza == RESISTENZA_A_METRO) return;
  if (!Positivo(t.diametro) || !Positivo(t.altezzaElemento) || !Positivo(t.interasse) || t.nFile < 1 ||
      (t.nFile > 1 && !Positivo(t.interasseFile)))
    return Aggiungi(d, Parte::Paratia, "steel: elements of no size");
  // Rectangles b wide and h high, a row's along x, the rows along y.
  const double b = std::round(t.diametro * 10), h = std::round(t.altezzaElemento * 10);
  const double passo = std::round(t.interasse * 1000), file = std::round(t.interasseFile * 1000);
  if (passo < b) Aggiungi(d, Parte::Paratia, "steel: a row's elements on each other");
  if (t.nFile > 1 && file < h) Aggiungi(d, Parte::Paratia, "steel: rows on each other");
}

void Generica(std::vector<Difetto>& d) {
  for (const cTrattoParatia& t : TrattiParatia) {
    for (double v : {t.Area, t.Inerzia, t.ModuloResistenza, t.MomentoUltimo, t.FattoreTaglio, t.AltezzaTratto,
                     t.ModuloElastico, t.Peso})
      if (!Positivo(v)) return Aggiungi(d, Parte::Paratia, "generic: a stretch of nothing");
    if (!std::isfinite(t.Poisson)) return Aggiungi(d, Parte::Paratia, "generic: no Poisson ratio");
  }
}

// The numbers of a line of the chapter.
std::vector<double> Numeri(const std::string& riga) {
  static const std::regex numero(R"((^|\t|\s)(-?\d+(\.\d+)?)(?=$|\t|\s))");
  std::vector<double> v;
  for (std::sregex_iterator i(riga.begin(), riga.end(), numero), fine; i != fine; ++i)
    v.push_back(std::stod((*i)[2]));
  return v;
}

std::vector<std::string> Righe(const std::string& testo) {
  std::vector<std::string> righe;
  std::istringstream in(testo);
  for (std::string r; std::getline(in, r);) righe.push_back(r);
  return righe;
}

}  // namespace

std::vector<Difetto> Difetti() {
  std::vector<Difetto> d;
  switch (Tipologia.tipo) {
    case PARATIA_PALI:
      Palo(d);
      Pianta(d);
      break;
    case PARATIA_MICROPALI:
      Micropalo(d);
      Pianta(d);
      break;
    case PARATIA_SETTO: Setto(d); break;
    case PARATIA_T: SezioneT(d); break;
    case PARATIA_ACCIAIO: Acciaio(d); break;
    case PARATIA_GENERICA: Generica(d); break;
    default: break;
  }
  if (Tipologia.muro) Muro_(d);
  for (int i = 0; i < Lavoro.nCordoli; ++i)
    if (CordoloInUso(i)) Cordolo(d, i);
  TestaPali(d);
  for (const cTipoTirante& t : TipiTiranti) Tirante(d, t);
  for (int k = 0; k < FileTiranti.Count(); ++k) FilaTiranti(d, k);
  for (const cFilePuntoni& p : FilePuntoni) Puntone(d, p);
  return d;
}

bool QualcheNodoVerificato(bool muro) {
  for (std::int32_t k = 0; k < std::int32_t(NumeroPassiMemorizzati()); ++k) {
    if (!IsCombinazioneDaVerificare(k)) continue;
    MATERIALI m;
    const int tipo = GetMaterialiCombinazione(k, &m, muro ? 1 : 0);
    const PASSO_ANALISI& p = PassiAnalisi[std::size_t(k)];
    // The stem's nodes, its base's included, are the stem's checks.
    const std::int32_t base = PrimoNodoSottoMuro(k);
    for (std::int32_t j = muro ? 0 : base; j < (muro ? base : p.NumeroNodi); ++j) {
      const VERIFICA_SEZIONE* v = GetRecord(RisVerifiche, k, j);
      if (!v) continue;
      if (tipo == VERIFICA_ULTIMA ? v->RapportoFlessione <= 1 && v->RapportoTaglio <= 1 : v->Utilizzo <= 1)
        return true;
    }
  }
  return false;
}

double BracciUsati(int passo, int nodo) {
  const VERIFICA_SEZIONE* v = GetRecord(RisVerifiche, passo, nodo);
  const SOLLECITAZIONI_NODO* n = GetRecord(RisSollecitazioni, passo, nodo);
  if (!v || !n || !(v->VRsd > 0)) return 0;
  const std::size_t k = std::size_t(std::max(ArmaturaParatia.FindTratto(n->Y), 0));
  const double staffa = kPi / 4 * Cm(ArmaturaParatia.diametroStaffe[k]) * Cm(ArmaturaParatia.diametroStaffe[k]);
  const double d = Tipologia.altezzaT - OpzioniArmature.copriferro;
  const double fyd = ResistenzeParatia(PassiAnalisi[std::size_t(passo)].Tipo).fyd;
  return v->VRsd * ArmaturaParatia.passoStaffe[k] / (0.9 * d * staffa * fyd * v->CotTheta);
}

std::vector<std::string> RigheNegative(const std::string& computo) {
  std::vector<std::string> negative;
  for (const std::string& r : Righe(computo))
    for (double v : Numeri(r))
      if (v < 0) {
        negative.push_back(r);
        break;
      }
  return negative;
}

std::vector<std::string> RigheSenzaValore(const std::string& computo) {
  std::vector<std::string> righe;
  for (const std::string& r : Righe(computo))
    if (r.find("--") != std::string::npos) righe.push_back(r);
  return righe;
}

std::string ScartoDiametri(const std::string& computo) {
  const std::vector<std::string> righe = Righe(computo);
  double totale = 0;
  for (std::size_t i = 0; i < righe.size(); ++i) {
    if (righe[i].rfind("Quantità acciaio\t", 0) == 0) {
      const std::vector<double> v = Numeri(righe[i]);
      if (!v.empty()) totale = v.back();
    }
    if (righe[i].find("Quantità acciaio per diametro") == std::string::npos &&
        righe[i].find("Steel per diameter") == std::string::npos)
      continue;
    double somma = 0;
    int n = 0;
    // The headings, then one line per diameter: "d<TAB>kg".
    for (std::size_t j = i + 1; j < righe.size(); ++j) {
      const std::vector<double> v = Numeri(righe[j]);
      if (v.empty() && n == 0) continue;
      if (v.size() != 2) break;
      somma += v[1];
      ++n;
    }
    // Each line rounded to the hundredth.
    if (std::fabs(somma - totale) > 0.005 * (n + 1)) {
      std::ostringstream s;
      s << "by diameter " << somma << " against " << totale;
      return s.str();
    }
    return {};
  }
  return {};
}

}  // namespace sezioni_prova
