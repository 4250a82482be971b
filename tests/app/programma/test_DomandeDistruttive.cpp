// Every question whose Yes deletes or overwrites, asked by the program as it
// ships on the tests' wall: its caller opened and the question brought up
// as the user does, and no answer given, as when the user presses Enter (the
// box's default button). The default is No, and nothing goes.
//
// A row names where the program asks, the question's text, how the user
// gets there, and (when it is not the project's stored form) what "nothing
// deleted" means. Rows that say what Yes deletes are answered Yes too.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/MouseArmature.h"
#include "app/U_frmgrafica.h"
#include "app/U_frminputgrafico.h"
#include "app/VisteGrafica.h"
#include "controls/Zu_disegno.h"
#include "controls/Zu_form.h"
#include "controls/Zucheck.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "dialogs/input/U_frmprofilo.h"
#include "controls/Radiog.h"
#include "dialogs/lists/Elenco.h"
#include "drawing/ui/U_frmpreview.h"
#include "model/Armatura.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/Impaginatore.h"
#include "model/Puntoni.h"
#include "model/StatoModello.h"
#include "model/Vincolo.h"
#include "tests/app/programma/ProgrammaDiProva.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/TempFolder.h"

namespace test_DomandeDistruttive {

class DomandeDistruttive;

struct Domanda {
  std::string nome;
  // The question as the box shows it (the Italian interface), or its
  // start when the rest names temporary files.
  std::string testo;
  bool soloInizio = false;
  // What the wall needs beyond the tests' wall, done before the watch starts.
  std::function<void(DomandeDistruttive&)> prepara;
  // Opens the caller on the tests' wall as the user does and brings up the
  // question. No answer is queued; a dialog the caller runs is closed
  // keeping what was done in it.
  std::function<void(DomandeDistruttive&)> chiedi;
  // What must stay besides the project's stored form (ProjectBytes):
  // called before the question, it gives the check made after it.
  std::function<std::function<bool()>()> intatto;
  // Whether what Yes deletes is gone, checked after the caller answered Yes.
  std::function<bool()> cancellato;
};

void PrintTo(const Domanda& d, std::ostream* os) { *os << d.nome; }

// The program started on the tests' wall (the graphics window open); the
// helpers drive it as the user does.
class DomandeDistruttive : public programma::ProgrammaTest, public ::testing::WithParamInterface<Domanda> {
 public:
  // The next modal dialog: shown, `gioca` working in it; gives back what
  // `gioca` gives (the dialog's result).
  void Dialogo(std::function<int(QDialog&)> gioca) {
    ui.QueueDialog([gioca = std::move(gioca)](QDialog& d) {
      kit::Show(d);
      return gioca(d);
    });
  }

  // A list window opened by its menu item: its first row chosen, the
  // button pressed, the window closed.
  void EliminaDaElenco(const char* menu, const char* voce, const char* bottone) {
    Menu(menu, voce);
    TfrmElenco* elenco = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* e = dynamic_cast<TfrmElenco*>(w); e && e->isVisible()) elenco = e;
    ASSERT_NE(elenco, nullptr) << voce;
    kit::Show(*elenco);
    elenco->Griglia()->SetCurrentDataRow(1);
    kit::Click(kit::Find<QPushButton>(elenco, bottone));
    rigaDopo = elenco->Griglia()->CurrentDataRow();
    elenco->close();
  }
  // The list's current row after EliminaDaElenco.
  int rigaDopo = 0;

