// The capping-beam checks of the structural-check chapter: each beam's
// section and its check values as tab-separated lines, as a steel beam, a
// concrete beam under allowable stresses or under limit states. Nothing is
// marked as failing. RelazioneQOR member (Qorrel2.h).

#include <algorithm>
#include <string>
#include <type_traits>

#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Estremi.h"
#include "model/Materiali.h"
#include "model/ResistenzeProgetto.h"
#include "model/RisultatiMemorizzati.h"
#include "report/Qorrel2.h"
#include "report/Qorrel2_comune.h"

namespace {

constexpr RigaLegenda kLegendaCordoliIt[] = {
    {"\\par M{\\sub h}\\tab momento flettente espresso in ", MOMENTO, " nel piano orizzontale"},
    {"\\par T{\\sub h}\\tab taglio espresso in ", FORZA1, " nel piano orizzontale"},
    {"\\par M{\\sub v}\\tab momento flettente espresso in ", MOMENTO, " nel piano verticale"},
    {"\\par T{\\sub v}\\tab taglio espresso in ", FORZA1, " nel piano verticale"}};
constexpr RigaLegenda kLegendaCordoliEn[] = {
    {"\\par M{\\sub h}\\tab bending moment in ", MOMENTO, " in the horizontal plane"},
    {"\\par T{\\sub h}\\tab shear force in ", FORZA1, " in the horizontal plane"},
    {"\\par M{\\sub v}\\tab bending moment in ", MOMENTO, " in the vertical plane"},
    {"\\par T{\\sub v}\\tab shear force in ", FORZA1, " in the vertical plane"}};

// "label=value unit" with the value in the user's unit.
void Valore(RelazioneQOR& r, std::string_view etichetta, double valore, TipoUnita tipo, int decimali) {
  r.ScriviF("%s%s %s", etichetta, FormatInUnit(valore, tipo, decimali), UnitLabel(tipo));
}

bool EdizioneVecchia() { return Lavoro.normativa <= NORMATIVA_DM88_SL; }

void Forze(RelazioneQOR& r, const VERIFICA_CORDOLO& v) {
  Valore(r, "\\par M{\\sub h}=", v.Mh, MOMENTO, 0);
  Valore(r, "\\tab T{\\sub h}=", v.Th, FORZA1, 0);
  Valore(r, "\\tab M{\\sub v}=", v.Mv, MOMENTO, 0);
  Valore(r, "\\tab T{\\sub v}=", v.Tv, FORZA1, 0);
}

void Acciaio(RelazioneQOR& r, const CORDOLO& c, const VERIFICA_CORDOLO& v) {
  Valore(r, "\\par A=", c.Area, AREA, 2);
  Valore(r, "\\tab W=", c.ModuloResistenza, WRES, 2);
  Forze(r, v);
  Valore(r, "\\par σ{\\sub f} = ", v.s2, PRESS1, 2);
  Valore(r, "\\tab τ{\\sub f} = ", v.s3, PRESS1, 2);
  Valore(r, "\\tab σ{\\sub id} = ", v.s1, PRESS1, 2);
}

// One plane of a concrete beam under limit states.
void PianoStatiLimite(RelazioneQOR& r, char piano, double m, double mu, double fs, double t, double vr0, double vr1,
                      double vr2, double fst, double cotg) {
  const bool h = piano == 'h';
  const double resistenza = EdizioneVecchia() ? std::min(vr0, vr1 + vr2) : std::min(vr1, vr2);
  Valore(r, h ? "\\par M{\\sub h}=" : "\\par M{\\sub v}=", m, MOMENTO, 0);
  Valore(r, h ? "\\tab M{\\sub uh}=" : "\\tab M{\\sub uv}=", mu, MOMENTO, 0);
  r.ScriviF("\\tab FS=%.2f", fs);
  Valore(r, h ? "\\par T{\\sub h}=" : "\\par T{\\sub v}=", t, FORZA1, 0);
  Valore(r, h ? "\\tab T{\\sub Rh}=" : "\\tab T{\\sub R}=", resistenza, FORZA1, 0);
  if (h)
    r.ScriviF("\\tab FS{\\sub T}=%.2f", fst);
  else
    r.ScriviF("\\tab FS{\\sub Tv}=%.2f", fst);
  if (EdizioneVecchia()) return;
  if (h)
    r.ScriviF("\\tab cotgθh=%.2f", cotg);
  else
    r.ScriviF("\\tab cotgθv=%.2f", cotg);
}

void Calcestruzzo(RelazioneQOR& r, const CORDOLO& c, const VERIFICA_CORDOLO& v) {
  Valore(r, "\\par B=", c.Base, LUNG2, 2);
  Valore(r, "\\tab H=", c.Altezza, LUNG2, 2);
  Valore(r, "\\par A{\\sub fv}=", AreaFerri(v.nv, v.dv), AREA, 2);
  Valore(r, "\\tab A{\\sub fh}=", AreaFerri(v.nh, v.dh), AREA, 2);
  r.ScriviF("\\tab Staffe φ%s/%s", FormatInUnit(v.dst, LUNG3, 0), FormatInUnit(v.sst, LUNG2, 0));
  r.ScriviF("\\tab Nbh=%d - Nbv=%d", v.Nbh, v.Nbv);
  if (MetodoVerifica.metodo == 1) {
    Forze(r, v);
    Valore(r, "\\par σ{\\sub c} = ", v.s1, PRESS1, 2);
    Valore(r, "\\tab σ{\\sub f} = ", v.s2, PRESS1, 2);
    Valore(r, "\\tab τ{\\sub c} = ", v.s3, PRESS1, 2);
    Valore(r, "\\tab σ{\\sub staffe} = ", v.s4, PRESS1, 2);
    return;
  }
  PianoStatiLimite(r, 'h', v.Mh, v.Muh, v.FSh, v.Th, v.VR0h, v.VR1h, v.VR2h, v.FSTh, v.cotgh);
  PianoStatiLimite(r, 'v', v.Mv, v.Muv, v.FSv, v.Tv, v.VR0v, v.VR1v, v.VR2v, v.FSTv, v.cotgv);
}

}  // namespace

