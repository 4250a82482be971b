// The report's figures with recording windows in place of the real ones:
// numbering across both windows, captions and suffixes in both languages,
// the master switch, a window that draws nothing, and the window put back on
// its view on every path.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "drawing/VistaGrafica.h"
#include "model/Dati2.h"
#include "model/OpzioniSLE.h"
#include "model/Risultati.h"
#include "report/CapitoliProgramma.h"
#include "report/Qorrel2.h"
#include "report/SorgenteFigura.h"
#include "tests/report/CapitoliTestUtil.h"

namespace test_qorrel2_figure {

using capitoli_prova::Conta;
using capitoli_prova::Contiene;

// A window that keeps its view as the real ones do (the envelope kind only
// with the envelope step) and logs what the report asked of it.
class FinestraRegistrata : public SorgenteFigura {
 public:
  explicit FinestraRegistrata(VistaFigura iniziale) : vista(iniziale) {}

  bool Aperta() const override { return aperta; }
  VistaFigura LeggiVista() const override { return vista; }
  void PreparaVista(const VistaFigura& v) override {
    Imposta(v);
    log.push_back("prepara " + Testo(vista));
  }
  void RipristinaVista(const VistaFigura& v) override {
    Imposta(v);
    log.push_back("ripristina " + Testo(vista));
  }
  bool Disegna(ImmagineFigura& i) override {
    log.push_back("disegna " + Testo(vista));
    scelte.push_back({vista.sollecitazione, vista.singoloPalo, VistaArmature.DiagrammaImpegno,
                      VistaArmature.MostraImpegno, VistaArmature.DiagrammiSollecitazioni});
    if (vuota) return false;
    i.jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0xFF, 0xD9};
    i.larghezza = 640;
    i.altezza = 400;
    return true;
  }

  static std::string Testo(const VistaFigura& v) {
    return std::to_string(v.vista) + "/" + std::to_string(v.passo) + "/" + std::to_string(v.inviluppo);
  }

  bool aperta = true;
  bool vuota = false;
  VistaFigura vista;
  std::vector<std::string> log;
  // The display choices each drawing saw: the stress view's mode and
  // element switch, the reinforcement view's diagram, its switch and its
  // stress-resultant switch.
  std::vector<std::array<int, 5>> scelte;

 private:
  void Imposta(const VistaFigura& v) {
    vista = v;
    if (v.passo != -1) vista.inviluppo = 0;
  }
};

// The program's chapters with both windows recorded: the graphics window
// on step 5 of the displacement view, the input window on condition 2.
class Figure : public ::testing::Test {
 protected:
  void SetUp() override {
    capitoliPrima_ = InstallaCapitoliRelazione(&capitoli_);
    graficaPrima_ = InstallaSorgente(FinestraFigura::Grafica, &grafica);
    inputPrima_ = InstallaSorgente(FinestraFigura::Input, &input);
    RisultatiAnalisi.NumeroPassi = 6;
  }
  void TearDown() override {
    InstallaSorgente(FinestraFigura::Input, inputPrima_);
    InstallaSorgente(FinestraFigura::Grafica, graficaPrima_);
    InstallaCapitoliRelazione(capitoliPrima_);
  }

  FinestraRegistrata grafica{{VISTA_DEFORMATA, 5, 0}};
  FinestraRegistrata input{{0, 2, 0}};

 private:
  CapitoliProgramma capitoli_;
  CapitoliRelazione* capitoliPrima_ = nullptr;
  SorgenteFigura* graficaPrima_ = nullptr;
  SorgenteFigura* inputPrima_ = nullptr;
};

