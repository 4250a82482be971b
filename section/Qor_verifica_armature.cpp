#include "section/Qor_verifica_armature.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <vector>

#include "foundation/U_errori.h"
#include "foundation/U_libgeom.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "model/Armatura.h"
#include "model/Conversioni.h"
#include "model/Dati.h"
#include "model/FattoreRichiesto.h"
#include "model/Datimuro.h"
#include "model/Estremi.h"
#include "model/Inviluppi.h"
#include "model/OpzioniSLE.h"
#include "model/OsservatoriRisultati.h"
#include "model/Puntoni.h"
#include "model/ResistenzeProgetto.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/SezioneCostruibile.h"
#include "model/Tipologia.h"
#include "model/U_check.h"
#include "model/U_defcombinazioni.h"
#include "model/MaterialiVerifiche.h"
#include "model/VerificheMuro.h"
#include "section/Analisisezione.h"
#include "section/Qor_verifica_cordoli.h"

namespace {

constexpr double kAzioneNulla = 0.01;      // length of (N, M) taken as no action
constexpr double kComponenteNulla = 0.0001;  // N or M taken as zero on the domain
constexpr double kMomentoNulloAcciaio = 0.00001;  // kg·m
constexpr double kTaglioNullo = 0.0001;           // kg
constexpr double kAzioniFessurazioneMinime = 1.0;
constexpr double kNewtonPerKg = 9.8;
constexpr double kCotThetaMassimo = 2.5;
constexpr double kBraccioTaglio = 0.9;
// Shear section of a circle: the square of the same side the rules use.
constexpr double kLatoTaglioCerchio = 1.7071;

constexpr std::int32_t kErrorePali = 1109;
constexpr std::int32_t kErroreParatia = 1111;
constexpr std::int32_t kErrorePaliTutti = 1152;
constexpr std::int32_t kErroreParatiaTutti = 1153;
// The error of data that leave the wall no section (the rule of its kind,
// SezioneCostruibile.h) or its materials none a window takes
// (MaterialiVerifiche.h), 0 when it has one.
std::int32_t ErroreGeometria() {
  if (const std::optional<Impedimento> i = ImpedimentoParatia(); i && i->errore) return i->errore;
  const std::optional<Impedimento> m = ImpedimentoMaterialiParatia();
  return m ? m->errore : 0;
}

// Lists the error of a section that cannot be built: its checks then fail
// node by node, and this says why. A stem that cannot stand on the wall
// lists its own, an anchor type that cannot be built its own.
void SegnalaGeometria() {
  if (const std::int32_t codice = ErroreGeometria()) AddErrorOnce(codice, 1, 0, -1, -1, -1, -1);
  if (Tipologia.muro)
    if (const std::optional<Impedimento> m = ImpedimentoMuro(Muro)) AddErrorOnce(m->errore, 1, 0, -1, -1, -1, -1);
  SegnalaTipiTiranti();
  SegnalaMateriali();
}

bool EccezionaleTipo(std::int32_t tipo) { return tipo == TIPO_COMBINAZIONE_ECCEZIONALE; }

// What stays fixed over one call.
struct Sezione {
  std::int32_t tipo = 0;
  std::int32_t normativa = 0;
  double s = 0;  // element width, m
  double b = 0, h = 0, c = 0;
  int bracci = 2;
  double richiesto = 1.0;
  int modoDominio = 0;
  bool momentoAssegnato = false;  // steel section or tube: the stored MRd
  bool nuoveRegole = false;       // variable-strut shear
  bool senzaGeometria = false;    // ErroreGeometria: nothing resists
};

Sezione SezioneDelProgetto() {
  Sezione z;
  z.tipo = Tipologia.tipo;
  z.normativa = Lavoro.normativa;
  // Stored resultants are per metre; one element carries this width (a T
  // element its flange width, not one metre).
  z.s = Tipologia.GetInterasseEffettivo();
  z.c = OpzioniArmature.copriferro;
  z.richiesto = SogliaRichiesta(MetodoVerifica.coeffSezione);
  z.modoDominio = OpzioniArmature.dominio;
  z.momentoAssegnato = z.tipo == PARATIA_ACCIAIO ||
                       (z.tipo == PARATIA_MICROPALI &&
                        OpzioniArmature.verificaMicropali == MICROPALI_SOLO_TUBOLARE);
  z.nuoveRegole = z.normativa >= NORMATIVA_NTC2008;
  z.senzaGeometria = ErroreGeometria() != 0;
  switch (z.tipo) {
    case PARATIA_SETTO:
      z.b = kLarghezzaStriscia;
      z.h = MInCm(Tipologia.spessore);
      break;
    case PARATIA_T:
      z.b = Tipologia.spessoreAnima;
      z.h = Tipologia.altezzaT;
      break;
    default:
      z.b = z.h = kLatoTaglioCerchio * Tipologia.diametro / 2.0;
      break;
  }
  return z;
}

bool ConCalcestruzzo(std::int32_t tipo) {
  return tipo == PARATIA_PALI || tipo == PARATIA_SETTO || tipo == PARATIA_T;
}

bool Acciaio(std::int32_t tipo) {
  return tipo == PARATIA_MICROPALI || tipo == PARATIA_ACCIAIO || tipo == PARATIA_GENERICA;
}

// What one stretch and one step add.
struct Tratto {
  double phiStaffe = 0, passoStaffe = 0;
  RESISTENZA_TAGLIO taglio;  // per stretch: old rules and steel
  double faccia2 = 0, faccia1 = 0;
  const PuntoNM* dominio = nullptr;
  RESISTENZE_PROGETTO resistenze;  // of the step
  double cotTheta = 1.0;           // running over the nodes
};

SEZIONE_TAGLIO SezioneTaglio(const Sezione& z, const Tratto& t) {
  SEZIONE_TAGLIO s;
  s.b = z.b;
  s.h = z.h;
  s.c = z.c;
  s.larghezza = z.tipo == PARATIA_SETTO ? z.h : z.b;
  s.bracci = z.bracci;
  s.phi = t.phiStaffe;
  s.passo = t.passoStaffe;
  return s;
}

double Arrotonda0(double fs) { return fs == 0.0 ? kFsMinimo : fs; }

// Bending: safety factor and the resisting point (Mu as stored: the
// section's sign convention, opposite to the domain's).
// The design moment resistance of a generic wall's stretch at depth y (m);
// 0 when the wall has no stretches.
double MomentoTratto(double y) {
  const std::int32_t i = GetTrattoAQuota(y);
  return i >= 0 && i < TrattiParatia.Count() ? TrattiParatia[i].MomentoUltimo : 0.0;
}

void Flessione(const Sezione& z, const Tratto& t, const SOLLECITAZIONI_NODO& n,
               VERIFICA_SEZIONE& v, double* fs) {
  double Mu = 0, Nu = 0;
  if (z.momentoAssegnato || z.tipo == PARATIA_GENERICA) {
    const double MRd = z.tipo == PARATIA_GENERICA ? MomentoTratto(n.Y) : Tipologia.momentoUltimo;
    const double M = z.tipo == PARATIA_GENERICA ? n.M : n.M * z.s;
    *fs = std::fabs(n.M) <= kMomentoNulloAcciaio ? kFsMassimo : std::fabs(MRd / M);
    Mu = MRd;
  } else {
    double MuDominio = 0;
    *fs = VerificaArmature::FattoreSicurezzaDominio(t.dominio, 2 * kPuntiMezzoDominio,
                                                    -n.M * z.s, n.N * z.s, &MuDominio, &Nu,
                                                    z.modoDominio);
    Mu = -MuDominio;
  }
  *fs = Arrotonda0(*fs);
  v.FsFlessione = std::min(*fs, kFsMassimo);
  v.Mu = Mu;
  v.Nu = Nu;
  v.RapportoFlessione = z.richiesto / *fs;
}

// Shear: the resistance is the stretch's, or the node's with the new rules.
void Taglio(const Sezione& z, Tratto& t, const SOLLECITAZIONI_NODO& n, VERIFICA_SEZIONE& v) {
  double VRd = t.taglio.VRd;
  v.Vcd = v.Vwd = v.VRcd = v.VRsd = 0;
  if (ConCalcestruzzo(z.tipo) && z.nuoveRegole) {
    // The section is one element's: its axial force too, as in bending.
    const RESISTENZA_TAGLIO r = VerificaArmature::ResistenzaTaglioNTC(
        SezioneTaglio(z, t), n.N * z.s, t.resistenze, t.cotTheta,
        OpzioniArmature.bielle == BIELLE_DA_CALCOLO);
    VRd = r.VRd;
    t.cotTheta = r.cotTheta;
    v.VRcd = r.VRcd;
    v.VRsd = r.VRsd;
  } else if (ConCalcestruzzo(z.tipo)) {
    v.Vcd = t.taglio.Vcd;
    v.Vwd = t.taglio.Vwd;
  }
  const double V = std::fabs(n.T * z.s);
  v.VRd = VRd;
  v.CotTheta = t.cotTheta;
  if (V <= kTaglioNullo) {
    v.FsTaglio = kFsMassimo;
    v.RapportoTaglio = 0.0;
  } else if (VRd <= 0) {
    v.FsTaglio = kFsMinimo;
    v.RapportoTaglio = z.richiesto / kFsMinimo;
  } else {
    v.FsTaglio = std::min(kFsMassimo, VRd / V);
    v.RapportoTaglio = z.richiesto * V / VRd;
  }
}

// A wall without elements along it, or whose data leave it no section, has
// nothing to resist with; the parts of a shear resistance and the strut's
// angle are not computed (NaN, printed "--"), whatever the record held.
void SenzaResistenza(const Sezione& z, VERIFICA_SEZIONE& v) {
  v.FsFlessione = kFsMinimo;
  v.RapportoFlessione = z.richiesto / kFsMinimo;
  v.Mu = v.Nu = 0;
  if (z.tipo == PARATIA_GENERICA) return;
  v.VRd = 0;
  v.FsTaglio = kFsMinimo;
  v.RapportoTaglio = z.richiesto / kFsMinimo;
  v.VRcd = v.VRsd = v.Vcd = v.Vwd = v.CotTheta = std::numeric_limits<double>::quiet_NaN();
}

// Returns true when the node fails.
bool VerificaNodo(const Sezione& z, Tratto& t, const SOLLECITAZIONI_NODO& n,
                  VERIFICA_SEZIONE& v) {
  v.AreaFaccia2 = t.faccia2;
  v.AreaFaccia1 = t.faccia1;
  if ((!(z.s > 0) && z.tipo != PARATIA_GENERICA) || z.senzaGeometria) {
    SenzaResistenza(z, v);
    return true;
  }
  double fs = 0;
  Flessione(z, t, n, v, &fs);
  if (z.tipo == PARATIA_GENERICA) return v.RapportoFlessione > 1.0;
  Taglio(z, t, n, v);
  return UtilizzoUltimo(v) > 1.0;
}

bool ConEccezionali(int passi) {
  for (int i = 0; i < passi; ++i)
    if (EccezionaleTipo(PassiAnalisi[std::size_t(i)].Tipo)) return true;
  return false;
}

int NumeroTratti(std::int32_t tipo) {
  if (Acciaio(tipo)) return 1;
  return std::clamp(ArmaturaParatia.nTratti, 0, ARMATURA_PARATIA::kMaxTratti);
}

// The reinforcement stretch of the node at depth y (m), -1 when none holds
// it. A steel wall is one stretch whatever the reinforcement record holds; a
// generic wall needs stretches of its own.
int TrattoArmatura(double y) {
  switch (Tipologia.tipo) {
    case PARATIA_GENERICA:
      return TrattiParatia.IsEmpty() ? -1 : 0;
    case PARATIA_MICROPALI:
    case PARATIA_ACCIAIO:
      return 0;
    default:
      return ArmaturaParatia.FindTratto(y);
  }
}

void PreparaTratto(const Sezione& z, int k, const RESISTENZE_PROGETTO& ordinarie, Tratto* t) {
  t->phiStaffe = ArmaturaParatia.diametroStaffe[k];
  t->passoStaffe = ArmaturaParatia.passoStaffe[k];
  ArmaturaParatia.GetAreeFerri(k, t->faccia2, t->faccia1);
  if (Acciaio(z.tipo))
    t->taglio.VRd = VerificaArmature::ResistenzaTaglioAcciaio();
  else if (!z.nuoveRegole)
    t->taglio = VerificaArmature::ResistenzaTaglioDM96(SezioneTaglio(z, *t), ordinarie, 0);
}

}  // namespace

