/*
 * Turns a cube strength and a steel grade into design strengths by dividing characteristic values
 * by the partial factors of the global check method. The steel fields are filled first and the
 * concrete ones are added to the same record.
 */
#include "model/ResistenzeProgetto.h"

#include <cmath>
#include <numbers>

#include "model/Conversioni.h"
#include "model/Dati.h"
#include "model/Materiali.h"

namespace {

// 0.7 · 0.58: the characteristic tensile strength per Rck^(2/3) of the older rule.
constexpr double kFctkVecchio = 0.406;
constexpr double kDueTerziResistenze = 2.0 / 3.0;

// A NaN factor also gives 0, since a comparison with NaN is false.
double Fattorizzata(double valore, double fattore) { return fattore > 0 ? valore / fattore : 0.0; }

}  // namespace

double Fck(double Rck) { return MetodoVerifica.fattoreRck * Rck; }

RESISTENZE_PROGETTO ResistenzeAcciaio(std::int32_t acciaio, std::int32_t tipo) {
  RESISTENZE_PROGETTO r;
  if (const TIPO_ACCIAIO* a = GetAcciaio(acciaio)) {
    r.fyk = a->fyk;
    r.sigmaS = a->tensioneAmmissibile;
  }
  r.fyd = Fattorizzata(r.fyk, MetodoVerifica.GetGammaS(tipo));
  return r;
}

RESISTENZE_PROGETTO CalcolaResistenze(double Rck, std::int32_t acciaio, std::int32_t tipo) {
  const double gammaC = MetodoVerifica.GetGammaC(tipo);
  RESISTENZE_PROGETTO r = ResistenzeAcciaio(acciaio, tipo);
  r.Rck = Rck;
  r.fck = Fck(Rck);
  r.fcd = Fattorizzata(MetodoVerifica.GetAlfaCC() * r.fck, gammaC);
  r.fctm = ComputeFctm(Rck, r.fck, 0.0, Lavoro.normativa >= NORMATIVA_NTC2008);
  r.fctk = 0.7 * r.fctm;
  // For Rck 300: 300^(2/3) is about 44.81, times 0.406 is 18.19, and with gammaC 1.5 the result is
  // 12.13 kg/cm².
  r.fctd = Fattorizzata(kFctkVecchio * std::pow(Rck, kDueTerziResistenze), gammaC);
  // The allowable stresses take no partial factor. Rck 300 gives 97.5 here, then 6.0 and 18.29 for
  // the two shear limits.
  r.sigmaC = 60.0 + (Rck - 150.0) / 4.0;
  r.tauC0 = 4.0 + (Rck - 150.0) / 75.0;
  r.tauC1 = 14.0 + (Rck - 150.0) / 35.0;
  return r;
}

RESISTENZE_PROGETTO ResistenzeParatia(std::int32_t tipo) {
  return CalcolaResistenze(Materiali.rbk, Materiali.acciaio, tipo);
}

RESISTENZE_PROGETTO ResistenzeCordoli(std::int32_t tipo) {
  return CalcolaResistenze(Materiali.rbkMuro, Materiali.acciaioMuro, tipo);
}

double AreaFerri(double n, double d) {
  // Five 16 mm bars: 1.6 cm gives 2.01 cm² each, 10.05 in all.
  const double dc = MmInCm(d);
  return n * (std::numbers::pi / 4.0 * dc * dc);
}
