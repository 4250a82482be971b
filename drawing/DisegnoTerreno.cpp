#include "drawing/DisegnoTerreno.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drawing/Disegno_comune.h"
#include "foundation/Zu_formato.h"
#include "foundation/Zu_quota.h"
#include "foundation/Zu_unita.h"
#include "foundation/Zu_utility.h"
#include "model/CampiDati.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/Puntoni.h"
#include "model/RisultatiPassi.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/TerrenoProgetto.h"
#include "model/Tipologia.h"
#include "model/U_gestionefasi.h"
#include "model/U_stratigrafia.h"

namespace {

constexpr TColor kColoreProfilo = RGB(128, 64, 0);
constexpr TColor kColoreFascia = RGB(0, 128, 0);
constexpr TColor kColoreFalda = RGB(0, 0, 255);
constexpr TColor kColoreValoriProgetto = RGB(128, 0, 0);
// Layers thinner than this (m2) are slivers left by the clipping.
constexpr double kAreaMinimaStrato = 0.001;
// Half size of the profile-editing markers never exceeds this (drawing units).
constexpr double kMaxMarcatore = 15.0;

double S() { return ScalaDisegno; }
double H() { return AltezzaFuoriTerraDisegnata(); }

bool Piazzato(const cPoint2D& p) { return p.x > -1e10; }

double XMinDefault() { return ProfiloValle.Count() ? std::min(-H(), ProfiloValle.Get(0).x) : -H(); }
double XMaxDefault() { return ProfiloMonte.Count() ? std::max(H(), ProfiloMonte.Last().x) : H(); }

// Rebuilds the layers for an excavation of depth h (m, positive), label
// points and water of the layers kept: the caller puts the layers back after.
void RicostruisciStrati(double h) { RebuildSuperfici(h, 0, 0); }

cPoligono Regione(int lato, double xMin, double xMax) {
  return lato == 0 ? GetPoligonoScavo(0.0, xMax) : GetPoligonoScavo(xMin, 0.0);
}

void RiempiLato(ZU_Dxf* dxf, int lato, int fase, double xMin, double xMax) {
  cPoligono regione = Regione(lato, xMin, xMax);
  for (int k = 0; k < Superfici.Count(); ++k) {
    const cSUPERFICIE& s = Superfici[k];
    if (lato == 1 && s.SoloMonte == 1) continue;
    cPoligono resto;
    const cPoligono strato =
        regione.ClipByLine(s.GetPuntoIniziale(lato), s.GetPuntoFinale(lato), &resto);
    if (strato.Count() <= 2 || strato.Area() < kAreaMinimaStrato) continue;
    const TERRENOBASE* t = s.Terreno(lato);
    if (t) {
      SetBrush(dxf, t->colore, StileRiempimento(t->stile), 0);
      strato.Draw(dxf, S(), {});
    }
    if (IsStratoInFalda(lato, k, fase) && OpzioniDisegno.evidenziaStratiFalda) {
      SetBrush(dxf, kColoreFalda, bsHorizontal, 0);
      strato.Draw(dxf, S(), {});
    }
    if (resto.Count()) regione = resto;
  }
}

// The points of a profile moved down by d, in order or reversed.
std::vector<cPoint2D> Spostati(const cPolilinea& p, double d, bool inverso) {
  std::vector<cPoint2D> v;
  for (int i = 0; i < p.Count(); ++i) v.push_back(p.Get(inverso ? p.Count() - 1 - i : i) - cPoint2D(0, d));
  return v;
}

// The band under a profile: its points moved down by 2t, then the profile
// itself back along it; uphill from the wall outwards, downhill inwards.
cPoligono Fascia(const cPolilinea& p, double t, bool monte) {
  std::vector<cPoint2D> punti = Spostati(p, 2 * t, !monte);
  const std::vector<cPoint2D> sopra = Spostati(p, 0.0, monte);
  punti.insert(punti.end(), sopra.begin(), sopra.end());
  return cPoligono(punti.data(), int(punti.size()));
}

void Tratteggia(ZU_Dxf* dxf, const cPoligono& fascia, double t) {
  SetPen(dxf, kColoreFascia, psSolid, 2, 0);
  if (fascia.Count() > 2) fascia.DrawHatch(dxf, S(), 45.0, &t, nullptr, 0.0);
}

// The marker of the vertex at the wall: blue.
void MarcatoreParete(ZU_Dxf* dxf, const cPoint2D& p, double h) {
  SetBrush(dxf, RGB(0, 0, 255), bsSolid, 0);
  cPolilinea(&p, 1).DrawVertices(dxf, S(), h, 0);
}

void DisegnaProfilo(ZU_Dxf* dxf, const cPolilinea& p, bool marcatori, bool pareteAllInizio, double h) {
  if (!p.Count()) return;
  p.Draw(dxf, S());
  if (!marcatori) return;
  p.DrawVertices(dxf, S(), h, 0);
  MarcatoreParete(dxf, pareteAllInizio ? p.Get(0) : p.Last(), h);
  SetBrush(dxf, RGB(255, 0, 0), bsSolid, 0);
}

// The height of the excavation beside the strut rows' supports.
void QuotaAltezzaScavo(ZU_Dxf* dxf) {
  double m = 0.0;
  for (const cFilePuntoni& p : FilePuntoni) m = std::min(m, p.PuntoAppoggio.x);
  const int x = Tronca(m * S() + Tipologia.GetFacciaValle() - OpzioniDisegno.distQuoteVerticali);
  const cPoint2D punti[2] = {{0.0, 0.0}, {0.0, LivelloQuotato(AltezzaFuoriTerraQuotata())}};
  SetBkMode(dxf, TRANSPARENT);
  DrawQuota(dxf, punti, 2, 0, x, LUNG2, 0, FontVista(dxf, 3), {}, 1, 1.0, 0, nullptr);
}

struct Etichetta {
  std::string nome;
  std::string riga2;
  std::string riga3;
};

// The values as the report's soil table prints them: "--" for one its
// window does not give (a damaged file's), never the stored figure.
Etichetta TestiTerreno(const TERRENOBASE& t) {
  const auto v = [&t](const char* etichetta, double x) { return DatoNellaFinestra(CampiTerreno(), t, etichetta, x); };
  return {t.nome,
          "__S g=__S" + FormatInUnit(v("Peso di volume", t.gamma), PESO, 0) + " " + UnitSymbol(PESO) + " c=" +
              FormatInUnit(v("Coesione", t.c), PRESS1, 2) + " " + UnitSymbol(PRESS1),
          "__S f=__S" + FormatInUnit(v("Angolo d'attrito", t.phi), UDIM, 1) + " ° __S d=__S" +
              FormatInUnit(v("Angolo d'attrito terreno-paratia", t.delta), UDIM, 0) + " °"};
}

// The box a label's three lines fill (drawing units, y up), each line `h`
// high: uphill one "M" right of its point, downhill its widest line left of
// it; the first line one line below the point.
TZURect RiquadroEtichetta(ZU_Dxf* dxf, const Etichetta& e, const cPoint2D& p, int lato, int h) {
  const int larghezza =
      std::max({TextExtent(dxf, e.nome).cx, TextExtent(dxf, e.riga2).cx, TextExtent(dxf, e.riga3).cx});
  const double x = p.x + (lato == 0 ? TextExtent(dxf, "M").cx : -larghezza);
  const double y = p.y - h;
  return TZURect(x, y, x + larghezza, y - 3 * h);
}

void ScriviEtichetta(ZU_Dxf* dxf, const Etichetta& e, const TZURect& r, int h) {
  const int x = Tronca(r.Left);
  dxf->TextOut(x, Tronca(r.Top), e.nome);
  DrawRichText(dxf, x, Tronca(r.Top - h), e.riga2, 0);
  DrawRichText(dxf, x, Tronca(r.Top - 2 * h), e.riga3, 0);
}

// The soil shown for a label: characteristic, or with the design values of
// the step (the font then turns maroon for the rest of the call).
std::optional<TERRENOBASE> TerrenoEtichetta(ZU_Dxf* dxf, std::int32_t indice, int step) {
  const TERRENOBASE* t = GetTerreno(indice);
  if (!t) return std::nullopt;
  if (step < 0 || OpzioniDisegno.valoriCarichi != 1 || !GetPasso(step)) return *t;
  TERRENOBASE progetto = GetTerrenoProgetto(indice, step);
  progetto.nome = t->nome;
  if (dxf->Canvas) {
    TFont f = dxf->Canvas->Font();
    f.color = kColoreValoriProgetto;
    dxf->Canvas->SetFont(f);
  }
  return progetto;
}

// Calls f(surface, side, point, texts, box) for every soil label of the
// layers as they stand, measured in the canvas font; h is the line height.
template <class F>
void PerOgniEtichetta(ZU_Dxf* dxf, int step, int h, F f) {
  for (int k = 0; k < Superfici.Count(); ++k) {
    const cSUPERFICIE& s = Superfici[k];
    for (int lato : {0, 1}) {
      if (lato == 1 && (s.SoloMonte == 1 || s.TerrenoValle == s.TerrenoMonte)) continue;
      const std::optional<TERRENOBASE> t = TerrenoEtichetta(dxf, lato == 0 ? s.TerrenoMonte : s.TerrenoValle, step);
      if (!t) continue;
      const Etichetta testi = TestiTerreno(*t);
      const cPoint2D& punto = lato == 0 ? s.MarcatoreMonte : s.MarcatoreValle;
      f(k, lato, punto, testi, RiquadroEtichetta(dxf, testi, punto, lato, h));
    }
  }
}

// The stretch of a layer boundary on a side that lies between xMin and xMax.
std::pair<cPoint2D, cPoint2D> TrattoVisibile(const cSUPERFICIE& s, int lato, double xMin, double xMax) {
  cPoint2D a = s.GetPuntoIniziale(lato), b = s.GetPuntoFinale(lato);
  if (a.x < xMin) a = cPoint2D(xMin, s.GetQuota(xMin));
  if (b.x > xMax) b = cPoint2D(xMax, s.GetQuota(xMax));
  return {a, b};
}

// The label points the user has not placed get their default place: uphill
// at the outer end of the boundary, downhill at its inner end, each at the
// level of the boundary above (the ground for the first).
void PiazzaEtichette(double xMin, double xMax) {
  double y = GetQuotaProfilo(xMax);
  for (cSUPERFICIE& s : Superfici)
    for (int lato : {0, 1}) {
      if (lato == 1 && s.SoloMonte == 1) continue;
      const auto [a, b] = TrattoVisibile(s, lato, xMin, xMax);
      cPoint2D& punto = lato == 0 ? s.MarcatoreMonte : s.MarcatoreValle;
      if (!Piazzato(punto)) punto = cPoint2D(lato == 0 ? b.x : a.x, y) * S();
      y = lato == 0 ? b.y : a.y;
    }
}

// The ground as a view at `step` shows it (DrawTerreno's arguments), for the
// time of f(xMin, xMax, phase): with results by phases, the downhill profile
// and the layers of the step's phase and excavation. The profile and the
// layers, label points included, are put back after.
template <class F>
void NelTerreno(int step, int usePhase, const double* xMin, const double* xMax, F f) {
  double x1 = xMin ? *xMin : XMinDefault();
  const double x2 = xMax ? *xMax : XMaxDefault();
  const std::optional<std::int32_t> fase = FaseDelPasso(step);
  const bool modoFase = usePhase && step != -1 && AnalisiPerFasi() && fase;
  Ripristina<cPolilinea> valle(ProfiloValle);
  Ripristina<Lista<cSUPERFICIE>> strati(Superfici);
  if (modoFase) {
    if (const cPolilinea* p = ProfiloFase(*fase)) ProfiloValle = *p;
    RicostruisciStrati(GetPasso(step)->AltezzaScavo);
    if (!xMin) x1 = XMinDefault();
  }
  f(x1, x2, modoFase ? *fase : -1);
}

struct LivelliFalda {
  double monte;
  double valle;
};

std::optional<LivelliFalda> FaldaDelPasso(int step) {
  LivelliFalda f{Falda.profonditaMonte, Falda.profonditaValle};
  if (OpzioniAnalisi.tipoAnalisi == ANALISI_FASI && step != -1) {
    const std::optional<std::int32_t> fase = FaseDelPasso(step);
    if (!fase || !IsElementoAttivo(FASE_FALDA, -1, *fase)) return std::nullopt;
    GetQuoteFalda(*fase, &f.monte, &f.valle);
  }
  return f;
}

}  // namespace

