/*
 * Finds the program's windows by driving the program, and reaches them again later to type, choose
 * and leave fields. TrovaVie tries commands and tool buttons and keeps those that open something
 * as a Via; Scopri plays each Via through Raggiungi and notes the window's fields and choices.
 * Prepara puts the wall's captured model back between attempts. Controls are remembered by their
 * index in Ordinati(), so every lookup must count the same list. A search can be written out with
 * a build stamp, and another process reads it through Condivisa instead of searching.
 */
#include "tests/app/atti/FinestreDati.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "app/Comandi.h"
#include "app/U_frmgrafica.h"
#include "app/U_frminputgrafico.h"
#include "app/VisteGrafica.h"
#include "controls/Zu_form.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "foundation/Zu_formato.h"
#include "foundation/Zu_unita.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/LettureRisultati.h"
#include "model/U_statusfile.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/CalcoloParatia.h"

namespace atti {

namespace {

// The search for windows opens every window the program has, and the
// offscreen platform paints each in full; what it finds is their widgets,
// not their pictures, so it runs with painting held back (a quarter of the
// time), once per test run (test_ScopertaCondivisa.cpp) or in a process
// run by hand.
class SenzaDisegno : public QObject {
 public:
  SenzaDisegno() { qApp->installEventFilter(this); }
  ~SenzaDisegno() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    // Returning true stops the event here. The filter sits on the application, so this holds for
    // every widget until the guard is destroyed, while layout, show and input events still pass.
    return e->type() == QEvent::Paint;
  }
};

// The commands that replace the project or end the program: they open no
// window of the project. Nor do those away from the model (ConfermaPrima).
bool SostituisceIlProgetto(Comando c) {
  return c == Comando::Nuovo || c == Comando::Apri || c == Comando::FileRecenti || c == Comando::ImportaFileTxt ||
         c == Comando::Esci;
}

// QPointers, because a window may be deleted between the snapshot and the comparison in Nuova().
// Its entry then reads null, and a new window that happens to get the same address is not taken
// for the old one.
std::vector<QPointer<QWidget>> Visibili() {
  std::vector<QPointer<QWidget>> v;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) v.emplace_back(w);
  return v;
}

// A window that came since `prima` and holds what the user types into.
// The application lists its windows in no fixed order: where an act opened
// more than one, the same one is taken every run (the least object name,
// then title).
QWidget* Nuova(const std::vector<QPointer<QWidget>>& prima) {
  QWidget* scelta = nullptr;
  const auto prima_di = [](const QWidget* a, const QWidget* b) {
    if (a->objectName() != b->objectName()) return a->objectName() < b->objectName();
    return a->windowTitle() < b->windowTitle();
  };
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // Only dialogs count, so pop-up lists, menus and other top-level widgets that appear meanwhile
    // are passed over.
    if (!w->isVisible() || !qobject_cast<QDialog*>(w)) continue;
    if (std::find(prima.begin(), prima.end(), w) != prima.end()) continue;
    if (!scelta || prima_di(w, scelta)) scelta = w;
  }
  return scelta;
}

// The way out of a dialog the user is done with, without its changes.
int Chiudi(QDialog& d) {
  // A dialog that a click has already closed keeps the result it ended with; only one still open
  // is cancelled.
  if (d.isVisible()) d.done(mrCancel);
  return d.result();
}

// If the dialog refuses to be accepted it is still visible after the click, and Chiudi() then
// cancels it. The answer therefore does not leave it open either way.
int Accetta(QDialog& d) {
  if (auto* ok = d.findChild<QPushButton*>(QStringLiteral("btAccetta")); ok && ok->isVisible() && ok->isEnabled())
    ok->click();
  return Chiudi(d);
}

std::string Testo(const QString& s) { return s.toStdString(); }

// The number of decimals `testo` shows.
int Decimali(const std::string& testo) {
  // With a point as separator, "12.50" has it at index 2 of 5 characters: 5 - 2 - 1 = 2 decimals.
  // Without one the answer is 0. The count takes the separator to be one character long.
  const std::size_t sep = testo.find(DecimalSeparator());
  return sep == std::string::npos ? 0 : int(testo.size() - sep - 1);
}

// A number the field takes (display units [lo, hi]) and does not show now.
std::string AltroNumero(const std::string& testo, double lo, double hi, bool intero) {
  // Text that is empty or no number counts as 0, so a blank field still gets a candidate.
  const double v = ParseNumber(testo).value_or(0);
  const int dec = intero ? 0 : Decimali(testo);
  // The step is 1.25 so that a field with two decimals changes in its decimals too. For "3.00"
  // within [0, 10] the first candidate, 4.25, is taken; within [0, 4] it is out of range and the
  // second, 1.75, is taken.
  const double passo = intero ? 1 : 1.25;
  for (double c : {v + passo, v - passo, v * 2 + passo, (lo + hi) / 2, lo, hi}) {
    if (intero) c = std::trunc(c);
    const std::string t = FormatFixed(c, 15, dec);
    // The candidate is judged as the field will show it: rounding to its decimals can carry a
    // value past a limit, or back onto the text already there.
    const double letto = ParseNumber(t).value_or(0);
    if (letto >= lo && letto <= hi && t != testo) return t;
  }
  // No candidate fits, as when both limits equal the shown value; the unchanged text goes back and
  // the caller types it as it is.
  return testo;
}

QString Altro(const QString& testo, bool numero, double lo, double hi, bool intero, int lunghezza) {
  // A text grows by one letter while there is room and is replaced as a whole when full. With a
  // limit of 5, "ABCD" becomes "ABCDZ" and "ABCDE" becomes "Z".
  if (!numero) return testo.size() < lunghezza ? testo + QLatin1Char('Z') : QStringLiteral("Z");
  return QString::fromStdString(AltroNumero(Testo(testo), lo, hi, intero));
}

// Display limits of an edit: its internal ones in its display unit.
std::pair<double, double> Limiti(const TZUEdit& e) {
  double lo = e.VMinimo(), hi = e.VMassimo();
  // Angles have their own conversion, which changes lo and hi in place. Other units are divided by
  // their factor: with a factor of 10, an internal limit of 250 is shown as 25.
  if (e.VUnita() == ANGOLI) {
    ConvertAngle(lo, 1);
    ConvertAngle(hi, 1);
  } else {
    const double f = GetUnitFactor(e.VUnita(), e.VNumDec());
    lo /= f;
    hi /= f;
  }
  // Put in order after the conversion, so that callers can rely on the first being the lower even
  // where the conversion turned them round.
  return {std::min(lo, hi), std::max(lo, hi)};
}

void AvvioGrafica(GiroFinestre& t) {
  // A window already open is used as it is, so making a context twice does not open a second one.
  if (!frmGrafica) t.finestra->Esegui(Comando::Grafica);
  QApplication::processEvents();
}

