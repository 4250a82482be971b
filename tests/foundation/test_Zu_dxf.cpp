/*
 * Checks a drawing context that sends primitives to a canvas and, in DXF mode with a file open,
 * writes them as DXF entities too. The fixture's Make and Export create the context, Calls lists
 * what reached the canvas, and Entities and Close give the text of the file. OutputMode,
 * CurrentLayer, ColorDevice and the layer table are globals, so a test sets the layer after
 * creating its context, which resets it. The drawing reaches the disk when CloseDxf succeeds; a
 * failed save or a dropped context writes nothing.
 */
#include "foundation/Zu_dxf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>

#include "DxfTestUtils.h"

namespace test_Zu_dxf {

using P = cPoint2D;

TEST_F(DxfContext, HeaderAndTablesAreByteExact) {
  Export();
  const std::string all = Close();
  // The uneven blanks before codes and values are part of the expected bytes. The start and the
  // end of an empty drawing are compared separately, which leaves the layers between TITOLI and
  // SEZIONE to the count below.
  const std::string head = Crlf(
      "  0\nSECTION\n  2\nHEADER\n  9\n$LIMMIN\n 10\n0\n 20\n0\n  9\n$LIMMAX\n 10\n0\n 20\n0\n  0\nENDSEC\n"
      "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nVPORT\n 70\n1\n  0\nENDTAB\n"
      "  0\nTABLE\n  2\nLTYPE\n 70\n  1\n"
      "  0\nLTYPE\n  2\nCONTINUOUS\n 70\n64\n  3\nSolid line     \n 72\n65\n 73\n0\n 40\n0.0\n  0\nENDTAB\n"
      "  0\nTABLE\n  2\nSTYLE\n 70\n  4\n"
      "  0\nSTYLE\n  2\nSTANDARD\n 70\n 64\n 40\n 0.001 \n 41\n 1.0\n 50\n 0.0\n 71\n 0\n 42\n 0.001\n 3\ntxt\n 4\n\n"
      "  0\nSTYLE\n  2\nROMANS\n 70\n 64\n 40\n 0.0 \n 41\n 1.0\n 50\n 0.0\n 71\n 0\n 42\n 3.5\n 3\nromans\n 4\n\n"
      "  0\nSTYLE\n  2\nROMANT\n 70\n 64\n 40\n 0.0 \n 41\n 1.0\n 50\n 0.0\n 71\n 0\n 42\n 3.5\n 3\nromant\n 4\n\n"
      "  0\nSTYLE\n  2\nGREEKS\n 70\n 64\n 40\n 0.0 \n 41\n 1.0\n 50\n 0.0\n 71\n 0\n 42\n 3.5\n 3\ngreeks\n 4\n\n"
      "  0\nENDTAB\n  0\nTABLE\n  2\nLAYER\n 70\n16\n"
      "  0\nLAYER\n  2\nPRINCIPALE\n 70\n 64\n  62\n  4\n 6\nCONTINUOUS\n"
      "  0\nLAYER\n  2\nTITOLI\n 70\n 64\n  62\n  5\n 6\nCONTINUOUS\n");
  EXPECT_EQ(all.substr(0, head.size()), head);
  const std::string lastLayerAndEnd = Crlf(
      "  0\nLAYER\n  2\nSEZIONE\n 70\n 64\n  62\n  7\n 6\nCONTINUOUS\n"
      "  0\nENDTAB\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n0\nENDSEC\n0\nEOF\n");
  EXPECT_TRUE(all.ends_with(lastLayerAndEnd));
  // 19 layers under a table header that says 16.
  std::size_t layers = 0;
  // The leading 0 picks out layer records: the table's own name LAYER follows a code 2, so it is
  // not counted.
  for (std::size_t at = all.find("0\r\nLAYER\r\n  2"); at != std::string::npos;
       at = all.find("0\r\nLAYER\r\n  2", at + 1))
    ++layers;
  EXPECT_EQ(layers, 19u);
}

// Each row draws on a fresh exporting context and gives the exact entities.
TEST_F(DxfContext, EntitiesOfEachPrimitive) {
  struct Case {
    const char* name;
    std::function<void(ZU_Dxf&)> draw;
    // Codes and values alternate line by line, so a break inside a text would shift everything
    // after it. That is why "a\nb\r\nc" becomes "a b  c", with one blank for each control
    // character.
    const char* entities;
  };
  // Polyline takes the index of the last point and Polygon the number of points: Polyline(tri, 1)
  // writes two vertices, while Polygon(tri, 3) writes three and then the first again.
  const TPoint tri[] = {{0, 0}, {10, 0}, {0, 5}};
  // Numbers behind the round shapes: the ellipse box 10..31 by 20..40 has its centre at (20.5, 30)
  // and radius (31 - 10) / 2 = 10.5, its height being ignored for the radius. The arc's box gives
  // centre (50, 50) and radius 50; its start point (100, 50) lies at 0 degrees and its end point
  // (50, 0) at -90, with y written unflipped.
  const Case cases[] = {
      {"line right after the entity name its layer", [](ZU_Dxf& c) { c.Line(1, 2, 3, 4); },
       "0\nLINE\n8\nPRINCIPALE\n10\n1\n20\n2\n11\n3\n21\n4\n"},
      {"line to from the last move",
       [](ZU_Dxf& c) {
         c.MoveTo(10, 10);
         c.LineTo(20, 10);
       },
       "0\nLINE\n8\nPRINCIPALE\n10\n10\n20\n10\n11\n20\n21\n10\n"},
      {"polyline of one point writes nothing", [&](ZU_Dxf& c) { c.Polyline(tri, 0); }, ""},
      {"polyline of two points", [&](ZU_Dxf& c) { c.Polyline(tri, 1); },
       "0\nPOLYLINE\n8\nPRINCIPALE\n66\n1\n10\n0.0\n20\n0.0\n"
       "0\nVERTEX\n8\nPRINCIPALE\n10\n0\n20\n0\n0\nVERTEX\n8\nPRINCIPALE\n10\n10\n20\n0\n"
       "0\nSEQEND\n8\nPRINCIPALE\n"},
      {"polygon repeats its first vertex", [&](ZU_Dxf& c) { c.Polygon(tri, 3); },
       "0\nPOLYLINE\n8\nPRINCIPALE\n66\n1\n10\n0.0\n20\n0.0\n70\n1\n"
       "0\nVERTEX\n8\nPRINCIPALE\n10\n0\n20\n0\n0\nVERTEX\n8\nPRINCIPALE\n10\n10\n20\n0\n"
       "0\nVERTEX\n8\nPRINCIPALE\n10\n0\n20\n5\n0\nVERTEX\n8\nPRINCIPALE\n10\n0\n20\n0\n"
       "0\nSEQEND\n8\nPRINCIPALE\n"},
      {"rectangle from its ordered corners", [](ZU_Dxf& c) { c.Rectangle(5, 8, 1, 2); },
       "0\nPOLYLINE\n8\nPRINCIPALE\n66\n1\n10\n0.0\n20\n0.0\n70\n1\n"
       "0\nVERTEX\n8\nPRINCIPALE\n10\n1\n20\n2\n0\nVERTEX\n8\nPRINCIPALE\n10\n5\n20\n2\n"
       "0\nVERTEX\n8\nPRINCIPALE\n10\n5\n20\n8\n0\nVERTEX\n8\nPRINCIPALE\n10\n1\n20\n8\n"
       "0\nVERTEX\n8\nPRINCIPALE\n10\n1\n20\n2\n0\nSEQEND\n8\nPRINCIPALE\n"},
      {"ellipse box gives the circle of half its width", [](ZU_Dxf& c) { c.Ellipse(10, 20, 31, 40); },
       "0\nCIRCLE\n8\nPRINCIPALE\n10\n20.50\n20\n30.00\n40\n10.50\n"},
      {"circle radius rounded half up", [](ZU_Dxf& c) { c.Circle(100, 100, 2.5); },
       "0\nCIRCLE\n8\nPRINCIPALE\n10\n100.00\n20\n100.00\n40\n3.00\n"},
      {"arc angles from its end points", [](ZU_Dxf& c) { c.Arc(0, 0, 100, 100, 100, 50, 50, 0); },
       "0\nARC\n8\nPRINCIPALE\n10\n50.00\n20\n50.00\n40\n50.00\n50\n0.00\n51\n-90.00\n"},
      {"white pen stays off the file",
       [&](ZU_Dxf& c) {
         // A white pen suppresses the five pen primitives below, but not the text, which is the
         // one entity expected.
         c.Canvas->SetPen({clWhite, psSolid, 1});
         c.Line(0, 0, 1, 1);
         c.Polyline(tri, 2);
         c.Polygon(tri, 3);
         c.Ellipse(0, 0, 2, 2);
         c.Arc(0, 0, 2, 2, 2, 1, 1, 0);
         c.TextOut(7, 8, "w");
       },
       "0\nTEXT\n8\nTESTO\n10\n7\n20\n8\n40\n10\n1\nw\n50\n0.00\n7\nStandard\n72\n0\n11\n7\n21\n8\n73\n3\n"},
      {"write polyline ignores the white pen",
       [&](ZU_Dxf& c) {
         // Unlike Polyline, WritePolyline does not look at the pen, so the same white pen still
         // yields both vertices.
         c.Canvas->SetPen({clWhite, psSolid, 1});
         c.WritePolyline(tri, 1);
       },
       "0\nPOLYLINE\n8\nPRINCIPALE\n66\n1\n10\n0.0\n20\n0.0\n"
       "0\nVERTEX\n8\nPRINCIPALE\n10\n0\n20\n0\n0\nVERTEX\n8\nPRINCIPALE\n10\n10\n20\n0\n"
       "0\nSEQEND\n8\nPRINCIPALE\n"},
      {"centred text keeps its point in the second alignment point",
       [](ZU_Dxf& c) {
         // Without left alignment, codes 10 and 20 are written as 0 and the real point goes to 11
         // and 21. Code 72 becomes 1 for centre and 2 for right; code 73 is 3 for top and 1 for
         // bottom.
         c.Canvas->SetTextAlign(TA_CENTER);
         c.TextOut(200, 300, "abc");
       },
       "0\nTEXT\n8\nTESTO\n10\n0\n20\n0\n40\n10\n1\nabc\n50\n0.00\n7\nStandard\n72\n1\n11\n200\n21\n300\n73\n3\n"},
      {"right bottom text turned by its font",
       [](ZU_Dxf& c) {
         c.Canvas->SetTextAlign(TA_RIGHT | TA_BOTTOM);
         TFont font = c.Canvas->Font();
         // Escapement is in tenths of a degree and changes sign in the file: 900 becomes -90.00.
         font.escapement = 900;
         c.Canvas->SetFont(font);
         c.TextOut(5, 6, "t");
       },
       "0\nTEXT\n8\nTESTO\n10\n0\n20\n0\n40\n10\n1\nt\n50\n-90.00\n7\nStandard\n72\n2\n11\n5\n21\n6\n73\n1\n"},
      {"baseline counts as bottom",
       [](ZU_Dxf& c) {
         c.Canvas->SetTextAlign(TA_BASELINE);
         c.TextOut(5, 6, "t");
       },
       "0\nTEXT\n8\nTESTO\n10\n5\n20\n6\n40\n10\n1\nt\n50\n0.00\n7\nStandard\n72\n0\n11\n5\n21\n6\n73\n1\n"},
      {"symbol font: first f is the diameter, double prime a quote",
       [](ZU_Dxf& c) {
         TFont font = c.Canvas->Font();
         font.name = "Symbol";
         c.Canvas->SetFont(font);
         // The last two bytes are the UTF-8 form of one character, U+00B2. With the Symbol font
         // the first f turns into %%c, the second stays, and that character becomes a plain quote.
         c.TextOut(0, 0, "ff\xC2\xB2");
       },
       "0\nTEXT\n8\nTESTO\n10\n0\n20\n0\n40\n10\n1\n%%cf\"\n50\n0.00\n7\nStandard\n72\n0\n11\n0\n21\n0\n73\n3\n"},
      {"other fonts keep their f", [](ZU_Dxf& c) { c.TextOut(0, 0, "f"); },
       "0\nTEXT\n8\nTESTO\n10\n0\n20\n0\n40\n10\n1\nf\n50\n0.00\n7\nStandard\n72\n0\n11\n0\n21\n0\n73\n3\n"},
      {"line breaks in a text become blanks", [](ZU_Dxf& c) { c.TextOut(0, 0, "a\nb\r\nc"); },
       "0\nTEXT\n8\nTESTO\n10\n0\n20\n0\n40\n10\n1\na b  c\n50\n0.00\n7\nStandard\n72\n0\n11\n0\n21\n0\n73\n3\n"},
      {"text goes to TESTO off the text layers, the next line stays",
       [](ZU_Dxf& c) {
         // Set inside the row because creating the context puts the layer back to 0. The switch to
         // TESTO holds for the one text entity and leaves CurrentLayer alone, so the line after it
         // lands on FERRI.
         CurrentLayer = kLayerFerri;
         c.TextOut(0, 0, "x");
         c.Line(0, 0, 1, 0);
       },
       "0\nTEXT\n8\nTESTO\n10\n0\n20\n0\n40\n10\n1\nx\n50\n0.00\n7\nStandard\n72\n0\n11\n0\n21\n0\n73\n3\n"
       "0\nLINE\n8\nFERRI\n10\n0\n20\n0\n11\n1\n21\n0\n"},
      {"text on a text layer stays there",
       [](ZU_Dxf& c) {
         CurrentLayer = kLayerLineeQuota;
         c.TextOut(0, 0, "x");
       },
       "0\nTEXT\n8\nLINEE_QUOTA\n10\n0\n20\n0\n40\n10\n1\nx\n50\n0.00\n7\nStandard\n72\n0\n11\n0\n21\n0\n73\n3\n"},
      {"accents in Windows-1252", [](ZU_Dxf& c) { c.TextOut(0, 0, "però"); },
       "0\nTEXT\n8\nTESTO\n10\n0\n20\n0\n40\n10\n1\nper\xF2\n50\n0.00\n7\nStandard\n72\n0\n11\n0\n21\n0\n73\n3\n"},
  };
  for (const Case& c : cases) {
    // The framework runs SetUp once per test, not per row; calling it here keeps a pen, font or
    // layer set by one row out of the next.
    SetUp();
    c.draw(Export());
    EXPECT_EQ(Entities(), Crlf(c.entities)) << c.name;
  }
}

TEST_F(DxfContext, BoxedTextFramesItThroughTheContext) {
  ZU_Dxf& c = Export();
  // The last argument asks for the frame. "ab" measures 20 by 20, so the box runs from 50 - 20 =
  // 30 to 50 + 20 = 70 across and from 60 to 80 down, twice as wide as the text.
  c.TextOut(50, 60, "ab", 1);
  const std::string entities = Entities();
  EXPECT_EQ(entities.find("0\r\nPOLYLINE"), 0u);
  EXPECT_NE(entities.find("10\r\n30\r\n20\r\n60\r\n"), std::string::npos);  // x - w, y
  EXPECT_NE(entities.find("10\r\n70\r\n20\r\n80\r\n"), std::string::npos);  // x + w, y + h
  ASSERT_EQ(Calls().size(), 3u);
  // A rectangle reaches the canvas as two calls, a rectangle and then a polygon. The text comes
  // last, so the frame cannot paint over it.
  EXPECT_EQ(Calls()[0].kind, TCanvasCall::Rectangle);
  EXPECT_EQ(Calls()[1].kind, TCanvasCall::Polygon);
  EXPECT_EQ(Calls()[2].kind, TCanvasCall::Text);
}

TEST_F(DxfContext, NothingIsWrittenOutsideDxfMode) {
  ZU_Dxf& c = Export();
  // The file is still open here; the mode alone keeps both primitives out of it, while the canvas
  // goes on receiving them.
  OutputMode = 0;
  c.Line(0, 0, 5, 5);
  c.TextOut(0, 0, "x");
  EXPECT_EQ(Entities(), "");
  EXPECT_EQ(Calls().size(), 2u);
}

// A file left open when the mode changes back is still finished and saved.
TEST_F(DxfContext, CloseFinishesTheFileWhateverTheMode) {
  ZU_Dxf& c = Export();
  c.Line(0, 0, 5, 5);
  // Closing must depend on the open file and not on the mode, or the line already drawn and the
  // end of the file would be lost.
  OutputMode = 0;
  const std::string all = Close();
  EXPECT_NE(all.find("0\r\nLINE\r\n"), std::string::npos);
  EXPECT_TRUE(all.ends_with("0\r\nEOF\r\n"));
  EXPECT_FALSE(c.DxfOpen());
  EXPECT_TRUE(c.CloseDxf());  // twice is harmless
}

// Which file and why, in the interface language.
TEST_F(DxfContext, UnwritablePathIsReportedAndNothingIsWritten) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  const std::pair<std::string, std::string> casi[] = {
      {folder + "/no_such_folder/x.dxf", ": File o cartella inesistente"},
      {folder, ": È una cartella"},
      {path + "/x.dxf", ": Non è una cartella"},
      {std::string(), ": File o cartella inesistente"}};
  ASSERT_TRUE(SaveFileAtomic(path, std::vector<std::uint8_t>{1}));  // a file where a folder is expected
  for (const auto& [bad, motivo] : casi) {
    // A refused OpenDxf leaves a usable context: drawing goes on without a file, and CloseDxf
    // succeeds because there is nothing to finish.
    ZU_Dxf& c = Make(2);
    std::string error;
    EXPECT_FALSE(c.OpenDxf(bad, &error)) << bad;
    EXPECT_EQ(error, "Impossibile scrivere il file " + bad + motivo);
    EXPECT_FALSE(c.DxfOpen());
    c.Line(0, 0, 1, 1);
    EXPECT_TRUE(c.CloseDxf());
  }
  // Opening must not create the missing folders on the way to the path.
  EXPECT_FALSE(std::filesystem::exists(folder + "/no_such_folder"));
}

