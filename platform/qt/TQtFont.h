#pragma once
// Fonts of the original platform on this one: Windows face names go to
// installed fonts with the same metrics, and the "Symbol" font's Latin bytes
// become the Greek letters and signs that font shows for them.

#include <QFont>
#include <QString>
#include <string_view>

#include "platform/Tcanvas.h"

// The Qt font for a font whose device height is deviceHeight (signed as
// TFont::height: negative the character height, positive the cell height,
// 0 a default size). Kerning is off, as on the original platform.
QFont QtFontFor(const TFont& font, int deviceHeight);

// The characters to draw for UTF-8 text in the font: the text itself, or for
// "Symbol" its Windows-1252 bytes read through the Symbol font's layout.
QString QtTextFor(const TFont& font, std::string_view utf8);

// Measures one line as QtFontFor and QtTextFor draw it; usable as a
// TTextMeasurer for writers without a painter.
TTextMetrics QtTextMetrics(const TFont& font, int deviceHeight, std::string_view utf8);
