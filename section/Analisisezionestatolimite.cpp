#include "section/Analisisezionestatolimite.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "model/Armatura.h"
#include "model/Tipologia.h"
#include "section/Analisisezionebase.h"

namespace {

constexpr double kEquilibrium = 1.0;  // kg, residual that ends the pivot search
constexpr double kSteelPivot = -0.01;
constexpr double kSteelStep = 0.001;
constexpr int kTubeElements = 60;
constexpr double kMinStep = 1e-14;    // a strain step this small cannot move the pivot

double Clip1(double v) { return std::clamp(v, -1.0, 1.0); }

// Moments I_k = ∫ u^k w(u) du (k = 0..3) of a rectangle strip of width b.
struct MomentiRettangolo {
  double b;
  void operator()(double u1, double u2, double I[4]) const {
    double p1 = 1.0, p2 = 1.0;  // u1^k, u2^k
    for (int k = 0; k < 4; ++k) {
      I[k] = b * (p2 * u2 - p1 * u1) / (k + 1);
      p1 *= u1;
      p2 *= u2;
    }
  }
};

// The same for a circle of radius R about its centre, through u = R sin θ.
struct MomentiCerchio {
  double R;
  void operator()(double u1, double u2, double I[4]) const {
    auto primitive = [this](double u, double P[4]) {
      const double t = std::asin(Clip1(u / R));
      const double s = std::sin(t), c = std::cos(t);
      const double c3 = c * c * c;
      const double R2 = R * R, R3 = R2 * R;
      P[0] = R2 * (t + s * c);
      P[1] = -2.0 / 3.0 * R3 * c3;
      P[2] = 2.0 * R3 * R * (t / 8.0 - std::sin(4.0 * t) / 32.0);
      P[3] = 2.0 * R3 * R2 * (-c3 / 3.0 + c3 * c * c / 5.0);
    };
    double a[4], b[4];
    primitive(u1, a);
    primitive(u2, b);
    for (int k = 0; k < 4; ++k) I[k] = b[k] - a[k];
  }
};

double Fcd(const FATTORI_DOMINIO& f, double Rbk) { return f.alfaCC * (f.fckSuRck * Rbk) / f.gammaC; }

void Chiudi(PuntoNM* punti, int count, const std::vector<PuntoNM>& seconda) {
  for (int i = 0; i < count; ++i) {
    const PuntoNM& p = seconda[count - 1 - i];
    punti[count + i] = PuntoNM{p.N, -p.M};
  }
}

}  // namespace

FATTORI_DOMINIO FattoriDominio(const METODO_VERIFICA& metodo, std::int32_t tipo, double rho) {
  FATTORI_DOMINIO f;
  f.alfaCC = metodo.GetAlfaCC();
  f.fckSuRck = metodo.fattoreRck;
  f.gammaC = metodo.GetGammaC(tipo);
  f.gammaS = metodo.GetGammaS(tipo);
  f.rapportoConfinamento = rho;
  return f;
}

// ---------------------------------------------------------------- base

AnalisiSezioneStatoLimite::AnalisiSezioneStatoLimite(double Es, double A1, double A2, double fcd,
                                                     double fyd, double c)
    : Es_(Es), A1_(A1), A2_(A2), fcd_(fcd), fyd_(fyd), c_(c) {}

double AnalisiSezioneStatoLimite::GetMomentoResistente(double) { return 0.0; }

void AnalisiSezioneStatoLimite::ApplicaConfinamento(double rho) {
  if (rho == 0 || fcd_ <= 0) return;
  K_ = 1.0 + rho * fyd_ / fcd_;
  epsC0_ = 0.002 * K_;
  epsCu_ = 0.004 + 0.9 * rho * (fyd_ / 10.0) / 300.0;
  fcd_ *= K_;
}

double AnalisiSezioneStatoLimite::TensioneAcciaio(double eps) const {
  if (Es_ <= 0) return 0.0;
  if (std::fabs(eps) < fyd_ / Es_) return Es_ * eps;
  return eps < 0 ? -fyd_ : fyd_;
}

void AnalisiSezioneStatoLimite::Acciaio(double area, double livello, double altezza, double epsC,
                                        double epsS, double d, double* F, double* M) const {
  const double profondita = altezza - livello;
  const double eps = epsC - (epsC - epsS) * profondita / d;
  const double forza = area * TensioneAcciaio(eps);
  *F += forza;
  *M += forza * (livello - yG_);
}

