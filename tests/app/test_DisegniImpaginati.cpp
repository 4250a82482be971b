// The drawings of the page layout drawn from their own pictures. Every kind
// of drawing the graphics window can lay out (each view its tool bar
// reaches, at a later step, at its envelopes, with every stress-resultant
// mode, every diagram of the reinforcement views, the other set of
// stability circles) is laid out with "Impagina disegno"; then the window is
// walked through every change of view, step, envelope, diagram, mode, zoom,
// move and background its commands make. After each change every drawing,
// drawn as the print preview and the printer draw it, must be the picture
// the window itself drew when the drawing was laid out. The other side:
// after a change of the stored results and of the soils, each drawing must
// be the picture the window draws when its commands are played again, so
// the drawings follow the model while they ignore the window. And the
// report's picture of what the window shows is the window's own picture.

#include <QAction>
#include <QMenu>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/U_frmgrafica.h"
#include "app/VisteGrafica.h"
#include "drawing/DisegnaCerchioCritico.h"
#include "drawing/Pagine.h"
#include "drawing/QorDisegnaRisultati.h"
#include "foundation/Zu_dxf.h"
#include "model/ClearLavoro.h"
#include "model/Combinazione.h"
#include "model/Dati2.h"
#include "model/Didascalia.h"
#include "model/Impaginatore.h"
#include "model/Inviluppi.h"
#include "model/OpzioniSLE.h"
#include "model/RisultatiPassi.h"
#include "model/Sisma.h"
#include "model/Terreno.h"
#include "platform/Trecording_canvas.h"
#include "section/Qor_verifica_armature.h"
#include "tests/app/GraficaDiProva.h"
#include "tests/common/Parti.h"

