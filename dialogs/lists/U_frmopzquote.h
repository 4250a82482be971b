#pragma once
// The dimension lines of the section and plan views: on or off, and their
// distances.

#include "controls/Zu_form.h"

class TfrmOpzQuote : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmOpzQuote(QWidget* owner);
};
