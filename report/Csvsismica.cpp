#include "report/Csvsismica.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <span>

#include "foundation/Zu_file.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_utility.h"
#include "model/CampiDati.h"
#include "model/Combinazione.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Materiali.h"
#include "model/Opzioni.h"
#include "model/Risultati.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/SezioneCostruibile.h"
#include "model/Sisma.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tipologia.h"
#include "report/Esportazionesismica_sicurezza.h"
#include "report/FormatoF.h"

namespace {

constexpr double kRadPerGrado = 0.017453292519943295;
// kg/m3 to kN/m3; kg/cm2 to kPa; kg/cm2 to MPa.
constexpr double kKnM3 = 0.00980665;
constexpr double kKpa = 98.0665;
constexpr double kMpa = 0.0980665;
// kg/cm3 to daN/cm3 (a kilogram-force is 0.980665 daN).
constexpr double kDaN = 0.980665;
// The filing system's modulus of reinforcing and structural steel, MPa.
constexpr double kModuloAcciaio = 205939.65;
constexpr const char* kFineRiga = "\r\n";
// How close to 1 the passive radicand (and φ to 90°, in radians) may come:
// nearer, rounding alone decides the size of a coefficient that tends to
// infinity.
constexpr double kRadicandoIllimitato = 1e-9;

// a / b, or 0 when b is 0: the tables hold no "inf" or "nan".
double DividiOZero(double a, double b) { return b == 0.0 ? 0.0 : a / b; }

// One table being built: lines joined with CR LF, saved whole at the end.
class TabellaCsv {
 public:
  void Riga(const std::string& riga) { testo_ += riga + kFineRiga; }
  const std::string& Testo() const { return testo_; }

