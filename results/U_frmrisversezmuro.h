#pragma once
// The stem wall's section checks node by node from the top of the stem, for
// one step or one of the two check envelopes, with the bar areas of both
// faces. Its own "<<" and ">>" step it alone (the graphics window is not
// told); "INV" goes through the graphics window. Stress resultants per
// metre, as stored. One at a time, in frmRisVerSezMuro.

#include <vector>

#include "controls/Zu_single.h"
#include "results/VerificheSezioni.h"

class TfrmRisVerSezMuro : public TVerificheSezioni {
  Q_OBJECT
 public:
  TfrmRisVerSezMuro(QWidget* owner, std::int32_t passo, std::int32_t inviluppo, DisegnaArmature* armature);

  // The stem's node levels (m), one row each, fixed at opening.
  std::vector<double> Quote;

  void btPrecClick() override;
  void btSuccClick() override;

 protected:
  void Cella(int scheda, int c, int r, QVariant& v) override;
  void ImpostaRighe() override {}
  std::string Didascalia() const override;
  void ImpostaPannelli() override;

 private:
  void ImpostaGriglie();
  void Flessione(int c, const RigaVerifica& riga, QVariant& v);
  void Taglio(int c, const RigaVerifica& riga, QVariant& v);
  void Taglio96(int c, const RigaVerifica& riga, QVariant& v);
  void Tensioni(int c, const RigaVerifica& riga, QVariant& v);
};

extern TSingleWindow<TfrmRisVerSezMuro> frmRisVerSezMuro;
