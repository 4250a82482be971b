// The results of a wall as a user goes through them, on the program as it
// ships: the wall saved with its stored results and opened through "Apri"
// (the graphics, result and errors windows as the opening shows them), each
// result command of the menu, the views of the graphics window by their
// buttons with the step commands, the section checks, the full and the
// summary report, the seismic-filing export, and discarding the analysis.
// Each path runs in Italian, and again by the English items after the
// language was switched with the windows open.

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <filesystem>

#include "app/BarraStrumenti.h"
#include "app/Impostazioni.h"
#include "app/Main.h"
#include "app/U_frmgrafica.h"
#include "foundation/U_errori.h"
#include "foundation/Zu_lingua.h"
#include "foundation/ui/Frm_errori.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Opzioni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/U_statusfile.h"
#include "model/Zu_files.h"
#include "report/Csvsismica.h"
#include "report/Esportazionesismica.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/TempFolder.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RtfCheck.h"

namespace test_percorsi_risultati {

using percorsi::Aperte;
using percorsi::FinestreAperte;
using percorsi::Voce;
using Classi = std::vector<std::string>;

// Italian, then English after the switch.
class PercorsoLingua : public percorsi::PercorsoRisultati, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    PercorsoRisultati::SetUp();
    inglese = GetParam();
  }
  const char* Testo(const char* it, const char* en) const { return inglese ? en : it; }

  bool inglese = false;
};

std::string NomeLingua(const ::testing::TestParamInfo<bool>& p) { return p.param ? "Inglese" : "Italiano"; }

// The hydraulic checks show with the wall's results.
const Classi kRisultatiAperti = {"TfrmResIdr", "TfrmRisultatiPuntoni", "TfrmRisultatiTiranti", "TfrmRisultatiVerifica",
                                 "TfrmRisultatiVincoli"};
const Classi kAllApertura = [] {
  Classi c = kRisultatiAperti;
  c.insert(c.begin(), "TfrmErrori");
  return c;
}();
const Voce kChiudiTutto = {"Risultati", "Chiudi tutto", "Results", "Close all"};

TEST_P(PercorsoLingua, OpeningTheWallShowsItsGraphicsResultsAndErrors) {
  TfrmMain& main = ApriParatiaIn(inglese);
  EXPECT_EQ(FinestreAperte(&main), kAllApertura);
  EXPECT_EQ(main.windowTitle().toStdString(),
            TfrmMain::TitoloProgramma + TfrmMain::SuffissoTitolo + " - [" + zuq + "]");
  EXPECT_EQ(LavoroModificato, 0);
  ASSERT_TRUE(ListaRecenti && !ListaRecenti->empty());
  EXPECT_EQ(ListaRecenti->front(), zuq);
  EXPECT_EQ(Lavoro.risultati, 1);
  EXPECT_EQ(NumeroPassiMemorizzati(), std::size_t(paratia_prova::kFasi));
  EXPECT_GT(ElencoErrori.Count(), 0) << "the stored section checks fail in two phases";
  // The results read back as they were saved.
  EXPECT_TRUE(Archivio.analisi.passi == salvati.analisi.passi);
  EXPECT_TRUE(Archivio.analisi.sollecitazioni == salvati.analisi.sollecitazioni);
  EXPECT_TRUE(Archivio.analisi.tiranti == salvati.analisi.tiranti);
  EXPECT_TRUE(Archivio.analisi.stabilita == salvati.analisi.stabilita);
  EXPECT_TRUE(Archivio.analisi.modelloPassi == salvati.analisi.modelloPassi);
  EXPECT_TRUE(Archivio.analisi.portanza == salvati.analisi.portanza);
  EXPECT_TRUE(Archivio.verifiche == salvati.verifiche);

  // The graphics window: maximised inside the main window, on the profile
  // of the first phase, its button pressed.
  TfrmGrafica* g = Grafica();
  ASSERT_NE(g, nullptr);
  auto* cornice = qobject_cast<QMdiSubWindow*>(g->parentWidget());
  ASSERT_NE(cornice, nullptr);
  EXPECT_TRUE(cornice->isMaximized());
  EXPECT_TRUE(main.ToolBarMenu()->btGrafica->isChecked());
  EXPECT_EQ(g->vista.Vista, VISTA_PROFILO);
  EXPECT_EQ(g->Passo, 0);
  EXPECT_EQ(g->PC->text().toStdString(), "Fase 1 / 4 * A1-M1");
  EXPECT_EQ(g->NomiViste[VISTA_PROFILO], Testo("Profilo", "Profile"));

  std::map<std::string, std::string> titoli;
  for (const std::string& classe : kAllApertura) {
    QWidget* w = percorsi::Finestra(&main, classe.c_str());
    titoli[classe] = w->windowTitle().toStdString();
    percorsi::Foto(*w, std::string(Testo("it_", "en_")) + "apertura_" + classe);
  }
  EXPECT_EQ(titoli["TfrmRisultatiTiranti"], Testo("Risultati Tiranti", "Anchors results"));
  EXPECT_EQ(titoli["TfrmRisultatiPuntoni"], Testo("Risultati Puntoni", "Props results"));
  EXPECT_EQ(titoli["TfrmRisultatiVincoli"], Testo("Reazioni vincolari", "Constraint reactions"));
  percorsi::Foto(main, std::string(Testo("it_", "en_")) + "apertura");
}

