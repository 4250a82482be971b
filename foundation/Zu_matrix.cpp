/*
 * Stores a matrix as rows of doubles, either in full or, with band_ set, as the upper half of a
 * symmetric band in which column j of row i stands for element (i, i + j). With diagonal_ set,
 * Multiply uses the diagonal alone. A band system goes through FactorBand, which overwrites the
 * matrix with its factors, and then Solve for each right-hand side. TakeStorage moves the rows
 * without the flags, so assignment and Read set those themselves.
 */
#include "foundation/Zu_matrix.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Absolute limits, not scaled to the matrix: a smaller pivot makes InvertMatrice, or Solve on a
// full matrix, give up.
constexpr double kInversePivot = 1e-12;
constexpr double kSolveDiagonal = 1e-20;
constexpr std::size_t kHeaderBytes = 16;
// No matrix of the program comes near this size; it keeps a damaged header
// from asking for millions of empty rows when cols is 0.
constexpr std::int32_t kMaxReadDimension = 1 << 20;

std::int32_t NonNegative(std::int32_t n) { return n < 0 ? 0 : n; }

}  // namespace

Vettore::Vettore(std::int32_t n) : v_(std::size_t(NonNegative(n))) {}

double Vettore::Dot(const Vettore& other) const {
  double s = 0;
  const std::int32_t n = std::min(Count(), other.Count());
  for (std::int32_t i = 0; i < n; ++i) s += Item(i) * other.Item(i);
  return s;
}

Matrice::Matrice(std::int32_t n) : Matrice(n, n) {}

Matrice::Matrice(std::int32_t rows, std::int32_t cols)
    : rows_(NonNegative(rows)),
      cols_(NonNegative(cols)),
      rows_data_(std::size_t(rows_), std::vector<double>(std::size_t(cols_))) {}

Matrice& Matrice::operator=(const Matrice& source) {
  if (this == &source) return *this;
  if (source.rows_ != rows_ || source.cols_ != cols_) {
    Free();
    Matrice zero(source.rows_, source.cols_);
    TakeStorage(zero);
  }
  band_ = source.band_;
  diagonal_ = source.diagonal_;
  if (!diagonal_) {
    rows_data_ = source.rows_data_;
    return *this;
  }
  // Only the diagonal is copied. In a target that kept its size the other entries stay as they
  // were, and Multiply ignores them while diagonal_ is set.
  for (std::size_t i = 0; i < rows_data_.size(); ++i) {
    const std::size_t k = DiagonalPlace(std::int32_t(i));
    if (k < rows_data_[i].size()) rows_data_[i][k] = source.rows_data_[i][k];
  }
  return *this;
}

void Matrice::ZeroRows(std::int32_t from) {
  for (std::int32_t i = std::max(from, 0); i < rows_; ++i)
    std::fill(rows_data_[std::size_t(i)].begin(), rows_data_[std::size_t(i)].end(), 0.0);
}

std::int64_t Matrice::CountNonZero(std::int64_t* total) const {
  std::int64_t count = 0;
  for (const auto& row : rows_data_)
    count += std::count_if(row.begin(), row.end(), [](double v) { return v != 0.0; });
  if (total) *total = std::int64_t(rows_) * cols_;
  return count;
}

double Matrice::Density() const {
  std::int64_t total = 0;
  const std::int64_t count = CountNonZero(&total);
  return total == 0 ? 0.0 : double(count) / double(total);
}

double& Matrice::DiagonalAddress(std::int32_t i) {
  return rows_data_[std::size_t(i)][DiagonalPlace(i)];
}

double Matrice::DiagonalValue(std::int32_t i) const {
  const auto& row = rows_data_[std::size_t(i)];
  const std::size_t k = DiagonalPlace(i);
  return k < row.size() ? row[k] : 0.0;
}

double Matrice::MaxDiagonal(std::int32_t* row) const {
  double best = 0;
  std::int32_t at = -1;
  for (std::int32_t i = 0; i < rows_; ++i) {
    const double v = std::fabs(DiagonalValue(i));
    // The comparison is strict, so the first of equal values wins and an all-zero diagonal leaves
    // the row at -1.
    if (v > best) {
      best = v;
      at = i;
    }
  }
  if (row) *row = at;
  return best;
}