template <class Momenti>
void AnalisiSezioneStatoLimite::ParabolaRettangolo(double uTop, double uBottom, double epsC,
                                                   double kappa, const Momenti& momenti, double* F,
                                                   double* M) const {
  if (epsC <= 0 || kappa <= 0) return;
  const double x = epsC / kappa;
  const double uN = uTop - x;
  const double zp = x * std::min(1.0, epsC0_ / epsC);
  const double p1 = std::max(uN, uBottom), p2 = std::max(std::min(uN + zp, uTop), uBottom);
  double I[4];
  if (p2 > p1) {
    // σ = fcd (1000 κ s - 250000 κ² s²), s = u - uN, expanded in powers of u.
    const double a0 = -1000.0 * kappa * uN - 250000.0 * kappa * kappa * uN * uN;
    const double a1 = 1000.0 * kappa + 500000.0 * kappa * kappa * uN;
    const double a2 = -250000.0 * kappa * kappa;
    momenti(p1, p2, I);
    *F += fcd_ * (a0 * I[0] + a1 * I[1] + a2 * I[2]);
    *M += fcd_ * (a0 * I[1] + a1 * I[2] + a2 * I[3]);
  }
  if (uTop > p2) {
    momenti(p2, uTop, I);
    *F += fcd_ * I[0];
    *M += fcd_ * I[1];
  }
}

template <class Risposta>
double AnalisiSezioneStatoLimite::Ricerca(double N, double d, const Risposta& risposta) {
  x_ = 0;
  Mu_ = 0;
  if (!(d > 0)) return 0.0;
  double epsC = epsCu_, epsS = kSteelPivot;
  double passoC = epsCu_ / 10.0, passoS = kSteelStep;
  int ramo = -1;  // 0: the concrete moves, 1: the steel moves
  double epsCPrec = epsC, epsSPrec = epsS, RPrec = 0;
  bool precedente = false;
  for (int i = 0; i < kMaxPassiPivot; ++i) {
    // A pivot that would put the neutral axis at or past infinity, or a step
    // that no longer moves it, means that N lies outside the section's reach.
    if (epsC - epsS <= 0 || passoC < kMinStep || passoS < kMinStep) break;
    double F = 0, M = 0;
    risposta(epsC, epsS, &F, &M);
    const double R = F - N;
    if (ramo < 0) ramo = R > 0 ? 0 : 1;
    if (std::fabs(R) < kEquilibrium) {
      x_ = epsC / (epsC - epsS) * d;
      Mu_ = M * 0.01;
      return Mu_;
    }
    if (precedente && (R > 0) != (RPrec > 0)) {
      (ramo == 0 ? passoC : passoS) *= 0.5;
      epsC = epsCPrec;
      epsS = epsSPrec;
    } else {
      epsCPrec = epsC;
      epsSPrec = epsS;
      RPrec = R;
      precedente = true;
    }
    if (ramo == 0)
      epsC -= passoC;
    else
      epsS += passoS;
  }
  return 0.0;
}

void AnalisiSezioneStatoLimite::GetDominio(PuntoNM* punti, int count, int conTrazione) {
  if (!punti || count < 2) return;
  const double Nmax = GetNMax();
  const double passo = Nmax / (count - 1);
  for (int i = 1; i < count; ++i) punti[i] = PuntoNM{i * passo, 0.0};
  if (conTrazione) {
    punti[0] = PuntoNM{-As_ * fyd_, 0.0};
    punti[1].N = 0.0;
  } else {
    punti[0] = PuntoNM{0.0, 0.0};
  }
  for (int i = conTrazione ? 1 : 0; i <= count - 2; ++i)
    punti[i].M = GetMomentoResistente(punti[i].N);
  punti[count - 1] = PuntoNM{Nmax, 0.0};
}

// ---------------------------------------------------------------- rectangle

AnalisiSezioneRettangolare::AnalisiSezioneRettangolare(double b, double h, double Es, double A1,
                                                       double A2, double* fcd, double fyd,
                                                       double c, double rho)
    : AnalisiSezioneStatoLimite(Es, A1, A2, fcd ? *fcd : 0.0, fyd, c), b_(b), h_(h) {
  Ac_ = b * h;
  As_ = A1 + A2;
  yG_ = h / 2.0;
  ApplicaConfinamento(rho);
  if (fcd) *fcd = fcd_;
}

