#pragma once
// Windows bitmap files as the program writes them: 24 bits a pixel, no
// compression, rows bottom-up padded to four bytes, and the pixels'
// resolution in pixels per metre.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Timage.h"

// Encodes the pixels into `out` (replaced). False, `out` empty and the
// reason in `error`, for an empty picture or one too large for the format's
// 32-bit sizes.
bool EncodeBmp(const TRgbPixels& pixels, std::vector<std::uint8_t>& out, std::string* error = nullptr);
