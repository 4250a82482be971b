// The counts the model derives (the anchors of each anchor row and the
// struts of each strut row that fit along the wall, the piles along it, a T
// wall's length from its panels) follow every edit of what they read, on
// the program as it ships: every control of every window the commands of
// the table open, and of the dialogs their buttons open two deep (found,
// not listed: a command whose window follows the wall's type runs on every
// test wall), changed as the user changes it (an edit to an end of its
// range, a radio group or drop-down to the next item) and accepted, leaves
// every count as its data give it. The oracle counts the elements itself
// (ConteggiDiProva), never asking the program. The same edits on the wall
// with its stored analysis: one that moves a count the analysis read leaves
// no analysis and the user is told it goes; one that moves no count and
// changes nothing else the analysis reads keeps it. The reader's side is in
// tests/model/test_Conteggi.cpp. The same windows, found the same way, ask
// about what a change takes away at their own Accetta (DomandaAperta).

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/Comandi.h"
#include "app/Conversione.h"
#include "controls/Radiog.h"
#include "controls/Zu_form.h"
#include "controls/Zucombo.h"
#include "controls/Zuedit.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_unita.h"
#include "model/Dati.h"
#include "model/LettureRisultati.h"
#include "model/Puntoni.h"
#include "model/StatoModello.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_statusfile.h"
#include "model/Zu_files.h"
#include "platform/ScriptedServices.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/common/Parti.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/ConteggiDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/TempFolder.h"

