// Values a file holds that no recount or rule of the program can vouch
// for: a row's count of anchors or struts, the wall's count of piles, kept
// as stored when their sizes cannot be counted; an anchor row whose type
// names none; the seismic site's grid points. The tests' wall with stored
// results is saved holding them and opened; the signed documents print
// "--" for them and judge nothing by them, while the untouched wall prints
// its own values as before.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "model/Conteggi.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Puntoni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/SezioneCostruibile.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_quaketab.h"
#include "platform/ScriptedServices.h"
#include "report/Esportazionesismica_sicurezza.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_conteggi_non_rifatti {

using capitoli_prova::Piano;

constexpr std::int32_t kMassimo = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinimo = std::numeric_limits<std::int32_t>::min();

// What an opened wall shows of itself.
struct Aperto {
  std::string relazione;  // the full Italian report, plain text
  std::optional<double> fsCollassoTiranti;  // as the seismic filing files it
};

Aperto Apri(const std::function<void()>& guasta, TipoProva tipo = TipoProva::Pali) {
  ScriptedServices ui;
  ScopedPlatformServices installato{ui};
  CartellaProgetto cartella;
  CostruisciParatiaProva({.tipo = tipo});
  guasta();
  const ParatiaRiaperta r = SalvaERiapriParatiaProva();
  EXPECT_TRUE(r.salvato && r.letto);
  Aperto a;
  Relazione.Combinazioni.Clear();
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) Relazione.Combinazioni.Add(1);
  {
    risultati_prova::CapitoliProgrammaRegistrati capitoli;
    a.relazione = Piano(capitoli_prova::RelazioneCompleta(false));
  }
  a.fsCollassoTiranti = FSCollassoTiranti();
  RipristinaParatiaProva();
  return a;
}

// The lines of `testo` holding `n` as a cell or a figure of its own.
std::string Stampato(const std::string& testo, std::int32_t n) {
  const std::regex cella("(^|[|\t ])" + std::to_string(n) + "(\\||\t|\n|$)");
  std::string righe;
  std::size_t inizio = 0;
  while (inizio < testo.size()) {
    std::size_t fine = testo.find('\n', inizio);
    if (fine == std::string::npos) fine = testo.size();
    const std::string riga = testo.substr(inizio, fine - inizio);
    if (std::regex_search(riga, cella)) righe += riga + "\n";
    inizio = fine + 1;
  }
  return righe;
}

// The line starting with `etichetta`, empty when none.
std::string Riga(const std::string& testo, const std::string& etichetta) {
  const std::size_t p = testo.find(etichetta);
  if (p == std::string::npos) return {};
  return testo.substr(p, testo.find('\n', p) - p);
}

// The report's cells of the line starting with `inizio`, split at "|".
std::vector<std::string> Celle(const std::string& testo, const std::string& inizio) {
  const std::size_t p = testo.find("\n" + inizio);
  if (p == std::string::npos) return {};
  const std::string riga = testo.substr(p + 1, testo.find('\n', p + 1) - p - 1);
  std::vector<std::string> celle;
  std::size_t i = 0;
  for (std::size_t j; (j = riga.find('|', i)) != std::string::npos; i = j + 1) celle.push_back(riga.substr(i, j - i));
  return celle;
}

struct Conteggio {
  const char* nome;
  TipoProva tipo;
  std::function<std::int32_t&()> numero;  // the stored count
  std::function<void()> rifiuta;  // makes the sizes it is counted from refused
  std::vector<const char*> righe;  // the lines that print it, "--" when refused
};

const Conteggio kConteggi[] = {
    {"anchor row 1", TipoProva::Pali, []() -> std::int32_t& { return FileTiranti[0].nTiranti; },
     [] { FileTiranti[0].franco = -1; }, {}},
    {"strut row 1", TipoProva::Pali, []() -> std::int32_t& { return FilePuntoni[0].NumeroPuntoni; },
     [] { FilePuntoni[0].Franco = -1; }, {}},
    {"piles", TipoProva::Pali, []() -> std::int32_t& { return Tipologia.nPali; }, [] { Tipologia.interasse = -1; },
     {"Numero totale di pali", "Numero di pali\t", "Numero di pali per metro lineare"}},
    {"micropiles", TipoProva::Micropali, []() -> std::int32_t& { return Tipologia.nPali; },
     [] { Tipologia.interasse = -1; },
     {"Numero totale di micropali", "Numero di micropali\t", "Numero di micropali per metro lineare"}},
    // A T wall's panels are typed, and the length is made of them: a count
    // its window could not hold is no wall's.
    {"T panels", TipoProva::SezioneT, []() -> std::int32_t& { return Tipologia.nElementi; }, [] {},
     {"Numero elementi"}},
};

