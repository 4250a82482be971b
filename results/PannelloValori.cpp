/*
 * Builds rows of labels in a four-column grid and later finds them by object name to change their
 * text, visibility or font. The constructor sets the frame, the colour and an optional title; Riga
 * then appends rows, with righe_ as the next free grid row. A row must be added before its texts
 * are set, because text for an unknown name is dropped.
 */
#include "results/PannelloValori.h"

#include <QGridLayout>
#include <QLabel>

#include "results/RisultatiComuni.h"

namespace {

QLabel* NuovaEtichetta(QWidget* parent, const std::string& nome, Qt::Alignment allineamento) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromStdString(nome));
  l->setAlignment(allineamento | Qt::AlignVCenter);
  return l;
}

}  // namespace

PannelloValori::PannelloValori(QWidget* parent, const QString& nome, TColor sfondo, const std::string& titolo)
    : QFrame(parent) {
  setObjectName(nome);
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  ColoraSfondo(this, sfondo);
  griglia_ = new QGridLayout(this);
  griglia_->setContentsMargins(8, 4, 8, 4);
  griglia_->setVerticalSpacing(2);
  griglia_->setColumnStretch(0, 1);
  if (!titolo.empty()) {
    QLabel* t = NuovaEtichetta(this, "lblTitolo" + nome.toStdString(), Qt::AlignLeft);
    ImpostaTesto(t, titolo);
    t->setWordWrap(true);
    QFont f = t->font();
    f.setBold(true);
    t->setFont(f);
    ColoraTesto(t, kMarrone);
    // The title spans the four columns and takes grid row 0, so the first value row becomes 1;
    // without a title it is 0.
    griglia_->addWidget(t, righe_++, 0, 1, 4);
  }
}

// Names must differ within a panel: the lookup returns a single label, so a repeated name would
// leave one of the rows out of reach.
void PannelloValori::Riga(const std::string& nome, const std::string& didascalia, bool doppia) {
  QLabel* d = NuovaEtichetta(this, "lbl" + nome, Qt::AlignLeft);
  ImpostaTesto(d, didascalia);
  griglia_->addWidget(d, righe_, 0);
  QLabel* v = NuovaEtichetta(this, "val" + nome, Qt::AlignRight);
  v->setMinimumWidth(90);
  // A single value takes the room of the second pair too.
  griglia_->addWidget(v, righe_, 1, 1, doppia ? 1 : 3);
  if (doppia) {
    griglia_->addWidget(NuovaEtichetta(this, "lbl2" + nome, Qt::AlignRight), righe_, 2);
    QLabel* v2 = NuovaEtichetta(this, "val2" + nome, Qt::AlignRight);
    v2->setMinimumWidth(60);
    griglia_->addWidget(v2, righe_, 3);
  }
  ++righe_;
}

QLabel* PannelloValori::Etichetta(const std::string& prefisso, const std::string& nome) const {
  return findChild<QLabel*>(QString::fromStdString(prefisso + nome));
}

void PannelloValori::Didascalia(const std::string& nome, const std::string& testo) {
  // ImpostaTesto ignores a null label, so a missing row, or a row without a second pair, needs no
  // test in these three setters.
  ImpostaTesto(Etichetta("lbl", nome), testo);
}

void PannelloValori::Valore(const std::string& nome, const std::string& testo) {
  ImpostaTesto(Etichetta("val", nome), testo);
}

void PannelloValori::Secondo(const std::string& nome, const std::string& testo) {
  ImpostaTesto(Etichetta("val2", nome), testo);
}

void PannelloValori::MostraRiga(const std::string& nome, bool visibile) {
  // Rows without a second pair have no "lbl2" and "val2" labels; the null test skips them.
  for (const char* p : {"lbl", "val", "lbl2", "val2"})
    if (QLabel* l = Etichetta(p, nome)) l->setVisible(visibile);
}

void PannelloValori::Grassetto(const std::string& nome) {
  if (QLabel* l = Etichetta("val", nome)) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
}
