/*
 * Shows the M-N domain diagram in a tool window with its own zoom, pan, font and colour commands.
 * The window asks its source function for the domain whenever it measures or draws. The view state
 * lives in `vista`: the commands, keys, wheel and mouse handlers change it, then ask the drawing
 * area to repaint. The drawing area builds its mapping from that same state and hands its mouse
 * events back to the window. Choosing a drag mode only sets a flag, on which the next press, move
 * and release act.
 */
#include "app/GraficaDominio.h"

#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <optional>

#include "app/IconeGrafica.h"
#include "controls/Zu_disegno.h"
#include "drawing/DisegnaDominio.h"
#include "drawing/EstensioniViste.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "model/Armatura.h"
#include "model/Dati2.h"
#include "model/LogFont.h"
#include "platform/Services.h"
#include "platform/qt/TQtImage.h"

TSingleWindow<TfrmGraficaDominio> frmGraficaDominio;

namespace {

// Pixels of vertical movement that make one step of the dynamic zoom.
constexpr int kPassoZoomDinamico = 20;
// The font dialog's size at creation, points.
constexpr int kPuntiFont = 8;
// The domain's bounds are widened about the origin by this factor.
constexpr double kAllargamento = 1.2;

// Reads the literals as UTF-8, which accented hints such as "Giù" need.
QString Qs(const char* s) { return QString::fromUtf8(s); }

// `tratto` counts from 0 and is shown from 1: index 0 of several gives "tratto 1". With a single
// one the number is left out, and no index at all means the wall.
std::string Titolo(std::optional<int> tratto) {
  const bool inglese = Lingua != 0;
  if (!tratto) return inglese ? "Domain sections diagram (M-N) wall" : "Diagramma M-N muro";
  if (ArmaturaParatia.nTratti > 1)
    return (inglese ? "Domain sections diagram (M-N) * trait " : "Diagramma M-N * Armatura tratto ") +
           std::to_string(*tratto + 1);
  return inglese ? "Domain sections diagram (M-N)" : "Diagramma M-N";
}

}  // namespace

// The drawing area above the tool bar: the domain through the window's
// mapping, the zoom window over it, the mouse handed to the window.
class TSuperficieDominio : public TZUDisegno {
 public:
  explicit TSuperficieDominio(TfrmGraficaDominio& f) : TZUDisegno(&f), f_(f) {
    setObjectName(QStringLiteral("Superficie"));
    setMouseTracking(true);
  }

 protected:
  void Mappa(TMapping& mapping, QSize size) const override {
    // Worked out from `vista` at each call, so a command has only to change `vista` and repaint.
    ImpostaMappatura(mapping, f_.vista, size.width(), size.height());
  }
  void Disegna(ZU_Dxf& dc) override { f_.Disegna(dc); }
  void mousePressEvent(QMouseEvent* e) override { f_.FormMouseDown(e->button(), e->position().toPoint()); }
  // A second press is a press.
  void mouseDoubleClickEvent(QMouseEvent* e) override { f_.FormMouseDown(e->button(), e->position().toPoint()); }
  void mouseMoveEvent(QMouseEvent* e) override { f_.FormMouseMove(e->position().toPoint()); }
  void mouseReleaseEvent(QMouseEvent* e) override { f_.FormMouseUp(e->position().toPoint()); }
  void wheelEvent(QWheelEvent* e) override {
    if (const int passi = PassiRotella(*e)) f_.FormMouseWheel(passi);
  }
  void resizeEvent(QResizeEvent* e) override {
    // The base class handles its new size first; then the window centres the drawing again.
    TZUDisegno::resizeEvent(e);
    f_.Ridimensionata();
  }

 private:
  TfrmGraficaDominio& f_;
};

