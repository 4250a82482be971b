#pragma once
// The canvas on a Qt paint device: an image (a window's backing image, a
// picture being exported) or a printer. Drawing is aliased so that raster
// operations are exact: drawing twice with R2_XORPEN or R2_NOT restores the
// pixels, R2_MASKPEN ands the pen into them. Raster operations work on images
// and windows; a printer (a PDF too) has none and draws with R2_COPYPEN.

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Tcanvas.h"

class QImage;
class QPaintDevice;

class TQtCanvas : public TCanvas {
 public:
  // Paints on device until the canvas is destroyed; the device must outlive it.
  explicit TQtCanvas(QPaintDevice& device);
  // Paints on `device` as on a printer of capabilities `caps` (PrinterCaps):
  // a print made in memory (a PDF) is drawn as that printer would draw it.
  TQtCanvas(QPaintDevice& device, const TDeviceCaps& caps);
  ~TQtCanvas() override;

  // False when painting could not begin on the device (a printer whose file
  // cannot be written): then nothing drawn reaches it.
  bool Attivo() const;

 protected:
  void DrawPolyline(std::span<const TPoint> points) override;
  void DrawPolygon(std::span<const TPoint> points) override;
  void DrawEllipse(const TRect& box) override;
  void DrawArc(const TRect& box, TPoint start, TPoint end) override;
  void DrawRectangle(const TRect& box) override;
  void DrawText(TPoint reference, std::string_view text) override;
  TTextMetrics MeasureText(std::string_view text) override;
  TColor ReadPixel(TPoint p) override;

 private:
  // The Qt font of the canvas's font and the last text drawn or measured
  // with it: drawings set one font for many texts, and a text may be
  // measured and drawn in turn. Each is built once.
  struct Carattere {
    TFont font;
    int height = 0;
    QFont qfont;
    QFontMetrics metrics{QFont()};
  };
  struct TestoMisurato {
    std::string text;
    QString qtext;
    std::optional<int> larghezza;  // device pixels, once measured
  };

  void PrepareShape(bool filled);
  // A wide inside-frame pen: rectangles and ellipses are stroked inside their box.
  bool InsideFrame() const;
  void SetBackgroundMode(bool filled);
  const Carattere& CarattereCorrente();
  TestoMisurato& Testo(std::string_view text);
  TTextMetrics Metriche(std::string_view text);

  QImage* image_;
  bool printer_;
  QPainter painter_;
  std::optional<Carattere> carattere_;
  std::optional<TestoMisurato> testo_;
  // The painter is set for texts of this colour until a shape is drawn.
  std::optional<TColor> coloreTesto_;
};
