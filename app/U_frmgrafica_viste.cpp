// The graphics window's views: the draw dispatcher, the mesh, the extents,
// fonts and caption of a view, and the view and option commands.

#include <QAction>
#include <algorithm>
#include <cstdio>

#include "app/CompagneGrafica.h"
#include "app/IconeGrafica.h"
#include "app/Msg.h"
#include "app/U_frmgrafica.h"
#include "app/VisteGrafica.h"
#include "drawing/Didascalie.h"
#include "drawing/DisegnaArmature.h"
#include "drawing/DisegnaCerchioCritico.h"
#include "drawing/DisegnaCordoli.h"
#include "drawing/DisegnaDominio.h"
#include "drawing/DisegnoCarichi.h"
#include "drawing/DisegnoCunei.h"
#include "drawing/DisegnoLegende.h"
#include "drawing/DisegnoPianta.h"
#include "drawing/DisegnoSostegni.h"
#include "drawing/DisegnoTerreno.h"
#include "drawing/Disegno_comune.h"
#include "drawing/EstensioniViste.h"
#include "drawing/IngombroTesti.h"
#include "drawing/QorDisegnaRisultati.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_unita.h"
#include "model/Carico.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Impaginatore.h"
#include "model/LogFont.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/U_defcombinazioni.h"
#include "platform/Services.h"
#include "platform/qt/TQtFont.h"

namespace {

// Vista, Passo and Inviluppo put back when a drawing of another view or
// step ends.
class StatoSalvato {
 public:
  // Reads the three values at construction, so the object has to exist before the first of them is
  // changed.
  explicit StatoSalvato(TfrmGrafica& g) : g_(g), vista_(g.vista.Vista), passo_(g.Passo), inviluppo_(g.Inviluppo) {}
  // Restores all three whichever was changed, so leaving the scope by any path puts the window
  // back on the user's own view and step.
  ~StatoSalvato() {
    g_.vista.Vista = vista_;
    g_.Passo = passo_;
    g_.Inviluppo = inviluppo_;
  }
  StatoSalvato(const StatoSalvato&) = delete;
  StatoSalvato& operator=(const StatoSalvato&) = delete;

 private:
  // A reference, not a copy: the window must outlive the saved state, which holds when the object
  // is a local of one of its methods.
  TfrmGrafica& g_;
  std::int32_t vista_, passo_, inviluppo_;
};

constexpr const char* kStabilitaNonEffettuata =
    "Verifica di stabilità non effettuata (non ci sono combinazione di tipo A2M2).";
constexpr const char* kStabilitaNonPresente = "Verifica di stabilità non presente).";

// Mesh colours by element kind; silver for an element that carries nothing.
constexpr TColor kColoriElemento[] = {RGB(128, 128, 128), RGB(128, 0, 0), RGB(0, 0, 0), RGB(0, 0, 128)};
constexpr TColor kArgento = RGB(192, 192, 192);
constexpr TColor kVerdeMolla = RGB(0, 128, 0);
constexpr TColor kOlivaNodo = RGB(128, 128, 0);

// Tells whether the steps are excavation phases or load combinations. The mesh chosen, the caption
// wording and the way a step's loads are gathered all depend on it.
bool PerFasi() { return RisultatiAnalisi.TipoAnalisi == ANALISI_FASI; }

}  // namespace

// ---- drawing ------------------------------------------------------------------------------

void TfrmGrafica::DisegnaVista(ZU_Dxf& dxf, const std::int32_t* v, const std::int32_t* p) {
  // Must stay ahead of the assignments below. With both pointers null nothing is overridden and
  // the current view and step are drawn.
  const StatoSalvato salvato(*this);
  if (v) vista.Vista = *v;
  if (p) {
    // A requested step of -1 means the envelope. For example, -1 sets Inviluppo to 1, while 2 sets
    // it to 0 and Passo to whatever PassoValido makes of 2.
    Inviluppo = *p == -1 ? 1 : 0;
    Passo = PassoValido(*p);
  }
  // Points at the member, not at the caller's number, so the drawing methods receive the step
  // after PassoValido has corrected it. Null tells them that no step was asked for.
  const std::int32_t* passo = p ? &Passo : nullptr;
  // The drawing only borrows the window's fonts by address. vista.font must have at least as many
  // entries as ViewFonts, and they must stay in place while the drawing uses them.
  for (std::size_t k = 0; k < dxf.ViewFonts.size(); ++k) dxf.ViewFonts[k] = &vista.font[k];
  // A view's table row may hold no drawing method, in which case only the captions below can
  // appear.
  if (const auto disegna = RigaVistaGrafica(vista.Vista).disegna) (this->*disegna)(dxf, passo);
  // The captions count steps from one, hence Passo + 1. They are drawn here, before salvato goes
  // out of scope, so they carry the step just drawn and not the restored one.
  if (OpzioniDisegno.didascalie)
    DrawDidascalie(&dxf, &DidascalieGrafica, vista.Vista, Passo + 1, &Impaginatore, -1);
}

