// The stem wall's reinforcement: the stem with its bars in place (also in
// the wall's view, grey and moved to the elevation), the distribution bars
// as dots along the faces and the plinth with the ties between the rows,
// the bar schedule (each bar detached, thick, with its labels) and the
// stem's utilisation diagram. Everything persistent lies in the stem bars.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "drawing/DisegnaArmature.h"
#include "drawing/Disegno_comune.h"
#include "foundation/U_libgeom.h"
#include "foundation/Zu_quota.h"
#include "foundation/Zu_unita.h"
#include "foundation/Zu_utility.h"
#include "model/Armatura.h"
#include "model/CampiSezioni.h"
#include "model/Conversioni.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/OpzioniSLE.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/SezioneCostruibile.h"
#include "model/Tipologia.h"
#include "model/VerificheAQuota.h"
#include "model/VerificheMuro.h"

namespace {

constexpr std::int32_t kSagomaRipartitori = 4;
constexpr std::int32_t kSagomaGanci = 5;
constexpr std::int32_t kSagomaGanciBis = 9;
// The distribution-bar label hangs on a leader this long.
constexpr double kRichiamo = 25;

double S() { return ScalaDisegno; }
int R(double v) { return RoundToInt(v, 1); }
int T(double v) { return Tronca(v); }

bool IsGancio(const FERRO_MURO& f) { return f.sagoma == kSagomaGanci || f.sagoma == kSagomaGanciBis; }

// The stem bars in use: the list, cut to the stored count.
std::size_t FerriInUso() {
  return std::min(FerriMuro.size(), std::size_t(std::max(ArmaturaParatia.nFerriMuro, 0)));
}

int Vertici(const FERRO_MURO& f) { return std::clamp(f.nVertici, 0, FERRO_MURO::kMaxVertici); }

// A polygon in metres moved by v (m), offset inward by the bars' cover and
// turned into drawing units.
cPoligono Interno(cPoligono p, cPoint2D v) {
  p += v;
  cPoligono q = p.Offset(OpzioniArmature.copriferroMuro / 100);
  q *= S();
  return q;
}

// Whether the cover leaves room inside a four-sided outline: shrunk by it,
// an outline with no width collapses to two vertices, and one narrower than
// its two covers turns over.
bool HaSpazio(const cPoligono& interno) { return interno.Count() >= 4 && interno.Area() > 0; }

// The dots along side da-a of the outline inside the cover, `passo` apart;
// none where the cover leaves no room, nor for a cover no window gives (a
// damaged file's, which may turn the outline out to any size).
cPolilinea Lato(const cPoligono& p, int da, int a, double passo) {
  cPolilinea l;
  if (!HaSpazio(p) || !limiti::kCopriferro.Contiene(OpzioniArmature.copriferroMuro)) return l;
  l.Add(*p.Get(da));
  l.Add(*p.Get(a));
  l.Subdivide(passo, false);
  return l;
}

// "12f16": a bar count and its diameter (mm), for a Symbol font.
std::string NumeroDiametro(double n, double d) { return NumeroFisso(n, 0) + "f" + NumeroFisso(d, 0); }

std::string Lunghezza(double l) { return "(T=" + NumeroFisso(l, 0) + ")"; }

}  // namespace

bool HasGanci() {
  for (std::size_t i = 0; i < FerriInUso(); ++i)
    if (IsGancio(FerriMuro[i])) return true;
  return false;
}

void DisegnaArmature::DrawMuro(ZU_Dxf* dxf) {
  const StatoCanvas stato(dxf);
  DrawMuroContorno(dxf, false);
  for (std::size_t i = 0; i < FerriInUso(); ++i)
    if (FerriMuro[i].sagoma != kSagomaRipartitori) DrawFerroMuro(dxf, int(i), 0);
  if (VistaArmature.MostraImpegno) DrawImpegnoMuro(dxf);
  CurrentLayer = 0;
}

void DisegnaArmature::DrawMuroContorno(ZU_Dxf* dxf, bool vista) {
  if (!ConMuro()) return;
  SetBrush(dxf, clWhite, bsSolid, 1);
  SetPen(dxf, clBlack, psSolid, 0, 1);
  cPoligono P = MuroDisegnato().GetPoligono(MURO_CON_FONDAZIONE);
  if (vista && !NonPiazzata(XParatia()) && XParatia() != 0) P += cPoint2D(XParatia() / S(), 0);
  LayerArmatura(kLayerSezione);
  P.Draw(dxf, S(), cPoint2D());
  RestorePenBrush(dxf, 1, 1);
  DrawFerriMuro(dxf, vista);
}

