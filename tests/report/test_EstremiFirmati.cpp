// Probes: the tests' wall with one stored value at an extreme, saved and
// opened as a file that holds it; the signed documents read as the engineer
// reads them: the full report and the summary in both languages (the bill
// in the full report) and the seismic filing with its tables. Each case is
// compared with the untouched wall: what is told on opening, the lines no
// untouched document holds that print garbage (nan, inf, an absurd number)
// or a negative quantity in the bill, and whether the English documents
// print "--" where the Italian ones do.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "model/Armatura.h"
#include "model/ClearLavoro.h"
#include "model/Conteggi.h"
#include "model/Carico.h"
#include "model/Combinazione.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Opzioni.h"
#include "model/Puntoni.h"
#include "model/Quantita.h"
#include "model/SezioneCostruibile.h"
#include "model/RisultatiMemorizzati.h"
#include "model/U_quaketab.h"
#include "model/Sisma.h"
#include "model/Terreno.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "platform/ScriptedServices.h"
#include "report/Csvsismica.h"
#include "section/Qor_verifica_armature.h"
#include "report/Esportazionesismica.h"
#include "report/Qorrel2.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/TempFolder.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RelazioneTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_estremi_firmati {

using capitoli_prova::Conta;
using capitoli_prova::Linee;
using capitoli_prova::Piano;

constexpr const char* kAvvisoEstremi = "Valori fuori dai limiti delle finestre";
constexpr double kNaNEstremi = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t kMassimoEstremi = std::numeric_limits<std::int32_t>::max();

struct Firmati {
  int avvisi = 0;
  std::string messaggi;
  std::string it, en, sintesiIt, sintesiEn;  // plain text
  std::string deposito;  // the filing and its tables
  int falliteIt = 0, falliteEn = 0, falliteSintesiIt = 0, falliteSintesiEn = 0;  // failing cells
  std::string impedimento;  // the first rule the opened project breaks, empty for none
  bool risultati = false;   // the stored results kept on opening
};


Firmati Apri(const std::function<void()>& guasta, TipoProva tipo) {
  // The checks the program runs on reading, as it installs them at start.
  risultati_prova::ControlliAllaLettura controlli;
  CartellaProgetto cartella;
  CostruisciParatiaProva({.tipo = tipo});
  // The stored checks the program's own, made for the wall as built: the
  // file then holds one value changed beside them.
  risultati_prova::VerificaSalvaERiapri(guasta);
  Firmati f;
  for (const auto& m : cartella.ui.Messages()) {
    f.avvisi += m.text.rfind(kAvvisoEstremi, 0) == 0;
    f.messaggi += m.text + "\n";
  }
  if (const std::optional<Impedimento> i = ImpedimentoProgetto()) f.impedimento = i->Testo();
  f.risultati = Lavoro.risultati != 0;
  Relazione.Combinazioni.Clear();
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) Relazione.Combinazioni.Add(1);
  {
    risultati_prova::CapitoliProgrammaRegistrati capitoli;
    const std::string fallita = "{" + risultati_prova::PrefissoNonSoddisfatte() + " ";
    const std::string it = capitoli_prova::RelazioneCompleta(false), en = capitoli_prova::RelazioneCompleta(true);
    const std::string sIt = capitoli_prova::RelazioneScritta(1, false), sEn = capitoli_prova::RelazioneScritta(1, true);
    f.falliteIt = Conta(it, fallita);
    f.falliteEn = Conta(en, fallita);
    f.falliteSintesiIt = Conta(sIt, fallita);
    f.falliteSintesiEn = Conta(sEn, fallita);
    f.it = Piano(it);
    f.en = Piano(en);
    f.sintesiIt = Piano(sIt);
    f.sintesiEn = Piano(sEn);
  }
  f.deposito = risultati_prova::DepositoPiano();
  RipristinaParatiaProva();
  return f;
}

// The lines of `t` that `base` does not hold and that print garbage.
std::vector<std::string> Spazzatura(const std::string& base, const std::string& t) {
  const std::vector<std::string> b = Linee(base);
  const std::set<std::string> prima(b.begin(), b.end());
  static const std::regex guasto(R"((^|[^A-Za-z])(-?nan|-?inf|NaN|Inf)([^A-Za-z]|$)|\d{13,}|-2147483648)");
  std::vector<std::string> v;
  for (const std::string& l : Linee(t))
    if (!prima.count(l) && std::regex_search(l, guasto)) v.push_back(l);
  return v;
}

// The bill's lines (its chapter to the next chapter) with a negative number.
std::vector<std::string> ComputoNegativo(const std::string& t) {
  const std::string c = risultati_prova::CapitoloComputo(t);
  static const std::regex negativo(R"((^|[\t| ])-[0-9])");
  std::vector<std::string> v;
  for (const std::string& l : Linee(c))
    if (std::regex_search(l, negativo)) v.push_back(l);
  return v;
}

struct Caso {
  const char* nome;
  TipoProva tipo;
  std::function<void()> guasta;
};

std::string Unite(const std::vector<std::string>& v) {
  std::string s;
  for (std::size_t i = 0; i < v.size() && i < 12; ++i) s += "    " + v[i] + "\n";
  return s;
}

// The lines of `t` no line of `base` is, holding a negative number: after a
// tab, a space, a cell's bar, "=" or "(".
std::vector<std::string> NuoveNegative(const std::string& base, const std::string& t) {
  const std::vector<std::string> b = Linee(base);
  const std::set<std::string> prima(b.begin(), b.end());
  static const std::regex negativo(R"((^|[\t| =(;])-[0-9.]*[1-9])");
  std::vector<std::string> v;
  for (const std::string& l : Linee(t))
    if (!prima.count(l) && std::regex_search(l, negativo)) v.push_back(l);
  return v;
}

// The line of `t` that starts with `etichetta`, empty when none does.
std::string Riga(const std::string& t, const std::string& etichetta) {
  for (const std::string& l : Linee(t))
    if (l.rfind(etichetta, 0) == 0) return l;
  return {};
}

