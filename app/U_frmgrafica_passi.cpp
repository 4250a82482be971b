// The graphics window's steps: previous and next, the envelope, the step
// picker, the hand-over of a new step to the drawings and to the step-bound
// windows, the reset after the results change, and the windows opened from
// the step buttons.

#include <QAction>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "app/Comandi.h"
#include "app/CompagneGrafica.h"
#include "app/U_frmgrafica.h"
#include "app/VisteGrafica.h"
#include "drawing/DisegnaArmature.h"
#include "drawing/DisegnaCerchioCritico.h"
#include "drawing/DisegnaDominio.h"
#include "drawing/QorDisegnaRisultati.h"
#include "foundation/Zu_formato.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "model/Dati.h"
#include "model/Inviluppi.h"
#include "model/RisultatiPassi.h"
#include "model/U_defcombinazioni.h"
#include "platform/Services.h"

namespace {

bool PerFasi() { return RisultatiAnalisi.TipoAnalisi == ANALISI_FASI; }

bool VisteSenzaPassi(std::int32_t v) { return v == VISTA_SEZIONE || v == VISTA_PIANTA; }

bool VisteArmature(std::int32_t v) { return v == VISTA_ARM_PARATIA || v == VISTA_ARM_MURO; }

// After `inviluppo` in the reinforcement views' round (0 a step, 1 the
// ultimate envelope, 2 the service one): the next envelope that some checked
// step fills, else back to a step.
std::int32_t ProssimoInviluppoVerifiche(std::int32_t inviluppo) {
  for (std::int32_t k = inviluppo + 1; k <= 2; ++k)
    if (InviluppoVerificheRiempito(k == 1)) return k;
  return 0;
}

}  // namespace

std::int32_t TfrmGrafica::PassoValido(std::int32_t passo) const {
  const std::int32_t n = NumeroPassi();
  if (passo == -1 && Inviluppo) return -1;
  if (n == 0 || passo < 0) return 0;
  return std::min(passo, n - 1);
}

ContestoCompagna TfrmGrafica::Contesto() const {
  ContestoCompagna c;
  c.vista = vista.Vista;
  c.passo = Passo;
  c.inviluppo = Inviluppo;
  c.singoloPalo = vista.Vista == VISTA_SOLLECITAZIONI && risultati ? risultati->SingoloPalo : 0;
  return c;
}

std::string TfrmGrafica::TestoPasso(std::int32_t passo, bool punto) const {
  const PASSO_ANALISI* p = GetPasso(passo);
  if (!p) return {};
  const std::string prefisso = PerFasi() ? "Fase " : (punto ? "Comb. " : "Comb ");
  return prefisso + std::to_string(passo + 1) + " / " + std::to_string(NumeroPassi()) + " * " + p->GetTipoSigla();
}

void TfrmGrafica::MostraContatore(bool punto) {
  std::string testo;
  if (Inviluppo) {
    testo = "Inviluppo";
    if (VisteArmature(vista.Vista)) testo += Inviluppo == 2 ? " SLE" : " SLU";
  } else {
    testo = TestoPasso(Passo, punto);
  }
  PC->setText(QString::fromStdString(testo));
}

void TfrmGrafica::btprecClick() { ScorriPasso(-1); }

void TfrmGrafica::btsuccClick() { ScorriPasso(1); }

void TfrmGrafica::ScorriPasso(int verso) {
  const std::int32_t v = vista.Vista;
  if (VisteSenzaPassi(v)) return;
  const std::int32_t n = NumeroPassi();
  if (v == VISTA_STABILITA) {
    const std::int32_t p = GetPassoStabilita(Passo, verso);
    if (p >= 0) Passo = p;
  } else if (n > 0) {
    if (verso < 0)
      Passo = Passo <= 0 ? n - 1 : Passo - 1;
    else
      Passo = (Passo + 1) % n;
  }
  EsciInviluppo();
  Passo = PassoValido(Passo);
  CambiaPasso();
}

