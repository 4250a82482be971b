#include "app/FinestraMdi.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>
#include <algorithm>

#include "app/BarraStrumenti.h"
#include "app/Main.h"
#include "controls/Zu_commit.h"

namespace {

QMdiSubWindow* Cornice(QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); }

}  // namespace

TFinestraMdi::TFinestraMdi(QWidget* owner, Comando comando, std::function<void()> adatta)
    : QMainWindow(owner), comando_(comando) {
  setAttribute(Qt::WA_DeleteOnClose);
  superficie_ = new TZUDisegno(this);
  superficie_->setObjectName(QStringLiteral("Superficie"));
  superficie_->setMouseTracking(true);
  superficie_->setFocusPolicy(Qt::StrongFocus);
  superficie_->SetContenuto(this);
  superficie_->SetStrumento(this);
  setCentralWidget(superficie_);
  setFocusProxy(superficie_);
  comandi_ = std::make_unique<TComandiVista>(vista, *superficie_, std::move(adatta));
}

// The area outlives the derived window, as a child of the base widget.
TFinestraMdi::~TFinestraMdi() {
  superficie_->SetContenuto(nullptr);
  superficie_->SetStrumento(nullptr);
}

void TFinestraMdi::Chiudi() { ChiudiMdi(this); }

void TFinestraMdi::FormActivate() {
  if (frmMain) frmMain->ToolBarMenu()->Premi(comando_);
  AggiornaComandi();
}

void TFinestraMdi::Ridisegna() { superficie_->Ridisegna(); }

void TFinestraMdi::Mappa(TMapping& mapping, QSize size) const {
  ImpostaMappatura(mapping, vista, size.width(), size.height());
}

bool TFinestraMdi::Rotella(int passi) {
  if (passi) comandi_->Rotella(passi);
  return true;
}

QToolBar* TFinestraMdi::NuovaBarra(Qt::ToolBarArea area) {
  auto* b = new QToolBar(this);
  const bool destra = area == Qt::RightToolBarArea;
  b->setObjectName(area == Qt::TopToolBarArea ? QStringLiteral("ToolBar1")
                   : destra                   ? QStringLiteral("ToolBar3")
                                              : QStringLiteral("ToolBar2"));
  b->setMovable(false);
  if (destra) b->setOrientation(Qt::Vertical);
  addToolBar(area, b);
  return b;
}

QAction* TFinestraMdi::Collega(QToolBar* barra, QAction* azione, std::function<void()> comando) {
  if (comando)
    connect(azione, &QAction::triggered, this,
            [this, azione, comando = std::move(comando)] { Esegui(azione, comando); });
  if (!barra) return azione;
  barra->addAction(azione);
  if (QWidget* b = barra->widgetForAction(azione)) {
    b->setObjectName(azione->objectName());
    b->setFocusPolicy(Qt::NoFocus);
  }
  return azione;
}

QAction* TFinestraMdi::LegaVista(QAction* azione, void (TComandiVista::*comando)()) {
  return Collega(nullptr, azione, [this, comando] { (comandi_.get()->*comando)(); });
}

void TFinestraMdi::Esegui(QAction* azione, const std::function<void()>& comando) {
  bool confermato = false;
  if (!ConcludiInCorso(true, &confermato)) return;
  if (confermato && azione) {
    // What was committed may have disabled the command (the results it
    // needs cleared): as if the field had been left first, it is not run,
    // and its button goes back as it was.
    AggiornaComandi();
    if (!azione->isEnabled()) {
      if (azione->isCheckable()) azione->setChecked(!azione->isChecked());
      FineComando();
      return;
    }
  }
  comando();
  FineComando();
}

void TFinestraMdi::FineComando() {
  AggiornaComandi();
  if (frmMain) frmMain->AggiornaFinestre();
}

// As an MDI child the main window's area tells its activation
// (InserisciInMdi); every widget of an active window gets this event: the
// window's own only.
bool TFinestraMdi::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && isWindow()) FormActivate();
  return QMainWindow::event(e);
}

void TFinestraMdi::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  vista.panX = vista.panY = 0;
  Ridisegna();
}

// A key of the window is a command: it passes the gate as its buttons do
// (a modifier alone is no key yet).
void TFinestraMdi::keyPressEvent(QKeyEvent* e) {
  static constexpr int kModificatori[] = {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta, Qt::Key_AltGr};
  const bool modificatore = std::find(std::begin(kModificatori), std::end(kModificatori), e->key()) !=
                            std::end(kModificatori);
  if (!modificatore && !ConcludiInCorso()) return e->accept();
  if (!FormKeyDown(e->key(), e->modifiers())) QMainWindow::keyPressEvent(e);
}

// The area stops handing the window its mouse and drawing first: what the
// window frees may be what they reach.
void TFinestraMdi::closeEvent(QCloseEvent* e) {
  if (!chiuso_) {
    chiuso_ = true;
    superficie_->AnnullaTrascinamento();
    superficie_->SetStrumento(nullptr);
    Chiusura();
    if (frmMain) frmMain->ToolBarMenu()->Rilascia(comando_);
    emit Closed();
  }
  QMainWindow::closeEvent(e);
}

void InserisciInMdi(QWidget* finestra, std::function<void()> attivata) {
  if (!frmMain || !frmMain->Sfondo()) {
    finestra->show();
    return;
  }
  QMdiSubWindow* cornice = frmMain->Sfondo()->addSubWindow(finestra);
  cornice->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(frmMain->Sfondo(), &QMdiArea::subWindowActivated, finestra,
                   [cornice, attivata = std::move(attivata)](QMdiSubWindow* attiva) {
                     if (attiva == cornice && attivata) attivata();
                   });
  cornice->showMaximized();
}

void PortaDavanti(QWidget* finestra) {
  QMdiSubWindow* cornice = Cornice(finestra);
  QMdiArea* area = cornice ? cornice->mdiArea() : nullptr;
  if (!area) {
    finestra->show();
    finestra->raise();
    finestra->activateWindow();
    return;
  }
  // Maximising one child of the area restores the one maximised before it:
  // the child comes back maximised when the one in front is, as the children
  // of a frame window do, and becomes the active one.
  const QMdiSubWindow* attiva = area->activeSubWindow();
  if (cornice->isMaximized() || (attiva && attiva->isMaximized()))
    cornice->showMaximized();
  else
    cornice->show();
  area->setActiveSubWindow(cornice);
}

void ChiudiMdi(QWidget* finestra) {
  if (QMdiSubWindow* cornice = Cornice(finestra))
    cornice->close();
  else
    finestra->close();
}

QLabel* PannelloBarra(QToolBar* barra, const char* nome, int larghezza, QAction** azione) {
  auto* l = new QLabel(barra);
  l->setObjectName(QString::fromUtf8(nome));
  l->setFixedWidth(larghezza);
  l->setAutoFillBackground(true);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  QPalette bianco = l->palette();
  bianco.setColor(QPalette::Window, Qt::white);
  l->setPalette(bianco);
  QAction* a = barra->addWidget(l);
  if (azione) *azione = a;
  return l;
}
