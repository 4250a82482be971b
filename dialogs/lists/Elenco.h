#pragma once
// The base of the list windows of the model's collections: a modeless data
// window with one virtual grid (it keeps no cells; the window fills each one
// from the model when the grid asks) and a panel of buttons beside it. The
// window is made by its command through its one TSingleWindow instance and
// deleted when closed.
//
// The model can change under an open list (the graphic input window, the
// phase dialog, a command that empties the conditions): every handler takes
// its item through Selezionato(), which checks the current row against the
// live count, and the main window, after every change message and every
// command that may change the model, has every open list redisplay itself
// (Aggiorna: row count, enabling, cells; never a sort or a message),
// through the AGGANCI hook that InstallaComandiElenchi fills. There the
// current row follows its item: rows added or deleted before it elsewhere
// leave the same item chosen, so the next act falls on the item the user
// chose and sees chosen. The window's own acts keep the same rule: after
// an item is edited, added or inserted (and the list sorted) the current
// row is that item (Scegli). What a list holds typed is committed before
// (controls/Zu_commit.h): a menu opening or the main window's activation
// reloads nothing.

#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/Zu_form.h"
#include "controls/Zu_seguiriga.h"

class ZUGrid;

class TfrmElenco : public TZUForm {
  Q_OBJECT
 public:
  // `righe`: the window's own rows; a grid row named "ZUGrid1" is added
  // first when none of them is a grid. Buttons made by Pulsante() stand in
  // the panel on the right.
  TfrmElenco(QWidget* owner, FormSpec forma, std::vector<FormRow> righe);
  ~TfrmElenco() override;

  ZUGrid* Griglia() const { return grid_; }
  // Redisplays the model as it is now: row count, enabling, cells.
  virtual void Aggiorna();
  // Aggiorna after a change made elsewhere: the current row follows its
  // item when it is still there (the k-th of equal items stays the k-th),
  // else keeps its place.
  void Segui();
  // Every open list window redisplays itself.
  static void AggiornaAperti();

  // A button of the panel: its handler runs, then the enabling rules.
  static FormRow Pulsante(const char* nome, Texts testo, std::function<void()> azione,
                          std::function<bool()> abilitato = {});

 protected:
  // The item of the current row among `conta` items, or -1 when the row
  // names none (no items, or fewer than when the row was chosen).
  int Selezionato(int conta) const;
  // After the window's own act, once redisplayed: the current row on item
  // `indice` (from 0), wherever the act put it; nothing for an index
  // outside the list.
  void Scegli(int indice);
  // Deletes item `indice` as one change (CambioConfermato): when the
  // deletion takes what only the analysis engine makes, the user is asked
  // first, No by default; declined, the model is as it was and the list
  // shows it, the current row on the item kept.
  void EliminaComeCambio(int indice, const std::function<void()>& elimina);
  // The number of data rows the model gives now.
  virtual int Righe() const = 0;
  // After Segui or Scegli, the current row on its item: what shows the
  // current item beside the list follows it.
  virtual void Seguita() {}
  // What tells the item of data row `row` from the others (TSeguiRiga):
  // by default nothing, which takes the row's cells as shown; a list whose
  // cells show the row's place gives the item's stored form.
  virtual std::vector<std::uint8_t> Identita(int row) const;
  // Arial 8, headers bold, as every list of the family.
  void FontElenco();

  ZUGrid* grid_ = nullptr;

 private:
  std::unique_ptr<TSeguiRiga> segui_;
};

// `nome` cut to its first `caratteri` characters (UTF-8), as a name field of
// the project file holds them.
std::string Troncato(std::string nome, std::size_t caratteri);
