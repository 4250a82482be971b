#pragma once
// What the input dialogs reach of windows built elsewhere: the graphic input
// window (its reload, its layer highlight, its step commands), the preview of
// a phase's excavation profile, the list window of the phases and the
// tensioning-options dialog. Whoever builds one of them fills its hook; an
// empty hook stands for a window that is not open or not built, and the
// dialogs then go on without it.

#include <cstdint>
#include <functional>
#include <utility>

class QWidget;

struct AGGANCI_INPUT {
  // The graphic input window reloads the model (when it is open).
  std::function<void()> refreshModello;
  // The graphic input window draws layer surface `superficie` in its normal
  // colour or highlighted (it draws only in its layer mode).
  std::function<void(int superficie, bool evidenzia)> disegnaSuperficie;
  // The graphic input window's next (+1) or previous (-1) step command;
  // in its phase-profile mode it calls the ground-profile window back with
  // the new phase (TfrmProfilo::RefreshProfili).
  std::function<void(int verso)> passoFase;
  // The phase-profile preview: shown on phase `fase` (made, with `owner`
  // and placed beside it, when it is not open), and closed when open.
  std::function<void(QWidget* owner, int fase)> anteprimaFase;
  std::function<void()> chiudiAnteprimaFase;
  // The list window of the phases rebuilds its list (when it is open).
  std::function<void()> refreshElencoFasi;
  // The tensioning options of the automatic generation: "Tiro prima" 0,
  // "Tiro dopo" 1, "Tiro alla fine" 2, and the tension-losses switch, both
  // edited in place; the dialog's modal result.
  std::function<int(QWidget* owner, std::int32_t* tiro, std::int32_t* cadute)> opzioniTiro;
};

AGGANCI_INPUT& AgganciInput();

// Runs the hook when it is set.
template <class F, class... A>
void SeAgganciato(const F& aggancio, A&&... argomenti) {
  if (aggancio) aggancio(std::forward<A>(argomenti)...);
}
