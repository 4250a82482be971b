// Probes and tests: the old text imported with one field at an extreme, and
// the capping beams' and the stem's bars stored with one field at an
// extreme; the signed documents read as the engineer reads them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "model/Armatura.h"
#include "model/ClearLavoro.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/RisultatiMemorizzati.h"
#include "model/SezioneCostruibile.h"
#include "model/Tipologia.h"
#include "model/U_gestionefasi.h"
#include "model/U_importa.h"
#include "model/Vincolo.h"
#include "platform/ScriptedServices.h"
#include "report/Csvsismica.h"
#include "report/Esportazionesismica.h"
#include "report/Qorrel2.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ImportazioneDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/TempFolder.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RelazioneTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_estremi_importati {

using capitoli_prova::Conta;
using capitoli_prova::Linee;
using capitoli_prova::Piano;

// Detto looks for this wording as a substring of a message, so it must follow the program's
// warning text exactly. If the two drift apart, the cases that expect a warning fail.
constexpr const char* kAvviso = "Valori fuori dai limiti delle finestre";

// The outcome of one run, filled by Importato or Aperto. An esito of 1 means success for both; the
// texts hold the plain form of the documents and stay empty where Scrivi was not run or was asked
// for the full reports only.
struct Documenti {
  // Aperto stores a bool here, 1 when the project was both saved and read back and 0 otherwise; -1
  // means that nothing has been run yet.
  int esito = -1;  // the import's
  std::vector<std::string> messaggi;
  std::string it, en, sintesiIt, sintesiEn, deposito;
  // How often the marker of an unsatisfied check occurs in the full report of each language.
  // Rapporto prints only the difference from the base.
  int falliteIt = 0, falliteEn = 0;
};


// `tutti`: the summaries and the filing as well as the full reports.
void Scrivi(Documenti& d, bool tutti = true) {
  // The list is emptied and refilled with one entry per analysis step present now, so it fits the
  // model just imported or opened and not the one of an earlier run.
  Relazione.Combinazioni.Clear();
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) Relazione.Combinazioni.Add(1);
  // Never used by name: the object matters for its lifetime, so it has to be declared before the
  // first report is written and stay in scope until the last.
  risultati_prova::CapitoliProgrammaRegistrati capitoli;
  // The marker includes an opening brace, so it is counted in the reports as written, before Piano
  // reduces them to plain text.
  const std::string fallita = "{" + risultati_prova::PrefissoNonSoddisfatte() + " ";
  const std::string it = capitoli_prova::RelazioneCompleta(false), en = capitoli_prova::RelazioneCompleta(true);
  d.falliteIt = Conta(it, fallita);
  d.falliteEn = Conta(en, fallita);
  d.it = Piano(it);
  d.en = Piano(en);
  // The summaries and the filing then stay empty strings, which is enough for a test that reads
  // only the two full reports.
  if (!tutti) return;
  d.sintesiIt = Piano(capitoli_prova::RelazioneScritta(1, false));
  d.sintesiEn = Piano(capitoli_prova::RelazioneScritta(1, true));
  d.deposito = risultati_prova::DepositoPiano();
}

// The text imported over the tests' wall with its stored results.
Documenti Importato(const std::string& testo) {
  // Like the project folder below, this is held for the whole function. The wall is built,
  // reinforced and checked first, so the import has to replace a model that already carries
  // results.
  risultati_prova::ControlliAllaLettura controlli;
  CartellaProgetto cartella;
  CostruisciParatiaProva({.tipo = TipoProva::Pali});
  AggiungiArmatureCordoli();
  AllocRisultatiVerifiche();
  RunVerifiche();
  const std::string file = cartella.tmp / "vecchio.txt";
  // The stream is a temporary, closed and flushed at the end of this statement, so the import
  // below finds the whole text. Binary mode keeps the line ends exactly as the test wrote them.
  std::ofstream(file, std::ios::binary) << testo;
  Documenti d;
  d.esito = ImportaFileTxt(file);
  for (const auto& m : cartella.ui.Messages()) d.messaggi.push_back(m.text);
  // A refused import leaves nothing to document: the texts stay empty and only esito and the
  // messages tell what happened.
  if (d.esito == 1) Scrivi(d);
  // The model lives in globals shared by the tests, so it is put back before returning; otherwise
  // the next case would start from this one's values.
  RipristinaParatiaProva();
  return d;
}

// The tests' wall of `tipo` with its beams' reinforcement and stem bars,
// `guasta` applied, saved and opened.
Documenti Aperto(const std::function<void()>& guasta, TipoProva tipo, bool tutti = true) {
  risultati_prova::ControlliAllaLettura controlli;
  CartellaProgetto cartella;
  CostruisciParatiaProva({.tipo = tipo});
  AggiungiArmatureCordoli();
  // Only the wall with a stem gets stem bars, so a fault that writes to FerriMuro must be paired
  // with PaliConMuro.
  if (tipo == TipoProva::PaliConMuro) AggiungiFerriMuro(false);
  // The order matters: the reinforcement is in place before the results are allocated, and they
  // are allocated before the checks run.
  AllocRisultatiVerifiche();
  VerificheMuroDelModello();
  RunVerifiche();
  // Applied after the checks have run, so they never see the extreme value: it enters the saved
  // file beside results computed from sound data.
  guasta();
  // The round trip through the file makes the extreme value pass the reading code, as it would in
  // a project opened by the user, instead of going straight from memory to the report.
  const ParatiaRiaperta r = SalvaERiapriParatiaProva();
  Documenti d;
  d.esito = r.salvato && r.letto;
  for (const auto& m : cartella.ui.Messages()) d.messaggi.push_back(m.text);
  Scrivi(d, tutti);
  RipristinaParatiaProva();
  return d;
}