// A wall section its rule refuses (the checks give it "--") prices nothing
// in the bill, in either language: no negative volume, width or cost, and
// no quantity of a wall no one can build priced at 0 beside its steel at
// "--". The piles and the T panels already price such a section "--"; the
// diaphragm prices its trench and concrete from the refused thickness, the
// steel wall lists its refused area, the micropile its refused tube.
TEST(EstremiFirmati, ARefusedSectionPricesNoNegativeOrZeroQuantityInTheBill) {
  struct Caso {
    const char* nome;
    TipoProva tipo;
    std::function<void()> guasta;
    std::vector<const char*> senzaValore;  // bill lines that must end "--"
  };
  const Caso casi[] = {
      {"diaphragm thickness -0.8", TipoProva::Setto, [] { Tipologia.spessore = -0.8; },
       {"Volume calcestruzzo", "Scavo", "Costo scavo", "Costo calcestruzzo (paratia)"}},
      {"diaphragm thickness 0", TipoProva::Setto, [] { Tipologia.spessore = 0; },
       {"Volume calcestruzzo", "Scavo", "Costo scavo", "Costo calcestruzzo (paratia)"}},
      {"steel wall area -1", TipoProva::Acciaio, [] { Tipologia.area = -1; }, {"Area della sezione"}},
      {"micropile tube D -88.8", TipoProva::Micropali, [] { OpzioniArmature.diametroTubolare = -88.8; }, {}},
      // Controls: the kinds that already price a refused section "--".
      {"pile diameter -80", TipoProva::Pali, [] { Tipologia.diametro = -80; },
       {"Volume calcestruzzo", "Costo calcestruzzo (paratia)"}},
      {"T height -80", TipoProva::SezioneT, [] { Tipologia.altezzaT = -80; },
       {"Volume calcestruzzo", "Scavo", "Costo scavo", "Costo calcestruzzo (paratia)"}},
  };
  std::map<int, Firmati> basi;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    if (!basi.count(int(c.tipo))) basi[int(c.tipo)] = Apri([] {}, c.tipo);
    const Firmati& base = basi[int(c.tipo)];
    const Firmati f = Apri(c.guasta, c.tipo);
    ASSERT_GT(Conta(f.it, "--"), Conta(base.it, "--")) << "no proof: the section is not refused";
    for (const std::string* doc : {&f.it, &f.en}) {
      const std::string computo = risultati_prova::CapitoloComputo(*doc);
      const std::string computoBase = risultati_prova::CapitoloComputo(doc == &f.it ? base.it : base.en);
      ASSERT_FALSE(computo.empty());
      EXPECT_EQ(Unite(NuoveNegative(computoBase, computo)), "");
      for (const char* etichetta : c.senzaValore) {
        const std::string r = Riga(computo, etichetta);
        EXPECT_TRUE(r.size() >= 2 && r.substr(r.size() - 2) == "--") << "'" << r << "'";
      }
    }
  }
}

// The checks chapter states the section each check took; a refused one
// took none, and the statement prints no negative size of it.
TEST(EstremiFirmati, ARefusedSectionIsStatedWithNoNegativeSizeInTheChecks) {
  const Caso casi[] = {
      {"pile diameter -80", TipoProva::Pali, [] { Tipologia.diametro = -80; }},
      {"T height -80", TipoProva::SezioneT, [] { Tipologia.altezzaT = -80; }},
      {"steel wall area -1", TipoProva::Acciaio, [] { Tipologia.area = -1; }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const Firmati base = Apri([] {}, c.tipo);
    const Firmati f = Apri(c.guasta, c.tipo);
    for (const auto& [b, t] : {std::pair{&base.it, &f.it}, std::pair{&base.en, &f.en}}) {
      std::vector<std::string> enunciati;
      for (const std::string& l : NuoveNegative(*b, *t))
        if (l.find("verifica") != std::string::npos || l.find("check") != std::string::npos ||
            l.find("resistente") != std::string::npos || l.find("resistant") != std::string::npos)
          enunciati.push_back(l);
      EXPECT_EQ(Unite(enunciati), "");
    }
  }
}

// The seismic filing files a value the windows do not allow as not
// available, as it does a partial factor out of its range: a ground
// acceleration, an amplification or a spectrum's factor below its window's
// minimum is told on opening, and the filing then prints no negative
// seismic demand, capacity or spectrum.
TEST(EstremiFirmati, ASeismicValueBelowItsWindowIsFiledNotAvailable) {
  const Caso casi[] = {
      {"ag -3 m/s2", TipoProva::Pali, [] { OpzioniSisma[1].AgSLUms = -3; }},
      {"Ss -1", TipoProva::Pali,
       [] {
         OpzioniSisma[1].AgSLUms = 1.962;
         OpzioniSisma[1].SsSLU = -1;
       }},
      {"F0 -2", TipoProva::Pali,
       [] {
         OpzioniSisma[1].AgSLUms = 1.962;
         OpzioniSisma[1].F0SLU = -2;
       }},
  };
  const Firmati base = Apri([] {}, TipoProva::Pali);
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const Firmati f = Apri(c.guasta, c.tipo);
    EXPECT_EQ(f.avvisi, 1) << f.messaggi;
    EXPECT_EQ(Unite(NuoveNegative(base.deposito, f.deposito)), "");
  }
}

// A strut row its rule refuses for overlapping struts (a spacing of 1e-300
// m under struts 10 cm wide) is counted by nothing: the data tables print
// no count for it, never the two hundred million struts the counting rule
// makes of that spacing.
TEST(EstremiFirmati, AStrutRowRefusedForOverlapPrintsNoCount) {
  const Firmati f = Apri(
      [] {
        FilePuntoni[0].Interasse = 1e-300;
        RicontaDerivati();
      },
      TipoProva::Pali);
  for (const std::string* doc : {&f.it, &f.en, &f.sintesiIt, &f.sintesiEn}) EXPECT_EQ(Conta(*doc, "200000001"), 0);
}

