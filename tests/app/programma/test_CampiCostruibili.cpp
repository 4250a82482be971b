// Every field a section's checks and quantities read, in the windows where
// the user types it, with that window's own range (an edit's VMinimo and
// VMassimo, a grid column's limits): each field at its minimum and at its
// maximum, the others as the tests' wall has them, and each pair of fields
// that share a dimension (a cover with the bars and stirrups it covers, a
// height with the wall's, stirrup legs with the web they cross) at the four
// corners of their ranges, and each field at the edges a rule between
// records sets it within its range (a row's spacing at its holes or its
// struts' width, a plinth or head beam at the pile rows under it). On the
// program as it ships:
//  - typed in its windows, a case is refused with a message, in English
//    with its English form (but for the few messages the program keeps in
//    Italian), or the sections it leaves can be built (SezioniDiProva.h);
//  - stored in a project and opened, a case whose sections can be built has
//    its quantities, none negative and the steel by diameter summing to the
//    element's, and a T's shear takes the stirrup legs its window shows; one
//    whose sections cannot is failed by its checks and priced "--" where the
//    section leaves no quantity.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/U_frmgrafica.h"
#include "controls/Radiog.h"
#include "controls/Zu_form.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "dialogs/input/U_frmarmcordoli.h"
#include "dialogs/input/U_frmdefcordolo.h"
#include "dialogs/input/U_frmdefpuntone.h"
#include "dialogs/input/U_frmdeftirante.h"
#include "dialogs/input/U_frmgenerica.h"
#include "dialogs/input/U_frmgenericatratti.h"
#include "dialogs/input/U_frmpalimicropali.h"
#include "dialogs/input/U_frmsetto.h"
#include "dialogs/input/U_frmsezionet.h"
#include "dialogs/input/U_frmtipotirante.h"
#include "dialogs/input/U_frmtrattog.h"
#include "dialogs/lists/U_frmelencoferri.h"
#include "dialogs/lists/U_frmopzarm.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_unita.h"
#include "model/Armatura.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/Puntoni.h"
#include "model/StatoModello.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Tiranti.h"
#include "model/Tipologia.h"
#include "platform/qt/QtDataChange.h"
#include "report/Qorrel2.h"
#include "results/U_frminfoferri.h"
#include "results/U_frminfosetto.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/app/programma/SezioniDiProva.h"
#include "tests/common/Parti.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_CampiCostruibili {

using sezioni_prova::Difetto;
using sezioni_prova::Parte;

class Campi;

// Plays the user on an open window: types, then confirms.
using Gioco = std::function<void(TZUForm&)>;

// A window where fields of a section are typed.
struct Finestra {
  std::string nome;
  // Opens the window as the user does and plays `gioca` on it (a modal
  // dialog through the dialog queue); what stays open is cancelled.
  std::function<void(Campi&, const Gioco&)> apri;
  // The same window made outside the program, bound to the model as it is:
  // what it writes is what a stored project holds.
  std::function<TZUForm*()> crea;
  // The pages whose fields count; none: every field.
  std::vector<std::string> pagine;
  // What the user sets before typing (the tendon's kind).
  std::function<void(TZUForm&)> prima;
  // A grid's cell as a stored project holds it: column, value (a grid
  // writes through its own handler, not a binding).
  std::function<void(int, double)> cella;
  // The grid's row typed into, from 1.
  int riga = 1;
};

// A section kind: the tests' wall of that type and where its fields are.
struct Sezione {
  const char* nome;
  TipoProva tipo;
  std::function<void()> prepara;
  std::vector<Finestra> finestre;  // in the order a case visits them
  // Fields sharing a dimension, as "<window>.<field>" ("<window>.<grid>:<column>").
  std::vector<std::vector<std::string>> dimensioni;
  // Fields the user must find open to typing where they are set (the T's
  // stirrup legs beside its stirrups).
  std::vector<std::string> richiesti;
  // Where a rule between records meets a field within its range, in the
  // record's unit: touching, then a step past, from the project as it
  // opened (a row's spacing at its holes, a head beam at its piles), each
  // typed alone.
  std::vector<std::pair<std::string, std::function<std::vector<double>()>>> bordi;
};

void PrintTo(const Sezione& s, std::ostream* os) { *os << s.nome; }

// A kind's cases in kParti parts (Parti.h): the kinds differ tenfold in
// their cases, and a whole kind made one shard several times the others.
struct ParteSezione {
  Sezione sezione;
  int parte;
};

void PrintTo(const ParteSezione& p, std::ostream* os) { *os << p.sezione.nome << "/" << p.parte; }

// A field found in a window, its range in the unit it is typed in.
struct Campo {
  std::size_t finestra = 0;
  std::string nome;
  int colonna = 0;  // a grid's column; 0 for an edit
  int riga = 1;     // a grid's row
  double minimo = 0, massimo = 0;
  int decimali = 0;
  double fattore = 1;  // the internal unit per typed unit
  std::string Chiave(const Sezione& s) const {
    return s.finestre[finestra].nome + "." + nome + (colonna ? ":" + std::to_string(colonna) : "");
  }
};

struct Valore {
  const Campo* campo;
  bool massimo;
  std::optional<double> valore = std::nullopt;  // an edge of a rule, as typed
  QString Testo() const {
    const double scala = std::pow(10.0, campo->decimali);
    if (valore) return QString::number(*valore, 'f', campo->decimali);
    // Rounded inwards, so that the text typed is within the range.
    const double v = massimo ? std::floor(campo->massimo * scala + 1e-9) / scala
                             : std::ceil(campo->minimo * scala - 1e-9) / scala;
    return QString::number(v, 'f', campo->decimali);
  }
};

