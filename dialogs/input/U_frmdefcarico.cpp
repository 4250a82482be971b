/*
 * Edits one load on the wall, either concentrated or distributed, in the caller's record. The type
 * row chooses which of the two pages is shown, and both pages write to the same record. The
 * commands that move the ordinates write the record first and then have the edits read it again.
 * CloseQuery checks the finished values and, by returning false, keeps the dialog open.
 */
#include "dialogs/input/U_frmdefcarico.h"

#include "controls/Zuedit.h"
#include "dialogs/input/U_frmcomuni.h"
#include "foundation/Zu_utility.h"
#include "model/Carico.h"
#include "model/Dati.h"

namespace {

constexpr int kHelp = 302;
constexpr double kMassimo = 999999;

FormSpec Spec() {
  return {.name = "frmDefCarico",
          .caption = {"Carico concentrato", "Concentrated load"},
          .kind = kItemDialog,
          .help = kHelp,
          .pages = {{"TsConcentrato", {"Definisci"}}, {"TsDistribuito", {"Definisci"}}}};
}

}  // namespace

TfrmDefCarico::TfrmDefCarico(QWidget* owner, CARICO* carico, bool rifiutaFuoriParatia)
    : TZUForm(owner, Spec()),
      carico_(carico),
      rifiutaFuoriParatia_(rifiutaFuoriParatia),
      ysIniziale_(carico->p1.y),
      yiIniziale_(carico->p2.y),
      // What the dialog would refuse on accepting is not offered.
      minimo_(rifiutaFuoriParatia ? -CARICO::AltezzaCarichiParatia() : -Dimensioni.altezzaTotale) {
  CARICO& c = *carico;
  // Ordinates lie on the part of the wall that takes loads; forces and
  // pressures share one bound either way.
  auto ordinata = [this](const char* name, Texts label, double* var, const char* page) {
    // The limits are passed as addresses of members, so they live as long as the form and its
    // edits.
    return FormRow{.name = name, .label = std::move(label), .var = var, .pmin = &minimo_, .pmax = &massimo_,
                   .page = page};
  };
  auto valore = [](const char* name, Texts label, double* var, TipoUnita unit, const char* page) {
    return FormRow{.name = name, .label = std::move(label), .var = var, .unit = unit, .min = -kMassimo,
                   .max = kMassimo, .page = page};
  };
  Build({
      {.name = "RadioG1", .kind = kRadioRow, .label = {"Tipo", "Type"}, .var = &c.tipo,
       .items = {{"Concentrato", "Distribuito"}, {"Concentrated", "Distributed"}}, .columns = 2,
       .handler = [this] { RadioG1Click(); }},
      ordinata("ZUEdit1", {"Punto di applicazione Y", "Y position"}, &c.punto.y, "TsConcentrato"),
      valore("ZUEdit2", {"Componente orizzontale", "Horizzontal component"}, &c.fx, FORZA1, "TsConcentrato"),
      valore("ZUEdit3", {"Componente verticale", "Vertical component"}, &c.fy, FORZA1, "TsConcentrato"),
      valore("ZUEdit4", {"Momento", "Moment"}, &c.momento, MOMENTO, "TsConcentrato"),
      ordinata("ZUEdit5", {"Ordinata superiore", "Y up"}, &c.p1.y, "TsDistribuito"),
      ordinata("ZUEdit6", {"Ordinata inferiore", "Y down"}, &c.p2.y, "TsDistribuito"),
      valore("ZUEdit7", {"Valore  superiore", "Up value"}, &c.q1, QAREA, "TsDistribuito"),
      valore("ZUEdit8", {"Valore inferiore", "Down value"}, &c.q2, QAREA, "TsDistribuito"),
      {.name = "SpeedButton1", .kind = kButtonRow, .label = {"< Estendi carico >", "Extend load"},
       .handler = [this] { SpeedButton1Click(); }, .page = "TsDistribuito"},
  });
}

void TfrmDefCarico::RadioG1Click() { MostraTipoCarico(*this, carico_->IsConcentrato() != 0); }

void TfrmDefCarico::SpeedButton1Click() {
  // With a lower limit of -12 the load then runs from 0 down to -12.
  carico_->p1.y = 0;
  carico_->p2.y = minimo_;
  // The edits still show the old text after the record is written; Revert makes them show the
  // record.
  Edit("ZUEdit5")->Revert();
  Edit("ZUEdit6")->Revert();
}

void TfrmDefCarico::OrdinateIniziali() {
  carico_->p1.y = ysIniziale_;
  carico_->p2.y = yiIniziale_;
  Edit("ZUEdit5")->Revert();
  Edit("ZUEdit6")->Revert();
}

bool TfrmDefCarico::CloseQuery() {
  const CARICO& c = *carico_;
  if (!c.IsConcentrato()) {
    // Compared in whole millimetres, so ends that come to the same millimetre are refused as well.
    // Upper -2 and lower -5 pass, since -5000 is below -2000; swapped, they are refused and both
    // ends return to the values the dialog opened with.
    if (Millimetri(c.p2.y) >= Millimetri(c.p1.y)) {
      AvvisoDoppio("Ordinate non corrette!", "Y-coordinates incorrect!", English());
      OrdinateIniziali();
      return false;
    }
    // Two values of opposite sign give a negative product: 10 and -5 are refused. A zero at one
    // end passes, so a triangular load is allowed. The typed values stay in the edits.
    if (c.q1 * c.q2 < 0) {
      AvvisoDoppio("Valori carico inconguenti!", "Load values not congruent!", English());
      return false;
    }
  }
  // A load off the exposed wall would be dropped by the list window: the
  // user hears of it here, with the values still in the dialog.
  if (rifiutaFuoriParatia_ && !c.IsSullaParatia()) {
    AvvisoDoppio("Carico al di fuori della paratia!", "Load outside the wall!", English());
    return false;
  }
  return true;
}