VerificaArmature::VerificaArmature(int conCordoli) { RemoveParatiaErrors(conCordoli); }

int VerificaArmature::TrattoDelNodo(double y) {
  const int tratto = TrattoArmatura(y);
  // Once per run: the nodes of hundreds of steps would each ask.
  if (tratto < 0 && !trattoSegnalato_) {
    MsgOk("Attenzione: tratto armatura non individuato", kTitoloApplicazione);
    trattoSegnalato_ = true;
  }
  return tratto;
}

// ---------------------------------------------------------------- bending and shear

bool VerificaArmature::CheckSLU(int step, int addErrors) {
  Sezione z = SezioneDelProgetto();
  const RESISTENZE_PROGETTO ordinarie = ResistenzeParatia(-1);
  const int passi = static_cast<int>(NumeroPassiMemorizzati());
  double cotTheta = OpzioniArmature.cotTeta;
  bool fallito = false;
  const int primo = step < 0 ? 0 : step;
  const int ultimo = step < 0 ? passi - 1 : std::min(step, passi - 1);
  // A node no stretch holds (a gap, or a wall without stretches) keeps no
  // check of an earlier run.
  for (int i = primo; i <= ultimo; ++i) {
    if (!IsCombinazioneDaVerificare(i)) continue;
    for (int j = PrimoNodoSottoMuro(i); j < PassiAnalisi[std::size_t(i)].NumeroNodi; ++j) {
      const SOLLECITAZIONI_NODO* n = GetRecord(RisSollecitazioni, i, j);
      VERIFICA_SEZIONE* v = GetRecord(RisVerifiche, i, j);
      if (!n || !v) break;
      if (TrattoDelNodo(n->Y) < 0) *v = VERIFICA_SEZIONE();
    }
  }
  for (int k = 0; k < NumeroTratti(z.tipo); ++k) {
    // The legs set with the stretch's stirrups, as its window shows them.
    if (z.tipo == PARATIA_SETTO || z.tipo == PARATIA_T) z.bracci = ArmaturaParatia.bracci[k];
    const DOMINI_TRATTO domini = BuildDomini(k, kPuntiMezzoDominio, ConEccezionali(passi));
    Tratto t;
    PreparaTratto(z, k, ordinarie, &t);
    for (int i = primo; i <= ultimo; ++i) {
      if (!IsCombinazioneDaVerificare(i)) continue;
      StepProgress(i, passi, Lingua == 1);
      const PASSO_ANALISI& p = PassiAnalisi[std::size_t(i)];
      t.resistenze = ResistenzeParatia(p.Tipo);
      const DOMINIO_NM& dominio = EccezionaleTipo(p.Tipo) ? domini.eccezionale : domini.ordinario;
      t.dominio = dominio.punti.empty() ? nullptr : dominio.punti.data();
      t.cotTheta = cotTheta;
      for (int j = PrimoNodoSottoMuro(i); j < p.NumeroNodi; ++j) {
        const SOLLECITAZIONI_NODO* n = GetRecord(RisSollecitazioni, i, j);
        VERIFICA_SEZIONE* v = GetRecord(RisVerifiche, i, j);
        if (!n || !v) break;
        if (TrattoDelNodo(n->Y) != k) continue;
        fallito |= VerificaNodo(z, t, *n, *v);
      }
      cotTheta = t.cotTheta;
    }
  }
  if (fallito && addErrors) {
    const bool pali = z.tipo == PARATIA_PALI || z.tipo == PARATIA_MICROPALI;
    if (step < 0)
      AddError(pali ? kErrorePaliTutti : kErroreParatiaTutti, 1, 0, -1, -1, -1, -1);
    else
      AddError(pali ? kErrorePali : kErroreParatia, 1, 0, step + 1, -1, -1, -1);
  }
  if (!addErrors && passi > 1) CalcolaInviluppoVerifiche();
  return fallito;
}