void DisegnaArmature::DrawFerriMuro(ZU_Dxf* dxf, bool vista) {
  if (FerriInUso() == 0) return;
  LayerArmatura(kLayerFerri);
  SetPen(dxf, vista ? clGray : clBlack, psSolid, 0, 1);
  const cPoint2D V = vista && !NonPiazzata(XParatia()) ? cPoint2D(XParatia(), 0) : cPoint2D();
  int s = 0;
  bool ripartitori = false;
  for (std::size_t i = 0; i < FerriInUso(); ++i) {
    const FERRO_MURO& f = FerriMuro[i];
    if (IsGancio(f)) continue;
    cPolilinea linea(f.vertici.data(), Vertici(f));
    for (int j = 0; j < linea.Count(); ++j) linea.Get(j) += V;
    linea.Draw(dxf, 1);
    if (f.sagoma == kSagomaRipartitori) {
      s = f.nTondini;
      ripartitori = true;
    }
  }
  if (!ripartitori || s <= 0) {
    RestorePenBrush(dxf, 0, 1);
    return;
  }
  const double D = OpzioniArmature.diametroStaffeMuro;
  const int t = vista ? 0 : s;
  const cPoligono Q = Interno(MuroDisegnato().GetPoligono(MURO_SOLO_PARAMENTO), V * (1 / S()));
  cPolilinea d = Lato(Q, 3, 0, s), e = Lato(Q, 2, 1, s);
  SetBrush(dxf, clBlack, bsSolid, 1);
  for (int i = 0; i < std::min(d.Count(), e.Count()); ++i) {
    for (cPoint2D* p : {&d.Get(i), &e.Get(i)}) *p = cPoint2D(R(p->x), R(p->y));
  }
  d.DrawVertices(dxf, 1, D / 20, 1);
  e.DrawVertices(dxf, 1, D / 20, 1);
  DrawGanci(dxf, d, e, D, t, 1);
  // The plinth's own dots, beside the stem's base; a stem without an outline
  // has neither.
  const MURO& m = MuroDisegnato();
  if (m.IsParamentoValido() && R(m.larghezzaFondazione * 100) != R(m.GetSpessoreParamento(m.altezza) * 100)) {
    const double H = m.altezza, a = m.spessoreTesta;
    const double xL = -a / 2 - TanGradi(m.inclinazioneEsterna) * H;
    const double xR = a / 2 + TanGradi(m.inclinazioneInterna) * H;
    DrawPartePlinto(dxf, -m.larghezzaFondazione / 2, xL, V, s, D, t, 0);
    DrawPartePlinto(dxf, xR, m.larghezzaFondazione / 2, V, s, D, t, -1);
  }
  RestorePenBrush(dxf, 1, 1);
  SetPenColor(dxf, clBlack);
}

// The dots of one side of the plinth, between abscissas xa and xb (m), on
// its bottom and top rows, with the ties between them.
void DisegnaArmature::DrawPartePlinto(ZU_Dxf* dxf, double xa, double xb, cPoint2D V, double s, double D, int t,
                                      int modo) {
  // Where the stem's base reaches past the plinth's edge (a stored plinth
  // narrower than the base) that side has no plinth of its own.
  if (xb <= xa) return;
  const double Htot = MuroDisegnato().GetAltezzaTotale(), H = MuroDisegnato().altezza;
  const cPoint2D quadro[4] = {{xa, -Htot}, {xb, -Htot}, {xb, -H}, {xa, -H}};
  const cPoligono Q = Interno(cPoligono(quadro, 4), V * (1 / S()));
  const cPolilinea d = Lato(Q, 0, 1, s), e = Lato(Q, 3, 2, s);
  SetBrush(dxf, clBlack, bsSolid, 0);
  d.DrawVertices(dxf, 1, D / 20, 1);
  e.DrawVertices(dxf, 1, D / 20, 1);
  DrawGanci(dxf, d, e, D, t, modo);
}