// The lines of `t` that match `r` and do not occur anywhere in `base`. Whole lines are compared
// without regard to position: a line that only moved is not new, one that already matched in the
// base is not reported, and a new line printed twice is listed twice.
std::vector<std::string> Nuove(const std::string& base, const std::string& t, const std::regex& r) {
  const std::vector<std::string> b = Linee(base);
  const std::set<std::string> prima(b.begin(), b.end());
  std::vector<std::string> v;
  for (const std::string& l : Linee(t))
    if (!prima.count(l) && std::regex_search(l, r)) v.push_back(l);
  return v;
}

const std::regex& Spazzatura() {
  // Catches nan and inf only when no letter touches them, so a word such as "info" passes.
  // Thirteen digits in a row catch a huge real printed in full, such as 1e300; the two 32-bit
  // limits have just ten digits and need their own alternatives. Static, so the expression is
  // compiled once.
  static const std::regex r(R"((^|[^A-Za-z])(-?nan|-?inf|NaN|Inf)([^A-Za-z]|$)|\d{13,}|-2147483648|2147483647)");
  return r;
}
const std::regex& Negativo() {
  // A minus counts only at the start of a line or after a separator, and only if a nonzero digit
  // follows: "-0.50" matches, while "-0.00", the "--" of a missing value and the dash in "65/97-5"
  // do not.
  static const std::regex r(R"((^|[\t| =(;])-[0-9.]*[1-9])");
  return r;
}

std::string Unite(const std::vector<std::string>& v) {
  std::string s;
  // At most ten lines are kept, and nothing in the output says that more were dropped.
  for (std::size_t i = 0; i < v.size() && i < 10; ++i) s += "    " + v[i] + "\n";
  return s;
}

// Prints how a case differs from its base and asserts nothing; the reader judges the output. A
// base compared with itself shows its messages and no new lines.
void Rapporto(const std::string& nome, const Documenti& base, const Documenti& d) {
  std::ostringstream o;
  o << "CASE " << nome << ": esito " << d.esito << ", " << d.messaggi.size() << " messages\n";
  for (const std::string& m : d.messaggi) o << "  msg: " << m.substr(0, 300) << "\n";
  // Without a successful run there are no texts to compare, so only the outcome and the messages
  // are printed.
  if (d.esito == 1) {
    const auto g = [&](const char* doc, const std::string& b, const std::string& t) {
      const auto v = Nuove(b, t, Spazzatura());
      if (!v.empty()) o << "  garbage in " << doc << ":\n" << Unite(v);
    };
    g("IT", base.it, d.it);
    g("EN", base.en, d.en);
    g("sumIT", base.sintesiIt, d.sintesiIt);
    g("sumEN", base.sintesiEn, d.sintesiEn);
    g("filing", base.deposito, d.deposito);
    // The bill is compared with the base's bill alone. A negative line that the base prints in
    // some other chapter is therefore still shown here, though the search of the whole report
    // below would take it as known.
    const auto n = Nuove(risultati_prova::CapitoloComputo(base.it), risultati_prova::CapitoloComputo(d.it), Negativo());
    if (!n.empty()) o << "  negative in IT bill:\n" << Unite(n);
    const auto ne = Nuove(base.it, d.it, Negativo());
    if (!ne.empty()) o << "  new negative IT lines:\n" << Unite(ne);
    // Inside this loop `nome` is the document's label and hides the case's name, which is in force
    // again after it.
    for (const auto& [nome, b, t] : {std::tuple{"EN", &base.en, &d.en}, std::tuple{"sumIT", &base.sintesiIt, &d.sintesiIt},
                                     std::tuple{"filing", &base.deposito, &d.deposito}}) {
      const auto v = Nuove(*b, *t, Negativo());
      if (!v.empty()) o << "  new negative " << nome << " lines:\n" << Unite(v);
    }
    // Differences from the base: with 3 failing checks in the base and 5 in the case, 2 is
    // printed. A negative number means that checks which failed before no longer do, or are no
    // longer printed.
    o << "  failing IT " << d.falliteIt - base.falliteIt << " EN " << d.falliteEn - base.falliteEn << "; '--' IT "
      << Conta(d.it, "--") - Conta(base.it, "--") << "\n";
    if (const char* e = std::getenv("SONDA_CASO"); e && nome.find(e) != std::string::npos) {
      // A single dot matches any line that is not empty, so Nuove returns every new line and not
      // just the suspicious ones.
      const std::regex tutto(".");
      o << "  new IT lines:\n" << Unite(Nuove(base.it, d.it, tutto));
      o << "  new filing lines:\n" << Unite(Nuove(base.deposito, d.deposito, tutto));
      o << "  IT bill:\n" << risultati_prova::CapitoloComputo(d.it) << "\n";
    }
  }
  std::cout << o.str();
}

