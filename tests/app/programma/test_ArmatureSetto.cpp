// A diaphragm wall's bars changed in the graphics window, its stability
// taken with the wall's shear resistance: "Modifica armature" and the drag
// of a stretch boundary. The stability read the bars level by level: a
// change that gives some level other bars takes it (the dialog asks at its
// Accetta, No keeping it open and everything as it was; the drag, a mouse
// tool, without a question), one that leaves every level as it was keeps
// it byte for byte. The oracle lays the bars down the wall itself, a
// centimetre at a time.

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWindow>

#include <functional>
#include <string>
#include <vector>

#include "app/FinestraMdi.h"
#include "app/U_frmgrafica.h"
#include "controls/Zu_disegno.h"
#include "drawing/DisegnaArmature.h"
#include "model/ArchivioRisultati.h"
#include "model/Armatura.h"
#include "model/Dati.h"
#include "model/LettureRisultati.h"
#include "model/OpzioniAnalisi.h"
#include "model/StatoModello.h"
#include "section/Qor_verifica_armature.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_ArmatureSetto {

using Ferri = std::vector<std::vector<double>>;

// The stored analysis but the stability and the envelope's node map (the
// checks' own).
ArchivioAnalisi Analisi() {
  ArchivioAnalisi a = Archivio.analisi;
  a.intestazione.PassoNodoInviluppo.clear();
  a.stabilita = {};
  return a;
}

class ArmatureSetto : public percorsi::PercorsoRisultati {
 protected:
  void SetUp() override {
    PercorsoRisultati::SetUp();
    ApriParatia({.tipo = TipoProva::Setto});
    ASSERT_NE(Grafica(), nullptr);
    ASSERT_EQ(ArmaturaParatia.nTratti, 1);
    ASSERT_TRUE(Lavoro.risultati && Lavoro.risultatiStabilita && Lavoro.risultatiArmature);
    OpzioniAnalisi.taglioStabilita = TAGLIO_VRD;
    Grafica()->btArmPalo->trigger();
    ASSERT_NE(Grafica()->armature, nullptr);
    aperto_ = StatoModello::Cattura();
  }

  // The wall as opened, cut at 8 m by the view's own tool; the lower
  // stretch with fewer, thinner bars when `diversi`. The results stand for
  // it, as if read with it. False (the test marked failed) where the wall
  // could not be so.
  bool Prepara(bool taglio, bool diversi) {
    aperto_.Ripristina();
    LavoroModificato = 0;
    TfrmGrafica* g = Grafica();
    g->RicreaArmature();
    if (taglio) g->armature->CutFerri(0, -800);
    if (ArmaturaParatia.nTratti != (taglio ? 2 : 1)) {
      ADD_FAILURE() << "the cut";
      return false;
    }
    if (diversi) {
      ArmaturaParatia.nFerri[1] = ArmaturaParatia.nFerriInf[1] = 6;
      ArmaturaParatia.diametroInf[1] = 16;
      g->RicreaArmature();
    }
    RunVerifiche();
    AdottaLetture();
    return true;
  }

  // The drawing area in front, the view fitted, and the mouse on it as the
  // window system delivers it.
  void Disegna() {
    PortaDavanti(Grafica());
    QApplication::processEvents();
    Grafica()->Zoomt->trigger();
    area_ = Grafica()->Superficie();
    area_->repaint();
  }
  QPoint Pixel(TPoint logico) const { return area_->ADispositivo(logico); }
  QPoint Fuori(QPoint p) const { return area_->mapTo(finestra.get(), p); }
  QWindow* Schermo() const { return finestra->windowHandle(); }

  StatoModello aperto_ = StatoModello::Cattura();
  TZUDisegno* area_ = nullptr;
};

// One edit of "Modifica armature", on the wall prepared so.
struct Modifica {
  const char* nome;
  bool taglio, diversi;  // Prepara
  std::vector<std::pair<const char*, const char*>> campi;  // typed, in order
  const char* casella;                                     // clicked first, or none
  bool letto;  // some level's bars differ after it
};

// A new cut at 6 m, the lower stretch with `barre` upper bars and the rest
// of its fields as the wall's above the cut.
std::vector<std::pair<const char*, const char*>> Taglio(const char* barre) {
  return {{"ZUEdit15", "6"},  {"ZUEdit8", barre},  {"ZUEdit9", "24"},  {"ZUEdit10", "10"},
          {"ZUEdit11", "24"}, {"ZUEdit12", "20"}, {"ZUEdit13", "2"}, {"ZUEdit14", "10"}};
}

