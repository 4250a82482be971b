// Every mouse tool of the two drawing windows, the input window's
// "Annulla" after it, and the text import, on the program as it ships with
// a wall opened with every kind of stored result: a pile wall, a stem wall
// with its bars (its stability taken with the wall's shear resistance), a
// T-panel wall and a pile wall analysed by combinations. Each act alone,
// judged both ways against a table of what each stored result reads,
// written from what the act changes and apart from the program's own
// record: what read it went (the analysis, the stability) or was made again
// (the program's checks are those the model gives now); what did not read
// it kept byte for byte; nothing asked (a mouse tool drops without a
// question), nothing left for a later change to find; the stem's bars and
// the layers' own water kept. The result windows held open across each act
// show what the same window opened afresh shows, or closed with the
// analysis.

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QWindow>

#include <array>
#include <cstring>
#include <type_traits>
#include <functional>
#include <string>
#include <vector>

#include "app/FinestraMdi.h"
#include "app/U_frmgrafica.h"
#include "app/U_frminputgrafico.h"
#include "app/U_undo.h"
#include "controls/Zu_disegno.h"
#include "drawing/DisegnaArmature.h"
#include "model/ArchivioRisultati.h"
#include "model/Armatura.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/LettureRisultati.h"
#include "model/OpzioniAnalisi.h"
#include "model/StatoModello.h"
#include "model/Superficie.h"
#include "section/Qor_verifica_armature.h"
#include "tests/app/GraficaDiProva.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/ImportazioneDiProva.h"
#include "tests/fixture/TempFolder.h"

namespace test_AttiSeguiti {

using percorsi::Voce;

// What of the stored results read an act: nothing; only the program's own
// checks (made again over the engine's results, which stay); the global
// stability (it took the wall's shear resistance from the bars), the checks
// made again; the analysis, and everything made from it with it.
enum class Letto { Niente, Verifiche, Stabilita, Analisi };

const char* Nome(Letto l) {
  switch (l) {
    case Letto::Niente: return "nothing";
    case Letto::Verifiche: return "the checks";
    case Letto::Stabilita: return "the stability";
    case Letto::Analisi: return "the analysis";
  }
  return "";
}

// What only the engine made, split as it goes (the envelope's node map
// aside: the checks' own).
struct Motore {
  ArchivioAnalisi analisi;
  ArchivioStabilita stabilita;
  Lista<cRisPortanza> portanza;
  static Motore Ora() {
    Motore m{Archivio.analisi, Archivio.analisi.stabilita, Archivio.analisi.portanza};
    m.analisi.intestazione.PassoNodoInviluppo.clear();
    m.analisi.stabilita = {};
    m.analisi.portanza = {};
    return m;
  }
};

// The water the user gave each layer.
struct AcquaStrato {
  std::int32_t faldaMonte, faldaValle;
  double pressioneMonte, pressioneValle;
  bool operator==(const AcquaStrato&) const = default;
};
std::vector<AcquaStrato> AcqueStrati() {
  std::vector<AcquaStrato> v;
  for (const cSUPERFICIE& s : Superfici) v.push_back({s.FaldaMonte, s.FaldaValle, s.PressioneMonte, s.PressioneValle});
  return v;
}

class AttiSeguiti;

enum class Disegno { Input, Grafica };

// One act of a drawing window's mouse tool.
struct Atto {
  std::string nome;
  Disegno disegno;
  // The mode, tool or view chosen (the drawing settings it brings are no
  // part of the act), then the act.
  std::function<void(AttiSeguiti&)> scegli;
  std::function<void(AttiSeguiti&)> fai;
  Letto letto;
  // The input window's "Annulla" takes it back.
  bool annullabile = false;
  // The act is on the stem's bars: they change.
  bool ferriMuro = false;
  // The view's grid of values (its class), held open across the act.
  const char* griglia = nullptr;
  // Only an analysis by phases reads it: one by combinations analyses the
  // wall as it stands at the end of the excavation.
  bool soloFasi = false;
};

// A wall of the sweep and what its stability was taken with.
struct Muro {
  const char* nome;
  OpzioniProva opzioni;
  bool taglioParatia = false;  // the stability took the wall's shear resistance
};

const Muro kMuri[] = {
    {"pali", {}},
    {"muro", {.tipo = TipoProva::PaliConMuro}, true},
    {"sezioneT", {.tipo = TipoProva::SezioneT}},
    {"combinazioni", {.combinazioni = true}},
};

// The result windows held open across the acts, from the main menu.
struct Tenuta {
  const char* classe;
  Voce voce;
};
const Tenuta kTenute[] = {
    {"TfrmSintesiRisultati", {"Risultati", "Sintesi risultati"}},
    {"TfrmRisultatiVerifica", {"Risultati", "Risultati paratia"}},
    {"TfrmRisultatiTiranti", {"Risultati", "Risultati tiranti"}},
};

// Records the same byte for byte: a section marked "not computed" holds
// NaN, which no comparison of values finds equal to itself.
template <class T>
bool StessiByte(const std::vector<T>& a, const std::vector<T>& b) {
  if constexpr (std::is_trivially_copyable_v<T>)
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
  else
    return a == b;
}
template <class T>
bool StessiByte(const std::vector<std::vector<T>>& a, const std::vector<std::vector<T>>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!StessiByte(a[i], b[i])) return false;
  return true;
}
// The checks' records the same, and the stem's basis and kept records.
bool StesseVerifiche(const ArchivioVerifiche& a, const ArchivioVerifiche& b) {
  return StessiByte(a.sezioni, b.sezioni) && StessiByte(a.dettaglioFessurazione, b.dettaglioFessurazione) &&
         StessiByte(a.fessurazione, b.fessurazione) && StessiByte(a.cordoli, b.cordoli) &&
         StessiByte(a.muro.memorizzate, b.muro.memorizzate) && a.muro.base == b.muro.base &&
         a.muro.sospese == b.muro.sospese && a.muro.baseIgnota == b.muro.baseIgnota && a.muro.errori == b.muro.errori;
}

