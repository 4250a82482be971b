// A value typed into a data window and not yet left, when the user reaches
// for a command of the main window (the window's field keeps its focus, the
// main window becomes the active one): the open windows commit it before
// the command runs, exactly as leaving the field does, so the value is in
// the saved file, or the save question comes and its "Yes" saves it; never
// silently gone. Every data window of the model, every kind of field it
// has (bound edit, text field, grid cell, grid drop-down list), against
// every command that writes, replaces or closes the project, on the tests'
// wall with stored results saved as a job. The comparison is the file as
// the same value typed and left would make it.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/Comandi.h"
#include "app/Progetto.h"
#include "controls/Radiog.h"
#include "controls/Zu_form.h"
#include "controls/Zu_msg.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "foundation/Zu_lingua.h"
#include "model/Dati.h"
#include "model/StatoModello.h"
#include "model/U_statusfile.h"
#include "model/Zu_files.h"
#include "tests/app/programma/ProgrammaDiProva.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_InserimentiInCorso {

constexpr char kDomandaSalva[] = "Vuoi salvare i dati su file ?";

// Shows the tab pages that hold `controllo`.
void MostraPagina(QWidget& finestra, QWidget* controllo) {
  for (QTabWidget* p : finestra.findChildren<QTabWidget*>())
    for (int i = 0; i < p->count(); ++i)
      if (p->widget(i)->isAncestorOf(controllo)) p->setCurrentIndex(i);
}

// One field of a data window, and how the user types into it without
// leaving it.
struct Campo {
  std::string nome;
  const char* menu;
  const char* voce;
  const char* finestra;
  OpzioniProva muro;
  std::function<void(TZUForm&)> scrivi;
};

void PrintTo(const Campo& c, std::ostream* os) { *os << c.nome; }

// A bound edit (a number or a text): the text typed over its content.
Campo Edit(std::string nome, const char* menu, const char* voce, const char* finestra, OpzioniProva muro,
           const char* edit, const char* testo) {
  return {std::move(nome), menu, voce, finestra, muro, [edit, testo](TZUForm& f) {
            TZUEdit* e = f.Edit(edit);
            ASSERT_NE(e, nullptr) << edit;
            MostraPagina(f, e);
            ASSERT_TRUE(e->isEnabled()) << edit;
            kit::Type(e, QString::fromUtf8(testo));
          }};
}

// A grid cell: the in-place edit opened by typing and left open.
Campo Cella(std::string nome, const char* menu, const char* voce, const char* finestra, const char* griglia,
            int col, int row, const char* testo) {
  return {std::move(nome), menu, voce, finestra, {}, [=](TZUForm& f) {
            ZUGrid* g = f.Grid(griglia);
            ASSERT_NE(g, nullptr) << griglia;
            MostraPagina(f, g);
            kit::TypeCell(g, col, row, QString::fromUtf8(testo));
            ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr) << "the cell's editor is open";
          }};
}

// A grid's drop-down cell: opened by Enter, the next item picked by the
// arrow key, the list left open.
Campo Tendina(std::string nome, const char* menu, const char* voce, const char* finestra, const char* griglia,
              int col, int row) {
  return {std::move(nome), menu, voce, finestra, {}, [=](TZUForm& f) {
            ZUGrid* g = f.Grid(griglia);
            ASSERT_NE(g, nullptr) << griglia;
            g->setFocus(Qt::MouseFocusReason);
            g->SetCurrentDataRow(row);
            while (g->CurrentDataCol() < col) kit::Key(Qt::Key_Right, g);
            kit::Key(Qt::Key_Return, g);
            ASSERT_EQ(QApplication::focusWidget()->objectName(), "inplaceCombo");
            kit::Key(Qt::Key_Down);
          }};
}

Campo Lunghezza(const char* testo) {
  return Edit("Geometria_pali", "&Geometria", "Geometria", "frmPaliMicropali", {}, "EdLunghezza", testo);
}

