/*
 * Shows one excavation profile in a small tool window, in two modes chosen by the parent: under a
 * TfrmGrafica it has that window draw, otherwise it draws phase fase_ itself. CalcolaEstensioni
 * fits the view to the model, the mouse methods then change vista or move the window, and Mappa
 * turns vista into the mapping for each drawing. The flag EtichetteTerreniNascoste is shared with
 * the other drawings: the constructor raises it and the closing must lower it exactly once, which
 * chiuso_ tracks.
 */
#include "app/U_frmdettaglioprofilo.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/CompagneGrafica.h"
#include "app/U_frmgrafica.h"
#include "drawing/DisegnoSostegni.h"
#include "drawing/DisegnoTerreno.h"
#include "drawing/Disegno_comune.h"
#include "foundation/Zu_utility.h"
#include "model/CarichiCondizioni.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Superficie.h"

TSingleWindow<TfrmDettaglioProfilo> frmDettaglioProfilo;

namespace {

constexpr TColor kVerdePallido = RGB(236, 255, 236);

std::int32_t R(double v) { return RoundToInt(v, 1.0); }

QString Titolo(int fase) { return QStringLiteral("Profilo * fase T = %1").arg(fase + 1); }

}  // namespace

TfrmDettaglioProfilo::TfrmDettaglioProfilo(QWidget* owner, int fase, int destra, int alto)
    : TZUDisegno(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint),
      fase_(fase) {
  setObjectName(QStringLiteral("frmDettaglioProfilo"));
  setAttribute(Qt::WA_DeleteOnClose);
  SetStrumento(this);
  setWindowTitle(QStringLiteral("Profilo"));
  resize(kLarghezza, kAltezza);
  // move() takes the left edge, so the width is subtracted from the right one: destra 1264 puts
  // the window at x 900.
  move(destra - kLarghezza, alto);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  SetSfondo(kVerdePallido);
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  QAction* chiudi = PopupMenu1->addAction(QStringLiteral("Chiudi"));
  chiudi->setObjectName(QStringLiteral("Chiudi1"));
  connect(chiudi, &QAction::triggered, this, [this] { close(); });
  CalcolaEstensioni();
  EtichetteTerreniNascoste = true;
  // In the graphics window's mode fase_ is not used for the caption. It stays "Profilo" until
  // SeguiGrafica finds a phase for the current step.
  if (DellaGrafica())
    SeguiGrafica();
  else
    setWindowTitle(Titolo(fase_));
}

TfrmDettaglioProfilo::~TfrmDettaglioProfilo() {
  // Covers a window destroyed without an accepted close, for instance together with its parent.
  // After a close the flag must be left alone: WA_DeleteOnClose destroys the window later, and by
  // then a new preview may have raised the flag again.
  if (!chiuso_) EtichetteTerreniNascoste = false;
}

bool TfrmDettaglioProfilo::DellaGrafica() const { return qobject_cast<TfrmGrafica*>(parentWidget()) != nullptr; }

// Fits the view to loads, wall, soil layers and ground profiles, in drawing units. An empty ground
// profile counts as ending at 0. Called at construction and by Home, it also drops the pan.
void TfrmDettaglioProfilo::CalcolaEstensioni() {
  const double s = ScalaDisegno;
  const std::int32_t ymax = R(GetMaxCarichiProfilo() * s) + 50;
  const std::int32_t L = R(AltezzaTotaleDisegnata() * 100);
  std::int32_t S = 0;
  for (const cSUPERFICIE& sup : Superfici) S += R(sup.Spessore * s);
  const double ultimoMonte = ProfiloMonte.Count() ? ProfiloMonte.Last().x : 0.0;
  const double primoValle = ProfiloValle.Count() ? ProfiloValle.Get(0).x : 0.0;
  const std::int32_t xmax = R(ultimoMonte * s) + 150;
  const std::int32_t xmin = Tronca(R(primoValle * s) - OpzioniDisegno.distQuoteVerticali);
  // L and S are depths counted positive downwards; the deeper one sets the bottom. With L 800 and
  // S 1000 ymin is -1050.
  const std::int32_t ymin = std::min(-L, -S) - 50;
  // A tenth of the model's size goes on each side as margin. With xmin -400 and xmax 600, mx is
  // 100 and the view runs from -500 to 700. The minimum extents below keep a tiny model from being
  // blown up without limit.
  const std::int32_t mx = (xmax - xmin) / 10, my = (ymax - ymin) / 10;
  vista.margineX = mx;
  vista.margineY = my;
  vista.estensioneX = std::max(xmax - xmin + mx, kEstensioneMinima);
  vista.estensioneY = std::max(ymax - ymin + my, kEstensioneMinima);
  vista.xMin = xmin - mx;
  vista.yMin = ymin - my;
  vista.xMax = xmax + mx;
  vista.yMax = ymax + my;
  vista.modello = {xmin, xmax, ymin, ymax};
  vista.panX = vista.panY = 0;
}

void TfrmDettaglioProfilo::SetFase(int fase) {
  fase_ = fase;
  setWindowTitle(Titolo(fase));
  Ridisegna();
}

