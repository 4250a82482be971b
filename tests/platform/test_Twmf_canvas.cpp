/*
 * Draws small pictures on a metafile canvas, takes the finished bytes and reads them back with
 * little parsers of its own, so the writer is not checked by its own code. The file is a 22-byte
 * placeable header, an 18-byte standard header and then a chain of records, each starting with its
 * own length. Records walks that chain, and the tests pick records by function number and read
 * parameters at byte offsets. SamplePicture supplies a drawing that several tests share, so a
 * change to it alters the numbers expected in each of them.
 */
#include "platform/Twmf_canvas.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace test_Twmf_canvas {

// Reads a little-endian word. The bytes go through an unsigned type because plain char may be
// signed, and a byte such as 0xE8 would then fill the upper half with ones. The caller makes sure
// that at + 1 lies inside the file.
std::uint16_t Word(const std::string& b, std::size_t at) {
  return std::uint16_t(std::uint8_t(b[at]) | (std::uint8_t(b[at + 1]) << 8));
}
// The low word comes first. The high one is widened before the shift so that its top bit does not
// land in a signed int.
std::uint32_t Dword(const std::string& b, std::size_t at) { return Word(b, at) | (std::uint32_t(Word(b, at + 2)) << 16); }
// The same bits read as signed, so 0xFFF0 is -16.
std::int16_t Short(const std::string& b, std::size_t at) { return std::int16_t(Word(b, at)); }

constexpr std::size_t kPlaceableBytes = 22;
constexpr std::size_t kHeaderBytes = 18;

// The length counts 16-bit words and includes the record's own three-word head, two for the length
// and one for the function.
struct WmfRecord {
  std::uint16_t function;
  std::size_t params;  // byte offset of the first parameter
  std::uint32_t words;
};

// Walks the records as a player does; fails the test on a size that overruns.
std::vector<WmfRecord> Records(const std::string& file) {
  std::vector<WmfRecord> records;
  std::size_t at = kPlaceableBytes + kHeaderBytes;
  // Six bytes are the smallest record, so a head is read only when it fits whole. The walk goes on
  // to the end of the file and does not stop at the EOF record, so bytes after that one would show
  // up as well.
  while (at + 6 <= file.size()) {
    const WmfRecord r{Word(file, at + 4), at + 6, Dword(file, at)};
    EXPECT_GE(r.words, 3u);
    // A length of zero would keep the walk on the same spot for ever. The expectation above does
    // not stop the function, hence the explicit break.
    if (r.words < 3) break;
    records.push_back(r);
    at += r.words * 2;
  }
  EXPECT_EQ(at, file.size()) << "records end exactly at the end of the file";
  return records;
}

// A small picture: y-up mapping on a 96-dpi screen, a line, a hatched
// polygon, a circle, an arc, a rectangle and two texts.
std::string SamplePicture() {
  TDeviceCaps screen;
  TWmfCanvas canvas(screen, ApproximateTextMetrics);
  TMapping& m = canvas.Mapping();
  // The mapping comes before any drawing, with two device pixels to a unit. Logical 0 to 100
  // covers device 10 to 210 on both axes, y running from 210 up to 10.
  m.SetMapMode(MM_ISOTROPIC);
  m.SetWindowExt(100, 100);
  m.SetViewportExt(200, -200);
  m.SetViewportOrg(10, 210);
  canvas.SetPen({clBlue, psSolid, 1});
  canvas.MoveTo(0, 0);
  canvas.LineTo(100, 100);
  canvas.SetBrush({clRed, bsDiagCross});
  const TPoint triangle[] = {{10, 10}, {60, 10}, {10, 60}};
  canvas.Polygon(triangle);
  canvas.SetBrush({clYellow, bsSolid});
  canvas.Ellipse(60, 60, 90, 90);
  canvas.Arc(0, 0, 100, 100, 100, 50, 50, 100);
  // Width 0 makes this a one-pixel pen, so the dashes are kept.
  canvas.SetPen({clBlack, psDash, 0});
  canvas.SetBrush({clWhite, bsClear});
  canvas.Rectangle(0, 0, 100, 100);
  TFont font;
  font.name = "Arial";
  font.height = -8;
  canvas.SetFont(font);
  canvas.SetTextAlign(TA_CENTER | TA_BASELINE);
  canvas.TextOut(50, 50, "Quota 1,50 m – è");
  // The name and the angle change together, and the font has to be set again, because the canvas
  // was given the earlier values and this variable is only the source. The angle is in tenths of a
  // degree, so 900 is upright.
  font.name = "Symbol";
  font.escapement = 900;
  canvas.SetFont(font);
  canvas.TextOut(20, 50, "f");
  return canvas.Bytes();
}

