#pragma once
// What the reinforcement drawings' tests add to the shared project: the
// Symbol fonts the graphics window makes for the reinforcement views, crack
// records, and the three views as drawings for the view host (the stem bars
// and the capping beams' reinforcement: tests/fixture/CalcoloParatia.h).

#include <functional>

#include "drawing/DisegnaArmature.h"
#include "drawing/DisegnaCordoli.h"
#include "tests/drawing/VisteProva.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/ProgettoParatia.h"

namespace armature_prova {

// The fonts of face "Symbol" of the reinforcement views, at the heights the
// window gives them from the view settings (the capping beams' at half).
struct FontSimboli {
  TFont simbolo, quoteTotali, quoteParziali, cordoli;
  FontSimboli();
  FontArmature Armatura() const { return {&simbolo, &quoteTotali, &quoteParziali}; }
};

// Crack records for every step and node, opening `wk` mm at every node.
void AggiungiFessure(double wk);

// The reinforcement views of the wall and the stem wall and the capping-beam
// view as the graphics window draws them, with its fonts.
viste_prova::Disegno VistaArmParatia(DisegnaArmature& d, const FontSimboli& f);
viste_prova::Disegno VistaArmMuro(DisegnaArmature& d, const FontSimboli& f);
viste_prova::Disegno VistaCordoli(DisegnaCordoli& d, const FontSimboli& f);

// A step or envelope of the tests' wall for the reinforcement views.
struct CasoVerifiche {
  const char* nome;
  OpzioniProva opzioni;
  bool tensioni;  // allowable stresses
  int passo, inviluppo;
};
// What no check computed: the service envelope by combinations without
// service steps, the ultimate envelope under allowable stresses, and a step
// the checks skip (HYD).
inline const CasoVerifiche kNienteVerificato[] = {
    {"service envelope, combinations without service steps", {.combinazioni = true}, false, -1, 2},
    {"ultimate envelope, allowable stresses", {}, true, -1, 1},
    {"HYD step", {.combinazioni = true, .idraulica = true}, false, 1, 0},
};

// The case on the wall (`prova`(0)) and on the stem over piles
// (`prova`(1)): each time its project built, `tensioni` called when the
// case is under allowable stresses, and the checks run.
void SuParatiaEMuro(const CasoVerifiche& caso, const std::function<void()>& tensioni,
                    const std::function<void(int muro)>& prova);

}  // namespace armature_prova
