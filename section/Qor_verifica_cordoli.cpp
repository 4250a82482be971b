#include "section/Qor_verifica_cordoli.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/U_errori.h"
#include "model/Armatura.h"
#include "model/Conversioni.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/FattoreRichiesto.h"
#include "model/Estremi.h"
#include "model/Inviluppi.h"
#include "model/Materiali.h"
#include "model/MaterialiVerifiche.h"
#include "model/ResistenzeProgetto.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/SezioneCostruibile.h"
#include "section/Analisisezionesimplified.h"

namespace {

constexpr double kTauSuSigma = 0.577;
constexpr double kBraccioTaglioCordolo = 0.9;
constexpr double kBraccioTensioni = 0.85;
constexpr double kFsMassimoCordolo = 1000.0;

ARMATURA_CORDOLO* Record(int beam) {
  if (beam < 0 || std::size_t(beam) >= RisCordoli.size()) return nullptr;
  return &RisCordoli[std::size_t(beam)];
}

// One plane of a concrete beam: the section as it bends there, its actions
// and its stirrup legs.
struct Piano {
  double b = 0, h = 0;  // width and depth, cm
  double M = 0, V = 0;
  int bracci = 0;
};

Piano PianoDi(const CORDOLO& c, const ARMATURA_CORDOLO& a, int piano) {
  if (piano == PIANO_ORIZZONTALE) return {c.Altezza, c.Base, a.Mh, a.Th, a.Nbh};
  return {c.Base, c.Altezza, a.Mv, a.Tv, a.Nbv};
}

// The steel beam's allowable stress: the grade's, or fyk / γM0 by limit states.
double LimiteAcciaioCordolo() {
  const RESISTENZE_PROGETTO r = ResistenzeAcciaio(Materiali.acciaioCordoli, -1);
  return MetodoVerifica.metodo == 2 ? Quoziente(r.fyk, MetodoVerifica.gammaM0) : r.sigmaS;
}

// A stress beyond its limit fails, and so does a value that is no number; a
// factor is judged by FattoreInsufficiente. A concrete beam's allowable stresses
// are strict limits: a stress that reaches one fails.
bool Oltre(double tensione, double limite) { return !(std::fabs(tensione) <= limite); }
bool AlLimite(double tensione, double limite) { return !(std::fabs(tensione) < limite); }

// The steel beam: bending and shear of the horizontal plane.
bool CheckCordoloAcciaio(const CORDOLO& c, ARMATURA_CORDOLO& a) {
  const double sigma = Quoziente(KgmInKgcm(a.Mh), c.ModuloResistenza);
  const double tau = Quoziente(a.Th, c.Area);
  a.s1 = std::sqrt(sigma * sigma + 3.0 * tau * tau);
  a.s2 = sigma;
  a.s3 = tau;
  return !EsitoCordolo(c, a).Fallito();
}

// A concrete beam by allowable stresses, plane by plane, then its stirrups.
// A plane passes below the wall's allowable concrete stress and the
// reinforcement grade's (strictly, EsitoCordolo), when its stresses could be found; a
// plane whose depth the cover fills has none (infinite) and fails.
bool CheckCordoloTensioni(const CORDOLO& c, ARMATURA_CORDOLO& a) {
  const RESISTENZE_PROGETTO r = ResistenzeCordoli(-1);
  const LIMITI_TENSIONI l{r.sigmaC, r.sigmaS, r.tauC1, Materiali.nMuro};
  const double cover = OpzioniArmature.copriferro;
  a.s1 = a.s2 = a.s3 = 0;
  bool ok = true;
  for (int piano : {PIANO_ORIZZONTALE, PIANO_VERTICALE}) {
    const Piano p = PianoDi(c, a, piano);
    if (!(cover < p.h)) {
      a.s1 = a.s2 = a.s3 = std::numeric_limits<double>::infinity();
      ok = false;
      continue;
    }
    const double d = piano == PIANO_ORIZZONTALE ? a.dv : a.dh;
    const double A = AreaFerri(piano == PIANO_ORIZZONTALE ? a.nv : a.nh, d);
    const double diametri[2] = {d, d};
    AnalisiSezioneSimplified s(p.b, p.h);
    s.SetFerriRettangolo(A, A, cover, diametri);
    const TENSIONI_SEZIONE t = s.CheckTensioniRettangolo(KgmInKgcm(p.M), 0.0, std::fabs(p.V), l);
    const double sigmaS = std::max(std::fabs(t.sigmaSInf), std::fabs(t.sigmaSSup));
    a.s1 = std::max(a.s1, t.sigmaC);
    a.s2 = std::max(a.s2, sigmaS);
    a.s3 = std::max(a.s3, std::fabs(t.tau));
    ok &= t.risolta;
  }
  const double braccio = c.Base * kBraccioTensioni * c.Altezza;
  const double tauH = Quoziente(std::fabs(a.Th), braccio);
  const double tauV = Quoziente(std::fabs(a.Tv), braccio);
  a.s4 = std::max(VerificaArmature::TensioneStaffeSetto(c.Altezza, tauH, a.sst, a.dst, a.Nbh),
                  VerificaArmature::TensioneStaffeSetto(c.Base, tauV, a.sst, a.dst, a.Nbv));
  return ok && !EsitoCordolo(c, a).Fallito();
}

// The older rules' shear resistance of a plane: the strut cap VR0, the
// concrete VR1 and the stirrups VR2.
double TaglioDM96(const Piano& p, const ARMATURA_CORDOLO& a, const RESISTENZE_PROGETTO& r,
                  double* VR0, double* VR1, double* VR2) {
  const double d = p.h - OpzioniArmature.copriferro;
  *VR0 = 0.3 * p.b * d * r.fcd;
  *VR1 = 0.6 * r.fctd * p.b * (p.h - OpzioniArmature.copriferroMuro);
  *VR2 = a.sst > 0 ? AreaFerri(p.bracci, a.dst) * r.fyd * kBraccioTaglioCordolo * d / a.sst : 0.0;
  return std::min(*VR0, *VR1 + *VR2);
}

// A concrete beam at the ultimate limit state: bending on the plane's domain
// at N = 0 and shear by the edition's rule, each factor at least the
// required one. A shear acting either way is checked by its size.
bool CheckCordoloSLU(int beam, const CORDOLO& c, ARMATURA_CORDOLO& a, int addErrors) {
  const RESISTENZE_PROGETTO r = ResistenzeCordoli(-1);
  for (int piano : {PIANO_ORIZZONTALE, PIANO_VERTICALE}) {
    const Piano p = PianoDi(c, a, piano);
    const bool h = piano == PIANO_ORIZZONTALE;
    const DOMINIO_NM dominio = DominioCordolo(beam, piano, kPuntiMezzoDominio);
    double Mu = 0, Nu = 0;
    const double fs = VerificaArmature::FattoreSicurezzaDominio(
        dominio.punti.empty() ? nullptr : dominio.punti.data(), int(dominio.punti.size()), p.M,
        0.0, &Mu, &Nu, 0);
    double VR0 = 0, VR1 = 0, VR2 = 0, VRd = 0;
    if (Lavoro.normativa < NORMATIVA_NTC2008) {
      VRd = TaglioDM96(p, a, r, &VR0, &VR1, &VR2);
    } else {
      const SEZIONE_TAGLIO s{p.b, p.h, OpzioniArmature.copriferroMuro, p.h, p.bracci, a.dst, a.sst};
      const RESISTENZA_TAGLIO t = ResistenzaTaglioCordoloNTC(s, r, OpzioniArmature.cotTetaMuro);
      VRd = t.VRd;
      VR1 = t.VRcd;
      VR2 = t.VRsd;
      (h ? a.cotgh : a.cotgv) = t.cotTheta;
    }
    const double V = std::fabs(p.V);
    const double fst = V > 0 ? VRd / V : kFsMassimoCordolo;
    (h ? a.Muh : a.Muv) = Mu;
    (h ? a.FSh : a.FSv) = fs;
    (h ? a.VR0h : a.VR0v) = VR0;
    (h ? a.VR1h : a.VR1v) = VR1;
    (h ? a.VR2h : a.VR2v) = VR2;
    (h ? a.FSTh : a.FSTv) = fst;
  }
  const bool ok = !EsitoCordolo(c, a).Fallito();
  if (!addErrors && NumeroPassiMemorizzati() > 1) CalcolaInviluppoVerifiche();
  return ok;
}

// A beam that cannot be built (ImpedimentoCordoloInUso), or of materials no
// window takes (ImpedimentoMaterialiCordolo): it fails; no
// stress can be found, and none is small enough (infinite, as a plane whose
// depth the cover fills); no resistance or factor has a value.
bool CordoloNonCostruibile(ARMATURA_CORDOLO& a) {
  for (double* v : {&a.s1, &a.s2, &a.s3, &a.s4}) *v = std::numeric_limits<double>::infinity();
  for (double* v : {&a.Muh, &a.Muv, &a.FSh, &a.FSv, &a.VR0h, &a.VR0v, &a.VR1h, &a.VR1v, &a.VR2h, &a.VR2v, &a.FSTh,
                    &a.FSTv, &a.cotgh, &a.cotgv})
    *v = std::numeric_limits<double>::quiet_NaN();
  return false;
}

}  // namespace

