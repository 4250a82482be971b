#pragma once
// The graphics window of the model and of its stored results: an MDI child
// of the main window that shows one of its views (app/VisteGrafica.h) at
// one analysis step (a phase or a combination, or the envelope of all
// steps), with a tool bar of
// views on top, the zoom, move, caption, option, export and step commands
// below, and the results' step-bound and reinforcement commands on the
// right. One instance, frmGrafica.
//
// The window owns the current view and step of the whole interface
// (`Vista`, `Passo`, `Inviluppo`): the result windows step through it, and
// it hands every new step to its drawing objects and to the step-bound
// windows (app/CompagneGrafica.h). Every picture of it, on the screen, in a
// DXF, metafile, bitmap or JPEG file, on the clipboard or in the report,
// is drawn by DisegnaVista through one drawing context; the screen keeps it
// in the drawing area's cached frame, redrawn only when the view, step,
// zoom, pan, size or model change, with the zoom window and the drags drawn
// over it.
//
// The drawing area is the part between the tool bars: the mapping centres
// the view in it, and exported pictures have its size.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ComandiVista.h"
#include "app/CompagneGrafica.h"
#include "app/FinestraMdi.h"
#include "app/MouseArmature.h"
#include "controls/Zu_disegno.h"
#include "controls/Zu_single.h"
#include "drawing/Pagine.h"
#include "drawing/VistaGrafica.h"
#include "foundation/Zu_region.h"
#include "model/CarichiCondizioni.h"
#include "model/VistaFigura.h"

class DisegnaArmature;
struct DIDASCALIA;
class DisegnaCerchioCritico;
class DisegnaCordoli;
class DisegnaDominio;
class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;
class QorDisegnaRisultati;
class TfrmGrafica;
class ZU_Dxf;

// The help context of the window, and of its caption dialog.
inline constexpr int kHelpGrafica = 748;
inline constexpr int kHelpDidascalia = 770;

class TfrmGrafica : public TFinestraMdi, public TProprietarioDisegni {
  Q_OBJECT
 public:
  explicit TfrmGrafica(QWidget* owner);
  ~TfrmGrafica() override;

  // ---- state (names as the rest of the program reads them) ----
  // vista.Vista (TFinestraMdi::vista) is the current view.
  std::int32_t Passo = 0;       // 0 .. steps - 1, or -1 the envelope
  std::int32_t Inviluppo = 0;   // 0 off, 1 envelope (SLU in the reinforcement views), 2 SLE
  std::int32_t letturaAttiva = 0;  // a press opened the value read-out
  // Pick state of the window's own mouse (the reinforcement views' is their
  // tool's, StrumentoArmature).
  std::int32_t didascaliaSelezionata = -1;
  std::int32_t trascinaDidascalia = 0;
  std::int32_t etichettaStrato = -1;  // surface index, + 1000 downhill
  std::int32_t trascinaEtichetta = 0;
  std::int32_t cordoloPreso = -1;
  std::int32_t vistaArmature = VISTA_ARM_PARATIA;
  // The soil label being dragged, while it is.
  std::unique_ptr<TZURect> rettangoloEtichetta;
  // The font of the caption being dragged, while it is.
  std::optional<TFont> fontTrascina;
  // The view names in the interface language.
  std::vector<std::string> NomiViste;
  // The loads active at the step and the diagrams of the distributed ground
  // loads of each side.
  CarichiFattori selezioneParatia;
  CarichiFattori selezioneProfilo;
  std::array<LPointR, 2> diagrammaCarichi;
  // The drawing objects of the views, made on first use.
  std::unique_ptr<QorDisegnaRisultati> risultati;
  std::unique_ptr<DisegnaCerchioCritico> cerchio;
  std::unique_ptr<DisegnaDominio> dominio;
  // The wall's or the stem's reinforcement, the capping beams.
  std::unique_ptr<DisegnaArmature> armature;
  std::unique_ptr<DisegnaCordoli> cordoli;

