/*
 * Ties the section-check safety factors held in the global MetodoVerifica to the fields of a form,
 * each with its range from limiti. The fields get pointers to the members of the global, so there
 * is no separate copy of the values to carry back. The button works the other way round: its
 * handler writes the code edition's values into the global, then has the fields read them again.
 */
#include "dialogs/lists/U_frmverificheslu.h"

#include "controls/Zuedit.h"
#include "model/CampiSezioni.h"
#include "model/Dati.h"
#include "model/Materiali.h"

TfrmVerificheSLU::TfrmVerificheSLU(QWidget* owner)
    : TZUForm(owner, {.name = "frmVerificheSLU",
                      .caption = {"Verifiche delle sezioni"},
                      .help = 508,
                      .groups = {{"GbCA", {" C.A. "}}, {"GbAcciaio", {" ACCIAIO "}}}}) {
  METODO_VERIFICA& m = MetodoVerifica;
  Build({
      {.name = "EdGammaC", .label = {"Coeff. sicurezza calcestruzzo", "Concrete safety coefficient"}, .var = &m.gammaC,
       .unit = UDIM, .min = limiti::kGammaC.minimo, .max = limiti::kGammaC.massimo, .group = "GbCA"},
      {.name = "EdAlfaCC", .label = {"Fattore riduzione resistenze di lunga durata", "Long period loads reduction factor"},
       .var = &m.alfaCC, .unit = UDIM, .min = limiti::kAlfaCC.minimo, .max = limiti::kAlfaCC.massimo, .group = "GbCA"},
      {.name = "EdFattoreRck",
       .label = {"Fattore riduzione Rck - fbk", "Cubic to cylindrical resistance reduction factor"},
       .var = &m.fattoreRck, .unit = UDIM, .min = limiti::kFattoreRck.minimo, .max = limiti::kFattoreRck.massimo,
       .group = "GbCA"},
      {.name = "EdGammaS", .label = {"Coeff. sicurezza acciaio", "Reinforcement safety coefficient"}, .var = &m.gammaS,
       .unit = UDIM, .min = limiti::kGammaS.minimo, .max = limiti::kGammaS.massimo, .group = "GbCA"},
      {.name = "EdGammaM0", .label = {"Coeff. sicurezza"}, .var = &m.gammaM0, .unit = UDIM,
       .min = limiti::kGammaM0.minimo, .max = limiti::kGammaM0.massimo,
       .group = "GbAcciaio"},
      {.name = "EdCoeffSezione", .label = {"Coeff. di sicurezza della sezione", "Section safety coeff."},
       .var = &m.coeffSezione, .unit = UDIM, .min = limiti::kCoeffSezione.minimo, .max = limiti::kCoeffSezione.massimo},
      {.name = "BtNormativa", .kind = kButtonRow, .label = {"<< Imposta coeff. Normativa >>", "<< Set rule coefficients >>"},
       .handler = [this] { Imposta(); }},
  });
}

// Writes the model first and the fields afterwards. The first three values are common to both
// editions; gammaC depends on the edition chosen in the project.
void TfrmVerificheSLU::Imposta() {
  METODO_VERIFICA& m = MetodoVerifica;
  m.alfaCC = 0.85;
  m.fattoreRck = 0.83;
  m.gammaS = 1.15;
  if (Lavoro.IsNTC()) {
    m.gammaC = 1.5;
    m.coeffSezione = 1.0;
  } else {
    m.gammaC = 1.6;
  }
  // The assignments above go past the edit fields, which would go on showing the old numbers
  // without this refresh. EdGammaM0 is not in the list because nothing here changes gammaM0.
  for (const char* edit : {"EdGammaC", "EdAlfaCC", "EdFattoreRck", "EdGammaS", "EdCoeffSezione"}) Edit(edit)->Aggiorna();
}