 private:
  std::string testo_;
};

double PendenzaMedia(const cPolilinea& profilo, double* lunghezza) {
  double totale = 0.0;
  double somma = 0.0;
  for (int k = 1; k < profilo.Count(); ++k) {
    const double dx = profilo.Get(k).x - profilo.Get(k - 1).x;
    const double dy = profilo.Get(k).y - profilo.Get(k - 1).y;
    const double l = std::sqrt(dx * dx + dy * dy);
    const double angolo = RoundToInt(dx, 100) == 0 ? 90.0 : std::atan(dy / dx) / kRadPerGrado;
    totale += l;
    somma += l * angolo;
  }
  if (lunghezza) *lunghezza = totale;
  return DividiOZero(somma, totale);
}

// The soil of a layer on the retained side; null when its index is stale.
const TERRENOBASE* TerrenoStrato(const cSUPERFICIE& s) { return s.Terreno(LATO_MONTE); }

// A coefficient, or "N.D." for one that cannot be stated.
std::string Coefficiente(std::optional<double> k) { return k ? FormatND("%.2f", *k) : std::string(kNonDefinito); }

// A stored value, or none for one outside its window's range: the filing
// takes no such value as sound.
std::optional<double> Entro(double v, const Intervallo& intervallo) {
  return intervallo.Contiene(v) ? std::optional<double>(v) : std::nullopt;
}

// v times `fattore`, none without v.
std::optional<double> InUnita(std::optional<double> v, double fattore) {
  return v ? std::optional<double>(*v * fattore) : std::nullopt;
}

std::string RigaTerrenoCsv(int i, double z, const TERRENOBASE& t, double beta, std::optional<double> theta) {
  const double phi = t.phi * kRadPerGrado;
  const double delta = t.delta * kRadPerGrado;
  const double psi = std::numbers::pi / 2;
  // KO follows from the friction angle, the others from both angles, the
  // undrained or drained cohesion from the friction angle and the cohesion.
  const bool attrito = limiti::kAngoloTerreno.Contiene(t.phi);
  const bool angoli = attrito && limiti::kAngoloTerreno.Contiene(t.delta);
  const bool coesione = attrito && limiti::kCoesione.Contiene(t.c);
  const auto se = [](bool sano, std::optional<double> v) { return sano ? v : std::nullopt; };
  const std::optional<double> cu = se(coesione, t.phi == 0.0 ? t.c * kKpa : 0.0);
  const std::optional<double> c = se(coesione, t.phi != 0.0 ? t.c * kKpa : 0.0);
  return FormatND("%d;%.2f;%s;%s;%s;%s;%s;%s;%s;%s;%s;%s;%s", i + 1, z,
                 Coefficiente(InUnita(Entro(t.gamma, limiti::kPesoVolume), kKnM3)),
                 Coefficiente(InUnita(Entro(t.gammaSat, limiti::kPesoVolumeSaturo), kKnM3)), Coefficiente(cu),
                 Coefficiente(c), Coefficiente(se(attrito, t.phi)),
                 Coefficiente(Entro(t.delta, limiti::kAngoloTerreno)), Coefficiente(se(attrito, 1.0 - std::sin(phi))),
                 Coefficiente(se(angoli, CoeffSpintaAttiva(psi, phi, delta, beta, 0.0))),
                 Coefficiente(se(angoli && theta, CoeffSpintaAttiva(psi, phi, delta, beta, theta.value_or(0.0)))),
                 Coefficiente(se(angoli, CoeffSpintaPassiva(psi, phi, delta, beta, 0.0))),
                 Coefficiente(se(angoli && theta, CoeffSpintaPassiva(psi, phi, delta, beta, theta.value_or(0.0)))));
}

// A layer naming no soil of the list: its depth, every value of its soil
// not defined.
std::string RigaSenzaTerrenoCsv(int i, double z) {
  std::string riga = FormatND("%d;%.2f", i + 1, z);
  for (int k = 0; k < 11; ++k) riga += std::string(";") + kNonDefinito;
  return riga;
}

double Finito(double x) { return std::isfinite(x) ? x : 0.0; }

// Row of a concrete: `id` 1 the capping beam and stem, 2 the wall; its kind
// and class not defined for a class the table does not hold.
std::string RigaCalcestruzzo(int id, std::optional<int> classe, double rbk, double e) {
  const METODO_VERIFICA& m = MetodoVerifica;
  const std::optional<double> gamma =
      limiti::kGammaC.Contiene(m.gammaC) && limiti::kAlfaCC.Contiene(m.alfaCC)
          ? std::optional<double>(DividiOZero(m.gammaC, m.alfaCC))
          : std::nullopt;
  const std::string tipo = classe ? std::to_string(*classe != 0 ? 1 : 2) : std::string(kNonDefinito);
  const std::string codice = classe ? std::to_string(*classe) : std::string(kNonDefinito);
  return FormatND("%d;%s;%s;%s;%s;%s;%s", id, tipo, codice,
                 Coefficiente(InUnita(Entro(rbk, limiti::kRck), kMpa)),
                 Coefficiente(InUnita(Entro(e, limiti::kModuloCls), kMpa)), Coefficiente(gamma), Coefficiente(gamma));
}

// A grade's yield and tensile strengths (kg/cm2): none for a grade outside
// the table or a stress outside the grade window's range.
std::optional<double> Snervamento(const TIPO_ACCIAIO* a) {
  return a ? Entro(a->fyk, limiti::kTensioneAcciaio) : std::nullopt;
}
std::optional<double> Rottura(const TIPO_ACCIAIO* a) {
  return a ? Entro(a->ftk, limiti::kTensioneAcciaio) : std::nullopt;
}

std::string RigaBarre(int id, int grado) {
  const TIPO_ACCIAIO* a = GetAcciaio(grado);
  const int classe = GetCodiceAcciaio(grado);
  const std::optional<double> fy = Snervamento(a), ft = Rottura(a);
  const std::optional<double> rapporto = fy && ft ? std::optional<double>(DividiOZero(*ft, *fy)) : std::nullopt;
  return FormatND("%d;%d;%d;%s;%s;%s;%.2f;%.2f;%s", id, classe != 0 ? 1 : 2, classe, Coefficiente(InUnita(fy, kMpa)),
                 Coefficiente(InUnita(ft, kMpa)), Coefficiente(rapporto), 0.0, kModuloAcciaio,
                 Coefficiente(Entro(MetodoVerifica.gammaS, limiti::kGammaS)));
}

// Row of a structural steel of grade `grado`.
std::string RigaAcciaio(int id, int grado) {
  const TIPO_ACCIAIO* a = GetAcciaio(grado);
  return FormatND("%d;%d;%d;%d;%s;%s;%.2f;%s", id, 2, 0, 0, Coefficiente(InUnita(Snervamento(a), kMpa)),
                 Coefficiente(InUnita(Rottura(a), kMpa)), kModuloAcciaio,
                 Coefficiente(Entro(MetodoVerifica.gammaM0, limiti::kGammaM0)));
}

}  // namespace

std::optional<std::string> PercorsoTabellaCsv(const std::string& cartella, const char* nome, std::string* errore) {
  // A table goes nowhere without a folder: never to the root.
  if (cartella.empty()) {
    if (errore) *errore = InLingua("Nessuna cartella per il file ", "No folder for the file ") + std::string(nome);
    return std::nullopt;
  }
  return cartella + "/" + nome;
}