const Modifica kModifiche[] = {
    {"upper bars fewer", false, false, {{"ZUEdit1", "8"}}, nullptr, true},
    {"upper bars thinner", false, false, {{"ZUEdit2", "20"}}, nullptr, true},
    {"lower bars fewer", false, false, {{"ZUEdit3", "8"}}, nullptr, true},
    {"lower bars thinner", false, false, {{"ZUEdit4", "20"}}, nullptr, true},
    {"stirrups wider apart", false, false, {{"ZUEdit5", "25"}}, nullptr, true},
    {"stirrup legs", false, false, {{"ZUEdit6", "4"}}, nullptr, true},
    {"stirrups thinner", false, false, {{"ZUEdit7", "8"}}, nullptr, true},
    {"a count typed as it was", false, false, {{"ZUEdit1", "10"}}, nullptr, false},
    {"accepted untouched", false, false, {}, nullptr, false},
    {"a cut, both sides alike", false, false, Taglio("10"), "ZUCheck1", false},
    {"a cut, the lower side other bars", false, false, Taglio("6"), "ZUCheck1", true},
    {"the cut moved, both sides alike", true, false, {{"ZUEdit15", "6"}}, nullptr, false},
    {"the cut moved, the sides differing", true, true, {{"ZUEdit15", "6"}}, nullptr, true},
    {"the cut taken away, the sides alike", true, false, {}, "ZUCheck1", false},
    {"the cut taken away, the sides differing", true, true, {}, "ZUCheck1", true},
    {"the lower stretch made as the upper",
     true,
     true,
     {{"ZUEdit8", "10"}, {"ZUEdit10", "10"}, {"ZUEdit11", "24"}},
     nullptr,
     true},
};

TEST_F(ArmatureSetto, ModificaArmatureTakesTheStabilityOnlyWhereALevelsBarsChangedAskingAtTheAccetta) {
  for (const Modifica& m : kModifiche)
    for (const int risposta : {IDNO, IDYES}) {
      SCOPED_TRACE(std::string(m.nome) + (risposta == IDYES ? ", Yes" : ", No"));
      ASSERT_TRUE(Prepara(m.taglio, m.diversi));
      const Ferri ferri = FerriPerCentimetro();
      const ArchivioAnalisi analisi = Analisi();
      const ArchivioStabilita stabilita = Archivio.analisi.stabilita;
      const StatoModello modello = StatoModello::Cattura();
      const std::size_t messaggi = ui.Messages().size();
      ui.AnswerWhen("La modifica", risposta);
      programma::AllAccetta visto;
      ui.QueueDialog([&](QDialog& d) {
        kit::Show(d);
        EXPECT_EQ(d.objectName(), "frmInfoSetto");
        if (m.casella) kit::Click(kit::Find<QWidget>(&d, m.casella));
        for (const auto& [campo, valore] : m.campi) {
          kit::Type(kit::Find(&d, campo), QString::fromLatin1(valore));
          kit::Leave(kit::Find(&d, campo));
        }
        return programma::AccettaERileva(d, ui, visto);
      });
      Grafica()->btModFerroClick();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_EQ(ui.UnansweredDialogs(), 0);
      EXPECT_EQ(programma::DomandePerdita(ui, messaggi), visto.domande) << "asked after the dialog closed";
      EXPECT_TRUE(Analisi() == analisi) << "the analysis changed";
      EXPECT_NE(Lavoro.risultatiArmature, 0);
      if (!m.letto) {
        EXPECT_EQ(visto.domande, 0) << "asked, though no level's bars changed";
        EXPECT_NE(Lavoro.risultatiStabilita, 0);
        EXPECT_TRUE(Archivio.analisi.stabilita == stabilita) << "the stability changed";
        EXPECT_FALSE(PerditaInCorso().Alcuna());
        EXPECT_TRUE(FerriPerCentimetro() == ferri) << "the table's case gives a level other bars";
        break;  // nothing asked: one answer is enough
      }
      EXPECT_EQ(visto.domande, 1) << "asked at the Accetta";
      EXPECT_EQ(visto.aperto, risposta == IDNO) << "open after the answer";
      if (risposta == IDNO) {
        EXPECT_EQ(StatoModello::Cattura().Differenze(modello), std::vector<std::string>{}) << "after No";
        EXPECT_TRUE(Archivio.analisi.stabilita == stabilita);
        EXPECT_TRUE(FerriPerCentimetro() == ferri);
      } else {
        EXPECT_EQ(Lavoro.risultatiStabilita, 0) << "kept, though the bars it read changed";
        EXPECT_FALSE(FerriPerCentimetro() == ferri) << "the table's case gives no level other bars";
        EXPECT_FALSE(VerificheDaRifare()) << "the checks kept over the bars given up";
      }
    }
}

