/*
 * Shows a page layout on a scaled picture of the printer's sheet, lets drawings and captions be
 * moved, cut, pasted, centred and deleted there, and prints the pages. The window is both the
 * content and the mouse tool of area_: it draws the page, and presses, moves and releases change
 * the layout in page units. selezionato_ and tagliato_ are indexes into the layout's drawings, so
 * they are dropped whenever a deletion shifts them. After a change the page is redrawn and, where
 * positions or drawings changed, the open drawing list is refreshed.
 */
#include "drawing/ui/U_frmpreview.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPdfWriter>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "controls/Zu_runner.h"
#include "drawing/Didascalie.h"
#include "drawing/Disegno_comune.h"
#include "drawing/Pagine.h"
#include "drawing/ui/U_frmelencodisegni.h"
#include "drawing/ui/U_frmscala.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_file.h"
#include "foundation/Zu_formato.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_utility.h"
#include "foundation/Zu_unita.h"
#include "model/Impaginatore.h"
#include "model/LavoroAperto.h"
#include "platform/qt/QtStampante.h"
#include "platform/qt/TQtCanvas.h"

// Index in kScaleAnteprima from which the − and + buttons step. Being global, it outlives the
// window and the next preview goes on from it.
std::int32_t PassoScalaAnteprima = 1;

namespace {

constexpr int kUltimoPassoScala = int(std::size(kScaleAnteprima)) - 1;
// Pixels around the sheet: a fortieth of the window's height.
constexpr int kFrazioneMargine = 40;
// The circle on a frame's top edge: a fiftieth of the drawing's height.
constexpr int kFrazioneCerchio = 50;
// Pixels of slack around a frame repainted from the cached frame.
constexpr int kBordoRiquadro = 3;

const TColor kColoreSelezione = clRed;

QString Qs(const std::string& s) { return QString::fromStdString(s); }

// The scale as short as it reads back: 100, 62.5.
std::string TestoBreve(double v) {
  if (!Stampabile(v)) return kNumeroNonCalcolabile;
  char buffer[32];
  // Without a precision, to_chars writes the shortest digits that read back to the same double,
  // which fit in 32 characters. It writes a point whatever the locale, hence the replacement
  // below.
  const auto fine = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  std::string testo(buffer, fine);
  std::replace(testo.begin(), testo.end(), '.', DecimalSeparator());
  return testo;
}

std::string Centimetri(double v) { return FormatMostrato(v, 5, 2); }

// The printer's sheet in millimetres, from its pixels and resolution.
double MmFoglio(int pixel, int dpi) { return dpi > 0 ? pixel * 25.4 / dpi : 0; }

// The print job on a printer, or on a PDF: one canvas for its sheets.
class FogliStampante : public TFogliStampa {
 public:
  // Both references are borrowed and must concern the same device: the canvas paints on it while
  // fogli turns its pages.
  FogliStampante(TCanvas& canvas, QPagedPaintDevice& fogli) : canvas_(canvas), fogli_(fogli) {}
  TCanvas& Tela() override { return canvas_; }
  bool NuovoFoglio() override { return fogli_.newPage(); }

 private:
  TCanvas& canvas_;
  QPagedPaintDevice& fogli_;
};

bool LavoroFallito(const QPrinter& printer) {
  return printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted;
}

}  // namespace

// ---- building --------------------------------------------------------------------

