/*
 * Checks dense, diagonal and band matrices together with their vectors, from products and solving
 * to resizing, copying and the binary image. Small helpers build them from nested lists and
 * compare entry by entry, so the tests can state their numbers in place. A band matrix keeps the
 * diagonal in column 0 and the entries to its right in the next columns, while the lower half
 * follows from symmetry. It must be factored with FactorBand before it is solved. Solving
 * overwrites the load with the solution and reports the product of the two as work.
 */
#include "foundation/Zu_matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace test_Zu_matrix {

constexpr double kTol = 1e-12;
using Rows = std::vector<std::vector<double>>;

// The first row sets the column count, so no later row may be longer. An empty list gives a matrix
// of 0 by 0.
Matrice Dense(const Rows& rows) {
  Matrice m(std::int32_t(rows.size()), std::int32_t(rows.empty() ? 0 : rows[0].size()));
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = 0; j < rows[i].size(); ++j) m.Row(std::int32_t(i))[j] = rows[i][j];
  return m;
}

// Rows are passed already in band form: {4, 1} as row 0 means 4 on the diagonal and 1 between
// unknowns 0 and 1.
Matrice Band(const Rows& rows) {
  Matrice m = Dense(rows);
  m.SetBand(true);
  return m;
}

Vettore Vec(const std::vector<double>& v) {
  Vettore r(std::int32_t(v.size()));
  for (std::size_t i = 0; i < v.size(); ++i) r[std::int32_t(i)] = v[i];
  return r;
}

// A size mismatch ends only this helper, because ASSERT returns from the function it stands in;
// the calling test goes on.
void ExpectRows(const Matrice& m, const Rows& want, const char* name) {
  ASSERT_EQ(m.Rows(), std::int32_t(want.size())) << name;
  for (std::size_t i = 0; i < want.size(); ++i) {
    ASSERT_EQ(m.Cols(), std::int32_t(want[i].size())) << name;
    for (std::size_t j = 0; j < want[i].size(); ++j)
      EXPECT_NEAR(m.Row(std::int32_t(i))[j], want[i][j], kTol)
          << name << " at " << i << "," << j;
  }
}

void ExpectVec(const Vettore& v, const std::vector<double>& want, const char* name,
               double tol = kTol) {
  ASSERT_EQ(v.Count(), std::int32_t(want.size())) << name;
  for (std::size_t i = 0; i < want.size(); ++i)
    EXPECT_NEAR(v[std::int32_t(i)], want[i], tol) << name << " at " << i;
}

TEST(Matrice, InvertWithoutPivoting) {
  struct Case {
    const char* name;
    Rows a;
    std::int32_t ok;
    Rows inverse;
  };
  // A failed inversion gives ok 0 and a zero matrix of the input's size, even when that is not
  // square. Rows are not exchanged, so {{0, 1}, {1, 0}} fails although it has an inverse. The
  // determinant of the 3 x 3 case is 4 * 15 - 1 * 4 = 56, hence the denominators.
  const Case cases[] = {
      {"diagonal", {{2, 0}, {0, 4}}, 1, {{0.5, 0}, {0, 0.25}}},
      {"general", {{1, 2}, {3, 4}}, 1, {{-2, 1}, {1.5, -0.5}}},
      {"zero first pivot fails without row exchange", {{0, 1}, {1, 0}}, 0, {{0, 0}, {0, 0}}},
      {"singular", {{1, 2}, {2, 4}}, 0, {{0, 0}, {0, 0}}},
      {"not square", {{1, 2, 3}, {4, 5, 6}}, 0, {{0, 0, 0}, {0, 0, 0}}},
      {"3 x 3", {{4, 1, 0}, {1, 4, 1}, {0, 1, 4}}, 1,
       {{15.0 / 56, -4.0 / 56, 1.0 / 56},
        {-4.0 / 56, 16.0 / 56, -4.0 / 56},
        {1.0 / 56, -4.0 / 56, 15.0 / 56}}},
  };
  for (const Case& c : cases) {
    // Starts at a value that neither outcome uses, so a call that never sets it is noticed.
    std::int32_t ok = -1;
    const Matrice inv = InvertMatrice(Dense(c.a), &ok);
    EXPECT_EQ(ok, c.ok) << c.name;
    ExpectRows(inv, c.inverse, c.name);
  }
}

