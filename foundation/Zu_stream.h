#pragma once
// Bounded little-endian reader and writer for every binary file of the program.
//
// Stored records are read and written field by field at their documented
// offsets, never as raw struct images: the layouts are those of a 32-bit build
// and must not depend on this compiler's padding.
//
// The reader is a cursor over a byte buffer that knows where the data ends.
// A read that would pass the end fails, leaves the target zeroed and makes the
// reader fail for good (sticky), so a record reader can read all its fields and
// check `Ok()` once at the end. Nothing past the buffer is ever touched.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ZuReader {
 public:
  ZuReader(const void* data, std::size_t size);
  explicit ZuReader(std::span<const std::uint8_t> bytes);

  bool Ok() const { return ok_; }
  std::size_t Pos() const { return pos_; }
  std::size_t Left() const { return ok_ ? size_ - pos_ : 0; }
  // Marks the data as unusable (a count out of range, a bad tag): later reads fail.
  void Fail() { ok_ = false; }

  // The fixed-size fields are read inline: a load spends most of its time
  // here, one field at a time.
  bool ReadInt32(std::int32_t& v) { return ReadField(v); }
  bool ReadUInt8(std::uint8_t& v) { return ReadField(v); }
  bool ReadInt16(std::int16_t& v) { return ReadField(v); }
  bool ReadDouble(double& v) { return ReadField(v); }
  bool ReadFloat(float& v) { return ReadField(v); }
  // n doubles stored one after the other, with one bound check.
  bool ReadDoubles(double* out, std::size_t n) {
    const std::uint8_t* p = n <= SIZE_MAX / 8 ? Take(8 * n) : Take(SIZE_MAX);
    if (!p) {
      std::fill_n(out, n, 0.0);
      return false;
    }
    std::memcpy(out, p, 8 * n);
    return true;
  }
  bool ReadBytes(void* out, std::size_t n);
  bool Skip(std::size_t n);
  // A fixed field of `fieldSize` bytes of NUL-padded Windows-1252 text, decoded
  // to UTF-8. The text ends at the first NUL or at the field's end.
  bool ReadText(std::string& utf8, std::size_t fieldSize);

  // Value-returning forms: 0 (or empty) once the reader has failed.
  std::int32_t Int32() {
    std::int32_t v;
    ReadInt32(v);
    return v;
  }
  double Double() {
    double v;
    ReadDouble(v);
    return v;
  }
  float Float() {
    float v;
    ReadFloat(v);
    return v;
  }

  // Reads an int32 count of items stored `itemSize` bytes each and accepts it
  // only when 0 <= count <= maxCount and the items fit in the bytes left;
  // otherwise the reader fails. Call it before allocating for the items.
  bool ReadCount(std::int32_t& count, std::size_t itemSize, std::int32_t maxCount = INT32_MAX);

 private:
  const std::uint8_t* Take(std::size_t n) {
    if (!ok_ || n > size_ - pos_) {
      ok_ = false;
      return nullptr;
    }
    const std::uint8_t* p = data_ + pos_;
    pos_ += n;
    return p;
  }
  template <class T>
  bool ReadField(T& v) {
    const std::uint8_t* p = Take(sizeof v);
    if (!p) {
      v = T{};
      return false;
    }
    std::memcpy(&v, p, sizeof v);
    return true;
  }

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

// Appends little-endian fields to a growing byte buffer. Writing to memory
// cannot fail; the file is written whole, atomically, by SaveFileAtomic.
class ZuWriter {
 public:
  void WriteInt32(std::int32_t v) { WriteField(v); }
  void WriteUInt8(std::uint8_t v) { WriteField(v); }
  void WriteInt16(std::int16_t v) { WriteField(v); }
  void WriteDouble(double v) { WriteField(v); }
  void WriteFloat(float v) { WriteField(v); }
  void WriteBytes(const void* data, std::size_t n);
  // n zero bytes: the padding of a stored record.
  void WriteZeros(std::size_t n);
  // UTF-8 text into a fixed NUL-padded field of `fieldSize` bytes, encoded as
  // Windows-1252. At most fieldSize - 1 bytes of text are kept, so the field
  // always holds its terminating NUL; the cut falls between characters.
  void WriteText(std::string_view utf8, std::size_t fieldSize);

  std::size_t Size() const { return bytes_.size(); }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

  // Room for n more bytes, so that a large file is not copied as it grows.
  void Reserve(std::size_t n) { bytes_.reserve(bytes_.size() + n); }

 private:
  template <class T>
  void WriteField(T v) {
    const std::size_t at = bytes_.size();
    bytes_.resize(at + sizeof v);
    std::memcpy(bytes_.data() + at, &v, sizeof v);
  }

  std::vector<std::uint8_t> bytes_;
};
