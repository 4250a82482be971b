#pragma once
// What the reinforcement drawings' tests add to the shared project: the
// Symbol fonts the graphics window makes for the reinforcement views, a set
// of stem bars for the wall with a stem, the capping beams' reinforcement,
// crack records, and the three views as drawings for the view host.

#include "drawing/DisegnaArmature.h"
#include "drawing/DisegnaCordoli.h"
#include "tests/drawing/VisteProva.h"

namespace armature_prova {

// The fonts of face "Symbol" of the reinforcement views, at the heights the
// window gives them from the view settings (the capping beams' at half).
struct FontSimboli {
  TFont simbolo, quoteTotali, quoteParziali, cordoli;
  FontSimboli();
  FontArmature Armatura() const { return {&simbolo, &quoteTotali, &quoteParziali}; }
};

// Five stem bars on the stem of TipoProva::PaliConMuro: a bar along each
// face into the plinth, the distribution bars (spacing 20 cm), a tie and a
// locked plinth bar.
void AggiungiFerriMuro();
// Reinforcement records for the project's capping beams: beam 0 4f20 on
// its vertical sides, 3f16 between the corners of the horizontal ones,
// stirrups f10/20 with four vertical legs.
void AggiungiArmatureCordoli();
// Crack records for every step and node, opening `wk` mm at every node.
void AggiungiFessure(double wk);

// The reinforcement views of the wall and the stem wall and the capping-beam
// view as the graphics window draws them, with its fonts.
viste_prova::Disegno VistaArmParatia(DisegnaArmature& d, const FontSimboli& f);
viste_prova::Disegno VistaArmMuro(DisegnaArmature& d, const FontSimboli& f);
viste_prova::Disegno VistaCordoli(DisegnaCordoli& d, const FontSimboli& f);

}  // namespace armature_prova