namespace {

// The domain builder of the wall's type; none for the types without one.
using BuilderDominio = DOMINIO_NM (*)(int, int, std::int32_t);
BuilderDominio BuilderParatia() {
  switch (Tipologia.tipo) {
    case PARATIA_PALI:
    case PARATIA_MICROPALI:
      return BuildDominioPalo;
    case PARATIA_SETTO:
      return BuildDominioSetto;
    case PARATIA_T:
      return BuildDominioSezioneT;
    default:
      return nullptr;
  }
}

}  // namespace

VerificaArmature::DOMINI_TRATTO VerificaArmature::BuildDomini(int tratto, int count,
                                                              bool eccezionale) {
  const BuilderDominio builder = BuilderParatia();
  if (!builder) return {};
  DOMINI_TRATTO d;
  d.ordinario = builder(tratto, count, -1);
  if (d.ordinario.punti.empty()) return d;
  if (tratto >= 0) ArmaturaParatia.valoriVerifica[std::size_t(tratto)] = d.ordinario.fcd;
  if (eccezionale) d.eccezionale = builder(tratto, count, TIPO_COMBINAZIONE_ECCEZIONALE);
  return d;
}

std::optional<double> VerificaArmature::FcdTratto(int tratto) {
  const BuilderDominio builder = BuilderParatia();
  if (!builder) return std::nullopt;
  // The strength is the section's, whatever the number of points.
  const DOMINIO_NM d = builder(tratto, 2, -1);
  if (d.punti.empty() || !std::isfinite(d.fcd) || d.fcd <= 0) return std::nullopt;
  return d.fcd;
}

double VerificaArmature::FattoreSicurezzaDominio(const PuntoNM* punti, int count, double a,
                                                 double b, double* Mu, double* Nu, int modo) {
  *Mu = *Nu = 0;
  const cPoint2D P(b, a);
  if (P.Length() <= kAzioneNulla) return kFsMassimo;
  if (!punti || count < 2) return 0.0;
  const cPoint2D C(modo == 1 ? b : 0.0, 0.0);
  if (std::fabs(a) < kComponenteNulla) {
    for (int i = 0; i < count; ++i)
      if (std::fabs(punti[i].M) < kComponenteNulla && punti[i].N * b > 0) {
        *Nu = punti[i].N;
        return std::fabs(punti[i].N / b);
      }
  } else if (std::fabs(b) < kComponenteNulla || modo == 2) {
    // The vertex on the side the moment bends: an unsymmetric section has
    // different capacities the two ways.
    for (int i = 0; i < count; ++i)
      if (std::fabs(punti[i].N) < kComponenteNulla && punti[i].M * a > 0) {
        *Mu = punti[i].M;
        return std::fabs(punti[i].M / a);
      }
  }
  const cPoint2D verso = P - C;
  for (int i = 0; i < count; ++i) {
    const PuntoNM& p = punti[i];
    const PuntoNM& q = punti[(i + 1) % count];
    cPoint2D X;
    const int dove = IntersectSegments(cPoint2D(p.N, p.M), cPoint2D(q.N, q.M), C, P, X);
    if ((dove & 1) == 0 || (X - C).Dot(verso) <= 0) continue;
    *Mu = X.y;
    *Nu = X.x;
    return (X - C).Length() / verso.Length();
  }
  return 0.0;
}

RESISTENZA_TAGLIO VerificaArmature::ResistenzaTaglioDM96(const SEZIONE_TAGLIO& s,
                                                        const RESISTENZE_PROGETTO& r,
                                                        int trazione) {
  RESISTENZA_TAGLIO v;
  const double d = s.h - s.c;
  if (!(d > 0) || !(s.b > 0)) return v;
  v.Vcd = trazione ? 0.0 : 0.6 * r.fctd * s.b * d;
  if (s.passo > 0) v.Vwd = AreaFerri(s.bracci, s.phi) * r.fyd * kBraccioTaglio * d / s.passo;
  v.VRd = std::min(0.3 * r.fcd * s.b * d, v.Vcd + v.Vwd);
  return v;
}

double CoeffAlfaC(double sigma, double f) {
  if (sigma >= 0 && sigma < 0.25 * f) return 1.0 + sigma / f;
  if (sigma >= 0.25 * f && sigma <= 0.5 * f) return 1.25;
  if (sigma > 0.5 * f && sigma < f) return 2.5 * (1.0 - sigma / f);
  return 1.0;
}

double CalcolaCotTheta(double w, double passo, double phi, double alfaC, double fcd, double fyd,
                       int bracci, double extra) {
  const double staffe = (extra + Cm2InMm2(AreaFerri(bracci, phi))) * fyd;
  // Without stirrups the struts govern alone: the flattest strut allowed.
  if (!(staffe > 0)) return kCotThetaMassimo;
  const double x = CmInMm(w) * alfaC * 0.5 * fcd * CmInMm(passo) / staffe - 1.0;
  if (x < 0) return 1.0;
  return std::clamp(std::sqrt(x), 1.0, kCotThetaMassimo);
}

