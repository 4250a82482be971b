/*
 * Builds the whole drawing in one string, out_, to which each method appends its lines. The
 * constructor writes the tables and leaves the ENTITIES section open, the shape methods add their
 * entities in call order, and Finish closes the section and hands the bytes to the atomic save.
 * Finish therefore comes last and once: its end lines go into the same string, and an entity added
 * after them would lie outside the section.
 */
#include "foundation/Zu_dxfout.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>

#include "foundation/Zu_file.h"
#include "platform/Zu_cp1252.h"

namespace {

// Group codes are right-aligned here and left-aligned in the entities; the
// odd blanks around some values are part of the layout readers were tried on.
constexpr std::string_view kHeadAndTables =
    "  0\nSECTION\n"
    "  2\nHEADER\n"
    "  9\n$LIMMIN\n 10\n0\n 20\n0\n"
    "  9\n$LIMMAX\n 10\n0\n 20\n0\n"
    "  0\nENDSEC\n"
    "  0\nSECTION\n"
    "  2\nTABLES\n"
    "  0\nTABLE\n"
    "  2\nVPORT\n 70\n1\n"
    "  0\nENDTAB\n"
    "  0\nTABLE\n"
    "  2\nLTYPE\n 70\n  1\n"
    "  0\nLTYPE\n  2\nCONTINUOUS\n 70\n64\n  3\nSolid line     \n 72\n65\n 73\n0\n 40\n0.0\n"
    "  0\nENDTAB\n"
    "  0\nTABLE\n"
    "  2\nSTYLE\n 70\n  4\n"
    "  0\nSTYLE\n  2\nSTANDARD\n 70\n 64\n 40\n 0.001 \n 41\n 1.0\n 50\n 0.0\n 71\n 0\n 42\n 0.001\n 3\ntxt\n 4\n\n"
    "  0\nSTYLE\n  2\nROMANS\n 70\n 64\n 40\n 0.0 \n 41\n 1.0\n 50\n 0.0\n 71\n 0\n 42\n 3.5\n 3\nromans\n 4\n\n"
    "  0\nSTYLE\n  2\nROMANT\n 70\n 64\n 40\n 0.0 \n 41\n 1.0\n 50\n 0.0\n 71\n 0\n 42\n 3.5\n 3\nromant\n 4\n\n"
    "  0\nSTYLE\n  2\nGREEKS\n 70\n 64\n 40\n 0.0 \n 41\n 1.0\n 50\n 0.0\n 71\n 0\n 42\n 3.5\n 3\ngreeks\n 4\n\n"
    "  0\nENDTAB\n"
    "  0\nTABLE\n"
    // The count says 16 whatever the table holds; readers take the entries.
    "  2\nLAYER\n 70\n16\n";

constexpr std::string_view kTablesEnd =
    "  0\nENDTAB\n"
    "  0\nENDSEC\n"
    "  0\nSECTION\n"
    "  2\nENTITIES\n";

constexpr std::string_view kFileEnd = "0\nENDSEC\n0\nEOF\n";

// A group value is one line: any line break inside it would split the file's
// pairs of code and value, so each becomes a blank.
std::string OneLine(std::string_view text) {
  // Each break character becomes its own blank, so the length stays: "A\r\nB" gives "A", two
  // blanks and "B".
  std::string line(text);
  std::replace(line.begin(), line.end(), '\r', ' ');
  std::replace(line.begin(), line.end(), '\n', ' ');
  return line;
}

}  // namespace

ZuDxfFile::ZuDxfFile(std::string path, std::span<const std::string> layerNames,
                     std::span<const std::int32_t> layerColors)
    : path_(std::move(path)) {
  Put(kHeadAndTables);
  const std::size_t count = std::min(layerNames.size(), layerColors.size());
  for (std::size_t i = 0; i < count; ++i) {
    Put("  0\nLAYER\n  2\n");
    Name(layerNames[i]);
    // The last piece has no line break: the number from Int completes that line, so colour 7 gives
    // "  7".
    Put(" 70\n 64\n  62\n  ");
    Int(layerColors[i]);
    Put(" 6\nCONTINUOUS\n");
  }
  Put(kTablesEnd);
}

