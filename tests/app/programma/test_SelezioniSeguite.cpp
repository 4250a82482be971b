// A window that holds a chosen row of the model's collections, on the
// program as it ships with the tests' wall: a row in the middle chosen,
// then another window deletes or inserts a row before it, then the window's
// own "Elimina" (every question answered Yes). What goes is the item the
// user chose, which the window still shows chosen, or nothing: a selection
// that followed its item, or was dropped; never the item that slid into
// its place.
//
// The windows are those the commands of the table open and leave open with
// a grid and an "Elimina" button (found by walking their widgets), and the
// graphics window's selected stem bar. What another window does to each
// window's rows is in one table; a window found without an entry fails, so
// a new list joins by naming its other windows.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Comandi.h"
#include "app/FinestreInput.h"
#include "app/CompagneGrafica.h"
#include "app/MouseArmature.h"
#include "app/U_frmgrafica.h"
#include "app/VisteGrafica.h"
#include "controls/Zu_form.h"
#include "controls/Zu_runner.h"
#include "controls/Zugrid.h"
#include "dialogs/lists/Elenco.h"
#include "dialogs/lists/U_frmelencofasi.h"
#include "drawing/Didascalie.h"
#include "dialogs/input/U_frmcarichi.h"
#include "model/Armatura.h"
#include "model/CarichiCondizioni.h"
#include "model/Carico.h"
#include "model/Condizione.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Didascalia.h"
#include "model/DiagrammiCarichi.h"
#include "model/IndiciElenchi.h"
#include "model/OperazioniModello.h"
#include "model/Puntoni.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/U_stratigrafia.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/StatoModello.h"
#include "model/Vincolo.h"
#include "platform/qt/QtDataChange.h"
#include "tests/app/programma/ProgrammaDiProva.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_SelezioniSeguite {

using Voci = std::vector<std::vector<std::uint8_t>>;

// Whether two bars have one shape: every field but those the drawing's
// picks and the schedule's layout move (the place, the schedule box). Exact
// on purpose: a copy is looked for, not a similar bar.
bool StessaSagoma(const FERRO_MURO& a, const FERRO_MURO& b) {
  return a.sagoma == b.sagoma && a.diametro == b.diametro && a.vertici == b.vertici && a.nTondini == b.nTondini &&
         a.nVertici == b.nVertici && a.bloccato == b.bloccato && a.latoQuota == b.latoQuota;
}

template <class L>
Voci Forme(const L& lista, int n) {
  Voci v;
  for (int i = 0; i < n; ++i) v.push_back(StoredForm(lista[std::size_t(i)]));
  return v;
}

// The items of the shown condition in a load list, in list order.
std::vector<int> DellaCondizione(const Lista<CARICO>& l, int condizione) {
  std::vector<int> indici;
  for (int i = 0; i < l.Count(); ++i)
    if (l[i].condizione == condizione) indici.push_back(i);
  return indici;
}

// A window's rows as another window changes them: the items it lists (in
// their stored forms) and what another window does to the row before row
// `riga` (from 1): deletes it, or inserts an item there. An empty action:
// no other window adds or deletes these items (said why in the table).
struct Altrove {
  std::function<Voci(QWidget&)> voci;
  std::function<void(QWidget&, int riga)> cancella;
  std::function<void(QWidget&, int riga)> inserisci;
};

int CondizioneDi(QWidget& w) { return static_cast<TfrmCarichi&>(w).Condizione(); }

Altrove Carichi(Lista<CARICO>& l) {
  return {
      [&l](QWidget& w) {
        Voci v;
        for (int i : DellaCondizione(l, CondizioneDi(w))) v.push_back(StoredForm(l[i]));
        return v;
      },
      [&l](QWidget& w, int riga) { l.Delete(DellaCondizione(l, CondizioneDi(w))[std::size_t(riga - 1)]); },
      [&l](QWidget& w, int riga) {
        const int i = DellaCondizione(l, CondizioneDi(w))[std::size_t(riga - 1)];
        CARICO nuovo = l[i];
        nuovo.q1 += 0.125;  // told from every other load
        nuovo.fx += 0.125;
        l.Insert(i, nuovo);
      },
  };
}