double PendenzaMediaMonte(double* lunghezza) { return PendenzaMedia(ProfiloMonte, lunghezza); }
double PendenzaMediaValle(double* lunghezza) { return PendenzaMedia(ProfiloValle, lunghezza); }

double CoeffSpintaAttiva(double psi, double phi, double delta, double beta, double theta) {
  const double num = Sqr(std::sin(psi + phi - theta));
  const double base = std::cos(theta) * Sqr(std::sin(psi)) * std::sin(psi - theta - delta);
  if (beta > phi - theta) return Finito(DividiOZero(num, base));
  const double radicando = DividiOZero(std::sin(phi + delta) * std::sin(phi - beta - theta),
                                  std::sin(psi - theta - delta) * std::sin(psi + beta));
  return Finito(DividiOZero(num, base * Sqr(1.0 + std::sqrt(std::max(radicando, 0.0)))));
}

std::optional<double> CoeffSpintaPassiva(double psi, double phi, double /*delta*/, double beta, double theta) {
  if (phi >= std::numbers::pi / 2 - kRadicandoIllimitato) return std::nullopt;
  const double num = Sqr(std::sin(psi + phi - theta));
  const double base = std::cos(theta) * Sqr(std::sin(psi)) * std::sin(psi + theta);
  // A ground falling steeply enough makes the radicand negative: taken as 0.
  const double radicando =
      DividiOZero(std::sin(phi) * std::sin(phi + beta - theta), std::sin(psi + beta) * std::sin(psi + theta));
  // At 1 the denominator vanishes; past it the root passes 1 and the formula
  // comes back from infinity with values that mean nothing.
  if (radicando >= 1.0 - kRadicandoIllimitato) return std::nullopt;
  return Finito(DividiOZero(num, base * Sqr(1.0 - std::sqrt(std::max(radicando, 0.0)))));
}

void CalcolaResistenzePalo(double* qb, double* qs) {
  double d = Tipologia.diametro;
  double ab = std::numbers::pi * d * d * 0.25;
  if (Tipologia.tipo == PARATIA_SETTO) {
    ab = Tipologia.spessore * 100 * 100;
    d = std::sqrt(4 * ab / std::numbers::pi);
  }
  const double as = std::numbers::pi * d * Dimensioni.infissione * 100;
  double punta = 0.0;
  double laterale = 0.0;
  for (std::int32_t k = 0; k < PassiEsportazione(); ++k) {
    const cRisPortanza* p = Elemento(RisultatiPortanza, k);
    if (!p || !IsPassoProgetto(k)) continue;
    punta = std::max({punta, p->punta.x, p->punta.y});
    laterale = std::max({laterale, p->laterale.x, p->laterale.y});
  }
  // Resistances in kg over areas in cm2: kg/cm2 to kPa.
  *qb = DividiOZero(punta, ab) * kKpa;
  *qs = DividiOZero(laterale, as) * kKpa;
}

double CalcolaKwMedio() {
  const double lunghezza = Dimensioni.altezzaTotale;
  double restante = lunghezza;
  double profondita = 0.0;
  double somma = 0.0;
  for (std::int32_t i = 0; i < Superfici.Count(); ++i) {
    const cSUPERFICIE& s = Superfici[i];
    profondita += s.Spessore;
    const double t = std::min(s.Spessore, std::max(restante, 0.0));
    restante -= t;
    somma += t * s.KwMonte;
    if (profondita > lunghezza) break;
  }
  return DividiOZero(somma, lunghezza);
}

std::optional<int> GetClasseCalcestruzzo(int muro) {
  const std::int32_t indice = muro ? Materiali.classeClsMuro : Materiali.classeCls;
  if (!GetClasseCls(indice)) return std::nullopt;
  return indice >= 3 ? indice - 2 : 0;
}

int GetCodiceAcciaio(int grado) { return grado == 11 ? 1 : grado == 12 ? 2 : 0; }

