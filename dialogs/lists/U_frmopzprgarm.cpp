/*
 * Shows two switches that select the combinations for the structural checks, then works out how
 * much of the program's data their change invalidates. The command notes both values before the
 * dialog opens and compares them afterwards, so accepting without a change reports nothing.
 */
#include "dialogs/lists/U_frmopzprgarm.h"

#include <algorithm>

#include "app/Comandi.h"
#include "model/Armatura.h"
#include "model/Combinazione.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"

namespace {

constexpr int kDataChangeVerifiche = MSG_DATACNG | MSG_AZZERAARM;

// The wall's switch of the structural checks of the seismic service combinations.
std::int32_t& SismaSLE(OPZIONI_SLE& o) { return o.riservato; }

// An empty list also gives true, as none_of does on an empty range.
bool NessunaSismicaA1M1() {
  return std::none_of(Combinazioni.begin(), Combinazioni.end(), [](const cCOMBINAZIONE& c) {
    return c.tipo == COMBINAZIONE_A1M1 && c.sismica != 0;
  });
}

}  // namespace

TfrmOpzPrgArm::TfrmOpzPrgArm(QWidget* owner)
    : TZUForm(owner,
              {.name = "frmOpzPrgArm", .caption = {"Opzioni Progetto Armature"}, .help = 513, .italianOnly = true}) {
  Build({
      {.name = "CbSoloSTR", .kind = kCheckRow,
       .label = {"Esegui verifiche strutturali solo per combinazioni STR (A1-M1-R1)"}, .var = &OpzioniArmature.soloSTR},
      {.name = "CbSismaSLE", .kind = kCheckRow, .label = {"Esegui verifiche strutturali per combinazioni SLE sismiche"},
       .var = &SismaSLE(OpzioniSLE[0])},
  });
}

int ComandoOpzioniProgetto(QWidget* mainWindow) {
  TKeptRecords kept;
  // The whole OpzioniSLE array is kept, because element 1 is written too, after the dialog has
  // edited element 0.
  kept.Keep(OpzioniArmature).Keep(OpzioniSLE);
  const std::int32_t soloSTR = OpzioniArmature.soloSTR;
  const std::int32_t sismaSLE = SismaSLE(OpzioniSLE[0]);
  return ComandoConCopia(kept, [mainWindow] { return new TfrmOpzPrgArm(mainWindow); }, [soloSTR, sismaSLE] {
    if (OpzioniArmature.soloSTR == soloSTR && SismaSLE(OpzioniSLE[0]) == sismaSLE) return 0;
    // Copied after the comparison, so an unchanged switch leaves element 1 as it was.
    SismaSLE(OpzioniSLE[1]) = SismaSLE(OpzioniSLE[0]);
    if (OpzioniAnalisi.tipoAnalisi == ANALISI_COMBINAZIONI && OpzioniArmature.soloSTR && NessunaSismicaA1M1())
      return kDataChangeAll;
    return kDataChangeVerifiche;
  });
}
