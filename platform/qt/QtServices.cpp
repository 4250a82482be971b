#include "platform/qt/QtServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QUrl>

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
  return DefaultAnswer(flags) == IDYES ? QMessageBox::Yes : QMessageBox::Ok;
}

}  // namespace

std::unique_ptr<QMessageBox> BuildMessageBox(const std::string& text, int flags,
                                             const std::string& caption, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(IconOf(flags), Qs(caption), Qs(text), ButtonsOf(flags), parent);
  // Messages are plain text: a "<" in a file name must not start markup.
  box->setTextFormat(Qt::PlainText);
  box->setDefaultButton(DefaultButtonOf(flags));
  return box;
}

int AnswerOf(int standardButton) {
  switch (standardButton) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return IDCANCEL;
  }
}

int QtServices::MessageBox(const std::string& text, int flags, const std::string& caption) {
  QWidget* parent = QApplication::activeModalWidget();
  if (!parent) parent = QApplication::activeWindow();
  const auto box = BuildMessageBox(text, flags, caption, parent);
  return AnswerOf(box->exec());
}

int QtServices::RunModal(QDialog& dialog) { return ModalResultOf(dialog.exec()); }

void QtServices::OpenDocument(const std::string& target) {
  const QString path = Qs(target);
  const QFileInfo info(path);
  if (info.isFile() && info.isExecutable()) {
    QProcess::startDetached(info.absoluteFilePath(), {}, info.absolutePath());
  } else if (info.exists()) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
  } else {
    QDesktopServices::openUrl(QUrl(path));
  }
}

void QtServices::ShowHelp(const std::string& file, int /*context*/) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(Qs(file)).absoluteFilePath()));
}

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