void DisegnaArmature::DrawGanci(ZU_Dxf* dxf, const cPolilinea& d, const cPolilinea& e, double D, int spaziatura,
                                int modo) {
  if (d.Count() == 0) return;
  if (OpzioniArmature.ganci != 0 && HasGanci()) {
    const int rp = R(0.05 * D), rm = R(-0.05 * D), tp = R(0.1 * D), tm = R(-0.1 * D);
    for (int i = 0; i < std::min(d.Count(), e.Count()); ++i) {
      const cPoint2D a = d.Get(i), b = e.Get(i);
      const cPoint2D gancio[6] = {a + cPoint2D(tp, rm), a + cPoint2D(rm, rm), a + cPoint2D(rm, rp),
                                  b + cPoint2D(rp, rm), b + cPoint2D(rp, rp), b + cPoint2D(tm, rp)};
      dxf->PolylineR(gancio, 5, 1);
    }
  }
  if (spaziatura == 0 || modo == 0) return;
  if (modo == 1 && e.Count() < 2) return;
  SetBkMode(dxf, TRANSPARENT);
  UsaFontVista(dxf, 1);
  const int h = TextExtent(dxf, "M").cy;
  const cPoint2D A = modo == 1 ? e.Get(1) : d.Last();
  const cPoint2D B = A + cPoint2D(kRichiamo, 0);
  dxf->LineR(A, B, 1);
  LayerArmatura(kLayerTesto);
  DrawRichTextR(dxf, B + cPoint2D(kRichiamo - h, h),
                "__S f__S" + FormatInUnit(D, LUNG3, 0) + "/" + FormatInUnit(spaziatura, LUNG2, 0), 0);
  LayerArmatura(kLayerFerri);
}

void DisegnaArmature::DrawFerroMuro(ZU_Dxf* dxf, int index, int highlight, const FERRO_MURO* ferro) {
  if (!ferro) {
    if (index < 0 || std::size_t(index) >= FerriInUso()) return;
    ferro = &FerriMuro[std::size_t(index)];
  }
  const FERRO_MURO& f = *ferro;
  const int n = Vertici(f);
  if (n == 0) return;
  LayerArmatura(kLayerFerri);
  SetPen(dxf, highlight ? clRed : clBlack, psSolid, R(0.1 * f.diametro), 0);
  cPoint2D p[FERRO_MURO::kMaxVertici];
  for (int j = 0; j < n; ++j) p[j] = f.vertici[std::size_t(j)] + f.origine;
  dxf->PolylineR(p, n - 1, 1);
  SetPenColor(dxf, clBlack);
  if (f.sagoma != kSagomaRipartitori) DrawQuoteFerroMuro(dxf, p, f);
}