namespace test_ConteggiSeguiti {

// What the counts should be: ConteggiSfasati (tests/fixture), counted by
// the rule as written for the user.
std::vector<std::string> Sfasati() {
  std::vector<std::string> sfasati;
  for (const ConteggioSfasato& c : ConteggiSfasati()) sfasati.push_back(c.cosa);
  return sfasati;
}

// ---- the windows -----------------------------------------------------------------

// A window the user edits in: the wall, the command, then in each window on
// the way the push button that opens the next (a modal dialog).
struct Luogo {
  TipoProva muro;
  Comando comando;
  std::vector<std::string> bottoni;
  std::string classe;  // the window reached
  std::string Nome() const {
    std::string n = "wall " + std::to_string(int(muro)) + ", command " + std::to_string(int(comando));
    for (const std::string& b : bottoni) n += " > " + b;
    return n + " (" + classe + ")";
  }
};

// One control of a window, changed once.
struct Modifica {
  const Luogo* luogo;
  std::string controllo;
};

// The buttons that leave a window rather than open another.
bool Uscita(const QString& nome) {
  static const std::set<QString> uscite = {"btAccetta", "btAnnulla", "btHelp", "btOK", "Button1", "btnEsci",
                                           "btChiudi", "btCancel", "btAnnulla2"};
  return uscite.contains(nome);
}

// Shows the page that holds `c`; whether the user can reach it there.
bool Raggiungibile(QWidget& w, QWidget* c) {
  for (QTabWidget* p : w.findChildren<QTabWidget*>())
    for (int i = 0; i < p->count(); ++i)
      if (p->widget(i)->isAncestorOf(c)) {
        if (!p->isTabVisible(i)) return false;
        p->setCurrentIndex(i);
      }
  return c->isVisible() && c->isEnabled();
}

// The controls the user can change: numeric edits, radio groups and the
// window's own drop-downs, by name.
std::vector<std::string> Controlli(QWidget& w) {
  std::vector<std::string> nomi;
  for (TZUEdit* e : w.findChildren<TZUEdit*>())
    if (!e->objectName().isEmpty() && e->Vtype() != TSTRING && e->Vtype() != TCHARP && !e->isReadOnly() &&
        Raggiungibile(w, e))
      nomi.push_back(e->objectName().toStdString());
  for (TRadioG* g : w.findChildren<TRadioG*>())
    if (!g->objectName().isEmpty() && g->Items().size() > 1 && Raggiungibile(w, g))
      nomi.push_back(g->objectName().toStdString());
  for (TZUCombo* c : w.findChildren<TZUCombo*>())
    if (!c->objectName().isEmpty() && c->count() > 1 && Raggiungibile(w, c)) nomi.push_back(c->objectName().toStdString());
  return nomi;
}

// The push buttons that may open another window.
std::vector<std::string> Bottoni(QWidget& w) {
  std::vector<std::string> nomi;
  for (QPushButton* b : w.findChildren<QPushButton*>())
    if (!b->objectName().isEmpty() && !Uscita(b->objectName()) && Raggiungibile(w, b))
      nomi.push_back(b->objectName().toStdString());
  return nomi;
}

// A number the edit takes that is not the one it shows: the top of its
// range (the bottom when it shows the top), to the decimals it shows,
// rounded inwards. An end moves a count that reads the field, where a step
// might leave it as it was.
std::optional<QString> AltroNumero(const TZUEdit& e) {
  int decimali = 0;
  const double fattore = GetUnitFactor(e.VUnita(), e.VNumDec(), &decimali);
  if (e.Vtype() == TINT) decimali = 0;
  const double scala = std::pow(10.0, decimali);
  const double minimo = std::ceil(e.VMinimo() / fattore * scala - 1e-9) / scala;
  const double massimo = std::floor(e.VMassimo() / fattore * scala + 1e-9) / scala;
  if (!(minimo < massimo)) return std::nullopt;
  const QString alto = QString::number(massimo, 'f', decimali);
  return e.text() == alto ? QString::number(minimo, 'f', decimali) : alto;
}

void Cambia(QWidget& w, const std::string& nome) {
  QWidget* c = w.findChild<QWidget*>(QString::fromStdString(nome));
  if (!c || !Raggiungibile(w, c)) return;
  if (auto* e = qobject_cast<TZUEdit*>(c)) {
    if (const std::optional<QString> t = AltroNumero(*e)) {
      kit::Type(e, *t);
      kit::Leave(e);
    }
  } else if (auto* g = qobject_cast<TRadioG*>(c)) {
    kit::ChooseItem(g, (g->ItemIndex() + 1) % int(g->Items().size()));
  } else if (auto* k = qobject_cast<TZUCombo*>(c)) {
    kit::PickItem(k, (k->currentIndex() + 1) % k->count());
  }
}

// Leaves the window as the user who accepts: a data window closed, a
// dialog by its accepting button; one that refuses is cancelled.
int Accetta(QWidget& w) {
  auto* f = qobject_cast<TZUForm*>(&w);
  if (f && f->Kind() == kDataWindow) {
    if (!w.close()) f->Discard();
    return mrOk;
  }
  auto* d = qobject_cast<QDialog*>(&w);
  if (!d) return mrCancel;
  for (const char* nome : {"btAccetta", "btOK", "Button1", "btnEsci"})
    if (auto* b = d->findChild<QPushButton*>(QString::fromLatin1(nome)); b && b->isVisible() && b->isEnabled()) {
      b->click();
      break;
    }
  if (d->isVisible()) {
    d->reject();
    return mrCancel;
  }
  return d->result();
}

int Annulla(QWidget& w) {
  if (auto* f = qobject_cast<TZUForm*>(&w); f && f->Kind() == kDataWindow) {
    f->Discard();
    return mrCancel;
  }
  if (auto* d = qobject_cast<QDialog*>(&w)) d->reject();
  return mrCancel;
}

// While it lives no widget paints: the search for windows and controls
// reads their widgets, not their pictures.
class SenzaDisegno : public QObject {
 public:
  SenzaDisegno() { qApp->installEventFilter(this); }
  ~SenzaDisegno() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::Paint; }
};