struct Caso {
  std::vector<Valore> valori;  // by window
  std::string Nome(const Sezione& s) const {
    std::string n;
    for (const Valore& v : valori)
      n += (n.empty() ? "" : " + ") + v.campo->Chiave(s) +
           (v.valore ? " " + std::to_string(*v.valore) : v.massimo ? " max" : " min");
    return n;
  }
};

// ---- the user at the windows ----------------------------------------------------

// The range of a number typed into the edit, in the unit it shows.
Campo CampoEdit(std::size_t finestra, const TZUEdit& e) {
  int decimali = 0;
  const double fattore = GetUnitFactor(e.VUnita(), e.VNumDec(), &decimali);
  if (e.Vtype() == TINT) decimali = 0;
  return {finestra, e.objectName().toStdString(), 0, 1, e.VMinimo() / fattore, e.VMassimo() / fattore, decimali,
          fattore};
}

// Shows the page holding the control; whether the user can type there.
bool Raggiungibile(TZUForm& form, QWidget* c, const std::vector<std::string>& pagine) {
  if (QTabWidget* schede = form.Pages())
    for (int i = 0; i < schede->count(); ++i)
      if (schede->widget(i)->isAncestorOf(c)) {
        const std::string pagina = schede->widget(i)->objectName().toStdString();
        if (!pagine.empty() && std::find(pagine.begin(), pagine.end(), pagina) == pagine.end()) return false;
        if (!schede->isTabVisible(i)) return false;
        schede->setCurrentIndex(i);
      }
  auto* e = qobject_cast<TZUEdit*>(c);
  return c->isVisible() && c->isEnabled() && !(e && e->isReadOnly());
}

// The numeric edits the user can type into, and the grids' editable columns.
std::vector<Campo> CampiDi(TZUForm& form, std::size_t finestra, const Finestra& f) {
  std::vector<Campo> campi;
  for (TZUEdit* e : form.findChildren<TZUEdit*>()) {
    if (e->Vtype() == TSTRING || e->Vtype() == TCHARP || !Raggiungibile(form, e, f.pagine)) continue;
    campi.push_back(CampoEdit(finestra, *e));
  }
  for (ZUGrid* g : form.findChildren<ZUGrid*>()) {
    if (g->ReadOnly || !g->isVisible() || g->DataRowCount() < 1) continue;
    for (int c = 1; c <= g->ColumnCount(); ++c) {
      const TZUGridColumn& col = g->Column(c);
      if (!col.enabled || col.dataType == TSTRING || col.kind != ctEdit) continue;
      const int decimali = col.dataType == TINT ? 0 : col.ShownDecimals();
      const double fattore = col.Factor();
      campi.push_back({finestra, g->objectName().toStdString(), c, f.riga, col.minimum / fattore,
                       col.maximum / fattore, decimali, fattore});
    }
  }
  return campi;
}

void Scrivi(TZUForm& form, const Valore& v) {
  if (v.campo->colonna) {
    ZUGrid* g = form.Grid(v.campo->nome);
    ASSERT_NE(g, nullptr) << v.campo->nome;
    kit::TypeCell(g, v.campo->colonna, v.campo->riga, v.Testo());
    g->CommitEdit();
    return;
  }
  TZUEdit* e = form.Edit(v.campo->nome);
  ASSERT_NE(e, nullptr) << v.campo->nome;
  Raggiungibile(form, e, {});
  kit::Type(e, v.Testo());
  kit::Leave(e);
}

// "Accetta", or closing a data window; false when the window stays.
bool Conferma(TZUForm& f) {
  if (f.Kind() == kDataWindow) return f.close();
  return kit::PressAccept(f) != 0;
}

// The messages the program keeps in Italian in either language.
bool SoloItaliano(const std::string& testo) {
  for (const char* inizio : {"Errore interasse", "Altezza totale tratti maggiore dell'altezza paratia!",
                             "Posizione cordolo errata.", "Check I", "Numero cordolo della fila non definito",
                             "Intersezione con la fila n°", "Attenzione!"})
    if (testo.rfind(inizio, 0) == 0) return true;
  return false;
}

// A value typed outside its field's range.
bool Intervallo(const std::string& testo) {
  return testo.rfind("Valore fuori dai limiti ammessi", 0) == 0 || testo.rfind("Value out of range", 0) == 0;
}

// ---- the fixture -----------------------------------------------------------------

class Campi : public percorsi::PercorsoRisultati, public ::testing::WithParamInterface<ParteSezione> {
 public:
  using PercorsoRisultati::Clic;
  using PercorsoRisultati::Grafica;

  // A modal dialog's player: shows it, plays, and cancels what stays.
  static ScriptedServices::DialogAnswer Modale(const Finestra& f, const Gioco& gioca) {
    return [&f, gioca](QDialog& d) {
      kit::Show(d);
      auto& form = static_cast<TZUForm&>(d);
      if (f.prima) f.prima(form);
      gioca(form);
      return d.isVisible() ? kit::PressCancel(form) : d.result();
    };
  }

