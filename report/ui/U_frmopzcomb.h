#pragma once
// The dialog "Opzioni" of the report: which stored steps the report prints
// (one check per step of Relazione.Combinazioni) and how dense its result
// tables are (extreme values, per-node values, one section every N nodes).
//
// It edits Relazione in place and sends no change message. However it is
// closed ("Accetta", "Annulla", the close box), the checks are copied back
// into the step list; the report dialog that opens it puts the settings
// back when it is cancelled.

#include "controls/Zu_form.h"

class QListWidget;

class TfrmOpzComb : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmOpzComb(QWidget* owner);

  QListWidget* ListaPassi() const { return lista_; }

 protected:
  void FormClose() override;

 private:
  // Every step to `valore` (1 selected, 0 not), in the list and on screen.
  void Imposta(int valore);

  QListWidget* lista_ = nullptr;
};
