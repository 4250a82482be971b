#pragma once
// The base of every drawing window (the graphics window, the graphic input
// window, the interaction-domain window, the print preview). A derived window
// gives two things: how its view maps onto a device of a given size (Mappa)
// and the drawing of the view through a drawing context (Disegna). The base
// keeps the view drawn once in a cached frame, and its paint event only
// copies that frame and draws the feedback over it: rubber bands, drag
// outlines and inverted marks are state that the mouse handlers set, never
// drawing done outside a paint event. The frame is drawn again only when the
// view changes (Ridisegna) or the window's size does.
//
// A window that hosts the drawing area instead of being it gives the view
// as a content (TContenutoDisegno) and what the mouse does as a tool
// (TStrumentoDisegno, after QGIS's map tools): the area hands the tool its
// presses, moves, releases and wheel steps, and draws the tool's outline
// over the frame. A tool owns its drag state; switching tools is setting
// another one.
//
// A press first passes ConcludiInCorso (controls/Zu_commit.h), as every
// command does: a value typed in another window and refused, or a window's
// rule, stops it, and the tool never hears of it.
//
// A press lasts until the release of its button, and only while the area
// keeps the mouse: when a popup opens (a menu by its key, a context menu),
// the window is deactivated, a command runs (AnnullaTrascinamenti), another
// button is pressed or a move comes without the button held, the area
// cancels the press and the tool puts back what the press began
// (TStrumentoDisegno::Annulla); the release that may still come is not the
// tool's. While a press lasts the window's keys do nothing.
//
// The same Disegna serves every other target: a picture (Immagine), a
// metafile (Metafile), a DXF file (SalvaDxf) and any canvas such as a
// printer's (DisegnaSu), each with OutputMode set for the drawing and put
// back to 0 after it.
//
//   class TfrmVista : public TZUDisegno {
//    protected:
//     void Mappa(TMapping& m, QSize size) const override { ... isotropic, y up ... }
//     void Disegna(ZU_Dxf& dc) override { ProfiloMonte.Draw(&dc, ScalaDisegno); }
//     void mouseMoveEvent(QMouseEvent* e) override { SetRubberBand(QRect(start_, e->pos())); }
//   };

#include <QImage>
#include <QWheelEvent>
#include <QRegion>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "platform/Tcanvas.h"
#include "platform/Tmapping.h"

class ZU_Dxf;

// What a hosted drawing area shows: the mapping of a device `size` pixels
// wide and high, and the view drawn in logical units.
class TContenutoDisegno {
 public:
  virtual ~TContenutoDisegno() = default;
  virtual void Mappa(TMapping& mapping, QSize size) const = 0;
  virtual void Disegna(ZU_Dxf& dc) = 0;
};

// What the mouse does on a drawing area. Points are the area's pixels.
class TStrumentoDisegno {
 public:
  virtual ~TStrumentoDisegno() = default;
  // A press of `pulsante`; `doppio` for the second press of a double click.
  virtual void Premi(Qt::MouseButton pulsante, Qt::KeyboardModifiers modificatori, bool doppio, QPoint punto) = 0;
  virtual void Muovi(QPoint punto) = 0;
  virtual void Rilascia(Qt::MouseButton pulsante, QPoint punto) = 0;
  // Whole wheel steps, one per 120 of delta (0 while a high-resolution
  // wheel has not completed one); negative towards the user. False: the tool
  // takes no wheel, and the event goes on to the parent.
  virtual bool Rotella(int passi) = 0;
  // The tool's feedback over the frame, with the screen's mapping.
  virtual void Overlay(TCanvas& canvas) = 0;
  // The press in course was cancelled (the area lost the mouse): what it
  // began goes back as the press found it, and no release follows. Nothing
  // when the press began nothing.
  virtual void Annulla() = 0;
};

