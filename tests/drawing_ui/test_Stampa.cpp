// Printing a layout from the preview to a PDF file through the scripted
// print dialog, read back with poppler's pdfinfo and pdftotext; the pages
// are kept as pictures (pdftoppm) beside the test program.

#include <QCoreApplication>
#include <QPrinter>
#include <cstdio>
#include <memory>
#include <string>

#include "drawing/ui/U_frmpreview.h"
#include "tests/common/WindowKit.h"
#include "tests/drawing_ui/AnteprimaProva.h"

namespace test_stampa {

using namespace anteprima_prova;

// Runs the command through the shell and returns what it wrote on its standard output. Error
// output is caught just where the command redirects it, and the exit status is dropped, so a tool
// that fails shows up as an empty or incomplete string.
std::string Esegui(const std::string& comando) {
  std::string uscita;
  // The deleter closes the pipe on both ways out. A null pointer from popen is not passed to it.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(comando.c_str(), "r"), pclose);
  if (!pipe) return uscita;
  // Output is read in pieces of up to 4096 bytes until fread returns 0. Appending by count keeps
  // zero bytes inside the text.
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) uscita.append(buffer, n);
  return uscita;
}

bool Contiene(const std::string& testo, const std::string& parte) { return testo.find(parte) != std::string::npos; }

// Fixture that prints a layout through the real preview window and judges the result from the PDF
// on disk, not from the program's own state.
class Stampa : public kit::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    StampantePdf(printer, "");
  }

  // Prints the layout from its preview, the print dialog answered with
  // `range` (from 1; none: every page) and a file of the folder.
  std::string Stampa_(IMPAGINATORE& l, const std::string& nome, std::optional<std::pair<int, int>> range) {
    const std::string pdf = folder / nome;
    // The answer must be queued before the click, because the click runs the dialog. Path and
    // range are captured by copy, so the queued function does not depend on this call's locals.
    ui.QueuePrint([pdf, range](QPrinter& p) {
      p.setOutputFileName(QString::fromStdString(pdf));
      if (!range) return std::optional<PrintChoice>(PrintChoice{});
      return std::optional<PrintChoice>(PrintChoice{.range = true, .fromPage = range->first, .toPage = range->second});
    });
    ospite.layout = &l;
    auto* p = new TfrmPreview(&main, &ospite, &kNomiViste, &l, &printer);
    kit::Show(*p);
    // Dialog and printing both run inside this click, so the file can be read as soon as it
    // returns. The window is still queried afterwards, so closing must not destroy it at once.
    kit::Click(p->findChild<QWidget*>("btStampa"));
    EXPECT_FALSE(p->isVisible()) << "the preview closes after printing";
    return pdf;
  }
  // Gives -1 when pdfinfo prints no "Pages:" line, as for a missing file. Otherwise stoi skips the
  // blanks after the six characters of the label and stops at the line's end.
  static int Pagine(const std::string& pdf) {
    const std::string info = Esegui("pdfinfo '" + pdf + "' 2>/dev/null");
    const std::size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
  }
  // The page counts sheets of the PDF from 1, not pages of the layout: after printing pages 2 to
  // 3, sheet 1 is layout page 2.
  static std::string TestoPagina(const std::string& pdf, int pagina) {
    const std::string n = std::to_string(pagina);
    return Esegui("pdftotext -f " + n + " -l " + n + " '" + pdf + "' - 2>/dev/null");
  }
  // The pages as pictures beside the test program: <nome>-<page>.png.
  static void Immagini(const std::string& pdf, const std::string& nome) {
    const std::string cartella = QCoreApplication::applicationDirPath().toStdString();
    Esegui("pdftoppm -r 40 -png '" + pdf + "' '" + cartella + "/" + nome + "'");
  }

  TempFolder folder;
  Ospite ospite;
  QPrinter printer{QPrinter::HighResolution};
};

TEST_F(Stampa, PagesTwoToThreeOfFiveMakeTwoA4Sheets) {
  IMPAGINATORE l = LayoutDi(5, 2000, 0);
  DIDASCALIA c;
  c.testo = "Tavola seconda";
  c.logFont.lfFaceName = "Arial";
  c.logFont.lfHeight = -50;
  // For a page caption this is the page index from 0, so the caption belongs to page 2, the first
  // sheet printed.
  c.vista = 1;
  c.visibile = 0;
  c.rettangolo.Init(200, -2500, 200, -2500);
  l.didascalie.Add(c);
  const std::string pdf = Stampa_(l, "pagine.pdf", std::pair{2, 3});
  ASSERT_EQ(ui.PrintRequests().size(), 1u);
  EXPECT_EQ(ui.PrintRequests()[0].maxPage, 5);
  // The request offers the whole layout, 1 to 5; the range 2 to 3 comes from the scripted answer.
  EXPECT_EQ(ui.PrintRequests()[0].toPage, 5);
  ASSERT_EQ(Pagine(pdf), 2) << Esegui("pdfinfo '" + pdf + "' 2>&1");
  EXPECT_TRUE(Contiene(Esegui("pdfinfo '" + pdf + "'"), "595 x 842 pts (A4)"));
  const std::string prima = TestoPagina(pdf, 1);
  const std::string seconda = TestoPagina(pdf, 2);
  EXPECT_TRUE(Contiene(prima, "Vista beta")) << prima;
  EXPECT_TRUE(Contiene(prima, "Tavola seconda")) << "a hidden page caption prints";
  EXPECT_TRUE(Contiene(seconda, "Vista gamma")) << seconda;
  EXPECT_FALSE(Contiene(prima + seconda, "Vista alfa")) << "nothing of page 1";
  EXPECT_TRUE(ui.Messages().empty());
  Immagini(pdf, "stampa_pagine_2_3");
}

