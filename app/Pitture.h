#pragma once
// What the painted pictures of the tool buttons share: their colours, and
// the making of an icon from a painting routine. The pictures use no fonts:
// loading one would cost the start of the program more than all of them.

#include <QColor>
#include <QIcon>

class QPainter;

using Pittura = void (*)(QPainter&);

inline const QColor kInchiostro(40, 40, 40);
inline const QColor kCalcestruzzo(170, 170, 170);
inline const QColor kTerra(150, 110, 60);
inline const QColor kAcqua(40, 110, 220);
inline const QColor kAcciaio(70, 90, 120);

// A square icon `lato` pixels wide, transparent, painted antialiased.
QIcon Icona(Pittura pittura, int lato);