void AvvioInput(GiroFinestre& t) {
  if (!frmInputGrafico) t.finestra->Esegui(Comando::InputGrafico);
  QApplication::processEvents();
}

// The tool-bar actions of a drawing window: its buttons.
std::vector<QAction*> AzioniBarre(QWidget& w) {
  std::vector<QAction*> v;
  // Actions without an object name are left out, because a Via stores a button by its name and
  // AzioneDi() has to find it again.
  for (QToolBar* b : w.findChildren<QToolBar*>())
    for (QAction* a : b->actions())
      if (!a->isSeparator() && !a->objectName().isEmpty()) v.push_back(a);
  return v;
}

QAction* AzioneDi(QWidget& w, const std::string& nome) {
  return w.findChild<QAction*>(QString::fromStdString(nome));
}

void Premi(QAction* a) {
  // A missing or disabled action is passed over silently. The way then opens nothing, and
  // Raggiungi() reports that by returning false.
  if (a && a->isEnabled()) {
    a->trigger();
    QApplication::processEvents();
  }
}

}  // namespace

// Turns the plain data of an Apertura into the act itself. The function captures copies of the
// number and names, so it outlives the Apertura, and a Via read from the shared file gets a
// working one in the same manner as a Via just found.
std::function<void(GiroFinestre&)> ApriDa(const Apertura& a) {
  switch (a.tipo) {
    case Apertura::Nessuna:
      break;
    case Apertura::PerComando:
      return [c = a.comando](GiroFinestre& t) { t.finestra->Esegui(Comando(c)); };
    case Apertura::InInput:
      return [modo = a.modo, strumento = a.strumento](GiroFinestre& t) {
        AvvioInput(t);
        Premi(AzioneDi(*frmInputGrafico, modo));
        // The pointer is tested again because choosing the mode may have closed the window.
        if (!strumento.empty() && frmInputGrafico) Premi(AzioneDi(*frmInputGrafico, strumento));
      };
    case Apertura::InGrafica:
      return [vista = a.modo, strumento = a.strumento](GiroFinestre& t) {
        AvvioGrafica(t);
        Premi(AzioneDi(*frmGrafica, vista));
        if (!strumento.empty() && frmGrafica) Premi(AzioneDi(*frmGrafica, strumento));
      };
  }
  return [](GiroFinestre&) {};
}

std::string NomeMuro(TipoProva tipo) {
  // Indexed by the value of TipoProva, so the names must follow the order of that enumeration.
  static const char* const nomi[] = {"pali", "pali_sfalsati", "micropali", "setto",
                                     "acciaio", "sezioneT", "generica", "pali_con_muro"};
  return nomi[int(tipo)];
}

void GiroFinestre::SetUp() {
  ProgrammaTest::SetUp();
  Avvia();
}

// Gets a known model ready and all windows closed. A wall is rebuilt only when its tipo differs
// from the last one; other options are not compared, and for the same tipo the captured state is
// simply put back by the Riparti() at the end.
void GiroFinestre::Prepara(const OpzioniProva& muro) {
  const bool stesso = muro_ && muro_->tipo == muro.tipo;
  if (!stesso) {
    // The windows of the previous wall are closed before its model is replaced under them.
    Riparti();
    CostruisciParatiaProva(muro);
    if (muro.tipo == TipoProva::PaliConMuro) AggiungiFerriMuro();
    // The base combination holds both conditions: the second term's
    // coefficient is a cell to type into.
    if (!CombinazioniBase.empty() && CombinazioniBase[0].NumeroCondizioni() == 1 && Lavoro.nCondizioni > 1)
      CombinazioniBase[0].AddCondizione(1, 1.0);
    // The results stand for the wall as made ready, as if read with it.
    AdottaLetture();
    muro_ = muro;
    // Captured after every addition above. Something added later would be lost at the next
    // Riparti(), which restores this state.
    stato_ = StatoModello::Cattura();
  }
  Riparti();
}

void GiroFinestre::Riparti() {
  ChiudiFinestre(true);
  // Closing a window can bring up or free another, so the sweep is made three times.
  for (int giro = 0; giro < 3; ++giro) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != finestra.get() && w->isVisible() && !w->close()) {
        // A window that refuses to close is hidden at once, so that it no longer counts as
        // visible, and then deleted.
        w->hide();
        w->deleteLater();
      }
    // Deferred deletions normally wait for the event loop. They are carried out here so that the
    // windows are really gone before the model is restored.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Restored only after the windows are closed, since a closing window may still write into the
  // model. The modified mark is cleared next, so that the following command does not meet the save
  // question.
  if (stato_) stato_->Ripristina();
  LavoroModificato = 0;
  QApplication::setActiveWindow(finestra.get());
  QApplication::processEvents();
}

namespace {

// The user going on through whatever a command asks on its way, the save
// question aside: Sì to its questions, the first entry of a list chosen and
// the dialog's default button pressed; no file chosen.
int Avanti(QDialog& d) {
  kit::Show(d);
  for (QListWidget* l : d.findChildren<QListWidget*>())
    if (l->count() > 0) l->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
  // The default button comes first, the accept button next and cancelling last, so a dialog with
  // neither button still ends.
  for (QPushButton* b : d.findChildren<QPushButton*>())
    if (b->isDefault() && b->isVisible() && b->isEnabled()) {
      b->click();
      // The click may already have ended the dialog, so its own result is the answer. One that
      // stayed open returns the result it has so far.
      return d.result();
    }
  if (d.findChild<QPushButton*>(QStringLiteral("btAccetta"))) return kit::PressAccept(d);
  d.done(mrCancel);
  return mrCancel;
}

}  // namespace

std::vector<std::string> GiroFinestre::ConRisposta(int risposta, const std::function<void()>& atto) {
  ScriptedServices u;
  ScopedPlatformServices s{u};
  u.AnswerWhen(kDomandaSalva, risposta);
  u.AnswerWhen("", IDYES);
  // One dialog may lead to another, so four answers are queued in advance.
  for (int k = 0; k < 4; ++k) u.QueueDialog(Avanti);
  atto();
  QApplication::processEvents();
  std::vector<std::string> testi;
  // The texts are copied out because the scripted services end with this function.
  for (const ScriptedServices::Message& m : u.Messages()) testi.push_back(m.text);
  return testi;
}

