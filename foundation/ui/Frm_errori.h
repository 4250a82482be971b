#pragma once
// The errors window: a modeless, always-on-top list of the project's error
// list (foundation/U_errori.h), one read-only row per entry in its own
// colour, with a Help button. One at a time, held in frmErrori. It follows
// removals from the list (fewer rows, or it closes when the list empties)
// but not additions: the errors command opens it again for those.
//
// Built on the form framework as the list windows are: a table of two rows,
// the grid and the button, and the grid's events. The captions are Italian in
// either interface language.

#include <QVariant>
#include <cstdint>

#include "controls/Zu_form.h"
#include "controls/Zu_single.h"
#include "controls/Zugrid.h"

class QPushButton;

// Help context of the window itself (F1).
inline constexpr int kHelpFinestraErrori = 950;
// Help context of the messages, which the main window's errors command gives.
inline constexpr int kHelpMessaggiErrore = 1010;

class TfrmErrori : public TZUForm {
  Q_OBJECT
 public:
  // A top-level window of `owner`, which becomes the instance in frmErrori
  // and is deleted once closed. Its Help button opens the help at
  // `helpNumber` and is shown only with `showHelp` nonzero. The grid has a
  // data row per entry of the list.
  TfrmErrori(QWidget* owner, int helpNumber, int showHelp);
  ~TfrmErrori() override;

  // Rows := the entries of the list, and every row reloaded.
  void UpdateRowCount();

  QPushButton* Button1;
  ZUGrid* ZUGrid1;

 protected:
  void FormClose() override;

 private:
  void Button1Click();
  void ZUGrid1CellLoaded(QObject* sender, int dataCol, int dataRow, QVariant& value);
  void ListChanged(std::int32_t count);
  void Detach();

  int helpNumber_;
  cCarFont textFont_{"Arial", 9, clBlack, 0};
};

// The open errors window; empty when none is open.
extern TSingleWindow<TfrmErrori> frmErrori;

// The main window's errors command: with entries in the list, opens the
// window (made once, help kHelpMessaggiErrore) and brings it up; with an
// empty list nothing happens.
void MostraErrori(QWidget* mainWindow);