std::vector<Campo> Campi() {
  const char *dati = "&Dati", *geometria = "&Geometria", *voceGeometria = "Geometria";
  return {
      Edit("DatiGenerali_testo", dati, "Dati generali", "frmDatiGen", {}, "EdProgetto", "TYPED NAME"),
      Lunghezza("33"),
      Edit("Geometria_pali_sfalsati", geometria, voceGeometria, "frmPaliMicropali", {.tipo = TipoProva::PaliSfalsati},
           "EdInterasseFile", "0.9"),
      Edit("Geometria_micropali", geometria, voceGeometria, "frmPaliMicropali", {.tipo = TipoProva::Micropali},
           "EdDiametro", "30"),
      // the stem's height: its exit handler derives the stem's base
      Edit("Geometria_pali_con_muro", geometria, voceGeometria, "frmPaliMicropali", {.tipo = TipoProva::PaliConMuro},
           "EdAltezzaMuro", "3"),
      Edit("Geometria_setto", geometria, voceGeometria, "frmSetto", {.tipo = TipoProva::Setto}, "EdSpessore", "0.9"),
      Edit("Geometria_acciaio", geometria, voceGeometria, "frmGenerica", {.tipo = TipoProva::Acciaio}, "EdInerzia",
           "30000"),
      Edit("Geometria_sezioneT_intero", geometria, voceGeometria, "frmSezioneT", {.tipo = TipoProva::SezioneT},
           "EdNElementi", "9"),
      Edit("Geometria_generica", geometria, voceGeometria, "frmGenericaTratti", {.tipo = TipoProva::Generica},
           "EdInfissione", "6"),
      Cella("ProfiloTerreno_cella", dati, "Profilo terreno", "frmProfilo", "ZUGrid1", 3, 3, "2"),
      Cella("Stratigrafia_cella", dati, "Stratigrafia", "frmStratigrafia", "ZUGrid1", 2, 1, "3.5"),
      Tendina("Stratigrafia_tendina", dati, "Stratigrafia", "frmStratigrafia", "ZUGrid1", 5, 1),
  };
}

// What must hold after a command: the value in the file the command's save
// wrote, or (the project still open) in the model, marked modified.
enum class Esito { Salvato, DomandaESalvato, Modificato };

// The program started on the tests' wall saved as a job, with the field
// `campo` (by default the pile wall's length).
class Inserimento : public programma::ProgrammaTest {
 public:
  using ProgrammaTest::finestra;

 protected:
  void SetUp() override {
    ProgrammaTest::SetUp();
    Avvia();
    CostruisciParatiaProva(campo.muro);
    zuq_ = SalvaProgetto("Paratia");
    dati_ = CartellaLavoro.GetCartellaLavoro() + "/dati.dat";
    base_ = ReadBytes(dati_);
    modello_ = StatoModello::Cattura();
    ASSERT_TRUE(Lavoro.risultati);
    ASSERT_TRUE(ProjectBytes() == base_);
  }

  // The project as saved, open and unmodified, with no window but the
  // graphics window; the file as saved.
  void Riparti() {
    ChiudiFinestre(false);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    modello_.Ripristina();
    PathLavoro = zuq_;
    CartellaLavoro.SetCartellaLavoro(zuq_);
    // The program's own save, so that it knows the file on disk as its own.
    ASSERT_EQ(ProjectSave(), 1);
    LavoroModificato = 0;
    ASSERT_TRUE(ProjectBytes() == base_);
  }

  // The field's window opened by its menu item (kept in `aperta`) and the
  // value typed; the field keeps the focus.
  void Scrivi() {
    Menu(campo.menu, campo.voce);
    TZUForm* f = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->objectName() == QLatin1String(campo.finestra)) f = qobject_cast<TZUForm*>(w);
    aperta = f;
    ASSERT_NE(f, nullptr) << campo.finestra << " did not open";
    kit::Show(*f);
    campo.scrivi(*f);
  }

  // The project as leaving the field makes it.
  std::vector<std::uint8_t> Lasciato() {
    Riparti();
    Scrivi();
    kit::Leave(QApplication::focusWidget());
    QApplication::processEvents();
    return ProjectBytes();
  }

  // Types the value, makes the main window the active one as a click on
  // it does, and runs `comando`.
  void ScriviEPoi(const std::function<void()>& comando) {
    Riparti();
    Scrivi();
    QApplication::setActiveWindow(finestra.get());
    QApplication::processEvents();
    comando();
    QApplication::processEvents();
  }

  // Types the value and runs `comando` ("Salva" from the menu, or the close
  // box) with the user's answers scripted; the messages the user was shown.
  std::vector<ScriptedServices::Message> ScriviESalvaOChiudi(const std::string& comando) {
    ScriptedServices utente;
    {
      ScopedPlatformServices servizi{utente};
      ScriviEPoi([&] {
        if (comando == "Salva")
          Menu("&File", "Salva");
        else
          finestra->close();
      });
    }
    return utente.Messages();
  }

  std::vector<std::uint8_t> File() const { return ReadBytes(dati_); }

  Campo campo = Lunghezza("33");
  // The field's window as Scrivi opened it.
  QPointer<TZUForm> aperta;
  std::string zuq_;
  std::string dati_;
  std::vector<std::uint8_t> base_;
  StatoModello modello_ = StatoModello::Cattura();
};

