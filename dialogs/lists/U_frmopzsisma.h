#pragma once
// The project's seismic data: how the seismic thrust acts, the old codes'
// intensity coefficient, and for the 2008 and 2018 codes the site's spectral
// values of both limit states with the amplification and reduction
// coefficients derived from them, kept up to date while the user types; the
// import of the job folder's seismic site file; the code's checks when
// accepted.

#include <cstdint>

#include "controls/Zu_form.h"

class TfrmOpzSisma : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmOpzSisma(QWidget* owner);

 protected:
  bool CloseQuery() override;
  void FormClose() override;

 private:
  std::vector<FormRow> Righe();
  std::vector<FormRow> RigheNtc();
  std::vector<FormRow> RigheCoefficienti();
  void CollegaSpettro();
  // Kh of both limit states, plain and for the global stability, and ag in g.
  void Testi();
  // Leaving ag, alpha, beta or beta_s of a limit state.
  void UscitaStato(bool slu);
  // A change of the F0 edit's text: Ss follows when the F0 held differs
  // from the one Ss was last computed with.
  void F0Cambiato(bool slu);
  void SottosuoloClick();
  void TopografiaClick();
  void Button1Click();  // alpha
  void Button2Click();  // Us
  void Button4Click();  // beta
  void Button5Click();  // import
  void RadioG1Click();  // alpha curve
  void RadioG3Click();  // influence
  void Ricarica(const char* edit);
  bool Domanda(const std::string& testo);

  double f0SLU_;
  double f0SLE_;
  std::int32_t curvaAlfa_;
};

// "Imposta analisi sismica": the dialog over copies of the seismic options,
// the structural-inertia switch and the site record. Accepted, all kinds go
// out when the options or the switch changed (ag within its rounding), the
// project is only marked modified when the site record alone changed.
int ComandoOpzioniSisma(QWidget* mainWindow);
