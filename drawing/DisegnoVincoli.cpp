/*
 * Draws the constraints in place at the phase in hand, or all of them when no phase filter
 * applies, on the downhill face at each one's level, within one brush change and its restore.
 */
#include "drawing/DisegnoVincoli.h"

#include "drawing/Disegno_comune.h"
#include "drawing/VistaGrafica.h"
#include "model/Dati2.h"
#include "model/Tipologia.h"
#include "model/U_gestionefasi.h"
#include "model/Vincolo.h"

void DrawVincoli(ZU_Dxf* dxf, int view, int step, int phase) {
  if (!dxf || Vincoli.IsEmpty() || view == VISTA_SEZIONE) return;
  const bool filtro = view == kVistaInput || (step != -1 && AnalisiPerFasi() && OpzioniDisegno.soloElementiAttivi);
  const std::optional<std::int32_t> fase =
      view == kVistaInput ? std::optional<std::int32_t>(phase) : FaseDelPasso(step);
  SetBrush(dxf, RGB(128, 0, 0), bsSolid, 1);
  for (int i = 0; i < Vincoli.Count(); ++i) {
    // A step that is not stored has no phase, and then nothing is left out.
    if (filtro && fase && !IsElementoAttivo(FASE_VINCOLO, i, *fase)) continue;
    const VINCOLO& v = Vincoli[i];
    v.Draw(dxf, Tipologia.GetFacciaValle(&v.quota), 0, 1);
  }
  RestorePenBrush(dxf, 1, 0);
}
