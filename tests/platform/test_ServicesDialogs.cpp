// The file, colour, font, print and printer setup dialogs, the input box and
// the clipboard: their scripted twins, and the Qt ones driven headless.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "platform/ScriptedServices.h"
#include "platform/qt/QtFontDialog.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/TQtImage.h"

namespace test_ServicesDialogs {

// Plays the user in the next modal window of type T; when none comes up, the
// waiting event loop is ended so the test fails instead of hanging.
template <class T>
void AnswerNextModal(std::function<void(T&)> answer) {
  // A zero timer fires only once an event loop is running, so this has to be called before the
  // blocking call that opens the dialog. The lambda holds its own copy of `answer`, which
  // therefore outlives this function.
  QTimer::singleShot(0, [answer] {
    // A modal window of another type gives a null cast and is asked to close in the branch below,
    // without calling `answer`.
    if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
      answer(*dialog);
    } else if (QWidget* other = QApplication::activeModalWidget()) {
      other->close();
    }
  });
}

TEST(FileFilters, PairsAndDefaultExtensions) {
  // Labels and patterns alternate between the bars. The five parts here make three pairs, and the
  // last label, which has no pattern after it, gets "*".
  const auto pairs = ParseFileFilter("File DXF|*.dxf|Immagini|*.bmp;*.jpg|Senza");
  ASSERT_EQ(pairs.size(), 3u);
  EXPECT_EQ(pairs[1].first, "Immagini");
  EXPECT_EQ(pairs[1].second, (std::vector<std::string>{"*.bmp", "*.jpg"}));
  EXPECT_EQ(pairs[2].second, std::vector<std::string>{"*"});
  EXPECT_EQ(QtNameFilters("Dati QOR|*.zuq|Tutti i files|*.*"),
            QStringList({"Dati QOR (*.zuq)", "Tutti i files (*.*)"}));

  struct Case { const char* path; const char* ext; const char* expected; };
  // The extension may be given as ".zuq", "*.dxf" or "txt". Only a dot inside the file name counts
  // as an extension: the one in the folder "/a.b" does not, nor does the leading dot of
  // ".nascosto". An empty extension or "*.*" adds nothing.
  const Case cases[] = {
      {"/a/lavoro", ".zuq", "/a/lavoro.zuq"},  {"/a/lavoro", "*.dxf", "/a/lavoro.dxf"},
      {"/a/lavoro", "txt", "/a/lavoro.txt"},   {"/a/lavoro.jpg", ".dxf", "/a/lavoro.jpg"},
      {"/a.b/lavoro", ".zuq", "/a.b/lavoro.zuq"}, {"/a/.nascosto", ".zuq", "/a/.nascosto.zuq"},
      {"/a/lavoro", "", "/a/lavoro"},          {"/a/lavoro", "*.*", "/a/lavoro"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithDefaultExtension(c.path, c.ext), c.expected) << c.path << " " << c.ext;
}

TEST(FileFilters, AProjectSaveAddsItsExtensionUnlessTheNameEndsInIt) {
  // With `defaultExtOnly` only the default extension itself counts as already there, so "muro.dat"
  // becomes "muro.dat.zuq".
  const FileDialogRequest progetto{.filter = "Dati QOR|*.zuq|Tutti i files|*", .defaultExt = ".zuq",
                                   .defaultExtOnly = true};
  // Without the flag whatever extension was typed is kept, so "disegno.IMP" stays as it is and
  // only a bare "disegno" gets ".dxf".
  const FileDialogRequest disegno{.filter = "File DXF|*.dxf|Immagine JPEG|*.jpg", .defaultExt = "dxf"};
  const FileDialogRequest senza{.filter = "Dati QOR|*.zuq|Tutti i files|*", .defaultExtOnly = true};
  struct Case {
    const char* name;
    const char* path;
    const FileDialogRequest& request;
    const char* expected;
  };
  const Case cases[] = {
      {"a revision's dot is part of the name", "/a/Paratia rev1.2", progetto, "/a/Paratia rev1.2.zuq"},
      {"so the next revision is another file", "/a/Paratia rev1.3", progetto, "/a/Paratia rev1.3.zuq"},
      {"already there", "/a/muro.zuq", progetto, "/a/muro.zuq"},
      {"already there, letter case aside", "/a/MURO.ZUQ", progetto, "/a/MURO.ZUQ"},
      {"another extension is part of the name", "/a/muro.dat", progetto, "/a/muro.dat.zuq"},
      {"a dot in the folder", "/a.b/muro", progetto, "/a.b/muro.zuq"},
      {"a hidden name", "/a/.nascosto", progetto, "/a/.nascosto.zuq"},
      {"no default extension: as typed", "/a/Paratia rev1.2", senza, "/a/Paratia rev1.2"},
      {"a file of many types keeps the one typed", "/a/disegno.IMP", disegno, "/a/disegno.IMP"},
      {"a file of many types, no extension", "/a/disegno", disegno, "/a/disegno.dxf"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithSaveExtension(c.path, c.request), c.expected) << c.name;
}

TEST(ScriptedServices, AnswersEveryDialogKindInItsOwnOrderAndCancelsTheRest) {
  ScriptedServices ui;
  // Routes Platform() to `ui` until the end of the test. The free function InputBox below gets its
  // scripted answer through this installation too.
  ScopedPlatformServices installed(ui);
  ui.QueueFileName("/tmp/progetto");
  // A queued nullopt is a scripted cancel and takes up a place in the queue, unlike the later call
  // that finds the queue empty. Both give nullopt.
  ui.QueueFileName(std::nullopt);
  ui.QueueColor(clRed);
  TFont chosen;
  chosen.name = "Arial";
  ui.QueueFont(chosen);
  ui.QueueInput("3");

  FileDialogRequest save{.title = "Salva", .filter = "Dati QOR|*.zuq", .defaultExt = ".zuq"};
  // The queued name stands for what the user types, so the default extension is still added to it:
  // "/tmp/progetto" comes back as "/tmp/progetto.zuq".
  EXPECT_EQ(Platform().SaveFileName(save), "/tmp/progetto.zuq");
  EXPECT_EQ(Platform().OpenFileName({}), std::nullopt);
  EXPECT_EQ(Platform().OpenFileName({}), std::nullopt) << "nothing queued: cancelled";
  // Cancelled requests are recorded as well: one save and two opens make three.
  ASSERT_EQ(ui.FileRequests().size(), 3u);
  EXPECT_TRUE(ui.FileRequests()[0].save);
  EXPECT_EQ(ui.FileRequests()[0].request.title, "Salva");

  EXPECT_EQ(Platform().ChooseColor(clBlue), clRed);
  EXPECT_EQ(Platform().ChooseColor(clLime), std::nullopt);
  // Each request records the colour the dialog was opened with, not the one chosen.
  EXPECT_EQ(ui.ColorRequests(), (std::vector<TColor>{clBlue, clLime}));
  EXPECT_EQ(Platform().ChooseFont(TFont{})->name, "Arial");
  EXPECT_EQ(ui.FontRequests().size(), 1u);

  EXPECT_EQ(InputBox("Seleziona fase", "Indice", "1"), "3");
  EXPECT_EQ(InputBox("Seleziona fase", "Indice", "1"), "1") << "cancelled: the default";
  ASSERT_EQ(ui.InputRequests().size(), 2u);
  EXPECT_EQ(ui.InputRequests()[0].prompt, "Indice");
}

TEST(ScriptedServices, ClipboardKeepsTheLastContentAndCanFail) {
  ScriptedServices ui;
  // Four by three pixels, so (3, 2), read back below, is the last one.
  const TRgbImage red(4, 3, clRed);
  EXPECT_TRUE(ui.SetClipboardText("testo"));
  EXPECT_TRUE(ui.SetClipboardImage(red.View()));
  EXPECT_FALSE(ui.ClipboardContent().text) << "replaced";
  ASSERT_TRUE(ui.ClipboardContent().image);
  EXPECT_EQ(ui.ClipboardContent().image->Pixel(3, 2), clRed);
  EXPECT_FALSE(ui.SetClipboardImage(TRgbImage().View())) << "an empty picture";
  ui.FailClipboard(true);
  // Both the refused empty picture and this forced failure must leave the red image in place,
  // which the next check confirms.
  EXPECT_FALSE(ui.SetClipboardMetafile("wmf"));
  EXPECT_TRUE(ui.ClipboardContent().image) << "a failed call leaves the content";
}

TEST(QtServices, ClipboardRoundTrip) {
  QtServices qt;
  QClipboard* clipboard = QGuiApplication::clipboard();
  ASSERT_TRUE(qt.SetClipboardText("Paratia è"));
  EXPECT_EQ(clipboard->text(), "Paratia è");

  TRgbImage picture(7, 5, clWhite);
  // The first three bytes are the red, green and blue of the top-left pixel, which is read back
  // below as (0, 0).
  picture.rgb[0] = 255, picture.rgb[1] = 0, picture.rgb[2] = 0;  // a red corner
  ASSERT_TRUE(qt.SetClipboardImage(picture.View()));
  const QImage back = clipboard->image();
  EXPECT_EQ(back.size(), QSize(7, 5));
  EXPECT_EQ(QColor(back.pixel(0, 0)), QColor(Qt::red));
  EXPECT_EQ(QColor(back.pixel(6, 4)), QColor(Qt::white));

  // The explicit length hands over exactly four raw bytes; the next check wants them back
  // unchanged under kMetafileMime, with no text conversion.
  ASSERT_TRUE(qt.SetClipboardMetafile(std::string("\xD7\xCD\xC6\x9A", 4)));
  EXPECT_EQ(clipboard->mimeData()->data(kMetafileMime), QByteArray("\xD7\xCD\xC6\x9A", 4));
  EXPECT_FALSE(qt.SetClipboardImage(TRgbImage().View()));
  EXPECT_FALSE(qt.SetClipboardMetafile(""));
}

TEST(QtServices, SaveDialogAddsTheDefaultExtensionUnlessSwitchedOff) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QtServices qt;
  // The same typed name is tried with and without a default extension: "lavoro" must come back as
  // "lavoro.zuq" the first time and as "lavoro" the second.
  for (const char* ext : {".zuq", ""}) {
    AnswerNextModal<QFileDialog>([&](QFileDialog& d) {
      EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
      EXPECT_EQ(d.nameFilters().front(), "Dati QOR (*.zuq)");
      d.selectFile(dir.filePath("lavoro"));
      // accept() is protected in QFileDialog but public in QDialog. Calling it through the base
      // compiles, and virtual dispatch still reaches the override.
      static_cast<QDialog&>(d).accept();  // QFileDialog's own accept, which reads the name
    });
    const auto chosen = qt.SaveFileName({.filter = "Dati QOR|*.zuq|Tutti i files|*.*", .defaultExt = ext,
                                         .folder = dir.path().toStdString()});
    ASSERT_TRUE(chosen) << ext;
    EXPECT_EQ(*chosen, (dir.filePath("lavoro") + ext).toStdString());
  }
  AnswerNextModal<QFileDialog>([](QFileDialog& d) { d.reject(); });
  EXPECT_EQ(qt.OpenFileName({.folder = dir.path().toStdString()}), std::nullopt);
}

// Qt adds its default suffix only to a name without a dot, and asks before
// replacing only the name it gives back.
TEST(QtServices, SaveDialogAddsTheExtensionToADottedNameAndAsksBeforeReplacingThatFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QtServices qt;
  const FileDialogRequest richiesta{.filter = "Dati QOR|*.zuq|Tutti i files|*", .defaultExt = ".zuq",
                                    .defaultExtOnly = true, .folder = dir.path().toStdString()};
  // Types `nome` and accepts; then `poi` plays the next window.
  const auto digita = [&](const char* nome, std::function<void()> poi) {
    // `nome` and `poi` are captured by value because the lambda runs after `digita` has returned,
    // inside the SaveFileName call that follows.
    AnswerNextModal<QFileDialog>([&dir, nome, poi](QFileDialog& d) {
      d.selectFile(dir.filePath(nome));
      // `poi` must run before accept(): accepting may open the replace question at once in a
      // nested event loop, and its answer has to be waiting by then.
      if (poi) poi();
      static_cast<QDialog&>(d).accept();
    });
  };
  digita("Paratia rev1.2", nullptr);
  EXPECT_EQ(qt.SaveFileName(richiesta), dir.filePath("Paratia rev1.2.zuq").toStdString());

  const QString esistente = dir.filePath("Paratia rev1.3.zuq");
  // An empty file is enough, since only its existence raises the question.
  QFile file(esistente);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  // No (the default) goes back to the dialog, which is then cancelled.
  QString domanda;
  // The typed name lacks the extension, so no file of that exact name exists. The question comes
  // up only if the check is made on the completed name.
  digita("Paratia rev1.3", [&] {
    AnswerNextModal<QMessageBox>([&](QMessageBox& box) {
      domanda = box.text();
      EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
      // The answer for the reopened file dialog is scheduled before the click, because the click
      // ends the message box and control goes back to the dialog.
      AnswerNextModal<QFileDialog>([](QFileDialog& d) { d.reject(); });
      box.defaultButton()->click();
    });
  });
  EXPECT_EQ(qt.SaveFileName(richiesta), std::nullopt);
  EXPECT_TRUE(domanda.startsWith("Paratia rev1.3.zuq")) << domanda.toStdString();
  digita("Paratia rev1.3", [] {
    AnswerNextModal<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
  });
  EXPECT_EQ(qt.SaveFileName(richiesta), esistente.toStdString());
}

TEST(QtServices, ColourAndInputDialogsGiveTheAnswerOrNothing) {
  QtServices qt;
  AnswerNextModal<QColorDialog>([](QColorDialog& d) {
    EXPECT_EQ(d.currentColor(), QColor(255, 0, 0)) << "seeded with the TColor";
    d.setCurrentColor(QColor(10, 20, 30));
    d.accept();
  });
  // The colour comes back as a TColor, so it is compared with RGB and not with a QColor.
  EXPECT_EQ(qt.ChooseColor(clRed), RGB(10, 20, 30));
  AnswerNextModal<QColorDialog>([](QColorDialog& d) { d.reject(); });
  EXPECT_EQ(qt.ChooseColor(clRed), std::nullopt);

  // `value` goes in as the initial text and comes out as the answer. A cancel returns false and
  // leaves it alone, hence "5" both times below.
  std::string value = "2";
  AnswerNextModal<QInputDialog>([](QInputDialog& d) {
    EXPECT_EQ(d.textValue(), "2");
    d.setTextValue("5");
    d.accept();
  });
  EXPECT_TRUE(qt.InputQuery("Seleziona fase", "Indice", value));
  EXPECT_EQ(value, "5");
  AnswerNextModal<QInputDialog>([](QInputDialog& d) { d.reject(); });
  EXPECT_FALSE(qt.InputQuery("Seleziona fase", "Indice", value));
  EXPECT_EQ(value, "5");
}

TEST(QtServices, FontDialogStartsOnTheFontAndColourAndGivesThemBack) {
  TFont seed;
  seed.name = "Times New Roman";
  // A negative height is the character height in pixels. At 96 dots per inch 13 pixels are 9.75
  // points, shown as 10; on the way back 10 points are 13.3 pixels, stored as -13.
  seed.height = -13;
  seed.weight = FW_BOLD;
  seed.color = clNavy;
  const QFont shown = DialogFontOf(seed);
  EXPECT_EQ(shown.family(), "Liberation Serif");
  EXPECT_DOUBLE_EQ(shown.pointSizeF(), 10.0);
  const TFont back = TFontOfDialog(shown, clNavy);
  EXPECT_EQ(back.name, "Times New Roman") << "stored under the Windows face";
  EXPECT_EQ(back.height, -13);
  EXPECT_EQ(back.weight, FW_BOLD);

  QtServices qt;
  // A colour outside the list must still appear as the current entry, or accepting the dialog
  // untouched would change it.
  seed.color = RGB(1, 2, 3);  // none of the listed colours
  AnswerNextModal<TQtFontDialog>([](TQtFontDialog& d) {
    auto* colours = d.findChild<QComboBox*>("colore");
    ASSERT_NE(colours, nullptr);
    EXPECT_EQ(colours->currentData().toInt(), RGB(1, 2, 3));
    // The index ties the test to the order of the list: entry 9 has to stay clRed even while an
    // unlisted colour is present.
    colours->setCurrentIndex(9);  // red
    d.accept();
  });
  const std::optional<TFont> chosen = qt.ChooseFont(seed);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->color, clRed);
  // Only the colour was changed in the dialog, so face and height must survive the trip through
  // the Qt font.
  EXPECT_EQ(chosen->name, "Times New Roman");
  EXPECT_EQ(chosen->height, -13);
  AnswerNextModal<TQtFontDialog>([](TQtFontDialog& d) { d.reject(); });
  EXPECT_EQ(qt.ChooseFont(seed), std::nullopt);
}

