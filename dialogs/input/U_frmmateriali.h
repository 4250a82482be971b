#pragma once
// The materials of the wall and of its capping beams and stem: concrete
// class, strength and modulus, steel grades, homogenisation coefficients and
// the concrete's failure diagram, with the design strengths that follow
// under the project's code. The steel grades themselves are edited with "M".

#include <cstdint>

#include "controls/Zu_form.h"

class TZUCombo;

class TfrmMateriali : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmMateriali(QWidget* owner);

 private:
  std::vector<FormRow> RigheParatia();
  std::vector<FormRow> RigheCordoli();
  // fcd and fyd of the wall and of the capping beams and stem.
  void Derivati();
  // The concrete's modulus from its Rck ("C"), shown with what follows.
  void Modulo(int quale);
  // A class chosen: its Rck, then as "C".
  void Classe(int quale);
  // "M" beside the grade combo `combo`, bound to `indice`.
  void Acciaio(const char* combo, std::int32_t* indice);
};

// The "Materiali" command: the dialog over copies of the materials and of
// the steel-grade table, restored on cancel; all kinds to the main window
// when either differs after acceptance.
int ComandoMateriali(QWidget* mainWindow);
