/*
 * Builds the diagram chooser on the global VistaArmature and keeps its choices in line with the
 * step being shown. The controls write straight into VistaArmature; the handlers then derive
 * MostraImpegno or call the repaint function. SetStep runs at construction and again for a new
 * step, working out the kind of check and from it which choices are enabled.
 */
#include "drawing/ui/Frm_impegno.h"

#include <QAbstractButton>
#include <QPalette>

#include "controls/Radiog.h"
#include "controls/Zucheck.h"
#include "model/Dati.h"
#include "model/Estremi.h"
#include "model/Materiali.h"
#include "model/OpzioniSLE.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"

TSingleWindow<TfrmImpegno> frmImpegno;

namespace {

constexpr TColor kColoreGruppo = 0x00DFFFD5;

FormSpec Spec() {
  return {.name = "frmImpegno",
          .caption = {"Selezione diagramma", "Diagram selection"},
          .kind = kDataWindow,
          .size = QSize(197, 259),
          .flags = Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint};
}

// The choices, by VISTA_ARMATURE::DiagrammaImpegno; a pile wall's steel
// stress has one face only.
ItemTexts Voci() {
  // Evaluated once, while the form is built; SetStep changes which items are enabled, not their
  // texts.
  const bool pali = Tipologia.tipo == PARATIA_PALI;
  return {{"Nessuno", "Impegno totale", "Impegno flessione", "Impegno taglio", "Sigma cls", "Tau cls",
           pali ? "Sigma ferri" : "Sigma ferri superiori", "Sigma ferri inferiori", "Sigma staffe", "Fessurazione"},
          {"None", "Material stress diagrams total", "Bending diagrams", "Shear diagrams", "Stress concrete",
           "Shear concrete", pali ? "Stress steel" : "Stress superior steel", "Stress lower steel", "Stress stirrups",
           "Fessurazione"}};
}

// The results are held per step, and one step with any entry is enough, whichever step is on show.
bool HasFessure() {
  for (const auto& passo : RisFessurazione)
    if (!passo.empty()) return true;
  return false;
}

}  // namespace

TfrmImpegno::TfrmImpegno(QWidget* owner, int passo, std::function<void()> ridisegna, bool vistaParatia)
    : TZUForm(owner, Spec()), ridisegna_(std::move(ridisegna)) {
  Build({
      {.name = "RadioG1", .kind = kRadioRow, .label = {"Visualizza diagramma", "Show diagram"},
       .var = &VistaArmature.DiagrammaImpegno, .tipomsg = MSG_GRAPH | MSG_DATACNG, .items = Voci(),
       .handler = [this] { RadioG1Click(); }},
      {.name = "ZUCheck1", .kind = kCheckRow, .label = {"Disegna diagrammi sollecitazioni", "Draw stress diagrams"},
       .var = &VistaArmature.DiagrammiSollecitazioni, .tipomsg = MSG_DATACNG, .handler = [this] { ZUCheck1Click(); },
       .visible = [vistaParatia] { return vistaParatia; }},
  });
  RadioG1 = Radio("RadioG1");
  ZUCheck1 = Check("ZUCheck1");
  // The palette is a copy, so it has to be set back, and Qt paints a child's Window colour only
  // with autoFillBackground on. The constant holds red in its low byte, hence the split into
  // components: red 0xD5, green 0xFF, blue 0xDF.
  QPalette colore = RadioG1->palette();
  colore.setColor(QPalette::Window, QColor(GetRValue(kColoreGruppo), GetGValue(kColoreGruppo), GetBValue(kColoreGruppo)));
  RadioG1->setPalette(colore);
  RadioG1->setAutoFillBackground(true);
  // Must follow the assignment of RadioG1, which SetStep uses without a test.
  SetStep(passo);
  frmImpegno.Set(this);
}

void TfrmImpegno::SetStep(int passo) {
  const int tipo = Tipologia.tipo;
  const bool ca = tipo == PARATIA_PALI || tipo == PARATIA_SETTO || tipo == PARATIA_T;
  // The envelope belongs to no single step, so it takes the general method; a real step takes the
  // one returned for its combination.
  const int verifica = passo == -1 ? MetodoVerifica.metodo : GetMaterialiCombinazione(passo, nullptr, 0);
  const bool tensioni = ca && verifica == VERIFICA_TENSIONI;
  const bool ultima = ca && verifica == VERIFICA_ULTIMA;
  // Choices 4 to 8 need a stress check, so a choice left from such a step cannot stand. The reset
  // to 1 also replaces 0, 2, 3 and 9, and SetVar binds the group again so that it shows the new
  // value.
  if (!tensioni) {
    VistaArmature.DiagrammaImpegno = 1;
    RadioG1->SetVar(&VistaArmature.DiagrammaImpegno, RadioG1->ToMain());
  }
  // Indexed by DiagrammaImpegno, so the order must match Voci. Items 2 and 3 need an ultimate
  // check and 4 to 8 a stress check; 7 is also limited to PARATIA_SETTO and 8 to codes before
  // NORMATIVA_NTC2008. Item 9 depends on cracking results and the code, not on the step's check.
  const bool abilitate[10] = {true,     true,     ultima,
                              ultima,   tensioni, tensioni,
                              tensioni, tensioni && tipo == PARATIA_SETTO, tensioni && Lavoro.normativa < NORMATIVA_NTC2008,
                              HasFessure() && Lavoro.normativa >= NORMATIVA_DM88_SL};
  // The buttons are found by object name, item0 to item9; a name not found is skipped.
  for (int i = 0; i < 10; ++i)
    if (auto* voce = RadioG1->findChild<QAbstractButton*>(QStringLiteral("item%1").arg(i))) voce->setEnabled(abilitate[i]);
}

// The bound group has stored the choice already (it also runs once while
// the form is built, before RadioG1 is known).
void TfrmImpegno::RadioG1Click() { VistaArmature.MostraImpegno = VistaArmature.DiagrammaImpegno > 0 ? 1 : 0; }

// The check row's message has no MSG_GRAPH, unlike the radio group's, and the repaint is asked for
// here; an empty function is allowed.
void TfrmImpegno::ZUCheck1Click() {
  if (ridisegna_) ridisegna_();
}
