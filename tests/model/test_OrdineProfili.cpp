// The ground profiles' order as a data file or the old text holds it: the
// uphill profile from the wall outwards (its first vertex on the wall, x
// never going back, the last beyond the one before it), the downhill and
// each phase's towards the wall (x always forward, the last on the wall),
// no two vertices within a centimetre, each vertex in its grid's range.
// Swept over every vertex of every profile the tests' wall stores, each
// moved back past its neighbour, onto its neighbour's abscissa, within a
// centimetre of it, off by 30 cm or by 0.4 mm, or to no number: a profile
// breaking the order is told on opening and import and kept, with the
// stored results; one keeping it opens untold. The order is written here
// from the profile window's rules, apart from the program's.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "foundation/U_polilinea.h"
#include "model/Dati.h"
#include "model/U_gestionefasi.h"
#include "model/U_importa.h"
#include "model/Zu_files.h"
#include "platform/ScriptedServices.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ImportazioneDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/TempFolder.h"

namespace test_ordine_profili {

using Punti = std::vector<cPoint2D>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// ---- the oracle: the profile window's rules ----

struct Griglia {
  double xMin, xMax, yMin, yMax;
};
// The grids' ranges, the wall's vertex apart (the window never edits it).
constexpr Griglia kMonte{0, 100000, -100000, 100000};
constexpr Griglia kValle{-100000, -0.1, -100000, 0};

bool InGriglia(const cPoint2D& p, const Griglia& g) {
  return p.x >= g.xMin && p.x <= g.xMax && p.y >= g.yMin && p.y <= g.yMax;
}

// Whether the window could have left the profile so: `monte` the uphill
// profile, otherwise the downhill or a phase's.
bool Ammesso(const Punti& p, bool monte) {
  const std::size_t n = p.size();
  if (n < 2) return false;
  const std::size_t parete = monte ? 0 : n - 1;
  if (!(std::fabs(p[parete].x) < 0.0005)) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (i != parete && !InGriglia(p[i], monte ? kMonte : kValle)) return false;
    if (i == 0) continue;
    // Uphill a vertical step is allowed inside the profile, never at its end.
    const bool passo = monte && i < n - 1;
    if (passo ? !(p[i].x >= p[i - 1].x) : !(p[i].x > p[i - 1].x)) return false;
  }
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t k = 0; k < i; ++k)
      if (!(std::hypot(p[i].x - p[k].x, p[i].y - p[k].y) >= 0.01)) return false;
  return true;
}

// ---- the profiles a project stores ----

struct Profilo {
  std::string nome;  // as the messages name it
  bool monte;
  std::function<cPolilinea&()> dove;
};

std::vector<Profilo> ProfiliDelProgetto() {
  std::vector<Profilo> v = {{"Profilo di monte", true, []() -> cPolilinea& { return ProfiloMonte; }},
                            {"Profilo di valle", false, []() -> cPolilinea& { return ProfiloValle; }}};
  for (std::size_t f = 0; f < ProfiliFase.size() && f < std::size_t(Lavoro.nFasi); ++f)
    v.push_back({"Profilo di valle fase n° " + std::to_string(f + 1), false,
                 [f]() -> cPolilinea& { return ProfiliFase[f]; }});
  return v;
}

Punti PuntiDi(const cPolilinea& p) {
  Punti v;
  for (int i = 0; i < p.Count(); ++i) v.push_back(p.Get(i));
  return v;
}

// ---- the moves ----

struct Mossa {
  const char* nome;
  bool primo;  // applies to the first vertex too (it has no neighbour before it)
  void (*muovi)(Punti& p, std::size_t i);
};

const Mossa kMosse[] = {
    {"back past the vertex before it", false, [](Punti& p, std::size_t i) { p[i].x = p[i - 1].x - 0.5; }},
    {"onto the abscissa before it, a metre higher", false,
     [](Punti& p, std::size_t i) { p[i] = {p[i - 1].x, p[i - 1].y + 1}; }},
    {"within a centimetre of the vertex before it", false,
     [](Punti& p, std::size_t i) { p[i] = {p[i - 1].x + 0.005, p[i - 1].y + 0.005}; }},
    {"30 cm further uphill", true, [](Punti& p, std::size_t i) { p[i].x += 0.3; }},
    {"0.4 mm further uphill", true, [](Punti& p, std::size_t i) { p[i].x += 0.0004; }},
    {"no number", true, [](Punti& p, std::size_t i) { p[i].x = kNaN; }},
};

