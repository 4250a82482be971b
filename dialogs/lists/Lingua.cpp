/*
 * Builds the small language dialog: a radio group bound to the caller's variable, and an OK button
 * below it. The group writes the choice itself, so the button only ends the dialog with a result
 * code.
 */
#include "dialogs/lists/Lingua.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/Radiog.h"
#include "platform/Services.h"

TfrmLingua::TfrmLingua(QWidget* owner, std::int32_t* lingua)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("frmLingua"));
  setWindowTitle(QStringLiteral("Lingua"));
  auto* layout = new QVBoxLayout(this);
  RadioGroup1 = new TRadioG(this);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup1->SetColumns(2);
  // The position in this list is the stored value: 0 Italian, 1 English.
  RadioGroup1->SetItems({QStringLiteral("ITALIANO"), QStringLiteral("INGLESE")});
  // No change flags: the language is no part of the project.
  RadioGroup1->SetVar(lingua, 0);
  layout->addWidget(RadioGroup1);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btOK"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { done(mrOk); });
  auto* riga = new QHBoxLayout;
  riga->addStretch(1);
  riga->addWidget(ok);
  riga->addStretch(1);
  layout->addLayout(riga);
}
