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
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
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
};

std::string Deposito() {
  TempFolder cartella;
  relazione_prova::StiliDefault stili;
  const std::string percorso = cartella / kFileEsportazioneSismica;
  const std::string nome = Relazione.NomeFile;
  Relazione.NomeFile = percorso;
  {
    bool ok = false;
    RelazioneQOR r(ok, percorso, "QOR", false, true);
    EXPECT_TRUE(ok);
    r.EsportaDatiSismici();
  }
  Relazione.NomeFile = nome;
  return Piano(ReadText(percorso)) + "\n" + CsvProfiloGeo() + CsvTerreni() + CsvCalcestruzzo() + CsvBarre() +
         CsvAcciaio();
}

Firmati Apri(const std::function<void()>& guasta, TipoProva tipo) {
  // The checks the program runs on reading, as it installs them at start.
  risultati_prova::ControlliAllaLettura controlli;
  CartellaProgetto cartella;
  CostruisciParatiaProva({.tipo = tipo});
  // The stored checks the program's own, made for the wall as built: the
  // file then holds one value changed beside them.
  AllocRisultatiVerifiche();
  VerificheMuroDelModello();
  RunVerifiche();
  guasta();
  const ParatiaRiaperta r = SalvaERiapriParatiaProva();
  EXPECT_TRUE(r.salvato && r.letto);
  Firmati f;
  for (const auto& m : cartella.ui.Messages()) {
    f.avvisi += m.text.rfind(kAvvisoEstremi, 0) == 0;
    f.messaggi += m.text + "\n";
  }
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
  f.deposito = Deposito();
  RipristinaParatiaProva();
  return f;
}

