/*
 * Lets the user pick a colour from a list whose items carry it as an int, the custom entry
 * carrying none. Show looks a colour up in that data and has Custom add it when absent. Scelta
 * goes the other way: it writes the settled colour to the bound variable, if any, then runs
 * OnChange.
 */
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
  // The pen adds one pixel each way, so this outlines all 16 by 12.
  painter.drawRect(0, 0, 15, 11);
  return QIcon(p);
}

// Eight digits, zero-filled: 0x0000FF gives $000000FF.
QString Esadecimale(TColor c) { return QStringLiteral("$%1").arg(quint32(c) & 0xFFFFFF, 8, 16, QLatin1Char('0')).toUpper(); }

}  // namespace

TColorBox::TColorBox(QWidget* parent) : TZUTendina(parent) {
  addItem(QStringLiteral("Custom..."), QVariant());
  for (const Voce& v : kColori) addItem(Campione(v.colore), QString::fromLatin1(v.nome), int(v.colore));
}

void TColorBox::SetVar(TColor* var) {
  var_ = var;
  Riprendi();
}

void TColorBox::Riprendi() {
  if (var_)
    Show(*var_);
  else
    Ripristina();
}

TColor TColorBox::Selected() const {
  const QVariant v = currentData();
  return v.isValid() ? TColor(v.toInt()) : clBlack;
}

void TColorBox::Show(TColor color) {
  const int i = findData(int(color));
  Mostra(i >= 0 ? i : Custom(color));
}

// The colour as an item of its own, after the custom entry.
int TColorBox::Custom(TColor color) {
  // Show comes here only when findData fails, so a listed colour is not added again.
  insertItem(kVoceCustom + 1, Campione(color), Esadecimale(color), int(color));
  return kVoceCustom + 1;
}

void TColorBox::Scelta(int prima, bool esplicita) {
  // Read before Show may insert an item and shift what prima points at.
  const TColor tenuto = var_ ? *var_ : TColor(itemData(prima).toInt());
  TColor color = Selected();
  if (currentIndex() == kVoceCustom) {
    const std::optional<TColor> scelto = esplicita ? Platform().ChooseColor(tenuto) : std::nullopt;
    // Browsed or cancelled, the held colour is shown again, with nothing written and OnChange not
    // run.
    Show(scelto.value_or(tenuto));
    if (!scelto) return;
    color = *scelto;
  }
  if (var_) *var_ = color;
  if (OnChange) OnChange(this);
}
