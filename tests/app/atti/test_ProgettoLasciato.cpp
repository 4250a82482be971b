// A change the user made in an open window and left there, when a command
// leaves the project: every command of the table that asks the save
// question before it goes (found by running each on a modified project),
// and the main window's close box. The gate before the command puts the
// change into the project as the window's own close would, so the question
// comes and its answer holds. Every window the program leaves open
// (tests/app/atti/FinestreDati.h), with its last field typed and left,
// typed and not left, or its first choice, in turn (the last field: the
// bar editor's working copy sits behind its bound edits, after its grid);
// every answer to the question. Played two ways and compared: the window
// closed first, then the command with the same answer, against the command
// with the window still open.
// Both must leave the same data file and, when the project stays open, the
// same project once its windows are closed.
//
// Both plays are compared, not the project after the close alone: reaching
// a window may change what the project holds without the user (the
// graphics window appends its result titles to the captions as it draws,
// and marks nothing), so the command may rightly ask nothing and go.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Comandi.h"
#include "app/Progetto.h"
#include "controls/Zu_form.h"
#include "model/Dati.h"
#include "model/Zu_files.h"
#include "tests/app/atti/FinestreDati.h"
#include "tests/common/Parti.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/TempFolder.h"

namespace test_ProgettoLasciato {

using atti::Campo;
using atti::FinestraDati;
using atti::GiroFinestre;
using atti::Scelta;
using atti::Uscita;

enum class Cambio { ScrittoELasciato, Scritto, Scelta };

class ProgettoLasciato : public GiroFinestre, public ::testing::WithParamInterface<int> {
 protected:
  // Makes the change on the window; false when it cannot be made.
  static bool Fai(QWidget& w, const FinestraDati& f, Cambio cambio) {
    if (cambio == Cambio::Scelta) return !f.scelte.empty() && Cambia(w, f.scelte.front());
    if (f.campi.empty() || !Scrivi(w, f.campi.back())) return false;
    if (cambio == Cambio::ScrittoELasciato) Lascia(w, f.campi.back());
    return true;
  }

  struct Giocata {
    bool giocato = false;
    std::vector<std::uint8_t> salvato;   // the data file before
    std::vector<std::uint8_t> progetto;  // the model after, its windows closed
    std::vector<std::uint8_t> file;      // the data file after
    bool aperto = true;                  // the main window still there

    // What the user finds after: the file, and the project while it stays.
    bool Come(const Giocata& altra) const {
      return file == altra.file && aperto == altra.aperto && (!aperto || progetto == altra.progetto);
    }
  };

  // Every window but the main one closed, as the user leaves them.
  void ChiudiFinestre() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != finestra.get() && w->isVisible() && qobject_cast<TZUForm*>(w)) w->close();
    QApplication::processEvents();
  }

  // The project saved as a job of its own, the window reached and changed,
  // then `dopo` with the window still open.
  Giocata Gioca(const FinestraDati& f, Cambio cambio, const std::function<void(QWidget&)>& dopo) {
    Prepara(f.via.muro);
    const std::string zuq = SalvaProgetto("lavoro" + std::to_string(++lavori_));
    const std::filesystem::path dati = std::filesystem::path(zuq).replace_extension() / kNomeFileDati;
    Giocata g;
    g.salvato = ReadBytes(dati);
    Raggiungi(f.via, [&](QWidget& w) {
      QPointer<QWidget> finestraDati = &w;
      if (ModaleAperto(w) || !Fai(w, f, cambio) || !finestraDati || !finestraDati->isVisible()) return;
      g.giocato = true;
      dopo(w);
    });
    QApplication::processEvents();
    g.aperto = finestra->isVisible();
    g.file = ReadBytes(dati);
    if (g.aperto) ChiudiFinestre();
    g.progetto = ProjectBytes();
    return g;
  }

  int lavori_ = 0;
};

TEST_P(ProgettoLasciato, ACommandThatLeavesTheProjectTakesTheChangeOfAnOpenWindowFirst) {
  const std::vector<Uscita> uscite = Uscite();
  ASSERT_GT(uscite.size(), 1u) << "commands that leave the project";
  std::vector<std::string> sbagliati;
  int giocati = 0;
  Turni turni(GetParam());
  for (const FinestraDati& f : Scoperte()) {
    if (f.modale) continue;
    // Each way out of each window is a case of its own.
    std::vector<bool> mie;
    for (std::size_t u = 0; u < uscite.size(); ++u) mie.push_back(turni.Mio());
    if (std::find(mie.begin(), mie.end(), true) == mie.end()) continue;
    // The changes the window can make that reach the project. One its
    // closing refuses (a section no one can build) is none the user leaves
    // there: the window stays until it is mended.
    std::vector<Cambio> cambi;
    for (Cambio cambio : {Cambio::ScrittoELasciato, Cambio::Scritto, Cambio::Scelta}) {
      bool rifiutato = false;
      const Giocata prova = Gioca(f, cambio, [&rifiutato](QWidget& w) {
        QPointer<QWidget> finestraDati = &w;
        w.close();
        QApplication::processEvents();
        rifiutato = finestraDati && finestraDati->isVisible();
      });
      if (prova.giocato && !rifiutato && prova.progetto != prova.salvato) cambi.push_back(cambio);
    }
    if (cambi.empty()) continue;
    // Every way out and every answer; the kinds of change taken in turn
    // across them, which keeps the sweep's time within CI's.
    int turno = 0;
    for (std::size_t n = 0; n < uscite.size(); ++n)
      for (int risposta : {IDYES, IDNO, IDCANCEL}) {
        const Uscita& u = uscite[n];
        if (u.finisce && risposta != IDCANCEL) continue;
        const Cambio cambio = cambi[std::size_t(turno++) % cambi.size()];
        if (!mie[n]) continue;
        const auto esci = [&] { ConRisposta(risposta, [&] { u.prendi(*this); }); };
        const Giocata chiusa = Gioca(f, cambio, [&](QWidget& w) {
          w.close();
          QApplication::processEvents();
          esci();
        });
        const Giocata aperta = Gioca(f, cambio, [&](QWidget&) { esci(); });
        if (!aperta.giocato) continue;
        ++giocati;
        if (!aperta.Come(chiusa))
          sbagliati.push_back(f.nome + " change " + std::to_string(int(cambio)) + ", " + u.nome + ", answer " +
                              std::to_string(risposta) + " (" + f.via.nome + ")");
      }
  }
  std::cout << giocati << " commands leaving a changed window\n";
  EXPECT_GT(giocati, 0);
  std::ostringstream o;
  for (const std::string& s : sbagliati) o << s << "\n";
  EXPECT_TRUE(sbagliati.empty()) << sbagliati.size() << " of " << giocati << " lost or misplaced the change:\n"
                                 << o.str();
}

INSTANTIATE_TEST_SUITE_P(Parti, ProgettoLasciato, ::testing::Range(0, kParti));

}  // namespace test_ProgettoLasciato
