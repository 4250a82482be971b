#include "model/Carico.h"

#include <algorithm>
#include <cctype>

#include "foundation/Zu_lingua.h"
#include "foundation/Zu_stream.h"
#include "foundation/Zu_utility.h"
#include "model/Dati.h"

Lista<CARICO> CarichiParatia;
Lista<CARICO> CarichiProfilo;
Lista<CARICO> CarichiFalda;

namespace {

constexpr double kIntensitaNuovoCarico = 1000.0;
// How far a new profile load reaches from where it is drawn, m.
constexpr double kLarghezzaNuovoCarico = 0.5;
// A downhill profile load stops this far short of the wall face, m.
constexpr double kLimiteValle = -0.01;
// Levels of a distributed load are compared at a tenth of a millimetre.
constexpr double kScalaQuote = 10000.0;

// Where a new profile load drawn at x must end on its side of the wall.
double LimiteProfilo(double x) {
  if (x <= 0) return kLimiteValle;
  // An empty uphill profile gives no limit.
  return ProfiloMonte.Count() > 0 ? ProfiloMonte.Last().x : x + kLarghezzaNuovoCarico;
}

bool InIntervallo(double v, double lo, double hi) { return v >= lo && v <= hi; }

void WritePunto(ZuWriter& w, const cPoint2D& p) {
  w.WriteDouble(p.x);
  w.WriteDouble(p.y);
}

void ReadPunto(ZuReader& r, cPoint2D& p) {
  r.ReadDouble(p.x);
  r.ReadDouble(p.y);
}

}  // namespace

void CARICO::InitDefault(int nuovo, double x, double y, std::int32_t cond) {
  switch (nuovo) {
    case NUOVO_CONCENTRATO_PARATIA:
      condizione = cond;
      tipo = CARICO_CONCENTRATO;
      suProfilo = 0;
      punto.y = y;
      fx = kIntensitaNuovoCarico;
      fy = 0;
      momento = 0;
      break;
    case NUOVO_DISTRIBUITO_PARATIA:
      condizione = cond;
      tipo = CARICO_DISTRIBUITO;
      suProfilo = 0;
      p1.y = y;
      p2.y = -Dimensioni.altezzaFuoriTerra;
      q1 = q2 = kIntensitaNuovoCarico;
      break;
    case NUOVO_CARICO_PROFILO:
      condizione = cond;
      tipo = CARICO_CONCENTRATO;
      suProfilo = 1;
      punto.x = x;
      fx = 0;
      fy = kIntensitaNuovoCarico;
      p1.x = x;
      p2.x = std::min(x + kLarghezzaNuovoCarico, LimiteProfilo(x));
      q1 = q2 = kIntensitaNuovoCarico;
      break;
    default:
      break;
  }
}

int CARICO::ScaleValori(double k) {
  if (IsConcentrato()) {
    momento *= k;
    fx *= k;
    fy *= k;
    return 1;
  }
  q1 *= k;
  q2 *= k;
  return 0;
}

int CARICO::IsSullaParatia() const {
  const double h = Lavoro.tipoProblema == PROBLEMA_VERIFICA ? Dimensioni.altezzaTotale
                                                             : Dimensioni.altezzaFuoriTerra;
  if (IsConcentrato()) return InIntervallo(punto.y, -h, 0) ? 1 : 0;
  return InIntervallo(p1.y, -h, 0) && InIntervallo(p2.y, -h, 0) ? 1 : 0;
}

int CARICO::GetLato() const {
  if (IsConcentrato()) return punto.x >= 0 ? LATO_MONTE : LATO_VALLE;
  if (p1.x >= 0) return LATO_MONTE;
  return p2.x <= 0 ? LATO_VALLE : LATO_ENTRAMBI;
}

std::string CARICO::GetTipoLabel(int maiuscolo) const {
  const bool inglese = Lingua == 1;
  std::string s = IsConcentrato() ? (inglese ? "Concentrated" : "Concentrato")
                                  : (inglese ? "Distributed" : "Distribuito");
  if (maiuscolo)
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
  return s;
}

double CARICO::GetValore(double y) const {
  const std::int32_t iy = RoundToInt(y, kScalaQuote);
  const std::int32_t iy1 = RoundToInt(p1.y, kScalaQuote);
  const std::int32_t iy2 = RoundToInt(p2.y, kScalaQuote);
  if (iy > iy1 || iy < iy2) return 0;
  // A load of no height would divide by zero; its one level carries q1.
  if (iy1 == iy2) return q1;
  return q2 + (q1 - q2) / (p1.y - p2.y) * (y - p2.y);
}

void CARICO::Write(ZuWriter& w) const {
  w.WriteInt32(tipo);
  w.WriteInt32(suProfilo);
  w.WriteInt32(condizione);
  w.WriteZeros(4);
  WritePunto(w, p1);
  WritePunto(w, p2);
  w.WriteDouble(q1);
  w.WriteDouble(q2);
  WritePunto(w, punto);
  w.WriteDouble(momento);
  w.WriteDouble(fx);
  w.WriteDouble(fy);
}

bool CARICO::Read(ZuReader& r) {
  CARICO c;
  r.ReadInt32(c.tipo);
  r.ReadInt32(c.suProfilo);
  r.ReadInt32(c.condizione);
  r.Skip(4);
  ReadPunto(r, c.p1);
  ReadPunto(r, c.p2);
  r.ReadDouble(c.q1);
  r.ReadDouble(c.q2);
  ReadPunto(r, c.punto);
  r.ReadDouble(c.momento);
  r.ReadDouble(c.fx);
  r.ReadDouble(c.fy);
  if (!r.Ok()) return false;
  *this = c;
  return true;
}

void WriteItem(ZuWriter& w, const CARICO& c) { c.Write(w); }
bool ReadItem(ZuReader& r, CARICO& c) { return c.Read(r); }
