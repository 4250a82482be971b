// The graphics window's view given to the outside: exported to a DXF,
// metafile, bitmap or JPEG file, copied to the clipboard, rendered as a JPEG
// for the report; and the report's hooks on the window's view state. Every
// picture is drawn afresh by DisegnaVista at the drawing area's size, with
// OutputMode set for it and back to 0 whatever happens.

#include <QImage>
#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>

#include "app/U_frmgrafica.h"
#include "controls/Zu_runner.h"
#include "drawing/ui/U_frmelencodida.h"
#include "drawing/ui/U_frmopzimpaginatore.h"
#include "drawing/ui/U_frmpreview.h"
#include "drawing/DisegnaArmature.h"
#include "drawing/DisegnaCerchioCritico.h"
#include "drawing/DisegnaCordoli.h"
#include "drawing/QorDisegnaRisultati.h"
#include "foundation/Zu_file.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_immagine.h"
#include "foundation/Zu_lingua.h"
#include "model/Dati2.h"
#include "model/Impaginatore.h"
#include "model/U_statusfile.h"
#include "platform/Services.h"
#include "platform/Tjpeg.h"
#include "platform/qt/TQtImage.h"

namespace {

enum class Formato { Dxf, Wmf, Bmp, Jpeg };

// By the file's extension in upper case; anything but DXF, WMF and BMP
// (".jpg", ".jpeg", none at all) is a JPEG.
Formato FormatoDi(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  if (ext == ".DXF") return Formato::Dxf;
  if (ext == ".WMF") return Formato::Wmf;
  if (ext == ".BMP") return Formato::Bmp;
  return Formato::Jpeg;
}

std::string CartellaImmagini() {
  if (CartellaLavoro.GetCartellaLavoro().empty()) return {};
  return CartellaLavoro.GetPath(kCartellaImmagini);
}

}  // namespace

// ---- export and copy -------------------------------------------------------------------------

void TfrmGrafica::EsportaDisegno() {
  FileDialogRequest r;
  r.filter = "File DXF|*.dxf|File BMP|*.bmp|Windows Metafile|*.wmf|Immagine JPEG|*.jpg";
  r.defaultExt = "dxf";
  r.folder = CartellaImmagini();
  r.fileName = "disegno";
  const std::optional<std::string> path = Platform().SaveFileName(r);
  if (!path) return;
  std::string errore;
  if (!SalvaDisegno(*path, &errore)) {
    const bool inglese = Lingua != 0;
    MsgBox((inglese ? "The drawing could not be written to " : "Impossibile scrivere il disegno in ") + *path +
               "\n" + errore,
           MB_OK | MB_ICONERROR, "");
  }
  Ridisegna();
}

bool TfrmGrafica::SalvaDisegno(const std::string& path, std::string* errore) {
  try {
    switch (FormatoDi(path)) {
      case Formato::Dxf:
        return superficie_->SalvaDxf(path, errore);
      case Formato::Wmf: {
        const std::string wmf = superficie_->Metafile();
        return SaveFileAtomic(path, {reinterpret_cast<const std::uint8_t*>(wmf.data()), wmf.size()}, errore);
      }
      case Formato::Bmp:
        return SaveBmp(path, TQtRgbView(superficie_->Immagine()).Pixels(), errore);
      case Formato::Jpeg:
        return SaveJpeg(path, TQtRgbView(superficie_->Immagine()).Pixels(), kJpegQuality, errore);
    }
  } catch (const std::exception& e) {
    if (errore) *errore = e.what();
  }
  return false;
}

void TfrmGrafica::CopiaImmagine() {
  bool copiata = false;
  try {
    const QImage immagine = superficie_->Immagine();
    copiata = !immagine.isNull() && Platform().SetClipboardImage(TQtRgbView(immagine).Pixels());
  } catch (const std::exception&) {
    copiata = false;
  }
  if (!copiata) MsgOk("Copiatura negli Appunti fallita!", "");
}

// ---- the report's hooks -----------------------------------------------------------------------

void TfrmGrafica::LeggiVista(std::int32_t& v, std::int32_t& passo, std::int32_t& inviluppo) const {
  v = vista.Vista;
  passo = Passo;
  inviluppo = Inviluppo;
}

void TfrmGrafica::ImpostaVista(std::int32_t v, std::int32_t passo, std::int32_t inviluppo) {
  if (v >= 0 && v < NUMERO_VISTE) vista.Vista = v;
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
  const QImage immagine = superficie_->Immagine();
  larghezza = immagine.width();
  altezza = immagine.height();
  return EncodeJpeg(TQtRgbView(immagine).Pixels(), kJpegQuality, jpeg);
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
  RunModalDialog([this] { return new TfrmOpzImpaginatore(this, &Impaginatore, 0); });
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