double AnalisiSezioneRettangolare::GetMomentoResistente(double N) {
  const double d = h_ - c_;
  return Ricerca(N, d, [&](double epsC, double epsS, double* F, double* M) {
    ParabolaRettangolo(h_ - yG_, -yG_, epsC, (epsC - epsS) / d, MomentiRettangolo{b_}, F, M);
    Acciaio(A1_, c_, h_, epsC, epsS, d, F, M);
    Acciaio(A2_, h_ - c_, h_, epsC, epsS, d, F, M);
  });
}

void AnalisiSezioneRettangolare::GetDominio(PuntoNM* punti, int count, int conTrazione) {
  AnalisiSezioneStatoLimite::GetDominio(punti, count, conTrazione);
  if (!punti || count < 2) return;
  const double braccio = (A1_ - A2_) * fyd_ * (h_ / 2.0 - c_) / 100.0;
  punti[0] = PuntoNM{-(A1_ + A2_) * fyd_, braccio};
  punti[count - 1].M = -braccio;
}

// ---------------------------------------------------------------- circle

AnalisiSezioneCircolare::AnalisiSezioneCircolare(double D, double Es, int numeroFerri,
                                                 double diametroFerro, double a1, double a2,
                                                 double* fcd, double fyd, double c, int modo,
                                                 double rho)
    : AnalisiSezioneStatoLimite(Es, modo == kTubo ? 0.0 : a1, modo == kTubo ? 0.0 : a2,
                                fcd ? *fcd : 0.0, fyd, c),
      modo_(modo),
      D_(D),
      numeroFerri_(std::max(numeroFerri, 0)),
      diametroFerro_(diametroFerro) {
  const double R = D / 2.0;
  Ac_ = std::numbers::pi * D * D / 4.0;
  yG_ = R;
  double raggio = 0;
  int elementi = 0;
  if (modo_ == kTubo) {
    diametroTubo_ = a1;
    spessoreTubo_ = a2;
    elementi = kTubeElements;
    raggio = (diametroTubo_ - spessoreTubo_) / 20.0;
    areaFerro_ = std::numbers::pi * (diametroTubo_ - spessoreTubo_) * spessoreTubo_ / 100.0 /
                 kTubeElements;
  } else {
    elementi = numeroFerri_;
    raggio = R - c - std::trunc(diametroFerro) / 20.0;
    areaFerro_ = std::numbers::pi / 4.0 * (diametroFerro / 10.0) * (diametroFerro / 10.0);
  }
  for (int k = 0; k < elementi; ++k)
    livelliFerri_.push_back(raggio * std::sin(2.0 * std::numbers::pi * k / elementi));
  As_ = elementi * areaFerro_ + A1_ + A2_;
  if (modo_ != kTubo) ApplicaConfinamento(rho);
  if (fcd) *fcd = fcd_;
}

double AnalisiSezioneCircolare::GetMomentoResistente(double N) {
  const double R = D_ / 2.0;
  const double d = D_ - c_ - (modo_ == kTubo ? spessoreTubo_ : diametroFerro_) / 20.0;
  return Ricerca(N, d, [&](double epsC, double epsS, double* F, double* M) {
    ParabolaRettangolo(R, -R, epsC, (epsC - epsS) / d, MomentiCerchio{R}, F, M);
    for (double u : livelliFerri_) Acciaio(areaFerro_, R + u, D_, epsC, epsS, d, F, M);
    Acciaio(A1_, c_, D_, epsC, epsS, d, F, M);
    Acciaio(A2_, D_ - c_, D_, epsC, epsS, d, F, M);
  });
}

// ---------------------------------------------------------------- T section

AnalisiSezioneTSLU::AnalisiSezioneTSLU(double B, double H, double b0, double hf, double Es,
                                       double A1, double A2, double* fcd, double fyd, double c,
                                       double rho)
    : AnalisiSezioneStatoLimite(Es, A1, A2, fcd ? *fcd : 0.0, fyd, c),
      B_(B),
      H_(H),
      b0_(b0),
      hf_(hf) {
  const double ala = B * hf, anima = b0 * (H - hf);
  Ac_ = ala + anima;
  As_ = A1 + A2;
  yG_ = Ac_ > 0 ? (ala * (H - hf / 2.0) + anima * (H - hf) / 2.0) / Ac_ : H / 2.0;
  ApplicaConfinamento(rho);
  if (fcd) *fcd = fcd_;
}

