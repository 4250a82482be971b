/*
 * Moves stored fields between a byte buffer and program values, with text held as UTF-8 in memory
 * and as Windows-1252 in the buffer. Reads go through Take, which either advances the cursor or
 * fails the reader for good, so a caller may test a whole record once. Writes just append.
 */
#include "foundation/Zu_stream.h"

#include <bit>
#include <cstring>

#include "platform/Zu_cp1252.h"

static_assert(std::endian::native == std::endian::little,
              "stored files are little-endian and are copied as such");

// Null data counts as zero bytes whatever size says, so the first non-empty read fails.
ZuReader::ZuReader(const void* data, std::size_t size)
    : data_(static_cast<const std::uint8_t*>(data)), size_(data ? size : 0) {}

ZuReader::ZuReader(std::span<const std::uint8_t> bytes) : ZuReader(bytes.data(), bytes.size()) {}

bool ZuReader::ReadBytes(void* out, std::size_t n) {
  const std::uint8_t* p = Take(n);
  if (!p) {
    // The n tests here and below keep a possibly null out away from memset and memcpy, which need
    // valid pointers even for zero bytes.
    if (n) std::memset(out, 0, n);
    return false;
  }
  if (n) std::memcpy(out, p, n);
  return true;
}

bool ZuReader::Skip(std::size_t n) { return Take(n) != nullptr; }

bool ZuReader::ReadText(std::string& utf8, std::size_t fieldSize) {
  const std::uint8_t* p = Take(fieldSize);
  if (!p) {
    utf8.clear();
    return false;
  }
  const void* nul = std::memchr(p, 0, fieldSize);
  const std::size_t len = nul ? std::size_t(static_cast<const std::uint8_t*>(nul) - p) : fieldSize;
  utf8 = Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(p), len));
  return true;
}

bool ZuReader::ReadCount(std::int32_t& count, std::size_t itemSize, std::int32_t maxCount) {
  if (!ReadInt32(count)) return false;
  // Dividing the bytes left avoids an overflowing product: 20 bytes hold 20 / 16 = 1 item, so a
  // count of 2 fails.
  const bool fits = count >= 0 && count <= maxCount &&
                    (itemSize == 0 || std::size_t(count) <= Left() / itemSize);
  if (!fits) {
    count = 0;
    ok_ = false;
  }
  return fits;
}

void ZuWriter::WriteBytes(const void* data, std::size_t n) {
  const auto* p = static_cast<const std::uint8_t*>(data);
  bytes_.insert(bytes_.end(), p, p + n);
}

void ZuWriter::WriteZeros(std::size_t n) { bytes_.insert(bytes_.end(), n, 0); }

void ZuWriter::WriteText(std::string_view utf8, std::size_t fieldSize) {
  if (fieldSize == 0) return;
  std::string text = Utf8ToCp1252(utf8);
  // Windows-1252 is one byte per character, so any byte count is a boundary.
  if (text.size() > fieldSize - 1) text.resize(fieldSize - 1);
  WriteBytes(text.data(), text.size());
  // At least one zero is written: ten characters in a field of 8 keep 7 bytes and one NUL.
  WriteZeros(fieldSize - text.size());
}
