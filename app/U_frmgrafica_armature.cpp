// The graphics window's reinforcement views (`VISTA_ARM_PARATIA` the wall,
// `VISTA_ARM_MURO` the stem wall) and capping-beam view (`VISTA_CORDOLI`):
// their commands, their drawings and fonts, the drag of a capping-beam
// section, and the reinforcement commands of the right tool bar.

#include <QAction>
#include <tuple>
#include <vector>

#include "app/Comandi.h"
#include "app/CompagneGrafica.h"
#include "app/U_frmgrafica.h"
#include "controls/Zu_commit.h"
#include "controls/Zu_runner.h"
#include "drawing/DisegnaArmature.h"
#include "drawing/DisegnaCordoli.h"
#include "drawing/DisegnaDominio.h"
#include "drawing/Disegno_comune.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_utility.h"
#include "model/Armatura.h"
#include "model/CampiOpzioni.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/OpzioniSLE.h"
#include "model/SezioneCostruibile.h"
#include "model/Tipologia.h"
#include "platform/DataChange.h"
#include "platform/Tcanvas.h"

namespace {

// "Impegno totale": the diagram the reinforcement views start from.
constexpr std::int32_t kImpegnoTotale = 1;

TFont Simbolo(double altezza) {
  TFont f;
  f.name = "Symbol";
  f.height = int(altezza);
  f.color = clBlack;
  return f;
}

// The size of symbol font k (1 to 4): the bar symbols of the wall's view,
// then the stem's total and partial labels.
// The wall's two, stored with the project, within their window's range: a
// height past it drawn at its end, one not a number at the start value.
double AltezzaSimbolo(int k) {
  const VISTA_ARMATURE inizio;
  const double altezze[4] = {
      ScalaManualeInUso(VistaArmature.AltezzaCaratteri, limiti::kAltezzaCaratteri, inizio.AltezzaCaratteri),
      ScalaManualeInUso(VistaArmature.AltezzaCaratteri2, limiti::kAltezzaCaratteri, inizio.AltezzaCaratteri2),
      OpzioniFerriMuro.altezzaQuoteTotali, OpzioniFerriMuro.altezzaQuoteParziali};
  return altezze[k - 1];
}

}  // namespace

// ---- the shared symbol fonts -------------------------------------------------------------

void TfrmGrafica::CreaFontSimboli(bool soloMancanti) {
  for (int k = 1; k <= int(fontSimboli_.size()); ++k)
    if (!soloMancanti || !fontSimboli_[std::size_t(k - 1)]) RifaiFontSimbolo(k, 1.0);
}

// A reduced size is rounded half up; the full one truncated, as the font takes it.
void TfrmGrafica::RifaiFontSimbolo(int k, double fattore) {
  const double a = AltezzaSimbolo(k);
  fontSimboli_[std::size_t(k - 1)] = Simbolo(fattore == 1.0 ? a : RoundToInt(a * fattore, 1));
}

const TFont* TfrmGrafica::FontSimbolo(int k) const {
  const std::optional<TFont>& f = fontSimboli_[std::size_t(k - 1)];
  return f ? &*f : nullptr;
}

// ---- drawing --------------------------------------------------------------------------------

void TfrmGrafica::DisegnaArmatureVista(ZU_Dxf& dxf, const std::int32_t*) {
  const bool muro = vista.Vista == VISTA_ARM_MURO;
  if (!armature || (armature->muro != 0) != muro) return;
  armature->font = {FontSimbolo(1), FontSimbolo(3), FontSimbolo(4)};
  SetCanvasFont(dxf.Canvas, 0, FontSimbolo(muro ? 3 : 1));
  SetBrush(&dxf, BrushColor(&dxf), bsClear, 0);
  if (muro)
    armature->DrawMuro(&dxf);
  else
    armature->Draw(&dxf);
}

void TfrmGrafica::DisegnaCordoliVista(ZU_Dxf& dxf, const std::int32_t*) {
  if (!cordoli) return;
  cordoli->fontSimbolo = FontSimbolo(1);
  SetCanvasFont(dxf.Canvas, 0, FontSimbolo(1));
  cordoli->Draw(&dxf);
}

// ---- view commands -------------------------------------------------------------------------

// Without the reinforcement results the view falls back to the profile.
bool TfrmGrafica::ArmatureCalcolate() {
  if (Lavoro.risultatiArmature) return true;
  MsgOk("Armature azzerate.\nRieseguire il calcolo", "");
  btProfiloClick();
  btProfilo->setChecked(true);
  return false;
}

// The reinforcement drawing of the wall (muro false) or of the stem,
// laid out again when it is of that form, else made anew.
void TfrmGrafica::PreparaArmature(bool muro) {
  if (armature && (armature->muro != 0) == muro) {
    if (muro)
      armature->SetupMuro();
    else
      armature->SetupParatia();
  } else {
    armature = std::make_unique<DisegnaArmature>(muro ? 1 : 0);
  }
  vistaArmature = muro ? VISTA_ARM_MURO : VISTA_ARM_PARATIA;
  armature->passo = Passo;
  armature->inviluppo = Inviluppo;
}