// Who else changes each window's rows: the graphic input window (loads,
// constraints, layers, profile vertices), the phase and the beam dialogs
// (anchor and strut rows, through the beams), the condition list (the loads
// of a condition). Soils and anchor types are added and deleted in their
// own lists only.
const std::map<std::string, Altrove>& Tabella() {
  static const std::map<std::string, Altrove> tabella = {
      {"frmElencoTiranti",
       {[](QWidget&) { return Forme(FileTiranti, FileTiranti.Count()); },
        [](QWidget&, int riga) { EliminaFilaTiranti(riga - 1); },
        [](QWidget&, int riga) {
          FILE_TIRANTI f = FileTiranti[riga - 1];
          f.interasse += 0.5;
          InserisciFilaTiranti(riga - 1, f);
        }}},
      {"frmElencoPuntoni",
       {[](QWidget&) { return Forme(FilePuntoni, int(FilePuntoni.size())); },
        [](QWidget&, int riga) { EliminaFilaPuntoni(riga - 1); },
        [](QWidget&, int riga) {
          cFilePuntoni p = FilePuntoni[std::size_t(riga - 1)];
          p.Interasse += 0.5;
          InserisciFilaPuntoni(riga - 1, p);
        }}},
      {"frmElencoVincoli",
       {[](QWidget&) { return Forme(Vincoli, Vincoli.Count()); }, [](QWidget&, int riga) { EliminaVincolo(riga - 1); },
        [](QWidget&, int riga) {
          VINCOLO v = Vincoli[riga - 1];
          v.quota -= 0.1;
          InserisciVincolo(riga - 1, v);
        }}},
      {"frmElencoCordoli",
       {[](QWidget&) { return Forme(Cordoli, Lavoro.nCordoli); }, [](QWidget&, int riga) { EliminaCordolo(riga - 1); },
        [](QWidget&, int riga) {
          CORDOLO c = Cordoli[std::size_t(riga - 1)];
          c.Base += 5;
          InserisciCordolo(riga - 1, c);
        }}},
      {"frmElencoCondizioni",
       {[](QWidget&) { return Forme(Condizioni, NumeroCondizioni()); },
        [](QWidget&, int riga) { DeleteCondizione(riga - 1, 0); }, {}}},
      {"frmElencoTerreni", {[](QWidget&) { return Forme(Terreni, Terreni.Count()); }, {}, {}}},
      {"frmElencoTipiTiranti", {[](QWidget&) { return Forme(TipiTiranti, TipiTiranti.Count()); }, {}, {}}},
      {"frmStratigrafia",
       {[](QWidget&) {
          // What is set of each layer: every change of the layers traces
          // their geometry again.
          Voci v;
          for (const cSUPERFICIE& s : Superfici)
            v.push_back(StoredForm(std::vector<double>{s.Spessore, s.InclinazioneMonte, s.InclinazioneValle,
                                                       double(s.TerrenoMonte), double(s.TerrenoValle)}));
          return v;
        },
        [](QWidget&, int riga) {
          EliminaSuperficie(riga - 1);
          AggiornaElenco(FinestreInput().stratigrafia);
        },
        [](QWidget&, int riga) {
          cSUPERFICIE s = Superfici[riga - 1];
          s.Spessore /= 2;
          InserisciSuperficie(riga - 1, s);
          AggiornaElenco(FinestreInput().stratigrafia);
        }}},
      {"frmProfilo",
       {[](QWidget&) {
          Voci v;
          for (int i = 0; i < ProfiloMonte.Count(); ++i) v.push_back(StoredForm(ProfiloMonte.Get(i)));
          return v;
        },
        [](QWidget&, int riga) {
          ProfiloMonte.Delete(riga - 1);
          AggiornaElenco(FinestreInput().profilo);
        },
        [](QWidget&, int riga) {
          const cPoint2D a = ProfiloMonte.Get(riga - 2), b = ProfiloMonte.Get(riga - 1);
          ProfiloMonte.Insert(riga - 1, cPoint2D((a.x + b.x) / 2, (a.y + b.y) / 2));
          AggiornaElenco(FinestreInput().profilo);
        }}},
      {"frmCarichiParatia", Carichi(CarichiParatia)},
      {"frmCarichiProf", Carichi(CarichiProfilo)},
  };
  return tabella;
}

QPushButton* Elimina(QWidget& w) {
  for (QPushButton* b : w.findChildren<QPushButton*>())
    if (b->text().remove('&') == "Elimina" && b->isVisible()) return b;
  return nullptr;
}

ZUGrid* GrigliaVisibile(QWidget& w) {
  for (ZUGrid* g : w.findChildren<ZUGrid*>())
    if (g->isVisible()) return g;
  return nullptr;
}

enum class Atto { Cancella, Inserisci };