// The envelope form while the envelope is on, else the step given (none for
// the screen, which shows the drawing's own step).
const std::int32_t* TfrmGrafica::PassoDiagrammi(const std::int32_t* passo) const {
  // Static because its address is returned; an ordinary local would be gone by the time the caller
  // read it.
  static constexpr std::int32_t kInviluppo = PASSO_INVILUPPO;
  return Inviluppo ? &kInviluppo : passo;
}

// Without results there is no step to lay the ground out on, and -1 says so.
std::int32_t TfrmGrafica::PassoProfilo() const { return RisultatiPresenti() ? Passo : -1; }

void TfrmGrafica::DisegnaProfilo(ZU_Dxf& dxf, const std::int32_t*) {
  const bool r = RisultatiPresenti();
  // The soil labels' pick (TrovaEtichettaStrato) lays the ground out as this.
  DrawTerreno(&dxf, PassoProfilo(), 1, nullptr, nullptr);
  // DrawParatia is given the address of destra and both load drawings then take its value, so the
  // wall has to be drawn before the loads.
  double destra = 0;
  DrawParatia(&dxf, VISTA_PROFILO, r ? Passo : -1, &destra, -1);
  if (!r) return;
  DrawCarichi(&dxf, &diagrammaCarichi[0], 0, &selezioneParatia, &selezioneProfilo, 0, Passo, destra);
  DrawCarichi(&dxf, &diagrammaCarichi[1], 1, &selezioneParatia, &selezioneProfilo, 0, -1, destra);
}

void TfrmGrafica::DisegnaSezione(ZU_Dxf& dxf, const std::int32_t*) {
  DrawParatia(&dxf, VISTA_SEZIONE, -1, nullptr, -1);
  if (OpzioniDisegno.attivaQuotature) DrawLegendaFile(&dxf);
}

void TfrmGrafica::DisegnaPianta(ZU_Dxf& dxf, const std::int32_t*) { DrawPianta(&dxf); }

void TfrmGrafica::DisegnaSollecitazioni(ZU_Dxf& dxf, const std::int32_t* passo) {
  UsaFontVista(&dxf, 1);
  Risultati().DrawSollecitazioni(&dxf, 0, PassoDiagrammi(passo));
}

void TfrmGrafica::DisegnaPressioni(ZU_Dxf& dxf, const std::int32_t* passo) {
  UsaFontVista(&dxf, 1);
  Risultati().DrawPressioni(&dxf, 0, PassoDiagrammi(passo));
}

// Shares DrawPressioni with DisegnaPressioni; the second argument, 1 here and 0 there, is what
// tells the two views apart.
void TfrmGrafica::DisegnaMolle(ZU_Dxf& dxf, const std::int32_t* passo) {
  UsaFontVista(&dxf, 1);
  Risultati().DrawPressioni(&dxf, 1, PassoDiagrammi(passo));
}

void TfrmGrafica::DisegnaForze(ZU_Dxf& dxf, const std::int32_t*) { Risultati().DrawForze(&dxf); }

void TfrmGrafica::DisegnaSpinte(ZU_Dxf& dxf, const std::int32_t* passo) {
  UsaFontVista(&dxf, 1);
  Risultati().DrawSpinte(&dxf, PassoDiagrammi(passo));
}

void TfrmGrafica::DisegnaDeformata(ZU_Dxf& dxf, const std::int32_t* passo) {
  UsaFontVista(&dxf, 1);
  Risultati().DrawDeformata(&dxf, PassoDiagrammi(passo));
}

