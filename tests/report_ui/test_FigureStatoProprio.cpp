// The report's pictures drawn from the report's own display state, whatever
// the graphics window was left showing, and over the steps the report
// prints. For every wall type, by phases and by combinations with a service
// step:
//  - for every value each display choice of the window can be left at (its
//    diagram choices, zoom and move commands, every view of its tool bar,
//    its step and envelope, its background colour), every picture is drawn
//    as with the window left as the report would leave it, JPEG bytes
//    included; the check pictures hold a bar of the checks' ratio at every
//    checked level, red where the checks fail; the stress pictures' extreme
//    labels are the stored per-metre extremes; and after the report the
//    window shows what it showed before, on screen and in its DXF;
//  - for every selection of steps the report's dialog offers (every step,
//    one step left out, one kind of step only), the check pictures are
//    those of the envelopes a chosen step fills, red only where a chosen
//    step fails; the envelope pictures' labels and legends name the chosen
//    steps' extremes and steps only, in the full and the summary form, and
//    a step's own pictures come only for a chosen step.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/Accessori.h"
#include "app/Comandi.h"
#include "app/U_frmgrafica.h"
#include "app/U_frminputgrafico.h"
#include "app/VisteGrafica.h"
#include "controls/Zu_editall.h"
#include "drawing/DisegnaArmature.h"
#include "drawing/DisegnaCerchioCritico.h"
#include "drawing/QorDisegnaRisultati.h"
#include "drawing/QorDisegnaRisultati_comune.h"
#include "foundation/Zu_file.h"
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
#include "report/ui/SorgentiFigure.h"
#include "results/U_frmvisverifiche.h"
#include "section/Qor_verifica_armature.h"
#include "tests/common/Parti.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/report_ui/ReportUiProva.h"

namespace test_FigureStatoProprio {

// Colours no other part of the reinforcement views uses, so that the
// diagram's frame and bars are told apart from the drawing around them.
constexpr TColor kSfondo = 0x00654321;
constexpr TColor kBarra = 0x00123456;

// A report picture as the graphics window draws it, recorded in the view's
// logical units (y up, model centimetres), with the JPEG the report got.
struct Figura {
  VistaFigura vista;
  std::vector<TCanvasCall> chiamate;
  TMapping mappa;
  std::vector<std::uint8_t> jpeg;
};

// A real figure source whose every picture is kept: the JPEG it gave the
// report and, for the graphics window's results, the same picture drawn
// once more on a recording canvas (the data views' pictures, which no
// oracle reads, are compared by their JPEG alone).
class Registratore : public SorgenteFigura {
 public:
  Registratore(SorgenteFigura& reale, bool grafica) : reale_(reale), grafica_(grafica) {}
  bool Aperta() const override { return reale_.Aperta(); }
  bool Disegna(const VistaFigura& v, ImmagineFigura& i) override {
    const bool disegnata = reale_.Disegna(v, i);
    Figura f;
    f.vista = v;
    f.jpeg = i.jpeg;
    const bool dati = v.vista == VISTA_PROFILO || v.vista == VISTA_SEZIONE || v.vista == VISTA_PIANTA;
    if (grafica_ && frmGrafica && !dati) {
      TRecordingCanvas canvas;
      frmGrafica->DisegnaFigura(v, canvas, kDimensione);
      f.chiamate = canvas.Calls();
      f.mappa = canvas.Mapping();
    }
    figure.push_back(std::move(f));
    return disegnata;
  }

  std::vector<Figura> figure;

