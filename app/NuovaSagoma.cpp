#include "app/NuovaSagoma.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cmath>

#include "app/Pitture.h"
#include "controls/Zu_runner.h"
#include "foundation/U_poligono.h"
#include "foundation/Zu_help.h"
#include "model/Armatura.h"
#include "model/Conversioni.h"
#include "model/Datimuro.h"
#include "model/SezioneCostruibile.h"
#include "platform/DataChange.h"

namespace {

constexpr int kSagome = 4;
// One bar every 20 cm along a metre of wall.
constexpr std::int32_t kTondiniIniziali = 5;
constexpr int kLatoFigura = 56;
// The vertices the bar editor's rules move (FERRO_MURO::GeneraVertici).
constexpr std::size_t kVerticiNuovi = 7;

FormSpec Spec() {
  return {.name = "frmNuovaSagoma", .caption = {"Nuova sagoma", "New shape"},
          .groups = {{"GbSagoma", {" Sagoma ", " Shape "}}}};
}

const std::array<Texts, kSagome> kNomiSagome = {{
    {"Cavallotto dal lato valle", "Hairpin from the downhill face"},
    {"Cavallotto dal lato monte", "Hairpin from the uphill face"},
    {"Ferro piegato da valle a monte", "Bar cranked from the downhill to the uphill face"},
    {"Ferro piegato da monte a valle", "Bar cranked from the uphill to the downhill face"},
}};

// Where the bars of stem `m` may lie at cover c: the stem and plinth
// outlines moved inward by c, centimetres, in the stem's frame (y 0 at the
// top, x positive uphill).
struct Interno {
  Interno(const MURO& m, double c)
      : c(c),
        st(100 * m.spessoreTesta),
        te(TanGradi(m.inclinazioneEsterna)),
        ti(TanGradi(m.inclinazioneInterna)),
        testa(-c),
        base(-100 * m.altezza),
        fondo(-100 * m.GetAltezzaTotale() + c),
        xMin(-50 * m.larghezzaFondazione + c),
        xMax(std::max(xMin, 50 * m.larghezzaFondazione - c)) {}

  // The downhill and uphill faces at level y (below the stem's base, the
  // same lines carried into the plinth), kept within the plinth's sides.
  double Valle(double y) const { return Entro(-st / 2 + te * y + c * std::hypot(1.0, te)); }
  double Monte(double y) const { return Entro(st / 2 - ti * y - c * std::hypot(1.0, ti)); }
  double Entro(double x) const { return std::clamp(x, xMin, xMax); }
  // How high a hook standing on the plinth's bottom may rise in the plinth.
  double AltezzaPlinto() const { return std::max(base - c - fondo, 0.0); }

