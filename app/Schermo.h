#pragma once
// Whether Qt has a screen to open the windows on: a platform chosen with
// QT_QPA_PLATFORM or the -platform argument, or an X11 or Wayland display.
// Without one Qt aborts with a message about reinstalling the program; the
// program says what is missing instead and ends with status 1.

#include <functional>
#include <optional>
#include <string>

// The message to show when there is no screen, or nothing. `ambiente`
// answers an environment variable, null when it is not set.
std::optional<std::string> SenzaSchermo(int argc, char** argv,
                                        const std::function<const char*(const char*)>& ambiente);
