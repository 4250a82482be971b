/*
 * Edits one anchor type in place: its tendon, hole, materials and the way it interacts with the
 * soil. The rows are bound to the caller's object, and the enabling conditions read the same
 * object, so choosing a tendon kind or a calculation mode changes which fields can be edited.
 * Handlers keep the derived values in step, such as the steel area and the grout strength. A copy
 * taken at opening lets RadioG5Click and CloseQuery tell an untouched type from a changed one. The
 * steel grades belong to a shared table, so changes to them are announced separately from the
 * type.
 */
#include "dialogs/input/U_frmtipotirante.h"

#include <QLabel>
#include <QPushButton>
#include <QSizePolicy>

#include "controls/Radiog.h"
#include "controls/Zu_runner.h"
#include "controls/Zucombo.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmcomuni.h"
#include "dialogs/input/U_frmdefacciaio.h"
#include "foundation/Zu_help.h"
#include "model/CampiDati.h"
#include "model/CampiSezioni.h"
#include "model/Dati.h"
#include "model/Materiali.h"
#include "model/SezioneCostruibile.h"
#include "model/Tiranti.h"

namespace {

constexpr int kHelp = 231;
// The failure angle: where a type in check mode is anchored.
constexpr std::int32_t kAngoloRottura = 1;
// This constant and the two after it are positions, counted from 0, in the radio lists built
// below: the third anchoring surface, the fourth thrust coefficient and the second source of
// interaction parameters. Reordering those items would break the tests that use them.
constexpr std::int32_t kSuperficieImposta = 2;
constexpr std::int32_t kSpintaDefinita = 3;
constexpr std::int32_t kPerTipologia = 1;
// The name field holds 64 bytes with its terminating zero.
constexpr int kNomeMaxCaratteri = int(cTipoTirante::kNomeSize) - 1;

// The rows in the constructor refer to these pages and groups by name, so a name changed here must
// be changed there too.
FormSpec Spec() {
  return {.name = "frmTipoTirante",
          .caption = {"Definizione tipologia tirante", "Type anchor"},
          .kind = kItemDialog,
          .help = kHelp,
          .pages = {{"TsGenerali", {"Generali", "Generals"}},
                    {"TsInterazione", {"Interazione tirante-terreno", "Interacion anchor-soil"}}},
          .groups = {{"GbAttivi", {"Tiranti attivi", "Active anchors"}, "TsGenerali"},
                     {"GbTondini", {"Tiranti passivi (tondini)", "Passive anchors(rods)"}, "TsGenerali"},
                     {"GbTubolare", {"Tiranti passivi (tubolare)", "Passive anchor(tubular)"}, "TsGenerali"},
                     {"GbColore", {"Colore tipologia", "Color type"}, "TsGenerali", 1},
                     {"GbMateriali", {" Materiali Tiranti ", "Anchor material"}, "TsGenerali", 1},
                     {"GbParametri", {""}, "TsInterazione", 1}}};
}

// Stress in the display unit without decimals, for the lines of the steel list.
std::string Tensione(double v) { return FormatInUnit(v, PRESS1, 0); }

// The tendon must fit its hole, the bond be at least as wide, and the rows
// of the type keep their anchors apart.
ClosingCheck RegolaTipo(const cTipoTirante* t, int indice, int esclusa) {
  // The rule holds the pointer, not a copy, so it judges the values as they stand when it is run.
  return ClosingRule([t, indice, esclusa] { return ImpedimentoTipoTiranteScritto(*t, indice, esclusa); });
}

}  // namespace

