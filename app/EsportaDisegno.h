#pragma once
// The pictures a graphic window gives to the outside, shared by the
// graphics window and the graphic input window: its drawing area's view
// exported to a file whose extension chooses the format, copied to the
// clipboard, or encoded as a JPEG for the report. Each picture is drawn
// afresh at the drawing area's size, with OutputMode set for it and back to
// 0 whatever happens.
//
// Formats by the extension in upper case: ".DXF" a DXF file, ".WMF" a
// placeable Windows metafile, ".BMP" a 24-bit bitmap, anything else (".jpg",
// ".jpeg", none) a JPEG of quality 90, baseline. With `imp` (the graphic
// input window's) an ".IMP" name saves the metafile drawn in screen mode
// without mapping.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Tgdi.h"

class TZUDisegno;

// The export dialog in the job's "_immagini" folder, then the file; a file
// that cannot be written is reported. The area repaints afterwards.
void EsportaVista(TZUDisegno& area, bool imp = false);
// Writes the view to `path` in the format of its extension; false, with the
// reason, when it could not be written.
bool SalvaVista(TZUDisegno& area, const std::string& path, std::string* errore = nullptr, bool imp = false);
// The view on the clipboard as a bitmap; "Copiatura negli Appunti fallita!"
// when it could not go there.
void CopiaVista(TZUDisegno& area);
// The view as a JPEG of the area's size, on `sfondo` when given, else on
// the area's background; false for an empty area.
bool VistaJpeg(TZUDisegno& area, std::vector<std::uint8_t>& jpeg, int& larghezza, int& altezza,
               std::optional<TColor> sfondo = std::nullopt);
