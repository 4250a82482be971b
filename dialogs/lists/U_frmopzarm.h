#pragma once
// How the reinforcement is laid out and checked: the wall's bars, stirrups,
// cover and anchorage (or the micropile tube), the capping beam's or stem
// wall's, the minimum reinforcement, the compression struts' slope and the
// interaction domain. Diameters step by 2 mm with the arrows.

#include "controls/Zu_form.h"

class TfrmOpzArm : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmOpzArm(QWidget* owner);

 private:
  std::vector<FormRow> Paratia();
  std::vector<FormRow> Cordolo();
  std::vector<FormRow> Minimi();
  // The two minimum texts, by the code edition and the Circular switch.
  void TestiMinimi();
  // A diameter edit (mm, 6 to 32) and its arrows.
  void Diametro(std::vector<FormRow>& rows, const char* name, Texts label, double* var,
                std::function<bool()> enabled);
  // An integer edit and its arrows.
  void Intero(std::vector<FormRow>& rows, const char* name, Texts label, std::int32_t* var, int min, int max,
              int minFrecce, int maxFrecce, std::function<bool()> enabled);

  bool moduloAttivo_ = true;  // the section-modulus group: editable until the check type is clicked
};

// "Opzioni armature": the dialog over a copy of the reinforcement options;
// the reinforcement's kinds (11) when they changed, all kinds when a
// micropile's tube changed, whose resistance is then recomputed.
int ComandoOpzioniArmature(QWidget* mainWindow);
