#pragma once
// "Profilo": a small floating preview that stays on top of the other
// windows. Opened from the phase windows it draws the excavation profile of
// one phase (DrawDettaglioProfilo); opened from the graphics window ("Dettagli
// fase") it draws the graphics window's ground view at its current step.
// The user drags it by its client area, pans with the middle button, zooms
// with the wheel and fits again with Home. While it is open no drawing
// shows the soil labels (an unsaved drawing flag: the project's own switch
// is left alone). One instance, frmDettaglioProfilo.

#include <QPoint>

#include "controls/Zu_disegno.h"
#include "controls/Zu_single.h"
#include "drawing/VistaGrafica.h"

class QAction;
class QMenu;

// Its own mouse tool: a left drag moves the window, a middle drag pans, the
// wheel zooms.
class TfrmDettaglioProfilo : public TZUDisegno, private TStrumentoDisegno {
  Q_OBJECT
 public:
  static constexpr int kLarghezza = 364;
  static constexpr int kAltezza = 234;

  // With its right edge at `destra` and its top at `alto` (screen pixels).
  TfrmDettaglioProfilo(QWidget* owner, int fase, int destra, int alto);
  ~TfrmDettaglioProfilo() override;

  // Phase `fase` (from 0) is drawn; the caption shows it from 1.
  void SetFase(int fase);
  int Fase() const { return fase_; }
  // The graphics window's step changed (its preview only).
  void SeguiGrafica();

  VistaGrafica vista;
  QMenu* PopupMenu1 = nullptr;

 protected:
  void Mappa(TMapping& mapping, QSize size) const override;
  void Disegna(ZU_Dxf& dc) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CalcolaEstensioni();
  bool DellaGrafica() const;
  void Premi(Qt::MouseButton pulsante, Qt::KeyboardModifiers, bool, QPoint punto) override;
  void Muovi(QPoint punto) override;
  void Rilascia(Qt::MouseButton pulsante, QPoint punto) override;
  bool Rotella(int passi) override;
  void Overlay(TCanvas&) override {}
  // A pan ends where it is; the window moves only at a release.
  void Annulla() override { pan_ = false; }

  int fase_ = 0;
  QPoint premuto_;      // the left press, screen pixels
  QPoint ultimo_;       // the middle drag's last point, window pixels
  bool pan_ = false;
  bool chiuso_ = false;
};

extern TSingleWindow<TfrmDettaglioProfilo> frmDettaglioProfilo;

// The phase windows' preview of phase `fase`: made beside `owner` when it
// is not open, else only switched to the phase; shown either way.
void ApriDettaglioProfilo(QWidget* owner, int fase);
void ChiudiDettaglioProfilo();
// The graphics window's companion of its "Dettagli fase" button.
void InstallaDettaglioProfilo();