// Each result item, with the windows it shows; run twice, it shows them once.
struct ComandoRisultati {
  Voce voce;
  Classi finestre;
};
const ComandoRisultati kRisultati[] = {
    {{"Risultati", "Visualizza risultati", "Results", "Open results"}, kRisultatiAperti},
    {{"Risultati", "Sintesi risultati", "Results", "Summary results"}, {"TfrmSintesiRisultati"}},
    {{"Risultati", "Dettagli", "Results", "Details results"}, {"TfrmDettagliSpinta"}},
    // a check problem
    {{"Risultati", "Risultati paratia", "Results", "Wall results"}, {"TfrmRisultatiVerifica"}},
    {{"Risultati", "Risultati tiranti", "Results", "Anchors results"}, {"TfrmRisultatiTiranti"}},
    {{"Risultati", "Risultati puntoni", "Results", "Props results"}, {"TfrmRisultatiPuntoni"}},
    {{"Risultati", "Risultati vincoli", "Results", "Supports results"}, {"TfrmRisultatiVincoli"}},
    {{"Risultati", "Risultati verifiche idrauliche", "Results", "Hydraulic results"}, {"TfrmResIdr"}},
    {{"Risultati", "Risultati portanza", "Results", ""}, {"TfrmRisPortanza"}},
    {{"Risultati", "Risultati verifiche fessurazione", "Results", "Fatigue cracking results"}, {"TfrmRisFessurazione"}},
    {{"Risultati", "Mesh paratia", "Results", "Mesh"}, {"TfrmElencoElementi"}},
    {{"Risultati", "Visualizza errori", "Results", "Errors List"}, {"TfrmErrori"}},
};

TEST_P(PercorsoLingua, EachResultItemShowsItsWindowsOnce) {
  TfrmMain& main = ApriParatiaIn(inglese);
  for (const ComandoRisultati& c : kRisultati) {
    if (inglese && !*c.voce.en) continue;
    SCOPED_TRACE(Testo(c.voce.it, c.voce.en));
    Clic(kChiudiTutto);
    ASSERT_TRUE(FinestreAperte(&main).empty());
    ASSERT_TRUE(Clic(c.voce));
    EXPECT_EQ(FinestreAperte(&main), c.finestre);
    ASSERT_TRUE(Clic(c.voce));
    EXPECT_EQ(FinestreAperte(&main), c.finestre) << "a second run shows the same windows";
    for (const std::string& classe : c.finestre)
      percorsi::Foto(*percorsi::Finestra(&main, classe.c_str()), std::string(Testo("it_", "en_")) + classe);
  }
  ASSERT_NE(Grafica(), nullptr);
  EXPECT_EQ(LavoroModificato, 0);
}

