#pragma once
// A canvas that writes a placeable Windows metafile: the 22-byte placeable
// header (bounding box, units per inch, checksum), the standard header, and
// one record per call and per change of pen, brush, font or text state.
// Records carry device coordinates of the reference device (the screen) as
// 16-bit values; the window origin and extent are the bounding box of what
// was drawn, strokes' widths included, with the anisotropic map mode. Text is written in Windows-1252,
// so a font such as "Symbol" shows its own glyphs for the same bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Tcanvas.h"

class TWmfCanvas : public TCanvas {
 public:
  // caps describe the reference device; its dpiX becomes the file's units per
  // inch. measure answers TextExtent and sizes text in the bounding box.
  TWmfCanvas(const TDeviceCaps& caps, TTextMeasurer measure);

  // The whole file for what has been drawn so far. A picture with nothing
  // drawn gets a one-unit bounding box at the origin.
  std::string Bytes() const;

 protected:
  void DrawPolyline(std::span<const TPoint> points) override;
  void DrawPolygon(std::span<const TPoint> points) override;
  void DrawEllipse(const TRect& box) override;
  void DrawArc(const TRect& box, TPoint start, TPoint end) override;
  void DrawRectangle(const TRect& box) override;
  void DrawText(TPoint reference, std::string_view text) override;
  TTextMetrics MeasureText(std::string_view text) override;

 private:
  struct Selected {
    std::optional<TPen> pen;
    std::optional<TBrush> brush;
    std::optional<TFont> font;
    int penSlot = -1;
    int brushSlot = -1;
    int fontSlot = -1;
  };
  struct TextState {
    std::optional<TColor> color;
    std::optional<unsigned> align;
  };
  struct Background {
    std::optional<int> mode;
    std::optional<TColor> color;
    std::optional<int> rop2;
  };

  void Record(std::uint16_t function, const std::vector<std::uint16_t>& params);
  void SyncShapeState(bool filled);
  void SyncBackground();
  void SyncPen();
  void SyncBrush();
  void SyncFont();
  void SyncText();
  // Creates the object record, selects it and deletes the one it replaces.
  void Replace(std::uint16_t function, const std::vector<std::uint16_t>& params, int& slot);
  int FreeSlot();
  // Grows the bounding box by the pixel at (x, y), widened by `grow` each way.
  void Extend(double x, double y, double grow);
  // The box's corners, widened by the selected pen.
  void ExtendBox(const TRect& box);
  double HalfPen() const;

  TTextMeasurer measure_;
  std::string records_;
  std::uint32_t maxRecordWords_ = 0;
  std::vector<bool> slots_;
  Selected selected_;
  TextState text_;
  Background background_;
  std::optional<TRect> bounds_;
};