TEST(WmfCanvas, PlaceableHeaderHasKeyBoxInchAndChecksum) {
  const std::string file = SamplePicture();
  ASSERT_GT(file.size(), kPlaceableBytes + kHeaderBytes);
  EXPECT_EQ(Dword(file, 0), 0x9AC6CDD7u);
  EXPECT_EQ(Word(file, 4), 0);
  // Everything drawn lies in device x 10..210, y 10..210 (text inside too),
  // and the first pen, 2 device pixels wide, spreads one pixel beyond.
  EXPECT_EQ(Short(file, 6), 9);
  EXPECT_EQ(Short(file, 8), 9);
  // The right and bottom edges lie one past the last pixel: 210, plus 1 for the pen, plus 1 gives
  // 212.
  EXPECT_EQ(Short(file, 10), 212);
  EXPECT_EQ(Short(file, 12), 212);
  EXPECT_EQ(Word(file, 14), 96);
  std::uint16_t checksum = 0;
  // The checksum is the exclusive or of the ten words before it, bytes 0 to 19, and is itself
  // stored at byte 20.
  for (std::size_t i = 0; i < 20; i += 2) checksum ^= Word(file, i);
  EXPECT_EQ(Word(file, 20), checksum);
}

// The bounding box holds the whole stroke: half the device pen width on
// each side of the path, for every pen but the null one.
TEST(WmfCanvas, BoundingBoxHoldsTheWidthOfThePen) {
  struct Caso {
    const char* nome;
    TPen pen;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*disegna)(TCanvas&);
    TRect box;  // left, top, right, bottom of the placeable header
  };
  const auto linea = [](TCanvas& c) {
    c.MoveTo(10, 20);
    c.LineTo(110, 20);
  };
  const auto rettangolo = [](TCanvas& c) { c.Rectangle(0, 0, 50, 50); };
  const auto ellisse = [](TCanvas& c) { c.Ellipse(0, 0, 50, 50); };
  // Half the width is added on each side and the far edges lie one past the end. For the 8-pixel
  // line x runs from 10 - 4 = 6 to 110 + 4 + 1 = 115. Seven pixels count as 4 a side, since 3.5
  // rounds up, while a one-pixel pen adds nothing.
  const Caso casi[] = {
      {"lone 8-pixel line", {clBlack, psSolid, 8}, linea, {6, 16, 115, 25}},
      {"one-pixel line", {clBlack, psSolid, 1}, linea, {10, 20, 111, 21}},
      {"8-pixel rectangle", {clBlack, psSolid, 8}, rettangolo, {-4, -4, 55, 55}},
      {"7-pixel ellipse", {clBlack, psSolid, 7}, ellisse, {-4, -4, 55, 55}},
      {"null pen", {clBlack, psClear, 8}, rettangolo, {0, 0, 51, 51}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // A new canvas for each case, because the box grows with whatever is drawn. Its mapping is one
    // to one, so the widths in the table are device pixels.
    TWmfCanvas canvas(TDeviceCaps(), ApproximateTextMetrics);
    canvas.SetPen(c.pen);
    c.disegna(canvas);
    const std::string file = canvas.Bytes();
    EXPECT_EQ((TRect{Short(file, 6), Short(file, 8), Short(file, 10), Short(file, 12)}), c.box);
  }
}

TEST(WmfCanvas, StandardHeaderCountsWordsObjectsAndLargestRecord) {
  const std::string file = SamplePicture();
  const std::size_t h = kPlaceableBytes;
  EXPECT_EQ(Word(file, h), 1);
  // The header gives its own size in words: 9 words are the 18 bytes.
  EXPECT_EQ(Word(file, h + 2), 9);
  EXPECT_EQ(Word(file, h + 4), 0x0300);
  // The stored size is in words too and leaves out the placeable header, which stands before the
  // metafile proper.
  EXPECT_EQ(Dword(file, h + 6) * 2, file.size() - kPlaceableBytes);
  std::uint32_t largest = 0;
  const auto records = Records(file);
  for (const WmfRecord& r : records) largest = std::max(largest, r.words);
  EXPECT_EQ(Dword(file, h + 12), largest);
  // Pen, brush and font, plus one more while a replacement is selected.
  EXPECT_EQ(Word(file, h + 10), 4);
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.back().function, 0x0000) << "ends with EOF";
}

