#pragma once
// The graphic input window: an MDI child of the main window where the user
// draws and edits the model with the mouse: the ground profiles (mode 0),
// the loads on the wall (1) and on the ground (2) of one load condition,
// the constraints (3), the layer surfaces and their soils (4), and the
// excavation profile of one phase (5). One instance, frmInputGrafico; it
// keeps no model data of its own.
//
// The modes are the upper tool bar; the tools (insert, move, modify,
// delete, assign soil, the list of the mode) the right one, none chosen at
// first; zoom, move, pan, fonts, colour, grid and snap, export, preview and
// the condition or phase stepping the lower one. The mouse edits go to the
// engine (app/U_inputgrafico2.h).
//
// The drawing area between the tool bars keeps the content in a cached
// frame, drawn again only when the mode, the model, the zoom, the pan or the
// size change; drags, highlights and the zoom window are drawn over it.
// Every picture of the window (export, copy, report figure, page layout) is
// drawn afresh by DisegnaInput.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ComandiVista.h"
#include "app/FinestraMdi.h"
#include "app/U_inputgrafico2.h"
#include "app/U_undo.h"
#include "controls/Zu_disegno.h"
#include "controls/Zu_single.h"
#include "drawing/Pagine.h"
#include "drawing/VistaGrafica.h"
#include "model/Impaginatore.h"
#include "model/U_stratigrafia.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QToolBar;
class cSUPERFICIE;

// The window's help context.
inline constexpr int kHelpInputGrafico = 702;
// The wall's face in the window's drawing: the wall is drawn this many
// drawing units wide, left of x = 0.
inline constexpr int kSpessoreParete = 20;

class TfrmInputGrafico : public TFinestraMdi, public TProprietarioDisegni {
  Q_OBJECT
 public:
  explicit TfrmInputGrafico(QWidget* owner);
  ~TfrmInputGrafico() override;

  // ---- state ----
  std::int32_t ModoInput = MODO_PROFILO;
  std::int32_t Operazione = OP_NESSUNA;
  std::int32_t Condizione = 0;  // the load condition shown, modes 1 and 2
  std::int32_t Fase = 0;        // the phase profile shown, mode 5
  std::int32_t DisegnaFalda = 1;  // water loads drawn in modes 4 and 5
  std::int32_t Marcatori = 1;     // markers on the profile vertices
  std::int32_t Assi = 0;          // reference axes at the origin
  std::int32_t NumeroVista = 0;   // the view slot the report keeps
  SELEZIONE_INPUT sel;
  // The load-dimension switch while a load is dragged.
  std::int32_t quotaCarichiSalvata = 0;
  std::unique_ptr<TUndo> undo;
  // The layers' water as the tool's press found it: what the edit's
  // rebuild may take away where it leaves a layer side without ground.
  std::vector<LatoStrato> acquePrima;
  IMPAGINATORE impaginatore;
  // The two drawing fonts of the mode (records C and A of its font row).
  TFont font1;
  TFont font2;

  // ---- model and view ----
  // After a change of the model: leaves modes 3 and 5 when they no longer
  // apply, refits with "Zoom ottimale", rebuilds the fonts, redraws.
  void RefreshModello();

  // ---- drawing (the frame and every picture) ----
  void DisegnaInput(ZU_Dxf& dc);
  // One layer surface, clipped to the profiles' reach, in the mode 4 only:
  // into `dc`, or over the frame when none is given (highlighted: red; the
  // stratigraphy window marks its row so).
  void DisegnaSuperficie(ZU_Dxf* dc, const cSUPERFICIE& superficie, bool evidenzia);
  void DisegnaSuperficie(int indice, bool evidenzia);
  // TProprietarioDisegni: a laid-out drawing of mode `vista` (`passo` its
  // phase in the phases mode, else its condition; -1 the one shown).
  void DisegnaImpaginato(ZU_Dxf& ctx, const DisegnoImpaginato& disegno) override;

  // ---- feedback over the frame ----
  // What the engine shows over the frame: a highlighted element (drawn as
  // is) and the drag (drawn in the inverting mode it chooses). Empty: none.
  void Evidenzia(std::function<void(ZU_Dxf&)> disegno);
  void Trascinamento(std::function<void(ZU_Dxf&)> disegno);
  // The drag's overlay changed.
  void AggiornaTrascinamento();
  // 0 default, 1 closed hand ("MANO_CHIUSA"), 2 rotation ("ROTAZIONE").
  void ImpostaCursore(int cursore);

  // ---- extents, mapping, fonts ----
  Estensioni CalcolaEstensione() const;
  void AdattaVista();
  void AdattaFont(int forza);
  void CreaFont(int forza);

  // ---- the modes and their bars ----
  void btProfiloClick();
  void btCarichiClick();
  void btCarProfClick();
  void btVincoliClick();
  void btStratiClick();
  void btProfFasiClick();
  void AggiornaPulsanti();
  void AggiornaTitoloModo();
  // The rules applied before every message: mode buttons, water loads,
  // stepping, the popup menu.
  void AggiornaAbilitazioni();
  // The tool chosen is enabled in the mode and phase shown (a tool left
  // chosen over a phase that may not be edited edits nothing).
  bool StrumentoAttivo() const;
  void btprecClick();
  void btsuccClick();
  void btnomecondClick();
  void btElencoClick();
  void btFaldaClick();
  void DisegnaCarichiFalda1Click();
  void btgrigliaClick();
  void btSnapClick();
  void btgridClick();
  void btquotacarClick();
  void btcharClick();
  void btcolorClick();
  void btVVClick();
  void btSRifClick();
  void btHelpClick();
  void Annulla1Click();
  void Zoomottimale1Click();
  // The condition caption of Panel2: "cond. n° 2 - Neve (V)".
  void ScriviCondizione();