// The views by their buttons, in the order clicked: the view shown, its
// name, whether the step commands act, the step it opens on and the step
// after "next" ("previous" goes back), whether the drawing follows the
// step, and the envelope's states.
struct Vista {
  QAction* TfrmGrafica::*bottone;
  int vista;
  const char* it;
  const char* en;
  bool passi;      // the step commands are enabled
  int ingresso;    // the step shown when the view opens
  int successivo;  // the step after "next"
  bool segue;      // the drawing follows the step
  int inviluppi;   // envelope states before it is off again (0: not available)
  bool inviluppoCambia;
};
// Under NTC 2018 every step of the wall has a global-stability result (its
// circle, and a step type the check takes, as the report prints them): the
// stability view opens on the step shown and steps through them all.
const Vista kViste[] = {
    {&TfrmGrafica::btSezione, VISTA_SEZIONE, "Sezione", "Section", false, 0, 0, false, 0, false},
    {&TfrmGrafica::btPianta, VISTA_PIANTA, "Pianta", "Plan", false, 0, 0, false, 0, false},
    {&TfrmGrafica::btSoll, VISTA_SOLLECITAZIONI, "Sollecitazioni", "Stress", true, 0, 1, true, 1, true},
    {&TfrmGrafica::btPress, VISTA_PRESSIONI, "Pressioni", "Pressure", true, 0, 1, true, 1, true},
    {&TfrmGrafica::btPress, VISTA_MOLLE, "Molle", "Springs", true, 0, 1, true, 1, true},
    {&TfrmGrafica::btForze, VISTA_FORZE, "Forze", "Strength", true, 0, 1, true, 0, false},
    {&TfrmGrafica::btSpinte, VISTA_SPINTE, "Spinte", "Thrust", true, 0, 1, true, 1, true},
    {&TfrmGrafica::btCunei, VISTA_CUNEI, "Cunei", "Soil failure", true, 0, 1, true, 1, true},
    {&TfrmGrafica::btDeformata, VISTA_DEFORMATA, "Deformata", "Displacement", true, 0, 1, true, 1, true},
    // the mesh of the step; the envelope shows the first step's
    {&TfrmGrafica::btDeformata, VISTA_MESH, "Mesh", "Mesh", true, 0, 1, true, 1, false},
    {&TfrmGrafica::btStab, VISTA_STABILITA, "Stabilità", "Slope stability", true, 0, 1, true, 1, true},
    {&TfrmGrafica::btArmPalo, VISTA_ARM_PARATIA, "Armature", "Steel", true, 0, 1, true, 2, true},
    // the capping beams and the anchors' surface are the same at every step
    {&TfrmGrafica::btArmCordoli, VISTA_CORDOLI, "Cordoli", "Curbs", true, 0, 1, false, 1, false},
    {&TfrmGrafica::btSupTira, VISTA_TIRANTI, "Disattiva", "Deactivate", true, 0, 1, false, 1, false},
    {&TfrmGrafica::btProfilo, VISTA_PROFILO, "Profilo", "Profile", true, 0, 1, true, 1, true},
};

// The step counter on step k of the wall's four phases.
std::string Contatore(int k) {
  return "Fase " + std::to_string(k + 1) + " / 4 * " + (k == paratia_prova::kPassoSismico ? "ESE S" : "A1-M1");
}