struct Caso {
  std::string nome;
  std::size_t profilo;  // in ProfiliDelProgetto's order
  Punti punti;          // as the file holds them
  bool ammesso;
  // The reader repairs, by its own message and dropping the results, a
  // downhill profile off the wall's foot and a last phase whose end is not
  // the excavation's bottom.
  bool riparato;
};

// Every move on every vertex of every profile of the project in the model.
std::vector<Caso> Casi() {
  std::vector<Caso> casi;
  const std::vector<Profilo> profili = ProfiliDelProgetto();
  for (std::size_t k = 0; k < profili.size(); ++k) {
    const Punti originali = PuntiDi(profili[k].dove());
    for (std::size_t i = 0; i < originali.size(); ++i)
      for (const Mossa& m : kMosse) {
        if (i == 0 && !m.primo) continue;
        Punti p = originali;
        m.muovi(p, i);
        const bool ultimaFase = k + 1 == profili.size() && k >= 2;
        const bool fondo = !(p.back().y == originali.back().y);
        casi.push_back({profili[k].nome + ", vertex " + std::to_string(i + 1) + " " + m.nome, k, p,
                        Ammesso(p, profili[k].monte), k == 1 || (ultimaFase && fondo)});
      }
  }
  return casi;
}

// The tests' wall with results, its ground profiles of more than their two
// ends: a vertex halfway along each phase's.
void Prepara() {
  CostruisciParatiaProva({.puntiProfilo = 6});
  for (cPolilinea& p : ProfiliFase) p.Insert(1, (p.Get(0) + p.Last()) * 0.5);
}

void Poni(cPolilinea& p, const Punti& punti) { p = cPolilinea(punti.data(), int(punti.size())); }

bool Uguali(const Punti& a, const Punti& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (auto [u, v] : {std::pair{a[i].x, b[i].x}, std::pair{a[i].y, b[i].y}})
      if (!(u == v || (std::isnan(u) && std::isnan(v)))) return false;
  return true;
}

// The messages that tell the profile: its vertex or its shortness named, or
// the reader's repair of the downhill profile's end.
int Detti(const ScriptedServices& ui, const std::string& nome) {
  int n = 0;
  for (const auto& m : ui.Messages())
    n += m.text.find(nome + ", vertice n° ") != std::string::npos ||
         m.text.find(nome + ": Il profilo ha meno") != std::string::npos ||
         m.text.find("Profilo di valle non definito correttamente") != std::string::npos;
  return n;
}

// Through the reader: the tests' wall with stored results, the profile
// saved as the case holds it, the file opened.
TEST(OrdineProfili, AProfileOutOfOrderIsToldOnOpeningAndKeptWithTheResults) {
  Prepara();
  const std::vector<Caso> casi = Casi();
  RipristinaParatiaProva();
  int ammessi = 0, rotti = 0;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    CartellaProgetto cartella;
    Prepara();
    const Profilo p = ProfiliDelProgetto()[c.profilo];
    Poni(p.dove(), c.punti);
    ASSERT_EQ(ProjectSave(), 1);
    RipristinaParatiaProva();
    int nuda = -1;
    ASSERT_EQ(ProjectLoad(cartella.Zuq(), nuda), 1);
    if (c.ammesso) {
      ++ammessi;
      EXPECT_TRUE(cartella.ui.Messages().empty()) << cartella.ui.Messages().front().text;
    } else {
      ++rotti;
      EXPECT_EQ(Detti(cartella.ui, p.nome), 1);
    }
    if (!c.riparato) {
      EXPECT_TRUE(Uguali(PuntiDi(ProfiliDelProgetto()[c.profilo].dove()), c.punti));
      EXPECT_NE(Lavoro.risultati, 0) << "the stored results were dropped";
    }
    RipristinaParatiaProva();
  }
  EXPECT_GT(ammessi, 10);
  EXPECT_GT(rotti, 10);
}

