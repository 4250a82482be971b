// The data part of the full report through the driver and the installed
// data chapters, for every wall type (with and without stem wall), every
// code edition and both languages.

#include "report/CapitoliDati.h"

#include <gtest/gtest.h>

#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Puntoni.h"
#include "model/Tiranti.h"
#include "model/Vincolo.h"
#include "report/Qorrel2.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/fixture/ProgettoRelazione.h"

namespace test_capitoli_dati {

using namespace capitoli_prova;

// The headings written, in order, by their bookmarks.
std::vector<std::string> Titoli(const std::string& rtf) {
  std::vector<std::string> titoli;
  const std::string apri = "{\\*\\bkmkstart _Toc";
  // A heading's text sits between the brace closing its bookmark's start group and the group that
  // opens the bookmark's end, so the cut begins one past that brace. Searching again from i + 1
  // moves on to the next bookmark and keeps document order.
  for (std::size_t i = rtf.find(apri); i != std::string::npos; i = rtf.find(apri, i + 1)) {
    const std::size_t inizio = rtf.find('}', i) + 1;
    const std::size_t fine = rtf.find("{\\*\\bkmkend", inizio);
    titoli.push_back(Piano(rtf.substr(inizio, fine - inizio)));
  }
  return titoli;
}

struct Variante {
  PareteRelazione parete;
  std::int32_t normativa;
};

// Pairs each wall with code editions 0 to 3, so every wall yields four consecutive cases.
std::vector<Variante> Varianti() {
  std::vector<Variante> v;
  for (const PareteRelazione& p : PareteRelazioneTutte())
    for (std::int32_t n = 0; n <= 3; ++n) v.push_back({p, n});
  return v;
}

class ParteDati : public ::testing::TestWithParam<Variante> {};

TEST_P(ParteDati, EveryTopicInItsOrderWithTheNamesWhole) {
  const Variante& v = GetParam();
  ProgettoRelazione progetto({.parete = v.parete, .normativa = v.normativa, .risultati = true});
  Relazione.DescrizioneMetodi = 0;
  CapitoliDati capitoli;
  // The chapters installed before are kept for the reinstall at the end, because `capitoli` is a
  // local and the report must not go on pointing to it.
  const CapitoliRelazione* prima = InstallaCapitoliRelazione(&capitoli);
  for (bool inglese : {false, true}) {
    const std::string rtf = RelazioneCompleta(inglese);
    const std::vector<std::string> indice = Titoli(rtf);
    ASSERT_FALSE(indice.empty());
    // The results part follows the data; the data part is the index's head.
    const std::vector<std::string> attesi = TitoliParteDati(inglese);
    // The range built next reads attesi.size() entries from the front of the index, so a shorter
    // index has to stop the test here.
    ASSERT_GE(indice.size(), attesi.size());
    EXPECT_EQ(std::vector<std::string>(indice.begin(), indice.begin() + std::ptrdiff_t(attesi.size())), attesi);
    const std::string testo = Piano(rtf);
    for (const char* nome : {progetto_relazione::kTerreno0, progetto_relazione::kTerreno2,
                             progetto_relazione::kTipoTirante, progetto_relazione::kCondizione1})
      EXPECT_TRUE(Contiene(testo, nome));
    // The municipality and province are looked for only from edition 2 up; for 0 and 1 nothing is
    // asserted about them.
    if (v.normativa >= 2) {
      for (const char* nome : {progetto_relazione::kComune, progetto_relazione::kProvincia})
        EXPECT_TRUE(Contiene(testo, nome));
    }
    // These bytes are U+FFFD in UTF-8, the mark left where a character could not be decoded.
    EXPECT_TRUE(NonContiene(testo, "\xEF\xBF\xBD"));
  }
  InstallaCapitoliRelazione(const_cast<CapitoliRelazione*>(prima));
}

INSTANTIATE_TEST_SUITE_P(Tutte, ParteDati, ::testing::ValuesIn(Varianti()), [](const auto& info) {
  // The suffix must be unique within the suite, so it joins wall name and edition, ending for
  // example in "Normativa2".
  return std::string(info.param.parete.nome) + "Normativa" + std::to_string(info.param.normativa);
});

TEST(StampaDati, TopicsWithoutTheirElementsAreLeftOut) {
  ProgettoRelazione progetto;
  Lavoro.falda = 0;
  FileTiranti.Clear();
  Vincoli.Clear();
  FilePuntoni.clear();
  // The strut count is stored apart from the list, so both are emptied.
  Lavoro.nPuntoni = 0;
  CapitoliDati capitoli;
  const std::string testo = Testo([&](RelazioneQOR& r) { capitoli.StampaDati(r); }, false);
  // The line breaks around "Falda" make it match only as a whole line, not as a word inside
  // another.
  for (const char* assente : {"\nFalda\n", "tiranti di ancoraggio", "Vincoli lungo", "Descrizione puntoni"})
    EXPECT_TRUE(NonContiene(testo, assente));
  // A topic that still has its elements must appear, so an empty text cannot pass.
  EXPECT_TRUE(Contiene(testo, "Condizioni di carico"));
}

TEST(InstallaCapitoliDati, TheReportWritesItsDataChaptersOnceInstalled) {
  ProgettoRelazione progetto;
  // With null installed the report's own StampaDati writes nothing, which shows that the text
  // found later comes from the installation.
  CapitoliRelazione* prima = InstallaCapitoliRelazione(nullptr);
  EXPECT_TRUE(Testo([](RelazioneQOR& r) { r.StampaDati(); }, false).empty());
  InstallaCapitoliDati();
  EXPECT_TRUE(Contiene(Testo([](RelazioneQOR& r) { r.StampaDati(); }, false), "Geometria paratia"));
  InstallaCapitoliRelazione(prima);
}

}  // namespace test_capitoli_dati
