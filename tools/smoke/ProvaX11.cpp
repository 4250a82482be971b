// The helper of the X11 smoke run, on the display it is started on:
//   qor_smoke start <program>   starts the program, waits (60 s at most) for
//                               the X server to map a window whose name begins
//                               with "Velmo", prints "<pid> <milliseconds>"
//   qor_smoke shot <file.png>   saves the whole screen
// The time is taken from the server's own map event, so it does not depend
// on how fast anything polls.
#include <poll.h>
#include <xcb/xcb.h>

#include <zlib.h>

#include <QElapsedTimer>
#include <QProcess>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

// A stall bound, not a speed limit: a start takes a few hundred milliseconds,
// but a machine loaded by other builds may stretch it to seconds. The start's
// speed is measured by BM_ProcessStartToMappedWindow.
constexpr int kAttesa = 60000;

std::string NomeFinestra(xcb_connection_t* c, xcb_window_t w) {
  const xcb_get_property_cookie_t cookie = xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> r(xcb_get_property_reply(c, cookie, nullptr), &std::free);
  if (!r) return {};
  return std::string(static_cast<const char*>(xcb_get_property_value(r.get())), std::size_t(xcb_get_property_value_length(r.get())));
}

int Avvia(const char* programma) {
  int schermo = 0;
  xcb_connection_t* c = xcb_connect(nullptr, &schermo);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (int i = 0; i < schermo; ++i) xcb_screen_next(&it);
  const std::uint32_t maschera = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, it.data->root, XCB_CW_EVENT_MASK, &maschera);
  xcb_flush(c);

  QElapsedTimer tempo;
  tempo.start();
  qint64 pid = 0;
  if (!QProcess::startDetached(QString::fromLocal8Bit(programma), {}, {}, &pid)) {
    std::fprintf(stderr, "cannot start %s\n", programma);
    return 1;
  }
  pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
  while (tempo.elapsed() < kAttesa) {
    while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
      const bool mappa = (e->response_type & 0x7f) == XCB_MAP_NOTIFY;
      const xcb_window_t w = reinterpret_cast<xcb_map_notify_event_t*>(e)->window;
      std::free(e);
      if (mappa && NomeFinestra(c, w).rfind("Velmo", 0) == 0) {
        std::printf("%lld %lld\n", static_cast<long long>(pid), static_cast<long long>(tempo.elapsed()));
        xcb_disconnect(c);
        return 0;
      }
    }
    poll(&fd, 1, 50);
  }
  std::fprintf(stderr, "no window of %s mapped in %d ms\n", programma, kAttesa);
  std::printf("%lld -1\n", static_cast<long long>(pid));
  xcb_disconnect(c);
  return 1;
}

// PNG chunks: big-endian length, type, data, CRC of type and data.
void Scrivi32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char((v >> shift) & 255));
}
void Blocco(std::string& out, const char* tipo, const std::string& dati) {
  Scrivi32(out, std::uint32_t(dati.size()));
  const std::string corpo = tipo + dati;
  out += corpo;
  Scrivi32(out, std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(corpo.data()), uInt(corpo.size()))));
}

// The whole screen as an 8-bit RGB PNG, read straight from the X server:
// no toolkit to start, so a picture costs a few tens of milliseconds (the
// smoke session takes one after every step). The screen must be 24 bits
// deep at 32 bits a pixel, as Xvfb's is.
int Schermata(const char* file) {
  int numero = 0;
  xcb_connection_t* c = xcb_connect(nullptr, &numero);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  const xcb_setup_t* setup = xcb_get_setup(c);
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
  for (int i = 0; i < numero; ++i) xcb_screen_next(&it);
  const std::uint32_t w = it.data->width_in_pixels, h = it.data->height_in_pixels;
  std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> immagine(
      xcb_get_image_reply(c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, it.data->root, 0, 0, w, h, ~0U), nullptr),
      &std::free);
  const std::size_t lunghezza = immagine ? std::size_t(xcb_get_image_data_length(immagine.get())) : 0;
  if (!immagine || immagine->depth != 24 || lunghezza != std::size_t(w) * h * 4) {
    std::fprintf(stderr, "the screen is not 24 bits deep at 32 bits a pixel\n");
    xcb_disconnect(c);
    return 1;
  }
  // Each pixel B, G, R, unused in the server's LSB-first order; MSB first reversed.
  const bool msb = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
  const std::uint8_t* pixel = xcb_get_image_data(immagine.get());
  std::string righe;
  righe.reserve(std::size_t(h) * (1 + 3 * std::size_t(w)));
  for (std::uint32_t y = 0; y < h; ++y) {
    righe.push_back(0);  // no filter
    for (std::uint32_t x = 0; x < w; ++x, pixel += 4) {
      righe.push_back(char(msb ? pixel[1] : pixel[2]));
      righe.push_back(char(msb ? pixel[2] : pixel[1]));
      righe.push_back(char(msb ? pixel[3] : pixel[0]));
    }
  }
  xcb_disconnect(c);
  uLongf compressi = compressBound(uLong(righe.size()));
  std::string idat(compressi, '\0');
  if (compress2(reinterpret_cast<Bytef*>(idat.data()), &compressi, reinterpret_cast<const Bytef*>(righe.data()),
                uLong(righe.size()), Z_BEST_SPEED) != Z_OK) {
    std::fprintf(stderr, "cannot compress the screen\n");
    return 1;
  }
  idat.resize(compressi);
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string ihdr;
  Scrivi32(ihdr, w);
  Scrivi32(ihdr, h);
  ihdr += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, no interlace
  Blocco(png, "IHDR", ihdr);
  Blocco(png, "IDAT", idat);
  Blocco(png, "IEND", {});
  std::FILE* f = std::fopen(file, "wb");
  const bool scritto = f && std::fwrite(png.data(), 1, png.size(), f) == png.size();
  if (f && std::fclose(f) != 0) return 1;
  if (!scritto) {
    std::fprintf(stderr, "cannot save the screen to %s\n", file);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "start") == 0) return Avvia(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "shot") == 0) return Schermata(argv[2]);
  std::fprintf(stderr, "usage: %s start <program> | shot <file.png>\n", argv[0]);
  return 2;
}