// One edit of the import text: the piece `da` is replaced by `a`. The sweep uses `nome` as the
// case's label, while the test of switches and choices puts there the field the warning must name.
struct Sostituzione {
  std::string nome;
  std::string da;  // a unique piece of the test's text
  std::string a;
};

// The sweeps that found the cases below, run by hand: per case what is
// told and what the documents print that the untouched project's do not.
// SONDA_FILTRO picks cases by name, SONDA_CASO shows their new lines in
// full, SONDA_PARTE of SONDA_PARTI splits the text's cases, SONDA_DA starts
// the bars' cases at one.
TEST(EstremiImportati, DISABLED_SondaTesto) {
  // The DISABLED_ prefix makes GoogleTest skip the sweep unless disabled tests are asked for on
  // the command line.
  const std::string testo = TestoImportazione();
  // The untouched text goes through the same import as the cases, so whatever differs later comes
  // from the one piece replaced.
  const Documenti base = Importato(testo);
  Rapporto("base", base, base);
  std::vector<Sostituzione> casi;
  // Adds one case per value. `prefisso` and `suffisso` repeat the parts of `da` around the field,
  // so that nothing else changes: for the embedment and -5, "4.0  6.0  10.0" becomes "4.0  -5
  // 10.0".
  const auto estremi = [&casi](const char* nome, const char* da, const char* prefisso, const char* suffisso,
                               std::vector<const char*> valori) {
    for (const char* v : valori)
      casi.push_back({std::string(nome) + " = " + v, da, std::string(prefisso) + v + suffisso});
  };
  const std::vector<const char*> reali = {"-5", "0", "nan", "inf", "-inf", "1e300", "-1e300"};
  // 2147483648 and -2147483649 lie one step outside the 32-bit range and try the conversion
  // itself. 2147483647 and 99 fit the type, so they try the limits of the field.
  const std::vector<const char*> interi = {"-5", "0", "2147483647", "2147483648", "-2147483649", "nan", "99"};
  estremi("exposed height", "4.0  6.0  10.0", "", "  6.0  10.0", reali);
  estremi("embedment", "4.0  6.0  10.0", "4.0  ", "  10.0", reali);
  estremi("length", "12.0  20.0\n", "12.0  ", "\n", reali);
  estremi("soil gamma", "Sabbia 1800 2100", "Sabbia ", " 2100", reali);
  estremi("soil phi", "Sabbia 1800 2100 32", "Sabbia 1800 2100 ", "", reali);
  estremi("surface soil index", "0.5  1  7", "0.5  ", "  7", interi);
  // Where a field is too short to be found alone, the piece runs over the line break: the lone 0
  // is recognised by the line that follows it.
  estremi("wall type", "0\n60  2.5", "", "\n60  2.5", interi);
  estremi("pile diameter", "\n60  2.5  1.2", "\n", "  2.5  1.2", reali);
  estremi("pile spacing", "60  2.5  1.2 0", "60  2.5  ", " 0", reali);
  estremi("rows", "0  1  0  1  0.8", "0  1  0  ", "  0.8", interi);
  estremi("beam base", "70  60  0  0", "", "  60  0  0", reali);
  estremi("nPali", "70  60  0  0  0", "70  60  ", "  0  0", interi);
  estremi("profile index", "3  0  0 -1\n", "3  0  0 ", "\n", interi);
  estremi("stem flag", "3  0  0 -1\n", "3  ", "  0 -1\n", interi);
  estremi("rbk", "300 2500 97.5", "", " 2500 97.5", reali);
  estremi("steel index", "0 5 4 15 350000", "0 ", " 4 15 350000", interi);
  estremi("beam steel index", "0 5 4 15 350000", "0 5 ", " 15 350000", interi);
  estremi("n", "0 5 4 15 350000", "0 5 4 ", " 350000", interi);
  estremi("stem steel index", "0 0 0 7\n", "0 0 0 ", "\n", interi);
  estremi("water uphill", "1.5 2.5 1\n", "", " 2.5 1\n", reali);
  estremi("water kind", "1.5 2.5 1\n", "1.5 2.5 ", "\n", interi);
  estremi("constraint kind", "-1.0 1 0 0 0 500 0", "-1.0 ", " 0 0 0 500 0", interi);
  estremi("strut clearance", "1\n0.3\n", "1\n", "\n", reali);
  estremi("strut spacing", "-0.5 3.0 20", "-0.5 ", " 20", reali);
  estremi("strut count", "2600 4\n", "2600 ", "\n", interi);
  estremi("anchor steel", "300 9 1\n", "300 ", " 1\n", interi);
  estremi("anchor kind", "0 0 1\n1.3", "", " 0 1\n1.3", interi);
  estremi("anchor clearance", "1.3 0.25 2.5", "1.3 ", " 2.5", reali);
  estremi("anchor fs", "1.3 0.25 2.5", "1.3 0.25 ", "", reali);
  estremi("anchor push kind", "1 0.5 1 0 50 30", "", " 0.5 1 0 50 30", interi);
  estremi("anchor row spacing", "1.5 2.0 0 15 12", "1.5 ", " 0 15 12", reali);
  estremi("anchor row count", "15 12 3 0 14", "15 12 ", " 0 14", interi);
  estremi("anchor row beam", "14 9 1 30 0.2", "14 9 ", " 30 0.2", interi);
  estremi("anchor strand area", "0.93 4 10000", "", " 4 10000", reali);
  estremi("anchor strands", "0.93 4 10000", "0.93 ", " 10000", interi);
  estremi("anchor bars", "10000 24 1 88.9", "10000 24 ", " 88.9", interi);
  estremi("beam count", "2\n1.0 0 60", "", "\n1.0 0 60", interi);
  estremi("beam level", "2.0 1 0 0 120", "", " 1 0 0 120", reali);
  estremi("beam material", "2.0 1 0 0 120", "2.0 ", " 0 0 120", interi);
  estremi("beam area", "2.0 1 0 0 120", "2.0 1 0 0 ", "", reali);
  estremi("beam base 1", "1.0 0 60 80", "1.0 0 ", " 80", reali);
  estremi("ground load kind", "1 0 2 6 1000", "", " 0 2 6 1000", interi);
  estremi("ground load condition", "1 0 2 6 1000", "1 ", " 2 6 1000", interi);
  estremi("ground load q1", "2 6 1000 2000", "2 6 ", " 2000", reali);
  estremi("wall load condition", "-1.5 100 2000 0 1", "-1.5 100 2000 0 ", "", interi);
  estremi("wall load fx", "-1.5 100 2000 0 1", "-1.5 100 ", " 0 1", reali);
  estremi("distributed q1", "-1 -3 0 -2 500 800 0", "-1 -3 0 -2 ", " 800 0", reali);
  estremi("phase op kind", "5 0 1 4 0 0 0 0 1", "", " 0 1 4 0 0 0 0 1", interi);
  estremi("phase op phase", "5 0 1 4 0 0 0 0 1", "5 0 ", " 4 0 0 0 0 1", interi);
  estremi("phase op element", "5 0 1 4 0 0 0 0 1", "5 0 1 4 0 0 ", " 0 1", interi);
  estremi("phase op depth", "5 0 1 4 0 0 0 0 1", "5 0 1 ", " 0 0 0 0 1", reali);
  estremi("psi0", "0.7 0.5 0.3\n", "", " 0.5 0.3\n", reali);
  estremi("condition kind", "1 Traffico&pesante", "", " Traffico&pesante", interi);
  estremi("combination terms", "1\n2 1 0 0 0 1\n", "1\n", " 1 0 0 0 1\n", interi);
  estremi("combination condition", "0 1.3\n1 1.5\n", "0 1.3\n", " 1.5\n", interi);
  estremi("combination coefficient", "0 1.3\n1 1.5\n", "0 ", "\n1 1.5\n", reali);
  estremi("combination type", "1\n1 6 1 0 1 -1\n", "1\n1 ", " 1 0 1 -1\n", interi);
  estremi("fsStatico", "1.3 1.1 5 1 2 3", "", " 1.1 5 1 2 3", reali);
  estremi("spostamentoLimite", "1.3 1.1 5 1 2 3", "1.3 1.1 ", " 1 2 3", reali);
  estremi("puntiMaglia", "0 12 0.5 1 1.2", "0 ", " 0.5 1 1.2", interi);
  estremi("passo", "0 12 0.5 1 1.2", "0 12 ", " 1 1.2", reali);
  estremi("element length", "5 0.0001 3000", "", " 0.0001 3000", reali);
  estremi("maxLoop", "5 0.0001 3000", "5 0.0001 ", "", interi);
  estremi("check method", "1 1 0.85 0.83 1.5 1.15", "", " 1 0.85 0.83 1.5 1.15", interi);
  estremi("gammaC", "1 1 0.85 0.83 1.5 1.15", "1 1 0.85 0.83 ", " 1.15", reali);
  estremi("SLE env", "1 0.6 0.8 0.45", "", " 0.6 0.8 0.45", interi);
  estremi("piping", "1 2.0, 1.0", "1 ", ", 1.0", reali);
  estremi("cover", "0 0 0 0 4 40\n", "0 0 0 0 ", " 40\n", reali);
  estremi("lap", "0 0 0 0 4 40\n", "0 0 0 0 4 ", "\n", reali);
  estremi("bar d", "0 0 16 8 88.9", "0 0 ", " 8 88.9", reali);
  estremi("stirrup legs", "0 2 0.2 0.2 2 2", "0 ", " 0.2 0.2 2 2", interi);
  estremi("nMinTesi", "0 2 0.2 0.2 2 2", "0 2 0.2 0.2 ", " 2", interi);
  estremi("stem cover", "14 10 3 40\n", "14 10 ", " 40\n", reali);
  estremi("seismic influence", "1 0 7 15 1.2", "", " 0 7 15 1.2", interi);
  estremi("ag", "1 0 7 15 1.2", "1 0 7 ", " 1.2", reali);
  estremi("subsoil", "1.25 1 2 1 1 1.5", "1.25 1 ", " 1 1 1.5", interi);
  estremi("Us", "0.5 0.02 0.5 2.4", "0.5 ", " 0.5 2.4", reali);
  estremi("A1", "1 1.3 1 1.5 1.3", "1 ", " 1 1.5 1.3", reali);
  estremi("gammaR", "1 1 1 1 1.1\n", "1 1 1 1 ", "\n", reali);
  estremi("gammaRa", "1.3\n2 1.7", "", "\n2 1.7", reali);
  estremi("xi class", "\n2 1.7 1.6\n", "\n", " 1.7 1.6\n", interi);
  estremi("xiA3", "\n2 1.7 1.6\n", "\n2 ", " 1.6\n", reali);
  // Fields missing or too many.
  casi.push_back({"strut line short", "-0.5 3.0 20 4.0 0\n", "-0.5 3.0 20 4.0\n"});
  // One field too many, against one too few in the case before: the reader must neither run into
  // the next line nor lose its place.
  casi.push_back({"strut line long", "-0.5 3.0 20 4.0 0\n", "-0.5 3.0 20 4.0 0 7\n"});
  casi.push_back({"options line short", "1 0 0\n1.3", "1 0\n1.3"});
  // Here the number before the comma is removed and the comma stays, so the reader meets a
  // separator with nothing in front of it.
  casi.push_back({"options line empty token", "1 2.0, 1.0", "1 , 1.0"});
  // The last line has no line after it from which a missing field could be taken by mistake, so it
  // is tried apart from the others.
  casi.push_back({"last line short", "\n2 1.7 1.6\n", "\n2 1.7\n"});
  casi.push_back({"last line long", "\n2 1.7 1.6\n", "\n2 1.7 1.6 9\n"});
  const char* filtro = std::getenv("SONDA_FILTRO");
  // Parts are numbered from 0 and SONDA_PARTI must be at least 1. With 4 parts, part 1 runs the
  // cases 1, 5, 9 and so on; with neither variable set, the single part 0 holds them all.
  const int parti = std::getenv("SONDA_PARTI") ? std::atoi(std::getenv("SONDA_PARTI")) : 1;
  const int parte = std::getenv("SONDA_PARTE") ? std::atoi(std::getenv("SONDA_PARTE")) : 0;
  int indice = 0;
  for (const Sostituzione& c : casi) {
    // The index advances before the name filter is applied, so a case belongs to the same part
    // whatever filter is set.
    if (indice++ % parti != parte) continue;
    if (filtro && c.nome.find(filtro) == std::string::npos) continue;
    std::string t = testo;
    const std::size_t p = t.find(c.da);
    // The piece must occur exactly once, or the edit could land in another field. The second
    // search starts one character on, so it also finds a copy that overlaps the first.
    if (p == std::string::npos || t.find(c.da, p + 1) != std::string::npos) {
      std::cout << "CASE " << c.nome << ": piece not unique\n";
      continue;
    }
    t.replace(p, c.da.size(), c.a);
    // Importato builds the wall anew and restores it afterwards, so no case inherits the damage of
    // the one before.
    Rapporto(c.nome, base, Importato(t));
  }
}

