// The views as the windows compose them, on the shared project: pictures
// for the eye and for pixel probes, DXF files for an independent reader,
// damaged inputs, and the model left as it was found.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "model/Carico.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Opzioni.h"
#include "model/Puntoni.h"
#include "model/RisultatiPassi.h"
#include "model/Superficie.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/Zu_files.h"
#include "tests/drawing/VisteProva.h"
#include "tests/fixture/TempFolder.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_viste {

using namespace viste_prova;

struct VistaNominata {
  std::string nome;
  Disegno disegno;
};

// Every view the windows draw from the model.
std::vector<VistaNominata> TutteLeViste() {
  std::vector<VistaNominata> v = {{"vista0_passo1", Vista(kProfilo, 1)},  {"vista0_passo3", Vista(kProfilo, 3)},
                                  {"vista1", Vista(kSezione, -1)},        {"vista2", Vista(kPianta, -1)},
                                  {"vista7_passo2", Vista(kCunei, 2)},    {"vista7_tutti", Vista(kCunei, -1)},
                                  {"vista16", Vista(kAncoraggio, -1)},    {"input_strati", Input(0, -1)}};
  for (int f = 0; f < 4; ++f) {
    v.push_back({"dettaglio_fase" + std::to_string(f), DettaglioFase(f)});
    v.push_back({"input_fase" + std::to_string(f), Input(5, f)});
  }
  return v;
}

const std::pair<const char*, TipoProva> kTipi[] = {
    {"pali", TipoProva::Pali},        {"pali_sfalsati", TipoProva::PaliSfalsati}, {"micropali", TipoProva::Micropali},
    {"setto", TipoProva::Setto},      {"acciaio", TipoProva::Acciaio},            {"sezione_t", TipoProva::SezioneT},
    {"generica", TipoProva::Generica}, {"pali_muro", TipoProva::PaliConMuro}};

// Whether a pixel within 2 of the model point has the colour.
bool ColoreVicino(const Immagine& i, double x, double y, TColor colore) {
  const QPoint p = i.Pixel(x, y);
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) {
      const QPoint q(p.x() + dx, p.y() + dy);
      if (!i.image.rect().contains(q)) continue;
      const QRgb c = i.image.pixel(q);
      if (RGB(qRed(c), qGreen(c), qBlue(c)) == colore) return true;
    }
  return false;
}

TEST(Viste, PicturesOfEveryViewWithPixelProbes) {
  {
    ParatiaProva senzaRisultati(OpzioniProva{.risultati = false});
    Fotografa(Vista(kProfilo, -1), "vista0_senza_risultati", 1200, 800);
  }
  ParatiaProva progetto;
  for (const VistaNominata& v : TutteLeViste()) Fotografa(v.disegno, v.nome, 1200, 800);

  const Immagine vista0 = Disegna(Vista(kProfilo, 3), 1200, 800, 0);
  // The pile's light centre band, the water downhill lowered to 8 m in phase
  // 3, and the clay beside the pile's bulge (not the page's white).
  EXPECT_TRUE(ColoreVicino(vista0, 0.0, -6.0, RGB(0, 160, 160)));
  EXPECT_TRUE(ColoreVicino(vista0, -3.0, -8.0, RGB(0, 0, 255)));
  EXPECT_TRUE(ColoreVicino(vista0, -0.2, -12.09, RGB(150, 170, 200)));
  EXPECT_FALSE(ColoreVicino(vista0, -0.2, -12.09, clWhite));
  const Immagine vista2 = Disegna(Vista(kProfilo, 2), 1200, 800, 0);
  EXPECT_TRUE(ColoreVicino(vista2, -10.0, -2.5, RGB(0, 0, 255)));
  EXPECT_TRUE(ColoreVicino(vista2, 10.0, -2.5, RGB(0, 0, 255)));
}

TEST(Viste, PicturesOfEachWallType) {
  for (const auto& [nome, tipo] : kTipi) {
    ParatiaProva progetto(tipo);
    Fotografa(Vista(kProfilo, 2), std::string("vista0_") + nome, 1200, 800);
    Fotografa(Vista(kSezione, -1), std::string("vista1_") + nome, 1200, 800);
    const Immagine pianta = Fotografa(Vista(kPianta, -1), std::string("vista2_") + nome, 1200, 800);
    if (tipo == TipoProva::Setto) {
      // The diaphragm filled with the wall colour, in section and front view.
      const Immagine sezione = Disegna(Vista(kProfilo, 2), 1200, 800, 0);
      EXPECT_TRUE(ColoreVicino(sezione, 0.0, -10.0, TColor(ColoreParatia)));
      EXPECT_TRUE(ColoreVicino(pianta, 10.0, -10.0, TColor(ColoreParatia)));
    }
  }
}

