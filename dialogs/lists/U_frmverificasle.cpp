/*
 * Edits the serviceability options of a record owned by the caller, on a cracking page and a
 * stress page. A second record, shared through RiferimentoSLE, holds the limits computed for the
 * chosen environment class. Changing the class refreshes that reference, while the button on the
 * stress page computes the limits in the edited record itself. On closing, CloseQuery compares the
 * two records and asks before accepting zero widths or differing limits.
 */
#include "dialogs/lists/U_frmverificasle.h"

#include <QTabWidget>

#include "dialogs/lists/TabellaOpzioni.h"
#include "foundation/Zu_help.h"
#include "model/Dati.h"
#include "model/OpzioniSLE.h"

namespace {

constexpr int kHelp = 509;
// Range of the stress ratios k: with 0.6 and an fck of 25, for example, the concrete limit is 15,
// and a k of 1 allows the full strength.
constexpr double kRapportoMin = 0.01;
constexpr double kRapportoMax = 1.0;

// Groups and rows refer to pages and groups by these names, so renaming one here means renaming it
// in the rows of the constructor as well.
FormSpec Spec() {
  return {.name = "frmVerificaSLE",
          .caption = {"Verifiche Stati Limite Esercizio", "Verify the Serviceability Limit States"},
          .help = kHelp,
          .pages = {{"TsFessurazione", {"Verifica Fessurazione", "Cracking verification"}},
                    {"TsTensioni", {"Verifica delle Tensioni", "Stress verification"}}},
          .groups = {{"GbAperture", {"Valori limite delle aperture fessure"}, "TsFessurazione"},
                     {"GbCombinazioni", {"Combinazione di carico", "Combination of load"}, "TsTensioni"}}};
}

// The class names depend on the code chosen for the job, and are read once, when the form is
// built.
std::vector<std::string> Ambienti() {
  if (Lavoro.IsNTC()) return {"(a)  Ordinarie", "(b)  Aggressive", "(c)  Molto aggressive"};
  return {kEtichetteAmbiente.begin(), kEtichetteAmbiente.end()};
}

// Compares the six stress ratios and three crack widths with exact equality, so 0.45 against
// 0.4501 already counts as different. Environment, method and the other choices are left out,
// because they are not limits. A limit added to the record has to be added here too, or CloseQuery
// will not notice when it differs.
bool StessiLimiti(const OPZIONI_SLE& a, const OPZIONI_SLE& b) {
  return a.SigmaCRara == b.SigmaCRara && a.SigmaSRara == b.SigmaSRara &&
         a.SigmaCQuasiPermanente == b.SigmaCQuasiPermanente && a.SigmaSQuasiPermanente == b.SigmaSQuasiPermanente &&
         a.SigmaCFrequente == b.SigmaCFrequente && a.SigmaSFrequente == b.SigmaSFrequente && a.W1 == b.W1 &&
         a.W2 == b.W2 && a.W3 == b.W3;
}

// Crack widths have three decimals and a maximum of 10. A zero is dealt with in CloseQuery, which
// asks for confirmation.
FormRow Apertura(const char* name, const char* label, double* var) {
  return {.name = name, .label = {label}, .var = var, .unit = LUNG3, .decimals = 3, .max = 10, .group = "GbAperture"};
}

}  // namespace

// The record is created at the first call and then shared by every dialog, so it may still hold
// the class of an earlier one. Code that compares against it has to refresh it first.
OPZIONI_SLE& RiferimentoSLE() {
  static OPZIONI_SLE riferimento;
  return riferimento;
}

