/*
 * Edits the seismic options in place in OpzioniSisma[1]: the handlers recompute the dependent
 * coefficients there, reload the edits concerned and rewrite the Kh and ag labels. Ground
 * acceleration is held twice, in percent of g and as an m/s² copy behind the table, so the copy is
 * filled before the rows are built and converted back later. CloseQuery compares the values with
 * the design code's before the window may close, and ComandoOpzioniSisma compares the outcome with
 * a snapshot to choose the change to report.
 */
#include "dialogs/lists/U_frmopzsisma.h"

#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "app/Comandi.h"
#include "controls/Radiog.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmlocalitasisma.h"
#include "dialogs/lists/ParametriSisma.h"
#include "dialogs/lists/TabellaOpzioni.h"
#include "foundation/Zu_help.h"
#include "model/Dati.h"
#include "model/OpzioniAnalisi.h"
#include "model/U_quaketab.h"
#include "model/U_statusfile.h"

namespace {

constexpr int kHelp = 506;
// Largest Us as a share of the total wall height: a height of 8 allows 0.04, in the same unit.
constexpr double kUsMassimoSuH = 0.005;
// A recomputed beta that differs by no more than this raises no question in CloseQuery.
constexpr double kToleranzaBeta = 0.001;
// The step types whose Kh the dialog shows: ultimate and service.
constexpr std::int32_t kTipoSLU = 2;
constexpr std::int32_t kTipoSLE = 9;
// The service type that CloseQuery compares with the ultimate one; the labels use kTipoSLE
// instead.
constexpr std::int32_t kTipoSLEControllo = 4;

// The command below keeps and compares this same element, so the index must change in both places
// together.
OPZIONI_SISMA& S() { return OpzioniSisma[1]; }
bool Ntc() { return Lavoro.normativa == NORMATIVA_NTC2008 || Lavoro.normativa == NORMATIVA_NTC2018; }
bool Ntc2018() { return Lavoro.normativa == NORMATIVA_NTC2018; }
bool Verifica() { return Lavoro.tipoProblema == PROBLEMA_VERIFICA; }
double AltezzaTotale() { return Dimensioni.altezzaTotale; }
// The choice of curve for alfa matters for subsoil E under NTC 2018; otherwise RadioG1 is locked.
bool CurvaAlfaAttiva() { return S().Sottosuolo == SOTTOSUOLO_E && Ntc2018(); }

FormSpec Spec() {
  return {.name = "frmOpzSisma",
          .caption = {"Opzioni sisma", "Seismic options"},
          .help = kHelp,
          .groups = {{"GbDM", {" D.M. 1996 "}},
                     {"GbNtc", {" N.T.C. 2008 / 2018 "}},
                     {"GbCoefficienti", {}, "", 1}}};
}

QString Numero(double v) { return QString::fromStdString(FormatInUnit(v, UDIM, 3)); }

// The label is created without text; Testi() fills it by name.
FormRow Etichetta(const char* name, const char* group) {
  return {.name = name, .kind = kLabelRow, .enabled = Ntc, .group = group};
}

}  // namespace

// The remembered F0 values and alfa curve start from the record, so a change signal that brings
// the same value recomputes nothing.
TfrmOpzSisma::TfrmOpzSisma(QWidget* owner)
    : TZUForm(owner, Spec()), f0SLU_(S().F0SLU), f0SLE_(S().F0SLE), curvaAlfa_(S().SottosuoloAlfa) {
  // With the quake in both thrusts the increment's shape is fixed to 1, and RgForma is locked to
  // match.
  if (S().Influenza == 1) S().FormaIncremento = 1;
  // The table edits m/s² while the record stores percent of g: 25 % is about 2.45 m/s².
  S().AgSLUms = AgMs(S().AgSLU);
  S().AgSLEms = AgMs(S().AgSLE);
  std::vector<FormRow> rows = Righe();
  for (FormRow& row : RigheNtc()) rows.push_back(std::move(row));
  for (FormRow& row : RigheCoefficienti()) rows.push_back(std::move(row));
  Build(std::move(rows));
  // The details window is the seismic site's, not this dialog's.
  Button("BtDettagli")->setVisible(!English());
  // Both calls look controls up by name, so they must follow Build.
  CollegaSpettro();
  Testi();
}

