#include "controls/Zu_disegno.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <utility>
#include <vector>

#include "controls/Zu_commit.h"
#include "foundation/Zu_dxf.h"
#include "platform/Twmf_canvas.h"
#include "platform/qt/QtColor.h"
#include "platform/qt/TQtCanvas.h"
#include "platform/qt/TQtFont.h"

namespace {

// Sets OutputMode for one drawing and puts 0 back, whatever happens in it.
class OutputModeFor {
 public:
  explicit OutputModeFor(int mode) { OutputMode = mode; }
  ~OutputModeFor() { OutputMode = 0; }
  OutputModeFor(const OutputModeFor&) = delete;
  OutputModeFor& operator=(const OutputModeFor&) = delete;
};

TDeviceCaps MetafileCaps(QSize size, int dpi) {
  TDeviceCaps caps;
  caps.widthPx = size.width();
  caps.heightPx = size.height();
  caps.dpiX = caps.dpiY = dpi;
  return caps;
}

// The four one-pixel edges of a rubber band.
std::vector<QRect> Edges(const QRect& band) {
  const QRect b = band.normalized();
  std::vector<QRect> edges{QRect(b.left(), b.top(), b.width(), 1), QRect(b.left(), b.bottom(), b.width(), 1)};
  if (b.height() > 2)
    edges.insert(edges.end(), {QRect(b.left(), b.top() + 1, 1, b.height() - 2), QRect(b.right(), b.top() + 1, 1, b.height() - 2)});
  return edges;
}

// The drawing areas with a press in course.
std::vector<TZUDisegno*>& AreePremute() {
  static std::vector<TZUDisegno*> aree;
  return aree;
}

}  // namespace

