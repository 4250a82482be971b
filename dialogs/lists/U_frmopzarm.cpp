/*
 * Edits the reinforcement options of the wall, of the capping beam or stem, and the minimum steel.
 * The three page methods build rows bound to the global OpzioniArmature, with Diametro and Intero
 * adding an edit and its arrows as a pair. The constructor passes the rows and the closing rule to
 * Build, and then sets the states and texts that depend on the type of wall.
 * ComandoOpzioniArmature compares the tube's dimensions with those from before the dialog to
 * decide how much must be recomputed.
 */
#include "dialogs/lists/U_frmopzarm.h"

#include <QLabel>
#include <QRegularExpression>

#include "app/Comandi.h"
#include "controls/Zuedit.h"
#include "dialogs/lists/TabellaOpzioni.h"
#include "model/Armatura.h"
#include "model/Dati.h"
#include "model/SezioneCostruibile.h"
#include "model/Tipologia.h"

namespace {

constexpr int kHelp = 512;
// Range and step of the bar and stirrup diameters, shared by the typed value and the arrows, so
// the arrows cannot leave what the edit accepts. The micropile tube has limits of its own.
constexpr double kDiametroMin = 6;
constexpr double kDiametroMax = 32;
constexpr double kPassoDiametro = 2;
constexpr int kDataChangeArmature = MSG_GRAPH | MSG_DATACNG | MSG_AZZERAARM;

// Returns a reference to the global, so &A().field is an address that stays valid for as long as
// the form uses it.
OPZIONI_ARMATURE& A() { return OpzioniArmature; }
bool Micropali() { return Tipologia.tipo == PARATIA_MICROPALI; }
bool NonMicropali() { return !Micropali(); }
bool Muro() { return Tipologia.muro != 0; }
// Turns the integer answer into a bool. This and the other predicates read Tipologia when called,
// so the rows follow the wall as it is at that moment.
bool Armata() { return Tipologia.IsCementoArmato() != 0; }
bool Ntc() { return Lavoro.normativa == NORMATIVA_NTC2008 || Lavoro.normativa == NORMATIVA_NTC2018; }

FormSpec Spec() {
  return {.name = "frmOpzArm",
          .caption = {"Opzioni Armature", "Steel options"},
          .help = kHelp,
          .pages = {{"TsParatia", {"Paratia", "Piles"}},
                    {"TsCordolo", {"Cordolo/muro", "Curb/Wall"}},
                    {"TsMinimi", {"Imposta minimi", "Set minimum value"}}},
          .groups = {{"GbMinimiNorma", {"Minimi richiesti dalla normativa"}, "TsMinimi"},
                     {"GbMinimiUtente", {"Minimi richiesti dall'Utente"}, "TsMinimi"}}};
}

// The options lay the wall's bars, the beams' and the stem's, and a change
// of them clears the design they were laid by: the sections must stay ones
// that can be built, as they are and as the options alone lay them.
std::vector<ClosingCheck> Regole() { return {ClosingRule(ImpedimentoOpzioniArmature)}; }

// The choice between a given strut inclination and a computed one, used for the wall and for the
// beam. The matching cotg(teta) edits are enabled while the variable is 0, which goes with the
// first item, "Imposto"; swapping the items would turn that condition round.
FormRow Inclinazione(const char* name, Texts label, std::int32_t* var, std::function<bool()> enabled) {
  return {.name = name, .kind = kRadioRow, .label = std::move(label), .var = var,
          .items = {{"Imposto", "Da calcolo"}}, .columns = 2, .enabled = std::move(enabled)};
}

}  // namespace

