/*
 * Builds a complete bitmap file in memory: two headers, then the pixel rows turned upside down and
 * from red-green-blue to blue-green-red. Sizes are checked before the buffer is allocated. The
 * buffer starts zeroed, so row padding and header fields not written here stay zero.
 */
#include "platform/Tbmp.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr double kInchesPerMetre = 1 / 0.0254;

// Low byte first, whatever the host's byte order. The caller must have sized `out` already.
void Put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  out[at] = std::uint8_t(v);
  out[at + 1] = std::uint8_t(v >> 8);
}

void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  Put16(out, at, v & 0xFFFF);
  Put16(out, at + 2, v >> 16);
}

}  // namespace

bool EncodeBmp(const TRgbPixels& pixels, std::vector<std::uint8_t>& out, std::string* error) {
  out.clear();
  if (pixels.Empty()) {
    if (error) *error = "BMP: empty picture";
    return false;
  }
  // Rounds up to a multiple of four: 5 pixels take 15 bytes and get a row of 16.
  const std::size_t rowSize = (std::size_t(pixels.width) * 3 + 3) & ~std::size_t(3);
  const std::size_t dataSize = rowSize * std::size_t(pixels.height);
  const std::size_t headers = kFileHeaderSize + kInfoHeaderSize;
  // The division finds a product that wrapped around; the second test keeps the whole file,
  // headers included, within 32 bits.
  if (dataSize / rowSize != std::size_t(pixels.height) ||
      dataSize > std::numeric_limits<std::uint32_t>::max() - headers) {
    if (error) *error = "BMP: picture too large";
    return false;
  }
  out.assign(headers + dataSize, 0);
  out[0] = 'B';
  out[1] = 'M';
  Put32(out, 2, std::uint32_t(headers + dataSize));
  Put32(out, 10, std::uint32_t(headers));
  Put32(out, 14, kInfoHeaderSize);
  Put32(out, 18, std::uint32_t(pixels.width));
  Put32(out, 22, std::uint32_t(pixels.height));  // positive: bottom-up
  Put16(out, 26, 1);                             // planes
  Put16(out, 28, 24);                            // bits a pixel
  Put32(out, 34, std::uint32_t(dataSize));
  // 96 dpi gives 3779.53, stored as 3780.
  const auto perMetre = std::uint32_t(std::lround(pixels.dpi * kInchesPerMetre));
  Put32(out, 38, perMetre);
  Put32(out, 42, perMetre);
  for (int y = 0; y < pixels.height; ++y) {
    const std::uint8_t* from = pixels.Row(y);
    // Row 0 lands last in the file, and the bottom row directly after the headers.
    std::uint8_t* to = &out[headers + std::size_t(pixels.height - 1 - y) * rowSize];
    for (int x = 0; x < pixels.width; ++x, from += 3, to += 3) {
      to[0] = from[2];  // blue, green, red
      to[1] = from[1];
      to[2] = from[0];
    }
  }
  return true;
}
