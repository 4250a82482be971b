/*
 * Stores slip circles with their slices and picks the circles of a calculation step. Reading
 * accepts three layouts, told apart by two date-versions, while writing produces only the newest.
 * The two lookups at the end take their circles from the global GrigliaCerchi and CerchiCritici,
 * indexed by step.
 */
#include "model/Stabilita.h"

#include "foundation/Zu_stream.h"


namespace {

// First date-versions with the first value of a circle and with ten-value slices.
constexpr std::int32_t kVersioneSismaVerticale = 20200511;
constexpr std::int32_t kVersioneStrisce80 = 20200612;

// Shared by the old and new slice readers; the order must match the first eight values in
// WriteItem.
void ReadPrimiOtto(ZuReader& r, STRISCIA& s) {
  for (double* v : {&s.Verticale, &s.Phi, &s.AngoloBase, &s.Coesione, &s.PressioneNeutra,
                    &s.TiranteNormale, &s.TiranteTangenziale, &s.Carichi})
    r.ReadDouble(*v);
}

// The 64-byte slices of older files: the last two values stay 0.
bool ReadStrisceVecchie(ZuReader& r, Lista<STRISCIA>& strisce) {
  std::int32_t n = 0;
  // A rejected count returns before SetCount can size the list with it.
  if (!r.ReadCount(n, STRISCIA::kOldStoredSize, CERCHIO_CRITICO::kMaxStrisce)) return false;
  strisce.SetCount(n);
  for (STRISCIA& s : strisce) ReadPrimiOtto(r, s);
  return r.Ok();
}

// Both FS bounds are inclusive and count only for FILTRO_FS.
bool Passa(const CERCHIO_CRITICO& c, int filtro, double fsMin, double fsMax) {
  // The engine writes an exact 0 when the surface misses the wall.
  switch (filtro) {
    case FILTRO_FS: return fsMin <= c.FS && c.FS <= fsMax;
    case FILTRO_CON_RESISTENZA: return c.ResistenzaParatia != 0.0;
    case FILTRO_SENZA_RESISTENZA: return c.ResistenzaParatia == 0.0;
    default: return true;
  }
}

}  // namespace

void WriteItem(ZuWriter& w, const STRISCIA& s) {
  for (double v : {s.Verticale, s.Phi, s.AngoloBase, s.Coesione, s.PressioneNeutra,
                   s.TiranteNormale, s.TiranteTangenziale, s.Carichi, s.Motore64, s.Motore72})
    w.WriteDouble(v);
}

bool ReadItem(ZuReader& r, STRISCIA& s) {
  ReadPrimiOtto(r, s);
  r.ReadDouble(s.Motore64);
  r.ReadDouble(s.Motore72);
  return r.Ok();
}

void CERCHIO_CRITICO::Write(ZuWriter& w) const {
  for (double v : {SismaVerticale, Motore8, ResistenzaParatia, FS, Raggio}) w.WriteDouble(v);
  WriteItem(w, Centro);
  Punti.Write(w);
  Strisce.Write(w);
}

bool CERCHIO_CRITICO::Read(ZuReader& r, std::int32_t versione) {
  CERCHIO_CRITICO c;
  // A file of version 20200601 has this value but still the 64-byte slices; one before 20200511
  // starts at Motore8.
  if (versione >= kVersioneSismaVerticale) r.ReadDouble(c.SismaVerticale);
  for (double* v : {&c.Motore8, &c.ResistenzaParatia, &c.FS, &c.Raggio}) r.ReadDouble(*v);
  ReadItem(r, c.Centro);
  // One point more than the slices, as CerchioConStrisce also requires: 30 slices need 31 points.
  if (r.Ok()) c.Punti.Read(r, kMaxStrisce + 1);
  if (r.Ok()) {
    if (versione >= kVersioneStrisce80)
      c.Strisce.Read(r, kMaxStrisce);
    else
      ReadStrisceVecchie(r, c.Strisce);
  }
  if (!r.Ok()) return false;
  *this = std::move(c);
  return true;
}

Lista<CERCHIO_CRITICO> GetCerchiPasso(std::int32_t passo, int filtro, double fsMin,
                                      double fsMax) {
  Lista<CERCHIO_CRITICO> scelti;
  // A negative filter selects nothing, whereas an unrecognised non-negative one reaches the
  // default in Passa and keeps every circle.
  if (filtro < 0 || passo < 0 || std::size_t(passo) >= GrigliaCerchi.size()) return scelti;
  for (const CERCHIO_CRITICO& c : GrigliaCerchi[std::size_t(passo)])
    if (Passa(c, filtro, fsMin, fsMax)) scelti.Add(c);
  return scelti;
}

const CERCHIO_CRITICO* CerchioConStrisce(std::int32_t passo) {
  const std::vector<CERCHIO_CRITICO>& cerchi = CerchiCritici[0];
  if (passo < 0 || std::size_t(passo) >= cerchi.size()) return nullptr;
  const CERCHIO_CRITICO& c = cerchi[std::size_t(passo)];
  if (c.Strisce.Count() == 0 || c.Punti.Count() < c.Strisce.Count() + 1) return nullptr;
  // Points into CerchiCritici, so it must not be kept across a change to that vector.
  return &c;
}