  // ---- mouse, wheel and keys (the zoom and move commands are the
  // shared view commands of app/ComandiVista.h); a drag lasts while the
  // drawing area keeps the mouse, and its keys do nothing meanwhile
  // (controls/Zu_disegno.h) ----
  void FormMouseDown(Qt::MouseButton button, bool doppio, QPoint device);
  void FormMouseMove(QPoint device);
  void FormMouseUp(Qt::MouseButton button, QPoint device);
  bool FormKeyDown(int key, Qt::KeyboardModifiers mods) override;

  // ---- export, copy, layout, report ----
  void EsportaDisegno();
  bool SalvaDisegno(const std::string& path, std::string* errore = nullptr);
  void CopiaImmagine();
  void Impaginadisegno1Click();
  void ToolButton2Click();
  void LeggiVista(std::int32_t& numeroVista, std::int32_t& condizione) const;
  void ImpostaVista(std::int32_t numeroVista, std::int32_t condizione);
  // The content as a JPEG of the drawing area's size, on `sfondo` when
  // given, else on the window's background; false for an empty area.
  bool VistaInJpeg(std::vector<std::uint8_t>& jpeg, int& larghezza, int& altezza,
                   std::optional<TColor> sfondo = std::nullopt);

  // ---- the controls, for the rules and tests ----
  QAction *btProfilo, *btCarichi, *btCarProf, *btVincoli, *btStrati, *btProfFasi;
  QAction *btIns, *btSposta, *btMod, *btElimina, *btAssegnaTerr, *btElenco;
  QAction *btZoom, *btMuovi, *btPan, *btchar, *btcolor, *btgriglia, *btSnap, *btgrid, *btVV, *btSRif,
      *btquotacar, *btFalda, *btDxf, *ToolButton2, *btHelp, *btprec, *btsucc, *btnomecond;
  QAction *Zoomp, *Zoomm, *Zoomf, *ZoomD1, *Zoomt, *Left, *Right, *Up, *Down;
  QAction *Copiaimmagine1, *Impaginadisegno1, *Annulla1, *Disegnacarichifalda1, *Zoomottimale1;
  QLabel* Panel1 = nullptr;  // the pointer's co-ordinates
  QLabel* Panel2 = nullptr;  // the condition or the phase shown
  QLabel* PnFase = nullptr;  // the mode's title
  QMenu* PopupMenu1 = nullptr;

  // The drawing area's content and its pointer tool: the mouse goes to the
  // editing engine of the mode.
  void Disegna(ZU_Dxf& dc) override { DisegnaInput(dc); }
  void Premi(Qt::MouseButton b, Qt::KeyboardModifiers, bool doppio, QPoint p) override { FormMouseDown(b, doppio, p); }
  void Muovi(QPoint p) override { FormMouseMove(p); }
  void Rilascia(Qt::MouseButton b, QPoint p) override { FormMouseUp(b, p); }
  void Overlay(TCanvas& canvas) override;
  // The area lost the mouse: the view's drag ends, the edit's element goes
  // back as the press found it.
  void Annulla() override;

 protected:
  void AggiornaComandi() override { AggiornaAbilitazioni(); }
  void Chiusura() override;

 private:

  // Building.
  QAction* Comando(QToolBar* barra, const char* nome, void (TfrmInputGrafico::*slot)(), bool checkable = false);
  QToolBar* BarraModi();
  QToolBar* BarraInferiore();
  QToolBar* BarraDestra();
  void CreaMenu();
  void TraduciTesti();

  // Modes.
  void CambiaModo(std::int32_t modo, const std::function<void()>& passi);
  void ChiudiCarichiFalda();
  void CostruisciFaldaFase();
  // The water loads the mode shown draws: the layers' own (mode 4), those
  // of the phase shown (mode 5); none built in the other modes.
  void CostruisciFaldaModo();
  void ScriviFase();
  void DopoPasso();
  bool FaseModificabile() const;

  // Drawing.
  void DisegnaFase(ZU_Dxf& dc);
  void DisegnaParatia(ZU_Dxf& dc);
  void DisegnaGriglia(ZU_Dxf& dc);
  void DisegnaCarichiParatia(ZU_Dxf& dc, bool falda);
  void DisegnaCarichiProfilo(ZU_Dxf& dc);
  void DisegnaPuntoni(ZU_Dxf& dc);
  void UsaFont(ZU_Dxf& dc);

  // View commands.
  TPoint Logico(QPoint device) const;
  QAction* ComandoVista(const char* nome, void (TComandiVista::*comando)(), bool checkable = false);

  QActionGroup* gruppoModi_ = nullptr;
  QActionGroup* gruppoOperazioni_ = nullptr;
  QAction* panel2_ = nullptr;
  // The condition shown was in use when the caption was last written.
  bool condizioneInUso_ = false;
  TFont fontDialogo_;
  std::function<void(ZU_Dxf&)> evidenziato_;
  std::function<void(ZU_Dxf&)> trascinamento_;
};

extern TSingleWindow<TfrmInputGrafico> frmInputGrafico;

// What the input dialogs ask of the window, each only while it is open: the
// model reloaded (RefreshModello), layer surface `indice` drawn in its
// colour or highlighted, the next (+1) or previous (-1) step; in the
// phase-profile mode a step shows the new phase in the ground-profile window.
void RicaricaInputGrafico();
void EvidenziaSuperficieInput(int indice, bool evidenzia);
void PassoInputGrafico(int verso);

// Installs the "Input Grafico" command (the window as an MDI child of the
// main window, maximised), its close hook, the main window's refresh hook
// and the phase preview of the graphics window.
void InstallaInputGrafico();