void DrawTerreno(ZU_Dxf* dxf, int step, int usePhase, const double* xMin, const double* xMax) {
  if (!dxf) return;
  SetPenStyle(dxf, psSolid);
  NelTerreno(step, usePhase, xMin, xMax, [&](double x1, double x2, int fase) {
    DrawRiempimentoStrati(dxf, fase, x1, x2);
    SetPenStyle(dxf, psSolid);
    DrawProfiloTerreno(dxf, -1);
    DrawColonnaStrati(dxf);
    DrawSuperfici(dxf, x1, x2);
    DrawEtichetteTerreni(dxf, step);
  });
  if (Lavoro.falda) DrawFalda(dxf, step);
  if (!xMin && !xMax && OpzioniDisegno.quotaParatia) QuotaAltezzaScavo(dxf);
}

std::vector<EtichettaTerreno> EtichetteTerreno(ZU_Dxf* dxf, int step, int usePhase, const double* xMin,
                                               const double* xMax) {
  std::vector<EtichettaTerreno> etichette;
  if (!dxf || !EtichetteTerreniVisibili()) return etichette;
  const TFont font = dxf->Canvas ? dxf->Canvas->Font() : TFont();
  UsaFontVista(dxf, 1);
  const int h = TextExtent(dxf, "M").cy;
  NelTerreno(step, usePhase, xMin, xMax, [&](double x1, double x2, int) {
    PiazzaEtichette(x1, x2);
    PerOgniEtichetta(dxf, step, h, [&](int k, int lato, const cPoint2D& punto, const Etichetta&, const TZURect& r) {
      etichette.push_back({k, lato, punto, r});
    });
  });
  if (dxf->Canvas) dxf->Canvas->SetFont(font);
  return etichette;
}

