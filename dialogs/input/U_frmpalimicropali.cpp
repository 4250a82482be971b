/*
 * Builds the geometry window for a wall of piles or micropiles, with one tab for the piles and one
 * for the stem wall on their head. The constructor takes the variant from Tipologia.tipo, collects
 * the rows of both tabs, adds the closing rules and hands everything to Build. The rows point
 * straight at fields of the global Tipologia and Muro, so the window shares its state with the
 * rest of the model. Row handlers call ControllaInterasse or recompute the stem's base, while
 * Ricalcola recounts the derived values and shows the number of piles.
 */
#include "dialogs/input/U_frmpalimicropali.h"

#include <QLabel>
#include <string>

#include "controls/Zuedit.h"
#include "model/CampiSezioni.h"
#include "model/Conteggi.h"
#include "model/Datimuro.h"
#include "model/Dati.h"
#include "model/SezioneCostruibile.h"
#include "model/Tipologia.h"
#include "model/U_check.h"

TSingleWindow<TfrmPaliMicropali> frmPaliMicropali;

namespace {

constexpr int kHelp = 205;
// Used by RgMicropalo alone; the other rows written out here send kMsgGeometria. The mask is eight
// bits wide, so a flag above bit 7 would be lost in the conversion.
constexpr std::uint8_t kMsgSenzaGrafica = MSG_DATACNG | MSG_AZZERAANA | MSG_AZZERAARM;

// Read afresh at each call, as Ricalcola and the enabling of RgMicropalo need; captions and labels
// keep the value found by the constructor.
bool Micropali() { return Tipologia.tipo == PARATIA_MICROPALI; }
bool PiuFile() { return Tipologia.nFile > 1; }
bool SenzaMuro() { return Tipologia.muro == 0; }

// A stem wall must be one that can stand on the wall: faces that leave it a
// foot, on a plinth at least as wide.
ClosingCheck RegolaMuro() {
  // Without a stem the rule returns nullopt before looking at Muro, so dimensions left there from
  // earlier cannot hold the window open.
  return ClosingRule([] { return SenzaMuro() ? std::nullopt : ImpedimentoMuro(Muro); });
}

// The page names are keys: RighePali stamps "TsPali" on its rows, while the stem's rows name a
// group and the group leads to "TsMuro". A name changed here must change there too.
FormSpec Spec(bool micropali) {
  return {.name = "frmPaliMicropali",
          .caption = micropali ? Texts{"Paratia micropali", "Wall Type : Micropiles"}
                               : Texts{"Paratia pali", "Wall Type : Piles"},
          .kind = kDataWindow,
          .help = kHelp,
          .pages = {{"TsPali", {micropali ? "Dati micropali" : "Dati pali"}}, {"TsMuro", {" Dati muro "}}},
          .groups = {{"GbParamento", {" Paramento ", "Stem"}, "TsMuro"},
                     {"GbFondazione", {" Fondazione ", "Foundation"}, "TsMuro"}}};
}

}  // namespace

// Spec runs before the base class exists, so it is a free function and takes the variant as an
// argument. The body then follows a fixed order: rows, rules, Build, and only then the steps that
// look up controls by name.
TfrmPaliMicropali::TfrmPaliMicropali(QWidget* owner) : TfrmGeometria(owner, Spec(Micropali())) {
  const bool micropali = Micropali();
  std::vector<FormRow> rows = RighePali(micropali);
  // RigheMuro returns a temporary that the loop keeps alive, so its rows can be moved out instead
  // of copied.
  for (FormRow& row : RigheMuro()) rows.push_back(std::move(row));
  // This switch drives both tabs: it enables the stem's edits through MuroAttivo and disables the
  // two curb controls through SenzaMuro. It has neither page nor group, unlike the rows of the two
  // lists.
  rows.push_back({.name = "CbMuro", .kind = kCheckRow, .label = {"Paratia con muro in testa", "Rigid wall on the top"},
                  .var = &Tipologia.muro, .tipomsg = kMsgGeometria});
  // The recount comes before the check, so the derived values and the label match what closing has
  // just committed even when the spacing is refused.
  std::vector<ClosingCheck> regole = {{.holds = [this] {
                                         Ricalcola();
                                         return CheckInterassePali() != 0;
                                       },
                                       .message = {"Errore interasse"}}};
  regole.push_back(RegolaSezione());
  regole.push_back(RegolaScavi());
  regole.push_back(RegolaMuro());
  Build(std::move(rows), std::move(regole));
  // Only the micropile variant gives the diameter a hint; it is copied to the label so that it
  // also shows when the pointer rests there.
  if (micropali) Control<QLabel>("lblEdDiametro")->setToolTip(Edit("EdDiametro")->toolTip());
  AggiungiFrecceFile();
  // Fills LbPali, whose row is declared without text. A virtual call inside this constructor
  // reaches this class's own Ricalcola.
  Ricalcola();
  Pronta();
  // Registered last, so code that reaches the window through frmPaliMicropali finds its controls
  // already built.
  frmPaliMicropali.Set(this);
}

