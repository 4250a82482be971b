/*
 * Converts values between units of nine quantities and shows them in a tabbed dialog, one tab for
 * each quantity. Schede describes the tabs; the constructor turns that list into form rows bound
 * to ValoriConversione and to the two unit choices, and their handlers lead to Calcola, which
 * calls Converti and writes the result label. One index serves the tabs, the stored values, the
 * choices and the Grandezza passed to Converti, so their orders must agree. The order of a tab's
 * items must likewise match its factors.
 */
#include "app/Conversione.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <vector>

#include "controls/Zuedit.h"
#include "foundation/Zu_formato.h"

// The typed values, one per quantity. They live outside the form, which edits them in place, so a
// dialog opened again starts from the last values.
std::array<double, NUMERO_GRANDEZZE> ValoriConversione = {1, 1, 1, 1, 1, 1, 1, 1, 1};

namespace {

using Riga = std::vector<double>;
using Tabella = std::vector<Riga>;

// Takes the row by value and returns it scaled. One kilogram is 1000 grams, so its row is the gram
// row times 1e3: 0.00980665 N per gram becomes 9.80665 N.
Riga Per(Riga r, double k) {
  for (double& v : r) v *= k;
  return r;
}

// Rows by the "from" unit, columns by the "to" unit, in item order.
const Tabella& TabellaForze() {
  // Only the gram, newton and pound rows are written out; the others are multiples. The dyne row
  // is the newton row times 1e-5. Each direction has its own rounded factor, so changing one does
  // not change its inverse: 1 N gives 0.10197 kg, and that gives back 0.99998 N.
  static const Riga g = {1, 0.001, 1e-6, 0.00980665, 9.80665e-6, 9.80665e-9, 0.0022046223, 980.665, 2.2046223e-6};
  static const Riga n = {101.97, 0.10197, 0.00010197, 1, 0.001, 1e-6, 0.22481, 100000, 0.00022481};
  static const Riga lb = {453.59243, 0.45359243, 0.00045359243, 4.44822, 0.00444822, 4.44822e-6, 1, 444822, 0.001};
  static const Tabella t = {g, Per(g, 1e3), Per(g, 1e6), n, Per(n, 1e3), Per(n, 1e6), lb, Per(n, 1e-5), Per(lb, 1e3)};
  return t;
}

const Tabella& TabellaPressioni() {
  static const Riga kg = {1,       10000,     0.001,   10,         9.80665, 98066.5,   0.00980665, 98.0665,  9.80665e-6,
                          0.0980665, 98066.5, 98.0665, 0.0980665, 0.96784, 2048.1614, 14.223,     2.0481614, 9806650000};
  static const Riga n = {0.10197, 1019.7, 0.00010197, 1.0197, 1,      10000, 0.001, 10,      1e-6,
                         0.01,    10000,  10,         0.01,   0.0987, 208.86, 1.45,  0.20886, 1e9};
  // Each row is one unit expressed in all of them, in the order of the tab's items. The kN/m² row
  // is the N/cm² row times 0.1, as 1000 N over 10000 cm² is 0.1 N/cm². The Pa, kPa and MPa rows
  // repeat the multipliers of N/m², kN/m² and MN/m².
  static const Tabella t = {
      kg,
      Per(kg, 1e-4),
      Per(kg, 1e3),
      Per(kg, 1e-1),
      n,
      Per(n, 1e-4),
      Per(n, 1e3),
      Per(n, 1e-1),
      Per(n, 1e6),
      Per(n, 1e2),
      Per(n, 1e-4),
      Per(n, 1e-1),
      Per(n, 1e2),
      {1.03323, 10332.3, 0.00103323, 10.3323, 10.1325, 101325, 0.0101325, 101.325, 1.01325e-5, 0.101325, 101325, 101.325,
       0.101325, 1, 2116.22, 14.696, 2.11622, 10132500000},
      {0.000488243, 4.88243, 4.88243e-7, 0.00488243, 0.004788, 47.88, 4.788e-6, 0.04788, 4.788e-9, 4.788e-5, 47.88,
       0.04788, 4.788e-5, 0.000472541, 1, 0.0069445, 0.001, 4788000},
      {0.070307, 703.07, 7.0307e-5, 0.70307, 0.6895, 6895, 0.0006895, 6.895, 6.895e-7, 0.006895, 6895, 6.895, 0.006895,
       0.068046, 144, 1, 0.144, 689500000},
      {0.488244, 4882.44, 0.000488244, 4.88244, 4.788, 47880, 0.004788, 47.88, 4.788e-6, 0.04788, 47880, 47.88, 0.04788,
       0.472541, 1000, 6.94445, 1, 4788000000},
      {1.0197e-10, 1.0197e-6, 1.0197e-13, 1.0197e-9, 1e-9, 1e-5, 1e-12, 1e-8, 1e-15, 1e-11, 1e-5, 1e-8, 1e-11, 9.87e-11,
       2.0886e-7, 1e-9, 2.0886e-10, 1},
  };
  return t;
}

const Tabella& TabellaPesi() {
  static const Riga g = {1,       1000000, 0.001,      1000,        1e-6,        1,           0.00980665,
                         9806.65, 9.80665e-6, 9.80665, 9.80665e-9, 0.00980665, 0.036127292, 62.427961};
  static const Riga n = {101.97, 101970000, 0.10197, 101970, 0.00010197, 101.97, 1, 1000000, 0.001, 1000, 1e-6, 1,
                         3.685,  6365.4};
  // t/m³ uses the g/cm³ row unchanged, since 1e6 g over 1e6 cm³ is 1 g/cm³; MN/m³ uses the N/cm³
  // row for the same reason.
  static const Tabella t = {
      g,
      Per(g, 1e-6),
      Per(g, 1e3),
      Per(g, 1e-3),
      Per(g, 1e6),
      g,
      n,
      Per(n, 1e-6),
      Per(n, 1e3),
      Per(n, 1e-3),
      Per(n, 1e6),
      n,
      {27.679905, 27679905, 0.027679905, 27679.905, 2.7679905e-5, 27.679905, 0.271447, 271447, 0.000271447, 271.447,
       2.71447e-7, 0.271447, 1, 1728},
      {0.016018463, 16018.463, 1.6018463e-5, 16.018463, 1.6018463e-8, 0.016018463, 0.000157087, 157.087, 1.57087e-7,
       0.157087, 1.57087e-10, 0.000157087, 0.000578703704, 1},
  };
  return t;
}

const Tabella& TabellaLunghezze() {
  static const Riga mm = {1, 0.1, 0.001, 0.039370079, 0.0032808399};
  static const Tabella t = {mm, Per(mm, 10), Per(mm, 1e3), {25.4, 2.54, 0.0254, 1, 0.083333}, {304.8, 30.48, 0.3048, 12, 1}};
  return t;
}

const Tabella& TabellaSuperfici() {
  static const Riga mm = {1, 0.01, 1e-6, 0.0015500031, 1.076387e-5};
  static const Tabella t = {mm, Per(mm, 1e2), Per(mm, 1e6), {645.16, 6.4516, 0.00064516, 1, 0.0069444},
                            {92903.04, 929.0304, 0.09290304, 144, 1}};
  return t;
}

const Tabella& TabellaVolumi() {
  static const Riga mm = {1, 0.001, 1e-9, 6.1023744e-5, 3.5314667e-8};
  static const Tabella t = {mm,
                            Per(mm, 1e3),
                            {1000000000, 1000000, 1, 61023.74, 35.314667},
                            {16387.064, 16.387064, 1.6387064e-5, 1, 0.0005787037},
                            {28316847, 28316.847, 0.028316847, 1728, 1}};
  return t;
}

// These values index the angle table and must keep the order of the angle tab's items, because
// Pendenza combines them with the chosen unit.
enum UnitaAngolo : int { GRADI = 0, GON = 1, RADIANTI = 2 };

const Tabella& TabellaAngoli() {
  static const Tabella t = {{1, 1.111111111, 0.017453292}, {0.9, 1, 0.015707963}, {57.29577951, 63.66197724, 1}};
  return t;
}

// How many of each unit make one m³/h, and one m/s.
const Riga& UnitaPortate() {
  // 1 / 3.6 comes from 1000 litres over 3600 seconds. The two height units take the flow over one
  // square metre: 24 m³ a day is 24000 mm a day, and times 365 gives 8760000 mm a year.
  static const Riga f = {1, 24, 1 / 3.6, 1000, 24000, 1000 / 3.6, 24000, 8760000, 35.3146667214889, 16.951040026314523};
  return f;
}

const Riga& UnitaVelocita() {
  static const Riga f = {1,        3600,          86400,      100,       360000,           8640000,
                         1 / 0.0254, 3600 / 0.0254, 3.2808399, 3.2808399 * 3600, 3.2808399 * 3600 * 24, 3.6};
  return f;
}

const Tabella* TabellaDi(Grandezza g) {
  switch (g) {
    case GRANDEZZA_FORZE: return &TabellaForze();
    case GRANDEZZA_PRESSIONI: return &TabellaPressioni();
    case GRANDEZZA_PESI: return &TabellaPesi();
    case GRANDEZZA_LUNGHEZZE: return &TabellaLunghezze();
    case GRANDEZZA_SUPERFICI: return &TabellaSuperfici();
    case GRANDEZZA_VOLUMI: return &TabellaVolumi();
    case GRANDEZZA_ANGOLI: return &TabellaAngoli();
    // Flow rates and velocities have no square table; Converti handles them before it gets here.
    default: return nullptr;
  }
}

bool Dentro(std::size_t n, int i) { return i >= 0 && std::size_t(i) < n; }

// Angles this close to a right angle, in degrees, are one.
constexpr double kTolleranzaVerticale = 1e-9;

// ---- the tabs --------------------------------------------------------------------------

struct Scheda {
  const char* pagina;
  const char* titolo;
  const char* edit;
  double massimo;
  int decimali;
  const char* gruppoDa;
  const char* gruppoA;
  // Item order is the row order of the factor table, or the entry order of the factor list.
  std::vector<std::string> vociDa;
  std::vector<std::string> vociA;  // empty: as vociDa
  // Starting choices as item indices: 1 and 3 in the forces tab open it on kilograms to newtons.
  int inizioDa;
  int inizioA;
  int colonne;
};

const std::vector<Scheda>& Schede() {
  static const std::vector<std::string> lunghezze = {"millimetri   (mm)", "centimetri (cm)", "metri        (m)",
                                                     "pollici       (in)", "piedi        (ft)"};
  static const std::vector<std::string> lunghezzeA = {"millimetri    (mm)", "centimetri (cm)", "metri         (m)",
                                                      "pollici        (in)", "piedi         (ft)"};
  // The position of an entry becomes its Grandezza and selects its stored value, so a new tab
  // needs the matching place in the enum, in ValoriConversione and in the factors.
  static const std::vector<Scheda> schede = {
      {"TsForze", "Forze", "ZUEdit1", 1e20, 7, "rgFDa", "rgFa",
       {"grammi           (g)", "chilogrammi   (Kg)", "tonnellate      (t)", "Newton         (N)", "kNewton       (kN)",
        "MNewton      (MN)", "libbre             (lb)", "dina               (dyn)", "Kips               (klb)"},
       {}, 1, 3, 1},
      {"TsPressioni", "Pressioni", "ZUEdit2", 1e20, 2, "rgPressDa", "rgPressA",
       {"Kg/cm  ²", "Kg/m  ²", "t/cm ²", "t/m ²", "N/cm  ²", "N/m  ²", "kN/cm  ²", "kN/m  ²", "MN/cm  ²", "MN/m  ²", "Pa",
        "kPa", "MPa", "atm", "lb/ft  ²", "lb/in  ²", "Klb/ft  ²", "dyn/m ²"},
       {}, 1, 5, 2},
      {"TsPesi", "Pesi", "ZUEdit3", 1e20, 2, "rgPesiDa", "rgPesiA",
       {"g/cm ³", "g/m ³", "Kg/cm ³", "Kg/m ³", "t/cm ³", "t/m ³", "N/cm ³", "N/m ³", "kN/cm ³", "kN/m ³", "MN/cm ³",
        "MN/m ³", "lb/in ³", "lb/ft ³"},
       {}, 3, 7, 2},
      {"TsLunghezze", "Lunghezze", "ZUEdit4", 1e20, 2, "rgLda", "rgLa", lunghezze, lunghezzeA, 2, 1, 1},
      {"TsSuperfici", "Superfici", "ZUEdit5", 1e20, 2, "rgAda", "rgAa",
       {"millimetri quadri   (mm ²)", "centimetri quadri (cm ²)", "metri quadri        (m ²)",
        "pollici quadri       (in ²)", "piedi quadri        (ft ²)"},
       {}, 2, 1, 1},
      {"TsVolumi", "Volumi", "ZUEdit6", 1e20, 2, "rgVda", "rgVa",
       {"millimetri cubi   (mm ³)", "centimetri cubi (cm ³)", "metri cubi         (m ³)", "pollici cubi        (in ³)",
        "piedi cubi         (ft ³)"},
       {}, 2, 1, 1},
      {"TsAngoli", "Angoli", "ZUEdit7", 400, 2, "rgAngDa", "rgAngA",
       {"Sessagesimali  (°)", "Centesimali      (gon)", "Radianti           (rad)"},
       {"Sessagesimali  (°)", "Centesiamli      (gon)", "Radianti          (rad)"}, 0, 2, 1},
      {"TsPortate", "Portate", "ZUEdit8", 1e20, 7, "RadioGroupPort1", "RadioGroupPort2",
       {"metri cubi/ora", "metri cubi/giorno", "litri/sec", "litri/ora", "litri/giorno", "cmc/sec",
        "altezza millimetri/giorno", "altezza millimetri/anno", "piedi cubici/ora", "pollici cubi/sec"},
       {}, 0, 0, 1},
      {"TsVelocita", "Velocità/Permeabilità", "ZUEdit9", 1e20, 7, "RadioGroupVel1", "RadioGroupVel2",
       {"metri/sec", "metri/ora", "metri/giorno", "cm/sec", "cm/ora", "cm/giorno", "pollici/sec", "pollici/ora",
        "piedi/sec", "piedi/ora", "piedi/giorno", "Km/ora"},
       {}, 0, 0, 1},
  };
  return schede;
}

FormSpec Spec() {
  FormSpec form{.name = "frmConversione", .caption = {"Conversione unità di misura"}, .kind = kDataWindow,
                .italianOnly = true};
  for (const Scheda& s : Schede()) form.pages.push_back({s.pagina, {s.titolo}});
  return form;
}

// The read-only result text: centred in a single border.
QLabel* Risultato(QLabel* l) {
  l->setFrameShape(QFrame::Box);
  l->setAlignment(Qt::AlignCenter);
  l->setMinimumSize(160, 24);
  l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  return l;
}

}  // namespace

