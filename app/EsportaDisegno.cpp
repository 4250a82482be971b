/*
 * Turns a drawing area's current view into a file, a clipboard bitmap or JPEG bytes in memory.
 * EsportaVista asks for a path and passes it to SalvaVista, which picks the writer from the
 * extension: DXF and metafiles come from the area's own vector output, BMP and JPEG from a
 * rendered QImage read through TQtRgbView. SalvaVista turns a standard exception into false plus a
 * text, so its callers have one failure path to handle.
 */
#include "app/EsportaDisegno.h"

#include <QImage>
#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <optional>

#include "controls/Zu_disegno.h"
#include "foundation/Zu_file.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_immagine.h"
#include "foundation/Zu_lingua.h"
#include "model/LavoroAperto.h"
#include "model/U_statusfile.h"
#include "platform/Services.h"
#include "platform/Tjpeg.h"
#include "platform/qt/TQtImage.h"

namespace {

enum class Formato { Dxf, Wmf, Bmp, Jpeg, Imp };

// By the file's extension in upper case; anything but DXF, WMF, BMP (and
// IMP where it is taken) is a JPEG.
Formato FormatoDi(const std::string& path, bool imp) {
  // Only the last extension counts: "disegno.Dxf" gives ".Dxf" and then ".DXF", while a name
  // without a dot gives an empty string and falls through to JPEG. The lambda takes unsigned char
  // because toupper is undefined for negative char values.
  std::string ext = std::filesystem::path(path).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  if (ext == ".DXF") return Formato::Dxf;
  if (ext == ".WMF") return Formato::Wmf;
  if (ext == ".BMP") return Formato::Bmp;
  if (imp && ext == ".IMP") return Formato::Imp;
  return Formato::Jpeg;
}

std::string CartellaImmagini() {
  // With no job folder the result is empty, and EsportaVista then skips creating the folder.
  if (CartellaLavoro.GetCartellaLavoro().empty()) return {};
  return CartellaLavoro.GetPath(kCartellaImmagini);
}

bool SalvaMetafile(const std::string& path, const std::string& wmf, std::string* errore) {
  return SaveFileAtomic(path, {reinterpret_cast<const std::uint8_t*>(wmf.data()), wmf.size()}, errore);
}

}  // namespace

void EsportaVista(TZUDisegno& area, bool imp) {
  FileDialogRequest r;
  r.filter = "File DXF|*.dxf|File BMP|*.bmp|Windows Metafile|*.wmf|Immagine JPEG|*.jpg";
  r.defaultExt = "dxf";
  r.folder = CartellaImmagini();
  r.fileName = "disegno";
  // The dialog opens where it proposes: a folder the user deleted is made again.
  if (!r.folder.empty()) CreaSottocartellaDelLavoro(r.folder);
  const std::optional<std::string> path = Platform().SaveFileName(r);
  if (!path) return;
  // This object stays in scope until the function returns, so it spans the writing below; a path
  // it does not allow ends the export before anything is written.
  const ScritturaNelLavoro scrittura(*path);
  if (!scrittura.Consentita()) return;
  std::string errore;
  if (!SalvaVista(area, *path, &errore, imp)) {
    const bool inglese = Lingua != 0;
    MsgBox((inglese ? "The drawing could not be written to " : "Impossibile scrivere il disegno in ") + *path +
               "\n" + errore,
           MB_OK | MB_ICONERROR, "");
  }
  area.Ridisegna();
}

bool SalvaVista(TZUDisegno& area, const std::string& path, std::string* errore, bool imp) {
  try {
    switch (FormatoDi(path, imp)) {
      case Formato::Dxf:
        return area.SalvaDxf(path, errore);
      case Formato::Wmf:
        return SalvaMetafile(path, area.Metafile(), errore);
      case Formato::Imp:
        return SalvaMetafile(path, area.MetafileSenzaMappa(), errore);
      case Formato::Bmp:
        // The image and its view are temporaries that last until the whole return expression is
        // evaluated, so they outlive the save call.
        return SaveBmp(path, TQtRgbView(area.Immagine()).Pixels(), errore);
      case Formato::Jpeg:
        return SaveJpeg(path, TQtRgbView(area.Immagine()).Pixels(), kJpegQuality, errore);
    }
  } catch (const std::exception& e) {
    if (errore) *errore = e.what();
  }
  // Reached only after a caught exception, since each case above returns.
  return false;
}

void CopiaVista(TZUDisegno& area) {
  bool copiata = false;
  try {
    const QImage immagine = area.Immagine();
    // A null image stops the test here, so the clipboard is not touched and the failure message
    // follows.
    copiata = !immagine.isNull() && Platform().SetClipboardImage(TQtRgbView(immagine).Pixels());
  } catch (const std::exception&) {
    copiata = false;
  }
  if (!copiata) MsgOk("Copiatura negli Appunti fallita!", "");
}

bool VistaJpeg(TZUDisegno& area, std::vector<std::uint8_t>& jpeg, int& larghezza, int& altezza,
               std::optional<TColor> sfondo) {
  const QImage immagine = area.Immagine({}, sfondo);
  larghezza = immagine.width();
  altezza = immagine.height();
  return EncodeJpeg(TQtRgbView(immagine).Pixels(), kJpegQuality, jpeg);
}
