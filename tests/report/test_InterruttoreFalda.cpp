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
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "foundation/Zu_stream.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/SezioneCostruibile.h"
#include "model/Zu_files.h"
#include "model/Zu_filesrisultati.h"
#include "platform/ScriptedServices.h"
#include "section/Qor_verifica_armature.h"
#include "tests/fixture/CalcoloParatia.h"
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

// ---- the switch set by hand against the stored results ----

// A wall of the tests that stores results, and what is done to it before it
// is saved.
struct Parete {
  std::string nome;
  OpzioniProva opzioni;
  std::function<void()> ritocco;
};

void PrintTo(const Parete& p, std::ostream* os) { *os << p.nome; }

// Every type, by phases and by combinations, with water and dry; and the
// stem's bars, as drawn and as changed since the stored checks (the file
// then ends with what they were computed for).
std::vector<Parete> PareteConRisultati() {
  std::vector<Parete> pareti;
  for (TipoProva tipo : kTipiProva)
    for (bool combinazioni : {false, true})
      for (bool falda : {true, false})
        pareti.push_back({std::to_string(int(tipo)) + (combinazioni ? " combinations" : " phases") +
                              (falda ? " water" : " dry"),
                          {.tipo = tipo, .combinazioni = combinazioni, .idraulica = combinazioni && falda,
                           .falda = falda},
                          {}});
  for (bool falda : {true, false}) {
    const OpzioniProva o{.tipo = TipoProva::PaliConMuro, .falda = falda};
    const std::string acqua = falda ? " water" : " dry";
    pareti.push_back({"stem bars" + acqua, o, [] { AggiungiFerriMuro(); }});
    pareti.push_back({"stem bars changed since the checks" + acqua, o, [] {
                        AggiungiFerriMuro();
                        RimuoviFerroMuro(0);
                      }});
  }
  return pareti;
}

struct Riaperta {
  int letto = 0;
  std::int32_t falda = 0;
  std::int32_t risultati = 0;
  std::vector<std::string> testi;
  Bytes immagine;
  std::size_t ferri = 0;
  std::string documenti;
};

class AcquaControRisultati : public ::testing::TestWithParam<Parete> {
 protected:
  // The wall saved; its data file and where the header's water switch (its
  // first field) is in it.
  void Salva() {
    const Parete& p = GetParam();
    CostruisciParatiaProva(p.opzioni);
    if (p.ritocco) p.ritocco();
    ASSERT_EQ(Lavoro.risultati, 1);
    ASSERT_EQ(ProjectSave(), 1);
    ferri_ = FerriMuro.size();
    ZuWriter w;
    Lavoro.Write(w);
    const Bytes intestazione = w.Take();
    file_ = ReadBytes(cartella_.Dati());
    const auto i = std::search(file_.begin(), file_.end(), intestazione.begin(), intestazione.end());
    ASSERT_NE(i, file_.end());
    falda_ = std::size_t(i - file_.begin());
  }

  // `file` opened as the program opens a project.
  // With `risultati` false, as the options' "read the analysis results"
  // switch off opens it.
  Riaperta Apri(const Bytes& file, bool risultati = true) {
    WriteBytes(cartella_.Dati(), file);
    RipristinaParatiaProva();
    const std::size_t prima = cartella_.Testi().size();
    Riaperta r;
    int nudo = -1;
    OpzLetturaRisultati = risultati ? 1 : 0;
    r.letto = ProjectLoad(cartella_.Zuq(), nudo);
    OpzLetturaRisultati = 1;
    r.falda = Lavoro.falda;
    r.risultati = Lavoro.risultati;
    const std::vector<std::string> testi = cartella_.Testi();
    r.testi.assign(testi.begin() + std::ptrdiff_t(prima), testi.end());
    r.immagine = ProjectBytes();
    r.ferri = FerriMuro.size();
    r.documenti = risultati_prova::DocumentiFirmati();
    return r;
  }

  Bytes ConFalda(std::int32_t v) const {
    Bytes b = file_;
    std::memcpy(b.data() + falda_, &v, sizeof v);
    return b;
  }

  risultati_prova::ControlliAllaLettura controlli_;
  CartellaProgetto cartella_;
  Bytes file_;
  std::size_t falda_ = 0;
  std::size_t ferri_ = 0;
};

// The file as saved opens untold, its results taken as they are stored.
TEST_P(AcquaControRisultati, TheFileAsSavedOpensUntoldWithItsResults) {
  ASSERT_NO_FATAL_FAILURE(Salva());
  const Riaperta r = Apri(file_);
  ASSERT_EQ(r.letto, 1);
  EXPECT_EQ(r.testi, std::vector<std::string>{});
  EXPECT_EQ(r.risultati, 1);
  EXPECT_TRUE(r.immagine == file_) << "what was read is not what the file holds";
}

// The switch set to the other state by hand: the data open with it, the
// results are refused with the message for results that cannot be read,
// and the model, its bars and the signed documents are those the same
// file gives opened without reading its results.
TEST_P(AcquaControRisultati, TheSwitchSetAgainstTheResultsOpensTheDataAndRefusesTheResults) {
  ASSERT_NO_FATAL_FAILURE(Salva());
  const std::int32_t altra = GetParam().opzioni.falda ? 0 : 1;
  const Bytes file = ConFalda(altra);
  const Riaperta senza = Apri(file, false);
  ASSERT_EQ(senza.letto, 1);
  ASSERT_EQ(senza.risultati, 0);
  const Riaperta r = Apri(file);
  ASSERT_EQ(r.letto, 1);
  EXPECT_EQ(r.falda, altra);
  EXPECT_EQ(r.risultati, 0);
  EXPECT_EQ(std::count(r.testi.begin(), r.testi.end(), std::string(kMsgLetturaRisultati)), 1);
  EXPECT_EQ(r.ferri, ferri_) << "the stem's bars are data";
  EXPECT_TRUE(r.immagine == senza.immagine) << "the data read are not the file's";
  EXPECT_TRUE(r.documenti == senza.documenti) << "a signed document carries results the file refused";
}

INSTANTIATE_TEST_SUITE_P(Pareti, AcquaControRisultati, ::testing::ValuesIn(PareteConRisultati()),
                         [](const ::testing::TestParamInfo<Parete>& info) {
                           std::string n = info.param.nome;
                           std::replace(n.begin(), n.end(), ' ', '_');
                           return std::to_string(info.index) + "_" + n;
                         });

}  // namespace test_interruttore_falda