// The object behind `tipo` must outlive the dialog, because bindings and conditions refer straight
// into it. The copy in aperto_ is the type before any edit.
TfrmTipoTirante::TfrmTipoTirante(QWidget* owner, cTipoTirante* tipo, int indice, int esclusa)
    : TZUForm(owner, Spec()), tipo_(tipo), aperto_(*tipo) {
  cTipoTirante& t = *tipo;
  // Makes a condition that reads the tendon kind each time it is evaluated: 0 enables the strand
  // fields, 1 the rods, 2 the tubular section. The sizes of the other two kinds keep their values
  // while they are disabled.
  auto tipoE = [&t](std::int32_t k) { return [&t, k] { return t.tipo == k; }; };
  // The tendon's sizes: each recomputes the steel area on leaving.
  auto tendine = [this](const char* name, Texts label, Binding var, TipoUnita unit, Intervallo limiti,
                        std::function<bool()> enabled, const char* group) {
    return FormRow{.name = name, .label = std::move(label), .var = var, .unit = unit, .min = limiti.minimo,
                   .max = limiti.massimo, .handler = [this] { Area(); }, .enabled = std::move(enabled),
                   .group = group};
  };
  namespace l = limiti;
  // These four conditions split the interaction fields. Bustamante-Doix disables them all. Without
  // it, parameters by layer enable the two rates, and parameters by type enable the average
  // friction angle and adhesion; the minimum values also need Lavoro.IsNTC().
  auto senzaBustamante = [&t] { return t.bustamante == 0; };
  auto perStrato = [&t] { return t.bustamante == 0 && t.parametriInterazione != kPerTipologia; };
  auto perTipo = [&t] { return t.bustamante == 0 && t.parametriInterazione == kPerTipologia; };
  auto minimo = [&t] { return Lavoro.IsNTC() && t.bustamante == 0 && t.parametriInterazione == kPerTipologia; };
  const Texts correttivo = {"Coeff correttivo dipendente dal numero di trefoli"};
  ItemTexts classi;
  // The whole table is listed in its own order, because the chosen item is stored in classeMalta
  // and ZUComboclstiraChange looks the class up with it.
  for (const CLASSE_CLS& c : TabellaClassiCls) classi.it.push_back(c.nome);
  // The handlers read the bound object, not the controls, so each works on the value that its row
  // has just stored. Rows with no range of their own, such as the radios and checks, are limited
  // by their items.
  Build({
      // Generali, first column
      {.name = "ZUEdit13", .label = {"Nome", "Name"}, .var = &t.nome, .unit = UDIM, .page = "TsGenerali"},
      {.name = "RadioG1", .kind = kRadioRow, .label = {" Tipo tirante ", "Type"}, .var = &t.tipo,
       .items = {{"Attivo (trefoli)", "Passivo (tondini)", "Passivo (tubolare)"},
                 {"Active (strands)", "Passive (rods)", "Passive (tubular)"}},
       .handler = [this] { Area(); }, .page = "TsGenerali"},
      tendine("ZUEdit1", {"Coeff. caduta tensione"}, &t.coeffCaduta, UDIM, l::kCadutaTensione, tipoE(0), "GbAttivi"),
      tendine("ZUEdit11", {"Area singolo trefolo", "Strand area"}, &t.areaTrefolo, AREA, l::kAreaTrefolo, tipoE(0),
              "GbAttivi"),
      tendine("ZUEdit12", {"Numero trefoli", "Strands number"}, &t.nTrefoli, UDIM, l::kTrefoli, tipoE(0),
              "GbAttivi"),
      tendine("ZUEdit15", {"Diametro tondini", "Rods diameter"}, &t.diametroTondini, LUNG3, l::kDiametroTondini,
              tipoE(1), "GbTondini"),
      tendine("ZUEdit14", {"Numero tondini", "Rods number"}, &t.nTondini, UDIM, l::kTondini, tipoE(1),
              "GbTondini"),
      tendine("ZUEdit17", {"Diametro esterno tubolare", "External diameter tubular"}, &t.diametroTubolare, LUNG3,
              l::kDiametroTubolareTirante, tipoE(2), "GbTubolare"),
      tendine("ZUEdit16", {"Spessore tubolare", "Thickness tubular"}, &t.spessoreTubolare, LUNG3,
              l::kSpessoreTubolareTirante, tipoE(2), "GbTubolare"),
      // Generali, second column
      {.name = "Shape2", .kind = kCustomRow, .group = "GbColore",
       .make = [this](QWidget* parent) { return new TCampioneColore(parent, [this] { Shape2MouseDown(); }); }},
      {.name = "Label8", .kind = kLabelRow, .hint = {"Area acciaio tirante"}, .page = "TsGenerali", .column = 1},
      {.name = "ZUEdit18", .label = {"Diametro perforazione", "Drilling diameter"}, .var = &t.diametroPerforazione,
       .unit = LUNG2, .min = l::kDiametroPerforazione.minimo, .max = l::kDiametroPerforazione.massimo,
       .page = "TsGenerali", .column = 1},
      {.name = "ZUEdit26", .label = {"Coeff. espansione", "Expansion coefficient"}, .var = &t.coeffEspansione,
       .unit = UDIM, .min = l::kEspansione.minimo, .max = l::kEspansione.massimo, .page = "TsGenerali",
       .column = 1},
      {.name = "RadioG5", .kind = kRadioRow, .label = {" Calcolo ", "Calculation"}, .var = &t.calcolo,
       .items = {{"Progetto", "Verifica"}, {"Project", "Verification"}}, .columns = 2,
       .handler = [this] { RadioG5Click(); }, .page = "TsGenerali", .column = 1},
      {.name = "ZUEdit19", .label = {"Rbk malta tiranti", "Concrete characteristic"}, .var = &t.rbkMalta,
       .unit = PRESS1, .min = l::kRbkMalta.minimo, .max = l::kRbkMalta.massimo, .group = "GbMateriali"},
      {.name = "ZUComboclstira", .kind = kComboRow, .var = &t.classeMalta, .items = classi,
       .handler = [this] { ZUComboclstiraChange(); }, .group = "GbMateriali", .column = 1},
      {.name = "ZUCombo2", .kind = kComboRow, .label = {"Acciaio utilizzato", "Steel bar type"}, .var = &t.acciaio,
       .group = "GbMateriali"},
      {.name = "Button2", .kind = kButtonRow, .label = {"M"}, .handler = [this] { Button2Click(); },
       .group = "GbMateriali", .column = 1},
      {.name = "ZUCheck2", .kind = kCheckRow,
       .label = {"Applica coefficiente correttivo  ", "Used corrective coefficient"}, .var = &t.correttivo,
       .enabled = [&t] { return t.tipo == TIRANTE_ATTIVO_TREFOLI || t.tipo == TIRANTE_PASSIVO_TONDINI; },
       .hint = correttivo, .group = "GbMateriali"},
      {.name = "Label7", .kind = kLabelRow, .label = {"v"},
       .enabled = [&t] { return t.tipo == TIRANTE_ATTIVO_TREFOLI || t.tipo == TIRANTE_PASSIVO_TONDINI; },
       .hint = correttivo, .group = "GbMateriali", .column = 1},
      {.name = "ZUCheck3", .kind = kCheckRow,
       .label = {"Progetto/verifica tirante massimizzando il tiro di calcolo con il tiro iniziale"},
       .var = &t.massimizzaTiro, .enabled = tipoE(0), .hint = {"Per tiranti attivi"}, .page = "TsGenerali"},
      // Interazione, first column
      {.name = "RadioG2", .kind = kRadioRow, .label = {"Superficie di ancoraggio ", " Anchor surface "},
       .var = &t.superficie,
       .items = {{"Angolo di attrito", "Angolo di rottura", "Superficie imposta"},
                 {"Friction angle", "Rupture angle", "Surface defined "}},
       .enabled = [&t] { return t.calcolo != TIRANTE_VERIFICA; }, .page = "TsInterazione"},
      {.name = "ZUEdit2", .label = {"Dist."}, .var = &t.distanzaSuperficie,
       .min = l::kDistanzaSuperficie.minimo, .max = l::kDistanzaSuperficie.massimo,
       .enabled = [&t] { return t.superficie == kSuperficieImposta; }, .page = "TsInterazione"},
      {.name = "ZUEdit3", .label = {"Inclinazione [°]"}, .var = &t.inclinazioneSuperficie, .unit = UDIM,
       .min = l::kInclinazioneSuperficie.minimo, .max = l::kInclinazioneSuperficie.massimo,
       .enabled = [&t] { return t.superficie == kSuperficieImposta; }, .page = "TsInterazione"},
      {.name = "RadioG7", .kind = kRadioRow, .label = {" Calcolo lunghezza libera "}, .var = &t.lunghezzaLibera,
       .items = {{"Angolo rottura sismico", "Angolo rottura statico con incremento secondo 7.11.6.4"}},
       .enabled = [&t] { return t.superficie == kAngoloRottura; }, .page = "TsInterazione"},
      {.name = "RadioG3", .kind = kRadioRow, .label = {"Coeff. di spinta ", " Thrust coefficient "},
       .var = &t.tipoSpinta,
       .items = {{"Spinta attiva", "Spinta a riposo", "Spinta passiva", "Definito"},
                 {"Active pressure Ka", "At-rest coefficient K0", "Passive resistance Kp", "Defined"}},
       .page = "TsInterazione"},
      {.name = "ZUEdit4", .var = &t.coeffSpinta, .unit = UDIM, .min = l::kCoeffSpintaTirante.minimo,
       .max = l::kCoeffSpintaTirante.massimo,
       .enabled = [&t] { return t.tipoSpinta == kSpintaDefinita; }, .page = "TsInterazione"},
      {.name = "RadioG6", .kind = kRadioRow,
       .label = {"  Tensione limite resistenza malta ", " Limit stress grout "}, .var = &t.tensioneMalta,
       .items = {{"Media valori tc0 e tc1", "Tensione tang. aderenza acciaio-cls  (fbd)"},
                 {"Average tc0 and tc1", "Bond stress (fbd)"}},
       .page = "TsInterazione"},
      // Interazione, second column
      {.name = "ZUCheck1", .kind = kCheckRow, .label = {"Usa Bustamante-Doix", "Use Bustamante-Doix"},
       .var = &t.bustamante, .page = "TsInterazione", .column = 1},
      {.name = "RadioG4", .kind = kRadioRow, .label = {"Parametri interazione         ", "Interaction parameter"},
       .var = &t.parametriInterazione,
       .items = {{"Da strato con aliquote    ", "Per tipologia"}, {"Layer rate", "By tipology"}},
       .enabled = senzaBustamante, .page = "TsInterazione", .column = 1},
      {.name = "ZUEdit5", .label = {"Aliquota angolo attrito", "Friction angle rate"}, .var = &t.aliquotaPhi,
       .unit = UDIM, .min = l::kAliquota.minimo, .max = l::kAliquota.massimo, .enabled = perStrato, .page = "TsInterazione", .column = 1},
      {.name = "ZUEdit6", .label = {"Aliquota coesione", "Cohesion rate"}, .var = &t.aliquotaC, .unit = UDIM,
       .min = l::kAliquota.minimo, .max = l::kAliquota.massimo, .enabled = perStrato, .page = "TsInterazione", .column = 1},
      {.name = "LabelMedio", .kind = kLabelRow, .label = {"Medio", "Average"},
       .visible = [] { return Lavoro.IsNTC() != 0; }, .group = "GbParametri"},
      {.name = "ZUEdit9", .label = {"Angolo attrito [°]", "Friction angle"}, .var = &t.phiTipo, .unit = UDIM,
       .min = l::kAttritoTirante.minimo, .max = l::kAttritoTirante.massimo, .enabled = perTipo, .group = "GbParametri"},
      {.name = "ZUEdit10", .label = {"Adesione", "Cohesion"}, .var = &t.caTipo, .unit = PRESS1,
       .min = l::kAdesioneTirante.minimo, .max = l::kAdesioneTirante.massimo, .enabled = perTipo,
       .group = "GbParametri"},
      {.name = "LabelMinimo", .kind = kLabelRow, .label = {"Minimo", "Minimum"}, .group = "GbParametri", .column = 1},
      {.name = "ZUEdit7", .var = &t.phiTipo2, .unit = UDIM, .min = l::kAttritoTirante.minimo,
       .max = l::kAttritoTirante.massimo, .enabled = minimo, .group = "GbParametri", .column = 1},
      {.name = "ZUEdit8", .var = &t.caTipo2, .unit = PRESS1, .min = l::kAdesioneTirante.minimo,
       .max = l::kAdesioneTirante.massimo, .enabled = minimo, .group = "GbParametri", .column = 1},
  }, {RegolaTipo(tipo, indice, esclusa)});
  // One place is left for the terminating zero: a field of 64 gives an edit of 63 characters.
  Edit("ZUEdit13")->setMaxLength(kNomeMaxCaratteri);
  // The heading's place stays when it is hidden, so the two columns keep their rows.
  QWidget* medio = Control("LabelMedio");
  // sizePolicy() returns a copy, so the changed policy has to be set back on the widget.
  QSizePolicy policy = medio->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  medio->setSizePolicy(policy);
  // Evaluates the conditions again now that the heading keeps its place; it is this heading that
  // disappears when Lavoro.IsNTC() is zero.
  ApplyEnabling();
  QLabel* nome = Control<QLabel>("lblZUEdit13");
  // The label of the name field works as a button: a click composes a name from the tendon kind
  // and the hole's diameter.
  AlClic(nome, [this] { Label3Click(); });
  // The steel row is built without items. Its lines carry stresses in display units, so they are
  // composed here from the table.
  RiempiAcciai(true);
  Button("Button2")->setFixedWidth(30);
  Control<TCampioneColore>("Shape2")->SetColor(t.colore);
  // Shows the stored area without computing it again. Calling Area() here could alter the type on
  // opening, and it would then no longer be equal to aperto_.
  Control<QLabel>("Label8")->setText(QString::fromStdString("af = " + FormatInUnit(t.area, AREA, 2) + " " +
                                                            UnitLabel(AREA)));
  Pages()->setCurrentIndex(0);
}

