// A wall as the analysis engine delivers it, service steps and no crack
// records, opened through "Apri" on the program as it ships and looked at
// before any "Verifica armature": the errors, the full report's crack tables
// and the crack-width window show the checked widths, and the project is not
// modified. Then the crack-width window, left open, follows "Verifica
// armature".

#include <QPushButton>
#include <QVariant>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "controls/Zugrid.h"
#include "foundation/U_errori.h"
#include "model/Armatura.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/RisultatiPassi.h"
#include "model/U_statusfile.h"
#include "results/RisultatiComuni.h"
#include "results/U_frmrisfessurazione.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/TempFolder.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_percorsi_fessurazione {

using percorsi::FinestreAperte;

constexpr std::int32_t kErroreFessurazione = 1150;
// Steps 3 and 4 of the tests' wall crack past the 0.3 mm limit of
// quasi-permanent steps, as "Verifica armature" finds them on the project
// in memory.
const std::vector<std::string> kAperture = {"0.335", "0.447"};

class PercorsoFessurazione : public percorsi::PercorsoRisultati {
 protected:
  // The tests' wall with every step quasi-permanent, saved with no crack
  // records, then a new project, then the wall opened through "Apri".
  TfrmMain& ApriServizio() {
    TfrmMain& main = Avvia();
    main.resize(1280, 860);
    CostruisciParatiaProva();
    for (PASSO_ANALISI& p : PassiAnalisi) p.Tipo = COMBINAZIONE_SLEQ;
    EXPECT_TRUE(RisFessurazione.empty());
    zuq = SalvaProgetto("Paratia");
    Nuovo();
    Apri(zuq);
    return main;
  }

  // The steps (1-based) the crack errors name.
  static std::vector<std::int32_t> PassiFessurati() {
    std::vector<std::int32_t> passi;
    for (int i = 0; i < ElencoErrori.Count(); ++i)
      if (ElencoErrori.Get(i).codice == kErroreFessurazione) passi.push_back(ElencoErrori.Get(i).argomenti[0]);
    return passi;
  }

  // The crack-width window opened by its menu item.
  TfrmRisFessurazione* ApriFessurazione() {
    if (!Clic({"Risultati", "Risultati verifiche fessurazione", "Results", "Fatigue cracking results"})) return nullptr;
    return frmRisFessurazione.Get();
  }

  // ">>" until the window shows step `passo` (0-based).
  static void VaiAlPasso(TfrmRisFessurazione& w, std::int32_t passo) {
    for (std::size_t k = 0; k < PassiAnalisi.size() && w.Passo != passo; ++k) w.btSucc->click();
    EXPECT_EQ(w.Passo, passo);
  }

  // Column c of the wall's critical section in the window (2 its level,
  // 10 its width).
  static std::string CellaCritica(TfrmRisFessurazione& w, int c) {
    QVariant v;
    w.ZUGrid2->OnCellLoaded(w.ZUGrid2, c, 1, v);
    return v.toString().toStdString();
  }
};

TEST_F(PercorsoFessurazione, AWallWithoutCrackRecordsOpensChecked) {
  TfrmMain& main = ApriServizio();
  ASSERT_EQ(Lavoro.risultati, 1);
  EXPECT_EQ(LavoroModificato, 0);
  EXPECT_EQ(PassiFessurati(), (std::vector<std::int32_t>{3, 4}));
  const std::vector<std::string> aperte = FinestreAperte(&main);
  EXPECT_NE(std::find(aperte.begin(), aperte.end(), "TfrmErrori"), aperte.end()) << "the errors are shown";

  // The full report's crack table (the critical section of the envelope):
  // step 4's section below the top of the wall, its width marked as failing.
  ui.QueueDialog([](QDialog& d) {
    kit::Click(d.findChild<QPushButton*>("btBenera"));
    return d.result();
  });
  ASSERT_TRUE(Clic({"Relazione", "Genera relazione", "Report", "Make report"}));
  const std::filesystem::path file =
      std::filesystem::path(CartellaLavoro.GetCartellaLavoro()) / kCartellaRelazione / "relparatia.rtf";
  const std::string rtf = ReadText(file.string());
  std::vector<std::vector<std::string>> critiche;
  for (const std::vector<std::string>& riga : risultati_prova::Corpo(rtf))
    if (riga.size() == 9 && riga[0] == "Paratia" && riga[7] == "0.300") critiche.push_back(riga);
  ASSERT_EQ(critiche.size(), 1u);
  EXPECT_EQ(critiche[0][1], "4 - SLD");
  EXPECT_EQ(critiche[0][2], "3.25") << "a zeroed record gives the top of the wall";
  EXPECT_EQ(critiche[0].back(), kAperture[1]);
  EXPECT_NE(rtf.find("{" + risultati_prova::PrefissoNonSoddisfatte() + " " + kAperture[1] + "}"), std::string::npos)
      << "the width is marked as failing";
  EXPECT_EQ(LavoroModificato, 0);

  // The window shows the same widths in the excavated steps.
  TfrmRisFessurazione* w = ApriFessurazione();
  ASSERT_NE(w, nullptr);
  VaiAlPasso(*w, 2);
  EXPECT_EQ(CellaCritica(*w, 10), kAperture[0]);
  VaiAlPasso(*w, 3);
  EXPECT_EQ(CellaCritica(*w, 10), kAperture[1]);
}

// Left open, the window shows what the checks just found: with three times
// the bars in the top 4 m, "Verifica armature" moves step 4's critical
// section below them, and the window's critical row goes with it.
TEST_F(PercorsoFessurazione, TheCrackWindowFollowsTheChecks) {
  ApriServizio();
  TfrmRisFessurazione* w = ApriFessurazione();
  ASSERT_NE(w, nullptr);
  VaiAlPasso(*w, 3);
  ASSERT_EQ(CellaCritica(*w, 2), "3.25");
  ASSERT_EQ(CellaCritica(*w, 10), kAperture[1]);
  ARMATURA_PARATIA& a = ArmaturaParatia;
  ASSERT_EQ(a.nTratti, 1);
  a.nTratti = 2;
  a.MoveTratti(1, 0);
  a.quote[0] = 400;
  a.tratti[1] = cPoint2D(400, a.tratti[0].y);
  a.tratti[0].y = 400;
  a.nFerri[0] *= 3;
  ASSERT_TRUE(Clic({"Armature", "Verifica armature", "Steel", ""}));
  EXPECT_EQ(w->Passo, 3);
  EXPECT_EQ(CellaCritica(*w, 2), "4.25");
  EXPECT_EQ(CellaCritica(*w, 10), Numero(RisFessurazione[3][17].wk, LUNG3, 3));
}

}  // namespace test_percorsi_fessurazione