void DisegnaArmature::DrawQuoteFerroMuro(ZU_Dxf* dxf, const cPoint2D* p, const FERRO_MURO& f) {
  const int n = Vertici(f);
  // The segment the side names, n for none: a file may hold any side, the
  // least whole number too, whose opposite no int holds.
  const std::int64_t lato = std::abs(std::int64_t(f.latoQuota));
  const int k = lato < n ? int(lato) : n;
  // The labels stand a bar's thickness off it; a diameter no window gives
  // moves them by none.
  const int s0 = limiti::kDiametroFerroMuro.Contiene(f.diametro) ? R(f.diametro / 10) : 0;
  LayerArmatura(kLayerTesto);
  SetBkMode(dxf, TRANSPARENT);
  SetTextAlign(dxf, TA_CENTER | TA_TOP);
  if (font.quoteParziali) SetCanvasFont(dxf->Canvas, 0, font.quoteParziali);
  if (IsGancio(f)) {
    // A latoQuota from a file may name no vertex: then no label.
    if (k >= n) return;
    const std::string t1 = NumeroDiametro(f.nTondini, f.diametro);
    const TSize c = TextExtent(dxf, t1);
    SetTextAlign(dxf, TA_LEFT | TA_TOP);
    const int y = T(p[k].y - c.cy / 10);
    dxf->TextOut(T(p[k].x + c.cx / 10), y, t1);
    if (font.quoteParziali) {
      TFont arial = *font.quoteParziali;
      arial.name = "Arial";
      SetCanvasFont(dxf->Canvas, 0, &arial);
    }
    dxf->TextOut(T(p[k].x + c.cx + c.cx / 10), y, "/mq");
    return;
  }
  // The total label stands along segment k, which a file may not have.
  if (k + 1 < n) {
    const double L = (p[k + 1] - p[k]).Length();
    std::string totale = NumeroDiametro(f.nTondini, f.diametro);
    if (OpzioniFerriMuro.quotaFerri) totale += Lunghezza(f.GetLunghezza());
    if (L != 0) {
      RuotaFontQuota(dxf, p[k], p[k + 1], f.bloccato, f.latoQuota, font.quoteTotali);
      const TSize c = TextExtent(dxf, totale);
      const int m = std::max(s0, c.cy / 10);
      const double v = f.latoQuota > 0 ? -m : c.cy + m;
      dxf->TextOutR(ToGlobalFrame(p[k], p[k + 1], cPoint2D(R(L / 2), v)), totale);
    }
  }
  if (!VistaArmature.DettagliFerri) return;
  SetTextAlign(dxf, TA_CENTER | TA_TOP);
  for (int i = 0; i + 1 < n; ++i) {
    const double Li = (p[i + 1] - p[i]).Length();
    if (Li < 1) continue;
    // A length past what a whole number holds (a damaged vertex's) is none.
    const std::int32_t l = R(Li);
    const std::string t = Stampabile(Li) && l != INT32_MAX ? std::to_string(l) : kNumeroNonCalcolabile;
    const int girato = RuotaFontQuota(dxf, p[i], p[i + 1], f.bloccato, f.latoQuota, font.quoteParziali);
    const TSize c = TextExtent(dxf, t);
    const int m = std::max(s0, c.cy / 10);
    double v;
    if (f.latoQuota > 0)
      v = girato ? m : c.cy + m;
    else
      v = girato ? -c.cy - m : -m;
    const cPoint2D q = ToGlobalFrame(p[i], p[i + 1], cPoint2D(R(Li / 2), v));
    dxf->TextOut(T(q.x), T(q.y), t);
  }
}

int RuotaFontQuota(ZU_Dxf* dxf, cPoint2D P, cPoint2D Q, int fisso, int lato, const TFont* font) {
  int escapement = 0, girato = 0;
  if (Q.x - P.x == 0) {
    escapement = -900;
    girato = Q.y < P.y ? 1 : 0;
  } else if (Q.y - P.y == 0) {
    girato = Q.x < P.x ? 1 : 0;
  } else {
    double h = std::atan2(P.y - Q.y, Q.x - P.x) * 1800 / std::numbers::pi;
    auto gira = [&](bool quando) {
      if (!quando) return;
      h += 1800;
      girato = 1;
    };
    if (fisso == 1) {
      gira((h > -1800 && h < -900) || (h > 900 && h < 1800));
    } else if (fisso == 0) {
      gira(h > 900 && h < 1800);
      if (lato > 0) gira((h > 0 && h < 900) || (h > -1800 && h < -900));
    }
    escapement = TruncInt(h);
  }
  if (dxf && font) SetCanvasFont(dxf->Canvas, escapement, font);
  return girato;
}

cPoint2D DisegnaArmature::GetFerriMuroExtent() const {
  cPoint2D e;
  for (std::size_t i = 0; i < FerriInUso(); ++i) {
    e.x = std::max(e.x, FerriMuro[i].origine.x);
    e.y = std::min(e.y, FerriMuro[i].origine.y);
  }
  return e;
}

std::vector<double> GetNodiMuro() {
  int scelto = -1;
  std::int32_t nodi = -1;
  for (std::size_t k = 0; k < NumeroPassiMemorizzati(); ++k) {
    if (PassiAnalisi[k].NumeroNodi > nodi) {
      nodi = PassiAnalisi[k].NumeroNodi;
      scelto = int(k);
    }
  }
  std::vector<double> livelli;
  if (scelto < 0 || std::size_t(scelto) >= RisSollecitazioni.size()) return livelli;
  const auto& s = RisSollecitazioni[std::size_t(scelto)];
  for (std::size_t j = 0; j < std::min<std::size_t>(s.size(), std::size_t(std::max(nodi, 0))); ++j) {
    if (!SezioneDelMuro(s[j].Y)) break;
    livelli.push_back(s[j].Y);
  }
  return livelli;
}

