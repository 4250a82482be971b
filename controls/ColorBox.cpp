#include "controls/ColorBox.h"

#include <QPainter>
#include <QPixmap>
#include <array>
#include <optional>

#include "platform/Services.h"
#include "platform/qt/QtColor.h"

namespace {

struct Voce {
  const char* nome;
  TColor colore;
};

// The standard colours, then the extended ones.
constexpr std::array<Voce, 20> kColori = {{
    {"Black", clBlack},       {"Maroon", clMaroon},   {"Green", clGreen},     {"Olive", clOlive},
    {"Navy", clNavy},         {"Purple", clPurple},   {"Teal", clTeal},       {"Gray", clGray},
    {"Silver", clSilver},     {"Red", clRed},         {"Lime", clLime},       {"Yellow", clYellow},
    {"Blue", clBlue},         {"Fuchsia", clFuchsia}, {"Aqua", clAqua},       {"White", clWhite},
    {"Money Green", 0xC0DCC0}, {"Sky Blue", 0xF0CAA6}, {"Cream", 0xF0FBFF},   {"Medium Gray", 0xA4A0A0},
}};

constexpr int kVoceCustom = 0;

QIcon Campione(TColor c) {
  QPixmap p(16, 12);
  p.fill(ToQColor(c));
  QPainter painter(&p);
  painter.setPen(Qt::black);
  painter.drawRect(0, 0, 15, 11);
  return QIcon(p);
}

QString Esadecimale(TColor c) { return QStringLiteral("$%1").arg(quint32(c) & 0xFFFFFF, 8, 16, QLatin1Char('0')).toUpper(); }

}  // namespace

TColorBox::TColorBox(QWidget* parent) : QComboBox(parent) {
  addItem(QStringLiteral("Custom..."), QVariant());
  for (const Voce& v : kColori) addItem(Campione(v.colore), QString::fromLatin1(v.nome), int(v.colore));
  connect(this, &QComboBox::activated, this, &TColorBox::Choose);
}

void TColorBox::SetVar(TColor* var) {
  var_ = var;
  if (var_) Show(*var_);
}

TColor TColorBox::Selected() const {
  const QVariant v = currentData();
  return v.isValid() ? TColor(v.toInt()) : clBlack;
}

void TColorBox::Show(TColor color) {
  const int i = findData(int(color));
  setCurrentIndex(i >= 0 ? i : Custom(color));
}

// The colour as an item of its own, after the custom entry.
int TColorBox::Custom(TColor color) {
  insertItem(kVoceCustom + 1, Campione(color), Esadecimale(color), int(color));
  return kVoceCustom + 1;
}

void TColorBox::Choose(int index) {
  if (index < 0 || index >= count()) return;
  TColor color = clBlack;
  if (index == kVoceCustom) {
    const TColor prima = var_ ? *var_ : Selected();
    const std::optional<TColor> scelto = Platform().ChooseColor(prima);
    if (!scelto) {
      Show(prima);
      return;
    }
    color = *scelto;
    Show(color);
  } else {
    setCurrentIndex(index);
    color = Selected();
  }
  if (var_) *var_ = color;
  if (OnChange) OnChange(this);
}