TEST_F(Figure, CaptionsBySuffixKindInBothLanguages) {
  struct Caso {
    const char* nome;
    int didascaliaCombinazione, passo, didascaliaFase;
    const char* it;
    const char* en;
  };
  const Caso casi[] = {
      {"envelope, step -1", 1, -1, 0, "Fig. 1 - Sollecitazioni  (Inviluppo)\\par ", "Fig. 1 - Stress  Envelope\\par "},
      {"envelope, step count", 1, 6, 0, "Fig. 1 - Sollecitazioni  (Inviluppo)\\par ", "Fig. 1 - Stress  Envelope\\par "},
      {"combination", 1, 2, 0, "Fig. 1 - Sollecitazioni  (Combinazione n° 3)\\par ",
       "Fig. 1 - Stress  (Combination n° 3)\\par "},
      {"phase", 0, 3, 1, "Fig. 1 - Sollecitazioni  (Fase n° 4)\\par ", "Fig. 1 - Stress  (Stages n° 4)\\par "},
      {"no suffix", 0, -1, 0, "Fig. 1 - Sollecitazioni  \\par ", "Fig. 1 - Stress  \\par "},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    for (bool inglese : {false, true}) {
      const std::string rtf = capitoli_prova::Rtf(
          [&](RelazioneQOR& r) {
            r.InserisciFigura(VISTA_SOLLECITAZIONI, inglese ? "Stress" : "Sollecitazioni", c.didascaliaCombinazione,
                              c.passo, c.didascaliaFase, 1);
          },
          inglese);
      EXPECT_TRUE(Contiene(rtf, capitoli_prova::Codificato(inglese ? c.en : c.it)));
    }
  }
}

TEST_F(Figure, APictureIsCentredAt170mmWithTheWindowsPixelSize) {
  const std::string rtf = capitoli_prova::Rtf(
      [](RelazioneQOR& r) { r.InserisciFigura(VISTA_SOLLECITAZIONI, "Sollecitazioni", 1, -1, 0, 1); }, false);
  // 57 x 170 x 100 / (15 x 640) = 100.9: the scale is cut to 100.
  EXPECT_TRUE(Contiene(rtf, "{\\pict\\picscalex100\\picscaley100\\piccropl0\\piccropr0\\piccropt0\\piccropb0\\picw640"
                            "\\pich400\\jpegblip\r\nFFD8FFE00010FFD9\r\n}\\par Fig. 1"));
  EXPECT_TRUE(Contiene(rtf, "\\qc"));
}

TEST_F(Figure, NumberingRunsAcrossBothWindowsAndSkipsWhatIsNotDrawn) {
  grafica.aperta = false;
  int numero = -1;
  const std::string rtf = capitoli_prova::Rtf(
      [&](RelazioneQOR& r) {
        r.InserisciFiguraInput(1, "Carichi", 0);
        r.InserisciFigura(VISTA_SOLLECITAZIONI, "Sollecitazioni", 1, -1, 0, 1);  // window closed
        input.vuota = true;
        r.InserisciFiguraInput(1, "Carichi", 1);  // nothing drawn
        input.vuota = false;
        r.InserisciFiguraInput(1, "Carichi", 2);
        numero = r.nFigure;
      },
      false);
  EXPECT_EQ(numero, 2);
  EXPECT_EQ(Conta(rtf, "\\pict"), 2);
  EXPECT_TRUE(Contiene(rtf, capitoli_prova::Codificato("Fig. 1 - Carichi  (Condizione n° 1)\\par ")));
  EXPECT_TRUE(Contiene(rtf, capitoli_prova::Codificato("Fig. 2 - Carichi  (Condizione n° 3)\\par ")));
  EXPECT_EQ(Conta(rtf, "Fig. "), 2);
  EXPECT_TRUE(grafica.log.empty()) << "a closed window is not touched";
  const std::vector<std::string> attesi = {"prepara 1/0/0",     "disegna 1/0/0", "ripristina 0/2/0",
                                           "prepara 1/1/0",     "disegna 1/1/0", "ripristina 0/2/0",
                                           "prepara 1/2/0",     "disegna 1/2/0", "ripristina 0/2/0"};
  EXPECT_EQ(input.log, attesi);
  const std::string en =
      capitoli_prova::Rtf([](RelazioneQOR& r) { r.InserisciFiguraInput(1, "Load", 4); }, true);
  EXPECT_TRUE(Contiene(en, capitoli_prova::Codificato("Fig. 1 - Load  (Load conditions n° 5)\\par ")));
}

