#include "dialogs/input/Impaginazione.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QGridLayout>

#include "controls/Zuedit.h"

void DefinisciColonne(ZUGrid* grid, const TZUForm& form, const std::vector<ColonnaGriglia>& colonne) {
  for (int i = 0; i < int(colonne.size()); ++i) {
    const ColonnaGriglia& c = colonne[std::size_t(i)];
    const int col = i + 1;
    grid->SetVarCol(col, form.Text(c.intestazione), c.tipo, c.unita, c.modificabile, 0, clBlack, clWhite);
    grid->SetVarCol(col, c.tipoDato, c.unita, c.decimali, c.min, c.max);
    grid->SetColHeader(col, form.Text(c.intestazione), taCenter);
    grid->SetColTextAlign(col, c.allineamento);
    if (!form.Text(c.hint).empty()) grid->SetColHint(col, form.Text(c.hint));
    if (c.larghezza > 0) grid->SetWidthCol(col, c.larghezza);
  }
}

void AllargaEdit(QWidget* form) {
  for (TZUEdit* edit : form->findChildren<TZUEdit*>())
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-999999999.99")) + 12);
}

void ProporzioniColonne(QWidget* form, const std::vector<int>& fattori) {
  auto* corpo = form->findChild<QWidget*>(QStringLiteral("body"));
  auto* colonne = corpo ? qobject_cast<QBoxLayout*>(corpo->layout()) : nullptr;
  for (int i = 0; colonne && i < int(fattori.size()) && i < colonne->count(); ++i)
    colonne->setStretch(i, fattori[std::size_t(i)]);
}

void AltezzaPropria(QWidget* controllo) {
  QWidget* contenitore = controllo ? controllo->parentWidget() : nullptr;
  if (!contenitore) return;
  for (QGridLayout* griglia : contenitore->findChildren<QGridLayout*>()) {
    const int indice = griglia->indexOf(controllo);
    if (indice < 0) continue;
    int riga = 0, colonna = 0, righe = 0, colonne = 0;
    griglia->getItemPosition(indice, &riga, &colonna, &righe, &colonne);
    griglia->setRowStretch(riga, 0);
    controllo->setSizePolicy(controllo->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
  }
}
