/*
 * Prepares what the reinforcement drawing tests need: Symbol fonts sized from the view settings,
 * made-up crack records, and closures that give a drawer its fonts and then draw. SuParatiaEMuro
 * runs one case twice, on the wall and on the stem over piles, building a project, running the
 * checks and then calling the test. The fonts and crack records are derived from the global
 * settings and results, so a project must exist before they are made.
 */
#include "tests/drawing/ArmatureProva.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/Zu_utility.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/OpzioniSLE.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "section/Qor_verifica_armature.h"

namespace armature_prova {

namespace {

// The height is cut to a whole number, so 12.7 gives 12.
TFont Simbolo(double altezza) {
  TFont f;
  f.name = "Symbol";
  f.height = int(altezza);
  return f;
}

}  // namespace

FontSimboli::FontSimboli()
    : simbolo(Simbolo(VistaArmature.AltezzaCaratteri)),
      quoteTotali(Simbolo(OpzioniFerriMuro.altezzaQuoteTotali)),
      quoteParziali(Simbolo(OpzioniFerriMuro.altezzaQuoteParziali)),
      cordoli(Simbolo(RoundToInt(VistaArmature.AltezzaCaratteri / 2, 1))) {}

// Each step gets as many records as it has stress-resultant nodes, at the same depths.
// RisSollecitazioni must therefore already hold an entry for every analysis step.
void AggiungiFessure(double wk) {
  RisFessurazione.assign(PassiAnalisi.size(), {});
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) {
    RisFessurazione[k].assign(RisSollecitazioni[k].size(), RISULTATO_FESSURE());
    for (std::size_t i = 0; i < RisFessurazione[k].size(); ++i) {
      RISULTATO_FESSURE& f = RisFessurazione[k][i];
      f.Y = RisSollecitazioni[k][i].Y;
      f.calcolato = 1;
      f.wk = wk;
    }
  }
}

// The closure keeps references to the drawer and the fonts, and the drawer receives pointers to
// those fonts, so both must outlive the drawing.
viste_prova::Disegno VistaArmParatia(DisegnaArmature& d, const FontSimboli& f) {
  return [&d, &f](ZU_Dxf& ctx) {
    d.font = f.Armatura();
    d.Draw(&ctx);
  };
}

viste_prova::Disegno VistaArmMuro(DisegnaArmature& d, const FontSimboli& f) {
  return [&d, &f](ZU_Dxf& ctx) {
    d.font = f.Armatura();
    d.DrawMuro(&ctx);
  };
}

viste_prova::Disegno VistaCordoli(DisegnaCordoli& d, const FontSimboli& f) {
  return [&d, &f](ZU_Dxf& ctx) {
    d.fontSimbolo = &f.cordoli;
    d.Draw(&ctx);
  };
}

void SuParatiaEMuro(const CasoVerifiche& caso, const std::function<void()>& tensioni,
                    const std::function<void(int muro)>& prova) {
  for (const int muro : {0, 1}) {
    SCOPED_TRACE(std::string(caso.nome) + (muro ? ", stem" : ", wall"));
    OpzioniProva o = caso.opzioni;
    if (muro) o.tipo = TipoProva::PaliConMuro;
    // A new project for each pass keeps the wall's results out of the stem's run.
    ParatiaProva progetto(o);
    if (caso.tensioni) {
      // Stresses and stem records must be stored before RunVerifiche, and the test looks at the
      // outcome only after it.
      tensioni();
      // The stored records are the allowable-stress project's.
      VerificheMuroDelModello();
    }
    RunVerifiche();
    prova(muro);
  }
}

}  // namespace armature_prova
