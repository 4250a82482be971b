// The English report, full and summary, of every test project under every
// code edition prints none of the Italian words of the report's own texts
// (parole_italiane.txt, gathered from what the Italian reports print) outside
// what stays Italian in an English report: the calculation model, the
// rigid-body and hierarchy checks, the declarations, the quantities and
// costs but for their stem-wall, per-diameter and capping-beam blocks, the
// heading of the slice details, the water-table, Fellenius and Bishop
// recalls and four legend lines of the shear tables. The graphic windows
// are stood in for, so that the figures carry the report's own captions.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/Condizione.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Opzioni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Terreno.h"
#include "model/Tiranti.h"
#include "model/U_quaketab.h"
#include "platform/ScriptedServices.h"
#include "report/CapitoliProgramma.h"
#include "report/Qorrel2.h"
#include "report/SorgenteFigura.h"
#include "report/U_richiamiteorici.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/ProgettoRelazione.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/LibreOfficeTestUtil.h"

namespace test_relazione_inglese {

using capitoli_prova::Piano;

std::set<std::string> ParoleItaliane() {
  std::ifstream file(std::filesystem::path(QOR_TEST_REPORT_DIR) / "parole_italiane.txt");
  std::set<std::string> parole;
  for (std::string riga; std::getline(file, riga);)
    if (!riga.empty() && riga[0] != '#') parole.insert(riga);
  return parole;
}

// A graphic window that is open and draws a small picture of any view.
class FinestraFinta : public SorgenteFigura {
 public:
  bool Aperta() const override { return true; }
  bool Disegna(const VistaFigura&, ImmagineFigura& immagine) override {
    immagine = {jpeg_, 16, 8};
    return true;
  }

 private:
  std::vector<std::uint8_t> jpeg_ = libreoffice_prova::Jpeg(16, 8);
};

// The program's chapters and both graphic windows stood in for, for the
// object's life.
class ProgrammaConFinestre {
 public:
  ProgrammaConFinestre()
      : capitoliPrima_(InstallaCapitoliRelazione(&capitoli_)),
        graficaPrima_(InstallaSorgente(FinestraFigura::Grafica, &grafica_)),
        inputPrima_(InstallaSorgente(FinestraFigura::Input, &input_)) {}
  ~ProgrammaConFinestre() {
    InstallaSorgente(FinestraFigura::Input, inputPrima_);
    InstallaSorgente(FinestraFigura::Grafica, graficaPrima_);
    InstallaCapitoliRelazione(capitoliPrima_);
  }
  ProgrammaConFinestre(const ProgrammaConFinestre&) = delete;
  ProgrammaConFinestre& operator=(const ProgrammaConFinestre&) = delete;

 private:
  CapitoliProgramma capitoli_;
  FinestraFinta grafica_, input_;
  CapitoliRelazione* capitoliPrima_;
  SorgenteFigura* graficaPrima_;
  SorgenteFigura* inputPrima_;
};

// Every chapter and figure switch on, every step printed one by one, a
// section in eight, one stem section's M-N diagram; pile bearing results
// and, with water, a hydrodynamic regime with its checks.
void OgniCapitolo() {
  for (int i = 0; i < cRelazione::kNumeroInterruttori; ++i)
    if (std::int32_t* s = Relazione.Interruttore(i)) *s = 1;
  Relazione.CombinazioneCritica = 0;
  Relazione.PassoSezioni = 8;
  Relazione.Combinazioni.Clear();
  for (std::size_t k = 0; k < NumeroPassiMemorizzati(); ++k) Relazione.Combinazioni.Add(1);
  Relazione.SezioniMN.Clear();
  Relazione.SezioniMN.Add(-1.0);
  for (std::int32_t* s : {&Relazione.StampaDisegni, &Relazione.DisGeometria, &Relazione.DisStratigrafia,
                          &Relazione.DisCondizioni, &Relazione.DisSpinte, &Relazione.DisPressioni,
                          &Relazione.DisSpostamenti, &Relazione.DisSollecitazioni, &Relazione.DisStabilita,
                          &Relazione.DisVerifiche})
    *s = 1;
  RisultatiPortanza.Clear();
  for (std::size_t k = 0; k < NumeroPassiMemorizzati(); ++k)
    RisultatiPortanza.Add({{300, 250}, {700, 650}, {}, {1e6, 9e5}});
  Falda.tipoFalda = 1;
  OpzioniIdrauliche.verificheIdrauliche = 1;
  for (IDRAULICA_PASSO& d : RisIdraulica) {
    d.FSSifonamento = 3.0;
    d.FSSollevamento = 2.0;
  }
}

// One heading of a report and the text up to the next: its style (the
// higher the number, the lower the level) and its title.
struct Capitolo {
  int stile = 0;
  std::string titolo;
  std::string testo;
};

// The report's text cut at its headings, the index left out; what comes
// before the first heading is a chapter of style 0 without a title.
std::vector<Capitolo> Capitoli(std::string_view rtf) {
  constexpr std::string_view kTitolo = "{\\*\\bkmkstart _Toc";
  rtf = rtf.substr(0, rtf.find("{\\field\\fldedit{\\*\\fldinst { TOC"));
  std::vector<Capitolo> capitoli;
  std::size_t da = 0;
  int stile = 0;
  for (std::size_t k = rtf.find(kTitolo);; k = rtf.find(kTitolo, k + 1)) {
    const std::string testo = Piano(rtf.substr(da, k == std::string_view::npos ? k : k - da));
    capitoli.push_back({stile, testo.substr(0, stile ? testo.find('\n') : 0), testo});
    if (k == std::string_view::npos) break;
    // The heading's group opens with its style, "{\sN".
    const std::size_t gruppo = rtf.rfind("{\\s", k);
    stile = std::stoi(std::string(rtf.substr(gruppo + 3, 2)));
    da = k;
  }
  return capitoli;
}

// Chapters written in Italian in either language, by their title's start.
constexpr std::string_view kCapitoliItaliani[] = {"Modello", "Verifiche di corpo rigido",
                                                  "Verifica gerarchia delle resistenze", "Dichiarazioni secondo"};
constexpr std::string_view kComputo = "Computo delle quantità e dei costi";
constexpr std::string_view kDettagliStrisce = "Dettagli superficie con fattore di sicurezza minimo";
// What follows the symbol in the shear legends' lines that stay Italian.
constexpr std::string_view kLegendaTaglio[] = {
    "area dell'armatura trasversale, espressa in", "interasse tra due armature trasversali consecutive, espressa in",
    "area armatura sagomati, ", "area sezione reagente a taglio, espressa in"};

std::set<std::string> Righe(const std::string& testo) {
  std::set<std::string> righe;
  for (std::size_t da = 0; da < testo.size();) {
    std::size_t a = testo.find('\n', da);
    if (a == std::string::npos) a = testo.size();
    righe.insert(testo.substr(da, a - da));
    da = a + 1;
  }
  return righe;
}

bool LegendaTaglio(const std::string& riga) {
  const std::size_t tab = riga.find('\t');
  if (tab == std::string::npos) return false;
  const std::string_view dopo = std::string_view(riga).substr(tab + 1);
  for (std::string_view t : kLegendaTaglio)
    if (dopo.starts_with(t)) return true;
  return false;
}

// What the project's user gave a name to; the report prints it as given.
std::vector<std::string> NomiDelProgetto() {
  std::vector<std::string> nomi = {DatiGenerali.progetto,        DatiGenerali.ditta,   DatiGenerali.comune,
                                   DatiGenerali.progettista,     DatiGenerali.direttoreLavori,
                                   DatiGenerali.impresa,         ParametriSito.Comune, ParametriSito.Provincia,
                                   ParametriSito.Regione};
  for (int i = 0; i < Terreni.Count(); ++i) nomi.push_back(Terreni[i].nome);
  for (int i = 0; i < TipiTiranti.Count(); ++i) nomi.push_back(TipiTiranti[i].nome);
  for (const CONDIZIONE& c : Condizioni) nomi.push_back(c.nome);
  std::erase(nomi, "");
  return nomi;
}

// The lines of `rtf` (an English report) that should be English: the
// chapters, lines and names that stay as they are taken out.
std::vector<std::string> RigheInglesi(const std::string& rtf, const std::set<std::string>& richiami,
                                      const std::set<std::string>& computo) {
  const std::vector<std::string> nomi = NomiDelProgetto();
  std::vector<std::string> righe;
  int saltaFinoA = 0;  // the style of a chapter left out, until a heading as high
  for (const Capitolo& c : Capitoli(rtf)) {
    if (saltaFinoA && c.stile > saltaFinoA) continue;
    saltaFinoA = 0;
    for (std::string_view t : kCapitoliItaliani)
      if (c.titolo.starts_with(t)) saltaFinoA = c.stile;
    if (saltaFinoA) continue;
    const bool inComputo = c.titolo == kComputo;
    for (std::string riga : Righe(c.testo)) {
      if ((c.stile && riga == c.titolo && (inComputo || riga == kDettagliStrisce)) || richiami.contains(riga) ||
          (inComputo && computo.contains(riga)) || LegendaTaglio(riga))
        continue;
      for (const std::string& nome : nomi)
        for (std::size_t k = riga.find(nome); k != std::string::npos; k = riga.find(nome, k))
          riga.replace(k, nome.size(), " ");
      righe.push_back(riga);
    }
  }
  return righe;
}

// A figure's caption without its number: "Fig. 3 - Section" gives "Section".
std::string Didascalia(const std::string& riga) {
  std::string d = riga.substr(std::min(riga.find(" - "), riga.size() - 3) + 3);
  while (!d.empty() && d.back() == ' ') d.pop_back();
  return d;
}

bool Lettera(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80; }

// The words of a line, lower case (the accented letters as they are).
std::vector<std::string> Parole(const std::string& riga) {
  std::vector<std::string> parole;
  for (std::size_t i = 0; i < riga.size();) {
    if (!Lettera(riga[i])) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < riga.size() && Lettera(riga[j])) ++j;
    std::string p = riga.substr(i, j - i);
    for (char& c : p)
      if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    parole.push_back(std::move(p));
    i = j;
  }
  return parole;
}

TEST(RelazioneInglese, EveryTestProjectUnderEveryEditionPrintsNoItalianOutsideWhatStaysItalian) {
  ScriptedServices ui;
  ScopedPlatformServices installati(ui);
  const ProgrammaConFinestre programma;
  const std::set<std::string> parole = ParoleItaliane();
  ASSERT_GT(parole.size(), 500u);
  const std::set<std::string> richiami = Righe(capitoli_prova::Testo(
      [](RelazioneQOR& r) {
        const RichiamiTeorici t(&r, true);
        t.StampaTeoriaFalda();
        t.StampaTeoriaFellenius();
        t.StampaTeoriaBishop();
      },
      true));
  // Each Italian line found, and each caption two figures of one report
  // share, with the first report that printed it.
  std::map<std::string, std::string> trovate, didascalie;
  int relazioni = 0, conItaliano = 0;
  const auto controlla = [&](const std::string& progetto) {
    OgniCapitolo();
    const std::set<std::string> computo =
        Righe(capitoli_prova::Testo([](RelazioneQOR& r) { r.ScriviComputo(); }, false));
    for (int modo : {0, 1}) {
      const std::string nome = progetto + (modo ? ", summary" : ", full");
      bool italiano = false;
      std::set<std::string> figure;
      // Their soundness is other tests' concern: 216 reports read by RtfCheck would double the time.
      const std::string rtf = capitoli_prova::RelazioneScritta(modo, true);
      for (const std::string& riga : RigheInglesi(rtf, richiami, computo)) {
        for (const std::string& p : Parole(riga))
          if (parole.contains(p)) {
            italiano = true;
            trovate.try_emplace(riga, nome + " [" + p + "]");
            break;
          }
        // A placeholder where a reference belongs.
        if (riga.find("....") != std::string::npos) trovate.try_emplace(riga, nome + " [....]");
        if (riga.starts_with("Fig. ") && !figure.insert(Didascalia(riga)).second)
          didascalie.try_emplace(Didascalia(riga), nome);
      }
      ++relazioni;
      conItaliano += italiano;
    }
  };
  for (TipoProva tipo : kTipiProva)
    for (bool combinazioni : {false, true})
      for (std::int32_t normativa = 0; normativa <= 3; ++normativa) {
        const ParatiaProva progetto(OpzioniProva{.tipo = tipo, .combinazioni = combinazioni});
        Lavoro.normativa = normativa;
        controlla("wall " + std::to_string(int(tipo)) + (combinazioni ? " by combinations" : " by phases") +
                  ", edition " + std::to_string(normativa));
      }
  for (const PareteRelazione& parete : PareteRelazioneTutte())
    for (std::int32_t normativa = 0; normativa <= 3; ++normativa)
      for (bool fasi : {false, true}) {
        if (fasi && std::string_view(parete.nome) != "Pali") continue;
        const ProgettoRelazione progetto({.parete = parete, .normativa = normativa, .risultati = true, .fasi = fasi});
        controlla(std::string(parete.nome) + (fasi ? " by phases" : "") + ", edition " + std::to_string(normativa));
      }
  const auto elenco = [](const std::map<std::string, std::string>& righe) {
    std::string testo;
    for (const auto& [riga, dove] : righe) testo += "\n  \"" + riga + "\"  (" + dove + ")";
    return testo;
  };
  EXPECT_TRUE(trovate.empty()) << conItaliano << " of " << relazioni << " English reports print Italian, "
                               << trovate.size() << " lines:" << elenco(trovate);
  EXPECT_TRUE(didascalie.empty()) << "figures of one report under one caption:" << elenco(didascalie);
  EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace test_relazione_inglese
