/*
 * Holds the wall's table of capping beams and moves it to and from the project file. The table is
 * either empty or 32 beams long, while the count in use lives apart in `Lavoro`, so code that
 * walks the beams must respect both. InitCordoli copies the wall type's section into beam 0, so
 * `Tipologia` has to be set before it runs.
 */
#include "model/Cordoli.h"

#include <algorithm>
#include <cmath>

#include "foundation/Zu_stream.h"
#include "foundation/Zu_utility.h"
#include "model/Dati.h"
#include "model/Tipologia.h"

std::vector<CORDOLO> Cordoli;

namespace {

// Half a beam's height, cm, in metres.
constexpr double kMezzoCmInM = 0.005;

}  // namespace

double QuotaFilaSuCordolo(const CORDOLO& cordolo, std::int32_t numero) {
  // A first concrete beam at level 0 and 50 cm high gives 0 + 0.005 * 50 = 0.25 m.
  if (numero == 1 && cordolo.Materiale == CORDOLO_CA) return cordolo.Quota + kMezzoCmInM * cordolo.Altezza;
  return cordolo.Quota;
}

bool CordoliInOrdine(double quotaPrima, double quotaDopo) {
  // A position that is not a number is no place in the order: the beam's
  // own rule refuses it.
  if (std::isnan(quotaPrima) || std::isnan(quotaDopo)) return true;
  return !(Millimetri(quotaPrima) > Millimetri(quotaDopo));
}

void CORDOLO::Write(ZuWriter& w) const {
  w.WriteDouble(Quota);
  w.WriteInt32(Materiale);
  w.WriteZeros(4);
  for (double v : {Base, Altezza, Area, ModuloResistenza}) w.WriteDouble(v);
  w.WriteInt32(Presente);
  w.WriteZeros(4);
}

bool CORDOLO::Read(ZuReader& r) {
  CORDOLO t;
  r.ReadDouble(t.Quota);
  r.ReadInt32(t.Materiale);
  r.Skip(4);
  for (double* v : {&t.Base, &t.Altezza, &t.Area, &t.ModuloResistenza}) r.ReadDouble(*v);
  r.ReadInt32(t.Presente);
  r.Skip(4);
  if (!r.Ok()) return false;
  *this = t;
  return true;
}

int InitCordoli(std::int32_t n) {
  Cordoli.assign(NUMERO_CORDOLI, CORDOLO());
  Lavoro.nCordoli = std::clamp(n, 0, NUMERO_CORDOLI);
  Cordoli[0].Quota = 0.0;
  Cordoli[0].Base = Tipologia.baseCordolo;
  Cordoli[0].Altezza = Tipologia.altezzaCordolo;
  return 1;
}

void FreeCordoli() { std::vector<CORDOLO>().swap(Cordoli); }

CORDOLO* GetCordolo(std::int32_t indice) {
  if (indice < 0 || std::size_t(indice) >= Cordoli.size()) return nullptr;
  return &Cordoli[std::size_t(indice)];
}

void WriteCordoli(ZuWriter& w) {
  // The count is raised to 0 before the cast, since a negative one would become a huge size_t.
  const std::size_t n = std::min(Cordoli.size(), std::size_t(std::max(Lavoro.nCordoli, 0)));
  for (std::size_t i = 0; i < n; ++i) Cordoli[i].Write(w);
}

bool ReadCordoli(ZuReader& r, std::int32_t n) {
  if (n < 0 || n > NUMERO_CORDOLI) r.Fail();
  if (!r.Ok()) return false;
  // Reading into a copy keeps the table whole on a short read; the beams from n on keep what they
  // held.
  std::vector<CORDOLO> letti = Cordoli;
  if (letti.empty()) letti.assign(NUMERO_CORDOLI, CORDOLO());
  for (std::int32_t i = 0; i < n; ++i)
    if (!letti[std::size_t(i)].Read(r)) return false;
  Cordoli.swap(letti);
  return true;
}
