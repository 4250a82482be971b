/*
 * Shows a colour as a panel's background: autofill paints the palette's Window role, which
 * SetColor replaces each time.
 */
#include "controls/Panelcolor.h"

TPanelColor::TPanelColor(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setAutoFillBackground(true);
  SetColor(color_);
}

void TPanelColor::SetColor(TColor color) {
  color_ = color;
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
  setPalette(p);
}
