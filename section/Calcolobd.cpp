/*
 * Turns a soil's class, grouting method and limit pressure into a limit bond stress by looking up
 * a fixed table and evaluating one of eight curves. The table row supplies the curve number and
 * the pressure range, the curve works in MPa, and results go back into the soil record in kg/cm2.
 * Nothing is cached between calls: the coefficients of the curved parts are solved again at each
 * evaluation. A change of class or grouting resets the stored stresses, so they have to be
 * computed again afterwards.
 */
#include "section/Calcolobd.h"

#include <array>
#include <string>

#include "foundation/Zu_help.h"
#include "foundation/Zu_unita.h"
#include "model/Terreno.h"

namespace {

// Gravels and sands, silt and clay, marls and sandstones, rock.
constexpr std::array<TIPO_TERRENO, NUMERO_TERRENI_BD> kTipiTerreno = {{
    {1.8, 1.35, 0, 1, 0.25, 6.75},
    {1.7, 1.3, 0, 1, 0.25, 6.75},
    {1.55, 1.25, 0, 1, 0.25, 6.75},
    {1.45, 1.15, 0, 1, 0.25, 6.75},
    {1.45, 1.15, 0, 1, 0.25, 6.75},
    {1.45, 1.15, 0, 1, 0.25, 6.75},
    {1.45, 1.15, 0, 1, 0.25, 6.75},
    {1.5, 1.15, 2, 3, 0.05, 2.4},
    {1.9, 1.2, 2, 3, 0.05, 2.4},
    {1.8, 1.15, 4, 5, 1.0, 8.0},
    {1.8, 1.15, 4, 5, 1.0, 8.0},
    {1.8, 1.15, 4, 5, 1.0, 8.0},
    {1.2, 1.1, 6, 7, 1.2, 9.4},
}};

struct Punto {
  double x;
  double y;
};

// The three chart points of the curved parts, MPa.
constexpr std::array<Punto, 3> kParabola2 = {{{0.01, 0.02}, {0.37, 0.10}, {0.75, 0.16}}};
// The last point of each set is where QsCurva changes from parabola to straight line (0.75 and
// 0.7), so changing it here means changing that branch too.
constexpr std::array<Punto, 3> kParabola3 = {{{0.01, 0.01}, {0.5, 0.06}, {0.7, 0.08}}};

double Parabola(int curva, double p) {
  // Zeros matter because CoeffParabola writes nothing for a curve other than 2 or 3; the result is
  // then 0.
  double a = 0, b = 0, c = 0;
  CoeffParabola(curva, &a, &b, &c);
  return a * p * p + b * p + c;
}

bool Definito(const TERRENOBASE& t) {
  return GetTipoTerrenoBD(t.tipoTerrenoBD) && (t.tipoIniezione == INIEZIONE_IRS || t.tipoIniezione == INIEZIONE_IGU);
}

// "Go on?" for a pressure outside the class's charts; the limits in the
// user's pressure unit.
bool ContinuaFuoriLimiti(const TIPO_TERRENO& tipo) {
  const std::string testo = "La Plim è fuori dai limiti ammessi dall'autore: [" +
                            FormatInUnit(tipo.pMin * kKgCm2PerMPa, PRESS1, 2) + "..." +
                            FormatInUnit(tipo.pMax * kKgCm2PerMPa, PRESS1, 2) + "] " + UnitSymbol(PRESS1) +
                            ".\nContinuare l'analisi?";
  return MsgBox(testo, MB_YESNO | MB_ICONQUESTION, "") == IDYES;
}

}  // namespace

const TIPO_TERRENO* GetTipoTerrenoBD(std::int32_t tipo) {
  // Checked before the cast, which would turn a negative class into a huge index.
  if (tipo < 0 || tipo >= NUMERO_TERRENI_BD) return nullptr;
  return &kTipiTerreno[std::size_t(tipo)];
}