RESISTENZA_TAGLIO VerificaArmature::ResistenzaTaglioNTC(const SEZIONE_TAGLIO& s, double N,
                                                       const RESISTENZE_PROGETTO& r,
                                                       double cotTheta, bool calcolata) {
  RESISTENZA_TAGLIO v;
  v.cotTheta = cotTheta;
  const double d = s.h - s.c;
  if (!(d > 0) || !(s.b > 0)) return v;
  const double fcd = MPaDelleRegole(r.fcd);
  // N in newtons over the whole section in mm².
  const double sigmaCp = std::max(kNewtonPerKg * N / (CmInMm(s.b) * CmInMm(s.h)), 0.0);
  const double alfaC = CoeffAlfaC(std::min(sigmaCp, 0.2 * fcd), fcd);
  if (calcolata)
    v.cotTheta = CalcolaCotTheta(s.larghezza, s.passo, s.phi, alfaC, fcd, MPaDelleRegole(r.fyd),
                                 s.bracci, 0.0);
  const double ct = v.cotTheta;
  v.VRcd = fcd * CmInMm(s.b) * kBraccioTaglio * CmInMm(d) * alfaC * 0.5 * ct / (1.0 + ct * ct) /
           kNewtonPerKg;
  if (s.passo > 0)
    v.VRsd = kBraccioTaglio * d * AreaFerri(s.bracci, s.phi) / s.passo * r.fyd * ct;
  v.VRd = std::min(v.VRcd, v.VRsd);
  return v;
}

double VerificaArmature::ResistenzaTaglioAcciaio() {
  double Av = 0;
  if (Tipologia.tipo == PARATIA_MICROPALI) {
    const double D = MmInCm(OpzioniArmature.diametroTubolare);
    const double t = MmInCm(OpzioniArmature.spessoreTubolare);
    const double A = std::numbers::pi / 4.0 * (D * D - (D - 2.0 * t) * (D - 2.0 * t));
    Av = 2.0 * A / std::numbers::pi;
  } else if (Tipologia.tipo == PARATIA_ACCIAIO && Tipologia.fattoreTaglio > 0) {
    const double se =
        Tipologia.parametriResistenza != RESISTENZA_A_METRO ? Tipologia.GetInterasseEffettivo() : 1.0;
    Av = se * Tipologia.area / Tipologia.fattoreTaglio;
  }
  if (!(Av > 0) || !(MetodoVerifica.gammaM0 > 0)) return 0.0;
  return Av * (ResistenzeParatia(-1).fyk / MetodoVerifica.gammaM0) / std::sqrt(3.0);
}

// ---------------------------------------------------------------- cracking

namespace {

MATERIALE_SEZIONE MaterialeFessurazione() {
  const RESISTENZE_PROGETTO r = ResistenzeParatia(-1);
  MATERIALE_SEZIONE m;
  m.pesoSpecifico = Materiali.pesoCls;
  m.Ec = Materiali.ecls;
  m.Es = kModuloAcciaio;
  m.Rck = r.Rck;
  m.fcd = r.fcd;
  m.fck = r.fck;
  m.fctm = r.fctm;
  m.fctk = r.fctk;
  m.fctd = r.fctd;
  m.sigmaAmmissibile = r.sigmaC;
  m.tipo = kMaterialeCalcestruzzo;
  m.legge = 0;
  m.n = Materiali.n;
  return m;
}

// n bars of phi mm in a row at height y, the first at x0, the last at x0 + span.
void FilaFerri(int n, double phi, double x0, double span, double y,
               std::vector<FERRO_SEZIONE>* ferri) {
  for (int i = 0; i < n; ++i) {
    FERRO_SEZIONE f;
    f.posizione = cPoint2D(n > 1 ? x0 + i * span / (n - 1) : x0, y);
    f.diametro = phi;
    f.area = AreaFerri(1, phi);
    ferri->push_back(f);
  }
}

std::unique_ptr<AnalisiSezione> SezioneFessurazione(int k, const MATERIALE_SEZIONE& m) {
  const double c = OpzioniArmature.copriferro;
  const int nb1 = ArmaturaParatia.nFerri[k], nb2 = ArmaturaParatia.nFerriInf[k];
  const double d1 = ArmaturaParatia.diametro[k], d2 = ArmaturaParatia.diametroInf[k];
  std::unique_ptr<AnalisiSezione> s;
  std::vector<FERRO_SEZIONE> ferri;
  switch (Tipologia.tipo) {
    case PARATIA_PALI:
      s = std::make_unique<AnalisiSezione>(Tipologia.diametro, &m);
      s->AddFerriCerchio(nb1, d1, ArmaturaParatia.diametroStaffe[k], c);
      return s;
    case PARATIA_SETTO: {
      const double b = kLarghezzaStriscia, h = MInCm(Tipologia.spessore);
      s = std::make_unique<AnalisiSezione>(b, h, &m);
      const double y1 = c + MmInCm(d1) / 2.0, y2 = c + MmInCm(d2) / 2.0;
      FilaFerri(nb1, d1, y1, b - 2.0 * c - MmInCm(d1), y1, &ferri);
      FilaFerri(nb2, d2, y2, b - 2.0 * c - MmInCm(d2), h - y2, &ferri);
      break;
    }
    case PARATIA_T: {
      const double B = Tipologia.larghezzaAla, hf = Tipologia.spessoreAla;
      const double b0 = Tipologia.spessoreAnima, H = Tipologia.altezzaT;
      const double l = (B - b0) / 2.0, r = (B + b0) / 2.0;
      const cPoint2D v[] = {{0, 0}, {B, 0}, {B, hf}, {r, hf}, {r, H}, {l, H}, {l, hf}, {0, hf}};
      s = std::make_unique<AnalisiSezione>(cPoligono(v, 8), &m);
      const double y1 = c + MmInCm(d1) / 2.0, y2 = c + MmInCm(d2) / 2.0;
      FilaFerri(nb1, d1, y1, B - 2.0 * c - MmInCm(d1), y1, &ferri);
      FilaFerri(nb2, d2, l + c + MmInCm(d2) / 2.0, b0 - 2.0 * c - MmInCm(d2), H - y2, &ferri);
      break;
    }
    default:
      return nullptr;
  }
  s->SetFerri(static_cast<int>(ferri.size()), ferri.data());
  return s;
}

// Stress at which the concrete is taken to crack, from the crack options.
double TensioneFessurazione(double fctm) {
  const OPZIONI_SLE& o = OpzioniSLE[0];
  double st = fctm;
  if (o.MomentoFessurazione == 0 || (o.Sensibilita == 0 && o.Ambiente == 2)) {
    st /= 1.2;
    if (Lavoro.normativa == NORMATIVA_DM88_SL) st *= 0.7;
  }
  if (o.TrazionePer == 0) st *= 1.2;
  return st;
}

// The crack-check sections of one family check, one per reinforcement
// stretch, each built when a node first needs it and then reused: bars,
// materials and crack options stay put while the nodes are checked, and
// building a section costs more than analysing it. An analysis carries
// nothing from one node to the next.
class SezioniFessurazione {
 public:
  // The section of stretch k (0 .. kMaxTratti - 1); null when the wall type
  // has none or its outline has no area.
  AnalisiSezione* Sezione(int k) {
    const std::size_t i = std::size_t(k);
    if (!costruita_[i]) {
      costruita_[i] = true;
      sezioni_[i] = SezioneFessurazione(k, materiale_);
      if (sezioni_[i] && !(std::fabs(sezioni_[i]->GetPoligono(0).Area()) > 0)) sezioni_[i].reset();
      if (sezioni_[i]) sezioni_[i]->SetFattoreTrazione(1.0);
    }
    return sezioni_[i].get();
  }
  // The stress at which their concrete cracks, kg/cm².
  double Tensione() const { return tensione_; }

