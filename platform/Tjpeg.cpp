#include "platform/Tjpeg.h"

#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

namespace {

struct JpegErrors {
  jpeg_error_mgr base;  // first: libjpeg holds a pointer to it
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void FailJpeg(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// Warnings are not the user's business; a real failure ends in FailJpeg.
void IgnoreJpegMessage(j_common_ptr, int) {}

// All of libjpeg's work, in a frame that holds no C++ object with a
// destructor, so the jump back from FailJpeg unwinds nothing. The buffer is
// malloc'd by libjpeg and freed by the caller.
bool Compress(const TRgbPixels& pixels, int quality, unsigned char** buffer, unsigned long* size,
              JpegErrors* errors) {
  jpeg_compress_struct info;
  info.err = jpeg_std_error(&errors->base);
  errors->base.error_exit = FailJpeg;
  errors->base.emit_message = IgnoreJpegMessage;
  if (setjmp(errors->jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, buffer, size);
  info.image_width = JDIMENSION(pixels.width > 0 ? pixels.width : 0);
  info.image_height = JDIMENSION(pixels.height > 0 ? pixels.height : 0);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  info.write_JFIF_header = TRUE;
  info.density_unit = 1;  // dots per inch
  info.X_density = std::uint16_t(pixels.dpi);
  info.Y_density = std::uint16_t(pixels.dpi);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(pixels.Row(int(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

bool EncodeJpeg(const TRgbPixels& pixels, int quality, std::vector<std::uint8_t>& out, std::string* error) {
  out.clear();
  JpegErrors errors{};
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  const TRgbPixels usable = pixels.data ? pixels : TRgbPixels{};  // no rows to read without data
  const bool done = Compress(usable, quality, &buffer, &size, &errors);
  if (done) out.assign(buffer, buffer + size);
  std::free(buffer);
  if (!done && error) *error = std::string("JPEG: ") + errors.message;
  return done;
}
