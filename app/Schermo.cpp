/*
 * Decides from the arguments and three environment variables whether a display can be expected,
 * without trying to open one; the first sign found ends the search with no message.
 */
#include "app/Schermo.h"

#include <string_view>

namespace {

bool Impostata(const std::function<const char*(const char*)>& ambiente, const char* nome) {
  const char* valore = ambiente(nome);
  // A variable set to an empty string counts as not set.
  return valore && *valore;
}

}  // namespace

std::optional<std::string> SenzaSchermo(int argc, char** argv,
                                        const std::function<const char*(const char*)>& ambiente) {
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "-platform") return std::nullopt;
  for (const char* nome : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
    if (Impostata(ambiente, nome)) return std::nullopt;
  return "qor: there is no display to open the program's windows on (DISPLAY and "
         "WAYLAND_DISPLAY are not set).\n"
         "Start it in a graphical session, or choose a Qt platform, for example "
         "QT_QPA_PLATFORM=offscreen.\n";
}
