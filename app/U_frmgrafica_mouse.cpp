// The graphics window's mouse, wheel and keys: the zoom, move and pan
// commands and drags (the graphic windows' shared TComandiVista), the
// co-ordinate read-out,
// captions (new, list, edit, drag), the soil-label drag, the picks that open
// the value read-out, and the reinforcement-view rules they hand over to.
// Handlers only change state: the frame is drawn again by Ridisegna, the
// outlines over it at the next paint (DisegnaFeedback).

#include <QAction>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <cstdlib>

#include "app/Comandi.h"
#include "app/CompagneGrafica.h"
#include "app/FerroTenuto.h"
#include "app/Msg.h"
#include "app/U_frmgrafica.h"
#include "drawing/Didascalie.h"
#include "drawing/DisegnaCerchioCritico.h"
#include "drawing/DisegnaDominio.h"
#include "drawing/DisegnoTerreno.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_unita.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Estremi.h"
#include "model/LogFont.h"
#include "model/Materiali.h"
#include "model/SezioneCostruibile.h"
#include "model/Stabilita.h"
#include "model/Superficie.h"
#include "model/Tipologia.h"
#include "platform/DataChange.h"
#include "platform/Tcanvas.h"

namespace {

constexpr int kSoglia = 1000;  // soil labels from here on are the downhill ones

bool ModoLimiti() { return MetodoVerifica.metodo == 2; }

}  // namespace

TPoint TfrmGrafica::Logico(QPoint device) const { return Superficie()->DaDispositivo(device); }

// ---- keys ------------------------------------------------------------------------------------------

bool TfrmGrafica::FormKeyDown(int key, Qt::KeyboardModifiers mods) {
  const bool ctrl = mods & Qt::ControlModifier;
  if (Comandi().Tasto(key, mods)) {
    FineComando();
    return true;
  }
  switch (key) {
    case Qt::Key_PageUp:
      btprecClick();
      break;
    case Qt::Key_PageDown:
      btsuccClick();
      break;
    case Qt::Key_Insert:
    case Qt::Key_C:
      if (!ctrl) return false;
      CopiaImmagine();
      break;
    case Qt::Key_Delete:
      if (vista.Vista != VISTA_ARM_MURO) return false;
      btDelFerroClick();
      break;
    default:
      return false;
  }
  FineComando();
  return true;
}

// ---- press, move, release ---------------------------------------------------------------------

// A press is the view commands' (zoom window, pan, dynamic zoom, the middle
// button) or a caption's first; only the left button goes further.
bool TfrmGrafica::PremiComune(Qt::MouseButton button, bool doppio, QPoint device) {
  if (Comandi().Premi(button, device) || button != Qt::LeftButton) return true;
  // A press on no caption goes on to the view's own picks: the read-outs,
  // the labels and the reinforcement rules work with captions shown too.
  return OpzioniDisegno.didascalie && PremiDidascalia(Logico(device), doppio);
}

void TfrmGrafica::FormMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, bool doppio, QPoint device) {
  if (PremiComune(button, doppio, device)) return;
  const TPoint p = Logico(device);
  switch (vista.Vista) {
    case VISTA_PROFILO:
      if (EtichetteTerreniVisibili()) TrovaEtichettaStrato(*this, p);
      break;
    case VISTA_STABILITA:
      if (!cerchio || Passo < 0) break;
      cerchio->FindStriscia(cPoint2D(p.x, p.y) / ScalaDisegno);
      if (cerchio->StrisciaSelezionata == -1) break;
      letturaAttiva = 1;
      MostraValore();
      break;
    case VISTA_SOLLECITAZIONI:
    case VISTA_PRESSIONI:
    case VISTA_SPINTE:
    case VISTA_DEFORMATA:
      letturaAttiva = 1;
      MostraValore();
      break;
    case VISTA_CORDOLI:
      PremiCordolo(p);
      break;
    default:
      break;
  }
}