// A count recounted on opening prints as counted; one whose sizes cannot be
// counted keeps what the file held, which is no figure: every line that
// prints it says "--", and nothing divides or multiplies by it.
TEST(ConteggiNonRifatti, AStoredCountNoRecountReachesIsPrintedAsNone) {
  for (const Conteggio& c : kConteggi) {
    std::int32_t contato = 0;
    const Aperto base = Apri([&c, &contato] { contato = c.numero(); }, c.tipo);
    ASSERT_GT(contato, 0) << c.nome;
    EXPECT_FALSE(Stampato(base.relazione, contato).empty()) << c.nome << ": the count not printed";
    for (const char* r : c.righe) {
      SCOPED_TRACE(std::string(c.nome) + ", untouched, " + r);
      const std::string riga = Riga(base.relazione, r);
      ASSERT_FALSE(riga.empty());
      EXPECT_EQ(riga.find("--"), std::string::npos) << riga;
    }
    for (std::int32_t n : {-5, -123457, kMassimo}) {
      SCOPED_TRACE(std::string(c.nome) + ", stored count " + std::to_string(n));
      const Aperto a = Apri(
          [&c, n] {
            c.rifiuta();
            c.numero() = n;
          },
          c.tipo);
      const std::string righe = Stampato(a.relazione, n);
      EXPECT_TRUE(righe.empty()) << "the stored count printed:\n" << righe;
      for (const char* r : c.righe) {
        const std::string riga = Riga(a.relazione, r);
        EXPECT_NE(riga.find("--"), std::string::npos) << riga;
      }
    }
  }
}

// A T wall's count of panels past its window's range (1 to 999) is told on
// opening and kept, with the length and the results it came with; the bill
// measures nothing by it. At the range's ends the count is the wall's.
TEST(ConteggiNonRifatti, ATWallsPanelsNoWindowHoldsAreToldAndMeasureNothing) {
  struct Caso {
    std::int32_t n;
    bool tenuto;  // within the window's range
  };
  const Caso casi[] = {{1, true}, {999, true}, {0, false}, {-5, false}, {1000, false}, {kMassimo, false},
                       {kMinimo, false}};
  risultati_prova::ControlliAllaLettura controlli;
  for (const Caso& c : casi) {
    SCOPED_TRACE("T panels " + std::to_string(c.n));
    CartellaProgetto cartella;
    CostruisciParatiaProva({.tipo = TipoProva::SezioneT});
    Tipologia.nElementi = c.n;
    // The length and the anchors along it as the window's edit makes them,
    // for a count it holds; any other keeps the ones the project had.
    if (c.tenuto) RicontaDerivati();
    const double lunghezza = Dimensioni.lunghezza;
    const ParatiaRiaperta r = SalvaERiapriParatiaProva();
    ASSERT_TRUE(r.salvato && r.letto);
    // Told by its range, or, where the section's rule refuses it, in the
    // error list with the wall's error.
    int detti = 0;
    for (const auto& m : cartella.ui.Messages()) detti += m.text.find("Paratia - Numero elementi") != std::string::npos;
    const std::optional<Impedimento> rifiuto = ImpedimentoParatia();
    const std::vector<std::int32_t> codici = risultati_prova::CodiciErrori();
    if (rifiuto) detti += std::find(codici.begin(), codici.end(), rifiuto->errore) != codici.end();
    EXPECT_EQ(detti, c.tenuto ? 0 : 1);
    EXPECT_EQ(Tipologia.nElementi, c.n);
    EXPECT_EQ(Dimensioni.lunghezza, lunghezza) << "the length was made of the count";
    EXPECT_NE(Lavoro.risultati, 0);
    Relazione.Combinazioni.Clear();
    for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) Relazione.Combinazioni.Add(1);
    std::string relazione;
    {
      risultati_prova::CapitoliProgrammaRegistrati capitoli;
      relazione = Piano(capitoli_prova::RelazioneCompleta(false));
    }
    const std::string computo = risultati_prova::CapitoloComputo(relazione);
    ASSERT_FALSE(computo.empty());
    EXPECT_FALSE(std::regex_search(computo, std::regex("-[0-9]"))) << computo;
    const std::string riga = Riga(relazione, "Numero elementi");
    EXPECT_NE(riga.find(c.tenuto ? std::to_string(c.n) : std::string("--")), std::string::npos) << riga;
    // The totals are the panel's figures times the count, or none.
    const std::string volume = Riga(computo.substr(computo.find("per tutta la paratia")), "Volume calcestruzzo");
    EXPECT_EQ(volume.find("--") != std::string::npos, !c.tenuto) << volume;
    RipristinaParatiaProva();
  }
}