TPoint Centro(const TZURect& r) { return {int((r.Left + r.Right) / 2), int((r.Top + r.Bottom) / 2)}; }

class AttiSeguiti : public percorsi::PercorsoRisultati {
 public:
  using percorsi::PercorsoRisultati::Clic;
  using percorsi::PercorsoRisultati::Grafica;
  using percorsi::PercorsoRisultati::ui;

  // The wall opened with its results, the layers' water and, where it has
  // a stem, its bars; the graphics window's elements the tools take (a
  // caption, a soil label in reach, a stretch boundary at 8 m).
  void Apri(const Muro& muro) {
    ApriParatia(muro.opzioni, [&muro] {
      // Water of the second layer's own, both sides.
      Superfici[1].FaldaMonte = Superfici[1].FaldaValle = 1;
      Superfici[1].PressioneMonte = 0.15;
      Superfici[1].PressioneValle = 0.05;
      if (muro.opzioni.tipo == TipoProva::PaliConMuro) {
        FerriMuro = FerriMuroProva();
        ArmaturaParatia.nFerriMuro = 2;
        VerificheMuroDelModello();
      }
    });
    ASSERT_NE(Lavoro.risultati, 0);
    ASSERT_TRUE(Superfici[1].FaldaMonte) << "the layer's water read back";
    TfrmGrafica* g = Grafica();
    ASSERT_NE(g, nullptr);
    OpzioniDisegno.didascalie = 1;
    ui.QueueDialog([](QDialog& d) { return kit::PressAccept(d); });
    g->btDida->trigger();
    ASSERT_EQ(DidascalieGrafica.Count(), 1);
    DidascalieGrafica[0].rettangolo.Offset(200, -300);
    OpzioniDisegno.caratteristicheStrati = 1;
    for (int i = 0; i < Superfici.Count(); ++i) Superfici[i].MarcatoreValle = Superfici[i].MarcatoreMonte = {9000, 9000};
    Superfici[1].MarcatoreValle = {-5, -4};
    g->btArmPalo->trigger();
    Disegna(Disegno::Grafica);
    const TPoint taglio{int(g->armature->rettangoli[HIT_PARATIA].Left) + 5, -800};
    g->btTagliaF->trigger();
    Clic(taglio);
    ASSERT_EQ(ArmaturaParatia.nTratti, 2);
    // The lower stretch with fewer bars: a boundary moved gives some levels
    // other bars, a cut within a stretch none.
    ArmaturaParatia.nFerri[1] = ArmaturaParatia.nFerri[0] - 2;
    RunVerifiche();
    OpzioniAnalisi.taglioStabilita = muro.taglioParatia ? TAGLIO_VRD : TAGLIO_TAUC1;
    ASSERT_TRUE(Lavoro.risultatiStabilita);
    // The results stand for the wall as set here, as if read with it.
    AdottaLetture();
    ASSERT_TRUE(EseguiComando(Comando::InputGrafico));
    ASSERT_NE(frmInputGrafico.Get(), nullptr);
    iniziale_ = StatoModello::Cattura();
  }