TfrmPreview::TfrmPreview(QWidget* parent, TProprietarioDisegni* owner, const std::vector<std::string>* viewNames,
                         IMPAGINATORE* layout, QPrinter* printer)
    : QDialog(parent),
      owner_(owner),
      nomi_(viewNames),
      layout_(layout),
      printer_(printer ? printer : &StampanteCorrente()),
      caps_(PrinterCaps(*printer_)),
      english_(Lingua != 0) {
  setObjectName(QStringLiteral("frmPreview"));
  setWindowTitle(english_ ? QStringLiteral("Preview") : QStringLiteral("Anteprima di stampa"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
  auto* layoutFinestra = new QVBoxLayout(this);
  layoutFinestra->setContentsMargins(0, 0, 0, 0);
  layoutFinestra->setSpacing(0);
  // Made first because it puts the command bar at the top of the window layout; the bar it returns
  // is added after the sheet's field and so ends at the bottom.
  QToolBar* stato = CreaComandi();
  campo_ = new QWidget(this);
  campo_->setObjectName(QStringLiteral("Campo"));
  campo_->setAutoFillBackground(true);
  QPalette grigio = campo_->palette();
  grigio.setColor(QPalette::Window, QColor(128, 128, 128));
  campo_->setPalette(grigio);
  // The sheet is not in a Qt layout, so its size follows the field only through the resize events
  // caught by eventFilter.
  campo_->installEventFilter(this);
  layoutFinestra->addWidget(campo_, 1);
  layoutFinestra->addWidget(stato);
  foglio_ = new QFrame(campo_);
  foglio_->setObjectName(QStringLiteral("PanelPagina"));
  foglio_->setAutoFillBackground(true);
  QPalette bianco = foglio_->palette();
  bianco.setColor(QPalette::Window, Qt::white);
  foglio_->setPalette(bianco);
  foglio_->setFrameStyle(QFrame::Box | QFrame::Plain);
  area_ = new TZUDisegno(foglio_);
  area_->setObjectName(QStringLiteral("PanelGrph"));
  // Without tracking, Qt sends moves only while a button is down and the pointer's coordinates
  // would stand still.
  area_->setMouseTracking(true);
  area_->SetContenuto(this);
  area_->SetStrumento(this);
  area_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(area_, &QWidget::customContextMenuRequested, this, [this](QPoint p) { Popup(area_->mapToGlobal(p)); });

  // Placed before the counts are shown, since laying out can change the number of pages.
  layout_->Impagina(W(), H());
  MostraScala();
  MostraConteggi();
  // Centring runs over every page, and the window then opens on the last one; with no pages the
  // index stays 0 instead of -1.
  if (layout_->centraV == 1) {
    for (int p = 0; p < layout_->nPagine; ++p) layout_->CentraV(H(), p);
    pagina_ = std::max(0, layout_->nPagine - 1);
  }
  MostraPagina();
  if (english_) TestiInglesi();
  // Without a window manager maximising does nothing and the window would
  // open as tall as its tool bar: it takes the screen's free area itself.
  if (const QScreen* schermo = screen()) setGeometry(schermo->availableGeometry());
  setWindowState(Qt::WindowMaximized);
}

// The area outlives the window's own members, as a child widget.
TfrmPreview::~TfrmPreview() {
  area_->SetContenuto(nullptr);
  area_->SetStrumento(nullptr);
  // Covers a window destroyed without passing through done(): the list's callback holds this
  // window's pointer.
  if (frmElencoDisegni) frmElencoDisegni->close();
}

void TfrmPreview::done(int result) {
  // Accepting, rejecting and closing a QDialog all pass through here, so the list goes with the
  // preview whichever way it ends.
  if (frmElencoDisegni) frmElencoDisegni->close();
  QDialog::done(result);
}

// A null hintEn means that the hint serves both languages. The text is read as UTF-8 because some
// labels are arrows or a minus sign.
QToolButton* TfrmPreview::Comando(const char* name, const char* testo, const char* hint, const char* hintEn) {
  auto* button = new QToolButton(this);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(QString::fromUtf8(testo));
  button->setToolTip(QString::fromUtf8(english_ && hintEn ? hintEn : hint));
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setAutoRaise(true);
  return button;
}

QLabel* TfrmPreview::Pannello(const char* name, int larghezza) {
  auto* panel = new QLabel(this);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setAlignment(Qt::AlignCenter);
  panel->setMinimumWidth(larghezza);
  return panel;
}

// The commands on the top tool bar; the pointer and the counts on the
// bottom one, which is returned.
QToolBar* TfrmPreview::CreaComandi() {
  auto* barra = new QToolBar(this);
  barra->setObjectName(QStringLiteral("ToolBar1"));
  // This is the dialog's Qt layout, not the page layout held in layout_.
  layout()->addWidget(barra);
  auto* stato = new QToolBar(this);
  stato->setObjectName(QStringLiteral("ToolBar2"));
  // Adds a button to the top bar and ties its click to a method of this window. The method pointer
  // is captured by value because the connection outlives this call.
  auto aggiungi = [&](QToolButton* b, void (TfrmPreview::*click)()) {
    barra->addWidget(b);
    connect(b, &QToolButton::clicked, this, [this, click] { (this->*click)(); });
    return b;
  };
  btSelez_ = aggiungi(Comando("btSelez", "Seleziona", "Seleziona singolo disegno", "Select single drawing"),
                      &TfrmPreview::btSelezClick);
  btPan_ = aggiungi(Comando("btPan", "Sposta", "Sposta", "Move"), &TfrmPreview::btPanClick);
  btSelez_->setCheckable(true);
  btPan_->setCheckable(true);
  panel1_ = Pannello("Panel1", 200);
  panel1_->setText(QStringLiteral("---"));
  stato->addWidget(panel1_);
  btsnap_ = aggiungi(Comando("btsnap", "   SNAP   ", "   SNAP   ", nullptr), &TfrmPreview::btsnapClick);
  btsnap_->setCheckable(true);
  btsnap_->setChecked(layout_->snap != 0);
  barra->addSeparator();
  aggiungi(Comando("btDelS", "Elimina", "Elimina singolo disegno", "Delete single drawing"), &TfrmPreview::btDelSClick);
  aggiungi(Comando("btDel", "Cancella tutti", "Cancella tutti", "Delete all drawing"), &TfrmPreview::btDelClick);
  aggiungi(Comando("btElenco", "Elenco", "Elenco disegni", "Drawing list"), &TfrmPreview::btElencoClick);
  panel3_ = Pannello("Panel3", 220);
  stato->addWidget(panel3_);
  barra->addSeparator();
  aggiungi(Comando("pageprec", "◀", "", nullptr), &TfrmPreview::pageprecClick);
  panelPage_ = Pannello("PanelPage", 40);
  barra->addWidget(panelPage_);
  aggiungi(Comando("pagesucc", "▶", "", nullptr), &TfrmPreview::pagesuccClick);
  aggiungi(Comando("btCentraH", "Centra H", "Centra H", "Centers H"), &TfrmPreview::btCentraHClick);
  aggiungi(Comando("btCentraV", "Centra V", "Centra V", "Centers V"), &TfrmPreview::btCentraVClick);
  barra->addSeparator();
  aggiungi(Comando("btM", "−", "Decrementa scala", "Decreases scale"), &TfrmPreview::btMClick);
  panelScala_ = Pannello("PanelScala", 90);
  barra->addWidget(panelScala_);
  aggiungi(Comando("btP", "+", "Incrementa scala", "Increases scale"), &TfrmPreview::btPClick);
  aggiungi(Comando("btscala", "Opzioni", "Opzioni", "Options"), &TfrmPreview::btscalaClick);
  barra->addSeparator();
  aggiungi(Comando("btSetup", "Setup", "Setup stampante", "Setup"), &TfrmPreview::btSetupClick);
  aggiungi(Comando("btStampa", "Stampa", "Stampa", "Print"), &TfrmPreview::btStampaClick);
  // Connected by hand, since its click calls a free function and aggiungi takes only methods of
  // this window.
  QToolButton* aiuto = Comando("ToolButton1", "?", "Help", nullptr);
  barra->addWidget(aiuto);
  connect(aiuto, &QToolButton::clicked, this, [] { HelpContext(kHelpAnteprima); });

  popup_ = new QMenu(this);
  popup_->setObjectName(QStringLiteral("PopupMenu1"));
  taglia_ = popup_->addAction(QStringLiteral("Taglia"));
  taglia_->setObjectName(QStringLiteral("Taglia1"));
  incolla_ = popup_->addAction(QStringLiteral("Incolla"));
  incolla_->setObjectName(QStringLiteral("Incolla1"));
  connect(taglia_, &QAction::triggered, this, [this] { Taglia1Click(); });
  connect(incolla_, &QAction::triggered, this, [this] { Incolla1Click(); });
  return stato;
}

// Finds the buttons by object name, so it must run after CreaComandi. Buttons not in the table
// keep the text they were made with.
void TfrmPreview::TestiInglesi() {
  const struct {
    const char* name;
    const char* testo;
  } testi[] = {{"btSelez", "Select"}, {"btPan", "Move"},       {"btDelS", "Delete"}, {"btDel", "Delete all"},
               {"btElenco", "List"},  {"btscala", "Options"}, {"btStampa", "Print"}};
  for (const auto& t : testi)
    if (auto* b = findChild<QToolButton*>(QString::fromLatin1(t.name))) b->setText(QString::fromLatin1(t.testo));
  taglia_->setText(QStringLiteral("Cut"));
  incolla_->setText(QStringLiteral("Paste"));
}

bool TfrmPreview::eventFilter(QObject* watched, QEvent* event) {
  // Only reacts to the resize; the event still goes on to the field.
  if (watched == campo_ && event->type() == QEvent::Resize) DimensionaFoglio();
  return QDialog::eventFilter(watched, event);
}

// The sheet as large as the room allows with the paper's proportions, and
// the printable area in it at its share of the paper, centred.
void TfrmPreview::DimensionaFoglio() {
  const double larghezzaMm = MmFoglio(caps_.physicalWidth, caps_.dpiX);
  const double altezzaMm = MmFoglio(caps_.physicalHeight, caps_.dpiY);
  // A printer that gives no size or resolution leaves the sheet as it was and avoids dividing by
  // zero below.
  if (larghezzaMm <= 0 || altezzaMm <= 0) return;
  const double m = altezzaMm / larghezzaMm;
  const int margine = height() / kFrazioneMargine;
  double o = campo_->width() - 2 * margine;
  const double r = campo_->height() - 2 * margine;
  // Starts from the full width and falls back to the height if the sheet would be too tall. For
  // 210 x 297 mm in a room of 960 x 660 pixels, m is 1.414, the full width would need 1357, so the
  // width becomes 660 / m, about 466.
  if (m * o >= r) o = r / m;
  int larghezza = int(std::trunc(o));
  int altezza = int(std::trunc(m * o));
  int alto = (campo_->height() - altezza) / 2;
  // An upright sheet hangs from the top margin; a wide one stays centred in height.
  if (altezzaMm > larghezzaMm) {
    alto = margine;
    // A narrow room keeps the width that fits.
    if (m * o >= r) {
      altezza = int(std::trunc(r));
      larghezza = int(std::trunc(r / m));
    }
  }
  if (larghezza <= 0 || altezza <= 0) return;
  foglio_->setGeometry((campo_->width() - larghezza) / 2, alto, larghezza, altezza);
  // The share is taken on the sheet's pixels: 277 printable mm out of 297, on a sheet 660 pixels
  // high, give 615.
  const int areaAltezza = int(std::trunc(caps_.heightMm * altezza / altezzaMm));
  const int areaLarghezza = int(std::trunc(caps_.widthMm * larghezza / larghezzaMm));
  area_->setGeometry((larghezza - areaLarghezza) / 2, (altezza - areaAltezza) / 2, areaLarghezza, areaAltezza);
}

// The page's sides in page units are worked out at each call, so a new scale or printer takes
// effect without anything to update.
int TfrmPreview::W() const { return LatoPagina(caps_.widthMm, layout_->scala); }
int TfrmPreview::H() const { return LatoPagina(caps_.heightMm, layout_->scala); }

// ---- the page ----------------------------------------------------------------------

void TfrmPreview::Mappa(TMapping& mapping, QSize size) const {
  MappaPagina(mapping, W(), H(), size.width(), size.height());
}

void TfrmPreview::Disegna(ZU_Dxf& dc) {
  // Held in a named object so that it lasts through all the drawing below.
  const ModoUscitaTemporaneo modo(kModoStampante);
  DisegnaTacche(dc, W(), H(), caps_.widthMm, caps_.heightMm, layout_->scala);
  // Without an owner the page still shows its ticks and captions, but no drawings.
  if (owner_) DisegnaDisegniPagina(dc, *layout_, pagina_, *owner_, OrigineDisegno::Troncata);
  if (!layout_->didascalie.IsEmpty()) DrawDidascalie(&dc, &layout_->didascalie, pagina_, -1, layout_, 0);
}

void TfrmPreview::DisegnaRiquadro(TCanvas& canvas, const DisegnoImpaginato& d, bool selezionato) {
  canvas.SetPen({selezionato ? kColoreSelezione : clBlack, psSolid, 0});
  const TZURect r = d.Riquadro();
  canvas.Rectangle(Tronca(r.Left), Tronca(r.Top), Tronca(r.Right), Tronca(r.Bottom));
  // The circle sits where the origin's abscissa meets the top edge, the point whose coordinates
  // the panel and the list show. A drawing 1000 units high gets a radius of 20.
  const int raggio = int(std::trunc(d.Altezza() / kFrazioneCerchio));
  const int cx = Tronca(d.origine.x);
  const int cy = Tronca(d.origine.y + d.cornice.Top);
  canvas.Ellipse(cx - raggio, cy - raggio, cx + raggio, cy + raggio);
}

// The selected or dragged drawing's frame, red on white, and a dragged
// caption's outline, both inverting what lies beneath.
void TfrmPreview::Overlay(TCanvas& canvas) {
  canvas.SetBrush({clWhite, bsClear});
  // On white paper this mode gives the pen's own red; on black it gives the opposite colour, so
  // the frame shows over the drawing's lines too.
  canvas.SetROP2(R2_NOTXORPEN);
  if (selezionato_ >= 0 && selezionato_ < layout_->nDisegni()) {
    const DisegnoImpaginato& d = layout_->disegni[std::size_t(selezionato_)];
    // The selection survives a change of page, so its frame is drawn only on the drawing's own
    // page.
    if (d.pagina == pagina_) DisegnaRiquadro(canvas, d, true);
  }
  if (didascalia_ >= 0 && didascalia_ < layout_->didascalie.Count() && didascaliaArmata_) {
    canvas.SetROP2(R2_NOT);
    canvas.SetPen({clBlack, psSolid, 0});
    // The text turned the other way round from the rectangle's angle.
    TZURect r = layout_->didascalie[didascalia_].rettangolo;
    // Turned on a local copy; the caption in the layout keeps its angle.
    r.Angle = -r.Angle;
    r.DrawOnCanvas(&canvas, 1);
  }
  canvas.SetROP2(R2_COPYPEN);
}

// Takes the box around all four corners, since a turned rectangle can reach beyond its unturned
// sides. Each corner counts as one pixel, and the slack then covers the line itself.
QRect TfrmPreview::ContornoDispositivo(const TZURect& r) const {
  cPoint2D angoli[4];
  r.GetCorners(angoli);
  QRect box;
  for (const cPoint2D& a : angoli) {
    const QPoint p = area_->ADispositivo({Tronca(a.x), Tronca(a.y)});
    box |= QRect(p, QSize(1, 1));
  }
  return box.adjusted(-kBordoRiquadro, -kBordoRiquadro, kBordoRiquadro, kBordoRiquadro);
}

// The pixels of a drawing's frame and circle.
QRect TfrmPreview::RiquadroDispositivo(int disegno) const {
  // No drawing gives an empty rectangle, which callers can join to another one without testing the
  // index first.
  if (disegno < 0 || disegno >= layout_->nDisegni()) return {};
  const DisegnoImpaginato& d = layout_->disegni[std::size_t(disegno)];
  TZURect r = d.Riquadro();
  const double raggio = std::trunc(d.Altezza() / kFrazioneCerchio);
  // The upper half of the circle stands above the frame, so the top is raised by the radius; the
  // sides are widened by as much because the circle may pass them.
  r.Set(r.Left - raggio, r.Top + raggio, r.Right + raggio, r.Bottom);
  return ContornoDispositivo(r);
}

// Draws the page's content anew. A drag uses AggiornaOverlay instead, which repaints only the
// outlines, so the drawing itself moves on release.
void TfrmPreview::RidisegnaPagina() { area_->Ridisegna(); }

void TfrmPreview::MostraConteggi() {
  panel3_->setText(QStringLiteral("N° disegni %1 * N° pagine %2").arg(layout_->nDisegni()).arg(layout_->nPagine));
}

void TfrmPreview::MostraPagina() { panelPage_->setText(QString::number(pagina_ + 1)); }

void TfrmPreview::MostraScala() { panelScala_->setText(Qs("Scala 1:" + TestoBreve(layout_->scala))); }

void TfrmPreview::MostraPuntatore(const cPoint2D& p) {
  panel1_->setText(Qs("X= " + Centimetri(p.x / layout_->scala) + "   Y= " + Centimetri(-p.y / layout_->scala)));
}

void TfrmPreview::AggiornaElenco() {
  if (frmElencoDisegni) frmElencoDisegni->RefreshList();
}

// After a delete the indexes would name other drawings.
void TfrmPreview::DimenticaIndici() {
  selezionato_ = -1;
  tagliato_ = -1;
}

// ---- the mouse ------------------------------------------------------------------------

cPoint2D TfrmPreview::PuntoPagina(QPoint pixel) const {
  // The area gives whole page units, so drags advance in whole units too.
  const TPoint p = area_->DaDispositivo(pixel);
  return cPoint2D(p.x, p.y);
}

void TfrmPreview::Premi(Qt::MouseButton button, Qt::KeyboardModifiers, bool doppio, QPoint pixel) {
  if (button == Qt::RightButton) {
    // Kept as a pixel for a later paste, which converts it to page units.
    puntoDestro_ = pixel;
    return;
  }
  if (button != Qt::LeftButton) return;
  const cPoint2D p = PuntoPagina(pixel);
  // Drawings answer the mouse only while one of the two modes is on; otherwise, or when none is
  // hit, the press goes on to the captions.
  if (layout_->nDisegni() > 0 && (seleziona_ || sposta_)) {
    const int precedente = selezionato_;
    const int colpito = layout_->HitTest(int(p.x), int(p.y), pagina_);
    selezionato_ = colpito;
    // The old and the new frame are repainted together, so the former selection's outline
    // disappears.
    area_->AggiornaOverlay(RiquadroDispositivo(precedente) | RiquadroDispositivo(colpito));
    if (colpito >= 0) {
      if (sposta_) {
        ultimoTrascina_ = p;
        // Kept so that Annulla can put the drawing back where the drag began.
        origineTrascina_ = layout_->disegni[std::size_t(colpito)].origine;
        trascina_ = true;
      } else if (colpito == precedente) {
        // In selection mode a second click on the selected drawing deselects it; in move mode the
        // same click starts a drag.
        selezionato_ = -1;
      }
      // A drawing that was hit takes the press, even with a caption at the same point.
      return;
    }
  }
  if (layout_->didascalie.IsEmpty()) return;
  didascalia_ = FindDidascalia(int(p.x), int(p.y), pagina_, &layout_->didascalie, MARCA_UTENTE);
  // A double click edits the caption and leaves without arming it, so the moves that follow do not
  // drag it.
  if (doppio && didascalia_ >= 0) {
    EditDidascalia(&layout_->didascalie, &didascalia_, kHelpDidascaliaPagina, -1, 0);
    RidisegnaPagina();
    return;
  }
  ultimoDidascalia_ = p;
  if (didascalia_ < 0) return;
  didascaliaArmata_ = true;
  // Kept, like a drawing's origin, for Annulla.
  rettangoloDidascalia_ = layout_->didascalie[didascalia_].rettangolo;
}

void TfrmPreview::Muovi(QPoint pixel) {
  const cPoint2D p = PuntoPagina(pixel);
  if (trascina_ && selezionato_ >= 0) {
    DisegnoImpaginato& d = layout_->disegni[std::size_t(selezionato_)];
    // Taken before the drawing moves: both the place it leaves and the one it reaches must be
    // repainted.
    const QRect prima = RiquadroDispositivo(selezionato_);
    // Adds only the step since the last event, so the drawing keeps its distance from the pointer
    // and does not jump to it.
    d.origine += p - ultimoTrascina_;
    ultimoTrascina_ = p;
    area_->AggiornaOverlay(prima | RiquadroDispositivo(selezionato_));
    panel1_->setText(Qs("X= " + Centimetri(d.origine.x / layout_->scala) + "   Y= " +
                        Centimetri(-(d.origine.y + d.cornice.Top) / layout_->scala)));
    return;
  }
  MostraPuntatore(p);
  // Only an armed caption moves; an index alone can remain from a double click.
  if (didascalia_ < 0 || didascalia_ >= layout_->didascalie.Count() || !didascaliaArmata_) return;
  TZURect& r = layout_->didascalie[didascalia_].rettangolo;
  const QRect prima = ContornoDispositivo(r);
  r.Offset(p - ultimoDidascalia_);
  ultimoDidascalia_ = p;
  area_->AggiornaOverlay(prima | ContornoDispositivo(r));
}

void TfrmPreview::Rilascia(Qt::MouseButton, QPoint pixel) {
  const cPoint2D p = PuntoPagina(pixel);
  if (trascina_) {
    trascina_ = false;
    // Snapping waits for the release, so the drag itself is smooth and the drawing jumps to the
    // grid once.
    if (selezionato_ >= 0 && layout_->snap) Aggancia(layout_->disegni[std::size_t(selezionato_)]);
    RidisegnaPagina();
    AggiornaElenco();
    return;
  }
  if (didascalia_ < 0 || didascalia_ >= layout_->didascalie.Count() || !didascaliaArmata_) return;
  // Adds the stretch between the last move event and the release.
  layout_->didascalie[didascalia_].rettangolo.Offset(p - ultimoDidascalia_);
  didascalia_ = -1;
  didascaliaArmata_ = false;
  RidisegnaPagina();
}

// Gives up a drag in progress and restores the position saved by Premi. The indexes are tested
// again before use, and with nothing to restore the page is not redrawn.
void TfrmPreview::Annulla() {
  const bool disegno = trascina_ && selezionato_ >= 0 && std::size_t(selezionato_) < layout_->disegni.size();
  const bool didascalia = didascaliaArmata_ && didascalia_ >= 0 && didascalia_ < layout_->didascalie.Count();
  trascina_ = false;
  if (!disegno && !didascalia) return;
  if (disegno) layout_->disegni[std::size_t(selezionato_)].origine = origineTrascina_;
  if (didascalia) layout_->didascalie[didascalia_].rettangolo = rettangoloDidascalia_;
  didascalia_ = -1;
  didascaliaArmata_ = false;
  RidisegnaPagina();
}

// The top edge and the origin's abscissa on the grid of the snap step; a
// step of zero leaves the drawing where it was dropped.
void TfrmPreview::Aggancia(DisegnoImpaginato& d) const {
  const double g = layout_->passoSnap * layout_->scala;
  if (g <= 0) return;
  // Snaps the top edge, not the origin. With a step of 0.5 cm at scale 100, g is 50: an origin of
  // -1010 with a top of 200 has its edge at -810, which rounds to -800, so the origin becomes
  // -1000.
  d.origine.y = RoundToInt((d.origine.y + d.cornice.Top) / g, 1.0) * g - d.cornice.Top;
  d.origine.x = RoundToInt(d.origine.x / g, 1.0) * g;
}

void TfrmPreview::Popup(QPoint globale) {
  // Paste is offered only while a cut drawing waits for its place.
  incolla_->setEnabled(tagliato_ >= 0);
  popup_->popup(globale);
}

// ---- the commands -----------------------------------------------------------------------

void TfrmPreview::btSelezClick() {
  seleziona_ = btSelez_->isChecked();
  sposta_ = false;
  // The two modes exclude each other, though both can be off. setChecked does not emit clicked, so
  // the other button's handler does not run in turn.
  btPan_->setChecked(false);
  selezionato_ = -1;
  // The whole area is repainted because the frame just deselected may be anywhere.
  area_->AggiornaOverlay(area_->rect());
}

void TfrmPreview::btPanClick() {
  sposta_ = btPan_->isChecked();
  seleziona_ = false;
  btSelez_->setChecked(false);
  selezionato_ = -1;
  area_->AggiornaOverlay(area_->rect());
}

void TfrmPreview::btsnapClick() { layout_->snap = btsnap_->isChecked() ? 1 : 0; }

void TfrmPreview::btDelSClick() {
  if (selezionato_ < 0) return;
  if (MsgBox("Cancellare il disegno selezionato? ", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, "") != IDYES) return;
  // The index is used for the removal first and forgotten right after, before the redraw reads it.
  layout_->RemoveDisegno(selezionato_);
  DimenticaIndici();
  MostraConteggi();
  RidisegnaPagina();
  AggiornaElenco();
}

void TfrmPreview::btDelClick() {
  if (MsgBox("Cancellare i disegni impaginati? ", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, "") != IDYES) return;
  layout_->ClearDisegni();
  DimenticaIndici();
  RidisegnaPagina();
  MostraConteggi();
  AggiornaElenco();
}

void TfrmPreview::btElencoClick() {
  frmElencoDisegni.Show([this] {
    // The callback runs on the list's own changes and does not refresh the list, which updates its
    // rows itself. The indexes go before the redraw, or the frame would fall on another drawing.
    return new TfrmElencoDisegni(this, nomi_, layout_, 0, english_ ? 1 : 0, [this](bool eliminato) {
      if (eliminato) DimenticaIndici();
      MostraConteggi();
      RidisegnaPagina();
    });
  });
}

void TfrmPreview::pageprecClick() {
  if (pagina_ <= 0) return;
  --pagina_;
  MostraPagina();
  RidisegnaPagina();
}

// One empty page past the last can be shown, where a pasted drawing opens a
// new page.
void TfrmPreview::pagesuccClick() {
  // pagina_ counts from 0: with 3 pages, 0 to 2 are the counted ones and 3 is the empty one.
  if (pagina_ >= layout_->nPagine) return;
  ++pagina_;
  MostraPagina();
  RidisegnaPagina();
}

void TfrmPreview::btCentraHClick() {
  layout_->CentraH(W(), pagina_);
  RidisegnaPagina();
  AggiornaElenco();
}

void TfrmPreview::btCentraVClick() {
  layout_->CentraV(H(), pagina_);
  RidisegnaPagina();
  AggiornaElenco();
}

// A larger scale makes a larger page in page units; one the printer's
// coordinates cannot address is refused.
void TfrmPreview::btMClick() {
  if (PassoScalaAnteprima >= kUltimoPassoScala) return;
  const double s = kScaleAnteprima[PassoScalaAnteprima + 1];
  // Tested before the step and the scale change, so a refusal leaves both as they were.
  if (LatoPagina(caps_.widthMm, s) > kLatoMassimoPagina || LatoPagina(caps_.heightMm, s) > kLatoMassimoPagina) return;
  ++PassoScalaAnteprima;
  // The drawings keep their page units and are not laid out again; only the page around them
  // grows, so they come out smaller on paper.
  layout_->scala = s;
  MostraScala();
  RidisegnaPagina();
}

void TfrmPreview::btPClick() {
  if (PassoScalaAnteprima <= 0) return;
  --PassoScalaAnteprima;
  layout_->scala = kScaleAnteprima[PassoScalaAnteprima];
  MostraScala();
  RidisegnaPagina();
}

// Laying out again starts from the first page, every drawing placed anew
// at the scale and spacing just chosen. Cancelled, the dialog's every
// option goes back, the snap's too.
void TfrmPreview::btscalaClick() {
  // Saved by hand because the dialog works on the layout itself; the old distance also serves
  // below to see whether it changed.
  const double scala = layout_->scala;
  const double distanza = layout_->distanza;
  const std::int32_t riposiziona = layout_->riposiziona;
  const double passoSnap = layout_->passoSnap;
  const std::int32_t snap = layout_->snap;
  const int esito = RunModalDialog([this] { return new TfrmScala(this, layout_, kHelpScala, english_ ? 1 : 0); });
  if (esito == mrCancel) {
    layout_->scala = scala;
    layout_->distanza = distanza;
    layout_->riposiziona = riposiziona;
    layout_->passoSnap = passoSnap;
    layout_->snap = snap;
  }
  // Comes before the return on cancel, so the button shows the snap in force either way.
  btsnap_->setChecked(layout_->snap != 0);
  if (esito == mrCancel) return;
  MostraScala();
  // A new scale alone leaves the drawings where they are; only the explicit request or a different
  // spacing lays them out again.
  if (layout_->riposiziona == 1 || layout_->distanza != distanza) {
    // -1 marks a drawing on no page, as a cut does.
    for (DisegnoImpaginato& d : layout_->disegni) d.pagina = -1;
    layout_->Impagina(W(), H());
    // A cut drawing has been laid out with the others, so there is nothing left to paste.
    tagliato_ = -1;
  }
  MostraConteggi();
  RidisegnaPagina();
  AggiornaElenco();
}

void TfrmPreview::btSetupClick() {
  if (!Platform().PrinterSetup(*printer_)) return;
  // caps_ is a copy, so it must be read again: the sheet's proportions and the page's sides both
  // come from it.
  caps_ = PrinterCaps(*printer_);
  DimensionaFoglio();
  RidisegnaPagina();
}

void TfrmPreview::btStampaClick() {
  Stampa();
  // The preview closes with acceptance after any print command, also when the print dialog was
  // cancelled or the job failed.
  accept();
}

void TfrmPreview::Taglia1Click() {
  if (selezionato_ < 0) return;
  tagliato_ = selezionato_;
  // Cutting does not remove the drawing: it stays in the layout on no page, at the same index,
  // until it is pasted. The count of drawings is unchanged.
  layout_->disegni[std::size_t(tagliato_)].pagina = -1;
  layout_->AggiornaPagine();
  MostraConteggi();
  RidisegnaPagina();
}

// The drawing's origin abscissa and its top edge land on the right click.
void TfrmPreview::Incolla1Click() {
  if (tagliato_ < 0 || tagliato_ >= layout_->nDisegni()) return;
  DisegnoImpaginato& d = layout_->disegni[std::size_t(tagliato_)];
  // Converted now, with the mapping in force at the paste.
  const cPoint2D p = PuntoPagina(puntoDestro_);
  d.pagina = pagina_;
  // Subtracting the frame's top puts the edge on the click: at -800 with a top of 200 the origin
  // becomes -1000.
  d.origine = cPoint2D(p.x, p.y - d.cornice.Top);
  tagliato_ = -1;
  // Needed after the page is set, since pasting on the empty page past the last adds a page.
  layout_->AggiornaPagine();
  MostraConteggi();
  RidisegnaPagina();
  AggiornaElenco();
}

// ---- printing ---------------------------------------------------------------------------

bool TfrmPreview::StampaSuStampante(int prima, int ultima) {
  TQtCanvas canvas(*printer_);
  FogliStampante fogli(canvas, *printer_);
  // A canvas that could not start on the printer counts as a failure and no page is attempted.
  return canvas.Attivo() && StampaPagine(*layout_, prima, ultima, *owner_, fogli);
}

// The printer's own PDF writer puts the file in place as it goes and
// ignores a failed write: a full disk would leave a cut PDF where the
// earlier one was. The PDF is made in memory with the printer's page,
// resolution and names, then saved whole or not at all.
bool TfrmPreview::StampaSuFile(const std::string& file, int prima, int ultima, std::string& motivo) {
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    // The inner block is needed: Qt completes the PDF when painting ends, so the canvas and then
    // the writer must be gone before the buffer is read.
    QPdfWriter writer(&pdf);
    writer.setResolution(printer_->resolution());
    writer.setPageLayout(printer_->pageLayout());
    writer.setTitle(printer_->docName());
    writer.setCreator(printer_->creator());
    writer.setPdfVersion(printer_->pdfVersion());
    TQtCanvas canvas(writer, PrinterCaps(*printer_));
    FogliStampante fogli(canvas, writer);
    // A failure here leaves motivo empty, so the message gives no reason, and the file on disk is
    // not touched.
    if (!canvas.Attivo() || !StampaPagine(*layout_, prima, ultima, *owner_, fogli)) return false;
  }
  const QByteArray& bytes = pdf.data();
  return SaveFileAtomic(file, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), std::size_t(bytes.size())),
                        &motivo);
}