// The general rows. The D.M. 1996 intensity is the reverse of the NTC rows: editable just when
// neither NTC edition is in force.
std::vector<FormRow> TfrmOpzSisma::Righe() {
  return {
      {.name = "RgInfluenza", .kind = kRadioRow, .label = {" Influenza SISMA ", "Seismic influence"},
       .var = &S().Influenza,
       .items = {{"Solo nella spinta attiva da monte", "Nelle spinte attiva e passiva"},
                 {"Retained side active thrust", "Active and passive thrust"}},
       .handler = [this] { RadioG3Click(); }},
      {.name = "CbInerzia", .kind = kCheckRow, .label = {"Inerzia massa strutturale", "Structural mass inertia "},
       .var = &OpzioniAnalisi.inerziaMassa},
      {.name = "EdIntensita", .label = {"Coefficiente di intensità sismica [%]", "Seismic intensity coefficient [%]"},
       .var = &S().IntensitaDM, .unit = UDIM, .enabled = [] { return !Ntc(); }, .group = "GbDM"},
  };
}

std::vector<FormRow> TfrmOpzSisma::RigheCoefficienti() {
  // For rows whose value enters Kh but moves no other field: rewriting the labels is enough.
  const auto testi = [this] { Testi(); };
  std::vector<FormRow> coefficienti = {
      {.name = "CbSottosuolo", .kind = kComboRow, .label = {"Tipo di sottosuolo", "Subsoil type"},
       .var = &S().Sottosuolo, .items = {{"Tipo A", "Tipo B", "Tipo C", "Tipo D", "Tipo E"}},
       .handler = [this] { SottosuoloClick(); }},
      {.name = "CbTopografia", .kind = kComboRow,
       .label = {"Coeff. amplificazione topografica  S", "Topographical amplification coefficient St"},
       .var = &S().Topografia, .items = {{"T1", "T2", "T3", "T4"}}, .handler = [this] { TopografiaClick(); }},
      {.name = "EdSt", .label = {"St"}, .var = &S().St, .unit = UDIM, .min = 1.0, .handler = testi},
      {.name = "EdAlfa", .label = {"Coefficiente di riduzione (α)", "Reduction coefficient for subsoil type  α"},
       .var = &S().Alfa, .unit = UDIM, .decimals = 3, .max = 1.0, .handler = [this] { UscitaStato(true); }},
      {.name = "Button1", .kind = kButtonRow, .label = {"&C"}, .handler = [this] { Button1Click(); },
       .enabled = [] { return Ntc() && Verifica(); }},
      {.name = "RadioG1", .kind = kRadioRow, .label = {" Calcolo alfa con sottosuolo tipo ... "},
       .var = &S().SottosuoloAlfa, .items = {{"C", "D", "E"}}, .initItem = SOTTOSUOLO_C, .columns = 3,
       .handler = [this] { RadioG1Click(); }, .enabled = CurvaAlfaAttiva,
       .hint = {"Attivo solo quando il sottosuolo è di tipo E con NTC 2018"}},
      {.name = "EdUs",
       .label = {"Spostamento massimo senza riduzione di resistenza Us",
                 "Maximum displacement without resistance reduction Us"},
       .var = &S().Us, .unit = LUNG1, .decimals = 3, .max = 1.0},
      {.name = "Button2", .kind = kButtonRow, .label = {"C"}, .handler = [this] { Button2Click(); },
       .enabled = [] { return Ntc() && Verifica(); }},
      {.name = "EdBeta", .label = {"Coefficiente di riduzione (β)", "Reduction coefficient for maximum shift  β"},
       .var = &S().Beta, .unit = UDIM, .decimals = 3, .max = 1.0, .handler = [this] { UscitaStato(true); }},
      {.name = "Button4", .kind = kButtonRow, .label = {"C"}, .handler = [this] { Button4Click(); }},
      {.name = "LbFormula", .kind = kLabelRow, .label = {"Kh = ag/g * Ss * St * α * β"}},
      {.name = "EdRapportoVH", .label = {"Intensità sismica    Verticale/Orizzontale", "Vertical/horizontal seismic intensity ratio"},
       .var = &S().RapportoVH, .unit = UDIM, .max = 1.0},
      {.name = "CbVerticale", .kind = kCheckRow, .label = {"Applica sisma verticale solo nella verifica di stabilità"},
       .var = &S().VerticaleSoloStabilita, .hint = {"NTC 7.11.6.3.2"}},
      {.name = "RgForma", .kind = kRadioRow,
       .label = {" Forma diagramma incremento sismico ", "Seismic increase diagram form"}, .var = &S().FormaIncremento,
       .items = {{"Rettangolare", "Stessa forma diagramma statico"}, {"Rectangular", "Triangular with upper vertex"}},
       .enabled = [] { return Ntc() && S().Influenza == 0; }},
      {.name = "Button5", .kind = kButtonRow, .label = {"Importa file dati sismici"},
       .handler = [this] { Button5Click(); }},
      {.name = "BtDettagli", .kind = kButtonRow, .label = {"Dettagli >>"},
       .handler = [this] { ApriLocalitaSisma(this); }},
  };
  // Gives the shared group to every row, and the NTC condition to those without a predicate.
  // Button1, Button2, RadioG1 and RgForma keep their own narrower ones.
  for (FormRow& row : coefficienti) {
    row.group = "GbCoefficienti";
    if (!row.enabled) row.enabled = Ntc;
  }
  return coefficienti;
}

