// The anchors' and struts' result windows and the value read-out at a step
// whose stored kind lies outside the program's table of kinds, by phases
// and by combinations: such a step governs no anchor or strut and shows no
// resistance or water pressure a check could read, as the report prints
// none; a step of any kind of the table keeps them. The expected cells are
// recomputed here from the stored arrays and a table of the kinds the
// engine gives, written apart from the program's.

#include <gtest/gtest.h>

#include <QLabel>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "controls/Zugrid.h"
#include "drawing/VistaGrafica.h"
#include "foundation/Zu_unita.h"
#include "model/CampiDati.h"
#include "model/Dati.h"
#include "model/Puntoni.h"
#include "model/Risultati.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Tiranti.h"
#include "results/RisultatiComuni.h"
#include "results/U_frmdettristiranti.h"
#include "results/U_frmrisultatipuntoni.h"
#include "results/U_frmrisultatitiranti.h"
#include "results/U_frmvisvalue.h"
#include "tests/results/ProvaRisultati.h"

namespace test_tipo_passo_finestre {

using namespace prova_risultati;

// The step kinds the engine writes: TAMM, SLU-STR, A1-M1, A2-M2, SLEQ, SLEF,
// SLER, SLU, ECCEZ, ESE, HYD, UPL.
bool TipoDelMotore(std::int64_t t) { return t >= 0 && t <= 11; }

// The step whose kind changes: the last phase, or the second combination;
// anchors and struts stand there and it pulls the most.
std::int32_t PassoProvato(bool fasi) { return fasi ? 3 : 1; }

std::string Forza(double kg) { return FormatInUnit(kg, FORZA1, 0); }

class TipoPassoFinestre : public RisultatiTest {
 protected:
  static std::string Testo(ZUGrid* g, int c, int r) { return CellaDi(g, c, r).toString().toStdString(); }
  static std::string Riga(TfrmVisValue* f, int i) { return f->righe[std::size_t(i - 1)]->text().toStdString(); }
};

TEST_F(TipoPassoFinestre, AStepOfNoKindGovernsNothingAndShowsNoResistance) {
  const Intervallo& tipi = limiti::kTipoPasso;
  const std::int64_t primo = std::int64_t(tipi.Minimo()), ultimo = std::int64_t(tipi.Massimo());
  std::vector<std::int64_t> kinds;
  for (std::int64_t t = primo; t <= ultimo; ++t) kinds.push_back(t);
  for (std::int64_t t : {primo - 1, ultimo + 1, std::int64_t{1000000}, std::int64_t{std::numeric_limits<std::int32_t>::min()},
                         std::int64_t{std::numeric_limits<std::int32_t>::max()}})
    kinds.push_back(t);
  for (bool fasi : {true, false})
    for (std::int64_t kind : kinds) {
      SCOPED_TRACE(std::string(fasi ? "phases" : "combinations") + ", kind " + std::to_string(kind));
      Costruisci({.progetto = {.combinazioni = !fasi}});
      const std::int32_t s = PassoProvato(fasi);
      PassiAnalisi[std::size_t(s)].Tipo = std::int32_t(kind);
      // The step's resistances apart from every other's, so that a cell
      // tells whose they are.
      RISULTATI_TIRANTE& fila = RisTiranti[0];
      for (int i = 0; i < 3; ++i) fila.resistenze[std::size_t(i)][s] = 50000.0 + 1000 * i;
      const bool giudicato = TipoDelMotore(kind);

      // The governing pull of row 1: its largest over the judged steps it
      // stands in, with the least of the three resistances there.
      std::optional<std::int32_t> governa;
      for (std::int32_t k = 0; k < fila.tiro.Count(); ++k) {
        if (fila.liste[2][k] == 0.0 || (k == s && !giudicato)) continue;
        if (!governa || fila.tiro[k] > fila.tiro[*governa]) governa = k;
      }
      EXPECT_EQ(governa == s, giudicato) << "the step of the fixture pulls the most";
      std::string tiro = "0", resistenza = kNonVerificato;  // no step pulls
      if (governa) {
        double minima = fila.resistenze[0][*governa];
        for (int i = 1; i < 3; ++i) minima = std::min(minima, fila.resistenze[std::size_t(i)][*governa]);
        tiro = Forza(fila.tiro[*governa]);
        resistenza = Forza(minima);
      }

      auto* t = new TfrmRisultatiTiranti(&main);
      kit::Show(*t);
      EXPECT_EQ(Testo(t->ZUGrid1, 3, 1), tiro);
      EXPECT_EQ(Testo(t->ZUGrid1, 4, 1), resistenza);
      t->close();
      DeliverDeletes();

      auto* d = new TfrmDettRisTiranti(&main, s, 0);
      kit::Show(*d);
      for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Testo(d->ZUGrid2, 5 + i, 1), giudicato ? Forza(50000.0 + 1000 * i) : std::string(kNonVerificato))
            << "mechanism " << i + 1;
      const std::string sfilamento = d->Label2->text().toStdString();
      EXPECT_NE(sfilamento.find(giudicato ? Forza(50000.0) : std::string("     ") + kNonVerificato + " "),
                std::string::npos)
          << sfilamento;
      d->close();
      DeliverDeletes();

      // Struts: the largest compression over the judged steps they stand
      // in; the step's the largest of all.
      cFilePuntoni& puntone = FilePuntoni[0];
      puntone.Sforzo[std::size_t(s)] = -60000.0;
      std::optional<double> compressione;
      for (std::size_t k = 0; k < puntone.Sforzo.size(); ++k)
        if (puntone.Sforzo[k] < 0 && puntone.InOpera(std::int32_t(k)) && (std::int32_t(k) != s || giudicato))
          compressione = std::min(compressione.value_or(0.0), puntone.Sforzo[k]);
      auto* p = new TfrmRisultatiPuntoni(&main);
      kit::Show(*p);
      EXPECT_EQ(Testo(p->ZUGrid1, 3, 1), compressione ? Forza(*compressione) : std::string(kNonApplicabile));
      p->close();
      DeliverDeletes();

      // The water pressures at the step: the hydraulic record's, or "--".
      auto* v = new TfrmVisValue(&main, VISTA_PRESSIONI, s);
      frmVisValue.Set(v);
      kit::Show(*v);
      v->SetPunto(s, {0, -500}, 0);
      const bool trattini = Riga(v, 7).find(kNonApplicabile) != std::string::npos;
      EXPECT_EQ(trattini, !giudicato) << Riga(v, 7);
      EXPECT_EQ(Riga(v, 8).find(kNonApplicabile) != std::string::npos, !giudicato) << Riga(v, 8);
      v->close();
      DeliverDeletes();
    }
}

}  // namespace test_tipo_passo_finestre