// Runs when the tendon kind or one of the tendon's sizes changes. The area is stored in the type
// first, and the label is then written from it in display units.
void TfrmTipoTirante::Area() {
  tipo_->CalcolaArea();
  Control<QLabel>("Label8")->setText(QString::fromStdString("af = " + FormatInUnit(tipo_->area, AREA, 2) + " " +
                                                            UnitLabel(AREA)));
}

// A type in check mode is anchored at the failure angle, whatever was chosen.
// Also run at construction, for the enabling: a type as it came (from a
// file, in check mode on another surface) keeps its surface.
void TfrmTipoTirante::RadioG5Click() {
  if (tipo_->calcolo != TIRANTE_VERIFICA || tipo_->IsEqual(aperto_)) return;
  tipo_->superficie = kAngoloRottura;
  // Assigning the field does not move the radio, so its item is set as well. In check mode RadioG2
  // is disabled, and the user cannot choose another surface from there.
  Radio("RadioG2")->SetItemIndex(kAngoloRottura);
}

// Choosing a class overwrites the grout strength with the rck of that class. The strength can
// still be typed afterwards, which leaves the class as chosen. A class not found in the table
// keeps the present strength. Revert makes the edit show the stored value again.
void TfrmTipoTirante::ZUComboclstiraChange() {
  if (const CLASSE_CLS* classe = GetClasseCls(tipo_->classeMalta)) tipo_->rbkMalta = classe->rck;
  Edit("ZUEdit19")->Revert();
}