// One fault in the stored bars: `guasta` writes it into the global model, and `tipo` picks the
// wall that has the record written to.
struct Guasto {
  std::string nome;
  TipoProva tipo;
  std::function<void()> guasta;
};

TEST(EstremiImportati, DISABLED_SondaFerri) {
  std::vector<Guasto> casi;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::int32_t massimo = std::numeric_limits<std::int32_t>::max();
  // The lambdas below take the value by copy, because they run only after this loop and its
  // variable are gone.
  for (std::int32_t n : {-5, 0, massimo}) {
    const std::string k = std::to_string(n);
    casi.push_back({"beam nv " + k, TipoProva::Pali, [n] { RisCordoli[0].nv = n; }});
    casi.push_back({"beam nh " + k, TipoProva::Pali, [n] { RisCordoli[0].nh = n; }});
    casi.push_back({"beam Nbh " + k, TipoProva::Pali, [n] { RisCordoli[0].Nbh = n; }});
    casi.push_back({"beam Nbv " + k, TipoProva::Pali, [n] { RisCordoli[0].Nbv = n; }});
    casi.push_back({"stem bar 0 count " + k, TipoProva::PaliConMuro, [n] { FerriMuro[0].nTondini = n; }});
    casi.push_back({"stem bar 2 count " + k, TipoProva::PaliConMuro, [n] { FerriMuro[2].nTondini = n; }});
    casi.push_back({"stem bar 0 shape " + k, TipoProva::PaliConMuro, [n] { FerriMuro[0].sagoma = n; }});
    casi.push_back({"stem bar 0 destination " + k, TipoProva::PaliConMuro, [n] { FerriMuro[0].destinazione = n; }});
    casi.push_back({"stem bar 0 label side " + k, TipoProva::PaliConMuro, [n] { FerriMuro[0].latoQuota = n; }});
    if (n <= 0)
      casi.push_back({"stem bars count " + k, TipoProva::PaliConMuro, [n] { ArmaturaParatia.nFerriMuro = n; }});
  }
  for (double d : {-16.0, 0.0, nan, 1e300}) {
    // The stream gives short labels such as "1e+300", "nan" and "-16", and these are the spellings
    // SONDA_FILTRO and SONDA_DA have to use. std::to_string would write out all the digits of
    // 1e300.
    std::ostringstream k;
    k << d;
    casi.push_back({"beam dv " + k.str(), TipoProva::Pali, [d] { RisCordoli[0].dv = d; }});
    casi.push_back({"beam dh " + k.str(), TipoProva::Pali, [d] { RisCordoli[0].dh = d; }});
    casi.push_back({"beam dst " + k.str(), TipoProva::Pali, [d] { RisCordoli[0].dst = d; }});
    casi.push_back({"stem bar 0 d " + k.str(), TipoProva::PaliConMuro, [d] { FerriMuro[0].diametro = d; }});
    casi.push_back({"stem bar 4 d " + k.str(), TipoProva::PaliConMuro, [d] { FerriMuro[3].diametro = d; }});
    casi.push_back({"stem bar 0 vertex " + k.str(), TipoProva::PaliConMuro, [d] { FerriMuro[0].vertici[1].y = d; }});
  }
  for (double s : {0.0, 1e-300, -20.0, 1e300}) {
    std::ostringstream k;
    k << s;
    casi.push_back({"beam sst " + k.str(), TipoProva::Pali, [s] { RisCordoli[0].sst = s; }});
    casi.push_back({"beam Mh " + k.str(), TipoProva::Pali, [s] { RisCordoli[0].Mh = s; }});
    casi.push_back({"beam FSh " + k.str(), TipoProva::Pali, [s] { RisCordoli[0].FSh = s; }});
  }
  casi.push_back({"beam FSh nan", TipoProva::Pali, [nan] { RisCordoli[0].FSh = nan; }});
  casi.push_back({"anchor row beam 99", TipoProva::Pali, [] { FileTiranti[0].cordolo = 99; }});
  casi.push_back({"anchor row beam -2", TipoProva::Pali, [] { FileTiranti[0].cordolo = -2; }});
  casi.push_back({"stem bar vertices 13", TipoProva::PaliConMuro, [] { FerriMuro[0].nVertici = 13; }});
  casi.push_back({"stem bar vertices -1", TipoProva::PaliConMuro, [] { FerriMuro[0].nVertici = -1; }});
  // One base for each type of wall, made when the first case needs it, so a filtered run does not
  // pay for a wall it never uses.
  std::map<int, Documenti> basi;
  const char* filtro = std::getenv("SONDA_FILTRO");
  const char* da = std::getenv("SONDA_DA");
  // Without SONDA_DA the sweep starts at once. This also keeps the comparison below from being
  // reached with a null `da`, since the left side of the || is then already true.
  bool partito = !da;
  for (const Guasto& c : casi) {
    // Once the named case is met this stays true, so that case and all those after it are run. The
    // name must match in full, unlike the filter's.
    partito = partito || c.nome == da;
    if (!partito || (filtro && c.nome.find(filtro) == std::string::npos)) continue;
    if (!basi.count(int(c.tipo))) {
      // The base is saved and reopened too, with a fault that does nothing, so differences due to
      // the round trip alone do not show up as new lines.
      basi[int(c.tipo)] = Aperto([] {}, c.tipo);
      Rapporto("base", basi[int(c.tipo)], basi[int(c.tipo)]);
    }
    Rapporto(c.nome, basi[int(c.tipo)], Aperto(c.guasta, c.tipo));
  }
}

