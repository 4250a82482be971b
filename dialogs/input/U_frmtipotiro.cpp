/*
 * Binds a three-way choice and a check box directly to the caller's two integers, in a small
 * titled window that is left with Ok.
 */
#include "dialogs/input/U_frmtipotiro.h"

#include <QPushButton>

namespace {

FormSpec Spec() {
  return {.name = "frmTipoTiro",
          .caption = {"Opzioni Tiro"},
          .flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint,
          .italianOnly = true};
}

}  // namespace

TfrmTipoTiro::TfrmTipoTiro(QWidget* owner, std::int32_t* tiro, std::int32_t* cadute) : TZUForm(owner, Spec()) {
  Build({
      {.name = "RadioG1", .kind = kRadioRow, .var = tiro, .items = {{"Tiro prima", "Tiro dopo", "Tiro alla fine"}}},
      {.name = "ZUCheck1", .kind = kCheckRow, .label = {"Inserisci cadute di tensione"}, .var = cadute},
  });
  // No border icons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  Button("btAccetta")->setText(QStringLiteral("Ok"));
  // With reject() empty this button could close nothing, so it is kept out of sight.
  Button("btAnnulla")->hide();
}