ESITO_CORDOLO EsitoCordolo(const CORDOLO& c, const ARMATURA_CORDOLO& a) {
  ESITO_CORDOLO e;
  if (c.Materiale == CORDOLO_ACCIAIO) {
    const double f = LimiteAcciaioCordolo();
    e.tensioni[0] = Oltre(a.s1, f);
    e.tensioni[1] = Oltre(a.s2, f);
    e.tensioni[2] = Oltre(a.s3, kTauSuSigma * f);
    return e;
  }
  if (MetodoVerifica.metodo == 1) {
    const double acciaio = ResistenzeCordoli(-1).sigmaS;
    e.tensioni[0] = AlLimite(a.s1, Materiali.sigmaCls);
    e.tensioni[1] = AlLimite(a.s2, acciaio);
    e.tensioni[3] = AlLimite(a.s4, acciaio);
    return e;
  }
  const double richiesto = MetodoVerifica.coeffSezione;
  e.fsh = FattoreInsufficiente(a.FSh, richiesto);
  e.fsth = FattoreInsufficiente(a.FSTh, richiesto);
  e.fsv = FattoreInsufficiente(a.FSv, richiesto);
  e.fstv = FattoreInsufficiente(a.FSTv, richiesto);
  return e;
}

RESISTENZA_TAGLIO ResistenzaTaglioCordoloNTC(const SEZIONE_TAGLIO& s, const RESISTENZE_PROGETTO& r,
                                             double cotTheta) {
  return VerificaArmature::ResistenzaTaglioNTC(s, 0.0, r, cotTheta,
                                               OpzioniArmature.bielleMuro == BIELLE_DA_CALCOLO);
}