// The windows shown now that were not shown before.
std::vector<QPointer<QWidget>> Aperte(const std::vector<QWidget*>& prima) {
  std::vector<QPointer<QWidget>> v;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && std::find(prima.begin(), prima.end(), w) == prima.end()) v.emplace_back(w);
  return v;
}

// The tests' wall with three rows or more in every list, a middle row to
// choose: three anchor and strut rows, three constraints, five beams, a
// third condition, three wall and ground loads in the first condition, and
// the stem's bars.
void TreRighe() {
  RipristinaParatiaProva();
  CostruisciParatiaProva({.tipo = TipoProva::PaliConMuro, .fileTiranti = 3, .filePuntoni = 3});
  for (double quota : {-1.2, -2.6}) {
    VINCOLO v = Vincoli[0];
    v.quota = quota;
    Vincoli.Add(v);
  }
  for (double quota : {5.0, 5.5, 6.0}) {
    CORDOLO c = Cordoli[1];
    c.Quota = quota;
    ASSERT_TRUE(InserisciCordolo(Lavoro.nCordoli, c));
  }
  while (std::int32_t(Condizioni.size()) <= Lavoro.nCondizioni) AddCondizioni();
  ++Lavoro.nCondizioni;
  for (Lista<CARICO>* l : {&CarichiParatia, &CarichiProfilo})
    while (DellaCondizione(*l, 0).size() < 3) {
      CARICO c = (*l)[DellaCondizione(*l, 0).back()];
      c.q1 += 50 * l->Count();
      c.fx += 50 * l->Count();
      l->Add(c);
    }
  AggiungiFerriMuro();
}

class SelezioniSeguite : public programma::ProgrammaTest {
 protected:
  void SetUp() override {
    ProgrammaTest::SetUp();
    Avvia();
  }

  // The list windows `comando` leaves open, each with its middle row chosen
  // while another window deletes or inserts the row before it, then its
  // "Elimina"; gives how many were tried.
  int Prova(Comando comando, Atto atto) {
    int provate = 0;
    const QWidgetList prima = QApplication::topLevelWidgets();
    EseguiComando(comando);
    QApplication::processEvents();
    for (const QPointer<QWidget>& w : Aperte({prima.begin(), prima.end()})) {
      if (!w) continue;
      if (Elimina(*w) && GrigliaVisibile(*w)) provate += ProvaFinestra(*w, atto);
      if (w) w->close();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return provate;
  }

  int ProvaFinestra(QWidget& w, Atto atto) {
    const std::string nome = w.objectName().toStdString();
    SCOPED_TRACE(nome);
    const auto voce = Tabella().find(nome);
    if (voce == Tabella().end()) {
      ADD_FAILURE() << "no other window's change named for these rows";
      return 0;
    }
    const Altrove& altrove = voce->second;
    const auto& cambia = atto == Atto::Cancella ? altrove.cancella : altrove.inserisci;
    if (!cambia) return 0;
    ZUGrid* g = GrigliaVisibile(w);
    if (g->DataRowCount() < 3) {
      ADD_FAILURE() << "no middle row to choose";
      return 0;
    }
    const int riga = g->DataRowCount() - 1;
    g->SetCurrentDataRow(riga);
    const std::vector<std::uint8_t> scelta = altrove.voci(w)[std::size_t(riga - 1)];
    cambia(w, riga - 1);
    SendDataChangeToMain(kDataChangeAll, 0);
    QApplication::processEvents();
    const Voci prima = altrove.voci(w);
    ui.AnswerWhen("", IDYES);
    ui.QueueDialog([](QDialog& d) { return kit::PressAccept(d); });
    kit::Click(Elimina(w));
    QApplication::processEvents();
    Voci atteso = prima;
    std::erase(atteso, scelta);
    const Voci dopo = altrove.voci(w);
    EXPECT_TRUE(dopo == prima || (dopo == atteso && atteso.size() + 1 == prima.size()))
        << "another item than the one chosen went";
    return 1;
  }
};

TEST_F(SelezioniSeguite, TheNextActFallsOnTheChosenItemOrNothing) {
  int provate = 0;
  for (int i = 0; i < int(Comando::Numero); ++i) {
    if (!programma::ApreFinestre(Comando(i))) continue;
    for (Atto atto : {Atto::Cancella, Atto::Inserisci}) {
      SCOPED_TRACE("command " + std::to_string(i) + (atto == Atto::Cancella ? ", row deleted" : ", row inserted"));
      ui = ScriptedServices();
      TreRighe();
      ASSERT_FALSE(HasFatalFailure());
      provate += Prova(Comando(i), atto);
    }
  }
  EXPECT_GT(provate, 0);
}

QPushButton* Pulsante(QWidget& w, const QString& testo) {
  for (QPushButton* b : w.findChildren<QPushButton*>())
    if (b->text().remove('&') == testo && b->isVisible() && b->isEnabled()) return b;
  return nullptr;
}

// An edit of the item dialog that moves the item in a list that sorts its
// items: the anchor row put on the top beam, above the rows before it.
const std::map<std::string, std::function<int(QDialog&)>>& Spostamenti() {
  static const std::map<std::string, std::function<int(QDialog&)>> tabella = {
      {"frmElencoTiranti", [](QDialog& d) {
         kit::Show(d);
         kit::Type(static_cast<TZUForm&>(d).Edit("ZUEdit1"), "1");
         return kit::PressAccept(d);
       }},
  };
  return tabella;
}

// The items `dopo` holds beyond those of `prima`, counted as a multiset.
Voci Nuove(const Voci& prima, Voci dopo) {
  for (const auto& v : prima)
    if (const auto it = std::find(dopo.begin(), dopo.end(), v); it != dopo.end()) dopo.erase(it);
  return dopo;
}

// The list windows' own acts: each button that adds an item ("Aggiungi",
// "Inserisci", "Duplica") or edits one ("Modifica"), the item dialog
// accepted as it opens, and where the list sorts, an edit that moves its
// item (Spostamenti). After the act the current row is the item added or
// changed, wherever the list put it, or, when nothing changed, the item
// chosen before: the next "Elimina" falls on what the user sees chosen.
class AttiPropri : public SelezioniSeguite {
 protected:
  struct Atto {
    QString pulsante;
    bool sposta;
  };

