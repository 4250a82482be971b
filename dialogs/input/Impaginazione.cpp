/*
 * Both helpers work on the widget tree of a form that is already built, so edits or columns added
 * later are not touched.
 */
#include "dialogs/input/Impaginazione.h"

#include <QBoxLayout>
#include <QFontMetrics>

#include "controls/Zuedit.h"

void AllargaEdit(QWidget* form) {
  for (TZUEdit* edit : form->findChildren<TZUEdit*>())
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-999999999.99")) + 12);
}

void ProporzioniColonne(QWidget* form, const std::vector<int>& fattori) {
  auto* corpo = form->findChild<QWidget*>(QStringLiteral("body"));
  auto* colonne = corpo ? qobject_cast<QBoxLayout*>(corpo->layout()) : nullptr;
  // Surplus factors are ignored, and columns without one keep their stretch.
  for (int i = 0; colonne && i < int(fattori.size()) && i < colonne->count(); ++i)
    colonne->setStretch(i, fattori[std::size_t(i)]);
}