namespace test_DisegniImpaginati {

using grafica_prova::GraficaTest;
using Comando = std::function<void(TfrmGrafica&)>;

// What the window is brought to: its commands, in order.
struct Stato {
  std::string nome;
  std::vector<Comando> comandi;
};

// An action of the window found by name, triggered as a click: a disabled
// one does nothing, as for the user.
Comando Premi(const QAction* a) {
  return [nome = a->objectName()](TfrmGrafica& g) {
    if (QAction* b = g.findChild<QAction*>(nome)) b->trigger();
  };
}

// The reinforcement views' diagram as the utilisation window sets it.
Comando Diagramma(std::int32_t d, std::int32_t sollecitazioni) {
  return [d, sollecitazioni](TfrmGrafica& g) {
    VistaArmature.SetDiagrammaImpegno(d);
    VistaArmature.DiagrammiSollecitazioni = sollecitazioni;
    g.Ridisegna();
  };
}

// The window as opened, whatever it was left at: the stress resultants
// all shown per metre, the reinforcement view's own diagram, the whole
// view fitted, the profile at the first step.
void Casa(TfrmGrafica& g) {
  if (!g.risultati || g.risultati->Sollecitazione != TUTTE_SOLLECITAZIONI || g.risultati->SingoloPalo) {
    g.btSoll->trigger();
    for (int i = 0; i < 8 && g.risultati->Sollecitazione != TUTTE_SOLLECITAZIONI; ++i) g.btSoll->trigger();
    if (g.risultati->SingoloPalo) g.Singolopalo1->trigger();
  }
  Diagramma(IMPEGNO_TOTALE, 0)(g);
  if (!g.vista.autoFit) g.Zoomottimale1->trigger();
  g.btProfilo->trigger();
  for (int i = 0; i < 50 && g.Passo != 0; ++i) g.btsucc->trigger();
}

void Esegui(TfrmGrafica& g, const std::vector<Comando>& comandi) {
  for (const Comando& c : comandi) c(g);
}

// The commands that show the view of `riga`: its button, or the button of
// the view it is reached from, pressed twice.
std::vector<Comando> ComandiVista(const TfrmGrafica& g, const RigaVista& riga) {
  const Comando premi = Premi(g.*riga.bottone);
  if (riga.comando) return {premi};
  return {premi, premi};
}

// The views the window reaches on this project, each by its commands.
std::vector<std::pair<const RigaVista*, std::vector<Comando>>> VisteRaggiunte(TfrmGrafica& g) {
  std::vector<std::pair<const RigaVista*, std::vector<Comando>>> viste;
  for (const RigaVista& riga : VisteGrafica()) {
    if (!riga.bottone) continue;
    Casa(g);
    const std::vector<Comando> comandi = ComandiVista(g, riga);
    Esegui(g, comandi);
    if (g.vista.Vista == riga.id) viste.emplace_back(&riga, comandi);
  }
  return viste;
}

// What the window shows, as its state reads: distinct states give the
// layout distinct drawings.
using Chiave = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                          std::int32_t, std::int32_t>;
Chiave Mostrata(const TfrmGrafica& g) {
  const std::int32_t modo = g.risultati ? g.risultati->Sollecitazione : TUTTE_SOLLECITAZIONI;
  const std::int32_t singolo = g.risultati ? g.risultati->SingoloPalo : 0;
  const std::int32_t insieme = g.cerchio ? g.cerchio->IndiceSismaV : 0;
  return {g.vista.Vista,   g.Passo, g.Inviluppo, modo, singolo, VistaArmature.DiagrammaImpegno,
          VistaArmature.DiagrammiSollecitazioni, insieme};
}

// Every kind of drawing the layout can take from the window: each view it
// reaches; in a view with steps, a later step; with envelopes, each
// envelope its button goes round; the stress-resultant view in each mode
// its button steps through and for a single element; the reinforcement
// views with each diagram and with their stress-resultant diagrams; the
// stability view with the other set of circles wherever it has one. One
// of each state the window ends in, each given to `trovato` while the
// window shows it.
std::vector<Stato> Disegni(TfrmGrafica& g, const std::function<void(const Stato&)>& trovato) {
  std::vector<Stato> stati;
  std::set<Chiave> visti;
  const auto aggiungi = [&](const std::string& nome, const std::vector<Comando>& comandi) {
    Casa(g);
    Esegui(g, comandi);
    if (!visti.insert(Mostrata(g)).second) return;
    stati.push_back({nome, comandi});
    trovato(stati.back());
  };
  for (const auto& [riga, vista] : VisteRaggiunte(g)) {
    const std::string nome = riga->nome[0];
    std::vector<std::vector<Comando>> passi{vista};
    std::vector<std::string> nomi{nome};
    if (riga->passo) {
      std::vector<Comando> c = vista;
      c.insert(c.end(), {Premi(g.btsucc), Premi(g.btsucc)});
      passi.push_back(c);
      nomi.push_back(nome + ", two steps on");
      c = vista;
      c.push_back(Premi(g.btprec));
      passi.push_back(c);
      nomi.push_back(nome + ", one step back");
    }
    if (riga->inviluppo)
      for (int k = 1; k <= 2; ++k) {
        std::vector<Comando> c = vista;
        for (int i = 0; i < k; ++i) c.push_back(Premi(g.btinv));
        passi.push_back(c);
        nomi.push_back(nome + ", envelope button " + std::to_string(k) + " times");
      }
    for (std::size_t p = 0; p < passi.size(); ++p) {
      aggiungi(nomi[p], passi[p]);
      std::vector<Comando> sisma = passi[p];
      sisma.push_back(Premi(g.btSismaV));
      aggiungi(nomi[p] + ", other set of circles", sisma);
    }
    // The display choices at a later step, where the view has steps.
    const std::size_t tardi = std::min<std::size_t>(1, passi.size() - 1);
    const std::vector<Comando>& dopo = passi[tardi];
    if (riga->id == VISTA_SOLLECITAZIONI) {
      for (int volte = 1; volte <= 3; ++volte) {
        std::vector<Comando> c = dopo;
        for (int i = 0; i < volte; ++i) c.push_back(Premi(g.btSoll));
        aggiungi(nomi[tardi] + ", mode button " + std::to_string(volte) + " times", c);
      }
      std::vector<Comando> c = dopo;
      c.push_back(Premi(g.Singolopalo1));
      aggiungi(nomi[tardi] + ", single element", c);
    }
    if (riga->id == VISTA_ARM_PARATIA || riga->id == VISTA_ARM_MURO) {
      for (std::size_t d = 0; d < kEtichetteDiagrammaImpegno.size(); ++d) {
        std::vector<Comando> c = dopo;
        c.push_back(Diagramma(std::int32_t(d), 0));
        aggiungi(nomi[tardi] + ", diagram " + kEtichetteDiagrammaImpegno[d], c);
      }
      std::vector<Comando> c = dopo;
      c.push_back(Diagramma(IMPEGNO_TOTALE, 1));
      aggiungi(nomi[tardi] + ", with the stress-resultant diagrams", c);
    }
  }
  return stati;
}

// Every change the window's commands make afterwards, one after the
// other from where the last left it: each view, and in it the next step,
// the previous one and the envelope button twice; each diagram of the
// reinforcement views; the stress-resultant modes and the single element;
// the other set of circles and a filter of circles; every zoom and move
// command, "Zoom ottimale" and the background colour. `colore` answers the
// colour dialog.
std::vector<Stato> Cambi(TfrmGrafica& g, const std::function<void()>& colore) {
  std::vector<Stato> cambi;
  Casa(g);
  for (const auto& [riga, vista] : VisteRaggiunte(g)) {
    const std::string nome = riga->nome[0];
    cambi.push_back({"to " + nome, vista});
    for (QAction* a : {g.btsucc, g.btprec, g.btinv, g.btinv, g.btSismaV})
      cambi.push_back({nome + ", " + a->objectName().toStdString(), {Premi(a)}});
    if (riga->id == VISTA_STABILITA)
      cambi.push_back({"circles filtered", {[](TfrmGrafica& w) { w.FiltraCerchi(0, 0.0, 100.0); }}});
    if (riga->id == VISTA_SOLLECITAZIONI) {
      for (int i = 0; i < 4; ++i) cambi.push_back({"stress mode " + std::to_string(i + 1), {Premi(g.btSoll)}});
      cambi.push_back({"single element", {Premi(g.Singolopalo1)}});
    }
    if (riga->id == VISTA_ARM_PARATIA)
      for (std::size_t d = 0; d < kEtichetteDiagrammaImpegno.size(); ++d)
        cambi.push_back({std::string("diagram ") + kEtichetteDiagrammaImpegno[d], {Diagramma(std::int32_t(d), d % 2)}});
  }
  cambi.push_back({"Zoom ottimale off", {Premi(g.Zoomottimale1)}});
  for (const char* menu : {"MenuZoom", "MenuMuovi"})
    for (QAction* a : g.findChild<QMenu*>(menu)->actions())
      cambi.push_back({a->objectName().toStdString(), {Premi(a)}});
  cambi.push_back({"background", {[colore](TfrmGrafica& w) {
                     colore();
                     w.btColor->trigger();
                   }}});
  return cambi;
}

// A drawing's calls as text: what lands on paper, where and how. The pen
// marks lines and outlines, the brush fills shapes, the font and the
// background mode make text; the rest of the state a call was made with
// leaves no mark.
std::string Firma(const std::vector<TCanvasCall>& chiamate) {
  std::string t;
  for (const TCanvasCall& c : chiamate) {
    const bool testo = c.kind == TCanvasCall::Text;
    const bool pieno = c.kind == TCanvasCall::Polygon || c.kind == TCanvasCall::Ellipse ||
                       c.kind == TCanvasCall::Rectangle;
    t += std::to_string(int(c.kind)) + ' ' + std::to_string(c.rop2) + " |";
    if (!testo)
      t += ' ' + std::to_string(c.pen.color) + ' ' + std::to_string(int(c.pen.style)) + ' ' +
           std::to_string(c.devicePenWidth);
    if (pieno) t += ' ' + std::to_string(c.brush.color) + ' ' + std::to_string(int(c.brush.style));
    if (testo)
      t += ' ' + c.font.name + ' ' + std::to_string(c.deviceFontHeight) + ' ' + std::to_string(c.font.color) + ' ' +
           std::to_string(c.font.weight) + ' ' + std::to_string(int(c.font.italic)) + std::to_string(int(c.font.underline)) + ' ' +
           std::to_string(c.font.escapement) + ' ' + std::to_string(c.textAlign) + ' ' + std::to_string(c.bkMode) +
           ' ' + std::to_string(c.reference.x) + ',' + std::to_string(c.reference.y) + ' ' + c.text;
    t += " |";
    for (TPoint p : c.points) t += ' ' + std::to_string(p.x) + ',' + std::to_string(p.y);
    if (!c.points.empty() || c.kind == TCanvasCall::Polyline || testo) {
      t += '\n';
      continue;
    }
    t += ' ' + std::to_string(c.box.left) + ',' + std::to_string(c.box.top) + ',' + std::to_string(c.box.right) + ',' +
         std::to_string(c.box.bottom) + '\n';
  }
  return t;
}

// A page onto which a drawing unit is a device pixel, its origin at the
// page's top-left corner, in the printer's output mode: as the preview and
// the printer place a drawing whose origin is there.
constexpr int kLatoPagina = 20000;

template <class F>
std::string SullaPagina(F&& disegna) {
  TRecordingCanvas canvas;
  MappaPagina(canvas.Mapping(), kLatoPagina, kLatoPagina, kLatoPagina, kLatoPagina);
  const ModoUscitaTemporaneo modo(kModoStampante);
  ZU_Dxf ctx(&canvas);
  disegna(ctx);
  return Firma(canvas.Calls());
}

// What the window draws now, with its own drawing objects.
std::string Mostra(TfrmGrafica& g) {
  return SullaPagina([&g](ZU_Dxf& ctx) { g.DisegnaVista(ctx); });
}

// Drawing `i` of the layout, alone on its page at the page's origin, as
// the page draws it.
std::string Impaginato(TfrmGrafica& g, int i) {
  return SullaPagina([&](ZU_Dxf& ctx) { DisegnaDisegniPagina(ctx, Impaginatore, i, g, OrigineDisegno::Troncata); });
}

struct Variante {
  std::string nome;
  OpzioniProva opzioni;
};

// The wall with a stem, by phases and by combinations; one step a
// quasi-permanent service step checked the program's way, so that the
// reinforcement views have their service envelope, and the vertical seismic
// action of the stability check on, so that its seismic step has two sets of
// circles to show.
std::vector<Variante> Varianti() {
  return {{"stem wall by phases", {.tipo = TipoProva::PaliConMuro}},
          {"stem wall by combinations", {.tipo = TipoProva::PaliConMuro, .combinazioni = true}}};
}

void Prepara(const Variante& v, TfrmGrafica& g) {
  PassiAnalisi[v.opzioni.combinazioni ? 0 : 2].Tipo = COMBINAZIONE_SLEQ;
  AllocRisultatiVerifiche();
  RunVerifiche();
  OpzioniSisma[1].VerticaleSoloStabilita = 1;
  OpzioniSisma[1].RapportoVH = 0.5;
  g.AggiornaStatoComandi();
}

class DisegniImpaginati : public GraficaTest, public ::testing::WithParamInterface<int> {
 protected:
  void TearDown() override {
    GraficaTest::TearDown();
    Impaginatore = IMPAGINATORE();
  }

