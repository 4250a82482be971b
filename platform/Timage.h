#pragma once
// Pictures as plain pixels, for the code that writes or hands over a picture
// without Qt: the report's JPEG figures, the BMP and JPEG exports and the
// clipboard. Rows run top to bottom, three bytes a pixel in the order red,
// green, blue. platform/qt/TQtImage.h turns a QImage into these.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// Pixels someone else owns: `stride` bytes from the start of one row to the
// next (at least 3 * width). The resolution travels with them, in dots per
// inch, for the writers that store one.
struct TRgbPixels {
  const std::uint8_t* data = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;
  int dpi = 96;

  bool Empty() const { return width <= 0 || height <= 0 || !data; }
  const std::uint8_t* Row(int y) const { return data + y * stride; }
};

// Pixels of its own, rows packed (stride = 3 * width).
struct TRgbImage {
  int width = 0;
  int height = 0;
  int dpi = 96;
  std::vector<std::uint8_t> rgb;

  TRgbImage() = default;
  // A picture of width x height in one colour (0x00BBGGRR); sizes below 1 give
  // an empty picture.
  TRgbImage(int w, int h, std::int32_t color = 0xFFFFFF)
      : width(w > 0 && h > 0 ? w : 0), height(w > 0 && h > 0 ? h : 0) {
    rgb.resize(std::size_t(width) * std::size_t(height) * 3);
    for (std::size_t i = 0; i < rgb.size(); i += 3) {
      rgb[i] = std::uint8_t(color & 0xFF);
      rgb[i + 1] = std::uint8_t((color >> 8) & 0xFF);
      rgb[i + 2] = std::uint8_t((color >> 16) & 0xFF);
    }
  }
  // A copy of someone else's pixels.
  explicit TRgbImage(const TRgbPixels& p) : width(p.Empty() ? 0 : p.width), height(p.Empty() ? 0 : p.height), dpi(p.dpi) {
    rgb.resize(std::size_t(width) * std::size_t(height) * 3);
    for (int y = 0; y < height; ++y)
      std::copy_n(p.Row(y), std::size_t(width) * 3, rgb.begin() + std::ptrdiff_t(y) * width * 3);
  }

  TRgbPixels View() const { return {rgb.data(), width, height, std::ptrdiff_t(width) * 3, dpi}; }
  // The colour at (x, y) as 0x00BBGGRR; the point must lie inside.
  std::int32_t Pixel(int x, int y) const {
    const std::uint8_t* p = &rgb[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3];
    return std::int32_t(p[0] | p[1] << 8 | p[2] << 16);
  }
};
