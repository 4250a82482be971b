/*
 * Edits the look of the section drawing and of the stress and utilisation diagrams, with rows
 * bound to the global VistaArmature. Numbers use ordinary edit rows, while each colour goes
 * through one helper that wraps a Campione sample in a custom row.
 */
#include "dialogs/lists/U_frmquotaarm.h"

#include "dialogs/lists/TabellaOpzioni.h"
#include "model/CampiOpzioni.h"
#include "model/OpzioniSLE.h"

namespace {

// The lambda copies the pointers, not what they point to: the texts must be string literals or
// live as long, and the colour must outlive the form. The calls below meet this with literals and
// fields of a global record.
FormRow Colore(const char* riga, const char* testo, const char* name, TColor* colore, const char* group) {
  return {.name = riga, .kind = kCustomRow, .group = group, .make = [=](QWidget* p) {
            return Campione(p, testo, name, colore);
          }};
}

}  // namespace

// Texts are given in Italian only, which goes with the italianOnly flag; clearing the flag would
// call for English labels on the rows and groups too.
TfrmQuotaArm::TfrmQuotaArm(QWidget* owner)
    : TZUForm(owner, {.name = "frmQuotaArm",
                      .caption = {"Quotature "},
                      .groups = {{"GbSezione", {" Sezione trasversale "}},
                                 {"GbDiagrammi", {" Diagrammi di sollecitazione "}},
                                 {"GbImpegno", {" Diagramma impegno "}}},
                      .italianOnly = true}) {
  VISTA_ARMATURE& v = VistaArmature;
  // Height and scale take their ranges from the limiti constants, so a change of range belongs
  // there and not in these rows.
  Build({
      {.name = "EdAltezza", .label = {"Altezza caratteri"}, .var = &v.AltezzaCaratteri, .unit = UDIM,
       .min = limiti::kAltezzaCaratteri.minimo, .max = limiti::kAltezzaCaratteri.massimo, .group = "GbSezione"},
      // -1 is the automatic scale the drawing may have stored.
      {.name = "EdScala", .label = {"Scala"}, .var = &v.ScalaSezione, .unit = UDIM, .min = limiti::kScalaSezione.minimo,
       .max = limiti::kScalaSezione.massimo,
       .group = "GbSezione"},
      Colore("RigaSezione", "Colore", "PnSezione", &v.ColoreSezione, "GbSezione"),
      Colore("RigaSfondoDiagrammi", "Colore sfondo", "PnSfondoDiagrammi", &v.ColoreSfondoDiagrammi, "GbDiagrammi"),
      Colore("RigaDiagrammi", "Diagramma", "PnDiagrammi", &v.ColoreDiagrammi, "GbDiagrammi"),
      Colore("RigaSfondoImpegno", "Colore sfondo", "PnSfondoImpegno", &v.ColoreSfondoImpegno, "GbImpegno"),
      Colore("RigaImpegno", "Diagramma", "PnImpegno", &v.ColoreImpegno, "GbImpegno"),
  });
}
