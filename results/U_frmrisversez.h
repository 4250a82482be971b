#pragma once
// The wall's section checks node by node, for one step or one of the two
// check envelopes: bending, shear (current and 1996 rules) and stresses,
// failing values in red. Opened by the graphics window in the wall
// reinforcement view, which pushes its step and envelope here and moves
// the step for "<<", ">>" and "INV". With a stem wall on top the rows run
// from the junction to the wall's last node. One at a time, in frmRisVerSez.

#include "controls/Zu_single.h"
#include "results/VerificheSezioni.h"

class TfrmRisVerSez : public TVerificheSezioni {
  Q_OBJECT
 public:
  TfrmRisVerSez(QWidget* owner, std::int32_t passo, std::int32_t inviluppo, DisegnaArmature* armature);

  // Width of wall one element carries: stored resultants are per metre.
  double Interasse = 1;

  void btPrecClick() override;
  void btSuccClick() override;
  // The bending grid's row: fcd of the stretch holding its level.
  void ZUGrid1RowChanged(int r);

  // The first node shown: the stem's junction, 0 without a stem wall.
  std::int32_t PrimoNodo() const;

 protected:
  void Cella(int scheda, int c, int r, QVariant& v) override;
  void ImpostaRighe() override;
  std::string Didascalia() const override;
  void ImpostaPannelli() override;
  bool SchedaAmmessa(int scheda) const override;

 private:
  void ImpostaGriglie();
  void Flessione(int c, const RigaVerifica& riga, QVariant& v);
  void Taglio(int c, const RigaVerifica& riga, QVariant& v);
  void Taglio96(int c, const RigaVerifica& riga, QVariant& v);
  void Tensioni(int c, const RigaVerifica& riga, QVariant& v);
  // A stress resultant of the row for one element (times Interasse);
  // kNonApplicabile without the record.
  QVariant Risultante(const SOLLECITAZIONI_NODO* s, double SOLLECITAZIONI_NODO::*campo, TipoUnita u, int d) const;
  // Whether the shown check kind and materials give the fcd remark.
  bool MostraFcd() const;
};

extern TSingleWindow<TfrmRisVerSez> frmRisVerSez;