bool EtichetteTerreniNascoste = false;

bool EtichetteTerreniVisibili() { return OpzioniDisegno.caratteristicheStrati && !EtichetteTerreniNascoste; }

void DrawStrati(ZU_Dxf* dxf, int phase) {
  if (!dxf) return;
  const double x1 = XMinDefault(), x2 = XMaxDefault();
  {
    Ripristina<Lista<cSUPERFICIE>> strati(Superfici);
    if (phase != -1) RicostruisciStrati(GetHScavoFase(phase));
    DrawRiempimentoStrati(dxf, phase, x1, x2);
  }
  SetPen(dxf, RGB(128, 128, 128), psSolid, PenWidth(dxf), 0);
  {
    Ripristina<std::int32_t> etichette(OpzioniDisegno.caratteristicheStrati);
    OpzioniDisegno.caratteristicheStrati = 0;
    DrawColonnaStrati(dxf);
  }
  SetPenColor(dxf, clBlack);
}

void DrawRiempimentoStrati(ZU_Dxf* dxf, int phase, double xMin, double xMax) {
  if (!dxf) return;
  SetPenStyle(dxf, psSolid);
  for (int lato : {0, 1}) RiempiLato(dxf, lato, phase, xMin, xMax);
}

int IsStratoInFalda(int side, int layer, int phase) {
  if (layer < 0 || layer >= Superfici.Count() || (side != 0 && side != 1)) return 0;
  if (phase == -1) return side == 0 ? Superfici[layer].FaldaMonte : Superfici[layer].FaldaValle;
  if (!IsElementoAttivo(FASE_FALDA_STRATI, -1, phase)) return 0;
  const Lista<FaldaStrato>* lista = GetFaldaStrati(phase);
  if (!lista) return 0;
  const FaldaStrato f = GetFaldaStrato(*lista, layer);
  return side == 0 ? f.FaldaMonte : f.FaldaValle;
}

