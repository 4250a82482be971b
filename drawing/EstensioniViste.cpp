/*
 * Works out which part of the drawing plane each view shows, as xmin, xmax, ymin and ymax in
 * drawing units, and the fonts that suit it. The extent methods share one signature: they read the
 * project's globals, and some also take measures of the contents from DisegniVista, falling back
 * on fixed values or on the previous extents without them. DimensioneFontVista turns finished
 * extents into a point size, the kind RiempiFontVista needs to fill a row of fonts.
 */
#include "drawing/EstensioniViste.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "drawing/DisegnoAssi.h"
#include "drawing/Disegno_comune.h"
#include "drawing/QorDisegnaRisultati.h"
#include "foundation/Zu_utility.h"
#include "model/CarichiCondizioni.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Estremi.h"
#include "model/LogFont.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"
#include "model/Superficie.h"
#include "model/Tipologia.h"
#include "model/U_gestionefasi.h"

namespace {

constexpr double kMargine = 0.15;
// A place of the reinforcement views that was never set (the stored -1e20).
constexpr double kNonPiazzato = -1e19;
constexpr int kDimensioneMinima = 8;
constexpr int kDimensioneMassima = 28;
constexpr int kPuntiDialogo = 10;
constexpr std::uint8_t ANSI_CHARSET = 0;

std::int32_t T(double x) {
  // Only NaN differs from itself. It must leave before the cast, because converting NaN or a value
  // beyond int32 is undefined.
  if (!(x == x)) return 0;
  return std::int32_t(std::clamp(x, double(std::numeric_limits<std::int32_t>::min()),
                                 double(std::numeric_limits<std::int32_t>::max())));
}
std::int32_t R(double x) { return RoundInt(x); }
// a + b within int32: a stored value past every range saturates the
// extent it reaches, and the margin added to it must not overflow.
std::int32_t A(std::int32_t a, std::int32_t b) { return SaturatingAdd(a, b); }
double S() { return ScalaDisegno; }
double L() { return AltezzaTotaleDisegnata(); }

// The four dimension-line distances and their switch.
double Qh() { return OpzioniDisegno.distQuoteOrizzontali; }
double Qv() { return OpzioniDisegno.distQuoteVerticali; }
double Qhs() { return OpzioniDisegno.distQuoteOrizzSuccessive; }
double Qvs() { return OpzioniDisegno.distQuoteVertSuccessive; }
bool Quote() { return OpzioniDisegno.attivaQuotature != 0; }

// The depth the views of the wall reach: the wall's length once it is
// known (a check, or results), else the height above ground and 2 m.
// Kept within a quarter of the int32 range, so that the extents built on
// it (its negation, a fifth more, a margin) stay defined on a stored length
// past every range.
std::int32_t E() {
  constexpr double kMassima = std::numeric_limits<std::int32_t>::max() / 4;
  const bool lunghezza = Lavoro.tipoProblema == PROBLEMA_VERIFICA || Lavoro.risultati;
  const double metri = lunghezza ? L() : AltezzaFuoriTerraDisegnata() + 2;
  return R(std::clamp(100 * metri, -kMassima, kMassima));
}

double PrimoValle() { return ProfiloValle.Count() ? ProfiloValle.Get(0).x : 0.0; }
double UltimoValle() { return ProfiloValle.Count() ? ProfiloValle.Last().x : 0.0; }
double UltimoMonte() { return ProfiloMonte.Count() ? ProfiloMonte.Last().x : 0.0; }
std::int32_t Gmax() { return R(GetMaxCarichiProfilo() * S()); }

Estensioni Sollecitazioni(const QorDisegnaRisultati& r) {
  std::int32_t xmax = 0;
  // The range test also guards the index into Rettangoli. Other selections take the wider of 1.3
  // wall lengths (1300 for 10 m) and the right edge of the normal force diagram.
  if (r.Sollecitazione >= DIAGRAMMA_MOMENTO && r.Sollecitazione <= DIAGRAMMA_SFORZO_NORMALE)
    xmax = T(r.Rettangoli[std::size_t(r.Sollecitazione)].Width());
  else
    xmax = std::max(T(1.3 * L() * S()), T(r.Rettangoli[DIAGRAMMA_SFORZO_NORMALE].Right));
  return {0, xmax, -E(), 100};
}

Estensioni DiCordoli(const cPoint2D& dimensioni) {
  const std::int32_t bordo = -R(std::min(dimensioni.x * 0.25, 100.0));
  return {bordo, R(dimensioni.x), bordo, R(dimensioni.y)};
}

}  // namespace

