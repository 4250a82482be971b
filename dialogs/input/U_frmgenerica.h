#pragma once
// The geometry window of steel walls (sheet piles, or rows of steel
// profiles): the section's resistance data per metre of wall or per
// element, typed or imported from the profile the steel-profile tool left in
// the job folder ("D >>"), the layout of the elements in rows, the ultimate
// moment from the wall's steel grade ("C"), the capping beam and the wall's
// main lengths. The elements' layout is judged by the wall's own rule
// (ImpedimentoParatia) only: a typed value is kept as typed, and the window
// does not close on a layout whose elements overlap.

#include "controls/Zu_single.h"
#include "dialogs/input/U_geometria.h"

class TfrmGenerica : public TfrmGeometria {
  Q_OBJECT
 public:
  explicit TfrmGenerica(QWidget* owner);

 protected:
  void Ricalcola() override;
  bool CloseQuery() override;

 private:
  void CalcolaMomentoUltimo();
  void ImportaProfilo();
  // Sends the geometry kinds when the section differs from `prima`.
  void AnnunciaSeCambiata(const std::vector<std::uint8_t>& prima, int kinds);
};

extern TSingleWindow<TfrmGenerica> frmGenerica;