double Converti(Grandezza g, int da, int a, double valore) {
  if (g == GRANDEZZA_PORTATE || g == GRANDEZZA_VELOCITA) {
    const Riga& f = g == GRANDEZZA_PORTATE ? UnitaPortate() : UnitaVelocita();
    if (!Dentro(f.size(), da) || !Dentro(f.size(), a)) return 0;
    // Dividing brings the value to the base unit, m³/h or m/s, and multiplying takes it to the
    // target: 2 litri/sec is 2 / (1 / 3.6) = 7.2 m³/h, and times 1000 is 7200 litri/ora.
    return valore / f[std::size_t(da)] * f[std::size_t(a)];
  }
  const Tabella* t = TabellaDi(g);
  // The tables are square, so checking both indices against the row count is enough; an index
  // outside gives 0. Otherwise one product does it: 2 kg to newtons is 2 * 9.80665 = 19.6133.
  if (!t || !Dentro(t->size(), da) || !Dentro(t->size(), a)) return 0;
  return valore * (*t)[std::size_t(da)][std::size_t(a)];
}

// Compared in degrees whatever the unit typed: 100 gon is the right angle.
std::string Pendenza(int da, double valore) {
  const double gradi = Converti(GRANDEZZA_ANGOLI, da, GRADI, valore);
  // The right angle is tested first, so rounding that lands a hair above 90 still counts as
  // vertical, and the tangent is never taken there. 45 degrees gives about 100 percent.
  if (std::fabs(gradi - 90) <= kTolleranzaVerticale) return "Verticale";
  if (gradi > 90) return "Impossibile";
  return FormatGeneral(std::tan(Converti(GRANDEZZA_ANGOLI, da, RADIANTI, valore)) * 100, 12);
}

