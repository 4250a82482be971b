// The windows found once for every shard (tests/app/atti/FinestreDati.h):
// the shared file gives back every way and window as the search found it,
// and a file of another build, of another version or cut short is not
// read. Run with QOR_SCOPERTA_SCRIVI naming a file (the CTest entry
// app_atti/scoperta), the test also writes the file the shards read.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "tests/app/atti/FinestreDati.h"

namespace test_ScopertaCondivisa {

using atti::FinestraDati;
using atti::Scoperta;
using atti::Via;

class ScopertaCondivisa : public atti::GiroFinestre {};

// Every field but the opener itself, which is rebuilt from `apertura`.
void Uguali(const Via& a, const Via& b) {
  EXPECT_EQ(a.nome, b.nome);
  EXPECT_TRUE(a.apertura == b.apertura) << a.nome;
  EXPECT_EQ(a.bottoni, b.bottoni) << a.nome;
  EXPECT_EQ(a.muro.tipo, b.muro.tipo) << a.nome;
  EXPECT_EQ(a.muro.risultati, b.muro.risultati) << a.nome;
  EXPECT_EQ(a.muro.nodi, b.muro.nodi) << a.nome;
  EXPECT_EQ(a.muro.puntiProfilo, b.muro.puntiProfilo) << a.nome;
  EXPECT_EQ(a.muro.terreni, b.muro.terreni) << a.nome;
  EXPECT_EQ(a.muro.fileTiranti, b.muro.fileTiranti) << a.nome;
  EXPECT_EQ(a.muro.filePuntoni, b.muro.filePuntoni) << a.nome;
  EXPECT_EQ(a.muro.passi, b.muro.passi) << a.nome;
  EXPECT_EQ(a.muro.combinazioni, b.muro.combinazioni) << a.nome;
  EXPECT_EQ(a.muro.idraulica, b.muro.idraulica) << a.nome;
  EXPECT_TRUE(b.apri) << a.nome;
}

void Uguali(const std::vector<FinestraDati>& a, const std::vector<FinestraDati>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].nome, b[i].nome);
    EXPECT_EQ(a[i].modale, b[i].modale) << a[i].nome;
    EXPECT_TRUE(a[i].campi == b[i].campi) << a[i].nome;
    EXPECT_TRUE(a[i].scelte == b[i].scelte) << a[i].nome;
    Uguali(a[i].via, b[i].via);
  }
}

TEST_F(ScopertaCondivisa, TheSharedFileGivesBackWhatWasFoundAndOnlyToItsOwnBuild) {
  Scoperta trovato = Trovato();
  ASSERT_FALSE(trovato.vie.empty());
  ASSERT_FALSE(trovato.scoperte.empty());
  ASSERT_FALSE(trovato.raggiunte.empty());
  // Names as no window gives them, so that the escapes are read back too.
  trovato.vie.front().nome += "\ta\\tb\\\nc\\";
  trovato.scoperte.front().campi.push_back({atti::Campo::Cella, 3, 2, 1, ""});
  trovato.raggiunte.back().scelte.push_back({atti::Scelta::Radio, 7, "x\ny\t"});

  const std::string timbro = atti::TimbroProgramma();
  ASSERT_FALSE(timbro.empty());
  const std::string testo = atti::ScriviScoperta(trovato, timbro);
  const std::optional<Scoperta> letto = atti::LeggiScoperta(testo, timbro);
  ASSERT_TRUE(letto);
  ASSERT_EQ(letto->vie.size(), trovato.vie.size());
  for (std::size_t i = 0; i < trovato.vie.size(); ++i) Uguali(trovato.vie[i], letto->vie[i]);
  Uguali(trovato.scoperte, letto->scoperte);
  Uguali(trovato.raggiunte, letto->raggiunte);
  EXPECT_EQ(atti::ScriviScoperta(*letto, timbro), testo);

  // Not read: another build's, another version's, a file cut short or
  // followed by more.
  EXPECT_FALSE(atti::LeggiScoperta(testo, timbro + "0"));
  std::string versione = testo;
  versione[versione.find('\n') - 1] += 1;
  EXPECT_FALSE(atti::LeggiScoperta(versione, timbro));
  for (std::size_t taglio : {std::size_t(0), testo.size() / 3, testo.size() / 2, testo.size() - 5})
    EXPECT_FALSE(atti::LeggiScoperta(testo.substr(0, taglio), timbro)) << taglio;
  EXPECT_FALSE(atti::LeggiScoperta(testo + "via\n", timbro));

  // The file the shards read: what this process found, whole or not at all.
  if (const char* file = std::getenv("QOR_SCOPERTA_SCRIVI")) {
    const std::string prova = std::string(file) + "." + std::to_string(getpid());
    {
      std::ofstream out(prova, std::ios::binary | std::ios::trunc);
      out << atti::ScriviScoperta(Trovato(), timbro);
      ASSERT_TRUE(out.good()) << prova;
    }
    std::error_code e;
    std::filesystem::rename(prova, file, e);
    ASSERT_FALSE(e) << e.message();
  }
}

}  // namespace test_ScopertaCondivisa