TEST_P(PercorsoLingua, TheViewsByTheirButtonsFollowTheStepCommands) {
  ApriParatiaIn(inglese);
  TfrmGrafica* g = Grafica();
  ASSERT_NE(g, nullptr);
  const auto schermo = [g] { return g->Superficie()->grab().toImage(); };
  const auto clic = [g](QAction* a) { kit::Click(percorsi::Bottone(g, a)); };
  QImage prima = schermo();
  std::string titoloPrima = g->windowTitle().toStdString();
  EXPECT_FALSE(g->btArmMuro->isEnabled()) << "a wall without a stem";
  for (const Vista& v : kViste) {
    SCOPED_TRACE(v.it);
    QAction* bottone = g->*v.bottone;
    ASSERT_TRUE(bottone->isEnabled());
    clic(bottone);
    ASSERT_EQ(g->vista.Vista, v.vista);
    EXPECT_EQ(g->NomiViste[std::size_t(v.vista)], Testo(v.it, v.en));
    const QImage vista = schermo();
    EXPECT_NE(vista, prima) << "the view drawn changes";
    percorsi::Foto(*g, std::string(Testo("it_", "en_")) + "vista_" + std::to_string(v.vista));
    prima = vista;
    EXPECT_EQ(g->Passo, v.ingresso);
    if (v.passi) { EXPECT_EQ(g->PC->text().toStdString(), Contatore(v.ingresso)); }

    EXPECT_EQ(g->btsucc->isEnabled(), v.passi);
    EXPECT_EQ(g->btprec->isEnabled(), v.passi);
    EXPECT_EQ(g->PC->isEnabled(), v.passi);
    if (v.passi) {
      clic(g->btsucc);
      EXPECT_EQ(g->Passo, v.successivo);
      EXPECT_EQ(g->PC->text().toStdString(), Contatore(v.successivo));
      EXPECT_EQ(schermo() != vista, v.segue);
      if (v.segue) { EXPECT_NE(g->windowTitle().toStdString(), titoloPrima); }
      clic(g->btprec);
      EXPECT_EQ(g->Passo, v.ingresso);
      EXPECT_EQ(g->PC->text().toStdString(), Contatore(v.ingresso));
      EXPECT_EQ(schermo(), vista) << "back on the first step's drawing";
    }
    titoloPrima = g->windowTitle().toStdString();

    EXPECT_EQ(g->btinv->isEnabled(), v.inviluppi > 0);
    const QImage passo = schermo();
    for (int k = 1; k <= v.inviluppi; ++k) {
      clic(g->btinv);
      EXPECT_EQ(g->Passo, -1);
      EXPECT_EQ(g->Inviluppo, k);
      EXPECT_TRUE(g->btinv->isChecked());
      const char* tipo = v.inviluppi == 1 ? "" : k == 1 ? " SLU" : " SLE";
      EXPECT_EQ(g->PC->text().toStdString(), std::string("Inviluppo") + tipo);
      EXPECT_EQ(schermo() != passo, v.inviluppoCambia) << k;
      if (k == 1) percorsi::Foto(*g, std::string(Testo("it_", "en_")) + "inviluppo_" + std::to_string(v.vista));
    }
    if (v.inviluppi) {
      clic(g->btinv);
      EXPECT_EQ(g->Inviluppo, 0);
      EXPECT_EQ(g->Passo, 0);
      EXPECT_FALSE(g->btinv->isChecked());
      EXPECT_EQ(g->PC->text().toStdString(), Contatore(0));
      if (v.ingresso == 0) { EXPECT_EQ(schermo(), passo); }
    }
    prima = schermo();
  }
  EXPECT_EQ(Testi(), std::vector<std::string>{"Avviare un nuovo lavoro?"}) << "no message on the way";
}

