// Text that reaches a field without keys, by every way the user has
// (Ctrl+V, Shift+Insert, the field's own menu, the X11 selection, a drop:
// kit::Arrival), in every field of every window the program opens
// (tests/app/atti/FinestreDati.h), then a way out: the field left and the
// project saved; a command that leaves the project (every one that asks the
// save question, and the close box), its question answered; in a dialog,
// its accept button with the field left or not, then the project saved.
// The reference is the same text typed key by key with the same way out:
// the data file, the project while it stays, and the range messages shown
// must come out the same, so the file holds the value or the field refused
// it with its message, whichever way it came.
//
// The text is one the field takes and does not show; for one way of each
// numeric field, in turn, one past its upper limit. The ways out are taken
// in turn across the fields. The fields are cut into parts (tests/common/Parti.h).

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Comandi.h"
#include "controls/Zu_form.h"
#include "controls/Zu_msg.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "model/Dati.h"
#include "model/Zu_files.h"
#include "tests/app/atti/FinestreDati.h"
#include "tests/common/Parti.h"
#include "tests/common/WindowKit.h"

namespace test_TestiPortati {

using atti::Campo;
using atti::FinestraDati;
using atti::GiroFinestre;
using atti::Uscita;

// What the user does once the text stands in the field: inside the window
// (`dentro`, false when it cannot be done there), then on the main window.
struct Fine {
  std::string nome;
  std::function<bool(QWidget& w, const Campo& c)> dentro;
  std::function<std::vector<std::string>(GiroFinestre&)> dopo;
};

// Where the text goes: the bound edit, or the cell's editor opened by F2.
QLineEdit* Bersaglio(QWidget& w, const Campo& c) {
  if (ZUGrid* g = GiroFinestre::Griglia(w, c)) {
    if (!GiroFinestre::VaiACella(g, c.col, c.row) || g->ReadOnly || !g->Column(c.col).enabled) return nullptr;
    kit::Key(Qt::Key_F2, g);
    auto* cella = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return cella && g->isAncestorOf(cella) ? cella : nullptr;
  }
  TZUEdit* e = GiroFinestre::EditDi(w, c);
  return e && e->isVisible() && e->isEnabled() && !e->isReadOnly() ? e : nullptr;
}

int Intervalli(const std::vector<std::string>& messaggi) {
  return int(std::count_if(messaggi.begin(), messaggi.end(),
                           [](const std::string& m) { return m.rfind(kRangeMessage, 0) == 0; }));
}

struct Giocata {
  bool giocato = false;
  std::vector<std::uint8_t> file;
  std::vector<std::uint8_t> progetto;
  bool aperto = true;
  int fuoriIntervallo = 0;  // range messages shown

  bool Come(const Giocata& altra) const {
    return file == altra.file && aperto == altra.aperto && (!aperto || progetto == altra.progetto) &&
           fuoriIntervallo == altra.fuoriIntervallo;
  }
};

class TestiPortati : public GiroFinestre, public ::testing::WithParamInterface<int> {
 protected:
  // The project saved as a job of its own, the window reached, `testo`
  // brought into the field by `via` (none: typed), then `fine`.
  Giocata Gioca(const FinestraDati& f, const Campo& c, const QString& testo, std::optional<kit::Arrival> via,
                const Fine& fine) {
    Prepara(f.via.muro);
    const std::string zuq = SalvaProgetto("lavoro" + std::to_string(++lavori_));
    const std::filesystem::path dati = std::filesystem::path(zuq).replace_extension() / kNomeFileDati;
    Giocata g;
    std::vector<std::string> messaggi;
    Raggiungi(f.via, [&](QWidget& w) {
      QPointer<QWidget> finestraDati = &w;
      if (!f.modale && ModaleAperto(w)) return;
      if (via) {
        QLineEdit* e = Bersaglio(w, c);
        if (!e) return;
        kit::Bring(e, testo, *via);
      } else if (!Scrivi(w, c, testo)) {
        return;
      }
      if (!finestraDati || !finestraDati->isVisible()) return;
      g.giocato = fine.dentro(w, c);
      messaggi = Messaggi();
    });
    QApplication::processEvents();
    if (g.giocato) {
      const std::vector<std::string> dopo = fine.dopo(*this);
      messaggi.insert(messaggi.end(), dopo.begin(), dopo.end());
    }
    g.fuoriIntervallo = Intervalli(messaggi);
    g.aperto = finestra->isVisible();
    g.file = ReadBytes(dati);
    if (g.aperto) ChiudiFinestre();
    g.progetto = ProjectBytes();
    return g;
  }

