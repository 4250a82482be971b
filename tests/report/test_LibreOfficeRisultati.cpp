// The full and the summary report of the shared project through the
// program's chapter set: every result chapter's heading, the failing cells
// and the numbered figures, in both languages, first as the file holds them
// and then as LibreOffice reads them (skipped where it is absent).

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <regex>
#include <set>

#include "foundation/Zu_formato.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Opzioni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "platform/ScriptedServices.h"
#include "report/CapitoliProgramma.h"
#include "report/Qorrel2.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/ProgettoRelazione.h"
#include "tests/fixture/TempFolder.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/LibreOfficeTestUtil.h"
#include "tests/report/RelazioneTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"
#include "tests/report/RtfCheck.h"

namespace test_libreoffice_risultati {

using namespace capitoli_prova;
using libreoffice_prova::Converti;
using libreoffice_prova::HaSoffice;
using libreoffice_prova::Jpeg;

// The program's chapters with a captioned picture for every figure asked for.
class ProgrammaConFigure : public CapitoliProgramma {
 public:
  // InstallaCapitoliRelazione gives back a chapter set, which prima_ keeps for the destructor to
  // install again, so objects of this class have to be destroyed in the reverse order of their
  // creation.
  explicit ProgrammaConFigure(std::vector<std::uint8_t> jpeg)
      : jpeg_(std::move(jpeg)), prima_(InstallaCapitoliRelazione(this)) {}
  ~ProgrammaConFigure() override { InstallaCapitoliRelazione(prima_); }
  // A copy would carry the same prima_, and its destructor would install that set while the first
  // object is still in use.
  ProgrammaConFigure(const ProgrammaConFigure&) = delete;
  ProgrammaConFigure& operator=(const ProgrammaConFigure&) = delete;

  // The caption takes the next free number and the counter moves after it: with nFigure at 0 the
  // picture is "Fig. 1" and nFigure becomes 1. passo counts from 0, so step 0 is captioned "n° 1".
  void InserisciFigura(RelazioneQOR& r, int, std::string_view titolo, int, int passo, int, int) override {
    r.BeginParagrafo(2);
    // The size passed stays 800 by 400 even when a test supplies an 80 by 40 picture; the two have
    // the same 2:1 shape.
    r.Scrivi(GeneratoreRelazione::MakeImmagine(jpeg_, LARGHEZZA_RIGA_MM, 800, 400) + "\\par ");
    r.ScriviF("Fig. %d - %s  (%s n° %d)\\par ", r.nFigure + 1, titolo, r.Inglese() ? "Combination" : "Combinazione",
              passo + 1);
    r.EndParagrafo();
    ++r.nFigure;
  }

