#pragma once
// The report-format dialog "Formato relazione": the fonts and alignments of
// the report's headings and body text, the fonts and shading of the table
// rows, the colour of table borders, the style of failed checks, and the
// kept choice of printing by columns. Every control edits the program's one
// style set (OpzioniFormato) in place, so the labels and swatches show it at
// once; "Annulla", Esc or the close box put back the set it opened on, so a
// choice the user backed out of never reaches the next report. Nothing here
// marks the project as modified.

#include <string>

#include "controls/Zu_form.h"
#include "report/Gestionerelazione_stili.h"

class TfrmFRel : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmFRel(QWidget* owner);

  // The main window's command "Formato": makes the dialog, runs it modally
  // and deletes it; its result is not used.
  static void Esegui(QWidget* owner);

  // A style's font for people: "Tahoma - Grassetto - 10" (face, weight and
  // slant, " - Sottolineato", " - Barrato", the size in points).
  static std::string DescriviFont(const FORMATO_STILE& stile);
  // Writes the nine font labels from their styles.
  void AggiornaEtichette();

  void done(int result) override;

 protected:
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  // The font dialog on a style's font and text colour; confirmed, both are
  // taken. The labels are refreshed either way.
  void FontButton(int stile);
  // The colour dialog on a style's background; confirmed, the style and
  // its swatch take the colour.
  void ColoreSfondo(int stile);
  void DipingiCampioni();

  // The style set as the dialog found it, before it filled unset styles.
  cOpzFormato aperto_;
};
