/*
 * Lets the user pick the display unit of eight unit classes through radio groups bound straight to
 * the fields of the global UnitChoice, so a click changes the program's state at once and there is
 * no local copy to apply. The menu command therefore records UnitChoice before it creates the
 * dialog, and hands that record, a factory for the form and a follow-up step to ComandoConCopia.
 * The follow-up brings the open windows to the new units first and then gives the flags for the
 * redraw and the modified project.
 */
#include "app/Umisura.h"

#include <QTabWidget>

#include "app/Comandi.h"
#include "controls/Zu_editall.h"
#include "foundation/Zu_unita.h"

namespace {

// The position in these lists is what UnitChoice holds: 3 in Lung1 means "YARD [Yrd]". Inserting
// or reordering entries would change the meaning of choices already stored.
const std::vector<std::string> kLunghezze = {"METRI [m]",  "CENTIMETRI [cm]", "MILLIMETRI[mm]",
                                             "YARD [Yrd]", "PIEDI [ft]",      "POLLICI [inch]"};
const std::vector<std::string> kForze = {"KILOGRAMMI [kg]",   "TONNELLATE [T]", "kiloNewton [kN] ",
                                         "Newton [N]",        "MegaNewton [MN] ", "libbre [lb]",
                                         "Kilolibbre [Kips]"};
const std::vector<std::string> kAngoli = {"Gradi", "Radianti", "Pendenze %"};
const std::vector<std::string> kPressioni = {"Kg/cmq ",
                                             "Kg/mq ",
                                             "Tonn/mq",
                                             "N/cmq",
                                             "Newton/mmq [N/mmq]",
                                             "Pascal  [Pa]",
                                             "kiloPascal [kPa]       (kN/mq)",
                                             "MegaPascal [MPa]  (MN/mq)",
                                             "libbre/pollice quadro [lb/inchq]",
                                             "libbre/piede quadro [lb/ftq]"};

FormSpec Spec() {
  return {.name = "frmUmisura",
          .caption = {"Unità di misura"},
          .help = kHelpUnitaMisura,
          .pages = {{"TsLunghezze", {"Lunghezze"}}, {"TsForze", {"Forze ed Angoli"}}, {"TsPressioni", {"Pressioni e Tensioni"}}},
          .italianOnly = true};
}

// The eight choices in the order the project stores them.
void ScriviUnita(ZuWriter& w, const UNITCHOICE& u) {
  // Angoli goes last here although the form shows it on the forces tab: the sequence follows the
  // stored order, not the layout.
  for (std::int32_t indice : {u.Lung1, u.Lung2, u.Lung3, u.Forza1, u.Forza2, u.Press1, u.Press2, u.Angoli})
    w.WriteInt32(indice);
}

// A radio group of the table: the item index is the stored unit index.
FormRow Units(const char* name, const char* caption, std::int32_t* field, const std::vector<std::string>& items,
              const char* page, int column) {
  return {.name = name, .kind = kRadioRow, .label = {caption}, .var = field, .items = {items}, .page = page,
          .column = column};
}

}  // namespace

TfrmUmisura::TfrmUmisura(QWidget* owner) : TZUForm(owner, Spec()) {
  // The rows built below keep pointers into this global, so the reference must be to UnitChoice
  // itself; with a local copy the clicks would be lost when the constructor ends.
  UNITCHOICE& u = UnitChoice;
  Build({
      Units("RgL1", "Lunghezza 1", &u.Lung1, kLunghezze, "TsLunghezze", 0),
      Units("RgL2", "Lunghezza 2", &u.Lung2, kLunghezze, "TsLunghezze", 1),
      Units("RgL3", "Lunghezza 3", &u.Lung3, kLunghezze, "TsLunghezze", 2),
      Units("RgF1", "Forze 1", &u.Forza1, kForze, "TsForze", 0),
      Units("RgF2", "Forze 2", &u.Forza2, kForze, "TsForze", 1),
      Units("RgAng", "Angoli", &u.Angoli, kAngoli, "TsForze", 2),
      Units("RgP1", "Pressioni 1", &u.Press1, kPressioni, "TsPressioni", 0),
      Units("RgP2", "Pressioni 2", &u.Press2, kPressioni, "TsPressioni", 1),
  });
  Pages()->setCurrentIndex(0);
}

int ComandoUnitaMisura(QWidget* mainWindow) {
  TKeptRecords kept;
  // Must come before the dialog is made: after the first click UnitChoice no longer holds the
  // choice to go back to.
  kept.Keep(UnitChoice, ScriviUnita);
  return ComandoConCopia(kept, [mainWindow] { return new TfrmUmisura(mainWindow); }, [] {
    // The open windows' edits took their units when made: before anything
    // reloads, they follow the new ones.
    SeguiUnitaAperte();
    return MSG_GRAPH | MSG_DATACNG;
  });
}