void RelazioneQOR::StampaVerificheCordoli() {
  if (FindTiranteCordolo(-1) == -1) return;
  WriteTitolo(Inglese() ? "Curb section verification" : "Verifica sezione cordoli", 1, 1);
  ScriviLegenda(*this, "{\\i Simbologia adottata}", "{\\i Adopted simbols}", kLegendaCordoliIt, kLegendaCordoliEn,
                "}\\par ");
  Scrivi("\\par ");
  BeginTab(0, {40, 80, 120});
  const int n = std::min<int>(Lavoro.nCordoli, int(Cordoli.size()));
  for (int k = 0; k < n; ++k) {
    const CORDOLO& c = Cordoli[std::size_t(k)];
    // A beam without its stored check writes nothing.
    if (!c.Presente || std::size_t(k) >= RisCordoli.size()) continue;
    const bool acciaio = c.Materiale != CORDOLO_CA;
    Scrivi("\\par ");
    ScriviF(
        Inglese()
            ? FormatoF<int, std::string, std::string, std::string>("\\par {\\ul \\b Curb N° %2d (X=%s %s) (%s)} ")
            : FormatoF<int, std::string, std::string, std::string>("\\par {\\ul \\b Cordolo N° %2d (X=%s %s) (%s)} "),
        k + 1, FormatInUnit(c.Quota, LUNG1, 2), UnitSymbol(LUNG1),
        std::string(acciaio ? (Inglese() ? "Steel curb" : "Cordolo in acciaio")
                            : (Inglese() ? "Concrete curb" : "Cordolo in c.a.")));
    if (acciaio)
      Acciaio(*this, c, RisCordoli[std::size_t(k)]);
    else
      Calcestruzzo(*this, c, RisCordoli[std::size_t(k)]);
  }
  EndTab();
}
