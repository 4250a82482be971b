/*
 * One form serves three kinds of operation: every page is built, then the constructor shows only
 * the one that fits the kind. The edits write straight into the caller's operation and seismic
 * choice, both of which must outlive the form. The closing rules test the kind as well, so values
 * on a hidden page do not hold up the closing.
 */
#include "dialogs/input/U_frmcarfase.h"

#include <QTabWidget>
#include <cmath>

#include "dialogs/input/FasiScavo.h"
#include "model/Dati.h"
#include "model/U_gestionefasi.h"

namespace {

// The order of the pages matters: the constructor shows and hides them by index, 0 for excavation,
// 1 for water and 2 for seismic.
FormSpec Spec() {
  return {.name = "frmCarFase",
          .caption = {"Caratteristica fase", "Property Phase"},
          .pages = {{"TsScavo", {"Imposta scavo", "Set escavation"}},
                    {"TsFalda", {"Imposta quota falda", "Set water level"}},
                    {"TsSisma", {"Imposta sisma", "Set load seismic"}}}};
}

// The vertical seismic action is asked only by the NTC editions.
bool SismaVerticale() { return Lavoro.normativa == NORMATIVA_NTC2008 || Lavoro.normativa == NORMATIVA_NTC2018; }

}  // namespace

TfrmCarFase::TfrmCarFase(QWidget* owner, std::int32_t* sismaVerticale, REC_FASE* operazione)
    : TZUForm(owner, Spec()), operazione_(operazione), sismaVerticale_(sismaVerticale), tipo_(operazione->tipo) {
  REC_FASE& op = *operazione_;
  const bool scavo = tipo_ == FASE_SCAVO;
  // Each rule passes at once for the kinds it does not concern: a water-table operation with
  // hScavo at 0 still closes. An excavation needs a depth whose size exceeds kTolleranzaQuote and
  // that ScavoOltreLaParatia does not report. Under an NTC edition a seismic operation needs a
  // sign: 0 or 1 passes, -1 is refused.
  Build(
      {
          {.name = "ZUEdit4", .label = {"Tempo", "Time"}, .var = &op.fase, .unit = UDIM},
          {.name = "ZUEdit1", .label = {"Profondita di scavo", "Escavation depth"}, .var = &op.hScavo,
           .page = "TsScavo"},
          {.name = "ZUEdit2", .label = {"Quota falda valle", "Water level (downstream side)"},
           .var = &op.quotaFaldaValle, .max = 1000, .page = "TsFalda"},
          {.name = "ZUEdit3", .label = {"Quota falda monte", "Water level (retained side)"},
           .var = &op.quotaFaldaMonte, .max = 1000, .page = "TsFalda"},
          {.name = "RadioG1", .kind = kRadioRow, .label = {"Sisma Verticale", "Vertical seism"},
           .var = sismaVerticale_, .items = {{"Positivo ", "Negativo"}, {"Positive", "Negative"}}, .columns = 2,
           .page = "TsSisma"},
      },
      {
          {.holds = [this] { return tipo_ != FASE_SISMA || !SismaVerticale() || *sismaVerticale_ >= 0; },
           .message = {"Occorre impostare il sisma verticale", "Must be set vertical earthquake action"},
           .bothLanguages = true},
          {.holds = [this, scavo] { return !scavo || !ScavoOltreLaParatia(operazione_->hScavo); },
           .message = {kScavoOltreLaParatiaIt, kScavoOltreLaParatiaEn},
           .bothLanguages = true},
          {.holds = [this, scavo] { return !scavo || std::abs(operazione_->hScavo) > kTolleranzaQuote; },
           .message = {"Occorre impostare un' altezza di scavo maggiore di zero", "Must be set Deep excavation greater zero"},
           .bothLanguages = true},
      });
  QTabWidget* tabs = Pages();
  tabs->setTabVisible(0, scavo);
  tabs->setTabVisible(1, tipo_ == FASE_FALDA);
  tabs->setTabVisible(2, tipo_ == FASE_SISMA && SismaVerticale());
  // A seismic operation outside the two NTC editions has no page to show, so the whole tab area
  // goes and only the time is left.
  tabs->setVisible(scavo || tipo_ == FASE_FALDA || (tipo_ == FASE_SISMA && SismaVerticale()));
  // Hiding pages changes the space the form needs, so it is resized last.
  adjustSize();
}