void TfrmGrafica::btinvClick() {
  const std::int32_t v = vista.Vista;
  if (VisteSenzaPassi(v)) {
    btinv->setChecked(Inviluppo != 0);
    return;
  }
  Inviluppo = VisteArmature(v) ? ProssimoInviluppoVerifiche(Inviluppo) : (Inviluppo ? 0 : 1);
  btinv->setChecked(Inviluppo != 0);
  Passo = Inviluppo ? -1 : 0;
  MostraContatore(true);
  ChiudiCompagna(Compagna::DettagliComb);
  btdettagli->setChecked(false);
  ChiudiCompagna(Compagna::GrigliaValori);
  const ContestoCompagna c = Contesto();
  SeguiCompagna(Compagna::Impegno, c);
  SeguiCompagna(Compagna::RisVerSez, c);
  SeguiCompagna(Compagna::RisVerSezMuro, c);
  // They show single steps only.
  ChiudiFinestra(Finestra::RisultatiVerifica);
  ChiudiFinestra(Finestra::RisultatiProgetto);
  ChiudiCompagna(Compagna::RisStrisce);
  SincronizzaPasso();
  AggiornaTitolo();
  if (vista.autoFit) ImpostaEstensioni();
  Ridisegna();
  ChiudiCompagna(Compagna::VisValue);
}

void TfrmGrafica::PCClick() {
  const bool inglese = Lingua != 0;
  const char* titolo = PerFasi() ? (inglese ? "Selected phase" : "Seleziona fase")
                                 : (inglese ? "Selected combination" : "Seleziona combinazione");
  const std::string risposta = InputBox(titolo, inglese ? "Index" : "Indice", std::to_string(Passo + 1));
  const std::optional<long long> k = Intero(risposta);
  if (!k) {
    MsgBox("'" + risposta + "' is not a valid integer value.", MB_OK | MB_ICONERROR, "");
    return;
  }
  const std::int32_t n = NumeroPassi();
  Passo = std::int32_t(std::clamp<long long>(*k - 1, 0, std::max(n - 1, 0)));
  EsciInviluppo();
  CambiaPasso();
}

void TfrmGrafica::CambiaPasso() {
  MostraContatore(true);
  ContestoCompagna c = Contesto();
  SeguiCompagna(Compagna::RisultatiVerifica, c);
  SeguiCompagna(Compagna::RisultatiProgetto, c);
  ChiudiCompagna(Compagna::VisVerifiche);
  ChiudiCompagna(Compagna::VisValue);
  SincronizzaPasso();
  c = Contesto();
  c.inviluppo = 0;
  SeguiCompagna(Compagna::RisVerSez, c);
  SeguiCompagna(Compagna::RisVerSezMuro, c);
  SeguiCompagna(Compagna::DettaglioProfilo, c);
  if (vista.Vista == VISTA_STABILITA) ConsegnaCerchio(c);
  AggiornaTitolo();
  if (vista.autoFit) ImpostaEstensioni();
  Ridisegna();
}

void TfrmGrafica::SincronizzaPasso() {
  Passo = PassoValido(Passo);
  // The envelope belongs to no step: it shows no step's loads.
  CaricaCarichiPasso(Passo);
  if (cerchio) cerchio->SetStep(Passo, nullptr, 0);
  if (risultati) risultati->SetStep(Passo);
  if (dominio) dominio->SetStep(Passo);
  if (armature && VisteArmature(vista.Vista)) {
    armature->passo = Passo;
    armature->inviluppo = Inviluppo;
  }
  const ContestoCompagna c = Contesto();
  SeguiCompagna(Compagna::GraficaDominio, c);
  SeguiCompagna(Compagna::Impegno, c);
  SeguiCompagna(Compagna::DettagliComb, c);
  // The grid keeps showing single elements while the drawing does.
  SeguiCompagna(Compagna::GrigliaValori, c);
}

