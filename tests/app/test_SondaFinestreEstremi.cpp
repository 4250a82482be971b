// Probe, run by hand: the tests' wall with one stored value past its
// window's range, the graphics window open, every result window the main
// window's commands open, read as the engineer reads them: every label and
// every grid cell. Prints, per case, the texts the untouched wall's windows
// do not hold that show garbage (nan, inf, an exponent, a wrapped integer,
// a number past any wall). SONDA_CASO limits the run.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <climits>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <limits>
#include <regex>
#include <set>
#include <string>

#include "app/Comandi.h"
#include "app/CompagneGrafica.h"
#include "app/FinestreRisultati.h"
#include "controls/Zugrid.h"
#include "model/Armatura.h"
#include "model/Carico.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Opzioni.h"
#include "model/Puntoni.h"
#include "model/Terreno.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/Vincolo.h"
#include "results/AgganciRisultati.h"
#include "tests/app/GraficaDiProva.h"

namespace test_sonda_finestre_estremi {

using namespace grafica_prova;

constexpr double kNaNFinestre = std::numeric_limits<double>::quiet_NaN();

// Tells whether a text shows a broken number. nan and inf count only when no letter touches them,
// so a word such as "finanza" or "inferiore" passes; an exponent between digits, 13 digits in a
// row and the two limits of a 32-bit integer count wherever they stand.
bool Guasto(const std::string& t) {
  static const std::regex g(R"((^|[^A-Za-z])-?(nan|inf)([^A-Za-z]|$)|[0-9][eE][-+]?[0-9]|[0-9]{13}|-2147483648|2147483647)",
                            std::regex::icase);
  return std::regex_search(t, g);
}

// Installs the result windows on top of the graphics fixture; Testi then does one whole run, from
// opening the project to closing the windows.
class SondaFinestre : public GraficaTest {
 protected:
  void SetUp() override {
    GraficaTest::SetUp();
    InstallaFinestreRisultati();
  }
  void TearDown() override {
    // The windows are closed and their pending deletions delivered before the hooks are reset and
    // the base fixture goes down.
    ChiudiFinestreRisultati();
    DeliverDeletes();
    AzzeraRegistro();
    AzzeraAgganciRisultati();
    GraficaTest::TearDown();
  }

  // Every text of every result window the commands open on the project.
  std::set<std::string> Testi(const std::function<void()>& guasta) {
    TfrmGrafica& g = Apri({});
    frmGrafica.Set(&g);
    // The value is spoiled after the project is open, because the cases write into its rows
    // (FileTiranti[0], Vincoli[0]), and before the commands that open the result windows.
    guasta();
    g.btProfiloClick();
    g.btsuccClick();
    for (Comando c : {Comando::RisultatiParatia, Comando::RisultatiTiranti, Comando::RisultatiPuntoni,
                      Comando::RisultatiVincoli, Comando::RisultatiIdraulici, Comando::RisultatiPortanza,
                      Comando::Dettagli, Comando::SintesiRisultati, Comando::RisultatiFessurazione,
                      Comando::RisultatiGerarchia})
      EseguiComando(c);
    // Each text is prefixed with its window's name, and for a cell with the grid's too, so the
    // same words in two windows stay apart while repeats within one collapse.
    std::set<std::string> t;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      // Hidden top-level windows are skipped: only what can be read on screen counts.
      if (!w->isVisible()) continue;
      const std::string finestra = w->objectName().toStdString();
      for (QLabel* l : w->findChildren<QLabel*>()) t.insert(finestra + ": " + l->text().toStdString());
      for (QLineEdit* l : w->findChildren<QLineEdit*>()) t.insert(finestra + ": " + l->text().toStdString());
      // Rows and columns are counted from 1; reading stops after row 399 to bound the work on a
      // very long grid.
      for (ZUGrid* z : w->findChildren<ZUGrid*>())
        for (int r = 1; r <= z->DataRowCount() && r < 400; ++r)
          for (int c = 1; c <= z->ColumnCount(); ++c)
            t.insert(finestra + "/" + z->objectName().toStdString() + ": " + z->CellText(c, r).toStdString());
    }
    // Closed before returning, so that the next case does not collect this one's windows as well.
    ChiudiFinestreRisultati();
    DeliverDeletes();
    return t;
  }
};