TEST(Viste, NoViewChangesTheModel) {
  for (const auto& [nome, tipo] : kTipi) {
    ParatiaProva progetto(tipo);
    const std::vector<VistaNominata> viste = TutteLeViste();
    Registrazione prima;
    for (const VistaNominata& v : viste) v.disegno(prima.ctx);  // places the soils' label points
    const std::vector<std::uint8_t> modello = ProjectBytes();
    for (const VistaNominata& v : viste) {
      Registrazione r;
      v.disegno(r.ctx);
      EXPECT_EQ(ProjectBytes(), modello) << nome << " " << v.nome;
    }
  }
}

// ---- DXF read back by an independent reader ----

// Per file: the audit's error count and the layers its entities are on.
constexpr const char* kLettore = R"(import sys, ezdxf
for path in sys.argv[1:]:
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    layers = sorted(set(e.dxf.layer for e in doc.modelspace()))
    print(path.rsplit("/", 1)[-1], len(auditor.errors), " ".join(layers))
)";

TEST(Viste, DxfOfEveryViewPassesAnIndependentReader) {
  if (!HaEzdxf()) GTEST_SKIP() << "python3 cannot import ezdxf";
  const TempFolder temporanea;
  const std::filesystem::path& cartella = temporanea.Path();
  std::string file;
  // The layers each file's entities must reach; none may go elsewhere: the
  // model drawings never change the current layer, texts go to TESTO and
  // dimensions to LINEE_QUOTA.
  std::map<std::string, std::set<std::string>> attesi;
  auto esporta = [&](const std::string& nome, const Disegno& d, std::set<std::string> layer) {
    const std::string path = (cartella / (nome + ".dxf")).string();
    ASSERT_TRUE(EsportaDxf(d, path)) << nome;
    file += " " + path;
    attesi[nome + ".dxf"] = std::move(layer);
  };
  {
    ParatiaProva progetto;
    for (const VistaNominata& v : TutteLeViste()) {
      const bool quote = v.nome == "vista1" || v.nome == "vista7_passo2" || v.nome == "vista16";
      esporta(v.nome, v.disegno,
              quote ? std::set<std::string>{"PRINCIPALE", "LINEE_QUOTA", "TESTO"}
              : v.nome == "vista2" ? std::set<std::string>{"PRINCIPALE", "LINEE_QUOTA"}
                                   : std::set<std::string>{"PRINCIPALE"});
    }
  }
  for (const auto& [nome, tipo] : kTipi) {
    ParatiaProva progetto(tipo);
    for (int vista : {kProfilo, kSezione, kPianta})
      esporta("tipo_" + std::string(nome) + "_" + std::to_string(vista), Vista(vista, 2),
              {"PRINCIPALE", "LINEE_QUOTA"});
  }
  const std::string script = (cartella / "leggi.py").string();
  std::ofstream(script) << kLettore;
  std::istringstream righe(Esegui(std::string(kPython) + " " + script + file + " 2>&1"));
  const std::set<std::string> ammessi = {"0", "PRINCIPALE", "TESTO", "LINEE_QUOTA"};
  std::set<std::string> letti;
  for (std::string riga; std::getline(righe, riga);) {
    std::istringstream campi(riga);
    std::string nome;
    int errori = -1;
    campi >> nome >> errori;
    std::set<std::string> layer;
    for (std::string l; campi >> l;) layer.insert(l);
    letti.insert(nome);
    EXPECT_EQ(errori, 0) << riga;
    EXPECT_TRUE(std::includes(ammessi.begin(), ammessi.end(), layer.begin(), layer.end())) << riga;
    const std::set<std::string>& richiesti = attesi[nome];
    EXPECT_TRUE(std::includes(layer.begin(), layer.end(), richiesti.begin(), richiesti.end())) << riga;
  }
  EXPECT_EQ(letti.size(), attesi.size());
}

// ---- damaged inputs ----