std::vector<FormRow> TfrmOpzSisma::RigheNtc() {
  // One table line: a caption with its ultimate and service cells. The lower bound is 0 unless
  // given; Ss passes 1.0, so it cannot reduce the action.
  const auto riga = [this](Texts testo, const char* slu, double* varSLU, const char* sle, double* varSLE,
                           double min = 0) {
    return std::pair{Text(testo), std::vector<CellaTabella>{{slu, varSLU, min, 100, 3}, {sle, varSLE, min, 100, 3}}};
  };
  const std::vector<std::pair<std::string, std::vector<CellaTabella>>> spettro = {
      riga({"Accelerazione al suolo  ag [m/s^2]", "Peak Ground Acceleration ag [m/s^2]"}, "EdAgSLU", &S().AgSLUms,
           "EdAgSLE", &S().AgSLEms),
      riga({"Massimo fattore amplificazione spettro orizz. F0", "Maximum amplification factor horizontal spectrum F0"},
           "EdF0SLU", &S().F0SLU, "EdF0SLE", &S().F0SLE),
      riga({"Valore di riferimento per la determinazione del periodo di inizio del tratto a velocità costante dello "
            "spettro in accelerazione  Tc* [sec]",
            "Constant velocity starting point Tc*"},
           "EdTcSLU", &S().TcSLU, "EdTcSLE", &S().TcSLE),
      riga({"Tipo di sottosuolo - Coefficiente stratigrafico Ss", "Subsoil type - Amplification coefficient Ss"},
           "EdSsSLU", &S().SsSLU, "EdSsSLE", &S().SsSLE, 1.0),
      riga({"Coefficiente di riduzione      βs  (βs)"}, "EdBetaSSLU", &S().BetaStabSLU, "EdBetaSSLE",
           &S().BetaStabSLE),
  };
  // Splits the pairs into two parallel lists, captions and cells, which must keep the same order
  // and length.
  std::vector<std::string> righe;
  std::vector<std::vector<CellaTabella>> celle;
  for (const auto& [testo, coppia] : spettro) {
    righe.push_back(testo);
    celle.push_back(coppia);
  }
  // The table's factory captures both lists by value, because it runs after this method has
  // returned and its locals are gone.
  return {
      {.name = "TabSpettro", .kind = kCustomRow, .enabled = Ntc, .group = "GbNtc",
       .make = [righe, celle](QWidget* p) { return TabellaEdit(p, {"SLU", "SLE"}, righe, celle); }},
      Etichetta("LbAg", "GbNtc"),
      Etichetta("LbKh", "GbNtc"),
      Etichetta("LbKhStab", "GbNtc"),
  };
}