// Takes text whose lines end in a bare "\n"; a "\r\n" passed in would come out as "\r\r\n". Texts
// from callers go through Name instead.
void ZuDxfFile::Put(std::string_view lines) {
  for (char c : lines) {
    if (c == '\n') out_ += '\r';
    out_ += c;
  }
}

void ZuDxfFile::Int(std::int32_t value) {
  // The longest value, -2147483648, takes 11 characters. to_chars writes no terminating zero,
  // hence the append up to its end pointer.
  char buf[16];
  const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
  out_.append(buf, end);
  out_ += "\r\n";
}

void ZuDxfFile::Real(double value) {
  // to_chars never looks at the locale: the separator is always ".".
  char buf[400];
  // Two decimals always, so 2.5 becomes "2.50". The largest double has 309 digits before the
  // point, which with sign, point and decimals still fits the buffer.
  const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 2).ptr;
  out_.append(buf, end);
  out_ += "\r\n";
}

void ZuDxfFile::Name(std::string_view text) {
  // The layer table and the entities both write layer names through here, so a name has the same
  // bytes in both places.
  out_ += Utf8ToCp1252(OneLine(text));
  out_ += "\r\n";
}

// The point's group codes are xCode and xCode + 10 (10/20, 11/21).
void ZuDxfFile::IntPoint(std::int32_t xCode, TPoint p) {
  // Codes and values are both plain number lines: code 11 with the point (5, -3) gives 11, 5, 21,
  // -3.
  Int(xCode);
  Int(p.x);
  Int(xCode + 10);
  Int(p.y);
}

void ZuDxfFile::Layer(std::string_view layer) {
  Put("8\n");
  Name(layer);
}

void ZuDxfFile::Line(std::string_view layer, TPoint from, TPoint to) {
  Put("0\nLINE\n");
  Layer(layer);
  IntPoint(10, from);
  IntPoint(11, to);
}

void ZuDxfFile::Polyline(std::string_view layer, std::span<const TPoint> vertices, bool closed) {
  // Without a vertex nothing is written, and front() below relies on there being one.
  if (vertices.empty()) return;
  Put("0\nPOLYLINE\n");
  Layer(layer);
  // Group 66 announces the vertices that follow, up to SEQEND; the point here is only a
  // placeholder. Group 70 with 1 marks the outline closed.
  Put(closed ? "66\n1\n10\n0.0\n20\n0.0\n70\n1\n" : "66\n1\n10\n0.0\n20\n0.0\n");
  auto vertex = [&](TPoint p) {
    Put("0\nVERTEX\n");
    Layer(layer);
    IntPoint(10, p);
  };
  for (TPoint p : vertices) vertex(p);
  // A closed triangle thus has four VERTEX entries.
  if (closed) vertex(vertices.front());
  Put("0\nSEQEND\n");
  Layer(layer);
}

void ZuDxfFile::Round(std::string_view entity, std::string_view layer, float cx, float cy,
                      float radius) {
  // The entity text brings its own code and line breaks. Nothing ends the entity after the radius,
  // so Arc can append its angles.
  Put(entity);
  Layer(layer);
  Put("10\n");
  Real(cx);
  Put("20\n");
  Real(cy);
  Put("40\n");
  Real(radius);
}

void ZuDxfFile::Circle(std::string_view layer, float cx, float cy, float radius) {
  Round("0\nCIRCLE\n", layer, cx, cy, radius);
}

void ZuDxfFile::Arc(std::string_view layer, float cx, float cy, float radius, float startAngle,
                    float endAngle) {
  Round("0\nARC\n", layer, cx, cy, radius);
  Put("50\n");
  Real(startAngle);
  Put("51\n");
  Real(endAngle);
}

void ZuDxfFile::Text(std::string_view layer, const DxfText& text) {
  Put("0\nTEXT\n");
  Layer(layer);
  IntPoint(10, text.first);
  Put("40\n");
  Int(text.height);
  Put("1\n");
  Name(text.text);
  Put("50\n");
  Real(text.rotation);
  Put("7\nStandard\n72\n");
  Int(text.horizontal);
  IntPoint(11, text.second);
  Put("73\n");
  Int(text.vertical);
}

bool ZuDxfFile::Finish(std::string* error) {
  Put(kFileEnd);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(out_.data());
  // Also false when the folder was moved during the save, even though the file was written there
  // whole.
  return SaveFileAtomic(path_, std::span(bytes, out_.size()), error);
}
