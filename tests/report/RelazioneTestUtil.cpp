/*
 * Writes RTF documents through a RelazioneQOR in a temporary folder, checks them with RtfCheck and
 * returns the file's text. Documento gives the whole document, while Corpo and CorpoRelazione cut
 * out what the callback wrote by measuring a document written without one. StiliDefault is
 * separate: a test keeps one alive while writing when it needs the default styles.
 */
#include "tests/report/RelazioneTestUtil.h"

#include <gtest/gtest.h>

#include "report/Qorrel2.h"
#include "tests/fixture/TempFolder.h"
#include "tests/report/RtfCheck.h"

namespace relazione_prova {

StiliDefault::StiliDefault() : salvati_(OpzioniFormato) {
  OpzioniFormato = cOpzFormato();
  OpzioniFormato.SetDefault(FontBaseStili());
}

StiliDefault::~StiliDefault() { OpzioniFormato = salvati_; }

namespace {

// Through a report object, which writes the writer's document, so that the
// chapters can be written too.
std::string Scrivi(const std::function<void(RelazioneQOR&)>& corpo, bool inglese) {
  TempFolder tmp;
  const std::string percorso = tmp / "relazione.rtf";
  bool ok = false;
  RelazioneQOR rel(ok, percorso, "QOR", inglese, false);
  EXPECT_TRUE(ok);
  if (corpo) corpo(rel);
  rel.Scrivi("\\par}");
  // Closing comes before the read, so that the file is complete on disk.
  EXPECT_TRUE(rel.Chiudi());
  return ReadText(percorso);
}

std::string DocumentoControllato(const std::function<void(RelazioneQOR&)>& corpo, bool inglese) {
  const std::string testo = Scrivi(corpo, inglese);
  const rtf_check::Esito esito = Controlla(testo);
  EXPECT_TRUE(esito.Ok()) << esito.Elenco();
  return testo;
}

}  // namespace

std::string Documento(const std::function<void(GeneratoreRelazione&)>& corpo, bool inglese) {
  // The wrapping lambda is never empty, so Scrivi's own test cannot notice an empty `corpo`; it
  // has to be checked here.
  return DocumentoControllato([&](RelazioneQOR& r) { if (corpo) corpo(r); }, inglese);
}

std::string CorpoRelazione(const std::function<void(RelazioneQOR&)>& corpo, bool inglese) {
  const std::string testa = Scrivi(nullptr, inglese);
  const std::string tutto = DocumentoControllato(corpo, inglese);
  constexpr std::string_view kFine = "\\par}";
  // The closing "\par}" has 5 characters: if the empty document has 1000 and the full one 1200,
  // the body starts at 995 and is 200 long. This needs a head of equal length in both, hence the
  // same language.
  const std::size_t inizio = testa.size() - kFine.size();
  return tutto.substr(inizio, tutto.size() - inizio - kFine.size());
}

std::string Corpo(const std::function<void(GeneratoreRelazione&)>& corpo, bool inglese) {
  return CorpoRelazione([&](RelazioneQOR& r) { if (corpo) corpo(r); }, inglese);
}

std::string Crlf(std::string_view parte) {
  std::string s;
  for (char c : parte) {
    // Expects bare "\n": a "\r\n" already in the text would become "\r\r\n".
    if (c == '\n') s += '\r';
    s += c;
  }
  return s;
}

}  // namespace relazione_prova
