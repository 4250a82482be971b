/*
 * Edits one wall constraint through rows bound to the caller's record and two choices, rigid or
 * elastic, held by the window. The constructor derives the choices from the stored stiffnesses,
 * the enabling of the stiffness fields follows them, and CloseQuery turns them back into
 * stiffnesses. Closing is refused while an active elastic restraint has no positive stiffness.
 */
#include "dialogs/input/U_frmdefvincolo.h"

#include "foundation/Zu_help.h"
#include "model/Dati.h"
#include "model/Vincolo.h"

namespace {

constexpr int kHelp = 223;
constexpr double kRigidezzaMassima = 999999999;
constexpr std::int32_t kElastico = 1;

FormSpec Spec() {
  return {.name = "frmDefVincolo",
          .caption = {"Vincolo", "Constraint"},
          .kind = kItemDialog,
          .help = kHelp,
          .groups = {{"GbTraslazione", {""}}, {"GbRotazione", {""}}}};
}

}  // namespace

// A stored stiffness of 500 opens as elastic, 0 as rigid. With 6 m above ground the position may
// run from -6 to 0; the limits are members because the row keeps pointers to them.
TfrmDefVincolo::TfrmDefVincolo(QWidget* owner, VINCOLO* vincolo)
    : TZUForm(owner, Spec()),
      vincolo_(vincolo),
      tipoTraslazione_(vincolo->kTraslazione > 0 ? kElastico : 0),
      tipoRotazione_(vincolo->kRotazione > 0 ? kElastico : 0),
      minimo_(-Dimensioni.altezzaFuoriTerra) {
  VINCOLO& v = *vincolo;
  // These conditions are evaluated while the window is in use and read the caller's record, which
  // must therefore outlive it.
  auto traslazione = [&v] { return v.traslazione != 0; };
  auto rotazione = [&v] { return v.rotazione != 0; };
  // The stiffnesses are typed and kept in the units their items name.
  auto rigidezza = [](const char* name, double* var, std::function<bool()> enabled, const char* group) {
    return FormRow{.name = name, .var = var, .unit = UDIM, .decimals = 3, .max = kRigidezzaMassima,
                   .enabled = std::move(enabled), .group = group};
  };
  Build({
      {.name = "ZUEdit1", .label = {"Posizione vincolo", "Ordinate (reference to wall top)"}, .var = &v.quota,
       .pmin = &minimo_, .pmax = &massimo_, .hint = {"Limiti [0, -hft]"}},
      {.name = "ZUCheck1", .kind = kCheckRow,
       .label = {"Vincolo traslazione orizzontale", "Horizontal translation constraint"}, .var = &v.traslazione,
       .group = "GbTraslazione"},
      {.name = "RadioG1", .kind = kRadioRow, .label = {"Tipo", " Type "}, .var = &tipoTraslazione_,
       .items = {{"Rigido", "Elastico      [kg/cm]"}, {"Rigid", "Elastic      [kg/cm]"}}, .enabled = traslazione,
       .group = "GbTraslazione"},
      rigidezza("ZUEdit2", &v.kTraslazione,
                [this, traslazione] { return traslazione() && tipoTraslazione_ == kElastico; }, "GbTraslazione"),
      {.name = "ZUCheck2", .kind = kCheckRow, .label = {"Vincolo alla rotazione", "Rotation constraint"},
       .var = &v.rotazione, .group = "GbRotazione"},
      {.name = "RadioG2", .kind = kRadioRow, .label = {"Tipo", " Type "}, .var = &tipoRotazione_,
       .items = {{"Rigido", "Elastico     [kgm/grado]"}, {"Rigid", "Elastic      [kgm/grado]"}},
       .enabled = rotazione, .group = "GbRotazione"},
      rigidezza("ZUEdit3", &v.kRotazione, [this, rotazione] { return rotazione() && tipoRotazione_ == kElastico; },
                "GbRotazione"),
  });
}

bool TfrmDefVincolo::CloseQuery() {
  VINCOLO& v = *vincolo_;
  // Choosing rigid discards the number typed before, since a stiffness left above 0 would reopen
  // as elastic.
  if (tipoTraslazione_ != kElastico) v.kTraslazione = 0;
  if (tipoRotazione_ != kElastico) v.kRotazione = 0;
  // A restraint that is switched off is not tested, so an elastic choice without stiffness does
  // not block closing there. Whatever stiffness it has under the elastic choice stays in the
  // record.
  const bool senzaTraslazione = v.traslazione && tipoTraslazione_ == kElastico && !(v.kTraslazione > 0);
  const bool senzaRotazione = v.rotazione && tipoRotazione_ == kElastico && !(v.kRotazione > 0);
  if (!senzaTraslazione && !senzaRotazione) return true;
  MsgBox("Se si definisce il vincolo elastico è necessario definire la rigidezza", MB_OK | MB_ICONERROR, "");
  return false;
}
