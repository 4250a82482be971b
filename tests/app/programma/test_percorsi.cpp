// An engineer's first session with the program as it ships, driven through
// the real main window and its dialogs: the first start's language, "Crea
// Nuovo Lavoro", and a new anchored pile wall typed in window by window
// (general data, wall type, geometry, materials, two soils and their layers,
// water, an anchor type, a capping beam with an anchor row on it, the phases
// generated), saved under a new name, then "Nuovo" and "Apri" of that file.
// After each step the fields it typed hold what the user typed; the file
// reopened gives the bytes saved.

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "app/BarraStrumenti.h"
#include "app/Comandi.h"
#include "app/Progetto.h"
#include "app/programma/Programma.h"
#include "controls/Radiog.h"
#include "controls/Zucheck.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "dialogs/input/FasiScavo.h"
#include "dialogs/input/U_frmdatigen.h"
#include "dialogs/input/U_frmpalimicropali.h"
#include "dialogs/input/U_frmstratigrafia.h"
#include "dialogs/lists/U_frmelencocordoli.h"
#include "dialogs/lists/U_frmelencoterreni.h"
#include "dialogs/lists/U_frmelencotipitiranti.h"
#include "dialogs/lists/U_frmelencotiranti.h"
#include "foundation/Zu_formato.h"
#include "foundation/Zu_lingua.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Materiali.h"
#include "model/Opzioni.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/StatoModello.h"
#include "model/U_gestionefasi.h"
#include "model/Zu_files.h"
#include "tests/app/FinestraDiProva.h"
#include "tests/app/programma/ProgrammaDiProva.h"
#include "tests/common/WindowKit.h"

namespace test_percorsi {

using finestra::Voce;

// ---- what a step expects of the model ------------------------------------------------

using Valore = std::variant<std::int64_t, double, std::string>;
Valore V(std::int32_t v) { return std::int64_t(v); }
Valore V(double v) { return v; }
Valore V(const std::string& v) { return v; }
Valore V(const char* v) { return std::string(v); }

std::string Testo(const Valore& v) {
  if (const auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
  if (const auto* d = std::get_if<double>(&v)) return FormatFixed(*d, 15, 9);
  return "\"" + std::get<std::string>(v) + "\"";
}

// Doubles typed in a unit other than the stored one go through a factor:
// equal to the last few ulps.
bool Uguali(const Valore& a, const Valore& b) {
  const auto* x = std::get_if<double>(&a);
  const auto* y = std::get_if<double>(&b);
  if (x && y) return std::abs(*x - *y) <= 1e-12 * std::max(1.0, std::abs(*y));
  return a == b;
}

// One field of the model: its name, how to read it, what it must hold.
struct Campo {
  std::string nome;
  std::function<Valore()> leggi;
  Valore atteso;
};
#define CAMPO(espressione, valore) \
  Campo { #espressione, [] { return V(espressione); }, V(valore) }

void Controlla(const std::string& passo, const std::vector<Campo>& campi) {
  for (const Campo& c : campi) {
    const Valore letto = c.leggi();
    EXPECT_TRUE(Uguali(letto, c.atteso))
        << passo << ": " << c.nome << " is " << Testo(letto) << ", typed " << Testo(c.atteso);
  }
}

// ---- driving the program ------------------------------------------------------------

// A number as the user types it, with the program's decimal separator.
QString N(const char* numero) { return QString::fromLatin1(numero).replace('.', QChar::fromLatin1(DecimalSeparator())); }

template <class T>
T* Aperta() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* t = dynamic_cast<T*>(w); t && t->isVisible()) return t;
  return nullptr;
}

// Run with each decimal separator an engineer's desktop may give.
class Percorso : public finestra::FinestraTest, public ::testing::WithParamInterface<char> {
 protected:
  void SetUp() override {
    FinestraTest::SetUp();
    AzzeraRegistro();
    InstallaProgramma();
    std::filesystem::create_directories(Cartella());
    separatore_ = DecimalSeparator();
    SetDecimalSeparator(GetParam());
  }
  void TearDown() override {
    SetDecimalSeparator(separatore_);
    FinestraTest::TearDown();
    programma::TogliRelazione();
  }

