#pragma once
// What the reinforcement drawings' tests add to the shared project: the
// Symbol fonts the graphics window makes for the reinforcement views, crack
// records, and the three views as drawings for the view host (the stem bars
// and the capping beams' reinforcement: tests/fixture/CalcoloParatia.h).

#include "drawing/DisegnaArmature.h"
#include "drawing/DisegnaCordoli.h"
#include "tests/drawing/VisteProva.h"
#include "tests/fixture/CalcoloParatia.h"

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

}  // namespace armature_prova
