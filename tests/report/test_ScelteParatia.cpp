// The wall windows' switches as a data file or the old text may hold them:
// how a steel section is given (per metre, a catalogue profile, an element
// of the user's), the rows' stiffness (the single element or the section),
// the head beam and the continuous diaphragm. A value none of the window's
// choices holds is told on opening and import where the wall reads it, and
// kept. A steel wall given in no way the window offers has no
// count, width or resistance: its checks, its steel and its elements print
// no result. The other switches are read as on when not 0, or by nothing:
// the documents are those of a choice the window offers.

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
#include "model/Inviluppi.h"
#include "model/RisultatiPassi.h"
#include "model/SezioneCostruibile.h"
#include "model/Tipologia.h"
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

namespace test_scelte_paratia {

using Bytes = std::vector<std::uint8_t>;

constexpr const char* kAvviso = "Valori fuori dai limiti delle finestre";
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
// The error a wall's section its rule refuses is listed with.
constexpr std::int32_t kErroreSezione = 1121;

// A switch of the wall's record: its label in the message, its offset in
// the stored record, its member.
struct Interruttore {
  const char* riga;
  std::size_t offset;
  std::int32_t TIPOLOGIA_PARATIA::*membro;
  std::int32_t scelte;  // the window's choices, 0 to scelte - 1
};
constexpr Interruttore kResistenza{"Paratia - Parametri di resistenza: ", 36, &TIPOLOGIA_PARATIA::parametriResistenza,
                                   3};
constexpr Interruttore kInerzia{"Paratia - Inerzia palificata: ", 40, &TIPOLOGIA_PARATIA::inerziaPalificata, 2};
constexpr Interruttore kCordolo{"Paratia - Cordolo in testa: ", 104, &TIPOLOGIA_PARATIA::cordolo, 2};
constexpr Interruttore kSetto{"Paratia - Setto continuo: ", 108, &TIPOLOGIA_PARATIA::settoContinuo, 2};

// The messages that tell values outside their windows' ranges, and those of
// them that name `riga`.
struct Avvisi {
  int n = 0;
  int riga = 0;
};

Avvisi Letti(const ScriptedServices& ui, const char* riga) {
  Avvisi a;
  for (const auto& m : ui.Messages()) {
    if (m.text.rfind(kAvviso, 0) != 0) continue;
    ++a.n;
    a.riga += m.text.find(riga) != std::string::npos;
  }
  return a;
}

// The wall's stored section checks that read as passing.
int SezioniPassate() {
  int passate = 0;
  const std::int32_t passi = std::int32_t(std::min(RisVerifiche.size(), PassiAnalisi.size()));
  for (std::int32_t i = 0; i < passi; ++i)
    for (const VERIFICA_SEZIONE& v : RisVerifiche[std::size_t(i)]) passate += !SezioneFallisce(i, v);
  return passate;
}

struct Aperto {
  int letto = 0;
  std::int32_t valore = 0;
  Avvisi avvisi;
  std::vector<std::int32_t> errori;
  int passate = 0;
  std::string documenti;
};

// The tests' wall `tipo`, checked and saved; the switch set to `v` in its
// file, and opened.
Aperto Apri(TipoProva tipo, const Interruttore& s, std::int32_t v) {
  CartellaProgetto cartella;
  CostruisciParatiaProva({.tipo = tipo});
  RunVerifiche();
  const Bytes record = [] {
    ZuWriter w;
    Tipologia.Write(w);
    return w.Take();
  }();
  EXPECT_EQ(ProjectSave(), 1);
  Bytes file = ReadBytes(cartella.Dati());
  const auto p = std::search(file.begin(), file.end(), record.begin(), record.end());
  EXPECT_NE(p, file.end());
  if (p == file.end()) return {};
  std::memcpy(&*(p + std::ptrdiff_t(s.offset)), &v, sizeof v);
  WriteBytes(cartella.Dati(), file);
  RipristinaParatiaProva();
  Aperto a;
  int nudo = -1;
  a.letto = ProjectLoad(cartella.Zuq(), nudo);
  a.valore = Tipologia.*s.membro;
  a.avvisi = Letti(cartella.ui, s.riga);
  a.errori = risultati_prova::CodiciErrori();
  a.passate = SezioniPassate();
  a.documenti = risultati_prova::DocumentiFirmati();
  return a;
}

bool Scelta(const Interruttore& s, std::int32_t v) { return v >= 0 && v < s.scelte; }

// Each switch on a wall whose window enables it, at each of the window's
// choices and past them: told when outside, kept; the documents those of
// the choice the program reads the value as. A switch the wall does not read
// (the head beam under a stem) is told by nothing.
TEST(ScelteParatia, ASwitchNoneOfItsChoicesHoldsIsToldOnOpeningAndPrintsNoResultOfIt) {
  risultati_prova::ControlliAllaLettura controlli;
  struct Caso {
    TipoProva tipo;
    Interruttore s;
    bool letto;  // whether this wall reads it
  };
  const Caso casi[] = {
      {TipoProva::Acciaio, kResistenza, true}, {TipoProva::PaliSfalsati, kInerzia, true},
      {TipoProva::Pali, kInerzia, false},      {TipoProva::Pali, kCordolo, true},
      {TipoProva::PaliConMuro, kCordolo, false}, {TipoProva::Setto, kSetto, true},
      {TipoProva::Pali, kSetto, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::string(c.s.riga) + " wall " + std::to_string(int(c.tipo)));
    const Aperto base = Apri(c.tipo, c.s, Tipologia.*c.s.membro);
    ASSERT_EQ(base.letto, 1);
    EXPECT_EQ(base.avvisi.n, 0);
    for (std::int32_t v : {0, 1, 2, 3, -1, kMin, kMax}) {
      SCOPED_TRACE(v);
      const Aperto a = Apri(c.tipo, c.s, v);
      ASSERT_EQ(a.letto, 1);
      EXPECT_EQ(a.valore, v);
      EXPECT_EQ(a.avvisi.riga, c.letto && !Scelta(c.s, v) ? 1 : 0);
      if (c.s.membro == kResistenza.membro) {
        if (Scelta(c.s, v)) continue;
        // No way of giving the section: refused, no check passes, no steel priced.
        EXPECT_NE(std::find(a.errori.begin(), a.errori.end(), kErroreSezione), a.errori.end());
        EXPECT_GT(base.passate, 0) << "no proof: the wall passes nothing";
        EXPECT_EQ(a.passate, 0);
        const std::string computo = risultati_prova::CapitoloComputo(a.documenti);
        EXPECT_TRUE(capitoli_prova::Contiene(computo, "Quantità acciaio\t(Kg)\t--\n"));
        EXPECT_TRUE(capitoli_prova::Contiene(computo, "Costo totale paratia\tEuro\t--\n"));
        EXPECT_TRUE(capitoli_prova::NonContiene(computo, "Numero di profilati"));
        EXPECT_TRUE(capitoli_prova::NonContiene(computo, "Area della sezione"));
        continue;
      }
      // The head beam and the continuous diaphragm are read as on when not
      // 0, the rows' stiffness by nothing but the analysis.
      const bool comeBase = c.s.membro == kInerzia.membro || (v != 0) == (base.valore != 0);
      if (comeBase) {
        EXPECT_TRUE(a.documenti == base.documenti);
        EXPECT_EQ(a.passate, base.passate);
      }
    }
  }
}

// The old text's wall: its type's line and the line of its section, whose
// fields are diameter, row spacing, spacing, alignment, how a steel section
// is given, the rows' stiffness, rows, thickness, panel length, area,
// inertia, modulus, shear factor, ultimate moment, head beam, continuous
// diaphragm.
constexpr const char* kParete = "0\n60  2.5  1.2 0  1  0  1  0.8  2.5  0  0  0  0  0 1  0\n";
constexpr std::size_t kCampoResistenza = 4, kCampoInerzia = 5, kCampoFile = 6, kCampoCordolo = 14,
                      kCampoSetto = 15;

std::string Parete(std::int32_t tipo, std::vector<std::pair<std::size_t, std::int64_t>> interi) {
  // A steel section the rules take, per metre or per element.
  std::vector<std::string> campi = {"60", "2.5", "1.2", "0", "1", "0", "1", "0.8", "2.5",
                                    "150", "24790", "2000", "1.2", "50000", "1", "0"};
  for (const auto& [k, v] : interi) campi[k] = std::to_string(v);
  std::string riga = std::to_string(tipo) + "\n";
  for (const std::string& c : campi) riga += c + " ";
  riga.back() = '\n';
  return riga;
}

// Each switch in the old text, on a wall that reads it: told on import when
// none of its choices holds it, or the text refused whole, as a section the
// rules refuse; a choice imports untold.
TEST(ScelteParatia, ASwitchNoneOfItsChoicesHoldsIsToldOnImport) {
  struct Caso {
    const char* nome;
    std::int32_t tipo;
    std::size_t campo;
    const char* riga;
    std::int32_t scelte;
    std::vector<std::pair<std::size_t, std::int64_t>> altri;
  };
  const Caso casi[] = {
      {"steel", PARATIA_ACCIAIO, kCampoResistenza, kResistenza.riga, 3, {{kCampoCordolo, 0}}},
      {"two rows of piles", PARATIA_PALI, kCampoInerzia, kInerzia.riga, 2, {{kCampoFile, 2}, {kCampoCordolo, 0}}},
      {"piles", PARATIA_PALI, kCampoCordolo, kCordolo.riga, 2, {}},
      {"diaphragm", PARATIA_SETTO, kCampoSetto, kSetto.riga, 2, {{kCampoCordolo, 0}}},
  };
  ImportazioneDiProva importazione;
  for (const Caso& c : casi)
    for (std::int32_t v : {0, 1, 2, 3, -1, kMin, kMax}) {
      SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(v));
      std::string testo = TestoImportazione();
      auto interi = c.altri;
      interi.push_back({c.campo, v});
      Sostituisci(testo, kParete, Parete(c.tipo, interi));
      RipristinaParatiaProva();
      ScriptedServices ui;
      ScopedPlatformServices installato{ui};
      const int esito = importazione.Importa(testo);
      const bool scelta = v >= 0 && v < c.scelte;
      if (scelta) {
        // The text gives no steel element a height: one given per element is
        // refused by it.
        if (c.campo != kCampoResistenza || v == RESISTENZA_A_METRO) {
          EXPECT_EQ(esito, 1);
        }
        EXPECT_EQ(Letti(ui, c.riga).riga, 0);
      } else if (esito == 1) {
        EXPECT_EQ(Letti(ui, c.riga).riga, 1);
      } else {
        EXPECT_FALSE(ui.Messages().empty()) << "refused untold";
      }
      RipristinaParatiaProva();
    }
}

}  // namespace test_scelte_paratia