TEST(Viste, DamagedInputsDrawOrSkipCleanly) {
  struct Caso {
    const char* nome;
    void (*danneggia)();
  };
  const Caso casi[] = {
      {"empty profiles", [] { ProfiloMonte.Clear(); ProfiloValle.Clear(); for (cPolilinea& p : ProfiliFase) p.Clear(); }},
      {"no surfaces", [] { Superfici.Clear(); }},
      {"pile diameter 0", [] { Tipologia.diametro = 0; }},
      {"no pile rows", [] { Tipologia.nFile = 0; }},
      {"10 pile rows", [] { Tipologia.nFile = 10; }},
      {"2^31 - 1 pile rows", [] { Tipologia.nFile = INT_MAX; Tipologia.allineamento = FILE_SFALSATE; }},
      {"zero grid step", [] { Griglia.passoX = Griglia.passoY = 0; }},
      {"zero load scales", [] { OpzioniQuoteCarichi.riferimentoDistribuitiParatia = 0;
                                OpzioniQuoteCarichi.riferimentoDistribuitiProfilo = 0; }},
      {"vertical profile segments", [] { ProfiloMonte.Insert(1, {0, -2}); ProfiloValle.Insert(1, {-5, -3}); }},
      {"drilling diameter 0", [] { for (cTipoTirante& t : TipiTiranti) t.diametroPerforazione = 0; }},
      {"phase of a step past the phases", [] { PassiAnalisi[2].Fase = 99; }},
      {"no phase profiles", [] { ProfiliFase.clear(); }},
      {"soil and anchor type indexes past their lists", [] {
         Superfici[0].TerrenoMonte = 40;
         FileTiranti[0].tipo = -3;
       }},
      {"a ground load of 1e300", [] { CarichiProfilo[0].q1 = CarichiProfilo[0].q2 = 1e300; }},
      {"a ground load of -1e300 left of the wall", [] { CarichiProfilo[2].q1 = CarichiProfilo[2].q2 = -1e300; }},
      {"huge element counts", [] { FilePuntoni[0].NumeroPuntoni = INT_MAX; Tipologia.nElementi = INT_MAX;
                                   Tipologia.interasse = 1e-9; }},
  };
  for (const Caso& c : casi) {
    for (TipoProva tipo : {TipoProva::Pali, TipoProva::SezioneT}) {
      ParatiaProva progetto(tipo);
      c.danneggia();
      for (const VistaNominata& v : TutteLeViste()) {
        Registrazione r;
        v.disegno(r.ctx);
        SCOPED_TRACE(std::string(c.nome) + " " + v.nome);
      }
    }
  }
}

// Whether a drawn text holds a number no one can read: a not-a-number or an
// infinity as formatting writes them, an exponent, or more digits in a row
// than a value below 1e15 has with its decimals.
bool NumeroIllegibile(const std::string& testo) {
  static const std::regex illeggibile(R"((^|[^A-Za-z])-?(nan|inf)([^A-Za-z]|$)|[0-9][eE][-+]?[0-9]|[0-9]{18})",
                                      std::regex::icase);
  return std::regex_search(testo, illeggibile);
}

// A stored value no wall can have (not finite, or 1e15 and past) is drawn
// as the documents print it, "--", in every label of every view: the
// dimension lines, the load values, the legends, the section's width.
TEST(Viste, AValueNoWallCanHaveIsDrawnAsDashesNeverAsGarbage) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Caso {
    const char* nome;
    std::function<void(double)> danneggia;
  };
  const Caso casi[] = {
      {"a wall load's values", [](double v) { for (CARICO& c : CarichiParatia) c.q1 = c.q2 = v; }},
      {"an anchor row's inclination", [](double v) { FileTiranti[0].inclinazione = v; }},
      {"the pile diameter", [](double v) { Tipologia.diametro = v; }},
      {"the wall's spacing", [](double v) { Tipologia.interasse = v; }},
      {"an uphill vertex", [](double v) { ProfiloMonte.Get(ProfiloMonte.Count() - 1).x = v; }},
      {"a layer's thickness", [](double v) { Superfici[0].Spessore = v; }},
  };
  std::vector<VistaNominata> viste = TutteLeViste();
  viste.push_back({"input_condizione1", [](ZU_Dxf& ctx) { DisegnaInput(ctx, 0, -1, 1); }});
  int illeggibili = 0;
  for (const Caso& c : casi)
    for (double v : {1e300, -1e300, kNaN, kInf, 1e15}) {
      ParatiaProva progetto;
      OpzioniQuoteCarichi.quotaCarichiInput = 1;
      c.danneggia(v);
      for (const VistaNominata& vista : viste) {
        Registrazione r;
        vista.disegno(r.ctx);
        for (const std::string& t : r.Testi())
          if (NumeroIllegibile(t)) {
            ++illeggibili;
            ADD_FAILURE() << c.nome << " = " << v << ", " << vista.nome << ": \"" << t << "\"";
          }
      }
    }
  EXPECT_EQ(illeggibili, 0);
}

// The other side: the tests' walls as built draw no dashes where a number stands.
TEST(Viste, EveryLegalValueIsDrawnAsANumber) {
  for (const auto& [nome, tipo] : kTipi) {
    ParatiaProva progetto(tipo);
    OpzioniQuoteCarichi.quotaCarichiInput = 1;
    for (const VistaNominata& vista : TutteLeViste()) {
      Registrazione r;
      vista.disegno(r.ctx);
      for (const std::string& t : r.Testi()) {
        EXPECT_FALSE(NumeroIllegibile(t)) << nome << " " << vista.nome << ": " << t;
        EXPECT_EQ(t.find("--"), std::string::npos) << nome << " " << vista.nome << ": " << t;
      }
    }
  }
}

}  // namespace test_viste
