#pragma once
// One anchor type: name, colour, tendon (strands, bars or tube), design or
// check, drilling diameter, grout and steel, and the anchor-soil
// interaction. An item dialog on the record it is given: its controls
// announce nothing, the callers compare the record on acceptance (only a
// steel grade changed through "M", which is the project's table, is
// announced at once). A type in check mode is anchored at the failure angle
// once edited (one stored otherwise keeps its surface while untouched); the
// anchorage surface is then read-only. Closing refuses a type no one can
// build, or one whose holes its rows' anchors would drill on each other
// (ImpedimentoTipoTiranteScritto).

#include "controls/Zu_form.h"
#include "model/Tiranti.h"

class TfrmTipoTirante : public TZUForm {
  Q_OBJECT
 public:
  // `indice`: the type's place in the list (-1 for a type being added),
  // whose rows it is judged with; `esclusa`: a row a row dialog holds and
  // judges itself (-1: none).
  TfrmTipoTirante(QWidget* owner, cTipoTirante* tipo, int indice = -1, int esclusa = -1);

 protected:
  bool CloseQuery() override;

 private:
  // The steel area of the tendon, recomputed and shown.
  void Area();
  void RadioG5Click();
  void ZUComboclstiraChange();
  // A click on "Nome": a name from the kind and the drilling diameter.
  void Label3Click();
  void Shape2MouseDown();
  // "M": the selected steel grade edited in the project's table.
  void Button2Click();
  void RiempiAcciai(bool conFtk);

  cTipoTirante* tipo_;
  const cTipoTirante aperto_;  // the type as it came, to tell an edit
};
