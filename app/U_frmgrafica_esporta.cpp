// The graphics window's view given to the outside: exported to a DXF,
// metafile, bitmap or JPEG file, copied to the clipboard, rendered as a JPEG
// for the report; and the report's hooks on the window's view state. Every
// picture is drawn afresh by DisegnaVista at the drawing area's size, with
// OutputMode set for it and back to 0 whatever happens.

#include "app/EsportaDisegno.h"
#include "app/U_frmgrafica.h"
#include "controls/Zu_runner.h"
#include "drawing/ui/U_frmelencodida.h"
#include "drawing/ui/U_frmopzimpaginatore.h"
#include "drawing/ui/U_frmpreview.h"
#include "drawing/DisegnaArmature.h"
#include "drawing/DisegnaCerchioCritico.h"
#include "drawing/DisegnaCordoli.h"
#include "drawing/QorDisegnaRisultati.h"
#include "foundation/Zu_lingua.h"
#include "model/Dati2.h"
#include "model/Impaginatore.h"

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
      else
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

// ---- the page layout ----------------------------------------------------------------------------

void TfrmGrafica::DisegnaImpaginato(ZU_Dxf& ctx, int v, int passo) {
  const std::int32_t vv = v, pp = passo;
  DisegnaVista(ctx, &vv, &pp);
}

void TfrmGrafica::Impaginadisegno1Click() {
  const Estensioni& e = vista.modello;
  ImpaginaVista(Impaginatore, vista.Vista, Passo, TZURect(e.xmin, e.ymax, e.xmax, e.ymin));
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
