/*
 * Puts Qt's font chooser and a colour list into one dialog and converts between TFont and QFont at
 * both ends. The starting font goes in through DialogFontOf; Chosen reads the widgets back through
 * TFontOfDialog and adds the character set of the starting font. Heights travel as pixels on the
 * TFont side and as points at 96 dpi on the Qt side.
 */
#include "platform/qt/QtFontDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <array>
#include <cmath>
#include <utility>

#include "platform/qt/TQtFont.h"

namespace {

constexpr double kPixelsPerPoint = 96.0 / 72.0;

// The colours of the original dialog's list, in its order.
constexpr std::array<std::pair<const char*, TColor>, 16> kColors{{
    {"Nero", clBlack}, {"Marrone", clMaroon}, {"Verde", clGreen}, {"Oliva", clOlive},
    {"Blu marino", clNavy}, {"Viola", clPurple}, {"Verde acqua", clTeal}, {"Grigio", clGray},
    {"Argento", clSilver}, {"Rosso", clRed}, {"Lime", clLime}, {"Giallo", clYellow},
    {"Blu", clBlue}, {"Fucsia", clFuchsia}, {"Azzurro", clAqua}, {"Bianco", clWhite},
}};

// The faces that stand in for the Windows ones, so a chosen font is stored
// under the name the project files have always used.
const char* WindowsFaceFor(const QString& family) {
  if (family == QLatin1String("Liberation Sans")) return "Arial";
  if (family == QLatin1String("Liberation Serif")) return "Times New Roman";
  if (family == QLatin1String("Liberation Mono")) return "Courier New";
  return nullptr;
}

QIcon Swatch(TColor c) {
  QPixmap pixmap(16, 12);
  pixmap.fill(QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
  return QIcon(pixmap);
}

}  // namespace

QFont DialogFontOf(const TFont& font) {
  QFont f = QtFontFor(font, font.height);
  const int pixels = f.pixelSize() > 0 ? f.pixelSize() : 12;
  // 13 pixels are 9.75 points, shown as 10, and 10 points go back to 13 pixels. The rounding
  // shifts a size by at most a quarter point, a third of a pixel, so the pixel height survives the
  // round trip.
  f.setPointSizeF(std::round(pixels / kPixelsPerPoint * 2) / 2);  // the dialog lists half points at most
  return f;
}

TFont TFontOfDialog(const QFont& font, TColor color) {
  TFont f;
  const char* windows = WindowsFaceFor(font.family());
  f.name = windows ? windows : font.family().toStdString();
  // pointSizeF is -1 for a font sized in pixels; the pixel size is then used.
  const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() / kPixelsPerPoint;
  f.height = -int(std::lround(points * kPixelsPerPoint));
  f.weight = font.bold() ? FW_BOLD : FW_NORMAL;
  f.italic = font.italic();
  f.underline = font.underline();
  f.strikeOut = font.strikeOut();
  f.color = color;
  return f;
}

TQtFontDialog::TQtFontDialog(const TFont& initial, QWidget* parent)
    : QDialog(parent), fonts_(new QFontDialog(this)), colors_(new QComboBox(this)), initial_(initial) {
  setObjectName("fontDialog");
  setWindowTitle(fonts_->windowTitle());
  fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
  // A QFontDialog is a window by default; as a plain widget it can sit in the layout.
  fonts_->setWindowFlags(Qt::Widget);
  fonts_->setCurrentFont(DialogFontOf(initial));
  colors_->setObjectName("colore");
  for (const auto& [name, color] : kColors) colors_->addItem(Swatch(color), QString::fromUtf8(name), color);
  int index = colors_->findData(initial.color);
  // Without an entry of its own, a colour outside the sixteen would be replaced by a listed one on
  // OK.
  if (index < 0) {
    colors_->addItem(Swatch(initial.color), QStringLiteral("Personalizzato"), initial.color);
    index = colors_->count() - 1;
  }
  colors_->setCurrentIndex(index);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* colorRow = new QHBoxLayout;
  colorRow->addWidget(new QLabel(QStringLiteral("Colore:"), this));
  colorRow->addWidget(colors_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fonts_);
  layout->addLayout(colorRow);
  layout->addWidget(buttons);
}

TFont TQtFontDialog::Chosen() const {
  TFont chosen = TFontOfDialog(fonts_->currentFont(), TColor(colors_->currentData().toInt()));
  // QFont carries no character set, so the starting one is kept, even when another face is chosen.
  chosen.charSet = initial_.charSet;
  return chosen;
}
