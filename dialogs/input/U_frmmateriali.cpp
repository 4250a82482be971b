/*
 * Edits the global Materiali directly through rows bound to its fields, and shows the design
 * strengths that result. Changes run down a chain: a concrete class sets the strength, the
 * strength sets the elastic modulus, and Derivati then rewrites the strength labels. Each step
 * updates the model before the edit that shows it. Because the rows write straight into the model,
 * ComandoMateriali must keep copies before the dialog is made.
 */
#include "dialogs/input/U_frmmateriali.h"

#include <QLabel>

#include "controls/Zu_runner.h"
#include "controls/Zucombo.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmdefacciaio.h"
#include "model/Dati.h"
#include "model/Materiali.h"
#include "model/ResistenzeProgetto.h"
#include "model/Tipologia.h"

namespace {

constexpr int kHelp = 214;
// No kind of step: the design strengths of the ordinary combinations.
constexpr std::int32_t kNessunPasso = -1;

// Steel and generic walls have no concrete of their own.
bool ClsParatia() { return Tipologia.tipo != PARATIA_ACCIAIO && Tipologia.tipo != PARATIA_GENERICA; }
// A steel or generic wall can still carry a concrete stem, so with muro set the stem's concrete
// rows are enabled while the wall's own stay disabled.
bool ClsCordoli() { return ClsParatia() || Tipologia.muro != 0; }

std::string Pressione(double v) { return FormatInUnit(v, PRESS1, 0); }

// A grade as its combo lists it; after an edit with "M" without the tensile
// strength.
QString VoceAcciaio(const TIPO_ACCIAIO& a, bool conRottura) {
  // The name is followed by the admissible stress, fyk and, when asked for, ftk, all in the
  // current pressure unit without decimals.
  std::string voce = a.nome + "  " + Pressione(a.tensioneAmmissibile) + "  " + Pressione(a.fyk);
  if (conRottura) voce += "  " + Pressione(a.ftk);
  return QString::fromStdString(voce);
}

// Keeps the order of the table, because the combos store the chosen grade as a number and not as a
// name.
std::vector<std::string> VociAcciai() {
  std::vector<std::string> voci;
  for (const TIPO_ACCIAIO& a : TabellaAcciai) voci.push_back(VoceAcciaio(a, true).toStdString());
  return voci;
}

std::vector<std::string> VociClassi() {
  std::vector<std::string> voci;
  for (const CLASSE_CLS& c : TabellaClassiCls) voci.emplace_back(c.nome);
  return voci;
}

std::string Derivato(const char* nome, double v) {
  return nome + FormatInUnit(v, PRESS1, 2) + " " + UnitLabel(PRESS1);
}

FormSpec Spec() {
  return {.name = "frmMateriali",
          .caption = {"Materiali", "Materials"},
          .help = kHelp,
          .pages = {{"TsParatia", {"Materiali Paratia", "Wall materials"}},
                    {"TsCordoli", {"Materiali Cordoli / Muro", "Curb materials"}}},
          .groups = {{"GbClsCordoli", {}, "TsCordoli"}}};
}

}  // namespace

TfrmMateriali::TfrmMateriali(QWidget* owner) : TZUForm(owner, Spec()) {
  // This row gets neither page nor group, unlike those that RigheParatia and RigheCordoli add
  // after it.
  std::vector<FormRow> rows = {{.name = "EdNTesoCompresso",
                                .label = {"Coeff. omog. teso/compresso", "Homog. coeff. concrete stretched/compressed"},
                                .var = &Materiali.nTesoCompresso, .unit = UDIM, .max = 9999}};
  for (FormRow& row : RigheParatia()) rows.push_back(std::move(row));
  for (FormRow& row : RigheCordoli()) rows.push_back(std::move(row));
  Build(std::move(rows));
  // Must follow Build, which makes the labels written here.
  Derivati();
}

