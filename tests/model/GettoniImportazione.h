#pragma once
// The import sweeps' way into the old text: where the token that fills each
// field lies, so that a sweep writes its value there and imports the text.

#include <cctype>
#include <cstddef>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "model/U_importa.h"
#include "platform/ScriptedServices.h"
#include "tests/fixture/ImportazioneDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/TempFolder.h"

// Each numeric token of `testo` in order, by its start and its length with a
// trailing comma left out: where the import sweeps write their mark.
template <class F>
void PerOgniGettoneNumerico(const std::string& testo, F&& f) {
  std::size_t p = 0;
  while (p < testo.size()) {
    while (p < testo.size() && std::isspace(static_cast<unsigned char>(testo[p]))) ++p;
    std::size_t q = p;
    while (q < testo.size() && !std::isspace(static_cast<unsigned char>(testo[q]))) ++q;
    const std::string t = testo.substr(p, q - p);
    if (!t.empty() && t.find_first_not_of("+-.0123456789,") == std::string::npos)
      f(p, t.size() - (t.back() == ',' ? 1 : 0));
    p = q;
  }
}

// Where the token of the old text that fills a field lies.
struct Gettone {
  std::size_t inizio, lunghezza;
};

// The old text imported from a scratch folder, the platform's messages
// silenced; and the token that fills each field, found by writing a mark
// into each numeric token in turn and seeing which field, not holding the
// mark with the text as it is, takes it (the first token that does).
class ImportazioneDiProva {
 public:
  int Importa(const std::string& testo) {
    const std::string file = (cartella_.Path() / "vecchio.txt").string();
    std::ofstream(file, std::ios::binary) << testo;
    return ImportaFileTxt(file);
  }

  // By the field's name; `valore(campo)` reads the field from the model and
  // `segno` is the mark as written and as read.
  template <class Campo, class Valore>
  const std::map<std::string, Gettone>& Gettoni(const std::vector<Campo>& campi, Valore valore,
                                                const std::string& segno, double letto) {
    if (!gettoni_.empty()) return gettoni_;
    const std::string testo = TestoImportazione();
    std::map<std::string, double> prima;
    RipristinaParatiaProva();
    if (Importa(testo) == 1)
      for (const Campo& c : campi) prima[c.nome] = valore(c);
    PerOgniGettoneNumerico(testo, [&](std::size_t p, std::size_t n) {
      std::string segnato = testo;
      segnato.replace(p, n, segno);
      RipristinaParatiaProva();
      if (Importa(segnato) == 1)
        for (const Campo& c : campi)
          if (valore(c) == letto && prima[c.nome] != letto && !gettoni_.count(c.nome)) gettoni_[c.nome] = {p, n};
    });
    RipristinaParatiaProva();
    return gettoni_;
  }

 private:
  TempFolder cartella_;
  ScriptedServices muto_;
  ScopedPlatformServices installato_{muto_};
  std::map<std::string, Gettone> gettoni_;
};
