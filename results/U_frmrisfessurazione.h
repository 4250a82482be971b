#pragma once
// The crack widths of the service steps node by node, with the limit that
// applies, and below them the most critical section of the wall and, with a
// stem wall on top, of the stem. Steps by itself through the service steps
// (rare ones skipped when no rare limit is set under the current codes); it
// does not follow the graphics window. With no service step to show, the
// grids stay empty and the arrows disabled. One at a time, in
// frmRisFessurazione.

#include <QVariant>
#include <cstdint>

#include "controls/Zu_form.h"
#include "controls/Zu_single.h"

class QLabel;
class QPushButton;
class ZUGrid;

class TfrmRisFessurazione : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmRisFessurazione(QWidget* owner);

  // The service step shown; -1 when none qualifies.
  std::int32_t Passo = -1;
  // The step type skipped by the arrows (6 rare), -1 for none.
  std::int32_t Escluso = -1;
  // Critical nodes of the wall and of the stem in the shown step (-1 none).
  std::int32_t NodoParatia = -1;
  std::int32_t NodoMuro = -1;

  void SetPasso();
  // After the checks ran again, maybe under other options: a step they no
  // longer take gives way to the first one they take, as a window opened
  // now shows it.
  void Aggiorna();
  void btPrecClick();
  void btSuccClick();

  ZUGrid* ZUGrid1 = nullptr;  // nodes
  ZUGrid* ZUGrid2 = nullptr;  // critical sections
  QLabel* Panel2 = nullptr;
  QLabel* lblAmbiente = nullptr;
  QLabel* lblArmatura = nullptr;
  QWidget* Legenda = nullptr;
  QPushButton* btPrec = nullptr;
  QPushButton* btSucc = nullptr;

 private:
  void ImpostaGriglie();
  void ImpostaEtichette();
  void ScegliPasso();
  void Cella(bool critico, int c, int r, QVariant& v);
  void Scorri(int verso);
};

extern TSingleWindow<TfrmRisFessurazione> frmRisFessurazione;
