/*
 * Runs the report generator against a small model and checks which chapters, headings and messages
 * it writes, in what order, and what ends up in the file. ModelloProva sets the model globals and
 * installs a recording set of chapters; Genera then writes a report into a temporary folder, and
 * Sequenza turns the file back into a list of short entries that the tests compare. The model has
 * to stand before Genera is called, since the generator reads the globals and calls the installed
 * chapters. Later tests work on single pieces instead: step sub-headings, through Scritto,
 * combination names and the search for an element in the phases.
 */
#include "report/Qorrel2.h"

#include <gtest/gtest.h>

#include <regex>

#include "foundation/Zu_lingua.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Materiali.h"
#include "model/Opzioni.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/Vincolo.h"
#include "platform/ScriptedServices.h"
#include "report/TestoRtf.h"
#include "tests/model/GlobaliTemporanei.h"
#include "tests/fixture/TempFolder.h"
#include "tests/report/RelazioneTestUtil.h"
#include "tests/report/RtfCheck.h"

namespace test_qorrel2 {

// Marks each chapter call in the document as "@Name(args)@", so the order of
// chapters, headings and messages can be read back from the file.
class Registro : public CapitoliRelazione {
 public:
  // Runs after a chapter is marked, with the chapter's mark.
  std::function<void(RelazioneQOR&, const std::string&)> dopo;

// The chapter's name becomes the mark itself through #nome, and override makes the build fail if
// the base class has no such chapter. A chapter with no line in the list below leaves no mark, so
// the sequences would not show it.
#define QOR_CAPITOLO(nome) \
  void nome(RelazioneQOR& r) override { Segna(r, #nome); }
// For chapters with one int: the value joins the mark, so StampaForze called with 0 reads back as
// "@StampaForze(0)". Expected lists must spell the argument too, as entries are compared whole.
#define QOR_CAPITOLO_1(nome) \
  void nome(RelazioneQOR& r, int a) override { Segna(r, #nome "(" + std::to_string(a) + ")"); }
  QOR_CAPITOLO(StampaIntestazione)
  QOR_CAPITOLO(StampaRichiamiTeorici)
  QOR_CAPITOLO(StampaElementiFiniti)
  QOR_CAPITOLO(StampaTeoriaStabilita)
  QOR_CAPITOLO(StampaTeoriaIdraulica)
  QOR_CAPITOLO(StampaDati)
  QOR_CAPITOLO(StampaFasiCombinazioni)
  QOR_CAPITOLO(StampaImpostazioniProgetto)
  QOR_CAPITOLO_1(StampaImpostazioniAnalisi)
  QOR_CAPITOLO(StampaModello)
  QOR_CAPITOLO(StampaAnalisiParatia)
  QOR_CAPITOLO(StampaSpinte)
  QOR_CAPITOLO(StampaPressioni)
  QOR_CAPITOLO_1(StampaForze)
  QOR_CAPITOLO(StampaRisultanti)
  QOR_CAPITOLO(StampaPuntiCaratteristici)
  QOR_CAPITOLO(StampaVerificheGeotecniche)
  QOR_CAPITOLO_1(StampaSollecitazioniEstreme)
  QOR_CAPITOLO(StampaSollecitazioni)
  QOR_CAPITOLO_1(StampaSpostamentiEstremi)
  QOR_CAPITOLO(StampaSpostamenti)
  QOR_CAPITOLO(StampaVerificaSpostamenti)
  QOR_CAPITOLO(StampaCorpoRigidoCritico)
  QOR_CAPITOLO(StampaCorpoRigido)
  QOR_CAPITOLO(StampaStabilitaGlobale)
  QOR_CAPITOLO(StampaSuperficieCritica)
  QOR_CAPITOLO(StampaSuperfici)
  QOR_CAPITOLO(StampaSifonamentoCritico)
  QOR_CAPITOLO(StampaSifonamento)
  QOR_CAPITOLO(StampaSollevamentoCritico)
  QOR_CAPITOLO(StampaSollevamento)
  QOR_CAPITOLO_1(StampaTirantiCritici)
  QOR_CAPITOLO(StampaRisultatiTiranti)
  QOR_CAPITOLO_1(StampaPuntoniCritici)
  QOR_CAPITOLO(StampaRisultatiPuntoni)
  QOR_CAPITOLO(StampaReazioniVincoliCritiche)
  QOR_CAPITOLO_1(StampaReazioniVincoli)
  QOR_CAPITOLO(StampaVerificheStrutturali)
  QOR_CAPITOLO(StampaComputo)
  QOR_CAPITOLO(StampaDichiarazioni)
  QOR_CAPITOLO(StampaRelazioneSintesi)
#undef QOR_CAPITOLO
#undef QOR_CAPITOLO_1

  void StampaImpostazioniSisma(RelazioneQOR& r, int intestazione, int a, int b) override {
    // Three arguments do not fit the macros, so the mark is built by hand in the same form, with
    // commas and no spaces: "StampaImpostazioniSisma(1,1,0)".
    Segna(r, "StampaImpostazioniSisma(" + std::to_string(intestazione) + "," + std::to_string(a) + "," +
                 std::to_string(b) + ")");
  }

 private:
  // The mark goes into the document before the hook runs, so whatever the hook writes through r
  // follows the mark. The two @ signs are what Sequenza looks for; a name holding an @ would be
  // split.
  void Segna(RelazioneQOR& r, const std::string& nome) {
    r.ScriviF("\\par @%s@\\par ", nome);
    if (dopo) dopo(r, nome);
  }
};

// The model globals the report reads, kept and put back; a check project
// with results, a water table, one anchor row, one strut row and one
// constraint, two stored steps of which the first is selected and seismic.
struct ModelloProva {
  // The kept globals come first because members are destroyed in reverse order: they are put back
  // last, once the chapters and the scripted services above them are gone. A global that a test
  // changes and that is not in this list must be put back by the test itself, as Lingua is below.
  Conserva<REC_LAVORO> lavoro{Lavoro};
  Conserva<cRelazione> relazione{Relazione};
  Conserva<RISULTATI_ANALISI> risultati{RisultatiAnalisi};
  Conserva<std::vector<PASSO_ANALISI>> passi{PassiAnalisi};
  Conserva<METODO_VERIFICA> metodo{MetodoVerifica};
  Conserva<Lista<FILE_TIRANTI>> tiranti{FileTiranti};
  Conserva<Lista<VINCOLO>> vincoli{Vincoli};
  Conserva<OPZIONI_IDRAULICHE> idrauliche{OpzioniIdrauliche};
  Conserva<std::vector<REC_FASE>> fasi{OperazioniFase};
  Conserva<std::vector<cCOMBINAZIONE>> combinazioni{Combinazioni};
  relazione_prova::StiliDefault stili;
  ScriptedServices ui;
  // Installs ui, so it has to be declared after it; the messages the generator shows can then be
  // read from ui.Messages().
  ScopedPlatformServices installati{ui};
  Registro registro;
  // Installing happens in the initializer and gives back the chapters in use before, for the
  // destructor to reinstall. It must stay below registro, whose address it takes.
  CapitoliRelazione* precedenti = InstallaCapitoliRelazione(&registro);

  ModelloProva() {
    Lavoro.risultati = 1;
    Lavoro.tipoProblema = 1;
    Lavoro.falda = 1;
    Lavoro.nPuntoni = 1;
    // Starts from the default options, so the flags set after it are only the ones the full report
    // needs on top. It must come before the Add calls, as the assignment replaces the selection
    // list as well.
    Relazione = cRelazione();
    Relazione.DatiModello = 1;
    Relazione.RisultatiSpinte = 1;
    Relazione.Pressioni = 1;
    Relazione.ValoriNodali = 1;
    Relazione.Combinazioni.Add(1);
    Relazione.Combinazioni.Add(0);
    // Two steps to match the two selection flags above: step 0 is type 2, seismic and selected;
    // step 1 is type 4, not seismic and not selected.
    Passi({{2, 1}, {4, 0}});
    FileTiranti.SetCount(1);
    Vincoli.SetCount(1);
    OpzioniIdrauliche.verificheIdrauliche = 1;
  }
  // Runs before any member is destroyed, so the generator is off registro while registro still
  // exists.
  ~ModelloProva() { InstallaCapitoliRelazione(precedenti); }

  // Stored steps as (type, seismic) pairs.
  static void Passi(std::initializer_list<std::pair<int, int>> passi) {
    // Replaces the stored steps and leaves the selection flags alone: a test that needs another
    // number of flags sets Relazione.Combinazioni itself.
    PassiAnalisi.clear();
    for (auto [tipo, sismico] : passi) {
      PASSO_ANALISI p;
      p.Tipo = tipo;
      p.Sismico = sismico;
      PassiAnalisi.push_back(p);
    }
    // The count is held apart from the vector, so both must change together.
    RisultatiAnalisi.NumeroPassi = static_cast<std::int32_t>(PassiAnalisi.size());
  }
};

// What one run gives back: the return value of GeneraRelazione, the whole text of the file and the
// entries Sequenza finds in it.
struct Esito {
  bool scritto = false;
  std::string file;
  std::vector<std::string> sequenza;
};

// Chapters "@...@", headings "=...", the message on missing steps "!..."
// and the index "INDICE", in document order.
std::vector<std::string> Sequenza(const std::string& file) {
  // Four alternatives, each with its own group: 1 a chapter mark, 2 the heading text after a _Toc
  // bookmark, 3 the bold message that follows a page break, 4 the index title in either language.
  // Built once, as compiling a regex is slow and each run needs it.
  static const std::regex kVoci(
      R"(@([^@]*)@|\\bkmkstart _Toc\d+\}([^{]*)\{|\\page \{\\b ([^}]*)\}\\par |( Indice\\par\}| Index\\par\}))");
  std::vector<std::string> s;
  for (auto it = std::sregex_iterator(file.begin(), file.end(), kVoci); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    // Sign k belongs to group k + 1. The index has no sign: when none of the first three groups
    // matched, the fourth did, and voce keeps "INDICE". So "@StampaDati@" matches group 1 and
    // gives "@StampaDati", while a heading "Dati" matches group 2 and gives "=Dati".
    static constexpr std::array<char, 3> kSegni = {'@', '=', '!'};
    std::string voce = "INDICE";
    for (std::size_t k = 0; k < kSegni.size(); ++k)
      if (m[k + 1].matched) voce = std::string(1, kSegni[k]).append(m[k + 1].first, m[k + 1].second);
    s.push_back(std::move(voce));
  }
  return s;
}

// Writes one report with the current globals, modo 0 for the full report and 1 for the summary,
// and checks that the file is well-formed RTF. Each call has its own folder and report object, so
// a test may call it several times, changing the model in between.
Esito Genera(int modo, bool inglese = false) {
  TempFolder tmp;
  const std::string percorso = tmp / "relparatia.rtf";
  bool ok = false;
  RelazioneQOR rel(ok, percorso, "QOR", inglese, false);
  EXPECT_TRUE(ok);
  // A count left over from before, on purpose: SectionStepAndFigureCountAreSetForTheRun expects
  // the chapters to see 0, which holds only if GeneraRelazione resets it.
  rel.nFigure = 7;
  Esito e;
  e.scritto = rel.GeneraRelazione(modo);
  // Read while rel is still alive: the file must be complete when GeneraRelazione returns, not
  // when the object is destroyed.
  e.file = ReadText(percorso);
  const rtf_check::Esito controllo = Controlla(e.file);
  EXPECT_TRUE(controllo.Ok()) << controllo.Elenco();
  e.sequenza = Sequenza(e.file);
  return e;
}

using Voci = std::vector<std::string>;

// Joins lists of entries so that an expected sequence can be put together from the shared parts
// below. The left list is taken by value, so the constants stay as they are.
Voci operator+(Voci a, const Voci& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The Italian opening up to the analysis settings. The seismic settings are left out because they
// appear only when there are results, with arguments that depend on the steps.
const Voci kTestaIt = {"@StampaIntestazione", "@StampaRichiamiTeorici", "@StampaElementiFiniti",
                       "@StampaTeoriaStabilita", "@StampaTeoriaIdraulica", "=Analisi dei pali",
                       "=Dati", "@StampaDati", "@StampaFasiCombinazioni", "@StampaImpostazioniProgetto",
                       "@StampaImpostazioniAnalisi(1)"};
// The results up to the displacement check, the stretch that is the same whether the critical
// combination or every selected one is printed; the tests add the chapters that differ.
const Voci kRisultatiIt = {"@StampaModello", "=Risultati", "@StampaAnalisiParatia", "@StampaSpinte",
                           "@StampaPressioni", "@StampaForze(0)", "@StampaRisultanti",
                           "@StampaPuntiCaratteristici", "@StampaVerificheGeotecniche",
                           "@StampaSollecitazioniEstreme(0)", "@StampaSollecitazioni",
                           "@StampaSpostamentiEstremi(0)", "@StampaSpostamenti", "@StampaVerificaSpostamenti"};
// The Italian closing. The declarations are missing from an English report, so the English cases
// cannot use this list.
const Voci kCodaIt = {"@StampaVerificheStrutturali", "@StampaComputo", "@StampaDichiarazioni", "INDICE"};

// CombinazioneCritica keeps its default here, which chooses the "Critico" chapters. The seismic
// arguments are 1,1,0 because step 0 is seismic and its type is not 9: the second argument tells
// of such steps, the third of seismic steps of type 9.
TEST(GeneraRelazione, FullReportWithTheCriticalCombinationOnly) {
  ModelloProva m;
  const Esito e = Genera(0);
  EXPECT_TRUE(e.scritto);
  EXPECT_EQ(e.sequenza, (kTestaIt + Voci{"@StampaImpostazioniSisma(1,1,0)"} + kRisultatiIt +
                            Voci{"@StampaCorpoRigidoCritico", "@StampaStabilitaGlobale", "@StampaSuperficieCritica",
                                 "=Verifiche idrauliche", "@StampaSifonamentoCritico",
                                 "@StampaSollevamentoCritico", "@StampaTirantiCritici(0)",
                                 "@StampaPuntoniCritici(0)", "@StampaReazioniVincoliCritiche"} +
                            kCodaIt));
  EXPECT_TRUE(e.file.ends_with("}}\\par}"));
  EXPECT_TRUE(m.ui.Messages().empty());
}

// With the option at 0 each critical chapter gives way to its full counterpart, in the same place;
// StampaStabilitaGlobale is printed either way.
TEST(GeneraRelazione, FullReportWithEverySelectedCombination) {
  ModelloProva m;
  Relazione.CombinazioneCritica = 0;
  const Esito e = Genera(0);
  EXPECT_EQ(e.sequenza, (kTestaIt + Voci{"@StampaImpostazioniSisma(1,1,0)"} + kRisultatiIt +
                            Voci{"@StampaCorpoRigido", "@StampaStabilitaGlobale", "@StampaSuperfici",
                                 "=Verifiche idrauliche", "@StampaSifonamento", "@StampaSollevamento",
                                 "@StampaRisultatiTiranti", "@StampaRisultatiPuntoni", "@StampaReazioniVincoli(0)"} +
                            kCodaIt));
}

// The three runs share one model and their changes add up. With no results the two flags are
// enough to keep the message away; with an empty selection list it appears, though there is still
// nothing to print. The English run keeps the empty list, and shows the message translated and the
// declarations gone.
TEST(GeneraRelazione, WithoutResultsOnlyTheDataPartTheDeclarationsAndTheIndex) {
  ModelloProva m;
  Lavoro.risultati = 0;
  EXPECT_EQ(Genera(0).sequenza, (kTestaIt + Voci{"@StampaDichiarazioni", "INDICE"}));
  Relazione.Combinazioni.SetCount(0);
  EXPECT_EQ(Genera(0).sequenza, (kTestaIt + Voci{"!Non ci sono combinazioni da stampare", "@StampaDichiarazioni", "INDICE"}));
  EXPECT_EQ(Genera(0, true).sequenza,
            (Voci{"@StampaIntestazione", "@StampaRichiamiTeorici", "@StampaElementiFiniti", "@StampaTeoriaStabilita",
                  "@StampaTeoriaIdraulica", "=Pile analysis", "=Data", "@StampaDati", "@StampaFasiCombinazioni",
                  "@StampaImpostazioniProgetto", "@StampaImpostazioniAnalisi(1)",
                  "!There are no load combinations to print", "INDICE"}));
}

// The list now holds {0, 0}: not empty, but no step is selected. Since there are results, the
// seismic settings still come before the message, unlike in the run above with an empty list.
TEST(GeneraRelazione, ResultsWithNoStepSelectedStopAfterTheData) {
  ModelloProva m;
  Relazione.Combinazioni[0] = 0;
  EXPECT_EQ(Genera(0).sequenza, (kTestaIt + Voci{"@StampaImpostazioniSisma(1,1,0)",
                                                "!Non ci sono combinazioni da stampare", "@StampaDichiarazioni",
                                                "INDICE"}));
}

// The dialog refuses such a step; a stored file can hold one. It once cut
// the report after the data and still reported success.
TEST(GeneraRelazione, AStoredSectionStepBelowOneReadsAsOneAndTheReportIsWhole) {
  // Zero and a negative value, each on a fresh model so that one run leaves nothing to the next.
  for (const std::int32_t passo : {0, -3}) {
    ModelloProva m;
    std::vector<int> passi;
    // The step is read from the report object inside a results chapter, that is, the value the
    // chapters work with and not the stored option.
    m.registro.dopo = [&](RelazioneQOR& r, const std::string& nome) {
      if (nome == "StampaAnalisiParatia") passi.push_back(r.passoSezioni);
    };
    Relazione.SezioneOgni = 1;
    Relazione.PassoSezioni = passo;
    const Esito e = Genera(0);
    EXPECT_TRUE(e.scritto) << passo;
    // One element also proves that the results part was reached, and once only.
    EXPECT_EQ(passi, std::vector<int>{1}) << passo;
    ASSERT_FALSE(e.sequenza.empty()) << passo;
    EXPECT_EQ(e.sequenza.back(), "INDICE") << passo;
  }
}

// The hook notes the section step at the first results chapter, and the figure count at the first
// chapter of the full report or at the summary body, whichever the run has.
TEST(GeneraRelazione, SectionStepAndFigureCountAreSetForTheRun) {
  ModelloProva m;
  std::vector<int> passi;
  std::vector<int> figure;
  m.registro.dopo = [&](RelazioneQOR& r, const std::string& nome) {
    if (nome == "StampaAnalisiParatia") passi.push_back(r.passoSezioni);
    if (nome == "StampaIntestazione" || nome == "StampaRelazioneSintesi") figure.push_back(r.nFigure);
  };
  Relazione.SezioneOgni = 1;
  Relazione.PassoSezioni = 7;
  Genera(0);
  // PassoSezioni is still 7, so the 1 expected from this run shows that the step counts only while
  // SezioneOgni is on.
  Relazione.SezioneOgni = 0;
  Genera(0);
  Genera(1);
  // Three runs but two steps: the summary does not call StampaAnalisiParatia. All three give a
  // figure count, 0 each time although Genera had set 7.
  EXPECT_EQ(passi, (std::vector<int>{7, 1}));
  EXPECT_EQ(figure, (std::vector<int>{0, 0, 0}));
}

// The hook writes through r.teoria from inside a chapter, so finding its text in the file shows
// that the theory object is tied to this report and follows its language.
TEST(GeneraRelazione, TheoryRecallsWriteIntoTheReportInItsLanguage) {
  ModelloProva m;
  m.registro.dopo = [](RelazioneQOR& r, const std::string& nome) {
    if (nome == "StampaRichiamiTeorici") r.teoria.StampaTeoriaTiranti(0);
  };
  EXPECT_NE(Genera(0).file.find("Le paratie possono essere tirantate"), std::string::npos);
  const std::string en = Genera(0, true).file;
  EXPECT_NE(en.find("{\\b Calculation of the required length}"), std::string::npos);
  EXPECT_NE(en.find("The bearing capacity of a pile is usually evaluated"), std::string::npos);
}

// Equality with a single entry rules out everything else: no heading, no message and no index, in
// either language.
TEST(GeneraRelazione, SummaryReportIsTheSummaryBodyAloneWithoutIndex) {
  ModelloProva m;
  for (bool inglese : {false, true}) {
    const Esito e = Genera(1, inglese);
    EXPECT_TRUE(e.scritto);
    EXPECT_EQ(e.sequenza, (Voci{"@StampaRelazioneSintesi"}));
  }
}

// Each row changes one thing in the model and lists entries that must disappear and entries that
// must stay. The second list guards against a switch that takes away more than its own chapters.
TEST(GeneraRelazione, SwitchesAndCountsChooseTheChapters) {
  struct Caso {
    const char* nome;
    std::function<void()> imposta;
    Voci assenti;
    Voci presenti;
    bool inglese = false;
  };
  // Entries are compared whole, so a chapter with arguments has to be written with them:
  // "@StampaForze" alone matches nothing and would make an absence hold for no reason. The last
  // rows pin down the seismic arguments: steps {9, 1} and {3, 1} give (1,1,1), {9, 1} and {2, 0}
  // give (1,0,1), and no seismic step gives (1,0,0).
  const Caso casi[] = {
      {"no theory", [] { Relazione.DescrizioneMetodi = 0; },
       {"@StampaRichiamiTeorici", "@StampaTeoriaStabilita", "=Analisi dei pali"}, {"=Dati"}},
      {"no data", [] { Relazione.DatiProblema = 0; },
       {"=Dati", "@StampaDati", "@StampaImpostazioniAnalisi(1)", "@StampaImpostazioniSisma(1,1,0)"}, {"=Risultati"}},
      {"no model table", [] { Relazione.DatiModello = 0; }, {"@StampaModello"}, {"=Risultati"}},
      {"no thrusts or pressures", [] { Relazione.RisultatiSpinte = Relazione.Pressioni = 0; },
       {"@StampaSpinte", "@StampaPressioni"}, {"@StampaAnalisiParatia"}},
      {"no summary results", [] { Relazione.RisultatiSintesi = 0; },
       {"@StampaForze(0)", "@StampaRisultanti", "@StampaPuntiCaratteristici"}, {"@StampaVerificheGeotecniche"}},
      {"no stress resultants", [] { Relazione.Sollecitazioni = 0; },
       {"@StampaSollecitazioniEstreme(0)", "@StampaSollecitazioni"}, {"@StampaSpostamentiEstremi(0)"}},
      {"no extremes", [] { Relazione.ValoriMaxMin = 0; },
       {"@StampaSollecitazioniEstreme(0)", "@StampaSpostamentiEstremi(0)"},
       {"@StampaSollecitazioni", "@StampaSpostamenti", "@StampaVerificaSpostamenti"}},
      {"no nodal values", [] { Relazione.ValoriNodali = 0; }, {"@StampaSollecitazioni", "@StampaSpostamenti"},
       {"@StampaSollecitazioniEstreme(0)", "@StampaVerificaSpostamenti"}},
      {"no displacements", [] { Relazione.Spostamenti = 0; },
       {"@StampaSpostamentiEstremi(0)", "@StampaSpostamenti", "@StampaVerificaSpostamenti"}, {}},
      {"design problem", [] { Lavoro.tipoProblema = 0; },
       {"@StampaElementiFiniti", "@StampaVerificaSpostamenti", "=Verifiche idrauliche"},
       {"@StampaTeoriaIdraulica", "@StampaSollecitazioni"}},
      {"no water table", [] { Lavoro.falda = 0; }, {"@StampaTeoriaIdraulica", "=Verifiche idrauliche"}, {}},
      {"hydraulic switch off", [] { Relazione.VerificheIdrauliche = 0; },
       {"=Verifiche idrauliche", "@StampaSifonamentoCritico"}, {"@StampaTeoriaIdraulica"}},
      {"hydraulic checks disabled", [] { OpzioniIdrauliche.verificheIdrauliche = 0; },
       {"=Verifiche idrauliche", "@StampaSollevamentoCritico"}, {}},
      {"no rigid body", [] { Relazione.CorpoRigido = 0; }, {"@StampaCorpoRigidoCritico"}, {}},
      {"no stability", [] { Relazione.StabilitaGlobale = 0; },
       {"@StampaStabilitaGlobale", "@StampaSuperficieCritica"}, {"@StampaTeoriaStabilita"}},
      {"anchors off", [] { Relazione.VerificheTiranti = 0; }, {"@StampaTirantiCritici(0)"}, {}},
      {"no anchor rows", [] { FileTiranti.SetCount(0); }, {"@StampaTirantiCritici(0)"}, {}},
      {"struts off", [] { Relazione.VerifichePuntoni = 0; }, {"@StampaPuntoniCritici(0)"}, {}},
      {"no strut rows", [] { Lavoro.nPuntoni = 0; }, {"@StampaPuntoniCritici(0)"}, {}},
      {"reactions off", [] { Relazione.ReazioniVincolari = 0; }, {"@StampaReazioniVincoliCritiche"}, {}},
      {"no constraints", [] { Vincoli.SetCount(0); }, {"@StampaReazioniVincoliCritiche"}, {}},
      {"no checks, costs or declarations",
       [] { Relazione.VerificheStrutturali = Relazione.ComputoMateriali = Relazione.Dichiarazioni = 0; },
       {"@StampaVerificheStrutturali", "@StampaComputo", "@StampaDichiarazioni"}, {"INDICE"}},
      {"English", [] {}, {"@StampaDichiarazioni", "=Dati", "=Risultati"},
       {"=Data", "=Pile analysis", "=Result", "=Hydraulic verification", "INDICE"}, true},
      {"seismic steps of both kinds", [] { ModelloProva::Passi({{9, 1}, {3, 1}}); }, {},
       {"@StampaImpostazioniSisma(1,1,1)"}},
      {"only the kind-9 seismic step", [] { ModelloProva::Passi({{9, 1}, {2, 0}}); }, {},
       {"@StampaImpostazioniSisma(1,0,1)"}},
      {"no seismic step", [] { ModelloProva::Passi({{9, 0}, {2, 0}}); }, {}, {"@StampaImpostazioniSisma(1,0,0)"}},
  };
  for (const Caso& c : casi) {
    // The model must be built before the row's change, as its constructor resets the options the
    // rows switch off.
    ModelloProva m;
    c.imposta();
    const Voci s = Genera(0, c.inglese).sequenza;
    for (const std::string& v : c.assenti) EXPECT_EQ(std::count(s.begin(), s.end(), v), 0) << c.nome << ": " << v;
    // Exactly one, so a chapter printed twice fails as well.
    for (const std::string& v : c.presenti) EXPECT_EQ(std::count(s.begin(), s.end(), v), 1) << c.nome << ": " << v;
  }
}

// The disk fills up: false, one message in the interface's language naming
// the file and the reason, and the earlier report as it was.
TEST(GeneraRelazione, AReportThatCannotBeWrittenWholeReturnsFalseWithOneMessage) {
  TempFolder tmp;
  const std::string percorso = tmp / "relazione.rtf";
  // Lingua is the language of the messages and is not among the globals ModelloProva keeps, so it
  // is saved here and put back at the end.
  const std::int32_t linguaPrima = Lingua;
  for (bool inglese : {false, true}) {
    ModelloProva m;
    Lingua = inglese ? 1 : 0;
    // Written before the limit is in force: this is the earlier report that must survive the
    // failed run.
    WriteText(percorso, "la relazione di ieri");
    {
      // Stands in for a full disk: a file cannot grow past 1000 bytes, less than the report needs.
      // The block ends the limit before the next round writes again, and rel, declared after it,
      // is destroyed while it still holds.
      const FileSizeLimit discoPieno(1000);
      bool ok = false;
      RelazioneQOR rel(ok, percorso, "QOR", inglese, false);
      ASSERT_TRUE(ok);
      EXPECT_FALSE(rel.GeneraRelazione(0));
    }
    ASSERT_EQ(m.ui.Messages().size(), 1u);
    EXPECT_EQ(m.ui.Messages()[0].text,
              inglese ? "The report could not be written.\nCannot write the file " + percorso + ": File too large"
                      : "Errore di scrittura della relazione.\nImpossibile scrivere il file " + percorso +
                            ": File troppo grande");
    EXPECT_EQ(ReadText(percorso), "la relazione di ieri");
  }
  Lingua = linguaPrima;
}

// A report object built without a path has nowhere to write: the run returns false and, unlike a
// failed write, shows no message.
TEST(GeneraRelazione, WithoutAFileNothingRuns) {
  ModelloProva m;
  RelazioneQOR rel;
  EXPECT_FALSE(rel.GeneraRelazione(0));
  EXPECT_TRUE(m.ui.Messages().empty());
}

TEST(RelazioneQOR, DefaultChaptersWriteNothing) {
  ModelloProva m;
  // A null pointer brings back the default chapters in place of registro. What is left in the
  // sequence is therefore written by the generator itself: the headings and the index. The
  // destructor of m still reinstalls the earlier chapters.
  InstallaCapitoliRelazione(nullptr);
  const Esito e = Genera(0);
  EXPECT_TRUE(e.scritto);
  EXPECT_EQ(e.sequenza, (Voci{"=Analisi dei pali", "=Dati", "=Risultati", "=Verifiche idrauliche", "INDICE"}));
}

// What `scrivi` writes through a report object, as the file holds it.
std::string Scritto(const std::function<void(RelazioneQOR&)>& scrivi, bool inglese = false) {
  TempFolder tmp;
  // Writes a document with or without the body and closes it by hand, since GeneraRelazione is not
  // involved. Chiudi comes before the read so that the file is whole.
  const auto documento = [&](const std::string& nome, bool corpo) {
    bool ok = false;
    RelazioneQOR rel(ok, tmp / nome, "QOR", inglese, false);
    if (corpo) scrivi(rel);
    rel.Scrivi("\\par}");
    EXPECT_TRUE(rel.Chiudi());
    return ReadText(tmp.Path() / nome);
  };
  const std::string vuoto = documento("vuoto.rtf", false);
  const std::string tutto = documento("r.rtf", true);
  const rtf_check::Esito controllo = Controlla(tutto);
  EXPECT_TRUE(controllo.Ok()) << controllo.Elenco();
  constexpr std::size_t kFine = 5;  // "\par}"
  // Both files share the opening and the 5 closing characters, so the body starts at the empty
  // file's size less 5 and is as long as the difference in size. With an opening of 400 and a body
  // of 30, the sizes are 405 and 435 and the cut is substr(400, 30). This needs an opening of the
  // same length in both.
  return tutto.substr(vuoto.size() - kFine, tutto.size() - vuoto.size());
}

// The sub-heading printed above a step's results, for phases and for combinations; the last four
// rows are the cases where nothing at all is written.
TEST(RelazioneQOR, StepSubHeadings) {
  struct Caso {
    const char* nome;
    std::function<void()> imposta;
    int passo;
    bool inglese;
    std::string atteso;
  };
  // A phase analysis with the given number of phases and of stored steps, all of type 3 and all
  // selected. The steps run through the phases over and over: with 4 phases step 9 is phase 9 % 4
  // + 1 = 2, and step 5 is phase 2 too. With 0 phases there is nothing to divide by and the number
  // is step + 1, so 10 for step 9.
  const auto fasi = [](int nFasi, int passi) {
    RisultatiAnalisi.TipoAnalisi = ANALISI_FASI;
    Lavoro.nFasi = nFasi;
    PassiAnalisi.assign(passi, PASSO_ANALISI());
    for (PASSO_ANALISI& x : PassiAnalisi) x.Tipo = 3;
    RisultatiAnalisi.NumeroPassi = passi;
    Relazione.Combinazioni.SetCount(passi);
    for (int i = 0; i < passi; ++i) Relazione.Combinazioni[i] = 1;
  };
  // The empty rows each fail one condition: a single stored step needs no sub-heading, step 1 has
  // flag 0, step 1 lies past a list cut to one flag, and step 2 has a flag but only two steps are
  // stored.
  const Caso casi[] = {
      {"phase 2 of 4 at step 9", [&] { fasi(4, 12); }, 9, false, "\\par {\\b Fase n° 2 - SLU - GEO}\\par "},
      {"in English", [&] { fasi(4, 12); }, 9, true, "\\par {\\b Phase n° 2 - SLU - GEO}\\par "},
      {"no phases: step + 1", [&] { fasi(0, 12); }, 9, false, "\\par {\\b Fase n° 10 - SLU - GEO}\\par "},
      {"allowable stresses: no name",
       [&] {
         fasi(4, 12);
         MetodoVerifica.metodo = 1;
       },
       5, false, "\\par {\\b Fase n° 2}\\par "},
      {"old limit states: \"--\"",
       [&] {
         fasi(4, 12);
         Lavoro.normativa = NORMATIVA_DM88_SL;
       },
       0, false, "\\par {\\b Fase n° 1 - --}\\par "},
      {"combination", [] { RisultatiAnalisi.TipoAnalisi = ANALISI_COMBINAZIONI; }, 0, false,
       "\\par {\\b Combinazione n° 1 - SLV - STR}\\par "},
      {"HYD combination",
       [] {
         RisultatiAnalisi.TipoAnalisi = ANALISI_COMBINAZIONI;
         PassiAnalisi[0].Tipo = 10;
       },
       0, false, "\\par {\\b Combinazione n° 1 - HYD}\\par "},
      {"UPL combination",
       [] {
         RisultatiAnalisi.TipoAnalisi = ANALISI_COMBINAZIONI;
         PassiAnalisi[0].Tipo = 11;
       },
       0, false, "\\par {\\b Combinazione n° 1 - UPL}\\par "},
      {"combination in English without name",
       [] {
         RisultatiAnalisi.TipoAnalisi = ANALISI_COMBINAZIONI;
         MetodoVerifica.metodo = 1;
       },
       0, true, "\\par {\\b Combination n° 1}\\par "},
      {"one stored step", [] { ModelloProva::Passi({{2, 0}}); }, 0, false, ""},
      {"step not selected", [] {}, 1, false, ""},
      {"step past the selection list", [] { Relazione.Combinazioni.SetCount(1); }, 1, false, ""},
      {"step past the stored steps", [] { Relazione.Combinazioni.Add(1); }, 2, false, ""},
  };
  for (const Caso& c : casi) {
    ModelloProva m;
    // Set before the row's change, so that a row can choose another code or method.
    Lavoro.normativa = NORMATIVA_NTC2018;
    MetodoVerifica.metodo = 2;
    c.imposta();
    std::string atteso;
    // The rows hold a plain ° sign; the expected text is encoded as the report's own text is, so
    // the two can be compared as they stand in the file.
    CodificaRtf(c.atteso, atteso);
    EXPECT_EQ(Scritto([&](RelazioneQOR& r) { r.StampaTitoloCombinazione(c.passo, 1); }, c.inglese), atteso) << c.nome;
  }
}

// The third argument chooses where the type is read: 1 from the stored steps, here type 2 and so
// STR, 0 from the combinations, here type 3 and so GEO. The second adds the sets of partial
// factors in brackets. An index below 0 or past the end of the chosen list gives an empty name.
TEST(RelazioneQOR, NamesOfStepsAndCombinations) {
  ModelloProva m;
  Lavoro.normativa = NORMATIVA_NTC2018;
  ModelloProva::Passi({{2, 0}});
  cCOMBINAZIONE c;
  c.tipo = 3;
  Combinazioni.assign(1, c);
  const RelazioneQOR rel;
  EXPECT_EQ(rel.GetNomeCombinazione(0, 0, 1), "SLU - STR");
  EXPECT_EQ(rel.GetNomeCombinazione(0, 1, 1), "SLU - STR (A1-M1-R1)");
  EXPECT_EQ(rel.GetNomeCombinazione(0, 1, 0), "SLU - GEO (A2-M2-R1)");
  EXPECT_EQ(rel.GetNomeCombinazione(1, 0, 1), "");
  EXPECT_EQ(rel.GetNomeCombinazione(-1, 0, 0), "");
  EXPECT_EQ(rel.GetNomeCombinazione(1, 0, 0), "");
  // Under this code the names are empty from both sources, even for index 0, which is valid in
  // each.
  Lavoro.normativa = NORMATIVA_DM88_TA;
  for (int daPassi : {0, 1}) EXPECT_EQ(rel.GetNomeCombinazione(0, 1, daPassi), "");
}

// Two operations, an anchor on element 2 and a constraint on element 0. Kind and element must
// match in the same operation: anchor on 0 gives 0 although both values occur in the list. An
// empty list gives 0.
TEST(ElementoInFasi, FindsAnOperationOfTheKindOnTheElement) {
  Conserva<std::vector<REC_FASE>> fasi(OperazioniFase);
  OperazioniFase.clear();
  EXPECT_EQ(ElementoInFasi(0, FASE_TIRANTE), 0);
  REC_FASE f;
  f.Init();
  f.tipo = FASE_TIRANTE;
  f.elemento = 2;
  OperazioniFase.push_back(f);
  f.tipo = FASE_VINCOLO;
  f.elemento = 0;
  OperazioniFase.push_back(f);
  EXPECT_EQ(ElementoInFasi(2, FASE_TIRANTE), 1);
  EXPECT_EQ(ElementoInFasi(0, FASE_VINCOLO), 1);
  EXPECT_EQ(ElementoInFasi(0, FASE_TIRANTE), 0);
  EXPECT_EQ(ElementoInFasi(2, FASE_PUNTONE), 0);
}

}  // namespace test_qorrel2
