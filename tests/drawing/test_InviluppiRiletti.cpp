// Results files whose limit-state envelope rows were chosen by the bending
// ratio alone (projects saved before the envelope took the larger of the
// two ratios), read back. For every wall type, by phases and by
// combinations, the total-utilisation diagram of the limit-state envelope,
// the wall's and the stem's, draws at each level the larger of the bending
// and shear ratios of the step records stored at that level, over the steps
// the ultimate envelope takes: red and full where it passes 1.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "drawing/DisegnaArmature.h"
#include "foundation/Zu_utility.h"
#include "model/Dati.h"
#include "model/Estremi.h"
#include "model/Inviluppi.h"
#include "model/OpzioniSLE.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "tests/drawing/ArmatureProva.h"
#include "tests/fixture/ProgettoParatia.h"

using armature_prova::FontSimboli;
using viste_prova::Registrazione;

namespace {

int Cm(double y) { return RoundToInt(y, 100); }

// The rows an older release stored: at each model node, the record of the
// step with the largest bending ratio.
void InviluppoPerFlessione() {
  const std::size_t passi = NumeroPassiMemorizzati();
  std::vector<VERIFICA_SEZIONE>& riga = RisVerifiche[passi];
  riga.assign(riga.size(), VERIFICA_SEZIONE());
  for (std::size_t k = 0; k < passi; ++k) {
    if (InviluppoDelPasso(std::int32_t(k)) != true) continue;
    for (std::size_t j = 0; j < RisVerifiche[k].size(); ++j)
      for (std::size_t m = 0; m < riga.size(); ++m)
        if (Cm(RisultatiAnalisi.QuoteNodi[m] / 100) == Cm(RisSollecitazioni[k][j].Y) &&
            RisVerifiche[k][j].RapportoFlessione > riga[m].RapportoFlessione) {
          riga[m] = RisVerifiche[k][j];
          riga[m].Passo = std::int32_t(k);
        }
  }
}

// The larger of the two ratios of every step record at each level (cm),
// over the steps of the ultimate envelope.
std::map<int, double> ImpegnoPerLivello() {
  std::map<int, double> r;
  for (std::size_t k = 0; k < NumeroPassiMemorizzati(); ++k) {
    if (InviluppoDelPasso(std::int32_t(k)) != true) continue;
    for (std::size_t j = 0; j < RisVerifiche[k].size() && j < RisSollecitazioni[k].size(); ++j) {
      const VERIFICA_SEZIONE& v = RisVerifiche[k][j];
      const double u = std::max(v.RapportoFlessione, v.RapportoTaglio);
      double& x = r.try_emplace(Cm(RisSollecitazioni[k][j].Y), u).first->second;
      x = std::max(x, u);
    }
  }
  return r;
}

// The bar of the diagram in `area` across level y (drawing units, y up):
// its length and whether it is red; nothing when none is drawn there.
struct Barra {
  int lunghezza = 0;
  bool rossa = false;
};
std::optional<Barra> BarraA(const Registrazione& r, const TZURect& area, int y) {
  for (const TCanvasCall& c : r.Di(TCanvasCall::Polygon)) {
    if (c.points.empty() || c.brush.color == TColor(VistaArmature.ColoreSfondoImpegno)) continue;
    const auto [xa, xb] = std::minmax_element(c.points.begin(), c.points.end(), [](TPoint a, TPoint b) { return a.x < b.x; });
    const auto [ya, yb] = std::minmax_element(c.points.begin(), c.points.end(), [](TPoint a, TPoint b) { return a.y < b.y; });
    if (xa->x != int(area.Left) || ya->y > y || yb->y < y || ya->y == yb->y) continue;
    return Barra{xb->x - xa->x, c.brush.color == clRed};
  }
  return std::nullopt;
}

}  // namespace

TEST(InviluppiRiletti, EveryTotalUtilisationDiagramDrawsTheLargerRatioOfTheStoredSteps) {
  int diverse = 0;  // levels where the older rule chose another row
  for (const TipoProva tipo : kTipiProva)
    for (const bool combinazioni : {false, true}) {
      SCOPED_TRACE(std::to_string(int(tipo)) + (combinazioni ? " combinations" : " phases"));
      ParatiaProva progetto(OpzioniProva{.tipo = tipo, .combinazioni = combinazioni});
      InviluppoPerFlessione();
      for (std::size_t m = 0; m < RisVerifiche[NumeroPassiMemorizzati()].size(); ++m) {
        const VERIFICA_SEZIONE& v = RisVerifiche[NumeroPassiMemorizzati()][m];
        diverse += Cm(RisultatiAnalisi.QuoteNodi[m] / 100) >= 0 &&
                   ImpegnoPerLivello()[Cm(RisultatiAnalisi.QuoteNodi[m] / 100)] > std::max(v.RapportoFlessione, v.RapportoTaglio) + 1e-9;
      }
      const ParatiaRiaperta riaperta = SalvaERiapriParatiaProva();
      ASSERT_TRUE(riaperta.salvato && riaperta.letto);
      const std::map<int, double> atteso = ImpegnoPerLivello();
      VistaArmature.MostraImpegno = 1;
      VistaArmature.DiagrammiSollecitazioni = 0;
      VistaArmature.SetDiagrammaImpegno(IMPEGNO_TOTALE);
      for (const int muro : {0, 1}) {
        if (muro && !Tipologia.muro) continue;
        SCOPED_TRACE(muro ? "stem" : "wall");
        FontSimboli font;
        DisegnaArmature d(muro);
        d.font = font.Armatura();
        d.passo = -1;
        d.inviluppo = 1;
        Registrazione r;
        if (muro)
          d.DrawMuro(&r.ctx);
        else
          d.Draw(&r.ctx);
        const TZURect& area = muro ? d.rettangoliMuro[0] : d.rettangoli[HIT_DIAGRAMMA];
        const double larghezza = area.Right - area.Left;
        int viste = 0;
        for (const auto& [cm, u] : atteso) {
          const double y = cm / 100.0;
          if (muro != (Tipologia.muro && SezioneDelMuro(y))) continue;
          // The wall's toe and the stem's top have a bar of no height.
          const std::optional<Barra> b = BarraA(r, area, -cm);
          if (!b) continue;
          ++viste;
          if (u > 1) {
            EXPECT_TRUE(b->rossa && std::abs(b->lunghezza - larghezza) <= 1) << "at " << y << " m, ratio " << u;
          } else {
            EXPECT_FALSE(b->rossa) << "at " << y << " m, ratio " << u;
            EXPECT_NEAR(b->lunghezza, u * larghezza, 1.0) << "at " << y << " m";
          }
        }
        EXPECT_GT(viste, 3);
      }
    }
  EXPECT_GT(diverse, 0) << "the older rule chose the same rows everywhere";
}
