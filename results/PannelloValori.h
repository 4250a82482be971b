#pragma once
// A coloured panel of value rows, as the result windows that are not grids
// lay them out: per row a caption, its value right-aligned and, when the row
// has one, a second caption and value (a depth beside a force). Rows are
// found by name: the labels are "lbl" + name, "val" + name, "lbl2" + name and
// "val2" + name, so that tests can read them.

#include <QFrame>
#include <QString>
#include <string>

#include "platform/Tgdi.h"

class QGridLayout;
class QLabel;

class PannelloValori : public QFrame {
 public:
  // A panel named `nome` on a `sfondo` background, with a group caption
  // when `titolo` is not empty.
  PannelloValori(QWidget* parent, const QString& nome, TColor sfondo, const std::string& titolo = {});

  // Appends row `nome`; with `doppia` it has the second caption and value.
  void Riga(const std::string& nome, const std::string& didascalia, bool doppia = false);
  void Didascalia(const std::string& nome, const std::string& testo);
  void Valore(const std::string& nome, const std::string& testo);
  void Secondo(const std::string& nome, const std::string& testo);
  // Shows or hides the whole row.
  void MostraRiga(const std::string& nome, bool visibile);
  // The value in bold (a governing factor).
  void Grassetto(const std::string& nome);
  // The label "lbl", "val", "lbl2" or "val2" + name; null when missing.
  QLabel* Etichetta(const std::string& prefisso, const std::string& nome) const;

 private:
  QGridLayout* griglia_;
  int righe_ = 0;
};