  // A data window opened by the last command, played; discarded when it stays.
  void Dati(const Finestra& f, const char* nome, const Gioco& gioca) {
    QPointer<TZUForm> form = Aperta(nome);
    ASSERT_NE(form, nullptr) << nome;
    kit::Show(*form);
    if (f.prima) f.prima(*form);
    gioca(*form);
    if (form && form->isVisible()) form->Discard();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  static TZUForm* Aperta(const char* nome) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->objectName() == QLatin1String(nome)) return qobject_cast<TZUForm*>(w);
    return nullptr;
  }

  // A modal dialog reached from a data window or a list by one of its
  // buttons, on the list's row `riga`; the window closed after.
  void DaFinestra(const Finestra& f, const char* finestra, int riga, const char* bottone, const Gioco& gioca) {
    QPointer<TZUForm> w = Aperta(finestra);
    ASSERT_NE(w, nullptr) << finestra;
    kit::Show(*w);
    if (riga > 0)
      if (ZUGrid* g = w->findChild<ZUGrid*>()) g->SetCurrentDataRow(riga);
    Atteso(f, gioca, [&] { kit::Click(w->Button(bottone)); });
    if (w && w->isVisible() && !w->close()) w->Discard();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Runs `azione`, which must open the modal dialog.
  void Atteso(const Finestra& f, const Gioco& gioca, const std::function<void()>& azione) {
    const int prima = ui.DialogsRun();
    ui.QueueDialog(Modale(f, gioca));
    azione();
    QApplication::processEvents();
    EXPECT_EQ(ui.DialogsRun(), prima + 1) << f.nome << " did not open";
  }

  // The graphics window's view, then its reinforcement command.
  void DallaGrafica(const Finestra& f, QAction* TfrmGrafica::*vista, const Gioco& gioca) {
    TfrmGrafica* g = Grafica();
    ASSERT_NE(g, nullptr);
    kit::Click(percorsi::Bottone(g, g->*vista));
    QApplication::processEvents();
    Atteso(f, gioca, [&] { kit::Click(percorsi::Bottone(g, g->btModFerro)); });
  }

 protected:
  void SetUp() override {
    PercorsoRisultati::SetUp();
    for (const char* domanda : {"Vuoi salvare i dati su file ?", "Save current work?", "Do you want to save"})
      ui.AnswerWhen(domanda, IDNO);
  }

  // The kind's project as it was opened, for the cases to start from.
  void Apre(const Sezione& s) {
    ApriParatia({.tipo = s.tipo}, s.prepara);
    aperto_ = StatoModello::Cattura();
  }

  // The project as it was opened, back under the program's windows: what
  // the last case typed is dropped, data windows included.
  void Riapri() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<TZUForm*>(w); f && f->isVisible() && f->Kind() == kDataWindow) f->Discard();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    aperto_.Ripristina();
    SendDataChange(DataChangeMainWindow(), MSG_GRAPH, 0);
  }

  // The language switched, and the project opened in it.
  void InInglese() {
    CambiaLingua(true);
    Apri(zuq);
    aperto_ = StatoModello::Cattura();
  }

  std::vector<Campo> Enumera(const Sezione& s);
  std::vector<Caso> Casi(const Sezione& s, const std::vector<Campo>& campi);
  // This part's share of the cases.
  std::vector<Caso> Mie(const std::vector<Caso>& casi) const {
    Turni turni(GetParam().parte);
    std::vector<Caso> mie;
    for (const Caso& c : casi)
      if (turni.Mio()) mie.push_back(c);
    return mie;
  }
  // Plays the case; the messages the user was shown, and whether a window
  // refused (stayed open).
  struct Esito {
    bool rifiutato = false;
    std::vector<std::string> messaggi;
  };
  Esito Gioca(const Sezione& s, const Caso& c);
  // The case written through the windows made outside the program.
  void Memorizza(const Sezione& s, const Caso& c);
  // The stored case's failures, one line each.
  std::vector<std::string> GiudicaFile();

 private:
  StatoModello aperto_ = StatoModello::Cattura();
};

std::vector<Campo> Campi::Enumera(const Sezione& s) {
  std::vector<Campo> campi;
  for (std::size_t i = 0; i < s.finestre.size(); ++i) {
    const Finestra& f = s.finestre[i];
    bool vista = false;
    f.apri(*this, [&](TZUForm& form) {
      vista = true;
      for (Campo& c : CampiDi(form, i, f)) campi.push_back(std::move(c));
    });
    EXPECT_TRUE(vista) << s.nome << ": " << f.nome << " not reached";
  }
  std::vector<std::string> chiavi;
  for (const Campo& c : campi) chiavi.push_back(c.Chiave(s));
  for (const std::string& r : s.richiesti)
    EXPECT_NE(std::find(chiavi.begin(), chiavi.end(), r), chiavi.end())
        << s.nome << ": " << r << " cannot be typed where it is set";
  return campi;
}