TEST(Matrice, DenseAndDiagonalProducts) {
  const double a = 0.3;
  const Matrice rot = Dense({{std::cos(a), std::sin(a)}, {-std::sin(a), std::cos(a)}});
  // Multiplying by (1, 0) picks out the first column; a product with the transpose would give +sin
  // in the second place.
  ExpectVec(rot.Multiply(Vec({1, 0})), {std::cos(a), -std::sin(a)}, "rotation");

  Matrice diag = Dense({{2, 9}, {9, 3}});
  // If the 9s were used, the results would be 11 and 12 instead of 2 and 3.
  diag.SetDiagonal(true);
  ExpectVec(diag.Multiply(Vec({1, 1})), {2, 3}, "diagonal ignores off-diagonal values");

  const Matrice wide = Dense({{1, 2, 3}});
  ExpectVec(wide.Multiply(Vec({1, 1, 1})), {6}, "one row");
}

TEST(Matrice, BandMultiplyFactorAndSolveTridiagonal) {
  // Stands for ((4, 1, 0), (1, 4, 1), (0, 1, 4)). The middle row times ones is 1 + 4 + 1 = 6,
  // where the first 1 is taken from row 0 by symmetry.
  Matrice m = Band({{4, 1}, {4, 1}, {4, 0}});
  ExpectVec(m.Multiply(Vec({1, 1, 1})), {5, 6, 5}, "product");
  ExpectVec(m.RowSums(), {5, 6, 5}, "row sums");
  m.FactorBand();
  Vettore b = Vec({5, 6, 5});
  double work = 0;
  m.SolveBand(b, work);
  ExpectVec(b, {1, 1, 1}, "solution");
  EXPECT_NEAR(work, 16, kTol);
}

TEST(Matrice, BandSolveRecoversAKnownSolution) {
  // A symmetric positive-definite pentadiagonal matrix of 9 rows.
  const std::int32_t n = 9, w = 3;
  Matrice m(n, w);
  m.SetBand(true);
  for (std::int32_t i = 0; i < n; ++i) {
    m.Row(i)[0] = 6 + i;
    // Couplings past the last row are not written: row 7 gets only the first of the two, and row 8
    // gets neither.
    if (i + 1 < n) m.Row(i)[1] = -2;
    if (i + 2 < n) m.Row(i)[2] = 0.5 * (i % 3);
  }
  std::vector<double> x;
  for (std::int32_t i = 0; i < n; ++i) x.push_back(std::sin(i + 1.0) * 3);
  const Vettore xv = Vec(x);
  Vettore b = m.Multiply(xv);
  // Has to be computed before solving, because Solve replaces b with the solution.
  const double expectedWork = b.Dot(xv);

  Matrice solved = m;
  solved.FactorBand();
  double work = 0;
  EXPECT_TRUE(solved.Solve(b, &work));
  ExpectVec(b, x, "solution", 1e-10);
  EXPECT_NEAR(work, expectedWork, 1e-9);
}

TEST(Matrice, BandRowsWithZeroDiagonalAreSkipped) {
  // Row 1 has neither stiffness nor coupling: its unknown keeps the load.
  Matrice m = Band({{2, 0}, {0, 0}, {4, 0}});
  m.FactorBand();
  Vettore b = Vec({4, 7, 8});
  double work = 0;
  m.SolveBand(b, work);
  ExpectVec(b, {2, 7, 2}, "solution");
  // Row 1 is left out of the work: its load and result are both 7, and counting them would add 49.
  EXPECT_NEAR(work, 4 * 2 + 8 * 2, kTol);
}

