/*
 * Drives the program's main window as a user would, through menus, toolbars and dialogs, and reads
 * back which windows are open and what they show. Free functions look at the top-level widgets of
 * the application, while the fixture's methods click real menu items in the current language. Each
 * command goes through ApriMenu, which finds the item and drops its menu down, and answers for a
 * dialog are queued before the click that raises it. The project-opening methods build a wall with
 * complete results, save it, start a new project and load the file again, so that what a test then
 * sees has been through the reader.
 */
#include "tests/app/programma/PercorsiRisultati.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <filesystem>

#include "app/U_frmgrafica.h"
#include "controls/Radiog.h"
#include "controls/Zugrid.h"
#include "foundation/Zu_lingua.h"
#include "model/Dati.h"
#include "model/Opzioni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/Inviluppi.h"
#include "model/RisultatiPassi.h"
#include "tests/app/GraficaDiProva.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/ProgettoParatia.h"

namespace percorsi {

namespace {

// An open popup menu is a visible top-level widget too, so it is left out along with the main
// window.
bool Aperta(const QWidget* w, const QWidget* main) {
  return w != main && w->isVisible() && !qobject_cast<const QMenu*>(w);
}

// Texts must match exactly, mnemonic and spaces included: "Open " is found, "Open" is not. `dove`
// is written only on a match.
QAction* Cerca(QMenuBar* barra, const QString& menu, const QString& voce, QMenu** dove) {
  for (QAction* m : barra->actions())
    if (m->text() == menu && m->menu())
      for (QAction* a : m->menu()->actions())
        if (a->text() == voce) {
          *dove = m->menu();
          return a;
        }
  return nullptr;
}

}  // namespace

// Sorted because Qt gives top-level widgets in no particular order. Two windows of one class stay
// as two entries, which Aperte relies on to count them.
std::vector<std::string> FinestreAperte(const QWidget* main) {
  std::vector<std::string> classi;
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (Aperta(w, main)) classi.push_back(w->metaObject()->className());
  std::sort(classi.begin(), classi.end());
  return classi;
}

int Aperte(const QWidget* main, const char* classe) {
  const std::vector<std::string> classi = FinestreAperte(main);
  return int(std::count(classi.begin(), classi.end(), classe));
}

// With several windows of the class open, which one comes back is not defined; check Aperte first
// where that matters.
QWidget* Finestra(const QWidget* main, const char* classe) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (Aperta(w, main) && std::string(w->metaObject()->className()) == classe) return w;
  return nullptr;
}

// A missing button fails the test and still returns null, so the caller must check before using
// it.
QToolButton* Bottone(const QWidget* finestra, const QAction* comando) {
  for (QToolBar* barra : finestra->findChildren<QToolBar*>())
    if (auto* b = qobject_cast<QToolButton*>(barra->widgetForAction(const_cast<QAction*>(comando)))) return b;
  ADD_FAILURE() << "no button for " << comando->objectName().toStdString();
  return nullptr;
}

std::vector<std::string> Mostrato(const QWidget& w) {
  std::vector<std::string> t{w.windowTitle().toStdString()};
  for (const QLabel* l : w.findChildren<QLabel*>())
    t.push_back(l->objectName().toStdString() + "=" + l->text().toStdString());
  for (const QGroupBox* g : w.findChildren<QGroupBox*>()) t.push_back(g->title().toStdString());
  for (const QAbstractButton* b : w.findChildren<QAbstractButton*>())
    t.push_back(b->text().toStdString() + (b->isEnabled() ? "" : " (off)"));
  for (ZUGrid* g : w.findChildren<ZUGrid*>()) {
    t.push_back(g->objectName().toStdString() + " rows " + std::to_string(g->DataRowCount()));
    for (int r = 1; r <= g->DataRowCount(); ++r)
      for (int c = 1; c <= g->ColumnCount(); ++c) {
        // Cell text is asked of the grid's own OnCellLoaded handler, rows and columns counted from
        // 1. Without a handler the cell still adds an empty entry, so each row keeps ColumnCount
        // entries.
        QVariant v;
        if (g->OnCellLoaded) g->OnCellLoaded(g, c, r, v);
        t.push_back(v.toString().toStdString());
      }
  }
  return t;
}

void Foto(QWidget& finestra, const std::string& nome) {
  std::filesystem::create_directories(QCoreApplication::applicationDirPath().toStdString() + "/percorsi");
  kit::Screenshot(finestra, "percorsi/" + nome);
}

void PercorsoRisultati::TearDown() {
  ProgrammaTest::TearDown();
  prima_.Ripristina();
}

// Lingua is read at each call, so clicks follow a language change made in mid-test.
QMenuBar* PercorsoRisultati::Menu() const { return Lingua ? finestra->MainMenuE() : finestra->MainMenu1(); }

// On success the menu is left open and the caller must close it or click in it. A disabled item is
// returned as well; Clic and Abilitata look at its state themselves.
QAction* PercorsoRisultati::ApriMenu(const Voce& voce, QMenu** tendina) const {
  const QString menu = QString::fromUtf8(Lingua ? voce.menuEn : voce.menuIt);
  const QString testo = QString::fromUtf8(Lingua ? voce.en : voce.it);
  QMenuBar* barra = Menu();
  QAction* a = Cerca(barra, menu, testo, tendina);
  if (!a) {
    ADD_FAILURE() << "no item " << menu.toStdString() << "/" << testo.toStdString();
    return nullptr;
  }
  QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry((*tendina)->menuAction()).center());
  if (!(*tendina)->isVisible()) {
    ADD_FAILURE() << "the menu " << menu.toStdString() << " did not open";
    return nullptr;
  }
  return a;
}

