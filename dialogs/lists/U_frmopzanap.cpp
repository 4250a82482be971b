/*
 * Offers the options of a design problem: the shared seismic A2-M2 rows first, then the choice of
 * safety approach with its four factors. All rows are bound to the global OpzioniAnalisi. Enabling
 * is left to predicates that read the edition and the chosen approach live, so a click on the
 * radio decides which factors can be edited.
 */
#include "dialogs/lists/U_frmopzanap.h"

#include "model/CampiSezioni.h"
#include "model/Dati.h"
#include "model/OpzioniAnalisi.h"

namespace {

constexpr int kHelp = 502;

bool Ntc2018() { return Lavoro.normativa == NORMATIVA_NTC2018; }
// Names the two old editions one by one, so an edition added later would not count as old unless
// it is listed here.
bool Vecchie() { return Lavoro.normativa == NORMATIVA_DM88_TA || Lavoro.normativa == NORMATIVA_DM88_SL; }

// Returns a predicate that owns its copy of modo, as it is called long after this function has
// ended. It asks for both an old edition and the matching approach: under an N.T.C. edition all
// the factors are disabled whatever modoSicurezza holds.
std::function<bool()> ConModo(std::int32_t modo) {
  return [modo] { return Vecchie() && OpzioniAnalisi.modoSicurezza == modo; };
}

// Ties a factor to the approach that uses it. SICUREZZA_PARAMETRI is given to two rows, so that
// choice enables the factors on tan φ and on c' together, while each of the other approaches
// enables one row.
FormRow Fattore(const char* name, Texts label, double* var, std::int32_t modo) {
  return {.name = name, .label = std::move(label), .var = var, .unit = UDIM, .min = limiti::kFattoreSicurezza.minimo,
          .max = limiti::kFattoreSicurezza.massimo, .enabled = ConModo(modo)};
}

}  // namespace

// Builds new rows at each call, so either dialog can move them into its own list. Both end up
// bound to the same global field. The note is enabled by the same predicate as the choice it
// explains, so the two go grey together outside the 2018 edition.
std::vector<FormRow> RigheSismaA2M2() {
  return {
      {.name = "RgSismaA2M2", .kind = kRadioRow,
       .label = {" Applicazione coeff. parziali parametri geotecnici caso sismico A2-M2  "},
       .var = &OpzioniAnalisi.sismaA2M2, .items = {{"Sulla spinta totale", "Solo sull'incremento sismico"}},
       .enabled = Ntc2018},
      {.name = "LbNotaA2M2", .kind = kLabelRow,
       .label = {" La prima opzione può generare valori di spinta più bassi nel  caso           sismico rispetto al "
                 "caso statico, in zone a bassa sismicità."},
       .enabled = Ntc2018},
  };
}

TfrmOpzAnaP::TfrmOpzAnaP(QWidget* owner)
    : TZUForm(owner, {.name = "frmOpzAnaP", .caption = {"Opzioni analisi", "Analysys options"}, .help = kHelp}) {
  OPZIONI_ANALISI& o = OpzioniAnalisi;
  std::vector<FormRow> rows = RigheSismaA2M2();
  std::vector<FormRow> sicurezza = {
      {.name = "RgSicurezza", .kind = kRadioRow, .label = {"Fattore di sicurezza", "Safety factor"},
       .var = &o.modoSicurezza,
       .items = {{"Incrementa profondità di infissione necessaria", "Applica riduzione Kp",
                  "Applica riduzione caratteristiche terreno"},
                 {"Increase embedded depth strictly necessary to equilibrium", "Reduce soil passive resistance",
                  "Reduce soil mechanical characteristics (c’ and phi')"}},
       .enabled = Vecchie},
      Fattore("EdFattoreInfissione", {"Fattore incremento profondità ", "Factor increase embedded depth"},
              &o.fattoreInfissione, SICUREZZA_INFISSIONE),
      Fattore("EdFsKp", {"Coefficiente di sicurezza su Kp", "Safety factor on Kp"}, &o.fsKp, SICUREZZA_KP),
      Fattore("EdFsPhi", {"Coefficiente di sicurezza su tan φ", "Safety factor on tan(phi)"}, &o.fsPhi,
              SICUREZZA_PARAMETRI),
      Fattore("EdFsC", {"Coefficiente di sicurezza su c'", "Safety factor on c'"}, &o.fsC, SICUREZZA_PARAMETRI),
  };
  // Appended after the shared rows and moved, since the local list is not used again.
  for (FormRow& row : sicurezza) rows.push_back(std::move(row));
  Build(std::move(rows));
}
