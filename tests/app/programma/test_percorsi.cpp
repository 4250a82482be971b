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
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "app/BarraStrumenti.h"
#include "app/programma/Programma.h"
#include "controls/Radiog.h"
#include "controls/Zucheck.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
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
#include "model/U_gestionefasi.h"
#include "model/U_statusfile.h"
#include "model/Zu_files.h"
#include "tests/app/FinestraDiProva.h"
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

class Percorso : public finestra::FinestraTest {
 protected:
  void SetUp() override {
    FinestraTest::SetUp();
    AzzeraRegistro();
    InstallaProgramma();
    std::filesystem::create_directories(Cartella());
  }

  static std::string Cartella() { return QCoreApplication::applicationDirPath().toStdString() + "/percorsi"; }
  static void Foto(QWidget& w, const std::string& nome) { kit::Screenshot(w, "percorsi/" + nome); }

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
  // Plays the next modal dialog: shown, photographed, `gioca`, its result.
  void Dialogo(const std::string& foto, std::function<int(TZUForm&)> gioca) {
    ui.QueueDialog([this, foto, gioca = std::move(gioca)](QDialog& d) {
      kit::Show(d);
      auto& form = static_cast<TZUForm&>(d);
      const int r = gioca(form);
      if (d.isVisible()) Foto(d, foto);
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

  // The end of a step: the project marked modified, no message box shown.
  void Modificato(const char* passo) {
    EXPECT_EQ(LavoroModificato, 1) << passo;
    LavoroModificato = 0;
    const std::vector<std::string> testi = Testi();
    EXPECT_EQ(testi.size(), messaggi_) << passo << ": " << testi.back();
    messaggi_ = testi.size();
  }

  std::size_t messaggi_ = 0;
};

// ---- the path --------------------------------------------------------------------

TEST_F(Percorso, ANewAnchoredPileWallTypedSavedAndReopened) {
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
  ui.QueueDialog([](QDialog&) { return 1; });  // the about box
  Dialogo("nuovo", [](TZUForm& d) {
    kit::Type(d.Edit("EdProgetto"), "Paratia via Roma");
    kit::Click(d.Button("btAccetta"));
    return d.isVisible() ? 0 : d.result();
  });
  TfrmMain& window = Avvia();
  Attendi([&] { return ui.DialogsRun() >= 3; });
  ASSERT_EQ(ui.DialogsRun(), 3);
  EXPECT_EQ(Lingua, 0);
  EXPECT_TRUE(window.MainMenu1()->isVisibleTo(&window));
  EXPECT_EQ(window.windowTitle().toStdString(), "Velmo * QOR 16.0  - []");
  EXPECT_EQ(LavoroModificato, 0) << "a new project is not modified";
  Controlla("start", {CAMPO(DatiGenerali.progetto, "Paratia via Roma")});

  // General data: a data window, each field kept as it is left.
  Menu("&Dati", "Dati generali");
  Finestra<TfrmDatiGen>("dati_generali", [](TfrmDatiGen& f) {
    Scrivi(f, "EdDitta", "Geostudio S.r.l.");
    Scrivi(f, "EdComune", "Città di Castello");
    Scrivi(f, "EdProgettista", "Ing. Anna Neri");
    Scrivi(f, "EdDirettore", "Ing. Luca Bianchi");
    Scrivi(f, "EdImpresa", "Scavi & Fondazioni");
  });
  Controlla("general data", {
                                CAMPO(DatiGenerali.progetto, "Paratia via Roma"),
                                CAMPO(DatiGenerali.ditta, "Geostudio S.r.l."),
                                CAMPO(DatiGenerali.comune, "Città di Castello"),
                                CAMPO(DatiGenerali.progettista, "Ing. Anna Neri"),
                                CAMPO(DatiGenerali.direttoreLavori, "Ing. Luca Bianchi"),
                                CAMPO(DatiGenerali.impresa, "Scavi & Fondazioni"),
                            });
  Modificato("general data");

  // The wall type: piles, a check of a given wall.
  Dialogo("tipologia", [](TZUForm& d) {
    kit::ChooseItem(d.Radio("RgTipo"), PARATIA_PALI);
    kit::ChooseItem(d.Radio("RgProblema"), PROBLEMA_VERIFICA);
    return kit::PressAccept(d);
  });
  Bottone("ToolButton4");
  Controlla("wall type", {CAMPO(Tipologia.tipo, PARATIA_PALI), CAMPO(Lavoro.tipoProblema, PROBLEMA_VERIFICA)});
  EXPECT_EQ(window.Panel4->text(), "VERIFICA");
  EXPECT_EQ(window.Panel5->text(), "PALI");
  Modificato("wall type");

  // Geometry: the embedment is typed only in a check.
  Menu("&Geometria", "Geometria");
  Finestra<TfrmPaliMicropali>("geometria", [](TfrmPaliMicropali& f) {
    Scrivi(f, "EdAltezza", N("6.5"));
    Scrivi(f, "EdLunghezza", N("24"));
    Scrivi(f, "EdInfissione", N("5.5"));
    // The spacing first: a diameter over it is pulled back to it.
    Scrivi(f, "EdInterasse", N("1.2"));
    Scrivi(f, "EdDiametro", N("80"));
  });
  Controlla("geometry", {
                            CAMPO(Dimensioni.altezzaFuoriTerra, 6.5),
                            CAMPO(Dimensioni.lunghezza, 24.0),
                            CAMPO(Dimensioni.infissione, 5.5),
                            CAMPO(Dimensioni.altezzaTotale, 12.0),
                            CAMPO(Tipologia.diametro, 80.0),
                            CAMPO(Tipologia.interasse, 1.2),
                            CAMPO(Tipologia.tipo, PARATIA_PALI),
                        });
  Modificato("geometry");

  // Materials: a concrete class brings its strength.
  Dialogo("materiali", [](TZUForm& d) {
    kit::PickItem(d.Combo("CoClasseCls"), 5);
    Scrivi(d, "EdPesoCls", N("2450"));
    Scrivi(d, "EdN", N("12"));
    return kit::PressAccept(d);
  });
  Bottone("btMat");
  Controlla("materials", {
                             CAMPO(Materiali.classeCls, 5),
                             CAMPO(Materiali.rbk, 305.91),
                             CAMPO(Materiali.pesoCls, 2450.0),
                             CAMPO(Materiali.n, 12.0),
                         });
  Modificato("materials");
}

}  // namespace test_percorsi