TfrmOpzArm::TfrmOpzArm(QWidget* owner) : TZUForm(owner, Spec()) {
  std::vector<FormRow> rows;
  using Pagina = std::vector<FormRow> (TfrmOpzArm::*)();
  // Rows are collected in page order. RgDominio is added after them without a page, so it belongs
  // to the form as a whole.
  for (Pagina pagina : {&TfrmOpzArm::Paratia, &TfrmOpzArm::Cordolo, &TfrmOpzArm::Minimi})
    for (FormRow& row : (this->*pagina)()) rows.push_back(std::move(row));
  rows.push_back({.name = "RgDominio", .kind = kRadioRow, .label = {" Costruzione DOMINIO "}, .var = &A().dominio,
                  .items = {{"Rapporto   Sforzo Normale/Momento costante", "Sforzo Normale costante"}}, .columns = 2});
  // The rule goes in together with the rows, so it is checked when the dialog is accepted and not
  // at each edit.
  Build(std::move(rows), Regole());
  // Build ran the check type's click once; until the user clicks it the
  // modulus stays editable.
  moduloAttivo_ = true;
  // The predicate of RgModulo reads moduloAttivo_, but changing the member does not by itself
  // redraw the row, so the enabling is applied again.
  ApplyEnabling();
  // Finds the arrow widgets by the prefix that Diametro and Intero put before the edit's name.
  // Arrows named otherwise would be passed over.
  for (QWidget* frecce : findChildren<QWidget*>(QRegularExpression(QStringLiteral("^Frecce")))) AltezzaPropria(frecce);
  // Set after the English texts: these two stay Italian and name the unit.
  const QString unita = QString::fromStdString(" " + UnitLabel(LUNG3));
  // The same variable serves two structures. With a wall stem it is the diameter of the bars,
  // without one that of the longitudinal bars of the beam, so the caption is chosen from Tipologia
  // once the label exists. The label is found as "lbl" plus the name of its edit.
  Control<QLabel>("lblEdDiametroFerriMuro")
      ->setText((Muro() ? QStringLiteral("Diametro ferri") : QStringLiteral("Diametro ferri longitudinali")) + unita);
  Control<QLabel>("lblEdDiametroStaffeMuro")
      ->setText((Muro() ? QStringLiteral("Diametro ripartitori") : QStringLiteral("Diametro staffe")) + unita);
  // Replaces the hint set in Paratia. For pile walls the cover is measured to the stirrup, for the
  // other types the field is the position of the bar's centre.
  if (Tipologia.tipo != PARATIA_PALI) Edit("EdCopriferro")->setToolTip(QStringLiteral("Posizione baricentro barra"));
  // The two labels of the code minimums are created without text, so they must be filled once
  // before the dialog is shown.
  TestiMinimi();
}

// Appends two rows for one variable, the edit and then its arrows, both under the same enabling.
// The arrows get a function that looks the edit up by name when needed, because neither widget
// exists while the rows are being described.
void TfrmOpzArm::Diametro(std::vector<FormRow>& rows, const char* name, Texts label, double* var,
                          std::function<bool()> enabled) {
  rows.push_back({.name = name, .label = std::move(label), .var = var, .unit = LUNG3, .min = kDiametroMin,
                  .max = kDiametroMax, .enabled = enabled});
  const std::string edit = name;
  // Here enabled can be moved because the edit's row above has already taken its copy. In the
  // opposite order the edit would be left with an emptied predicate.
  rows.push_back({.name = "Frecce" + edit, .kind = kCustomRow, .enabled = std::move(enabled),
                  .make = [this, edit, var](QWidget* p) {
                    return Frecce(p, edit, var, kPassoDiametro, kDiametroMin, kDiametroMax,
                                  [this, edit] { return Edit(edit); });
                  }});
}

// The counterpart of Diametro for whole numbers, with a step of 1 and no decimals. The arrows have
// their own range, which may be narrower than the typed one: for EdBracci the user can type 2 to
// 100, but the arrows stop at 8.
void TfrmOpzArm::Intero(std::vector<FormRow>& rows, const char* name, Texts label, std::int32_t* var, int min, int max,
                        int minFrecce, int maxFrecce, std::function<bool()> enabled) {
  rows.push_back({.name = name, .label = std::move(label), .var = var, .unit = UDIM, .decimals = 0, .min = double(min),
                  .max = double(max), .enabled = enabled});
  const std::string edit = name;
  rows.push_back({.name = "Frecce" + edit, .kind = kCustomRow, .enabled = std::move(enabled),
                  .make = [this, edit, var, minFrecce, maxFrecce](QWidget* p) {
                    return Frecce(p, edit, var, 1, minFrecce, maxFrecce, [this, edit] { return Edit(edit); });
                  }});
}

