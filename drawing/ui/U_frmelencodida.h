#pragma once
// The caption list window: one grid row per caption of the graphics window
// (its view, text, anchor, angle and font), buttons to add and delete
// captions, and the switch that shows captions on the graphics views.
// Modeless, on top, one at a time (frmElencoDida). While it is open, the end
// of every change message refreshes it with the other open lists: a caption
// edited elsewhere, the result titles gone with the analysis; its chosen
// row follows its caption: a caption
// that has gone leaves no row chosen ("Elimina" disabled until the user
// chooses one), never the caption that slid into its place. A value typed
// into a row lands on that row's caption wherever it now stands; one whose
// caption has gone is told and written nowhere.
//
// Every edit here changes the project: it tells the main window with
// MSG_GRAPH (the graphics window repaints) and MSG_DATACNG.

#include <QVariant>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/Zu_form.h"
#include "controls/Zu_single.h"
#include "foundation/U_liste.h"
#include "model/Didascalia.h"

class ZUGrid;

// Help context of the window when the graphics window opens it.
inline constexpr int kHelpElencoDidascalie = 772;

class TfrmElencoDida : public TZUForm {
  Q_OBJECT
 public:
  // `viewNames` name the views (the grid's first column picks one); null
  // `showCaptions` hides the switch. The list and the names must outlive
  // the window.
  TfrmElencoDida(QWidget* owner, Lista<DIDASCALIA>* list, const std::vector<std::string>* viewNames,
                 std::int32_t* showCaptions, int helpContext, int english);
  ~TfrmElencoDida() override;

  // Rows := captions after a change made elsewhere, the chosen row kept on
  // its caption (or none when it has gone), "Elimina" enabled while a row
  // is chosen. The main window calls it as each change message ends.
  void RefreshList();
  // Whether a row is chosen: false once the chosen caption went elsewhere.
  bool HaScelta() const { return !senzaScelta_; }

 private:
  void Aggiungi();
  void Elimina();
  void CellLoaded(int col, int row, QVariant& value) const;
  void EndCellEdit(int col, int row, const std::string& value);
  // The committed data text of column `col` written into caption `d`.
  static void Scrivi(DIDASCALIA& d, int col, const std::string& value);
  void ScegliFont(int row, QVariant& value);
  DIDASCALIA* Riga(int row) const;
  // Where the caption listed on `row` stands in the list now (the k-th of
  // equal captions stays the k-th); -1 when it has gone.
  int Ritrova(int row) const;
  // Rows := captions for the window's own acts: the row stays by number.
  void Ricarica();

  Lista<DIDASCALIA>* lista_;
  const std::vector<std::string>* nomi_;
  ZUGrid* grid_ = nullptr;
  // The captions as the rows list them.
  std::vector<DIDASCALIA> mostrate_;
  bool senzaScelta_ = false;
};

extern TSingleWindow<TfrmElencoDida> frmElencoDida;

// The graphics window's "Didascalie" item: opens the list (made once, help
// kHelpElencoDidascalie) and brings it up.
TfrmElencoDida& MostraElencoDidascalie(QWidget* owner, Lista<DIDASCALIA>* list,
                                       const std::vector<std::string>* viewNames, std::int32_t* showCaptions,
                                       int english);