void CoeffParabola(int curva, double* a, double* b, double* c) {
  if (curva != 2 && curva != 3) return;
  const auto& q = curva == 2 ? kParabola2 : kParabola3;
  const double x1 = q[0].x, x2 = q[1].x, x3 = q[2].x;
  const double y1 = q[0].y, y2 = q[1].y, y3 = q[2].y;
  // Equals (x1 - x2)(x1 - x3)(x2 - x3), so it is nonzero as long as the three abscissas differ;
  // for curve 2 it is about -0.1012.
  const double d = x1 * x1 * (x2 - x3) - (x2 * x2 - x3 * x3) * x1 + (x2 * x2 * x3 - x2 * x3 * x3);
  *a = (y1 * (x2 - x3) - (y2 - y3) * x1 + (y2 * x3 - x2 * y3)) / d;
  *b = (x1 * x1 * (y2 - y3) - (x2 * x2 - x3 * x3) * y1 + (x2 * x2 * y3 - y2 * x3 * x3)) / d;
  *c = (x1 * x1 * (x2 * y3 - y2 * x3) - x1 * (x2 * x2 * y3 - y2 * x3 * x3) + y1 * (x2 * x2 * x3 - x2 * x3 * x3)) / d;
}

double QsCurva(int curva, double p) {
  switch (curva) {
    case 0: return 0.075 + (p - 0.25) * 0.1;
    case 1: return 0.025 + (p - 0.25) * 0.1;
    // Both branches give 0.16 at p = 0.75, so the join has no jump.
    case 2: return p < 0.75 ? Parabola(2, p) : 0.16 + (p - 0.75) * 0.08181818181818183;
    case 3: return p < 0.7 ? Parabola(3, p) : 0.08 + (p - 0.7) * 0.05882352941176471;
    case 4: return 0.2 + (p - 1) * 0.07142857142857142;
    case 5: return 0.15 + (p - 1) * 0.052142857142857144;
    case 6: return 0.245 + (p - 1.2) * 0.12134146341463416;
    case 7: return 0.22 + (p - 1.2) * 0.09512195121951221;
    default: return 0;
  }
}

double CalcolaFs(const TERRENOBASE& terreno, double plim) {
  if (!Definito(terreno)) return 0;
  const TIPO_TERRENO& tipo = *GetTipoTerrenoBD(terreno.tipoTerrenoBD);
  const double p = plim / kKgCm2PerMPa;
  if ((p < tipo.pMin || p > tipo.pMax) && !ContinuaFuoriLimiti(tipo)) return 0;
  // Definito has already limited the method to IRS or IGU, so the else case can only be IGU.
  const int curva = terreno.tipoIniezione == INIEZIONE_IRS ? tipo.curvaIRS : tipo.curvaIGU;
  return QsCurva(curva, p) * kKgCm2PerMPa;
}

void ImpostaTipoBD(TERRENOBASE& terreno) {
  if (const TIPO_TERRENO* tipo = GetTipoTerrenoBD(terreno.tipoTerrenoBD)) {
    const double alfa = terreno.tipoIniezione == INIEZIONE_IRS ? tipo->alfaIRS : tipo->alfaIGU;
    terreno.bdCar[0] = terreno.bdMin[0] = terreno.bdMed[0] = alfa;
  }
  // Cleared even without a class, since the old values belonged to the previous choice.
  terreno.fs = {};
}

bool CalcolaFsTerreno(TERRENOBASE& terreno) {
  if (!GetTipoTerrenoBD(terreno.tipoTerrenoBD)) {
    MsgOk("Non è stato definito il tipo di terreno.", "");
    return false;
  }
  if (terreno.tipoIniezione != INIEZIONE_IRS && terreno.tipoIniezione != INIEZIONE_IGU) {
    MsgOk("Non è stato definito il tipo di iniezione.", "");
    return false;
  }
  // Each pressure may ask on its own, in this order.
  for (std::size_t i = 0; i < terreno.fs.size(); ++i) terreno.fs[i] = CalcolaFs(terreno, terreno.plim[i]);
  // Also true when the user answered "No" for a pressure: that fs is 0 and the others are still
  // computed.
  return true;
}