 private:
  // Large enough that a pixel is well under a bar's width and a node's gap.
  static constexpr QSize kDimensione{3000, 3000};
  SorgenteFigura& reale_;
  bool grafica_;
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

// The window's frame, what its zoom, move and fit commands change, its
// background, and the stability view's set of circles, filter and picked
// slice.
std::vector<std::int32_t> Cornice(const TfrmGrafica& g) {
  const VistaGrafica& v = g.vista;
  std::vector<std::int32_t> c{v.Vista,    v.autoFit,          v.estensioneX, v.estensioneY, v.panX,
                              v.panY,     v.xMin,             v.xMax,        v.yMin,        v.yMax,
                              v.modoZoom, v.modoZoomDinamico, v.modoPan,     std::int32_t(v.sfondo),
                              std::int32_t(g.Superficie()->Sfondo())};
  if (g.cerchio)
    c.insert(c.end(), {g.cerchio->IndiceSismaV, g.cerchio->Filtro, g.cerchio->Cerchi.Count(),
                       g.cerchio->StrisciaSelezionata});
  return c;
}

// What the window is left at: its choices, after what its commands did. A
// command finds what it acts on by name in the window it is given.
struct Stato {
  std::string nome;
  Scelte scelte;
  std::vector<std::function<void(TfrmGrafica&)>> comandi;
};

std::function<void(TfrmGrafica&)> Comando(const QAction* a) {
  return [nome = a->objectName()](TfrmGrafica& g) {
    for (QAction* b : g.findChildren<QAction*>(nome)) b->trigger();
  };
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
// command of the window's zoom and move menus, and "Zoom ottimale" off; the
// background colour; with `viste`, every view of the window's tool bar (a
// view reached by pressing a button again, pressed twice) and the step and
// envelope buttons; and all of them away from the report's at once.
// `colore` answers the colour dialog.
std::vector<Stato> StatiLasciati(TfrmGrafica& g, const std::function<void()>& colore, bool viste) {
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
  const auto sfondo = [colore](TfrmGrafica& w) {
    colore();
    w.btColor->trigger();
  };
  stati.push_back({"background black", {}, {sfondo}});
  for (const RigaVista& riga : VisteGrafica()) {
    if (!viste || !riga.bottone) continue;
    QAction* a = g.*riga.bottone;
    if (!a->isEnabled()) continue;
    const std::string nome = "on view " + std::to_string(riga.id) + " (" + a->objectName().toStdString() + ")";
    if (riga.comando)
      stati.push_back({nome, {}, {Comando(a)}});
    else
      stati.push_back({nome, {}, {Comando(a), Comando(a)}});
  }
  if (viste) {
    stati.push_back({"next step twice", {}, {Comando(g.btsucc), Comando(g.btsucc)}});
    stati.push_back({"envelope", {}, {Comando(g.btinv)}});
    stati.push_back(
        {"wall reinforcement, second envelope", {}, {Comando(g.btArmPalo), Comando(g.btinv), Comando(g.btinv)}});
  }
  stati.push_back({"everything at once",
                   {.diagramma = 0, .sollecitazioniArmature = 1, .sollecitazione = DIAGRAMMA_TAGLIO, .singoloPalo = 1,
                    .mostra = 0},
                   {SismaVerticale, sfondo, Comando(g.Zoomottimale1), Comando(g.Zoomp), Comando(g.Right)}});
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
    t += std::to_string(int(c.kind)) + ':' + std::to_string(c.brush.color) + ':' + std::to_string(c.pen.color) + ':' +
         c.font.name + ':' + std::to_string(c.font.height) + ':' + std::to_string(c.font.color) + ':';
    for (TPoint p : c.points) t += std::to_string(p.x) + ',' + std::to_string(p.y) + ' ';
    t += std::to_string(c.box.left) + ',' + std::to_string(c.box.top) + ',' + std::to_string(c.box.right) + ',' +
         std::to_string(c.box.bottom) + ':' + c.text + '\n';
  }
  return t;
}

// ---- the oracle: the checks' verdict by level, from the stored records ----

// One switch per stored step: whether the report prints it.
using Selezione = std::vector<bool>;

bool Scelto(const Selezione& s, std::int32_t k) { return k >= 0 && std::size_t(k) < s.size() && s[std::size_t(k)]; }

Selezione Tutti() { return Selezione(NumeroPassiMemorizzati(), true); }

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

// The largest ratio at each level over the chosen steps of one envelope,
// of the wall below the stem (parte 0) or of the stem (1).
Livelli Attesi(bool ultimo, int parte, const Selezione& scelti) {
  Livelli livelli;
  for (std::int32_t k = 0; k < std::int32_t(NumeroPassiMemorizzati()); ++k) {
    if (!Scelto(scelti, k) || InviluppoDelPasso(k) != ultimo) continue;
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

// Whether some chosen step fills the envelope.
bool Riempito(bool ultimo, const Selezione& scelti) {
  for (std::int32_t k = 0; k < std::int32_t(NumeroPassiMemorizzati()); ++k)
    if (Scelto(scelti, k) && InviluppoDelPasso(k) == ultimo) return true;
  return false;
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

std::set<std::string> Scritte(const Figura& f) {
  std::set<std::string> scritte;
  for (const TCanvasCall& c : f.chiamate)
    if (c.kind == TCanvasCall::Text) scritte.insert(c.text);
  return scritte;
}

// The steps a picture covers: its own, or the chosen ones of an envelope.
std::vector<std::int32_t> PassiFigura(const Figura& f, const Selezione& scelti) {
  if (f.vista.passo >= 0) return {f.vista.passo};
  std::vector<std::int32_t> passi;
  for (std::int32_t i = 0; i < std::int32_t(NumeroPassiMemorizzati()); ++i)
    if (Scelto(scelti, i)) passi.push_back(i);
  return passi;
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

std::vector<std::string> DifettiSollecitazioni(const Figura& f, const Selezione& scelti) {
  const std::set<std::string> scritte = Scritte(f);
  std::vector<std::string> difetti;
  for (const std::string& e : EtichetteAttese(PassiFigura(f, scelti)))
    if (!scritte.count(e)) difetti.push_back("step " + std::to_string(f.vista.passo) + ": no label " + e);
  return difetti;
}

// The steps an envelope's legend names: "Fase n - h=..." by phases,
// "n - type" by combinations.
std::set<std::int32_t> PassiInLegenda(const Figura& f) {
  static const std::regex kFase(R"(^Fase (\d+) - h=.*)"), kCombinazione(R"(^(\d+) - .*)");
  std::set<std::int32_t> passi;
  for (const std::string& t : Scritte(f)) {
    std::smatch m;
    if (std::regex_match(t, m, kFase) || std::regex_match(t, m, kCombinazione)) passi.insert(std::stoi(m[1]) - 1);
  }
  return passi;
}

// The displacement envelope: its legend names the chosen steps, and its
// extreme labels are the extremes of their stored displacements.
std::vector<std::string> DifettiSpostamenti(const Figura& f, const Selezione& scelti) {
  if (f.vista.passo >= 0) return {};
  const std::vector<std::int32_t> passi = PassiFigura(f, scelti);
  std::vector<std::string> difetti;
  if (PassiInLegenda(f) != std::set<std::int32_t>(passi.begin(), passi.end()))
    difetti.push_back("the legend names other steps");
  std::optional<double> massimo, minimo;
  for (std::int32_t i : passi) {
    const PASSO_ANALISI& p = PassiAnalisi[std::size_t(i)];
    const std::int64_t n = std::int64_t(p.NumeroSpostamenti1) + p.NumeroSpostamenti2 + 1;
    for (std::int32_t j = 0; j < n; ++j)
      if (const SPOSTAMENTI_NODO* u = GetRecord(RisSpostamenti, i, j)) {
        massimo = std::max(massimo.value_or(u->U), u->U);
        minimo = std::min(minimo.value_or(u->U), u->U);
      }
  }
  const std::set<std::string> scritte = Scritte(f);
  for (const std::optional<double>& e : {massimo, minimo})
    if (e && !scritte.count(FormatInUnit(*e, UnitaDiagramma(DIAGRAMMA_SPOSTAMENTI), 2)))
      difetti.push_back("no label " + FormatInUnit(*e, UnitaDiagramma(DIAGRAMMA_SPOSTAMENTI), 2));
  return difetti;
}

std::vector<std::string> Difetti(const Figura& f, const Selezione& scelti) {
  std::vector<std::string> difetti;
  if (f.vista.passo >= 0 && f.vista.vista != VISTA_PROFILO && !Scelto(scelti, f.vista.passo))
    difetti.push_back("a picture of step " + std::to_string(f.vista.passo) + ", which the report leaves out");
  std::vector<std::string> propri;
  switch (f.vista.vista) {
    case VISTA_ARM_PARATIA:
    case VISTA_ARM_MURO:
      propri = DifettiVerifiche(f, Attesi(f.vista.inviluppo == 1, f.vista.vista == VISTA_ARM_MURO ? 1 : 0, scelti));
      break;
    case VISTA_SOLLECITAZIONI: propri = DifettiSollecitazioni(f, scelti); break;
    case VISTA_DEFORMATA: propri = DifettiSpostamenti(f, scelti); break;
    default: break;
  }
  difetti.insert(difetti.end(), propri.begin(), propri.end());
  return difetti;
}

// The check pictures a report of the chosen steps holds, by view and
// envelope kind.
std::set<std::pair<std::int32_t, std::int32_t>> VerificheAttese(const Selezione& scelti) {
  std::set<std::pair<std::int32_t, std::int32_t>> attese;
  for (std::int32_t vista : {std::int32_t(VISTA_ARM_PARATIA), std::int32_t(VISTA_ARM_MURO)}) {
    if (vista == VISTA_ARM_MURO && !Tipologia.muro) continue;
    for (std::int32_t inviluppo : {1, 2})
      if (Riempito(inviluppo == 1, scelti)) attese.insert({vista, inviluppo});
  }
  return attese;
}

std::vector<std::string> DifettiFigure(const std::vector<Figura>& figure, const Selezione& scelti) {
  std::vector<std::string> difetti;
  std::set<std::pair<std::int32_t, std::int32_t>> verifiche;
  for (const Figura& f : figure) {
    if (f.vista.vista == VISTA_ARM_PARATIA || f.vista.vista == VISTA_ARM_MURO)
      verifiche.insert({f.vista.vista, f.vista.inviluppo});
    for (const std::string& d : Difetti(f, scelti))
      difetti.push_back("view " + std::to_string(f.vista.vista) + "/" + std::to_string(f.vista.passo) + "/" +
                        std::to_string(f.vista.inviluppo) + ": " + d);
  }
  if (verifiche != VerificheAttese(scelti))
    difetti.push_back(std::to_string(verifiche.size()) + " check pictures, " +
                      std::to_string(VerificheAttese(scelti).size()) + " envelopes filled by the chosen steps");
  return difetti;
}

// ---- the sweeps ----

struct Variante {
  TipoProva tipo;
  bool combinazioni;
};

std::vector<Variante> Varianti() {
  std::vector<Variante> v;
  for (TipoProva tipo : kTipiProva)
    for (bool combinazioni : {false, true}) v.push_back({tipo, combinazioni});
  return v;
}

std::string Nome(const Variante& v) {
  return "wall type " + std::to_string(int(v.tipo)) + (v.combinazioni ? ", combinations" : ", phases");
}

void Seleziona(const Selezione& s) {
  Relazione.Combinazioni.Clear();
  for (bool scelto : s) Relazione.Combinazioni.Add(scelto ? 1 : 0);
}

std::string Testo(const Selezione& s) {
  std::string t;
  for (bool scelto : s) t += scelto ? '1' : '0';
  return t;
}

// The selections of steps the report's dialog offers, one of each: every
// step; every step but one, for each step; only the steps of one kind
// (service or not), for each kind. An empty one prints no results.
std::vector<Selezione> SelezioniDelDialogo() {
  const std::size_t n = NumeroPassiMemorizzati();
  std::vector<Selezione> selezioni{Tutti()};
  for (std::size_t k = 0; k < n; ++k) {
    Selezione s = Tutti();
    s[k] = false;
    selezioni.push_back(s);
  }
  for (bool esercizio : {false, true}) {
    Selezione s(n, false);
    for (std::size_t k = 0; k < n; ++k) s[k] = PassiAnalisi[k].IsEsercizio() == esercizio;
    selezioni.push_back(s);
  }
  std::vector<Selezione> uniche;
  for (const Selezione& s : selezioni)
    if (std::find(s.begin(), s.end(), true) != s.end() && std::find(uniche.begin(), uniche.end(), s) == uniche.end())
      uniche.push_back(s);
  return uniche;
}

class FigureStatoProprio : public report_ui_prova::FigureTest, public ::testing::WithParamInterface<int> {
 protected:
  // The project of `v` with its third step (the first of combinations)
  // quasi-permanent, checked the program's way: a service step whose cracks
  // may fail while its stresses pass. The recorder over the graphics
  // window's figure source.
  void Costruisci(const Variante& v) {
    progetto = std::make_unique<ParatiaProva>(OpzioniProva{.tipo = v.tipo, .combinazioni = v.combinazioni});
    PassiAnalisi[v.combinazioni ? 0 : 2].Tipo = COMBINAZIONE_SLEQ;
    AllocRisultatiVerifiche();
    RunVerifiche();
    VistaArmature.ColoreSfondoImpegno = kSfondo;
    VistaArmature.ColoreImpegno = kBarra;
    Relazione.StampaDisegni = Relazione.DisVerifiche = Relazione.DisSollecitazioni = Relazione.DisSpostamenti = 1;
    Relazione.DisGeometria = Relazione.DisStratigrafia = Relazione.DisSpinte = Relazione.DisPressioni = 1;
    Relazione.VerificheCombinazioni = Relazione.VerificheInviluppo = 0;
    Seleziona(Tutti());
    reale_ = Sorgente(FinestraFigura::Grafica);
    registratore = std::make_unique<Registratore>(*reale_, true);
    InstallaSorgente(FinestraFigura::Grafica, registratore.get());
  }
  // A new graphics window on the stress-resultant view, whose switches the
  // choices need.
  TfrmGrafica& Apri() {
    ChiudiFinestre();
    auto* g = new TfrmGrafica(nullptr);
    g->resize(1000, 700);
    kit::Show(*g);
    frmGrafica.Set(g);
    g->btSollClick();
    return *g;
  }
  void Chiudi() {
    if (reale_) InstallaSorgente(FinestraFigura::Grafica, reale_);
    reale_ = nullptr;
    registratore.reset();
    ChiudiFinestre();
    progetto.reset();
  }
  void TearDown() override {
    Chiudi();
    FigureTest::TearDown();
  }
  // The window's DXF as its export writes it.
  std::string Dxf(TfrmGrafica& g) {
    const std::filesystem::path percorso = tmp.Path() / "vista.dxf";
    std::string errore;
    if (!g.SalvaDisegno(percorso.string(), &errore)) return "not written: " + errore;
    return ReadText(percorso);
  }

  std::unique_ptr<ParatiaProva> progetto;
  std::unique_ptr<Registratore> registratore;

 private:
  SorgenteFigura* reale_ = nullptr;
};

// The chapters with pictures of the graphics window written once with the
// window left at `stato` (with `altreViste`, those of every other view too): the faults of their pictures against the oracle
// and against `riferimento` (the pictures of the first state, which it
// takes when empty), and of the window's state afterwards: its choices,
// view and frame, what it shows and its DXF.
std::vector<std::string> Difetti(TfrmGrafica& g, RelazioneQOR& r, Registratore& registratore, const Stato& stato,
                                 std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& riferimento,
                                 const std::function<std::string(TfrmGrafica&)>& dxf, bool altreViste) {
  Lascia(g, stato);
  std::int32_t vista = 0, passo = 0, inviluppo = 0;
  g.LeggiVista(vista, passo, inviluppo);
  const std::vector<std::int32_t> cornice = Cornice(g);
  const QImage schermo = g.Superficie()->Immagine();
  const std::string dxfPrima = dxf(g);
  registratore.figure.clear();
  r.ScriviStabilitaGlobale();
  r.ScriviVerificheStrutturali();
  r.ScriviSollecitazioniEstreme(0);
  r.ScriviSollecitazioni();
  r.ScriviSpostamentiEstremi(0);
  if (altreViste) {
    // The data chapters' pictures and the last step's thrusts and pressures.
    r.StampaGeometria(1);
    r.StampaStratigrafia(1);
    r.StampaFasi();
    Selezione ultimo(NumeroPassiMemorizzati(), false);
    ultimo.back() = true;
    Seleziona(ultimo);
    r.ScriviSpinte();
    r.ScriviPressioni();
    Seleziona(Tutti());
  }
  std::vector<std::string> difetti = DifettiFigure(registratore.figure, Tutti());
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> firme;
  for (const Figura& f : registratore.figure) firme.push_back({Firma(f), f.jpeg});
  if (riferimento.empty()) riferimento = firme;
  for (std::size_t i = 0; i < firme.size() && i < riferimento.size(); ++i) {
    if (firme[i].first != riferimento[i].first) difetti.push_back("picture " + std::to_string(i + 1) + " drawn otherwise");
    if (firme[i].second != riferimento[i].second)
      difetti.push_back("picture " + std::to_string(i + 1) + " encoded otherwise");
  }
  if (firme.size() != riferimento.size()) difetti.push_back(std::to_string(firme.size()) + " pictures");
  if (Lette(g) != stato.scelte) difetti.push_back("the window is left at " + Testo(Lette(g)));
  std::int32_t v2 = 0, p2 = 0, i2 = 0;
  g.LeggiVista(v2, p2, i2);
  if (v2 != vista || p2 != passo || i2 != inviluppo) difetti.push_back("the window's view changed");
  if (Cornice(g) != cornice) difetti.push_back("the window's frame changed");
  if (g.Superficie()->Immagine() != schermo) difetti.push_back("the window shows something else");
  if (dxf(g) != dxfPrima) difetti.push_back("the window's DXF changed");
  return difetti;
}

TEST_P(FigureStatoProprio, EveryPictureFromTheReportsOwnStateWhateverTheWindowWasLeftShowing) {
  int casi = 0;
  std::vector<std::string> falliti;
  const std::vector<Variante> varianti = Varianti();
  for (std::size_t i = 0; i < varianti.size(); ++i) {
    if (!NellaParte(i, GetParam())) continue;
    const Variante& variante = varianti[i];
    Costruisci(variante);
    // The window's views and steps leave it holding their drawing objects:
    // the piles' views and the stem's have every kind of them between them.
    const bool viste = variante.tipo == TipoProva::Pali || variante.tipo == TipoProva::PaliConMuro;
    const std::vector<Stato> stati = StatiLasciati(Apri(), [this] { servizi.QueueColor(clBlack); }, viste);
    // One document for every state: only the pictures are judged.
    relazione_prova::CorpoRelazione([&](RelazioneQOR& r) {
      std::vector<std::pair<std::string, std::vector<std::uint8_t>>> riferimento;
      for (const Stato& stato : stati) {
        // Each state from a window as opened, not from the last one.
        TfrmGrafica& g = Apri();
        // The other views' pictures take no display choice that depends on
        // the wall type: one wall type carries them.
        const bool altre = variante.tipo == TipoProva::Pali;
        const std::vector<std::string> difetti =
            Difetti(g, r, *registratore, stato, riferimento, [this](TfrmGrafica& w) { return Dxf(w); }, altre);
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

// Every selection of steps the dialog offers, with the window as opened:
// the pictures the full and the summary form write, judged by the oracle
// over the chosen steps.
TEST_P(FigureStatoProprio, EveryPictureOverTheStepsTheReportPrints) {
  int casi = 0;
  std::vector<std::string> falliti;
  const std::vector<Variante> varianti = Varianti();
  for (std::size_t i = 0; i < varianti.size(); ++i) {
    if (!NellaParte(i, GetParam())) continue;
    const Variante& variante = varianti[i];
    Costruisci(variante);
    Apri();
    relazione_prova::CorpoRelazione([&](RelazioneQOR& r) {
      for (const Selezione& scelti : SelezioniDelDialogo()) {
        Seleziona(scelti);
        registratore->figure.clear();
        r.ScriviVerificheStrutturali();
        r.ScriviSollecitazioniEstreme(0);
        r.ScriviSollecitazioni();
        r.ScriviSpostamentiEstremi(0);
        r.ScriviSpostamenti();
        r.ScriviSollecitazioniEstreme(1);
        r.ScriviSpostamentiEstremi(1);
        const std::vector<std::string> difetti = DifettiFigure(registratore->figure, scelti);
        ++casi;
        if (difetti.empty()) continue;
        const std::string caso = Nome(variante) + ", steps " + Testo(scelti);
        falliti.push_back(caso);
        ADD_FAILURE() << caso << ": " << difetti.size() << " faults, first: " << difetti.front();
      }
    });
    Chiudi();
  }
  EXPECT_TRUE(falliti.empty()) << falliti.size() << " of " << casi << " cases failed";
}

INSTANTIATE_TEST_SUITE_P(Parti, FigureStatoProprio, ::testing::Range(0, kParti));

// The load-condition pictures of the graphic input window take none of its
// zoom, move, fit or background, and the window keeps them.
class FigureInput : public report_ui_prova::FigureTest {};

TEST_F(FigureInput, LoadPicturesFitTheirViewWhateverTheInputWindowWasLeftAt) {
  ParatiaProva progetto;
  Relazione.StampaDisegni = Relazione.DisCondizioni = 1;
  auto* w = new TfrmInputGrafico(nullptr);
  w->resize(1000, 700);
  kit::Show(*w);
  frmInputGrafico.Set(w);
  SorgenteFigura* reale = Sorgente(FinestraFigura::Input);
  Registratore registra(*reale, false);
  InstallaSorgente(FinestraFigura::Input, &registra);
  const VistaGrafica aperta = w->vista;
  const TColor sfondo = w->Superficie()->Sfondo();
  std::vector<std::pair<std::string, std::vector<std::function<void()>>>> stati{
      {"as opened", {}}, {"Zoom ottimale off", {[w] { w->Zoomottimale1->trigger(); }}}};
  for (const char* menu : {"MenuZoom", "MenuMuovi"})
    for (QAction* a : w->findChild<QMenu*>(menu)->actions())
      stati.push_back({a->objectName().toStdString() + " twice", {[a] { a->trigger(); }, [a] { a->trigger(); }}});
  stati.push_back({"background black", {[&] {
                                          servizi.QueueColor(clBlack);
                                          w->findChild<QAction*>("btcolor")->trigger();
                                        }}});
  std::vector<std::vector<std::uint8_t>> riferimento;
  std::vector<std::string> falliti;
  for (const auto& [nome, comandi] : stati) {
    w->vista = aperta;
    w->Superficie()->SetSfondo(sfondo);
    w->Zoomottimale1->setChecked(true);
    for (const auto& c : comandi) c();
    const VistaGrafica lasciata = w->vista;
    const QImage schermo = w->Superficie()->Immagine();
    registra.figure.clear();
    relazione_prova::CorpoRelazione([](RelazioneQOR& r) { r.StampaCondizioniCarico(); });
    std::vector<std::vector<std::uint8_t>> jpeg;
    for (const Figura& f : registra.figure) jpeg.push_back(f.jpeg);
    if (riferimento.empty()) riferimento = jpeg;
    const VistaGrafica& dopo = w->vista;
    const bool cornice = dopo.autoFit == lasciata.autoFit && dopo.estensioneX == lasciata.estensioneX &&
                         dopo.estensioneY == lasciata.estensioneY && dopo.panX == lasciata.panX &&
                         dopo.panY == lasciata.panY && dopo.sfondo == lasciata.sfondo;
    const bool schermoUguale = w->Superficie()->Immagine() == schermo;
    if (jpeg.empty() || jpeg != riferimento || !cornice || !schermoUguale) {
      falliti.push_back(nome);
      ADD_FAILURE() << nome << ": " << (jpeg != riferimento ? "pictures drawn otherwise" : "")
                    << (cornice ? "" : ", frame changed") << (schermoUguale ? "" : ", the window shows something else");
    }
  }
  InstallaSorgente(FinestraFigura::Input, reale);
  EXPECT_TRUE(falliti.empty()) << falliti.size() << " of " << stati.size() << " cases failed";
}

// On a wall with a stem, the piles' reinforcement view keeps its own drawing
// through a report that draws the stem's pictures: a unit switch rewrites the
// open check read-out from it, with the pile's resultants per element (the
// stored per-metre ones times the spacing) beside its Mu, Nu and Cs.
TEST_F(FigureInput, ThePilesReadOutKeepsItsOwnDrawingThroughAReport) {
  ParatiaProva progetto(TipoProva::PaliConMuro);
  AllocRisultatiVerifiche();
  RunVerifiche();
  Relazione.StampaDisegni = Relazione.DisVerifiche = 1;
  Seleziona(Tutti());
  const UNITCHOICE unita = UnitChoice;
  auto* g = new TfrmGrafica(nullptr);
  g->resize(1200, 800);
  kit::Show(*g);
  frmGrafica.Set(g);
  // The read-out is one of the window's companions, installed for the test.
  InstallaAccessori();
  struct Registri {
    ~Registri() { AzzeraRegistro(); }
  } registri;
  g->btArmPalo->trigger();
  ASSERT_EQ(g->vista.Vista, VISTA_ARM_PARATIA);
  g->Superficie()->repaint();
  QApplication::processEvents();
  const std::int32_t passo = g->Passo;
  const std::int32_t nodo = PrimoNodoSottoMuro(passo) + 5;
  const SOLLECITAZIONI_NODO* s = GetRecord(RisSollecitazioni, passo, nodo);
  ASSERT_NE(s, nullptr);
  const TZURect& area = g->armature->rettangoli[HIT_DIAGRAMMA];
  const QPoint p = g->Superficie()->ADispositivo(TPoint{int((area.Left + area.Right) / 2), -int(std::lround(s->Y * 100))});
  for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(tipo, QPointF(p), QPointF(g->Superficie()->mapToGlobal(p)), Qt::LeftButton,
                  tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(g->Superficie(), &e);
  }
  ASSERT_NE(frmVisVerifiche.Get(), nullptr);
  relazione_prova::CorpoRelazione([](RelazioneQOR& r) { r.ScriviVerificheStrutturali(); });
  UnitChoice.Forza1 = 2;  // kN
  SeguiUnitaAperte();
  const double w = Tipologia.GetInterasseEffettivo();
  const auto riga = [](const char* etichetta, double v, TipoUnita u) {
    return etichetta + FormatInUnit(v, u, 0) + " " + UnitSymbol(u);
  };
  const std::vector<std::string> attese = {riga("M = ", s->M * w, MOMENTO), riga("N = ", s->N * w, FORZA1),
                                           riga("T = ", s->T * w, FORZA1)};
  std::vector<std::string> lette;
  for (int tag : {1, 2, 3}) lette.push_back(frmVisVerifiche->etichette[std::size_t(tag)]->text().toStdString());
  EXPECT_EQ(lette, attese);
  frmVisVerifiche->close();
  UnitChoice = unita;
  ChiudiFinestre();
}

}  // namespace test_FigureStatoProprio