// The order matters: the drawing area must exist before SetDominio, which repaints it, and the
// fonts are made before that first repaint is asked for.
TfrmGraficaDominio::TfrmGraficaDominio(QWidget* owner, std::optional<int> tratto, Sorgente dominio)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint), dominio_(std::move(dominio)), tratto_(tratto) {
  setObjectName(QStringLiteral("frmGraficaDominio"));
  setAttribute(Qt::WA_DeleteOnClose);
  vista = VistaGrafica{};
  vista.Vista = kRigaFontDominio;
  vista.sfondo = 0;  // the colour dialog starts on black until the first choice
  superficie_ = new TSuperficieDominio(*this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(superficie_, 1);
  layout->addWidget(Barra());
  Copiaimmagine1 = new QAction(Qs("Copia immagine "), this);
  Copiaimmagine1->setObjectName(QStringLiteral("Copiaimmagine1"));
  Copiaimmagine1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)});
  // The copy keys work only while the focus is in this window or its children.
  Copiaimmagine1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(Copiaimmagine1, &QAction::triggered, this, &TfrmGraficaDominio::CopiaImmagine);
  // Added to the window for its shortcuts, and below to the drawing area for its context menu.
  addAction(Copiaimmagine1);
  superficie_->setContextMenuPolicy(Qt::ActionsContextMenu);
  superficie_->addAction(Copiaimmagine1);
  fontDialogo_.name = "Times New Roman";
  fontDialogo_.height = AltezzaPunti(kPuntiFont);
  CreaFont();
  // Item 1 of the layout is the tool bar: its height is added so that the drawing area itself gets
  // 524 pixels.
  resize(808, 524 + layout->itemAt(1)->sizeHint().height());
  SetDominio(tratto);
}

// Makes an action that runs `slot` on this window. With a null `barra` it gets no button and
// serves as a menu item; its object name is also the name its picture is looked up by.
QAction* TfrmGraficaDominio::Comando(QToolBar* barra, const char* nome, const char* hint,
                                     void (TfrmGraficaDominio::*slot)(), bool checkable) {
  auto* a = new QAction(IconaGrafica(nome), Qs(hint), this);
  a->setObjectName(Qs(nome));
  a->setCheckable(checkable);
  connect(a, &QAction::triggered, this, [this, slot] { (this->*slot)(); });
  if (barra) {
    barra->addAction(a);
    if (QWidget* b = barra->widgetForAction(a)) {
      b->setObjectName(Qs(nome));
      // Clicking a button leaves the keyboard focus where it was, so the arrow keys go on moving
      // the drawing.
      b->setFocusPolicy(Qt::NoFocus);
    }
  }
  return a;
}

// A button that repeats the checked item of its drop-down menu, the first
// checked at the start, whose picture it shows.
QAction* TfrmGraficaDominio::ATendina(QToolBar* barra, const char* nome, const char* hint,
                                      void (TfrmGraficaDominio::*slot)(), std::initializer_list<QAction*> voci) {
  // `nome` must begin with a two-letter prefix, which is skipped: "btZoom" names its menu
  // "MenuZoom".
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("Menu") + Qs(nome + 2));
  menu->addActions(voci);
  // `voci` must hold at least one item, as the first is read unconditionally.
  QAction* primo = *voci.begin();
  primo->setChecked(true);
  QAction* a = Comando(barra, nome, hint, slot);
  a->setIcon(primo->icon());
  a->setMenu(menu);
  // The button's face runs the command; only its arrow opens the menu.
  if (auto* t = qobject_cast<QToolButton*>(barra->widgetForAction(a))) t->setPopupMode(QToolButton::MenuButtonPopup);
  return a;
}

