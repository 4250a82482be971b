// The graphics window's pictures: exported by the extension of the chosen
// file (DXF read back by ezdxf, WMF by wmf2svg, BMP and JPEG by Qt's
// readers), copied to the clipboard, and rendered for the report with the
// window's state kept around the figure.

#include <QCoreApplication>
#include <QDialog>
#include <QImage>
#include <QPrinter>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "drawing/Pagine.h"
#include "drawing/QorDisegnaRisultati.h"
#include "drawing/ui/U_frmpreview.h"
#include "foundation/Zu_dxf.h"
#include "model/Dati2.h"
#include "model/Impaginatore.h"
#include "model/U_statusfile.h"
#include "platform/Trecording_canvas.h"
#include "tests/app/GraficaDiProva.h"
#include "tests/fixture/LettoreDxf.h"

namespace test_U_frmgrafica_esporta {

using namespace grafica_prova;

// Reads the file in binary mode, so no byte is translated on the way. A file that cannot be opened
// gives an empty vector instead of an error, which is why the tests assert a minimum size before
// they index into the result.
std::vector<std::uint8_t> Byte(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The frame marker of a JPEG (0xC0 baseline, 0xC2 progressive ...) and its
// component count; {0, 0} when there is none before the scan.
std::pair<int, int> Frame(const std::vector<std::uint8_t>& j) {
  // The first two bytes are the start-of-image marker, which has no length, so the walk over the
  // segments starts after them.
  std::size_t i = 2;
  // The bound covers j[i + 9], the furthest byte read below, so a truncated file ends the loop and
  // gives {0, 0}.
  while (i + 9 < j.size() && j[i] == 0xFF) {
    const int marker = j[i + 1];
    // The length is big-endian (0x00 0x11 is 17) and counts its own two bytes, but not the two of
    // the marker.
    const std::size_t lunghezza = std::size_t(j[i + 2] << 8 | j[i + 3]);
    // C4, C8 and CC lie inside the range but do not start a frame. In a frame header the component
    // count follows length, precision, height and width: 2 + 2 + 1 + 2 + 2 = 9 bytes after the
    // 0xFF.
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
      return {marker, j[i + 9]};
    // Compressed data follows the scan header without segment lengths, so the walk cannot go on
    // past it.
    if (marker == 0xDA) break;
    // A segment at 2 with length 16 puts the next marker at 2 + 2 + 16 = 20.
    i += 2 + lunghezza;
  }
  return {0, 0};
}

class Esporta : public GraficaTest {
 protected:
  // Runs even when an assertion has ended the test early, so the path of this test's temporary
  // folder does not stay in CartellaLavoro for the next one.
  void TearDown() override {
    CartellaLavoro.SetCartellaLavoro("");
    GraficaTest::TearDown();
  }
  // Only joins the names and creates nothing, so a name with a subfolder points into a folder that
  // may not exist.
  std::filesystem::path File(const std::string& nome) const { return cartella.Path() / nome; }
  // Exports through the window's command, answering its dialog with `nome`.
  bool Esporta1(const std::string& nome) {
    // The answer has to be waiting before the command starts, because the dialog is answered while
    // EsportaDisegno is still running.
    ui.QueueFileName(File(nome).string());
    w->EsportaDisegno();
    // Checked after failed exports as well as good ones: the output mode must be back at 0 either
    // way.
    EXPECT_EQ(OutputMode, 0);
    // Success is judged by the file on disk. A file from an earlier call would count too, so each
    // call within a test uses its own name.
    return std::filesystem::exists(File(nome));
  }
  // Read afresh at each call, so after a resize it gives the new size to compare with.
  QSize Area() const { return w->Superficie()->size(); }

  // The test framework builds a new fixture for each test, so no test finds the files of another.
  TempFolder cartella;
};

TEST_F(Esporta, TheDialogStartsInTheJobsPictureFolder) {
  Apri();
  CartellaLavoro.SetCartellaLavoro(cartella.Path().string());
  // An answer without a value is a cancelled dialog. The request is still recorded, so its fields
  // can be inspected although nothing is exported.
  ui.QueueFileName(std::nullopt);
  w->EsportaDisegno();
  ASSERT_EQ(ui.FileRequests().size(), 1u);
  const FileDialogRequest& r = ui.FileRequests()[0].request;
  EXPECT_TRUE(ui.FileRequests()[0].save);
  // The start folder is the work folder with "/_immagini/" added, so the work folder must be set
  // before the command runs.
  EXPECT_EQ(r.folder, cartella.Path().string() + "/_immagini/");
  EXPECT_EQ(r.fileName, "disegno");
  EXPECT_EQ(r.filter, "File DXF|*.dxf|File BMP|*.bmp|Windows Metafile|*.wmf|Immagine JPEG|*.jpg");
  EXPECT_EQ(r.defaultExt, "dxf");
  EXPECT_TRUE(ui.Messages().empty()) << "a cancelled dialog exports nothing";
}

TEST_F(Esporta, DxfIsReadBackByAnIndependentReader) {
  // Skipped rather than failed where the reader is missing, and before the window is opened.
  if (!lettore_dxf::HaEzdxf()) GTEST_SKIP() << "python3 cannot import ezdxf";
  TfrmGrafica& g = Apri();
  SetDxfLayers();
  ASSERT_TRUE(Esporta1("profilo.dxf"));
  g.btSoll->trigger();
  // The upper-case extension checks that case is ignored. Taken as unknown, ".DXF" would become a
  // JPEG, as the test of other extensions shows, and the reader could not load it.
  ASSERT_TRUE(Esporta1("sollecitazioni.DXF"));
  // Both files are read in one call, and the readings are then looked up by file name without
  // extension.
  const auto letture = lettore_dxf::LeggiDxf({File("profilo.dxf").string(), File("sollecitazioni.DXF").string()},
                                             cartella.Path().string());
  for (const char* nome : {"profilo", "sollecitazioni"}) {
    // Asserted first because at() throws on a missing key, which would hide the file's name from
    // the report.
    ASSERT_TRUE(letture.count(nome)) << nome;
    const lettore_dxf::LetturaDxf& l = letture.at(nome);
    EXPECT_EQ(l.errori, 0) << nome;
    EXPECT_GT(l.layerEntita.size(), 100u) << nome;
    EXPECT_FALSE(l.testi.empty()) << nome;
  }
  // Ties the second file to the view chosen by btSoll. Whole strings are compared, so a longer
  // text that merely contains the word does not count.
  EXPECT_NE(std::find(letture.at("sollecitazioni").testi.begin(), letture.at("sollecitazioni").testi.end(), "Momento"),
            letture.at("sollecitazioni").testi.end());
  EXPECT_TRUE(ui.Messages().empty());
}

// The signature needs no outside tool, so it is checked before the possible skip; the conversion
// to SVG comes after it.
TEST_F(Esporta, WmfIsAPlaceableMetafileThatWmf2svgReads) {
  Apri();
  ASSERT_TRUE(Esporta1("vista.wmf"));
  const std::vector<std::uint8_t> wmf = Byte(File("vista.wmf"));
  // The placeable header takes 22 bytes, so a longer file has something after it.
  ASSERT_GT(wmf.size(), 22u);
  EXPECT_EQ(std::vector<std::uint8_t>(wmf.begin(), wmf.begin() + 4), (std::vector<std::uint8_t>{0xD7, 0xCD, 0xC6, 0x9A}));
  if (std::system("command -v wmf2svg >/dev/null 2>&1") != 0) GTEST_SKIP() << "wmf2svg is not installed";
  const std::string svg = File("vista.svg").string();
  // The single quotes keep a path with spaces as one argument of the shell command.
  const std::string comando = "wmf2svg -o '" + svg + "' '" + File("vista.wmf").string() + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(comando.c_str()), 0);
  const std::vector<std::uint8_t> testo = Byte(svg);
  const std::string s(testo.begin(), testo.end());
  EXPECT_NE(s.find("<svg"), std::string::npos);
  // A bare root element would pass the check above; the size asks for content as well.
  EXPECT_GT(s.size(), 10000u) << "the view's shapes are there";
}

TEST_F(Esporta, BmpIsTwentyFourBitsAtTheAreasSize) {
  Apri();
  ASSERT_TRUE(Esporta1("vista.bmp"));
  const std::vector<std::uint8_t> bmp = Byte(File("vista.bmp"));
  // File header and info header take 14 + 40 = 54 bytes, so anything beyond them is pixel data.
  // The bit count sits 14 bytes into the info header, at offset 28.
  ASSERT_GT(bmp.size(), 54u);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[28], 24) << "bits per pixel";
  const QImage letta(QString::fromStdString(File("vista.bmp").string()));
  EXPECT_EQ(letta.size(), Area());
}

