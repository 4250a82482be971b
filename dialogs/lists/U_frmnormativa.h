#pragma once
// The code edition and every factor it prescribes: partial factors on
// actions and soil parameters (static and seismic sets), the anchors' and
// piles' resistance and correlation factors, the global-stability and the
// hydraulic safety factors. A change of edition puts every factor back to
// the new edition's without asking; accepting factors that differ from the
// edition's asks first.

#include "controls/Zu_form.h"

class TfrmNormativa : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmNormativa(QWidget* owner);

 protected:
  bool CloseQuery() override;

 private:
  std::vector<FormRow> Azioni();
  std::vector<FormRow> Geotecnici();
  std::vector<FormRow> Tiranti();
  std::vector<FormRow> Altro();
  std::vector<FormRow> Portanza();
  void RadioG1Click();
  void SpeedButton1Click();
  // Pages and columns by the edition.
  void Abilita();

  int normativa_;  // the edition last acted on
};

// The "Normativa" command: the dialog over copies of every record it edits;
// accepted, the check method follows the edition, the concrete moduli are
// recomputed when the edition changed, and the main window's edition panel
// is refreshed.
int ComandoNormativa(QWidget* mainWindow);