QToolBar* TfrmGraficaDominio::Barra() {
  auto* b = new QToolBar(this);
  b->setObjectName(QStringLiteral("ToolBar1"));
  b->setStyleSheet(QStringLiteral("QToolBar { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                  "stop:0 rgb(166, 202, 240), stop:1 white); }"));
  using T = TfrmGraficaDominio;
  // The items are made with no bar of their own and must exist before ATendina collects them into
  // a menu.
  Zoomp = Comando(nullptr, "Zoomp", "Zoom +", &T::ZoompClick, true);
  Zoomm = Comando(nullptr, "Zoomm", "Zoom -", &T::ZoommClick, true);
  Zoomf = Comando(nullptr, "Zoomf", "Zoom finestra", &T::ZoomfClick, true);
  ZoomD1 = Comando(nullptr, "ZoomD1", "Zoom dinamico", &T::ZoomD1Click, true);
  Zoomt = Comando(nullptr, "Zoomt", "Zoom tutto", &T::ZoomtClick, true);
  btZoom = ATendina(b, "btZoom", "Zoom", &T::btZoomClick, {Zoomp, Zoomm, Zoomf, ZoomD1, Zoomt});
  Left = Comando(nullptr, "Left", "Sinistra", &T::LeftClick, true);
  Right = Comando(nullptr, "Right", "Destra", &T::RightClick, true);
  Up = Comando(nullptr, "Up", "Su", &T::UpClick, true);
  Down = Comando(nullptr, "Down", "Giù", &T::DownClick, true);
  btMuovi = ATendina(b, "btMuovi", "Sposta", &T::btMuoviClick, {Left, Right, Up, Down});
  btPan = Comando(b, "btPan", "Pan", &T::btPanClick, true);
  b->addSeparator();
  btChar = Comando(b, "btChar", "Caratteri", &T::btCharClick);
  btColor = Comando(b, "btColor", "Colore", &T::btColorClick);
  return b;
}

// ---- domain, extents, fonts ----------------------------------------------------------------

void TfrmGraficaDominio::SetDominio(std::optional<int> tratto) {
  tratto_ = tratto;
  setWindowTitle(QString::fromStdString(Titolo(tratto)));
  CalcolaEstensioni();
  Ridisegna();
}

// The bounds are scaled about the origin, not about their centre.
void TfrmGraficaDominio::CalcolaEstensioni() {
  // The source may be empty or return null; the view then gets the extents of a default
  // Estensioni.
  const DisegnaDominio* d = dominio_ ? dominio_() : nullptr;
  Estensioni e;
  if (d) {
    // Truncation is towards zero: a minimum of -99 becomes -118.8 and is stored as -118, a maximum
    // of 200 becomes 240.
    e.xmin = std::int32_t(std::trunc(d->MinimoDisegno.x * kAllargamento));
    e.ymin = std::int32_t(std::trunc(d->MinimoDisegno.y * kAllargamento));
    e.xmax = std::int32_t(std::trunc(d->MassimoDisegno.x * kAllargamento));
    e.ymax = std::int32_t(std::trunc(d->MassimoDisegno.y * kAllargamento));
  }
  ImpostaEstensioni(vista, e, MargineViste());
}

void TfrmGraficaDominio::CreaFont() {
  // This writes into the shared font table, not a copy: every font of the domain's row becomes the
  // dialog's font. The row's colours are only read, so they stay as they were.
  FONT_DISEGNO& riga = FontDisegno[std::size_t(kRigaFontDominio)];
  TFont dialogo = fontDialogo_;
  // Cleared on the local copy only, so that the row's text is horizontal.
  dialogo.escapement = 0;
  for (LOGFONTA& f : riga.font) f = LogFontDaDialogo(dialogo);
  // The same index is used for the view's fonts and the row's, so the row needs at least as many
  // slots as the view.
  for (std::size_t k = 0; k < vista.font.size(); ++k)
    vista.font[k] = CreateFontFromLog(FontDaLogFont(riga.font[k], riga.colore[k]), riga.colore[k]);
}

