#pragma once
// Design values of the soils for a stored analysis step, from the
// characteristic parameters, the code edition, the analysis options and the
// partial factors of the step; and the earth pressures of a step read back at
// any depth as the horizontal components the user sees.
//
// Free functions over the model globals; only GetTerreniNodi writes one
// (`CoeffPressione` of the results header).

#include <cstdint>
#include <optional>

#include "foundation/Zu_types.h"
#include "model/Terreno.h"

// The horizontal earth pressures at one depth (kg/m2): active and passive,
// uphill and downhill.
struct PRESSIONI_QUOTA {
  double Pam = 0;  // active, uphill
  double Ppm = 0;  // passive, uphill
  double Pav = 0;  // active, downhill
  double Ppv = 0;  // passive, downhill
};

// Design soil of soil `terreno` for stored step `passo`: a new record with
// no name carrying the design unit weights, friction angles (degrees),
// cohesion and adhesion. Type 9 steps, and the old editions unless a design
// reduces the soil parameters, keep the characteristic values with no
// adhesion. A step that does not exist gives the characteristic values; a
// soil that does not exist none (its unit weights, angles, cohesion and
// adhesion NaN). A reduced angle of 90° or more has no design value: NaN.
TERRENOBASE GetTerrenoProgetto(int terreno, int passo);
// The soil factors of a step of type `tipo` (seismic set with `sismico`):
// fg on the unit weights, fphi on tan phi', fc on the cohesion (the
// undrained factor for a soil with phi' exactly 0). `favorevole` picks the
// favourable permanent factor of HYD and UPL steps. 1.0 where the type has none.
void GetCoeffTerrenoPasso(int tipo, int sismico, int favorevole, int terreno, double& fg, double& fphi,
                          double& fc);
// Whether the wall friction tilts the active (ia) and the passive (ip)
// pressures, 1 or 0, by the analysis option; an unknown option leaves both.
void GetInclinazioneSpinte(double& ia, double& ip);
// The pressures of stored step `passo` at `profondita` (m below the top, a
// negative depth counts as 0), interpolated between the pressure points and
// reduced to their horizontal components. Zeros without results, below the
// deepest point, and where the points give no interval to interpolate on.
PRESSIONI_QUOTA GetPressioniAQuota(int passo, double profondita);
// The net pressure (kg/m2) at depth `d` (cm below the top) of stored step
// `passo`, from its design pressure diagram (design problems) or from its
// combined load diagram and then its springs (check problems). Both clamp d
// to the wall (0 to its length) and the check one snaps it to the stored
// point it answers with, so that the depth a caller shows is that of the
// value (an envelope gives each step its own copy of d). Empty, d
// unchanged, when the point to answer with is not stored.
std::optional<double> GetPressioneAQuotaProgetto(int passo, double& d);
std::optional<double> GetPressioneAQuotaVerifica(int passo, double& d);
// Linear interpolation in a table of n rows (x the value, y the level,
// increasing): 0 below the first row, for a negative y, above the last row,
// and where two rows share a level. The last row answers at the centimetre.
double InterpolaTabella(double y, const cPoint2D* righe, int n);
// Refills `CoeffPressione` with the design wall-friction angle (degrees) of
// the downhill soil at each pressure point for step `passo`.
void GetTerreniNodi(int passo);
