// The printer's page as the drawings ask for it, and the scripted print and
// printer setup dialogs.

#include "platform/qt/QtStampante.h"

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

#include "platform/ScriptedServices.h"
#include "platform/qt/TQtCanvas.h"

namespace test_QtStampante {

// A PDF printer on A4 with the same margin all round.
void A4(QPrinter& printer, double marginMm, QPageLayout::Orientation orientation = QPageLayout::Portrait) {
  // PDF output needs no installed printer, so these tests can run on a machine that has none.
  printer.setOutputFormat(QPrinter::PdfFormat);
  // The A4 size is given upright, and the orientation turns it: 10 mm margins leave 190 x 277 mm
  // in portrait and 277 x 190 mm in landscape.
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation,
                                    QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter));
}

TEST(QtStampante, PrintableAreaInWholeMillimetresAndSheetInPixels) {
  const struct {
    const char* nome;
    QPageLayout::Orientation orientamento;
    double margine;
    int mmX, mmY, fisicaX, fisicaY;
  } casi[] = {
      // A4 is 595 x 842 points for Qt: 9917 x 14033 pixels at 1200 dpi.
      {"portrait", QPageLayout::Portrait, 10, 190, 277, 9917, 14033},
      {"landscape", QPageLayout::Landscape, 10, 277, 190, 14033, 9917},
      {"roundedMargins", QPageLayout::Portrait, 12.6, 185, 272, 9917, 14033},
  };
  for (const auto& c : casi) {
    // A new printer for each row keeps one case's layout out of the next.
    QPrinter printer(QPrinter::HighResolution);
    A4(printer, c.margine, c.orientamento);
    const TDeviceCaps caps = PrinterCaps(printer);
    EXPECT_EQ(caps.widthMm, c.mmX) << c.nome;
    EXPECT_EQ(caps.heightMm, c.mmY) << c.nome;
    EXPECT_EQ(caps.physicalWidth, c.fisicaX) << c.nome;
    EXPECT_EQ(caps.physicalHeight, c.fisicaY) << c.nome;
    EXPECT_EQ(caps.dpiX, 1200) << c.nome;
    EXPECT_EQ(caps.dpiY, 1200) << c.nome;
    // The margins are kept in whole points: within half a millimetre.
    EXPECT_NEAR(caps.widthPx, c.fisicaX - 2 * c.margine / 25.4 * 1200, 24) << c.nome;
  }
}

// The canvas printing on a printer answers what the preview read, so the two
// map a page alike.
TEST(QtStampante, ThePrintingCanvasAnswersTheSameCaps) {
  // Declared first so that it is destroyed last, after the canvas and printer that use a file
  // inside it.
  QTemporaryDir cartella;
  QPrinter printer(QPrinter::HighResolution);
  A4(printer, 10);
  // The name must be set before the canvas is built, because the canvas already reports whether
  // printing started right after construction.
  printer.setOutputFileName(cartella.filePath("caps.pdf"));
  const TDeviceCaps caps = PrinterCaps(printer);
  TQtCanvas canvas(printer);
  ASSERT_TRUE(canvas.Attivo());
  EXPECT_EQ(canvas.GetDeviceCaps(HORZSIZE), 190);
  EXPECT_EQ(canvas.GetDeviceCaps(VERTSIZE), 277);
  EXPECT_EQ(canvas.GetDeviceCaps(HORZRES), caps.widthPx);
  EXPECT_EQ(canvas.GetDeviceCaps(VERTRES), caps.heightPx);
  EXPECT_EQ(canvas.GetDeviceCaps(PHYSICALWIDTH), 9917);
  EXPECT_EQ(canvas.GetDeviceCaps(LOGPIXELSY), 1200);
  // Without full-page mode, QPrinter's width() excludes the margins.
  EXPECT_EQ(caps.widthPx, printer.width()) << "the printer paints its printable area";
}

TEST(QtStampante, APrinterWhoseFileCannotBeWrittenDoesNotStart) {
  QPrinter printer(QPrinter::HighResolution);
  A4(printer, 10);
  printer.setOutputFileName("/nonexistent-folder/out.pdf");
  TQtCanvas canvas(printer);
  // The constructor returns normally even when the output can't be opened, so callers learn of the
  // failure from Attivo().
  EXPECT_FALSE(canvas.Attivo());
}

TEST(ScriptedServices, PrintAndSetupDialogsAreAnsweredFromTheScript) {
  ScriptedServices ui;
  QPrinter printer(QPrinter::HighResolution);
  EXPECT_EQ(ui.PrintDialog(printer, {1, 5, 1, 5}), std::nullopt) << "unscripted: cancelled";
  // The scripted answer receives the caller's own printer, so the file name it sets is still there
  // after the dialog returns. Nothing is painted, so no file is written.
  ui.QueuePrint([](QPrinter& p) {
    p.setOutputFileName("/tmp/x.pdf");
    return PrintChoice{.range = true, .fromPage = 2, .toPage = 3};
  });
  const std::optional<PrintChoice> scelta = ui.PrintDialog(printer, {1, 5, 1, 5});
  ASSERT_TRUE(scelta);
  EXPECT_TRUE(scelta->range);
  EXPECT_EQ(scelta->toPage, 3);
  EXPECT_EQ(printer.outputFileName(), "/tmp/x.pdf");
  // The cancelled request is recorded too, which puts the answered one at index 1.
  ASSERT_EQ(ui.PrintRequests().size(), 2u);
  EXPECT_EQ(ui.PrintRequests()[1].maxPage, 5);

  EXPECT_FALSE(ui.PrinterSetup(printer));
  ui.QueuePrinterSetup([](QPrinter& p) { return p.setPageOrientation(QPageLayout::Landscape); });
  EXPECT_TRUE(ui.PrinterSetup(printer));
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
  // The count includes the unscripted run that returned false.
  EXPECT_EQ(ui.PrinterSetupsRun(), 2);
}

}  // namespace test_QtStampante
