#pragma once
// The font dialog of the platform the program was designed on chose a colour
// with the font; Qt's does not. This one is Qt's font chooser with the
// sixteen colours of that dialog beneath it (and the starting colour, when it
// is none of them), and OK and Cancel.

#include <QDialog>

#include "platform/Tgdi.h"

class QComboBox;
class QFontDialog;

// The Qt font a font dialog starts on for `font`: its face (Windows faces as
// the drawings show them), its screen pixel height as points, its style.
QFont DialogFontOf(const TFont& font);
// The font the dialog gives for a chosen Qt font and colour: a negative
// pixel height (the character height at 96 dpi), the weight, the style, and
// the Windows face a Liberation face stands in for.
TFont TFontOfDialog(const QFont& font, TColor color);

class TQtFontDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TQtFontDialog(const TFont& initial, QWidget* parent = nullptr);
  // The font and colour chosen so far.
  TFont Chosen() const;

 private:
  QFontDialog* fonts_;
  QComboBox* colors_;
  TFont initial_;
};
