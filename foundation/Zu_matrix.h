#pragma once
// Small dense, symmetric-band and diagonal matrices of doubles with the vector
// that goes with them: products, the Gauss-Jordan inverse, and the root-free
// band factorisation A = L D L^T with its solution. Not a general linear-algebra
// library: there is no pivoting, and indexes are the caller's to keep in range.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/Zu_stream.h"

// A vector of n doubles, zero when made.
class Vettore {
 public:
  explicit Vettore(std::int32_t n = 0);

  std::int32_t Count() const { return static_cast<std::int32_t>(v_.size()); }
  double& Item(std::int32_t i) { return v_[std::size_t(i)]; }
  double Item(std::int32_t i) const { return v_[std::size_t(i)]; }
  double& operator[](std::int32_t i) { return Item(i); }
  double operator[](std::int32_t i) const { return Item(i); }

  // Sum of a_i b_i over this vector's elements; elements that `other` lacks count as 0.
  double Dot(const Vettore& other) const;

 private:
  std::vector<double> v_;
};

// A matrix held row by row in one of three storage modes:
// - dense: row i holds a(i, 0) .. a(i, cols - 1);
// - symmetric band (IsBand): the matrix is rows x rows and symmetric; row i
//   holds its upper band a(i, i) .. a(i, i + cols - 1), so cols is the band
//   width with the diagonal; places past the last column hold no entry;
// - diagonal (IsDiagonal, with either of the above): only the diagonal is used.
// The diagonal entry of row i is its stored value 0 in band storage and its
// value i in dense storage.
class Matrice {
 public:
  Matrice() = default;
  // n x n dense zero matrix.
  explicit Matrice(std::int32_t n);
  // rows x cols dense zero matrix; with cols = 0 the rows hold no values.
  Matrice(std::int32_t rows, std::int32_t cols);
  Matrice(const Matrice&) = default;
  Matrice(Matrice&&) noexcept = default;
  // Takes the source's size and flags. A source with the diagonal flag gives
  // only its diagonal: when the sizes already match, the other stored values
  // of this matrix stay as they were.
  Matrice& operator=(const Matrice& source);

  std::int32_t Rows() const { return rows_; }
  std::int32_t Cols() const { return cols_; }
  bool IsBand() const { return band_; }
  bool IsDiagonal() const { return diagonal_; }
  void SetBand(bool band) { band_ = band; }
  void SetDiagonal(bool diagonal) { diagonal_ = diagonal; }

  // The cols stored values of row i.
  double* Row(std::int32_t i) { return rows_data_[std::size_t(i)].data(); }
  const double* Row(std::int32_t i) const { return rows_data_[std::size_t(i)].data(); }

  // Zeroes every row from `from` to the last.
  void ZeroRows(std::int32_t from);
  // Stored values that are not 0.0; *total receives rows x cols.
  std::int64_t CountNonZero(std::int64_t* total = nullptr) const;
  // CountNonZero / (rows x cols); 0 for a matrix without values.
  double Density() const;

  double& DiagonalAddress(std::int32_t i);
  void AddDiagonal(std::int32_t i, double x) { DiagonalAddress(i) += x; }
  void ScaleDiagonal(std::int32_t i, double x) { DiagonalAddress(i) *= x; }
  // The largest absolute diagonal value; *row receives its row (the first of
  // equal values), or -1 when every diagonal value is 0.
  double MaxDiagonal(std::int32_t* row = nullptr) const;
  Vettore Diagonal() const;

  // The product with v: band storage uses both halves of the symmetric matrix.
  // v holds at least cols elements (dense) or rows elements (band, diagonal).
  Vettore Multiply(const Vettore& v) const;
  // Sums of each row's values, or of their absolute values; in band storage
  // the symmetric lower half counts too.
  Vettore RowSums(bool absolute = false) const;

  // Changes the size keeping the values that stay; new places are zero.
  void Resize(std::int32_t rows, std::int32_t cols);
  // Drops every value; size and both flags become 0.
  void Free();

  // Factorises a symmetric band matrix in place into L D L^T: row i then holds
  // d_i and the multipliers l(i + j, i). Rows whose diagonal is exactly 0 are
  // left alone rather than failing.
  void FactorBand();
  // Solves A x = b with the factor of FactorBand; b is overwritten by x and
  // `work` receives b^T x (the original b). Rows with a zero diagonal keep their b.
  void SolveBand(Vettore& b, double& work) const;
  // Band storage: SolveBand. Dense: the matrix is taken as an LU factor (unit
  // L below the diagonal, U on and above) and b is overwritten by the solution;
  // false, with b partly solved, at a diagonal value below 1e-20 in magnitude
  // (and at once when there are fewer columns than rows).
  // *work receives b^T x when asked for and the solution is complete.
  bool Solve(Vettore& b, double* work = nullptr) const;

  // Binary image, little-endian: int32 rows, cols, band flag, diagonal flag,
  // then the rows' values; dataOnly leaves out the 16-byte header. Returns the
  // number of bytes written.
  std::size_t Write(ZuWriter& w, bool dataOnly = false) const;
  // Reads the image with its header. Returns the bytes read, or 0 (the matrix
  // then empty, the reader failed) when the sizes are negative, too large, or
  // the values are not all there.
  std::size_t Read(ZuReader& r);

 private:
  std::size_t DiagonalPlace(std::int32_t i) const { return band_ ? 0 : std::size_t(i); }
  // Exchanges the rows and the size with `other`; the flags stay.
  void TakeStorage(Matrice& other);
  // The diagonal value of row i, 0 where the row does not hold it.
  double DiagonalValue(std::int32_t i) const;

  bool band_ = false;
  bool diagonal_ = false;
  std::int32_t rows_ = 0;
  std::int32_t cols_ = 0;
  std::vector<std::vector<double>> rows_data_;
};

// The inverse of the dense square matrix a by Gauss-Jordan elimination without
// pivoting. A pivot below 1e-12 in magnitude (also a zero that row exchanges
// would cure) or a matrix that is not square gives the zero matrix of a's size
// and *ok = 0; else *ok = 1.
Matrice InvertMatrice(const Matrice& a, std::int32_t* ok = nullptr);
