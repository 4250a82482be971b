// Probe: the design strength of the concrete that the wall's section-check
// window shows beside its checks, as a file holding another one gives it.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include <QLabel>

#include "model/Armatura.h"
#include "model/Dati.h"
#include "model/Inviluppi.h"
#include "model/Materiali.h"
#include "results/U_frmrisversez.h"
#include "section/Qor_verifica_armature.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/results/ProvaRisultati.h"

namespace sonda_fcd_archivio {

using namespace prova_risultati;

class SondaFcd : public RisultatiTest {
 protected:
  std::string Fcd() {
    auto* f = new TfrmRisVerSez(&main, -1, kInviluppoSLU, nullptr);
    frmRisVerSez.Set(f);
    kit::Show(*f);
    const std::string t = f->Label7->text().toStdString();
    f->close();
    DeliverDeletes();
    return t;
  }
};

// The checks write each stretch's fcd into the reinforcement record, which
// the file keeps; the window prints the stored number as it stands, so a
// file holding -150, NaN or 1e300 there (no window gives one) shows it
// beside the checks as the concrete's design strength. The window should
// show the fcd of the concrete the checks read, or nothing.
TEST_F(SondaFcd, DISABLED_AStoredFcdNoMaterialGivesIsNotShownAsTheConcretesStrength) {
  Costruisci();
  ::Materiali.diagramma = DIAGRAMMA_KENT_PARK;
  RunVerifiche();
  const std::string atteso = Fcd();
  ASSERT_EQ(atteso.rfind("fcd = ", 0), 0u) << atteso;
  for (double v : {-150.0, std::numeric_limits<double>::quiet_NaN(), 1e300, 999.0}) {
    SCOPED_TRACE(v);
    Costruisci();
    ::Materiali.diagramma = DIAGRAMMA_KENT_PARK;
    RunVerifiche();
    ArmaturaParatia.valoriVerifica[0] = v;
    ASSERT_TRUE(SalvaERiapriParatiaProva().letto);
    const std::string t = Fcd();
    EXPECT_TRUE(t == atteso || t.empty()) << "shown '" << t << "', the concrete's '" << atteso << "'";
  }
}

}  // namespace sonda_fcd_archivio
