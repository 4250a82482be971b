// The old text with one field that does not hold what its line's format
// reads: refused as no data file, never taken with the later fields shifted
// onto their neighbours' places.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "model/ClearLavoro.h"
#include "model/NuovoLavoro.h"
#include "model/Terreno.h"
#include "model/Tiranti.h"
#include "model/U_importa.h"
#include "model/Zu_files.h"
#include "platform/ScriptedServices.h"
#include "tests/fixture/ImportazioneDiProva.h"
#include "tests/fixture/TempFolder.h"

namespace test_importa_campi_guasti {

struct Caso {
  const char* nome;
  const char* da;  // a piece of the tests' text, found once
  const char* a;
  bool preso;  // a sound writing of the field: imported
};

TEST(ImportaCampiGuasti, AFieldNotHoldingItsFormatRefusesTheText) {
  const Caso casi[] = {
      {"wall type past 32 bits", "0\n60  2.5", "2147483648\n60  2.5", false},
      {"stem steel grade below 32 bits", "0 0 0 7\n", "0 0 0 -2147483649\n", false},
      {"anchor correlation class not a number", "\n2 1.7 1.6\n", "\nnan 1.7 1.6\n", false},
      {"a fraction in a whole field", "0 5 4 15 350000", "0 5.5 4 15 350000", false},
      {"a word glued to a real", "Sabbia 1800 2100", "Sabbia 1800kg 2100", false},
      {"the hydraulic line's first factor missing", "1 2.0, 1.0", "1 , 1.0", false},
      {"the hydraulic line's comma missing", "1 2.0, 1.0", "1 2.0 1.0", false},
      // Sound writings of a number.
      {"a signed whole number", "0 5 4 15 350000", "0 +5 4 15 350000", true},
      {"an exponent", "Sabbia 1800 2100", "Sabbia 1.8e3 2100", true},
      {"not a number in a real field", "Sabbia 1800 2100", "Sabbia nan 2100", true},
      {"the hydraulic comma after a space", "1 2.0, 1.0", "1 2.0,   1.0", true},
  };
  TempFolder cartella;
  const std::string file = cartella / "vecchio.txt";
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    std::string testo = TestoImportazione();
    const std::size_t p = testo.find(c.da);
    ASSERT_TRUE(p != std::string::npos && testo.find(c.da, p + 1) == std::string::npos) << "the tests' text changed";
    testo.replace(p, std::string(c.da).size(), c.a);
    std::ofstream(file, std::ios::binary) << testo;
    ScriptedServices ui;
    ScopedPlatformServices installato(ui);
    const int esito = ImportaFileTxt(file);
    if (c.preso) {
      EXPECT_EQ(esito, 1);
    } else {
      EXPECT_EQ(esito, 0);
      ASSERT_FALSE(ui.Messages().empty());
      EXPECT_EQ(ui.Messages().back().text, MsgNonFileDati(file));
      // Left a new project.
      EXPECT_EQ(Terreni.Count(), 1);
      EXPECT_EQ(FileTiranti.Count(), 0);
    }
    ClearLavoro(1);
    InitNuovoLavoro();
  }
}

}  // namespace test_importa_campi_guasti
