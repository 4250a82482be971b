// Every result window of the program open while what it shows changes, on
// the program as it ships: the wall's and the stem's bars changed and
// "Verifica armature" run, an option of the checks changed ("Opzioni
// progetto", which runs them again over the stored records), the
// analysis discarded by "Azzera analisi", the project replaced ("Nuovo",
// "Apri", the recent list, "Importa file txt") and "Chiudi tutto". After
// each, a window still open shows exactly what the same window opened
// afresh shows; one that no fresh opening would show must have closed, and
// a window of the project replaced is gone. The windows come in groups that
// can be open together: the main window's result items with the graphics
// window's step companions, the reinforcement view's check windows, the
// stability view's, and the stem wall's.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/Comandi.h"
#include "app/CompagneGrafica.h"
#include "app/U_frmgrafica.h"
#include "app/VerticiFerro.h"
#include "controls/Zu_form.h"
#include "controls/Zucheck.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "drawing/DisegnaArmature.h"
#include "model/Armatura.h"
#include "model/Datimuro.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/LettureRisultati.h"
#include "model/OpzioniAnalisi.h"
#include "model/RisultatiPassi.h"
#include "model/Sisma.h"
#include "model/VerificheMuro.h"
#include "results/U_frmsintesirisultati.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/ImportazioneDiProva.h"
#include "tests/fixture/TempFolder.h"