  // The list windows `comando` leaves open, each with its middle row chosen
  // and `atto` played; gives how many were tried, and in `mosse` how many
  // acts moved their item to another row.
  int Prova(Comando comando, const Atto& atto, int& mosse) {
    int provate = 0;
    const QWidgetList prima = QApplication::topLevelWidgets();
    EseguiComando(comando);
    QApplication::processEvents();
    for (const QPointer<QWidget>& w : Aperte({prima.begin(), prima.end()})) {
      if (!w) continue;
      if (dynamic_cast<TfrmElenco*>(w.data()) && Pulsante(*w, atto.pulsante)) provate += ProvaFinestra(*w, atto, mosse);
      if (w) w->close();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return provate;
  }

  int ProvaFinestra(QWidget& w, const Atto& atto, int& mosse) {
    const std::string nome = w.objectName().toStdString();
    SCOPED_TRACE(nome);
    const auto voce = Tabella().find(nome);
    if (voce == Tabella().end()) {
      ADD_FAILURE() << "no items named for these rows";
      return 0;
    }
    std::function<int(QDialog&)> gioca = [](QDialog& d) {
      kit::Show(d);
      return kit::PressAccept(d);
    };
    if (atto.sposta) {
      const auto s = Spostamenti().find(nome);
      if (s == Spostamenti().end()) return 0;
      gioca = s->second;
    }
    ZUGrid* g = GrigliaVisibile(w);
    if (!g || g->DataRowCount() < 2) {
      ADD_FAILURE() << "no row but the last to choose";
      return 0;
    }
    const int riga = g->DataRowCount() - 1;
    g->SetCurrentDataRow(riga);
    const Voci prima = voce->second.voci(w);
    const std::vector<std::uint8_t> scelta = prima.at(std::size_t(riga - 1));
    ui.AnswerWhen("", IDYES);
    // A dialog that refuses what it holds is left as the user leaves it.
    ui.QueueDialog([gioca](QDialog& d) {
      const int esito = gioca(d);
      return esito ? esito : kit::PressCancel(d);
    });
    kit::Click(Pulsante(w, atto.pulsante));
    QApplication::processEvents();
    const Voci dopo = voce->second.voci(w);
    const Voci nuove = Nuove(prima, dopo);
    const int ora = g->CurrentDataRow();
    const bool mostrata = ora >= 1 && std::size_t(ora) <= dopo.size();
    if (nuove.empty()) {
      EXPECT_TRUE(dopo == prima) << "items went";
      EXPECT_TRUE(mostrata && dopo[std::size_t(ora - 1)] == scelta) << "nothing changed, yet the chosen item is not chosen";
      return 1;
    }
    EXPECT_EQ(nuove.size(), 1u);
    EXPECT_TRUE(mostrata && dopo[std::size_t(ora - 1)] == nuove[0])
        << "the current row is not the item " << atto.pulsante.toStdString() << " made, row " << ora;
    const auto dove = std::find(dopo.begin(), dopo.end(), nuove[0]) - dopo.begin();
    if (atto.sposta && dove != riga - 1) ++mosse;
    return 1;
  }
};

TEST_F(AttiPropri, TheCurrentRowIsTheItemTheWindowAddedOrEdited) {
  int provate = 0, mosse = 0;
  const Atto atti[] = {{"Aggiungi", false}, {"Inserisci", false}, {"Duplica", false}, {"Modifica", false},
                       {"Modifica", true}};
  for (int i = 0; i < int(Comando::Numero); ++i) {
    if (!programma::ApreFinestre(Comando(i))) continue;
    for (const Atto& atto : atti) {
      SCOPED_TRACE("command " + std::to_string(i) + ", " + atto.pulsante.toStdString() + (atto.sposta ? " moving" : ""));
      ui = ScriptedServices();
      TreRighe();
      ASSERT_FALSE(HasFatalFailure());
      provate += Prova(Comando(i), atto, mosse);
    }
  }
  EXPECT_GT(provate, 10);
  EXPECT_GT(mosse, 0) << "no edit moved its item: the sort was never reached";
}

DIDASCALIA Didascalia(const std::string& testo, std::int32_t marca) {
  DIDASCALIA d;
  d.testo = testo;
  d.logFont.lfFaceName = "Arial";
  d.logFont.lfHeight = -24;
  d.vista = VISTA_SEZIONE;
  d.marca = marca;
  d.rettangolo.Init(100, -50, 300, -80);
  return d;
}

// A list's items (in their stored forms, in row order) and every change
// another window makes to its rows before row `riga` (from 1).
struct Elenco {
  std::function<Voci(QWidget&)> voci;
  std::vector<std::function<void(QWidget&, int riga)>> cambi;
};

// Who else changes the caption list's rows: clearing the analysis takes the
// result titles away; the graphics window deletes a caption whose text is
// emptied. The result and error lists change only with the
// analysis, whose running or clearing closes them.
const std::map<std::string, Elenco>& AltriElenchi() {
  static const std::map<std::string, Elenco> tabella = {
      // The phase dialog deletes the operation before the chosen one; the
      // operations are told by what the list shows of them, less the depth
      // each has reached, which follows from the excavations before it.
      {"frmElencoFasi",
       {[](QWidget&) {
          Voci v;
          for (int i = 0; i < int(OperazioniFase.size()); ++i) {
            const std::string d = GetDescrizioneFase(i);
            const std::string propria = d.substr(0, d.find(" ["));
            v.emplace_back(propria.begin(), propria.end());
          }
          return v;
        },
        {[](QWidget&, int riga) {
          auto& utente = dynamic_cast<ScriptedServices&>(Platform());
          utente.AnswerWhen("", IDYES);
          utente.QueueDialog([riga](QDialog& d) {
            kit::Show(d);
            auto* g = d.findChild<ZUGrid*>(QStringLiteral("ZUGrid1"));
            g->setFocus();
            g->SetCurrentDataRow(riga);
            kit::Click(d.findChild<QPushButton*>(QStringLiteral("btcancellafase")));
            return kit::PressAccept(d);
          });
          EseguiComando(Comando::DefinizioneFasi);
        }}}},
      {"frmRisultatiTiranti", {[](QWidget&) { return Voci{}; }, {}}},
      {"frmRisultatiPuntoni", {[](QWidget&) { return Voci{}; }, {}}},
      {"frmRisultatiVincoli", {[](QWidget&) { return Voci{}; }, {}}},
      {"frmErrori", {[](QWidget&) { return Voci{}; }, {}}},
      {"frmElencoDida",
       {[](QWidget&) {
          Voci v;
          for (const DIDASCALIA& d : DidascalieGrafica) v.push_back(StoredForm(d.testo));
          return v;
        },
        {[](QWidget&, int) { DeleteDidascalieRisultati(); },
         [](QWidget&, int riga) {
           InstallDidascaliaDialog([](DIDASCALIA* d, int, int*, int) {
             d->testo.clear();
             return mrOk;
           });
           int indice = riga - 1;
           EditDidascalia(&DidascalieGrafica, &indice, 770, -1, 0);
           InstallDidascaliaDialog({});
         }}}},
  };
  return tabella;
}

// The list named, from either table; none when neither names it.
std::optional<Elenco> ElencoDi(const std::string& nome) {
  if (const auto t = Tabella().find(nome); t != Tabella().end()) {
    Elenco e{t->second.voci, {}};
    if (t->second.cancella) e.cambi.push_back(t->second.cancella);
    if (t->second.inserisci) e.cambi.push_back(t->second.inserisci);
    return e;
  }
  if (const auto a = AltriElenchi().find(nome); a != AltriElenchi().end()) return a->second;
  return std::nullopt;
}

// A way to a list window: a command of the table, or an item of the
// graphics window's own menus.
struct Apertura {
  std::string nome;
  std::function<void()> apri;
};

// Each list window the user reaches from the command table and from the
// graphics window's menus, with a grid holding a chosen row among two or
// more, while every change another window makes to its rows: after it the
// chosen row shows what it showed, or there is none (the window's
// "Elimina" then deletes nothing).
class ListeSeguite : public programma::ProgrammaTest {
 protected:
  void SetUp() override {
    ProgrammaTest::SetUp();
    Avvia();
  }