std::vector<FormRow> TfrmMateriali::RigheParatia() {
  // The rows keep addresses of this object's fields; they stay valid after the method returns
  // because Materiali is global.
  MATERIALI& m = Materiali;
  // Decides the caption of the class row, Rck under these two codes and Rbk otherwise. It is read
  // once, while the rows are made.
  const bool ntc = Lavoro.normativa == NORMATIVA_NTC2008 || Lavoro.normativa == NORMATIVA_NTC2018;
  // Typing a strength runs Modulo and so replaces a modulus typed earlier. Typing the modulus
  // itself has no handler, so that value stays until the strength, the class or "C" recalculates
  // it. The steel rows and the homogenisation coefficient are not tied to ClsParatia and stay
  // enabled for steel and generic walls.
  std::vector<FormRow> rows = {
      {.name = "EdPesoCls", .label = {"Peso specifico cls", "Specific weight"}, .var = &m.pesoCls, .unit = PESO,
       .min = 10, .max = 1000000, .enabled = ClsParatia},
      {.name = "CoClasseCls", .kind = kComboRow, .label = {ntc ? "Rck cls" : "Rbk cls"}, .var = &m.classeCls,
       .items = {VociClassi()}, .handler = [this] { Classe(CLS_PARATIA); }, .enabled = ClsParatia},
      {.name = "EdRck", .var = &m.rbk, .unit = PRESS1, .min = 50, .max = 999999,
       .handler = [this] { Modulo(CLS_PARATIA); }, .enabled = ClsParatia},
      {.name = "EdModulo", .label = {"Modulo Elastico (E)", "Elastic module (E)"}, .var = &m.ecls, .unit = PRESS1,
       .max = 999999999, .enabled = ClsParatia},
      {.name = "BtModulo", .kind = kButtonRow, .label = {"C"}, .handler = [this] { Modulo(CLS_PARATIA); },
       .enabled = ClsParatia},
      {.name = "CoAcciaio", .kind = kComboRow, .label = {"Acciaio utilizzato", "Reinforced steel"}, .var = &m.acciaio,
       .items = {VociAcciai()}, .handler = [this] { Derivati(); }},
      {.name = "BtAcciaio", .kind = kButtonRow, .label = {"M"}, .handler = [this] { Acciaio("CoAcciaio", &Materiali.acciaio); }},
      {.name = "EdN", .label = {"Coeff. omog. acciaio/cls", "Homogenisation coefficient steel/concrete"}, .var = &m.n,
       .unit = UDIM, .max = 9999},
      {.name = "RgDiagramma", .kind = kRadioRow, .label = {" Diagramma rottura "}, .var = &m.diagramma,
       .items = {{"Parabola-Rettangolo", "Kent && Park"}}, .columns = 2,
       .enabled = [] { return Lavoro.normativa == NORMATIVA_NTC2018; }},
      {.name = "LbFcd", .kind = kLabelRow},
      {.name = "LbFyd", .kind = kLabelRow},
  };
  for (FormRow& row : rows) row.page = "TsParatia";
  return rows;
}

std::vector<FormRow> TfrmMateriali::RigheCordoli() {
  MATERIALI& m = Materiali;
  // The concrete rows are kept apart from the steel ones so that the loop below can give them all
  // the same group and enabling rule.
  std::vector<FormRow> cls = {
      {.name = "EdPesoClsMuro", .label = {"Peso specifico cls", "Specific weight"}, .var = &m.pesoClsMuro,
       .unit = PESO, .min = 10, .max = 1000000},
      {.name = "CoClasseClsMuro", .kind = kComboRow, .label = {"Rbk cls"}, .var = &m.classeClsMuro,
       .items = {VociClassi()}, .handler = [this] { Classe(CLS_MURO); }},
      {.name = "EdRckMuro", .var = &m.rbkMuro, .unit = PRESS1, .min = 50, .max = 999999,
       .handler = [this] { Modulo(CLS_MURO); }},
      {.name = "EdModuloMuro", .label = {"Modulo Elastico (E)", "Elastic module (E)"}, .var = &m.eclsMuro,
       .unit = PRESS1, .max = 999999999},
      {.name = "BtModuloMuro", .kind = kButtonRow, .label = {"C"}, .handler = [this] { Modulo(CLS_MURO); }},
      {.name = "EdNMuro", .label = {"Coeff. omog. acciaio/cls", "Homogenisation coefficient steel/concrete"},
       .var = &m.nMuro, .unit = UDIM, .max = 9999},
  };
  for (FormRow& row : cls) {
    row.group = "GbClsCordoli";
    row.enabled = ClsCordoli;
  }
  std::vector<FormRow> rows = {
      {.name = "CoAcciaioMuro", .kind = kComboRow, .label = {"Acciaio utilizzato", "Reinforced steel"},
       .var = &m.acciaioMuro, .items = {VociAcciai()}, .handler = [this] { Derivati(); }, .enabled = ClsParatia},
      {.name = "BtAcciaioMuro", .kind = kButtonRow, .label = {"M"},
       .handler = [this] { Acciaio("CoAcciaioMuro", &Materiali.acciaioMuro); }, .enabled = ClsParatia},
  };
  for (FormRow& row : cls) rows.push_back(std::move(row));
  rows.push_back({.name = "CoAcciaioCordoli", .kind = kComboRow,
                  .label = {"Materiale cordoli in acciaio", "Reinforced steel curb"}, .var = &m.acciaioCordoli,
                  .items = {VociAcciai()}});
  rows.push_back({.name = "BtAcciaioCordoli", .kind = kButtonRow, .label = {"M"},
                  .handler = [this] { Acciaio("CoAcciaioCordoli", &Materiali.acciaioCordoli); }});
  rows.push_back({.name = "LbFcdMuro", .kind = kLabelRow});
  rows.push_back({.name = "LbFydMuro", .kind = kLabelRow});
  // Rows in the group box are left without a page, because the box itself is placed on this page
  // in Spec.
  for (FormRow& row : rows)
    if (row.group.empty()) row.page = "TsCordoli";
  return rows;
}