void DrawProfiloTerreno(ZU_Dxf* dxf, int mode) {
  if (!dxf) return;
  if (mode == -1) {
    DrawFasciaTerreno(dxf);
    return;
  }
  const double h = std::min(LarghezzaModello() * 0.0025 * S(), kMaxMarcatore);
  SetPen(dxf, kColoreProfilo, psSolid, 0, 1);
  SetBrush(dxf, RGB(255, 0, 0), bsSolid, 1);
  DisegnaProfilo(dxf, ProfiloMonte, mode == 1, true, h);
  DisegnaProfilo(dxf, ProfiloValle, mode == 1, false, h);
  RestorePenBrush(dxf, 1, 1);
}

void DrawFasciaTerreno(ZU_Dxf* dxf) {
  if (!dxf) return;
  const double t = LarghezzaModello() * 0.000025 * S();
  Tratteggia(dxf, Fascia(ProfiloMonte, t, true), t);
  SetPen(dxf, kColoreProfilo, psSolid, 0, 0);
  if (ProfiloMonte.Count()) ProfiloMonte.Draw(dxf, S());
  Tratteggia(dxf, Fascia(ProfiloValle, t, false), t);
  if (ProfiloValle.Count()) ProfiloValle.Draw(dxf, S());
  RestorePenBrush(dxf, 0, 1);
}