std::vector<std::string> Linee(const std::string& t) {
  std::vector<std::string> v;
  std::istringstream s(t);
  for (std::string l; std::getline(s, l);) v.push_back(l);
  return v;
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

void Rapporto(const Caso& c, const Firmati& base, const Firmati& f) {
  std::ostringstream o;
  o << "CASE " << c.nome << ": told " << f.avvisi << "\n";
  const auto garbage = [&](const char* doc, const std::string& b, const std::string& t) {
    const auto v = Spazzatura(b, t);
    if (!v.empty()) o << "  garbage in " << doc << ":\n" << Unite(v);
  };
  garbage("IT report", base.it, f.it);
  garbage("EN report", base.en, f.en);
  garbage("IT summary", base.sintesiIt, f.sintesiIt);
  garbage("EN summary", base.sintesiEn, f.sintesiEn);
  garbage("filing", base.deposito, f.deposito);
  const auto negIt = ComputoNegativo(f.it);
  if (!negIt.empty()) o << "  negative in IT bill:\n" << Unite(negIt);
  const int dIt = Conta(f.it, "--") - Conta(base.it, "--");
  const int dEn = Conta(f.en, "--") - Conta(base.en, "--");
  const int sIt = Conta(f.sintesiIt, "--") - Conta(base.sintesiIt, "--");
  const int sEn = Conta(f.sintesiEn, "--") - Conta(base.sintesiEn, "--");
  o << "  '--' delta: IT " << dIt << " EN " << dEn << " sumIT " << sIt << " sumEN " << sEn << "\n";
  o << "  failing cells delta: IT " << f.falliteIt - base.falliteIt << " EN " << f.falliteEn - base.falliteEn
    << " sumIT " << f.falliteSintesiIt - base.falliteSintesiIt << " sumEN " << f.falliteSintesiEn - base.falliteSintesiEn
    << "\n";
  const int nd = Conta(f.deposito, "N.D.") - Conta(base.deposito, "N.D.");
  o << "  N.D. delta in filing " << nd << "\n";
  const auto negEn = ComputoNegativo(f.en);
  if (!negEn.empty()) o << "  negative in EN bill:\n" << Unite(negEn);
  if (const char* e = std::getenv("SONDA_CASO"); e && std::string(c.nome).find(e) != std::string::npos) {
    o << "  messages:\n" << f.messaggi << "  IT bill:\n" << risultati_prova::CapitoloComputo(f.it) << "\n";
    const auto nuove = [](const std::string& b, const std::string& t) {
      const std::vector<std::string> vb = Linee(b);
      const std::set<std::string> prima(vb.begin(), vb.end());
      std::string d;
      int n = 0;
      for (const std::string& l : Linee(t))
        if (!prima.count(l) && ++n <= 40) d += "    + " + l + "\n";
      return d;
    };
    o << "  new IT lines:\n" << nuove(base.it, f.it) << "  new IT summary lines:\n" << nuove(base.sintesiIt, f.sintesiIt)
      << "  new EN summary lines:\n" << nuove(base.sintesiEn, f.sintesiEn) << "  new filing lines:\n"
      << nuove(base.deposito, f.deposito);
    if (std::getenv("SONDA_TUTTO")) o << "  IT report:\n" << f.it << "\n  filing:\n" << f.deposito << "\n";
  }
  std::cout << o.str();
}

// The sweep that found the cases below: prints, per case, what is told and
// what the documents print that the untouched wall's do not (SONDA_CASO names
// cases to show in full). Run by hand.
TEST(EstremiFirmati, DISABLED_Sonda) {
  const Caso casi[] = {
      {"wall load fx nan", TipoProva::Pali, [] { CarichiParatia[0].fx = kNaNEstremi; }},
      {"wall load fx 1e300", TipoProva::Pali, [] { CarichiParatia[0].fx = 1e300; }},
      {"wall load q1 -1e9", TipoProva::Pali, [] { CarichiParatia[1].q1 = -1e9; }},
      {"profile load q1 1e300", TipoProva::Pali, [] { CarichiProfilo[0].q1 = 1e300; }},
      {"profile load q1 nan", TipoProva::Pali, [] { CarichiProfilo[0].q1 = kNaNEstremi; }},
      {"combination coefficient -1.3", TipoProva::Pali,
       [] { if (!Combinazioni.empty() && !Combinazioni[0].coefficienti.empty()) Combinazioni[0].coefficienti[0] = -1.3; }},
      {"combination coefficient nan", TipoProva::Pali,
       [] { if (!Combinazioni.empty() && !Combinazioni[0].coefficienti.empty()) Combinazioni[0].coefficienti[0] = kNaNEstremi; }},
      {"psi row -5", TipoProva::Pali, [] { if (CoeffPsi.Count() > 0) CoeffPsi[0].x = -5; }},
      {"soil delta 80", TipoProva::Pali, [] { Terreni[0].delta = 80; }},
      {"soil gammaSat 1e9", TipoProva::Pali, [] { Terreni[1].gammaSat = 1e9; }},
      {"stem height 0", TipoProva::PaliConMuro, [] { Muro.altezza = 0; }},
      {"stem height 200", TipoProva::PaliConMuro, [] { Muro.altezza = 200; }},
      {"stem plinth height -0.5", TipoProva::PaliConMuro, [] { Muro.altezzaFondazione = -0.5; }},
      {"stem plinth height 0", TipoProva::PaliConMuro, [] { Muro.altezzaFondazione = 0; }},
      {"stem head thickness -0.4", TipoProva::PaliConMuro, [] { Muro.spessoreTesta = -0.4; }},
      {"stem face slope 89", TipoProva::PaliConMuro, [] { Muro.inclinazioneEsterna = 89; }},
      {"stem face slope -30", TipoProva::PaliConMuro, [] { Muro.inclinazioneInterna = -30; }},
      {"beam height -80", TipoProva::Pali, [] { Cordoli[0].Altezza = -80; }},
      {"beam level -100", TipoProva::Pali, [] { Cordoli[0].Quota = -100; }},
      {"pile beam height -80", TipoProva::Pali, [] { Tipologia.altezzaCordolo = -80; }},
      {"diaphragm panel length -3", TipoProva::Setto, [] { Tipologia.lunghezzaElemento = -3; }},
      {"rows spacing -1", TipoProva::PaliSfalsati, [] { Tipologia.interasseFile = -1; }},
      {"stretch 1 bars lower -5", TipoProva::Setto, [] { ArmaturaParatia.nFerriInf[0] = -5; }},
      {"stretch cut levels reversed", TipoProva::Pali,
       [] { std::swap(ArmaturaParatia.tratti[0].x, ArmaturaParatia.tratti[0].y); }},
      {"stirrup d -10", TipoProva::Pali, [] { ArmaturaParatia.diametroStaffe[0] = -10; }},
      {"stirrup legs -2", TipoProva::Setto, [] { ArmaturaParatia.bracci[0] = -2; }},
      {"untouched stem wall", TipoProva::PaliConMuro, [] {}},
      {"untouched piles", TipoProva::Pali, [] {}},
      {"Us 0.001", TipoProva::Pali, [] { OpzioniSisma[1].Us = 0.001; }},
      {"Us 50", TipoProva::Pali, [] { OpzioniSisma[1].Us = 50; }},
      {"Us 1e300", TipoProva::Pali, [] { OpzioniSisma[1].Us = 1e300; }},
      {"counted: wall length 1e9 12 anchor rows", TipoProva::Pali,
       [] {
         Dimensioni.lunghezza = 1e9;
         const FILE_TIRANTI prima = FileTiranti[0];
         while (FileTiranti.Count() < 12) FileTiranti.Add(prima);
         RicontaDerivati();
       }},
      {"counted: wall length 1e6 12 anchor rows", TipoProva::Pali,
       [] {
         Dimensioni.lunghezza = 1e6;
         while (FileTiranti.Count() < 12) FileTiranti.Add(FileTiranti[0]);
         RicontaDerivati();
       }},
      {"counted: strut spacing 1e-300", TipoProva::Pali,
       [] {
         FilePuntoni[0].Interasse = 1e-300;
         RicontaDerivati();
       }},
      {"bars -5", TipoProva::Pali, [] { ArmaturaParatia.nFerri[0] = -5; }},
      {"bar diameter -16", TipoProva::Pali, [] { ArmaturaParatia.diametro[0] = -16; }},
      {"cover -20", TipoProva::Pali, [] { OpzioniArmature.copriferro = -20; }},
      {"lap -100", TipoProva::Pali, [] { OpzioniArmature.ancoraggio = -100; }},
      {"price cls -72.3", TipoProva::Pali, [] { Prezzi.prezzoCls = -72.3; }},
      {"price cls 1.7e308", TipoProva::Pali, [] { Prezzi.prezzoCls = 1.7e308; }},
      {"wall length 1e9 12 anchor rows", TipoProva::Pali,
       [] {
         Dimensioni.lunghezza = 1e9;
         while (FileTiranti.Count() < 12) FileTiranti.Add(FileTiranti[0]);
       }},
      {"anchor row clearance -100", TipoProva::Pali, [] { FileTiranti[0].franco = -100; }},
      {"beam base -50", TipoProva::Pali, [] { Cordoli[0].Base = -50; }},
      {"soil gamma -1800", TipoProva::Pali, [] { Terreni[0].gamma = -1800; }},
      {"soil phi 120", TipoProva::Pali, [] { Terreni[0].phi = 120; }},
      {"soil c -50", TipoProva::Pali, [] { Terreni[0].c = -50; }},
      {"water uphill -1e9", TipoProva::Pali, [] { Falda.profonditaMonte = -1e9; }},
      {"piping factor 0.5", TipoProva::Pali, [] { OpzioniIdrauliche.fsSifonamento = 0.5; }},
      {"piping factor nan", TipoProva::Pali, [] { OpzioniIdrauliche.fsSifonamento = kNaNEstremi; }},
      {"heave factor -1", TipoProva::Pali, [] { OpzioniIdrauliche.fsSollevamento = -1; }},
      {"ag -3", TipoProva::Pali, [] { OpzioniSisma[1].AgSLUms = -3; }},
      {"St 1e300", TipoProva::Pali, [] { OpzioniSisma[1].St = 1e300; }},
      {"F0 -2", TipoProva::Pali, [] { OpzioniSisma[1].F0SLU = -2; }},
      {"pile spacing 1e-300", TipoProva::Pali, [] { Tipologia.interasse = 1e-300; }},
      {"stem height -2.5", TipoProva::PaliConMuro, [] { Muro.altezza = -2.5; }},
      {"diaphragm thickness -0.8", TipoProva::Setto, [] { Tipologia.spessore = -0.8; }},
      {"diaphragm thickness 0", TipoProva::Setto, [] { Tipologia.spessore = 0; }},
      {"T flange width -1", TipoProva::SezioneT, [] { Tipologia.larghezzaAla = -100; }},
      {"T flange thickness -20", TipoProva::SezioneT, [] { Tipologia.spessoreAla = -20; }},
      {"T web -30", TipoProva::SezioneT, [] { Tipologia.spessoreAnima = -30; }},
      {"T height -80", TipoProva::SezioneT, [] { Tipologia.altezzaT = -80; }},
      {"generic stretch area -265", TipoProva::Generica, [] { TrattiParatia[0].Area = -265; }},
      {"generic stretch weight -7850", TipoProva::Generica, [] { TrattiParatia[0].Peso = -7850; }},
      {"generic stretch height -1", TipoProva::Generica, [] { TrattiParatia[0].AltezzaTratto = -1; }},
      {"steel area -1", TipoProva::Acciaio, [] { Tipologia.area = -1; }},
      {"steel element height -30", TipoProva::Acciaio, [] { Tipologia.altezzaElemento = -30; }},
      {"micropile tube D -88.8", TipoProva::Micropali, [] { OpzioniArmature.diametroTubolare = -88.8; }},
      {"micropile tube s -8.8", TipoProva::Micropali, [] { OpzioniArmature.spessoreTubolare = -8.8; }},
      {"micropile diameter -25", TipoProva::Micropali, [] { Tipologia.diametro = -25; }},
      {"pile diameter -80", TipoProva::Pali, [] { Tipologia.diametro = -80; }},
      {"pile spacing -1", TipoProva::Pali, [] { Tipologia.interasse = -1; }},
      {"embedment -5", TipoProva::Pali, [] { Dimensioni.infissione = -5; }},
      {"exposed height -3", TipoProva::Pali, [] { Dimensioni.altezzaFuoriTerra = -3; }},
      {"beam steel area -1000", TipoProva::Pali,
       [] {
         Cordoli[0].Materiale = CORDOLO_ACCIAIO;
         Cordoli[0].Area = -1000;
       }},
      {"beam stored bars -5", TipoProva::Pali, [] { if (!RisCordoli.empty()) RisCordoli[0].nv = -5; }},
      {"beam stored bar d -20", TipoProva::Pali, [] { if (!RisCordoli.empty()) RisCordoli[0].dv = -20; }},
      {"beam stored stirrup spacing 1e-300", TipoProva::Pali, [] { if (!RisCordoli.empty()) RisCordoli[0].sst = 1e-300; }},
      {"beam stored legs -4", TipoProva::Pali, [] { if (!RisCordoli.empty()) RisCordoli[0].Nbh = -4; }},
      {"stem bar count -3", TipoProva::PaliConMuro, [] { if (!FerriMuro.empty()) FerriMuro[0].nTondini = -3; }},
      {"stem bar d -16", TipoProva::PaliConMuro, [] { if (!FerriMuro.empty()) FerriMuro[0].diametro = -16; }},
      {"anchor row 2 length -12", TipoProva::Pali, [] { FileTiranti[1].lunghezza = -12; }},
      {"anchor row 2 bond -8", TipoProva::Pali, [] { FileTiranti[1].fondazione = -8; }},
      {"anchor row 2 bond 50", TipoProva::Pali, [] { FileTiranti[1].fondazione = 50; }},
      {"anchor row 1 design length -20", TipoProva::Pali, [] { FileTiranti[0].lunghezzaProgetto = -20; }},
      {"anchor row 1 design bond -20", TipoProva::Pali, [] { FileTiranti[0].fondazioneProgetto = -20; }},
      {"anchor row level 1e6", TipoProva::Pali, [] { FileTiranti[0].quota = 1e6; }},
      {"anchor row level -50", TipoProva::Pali, [] { FileTiranti[0].quota = -50; }},
      {"anchor type bars -1", TipoProva::Pali,
       [] {
         TipiTiranti[0].tipo = TIRANTE_PASSIVO_TONDINI;
         TipiTiranti[0].nTondini = -1;
       }},
      {"anchor type bar d -24", TipoProva::Pali,
       [] {
         TipiTiranti[0].tipo = TIRANTE_PASSIVO_TONDINI;
         TipiTiranti[0].diametroTondini = -24;
       }},
      {"anchor type strand area -0.93", TipoProva::Pali, [] { TipiTiranti[0].areaTrefolo = -0.93; }},
      {"anchor type grout Rbk -250", TipoProva::Pali, [] { TipiTiranti[0].rbkMalta = -250; }},
      {"anchor type expansion -1", TipoProva::Pali, [] { TipiTiranti[0].coeffEspansione = -1; }},
      {"anchor price per m -43.9", TipoProva::Pali,
       [] {
         Prezzi.usaPrezzoTiranteMetro = 1;
         Prezzi.prezzoTiranteMetro = -43.9;
       }},
      {"strut width -10", TipoProva::Pali, [] { FilePuntoni[0].Larghezza = -10; }},
      {"strut length -2", TipoProva::Pali, [] { FilePuntoni[0].Lunghezza = -2; }},
      {"strut area -28", TipoProva::Pali, [] { FilePuntoni[0].Area = -28; }},
      {"strut level -100", TipoProva::Pali, [] { FilePuntoni[0].Ordinata = -100; }},
      {"strut design stress -2600", TipoProva::Pali, [] { FilePuntoni[0].TensioneProgetto = -2600; }},
      {"strut spacing 1e-300", TipoProva::Pali, [] { FilePuntoni[0].Interasse = 1e-300; }},
      {"site latitude 1e300", TipoProva::Pali, [] { ParametriSito.Latitudine = 1e300; ParametriSito.Longitudine = 12; }},
      {"site life -50", TipoProva::Pali, [] { ParametriSito.VitaNominale = -50; }},
      {"seismic Ss -1", TipoProva::Pali, [] { OpzioniSisma[1].SsSLU = -1; OpzioniSisma[1].AgSLUms = 1.962; }},
  };
  std::map<int, Firmati> basi;
  for (const Caso& c : casi) {
    if (!basi.count(int(c.tipo))) basi[int(c.tipo)] = Apri([] {}, c.tipo);
    const Firmati f = Apri(c.guasta, c.tipo);
    Rapporto(c, basi[int(c.tipo)], f);
  }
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

// The anchors of all rows are summed past what one row's count holds:
// eleven rows counted two hundred million each (a spacing of 1e-300 m,
// the most the counting rule gives) total their sum, never a 32-bit wrap.
TEST(EstremiFirmati, AnchorsOfManyRowsSumPastA32BitCount) {
  ParatiaProva paratia(TipoProva::Pali);
  ASSERT_GT(FileTiranti.Count(), 0);
  FileTiranti[0].interasse = 1e-300;
  const FILE_TIRANTI fila = FileTiranti[0];
  while (FileTiranti.Count() < 11) FileTiranti.Add(fila);
  for (FILE_TIRANTI& f : FileTiranti) f.interasse = 1e-300;
  RicontaDerivati();
  std::int64_t somma = 0;
  for (const FILE_TIRANTI& f : FileTiranti) somma += f.nTiranti;
  ASSERT_GT(somma, std::int64_t(kMassimoEstremi)) << "no proof: the rows do not pass 32 bits";
  QUANTITA_PARATIA q;
  CalcolaQuantitaParatia(q);
  EXPECT_EQ(std::int64_t(q.NumeroTiranti), somma);
}

}  // namespace test_estremi_firmati