// The statement of beam 1's reinforcement in the checks chapter, the
// beams' bar steel in the bill: both languages.
std::vector<std::string> Dichiarazioni(const Documenti& d) {
  // Takes the first line with "Afv=" in each language and then stops, which is why it speaks of
  // beam 1 only. Two entries mean that both languages print it.
  std::vector<std::string> v;
  for (const std::string* t : {&d.it, &d.en})
    for (const std::string& l : Linee(*t))
      if (l.find("Afv=") != std::string::npos) {
        v.push_back(l);
        break;
      }
  return v;
}
// Searches the bill chapter alone, for lines that begin with the language's label: rfind from
// position 0 can match only at the start. All such lines are taken, from both languages.
std::vector<std::string> AcciaioCordoli(const Documenti& d) {
  std::vector<std::string> v;
  for (const auto& [t, etichetta] : {std::pair{&d.it, "Acciaio tondini"}, std::pair{&d.en, "Reinforcement bars"}})
    for (const std::string& l : Linee(risultati_prova::CapitoloComputo(*t)))
      if (l.rfind(etichetta, 0) == 0) v.push_back(l);
  return v;
}

// A head beam its rule refuses for its bars is checked and priced by
// nothing: its statement prints "--", never the negative area, the absurd
// count or the diameter its record holds. Bars a side at the 32-bit limit
// are refused as more than fit with the corner bars added, never wrapped
// to a count below none that fits.
TEST(EstremiImportati, ACurbRefusedForItsBarsStatesAndPricesNoValue) {
  // Being constexpr, the constant can be used in the lambdas below without a capture.
  constexpr std::int32_t kMassimo = std::numeric_limits<std::int32_t>::max();
  const Guasto casi[] = {
      {"bars of the vertical sides -5", TipoProva::Pali, [] { RisCordoli[0].nv = -5; }},
      {"bars of the horizontal sides 2^31-1", TipoProva::Pali, [] { RisCordoli[0].nh = kMassimo; }},
      {"horizontal stirrup legs 2^31-1", TipoProva::Pali, [] { RisCordoli[0].Nbh = kMassimo; }},
      {"stirrup diameter -16", TipoProva::Pali, [] { RisCordoli[0].dst = -16; }},
  };
  const Documenti base = Aperto([] {}, TipoProva::Pali, false);
  // One statement per language must be found in the sound wall, or the checks below would have
  // nothing to look at.
  ASSERT_EQ(Dichiarazioni(base).size(), 2u);
  ASSERT_EQ(AcciaioCordoli(base).size(), 2u);
  // In the sound wall the steel lines end in a figure. Only because of this does a closing "--" in
  // a faulty case prove that the fault removed the price.
  for (const std::string& l : AcciaioCordoli(base)) ASSERT_NE(l.substr(l.size() - 2), "--") << "no proof: " << l;
  // Ten digits are enough to catch 2147483647. The "--" that the statement is expected to print
  // does not match, as no digit follows its first dash.
  static const std::regex negativoOEnorme(R"(-[0-9]|[0-9]{10,})");
  for (const Guasto& c : casi) {
    SCOPED_TRACE(c.nome);
    const Documenti d = Aperto(c.guasta, c.tipo, false);
    // Compared with the base and not with zero, because a sound report may already print some
    // "--".
    EXPECT_GT(Conta(d.it, "--"), Conta(base.it, "--")) << "the beam is checked";
    const std::vector<std::string> dette = Dichiarazioni(d);
    ASSERT_EQ(dette.size(), 2u);
    for (const std::string& l : dette) {
      EXPECT_FALSE(std::regex_search(l, negativoOEnorme)) << l;
      EXPECT_NE(l.find("--"), std::string::npos) << l;
    }
    for (const std::string& l : AcciaioCordoli(d)) EXPECT_EQ(l.substr(l.size() - 2), "--") << l;
  }
}