// The stem wall's reinforcement, on piles under a stem wall: its view steps
// and has the two envelopes of the reinforcement views.
TEST_P(PercorsoLingua, TheStemWallsReinforcementViewStepsAndHasBothEnvelopes) {
  ApriParatiaIn(inglese, {.tipo = TipoProva::PaliConMuro});
  TfrmGrafica* g = Grafica();
  ASSERT_NE(g, nullptr);
  const auto schermo = [g] { return g->Superficie()->grab().toImage(); };
  const auto clic = [g](QAction* a) { kit::Click(percorsi::Bottone(g, a)); };
  const QImage profilo = schermo();
  ASSERT_TRUE(g->btArmMuro->isEnabled());
  clic(g->btArmMuro);
  ASSERT_EQ(g->vista.Vista, VISTA_ARM_MURO);
  EXPECT_EQ(g->NomiViste[VISTA_ARM_MURO], Testo("Armature muro", "Steel  wall"));
  const QImage muro = schermo();
  EXPECT_NE(muro, profilo);
  percorsi::Foto(*g, std::string(Testo("it_", "en_")) + "vista_11");
  clic(g->btsucc);
  EXPECT_EQ(g->Passo, 1);
  EXPECT_EQ(g->PC->text().toStdString(), "Fase 2 / 4 * A1-M1");
  clic(g->btprec);
  EXPECT_EQ(schermo(), muro);
  // Page Down and Page Up on the drawing step as the buttons do.
  kit::Key(Qt::Key_PageDown, g->Superficie());
  EXPECT_EQ(g->Passo, 1);
  kit::Key(Qt::Key_PageUp, g->Superficie());
  EXPECT_EQ(g->Passo, 0);
  for (const char* atteso : {"Inviluppo SLU", "Inviluppo SLE", "Fase 1 / 4 * A1-M1"}) {
    clic(g->btinv);
    EXPECT_EQ(g->PC->text().toStdString(), atteso);
  }
  EXPECT_EQ(g->Inviluppo, 0);
  EXPECT_EQ(schermo(), muro);
}

TEST_P(PercorsoLingua, TheFullAndTheSummaryReportAreWrittenAndOpened) {
  ApriParatiaIn(inglese);
  const std::filesystem::path cartella = std::filesystem::path(CartellaLavoro.GetCartellaLavoro()) / kCartellaRelazione;
  struct Caso {
    const char* bottone;
    std::vector<std::string> titoli;
    bool teoria;
  };
  // The chapters in order; the summary has no theory and no data but the wall's.
  const Caso casi[] = {
      {"btBenera",
       {"Normative di riferimento", "Richiami teorici", "Dati", "Geometria paratia", "Risultati",
        "Analisi della paratia", "Forze agenti sulla paratia",
        "Valori massimi e minimi sollecitazioni per metro di paratia", "Stabilità globale", "Verifiche idrauliche",
        "Risultati tiranti", "Risultati puntoni", "Risultati vincoli", "Computo delle quantità e dei costi",
        "Dichiarazioni secondo N.T.C. 2018 (punto 10.2)"},
       true},
      {"btGeneraSintesi",
       {"Normative di riferimento", "Geometria paratia", "Forze agenti sulla paratia",
        "Valori massimi e minimi sollecitazioni per metro di paratia", "Spostamenti massimi e minimi della paratia",
        "Stabilità globale", "Risultati tiranti", "Risultati puntoni", "Risultati vincoli",
        "Dichiarazioni secondo N.T.C. 2018 (punto 10.2)"},
       false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.bottone);
    const std::size_t aperti = ui.Opened().size();
    ui.QueueDialog([&c](QDialog& d) {
      kit::Click(d.findChild<QPushButton*>(c.bottone));
      return d.result();
    });
    ASSERT_TRUE(Clic({"Relazione", "Genera relazione", "Report", "Make report"}));
    const std::string file = (cartella / "relparatia.rtf").string();
    ASSERT_EQ(ui.Opened().size(), aperti + 1);
    EXPECT_EQ(ui.Opened().back(), file);
    // The summary's confirmation is Italian in either language.
    const bool confermaInglese = inglese && c.teoria;
    EXPECT_EQ(Testi().back(), (confermaInglese ? "Report created in file " : "Relazione generata nel file ") + file);
    const std::string rtf = ReadText(file);
    const rtf_check::Esito esito = Controlla(rtf);
    EXPECT_TRUE(esito.Ok()) << esito.Elenco();
    // The report is Italian unless asked otherwise in its dialog.
    const std::string testo = capitoli_prova::Piano(rtf);
    std::size_t da = 0;
    for (const std::string& t : c.titoli) {
      const std::size_t dove = testo.find(t, da);
      EXPECT_NE(dove, std::string::npos) << "\"" << t << "\" missing or out of order";
      if (dove != std::string::npos) da = dove;
    }
    EXPECT_EQ(testo.find("Richiami teorici") != std::string::npos, c.teoria);
  }
  EXPECT_EQ(LavoroModificato, 0);
}

