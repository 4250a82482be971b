/*
 * Encodes the whole picture in memory and calls SaveFileAtomic only if that succeeded, so a
 * picture that cannot be encoded leaves the file at `path` untouched.
 */
#include "foundation/Zu_immagine.h"

#include <cstdint>
#include <vector>

#include "foundation/Zu_file.h"
#include "platform/Tbmp.h"

bool SaveJpeg(const std::string& path, const TRgbPixels& pixels, int quality, std::string* error) {
  std::vector<std::uint8_t> bytes;
  return EncodeJpeg(pixels, quality, bytes, error) && SaveFileAtomic(path, bytes, error);
}

bool SaveBmp(const std::string& path, const TRgbPixels& pixels, std::string* error) {
  std::vector<std::uint8_t> bytes;
  return EncodeBmp(pixels, bytes, error) && SaveFileAtomic(path, bytes, error);
}
