/*
 * Edits how loads are scaled and drawn, with rows bound to the global OpzioniQuoteCarichi and
 * OpzioniDisegno and to one switch passed by the caller. The constructor records which load
 * families were on automatic scale before the user touches anything. CloseQuery compares that with
 * the current switches and has the scales updated for a family that has just gone automatic.
 */
#include "dialogs/lists/U_frmquotacarprof.h"

#include "model/CarichiCondizioni.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Opzioni.h"

namespace {

constexpr int kHelp = 755;
// These values tell UpdateScaleCarichi which family of loads to work on, wall or ground profile;
// swapping them would update the wrong one.
constexpr int kFamigliaParatia = 0;
constexpr int kFamigliaProfilo = 1;

// Gives the tail of a scale label from the current unit names: with m and kN it reads "1 m = kN",
// and the edit beside it holds how many kN one metre of drawing stands for.
std::string Scala(TipoUnita forza) { return "   1 " + UnitLabel(LUNG1) + " = " + UnitLabel(forza); }

// Makes an edit row for a fixed scale. The row keeps the pointer to the automatic switch and reads
// it at each evaluation, so the edit is enabled only while the switch is 0; the switch must
// therefore outlive the form. The minimum of 1 keeps zero out of the scale.
FormRow Riferimento(const char* name, Texts label, double* var, TipoUnita forza, const std::int32_t* automatica,
                    const char* group) {
  label.it += Scala(forza);
  // An empty English text stays empty, since adding the unit tail would turn it into a label made
  // of the tail alone.
  if (!label.en.empty()) label.en += Scala(forza);
  return {.name = name, .label = std::move(label), .var = var, .unit = UDIM, .decimals = 0, .min = 1, .max = 999999,
          .enabled = [automatica] { return *automatica == 0; }, .group = group};
}

}  // namespace

// The two members are set before Build creates the rows, so they hold the state at opening. The
// caller's quotaCarichi is bound by pointer and must stay valid as long as the form.
TfrmQuotaCarProf::TfrmQuotaCarProf(QWidget* owner, int modo, std::int32_t* quotaCarichi)
    : TZUForm(owner, {.name = "frmQuotaCarProf",
                      .caption = {"Opzioni quote", "Dimensions option"},
                      .help = kHelp,
                      .groups = {{"GbProfilo", {"Carichi profilo", "Ground loads"}},
                                 {"GbParatia", {"Carichi paratia", "Wall loads"}}}}),
      profiloAutomatico_(OpzioniQuoteCarichi.scalaAutomaticaProfilo != 0),
      paratiaAutomatico_(OpzioniQuoteCarichi.scalaAutomaticaParatia != 0) {
  OPZIONI_QUOTE_CARICHI& q = OpzioniQuoteCarichi;
  OPZIONI_DISEGNO& d = OpzioniDisegno;
  // Captures modo by value because the rows evaluate this condition after the constructor has
  // returned.
  const auto grafica = [modo] { return modo == 1; };
  // Rows conditioned by grafica are enabled only when modo is 1. The load dimension switch has no
  // condition, and the water highlight depends on the job alone, so neither follows modo. The
  // characteristic or design choice needs both modo 1 and the layer values switched on: with modo
  // 1 and caratteristicheStrati 0 it is disabled.
  Build({
      {.name = "CbAutoProfilo", .kind = kCheckRow, .label = {"Scala automatica", "Automatic scale"},
       .var = &q.scalaAutomaticaProfilo, .group = "GbProfilo"},
      Riferimento("EdConcentratiProfilo", {"Scala carichi concentrati", "Concentrated loads scale"},
                  &q.riferimentoConcentratiProfilo, FORZA1, &q.scalaAutomaticaProfilo, "GbProfilo"),
      Riferimento("EdDistribuitiProfilo", {"Scala carichi distribuiti", "Distributed loads scale"},
                  &q.riferimentoDistribuitiProfilo, QLINEARE, &q.scalaAutomaticaProfilo, "GbProfilo"),
      {.name = "CbAutoParatia", .kind = kCheckRow, .label = {"Scala automatica", "Automatic scale"},
       .var = &q.scalaAutomaticaParatia, .group = "GbParatia"},
      Riferimento("EdConcentratiParatia", {"Scala carichi concentrati", "Concentrated loads scale"},
                  &q.riferimentoConcentratiParatia, FORZA1, &q.scalaAutomaticaParatia, "GbParatia"),
      Riferimento("EdDistribuitiParatia", {"Scala carichi distribuiti", "Distributed loads scale"},
                  &q.riferimentoDistribuitiParatia, QLINEARE, &q.scalaAutomaticaParatia, "GbParatia"),
      {.name = "CbVisualizzaCarichi", .kind = kCheckRow, .label = {"Visualizza carichi", "View loads"},
       .var = &d.visualizzaCarichi, .enabled = grafica, .column = 1},
      {.name = "CbQuotaCarichi", .kind = kCheckRow, .label = {"Quota carichi", "Dimension loads"}, .var = quotaCarichi,
       .column = 1},
      {.name = "CbQuotaParatia", .kind = kCheckRow, .label = {"Quota paratia", "Dimension wall"}, .var = &d.quotaParatia,
       .enabled = grafica, .column = 1},
      {.name = "CbCaratteristiche", .kind = kCheckRow, .label = {"Caratteristiche strati", "Attribuites layers"},
       .var = &d.caratteristicheStrati, .enabled = grafica, .column = 1},
      {.name = "RgValori", .kind = kRadioRow, .var = &d.valoriCarichi,
       .items = {{"Valori caratteristici", "Valori di progetto"}, {"Characteristic value", "Design value"}},
       .enabled = [grafica] { return grafica() && OpzioniDisegno.caratteristicheStrati != 0; }, .column = 1},
      {.name = "CbEvidenzia", .kind = kCheckRow, .label = {"Evidenzia strati in falda", "Show layers in water"},
       .var = &d.evidenziaStratiFalda,
       .enabled = [] { return Lavoro.tipoProblema == PROBLEMA_VERIFICA && Lavoro.falda == 0; }, .column = 1},
      {.name = "CbSoloAttivi", .kind = kCheckRow, .label = {"Disegna solo elementi attivi fase", "Draw active objects only"},
       .var = &d.soloElementiAttivi, .enabled = grafica, .column = 1},
  });
}

// Acts only on a change from fixed to automatic: a switch that was 0 at opening and is 1 now
// triggers the update, while one that was already on, or is now off, leaves the scales alone. The
// families are tested separately, so both may be updated. Closing is never refused.
bool TfrmQuotaCarProf::CloseQuery() {
  if (!profiloAutomatico_ && OpzioniQuoteCarichi.scalaAutomaticaProfilo) UpdateScaleCarichi(kFamigliaProfilo);
  if (!paratiaAutomatico_ && OpzioniQuoteCarichi.scalaAutomaticaParatia) UpdateScaleCarichi(kFamigliaParatia);
  return true;
}