DOMINIO_NM DominioCordolo(int beam, int piano, int count) {
  const CORDOLO* c = GetCordolo(beam);
  const ARMATURA_CORDOLO* a = Record(beam);
  if (!c || !a) return {};
  const RESISTENZE_PROGETTO r = ResistenzeCordoli(-1);
  const Piano p = PianoDi(*c, *a, piano);
  SEZIONE_RETTANGOLARE s;
  s.b = p.b;
  s.h = p.h;
  // The horizontal sides' bars with their two corners, counted as a real:
  // a stored count may be the largest a whole number holds.
  s.A1 = s.A2 = piano == PIANO_ORIZZONTALE ? AreaFerri(a->nv, a->dv) : AreaFerri(double(a->nh) + 2, a->dh);
  s.c = OpzioniArmature.copriferro;
  return BuildDominioRettangolare(s, {r.fcd, r.fyd, 0.0}, count);
}

int CheckCordolo(int beam, int addErrors) {
  if (addErrors) RemoveCordoloError(beam + 1);
  // A beam the wall does not use is neither checked nor failed.
  const CORDOLO* c = CordoloInUso(beam);
  ARMATURA_CORDOLO* a = Record(beam);
  if (!c || !a) return 0;
  bool ok = false;
  if (ImpedimentoCordoloInUso(beam) || ImpedimentoMaterialiCordolo(*c))
    ok = CordoloNonCostruibile(*a);
  else if (c->Materiale == CORDOLO_ACCIAIO)
    ok = CheckCordoloAcciaio(*c, *a);
  else if (MetodoVerifica.metodo == 1)
    ok = CheckCordoloTensioni(*c, *a);
  else
    ok = CheckCordoloSLU(beam, *c, *a, addErrors);
  if (!ok && addErrors) AddErrorOnce(kErroreCordolo, 1, 0, beam + 1, -1, -1, -1);
  return ok ? 1 : 0;
}

void CheckCordoli(int addErrors) {
  // Whatever a beam listed before, the beams as they stand now decide.
  RemoveCordoloError(-1);
  if (FindTiranteCordolo(-1) == -1) return;
  // A beam the wall does not use keeps its record but is neither checked nor failed.
  for (int b = 0; b < Lavoro.nCordoli; ++b)
    if (CordoloInUso(b)) CheckCordolo(b, addErrors);
}
