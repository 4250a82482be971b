// The report's figures with recording windows in place of the real ones:
// numbering across both windows, captions and suffixes in both languages,
// the master switch, a window that draws nothing, and what each picture asks
// the window for: its view and step, the report's display choices and the
// steps the report prints.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "drawing/VistaGrafica.h"
#include "model/Dati2.h"
#include "model/OpzioniSLE.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "report/CapitoliProgramma.h"
#include "report/Qorrel2.h"
#include "report/SorgenteFigura.h"
#include "tests/report/CapitoliTestUtil.h"

namespace test_qorrel2_figure {

using capitoli_prova::Conta;
using capitoli_prova::Contiene;

// A window that logs what the report asked of it and draws a small picture,
// or nothing.
class FinestraRegistrata : public SorgenteFigura {
 public:
  bool Aperta() const override { return aperta; }
  bool Disegna(const VistaFigura& v, ImmagineFigura& i) override {
    log.push_back("disegna " + Testo(v));
    chieste.push_back(v);
    armature.push_back({VistaArmature.DiagrammaImpegno, VistaArmature.MostraImpegno,
                        VistaArmature.DiagrammiSollecitazioni});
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
  std::vector<std::string> log;
  // What each picture asked for, and the project's reinforcement-view
  // settings (diagram, its switch, its stress-resultant switch) while it
  // was drawn.
  std::vector<VistaFigura> chieste;
  std::vector<std::array<int, 3>> armature;
};

// The program's chapters with both windows recorded.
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

  FinestraRegistrata grafica;
  FinestraRegistrata input;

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
  const std::vector<std::string> attesi = {"disegna 1/0/0", "disegna 1/1/0", "disegna 1/2/0"};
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

TEST_F(Figure, EachPictureAsksForItsViewStepAndEnvelopeKind) {
  for (bool vuota : {false, true}) {
    SCOPED_TRACE(vuota ? "nothing drawn" : "drawn");
    grafica.vuota = vuota;
    grafica.log.clear();
    capitoli_prova::Rtf(
        [](RelazioneQOR& r) {
          r.InserisciFigura(VISTA_STABILITA, "Stabilità globale", 1, 2, 0, 1);
          r.InserisciFigura(VISTA_ARM_PARATIA, "Armature - verifiche SLE", 0, -1, 0, 2);
        },
        false);
    // A step's picture carries the chapter's envelope kind, which only the
    // envelope reads.
    const std::vector<std::string> attesi = {"disegna 9/2/1", "disegna 10/-1/2"};
    EXPECT_EQ(grafica.log, attesi);
  }
}

// Whatever the project's reinforcement view was left at, each picture of the
// graphics window asks for the report's own choices (the three stress
// diagrams per metre, the total utilisation without stress-resultant
// diagrams, on white, over the steps the report prints) and the report
// itself changes none of the project's settings, a picture that drew
// nothing included; the input window's pictures ask for white too.
TEST_F(Figure, EachFigureAsksForTheReportsChoicesAndChangesNoSetting) {
  for (bool vuota : {false, true}) {
    SCOPED_TRACE(vuota ? "nothing drawn" : "drawn");
    grafica.vuota = vuota;
    grafica.chieste.clear();
    grafica.armature.clear();
    input.chieste.clear();
    VistaArmature.SetDiagrammaImpegno(4);
    VistaArmature.DiagrammiSollecitazioni = 1;
    capitoli_prova::Rtf(
        [](RelazioneQOR& r) {
          r.InserisciFigura(VISTA_SOLLECITAZIONI, "Sollecitazioni", 1, -1, 0, 1);
          r.InserisciFigura(VISTA_ARM_PARATIA, "Armature - verifiche SLE", 0, -1, 0, 2);
          r.InserisciFiguraInput(1, "Carichi", 0);
        },
        false);
    ASSERT_EQ(grafica.chieste.size(), 2u);
    for (const VistaFigura& v : grafica.chieste) {
      EXPECT_EQ(v.sollecitazione, -1);
      EXPECT_EQ(v.singoloPalo, 0);
      EXPECT_EQ(v.diagramma, IMPEGNO_TOTALE);
      EXPECT_EQ(v.diagrammiSollecitazioni, 0);
      EXPECT_EQ(v.sfondo, clWhite);
      EXPECT_EQ(v.passi, &RelazioneQOR::PassoDelleFigure);
    }
    const std::vector<std::array<int, 3>> progetto(2, {4, 1, 1});
    EXPECT_EQ(grafica.armature, progetto);
    ASSERT_EQ(input.chieste.size(), 1u);
    EXPECT_EQ(input.chieste[0].sfondo, clWhite);
    EXPECT_EQ(VistaArmature.DiagrammaImpegno, 4);
    EXPECT_EQ(VistaArmature.MostraImpegno, 1);
    EXPECT_EQ(VistaArmature.DiagrammiSollecitazioni, 1);
  }
}

// The pictures take the steps the report prints: those its list selects,
// none past the list or the stored steps.
TEST_F(Figure, ThePicturesTakeTheStepsTheReportSelects) {
  PassiAnalisi.assign(5, PASSO_ANALISI());
  RisultatiAnalisi.NumeroPassi = 5;
  Relazione.Combinazioni.Clear();
  for (int s : {1, 0, 1, 1}) Relazione.Combinazioni.Add(s);
  std::vector<bool> presi;
  for (std::int32_t k = -1; k <= 6; ++k) presi.push_back(RelazioneQOR::PassoDelleFigure(k));
  EXPECT_EQ(presi, (std::vector<bool>{false, true, false, true, true, false, false, false}));
}

}  // namespace test_qorrel2_figure
