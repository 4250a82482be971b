/*
 * Shows a list of paths and reports the picked row through an int owned by the caller. Both ways
 * of accepting go through Selezionato, and every ending handled here passes through Scegli, which
 * stores the index before done closes the dialog. The int must therefore stay alive as long as the
 * window can still be closed.
 */
#include "app/FileRecenti.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Services.h"

TfrmFileRecenti::TfrmFileRecenti(QWidget* owner, int* scelto, const std::vector<std::string>& lista)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), scelto_(scelto) {
  setObjectName(QStringLiteral("frmFileRecenti"));
  setWindowTitle(QStringLiteral("File Recenti "));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  for (const std::string& path : lista) ListBox1->addItem(QString::fromStdString(path));
  layout->addWidget(ListBox1, 1);
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->installEventFilter(this);
  auto* bottoni = new QHBoxLayout(panel);
  bottoni->addStretch(1);
  auto* apri = new QPushButton(QStringLiteral("Apri"), panel);
  apri->setObjectName(QStringLiteral("btApri"));
  apri->setDefault(true);
  auto* esci = new QPushButton(QStringLiteral("Esci"), panel);
  esci->setObjectName(QStringLiteral("btEsci"));
  bottoni->addWidget(apri);
  bottoni->addWidget(esci);
  layout->addWidget(panel);
  // With no row selected this still ends with mrOk but stores -1, so the index, not the dialog
  // result, tells whether a path was chosen.
  connect(apri, &QPushButton::clicked, this, [this] { Scegli(Selezionato(), mrOk); });
  connect(esci, &QPushButton::clicked, this, &TfrmFileRecenti::reject);
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { Scegli(Selezionato(), mrOk); });
  resize(560, 300);
}

// The focus gives the list a current row; only a selected one is a choice.
int TfrmFileRecenti::Selezionato() const {
  const QList<QListWidgetItem*> scelti = ListBox1->selectedItems();
  return scelti.isEmpty() ? -1 : ListBox1->row(scelti.front());
}

void TfrmFileRecenti::Scegli(int indice, int risultato) {
  *scelto_ = indice;
  done(risultato);
}

void TfrmFileRecenti::reject() { Scegli(-1, mrCancel); }

bool TfrmFileRecenti::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    // Works from the current size: 560 by 300 becomes 1120 by 600, and a resize by the user in
    // between is halved too.
    resize(doppia_ ? size() / 2 : size() * 2);
    doppia_ = !doppia_;
    return true;
  }
  return QDialog::eventFilter(watched, event);
}