TEST(Matrice, DenseSolveTakesAnLuFactor) {
  // L = ((1, 0), (0.5, 1)), U = ((2, 1), (0, 3)); A = L U = ((2, 1), (1, 3.5)).
  const Matrice lu = Dense({{2, 1}, {0.5, 3}});
  // Forward substitution gives (4, 8 - 0.5 * 4) = (4, 6), then back substitution gives 6 / 3 = 2
  // and (4 - 1 * 2) / 2 = 1. The ones on the diagonal of L are implied, since that place holds U.
  Vettore b = Vec({4, 8});  // A (1, 2)
  double work = 0;
  EXPECT_TRUE(lu.Solve(b, &work));
  ExpectVec(b, {1, 2}, "solution");
  EXPECT_NEAR(work, 4 * 1 + 8 * 2, kTol);

  // A zero on the diagonal of U cannot be divided by, so Solve reports failure. The work argument
  // may be omitted.
  const Matrice singular = Dense({{2, 1}, {0.5, 0}});
  Vettore c = Vec({4, 9});
  EXPECT_FALSE(singular.Solve(c));
}

TEST(Matrice, ResizeKeepsWhatStays) {
  Matrice m = Dense({{1, 2}, {3, 4}});
  // Both dimensions change, so old values must keep their row and column, and the new places read
  // as zero.
  m.Resize(3, 3);
  ExpectRows(m, {{1, 2, 0}, {3, 4, 0}, {0, 0, 0}}, "grown");
  m.Resize(1, 1);
  ExpectRows(m, {{1}}, "shrunk");
  m.Resize(0, 4);
  EXPECT_EQ(m.Rows(), 0);
}

TEST(Matrice, AssignmentReallocatesOrCopiesOnlyTheDiagonal) {
  Matrice target = Dense({{9, 9}, {9, 9}});
  target = Dense({{1, 2, 3}});
  ExpectRows(target, {{1, 2, 3}}, "other size");

  Matrice diag = Dense({{5, 6}, {7, 8}});
  diag.SetDiagonal(true);
  Matrice same = Dense({{9, 9}, {9, 9}});
  // Assigning a diagonal matrix of equal size writes only the diagonal, so the 9s beside it
  // survive. The copy constructor further down takes every value instead.
  same = diag;
  EXPECT_TRUE(same.IsDiagonal());
  ExpectRows(same, {{5, 9}, {9, 8}}, "same size, diagonal only");

  Matrice copy(diag);
  ExpectRows(copy, {{5, 6}, {7, 8}}, "copy keeps every value");
  copy.Row(0)[0] = 0;
  EXPECT_EQ(diag.Row(0)[0], 5);
}

TEST(Matrice, DiagonalQueries) {
  Matrice zero(3);
  // Starts at 9 so that the -1 below, meaning no nonzero diagonal value was found, must come from
  // the call.
  std::int32_t row = 9;
  EXPECT_EQ(zero.MaxDiagonal(&row), 0.0);
  EXPECT_EQ(row, -1);

  Matrice m = Dense({{1, 50}, {0, -3}, {3, 0}});  // the third row holds no diagonal value
  // The largest magnitude is returned without its sign: -3 in row 1 gives 3.
  EXPECT_EQ(m.MaxDiagonal(&row), 3.0);
  EXPECT_EQ(row, 1);
  ExpectVec(m.Diagonal(), {1, -3, 0}, "dense diagonal");
  // The diagonal goes from 1 to 1 + 2 = 3 and from -3 to -3 * -2 = 6.
  m.AddDiagonal(0, 2);
  m.ScaleDiagonal(1, -2);
  ExpectVec(m.Diagonal(), {3, 6, 0}, "after changes");

  // Absolute sums are 7 + 1 = 8 for row 0, and 1 + 7 + 1 = 9 for row 1, which counts both the
  // coupling from row 0 and its own stored 1.
  Matrice band = Band({{-7, 1}, {7, 1}});
  EXPECT_EQ(band.MaxDiagonal(&row), 7.0);
  EXPECT_EQ(row, 0);  // the first of equal magnitudes
  ExpectVec(band.RowSums(true), {8, 9}, "absolute band row sums");

  std::int64_t total = 0;
  // After the changes above, 3, 50, 6 and 3 are the nonzero values among 3 x 2 = 6 places.
  EXPECT_EQ(m.CountNonZero(&total), 4);
  EXPECT_EQ(total, 6);
  EXPECT_NEAR(m.Density(), 4.0 / 6, kTol);
  // An empty matrix has no places to divide by and reports 0.
  EXPECT_EQ(Matrice().Density(), 0.0);
  m.ZeroRows(1);
  ExpectRows(m, {{3, 50}, {0, 0}, {0, 0}}, "zeroed from row 1");
}

