#pragma once
// JPEG pictures on libjpeg(-turbo), as the program writes them: baseline (not
// progressive), colour, the given quality, and the pixels' resolution as the
// JFIF density in dots per inch. libjpeg reports a failure through an error
// handler of our own, which ends the C part of the work without leaving a
// C++ frame half unwound; the caller gets false and the library's reason.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Timage.h"

// The quality of every JPEG the program writes.
inline constexpr int kJpegQuality = 90;

// Encodes the pixels into `out` (replaced). False, `out` empty and the
// reason in `error`, when libjpeg refuses them (an empty picture) or fails.
// Quality runs from 1 to 100.
bool EncodeJpeg(const TRgbPixels& pixels, int quality, std::vector<std::uint8_t>& out, std::string* error = nullptr);
