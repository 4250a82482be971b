// What the user changes in a window, a value typed and left or a choice
// made (a check box, a combo box, a radio button), then the window left:
// by Annulla (Esc where it has none) on a dialog, the project keeps every
// byte and its results and is not marked modified; by its accept button
// (closing, on a data window), a change that reached the project marks it
// modified, so that closing the project asks before it goes; a dialog
// takes what only the analysis engine makes only after the question, and a
// No to it keeps every such result. Every window
// the program opens (found by tests/app/atti/FinestreDati.h), every field
// and choice of it.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>

#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "controls/Zu_form.h"
#include "model/ArchivioRisultati.h"
#include "model/Dati.h"
#include "model/Zu_files.h"
#include "platform/ScriptedServices.h"
#include "tests/app/atti/FinestreDati.h"
#include "tests/common/Parti.h"
#include "tests/common/WindowKit.h"

namespace test_ValoriConfermati {

using atti::Campo;
using atti::FinestraDati;
using atti::GiroFinestre;
using atti::Scelta;

// A dialog's own answer, or Accetta with No to the question before the
// engine's results go.
enum class Uscita { Annulla, Accetta, AccettaSenzaPerdite };

// What only the analysis engine made, the envelope's node map aside (the
// checks' own).
// A support added by a dialog that no phase names holds a record of
// nothing computed: the records the engine made are compared.
ArchivioAnalisi Motore() {
  ArchivioAnalisi a = atti::RecordDelMotore(Archivio.analisi);
  a.intestazione.PassoNodoInviluppo.clear();
  return a;
}

class ValoriConfermati : public GiroFinestre, public ::testing::WithParamInterface<int> {
 protected:
  struct Esito {
    bool giocato = false;
    // The project before the window opened, and as the window opened on
    // it (a drawing window's first drawing places its captions; a dialog
    // may align what it shows, put back on its cancel).
    std::vector<std::uint8_t> chiusa, aperta, dopo;
    // Whether the project is as it was, before or as the window opened.
    bool Intatto() const { return dopo == chiusa || dopo == aperta; }
    bool modificato = false;
    bool risultati = false;
    bool motore = false;  // what only the engine made is as it was
  };

  // The window reached, `cambia` done on it, the window left by `uscita`.
  Esito Gioca(const FinestraDati& f, const std::function<bool(QWidget&)>& cambia, Uscita uscita) {
    Prepara(f.via.muro);
    Esito e;
    e.chiusa = ProjectBytes();
    const ArchivioAnalisi motore = Motore();
    Raggiungi(f.via, [&](QWidget& w) {
      // The reach answers through services of its own: the No is said there.
      if (auto* servizi = dynamic_cast<ScriptedServices*>(&Platform()); servizi && uscita == Uscita::AccettaSenzaPerdite)
        servizi->AnswerWhen("La modifica cancella", IDNO);
      QPointer<QWidget> aperta = &w;
      e.aperta = ProjectBytes();
      if (!cambia(w) || !aperta || !aperta->isVisible()) return;
      auto* d = qobject_cast<QDialog*>(&w);
      if (!f.modale) {
        e.giocato = w.close();
      } else if (uscita != Uscita::Annulla) {
        QPushButton* ok = d ? GiroFinestre::Accettazione(*d) : nullptr;
        if (!ok) return;
        ok->click();
        // a value the window's rule refuses keeps it open
        e.giocato = !aperta || !aperta->isVisible();
      } else {
        if (auto* annulla = w.findChild<QPushButton*>(QStringLiteral("btAnnulla")); annulla && annulla->isVisible())
          annulla->click();
        else
          kit::Key(Qt::Key_Escape, &w);
        e.giocato = !aperta || !aperta->isVisible();
      }
    });
    QApplication::processEvents();
    e.dopo = ProjectBytes();
    e.modificato = LavoroModificato != 0;
    e.risultati = Lavoro.risultati != 0;
    e.motore = Motore() == motore;
    return e;
  }

  // Every field and choice of every window found, changed and left by
  // `uscita`, those of this part; the cases where `giusto` does not hold.
  std::vector<std::string> Tutti(Uscita uscita, const std::function<bool(const Esito&)>& giusto, int& giocati) {
    std::vector<std::string> sbagliati;
    Turni turni(GetParam());
    for (const FinestraDati& f : Scoperte()) {
      // A data window's typing is no dialog's: it asks nothing.
      if (uscita != Uscita::Accetta && !f.modale) continue;
      const auto prova = [&](const std::string& nome, const std::function<bool(QWidget&)>& cambia) {
        if (!turni.Mio()) return;
        const Esito e = Gioca(f, cambia, uscita);
        if (!e.giocato) return;
        ++giocati;
        if (!giusto(e)) sbagliati.push_back(f.nome + " " + nome + " (" + f.via.nome + ")");
      };
      for (const Campo& c : f.campi)
        prova(c.nome, [&c](QWidget& w) {
          if (!Scrivi(w, c)) return false;
          Lascia(w, c);
          return true;
        });
      for (const Scelta& s : f.scelte) prova(s.nome, [&s](QWidget& w) { return Cambia(w, s); });
    }
    return sbagliati;
  }

  static std::string Elenco(const std::vector<std::string>& v) {
    std::ostringstream o;
    for (const std::string& s : v) o << s << "\n";
    return o.str();
  }
};

TEST_P(ValoriConfermati, AnnullaLeavesTheProjectAndItsResults) {
  int giocati = 0;
  const std::vector<std::string> sbagliati = Tutti(
      Uscita::Annulla,
      [](const Esito& e) { return e.Intatto() && !e.modificato && e.risultati; }, giocati);
  std::cout << giocati << " changes cancelled\n";
  EXPECT_GT(giocati, 0);
  EXPECT_TRUE(sbagliati.empty()) << sbagliati.size() << " of " << giocati
                                 << " changes cancelled stayed in the project or took its results:\n"
                                 << Elenco(sbagliati);
}

TEST_P(ValoriConfermati, AcceptedAChangeOfTheProjectMarksItModified) {
  int giocati = 0;
  const std::vector<std::string> sbagliati =
      Tutti(Uscita::Accetta, [](const Esito& e) { return e.Intatto() || e.modificato; }, giocati);
  std::cout << giocati << " changes accepted\n";
  EXPECT_GT(giocati, 0);
  EXPECT_TRUE(sbagliati.empty()) << sbagliati.size() << " of " << giocati
                                 << " changes accepted reached the project and left it unmarked:\n"
                                 << Elenco(sbagliati);
}

TEST_P(ValoriConfermati, AcceptedADialogTakesTheEnginesResultsOnlyAfterAYes) {
  int giocati = 0;
  const std::vector<std::string> sbagliati =
      Tutti(Uscita::AccettaSenzaPerdite, [](const Esito& e) { return e.motore; }, giocati);
  std::cout << giocati << " changes accepted, the question answered No\n";
  EXPECT_GT(giocati, 0);
  EXPECT_TRUE(sbagliati.empty()) << sbagliati.size() << " of " << giocati
                                 << " dialogs took what only the engine makes without a Yes:\n"
                                 << Elenco(sbagliati);
}

INSTANTIATE_TEST_SUITE_P(Parti, ValoriConfermati, ::testing::Range(0, kParti));

}  // namespace test_ValoriConfermati
