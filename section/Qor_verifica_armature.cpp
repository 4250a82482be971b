#include "section/Qor_verifica_armature.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "foundation/U_errori.h"
#include "foundation/U_libgeom.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "model/Armatura.h"
#include "model/Dati.h"
#include "model/Estremi.h"
#include "model/Inviluppi.h"
#include "model/OpzioniSLE.h"
#include "model/Puntoni.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "section/Analisisezione.h"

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

double AreaStaffe(int bracci, double phi) {
  return bracci * std::numbers::pi / 4.0 * (phi / 10.0) * (phi / 10.0);
}

double Fyk() {
  const TIPO_ACCIAIO* a = GetAcciaio(Materiali.acciaio);
  return a ? a->fyk : 0.0;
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
};

Sezione SezioneDelProgetto() {
  Sezione z;
  z.tipo = Tipologia.tipo;
  z.normativa = Lavoro.normativa;
  // Stored resultants are per metre; one element carries this width (a T
  // element its flange width, not one metre).
  z.s = Tipologia.GetInterasseEffettivo();
  z.c = OpzioniArmature.copriferro;
  z.richiesto = MetodoVerifica.coeffSezione;
  z.modoDominio = OpzioniArmature.dominio;
  z.momentoAssegnato = z.tipo == PARATIA_ACCIAIO ||
                       (z.tipo == PARATIA_MICROPALI &&
                        OpzioniArmature.verificaMicropali == MICROPALI_SOLO_TUBOLARE);
  z.nuoveRegole = z.normativa >= NORMATIVA_NTC2008;
  switch (z.tipo) {
    case PARATIA_SETTO:
      z.b = 100.0;
      z.h = 100.0 * Tipologia.spessore;
      break;
    case PARATIA_T:
      z.b = Tipologia.spessoreAnima;
      z.h = Tipologia.altezzaT;
      z.bracci = OpzioniArmature.bracciStaffe;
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
  double VRd = 0, Vcd = 0, Vwd = 0;  // per stretch: old rules and steel
  double faccia2 = 0, faccia1 = 0;
  const PuntoNM* dominio = nullptr;
  double fcd = 0, fyd = 0;  // of the step
  double cotTheta = 1.0;    // running over the nodes
};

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
  double VRd = t.VRd;
  v.Vcd = v.Vwd = v.VRcd = v.VRsd = 0;
  if (ConCalcestruzzo(z.tipo) && z.nuoveRegole) {
    const double larghezza = z.tipo == PARATIA_SETTO ? z.h : z.b;
    VRd = VerificaArmature::ResistenzaTaglioNTC(n.N, t.passoStaffe, t.phiStaffe, z.bracci, z.b,
                                                z.h, z.c, t.fyd, t.fcd, larghezza, &t.cotTheta,
                                                &v.VRcd, &v.VRsd);
  } else if (ConCalcestruzzo(z.tipo)) {
    v.Vcd = t.Vcd;
    v.Vwd = t.Vwd;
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

// A wall without elements along it has nothing to resist with.
void SenzaResistenza(const Sezione& z, VERIFICA_SEZIONE& v) {
  v.FsFlessione = kFsMinimo;
  v.RapportoFlessione = z.richiesto / kFsMinimo;
  v.Mu = v.Nu = 0;
  if (z.tipo == PARATIA_GENERICA) return;
  v.VRd = 0;
  v.FsTaglio = kFsMinimo;
  v.RapportoTaglio = z.richiesto / kFsMinimo;
}

// Returns true when the node fails.
bool VerificaNodo(const Sezione& z, Tratto& t, const SOLLECITAZIONI_NODO& n,
                  VERIFICA_SEZIONE& v) {
  v.AreaFaccia2 = t.faccia2;
  v.AreaFaccia1 = t.faccia1;
  if (!(z.s > 0) && z.tipo != PARATIA_GENERICA) {
    SenzaResistenza(z, v);
    return true;
  }
  double fs = 0;
  Flessione(z, t, n, v, &fs);
  if (z.tipo == PARATIA_GENERICA) return v.RapportoFlessione > 1.0;
  Taglio(z, t, n, v);
  return std::max(v.RapportoFlessione, v.RapportoTaglio) > 1.0;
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

void PreparaTratto(const Sezione& z, int k, double fcd, double fyd, double fctd, Tratto* t) {
  t->phiStaffe = ArmaturaParatia.diametroStaffe[k];
  t->passoStaffe = ArmaturaParatia.passoStaffe[k];
  ArmaturaParatia.GetAreeFerri(k, t->faccia2, t->faccia1);
  if (Acciaio(z.tipo)) {
    t->VRd = VerificaArmature::ResistenzaTaglioAcciaio();
  } else if (!z.nuoveRegole) {
    t->VRd = VerificaArmature::ResistenzaTaglioDM96(z.bracci, t->phiStaffe, t->passoStaffe, z.b,
                                                    z.h, z.c, fyd, fcd, fctd, 0, &t->Vcd, &t->Vwd);
  }
}

}  // namespace

VerificaArmature::VerificaArmature(int conCordoli) { RemoveParatiaErrors(conCordoli); }

// ---------------------------------------------------------------- bending and shear

bool VerificaArmature::CheckSLU(int step, int addErrors) {
  Sezione z = SezioneDelProgetto();
  const double rbk = Materiali.rbk;
  const double fyk = Fyk();
  const double fcd = MetodoVerifica.fattoreRck * MetodoVerifica.GetAlfaCC() * rbk /
                     MetodoVerifica.GetGammaC(-1);
  const double fyd = fyk / MetodoVerifica.GetGammaS(-1);
  const double fctd = 0.406 * std::pow(rbk, 2.0 / 3.0) / MetodoVerifica.GetGammaC(-1);
  const int passi = static_cast<int>(NumeroPassiMemorizzati());
  std::vector<PuntoNM> ordinario(2 * kPuntiMezzoDominio), speciale(2 * kPuntiMezzoDominio);
  double cotTheta = OpzioniArmature.cotTeta;
  bool fallito = false;
  bool segnalato = false;  // one message, not one per node and step
  const int primo = step < 0 ? 0 : step;
  const int ultimo = step < 0 ? passi - 1 : std::min(step, passi - 1);
  for (int k = 0; k < NumeroTratti(z.tipo); ++k) {
    if (z.tipo == PARATIA_SETTO) z.bracci = ArmaturaParatia.bracci[k];
    BuildDomini(k, ordinario.data(), speciale.data(), kPuntiMezzoDominio, ConEccezionali(passi));
    Tratto t;
    PreparaTratto(z, k, fcd, fyd, fctd, &t);
    for (int i = primo; i <= ultimo; ++i) {
      if (!IsCombinazioneDaVerificare(i)) continue;
      StepProgress(i, passi, Lingua == 1);
      const PASSO_ANALISI& p = PassiAnalisi[std::size_t(i)];
      t.fcd = MetodoVerifica.fattoreRck * MetodoVerifica.GetAlfaCC() * rbk /
              MetodoVerifica.GetGammaC(p.Tipo);
      t.fyd = fyk / MetodoVerifica.GetGammaS(p.Tipo);
      t.dominio = EccezionaleTipo(p.Tipo) ? speciale.data() : ordinario.data();
      t.cotTheta = cotTheta;
      const int inizio = Tipologia.muro ? std::max(p.PrimoNodoParatia, 0) : 0;
      for (int j = inizio; j < p.NumeroNodi; ++j) {
        const SOLLECITAZIONI_NODO* n = GetRecord(RisSollecitazioni, i, j);
        VERIFICA_SEZIONE* v = GetRecord(RisVerifiche, i, j);
        if (!n || !v) break;
        // A steel wall is one stretch whatever the reinforcement record holds.
        const int tratto = Acciaio(z.tipo) ? 0 : ArmaturaParatia.FindTratto(n->Y);
        if (tratto < 0 && !segnalato) {
          MsgOk("Attenzione: tratto armatura non individuato", kTitoloApplicazione);
          segnalato = true;
        }
        if (tratto != k) continue;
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

bool VerificaArmature::BuildDomini(int tratto, PuntoNM* ordinario, PuntoNM* speciale, int count,
                                   bool eccezionale) {
  int (*builder)(int, PuntoNM*, int, std::int32_t) = nullptr;
  switch (Tipologia.tipo) {
    case PARATIA_PALI:
    case PARATIA_MICROPALI:
      builder = BuildDominioPalo;
      break;
    case PARATIA_SETTO:
      builder = BuildDominioSetto;
      break;
    case PARATIA_T:
      builder = BuildDominioSezioneT;
      break;
    default:
      return false;
  }
  if (!builder(tratto, ordinario, count, -1)) return false;
  if (!eccezionale) return true;
  // The stretch's design strength is reported as the ordinary one.
  const bool conTratto = tratto >= 0 && tratto < ARMATURA_PARATIA::kMaxTratti;
  const double fcd = conTratto ? ArmaturaParatia.valoriVerifica[tratto] : 0.0;
  const bool fatto = builder(tratto, speciale, count, TIPO_COMBINAZIONE_ECCEZIONALE) != 0;
  if (conTratto) ArmaturaParatia.valoriVerifica[tratto] = fcd;
  return fatto;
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

double VerificaArmature::ResistenzaTaglioDM96(int bracci, double phi, double passo, double b,
                                              double h, double c, double fywd, double fcd,
                                              double fctd, int trazione, double* Vcd,
                                              double* Vwd) {
  *Vcd = *Vwd = 0;
  const double d = h - c;
  if (!(d > 0) || !(b > 0)) return 0.0;
  *Vcd = trazione ? 0.0 : 0.6 * fctd * b * d;
  if (passo > 0) *Vwd = AreaStaffe(bracci, phi) * fywd * kBraccioTaglio * d / passo;
  return std::min(0.3 * fcd * b * d, *Vcd + *Vwd);
}

double CoeffAlfaC(double sigma, double f) {
  if (sigma >= 0 && sigma < 0.25 * f) return 1.0 + sigma / f;
  if (sigma >= 0.25 * f && sigma <= 0.5 * f) return 1.25;
  if (sigma > 0.5 * f && sigma < f) return 2.5 * (1.0 - sigma / f);
  return 1.0;
}

double CalcolaCotTheta(double w, double passo, double phi, double alfaC, double fcd, double fyd,
                       int bracci, double extra) {
  const double staffe = (extra + bracci * std::numbers::pi / 4.0 * phi * phi) * fyd;
  // Without stirrups the struts govern alone: the flattest strut allowed.
  if (!(staffe > 0)) return kCotThetaMassimo;
  const double x = 10.0 * w * alfaC * 0.5 * fcd * 10.0 * passo / staffe - 1.0;
  if (x < 0) return 1.0;
  return std::clamp(std::sqrt(x), 1.0, kCotThetaMassimo);
}

double VerificaArmature::ResistenzaTaglioNTC(double N, double passo, double phi, int bracci,
                                             double b, double h, double c, double fyd, double fcd,
                                             double larghezza, double* cotTheta, double* VRcd,
                                             double* VRsd) {
  *VRcd = *VRsd = 0;
  const double d = h - c;
  if (!(d > 0) || !(b > 0)) return 0.0;
  const double fcdMPa = fcd / 10.0;
  const double sigmaCp = std::max(kNewtonPerKg * N / (10.0 * b * 10.0 * h), 0.0);
  const double alfaC = CoeffAlfaC(std::min(sigmaCp, 0.2 * fcdMPa), fcdMPa);
  if (OpzioniArmature.bielle == BIELLE_DA_CALCOLO)
    *cotTheta = CalcolaCotTheta(larghezza, passo, phi, alfaC, fcdMPa, fyd / 10.0, bracci, 0.0);
  const double ct = *cotTheta;
  *VRcd = fcdMPa * 10.0 * b * kBraccioTaglio * 10.0 * d * alfaC * 0.5 * ct / (1.0 + ct * ct) /
          kNewtonPerKg;
  if (passo > 0) *VRsd = kBraccioTaglio * d * AreaStaffe(bracci, phi) / passo * fyd * ct;
  return std::min(*VRcd, *VRsd);
}

double VerificaArmature::ResistenzaTaglioAcciaio() {
  double Av = 0;
  if (Tipologia.tipo == PARATIA_MICROPALI) {
    const double D = OpzioniArmature.diametroTubolare / 10.0;
    const double t = OpzioniArmature.spessoreTubolare / 10.0;
    const double A = std::numbers::pi / 4.0 * (D * D - (D - 2.0 * t) * (D - 2.0 * t));
    Av = 2.0 * A / std::numbers::pi;
  } else if (Tipologia.tipo == PARATIA_ACCIAIO && Tipologia.fattoreTaglio > 0) {
    const double se =
        Tipologia.parametriResistenza != RESISTENZA_A_METRO ? Tipologia.GetInterasseEffettivo() : 1.0;
    Av = se * Tipologia.area / Tipologia.fattoreTaglio;
  }
  if (!(Av > 0) || !(MetodoVerifica.gammaM0 > 0)) return 0.0;
  return Av * (Fyk() / MetodoVerifica.gammaM0) / std::sqrt(3.0);
}

// ---------------------------------------------------------------- cracking

namespace {

MATERIALE_SEZIONE MaterialeFessurazione() {
  MATERIALE_SEZIONE m;
  const double rbk = Materiali.rbk;
  m.pesoSpecifico = Materiali.pesoCls;
  m.Ec = Materiali.ecls;
  m.Es = kModuloAcciaio;
  m.Rck = rbk;
  m.fcd = rbk * MetodoVerifica.fattoreRck * MetodoVerifica.GetAlfaCC() / MetodoVerifica.gammaC;
  m.fck = MetodoVerifica.fattoreRck * rbk;
  m.fctm = 0.58 * std::pow(rbk, 2.0 / 3.0);
  m.fctk = 0.7 * m.fctm;
  m.fctd = MetodoVerifica.gammaC > 0 ? m.fctk / MetodoVerifica.gammaC : 0.0;
  m.sigmaAmmissibile = 60.0 + (rbk - 150.0) / 4.0;
  m.tipo = kMaterialeCalcestruzzo;
  m.legge = 0;
  m.n = Materiali.n;
  m.fctm = ComputeFctm(m.Rck, m.fck, 0.0, Lavoro.normativa >= NORMATIVA_NTC2008);
  return m;
}

// n bars of phi mm in a row at height y, the first at x0, the last at x0 + span.
void FilaFerri(int n, double phi, double x0, double span, double y,
               std::vector<FERRO_SEZIONE>* ferri) {
  for (int i = 0; i < n; ++i) {
    FERRO_SEZIONE f;
    f.posizione = cPoint2D(n > 1 ? x0 + i * span / (n - 1) : x0, y);
    f.diametro = phi;
    f.area = std::numbers::pi / 4.0 * (phi / 10.0) * (phi / 10.0);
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
      const double h = 100.0 * Tipologia.spessore;
      s = std::make_unique<AnalisiSezione>(100.0, h, &m);
      const double y1 = c + d1 / 20.0;
      FilaFerri(nb1, d1, y1, 100.0 - 2.0 * c - d1 / 10.0, y1, &ferri);
      FilaFerri(nb2, d2, c + d2 / 20.0, 100.0 - 2.0 * c - d2 / 10.0, h - (c + d2 / 20.0), &ferri);
      break;
    }
    case PARATIA_T: {
      const double B = Tipologia.larghezzaAla, hf = Tipologia.spessoreAla;
      const double b0 = Tipologia.spessoreAnima, H = Tipologia.altezzaT;
      const double l = (B - b0) / 2.0, r = (B + b0) / 2.0;
      const cPoint2D v[] = {{0, 0}, {B, 0}, {B, hf}, {r, hf}, {r, H}, {l, H}, {l, hf}, {0, hf}};
      s = std::make_unique<AnalisiSezione>(cPoligono(v, 8), &m);
      FilaFerri(nb1, d1, c + d1 / 20.0, B - 2.0 * c - d1 / 10.0, c + d1 / 20.0, &ferri);
      FilaFerri(nb2, d2, l + c + d2 / 20.0, b0 - 2.0 * c - d2 / 10.0, H - (c + d2 / 20.0), &ferri);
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

}  // namespace

void VerificaArmature::CheckFessurazione(int step, int node, int tratto, double M, double N,
                                         const VERIFICA_SEZIONE& rec) {
  DATI_FESSURAZIONE* dati = GetRecord(RisDettaglioFessurazione, step, node);
  RISULTATO_FESSURE* fessure = GetRecord(RisFessurazione, step, node);
  if (!dati || !fessure) return;
  if (tratto < 0 || tratto >= ARMATURA_PARATIA::kMaxTratti) return;
  const cPoint3D azioni(0.0, M, N);
  if (azioni.Length() < kAzioniFessurazioneMinime) return;
  const MATERIALE_SEZIONE m = MaterialeFessurazione();
  const std::unique_ptr<AnalisiSezione> s = SezioneFessurazione(tratto, m);
  if (!s || !(std::fabs(s->GetPoligono(0).Area()) > 0)) return;
  s->SetFattoreTrazione(1.0);
  const OPZIONI_SLE& o = OpzioniSLE[0];
  *dati = s->AnalisiFessurazione(azioni, o.MetodoFessure, 1, TensioneFessurazione(m.fctm));
  *fessure = s->AperturaFessure(std::max(rec.SigmaF, rec.SigmaF2), rec.SigmaC, *dati, azioni,
                                o.MetodoFessure, o.AderenzaMigliorata);
}