// The displacement check's rows ("n|type|Ulim|U|") of a full report.
std::vector<std::string> RigheSpostamento(const std::string& t, bool inglese) {
  const std::string titolo = inglese ? "\nCheck displacements\n" : "\nVerifica a spostamento\n";
  std::size_t da = t.find(titolo);
  std::vector<std::string> righe;
  if (da == std::string::npos) return righe;
  static const std::regex riga(R"(^\d+\|[^|]*\|[^|]*\|[^|]*\|$)");
  for (const std::string& l : Linee(t.substr(da + titolo.size()))) {
    if (std::regex_match(l, riga)) righe.push_back(l);
    else if (!righe.empty() && l.empty()) break;
  }
  return righe;
}

// The displacement check judges each step against the tolerated
// displacement Us, which the seismic window takes from 0 to 1 m. One the
// file holds past it is told on opening and judges nothing: the limit
// prints "--" and every step's displacement is shown failing, as under a
// limit no step meets (Us 1 mm here), never passing against 50 m or
// beside a limit of "--".
TEST(EstremiFirmati, ADisplacementLimitPastItsWindowPassesNoStep) {
  const Firmati nessuno = Apri([] { OpzioniSisma[1].Us = 0.001; }, TipoProva::Pali);
  for (bool inglese : {false, true}) {
    const std::vector<std::string> falliti = RigheSpostamento(inglese ? nessuno.en : nessuno.it, inglese);
    ASSERT_FALSE(falliti.empty());
    for (double us : {50.0, 1e300}) {
      SCOPED_TRACE(std::string(inglese ? "English, " : "Italian, ") + (us < 100 ? "Us 50 m" : "Us 1e300 m"));
      const Firmati f = Apri([us] { OpzioniSisma[1].Us = us; }, TipoProva::Pali);
      EXPECT_EQ(f.avvisi, 1) << f.messaggi;
      // The filing states the limit as not available, as it does a partial
      // factor out of its range.
      for (const std::string& l : Linee(f.deposito))
        if (l.find("Valore dello spostamento limite") != std::string::npos) {
          EXPECT_EQ(l.substr(l.size() - 4), "N.D.") << l;
        }
      const std::vector<std::string> righe = RigheSpostamento(inglese ? f.en : f.it, inglese);
      ASSERT_EQ(righe.size(), falliti.size());
      for (std::size_t k = 0; k < righe.size(); ++k) {
        // n|type|Ulim|U|: the limit none, the displacement as a failing one.
        const std::string u = falliti[k].substr(falliti[k].rfind('|', falliti[k].size() - 2));
        const std::string inizio = falliti[k].substr(0, falliti[k].find('|', falliti[k].find('|') + 1) + 1);
        EXPECT_EQ(righe[k], inizio + "--" + u) << "passing: '" << righe[k] << "', failing: '" << falliti[k] << "'";
      }
    }
  }
}

// A stem its rule refuses is checked by nothing, so each of its checks
// fails ("--"): a stem stored with a height no window gives leaves the
// report no fewer failing cells than the stem as built (whose flexure fails
// at 2.50 m), never a check chapter whose every verdict passes. Nor does
// its height move the piles under it: the bill drills each pile as long as
// under the stem as built, or prices it "--".
TEST(EstremiFirmati, ARefusedStemFailsItsChecksAndDrillsNoOtherPiles) {
  const Firmati base = Apri([] {}, TipoProva::PaliConMuro);
  ASSERT_GT(base.falliteIt, 0) << "no proof: the stem as built fails nothing";
  const std::string perforazione = Riga(risultati_prova::CapitoloComputo(base.it), "Perforazione\t[m]");
  ASSERT_FALSE(perforazione.empty());
  const Caso casi[] = {
      {"stem height -2.5", TipoProva::PaliConMuro, [] { Muro.altezza = -2.5; }},
      {"stem plinth width nan", TipoProva::PaliConMuro, [] { Muro.larghezzaFondazione = kNaNEstremi; }},
      {"stem cover -5", TipoProva::PaliConMuro, [] { OpzioniArmature.copriferroMuro = -5; }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const Firmati f = Apri(c.guasta, c.tipo);
    ASSERT_GT(Conta(f.it, "--"), Conta(base.it, "--")) << "no proof: the stem is not refused";
    EXPECT_GE(f.falliteIt, base.falliteIt);
    EXPECT_GE(f.falliteEn, base.falliteEn);
    EXPECT_GE(f.falliteSintesiIt, base.falliteSintesiIt);
    const std::string r = Riga(risultati_prova::CapitoloComputo(f.it), "Perforazione\t[m]");
    EXPECT_TRUE(r == perforazione || r == "Perforazione\t[m]\t--") << r << " against " << perforazione;
  }
}

// The filing's safety factor of the wall's collapse is the least factor of
// its checked sections; a wall section its rule refuses was checked by
// nothing (its checks fail "--" in the report) and files no factor: "N.D.",
// never 0.00 nor a factor of the section as it was before.
TEST(EstremiFirmati, ARefusedSectionFilesNoCollapseFactor) {
  const Caso casi[] = {
      {"piles' bars -5", TipoProva::Pali, [] { ArmaturaParatia.nFerri[0] = -5; }},
      {"cover -20", TipoProva::Pali, [] { OpzioniArmature.copriferro = -20; }},
      {"pile diameter -80", TipoProva::Pali, [] { Tipologia.diametro = -80; }},
      {"diaphragm thickness -0.8", TipoProva::Setto, [] { Tipologia.spessore = -0.8; }},
      {"steel wall area -1", TipoProva::Acciaio, [] { Tipologia.area = -1; }},
  };
  const std::string riga = "Fattore di sicurezza al collasso del sistema di pali o diaframmi\t";
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const Firmati f = Apri(c.guasta, c.tipo);
    ASSERT_NE(f.deposito.find(riga), std::string::npos);
    const std::size_t da = f.deposito.find(riga) + riga.size();
    EXPECT_EQ(f.deposito.substr(da, f.deposito.find('\n', da) - da), "N.D.");
  }
}

