/*
 * Allocates zero-filled arrays, rounds doubles to int32, steps cyclic indices and sorts points.
 * The array makers share AllocZeroed, so a count of zero or less gives null in each of them before
 * any element is touched. The int32 roundings rely on Saturato, the one place where a double is
 * cast to int32. The sorts of cPoint2D compare through Before, which keeps std::sort valid even
 * with NaN coordinates.
 */
#include "foundation/Zu_utility.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/Zu_types.h"
#include "platform/Ttypes.h"

namespace {

// A total order of doubles (NaN after +infinity, -0 equal to +0), so that
// std::sort always sees a strict weak order.
bool Before(double a, double b) {
  // Two NaNs give false both ways and so count as equivalent; against a number, NaN is the later
  // one.
  const bool nanA = std::isnan(a), nanB = std::isnan(b);
  if (nanA || nanB) return !nanA && nanB;
  return a < b;
}

double Key(const cPoint2D& p, std::int32_t flag) { return flag == 0 ? p.x : p.y; }
double TieKey(const cPoint2D& p, std::int32_t flag) { return flag == 0 ? p.y : p.x; }

}  // namespace

namespace zu_detail {

void* AllocZeroed(std::int32_t n, std::size_t size) {
  // Tested before the cast: a negative count would become a huge size_t.
  if (n <= 0) return nullptr;
  void* block = std::calloc(std::size_t(n), size);
  if (!block) throw std::bad_alloc();
  return block;
}

void* Reallocate(void* block, std::int32_t n, std::size_t size) {
  if (!block) return AllocZeroed(n, size);
  // Bytes gained by growing are not zeroed. Here n must be positive; ArrayDelete frees the block
  // itself when the count reaches 0.
  void* grown = std::realloc(block, std::size_t(n) * size);
  if (!grown) throw std::bad_alloc();
  return grown;
}

}  // namespace zu_detail

double* NewDoubleArray(std::int32_t n) {
  return static_cast<double*>(zu_detail::AllocZeroed(n, sizeof(double)));
}

double* CloneDoubleArray(std::int32_t n, const double* source) {
  return NewDoubleArrayFill(n, 0.0, source);
}

double* NewDoubleArrayFill(std::int32_t n, double value, const double* source) {
  double* block = NewDoubleArray(n);
  if (!block) return nullptr;
  if (source)
    std::memcpy(block, source, std::size_t(n) * sizeof(double));
  else if (value != 0.0)
    for (std::int32_t i = 0; i < n; ++i) block[i] = value;
  return block;
}

std::int32_t* NewIntArray(std::int32_t n, std::int32_t value, const std::int32_t* source,
                          std::int32_t sequence) {
  auto* block = static_cast<std::int32_t*>(zu_detail::AllocZeroed(n, sizeof(std::int32_t)));
  if (!block) return nullptr;
  // A source wins over value, and a nonzero value over sequence: n = 3 with value 7 gives 7, 7, 7;
  // with value 0 and sequence 0 it gives 0, 1, 2.
  if (source)
    std::memcpy(block, source, std::size_t(n) * sizeof(std::int32_t));
  else if (value != 0)
    for (std::int32_t i = 0; i < n; ++i) block[i] = value;
  else if (sequence != -1)
    for (std::int32_t i = 0; i < n; ++i) block[i] = i;
  return block;
}

void Swap(double& a, double& b) {
  const double t = a;
  a = b;
  b = t;
}

namespace {

// A whole number as int32. Saturates rather than overflows: a drawing far
// outside the device range must still give coordinates, and the conversion
// of an out-of-range double is undefined.
std::int32_t Saturato(double intero) {
  // NaN fails both comparisons below and would reach the cast, so it is caught first.
  if (std::isnan(intero)) return 0;
  if (intero >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (intero <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(intero);
}

}  // namespace

std::int32_t RoundInt(double x) { return Saturato(std::floor(x + 0.5)); }

std::int32_t TruncInt(double x) { return Saturato(std::trunc(x)); }

std::int32_t Millimetri(double metri) { return RoundToInt(metri, 1000.0); }

std::int32_t RoundToInt(double value, double factor) {
  const double r = value * factor;
  // Tested before adding 0.5: 0.49999999999999994 + 0.5 rounds up to 1.0.
  if (std::fabs(r) < 0.5) return 0;
  // Millimetri(0.0625) arrives here with r = 62.5 and gives floor(63.0) = 63.
  return RoundInt(r);
}

double RoundReal(double x) { return std::fabs(x) < 0.5 ? 0.0 : std::floor(x + 0.5); }

std::int32_t PrevIndex(std::int32_t& i, std::int32_t n) {
  if (n <= 0) return i = -1;
  if (--i < 0) i = n - 1;
  return i;
}

std::int32_t NextIndex(std::int32_t& i, std::int32_t n) {
  if (n <= 0) return i = -1;
  // The 64-bit sum keeps INT32_MAX + 1 from overflowing. The remainder takes the dividend's sign:
  // i = -3 with n = 5 gives -2, which the next line brings to 3.
  i = static_cast<std::int32_t>((std::int64_t(i) + 1) % n);
  if (i < 0) i += n;
  return i;
}

void SortPoints(cPoint2D* points, std::int32_t n, std::int32_t flag) {
  if (n <= 0) return;
  std::sort(points, points + n, [flag](const cPoint2D& a, const cPoint2D& b) {
    return Before(Key(a, flag), Key(b, flag));
  });
}

void SortPointsXY(cPoint2D* points, std::int32_t n, std::int32_t flag) {
  if (n <= 0) return;
  std::sort(points, points + n, [flag](const cPoint2D& a, const cPoint2D& b) {
    // Equal keys are found by asking Before both ways, not with ==, so that two NaN keys also go
    // on to the tie key.
    if (Before(Key(a, flag), Key(b, flag))) return true;
    if (Before(Key(b, flag), Key(a, flag))) return false;
    return Before(TieKey(a, flag), TieKey(b, flag));
  });
}

void SortTPoints(TPoint* points, std::int32_t n, std::int32_t flag) {
  if (n <= 0) return;
  std::sort(points, points + n, [flag](const TPoint& a, const TPoint& b) {
    return flag == 0 ? a.x < b.x : a.y < b.y;
  });
}
