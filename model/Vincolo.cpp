/*
 * Holds the project's constraint list, draws a constraint's symbol and stores its fields.
 * WriteItem and ReadItem forward to Write and Read, which must keep the same field order. Position
 * test and symbol size both depend on the current `Dimensioni`.
 */
#include "model/Vincolo.h"

#include "foundation/Zu_dxf.h"
#include "foundation/Zu_stream.h"
#include "model/CampiDati.h"
#include "model/Dati.h"

Lista<VINCOLO> Vincoli;

namespace {

// Symbol sizes as fractions of the wall's total height.
constexpr double kLatoIncastro = 0.04;
constexpr double kLatoAppoggio = 0.03;
constexpr double kLatoCerniera = 0.025;

}  // namespace

int VINCOLO::IsSullaParatia() const {
  // Both ends count: with 5 m exposed, quotas 0 and -5 give 1, -5.01 gives 0.
  return quota >= -Dimensioni.altezzaFuoriTerra && quota <= 0 ? 1 : 0;
}

void VINCOLO::Draw(ZU_Dxf* ctx, double x, int evidenzia, int attivo) const {
  if (!ctx) return;
  const double y = quota * ScalaDisegno;
  const double h = LunghezzaDisegnabile(Dimensioni.altezzaTotale) * ScalaDisegno;
  SetBrush(ctx, evidenzia ? clRed : clMaroon, bsSolid, 1);
  // Inactive wins over highlighted for the outline, while the fill set above ignores `attivo`.
  const TColor penna = !attivo ? clGray : evidenzia ? clRed : clBlack;
  SetPen(ctx, penna, psSolid, 1, 1);
  if (traslazione && rotazione) {
    const double s = h * kLatoIncastro;
    ctx->RectangleR({x - s, y + s / 4}, {x, y - s / 4}, 1.0);
  } else if (traslazione) {
    const double s = h * kLatoAppoggio;
    const cPoint2D triangolo[3] = {{x, y}, {x - s, y + s / 2}, {x - s, y - s / 2}};
    ctx->PolygonR(triangolo, 3, 1.0);
  } else if (rotazione) {
    const double s = h * kLatoCerniera;
    // Replaces the solid brush, so a highlighted circle shows red only in its outline.
    SetBrush(ctx, clMaroon, bsFDiagonal, 0);
    ctx->CircleR({x - s / 2, y}, s / 2);
  }
  RestorePenBrush(ctx, 1, 1);
}

void VINCOLO::Write(ZuWriter& w) const {
  w.WriteDouble(quota);
  w.WriteInt32(traslazione);
  w.WriteInt32(rotazione);
  // Two int32 and five doubles in all make the 48 bytes of kStoredSize.
  for (double v : {riservatoV[0], riservatoV[1], kTraslazione, kRotazione}) w.WriteDouble(v);
}

bool VINCOLO::Read(ZuReader& r) {
  // Filled aside, so a failed read leaves this constraint unchanged.
  VINCOLO v;
  r.ReadDouble(v.quota);
  r.ReadInt32(v.traslazione);
  r.ReadInt32(v.rotazione);
  for (double* d : {&v.riservatoV[0], &v.riservatoV[1], &v.kTraslazione, &v.kRotazione})
    r.ReadDouble(*d);
  if (!r.Ok()) return false;
  *this = v;
  return true;
}

void WriteItem(ZuWriter& w, const VINCOLO& v) { v.Write(w); }
bool ReadItem(ZuReader& r, VINCOLO& v) { return v.Read(r); }

const VINCOLO* GetVincolo(std::int32_t indice) {
  if (indice < 0 || indice >= Vincoli.Count()) return nullptr;
  return &Vincoli[indice];
}