TEST_P(PercorsoLingua, TheSeismicExportWritesItsDocumentAndTablesAndOpensIt) {
  ApriParatiaIn(inglese);
  const std::filesystem::path cartella = std::filesystem::path(CartellaLavoro.GetCartellaLavoro()) / kCartellaRelazione;
  const std::string documento = (cartella / kFileEsportazioneSismica).string();
  const std::string nomeRelazione = Relazione.NomeFile;
  ASSERT_TRUE(Clic({"Relazione", "Esporta dati Sismica Regionale", "Report", "Esporta dati Sismica Regionale"}));
  EXPECT_EQ(Testi().back(), (inglese ? "Report and *.csv files written to the folder "
                                     : "Relazione e file *.csv generati nella cartella ") +
                                documento);
  EXPECT_EQ(ui.Messages().back().caption, "QOR");
  EXPECT_EQ(ui.Opened(), std::vector<std::string>{documento});
  const rtf_check::Esito esito = Controlla(ReadText(documento));
  EXPECT_TRUE(esito.Ok()) << esito.Elenco();
  // Each table: its column names, its units, and a row for the wall.
  const std::pair<const char*, const char*> tabelle[] = {
      {kCsvProfiloGeo, "LIVELLO;Z;TP;TS;NS;CUB;CUS;QB;QSC;QST;QTR;CSI_MID;CSI_MIN;KW\r\n"},
      {kCsvTerreni, "ID;Z;GAM_D;GAM_SAT;CU;C;PHI;DELTA;KO;KA;KAE;KP;KPE\r\n"},
      {kCsvCalcestruzzo, "ID;TIPO;CLASSE;RC;ECM;GAM_CC;GAM_CT\r\n"},
      {kCsvBarre, "ID;TIPO;CLASSE;FY;FT;FT/FY;AGT;ES;GAM_S\r\n"}};
  for (const auto& [tabella, intestazione] : tabelle) {
    const std::string csv = ReadText(cartella / tabella);
    EXPECT_EQ(csv.rfind(intestazione, 0), 0u) << tabella;
    EXPECT_GE(std::count(csv.begin(), csv.end(), '\n'), 3) << tabella;
  }
  // The project's steel beam at 4 m is structural steel, its piles are not:
  // one row, the beams' steel.
  const std::string acciaio = ReadText(cartella / kCsvAcciaio);
  EXPECT_EQ(std::count(acciaio.begin(), acciaio.end(), '\n'), 3) << acciaio;
  EXPECT_NE(acciaio.find("\r\n1;"), std::string::npos) << acciaio;
  EXPECT_EQ(Relazione.NomeFile, nomeRelazione);
  EXPECT_EQ(LavoroModificato, 0);
}