// The view's stretch tools on the wall cut at 8 m: the boundary dragged up
// 1.2 m and released, or the drag given up by a right press; a cut at 5 m,
// in the upper stretch, which gives no level other bars.
TEST_F(ArmatureSetto, TheStretchToolsTakeTheStabilityOnlyWhereALevelsBarsChanged) {
  enum class Atto { Trascina, Rinuncia, Taglia };
  struct Caso {
    const char* nome;
    bool diversi;
    Atto atto;
    bool letto;  // some level's bars differ after it
  } casi[] = {
      {"boundary dragged, sides alike", false, Atto::Trascina, false},
      {"boundary dragged, sides differing", true, Atto::Trascina, true},
      {"boundary drag given up", true, Atto::Rinuncia, false},
      {"upper stretch cut, sides differing", true, Atto::Taglia, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ASSERT_TRUE(Prepara(true, c.diversi));
    Disegna();
    const Ferri ferri = FerriPerCentimetro();
    const ArchivioAnalisi analisi = Analisi();
    const ArchivioStabilita stabilita = Archivio.analisi.stabilita;
    const StatoModello modello = StatoModello::Cattura();
    const std::size_t messaggi = ui.Messages().size();
    const DisegnaArmature& disegno = *Grafica()->armature;
    if (c.atto == Atto::Taglia) {
      Grafica()->btTagliaF->trigger();
      QTest::mouseClick(Schermo(), Qt::LeftButton, {},
                        Fuori(Pixel(TPoint{int(disegno.rettangoli[HIT_PARATIA].Left) + 5, -500})));
    } else {
      const TZURect& maniglia = disegno.rettangoli[HIT_TAGLIO_1];
      const QPoint da =
          Fuori(Pixel(TPoint{int((maniglia.Left + maniglia.Right) / 2), int((maniglia.Top + maniglia.Bottom) / 2)}));
      const QPoint a = da + (Pixel(TPoint{0, 120}) - Pixel(TPoint{0, 0}));
      QTest::mousePress(Schermo(), Qt::LeftButton, {}, da);
      QTest::mouseMove(Schermo(), da + (a - da) / 2);
      QTest::mouseMove(Schermo(), a);
      if (c.atto == Atto::Rinuncia) {
        QTest::mousePress(Schermo(), Qt::RightButton, {}, a);
        if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
        QTest::mouseRelease(Schermo(), Qt::RightButton, {}, a);
      }
      QTest::mouseRelease(Schermo(), Qt::LeftButton, {}, a);
    }
    QApplication::processEvents();
    EXPECT_EQ(programma::DomandePerdita(ui, messaggi), 0) << "a mouse tool asked";
    EXPECT_TRUE(Analisi() == analisi) << "the analysis changed";
    EXPECT_FALSE(PerditaInCorso().Alcuna()) << "kept, though what it read changed";
    EXPECT_FALSE(VerificheDaRifare());
    EXPECT_EQ(FerriPerCentimetro() != ferri, c.letto) << "the bars down the wall";
    if (c.atto == Atto::Rinuncia) {
      EXPECT_EQ(StatoModello::Cattura().Differenze(modello), std::vector<std::string>{}) << "given up";
      continue;
    }
    EXPECT_NE(StatoModello::Cattura().Differenze(modello), std::vector<std::string>{}) << "the tool did nothing";
    EXPECT_EQ(Lavoro.risultatiStabilita == 0, c.letto);
    if (!c.letto) {
      EXPECT_TRUE(Archivio.analisi.stabilita == stabilita) << "the stability changed";
    }
  }
}

}  // namespace test_ArmatureSetto