std::vector<Uscita> GiroFinestre::Uscite() {
  std::vector<Uscita> v;
  Prepara({});
  // A recent project to choose.
  SalvaProgetto("scoperta");
  for (int c = 0; c < int(Comando::Numero); ++c) {
    Riparti();
    // The project is marked as modified before each command, because the search is for the
    // commands that ask the save question.
    LavoroModificato = 1;
    bool chiesto = false;
    {
      ScriptedServices u;
      ScopedPlatformServices s{u};
      // Cancel lets the question be noticed without the command going on to replace the project or
      // end the program.
      u.AnswerWhen(kDomandaSalva, IDCANCEL);
      u.AnswerWhen("", IDYES);
      for (int k = 0; k < 4; ++k) u.QueueDialog(Avanti);
      finestra->Esegui(Comando(c));
      QApplication::processEvents();
      for (const ScriptedServices::Message& m : u.Messages()) chiesto = chiesto || m.text == kDomandaSalva;
    }
    // A command is kept only if the save question was among its messages. The last field is true
    // for Esci and for the close box added after the loop.
    if (chiesto)
      v.push_back({"command " + std::to_string(c), [c](GiroFinestre& t) { t.finestra->Esegui(Comando(c)); },
                   Comando(c) == Comando::Esci});
  }
  v.push_back({"close box", [](GiroFinestre& t) { t.finestra->close(); }, true});
  Riparti();
  return v;
}

// Plays a way to its end and hands the window found there to gioco. Each window met goes to
// arrivato, which clicks the next button of via.bottoni or, with none left, plays the target. With
// bottoni {2, 0} and modal dialogs, the first window gets button 2, the dialog this opens gets
// button 0, and the one after that is played. False means that the way broke off before its
// target.
bool GiroFinestre::Raggiungi(const Via& via, const std::function<void(QWidget&)>& gioco, Annidato annidato) {
  ScriptedServices utente;
  ScopedPlatformServices servizi{utente};
  // It points to a local and is cleared before returning, so Messaggi() has texts while gioco runs
  // and is empty afterwards.
  utente_ = &utente;
  std::size_t passo = 0;
  bool giocato = false;
  annidati_ = 0;
  std::function<void(QWidget&)> arrivato = [&](QWidget& w) {
    kit::Show(w);
    if (passo == via.bottoni.size()) {
      // Set before gioco runs, so that the dialogs gioco itself raises are counted in annidati_
      // and answered as annidato says, and are not taken for steps of the way.
      giocato = true;
      gioco(w);
      return;
    }
    const std::vector<QAbstractButton*> bottoni = Bottoni(w);
    // The step is counted before the click, because a modal dialog opened by the click runs
    // arrivato again inside click() and must find the next step there.
    const int i = via.bottoni[passo++];
    if (i >= int(bottoni.size())) return;
    MostraPagina(w, bottoni[std::size_t(i)]);
    // A hidden or disabled button ends the way here; giocato stays false.
    if (!bottoni[std::size_t(i)]->isVisible() || !bottoni[std::size_t(i)]->isEnabled()) return;
    const std::vector<QPointer<QWidget>> prima = Visibili();
    // The click may delete this very window, so it is looked at again only through a QPointer.
    QPointer<QWidget> questa = &w;
    bottoni[std::size_t(i)]->click();
    QApplication::processEvents();
    // A modal dialog the click opened was played in its answer; a modeless
    // window opened, or this one as the click left it, is the next.
    if (giocato || passo != via.bottoni.size()) return;
    if (QWidget* n = Nuova(prima))
      arrivato(*n);
    else if (questa && questa->isVisible())
      arrivato(*questa);
  };
  for (int k = 0; k < 4; ++k)
    utente.QueueDialog([&](QDialog& d) {
      if (giocato || passo > via.bottoni.size()) {
        ++annidati_;
        return annidato == Annidato::Accetta ? Accetta(d) : Chiudi(d);
      }
      arrivato(d);
      // Whatever gioco left open is closed without its changes, so that the modal call returns.
      return Chiudi(d);
    });
  const std::vector<QPointer<QWidget>> prima = Visibili();
  via.apri(*this);
  QApplication::processEvents();
  // Modal dialogs were handled through the queue while the act ran. This is for an act that opened
  // a modeless window, which nobody has answered yet.
  if (!giocato && passo == 0)
    if (QWidget* n = Nuova(prima)) arrivato(*n);
  utente_ = nullptr;
  return giocato;
}

std::vector<std::string> GiroFinestre::Messaggi() const {
  std::vector<std::string> v;
  if (utente_)
    for (const ScriptedServices::Message& m : utente_->Messages()) v.push_back(m.text);
  return v;
}

namespace {

// The shared file's format: a line per record, its fields after the
// record's word, each after a tab; a text field escaped (\\, \t, \n).
constexpr const char* kVersioneScoperta = "qor-atti-scoperta 1";

std::string Esc(const std::string& t) {
  std::string r;
  for (char c : t) {
    // The backslash is doubled as well, so that Riga() can tell a backslash followed by a t from
    // an escaped tab.
    if (c == '\\')
      r += "\\\\";
    else if (c == '\t')
      r += "\\t";
    else if (c == '\n')
      r += "\\n";
    else
      r += c;
  }
  return r;
}

class Righe {
 public:
  void Inizia(const char* parola) {
    testo_ += parola;
  }
  // The tab goes before the field and not after it, so an empty last field still leaves its mark
  // and is read back as a field.
  Righe& operator<<(const std::string& t) {
    testo_ += '\t' + Esc(t);
    return *this;
  }
  // Integers and bools both come through here; a bool is written as 1 or 0, the two values that
  // Lettore::Bool() takes.
  Righe& operator<<(long long n) {
    testo_ += '\t' + std::to_string(n);
    return *this;
  }
  void Fine() { testo_ += '\n'; }
  const std::string& Testo() const { return testo_; }