TEST_P(PercorsoLingua, DiscardingTheAnalysisClosesTheResultWindowsAndMarksTheProject) {
  TfrmMain& main = ApriParatiaIn(inglese);
  TfrmGrafica* g = Grafica();
  ASSERT_NE(g, nullptr);
  kit::Click(percorsi::Bottone(g, g->btSoll));
  ASSERT_EQ(g->vista.Vista, VISTA_SOLLECITAZIONI);
  const Voce azzera = {"Analisi", "Azzera analisi", "Analysis", "Delete analysis"};

  // By its shortcut in the main window (the user back on it from the result
  // windows the opening showed), answered "No": the results stay.
  const std::size_t messaggi = ui.Messages().size();
  ui.QueueAnswer(IDNO);
  QApplication::setActiveWindow(&main);
  QTest::keyClick(&main, Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(ui.Messages().size(), messaggi + 1) << "Ctrl+Z asks";
  EXPECT_EQ(ui.Messages().back().text, Testo("Azzerare analisi?", "Clear analysis?"));
  EXPECT_EQ(Lavoro.risultati, 1);
  EXPECT_EQ(FinestreAperte(&main), kAllApertura);

  ui.QueueAnswer(IDYES);
  ASSERT_TRUE(Clic(azzera));
  EXPECT_EQ(ui.Messages().back().text, Testo("Azzerare analisi?", "Clear analysis?"));
  EXPECT_EQ(ui.Messages().back().caption, Testo("Attenzione", "Attention"));
  ASSERT_FALSE(salvati.verifiche.sezioni.empty());
  EXPECT_EQ(Lavoro.risultati, 0);
  EXPECT_EQ(NumeroPassiMemorizzati(), 0u);
  // The section checks went with the analysis they were made on.
  EXPECT_EQ(Lavoro.risultatiArmature, 0);
  EXPECT_TRUE(Archivio.verifiche.sezioni.empty());
  EXPECT_TRUE(FinestreAperte(&main).empty()) << ::testing::PrintToString(FinestreAperte(&main));
  EXPECT_EQ(LavoroModificato, 1);
  // The graphics window stays, back on the profile without result commands.
  ASSERT_EQ(Grafica(), g);
  EXPECT_EQ(g->vista.Vista, VISTA_PROFILO);
  EXPECT_FALSE(g->btSoll->isEnabled());
  EXPECT_FALSE(g->btsucc->isEnabled());
  EXPECT_TRUE(g->PC->text().isEmpty());
  EXPECT_FALSE(Abilitata(azzera)) << "nothing left to discard";
  percorsi::Foto(main, std::string(Testo("it_", "en_")) + "azzerata");
}

// The full report, the summary and the seismic filing written again over a
// good one on a full disk: the good one stays as it was, nothing of the
// failed one is left, and the message names the file and why it failed.
TEST_P(PercorsoLingua, AReportThatCannotBeWrittenLeavesTheEarlierOneAndSaysWhy) {
  ApriParatiaIn(inglese);
  const std::filesystem::path cartella = std::filesystem::path(CartellaLavoro.GetCartellaLavoro()) / kCartellaRelazione;
  struct Caso {
    const char* nome;
    const char* bottone;  // none: the seismic filing
    std::string file;
  };
  const Caso casi[] = {{"full report", "btBenera", "relparatia.rtf"},
                       {"summary", "btGeneraSintesi", "relparatia.rtf"},
                       {"seismic filing", nullptr, kFileEsportazioneSismica}};
  // The tables of the filing fit; no document does.
  constexpr rlim_t kDiscoPieno = 16384;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const auto genera = [&] {
      if (!c.bottone)
        return Clic({"Relazione", "Esporta dati Sismica Regionale", "Report", "Esporta dati Sismica Regionale"});
      ui.QueueDialog([&c](QDialog& d) {
        kit::Click(d.findChild<QPushButton*>(c.bottone));
        return d.result();
      });
      return Clic({"Relazione", "Genera relazione", "Report", "Make report"});
    };
    const std::filesystem::path file = cartella / c.file;
    ASSERT_TRUE(genera());
    const std::vector<std::uint8_t> buona = ReadBytes(file);
    ASSERT_GT(buona.size(), kDiscoPieno);
    const std::size_t aperti = ui.Opened().size();
    const std::size_t messaggi = ui.Messages().size();
    {
      FileSizeLimit discoPieno(kDiscoPieno);
      ASSERT_TRUE(genera());
    }
    EXPECT_TRUE(ReadBytes(file) == buona) << "the earlier report was damaged";
    for (const auto& e : std::filesystem::directory_iterator(cartella))
      EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    EXPECT_EQ(ui.Opened().size(), aperti) << "nothing is opened";
    ASSERT_EQ(ui.Messages().size(), messaggi + 1);
    // The filing's tables, which would fit, go in place only with it.
    const std::string tabelle = c.bottone ? ""
                                : inglese ? "\nNone of the files that go with it was replaced."
                                          : "\nNessuno dei file che la accompagnano è stato sostituito.";
    EXPECT_EQ(ui.Messages().back().text, inglese ? "The report could not be written.\nCannot write the file " +
                                                       file.string() + ": File too large" + tabelle
                                                 : "Errore di scrittura della relazione.\nImpossibile scrivere il file " +
                                                       file.string() + ": File troppo grande" + tabelle);
  }
}