TEST_F(Esporta, AnyOtherExtensionOrNoneIsABaselineColourJpeg) {
  Apri();
  for (const char* nome : {"vista.jpg", "vista.jpeg", "vista.JPEG", "vista"}) {
    SCOPED_TRACE(nome);
    std::string errore;
    // Calls the save directly, which keeps the dialog and its default extension out of the test:
    // "vista" arrives with no extension at all.
    ASSERT_TRUE(w->SalvaDisegno(File(nome).string(), &errore)) << errore;
    EXPECT_EQ(OutputMode, 0);
    const std::vector<std::uint8_t> jpeg = Byte(File(nome));
    ASSERT_GT(jpeg.size(), 4u);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    // A progressive file would give 0xC2 here and a greyscale one a count of 1.
    EXPECT_EQ(Frame(jpeg), (std::pair<int, int>{0xC0, 3})) << "baseline, three components";
    QImage letta;
    ASSERT_TRUE(letta.loadFromData(jpeg.data(), int(jpeg.size()), "JPG"));
    EXPECT_EQ(letta.size(), Area());
  }
}

TEST_F(Esporta, AFileThatCannotBeWrittenIsToldAndNothingIsLeft) {
  Apri();
  // No test creates the folder "manca", so each write must fail; one name for each of the four
  // formats sends every kind of export through the failure.
  for (const char* nome : {"manca/vista.dxf", "manca/vista.wmf", "manca/vista.bmp", "manca/vista.jpg"}) {
    ASSERT_FALSE(Esporta1(nome)) << nome;
    ASSERT_FALSE(ui.Messages().empty()) << nome;
    EXPECT_NE(ui.Messages().back().text.find("Impossibile scrivere il disegno in "), std::string::npos);
  }
  // One message for each failed export: a second one for the same file would make the total more
  // than 4.
  EXPECT_EQ(ui.Messages().size(), 4u);
}

