// The helper of the X11 smoke run, on the display it is started on:
//   qor_smoke start <program>   starts the program, waits (10 s at most) for
//                               the X server to map a window whose name begins
//                               with "Velmo", prints "<pid> <milliseconds>"
//   qor_smoke shot <file.png>   saves the whole screen
// The time is taken from the server's own map event, so it does not depend
// on how fast anything polls.
#include <poll.h>
#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr int kAttesa = 10000;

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

int Schermata(int argc, char** argv, const char* file) {
  QGuiApplication app(argc, argv);
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen || !screen->grabWindow(0).save(QString::fromLocal8Bit(file))) {
    std::fprintf(stderr, "cannot save the screen to %s\n", file);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "start") == 0) return Avvia(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "shot") == 0) return Schermata(argc, argv, argv[2]);
  std::fprintf(stderr, "usage: %s start <program> | shot <file.png>\n", argv[0]);
  return 2;
}