class Conteggi : public percorsi::PercorsoRisultati {
 protected:
  // The unit converter's values are the session's, not the project's.
  void TearDown() override {
    ValoriConversione = conversioni_;
    percorsi::PercorsoRisultati::TearDown();
  }
  // The visible data windows beside the main window.
  std::set<QWidget*> Aperte() const {
    std::set<QWidget*> aperte;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != finestra.get() && w->isVisible() && qobject_cast<TZUForm*>(w)) aperte.insert(w);
    return aperte;
  }
  void ChiudiTutte() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != finestra.get() && w->isVisible()) {
        if (auto* f = qobject_cast<TZUForm*>(w)) f->Discard();
        w->close();
      }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }
  // The wall of the kind, without results (an edit clears them anyway), or
  // with its stored analysis adopted as read.
  void Muro(TipoProva tipo, bool analisi = false) {
    ChiudiTutte();
    std::map<TipoProva, StatoModello>& muri = analisi ? analisi_ : muri_;
    if (!muri.contains(tipo)) {
      CostruisciParatiaProva({.tipo = tipo, .risultati = analisi});
      ASSERT_TRUE(Sfasati().empty()) << "the tests' wall is counted as its data give";
      muri.emplace(tipo, StatoModello::Cattura());
    }
    muri.at(tipo).Ripristina();
    if (analisi) AdottaLetture();
    LavoroModificato = 0;
  }
  // Goes to `luogo`: in the last window `inFondo` (which names its class),
  // then every window on the way is accepted (`accetta`) or cancelled.
  // Whether the last window was reached.
  bool Vai(const Luogo& luogo, const std::function<void(QWidget&)>& inFondo, bool accetta) {
    return Vai(luogo, inFondo, std::function<int(QWidget&)>(accetta ? Accetta : Annulla));
  }
  // The same, every window on the way left by `esci` once the last was
  // reached.
  bool Vai(const Luogo& luogo, const std::function<void(QWidget&)>& inFondo, const std::function<int(QWidget&)>& esci) {
    std::size_t livello = 0;
    bool arrivato = false;
    const auto gioca = [&](QWidget& w) {
      const std::size_t questo = livello++;
      kit::Show(w);
      if (questo < luogo.bottoni.size()) {
        if (auto* b = w.findChild<QPushButton*>(QString::fromStdString(luogo.bottoni[questo]));
            b && Raggiungibile(w, b))
          kit::Click(b);
      } else {
        arrivato = true;
        inFondo(w);
      }
      return arrivato ? esci(w) : Annulla(w);
    };
    ui.AnswerDialogsWith([&](QDialog& d) { return gioca(d); });
    const std::set<QWidget*> prima = Aperte();
    EseguiComando(luogo.comando);
    for (QWidget* w : Aperte())
      if (!prima.contains(w) && livello == 0) gioca(*w);
    ui.AnswerDialogsWith([](QDialog& d) { return Annulla(d); });
    ChiudiTutte();
    return arrivato;
  }
  // Every window the commands open on `muro`, and each a button of theirs
  // opens, two buttons deep at most.
  void Scopri(TipoProva muro, Comando c, std::vector<std::string> bottoni, std::vector<Luogo>& luoghi) {
    Luogo l{muro, c, bottoni, {}};
    std::vector<std::string> sotto;
    Muro(muro);
    const bool arrivato = Vai(
        l,
        [&](QWidget& w) {
          l.classe = w.metaObject()->className();
          if (l.bottoni.size() < 2) sotto = Bottoni(w);
        },
        false);
    if (!arrivato) return;
    luoghi.push_back(l);
    for (const std::string& b : sotto) {
      std::vector<std::string> oltre = bottoni;
      oltre.push_back(b);
      Scopri(muro, c, oltre, luoghi);
    }
  }
  // The windows: every command on the tests' piles; those whose window is
  // another on a diaphragm (they follow the wall's type), on every wall.
  const std::vector<Luogo>& Luoghi() {
    static std::optional<std::vector<Luogo>> trovati;
    if (trovati) return *trovati;
    SenzaDisegno muto;
    std::vector<Luogo> luoghi;
    for (int k = 0; k < int(Comando::Numero); ++k) {
      const Comando c = Comando(k);
      if (!programma::ApreFinestre(c) || !ComandoInstallato(c)) continue;
      std::vector<Luogo> suiPali, sulSetto;
      Scopri(TipoProva::Pali, c, {}, suiPali);
      Scopri(TipoProva::Setto, c, {}, sulSetto);
      luoghi.insert(luoghi.end(), suiPali.begin(), suiPali.end());
      if (suiPali.empty() || sulSetto.empty() || suiPali[0].classe == sulSetto[0].classe) continue;
      for (TipoProva t : kTipiProva)
        if (t != TipoProva::Pali) Scopri(t, c, {}, luoghi);
    }
    trovati = std::move(luoghi);
    return *trovati;
  }
  // Every control of every window, found once a test program.
  const std::vector<Modifica>& Modifiche(const std::vector<Luogo>& luoghi) {
    static std::optional<std::vector<Modifica>> trovate;
    if (trovate) return *trovate;
    SenzaDisegno muto;
    std::vector<Modifica> modifiche;
    for (const Luogo& l : luoghi) {
      Muro(l.muro);
      std::vector<std::string> nomi;
      Vai(l, [&nomi](QWidget& w) { nomi = Controlli(w); }, false);
      for (const std::string& n : nomi) modifiche.push_back({&l, n});
    }
    trovate = std::move(modifiche);
    return *trovate;
  }

  std::map<TipoProva, StatoModello> muri_, analisi_;
  const std::array<double, NUMERO_GRANDEZZE> conversioni_ = ValoriConversione;
};

