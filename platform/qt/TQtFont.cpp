#include "platform/qt/TQtFont.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <array>
#include <cmath>
#include <utility>

#include "platform/Zu_cp1252.h"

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

bool IsSymbol(const TFont& font) {
  return QString::fromStdString(font.name).trimmed().compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

// The Symbol font's layout for its letters and the signs drawings use.
char16_t SymbolChar(unsigned char byte) {
  static constexpr char16_t kUpper[26] = {u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι', u'ϑ', u'Κ', u'Λ', u'Μ',
                                          u'Ν', u'Ο', u'Π', u'Θ', u'Ρ', u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
  static constexpr char16_t kLower[26] = {u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι', u'ϕ', u'κ', u'λ', u'μ',
                                          u'ν', u'ο', u'π', u'θ', u'ρ', u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};
  if (byte >= 'A' && byte <= 'Z') return kUpper[byte - 'A'];
  if (byte >= 'a' && byte <= 'z') return kLower[byte - 'a'];
  switch (byte) {
    case 0x2D: return u'−';
    case 0xA2: return u'′';
    case 0xA3: return u'≤';
    case 0xA5: return u'∞';
    case 0xB0: return u'°';
    case 0xB1: return u'±';
    case 0xB2: return u'″';
    case 0xB3: return u'≥';
    case 0xB4: return u'×';
    case 0xB6: return u'∂';
    case 0xB8: return u'÷';
    case 0xB9: return u'≠';
    case 0xBB: return u'≈';
    case 0xD6: return u'√';
    case 0xE5: return u'∑';
    default: return 0;
  }
}

QString SymbolText(std::string_view utf8) {
  const std::string bytes = Utf8ToCp1252(utf8);
  QString out;
  for (char c : bytes) {
    const char16_t mapped = SymbolChar(static_cast<unsigned char>(c));
    out += mapped ? QChar(mapped) : QString::fromStdString(Cp1252ToUtf8(std::string_view(&c, 1)));
  }
  return out;
}

// A positive height asks for the cell (ascent + descent); Qt sizes the em.
int EmPixels(const QFont& probe, int deviceHeight) {
  if (deviceHeight == 0) return kDefaultFontPixels;
  if (deviceHeight < 0) return -deviceHeight;
  QFont f = probe;
  f.setPixelSize(kProbePixels);
  const QFontMetricsF m(f);
  return std::max(1, int(std::lround(deviceHeight * kProbePixels / (m.ascent() + m.descent()))));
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
  return IsSymbol(font) ? SymbolText(utf8) : QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

TTextMetrics QtTextMetrics(const TFont& font, int deviceHeight, std::string_view utf8) {
  const QFontMetrics m(QtFontFor(font, deviceHeight));
  return {m.horizontalAdvance(QtTextFor(font, utf8)), m.ascent(), m.descent()};
}
