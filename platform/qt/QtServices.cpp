/*
 * Carries out the program's requests to the desktop with Qt: message boxes, file, colour, font and
 * print dialogs, opening documents, starting programs, the clipboard and a progress bar. Strings
 * come in as UTF-8, and Windows-style flags are translated to Qt's buttons and icons, with the
 * answers translated back to ID codes. The dialogs built here run modally over the window
 * DialogParent picks, and a cancelled choice gives nullopt or false. Open and save share
 * RunFileDialog; the three clipboard methods share SetClipboard.
 */
#include "platform/qt/QtServices.h"

#include <unistd.h>

#include <cerrno>

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QUrl>

#include "platform/qt/QtFontDialog.h"
#include "platform/qt/TQtImage.h"
#include "platform/qt/QtColor.h"

namespace {

QString Qs(const std::string& utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

QMessageBox::StandardButtons ButtonsOf(int flags) {
  switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL: return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO: return QMessageBox::Yes | QMessageBox::No;
    default: return QMessageBox::Ok;
  }
}

QMessageBox::Icon IconOf(int flags) {
  switch (flags & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

QMessageBox::StandardButton DefaultButtonOf(int flags) {
  switch (DefaultAnswer(flags)) {
    case IDYES: return QMessageBox::Yes;
    case IDNO: return QMessageBox::No;
    case IDCANCEL: return QMessageBox::Cancel;
    default: return QMessageBox::Ok;
  }
}

// The window a dialog belongs to: the modal one on top, else the active one.
QWidget* DialogParent() {
  QWidget* parent = QApplication::activeModalWidget();
  return parent ? parent : QApplication::activeWindow();
}

// Qt's own question before a save dialog replaces a file, in its words (and
// their translation), No by default.
bool ConfirmReplace(QFileDialog& dialog, const std::string& path) {
  const QString text =
      QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(Qs(path)).fileName());
  const auto box = BuildMessageBox(text.toStdString(), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2,
                                   dialog.windowTitle().toStdString(), &dialog);
  return AnswerOf(box->exec()) == IDYES;
}

std::optional<std::string> RunFileDialog(const FileDialogRequest& request, bool save) {
  QFileDialog dialog(DialogParent(), Qs(request.title), Qs(request.folder));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QStringList filters = QtNameFilters(request.filter);
  dialog.setNameFilters(filters);
  // filterIndex counts from 1: 2 selects filters[1]. A value out of range leaves Qt's own choice.
  if (request.filterIndex >= 1 && request.filterIndex <= filters.size()) dialog.selectNameFilter(filters[request.filterIndex - 1]);
  // The probe name shows which extension would be added: from "x.txt", substr(2) drops the "x."
  // and leaves "txt". An unchanged "x" means there is none.
  const std::string suffix = WithDefaultExtension("x", request.defaultExt);
  if (suffix != "x") dialog.setDefaultSuffix(Qs(suffix.substr(2)));
  if (!request.fileName.empty()) dialog.selectFile(Qs(request.fileName));
  // Runs again only after a refused replacement; a cancel, or an empty selection, leaves the loop
  // for nullopt.
  while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    const std::string chosen = dialog.selectedFiles().front().toStdString();
    if (!save) return WithDefaultExtension(chosen, request.defaultExt);
    const std::string path = WithSaveExtension(chosen, request);
    // Qt asked before replacing the name it gave; the extension added here
    // names another file, asked for alike. No goes back to the dialog.
    if (path == chosen || !QFileInfo::exists(Qs(path)) || ConfirmReplace(dialog, path)) return path;
  }
  return std::nullopt;
}

// Puts `data` on the clipboard and checks that it holds `format` afterwards.
bool SetClipboard(QMimeData* data, const QString& format) {
  // Takes ownership of data: the clipboard owns it after setMimeData, and without a clipboard it
  // is deleted here.
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) {
    delete data;
    return false;
  }
  clipboard->setMimeData(data);
  // Read back because setMimeData returns nothing that tells of failure.
  const QMimeData* held = clipboard->mimeData();
  return held && held->hasFormat(format);
}

}  // namespace

std::unique_ptr<QMessageBox> BuildMessageBox(const std::string& text, int flags,
                                             const std::string& caption, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(IconOf(flags), Qs(caption), Qs(text), ButtonsOf(flags), parent);
  // Messages are plain text: a "<" in a file name must not start markup.
  box->setTextFormat(Qt::PlainText);
  // Works only for a button the box already holds, so the constructor must have added the set
  // first.
  box->setDefaultButton(DefaultButtonOf(flags));
  return box;
}

// A box can also be closed without a click on OK, Yes or No; a result that is none of these counts
// as Cancel.
int AnswerOf(int standardButton) {
  switch (standardButton) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return IDCANCEL;
  }
}

int QtServices::MessageBox(const std::string& text, int flags, const std::string& caption) {
  const auto box = BuildMessageBox(text, flags, caption, DialogParent());
  return AnswerOf(box->exec());
}

int QtServices::RunModal(QDialog& dialog) { return ModalResultOf(dialog.exec()); }

// Always the desktop's opener: a file with the execute bits (every file on
// a stick or share mounted with them on) is a document all the same.
bool QtServices::OpenDocument(const std::string& target) {
  const QString path = Qs(target);
  const QFileInfo info(path);
  // A name that exists, relative ones included, becomes an absolute file URL; anything else is
  // parsed as a URL, so a web address can be passed too.
  return QDesktopServices::openUrl(info.exists() ? QUrl::fromLocalFile(info.absoluteFilePath()) : QUrl(path));
}

