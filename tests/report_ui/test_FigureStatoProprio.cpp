// The report's pictures drawn from the report's own display state, whatever
// the graphics window was left showing: for every wall type, by phases and
// by combinations with a service step, and for every value each display
// choice of the window can be left at, the check pictures hold a bar of the
// checks' ratio at every checked level, red where the checks fail; the
// stress pictures' extreme labels are the stored per-metre extremes; every
// picture is drawn as with the window left as the report would leave it; and
// after the report the window shows what it showed before.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/U_frmgrafica.h"
#include "app/U_frminputgrafico.h"
#include "drawing/DisegnaCerchioCritico.h"
#include "drawing/QorDisegnaRisultati.h"
#include "drawing/QorDisegnaRisultati_comune.h"
#include "foundation/Zu_unita.h"
#include "model/ClearLavoro.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Inviluppi.h"
#include "model/OpzioniSLE.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "model/Verificasezione.h"
#include "platform/Trecording_canvas.h"
#include "report/Qorrel2.h"
#include "report/SorgenteFigura.h"
#include "section/Qor_verifica_armature.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/report_ui/ReportUiProva.h"

namespace test_FigureStatoProprio {

// Colours no other part of the reinforcement views uses, so that the
// diagram's frame and bars are told apart from the drawing around them.
constexpr TColor kSfondo = 0x00654321;
constexpr TColor kBarra = 0x00123456;

// A report picture as the graphics window draws it, recorded in the view's
// logical units (y up, model centimetres).
struct Figura {
  VistaFigura vista;
  std::vector<TCanvasCall> chiamate;
  TMapping mappa;
};

// A real figure source, with every picture also recorded exactly as its
// window draws the JPEG.
class Registratore : public SorgenteFigura {
 public:
  Registratore(SorgenteFigura& reale, std::function<TZUDisegno*()> area) : reale_(reale), area_(std::move(area)) {}
  bool Aperta() const override { return reale_.Aperta(); }
  VistaFigura LeggiVista() const override { return reale_.LeggiVista(); }
  void PreparaVista(const VistaFigura& v) override {
    reale_.PreparaVista(v);
    corrente_ = v;
  }
  void RipristinaVista(const VistaFigura& v) override { reale_.RipristinaVista(v); }
  bool Disegna(ImmagineFigura& i) override {
    TRecordingCanvas canvas;
    area_()->DisegnaSu(canvas, kDimensione, 3);
    figure.push_back({corrente_, canvas.Calls(), canvas.Mapping()});
    i.jpeg = {0xFF, 0xD8, 0xFF, 0xD9};
    i.larghezza = kDimensione.width();
    i.altezza = kDimensione.height();
    return true;
  }

  std::vector<Figura> figure;

 private:
  // Large enough that a pixel is well under a bar's width and a node's gap.
  static constexpr QSize kDimensione{3000, 3000};
  SorgenteFigura& reale_;
  std::function<TZUDisegno*()> area_;
  VistaFigura corrente_;
};

// The display choices the window can be left at.
struct Scelte {
  std::int32_t diagramma = IMPEGNO_TOTALE;
  std::int32_t sollecitazioniArmature = 0;
  std::int32_t sollecitazione = TUTTE_SOLLECITAZIONI;
  std::int32_t singoloPalo = 0;
  std::int32_t mostra = 1;