void AnalisiSezioneTSLU::Ribalta() {
  ribaltata_ = !ribaltata_;
  yG_ = H_ - yG_;
  std::swap(A1_, A2_);
}

double AnalisiSezioneTSLU::GetMomentoResistente(double N) {
  const double d = H_ - c_;
  // Width bands from the compressed edge down: (depth where the band ends, width).
  const double primo = ribaltata_ ? H_ - hf_ : hf_;
  const double larghezze[2][2] = {{primo, ribaltata_ ? b0_ : B_}, {H_, ribaltata_ ? B_ : b0_}};
  return Ricerca(N, d, [&](double epsC, double epsS, double* F, double* M) {
    const double x = epsC / (epsC - epsS) * d;
    const double y = x < H_ ? 0.8 * x : H_ * (x - 0.8 * H_) / (x - 0.75 * H_);
    double inizio = 0;
    for (const auto& banda : larghezze) {
      const double fine = std::min(banda[0], y);
      if (fine > inizio) {
        const double forza = fcd_ * banda[1] * (fine - inizio);
        *F += forza;
        *M += forza * (H_ - (inizio + fine) / 2.0 - yG_);
      }
      inizio = std::max(inizio, banda[0]);
    }
    Acciaio(A1_, c_, H_, epsC, epsS, d, F, M);
    Acciaio(A2_, H_ - c_, H_, epsC, epsS, d, F, M);
  });
}

// ---------------------------------------------------------------- builders

int BuildDominioRettangolare(double b, double h, double A1, double A2, double Rbk, double fyk,
                             int count, PuntoNM* punti, const FATTORI_DOMINIO& f, double c,
                             double* fcdFinale) {
  if (!punti || count < 2) return 0;
  const double fyd = fyk / f.gammaS;
  double fcd = Fcd(f, Rbk);
  AnalisiSezioneRettangolare prima(b, h, kModuloAcciaio, A1, A2, &fcd, fyd, c,
                                   f.rapportoConfinamento);
  prima.GetDominio(punti, count, 1);
  double fcdSeconda = Fcd(f, Rbk);
  AnalisiSezioneRettangolare seconda(b, h, kModuloAcciaio, A2, A1, &fcdSeconda, fyd, c,
                                     f.rapportoConfinamento);
  std::vector<PuntoNM> meta(count);
  seconda.GetDominio(meta.data(), count, 1);
  Chiudi(punti, count, meta);
  if (fcdFinale) *fcdFinale = fcd;
  return 1;
}

int BuildDominioCircolare(int tubo, double D, int numeroFerri, double diametro, double spessore,
                          int count, PuntoNM* punti, const FATTORI_DOMINIO& f, double Rbk,
                          double fyk, double c, double* fcdFinale) {
  if (!punti || count < 2) return 0;
  const double fyd = fyk / f.gammaS;
  const int modo = tubo ? AnalisiSezioneCircolare::kTubo : AnalisiSezioneCircolare::kPalo;
  double fcd = Fcd(f, Rbk);
  // The pile's two extra layers are empty here, so both halves are one section.
  AnalisiSezioneCircolare sezione(D, kModuloAcciaio, numeroFerri, diametro, tubo ? diametro : 0.0,
                                  tubo ? spessore : 0.0, &fcd, fyd, c, modo,
                                  f.rapportoConfinamento);
  sezione.GetDominio(punti, count, 1);
  Chiudi(punti, count, std::vector<PuntoNM>(punti, punti + count));
  if (fcdFinale) *fcdFinale = fcd;
  return 1;
}

int BuildDominioT(double B, double H, double b0, double hf, double A1, double A2, int count,
                  PuntoNM* punti, int flipFirst, const FATTORI_DOMINIO& f, double Rbk, double fyk,
                  double c, double* fcdFinale) {
  if (!punti || count < 2) return 0;
  const double fyd = fyk / f.gammaS;
  double fcd = Fcd(f, Rbk);
  AnalisiSezioneTSLU sezione(B, H, b0, hf, kModuloAcciaio, A1, A2, &fcd, fyd, c,
                             f.rapportoConfinamento);
  if (flipFirst) sezione.Ribalta();
  sezione.GetDominio(punti, count, 0);
  sezione.Ribalta();
  std::vector<PuntoNM> meta(count);
  sezione.GetDominio(meta.data(), count, 0);
  Chiudi(punti, count, meta);
  if (fcdFinale) *fcdFinale = fcd;
  return 1;
}