  // The wall's geometry window opened by its menu item, `gioca` working in
  // it while it is open, then closed. After a No the window stays open,
  // showing what the model holds.
  void InGeometria(const std::function<void(TZUForm&)>& gioca) {
    Menu("&Geometria", "Geometria");
    QPointer<TZUForm> f;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->objectName() == QLatin1String("frmPaliMicropali")) f = qobject_cast<TZUForm*>(w);
    ASSERT_NE(f, nullptr);
    kit::Show(*f);
    const auto mostra = [&f] {
      std::vector<std::pair<QString, QString>> testi;
      for (const TZUEdit* e : f->findChildren<TZUEdit*>()) testi.emplace_back(e->objectName(), e->text());
      return testi;
    };
    const auto prima = mostra();
    const std::size_t messaggi = ui.Messages().size();
    gioca(*f);
    ASSERT_TRUE(f) << "the window went";
    EXPECT_TRUE(f->isVisible());
    if (ui.Messages().size() > messaggi && ui.Messages().back().answer == IDNO) {
      EXPECT_EQ(mostra(), prima) << "the window does not show the model put back";
    }
    EXPECT_TRUE(f->close());
  }

  // The file name the next save dialog gives back.
  void NomeFile(const std::string& path) { ui.QueueFileName(path); }

  // The graphic input window opened by its menu item (which sets up its
  // surfaces and fonts in the project), in mode `modo` with its delete tool.
  void InputPerEliminare(QAction* TfrmInputGrafico::*modo) {
    Menu("Window", "Input Grafico");
    TfrmInputGrafico* w = frmInputGrafico.Get();
    ASSERT_NE(w, nullptr);
    (w->*modo)->trigger();
    w->btElimina->trigger();
  }
  // A click on the graphic input window at the logical point `p`.
  static void ClicInInput(TPoint p) {
    TZUDisegno* area = frmInputGrafico->Superficie();
    QTest::mouseClick(area, Qt::LeftButton, {}, area->ADispositivo(p));
  }

  // The graphics window's preview of the laid-out drawings, with `gioca`
  // pressing its buttons.
  void InAnteprima(std::function<void(TfrmPreview&)> gioca) {
    Dialogo([gioca = std::move(gioca)](QDialog& d) {
      auto& anteprima = dynamic_cast<TfrmPreview&>(d);
      gioca(anteprima);
      return int(mrOk);
    });
    frmGrafica->btPreview->trigger();
  }
  static void Premi(TfrmPreview& p, const char* bottone) {
    kit::Click(kit::Find<QToolButton>(&p, bottone));
  }
  // Selects laid-out drawing 0 by a click in its middle.
  static void Seleziona(TfrmPreview& p) {
    Premi(p, "btSelez");
    const TZURect r = Impaginatore.disegni[0].Riquadro();
    const QPoint centro = p.Area()->ADispositivo({int((r.Left + r.Right) / 2), int((r.Top + r.Bottom) / 2)});
    QTest::mouseClick(p.Area(), Qt::LeftButton, {}, centro);
    EXPECT_EQ(p.Selezionato(), 0);
  }

 protected:
  void SetUp() override {
    ProgrammaTest::SetUp();
    Avvia();
    CostruisciParatiaProva();
    ASSERT_NE(frmGrafica.Get(), nullptr);
  }
};

// The list windows' question before an element that phases use goes (on
// the tests' wall a phase uses the first element of every list), naming it.
std::string DomandaFasi(const char* oggetto) {
  return std::string("Si sta tentando di cancellare ") + oggetto +
         ", in uso nelle fasi di scavo. Verranno cancellate le relative fasi.\nVuoi continuare ?";
}

// The laid-out drawings as they were, wherever the preview placed them.
std::function<bool()> DisegniImpaginati() {
  const auto disegni = [] {
    std::vector<std::tuple<std::int32_t, std::int32_t, TZURect>> d;
    for (const DisegnoImpaginato& x : Impaginatore.disegni) d.emplace_back(x.vista, x.passo, x.cornice);
    return d;
  };
  EXPECT_GT(Impaginatore.nDisegni(), 0);
  return [disegni, prima = disegni()] { return disegni() == prima; };
}

// One drawing of the graphics window's view laid out.
void ImpaginaVista(DomandeDistruttive&) { frmGrafica->Impaginadisegno1->trigger(); }

// A stem bar of the user's on a wall with a stem, with the stem's
// reinforcement view shown.
void FerroSulMuro(DomandeDistruttive&) {
  CostruisciParatiaProva({.tipo = TipoProva::PaliConMuro});
  FERRO_MURO ferro;
  ferro.sagoma = 0;
  ferro.nTondini = 5;
  ferro.diametro = 16;
  AggiungiFerroMuro(ferro);
  frmGrafica->AggiornaStatoComandi();
  frmGrafica->btArmMuro->trigger();
  ASSERT_EQ(frmGrafica->vista.Vista, VISTA_ARM_MURO);
}

// Another job beside which the project is saved as: its folder, its report
// and image folders with a file each, and its project file.
struct AltroLavoro {
  TempFolder cartella;
  std::string zuq = cartella / "Altro.zuq";
  AltroLavoro() {
    for (const char* sotto : {"Altro/_relazione", "Altro/_immagini"}) {
      std::filesystem::create_directories(cartella.Path() / sotto);
      std::ofstream(cartella.Path() / sotto / "tenuto.txt") << "x";
    }
    std::ofstream(zuq) << "x";
  }
  // The files under the folder, with their sizes.
  std::vector<std::pair<std::string, std::uintmax_t>> Contenuto() const {
    std::vector<std::pair<std::string, std::uintmax_t>> c;
    for (const auto& e : std::filesystem::recursive_directory_iterator(cartella.Path()))
      c.emplace_back(e.path().string(), e.is_regular_file() ? e.file_size() : 0);
    std::sort(c.begin(), c.end());
    return c;
  }
};

