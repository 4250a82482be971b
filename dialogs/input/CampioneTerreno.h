#pragma once
// A soil's swatch: a framed box filled with the soil's colour in its fill
// pattern (one of the eight brush styles), drawn through the canvas as the
// drawings fill the soil layers. A left press runs OnClick.

#include <QWidget>
#include <functional>

#include "platform/Tgdi.h"

class TCampioneTerreno : public QWidget {
  Q_OBJECT
 public:
  explicit TCampioneTerreno(QWidget* parent = nullptr);

  // The fill (brush style 0 to 7; others draw solid) and the frame's colour.
  void Imposta(TColor colore, int stile, TColor bordo = clBlack);
  TColor Colore() const { return colore_; }
  int Stile() const { return stile_; }
  TColor Bordo() const { return bordo_; }

  std::function<void()> OnClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  TColor colore_ = clGreen;
  int stile_ = bsSolid;
  TColor bordo_ = clBlack;
};