void TfrmTipoTirante::Label3Click() {
  static const char* const kNomi[] = {"Tirante attivo (trefoli)   D=", "Tirante passivo (tondini)   D=",
                                      "Tirante passivo (tubolare)   D="};
  // The kind is the index into the three names, so a value outside 0 to 2, which a stored type
  // might hold, must stop here.
  if (tipo_->tipo < 0 || tipo_->tipo > 2) return;
  // Replaces whatever name was there. The diameter is written in LUNG1 with two decimals, although
  // its own field shows it in LUNG2.
  tipo_->nome = kNomi[tipo_->tipo] + FormatInUnit(tipo_->diametroPerforazione, LUNG1, 2);
  Edit("ZUEdit13")->Revert();
}

// A cancelled choice returns no colour and leaves the type's own. The sample is painted again in
// both cases.
void TfrmTipoTirante::Shape2MouseDown() {
  if (const std::optional<TColor> colore = Platform().ChooseColor(tipo_->colore)) tipo_->colore = *colore;
  Control<TCampioneColore>("Shape2")->SetColor(tipo_->colore);
}

// Rebuilds the whole list, since the names and stresses of the grades may have been edited. Each
// line gives the name, the allowable stress and fyk, followed by ftk when asked for.
void TfrmTipoTirante::RiempiAcciai(bool conFtk) {
  TZUCombo* combo = Combo("ZUCombo2");
  combo->clear();
  for (const TIPO_ACCIAIO& a : TabellaAcciai) {
    std::string testo = a.nome + "  " + Tensione(a.tensioneAmmissibile) + "  " + Tensione(a.fyk);
    if (conFtk) testo += "  " + Tensione(a.ftk);
    combo->addItem(QString::fromStdString(testo));
  }
  // Bound again only after the lines are in, so that the type's grade is selected from a complete
  // list.
  combo->SetVar(&tipo_->acciaio, 1);
}

