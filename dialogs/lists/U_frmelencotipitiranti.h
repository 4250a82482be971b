#pragma once
// "Elenco tipologie Tiranti": the anchor types (number, marked " [A]" when
// a row uses the type, name, colour), added, duplicated, edited and deleted
// through the type dialog; a click on the colour cell chooses the colour.
// The rows name their type by index: a deleted type takes the later indexes
// down with it. A type in use, or the last one, is never deleted. A change
// of what the analysis reads sends all flags; any other change marks the
// project modified (2), so no edit is lost on exit.

#include "controls/Zu_single.h"
#include "dialogs/lists/Elenco.h"

class TfrmElencoTipiTiranti : public TfrmElenco {
  Q_OBJECT
 public:
  explicit TfrmElencoTipiTiranti(QWidget* owner);

  void btAggiungiClick();
  void btModificaClick();
  void btCancellaClick();
  void Button2Click();  // "Duplica"
  // A click in the grid: on the colour column, the colour dialog.
  void ZUGrid1Click();

 protected:
  int Righe() const override;
  // The row shows its place: the item is told by its stored form.
  std::vector<std::uint8_t> Identita(int row) const override;
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  enum Colonna { kNumero = 1, kDescrizione, kColore };
  void ZUGrid1CellLoaded(int col, int row, QVariant& value) const;
};

extern TSingleWindow<TfrmElencoTipiTiranti> frmElencoTipiTiranti;