// Takes the step from the member Passo and ignores the pointer, so the envelope form of
// PassoDiagrammi does not apply to this view.
void TfrmGrafica::DisegnaCunei(ZU_Dxf& dxf, const std::int32_t*) {
  UsaFontVista(&dxf, 1);
  DrawCunei(&dxf, Passo);
  DisegnaCarichiPasso(dxf, &selezioneParatia, 1, 0);
}

void TfrmGrafica::DisegnaTiranti(ZU_Dxf& dxf, const std::int32_t*) {
  DrawTerreno(&dxf, -1, 1, nullptr, nullptr);
  DrawParatia(&dxf, VISTA_TIRANTI, -1, nullptr, -1);
  DrawTiranti(&dxf);
}

void TfrmGrafica::DisegnaMeshVista(ZU_Dxf& dxf, const std::int32_t*) {
  DisegnaMesh(dxf);
  // The chosen element is drawn a second time over the complete mesh, so its highlight is not
  // covered by its neighbours. A negative index means that none is chosen.
  if (elementoEvidenziato >= 0) DisegnaMesh(dxf, elementoEvidenziato, true);
}

// Draws both sides, each from the entry of diagrammaCarichi with the same index.
// CaricaCarichiPasso fills those entries, so it must have run for the step on show.
void TfrmGrafica::DisegnaCarichiPasso(ZU_Dxf& dxf, const CarichiFattori* paratia, int modo, double x0) {
  for (int lato = 0; lato < 2; ++lato)
    DrawCarichi(&dxf, &diagrammaCarichi[std::size_t(lato)], lato, paratia, &selezioneProfilo, modo, -1, x0);
}

void TfrmGrafica::DisegnaStabilita(ZU_Dxf& dxf, const std::int32_t*) {
  UsaFontVista(&dxf, 1);
  // Both tests are needed: a circle may be left unbuilt although results are stored, and a circle
  // without stored results is not drawn.
  if (cerchio && Lavoro.risultatiStabilita) {
    cerchio->Draw(&dxf);
  } else {
    DrawTerreno(&dxf, -1, 1, nullptr, nullptr);
    DrawParatia(&dxf, VISTA_STABILITA, -1, nullptr, -1);
    SetBkMode(&dxf, TRANSPARENT);
    // Selected again so that the message uses font 1 whatever font the ground and wall drawings
    // left in use.
    UsaFontVista(&dxf, 1);
    // With the flag set, this point is reached only when there is no circle, hence the first
    // message. The second is for a project with no stored stability results.
    dxf.TextOut(0, 0, Lavoro.risultatiStabilita ? kStabilitaNonEffettuata : kStabilitaNonPresente);
  }
  DisegnaCarichiPasso(dxf, nullptr, 1, 0);
}