// Returns 0 when started, else an errno value; a missing file gives ENOENT from access.
int QtServices::StartProgram(const std::string& program, const std::string& argument) {
  const QFileInfo info(Qs(program));
  // QProcess says only that a start failed: the system's own test of the
  // execute right gives the reason first.
  if (::access(QFile::encodeName(info.absoluteFilePath()).constData(), X_OK) != 0) return errno;
  // On a directory the execute right means leave to enter it, so access can succeed and this test
  // is needed.
  if (info.isDir()) return EACCES;
  // The argument is passed whole: "my file.txt" stays one argument, space and all. An empty one is
  // left out.
  const QStringList argomenti = argument.empty() ? QStringList() : QStringList{Qs(argument)};
  // The program runs detached, with its own folder as working directory, and can outlive this one.
  if (QProcess::startDetached(info.absoluteFilePath(), argomenti, info.absolutePath())) return 0;
  // Allowed to run and still not started: not a program of this system
  // (a Windows one, a document with the execute bits).
  return ENOEXEC;
}

void QtServices::ShowHelp(const std::string& file, int /*context*/) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(Qs(file)).absoluteFilePath()));
}

// Gives one entry per parsed filter, in the same order, which filterIndex relies on. A description
// "Images" with *.bmp and *.wmf becomes "Images (*.bmp *.wmf)"; Qt takes the patterns from the
// parentheses.
QStringList QtNameFilters(const std::string& filter) {
  QStringList filters;
  for (const auto& [description, patterns] : ParseFileFilter(filter)) {
    QStringList qpatterns;
    for (const std::string& p : patterns) qpatterns << Qs(p);
    filters << QStringLiteral("%1 (%2)").arg(Qs(description), qpatterns.join(QLatin1Char(' ')));
  }
  return filters;
}

std::optional<std::string> QtServices::OpenFileName(const FileDialogRequest& request) { return RunFileDialog(request, false); }

std::optional<std::string> QtServices::SaveFileName(const FileDialogRequest& request) { return RunFileDialog(request, true); }

std::optional<TColor> QtServices::ChooseColor(TColor initial) {
  const QColor chosen = QColorDialog::getColor(ToQColor(initial), DialogParent());
  // getColor returns an invalid colour when the dialog is cancelled.
  if (!chosen.isValid()) return std::nullopt;
  return FromQColor(chosen);
}

std::optional<TFont> QtServices::ChooseFont(const TFont& initial) {
  TQtFontDialog dialog(initial, DialogParent());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Chosen();
}

// value is the starting text and changes only on OK; accepted empty text still returns true.
bool QtServices::InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  bool ok = false;
  const QString typed = QInputDialog::getText(DialogParent(), Qs(caption), Qs(prompt), QLineEdit::Normal, Qs(value), &ok);
  if (ok) value = typed.toStdString();
  return ok;
}

// The page limits and the starting range are set before the dialog runs. Choosing something other
// than a page range gives a default PrintChoice; a cancel gives nullopt.
std::optional<PrintChoice> QtServices::PrintDialog(QPrinter& printer, const PrintRequest& request) {
  QPrintDialog dialog(&printer, DialogParent());
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange);
  dialog.setMinMax(request.minPage, request.maxPage);
  dialog.setFromTo(request.fromPage, request.toPage);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  if (dialog.printRange() != QAbstractPrintDialog::PageRange) return PrintChoice{};
  return PrintChoice{.range = true, .fromPage = printer.fromPage(), .toPage = printer.toPage()};
}

bool QtServices::PrinterSetup(QPrinter& printer) {
  QPageSetupDialog dialog(&printer, DialogParent());
  return dialog.exec() == QDialog::Accepted;
}

bool QtServices::SetClipboardText(const std::string& text) {
  auto* data = new QMimeData;
  data->setText(Qs(text));
  return SetClipboard(data, QStringLiteral("text/plain"));
}

bool QtServices::SetClipboardImage(const TRgbPixels& image) {
  const QImage picture = QImageOf(image);
  // A null picture is refused before the clipboard is touched, so what it held stays.
  if (picture.isNull()) return false;
  auto* data = new QMimeData;
  data->setImageData(picture);
  // The name under which QMimeData keeps what setImageData was given.
  return SetClipboard(data, QStringLiteral("application/x-qt-image"));
}

bool QtServices::SetClipboardMetafile(const std::string& wmf) {
  if (wmf.empty()) return false;
  auto* data = new QMimeData;
  // QByteArray copies the bytes, with their length given since a metafile can hold zero bytes; wmf
  // need not outlive the call.
  data->setData(QString::fromLatin1(kMetafileMime), QByteArray(wmf.data(), qsizetype(wmf.size())));
  return SetClipboard(data, QString::fromLatin1(kMetafileMime));
}

// Neither widget is owned; either may be null, and the methods then skip it. The widgets must
// outlive this object's use of them, as the pointers are plain.
QtProgressBar::QtProgressBar(QProgressBar* bar, QLabel* label) : bar_(bar), label_(label) {}

void QtProgressBar::SetVisible(bool visible) {
  if (bar_) bar_->setVisible(visible);
  if (label_) label_->setVisible(visible);
}

void QtProgressBar::SetPosition(int position) {
  if (bar_) bar_->setValue(position);
}

void QtProgressBar::SetMaximum(int maximum) {
  if (bar_) bar_->setMaximum(maximum);
}

void QtProgressBar::SetLabel(const std::string& text) {
  if (label_) label_->setText(Qs(text));
}