// A wall length in plan the file holds past its window's range (1e9 m,
// told on opening) is measured by nothing: the bill prices no drilling,
// concrete, steel or beams over it, never the billions of metres and euro
// the counting rule makes of it.
TEST(EstremiFirmati, AWallLengthPastItsWindowPricesNothing) {
  // Counted over it as the file stores them, so that opening keeps the
  // stored analysis.
  const Firmati f = Apri(
      [] {
        Dimensioni.lunghezza = 1e9;
        RicontaDerivati();
      },
      TipoProva::Pali);
  EXPECT_EQ(f.avvisi, 1) << f.messaggi;
  const std::string computo = risultati_prova::CapitoloComputo(f.it);
  ASSERT_FALSE(computo.empty());
  for (const char* etichetta : {"Numero di pali", "Perforazione\t(m)", "Volume calcestruzzo\t(m", "Costo cordoli",
                                "Costo totale dell'opera"}) {
    const std::string r = Riga(computo, etichetta);
    EXPECT_TRUE(r.size() >= 2 && r.substr(r.size() - 2) == "--") << "'" << r << "'";
  }
  // Nor in English: no figure of nine or more whole digits.
  static const std::regex enorme(R"(\d{9,})");
  for (const std::string& l : Linee(risultati_prova::CapitoloComputo(f.en)))
    EXPECT_FALSE(std::regex_search(l, enorme)) << l;
}

// Rows whose spacing lies past its window (1e-300 m would count two
// hundred million anchors a row, past 32 bits over eleven rows) are not
// counted by it: each keeps its count, and the bill prices no anchor.
TEST(EstremiFirmati, AnchorRowsSpacedPastTheirWindowAreNeitherRecountedNorPriced) {
  ParatiaProva paratia(TipoProva::Pali);
  ASSERT_GT(FileTiranti.Count(), 0);
  const FILE_TIRANTI fila = FileTiranti[0];
  while (FileTiranti.Count() < 11) FileTiranti.Add(fila);
  for (FILE_TIRANTI& f : FileTiranti) f.interasse = 1e-300;
  RicontaDerivati();
  for (const FILE_TIRANTI& f : FileTiranti) EXPECT_EQ(f.nTiranti, fila.nTiranti);
  QUANTITA_PARATIA q;
  CalcolaQuantitaParatia(q);
  const std::optional<double> prezzo = CalcolaQuantitaTiranti(q);
  EXPECT_FALSE(prezzo.has_value() && std::isfinite(*prezzo));
}

// The filing's value on the line that starts with `etichetta` (after its
// last tab).
std::string ValoreDeposito(const std::string& deposito, const std::string& etichetta) {
  const std::string r = Riga(deposito, etichetta);
  return r.empty() ? "(no line)" : r.substr(r.rfind('\t') + 1);
}

// The filing's heights and seismic coefficients are filed from values
// within their windows only: a told embedment or height above ground files
// the wall's depth, the ground profile's depth and its resistances "N.D.";
// seismic data outside their windows file each soil's seismic active and
// passive coefficients (KAE, KPE) "N.D.", as they do the acceleration.
TEST(EstremiFirmati, HeightsAndSeismicDataOutsideTheirWindowsFileNoDepthOrSeismicCoefficient) {
  const Caso altezze[] = {
      {"embedment -5", TipoProva::Pali, [] { Dimensioni.infissione = -5; }},
      {"embedment nan", TipoProva::Setto, [] { Dimensioni.infissione = kNaNEstremi; }},
      {"height above ground -3", TipoProva::Pali, [] { Dimensioni.altezzaFuoriTerra = -3; }},
  };
  const Firmati base = Apri([] {}, TipoProva::Pali);
  ASSERT_NE(ValoreDeposito(base.deposito, "\t\t\tProfondità fondazione [m]"), "N.D.");
  for (const Caso& c : altezze) {
    SCOPED_TRACE(c.nome);
    const Firmati f = Apri(c.guasta, c.tipo);
    EXPECT_EQ(f.avvisi, 1) << f.messaggi;
    EXPECT_EQ(ValoreDeposito(f.deposito, "\t\t\tProfondità fondazione [m]"), "N.D.");
    EXPECT_EQ(ValoreDeposito(f.deposito, "\t\tAltezza del paramento [cm]"), "N.D.");
    // LIVELLO;Z;TP;TS;NS;CUB;CUS;QB;QSC;QST;QTR;CSI_MID;CSI_MIN;KW
    std::string profilo;
    for (const std::string& l : Linee(f.deposito))
      if (l.rfind("1;", 0) == 0 && std::count(l.begin(), l.end(), ';') == 13) profilo = l;
    ASSERT_FALSE(profilo.empty());
    std::vector<std::string> campi;
    std::stringstream s(profilo.substr(0, profilo.find('\r')));
    for (std::string x; std::getline(s, x, ';');) campi.push_back(x);
    ASSERT_EQ(campi.size(), 14u) << profilo;
    for (std::size_t k : {1u, 7u, 8u, 9u, 13u}) EXPECT_EQ(campi[k], "N.D.") << profilo;
  }
  const Caso sismi[] = {
      {"St 101", TipoProva::Pali, [] { OpzioniSisma[1].St = 101; }},
      {"Ss 0.5", TipoProva::Pali, [] { OpzioniSisma[1].SsSLU = 0.5; }},
      {"F0 nan", TipoProva::Pali, [] { OpzioniSisma[1].F0SLU = kNaNEstremi; }},
  };
  for (const Caso& c : sismi) {
    SCOPED_TRACE(c.nome);
    const Firmati f = Apri(c.guasta, c.tipo);
    EXPECT_EQ(f.avvisi, 1) << f.messaggi;
    // ID;Z;GAM_D;GAM_SAT;CU;C;PHI;DELTA;KO;KA;KAE;KP;KPE of each layer.
    int strati = 0;
    for (const std::string& l : Linee(f.deposito)) {
      std::vector<std::string> campi;
      std::stringstream s(l.substr(0, l.find('\r')));
      for (std::string x; std::getline(s, x, ';');) campi.push_back(x);
      if (campi.size() != 13 || campi[0] == "ID" || campi[0].empty()) continue;
      ++strati;
      EXPECT_NE(campi[9], "N.D.") << l;
      EXPECT_EQ(campi[10], "N.D.") << l;
      EXPECT_EQ(campi[12], "N.D.") << l;
    }
    EXPECT_EQ(strati, 3) << f.deposito;
  }
}