namespace test_percorsi_osservatori {

using percorsi::Voce;

using percorsi::Mostrato;

enum class Evento {
  ArmatureCambiate,
  OpzioneVerifiche,
  AnalisiAzzerata,
  // the project replaced
  Nuovo,
  Apri,
  Recente,
  Importa,
  ChiudiTutto,
};

// The events after which no window of the project shown before may stay.
bool ProgettoSostituito(Evento e) {
  return e == Evento::Nuovo || e == Evento::Apri || e == Evento::Recente || e == Evento::Importa;
}

// Lets Qt delete what was closed.
void Consegna() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class Osservatori : public percorsi::PercorsoRisultati {
 public:
  // A window of the group: its class and how the user opens it.
  struct Apertura {
    const char* classe;
    std::function<void(Osservatori&)> apri;
    // A result window of the main window, which "Chiudi tutto" closes (the
    // graphics window's companions stay with their view).
    bool delMain = false;
  };
  struct Gruppo {
    const char* nome;
    OpzioniProva opzioni;
    // The graphics window's view the companions belong to.
    QAction* TfrmGrafica::*vista;
    std::vector<Apertura> finestre;
  };

  static Apertura DalMenu(const char* classe, Voce voce) {
    return {classe, [voce](Osservatori& t) { t.Clic(voce); }, true};
  }
  static Apertura DallaGrafica(const char* classe, std::function<void(TfrmGrafica&)> apri) {
    return {classe, [apri](Osservatori& t) {
              if (TfrmGrafica* g = t.Grafica()) apri(*g);
            }};
  }
  static ContestoCompagna Contesto(const TfrmGrafica& g) {
    ContestoCompagna c;
    c.vista = g.vista.Vista;
    c.passo = g.Passo;
    c.inviluppo = g.Inviluppo;
    c.armature = g.armature.get();
    c.punto = TPoint{0, -600};
    return c;
  }

  static std::vector<Gruppo> Gruppi();

 protected:
  // The wall opened with its results and checks, the Bm results stored and
  // the stability taken with the wall's shear resistance (so it goes with
  // the checks), every window of the group open.
  void Apri(const Gruppo& gruppo) {
    main_ = &ApriParatia(gruppo.opzioni);
    OpzioniSisma[1].RisultatiGerarchia = 1;
    OpzioniSisma[1].MetodoBetam = 1;
    OpzioniAnalisi.taglioStabilita = TAGLIO_VRD;
    // The results stand for the wall as set here, as if read with it.
    AdottaLetture();
    Clic({"Risultati", "Chiudi tutto"});
    TfrmGrafica* g = Grafica();
    ASSERT_NE(g, nullptr);
    kit::Click(percorsi::Bottone(g, g->*gruppo.vista));
    for (const Apertura& a : gruppo.finestre) {
      a.apri(*this);
      ASSERT_NE(percorsi::Finestra(main_, a.classe), nullptr) << a.classe << " did not open";
    }
  }

  void Esegui(Evento e) {
    switch (e) {
      case Evento::ArmatureCambiate:
        // The sections' factors fall.
        CambiaArmature();
        ASSERT_TRUE(Clic({"Armature", "Verifica armature"}));
        break;
      case Evento::OpzioneVerifiche:
        ui.QueueDialog([](QDialog& d) {
          kit::Click(static_cast<TZUForm&>(d).Check("CbSismaSLE"));
          return kit::PressAccept(d);
        });
        ASSERT_TRUE(Clic({"Armature", "Opzioni progetto"}));
        ASSERT_NE(Lavoro.risultatiArmature, 0) << "the checks run again over what is stored";
        break;
      case Evento::AnalisiAzzerata:
        ui.QueueAnswer(IDYES);
        ASSERT_TRUE(Clic({"Analisi", "Azzera analisi"}));
        ASSERT_EQ(Lavoro.risultati, 0);
        break;
      case Evento::Nuovo:
        Nuovo();
        break;
      case Evento::Apri:
        NonSalvare();
        PercorsoRisultati::Apri(zuq);
        ASSERT_NE(Lavoro.risultati, 0) << "the wall opened again";
        break;
      case Evento::Recente:
        NonSalvare();
        ui.QueueDialog([](QDialog& d) {
          d.findChild<QListWidget*>()->setCurrentRow(0);
          d.findChild<QPushButton*>("btApri")->click();
          return d.result();
        });
        ASSERT_TRUE(Clic({"&File", "File recenti >>"}));
        ASSERT_NE(Lavoro.risultati, 0) << "the wall opened again";
        break;
      case Evento::Importa: {
        const std::string txt = lavori / "muro.txt";
        WriteText(txt, TestoImportazione());
        NonSalvare();
        ui.QueueFileName(txt);
        ui.QueueFileName(std::nullopt);
        ASSERT_TRUE(Clic({"&File", "Importa file txt QOR 10"}));
        ASSERT_EQ(Lavoro.risultati, 0) << "the imported wall";
        break;
      }
      case Evento::ChiudiTutto:
        ASSERT_TRUE(Clic({"Risultati", "Chiudi tutto"}));
        break;
    }
    Consegna();
  }

  // "No" to the save question that a modified project brings.
  void NonSalvare() {
    if (LavoroModificato) ui.QueueAnswer(IDNO);
  }

  // The bars of the wall and of the stem: fewer and thinner.
  static void CambiaArmature() {
    for (int t = 0; t < ARMATURA_PARATIA::kMaxTratti; ++t) {
      ArmaturaParatia.nFerri[std::size_t(t)] = 4;
      ArmaturaParatia.diametro[std::size_t(t)] = 12;
    }
    for (FERRO_MURO& f : FerriMuro) f.diametro = 8;
  }

  // The window left open against the same window opened now.
  void ComeNuova(const Apertura& a) {
    QWidget* vecchia = percorsi::Finestra(main_, a.classe);
    if (!vecchia) return;
    const std::vector<std::string> mostrato = Mostrato(*vecchia);
    vecchia->close();
    Consegna();
    a.apri(*this);
    QWidget* nuova = percorsi::Finestra(main_, a.classe);
    ASSERT_NE(nuova, nullptr) << a.classe << " stayed open on what no window opened now shows";
    EXPECT_EQ(mostrato, Mostrato(*nuova)) << a.classe << " shows what no longer holds";
  }

  TfrmMain* main_ = nullptr;
};

std::vector<Osservatori::Gruppo> Osservatori::Gruppi() {
    const auto griglia = [](TfrmGrafica& g) { g.btGriglia1Click(); };
    const auto valore = [](TfrmGrafica& g) { g.MostraValore(); };
    return {
        {"principali",
         {},
         &TfrmGrafica::btSoll,
         {DalMenu("TfrmSintesiRisultati", {"Risultati", "Sintesi risultati"}),
          DalMenu("TfrmDettagliSpinta", {"Risultati", "Dettagli"}),
          DalMenu("TfrmRisultatiVerifica", {"Risultati", "Risultati paratia"}),
          DalMenu("TfrmRisultatiTiranti", {"Risultati", "Risultati tiranti"}),
          DalMenu("TfrmRisultatiPuntoni", {"Risultati", "Risultati puntoni"}),
          DalMenu("TfrmRisultatiVincoli", {"Risultati", "Risultati vincoli"}),
          DalMenu("TfrmResIdr", {"Risultati", "Risultati verifiche idrauliche"}),
          DalMenu("TfrmRisPortanza", {"Risultati", "Risultati portanza"}),
          DalMenu("TfrmRisFessurazione", {"Risultati", "Risultati verifiche fessurazione"}),
          DalMenu("TfrmElencoElementi", {"Risultati", "Mesh paratia"}),
          DalMenu("TfrmErrori", {"Risultati", "Visualizza errori"}),
          // Its menu item is hidden: the command is what the item would run.
          {"TfrmRisGerarchia", [](Osservatori&) { EseguiComando(Comando::RisultatiGerarchia); }, true},
          DallaGrafica("TfrmGrigliaValori", griglia),
          DallaGrafica("TfrmDettagliComb",
                  [](TfrmGrafica& g) {
                    if (!CompagnaAperta(Compagna::DettagliComb)) g.btdettagliClick();
                  }),
          DallaGrafica("TfrmVisValue", valore)}},
        {"armature",
         {},
         &TfrmGrafica::btArmPalo,
         {DallaGrafica("TfrmRisVerSez", griglia),
          DallaGrafica("TfrmVisVerifiche", [](TfrmGrafica& g) { ApriCompagna(Compagna::VisVerifiche, Contesto(g)); }),
          DallaGrafica("TfrmGraficaDominio",
                  [](TfrmGrafica& g) { ApriCompagna(Compagna::GraficaDominio, Contesto(g)); })}},
        {"stabilita",
         {},
         &TfrmGrafica::btStab,
         {DallaGrafica("TfrmRisStrisce", griglia), DallaGrafica("TfrmVisValue", valore),
          DallaGrafica("TfrmFiltro", [](TfrmGrafica& g) { g.Filtrocerchi1Click(); })}},
        {"muro", {.tipo = TipoProva::PaliConMuro}, &TfrmGrafica::btArmMuro, {DallaGrafica("TfrmRisVerSezMuro", griglia)}},
    };
  }

struct Caso {
  std::size_t gruppo;
  Evento evento;
};

class OgniFinestra : public Osservatori, public ::testing::WithParamInterface<Caso> {};

TEST_P(OgniFinestra, ShowsWhatHoldsOrCloses) {
  const Gruppo gruppo = Gruppi()[GetParam().gruppo];
  Apri(gruppo);
  ASSERT_FALSE(HasFailure());
  // The windows as opened: the program may open others of their class
  // after a project is read (the errors window), never keep these.
  std::vector<QPointer<QWidget>> aperte;
  for (const Apertura& a : gruppo.finestre) aperte.emplace_back(percorsi::Finestra(main_, a.classe));
  const Evento evento = GetParam().evento;
  Esegui(evento);
  ASSERT_FALSE(HasFailure());
  for (std::size_t k = 0; k < gruppo.finestre.size(); ++k) {
    const Apertura& a = gruppo.finestre[k];
    SCOPED_TRACE(a.classe);
    if (ProgettoSostituito(evento))
      EXPECT_TRUE(aperte[k].isNull()) << "open on the project replaced";
    else if (evento == Evento::AnalisiAzzerata)
      EXPECT_EQ(percorsi::Finestra(main_, a.classe), nullptr) << "open on a discarded analysis";
    else if (evento == Evento::ChiudiTutto && a.delMain)
      EXPECT_TRUE(aperte[k].isNull()) << "open after \"Chiudi tutto\"";
    else
      ComeNuova(a);
  }
}

std::string NomeCaso(const ::testing::TestParamInfo<Caso>& p) {
  static const char* const kEventi[] = {"ArmatureCambiate", "OpzioneVerifiche", "AnalisiAzzerata", "Nuovo",
                                        "Apri", "Recente", "Importa", "ChiudiTutto"};
  return std::string(Osservatori::Gruppi()[p.param.gruppo].nome) + "_" + kEventi[int(p.param.evento)];
}

std::vector<Caso> Casi() {
  std::vector<Caso> casi;
  for (std::size_t g = 0; g < Osservatori::Gruppi().size(); ++g)
    for (Evento e : {Evento::ArmatureCambiate, Evento::OpzioneVerifiche, Evento::AnalisiAzzerata, Evento::Nuovo,
                     Evento::Apri, Evento::Recente, Evento::Importa, Evento::ChiudiTutto})
      casi.push_back({g, e});
  return casi;
}

INSTANTIATE_TEST_SUITE_P(Eventi, OgniFinestra, ::testing::ValuesIn(Casi()), NomeCaso);

// The summary's section factor, the engineer's first look: the checks run
// on thinner bars change it in the open window, and an option of the checks
// runs them again there.
TEST_F(Osservatori, TheOpenSummaryFollowsTheChecks) {
  Apri({"sintesi", {}, &TfrmGrafica::btSoll, {DalMenu("TfrmSintesiRisultati", {"Risultati", "Sintesi risultati"})}});
  TfrmSintesiRisultati* s = frmSintesiRisultati;
  ASSERT_NE(s, nullptr);
  const std::string prima = s->Etichetta(44)->text().toStdString();
  ASSERT_NE(prima, "---");
  Esegui(Evento::ArmatureCambiate);
  ASSERT_EQ(frmSintesiRisultati.Get(), s) << "the same window, kept open";
  const std::string dopo = s->Etichetta(44)->text().toStdString();
  EXPECT_NE(dopo, prima);
  EXPECT_NE(dopo, "---");
  Esegui(Evento::OpzioneVerifiche);
  ASSERT_EQ(frmSintesiRisultati.Get(), s);
  EXPECT_NE(s->Etichetta(44)->text().toStdString(), "---") << "the checks ran again";
  EXPECT_NE(s->Etichetta(4)->text().toStdString(), "---") << "the thrusts still hold";
}

// Chosen again on an open window, the summary shows the values of now: here
// a stored thrust changed, which nothing announces. The report's choice of
// steps is no such change: the summary tells the whole analysis.
TEST_F(Osservatori, ChoosingTheSummaryAgainShowsTheValuesOfNow) {
  const Apertura sintesi = DalMenu("TfrmSintesiRisultati", {"Risultati", "Sintesi risultati"});
  Apri({"sintesi", {}, &TfrmGrafica::btSoll, {sintesi}});
  QWidget* w = percorsi::Finestra(main_, sintesi.classe);
  const std::vector<std::string> prima = Mostrato(*w);
  Relazione.Combinazioni.Clear();
  Relazione.Combinazioni.Add(1);
  for (std::size_t k = 1; k < NumeroPassiMemorizzati(); ++k) Relazione.Combinazioni.Add(0);
  sintesi.apri(*this);
  ASSERT_EQ(percorsi::Finestra(main_, sintesi.classe), w) << "brought forward, not made anew";
  EXPECT_EQ(Mostrato(*w), prima) << "the report's choice of steps changes nothing it shows";
  PassiAnalisi[0].Spinta = 10 * PassiAnalisi[0].Spinta + 1e6;
  sintesi.apri(*this);
  ASSERT_EQ(percorsi::Finestra(main_, sintesi.classe), w) << "brought forward, not made anew";
  EXPECT_NE(Mostrato(*w), prima) << "the first step now has the largest thrust";
  ComeNuova(sintesi);
}

// The Bm results chosen again on an open window show the seismic options
// of now, as a window opened afresh does.
TEST_F(Osservatori, ChoosingTheBmResultsAgainShowsTheValuesOfNow) {
  const Apertura bm = {"TfrmRisGerarchia", [](Osservatori&) { EseguiComando(Comando::RisultatiGerarchia); }, true};
  Apri({"gerarchia", {}, &TfrmGrafica::btSoll, {bm}});
  QWidget* w = percorsi::Finestra(main_, bm.classe);
  ASSERT_NE(w, nullptr);
  const std::vector<std::string> prima = Mostrato(*w);
  OpzioniSisma[1].AgCritico += 0.05;
  OpzioniSisma[1].BetaCritico += 0.1;
  bm.apri(*this);
  ASSERT_EQ(percorsi::Finestra(main_, bm.classe), w) << "brought forward, not made anew";
  EXPECT_NE(Mostrato(*w), prima);
  ComeNuova(bm);
}

// A stem bar applied from its editor marks the stem's stored checks where
// it crosses them, with no "Verifica armature" after it: the windows that
// show them, held open, show the sections as a window opened now does
// ("---" where not computed, the summary's note, the stem's failures).
TEST_F(Osservatori, OpenStemChecksFollowABarAppliedInItsEditor) {
  main_ = &ApriParatia({.tipo = TipoProva::PaliConMuro}, [] { AggiungiFerriMuro(); });
  ASSERT_FALSE(FerriMuro.empty());
  Clic({"Risultati", "Chiudi tutto"});
  TfrmGrafica* g = Grafica();
  ASSERT_NE(g, nullptr);
  kit::Click(percorsi::Bottone(g, g->btArmMuro));
  const std::vector<Apertura> finestre = {
      DallaGrafica("TfrmRisVerSezMuro", [](TfrmGrafica& g) { g.btGriglia1Click(); }),
      DalMenu("TfrmSintesiRisultati", {"Risultati", "Sintesi risultati"}),
      DalMenu("TfrmErrori", {"Risultati", "Visualizza errori"})};
  std::vector<std::vector<std::string>> prima;
  for (const Apertura& a : finestre) {
    a.apri(*this);
    QWidget* w = percorsi::Finestra(main_, a.classe);
    ASSERT_NE(w, nullptr) << a.classe << " did not open";
    prima.push_back(Mostrato(*w));
  }

  // The first bar runs down the stem's uphill face: more of them.
  ContestoCompagna c = Contesto(*g);
  c.ferro = 0;
  ApriCompagna(Compagna::VerticiFerro, c);
  TfrmVerticiFerro* editor = frmVerticiFerro.Get();
  ASSERT_NE(editor, nullptr);
  kit::Type(editor->Edit("ZUEdit2"), QString::number(FerriMuro[0].nTondini + 3));
  kit::Leave(editor->Edit("ZUEdit2"));
  kit::Click(editor->Button("Button2"));
  ASSERT_TRUE(VerificheMuroSospese()) << "the sections the bar crosses read not computed";
  editor->close();
  Consegna();

  EXPECT_NE(Mostrato(*percorsi::Finestra(main_, finestre[0].classe)), prima[0]) << "the stem's checks changed";
  for (const Apertura& a : finestre) {
    SCOPED_TRACE(a.classe);
    ComeNuova(a);
  }
}

// "Modifica armature" runs the checks on the bars typed, and lays out the
// stretches typed, before it asks whether the stability that read them may
// go; "No" puts the bars and the checks back, and what was held open
// meanwhile shows them as a window opened now does: the result windows the
// checks put back, the reinforcement view the stretches put back, not
// those of the bars given up.
struct ModificaRifiutata {
  const char* nome;
  std::function<void(QDialog&)> modifica;
};

class RifiutoArmature : public Osservatori, public ::testing::WithParamInterface<ModificaRifiutata> {};

TEST_P(RifiutoArmature, OpenWindowsShowWhatANoPutBack) {
  const auto griglia = [](TfrmGrafica& g) { g.btGriglia1Click(); };
  const Gruppo gruppo = {"no",
                         {},
                         &TfrmGrafica::btArmPalo,
                         {DalMenu("TfrmSintesiRisultati", {"Risultati", "Sintesi risultati"}),
                          DallaGrafica("TfrmRisVerSez", griglia)}};
  Apri(gruppo);
  ASSERT_FALSE(HasFailure());
  ASSERT_NE(Lavoro.risultatiStabilita, 0);
  const ARMATURA_PARATIA armatura = ArmaturaParatia;
  std::vector<std::vector<std::string>> prima;
  for (const Apertura& a : gruppo.finestre) prima.push_back(Mostrato(*percorsi::Finestra(main_, a.classe)));

  ui.QueueDialog([modifica = GetParam().modifica](QDialog& d) {
    modifica(d);
    return kit::PressAccept(d);
  });
  ui.QueueAnswer(IDNO);
  TfrmGrafica* g = Grafica();
  ASSERT_NE(g, nullptr);
  kit::Click(percorsi::Bottone(g, g->btModFerro));
  Consegna();
  ASSERT_TRUE(ArmaturaParatia.IsEqual(armatura)) << "No puts the bars back";
  ASSERT_NE(Lavoro.risultatiStabilita, 0) << "and the stability";

  ASSERT_NE(g->armature, nullptr);
  int sezioni = 0;
  for (const auto& s : g->armature->sezioni) sezioni += s != nullptr;
  EXPECT_EQ(sezioni, armatura.nTratti) << "the view draws a section per stretch put back";
  for (std::size_t k = 0; k < gruppo.finestre.size(); ++k) {
    const Apertura& a = gruppo.finestre[k];
    SCOPED_TRACE(a.classe);
    QWidget* w = percorsi::Finestra(main_, a.classe);
    ASSERT_NE(w, nullptr) << "still open";
    EXPECT_EQ(Mostrato(*w), prima[k]) << "shows the checks of the bars given up";
    ComeNuova(a);
  }
}

const ModificaRifiutata kModificheRifiutate[] = {
    // Twice the bars: the section's factor changes while the question waits.
    {"DoppiFerri",
     [](QDialog& d) {
       kit::Type(kit::Find(&d, "ZUEdit1"), QString::number(2 * ArmaturaParatia.nFerri[0]));
     }},
    // A second stretch from 6 m down, of other bars.
    {"Taglio",
     [](QDialog& d) {
       kit::Click(kit::Find(&d, "ZUCheck1"));
       const std::pair<const char*, const char*> campi[] = {
           {"ZUEdit9", "600"}, {"ZUEdit5", "12"}, {"ZUEdit6", "20"}, {"ZUEdit7", "20"}, {"ZUEdit8", "10"}};
       for (const auto& [campo, valore] : campi) kit::Type(kit::Find(&d, campo), QString::fromLatin1(valore));
     }},
};

INSTANTIATE_TEST_SUITE_P(Modifiche, RifiutoArmature, ::testing::ValuesIn(kModificheRifiutate),
                         [](const ::testing::TestParamInfo<ModificaRifiutata>& p) { return std::string(p.param.nome); });

}  // namespace test_percorsi_osservatori