// The messages of opening the tests' wall of `tipo` with `guasta` applied,
// or of importing the tests' text with `da` replaced by `a`: nothing else
// is run, the documents are not written.
std::vector<std::string> MessaggiLettura(const std::function<void()>& guasta, TipoProva tipo) {
  // No checks are run here, since the warning comes from reading the file alone; this keeps the
  // many cases of the test below short.
  CartellaProgetto cartella;
  CostruisciParatiaProva({.tipo = tipo});
  if (tipo == TipoProva::PaliConMuro) AggiungiFerriMuro(false);
  guasta();
  const ParatiaRiaperta r = SalvaERiapriParatiaProva();
  // Expected and not asserted: a fatal assertion cannot be used in a function that returns a
  // value, and the wall must still be restored below after a failure.
  EXPECT_TRUE(r.salvato && r.letto);
  std::vector<std::string> v;
  for (const auto& m : cartella.ui.Messages()) v.push_back(m.text);
  RipristinaParatiaProva();
  return v;
}
// Passing the same text for `da` and `a` imports the file unchanged, which is how the test below
// gets its untold base.
std::vector<std::string> MessaggiImportazione(const std::string& da, const std::string& a) {
  CartellaProgetto cartella;
  CostruisciParatiaProva({.tipo = TipoProva::Pali});
  std::string testo = TestoImportazione();
  const std::size_t p = testo.find(da);
  EXPECT_TRUE(p != std::string::npos && testo.find(da, p + 1) == std::string::npos) << "the tests' text changed";
  // The guard is needed because std::string::replace throws when given npos as its position; the
  // failed expectation above has already reported the missing piece.
  if (p != std::string::npos) testo.replace(p, da.size(), a);
  const std::string file = cartella.tmp / "vecchio.txt";
  std::ofstream(file, std::ios::binary) << testo;
  // The value must be told and not refused: the import still has to succeed with it.
  EXPECT_EQ(ImportaFileTxt(file), 1);
  std::vector<std::string> v;
  for (const auto& m : cartella.ui.Messages()) v.push_back(m.text);
  RipristinaParatiaProva();
  return v;
}