void TfrmDettaglioProfilo::SeguiGrafica() {
  if (TfrmGrafica* g = frmGrafica) {
    // Only an analysis by phases is asked for the phase of a step. When there is none the caption
    // keeps its last text, but the drawing is still refreshed because the step has changed.
    if (const std::optional<std::int32_t> f = AnalisiPerFasi() ? FaseDelPasso(g->Passo) : std::nullopt)
      setWindowTitle(Titolo(*f));
  }
  Ridisegna();
}

void TfrmDettaglioProfilo::Mappa(TMapping& mapping, QSize size) const {
  ImpostaMappatura(mapping, vista, size.width(), size.height());
}

void TfrmDettaglioProfilo::Disegna(ZU_Dxf& dc) {
  TfrmGrafica* g = DellaGrafica() ? frmGrafica.Get() : nullptr;
  if (!g) {
    DrawDettaglioProfilo(&dc, fase_);
    return;
  }
  // The view is passed explicitly, so the preview stays on the ground profile whatever view the
  // graphics window shows.
  const std::int32_t profilo = 0;
  g->DisegnaVista(dc, &profilo);
}

void TfrmDettaglioProfilo::Premi(Qt::MouseButton pulsante, Qt::KeyboardModifiers, bool, QPoint punto) {
  if (pulsante == Qt::LeftButton) premuto_ = mapToGlobal(punto);
  if (pulsante == Qt::MiddleButton) {
    ultimo_ = punto;
    pan_ = true;
  }
}

void TfrmDettaglioProfilo::Muovi(QPoint punto) {
  if (!pan_) return;
  // Both points are converted before the pan changes, so they go through the same mapping and
  // their difference is the shift in drawing units. ultimo_ then moves on, so the next call adds
  // only the new movement.
  const TPoint a = DaDispositivo(ultimo_), b = DaDispositivo(punto);
  vista.panX += b.x - a.x;
  vista.panY += b.y - a.y;
  ultimo_ = punto;
  Ridisegna();
}

// The window moves only now, so the release maps to the screen as the press did.
void TfrmDettaglioProfilo::Rilascia(Qt::MouseButton pulsante, QPoint punto) {
  // Screen positions are subtracted, so a press at (500, 300) released at (540, 280) moves the
  // window 40 right and 20 up.
  if (pulsante == Qt::LeftButton) move(pos() + mapToGlobal(punto) - premuto_);
  if (pulsante == Qt::MiddleButton) pan_ = false;
  Ridisegna();
}

bool TfrmDettaglioProfilo::Rotella(int passi) {
  // Negative steps zoom in and positive ones out, one zoom per step: -3 calls ZoomPiu three times.
  // The first refusal of ZoomMeno ends the loop, as further steps could not zoom out either.
  for (int i = 0; i < std::abs(passi); ++i) {
    if (passi < 0)
      ZoomPiu(vista);
    else if (!ZoomMeno(vista))
      break;
  }
  if (passi != 0) Ridisegna();
  return true;
}

void TfrmDettaglioProfilo::keyPressEvent(QKeyEvent* e) {
  if (e->key() != Qt::Key_Home) {
    TZUDisegno::keyPressEvent(e);
    return;
  }
  CalcolaEstensioni();
  Ridisegna();
}

void TfrmDettaglioProfilo::contextMenuEvent(QContextMenuEvent* e) { PopupMenu1->popup(e->globalPos()); }

void TfrmDettaglioProfilo::closeEvent(QCloseEvent* e) {
  // The base class goes first because the event may be refused there; the labels come back only
  // when the window really closes.
  TZUDisegno::closeEvent(e);
  if (e->isAccepted() && !chiuso_) {
    chiuso_ = true;
    EtichetteTerreniNascoste = false;
  }
}

// ---- opening ------------------------------------------------------------------------------------

void ApriDettaglioProfilo(QWidget* owner, int fase) {
  if (TfrmDettaglioProfilo* d = frmDettaglioProfilo) {
    d->SetFase(fase);
    d->show();
    return;
  }
  // The preview starts where the owner's frame ends: a right edge at x 900 gives destra 1264 and
  // so a left edge at 900. Without an owner the left edge lands at 364, at the top of the screen.
  const QWidget* vicino = owner ? owner->window() : nullptr;
  const QPoint angolo = vicino ? vicino->frameGeometry().topRight() : QPoint(TfrmDettaglioProfilo::kLarghezza, 0);
  frmDettaglioProfilo.Show([&] {
    return new TfrmDettaglioProfilo(owner, fase, angolo.x() + TfrmDettaglioProfilo::kLarghezza, angolo.y());
  });
}

void ChiudiDettaglioProfilo() {
  if (frmDettaglioProfilo) frmDettaglioProfilo->close();
}

void InstallaDettaglioProfilo() {
  // The parent frmGrafica is what puts the preview in the graphics window's mode; the phase 0
  // passed with it is only a placeholder there. segui uses the window without testing it, so it
  // may be called only while aperta answers true.
  InstallaCompagna(Compagna::DettaglioProfilo,
                   {.aperta = [] { return frmDettaglioProfilo.Get() != nullptr; },
                    .apri =
                        [](const ContestoCompagna& c) {
                          frmDettaglioProfilo.Show([&] {
                            return new TfrmDettaglioProfilo(frmGrafica, 0, c.posizione.x(), c.posizione.y());
                          });
                        },
                    .segui = [](const ContestoCompagna&) { frmDettaglioProfilo->SeguiGrafica(); },
                    .chiudi = [] { ChiudiDettaglioProfilo(); }});
}
