#pragma once
// Report documents for the tests: written into a temporary folder with the
// default styles, read back, and checked by RtfCheck before a test looks at
// their text.

#include <functional>
#include <string>
#include <string_view>

#include "report/Gestionerelazione.h"

class RelazioneQOR;

namespace relazione_prova {

// The program's style set at its defaults for the test's scope; the set
// the test found is put back at its end.
class StiliDefault {
 public:
  StiliDefault();
  ~StiliDefault();
  StiliDefault(const StiliDefault&) = delete;
  StiliDefault& operator=(const StiliDefault&) = delete;

 private:
  cOpzFormato salvati_;
};

// Writes a whole document: the head, what `corpo` writes, the closing
// "\par}". Returns the file's bytes after asserting (gtest) that RtfCheck
// finds nothing wrong.
std::string Documento(const std::function<void(GeneratoreRelazione&)>& corpo, bool inglese = false);
// Only what `corpo` wrote, as the file holds it.
std::string Corpo(const std::function<void(GeneratoreRelazione&)>& corpo, bool inglese = false);

// Only what `corpo` wrote through a report object, as the file holds it.
std::string CorpoRelazione(const std::function<void(RelazioneQOR&)>& corpo, bool inglese = false);

// `parte` with each "\n" as the file holds it, CR LF.
std::string Crlf(std::string_view parte);

}  // namespace relazione_prova