// The label of the design points in the diagram-dimension font, the axis
// letters in the diagram-text font.
void TfrmGraficaDominio::Disegna(ZU_Dxf& dc) {
  // The drawing context receives pointers into `vista`, not copies, so the fonts must stay in
  // place while it draws.
  for (std::size_t k = 0; k < vista.font.size(); ++k) dc.ViewFonts[k] = &vista.font[k];
  if (DisegnaDominio* d = dominio_ ? dominio_() : nullptr) d->Draw(&dc, &vista.font[3], &vista.font[1]);
}

void TfrmGraficaDominio::Ridisegna() { superficie_->Ridisegna(); }

// ---- zoom and move ------------------------------------------------------------------------

// The command checks its item, shows its picture on the button and is what
// the button repeats.
void TfrmGraficaDominio::ComandoZoom(QAction* voce, void (TfrmGraficaDominio::*comando)()) {
  // Every mark is set again, not just the new one: Qt toggles a checkable item when it is clicked,
  // so choosing the checked item again would otherwise leave none marked.
  for (QAction* a : {Zoomp, Zoomm, Zoomf, ZoomD1, Zoomt}) a->setChecked(a == voce);
  btZoom->setIcon(voce->icon());
  zoom_ = comando;
}

// Runs the last zoom command chosen, through the member pointer that ComandoZoom stored.
void TfrmGraficaDominio::btZoomClick() { (this->*zoom_)(); }

void TfrmGraficaDominio::ZoompClick() {
  ComandoZoom(Zoomp, &TfrmGraficaDominio::ZoompClick);
  ZoomPiu(vista);
  Ridisegna();
}

void TfrmGraficaDominio::ZoommClick() {
  ComandoZoom(Zoomm, &TfrmGraficaDominio::ZoommClick);
  // A false answer from ZoomMeno is taken as no change, so nothing is repainted.
  if (ZoomMeno(vista)) Ridisegna();
}

void TfrmGraficaDominio::ZoomfClick() {
  ComandoZoom(Zoomf, &TfrmGraficaDominio::ZoomfClick);
  // Nothing is zoomed yet: the flag makes the next press start a band, and FormMouseUp clears it,
  // so the command serves for one band.
  vista.modoZoom = 1;
  vista.modoPan = 0;
  vista.modoZoomDinamico = 0;
}

void TfrmGraficaDominio::ZoomD1Click() {
  ComandoZoom(ZoomD1, &TfrmGraficaDominio::ZoomD1Click);
  vista.modoZoomDinamico = 1;
  // Pan must be off here, because FormMouseDown prefers it when both flags are set.
  vista.modoPan = 0;
  vista.modoZoom = 0;
}

void TfrmGraficaDominio::ZoomtClick() {
  ComandoZoom(Zoomt, &TfrmGraficaDominio::ZoomtClick);
  // The domain is measured again, so the fit follows what the source returns now.
  CalcolaEstensioni();
  vista.panX = vista.panY = 0;
  Ridisegna();
}

// `dx` and `dy` give the direction, with +1 for right and up. The arrow keys come through here
// too, so after a key press the button shows and repeats that direction.
void TfrmGraficaDominio::ComandoSposta(QAction* voce, void (TfrmGraficaDominio::*comando)(), int dx, int dy) {
  for (QAction* a : {Left, Right, Up, Down}) a->setChecked(a == voce);
  btMuovi->setIcon(voce->icon());
  muovi_ = comando;
  Sposta(vista, dx, dy);
  Ridisegna();
}

void TfrmGraficaDominio::btMuoviClick() { (this->*muovi_)(); }
void TfrmGraficaDominio::LeftClick() { ComandoSposta(Left, &TfrmGraficaDominio::LeftClick, -1, 0); }
void TfrmGraficaDominio::RightClick() { ComandoSposta(Right, &TfrmGraficaDominio::RightClick, 1, 0); }
void TfrmGraficaDominio::UpClick() { ComandoSposta(Up, &TfrmGraficaDominio::UpClick, 0, 1); }
void TfrmGraficaDominio::DownClick() { ComandoSposta(Down, &TfrmGraficaDominio::DownClick, 0, -1); }