// Collects the rows of all tabs, builds the controls, then looks them up by name, attaches the
// Enter handling and fixes the window size. The order matters: a control can be found only after
// Build.
TfrmConversione::TfrmConversione(QWidget* owner) : TZUForm(owner, Spec()) {
  // Run modally by its command, which deletes it.
  setAttribute(Qt::WA_DeleteOnClose, false);
  std::vector<FormRow> righe;
  for (std::size_t i = 0; i < Schede().size(); ++i) {
    const Scheda& s = Schede()[i];
    const auto g = Grandezza(i);
    // Set before Build, because the radio rows are bound to these variables by address.
    da_[i] = s.inizioDa;
    a_[i] = s.inizioA;
    // g is captured by value, since the handler outlives this pass of the loop.
    auto calcola = [this, g] { Calcola(g); };
    righe.push_back({.name = s.gruppoDa, .kind = kRadioRow, .label = {"Da"}, .var = &da_[i], .items = {s.vociDa},
                     .columns = s.colonne, .handler = calcola, .page = s.pagina, .column = 0});
    righe.push_back({.name = s.gruppoA, .kind = kRadioRow, .label = {"A"}, .var = &a_[i],
                     .items = {s.vociA.empty() ? s.vociDa : s.vociA}, .columns = s.colonne, .handler = calcola,
                     .page = s.pagina, .column = 1});
    righe.push_back({.name = s.edit, .label = {"Valore"}, .var = &ValoriConversione[i], .unit = UDIM,
                     .decimals = s.decimali, .min = 0, .max = s.massimo, .handler = calcola, .page = s.pagina});
    righe.push_back({.name = "Risultato" + std::to_string(i + 1), .kind = kLabelRow, .page = s.pagina, .column = 1});
    if (g == GRANDEZZA_ANGOLI) {
      righe.push_back({.name = "lblPendenza", .kind = kLabelRow, .label = {"Pendenza    (%)"}, .page = s.pagina,
                       .column = 1});
      righe.push_back({.name = "Pendenza", .kind = kLabelRow, .page = s.pagina, .column = 1});
    }
  }
  Build(std::move(righe));
  for (std::size_t i = 0; i < risultati_.size(); ++i)
    risultati_[i] = Risultato(Control<QLabel>("Risultato" + std::to_string(i + 1)));
  pendenza_ = Risultato(Control<QLabel>("Pendenza"));
  // Enter takes the value as leaving the field does.
  for (std::size_t i = 0; i < Schede().size(); ++i) {
    TZUEdit* edit = Edit(Schede()[i].edit);
    edit->OnKeyDown = [this, edit, g = Grandezza(i)](QObject*, int& key, Qt::KeyboardModifiers) {
      if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
      // Calcola reads ValoriConversione, not the field, so the typed text has to be taken in
      // first.
      edit->GetValue();
      Calcola(g);
      key = 0;
    };
  }
  auto* chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
  chiudi->setObjectName(QStringLiteral("btnEsci"));
  chiudi->setAutoDefault(false);
  connect(chiudi, &QPushButton::clicked, this, [this] { close(); });
  // The cast is unchecked: the form's layout must be a QVBoxLayout.
  static_cast<QVBoxLayout*>(layout())->addWidget(chiudi, 0, Qt::AlignRight);
  for (int g = 0; g < NUMERO_GRANDEZZE; ++g) Calcola(Grandezza(g));
  Pages()->setCurrentIndex(0);
  // Without scroll buttons the tab bar asks for the width of all its tabs, which adjustSize then
  // takes into account.
  Pages()->tabBar()->setUsesScrollButtons(false);
  // A single border: the size is the layout's.
  adjustSize();
  setFixedSize(size());
}

