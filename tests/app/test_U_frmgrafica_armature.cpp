// The graphics window's reinforcement views (`VISTA_ARM_PARATIA`,
// `VISTA_ARM_MURO`) and capping-beam view (`VISTA_CORDOLI`): their commands and enabling, their envelopes, their reset, a report
// figure of one, and the drag of a capping-beam section.

#include <QAction>
#include <QToolButton>

#include "drawing/DisegnaArmature.h"
#include "drawing/DisegnaCordoli.h"
#include "drawing/ui/Frm_impegno.h"
#include "app/Comandi.h"
#include "controls/Zucheck.h"
#include "model/Combinazione.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Materiali.h"
#include "tests/app/GraficaDiProva.h"

namespace test_U_frmgrafica_armature {

using namespace grafica_prova;

// Drives the reinforcement views of the same window. Most tests enter a view through its command
// and then compare the window's `Passo` and `Inviluppo` with the copies held by the drawing in
// `armature`, which must agree after every change.
class Armature : public GraficaTest {
 protected:
  // What the reinforcement views hand over to: the domain window and the
  // lists.
  void InstallaRegole() {
    registro.Installa({Compagna::GraficaDominio, Compagna::ElencoFerri, Compagna::VisValue, Compagna::Impegno});
  }
  std::string Contatore() const { return w->PC->text().toStdString(); }
};

TEST_F(Armature, WithoutReinforcementResultsTheViewsFallBackToTheProfile) {
  TfrmGrafica& g = Apri();
  Lavoro.risultatiArmature = 0;
  for (QAction* a : {g.btArmPalo, g.btArmMuro, g.btArmCordoli}) {
    // Every round starts from the stress view, so finding the profile afterwards proves a real
    // fallback. The handlers are called directly because Qt ignores `trigger()` on a disabled
    // action.
    g.btSoll->trigger();
    if (a == g.btArmPalo)
      g.btArmPaloClick();
    else if (a == g.btArmMuro)
      g.btArmMuroClick();
    else
      g.btArmCordoliClick();
    EXPECT_EQ(g.vista.Vista, VISTA_PROFILO);
    EXPECT_TRUE(g.btProfilo->isChecked());
    ASSERT_FALSE(ui.Messages().empty());
    EXPECT_EQ(ui.Messages().back().text, "Armature azzerate.\nRieseguire il calcolo");
  }
}

TEST_F(Armature, TheViewsNeedTheirStructure) {
  struct Caso {
    TipoProva tipo;
    bool muro, cordoli;
  };
  // Only the wall with a stem enables the stem view, while the piles, the T section and the steel
  // wall all offer their capping beams as built.
  const Caso casi[] = {{TipoProva::Pali, false, true},
                       {TipoProva::PaliConMuro, true, true},
                       {TipoProva::SezioneT, false, true},
                       {TipoProva::Acciaio, false, true}};
  for (const Caso& c : casi) {
    TfrmGrafica& g = Apri({.tipo = c.tipo});
    EXPECT_TRUE(g.btArmPalo->isEnabled()) << int(c.tipo);
    EXPECT_EQ(g.btArmMuro->isEnabled(), c.muro) << int(c.tipo);
    EXPECT_EQ(g.btArmCordoli->isEnabled(), c.cordoli) << int(c.tipo);
    delete w;
    w = nullptr;
  }
  TfrmGrafica& g = Apri({.tipo = TipoProva::SezioneT});
  Cordoli.resize(1);
  g.AggiornaStatoComandi();
  EXPECT_FALSE(g.btArmCordoli->isEnabled()) << "a T wall with one beam has none on top";
}

TEST_F(Armature, TypesThreeAndFiveNeverCutBarsOrPickDomains) {
  InstallaRegole();
  // The domain command needs this method as well as a suitable wall type. Fixing it here leaves
  // the type as the only difference between the rows; the last part changes the method instead.
  MetodoVerifica.metodo = 2;
  struct Caso {
    TipoProva tipo;
    bool attivi;
  };
  const Caso casi[] = {{TipoProva::Pali, true}, {TipoProva::Setto, true}, {TipoProva::Acciaio, false},
                       {TipoProva::Generica, false}};
  for (const Caso& c : casi) {
    TfrmGrafica& g = Apri({.tipo = c.tipo});
    g.btArmPalo->trigger();
    ASSERT_EQ(g.vista.Vista, VISTA_ARM_PARATIA);
    EXPECT_EQ(g.btTagliaF->isEnabled(), c.attivi) << int(c.tipo);
    EXPECT_EQ(g.btDominio->isEnabled(), c.attivi) << int(c.tipo);
    EXPECT_TRUE(g.btimpegno->isEnabled()) << "the diagram choice";
    delete w;
    w = nullptr;
  }
  TfrmGrafica& g = Apri();
  g.btArmPalo->trigger();
  MetodoVerifica.metodo = 1;
  g.AggiornaStatoComandi();
  EXPECT_FALSE(g.btDominio->isEnabled()) << "allowable stresses have no domain";
  MetodoVerifica.metodo = 2;
}

TEST_F(Armature, WallAndStemViewsKeepOneDrawingOfTheirForm) {
  TfrmGrafica& g = Apri({.tipo = TipoProva::PaliConMuro});
  // The step is changed before the view is entered, so the new drawing must pick up index 1 from
  // the window instead of starting at 0.
  g.btsuccClick();
  g.btArmPalo->trigger();
  ASSERT_NE(g.armature, nullptr);
  EXPECT_EQ(g.armature->muro, 0);
  EXPECT_EQ(g.armature->passo, 1);
  EXPECT_EQ(g.windowTitle().toStdString(), "Visualizzazione armature  - Fase 2 (Hscavo=4.50 m)  [A1-M1]");
  // Kept only to compare addresses; the drawing it points to is replaced when the stem view is
  // entered, so it must not be used after that.
  const DisegnaArmature* parete = g.armature.get();
  g.btArmMuro->trigger();
  EXPECT_EQ(g.armature->muro, 1);
  EXPECT_NE(g.armature.get(), parete) << "a stem drawing replaces the wall's";
  EXPECT_EQ(g.vistaArmature, VISTA_ARM_MURO);
  g.btArmCordoli->trigger();
  ASSERT_NE(g.cordoli, nullptr);
  EXPECT_EQ(g.windowTitle().toStdString(), "Armature cordoli");
  // The beams' labels at half the bars' size, the bars' again in the wall's reinforcement view.
  ASSERT_NE(g.FontSimbolo(1), nullptr);
  EXPECT_EQ(g.FontSimbolo(1)->name, "Symbol");
  EXPECT_EQ(g.FontSimbolo(1)->height, 13) << "25 x 0.5, rounded";
  g.btArmPalo->trigger();
  // Both views write the same font slot, so coming back has to restore the full height or the
  // bars' labels would stay at half size.
  EXPECT_EQ(g.FontSimbolo(1)->height, 25);
  EXPECT_EQ(g.armature->muro, 0);
}

// The envelope button goes through the envelopes that some checked step
// fills, then back to the first step: the ultimate one, the service one,
// or both.
TEST_F(Armature, EnvelopeClicksOfferTheFilledEnvelopesThenTheFirstStep) {
  struct Caso {
    const char* nome;
    bool tensioni;     // allowable stresses: every checked step a stress check
    bool esercizio;    // the last phase a service phase
    std::vector<std::string> attesi;
  };
  // In the last row the final phase becomes a service one while the others stay ultimate, so both
  // envelopes are filled: the first click gives SLU, the second SLE and the third step 0. The
  // other rows fill a single envelope, so their second click already leaves it.
  const Caso casi[] = {
      {"ultimate phases", false, false, {"Inviluppo SLU"}},
      {"allowable stresses", true, false, {"Inviluppo SLE"}},
      {"ultimate and service phases", false, true, {"Inviluppo SLU", "Inviluppo SLE"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    TfrmGrafica& g = Apri();
    if (c.tensioni) {
      Lavoro.normativa = NORMATIVA_DM88_TA;
      MetodoVerifica.metodo = 1;
    }
    if (c.esercizio) PassiAnalisi.back().Tipo = COMBINAZIONE_SLER;
    // The code, the method and the phase types are set before the view is entered, so its drawing
    // is made under the conditions of the row.
    g.btArmPalo->trigger();
    for (const std::string& atteso : c.attesi) {
      g.btinv->trigger();
      EXPECT_EQ(g.Passo, -1);
      EXPECT_EQ(Contatore(), atteso);
      EXPECT_EQ(g.armature->inviluppo, g.Inviluppo);
      EXPECT_EQ(g.armature->passo, -1);
      EXPECT_TRUE(g.btinv->isChecked());
    }
    g.btinv->trigger();
    EXPECT_EQ(g.Inviluppo, 0);
    EXPECT_EQ(g.Passo, 0);
    EXPECT_FALSE(g.btinv->isChecked());
    EXPECT_EQ(Contatore().substr(0, 10), "Fase 1 / 4");
    EXPECT_EQ(g.armature->inviluppo, 0);
    delete w;
    w = nullptr;
  }
}

TEST_F(Armature, DiscardedReinforcementSendsTheViewsBackToTheProfile) {
  TfrmGrafica& g = Apri({.tipo = TipoProva::PaliConMuro});
  for (QAction* a : {g.btArmPalo, g.btArmMuro, g.btArmCordoli}) {
    a->trigger();
    ASSERT_GE(g.vista.Vista, VISTA_ARM_PARATIA) << a->objectName().toStdString();
    // Discarding the reinforcement must also free its drawing, which describes bars that are no
    // longer there.
    g.Azzera(1);
    EXPECT_EQ(g.vista.Vista, VISTA_PROFILO);
    EXPECT_TRUE(g.btProfilo->isChecked());
    EXPECT_EQ(g.armature, nullptr);
  }
  // A change of the results makes the drawing anew for the view shown.
  g.btArmPalo->trigger();
  const DisegnaArmature* prima = g.armature.get();
  // With 0 the reinforcement is kept, so the view stays and only its drawing is replaced.
  g.Azzera(0);
  ASSERT_NE(g.armature, nullptr);
  EXPECT_NE(g.armature.get(), prima);
  EXPECT_EQ(g.vista.Vista, VISTA_ARM_PARATIA);
}

TEST_F(Armature, AReportFigureOfTheReinforcementKeepsItsDrawing) {
  TfrmGrafica& g = Apri();
  std::int32_t v = 0, p = 0, i = 0;
  // The view, step and envelope on screen are saved here and given back after the figure has been
  // made.
  g.LeggiVista(v, p, i);
  // The view is set directly and the drawing prepared for it first; the step and envelope follow.
  // Step -1 with envelope 2 asks for the second envelope, which the drawing must take over before
  // the picture is made.
  g.vista.Vista = VISTA_ARM_PARATIA;
  g.PreparaDisegno();
  g.ImpostaVista(VISTA_ARM_PARATIA, -1, 2);
  EXPECT_EQ(g.armature->inviluppo, 2);
  std::vector<std::uint8_t> jpeg;
  int larghezza = 0, altezza = 0;
  ASSERT_TRUE(g.VistaInJpeg(jpeg, larghezza, altezza));
  g.ImpostaVista(v, p, i);
  EXPECT_EQ(g.vista.Vista, VISTA_PROFILO);
  ASSERT_NE(g.armature, nullptr) << "the figure's drawing stays";
  EXPECT_EQ(g.armature->muro, 0);
  EXPECT_EQ(g.vistaArmature, VISTA_ARM_PARATIA);
}

TEST_F(Armature, TheDiagramChoiceWindowFollowsTheStep) {
  InstallaGrafica();
  TfrmGrafica& g = Apri();
  g.btArmPalo->trigger();
  g.btimpegno->trigger();
  ASSERT_NE(frmImpegno.Get(), nullptr);
  EXPECT_TRUE(frmImpegno->ZUCheck1->isVisible()) << "the wall view has stress diagrams";
  g.btsuccClick();
  // The step change alone is not expected to close the choice window; leaving the reinforcement
  // view is.
  g.btSoll->trigger();
  EXPECT_EQ(frmImpegno.Get(), nullptr) << "closed with the view";
  AzzeraRegistro();
}

TEST_F(Armature, ACappingBeamSectionIsDraggedOverTheFrame) {
  TfrmGrafica& g = Apri();
  g.btArmCordoli->trigger();
  ASSERT_NE(g.cordoli, nullptr);
  ASSERT_FALSE(g.cordoli->origini.empty());
  // Copied by value, because the drag changes the stored origin and the old one is needed for the
  // final comparison.
  const cPoint2D o = g.cordoli->origini[0];
  const CORDOLO& c = Cordoli[0];
  // Half the base and half the height from the origin give the middle of the first section, well
  // inside the area that can be grabbed.
  const QPoint a = g.Superficie()->ADispositivo(cPoint2D(o.x + c.Base / 2, o.y + c.Altezza / 2).ToTPoint(1));
  const QPoint b = a + QPoint(40, -30);
  Premi(a);
  EXPECT_EQ(g.cordoloPreso, 0);
  Schermo();
  // Counted once the pressed state has been painted, so an increase after the move could only come
  // from redrawing the whole view.
  const int disegni = g.Superficie()->FrameDrawn();
  Muovi(b);
  Schermo();
  EXPECT_EQ(g.Superficie()->FrameDrawn(), disegni) << "the outline moves over the frame";
  Rilascia(b);
  // Both pixel positions are converted back to model units before subtracting, so the expected
  // shift carries the same rounding as the drag.
  const TPoint la = g.Superficie()->DaDispositivo(a), lb = g.Superficie()->DaDispositivo(b);
  EXPECT_EQ(g.cordoli->origini[0], o + cPoint2D(lb.x - la.x, lb.y - la.y));
  // -1 means that no section is held; index 0 above was the first one.
  EXPECT_EQ(g.cordoloPreso, -1);
}

}  // namespace test_U_frmgrafica_armature