void TfrmGraficaDominio::btPanClick() {
  vista.modoZoomDinamico = 0;
  // The button is already toggled when its command runs, so isChecked() gives the new state.
  vista.modoPan = btPan->isChecked() ? 1 : 0;
}

// Resizing keeps the zoom and centres the drawing again.
void TfrmGraficaDominio::Ridimensionata() {
  vista.panX = vista.panY = 0;
  Ridisegna();
}

// ---- fonts, colour, copy ---------------------------------------------------------------

// Whatever the dialog answers, the fonts are made again from its font.
void TfrmGraficaDominio::btCharClick() {
  // A cancelled dialog leaves the previous font in place, which is then applied again.
  if (const std::optional<TFont> f = Platform().ChooseFont(fontDialogo_)) fontDialogo_ = *f;
  CreaFont();
  Ridisegna();
}

void TfrmGraficaDominio::btColorClick() {
  const std::optional<TColor> c = Platform().ChooseColor(vista.sfondo);
  if (!c) return;
  // Kept in the view so that the next colour dialog starts from it; the drawing area is given its
  // own copy to paint with.
  vista.sfondo = *c;
  superficie_->SetSfondo(*c);
  // This also clears the pan, so a new colour centres the drawing again.
  Ridimensionata();
}

void TfrmGraficaDominio::CopiaImmagine() {
  bool copiata = false;
  // An exception ends in the same message as an empty image or a clipboard that refuses it.
  try {
    const QImage immagine = superficie_->Immagine();
    // The null test comes first, so an empty image never reaches the clipboard. The temporary view
    // lives to the end of the statement, long enough for the call that uses its pixels.
    copiata = !immagine.isNull() && Platform().SetClipboardImage(TQtRgbView(immagine).Pixels());
  } catch (const std::exception&) {
    copiata = false;
  }
  if (!copiata) MsgOk("Copiatura negli Appunti fallita!", "");
}

// ---- mouse, wheel, keys ------------------------------------------------------------------

void TfrmGraficaDominio::FormMouseDown(Qt::MouseButton button, QPoint device) {
  // The middle button pans until it is released, whatever the mode.
  const bool centrale = button == Qt::MiddleButton;
  if (centrale) vista.modoPan = 1;
  // The window zoom takes the press before the other modes, except from the middle button, which
  // can pan even while a band is awaited.
  if (vista.modoZoom && !centrale) {
    const TMapping m = superficie_->Mappatura();
    BeginZoomRect(&m, &vista, device.x(), device.y());
    MostraBanda();
    return;
  }
  if (vista.modoPan || vista.modoZoomDinamico) {
    // Kept in device pixels: panning shifts the mapping, so a stored drawing point would no longer
    // match the same place on the screen.
    vista.ultimoMouse = {device.x(), device.y()};
    vista.trascinamento = vista.modoPan ? TRASCINA_PAN : TRASCINA_ZOOM;
  }
}

void TfrmGraficaDominio::FormMouseMove(QPoint device) {
  // A band being drawn comes before any drag; its end is kept in drawing units.
  if (vista.zoomAttivo) {
    vista.fineZoom = superficie_->DaDispositivo(device);
    MostraBanda();
    return;
  }
  if (vista.trascinamento == TRASCINA_PAN) {
    // Both points are converted with the mapping in force before this move, so their difference is
    // the pure movement in drawing units. At 3 units a pixel, 10 pixels to the right add 30 to
    // panX.
    const TPoint p = superficie_->DaDispositivo(device);
    const TPoint ultimo = superficie_->DaDispositivo({vista.ultimoMouse.x, vista.ultimoMouse.y});
    vista.panX += p.x - ultimo.x;
    vista.panY += p.y - ultimo.y;
    vista.ultimoMouse = {device.x(), device.y()};
    Ridisegna();
    return;
  }
  if (vista.trascinamento == TRASCINA_ZOOM) {
    // Upward movement is negative and zooms in. Below 20 pixels the reference point is not moved,
    // so small moves add up: two of 12 pixels make one step at the second.
    const int dy = device.y() - vista.ultimoMouse.y;
    if (std::abs(dy) < kPassoZoomDinamico) return;
    // Once per move, whatever the distance.
    if (dy < 0)
      ZoompClick();
    else
      ZoommClick();
    // Movement beyond the threshold is dropped: one jump of 65 pixels makes one step, not three.
    vista.ultimoMouse.y = device.y();
  }
}