// ---- The sweep: every wall type, each stored field at its extremes ----

// A stored field with its window's range (written here from the windows,
// apart from the program's own tables) and a legal value other than the
// test wall's. Counts are stored as integers.
struct CampoEstremo {
  const char* nome;
  std::vector<TipoProva> tipi;  // the walls that hold it; empty: every wall
  double minimo, massimo;
  double legale;  // NaN: none that leaves the rest of the wall sound
  void (*imposta)(double);
  bool intero = false;
};

constexpr double kNessuno = kNaNEstremi;
using enum TipoProva;

// The fields of the records the data file stores, by record.
const std::vector<CampoEstremo>& CampiEstremi() {
  static const std::vector<CampoEstremo> campi = {
      // Soils, water, loads, combinations.
      {"soil gamma", {}, 0, 100000, 1700, [](double v) { Terreni[0].gamma = v; }},
      {"soil gammaSat", {}, 1000, 100000, 2100, [](double v) { Terreni[1].gammaSat = v; }},
      {"soil phi", {}, 0, 100, 30, [](double v) { Terreni[0].phi = v; }},
      {"soil c", {}, 0, 100, 0.3, [](double v) { Terreni[2].c = v; }},
      {"soil delta", {}, 0, 100, 10, [](double v) { Terreni[1].delta = v; }},
      {"water uphill", {}, -10, 100, 3, [](double v) { Falda.profonditaMonte = v; }},
      {"water downhill", {}, 0, 100, 9, [](double v) { Falda.profonditaValle = v; }},
      {"wall load fx", {}, -999999, 999999, 2500, [](double v) { CarichiParatia[0].fx = v; }},
      {"wall load q1", {}, -999999, 999999, 1200, [](double v) { CarichiParatia[1].q1 = v; }},
      {"profile load q1", {}, 0, 99999999, 1500, [](double v) { CarichiProfilo[0].q1 = v; }},
      {"combination coefficient", {}, 0, 100, 1.1, [](double v) { Combinazioni[0].coefficienti[0] = v; }},
      {"psi0", {}, 0, 100, 0.6, [](double v) { CoeffPsi[0].x = v; }},
      // Seismic data.
      {"seismic St", {}, 1, 100, 1.2, [](double v) { OpzioniSisma[1].St = v; }},
      {"seismic Ss", {}, 1, 100, 1.3, [](double v) { OpzioniSisma[1].SsSLU = v; }},
      {"seismic F0", {}, 0, 100, 2.4, [](double v) { OpzioniSisma[1].F0SLU = v; }},
      {"seismic Us", {}, 0, 1, 0.05, [](double v) { OpzioniSisma[1].Us = v; }},
      // Options: factors, prices, reinforcement.
      {"piping factor", {}, 1, 100, 1.5, [](double v) { OpzioniIdrauliche.fsSifonamento = v; }},
      {"heave factor", {}, 1, 100, 1.3, [](double v) { OpzioniIdrauliche.fsSollevamento = v; }},
      {"concrete price", {}, 0, 9999999, 90, [](double v) { Prezzi.prezzoCls = v; }},
      {"wall length in plan", {}, 0.1, 1000, 25, [](double v) { Dimensioni.lunghezza = v; }},
      {"embedment", {}, 0, 100, kNessuno, [](double v) { Dimensioni.infissione = v; }},
      // Supports.
      {"anchor row spacing", {}, 0.5, 100, 2.5, [](double v) { FileTiranti[0].interasse = v; }},
      {"anchor row clearance", {}, 0, 100, 0.8, [](double v) { FileTiranti[0].franco = v; }},
      {"anchor type grout Rbk", {}, 0, 1000000, 300, [](double v) { TipiTiranti[0].rbkMalta = v; }},
      {"strut width", {}, 0, kNessuno, 25, [](double v) { FilePuntoni[0].Larghezza = v; }},
      {"strut area", {}, 0, 999999, 30, [](double v) { FilePuntoni[0].Area = v; }},
      {"strut design stress", {}, 0, 99999999, 2000, [](double v) { FilePuntoni[0].TensioneProgetto = v; }},
      // The wall's own section, by type.
      {"pile diameter", {Pali, PaliSfalsati}, 5, 999, 50, [](double v) { Tipologia.diametro = v; }},
      {"pile spacing", {Pali}, 0.05, 9.9, 1.2, [](double v) { Tipologia.interasse = v; }},
      {"rows spacing", {PaliSfalsati}, 0.05, 9.9, 0.75, [](double v) { Tipologia.interasseFile = v; }},
      {"pile bars", {Pali, PaliConMuro}, 1, 999, 14, [](double v) { ArmaturaParatia.nFerri[0] = std::int32_t(v); },
       true},
      {"pile bar diameter", {Pali}, 6, 40, 20, [](double v) { ArmaturaParatia.diametro[0] = v; }},
      {"pile stirrup diameter", {Pali}, 6, 40, 12, [](double v) { ArmaturaParatia.diametroStaffe[0] = v; }},
      {"pile stirrup spacing", {PaliConMuro}, 1, 999, 15, [](double v) { ArmaturaParatia.passoStaffe[0] = v; }},
      {"cover", {Pali, Setto}, 1, 100, 6, [](double v) { OpzioniArmature.copriferro = v; }},
      {"lap", {Pali}, 0, 100, 50, [](double v) { OpzioniArmature.ancoraggio = v; }},
      {"micropile diameter", {Micropali}, 5, 999, 30, [](double v) { Tipologia.diametro = v; }},
      {"micropile tube D", {Micropali}, 10, 999, 114.3, [](double v) { OpzioniArmature.diametroTubolare = v; }},
      {"micropile tube s", {Micropali}, 0.5, 99, 8, [](double v) { OpzioniArmature.spessoreTubolare = v; }},
      {"diaphragm thickness", {Setto}, 0.05, 100, 1.0, [](double v) { Tipologia.spessore = v; }},
      {"diaphragm lower bars", {Setto}, 1, 100, 8, [](double v) { ArmaturaParatia.nFerriInf[0] = std::int32_t(v); },
       true},
      {"diaphragm stirrup legs", {Setto}, 2, 10, 4, [](double v) { ArmaturaParatia.bracci[0] = std::int32_t(v); },
       true},
      {"steel area", {Acciaio}, 0.1, kNessuno, 180, [](double v) { Tipologia.area = v; }},
      {"steel modulus", {Acciaio}, 0.1, kNessuno, 2200, [](double v) { Tipologia.moduloResistenza = v; }},
      {"T flange width", {SezioneT}, 10, 1000, 240, [](double v) { Tipologia.larghezzaAla = v; }},
      {"T flange thickness", {SezioneT}, 5, 1000, 35, [](double v) { Tipologia.spessoreAla = v; }},
      {"T web", {SezioneT}, 5, 1000, 50, [](double v) { Tipologia.spessoreAnima = v; }},
      {"T height", {SezioneT}, 10, 1000, 140, [](double v) { Tipologia.altezzaT = v; }},
      {"generic stretch area", {Generica}, 1, kNessuno, 300, [](double v) { TrattiParatia[0].Area = v; }},
      {"generic stretch weight", {Generica}, 1, kNessuno, 7800, [](double v) { TrattiParatia[0].Peso = v; }},
      {"stem height", {PaliConMuro}, 0, 100, 2.0, [](double v) { Muro.altezza = v; }},
      {"stem plinth height", {PaliConMuro}, 0.1, 100, 0.9, [](double v) { Muro.altezzaFondazione = v; }},
      {"stem head thickness", {PaliConMuro}, 0, 100, 0.45, [](double v) { Muro.spessoreTesta = v; }},
      {"head beam base", {Pali, Setto}, 5, 1000, kNessuno, [](double v) { Cordoli[0].Base = v; }},
      // The head beam's size the wall type keeps: its beam takes it on
      // opening only where no anchor row stands.
      {"type head beam base", {Pali, Setto}, 5, 1000, 65, [](double v) { Tipologia.baseCordolo = v; }},
      {"type head beam height", {Pali, Setto}, 5, 1000, 65, [](double v) { Tipologia.altezzaCordolo = v; }},
      // An anchor row's level (on the wall: its toe is the wall's), and the
      // lengths a design left in it, which no window edits.
      {"anchor row level", {}, 0, kNessuno, 1.25, [](double v) { FileTiranti[0].quota = v; }},
      {"anchor design length", {}, 0, kNessuno, 14, [](double v) { FileTiranti[0].lunghezzaProgetto = v; }},
      {"anchor design bond", {}, 0, kNessuno, 6, [](double v) { FileTiranti[0].fondazioneProgetto = v; }},
      // A strut row's constraints at its support and at the wall: each
      // motion held (1) or free (0).
      {"strut support translation", {}, 0, 1, 0,
       [](double v) { FilePuntoni[0].VincoloAppoggio.traslazione = std::int32_t(v); }, true},
      {"strut support rotation", {}, 0, 1, 1,
       [](double v) { FilePuntoni[0].VincoloAppoggio.rotazione = std::int32_t(v); }, true},
      {"strut wall translation", {}, 0, 1, 1,
       [](double v) { FilePuntoni[0].VincoloParatia.traslazione = std::int32_t(v); }, true},
      {"strut wall rotation", {}, 0, 1, 1, [](double v) { FilePuntoni[0].VincoloParatia.rotazione = std::int32_t(v); },
       true},
  };
  return campi;
}