 private:
  std::vector<std::uint8_t> jpeg_;
  CapitoliRelazione* prima_;
};

// The shared project with every result switch and figure on, all steps
// selected, a hydrodynamic water table with its checks, the piping factor
// of phase 2 under its requirement.
void Progetto(int critica) {
  // The lists are emptied before being filled because a test may call this twice on one project;
  // without it the second call would append another entry for every step.
  Relazione.Combinazioni.Clear();
  for (std::size_t k = 0; k < NumeroPassiMemorizzati(); ++k) Relazione.Combinazioni.Add(1);
  for (std::int32_t* s : {&Relazione.DatiModello, &Relazione.RisultatiSpinte, &Relazione.Pressioni,
                          &Relazione.ValoriNodali, &Relazione.DisSpinte, &Relazione.Dichiarazioni})
    *s = 1;
  // With 1 the full Italian report is expected to lose the chapter on the hierarchy of
  // resistances; the tests run both values.
  Relazione.CombinazioneCritica = critica;
  Relazione.SezioneOgni = 1;
  Relazione.PassoSezioni = 8;
  Falda.tipoFalda = 1;
  OpzioniIdrauliche.verificheIdrauliche = 1;
  RisultatiPortanza.Clear();
  for (std::size_t k = 0; k < NumeroPassiMemorizzati(); ++k) RisultatiPortanza.Add({{300, 250}, {700, 650}, {}, {1e6, 9e5}});
  for (std::size_t k = 0; k < RisIdraulica.size(); ++k) {
    // Index 2 is the third phase, the one expected to fail: its 1.5 is what the tests look for as
    // "1.500" in the full report and "1.50" in the summary. With fewer than three entries no phase
    // would get the low value.
    RisIdraulica[k].FSSifonamento = k == 2 ? 1.5 : 3.0;
    RisIdraulica[k].FSSollevamento = 2.0;
  }
}

// file is the path, needed later for the conversion; rtf is the content read back, which stays
// valid after another report overwrites the same path.
struct Scritta {
  std::string file, rtf;
  int figure = 0;
};

// Writes one report, full with modo 0 and summary with 1, from whatever the global project holds
// at the call, so the settings must be made first. The chapter set is installed before the report
// is generated and removed on return.
Scritta Scrivi(const TempFolder& tmp, const std::string& nome, int modo, bool inglese,
               const std::vector<std::uint8_t>& jpeg) {
  ProgrammaConFigure capitoli(jpeg);
  relazione_prova::StiliDefault stili;
  Scritta s;
  s.file = tmp / nome;
  {
    // The report object ends with this block, before the file is read back; its figure counter has
    // to be taken while it still exists.
    bool ok = false;
    RelazioneQOR r(ok, s.file, "QOR", inglese, false);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(r.GeneraRelazione(modo));
    s.figure = r.nFigure;
  }
  s.rtf = ReadText(s.file);
  const rtf_check::Esito esito = Controlla(s.rtf);
  EXPECT_TRUE(esito.Ok()) << nome << "\n" << esito.Elenco();
  // Ties the counter kept by InserisciFigura to the pictures really found in the file, so a figure
  // that is counted but not embedded shows up here.
  EXPECT_EQ(int(esito.immagini.size()), s.figure) << nome;
  return s;
}

// The order is that of the report, since ControllaTitoli searches forward from title to title; a
// new chapter goes in at its place, not at the end.
const std::vector<std::string> kTitoliIt = {
    "Modello", "Risultati", "Analisi della paratia", "Analisi della spinta",
    "Pressioni orizzontali agenti sulla paratia", "Forze agenti sulla paratia", "Verifiche geotecniche",
    "Valori massimi e minimi sollecitazioni per metro di paratia", "Sollecitazioni per metro di paratia",
    "Spostamenti massimi e minimi della paratia", "Spostamenti della paratia", "Verifica a spostamento",
    "Verifiche di corpo rigido", "Stabilità globale", "Dettagli superficie con fattore di sicurezza minimo",
    "Verifiche idrauliche", "Verifica a sifonamento", "Verifica al sollevamento del fondo scavo",
    "Risultati tiranti", "Verifica gerarchia delle resistenze", "Risultati puntoni", "Risultati vincoli",
    "Computo delle quantità e dei costi", "Dichiarazioni secondo N.T.C. 2018 (punto 10.2)"};
// Several entries are in Italian because the English report is expected to print those headings
// so. The hierarchy check and the closing declarations have no entry here.
const std::vector<std::string> kTitoliEn = {
    "Modello", "Result", "Sheet-pile analysis", "Thrust analysis", "Horizontal pressure acting on the wall",
    "Forces acting on the sheet-pile wall", "Geotechnical verification", "Maximum and minimum stress per linear meter", "Stress per wall meter",
    "Maximum and minimum displacement", "Wall displacement", "Check displacements", "Verifiche di corpo rigido",
    "Global stability", "Dettagli superficie con fattore di sicurezza minimo", "Hydraulic verification",
    "Quick condition verification", "Excavation heave verification", "Anchors analysis", "Prop analysis",
    "Support reactions", "Computo delle quantità e dei costi"};
// Besides headings this holds one table row, with tabs between its cells as in the converted text;
// its place after the hydraulic heading ties the 1.50 to that chapter.
const std::vector<std::string> kSintesi = {"Forze agenti sulla paratia",
                                           "Valori massimi e minimi sollecitazioni per metro di paratia",
                                           "Spostamenti massimi e minimi della paratia",
                                           "Stabilità globale",
                                           "Risultati tiranti",
                                           "Risultati puntoni",
                                           "Risultati vincoli",
                                           "Risultati verifiche idrauliche",
                                           "Coefficiente di sicurezza ottenuto\tFS =\t1.50",
                                           "Dichiarazioni secondo N.T.C. 2018 (punto 10.2)"};

void ControllaTitoli(const std::string& testo, const std::vector<std::string>& titoli, const std::string& nome) {
  // The search resumes at the start of the last title found, not after its end. A missing title
  // leaves da where it was, so it gives one failure and the titles after it are still looked for.
  std::size_t da = 0;
  for (const std::string& t : titoli) {
    const std::size_t dove = testo.find(t, da);
    EXPECT_NE(dove, std::string::npos) << nome << ": \"" << t << "\" missing or out of order";
    if (dove != std::string::npos) da = dove;
  }
  // The word boundaries let words such as "Info" pass while a lone "inf", "-inf" or "nan" in a
  // cell is caught, in either case of letters.
  static const std::regex nonNumero(R"(\b(-?inf|nan)\b)", std::regex::icase);
  EXPECT_FALSE(std::regex_search(testo, nonNumero)) << nome;
  // These three bytes are U+FFFD in UTF-8, the character that replaces what could not be decoded.
  EXPECT_TRUE(NonContiene(testo, "\xEF\xBF\xBD")) << nome;
}

TEST(RelazioneRisultati, FullAndSummaryReportsHoldEveryResultChapterInOrderWithTheirFigures) {
  ScriptedServices ui;
  ScopedPlatformServices installati(ui);
  ParatiaProva progetto;
  TempFolder tmp;
  const std::vector<std::uint8_t> jpeg = Jpeg(800, 400);
  for (int critica : {0, 1}) {
    Progetto(critica);
    const Scritta it = Scrivi(tmp, "it.rtf", 0, false, jpeg);
    // Headings are looked for in the plain text, while the failing cell further down is sought in
    // the raw RTF, because its marker is formatting that plain text does not show.
    const std::string testo = Piano(it.rtf);
    // A copy, since the round with critica at 1 removes a title from it.
    std::vector<std::string> titoli = kTitoliIt;
    // The hierarchy check follows the per-step anchor tables only.
    if (critica) std::erase(titoli, "Verifica gerarchia delle resistenze");
    ControllaTitoli(testo, titoli, "it " + std::to_string(critica));
    EXPECT_GT(it.figure, 3);
    // The last caption must bear the final count, so numbering and counter agree at the end of the
    // report.
    EXPECT_TRUE(Contiene(testo, "Fig. " + std::to_string(it.figure) + " - "));
    // Phase 3's piping factor fails its requirement; the declarations close the Italian report.
    EXPECT_TRUE(Contiene(it.rtf, "{" + risultati_prova::PrefissoNonSoddisfatte() + " 1.500}"));
    const Scritta en = Scrivi(tmp, "en.rtf", 0, true, jpeg);
    ControllaTitoli(Piano(en.rtf), kTitoliEn, "en " + std::to_string(critica));
    EXPECT_TRUE(NonContiene(Piano(en.rtf), "Dichiarazioni secondo"));
  }
  // The project still has the settings of the loop's last round, with critica at 1.
  const Scritta sintesi = Scrivi(tmp, "sintesi.rtf", 1, true, jpeg);
  // Unlike the full English report, the English summary is expected to end with the declarations,
  // in Italian.
  ControllaTitoli(Piano(sintesi.rtf), {"Forces acting on the sheet-pile wall", "Maximum and minimum stress per linear meter",
                                       "Global stability", "Anchors analysis", "Prop analysis", "Support reactions",
                                       "Hydraulic verification", "Dichiarazioni secondo N.T.C. 2018"},
                  "sintesi en");
  EXPECT_TRUE(NonContiene(sintesi.rtf, "TOC \\\\o"));  // no index
  EXPECT_TRUE(ui.Messages().empty());
}

// The numbers of a text as written (a sign, digits, decimals), each where it
// is not part of a word or symbol ("A1", "τc1", "ζ3").
std::multiset<std::string> Numeri(std::string_view testo) {
  const auto cifra = [](char c) { return c >= '0' && c <= '9'; };
  // Bytes from 0x80 up belong to UTF-8 letters and symbols, so the 3 of "ζ3" is refused. Digits
  // count too: in "A12" the 1 is refused for the A and the 2 for the 1, and no tail of a symbol
  // gets through.
  const auto parola = [&](char c) {
    return cifra(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
  };
  std::multiset<std::string> numeri;
  for (std::size_t i = 0; i < testo.size();) {
    // A minus is a sign when a digit follows and no word character comes before. "-14" after a
    // blank gives "-14", while "12-14" gives "12" and "14": the minus is skipped after the 2, then
    // the 14 starts afresh.
    const bool meno = testo[i] == '-' && i + 1 < testo.size() && cifra(testo[i + 1]);
    if (!(cifra(testo[i]) || meno) || (i > 0 && parola(testo[i - 1]))) {
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    // A point is taken when a digit follows, so a full stop after "3.50" stays out. A comma ends
    // the number: "3,50" counts as "3" and "50".
    while (j < testo.size() && (cifra(testo[j]) || (testo[j] == '.' && j + 1 < testo.size() && cifra(testo[j + 1]))))
      ++j;
    // Kept as text with its repeats, so "1.5" and "1.50" differ and a value printed twice must be
    // printed twice in the other language too.
    numeri.emplace(testo.substr(i, j - i));
    i = j;
  }
  return numeri;
}

struct Capitolo {
  std::string titolo;
  std::multiset<std::string> numeri;
};

// The chapters of a full report that state the project's numbers, each with
// the numbers it prints: from the data chapter ("Dati", "Data") to the end,
// the index left out. The theory and the reference codes before it are
// prose of each language; the declarations are written in Italian only.
std::vector<Capitolo> CapitoliConNumeri(std::string_view rtf) {
  // The marker is plain text put before every heading bookmark, so that the chapter limits survive
  // the conversion by Piano, after which the bookmarks could no longer be searched for.
  constexpr std::string_view kSegno = "@@capitolo@@", kTitolo = "{\\*\\bkmkstart _Toc";
  // Without an index field find gives npos and the whole text is kept.
  rtf = rtf.substr(0, rtf.find("{\\field\\fldedit{\\*\\fldinst { TOC"));
  std::string segnato;
  std::size_t da = 0;
  for (std::size_t k = rtf.find(kTitolo); k != std::string_view::npos; da = k, k = rtf.find(kTitolo, k + 1))
    (segnato += rtf.substr(da, k - da)) += kSegno;
  // The rest after the last bookmark; with no bookmark at all this is the entire text, unmarked,
  // and the result is empty.
  segnato += rtf.substr(da);
  const std::string testo = Piano(segnato);
  std::vector<Capitolo> capitoli;
  // What precedes the first marker belongs to no chapter and is dropped.
  for (std::size_t k = testo.find(kSegno); k != std::string::npos;) {
    const std::size_t inizio = k + kSegno.size();
    const std::size_t fine = testo.find(kSegno, inizio);
    const std::string corpo = testo.substr(inizio, fine == std::string::npos ? std::string::npos : fine - inizio);
    const std::string titolo = corpo.substr(0, corpo.find('\n'));
    // Reaching the data chapter discards the chapters gathered so far, the theory and the codes.
    // If no chapter has this exact title they all stay in the result.
    if (titolo == "Dati" || titolo == "Data") capitoli.clear();
    if (titolo.rfind("Dichiarazioni secondo", 0) != 0) capitoli.push_back({titolo, Numeri(corpo)});
    // After the last chapter fine is npos, which ends the loop.
    k = fine;
  }
  return capitoli;
}

// What `a` holds more than `b`, as "n1 n2 ...".
std::string Differenza(const std::multiset<std::string>& a, const std::multiset<std::string>& b) {
  // Repeats count: with "3.00" twice in a and once in b, one "3.00" is listed. Both sets are
  // sorted as text, as set_difference requires, so "10" comes before "9".
  std::vector<std::string> d;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(d));
  std::string testo;
  for (const std::string& n : d) testo += (testo.empty() ? "" : " ") + n;
  return testo;
}

// The Italian and the English report print the same numbers, chapter by chapter.
void StessiNumeri(const std::string& it, const std::string& en, const std::string& nome) {
  const std::vector<Capitolo> a = CapitoliConNumeri(it), b = CapitoliConNumeri(en);
  const auto titoli = [](const std::vector<Capitolo>& c) {
    std::string t;
    for (const Capitolo& k : c) t += k.titolo + "; ";
    return t;
  };
  // Chapters are paired by position, because their titles differ between the languages; with
  // unequal counts the pairs would be meaningless. A failed ASSERT leaves this function but not
  // the test that called it.
  ASSERT_EQ(a.size(), b.size()) << nome << "\n" << titoli(a) << "\n" << titoli(b);
  // Two empty lists would compare equal and pass without checking a single number.
  ASSERT_FALSE(a.empty()) << nome;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (a[k].numeri == b[k].numeri) continue;
    // A failure that does not stop the loop, so one run lists all the chapters that differ.
    ADD_FAILURE() << nome << ", \"" << a[k].titolo << "\" / \"" << b[k].titolo << "\": only Italian {"
                  << Differenza(a[k].numeri, b[k].numeri) << "}, only English {" << Differenza(b[k].numeri, a[k].numeri)
                  << "}";
  }
}

// Every wall type, by phases and by combinations, and every wall of the
// report project under every code edition: the whole report is sound, with
// no refused row, and its English prints every number its Italian does.
TEST(RelazioneRisultati, EveryWallKindAnalysisKindAndEditionWritesASoundReportWithTheNumbersOfBothLanguages) {
  ScriptedServices ui;
  ScopedPlatformServices installati(ui);
  TempFolder tmp;
  const std::vector<std::uint8_t> jpeg = Jpeg(80, 40);
  for (TipoProva tipo : kTipiProva)
    for (bool combinazioni : {false, true}) {
      ParatiaProva progetto(OpzioniProva{.tipo = tipo, .combinazioni = combinazioni});
      // Analysis by combinations is paired with critica at 1 and by phases with 0, so both
      // settings are covered without a further loop.
      Progetto(int(combinazioni));
      const std::string nome = "wall " + std::to_string(int(tipo)) + (combinazioni ? " by combinations" : " by phases");
      // The same two names are overwritten at every round; the comparisons use the text already
      // held in rtf.
      const Scritta it = Scrivi(tmp, "it.rtf", 0, false, jpeg), en = Scrivi(tmp, "en.rtf", 0, true, jpeg);
      ControllaTitoli(Piano(it.rtf), {"Risultati"}, nome);
      ControllaTitoli(Piano(en.rtf), {"Result"}, nome);
      StessiNumeri(it.rtf, en.rtf, nome);
    }
  // The piles also by phases and in the summary form.
  for (const PareteRelazione& parete : PareteRelazioneTutte())
    for (std::int32_t normativa = 0; normativa <= 3; ++normativa)
      for (bool fasi : {false, true}) {
        const bool pali = std::string_view(parete.nome) == "Pali";
        // Skips the phases round for the walls other than "Pali", which are run once per edition.
        if (fasi && !pali) continue;
        ProgettoRelazione progetto({.parete = parete, .normativa = normativa, .risultati = true, .fasi = fasi});
        const std::string nome = std::string(parete.nome) + ", edition " + std::to_string(normativa) +
                                 (fasi ? " by phases" : "");
        // C++ leaves open which of the two arguments is written first; the separate file names and
        // the text kept in each result make the order irrelevant.
        StessiNumeri(Scrivi(tmp, "it.rtf", 0, false, jpeg).rtf, Scrivi(tmp, "en.rtf", 0, true, jpeg).rtf, nome);
        // The result is dropped on purpose: the summary is judged by the checks inside Scrivi.
        if (pali) Scrivi(tmp, "r.rtf", 1, false, jpeg);
      }
  EXPECT_TRUE(ui.Messages().empty());
}

TEST(LibreOfficeRisultati, ReadsTheResultChaptersWithTheUsersSeparatorAndTheFailingCells) {
  if (!HaSoffice()) GTEST_SKIP() << libreoffice_prova::kMancaSoffice;
  ScriptedServices ui;
  ScopedPlatformServices installati(ui);
  ParatiaProva progetto;
  const char separatore = DecimalSeparator();
  // The comma must be set before the reports are written, since it goes into the files; conversion
  // comes after it is restored, so an ASSERT that stops the test there cannot leave the comma
  // behind for other tests.
  SetDecimalSeparator(',');
  Progetto(0);
  TempFolder tmp;
  const std::vector<std::uint8_t> jpeg = Jpeg(800, 400);
  // Four distinct names, because the files are converted together afterwards. Their order fixes
  // the indices below: 0 and 1 are the full reports, 2 and 3 the summaries, Italian first in each
  // pair.
  const std::vector<Scritta> scritte = {Scrivi(tmp, "it.rtf", 0, false, jpeg), Scrivi(tmp, "en.rtf", 0, true, jpeg),
                                        Scrivi(tmp, "sit.rtf", 1, false, jpeg), Scrivi(tmp, "sen.rtf", 1, true, jpeg)};
  SetDecimalSeparator(separatore);
  std::vector<std::string> file;
  for (const Scritta& s : scritte) file.push_back(s.file);
  const std::vector<std::string> testi = Converti(tmp, file, "txt:Text (encoded):UTF8");
  ASSERT_FALSE(testi[0].empty()) << "LibreOffice did not convert the report to text";
  ControllaTitoli(testi[0], kTitoliIt, "it");
  ControllaTitoli(testi[1], kTitoliEn, "en");
  ControllaTitoli(testi[2], kSintesi, "sintesi it");
  ControllaTitoli(testi[3], {"Hydraulic verification", "Dichiarazioni secondo N.T.C. 2018 (punto 10.2)"}, "sintesi en");
  for (std::size_t k = 0; k < testi.size(); ++k) {
    // Every number from 1 to the count must appear, so a gap in the numbering fails. The " - "
    // after the number keeps "Fig. 1" from matching "Fig. 12".
    for (int f = 1; f <= scritte[k].figure; ++f)
      EXPECT_TRUE(Contiene(testi[k], "Fig. " + std::to_string(f) + " - ")) << file[k];
    // The failing piping factor, printf-formatted with a point.
    EXPECT_TRUE(Contiene(testi[k], "1.50")) << file[k];
  }
  // Lengths for people with the comma, printf ratios with the point.
  EXPECT_TRUE(Contiene(testi[0], "Altezza totale della paratia\t12,00\t[m]"));
  // The full report prints the factor with three decimals, which also satisfies the "1.50" sought
  // in all four texts.
  EXPECT_TRUE(Contiene(testi[0], "1.500"));
  EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace test_libreoffice_risultati