void TfrmGraficaDominio::FormMouseUp(QPoint device) {
  if (vista.trascinamento == TRASCINA_PAN) {
    // The release of any button ends the drag.
    vista.trascinamento = TRASCINA_NESSUNO;
    // A middle-button pan lasts one drag.
    vista.modoPan = btPan->isChecked() ? 1 : 0;
    Ridisegna();
    return;
  }
  if (vista.trascinamento == TRASCINA_ZOOM) {
    vista.trascinamento = TRASCINA_NESSUNO;
    Ridisegna();
    return;
  }
  // A release with neither a drag nor a band under way changes nothing.
  if (!vista.zoomAttivo) return;
  // The mode ends even if the band turns out too small; the command must be chosen again for
  // another try.
  vista.modoZoom = 0;
  vista.zoomAttivo = 0;
  // The release point must be stored before the check and the zoom below, which both work from
  // `vista`.
  vista.fineZoom = superficie_->DaDispositivo(device);
  superficie_->SetRubberBand(std::nullopt);
  // A click, or a band of a pixel or two, keeps the zoom.
  if (!ZoomRectValido(superficie_->Mappatura(), vista)) return;
  EndZoomRect(&vista);
  Ridisegna();
}

void TfrmGraficaDominio::MostraBanda() {
  // The corners are held in drawing units and turned back into pixels here. Normalizing lets the
  // band be dragged in any direction.
  const QPoint a = superficie_->ADispositivo(vista.inizioZoom);
  const QPoint b = superficie_->ADispositivo(vista.fineZoom);
  superficie_->SetRubberBand(QRect(a, b).normalized());
}

// The zoom items keep their check marks.
void TfrmGraficaDominio::FormMouseWheel(int passi) {
  // Negative steps zoom in and positive ones zoom out: -3 calls ZoomPiu three times. Zooming out
  // stops at the first step ZoomMeno refuses, and the repaint comes once, after the last step.
  for (int i = 0; i < std::abs(passi); ++i) {
    if (passi < 0)
      ZoomPiu(vista);
    else if (!ZoomMeno(vista))
      break;
  }
  Ridisegna();
}

// Returns true when the key was used. Plus and minus count only from the numeric keypad; those of
// the main keys are left to the base class.
bool TfrmGraficaDominio::FormKeyDown(int key, Qt::KeyboardModifiers mods) {
  const bool tastierino = mods & Qt::KeypadModifier;
  switch (key) {
    case Qt::Key_Home: ZoomtClick(); return true;
    case Qt::Key_Left: LeftClick(); return true;
    case Qt::Key_Right: RightClick(); return true;
    case Qt::Key_Up: UpClick(); return true;
    case Qt::Key_Down: DownClick(); return true;
    case Qt::Key_Plus:
      if (!tastierino) return false;
      ZoompClick();
      return true;
    case Qt::Key_Minus:
      if (!tastierino) return false;
      ZoommClick();
      return true;
    default: return false;
  }
}

void TfrmGraficaDominio::keyPressEvent(QKeyEvent* event) {
  if (!FormKeyDown(event->key(), event->modifiers())) QWidget::keyPressEvent(event);
}

void TfrmGraficaDominio::closeEvent(QCloseEvent* event) {
  // Sent before the base class handles the event, while the window still exists: it deletes itself
  // once closed.
  emit Closed();
  QWidget::closeEvent(event);
}