class TZUDisegno : public QWidget {
  Q_OBJECT
 public:
  explicit TZUDisegno(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
  ~TZUDisegno() override;

  // The view changed: the frame is drawn again at the next paint.
  void Ridisegna();
  // The colour the frame is cleared with before drawing (0x00BBGGRR).
  void SetSfondo(TColor color);
  TColor Sfondo() const { return sfondo_; }

  // A rubber band in window pixels, its outline drawn inverted over the
  // frame; nullopt removes it. Only the box around the old and the new band
  // is painted again, from the frame.
  void SetRubberBand(std::optional<QRect> band);
  std::optional<QRect> RubberBand() const { return band_; }
  // The feedback drawn by DisegnaOverlay changed over `area` (window pixels):
  // repainted from the frame, which is not drawn again.
  void AggiornaOverlay(const QRegion& area) { update(area); }

  // The mapping of the window's present size.
  TMapping Mappatura() const { return MappingFor(size()); }
  // A window pixel in the view's logical units, and back, by the mapping of
  // the window's present size.
  TPoint DaDispositivo(QPoint device) const;
  QPoint ADispositivo(TPoint logical) const;

  // The view drawn on `canvas`, a device `size` pixels wide and high, with
  // OutputMode `outputMode` during the drawing (1 printer, 3 picture ...).
  void DisegnaSu(TCanvas& canvas, QSize size, int outputMode);
  // The view as a picture of `size` (the window's size when empty), on
  // `sfondo` when given, else on the window's background.
  QImage Immagine(QSize size = {}, std::optional<TColor> sfondo = std::nullopt);
  // The view as a placeable Windows metafile of `size` (the window's size
  // when empty).
  std::string Metafile(QSize size = {});
  // The same drawn in screen mode (OutputMode 0) with no mapping: drawing
  // units straight as metafile units, y down.
  std::string MetafileSenzaMappa(QSize size = {});
  // The view as a DXF file at `path`, in logical units, drawn once over an
  // offscreen picture of the window's size (texts are measured on it). False,
  // with the reason, when the file cannot be written.
  bool SalvaDxf(const std::string& path, std::string* error = nullptr);

  // How many times the frame has been drawn (tests and benchmarks).
  int FrameDrawn() const { return framesDrawn_; }

  // The hosting window's view and mouse tool; both outlive the area or are
  // taken back (null) before they go.
  void SetContenuto(TContenutoDisegno* contenuto) { contenuto_ = contenuto; }
  // A press in course is forgotten, not cancelled: the old tool may be
  // going.
  void SetStrumento(TStrumentoDisegno* strumento);
  TStrumentoDisegno* Strumento() const { return strumento_; }

  // A press is in course: its button is held and the area has the mouse.
  bool PressioneInCorso() const { return premuto_ != Qt::NoButton; }
  // Cancels the press in course, the tool putting back what it began.
  void AnnullaTrascinamento();
  // The same on every drawing area: before a command runs, so that it never
  // sees, saves or works on an element in mid-drag.
  static void AnnullaTrascinamenti();
  // The drawing areas with a press in course, each holding the
  // application's event filter until the press ends.
  static std::vector<const TZUDisegno*> AreeConPressione();

 signals:
  // The window closed (TSingleWindow empties on it).
  void Closed();

 protected:
  // The mapping of a device `size` pixels wide and high. The default is the
  // content's, or MM_TEXT without one: logical units are pixels.
  virtual void Mappa(TMapping& mapping, QSize size) const;
  // Draws the view in logical units. It runs for the screen's frame and for
  // every other target alike; what differs reads OutputMode. The default
  // draws the content, or nothing.
  virtual void Disegna(ZU_Dxf& dc);
  // Draws the feedback over the frame at every paint, on the window with the
  // screen's mapping (raster operations work here). The rubber band is drawn
  // by the base before it. The default draws the tool's.
  virtual void DisegnaOverlay(TCanvas& canvas);

  // The context menu of a press that was refused does not open.
  bool event(QEvent* event) override;
  // The mouse goes to the tool, when there is one.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  // Keys go on to the window, but not while a press lasts.
  void keyPressEvent(QKeyEvent* event) override;

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // While a press lasts: a popup shown anywhere, or this window deactivated.
  bool eventFilter(QObject* watched, QEvent* event) override;

  // The whole wheel steps (120 units of angleDelta().y() each) that `event`
  // completes; what is not yet a step is kept for the next event, as
  // high-resolution wheels send less per notch.
  int PassiRotella(const QWheelEvent& event);

 private:
  void DrawFrame();
  TMapping MappingFor(QSize size) const;
  void Premi(const QMouseEvent& event, bool doppio);
  void IniziaPressione(Qt::MouseButton pulsante);
  void FinePressione();

  QImage frame_;
  bool frameStale_ = true;
  int framesDrawn_ = 0;
  TColor sfondo_ = clWhite;
  std::optional<QRect> band_;
  int rotella_ = 0;
  TContenutoDisegno* contenuto_ = nullptr;
  TStrumentoDisegno* strumento_ = nullptr;
  // The button of the press in course, or none.
  Qt::MouseButton premuto_ = Qt::NoButton;
  // The last press was refused (ConcludiInCorso): its context menu too.
  bool pressioneRifiutata_ = false;
};