 private:
  MATERIALE_SEZIONE materiale_ = MaterialeFessurazione();
  double tensione_ = TensioneFessurazione(materiale_.fctm);
  ARMATURA_PARATIA::PerTratto<std::unique_ptr<AnalisiSezione>> sezioni_;
  ARMATURA_PARATIA::PerTratto<bool> costruita_{};
};

// CheckFessurazione with the sections of `sezioni`.
void FessurazioneNodo(SezioniFessurazione& sezioni, int step, int node, int tratto, double M,
                      double N, const VERIFICA_SEZIONE& rec) {
  DATI_FESSURAZIONE* dati = GetRecord(RisDettaglioFessurazione, step, node);
  RISULTATO_FESSURE* fessure = GetRecord(RisFessurazione, step, node);
  if (!dati || !fessure) return;
  if (tratto < 0 || tratto >= ARMATURA_PARATIA::kMaxTratti) return;
  const cPoint3D azioni(0.0, M, N);
  if (azioni.Length() < kAzioniFessurazioneMinime) return;
  AnalisiSezione* s = sezioni.Sezione(tratto);
  if (!s) return;
  const OPZIONI_SLE& o = OpzioniSLE[0];
  *dati = s->AnalisiFessurazione(azioni, o.MetodoFessure, 1, sezioni.Tensione());
  *fessure = s->AperturaFessure(std::max(rec.SigmaF, rec.SigmaF2), rec.SigmaC, *dati, azioni,
                                o.MetodoFessure, o.AderenzaMigliorata);
}

}  // namespace

void VerificaArmature::CheckFessurazione(int step, int node, int tratto, double M, double N,
                                         const VERIFICA_SEZIONE& rec) {
  SezioniFessurazione sezioni;
  FessurazioneNodo(sezioni, step, node, tratto, M, N, rec);
}

// ---------------------------------------------------------------- stresses

namespace {

constexpr std::int32_t kErroreFessurazione = 1150;
constexpr double kAzionePaloNulla = 0.1;      // |M| and |N| below it: shear alone
constexpr double kSforzoSoloFlessione = 1.0;  // |N| up to it: pure bending
constexpr double kTauSuSigmaAcciaio = 0.57735;  // 1/√3

// A stress over its limit. A zero limit allows only a zero stress; a ratio
// that cannot be told (an infinite stress, a NaN) is a failure.
double Rapporto(double tensione, double limite) {
  // No limit (one no window takes): no stress is shown to hold.
  if (std::isnan(limite)) return kFsMassimo;
  if (!(limite > 0)) return tensione == 0 ? 0.0 : kFsMassimo;
  const double r = tensione / limite;
  return std::isfinite(r) ? r : kFsMassimo;
}

// What one node of a stress step found.
struct ESITO_NODO {
  bool tensioni = true;
  bool fessure = true;
};

// The limits of a stress step: the concrete and steel limits of its
// materials, the allowable shear stress τc1 and the modular ratio.
LIMITI_TENSIONI LimitiPasso(const MATERIALI& m) {
  return {m.sigmaCls, m.sigmaFerro, ResistenzeParatia(-1).tauC1, Materiali.n};
}

bool NuoveRegole() { return Lavoro.normativa >= NORMATIVA_NTC2008; }
bool ConFessurazione() { return Lavoro.normativa >= NORMATIVA_DM88_SL; }

// The crack check of a node whose stresses `v` holds: its crack records are
// made afresh (a skipped node keeps no width of an earlier run), the node's
// depth goes into the width record, and a width over the step's limit fails
// (an equal one passes; no width passes a limit the step has none of, NaN).
// A section that cannot be built (`senzaSezione`) gets an infinite width,
// which fails unless the step has no limit.
bool Fessure(SezioniFessurazione& sezioni, int passo, int nodo, int tratto, double M, double N,
             double y, const VERIFICA_SEZIONE& v, bool senzaSezione) {
  if (!ConFessurazione()) return true;
  DATI_FESSURAZIONE* dati = GetRecord(RisDettaglioFessurazione, passo, nodo);
  RISULTATO_FESSURE* f = GetRecord(RisFessurazione, passo, nodo);
  if (!dati || !f) return true;
  *dati = DATI_FESSURAZIONE();
  *f = RISULTATO_FESSURE();
  const double limite = OpzioniSLE[0].GetLimiteApertura(PassiAnalisi[std::size_t(passo)]);
  if (senzaSezione) {
    // No width can be found, and none holds where the step has a limit.
    f->wk = std::numeric_limits<double>::infinity();
    f->Y = y;
    return limite >= APERTURA_ILLIMITATA;
  }
  if (!OpzioniSLE[0].CalcoloFessureScelto()) {
    // A switch no window offers computes no width the rules define: none is
    // shown, and none holds where the step has a limit.
    const double nessuno = std::numeric_limits<double>::quiet_NaN();
    f->calcolato = 1;
    f->sr = f->epsSm = f->wk = nessuno;
    dati->azioniFessurazione = cPoint3D(nessuno, nessuno, nessuno);
    f->Y = y;
    return limite >= APERTURA_ILLIMITATA;
  }
  FessurazioneNodo(sezioni, passo, nodo, tratto, M, N, v);
  f->Y = y;
  return f->wk <= limite;
}

// The stirrups of the older editions: their stress and the shear ratio join
// the node's utilisation.
void Staffe(double sigmaStaffe, const LIMITI_TENSIONI& l, VERIFICA_SEZIONE& v) {
  v.SigmaStaffe = sigmaStaffe;
  v.RapportoStaffe = Rapporto(sigmaStaffe, l.sigmaS);
  v.RapportoTau = Rapporto(std::fabs(v.Tau), l.tau);
  v.Utilizzo = std::max({v.Utilizzo, v.RapportoStaffe, v.RapportoTau});
}

// The simplified section of the strip or of one T element, with the bar
// positions of the T (face 2 at the web's foot, face 1 under the flange).
struct SezioneSetto {
  std::unique_ptr<AnalisiSezioneSimplified> sezione;
  cSegmento asse;
};

SezioneSetto CostruisciSezioneSetto() {
  SezioneSetto s;
  if (Tipologia.tipo == PARATIA_T) {
    GetGeometriaMuro(&s.asse);
    s.sezione = std::make_unique<AnalisiSezioneSimplified>(NUMERO_PUNTI_PARATIA, PuntiParatia.data());
    s.sezione->SetDimensioni(Tipologia.spessoreAnima, Tipologia.altezzaT);
  } else {
    s.sezione = std::make_unique<AnalisiSezioneSimplified>(kLarghezzaStriscia,
                                                           MInCm(Tipologia.spessore));
  }
  return s;
}

// A section that cannot be built: no stress can be found, and none is
// small enough.
TENSIONI_SEZIONE SenzaAltezzaUtile() {
  const double inf = std::numeric_limits<double>::infinity();
  TENSIONI_SEZIONE t;
  t.sigmaC = t.sigmaSInf = t.sigmaSSup = t.tau = inf;
  return t;
}

// The stresses of a pile that cannot be built: none can be found.
TENSIONI_NODO TensioniSenzaSezione() {
  const double inf = std::numeric_limits<double>::infinity();
  TENSIONI_NODO t;
  t.sigmaC = t.sigmaF = t.sigmaF2 = t.tau = inf;
  return t;
}

// The stresses of a strip or T element under M (kg·cm, compression on top
// for M > 0), N and V, with the stretch's bars; none (infinite) for a
// section that cannot be built.
TENSIONI_SEZIONE TensioniSetto(SezioneSetto& s, int k, double M, double N, double V,
                               const LIMITI_TENSIONI& l, double* A2, double* A1, bool senzaSezione) {
  ArmaturaParatia.GetAreeFerri(k, *A2, *A1);
  const double c = OpzioniArmature.copriferro;
  if (senzaSezione) return SenzaAltezzaUtile();
  const double diametri[2] = {ArmaturaParatia.diametroInf[std::size_t(k)],
                              ArmaturaParatia.diametro[std::size_t(k)]};
  if (Tipologia.tipo != PARATIA_T) {
    s.sezione->SetFerriRettangolo(*A2, *A1, c, diametri);
    return s.sezione->CheckTensioniRettangolo(M, N, V, l);
  }
  const FERRO_SEMPLIFICATO ferri[2] = {{*A2, s.asse.start.x, s.asse.start.y, 0.0},
                                       {*A1, s.asse.end.x, s.asse.end.y, 0.0}};
  s.sezione->SetFerri(2, ferri, c, diametri);
  TENSIONI_SEZIONE t = s.sezione->CheckTensioniPoligono(M, N, l);
  t.tau = Quoziente(V, Tipologia.spessoreAnima * 0.85 * (Tipologia.altezzaT - c));
  return t;
}

// The section data of a steel wall at depth y: the wall type's, or for a
// generic wall the stretch holding the depth.
SEZIONE_ACCIAIO SezioneAcciaio(double y) {
  if (Tipologia.tipo != PARATIA_GENERICA || TrattiParatia.IsEmpty())
    return {Tipologia.area, Tipologia.moduloResistenza, Tipologia.fattoreTaglio};
  const std::int32_t i = std::clamp(GetTrattoAQuota(y), 0, TrattiParatia.Count() - 1);
  const cTrattoParatia& t = TrattiParatia[i];
  return {t.Area, t.ModuloResistenza, t.FattoreTaglio};
}

// Micropile and steel walls: one stretch over the whole wall, which the
// reinforcement-results switch shows as not ready while they run. False when
// there is nothing to check.
bool PreparaParatiaAcciaio() {
  Lavoro.risultatiArmature = 0;
  if (RisSollecitazioni.empty()) return false;
  // Only the stretches: the stem bars and the rest of the record stay.
  ArmaturaParatia.nTratti = 1;
  ArmaturaParatia.tratti[0] = cPoint2D(0.0, MInCm(Dimensioni.altezzaTotale));
  return true;
}

bool SoloUltime() { return MetodoVerifica.metodo == 2 && !HasVerificheSLE(); }

// The ratios of a stress check judged against limits no window takes: its
// stresses stand, no ratio of them holds.
void SenzaLimiti(VERIFICA_SEZIONE& v) {
  const double oltre = std::numeric_limits<double>::infinity();
  v.Utilizzo = v.RapportoC = v.RapportoF = v.RapportoF2 = v.RapportoTau = v.RapportoStaffe = oltre;
}

}  // namespace