// Each handler tells ControllaInterasse which rule to apply. Spacing, row spacing and alignment
// have a rule of their own; length, number of rows, diameter, pile inertia and curb share
// kRegolaLarghezza. The handlers capture this, so the rows must not outlive the window.
std::vector<FormRow> TfrmPaliMicropali::RighePali(bool micropali) {
  // Enabling follows the model. With nFile at 1 the row spacing and the pile inertia are disabled,
  // at 2 they open. The curb's button needs three things together: cordolo set, no stem, and a
  // curb window to open.
  std::vector<FormRow> rows = {
      RigaAltezza({"Altezza parete fuori terra", "Total Height of excavation"}),
      RigaLunghezza([this] { ControllaInterasse(kRegolaLarghezza); }),
      RigaInfissione({"Attivo solo nel problema di verifica"}),
      {.name = "EdFile", .label = {"Numero file", "Rows number"}, .var = &Tipologia.nFile, .unit = UDIM,
       .min = limiti::kFile.minimo, .max = limiti::kFile.massimo, .tipomsg = kMsgGeometria,
       .handler = [this] { ControllaInterasse(kRegolaLarghezza); }},
      {.name = "EdDiametro",
       .label = micropali ? Texts{"Diametro perforazione micropali", "Micropiles diameter"}
                          : Texts{"Diametro perforazione pali", "Piles diameter"},
       .var = &Tipologia.diametro, .unit = LUNG2, .min = limiti::kDiametro.minimo,
       .max = limiti::kDiametro.massimo, .tipomsg = kMsgGeometria,
       .handler = [this] { ControllaInterasse(kRegolaLarghezza); },
       .hint = micropali ? Texts{"Dati tubolare definiti in Opzioni Armature"} : Texts{}},
      {.name = "EdInterasse",
       .label = {micropali ? "Interasse micropali" : "Interasse pali", "Piles space in rows"},
       .var = &Tipologia.interasse, .min = limiti::kInterasse.minimo, .max = limiti::kInterasse.massimo,
       .tipomsg = kMsgGeometria,
       .handler = [this] { ControllaInterasse(kRegolaInterasse); }},
      {.name = "EdInterasseFile", .label = {"Interasse file", "Space rows"}, .var = &Tipologia.interasseFile,
       .min = limiti::kInterasseFile.minimo, .max = limiti::kInterasseFile.massimo, .tipomsg = kMsgGeometria,
       .handler = [this] { ControllaInterasse(kRegolaInterasseFile); }, .enabled = PiuFile},
      {.name = "RgAllineamento", .kind = kRadioRow, .label = {"Allineamento", "Alignment"},
       .var = &Tipologia.allineamento, .tipomsg = kMsgGeometria,
       .items = {{"Centrati", "Sfalsati"}, {"Centred", "Offset"}}, .columns = 2,
       .handler = [this] { ControllaInterasse(kRegolaAllineamento); }, .column = 1},
      {.name = "RgInerzia", .kind = kRadioRow, .label = {"Inerzia palificata", "Piles inertia"},
       .var = &Tipologia.inerziaPalificata, .tipomsg = kMsgGeometria,
       .items = {{"Singolo", "Sezione"}, {"Single", "Section"}}, .columns = 2,
       .handler = [this] { ControllaInterasse(kRegolaLarghezza); }, .enabled = PiuFile, .column = 1},
      {.name = "LbPali", .kind = kLabelRow, .column = 1},
      {.name = "CbCordolo", .kind = kCheckRow, .label = {"Cordolo in testa", "Top curb"}, .var = &Tipologia.cordolo,
       .tipomsg = kMsgGeometria, .handler = [this] { ControllaInterasse(kRegolaLarghezza); },
       .enabled = SenzaMuro, .column = 1},
      {.name = "BtCordolo", .kind = kButtonRow, .label = {"Definisci >>", "Set >>"},
       .handler = [this] { DefinisciCordolo(); },
       .enabled = [] { return Tipologia.cordolo != 0 && SenzaMuro() && HasFinestraCordolo(); }, .column = 1},
      {.name = "RgMicropalo", .kind = kRadioRow, .label = {" Inerzia micropalo ", "MicroPiles inertia"},
       .var = &Tipologia.inerziaMicropalo, .tipomsg = kMsgSenzaGrafica,
       .items = {{"Tubolare + cls esterno + cls interno", "Tubolare + cls interno", "Solo tubolare"},
                 {"Tubular+concrete(internal+external)", "Tubular+concrete internal", "Tubular"}},
       .enabled = Micropali, .column = 1},
  };
  // Stamped in one pass so that the three rows made by the base class's helpers land on this tab
  // as well.
  for (FormRow& row : rows) row.page = "TsPali";
  return rows;
}

