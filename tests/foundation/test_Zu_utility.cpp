/*
 * Checks the low-level numeric and array helpers: rounding to int32, allocation of plain blocks,
 * insertion and deletion in a counted block, cyclic indices and point sorting. The array helpers
 * work on a raw pointer and a separate count, both updated by the call, and the caller frees the
 * block at the end. Edge inputs such as NaN, infinities, null blocks and zero counts have defined
 * results, and the tables fix them.
 */
#include "foundation/Zu_utility.h"

#include "foundation/Zu_types.h"
#include "platform/Ttypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace test_Zu_utility {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Copies a raw block into a vector so that whole contents can be compared at once. Null gives an
// empty vector.
template <class T>
std::vector<T> Block(const T* p, int n) {
  return p ? std::vector<T>(p, p + n) : std::vector<T>{};
}

TEST(ZuUtility, RoundToIntRoundsHalvesUpAndSaturates) {
  struct Case {
    const char* name;
    double value, factor;
    std::int32_t result;
  };
  const Case cases[] = {
      {"just below a half", 0.4999, 1, 0},
      {"a half", 0.5, 1, 1},
      {"minus a half goes up to 0", -0.5, 1, 0},
      {"just below minus a half", -0.5000001, 1, -1},
      {"minus two and a half", -2.5, 1, -2},
      {"two and a half", 2.5, 1, 3},
      {"scaled to millimetres", 1.25, 1000, 1250},
      {"largest double below a half", 0.49999999999999994, 1, 0},
      {"int32 top edge", 2147483646.6, 1, kMax},
      {"int32 bottom edge", -2147483648.4, 1, kMin},
      {"beyond int32 saturates high", 3e9, 1, kMax},
      {"beyond int32 saturates low", -1.5e9, 2, kMin},
      {"infinity", std::numeric_limits<double>::infinity(), 1, kMax},
      {"nan", std::nan(""), 1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundToInt(c.value, c.factor), c.result) << c.name;
}

// Both round halves up, but RoundReal stays in double and keeps 5e9, where RoundInt stops at the
// int32 maximum.
TEST(ZuUtility, RoundRealAndRoundInt) {
  struct Case {
    const char* name;
    double x;
    double real;
    std::int32_t integer;
  };
  const Case cases[] = {
      {"small negative", -0.49, 0.0, 0},
      {"two and a half", 2.5, 3.0, 3},
      {"minus two and a half", -2.5, -2.0, -2},
      {"large", 5e9, 5e9, kMax},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundReal(c.x), c.real) << c.name;
    EXPECT_EQ(RoundInt(c.x), c.integer) << c.name;
  }
  // Negative zero equals 0.0, so the table cannot see it, and the sign needs a check of its own.
  EXPECT_FALSE(std::signbit(RoundReal(-0.49)));
}

// Converting a double outside the int32 range is undefined in C++, so the limits and NaN have to
// be dealt with before the cast.
TEST(ZuUtility, TruncIntGoesTowardsZeroAndSaturates) {
  const std::pair<double, std::int32_t> cases[] = {
      {2.9, 2}, {-2.9, -2}, {-4.08e18, kMin}, {5e9, kMax}, {std::nan(""), 0}, {-std::numeric_limits<double>::infinity(), kMin}};
  for (const auto& [x, atteso] : cases) EXPECT_EQ(TruncInt(x), atteso) << x;
}

// The source wins over the value, and a value other than 0 wins over the sequence. The numbering
// 0, 1, 2 and so on appears only with no source, value 0 and sequence 0, while -1 turns it off and
// leaves zeros.
TEST(ZuUtility, NewIntArrayFillsBySourceValueOrSequence) {
  const std::int32_t source[] = {5, 6, 7, 8};
  struct Case {
    const char* name;
    std::int32_t n, value;
    const std::int32_t* source;
    std::int32_t sequence;
    std::vector<std::int32_t> expected;
  };
  const Case cases[] = {
      {"sequence", 4, 0, nullptr, 0, {0, 1, 2, 3}},
      {"sequence off", 4, 0, nullptr, -1, {0, 0, 0, 0}},
      {"value", 4, 7, nullptr, 0, {7, 7, 7, 7}},
      {"source wins over value", 4, 7, source, 0, {5, 6, 7, 8}},
      {"none", 0, 7, nullptr, 0, {}},
  };
  for (const Case& c : cases) {
    std::int32_t* p = NewIntArray(c.n, c.value, c.source, c.sequence);
    EXPECT_EQ(p == nullptr, c.n == 0) << c.name;
    EXPECT_EQ(Block(p, c.n), c.expected) << c.name;
    FreeBlock(p);
    // FreeBlock also resets the caller's pointer, which guards against a second use of the block.
    EXPECT_EQ(p, nullptr);
  }
}