  friend bool operator==(const Scelte&, const Scelte&) = default;
};

std::string Testo(const Scelte& s) {
  return "diagram " + std::to_string(s.diagramma) + ", stress diagrams " + std::to_string(s.sollecitazioniArmature) +
         ", mode " + std::to_string(s.sollecitazione) + ", single element " + std::to_string(s.singoloPalo);
}

Scelte Lette(const TfrmGrafica& g) {
  return {VistaArmature.DiagrammaImpegno, VistaArmature.DiagrammiSollecitazioni, g.risultati->Sollecitazione,
          g.risultati->SingoloPalo, VistaArmature.MostraImpegno};
}

// The window's frame, what its zoom, move and fit commands change, and the
// stability view's set of circles, filter and picked slice.
std::vector<std::int32_t> Cornice(const TfrmGrafica& g) {
  const VistaGrafica& v = g.vista;
  std::vector<std::int32_t> c{v.Vista,   v.autoFit, v.estensioneX, v.estensioneY, v.panX,
                              v.panY,    v.xMin,    v.xMax,        v.yMin,        v.yMax,
                              v.modoZoom, v.modoZoomDinamico, v.modoPan};
  if (g.cerchio)
    c.insert(c.end(), {g.cerchio->IndiceSismaV, g.cerchio->Filtro, g.cerchio->Cerchi.Count(),
                       g.cerchio->StrisciaSelezionata});
  return c;
}

// What the window is left at: its choices, after what its commands did.
struct Stato {
  std::string nome;
  Scelte scelte;
  std::vector<std::function<void(TfrmGrafica&)>> comandi;
};

std::function<void(TfrmGrafica&)> Comando(QAction* a) {
  return [a](TfrmGrafica&) { a->trigger(); };
}

// The stability view with the other set of circles, or a filter's
// circles; then back to the stress view, whose switches the choices need.
void SismaVerticale(TfrmGrafica& g) {
  g.btStabClick();
  g.btSismaV->trigger();
  g.btSollClick();
}
void FiltroCerchi(TfrmGrafica& g) {
  g.btStabClick();
  g.FiltraCerchi(0, 0.0, 100.0);
  g.btSollClick();
}

// The stress-resultant view's diagram modes as the window's own command
// steps through them, from the one it shows until it comes back.
std::vector<std::int32_t> ModiDiagramma(TfrmGrafica& g) {
  std::vector<std::int32_t> modi{g.risultati->Sollecitazione};
  for (g.btSollClick(); g.risultati->Sollecitazione != modi.front(); g.btSollClick())
    modi.push_back(g.risultati->Sollecitazione);
  return modi;
}

// Every value each choice can be left at, one choice at a time; each
// command of the window's zoom and move menus, and "Zoom ottimale" off;
// and all of them away from the report's at once.
std::vector<Stato> StatiLasciati(TfrmGrafica& g) {
  std::vector<Stato> stati{{"as the report draws", {}, {}}};
  for (std::size_t d = 0; d < kEtichetteDiagrammaImpegno.size(); ++d)
    stati.push_back({kEtichetteDiagrammaImpegno[d], {.diagramma = std::int32_t(d), .mostra = std::int32_t(d != 0)}, {}});
  stati.push_back({"stress diagrams on", {.sollecitazioniArmature = 1}, {}});
  for (std::int32_t modo : ModiDiagramma(g)) stati.push_back({"mode " + std::to_string(modo), {.sollecitazione = modo}, {}});
  stati.push_back({"single element", {.singoloPalo = 1}, {}});
  stati.push_back({"Zoom ottimale off", {}, {Comando(g.Zoomottimale1)}});
  for (const char* menu : {"MenuZoom", "MenuMuovi"})
    for (QAction* a : g.findChild<QMenu*>(menu)->actions())
      stati.push_back({a->objectName().toStdString() + " twice", {}, {Comando(a), Comando(a)}});
  stati.push_back({"Sisma verticale", {}, {SismaVerticale}});
  stati.push_back({"circles filtered", {}, {FiltroCerchi}});
  stati.push_back({"everything at once",
                   {.diagramma = 0, .sollecitazioniArmature = 1, .sollecitazione = DIAGRAMMA_TAGLIO, .singoloPalo = 1,
                    .mostra = 0},
                   {SismaVerticale, Comando(g.Zoomottimale1), Comando(g.Zoomp), Comando(g.Right)}});
  return stati;
}

// Leaves the window as a user would: the picks set, the mode, the element
// switch and the frame by the window's own commands. The frame first: a
// command may lay the view out again.
void Lascia(TfrmGrafica& g, const Stato& s) {
  for (const auto& c : s.comandi) c(g);
  VistaArmature.SetDiagrammaImpegno(s.scelte.diagramma);
  VistaArmature.DiagrammiSollecitazioni = s.scelte.sollecitazioniArmature;
  for (int i = 0; i < 8 && g.risultati->Sollecitazione != s.scelte.sollecitazione; ++i) g.btSollClick();
  if (g.risultati->SingoloPalo != s.scelte.singoloPalo) g.Singolopalo1Click();
  ASSERT_EQ(Lette(g), s.scelte);
}

// A picture's calls as text, for comparing two drawings of it.
std::string Firma(const Figura& f) {
  std::string t;
  for (const TCanvasCall& c : f.chiamate) {
    t += std::to_string(int(c.kind)) + ':' + std::to_string(c.brush.color) + ':' + std::to_string(c.pen.color) + ':';
    for (TPoint p : c.points) t += std::to_string(p.x) + ',' + std::to_string(p.y) + ' ';
    t += std::to_string(c.box.left) + ',' + std::to_string(c.box.top) + ',' + std::to_string(c.box.right) + ',' +
         std::to_string(c.box.bottom) + ':' + c.text + '\n';
  }
  return t;
}

// ---- the oracle: the checks' verdict by level, from the stored records ----

using Livelli = std::map<long, double>;  // level in cm -> ratio

long Cm(double metri) { return std::lround(metri * 100); }

// A crack width's ratio to its step's limit, as the crack tables judge it:
// none where no check computed it or no limit is set.
double RapportoFessura(std::int32_t k, std::int32_t j, int parte) {
  const RISULTATO_FESSURE* f = GetRecord(RisFessurazione, k, j);
  const double limite = OpzioniSLE[std::size_t(parte)].GetLimiteApertura(PassiAnalisi[std::size_t(k)]);
  if (!f || !f->Verificata() || limite >= APERTURA_ILLIMITATA) return 0.0;
  if (limite <= 0) return f->wk > 0 ? 2.0 : 0.0;
  return f->wk / limite;
}

// The largest ratio at each level over the steps of one envelope, of the
// wall below the stem (parte 0) or of the stem (1).
Livelli Attesi(bool ultimo, int parte) {
  Livelli livelli;
  for (std::int32_t k = 0; k < std::int32_t(NumeroPassiMemorizzati()); ++k) {
    if (InviluppoDelPasso(k) != ultimo) continue;
    const std::int32_t sotto = PrimoNodoSottoMuro(k);
    for (std::int32_t j = 0; j < PassiAnalisi[std::size_t(k)].NumeroNodi; ++j) {
      const VERIFICA_SEZIONE* v = GetRecord(RisVerifiche, k, j);
      const SOLLECITAZIONI_NODO* s = GetRecord(RisSollecitazioni, k, j);
      if (!v || !s || (parte == 0) != (j >= sotto)) continue;
      const double r = ultimo ? std::max(v->RapportoFlessione, v->RapportoTaglio)
                              : std::max(v->Utilizzo, RapportoFessura(k, j, parte));
      double& l = livelli[Cm(s->Y)];
      l = std::max(l, r);
    }
  }
  return livelli;
}

// A box in logical units.
struct Scatola {
  double sinistra, destra, basso, alto;
};

std::optional<Scatola> Logica(const TCanvasCall& c, const TMapping& m) {
  std::vector<TPoint> punti = c.points;
  if (c.kind == TCanvasCall::Rectangle) punti = {{c.box.left, c.box.top}, {c.box.right, c.box.bottom}};
  if (punti.empty()) return std::nullopt;
  Scatola s{1e18, -1e18, 1e18, -1e18};
  for (TPoint p : punti) {
    const TPoint l = m.DPtoLP(p);
    s.sinistra = std::min(s.sinistra, double(l.x));
    s.destra = std::max(s.destra, double(l.x));
    s.basso = std::min(s.basso, double(l.y));
    s.alto = std::max(s.alto, double(l.y));
  }
  return s;
}

bool Riempita(const TCanvasCall& c, TColor colore) {
  return (c.kind == TCanvasCall::Polygon || c.kind == TCanvasCall::Rectangle) && c.brush.style == bsSolid &&
         c.brush.color == colore;
}

// The faults of a check picture against the checks' ratios `attesi`.
std::vector<std::string> DifettiVerifiche(const Figura& f, const Livelli& attesi) {
  std::vector<std::string> difetti;
  std::optional<Scatola> area;
  for (const TCanvasCall& c : f.chiamate)
    if (Riempita(c, kSfondo)) area = Logica(c, f.mappa);
  if (!area) return {"no diagram"};
  const double W = area->destra - area->sinistra;
  // Two device pixels, in logical units.
  const double tolleranza = 2.0 * double(f.mappa.DPtoLP({1000, 0}).x - f.mappa.DPtoLP({0, 0}).x) / 1000.0 + 1.0;
  struct Barra {
    Scatola s;
    bool rossa;
  };
  std::vector<Barra> barre;
  for (const TCanvasCall& c : f.chiamate) {
    const bool rossa = Riempita(c, clRed);
    if (!rossa && !Riempita(c, kBarra)) continue;
    const std::optional<Scatola> s = Logica(c, f.mappa);
    if (s && std::fabs(s->sinistra - area->sinistra) <= tolleranza && s->destra <= area->destra + tolleranza)
      barre.push_back({*s, rossa});
  }
  for (const auto& [cm, rapporto] : attesi) {
    const double y = -double(cm);
    const Barra* trovata = nullptr;
    for (const Barra& b : barre)
      if (y >= b.s.basso - tolleranza && y <= b.s.alto + tolleranza &&
          (!trovata || std::fabs((b.s.basso + b.s.alto) / 2 - y) < std::fabs((trovata->s.basso + trovata->s.alto) / 2 - y)))
        trovata = &b;
    const std::string livello = "level " + std::to_string(cm) + " cm, ratio " + std::to_string(rapporto);
    if (!trovata) {
      difetti.push_back(livello + ": no bar");
      continue;
    }
    const bool fallisce = rapporto > 1;
    const double lungo = trovata->s.destra - trovata->s.sinistra;
    if (trovata->rossa != fallisce) difetti.push_back(livello + (fallisce ? ": not red" : ": red"));
    if (std::fabs(lungo - std::min(rapporto, 1.0) * W) > tolleranza)
      difetti.push_back(livello + ": bar " + std::to_string(lungo / W));
  }
  return difetti;
}

// The stored per-metre extremes of the stress resultants over `passi`,
// as the picture's labels write them. A single step's extremes of one sign
// are one extreme, on the side its diagram reaches.
std::set<std::string> EtichetteAttese(const std::vector<std::int32_t>& passi) {
  std::set<std::string> etichette;
  for (int k : {DIAGRAMMA_MOMENTO, DIAGRAMMA_TAGLIO, DIAGRAMMA_SFORZO_NORMALE}) {
    std::optional<double> massimo, minimo;
    for (std::int32_t i : passi)
      for (std::int32_t j = 0; j < PassiAnalisi[std::size_t(i)].NumeroNodi; ++j) {
        const SOLLECITAZIONI_NODO* s = GetRecord(RisSollecitazioni, i, j);
        if (!s) continue;
        const double v = k == DIAGRAMMA_MOMENTO ? s->M : k == DIAGRAMMA_TAGLIO ? s->T : s->N;
        massimo = std::max(massimo.value_or(v), v);
        minimo = std::min(minimo.value_or(v), v);
      }
    if (!massimo) continue;
    const bool unSegno = passi.size() == 1 && *massimo * *minimo >= 0;
    if (!unSegno || *massimo > 0) etichette.insert(FormatInUnit(*massimo, UnitaDiagramma(k), 0));
    if (!unSegno || *massimo <= 0) etichette.insert(FormatInUnit(*minimo, UnitaDiagramma(k), 0));
  }
  return etichette;
}

std::vector<std::string> DifettiSollecitazioni(const Figura& f) {
  std::vector<std::int32_t> passi;
  if (f.vista.passo >= 0)
    passi.push_back(f.vista.passo);
  else
    for (std::int32_t i = 0; i < std::int32_t(NumeroPassiMemorizzati()); ++i) passi.push_back(i);
  std::set<std::string> scritte;
  for (const TCanvasCall& c : f.chiamate)
    if (c.kind == TCanvasCall::Text) scritte.insert(c.text);
  std::vector<std::string> difetti;
  for (const std::string& e : EtichetteAttese(passi))
    if (!scritte.count(e)) difetti.push_back("step " + std::to_string(f.vista.passo) + ": no label " + e);
  return difetti;
}

std::vector<std::string> Difetti(const Figura& f) {
  switch (f.vista.vista) {
    case VISTA_ARM_PARATIA:
    case VISTA_ARM_MURO:
      return DifettiVerifiche(f, Attesi(f.vista.inviluppo == 1, f.vista.vista == VISTA_ARM_MURO ? 1 : 0));
    case VISTA_SOLLECITAZIONI: return DifettiSollecitazioni(f);
    default: return {};
  }
}

// ---- the sweep ----

struct Variante {
  TipoProva tipo;
  bool combinazioni;
};

std::string Nome(const Variante& v) {
  return "wall type " + std::to_string(int(v.tipo)) + (v.combinazioni ? ", combinations" : ", phases");
}

class FigureStatoProprio : public report_ui_prova::FigureTest {
 protected:
  // The project of `v` with its third step (the first of combinations)
  // quasi-permanent, checked the program's way: a service step whose cracks
  // may fail while its stresses pass.
  void Costruisci(const Variante& v) {
    progetto = std::make_unique<ParatiaProva>(OpzioniProva{.tipo = v.tipo, .combinazioni = v.combinazioni});
    PassiAnalisi[v.combinazioni ? 0 : 2].Tipo = COMBINAZIONE_SLEQ;
    AllocRisultatiVerifiche();
    RunVerifiche();
    VistaArmature.ColoreSfondoImpegno = kSfondo;
    VistaArmature.ColoreImpegno = kBarra;
    Relazione.StampaDisegni = Relazione.DisVerifiche = Relazione.DisSollecitazioni = 1;
    Relazione.VerificheCombinazioni = Relazione.VerificheInviluppo = 0;
    Relazione.Combinazioni.Clear();
    for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) Relazione.Combinazioni.Add(1);
  }
  // The graphics window on the stress-resultant view, whose switches the
  // choices need, with the recorder over its figure source.
  TfrmGrafica& Apri() {
    auto* g = new TfrmGrafica(nullptr);
    g->resize(1000, 700);
    kit::Show(*g);
    frmGrafica.Set(g);
    g->btSollClick();
    reale_ = Sorgente(FinestraFigura::Grafica);
    registratore = std::make_unique<Registratore>(*reale_, [] { return frmGrafica->Superficie(); });
    InstallaSorgente(FinestraFigura::Grafica, registratore.get());
    return *g;
  }
  void Chiudi() {
    InstallaSorgente(FinestraFigura::Grafica, reale_);
    registratore.reset();
    ChiudiFinestre();
    progetto.reset();
  }
  void TearDown() override {
    Chiudi();
    FigureTest::TearDown();
  }

