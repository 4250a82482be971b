#pragma once
// One load on the wall: a concentrated force (horizontal and vertical
// components and a moment at one ordinate) or a load distributed linearly
// between an upper and a lower ordinate. An item dialog on the record it is
// given (the caller's copy). Ordinates are metres, 0 at the wall head and
// negative below, typed within the wall's length, or within the part of it
// that takes loads when the dialog refuses loads off the wall.

#include "controls/Zu_form.h"

struct CARICO;

class TfrmDefCarico : public TZUForm {
  Q_OBJECT
 public:
  // `rifiutaFuoriParatia`: a load off the exposed wall (CARICO::IsSullaParatia)
  // keeps the dialog open with its message. The list windows ask for it; the
  // graphic input window, which has its own rule, does not.
  TfrmDefCarico(QWidget* owner, CARICO* carico, bool rifiutaFuoriParatia);

 protected:
  bool CloseQuery() override;

 private:
  void RadioG1Click();
  // "< Estendi carico >": the whole range of the ordinate edits.
  void SpeedButton1Click();
  void OrdinateIniziali();

  CARICO* carico_;
  bool rifiutaFuoriParatia_;
  double ysIniziale_;
  double yiIniziale_;
  // The ordinate edits' limits, read at every commit: -L (-H when loads off
  // the wall are refused, H as CARICO::IsSullaParatia reads it) and 0.
  double minimo_;
  double massimo_ = 0;
};