template <class Nodo>
void VerificaArmature::CicloPassi(std::int32_t codice, int addErrors, bool dallaParatia,
                                  Nodo verificaNodo) {
  const int passi = static_cast<int>(NumeroPassiMemorizzati());
  for (int i = 0; i < passi; ++i) {
    StepProgress(i, passi, Lingua == 1);
    if (!IsCombinazioneDaVerificare(i)) continue;
    MATERIALI m;
    const int tipo = GetMaterialiCombinazione(i, &m, 0);
    ESITO_NODO passo;
    if (tipo == VERIFICA_ULTIMA) {
      CheckSLU(i, 1);
    } else if (tipo == VERIFICA_TENSIONI) {
      const PASSO_ANALISI& p = PassiAnalisi[std::size_t(i)];
      // Limits no window takes (ImpedimentoTensioniEsercizio): no stress holds.
      const bool senzaLimiti = ImpedimentoTensioniEsercizio(i, false).has_value();
      const int inizio = dallaParatia ? PrimoNodoSottoMuro(i) : 0;
      for (int j = inizio; j < p.NumeroNodi; ++j) {
        const SOLLECITAZIONI_NODO* n = GetRecord(RisSollecitazioni, i, j);
        VERIFICA_SEZIONE* v = GetRecord(RisVerifiche, i, j);
        if (!n || !v) continue;
        const int tratto = TrattoDelNodo(n->Y);
        if (tratto < 0) {
          // No bars here: no check, and no crack width of an earlier run.
          *v = VERIFICA_SEZIONE();
          if (RISULTATO_FESSURE* f = GetRecord(RisFessurazione, i, j)) *f = RISULTATO_FESSURE::NonVerificata();
          continue;
        }
        ESITO_NODO e = verificaNodo(i, j, tratto, *n, m, *v);
        if (senzaLimiti) {
          SenzaLimiti(*v);
          e.tensioni = false;
        }
        passo.tensioni &= e.tensioni;
        passo.fessure &= e.fessure;
      }
    }
    if (!addErrors) continue;
    if (!passo.fessure) AddError(kErroreFessurazione, 1, 0, i + 1, -1, -1, -1);
    if (!passo.tensioni) AddError(codice, 1, 0, i + 1, -1, -1, -1);
  }
}

void VerificaArmature::CheckPali(int addErrors) {
  SegnalaGeometria();
  const bool senzaSezione = ErroreGeometria() != 0;
  const double s = Tipologia.GetInterasseEffettivo();
  SezioniFessurazione sezioni;
  CicloPassi(kErrorePali, addErrors, true,
             [&](int i, int j, int k, const SOLLECITAZIONI_NODO& n, const MATERIALI& m,
                 VERIFICA_SEZIONE& v) {
               const LIMITI_TENSIONI l = LimitiPasso(m);
               const std::size_t kk = std::size_t(k);
               SEZIONE_PALO palo;
               palo.R = Tipologia.diametro / 2.0;
               palo.c = OpzioniArmature.copriferro;
               palo.diametroFerri = ArmaturaParatia.diametro[kk];
               palo.diametroStaffe = ArmaturaParatia.diametroStaffe[kk];
               palo.As = AreaFerri(ArmaturaParatia.nFerri[kk], palo.diametroFerri);
               const double N = n.N * s;
               const TENSIONI_NODO t = senzaSezione ? TensioniSenzaSezione()
                                                    : CheckTensioniPalo(palo, std::fabs(n.M * s), N,
                                                                        std::fabs(n.T * s), l);
               v.SigmaC = t.sigmaC;
               v.SigmaF = t.sigmaF;
               v.Tau = t.tau;
               ESITO_NODO e;
               e.fessure = Fessure(sezioni, i, j, k, n.M * s, N, n.Y, v, senzaSezione);
               v.RapportoC = Rapporto(v.SigmaC, l.sigmaC);
               v.RapportoF = Rapporto(v.SigmaF, l.sigmaS);
               v.Utilizzo = std::max(v.RapportoC, v.RapportoF);
               if (!NuoveRegole())
                 Staffe(TensioneStaffePalo(Tipologia.diametro, v.Tau,
                                           ArmaturaParatia.passoStaffe[kk], palo.diametroStaffe),
                        l, v);
               e.tensioni = !(v.Utilizzo > 1.0);
               return e;
             });
}