  std::unique_ptr<ParatiaProva> progetto;
  std::unique_ptr<Registratore> registratore;

 private:
  SorgenteFigura* reale_ = nullptr;
};

// The chapters with pictures of the graphics window written once with the
// window left at `stato`: the faults of their pictures against the oracle
// and against `riferimento` (the pictures of the first state, which it
// takes when empty), and of the window's state afterwards.
std::vector<std::string> Difetti(TfrmGrafica& g, RelazioneQOR& r, Registratore& registratore, const Stato& stato,
                                 std::vector<std::string>& riferimento) {
  Lascia(g, stato);
  std::int32_t vista = 0, passo = 0, inviluppo = 0;
  g.LeggiVista(vista, passo, inviluppo);
  const std::vector<std::int32_t> cornice = Cornice(g);
  registratore.figure.clear();
  r.ScriviStabilitaGlobale();
  r.ScriviVerificheStrutturali();
  r.ScriviSollecitazioniEstreme(0);
  r.ScriviSollecitazioni();
  std::vector<std::string> difetti;
  int verifiche = 0;
  std::vector<std::string> firme;
  for (const Figura& f : registratore.figure) {
    verifiche += f.vista.vista == VISTA_ARM_PARATIA || f.vista.vista == VISTA_ARM_MURO;
    for (const std::string& d : Difetti(f))
      difetti.push_back("view " + std::to_string(f.vista.vista) + "/" + std::to_string(f.vista.inviluppo) + ": " + d);
    firme.push_back(Firma(f));
  }
  if (riferimento.empty()) riferimento = firme;
  for (std::size_t i = 0; i < firme.size() && i < riferimento.size(); ++i)
    if (firme[i] != riferimento[i]) difetti.push_back("picture " + std::to_string(i + 1) + " drawn otherwise");
  if (firme.size() != riferimento.size()) difetti.push_back(std::to_string(firme.size()) + " pictures");
  if (verifiche == 0) difetti.push_back("no check picture");
  if (Lette(g) != stato.scelte) difetti.push_back("the window is left at " + Testo(Lette(g)));
  std::int32_t v2 = 0, p2 = 0, i2 = 0;
  g.LeggiVista(v2, p2, i2);
  if (v2 != vista || p2 != passo || i2 != inviluppo) difetti.push_back("the window's view changed");
  if (Cornice(g) != cornice) difetti.push_back("the window's frame changed");
  return difetti;
}