Estensioni EstensioniProfilo(const DisegniVista&, const Estensioni&) {
  std::int32_t strati = 0;
  for (const cSUPERFICIE& s : Superfici) strati = A(strati, R(s.Spessore * S()));
  // The bottom is the deeper of the wall and the stacked layers: 10 m of wall and 12 m of layers
  // give min(-1000, -1200) - 50 = -1250.
  return {T(R(PrimoValle() * S()) - Qv()), A(R(UltimoMonte() * S()), 150), A(std::min(-E(), T(-double(strati))), -50),
          A(Gmax(), 50)};
}

Estensioni EstensioniSezione(const DisegniVista&, const Estensioni&) {
  std::int32_t ymax = T(Qh());
  // Tested first, so types 3 and 5 get no room above the wall even with a stem.
  if (Tipologia.tipo == 3 || Tipologia.tipo == 5)
    ymax = 0;
  else if (Tipologia.muro || Tipologia.tipo == 4)
    ymax = T(Qh() + Qhs());
  return {T(-Qv() - Qvs()), T(Qv() + Qvs()), -E(), ymax};
}

Estensioni EstensioniPianta(const DisegniVista&, const Estensioni&) {
  const std::int32_t e = E();
  const CORDOLO* testa = GetCordolo(0);
  // The wider of the pile rows and the beam: 2 rows 0.5 m apart with a diameter of 60 give 100 *
  // 0.5 * 1 + 60 = 110, which wins over a beam of 100.
  const double wp = std::max(R(100 * Tipologia.interasseFile * (Tipologia.nFile - 1) + Tipologia.diametro),
                             R(testa ? testa->Base : Tipologia.baseCordolo));
  const double fondo = -e - e / 5 - wp - Qh();
  return {Quote() ? T(-Qv()) : 0, R(100 * Dimensioni.lunghezza), Quote() ? T(fondo - 3 * Qhs()) : T(fondo), T(Qh())};
}

Estensioni EstensioniSpinte(const DisegniVista&, const Estensioni&) {
  double m = 0;
  for (const cPolilinea& p : ProfiliFase)
    if (p.Count()) m = std::min(m, p.Get(0).x);
  // The extra 50 goes to the ground profile alone: ground from -10 m gives -1050, and a phase
  // profile moves the edge only when it passes that, as one from -12 m does, to -1200.
  const std::int32_t xmin = std::min(A(std::min(R(PrimoValle() * S()), 0), -50), R(m * S()));
  return {xmin, A(std::max(R(UltimoMonte() * S()), 0), 100), T(-L() * S() - 100), A(Gmax(), 50)};
}

Estensioni EstensioniCunei(const DisegniVista&, const Estensioni&) {
  return {A(std::min(R(PrimoValle() * S()), R(EstremoCuneoPassivo.x * S())), -50),
          A(std::max(R(UltimoMonte() * S()), R(EstremoCuneoAttivo.x * S())), 50), T(-L() * S() - 100), A(Gmax(), 50)};
}

Estensioni EstensioniStabilita(const DisegniVista&, const Estensioni&) {
  double a = UltimoValle();
  double b = UltimoMonte();
  if (Lavoro.risultatiStabilita) {
    double cMin = 0, cMax = 0;
    GetCerchiExtent(&cMin, &cMax);
    a = std::min(a, cMin);
    b = std::max(b, cMax);
  }
  double y = 0;
  // Read at a and b after the circles have widened them: levels of -12 and -15 m give y = -15, so
  // the bottom starts from -1500 unless the wall goes deeper.
  if (Superfici.Count()) y = std::min(Superfici.Last().GetQuota(a), Superfici.Last().GetQuota(b));
  const double n = OpzioniAnalisi.puntiMaglia;
  return {A(std::min(R(a * S()), R(PrimoValle() * S())), -50), A(std::max(R(b * S()), R(UltimoMonte() * S())), 50),
          T(std::min(T(y * S()), -E()) - Qh() - Qhs()),
          R((AltezzaFuoriTerraDisegnata() + InfissioneDisegnata()) * 0.1 * n * 100)};
}

