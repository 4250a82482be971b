#pragma once
// The interface language of the whole program: 0 Italian, 1 English, -1 only
// while the first-start language question is open. The main window sets it at
// start-up and from the language dialog; it lives down here because messages
// of the core units are chosen by it.

#include <cstdint>

extern std::int32_t Lingua;