// An elemento of -1 draws every element; any other value draws that one alone, in red if evidenzia
// is set and its kind uses the common colour. The nodes are drawn in full either way.
void TfrmGrafica::DisegnaMesh(ZU_Dxf& dxf, std::int32_t elemento, bool evidenzia) {
  // Only the phase analysis picks a mesh by step; otherwise mesh 0 serves every step. The clamp
  // matters because a Passo of -1 would turn into a huge unsigned index.
  const std::size_t k = PerFasi() ? std::size_t(std::max(Passo, 0)) : 0;
  // Elements and nodes are parallel lists indexed by the same k, so both must reach it. Leaving
  // here comes before any pen is changed, so there is nothing to restore.
  if (k >= ModelloPassi.size() || k >= NodiPassi.size()) return;
  const Lista<ELEMENTO>& elementi = ModelloPassi[k];
  const LPointR& nodi = NodiPassi[k];
  // Both axes are mirrored between the model and the drawing: a node at (3, 5) is drawn at (-3,
  // -5).
  auto nodo = [&](std::int32_t i) { return cPoint2D(-nodi[i].x, -nodi[i].y); };
  auto esiste = [&](std::int32_t i) { return i >= 0 && i < nodi.Count(); };
  // The spring marks scale with the picture: a drawn height of 8 gives 8 * 0.05 * 100 = 40 drawing
  // units.
  const double ls = AltezzaTotaleDisegnata() * 0.05 * 100;
  // Sets the current pen and brush again unchanged, with a last argument of 1 where the calls in
  // the loop pass 0. RestorePenBrush at the end is the counterpart, so no return may be added in
  // between.
  SetPen(&dxf, PenColor(&dxf), PenStyle(&dxf), PenWidth(&dxf), 1);
  SetBrush(&dxf, BrushColor(&dxf), BrushStyle(&dxf), 1);
  for (std::int32_t e = 0; e < elementi.Count(); ++e) {
    if (elemento != -1 && e != elemento) continue;
    const ELEMENTO& el = elementi[e];
    // Each kind drawn below starts from node I. Node J is tested only in the cases that use it, so
    // a spring needs no second node.
    if (!esiste(el.nodoI)) continue;
    // The colour table covers kinds 0 to 3 and the range test keeps other kinds from reading past
    // it. Kinds 4 and 6 choose their own colours further down.
    const TColor base = el.tipo >= 0 && el.tipo <= 3 ? kColoriElemento[el.tipo] : clBlack;
    const TColor colore = elemento != -1 && evidenzia ? clRed : base;
    const cPoint2D a = nodo(el.nodoI);
    switch (el.tipo) {
      case 0:
      case 1:
        if (!esiste(el.nodoJ)) break;
        SetPen(&dxf, clBlack, psSolid, 0, 0);
        SetBrush(&dxf, colore, bsSolid, 0);
        dxf.RectangleR(nodo(el.nodoJ) + cPoint2D(2, 0), a - cPoint2D(2, 0), 1);
        break;
      case 2:
      case 3:
        if (!esiste(el.nodoJ)) break;
        SetPen(&dxf, el.A == 0 ? kArgento : colore, psSolid, 2, 0);
        dxf.LineR(a, nodo(el.nodoJ), 1);
        break;
      case 4:
      case 6:
        // The two springs of kind 6 are judged separately, this one by E and the opposite one by
        // kv, so one side can be green while the other is silver. Kind 4 has this side only.
        SetPen(&dxf, el.E != 0 ? kVerdeMolla : kArgento, psSolid, 1, 0);
        dxf.LineR(a, a + cPoint2D(ls, 0), 1);
        if (el.tipo == 6) {
          SetPen(&dxf, el.kv != 0 ? kVerdeMolla : kArgento, psSolid, 1, 0);
          dxf.LineR(a, a - cPoint2D(ls, 0), 1);
        }
        break;
      default:
        break;
    }
  }
  // The nodes come after the elements so that their marks stay visible on top.
  SetPen(&dxf, clBlack, psSolid, 0, 0);
  SetBrush(&dxf, kOlivaNodo, bsSolid, 0);
  for (std::int32_t i = 0; i < nodi.Count(); ++i) dxf.EllipseR(nodo(i) + cPoint2D(1, 1), nodo(i) - cPoint2D(1, 1), 1);
  RestorePenBrush(&dxf, 1, 1);
}

// ---- extents, fonts, caption --------------------------------------------------------------

void TfrmGrafica::CalcolaEstensioni() {
  // Gathers what the view's extents function may need from the drawings that exist at this moment.
  // Drawings not yet made leave their fields at the defaults, so a view has to create its drawing
  // before being fitted.
  DisegniVista d;
  // Borrowed pointer, null until Risultati() has made the drawing.
  d.risultati = risultati.get();
  d.inviluppo = Inviluppo;
  // The reinforcement gives either its width or the extent of the wall bars, never both, according
  // to armature->muro.
  if (armature && !armature->muro) d.larghezzaArmature = armature->GetWidth();
  if (armature && armature->muro) d.estensioneFerriMuro = armature->GetFerriMuroExtent();
  if (cordoli) d.dimensioniCordoli = cPoint2D(cordoli->larghezza, cordoli->altezza);
  // The function also receives the present extents, and its result replaces them.
  vista.modello = RigaVistaGrafica(vista.Vista).estensioni(d, vista.modello);
}

