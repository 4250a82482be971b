/*
 * Edits one steel grade on a copy and puts it in TabellaAcciai once accepted. ModificaAcciaio
 * finds the grade, binds the form to the copy and runs it inside CambioConfermato, with one
 * function, scrive, doing the writing.
 */
#include "dialogs/input/U_frmdefacciaio.h"

#include <QPushButton>

#include "controls/Zu_runner.h"
#include "model/Materiali.h"

namespace {

// Grades past this index are the limit-state ones.
constexpr std::int32_t kUltimoAmmissibile = 10;
constexpr double kMin = 100;
constexpr double kMax = 999999;

bool StatoLimite(std::int32_t indice) { return indice > kUltimoAmmissibile; }

FormSpec Spec() { return {.name = "frmDefAcciaio", .caption = {"Acciaio", "Reinforcing steel"}}; }

}  // namespace

TfrmDefAcciaio::TfrmDefAcciaio(QWidget* owner, std::int32_t indice, TIPO_ACCIAIO* acciaio)
    : TZUForm(owner, Spec()) {
  auto tensione = [](const char* name, Texts label, double* var) {
    return FormRow{.name = name, .label = std::move(label), .var = var, .unit = PRESS1, .min = kMin, .max = kMax};
  };
  FormRow progetto = tensione("EdTensione", {"Tensione di progetto", "Design yield tensile strength"},
                              &acciaio->tensioneAmmissibile);
  // Grade 10 can still be typed here; from grade 11 on the edit is disabled and scrive sets the
  // value.
  progetto.enabled = [indice] { return !StatoLimite(indice); };
  Build({
      {.name = "EdNome", .label = {"Nome materiale", "Name "}, .var = &acciaio->nome, .unit = UDIM,
       .maxChars = TIPO_ACCIAIO::kNomeMaxCaratteri},
      progetto,
      tensione("EdFyk", {"Tensione snervamento", "Characteristic yield tensile strength"}, &acciaio->fyk),
      tensione("EdFtk", {"Tensione rottura", "Rupture yield tensile strength"}, &acciaio->ftk),
  });
  // Its buttons speak Italian in either language.
  Button("btAccetta")->setText(QStringLiteral("Accetta"));
  Button("btAnnulla")->setText(QStringLiteral("Annulla"));
}

bool ModificaAcciaio(QWidget* owner, std::int32_t indice, bool proprio) {
  const TIPO_ACCIAIO* grade = GetAcciaio(indice);
  // Tested before the index is cast and used as a subscript of the table further down.
  if (!grade) return false;
  TIPO_ACCIAIO copia = *grade;
  // The copy written in is part of the change the dialog makes.
  return CambioConfermato([&] {
    // Starts from the dialog's copy at every call and leaves that copy alone, so a second call
    // writes the same grade again. With fyk 450 a limit-state grade is stored with a design stress
    // of 450, whatever the copy held.
    const auto scrive = [&] {
      TIPO_ACCIAIO scritto = copia;
      if (StatoLimite(indice)) scritto.tensioneAmmissibile = scritto.fyk;
      TabellaAcciai[std::size_t(indice)] = scritto;
    };
    const DialogFactory make = [&] { return new TfrmDefAcciaio(owner, indice, &copia); };
    if ((proprio ? RunCommittingDialog(make, scrive) : RunModalDialog(make, scrive)) == mrCancel)
      return int(mrCancel);
    scrive();
    return int(mrOk);
  }) != mrCancel;
}
