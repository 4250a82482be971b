/*
 * Prints the message of a broken invariant to stderr, then passes it to the one handler the
 * process keeps, if set.
 */
#include "platform/Zu_invariante.h"

#include <cstdio>
#include <string>
#include <utility>

namespace {

// Built on first use, so static initialisers may install one.
std::function<void(const char*)>& Handler() {
  static std::function<void(const char*)> handler;
  return handler;
}

}  // namespace

void InvarianteViolata(const char* condizione, const char* file, int riga) {
  const std::string testo =
      std::string(file) + ":" + std::to_string(riga) + ": broken invariant: " + condizione;
  std::fprintf(stderr, "%s\n", testo.c_str());
  if (Handler()) Handler()(testo.c_str());
}

void SetInvarianteHandler(std::function<void(const char* testo)> handler) {
  Handler() = std::move(handler);
}