  void Prepara() {
    ui = ScriptedServices();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != finestra.get() && w->isVisible()) w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TreRighe();
    DidascalieGrafica.Clear();
    for (const DIDASCALIA& d : {Didascalia("Taglio", MARCA_TITOLO_RISULTATI), Didascalia("Momento", MARCA_TITOLO_RISULTATI),
                                Didascalia("MIA", 0), Didascalia("TUA", 0), Didascalia("LORO", 0)})
      DidascalieGrafica.Add(d);
  }

  std::vector<Apertura> Aperture() {
    std::vector<Apertura> v;
    for (int i = 0; i < int(Comando::Numero); ++i)
      if (programma::ApreFinestre(Comando(i)))
        v.push_back({"command " + std::to_string(i), [this, i] { EseguiComando(Comando(i)); }});
    Prepara();
    EseguiComando(Comando::Grafica);
    QApplication::processEvents();
    std::vector<std::string> voci;
    if (frmGrafica)
      for (QMenu* m : frmGrafica.Get()->findChildren<QMenu*>())
        for (QAction* a : m->actions())
          if (!a->isSeparator() && !a->objectName().isEmpty()) voci.push_back(a->objectName().toStdString());
    for (const std::string& voce : voci)
      v.push_back({"graphics menu " + voce, [this, voce] {
                     if (!frmGrafica) EseguiComando(Comando::Grafica);
                     QApplication::processEvents();
                     if (frmGrafica)
                       if (auto* a = frmGrafica.Get()->findChild<QAction*>(QString::fromStdString(voce)))
                         if (a->isEnabled()) a->trigger();
                   }});
    return v;
  }

