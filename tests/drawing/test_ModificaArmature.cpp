// Editing the stretches of the wall's reinforcement: bar cuts with their
// refusals, boundaries dragged past the ends or across each other, and the
// bars each stretch carries afterwards.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "drawing/DisegnaArmature.h"
#include "foundation/Zu_help.h"
#include "model/Armatura.h"
#include "model/Datimuro.h"
#include "model/OpzioniSLE.h"
#include "model/RisultatiPassi.h"
#include "platform/ScriptedServices.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_modifica_armature {

// Bars of each stretch in use, top down, told by their face-1 count; the
// stretch limits; and the cuts.
struct Stato {
  std::vector<int> ferri;
  std::vector<cPoint2D> tratti;
  bool operator==(const Stato&) const = default;
};

Stato Leggi() {
  Stato s;
  for (int i = 0; i < ArmaturaParatia.nTratti; ++i) {
    s.ferri.push_back(ArmaturaParatia.nFerri[std::size_t(i)]);
    s.tratti.push_back(ArmaturaParatia.tratti[std::size_t(i)]);
  }
  return s;
}

std::ostream& operator<<(std::ostream& o, const Stato& s) {
  for (std::size_t i = 0; i < s.ferri.size(); ++i) o << "[" << s.ferri[i] << " " << s.tratti[i].x << "-" << s.tratti[i].y << "] ";
  return o;
}

// Stretches cut at the given depths, stretch k with 11 + k bars.
void Tratti(std::vector<double> tagli) {
  ARMATURA_PARATIA& a = ArmaturaParatia;
  a.nTratti = int(tagli.size()) + 1;
  for (std::size_t k = 0; k < tagli.size(); ++k) a.quote[k] = tagli[k];
  double da = 0;
  for (int k = 0; k < a.nTratti; ++k) {
    const double fine = std::size_t(k) < tagli.size() ? tagli[std::size_t(k)] : 1200.0;
    a.tratti[std::size_t(k)] = cPoint2D(da, fine);
    da = fine;
    a.nFerri[std::size_t(k)] = 11 + k;
    a.diametro[std::size_t(k)] = 20;
    a.passoStaffe[std::size_t(k)] = 20;
    a.diametroStaffe[std::size_t(k)] = 8;
  }
}

int Sezioni(const DisegnaArmature& d) {
  int n = 0;
  for (const auto& s : d.sezioni) n += s != nullptr;
  return n;
}

class Modifica : public ::testing::Test {
 protected:
  ScriptedServices ui;
  ScopedPlatformServices servizi{ui};
  ParatiaProva progetto;
};

TEST_F(Modifica, CutsAndTheirRefusals) {
  struct Caso {
    const char* nome;
    std::vector<double> prima;
    int y;
    Stato dopo;
    const char* messaggio;
  };
  const Caso casi[] = {
      {"one stretch cut at 500", {}, -500, {{11, 11}, {{0, 500}, {500, 1200}}}, nullptr},
      // each level keeps its bars, whichever stretch is cut
      {"a cut above the first", {500}, -300, {{11, 11, 12}, {{0, 300}, {300, 500}, {500, 1200}}}, nullptr},
      {"a cut below the first", {500}, -900, {{11, 12, 12}, {{0, 500}, {500, 900}, {900, 1200}}}, nullptr},
      {"at the foot exactly", {}, -1200, {{11, 11}, {{0, 1200}, {1200, 1200}}}, nullptr},
      {"a third cut", {400, 800}, -600, {{11, 12, 13}, {{0, 400}, {400, 800}, {800, 1200}}},
       "Taglio ferri impossibile. Massimo 2 tagli"},
      {"below the foot", {}, -1201, {{11}, {{0, 1200}}}, "Posizione Taglio ferri errata"},
      {"above the top", {}, 5, {{11}, {{0, 1200}}}, "Posizione Taglio ferri errata"},
  };
  for (const Caso& c : casi) {
    Tratti(c.prima);
    DisegnaArmature d(0);
    const std::size_t messaggi = ui.Messages().size();
    d.CutFerri(0, c.y);
    EXPECT_EQ(Leggi(), c.dopo) << c.nome;
    EXPECT_EQ(Sezioni(d), ArmaturaParatia.nTratti) << c.nome;
    if (!c.messaggio) {
      EXPECT_EQ(ui.Messages().size(), messaggi) << c.nome;
      continue;
    }
    ASSERT_EQ(ui.Messages().size(), messaggi + 1) << c.nome;
    EXPECT_EQ(ui.Messages().back().text, c.messaggio) << c.nome;
    EXPECT_EQ(ui.Messages().back().caption, kTitoloApplicazione) << c.nome;
  }
}