// Rewrites all four labels whatever changed, so a handler need not know which strengths depend on
// its field. The strengths are calculated anew from the model, which must therefore be up to date
// before the call.
void TfrmMateriali::Derivati() {
  auto set = [this](const char* name, const std::string& text) {
    Control<QLabel>(name)->setText(QString::fromStdString(text));
  };
  const RESISTENZE_PROGETTO paratia = ResistenzeParatia(kNessunPasso);
  const RESISTENZE_PROGETTO cordoli = ResistenzeCordoli(kNessunPasso);
  set("LbFcd", Derivato("fcd = ", paratia.fcd));
  set("LbFyd", Derivato("fyd = ", paratia.fyd));
  set("LbFcdMuro", Derivato("fcd = ", cordoli.fcd));
  set("LbFydMuro", Derivato("fyd = ", cordoli.fyd));
}

void TfrmMateriali::Modulo(int quale) {
  Materiali.CalcolaModuloElastico(quale);
  // The calculation wrote to the model behind the edit's back, so the edit has to read its
  // variable again.
  Edit(quale == CLS_MURO ? "EdModuloMuro" : "EdModulo")->Aggiorna();
  Derivati();
}

// For CLS_MURO the path is classeClsMuro, then EdRckMuro, then EdModuloMuro, then the labels; for
// the wall it is the same with the fields without the suffix.
void TfrmMateriali::Classe(int quale) {
  const bool muro = quale == CLS_MURO;
  Materiali.ScegliClasseCls(quale, muro ? Materiali.classeClsMuro : Materiali.classeCls);
  Edit(muro ? "EdRckMuro" : "EdRck")->Aggiorna();
  // Comes after the strength is set, since the modulus is calculated from it; it also refreshes
  // the labels.
  Modulo(quale);
}

void TfrmMateriali::Acciaio(const char* combo, std::int32_t* indice) {
  // When the grade editor reports no change, the combo and the labels are left alone.
  if (!ModificaAcciaio(this, *indice)) return;
  TZUCombo* box = Combo(combo);
  // The entries are texts made from the table, so edited grades appear only once the list is
  // filled again.
  box->clear();
  for (const TIPO_ACCIAIO& a : TabellaAcciai) box->addItem(VoceAcciaio(a, false));
  // Bound again after the entries are in, so that the index has an entry to select.
  box->SetVar(indice, 1);
  Derivati();
}

int ComandoMateriali(QWidget* mainWindow) {
  TKeptRecords kept;
  // Both are kept, because the combos change Materiali while "M" changes the table of grades.
  kept.Keep(Materiali).Keep(TabellaAcciai);
  return RunCommandDialog(kept, [&] { return new TfrmMateriali(mainWindow); });
}
