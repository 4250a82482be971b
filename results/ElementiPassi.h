#pragma once
// The shape shared by the strut results and the constraint reactions: an
// upper grid with one row per element and its governing values, and below
// it, in a group box, the selected element step by step, with a Help
// button. A row selected in the upper grid becomes the selected element;
// the window keeps its index only and reads the stored results in every
// cell. The derived window gives the columns, the cells and the caption.

#include <QVariant>

#include "controls/Zu_form.h"

class QGroupBox;
class ZUGrid;

class TElementiPassi : public TZUForm {
  Q_OBJECT
 public:
  // A data row (0-based) of the upper grid selected; other rows are ignored.
  void ZUGrid1RowChanged(int riga);

  std::int32_t Elemento = 0;
  ZUGrid* ZUGrid1 = nullptr;
  ZUGrid* ZUGrid2 = nullptr;
  QGroupBox* GroupBox1 = nullptr;

 protected:
  // `help`: the Help button's context.
  TElementiPassi(QWidget* owner, FormSpec form, int help);
  // After the derived window has defined its columns: rows, events, caption.
  void Avvia(int elementi);

  virtual void CellaElemento(int c, int r, QVariant& v) const = 0;
  virtual void CellaPasso(int c, int r, QVariant& v) const = 0;
  // The group caption; `selezione` false at construction.
  virtual std::string TitoloGruppo(bool selezione) const = 0;

 private:
  void MostraTitolo(bool selezione);
  bool selezione_ = false;
};
