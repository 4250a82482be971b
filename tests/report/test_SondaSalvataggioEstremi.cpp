// Probe, run by hand: the tests' wall with stored results and one value past
// its window's range, saved and opened, then saved again. The reader keeps
// what the file holds (it only tells): the project the file gives back
// must be the one saved, byte for byte, and a second save must write the
// same file; nothing may be dropped or rewritten silently. Prints, per
// case, what was told and where the bytes first differ.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "model/Armatura.h"
#include "model/Carico.h"
#include "model/ClearLavoro.h"
#include "model/Combinazione.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Materiali.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/Puntoni.h"
#include "model/Quantita.h"
#include "model/RisultatiMemorizzati.h"
#include "model/Sisma.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/Vincolo.h"
#include "model/Zu_files.h"
#include "platform/ScriptedServices.h"
#include "section/Qor_verifica_armature.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_sonda_salvataggio_estremi {

// A NaN never equals itself, so the probe compares whole projects as bytes: a NaN that comes back
// with the same bits counts as kept, where a comparison of doubles would call it changed.
constexpr double kNaNSalva = std::numeric_limits<double>::quiet_NaN();

// One row of the probe: a wall type and the change made to it. The type must have what the change
// touches, so the stem's rows ask for PaliConMuro and those on the T elements for SezioneT.
struct CasoSalva {
  const char* nome;
  TipoProva tipo;
  // Takes no argument and captures nothing: it writes straight into the global project, so it may
  // run only after the wall has been built, when element 0 of the lists exists.
  std::function<void()> guasta;
};

// Empty when the two are equal, which callers use as the test for "no difference". With {1,2,3}
// and {1,9,3,4} it gives "first at byte 1 of 3/4, 1 bytes differ".
std::string PrimaDifferenza(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  if (a == b) return "";
  // When one vector is the beginning of the other, the scan stops at the shorter size: the offset
  // is then that size and the count of differing bytes is 0, so only the two sizes show the
  // difference.
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  // Counts over the common length alone, position by position. A single byte inserted early shifts
  // all that follow, so a large count may come from one small change; the first offset is the
  // surer clue.
  std::size_t diverse = 0;
  for (std::size_t k = 0; k < a.size() && k < b.size(); ++k) diverse += a[k] != b[k];
  return "first at byte " + std::to_string(i) + " of " + std::to_string(a.size()) + "/" + std::to_string(b.size()) +
         ", " + std::to_string(diverse) + " bytes differ";
}

