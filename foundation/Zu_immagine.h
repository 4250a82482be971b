#pragma once
// Picture files: the JPEG and BMP encoders of the platform layer
// (platform/Tjpeg.h, platform/Tbmp.h) with the file written whole and
// atomically, so a failed export leaves no half picture over an old one.

#include <string>

#include "platform/Tjpeg.h"

// Writes the pixels as a JPEG of `quality` to `path`. False, with the reason
// in `error`, when encoding fails or the file cannot be written (a folder
// that does not exist, no permission).
bool SaveJpeg(const std::string& path, const TRgbPixels& pixels, int quality = kJpegQuality,
              std::string* error = nullptr);
// The same as a 24-bit BMP.
bool SaveBmp(const std::string& path, const TRgbPixels& pixels, std::string* error = nullptr);