  double c, st, te, ti;
  double testa, base, fondo;
  double xMin, xMax;
};

bool DaValle(std::int32_t sagoma) { return sagoma == 0 || sagoma == 2; }
bool Piegato(std::int32_t sagoma) { return sagoma == 2 || sagoma == 3; }

// The vertices of shape `sagoma` (0 to 3) for bars of diameter d (mm), in
// the order FERRO_MURO::GeneraVertici moves them. Feet and hooks are ten
// diameters long, a foot at most a third of the room between the faces so
// that the two ends of a hairpin stay apart.
FERRO_MURO::Vertici Vertici(std::int32_t sagoma, double d, const Interno& m) {
  const bool valle = DaValle(sagoma);
  const auto primo = [&](double y) { return valle ? m.Valle(y) : m.Monte(y); };
  const auto secondo = [&](double y) { return valle ? m.Monte(y) : m.Valle(y); };
  // From the first leg towards the inside.
  const double verso = valle ? 1 : -1;
  const double dieciDiametri = d;  // 10 x d mm, in cm
  const auto estremo = [&](double y) {
    return std::min(dieciDiametri, std::fabs(secondo(y) - primo(y)) / 3);
  };
  const double piede = primo(m.fondo) + verso * estremo(m.fondo);
  FERRO_MURO::Vertici v{};
  v[0] = {piede, m.fondo + std::min(dieciDiametri, m.AltezzaPlinto())};
  v[1] = {piede, m.fondo};
  v[2] = {primo(m.fondo), m.fondo};
  if (!Piegato(sagoma)) {
    v[3] = {primo(m.testa), m.testa};
    v[4] = {secondo(m.testa), m.testa};
    v[5] = {secondo(m.fondo), m.fondo};
    v[6] = {secondo(m.fondo) - verso * estremo(m.fondo), m.fondo};
    return v;
  }
  // Across the stem at about 45 degrees, above its base.
  const double salita = std::min(std::fabs(secondo(m.base) - primo(m.base)), (m.testa - m.base) / 2);
  v[3] = {primo(m.base), m.base};
  v[4] = {secondo(m.base + salita), m.base + salita};
  v[5] = {secondo(m.testa), m.testa};
  v[6] = {secondo(m.testa) - verso * estremo(m.testa), m.testa};
  return v;
}

// The bar laid out: its vertices, the leg that carries its label (the
// first leg of a hairpin, the upper leg of a cranked bar) written outside
// the face it runs along, and its place in the stem.
void Posa(FERRO_MURO& f) {
  f.vertici = Vertici(f.sagoma, f.diametro, Interno(Muro, OpzioniArmature.copriferroMuro));
  f.nVertici = std::int32_t(kVerticiNuovi);
  const int lato = Piegato(f.sagoma) ? 4 : 2;
  const bool sulMonte = Piegato(f.sagoma) == DaValle(f.sagoma);
  f.latoQuota = sulMonte ? lato : -lato;
  f.destinazione = 0;
}

// The shape drawn on a stem of the pictures' own, squat and with a wide
// cover, so that the bar shows apart from the outline: the outline grey,
// the bar over it.
QPixmap Figura(std::int32_t sagoma) {
  MURO schema;
  schema.altezza = 1.0;
  schema.spessoreTesta = 0.5;
  schema.altezzaFondazione = 0.4;
  schema.larghezzaFondazione = 1.2;
  schema.CalcolaSpessoreBase();
  const double copriferro = 8;
  const double diametro = 16;
  cPoligono contorno = schema.GetPoligono(MURO_CON_FONDAZIONE);
  contorno *= 100.0;
  const cPoint2D minimo = contorno.MinCorner();
  const cPoint2D massimo = contorno.MaxCorner();
  const double margine = 3;
  const double lato = kLatoFigura - 2 * margine;
  const double scala = lato / std::max(massimo.x - minimo.x, massimo.y - minimo.y);
  const QPointF scostamento(margine + (lato - scala * (massimo.x - minimo.x)) / 2,
                            margine + (lato - scala * (massimo.y - minimo.y)) / 2);
  const auto punto = [&](const cPoint2D& p) {
    return scostamento + QPointF(scala * (p.x - minimo.x), scala * (massimo.y - p.y));
  };
  QPixmap figura(kLatoFigura, kLatoFigura);
  figura.fill(Qt::transparent);
  QPainter p(&figura);
  p.setRenderHint(QPainter::Antialiasing);
  QPolygonF sezione;
  for (int i = 0; i < contorno.Count(); ++i) sezione << punto(*contorno.Get(i));
  p.setPen(QPen(kInchiostro, 1));
  p.setBrush(kCalcestruzzo.lighter(125));
  p.drawPolygon(sezione);
  const FERRO_MURO::Vertici v = Vertici(sagoma, diametro, Interno(schema, copriferro));
  QPainterPath ferro;
  ferro.moveTo(punto(v[0]));
  for (std::size_t i = 1; i < kVerticiNuovi; ++i) ferro.lineTo(punto(v[i]));
  p.setPen(QPen(kAcciaio, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(ferro);
  return figura;
}

}  // namespace

TfrmNuovaSagoma::TfrmNuovaSagoma(QWidget* owner, FERRO_MURO* ferro) : TZUForm(owner, Spec()), ferro_(ferro) {
  Build({
      {.name = "Sagome", .kind = kCustomRow, .group = "GbSagoma",
       .make = [this](QWidget* parent) { return Sagome(parent); }},
      {.name = "EdTondini", .label = {"N° tondini", "Nr. rods"}, .var = &ferro->nTondini, .unit = UDIM, .min = 1,
       .max = 99},
      {.name = "EdDiametro", .label = {"Diametro", "Diameter"}, .var = &ferro->diametro, .unit = LUNG3,
       .decimals = 0, .min = 2, .max = 999},
  });
  setFixedSize(sizeHint());
}

// The four shape buttons, one down at a time; a click chooses the shape.
QWidget* TfrmNuovaSagoma::Sagome(QWidget* parent) {
  auto* riga = new QWidget(parent);
  auto* box = new QHBoxLayout(riga);
  box->setContentsMargins(0, 0, 0, 0);
  auto* gruppo = new QButtonGroup(riga);
  for (int s = 0; s < kSagome; ++s) {
    auto* b = new QToolButton(riga);
    b->setObjectName(QStringLiteral("btSagoma%1").arg(s));
    b->setCheckable(true);
    b->setChecked(s == ferro_->sagoma);
    b->setIcon(QIcon(Figura(s)));
    b->setIconSize(QSize(kLatoFigura, kLatoFigura));
    b->setToolTip(QString::fromStdString(Text(kNomiSagome[std::size_t(s)])));
    gruppo->addButton(b, s);
    box->addWidget(b);
  }
  connect(gruppo, &QButtonGroup::idClicked, this, [this](int s) { ferro_->sagoma = s; });
  return riga;
}

// The bar laid out and appended through the stem's rule: one the stem
// cannot hold keeps the dialog open on it, told why.
bool TfrmNuovaSagoma::CloseQuery() {
  FERRO_MURO posato = *ferro_;
  Posa(posato);
  if (const std::optional<Impedimento> i = AggiungiFerroMuroCostruibile(posato)) {
    MsgOk(i->Testo(), "");
    return false;
  }
  return true;
}

int InserisciFerroMuro(QWidget* owner) {
  FERRO_MURO nuovo;
  nuovo.sagoma = 0;
  nuovo.nTondini = kTondiniIniziali;
  nuovo.diametro = OpzioniArmature.diametroFerriMuro;
  return CambioConfermato([&] {
    const int esito = RunModalDialog([&] { return new TfrmNuovaSagoma(owner, &nuovo); });
    if (esito != mrCancel) SendDataChangeToMain(MSG_GRAPH | MSG_DATACNG, 0);
    return esito;
  });
}
