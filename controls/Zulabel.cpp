/*
 * Builds label text from VUnita at the moment of each call, so set the unit first.
 */
#include "controls/Zulabel.h"

void TZULabel::SetVar(double* var, int decimals) {
  var_ = var;
  setText(QString::fromStdString(FormatInUnit(*var, VUnita, decimals)));
}

void TZULabel::SetLabel(int keep) {
  if (var_) return;
  const QString unit = QString::fromStdString(UnitSymbol(VUnita));
  // A second call would append the unit again.
  setText(text() + (keep ? unit : QLatin1Char('[') + unit + QLatin1Char(']')));
}