// The spectral table's edits are the table's own: their exits and hints are
// set here, once the window is built.
void TfrmOpzSisma::CollegaSpettro() {
  // Leaving ag, F0 or βs refreshes everything that hangs on that limit state; the flag tells which
  // column.
  for (const char* slu : {"EdAgSLU", "EdF0SLU", "EdBetaSSLU"})
    Edit(slu)->OnExit = [this](QObject*) { UscitaStato(true); };
  for (const char* sle : {"EdAgSLE", "EdF0SLE", "EdBetaSSLE"})
    Edit(sle)->OnExit = [this](QObject*) { UscitaStato(false); };
  // Ss is the result of UscitaStato's calculation, so leaving it just refreshes the labels; the
  // full handler would replace the number just typed.
  for (const char* ss : {"EdSsSLU", "EdSsSLE"}) Edit(ss)->OnExit = [this](QObject*) { Testi(); };
  // The stability reduction can be edited under NTC 2018 alone.
  for (const char* betaS : {"EdBetaSSLU", "EdBetaSSLE"}) {
    Edit(betaS)->SetEnabled(Ntc2018());
    Edit(betaS)->setToolTip(QStringLiteral("Coeff. riduzione azione sismica per stabilità globale"));
  }
  // F0 moves Ss as soon as its variable holds a new value, not only on leaving.
  connect(Edit("EdF0SLU"), &QLineEdit::textChanged, this, [this] { F0Cambiato(true); });
  connect(Edit("EdF0SLE"), &QLineEdit::textChanged, this, [this] { F0Cambiato(false); });
  // The code's own words for Tc* are a sentence: wrapped, not one line.
  QLabel* tc = Control<QLabel>("lblEdTcSLU");
  // A wrapped label can shrink to a very narrow column, so its width is held to that of the F0
  // caption.
  tc->setWordWrap(true);
  tc->setMinimumWidth(tc->fontMetrics().horizontalAdvance(QStringLiteral("Massimo fattore amplificazione spettro orizz. F0")));
}

// Rewrites the three result labels from the record. It reads no edit, so a handler must update the
// record first and call this last.
void TfrmOpzSisma::Testi() {
  const auto coppia = [](double slu, double sle) {
    return QStringLiteral("   SLU  ") + Numero(slu) + QStringLiteral("   SLE  ") + Numero(sle);
  };
  const QString kh = QString::fromStdString(Text({"Coeff. intensità sismica orizzontale Kh [%]",
                                                  "Horizontal seismic intensity coefficient Kh [%] = "}));
  const QString khStab = QString::fromStdString(Text({"Coeff. intensità sismica orizzontale stabilità globale Kh [%]",
                                                      "Horizontal seismic intensity coefficient Kh [%] = "}));
  Control<QLabel>("LbKh")->setText(kh + coppia(S().GetKh(kTipoSLU), S().GetKh(kTipoSLE)));
  Control<QLabel>("LbKhStab")->setText(khStab + coppia(S().GetKhStabilita(kTipoSLU), S().GetKhStabilita(kTipoSLE)));
  // In percent of g, as the caption says and the record stores it.
  Control<QLabel>("LbAg")->setText(QStringLiteral("Accelerazione al suolo  ag [% di g]") +
                                   coppia(AgPercento(S().AgSLUms), AgPercento(S().AgSLEms)));
}

// Brings an edit back in line with its variable after code has changed the variable.
void TfrmOpzSisma::Ricarica(const char* edit) { Edit(edit)->Aggiorna(); }

// Recomputes one limit state's Ss, converts its ag back to percent and notes F0, so that
// F0Cambiato does not repeat the work. The alfa and beta rows also call it with true, which
// refreshes the ultimate Ss as well.
void TfrmOpzSisma::UscitaStato(bool slu) {
  S().CalcolaSs(slu ? 1 : 0);
  Ricarica(slu ? "EdSsSLU" : "EdSsSLE");
  if (slu) {
    S().AgSLU = AgPercento(S().AgSLUms);
    f0SLU_ = S().F0SLU;
  } else {
    S().AgSLE = AgPercento(S().AgSLEms);
    f0SLE_ = S().F0SLE;
  }
  Testi();
}

// The text signal can arrive while the variable is unchanged, so the remembered value filters it.
// With 2.5 remembered, nothing happens until the variable holds, say, 2.6; then Ss is recomputed
// once and 2.6 is remembered.
void TfrmOpzSisma::F0Cambiato(bool slu) {
  double& ricordato = slu ? f0SLU_ : f0SLE_;
  const double f0 = slu ? S().F0SLU : S().F0SLE;
  if (f0 == ricordato) return;
  S().CalcolaSs(slu ? 1 : 0);
  Ricarica(slu ? "EdSsSLU" : "EdSsSLE");
  Testi();
  ricordato = f0;
}