  // Every window but the main one closed, as the user leaves them.
  void ChiudiFinestre() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != finestra.get() && w->isVisible() && qobject_cast<TZUForm*>(w)) w->close();
    QApplication::processEvents();
  }

  // The ways out of a window left open, and those of a dialog.
  void Fini() {
    // Found once: every command is run for it.
    static const std::vector<Uscita> uscite = Uscite();
    const auto salva = [](GiroFinestre& t) {
      return ConRisposta(IDYES, [&t] { t.finestra->Esegui(Comando::Salva); });
    };
    aperte_.push_back({"field left, Salva", [](QWidget& w, const Campo& c) {
                         Lascia(w, c);
                         return true;
                       },
                       salva});
    for (const Uscita& u : uscite)
      for (int risposta : {IDYES, IDCANCEL}) {
        if (u.finisce != (risposta == IDCANCEL)) continue;
        aperte_.push_back({u.nome + ", answer " + std::to_string(risposta), [](QWidget&, const Campo&) { return true; },
                           [prendi = u.prendi, risposta](GiroFinestre& t) {
                             return ConRisposta(risposta, [&] { prendi(t); });
                           }});
      }
    for (const bool lasciato : {true, false})
      dialoghi_.push_back({lasciato ? "field left, accepted, Salva" : "accepted, Salva",
                           [lasciato](QWidget& w, const Campo& c) {
                             auto* d = qobject_cast<QDialog*>(&w);
                             QPushButton* ok = d ? Accettazione(*d) : nullptr;
                             if (!ok) return false;
                             if (lasciato) Lascia(w, c);
                             ok->click();
                             QApplication::processEvents();
                             return true;
                           },
                           salva});
  }

  std::vector<Fine> aperte_, dialoghi_;
  int lavori_ = 0;
};

TEST_P(TestiPortati, TextBroughtWithoutKeysIsKeptOrRefusedAsTypedText) {
  Fini();
  ASSERT_GT(aperte_.size(), 2u) << "ways out of the project";
  std::vector<std::string> sbagliati;
  int campi = 0, giocati = 0, indice = 0, turno = 0;
  for (const FinestraDati& f : Scoperte()) {
    const std::vector<Fine>& fini = f.modale ? dialoghi_ : aperte_;
    for (const Campo& c : f.campi) {
      if (!NellaParte(std::size_t(indice++), GetParam())) continue;
      const Fine& fine = fini[std::size_t(turno++) % fini.size()];
      // The text the field takes, as Scrivi picks it, read back from a first
      // reach; and one past the upper limit of a numeric field.
      std::optional<QString> preso;
      std::optional<LimitiCampo> limiti;
      Prepara(f.via.muro);
      Raggiungi(f.via, [&](QWidget& w) {
        preso = Scrivi(w, c);
        limiti = LimitiDi(w, c);
      });
      if (!preso) continue;
      ++campi;
      std::optional<QString> fuori;
      if (limiti && limiti->hi < 1e8) fuori = Numero(limiti->hi + (limiti->intero ? 1 : 1.5), limiti->intero);
      const auto prova = [&](const QString& testo, std::optional<kit::Arrival> via, const Giocata& attesa) {
        const Giocata g = Gioca(f, c, testo, via, fine);
        if (!g.giocato) return;
        ++giocati;
        if (!g.Come(attesa))
          sbagliati.push_back(f.nome + " " + c.nome + ", \"" + testo.toStdString() + "\" by " +
                              kit::ArrivalName(*via) + ", " + fine.nome + " (" + f.via.nome + ")");
      };
      const Giocata scritta = Gioca(f, c, *preso, std::nullopt, fine);
      if (!scritta.giocato) continue;
      const kit::Arrival fuoriPer = kit::kArrivals[std::size_t(indice) % std::size(kit::kArrivals)];
      for (const kit::Arrival via : kit::kArrivals) {
        prova(*preso, via, scritta);
        if (fuori && via == fuoriPer) prova(*fuori, via, Gioca(f, c, *fuori, std::nullopt, fine));
      }
    }
  }
  std::cout << campi << " fields, " << giocati << " texts brought\n";
  EXPECT_GT(giocati, 0);
  std::ostringstream o;
  for (const std::string& s : sbagliati) o << s << "\n";
  EXPECT_TRUE(sbagliati.empty()) << sbagliati.size() << " of " << giocati
                                 << " texts were lost, or kept where typing them is refused:\n"
                                 << o.str();
}

INSTANTIATE_TEST_SUITE_P(Parti, TestiPortati, ::testing::Range(0, kParti));

}  // namespace test_TestiPortati
