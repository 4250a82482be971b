/*
 * Lays out the slope-stability options as rows bound to fields of the global OpzioniAnalisi, in
 * one group for the method and one for the grid of centres, with the shear-resistance choice
 * outside both.
 */
#include "dialogs/lists/U_frmopzstab.h"

#include "model/OpzioniAnalisi.h"

TfrmOpzStab::TfrmOpzStab(QWidget* owner)
    : TZUForm(owner, {.name = "frmOpzStab",
                      .caption = {"Opzioni analisi stabilità", "Slope analysys options"},
                      .help = 507,
                      .groups = {{"GbStabilita", {" Analisi stabilità globale ", "Slope stability analysis"}},
                                 {"GbMaglia", {" Definizione maglia ", "Grid of centers"}}}}) {
  OPZIONI_ANALISI& o = OpzioniAnalisi;
  // The step edit, from 0.1 to 10, is enabled only while passoMaglia equals MAGLIA_DEFINITA, and
  // its condition reads the global at each evaluation, so it follows the radio row above it. The
  // number of grid points stays editable with either choice and is a whole number from 1 to 100.
  Build({
      {.name = "RgMetodo", .kind = kRadioRow, .label = {"Metodo", " Method "}, .var = &o.metodoStabilita,
       .items = {{"Fellenius", "Bishop"}}, .columns = 2, .group = "GbStabilita"},
      {.name = "RgPasso", .kind = kRadioRow, .label = {"Passo", " Step "}, .var = &o.passoMaglia,
       .items = {{"Automatico", "Definito"}, {"Automatic", "Defined"}}, .columns = 2, .group = "GbMaglia"},
      {.name = "EdPasso", .var = &o.passo, .unit = LUNG1, .min = 0.1, .max = 10,
       .enabled = [] { return OpzioniAnalisi.passoMaglia == MAGLIA_DEFINITA; }, .group = "GbMaglia"},
      {.name = "EdPunti", .label = {"N.ro punti maglia", "Grid centers number"}, .var = &o.puntiMaglia, .unit = UDIM,
       .decimals = 0, .min = 1, .max = 100, .group = "GbMaglia"},
      {.name = "RgTaglio", .kind = kRadioRow, .label = {" Calcolo resistenza taglio paratia "},
       .var = &o.taglioStabilita, .items = {{"Valore tauc1", "Taglio resistente (VRd)"}}, .columns = 2},
  });
}
