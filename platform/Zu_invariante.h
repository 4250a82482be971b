#pragma once
// Invariants of the program's own making: an index one unit hands another
// past what the other holds, a value no caller should pass. A broken one is
// a fault of the program, not of the user's data: it is logged with its file
// and line and the caller recovers with a safe value; the session goes on.
// Data read from files is never checked this way: a bad file is refused with
// its message.
//
//   if (!QOR_INVARIANTE(i >= 0 && i < Count())) return nullptr;
//
// Test programs install a handler that fails the running test.

#include <functional>

#define QOR_INVARIANTE(condizione) \
  ((condizione) ? true : (InvarianteViolata(#condizione, __FILE__, __LINE__), false))

// Logs "file:line: broken invariant: condition" on the error stream and
// passes the same text to the handler, if one is installed.
void InvarianteViolata(const char* condizione, const char* file, int riga);

// Installs the handler of broken invariants (none: just the log).
void SetInvarianteHandler(std::function<void(const char* testo)> handler);