 private:
  std::string testo_;
};

// Adds the wall's ten fields to the record already begun, with no record word of its own. The
// OpzioniProva overload of Leggi() must read them in this same order.
void Scrivi(Righe& r, const OpzioniProva& m) {
  r << int(m.tipo) << m.risultati << m.nodi << m.puntiProfilo << m.terreni << m.fileTiranti << m.filePuntoni
    << m.passi << m.combinazioni << m.idraulica;
}

void Scrivi(Righe& r, const Via& v) {
  r.Inizia("via");
  r << v.nome;
  Scrivi(r, v.muro);
  // The apri function cannot be stored; LeggiVia() makes it again from these four fields. The
  // number of buttons goes ahead of them so that the reader knows how many to take.
  r << int(v.apertura.tipo) << v.apertura.comando << v.apertura.modo << v.apertura.strumento
    << (long long)v.bottoni.size();
  for (int b : v.bottoni) r << b;
  r.Fine();
}

void Scrivi(Righe& r, const std::vector<FinestraDati>& finestre, const char* lista) {
  r.Inizia(lista);
  r << (long long)finestre.size();
  r.Fine();
  for (const FinestraDati& f : finestre) {
    r.Inizia("finestra");
    // The two counts tell the reader how many "campo" and "scelta" records follow. The window's
    // own "via" record stands between this one and them.
    r << f.nome << f.modale << (long long)f.campi.size() << (long long)f.scelte.size();
    r.Fine();
    Scrivi(r, f.via);
    for (const Campo& c : f.campi) {
      r.Inizia("campo");
      r << int(c.tipo) << c.indice << c.col << c.row << c.nome;
      r.Fine();
    }
    for (const Scelta& c : f.scelte) {
      r.Inizia("scelta");
      r << int(c.tipo) << c.indice << c.nome;
      r.Fine();
    }
  }
}

// Reads the records back; any fault leaves it failed.
class Lettore {
 public:
  explicit Lettore(const std::string& testo) : in_(testo) {}
  bool ok() const { return ok_; }
  void Fallisci() { ok_ = false; }
  // The next line, which must be the record `parola`.
  bool Riga(const char* parola) {
    campi_.clear();
    prossimo_ = 0;
    std::string riga;
    // Once failed, the reader stays failed and takes no more lines, so callers can read on and ask
    // for the outcome once at the end.
    if (!ok_ || !std::getline(in_, riga)) return ok_ = false;
    std::string campo;
    bool esc = false;
    for (char c : riga) {
      if (esc) {
        if (c == 't')
          campo += '\t';
        else if (c == 'n')
          campo += '\n';
        else if (c == '\\')
          campo += '\\';
        else
          ok_ = false;
        esc = false;
      } else if (c == '\\') {
        esc = true;
      } else if (c == '\t') {
        campi_.push_back(campo);
        campo.clear();
      } else {
        campo += c;
      }
    }
    if (esc) ok_ = false;
    // The last field has no tab after it and is added here. Even a blank line gives one empty
    // field, so campi_[0] exists for the test below.
    campi_.push_back(campo);
    if (campi_[0] != parola) ok_ = false;
    // Field 0 is the record's word, so the first value read is field 1.
    prossimo_ = 1;
    return ok_;
  }
  // The whole line, unsplit.
  bool Intera(const std::string& attesa) {
    std::string riga;
    if (!ok_ || !std::getline(in_, riga) || riga != attesa) ok_ = false;
    return ok_;
  }
  std::string Testo() {
    // A record with too few fields fails here, and one with too many fails in Chiudi().
    if (prossimo_ >= campi_.size()) {
      ok_ = false;
      return {};
    }
    return campi_[prossimo_++];
  }
  long long Numero(long long lo, long long hi) {
    const std::string t = Testo();
    if (!ok_) return lo;
    char* fine = nullptr;
    // strtoll reports overflow through errno and does not clear it on success, so it is zeroed
    // first.
    errno = 0;
    const long long n = std::strtoll(t.c_str(), &fine, 10);
    // The whole field must be a number in range: "12x" stops at the x and fails. The lower limit
    // is returned on failure, which leaves the callers that cast to an enumeration with a value
    // inside their range.
    if (t.empty() || *fine != '\0' || errno != 0 || n < lo || n > hi) {
      ok_ = false;
      return lo;
    }
    return n;
  }
  int Intero() { return int(Numero(-1000000000, 1000000000)); }
  bool Bool() { return Numero(0, 1) != 0; }
  // The record read to its last field.
  void Chiudi() {
    if (prossimo_ != campi_.size()) ok_ = false;
  }
  bool Finito() {
    std::string resto;
    // Text after the last record makes the file invalid too.
    return ok_ && !std::getline(in_, resto);
  }

 private:
  std::istringstream in_;
  std::vector<std::string> campi_;
  std::size_t prossimo_ = 0;
  bool ok_ = true;
};

// A count of records no file of ours comes near.
constexpr long long kMolti = 1000000;

void Leggi(Lettore& l, OpzioniProva& m) {
  m.tipo = TipoProva(l.Numero(0, static_cast<long long>(std::size(kTipiProva)) - 1));
  m.risultati = l.Bool();
  m.nodi = l.Intero();
  m.puntiProfilo = l.Intero();
  m.terreni = l.Intero();
  m.fileTiranti = l.Intero();
  m.filePuntoni = l.Intero();
  m.passi = l.Intero();
  m.combinazioni = l.Bool();
  m.idraulica = l.Bool();
}

Via LeggiVia(Lettore& l) {
  Via v;
  if (!l.Riga("via")) return v;
  v.nome = l.Testo();
  Leggi(l, v.muro);
  v.apertura.tipo = Apertura::Tipo(l.Numero(Apertura::PerComando, Apertura::InGrafica));
  v.apertura.comando = int(l.Numero(0, int(Comando::Numero) - 1));
  v.apertura.modo = l.Testo();
  v.apertura.strumento = l.Testo();
  const long long n = l.Numero(0, kMolti);
  // Testing ok() as well stops the loop at the first fault, so a damaged count does not run on to
  // its full number.
  for (long long i = 0; i < n && l.ok(); ++i) v.bottoni.push_back(int(l.Numero(0, kMolti)));
  l.Chiudi();
  v.apri = ApriDa(v.apertura);
  return v;
}

// Reads what Scrivi() wrote for a list of windows, record by record in the same order. After a
// fault it returns what it has so far; LeggiScoperta() then refuses the whole, because the failure
// stays with the reader.
std::vector<FinestraDati> LeggiFinestre(Lettore& l, const char* lista) {
  std::vector<FinestraDati> v;
  if (!l.Riga(lista)) return v;
  const long long n = l.Numero(0, kMolti);
  l.Chiudi();
  for (long long i = 0; i < n && l.ok(); ++i) {
    FinestraDati f;
    l.Riga("finestra");
    f.nome = l.Testo();
    f.modale = l.Bool();
    const long long campi = l.Numero(0, kMolti), scelte = l.Numero(0, kMolti);
    l.Chiudi();
    f.via = LeggiVia(l);
    for (long long k = 0; k < campi && l.ok(); ++k) {
      Campo c;
      l.Riga("campo");
      c.tipo = Campo::Tipo(l.Numero(Campo::Cella, Campo::Edit));
      c.indice = l.Intero();
      c.col = l.Intero();
      c.row = l.Intero();
      c.nome = l.Testo();
      l.Chiudi();
      f.campi.push_back(c);
    }
    for (long long k = 0; k < scelte && l.ok(); ++k) {
      Scelta c;
      l.Riga("scelta");
      c.tipo = Scelta::Tipo(l.Numero(Scelta::Spunta, Scelta::Radio));
      c.indice = l.Intero();
      c.nome = l.Testo();
      l.Chiudi();
      f.scelte.push_back(c);
    }
    v.push_back(std::move(f));
  }
  return v;
}

// What this process was given to read, once; none when it searches itself.
const std::optional<Scoperta>& Condivisa() {
  static const std::optional<Scoperta> letta = []() -> std::optional<Scoperta> {
    const char* file = std::getenv("QOR_SCOPERTA");
    // A process told to write the file does its own search, even when it is also given a file to
    // read.
    if (!file || !*file || std::getenv("QOR_SCOPERTA_SCRIVI")) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream testo;
    testo << in.rdbuf();
    // A file that cannot be opened, is damaged or has another stamp leads to the same end: a note
    // on the error stream and a search in this process.
    std::optional<Scoperta> s = in ? LeggiScoperta(testo.str(), TimbroProgramma()) : std::nullopt;
    if (!s) std::cerr << "atti: " << file << " is missing or from another build; searching the windows here\n";
    return s;
  }();
  return letta;
}

}  // namespace

