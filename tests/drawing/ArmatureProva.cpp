#include "tests/drawing/ArmatureProva.h"

#include <initializer_list>

#include "foundation/Zu_utility.h"
#include "model/Armatura.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/OpzioniSLE.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"

namespace armature_prova {

namespace {

TFont Simbolo(double altezza) {
  TFont f;
  f.name = "Symbol";
  f.height = int(altezza);
  return f;
}

FERRO_MURO Ferro(std::int32_t sagoma, std::int32_t n, double d, std::initializer_list<cPoint2D> vertici,
                 std::int32_t lato, std::int32_t bloccato = 0) {
  FERRO_MURO f;
  f.sagoma = sagoma;
  f.nTondini = n;
  f.diametro = d;
  f.nVertici = 0;
  for (const cPoint2D& p : vertici) f.vertici[std::size_t(f.nVertici++)] = p;
  f.latoQuota = lato;
  f.bloccato = bloccato;
  return f;
}

}  // namespace

FontSimboli::FontSimboli()
    : simbolo(Simbolo(VistaArmature.AltezzaCaratteri)),
      quoteTotali(Simbolo(OpzioniFerriMuro.altezzaQuoteTotali)),
      quoteParziali(Simbolo(OpzioniFerriMuro.altezzaQuoteParziali)),
      cordoli(Simbolo(RoundToInt(VistaArmature.AltezzaCaratteri / 2, 1))) {}

void AggiungiFerriMuro() {
  // The stem of the project: 40 cm at the top, 250 high, the downhill face
  // battered 5 degrees (to x -41.9 at its foot), the plinth 160 x 80 below.
  FerriMuro = {
      Ferro(2, 5, 16, {{17, -3}, {17, -320}, {60, -320}}, 1),
      Ferro(3, 5, 16, {{-17, -3}, {-38.9, -250}, {-38.9, -320}, {-75, -320}}, -1),
      Ferro(4, 20, 10, {{-17, -3}, {17, -3}}, 0),
      Ferro(5, 6, 8, {{-30, -120}, {14, -120}}, 0),
      Ferro(7, 8, 20, {{-77, -290}, {-77, -327}, {77, -327}, {77, -290}}, 1, 1),
  };
  ArmaturaParatia.nFerriMuro = std::int32_t(FerriMuro.size());
}

void AggiungiArmatureCordoli() {
  RisCordoli.assign(Cordoli.size(), ARMATURA_CORDOLO());
  ARMATURA_CORDOLO& a = RisCordoli[0];
  a.dv = 20;
  a.dh = 16;
  a.nv = 4;
  a.nh = 3;
  a.dst = 10;
  a.Nbh = 2;
  a.Nbv = 4;
  a.sst = 20;
}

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

}  // namespace armature_prova