  static std::string Cartella() { return QCoreApplication::applicationDirPath().toStdString() + "/percorsi"; }
  static void Foto(QWidget& w, const std::string& nome) {
    kit::Screenshot(w, "percorsi/" + nome + (GetParam() == '.' ? "" : "_virgola"));
  }

  // Runs an Italian menu item as the user does: the menu refreshed, the
  // item enabled, triggered.
  void Menu(const char* menu, const char* voce) {
    finestra->AggiornaMenu();
    QAction* a = Voce(finestra->MainMenu1(), QString::fromUtf8(menu), QString::fromUtf8(voce));
    ASSERT_TRUE(a) << menu << "/" << voce;
    ASSERT_TRUE(a->isEnabled()) << menu << "/" << voce;
    a->trigger();
    QApplication::processEvents();
  }
  // Clicks a button of the tool bar.
  void Bottone(const char* nome) {
    finestra->AggiornaMenu();
    auto* b = finestra->ToolBarMenu()->findChild<QToolButton*>(nome);
    ASSERT_TRUE(b && b->isEnabled()) << nome;
    kit::Click(b);
    QApplication::processEvents();
  }
  // Plays the next modal dialog: shown, `scrivi` typing into it,
  // photographed, accepted.
  void Dialogo(const std::string& foto, std::function<void(TZUForm&)> scrivi) {
    ui.QueueDialog([this, foto, scrivi = std::move(scrivi)](QDialog& d) {
      kit::Show(d);
      auto& form = static_cast<TZUForm&>(d);
      scrivi(form);
      Foto(d, foto);
      const int r = kit::PressAccept(d);
      EXPECT_EQ(r, mrOk) << foto << " stays open";
      return r;
    });
  }
  // Types into a form's edit, on its page when it has pages, and leaves it.
  static void Scrivi(TZUForm& f, const char* edit, const QString& testo) {
    TZUEdit* e = f.Edit(edit);
    ASSERT_TRUE(e) << edit;
    if (QTabWidget* pagine = f.Pages())
      for (int i = 0; i < pagine->count(); ++i)
        if (pagine->widget(i)->isAncestorOf(e)) pagine->setCurrentIndex(i);
    kit::Type(e, testo);
    kit::Leave(e);
  }
  // A data window the command opened: photographed, `scrivi` typing into
  // it, closed as the user closes it (which keeps what was typed).
  template <class T>
  void Finestra(const std::string& foto, const std::function<void(T&)>& scrivi) {
    T* f = Aperta<T>();
    ASSERT_TRUE(f) << foto;
    kit::Show(*f);
    scrivi(*f);
    Foto(*f, foto);
    EXPECT_TRUE(f->close()) << foto;
    QApplication::processEvents();
  }

  // A list window the command opened: `usa` working in it (a row's dialog
  // queued, the button that opens it pressed), photographed, closed.
  template <class T>
  void Elenco(const std::string& foto, const std::function<void(T&)>& usa) {
    T* elenco = Aperta<T>();
    ASSERT_TRUE(elenco) << foto;
    usa(*elenco);
    Foto(*elenco, foto);
    elenco->close();
  }
  static void Premi(QWidget& elenco, const char* bottone) { kit::Click(elenco.findChild<QPushButton*>(bottone)); }

  // The fields a step typed: checked now, and kept to be checked again on
  // the project reopened.
  void Passo(const std::string& passo, std::vector<Campo> campi) {
    Controlla(passo, campi);
    passi_.emplace_back(passo, std::move(campi));
  }
  void RicontrollaTutti(const std::string& dove) {
    for (const auto& [passo, campi] : passi_) Controlla(dove + ", " + passo, campi);
  }

  // The end of a step: the project marked modified, no message box shown.
  void Modificato(const char* passo) {
    EXPECT_EQ(LavoroModificato, 1) << passo;
    LavoroModificato = 0;
    const std::vector<std::string> testi = Testi();
    EXPECT_EQ(testi.size(), messaggi_) << passo << ": " << testi.back();
    messaggi_ = testi.size();
  }