// The wall page covers both kinds of wall at once: the rows for bars and stirrups are enabled when
// the wall is not of micropiles, those for the tube when it is. The rows stay in the list in
// either case, so lookups by name work for all types.
std::vector<FormRow> TfrmOpzArm::Paratia() {
  std::vector<FormRow> rows = {
      {.name = "EdCopriferro", .label = {"Copriferro", "Concrete cover"}, .var = &A().copriferro, .unit = LUNG2,
       .min = 1, .enabled = NonMicropali, .hint = {"Ricoprimento staffa"}},
      {.name = "EdAncoraggio", .label = {"Lunghezza ancoraggio (diametri)", "Anchorage (diameter)"},
       .var = &A().ancoraggio, .unit = UDIM, .enabled = NonMicropali},
  };
  Diametro(rows, "EdDiametroFerri", {"Diametro ferri longitudinali", "Steel diameter"}, &A().diametroFerri,
           NonMicropali);
  Diametro(rows, "EdDiametroStaffe", {"Diametro staffe", "Stirrups diameter"}, &A().diametroStaffe, NonMicropali);
  // The number of legs is a choice for diaphragm walls alone; for other types the row is visible
  // but disabled.
  Intero(rows, "EdBracci", {"Numero bracci staffe", "No. of legs"}, &A().bracciStaffe, 2, 100, 2, 8,
         [] { return Tipologia.tipo == PARATIA_SETTO; });
  // Kept as a second list because Diametro and Intero append to rows, and these must come after
  // them on the page. The handler of RgVerificaMicropali sets moduloAttivo_ to true when the value
  // is 1, the tube-only check, and that member is what enables RgModulo.
  std::vector<FormRow> altre = {
      {.name = "EdDiametroTubolare", .label = {"Diametro esterno tubolare", "External diameter tubular"},
       .var = &A().diametroTubolare, .unit = LUNG3, .min = 10, .max = 999, .enabled = Micropali},
      {.name = "EdSpessoreTubolare", .label = {"Spessore tubolare", "Thickness tubular"}, .var = &A().spessoreTubolare,
       .unit = LUNG3, .min = 0.5, .max = 99, .enabled = Micropali},
      {.name = "RgVerificaMicropali", .kind = kRadioRow, .label = {" Verifica strutturale "},
       .var = &A().verificaMicropali, .items = {{"Sezione c.a. equivalente", "Solo tubolare"}}, .columns = 2,
       .handler = [this] { moduloAttivo_ = A().verificaMicropali == 1; }, .enabled = Micropali},
      {.name = "RgModulo", .kind = kRadioRow, .label = {" Modulo di Resistenza "}, .var = &A().moduloResistenza,
       .items = {{"Automatico", "Elastico"}}, .columns = 2, .enabled = [this] { return moduloAttivo_; }},
      {.name = "CbMinimiTravi", .kind = kCheckRow,
       .label = {"Applica minimi normativa travi su passo staffe", "Use rule minimum value stirrups spacing"},
       .var = &A().minimiTravi, .hint = {"NTC 4.1.6.1.1"}},
      Inclinazione("RgBielle", {" Inclinazione bielle (cotg(teta)) ", "Angle between compression strut and the long. axis"},
                   &A().bielle, Armata),
      {.name = "EdCotTeta", .label = {"cotg(teta)"}, .var = &A().cotTeta, .unit = UDIM, .min = 1.0, .max = 2.5,
       .enabled = [] { return Armata() && A().bielle == 0; }},
  };
  for (FormRow& row : altre) rows.push_back(std::move(row));
  // Done on the merged list, so the rows appended by Diametro and Intero, which take no page
  // argument, get theirs here.
  for (FormRow& row : rows) row.page = "TsParatia";
  return rows;
}

// This page serves the capping beam and the wall stem. Stirrup legs are enabled without a stem,
// while the anchorage length, shaped bars and hooks need one; cover and the two main diameters
// apply to both.
std::vector<FormRow> TfrmOpzArm::Cordolo() {
  const auto senzaMuro = [] { return !Muro(); };
  std::vector<FormRow> rows = {
      {.name = "EdCopriferroMuro", .label = {"Copriferro", "Concrete cover"}, .var = &A().copriferroMuro,
       .unit = LUNG2, .min = 1, .hint = {"Posizione baricentro barra"}},
      {.name = "EdAncoraggioMuro", .label = {"Lunghezza ancoraggio (diametri)", "Anchorage (diameter)"},
       .var = &A().ancoraggioMuro, .unit = UDIM, .max = 1000, .enabled = Muro},
  };
  // The empty function sets no condition, so this diameter and the next can be edited with or
  // without a stem.
  Diametro(rows, "EdDiametroFerriMuro", {"Diametro ferri longitudinali"}, &A().diametroFerriMuro, {});
  Diametro(rows, "EdDiametroStaffeMuro", {"Diametro staffe"}, &A().diametroStaffeMuro, {});
  rows.push_back({.name = "EdBracciMuro", .label = {"Nr. bracci staffe", "No. of legs"}, .var = &A().bracciStaffeMuro,
                  .unit = UDIM, .decimals = 0, .min = 2, .enabled = senzaMuro,
                  .hint = {"Utilizzati nel progetto del cordolo"}});
  Diametro(rows, "EdDiametroSagomati", {"Diametro sagomati", "Z-stirrups diameter"}, &A().diametroSagomati, Muro);
  rows.push_back({.name = "EdGanci", .label = {"Nr. ganci al metro quadrato", "Nr. hook"}, .var = &A().ganci,
                  .unit = UDIM, .decimals = 0, .enabled = Muro});
  Diametro(rows, "EdDiametroGanci", {"Diametro ganci", "Hook diameter"}, &A().diametroGanci, Muro);
  rows.push_back(Inclinazione("RgBielleMuro", {" Inclinazione bielle (cotg(teta)) "}, &A().bielleMuro, {}));
  // Depends on the choice of inclination alone. The wall's cotg(teta) also requires a reinforced
  // concrete section, a condition that is not applied to the beam or stem.
  rows.push_back({.name = "EdCotTetaMuro", .label = {"cotg(teta)"}, .var = &A().cotTetaMuro, .unit = UDIM,
                  .min = 1.0, .max = 2.5, .enabled = [] { return A().bielleMuro == 0; }});
  for (FormRow& row : rows) row.page = "TsCordolo";
  return rows;
}