void DrawProfiloFase(ZU_Dxf* dxf, int phaseProfile, int edit) {
  const cPolilinea* p = ProfiloFase(phaseProfile);
  if (!dxf || !p || !p->Count()) return;
  const double h = LarghezzaModello() * 0.0025 * S();
  const TColor pennello = BrushColor(dxf), penna = PenColor(dxf);
  SetPenColor(dxf, kColoreProfilo);
  p->Draw(dxf, S());
  if (edit == 1) {
    SetBrushColor(dxf, RGB(255, 0, 0));
    p->DrawVertices(dxf, S(), h, 0);
    SetBrushColor(dxf, RGB(0, 0, 255));
    const cPoint2D u = p->Last() * S();
    dxf->Rectangle(Tronca(u.x - h), Tronca(u.y - h), Tronca(u.x + h), Tronca(u.y + h));
  }
  SetBrushColor(dxf, pennello);
  SetPenColor(dxf, penna);
}

void DrawColonnaStrati(ZU_Dxf* dxf) {
  if (!dxf) return;
  double y = 0.0;
  for (const cSUPERFICIE& s : Superfici) {
    const TERRENOBASE* t = s.Terreno(0);
    SetPen(dxf, t ? t->colore : clBlack, psSolid, 0, 0);
    dxf->LineR({0.0, y}, {0.0, y - s.Spessore}, S());
    y -= s.Spessore;
  }
  SetPenColor(dxf, clBlack);
}

void DrawSuperfici(ZU_Dxf* dxf, double xMin, double xMax) {
  if (!dxf) return;
  for (const cSUPERFICIE& s : Superfici)
    for (int lato : {0, 1}) {
      if (lato == 1 && s.SoloMonte == 1) continue;
      const auto [a, b] = TrattoVisibile(s, lato, xMin, xMax);
      dxf->LineR(a, b, S());
    }
  PiazzaEtichette(xMin, xMax);
}

void DrawEtichetteTerreni(ZU_Dxf* dxf, int step) {
  if (!dxf || !EtichetteTerreniVisibili()) return;
  UsaFontVista(dxf, 1);
  const TColor colore = dxf->Canvas ? dxf->Canvas->Font().color : clBlack;
  SetBkMode(dxf, TRANSPARENT);
  const int h = TextExtent(dxf, "M").cy;
  PerOgniEtichetta(dxf, step, h, [&](int, int, const cPoint2D&, const Etichetta& testi, const TZURect& r) {
    ScriviEtichetta(dxf, testi, r, h);
  });
  if (dxf->Canvas) {
    TFont f = dxf->Canvas->Font();
    f.color = colore;
    dxf->Canvas->SetFont(f);
  }
}

void DrawFalda(ZU_Dxf* dxf, int step) {
  if (!dxf) return;
  const std::optional<LivelliFalda> f = FaldaDelPasso(step);
  if (!f) return;
  const TColor penna = PenColor(dxf);
  SetPenColor(dxf, kColoreFalda);
  if (StessaQuota(f->monte, f->valle)) {
    if (ProfiloValle.Count() && ProfiloMonte.Count())
      dxf->LineR({ProfiloValle.Get(0).x, -f->monte}, {ProfiloMonte.Last().x, -f->monte}, S());
    SetPenColor(dxf, penna);
    return;
  }
  // Within the canvas's range: the symbol's strokes step down from them.
  const int yM = Tronca(SaturatingNeg(RoundToInt(f->monte * S(), 1.0)));
  const int yV = Tronca(SaturatingNeg(RoundToInt(f->valle * S(), 1.0)));
  dxf->LineR({0.0, -f->monte}, {6.0, -f->monte}, S());
  for (int i = 0; i < 8; ++i) dxf->Line(260 + 5 * i, yM - 5 * i, 340 - 5 * i, yM - 5 * i);
  dxf->LineR({-5.0, -f->valle}, {0.0, -f->valle}, S());
  for (int i = 0; i < 8; ++i) dxf->Line(-290 + 5 * i, yV - 5 * i, -210 - 5 * i, yV - 5 * i);
  UsaFontVista(dxf, 3);
  SetBkMode(dxf, TRANSPARENT);
  const cPoint2D punti[3] = {{0, 0}, {0, yM}, {0, yV}};
  DrawQuota(dxf, punti, 3, 0, Tronca(-500 - OpzioniDisegno.distQuoteVertSuccessive), LUNG2, 0, FontVista(dxf, 3),
            {}, 1, 1.0, 0, nullptr);
  SetPenColor(dxf, penna);
}