void TfrmGrafica::btArmPaloClick() {
  if (!ArmatureCalcolate()) return;
  ChiudiCompagna(Compagna::VisValue);
  if (vista.Vista == VISTA_ARM_PARATIA) return;
  strumentoArmature_->modoTaglio = strumentoArmature_->modoDominio = 0;
  btTagliaF->setChecked(false);
  btDominio->setChecked(false);
  VistaArmature.SetDiagrammaImpegno(kImpegnoTotale);
  vista.Vista = VISTA_ARM_PARATIA;
  PreparaArmature(false);
  RifaiFontSimbolo(1, 1.0);
  DopoVista(true, true);
}

void TfrmGrafica::btArmMuroClick() {
  if (!ArmatureCalcolate()) return;
  ChiudiCompagna(Compagna::VisValue);
  if (vista.Vista == VISTA_ARM_MURO) return;
  TStrumentoArmature& a = *strumentoArmature_;
  a.modoTaglio = a.modoDominio = a.modoSpostaFerro = a.trascinaImpegno = 0;
  btTagliaF->setChecked(false);
  btDominio->setChecked(false);
  btMoveF->setChecked(false);
  VistaArmature.SetDiagrammaImpegno(kImpegnoTotale);
  vista.Vista = VISTA_ARM_MURO;
  PreparaArmature(true);
  a.SelezionaFerro(-1);
  RifaiFontSimbolo(3, 1.0);
  DopoVista(vista.autoFit != 0, true);
}

void TfrmGrafica::btArmCordoliClick() {
  if (!ArmatureCalcolate()) return;
  if (vista.Vista == VISTA_CORDOLI) return;
  strumentoArmature_->modoDominio = 0;
  vista.Vista = VISTA_CORDOLI;
  if (!cordoli) cordoli = std::make_unique<DisegnaCordoli>();
  setWindowTitle(QStringLiteral("Armature cordoli"));
  // The beams' labels at half the bars' size.
  RifaiFontSimbolo(1, 0.5);
  DopoVista(true, true);
}

void TfrmGrafica::RicreaArmature() {
  ChiudiCompagna(Compagna::RisVerSezMuro);
  ChiudiCompagna(Compagna::RisVerSez);
  if (vista.Vista != VISTA_ARM_PARATIA && vista.Vista != VISTA_ARM_MURO) return;
  armature = std::make_unique<DisegnaArmature>(vista.Vista == VISTA_ARM_MURO ? 1 : 0);
  armature->passo = Passo;
  armature->inviluppo = Inviluppo;
  Ridisegna();
}

// ---- option commands of the reinforcement views --------------------------------------------

void TfrmGrafica::OpzioniArmature() {
  RichiestaDialogo r{vista.Vista};
  TKeptRecords kept;
  kept.Keep(VistaArmature);
  // The project saves the view's layout: a change of it is an edit.
  if (FinishKeptDialog(kept, EseguiDialogoGrafica(DialogoGrafica::QuoteArmature, r), MSG_DATACNG) == mrCancel) return;
  if (armature) armature->SetQuotaSezioni();
  RifaiFontSimbolo(1, 1.0);
}

void TfrmGrafica::CaratteriArmature() {
  RichiestaDialogo r{vista.Vista};
  const OPZIONI_FERRI_MURO prima = OpzioniFerriMuro;
  if (EseguiDialogoGrafica(DialogoGrafica::CaratteriArmature, r) == mrCancel) return;
  RifaiFontSimbolo(3, 1.0);
  RifaiFontSimbolo(4, 1.0);
  if (OpzioniFerriMuro.distanzaDistinta != prima.distanzaDistinta ||
      OpzioniFerriMuro.distanzaFerri != prima.distanzaFerri) {
    // The schedule's places are the project's, as a bar moved by the mouse.
    // The layout sorts the bars by shape: the bar editor's copy is written
    // first (refused, the layout waits for it); the bars the windows hold
    // go with their bars by the write itself.
    if (!ApplicaSospesi()) return;
    const std::vector<FERRO_MURO> ferri = FerriMuro;
    DisponiDistintaFerriMuro();
    if (FerriMuro != ferri) SendDataChangeToMain(MSG_DATACNG, 0);
    ImpostaEstensioni();
  }
}

// ---- the right tool bar --------------------------------------------------------------------

