#pragma once
// What the tests of the data file share (test_Zu_files*.cpp): the messages
// they expect, loading a job folder, the stored results and stem bars they
// put in and look for, and a sweep's tally.

#include "model/Zu_files.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>
#include <cstring>
#include <functional>

#include "foundation/U_errori.h"
#include "foundation/Zu_file.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_stream.h"
#include "foundation/Zu_unita.h"
#include "model/Armatura.h"
#include "model/Carico.h"
#include "model/Combinazione.h"
#include "model/Condizione.h"
#include "model/ClearLavoro.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/DiagrammiCarichi.h"
#include "model/Inviluppi.h"
#include "model/Materiali.h"
#include "model/NuovoLavoro.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"
#include "model/Puntoni.h"
#include "model/RisultatiPassi.h"
#include "model/SezioneCostruibile.h"
#include "model/Sisma.h"
#include "model/StatoModello.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/U_quaketab.h"
#include "model/U_statusfile.h"
#include "model/VerificheMuro.h"
#include "model/Vincolo.h"
#include "model/Zu_filesrisultati.h"
#include "tests/common/LetturaEnorme.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/FileDatiVersione.h"
#include "tests/fixture/ProgettoDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/RisultatiDiProva.h"
#include "tests/model/ModelTestUtil.h"

namespace fs = std::filesystem;

namespace test_Zu_files {

// The refusal of a data file that does not hold a project, naming it.
inline std::string NonValido(const CartellaProgetto& c) { return "File dati non valido!!\n" + c.Dati().string(); }
constexpr const char* kLetturaRisultati = "Lettura risultati fallita.";
// Results an older analysis computed, dropped on opening: the message then lists why.
constexpr const char* kRisultatiVecchi = "I risultati salvati nel file non sono stati letti e l'analisi sarà annullata:";

inline bool Contiene(const std::vector<std::string>& testi, const std::string& parte) {
  return std::any_of(testi.begin(), testi.end(),
                     [&](const std::string& t) { return t.find(parte) != std::string::npos; });
}

inline int Carica(const CartellaProgetto& c) {
  int bare = -1;
  const int esito = ProjectLoad(c.Zuq(), bare);
  EXPECT_EQ(bare, 0);
  return esito;
}

// ---- a writer of the older layouts, block by block: FileDatiVersione.h ----

using namespace file_versione;

// Two stored steps with nodes, sections, displacements and pressures, a strut
// force and an error entry.
inline void AggiungiRisultati(RisultatiDiProva& ris) {
  for (int k = 0; k < 2; ++k) {
    ris.AggiungiPasso(COMBINAZIONE_A1M1, k);
    ris.Passo(k).Fase = k;  // by phases, as the engine numbers them
    ris.Momenti(k, {0.0, 10.0 * (k + 1), -5.0, 2.0});
    ris.Spostamenti(k, {0.1, 0.2, 0.3, 0.4});
    ris.Pressioni(k, {{0.0, 1.0}, {100.0, 2.0}});
  }
  ris.Nodi({0.0, 100.0, 200.0, 300.0});
  RisultatiAnalisi.TipoAnalisi = ANALISI_FASI;
  FilePuntoni[0].AllocRisultati(2);
  FilePuntoni[0].Sforzo[1] = -42.0;
  AddError(1120, 1, 0, 3, -1, -1, -1);
  Lavoro.risultati = 1;
  Lavoro.falda = 0;
}

class FileDati : public ::testing::Test {
 protected:
  CartellaProgetto cartella;
  void SetUp() override { CostruisciProgetto(); }
};

// A file-reading switch off for the life of the object.
class LetturaSpenta {
 public:
  explicit LetturaSpenta(std::int32_t& interruttore) : interruttore_(interruttore), prima_(interruttore) {
    interruttore = 0;
  }
  ~LetturaSpenta() { interruttore_ = prima_; }
  LetturaSpenta(const LetturaSpenta&) = delete;
  LetturaSpenta& operator=(const LetturaSpenta&) = delete;

 private:
  std::int32_t& interruttore_;
  std::int32_t prima_;
};

// The two switches that leave stored results unread.
struct Interruttore {
  const char* nome;
  std::int32_t* interruttore;
};
const Interruttore kInterruttori[] = {{"Leggi risultati analisi off", &OpzLetturaRisultati},
                                      {"Leggi armature off", &OpzLetturaArmature}};

// ---- the stem's bars ----

constexpr const char* kFerriIllegibili =
    "I ferri del muro salvati nel file non sono leggibili: il progetto è stato aperto senza di essi.";
constexpr const char* kTagFerri = "QORFERR1";

// The stem bars in use as the file stores each, one after the other: what
// the user drew, compared byte for byte.
inline Bytes ImmagineFerri() {
  ZuWriter w;
  for (std::size_t i = 0; i < FerriMuroInUso(); ++i) WriteItem(w, FerriMuro[i]);
  return w.Take();
}

// Where the stem bars' own block begins in a data file; npos without one.
inline std::size_t InizioBloccoFerri(const Bytes& b) {
  const std::string tag = kTagFerri;
  const auto at = std::search(b.begin(), b.end(), tag.begin(), tag.end());
  return at == b.end() ? std::string::npos : std::size_t(at - b.begin());
}

// ---- damaged results ----

constexpr const char* kBaseMuroIllegibile =
    "Il file non dice in modo leggibile per quali armature e materiali sono state calcolate le verifiche delle "
    "sezioni del muro: queste risultano non calcolate. Gli altri risultati sono stati letti; per verificare il muro "
    "rieseguire l'analisi.";
constexpr const char* kDomandaSenzaRisultati =
    "Il progetto è stato aperto senza risultati: salvando saranno cancellati. Continuare?";

// A sweep's verdict: the cases that failed, each with its first fault.
struct Esiti {
  int casi = 0;
  std::vector<std::string> falliti;
  void Conta(const std::string& caso, const std::string& errore) {
    ++casi;
    if (!errore.empty()) falliti.push_back(caso + ": " + errore);
  }
  std::string Riassunto() const {
    std::string r = std::to_string(falliti.size()) + " of " + std::to_string(casi) + " cases fail";
    for (std::size_t i = 0; i < std::min<std::size_t>(falliti.size(), 8); ++i) r += "\n  " + falliti[i];
    return r;
  }
};

inline std::string Elenco(const std::vector<std::string>& testi) {
  std::string r = "[";
  for (const std::string& t : testi) r += "\"" + t + "\" ";
  return r + "]";
}

// A step of a case that does nothing.
inline void Nulla() {}

}  // namespace test_Zu_files
