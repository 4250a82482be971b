// Values a damaged or hand-written file holds where no wall's can be (not
// finite, or past any quantity: 1e300, 1e15) in every signed document: the
// report and its summary in both languages print "--", the seismic filing
// and its tables "N.D.", never the value's 300 digits, "NAN" or an exponent.
// The bill prices no drilling for piles its section rule refuses.

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <regex>
#include <string>

#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/RisultatiPassi.h"
#include "model/Sisma.h"
#include "model/Terreno.h"
#include "model/Tipologia.h"
#include "model/U_gestionefasi.h"
#include "report/Esportazionesismica.h"
#include "report/Qorrel2.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/TempFolder.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RelazioneTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"
#include "tests/report/RtfCheck.h"

namespace test_numeri_stampabili {

using capitoli_prova::Contiene;
using capitoli_prova::Piano;

// What no document may print: a number in exponent form, more digits than
// any quantity has, a value that is no number.
void SenzaSpazzatura(const std::string& testo, const std::string& documento) {
  // Two exponent digits at least: the filing asks of "5.0E-4 m/s" in its own words.
  static const std::regex esponente(R"(\d[eE][+-]?\d\d)");
  static const std::regex cifre(R"(\d{16,})");
  static const std::regex nonNumero(R"(\b-?(inf|nan)\b)", std::regex::icase);
  std::smatch m;
  EXPECT_FALSE(std::regex_search(testo, m, esponente)) << documento << ": " << m.str(0);
  EXPECT_FALSE(std::regex_search(testo, m, cifre)) << documento << ": " << m.str(0);
  EXPECT_FALSE(std::regex_search(testo, m, nonNumero)) << documento << ": " << m.str(0);
}

// The seismic set of a site with an ultimate and a damage state.
void Sisma(double st) {
  OPZIONI_SISMA& s = OpzioniSisma[1];
  s.AgSLUms = 1.962;
  s.AgSLEms = 0.981;
  s.F0SLU = 2.5;
  s.F0SLE = 2.4;
  s.SsSLU = 1.2;
  s.SsSLE = 1.3;
  s.St = st;
  s.Topografia = 0;
  s.Sottosuolo = SOTTOSUOLO_B;
}

// The filing and its tables, written as the command writes them.
std::string Deposito() {
  relazione_prova::StiliDefault stili;
  TempFolder cartella;
  const std::string percorso = cartella / kFileEsportazioneSismica;
  const std::string nome = Relazione.NomeFile;
  Relazione.NomeFile = percorso;
  {
    bool ok = false;
    RelazioneQOR r(ok, percorso, "QOR", false, true);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(r.EsportaDatiSismici());
  }
  Relazione.NomeFile = nome;
  std::string testo = Piano(ReadText(percorso));
  for (const auto& f : std::filesystem::directory_iterator(cartella.Path()))
    if (f.path().extension() != ".rtf") testo += "\n" + ReadText(f.path());
  return testo;
}

// The same value in a soil's unit weight, a phase's depth, a water level, a
// site's amplification: through the data chapters, the phases' descriptions,
// the settings and the filing.
TEST(NumeriStampabili, AValueNoWallHasPrintsAsNotComputableInEveryDocument) {
  const double inf = std::numeric_limits<double>::infinity();
  for (double v : {1e300, -1e300, inf, std::numeric_limits<double>::quiet_NaN(), 1e15}) {
    SCOPED_TRACE(v);
    ParatiaProva progetto;
    CartellaProgetto cartella;
    Terreni[0].gamma = v;
    OperazioniFase[0].hScavo = v;
    Sisma(v);
    Relazione.Combinazioni.Clear();
    for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) Relazione.Combinazioni.Add(1);
    risultati_prova::CapitoliProgrammaRegistrati capitoli;
    for (bool inglese : {false, true}) {
      const std::string completa = Piano(capitoli_prova::RelazioneCompleta(inglese));
      SenzaSpazzatura(completa, inglese ? "report, English" : "report");
      SenzaSpazzatura(Piano(capitoli_prova::RelazioneScritta(1, inglese)), inglese ? "summary, English" : "summary");
      const std::string fase = GetDescrizioneFase(0, inglese);
      EXPECT_TRUE(Contiene(fase, " -- "));
      EXPECT_TRUE(Contiene(completa, fase));
    }
    const std::string deposito = Deposito();
    SenzaSpazzatura(deposito, "filing");
    EXPECT_TRUE(Contiene(deposito, "Amplificazione topografica orizzontale\tN.D."));
  }
}

// Piles of a negative diameter: refused by their section rule, so neither
// cast, reinforced nor drilled in the bill.
TEST(NumeriStampabili, TheBillPricesNoDrillingForPilesTheSectionRuleRefuses) {
  ParatiaProva progetto;
  CartellaProgetto cartella;
  Tipologia.diametro = -80;
  Relazione.Combinazioni.Clear();
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) Relazione.Combinazioni.Add(1);
  risultati_prova::CapitoliProgrammaRegistrati capitoli;
  const std::string computo = risultati_prova::CapitoloComputo(Piano(capitoli_prova::RelazioneCompleta(false)));
  ASSERT_FALSE(computo.empty());
  for (const char* riga : {"Perforazione\t[m]\t--", "Perforazione\t(m)\t--", "Volume calcestruzzo\t(m3)\t--",
                           "Costo perforazione\tEuro\t--", "Costo totale pali della paratia\tEuro\t--"})
    EXPECT_TRUE(Contiene(computo, riga));
}

}  // namespace test_numeri_stampabili