TEST(ZuUtility, NewDoubleArraysFillAndClone) {
  double* zeros = NewDoubleArrayFill(3, 0.0);
  double* filled = NewDoubleArrayFill(3, 2.5);
  double* clone = CloneDoubleArray(3, filled);
  EXPECT_EQ(Block(zeros, 3), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(Block(filled, 3), (std::vector<double>{2.5, 2.5, 2.5}));
  EXPECT_EQ(Block(clone, 3), Block(filled, 3));
  EXPECT_NE(clone, filled);
  EXPECT_EQ(NewDoubleArray(0), nullptr);
  EXPECT_EQ(CloneDoubleArray(0, filled), nullptr);

  // Zeroed memory matters here: entry 1 is not assigned and must be null for FreeBlocks to skip
  // it.
  double** blocks = static_cast<double**>(std::calloc(3, sizeof(double*)));
  blocks[0] = zeros;
  blocks[2] = clone;
  // Frees the inner blocks as well as the outer one, so zeros and clone must not be released
  // again. Only filled, which was not handed over, is freed on its own below.
  FreeBlocks(blocks, 3);  // the null entry is skipped
  EXPECT_EQ(blocks, nullptr);
  FreeBlocks(blocks, 3);  // twice is harmless
  FreeBlock(filled);
}

struct Rec {
  std::int32_t id;
  double v;
};

std::vector<std::int32_t> Ids(const Rec* p, int n) {
  std::vector<std::int32_t> ids;
  for (int i = 0; i < n; ++i) ids.push_back(p[i].id);
  return ids;
}

// Both calls return 1 when they changed the block and 0 when they refused. A delete index past the
// end takes the last item, so 5 on three items leaves {1, 2}, while a negative index is refused.
// The block is null exactly when the count is 0.
TEST(ZuUtility, ArrayInsertAndDeleteKeepTheCountAndBlockInStep) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> start;
    bool insert;
    std::int32_t index;
    std::int32_t result;
    std::vector<std::int32_t> after;
  };
  const Case cases[] = {
      {"insert into a null block", {}, true, 0, 1, {9}},
      {"insert at n appends", {1, 2}, true, 2, 1, {1, 2, 9}},
      {"insert at 0", {1, 2}, true, 0, 1, {9, 1, 2}},
      {"insert in the middle", {1, 2, 3}, true, 1, 1, {1, 9, 2, 3}},
      {"delete -1 refused", {1, 2}, false, -1, 0, {1, 2}},
      {"delete from a null block refused", {}, false, 0, 0, {}},
      {"delete in the middle", {1, 2, 3}, false, 1, 1, {1, 3}},
      {"delete past the end removes the last", {1, 2, 3}, false, 5, 1, {1, 2}},
      {"delete the only item", {1}, false, 0, 1, {}},
  };
  for (const Case& c : cases) {
    Rec* block = nullptr;
    std::int32_t n = 0;
    // Passing the count as the index appends, and the first call starts from a null block.
    for (std::int32_t id : c.start) ArrayInsert(n, n, block, Rec{id, 0.5});
    const std::int32_t got =
        c.insert ? ArrayInsert(c.index, n, block, Rec{9, 0.5}) : ArrayDelete(c.index, n, block);
    EXPECT_EQ(got, c.result) << c.name;
    EXPECT_EQ(Ids(block, n), c.after) << c.name;
    EXPECT_EQ(block == nullptr, n == 0) << c.name;
    FreeBlock(block);
  }
}

TEST(ZuUtility, ArrayInsertCopiesAnItemTakenFromItsOwnBlock) {
  Rec* block = nullptr;
  std::int32_t n = 0;
  for (std::int32_t id : {1, 2, 3}) ArrayInsert(n, n, block, Rec{id, 0});
  // The item lies in the very block being enlarged, so its value has to be secured before the
  // block moves or its items shift. Otherwise the new first entry could be something other than 3.
  ArrayInsert(0, n, block, block[2]);
  EXPECT_EQ(Ids(block, n), (std::vector<std::int32_t>{3, 1, 2, 3}));
  FreeBlock(block);
}