class InserimentiInCorso : public Inserimento, public ::testing::WithParamInterface<Campo> {
 protected:
  void SetUp() override {
    campo = GetParam();
    Inserimento::SetUp();
  }
};

// The language dialog answered with `inglese`.
ScriptedServices::DialogAnswer Lingua(bool inglese) {
  return [inglese](QDialog& d) {
    kit::ChooseItem(kit::Find<TRadioG>(&d, "RadioGroup1"), inglese ? 1 : 0);
    d.findChild<QPushButton*>("btOK")->click();
    return d.result();
  };
}

TEST_P(InserimentiInCorso, EveryProjectCommandKeepsTheValueTyped) {
  const std::vector<std::uint8_t> atteso = Lasciato();
  ASSERT_FALSE(atteso == base_) << "the value typed and left changes the project";

  struct Caso {
    const char* nome;
    std::function<void(Inserimento&, ScriptedServices&)> esegui;
    Esito esito;
  };
  const Caso casi[] = {
      {"Salva", [](Inserimento& t, ScriptedServices&) { t.Menu("&File", "Salva"); }, Esito::Salvato},
      {"Apri", [](Inserimento& t, ScriptedServices&) { t.Menu("&File", "Apri"); }, Esito::DomandaESalvato},
      {"Nuovo", [](Inserimento& t, ScriptedServices&) { t.Menu("&File", "Nuovo"); }, Esito::DomandaESalvato},
      {"File recenti",
       [](Inserimento& t, ScriptedServices& s) {
         s.QueueDialog([](QDialog& d) {
           d.findChild<QListWidget*>("ListBox1")->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
           d.findChild<QPushButton*>("btApri")->click();
           return d.result();
         });
         t.Menu("&File", "File recenti >>");
       },
       Esito::DomandaESalvato},
      {"Importa file txt",
       [](Inserimento& t, ScriptedServices&) { t.Menu("&File", "Importa file txt QOR 10"); },
       Esito::DomandaESalvato},
      {"Lingua",
       [](Inserimento& t, ScriptedServices& s) {
         s.QueueDialog(Lingua(true));
         t.Menu("Strumenti", "Lingua");
       },
       Esito::Modificato},
      // last: the program ends
      {"close box", [](Inserimento& t, ScriptedServices&) { t.finestra->close(); }, Esito::DomandaESalvato},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ScriptedServices utente;
    {
      ScopedPlatformServices servizi{utente};
      ScriviEPoi([&] { c.esegui(*this, utente); });
    }
    std::vector<std::string> domande;
    for (const auto& m : utente.Messages()) domande.push_back(m.text);
    const bool chiesto = std::find(domande.begin(), domande.end(), kDomandaSalva) != domande.end();
    switch (c.esito) {
      case Esito::Salvato:
        EXPECT_FALSE(chiesto);
        EXPECT_TRUE(File() == atteso) << "the file does not hold the value typed";
        break;
      case Esito::DomandaESalvato:
        EXPECT_TRUE(chiesto) << ::testing::PrintToString(domande);
        EXPECT_TRUE(File() == atteso) << "the file does not hold the value typed";
        break;
      case Esito::Modificato:
        EXPECT_TRUE(ProjectBytes() == atteso) << "the model does not hold the value typed";
        EXPECT_EQ(LavoroModificato, 1);
        ui.QueueDialog(Lingua(false));
        EseguiComando(Comando::Lingua);
        EXPECT_EQ(::Lingua, 0);
        break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Tutti, InserimentiInCorso, ::testing::ValuesIn(Campi()),
                         [](const ::testing::TestParamInfo<Campo>& info) { return info.param.nome; });

// The commands that neither read, write, replace nor close the model (help,
// about, the Window menu, the unit converter) leave the value typed where it
// is, still typed, and the project with its results, unmodified; the next
// command that saves takes it.
TEST_F(Inserimento, CommandsAwayFromTheModelLeaveTheValueTyped) {
  ScriviEPoi([&] {
    ASSERT_NE(aperta, nullptr);
    TZUEdit* edit = aperta->Edit("EdLunghezza");
    int senza = 0;
    for (int c = 0; c < int(Comando::Numero); ++c) {
      if (ConfermaPrima(Comando(c))) continue;
      ++senza;
      SCOPED_TRACE(c);
      finestra->Esegui(Comando(c));
      QApplication::processEvents();
      EXPECT_TRUE(edit->HasTypedText());
      EXPECT_EQ(Dimensioni.lunghezza, paratia_prova::kLunghezzaPianta);
      EXPECT_TRUE(Lavoro.risultati);
      EXPECT_EQ(LavoroModificato, 0);
    }
    EXPECT_GT(senza, 0);
    Menu("&File", "Salva");
  });
  EXPECT_EQ(Dimensioni.lunghezza, 33.0);
  EXPECT_FALSE(File() == base_) << "not saved";
  EXPECT_EQ(LavoroModificato, 0);
}

// A value out of range stops the command: the range message, nothing saved,
// the program still open without its questions, the user back in the field.
TEST_F(Inserimento, ARefusedValueStopsTheCommandAndKeepsTheFocusThere) {
  campo = Lunghezza("5000");
  for (const char* comando : {"Salva", "close box"}) {
    SCOPED_TRACE(comando);
    const std::vector<ScriptedServices::Message> messaggi = ScriviESalvaOChiudi(comando);
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_TRUE(messaggi[0].text.starts_with(kRangeMessage)) << messaggi[0].text;
    EXPECT_TRUE(File() == base_) << "written";
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(LavoroModificato, 0);
    QWidget* campoRifiutato = QApplication::focusWidget();
    ASSERT_NE(campoRifiutato, nullptr);
    EXPECT_EQ(campoRifiutato->objectName(), "EdLunghezza");
    EXPECT_EQ(QApplication::activeWindow(), campoRifiutato->window());
  }
}

// A value each field takes but its window's rules refuse (a flange as thick
// as the section is high, a stem face at 90°) stops the command as the
// window's closing does: its message, nothing saved, the program still open,
// the window active to mend it.
struct Regola {
  Campo campo;
  const char* messaggio;
};

void PrintTo(const Regola& r, std::ostream* os) { *os << r.campo.nome; }

class RegoleDellaFinestra : public Inserimento, public ::testing::WithParamInterface<Regola> {
 protected:
  void SetUp() override {
    campo = GetParam().campo;
    Inserimento::SetUp();
  }
};

TEST_P(RegoleDellaFinestra, ARuleOfTheWindowStopsTheCommand) {
  for (const char* comando : {"Salva", "close box"}) {
    SCOPED_TRACE(comando);
    const std::vector<ScriptedServices::Message> messaggi = ScriviESalvaOChiudi(comando);
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_EQ(messaggi[0].text, GetParam().messaggio);
    EXPECT_TRUE(File() == base_) << "written";
    EXPECT_TRUE(finestra->isVisible());
    ASSERT_NE(aperta, nullptr);
    EXPECT_TRUE(aperta->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), aperta.data());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tutte, RegoleDellaFinestra,
    ::testing::Values(Regola{Edit("SezioneT_ala", "&Geometria", "Geometria", "frmSezioneT",
                                  {.tipo = TipoProva::SezioneT}, "EdSpessoreAla", "150"),
                             "Lo spessore dell'ala deve essere minore dell'altezza totale"},
                      Regola{Edit("Muro_inclinazione", "&Geometria", "Geometria", "frmPaliMicropali",
                                  {.tipo = TipoProva::PaliConMuro}, "EdInclinazioneEsterna", "90"),
                             "L'inclinazione del paramento deve essere minore di 90°"},
                      // A pile of 10 cm under a cover of 3, stirrups of 10 mm and bars of 24.
                      Regola{Edit("Pali_diametro", "&Geometria", "Geometria", "frmPaliMicropali", {}, "EdDiametro",
                                  "10"),
                             "Il copriferro e le staffe non lasciano posto alle armature nel palo"},
                      // A hole of 5 cm round a tube of 88.8 mm.
                      Regola{Edit("Micropali_diametro", "&Geometria", "Geometria", "frmPaliMicropali",
                                  {.tipo = TipoProva::Micropali}, "EdDiametro", "5"),
                             "Il diametro esterno del tubolare deve essere minore del diametro di perforazione"},
                      // 5 cm between two layers of 24 mm bars at a cover of 3.
                      Regola{Edit("Setto_spessore", "&Geometria", "Geometria", "frmSetto", {.tipo = TipoProva::Setto},
                                  "EdSpessore", "0.05"),
                             "Al copriferro dato le armature delle due facce non entrano nello spessore della "
                             "paratia"}),
    [](const ::testing::TestParamInfo<Regola>& info) { return info.param.campo.nome; });

}  // namespace test_InserimentiInCorso