// The subsoil enters both limit states, so both Ss are recomputed, and the periods with them. F0
// is noted for both, as in UscitaStato.
void TfrmOpzSisma::SottosuoloClick() {
  S().CalcolaSs(1);
  S().CalcolaSs(0);
  Ricarica("EdSsSLU");
  Ricarica("EdSsSLE");
  f0SLU_ = S().F0SLU;
  f0SLE_ = S().F0SLE;
  AggiornaPeriodi(S());
  Testi();
}

// Replaces a typed St with the category's value; CloseQuery uses it too when the user accepts the
// correction.
void TfrmOpzSisma::TopografiaClick() {
  S().St = StTopografia(S().Topografia);
  Ricarica("EdSt");
  Testi();
}

// Alfa depends on the total wall height. Also called when the curve changes and when CloseQuery
// has reduced Us.
void TfrmOpzSisma::Button1Click() {
  S().CalcolaAlfa(AltezzaTotale());
  Ricarica("EdAlfa");
  Testi();
}

// Sets Us to its upper limit: a height of 6 gives 0.03. The labels are left alone, as Us is not a
// term of the Kh formula shown; it acts through beta, which is recomputed separately.
void TfrmOpzSisma::Button2Click() {
  S().Us = kUsMassimoSuH * AltezzaTotale();
  Ricarica("EdUs");
}

void TfrmOpzSisma::Button4Click() {
  S().CalcolaBeta();
  Ricarica("EdBeta");
  Testi();
}

void TfrmOpzSisma::Button5Click() {
  // A missing or damaged file is said so there and changes nothing.
  if (!ImportaParametriSito(CartellaLavoro, ParametriSito)) return;
  // The import fills ParametriSito first and the site is then applied to the options, so the edits
  // can be reloaded only after this step.
  ApplicaSito(ParametriSito, S());
  MsgOk("File importato", "");
  RicaricaEdit(this);
  Testi();
}

// Clicking the curve already in use leaves a hand-typed alfa untouched; a different curve
// recomputes it.
void TfrmOpzSisma::RadioG1Click() {
  if (S().SottosuoloAlfa == curvaAlfa_) return;
  Button1Click();
  curvaAlfa_ = S().SottosuoloAlfa;
}

// The radio does not follow its variable by itself here, so the forced shape is pushed into it.
void TfrmOpzSisma::RadioG3Click() {
  if (S().Influenza == 1) S().FormaIncremento = 1;
  Radio("RgForma")->SetItemIndex(S().FormaIncremento);
}

bool TfrmOpzSisma::Domanda(const std::string& testo) {
  return MsgBox(testo, MB_YESNO | MB_ICONQUESTION, "Impostazione sisma") == IDYES;
}

