#include "platform/qt/TQtFont.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/Tsymbol.h"

namespace {

constexpr int kDefaultFontPixels = 12;
// Pixel size at which a face's cell-to-em ratio is measured.
constexpr int kProbePixels = 100;

QString FamilyFor(const std::string& face) {
  static const std::array<std::pair<const char*, const char*>, 4> kFamilies{{
      {"arial", "Liberation Sans"},
      {"times new roman", "Liberation Serif"},
      {"courier new", "Liberation Mono"},
      {"symbol", "Liberation Serif"},  // has the Greek letters the Symbol font shows
  }};
  const QString name = QString::fromStdString(face).trimmed().toLower();
  for (const auto& [windows, family] : kFamilies)
    if (name == QLatin1String(windows)) return QString::fromLatin1(family);
  return QStringLiteral("DejaVu Sans");
}

// A positive height asks for the cell (ascent + descent); Qt sizes the em.
// In double, saturated: a height read from a file may be any int.
int EmPixels(const QFont& probe, int deviceHeight) {
  if (deviceHeight == 0) return kDefaultFontPixels;
  constexpr int kMax = std::numeric_limits<int>::max();
  if (deviceHeight < 0) return deviceHeight < -kMax ? kMax : -deviceHeight;
  QFont f = probe;
  f.setPixelSize(kProbePixels);
  const QFontMetricsF m(f);
  const double em = std::round(double(deviceHeight) * kProbePixels / (m.ascent() + m.descent()));
  return int(std::clamp(em, 1.0, double(kMax)));
}

}  // namespace

QFont QtFontFor(const TFont& font, int deviceHeight) {
  QFont f(FamilyFor(font.name));
  f.setWeight(QFont::Weight(std::clamp(font.weight == 0 ? FW_NORMAL : font.weight, 100, 900)));
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStrikeOut(font.strikeOut);
  f.setKerning(false);
  f.setPixelSize(EmPixels(f, deviceHeight));
  return f;
}

QString QtTextFor(const TFont& font, std::string_view utf8) {
  if (!IsSymbolFace(font.name)) return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
  return QString::fromStdString(SymbolText(utf8));
}

TTextMetrics QtTextMetrics(const TFont& font, int deviceHeight, std::string_view utf8) {
  const QFontMetrics m(QtFontFor(font, deviceHeight));
  return {m.horizontalAdvance(QtTextFor(font, utf8)), m.ascent(), m.descent()};
}
