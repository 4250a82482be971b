#pragma once
// A caption placed on a drawing: its text, font, colour, the frame it covered
// when last drawn, the view it belongs to, whether it shows, its rotation and
// its mark. The drawing and editing of captions live with the drawings; this
// is the record and its stored form.

#include <cstdint>
#include <string>
#include <type_traits>

#include "foundation/Zu_region.h"
#include "model/LogFont.h"
#include "platform/Tgdi.h"

class ZuReader;
class ZuWriter;

// Marks of a caption (`DIDASCALIA::marca`); a step index binds it to one step.
inline constexpr std::int32_t MARCA_OGNI_PASSO = -1;
inline constexpr std::int32_t MARCA_UTENTE = 0;
inline constexpr std::int32_t MARCA_TITOLO_RISULTATI = 1;

struct DIDASCALIA {
  static constexpr std::size_t kStoredSize = 280;
  static constexpr std::size_t kTestoSize = 128;

  std::string testo;  // UTF-8; at most 127 bytes of Windows-1252 on file
  // Left to whoever creates the caption, which always sets them.
  LOGFONTA logFont;
  TColor colore = 0;
  TZURect rettangolo;         // drawing units of the window that draws it
  std::int32_t vista = -1;    // view (or page) the caption belongs to, -1 none
  std::int32_t visibile = 1;
  std::int32_t angolo = 0;    // whole degrees
  std::int32_t marca = MARCA_UTENTE;

  void Write(ZuWriter& w) const;
  // On a short read the caption is left unchanged and false is returned.
  bool Read(ZuReader& r);

  friend bool operator==(const DIDASCALIA&, const DIDASCALIA&) = default;
};

// Item form of the caption lists.
void WriteItem(ZuWriter& w, const DIDASCALIA& d);
bool ReadItem(ZuReader& r, DIDASCALIA& d);
constexpr std::size_t StoredSize(std::type_identity<DIDASCALIA>) { return DIDASCALIA::kStoredSize; }