// The extremes of a field: just past each edge of its range, a negative
// value, zero, not a number and an absurd size; only those outside the
// range (a range from 0 makes its edge the negative case). A count has no
// NaN: its absurd size is the largest 32-bit one.
std::vector<double> Estremi(const CampoEstremo& c) {
  std::vector<double> v;
  const double passo = c.intero ? 1.0 : 0.01 * std::max(1.0, std::abs(c.minimo));
  v.push_back(c.minimo - passo);
  if (std::isfinite(c.massimo)) v.push_back(c.massimo + (c.intero ? 1.0 : 0.01 * std::max(1.0, c.massimo)));
  if (c.minimo > 0) v.push_back(-1);
  if (c.minimo > 0 && c.minimo - passo > 0) v.push_back(0);
  if (c.intero) {
    v.push_back(double(kMassimoEstremi));
  } else {
    v.push_back(kNaNEstremi);
    v.push_back(1e300);
  }
  return v;
}

bool NelRange(const CampoEstremo& c, double v) {
  return v >= c.minimo && (!std::isfinite(c.massimo) || v <= c.massimo);
}

struct CasoEstremo {
  std::string nome;
  TipoProva tipo;
  std::function<void()> guasta;
  bool fuori;   // outside its window: told, and judges nothing
  bool legale;  // a legal value: untold, with the bill's values
};

std::string NomeTipo(TipoProva t) {
  static const char* const nomi[] = {"Pali", "PaliSfalsati", "Micropali", "Setto",
                                     "Acciaio", "SezioneT", "Generica", "PaliConMuro"};
  return nomi[int(t)];
}

std::string Numero(double v) {
  std::ostringstream o;
  o << v;
  return o.str();
}