  // Each act starts from the wall as opened, its drawing window fitted.
  void Ricomincia(Disegno d) {
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    iniziale_.Ripristina();
    LavoroModificato = 0;
    frmInputGrafico->RefreshModello();
    if (TfrmGrafica* g = Grafica()) {
      g->Ridisegna();
      if (g->armature) g->RicreaArmature();
    }
    Disegna(d);
  }

  void Disegna(Disegno d) {
    // The window the mouse works in, in front of the other.
    PortaDavanti(d == Disegno::Input ? static_cast<QWidget*>(frmInputGrafico.Get()) : Grafica());
    QApplication::processEvents();
    if (d == Disegno::Input) {
      frmInputGrafico->Zoomt->trigger();
      area_ = frmInputGrafico->Superficie();
    } else {
      Grafica()->Zoomt->trigger();
      area_ = Grafica()->Superficie();
    }
    area_->repaint();
  }

  // The mouse on the drawing at logical points, as the window system
  // delivers it.
  QPoint Pixel(TPoint logico) const { return area_->ADispositivo(logico); }
  QPoint Pixel(cPoint2D logico) const { return Pixel(logico.ToTPoint(1)); }
  QWindow* Schermo() const { return finestra->windowHandle(); }
  QPoint Fuori(QPoint p) const {
    EXPECT_TRUE(area_->rect().contains(p)) << p.x() << " " << p.y() << " is out of sight";
    return area_->mapTo(finestra.get(), p);
  }
  void Trascina(QPoint da, QPoint a) {
    QTest::mousePress(Schermo(), Qt::LeftButton, {}, Fuori(da));
    QTest::mouseMove(Schermo(), Fuori(da + (a - da) / 2));
    QTest::mouseMove(Schermo(), Fuori(a));
    QTest::mouseRelease(Schermo(), Qt::LeftButton, {}, Fuori(a));
    QApplication::processEvents();
  }
  void Trascina(TPoint da, TPoint a) { Trascina(Pixel(da), Pixel(a)); }
  void Clic(QPoint p) {
    QTest::mouseClick(Schermo(), Qt::LeftButton, {}, Fuori(p));
    QApplication::processEvents();
  }
  void Clic(TPoint p) { Clic(Pixel(p)); }

  static std::vector<Atto> Atti();

