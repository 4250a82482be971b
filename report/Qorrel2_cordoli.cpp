// The capping-beam checks of the structural-check chapter: one block of
// tab-separated lines per beam, in the form of its material and of the
// check method. RelazioneQOR member (Qorrel2.h).

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "foundation/Zu_unita.h"
#include "model/CampiSezioni.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Estremi.h"
#include "model/Materiali.h"
#include "model/ResistenzeProgetto.h"
#include "model/RisultatiMemorizzati.h"
#include "model/SezioneCostruibile.h"
#include "report/Qorrel2.h"
#include "report/Qorrel2_comune.h"
#include "report/Qorrel2_cornice.h"
#include "section/Qor_verifica_cordoli.h"

// A namespace of the file's own: the folder's files are compiled in shared
// batches.
namespace relazione_cordoli {

constexpr RigaLegenda kLegendaIt[] = {
    {"\\par M{\\sub h}\\tab momento flettente espresso in ", MOMENTO, " nel piano orizzontale"},
    {"\\par T{\\sub h}\\tab taglio espresso in ", FORZA1, " nel piano orizzontale"},
    {"\\par M{\\sub v}\\tab momento flettente espresso in ", MOMENTO, " nel piano verticale"},
    {"\\par T{\\sub v}\\tab taglio espresso in ", FORZA1, " nel piano verticale"}};
constexpr RigaLegenda kLegendaEn[] = {
    {"\\par M{\\sub h}\\tab bending moment in ", MOMENTO, " in the horizontal plane"},
    {"\\par T{\\sub h}\\tab shear force in ", FORZA1, " in the horizontal plane"},
    {"\\par M{\\sub v}\\tab bending moment in ", MOMENTO, " in the vertical plane"},
    {"\\par T{\\sub v}\\tab shear force in ", FORZA1, " in the vertical plane"}};

// Actions with no decimals, stresses with two.
constexpr int kDecimaliAzioni = 0;
constexpr int kDecimaliTensioni = 2;

// One "label=value [unit]" piece of a beam's lines, read from its record;
// `giudizio` the value's verdict among the beam's (EsitoCordolo), -1 for
// an action, which nothing judges.
struct Voce {
  const char* etichetta;
  double ARMATURA_CORDOLO::*campo;
  TipoUnita unita;
  int decimali;
  int giudizio = -1;
};

constexpr Voce kAzioni[] = {{"\\par M{\\sub h}=", &ARMATURA_CORDOLO::Mh, MOMENTO, kDecimaliAzioni},
                            {"\\tab T{\\sub h}=", &ARMATURA_CORDOLO::Th, FORZA1, kDecimaliAzioni},
                            {"\\tab M{\\sub v}=", &ARMATURA_CORDOLO::Mv, MOMENTO, kDecimaliAzioni},
                            {"\\tab T{\\sub v}=", &ARMATURA_CORDOLO::Tv, FORZA1, kDecimaliAzioni}};
// s1 is the ideal stress of a steel beam, s3 its shear stress.
constexpr Voce kTensioniAcciaio[] = {{"\\par σ{\\sub f} = ", &ARMATURA_CORDOLO::s2, PRESS1, kDecimaliTensioni, 1},
                                     {"\\tab τ{\\sub f} = ", &ARMATURA_CORDOLO::s3, PRESS1, kDecimaliTensioni, 2},
                                     {"\\tab σ{\\sub id} = ", &ARMATURA_CORDOLO::s1, PRESS1, kDecimaliTensioni, 0}};
constexpr Voce kTensioniAmmissibili[] = {
    {"\\par σ{\\sub c} = ", &ARMATURA_CORDOLO::s1, PRESS1, kDecimaliTensioni, 0},
    {"\\tab σ{\\sub f} = ", &ARMATURA_CORDOLO::s2, PRESS1, kDecimaliTensioni, 1},
    {"\\tab τ{\\sub c} = ", &ARMATURA_CORDOLO::s3, PRESS1, kDecimaliTensioni, 2},
    {"\\tab σ{\\sub staffe} = ", &ARMATURA_CORDOLO::s4, PRESS1, kDecimaliTensioni, 3}};

// The limit-state lines of one bending plane. The vertical plane's labels
// are not the mirror of the horizontal ones ("T{\sub R}", "FS{\sub Tv}"):
// they are kept as engineers know them from earlier reports.
struct PianoUltimo {
  const char* momento;
  const char* momentoUltimo;
  const char* taglio;
  const char* resistenza;
  const char* fattoreTaglio;
  const char* cotangente;
  double ARMATURA_CORDOLO::*M;
  double ARMATURA_CORDOLO::*Mu;
  double ARMATURA_CORDOLO::*FS;
  double ARMATURA_CORDOLO::*T;
  double ARMATURA_CORDOLO::*VR0;
  double ARMATURA_CORDOLO::*VR1;
  double ARMATURA_CORDOLO::*VR2;
  double ARMATURA_CORDOLO::*FST;
  double ARMATURA_CORDOLO::*cotg;
  bool ESITO_CORDOLO::*fallitoFS;
  bool ESITO_CORDOLO::*fallitoFST;
};

constexpr PianoUltimo kOrizzontale{"\\par M{\\sub h}=",  "\\tab M{\\sub uh}=",        "\\par T{\\sub h}=",
                                   "\\tab T{\\sub Rh}=", "\\tab FS{\\sub T}=",     "\\tab cotgθh=",
                                   &ARMATURA_CORDOLO::Mh, &ARMATURA_CORDOLO::Muh,      &ARMATURA_CORDOLO::FSh,
                                   &ARMATURA_CORDOLO::Th, &ARMATURA_CORDOLO::VR0h,     &ARMATURA_CORDOLO::VR1h,
                                   &ARMATURA_CORDOLO::VR2h, &ARMATURA_CORDOLO::FSTh,   &ARMATURA_CORDOLO::cotgh,
                                   &ESITO_CORDOLO::fsh,    &ESITO_CORDOLO::fsth};
constexpr PianoUltimo kVerticale{"\\par M{\\sub v}=",  "\\tab M{\\sub uv}=",        "\\par T{\\sub v}=",
                                 "\\tab T{\\sub R}=",  "\\tab FS{\\sub Tv}=",   "\\tab cotgθv=",
                                 &ARMATURA_CORDOLO::Mv, &ARMATURA_CORDOLO::Muv,     &ARMATURA_CORDOLO::FSv,
                                 &ARMATURA_CORDOLO::Tv, &ARMATURA_CORDOLO::VR0v,    &ARMATURA_CORDOLO::VR1v,
                                 &ARMATURA_CORDOLO::VR2v, &ARMATURA_CORDOLO::FSTv,  &ARMATURA_CORDOLO::cotgv,
                                 &ESITO_CORDOLO::fsv,    &ESITO_CORDOLO::fstv};

// The NTC editions check shear by the variable strut (VRcd, VRsd and cot θ);
// the older ones by VRd,max against Vcd + Vwd.
bool BielleVariabili() { return Lavoro.normativa >= NORMATIVA_NTC2008; }

void ScriviValore(RelazioneQOR& r, std::string_view etichetta, double valore, TipoUnita unita, int decimali) {
  r.ScriviF("%s%s %s", etichetta, FormatInUnit(valore, unita, decimali), UnitLabel(unita));
}

// A checked value as the chapter's tables write one: in the style of the
// failed checks when it fails, plain otherwise.
std::string Giudicato(const RelazioneQOR& r, const std::string& testo, bool fallisce) {
  return fallisce ? CellaVerifica(r, testo, true) : testo;
}

void ScriviVoci(RelazioneQOR& r, const ARMATURA_CORDOLO& a, const ESITO_CORDOLO& e, std::span<const Voce> voci) {
  for (const Voce& v : voci) {
    const bool fallisce = v.giudizio >= 0 && e.tensioni[v.giudizio];
    r.ScriviF("%s%s %s", v.etichetta, Giudicato(r, FormatInUnit(a.*v.campo, v.unita, v.decimali), fallisce),
              UnitLabel(v.unita));
  }
}

// A factor with the three decimals of the chapter's tables: two would
// print 0.997 as a passing 1.00.
std::string Fattore(const RelazioneQOR& r, double fs, bool fallisce) {
  return Giudicato(r, FormatF("%.3f", fs), fallisce);
}

void Titolo(RelazioneQOR& r, int numero, const CORDOLO& c) {
  const bool en = r.Inglese();
  const bool acciaio = c.Materiale != CORDOLO_CA;
  const std::string_view tipo =
      acciaio ? (en ? "Steel curb" : "Cordolo in acciaio") : (en ? "Concrete curb" : "Cordolo in c.a.");
  const std::string x = FormatInUnit(CampoNellaFinestra(CampiCordolo(), c, &CORDOLO::Quota), LUNG1, 2);
  if (en)
    r.ScriviF("\\par {\\ul \\b Curb N° %2d (X=%s %s) (%s)} ", numero, x, UnitSymbol(LUNG1), tipo);
  else
    r.ScriviF("\\par {\\ul \\b Cordolo N° %2d (X=%s %s) (%s)} ", numero, x, UnitSymbol(LUNG1), tipo);
}

// A beam its rule refuses was checked by nothing: its section is stated
// "--", never the negative area or the absurd count a file may hold; a
// field outside its window is "--" too.
double Dato(double v, bool rifiutato) { return rifiutato ? std::numeric_limits<double>::quiet_NaN() : v; }

void SezioneAcciaio(RelazioneQOR& r, const CORDOLO& c, bool rifiutato) {
  ScriviValore(r, "\\par A=", Dato(CampoNellaFinestra(CampiCordolo(), c, &CORDOLO::Area), rifiutato), AREA, 2);
  ScriviValore(r, "\\tab W=", Dato(CampoNellaFinestra(CampiCordolo(), c, &CORDOLO::ModuloResistenza), rifiutato),
               WRES, 2);
}

// The bars come with the beam's record.
void SezioneCalcestruzzo(RelazioneQOR& r, const CORDOLO& c, const ARMATURA_CORDOLO* armatura, bool rifiutato) {
  ScriviValore(r, "\\par B=", Dato(CampoNellaFinestra(CampiCordolo(), c, &CORDOLO::Base), rifiutato), LUNG2, 2);
  ScriviValore(r, "\\tab H=", Dato(CampoNellaFinestra(CampiCordolo(), c, &CORDOLO::Altezza), rifiutato), LUNG2, 2);
  if (!armatura) return;
  const ARMATURA_CORDOLO& a = *armatura;
  const auto v = [&a, rifiutato](auto m) { return Dato(CampoNellaFinestra(CampiArmaturaCordolo(), a, m), rifiutato); };
  // A bar area is "--" when its count or diameter is.
  const auto area = [](double n, double d) {
    return std::isnan(n + d) ? std::numeric_limits<double>::quiet_NaN() : AreaFerri(n, d);
  };
  ScriviValore(r, "\\par A{\\sub fv}=", area(v(&ARMATURA_CORDOLO::nv), v(&ARMATURA_CORDOLO::dv)), AREA, 2);
  ScriviValore(r, "\\tab A{\\sub fh}=", area(v(&ARMATURA_CORDOLO::nh), v(&ARMATURA_CORDOLO::dh)), AREA, 2);
  r.ScriviF("\\tab %s φ%s/%s", r.Inglese() ? "Stirrups" : "Staffe", FormatInUnit(v(&ARMATURA_CORDOLO::dst), LUNG3, 0),
            FormatInUnit(v(&ARMATURA_CORDOLO::sst), LUNG2, 0));
  r.ScriviF("\\tab Nbh=%s - Nbv=%s", InteroStampato(v(&ARMATURA_CORDOLO::Nbh)),
            InteroStampato(v(&ARMATURA_CORDOLO::Nbv)));
}

double ResistenzaTaglio(const ARMATURA_CORDOLO& a, const PianoUltimo& p) {
  if (BielleVariabili()) return std::min(a.*p.VR1, a.*p.VR2);
  return std::min(a.*p.VR0, a.*p.VR1 + a.*p.VR2);
}

void PianoStatoLimite(RelazioneQOR& r, const ARMATURA_CORDOLO& a, const ESITO_CORDOLO& e, const PianoUltimo& p) {
  ScriviValore(r, p.momento, a.*p.M, MOMENTO, kDecimaliAzioni);
  ScriviValore(r, p.momentoUltimo, a.*p.Mu, MOMENTO, kDecimaliAzioni);
  r.ScriviF("\\tab FS=%s", Fattore(r, a.*p.FS, e.*p.fallitoFS));
  ScriviValore(r, p.taglio, a.*p.T, FORZA1, kDecimaliAzioni);
  ScriviValore(r, p.resistenza, ResistenzaTaglio(a, p), FORZA1, kDecimaliAzioni);
  r.ScriviF("%s%s", p.fattoreTaglio, Fattore(r, a.*p.FST, e.*p.fallitoFST));
  if (BielleVariabili()) r.ScriviF("%s%.2f", p.cotangente, a.*p.cotg);
}

void Verifiche(RelazioneQOR& r, const CORDOLO& c, const ARMATURA_CORDOLO& a) {
  const ESITO_CORDOLO e = EsitoCordolo(c, a);
  if (c.Materiale != CORDOLO_CA) {
    ScriviVoci(r, a, e, kAzioni);
    ScriviVoci(r, a, e, kTensioniAcciaio);
  } else if (MetodoVerifica.metodo == 1) {
    ScriviVoci(r, a, e, kAzioni);
    ScriviVoci(r, a, e, kTensioniAmmissibili);
  } else {
    PianoStatoLimite(r, a, e, kOrizzontale);
    PianoStatoLimite(r, a, e, kVerticale);
  }
}

// Beam `numero` (from 1): its title, section data and check values; a
// beam whose check record is missing (results of an older project, a
// damaged file) says it was not checked, never a block of zeros.
void ScriviCordolo(RelazioneQOR& r, int numero, const CORDOLO& c, const ARMATURA_CORDOLO* a) {
  r.Scrivi("\\par ");
  Titolo(r, numero, c);
  const bool rifiutato = ImpedimentoCordoloInUso(numero - 1).has_value();
  if (c.Materiale != CORDOLO_CA)
    SezioneAcciaio(r, c, rifiutato);
  else
    SezioneCalcestruzzo(r, c, a, rifiutato);
  if (a)
    Verifiche(r, c, *a);
  else
    r.Scrivi(r.Inglese() ? "\\par Not checked: the results hold no check of this curb"
                         : "\\par Non verificato: i risultati non contengono la verifica di questo cordolo");
}

}  // namespace relazione_cordoli

void RelazioneQOR::StampaVerificheCordoli() {
  if (FindTiranteCordolo(-1) == -1) return;
  WriteTitolo(Inglese() ? "Curb section verification" : "Verifica sezione cordoli", 1, 1);
  ScriviLegenda(*this, "{\\i Simbologia adottata}", "{\\i Adopted simbols}", relazione_cordoli::kLegendaIt,
                relazione_cordoli::kLegendaEn, "}\\par \\par ");
  BeginTab(0, {40, 80, 120});
  for (int k = 0; k < Lavoro.nCordoli; ++k) {
    const CORDOLO* c = CordoloInUso(k);
    if (!c) continue;
    relazione_cordoli::ScriviCordolo(*this, k + 1, *c,
                                     std::size_t(k) < RisCordoli.size() ? &RisCordoli[std::size_t(k)] : nullptr);
  }
  EndTab();
}
