#pragma once
// Text on its way into a report file.
//
// Inside the program every report text is UTF-8: an RTF fragment written by
// the chapters (control words, groups, letters). The file holds Windows-1252
// bytes; a character that code page lacks (Greek letters, most symbols) is
// written as the RTF Unicode escape, which every reader of the report shows.
// Text that comes from the user or a file is not a fragment: it is escaped
// first, so a name can never change the document's structure.

#include <string>
#include <string_view>

// Appends `frammento` (UTF-8) to `out` as the file holds it: ASCII as it is
// with each line feed as CR LF, Windows-1252 letters as their byte, any other
// character as "\uN?" (N the signed 16-bit code unit, "?" the fallback for
// readers without Unicode; a surrogate pair above U+FFFF). A malformed
// sequence is written as U+FFFD.
void CodificaRtf(std::string_view frammento, std::string& out);

// A user's or a file's text as an RTF fragment that shows it letter for
// letter: "\" "{" "}" escaped, "#" as "\'23" (so a table row never splits
// inside it), tab as "\tab ", a line break (LF, CR LF or CR) as "\line ";
// other control characters are dropped.
std::string TestoRtf(std::string_view testo);