TEST(Matrice, BinaryImageRoundTrips) {
  Matrice m = Dense({{1, 2, 3}, {4, 5, 6.5}});
  m.SetBand(true);
  ZuWriter w;
  // The header takes 16 bytes, four 32-bit integers, and the six doubles take 48. Passing true
  // leaves the header out.
  EXPECT_EQ(m.Write(w), 64u);
  ZuWriter data;
  EXPECT_EQ(m.Write(data, true), 48u);
  EXPECT_EQ(w.Bytes()[0], 2);
  EXPECT_EQ(w.Bytes()[4], 3);
  EXPECT_EQ(w.Bytes()[8], 1);

  // Starts with another size, so Read has to take over the dimensions as well as the flags.
  Matrice back = Dense({{7}});
  ZuReader r(w.Bytes());
  EXPECT_EQ(back.Read(r), 64u);
  EXPECT_TRUE(back.IsBand());
  EXPECT_FALSE(back.IsDiagonal());
  ExpectRows(back, {{1, 2, 3}, {4, 5, 6.5}}, "read back");

  Matrice diag = Dense({{1, 2}, {3, 4}});
  diag.SetDiagonal(true);
  ZuWriter dw;
  diag.Write(dw);
  ZuReader dr(dw.Bytes());
  EXPECT_EQ(back.Read(dr), 48u);
  ExpectRows(back, {{1, 2}, {3, 4}}, "a diagonal matrix reads every value");
}

TEST(Matrice, ReadRefusesSizesTheDataCannotHold) {
  // Builds an image whose header need not agree with the number of values behind it.
  auto image = [](std::int32_t rows, std::int32_t cols, int values) {
    ZuWriter w;
    w.WriteInt32(rows);
    w.WriteInt32(cols);
    w.WriteInt32(0);
    w.WriteInt32(0);
    for (int i = 0; i < values; ++i) w.WriteDouble(i);
    return w.Take();
  };
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  // 0x10000 times 0x10000 is 2^32, which wraps to 0 in 32 bits, so the size needs a wider product.
  // 0x7FFFFFFF rows of no columns need no data at all, so comparing byte counts alone would let
  // them through.
  const Case cases[] = {
      {"values cut short", image(2, 2, 3)},
      {"negative rows", image(-1, 2, 4)},
      {"negative cols", image(2, -2, 4)},
      {"huge product", image(0x10000, 0x10000, 4)},
      {"millions of empty rows", image(0x7FFFFFFF, 0, 0)},
      {"header cut short", {2, 0, 0, 0, 2}},
  };
  for (const Case& c : cases) {
    // Holds a row beforehand, so zero rows afterwards show that a refused read empties the matrix.
    Matrice m = Dense({{1, 2}});
    ZuReader r(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(m.Read(r), 0u) << c.name;
    EXPECT_EQ(m.Rows(), 0) << c.name;
    EXPECT_FALSE(r.Ok()) << c.name;
  }
}

TEST(Vettore, DotAndCopies) {
  Vettore a = Vec({1, 2, 3});
  Vettore b = a;
  b[0] = 10;
  EXPECT_EQ(a[0], 1.0);
  EXPECT_EQ(a.Dot(b), 10 + 4 + 9.0);
  // With unequal lengths only the common part counts, here 1 * 1.
  EXPECT_EQ(a.Dot(Vec({1})), 1.0);
  EXPECT_EQ(Vettore(0).Count(), 0);
}

}  // namespace test_Zu_matrix