  std::size_t messaggi_ = 0;
  char separatore_ = '.';
  std::vector<std::pair<std::string, std::vector<Campo>>> passi_;
};

// ---- the path --------------------------------------------------------------------

TEST_P(Percorso, ANewAnchoredPileWallTypedSavedAndReopened) {
  // First start: no settings file, so the language question comes first.
  ASSERT_FALSE(std::filesystem::exists(PathImpostazioni()));
  ui.QueueDialog([this](QDialog& d) {
    kit::Show(d);
    EXPECT_EQ(kit::Find<TRadioG>(&d, "RadioGroup1")->ItemIndex(), -1);
    kit::ChooseItem(kit::Find<TRadioG>(&d, "RadioGroup1"), 0);
    Foto(d, "lingua");
    kit::Click(d.findChild<QPushButton*>("btOK"));
    return d.result();
  });
  ui.QueueDialog([this](QDialog& d) {
    kit::Show(d);
    Foto(d, "informazioni");
    return 1;
  });
  // "Crea Nuovo Lavoro" is the start dialog's accept button.
  Dialogo("nuovo", [](TZUForm& d) { kit::Type(d.Edit("EdProgetto"), "Paratia via Roma"); });
  TfrmMain& window = Avvia();
  Attendi([&] { return ui.DialogsRun() >= 3; });
  ASSERT_EQ(ui.DialogsRun(), 3);
  EXPECT_EQ(Lingua, 0);
  EXPECT_TRUE(window.MainMenu1()->isVisibleTo(&window));
  EXPECT_EQ(window.windowTitle().toStdString(), "Velmo * QOR 16.0  - []");
  EXPECT_EQ(LavoroModificato, 0) << "a new project is not modified";
  EXPECT_TRUE(Agganci().graficaAperta());
  Passo("start", {CAMPO(DatiGenerali.progetto, "Paratia via Roma")});
  const StatoModello appenaCreato = StatoModello::Cattura();

  // General data: a data window, each field kept as it is left.
  Menu("&Dati", "Dati generali");
  Finestra<TfrmDatiGen>("dati_generali", [](TfrmDatiGen& f) {
    Scrivi(f, "EdDitta", "Geostudio S.r.l.");
    Scrivi(f, "EdComune", "Città di Castello");
    Scrivi(f, "EdProgettista", "Ing. Anna Neri");
    Scrivi(f, "EdDirettore", "Ing. Luca Bianchi");
    Scrivi(f, "EdImpresa", "Scavi & Fondazioni");
  });
  const std::vector<Campo> generali = {
                                CAMPO(DatiGenerali.progetto, "Paratia via Roma"),
                                CAMPO(DatiGenerali.ditta, "Geostudio S.r.l."),
                                CAMPO(DatiGenerali.comune, "Città di Castello"),
                                CAMPO(DatiGenerali.progettista, "Ing. Anna Neri"),
                                CAMPO(DatiGenerali.direttoreLavori, "Ing. Luca Bianchi"),
                                CAMPO(DatiGenerali.impresa, "Scavi & Fondazioni"),
                            };
  Passo("general data", generali);
  Modificato("general data");

  // The wall type: piles, a check of a given wall, on the subgrade moduli
  // the engineer gives.
  Dialogo("tipologia", [](TZUForm& d) {
    kit::ChooseItem(d.Radio("RgTipo"), PARATIA_PALI);
    kit::ChooseItem(d.Radio("RgProblema"), PROBLEMA_VERIFICA);
    kit::Click(d.Check("CbWinkler"));
  });
  Bottone("ToolButton4");
  Passo("wall type", {
                         CAMPO(Tipologia.tipo, PARATIA_PALI),
                         CAMPO(Lavoro.tipoProblema, PROBLEMA_VERIFICA),
                         CAMPO(Lavoro.winklerNota, 1),
                     });
  EXPECT_EQ(window.Panel4->text(), "VERIFICA");
  EXPECT_EQ(window.Panel5->text(), "PALI");
  Modificato("wall type");

  // Geometry: the embedment is typed only in a check.
  Menu("&Geometria", "Geometria");
  Finestra<TfrmPaliMicropali>("geometria", [this](TfrmPaliMicropali& f) {
    Scrivi(f, "EdAltezza", N("6.5"));
    Scrivi(f, "EdLunghezza", N("24"));
    Scrivi(f, "EdInfissione", N("5.5"));
    // The spacing first: a diameter over it is pulled back to it.
    Scrivi(f, "EdInterasse", N("1.2"));
    Scrivi(f, "EdDiametro", N("80"));
    // The capping beam on the piles' heads, defined from here.
    Dialogo("cordolo_testa", [](TZUForm& d) {
      Scrivi(d, "ZUEdit2", N("100"));
      Scrivi(d, "ZUEdit3", N("60"));
    });
    kit::Click(f.Button("BtCordolo"));
  });
  Passo("geometry", {
                            CAMPO(Dimensioni.altezzaFuoriTerra, 6.5),
                            CAMPO(Dimensioni.lunghezza, 24.0),
                            CAMPO(Dimensioni.infissione, 5.5),
                            CAMPO(Dimensioni.altezzaTotale, 12.0),
                            CAMPO(Tipologia.diametro, 80.0),
                            CAMPO(Tipologia.interasse, 1.2),
                            CAMPO(Tipologia.tipo, PARATIA_PALI),
                            CAMPO(Tipologia.cordolo, 1),
                            CAMPO(Cordoli[0].Base, 100.0),
                            CAMPO(Cordoli[0].Altezza, 60.0),
                        });
  Modificato("geometry");

  // Materials: a concrete class brings its strength.
  Dialogo("materiali", [](TZUForm& d) {
    kit::PickItem(d.Combo("CoClasseCls"), 5);
    Scrivi(d, "EdPesoCls", N("2450"));
    Scrivi(d, "EdN", N("12"));
  });
  Bottone("btMat");
  Passo("materials", {
                             CAMPO(Materiali.classeCls, 5),
                             CAMPO(Materiali.rbk, 305.91),
                             CAMPO(Materiali.pesoCls, 2450.0),
                             CAMPO(Materiali.n, 12.0),
                         });
  Modificato("materials");

  // Two soils: the project's first renamed and edited, a second added.
  Bottone("btTerr");
  Elenco<TfrmElencoTerreni>("terreni", [this](auto& elenco) {
    Dialogo("terreno_1", [](TZUForm& d) {
      Scrivi(d, "ZUEdit1", "Sabbia limosa");
      Scrivi(d, "ZUEdit2", N("1850"));
      Scrivi(d, "ZUEdit3", N("2050"));
      Scrivi(d, "ZUEdit4", N("32"));
    });
    elenco.Griglia()->SetCurrentDataRow(1);
    Premi(elenco, "btmodifica");
    Dialogo("terreno_2", [](TZUForm& d) {
      Scrivi(d, "ZUEdit1", "Argilla");
      Scrivi(d, "ZUEdit2", N("1950"));
      Scrivi(d, "ZUEdit3", N("2000"));
      Scrivi(d, "ZUEdit4", N("24"));
      Scrivi(d, "ZUEdit6", N("0.15"));
    });
    Premi(elenco, "btaggiungi");
  });
  ASSERT_EQ(Terreni.Count(), 2);
  Passo("soils", {
                         CAMPO(Terreni[0].nome, "Sabbia limosa"),
                         CAMPO(Terreni[0].gamma, 1850.0),
                         CAMPO(Terreni[0].gammaSat, 2050.0),
                         CAMPO(Terreni[0].phi, 32.0),
                         CAMPO(Terreni[0].c, 0.0),
                         CAMPO(Terreni[1].nome, "Argilla"),
                         CAMPO(Terreni[1].gamma, 1950.0),
                         CAMPO(Terreni[1].gammaSat, 2000.0),
                         CAMPO(Terreni[1].phi, 24.0),
                         CAMPO(Terreni[1].c, 0.15),
                     });
  Modificato("soils");

  // The layers: the first made thinner, the second of clay on both sides.
  Bottone("btStrat");
  Finestra<TfrmStratigrafia>("stratigrafia", [this](TfrmStratigrafia& f) {
    ZUGrid* g = f.Grid("ZUGrid1");
    ASSERT_EQ(g->DataRowCount(), 2);
    kit::TypeCell(g, 2, 1, N("3.5"));
    g->CommitEdit();
    for (int lato : {5, 6}) {
      kit::TypeCell(g, lato, 2, QString());
      kit::Key(Qt::Key_Return, g);
      QComboBox* combo = g->findChild<QComboBox*>("inplaceCombo");
      ASSERT_TRUE(combo && combo->isVisible());
      kit::Key(Qt::Key_End, combo);
      kit::Key(Qt::Key_Return, combo);
    }
    // The second layer's subgrade moduli, in its details.
    Dialogo("dettagli_strato", [](TZUForm& d) {
      Scrivi(d, "ZUEdit1", N("4.5"));
      Scrivi(d, "ZUEdit2", N("6"));
    });
    g->SetCurrentDataRow(2);
    kit::Click(f.Button("Button1"));
  });
  Passo("layers", {
                          CAMPO(Superfici.Count(), 2),
                          CAMPO(Superfici[0].Spessore, 3.5),
                          CAMPO(Superfici[0].TerrenoMonte, 0),
                          CAMPO(Superfici[0].TerrenoValle, 0),
                          CAMPO(Superfici[1].TerrenoMonte, 1),
                          CAMPO(Superfici[1].TerrenoValle, 1),
                          CAMPO(Superfici[1].KwMonte, 4.5),
                          CAMPO(Superfici[1].KwValle, 6.0),
                      });
  Modificato("layers");

  // The water table, on both sides, in flow (a check's choice), with the
  // hydraulic checks.
  Dialogo("falda", [](TZUForm& d) {
    kit::Click(d.Check("ZUCheck2"));
    Scrivi(d, "ZUEdit1", N("2.5"));
    Scrivi(d, "ZUEdit2", N("8"));
    kit::ChooseItem(d.Radio("RadioG1"), 1);
    kit::Click(d.Check("ZUCheck1"));
  });
  Bottone("btFalda");
  Passo("water", {
                         CAMPO(Lavoro.falda, 1),
                         CAMPO(Falda.profonditaMonte, 2.5),
                         CAMPO(Falda.profonditaValle, 8.0),
                         CAMPO(Falda.tipoFalda, 1),
                         CAMPO(OpzioniIdrauliche.verificheIdrauliche, 1),
                     });
  Modificato("water");

  // An anchor type of strands, checked for given lengths.
  Menu("&Dati", "Tipologia Tiranti");
  Elenco<TfrmElencoTipiTiranti>("tipi_tiranti", [this](auto& elenco) {
    Dialogo("tipo_tirante", [](TZUForm& d) {
      Scrivi(d, "ZUEdit13", "Trefoli 4x0.6");
      Scrivi(d, "ZUEdit12", N("4"));
      Scrivi(d, "ZUEdit18", N("16"));
      kit::ChooseItem(d.Radio("RadioG5"), TIRANTE_VERIFICA);
    });
    Premi(elenco, "btAggiungi");
  });
  ASSERT_EQ(TipiTiranti.Count(), 2);
  Passo("anchor type", {
                           CAMPO(TipiTiranti[1].nome, "Trefoli 4x0.6"),
                           CAMPO(TipiTiranti[1].tipo, TIRANTE_ATTIVO_TREFOLI),
                           CAMPO(TipiTiranti[1].nTrefoli, 4),
                           CAMPO(TipiTiranti[1].diametroPerforazione, 16.0),
                           CAMPO(TipiTiranti[1].calcolo, TIRANTE_VERIFICA),
                       });
  Modificato("anchor type");

  // A second capping beam, 3 m down, for the anchors to bear on.
  Bottone("btCordoli");
  Elenco<TfrmElencoCordoli>("cordoli", [this](auto& elenco) {
    Dialogo("cordolo", [](TZUForm& d) {
      Scrivi(d, "ZUEdit1", N("3"));
      Scrivi(d, "ZUEdit2", N("60"));
      Scrivi(d, "ZUEdit3", N("70"));
    });
    Premi(elenco, "btAggiungi");
  });
  Passo("capping beam", {
                            CAMPO(Lavoro.nCordoli, 2),
                            CAMPO(Cordoli[1].Quota, 3.0),
                            CAMPO(Cordoli[1].Materiale, CORDOLO_CA),
                            CAMPO(Cordoli[1].Base, 60.0),
                            CAMPO(Cordoli[1].Altezza, 70.0),
                        });
  Modificato("capping beam");

  // The anchor row on it, of the new type: its level follows the beam.
  Bottone("btTira");
  Elenco<TfrmElencoTiranti>("tiranti", [this](auto& elenco) {
    Dialogo("tirante", [](TZUForm& d) {
      kit::PickItem(d.Combo("ZUCombo1"), 1);
      Scrivi(d, "ZUEdit1", N("2"));
      Scrivi(d, "ZUEdit2", N("2.4"));
      Scrivi(d, "ZUEdit4", N("1.2"));
      Scrivi(d, "ZUEdit3", N("20"));
      Scrivi(d, "ZUEdit7", N("25000"));
      Scrivi(d, "ZUEdit12", N("14"));
      Scrivi(d, "ZUEdit13", N("8"));
    });
    Premi(elenco, "btAggiungi");
  });
  ASSERT_EQ(FileTiranti.Count(), 1);
  Passo("anchor row", {
                          CAMPO(FileTiranti[0].tipo, 1),
                          CAMPO(FileTiranti[0].cordolo, 2),
                          CAMPO(FileTiranti[0].quota, 3.0),
                          CAMPO(FileTiranti[0].interasse, 2.4),
                          CAMPO(FileTiranti[0].franco, 1.2),
                          CAMPO(FileTiranti[0].inclinazione, 20.0),
                          CAMPO(FileTiranti[0].tiroIniziale, 25000.0),
                          CAMPO(FileTiranti[0].lunghezza, 14.0),
                          CAMPO(FileTiranti[0].fondazione, 8.0),
                      });
  Modificato("anchor row");

  // The phases generated, the anchors tensioned as soon as they are in.
  ui.QueueDialog([this](QDialog& d) {
    kit::Show(d);
    ui.QueueDialog([this](QDialog& tiro) {
      kit::Show(tiro);
      auto& f = static_cast<TZUForm&>(tiro);
      kit::ChooseItem(f.Radio("RadioG1"), FASI_TIRO_PRIMA);
      Foto(tiro, "tipo_tiro");
      return kit::PressAccept(tiro);
    });
    QAction* genera = d.findChild<QAction*>("Generazioneautomatica1");
    EXPECT_TRUE(genera && genera->isEnabled());
    if (genera) genera->trigger();
    Foto(d, "fasi");
    return kit::PressAccept(d);
  });
  Menu("Fasi di Scavo", "Definizione Fasi");
  struct Operazione {
    std::int32_t fase, tipo, azione, elemento;
    double hScavo, tiro;
  };
  const Operazione attese[] = {
      {0, FASE_SCAVO, AZIONE_INSERIMENTO, -1, 3.0, 0},
      {1, FASE_TIRANTE, AZIONE_INSERIMENTO, 0, 3.0, 0},
      {1, FASE_TIRANTE, AZIONE_TESATURA, 0, 3.0, 25000},
      {2, FASE_SCAVO, AZIONE_INSERIMENTO, -1, 6.5, 0},
      {3, FASE_TIRANTE, AZIONE_CADUTE, 0, 6.5, 25000},
  };
  ASSERT_EQ(OperazioniFase.size(), std::size(attese));
  std::vector<Campo> fasi = {CAMPO(Lavoro.nOperazioniFase, 5), CAMPO(Lavoro.nFasi, 4)};
  for (std::size_t i = 0; i < std::size(attese); ++i) {
    const Operazione a = attese[i];
    const std::string n = "operation " + std::to_string(i) + " ";
    fasi.push_back({n + "fase", [i] { return V(OperazioniFase[i].fase); }, V(a.fase)});
    fasi.push_back({n + "tipo", [i] { return V(OperazioniFase[i].tipo); }, V(a.tipo)});
    fasi.push_back({n + "azione", [i] { return V(OperazioniFase[i].azione); }, V(a.azione)});
    fasi.push_back({n + "elemento", [i] { return V(OperazioniFase[i].elemento); }, V(a.elemento)});
    fasi.push_back({n + "hScavo", [i] { return V(OperazioniFase[i].hScavo); }, V(a.hScavo)});
    fasi.push_back({n + "tiro", [i] { return V(OperazioniFase[i].tiro); }, V(a.tiro)});
  }
  Passo("phases", std::move(fasi));
  Modificato("phases");

  // Saved under a new name, typed without the extension, with a blank and
  // an accent (the project file holds its folder in the file's code page).
  const std::string path = lavori / "Paratia città.zuq";
  ui.QueueFileName(lavori / "Paratia città");
  Bottone("btSalvaCome");
  EXPECT_EQ(PathLavoro, path);
  EXPECT_EQ(window.windowTitle().toStdString(), "Velmo * QOR 16.0 - [" + path + "]");
  EXPECT_EQ(LavoroModificato, 0);
  const std::filesystem::path cartella = lavori / "Paratia città";
  EXPECT_TRUE(std::filesystem::is_directory(cartella / "_relazione"));
  const std::vector<std::uint8_t> file = ReadBytes(cartella / "dati.dat");
  EXPECT_FALSE(file.empty());
  // One dialog asked: the save dialog of a new project, offering no name.
  ASSERT_EQ(ui.FileRequests().size(), 1u);
  const ScriptedServices::FileRequest salva = ui.FileRequests()[0];
  EXPECT_TRUE(salva.save);
  EXPECT_EQ(salva.request.fileName, "");
  ASSERT_TRUE(ListaRecenti.has_value());
  EXPECT_EQ(*ListaRecenti, std::vector<std::string>{path});
  const std::vector<std::uint8_t> salvati = ProjectBytes();
  const StatoModello salvato = StatoModello::Cattura();

  // "Nuovo" on the saved project writes nothing (the data file, removed
  // here, stays away until put back), then starts from the defaults.
  std::filesystem::remove(cartella / "dati.dat");
  ui.QueueAnswer(IDYES);
  Bottone("btNuovo");
  EXPECT_EQ(Testi().back(), "Avviare un nuovo lavoro?");
  EXPECT_FALSE(std::filesystem::exists(cartella / "dati.dat"));
  WriteBytes(cartella / "dati.dat", file);
  messaggi_ = Testi().size();
  EXPECT_TRUE(PathLavoro.empty());
  EXPECT_EQ(window.windowTitle().toStdString(), "Velmo * QOR 16.0  - []");
  EXPECT_EQ(Terreni.Count(), 1);
  EXPECT_TRUE(FileTiranti.IsEmpty());
  EXPECT_TRUE(OperazioniFase.empty());
  // Nothing of the wall is left; the descriptive texts stay for the next
  // project, as the start dialog keeps them, and so do the hydraulic-check
  // options, which take their defaults at the program's start only.
  EXPECT_EQ(StatoModello::Cattura().Differenze(appenaCreato),
            (std::vector<std::string>{"DatiGenerali", "OpzioniIdrauliche"}));
  Controlla("new", generali);

  // "Apri" of the saved file: what was typed comes back, byte for byte.
  ui.QueueFileName(path);
  Bottone("btApri");
  EXPECT_EQ(Testi().size(), messaggi_) << "an unmodified project opens without a question";
  EXPECT_EQ(PathLavoro, path);
  EXPECT_EQ(window.windowTitle().toStdString(), "Velmo * QOR 16.0  - [" + path + "]");
  EXPECT_EQ(window.Panel4->text(), "VERIFICA");
  EXPECT_TRUE(Agganci().graficaAperta());
  // Drawn, the wall reopened is still the one saved.
  window.resize(1280, 800);
  Foto(window, "riaperto");
  EXPECT_EQ(LavoroModificato, 0);
  EXPECT_EQ(ProjectBytes(), salvati);
  EXPECT_EQ(StatoModello::Cattura().Differenze(salvato), std::vector<std::string>{});
  RicontrollaTutti("reopened");
  ASSERT_EQ(ui.FileRequests().size(), 2u);
  EXPECT_FALSE(ui.FileRequests()[1].save);
  EXPECT_EQ(ui.FileRequests()[1].request.filter, salva.request.filter);
  EXPECT_EQ(*ListaRecenti, std::vector<std::string>{path}) << "opened again, listed once";
}

INSTANTIATE_TEST_SUITE_P(Separatori, Percorso, ::testing::Values('.', ','),
                         [](const auto& info) { return std::string(info.param == '.' ? "Punto" : "Virgola"); });

}  // namespace test_percorsi
