#pragma once
// The interaction-domain window: a floating tool window, above the others,
// that draws the M-N domain of one wall section with the design points of
// the graphics window's step, with its own zoom, move and pan. It holds no
// domain: it draws the graphics window's domain drawing (DisegnaDominio),
// which it asks for at every paint, so a drawing the graphics window has
// dropped is never drawn. The domain of a reinforcement stretch or of a stem
// section is computed by the reinforcement views' mouse, which then opens
// this window or points it at the new domain (SetDominio).
//
// Its fonts follow its own font dialog and are written into row 13 of the
// project's drawing-font table. One instance, frmGraficaDominio; it frees
// itself when closed.

#include <QWidget>
#include <functional>
#include <initializer_list>
#include <optional>

#include "controls/Zu_single.h"
#include "drawing/VistaGrafica.h"

class DisegnaDominio;
class QAction;
class QToolBar;
class TZUDisegno;
class ZU_Dxf;

// The row of the drawing-font table the domain window writes and reads.
inline constexpr int kRigaFontDominio = 13;

class TfrmGraficaDominio : public QWidget {
  Q_OBJECT
 public:
  // Gives the domain drawing to paint; null when there is none.
  using Sorgente = std::function<DisegnaDominio*()>;

  // The domain of reinforcement stretch `tratto`, or of a stem section when
  // there is none. The caller shows the window.
  TfrmGraficaDominio(QWidget* owner, std::optional<int> tratto, Sorgente dominio);

  // A new domain was computed: caption, extents (the pan stays) and repaint.
  void SetDominio(std::optional<int> tratto);
  // The extents of the domain's bounds times 1.2 with the views' margin.
  void CalcolaEstensioni();
  // Writes the font dialog's font into the four slots of the font row, then
  // makes the window's four fonts from them, each in its slot's colour.
  void CreaFont();

  // ---- commands ----
  void btZoomClick();
  void ZoompClick();
  void ZoommClick();
  void ZoomfClick();
  void ZoomD1Click();
  void ZoomtClick();
  void btMuoviClick();
  void LeftClick();
  void RightClick();
  void UpClick();
  void DownClick();
  void btPanClick();
  void btCharClick();
  void btColorClick();
  // "Copia immagine ": the domain's picture to the clipboard.
  void CopiaImmagine();

  // ---- mouse, wheel and keys (device points of the drawing area) ----
  void FormMouseDown(Qt::MouseButton button, QPoint device);
  void FormMouseMove(QPoint device);
  void FormMouseUp(QPoint device);
  // One step per 120 of delta; negative (towards the user) zooms in.
  void FormMouseWheel(int passi);
  // True when the key was one of the window's.
  bool FormKeyDown(int key, Qt::KeyboardModifiers mods);

  VistaGrafica vista;
  TZUDisegno* Superficie() const { return superficie_; }
  // The font the font dialog starts from.
  const TFont& FontDialogo() const { return fontDialogo_; }

  QAction *btZoom, *btMuovi, *btPan, *btChar, *btColor;
  QAction *Zoomp, *Zoomm, *Zoomf, *ZoomD1, *Zoomt, *Left, *Right, *Up, *Down;
  QAction* Copiaimmagine1;

 signals:
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class TSuperficieDominio;

  QToolBar* Barra();
  QAction* Comando(QToolBar* barra, const char* nome, const char* hint, void (TfrmGraficaDominio::*slot)(),
                   bool checkable = false);
  QAction* ATendina(QToolBar* barra, const char* nome, const char* hint, void (TfrmGraficaDominio::*slot)(),
                    std::initializer_list<QAction*> voci);
  void Disegna(ZU_Dxf& dc);
  void Ridimensionata();
  void ComandoZoom(QAction* voce, void (TfrmGraficaDominio::*comando)());
  void ComandoSposta(QAction* voce, void (TfrmGraficaDominio::*comando)(), int dx, int dy);
  void MostraBanda();
  void Ridisegna();

  Sorgente dominio_;
  std::optional<int> tratto_;
  TZUDisegno* superficie_ = nullptr;
  TFont fontDialogo_;
  void (TfrmGraficaDominio::*zoom_)() = &TfrmGraficaDominio::ZoompClick;
  void (TfrmGraficaDominio::*muovi_)() = &TfrmGraficaDominio::LeftClick;
};

extern TSingleWindow<TfrmGraficaDominio> frmGraficaDominio;