std::vector<Caso> Campi::Casi(const Sezione& s, const std::vector<Campo>& campi) {
  std::vector<Caso> casi;
  std::map<std::string, const Campo*> perChiave;
  for (const Campo& c : campi) {
    perChiave.emplace(c.Chiave(s), &c);
    for (bool massimo : {false, true}) casi.push_back({{{&c, massimo}}});
  }
  for (const auto& [chiave, bordi] : s.bordi) {
    const auto c = perChiave.find(chiave);
    if (c == perChiave.end()) {
      ADD_FAILURE() << s.nome << ": no field " << chiave;
      continue;
    }
    for (double v : bordi()) casi.push_back({{{c->second, false, v / c->second->fattore}}});
  }
  for (const std::vector<std::string>& gruppo : s.dimensioni)
    for (std::size_t i = 0; i < gruppo.size(); ++i)
      for (std::size_t j = i + 1; j < gruppo.size(); ++j) {
        const auto a = perChiave.find(gruppo[i]), b = perChiave.find(gruppo[j]);
        if (a == perChiave.end() || b == perChiave.end()) {
          ADD_FAILURE() << s.nome << ": no field " << (a == perChiave.end() ? gruppo[i] : gruppo[j]);
          continue;
        }
        for (bool ma : {false, true})
          for (bool mb : {false, true}) {
            Caso c{{{a->second, ma}, {b->second, mb}}};
            std::stable_sort(c.valori.begin(), c.valori.end(),
                             [](const Valore& x, const Valore& y) { return x.campo->finestra < y.campo->finestra; });
            casi.push_back(std::move(c));
          }
      }
  return casi;
}

Campi::Esito Campi::Gioca(const Sezione& s, const Caso& c) {
  Esito e;
  const std::size_t prima = ui.Messages().size();
  for (std::size_t w = 0; w < s.finestre.size() && !e.rifiutato && ui.Messages().size() == prima; ++w) {
    std::vector<Valore> qui;
    for (const Valore& v : c.valori)
      if (v.campo->finestra == w) qui.push_back(v);
    if (qui.empty()) continue;
    s.finestre[w].apri(*this, [&](TZUForm& form) {
      for (const Valore& v : qui) Scrivi(form, v);
      if (!Conferma(form)) e.rifiutato = true;
    });
  }
  for (std::size_t i = prima; i < ui.Messages().size(); ++i) e.messaggi.push_back(ui.Messages()[i].text);
  if (!e.messaggi.empty()) e.rifiutato = true;
  return e;
}