std::string CsvProfiloGeo() {
  TabellaCsv t;
  t.Riga("LIVELLO;Z;TP;TS;NS;CUB;CUS;QB;QSC;QST;QTR;CSI_MID;CSI_MIN;KW");
  t.Riga(";[m];;;;[kPa];[kPa];[kPa];[kPa];[kPa];[kPa];;;[daN/cm3]");
  double qb = 0.0;
  double qs = 0.0;
  CalcolaResistenzePalo(&qb, &qs);
  // Heights outside their windows give the wall no depth, nor the depth's
  // resistances and modulus; a section its rule refuses has no areas to
  // carry the resistances over. The mean modulus follows also from the
  // layers' thicknesses and moduli: "N.D." when one of them is no value its
  // window gives.
  const bool altezze = AltezzeNelleFinestre();
  const bool sezione = altezze && !ImpedimentoParatia();
  bool strati = true;
  for (const cSUPERFICIE& s : Superfici)
    strati = strati && !std::isnan(DatoNellaFinestra(CampiStrato(), s, "Spessore", s.Spessore) +
                                   DatoNellaFinestra(CampiStrato(), s, "Kw monte", s.KwMonte));
  const auto se = [](bool sano, double v) { return sano ? std::optional<double>(v) : std::nullopt; };
  t.Riga(FormatND("%d;%s;%d;%d;%d;%.2f;%.2f;%s;%s;%s;%.2f;%s;%s;%s", 1,
                 Coefficiente(se(altezze, -Dimensioni.altezzaTotale)),
                 OpzioniPortanza.modalitaEsecutiva != 0 ? 1 : 2, 2, CorrelazionePali.classe + 1, 0.0, 0.0,
                 Coefficiente(se(sezione, qb)), Coefficiente(se(sezione, qs)), Coefficiente(se(sezione, qs)), 0.0,
                 Coefficiente(FattoreNelSuoIntervallo(CorrelazionePali.xi3)),
                 Coefficiente(FattoreNelSuoIntervallo(CorrelazionePali.xi4)),
                 Coefficiente(se(altezze && strati, CalcolaKwMedio() * kDaN))));
  return t.Testo();
}

std::string CsvTerreni() {
  TabellaCsv t;
  t.Riga("ID;Z;GAM_D;GAM_SAT;CU;C;PHI;DELTA;KO;KA;KAE;KP;KPE");
  t.Riga(";[m];[kN/m3];[kN/m3];[kPa];[kPa];[gradi];[gradi];;;;;");
  const double beta = PendenzaMediaMonte() * kRadPerGrado;
  // Seismic data outside their windows give no seismic angle, so no
  // seismic coefficient.
  std::optional<double> theta;
  if (SismaNelleFinestre(OpzioniSisma[1])) {
    const double kh = OpzioniSisma[1].GetKh(2) * 0.01;
    const double kv = kh * OpzioniSisma[1].RapportoVH;
    theta = std::atan(DividiOZero(kh, 1.0 + kv));
  }
  // A layer's depth is the sum of the thicknesses down to it: "N.D." from a
  // thickness no window gives on.
  double z = 0.0;
  for (std::int32_t i = 0; i < Superfici.Count(); ++i) {
    z += DatoNellaFinestra(CampiStrato(), Superfici[i], "Spessore", Superfici[i].Spessore);
    const TERRENOBASE* terreno = TerrenoStrato(Superfici[i]);
    t.Riga(terreno ? RigaTerrenoCsv(i, z, *terreno, beta, theta) : RigaSenzaTerrenoCsv(i, z));
  }
  return t.Testo();
}

std::string CsvCalcestruzzo() {
  TabellaCsv t;
  t.Riga("ID;TIPO;CLASSE;RC;ECM;GAM_CC;GAM_CT");
  t.Riga(";;;[MPa];[MPa];;");
  t.Riga(RigaCalcestruzzo(kRigaCsvCordoli, GetClasseCalcestruzzo(1), Materiali.rbkMuro, Materiali.eclsMuro));
  t.Riga(RigaCalcestruzzo(kRigaCsvParatia, GetClasseCalcestruzzo(0), Materiali.rbk, Materiali.ecls));
  return t.Testo();
}

std::string CsvBarre() {
  TabellaCsv t;
  t.Riga("ID;TIPO;CLASSE;FY;FT;FT/FY;AGT;ES;GAM_S");
  t.Riga(FormatND(";;;[MPa];[MPa];;[%%];[MPa];"));
  t.Riga(RigaBarre(kRigaCsvCordoli, Materiali.acciaioMuro));
  t.Riga(RigaBarre(kRigaCsvParatia, Materiali.acciaio));
  return t.Testo();
}

bool CordoliInAcciaio() {
  for (int k = 0; k < Lavoro.nCordoli; ++k)
    if (const CORDOLO* c = CordoloInUso(k); c && c->Materiale == CORDOLO_ACCIAIO) return true;
  return false;
}

std::string CsvAcciaio() {
  TabellaCsv t;
  t.Riga("ID;TIPO;CLASSE;GRUPPO;FY;FT;ES;GAM_M0");
  t.Riga(";;;;[MPa];[MPa];[MPa];");
  if (CordoliInAcciaio()) t.Riga(RigaAcciaio(kRigaCsvCordoli, Materiali.acciaioCordoli));
  if (Tipologia.HaAcciaio()) t.Riga(RigaAcciaio(kRigaCsvParatia, Materiali.acciaio));
  return t.Testo();
}