TEST(WmfCanvas, RecordsCarryDeviceCoordinatesAndWindows1252Text) {
  const std::string file = SamplePicture();
  std::map<std::uint16_t, std::vector<WmfRecord>> byFunction;
  // Records are added in file order, so index 0 below is the first of its kind that was written.
  for (const WmfRecord& r : Records(file)) byFunction[r.function].push_back(r);

  const WmfRecord& org = byFunction.at(0x020B).at(0);
  EXPECT_EQ(Short(file, org.params), 9) << "window origin y first, the box's corner";
  EXPECT_EQ(Short(file, org.params + 2), 9);
  // A polyline holds a count and then its points, x first, unlike the window origin. Logical (0,
  // 0) and (100, 100) give (10, 210) and (210, 10).
  const WmfRecord& polyline = byFunction.at(0x0325).at(0);
  EXPECT_EQ(Word(file, polyline.params), 2);
  EXPECT_EQ(Short(file, polyline.params + 2), 10);
  EXPECT_EQ(Short(file, polyline.params + 4), 210);
  EXPECT_EQ(Short(file, polyline.params + 6), 210);
  EXPECT_EQ(Short(file, polyline.params + 8), 10);

  const WmfRecord& text = byFunction.at(0x0521).at(0);
  const std::uint16_t length = Word(file, text.params);
  // The dash and the accented letter take one byte each in Windows-1252, where the UTF-8 source
  // uses several, so the length is 16.
  EXPECT_EQ(file.substr(text.params + 2, length), "Quota 1,50 m \x96 \xE8");
  // The string is padded to a whole number of words before the reference point: 16 bytes stay 16,
  // a single byte would take 2.
  const std::size_t xy = text.params + 2 + (length + 1) / 2 * 2;
  EXPECT_EQ(Short(file, xy), 110) << "reference y";
  EXPECT_EQ(Short(file, xy + 2), 110) << "reference x";
  EXPECT_EQ(file.substr(byFunction.at(0x0521).at(1).params + 2, 1), "f") << "Symbol text keeps its byte";

  const WmfRecord& brush = byFunction.at(0x02FC).at(0);
  EXPECT_EQ(Word(file, brush.params), 2) << "hatched";
  EXPECT_EQ(Dword(file, brush.params + 2), std::uint32_t(clRed));
  EXPECT_EQ(Word(file, brush.params + 6), 5) << "diagonal cross";
  const WmfRecord& font = byFunction.at(0x02FB).at(0);
  EXPECT_EQ(Short(file, font.params), -16) << "height in the file's device units";
  // The face name follows 18 bytes of fixed fields. The explicit length of 6 keeps the closing
  // zero in the comparison; a bare literal would end before it.
  EXPECT_EQ(file.substr(font.params + 18, 6), std::string("Arial\0", 6));
  EXPECT_EQ(Short(file, byFunction.at(0x02FB).at(1).params + 4), 900) << "escapement";
  EXPECT_EQ(Word(file, byFunction.at(0x012E).at(0).params), TA_CENTER | TA_BASELINE);
}

// The font record's height and escapement are 16 bits: a font taller than
// they hold is written at the tallest, an escapement without its whole
// turns, with the sign it has; never wrapped into another size or angle.
TEST(WmfCanvas, AFontPastTheRecordsFieldsIsWrittenAtTheirEndsNotWrapped) {
  struct Caso {
    int altezza, escapement;
    std::int16_t altezzaScritta, escapementScritta;
  } casi[] = {
      {-16, 900, -16, 900},          {-32767, 0, -32767, 0},       {-40000, 3600, -32767, 0},
      {70000, 4500, 32767, 900},     {-1000000000, -2700, -32767, -2700},
      {INT32_MIN, INT32_MIN, -32767, -848},  {INT32_MAX, INT32_MAX, 32767, 847},
  };
  for (const Caso& c : casi) {
    TWmfCanvas canvas(TDeviceCaps{}, ApproximateTextMetrics);
    TFont font;
    font.name = "Arial";
    font.height = c.altezza;
    font.escapement = c.escapement;
    canvas.SetFont(font);
    // The text is needed to get the font used. The mapping is one to one, so the height reaches
    // the record unscaled.
    canvas.TextOut(0, 0, "x");
    const std::string file = canvas.Bytes();
    std::map<std::uint16_t, std::vector<WmfRecord>> byFunction;
    for (const WmfRecord& r : Records(file)) byFunction[r.function].push_back(r);
    // Asserted, not just expected, because the next line takes the first element.
    ASSERT_EQ(byFunction[0x02FB].size(), 1u) << c.altezza;
    const std::size_t p = byFunction[0x02FB][0].params;
    EXPECT_EQ(Short(file, p), c.altezzaScritta) << c.altezza;
    EXPECT_EQ(Short(file, p + 4), c.escapementScritta) << c.escapement;
    EXPECT_EQ(Short(file, p + 6), c.escapementScritta) << "orientation " << c.escapement;
  }
}

