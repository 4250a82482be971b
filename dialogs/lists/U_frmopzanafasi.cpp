/*
 * Edits the phase-analysis fields of the global OpzioniAnalisi, and reports afterwards how much of
 * the project the change touches. The rows write to the global directly and the two closing rules
 * read it back from there. ComandoOpzioniFasi holds a full copy from before the dialog, compares
 * field by field on acceptance and picks the kinds of change to send.
 */
#include "dialogs/lists/U_frmopzanafasi.h"

#include "app/Comandi.h"
#include "app/FinestreInput.h"
#include "model/OpzioniAnalisi.h"

namespace {

constexpr int kHelp = 402;
constexpr int kDataChangeArmature = MSG_GRAPH | MSG_DATACNG | MSG_AZZERAARM;

// A check row of the one group on this form. The variable is a 32-bit integer used as a flag, so
// the predicates below can test it directly.
FormRow Casella(const char* name, Texts label, std::int32_t* var) {
  return {.name = name, .kind = kCheckRow, .label = std::move(label), .var = var, .group = "GbFasi"};
}

}  // namespace

TfrmOpzAnaFasi::TfrmOpzAnaFasi(QWidget* owner)
    : TZUForm(owner, {.name = "frmOpzAnaFasi",
                      .caption = {"Opzioni analisi Fasi", "Excavation stages options"},
                      .help = kHelp,
                      .groups = {{"GbFasi", {" Impostazioni analisi per fasi di scavo ", "Set analysis"}}}}) {
  OPZIONI_ANALISI& o = OpzioniAnalisi;
  // The second argument holds the closing rules, evaluated on the live global when the user
  // accepts. Ticking the service analysis alone meets the first rule but not the second, which
  // wants A1-M1 and A2-M2 together.
  Build(
      {
          Casella("CbSLE", {"Analisi per condizioni di esercizio", "Analysis serviceability state"}, &o.analisiSLE),
          Casella("CbA1M1", {"Analisi con coefficienti tipo A1-M1", "Analysis A1-M1 factors"}, &o.analisiA1M1),
          Casella("CbA2M2", {"Analisi con coefficienti tipo A2-M2", "Analysis A2-M2 factors"}, &o.analisiA2M2),
          Casella("CbCoeffAzioni", {"Applica coeff. parziali sulle azioni", "Used load partial factors"},
                  &o.coeffAzioni),
          {.name = "RgLimiti", .kind = kRadioRow,
           .label = {" Limiti tensionali per verifiche esercizio ", "Stress limit serviceability state"},
           .var = &o.limitiSLE,
           .items = {{"Rara", "Quasi Permanente", "Frequente", "Tensioni DM96"},
                     {"Rare", "Quasi-permanent", "Frequent", "DM96"}},
           .columns = 2},
      },
      {{.holds = [] { return OpzioniAnalisi.analisiSLE || OpzioniAnalisi.analisiA1M1 || OpzioniAnalisi.analisiA2M2; },
        .message = {"Occorre impostare il tipo di analisi per fasi di scavo"}},
       {.holds = [] { return OpzioniAnalisi.analisiA1M1 && OpzioniAnalisi.analisiA2M2; },
        .message = {"Occorre impostare il tipo di analisi per fasi di scavo A1M1 e A2M2"}}});
}

namespace {

// Writes just the five fields this dialog edits, leaving the rest of OPZIONI_ANALISI out of the
// stream. A new row bound to another field must be added here as well.
void ScriviFasi(ZuWriter& w, const OPZIONI_ANALISI& o) {
  for (std::int32_t v : {o.analisiSLE, o.analisiA1M1, o.analisiA2M2, o.coeffAzioni, o.limitiSLE}) w.WriteInt32(v);
}

}  // namespace

int ComandoOpzioniFasi(QWidget* mainWindow) {
  TKeptRecords kept;
  kept.Keep<OPZIONI_ANALISI>(OpzioniAnalisi, ScriviFasi);
  // A whole copy, captured by value, because the global has already been changed when the
  // comparison runs.
  const OPZIONI_ANALISI prima = OpzioniAnalisi;
  const int result = ComandoConCopia(kept, [mainWindow] { return new TfrmOpzAnaFasi(mainWindow); }, [prima] {
    const OPZIONI_ANALISI& o = OpzioniAnalisi;
    // The wider change is tested first, so it wins when the stress limits changed too. Changing
    // the limits alone gives kDataChangeArmature, and accepting without any change gives 0.
    if (o.analisiSLE != prima.analisiSLE || o.analisiA1M1 != prima.analisiA1M1 || o.analisiA2M2 != prima.analisiA2M2 ||
        o.coeffAzioni != prima.coeffAzioni)
      return kDataChangeAll;
    return o.limitiSLE != prima.limitiSLE ? kDataChangeArmature : 0;
  });
  // After the command, so a cancelled dialog's list shows the options kept.
  AggiornaElenco(FinestreInput().fasi);
  return result;
}
