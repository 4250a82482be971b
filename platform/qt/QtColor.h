#pragma once
// The program's colours (TColor, 0x00BBGGRR) as Qt colours and back.

#include <QColor>

#include "platform/Tgdi.h"

inline QColor ToQColor(TColor c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
inline TColor FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }
