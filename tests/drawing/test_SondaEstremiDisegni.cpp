// Probes, run by hand: the tests' wall with one stored value past every
// window's range (not finite, huge, negative) drawn in every view the
// graphics and input windows draw: the model views, the result diagrams
// (each stress resultant alone as well), the reinforcement views. For each
// case it prints the views that write an unreadable number, draw past any
// coordinate a wall of a few metres reaches, or make far more calls than
// the untouched wall. Under the sanitizers the same run shows undefined
// behaviour. SONDA_CASO limits the run to the cases whose name holds it.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/DisegnaArmature.h"
#include "drawing/DisegnaCordoli.h"
#include "drawing/QorDisegnaRisultati.h"
#include "drawing/QorDisegnaRisultati_comune.h"
#include "drawing/VistaGrafica.h"
#include "foundation/Zu_formato.h"
#include "model/Armatura.h"
#include "model/CampiSezioni.h"
#include "model/Carico.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Opzioni.h"
#include "model/Datimuro.h"
#include "model/Puntoni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/Vincolo.h"
#include "platform/ScriptedServices.h"
#include "tests/drawing/ArmatureProva.h"
#include "tests/drawing/DisegnoRisultatiUtil.h"
#include "tests/drawing/VisteProva.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_sonda_estremi_disegni {

using namespace viste_prova;

constexpr double kNaNSonda = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfSonda = std::numeric_limits<double>::infinity();

struct Misura {
  std::size_t chiamate = 0;
  int lontani = 0;
  std::vector<std::string> illeggibili;
  std::vector<std::string> saturati;
  double secondi = 0;
};

bool TestoIllegibile(const std::string& testo) {
  static const std::regex illeggibile(R"((^|[^A-Za-z])-?(nan|inf)([^A-Za-z]|$)|[0-9][eE][-+]?[0-9]|[0-9]{13}|-2147483648)",
                                      std::regex::icase);
  return std::regex_search(testo, illeggibile);
}

// A text a drawing writes that says nothing: a saturated coordinate printed
// as a size, or a number that is none.
bool TestoSaturato(const std::string& testo) {
  static const std::regex vuoto(R"((^|[^0-9])-?214748364[78]([^0-9]|$)|(^|[^A-Za-z])-?(nan|inf)([^A-Za-z]|$))",
                                std::regex::icase);
  return std::regex_search(testo, vuoto);
}

Misura Misurata(const Disegno& d) {
  Registrazione r;
  const auto inizio = std::chrono::steady_clock::now();
  d(r.ctx);
  Misura m;
  m.secondi = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
  m.chiamate = r.canvas.Calls().size();
  for (const TCanvasCall& c : r.canvas.Calls()) {
    bool lontano = false;
    for (const TPoint& p : c.points) lontano |= std::abs(p.x) > 10000000 || std::abs(p.y) > 10000000;
    lontano |= std::abs(c.reference.x) > 10000000 || std::abs(c.reference.y) > 10000000;
    m.lontani += lontano;
  }
  for (const std::string& t : r.Testi()) {
    if (TestoIllegibile(t)) m.illeggibili.push_back(t);
    if (TestoSaturato(t)) m.saturati.push_back(t);
  }
  return m;
}

// Every drawing, by name, drawn on the project as it stands.
std::map<std::string, Misura> TuttiIDisegni() {
  std::map<std::string, Misura> v;
  const auto misura = [&](const std::string& nome, const Disegno& d) { v[nome] = Misurata(d); };
  misura("profilo_passo1", Vista(kProfilo, 1));
  misura("profilo_passo3", Vista(kProfilo, 3));
  misura("sezione", Vista(kSezione, -1));
  misura("pianta", Vista(kPianta, -1));
  misura("cunei_passo2", Vista(kCunei, 2));
  misura("cunei_tutti", Vista(kCunei, -1));
  misura("ancoraggio", Vista(kAncoraggio, -1));
  misura("input_modello", Input(0, -1));
  for (int f = 0; f < 4; ++f) {
    misura("dettaglio_fase" + std::to_string(f), DettaglioFase(f));
    misura("input_fase" + std::to_string(f), Input(5, f));
  }
  for (int vista : {3, 4, 15, 5, 6, 8})
    for (int passo : {1, -1}) {
      QorDisegnaRisultati d(passo);
      misura("risultati" + std::to_string(vista) + "_passo" + std::to_string(passo), Diagrammi(d, vista, passo));
    }
  for (int k = DIAGRAMMA_MOMENTO; k <= DIAGRAMMA_SFORZO_NORMALE; ++k) {
    QorDisegnaRisultati d(1);
    d.Sollecitazione = k;
    misura("sollecitazione_sola" + std::to_string(k), Diagrammi(d, 3, 1));
  }
  const armature_prova::FontSimboli font;
  {
    DisegnaArmature a(false);
    misura("armature_paratia", armature_prova::VistaArmParatia(a, font));
  }
  {
    DisegnaArmature a(true);
    misura("armature_muro", armature_prova::VistaArmMuro(a, font));
  }
  {
    DisegnaCordoli c;
    misura("cordoli", armature_prova::VistaCordoli(c, font));
  }
  return v;
}

struct CasoSonda {
  const char* nome;
  TipoProva tipo;
  std::function<void(double)> guasta;
};

TEST(SondaEstremiDisegni, DISABLED_Sonda) {
  SetDecimalSeparator('.');
  ScriptedServices ui;
  const ScopedPlatformServices servizi(ui);
  const CasoSonda casi[] = {
      {"embedment", TipoProva::Pali, [](double v) { Dimensioni.infissione = v; }},
      {"exposed height", TipoProva::Pali, [](double v) { Dimensioni.altezzaFuoriTerra = v; }},
      {"total height", TipoProva::Pali, [](double v) { Dimensioni.altezzaTotale = v; }},
      {"anchor bond", TipoProva::Pali, [](double v) { FileTiranti[0].fondazione = v; }},
      {"anchor length", TipoProva::Pali, [](double v) { FileTiranti[0].lunghezza = v; }},
      {"anchor design bond", TipoProva::Pali, [](double v) { FileTiranti[0].fondazioneProgetto = v; }},
      {"anchor design length", TipoProva::Pali, [](double v) { FileTiranti[0].lunghezzaProgetto = v; }},
      {"anchor level", TipoProva::Pali, [](double v) { FileTiranti[0].quota = v; }},
      {"anchor spacing", TipoProva::Pali, [](double v) { FileTiranti[0].interasse = v; }},
      {"anchor clearance", TipoProva::Pali, [](double v) { FileTiranti[0].franco = v; }},
      {"anchor prestress", TipoProva::Pali, [](double v) { FileTiranti[0].tiroIniziale = v; }},
      {"anchor drilling d", TipoProva::Pali, [](double v) { for (cTipoTirante& t : TipiTiranti) t.diametroPerforazione = v; }},
      {"anchor expansion", TipoProva::Pali, [](double v) { for (cTipoTirante& t : TipiTiranti) t.coeffEspansione = v; }},
      {"anchor tube d", TipoProva::Pali, [](double v) { for (cTipoTirante& t : TipiTiranti) t.diametroTubolare = v; }},
      {"strut level", TipoProva::Pali, [](double v) { FilePuntoni[0].Ordinata = v; }},
      {"strut length", TipoProva::Pali, [](double v) { FilePuntoni[0].Lunghezza = v; }},
      {"strut inclination", TipoProva::Pali, [](double v) { FilePuntoni[0].Inclinazione = v; }},
      {"strut width", TipoProva::Pali, [](double v) { FilePuntoni[0].Larghezza = v; }},
      {"strut spacing", TipoProva::Pali, [](double v) { FilePuntoni[0].Interasse = v; }},
      {"beam level", TipoProva::Pali, [](double v) { Cordoli[0].Quota = v; }},
      {"beam base", TipoProva::Pali, [](double v) { Cordoli[0].Base = v; }},
      {"beam height", TipoProva::Pali, [](double v) { Cordoli[0].Altezza = v; }},
      {"pile spacing rows", TipoProva::PaliSfalsati, [](double v) { Tipologia.interasseFile = v; }},
      {"diaphragm thickness", TipoProva::Setto, [](double v) { Tipologia.spessore = v; }},
      {"diaphragm panel", TipoProva::Setto, [](double v) { Tipologia.lunghezzaElemento = v; }},
      {"T flange width", TipoProva::SezioneT, [](double v) { Tipologia.larghezzaAla = v; }},
      {"T web", TipoProva::SezioneT, [](double v) { Tipologia.spessoreAnima = v; }},
      {"T height", TipoProva::SezioneT, [](double v) { Tipologia.altezzaT = v; }},
      {"T bar d", TipoProva::SezioneT, [](double v) { ArmaturaParatia.diametro[0] = v; }},
      {"setto bar d", TipoProva::Setto, [](double v) { ArmaturaParatia.diametro[0] = v; }},
      {"pile bar d", TipoProva::Pali, [](double v) { ArmaturaParatia.diametro[0] = v; }},
      {"pile stirrup d", TipoProva::Pali, [](double v) { ArmaturaParatia.diametroStaffe[0] = v; }},
      {"stirrup spacing", TipoProva::Pali, [](double v) { ArmaturaParatia.passoStaffe[0] = v; }},
      {"cover", TipoProva::Pali, [](double v) { OpzioniArmature.copriferro = v; }},
      {"T cover", TipoProva::SezioneT, [](double v) { OpzioniArmature.copriferro = v; }},
      {"lap", TipoProva::PaliConMuro, [](double v) { OpzioniArmature.ancoraggio = v; }},
      {"stem cover", TipoProva::PaliConMuro, [](double v) { OpzioniArmature.copriferroMuro = v; }},
      {"micropile tube d", TipoProva::Micropali, [](double v) { OpzioniArmature.diametroTubolare = v; }},
      {"steel width", TipoProva::Acciaio, [](double v) { Tipologia.diametro = v; }},
      {"generic stretch height", TipoProva::Generica, [](double v) { TrattiParatia[0].AltezzaTratto = v; }},
      {"stem bar d", TipoProva::PaliConMuro, [](double v) { if (!FerriMuro.empty()) FerriMuro[0].diametro = v; }},
      {"stem bar vertex", TipoProva::PaliConMuro,
       [](double v) { if (!FerriMuro.empty() && FerriMuro[0].nVertici > 0) FerriMuro[0].vertici[0].x = v; }},
      {"stem face slope", TipoProva::PaliConMuro, [](double v) { Muro.inclinazioneEsterna = v; }},
      {"water uphill", TipoProva::Pali, [](double v) { Falda.profonditaMonte = v; }},
      {"water downhill", TipoProva::Pali, [](double v) { Falda.profonditaValle = v; }},
      {"soil phi", TipoProva::Pali, [](double v) { for (int i = 0; i < Terreni.Count(); ++i) Terreni[i].phi = v; }},
      {"soil gamma", TipoProva::Pali, [](double v) { for (int i = 0; i < Terreni.Count(); ++i) Terreni[i].gamma = v; }},
      {"constraint level", TipoProva::Pali, [](double v) { if (Vincoli.Count() > 0) Vincoli[0].quota = v; }},
      {"wall load point", TipoProva::Pali, [](double v) { for (CARICO& c : CarichiParatia) c.p1.y = v; }},
      {"profile load ends", TipoProva::Pali, [](double v) { for (CARICO& c : CarichiProfilo) c.p2.x = v; }},
      {"concentrated fx", TipoProva::Pali, [](double v) { for (CARICO& c : CarichiParatia) c.fx = v; }},
      {"load ref scale", TipoProva::Pali,
       [](double v) { OpzioniQuoteCarichi.riferimentoDistribuitiParatia = OpzioniQuoteCarichi.riferimentoDistribuitiProfilo = v; }},
      {"drawing dist dims", TipoProva::Pali,
       [](double v) { OpzioniDisegno.distQuoteOrizzontali = OpzioniDisegno.distQuoteVerticali = v; }},
  };
  const char* solo = std::getenv("SONDA_CASO");
  std::map<std::string, Misura> base[std::size(kTipiProva)];
  for (const CasoSonda& c : casi) {
    if (solo && std::string(c.nome).find(solo) == std::string::npos) continue;
    std::map<std::string, Misura>& b = base[std::size_t(c.tipo)];
    if (b.empty()) {
      ParatiaProva progetto(c.tipo);
      AggiungiFerriMuro();
      AggiungiArmatureCordoli();
      b = TuttiIDisegni();
    }
    for (double v : {kNaNSonda, 1e300, -1e300, kInfSonda, 1e12, -1e9, -1.0, 0.0}) {
      std::cout << "CASE " << c.nome << " = " << v << std::endl;
      // Each case in a child of its own, so that a drawing that never ends
      // or eats the memory is told and the sweep goes on.
      const pid_t figlio = fork();
      if (figlio == 0) {
        alarm(std::getenv("SONDA_SECONDI") ? unsigned(std::atoi(std::getenv("SONDA_SECONDI"))) : 20u);
        std::ostringstream o;
        ParatiaProva progetto(c.tipo);
        AggiungiFerriMuro();
        AggiungiArmatureCordoli();
        c.guasta(v);
        for (const auto& [nome, m] : TuttiIDisegni()) {
          const Misura& mb = b[nome];
          if (!m.illeggibili.empty())
            o << "  " << nome << " unreadable: \"" << m.illeggibili[0] << "\" (" << m.illeggibili.size() << ")\n";
          if (m.lontani > mb.lontani) o << "  " << nome << " far calls " << m.lontani << "\n";
          if (m.chiamate > 4 * mb.chiamate + 200) o << "  " << nome << " calls " << m.chiamate << " vs " << mb.chiamate << "\n";
          if (m.secondi > 2) o << "  " << nome << " seconds " << m.secondi << "\n";
        }
        std::cout << o.str() << std::flush;
        std::_Exit(0);
      }
      int stato = 0;
      waitpid(figlio, &stato, 0);
      if (WIFSIGNALED(stato)) std::cout << "  KILLED by signal " << WTERMSIG(stato) << " (never ended in SONDA_SECONDI s, default 20, or crashed)" << std::endl;
      else if (WEXITSTATUS(stato) != 0) std::cout << "  exit " << WEXITSTATUS(stato) << std::endl;
    }
  }
}

}  // namespace test_sonda_estremi_disegni

namespace test_sonda_estremi_disegni {

// The calls of one drawing on the project as it stands.
std::size_t Chiamate(const Disegno& d) {
  Registrazione r;
  d(r.ctx);
  return r.canvas.Calls().size();
}

// A stored value past its window's range (told on opening, kept) sets no
// count of things drawn: the pressure and deformed-shape diagrams draw a
// metre line and its label down to the wall's stored length, the stem's
// reinforcement view lays dots and hooks along a plinth its stored cover
// turns inside out, a wall load an arrow every 30 cm of its stored extent.
// Values that end however long they take, so that the count itself shows.
TEST(SondaEstremiDisegni, AStoredSizeSetsNoCountOfThingsDrawn) {
  SetDecimalSeparator('.');
  ScriptedServices ui;
  const ScopedPlatformServices servizi(ui);
  const struct {
    const char* nome;
    TipoProva tipo;
    std::function<void()> guasta;
    std::function<std::size_t()> disegna;
  } casi[] = {
      {"embedment 1e5 m, pressures", TipoProva::Pali, [] { Dimensioni.infissione = 1e5; },
       [] {
         QorDisegnaRisultati d(1);
         return Chiamate(Diagrammi(d, 4, 1));
       }},
      {"embedment 1e5 m, a stress resultant alone", TipoProva::Pali, [] { Dimensioni.infissione = 1e5; },
       [] {
         QorDisegnaRisultati d(1);
         d.Sollecitazione = DIAGRAMMA_MOMENTO;
         return Chiamate(Diagrammi(d, 3, 1));
       }},
      {"stem cover 1e5 cm, stem reinforcement", TipoProva::PaliConMuro,
       [] { OpzioniArmature.copriferroMuro = 1e5; },
       [] {
         const armature_prova::FontSimboli font;
         DisegnaArmature a(true);
         return Chiamate(armature_prova::VistaArmMuro(a, font));
       }},
      {"stem cover -1e4 cm, stem reinforcement", TipoProva::PaliConMuro,
       [] { OpzioniArmature.copriferroMuro = -1e4; },
       [] {
         const armature_prova::FontSimboli font;
         DisegnaArmature a(true);
         return Chiamate(armature_prova::VistaArmMuro(a, font));
       }},
      {"a wall load 1e5 m long, input view", TipoProva::Pali,
       [] { for (CARICO& c : CarichiParatia) if (c.tipo != CARICO_CONCENTRATO) c.p2.y = -1e5; },
       [] { return Chiamate(Input(0, -1)); }},
  };
  for (const auto& c : casi) {
    std::size_t prima = 0, dopo = 0;
    {
      ParatiaProva progetto(c.tipo);
      AggiungiFerriMuro();
      prima = c.disegna();
    }
    {
      ParatiaProva progetto(c.tipo);
      AggiungiFerriMuro();
      c.guasta();
      dopo = c.disegna();
    }
    EXPECT_LE(dopo, 4 * prima + 200) << c.nome << ": " << dopo << " calls against " << prima;
  }
}

// The same at the values a damaged file may hold (not finite, huge,
// negative), through every view: each drawing ends with a count of calls
// near the sound wall's and writes no saturated coordinate as a size. Each
// case in a child of its own, so that a drawing that never ends is told
// (and, under the sanitizers, undefined behaviour stops the child).
TEST(SondaEstremiDisegni, AStoredValuePastItsRangeDrawsBoundedAndSaysNothingFalse) {
  SetDecimalSeparator('.');
  ScriptedServices ui;
  const ScopedPlatformServices servizi(ui);
  const CasoSonda casi[] = {
      {"embedment", TipoProva::Pali, [](double v) { Dimensioni.infissione = v; }},
      {"exposed height", TipoProva::Pali, [](double v) { Dimensioni.altezzaFuoriTerra = v; }},
      {"total height", TipoProva::Pali, [](double v) { Dimensioni.altezzaTotale = v; }},
      {"anchor level", TipoProva::Pali, [](double v) { FileTiranti[0].quota = v; }},
      {"diaphragm thickness", TipoProva::Setto, [](double v) { Tipologia.spessore = v; }},
      {"T web", TipoProva::SezioneT, [](double v) { Tipologia.spessoreAnima = v; }},
      {"T bar d", TipoProva::SezioneT, [](double v) { ArmaturaParatia.diametro[0] = v; }},
      {"T cover", TipoProva::SezioneT, [](double v) { OpzioniArmature.copriferro = v; }},
      {"stem cover", TipoProva::PaliConMuro, [](double v) { OpzioniArmature.copriferroMuro = v; }},
      {"stem bar d", TipoProva::PaliConMuro, [](double v) { if (!FerriMuro.empty()) FerriMuro[0].diametro = v; }},
      {"stem bar vertex", TipoProva::PaliConMuro,
       [](double v) { if (!FerriMuro.empty()) FerriMuro[0].vertici[0].x = v; }},
      {"water uphill", TipoProva::Pali, [](double v) { Falda.profonditaMonte = v; }},
      {"water downhill", TipoProva::Pali, [](double v) { Falda.profonditaValle = v; }},
      {"wall load point", TipoProva::Pali, [](double v) { for (CARICO& c : CarichiParatia) c.p1.y = v; }},
  };
  std::map<std::string, Misura> base[std::size(kTipiProva)];
  for (const CasoSonda& c : casi) {
    std::map<std::string, Misura>& b = base[std::size_t(c.tipo)];
    if (b.empty()) {
      ParatiaProva progetto(c.tipo);
      AggiungiFerriMuro();
      AggiungiArmatureCordoli();
      b = TuttiIDisegni();
    }
    for (double v : {kNaNSonda, 1e300, -1e300, kInfSonda, 1e12, -1e9, -20.0}) {
      int tubo[2];
      ASSERT_EQ(pipe(tubo), 0);
      std::cout << std::flush;
      const pid_t figlio = fork();
      ASSERT_GE(figlio, 0);
      if (figlio == 0) {
        close(tubo[0]);
        alarm(120);
        std::ostringstream o;
        ParatiaProva progetto(c.tipo);
        AggiungiFerriMuro();
        AggiungiArmatureCordoli();
        c.guasta(v);
        for (const auto& [nome, m] : TuttiIDisegni()) {
          const Misura& mb = b[nome];
          if (m.chiamate > 4 * mb.chiamate + 200)
            o << "  " << nome << ": " << m.chiamate << " calls against " << mb.chiamate << "\n";
          for (const std::string& t : m.saturati) o << "  " << nome << " writes \"" << t << "\"\n";
        }
        const std::string r = o.str();
        const ssize_t scritti = write(tubo[1], r.data(), r.size());
        std::_Exit(scritti == ssize_t(r.size()) && r.empty() ? 0 : 1);
      }
      close(tubo[1]);
      std::string uscita;
      char buf[4096];
      for (ssize_t k; (k = read(tubo[0], buf, sizeof buf)) > 0;) uscita.append(buf, std::size_t(k));
      close(tubo[0]);
      int stato = 0;
      waitpid(figlio, &stato, 0);
      EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0)
          << c.nome << " = " << v
          << (WIFSIGNALED(stato) ? " stopped by signal " + std::to_string(WTERMSIG(stato)) : std::string()) << "\n"
          << uscita;
    }
  }
}