  // The list windows `apri` leaves open, by name.
  std::vector<std::string> Liste(const Apertura& apertura) {
    Prepara();
    std::vector<std::string> nomi;
    const QWidgetList prima = QApplication::topLevelWidgets();
    apertura.apri();
    QApplication::processEvents();
    for (const QPointer<QWidget>& w : Aperte({prima.begin(), prima.end()}))
      if (w)
        if (ZUGrid* g = GrigliaVisibile(*w); g && g->DataRowCount() >= 2 && g->CurrentDataRow() >= 1)
          nomi.push_back(w->objectName().toStdString());
    return nomi;
  }

  QWidget* Aperta(const std::string& nome) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->objectName().toStdString() == nome) return w;
    return nullptr;
  }
};

TEST_F(ListeSeguite, EveryListsChosenRowStaysOnItsItemOrThereIsNone) {
  int provate = 0;
  std::vector<std::string> viste;
  for (const Apertura& apertura : Aperture()) {
    for (const std::string& nome : Liste(apertura)) {
      if (std::find(viste.begin(), viste.end(), nome) != viste.end()) continue;
      viste.push_back(nome);
      SCOPED_TRACE(apertura.nome + ", " + nome);
      const std::optional<Elenco> elenco = ElencoDi(nome);
      if (!elenco) {
        ADD_FAILURE() << "no other window's change named for these rows";
        continue;
      }
      for (std::size_t k = 0; k < elenco->cambi.size(); ++k)
        for (int riga = 2;; ++riga) {
          SCOPED_TRACE("change " + std::to_string(k) + ", row " + std::to_string(riga));
          Prepara();
          apertura.apri();
          QApplication::processEvents();
          QWidget* w = Aperta(nome);
          ASSERT_NE(w, nullptr);
          ZUGrid* g = GrigliaVisibile(*w);
          ASSERT_NE(g, nullptr);
          // Each row after the second (the second when there are two) that
          // another window can change a row before.
          if (riga == 2 && g->DataRowCount() > 2) continue;
          if (riga > g->DataRowCount()) break;
          g->SetCurrentDataRow(riga);
          const std::vector<std::uint8_t> scelta = elenco->voci(*w)[std::size_t(riga - 1)];
          elenco->cambi[k](*w, riga - 1);
          SendDataChangeToMain(kDataChangeAll, 0);
          QApplication::processEvents();
          ++provate;
          const int ora = g->CurrentDataRow();
          const Voci prima = elenco->voci(*w);
          if (ora >= 1 && ora <= g->DataRowCount() && std::size_t(ora) <= prima.size() &&
              prima[std::size_t(ora - 1)] == scelta)
            continue;
          // No chosen row: its "Elimina" deletes nothing.
          QPushButton* elimina = Elimina(*w);
          if (!elimina) {
            ADD_FAILURE() << "the chosen row shows another item";
            continue;
          }
          ui.AnswerWhen("", IDYES);
          ui.QueueDialog([](QDialog& d) { return kit::PressAccept(d); });
          kit::Click(elimina);
          QApplication::processEvents();
          EXPECT_TRUE(elenco->voci(*w) == prima) << "the chosen row shows another item, and Elimina deleted it";
        }
    }
  }
  Prepara();
  EXPECT_NE(std::find(viste.begin(), viste.end(), "frmElencoDida"), viste.end());
  EXPECT_GT(provate, 0);
}