// A left press with the captions shown: the caption under the point is
// selected; a double click edits it, a single press starts its drag. False
// when no caption is under the point.
bool TfrmGrafica::PremiDidascalia(TPoint p, bool doppio) {
  didascaliaSelezionata = FindDidascalia(p.x, p.y, vista.Vista, &DidascalieGrafica, MARCA_UTENTE);
  if (didascaliaSelezionata == -1) return false;
  if (doppio) {
    EditDidascalia(&DidascalieGrafica, &didascaliaSelezionata, kHelpDidascalia, -1, Lingua != 0 ? 1 : 0);
    Ridisegna();
    return true;
  }
  vista.ultimoMouse = p;
  const DIDASCALIA& d = DidascalieGrafica[didascaliaSelezionata];
  trascinaDidascalia = 1;
  inizioTrascina_ = d.rettangolo;
  fontTrascina = CreateFontFromLog(FontDaLogFont(d.logFont, d.colore), d.colore);
  AreaTrascinamento();
  return true;
}

bool TfrmGrafica::MuoviComune(QPoint device) {
  const TPoint p = Logico(device);
  AggiornaLettura(p);
  if (Comandi().Muovi(device)) return true;
  if (DIDASCALIA* d = DidascaliaTrascinata()) {
    SpostaRettangolo(d->rettangolo, p);
    return true;
  }
  if (trascinaEtichetta && rettangoloEtichetta) {
    SpostaEtichetta(p);
    return true;
  }
  if (!letturaAttiva) return false;
  if (vista.Vista == VISTA_STABILITA && cerchio) {
    cerchio->FindStriscia(cPoint2D(p.x, p.y) / ScalaDisegno);
    if (cerchio->StrisciaSelezionata == -1) return true;
  }
  ContestoCompagna c = Contesto();
  c.punto = p;
  SeguiCompagna(Compagna::VisValue, c);
  return true;
}

void TfrmGrafica::FormMouseMove(QPoint device) {
  if (!MuoviComune(device)) MuoviCordolo(Logico(device));
}

bool TfrmGrafica::RilasciaComune(QPoint device) {
  if (Comandi().Rilascia(device)) return true;
  const TPoint p = Logico(device);
  if (trascinaDidascalia) {
    if (DIDASCALIA* d = DidascaliaTrascinata()) {
      SpostaRettangolo(d->rettangolo, p);
      if (d->rettangolo.TopLeft() != inizioTrascina_.TopLeft()) SendDataChangeToMain(MSG_DATACNG, 0);
    }
    FineDidascalia();
    return true;
  }
  if (!trascinaEtichetta) return false;
  if (rettangoloEtichetta && rettangoloEtichetta->TopLeft() != inizioTrascina_.TopLeft())
    SendDataChangeToMain(MSG_DATACNG, 0);
  FineEtichetta();
  return true;
}

void TfrmGrafica::Annulla() {
  Comandi().Annulla();
  if (trascinaDidascalia) {
    if (DIDASCALIA* d = DidascaliaTrascinata()) d->rettangolo = inizioTrascina_;
    FineDidascalia();
  }
  if (trascinaEtichetta) {
    if (cPoint2D* punto = MarcatoreTrascinato()) *punto = marcatoreIniziale_;
    FineEtichetta();
  }
  AnnullaCordolo();
}

DIDASCALIA* TfrmGrafica::DidascaliaTrascinata() const {
  const bool valida = trascinaDidascalia && didascaliaSelezionata >= 0 && didascaliaSelezionata < DidascalieGrafica.Count();
  return valida ? &DidascalieGrafica[didascaliaSelezionata] : nullptr;
}

// The label's rectangle and its point of the surface: its downhill point
// from kSoglia on, else its uphill one.
cPoint2D* TfrmGrafica::MarcatoreTrascinato() const {
  const std::int32_t i = etichettaStrato % kSoglia;
  if (!trascinaEtichetta || etichettaStrato < 0 || i >= Superfici.Count()) return nullptr;
  cSUPERFICIE& s = Superfici[i];
  return etichettaStrato >= kSoglia ? &s.MarcatoreValle : &s.MarcatoreMonte;
}

void TfrmGrafica::FineDidascalia() {
  fontTrascina.reset();
  didascaliaSelezionata = -1;
  trascinaDidascalia = 0;
  FineTrascinamento();
}

void TfrmGrafica::FineEtichetta() {
  etichettaStrato = -1;
  trascinaEtichetta = 0;
  rettangoloEtichetta.reset();
  FineTrascinamento();
}

void TfrmGrafica::FormMouseUp(Qt::MouseButton, QPoint device) {
  if (!RilasciaComune(device)) RilasciaCordolo(Logico(device));
}