TEST_F(Esporta, CopyPutsThePictureOnTheClipboardOrSaysItFailed) {
  TfrmGrafica& g = Apri();
  g.CopiaImmagine();
  // The image is tested before it is dereferenced in the next two lines.
  ASSERT_TRUE(ui.ClipboardContent().image);
  EXPECT_EQ(ui.ClipboardContent().image->width, Area().width());
  EXPECT_EQ(ui.ClipboardContent().image->height, Area().height());
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_EQ(OutputMode, 0);
  ui.FailClipboard(true);
  g.CopiaImmagine();
  // The good copy left no message, so the single one found here belongs to the failed copy.
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(ui.Messages()[0].text, "Copiatura negli Appunti fallita!");
  EXPECT_EQ(OutputMode, 0);
}

TEST_F(Esporta, AReportFigureTakesAnyViewAndPutsTheWindowBack) {
  TfrmGrafica& g = Apri({}, QSize(900, 600));
  g.btsuccClick();
  std::int32_t vista = 0, passo = 0, inviluppo = 0;
  // Fills its three arguments. They are kept as the state to restore once the figure is done.
  g.LeggiVista(vista, passo, inviluppo);
  ASSERT_EQ((std::vector<std::int32_t>{vista, passo, inviluppo}), (std::vector<std::int32_t>{VISTA_PROFILO, 1, 0}));
  // The figure: the stress resultants' envelope.
  g.vista.Vista = VISTA_SOLLECITAZIONI;
  g.PreparaDisegno();
  // The figure asks for the envelope with step -1 and flag 1, independent of step 1 that the
  // window was showing.
  g.ImpostaVista(VISTA_SOLLECITAZIONI, -1, 1);
  std::vector<std::uint8_t> jpeg;
  int larghezza = 0, altezza = 0;
  ASSERT_TRUE(g.VistaInJpeg(jpeg, larghezza, altezza));
  EXPECT_EQ(QSize(larghezza, altezza), Area());
  EXPECT_EQ(Frame(jpeg), (std::pair<int, int>{0xC0, 3}));
  EXPECT_EQ(OutputMode, 0);
  // Restores from the saved values and reads them back into the same variables. If the restore did
  // nothing, the stress view and its envelope flag would come back and the comparison would fail.
  g.ImpostaVista(vista, passo, inviluppo);
  g.LeggiVista(vista, passo, inviluppo);
  EXPECT_EQ((std::vector<std::int32_t>{vista, passo, inviluppo}), (std::vector<std::int32_t>{VISTA_PROFILO, 1, 0}));
  ASSERT_NE(g.risultati, nullptr) << "the figure's drawing stays";
  EXPECT_EQ(g.risultati->Passo, 1) << "and follows the restored step";
  // A larger window gives a larger figure.
  g.resize(1200, 800);
  // Lets the pending resize events through, so the drawing area has its new size before the next
  // figure is made.
  QCoreApplication::processEvents();
  ASSERT_TRUE(g.VistaInJpeg(jpeg, larghezza, altezza));
  EXPECT_EQ(QSize(larghezza, altezza), Area());
  EXPECT_GT(larghezza, 900 - 60);
}