// The soils' labels print what the report's soil table prints: a value no
// window gives as "--", never the stored figure a signed drawing would show.
TEST(SondaEstremiDisegni, ASoilLabelPrintsAValueNoWindowGivesAsNothing) {
  SetDecimalSeparator('.');
  ScriptedServices ui;
  const ScopedPlatformServices servizi(ui);
  ParatiaProva progetto(TipoProva::Pali);
  const auto testi = [] {
    Registrazione r;
    Registra(r, Vista(kProfilo, 1));
    std::string tutti;
    for (const std::string& t : r.Testi()) tutti += t + "\n";
    return tutti;
  };
  const std::string sano = testi();
  ASSERT_NE(sano.find(" kg/mc c="), std::string::npos) << sano;
  EXPECT_EQ(sano.find("--"), std::string::npos) << sano;
  for (int i = 0; i < Terreni.Count(); ++i) {
    Terreni[i].gamma = -1800;
    Terreni[i].c = kNaNSonda;
    Terreni[i].phi = 120;
    Terreni[i].delta = -5;
  }
  const std::string guasto = testi();
  // Each label's lines come as the symbol and the values after it.
  EXPECT_NE(guasto.find("\n-- kg/mc c=-- kg/cmq\n"), std::string::npos) << guasto;
  EXPECT_NE(guasto.find("\n-- ° \n"), std::string::npos) << guasto;
  EXPECT_NE(guasto.find("\n-- °\n"), std::string::npos) << guasto;
  for (const char* figura : {"-1800", "120.0", "-5 °"}) EXPECT_EQ(guasto.find(figura), std::string::npos) << figura;
}