// ---------------------------------------------------------------- from the project

namespace {

// What the three project builders share: the stretch, the design factors and
// the wall steel.
struct DatiProgetto {
  int tratto = 0;  // slot whose bars are used
  FATTORI_DOMINIO fattori;
  double fyk = 0;
};

bool PreparaDati(int tratto, PuntoNM* punti, int count, std::int32_t tipo, bool tipoParatia,
                 DatiProgetto* dati) {
  if (!punti || count < 2 || !tipoParatia) return false;
  if (tratto < -1 || tratto >= ARMATURA_PARATIA::kMaxTratti) return false;
  dati->tratto = std::max(tratto, 0);
  const double rho = tratto >= 0 && Materiali.diagramma == DIAGRAMMA_KENT_PARK
                         ? ArmaturaParatia.GetRapportoConfinamento(tratto)
                         : 0.0;
  dati->fattori = FattoriDominio(MetodoVerifica, tipo, rho);
  const TIPO_ACCIAIO* acciaio = GetAcciaio(Materiali.acciaio);
  dati->fyk = acciaio ? acciaio->fyk : 0.0;
  return true;
}

int Conserva(int tratto, double fcd) {
  if (tratto >= 0) ArmaturaParatia.valoriVerifica[tratto] = fcd;
  return 1;
}

}  // namespace

int BuildDominioPalo(int tratto, PuntoNM* punti, int count, std::int32_t tipo) {
  DatiProgetto p;
  const bool pali = Tipologia.tipo == PARATIA_PALI || Tipologia.tipo == PARATIA_MICROPALI;
  if (!PreparaDati(tratto, punti, count, tipo, pali, &p)) return 0;
  const double D = Tipologia.diametro;
  double fcd = 0;
  if (Tipologia.tipo == PARATIA_MICROPALI) {
    const double tubo = OpzioniArmature.diametroTubolare;
    BuildDominioCircolare(1, D, 0, tubo, OpzioniArmature.spessoreTubolare, count, punti, p.fattori,
                          Materiali.rbk, p.fyk, (D - tubo / 10.0) / 2.0, &fcd);
  } else {
    const double c = OpzioniArmature.copriferro + OpzioniArmature.diametroStaffe / 10.0;
    BuildDominioCircolare(0, D, ArmaturaParatia.nFerri[p.tratto], ArmaturaParatia.diametro[p.tratto],
                          0.0, count, punti, p.fattori, Materiali.rbk, p.fyk, c, &fcd);
  }
  return Conserva(tratto, fcd);
}

int BuildDominioSetto(int tratto, PuntoNM* punti, int count, std::int32_t tipo) {
  DatiProgetto p;
  if (!PreparaDati(tratto, punti, count, tipo, Tipologia.tipo == PARATIA_SETTO, &p)) return 0;
  double faccia2 = 0, faccia1 = 0;
  ArmaturaParatia.GetAreeFerri(p.tratto, faccia2, faccia1);
  double fcd = 0;
  BuildDominioRettangolare(100.0, 100.0 * Tipologia.spessore, faccia2, faccia1, Materiali.rbk, p.fyk,
                           count, punti, p.fattori, OpzioniArmature.copriferro, &fcd);
  return Conserva(tratto, fcd);
}

int BuildDominioSezioneT(int tratto, PuntoNM* punti, int count, std::int32_t tipo) {
  DatiProgetto p;
  if (!PreparaDati(tratto, punti, count, tipo, Tipologia.tipo == PARATIA_T, &p)) return 0;
  double faccia2 = 0, faccia1 = 0;
  ArmaturaParatia.GetAreeFerri(p.tratto, faccia2, faccia1);
  double fcd = 0;
  BuildDominioT(Tipologia.larghezzaAla, Tipologia.altezzaT, Tipologia.spessoreAnima,
                Tipologia.spessoreAla, faccia2, faccia1, count, punti, 0, p.fattori, Materiali.rbk,
                p.fyk, OpzioniArmature.copriferro, &fcd);
  return Conserva(tratto, fcd);
}