std::string ScriviScoperta(const Scoperta& s, const std::string& timbro) {
  Righe r;
  r.Inizia(kVersioneScoperta);
  r.Fine();
  r.Inizia("timbro");
  r << timbro;
  r.Fine();
  r.Inizia("vie");
  r << (long long)s.vie.size();
  r.Fine();
  for (const Via& v : s.vie) Scrivi(r, v);
  Scrivi(r, s.scoperte, "scoperte");
  Scrivi(r, s.raggiunte, "raggiunte");
  // The closing record shows that the file is complete; one cut short between two records would
  // otherwise look valid.
  r.Inizia("fine");
  r.Fine();
  return r.Testo();
}

std::optional<Scoperta> LeggiScoperta(const std::string& testo, const std::string& timbro) {
  Lettore l(testo);
  // The results of the single reads are not looked at, because a failure stays in the reader.
  // Finito() at the end refuses the file if anything went wrong on the way.
  l.Intera(kVersioneScoperta);
  l.Riga("timbro");
  // Button and field indexes mean something only for the program they were found in, so a search
  // stamped differently is refused.
  if (l.Testo() != timbro) l.Fallisci();
  l.Chiudi();
  Scoperta s;
  l.Riga("vie");
  const long long n = l.Numero(0, kMolti);
  l.Chiudi();
  for (long long i = 0; i < n && l.ok(); ++i) s.vie.push_back(LeggiVia(l));
  s.scoperte = LeggiFinestre(l, "scoperte");
  s.raggiunte = LeggiFinestre(l, "raggiunte");
  l.Riga("fine");
  l.Chiudi();
  if (!l.Finito()) return std::nullopt;
  return s;
}

std::string TimbroProgramma() {
  std::error_code e;
  // Linux names the running program by this link. Its path, size and time of last writing together
  // make the stamp, so a rebuilt program no longer matches the file of the one before.
  const std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", e);
  if (e) return {};
  const auto dimensione = std::filesystem::file_size(p, e);
  if (e) return {};
  const auto scritto = std::filesystem::last_write_time(p, e);
  if (e) return {};
  return p.string() + " " + std::to_string(dimensione) + " " +
         std::to_string(scritto.time_since_epoch().count());
}

// Every command on the first wall; on the others, those that open a window
// on the first (what the window shows may differ by wall type).
const std::vector<Via>& GiroFinestre::Vie() {
  // A function static, so the ways are looked for once per process and shared by all the tests,
  // whichever fixture object asks first.
  static const std::vector<Via> vie = Condivisa() ? Condivisa()->vie : TrovaVie();
  return vie;
}

Scoperta GiroFinestre::Trovato() { return {Vie(), Scoperte(), Raggiunte()}; }

// Builds the list of ways in three parts: commands, the input window's buttons in each mode, and
// the graphics window's buttons in each view. It leaves the program restarted on the last wall.
std::vector<Via> GiroFinestre::TrovaVie() {
  std::vector<Via> vie;
  std::vector<int> comandi;
  for (int c = 0; c < int(Comando::Numero); ++c)
    if (!SostituisceIlProgetto(Comando(c)) && ConfermaPrima(Comando(c))) comandi.push_back(c);
  for (TipoProva tipo : kTipiProva) {
    std::vector<int> aprono;
    for (int c : comandi) {
      const Apertura a{.tipo = Apertura::PerComando, .comando = c};
      const Via via{"comando " + std::to_string(c) + " (" + NomeMuro(tipo) + ")", {.tipo = tipo}, ApriDa(a), {}, a};
      if (tipo == kTipiProva[0]) {
        Prepara(via.muro);
        // Nothing is done in the window; only whether the command reaches one matters here.
        if (!Raggiungi(via, [](QWidget&) {})) continue;
        aprono.push_back(c);
      }
      vie.push_back(via);
    }
    // The first wall serves as the filter. If 12 of its commands open a window, each later wall
    // gets those 12 ways without their being tried here.
    if (tipo == kTipiProva[0]) comandi = aprono;
  }
  // The graphic input window: each tool button in each mode.
  Prepara({});
  AvvioInput(*this);
  std::vector<std::string> modi, strumenti;
  // The names are taken from the window's own action groups, so a mode or tool added there is
  // picked up without a change here.
  for (QAction* a : frmInputGrafico->btProfilo->actionGroup()->actions()) modi.push_back(Testo(a->objectName()));
  for (QAction* a : frmInputGrafico->btIns->actionGroup()->actions()) strumenti.push_back(Testo(a->objectName()));
  for (const std::string& modo : modi) {
    const Apertura a{.tipo = Apertura::InInput, .modo = modo};
    const Via contesto{"input " + modo, {}, ApriDa(a), {}, a};
    // The mode and tool buttons are left out of the trial; Sonda() presses the other named actions
    // of the tool bars.
    std::vector<std::string> escluse = modi;
    escluse.insert(escluse.end(), strumenti.begin(), strumenti.end());
    // The window is asked for anew each time and not passed as a pointer, because Sonda() closes
    // it and opens it again between buttons.
    Sonda(contesto, [] { return static_cast<QWidget*>(frmInputGrafico.Get()); }, escluse, contesto.nome, vie);
  }
  // The graphics window: each tool button in each view, on the walls whose
  // reinforcement dialogs differ.
  for (TipoProva tipo : {TipoProva::Pali, TipoProva::Setto, TipoProva::PaliConMuro}) {
    Prepara({.tipo = tipo});
    AvvioGrafica(*this);
    std::vector<std::string> viste;
    // The buttons of all views are excluded from the trial, including those of views that have no
    // command and are skipped as contexts below.
    for (const RigaVista& r : VisteGrafica())
      if (r.bottone) viste.push_back(Testo((frmGrafica.Get()->*r.bottone)->objectName()));
    for (const RigaVista& r : VisteGrafica()) {
      if (!r.bottone || !r.comando) continue;
      const std::string vista = Testo((frmGrafica.Get()->*r.bottone)->objectName());
      const Apertura a{.tipo = Apertura::InGrafica, .modo = vista};
      const Via contesto{"grafica " + vista + " (" + NomeMuro(tipo) + ")", {.tipo = tipo}, ApriDa(a), {}, a};
      Sonda(contesto, [] { return static_cast<QWidget*>(frmGrafica.Get()); }, viste, "grafica", vie);
    }
  }
  Riparti();
  return vie;
}