TEST_F(FigureStatoProprio, EveryPictureFromTheReportsOwnStateWhateverTheWindowWasLeftShowing) {
  int casi = 0;
  std::vector<std::string> falliti;
  for (TipoProva tipo : kTipiProva)
    for (bool combinazioni : {false, true}) {
      const Variante variante{tipo, combinazioni};
      Costruisci(variante);
      TfrmGrafica& g = Apri();
      const VistaGrafica aperta = g.vista;
      // One document for every state: only the pictures are judged.
      relazione_prova::CorpoRelazione([&](RelazioneQOR& r) {
        std::vector<std::string> riferimento;
        for (const Stato& stato : StatiLasciati(g)) {
          // Each state from the window as opened, not from the last one.
          g.vista = aperta;
          const std::vector<std::string> difetti = Difetti(g, r, *registratore, stato, riferimento);
          ++casi;
          if (difetti.empty()) continue;
          const std::string caso = Nome(variante) + ", left at " + stato.nome;
          falliti.push_back(caso);
          ADD_FAILURE() << caso << ": " << difetti.size() << " faults, first: " << difetti.front();
        }
      });
      Chiudi();
    }
  EXPECT_TRUE(falliti.empty()) << falliti.size() << " of " << casi << " cases failed";
}

// The load-condition pictures of the graphic input window take none of its
// zoom, move or fit state, and the window keeps it.
TEST_F(FigureStatoProprio, LoadPicturesFitTheirViewWhateverTheInputWindowWasLeftAt) {
  progetto = std::make_unique<ParatiaProva>();
  Relazione.StampaDisegni = Relazione.DisCondizioni = 1;
  auto* w = new TfrmInputGrafico(nullptr);
  w->resize(1000, 700);
  kit::Show(*w);
  frmInputGrafico.Set(w);
  SorgenteFigura* reale = Sorgente(FinestraFigura::Input);
  Registratore registra(*reale, [] { return frmInputGrafico->Superficie(); });
  InstallaSorgente(FinestraFigura::Input, &registra);
  const VistaGrafica aperta = w->vista;
  std::vector<std::pair<std::string, std::vector<QAction*>>> stati{{"as opened", {}},
                                                                    {"Zoom ottimale off", {w->Zoomottimale1}}};
  for (const char* menu : {"MenuZoom", "MenuMuovi"})
    for (QAction* a : w->findChild<QMenu*>(menu)->actions())
      stati.push_back({a->objectName().toStdString() + " twice", {a, a}});
  std::vector<std::string> riferimento, falliti;
  for (const auto& [nome, comandi] : stati) {
    w->vista = aperta;
    w->Zoomottimale1->setChecked(true);
    for (QAction* a : comandi) a->trigger();
    const VistaGrafica lasciata = w->vista;
    registra.figure.clear();
    relazione_prova::CorpoRelazione([](RelazioneQOR& r) { r.StampaCondizioniCarico(); });
    std::vector<std::string> firme;
    for (const Figura& f : registra.figure) firme.push_back(Firma(f));
    if (riferimento.empty()) riferimento = firme;
    const VistaGrafica& dopo = w->vista;
    const bool cornice = dopo.autoFit == lasciata.autoFit && dopo.estensioneX == lasciata.estensioneX &&
                         dopo.estensioneY == lasciata.estensioneY && dopo.panX == lasciata.panX &&
                         dopo.panY == lasciata.panY;
    if (firme.empty() || firme != riferimento || !cornice) {
      falliti.push_back(nome);
      ADD_FAILURE() << nome << ": " << (firme != riferimento ? "pictures drawn otherwise" : "") << (cornice ? "" : ", frame changed");
    }
  }
  InstallaSorgente(FinestraFigura::Input, reale);
  EXPECT_TRUE(falliti.empty()) << falliti.size() << " of " << stati.size() << " cases failed";
}

}  // namespace test_FigureStatoProprio