void TfrmGrafica::btModFerroClick() {
  RichiestaDialogo r{vista.Vista};
  if (vista.Vista == VISTA_CORDOLI) {
    if (EseguiDialogoGrafica(DialogoGrafica::ArmatureCordoli, r) == mrOk) Ridisegna();
    return;
  }
  ChiudiCompagna(Compagna::GraficaDominio);
  btDominio->setChecked(false);
  if (vista.Vista == VISTA_ARM_MURO) {
    ModificaFerroMuro();
    return;
  }
  const int tipo = Tipologia.tipo;
  if (vista.Vista != VISTA_ARM_PARATIA || (tipo != 0 && tipo != 2 && tipo != 4)) return;
  // One change with what the checks make of it: a stability that read the
  // shear resistance goes only after the question.
  const DialogoGrafica d = tipo == 0 ? DialogoGrafica::InfoFerri : DialogoGrafica::InfoSetto;
  CambioConfermato([&] { return ModificaArmature(d, r); });
}

int TfrmGrafica::ModificaArmature(DialogoGrafica d, RichiestaDialogo& r) {
  const ARMATURA_PARATIA& a = ArmaturaParatia;
  TKeptRecords kept;
  kept.Keep(ArmaturaParatia);
  // The stretches alone decide between checking the bars again and laying
  // them out anew.
  const auto tratti = [&a] { return std::tuple(a.nTratti, a.quote[0], a.quote[1]); };
  const auto trattiPrima = tratti();
  if (EseguiDialogoGrafica(d, r) == mrCancel) {
    kept.Restore();
    return mrCancel;
  }
  // Accepted as it was: checking again would only rewrite what is stored.
  if (!kept.Changed()) return mrOk;
  SendDataChangeToMain(MSG_DATACNG, 0);
  const bool stessiTratti = tratti() == trattiPrima;
  if (armature) {
    if (stessiTratti)
      armature->RunVerifiche();
    else
      armature->UpdateArmatura(0);
  }
  dominio.reset();
  EseguiComando(Comando::VisualizzaErrori);
  Ridisegna();
  return mrOk;
}

// The bar editor on the selected stem bar, or closed when it is open.
void TfrmGrafica::ModificaFerroMuro() {
  const std::int32_t ferro = strumentoArmature_->FerroSelezionato();
  if (!FerroMuroEsiste(ferro)) return;
  if (FerriMuro[std::size_t(ferro)].bloccato == 1) return;
  if (CompagnaAperta(Compagna::VerticiFerro)) {
    ChiudiCompagna(Compagna::VerticiFerro);
    return;
  }
  ContestoCompagna c = Contesto();
  c.ferro = ferro;
  ApriCompagna(Compagna::VerticiFerro, c);
}

// ---- the capping-beam drag -----------------------------------------------------------------

bool TfrmGrafica::PremiCordolo(TPoint p) {
  if (vista.Vista != VISTA_CORDOLI || !cordoli) return false;
  cordoloPreso = cordoli->FindCordolo(p.x, p.y);
  if (cordoloPreso >= 0) origineCordolo_ = cordoli->origini[std::size_t(cordoloPreso)];
  vista.ultimoMouse = p;
  AreaTrascinamento();
  return cordoloPreso != -1;
}

cPoint2D* TfrmGrafica::OrigineCordoloPreso() const {
  const bool valido = cordoloPreso >= 0 && cordoli && std::size_t(cordoloPreso) < cordoli->origini.size();
  return valido ? &cordoli->origini[std::size_t(cordoloPreso)] : nullptr;
}

bool TfrmGrafica::MuoviCordolo(TPoint p) {
  cPoint2D* origine = OrigineCordoloPreso();
  if (!origine) return false;
  *origine += cPoint2D(p.x - vista.ultimoMouse.x, p.y - vista.ultimoMouse.y);
  vista.ultimoMouse = p;
  AreaTrascinamento();
  return true;
}

bool TfrmGrafica::RilasciaCordolo(TPoint p) {
  if (!MuoviCordolo(p)) return false;
  cordoloPreso = -1;
  FineTrascinamento();
  return true;
}

void TfrmGrafica::AnnullaCordolo() {
  cPoint2D* origine = OrigineCordoloPreso();
  if (!origine) return;
  *origine = origineCordolo_;
  cordoloPreso = -1;
  FineTrascinamento();
}

void TfrmGrafica::DisegnaCordoloPreso(TCanvas& canvas) {
  if (!OrigineCordoloPreso()) return;
  canvas.SetROP2(R2_NOT);
  ZU_Dxf dxf(&canvas);
  cordoli->DrawCordolo(&dxf, cordoloPreso, 1);
  canvas.SetROP2(R2_COPYPEN);
}

TZURect TfrmGrafica::RiquadroCordolo() const {
  const cPoint2D* origine = OrigineCordoloPreso();
  if (!origine) return {};
  const cPoint2D o = *origine;
  const CORDOLO& c = Cordoli[std::size_t(cordoloPreso)];
  return TZURect(o.x, o.y + c.Altezza, o.x + c.Base, o.y);
}
