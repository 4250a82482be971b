#pragma once
// Small stateless helpers used everywhere: raw zero-filled heap arrays, min and
// max, the rounding rules that turn model values into device coordinates,
// cyclic index stepping and the sorts of point arrays.
//
// Heap arrays come from the C runtime's allocator (zero-filled, resized in
// place) and belong to the caller, with its own count; release them with
// FreeBlock. They are for plain values only: records that own memory live in a
// Lista or a std::vector. A failed allocation throws std::bad_alloc, as new does.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

struct cPoint2D;
struct TPoint;

// The program's "very far" value: where minimum and maximum searches start,
// and what a search that finds nothing reports.
inline constexpr double kFarAway = 1e20;

namespace zu_detail {
// Zero-filled block of n items of `size` bytes; null for n <= 0.
void* AllocZeroed(std::int32_t n, std::size_t size);
// Resizes a block (null allowed) to n items; the old block stays valid on failure.
void* Reallocate(void* block, std::int32_t n, std::size_t size);
}  // namespace zu_detail

// A zero-filled block of n doubles; null for n <= 0.
double* NewDoubleArray(std::int32_t n);
// A new block holding the first n doubles of `source`; null for n <= 0.
double* CloneDoubleArray(std::int32_t n, const double* source);
// A block of n doubles: a copy of `source` when given, else every element set
// to `value` (zero when value is 0.0); null for n <= 0.
double* NewDoubleArrayFill(std::int32_t n, double value, const double* source = nullptr);
// A block of n int32: a copy of `source` when given; else every element set to
// a nonzero `value`; else 0, 1, ..., n - 1, or all zeros when `sequence` is -1.
// Null for n <= 0.
std::int32_t* NewIntArray(std::int32_t n, std::int32_t value, const std::int32_t* source = nullptr,
                          std::int32_t sequence = 0);

// Releases a heap array (null allowed) and sets the pointer to null.
template <class T>
void FreeBlock(T*& block) {
  std::free(const_cast<std::remove_const_t<T>*>(block));
  block = nullptr;
}

// Releases the n blocks of an array of heap arrays, then the array itself, and
// sets its pointer to null. Nothing when the array pointer is null.
template <class T>
void FreeBlocks(T**& blocks, std::int32_t n) {
  if (!blocks) return;
  for (std::int32_t i = 0; i < n; ++i) FreeBlock(blocks[i]);
  FreeBlock(blocks);
}

// Inserts a copy of `item` at position i (0..n; past n appends) into the heap
// array `block` of n items, growing it by one; a null block is allocated.
// Returns 1. Only for records that are plain bytes.
template <class T>
  requires std::is_trivially_copyable_v<T>
std::int32_t ArrayInsert(std::int32_t i, std::int32_t& n, T*& block, const T& item) {
  alignas(T) unsigned char copy[sizeof(T)];  // `item` may live inside the block that moves
  std::memcpy(copy, &item, sizeof(T));
  block = static_cast<T*>(zu_detail::Reallocate(block, n + 1, sizeof(T)));
  if (i < 0) i = 0;
  if (i < n)
    std::memmove(block + i + 1, block + i, std::size_t(n - i) * sizeof(T));
  else
    i = n;
  std::memcpy(block + i, copy, sizeof(T));
  ++n;
  return 1;
}

// Removes item i from the heap array `block` of n items, shrinking it by one;
// an index past the end removes the last item, and removing the only item
// releases the block and nulls it. Returns 0 and does nothing for a negative
// index, n <= 0 or a null block; else 1.
template <class T>
  requires std::is_trivially_copyable_v<T>
std::int32_t ArrayDelete(std::int32_t i, std::int32_t& n, T*& block) {
  if (i < 0 || n <= 0 || !block) return 0;
  if (i > n - 1) i = n - 1;
  std::memmove(block + i, block + i + 1, std::size_t(n - 1 - i) * sizeof(T));
  --n;
  if (n == 0)
    FreeBlock(block);
  else
    block = static_cast<T*>(zu_detail::Reallocate(block, n, sizeof(T)));
  return 1;
}

// b when a > b, else a (so equal values give a).
inline double MinD(double a, double b) { return a > b ? b : a; }
// a when a > b, else b.
inline double MaxD(double a, double b) { return a > b ? a : b; }
inline std::int32_t MinI(std::int32_t a, std::int32_t b) { return b < a ? b : a; }
inline std::int32_t MaxI(std::int32_t a, std::int32_t b) { return b < a ? a : b; }
inline double Sqr(double x) { return x * x; }
void Swap(double& a, double& b);

// value x factor rounded half up (halves go towards +infinity: -2.5 gives -2).
// Results past the int32 range saturate at INT32_MAX or INT32_MIN; NaN gives 0.
// No warning box: this runs for every coordinate inside paint code, where a
// modal box per point would stack up and re-enter the painting.
std::int32_t RoundToInt(double value, double factor);
// Metres as whole millimetres (RoundToInt by 1000): the resolution the input
// checks compare lengths and levels at, so that typed values equal to the
// millimetre are equal.
std::int32_t Millimetri(double metri);
// 0.0 when |x| < 0.5, else floor(x + 0.5).
double RoundReal(double x);
// floor(x + 0.5), saturating like RoundToInt.
std::int32_t RoundInt(double x);
// x truncated towards zero, saturating like RoundToInt.
std::int32_t TruncInt(double x);

// a + b kept within int32: sums past the range saturate at INT32_MIN or
// INT32_MAX. For counts and indices read from files, which may hold any value.
inline std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
  const std::int64_t s = std::int64_t(a) + b;
  return s > INT32_MAX ? INT32_MAX : s < INT32_MIN ? INT32_MIN : std::int32_t(s);
}

// -a kept within int32: INT32_MIN, which a saturated coordinate may be, gives
// INT32_MAX.
inline std::int32_t SaturatingNeg(std::int32_t a) { return a == INT32_MIN ? INT32_MAX : -a; }

// Steps i back cyclically over 0..n-1 (from 0 to n - 1) and returns it; -1 when n is 0.
std::int32_t PrevIndex(std::int32_t& i, std::int32_t n);
// Steps i forward cyclically ((i + 1) mod n; -1 steps to 0) and returns it; -1 when n is 0.
std::int32_t NextIndex(std::int32_t& i, std::int32_t n);

// Strict ascending order of int32, for std::sort.
inline bool CompareInt(std::int32_t a, std::int32_t b) { return a < b; }

// In-place ascending sorts of n points (nothing for n <= 0). Flag 0 sorts by x,
// any other flag by y; points with equal keys come in no defined order. NaN
// coordinates sort after every number, so the order stays consistent.
void SortPoints(cPoint2D* points, std::int32_t n, std::int32_t flag);
// As SortPoints, equal first keys ordered by the other coordinate.
void SortPointsXY(cPoint2D* points, std::int32_t n, std::int32_t flag);
// As SortPoints, for device points.
void SortTPoints(TPoint* points, std::int32_t n, std::int32_t flag);