// Whether one of `messaggi` tells the values outside their windows and
// names `campo` among them.
bool Detto(const std::vector<std::string>& messaggi, const std::string& campo) {
  // The warning and the field must stand in the same message. An empty `campo` is found in every
  // string, so with "" the question becomes whether the warning was given at all.
  return std::any_of(messaggi.begin(), messaggi.end(), [&campo](const std::string& m) {
    return m.find(kAvviso) != std::string::npos && m.find(campo) != std::string::npos;
  });
}

// Switches and choices a file may hold past what any window offers: each
// told on opening and on import, by the field its window names. The wall
// as it is opens and imports untold.
TEST(EstremiImportati, ASwitchOrChoiceNoWindowOffersIsTold) {
  constexpr std::int32_t kMassimo = std::numeric_limits<std::int32_t>::max();
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  // The untouched wall and text must raise no warning, or the cases below could pass on one that
  // has nothing to do with their fault.
  ASSERT_FALSE(Detto(MessaggiLettura([] {}, TipoProva::PaliConMuro), ""));
  ASSERT_FALSE(Detto(MessaggiImportazione("3  0  0 -1\n", "3  0  0 -1\n"), ""));
  struct Letto {
    const char* nome;
    const char* campo;
    std::function<void()> guasta;
  };
  // Returns a fault that carries its depth by copy and writes it to every anchor operation of the
  // phases, whatever their number.
  const auto scavoTiranti = [](double h) {
    return [h] {
      for (REC_FASE& o : OperazioniFase)
        if (o.tipo == FASE_TIRANTE) o.hScavo = h;
    };
  };
  const Letto letti[] = {
      {"stem switch 99", "Muro in testa", [] { Tipologia.muro = 99; }},
      {"stem switch -5", "Muro in testa", [] { Tipologia.muro = -5; }},
      {"circular 65/97 option 5", "Circolare", [] { OpzioniArmature.circolare65 = 5; }},
      {"constraint translation -5", "Traslazione", [] { Vincoli[0].traslazione = -5; }},
      {"constraint rotation 2^31-1", "Rotazione", [] { Vincoli[0].rotazione = kMassimo; }},
      {"anchor steps' excavation nan", "Profondita di scavo", scavoTiranti(nan)},
      {"anchor steps' excavation inf", "Profondita di scavo", scavoTiranti(inf)},
      {"stem bar shape -5", "Sagoma", [] { FerriMuro[0].sagoma = -5; }},
      {"stem bar shape 2^31-1", "Sagoma", [] { FerriMuro[0].sagoma = kMassimo; }},
      {"stem bar destination 2", "Destinazione", [] { FerriMuro[0].destinazione = 2; }},
      {"stem bar destination -5", "Destinazione", [] { FerriMuro[0].destinazione = -5; }},
  };
  for (const Letto& c : letti) {
    SCOPED_TRACE(c.nome);
    // Every case uses the wall with a stem, because several of the faults write to its bars.
    EXPECT_TRUE(Detto(MessaggiLettura(c.guasta, TipoProva::PaliConMuro), c.campo));
  }
  const Sostituzione importati[] = {
      {"Muro in testa", "3  0  0 -1\n", "3  99  0 -1\n"},
      {"Circolare", "0 2 0.2 0.2 2 2", "5 2 0.2 0.2 2 2"},
      {"Traslazione", "-1.0 1 0 0 0 500 0", "-1.0 -5 0 0 0 500 0"},
      {"Traslazione", "-1.0 1 0 0 0 500 0", "-1.0 2147483647 0 0 0 500 0"},
      {"Profondita di scavo", "5 0 1 4 0 0 0 0 1", "5 0 1 nan 0 0 0 0 1"},
      {"Profondita di scavo", "5 0 1 4 0 0 0 0 1", "5 0 1 inf 0 0 0 0 1"},
  };
  for (const Sostituzione& c : importati) {
    // The text put in labels the case, because the field's name is shared by more than one of
    // them.
    SCOPED_TRACE(c.a);
    EXPECT_TRUE(Detto(MessaggiImportazione(c.da, c.a), c.nome));
  }
}