// The reinforcement views have their own tool; the others the window.
void TfrmGrafica::ScegliStrumento() {
  const bool armature = vista.Vista == VISTA_ARM_PARATIA || vista.Vista == VISTA_ARM_MURO;
  Superficie()->SetStrumento(armature ? static_cast<TStrumentoDisegno*>(strumentoArmature_.get()) : this);
}

// Moves `r` by the pointer's movement since the last point, which becomes
// the pointer; the outline is drawn again over the frame.
void TfrmGrafica::SpostaRettangolo(TZURect& r, TPoint p) {
  r.Offset(p.x - vista.ultimoMouse.x, p.y - vista.ultimoMouse.y);
  vista.ultimoMouse = p;
  AreaTrascinamento();
}

void TfrmGrafica::IniziaTrascinaEtichetta(std::int32_t indice, const TZURect& rettangolo, TPoint p,
                                          const cPoint2D& punto) {
  etichettaStrato = indice;
  trascinaEtichetta = 1;
  rettangoloEtichetta = std::make_unique<TZURect>(rettangolo);
  inizioTrascina_ = rettangolo;
  if (cPoint2D* marcatore = MarcatoreTrascinato()) {
    marcatoreIniziale_ = *marcatore;
    *marcatore = punto;
  }
  vista.ultimoMouse = p;
  AreaTrascinamento();
}

// The soil label's rectangle and its point move with the pointer. The point
// is kept in drawing units, as the pointer is: a move by one is a move by one.
void TfrmGrafica::SpostaEtichetta(TPoint p) {
  const cPoint2D d(p.x - vista.ultimoMouse.x, p.y - vista.ultimoMouse.y);
  if (cPoint2D* punto = MarcatoreTrascinato()) *punto = *punto + d;
  SpostaRettangolo(*rettangoloEtichetta, p);
}

void TfrmGrafica::FineTrascinamento() {
  AreaTrascinamento();
  Ridisegna();
}

// Asks for a paint of the outlines' old and new places.
void TfrmGrafica::AreaTrascinamento() {
  QRect area = areaTrascinamento_;
  areaTrascinamento_ = QRect();
  auto aggiungi = [&](const TZURect& r) {
    cPoint2D angoli[4];
    r.GetCorners(angoli);
    for (const cPoint2D& c : angoli) {
      const QPoint q = Superficie()->ADispositivo(c.ToTPoint(1));
      areaTrascinamento_ |= QRect(q, QSize(1, 1));
    }
  };
  if (const DIDASCALIA* d = DidascaliaTrascinata()) aggiungi(d->rettangolo);
  if (trascinaEtichetta && rettangoloEtichetta) aggiungi(*rettangoloEtichetta);
  if (cordoloPreso >= 0) aggiungi(RiquadroCordolo());
  areaTrascinamento_.adjust(-2, -2, 2, 2);
  Superficie()->AggiornaOverlay(QRegion(area | areaTrascinamento_));
}

// The outlines of what is being dragged, inverted over the frame.
void TfrmGrafica::DisegnaFeedback(TCanvas& canvas) {
  const DIDASCALIA* didascalia = DidascaliaTrascinata();
  if (didascalia || (trascinaEtichetta && rettangoloEtichetta)) {
    canvas.SetROP2(R2_NOT);
    canvas.SetBrush({clWhite, bsClear});
    canvas.SetPen({clBlack, psSolid, 0});
    if (didascalia) {
      if (fontTrascina) canvas.SetFont(*fontTrascina);
      didascalia->rettangolo.DrawOnCanvas(&canvas, 1);
    }
    if (trascinaEtichetta && rettangoloEtichetta) rettangoloEtichetta->DrawOnCanvas(&canvas, 1);
    canvas.SetROP2(R2_COPYPEN);
  }
  DisegnaCordoloPreso(canvas);
}

// "X = 1,25;  Y = -3,40" in the first length unit.
void TfrmGrafica::AggiornaLettura(TPoint p) {
  const std::string testo = "X = " + FormatInUnit(p.x / 100.0, LUNG1, 2) + ";  Y = " + FormatInUnit(p.y / 100.0, LUNG1, 2);
  PanelXY->setText(QString::fromStdString(testo));
}