Estensioni EstensioniArmature(const DisegniVista& d, const Estensioni&) {
  const double x = VistaArmature.QuotaSezioneMuro;
  const double v = x < kNonPiazzato ? -50.0 : x;
  const double plinto = ConMuro() ? Muro.larghezzaFondazione * 100 : 0.0;
  const std::int32_t xmax = d.larghezzaArmature ? T(*d.larghezzaArmature + 100) : 900;
  return {T(v - Qv() - plinto), xmax, -E(), 0};
}

Estensioni EstensioniArmatureMuro(const DisegniVista& d, const Estensioni&) {
  const double wf = MuroDisegnato().larghezzaFondazione;
  const double u = OpzioniFerriMuro.posizione.x;
  const std::int32_t xmin = u < kNonPiazzato ? T(-Qv() - wf * S() * 0.5 - 100) : T(u - 50);
  std::int32_t xmax = T(wf * 100 * 0.5 + Qv() + 200);
  std::int32_t ymin = T(-MuroDisegnato().GetAltezzaTotale() * S());
  // Measured bars replace the right edge but add to the bottom: a stem of 3 m and a y of -120 give
  // -300 - 120 - 50 = -470.
  if (d.estensioneFerriMuro) {
    xmax = T(d.estensioneFerriMuro->x + 50);
    ymin = T(ymin + d.estensioneFerriMuro->y - 50);
  }
  return {xmin, xmax, ymin, 50};
}

Estensioni EstensioniSollecitazioni(const DisegniVista& d, const Estensioni& prima) {
  return d.risultati ? Sollecitazioni(*d.risultati) : prima;
}

Estensioni EstensioniDiagrammi(const DisegniVista& d, const Estensioni&) {
  const std::int32_t e = E();
  return {d.inviluppo ? 0 : -e / 2, e / 2, -e - 80, 80};
}

Estensioni EstensioniParatia(const DisegniVista&, const Estensioni&) {
  const std::int32_t e = E();
  return {-e / 2, e / 2, -e, 100};
}

Estensioni EstensioniCordoli(const DisegniVista& d, const Estensioni& prima) {
  return d.dimensioniCordoli ? DiCordoli(*d.dimensioniCordoli) : prima;
}

Estensioni EstensioniInvariate(const DisegniVista&, const Estensioni& prima) { return prima; }

std::int32_t MargineViste() { return R(kMargine * L() * S()); }

int DimensioneFontVista(int vista, const Estensioni& e) {
  // Taken in 64 bits, because saturated extents of opposite sign would overflow an int32
  // difference.
  const std::int64_t b = std::min(std::int64_t(e.xmax) - e.xmin, std::int64_t(e.ymax) - e.ymin);
  const std::int64_t c = vista == VISTA_CORDOLI ? 100 : 50;
  // b / c is a whole division: a short side of 1530 gives 30, then 15, made even as 16. Both
  // limits are even, so the result is too.
  int dimensione = R(double(b / c) * 0.5);
  if (dimensione % 2) ++dimensione;
  return std::clamp(dimensione, kDimensioneMinima, kDimensioneMassima);
}

TFont FontDialogoGrafica() {
  TFont f;
  f.name = "Times New Roman";
  f.height = AltezzaPunti(kPuntiDialogo);
  f.charSet = ANSI_CHARSET;
  return f;
}

// Negative, as in a Windows font height that measures the character and not its cell. At 96 dots
// per inch 10 points are 13.3, so -13.
int AltezzaPunti(int punti) { return -R(punti * 96.0 / 72.0); }

void RiempiFontVista(FONT_DISEGNO& riga, TFont& dialogo, int vista, int dimensione, int reset) {
  // Height 0 marks a slot not filled yet; a font already there stays unless reset is set.
  auto vuoto = [&](int k) { return riga.font[std::size_t(k)].lfHeight == 0; };
  auto riempi = [&](int k) {
    if (vuoto(k) || reset) riga.font[std::size_t(k)] = LogFontDaDialogo(dialogo);
  };
  constexpr int A = 0, B = 1, C = 2, D = 3;
  // The size must be in dialogo before the fills, which convert it as it stands. When slots 2 and
  // 0 are both kept, dialogo keeps its earlier height and an empty slot 3 or 1 takes that. The
  // caller sees these changes to dialogo.
  if (vuoto(C) || vuoto(A) || reset) dialogo.height = AltezzaPunti(dimensione);
  riempi(C);
  riempi(A);
  // In this view slots 3 and 1 are filled at 10 points, whatever size was asked for.
  if (vista == VISTA_STABILITA) dialogo.height = AltezzaPunti(kPuntiDialogo);
  riempi(D);
  riempi(B);
}