void VerificaArmature::CheckSetto() {
  SegnalaGeometria();
  const bool senzaSezione = ErroreGeometria() != 0;
  const double s = Tipologia.GetInterasseEffettivo();
  SezioneSetto sezione = CostruisciSezioneSetto();
  SezioniFessurazione sezioni;
  CicloPassi(kErroreParatia, 1, false,
             [&](int i, int j, int k, const SOLLECITAZIONI_NODO& n, const MATERIALI& m,
                 VERIFICA_SEZIONE& v) {
               const LIMITI_TENSIONI l = LimitiPasso(m);
               const double N = n.N * s;
               const TENSIONI_SEZIONE t =
                   TensioniSetto(sezione, k, KgmInKgcm(-(n.M * s)), N, std::fabs(n.T * s), l,
                                 &v.AreaFaccia2, &v.AreaFaccia1, senzaSezione);
               v.SigmaC = t.sigmaC;
               v.SigmaF = t.sigmaSInf;
               v.SigmaF2 = t.sigmaSSup;
               v.Tau = t.tau;
               ESITO_NODO e;
               e.fessure = Fessure(sezioni, i, j, k, n.M * s, N, n.Y, v, senzaSezione);
               v.RapportoC = Rapporto(v.SigmaC, l.sigmaC);
               v.RapportoF = Rapporto(std::fabs(v.SigmaF2), l.sigmaS);
               v.RapportoF2 = Rapporto(std::fabs(v.SigmaF), l.sigmaS);
               // A section whose stresses could not be found has not been shown to hold.
               v.Utilizzo = t.risolta ? std::max({v.RapportoC, v.RapportoF, v.RapportoF2})
                                      : kFsMassimo;
               if (!NuoveRegole()) {
                 const std::size_t kk = std::size_t(k);
                 Staffe(TensioneStaffeSetto(kLarghezzaStriscia, v.Tau,
                                            ArmaturaParatia.passoStaffe[kk],
                                            ArmaturaParatia.diametroStaffe[kk],
                                            ArmaturaParatia.bracci[kk]),
                        l, v);
               }
               e.tensioni = !(v.Utilizzo > 1.0);
               return e;
             });
}

void VerificaArmature::CheckMicropali() {
  if (!PreparaParatiaAcciaio()) return;
  SegnalaGeometria();
  const bool senzaSezione = ErroreGeometria() != 0;
  if (SoloUltime()) {
    CheckSLU(-1, 1);
    Lavoro.risultatiArmature = 1;
    return;
  }
  const double s = Tipologia.GetInterasseEffettivo();
  const double D = MmInCm(OpzioniArmature.diametroTubolare);
  const double t = MmInCm(OpzioniArmature.spessoreTubolare);
  CicloPassi(kErrorePali, 1, true,
             [&](int i, int, int, const SOLLECITAZIONI_NODO& n, const MATERIALI& m,
                 VERIFICA_SEZIONE& v) {
               const double tauLim = kTauSuSigmaAcciaio * m.sigmaFerro;
               // The report's tables judge σid against this same limit: the
               // errors list and the marked cells agree.
               const double sigmaLim = LimiteTensioneAcciaio(i);
               // A tube that does not fit its hole is checked as no tube.
               const TENSIONI_TUBO r = VerificaTuboAcciaio(D, senzaSezione ? 0.0 : t, std::fabs(n.M * s), n.N * s,
                                                           std::fabs(n.T * s), Materiali.sigmaFerro);
               v.SigmaF = r.sigma;
               v.Tau = r.tau;
               v.SigmaC = r.sigmaId;
               v.Utilizzo = std::max({Rapporto(std::fabs(v.Tau), tauLim),
                                      Rapporto(v.SigmaF, sigmaLim), Rapporto(v.SigmaC, sigmaLim)});
               ESITO_NODO e;
               e.tensioni = !(v.Utilizzo > 1.0);
               return e;
             });
  Lavoro.risultatiArmature = 1;
}

void VerificaArmature::CheckAcciaio() {
  if (!PreparaParatiaAcciaio()) return;
  SegnalaGeometria();
  // A section the rule refuses (a modulus or an area not above zero, elements
  // that overlap) resists nothing: no stress of it is small enough.
  const bool senzaSezione = ErroreGeometria() != 0;
  if (SoloUltime()) {
    CheckSLU(-1, 1);
    Lavoro.risultatiArmature = 1;
    return;
  }
  const double s = Tipologia.GetInterasseEffettivo();
  CicloPassi(kErroreParatia, 1, false,
             [&](int, int, int, const SOLLECITAZIONI_NODO& n, const MATERIALI& m,
                 VERIFICA_SEZIONE& v) {
               const double sigmaLim = m.sigmaFerro;
               const double tauLim = kTauSuSigmaAcciaio * sigmaLim;
               const TENSIONI_NODO t =
                   senzaSezione ? TensioniSenzaSezione()
                                : CheckTensioniAcciaio(SezioneAcciaio(n.Y), std::fabs(n.M * s), n.N * s,
                                                       std::fabs(n.T * s), sigmaLim, tauLim);
               v.SigmaF = t.sigmaF;
               v.SigmaF2 = t.sigmaF2;
               v.SigmaC = t.sigmaC;
               v.Tau = t.tau;
               v.Utilizzo = std::max({Rapporto(std::fabs(v.Tau), tauLim),
                                      Rapporto(std::fabs(v.SigmaF), sigmaLim),
                                      Rapporto(std::fabs(v.SigmaF2), sigmaLim),
                                      Rapporto(v.SigmaC, sigmaLim)});
               ESITO_NODO e;
               e.tensioni = !(v.Utilizzo > 1.0);
               return e;
             });
  Lavoro.risultatiArmature = 1;
}

TENSIONI_NODO VerificaArmature::CheckTensioniPalo(const SEZIONE_PALO& s, double M, double N,
                                                  double V, const LIMITI_TENSIONI& l) {
  TENSIONI_NODO t;
  if (std::fabs(M) < kAzionePaloNulla && std::fabs(N) < kAzionePaloNulla) {
    t.tau = Quoziente(V, std::numbers::pi * s.R * s.R);
    t.ok = t.tau <= l.tau ? 1 : 0;
    return t;
  }
  SEZIONE_ANELLO anello;
  anello.R = s.R;
  anello.r = s.R - s.c - MmInCm(std::trunc(s.diametroStaffe)) - MmInCm(s.diametroFerri) / 2.0;
  anello.As = s.As;
  anello.n = std::trunc(l.n);
  const int modoTaglio = M == 0 ? 1 : 0;
  const TENSIONI_CIRCOLARI c =
      std::fabs(N) > kSforzoSoloFlessione
          ? TensioniSezioneCircolare(anello, KgmInKgcm(M), N, V, modoTaglio)
          : TensioniSezioneCircolareFlessione(anello, KgmInKgcm(M), V, modoTaglio);
  t.sigmaC = c.sigmaC;
  t.sigmaF = std::max(std::fabs(c.sigmaSTrazione), std::fabs(c.sigmaSCompressione));
  // A section in part in tension needs bars: without them the closed form
  // still answers, with stresses that no section carries.
  if (!(s.As > 0) && c.x > 0) t.sigmaF = std::numeric_limits<double>::infinity();
  t.tau = c.tau;
  t.ok = t.sigmaC <= l.sigmaC && t.sigmaF <= l.sigmaS && t.tau <= l.tau ? 1 : 0;
  return t;
}

double VerificaArmature::TensioneStaffePalo(double D, double tau, double passo, double phi) {
  return Quoziente(tau * (2.0 / 3.0) * D * passo, AreaFerri(2, phi));
}

