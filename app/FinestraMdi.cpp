#include "app/FinestraMdi.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>

#include "app/Main.h"

namespace {

QMdiSubWindow* Cornice(QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); }

}  // namespace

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
  QWidget* davanti = Cornice(finestra) ? static_cast<QWidget*>(Cornice(finestra)) : finestra;
  davanti->show();
  davanti->raise();
  finestra->activateWindow();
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
