#pragma once
// LibreOffice as the tests' independent reader of report files: converting
// RTF documents to text or flat ODT, and a JPEG like the report's figures.

#include <cstdint>
#include <string>
#include <vector>

class TempFolder;

namespace libreoffice_prova {

// Whether soffice is on the PATH. The tests that need it skip without it,
// naming the packages: libreoffice-writer-nogui libreoffice-math-nogui.
bool HaSoffice();

// A colour JPEG of the given size that says 96 dpi, as the report's figures
// do (LibreOffice sizes a picture by its density).
std::vector<std::uint8_t> Jpeg(int larghezza, int altezza);

// Converts the RTF files with one LibreOffice run into `formato` ("fodt",
// "txt:Text (encoded):UTF8") in `tmp`, and returns the converted files in
// the same order; all empty when the run fails. One run for all files
// because LibreOffice takes seconds to start.
std::vector<std::string> Converti(const TempFolder& tmp, const std::vector<std::string>& rtf,
                                  const std::string& formato);
// The same for one file.
std::string Converti(const TempFolder& tmp, const std::string& rtf, const std::string& formato);

}  // namespace libreoffice_prova