bool PercorsoRisultati::Abilitata(const Voce& voce) const {
  QMenu* tendina = nullptr;
  QAction* a = ApriMenu(voce, &tendina);
  if (!a) return false;
  const bool abilitata = a->isEnabled();
  tendina->close();
  return abilitata;
}

// True means that the click was delivered, not that the command succeeded. On a disabled item the
// menu is closed first, so that it doesn't stay open over the next click.
bool PercorsoRisultati::Clic(const Voce& voce) {
  QMenu* tendina = nullptr;
  QAction* a = ApriMenu(voce, &tendina);
  if (!a) return false;
  if (!a->isEnabled()) {
    tendina->close();
    ADD_FAILURE() << a->text().toStdString() << " is disabled";
    return false;
  }
  QTest::mouseClick(tendina, Qt::LeftButton, {}, tendina->actionGeometry(a).center());
  QApplication::processEvents();
  return true;
}

namespace {

// What the tests' wall leaves out, so that every result item has a window
// to show and the stability view a step to visit: the element mesh of each
// step, the hydraulic checks, the bearing capacity of each step, and the
// seismic phase as a damage-limit (service) step, which the global
// stability checks under NTC 2018, with its crack widths. A wall analysed
// by combinations has no such phase.
void CompletaRisultati() {
  CostruisciMeshParatia();
  if (std::size_t(paratia_prova::kPassoSismico) < PassiAnalisi.size())
    PassiAnalisi[std::size_t(paratia_prova::kPassoSismico)].Tipo = 9;
  // One entry per analysis step, each sized to that step's nodes; clearing first keeps a second
  // build from appending to the first.
  RisFessurazione.clear();
  RisDettaglioFessurazione.clear();
  for (const PASSO_ANALISI& p : PassiAnalisi) {
    RisFessurazione.emplace_back(std::size_t(p.NumeroNodi));
    RisDettaglioFessurazione.emplace_back(std::size_t(p.NumeroNodi));
  }
  OpzioniIdrauliche.verificheIdrauliche = 1;
  RisultatiPortanza.Clear();
  for (std::size_t k = 0; k < NumeroPassiMemorizzati(); ++k)
    RisultatiPortanza.Add({{300, 250}, {700, 650}, {}, {1e6, 9e5}});
  // The envelope rows as the reader chooses them for the steps' types now.
  if (NumeroPassiMemorizzati() > 1) CalcolaInviluppoVerifiche();
}

}  // namespace

void PercorsoRisultati::Nuovo() {
  // Only modified work is asked about: an answer left queued would answer
  // the next question.
  if (LavoroModificato) ui.QueueAnswer(IDYES);
  Clic({"&File", "Nuovo", "&File", "New"});
}

// The name is queued first because the file dialog is raised inside the click.
void PercorsoRisultati::Apri(const std::string& path) {
  ui.QueueFileName(path);
  Clic({"&File", "Apri", "&File", "Open "});
}

TfrmMain& PercorsoRisultati::ApriParatia(const OpzioniProva& opzioni, const std::function<void()>& ritocco) {
  TfrmMain& main = Avvia();
  main.resize(1280, 860);
  RiapriParatia(opzioni, ritocco);
  return main;
}

// `ritocco` runs after the results are completed, so it can override them, and before the save, so
// the file holds its changes.
void PercorsoRisultati::RiapriParatia(const OpzioniProva& opzioni, const std::function<void()>& ritocco,
                                      const std::string& nome) {
  CostruisciParatiaProva(opzioni);
  CompletaRisultati();
  if (ritocco) ritocco();
  zuq = SalvaProgetto(nome);
  // Taken before Nuovo, while the model still holds what was saved.
  salvati = Archivio;
  Nuovo();
  EXPECT_EQ(Lavoro.risultati, 0) << "a new project";
  Apri(zuq);
}

// The menu is looked up in the language still in force; radio item 0 is Italian, 1 English.
void PercorsoRisultati::CambiaLingua(bool en) {
  ui.QueueDialog([en](QDialog& d) {
    kit::ChooseItem(kit::Find<TRadioG>(&d, "RadioGroup1"), en ? 1 : 0);
    d.findChild<QPushButton*>("btOK")->click();
    return d.result();
  });
  Clic({"Strumenti", "Lingua", "Utility", "Language"});
}

TfrmMain& PercorsoRisultati::ApriParatiaIn(bool en, const OpzioniProva& opzioni,
                                           const std::function<void()>& ritocco) {
  TfrmMain& main = ApriParatia(opzioni, ritocco);
  if (!en) return main;
  CambiaLingua(true);
  EXPECT_TRUE(FinestreAperte(&main).empty()) << "the language closes the windows";
  EXPECT_EQ(Grafica(), nullptr);
  // The language change has closed the project's windows, so the same file is opened again, now
  // through the English menu.
  Apri(zuq);
  return main;
}

TfrmGrafica* PercorsoRisultati::Grafica() const { return frmGrafica.Get(); }

}  // namespace percorsi