// The DISABLED_ prefix keeps googletest from running it unless disabled tests are asked for. The
// body asserts nothing itself: its result is the printed text, to be read case by case.
TEST(SondaSalvataggioEstremi, DISABLED_WhatIsSavedComesBackAndStays) {
  // The names also serve as the filter's keys, so a shared beginning such as "told?" selects a
  // whole group. Rows on the stem's bars call AggiungiFerriMuro first, so that FerriMuro[0] is
  // there to be changed.
  const CasoSalva casi[] = {
      {"untouched", TipoProva::Pali, [] {}},
      {"untouched stem", TipoProva::PaliConMuro, [] {}},
      {"soil phi nan", TipoProva::Pali, [] { Terreni[0].phi = kNaNSalva; }},
      {"soil gamma -1800", TipoProva::Pali, [] { Terreni[0].gamma = -1800; }},
      {"layer thickness nan", TipoProva::Pali, [] { Superfici[0].Spessore = kNaNSalva; }},
      {"layer soil index 40", TipoProva::Pali, [] { Superfici[0].TerrenoMonte = 40; }},
      {"layer soil index INT_MAX", TipoProva::Pali, [] { Superfici[0].TerrenoMonte = INT_MAX; }},
      {"water uphill -1e9", TipoProva::Pali, [] { Falda.profonditaMonte = -1e9; }},
      {"embedment 1e9", TipoProva::Pali, [] { Dimensioni.infissione = 1e9; }},
      {"embedment nan", TipoProva::Pali, [] { Dimensioni.infissione = kNaNSalva; }},
      {"exposed height -3", TipoProva::Pali, [] { Dimensioni.altezzaFuoriTerra = -3; }},
      {"wall length 1e9", TipoProva::Pali, [] { Dimensioni.lunghezza = 1e9; }},
      {"anchor row beam 99", TipoProva::Pali, [] { FileTiranti[0].cordolo = 99; }},
      {"anchor row type -3", TipoProva::Pali, [] { FileTiranti[0].tipo = -3; }},
      {"anchor row clearance -100", TipoProva::Pali, [] { FileTiranti[0].franco = -100; }},
      {"anchor row bond nan", TipoProva::Pali, [] { FileTiranti[0].fondazione = kNaNSalva; }},
      {"anchor row count INT_MAX", TipoProva::Pali, [] { FileTiranti[0].nTiranti = INT_MAX; }},
      {"anchor type steel 99", TipoProva::Pali, [] { TipiTiranti[0].acciaio = 99; }},
      {"anchor type grout class 99", TipoProva::Pali, [] { TipiTiranti[0].classeMalta = 99; }},
      {"anchor type kind 77", TipoProva::Pali, [] { TipiTiranti[0].tipo = 77; }},
      {"anchor type strands INT_MAX", TipoProva::Pali, [] { TipiTiranti[0].nTrefoli = INT_MAX; }},
      {"strut count INT_MAX", TipoProva::Pali, [] { FilePuntoni[0].NumeroPuntoni = INT_MAX; }},
      {"strut spacing 1e-300", TipoProva::Pali, [] { FilePuntoni[0].Interasse = 1e-300; }},
      {"strut level nan", TipoProva::Pali, [] { FilePuntoni[0].Ordinata = kNaNSalva; }},
      {"beam level -100", TipoProva::Pali, [] { Cordoli[0].Quota = -100; }},
      {"beam base nan", TipoProva::Pali, [] { Cordoli[0].Base = kNaNSalva; }},
      {"beam material 9", TipoProva::Pali, [] { Cordoli[0].Materiale = 9; }},
      {"pile rows INT_MAX", TipoProva::Pali, [] { Tipologia.nFile = INT_MAX; }},
      {"pile diameter nan", TipoProva::Pali, [] { Tipologia.diametro = kNaNSalva; }},
      {"pile spacing 1e-300", TipoProva::Pali, [] { Tipologia.interasse = 1e-300; }},
      {"T elements INT_MAX", TipoProva::SezioneT, [] { Tipologia.nElementi = INT_MAX; }},
      {"bars -5", TipoProva::Pali, [] { ArmaturaParatia.nFerri[0] = -5; }},
      {"bars INT_MAX", TipoProva::Pali, [] { ArmaturaParatia.nFerri[0] = INT_MAX; }},
      {"bar diameter nan", TipoProva::Pali, [] { ArmaturaParatia.diametro[0] = kNaNSalva; }},
      {"stretches 7", TipoProva::Pali, [] { ArmaturaParatia.nTratti = 7; }},
      {"stretches -1", TipoProva::Pali, [] { ArmaturaParatia.nTratti = -1; }},
      {"stirrup spacing 0", TipoProva::Pali, [] { ArmaturaParatia.passoStaffe[0] = 0; }},
      {"cover -20", TipoProva::Pali, [] { OpzioniArmature.copriferro = -20; }},
      {"stem height nan", TipoProva::PaliConMuro, [] { Muro.altezza = kNaNSalva; }},
      {"stem bar count -3", TipoProva::PaliConMuro, [] { AggiungiFerriMuro(); FerriMuro[0].nTondini = -3; }},
      {"stem bar vertices 50", TipoProva::PaliConMuro, [] { AggiungiFerriMuro(); FerriMuro[0].nVertici = 50; }},
      {"stem bar shape 99", TipoProva::PaliConMuro, [] { AggiungiFerriMuro(); FerriMuro[0].sagoma = 99; }},
      {"material steel 99", TipoProva::Pali, [] { Materiali.acciaio = 99; }},
      {"wall load nan", TipoProva::Pali, [] { CarichiParatia[0].q1 = kNaNSalva; }},
      {"wall load condition 99", TipoProva::Pali, [] { CarichiParatia[0].condizione = 99; }},
      {"profile load 1e300", TipoProva::Pali, [] { CarichiProfilo[0].q1 = 1e300; }},
      {"profile load ends reversed", TipoProva::Pali, [] { std::swap(CarichiProfilo[0].p1, CarichiProfilo[0].p2); }},
      {"constraint level nan", TipoProva::Pali, [] { Vincoli[0].quota = kNaNSalva; }},
      {"price cls -72.3", TipoProva::Pali, [] { Prezzi.prezzoCls = -72.3; }},
      {"piping factor nan", TipoProva::Pali, [] { OpzioniIdrauliche.fsSifonamento = kNaNSalva; }},
      {"psi -5", TipoProva::Pali, [] { CoeffPsi[0].x = -5; }},
      {"combination coefficient nan", TipoProva::Pali, [] { Combinazioni[0].coefficienti[0] = kNaNSalva; }},
      {"ag -3", TipoProva::Pali, [] { OpzioniSisma[1].AgSLUms = -3; }},
      {"analysis kind 9", TipoProva::Pali, [] { OpzioniAnalisi.tipoAnalisi = 9; }},
      {"code edition 99", TipoProva::Pali, [] { Lavoro.normativa = 99; }},
      {"told? stem cover 1e12", TipoProva::PaliConMuro, [] { OpzioniArmature.copriferroMuro = 1e12; }},
      {"told? anchor level 1e12", TipoProva::Pali, [] { FileTiranti[0].quota = 1e12; }},
      {"told? wall load level 1e12", TipoProva::Pali, [] { for (CARICO& c : CarichiParatia) c.p1.y = 1e12; }},
      {"told? T web nan", TipoProva::SezioneT, [] { Tipologia.spessoreAnima = kNaNSalva; }},
      {"told? T cover 1e12", TipoProva::SezioneT, [] { OpzioniArmature.copriferro = 1e12; }},
      {"told? stem bar d 1e12", TipoProva::PaliConMuro, [] { AggiungiFerriMuro(); FerriMuro[0].diametro = 1e12; }},
      {"told? stem bar vertex nan", TipoProva::PaliConMuro, [] { AggiungiFerriMuro(); FerriMuro[0].vertici[0].x = kNaNSalva; }},
      {"told? total height 1e12", TipoProva::Pali, [] { Dimensioni.altezzaTotale = 1e12; }},
      {"told? beam height -1e300", TipoProva::Pali, [] { Cordoli[0].Altezza = -1e300; }},
      {"told? water downhill 1e12", TipoProva::Pali, [] { Falda.profonditaValle = 1e12; }},
      {"told? layer Kw nan", TipoProva::Pali, [] { Superfici[0].KwMonte = kNaNSalva; }},
      {"told? phase profile vertex nan", TipoProva::Pali, [] { ProfiliFase[0].Get(0).x = kNaNSalva; }},
      {"told? total height 20 beside 3+9", TipoProva::Pali, [] { Dimensioni.altezzaTotale = 20; }},
      {"told? total embedment 50", TipoProva::Pali, [] { Dimensioni.infissioneTotale = 50; }},
      {"wall type 99", TipoProva::Pali, [] { Tipologia.tipo = 99; }},
  };
  // Null when the variable is not set, and then every case runs; an empty value matches every name
  // too.
  const char* solo = std::getenv("SONDA_CASO");
  for (const CasoSalva& c : casi) {
    // Matches any part of the name, with case: "stretches" runs "stretches 7" and "stretches -1".
    // The skip comes before anything is built, so it leaves nothing to restore.
    if (solo && std::string(c.nome).find(solo) == std::string::npos) continue;
    // Declared inside the loop, it lives through both readings of its case and ends with it.
    risultati_prova::ControlliAllaLettura controlli;
    // A new folder for each case, so the messages counted and printed below are this case's own.
    CartellaProgetto cartella;
    // The wall is built anew before each change, so a value spoilt by one case does not reach the
    // next.
    CostruisciParatiaProva({.tipo = c.tipo});
    // The stored checks made for the project as the file holds it.
    c.guasta();
    // The results must be computed after the change and before the first bytes are taken, since
    // they are part of what is saved and compared.
    AllocRisultatiVerifiche();
    VerificheMuroDelModello();
    RunVerifiche();
    // ProjectBytes reads the project in memory at the time of the call, so this must come before
    // the save and reopening: it is the reference for the first round trip.
    const std::vector<std::uint8_t> scritto = ProjectBytes();
    const ParatiaRiaperta r1 = SalvaERiapriParatiaProva();
    const std::vector<std::uint8_t> letto = ProjectBytes();
    // Messages pile up over both round trips; this count marks where the first ends. With 2 here
    // and 3 at the end, messages 0 and 1 print as "told" and message 2 as "told again".
    const std::size_t detti = cartella.ui.Messages().size();
    // Starts from what the first reading gave back, not from the project as it was built.
    const ParatiaRiaperta r2 = SalvaERiapriParatiaProva();
    const std::vector<std::uint8_t> riletto = ProjectBytes();
    // Failed saves and readings are printed, not asserted, so the sweep goes on to the other
    // cases. The two result flags are read after the second reopening.
    std::cout << "CASE " << c.nome << ": saved " << r1.salvato << " read " << r1.letto << ", again " << r2.salvato
              << " " << r2.letto << ", results " << Lavoro.risultati << "/" << Lavoro.risultatiArmature << "\n";
    if (const std::string d = PrimaDifferenza(scritto, letto); !d.empty()) {
      std::cout << "  read back differs: " << d << "\n";
      // A path prefix: the bytes before saving go to ".a", those read back to ".b". Each differing
      // case overwrites the pair, so choose one case with SONDA_CASO to keep its files.
      if (const char* f = std::getenv("SONDA_BYTES")) {
        // Binary mode matters: text mode on Windows would write each 0x0A as two bytes and shift
        // the offsets printed above.
        std::ofstream(std::string(f) + ".a", std::ios::binary).write(reinterpret_cast<const char*>(scritto.data()), std::streamsize(scritto.size()));
        std::ofstream(std::string(f) + ".b", std::ios::binary).write(reinterpret_cast<const char*>(letto.data()), std::streamsize(letto.size()));
      }
    }
    // Compared with the first reading, not with the original: a value altered once and then stable
    // shows only in the check above, while one that changes at every round trip shows in both.
    if (const std::string d = PrimaDifferenza(letto, riletto); !d.empty()) std::cout << "  second save differs: " << d << "\n";
    for (std::size_t k = 0; k < cartella.ui.Messages().size(); ++k)
      std::cout << (k < detti ? "  told: " : "  told again: ") << cartella.ui.Messages()[k].text.substr(0, 300) << "\n";
    // Puts the global project back before the next case, or the next test, uses it.
    RipristinaParatiaProva();
  }
}

}  // namespace test_sonda_salvataggio_estremi

