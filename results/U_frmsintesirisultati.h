#pragma once
// The summary of the stored results on three tabs: the thrusts of the step
// with the largest static thrust, the extreme displacements over every step
// (check analyses only) and the critical structural checks of every step
// the checks take, whatever the report's selection (the errors list and the
// filing judge them all): the smallest ultimate factor, the most critical
// service stresses, the stirrups' among them, and the governing check
// among every check computed, crack widths included; beside a verdict, that the stem's checks are not computed when
// they no longer hold. Computed through the report object's finders (no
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
struct VERIFICHE_CRITICHE;

class TfrmSintesiRisultati : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmSintesiRisultati(QWidget* owner);

  // Label<n> of the form ("Label1" .. "Label73"): the stem's note beside
  // the ultimate factor is Label65; the stirrups' row Label66 to Label69;
  // the governing check Label70 to Label72, its stem note Label73.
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
  void AggiornaUltime(const VERIFICHE_CRITICHE& c);
  void AggiornaTensioni(const VERIFICHE_CRITICHE& c);
  // The check with the smallest factor against its own requirement among
  // every check computed: bending, shear, the service stresses and the
  // crack widths, the wall's and the stem's.
  void AggiornaGovernante(const VERIFICHE_CRITICHE& c);
  // The captions of the two action rows of the ultimate box: bending's Mu
  // and Nu, or shear's VEd and VRd.
  void DidascalieUltime(bool taglio) const;
  void ImpostaInglese();
  // Grows the window to show every text whole (never shrinks it).
  void AdattaAiTesti();
  void Scrivi(int n, const std::string& testo) const;

  // The labels that hold values: those the captions leave at "---".
  std::vector<QLabel*> valori_;
};

extern TSingleWindow<TfrmSintesiRisultati> frmSintesiRisultati;