// The stretches start below the stem; a cut within the stem or its plinth
// is refused.
TEST_F(Modifica, CutsUnderAStem) {
  CostruisciParatiaProva({.tipo = TipoProva::PaliConMuro});
  Muro.altezzaFondazione = 0.5;
  for (const auto& [y, accettato] : {std::pair{-299, false}, {-300, true}}) {
    Tratti({});
    DisegnaArmature d(0);
    d.CutFerri(0, y);
    EXPECT_EQ(ArmaturaParatia.nTratti, accettato ? 2 : 1) << y;
    if (accettato) {
      EXPECT_EQ(ArmaturaParatia.tratti[0], cPoint2D(250, 300)) << "from the stem's foot";
    } else {
      EXPECT_EQ(ui.Messages().back().text, "Posizione Taglio ferri all'interno del muro!");
    }
  }
}

// A boundary dragged to `quota` (cm) and dropped.
TEST_F(Modifica, DroppedBoundariesMergeOrRemoveStretches) {
  struct Caso {
    const char* nome;
    std::vector<double> prima;
    int taglio;
    double quota;
    Stato dopo;
  };
  const Caso casi[] = {
      {"moved within the wall", {500}, 0, 700, {{11, 12}, {{0, 700}, {700, 1200}}}},
      {"the only boundary above the top: the lower bars stay", {500}, 0, -20, {{12}, {{0, 1200}}}},
      {"the only boundary below the foot: the upper bars stay", {500}, 0, 1300, {{11}, {{0, 1200}}}},
      {"the first below the second: the middle goes", {400, 800}, 0, 900, {{11, 13}, {{0, 800}, {800, 1200}}}},
      {"the second above the first: the middle goes, the first stays", {400, 800}, 1, 300,
       {{11, 13}, {{0, 400}, {400, 1200}}}},
      {"the first above the top", {400, 800}, 0, -5, {{12, 13}, {{0, 800}, {800, 1200}}}},
      {"the second below the foot", {400, 800}, 1, 1250, {{11, 12}, {{0, 400}, {400, 1200}}}},
      // Past the first and past the top: both gaps close, the bottom bars stay.
      {"the second above the top", {400, 800}, 1, -5, {{13}, {{0, 1200}}}},
  };
  for (const Caso& c : casi) {
    Tratti(c.prima);
    DisegnaArmature d(0);
    ArmaturaParatia.quote[std::size_t(c.taglio)] = c.quota;
    d.DropTaglio(c.taglio);
    d.LoadTratti();
    EXPECT_EQ(Leggi(), c.dopo) << c.nome;
    EXPECT_EQ(Sezioni(d), ArmaturaParatia.nTratti) << c.nome;
    EXPECT_EQ(d.xFineSezioni, VistaArmature.QuotaSezioneParatia) << "the diagram area follows the sections";
  }
  EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(Modifica, SectionsThatStayKeepTheirPlace) {
  Tratti({400, 800});
  DisegnaArmature d(0);
  d.sezioni[0]->posX = 77;
  ArmaturaParatia.quote[0] = 900;
  d.DropTaglio(0);
  EXPECT_EQ(d.sezioni[0]->posX, 77);
}

TEST_F(Modifica, FirstStretchCopiedIntoTheOthers) {
  Tratti({});
  ArmaturaParatia.nFerri[1] = ArmaturaParatia.nFerri[2] = 3;
  DisegnaArmature d(0);
  d.UpdateArmatura(1);
  EXPECT_EQ(ArmaturaParatia.nTratti, 1);
  EXPECT_EQ(ArmaturaParatia.nFerri[1], 11);
  EXPECT_EQ(ArmaturaParatia.nFerri[2], 11);
  EXPECT_EQ(ArmaturaParatia.diametroStaffe[2], 8);
}

// Every edit leaves the checks run on the new stretches: the record of a
// node follows the bars now there.
TEST_F(Modifica, ChecksFollowTheEdit) {
  Tratti({});
  DisegnaArmature d(0);
  d.RunVerifiche();
  const VERIFICA_SEZIONE prima = RisVerifiche[0][40];
  ArmaturaParatia.nFerri[0] = 30;
  d.CutFerri(0, -200);
  EXPECT_NE(std::memcmp(&RisVerifiche[0][40], &prima, sizeof prima), 0) << "node at 10 m, now with 30 bars";
}

}  // namespace test_modifica_armature
