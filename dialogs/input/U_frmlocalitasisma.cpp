/*
 * Turns a seismic site record into a two-column table of captions and values inside a small tool
 * window that stays on top. The constructor formats the values into a list of entries, and Tabella
 * makes one row of labels for each, or a line where the caption is null. The labels hold plain
 * text, so later changes to the record do not reach an open window.
 */
#include "dialogs/input/U_frmlocalitasisma.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <string>

#include "foundation/Zu_unita.h"
#include "model/CampiOpzioni.h"
#include "model/U_quaketab.h"

TSingleWindow<TfrmLocalitaSisma> frmLocalitaSisma;

namespace {

struct Voce {
  const char* didascalia;  // null: the line between the work and the site
  std::string valore;
};

// A life no site has shows as the documents print it.
std::string Anni(std::int32_t anni) {
  return limiti::kVitaOpera.Contiene(anni) ? std::to_string(anni) + " anni" : std::string("--");
}

// A position off the globe likewise.
std::string Gradi(double gradi, const Intervallo& r) {
  return r.Contiene(gradi) ? FormatInUnit(gradi, UDIM, 6) : std::string("--");
}

// The parent owns the label and deletes it; the object name is how the widget can be found later.
QLabel* Etichetta(QWidget* parent, const std::string& nome, const std::string& testo) {
  auto* label = new QLabel(QString::fromStdString(testo), parent);
  label->setObjectName(QString::fromStdString(nome));
  return label;
}

// Caption on the left, value on the right, row by row; the captions are the
// same in both languages.
QWidget* Tabella(QWidget* parent, const std::vector<Voce>& voci) {
  auto* pannello = new QWidget(parent);
  auto* griglia = new QGridLayout(pannello);
  griglia->setColumnStretch(1, 1);
  // Raised before use, so names start at Label1 and grid row 0 stays empty. The separating line
  // takes a number too: it is the fifth entry, so the municipality is Label6 and Valore6.
  int riga = 0;
  for (const Voce& v : voci) {
    ++riga;
    if (!v.didascalia) {
      auto* linea = new QFrame(pannello);
      linea->setObjectName(QStringLiteral("Bevel1"));
      linea->setFrameShape(QFrame::HLine);
      linea->setStyleSheet(QStringLiteral("color: rgb(255, 128, 0);"));
      // Spans both columns, caption and value.
      griglia->addWidget(linea, riga, 0, 1, 2);
      continue;
    }
    griglia->addWidget(Etichetta(pannello, "Label" + std::to_string(riga), v.didascalia), riga, 0);
    griglia->addWidget(Etichetta(pannello, "Valore" + std::to_string(riga), v.valore), riga, 1);
  }
  return pannello;
}

}  // namespace

TfrmLocalitaSisma::TfrmLocalitaSisma(QWidget* owner, const cQuakeTaba& sito)
    : TZUForm(owner, {.name = "frmLocalitaSisma",
                      .caption = {"Dettagli", "Dettagli"},
                      .kind = kDataWindow,
                      .size = QSize(352, 225),
                      .flags = Qt::Tool | Qt::WindowStaysOnTopHint}) {
  const std::vector<Voce> voci = {
      {"Tipo di Opera", TestoTipoOpera(sito.TipoOpera)},
      {"Classe d'Uso", TestoClasseUso(sito.ClasseUso)},
      {"Vita Nominale", Anni(sito.VitaNominale)},
      {"Vita di Riferimento", Anni(sito.VitaRiferimento)},
      {nullptr, {}},
      {"Comune", sito.Comune},
      {"Provincia", sito.Provincia},
      {"Regione", sito.Regione},
      {"Latitudine", Gradi(sito.Latitudine, limiti::kLatitudine)},
      {"Longitudine", Gradi(sito.Longitudine, limiti::kLongitudine)},
  };
  // The entries are captured by reference and are local to this constructor, so the row must be
  // built before it returns; a later call would read a destroyed list.
  Build({{.name = "PanelDettagli", .kind = kCustomRow,
          .make = [&voci](QWidget* parent) { return Tabella(parent, voci); }}});
}

void ApriLocalitaSisma(QWidget* owner) {
  // The record is read when the factory runs, that is when a window is made.
  frmLocalitaSisma.Show([owner] { return new TfrmLocalitaSisma(owner, ParametriSito); });
}
