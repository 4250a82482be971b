#pragma once
// The summary of the stored results on three tabs: the thrusts of the step
// with the largest static thrust, the extreme displacements over every step
// (check analyses only) and the critical structural checks of the steps
// chosen for the report. Computed through the report object's finders (no
// report file is written) at opening and again whenever asked (Aggiorna):
// the program asks when the checks run or are discarded. It does not follow
// the graphics window. One at a time, in frmSintesiRisultati.

#include <QString>
#include <string>
#include <vector>

#include "controls/Zu_form.h"
#include "controls/Zu_single.h"

class QGroupBox;
class QLabel;

class TfrmSintesiRisultati : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmSintesiRisultati(QWidget* owner);

  // Label<n> of the form ("Label1" .. "Label64").
  QLabel* Etichetta(int n) const;
  QGroupBox* GroupBox1 = nullptr;

  // Every value computed again from the stored results; what no result
  // fills reads "---".
  void Aggiorna();

 private:
  void CreaSchede();
  // The captions, naming the units chosen now.
  void Didascalie() const;
  void AggiornaSpinte();
  void AggiornaSpostamenti();
  void AggiornaVerifiche();
  void ImpostaInglese();
  void Scrivi(int n, const std::string& testo) const;

  // The labels that hold values: those the captions leave at "---".
  std::vector<QLabel*> valori_;
};

extern TSingleWindow<TfrmSintesiRisultati> frmSintesiRisultati;
