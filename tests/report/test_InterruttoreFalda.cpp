// The water table's switch as a data file or the old text may hold it: on
// (1), off (0), or a value no window writes. The reader takes the hydraulic
// results when the switch is not 0, as the writer stores them, so any value
// but 0 reads the water as on: the stored results, the hydraulic ones
// included, come back whole, and the report, the summary and the bill are
// those of the switch on. A value no window writes is told on opening and
// import and kept.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "foundation/Zu_stream.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Zu_files.h"
#include "platform/ScriptedServices.h"
#include "section/Qor_verifica_armature.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ImportazioneDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/TempFolder.h"
#include "tests/model/GettoniImportazione.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_interruttore_falda {

using Bytes = std::vector<std::uint8_t>;

constexpr const char* kAvviso = "Valori fuori dai limiti delle finestre";
constexpr const char* kRiga = "Progetto - Inserisci falda: ";
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The messages that tell values outside their windows' ranges, and whether
// one names the water switch.
struct Avvisi {
  int n = 0;
  bool falda = false;
};

Avvisi Letti(const ScriptedServices& ui) {
  Avvisi a;
  for (const auto& m : ui.Messages()) {
    if (m.text.rfind(kAvviso, 0) != 0) continue;
    ++a.n;
    a.falda = a.falda || m.text.find(kRiga) != std::string::npos;
  }
  return a;
}

template <class T>
Bytes ComeByte(const std::vector<T>& v) {
  Bytes b(v.size() * sizeof(T));
  if (!v.empty()) std::memcpy(b.data(), v.data(), b.size());
  return b;
}

// What the opened wall holds of its stored results, as bytes.
Bytes Risultati() {
  Bytes b = ComeByte(RisIdraulica);
  for (const std::vector<VERIFICA_SEZIONE>& passo : RisVerifiche) {
    const Bytes p = ComeByte(passo);
    b.insert(b.end(), p.begin(), p.end());
  }
  return b;
}

struct Aperto {
  int letto = 0;
  std::int32_t falda = 0;
  std::int32_t risultati = 0;
  Avvisi avvisi;
  Bytes risultatiLetti;
  std::string documenti;
};

// The tests' wall, with water and its hydraulic results, checked and saved;
// its file's water switch set to `v`, and opened.
Aperto Apri(std::int32_t v) {
  CartellaProgetto cartella;
  CostruisciParatiaProva();
  RunVerifiche();
  EXPECT_EQ(Lavoro.falda, 1);
  const Bytes intestazione = [] {
    ZuWriter w;
    Lavoro.Write(w);
    return w.Take();
  }();
  EXPECT_EQ(ProjectSave(), 1);
  Bytes file = ReadBytes(cartella.Dati());
  const auto p = std::search(file.begin(), file.end(), intestazione.begin(), intestazione.end());
  EXPECT_NE(p, file.end());
  if (p == file.end()) return {};
  // The switch is the header's first field.
  std::memcpy(&*p, &v, sizeof v);
  WriteBytes(cartella.Dati(), file);
  RipristinaParatiaProva();
  Aperto a;
  int nudo = -1;
  a.letto = ProjectLoad(cartella.Zuq(), nudo);
  a.falda = Lavoro.falda;
  a.risultati = Lavoro.risultati;
  a.avvisi = Letti(cartella.ui);
  a.risultatiLetti = Risultati();
  a.documenti = risultati_prova::DocumentiFirmati();
  return a;
}

TEST(InterruttoreFalda, AnyValueButOffReadsTheWaterOnWholeAndOneNoWindowWritesIsToldOnOpening) {
  risultati_prova::ControlliAllaLettura controlli;
  const Aperto acceso = Apri(1);
  ASSERT_EQ(acceso.letto, 1);
  ASSERT_EQ(acceso.risultati, 1);
  ASSERT_FALSE(acceso.risultatiLetti.empty());
  EXPECT_EQ(acceso.avvisi.n, 0);
  EXPECT_TRUE(capitoli_prova::Contiene(acceso.documenti, "Falda"));
  for (std::int32_t v : {2, -1, 7, kMin, kMax}) {
    SCOPED_TRACE(v);
    const Aperto a = Apri(v);
    ASSERT_EQ(a.letto, 1);
    EXPECT_EQ(a.falda, v);
    EXPECT_EQ(a.avvisi.n, 1);
    EXPECT_TRUE(a.avvisi.falda);
    EXPECT_EQ(a.risultati, 1);
    EXPECT_TRUE(a.risultatiLetti == acceso.risultatiLetti) << "the stored results misread";
    EXPECT_TRUE(a.documenti == acceso.documenti);
  }
}

// The old text: its water switch at each value, imported; the documents of
// the data it gives.
TEST(InterruttoreFalda, AValueNoWindowWritesIsToldOnImportAndTheWaterIsOn) {
  struct Campo {
    std::string nome;
  };
  ImportazioneDiProva importazione;
  const std::vector<Campo> campi = {{"falda"}};
  const auto gettoni =
      importazione.Gettoni(campi, [](const Campo&) { return double(Lavoro.falda); }, "7654", 7654);
  ASSERT_EQ(gettoni.count("falda"), 1u);
  const Gettone g = gettoni.at("falda");
  struct Importato {
    int esito = 0;
    std::int32_t falda = 0;
    Avvisi avvisi;
    std::string documenti;
  };
  const auto importa = [&](std::int32_t v) {
    std::string testo = TestoImportazione();
    testo.replace(g.inizio, g.lunghezza, std::to_string(v));
    RipristinaParatiaProva();
    ScriptedServices ui;
    ScopedPlatformServices installato{ui};
    Importato i;
    i.esito = importazione.Importa(testo);
    i.falda = Lavoro.falda;
    i.avvisi = Letti(ui);
    i.documenti = risultati_prova::DocumentiFirmati();
    RipristinaParatiaProva();
    return i;
  };
  const Importato acceso = importa(1), spento = importa(0);
  ASSERT_EQ(acceso.esito, 1);
  ASSERT_EQ(spento.esito, 1);
  EXPECT_FALSE(acceso.avvisi.falda);
  EXPECT_FALSE(spento.avvisi.falda);
  EXPECT_NE(acceso.documenti, spento.documenti) << "the switch changes nothing: no proof";
  for (std::int32_t v : {2, -1, kMin, kMax}) {
    SCOPED_TRACE(v);
    const Importato i = importa(v);
    ASSERT_EQ(i.esito, 1);
    EXPECT_EQ(i.falda, v);
    EXPECT_EQ(i.avvisi.n, 1);
    EXPECT_TRUE(i.avvisi.falda);
    EXPECT_TRUE(i.documenti == acceso.documenti);
  }
}

}  // namespace test_interruttore_falda