std::vector<Domanda> Domande() {
  using T = DomandeDistruttive;
  return {
      {.nome = "CondizioneUsataNelleFasi",
       .testo = DomandaFasi("la condizione n° 1 (Permanenti)"),
       .chiedi = [](T& t) { t.EliminaDaElenco("Carichi", "Elenco condizioni", "Button1"); }},
      {.nome = "TiranteUsatoNelleFasi",
       .testo = DomandaFasi("la fila di tiranti n° 1 (Y = 1.50 m)"),
       .chiedi = [](T& t) { t.EliminaDaElenco("&Geometria", "Tiranti", "btElimina"); }},
      {.nome = "VincoloUsatoNelleFasi",
       .testo = DomandaFasi("il vincolo n° 1 (Y = -0.40 m)"),
       .chiedi = [](T& t) { t.EliminaDaElenco("&Geometria", "Vincoli", "btelimina"); }},
      {.nome = "PuntoneUsatoNelleFasi",
       .testo = DomandaFasi("la fila di puntoni n° 1 (Y = -5.50 m)"),
       .chiedi = [](T& t) { t.EliminaDaElenco("&Geometria", "Puntoni", "btelimina"); }},
      // the water table switched off and accepted, while phases lower it
      {.nome = "FaldaUsataNelleFasi",
       .testo = "La falda è utilizzata nelle fasi di scavo. Verranno cancellate le relative fasi.\nVuoi continuare ?",
       .chiedi =
           [](T& t) {
             t.Dialogo([](QDialog& d) {
               kit::Click(static_cast<TZUForm&>(d).Check("ZUCheck2"));
               return kit::PressAccept(d);
             });
             t.Menu("&Dati", "Falda");
           }},
      // the downhill profile's far end moved to -10 m: the downhill load
      // from -12 m to -8 m would go
      {.nome = "CaricoOltreIlProfilo",
       .testo = "Cancellazione del carico sul tratto. Continuo?",
       .chiedi =
           [](T& t) {
             t.Menu("&Dati", "Profilo terreno");
             TfrmProfilo* f = frmProfilo.Get();
             ASSERT_NE(f, nullptr);
             kit::Show(*f);
             f->Pages()->setCurrentIndex(TfrmProfilo::kValle);
             ZUGrid* valle = f->GrigliaDi(TfrmProfilo::kValle);
             kit::TypeCell(valle, 2, 1, "-10");
             valle->CommitEdit();
             f->close();
           }},
      {.nome = "TutteLeFasi",
       .testo = "Vuoi cancellare tutte le fasi inserite ?",
       .chiedi =
           [](T& t) {
             t.Dialogo([](QDialog& d) {
               d.findChild<QAction*>("CancellaFasi1")->trigger();
               return kit::PressAccept(d);
             });
             t.Menu("Fasi di Scavo", "Definizione Fasi");
           }},
      {.nome = "CaricoSullaParatiaInInput",
       .testo = "Cancellare il carico selezionato ?",
       .prepara = [](T& t) { t.InputPerEliminare(&TfrmInputGrafico::btCarichi); },
       .chiedi = [](T&) { T::ClicInInput({0, -50}); }},
      {.nome = "VincoloUsatoNelleFasiInInput",
       .testo = DomandaFasi("il vincolo n° 1 (Y = -0.40 m)"),
       .prepara = [](T& t) { t.InputPerEliminare(&TfrmInputGrafico::btVincoli); },
       .chiedi = [](T&) { T::ClicInInput({0, -40}); }},
      {.nome = "SuperficieInInput",
       .testo = "Cancellare la superficie selezionata ?",
       .prepara = [](T& t) { t.InputPerEliminare(&TfrmInputGrafico::btStrati); },
       .chiedi = [](T&) { T::ClicInInput({500, -1900}); }},
      {.nome = "SagomaDelMuro",
       .testo = "Cancellare la sagoma selezionata?",
       .prepara = FerroSulMuro,
       .chiedi =
           [](T&) {
             frmGrafica->StrumentoArmature().SelezionaFerro(0);
             frmGrafica->btDelFerro->trigger();
           }},
      // "Salva con nome" onto another job: its report and image folders
      // would be emptied and its project replaced
      {.nome = "SalvaConNomeSuUnAltroLavoro",
       .testo = "La cartella selezionata già esiste. Sovrascrivere i lavori contenuti ?\n\n",
       .soloInizio = true,
       .chiedi =
           [](T& t) {
             const AltroLavoro lavoro;
             const auto prima = lavoro.Contenuto();
             t.NomeFile(lavoro.zuq);
             t.Menu("&File", "Salva con nome ...");
             EXPECT_EQ(lavoro.Contenuto(), prima) << "the other job was touched";
           }},
      {.nome = "DisegnoImpaginato",
       .testo = "Cancellare il disegno selezionato? ",
       .prepara = ImpaginaVista,
       .chiedi =
           [](T& t) {
             t.InAnteprima([](TfrmPreview& p) {
               T::Seleziona(p);
               T::Premi(p, "btDelS");
             });
           },
       .intatto = DisegniImpaginati},
      {.nome = "DisegniImpaginati",
       .testo = "Cancellare i disegni impaginati? ",
       .prepara = ImpaginaVista,
       .chiedi = [](T& t) { t.InAnteprima([](TfrmPreview& p) { T::Premi(p, "btDel"); }); },
       .intatto = DisegniImpaginati},
      // the check switched to design and accepted: the constraint, the strut
      // row and their phase operations would go, and the results with them
      {.nome = "TipologiaDaVerificaAProgetto",
       .testo = "Passando a PROGETTO saranno cancellati:\n- 1 vincolo\n- 1 fila di puntoni\n- 2 operazioni delle "
                "fasi di scavo\n- i risultati dell'analisi\nVuoi continuare ?",
       .chiedi =
           [](T& t) {
             t.Dialogo([](QDialog& d) {
               kit::ChooseItem(static_cast<TZUForm&>(d).Radio("RgProblema"), PROBLEMA_PROGETTO);
               return kit::PressAccept(d);
             });
             t.Menu("&Geometria", "Tipologia");
           },
       .cancellato = [] { return Vincoli.IsEmpty() && Lavoro.nPuntoni == 0 && !Lavoro.risultati; }},
      // the geometry window's pile spacing doubled, which halves the piles
      // the analysis read: the field's commit asks
      {.nome = "CampoDellaGeometria",
       .testo = "La modifica cancella i risultati dell'analisi",
       .soloInizio = true,
       .chiedi =
           [](T& t) {
             t.InGeometria([](TZUForm& f) {
               kit::Type(f.Edit("EdInterasse"), "2");
               kit::Leave(f.Edit("EdInterasse"));
             });
           },
       .cancellato = [] { return !Lavoro.risultati; }},
      // two staggered rows made one by the rows' arrow
      {.nome = "FrecciaDellaGeometria",
       .testo = "La modifica cancella i risultati dell'analisi",
       .soloInizio = true,
       .prepara = [](T&) { CostruisciParatiaProva({.tipo = TipoProva::PaliSfalsati}); },
       .chiedi =
           [](T& t) {
             t.InGeometria([](TZUForm& f) { kit::Click(kit::Find<QToolButton>(&f, "btGiu")); });
           },
       .cancellato = [] { return !Lavoro.risultati; }},
      // "Elimina tutte" in the combination editor, which is then closed
      {.nome = "TutteLeCombinazioni",
       .testo = "Vuoi cancellare tutte le combinazioni di carico ?",
       .chiedi =
           [](T& t) {
             t.Dialogo([](QDialog& d) {
               kit::Click(static_cast<TZUForm&>(d).Button("btDelAll"));
               return kit::PressCancel(d);
             });
             // the calculation combinations kept are listed after the editor
             if (Lavoro.nCombinazioni > 0) t.Dialogo([](QDialog& d) {
               d.reject();
               return d.result();
             });
             t.Menu("Carichi", "Definizione combinazioni");
           },
       // the wall's analysis runs by phases, which read no combination: it stays
       .cancellato = [] { return Lavoro.nCombinazioniBase == 0 && Lavoro.nCombinazioni == 0 && Lavoro.risultati; }},
  };
}