class ConteggiFinestre : public Conteggi, public ::testing::WithParamInterface<int> {};

TEST_P(ConteggiFinestre, EveryControlOfEveryWindowLeavesTheCountsAsTheirDataGive) {
  Avvia();
  const std::vector<Luogo>& luoghi = Luoghi();
  // The floor: the wall's geometry on every type, the anchor types and rows,
  // the strut rows and the dialogs their lists open.
  std::set<std::string> classi;
  for (const Luogo& l : luoghi) classi.insert(l.classe);
  for (const char* c : {"TfrmTipoTirante", "TfrmDefTirante", "TfrmDefPuntone", "TfrmPaliMicropali", "TfrmSezioneT"})
    EXPECT_TRUE(classi.contains(c)) << c << " not reached: " << testing::PrintToString(classi);
  const std::vector<Modifica>& modifiche = Modifiche(luoghi);
  int provate = 0, fallite = 0;
  for (std::size_t i = 0; i < modifiche.size(); ++i) {
    if (!NellaParte(i, GetParam())) continue;
    const Modifica& m = modifiche[i];
    Muro(m.luogo->muro);
    Vai(*m.luogo, [&m](QWidget& w) { Cambia(w, m.controllo); }, true);
    ++provate;
    const std::vector<std::string> sfasati = Sfasati();
    if (sfasati.empty()) continue;
    ++fallite;
    ADD_FAILURE() << m.luogo->Nome() << " :: " << m.controllo << ": " << testing::PrintToString(sfasati);
  }
  std::cout << "[ sweep ] part " << GetParam() << ": " << provate << " controls, " << fallite << " failed\n";
}

INSTANTIATE_TEST_SUITE_P(Parti, ConteggiFinestre, ::testing::Range(0, kParti));

// ---- the other side: the stored analysis ------------------------------------------------

// The counts as the model holds them: each anchor row's, each strut row's,
// the wall's elements, a T wall's length (any other wall's length is typed).
struct Conti {
  std::vector<std::int32_t> tiranti, puntoni;
  std::int32_t pali = 0;
  double lunghezzaT = 0;
  bool operator==(const Conti&) const = default;
};

Conti Leggi() {
  Conti c;
  for (const FILE_TIRANTI& f : FileTiranti) c.tiranti.push_back(f.nTiranti);
  for (const cFilePuntoni& p : FilePuntoni) c.puntoni.push_back(p.NumeroPuntoni);
  c.pali = Tipologia.nPali;
  if (Tipologia.tipo == PARATIA_T) c.lunghezzaT = Dimensioni.lunghezza;
  return c;
}

// Puts counts `c` in the model; false when its rows are not the model's.
bool Metti(const Conti& c) {
  if (c.tiranti.size() != std::size_t(FileTiranti.Count()) || c.puntoni.size() != FilePuntoni.size()) return false;
  for (std::size_t i = 0; i < c.tiranti.size(); ++i) FileTiranti[std::int32_t(i)].nTiranti = c.tiranti[i];
  for (std::size_t i = 0; i < c.puntoni.size(); ++i) FilePuntoni[i].NumeroPuntoni = c.puntoni[i];
  Tipologia.nPali = c.pali;
  if (Tipologia.tipo == PARATIA_T) Dimensioni.lunghezza = c.lunghezzaT;
  return true;
}