// An operation as the phase list shows it, less the depth it has reached,
// which follows from the excavations before it.
std::string Propria(int i) {
  const std::string d = GetDescrizioneFase(i);
  return d.substr(0, d.find(" ["));
}

// The phase list's chosen operation while the phase dialog deletes an
// earlier one that stood alone in its phase, so that every phase after it
// is numbered again: the list stays on the operation chosen.
class FaseSeguita : public programma::ProgrammaTest {
 protected:
  void SetUp() override {
    ProgrammaTest::SetUp();
    Avvia();
    TreRighe();
  }

  // The phase dialog, `gioco` played on its list of operations, accepted
  // (every question answered Sì).
  void Fasi(const std::function<void(ZUGrid&, TZUForm&)>& gioco) {
    ui.AnswerWhen("", IDYES);
    ui.QueueDialog([&](QDialog& d) {
      kit::Show(d);
      auto& f = static_cast<TZUForm&>(d);
      ZUGrid* g = f.Grid("ZUGrid1");
      g->setFocus();
      gioco(*g, f);
      return kit::PressAccept(d);
    });
    EseguiComando(Comando::DefinizioneFasi);
    QApplication::processEvents();
  }
};

TEST_F(FaseSeguita, ThePhaseListStaysOnItsOperationWhenAnEarlierOneGoes) {
  // The third operation moved into a phase of its own: "Trasla tempi" on it
  // and on the next.
  Fasi([](ZUGrid& g, TZUForm& d) {
    for (int riga : {3, 4}) {
      g.SetCurrentDataRow(riga);
      kit::Click(d.Button("Button4"));
    }
  });
  ASSERT_GT(OperazioniFase.size(), 4u);
  const std::int32_t sola = OperazioniFase[2].fase;
  ASSERT_EQ(std::count_if(OperazioniFase.begin(), OperazioniFase.end(), [&](const REC_FASE& op) { return op.fase == sola; }),
            1)
      << "the third operation alone in its phase";
  const StatoModello stato = StatoModello::Cattura();
  int provate = 0;
  for (int riga = 4; riga <= int(OperazioniFase.size()); ++riga) {
    SCOPED_TRACE("row " + std::to_string(riga));
    stato.Ripristina();
    ASSERT_TRUE(EseguiComando(Comando::ElencoFasi));
    ASSERT_TRUE(frmElencoFasi);
    ZUGrid* lista = frmElencoFasi->Griglia();
    lista->SetCurrentDataRow(riga);
    const std::string scelta = Propria(riga - 1);
    const std::size_t prima = OperazioniFase.size();
    Fasi([](ZUGrid& g, TZUForm& d) {
      g.SetCurrentDataRow(3);
      kit::Click(d.Button("btcancellafase"));
    });
    ASSERT_TRUE(frmElencoFasi);
    if (OperazioniFase.size() + 1 != prima) continue;
    ++provate;
    const int ora = lista->CurrentDataRow();
    ASSERT_TRUE(ora >= 1 && ora <= int(OperazioniFase.size()));
    EXPECT_EQ(Propria(ora - 1), scelta);
    frmElencoFasi->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_GT(provate, 0);
}

// One change message reaches every open list: an anchor row deleted behind
// the anchor list's back with a message that clears the analysis (as the
// phase dialog does), which takes the result titles out of the caption list.
// As the message ends both lists show the model, each with its chosen row on
// the item it chose.
TEST_F(ListeSeguite, OneChangeMessageReachesTheCaptionListAndTheOtherLists) {
  Prepara();
  ASSERT_TRUE(EseguiComando(Comando::Grafica));
  QApplication::processEvents();
  ASSERT_TRUE(frmGrafica);
  QAction* didascalie = frmGrafica.Get()->findChild<QAction*>("Didascalie1");
  ASSERT_NE(didascalie, nullptr);
  didascalie->trigger();
  ASSERT_TRUE(EseguiComando(Comando::Tiranti));
  QApplication::processEvents();
  QWidget* elencoDida = Aperta("frmElencoDida");
  QWidget* elencoTiranti = Aperta("frmElencoTiranti");
  ASSERT_NE(elencoDida, nullptr);
  ASSERT_NE(elencoTiranti, nullptr);
  ZUGrid* righeDida = GrigliaVisibile(*elencoDida);
  ZUGrid* righeTiranti = GrigliaVisibile(*elencoTiranti);
  ASSERT_EQ(righeDida->DataRowCount(), 5);
  ASSERT_EQ(righeTiranti->DataRowCount(), 3);
  righeDida->SetCurrentDataRow(4);  // "TUA", after the two result titles
  righeTiranti->SetCurrentDataRow(3);
  const std::vector<std::uint8_t> tirante = StoredForm(FileTiranti[2]);

  EliminaFilaTiranti(0);
  SendDataChangeToMain(MSG_AZZERAANA | MSG_DATACNG, 0);
  QApplication::processEvents();

  ASSERT_EQ(DidascalieGrafica.Count(), 3);
  EXPECT_EQ(righeDida->DataRowCount(), 3);
  ASSERT_EQ(righeDida->CurrentDataRow(), 2);
  EXPECT_EQ(DidascalieGrafica[1].testo, "TUA");
  EXPECT_EQ(righeTiranti->DataRowCount(), FileTiranti.Count());
  ASSERT_EQ(righeTiranti->CurrentDataRow(), 2);
  EXPECT_TRUE(StoredForm(FileTiranti[1]) == tirante);
  Prepara();
}

// The graphics window's selected stem bar (the stem view), while Elenco
// ferri deletes the bar before it: "Elimina ferro" deletes the bar the user
// picked, or nothing; never the distribution bars that slid into its place.
class BarraSeguita : public programma::ProgrammaTest {
 protected:
  void SetUp() override {
    ProgrammaTest::SetUp();
    Avvia();
    TreRighe();
  }
};

TEST_F(BarraSeguita, ElencoFerriDeletesTheBarBeforeAndTheGraphicsWindowsDeleteKeepsToThePickedOne) {
  // The graphics window opened anew on the wall by its command.
  if (frmGrafica) frmGrafica->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(EseguiComando(Comando::Grafica));
  TfrmGrafica* g = frmGrafica.Get();
  ASSERT_NE(g, nullptr);
  g->btArmMuro->trigger();
  ASSERT_EQ(g->vista.Vista, VISTA_ARM_MURO);
  g->StrumentoArmature().SelezionaFerro(1);
  const FERRO_MURO scelto = FerriMuro[1];
  ASSERT_TRUE(ApriCompagna(Compagna::ElencoFerri, {}));
  QWidget* lista = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->objectName() == "frmElencoFerri") lista = w;
  ASSERT_NE(lista, nullptr);
  GrigliaVisibile(*lista)->SetCurrentDataRow(1);
  kit::Click(Elimina(*lista));
  QApplication::processEvents();
  ASSERT_TRUE(StessaSagoma(FerriMuro[0], scelto)) << "Elenco ferri deleted the first bar";
  const std::vector<FERRO_MURO> prima = FerriMuro;
  ui.AnswerWhen("", IDYES);
  g->btDelFerro->trigger();
  std::vector<FERRO_MURO> atteso = prima;
  std::erase_if(atteso, [&](const FERRO_MURO& f) { return StessaSagoma(f, scelto); });
  EXPECT_TRUE(FerriMuro == prima || FerriMuro == atteso) << "another bar than the one picked went";
}

}  // namespace test_SelezioniSeguite