void TfrmGrafica::ConsegnaCerchio(ContestoCompagna c) {
  c.insiemeCerchio = cerchio ? cerchio->IndiceSismaV : 0;
  c.cerchio = GetCerchioCritico(c.insiemeCerchio, Passo);
  SeguiCompagna(Compagna::RisStrisce, c);
}

void TfrmGrafica::Azzera(int tipo) {
  if (tipo == 2) {
    // The checks still hold, made again: the user stays in the view, and
    // its grids, which show the drawing's sections, follow it (the drawing
    // is laid out again in place, not made anew under them). A domain drawn
    // from the bars before is no longer theirs.
    ChiudiCompagna(Compagna::GraficaDominio);
    if (dominio) dominio = std::make_unique<DisegnaDominio>(Passo);
    if (armature && (vista.Vista == VISTA_ARM_PARATIA || vista.Vista == VISTA_ARM_MURO))
      PreparaArmature(vista.Vista == VISTA_ARM_MURO);
    else
      armature.reset();
    Ridisegna();
    AggiornaStatoComandi();
    return;
  }
  RicreaArmature();
  if (tipo == 1) {
    armature.reset();
    dominio.reset();
    if (vista.Vista >= VISTA_ARM_PARATIA && vista.Vista <= VISTA_CORDOLI) btProfiloClick();
    ChiudiCompagna(Compagna::ElencoFerri);
    ChiudiCompagna(Compagna::VerticiFerro);
    if (!RisultatiPresenti()) ChiudiCompagna(Compagna::GrigliaValori);
  } else if (RisultatiPresenti()) {
    Passo = 0;
    EsciInviluppo();
    MostraContatore(false);
    SincronizzaPasso();
  } else {
    // The step's companions closed as they heard the analysis go.
    btdettagli->setChecked(false);
    LiberaDisegni();
    Passo = 0;
    EsciInviluppo();
    PC->setText(QString());
    if (vista.Vista > VISTA_PIANTA) btProfiloClick();
  }
  Ridisegna();
  AggiornaStatoComandi();
}

void TfrmGrafica::btdettagliClick() {
  if (VisteSenzaPassi(vista.Vista) || Inviluppo) {
    btdettagli->setChecked(CompagnaAperta(Compagna::DettagliComb));
    return;
  }
  if (CompagnaAperta(Compagna::DettagliComb)) {
    ChiudiCompagna(Compagna::DettagliComb);
    btdettagli->setChecked(false);
    return;
  }
  btdettagli->setChecked(ApriCompagna(Compagna::DettagliComb, Contesto()));
}

// The view's grid companion; the slices need the step's critical circle,
// the value grid a step (not the envelope).
void TfrmGrafica::btGriglia1Click() {
  const Compagna griglia = RigaVistaGrafica(vista.Vista).griglia;
  ContestoCompagna c = Contesto();
  if (griglia == Compagna::RisStrisce) {
    if (Passo < 0) return;
    c.insiemeCerchio = cerchio ? cerchio->IndiceSismaV : 0;
    c.cerchio = GetCerchioCritico(c.insiemeCerchio, Passo);
  }
  if (griglia == Compagna::GrigliaValori && Passo == -1) return;
  if (griglia != Compagna::Numero) ApriCompagna(griglia, c);
}

void TfrmGrafica::btDettagliProf1Click() {
  if (RigaVistaGrafica(vista.Vista).dettagli == Compagna::Filtro) {
    ApriCompagna(Compagna::Filtro, Contesto());
    return;
  }
  if (CompagnaAperta(Compagna::DettaglioProfilo)) {
    ChiudiCompagna(Compagna::DettaglioProfilo);
    return;
  }
  ContestoCompagna c = Contesto();
  if (QWidget* b = barraDestra_->widgetForAction(btDettagliProf)) c.posizione = b->mapToGlobal(QPoint(0, 0));
  ApriCompagna(Compagna::DettaglioProfilo, c);
}
