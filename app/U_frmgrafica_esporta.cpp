// The graphics window's view given to the outside: exported to a DXF,
// metafile, bitmap or JPEG file, copied to the clipboard, rendered as a JPEG
// for the report; and the report's hooks on the window's view state. Every
// picture is drawn afresh by DisegnaVista at the drawing area's size, with
// OutputMode set for it and back to 0 whatever happens. A picture for
// another document draws with drawing objects of its own.

#include <utility>

#include "app/EsportaDisegno.h"
#include "app/U_frmgrafica.h"
#include "controls/Zu_runner.h"
#include "drawing/ui/U_frmelencodida.h"
#include "drawing/ui/U_frmopzimpaginatore.h"
#include "drawing/ui/U_frmpreview.h"
#include "drawing/DisegnaArmature.h"
#include "drawing/DisegnaCerchioCritico.h"
#include "drawing/DisegnaCordoli.h"
#include "drawing/DisegnaDominio.h"
#include "drawing/QorDisegnaRisultati.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_lingua.h"
#include "model/Dati2.h"
#include "model/DiagrammiCarichi.h"
#include "model/Impaginatore.h"
#include "model/OpzioniSLE.h"

// ---- export and copy -------------------------------------------------------------------------

void TfrmGrafica::EsportaDisegno() { EsportaVista(*Superficie()); }

bool TfrmGrafica::SalvaDisegno(const std::string& path, std::string* errore) {
  return SalvaVista(*Superficie(), path, errore);
}

void TfrmGrafica::CopiaImmagine() { CopiaVista(*Superficie()); }

// ---- the report's hooks -----------------------------------------------------------------------

void TfrmGrafica::LeggiVista(std::int32_t& v, std::int32_t& passo, std::int32_t& inviluppo) const {
  v = vista.Vista;
  passo = Passo;
  inviluppo = Inviluppo;
}

void TfrmGrafica::ImpostaVista(std::int32_t v, std::int32_t passo, std::int32_t inviluppo) {
  if (v >= 0 && v < NUMERO_VISTE) vista.Vista = v;
  ScegliStrumento();
  Inviluppo = passo == -1 ? inviluppo : 0;
  Passo = passo;
  if (vista.autoFit) ImpostaEstensioni();
  CreaFontVista(0);
  SincronizzaPasso();
  // The screen's frame follows the state, for the next paint.
  Ridisegna();
}

void TfrmGrafica::PreparaDisegno() {
  switch (vista.Vista) {
    case VISTA_SOLLECITAZIONI:
    case VISTA_PRESSIONI:
    case VISTA_SPINTE:
    case VISTA_DEFORMATA:
      if (risultati)
        risultati->SetStep(Passo);
      else
        Risultati();
      break;
    case VISTA_STABILITA:
      if (cerchio)
        cerchio->SetStep(Passo, nullptr, 0);
      else if (CerchiInVista())
        CreaCerchio();
      break;
    case VISTA_ARM_PARATIA:
    case VISTA_ARM_MURO:
      PreparaArmature(vista.Vista == VISTA_ARM_MURO);
      break;
    case VISTA_CORDOLI:
      if (!cordoli) cordoli = std::make_unique<DisegnaCordoli>();
      break;
    default:
      break;
  }
}

bool TfrmGrafica::VistaInJpeg(std::vector<std::uint8_t>& jpeg, int& larghezza, int& altezza) {
  return VistaJpeg(*Superficie(), jpeg, larghezza, altezza);
}

// What DisegnaVista reads of the window, set aside while a picture for
// another document is drawn with its own and put back after, whatever
// happens: the view record, step and envelope, the drawing objects, the
// step's loads and the symbol fonts; and the project's view settings that
// the picture sets (the reinforcement view's diagram) or that a drawing
// writes back (the automatic scales).
class TfrmGrafica::StatoAccantonato {
 public:
  explicit StatoAccantonato(TfrmGrafica& g)
      : g_(g),
        vista_(g.vista),
        passo_(g.Passo),
        inviluppo_(g.Inviluppo),
        vistaArmature_(g.vistaArmature),
        risultati_(std::move(g.risultati)),
        cerchio_(std::move(g.cerchio)),
        dominio_(std::move(g.dominio)),
        armature_(std::move(g.armature)),
        cordoli_(std::move(g.cordoli)),
        selezioneParatia_(std::exchange(g.selezioneParatia, {})),
        selezioneProfilo_(std::exchange(g.selezioneProfilo, {})),
        diagrammaCarichi_(std::exchange(g.diagrammaCarichi, {})),
        fontSimboli_(g.fontSimboli_),
        impostazioniArmature_(VistaArmature),
        scale_(ScaleDiagrammi) {}
  ~StatoAccantonato() {
    g_.vista = vista_;
    g_.Passo = passo_;
    g_.Inviluppo = inviluppo_;
    g_.vistaArmature = vistaArmature_;
    g_.risultati = std::move(risultati_);
    g_.cerchio = std::move(cerchio_);
    g_.dominio = std::move(dominio_);
    g_.armature = std::move(armature_);
    g_.cordoli = std::move(cordoli_);
    g_.selezioneParatia = std::move(selezioneParatia_);
    g_.selezioneProfilo = std::move(selezioneProfilo_);
    g_.diagrammaCarichi = std::move(diagrammaCarichi_);
    g_.fontSimboli_ = fontSimboli_;
    VistaArmature = impostazioniArmature_;
    ScaleDiagrammi = scale_;
  }
  StatoAccantonato(const StatoAccantonato&) = delete;
  StatoAccantonato& operator=(const StatoAccantonato&) = delete;

