#pragma once
// The text of an ASCII DXF drawing file: header, tables, entities and end, as
// the drawing context writes them. Coordinates are written as given (device
// units), without scaling or axis flip. Lines end in CR LF, numbers always
// use ".", texts are Windows-1252. The file is built in memory and saved in
// one go by Finish, so a failed export never leaves half a file behind.
// This is the file format only: which entity a primitive gives, and on which
// layer, is the drawing context's business.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/Ttypes.h"

// One TEXT entity. first is the first alignment point, second the second one;
// horizontal and vertical are the DXF codes of groups 72 and 73.
struct DxfText {
  TPoint first;
  TPoint second;
  std::int32_t height = 0;
  double rotation = 0;  // degrees, counter-clockwise
  std::int32_t horizontal = 0;
  std::int32_t vertical = 3;
  std::string text;  // UTF-8; line breaks become blanks
};

class ZuDxfFile {
 public:
  // Starts the file for `path` with its header and tables; the layer table
  // lists the pairs of names and colour numbers (the shorter list decides).
  ZuDxfFile(std::string path, std::span<const std::string> layerNames,
            std::span<const std::int32_t> layerColors);

  void Line(std::string_view layer, TPoint from, TPoint to);
  // closed: the first vertex is repeated at the end and the head says closed.
  void Polyline(std::string_view layer, std::span<const TPoint> vertices, bool closed);
  void Circle(std::string_view layer, float cx, float cy, float radius);
  // Angles in degrees.
  void Arc(std::string_view layer, float cx, float cy, float radius, float startAngle, float endAngle);
  void Text(std::string_view layer, const DxfText& text);

  // Ends the file and saves it over `path` atomically. On failure returns
  // false, says why in `error`, and any old file at `path` is kept.
  bool Finish(std::string* error = nullptr);

  // The text written so far.
  const std::string& Content() const { return out_; }

 private:
  void Put(std::string_view lines);
  void Int(std::int32_t value);
  void IntPoint(std::int32_t xCode, TPoint p);
  void Real(double value);
  void Name(std::string_view text);
  void Layer(std::string_view layer);
  // Entity head, layer, centre and radius: what circles and arcs share.
  void Round(std::string_view entity, std::string_view layer, float cx, float cy, float radius);

  std::string path_;
  std::string out_;
};