// Fits the window to the current view, so vista.Vista, Passo and Inviluppo must be final before
// the call. Each measure computes the extents, makes fonts from them, then draws the view once to
// find how far the labels reach.
void TfrmGrafica::ImpostaEstensioni() {
  const auto misura = [this] {
    CalcolaEstensioni();
    // The labels are measured with the fonts the view will have, which are
    // sized from the model extents; the fit takes both.
    CreaFontVista(0);
    return EstendiAiTesti(vista.modello, [this](ZU_Dxf& dxf) { DisegnaVista(dxf); }, QtTextMetrics);
  };
  // Besides giving the label extents, this trial drawing leaves behind the layout that the next
  // computation reads.
  Estensioni testi = misura();
  // Some drawings lay themselves out as they draw (the diagrams' boxes, the
  // wall's place in the reinforcement view) and their extents read that
  // layout: measured again on the layout just made, a view fits the first
  // time as it does on every later step.
  const Estensioni prima = vista.modello;
  CalcolaEstensioni();
  // Measured at most twice: the second trial drawing is made only if the new layout moved the
  // extents.
  if (!(vista.modello == prima)) testi = misura();
  ::ImpostaEstensioni(vista, testi, MargineViste());
}

// The font size comes from vista.modello, so the extents must be computed first. The row filled is
// the one of the current view, which must be a valid index into FontDisegno.
void TfrmGrafica::ImpostaFont(int reset) {
  const int dimensione = DimensioneFontVista(vista.Vista, vista.modello);
  RiempiFontVista(FontDisegno[std::size_t(vista.Vista)], fontDialogo_, vista.Vista, dimensione, reset);
  CreaFontSimboli(true);
}

// Turns the view's font row into live fonts. ImpostaFont has to come first because it fills the
// row read in the loop. The fonts are replaced in place, so the vector keeps its length.
void TfrmGrafica::CreaFontVista(int reset) {
  ImpostaFont(reset);
  const FONT_DISEGNO& riga = FontDisegno[std::size_t(vista.Vista)];
  for (std::size_t k = 0; k < vista.font.size(); ++k)
    vista.font[k] = CreateFontFromLog(FontDaLogFont(riga.font[k], riga.colore[k]), riga.colore[k]);
}

void TfrmGrafica::AggiornaTitolo() {
  const RigaVista& riga = RigaVistaGrafica(vista.Vista);
  std::string titolo;
  switch (riga.modoTitolo) {
    case TitoloVista::Fisso:
      titolo = riga.titolo;
      break;
    case TitoloVista::ConPasso:
      titolo = riga.titolo + SuffissoPasso();
      break;
    case TitoloVista::Nome:
      titolo = NomiViste[std::size_t(riga.id)];
      break;
    case TitoloVista::Invariato:
      // Leaves the caption as it stands, for views whose title is not taken from the table.
      return;
  }
  setWindowTitle(QString::fromStdString(titolo));
}

std::string TfrmGrafica::SuffissoPasso() const {
  const std::int32_t n = NumeroPassi();
  // With a single step there is nothing to tell apart, so the caption gets no suffix.
  if (!RisultatiPresenti() || n < 2) return {};
  char buf[160];
  if (Inviluppo) {
    // The two formats must both keep exactly one %d, since they share the argument n.
    std::snprintf(buf, sizeof buf, PerFasi() ? " - Inviluppo (%d fasi di scavo)" : " - Inviluppo (%d combinazioni)", n);
    return buf;
  }
  // Passo may name no stored step; then the caption stays bare.
  const PASSO_ANALISI* p = GetPasso(Passo);
  if (!p) return {};
  const std::string tipo = " [" + p->GetTipoSigla() + "]";
  if (PerFasi()) {
    std::snprintf(buf, sizeof buf, " - Fase %d (Hscavo=%s %s) %s", Passo + 1,
                  FormatInUnit(p->AltezzaScavo, LUNG1, 2).c_str(), UnitSymbol(LUNG1).c_str(), tipo.c_str());
  } else {
    // Steps are numbered from one: Passo 2 is written as combination 3, followed by its type in
    // square brackets.
    std::snprintf(buf, sizeof buf, " - combinazione %d %s", Passo + 1, tipo.c_str());
  }
  return buf;
}

// ---- views -------------------------------------------------------------------------------

QorDisegnaRisultati& TfrmGrafica::Risultati() {
  // Made on first use and then shared by all the diagram views. The step matters only at creation:
  // later calls return the same object until LiberaDisegni drops it.
  if (!risultati) risultati = std::make_unique<QorDisegnaRisultati>(Inviluppo ? PASSO_INVILUPPO : Passo);
  return *risultati;
}

