#pragma once
// The geometry window of steel walls (sheet piles, or rows of steel
// profiles): the section's resistance data per metre of wall or per
// element, typed or imported from the profile the steel-profile tool left in
// the job folder ("D >>"), the layout of the elements in rows with their
// spacing check, the ultimate moment from the wall's steel grade ("C"), the
// capping beam and the wall's main lengths.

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

  // The element height when its edit was entered: what a failed check restores.
  double altezzaPrima_ = 0;
};

extern TSingleWindow<TfrmGenerica> frmGenerica;