TEST_F(DxfContext, AFailedSaveKeepsTheOldFileAndSaysSo) {
  ZU_Dxf& c = Export();
  c.Line(0, 0, 1, 1);
  // This has to follow Export, since OpenDxf refuses a path that is already a folder. The failure
  // therefore shows up at the save inside CloseDxf.
  std::filesystem::create_directory(path);  // the target turned into a folder meanwhile
  std::string error;
  EXPECT_FALSE(c.CloseDxf(&error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(std::filesystem::is_directory(path));
  std::filesystem::remove(path);
}

TEST_F(DxfContext, ContextDroppedWithoutCloseLeavesNoFile) {
  Export().Line(0, 0, 1, 1);
  // Destroying the context does not count as closing it: the pending drawing is discarded and the
  // path stays empty.
  ctx.reset();
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(DxfContext, FreedLayerTableLeavesNoStaleCount) {
  FreeDxfLayers();
  // Count, names and colours must be emptied together; a count left at 19 would send the export
  // through names that are gone.
  EXPECT_EQ(DxfLayerCount, 0);
  EXPECT_TRUE(DxfLayerNames.empty());
  EXPECT_EQ(DxfLayerColors.Count(), 0);
  Export().Line(0, 0, 1, 1);
  const std::string all = Close();
  EXPECT_EQ(all.find("0\r\nLAYER\r\n  2"), std::string::npos);
  // With no table to look the index up in, an entity takes layer name 0.
  EXPECT_NE(all.find("0\r\nLINE\r\n8\r\n0\r\n"), std::string::npos);
}

TEST_F(DxfContext, CustomLayerTableTakesThePairs) {
  Lista<int> colors;
  colors.Add(1);
  colors.Add(3);
  colors.Add(9);
  // Names and colours are paired by index up to the shorter list, so the third colour, 9, is
  // dropped.
  const std::vector<std::string> names = {"A", "B"};  // shorter: two layers
  SetDxfLayers(&colors, &names);
  EXPECT_EQ(DxfLayerCount, 2);
  ZU_Dxf& c = Export();
  CurrentLayer = 1;
  c.Line(0, 0, 1, 1);
  // Index 18 is the last one in the default table of 19 but lies past the end of this one, so its
  // line falls back to layer 0.
  CurrentLayer = 18;  // not in this table
  c.Line(0, 0, 1, 1);
  const std::string all = Close();
  EXPECT_NE(all.find(Crlf("  0\nLAYER\n  2\nB\n 70\n 64\n  62\n  3\n")), std::string::npos);
  EXPECT_NE(all.find(Crlf("0\nLINE\n8\nB\n")), std::string::npos);
  EXPECT_NE(all.find(Crlf("0\nLINE\n8\n0\n")), std::string::npos);
  // A call without arguments brings back the default table, which is global and would otherwise
  // stay replaced.
  SetDxfLayers();
  EXPECT_EQ(DxfLayerCount, 19);
  EXPECT_EQ(DxfLayerNames[2], "TESTO");
  EXPECT_EQ(DxfLayerColors[2], 144);
}

TEST_F(DxfContext, NewContextResetsTheLayer) {
  CurrentLayer = 5;
  Make();
  EXPECT_EQ(CurrentLayer, 0);
}

// On a monochrome printer the pen primitives draw black; the others keep the
// colour, and the pen is red again after each call.
TEST_F(DxfContext, MonochromePrinterDrawsPenPrimitivesBlack) {
  const TPoint pts[] = {{0, 0}, {5, 0}, {5, 5}};
  struct Case {
    const char* name;
    std::function<void(ZU_Dxf&)> draw;
    TColor drawn;
  };
  const Case cases[] = {
      {"line to", [](ZU_Dxf& c) { c.LineTo(3, 3); }, clBlack},
      {"polyline", [&](ZU_Dxf& c) { c.Polyline(pts, 2); }, clBlack},
      {"polygon", [&](ZU_Dxf& c) { c.Polygon(pts, 3); }, clBlack},
      {"ellipse", [](ZU_Dxf& c) { c.Ellipse(0, 0, 4, 4); }, clBlack},
      {"circle", [](ZU_Dxf& c) { c.Circle(0, 0, 4); }, clBlack},
      {"rectangle", [](ZU_Dxf& c) { c.Rectangle(0, 0, 4, 4); }, clBlack},
      {"line keeps its colour", [](ZU_Dxf& c) { c.Line(0, 0, 4, 4); }, clRed},
      {"arc keeps its colour", [](ZU_Dxf& c) { c.Arc(0, 0, 4, 4, 4, 2, 2, 0); }, clRed},
  };
  for (const Case& c : cases) {
    // Mode 1 is a printer, and two reported colours make it monochrome. This local ctx hides the
    // fixture's member of the same name.
    ZU_Dxf& ctx = Make(1, 2);
    EXPECT_EQ(ColorDevice, 0);
    ctx.Canvas->SetPen({clRed, psSolid, 1});
    c.draw(ctx);
    ASSERT_FALSE(Calls().empty()) << c.name;
    // The pen is judged as recorded with each call, because the black must be in force during the
    // drawing and gone by the time the primitive returns.
    for (const TCanvasCall& call : Calls()) EXPECT_EQ(call.pen.color, c.drawn) << c.name;
    EXPECT_EQ(ctx.Canvas->Pen().color, clRed) << c.name;
  }
  // Colour printers, and screens whatever they report, keep the colour.
  for (auto [mode, colors] : {std::pair{1, -1}, {1, 256}, {0, 2}}) {
    // The pairs are mode and reported colours: a printer reporting -1 counts as a colour one, and
    // a screen does so even when it reports 2.
    ZU_Dxf& ctx = Make(mode, colors);
    EXPECT_EQ(ColorDevice, 1);
    ctx.Canvas->SetPen({clRed, psSolid, 1});
    ctx.Polygon(pts, 3);
    EXPECT_EQ(Calls().back().pen.color, clRed);
  }
}

TEST_F(DxfContext, PolylineAndPolygonReachTheCanvas) {
  ZU_Dxf& c = Make();
  const TPoint pts[] = {{1, 2}, {3, 4}};
  // Last index 0 still means one point, which the canvas receives although the file would get no
  // entity. Index -1 and a count of 0 draw nothing, which leaves a single call.
  c.Polyline(pts, 0);
  c.Polyline(pts, -1);
  c.Polygon(pts, 0);
  ASSERT_EQ(Calls().size(), 1u);
  EXPECT_EQ(Calls()[0].points, (std::vector<TPoint>{{1, 2}}));
}

TEST_F(DxfContext, RealCoordinatesRoundHalfUp) {
  ZU_Dxf& c = Make();
  const P pts[] = {{0.004, 0.005}, {-0.025, -0.026}, {1.0, 2.0}};
  c.PolylineR(pts, 2, 100);
  c.PolygonR(pts, 3, 100);
  c.CircleR({10.5, -3.5}, 2.4);
  c.RectangleR({0.01, 0.02}, {0.03, 0.04}, 100);
  // Four primitives make five calls, since the rectangle adds a polygon after itself.
  ASSERT_EQ(Calls().size(), 5u);
  // Values are scaled by 100 and halves go up, also below zero: 0.4 gives 0, 0.5 gives 1, -2.5
  // gives -2 and -2.6 gives -3. Rounding halves away from zero would turn -2.5 into -3.
  const std::vector<TPoint> expected = {{0, 1}, {-2, -3}, {100, 200}};
  EXPECT_EQ(Calls()[0].points, expected);
  EXPECT_EQ(Calls()[1].points, expected);
  EXPECT_EQ(Calls()[2].box, (TRect{9, -5, 13, -1}));  // centre (11, -3), radius 2
  EXPECT_EQ(Calls()[3].box, (TRect{1, 2, 3, 4}));
}

// A point saturated at the int32 edge (a stored value past every range)
// takes its circle's box clamped to that edge, without overflow.
TEST_F(DxfContext, CircleAtTheIntegerEdgeSaturatesItsBox) {
  ZU_Dxf& c = Make();
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  const struct {
    const char* nome;
    int x, y;
    double r;
    // Sides that would pass the int range stop at its edge: kMax + 10 becomes kMax, while kMax -
    // 10 is kept. A huge radius is first cut to kMax, so around 0 the box starts at -kMax, one
    // above kMin.
    TRect box;
  } casi[] = {
      {"top right corner", kMax, kMax, 10, {kMax - 10, kMax - 10, kMax, kMax}},
      {"bottom left corner", kMin, kMin, 10, {kMin, kMin, kMin + 10, kMin + 10}},
      {"radius past every range", 0, 0, 1e300, {-kMax, -kMax, kMax, kMax}},
  };
  for (const auto& k : casi) {
    c.Circle(k.x, k.y, k.r);
    ASSERT_FALSE(Calls().empty()) << k.nome;
    EXPECT_EQ(Calls().back().box, k.box) << k.nome;
  }
}

TEST_F(DxfContext, TextReachesTheCanvasWithAlignmentAndEscapement) {
  ZU_Dxf& c = Make();
  TFont font;
  font.name = "Arial";
  font.weight = 650;
  font.color = clBlue;
  // The angle is passed apart from the font and ends up as its escapement. The weight is reduced
  // as well: 650 becomes FW_BOLD here, and 300 becomes FW_NORMAL in the font helper test.
  SetCanvasFont(c.Canvas, 450, &font);
  c.Canvas->SetTextAlign(TA_CENTER | TA_BOTTOM);
  const TSize size = c.TextOutR({10.4, 20.5}, "hello");
  EXPECT_EQ(size, (TSize{50, 20}));
  ASSERT_EQ(Calls().size(), 1u);
  const TCanvasCall& call = Calls()[0];
  EXPECT_EQ(call.reference, (TPoint{10, 21}));
  EXPECT_EQ(call.text, "hello");
  EXPECT_EQ(call.textAlign, TA_CENTER | TA_BOTTOM);
  EXPECT_EQ(call.font.escapement, 450);
  EXPECT_EQ(call.font.weight, FW_BOLD);
  EXPECT_EQ(call.font.color, clBlue);
  EXPECT_EQ(call.font.name, "Arial");
}

TEST_F(DxfContext, FontHelpers) {
  TFont font;
  font.name = std::string(30, 'a') + "èé";  // 32 characters
  font.weight = 300;
  const TFont log = FontToLogFont(font, -900);
  // The name is cut to 31 characters, not bytes: the è takes two bytes in UTF-8 and must survive
  // whole, while the é is dropped.
  EXPECT_EQ(log.name, std::string(30, 'a') + "è");
  EXPECT_EQ(log.weight, FW_NORMAL);
  EXPECT_EQ(log.escapement, -900);
  EXPECT_EQ(CreateFontFromLog(log, clRed).color, clRed);
  SetCanvasFont(nullptr, 0, &font);  // no canvas, no font: nothing happens
  ZU_Dxf& c = Make();
  const TFont before = c.Canvas->Font();
  // Without a font the angle is ignored too, so 900 leaves no trace on the canvas.
  SetCanvasFont(c.Canvas, 900, nullptr);
  EXPECT_EQ(c.Canvas->Font(), before);
}

TEST_F(DxfContext, PenAndBrushAreSavedOnceAndRestored) {
  ZU_Dxf& c = Make();
  c.Canvas->SetPen({clGreen, psDash, 0});
  c.Canvas->SetBrush({clYellow, bsCross});
  // The last argument asks to save the current pen first, here the green dashed one of width 0.
  SetPen(&c, clRed, psSolid, 3, 1);
  SetBrush(&c, clBlue, bsSolid, 1);
  EXPECT_EQ(c.Canvas->Pen(), (TPen{clRed, psSolid, 3}));
  EXPECT_EQ(c.PenWidth, 3.0);
  SetPen(&c, clAqua, psDot, 0, 0);  // not saved: the saved set is still green
  // A requested width of 0 is kept as 0.1 in PenWidth, whereas restoring the saved pen below
  // brings back a true 0.
  EXPECT_EQ(c.PenWidth, 0.1);
  // The second argument restores the brush and the third the pen, so the blue brush has to stay
  // until the later call.
  RestorePenBrush(&c, 0, 1);
  EXPECT_EQ(c.Canvas->Pen(), (TPen{clGreen, psDash, 0}));
  EXPECT_EQ(c.PenWidth, 0.0);
  EXPECT_EQ(c.PenColor, clGreen);
  EXPECT_EQ(c.Canvas->Brush().color, clBlue);  // brush not asked for
  RestorePenBrush(&c, 1, 0);
  EXPECT_EQ(c.Canvas->Brush(), (TBrush{clYellow, bsCross}));
  EXPECT_EQ(c.BrushColor, clYellow);
  SetPen(nullptr, clRed, psSolid, 1, 1);
  SetBrush(nullptr, clRed, bsSolid, 1);
  RestorePenBrush(nullptr, 1, 1);
}

TEST_F(DxfContext, ArrowThresholdsAndHeads) {
  const double longHead = 1.0;
  struct Case {
    const char* name;
    P to;
    int filled, headAtStart, skipShort;
    const double* head;
    std::size_t calls;
  };
  // An open arrow is a shaft and two strokes per head, hence 3 or 5 calls; a filled head is one
  // polygon, hence 2 or 3. A length of 0.0001 is never drawn. With skipShort set, 0.19 is dropped
  // and 0.21 kept, and giving a head length does not save the short one.
  const Case cases[] = {
      {"too short to draw", {0.0001, 0}, 0, 0, 0, nullptr, 0},
      {"short and skipped even with a head length", {0.19, 0}, 0, 0, 1, &longHead, 0},
      {"short but not skipped", {0.19, 0}, 0, 0, 0, nullptr, 3},
      {"long enough to keep", {0.21, 0}, 0, 0, 1, nullptr, 3},
      {"two heads of strokes", {10, 0}, 0, 1, 0, nullptr, 5},
      {"filled head", {10, 0}, 1, 0, 0, nullptr, 2},
      {"two filled heads", {10, 0}, 1, 1, 0, nullptr, 3},
  };
  for (const Case& c : cases) {
    ZU_Dxf& ctx = Make();
    ctx.ArrowR({0, 0}, c.to, c.filled, 100, c.headAtStart, c.skipShort, c.head, 0);
    EXPECT_EQ(Calls().size(), c.calls) << c.name;
  }
}

TEST_F(DxfContext, ArrowGeometry) {
  ZU_Dxf& c = Make();
  c.ArrowR({0, 0}, {10, 0}, 0, 100, 0, 0, nullptr, 0.1);
  // Head 0.5 long, wings 0.25 to each side; shifted 0.1 to the right (y down).
  const std::vector<std::vector<TPoint>> lines = {
      {{0, -10}, {1000, -10}}, {{1000, -10}, {950, -35}}, {{1000, -10}, {950, 15}}};
  ASSERT_EQ(Calls().size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(Calls()[i].points, lines[i]) << i;

  ZU_Dxf& f = Make();
  const double head = 2.0;
  // A given head length replaces the default: 2 * 10 = 20 back from the tip at 100 puts the wings
  // at y = 80, each half a head length, 10, to the side.
  f.ArrowR({0, 0}, {0, 10}, 1, 10, 0, 0, &head, 0);
  EXPECT_EQ(f.Canvas->Brush().style, bsSolid);
  ASSERT_EQ(Calls().size(), 2u);
  EXPECT_EQ(Calls()[1].points, (std::vector<TPoint>{{0, 100}, {10, 80}, {-10, 80}}));
}

TEST_F(DxfContext, AxesDrawTheirLettersOnTheCanvasOnly) {
  ZU_Dxf& c = Export();
  c.DrawAxes(1.0, 100);
  // Length 1.0 at scale 100 puts the base of each arrowhead at 100 and its tip a third further, at
  // 133, with 10 to either side.
  const std::vector<std::vector<TPoint>> lines = {
      {{0, 0}, {0, 100}},   {{0, 0}, {100, 0}},    {{-10, 100}, {0, 133}}, {{0, 133}, {10, 100}},
      {{-10, 100}, {10, 100}}, {{100, -10}, {133, 0}}, {{133, 0}, {100, 10}}, {{100, -10}, {100, 10}}};
  // The other four calls are the origin's square, which counts as a rectangle and a polygon, and
  // the two letters.
  ASSERT_EQ(Calls().size(), lines.size() + 4);
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(Calls()[i].points, lines[i]) << i;
  EXPECT_EQ(Calls()[8].box, (TRect{-10, -10, 10, 10}));
  EXPECT_EQ(Calls()[10].text, "Y");
  EXPECT_EQ(Calls()[10].reference, (TPoint{0, 133}));
  EXPECT_EQ(Calls()[11].text, "X");
  EXPECT_EQ(Calls()[11].reference, (TPoint{143, -10}));
  const std::string entities = Entities();
  EXPECT_EQ(entities.find("TEXT"), std::string::npos);
  std::size_t count = 0;
  for (std::size_t at = entities.find("0\r\nLINE"); at != std::string::npos; at = entities.find("0\r\nLINE", at + 1))
    ++count;
  // The eight lines do reach the file, so the missing TEXT is not due to an export that was
  // switched off.
  EXPECT_EQ(count, 8u);
}

TEST_F(DxfContext, ValueTextInTheDisplayUnit) {
  ZU_Dxf& c = Make();
  const TSize size = c.TextOutValue(3, 4, 1.5, 2, TipoUnita(0));
  ASSERT_EQ(Calls().size(), 1u);
  EXPECT_EQ(Calls()[0].text, FormatInUnit(1.5, TipoUnita(0), 2));
  // The test canvas measures 10 per character, so the returned size must be that of the formatted
  // text and not of the raw number.
  EXPECT_EQ(size.cx, int(Calls()[0].text.size()) * 10);
}

TEST_F(DxfContext, WithoutCanvasOnlyTheFileIsWritten) {
  // Set by hand, because this context is built directly and not through Make or Export.
  OutputMode = 2;
  ZU_Dxf c(nullptr);
  ASSERT_TRUE(c.OpenDxf(path));
  const TPoint pts[] = {{1, 2}, {3, 4}};
  c.Polyline(pts, 1);
  c.TextOut(5, 6, "t");
  ASSERT_TRUE(c.CloseDxf());
  // Read back after CloseDxf, since the file does not exist before the save.
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(LoadFile(path, bytes));
  const std::string all(bytes.begin(), bytes.end());
  EXPECT_NE(all.find("0\r\nPOLYLINE"), std::string::npos);
  EXPECT_NE(all.find("0\r\nTEXT"), std::string::npos);
}

}  // namespace test_Zu_dxf
