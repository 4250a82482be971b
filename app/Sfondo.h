#pragma once
// The main window's background: bands of linear gradients across the
// client area of the multiple-document frame, the part the bands leave in
// the window's colour. The same record colours the tool bar when its switch
// says so. Kept per installation in the settings file (app/Impostazioni.h)
// and edited by the colour dialog.

#include <QMdiArea>
#include <QRect>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Tgdi.h"

// The gradient of the background and, optionally, of the tool bar; 20 bytes
// in the settings file, in this order.
struct OPZIONI_SFONDO {
  TColor coloreIniziale = 0xB4FF96;  // at the start of each band
  TColor coloreFinale = clWhite;     // at its end
  std::int32_t direzione = 0;        // 0 "Orizzontale" (bands side by side), 1 "Verticale"
  std::int32_t numeroOnde = 1;       // bands, 1 to 100
  std::int32_t applicaBarraMenu = 0; // the tool bar takes this gradient too
  friend bool operator==(const OPZIONI_SFONDO&, const OPZIONI_SFONDO&) = default;
};

// A gradient as the tool bar and each band draw it.
struct GRADIENTE {
  TColor inizio = clWhite;
  TColor fine = clSilver;
  std::int32_t direzione = 1;
};

// The window colour of the settings file may name the desktop's own face
// colour instead of an RGB value (the high byte set), as it does by default.
inline constexpr TColor kColoreFaccia = TColor(0xFF00000F);

// The most bands drawn, as the colour dialog allows; a settings file may hold
// anything, and a count below 1 would leave no band width to divide.
inline constexpr int kMaxOnde = 100;

// The band rectangles of `client` for `count` bands (kept within 1 and
// kMaxOnde): direction 0 splits the width into equal integer parts, 1 the
// height; the remainder of the division is left out. Any other direction
// gives no band.
std::vector<QRect> CalcolaBande(const QRect& client, std::int32_t direzione, std::int32_t count);

// Fills `rect` with the gradient: left to right for direction 0, top to
// bottom otherwise.
void DisegnaGradiente(class QPainter& painter, const QRect& rect, const GRADIENTE& gradiente);

// The client area of the main window: paints the bands of `opzioni` and the
// rest in `colore` (kColoreFaccia: the palette's window colour). The first
// paint is announced once through `primoDisegno`.
class TSfondoMdi : public QMdiArea {
  Q_OBJECT
 public:
  TSfondoMdi(const OPZIONI_SFONDO& opzioni, const TColor& colore, QWidget* parent);

  std::function<void()> primoDisegno;
  // Shift with the left button on the background.
  std::function<void()> shiftClic;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  const OPZIONI_SFONDO& opzioni_;
  const TColor& colore_;
  bool dipinto_ = false;
};
