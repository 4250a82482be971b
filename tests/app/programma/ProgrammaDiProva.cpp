/*
 * Runs the real main window under scripted answers, so a test can drive dialogs and menus as a
 * user would. SetUp installs the commands and writes the settings before Avvia starts the window,
 * and AvviaMuro then builds the wall on top of that start. Project data such as Lavoro is global,
 * so TearDown puts back both the wall and the report hooks.
 */
#include "tests/app/programma/ProgrammaDiProva.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>

#include <string>

#include "app/programma/Programma.h"
#include "report/CapitoliRelazione.h"
#include "controls/Zu_form.h"
#include "model/Dati.h"
#include "platform/ScriptedServices.h"
#include "report/SorgenteFigura.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/ProgettoParatia.h"

namespace programma {

int DomandePerdita(const ScriptedServices& ui, std::size_t da) {
  int n = 0;
  for (std::size_t m = da; m < ui.Messages().size(); ++m) {
    const std::string& testo = ui.Messages()[m].text;
    n += testo.starts_with("La modifica") || testo.starts_with("The change deletes");
  }
  return n;
}

int AccettaERileva(QDialog& d, const ScriptedServices& ui, AllAccetta& visto) {
  // Counted before the click, so with 3 messages already logged only those from index 3 on are
  // searched.
  const std::size_t k = ui.Messages().size();
  kit::Click(kit::Find<QPushButton>(&d, "btAccetta"));
  // Read before PressCancel below, which closes a dialog that Accetta left open.
  visto = {.domande = DomandePerdita(ui, k),
           .aperto = d.isVisible(),
           .analisi = Lavoro.risultati != 0,
           .stabilita = Lavoro.risultatiStabilita != 0};
  return d.isVisible() ? kit::PressCancel(d) : d.result();
}

void ProgrammaTest::SetUp() {
  FinestraTest::SetUp();
  AzzeraRegistro();
  InstallaProgramma();
  ScriviImpostazioni({});
}

void ProgrammaTest::TearDown() {
  RipristinaParatiaProva();
  FinestraTest::TearDown();
  TogliRelazione();
}

void TogliRelazione() {
  InstallaCapitoliRelazione(nullptr);
  InstallaSorgente(FinestraFigura::Grafica, nullptr);
  InstallaSorgente(FinestraFigura::Input, nullptr);
}

TfrmMain& ProgrammaTest::Avvia() {
  // Queued ahead of the start, because the two dialogs open during it; each is answered 1, Qt's
  // accepted result.
  for (int i = 0; i < 2; ++i) ui.QueueDialog([](QDialog&) { return 1; });
  TfrmMain& window = FinestraTest::Avvia();
  Attendi([&] { return ui.DialogsRun() >= 2; });
  EXPECT_TRUE(window.isVisible());
  return window;
}

void ProgrammaTest::AvviaMuro() {
  Avvia();
  CostruisciParatiaProva({.tipo = TipoProva::PaliConMuro});
  AggiungiFerriMuro();
}

void ProgrammaTest::GiocaDialogo(const std::function<void()>& avvia, const std::function<int(TZUForm&)>& gioca) {
  // The queued answer holds `gioca` by reference, so `avvia` must run its dialog before this
  // method returns.
  ui.QueueDialog([&](QDialog& d) {
    kit::Show(d);
    auto* f = qobject_cast<TZUForm*>(&d);
    return f ? gioca(*f) : kit::PressCancel(d);
  });
  avvia();
  QApplication::processEvents();
  // processEvents leaves deleteLater requests pending; sending them here destroys those objects
  // before the test goes on.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ProgrammaTest::Menu(const char* menu, const char* voce) {
  finestra->AggiornaMenu();
  QAction* a = finestra::Voce(finestra->MainMenu1(), QString::fromUtf8(menu), QString::fromUtf8(voce));
  // A failed assertion leaves only this method; the calling test runs on.
  ASSERT_TRUE(a && a->isEnabled()) << menu << " / " << voce;
  a->trigger();
  QApplication::processEvents();
}

bool ApreFinestre(Comando c) {
  switch (c) {
    case Comando::Nuovo:
    case Comando::Apri:
    case Comando::FileRecenti:
    case Comando::Salva:
    case Comando::SalvaConNome:
    case Comando::ImportaFileTxt:
    case Comando::Esci:
    case Comando::AvviaAnalisi:
    case Comando::AzzeraAnalisi:
    case Comando::VerificaArmature: return false;
    // A command not listed above counts as opening a window, so a new one joins the sweep by
    // default.
    default: return true;
  }
}

}  // namespace programma