void Campi::Memorizza(const Sezione& s, const Caso& c) {
  QWidget* main = DataChangeMainWindow();
  // Bound values written as a project file holds them, without the
  // change messages that would clear the stored results.
  SetDataChangeMainWindow(nullptr);
  for (std::size_t w = 0; w < s.finestre.size(); ++w) {
    std::vector<Valore> qui;
    for (const Valore& v : c.valori)
      if (v.campo->finestra == w) qui.push_back(v);
    if (qui.empty()) continue;
    const Finestra& f = s.finestre[w];
    QPointer<TZUForm> form = f.crea();
    kit::Show(*form);
    if (f.prima) f.prima(*form);
    for (const Valore& v : qui) {
      if (v.campo->colonna)
        f.cella(v.campo->colonna, v.Testo().toDouble() * v.campo->fattore);
      else
        Scrivi(*form, v);
    }
    if (form) form->Discard();
    if (form) form->deleteLater();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  SetDataChangeMainWindow(main);
}

// The T's shear at the first node with a stirrup resistance: the legs it
// took against those its window shows; empty when they agree.
std::string BracciDelTaglioT() {
  for (std::int32_t k = 0; k < std::int32_t(NumeroPassiMemorizzati()); ++k)
    for (std::int32_t j = 0; j < PassiAnalisi[std::size_t(k)].NumeroNodi; ++j) {
      const double usati = sezioni_prova::BracciUsati(k, j);
      if (!(usati > 0)) continue;
      const std::size_t tratto = std::size_t(std::max(ArmaturaParatia.FindTratto(RisSollecitazioni[k][j].Y), 0));
      const int mostrati = ArmaturaParatia.bracci[tratto];
      if (std::fabs(usati - mostrati) <= 1e-6 * mostrati) return {};
      return "T shear with " + std::to_string(usati) + " legs, " + std::to_string(mostrati) + " shown";
    }
  return {};
}

// A project whose sections can be built: its quantities, none negative or
// missing, the steel by diameter summing to the element's; a T's shear
// with the legs shown.
std::vector<std::string> GiudicaCostruibile(const std::string& computo) {
  std::vector<std::string> guasti;
  for (const std::string& r : sezioni_prova::RigheSenzaValore(computo))
    guasti.push_back("a section that can be built priced " + r);
  if (const std::string scarto = sezioni_prova::ScartoDiametri(computo); !scarto.empty())
    guasti.push_back("steel " + scarto);
  if (Tipologia.tipo == PARATIA_T && Lavoro.risultatiArmature)
    if (const std::string bracci = BracciDelTaglioT(); !bracci.empty()) guasti.push_back(bracci);
  return guasti;
}

// A project with sections that cannot be built: each refused where it
// lies: the wall's nodes all failed, a beam's check failed, a quantity that
// reads the section priced "--".
std::vector<std::string> GiudicaRifiuto(const std::vector<Difetto>& difetti, const std::string& computo) {
  std::vector<std::string> guasti;
  const std::vector<std::int32_t> codici = risultati_prova::CodiciErrori();
  const bool senzaValore = !sezioni_prova::RigheSenzaValore(computo).empty();
  for (const Difetto& d : difetti) {
    bool rifiutato = !d.quantita;
    switch (d.parte) {
      case Parte::Paratia: rifiutato = !sezioni_prova::QualcheNodoVerificato(); break;
      case Parte::Cordolo:
        // A beam the engine left without a record has no check to fail.
        rifiutato = std::size_t(d.cordolo) >= RisCordoli.size() ||
                    std::find(codici.begin(), codici.end(), 1107) != codici.end();
        break;
      case Parte::Muro:
        // The stem's checks are the engine's: a stem that cannot be built
        // fails them all, and its quantities read "--".
        rifiutato = (rifiutato || senzaValore) &&
                    !(Lavoro.risultatiArmature && sezioni_prova::QualcheNodoVerificato(true));
        break;
      case Parte::Altezze:
      case Parte::Tirante: rifiutato = rifiutato || senzaValore; break;
      // A row of struts no one can build is listed by its number.
      case Parte::Puntone: rifiutato = std::find(codici.begin(), codici.end(), 1162) != codici.end(); break;
      // So is a row of anchors, whose anchors are then neither counted nor priced.
      case Parte::FilaTiranti:
        rifiutato = std::find(codici.begin(), codici.end(), 1163) != codici.end() && senzaValore;
        break;
    }
    if (!rifiutato) guasti.push_back("taken: " + d.testo);
  }
  return guasti;
}

std::vector<std::string> Campi::GiudicaFile() {
  // The checks as the stored values give them, whatever the file held.
  if (Lavoro.risultatiArmature) Clic({"Armature", "Verifica armature", "", ""});
  const std::vector<Difetto> difetti = sezioni_prova::Difetti();
  const std::string computo = capitoli_prova::Testo([](RelazioneQOR& r) { r.ScriviComputo(); }, false);
  std::vector<std::string> guasti;
  for (const std::string& r : sezioni_prova::RigheNegative(computo)) guasti.push_back("negative: " + r);
  for (std::string& g : difetti.empty() ? GiudicaCostruibile(computo) : GiudicaRifiuto(difetti, computo))
    guasti.push_back(std::move(g));
  return guasti;
}

// Typed in its windows: refused with a message in either language, or the
// sections can be built.
TEST_P(Campi, TypedInItsWindowsARefusalOrASectionThatCanBeBuilt) {
  const Sezione& s = GetParam().sezione;
  Apre(s);
  const std::vector<Campo> campi = Enumera(s);
  const std::vector<Caso> casi = Mie(Casi(s, campi));
  std::vector<std::pair<const Caso*, std::string>> rifiutati;
  int guasti = 0;
  for (const Caso& c : casi) {
    Riapri();
    const Esito e = Gioca(s, c);
    if (e.rifiutato) {
      const bool intervallo = std::any_of(e.messaggi.begin(), e.messaggi.end(), Intervallo);
      if (e.messaggi.empty() || intervallo) {
        ++guasti;
        ADD_FAILURE() << s.nome << " " << c.Nome(s) << ": "
                      << (intervallo ? "out of its range" : "refused without a word");
      } else {
        rifiutati.emplace_back(&c, e.messaggi.back());
      }
      continue;
    }
    std::string difetti;
    for (const Difetto& d : sezioni_prova::Difetti()) difetti += d.testo + "; ";
    if (!difetti.empty()) {
      ++guasti;
      ADD_FAILURE() << s.nome << " " << c.Nome(s) << ": taken, " << difetti;
    }
  }
  InInglese();
  for (const auto& [c, italiano] : rifiutati) {
    Riapri();
    const Esito e = Gioca(s, *c);
    if (!e.rifiutato || e.messaggi.empty() || (e.messaggi.back() == italiano && !SoloItaliano(italiano))) {
      ++guasti;
      ADD_FAILURE() << s.nome << " " << c->Nome(s) << ": in English "
                    << (e.messaggi.empty() ? "no message" : e.messaggi.back()) << " (Italian: " << italiano << ")";
    }
  }
  std::cout << "[ sweep ] " << s.nome << " typed: " << casi.size() << " cases, " << rifiutati.size() << " refused, "
            << guasti << " failed\n";
}

// Stored in a project and opened: the checks and the quantities hold.
TEST_P(Campi, StoredAndOpenedItsChecksAndQuantitiesHold) {
  const Sezione& s = GetParam().sezione;
  Apre(s);
  const std::vector<Campo> campi = Enumera(s);
  const std::vector<Caso> casi = Mie(Casi(s, campi));
  int guasti = 0, n = 0;
  for (const Caso& c : casi) {
    Riapri();
    Memorizza(s, c);
    const std::string file = SalvaProgetto("Caso" + std::to_string(n++));
    Apri(file);
    const std::vector<std::string> g = GiudicaFile();
    if (g.empty()) continue;
    ++guasti;
    std::string testo;
    for (const std::string& r : g) testo += "\n  " + r;
    ADD_FAILURE() << s.nome << " " << c.Nome(s) << ":" << testo;
  }
  std::cout << "[ sweep ] " << s.nome << " stored: " << casi.size() << " cases, " << guasti << " failed\n";
}

// ---- the windows -------------------------------------------------------------------

const percorsi::Voce kOpzioniArmature{"Armature", "Opzioni armature", "Steel", "Reinforcement steel options"};
const percorsi::Voce kGeometria{"&Geometria", "Geometria", "&Geometry", "Wall Geometry"};
const percorsi::Voce kCordoli{"&Geometria", "Cordoli", "&Geometry", "Curbs"};
const percorsi::Voce kPuntoni{"&Geometria", "Puntoni", "&Geometry", "Props"};
const percorsi::Voce kTipiTiranti{"&Dati", "Tipologia Tiranti", "&Data", "Anchors tipology"};
const percorsi::Voce kTiranti{"&Geometria", "Tiranti", "&Geometry", "Anchors"};

// The kind's window of that name (the players keep a reference to it).
const Finestra& Di(Campi& t, const char* nome) {
  const std::vector<Finestra>& f = t.GetParam().sezione.finestre;
  return *std::find_if(f.begin(), f.end(), [nome](const Finestra& x) { return x.nome == nome; });
}

Finestra Opzioni(std::vector<std::string> pagine) {
  return {.nome = "Opzioni",
          .apri = [](Campi& t, const Gioco& g) { t.Atteso(Di(t, "Opzioni"), g, [&t] { t.Clic(kOpzioniArmature); }); },
          .crea = [] { return new TfrmOpzArm(nullptr); },
          .pagine = std::move(pagine)};
}

Finestra Geometria(const char* finestra, std::function<TZUForm*()> crea, std::vector<std::string> pagine = {}) {
  return {.nome = "Geometria",
          .apri =
              [finestra](Campi& t, const Gioco& g) {
                t.Clic(kGeometria);
                t.Dati(Di(t, "Geometria"), finestra, g);
              },
          .crea = std::move(crea),
          .pagine = std::move(pagine)};
}

Finestra ArmatureParatia(const char* nome, std::function<TZUForm*()> crea) {
  return {.nome = nome,
          .apri = [nome](Campi& t, const Gioco& g) { t.DallaGrafica(Di(t, nome), &TfrmGrafica::btArmPalo, g); },
          .crea = std::move(crea)};
}

Finestra Cordolo(int indice) {
  return {.nome = "Cordolo",
          .apri =
              [indice](Campi& t, const Gioco& g) {
                t.Clic(kCordoli);
                t.DaFinestra(Di(t, "Cordolo"), "frmElencoCordoli", indice + 1, "btModifica", g);
              },
          .crea = [indice] { return new TfrmDefCordolo(nullptr, &Cordoli[std::size_t(indice)], indice, 0); }};
}

Finestra TipoTirante(const char* nome, int tipo) {
  return {.nome = nome,
          .apri =
              [nome](Campi& t, const Gioco& g) {
                t.Clic(kTipiTiranti);
                t.DaFinestra(Di(t, nome), "frmElencoTipiTiranti", 1, "btModifica", g);
              },
          .crea = [] { return new TfrmTipoTirante(nullptr, &TipiTiranti[0]); },
          .pagine = {"TsGenerali"},
          .prima = [tipo](TZUForm& f) { kit::ChooseItem(f.Radio("RadioG1"), tipo); }};
}

// The stem's bar list, typed on row `riga`, which shows bar `ferro` of the
// stem (the list leaves out distribution bars and ties): row 1 the uphill
// vertical bar, row 3 the plinth's bar of shape 7.
Finestra ElencoFerri(const char* nome, int riga, std::size_t ferro) {
  return {.nome = nome,
          .apri =
              [nome](Campi& t, const Gioco& g) {
                TfrmGrafica* gr = t.Grafica();
                ASSERT_NE(gr, nullptr);
                kit::Click(percorsi::Bottone(gr, gr->btArmMuro));
                QApplication::processEvents();
                kit::Click(percorsi::Bottone(gr, gr->btElencoFerri));
                QApplication::processEvents();
                t.Dati(Di(t, nome), "frmElencoFerri", g);
              },
          .crea = [] { return new TfrmElencoFerri(nullptr); },
          .cella =
              [ferro](int colonna, double v) {
                FERRO_MURO& f = FerriMuro[ferro];
                if (colonna == 2) f.diametro = v;
                if (colonna == 3) f.nTondini = std::int32_t(v);
              },
          .riga = riga};
}

// The tests' micropiles in two staggered rows 30 cm apart.
void MicropaliSfalsati() {
  Tipologia.nFile = 2;
  Tipologia.interasseFile = 0.3;
  Tipologia.allineamento = FILE_SFALSATE;
}

// The tests' T with its flange face's bars below its 40 cm flange.
void CopriferroSottoAla() { OpzioniArmature.copriferro = 45; }


// A concrete head beam 20 cm square with the engine's reinforcement, on
// micropiles drilled as wide.
void CordoloPiccolo() {
  for (double* v : {&Tipologia.baseCordolo, &Tipologia.altezzaCordolo, &Cordoli[0].Base, &Cordoli[0].Altezza})
    *v = 20;
  Tipologia.diametro = 20;
  Tipologia.CalcolaNumeroPali();
  AggiungiArmatureCordoli();
}

// The tests' stem with its bars, on two rows of piles 0.8 m apart that its
// plinth just covers.
void ConFerriMuroSuDueFile() {
  AggiungiFerriMuro(false);
  Tipologia.nFile = 2;
  Tipologia.interasseFile = 0.8;
  Tipologia.CalcolaNumeroPali();
}

// The tests' first anchor type drilled 60 cm wide, its rows 2 m apart.
void Fori60() {
  TipiTiranti[0].diametroPerforazione = 60;
  for (FILE_TIRANTI& f : FileTiranti) f.CalcolaNumeroTiranti();
}

// A value touching its edge and one step past it, in the record's unit.
std::function<std::vector<double>()> Bordo(std::function<double()> limite, double passo) {
  return [limite, passo] { return std::vector<double>{limite(), limite() + passo}; };
}

// Row `riga` (from 1) of the anchor rows, edited in its dialog.
Finestra FilaTiranti(const char* nome, int riga) {
  return {.nome = nome,
          .apri =
              [nome, riga](Campi& t, const Gioco& g) {
                t.Clic(kTiranti);
                t.DaFinestra(Di(t, nome), "frmElencoTiranti", riga, "btModifica", g);
              },
          .crea = [riga] { return new TfrmDefTirante(nullptr, &FileTiranti[riga - 1], riga - 1, 0); }};
}

std::vector<Sezione> Sezioni() {
  const auto paliGeometria = [] { return Geometria("frmPaliMicropali", [] { return new TfrmPaliMicropali(nullptr); },
                                                   {"TsPali"}); };
  return {
      {.nome = "Pile",
       .tipo = TipoProva::Pali,
       .finestre = {ArmatureParatia("ArmaturaPalo", [] { return new TfrmInfoFerri(nullptr); }), Opzioni({"TsParatia"}),
                    paliGeometria()},
       .dimensioni = {{"Opzioni.EdCopriferro", "ArmaturaPalo.ZUEdit1", "ArmaturaPalo.ZUEdit2", "ArmaturaPalo.ZUEdit4",
                       "Geometria.EdDiametro"},
                      {"ArmaturaPalo.ZUEdit3", "ArmaturaPalo.ZUEdit4"}}},
      // Rows two apart stand at the same places, twice the row spacing apart.
      {.nome = "StaggeredPiles",
       .tipo = TipoProva::PaliSfalsati,
       .finestre = {paliGeometria()},
       .dimensioni = {{"Geometria.EdFile", "Geometria.EdInterasseFile", "Geometria.EdInterasse",
                       "Geometria.EdDiametro"}}},
      {.nome = "Micropile",
       .tipo = TipoProva::Micropali,
       .finestre = {Opzioni({"TsParatia"}), paliGeometria()},
       .dimensioni = {{"Opzioni.EdDiametroTubolare", "Opzioni.EdSpessoreTubolare", "Geometria.EdDiametro"}}},
      {.nome = "StaggeredMicropiles",
       .tipo = TipoProva::Micropali,
       .prepara = MicropaliSfalsati,
       .finestre = {paliGeometria()},
       .dimensioni = {{"Geometria.EdFile", "Geometria.EdInterasseFile", "Geometria.EdInterasse",
                       "Geometria.EdDiametro"}}},
      {.nome = "Diaphragm",
       .tipo = TipoProva::Setto,
       .finestre = {ArmatureParatia("ArmatureSetto", [] { return new TfrmInfoSetto(nullptr); }),
                    Opzioni({"TsParatia"}), Geometria("frmSetto", [] { return new TfrmSetto(nullptr); })},
       .dimensioni = {{"Opzioni.EdCopriferro", "Geometria.EdSpessore", "ArmatureSetto.ZUEdit1",
                       "ArmatureSetto.ZUEdit2", "ArmatureSetto.ZUEdit3", "ArmatureSetto.ZUEdit4"},
                      {"ArmatureSetto.ZUEdit5", "ArmatureSetto.ZUEdit6", "ArmatureSetto.ZUEdit7"},
                      {"Opzioni.EdBracci", "Opzioni.EdDiametroStaffe"}}},
      {.nome = "T",
       .tipo = TipoProva::SezioneT,
       .prepara = CopriferroSottoAla,
       .finestre = {ArmatureParatia("ArmatureSetto", [] { return new TfrmInfoSetto(nullptr); }),
                    Opzioni({"TsParatia"}), Geometria("frmSezioneT", [] { return new TfrmSezioneT(nullptr); })},
       .dimensioni = {{"Opzioni.EdCopriferro", "Geometria.EdSpessoreAla", "Geometria.EdAltezzaT",
                       "ArmatureSetto.ZUEdit1", "ArmatureSetto.ZUEdit2", "ArmatureSetto.ZUEdit3",
                       "ArmatureSetto.ZUEdit4"},
                      {"Geometria.EdLarghezzaAla", "Geometria.EdSpessoreAnima", "ArmatureSetto.ZUEdit6",
                       "ArmatureSetto.ZUEdit7"}},
       .richiesti = {"ArmatureSetto.ZUEdit6"}},
      {.nome = "Steel",
       .tipo = TipoProva::Acciaio,
       .finestre = {Geometria("frmGenerica", [] { return new TfrmGenerica(nullptr); })}},
      {.nome = "Generic",
       .tipo = TipoProva::Generica,
       .finestre = {{.nome = "Tratto",
                     .apri =
                         [](Campi& t, const Gioco& g) {
                           t.Clic(kGeometria);
                           t.DaFinestra(Di(t, "Tratto"), "frmGenericaTratti", 1, "BtModifica", g);
                         },
                     .crea = [] { return new TfrmTrattoG(nullptr, 0, &TrattiParatia[0]); }},
                    Geometria("frmGenericaTratti", [] { return new TfrmGenericaTratti(nullptr); })},
       .dimensioni = {{"Tratto.EdAltezza", "Geometria.EdAltezza", "Geometria.EdInfissione"}}},
      {.nome = "ConcreteCappingBeam",
       .tipo = TipoProva::Micropali,
       .prepara = CordoloPiccolo,
       .finestre = {{.nome = "ArmatureCordolo",
                     .apri =
                         [](Campi& t, const Gioco& g) {
                           t.DallaGrafica(Di(t, "ArmatureCordolo"), &TfrmGrafica::btArmCordoli, g);
                         },
                     .crea = [] { return new TfrmArmCordoli(nullptr); }},
                    Opzioni({"TsCordolo"}), Cordolo(0), paliGeometria()},
       .dimensioni = {{"ArmatureCordolo.ZUEdit2", "ArmatureCordolo.ZUEdit4", "ArmatureCordolo.ZUEdit5",
                       "Opzioni.EdCopriferroMuro", "Cordolo.ZUEdit2", "Cordolo.ZUEdit3"},
                      {"ArmatureCordolo.ZUEdit7", "ArmatureCordolo.ZUEdit8", "ArmatureCordolo.ZUEdit9",
                       "Cordolo.ZUEdit2", "Cordolo.ZUEdit3"},
                      {"ArmatureCordolo.ZUEdit6", "ArmatureCordolo.ZUEdit8"},
                      {"Cordolo.ZUEdit3", "Geometria.EdAltezza", "Geometria.EdInfissione"}},
       // The beam as wide as the micropiles it caps, then narrower; the
       // micropiles as wide as the beam, then wider.
       .bordi = {{"Cordolo.ZUEdit2", Bordo([] { return Tipologia.diametro; }, -0.1)},
                 {"Geometria.EdDiametro", Bordo([] { return Cordoli[0].Base; }, 0.1)}}},
      {.nome = "SteelCappingBeam", .tipo = TipoProva::Pali, .finestre = {Cordolo(1)}},
      {.nome = "Stem",
       .tipo = TipoProva::PaliConMuro,
       .prepara = ConFerriMuroSuDueFile,
       .finestre = {ElencoFerri("ElencoFerri", 1, 0),
                    ElencoFerri("ElencoFerriPlinto", 3, 3),
                    Opzioni({"TsCordolo"}),
                    Geometria("frmPaliMicropali", [] { return new TfrmPaliMicropali(nullptr); }, {"TsPali", "TsMuro"})},
       .dimensioni = {{"ElencoFerri.ZUGrid1:2", "Opzioni.EdCopriferroMuro", "Geometria.EdSpessoreTesta"},
                      {"Opzioni.EdDiametroFerriMuro", "Opzioni.EdCopriferroMuro"},
                      {"Geometria.EdAltezzaMuro", "Geometria.EdAltezzaFondazione", "Geometria.EdAltezza",
                       "Geometria.EdInfissione"}},
       // The plinth as wide as its two rows of piles, then narrower; the
       // rows as far apart as the plinth takes, then farther.
       .bordi = {{"Geometria.EdLarghezzaFondazione",
                  Bordo([] { return (100 * Tipologia.interasseFile + Tipologia.diametro) / 100; }, -0.01)},
                 {"Geometria.EdInterasseFile",
                  Bordo([] { return Muro.larghezzaFondazione - Tipologia.diametro / 100; }, 0.01)}}},
      {.nome = "AnchorType",
       .tipo = TipoProva::Pali,
       .finestre = {TipoTirante("Trefoli", 0), TipoTirante("Tondini", 1), TipoTirante("Tubolare", 2)},
       .dimensioni = {{"Trefoli.ZUEdit11", "Trefoli.ZUEdit12", "Trefoli.ZUEdit18"},
                      {"Tondini.ZUEdit15", "Tondini.ZUEdit14", "Tondini.ZUEdit18"},
                      {"Tubolare.ZUEdit17", "Tubolare.ZUEdit16", "Tubolare.ZUEdit18"}}},
      {.nome = "Strut",
       .tipo = TipoProva::Pali,
       .finestre = {{.nome = "Puntone",
                     .apri =
                         [](Campi& t, const Gioco& g) {
                           t.Clic(kPuntoni);
                           t.DaFinestra(Di(t, "Puntone"), "frmElencoPuntoni", 1, "btmodifica", g);
                         },
                     .crea = [] { return new TfrmDefPuntone(nullptr, &FilePuntoni[0], 0); }}},
       // The struts as far apart as they are wide, then closer.
       .bordi = {{"Puntone.ZUEdit2", Bordo([] { return FilePuntoni[0].Larghezza / 100; }, -0.01)}}},
      // The first row's strands, designed; the second row's bars, checked,
      // with their type, whose holes the rows' spacing meets.
      {.nome = "AnchorRow",
       .tipo = TipoProva::Pali,
       .prepara = Fori60,
       .finestre = {TipoTirante("Trefoli", 0), FilaTiranti("Fila1", 1), FilaTiranti("Fila2", 2)},
       .dimensioni = {{"Trefoli.ZUEdit18", "Fila1.ZUEdit2"}, {"Fila2.ZUEdit12", "Fila2.ZUEdit13"}},
       .bordi = {{"Fila1.ZUEdit2", Bordo([] { return TipiTiranti[0].diametroPerforazione / 100; }, -0.01)},
                 {"Trefoli.ZUEdit18", Bordo([] { return FileTiranti[0].interasse * 100; }, 0.1)},
                 {"Fila2.ZUEdit13", Bordo([] { return FileTiranti[1].lunghezza; }, 0.01)}}},
  };
}

std::vector<ParteSezione> Parti() {
  std::vector<ParteSezione> parti;
  for (const Sezione& s : Sezioni())
    for (int k = 0; k < kParti; ++k) parti.push_back({s, k});
  return parti;
}

INSTANTIATE_TEST_SUITE_P(Tutte, Campi, ::testing::ValuesIn(Parti()),
                         [](const ::testing::TestParamInfo<ParteSezione>& info) {
                           return std::string(info.param.sezione.nome) + "_" + std::to_string(info.param.parte);
                         });

}  // namespace test_CampiCostruibili
