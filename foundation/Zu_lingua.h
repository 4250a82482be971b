#pragma once
// The interface language of the whole program: 0 Italian, 1 English, -1 only
// while the first-start language question is open. The main window sets it at
// start-up and from the language dialog; it lives down here because messages
// of the core units are chosen by it.

#include <cstdint>
#include <string>

extern std::int32_t Lingua;

// A message in the interface language: `it` in Italian, `en` otherwise.
inline const char* InLingua(const char* it, const char* en) { return Lingua == 0 ? it : en; }
inline std::string InLingua(const std::string& it, const std::string& en) { return Lingua == 0 ? it : en; }