  // The held-open result windows opened where they are not.
  void Tieni() {
    for (const Tenuta& t : kTenute)
      if (!percorsi::Finestra(finestra.get(), t.classe)) Clic(t.voce);
  }
  // Each held-open window against the same window opened now; closed when
  // the analysis went.
  void ComeNuove() {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const Tenuta& t : kTenute) {
      SCOPED_TRACE(t.classe);
      QWidget* vecchia = percorsi::Finestra(finestra.get(), t.classe);
      if (!Lavoro.risultati) {
        EXPECT_EQ(vecchia, nullptr) << "open on a discarded analysis";
        continue;
      }
      ASSERT_NE(vecchia, nullptr) << "closed, though what it shows holds";
      const std::vector<std::string> mostrato = percorsi::Mostrato(*vecchia);
      vecchia->close();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      Clic(t.voce);
      QWidget* nuova = percorsi::Finestra(finestra.get(), t.classe);
      ASSERT_NE(nuova, nullptr);
      EXPECT_EQ(mostrato, percorsi::Mostrato(*nuova)) << "shows what no longer holds";
    }
  }

  // The window of that class held open against the same window opened now
  // by `apri`.
  void ComeNuova(const char* classe, const std::function<void()>& apri) {
    SCOPED_TRACE(classe);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget* vecchia = percorsi::Finestra(finestra.get(), classe);
    ASSERT_NE(vecchia, nullptr) << "closed, though what it shows holds";
    const std::vector<std::string> mostrato = percorsi::Mostrato(*vecchia);
    vecchia->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    apri();
    QWidget* nuova = percorsi::Finestra(finestra.get(), classe);
    ASSERT_NE(nuova, nullptr);
    EXPECT_EQ(mostrato, percorsi::Mostrato(*nuova)) << "shows what no longer holds";
    nuova->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The act's judgement: what went, what stayed, what was asked.
  struct Prima {
    Motore motore = Motore::Ora();
    ArchivioRisultati archivio = Archivio;
    std::vector<FERRO_MURO> ferri = FerriMuro;
    std::vector<AcquaStrato> acque = AcqueStrati();
    bool risultati = Lavoro.risultati != 0;
    std::size_t messaggi = 0;
  };
  void Giudica(const Atto& a, const Prima& p, Letto atteso, bool annullato) {
    for (std::size_t m = p.messaggi; m < ui.Messages().size(); ++m)
      EXPECT_EQ(ui.Messages()[m].text.find("La modifica"), std::string::npos)
          << "a mouse tool asked: " << ui.Messages()[m].text;
    // The program followed the change by itself: nothing is left that read
    // what differs now.
    const PerditaLetture pendente = PerditaInCorso();
    EXPECT_FALSE(pendente.Alcuna()) << "kept, though what it read changed: " << DescriviPerdita(pendente);
    EXPECT_FALSE(VerificheDaRifare()) << "the checks kept over what they read changed";
    const Motore ora = Motore::Ora();
    Letto perso = Letto::Niente;
    if (!(ora.analisi == p.motore.analisi) || (p.risultati && !Lavoro.risultati))
      perso = Letto::Analisi;
    else if (!(ora.stabilita == p.motore.stabilita) || !(ora.portanza == p.motore.portanza))
      perso = Letto::Stabilita;
    else if (!StesseVerifiche(Archivio.verifiche, p.archivio.verifiche))
      perso = Letto::Verifiche;
    // A check made again may give what it gave: the checks then read the
    // act too, unseen.
    if (atteso == Letto::Verifiche && perso == Letto::Niente) perso = Letto::Verifiche;
    EXPECT_EQ(perso, atteso) << Nome(perso) << " went or changed, " << Nome(atteso) << " read it";
    if (atteso == Letto::Verifiche || atteso == Letto::Stabilita) {
      // Made again: as the checks of the model now give them.
      const ArchivioVerifiche ora_verifiche = Archivio.verifiche;
      const StatoModello modello = StatoModello::Cattura();
      RunVerifiche();
      const ArchivioVerifiche& v = Archivio.verifiche;
      EXPECT_TRUE(StessiByte(v.sezioni, ora_verifiche.sezioni) &&
                  StessiByte(v.dettaglioFessurazione, ora_verifiche.dettaglioFessurazione) &&
                  StessiByte(v.fessurazione, ora_verifiche.fessurazione))
          << "the wall's checks are not those of the model";
      EXPECT_TRUE(StessiByte(v.cordoli, ora_verifiche.cordoli)) << "the capping beams' checks are not those of the model";
      modello.Ripristina();
    }
    if (!a.ferriMuro || annullato) {
      EXPECT_TRUE(FerriMuro == p.ferri) << "the stem's bars";
    }
    EXPECT_TRUE(AcqueStrati() == p.acque) << "the layers' own water";
  }

  StatoModello iniziale_ = StatoModello::Cattura();
  TZUDisegno* area_ = nullptr;
};

// The mode and tool of the input window, as their buttons choose them.
std::function<void(AttiSeguiti&)> Modo(QAction* TfrmInputGrafico::*modo, QAction* TfrmInputGrafico::*strumento) {
  return [modo, strumento](AttiSeguiti&) {
    TfrmInputGrafico* w = frmInputGrafico.Get();
    (w->*modo)->trigger();
    if (!(w->*strumento)->isChecked()) (w->*strumento)->trigger();
  };
}

// The graphics window's view, with the stem bars' move tool or without.
std::function<void(AttiSeguiti&)> Vista(QAction* TfrmGrafica::*vista, bool spostaFerro = false) {
  return [vista, spostaFerro](AttiSeguiti& t) {
    TfrmGrafica* g = t.Grafica();
    (g->*vista)->trigger();
    if (g->btMoveF->isChecked() != spostaFerro) g->btMoveF->trigger();
    t.Disegna(Disegno::Grafica);
  };
}

std::function<void(AttiSeguiti&)> SuGrafica(std::function<void(AttiSeguiti&, TfrmGrafica&)> mouse) {
  return [mouse](AttiSeguiti& t) { mouse(t, *t.Grafica()); };
}

