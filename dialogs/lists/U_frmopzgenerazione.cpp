/*
 * Edits the load-combination generator's options in the caller's record: the rows bind to its
 * fields, so a choice lands there without a copy-back step. The design code in Lavoro.normativa
 * decides which rows can be edited, which marks are ticked and whether the window is tinted. The
 * constructor builds both pages and then hides the one not asked for, and EseguiOpzioniGenerazione
 * runs the window modally. The record must therefore outlive the dialog.
 */
#include "dialogs/lists/U_frmopzgenerazione.h"

#include <QPalette>
#include <QPushButton>
#include <QTabWidget>
#include <QToolTip>

#include "controls/Zu_runner.h"
#include "controls/Zucheck.h"
#include "model/Dati.h"
#include "model/U_defcombinazioni.h"

namespace {

bool Ntc() { return Lavoro.normativa == NORMATIVA_NTC2008 || Lavoro.normativa == NORMATIVA_NTC2018; }
bool Dm88Ta() { return Lavoro.normativa == NORMATIVA_DM88_TA; }
// Wider than Ntc(): a code that is neither DM88_TA nor one of the two NTC editions also counts as
// limit states, so its service-combination rows stay editable.
bool StatiLimite() { return !Dm88Ta(); }

// The order of the pages matters: the constructor addresses them by index, 0 for TsBase and 1 for
// TsCalcolo.
FormSpec Spec() {
  return {.name = "frmOpzGenerazione",
          .caption = {"Opzioni Generazione", "Options"},
          .pages = {{"TsBase", {"Generazione combinazioni di base", "Generates combination of base"}},
                    {"TsCalcolo", {"Generazione combinazioni di calcolo", "Generates combination of calculation"}}}};
}

}  // namespace

TfrmOpzGenerazione::TfrmOpzGenerazione(QWidget* owner, int pagina, OPZIONI_GENERAZIONE& o)
    : TZUForm(owner, Spec()) {
  // Under NTC 2008 the seismic A1M1 set is compulsory here: its row is enabled for NTC 2018 alone,
  // so the user could not tick it. Set before Build so that the row is created on the final value.
  if (Lavoro.normativa == NORMATIVA_NTC2008) o.sismicheA1M1 = 1;
  // Reads o.metodo when it is called, so the two coefficients follow the method chosen in
  // RgMetodo: with DM88_TA they are editable for the combinatorial method and locked for the
  // probabilistic one.
  const auto coefficiente = [&o] { return Dm88Ta() && o.metodo == GENERAZIONE_COMBINATORIA; };
  Build({
      {.name = "CbSoloPermanenti", .kind = kCheckRow,
       .label = {"Genera combinazione con soli permanenti", "Create combinations with permanent load only"},
       .var = &o.soloPermanenti, .page = "TsBase"},
      {.name = "CbSismica", .kind = kCheckRow, .label = {"Genera anche combinazioni sismiche", "Create seismic combinations"},
       .var = &o.sismica, .page = "TsBase"},
      {.name = "CbGruppi", .kind = kCheckRow,
       .label = {"Combina solo condizioni con uguale gruppo", "Combines only load cases with same index"},
       .var = &o.gruppi, .page = "TsBase"},
      {.name = "RgMetodo", .kind = kRadioRow, .label = {"Metodo di generazione", "Generation method"}, .var = &o.metodo,
       .items = {{"Combinatorio", "Probabilistico"}, {"Combinatory", "Probabilistic"}}, .columns = 2,
       .enabled = Dm88Ta, .page = "TsBase"},
      {.name = "EdCoeffStatico",
       .label = {"Coeff. part. carichi accidentali combinazioni statiche", "Factor variable load at static combinations"},
       .var = &o.coeffStatico, .unit = UDIM, .enabled = coefficiente, .page = "TsBase"},
      {.name = "EdCoeffSismico",
       .label = {"Coeff. part. carichi accidentali combinazioni sismiche", "Factor variable load at seismic combinations"},
       .var = &o.coeffSismico, .unit = UDIM, .enabled = coefficiente, .page = "TsBase"},
      {.name = "CbSismicheA1M1", .kind = kCheckRow, .label = {"Genera combinazioni A1M1 sismiche"},
       .var = &o.sismicheA1M1, .enabled = [] { return Lavoro.normativa == NORMATIVA_NTC2018; }, .page = "TsCalcolo"},
      {.name = "CbSLE", .kind = kCheckRow,
       .label = {"Genera combinazioni SLE (Rare, Frequenti, Quasi permanenti)", "Creates combinations SLS"},
       .var = &o.generaSLE, .enabled = StatiLimite, .page = "TsCalcolo"},
      {.name = "CbSismaSLE", .kind = kCheckRow,
       .label = {"Inserisci sisma nelle combinazioni di esercizio", "Add seismic actions in combinations SLS"},
       .var = &o.sismaSLE, .enabled = StatiLimite, .page = "TsCalcolo"},
      // Marks only: which sets the code edition generates.
      {.name = "CbMarcaA1M1", .kind = kCheckRow, .label = {"Genera combinazioni A1M1"},
       .enabled = [] { return false; }, .page = "TsCalcolo"},
      {.name = "CbMarcaA2M2", .kind = kCheckRow, .label = {"Genera combinazioni A2M2"},
       .enabled = [] { return false; }, .page = "TsCalcolo"},
  });
  // The marks have no variable behind them, so their state is set by hand once Build has created
  // them.
  for (const char* marca : {"CbMarcaA1M1", "CbMarcaA2M2"}) Check(marca)->setChecked(Ntc());
  QTabWidget* tabs = Pages();
  // A hidden tab keeps its index, so the page numbers still hold below. Any pagina other than 0
  // shows the calculation page.
  tabs->setTabVisible(pagina == 0 ? 1 : 0, false);
  tabs->setCurrentIndex(pagina == 0 ? 0 : 1);
  // The pages need the palette and the background fill themselves, since a child widget does not
  // necessarily paint its own background.
  if (Ntc()) {
    QPalette tinta = palette();
    tinta.setColor(QPalette::Window, QToolTip::palette().color(QPalette::ToolTipBase));
    setPalette(tinta);
    setAutoFillBackground(true);
    for (int i = 0; i < tabs->count(); ++i) {
      tabs->widget(i)->setPalette(tinta);
      tabs->widget(i)->setAutoFillBackground(true);
    }
  }
  Button("btAccetta")->setText(QString::fromStdString(Text({"Genera", "Creates"})));
  Button("btAnnulla")->setText(QString::fromStdString(Text({"Chiudi", "Close"})));
}

// Returns once the dialog has closed; the factory captures by reference, which holds because the
// call is modal.
int EseguiOpzioniGenerazione(QWidget* owner, OPZIONI_GENERAZIONE& opzioni, int pagina) {
  return RunModalDialog([&] { return new TfrmOpzGenerazione(owner, pagina, opzioni); });
}
