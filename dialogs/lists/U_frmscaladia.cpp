/*
 * Edits the scales of the result diagrams through rows bound to the global ScaleDiagrammi. Each of
 * the three groups has one automatic switch, and the edits of that group are enabled only while it
 * is 0. Small helpers build the two kinds of row, so that labels, ranges and the enabling rule
 * stay uniform.
 */
#include "dialogs/lists/U_frmscaladia.h"

#include "model/CampiOpzioni.h"
#include "model/DiagrammiCarichi.h"

namespace {

// Shows what the number in the edit counts: with m and kN the label ends in "1 m = kN", so 50
// means 50 kN for one metre of drawing.
std::string Scala(TipoUnita unita) { return "   1 " + UnitLabel(LUNG1) + " = " + UnitLabel(unita); }

FormRow Automatica(const char* name, std::int32_t* var, const char* group) {
  return {.name = name, .kind = kCheckRow, .label = {"Scala automatica", "Automatic scale"}, .var = var, .group = group};
}

// The label is taken by value so the unit tail can be added to both languages. Range limits are
// copied into the row, but the switch is kept as a pointer and must outlive the form. Callers that
// give no range get kScalaDiagramma and no decimals.
FormRow Valore(const char* name, Texts label, double* var, TipoUnita unita, const std::int32_t* automatica,
               const char* group, const Intervallo& r = limiti::kScalaDiagramma, int decimals = 0) {
  label.it += Scala(unita);
  label.en += Scala(unita);
  return {.name = name, .label = std::move(label), .var = var, .unit = UDIM, .decimals = decimals, .min = r.minimo,
          .max = r.massimo, .enabled = [automatica] { return *automatica == 0; }, .group = group};
}

}  // namespace

TfrmScalaDia::TfrmScalaDia(QWidget* owner)
    : TZUForm(owner, {.name = "frmScalaDia",
                      .caption = {"Scala Diagrammi", "Diagram scale"},
                      .help = 754,
                      .groups = {{"GbSollecitazioni", {"Sollecitazioni", " Stress "}},
                                 {"GbPressioni", {"Pressioni", " Pressure "}},
                                 {"GbSpostamenti", {"Spostamenti", " Displacement "}}}}) {
  SCALE_DIAGRAMMI& s = ScaleDiagrammi;
  // One switch governs moment, shear and axial force together, so these three edits go on and off
  // as one. Displacement is the exception to the default range: it passes kScalaSpostamenti and
  // two decimals, which allows fractional scales.
  Build({
      Automatica("CbAutoSollecitazioni", &s.ScalaAutomaticaSollecitazioni, "GbSollecitazioni"),
      Valore("EdMomento", {"Momento", "Bending moment"}, &s.ScalaMomento, MOMENTO, &s.ScalaAutomaticaSollecitazioni,
             "GbSollecitazioni"),
      Valore("EdTaglio", {"Taglio", "Shear force"}, &s.ScalaTaglio, FORZA1, &s.ScalaAutomaticaSollecitazioni,
             "GbSollecitazioni"),
      Valore("EdSforzoNormale", {"Sf. Normale", "Axial force"}, &s.ScalaSforzoNormale, FORZA1,
             &s.ScalaAutomaticaSollecitazioni, "GbSollecitazioni"),
      Automatica("CbAutoPressioni", &s.ScalaAutomaticaPressioni, "GbPressioni"),
      Valore("EdPressione", {"Pressione", "Pressure"}, &s.ScalaPressioni, PRESS2, &s.ScalaAutomaticaPressioni,
             "GbPressioni"),
      Automatica("CbAutoSpostamenti", &s.ScalaAutomaticaSpostamenti, "GbSpostamenti"),
      Valore("EdSpostamento", {"Spostamento", "Displacement"}, &s.ScalaSpostamenti, LUNG2,
             &s.ScalaAutomaticaSpostamenti, "GbSpostamenti", limiti::kScalaSpostamenti, 2),
  });
}