 private:
  TfrmGrafica& g_;
  VistaGrafica vista_;
  std::int32_t passo_, inviluppo_, vistaArmature_;
  std::unique_ptr<QorDisegnaRisultati> risultati_;
  std::unique_ptr<DisegnaCerchioCritico> cerchio_;
  std::unique_ptr<DisegnaDominio> dominio_;
  std::unique_ptr<DisegnaArmature> armature_;
  std::unique_ptr<DisegnaCordoli> cordoli_;
  CarichiFattori selezioneParatia_, selezioneProfilo_;
  std::array<LPointR, 2> diagrammaCarichi_;
  std::array<std::optional<TFont>, 4> fontSimboli_;
  VISTA_ARMATURE impostazioniArmature_;
  SCALE_DIAGRAMMI scale_;
};

VistaFigura TfrmGrafica::FiguraMostrata() const {
  VistaFigura f;
  f.vista = vista.Vista;
  f.passo = Inviluppo ? -1 : Passo;
  f.inviluppo = Inviluppo;
  if (risultati) {
    f.sollecitazione = risultati->Sollecitazione;
    f.singoloPalo = risultati->SingoloPalo;
  }
  f.diagramma = VistaArmature.DiagrammaImpegno;
  f.diagrammiSollecitazioni = VistaArmature.DiagrammiSollecitazioni;
  if (cerchio) f.insiemeCerchi = cerchio->IndiceSismaV;
  return f;
}

// Fresh drawing objects know no window's pick, filter, zoom or mode: the
// picture's own choices are all they take.
bool TfrmGrafica::ConFigura(const VistaFigura& f, const std::function<bool()>& disegna) {
  const StatoAccantonato accantonato(*this);
  const PenBrushPropri penBrush;
  if (f.vista >= 0 && f.vista < NUMERO_VISTE) vista.Vista = f.vista;
  vista.autoFit = 1;
  vista.panX = vista.panY = 0;
  Inviluppo = f.passo == -1 ? f.inviluppo : 0;
  Passo = PassoValido(f.passo);
  if (Passo >= 0) CaricaCarichiPasso(Passo);
  VistaArmature.SetDiagrammaImpegno(f.diagramma);
  VistaArmature.DiagrammiSollecitazioni = f.diagrammiSollecitazioni;
  CreaFontSimboli(false);
  PreparaDisegno();
  if (risultati) {
    risultati->Sollecitazione = f.sollecitazione;
    risultati->SingoloPalo = f.singoloPalo;
    risultati->Scelta = f.passi;
  }
  if (armature) armature->scelta = f.passi;
  if (cerchio) cerchio->IndiceSismaV = f.insiemeCerchi != 0 ? 1 : 0;
  ImpostaEstensioni();
  CreaFontVista(0);
  return disegna();
}

bool TfrmGrafica::FiguraInJpeg(const VistaFigura& f, std::vector<std::uint8_t>& jpeg, int& larghezza,
                               int& altezza) {
  return ConFigura(f, [&] { return VistaJpeg(*Superficie(), jpeg, larghezza, altezza, f.sfondo); });
}

void TfrmGrafica::DisegnaFigura(const VistaFigura& f, TCanvas& canvas, QSize size) {
  ConFigura(f, [&] {
    Superficie()->DisegnaSu(canvas, size, 3);
    return true;
  });
}

void TfrmGrafica::DisegnaFiguraSu(const VistaFigura& f, ZU_Dxf& ctx) {
  ConFigura(f, [&] {
    DisegnaVista(ctx);
    return true;
  });
}

// ---- the page layout ----------------------------------------------------------------------------

// A page shown or printed changes no project: what a first drawing of a
// view writes into it (the view fonts it fills in where the project has
// none, the result titles it adds to the captions, the frames of the
// captions it draws) and the font dialog's size go back as they were.
void TfrmGrafica::DisegnaImpaginato(ZU_Dxf& ctx, const DisegnoImpaginato& d) {
  const TABELLA_FONT_DISEGNO font = FontDisegno;
  const Lista<DIDASCALIA> didascalie = DidascalieGrafica;
  const auto titoli = FlagDidascalieRisultati;
  const TFont dialogo = fontDialogo_;
  DisegnaFiguraSu(d, ctx);
  FontDisegno = font;
  DidascalieGrafica = didascalie;
  FlagDidascalieRisultati = titoli;
  fontDialogo_ = dialogo;
}

void TfrmGrafica::Impaginadisegno1Click() {
  const Estensioni& e = vista.modello;
  ImpaginaVista(Impaginatore, FiguraMostrata(), TZURect(e.xmin, e.ymax, e.xmax, e.ymin));
}

void TfrmGrafica::ToolButton1Click() {
  OpzioniImpaginatore(this, &Impaginatore, 0);
}

void TfrmGrafica::btPreviewClick() {
  if (Impaginatore.nDisegni() == 0) Impaginadisegno1Click();
  const std::int32_t salvata = vista.Vista;
  ApriAnteprima(this, this, &NomiViste, &Impaginatore);
  vista.Vista = salvata;
}

void TfrmGrafica::Didascalie1Click() {
  MostraElencoDidascalie(this, &DidascalieGrafica, &NomiViste, &OpzioniDisegno.didascalie, Lingua != 0 ? 1 : 0);
}