// The cases of wall `tipo`: every extreme of its own fields; of the fields
// every wall holds, each extreme on one wall in turn (so that every wall
// meets each such field and every extreme is met), and the legal value on
// one; beside them the cases no single field makes.
std::vector<CasoEstremo> CasiDelTipo(TipoProva tipo) {
  std::vector<CasoEstremo> casi;
  const std::size_t nTipi = std::size(kTipiProva);
  const auto indice = [](TipoProva t) { return std::size_t(t); };
  const std::vector<CampoEstremo>& campi = CampiEstremi();
  for (std::size_t k = 0; k < campi.size(); ++k) {
    const CampoEstremo& c = campi[k];
    const bool suo = std::find(c.tipi.begin(), c.tipi.end(), tipo) != c.tipi.end();
    if (!c.tipi.empty() && !suo) continue;
    const std::vector<double> estremi = Estremi(c);
    for (std::size_t e = 0; e < estremi.size(); ++e) {
      if (c.tipi.empty() && (e + k) % nTipi != indice(tipo)) continue;
      const double v = estremi[e];
      void (*imposta)(double) = c.imposta;
      casi.push_back({std::string(c.nome) + " " + Numero(v), tipo, [imposta, v] { imposta(v); }, !NelRange(c, v),
                      false});
    }
    if (!std::isnan(c.legale) && (!c.tipi.empty() || k % nTipi == indice(tipo))) {
      const double v = c.legale;
      void (*imposta)(double) = c.imposta;
      casi.push_back({std::string(c.nome) + " legal " + Numero(v), tipo, [imposta, v] { imposta(v); }, false, true});
    }
  }
  // Fields of records the table above leaves out, each at the value that
  // first showed a fault; in their windows where `fuori` is false.
  struct Singolo {
    const char* nome;
    TipoProva tipo;
    void (*guasta)();
    bool fuori = true;
  };
  static const Singolo singoli[] = {
      {"soil delta 80 over phi 28", Pali, [] { Terreni[0].delta = 80; }},
      {"stem height 0", PaliConMuro, [] { Muro.altezza = 0; }, false},
      {"stem face slope 89", PaliConMuro, [] { Muro.inclinazioneEsterna = 89; }},
      {"stem back slope -30", PaliConMuro, [] { Muro.inclinazioneInterna = -30; }},
      {"beam height -80", Pali, [] { Cordoli[0].Altezza = -80; }},
      {"beam level -100", Pali, [] { Cordoli[0].Quota = -100; }},
      // Stored, but read by nothing the documents print: the type's own
      // beam height (the head beam is the table's) and a designed row's
      // design lengths, told; a steel element's height on a wall given per
      // metre, not yet told.
      {"pile beam height -80", Pali, [] { Tipologia.altezzaCordolo = -80; }},
      {"beam steel area -1000", Pali,
       [] {
         Cordoli[0].Materiale = CORDOLO_ACCIAIO;
         Cordoli[0].Area = -1000;
       }},
      {"diaphragm panel length -3", Setto, [] { Tipologia.lunghezzaElemento = -3; }},
      {"generic stretch height -1", Generica, [] { TrattiParatia[0].AltezzaTratto = -1; }},
      {"steel element height -30", Acciaio, [] { Tipologia.altezzaElemento = -30; }, false},
      {"height above ground -3", Pali, [] { Dimensioni.altezzaFuoriTerra = -3; }},
      {"pile spacing 1e-300", Pali, [] { Tipologia.interasse = 1e-300; }},
      {"wall length 1e6 with 12 anchor rows", Pali,
       [] {
         Dimensioni.lunghezza = 1e6;
         while (FileTiranti.Count() < 12) FileTiranti.Add(FileTiranti[0]);
         RicontaDerivati();
       }},
      {"anchor row 2 length -12", Pali, [] { FileTiranti[1].lunghezza = -12; }},
      {"anchor row 2 bond -8", Pali, [] { FileTiranti[1].fondazione = -8; }},
      {"anchor row 2 bond 50 past its length", Pali, [] { FileTiranti[1].fondazione = 50; }},
      {"anchor row 1 design length -20", Pali, [] { FileTiranti[0].lunghezzaProgetto = -20; }},
      {"anchor row 1 design bond -20", Pali, [] { FileTiranti[0].fondazioneProgetto = -20; }},
      {"anchor row level -50", Pali, [] { FileTiranti[0].quota = -50; }},
      {"anchor row level 1 cm below the toe", Setto, [] { FileTiranti[0].quota = Dimensioni.altezzaTotale + 0.01; }},
      {"strut support rotation stiffness -5", Pali,
       [] {
         FilePuntoni[0].VincoloAppoggio.rotazione = 1;
         FilePuntoni[0].VincoloAppoggio.kRotazione = -5;
       }},
      {"strut wall translation stiffness nan", Acciaio,
       [] {
         FilePuntoni[0].VincoloParatia.traslazione = 1;
         FilePuntoni[0].VincoloParatia.kTraslazione = kNaNEstremi;
       }},
      {"anchor type bars -1", Pali,
       [] {
         TipiTiranti[0].tipo = TIRANTE_PASSIVO_TONDINI;
         TipiTiranti[0].nTondini = -1;
       }},
      {"anchor type bar d -24", Pali,
       [] {
         TipiTiranti[0].tipo = TIRANTE_PASSIVO_TONDINI;
         TipiTiranti[0].diametroTondini = -24;
       }},
      {"anchor type strand area -0.93", Pali, [] { TipiTiranti[0].areaTrefolo = -0.93; }},
      {"anchor type expansion -1", Pali, [] { TipiTiranti[0].coeffEspansione = -1; }},
      {"anchor price per m -43.9", Pali,
       [] {
         Prezzi.usaPrezzoTiranteMetro = 1;
         Prezzi.prezzoTiranteMetro = -43.9;
       }},
      {"strut length -2", Pali, [] { FilePuntoni[0].Lunghezza = -2; }},
      {"strut level -100", Pali, [] { FilePuntoni[0].Ordinata = -100; }},
      {"ag -3", Pali, [] { OpzioniSisma[1].AgSLUms = -3; }},
      {"site latitude 1e300", Pali,
       [] {
         ParametriSito.Latitudine = 1e300;
         ParametriSito.Longitudine = 12;
       }},
      {"site life -50", Pali, [] { ParametriSito.VitaNominale = -50; }},
  };
  for (const Singolo& s : singoli)
    if (s.tipo == tipo) casi.push_back({s.nome, tipo, s.guasta, s.fuori, false});
  if (tipo == Pali) {
    casi.push_back({"stretch cut levels reversed", tipo,
                    [] { std::swap(ArmaturaParatia.tratti[0].x, ArmaturaParatia.tratti[0].y); }, true, false});
    casi.push_back({"anchor row level 1e6", tipo, [] { FileTiranti[0].quota = 1e6; }, true, false});
    casi.push_back({"strut spacing 1e-300", tipo,
                    [] {
                      FilePuntoni[0].Interasse = 1e-300;
                      RicontaDerivati();
                    },
                    true, false});
  }
  return casi;
}