// Every line of `testo` as its cells, split at "|".
std::vector<std::vector<std::string>> Tabelle(const std::string& testo) {
  std::vector<std::vector<std::string>> righe;
  std::size_t inizio = 0;
  while (inizio < testo.size()) {
    std::size_t fine = testo.find('\n', inizio);
    if (fine == std::string::npos) fine = testo.size();
    const std::string riga = testo.substr(inizio, fine - inizio) + "|";
    std::vector<std::string> celle;
    std::size_t i = 0;
    for (std::size_t j; (j = riga.find('|', i)) != std::string::npos; i = j + 1) celle.push_back(riga.substr(i, j - i));
    righe.push_back(celle);
    inizio = fine + 1;
  }
  return righe;
}

// The rows tables print the count in a cell of the row: "--" there, in the
// row the untouched wall prints with its count.
TEST(ConteggiNonRifatti, ARowsCountNoRecountReachesIsACellOfNone) {
  struct Cella {
    const char* nome;
    std::function<std::int32_t&()> numero;
    std::function<void()> rifiuta;
    std::size_t colonna;  // of the count; the cells before it but the clearance name the row
  };
  const Cella celle[] = {
      {"anchor row 1", []() -> std::int32_t& { return FileTiranti[0].nTiranti; }, [] { FileTiranti[0].franco = -1; }, 7},
      {"strut row 1", []() -> std::int32_t& { return FilePuntoni[0].NumeroPuntoni; }, [] { FilePuntoni[0].Franco = -1; },
       3},
  };
  for (const Cella& c : celle) {
    SCOPED_TRACE(c.nome);
    std::int32_t contato = 0;
    const Aperto base = Apri([&c, &contato] { contato = c.numero(); });
    const Aperto a = Apri([&c] {
      c.rifiuta();
      c.numero() = -5;
    });
    // The anchor rows' clearance is their fifth cell, the struts' none before the count.
    const std::size_t chiave = std::min<std::size_t>(c.colonna, 4);
    int trovate = 0;
    for (const std::vector<std::string>& b : Tabelle(base.relazione)) {
      if (b.size() <= c.colonna || b[0] != "1" || b[c.colonna] != std::to_string(contato)) continue;
      for (const std::vector<std::string>& r : Tabelle(a.relazione))
        if (r.size() == b.size() && std::equal(b.begin(), b.begin() + chiave, r.begin())) {
          ++trovate;
          EXPECT_EQ(r[c.colonna], "--");
        }
    }
    EXPECT_GT(trovate, 0) << "no row prints the count";
  }
}