void TfrmConversione::Calcola(Grandezza g) {
  const std::size_t i = std::size_t(g);
  const double valore = ValoriConversione[i];
  // The null tests here and below skip a label that the constructor has not looked up yet; its
  // loop over the quantities fills them later.
  if (risultati_[i]) risultati_[i]->setText(QString::fromStdString(FormatGeneral(Converti(g, da_[i], a_[i], valore), 12)));
  if (g == GRANDEZZA_ANGOLI && pendenza_) pendenza_->setText(QString::fromStdString(Pendenza(da_[i], valore)));
}

// Toggles between normal and double size. Size and font are saved on the way up and put back on
// the way down, so repeated toggles do not accumulate rounding.
void TfrmConversione::FormDblClick() {
  if (!ingrandita_) {
    dimensione_ = size();
    carattere_ = font();
    QFont doppio = carattere_;
    // pointSizeF is -1 for a font set in pixels; that one is doubled through its pixel size.
    if (doppio.pointSizeF() > 0)
      doppio.setPointSizeF(doppio.pointSizeF() * 2);
    else
      doppio.setPixelSize(doppio.pixelSize() * 2);
    setFont(doppio);
    setFixedSize(dimensione_ * 2);
  } else {
    setFont(carattere_);
    setFixedSize(dimensione_);
  }
  ingrandita_ = !ingrandita_;
}

void TfrmConversione::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) FormDblClick();
}
