/*
 * Checks what a cPoligono puts on a recording canvas when drawn as a filled shape, an outline, a
 * line pattern or a hatch. Make() from the DxfContext fixture gives the drawing context, the
 * polygon draws on it, and Calls() then holds the canvas calls with their points, pen and brush in
 * whole canvas units. Calls pile up on one context, and the tests that compare several drawings
 * count on a new Make() starting with an empty record. The hatch is also held against a reference
 * built line by line from the polygon's own geometry methods.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "DxfTestUtils.h"
#include "foundation/U_poligono.h"

namespace test_U_poligono_disegno {

using P = cPoint2D;

cPoligono Polygon(std::vector<P> pts) { return cPoligono(pts.data(), int(pts.size())); }

// The lines drawn, each with its ends in ascending order, sorted.
std::vector<std::vector<TPoint>> Lines(const std::vector<TCanvasCall>& calls) {
  std::vector<std::vector<TPoint>> lines;
  for (const TCanvasCall& c : calls) {
    // Ends are ordered by x, then y, so a line drawn from (40, 5) to (0, 5) compares equal to one
    // drawn the other way.
    std::vector<TPoint> pts = c.points;
    auto less = [](TPoint a, TPoint b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
    std::sort(pts.begin(), pts.end(), less);
    lines.push_back(pts);
  }
  std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](TPoint p, TPoint q) { return p.x != q.x ? p.x < q.x : p.y < q.y; });
  });
  return lines;
}

TEST_F(DxfContext, PolygonDrawnScaledAndMovedInRedWhenHighlighted) {
  cPoligono pg = Polygon({{0, 0}, {1, 0}, {1, 0.5}});
  ZU_Dxf& c = Make();
  const TPen pen{clBlue, psSolid, 2};
  const TBrush brush{clYellow, bsSolid};
  // The offset is added after scaling, in canvas units: (1, 0.5) x 10 + (100, 200) = (110, 205).
  pg.Draw(&c, 10, {100, 200}, &pen, &brush);
  pg.SetHighlight(1);
  // No pen is passed, so red replaces the colour of the pen left on the canvas for this one
  // drawing; the last two checks want blue back.
  pg.Draw(&c, 10, {0, 0});
  // An empty polygon must leave no call, which the count of 2 below proves.
  cPoligono().Draw(&c, 10, {0, 0});
  ASSERT_EQ(Calls().size(), 2u);
  EXPECT_EQ(Calls()[0].kind, TCanvasCall::Polygon);
  EXPECT_EQ(Calls()[0].points, (std::vector<TPoint>{{100, 200}, {110, 200}, {110, 205}}));
  EXPECT_EQ(Calls()[0].pen, pen);
  EXPECT_EQ(Calls()[0].brush, brush);
  EXPECT_EQ(Calls()[1].pen.color, clRed);
  EXPECT_EQ(c.Canvas->Pen(), pen);
  EXPECT_EQ(c.PenColor, clBlue);
}

TEST_F(DxfContext, PolygonWithCornersDrawsItsExpandedForm) {
  cPoligono pg = Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  pg.SetCorners(2, 1.0, 0);
  ZU_Dxf& c = Make();
  pg.Draw(&c, 1, {0, 0});
  ASSERT_EQ(Calls().size(), 1u);
  EXPECT_EQ(Calls()[0].points.size(), std::size_t(pg.Expanded().Count()));
  // Guards the comparison above: were the corners ignored, both counts would be 4 and still agree.
  EXPECT_GT(Calls()[0].points.size(), 4u);
}

TEST_F(DxfContext, PolygonScaledAndOutline) {
  cPoligono pg = Polygon({{0, 0}, {1, 0}, {1, 1}});
  pg.SetHighlight(1);  // not looked at by either
  ZU_Dxf& c = Make();
  // Separate factors for x and y: (1, 1) becomes (10 + 1, 20 + 2) = (11, 22).
  pg.DrawScaled(&c, 10, 20, {1, 2});
  pg.DrawOutline(&c, 10);
  // One vertex makes no line, so this adds no call.
  Polygon({{3, 3}}).DrawOutline(&c, 10);
  ASSERT_EQ(Calls().size(), 2u);
  EXPECT_EQ(Calls()[0].points, (std::vector<TPoint>{{1, 2}, {11, 2}, {11, 22}}));
  EXPECT_EQ(Calls()[0].pen.color, clBlack);
  EXPECT_EQ(Calls()[1].kind, TCanvasCall::Polyline);
  EXPECT_EQ(Calls()[1].points, (std::vector<TPoint>{{0, 0}, {10, 0}, {10, 10}}));
}

TEST_F(DxfContext, PatternSkipsTheOriginLineAndStepsEachWay) {
  const cPoligono square = Polygon({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
  struct Case {
    const char* name;
    // 1 draws lines along x, 2 along y, 3 both sets.
    int kind;
    std::vector<std::vector<TPoint>> lines;
  };
  // n = 10: steps of a quarter of the extent; origin (1.5, 1.5).
  const Case cases[] = {
      {"along x", 1, {{{0, 5}, {40, 5}}, {{0, 25}, {40, 25}}, {{0, 35}, {40, 35}}}},
      {"along y", 2, {{{5, 0}, {5, 40}}, {{25, 0}, {25, 40}}, {{35, 0}, {35, 40}}}},
      {"both", 3,
       {{{0, 5}, {40, 5}}, {{0, 25}, {40, 25}}, {{0, 35}, {40, 35}}, {{5, 0}, {5, 40}}, {{25, 0}, {25, 40}},
        {{35, 0}, {35, 40}}}},
  };
  for (const Case& c : cases) {
    ZU_Dxf& ctx = Make();
    const TPen pen{clGreen, psSolid, 1};
    // The extent of 4 gives a step of 1. From the origin at 1.5 the lines fall at 0.5, 2.5 and
    // 3.5, which scale to 5, 25 and 35.
    square.DrawPattern(&ctx, 10, c.kind, 10, {1.5, 1.5}, &pen, {0, 0});
    std::vector<std::vector<TPoint>> expected = c.lines;
    std::sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
      return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                          [](TPoint p, TPoint q) { return p.x != q.x ? p.x < q.x : p.y < q.y; });
    });
    EXPECT_EQ(Lines(Calls()), expected) << c.name;
    EXPECT_EQ(ctx.Canvas->Pen(), pen) << c.name;
  }
}

TEST_F(DxfContext, PatternMovedByTheOffset) {
  ZU_Dxf& c = Make();
  // Unlike in Draw, the offset is added before scaling: x from 0 to 4 becomes (0 + 1) x 10 = 10 to
  // (4 + 1) x 10 = 50.
  Polygon({{0, 0}, {4, 0}, {4, 4}, {0, 4}}).DrawPattern(&c, 10, 1, 6, {2, 1}, nullptr, {1, 0});
  // Steps of half the height: one line a step above the origin, none below.
  EXPECT_EQ(Lines(Calls()), (std::vector<std::vector<TPoint>>{{{10, 30}, {50, 30}}}));
}

// A polygon whose vertices are not finite (a stored value past any window's
// range) has no vertex to start the hatch from: nothing is drawn.
TEST_F(DxfContext, AHatchOfVerticesNotFiniteDrawsNothing) {
  const double spacing = 2.5;
  ZU_Dxf& c = Make();
  // NaN fails every ordered comparison while infinity passes some, so a range check can catch one
  // and miss the other.
  for (const double x : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    // This shape keeps one finite vertex, (0, 0); the next has none.
    Polygon({{0, 0}, {x, 0}, {x, x}, {0, x}}).DrawHatch(&c, 1, 0, &spacing, nullptr, 0);
    Polygon({{x, x}, {x, x}, {x, x}}).DrawHatch(&c, 1, 0, &spacing, nullptr, 0);
  }
  EXPECT_TRUE(Calls().empty());
}

TEST_F(DxfContext, HatchCounts) {
  const cPoligono square = Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  const double zero = 0, spacing = 2.5;
  const int none = 0;
  ZU_Dxf& c = Make();
  square.DrawHatch(&c, 1, 0, &zero, nullptr, 0);
  square.DrawHatch(&c, 1, 0, nullptr, nullptr, 0);
  // The count wins over the spacing: 0 lines are asked for, so a valid spacing draws nothing.
  square.DrawHatch(&c, 1, 0, &spacing, &none, 0);
  EXPECT_TRUE(Calls().empty());
  // 45 degrees: the width across is 10 sqrt 2, so 6 lines at spacing 2.5.
  square.DrawHatch(&c, 10, 30, &spacing, nullptr, 15);
  // The angle 30 and the trailing 15 add up to the 45 degrees; 14.14 / 2.5 = 5.66 rounds to 6
  // lines.
  const std::size_t drawn = Calls().size();
  EXPECT_GE(drawn, 5u);
  EXPECT_LE(drawn, 6u);  // the first passes through a corner only
  for (const TCanvasCall& call : Calls()) {
    ASSERT_EQ(call.points.size(), 2u);
    const int dx = call.points[1].x - call.points[0].x, dy = call.points[1].y - call.points[0].y;
    // Ends are rounded to whole units, so the two differences may disagree by one.
    EXPECT_LE(std::abs(std::abs(dx) - std::abs(dy)), 1);  // at 45 degrees
  }
}

// The hatch line by line: each line through its point, met by the outline
// (IntersectLine) and cut into its inside chords (InsideChords).
void HatchLineByLine(ZU_Dxf& c, const cPoligono& pg, double s, double gradi, const int* count, const double* spacing) {
  const double theta = gradi * 0.017453292519943295;
  // Half the length of the cutting line along the hatch direction; 1000 is far more than the
  // shapes here measure, the widest being the band at 26.
  const P d(1000 * std::cos(theta), 1000 * std::sin(theta));
  double nearest = 0, farthest = 0;
  const int m = pg.NearestVertexToLine(d, d * -1.0, &nearest);
  pg.FarthestVertexFromLine(d, d * -1.0, &farthest);
  // For the square at 45 degrees the line through the origin has corners 7.07 away on either side,
  // which gives a width of 14.14.
  const double width = std::fabs(nearest) + std::fabs(farthest);
  const int lines = count ? *count : RoundToInt(width / *spacing, 1.0);
  P p = *pg.Get(m);
  // One step square to the hatch direction. At 0 degrees it points down, so the start vertex is
  // the top one and later lines descend.
  const P move = P(std::sin(theta), -std::cos(theta)) * (width / lines);
  for (int i = 0; i < lines; ++i, p += move) {
    P first, last;
    // With fewer than two meeting points there is no stretch to cut into chords.
    if (pg.IntersectLine(p + d, p - d, &first, &last) < 2) continue;
    for (const cSegmento& chord : pg.InsideChords(first, last, 1)) c.LineR(chord.start, chord.end, s);
  }
}

TEST_F(DxfContext, HatchDrawsEachLinesInsideChordsInOrder) {
  struct Caso {
    const char* nome;
    std::vector<P> vertici;
    double gradi;
    // 0 stands for no count: a null pointer is passed and the spacing decides.
    int count;
    double spacing;
  };
  std::vector<P> banda;  // a thin band under a zig-zag ground profile
  // The lower edge runs left to right and the upper one back, 2 above it, so the 42 vertices close
  // into one ring.
  for (int k = 0; k <= 20; ++k) banda.push_back({k * 1.3, (k % 3) * 0.4 - 2.0});
  for (int k = 20; k >= 0; --k) banda.push_back({k * 1.3, (k % 3) * 0.4});
  const Caso casi[] = {
      {"U across its notch", {{0, 0}, {10, 0}, {10, 10}, {7, 10}, {7, 3}, {3, 3}, {3, 10}, {0, 10}}, 0, 4, 0},
      {"U at 30 degrees", {{0, 0}, {10, 0}, {10, 10}, {7, 10}, {7, 3}, {3, 3}, {3, 10}, {0, 10}}, 30, 0, 0.7},
      {"square at 45: corners touched", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 45, 0, 2.5},
      {"rectangle with edges on lines", {{0, 0}, {8, 0}, {8, 4}, {0, 4}}, 0, 4, 0},
      {"M: lines through its valley", {{0, 0}, {10, 0}, {10, 8}, {5, 4}, {0, 8}}, 0, 8, 0},
      {"band under a ground profile", banda, 45, 0, 0.05},
      {"triangle", {{1, 1}, {9, 2}, {4, 7}}, 100, 0, 0.3},
  };
  for (const Caso& caso : casi) {
    const cPoligono pg = Polygon(caso.vertici);
    const int* count = caso.count ? &caso.count : nullptr;
    ZU_Dxf& c = Make();
    pg.DrawHatch(&c, 100, caso.gradi, &caso.spacing, count, 0);
    std::vector<std::vector<TPoint>> hatch;
    for (const TCanvasCall& k : Calls()) hatch.push_back(k.points);
    // Empties the record, so the reference lines are not mixed with the hatch just copied.
    Make();
    HatchLineByLine(*ctx, pg, 100, caso.gradi, count, &caso.spacing);
    std::vector<std::vector<TPoint>> attese;
    for (const TCanvasCall& k : Calls()) attese.push_back(k.points);
    // Two empty lists would agree, so the reference must have drawn something.
    EXPECT_FALSE(attese.empty()) << caso.nome;
    ASSERT_EQ(hatch.size(), attese.size()) << caso.nome;
    // Nothing is sorted here: the order of the chords and the direction of each must match too.
    for (std::size_t i = 0; i < hatch.size(); ++i)
      for (std::size_t j = 0; j < 2; ++j) {
        EXPECT_NEAR(hatch[i][j].x, attese[i][j].x, 1) << caso.nome << " " << i;
        EXPECT_NEAR(hatch[i][j].y, attese[i][j].y, 1) << caso.nome << " " << i;
      }
  }
}

TEST_F(DxfContext, HatchOfAConcaveOutlineSkipsTheNotch) {
  // A U open at the top: its notch runs from y = 3 to 10 between x = 3 and 7.
  const cPoligono u = Polygon({{0, 0}, {10, 0}, {10, 10}, {7, 10}, {7, 3}, {3, 3}, {3, 10}, {0, 10}});
  const int count = 4;
  ZU_Dxf& c = Make();
  u.DrawHatch(&c, 10, 0, nullptr, &count, 0);  // lines along x, 2.5 apart from the top
  const auto lines = Lines(Calls());
  int across = 0, split = 0;
  for (const auto& l : lines) {
    // The four lines lie at y = 100, 75, 50 and 25 on the canvas; these bounds leave out the one
    // along the top edge.
    if (l[0].y > 30 && l[0].y < 100) ++split;
    if (l[0].y < 30 && l[1].x - l[0].x == 100) ++across;
  }
  EXPECT_EQ(split, 4);   // y = 5 and 7.5, two chords each
  EXPECT_EQ(across, 1);  // y = 2.5 runs under the notch
}

}  // namespace test_U_poligono_disegno
