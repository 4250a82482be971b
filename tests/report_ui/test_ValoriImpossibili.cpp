// Values no wall can have, in a project saved before the dialogs refused
// them (tests/fixture/ValoriImpossibili.h), opened in the program's windows
// and reported with the windows' figures: the graphics window with its
// reinforcement views, the graphic input window and the whole report each
// end without a stall (a stem face at 90° drew bars along a face 10^16 m
// long, a profile point 100 km out 800 000 grid lines: 9 to 18 s), and the
// report prints no number in exponent form. Their speed, well under a
// second, is bench/bench_valori_impossibili.cpp's to measure.

#include <QAction>
#include <QApplication>
#include <functional>
#include <regex>

#include "app/U_frmgrafica.h"
#include "app/U_frminputgrafico.h"
#include "tests/fixture/TempFolder.h"
#include "model/Dati2.h"
#include "model/RisultatiPassi.h"
#include "report/Qorrel2.h"
#include "section/Qor_verifica_armature.h"
#include "tests/common/TempoCpu.h"
#include "tests/fixture/ValoriImpossibili.h"
#include "tests/report/RtfCheck.h"
#include "tests/report_ui/ReportUiProva.h"

namespace test_valori_impossibili_finestre {

// Processor seconds, far above the normal cost (a fraction of a second,
// about one in the sanitizer build) and below the stalls it guards against.
// Processor time, so that a test waiting behind other builds never trips it.
constexpr double kStallo = 8.0;

class FinestreValoriImpossibili : public report_ui_prova::FigureTest {
 protected:
  void TearDown() override {
    ChiudiFinestre();
    RipristinaParatiaProva();
    FigureTest::TearDown();
  }
  // The Italian report written with its figures, as the file holds it.
  std::string Relazione() {
    const std::string percorso = (Cartella() / "relazione.rtf").string();
    {
      bool ok = false;
      RelazioneQOR r(ok, percorso, "QOR", false, false);
      EXPECT_TRUE(ok);
      EXPECT_TRUE(r.GeneraRelazione(0));
    }
    return ReadText(percorso);
  }
};

TEST_F(FinestreValoriImpossibili, WindowsAndReportEndWithoutAStall) {
  static const std::regex esponente(R"(\d[eE][+-]\d)");
  for (const ValoreImpossibile& c : ::ValoriImpossibili()) {
    SCOPED_TRACE(c.nome);
    ApriValoreImpossibile(c);
    RunVerifiche();
    ::Relazione.Combinazioni.Clear();
    for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) ::Relazione.Combinazioni.Add(1);
    TfrmGrafica* g = nullptr;
    EXPECT_LT(SecondiCpu([&] {
                g = new TfrmGrafica(nullptr);
                g->resize(640, 480);
                kit::Show(*g);
                g->Superficie()->grab();
              }),
              kStallo);
    frmGrafica.Set(g);
    for (QAction* a : {g->btArmPalo, g->btArmMuro, g->btArmCordoli}) {
      if (!a->isEnabled()) continue;
      EXPECT_LT(SecondiCpu([&] {
                  a->trigger();
                  g->Superficie()->grab();
                }),
                kStallo)
          << a->objectName().toStdString();
    }
    g->btProfilo->trigger();
    EXPECT_LT(SecondiCpu([&] {
                auto* i = new TfrmInputGrafico(nullptr);
                i->resize(640, 480);
                kit::Show(*i);
                i->Superficie()->grab();
                frmInputGrafico.Set(i);
              }),
              kStallo);
    // The figures are the same in both languages, whose texts the report's
    // own test sweeps (tests/report).
    std::string rtf;
    EXPECT_LT(SecondiCpu([&] { rtf = Relazione(); }), kStallo);
    const rtf_check::Esito esito = Controlla(rtf);
    EXPECT_TRUE(esito.Ok()) << esito.Elenco();
    EXPECT_GT(esito.immagini.size(), 5u);
    std::smatch m;
    EXPECT_FALSE(std::regex_search(rtf, m, esponente)) << m.str(0);
    ChiudiFinestre();
    RipristinaParatiaProva();
  }
}

}  // namespace test_valori_impossibili_finestre