std::vector<Atto> AttiSeguiti::Atti() {
  using W = TfrmInputGrafico;
  using G = TfrmGrafica;
  const auto trascina = [](TPoint da, TPoint a) { return [da, a](AttiSeguiti& t) { t.Trascina(da, a); }; };
  const auto clic = [](TPoint p) { return [p](AttiSeguiti& t) { t.Clic(p); }; };
  const auto A = Letto::Analisi, N = Letto::Niente, V = Letto::Verifiche;
  const auto I = Disegno::Input;
  return {
      // The graphic input window: the ground, the layers, the loads, the
      // constraints, all the analysis' own. The phase profiles' and the
      // constraints' modes keep no undo. (The tools that open an element's
      // dialog are DialoghiInputSeguiti's.)
      {"uphill vertex moved", I, Modo(&W::btProfilo, &W::btSposta), trascina({500, 0}, {600, 50}), A, true},
      {"uphill vertex added", I, Modo(&W::btProfilo, &W::btIns), clic({2800, 150}), A, true},
      {"phase vertex moved", I, Modo(&W::btProfFasi, &W::btSposta), trascina({-1500, -200}, {-1000, -300}), A,
       false, false, nullptr, true},
      {"layer surface moved", I, Modo(&W::btStrati, &W::btSposta), trascina({0, -900}, {0, -1000}), A, true},
      {"wall load moved", I, Modo(&W::btCarichi, &W::btSposta), trascina({0, -50}, {0, -150}), A, true},
      {"wall load deleted", I, Modo(&W::btCarichi, &W::btElimina),
       [](AttiSeguiti& t) {
         t.ui.AnswerWhen("Cancellare il carico", IDYES);
         t.Clic(TPoint{0, -50});
       },
       A, true},
      {"ground load moved", I, Modo(&W::btCarProf, &W::btSposta), trascina({500, 150}, {600, 150}), A, true},
      {"ground load deleted", I, Modo(&W::btCarProf, &W::btElimina), clic({500, 150}), A, true},
      {"constraint moved", I, Modo(&W::btVincoli, &W::btSposta), trascina({0, -40}, {0, -140}), A},
      // The graphics window: captions, labels and diagrams placed, which
      // nothing computed reads; the bars, which the checks read (and a
      // stability taken with the wall's shear resistance).
      {"caption moved", Disegno::Grafica, Vista(&G::btProfilo), SuGrafica([](AttiSeguiti& t, TfrmGrafica&) {
         const QPoint da = t.Pixel(Centro(DidascalieGrafica[0].rettangolo));
         t.Trascina(da, da + QPoint(60, 40));
       }),
       N},
      {"soil label moved", Disegno::Grafica, Vista(&G::btProfilo), SuGrafica([](AttiSeguiti& t, TfrmGrafica& g) {
         // its name, where the drawing writes it
         const QPoint punto = t.Pixel(TPoint{-5, -4});
         QPoint da;
         for (const grafica_prova::EtichettaDisegnata& e : grafica_prova::EtichetteDisegnate(g))
           if ((e.prima - punto).manhattanLength() < 200) da = e.prima + QPoint(2, 3);
         t.Trascina(da, da + QPoint(40, -20));
       }),
       N},
      {"stress diagrams moved", Disegno::Grafica, Vista(&G::btArmPalo), SuGrafica([](AttiSeguiti& t, TfrmGrafica& g) {
         const QPoint da = t.Pixel(TPoint{int(g.armature->rettangoli[HIT_PARATIA].Left) + 5, -600});
         t.Trascina(da, da + QPoint(60, 0));
       }),
       N},
      {"check diagram moved", Disegno::Grafica, Vista(&G::btArmPalo), SuGrafica([](AttiSeguiti& t, TfrmGrafica& g) {
         const QPoint da = t.Pixel(Centro(g.armature->rettangoli[HIT_TRASCINA_DIAGRAMMA]));
         t.Trascina(da, da + QPoint(60, 0));
       }),
       N},
      {"stretch boundary moved", Disegno::Grafica, Vista(&G::btArmPalo), SuGrafica([](AttiSeguiti& t, TfrmGrafica& g) {
         const QPoint da = t.Pixel(Centro(g.armature->rettangoli[HIT_TAGLIO_1]));
         t.Trascina(da, da + QPoint(0, -60));
       }),
       V, false, false, "TfrmRisVerSez"},
      // below the first boundary, clear of the caption
      {"stretch cut", Disegno::Grafica, Vista(&G::btArmPalo), SuGrafica([](AttiSeguiti& t, TfrmGrafica& g) {
         const TPoint taglio{int(g.armature->rettangoli[HIT_PARATIA].Left) + 5, -1000};
         g.btTagliaF->trigger();
         t.Clic(taglio);
       }),
       V, false, false, "TfrmRisVerSez"},
  };
}