TEST_P(DomandeDistruttive, EnterKeepsEverything) {
  const Domanda& d = GetParam();
  if (d.prepara) d.prepara(*this);
  const kit::ModelWatch progetto;
  const std::function<bool()> intatto = d.intatto ? d.intatto() : [] { return true; };
  const std::size_t prima = ui.Messages().size();
  d.chiedi(*this);
  std::vector<ScriptedServices::Message> chieste(ui.Messages().begin() + std::ptrdiff_t(prima), ui.Messages().end());
  ASSERT_FALSE(chieste.empty()) << "nothing asked";
  const ScriptedServices::Message& m = chieste.front();
  EXPECT_EQ(d.soloInizio ? m.text.substr(0, d.testo.size()) : m.text, d.testo);
  EXPECT_EQ(m.flags & MB_TYPEMASK, MB_YESNO);
  EXPECT_EQ(m.answer, IDNO) << "Enter answers Yes";
  EXPECT_EQ(chieste.size(), 1u) << "asked again after No";
  EXPECT_EQ(ui.UnansweredDialogs(), 0);
  EXPECT_TRUE(progetto.Unchanged()) << "the project changed";
  EXPECT_TRUE(intatto()) << "something went";
}

INSTANTIATE_TEST_SUITE_P(Tutte, DomandeDistruttive, ::testing::ValuesIn(Domande()),
                         [](const ::testing::TestParamInfo<Domanda>& info) { return info.param.nome; });

