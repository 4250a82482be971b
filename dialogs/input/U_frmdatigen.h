#pragma once
// The project's six descriptive texts, printed in the report's heading: the
// general-data window, and the rows that the start dialog shows too.

#include <vector>

#include "controls/Zu_form.h"
#include "controls/Zu_single.h"

// The six texts as rows of edits (EdProgetto ... EdImpresa). `impresa` is the
// contractor's Italian label, which the two windows spell differently. The
// texts are written as typed and mark the project modified when left.
std::vector<FormRow> RigheDatiGenerali(const std::string& impresa, const std::string& group = {});

class TfrmDatiGen : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmDatiGen(QWidget* owner);
};

extern TSingleWindow<TfrmDatiGen> frmDatiGen;

// The "Dati generali" command: shows the window, made once.
void ApriDatiGenerali(QWidget* mainWindow);