namespace test_sonda_salvataggio_estremi {

// In a check project every window sets the wall's total length to the
// height above ground plus the embedment. A file that holds another total
// (20 m beside 3 + 9 m, each in its range) must be told on opening; today it
// opens untold, the bill measures the piles on the stored total, and the
// steps' null points are rebuilt from it when the results are read.
TEST(SondaSalvataggioEstremi, DISABLED_ATotalLengthNoWindowMakesIsTold) {
  risultati_prova::ControlliAllaLettura controlli;
  CartellaProgetto cartella;
  CostruisciParatiaProva({});
  // The rule that the total is the sum holds for check projects, so the test means nothing for
  // another kind of problem.
  ASSERT_EQ(Lavoro.tipoProblema, PROBLEMA_VERIFICA);
  const double somma = Dimensioni.altezzaFuoriTerra + Dimensioni.infissione;
  // The wall must start with a consistent total, or the quantities taken next would be no
  // reference for the comparison at the end.
  ASSERT_NEAR(Dimensioni.altezzaTotale, somma, 1e-9);
  QUANTITA_PARATIA prima;
  CalcolaQuantitaParatia(prima);
  // Only the total changes: at 3 + 9 m the sum stays 12 m, and the stored total exceeds it by 8 m.
  Dimensioni.altezzaTotale = 20;
  AllocRisultatiVerifiche();
  VerificheMuroDelModello();
  RunVerifiche();
  const std::vector<std::uint8_t> scritto = ProjectBytes();
  const ParatiaRiaperta r = SalvaERiapriParatiaProva();
  // Without a completed round trip the checks below would not be judging a reopened project.
  ASSERT_TRUE(r.salvato && r.letto);
  QUANTITA_PARATIA dopo;
  CalcolaQuantitaParatia(dopo);
  EXPECT_FALSE(cartella.ui.Messages().empty()) << "a total length of 20 m beside " << somma << " m opens untold";
  // The reference is the volume computed before the change, with the total equal to the sum.
  EXPECT_NEAR(dopo.VolumeTotale, prima.VolumeTotale, 1e-6) << "the bill measures the piles on the stored total";
  // An empty text means equal bytes; otherwise the failure shows the first offset and the count.
  EXPECT_EQ(PrimaDifferenza(scritto, ProjectBytes()), "") << "the stored steps are rewritten on reading";
  RipristinaParatiaProva();
}

}  // namespace test_sonda_salvataggio_estremi
