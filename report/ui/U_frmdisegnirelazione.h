#pragma once
// The dialog "Gestione disegni relazione": which groups of figures the
// report inserts (the figure switches of Relazione). Italian whatever the
// interface language. It edits the switches in place and sends no change
// message; they are not stored with the project. The report dialog that
// opens it puts them back when it is cancelled.

#include "controls/Zu_form.h"

class TfrmDisegniRelazione : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmDisegniRelazione(QWidget* owner);
};