// Only height, top thickness and the two slopes carry the base handler. The plinth's width and
// height leave the stem's base as it is, so they have none.
std::vector<FormRow> TfrmPaliMicropali::RigheMuro() {
  // The stem's base follows its height, top thickness and faces.
  auto base = [] { Muro.CalcolaSpessoreBase(); };
  auto muro = [this] { return MuroAttivo(); };
  namespace l = limiti;
  // The plinth's width has no fixed minimum: pmin points at larghezzaMinimaFondazione_, so the
  // limit can move while the window is open. MuroAttivo, the enabling of these six rows, is what
  // updates it.
  return {
      {.name = "EdAltezzaMuro", .label = {"Altezza paramento", "Height"}, .var = &Muro.altezza,
       .min = l::kAltezzaMuro.minimo, .max = l::kAltezzaMuro.massimo, .tipomsg = kMsgGeometria, .handler = base,
       .enabled = muro, .group = "GbParamento"},
      {.name = "EdSpessoreTesta", .label = {"Spessore in testa", "Thickness at the top"}, .var = &Muro.spessoreTesta,
       .min = l::kSpessoreTestaMuro.minimo, .max = l::kSpessoreTestaMuro.massimo, .tipomsg = kMsgGeometria,
       .handler = base, .enabled = muro, .group = "GbParamento"},
      {.name = "EdInclinazioneEsterna", .label = {"Inclinazione esterna [°]", "External slope"},
       .var = &Muro.inclinazioneEsterna, .unit = UDIM, .min = l::kInclinazioneMuro.minimo,
       .max = l::kInclinazioneMuro.massimo, .tipomsg = kMsgGeometria, .handler = base, .enabled = muro,
       .group = "GbParamento"},
      {.name = "EdInclinazioneInterna", .label = {"Inclinazione interna [°]", "Internal slope"},
       .var = &Muro.inclinazioneInterna, .unit = UDIM, .min = l::kInclinazioneMuro.minimo,
       .max = l::kInclinazioneMuro.massimo, .tipomsg = kMsgGeometria, .handler = base, .enabled = muro,
       .group = "GbParamento"},
      {.name = "EdLarghezzaFondazione", .label = {"Larghezza fondazione", "Length"}, .var = &Muro.larghezzaFondazione,
       .max = l::kLarghezzaFondazione.massimo, .pmin = &larghezzaMinimaFondazione_, .tipomsg = kMsgGeometria,
       .enabled = muro, .group = "GbFondazione"},
      {.name = "EdAltezzaFondazione", .label = {"Altezza fondazione", "Height"}, .var = &Muro.altezzaFondazione,
       .min = l::kAltezzaFondazione.minimo, .max = l::kAltezzaFondazione.massimo, .tipomsg = kMsgGeometria,
       .enabled = muro, .group = "GbFondazione"},
  };
}

// The enabling of the stem's edits, which also keeps the plinth's lower
// limit at the stem's full width.
bool TfrmPaliMicropali::MuroAttivo() {
  // Without a stem the limit keeps its last value, 0 at first; the edit that uses it is disabled
  // then.
  if (SenzaMuro()) return false;
  // Computed at each call and not stored once, because the stem's width changes with the edits of
  // the other group.
  larghezzaMinimaFondazione_ = limiti::kLarghezzaFondazione.Minimo();
  return true;
}

// The recount must come first, since the label shows Tipologia.nPali as it stands afterwards. With
// 12 micropiles in English it reads "Nr. micropiles 12". A missing label skips only the text, not
// the recount.
void TfrmPaliMicropali::Ricalcola() {
  RicontaDerivati();
  const std::string testo = English() ? (Micropali() ? "Nr. micropiles " : "Nr. piles ")
                                      : (Micropali() ? "Nr. micropali " : "Nr. pali ");
  if (auto* label = Control<QLabel>("LbPali"))
    label->setText(QString::fromStdString(testo) + QString::number(Tipologia.nPali));
}

// What closing committed into the stem reaches its base too.
bool TfrmPaliMicropali::CloseQuery() {
  // This step never blocks closing; refusals come from the closing rules given to Build.
  Muro.CalcolaSpessoreBase();
  return true;
}
