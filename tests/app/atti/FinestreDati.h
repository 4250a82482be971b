#pragma once
// The data windows of the program as it ships, found as the user finds
// them: every command of the table (Comando) on the first test wall, and on
// every other wall those that open a window on the first; the graphic input
// window's tool buttons in each of its modes; the graphics window's in each
// of its views, on the walls whose reinforcement differs (piles, diaphragm,
// piles under a stem); and, one step further, whatever a button of a window
// so found opens or makes of it. A window counts when the user can type into
// it: its enabled grid cells that take text, its enabled bound edits. The
// tests' wall is taken with its base combination holding both conditions,
// so that a term's coefficient is a cell to type into.
//
// Each window is reached again, from the kept model, for every act a sweep
// plays on it: a modal dialog inside the scripted answer to its run, a
// modeless window once its opener returns.

#include <QString>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/StatoModello.h"
#include "platform/ScriptedServices.h"
#include "tests/app/programma/ProgrammaDiProva.h"
#include "tests/fixture/ProgettoParatia.h"

class QAbstractButton;
class QDialog;
class QPushButton;
class TZUEdit;
class ZUGrid;

namespace atti {

// A field the user types into: a grid cell or a bound edit, by its index
// among the window's grids or edits (Ordinati: the window is made the same
// way each time it is reached).
struct Campo {
  enum Tipo { Cella, Edit } tipo = Edit;
  int indice = 0;
  int col = 0, row = 0;
  std::string nome;
  bool operator==(const Campo&) const = default;
};

// A choice the user makes with the mouse: a check box, a combo box, a
// radio button not chosen, by its index among the window's controls of
// its kind (Ordinati).
struct Scelta {
  enum Tipo { Spunta, Tendina, Radio } tipo = Spunta;
  int indice = 0;
  std::string nome;
  bool operator==(const Scelta&) const = default;
};

class GiroFinestre;

// What opens a way's first window, in words a file can hold: a command of
// the table, or the graphic input window in a mode (the graphics window in
// a view: an action's object name), then optionally one of its tool
// buttons by its action's object name.
struct Apertura {
  enum Tipo { Nessuna, PerComando, InInput, InGrafica } tipo = Nessuna;
  int comando = 0;
  std::string modo;
  std::string strumento;
  bool operator==(const Apertura&) const = default;
};

// The opener `a` describes (on the model as the way's wall leaves it).
std::function<void(GiroFinestre&)> ApriDa(const Apertura& a);

// How the user reaches a window: the opener (a command, a tool button),
// then the buttons clicked on the windows it opens, by their index among
// Bottoni(). The ways found are opened by ApriDa(apertura); a way a test
// makes itself may leave `apertura` empty (then it is never written).
struct Via {
  std::string nome;
  OpzioniProva muro;
  std::function<void(GiroFinestre&)> apri;
  std::vector<int> bottoni;
  Apertura apertura = {};
};

// A window reached, with what the user can type into it.
struct FinestraDati {
  Via via;
  std::string nome;  // the window's object name
  bool modale = false;
  std::vector<Campo> campi;
  std::vector<Scelta> scelte;
};

// What the user does on a dialog that an act opens: its accept button, or
// Annulla.
enum class Annidato { Annulla, Accetta };

// A way out of the project: its name, how the user takes it, and whether
// it ends the program (then only Annulla is played: the test's program
// goes on past no other answer).
struct Uscita {
  std::string nome;
  std::function<void(GiroFinestre&)> prendi;
  bool finisce = false;
};

// Everything the search finds, as GiroFinestre's Vie(), Scoperte() and
// Raggiunte() give it.
struct Scoperta {
  std::vector<Via> vie;
  std::vector<FinestraDati> scoperte, raggiunte;
};

// The search is slow (a minute and more under the sanitizers), and every
// shard must cut the same lists into its parts: CTest runs it once, in the
// entry that runs ScopertaCondivisa with QOR_SCOPERTA_SCRIVI naming the
// file to write, and the shards, given the file as QOR_SCOPERTA, read it.
// A file missing, unreadable or from another build of the program is not
// read: the search runs in the process, as it does when the program is run
// by hand.
//
// The text of `s`, field by field, headed by its format's version and
// `timbro` (the build that found it).
std::string ScriviScoperta(const Scoperta& s, const std::string& timbro);
// What ScriviScoperta wrote, none when `testo` is not all of such a text of
// this version and of `timbro`.
std::optional<Scoperta> LeggiScoperta(const std::string& testo, const std::string& timbro);
// This build of the test program: its path, size and time of writing.
std::string TimbroProgramma();

// The save question the commands that leave a modified project ask.
inline constexpr const char* kDomandaSalva = "Vuoi salvare i dati su file ?";

class GiroFinestre : public programma::ProgrammaTest {
 public:
  using ProgrammaTest::finestra;

  // The wall `muro` built (with the stem's bars where it has a stem) and
  // kept as the state every reach starts from (built only when another wall
  // is kept).
  void Prepara(const OpzioniProva& muro);
  // Every window but the main one closed, the kept model back, unmodified.
  void Riparti();
  // Reaches the window by `via` and plays `gioco` on it (inside the answer
  // to its run when modal, then the dialog is cancelled); the dialogs opened
  // meanwhile get `annidato`. False when no window was reached.
  bool Raggiungi(const Via& via, const std::function<void(QWidget&)>& gioco, Annidato annidato = Annidato::Annulla);
  // Every window of the program the user can type into, each once (the same
  // window with the same fields is found on many paths); found once.
  const std::vector<FinestraDati>& Scoperte();
  // Every window of the program the user reaches, whether or not it takes
  // typing (the result windows too), each once by its name; found once.
  const std::vector<FinestraDati>& Raggiunte();
  // All three lists the search gives (found, or read as shared).
  Scoperta Trovato();
  // The dialogs that the last Raggiungi's play opened.
  int Annidati() const { return annidati_; }
  // The commands of the table that ask the save question on a modified
  // project (found by running each on one), and the main window's close
  // box.
  std::vector<Uscita> Uscite();
  // Plays `atto` with `risposta` to the save question, Sì to any other,
  // and the dialogs it opens gone through with their default button; the
  // texts of the messages shown.
  static std::vector<std::string> ConRisposta(int risposta, const std::function<void()>& atto);
  // The messages shown so far in the running Raggiungi.
  std::vector<std::string> Messaggi() const;