// The table's grades are the project's: a grade changed here is announced,
// whatever becomes of this type; one accepted untouched keeps the results.
void TfrmTipoTirante::Button2Click() {
  // The table is recorded before the dialog can alter it; SendIfChanged has nothing to compare
  // with otherwise. When ModificaAcciaio returns false, neither the list nor the project is
  // touched.
  TKeptRecords tabella;
  tabella.Keep(TabellaAcciai);
  if (!ModificaAcciaio(this, tipo_->acciaio, true)) return;
  RiempiAcciai(false);
  SendIfChanged(tabella);
}

// Settles the anchoring surface first and then looks for interaction parameters that are all null.
// Returning false keeps the dialog open with the values as they are.
bool TfrmTipoTirante::CloseQuery() {
  const cTipoTirante& t = *tipo_;
  // A check-mode type stored with another surface (from a file) keeps it
  // while nothing it is analysed with changes: its results stay valid.
  if (t.calcolo == TIRANTE_VERIFICA && !t.IsEqual(aperto_)) tipo_->superficie = kAngoloRottura;
  // With Bustamante-Doix the rates and the parameters by type are disabled, so null values there
  // need no question.
  if (t.bustamante) return true;
  // Only the set in use is added up: the four values by type, or the two layer rates. One positive
  // value is enough to close without a question: a friction angle of 0 with an adhesion above 0
  // passes, while two rates of 0 give a sum of 0 and the user is asked.
  const double somma = t.parametriInterazione == kPerTipologia ? t.phiTipo + t.caTipo + t.phiTipo2 + t.caTipo2
                                                                : t.aliquotaPhi + t.aliquotaC;
  if (somma > 0) return true;
  int risposta = MsgBox("Parametri interazione tirante-terrno nulli. Continuare?", MB_YESNO | MB_ICONQUESTION, "");
  if (English())
    risposta = MsgBox("Factors of interacion anchor-soil null. Do you want to continue?", MB_YESNO | MB_ICONQUESTION,
                      "");
  return risposta == IDYES;
}