// Built for the step held by Passo at this moment, so Passo must be settled first. Any earlier
// circle is destroyed.
void TfrmGrafica::CreaCerchio() { cerchio = std::make_unique<DisegnaCerchioCritico>(Passo); }

bool TfrmGrafica::CerchiInVista() const { return Lavoro.risultatiStabilita && GetPassoStabilita(0, 1) >= 0; }

// The button of the view shows pressed.
void TfrmGrafica::PremiVista() {
  if (const auto bottone = RigaVistaGrafica(vista.Vista).bottone) (this->*bottone)->setChecked(true);
}

// Flag and button change together. The profile, forces and stability commands call this because
// they show one step, not the envelope.
void TfrmGrafica::EsciInviluppo() {
  Inviluppo = 0;
  btinv->setChecked(false);
}

// What follows every view command unless it says otherwise: caption,
// extents (while auto-fit is on, or when asked), fonts, the phase-details
// picture, repaint, and the view-bound windows closed.
void TfrmGrafica::DopoVista(bool adatta, bool chiudi) {
  PremiVista();
  ScegliStrumento();
  AggiornaTitolo();
  if (adatta) ImpostaEstensioni();
  // Needed even without a fit, since each view has its own font row. When there is a fit it must
  // come first, as the font size depends on the extents.
  CreaFontVista(0);
  Ridisegna();
  if (chiudi) ChiudiFinestreVista();
}

void TfrmGrafica::DettagliProfIcona(bool filtro) {
  btDettagliProf->setIcon(IconaGrafica(filtro ? "Filtrocerchi1" : "btDettagliProf"));
}

void TfrmGrafica::btProfiloClick() {
  if (vista.Vista == VISTA_PROFILO) return;
  vista.Vista = VISTA_PROFILO;
  EsciInviluppo();
  // Outside the envelope a real step is needed, so a negative Passo becomes 0.
  Passo = std::max(Passo, 0);
  SincronizzaPasso();
  if (RisultatiPresenti()) MostraContatore(false);
  DettagliProfIcona(false);
  DopoVista(vista.autoFit != 0, true);
}

void TfrmGrafica::btSezioneClick() {
  if (vista.Vista == VISTA_SEZIONE) return;
  vista.Vista = VISTA_SEZIONE;
  DettagliProfIcona(false);
  DopoVista(vista.autoFit != 0, true);
}

void TfrmGrafica::btPiantaClick() {
  if (vista.Vista == VISTA_PIANTA) return;
  if (frmMsg) frmMsg->close();
  vista.Vista = VISTA_PIANTA;
  DettagliProfIcona(false);
  DopoVista(vista.autoFit != 0, true);
}

void TfrmGrafica::btSollClick() {
  // A further click in this view cycles the diagrams: all, moment, shear, axial force, then all
  // again.
  if (vista.Vista == VISTA_SOLLECITAZIONI && risultati) {
    static const char* const kTitoli[] = {"Visualizzazione Momento", "Visualizzazione Taglio",
                                          "Visualizzazione Sforzo Normale"};
    // For the cycle to match kTitoli, TUTTE_SOLLECITAZIONI has to be -1 and
    // DIAGRAMMA_SFORZO_NORMALE 2: -1 goes to 0, 0 to 1, 1 to 2, and 2 back to -1.
    risultati->Sollecitazione = risultati->Sollecitazione >= DIAGRAMMA_SFORZO_NORMALE ? TUTTE_SOLLECITAZIONI
                                                                                      : risultati->Sollecitazione + 1;
    if (risultati->Sollecitazione == TUTTE_SOLLECITAZIONI)
      AggiornaTitolo();
    else
      setWindowTitle(QString::fromUtf8(kTitoli[risultati->Sollecitazione]));
    if (vista.autoFit) ImpostaEstensioni();
    CreaFontVista(0);
    Ridisegna();
    // Leaves without DopoVista, so the companion windows stay open while the diagrams are cycled.
    return;
  }
  vista.Vista = VISTA_SOLLECITAZIONI;
  Risultati().SingoloPalo = 0;
  DettagliProfIcona(false);
  // Entering this view always refits, even with auto-fit off.
  DopoVista(true, true);
}

