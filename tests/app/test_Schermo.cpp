/*
 * Runs SenzaSchermo over a table of environments and arguments, handing it a lookup into the
 * case's own map, and checks that a message comes back only when neither a platform nor a
 * non-empty display is given.
 */
#include "app/Schermo.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace test_Schermo {

TEST(SenzaSchermo, OnlyWithoutAPlatformOrADisplay) {
  struct Caso {
    const char* nome;
    std::map<std::string, std::string> ambiente;
    bool argomentoPlatform;
    bool messaggio;
  };
  const Caso casi[] = {
      {"nothing set", {}, false, true},
      {"empty display", {{"DISPLAY", ""}}, false, true},
      {"X11 display", {{"DISPLAY", ":0"}}, false, false},
      {"Wayland display", {{"WAYLAND_DISPLAY", "wayland-0"}}, false, false},
      {"platform chosen", {{"QT_QPA_PLATFORM", "offscreen"}}, false, false},
      {"-platform argument", {}, true, false},
  };
  for (const Caso& c : casi) {
    char programma[] = "qor";
    char opzione[] = "-platform";
    char valore[] = "offscreen";
    char* argv[] = {programma, opzione, valore, nullptr};
    // With argc 1 the last two words of argv lie beyond the count, so one array serves both kinds
    // of case.
    const int argc = c.argomentoPlatform ? 3 : 1;
    const auto messaggio = SenzaSchermo(argc, argv, [&](const char* nome) -> const char* {
      // A missing name gives null, while an empty DISPLAY gives "".
      const auto it = c.ambiente.find(nome);
      return it == c.ambiente.end() ? nullptr : it->second.c_str();
    });
    EXPECT_EQ(messaggio.has_value(), c.messaggio) << c.nome;
    if (messaggio) {
      EXPECT_NE(messaggio->find("QT_QPA_PLATFORM=offscreen"), std::string::npos);
    }
  }
}

}  // namespace test_Schermo
