#pragma once
// The wall-type dialog and its command: the wall type, the problem type
// (design or check) and whether the soils' subgrade modulus is given. The
// dialog writes the live model as the engineer clicks; the command puts the
// settings back when it is cancelled and, when it is accepted, brings the
// rest of the model into line with them.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/Zu_form.h"

struct REC_LAVORO;

class TfrmTipologia : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmTipologia(QWidget* owner);

 protected:
  bool CloseQuery() override;

 private:
  std::int32_t problemaPrima_;
};

// The model's follow-up of an accepted wall type, given the header and wall
// type before the dialog: no stem wall but on pile walls; a new type gets
// what its windows would give it (CompletaTipologia); a switch to checking
// sets the wall length, a switch to design deletes the constraints and strut
// rows with their phase operations; a design clears the layers' water
// switches and the water loads. Returns what the new type was given that the
// user did not, one line each (CompletaTipologia).
std::vector<std::string> AllineaTipologia(const REC_LAVORO& lavoroPrima, std::int32_t tipoPrima);

// What the command needs of the main window: closing the windows built on
// the model (graphic input, data, list and result windows) and updating its
// status panels.
struct FinestraPrincipale {
  std::function<void()> chiudiFinestre;
  std::function<void()> aggiornaPannelli;
};

// The "Tipologia" command: the dialog on the live model; cancelled, the
// settings go back; accepted, the windows close, the model follows
// (AllineaTipologia), the panels are updated, what the new type was given
// that the user did not is told in one message, and all kinds go to the main
// window when anything the command may change differs. A switch from
// checking to design that would delete constraints, strut rows, their phase
// operations or the layers' water asks first, naming them (and the stored
// results), at the dialog's Accetta; No (the default) leaves it open. Gives
// the dialog's result.
int ComandoTipologia(QWidget* mainWindow, const FinestraPrincipale& main);
