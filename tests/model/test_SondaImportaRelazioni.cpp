// Probes: relations between records that the windows keep, broken by an
// old text the import takes.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "model/ClearLavoro.h"
#include "model/NuovoLavoro.h"
#include "model/U_importa.h"
#include "platform/ScriptedServices.h"
#include "tests/fixture/ImportazioneDiProva.h"
#include "tests/fixture/TempFolder.h"

namespace sonda_importa_relazioni {

class SondaImporta : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearLavoro(1);
    InitNuovoLavoro();
  }
  void TearDown() override {
    ClearLavoro(1);
    InitNuovoLavoro();
  }
  // The messages the import of `testo` shows, one a line; "refused" first
  // when it refused the text.
  std::string Messaggi(const std::string& testo) {
    ScriptedServices ui;
    ScopedPlatformServices installato{ui};
    std::ofstream(cartella_ / "vecchio.txt", std::ios::binary) << testo;
    std::string m = ImportaFileTxt(cartella_ / "vecchio.txt") == 1 ? "" : "refused\n";
    for (const auto& x : ui.Messages()) m += x.text + "\n";
    ClearLavoro(1);
    InitNuovoLavoro();
    return m;
  }
  TempFolder cartella_;
};

// The strut row of the text lies at -0.5 m, its support at (-4, -0.5): 4 m
// long and level, as the text says. Its window derives the length and the
// slope from the support; a text holding 0.5 m and 80° for the same support
// is taken and told. A load condition taken away in phase 1, where it was
// never put in place (the phases window refuses it, and the check before an
// analysis), is taken and told as well.
TEST_F(SondaImporta, RelationsTheWindowsKeepAreToldOnImport) {
  const std::string base = Messaggi(TestoImportazione());
  ASSERT_EQ(base.find("refused"), std::string::npos) << base;
  struct Caso {
    const char* nome;
    const char* da;
    const char* a;
  };
  const Caso casi[] = {
      {"strut 0.5 m long at 80 degrees to a support 4 m away, level", "-0.5 3.0 20 4.0 0\n", "-0.5 3.0 20 0.5 80\n"},
      {"load condition 1 removed in phase 1, never in place", "2\n2\n0 0 0 4 0 0 -1 0 1\n",
       "3\n2\n0 0 0 4 0 0 -1 0 1\n2 1 0 4 0 0 0 0 1\n"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    std::string testo = TestoImportazione();
    Sostituisci(testo, c.da, c.a);
    const std::string m = Messaggi(testo);
    EXPECT_NE(m, base) << "untold: '" << m << "'";
  }
}

}  // namespace sonda_importa_relazioni