// The stem's own tools, on the stem wall: its bars are the stem checks'
// alone.
std::vector<Atto> AttiMuro() {
  return {
      {"stem bar moved", Disegno::Grafica, Vista(&TfrmGrafica::btArmMuro, true),
       [](AttiSeguiti& t) {
         const QPoint da = t.Pixel(cPoint2D(17, -150));
         t.Trascina(da, da + QPoint(60, -40));
       },
       Letto::Verifiche, false, true, "TfrmRisVerSezMuro"},
      // chosen with the move tool off: a move ends the choice
      {"stem bar deleted", Disegno::Grafica, Vista(&TfrmGrafica::btArmMuro),
       [](AttiSeguiti& t) {
         t.Clic(t.Pixel(cPoint2D(17, -150)));
         t.ui.AnswerWhen("Cancellare la sagoma", IDYES);
         t.Grafica()->btDelFerro->trigger();
       },
       Letto::Verifiche, false, true, "TfrmRisVerSezMuro"},
  };
}

// What holds results among the model's records, or follows them: it goes
// with the analysis and no undo brings it back (the struts' rows keep their
// forces; the reinforcement view its check values; the captions those of
// the results). What the results read
// is compared by itself.
const char* const kRisultati[] = {"Archivio",         "Lavoro",           "OpzioniSisma",           "FilePuntoni",
                                  "ElencoErrori",     "DiagrammiCarichi", "NumeroRisultatiVincoli", "VistaArmature",
                                  "LavoroModificato", "DidascalieGrafica"};

// Each wall's acts in parts: the wall is opened once per part.
constexpr int kPartiMuro = 4;

class OgniAtto : public AttiSeguiti, public ::testing::WithParamInterface<std::tuple<int, int>> {};

// Each act alone on the wall, then (where the input window takes it back)
// its "Annulla": both judged.
TEST_P(OgniAtto, TakesWhatReadItAndKeepsTheRest) {
  const Muro& muro = kMuri[std::get<0>(GetParam())];
  std::vector<Atto> atti = Atti();
  if (muro.opzioni.tipo == TipoProva::PaliConMuro)
    for (Atto& a : AttiMuro()) atti.push_back(std::move(a));
  bool aperto = false;
  for (std::size_t k = 0; k < atti.size(); ++k) {
    const Atto& a = atti[k];
    if (int(k % kPartiMuro) != std::get<1>(GetParam())) continue;
    if (!aperto) {
      Apri(muro);
      ASSERT_FALSE(HasFailure());
      aperto = true;
    }
    SCOPED_TRACE(std::string(muro.nome) + ": " + a.nome);
    Ricomincia(a.disegno);
    a.scegli(*this);
    Tieni();
    if (a.griglia) {
      Grafica()->btGriglia1Click();
      ASSERT_NE(percorsi::Finestra(finestra.get(), a.griglia), nullptr) << a.griglia;
    }
    Prima prima;
    prima.messaggi = ui.Messages().size();
    const StatoModello modello = StatoModello::Cattura();
    const std::int32_t annullabili = frmInputGrafico->undo->Count();
    std::array<std::vector<std::uint8_t>, kLettori> letture;
    for (std::size_t k = 0; k < kLettori; ++k) letture[k] = LettureDi(GenereLetto(k));
    const std::vector<std::vector<double>> ferri = FerriPerCentimetro();
    a.fai(*this);
    if (StatoModello::Cattura().Differenze(modello).empty()) {
      ADD_FAILURE() << "the act changed nothing";
      continue;
    }
    // A bar the user moved changes the stem's checks but nothing else; the
    // wall's bars reach the stability where it took their shear, level by
    // level.
    Letto atteso = a.letto;
    if (atteso == Letto::Verifiche && muro.taglioParatia && FerriPerCentimetro() != ferri) atteso = Letto::Stabilita;
    if (a.soloFasi && muro.opzioni.combinazioni) atteso = Letto::Niente;
    Giudica(a, prima, atteso, false);
    ComeNuove();
    if (a.griglia) ComeNuova(a.griglia, [this] { Grafica()->btGriglia1Click(); });
    if (!a.annullabile) continue;
    SCOPED_TRACE("Annulla");
    ASSERT_GT(frmInputGrafico->undo->Count(), annullabili);
    Prima dopo;
    dopo.acque = prima.acque;
    dopo.messaggi = ui.Messages().size();
    frmInputGrafico->Annulla1->trigger();
    QApplication::processEvents();
    // The model as before the act; what went with the act stays gone.
    std::vector<std::string> differenze = StatoModello::Cattura().Differenze(modello);
    std::erase_if(differenze, [](const std::string& d) {
      for (const char* risultato : kRisultati)
        if (d == risultato) return true;
      return false;
    });
    for (std::size_t k = 0; k < kLettori; ++k)
      EXPECT_TRUE(LettureDi(GenereLetto(k)) == letture[k]) << "what the results read, kind " << k;
    EXPECT_EQ(differenze, std::vector<std::string>{}) << "the undo left the model as the act made it";
    Giudica(a, dopo, Letto::Niente, true);
    ComeNuove();
  }
}

