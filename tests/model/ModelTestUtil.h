#pragma once
// Shared helpers of the model tests: a record's written bytes and the values
// found at given offsets of them.

#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/Zu_stream.h"
#include "model/Zu_files.h"

using Bytes = std::vector<std::uint8_t>;

// The date-version records are written at, for reading back what a test wrote.
inline constexpr std::int32_t kVersioneCorrente = TESTATA_DATI::kVersioneCorrente;

template <class Rec>
Bytes Scrivi(const Rec& rec) {
  ZuWriter w;
  rec.Write(w);
  return w.Take();
}

template <class T>
T ValoreA(const Bytes& b, std::size_t offset) {
  T v{};
  if (offset + sizeof v <= b.size()) std::memcpy(&v, b.data() + offset, sizeof v);
  return v;
}

inline double DoubleA(const Bytes& b, std::size_t offset) { return ValoreA<double>(b, offset); }
inline std::int32_t Int32A(const Bytes& b, std::size_t offset) {
  return ValoreA<std::int32_t>(b, offset);
}

// The NUL-terminated text at `offset` (at most `size` bytes, raw).
inline std::string TestoA(const Bytes& b, std::size_t offset, std::size_t size) {
  std::string s;
  for (std::size_t i = offset; i < offset + size && i < b.size() && b[i]; ++i)
    s += char(b[i]);
  return s;
}

inline bool ZeriA(const Bytes& b, std::size_t offset, std::size_t n) {
  for (std::size_t i = offset; i < offset + n; ++i)
    if (i >= b.size() || b[i] != 0) return false;
  return true;
}

// Sets `normativa` of the global header for the life of the object.
class NormativaTemporanea {
 public:
  explicit NormativaTemporanea(std::int32_t normativa);
  ~NormativaTemporanea();
  NormativaTemporanea(const NormativaTemporanea&) = delete;
  NormativaTemporanea& operator=(const NormativaTemporanea&) = delete;

 private:
  std::int32_t vecchia_;
};
