/*
 * Describes the form for the gradient of the background as a list of rows bound to the fields of
 * the caller's OPZIONI_SFONDO.
 */
#include "app/ColoriSfondo.h"

#include "app/Sfondo.h"
#include "controls/ColorBox.h"

namespace {

FormSpec Spec() { return {.name = "frmColorForm", .caption = {"Select Color"}, .italianOnly = true}; }

// Makes a row with a colour box tied to the given field; the lambda keeps only the pointer, not
// the colour.
FormRow Colore(const char* nome, const char* titolo, TColor* campo) {
  return {.name = nome, .kind = kCustomRow, .label = {titolo}, .make = [campo](QWidget* parent) {
            auto* box = new TColorBox(parent);
            box->SetVar(campo);
            return box;
          }};
}

}  // namespace

TfrmColorForm::TfrmColorForm(QWidget* owner, OPZIONI_SFONDO* o) : TZUForm(owner, Spec()) {
  // The rows hold addresses inside the record, so it must outlive the form. The number of waves is
  // limited to 1 up to kMaxOnde.
  Build({
      {.name = "lblColorBox1", .kind = kLabelRow, .label = {"Start color"}},
      Colore("ColorBox1", "Start color", &o->coloreIniziale),
      {.name = "lblColorBox2", .kind = kLabelRow, .label = {"End Color"}},
      Colore("ColorBox2", "End Color", &o->coloreFinale),
      {.name = "RadioGroup1", .kind = kRadioRow, .label = {"Gradiente"}, .var = &o->direzione,
       .items = {{"Orizzontale", "Verticale"}}, .columns = 2},
      {.name = "ZUEdit1", .label = {"Numero onde"}, .var = &o->numeroOnde, .unit = UDIM, .min = 1,
       .max = kMaxOnde},
      {.name = "CheckBox1", .kind = kCheckRow, .label = {"Applica Barra Menu"}, .var = &o->applicaBarraMenu},
  });
  setFixedSize(sizeHint());
}
