#pragma once
// The details of one anchor row at one step: the bonded length and the
// three resisting mechanisms and, for active anchors under the NTC
// editions, the tendon's design yield resistance beside the pull-out
// resistance of the foundation (shown side by side, not compared). Italian
// only. One at a time, in frmDettRisTiranti.

#include <QVariant>

#include "controls/Zu_form.h"
#include "controls/Zu_single.h"

class QGroupBox;
class QLabel;
class ZUGrid;

class TfrmDettRisTiranti : public TZUForm {
  Q_OBJECT
 public:
  TfrmDettRisTiranti(QWidget* owner, std::int32_t passo, std::int32_t fila);

  // Shows anchor row `fila` at step `passo`.
  void Aggiorna(std::int32_t passo, std::int32_t fila);

  std::int32_t Passo = 0;
  std::int32_t Fila = 0;
  ZUGrid* ZUGrid2 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QLabel* Label1 = nullptr;  // design yield resistance
  QLabel* Label2 = nullptr;  // pull-out resistance

 private:
  void Cella(int c, QVariant& v) const;
};

extern TSingleWindow<TfrmDettRisTiranti> frmDettRisTiranti;