// The rows that say what Yes deletes.
class SiCancella : public DomandeDistruttive {};

std::vector<Domanda> ConCancellazione() {
  std::vector<Domanda> d;
  for (Domanda& x : Domande())
    if (x.cancellato) d.push_back(std::move(x));
  return d;
}

TEST_P(SiCancella, YesDeletes) {
  const Domanda& d = GetParam();
  if (d.prepara) d.prepara(*this);
  ui.QueueAnswer(IDYES);
  // Where the question did not name the analysis results, the end of the
  // change does; the user says Yes there too.
  ui.AnswerWhen("La modifica cancella", IDYES);
  d.chiedi(*this);
  ASSERT_FALSE(ui.Messages().empty());
  EXPECT_EQ(ui.Messages().back().answer, IDYES);
  EXPECT_TRUE(d.cancellato());
  EXPECT_EQ(LavoroModificato, 1);
}

INSTANTIATE_TEST_SUITE_P(Tutte, SiCancella, ::testing::ValuesIn(ConCancellazione()),
                         [](const ::testing::TestParamInfo<Domanda>& info) { return info.param.nome; });

// A list's row deleted after Yes to the row's own questions, which name its
// phase operations, loads and combinations, not the analysis: the deletion
// still asks before the analysis goes, No by default, and No keeps the
// project as it was.
class DopoSi : public DomandeDistruttive {};

// The list deletions, each with how many questions of its own come first.
const std::vector<std::pair<std::string, std::size_t>> kEliminazioni = {
    {"CondizioneUsataNelleFasi", 2}, {"TiranteUsatoNelleFasi", 1}, {"VincoloUsatoNelleFasi", 1},
    {"PuntoneUsatoNelleFasi", 1}};

std::size_t DomandeProprie(const std::string& nome) {
  for (const auto& [n, k] : kEliminazioni)
    if (n == nome) return k;
  return 0;
}

std::vector<Domanda> EliminazioniDaElenco() {
  std::vector<Domanda> d;
  for (Domanda& x : Domande())
    if (DomandeProprie(x.nome) > 0) d.push_back(std::move(x));
  return d;
}

TEST_P(DopoSi, TheAnalysisIsAskedForAfterTheRowsOwnQuestions) {
  const Domanda& d = GetParam();
  if (d.prepara) d.prepara(*this);
  ASSERT_NE(Lavoro.risultati, 0);
  const kit::ModelWatch progetto;
  const std::size_t prima = ui.Messages().size();
  const std::size_t proprie = DomandeProprie(d.nome);
  for (std::size_t k = 0; k < proprie; ++k) ui.QueueAnswer(IDYES);
  d.chiedi(*this);
  std::vector<ScriptedServices::Message> chieste(ui.Messages().begin() + std::ptrdiff_t(prima), ui.Messages().end());
  ASSERT_EQ(chieste.size(), proprie + 1) << "the analysis went unasked";
  const ScriptedServices::Message& m = chieste.back();
  const std::string analisi = "La modifica cancella i risultati dell'analisi";
  EXPECT_EQ(m.text.substr(0, analisi.size()), analisi);
  EXPECT_EQ(m.flags & MB_TYPEMASK, MB_YESNO);
  EXPECT_EQ(m.answer, IDNO) << "Enter answers Yes";
  EXPECT_TRUE(progetto.Unchanged()) << "the project changed";
  EXPECT_NE(Lavoro.risultati, 0);
  EXPECT_EQ(rigaDopo, 1) << "the current row is not the row kept";
}

INSTANTIATE_TEST_SUITE_P(Tutte, DopoSi, ::testing::ValuesIn(EliminazioniDaElenco()),
                         [](const ::testing::TestParamInfo<Domanda>& info) { return info.param.nome; });

}  // namespace test_DomandeDistruttive
