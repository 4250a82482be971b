#pragma once
// The grout-soil bond of an anchor's bonded length by the Bustamante and Doix
// method: from a soil's class and grouting method the lateral expansion
// coefficient alpha, and from its pressuremeter limit pressure Plim the limit
// shear stress fs at the grout-soil interface.
//
// Pressures of a soil record are in kg/cm2; the method's curves are written
// in MPa (1 MPa = 10.197 kg/cm2).

#include <cstdint>

struct TERRENOBASE;

// kg/cm2 in one MPa, as the method's charts are read.
inline constexpr double kKgCm2PerMPa = 10.197;

// One soil class of the method: alpha and the fs curve for each grouting
// method (repeated selective IRS, single global IGU), and the range of Plim
// (MPa) the curves are drawn over.
struct TIPO_TERRENO {
  double alfaIRS;
  double alfaIGU;
  std::int32_t curvaIRS;  // 0 to 7
  std::int32_t curvaIGU;
  double pMin;
  double pMax;
};

// Soil class `tipo` (0 to 12, the order of GetNomeTerrenoBD); null outside.
const TIPO_TERRENO* GetTipoTerrenoBD(std::int32_t tipo);

// The coefficients of a x^2 + b x + c through the three points of curve 2
// or 3 (the curved parts of the silt and clay charts), by Cramer's rule.
// Any other curve leaves a, b and c unchanged.
void CoeffParabola(int curva, double* a, double* b, double* c);

// Unit skin friction qs (MPa) of curve `curva` at limit pressure p (MPa).
// Curves 2 and 3 follow their parabola below its last point, 0.01 MPa and
// under included, so that the curve stays continuous there. 0 for an
// unknown curve.
double QsCurva(int curva, double p);

// fs (kg/cm2) of the soil's class and grouting method for a limit pressure
// `plim` (kg/cm2). A pressure strictly outside the class's range asks the
// user whether to go on ("No" gives 0). 0 when the soil has no class or no
// grouting method.
double CalcolaFs(const TERRENOBASE& terreno, double plim);

// The soil's class or grouting method changed: alpha of the three anchor
// sets from the class's row (the IRS value for IRS grouting, else the IGU
// one; unchanged without a class) and the three fs values back to 0.
void ImpostaTipoBD(TERRENOBASE& terreno);

// The three fs of the soil from its three limit pressures (characteristic,
// minimum, mean, in that order). Without a class or grouting method the user
// is told which is missing, nothing is computed and false is returned.
bool CalcolaFsTerreno(TERRENOBASE& terreno);