void TfrmGrafica::btPressClick() {
  // Coming from any other view shows the pressures; a second click switches to the springs and a
  // third back.
  vista.Vista = vista.Vista == VISTA_PRESSIONI ? VISTA_MOLLE : VISTA_PRESSIONI;
  // Called only to make sure the drawing exists: the fit in DopoVista passes the pointer on as it
  // is and would otherwise hand over null.
  Risultati();
  DettagliProfIcona(false);
  DopoVista(vista.autoFit != 0, true);
}

void TfrmGrafica::btForzeClick() {
  if (vista.Vista == VISTA_FORZE) return;
  vista.Vista = VISTA_FORZE;
  EsciInviluppo();
  Passo = std::max(Passo, 0);
  SincronizzaPasso();
  MostraContatore(true);
  Risultati();
  DettagliProfIcona(false);
  DopoVista(vista.autoFit != 0, true);
}

void TfrmGrafica::btSpinteClick() {
  vista.Vista = VISTA_SPINTE;
  Risultati();
  DettagliProfIcona(false);
  DopoVista(vista.autoFit != 0, true);
}

void TfrmGrafica::btCuneiClick() {
  vista.Vista = VISTA_CUNEI;
  DettagliProfIcona(false);
  DopoVista(vista.autoFit != 0, true);
}

void TfrmGrafica::btDeformataClick() {
  if (vista.Vista != VISTA_DEFORMATA) {
    vista.Vista = VISTA_DEFORMATA;
    Risultati();
  } else {
    vista.Vista = VISTA_MESH;
  }
  DettagliProfIcona(false);
  DopoVista(vista.autoFit != 0, true);
  // Set after DopoVista, which writes the caption from the view table and would overwrite it. The
  // mesh gets this title as well.
  setWindowTitle(QStringLiteral("Visualizzazione deformata"));
}

void TfrmGrafica::btStabClick() {
  // The old circle belongs to the step it was built for. Dropped first, it cannot be shown for
  // another step if no new one is made below.
  cerchio.reset();
  vista.Vista = VISTA_STABILITA;
  EsciInviluppo();
  // The step shown when it has a stability result, else the next that has
  // one; with none the step stays, out of the envelope, and the view says
  // the check was not made.
  const std::int32_t corrente = std::max(Passo, 0);
  // If step 0 is on show without a stability result and the search finds step 2, p is 2; with
  // nothing found it is negative.
  const std::int32_t p = PassoConStabilita(corrente) ? corrente : GetPassoStabilita(Passo, 1);
  const bool trovato = p >= 0;
  Passo = trovato ? p : corrente;
  SincronizzaPasso();
  // Only after Passo has been set, because CreaCerchio builds the circle for that step.
  if (CerchiInVista()) CreaCerchio();
  MostraContatore(false);
  DettagliProfIcona(true);
  DopoVista(vista.autoFit != 0, true);
  setWindowTitle(QStringLiteral("Stabilità del pendio"));
}

void TfrmGrafica::btSupTiraClick() {
  if (vista.Vista == VISTA_TIRANTI) return;
  vista.Vista = VISTA_TIRANTI;
  // The second argument is false, so the companion windows survive the change to this view.
  DopoVista(vista.autoFit != 0, false);
}

// ---- the other commands of the window ------------------------------------------------------

void TfrmGrafica::btOpzClick() {
  const DialogoGrafica dialogo = RigaVistaGrafica(vista.Vista).opzioni;
  // Numero marks a view that has no such dialog; the button then does nothing.
  if (dialogo == DialogoGrafica::Numero) return;
  RichiestaDialogo r{vista.Vista};
  if (dialogo == DialogoGrafica::QuoteArmature)
    OpzioniArmature();
  else
    EseguiDialogoGrafica(dialogo, r);
  Ridisegna();
}

void TfrmGrafica::btQuoteClick() {
  const DialogoGrafica dialogo = RigaVistaGrafica(vista.Vista).quote;
  if (dialogo == DialogoGrafica::Numero) return;
  RichiestaDialogo r{vista.Vista};
  if (dialogo == DialogoGrafica::CaratteriArmature)
    CaratteriArmature();
  else
    EseguiDialogoGrafica(dialogo, r);
  Ridisegna();
}

void TfrmGrafica::btCharClick() {
  RichiestaDialogo r{vista.Vista};
  // Captures r by reference and reads r.reset when it runs, not when it is set up. The extents
  // come first because the fonts are sized from them.
  r.applica = [this, &r] {
    ImpostaEstensioni();
    CreaFontVista(r.reset);
  };
  if (EseguiDialogoGrafica(DialogoGrafica::Font, r) == mrCancel) return;
  Ridisegna();
}