  // The window's children of type T in an order that the window's state
  // leaves alone (a page shown moves its widgets in Qt's own order): by
  // the object names from the window down to each.
  // Each child's path is made once, not at each comparison: the sort of a
  // large window's edits, redone at each reach, was a visible share of the
  // sweeps' time.
  template <class T>
  static std::vector<T*> Ordinati(QWidget& finestra) {
    std::vector<std::pair<std::string, T*>> chiavi;
    for (T* t : finestra.findChildren<T*>()) chiavi.emplace_back(Percorso(*t, finestra), t);
    std::stable_sort(chiavi.begin(), chiavi.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T*> v;
    v.reserve(chiavi.size());
    for (auto& c : chiavi) v.push_back(c.second);
    return v;
  }
  static std::string Percorso(const QObject& o, const QWidget& finestra);
  // The buttons of the window that take no focus from a click: a click on
  // one leaves the focus, and what it holds typed, in the field. (A
  // control that takes the focus makes the field commit as leaving it.)
  static std::vector<QAbstractButton*> Bottoni(QWidget& finestra);
  // What the user can type into in `finestra`.
  static std::vector<Campo> Campi(QWidget& finestra);
  // The choices the user can make in `finestra`, its own (a grid's editors
  // are the grid's).
  static std::vector<Scelta> Scelte(QWidget& finestra);
  // Makes the choice another than it shows, as the user's click or pick;
  // false when the control cannot be changed now.
  static bool Cambia(QWidget& finestra, const Scelta& s);
  // The field's control, its page shown; null when there is none.
  static ZUGrid* Griglia(QWidget& finestra, const Campo& c);
  static TZUEdit* EditDi(QWidget& finestra, const Campo& c);
  // Types `testo` (none: a value the field takes and does not hold) and
  // leaves the field open with it; the text typed, none when the field
  // cannot be typed into now.
  static std::optional<QString> Scrivi(QWidget& finestra, const Campo& c, std::optional<QString> testo = {});
  // What leaving the field does: Enter in a cell, the focus moved away from
  // an edit.
  static void Lascia(QWidget& finestra, const Campo& c);
  // A numeric field's declared limits in its display unit, whether it takes
  // whole numbers and its unit; none for a text field or one not there.
  struct LimitiCampo {
    double lo = 0, hi = 0;
    bool intero = false;
    int unita = 0;
  };
  static std::optional<LimitiCampo> LimitiDi(QWidget& finestra, const Campo& c);
  // The number a numeric edit shows; none for a cell or a text.
  static std::optional<double> Mostrato(QWidget& finestra, const Campo& c);
  // `v` as the user types it (the locale's separator).
  static QString Numero(double v, bool intero);
  // The button that closes the dialog accepting, when its caption says so;
  // none where the accept button is an action (the combination editor's
  // generates, the report's writes).
  static QPushButton* Accettazione(QDialog& d);
  // Whether a field of the window holds text typed and not handed on.
  static bool InSospeso(QWidget& finestra);
  // A dialog is up besides `w` (a window reached from inside a modal one):
  // the main window takes no command then.
  static bool ModaleAperto(const QWidget& w);
  // The page of `finestra` holding `controllo` shown.
  static void MostraPagina(QWidget& finestra, QWidget* controllo);
  // Makes cell (c, r) the current one as the arrow keys do; false when the
  // grid does not let the user there.
  static bool VaiACella(ZUGrid* g, int c, int r);

 protected:
  void SetUp() override;

 private:
  std::vector<Via> TrovaVie();
  void Sonda(const Via& contesto, const std::function<QWidget*()>& disegno, const std::vector<std::string>& escluse,
             const std::string& ambito, std::vector<Via>& vie);
  const std::vector<Via>& Vie();
  // `tutte`: a window is kept whatever it takes, once by its name.
  void Scopri(const Via& via, std::vector<FinestraDati>& trovate, bool annidate, bool tutte = false);

  std::set<std::string> sondate_;
  int annidati_ = 0;
  const ScriptedServices* utente_ = nullptr;
  std::optional<OpzioniProva> muro_;
  std::optional<StatoModello> stato_;
};

// The wall's name, for the messages.
std::string NomeMuro(TipoProva tipo);

// The analysis' stored records the engine computed, in order: those of a
// support added since it ran (an anchor row's record with no step and no
// value, a constraint's reactions none or all zero: so the file keeps them)
// are no stored value and are left out, and a record's row index with them.
template <class A>
A RecordDelMotore(A a) {
  std::erase_if(a.tiranti, [](const auto& t) {
    return t.tiro.Count() == 0 && std::all_of(t.valori.begin(), t.valori.end(), [](double v) { return v == 0.0; });
  });
  for (auto& t : a.tiranti) t.fila = -1;
  std::erase_if(a.vincoli, [](const auto& v) {
    return std::all_of(v.begin(), v.end(), [](const auto& r) { return r == std::decay_t<decltype(r)>(); });
  });
  return a;
}

}  // namespace atti