TEST_F(Stampa, EveryPageWithAnEmptyMiddlePageMakesFourSheetsWithTurnedAndSymbolText) {
  IMPAGINATORE l = LayoutDi(4, 2000, 0);
  l.disegni[3].vista = kVistaSpeciale;
  // Laid out again because a view has changed, and before the pages are shifted by hand below.
  l.Impagina(1900, 2770);
  for (int i = 2; i < 4; ++i) ++l.disegni[std::size_t(i)].pagina;  // pages 0, 1, 3, 4
  // The count includes the empty page: the highest index is now 4, hence 5 pages but 4 sheets.
  l.nPagine = 5;
  const std::string pdf = Stampa_(l, "tutte.pdf", std::nullopt);
  ASSERT_EQ(Pagine(pdf), 4);
  EXPECT_TRUE(Contiene(TestoPagina(pdf, 3), "Vista gamma")) << "the empty page shares the next sheet";
  const std::string ultima = TestoPagina(pdf, 4);
  EXPECT_TRUE(Contiene(ultima, "Ruotato")) << ultima;
  EXPECT_TRUE(Contiene(ultima, "φ")) << ultima;
  Immagini(pdf, "stampa_tutte");
}

TEST_F(Stampa, ACancelledDialogPrintsNothingAndAFileThatCannotBeWrittenIsReported) {
  IMPAGINATORE l = LayoutDi(2, 2000, 0);
  ospite.layout = &l;
  // Opened by hand, not through Stampa_, which would queue an answer; with none queued the dialog
  // counts as cancelled.
  auto* p = new TfrmPreview(&main, &ospite, &kNomiViste, &l, &printer);
  kit::Show(*p);
  kit::Click(p->findChild<QWidget*>("btStampa"));
  EXPECT_EQ(ui.PrintRequests().size(), 1u);
  EXPECT_TRUE(ospite.chiamate.size() >= 1);
  EXPECT_FALSE(p->isVisible()) << "closed all the same";
  EXPECT_TRUE(ui.Messages().empty());

  // The subfolder "manca" is not created, so the output file cannot be opened.
  const std::string pdf = Stampa_(l, "manca/stampa.pdf", std::nullopt);
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(ui.Messages()[0].text,
            "Stampa non riuscita.\nImpossibile scrivere il file " + pdf + ": File o cartella inesistente");
  EXPECT_EQ(Pagine(pdf), -1);
}

// A PDF printed again over an earlier one on a disk that fills up: the
// earlier one stays whole, no part of the new one is left beside it, and
// the message says which file and why.
TEST_F(Stampa, APdfThatDoesNotFitTheDiskLeavesTheEarlierOneAndSaysWhy) {
  IMPAGINATORE corta = LayoutDi(1, 2000, 0);
  const std::string pdf = Stampa_(corta, "stampa.pdf", std::nullopt);
  ASSERT_EQ(Pagine(pdf), 1);
  const std::vector<std::uint8_t> prima = ReadBytes(pdf);
  IMPAGINATORE lunga = LayoutDi(5, 2000, 0);
  {
    // Half the size of the one-page PDF is too little for five pages: an earlier file of 20000
    // bytes would set the limit at 10000. The block ends the limit before the later print, which
    // needs the room.
    const FileSizeLimit discoPieno(prima.size() / 2);
    Stampa_(lunga, "stampa.pdf", std::nullopt);
  }
  EXPECT_TRUE(ReadBytes(pdf) == prima) << "the earlier PDF was cut";
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(ui.Messages()[0].text, "Stampa non riuscita.\nImpossibile scrivere il file " + pdf + ": File troppo grande");
  EXPECT_EQ(FolderContents(folder.Path()).size(), 1u) << "a part of the new PDF was left";
  // With room, the same print replaces it.
  Stampa_(lunga, "stampa.pdf", std::nullopt);
  EXPECT_EQ(Pagine(pdf), 5);
}

}  // namespace test_stampa