Vettore Matrice::Diagonal() const {
  Vettore d(rows_);
  for (std::int32_t i = 0; i < rows_; ++i) d[i] = DiagonalValue(i);
  return d;
}

Vettore Matrice::Multiply(const Vettore& v) const {
  Vettore r(rows_);
  for (std::int32_t i = 0; i < rows_; ++i) {
    const double* a = Row(i);
    if (diagonal_) {
      r[i] = DiagonalValue(i) * v[i];
    } else if (band_) {
      // Each off-diagonal entry is stored once but acts at (i, i + j) and (i + j, i); j > 0 keeps
      // the diagonal from counting twice.
      for (std::int32_t j = 0; j < cols_ && i + j < rows_; ++j) {
        r[i] += a[j] * v[i + j];
        if (j > 0) r[i + j] += a[j] * v[i];
      }
    } else {
      for (std::int32_t j = 0; j < cols_; ++j) r[i] += a[j] * v[j];
    }
  }
  return r;
}

Vettore Matrice::RowSums(bool absolute) const {
  Vettore r(rows_);
  for (std::int32_t i = 0; i < rows_; ++i) {
    const double* a = Row(i);
    for (std::int32_t j = 0; j < cols_; ++j) {
      const double v = absolute ? std::fabs(a[j]) : a[j];
      r[i] += v;
      if (band_ && j > 0 && i + j < rows_) r[i + j] += v;
    }
  }
  return r;
}

void Matrice::Resize(std::int32_t rows, std::int32_t cols) {
  rows = NonNegative(rows);
  cols = NonNegative(cols);
  if (rows == rows_ && cols == cols_) return;
  rows_data_.resize(std::size_t(rows), std::vector<double>(std::size_t(cols_)));
  rows_ = rows;
  if (cols != cols_)
    for (auto& row : rows_data_) row.resize(std::size_t(cols));
  cols_ = cols;
}

void Matrice::TakeStorage(Matrice& other) {
  rows_data_.swap(other.rows_data_);
  std::swap(rows_, other.rows_);
  std::swap(cols_, other.cols_);
}

void Matrice::Free() {
  // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
  std::vector<std::vector<double>>().swap(rows_data_);
  rows_ = cols_ = 0;
  band_ = diagonal_ = false;
}

// Elimination in place without row exchanges. Afterwards a[0] holds the pivot and a[j] the
// multipliers: the rows {4, 2} and {3, 0}, standing for the matrix 4 2 / 2 3, become {4, 0.5} and
// {2, 0}.
void Matrice::FactorBand() {
  const std::int32_t n = rows_, w = cols_;
  if (w == 0) return;
  for (std::int32_t i = 0; i < n; ++i) {
    double* a = Row(i);
    const double d = a[0];
    if (d == 0.0) continue;  // a row without stiffness is skipped, not refused
    for (std::int32_t j = 1; j < w; ++j) {
      const double c = a[j];
      if (c == 0.0) continue;
      const double e = c / d;
      if (i + j < n) {
        double* below = Row(i + j);
        for (std::int32_t k = 0; j + k < w; ++k) below[k] -= e * a[j + k];
      }
      // Stored only now because the loop above still needs the original a[j].
      a[j] = e;
    }
  }
}

void Matrice::SolveBand(Vettore& b, double& work) const {
  const std::int32_t n = rows_, w = cols_;
  work = 0;
  if (w == 0) return;
  for (std::int32_t i = 0; i < n; ++i) {
    const double* a = Row(i);
    if (a[0] == 0.0 || b[i] == 0.0) continue;
    for (std::int32_t j = 1; j < w && i + j < n; ++j) b[i + j] -= b[i] * a[j];
  }
  for (std::int32_t i = n - 1; i >= 0; --i) {
    const double* a = Row(i);
    if (a[0] == 0.0) continue;
    double x = b[i] / a[0];
    // Added before the unknowns below are subtracted, so with no zero pivot the sum equals the
    // original b times the solution. For factors {4, 0.5} and {2, 0} and b = {8, 8} it is 4 * 2 +
    // 8 * 2 = 24, with solution {1, 2}.
    work += b[i] * x;
    for (std::int32_t j = 1; j < w && i + j < n; ++j) x -= a[j] * b[i + j];
    b[i] = x;
  }
}