// The counts the analysis read that the data now give otherwise than
// `prima` held them, as ConteggiDiProva counts them.
std::vector<std::string> MossiLetti(const Conti& prima) {
  const Conti ora = Leggi();
  std::vector<std::string> mossi;
  if (ora == prima || !Metti(prima)) return mossi;
  for (const ConteggioSfasato& c : ConteggiSfasati())
    if (c.analisi) mossi.push_back(c.cosa);
  Metti(ora);
  return mossi;
}

// What the analysis reads of the model but the counts: the counts put at
// nothing while it is read.
std::vector<std::uint8_t> LettoSenzaConti() {
  const Conti ora = Leggi();
  Conti zero = ora;
  std::fill(zero.tiranti.begin(), zero.tiranti.end(), 0);
  std::fill(zero.puntoni.begin(), zero.puntoni.end(), 0);
  zero.pali = 0;
  zero.lunghezzaT = 0;
  Metti(zero);
  std::vector<std::uint8_t> letto = LettureDi(GenereLetto::Analisi);
  Metti(ora);
  return letto;
}

class ConteggiAnalisi : public Conteggi, public ::testing::WithParamInterface<int> {};

// Every control of every window changed and accepted on the wall with its
// stored analysis, the program's questions answered Yes: an edit that moves
// a count the analysis read leaves no analysis, and the user was told it
// goes, whether a dialog or a data window's field made it; an edit that
// moves no count and changes nothing else the analysis reads keeps it.
TEST_P(ConteggiAnalisi, AnEditThatMovesACountTheAnalysisReadDropsItAndSaysSoAndNoOtherDoes) {
  Avvia();
  ui.AnswerWhen("La modifica cancella", IDYES);
  const std::vector<Modifica>& modifiche = Modifiche(Luoghi());
  int provate = 0, mosse = 0, fallite = 0;
  for (std::size_t i = 0; i < modifiche.size(); ++i) {
    if (!NellaParte(i, GetParam())) continue;
    const Modifica& m = modifiche[i];
    Muro(m.luogo->muro, true);
    const Conti prima = Leggi();
    const std::vector<std::uint8_t> letto = LettoSenzaConti();
    const std::size_t messaggi = ui.Messages().size();
    Vai(*m.luogo, [&m](QWidget& w) { Cambia(w, m.controllo); }, true);
    ++provate;
    const std::vector<std::string> mossi = MossiLetti(prima);
    bool detta = false;
    for (std::size_t k = messaggi; k < ui.Messages().size(); ++k)
      detta = detta || ui.Messages()[k].text.find("analisi") != std::string::npos;
    std::string errore;
    if (!mossi.empty()) {
      ++mosse;
      if (Lavoro.risultati != 0) errore = "the analysis kept over " + testing::PrintToString(mossi);
      // Whether a dialog's Accetta or a data window's field commits it, the
      // change asks first, naming the analysis.
      else if (!detta) errore = "the analysis dropped unsaid over " + testing::PrintToString(mossi);
    } else if (Leggi() == prima && LettoSenzaConti() == letto && Lavoro.risultati == 0) {
      errore = "the analysis dropped, no count or read field moved";
    }
    if (errore.empty()) continue;
    ++fallite;
    ADD_FAILURE() << m.luogo->Nome() << " :: " << m.controllo << ": " << errore;
  }
  std::cout << "[ sweep ] part " << GetParam() << ": " << provate << " controls, " << mosse
            << " moved a count the analysis read, " << fallite << " failed\n";
}

INSTANTIATE_TEST_SUITE_P(Parti, ConteggiAnalisi, ::testing::Range(0, kParti));

// ---- the question at the Accetta ------------------------------------------------------

class DomandaAperta : public Conteggi, public ::testing::WithParamInterface<int> {
 protected:
  void Spazza(bool inglese);
};

class DomandaApertaInglese : public DomandaAperta {};