INSTANTIATE_TEST_SUITE_P(Lingue, PercorsoLingua, ::testing::Values(false, true), NomeLingua);

// "Verifica armature" has no English item. The stored checks of the wall
// are made up (two phases fail): checked again they give other errors,
// shown at once, and the project is marked; once saved, a second check
// changes nothing and marks nothing.
using Italiano = percorsi::PercorsoRisultati;

std::vector<REC_ERRORE> Errori() { return {ElencoErrori.begin(), ElencoErrori.end()}; }

// The errors list and the status panel of the problem follow the language
// at once, on the project left open.
TEST_F(Italiano, TheLanguageSwitchRefillsTheErrorTextsAndTheStatusPanels) {
  TfrmMain& main = ApriParatiaIn(false);
  ASSERT_GT(ElencoErrori.Count(), 0);
  const auto primoErrore = [&main] {
    auto* errori = static_cast<TfrmErrori*>(percorsi::Finestra(&main, "TfrmErrori"));
    QVariant testo;
    if (errori) errori->ZUGrid1->OnCellLoaded(errori->ZUGrid1, 1, 1, testo);
    return testo.toString().toStdString();
  };
  const std::string italiano = primoErrore();
  ASSERT_FALSE(italiano.empty());
  const std::string panel = main.Panel4->text().toStdString();
  ASSERT_EQ(panel, "VERIFICA");

  CambiaLingua(true);
  ASSERT_TRUE(Clic({"Risultati", "Visualizza errori", "Results", "Errors List"}));
  const std::string inglese = primoErrore();
  EXPECT_FALSE(inglese.empty());
  EXPECT_NE(inglese, italiano);
  EXPECT_EQ(main.Panel4->text().toStdString(), "VERIFICATION");

  CambiaLingua(false);
  ASSERT_TRUE(Clic({"Risultati", "Visualizza errori", "Results", "Errors List"}));
  EXPECT_EQ(primoErrore(), italiano);
  EXPECT_EQ(main.Panel4->text().toStdString(), panel);
}

TEST_F(Italiano, CheckingTheSectionsAgainMarksTheProjectOnlyWhenTheChecksChange) {
  TfrmMain& main = ApriParatiaIn(false);
  const Voce verifica = {"Armature", "Verifica armature", "", ""};
  Clic(kChiudiTutto);
  const std::vector<REC_ERRORE> memorizzati = Errori();
  ASSERT_FALSE(memorizzati.empty());
  ASSERT_TRUE(Clic(verifica));
  EXPECT_NE(Errori(), memorizzati);
  EXPECT_EQ(FinestreAperte(&main), Classi{"TfrmErrori"});
  EXPECT_EQ(LavoroModificato, 1);
  percorsi::Foto(*percorsi::Finestra(&main, "TfrmErrori"), "it_verifica_armature_errori");

  ASSERT_TRUE(Clic({"&File", "Salva", "&File", "Save "}));
  ASSERT_EQ(LavoroModificato, 0);
  const std::vector<std::uint8_t> verificato = ProjectBytes();
  const std::vector<REC_ERRORE> errori = Errori();
  ASSERT_TRUE(Clic(verifica));
  EXPECT_EQ(LavoroModificato, 0);
  EXPECT_EQ(ProjectBytes(), verificato);
  EXPECT_EQ(Errori(), errori);
  EXPECT_EQ(Aperte(&main, "TfrmErrori"), 1);
  ASSERT_NE(Grafica(), nullptr);
}

}  // namespace test_percorsi_risultati
