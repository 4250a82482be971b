/*
 * Builds, measures, compares and stores the surfaces that bound the soil layers. Heights come from
 * the two segments joined into one line, and a thickness from the height of the preceding element
 * of the global list, so the list's order matters. Soils are held as indexes and looked up in the
 * soil list when asked for. The writer and the reader walk the same fixed sequence of fields and
 * must change together.
 */
#include "model/Superficie.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/U_polilinea.h"
#include "foundation/Zu_stream.h"
#include "foundation/Zu_utility.h"
#include "model/Terreno.h"

Lista<cSUPERFICIE> Superfici;

cSUPERFICIE::cSUPERFICIE() {
  const std::int32_t terreni = Terreni.Count();
  // Without soils there is nothing to take in turn: the first index stands
  // until soils exist.
  const std::int32_t indice = terreni > 0 ? Superfici.Count() % terreni : 0;
  // With 3 soils and 4 surfaces already listed the index is 4 % 3 = 1, the second soil, on both
  // sides.
  TerrenoMonte = indice;
  TerrenoValle = indice;
}

int cSUPERFICIE::IsEqual(const cSUPERFICIE& o) const {
  const bool numeri = Spessore == o.Spessore && InclinazioneMonte == o.InclinazioneMonte &&
                      InclinazioneValle == o.InclinazioneValle && KwMonte == o.KwMonte &&
                      KwValle == o.KwValle && CoeffSpintaLaterale == o.CoeffSpintaLaterale &&
                      PressioneMonte == o.PressioneMonte && PressioneValle == o.PressioneValle;
  const bool interi = TerrenoMonte == o.TerrenoMonte && TerrenoValle == o.TerrenoValle &&
                      TaglioMonte == o.TaglioMonte && TaglioValle == o.TaglioValle &&
                      SoloMonte == o.SoloMonte && FaldaMonte == o.FaldaMonte &&
                      FaldaValle == o.FaldaValle;
  const bool geometria = SegmentoMonte == o.SegmentoMonte && SegmentoValle == o.SegmentoValle &&
                         MarcatoreMonte == o.MarcatoreMonte &&
                         MarcatoreValle == o.MarcatoreValle;
  return numeri && interi && geometria ? 1 : 0;
}

double cSUPERFICIE::GetQuota(double x) const {
  // The downhill segment comes first because it runs from its far end to the wall and the uphill
  // one from the wall outwards: in this order the four points follow one another along the
  // surface.
  const std::array<cPoint2D, 4> punti{SegmentoValle.start, SegmentoValle.end,
                                      SegmentoMonte.start, SegmentoMonte.end};
  return cPolilinea(punti.data(), int(punti.size())).YAt(x);
}

void cSUPERFICIE::CalcolaSpessore(double x) {
  for (std::int32_t i = 0; i < Superfici.Count(); ++i) {
    // Matched by address, not by value: a copy of a listed surface is not found, even if its
    // fields are equal.
    if (&Superfici.Get(i) != this) continue;
    const double sopra = i == 0 ? 0.0 : Superfici.Get(i - 1).GetQuota(x);
    // With the surface above at -2 and this one at -5, the thickness is |-5 - (-2)| = 3.
    Spessore = std::fabs(GetQuota(x) - sopra);
    return;
  }
}

int cSUPERFICIE::ContainsAscissa(double x) const {
  const cSegmento& s = x > 0 ? SegmentoMonte : SegmentoValle;
  // Whole millimetres absorb rounding noise at the ends: with an end at 12 m, 12.0004 becomes
  // 12000 and is inside, 12.0006 becomes 12001 and is outside.
  const std::int32_t mm = RoundToInt(x, 1000);
  const std::int32_t a = RoundToInt(s.start.x, 1000);
  const std::int32_t b = RoundToInt(s.end.x, 1000);
  return mm >= std::min(a, b) && mm <= std::max(a, b) ? 1 : 0;
}

const cSegmento& cSUPERFICIE::Segmento(int lato) const {
  if (lato == LATO_MONTE) return SegmentoMonte;
  if (lato == LATO_AUTOMATICO && SoloMonte != 0) return SegmentoMonte;
  return SegmentoValle;
}

cPoint2D cSUPERFICIE::GetPuntoIniziale(int lato) const { return Segmento(lato).start; }

cPoint2D cSUPERFICIE::GetPuntoFinale(int lato) const { return Segmento(lato).end; }

TERRENOBASE* cSUPERFICIE::Terreno(int lato) const {
  return GetTerreno(lato == LATO_MONTE ? TerrenoMonte : TerrenoValle);
}

void WriteItem(ZuWriter& w, const cSUPERFICIE& s) {
  for (double v : {s.Spessore, s.InclinazioneMonte, s.InclinazioneValle, s.KwMonte, s.KwValle,
                   s.CoeffSpintaLaterale})
    w.WriteDouble(v);
  for (std::int32_t v : {s.TerrenoMonte, s.TerrenoValle, s.TaglioMonte, s.TaglioValle,
                         s.SoloMonte, s.FaldaMonte, s.FaldaValle})
    w.WriteInt32(v);
  // Six doubles and seven 32-bit integers end at byte 76; four zeros bring the next double to 80.
  // The reader skips the same four.
  w.WriteZeros(4);
  w.WriteDouble(s.PressioneMonte);
  w.WriteDouble(s.PressioneValle);
  s.SegmentoMonte.Write(w);
  s.SegmentoValle.Write(w);
  WriteItem(w, s.MarcatoreMonte);
  WriteItem(w, s.MarcatoreValle);
}

bool ReadItem(ZuReader& r, cSUPERFICIE& s) {
  // Filled in place of `s` and assigned only if the reader is still good at the end, so a short
  // read leaves `s` as it was.
  cSUPERFICIE t = s;
  for (double* v : {&t.Spessore, &t.InclinazioneMonte, &t.InclinazioneValle, &t.KwMonte,
                    &t.KwValle, &t.CoeffSpintaLaterale})
    r.ReadDouble(*v);
  for (std::int32_t* v : {&t.TerrenoMonte, &t.TerrenoValle, &t.TaglioMonte, &t.TaglioValle,
                          &t.SoloMonte, &t.FaldaMonte, &t.FaldaValle})
    r.ReadInt32(*v);
  r.Skip(4);
  r.ReadDouble(t.PressioneMonte);
  r.ReadDouble(t.PressioneValle);
  t.SegmentoMonte.Read(r);
  t.SegmentoValle.Read(r);
  ReadItem(r, t.MarcatoreMonte);
  ReadItem(r, t.MarcatoreValle);
  if (!r.Ok()) return false;
  s = t;
  return true;
}