// A phase number, an operation's element and the stability grid past their
// windows are told, and the input and stability chapters print "--" for
// them, never the number stored.
TEST(EstremiImportati, APhaseOrGridPastItsWindowPrintsNoValue) {
  // The first edit puts two fields of the same operation at the limit, its phase in third place
  // and its element in seventh. Both edits go into one text, so a single import and one set of
  // documents serve every check below.
  const std::pair<std::string, std::string> sostituzioni[] = {
      {"5 0 1 4 0 0 0 0 1", "5 0 2147483647 4 0 0 2147483647 0 1"},
      {"0 12 0.5 1 1.2", "0 2147483647 0.5 1 1.2"},
  };
  std::string testo = TestoImportazione();
  for (const auto& s : sostituzioni) {
    const std::size_t p = testo.find(s.first);
    // A fatal assertion costs nothing here, since no wall has been built yet that would need
    // restoring.
    ASSERT_TRUE(p != std::string::npos && testo.find(s.first, p + 1) == std::string::npos) << "the tests' text changed";
    testo.replace(p, s.first.size(), s.second);
  }
  const Documenti d = Importato(testo);
  // Needed before the searches below: after a failed import the texts are empty, and a search for
  // unwanted numbers in them would find none.
  ASSERT_EQ(d.esito, 1);
  for (const char* campo : {"Tempo", "Tirante", "N.ro punti maglia"}) EXPECT_TRUE(Detto(d.messaggi, campo)) << campo;
  for (const std::string* t : {&d.it, &d.en}) {
    for (const std::string& l : Linee(*t)) {
      EXPECT_EQ(l.find("2147483647"), std::string::npos) << l;
      // One above the limit is searched for as well, so a number printed after adding 1 is caught;
      // as a substring it also finds the wrapped value -2147483648.
      EXPECT_EQ(l.find("2147483648"), std::string::npos) << l;
    }
    // The grid's size is printed as two counts joined by an x, and both come out as "--" when the
    // stored count is refused.
    EXPECT_NE(t->find("--x--"), std::string::npos) << "the grid's size";
  }
}

}  // namespace test_estremi_importati