double VerificaArmature::TensioneStaffeSetto(double b, double tau, double passo, double phi,
                                             int bracci) {
  return Quoziente(tau * b * passo, AreaFerri(bracci, phi));
}

TENSIONI_NODO VerificaArmature::CheckTensioniAcciaio(const SEZIONE_ACCIAIO& s, double M, double N,
                                                     double V, double sigmaLim, double tauLim) {
  TENSIONI_NODO t;
  const double assiale = Quoziente(N, s.A);
  const double flessione = Quoziente(KgmInKgcm(M), s.W);
  t.sigmaF = assiale + flessione;
  t.sigmaF2 = assiale - flessione;
  t.tau = Quoziente(s.k * V, s.A);
  // The larger of the two by size: a compressed edge may govern.
  const double sigma = std::max(std::fabs(t.sigmaF), std::fabs(t.sigmaF2));
  t.sigmaC = std::sqrt(sigma * sigma + 3.0 * t.tau * t.tau);
  t.ok = std::fabs(t.sigmaF) <= sigmaLim && std::fabs(t.sigmaF2) <= sigmaLim &&
                 t.sigmaC <= sigmaLim && std::fabs(t.tau) <= tauLim
             ? 1
             : 0;
  return t;
}

double Quoziente(double a, double b) {
  if (b > 0) return a / b;
  if (a == 0) return 0.0;
  const double infinito = std::numeric_limits<double>::infinity();
  return a > 0 ? infinito : -infinito;
}

// ---------------------------------------------------------------- the driver

namespace {

// A stem that cannot be built, or of materials no window takes, resists
// nothing: the engine's records of its nodes, which no run here checks
// again, would read as the stem of before. Every value of them reads "--"
// and every check fails.
void SenzaMuro() {
  if (!Tipologia.muro || !MuroSenzaVerifiche()) return;
  // The file still keeps what the engine stored.
  TieniVerificheMuro();
  Sezione z = SezioneDelProgetto();
  z.tipo = PARATIA_SETTO;
  const double nessuno = std::numeric_limits<double>::quiet_NaN();
  const int passi = static_cast<int>(NumeroPassiMemorizzati());
  for (int i = 0; i < passi; ++i)
    for (int j = 0; j < PrimoNodoSottoMuro(i); ++j) {
      VERIFICA_SEZIONE* v = GetRecord(RisVerifiche, i, j);
      if (!v) break;
      SenzaResistenza(z, *v);
      v->Mu = v->Nu = v->VRd = v->AreaFaccia1 = v->AreaFaccia2 = nessuno;
      v->SigmaC = v->SigmaF = v->SigmaF2 = v->SigmaStaffe = v->Tau = std::numeric_limits<double>::infinity();
      SenzaLimiti(*v);
    }
}

// A step checked by no rule: every step under a code edition no window
// offers (EdizioneScelta), a step whose combination is of a kind no window
// offers (ImpedimentoTipoCombinazione). Every section of it, the wall's and
// the stem's, reads "--" and fails, whatever a check or the file left in
// it, and it has no crack width. A stem whose height lies outside its
// window leaves no level between the stem's sections and the wall's: no
// section can be told the stem's or the wall's, and every step fails.
void SenzaRegola() {
  const int passi = static_cast<int>(NumeroPassiMemorizzati());
  const double nessuno = std::numeric_limits<double>::quiet_NaN();
  Sezione z = SezioneDelProgetto();
  const std::int32_t tipoParatia = z.tipo;
  const bool senzaConfine = Tipologia.muro && !AltezzaMuroNellaFinestra(Muro);
  bool tenute = false;
  for (int i = 0; i < passi; ++i) {
    if (EdizioneScelta() && !ImpedimentoTipoCombinazione(i) && !senzaConfine) continue;
    if (Tipologia.muro && !tenute) TieniVerificheMuro();
    tenute = true;
    const int sottoMuro = PrimoNodoSottoMuro(i);
    for (int j = 0;; ++j) {
      VERIFICA_SEZIONE* v = GetRecord(RisVerifiche, i, j);
      if (!v) break;
      z.tipo = j < sottoMuro ? PARATIA_SETTO : tipoParatia;
      SenzaResistenza(z, *v);
      v->Mu = v->Nu = v->VRd = v->AreaFaccia1 = v->AreaFaccia2 = nessuno;
      v->SigmaC = v->SigmaF = v->SigmaF2 = v->SigmaStaffe = v->Tau = std::numeric_limits<double>::infinity();
      SenzaLimiti(*v);
      if (RISULTATO_FESSURE* f = GetRecord(RisFessurazione, i, j)) *f = RISULTATO_FESSURE::NonVerificata();
    }
  }
}

// A stem's service step whose stress limits no window takes
// (ImpedimentoTensioniEsercizio) checks nothing either: its stored
// stresses stand, judged against no limit ("--"), and fail; its ultimate
// steps keep their verdicts.
void SenzaLimitiMuro() {
  if (!Tipologia.muro || MuroSenzaVerifiche()) return;
  const int passi = static_cast<int>(NumeroPassiMemorizzati());
  bool tenute = false;
  for (int i = 0; i < passi; ++i) {
    if (!ImpedimentoTensioniEsercizio(i, true)) continue;
    if (!tenute) TieniVerificheMuro();
    tenute = true;
    for (int j = 0; j < PrimoNodoSottoMuro(i); ++j)
      if (VERIFICA_SEZIONE* v = GetRecord(RisVerifiche, i, j)) SenzaLimiti(*v);
  }
}

}  // namespace

void RunVerifiche() {
  if (!Lavoro.risultatiArmature) return;
  // The window showing the errors stays open across the rewrite of ours.
  const RiscritturaErrori riscrittura;
  // Only the wall's failures: the stem's come with the stored results and
  // no run here checks the stem again; what the model changed of what they
  // read is marked, and a new required factor judges them.
  RemoveParatiaErrors(0);
  VerificaArmature v(0);
  SeguiVerificheMuro();
  SenzaMuro();
  SenzaLimitiMuro();
  switch (Tipologia.tipo) {
    case PARATIA_PALI:
      v.CheckPali(1);
      break;
    case PARATIA_MICROPALI:
      v.CheckMicropali();
      break;
    case PARATIA_SETTO:
    case PARATIA_T:
      v.CheckSetto();
      break;
    case PARATIA_ACCIAIO:
    case PARATIA_GENERICA:
      v.CheckAcciaio();
      break;
    default:
      break;
  }
  SenzaRegola();
  if (NumeroPassiMemorizzati() > 1) CalcolaInviluppoVerifiche();
  // Every stored beam record is checked with the wall: a record the engine
  // left without check values would otherwise be reported as "Muh 0, FS 0".
  CheckCordoli(1);
  // Whatever kind of wall, the list says which checks their materials refused.
  SegnalaMateriali();
  Annuncia(EventoRisultati::VerificheEseguite);
}

void InstallaVerificheLettura() {
  IscriviOsservatore("verifiche lette", [](const AVVISO_RISULTATI& a) {
    if (a.evento != EventoRisultati::RisultatiLetti) return;
    // Zeros in records the reader made would read as passed checks, and so
    // would the records of a section that cannot be built, made before the
    // program refused it; the whole run checks the capping beams too.
    if (a.verificheMancanti || ImpedimentoProgetto() || MaterialiRifiutati())
      RunVerifiche();
    else if (Lavoro.risultatiArmature)
      CheckCordoli(1);
  });
}