TZUDisegno::TZUDisegno(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
  // Every pixel comes from the frame: nothing to clear first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

TZUDisegno::~TZUDisegno() { FinePressione(); }

void TZUDisegno::SetStrumento(TStrumentoDisegno* strumento) {
  if (strumento != strumento_) FinePressione();
  strumento_ = strumento;
}

void TZUDisegno::Ridisegna() {
  frameStale_ = true;
  update();
}

void TZUDisegno::SetSfondo(TColor color) {
  sfondo_ = color;
  Ridisegna();
}

// One rectangle around both bands is painted again: a region of thin strips
// would make the raster engine clip to a complex region, which costs more
// than copying the whole box from the frame.
void TZUDisegno::SetRubberBand(std::optional<QRect> band) {
  QRect dirty;
  if (band_) dirty |= band_->normalized().adjusted(-1, -1, 1, 1);
  if (band) dirty |= band->normalized().adjusted(-1, -1, 1, 1);
  band_ = band;
  update(dirty);
}

void TZUDisegno::Mappa(TMapping& mapping, QSize size) const {
  if (contenuto_) contenuto_->Mappa(mapping, size);
}

void TZUDisegno::Disegna(ZU_Dxf& dc) {
  if (contenuto_) contenuto_->Disegna(dc);
}

void TZUDisegno::DisegnaOverlay(TCanvas& canvas) {
  if (strumento_) strumento_->Overlay(canvas);
}

void TZUDisegno::mousePressEvent(QMouseEvent* e) {
  if (!strumento_) return QWidget::mousePressEvent(e);
  Premi(*e, false);
}

void TZUDisegno::mouseDoubleClickEvent(QMouseEvent* e) {
  if (!strumento_) return QWidget::mouseDoubleClickEvent(e);
  Premi(*e, true);
}

// Another button pressed during a press cancels the first; the new press
// goes on as any press (a right one may open the context menu). The press
// counts from before the tool hears of it, so that a popup the tool opens
// on it ends it.
//
// A press is a command on what the window shows: what the other windows
// hold typed is committed first, and a value or a rule they refuse stops
// it, the context menu of the same press included.
void TZUDisegno::Premi(const QMouseEvent& e, bool doppio) {
  AnnullaTrascinamento();
  pressioneRifiutata_ = !ConcludiInCorso();
  if (pressioneRifiutata_ || !strumento_) return;
  IniziaPressione(e.button());
  strumento_->Premi(e.button(), e.modifiers(), doppio, e.position().toPoint());
}

bool TZUDisegno::event(QEvent* e) {
  if (e->type() == QEvent::ContextMenu && static_cast<QContextMenuEvent*>(e)->reason() == QContextMenuEvent::Mouse &&
      std::exchange(pressioneRifiutata_, false)) {
    e->accept();
    return true;
  }
  return QWidget::event(e);
}

// The release went elsewhere (a menu took it): a move without the button
// held moves nothing.
void TZUDisegno::mouseMoveEvent(QMouseEvent* e) {
  if (!strumento_) return QWidget::mouseMoveEvent(e);
  if (PressioneInCorso() && !(e->buttons() & premuto_)) AnnullaTrascinamento();
  strumento_->Muovi(e->position().toPoint());
}

// Only the release of the press in course reaches the tool, and the press
// ends before it does: what the release asks (a message, a question) cannot
// cancel it half-way.
void TZUDisegno::mouseReleaseEvent(QMouseEvent* e) {
  if (!strumento_) return QWidget::mouseReleaseEvent(e);
  if (e->button() != premuto_) return;
  FinePressione();
  strumento_->Rilascia(e->button(), e->position().toPoint());
}

void TZUDisegno::keyPressEvent(QKeyEvent* e) {
  if (PressioneInCorso()) return e->accept();
  QWidget::keyPressEvent(e);
}

void TZUDisegno::IniziaPressione(Qt::MouseButton pulsante) {
  if (pulsante == Qt::NoButton) return;
  premuto_ = pulsante;
  AreePremute().push_back(this);
  QCoreApplication::instance()->installEventFilter(this);
}

void TZUDisegno::FinePressione() {
  if (!PressioneInCorso()) return;
  premuto_ = Qt::NoButton;
  std::erase(AreePremute(), this);
  QCoreApplication::instance()->removeEventFilter(this);
}

void TZUDisegno::AnnullaTrascinamento() {
  if (!PressioneInCorso()) return;
  FinePressione();
  if (strumento_) strumento_->Annulla();
}

void TZUDisegno::AnnullaTrascinamenti() {
  // Each cancel takes its area off the list.
  const std::vector<TZUDisegno*> aree = AreePremute();
  for (TZUDisegno* area : aree) area->AnnullaTrascinamento();
}

std::vector<const TZUDisegno*> TZUDisegno::AreeConPressione() {
  return {AreePremute().begin(), AreePremute().end()};
}

bool TZUDisegno::eventFilter(QObject* watched, QEvent* e) {
  const bool popup = e->type() == QEvent::Show && watched->isWidgetType() &&
                     static_cast<QWidget*>(watched)->windowType() == Qt::Popup;
  const bool disattivata = e->type() == QEvent::WindowDeactivate && watched == window();
  if (popup || disattivata) AnnullaTrascinamento();
  return QWidget::eventFilter(watched, e);
}

void TZUDisegno::wheelEvent(QWheelEvent* e) {
  if (!strumento_ || !strumento_->Rotella(PassiRotella(*e))) return QWidget::wheelEvent(e);
  e->accept();
}

TMapping TZUDisegno::MappingFor(QSize size) const {
  TMapping mapping(logicalDpiX());
  Mappa(mapping, size);
  return mapping;
}

TPoint TZUDisegno::DaDispositivo(QPoint device) const {
  return MappingFor(size()).DPtoLP({device.x(), device.y()});
}

QPoint TZUDisegno::ADispositivo(TPoint logical) const {
  const TPoint p = MappingFor(size()).LPtoDP(logical);
  return {p.x, p.y};
}

void TZUDisegno::DisegnaSu(TCanvas& canvas, QSize size, int outputMode) {
  const OutputModeFor mode(outputMode);
  canvas.Mapping() = MappingFor(size);
  ZU_Dxf dc(&canvas);
  Disegna(dc);
}

QImage TZUDisegno::Immagine(QSize size, std::optional<TColor> sfondo) {
  const QSize s = size.isEmpty() ? this->size() : size;
  QImage picture(s, QImage::Format_RGB32);
  picture.fill(ToQColor(sfondo.value_or(sfondo_)));
  TQtCanvas canvas(picture);
  DisegnaSu(canvas, s, 3);
  return picture;
}

std::string TZUDisegno::Metafile(QSize size) {
  const QSize s = size.isEmpty() ? this->size() : size;
  TWmfCanvas canvas(MetafileCaps(s, logicalDpiX()), QtTextMetrics);
  DisegnaSu(canvas, s, 3);
  return canvas.Bytes();
}

std::string TZUDisegno::MetafileSenzaMappa(QSize size) {
  const QSize s = size.isEmpty() ? this->size() : size;
  TWmfCanvas canvas(MetafileCaps(s, logicalDpiX()), QtTextMetrics);
  const OutputModeFor mode(0);
  ZU_Dxf dc(&canvas);
  Disegna(dc);
  return canvas.Bytes();
}

bool TZUDisegno::SalvaDxf(const std::string& path, std::string* error) {
  const OutputModeFor mode(2);
  QImage offscreen(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  offscreen.fill(ToQColor(sfondo_));
  TQtCanvas canvas(offscreen);
  canvas.Mapping() = MappingFor(offscreen.size());
  ZU_Dxf dc(&canvas);
  if (!dc.OpenDxf(path, error)) return false;
  Disegna(dc);
  return dc.CloseDxf(error);
}

void TZUDisegno::DrawFrame() {
  if (frame_.size() != size()) frame_ = QImage(size(), QImage::Format_RGB32);
  frame_.fill(ToQColor(sfondo_));
  {
    TQtCanvas canvas(frame_);
    canvas.Mapping() = MappingFor(size());
    ZU_Dxf dc(&canvas);
    Disegna(dc);
  }
  frameStale_ = false;
  ++framesDrawn_;
}

void TZUDisegno::paintEvent(QPaintEvent* event) {
  if (frameStale_ || frame_.size() != size()) DrawFrame();
  {
    // Each rectangle of the region is painted whole, so clipping to the
    // region (slow in the raster engine) is not needed: the frame beneath,
    // then the band's edges within it, one pixel wide and inverted (filled
    // spans invert quickly; a stroked outline does not).
    QPainter painter(this);
    painter.setClipping(false);
    const std::vector<QRect> edges = band_ ? Edges(*band_) : std::vector<QRect>();
    for (const QRect& r : event->region()) {
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.drawImage(r, frame_, r);
      painter.setCompositionMode(QPainter::RasterOp_NotDestination);
      for (const QRect& edge : edges)
        if (const QRect part = edge & r; !part.isEmpty()) painter.fillRect(part, Qt::black);
    }
  }
  TQtCanvas canvas(*this);
  canvas.Mapping() = MappingFor(size());
  DisegnaOverlay(canvas);
}

void TZUDisegno::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  frameStale_ = true;
}

void TZUDisegno::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (event->isAccepted()) emit Closed();
}

int TZUDisegno::PassiRotella(const QWheelEvent& event) {
  rotella_ += event.angleDelta().y();
  const int passi = rotella_ / 120;
  rotella_ -= passi * 120;
  return passi;
}
