#pragma once
// The report's 20 text styles: one set for the whole run of the program,
// from which every report file takes its font table, colour table and
// stylesheet when it is opened. Styles start unset (all zero), get their
// defaults the first time a dialog needs them, may come from the settings
// file's kept block, and are edited in the report-format dialog.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "model/LogFont.h"
#include "platform/Tgdi.h"

class ZuReader;
class ZuWriter;

// Style indices: a heading of level L (0 to 12) uses style L.
inline constexpr int STILE_TITOLO_01 = 0;
inline constexpr int STILE_TITOLO_13 = 12;
inline constexpr int STILE_NO = 13;  // headings of level -1
inline constexpr int STILE_CORPO_TESTO = 14;
inline constexpr int STILE_SIMBOLOGIA = 15;  // legends of symbols after tables
inline constexpr int STILE_TESTATA_TABELLA = 16;
inline constexpr int STILE_UNITA_TABELLA = 17;
inline constexpr int STILE_CORPO_TABELLA = 18;
// Values of failed checks; its background is also the colour of table borders.
inline constexpr int STILE_VERIFICHE_NON_SODDISFATTE = 19;
inline constexpr int NUMERO_STILI = 20;

// Paragraph alignments of a style.
inline constexpr std::int32_t ALLINEA_GIUSTIFICATO = 0;
inline constexpr std::int32_t ALLINEA_SINISTRA = 1;
inline constexpr std::int32_t ALLINEA_CENTRO = 2;
inline constexpr std::int32_t ALLINEA_DESTRA = 3;

// One style; 1096 bytes in the settings file: int32 alignment, uint32 text
// colour, uint32 background colour (0x00BBGGRR), the 60-byte font, then 1024
// bytes of an RTF prefix that the writer always rebuilds (not kept here, and
// written as zeros).
struct FORMATO_STILE {
  static constexpr std::size_t kStoredSize = 1096;
  static constexpr std::size_t kPrefissoSize = 1024;

  std::int32_t allineamento = ALLINEA_GIUSTIFICATO;
  std::uint32_t coloreTesto = 0;
  std::uint32_t coloreSfondo = 0;
  LOGFONTA font;

  // A style whose font height is 0 has never been set.
  bool Impostato() const { return font.lfHeight != 0; }
  // False on a short read; the style is then left unchanged.
  bool Read(ZuReader& r);
  void Write(ZuWriter& w) const;
};

// Font sizes of the styles are converted at a fixed 96 dpi, so a style gives
// the same "\fs" on every machine. Heights are negative (character height).
std::int32_t AltezzaDaPunti(int punti);
// The point size of a font height, whatever its sign.
int PuntiDaAltezza(std::int32_t altezza);

// The font the defaults are made from: Tahoma, 8 points, default character set.
TFont FontBaseStili();

class cOpzFormato {
 public:
  // 0 "Tabulazioni", 1 "Tabelle". Kept and edited only: reports always
  // write tables.
  std::int32_t formatoColonne = 1;
  std::array<FORMATO_STILE, NUMERO_STILI> stili{};

  // Sets the style's font from `base` with the size and attributes given
  // (no escapement) and both colours; the alignment is left alone.
  void SetStile(int stile, TFont base, int punti, bool grassetto, bool corsivo, bool sottolineato,
                bool barrato, TColor testo, TColor sfondo);
  // Every style's font and colours to the defaults, with the face and
  // character set of `base`; the alignments stay as they are.
  void SetDefault(const TFont& base);
  // Takes the report-style block kept from the settings file: int32 count,
  // that many 1096-byte styles, int32 column format. A count other than 20,
  // or a block too short for it, changes nothing and gives false.
  bool Read(std::span<const std::uint8_t> blocco);
  // The block Read takes, for the settings file: always 20 styles.
  std::vector<std::uint8_t> Write() const;
  // The style used for style index `indice`: the same index.
  static int GetStile(int indice) { return indice; }
};

// The program's one style set.
extern cOpzFormato OpzioniFormato;