// Checks run in a fixed order, and false keeps the window open. Where a value is corrected and
// false returned, the user sees the new figure before closing again; a refused correction lets the
// later checks go on.
bool TfrmOpzSisma::CloseQuery() {
  const bool en = English();
  const double h = AltezzaTotale();
  // With a height of 8, a Us of 0.05 exceeds 0.04: it is cut to 0.04 and alfa is recomputed. A
  // value equal to the limit passes.
  if (Verifica() && S().Us > kUsMassimoSuH * h) {
    MsgOk(en ? "Displacement maximum must be lower or equal than 0.005*H (H=total wall height).\nCoefficients alfa "
               "and e beta to be recalculated."
             : "Lo spostamento massimo che l'opera può tollerare deve essere minore o uguale a 0.005*H (H=altezza "
               "complessiva paratia).\nI coefficienti alfa e beta verranno ricalcolati.",
          "");
    Button2Click();
    Button1Click();
    return false;
  }
  // CalcolaBeta overwrites the field, so the old value is saved and put back unless the answer is
  // yes. A difference of 0.0005 is within the tolerance: no question is asked and the computed
  // value stays. This step does not stop the closing.
  if (Verifica() && S().MetodoBetam == 0) {
    const double prima = S().Beta;
    S().CalcolaBeta();
    if (std::fabs(S().Beta - prima) > kToleranzaBeta &&
        MsgBox(en ? "Value of seismic coefficient beta is different from rule NTC. Recalculate it?"
                  : "Il valore del coefficiente di riduzione sismica beta risulta diverso dai valori dettati dalla "
                    "normativa adottata. Ricalcolarlo?",
               MB_YESNO | MB_ICONQUESTION, en ? "Attention" : "Attenzione") != IDYES)
      S().Beta = prima;
    Ricarica("EdBeta");
    Testi();
  }
  // Returns false so that a failed check can warn and refuse the closing in one statement.
  const auto avviso = [](const std::string& testo) {
    MsgBox(testo, MB_OK | MB_ICONWARNING, "");
    return false;
  };
  // Equal coefficients are accepted; the service one must just not exceed the ultimate one.
  if (S().GetKh(kTipoSLEControllo) > S().GetKh(kTipoSLU))
    return avviso(en ? "Seismic coefficient SLS is greater than seismic coefficient SLU."
                     : "Il coefficiente di intensità sismica SLE risulta maggiore del coefficiente di intensità "
                       "sismica SLU.");
  // The exact comparison works because TopografiaClick stores the very value the function returns.
  // Answering no keeps the typed St, and the question comes back at the next attempt.
  if (S().St != StTopografia(S().Topografia) &&
      Domanda("Il valore del coeff. topografico St è diverso dalle indicazioni presenti in normativa.\nRicalcolarlo?")) {
    TopografiaClick();
    return false;
  }
  // The computed Ss goes to a local, to be compared with the record's. The ultimate state comes
  // first; a yes there ends the attempt, so a differing service value is raised at the next one.
  for (const bool slu : {true, false}) {
    double ss = 0;
    S().CalcolaSs(slu ? 1 : 0, &ss);
    if ((slu ? S().SsSLU : S().SsSLE) == ss) continue;
    if (!Domanda(slu ? "Il valore del coeff. stratigrafico Ss(SLU) è diverso dalle indicazioni presenti in "
                       "normativa.\nRicalcolarlo?"
                     : "Il valore del coeff. stratigrafico Ss(SLE) è diverso dalle indicazioni presenti in "
                       "normativa.\nRicalcolarlo?"))
      continue;
    (slu ? S().SsSLU : S().SsSLE) = ss;
    Ricarica(slu ? "EdSsSLU" : "EdSsSLE");
    (slu ? f0SLU_ : f0SLE_) = slu ? S().F0SLU : S().F0SLE;
    Testi();
    return false;
  }
  if (S().VerticaleSoloStabilita && S().RapportoVH == 0)
    return avviso("E' stato impostato il sisma verticale nel calcolo della stabilità ma non è stato definito il "
                  "relativo valore.");
  // Subsoil E has no alfa curve of its own here, so a reference curve must have been chosen; the
  // other codes and subsoils skip this.
  if (S().Sottosuolo == SOTTOSUOLO_E && S().SottosuoloAlfa == SOTTOSUOLO_NESSUNO && Ntc2018())
    return avviso("Per un sottosuolo di tipo E si utilizzano le curve dei sottosuoli C o D.\nSelezionare la "
                  "categoria di riferimento.");
  // Applied again at the end, so an accepted record cannot pair influence 1 with another shape.
  if (S().Influenza == 1) S().FormaIncremento = 1;
  return true;
}

// Stores both accelerations in percent of g again from the edited m/s² copies, so the comparison
// after the dialog sees the final values.
void TfrmOpzSisma::FormClose() {
  S().AgSLU = AgPercento(S().AgSLUms);
  S().AgSLE = AgPercento(S().AgSLEms);
  // The site window may never have been opened, hence the test; it is closed together with the
  // dialog that opens it.
  if (frmLocalitaSisma) frmLocalitaSisma->close();
}

int ComandoOpzioniSisma(QWidget* mainWindow) {
  TKeptRecords kept;
  // The site parameters are kept too, because the import button writes to them.
  kept.Keep(OpzioniSisma[1]).Keep(OpzioniAnalisi).Keep(ParametriSito);
  // Taken before the dialog exists, since its constructor already writes the m/s² copies and
  // perhaps the increment's shape.
  const OPZIONI_SISMA prima = OpzioniSisma[1];
  const std::int32_t inerzia = OpzioniAnalisi.inerziaMassa;
  return ComandoConCopia(kept, [mainWindow] { return new TfrmOpzSisma(mainWindow); }, [prima, inerzia] {
    if (!StessiParametriSisma(OpzioniSisma[1], prima) || OpzioniAnalisi.inerziaMassa != inerzia)
      return kDataChangeAll;
    // Only the conversions' last bits moved, or only the site changed.
    OpzioniSisma[1] = prima;
    // The site is not compared, so accepting with equal seismic values still reports the data as
    // changed, but not with the wider kDataChangeAll.
    return int(MSG_DATACNG);
  });
}