// The untouched wall of each type, written once per test program.
const Firmati& Base(TipoProva tipo) {
  static std::map<int, Firmati> basi;
  auto it = basi.find(int(tipo));
  if (it == basi.end()) it = basi.emplace(int(tipo), Apri([] {}, tipo)).first;
  return it->second;
}

// The bill's "--" (values not given) in a report.
int TrattiComputo(const std::string& t) { return Conta(risultati_prova::CapitoloComputo(t), "--"); }

// The filing's lines the untouched wall's do not hold with a negative
// number, "-0.00" included, levels apart: the ground profile's table gives
// its depth (its second column) as a level below the head.
std::vector<std::string> DepositoNegativo(const std::string& base, const std::string& t) {
  const std::vector<std::string> b = Linee(base);
  const std::set<std::string> prima(b.begin(), b.end());
  static const std::regex negativo(R"((^|[\t| =(;])-[0-9])");
  static const std::regex livello(R"(^(\d+;)-[0-9.]+;)");
  std::vector<std::string> v;
  for (const std::string& l : Linee(t))
    if (!prima.count(l) && std::regex_search(std::regex_replace(l, livello, "$1"), negativo)) v.push_back(l);
  return v;
}

void VerificaCaso(const CasoEstremo& c, const Firmati& base) {
  SCOPED_TRACE(NomeTipo(c.tipo) + ", " + c.nome);
  const Firmati f = Apri(c.guasta, c.tipo);
  // (b) No garbage on a line the untouched wall does not print.
  EXPECT_EQ(Unite(Spazzatura(base.it, f.it)), "");
  EXPECT_EQ(Unite(Spazzatura(base.en, f.en)), "");
  EXPECT_EQ(Unite(Spazzatura(base.sintesiIt, f.sintesiIt)), "");
  EXPECT_EQ(Unite(Spazzatura(base.sintesiEn, f.sintesiEn)), "");
  EXPECT_EQ(Unite(Spazzatura(base.deposito, f.deposito)), "");
  // (c) No negative quantity in the bill, nor a new negative size or
  // quantity in the filing.
  EXPECT_EQ(Unite(ComputoNegativo(f.it)), "");
  EXPECT_EQ(Unite(ComputoNegativo(f.en)), "");
  EXPECT_EQ(Unite(DepositoNegativo(base.deposito, f.deposito)), "");
  if (c.fuori) {
    // (a) Told on opening (out of its window, or recounted), or refused by
    // its rule.
    EXPECT_TRUE(f.avvisi > 0 || f.messaggi != base.messaggi || !f.impedimento.empty()) << f.messaggi;
    // (d) A refused section is judged by nothing: no check it failed passes.
    // Opening may drop the analysis instead (counts that no longer follow
    // the data), which leaves no verdict at all.
    if (!f.impedimento.empty() && f.risultati) {
      EXPECT_GE(f.falliteIt, base.falliteIt) << f.impedimento;
      EXPECT_GE(f.falliteEn, base.falliteEn) << f.impedimento;
      EXPECT_GE(f.falliteSintesiIt, base.falliteSintesiIt) << f.impedimento;
      EXPECT_GE(f.falliteSintesiEn, base.falliteSintesiEn) << f.impedimento;
    }
  }
  if (c.legale) {
    EXPECT_EQ(f.avvisi, 0) << f.messaggi;
    EXPECT_EQ(f.impedimento, "");
    EXPECT_EQ(TrattiComputo(f.it), TrattiComputo(base.it));
    EXPECT_EQ(TrattiComputo(f.en), TrattiComputo(base.en));
  }
}

// A wall length in plan past its window (1e9 m, told on opening), with
// twelve anchor rows: the elements' count is only what the file held, so no
// wall's tables have an action per element (piles printed 1.5e12 kgm).
TEST(EstremiFirmati, AWallLengthPastItsWindowLeavesNoPileActionOfIt) {
  for (const TipoProva tipo : kTipiProva) {
    // A T wall's length is its panels': the recount writes it again.
    if (tipo == TipoProva::SezioneT) continue;
    const CasoEstremo c{"wall length 1e9 with 12 anchor rows", tipo,
                        [] {
                          Dimensioni.lunghezza = 1e9;
                          while (FileTiranti.Count() < 12) FileTiranti.Add(FileTiranti[0]);
                          RicontaDerivati();
                        },
                        true, false};
    VerificaCaso(c, Base(tipo));
  }
}

// Parts of a wall's cases, so that the test program's parts share them.
constexpr int kPartiEstremi = 3;

class EstremiFirmatiSweep : public ::testing::TestWithParam<std::tuple<TipoProva, int>> {};

TEST_P(EstremiFirmatiSweep, AnExtremeStoredValueIsToldAndSignsNothingUnsound) {
  const auto [tipo, parte] = GetParam();
  const Firmati& base = Base(tipo);
  if (parte == 0) {
    // The untouched wall opens untold and prints nothing unsound.
    EXPECT_EQ(base.avvisi, 0) << base.messaggi;
    EXPECT_EQ(base.impedimento, "");
    EXPECT_EQ(Unite(Spazzatura("", base.it)), "");
    EXPECT_EQ(Unite(ComputoNegativo(base.it)), "");
    EXPECT_EQ(Unite(ComputoNegativo(base.en)), "");
  }
  const std::vector<CasoEstremo> casi = CasiDelTipo(tipo);
  for (std::size_t k = std::size_t(parte); k < casi.size(); k += kPartiEstremi) VerificaCaso(casi[k], base);
}

INSTANTIATE_TEST_SUITE_P(EstremiFirmati, EstremiFirmatiSweep,
                         ::testing::Combine(::testing::ValuesIn(kTipiProva), ::testing::Range(0, kPartiEstremi)),
                         [](const ::testing::TestParamInfo<std::tuple<TipoProva, int>>& i) {
                           return NomeTipo(std::get<0>(i.param)) + "_" + std::to_string(std::get<1>(i.param));
                         });

}  // namespace test_estremi_firmati