  // ---- drawing ----
  // Draws the view into `dxf`; `vista` and `passo`, when given, replace
  // Vista and Passo for this drawing only (a step of -1 also sets the
  // envelope, any other clears it).
  void DisegnaVista(ZU_Dxf& dxf, const std::int32_t* vista = nullptr, const std::int32_t* passo = nullptr);
  // The element mesh of the step (all, or element `elemento` alone).
  void DisegnaMesh(ZU_Dxf& dxf, std::int32_t elemento = -1, bool evidenzia = false);
  // The mesh element drawn highlighted over the mesh view (the elements
  // list's current row); -1 none.
  std::int32_t elementoEvidenziato = -1;
  // A page-layout drawing, from its own description as a report picture is
  // drawn (DisegnaFiguraSu), whatever the window shows.
  void DisegnaImpaginato(ZU_Dxf& ctx, const DisegnoImpaginato& disegno) override;
  // The views' drawings, as the view table names them: `passo` is the step
  // a drawing of another step asked for, null for the screen's own.
  void DisegnaProfilo(ZU_Dxf& dxf, const std::int32_t* passo);
  void DisegnaSezione(ZU_Dxf& dxf, const std::int32_t* passo);
  void DisegnaPianta(ZU_Dxf& dxf, const std::int32_t* passo);
  void DisegnaSollecitazioni(ZU_Dxf& dxf, const std::int32_t* passo);
  void DisegnaPressioni(ZU_Dxf& dxf, const std::int32_t* passo);
  void DisegnaMolle(ZU_Dxf& dxf, const std::int32_t* passo);
  void DisegnaForze(ZU_Dxf& dxf, const std::int32_t* passo);
  void DisegnaSpinte(ZU_Dxf& dxf, const std::int32_t* passo);
  void DisegnaCunei(ZU_Dxf& dxf, const std::int32_t* passo);
  void DisegnaDeformata(ZU_Dxf& dxf, const std::int32_t* passo);
  void DisegnaStabilita(ZU_Dxf& dxf, const std::int32_t* passo);
  void DisegnaArmatureVista(ZU_Dxf& dxf, const std::int32_t* passo);
  void DisegnaCordoliVista(ZU_Dxf& dxf, const std::int32_t* passo);
  void DisegnaMeshVista(ZU_Dxf& dxf, const std::int32_t* passo);
  void DisegnaTiranti(ZU_Dxf& dxf, const std::int32_t* passo);
  // A soil label's drag starts (TrovaEtichettaStrato picks it):
  // surface `indice` (+ 1000 for its downhill label), its rectangle, the
  // logical point of the press, and the point the label hangs from as drawn
  // (its default place, for one the user has not placed), which the drag
  // moves.
  void IniziaTrascinaEtichetta(std::int32_t indice, const TZURect& rettangolo, TPoint p, const cPoint2D& punto);
  // The step the profile view draws the ground at: none without results.
  std::int32_t PassoProfilo() const;

  // ---- mapping, extents, fonts, caption ----
  void CalcolaEstensioni();
  void ImpostaEstensioni();
  void ImpostaFont(int reset);
  void CreaFontVista(int reset);
  void AggiornaTitolo();
  // Enables the commands by view, step and project.
  void AggiornaStatoComandi();

  // ---- views ----
  void btProfiloClick();
  void btSezioneClick();
  void btPiantaClick();
  void btSollClick();
  void btPressClick();
  void btForzeClick();
  void btSpinteClick();
  void btCuneiClick();
  void btDeformataClick();
  void btStabClick();
  void btSupTiraClick();
  void btArmPaloClick();
  void btArmMuroClick();
  void btArmCordoliClick();
  // A new reinforcement drawing in the reinforcement views, the section-check
  // windows closed.
  void RicreaArmature();
  // Shared symbol font k (1 to 4) of the reinforcement views; null until made.
  const TFont* FontSimbolo(int k) const;
  void btOpzClick();
  void btQuoteClick();
  void btCharClick();
  void btColorClick();
  void btHelpClick();
  void btimpegnoClick();
  void btElencoFerriClick();
  void Singolopalo1Click();
  void Zoomottimale1Click();
  void btSismaVClick();
  void ChiudiFinestreVista();
  void LiberaDisegni();
  void CaricaCarichiPasso(std::int32_t passo);