class Impagina : public GraficaTest {
 protected:
  // The window goes first, because closing it still works on the layout. The fresh value then also
  // clears modoInserimento, which would otherwise stay at 2 and refuse repeated drawings in the
  // next test.
  void TearDown() override {
    GraficaTest::TearDown();
    Impaginatore = IMPAGINATORE();
  }
};

TEST_F(Impagina, TheViewGoesToTheLayoutWithItsExtentsOnceInModeTwo) {
  TfrmGrafica& g = Apri();
  g.btSoll->trigger();
  g.btsuccClick();
  g.Impaginadisegno1->trigger();
  ASSERT_EQ(Impaginatore.nDisegni(), 1);
  const DisegnoImpaginato& d = Impaginatore.disegni[0];
  EXPECT_EQ(d.vista, VISTA_SOLLECITAZIONI);
  EXPECT_EQ(d.passo, 1);
  // A new entry has page -1; the last test of this file sets page 0 by hand before it draws that
  // page.
  EXPECT_EQ(d.pagina, -1);
  // The frame is in model coordinates with y growing upwards, so Top takes ymax and Bottom ymin.
  EXPECT_EQ(d.cornice.Left, g.vista.modello.xmin);
  EXPECT_EQ(d.cornice.Top, g.vista.modello.ymax);
  EXPECT_EQ(d.cornice.Bottom, g.vista.modello.ymin);
  // In this mode the same view at the same step is refused with a message and the count stays at
  // 1.
  Impaginatore.modoInserimento = 2;
  g.Impaginadisegno1->trigger();
  EXPECT_EQ(Impaginatore.nDisegni(), 1);
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(ui.Messages()[0].text, "Disegno già inserito");
  // Closing the window empties the layout.
  g.close();
  EXPECT_EQ(Impaginatore.nDisegni(), 0);
}

TEST_F(Impagina, ThePreviewOfAnEmptyLayoutAddsTheViewAndDrawsItThroughTheWindow) {
  TfrmGrafica& g = Apri();
  g.btPress->trigger();
  int disegnati = 0;
  // The queued function plays the user while the preview is open. Counting in there shows that the
  // view was added before the dialog appeared, not after it closed.
  ui.QueueDialog([&](QDialog& d) {
    kit::Show(d);
    disegnati = Impaginatore.nDisegni();
    return mrCancel;
  });
  g.btPreview->trigger();
  EXPECT_EQ(ui.DialogsRun(), 1);
  // Cancelling the preview does not take the added drawing out again.
  EXPECT_EQ(Impaginatore.nDisegni(), 1);
  EXPECT_EQ(Impaginatore.disegni[0].vista, VISTA_PRESSIONI);
  EXPECT_EQ(g.vista.Vista, VISTA_PRESSIONI);
  EXPECT_EQ(disegnati, 1);
  ui.QueueDialog([](QDialog&) { return mrCancel; });
  g.ToolButton1->trigger();
  EXPECT_EQ(ui.DialogsRun(), 2) << "the page-layout options";
}