TEST(QtServices, PrintDialogOffersFilesAndAPageRange) {
  QtServices qt;
  QPrinter printer(QPrinter::HighResolution);
  AnswerNextModal<QPrintDialog>([](QPrintDialog& d) {
    EXPECT_TRUE(d.testOption(QAbstractPrintDialog::PrintToFile));
    EXPECT_TRUE(d.testOption(QAbstractPrintDialog::PrintPageRange));
    EXPECT_EQ(d.minPage(), 1);
    EXPECT_EQ(d.maxPage(), 4);
    EXPECT_EQ(d.fromPage(), 1);
    EXPECT_EQ(d.toPage(), 4);
    d.reject();
  });
  // The four numbers give the allowed pages and the preselected range, both 1 to 4 here. Rejecting
  // gives nullopt even though a range was selected.
  EXPECT_EQ(qt.PrintDialog(printer, {1, 4, 1, 4}), std::nullopt);

  AnswerNextModal<QPageSetupDialog>([](QPageSetupDialog& d) { d.reject(); });
  EXPECT_FALSE(qt.PrinterSetup(printer));
}

TEST(TQtImage, PixelsOfAQImageAndBackKeepColoursAndResolution) {
  QImage argb(5, 4, QImage::Format_ARGB32_Premultiplied);
  argb.fill(Qt::blue);
  // qRgb gives full alpha, so premultiplying leaves the channels as they are and the exact values
  // can be compared later.
  argb.setPixel(1, 2, qRgb(200, 100, 50));
  // 300 / 0.0254 is 11811.02. Going back, 11811 * 0.0254 is 299.9994, so the conversion must
  // round: truncating would give 299.
  argb.setDotsPerMeterX(11811);  // 300 dpi
  const TQtRgbView view(argb);
  const TRgbImage copy(view.Pixels());
  EXPECT_EQ(copy.width, 5);
  EXPECT_EQ(copy.dpi, 300);
  EXPECT_EQ(copy.Pixel(1, 2), RGB(200, 100, 50));
  EXPECT_EQ(copy.Pixel(0, 0), clBlue);
  const QImage again = QImageOf(copy.View());
  EXPECT_EQ(again.pixel(1, 2), qRgb(200, 100, 50));
  EXPECT_EQ(again.dotsPerMeterX(), 11811);
  // Empty pixels become a null image, not one of size zero with a format.
  EXPECT_TRUE(QImageOf(TRgbPixels{}).isNull());
}

}  // namespace test_ServicesDialogs