// Tries each tool button of the drawing window that `contesto` leaves
// open, and keeps the ways to those that open a window; the context is
// made again after a button that changed something.
void GiroFinestre::Sonda(const Via& contesto, const std::function<QWidget*()>& disegno,
                         const std::vector<std::string>& escluse, const std::string& ambito, std::vector<Via>& vie) {
  Prepara(contesto.muro);
  contesto.apri(*this);
  if (!disegno()) return;
  // Names are kept and not actions, since Riparti() closes the window and the actions may go with
  // it.
  std::vector<std::string> nomi;
  for (QAction* a : AzioniBarre(*disegno()))
    if (std::find(escluse.begin(), escluse.end(), Testo(a->objectName())) == escluse.end())
      nomi.push_back(Testo(a->objectName()));
  for (const std::string& nome : nomi) {
    std::string aperta;
    {
      ScriptedServices utente;
      ScopedPlatformServices servizi{utente};
      for (int k = 0; k < 3; ++k)
        utente.QueueDialog([&](QDialog& d) {
          // Only the first dialog gives its name; one that follows it belongs to what the button
          // opened.
          if (aperta.empty()) aperta = Testo(d.objectName());
          return Chiudi(d);
        });
      const std::vector<QPointer<QWidget>> prima = Visibili();
      // The project's bytes before the press show afterwards whether a button that opened nothing
      // changed the model.
      const std::vector<std::uint8_t> progetto = ProjectBytes();
      if (disegno()) Premi(AzioneDi(*disegno(), nome));
      if (QWidget* n = Nuova(prima); n && aperta.empty()) aperta = Testo(n->objectName());
      // Nothing opened, the window is still there and the project is the same, so the context
      // still holds and the slow restart is spared.
      if (aperta.empty() && disegno() && ProjectBytes() == progetto) continue;
    }
    // The same window from another view or wall of the graphics window is
    // the same window; the input window's show each mode's data.
    if (!aperta.empty() && sondate_.insert(ambito + " " + aperta).second) {
      Via via = contesto;
      via.nome += " " + nome;
      via.apertura.strumento = nome;
      via.apri = ApriDa(via.apertura);
      vie.push_back(via);
    }
    Riparti();
    contesto.apri(*this);
  }
}

// Plays one way and adds its window to trovate if it is a new one. With annidate it also tries
// each usable button of that window, one level down. With tutte a window is told apart by its name
// alone and is kept even without fields.
void GiroFinestre::Scopri(const Via& via, std::vector<FinestraDati>& trovate, bool annidate, bool tutte) {
  Prepara(via.muro);
  FinestraDati f{.via = via};
  // Filled while the window is open and used after it has closed, hence indexes and not pointers.
  std::vector<int> bottoni;
  const bool raggiunta = Raggiungi(via, [&](QWidget& w) {
    f.nome = Testo(w.objectName());
    const auto* forma = qobject_cast<const TZUForm*>(&w);
    // Anything that is not a TZUForm of the data window kind counts as modal.
    f.modale = !forma || forma->Kind() != kDataWindow;
    f.campi = Campi(w);
    f.scelte = Scelte(w);
    bottoni.clear();
    const std::vector<QAbstractButton*> b = Bottoni(w);
    for (int i = 0; i < int(b.size()); ++i)
      if (b[std::size_t(i)]->isVisible() && b[std::size_t(i)]->isEnabled()) bottoni.push_back(i);
  });
  if (!raggiunta) return;
  const auto stessa = [&](const FinestraDati& altra) {
    if (tutte) return altra.nome == f.nome;
    // Without tutte the same window counts as another when its fields differ: a dialog with 5
    // fields on one wall and 7 on the next is kept twice, because each set has to be tried.
    if (altra.nome != f.nome || altra.campi.size() != f.campi.size() || altra.scelte.size() != f.scelte.size())
      return false;
    for (std::size_t i = 0; i < f.campi.size(); ++i)
      if (altra.campi[i].nome != f.campi[i].nome) return false;
    return true;
  };
  const bool nuova = std::none_of(trovate.begin(), trovate.end(), stessa);
  if (nuova && (tutte || !f.campi.empty() || !f.scelte.empty())) trovate.push_back(f);
  // A window already known is not searched further, since its buttons were tried when it was first
  // found.
  if (!nuova || !annidate) return;
  for (int i : bottoni) {
    Via oltre = via;
    // The name grows with the path: button 3 of "comando 12 (pali)" becomes "comando 12 (pali) >
    // 3". The recursive call passes false for annidate, so the search ends there.
    oltre.nome += " > " + std::to_string(i);
    oltre.bottoni.push_back(i);
    Scopri(oltre, trovate, false, tutte);
  }
}

const std::vector<FinestraDati>& GiroFinestre::Scoperte() {
  if (Condivisa()) return Condivisa()->scoperte;
  static std::vector<FinestraDati> trovate;
  // Static like the list, so the search is made once per process although each test has a fixture
  // of its own. Vie() may start its own search from inside this one.
  static bool fatto = false;
  if (fatto) return trovate;
  fatto = true;
  SenzaDisegno muto;
  for (const Via& via : Vie()) Scopri(via, trovate, true);
  Riparti();
  return trovate;
}

const std::vector<FinestraDati>& GiroFinestre::Raggiunte() {
  if (Condivisa()) return Condivisa()->raggiunte;
  static std::vector<FinestraDati> trovate;
  static bool fatto = false;
  if (fatto) return trovate;
  fatto = true;
  SenzaDisegno muto;
  // The last argument is what sets this list apart from Scoperte(): one entry per window name,
  // with windows that have no fields included.
  for (const Via& via : Vie()) Scopri(via, trovate, true, true);
  Riparti();
  return trovate;
}

std::string GiroFinestre::Percorso(const QObject& o, const QWidget& finestra) {
  std::string p;
  // Walks from the object up to the window, which is left out, and puts each name in front. A box
  // cb inside a group gb gives "gb/cb/"; a widget without a name appears under its class name.
  for (const QObject* x = &o; x && x != &finestra; x = x->parent())
    p = (x->objectName().isEmpty() ? std::string(x->metaObject()->className()) : Testo(x->objectName())) + "/" + p;
  return p;
}

