#pragma once
// The value grids of the graphics window's step: node by node or point by
// point, what its result view draws: the displacements (VISTA_DEFORMATA),
// the earth and water pressures (VISTA_PRESSIONI, VISTA_SPINTE), the stress
// resultants (VISTA_SOLLECITAZIONI, per metre or per element) or the spring
// pressures (VISTA_MOLLE). A companion of
// the graphics window: it pushes its step changes here; the window's own
// step buttons step it first and then ask the graphics window
// (ModoPasso::PrimaSeStessa). The pressure points are rebuilt from the
// stored results on every step change; every cell reads them again. One at
// a time, in frmGrigliaValori.

#include <QVariant>
#include <array>
#include <string>

#include "controls/Zu_single.h"
#include "foundation/Zu_types.h"
#include "results/FinestraPasso.h"

class QLabel;
class ZUGrid;

class TfrmGrigliaValori : public TFinestraPasso {
  Q_OBJECT
 public:
  // `vista` (an `IdVista`: the stress resultants, pressures, thrusts,
  // displacements or springs view) is fixed for the window's life; `perElemento`
  // 1 shows the stress resultants per element of the wall below the stem.
  TfrmGrigliaValori(QWidget* owner, int perElemento, int passo, int vista);

  // Shows `passo` (never the envelope) with the given per-element mode.
  void SetPasso(int passo, int perElemento);

  std::int32_t Vista = 0;
  std::int32_t PerElemento = 0;
  // The window-caption prefixes: pressures, stress resultants, displacements.
  std::array<std::string, 3> Titoli;
  // The shown step's pressure points (p, y in m).
  LPointR Pressioni;

  std::array<ZUGrid*, 4> griglie{};
  QLabel* Label1 = nullptr;

 protected:
  void Aggiorna() override;
  std::string TestoContatore() const override;

 private:
  void ImpostaTitoli();
  void ImpostaGriglie();
  void CostruisciPressioni();
  // The grid view `Vista` shows (0-based among the four), and its row count.
  int Griglia() const;
  int Righe() const;
  void Deformata(int c, int r, QVariant& v) const;
  void Pressione(int c, int r, QVariant& v) const;
  void Sollecitazione(int c, int r, QVariant& v) const;
  void Molla(int c, int r, QVariant& v) const;
};

extern TSingleWindow<TfrmGrigliaValori> frmGrigliaValori;