INSTANTIATE_TEST_SUITE_P(Parti, OgniAtto,
                         ::testing::Combine(::testing::Range(0, int(std::size(kMuri))), ::testing::Range(0, kPartiMuro)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& p) {
                           return std::string(kMuri[std::get<0>(p.param)].nome) + "_" +
                                  std::to_string(std::get<1>(p.param));
                         });

// The text import replaces the project: nothing of the results opened
// before is left for the imported wall (the engine's, the checks', the
// stem's records), nor for the empty project a refused file leaves. An
// import cancelled leaves the project, its results and what they read as
// they were.
TEST_F(AttiSeguiti, TheTextImportLeavesNoResultOfTheWallBefore) {
  Apri(kMuri[1]);
  ASSERT_FALSE(HasFailure());
  TempFolder cartella;
  const std::string buono = cartella / "muro.txt";
  const std::string rotto = cartella / "rotto.txt";
  WriteText(buono, TestoImportazione());
  WriteText(rotto, "Questo non e' un progetto\n");
  const Voce importa{"&File", "Importa file txt QOR 10"};
  for (const std::string& file : {std::string(), rotto, buono}) {
    SCOPED_TRACE(file.empty() ? "cancelled" : file == rotto ? "refused" : "imported");
    Ricomincia(Disegno::Grafica);
    Tieni();
    const Prima prima;
    const StatoModello modello = StatoModello::Cattura();
    ui.AnswerWhen("", IDOK);
    ui.QueueFileName(file.empty() ? std::nullopt : std::optional<std::string>(file));
    if (file == buono) ui.QueueFileName(std::nullopt);  // the import's own "Salva con nome"
    ASSERT_TRUE(Clic(importa));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(PerditaInCorso().Alcuna());
    EXPECT_FALSE(VerificheDaRifare());
    if (file.empty()) {
      EXPECT_EQ(StatoModello::Cattura().Differenze(modello), std::vector<std::string>{});
      EXPECT_TRUE(Archivio.analisi == prima.archivio.analisi &&
                  StesseVerifiche(Archivio.verifiche, prima.archivio.verifiche));
      ComeNuove();
      continue;
    }
    EXPECT_EQ(Lavoro.risultati, 0);
    EXPECT_EQ(Lavoro.risultatiStabilita, 0);
    EXPECT_EQ(Lavoro.risultatiArmature, 0);
    EXPECT_TRUE(Archivio == ArchivioRisultati{}) << "results of the wall before kept for another project";
    EXPECT_FALSE(Archivio.letture.adottata);
    for (const Tenuta& t : kTenute) EXPECT_EQ(percorsi::Finestra(finestra.get(), t.classe), nullptr) << t.classe;
    // The windows the next case draws in, where the import closed them.
    if (!Grafica()) {
      ASSERT_TRUE(EseguiComando(Comando::Grafica));
    }
    if (!frmInputGrafico) {
      ASSERT_TRUE(EseguiComando(Comando::InputGrafico));
    }
  }
}

}  // namespace test_AttiSeguiti
