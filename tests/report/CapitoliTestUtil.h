#pragma once
// Chapters of the report for the tests: written through a report object
// into a whole document that must pass RtfCheck, then read back as the file
// holds it or as the plain text a reader shows.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "report/CapitoliDati.h"

class RelazioneQOR;

namespace capitoli_prova {

// What `scrivi` writes after the document head, as the file holds it, with
// the default styles. Asserts (gtest) that RtfCheck finds nothing wrong in
// the whole document.
std::string Rtf(const std::function<void(RelazioneQOR&)>& scrivi, bool inglese);

// The text a reader shows of an RTF document or fragment, in UTF-8: "\par"
// and "\line" as "\n", "\tab" as "\t", each "\cell" as "|", "\row" as "\n";
// the page header, the font, colour and style tables, pictures and
// destinations are left out; "\u" and "\'hh" are decoded.
std::string Piano(std::string_view rtf);
// The lines of a plain text.
std::vector<std::string> Linee(const std::string& testo);

// Rtf then Piano.
std::string Testo(const std::function<void(RelazioneQOR&)>& scrivi, bool inglese);

// The report of GeneraRelazione in `modo` (0 full, 1 summary) as the file
// holds it, written with the default styles; asserts that it was written.
std::string RelazioneScritta(int modo, bool inglese);
// The full report (RelazioneScritta mode 0); asserts also that RtfCheck
// finds nothing wrong.
std::string RelazioneCompleta(bool inglese);

// The headings of the data part of the full report (data topics,
// combinations, settings) of the report tests' project, in written order.
std::vector<std::string> TitoliParteDati(bool inglese);

// The plain text of each table body row: its cells as Piano gives them.
std::vector<std::vector<std::string>> Righe(std::string_view rtf);

// `frammento` (UTF-8 RTF) as the file holds it.
std::string Codificato(std::string_view frammento);

// Whether `testo` holds `parte` (an assertion that shows both when not).
::testing::AssertionResult Contiene(const std::string& testo, std::string_view parte);
::testing::AssertionResult NonContiene(const std::string& testo, std::string_view parte);
// How many times `parte` occurs.
int Conta(const std::string& testo, std::string_view parte);

// The data chapters installed for the object's life, with the figure calls
// recorded instead of drawn: "vista <v> <titolo> passo <p> ..." and
// "input <modo> <titolo> condizione <k>".
class CapitoliRegistrati : public CapitoliDati {
 public:
  CapitoliRegistrati();
  ~CapitoliRegistrati() override;
  CapitoliRegistrati(const CapitoliRegistrati&) = delete;
  CapitoliRegistrati& operator=(const CapitoliRegistrati&) = delete;

  void InserisciFigura(RelazioneQOR&, int vista, std::string_view titolo, int didascaliaCombinazione, int passo,
                       int didascaliaFase, int inviluppo) override;
  void InserisciFiguraInput(RelazioneQOR&, int modo, std::string_view titolo, int condizione) override;

  std::vector<std::string> figure;

 private:
  CapitoliRelazione* prima_;
};

}  // namespace capitoli_prova