std::vector<QAbstractButton*> GiroFinestre::Bottoni(QWidget& finestra) {
  std::vector<QAbstractButton*> v;
  for (QAbstractButton* b : Ordinati<QAbstractButton>(finestra)) {
    // A button that takes the focus when clicked is passed over. Those that stay leave the focus,
    // and so any text being typed, where it was.
    if (b->focusPolicy() & Qt::ClickFocus) continue;
    // A button that only pops a menu up: the menu's items are actions.
    if (auto* t = qobject_cast<QToolButton*>(b); t && t->menu()) continue;
    if (auto* p = qobject_cast<QPushButton*>(b); p && p->menu()) continue;
    // The controls' own parts (a tab bar's scroll arrows, a menu bar's
    // overflow, the grid's editors) are no buttons of the window.
    QWidget* p = b->parentWidget();
    // The climb stops at a tab bar, a grid or a menu bar, and only a button whose climb reaches
    // the window itself is kept.
    while (p && p != &finestra && !qobject_cast<QTabBar*>(p) && !qobject_cast<ZUGrid*>(p) && !qobject_cast<QMenuBar*>(p))
      p = p->parentWidget();
    if (p == &finestra) v.push_back(b);
  }
  return v;
}

// A control on a page that is not current reports itself as not visible, so callers bring its page
// forward before testing it. Every tab widget that holds the control is switched, which covers
// tabs inside tabs.
void GiroFinestre::MostraPagina(QWidget& finestra, QWidget* controllo) {
  for (QTabWidget* p : finestra.findChildren<QTabWidget*>())
    for (int i = 0; i < p->count(); ++i)
      if (p->widget(i)->isAncestorOf(controllo) && p->isTabVisible(i)) p->setCurrentIndex(i);
}

bool GiroFinestre::VaiACella(ZUGrid* g, int c, int r) {
  // By the keys, as the user moves: the window hears of each cell entered
  // and row changed (and decides there whether it may be typed into).
  g->setFocus(Qt::MouseFocusReason);
  // Columns plus rows is the most steps any one direction can need. The limit ends a loop whose
  // key no longer moves the cell, and the return value then tells that the target was not reached.
  const int passi = g->ColCount() + g->RowCount();
  for (int k = 0; g->CurrentDataRow() < r && k < passi; ++k) kit::Key(Qt::Key_Down, g);
  for (int k = 0; g->CurrentDataRow() > r && k < passi; ++k) kit::Key(Qt::Key_Up, g);
  for (int k = 0; g->CurrentDataCol() < c && k < passi; ++k) kit::Key(Qt::Key_Right, g);
  for (int k = 0; g->CurrentDataCol() > c && k < passi; ++k) kit::Key(Qt::Key_Left, g);
  return g->CurrentDataCol() == c && g->CurrentDataRow() == r;
}

std::vector<Campo> GiroFinestre::Campi(QWidget& finestra) {
  std::vector<Campo> campi;
  const std::vector<ZUGrid*> griglie = Ordinati<ZUGrid>(finestra);
  for (int i = 0; i < int(griglie.size()); ++i) {
    ZUGrid* g = griglie[std::size_t(i)];
    MostraPagina(finestra, g);
    if (!g->isVisible() || !g->isEnabled()) continue;
    // Columns and rows count from 1 here, as the grid's own functions take them.
    for (int c = 1; c <= g->ColumnCount(); ++c) {
      const TZUGridColumn& col = g->Column(c);
      // Whether the column takes text the window may decide as a cell is entered.
      if (col.kind != ctEdit || !col.visible || col.dataType == TFLOAT) continue;
      // The last row the user may type into: a row added or inserted comes
      // at or before it.
      for (int r = g->DataRowCount(); r >= 1; --r) {
        // Read only after the cell has been entered, because the window may set ReadOnly or the
        // column's enabled flag in response to the move.
        if (!VaiACella(g, c, r) || g->ReadOnly || !g->Column(c).enabled) continue;
        campi.push_back({Campo::Cella, i, c, r,
                         Testo(g->objectName()) + "[" + g->Column(c).header + " " + std::to_string(r) + "]"});
        break;
      }
    }
  }
  const std::vector<TZUEdit*> edits = Ordinati<TZUEdit>(finestra);
  // The index counts all the edits, including those skipped below, so EditDi() finds the same one
  // later in the full list.
  for (int i = 0; i < int(edits.size()); ++i) {
    TZUEdit* e = edits[std::size_t(i)];
    MostraPagina(finestra, e);
    if (!e->isVisible() || !e->isEnabled() || e->isReadOnly()) continue;
    campi.push_back({Campo::Edit, i, 0, 0, Testo(e->objectName())});
  }
  return campi;
}

namespace {

// Whether `w` is one of the window's own controls, not a grid's part.
bool DellaFinestra(const QWidget& w, const QWidget& finestra) {
  for (const QWidget* p = w.parentWidget(); p && p != &finestra; p = p->parentWidget())
    if (qobject_cast<const ZUGrid*>(p)) return false;
  return true;
}

// Finds a control by the index a Scelta holds and brings its page forward. Null stands for an
// index beyond the list as well as for a control that is hidden or disabled now.
template <class T>
T* Controllo(QWidget& finestra, int indice) {
  const std::vector<T*> v = GiroFinestre::Ordinati<T>(finestra);
  if (indice >= int(v.size())) return nullptr;
  T* t = v[std::size_t(indice)];
  GiroFinestre::MostraPagina(finestra, t);
  return t->isVisible() && t->isEnabled() ? t : nullptr;
}

}  // namespace

std::vector<Scelta> GiroFinestre::Scelte(QWidget& finestra) {
  std::vector<Scelta> scelte;
  const auto aggiungi = [&]<class T>(Scelta::Tipo tipo, const std::vector<T*>& v, auto&& puo) {
    for (int i = 0; i < int(v.size()); ++i) {
      T* t = v[std::size_t(i)];
      MostraPagina(finestra, t);
      if (t->isVisible() && t->isEnabled() && DellaFinestra(*t, finestra) && puo(*t))
        scelte.push_back({tipo, i, Percorso(*t, finestra)});
    }
  };
  aggiungi(Scelta::Spunta, Ordinati<QCheckBox>(finestra), [](QCheckBox&) { return true; });
  // A list with a single entry has no other to change to, and a radio button already chosen would
  // not change when clicked, so neither is a choice.
  aggiungi(Scelta::Tendina, Ordinati<QComboBox>(finestra), [](QComboBox& c) { return c.count() > 1; });
  aggiungi(Scelta::Radio, Ordinati<QRadioButton>(finestra), [](QRadioButton& r) { return !r.isChecked(); });
  return scelte;
}

bool GiroFinestre::Cambia(QWidget& finestra, const Scelta& s) {
  switch (s.tipo) {
    case Scelta::Spunta:
      if (QCheckBox* c = Controllo<QCheckBox>(finestra, s.indice)) {
        kit::Click(c);
        return true;
      }
      return false;
    case Scelta::Tendina:
      if (QComboBox* c = Controllo<QComboBox>(finestra, s.indice); c && c->count() > 1) {
        // picked from the opened list, which closes first
        const int altro = (c->currentIndex() + 1) % c->count();
        // The next entry was picked with wrap-around: of 3 entries, index 2 goes to 0, and so does
        // -1, nothing selected.
        c->hidePopup();
        c->setCurrentIndex(altro);
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex(), so it
        // is sent by hand for the handlers that listen to it.
        emit c->activated(altro);
        return true;
      }
      return false;
    case Scelta::Radio:
      if (QRadioButton* r = Controllo<QRadioButton>(finestra, s.indice); r && !r->isChecked()) {
        kit::Click(r);
        return true;
      }
      return false;
  }
  return false;
}

