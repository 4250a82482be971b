/*
 * Builds one form of nine checks, each tied to a figure switch of Relazione, in two groups: three
 * for data and six for results. A check edits its switch directly and sends no message, so the
 * caller must hold a copy of the settings if a cancelled visit is to be undone.
 */
#include "report/ui/U_frmdisegnirelazione.h"

#include "model/Dati2.h"

namespace {

FormSpec SpecDisegni() {
  return {.name = "frmDisegniRelazione",
          .caption = {"Gestione disegni relazione", {}},
          .groups = {{"GbDati", {" Dati ", {}}}, {"GbRisultati", {" Risultati ", {}}}},
          .italianOnly = true};
}

// gruppo has to be one of the group names given in SpecDisegni, here "GbDati" or "GbRisultati".
FormRow CasellaDisegno(const char* nome, const char* testo, std::int32_t* var, const char* gruppo) {
  return {.name = nome, .kind = kCheckRow, .label = {testo, {}}, .var = var, .tipomsg = 0, .group = gruppo};
}

}  // namespace

TfrmDisegniRelazione::TfrmDisegniRelazione(QWidget* owner) : TZUForm(owner, SpecDisegni()) {
  cRelazione& r = Relazione;
  Build({
      CasellaDisegno("ZUCheck8", "Geometria", &r.DisGeometria, "GbDati"),
      CasellaDisegno("ZUCheck9", "Stratigrafia", &r.DisStratigrafia, "GbDati"),
      CasellaDisegno("ZUCheck10", "Condizioni di carico", &r.DisCondizioni, "GbDati"),
      CasellaDisegno("ZUCheck1", "Spinte", &r.DisSpinte, "GbRisultati"),
      CasellaDisegno("ZUCheck2", "Pressioni", &r.DisPressioni, "GbRisultati"),
      CasellaDisegno("ZUCheck3", "Spostamenti", &r.DisSpostamenti, "GbRisultati"),
      CasellaDisegno("ZUCheck4", "Sollecitazioni", &r.DisSollecitazioni, "GbRisultati"),
      CasellaDisegno("ZUCheck5", "Stabilità globale", &r.DisStabilita, "GbRisultati"),
      CasellaDisegno("ZUCheck6", "Verifiche strutturali / Distinta armature", &r.DisVerifiche, "GbRisultati"),
  });
}