TEST(WmfCanvas, ObjectsReuseTheSlotTheyFree) {
  TWmfCanvas canvas(TDeviceCaps{}, ApproximateTextMetrics);
  for (TColor c : {clRed, clGreen, clBlue, clRed}) {
    // Lines are enough here: the two slots counted below are pens, with no brush or font among
    // them.
    canvas.SetPen({c, psSolid, 1});
    canvas.MoveTo(0, 0);
    canvas.LineTo(10, 10);
  }
  const std::string file = canvas.Bytes();
  std::vector<std::uint16_t> selected;
  for (const WmfRecord& r : Records(file))
    if (r.function == 0x012D) selected.push_back(Word(file, r.params));
  // A new pen is created while the old one is still selected, so it cannot take the old one's
  // slot. The first pen gets 0 and the second 1; by then 0 is free for the third, and so on in
  // turn.
  EXPECT_EQ(selected, (std::vector<std::uint16_t>{0, 1, 0, 1}));
  // The object count in the header is the number of slots needed at once, not the number of pens
  // created.
  EXPECT_EQ(Word(file, kPlaceableBytes + 10), 2);
}

// The inside-frame pen is written with its own style (6, wide); the mask
// pen is written as copying, which draws the same black pixels.
TEST(WmfCanvas, InsideFramePenAndMaskPenAreWrittenForPlayers) {
  TWmfCanvas canvas(TDeviceCaps{}, ApproximateTextMetrics);
  canvas.SetPen({clBlack, psInsideFrame, 4});
  canvas.SetROP2(R2_MASKPEN);
  canvas.Rectangle(0, 0, 40, 40);
  const std::string file = canvas.Bytes();
  std::vector<std::uint16_t> styles, rops;
  for (const WmfRecord& r : Records(file)) {
    if (r.function == 0x02FA) styles.push_back(Word(file, r.params));
    if (r.function == 0x0104) rops.push_back(Word(file, r.params));
  }
  // Comparing whole lists also catches a second pen or mode record that should not be there.
  EXPECT_EQ(styles, (std::vector<std::uint16_t>{6}));
  EXPECT_EQ(rops, (std::vector<std::uint16_t>{R2_COPYPEN}));
}

TEST(WmfCanvas, EmptyPictureIsStillAValidFile) {
  TWmfCanvas canvas(TDeviceCaps{}, ApproximateTextMetrics);
  const std::string file = canvas.Bytes();
  // With nothing drawn the right edge is still 1, so the box has a width and a player does not
  // have to scale by zero.
  EXPECT_EQ(Short(file, 10), 1);
  const auto records = Records(file);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records.back().function, 0x0000);
}

// The sample holds every kind of record the writer makes; the reader must
// take each without a complaint and give back each shape.
TEST(WmfCanvas, AnIndependentReaderAcceptsTheFile) {
  const std::string file = SamplePicture();
  std::set<std::uint16_t> kinds;
  for (const WmfRecord& r : Records(file)) kinds.insert(r.function);
  const std::set<std::uint16_t> every{0x0000, 0x0102, 0x0103, 0x0104, 0x012D, 0x012E, 0x01F0,
                                      0x0201, 0x0209, 0x020B, 0x020C, 0x02FA, 0x02FB, 0x02FC,
                                      0x0324, 0x0325, 0x0418, 0x041B, 0x0521, 0x0817};
  // The sets must be equal, so a new kind of record has to be added both to the sample and to this
  // list. This stands before the skip below, so it is checked even where the external reader is
  // not installed.
  EXPECT_EQ(kinds, every);

  if (std::system("command -v wmf2svg >/dev/null 2>&1") != 0) GTEST_SKIP() << "wmf2svg is not installed";
  const QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const std::filesystem::path dir = scratch.path().toStdString();
  const std::filesystem::path wmf = dir / "sample.wmf";
  const std::filesystem::path svg = dir / "sample.svg";
  const std::filesystem::path log = dir / "wmf2svg.log";
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before the command opens it.
  std::ofstream(wmf, std::ios::binary) << file;
  std::filesystem::remove(svg);
  // Both output streams go to the log, so a warning is caught even when the exit code is 0. The
  // quotes keep a path with blanks in one piece.
  const std::string command = "wmf2svg -o '" + svg.string() + "' '" + wmf.string() + "' >'" + log.string() + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::stringstream complaints;
  // An empty log inserts no characters and puts the string stream in a failed state, but its text
  // is still empty, which is what is compared.
  complaints << std::ifstream(log).rdbuf();
  EXPECT_EQ(complaints.str(), "") << "the reader reports nothing";

  std::stringstream text;
  text << std::ifstream(svg).rdbuf();
  const std::string out = text.str();
  for (const char* shape : {"<svg", "<polyline", "<polygon", "<ellipse", "<path", "<rect", "Quota"})
    EXPECT_NE(out.find(shape), std::string::npos) << shape;
  // The search for the second text starts just past the first. If there is no first one, npos + 1
  // wraps to 0 and the search fails again, so the check still reports it.
  EXPECT_NE(out.find("<text", out.find("<text") + 1), std::string::npos) << "both texts";
}

}  // namespace test_Twmf_canvas