bool Matrice::Solve(Vettore& b, double* work) const {
  if (band_) {
    double w = 0;
    SolveBand(b, w);
    if (work) *work = w;
    return true;
  }
  // A full matrix must already hold its LU factors, with the unit diagonal of L left out. b turns
  // into the solution, so a copy is kept for the work; a refused pivot leaves b partly changed.
  const std::int32_t n = rows_;
  if (cols_ < n) return false;
  const Vettore b0 = b;
  for (std::int32_t j = 1; j < n; ++j) {
    const double* a = Row(j);
    for (std::int32_t k = 0; k < j; ++k) b[j] -= a[k] * b[k];
  }
  for (std::int32_t i = n - 1; i >= 0; --i) {
    const double* a = Row(i);
    if (std::fabs(a[i]) < kSolveDiagonal) return false;
    double x = b[i];
    for (std::int32_t k = i + 1; k < n; ++k) x -= a[k] * b[k];
    b[i] = x / a[i];
  }
  if (work) *work = b0.Dot(b);
  return true;
}

std::size_t Matrice::Write(ZuWriter& w, bool dataOnly) const {
  const std::size_t start = w.Size();
  if (!dataOnly) {
    w.WriteInt32(rows_);
    w.WriteInt32(cols_);
    w.WriteInt32(band_ ? 1 : 0);
    w.WriteInt32(diagonal_ ? 1 : 0);
  }
  for (const auto& row : rows_data_)
    for (double v : row) w.WriteDouble(v);
  return w.Size() - start;
}

std::size_t Matrice::Read(ZuReader& r) {
  // Emptied first, so a failure below leaves a 0 x 0 matrix.
  Free();
  std::int32_t rows = 0, cols = 0, band = 0, diagonal = 0;
  r.ReadInt32(rows);
  r.ReadInt32(cols);
  r.ReadInt32(band);
  r.ReadInt32(diagonal);
  // Requiring the announced doubles to fit in the bytes left, before anything is allocated, keeps
  // a damaged header from causing a huge allocation.
  const bool sizesOk = r.Ok() && rows >= 0 && cols >= 0 && rows <= kMaxReadDimension &&
                       cols <= kMaxReadDimension &&
                       std::uint64_t(rows) * std::uint64_t(cols) <= r.Left() / sizeof(double);
  if (!sizesOk) {
    r.Fail();
    return 0;
  }
  Matrice fresh(rows, cols);
  fresh.band_ = band != 0;
  fresh.diagonal_ = diagonal != 0;
  for (auto& row : fresh.rows_data_)
    for (double& v : row) r.ReadDouble(v);
  if (!r.Ok()) return 0;
  TakeStorage(fresh);
  band_ = fresh.band_;
  diagonal_ = fresh.diagonal_;
  return kHeaderBytes + std::size_t(rows) * std::size_t(cols) * sizeof(double);
}

Matrice InvertMatrice(const Matrice& a, std::int32_t* ok) {
  const std::int32_t n = a.Rows();
  Matrice w = a;
  auto fail = [&] {
    if (ok) *ok = 0;
    // A failure returns zeros in the size of `a` rather than a half-reduced matrix.
    w.ZeroRows(0);
    return w;
  };
  if (ok) *ok = 1;
  if (a.Cols() != n) return fail();
  for (std::int32_t i = 0; i < n; ++i) {
    double* pivotRow = w.Row(i);
    const double p = pivotRow[i];
    // Pivots are taken down the diagonal and rows are never exchanged, so even an invertible
    // matrix can be refused: 0 1 / 1 0 fails at once.
    if (std::fabs(p) < kInversePivot) return fail();
    // The pivot column is reused to build the inverse, starting from 1 here and 0 in the other
    // rows. For 2 1 / 1 1 the first step gives 0.5 0.5 / -0.5 0.5 and the second the inverse, 1 -1
    // / -1 2.
    pivotRow[i] = 1.0;
    for (std::int32_t k = 0; k < n; ++k) pivotRow[k] /= p;
    for (std::int32_t j = 0; j < n; ++j) {
      if (j == i) continue;
      double* row = w.Row(j);
      const double f = row[i];
      row[i] = 0.0;
      for (std::int32_t k = 0; k < n; ++k) row[k] -= f * pivotRow[k];
    }
  }
  return w;
}