  // ---- steps ----
  void btprecClick();
  void btsuccClick();
  void btinvClick();
  void PCClick();
  void CambiaPasso();
  void SincronizzaPasso();
  // Hands the slices window the step's circle of the set the drawing shows.
  void ConsegnaCerchio(ContestoCompagna c);
  // 0 after the analysis results changed or went, 1 after the reinforcement
  // went, 2 after the checks ran again over what they read now: the view
  // shown stays, its drawing laid out again over the bars and checks of now.
  void Azzera(int tipo);
  void btdettagliClick();
  void btGriglia1Click();
  void btDettagliProf1Click();
  // "Fase 2 / 4 * A1-M1", or for combinations "Comb. " (`punto`) or "Comb ".
  std::string TestoPasso(std::int32_t passo, bool punto) const;

  // ---- mouse, keys, zoom, pan, captions ----
  void FormMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, bool doppio, QPoint device);
  void FormMouseMove(QPoint device);
  void FormMouseUp(Qt::MouseButton button, QPoint device);
  // True when the key was one of the window's.
  bool FormKeyDown(int key, Qt::KeyboardModifiers mods) override;
  void btDidaClick();
  void Filtrocerchi1Click();
  void btDominioClick();
  void btModFerroClick();
  void btTagliaFClick();
  void btMoveFClick();
  void btDelFerroClick();
  void btInsFerroMClick();
  void Didascalie1Click();
  void MostraValore();
  // The stability circles of Passo that pass the filter (0 safety factor
  // between the bounds, 1 with wall resistance, 2 without) are drawn.
  void FiltraCerchi(int modo, double fsMin, double fsMax);

  // ---- export, copy, report ----
  // The export dialog in the job's "_immagini" folder; the file's extension
  // chooses DXF, WMF, BMP or JPEG.
  void EsportaDisegno();
  // Writes the view to `path` in the format of its extension; false, with
  // the reason, when it could not be written.
  bool SalvaDisegno(const std::string& path, std::string* errore = nullptr);
  void CopiaImmagine();
  void Impaginadisegno1Click();
  void ToolButton1Click();
  void btPreviewClick();
  void LeggiVista(std::int32_t& vista, std::int32_t& passo, std::int32_t& inviluppo) const;
  void ImpostaVista(std::int32_t vista, std::int32_t passo, std::int32_t inviluppo);
  void PreparaDisegno();
  // The view as a JPEG of the drawing area's size; false for an empty area.
  bool VistaInJpeg(std::vector<std::uint8_t>& jpeg, int& larghezza, int& altezza);
  // What the window shows now, as a picture's description: its view, its
  // step or the envelope with its kind, the stress-resultant mode and
  // single-element switch, the reinforcement view's diagram with or without
  // its stress-resultant diagrams, the stability view's set of circles.
  VistaFigura FiguraMostrata() const;
  // Pictures drawn for another document (the report, a page of the layout)
  // with display choices of their own, whatever the window shows: the view,
  // step and choices `figura` describes, the envelopes and scales over the
  // steps `figura.passi` takes (null: every one), the stability view's
  // circles unfiltered, the whole view fitted, on `figura.sfondo`. Each is
  // drawn by drawing objects made for it alone: the window's view, step,
  // drawing objects, fonts, frame, display choices and step-bound windows
  // are as they were afterwards, and so are the project's view settings the
  // drawing reads or writes back.
  //
  // The picture as a JPEG of the drawing area's size; false for an empty area.
  bool FiguraInJpeg(const VistaFigura& figura, std::vector<std::uint8_t>& jpeg, int& larghezza, int& altezza);
  // The same drawing on `canvas`, a device `size` pixels wide and high.
  void DisegnaFigura(const VistaFigura& figura, TCanvas& canvas, QSize size);
  // The same drawing into `ctx`, in drawing units on the mapping the caller
  // set, in the output mode the caller set.
  void DisegnaFiguraSu(const VistaFigura& figura, ZU_Dxf& ctx);

  // ---- the commands, for the enabling rules and tests ----
  QAction *btProfilo, *btSezione, *btPianta, *btSoll, *btPress, *btForze, *btSpinte, *btCunei, *btDeformata,
      *btStab, *btArmPalo, *btArmMuro, *btArmCordoli, *btSupTira;
  QAction *btZoom, *btMuovi, *btPan, *btChar, *btColor, *btDida, *btQuote, *btOpz, *btDxf, *ToolButton1,
      *btPreview, *btHelp, *btprec, *btsucc, *btinv, *btdettagli, *btSismaV;
  QAction *btGriglia, *btDettagliProf, *btModFerro, *btTagliaF, *btDominio, *btDelFerro, *btInsFerroM,
      *btElencoFerri, *btMoveF, *btimpegno;
  QAction *Zoomp, *Zoomm, *Zoomf, *ZoomD1, *Zoomt, *Left, *Right, *Up, *Down;
  QAction *Copiaimmagine1, *Didascalie1, *Impaginadisegno1, *Zoomottimale1, *Singolopalo1, *Filtrocerchi1;
  QToolButton* PC = nullptr;  // the step counter
  QLabel* PanelXY = nullptr;  // the pointer's co-ordinates
  QMenu* PopupMenu1 = nullptr;

  // The drawing area's view and its pointer tool (the zoom window, pan,
  // dynamic zoom, captions, labels, read-out and the views' drags).
  void Disegna(ZU_Dxf& dc) override { DisegnaVista(dc); }
  void Premi(Qt::MouseButton b, Qt::KeyboardModifiers m, bool doppio, QPoint p) override {
    FormMouseDown(b, m, doppio, p);
  }
  void Muovi(QPoint p) override { FormMouseMove(p); }
  void Rilascia(Qt::MouseButton b, QPoint p) override { FormMouseUp(b, p); }
  void Overlay(TCanvas& canvas) override { DisegnaFeedback(canvas); }
  // The area lost the mouse: the view's drag ends; a caption, a soil label
  // or a capping-beam section goes back as the press found it.
  void Annulla() override;
  // The mouse tool of the reinforcement views.
  TStrumentoArmature& StrumentoArmature() const { return *strumentoArmature_; }

 protected:
  void AggiornaComandi() override { AggiornaStatoComandi(); }
  void Chiusura() override;

 private:
  // Building.
  void CreaComandi();
  QToolBar* BarraViste();
  QToolBar* BarraInferiore();
  QToolBar* BarraDestra();
  void CreaMenu();
  void PopupMenu1Popup();
  void TestiInglesi();
  QAction* Comando(QToolBar* barra, const char* nome, const char* hint, void (TfrmGrafica::*slot)(),
                   bool checkable = false);

  // The views.
  // The step the result diagrams draw: the envelope while it is on.
  const std::int32_t* PassoDiagrammi(const std::int32_t* passo) const;
  void DisegnaCarichiPasso(ZU_Dxf& dxf, const CarichiFattori* paratia, int modo, double x0);
  void DopoVista(bool adatta, bool chiudi);
  void PremiVista();
  QorDisegnaRisultati& Risultati();
  void EsciInviluppo();
  void MostraContatore(bool punto);
  void CreaCerchio();
  // Whether the stability view draws circles: some step has a stability
  // result. Otherwise it says the check was not made, whatever its step.
  bool CerchiInVista() const;
  void DettagliProfIcona(bool filtro);
  std::string SuffissoPasso() const;
  bool RisultatiPresenti() const;
  std::int32_t NumeroPassi() const;
  // `passo` kept within the stored steps: -1 only with the envelope on, 0
  // when nothing is stored.
  std::int32_t PassoValido(std::int32_t passo) const;
  void ScorriPasso(int verso);
  ContestoCompagna Contesto() const;
  bool ArmatureCalcolate();
  void PreparaArmature(bool muro);
  void OpzioniArmature();
  void CaratteriArmature();
  void ModificaFerroMuro();
  // The wall's bars edited in the dialog `d`, checked or laid out again.
  int ModificaArmature(DialogoGrafica d, RichiestaDialogo& r);
  // The symbol fonts: all four (or only those not yet made) from the view
  // settings; font k again at `fattore` times its size.
  void CreaFontSimboli(bool soloMancanti);
  void RifaiFontSimbolo(int k, double fattore);
  // The mouse. What every tool of the window does first: the view
  // commands' drags, the captions, the soil labels, the value read-out;
  // true when it took the event.
  friend class TStrumentoArmature;
  bool PremiComune(Qt::MouseButton button, bool doppio, QPoint device);
  bool MuoviComune(QPoint device);
  bool RilasciaComune(QPoint device);
  // The area's tool for the view shown.
  void ScegliStrumento();
  TPoint Logico(QPoint device) const;
  void AggiornaLettura(TPoint p);
  void DisegnaFeedback(TCanvas& canvas);
  bool PremiDidascalia(TPoint p, bool doppio);
  void AreaTrascinamento();
  void FineTrascinamento();
  void SpostaRettangolo(TZURect& r, TPoint p);
  void SpostaEtichetta(TPoint p);
  // The dragged caption and the dragged soil label's point, while they are.
  DIDASCALIA* DidascaliaTrascinata() const;
  cPoint2D* MarcatoreTrascinato() const;
  // The picked capping-beam section's place, while it is picked.
  cPoint2D* OrigineCordoloPreso() const;
  void FineDidascalia();
  void FineEtichetta();
  bool PremiCordolo(TPoint p);
  bool MuoviCordolo(TPoint p);
  bool RilasciaCordolo(TPoint p);
  void AnnullaCordolo();
  void DisegnaCordoloPreso(TCanvas& canvas);
  TZURect RiquadroCordolo() const;

  QActionGroup* gruppoViste_ = nullptr;
  QToolBar* barraViste_ = nullptr;
  QToolBar* barraInferiore_ = nullptr;
  QToolBar* barraDestra_ = nullptr;
  // The font the font dialog starts from and fills empty view fonts with.
  TFont fontDialogo_;
  // The area the drag outlines covered at the last paint (device pixels).
  QRect areaTrascinamento_;
  // Where the dragged caption or label, the label's point and the picked
  // capping-beam section started.
  TZURect inizioTrascina_;
  cPoint2D marcatoreIniziale_;
  cPoint2D origineCordolo_;
  // Symbol fonts 1 to 4 of the reinforcement views, made on first need.
  std::array<std::optional<TFont>, 4> fontSimboli_;
  // The window's own state while a picture for another document is drawn.
  class StatoAccantonato;
  // `disegna` run with the window set for `figura`, the window's own state
  // set aside (StatoAccantonato); its answer.
  bool ConFigura(const VistaFigura& figura, const std::function<bool()>& disegna);
  std::unique_ptr<TStrumentoArmature> strumentoArmature_;
};

extern TSingleWindow<TfrmGrafica> frmGrafica;

// Installs the "Grafica" command (the window as an MDI child of the main
// window, maximised), its close hook and the main window's redraw and
// reset hooks.
void InstallaGrafica();
