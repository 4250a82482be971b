/*
 * Moves the style set between its three forms: dialog fonts with sizes in points, the records the
 * report uses, and the byte block of the settings file. SetDefault feeds the rows of the default
 * table through SetStile, which turns a dialog font into a stored one. The block passes through
 * cOpzFormato::Read and Write, which handle one FORMATO_STILE after another; both sides must keep
 * the same fields in the same order. Both Read methods fill a local copy and assign it at the end,
 * so a refused block leaves the old values standing.
 */
#include "report/Gestionerelazione_stili.h"

#include "foundation/Zu_stream.h"
#include "foundation/Zu_utility.h"

cOpzFormato OpzioniFormato;

namespace {

constexpr double kDpi = 96.0;
constexpr double kPuntiPerPollice = 72.0;

constexpr TColor kAzzurro = RGB(185, 225, 255);
constexpr TColor kGrigio = RGB(200, 200, 200);

struct StileDefault {
  int punti;
  bool grassetto, corsivo, sottolineato;
  TColor testo, sfondo;
};

// Bold, underlined and italic in turn down the heading levels; the table
// rows are shaded and the failed-check style is red on grey.
constexpr std::array<StileDefault, NUMERO_STILI> kDefault = {{
    {10, true, false, false, clBlack, clWhite},  {10, false, false, true, clBlack, clWhite},
    {10, false, true, false, clBlack, clWhite},  {9, true, false, false, clBlack, clWhite},
    {9, false, false, true, clBlack, clWhite},   {9, false, true, false, clBlack, clWhite},
    {8, true, false, false, clBlack, clWhite},   {8, false, false, true, clBlack, clWhite},
    {8, false, true, false, clBlack, clWhite},   {8, false, false, false, clBlack, clWhite},
    {8, false, false, false, clBlack, clWhite},  {8, false, false, false, clBlack, clWhite},
    {8, false, false, false, clRed, clWhite},    {8, false, false, false, clOlive, clWhite},
    {8, false, false, false, clBlack, clWhite},  {6, false, false, false, clBlack, clWhite},
    {6, true, false, false, clBlack, kAzzurro},  {6, false, true, false, clBlack, kAzzurro},
    {6, false, false, false, clBlack, clWhite},  {6, false, false, false, clRed, kGrigio},
}};

}  // namespace

bool FORMATO_STILE::Read(ZuReader& r) {
  FORMATO_STILE s;
  std::int32_t testo = 0;
  std::int32_t sfondo = 0;
  // These three results go unchecked: a block that ends here cannot hold the 1024 prefix bytes
  // either, so the test on Skip below catches it too. Sizes: 12 bytes of integers, 60 of font and
  // 1024 of prefix make 1096.
  r.ReadInt32(s.allineamento);
  r.ReadInt32(testo);
  r.ReadInt32(sfondo);
  if (!s.font.Read(r) || !r.Skip(kPrefissoSize)) return false;
  s.coloreTesto = static_cast<std::uint32_t>(testo);
  s.coloreSfondo = static_cast<std::uint32_t>(sfondo);
  *this = std::move(s);
  return true;
}

void FORMATO_STILE::Write(ZuWriter& w) const {
  w.WriteInt32(allineamento);
  w.WriteInt32(static_cast<std::int32_t>(coloreTesto));
  w.WriteInt32(static_cast<std::int32_t>(coloreSfondo));
  font.Write(w);
  w.WriteZeros(kPrefissoSize);
}

// 8 points give 8 * 96 / 72 = 10.67, stored as -11; PuntiDaAltezza turns 11 into 8.25, so back to
// 8. The default sizes 6, 8, 9 and 10 all survive this round trip.
std::int32_t AltezzaDaPunti(int punti) { return -RoundToInt(punti, kDpi / kPuntiPerPollice); }

int PuntiDaAltezza(std::int32_t altezza) {
  return RoundToInt(altezza < 0 ? -double(altezza) : double(altezza), kPuntiPerPollice / kDpi);
}

TFont FontBaseStili() {
  TFont f;
  f.name = "Tahoma";
  f.height = AltezzaDaPunti(8);
  f.weight = FW_NORMAL;
  f.charSet = DEFAULT_CHARSET;
  return f;
}

void cOpzFormato::SetStile(int stile, TFont base, int punti, bool grassetto, bool corsivo,
                           bool sottolineato, bool barrato, TColor testo, TColor sfondo) {
  if (stile < 0 || stile >= NUMERO_STILI) return;
  // `base` is a copy, so the caller's font keeps its own size and attributes.
  base.height = AltezzaDaPunti(punti);
  base.weight = grassetto ? FW_BOLD : FW_NORMAL;
  base.italic = corsivo;
  base.underline = sottolineato;
  base.strikeOut = barrato;
  base.escapement = 0;
  FORMATO_STILE& s = stili[stile];
  s.font = LogFontDaDialogo(base);
  s.coloreTesto = static_cast<std::uint32_t>(testo);
  s.coloreSfondo = static_cast<std::uint32_t>(sfondo);
}

void cOpzFormato::SetDefault(const TFont& base) {
  for (int i = 0; i < NUMERO_STILI; ++i) {
    const StileDefault& d = kDefault[i];
    SetStile(i, base, d.punti, d.grassetto, d.corsivo, d.sottolineato, false, d.testo, d.sfondo);
  }
}

bool cOpzFormato::Read(std::span<const std::uint8_t> blocco) {
  ZuReader r(blocco);
  std::int32_t n = 0;
  // With 20 styles the block takes 4 + 20 * 1096 + 4 = 21928 bytes; another count would put the
  // column format at another offset.
  if (!r.ReadInt32(n) || n != NUMERO_STILI) return false;
  std::array<FORMATO_STILE, NUMERO_STILI> letti{};
  for (FORMATO_STILE& s : letti)
    if (!s.Read(r)) return false;
  std::int32_t colonne = 0;
  if (!r.ReadInt32(colonne)) return false;
  stili = std::move(letti);
  formatoColonne = colonne;
  return true;
}

std::vector<std::uint8_t> cOpzFormato::Write() const {
  ZuWriter w;
  w.WriteInt32(NUMERO_STILI);
  for (const FORMATO_STILE& s : stili) s.Write(w);
  w.WriteInt32(formatoColonne);
  return w.Take();
}