  // Lays out every kind of drawing (Disegni), each alone on a page of its
  // own; the window's own picture of each in `attesi`.
  std::vector<Stato> Impagina(TfrmGrafica& g, std::vector<std::string>& attesi) {
    return Disegni(g, [&](const Stato&) {
      attesi.push_back(Mostra(g));
      g.Impaginadisegno1->trigger();
      DisegnoImpaginato& d = Impaginatore.disegni.back();
      d.pagina = Impaginatore.nDisegni() - 1;
      d.origine = cPoint2D(0, 0);
      Impaginatore.AggiornaPagine();
    });
  }
};

TEST_P(DisegniImpaginati, EveryDrawingKeepsItsOwnPictureThroughEveryChangeOfTheWindow) {
  int casi = 0, falliti = 0;
  for (const Variante& v : Varianti()) {
    TfrmGrafica& g = Apri(v.opzioni, QSize(1000, 700));
    Prepara(v, g);
    std::vector<std::string> attesi;
    const std::vector<Stato> stati = Impagina(g, attesi);
    ASSERT_EQ(Impaginatore.nDisegni(), int(stati.size()));
    std::vector<Stato> cambi{{"none", {}}};
    for (Stato& c : Cambi(g, [this] { ui.QueueColor(clBlack); })) cambi.push_back(std::move(c));
    Casa(g);
    std::vector<int> fallitiDisegno(stati.size(), 0);
    Turni turni(GetParam());
    for (const Stato& c : cambi) {
      Esegui(g, c.comandi);
      for (std::size_t i = 0; i < stati.size(); ++i) {
        if (!turni.Mio()) continue;
        ++casi;
        if (Impaginato(g, int(i)) == attesi[i]) continue;
        ++falliti;
        if (fallitiDisegno[i]++ == 0)
          ADD_FAILURE() << v.nome << ": the drawing of " << stati[i].nome << " changed after " << c.nome;
      }
    }
  }
  EXPECT_EQ(falliti, 0) << falliti << " of " << casi << " cases (drawing, change) failed";
}

// A caption on every view of the window, with the captions shown: a
// change of the project that reaches every picture.
void DidascaliaOvunque() {
  OpzioniDisegno.didascalie = 1;
  for (const RigaVista& riga : VisteGrafica()) {
    DIDASCALIA d;
    d.testo = std::string("Nota ") + riga.nome[0];
    d.logFont.lfFaceName = "Arial";
    d.logFont.lfHeight = -20;
    d.colore = clBlue;
    d.vista = riga.id;
    d.rettangolo.Init(100, 200, 100, 200);
    DidascalieGrafica.Add(d);
  }
}

// Each drawing follows the model and the stored results: after the stress
// resultants of every step grow, a soil changes colour and every view gets
// a caption, each is the picture the window draws when its commands are
// played again, which the change reached.
TEST_P(DisegniImpaginati, EveryDrawingFollowsTheModelAndTheResults) {
  int casi = 0;
  std::vector<std::string> falliti;
  for (const Variante& v : Varianti()) {
    TfrmGrafica& g = Apri(v.opzioni, QSize(1000, 700));
    Prepara(v, g);
    std::vector<std::string> prima;
    const std::vector<Stato> stati = Impagina(g, prima);
    for (std::size_t k = 0; k < NumeroPassiMemorizzati(); ++k)
      for (std::int32_t j = 0; j < PassiAnalisi[k].NumeroNodi; ++j)
        if (SOLLECITAZIONI_NODO* s = GetRecord(RisSollecitazioni, std::int32_t(k), j)) {
          s->M *= 1.25;
          s->T *= 1.25;
          s->N *= 1.25;
        }
    Terreni[0].colore = std::int32_t(RGB(12, 34, 56));
    DidascaliaOvunque();
    for (std::size_t i = 0; i < stati.size(); ++i) {
      if (!NellaParte(i, GetParam())) continue;
      Casa(g);
      Esegui(g, stati[i].comandi);
      const std::string attesa = Mostra(g);
      ++casi;
      if (attesa == prima[i]) falliti.push_back(v.nome + ", " + stati[i].nome + ": the window's picture did not change");
      if (Impaginato(g, int(i)) != attesa) falliti.push_back(v.nome + ", " + stati[i].nome);
    }
  }
  EXPECT_TRUE(falliti.empty()) << falliti.size() << " faults in " << casi << " drawings, first: " << falliti.front();
}

// One description serves the window, the layout and the report: for
// every kind of drawing, the description the window gives of what it shows
// is the one the layout keeps, and the report's picture of it, drawn with
// drawing objects of its own, is the window's own picture.
TEST_P(DisegniImpaginati, TheReportsPictureOfWhatTheWindowShowsIsTheWindowsPicture) {
  int casi = 0;
  std::vector<std::string> falliti;
  for (const Variante& v : Varianti()) {
    TfrmGrafica& g = Apri(v.opzioni, QSize(1000, 700));
    Prepara(v, g);
    Turni turni(GetParam());
    Disegni(g, [&](const Stato& s) {
      if (!turni.Mio()) return;
      const VistaFigura figura = g.FiguraMostrata();
      g.Impaginadisegno1->trigger();
      const VistaFigura tenuta = Impaginatore.disegni.back();
      const std::string relazione = SullaPagina([&](ZU_Dxf& ctx) { g.DisegnaFiguraSu(figura, ctx); });
      ++casi;
      if (tenuta != figura || relazione != Mostra(g)) falliti.push_back(v.nome + ", " + s.nome);
    });
  }
  EXPECT_TRUE(falliti.empty()) << falliti.size() << " of " << casi << " failed, first: " << falliti.front();
}

INSTANTIATE_TEST_SUITE_P(Parti, DisegniImpaginati, ::testing::Range(0, kParti));

}  // namespace test_DisegniImpaginati
