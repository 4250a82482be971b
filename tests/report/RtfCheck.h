#pragma once
// An independent reader of the report files for the tests: it splits an RTF
// file into tokens and checks what every report must satisfy, so a test can
// assert that a document is sound before it looks at its text.
//
// Checks: only Windows-1252 bytes (no undefined byte, no control character
// but tab, and line feeds as CR LF); "{\rtf1" first and groups balanced up to
// the last byte; every control word known; every "\u" followed by its
// fallback; "\f1" (the Symbol font) nowhere outside the font table; each
// table row from "\trowd" to "\row" with as many "\cell" as "\cellx"; every
// picture's hexadecimal data well formed (the decoded bytes are returned).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rtf_check {

enum class TipoToken { Apri, Chiudi, Parola, Simbolo, Testo };

struct Token {
  TipoToken tipo;
  std::string testo;  // word or symbol without the backslash; the text itself
  std::optional<long> parametro;
  std::size_t posizione = 0;  // byte offset in the file
};

// The tokens of `rtf`. A control word's delimiting space is part of the
// word, not a text token. Errors of form are left to Controlla.
std::vector<Token> Tokenizza(std::string_view rtf);

struct Esito {
  std::vector<std::string> errori;
  std::vector<std::vector<std::uint8_t>> immagini;  // decoded, in document order
  int righeTabella = 0;
  bool Ok() const { return errori.empty(); }
  // The errors, one per line, for a failure message.
  std::string Elenco() const;
};

Esito Controlla(std::string_view rtf);

}  // namespace rtf_check

using rtf_check::Controlla;