// The DISABLED_ prefix makes GoogleTest pass over it unless disabled tests are asked for. It
// expects nothing and only prints, so its output has to be read.
TEST_F(SondaFinestre, DISABLED_Sonda) {
  // Each entry spoils one field; the function is only stored here and runs later, inside Testi.
  const struct {
    const char* nome;
    std::function<void()> guasta;
  } casi[] = {
      {"untouched", [] {}},
      {"embedment 1e12", [] { Dimensioni.infissione = 1e12; }},
      {"embedment nan", [] { Dimensioni.infissione = kNaNFinestre; }},
      {"anchor row bond nan", [] { FileTiranti[0].fondazione = kNaNFinestre; }},
      {"anchor row length 1e300", [] { FileTiranti[0].lunghezza = 1e300; }},
      {"anchor row spacing 1e-300", [] { FileTiranti[0].interasse = 1e-300; }},
      {"anchor row level nan", [] { FileTiranti[0].quota = kNaNFinestre; }},
      {"anchor type strands INT_MAX", [] { TipiTiranti[0].nTrefoli = INT_MAX; }},
      {"anchor type strand area nan", [] { TipiTiranti[0].areaTrefolo = kNaNFinestre; }},
      {"anchor type drilling 1e300", [] { TipiTiranti[0].diametroPerforazione = 1e300; }},
      {"anchor type expansion nan", [] { TipiTiranti[0].coeffEspansione = kNaNFinestre; }},
      {"anchor gammaRa nan", [] { CoeffTiranti.gammaRa = kNaNFinestre; }},
      {"strut area nan", [] { FilePuntoni[0].Area = kNaNFinestre; }},
      {"strut spacing 1e-300", [] { FilePuntoni[0].Interasse = 1e-300; }},
      {"strut length 1e300", [] { FilePuntoni[0].Lunghezza = 1e300; }},
      {"strut level nan", [] { FilePuntoni[0].Ordinata = kNaNFinestre; }},
      {"constraint level nan", [] { Vincoli[0].quota = kNaNFinestre; }},
      {"pile spacing 1e-300", [] { Tipologia.interasse = 1e-300; }},
      {"pile diameter nan", [] { Tipologia.diametro = kNaNFinestre; }},
      {"soil gamma nan", [] { Terreni[0].gamma = kNaNFinestre; }},
      {"soil phi 1e300", [] { Terreni[0].phi = 1e300; }},
      {"water uphill nan", [] { Falda.profonditaMonte = kNaNFinestre; }},
      {"piping factor nan", [] { OpzioniIdrauliche.fsSifonamento = kNaNFinestre; }},
      {"bars INT_MAX", [] { ArmaturaParatia.nFerri[0] = INT_MAX; }},
      {"bar diameter nan", [] { ArmaturaParatia.diametro[0] = kNaNFinestre; }},
      {"wall length 1e300", [] { Dimensioni.lunghezza = 1e300; }},
  };
  // Matches any part of a case name: "strut" runs the four strut cases. The untouched case runs
  // whatever the filter, since the others are compared with it.
  const char* solo = std::getenv("SONDA_CASO");
  std::set<std::string> base;
  for (const auto& c : casi) {
    if (solo && std::string(c.nome) != "untouched" && std::string(c.nome).find(solo) == std::string::npos) continue;
    const std::set<std::string> t = Testi(c.guasta);
    // The untouched case must stay first in the table: until it has run, base is empty and its
    // ordinary texts could not be told from new ones.
    if (std::string(c.nome) == "untouched") base = t;
    std::cout << "CASE " << c.nome << " (" << t.size() << " texts)" << std::endl;
    int n = 0;
    // n grows only for texts that are both new and broken. The first 15 are printed and the rest
    // just counted, so 18 finds give 15 lines and "... 18 in all". Cutting at 200 characters keeps
    // a 1e300 written out in full, 301 digits, from flooding the output.
    for (const std::string& s : t)
      if (!base.count(s) && Guasto(s) && ++n <= 15) std::cout << "  " << s.substr(0, 200) << "\n";
    if (n > 15) std::cout << "  ... " << n << " in all\n";
    // Flushed after each case, so the finds so far are not lost if a later value brings the
    // program down.
    std::cout << std::flush;
  }
}

}  // namespace test_sonda_finestre_estremi