// Two groups: the minimums of the code, whose rows depend on CbMinimiNormativi, and those of the
// user, which stay editable in either case. The box for the circular also needs an old edition and
// is shown in the Italian interface alone.
std::vector<FormRow> TfrmOpzArm::Minimi() {
  const auto normativi = [] { return A().minimiNormativi != 0; };
  std::vector<FormRow> rows = {
      {.name = "CbMinimiNormativi", .kind = kCheckRow, .label = {"Applica i minimi normativi"},
       .var = &A().minimiNormativi, .handler = [this] { TestiMinimi(); }, .hint = {"Per elementi in c.a."},
       .group = "GbMinimiNorma"},
      {.name = "CbCircolare", .kind = kCheckRow, .label = {"Armatura Circolare nr.  65/97"}, .var = &A().circolare65,
       .handler = [this] { TestiMinimi(); }, .enabled = [normativi] { return !Ntc() && normativi(); },
       .visible = [this] { return !English(); }, .group = "GbMinimiNorma"},
      {.name = "LbMinTesa", .kind = kLabelRow, .enabled = normativi, .group = "GbMinimiNorma"},
      {.name = "LbMinCompressa", .kind = kLabelRow, .enabled = normativi, .group = "GbMinimiNorma"},
      {.name = "EdMinTesa", .label = {"% arm. minima tesa rispetto all'area di cls"}, .var = &A().minTesa, .unit = UDIM,
       .hint = {"Per elementi in c.a."}, .group = "GbMinimiUtente"},
      {.name = "EdMinCompressa", .label = {"% arm. compressa rispetto all'area di cls"}, .var = &A().minCompressa,
       .unit = UDIM, .group = "GbMinimiUtente"},
  };
  Intero(rows, "EdNMinTesi", {"Nr. ferri minimo zona tesa"}, &A().nMinTesi, 0, 25, 0, 25, {});
  Intero(rows, "EdNMinCompressi", {"Nr. ferri minimo zona compressa"}, &A().nMinCompressi, 0, 25, 0, 25, {});
  // The rows already carrying a group keep it. The four appended by the two calls of Intero, two
  // edits and two pairs of arrows, have none and are put among the user's minimums.
  for (FormRow& row : rows)
    if (row.group.empty()) row.group = "GbMinimiUtente";
  return rows;
}

// Called by the constructor and by both check boxes, so the texts follow each click. The labels
// state the rule in force; they do not read or change the user's percentages.
void TfrmOpzArm::TestiMinimi() {
  // An N.T.C. edition gives 1.4/fyk even if circolare65 was left at 0. With an old edition and the
  // circular off, the texts read 0.15 for the tension steel and 0.00 for the compression steel.
  const bool fyk = Ntc() || A().circolare65 != 0;
  Control<QLabel>("LbMinTesa")
      ->setText(QStringLiteral("Armatura minima tesa           [%] = ") + (fyk ? "1.4/fyk" : "0.15"));
  Control<QLabel>("LbMinCompressa")
      ->setText(QStringLiteral("Armatura minima compressa [%] = ") + (fyk ? "1.4/fyk" : "0.00"));
}

// Keeps the whole record and also a copy for comparison, taken before the dialog can write to the
// global.
int ComandoOpzioniArmature(QWidget* mainWindow) {
  TKeptRecords kept;
  kept.Keep(OpzioniArmature);
  const OPZIONI_ARMATURE prima = OpzioniArmature;
  return ComandoConCopia(kept, [mainWindow] { return new TfrmOpzArm(mainWindow); }, [prima] {
    // For walls not of micropiles the result is kDataChangeArmature, since the tube plays no part.
    // For micropiles the narrower result needs both diameter and thickness unchanged: altering the
    // cover alone gives it, while a thickness taken from 8 to 10 goes on to the lines below.
    if (!Micropali() || (A().diametroTubolare == prima.diametroTubolare && A().spessoreTubolare == prima.spessoreTubolare))
      return kDataChangeArmature;
    // The tube's resistance is derived from the dimensions just edited, so it is recomputed before
    // all kinds of change are reported; otherwise those notified would find the old value.
    Tipologia.CalcolaResistenzaTubolare();
    return kDataChangeAll;
  });
}