// ---- the old text ----

std::string Testo(const Punti& p) {
  std::string t = std::to_string(p.size()) + "\n";
  for (const cPoint2D& q : p) {
    char riga[80];
    std::snprintf(riga, sizeof riga, "%.6f  %.6f  ", q.x, q.y);
    t += riga;
  }
  return t + "\n";
}

// The old text's profiles, as the fixture writes them: the uphill, the
// downhill, the two phases'.
struct ProfiloTesto {
  const char* nome;
  bool monte;
  Punti punti;
};
const ProfiloTesto kProfiliTesto[] = {
    {"Profilo di monte", true, {{0, 0}, {20, 0}}},
    {"Profilo di valle", false, {{-20, -4}, {-8, -4}, {0, -4}}},
    {"Profilo di valle fase n° 1", false, {{-20, -2}, {0, -2}}},
    {"Profilo di valle fase n° 2", false, {{-20, -4}, {0, -4}}},
};

std::string TestoFissato(const ProfiloTesto& p) {
  std::string t = std::to_string(p.punti.size()) + "\n";
  for (const cPoint2D& q : p.punti) t += std::to_string(int(q.x)) + "  " + std::to_string(int(q.y)) + "  ";
  return t + "\n";
}

// The old text imported from a scratch folder, as the file menu imports it.
int Importa(const std::string& testo) {
  TempFolder cartella;
  const std::string file = (cartella.Path() / "vecchio.txt").string();
  std::FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) return -1;
  std::fwrite(testo.data(), 1, testo.size(), f);
  std::fclose(f);
  RipristinaParatiaProva();
  return ImportaFileTxt(file);
}

TEST(OrdineProfili, AProfileOutOfOrderIsToldOnImportAndKept) {
  int ammessi = 0, rotti = 0;
  for (const ProfiloTesto& pt : kProfiliTesto)
    for (std::size_t i = 0; i < pt.punti.size(); ++i)
      for (const Mossa& m : kMosse) {
        if (i == 0 && !m.primo) continue;
        Punti p = pt.punti;
        m.muovi(p, i);
        const bool ammesso = Ammesso(p, pt.monte);
        SCOPED_TRACE(std::string(pt.nome) + ", vertex " + std::to_string(i + 1) + " " + m.nome);
        std::string testo = TestoImportazione();
        Sostituisci(testo, TestoFissato(pt), Testo(p));
        ScriptedServices ui;
        ScopedPlatformServices installato{ui};
        ASSERT_EQ(Importa(testo), 1);
        if (ammesso) {
          ++ammessi;
          EXPECT_EQ(Detti(ui, pt.nome), 0);
        } else {
          ++rotti;
          EXPECT_EQ(Detti(ui, pt.nome), 1);
        }
        RipristinaParatiaProva();
      }
  EXPECT_GT(ammessi, 3);
  EXPECT_GT(rotti, 10);
}

// The other side: every wall of the tests, with its stored results, and
// the old text as the fixture writes it, open untold.
TEST(OrdineProfili, EveryTestWallAndTheOldTextOpenUntold) {
  for (TipoProva tipo : kTipiProva) {
    SCOPED_TRACE(int(tipo));
    CartellaProgetto cartella;
    CostruisciParatiaProva({.tipo = tipo});
    ASSERT_EQ(ProjectSave(), 1);
    RipristinaParatiaProva();
    int nuda = -1;
    ASSERT_EQ(ProjectLoad(cartella.Zuq(), nuda), 1);
    for (const Profilo& p : ProfiliDelProgetto()) EXPECT_EQ(Detti(cartella.ui, p.nome), 0);
    RipristinaParatiaProva();
  }
  ScriptedServices ui;
  ScopedPlatformServices installato{ui};
  ASSERT_EQ(Importa(TestoImportazione()), 1);
  for (const ProfiloTesto& p : kProfiliTesto) EXPECT_EQ(Detti(ui, p.nome), 0);
  RipristinaParatiaProva();
}

}  // namespace test_ordine_profili