// ---- captions ---------------------------------------------------------------------------------------

void TfrmGrafica::btDidaClick() {
  DIDASCALIA d;
  d.visibile = 1;
  d.testo = (Lingua != 0 ? "Drawing " : "Disegno ") + std::to_string(DidascalieGrafica.Count() + 1);
  d.vista = vista.Vista;
  d.logFont = LogFontDaDialogo(fontDialogo_);
  d.colore = clBlack;
  d.angolo = 0;
  if (ShowDidascaliaDialog(&d, kHelpDidascalia, nullptr, Lingua != 0 ? 1 : 0) != mrOk || d.testo.empty()) return;
  d.rettangolo.Angle = d.angolo;
  DidascalieGrafica.Add(d);
  Ridisegna();
  // The captions are kept with the project; the caption list hears it with
  // the other lists.
  SendDataChangeToMain(MSG_DATACNG, 0);
}

void TfrmGrafica::Filtrocerchi1Click() {
  if (cerchio) ApriCompagna(Compagna::Filtro, Contesto());
}

// ---- read-outs and the stability circles ---------------------------------------------------------

void TfrmGrafica::MostraValore() { ApriCompagna(Compagna::VisValue, Contesto()); }

void TfrmGrafica::FiltraCerchi(int modo, double fsMin, double fsMax) {
  if (!cerchio) return;
  const Lista<CERCHIO_CRITICO> cerchi = GetCerchiPasso(Passo, modo, fsMin, fsMax);
  cerchio->SetStep(Passo, &cerchi, 1);
  Ridisegna();
}

// ---- the right tool bar -----------------------------------------------------------------------------

void TfrmGrafica::btDominioClick() {
  if (!btDominio->isChecked()) {
    strumentoArmature_->modoDominio = 0;
    dominio.reset();
    if (frmMsg) frmMsg->close();
    ChiudiCompagna(Compagna::GraficaDominio);
    return;
  }
  strumentoArmature_->modoTaglio = 0;
  btTagliaF->setChecked(false);
  const bool armabile = Tipologia.tipo != 3 && Tipologia.tipo != 5;
  const bool ultimo = Passo == -1 || GetMaterialiCombinazione(Passo, nullptr, 0) == VERIFICA_ULTIMA;
  if (!ModoLimiti() || !armabile || !ultimo) {
    btDominio->setChecked(false);
    return;
  }
  if (!frmMsg) {
    QWidget* bottone = barraDestra_->widgetForAction(btDominio);
    const QPoint a = bottone ? bottone->mapToGlobal(QPoint(bottone->width(), 0)) : mapToGlobal(QPoint(0, 0));
    frmMsg.Show([&] {
      return new TfrmMsg(this, a.x(), a.y(), "Cliccare all'interno della sezione longitudinale per visualizzare il diagramma MN.");
    });
  }
  dominio = std::make_unique<DisegnaDominio>(Passo);
  strumentoArmature_->modoDominio = 1;
}

void TfrmGrafica::btTagliaFClick() {
  strumentoArmature_->modoTaglio = btTagliaF->isChecked() ? 1 : 0;
  strumentoArmature_->modoDominio = 0;
}

void TfrmGrafica::btMoveFClick() { strumentoArmature_->modoSpostaFerro = btMoveF->isChecked() ? 1 : 0; }

void TfrmGrafica::btDelFerroClick() {
  const std::int32_t ferro = strumentoArmature_->FerroSelezionato();
  if (vista.Vista != VISTA_ARM_MURO || ferro < 0) return;
  if (FerriMuro[std::size_t(ferro)].sagoma == 6) return;
  const char* domanda = Lingua != 0 ? "Delete the selected bar shape?" : "Cancellare la sagoma selezionata?";
  if (MsgBox(domanda, MB_YESNO | MB_DEFBUTTON2, kTitoloApplicazione) != IDYES) return;
  if (!TogliFerroMuro(ferro)) return;
  strumentoArmature_->SelezionaFerro(-1);
  SendDataChangeToMain(MSG_GRAPH | MSG_DATACNG, 0);
}

void TfrmGrafica::btInsFerroMClick() {
  RichiestaDialogo r{vista.Vista};
  if (EseguiDialogoGrafica(DialogoGrafica::NuovaSagoma, r) != mrCancel) Ridisegna();
}