// A force per metre of wall is the row's force times a count over the
// length: a count no recount vouches for gives none.
TEST(ConteggiNonRifatti, AForcePerMetreOfARowNoRecountReachesIsNone) {
  ParatiaProva prova;
  ASSERT_FALSE(RisTiranti.empty());
  ASSERT_FALSE(FilePuntoni.empty());
  const auto passo = [](const auto& forze) {
    for (std::int32_t k = 0; k < std::int32_t(PassiAnalisi.size()); ++k)
      if (const cPoint2D f = forze(k); f.x != 0 || f.y != 0) return k;
    return -1;
  };
  const std::int32_t kt = passo([](std::int32_t k) { return RisTiranti[0].GetForza(k); });
  const std::int32_t kp = passo([](std::int32_t k) { return FilePuntoni[0].GetForza(k); });
  ASSERT_GE(kt, 0);
  ASSERT_GE(kp, 0);
  EXPECT_TRUE(std::isfinite(RisTiranti[0].GetForza(kt).x));
  EXPECT_TRUE(std::isfinite(FilePuntoni[0].GetForza(kp).x));
  FileTiranti[RisTiranti[0].fila].franco = -1;
  FileTiranti[RisTiranti[0].fila].nTiranti = -5;
  FilePuntoni[0].Franco = -1;
  FilePuntoni[0].NumeroPuntoni = kMassimo;
  EXPECT_FALSE(std::isfinite(RisTiranti[0].GetForza(kt).x));
  EXPECT_FALSE(std::isfinite(RisTiranti[0].GetForza(kt).y));
  EXPECT_FALSE(std::isfinite(FilePuntoni[0].GetForza(kp).x));
}

// An anchor row's type is an index into the anchor types; a row naming none
// is one no one can build: the row rule refuses it, and the anchors' checks
// table prints no factor for it, nor the filing a smallest factor.
TEST(ConteggiNonRifatti, AnAnchorRowOfNoTypeIsRefusedAndJudgedByNoCheck) {
  const Aperto base = Apri([] {});
  // The checks table's row of anchor row 1: number, pull, ..., factor, verdict.
  const std::vector<std::string> intatta = Celle(base.relazione, "1|40000|");
  ASSERT_GE(intatta.size(), 2u) << "no checks row of anchor row 1";
  EXPECT_EQ(intatta[intatta.size() - 2].find("--"), std::string::npos);
  ASSERT_TRUE(base.fsCollassoTiranti.has_value());
  for (std::int32_t k : {2, 7, -1, kMassimo, kMinimo}) {
    SCOPED_TRACE("anchor row 1 type index " + std::to_string(k));
    {
      ParatiaProva prova;
      FileTiranti[0].tipo = k;
      EXPECT_TRUE(ImpedimentoFilaTiranti(FileTiranti[0], 1).has_value());
      EXPECT_TRUE(ImpedimentoFilaTirantiInUso(0).has_value());
    }
    const Aperto a = Apri([k] { FileTiranti[0].tipo = k; });
    const std::vector<std::string> celle = Celle(a.relazione, "1|40000|");
    ASSERT_GE(celle.size(), 2u);
    EXPECT_NE(celle[celle.size() - 2].find("--"), std::string::npos) << "a factor judged";
    EXPECT_FALSE(a.fsCollassoTiranti.has_value()) << *a.fsCollassoTiranti;
  }
}

// The site tool's interpolation points are numbers of its grid, none below
// 0, and -1 for a point it did not set.
TEST(ConteggiNonRifatti, AGridPointNoSiteToolGivesIsPrintedAsNone) {
  struct Caso {
    std::int32_t punto;
    const char* stampato;  // what the line prints for the second point
  };
  const Caso casi[] = {
      {12001, "12000 - 12001 - 12002 - 12003"}, {0, "12000 - 0 - 12002 - 12003"},
      {-1, "12000 - 12002 - 12003"},           {-5, "12000 - -- - 12002 - 12003"},
      {-2, "12000 - -- - 12002 - 12003"},      {kMinimo, "12000 - -- - 12002 - 12003"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE("grid point " + std::to_string(c.punto));
    const Aperto a = Apri([&c] {
      ParametriSito.Latitudine = 45.5;
      ParametriSito.Longitudine = 9.2;
      ParametriSito.PuntiReticolo = {12000, c.punto, 12002, 12003};
    });
    const std::string riga = Riga(a.relazione, "reticolo");
    ASSERT_FALSE(riga.empty());
    EXPECT_NE(riga.find(c.stampato), std::string::npos) << riga;
  }
}

}  // namespace test_conteggi_non_rifatti