ZUGrid* GiroFinestre::Griglia(QWidget& finestra, const Campo& c) {
  const std::vector<ZUGrid*> g = Ordinati<ZUGrid>(finestra);
  // A field that is an edit gives null here and a cell gives null in EditDi(), so callers try one
  // and then the other.
  if (c.tipo != Campo::Cella || c.indice >= int(g.size())) return nullptr;
  MostraPagina(finestra, g[std::size_t(c.indice)]);
  return g[std::size_t(c.indice)];
}

TZUEdit* GiroFinestre::EditDi(QWidget& finestra, const Campo& c) {
  const std::vector<TZUEdit*> e = Ordinati<TZUEdit>(finestra);
  if (c.tipo != Campo::Edit || c.indice >= int(e.size())) return nullptr;
  MostraPagina(finestra, e[std::size_t(c.indice)]);
  return e[std::size_t(c.indice)];
}

// Types testo into the field, or another valid value when none is given, and returns what was
// typed. The text is left pending for Lascia() to end. No value comes back if the field cannot be
// typed into or did not keep the text.
std::optional<QString> GiroFinestre::Scrivi(QWidget& finestra, const Campo& c, std::optional<QString> testo) {
  if (ZUGrid* g = Griglia(finestra, c)) {
    if (!VaiACella(g, c.col, c.row) || g->ReadOnly || !g->Column(c.col).enabled) return std::nullopt;
    kit::Key(Qt::Key_F2, g);
    // F2 opens the cell's editor, which takes the focus; it is accepted only if it lies inside
    // this grid.
    auto* cella = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!cella || !g->isAncestorOf(cella)) return std::nullopt;
    const TZUGridColumn& col = g->Column(c.col);
    const bool numero = col.dataType == TDOUBLE || col.dataType == TINT;
    // The column's limits are internal values, divided by this factor to compare them with the
    // text shown.
    const double f = GetUnitFactor(col.unit, 2);
    if (!testo)
      testo = Altro(cella->text(), numero, std::min(col.minimum, col.maximum) / f,
                    std::max(col.minimum, col.maximum) / f, col.dataType == TINT, 1000);
    // emptied first: a cell takes "-" only as its first character
    kit::Key(Qt::Key_Backspace, cella);
    kit::Type(cella, *testo);
    // The grid must still report typed text; otherwise the keys were not taken, and the attempt
    // does not count.
    return g->HasTypedText() ? testo : std::nullopt;
  }
  TZUEdit* e = EditDi(finestra, c);
  if (!e || !e->isVisible() || !e->isEnabled() || e->isReadOnly()) return std::nullopt;
  const bool numero = e->Vtype() != TSTRING && e->Vtype() != TCHARP;
  const auto [lo, hi] = Limiti(*e);
  if (!testo) testo = Altro(e->text(), numero, lo, hi, e->Vtype() == TINT, e->maxLength());
  kit::Type(e, *testo);
  return e->HasTypedText() ? testo : std::nullopt;
}

// Gives the limits in display units, as Scrivi() uses them, so a test can type values on either
// side of them. Text fields have none.
std::optional<GiroFinestre::LimitiCampo> GiroFinestre::LimitiDi(QWidget& finestra, const Campo& c) {
  if (ZUGrid* g = Griglia(finestra, c)) {
    const TZUGridColumn& col = g->Column(c.col);
    if (col.dataType != TDOUBLE && col.dataType != TINT) return std::nullopt;
    const double f = GetUnitFactor(col.unit, 2);
    return LimitiCampo{std::min(col.minimum, col.maximum) / f, std::max(col.minimum, col.maximum) / f,
                  col.dataType == TINT, int(col.unit)};
  }
  const TZUEdit* e = EditDi(finestra, c);
  if (!e || e->Vtype() == TSTRING || e->Vtype() == TCHARP) return std::nullopt;
  const auto [lo, hi] = Limiti(*e);
  return LimitiCampo{lo, hi, e->Vtype() == TINT, int(e->VUnita())};
}

// Answers for edits only; a grid cell gives no value, since EditDi() finds none for it.
std::optional<double> GiroFinestre::Mostrato(QWidget& finestra, const Campo& c) {
  const TZUEdit* e = EditDi(finestra, c);
  if (!e || e->Vtype() == TSTRING || e->Vtype() == TCHARP) return std::nullopt;
  return ParseNumber(Testo(e->text()));
}

QString GiroFinestre::Numero(double v, bool intero) {
  // An integer is cut towards zero, 3.9 to 3 and -3.9 to -3; other values are written with four
  // decimals.
  return QString::fromStdString(FormatFixed(intero ? std::trunc(v) : v, 15, intero ? 0 : 4));
}

QPushButton* GiroFinestre::Accettazione(QDialog& d) {
  static const std::set<QString> chiude = {"Accetta", "OK", "Ok", "Chiudi", "Esci", "Accept", "Close", "Exit"};
  for (const char* nome : {"btAccetta", "btOK", "Button1", "btnEsci"})
    if (auto* b = d.findChild<QPushButton*>(QString::fromLatin1(nome)); b && b->isVisible() && b->isEnabled())
      if (chiude.contains(b->text().remove('&').trimmed())) return b;
  return nullptr;
}

void GiroFinestre::Lascia(QWidget& finestra, const Campo& c) {
  // A cell is ended with Return and an edit by leaving it, which is when the typed text is taken
  // and checked.
  if (c.tipo == Campo::Cella)
    kit::Key(Qt::Key_Return);
  else
    kit::Leave(EditDi(finestra, c));
  QApplication::processEvents();
}

bool GiroFinestre::ModaleAperto(const QWidget& w) {
  for (QWidget* t : QApplication::topLevelWidgets()) {
    if (t == &w || !t->isVisible() || !qobject_cast<QDialog*>(t)) continue;
    const auto* f = qobject_cast<const TZUForm*>(t);
    // A data window may stay open beside others and does not count; any other visible dialog does.
    if (!f || f->Kind() != kDataWindow) return true;
  }
  return false;
}

// True while an edit or a grid still holds typed text that it has not taken, which tells a test
// whether leaving the field settled it.
bool GiroFinestre::InSospeso(QWidget& finestra) {
  for (TZUEdit* e : finestra.findChildren<TZUEdit*>())
    if (e->HasTypedText()) return true;
  for (ZUGrid* g : finestra.findChildren<ZUGrid*>())
    if (g->HasTypedText()) return true;
  return false;
}

}  // namespace atti