// The index is changed in place and also returned. -1 stands for no position: going forward from
// it gives 0 and going back gives the last index. With no items the result is -1 both ways.
TEST(ZuUtility, CyclicIndexStepping) {
  struct Case {
    const char* name;
    std::int32_t i, n, prev, next;
  };
  const Case cases[] = {
      {"from 0", 0, 5, 4, 1},
      {"from the last", 4, 5, 3, 0},
      {"from none", -1, 5, 4, 0},
      {"empty", 2, 0, -1, -1},
  };
  for (const Case& c : cases) {
    std::int32_t p = c.i, q = c.i;
    EXPECT_EQ(PrevIndex(p, c.n), c.prev) << c.name;
    EXPECT_EQ(p, c.prev) << c.name;
    EXPECT_EQ(NextIndex(q, c.n), c.next) << c.name;
    EXPECT_EQ(q, c.next) << c.name;
  }
}

// Flag 0 sorts by x and flag 1 by y. SortPointsXY settles ties with the other coordinate.
// SortPoints looks at one coordinate only, so its rows here have no ties.
TEST(ZuUtility, SortPointsOrdersByTheChosenKeys) {
  using P = cPoint2D;
  struct Case {
    const char* name;
    bool twoKeys;
    std::int32_t flag;
    std::vector<P> in, out;
  };
  const Case cases[] = {
      {"x then y", true, 0, {P(1, 2), P(0, 5), P(1, 1)}, {P(0, 5), P(1, 1), P(1, 2)}},
      {"y then x", true, 1, {P(3, 1), P(0, 5), P(2, 1)}, {P(2, 1), P(3, 1), P(0, 5)}},
      {"by x", false, 0, {P(2, 0), P(-1, 9), P(0.5, 3)}, {P(-1, 9), P(0.5, 3), P(2, 0)}},
      {"by y", false, 1, {P(2, 0), P(-1, 9), P(0.5, 3)}, {P(2, 0), P(0.5, 3), P(-1, 9)}},
  };
  for (const Case& c : cases) {
    std::vector<P> v = c.in;
    if (c.twoKeys)
      SortPointsXY(v.data(), std::int32_t(v.size()), c.flag);
    else
      SortPoints(v.data(), std::int32_t(v.size()), c.flag);
    EXPECT_EQ(v, c.out) << c.name;
  }
}

TEST(ZuUtility, SortsStayConsistentWithManyTiesAndNaN) {
  // An inconsistent comparison lets std::sort run past the range on inputs like these.
  std::vector<cPoint2D> v;
  // Every third x is NaN, the others repeat a few small values, and y is the same throughout, so
  // nearly all comparisons are ties or involve NaN.
  for (int i = 0; i < 200; ++i) v.emplace_back(i % 3 == 0 ? std::nan("") : double(i % 4), 1.0);
  SortPointsXY(v.data(), std::int32_t(v.size()), 0);
  SortPoints(v.data(), std::int32_t(v.size()), 0);
  for (std::size_t i = 1; i < v.size(); ++i) {
    if (!std::isnan(v[i].x)) {
      // A comparison with NaN is false, so this also fails if a NaN stands before a number: they
      // must all be gathered at the end.
      EXPECT_LE(v[i - 1].x, v[i].x);
    }
  }
  EXPECT_TRUE(std::isnan(v.back().x));

  std::vector<TPoint> t = {{3, 1}, {1, 2}, {2, 0}, {1, 1}};
  SortTPoints(t.data(), 4, 1);
  EXPECT_EQ(t[0], (TPoint{2, 0}));
  EXPECT_EQ(t[3], (TPoint{1, 2}));
  SortTPoints(t.data(), 0, 0);
}

// Typed lengths that differ only below the millimetre compare equal; half a
// millimetre rounds up, as the input checks expect.
TEST(ZuUtility, MillimetriComparesLengthsToTheMillimetre) {
  struct Case {
    const char* name;
    double metri;
    std::int32_t mm;
  };
  // The length is multiplied by 1000 and rounded with halves up: 1.0005 gives 1000.5 and then
  // 1001, and -0.0004 gives -0.4 and then 0.
  const Case cases[] = {
      {"a sum off in the last bit", 0.1 + 0.2, 300}, {"half a millimetre up", 1.0005, 1001},
      {"below half", 2.9994, 2999},                  {"a hair below zero", -0.0004, 0},
      {"negative levels", -12.5, -12500},
  };
  for (const Case& c : cases) EXPECT_EQ(Millimetri(c.metri), c.mm) << c.name;
  EXPECT_EQ(Millimetri(0.1 + 0.2), Millimetri(0.3));
}

}  // namespace test_Zu_utility