// Every control of every window changed on the wall with its stored
// analysis, and accepted with No to the question naming what only the
// engine makes: a dialog asks at its own Accetta and stays open on what was
// typed, the project and its results as they were; its Annulla then gives
// the whole project back. No question comes once a dialog has closed. The
// same with the program in English.
TEST_P(DomandaAperta, ANoAtADialogsAccettaKeepsItOpenAndTheProjectAsItWas) { Spazza(false); }
TEST_P(DomandaApertaInglese, ANoAtADialogsAccettaKeepsItOpenAndTheProjectAsItWas) { Spazza(true); }

void DomandaAperta::Spazza(bool inglese) {
  ScriviImpostazioni({.lingua = inglese ? 1 : 0});
  Avvia();
  ASSERT_EQ(Lingua, inglese ? 1 : 0);
  ui.AnswerWhen(inglese ? "The change deletes" : "La modifica cancella", IDNO);
  const std::vector<Modifica>& modifiche = Modifiche(Luoghi());
  int provate = 0, chieste = 0, fallite = 0;
  for (std::size_t i = 0; i < modifiche.size(); ++i) {
    if (!NellaParte(i, GetParam())) continue;
    const Modifica& m = modifiche[i];
    Muro(m.luogo->muro, true);
    const StatoModello prima = StatoModello::Cattura();
    const std::size_t messaggi = ui.Messages().size();
    bool allAccetta = false;
    std::string errore;
    // A data window asks at the commit of a field or at its closing, open
    // either way.
    const auto cambia = [&](QWidget& w) {
      const std::size_t k = ui.Messages().size();
      Cambia(w, m.controllo);
      allAccetta = allAccetta || 0 < programma::DomandePerdita(ui, k);
    };
    const auto esci = [&](QWidget& w) {
      auto* d = qobject_cast<QDialog*>(&w);
      auto* f = qobject_cast<TZUForm*>(&w);
      const std::size_t k = ui.Messages().size();
      if (!d || !f || f->Kind() == kDataWindow) {
        const int esito = Accetta(w);
        allAccetta = allAccetta || 0 < programma::DomandePerdita(ui, k);
        return esito;
      }
      if (auto* b = d->findChild<QPushButton*>(QStringLiteral("btAccetta")); b && b->isVisible() && b->isEnabled())
        b->click();
      if (0 < programma::DomandePerdita(ui, k)) {
        allAccetta = true;
        if (!d->isVisible()) errore = "the dialog closed after the No";
      }
      if (allAccetta && !Lavoro.risultati) errore = "the analysis went after the No";
      return d->isVisible() ? Annulla(w) : d->result();
    };
    Vai(*m.luogo, cambia, esci);
    ++provate;
    const bool chiesto = 0 < programma::DomandePerdita(ui, messaggi);
    if (chiesto) ++chieste;
    if (errore.empty() && chiesto && !allAccetta) errore = "asked once the dialog had closed";
    // Reached through a list's Aggiungi or Inserisci, the dialog that asked
    // was opened from a new item's dialog, which is then accepted: on a wall
    // analysed by phases the new item (no phase names it) is no read, so it
    // lands without a question, and the project holds it.
    const std::string nome = m.luogo->Nome();
    const bool nuovoElemento = nome.find("> btAggiungi >") != std::string::npos ||
                               nome.find("> btInserisci >") != std::string::npos;
    if (errore.empty() && allAccetta && !nuovoElemento && !StatoModello::Cattura().Differenze(prima).empty())
      errore = "Annulla after the No left " + testing::PrintToString(StatoModello::Cattura().Differenze(prima));
    if (errore.empty()) continue;
    ++fallite;
    ADD_FAILURE() << m.luogo->Nome() << " :: " << m.controllo << ": " << errore;
  }
  std::cout << "[ sweep ] part " << GetParam() << ": " << provate << " controls, " << chieste << " asked, " << fallite
            << " failed\n";
}

INSTANTIATE_TEST_SUITE_P(Parti, DomandaAperta, ::testing::Range(0, kParti));
INSTANTIATE_TEST_SUITE_P(Parti, DomandaApertaInglese, ::testing::Range(0, kParti));

}  // namespace test_ConteggiSeguiti