TEST_F(Figure, TheMasterSwitchOffWritesNothingAndTouchesNoWindow) {
  Relazione.StampaDisegni = 0;
  const std::string rtf = capitoli_prova::Rtf(
      [](RelazioneQOR& r) {
        r.InserisciFigura(VISTA_DEFORMATA, "Spostamenti", 1, 2, 0, 1);
        r.InserisciFiguraInput(1, "Carichi", 0);
      },
      false);
  EXPECT_EQ(rtf, "");
  EXPECT_TRUE(grafica.log.empty());
  EXPECT_TRUE(input.log.empty());
}

TEST_F(Figure, TheWindowIsBackOnItsViewStepAndEnvelopeKind) {
  struct Caso {
    const char* nome;
    VistaFigura prima;
    bool vuota;
  };
  const Caso casi[] = {{"a step of the displacement view", {VISTA_DEFORMATA, 5, 0}, false},
                       {"the envelope of kind 2", {VISTA_SOLLECITAZIONI, -1, 2}, false},
                       {"an empty drawing", {VISTA_DEFORMATA, 5, 0}, true}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    grafica.vista = c.prima;
    grafica.vuota = c.vuota;
    grafica.log.clear();
    capitoli_prova::Rtf(
        [](RelazioneQOR& r) {
          r.InserisciFigura(VISTA_STABILITA, "Stabilità globale", 1, 2, 0, 1);
          r.InserisciFigura(VISTA_ARM_PARATIA, "Armature - verifiche SLE", 0, -1, 0, 2);
        },
        false);
    EXPECT_EQ(grafica.vista, c.prima);
    ASSERT_EQ(grafica.log.size(), 6u);
    EXPECT_EQ(grafica.log[0], "prepara 9/2/0");
    EXPECT_EQ(grafica.log[3], "prepara 10/-1/2");
    EXPECT_EQ(grafica.log[5], "ripristina " + FinestraRegistrata::Testo(c.prima));
  }
}

// Whatever the windows were left showing, each figure is drawn with the
// report's own choices (the three stress diagrams per metre, the total
// utilisation without stress-resultant diagrams), and every choice is back
// afterwards, a figure that drew nothing included.
TEST_F(Figure, EachFigureDrawsWithTheReportsChoicesAndPutsTheWindowsBack) {
  const std::array<int, 5> kRelazione = {-1, 0, IMPEGNO_TOTALE, 1, 0};
  for (bool vuota : {false, true}) {
    SCOPED_TRACE(vuota ? "nothing drawn" : "drawn");
    const VistaFigura prima{VISTA_SOLLECITAZIONI, 2, 0, 1, 1};
    grafica.vista = prima;
    grafica.vuota = vuota;
    grafica.scelte.clear();
    VistaArmature.SetDiagrammaImpegno(4);
    VistaArmature.DiagrammiSollecitazioni = 1;
    capitoli_prova::Rtf(
        [](RelazioneQOR& r) {
          r.InserisciFigura(VISTA_SOLLECITAZIONI, "Sollecitazioni", 1, -1, 0, 1);
          r.InserisciFigura(VISTA_ARM_PARATIA, "Armature - verifiche SLE", 0, -1, 0, 2);
          r.InserisciFiguraInput(1, "Carichi", 0);
        },
        false);
    const std::vector<std::array<int, 5>> attese(2, kRelazione);
    EXPECT_EQ(grafica.scelte, attese);
    EXPECT_EQ(grafica.vista, prima);
    EXPECT_EQ(VistaArmature.DiagrammaImpegno, 4);
    EXPECT_EQ(VistaArmature.MostraImpegno, 1);
    EXPECT_EQ(VistaArmature.DiagrammiSollecitazioni, 1);
  }
}

}  // namespace test_qorrel2_figure