void TfrmPreview::Stampa() {
  const int n = layout_->nPagine;
  // StampaSuStampante and StampaSuFile dereference the owner, so its absence must be stopped here.
  if (n == 0 || !owner_) return;
  const std::optional<PrintChoice> scelta = Platform().PrintDialog(*printer_, {1, n, 1, n});
  if (!scelta) return;
  int prima = 0;
  int ultima = n - 1;
  if (scelta->range) {
    // The dialog counts pages from 1, and the range is held within the layout: 2 to 9 on 4 pages
    // gives 1 to 3. A range wholly past the end, such as 5 to 9, gives 4 to 3 and prints nothing.
    prima = std::max(0, scelta->fromPage - 1);
    ultima = std::min(n - 1, scelta->toPage - 1);
  }
  bool riuscita = true;
  std::string motivo;
  if (prima <= ultima) {
    const std::string file = printer_->outputFileName().toStdString();
    // Created only when printing to a file, and declared outside the test so that it lasts while
    // the file is written.
    std::optional<ScritturaNelLavoro> scrittura;
    if (!file.empty() && !scrittura.emplace(file).Consentita()) return;
    // An empty output file name means a real printer.
    riuscita = file.empty() ? StampaSuStampante(prima, ultima) : StampaSuFile(file, prima, ultima, motivo);
  }
  // A printer can report an error or an aborted job even when every page was handed over, so its
  // state is tested as well.
  if (!riuscita || LavoroFallito(*printer_)) {
    const std::string testo = english_ ? "Printing failed." : "Stampa non riuscita.";
    MsgBox(motivo.empty() ? testo : testo + "\n" + motivo, MB_OK | MB_ICONERROR, "");
  }
  RidisegnaPagina();
}

int ApriAnteprima(QWidget* parent, TProprietarioDisegni* owner, const std::vector<std::string>* viewNames,
                  IMPAGINATORE* layout) {
  // No copy of the layout is kept here: what the user moves or deletes remains after the preview
  // closes, whatever the result.
  return RunModalDialog([&] { return new TfrmPreview(parent, owner, viewNames, layout); });
}