void TfrmGrafica::btColorClick() {
  const std::optional<TColor> colore = Platform().ChooseColor(vista.sfondo);
  if (!colore) return;
  vista.sfondo = *colore;
  Superficie()->SetSfondo(*colore);
}

void TfrmGrafica::btHelpClick() { HelpContext(kHelpGrafica); }

void TfrmGrafica::Singolopalo1Click() {
  if (vista.Vista != VISTA_SOLLECITAZIONI || !risultati) return;
  risultati->SingoloPalo = risultati->SingoloPalo ? 0 : 1;
  // The grid of values shows the same diagram, so it has to follow the switch between one pile and
  // the full figure.
  SeguiCompagna(Compagna::GrigliaValori, Contesto());
  Ridisegna();
}

void TfrmGrafica::Zoomottimale1Click() {
  vista.autoFit = vista.autoFit ? 0 : 1;
  // Switching auto-fit off leaves the view exactly where it is; only switching it on fits at once.
  if (!vista.autoFit) return;
  ImpostaEstensioni();
  Ridisegna();
}

void TfrmGrafica::btSismaVClick() {
  if (vista.Vista != VISTA_STABILITA || !cerchio) return;
  cerchio->ToggleSismaV();
  // The circle is handed to the companion windows again because the toggle has changed it.
  if (Passo >= 0) ConsegnaCerchio(Contesto());
  Ridisegna();
}

void TfrmGrafica::btimpegnoClick() { ApriCompagna(Compagna::Impegno, Contesto()); }

void TfrmGrafica::btElencoFerriClick() { ApriCompagna(Compagna::ElencoFerri, Contesto()); }

void TfrmGrafica::ChiudiFinestreVista() {
  for (Compagna c : {Compagna::DettaglioProfilo, Compagna::DettagliComb, Compagna::VisValue, Compagna::VisVerifiche})
    ChiudiCompagna(c);
  if (frmMsg) frmMsg->close();
  for (Compagna c : {Compagna::Impegno, Compagna::GrigliaValori, Compagna::ElencoFerri, Compagna::RisVerSez,
                     Compagna::RisVerSezMuro, Compagna::RisStrisce})
    ChiudiCompagna(c);
}

// Drops all the drawings and step loads held by the window. Risultati() makes its drawing again on
// demand, whereas the circle and the loads come back only through CreaCerchio and
// CaricaCarichiPasso.
void TfrmGrafica::LiberaDisegni() {
  armature.reset();
  cordoli.reset();
  risultati.reset();
  cerchio.reset();
  dominio.reset();
  selezioneParatia.Clear();
  selezioneProfilo.Clear();
  for (LPointR& d : diagrammaCarichi) d.Clear();
}

void TfrmGrafica::CaricaCarichiPasso(std::int32_t passo) {
  // Cleared before the step is looked up, so a step that does not exist leaves no loads of the
  // previous one on show.
  selezioneParatia.Clear();
  selezioneProfilo.Clear();
  for (LPointR& d : diagrammaCarichi) d.Clear();
  const PASSO_ANALISI* p = GetPasso(passo);
  if (!p) return;
  if (CarichiProfilo.Count()) {
    if (PerFasi())
      GetCarichiProfiloFase(selezioneProfilo, passo, p->Fase, -1);
    else
      GetCarichiProfiloCombinazione(selezioneProfilo, passo, -1);
  }
  if (CarichiParatia.Count()) {
    if (PerFasi())
      GetCarichiParatiaFase(selezioneParatia, passo, p->Fase, -1);
    else
      GetCarichiParatiaCombinazione(selezioneParatia, passo, -1);
  }
  // With nothing selected the diagrams stay empty, as cleared above.
  if (selezioneProfilo.IsEmpty() && selezioneParatia.IsEmpty()) return;
  // Both sides are computed from the soil loads alone; the wall loads reach the drawing through
  // selezioneParatia.
  diagrammaCarichi[0] = GetDiagrammaCarichiParatia(selezioneProfilo, 0);
  diagrammaCarichi[1] = GetDiagrammaCarichiParatia(selezioneProfilo, 1);
}
