/*
 * A fixed-size tool window, kept on top, that hands a filter choice to its creator. The controls
 * are bound to modo, fsMin and fsMax, and BtApplicaClick passes those three to the callback, which
 * does the filtering. The range labels are filled once, during construction, from the circles of
 * one step; they inform the user and do not limit the bounds.
 */
#include "app/FiltroCerchi.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "foundation/Zu_unita.h"
#include "model/Dati.h"
#include "model/FattoreRichiesto.h"
#include "model/Stabilita.h"

TSingleWindow<TfrmFiltro> frmFiltro;

namespace {

FormSpec Spec() {
  return {.name = "frmFiltro",
          .caption = {"Filtro sulle superfici analizzate"},
          .kind = kDataWindow,
          .groups = {{"GroupBox1", {""}}},
          .flags = Qt::Tool | Qt::WindowStaysOnTopHint,
          .italianOnly = true};
}

}  // namespace

TfrmFiltro::TfrmFiltro(QWidget* owner, std::int32_t passo, Applica applica)
    : TZUForm(owner, Spec()), applica_(std::move(applica)) {
  Build({
      {.name = "Label1", .kind = kLabelRow, .label = {"---"}, .group = "GroupBox1"},
      {.name = "Label2", .kind = kLabelRow, .label = {"---"}, .group = "GroupBox1", .column = 1},
      {.name = "RadioGroup1", .kind = kRadioRow, .label = {""}, .var = &modo,
       .items = {{"Superfici con coefficiente di sicurezza compreso tra ", "Solo superfici con resistenza paratia ",
                  "Solo superfici senza resistenza paratia "}}},
      {.name = "ZUEdit1", .label = {"da"}, .var = &fsMin, .unit = UDIM, .decimals = 3, .min = -100, .max = 100},
      {.name = "ZUEdit2", .label = {"a"}, .var = &fsMax, .unit = UDIM, .decimals = 3, .min = 0, .max = 100},
      {.name = "BtApplica", .kind = kButtonRow, .label = {"&Applica filtro"}, .handler = [this] { BtApplicaClick(); },
       .column = 1},
      {.name = "BtEsci", .kind = kButtonRow, .label = {"&Esci"}, .handler = [this] { close(); }, .column = 1},
  });
  Button("BtApplica")->setDefault(true);
  MostraIntervallo(passo);
  // The size is fixed last so that sizeHint takes in the final label texts.
  setFixedSize(sizeHint());
}

// Scanned once: the labels are not refreshed later. A step without circles
// has no range: the labels keep "---".
void TfrmFiltro::MostraIntervallo(std::int32_t passo) {
  // Valid steps run from 0 to the grid's size less one: with 3 entries, step 3 leaves the labels
  // alone.
  if (!Lavoro.risultatiStabilita || passo < 0 || std::size_t(passo) >= GrigliaCerchi.size()) return;
  const std::vector<CERCHIO_CRITICO>& cerchi = GrigliaCerchi[std::size_t(passo)];
  // For an empty list minmax_element returns end iterators, which must not be dereferenced below.
  if (cerchi.empty()) return;
  // A factor that is not a number sorts below every other (PiuCritico), so
  // the order stays strict and the least reads "--".
  const auto [piccolo, grande] =
      std::minmax_element(cerchi.begin(), cerchi.end(),
                          [](const CERCHIO_CRITICO& a, const CERCHIO_CRITICO& b) { return PiuCritico(a.FS, b.FS); });
  // The least element is the most critical circle; with a single circle both labels show the same
  // factor.
  Control<QLabel>("Label1")->setText(QString::fromStdString("Fsmin = " + FormatInUnit(piccolo->FS, UDIM, 3)));
  Control<QLabel>("Label2")->setText(QString::fromStdString("Fsmax = " + FormatInUnit(grande->FS, UDIM, 3)));
}

void TfrmFiltro::BtApplicaClick() {
  // Calling an empty std::function throws, so a window made without a callback does nothing here.
  if (applica_) applica_(modo, fsMin, fsMax);
}
