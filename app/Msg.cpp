/*
 * Builds a fixed-width hint window around one line of text. The constructor makes three labels
 * through Etichetta, fills and shows only the first, then sizes and places the window; closing it
 * announces Closed before Qt's own handling.
 */
#include "app/Msg.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

TSingleWindow<TfrmMsg> frmMsg;

namespace {

QLabel* Etichetta(QWidget* parent, const char* nome) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(nome));
  QFont f(QStringLiteral("Times New Roman"));
  f.setPixelSize(20);
  l->setFont(f);
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, Qt::red);
  l->setPalette(pal);
  l->setAlignment(Qt::AlignCenter);
  return l;
}

}  // namespace

TfrmMsg::TfrmMsg(QWidget* owner, int left, int top, const std::string& text)
    : QDialog(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("frmMsg"));
  // Qt deletes the window once a close is accepted, so it must be created with new and not used
  // afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0xE0, 0xFF, 0xC1));
  setPalette(pal);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Label1 = Etichetta(this, "Label1");
  Label2 = Etichetta(this, "Label2");
  Label3 = Etichetta(this, "Label3");
  // The two further lines stay empty: only the first is shown.
  Label2->hide();
  Label3->hide();
  layout->addWidget(Label1);
  // Set before the width is taken below, because sizeHint follows the text.
  Label1->setText(QStringLiteral("  ") + QString::fromStdString(text) + QStringLiteral("  "));
  // The label is as wide as its text; the window 8 pixels more.
  setFixedWidth(Label1->sizeHint().width() + 8);
  move(left, top);
}

void TfrmMsg::closeEvent(QCloseEvent* event) {
  // Emitted ahead of the base handler, while the window and its labels still exist.
  emit Closed();
  QDialog::closeEvent(event);
}