// Drawings of the wall's reinforcement laid out at phases 1 and 3 keep
// their own phases through the preview and the PDF printed from it,
// whether the window then moves to phase 4 or to the stem's view: the page
// the user sees and the sheet the PDF holds are the same as before the
// window moved, and they are not blank.
TEST_F(Impagina, ThePreviewAndItsPdfShowEachDrawingsOwnStepWhateverTheWindowShows) {
  if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftoppm is not installed";
  TempFolder cartella;
  TfrmGrafica& g = Apri({.tipo = TipoProva::PaliConMuro});
  g.btArmPalo->trigger();
  g.Impaginadisegno1->trigger();
  // Two steps lead from phase 1 to phase 3, so the two drawings differ in step and the window
  // stands one step before phase 4.
  g.btsucc->trigger();
  g.btsucc->trigger();
  g.Impaginadisegno1->trigger();
  ASSERT_EQ(Impaginatore.nDisegni(), 2);
  // The page as the preview shows it, and the sheet of the PDF it prints.
  int stampe = 0;
  // Opens the preview once, grabs its page, prints it to a PDF and rasterises that. The counter
  // gives each call its own files, such as pagina1.pdf and foglio1.png, so a later call cannot
  // read an earlier result.
  const auto anteprima = [&] {
    QImage pagina;
    const std::filesystem::path pdf = cartella.Path() / ("pagina" + std::to_string(++stampe) + ".pdf");
    ui.QueueDialog([&](QDialog& d) {
      kit::Show(d);
      auto* p = dynamic_cast<TfrmPreview*>(&d);
      // With any other dialog the page stays a null image, which the assertion after the first
      // call reports.
      if (!p) return mrCancel;
      pagina = p->Area()->grab().toImage();
      // Queued before Stampa because the print dialog is answered while Stampa runs.
      ui.QueuePrint([&pdf](QPrinter& printer) -> std::optional<PrintChoice> {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        printer.setResolution(150);
        return PrintChoice{};
      });
      p->Stampa();
      return mrCancel;
    });
    g.btPreview->trigger();
    // The name has no extension because pdftoppm adds ".png" itself; it is appended again when the
    // image is read.
    const std::filesystem::path png = cartella.Path() / ("foglio" + std::to_string(stampe));
    const std::string comando = "pdftoppm -r 40 -png -singlefile '" + pdf.string() + "' '" + png.string() + "'";
    EXPECT_EQ(std::system(comando.c_str()), 0);
    return std::pair(pagina, QImage(QString::fromStdString(png.string() + ".png")));
  };
  const auto [pagina, foglio] = anteprima();
  ASSERT_FALSE(pagina.isNull());
  ASSERT_FALSE(foglio.isNull());
  // Counts the pixels darker than mid grey. Two blank pages would compare equal, so the
  // comparisons below mean something only if there is ink.
  const auto inchiostro = [](const QImage& i) {
    int n = 0;
    for (int y = 0; y < i.height(); ++y)
      for (int x = 0; x < i.width(); ++x) n += qGray(i.pixel(x, y)) < 128;
    return n;
  };
  EXPECT_GT(inchiostro(foglio), 1000) << "the drawings are on the sheet";
  const struct {
    const char* caso;
    std::function<void()> comando;
  } mosse[] = {{"phase 4", [&g] { g.btsucc->trigger(); }}, {"the stem's view", [&g] { g.btArmMuro->trigger(); }}};
  // The moves add up in one window: the stem's view is chosen from phase 4, not from phase 3.
  for (const auto& m : mosse) {
    m.comando();
    const auto [p, f] = anteprima();
    EXPECT_TRUE(p == pagina) << "the preview with the window on " << m.caso;
    // Compared as pixels, since the bytes of two PDFs can differ, for example in their creation
    // date, while the sheets look the same.
    EXPECT_TRUE(f == foglio) << "the PDF with the window on " << m.caso;
  }
}

// On a project whose view fonts were never set (each view fills its own in
// as it is first drawn), a page of the layout shown or printed leaves the
// project as it was.
TEST_F(Impagina, APageChangesNoProject) {
  TfrmGrafica& g = Apri();
  for (QAction* vista : {g.btSoll, g.btStab}) {
    vista->trigger();
    g.Impaginadisegno1->trigger();
  }
  // Leaves both laid-out views, so the page cannot simply repeat what the window shows.
  g.btProfilo->trigger();
  for (DisegnoImpaginato& d : Impaginatore.disegni) d.pagina = 0;
  // Emptied after the views were shown, because showing them is what fills the fonts in.
  FontDisegno = {};
  // Built after all the preparation, so only a change made by drawing the page can be noticed.
  const kit::ModelWatch progetto;
  TRecordingCanvas canvas;
  ZU_Dxf ctx(&canvas);
  EXPECT_EQ(DisegnaDisegniPagina(ctx, Impaginatore, 0, g, OrigineDisegno::Arrotondata), 2);
  // Without any drawing the project would be unchanged too, so the recorded calls are needed to
  // give the last check its weight.
  EXPECT_FALSE(canvas.Calls().empty());
  EXPECT_TRUE(progetto.Unchanged());
}

}  // namespace test_U_frmgrafica_esporta