// A stem bar's vertex that is not a number is told on opening, with the
// values past their ranges; a finite one, however placed, is the bar's shape.
TEST(SondaEstremiDisegni, AStemBarsVertexNotANumberIsTold) {
  SetDecimalSeparator('.');
  ScriptedServices ui;
  const ScopedPlatformServices servizi(ui);
  ParatiaProva progetto(TipoProva::PaliConMuro);
  AggiungiFerriMuro();
  ASSERT_FALSE(FerriMuro.empty());
  EXPECT_EQ(TestoFuoriLimiti(ValoriFuoriLimiti()), "");
  FerriMuro[0].vertici[1].y = 1e3;
  EXPECT_EQ(TestoFuoriLimiti(ValoriFuoriLimiti()), "");
  FerriMuro[0].vertici[1].y = kNaNSonda;
  const std::string testo = TestoFuoriLimiti(ValoriFuoriLimiti());
  EXPECT_NE(testo.find("Ferro del muro n° 1 - Vertice 2: Coordinata non numerica"), std::string::npos) << testo;
}

}  // namespace test_sonda_estremi_disegni

namespace test_sonda_estremi_disegni {

// What a view that lays the wall on its heights drew: its texts, one per
// line, and how many of its calls reach past any wall of a few metres.
struct VistaAltezze {
  std::string testi;
  int lontane = 0;
};

// The views that state or lay the wall's heights, by view: the model's
// plan, section and profile, the input window, the result diagrams at a
// step and over the envelope, the wall's reinforcement with its diagrams.
std::map<std::string, VistaAltezze> TestiAltezze() {
  std::map<std::string, VistaAltezze> v;
  const auto testi = [&v](const std::string& nome, const Disegno& d) {
    Registrazione r;
    Registra(r, d);
    for (const std::string& t : r.Testi()) v[nome].testi += t + "\n";
    v[nome].lontane = Misurata(d).lontani;
  };
  testi("plan", Vista(kPianta, -1));
  testi("section", Vista(kSezione, -1));
  testi("profile", Vista(kProfilo, 1));
  testi("input", Input(0, -1));
  for (int vista : {3, 4, 6})
    for (int passo : {1, -1}) {
      QorDisegnaRisultati d(passo);
      testi("results" + std::to_string(vista) + "_step" + std::to_string(passo), Diagrammi(d, vista, passo));
    }
  const armature_prova::FontSimboli font;
  for (int passo : {1, -1}) {
    DisegnaArmature a(false);
    a.passo = passo;
    testi("reinforcement_step" + std::to_string(passo), armature_prova::VistaArmParatia(a, font));
  }
  return v;
}

// A figure no wall has: thirteen digits or more, or a saturated coordinate.
bool CifraAssurda(const std::string& t) {
  static const std::regex assurda(R"([0-9]{13}|214748364[78])");
  return std::regex_search(t, assurda);
}

std::size_t ContaTrattini(const std::string& t) {
  std::size_t n = 0;
  for (std::size_t k = t.find("--"); k != std::string::npos; k = t.find("--", k + 2)) ++n;
  return n;
}

// A wall height or length in plan the file holds past its window, or a
// checked wall's total that is not its height above ground plus its
// embedment, is stated "--" in every chain and level label of the views
// that state it (and so is every value per pile over that length), as the
// report's data tables print it, never as an absurd figure, and the views
// lay the wall no further than the windows reach; the same sizes at their
// windows' edges print as the sound wall's do.
TEST(SondaEstremiDisegni, AWallSizePastItsWindowIsLabelledNothingInEveryView) {
  SetDecimalSeparator('.');
  ScriptedServices ui;
  const ScopedPlatformServices servizi(ui);
  struct Caso {
    const char* nome;
    double H, D, L;
    bool sano;
    std::vector<const char*> viste;  // views that must state a size "--"
    std::optional<double> pianta = std::nullopt;  // the length in plan, else the fixture's
  };
  // The result diagrams draw nothing of a wall deeper than any window gives
  // (PareteDisegnabile).
  const std::vector<const char*> modello = {"plan", "section", "reinforcement_step1", "reinforcement_step-1"};
  std::vector<const char*> tutte = modello;
  tutte.insert(tutte.end(), {"results3_step1", "results4_step1", "results6_step1"});
  const Caso casi[] = {
      {"the fixture's heights", 5, 7, 12, true, {}},
      {"heights at their windows' top", 100, 100, 200, true, {}},
      {"total 1e12", 5, 7, 1e12, false, {"plan", "section", "reinforcement_step1"}},
      {"total 9, not H + D", 5, 7, 9, false, {"plan", "section", "reinforcement_step1"}},
      {"embedment 1e12", 5, 1e12, 12, false, modello},
      {"embedment 1e12, total H + D", 5, 1e12, 1e12 + 5, false, modello},
      {"exposed height 1e12", 1e12, 7, 12, false, modello},
      {"exposed height -1, total H + D", -1, 13, 12, false, tutte},
      {"embedment nan", 5, kNaNSonda, 12, false, {"plan", "section", "reinforcement_step1"}},
      {"exposed height -1e9", -1e9, 7, 12, false, modello},
      {"total -1e9", 5, 7, -1e9, false, {"plan", "section", "reinforcement_step1"}},
      // The length in plan: the plan's chains, the values per pile.
      {"plan length at its window's top", 5, 7, 12, true, {}, 1000.0},
      {"plan length 1e12", 5, 7, 12, false, {"plan", "reinforcement_step1", "reinforcement_step-1"}, 1e12},
      {"plan length -5", 5, 7, 12, false, {"plan", "reinforcement_step1", "reinforcement_step-1"}, -5.0},
      {"plan length nan", 5, 7, 12, false, {"plan", "reinforcement_step1", "reinforcement_step-1"}, kNaNSonda},
  };
  for (const Caso& c : casi) {
    ParatiaProva progetto(TipoProva::Pali);
    AggiungiArmatureCordoli();
    Dimensioni.altezzaFuoriTerra = c.H;
    Dimensioni.infissione = c.D;
    Dimensioni.altezzaTotale = c.L;
    if (c.pianta) Dimensioni.lunghezza = *c.pianta;
    const std::map<std::string, VistaAltezze> testi = TestiAltezze();
    for (const auto& [vista, disegnata] : testi) {
      const std::string& t = disegnata.testi;
      EXPECT_EQ(disegnata.lontane, 0) << c.nome << ", " << vista;
      std::istringstream righe(t);
      for (std::string riga; std::getline(righe, riga);)
        EXPECT_FALSE(CifraAssurda(riga)) << c.nome << ", " << vista << ": \"" << riga << "\"";
      if (c.sano) {
        EXPECT_EQ(ContaTrattini(t), 0u) << c.nome << ", " << vista << ":\n" << t;
      }
    }
    for (const char* vista : c.viste) {
      const auto v = testi.find(vista);
      ASSERT_NE(v, testi.end()) << vista;
      EXPECT_GT(ContaTrattini(v->second.testi), 0u) << c.nome << ", " << vista << ":\n" << v->second.testi;
    }
  }
}

}  // namespace test_sonda_estremi_disegni