double ValoreImpegnoNodo(int node, int riga, int tipo, double apertura) {
  const VERIFICA_SEZIONE* v = GetRecord(RisVerifiche, riga, node);
  if (!v) return 0.0;
  const int n = int(NumeroPassiMemorizzati());
  return ValoreImpegnoRecord(*v, node, riga == n ? 1 : riga == n + 1 ? 2 : 0, tipo, apertura, nullptr);
}

double ValoreImpegnoRecord(const VERIFICA_SEZIONE& v, int node, int inviluppo, int tipo, double apertura,
                           SceltaPassi scelta) {
  const int diagramma = VistaArmature.DiagrammaImpegno;
  const bool ultima = (diagramma == 2 || diagramma == 3) && inviluppo == 1;
  const bool esercizio = diagramma >= 4 && diagramma <= 8 && inviluppo == 2;
  const double* quota = Elemento(RisultatiAnalisi.QuoteNodi, node);
  if (!(ultima || esercizio) || !quota) return ValoreImpegno(v, diagramma, tipo, apertura);
  const double y = *quota / 100;
  const std::optional<VERIFICA_SEZIONE> g = ultima ? VerificaUltimaAQuota(y, scelta) : VerificaEsercizioAQuota(y, scelta);
  return g ? ValoreImpegno(*g, diagramma, tipo, apertura) : std::numeric_limits<double>::quiet_NaN();
}

void DisegnaArmature::DrawImpegnoMuro(ZU_Dxf* dxf) {
  if (!Lavoro.risultatiArmature) return;
  const int step = PassoMostrato(), env = InviluppoMostrato();
  const PASSO_ANALISI* p = GetPasso(step);
  if (!env && !p) return;
  const TZURect& area = rettangoliMuro[0];
  const double W = area.Right - area.Left;
  LayerArmatura(kLayerSezione);
  SetBrush(dxf, TColor(VistaArmature.ColoreSfondoImpegno), bsSolid, 1);
  SetPen(dxf, clBlack, psSolid, 0, 1);
  area.Draw(dxf, 1, 0);
  if (!VerificheMostrate()) {
    RestorePenBrush(dxf, 1, 1);
    return;
  }
  SetBrush(dxf, clRed, bsSolid, 0);
  const int tipo = TipoVerifica(0, nullptr);
  std::vector<VERIFICA_SEZIONE> propria;
  const std::vector<VERIFICA_SEZIONE>* righe = RigaMostrata(propria);
  const double limite = env ? APERTURA_ILLIMITATA : OpzioniSLE[1].GetLimiteApertura(*p);
  const std::vector<double> l = GetNodiMuro();
  const int diagramma = VistaArmature.DiagrammaImpegno;
  for (std::size_t j = 0; j < l.size(); ++j) {
    const double y = -l[j] * 100;
    const double sopra = j == 0 ? 0.0 : (l[j] - l[j - 1]) * 100 / 2;
    const double sotto = j + 1 == l.size() ? 0.0 : (l[j + 1] - l[j]) * 100 / 2;
    double apertura = 0.0;
    if (ConApertura(diagramma, tipo)) {
      const RISULTATO_FESSURE* f = env ? nullptr : RecordFessure(step, int(j));
      apertura = env == 2                ? RapportoAperturaInviluppo(l[j], scelta)
                 : f && f->Verificata() ? RapportoApertura(f->wk, limite)
                                        : 0.0;
    }
    const VERIFICA_SEZIONE* record = righe ? Elemento(*righe, int(j)) : nullptr;
    const double v = diagramma == IMPEGNO_FESSURAZIONE ? apertura
                     : record ? ValoreImpegnoRecord(*record, int(j), env, tipo, apertura, scelta)
                              : 0.0;
    // A check not computed here draws no bar.
    if (std::isnan(v)) continue;
    const bool oltre = v > 1;
    SetBrush(dxf, oltre ? clRed : TColor(VistaArmature.ColoreImpegno), bsSolid, 0);
    const double lungo = oltre ? W : v * W;
    cPoligono(area.Left + lungo, y + sopra, area.Left, y - sotto).Draw(dxf, 1, cPoint2D());
  }
  RestorePenBrush(dxf, 1, 1);
}