// Keeps a reference to the caller's record and binds the rows to its fields, so the record must
// outlive the form.
TfrmVerificaSLE::TfrmVerificaSLE(QWidget* owner, OPZIONI_SLE& o) : TZUForm(owner, Spec()), opzioni_(o) {
  const std::vector<std::string> voci(kEtichetteMetodoFessure.begin(), kEtichetteMetodoFessure.end());
  // One line per load combination, concrete ratio first and steel second. The order must match the
  // row names in righe and the two column headings given to TabellaEdit, as nothing else links a
  // cell to its caption.
  const std::vector<std::vector<CellaTabella>> celle = {
      {{"EdSigmaCRara", &o.SigmaCRara, kRapportoMin, kRapportoMax}, {"EdSigmaSRara", &o.SigmaSRara, kRapportoMin, kRapportoMax}},
      {{"EdSigmaCQuasiPermanente", &o.SigmaCQuasiPermanente, kRapportoMin, kRapportoMax},
       {"EdSigmaSQuasiPermanente", &o.SigmaSQuasiPermanente, kRapportoMin, kRapportoMax}},
      {{"EdSigmaCFrequente", &o.SigmaCFrequente, kRapportoMin, kRapportoMax},
       {"EdSigmaSFrequente", &o.SigmaSFrequente, kRapportoMin, kRapportoMax}},
  };
  const std::vector<std::string> righe = English() ? std::vector<std::string>{"Rare", "Quasi-permanent", "Frequent"}
                                                   : std::vector<std::string>{"Rara", "Quasi permanente", "Frequente"};
  Build({
      {.name = "RgAmbiente", .kind = kRadioRow, .label = {"Condizioni ambientali", "Class designation"},
       .var = &o.Ambiente, .items = {Ambienti(), {"Ordinary", "Aggressive", "Very aggressive"}}, .columns = 3,
       .handler = [this] {
         // Needs the new class to be in the record already, since AggiornaRiferimento reads it
         // from there. It recomputes the reference only; the limits being edited are recomputed by
         // the button, so a change of class alone can lead to the question in CloseQuery.
         AggiornaRiferimento();
         RicaricaEdit(this);
       }},
      {.name = "CbAderenza", .kind = kCheckRow, .label = {"Armatura ad aderenza migliorata", "Improved adhesion type"},
       .var = &o.AderenzaMigliorata},
      {.name = "RgSensibilita", .kind = kRadioRow, .label = {"Sensibilità delle armature", "Reinforcement"},
       .var = &o.Sensibilita, .items = {{"Sensibile", "Poco sensibile"}, {"Sensitive", "Few sensitive"}}, .columns = 2,
       .page = "TsFessurazione"},
      Apertura("EdW1", "w1", &o.W1),
      Apertura("EdW2", "w2", &o.W2),
      Apertura("EdW3", "w3", &o.W3),
      {.name = "RgLimiteRara", .kind = kRadioRow, .label = {" Limite apertura fessure combinazione RARA "},
       .var = &o.LimiteRara, .items = {{"Nessuno", "w1", "w2", "w3"}}, .columns = 4, .page = "TsFessurazione"},
      {.name = "RgMetodo", .kind = kRadioRow,
       .label = {" Metodo di calcolo aperture delle fessure ", "Crack calculation method"}, .var = &o.MetodoFessure,
       .items = {voci}, .page = "TsFessurazione"},
      {.name = "RgMomento", .kind = kRadioRow, .label = {"Calcolo Momento fessurazione ... "},
       .var = &o.MomentoFessurazione, .items = {{"Formazione", "Apertura"}}, .columns = 2,
       .hint = {"Riduzione fctm o meno"}, .page = "TsFessurazione", .column = 1},
      {.name = "RgTrazione", .kind = kRadioRow, .label = {" Resistenza a trazione per ... "}, .var = &o.TrazionePer,
       .items = {{"Flessione", "Trazione"}}, .columns = 2, .page = "TsFessurazione", .column = 1},
      {.name = "TabTensioni", .kind = kCustomRow, .group = "GbCombinazioni",
       .make = [celle, righe](QWidget* p) { return TabellaEdit(p, {"σc < k fck", "σs < k fyk"}, righe, celle); }},
      {.name = "BtNormativa", .kind = kButtonRow, .label = {"Imposta coeff. secondo Normativa"},
       .handler = [this] { Imposta(); }, .page = "TsTensioni"},
  });
  Pages()->setCurrentIndex(0);
  AggiornaRiferimento();
  RicaricaEdit(this);
}

// Copies only the environment class and lets UpdateLimiti derive the limits in the shared record,
// leaving the user's own values untouched.
void TfrmVerificaSLE::AggiornaRiferimento() {
  RiferimentoSLE().Ambiente = opzioni_.Ambiente;
  RiferimentoSLE().UpdateLimiti();
}

// Overwrites the edited record's limits with those UpdateLimiti derives for its class. The edits
// are reloaded afterwards because the values changed behind them.
void TfrmVerificaSLE::Imposta() {
  opzioni_.UpdateLimiti();
  RicaricaEdit(this);
  AggiornaRiferimento();
}

// Answering no to either question returns false and refuses the close. The zero check comes first,
// and both questions can appear: a w1 of 0 raises the first, and the second too unless the
// reference also has 0 there.
bool TfrmVerificaSLE::CloseQuery() {
  const auto continua = [](const char* testo) { return MsgBox(testo, MB_YESNO | MB_ICONQUESTION, "") == IDYES; };
  if ((opzioni_.W1 == 0 || opzioni_.W2 == 0 || opzioni_.W3 == 0) &&
      !continua("Attenzione! Ci sono alcuni valori limite delle aperture delle fessure nulli.\nVuoi continuare?"))
    return false;
  // Refreshed just before the comparison because the reference is shared and must match the class
  // now in this record.
  AggiornaRiferimento();
  if (!StessiLimiti(opzioni_, RiferimentoSLE()) &&
      !continua("Attenzione! I coefficienti impostati non coincidono con quelli previsti dalla normativa "
                "prescelta.\nVuoi continuare?"))
    return false;
  return true;
}
