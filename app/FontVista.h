#pragma once
// "Impostazione Font": the four fonts of one row of the project's drawing
// font table, each with its colour: the drawing's text and dimensions, and
// its diagrams' text and dimensions. Each button runs the font dialog on its
// font and writes the answer into the row at once; whoever opens it keeps a
// copy of the table to put back on "Annulla" (app/Accessori.cpp).
// A double click on the upper panel, outside its buttons, asks the caller to
// rebuild the row from its default font instead (the reset flag).
//
// Opened on the row of its current view by the graphics window (diagram
// fonts on) and the graphic input window (off):
//
//   std::int32_t reset = 0;
//   if (RunModalDialog([&] { return new TfrmFont(this, &reset, 0, &FontDisegno[riga]); }) == mrOk) ...

#include <array>
#include <cstdint>

#include "controls/Zu_form.h"

class QFrame;
class QPushButton;
struct FONT_DISEGNO;

class TfrmFont : public TZUForm {
  Q_OBJECT
 public:
  // `reset` (may be null) is set to 1 by the double click; `diagrammi` 0
  // disables the " Diagrammi " group and its buttons; `riga` is the row
  // edited in place.
  TfrmFont(QWidget* owner, std::int32_t* reset, int diagrammi, FONT_DISEGNO* riga);

  // The font dialog on font `k` of the row (0 text, 1 diagram text,
  // 2 dimensions, 3 diagram dimensions); accepted, the font and its colour
  // are written.
  void ScegliFont(int k);
  void Panel1DblClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::int32_t* reset_;
  FONT_DISEGNO* riga_;
  QFrame* panel1_ = nullptr;
};
