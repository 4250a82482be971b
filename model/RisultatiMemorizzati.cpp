/*
 * Reads and writes the fixed-size records of bearing capacity, rigid body, model elements and
 * capping beams, and answers two queries on behalf of the checks. Each writer and its reader walk
 * the same fields in the same order; two of the records share one list of field addresses, so
 * their order is set in a single place. Both queries withhold the record of a step of no kind.
 */
#include "model/RisultatiMemorizzati.h"

#include <cmath>

#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "model/U_defcombinazioni.h"

namespace {

// The 22 doubles of a rigid-body record in stored order.
template <class C, class D = std::conditional_t<std::is_const_v<C>, const double*, double*>>
std::array<D, 22> DoppiCorpoRigido(C& c) {
  // C is deduced as const for the writer and non-const for the reader, and the pointer type
  // follows. The 22 doubles make the 176 bytes of kStoredSize.
  return {&c.SVecchia,       &c.riservato1[0], &c.riservato1[1],  &c.riservato1[2],
          &c.riservato1[3],  &c.riservato1[4], &c.RVecchia,       &c.riservato7,
          &c.YS,             &c.riservato9[0], &c.riservato9[1],  &c.YR,
          &c.Mr,             &c.Ms,            &c.FSRibaltamento, &c.FSScorrimento,
          &c.FSRibaltamentoSpinte, &c.FSScorrimentoSpinte, &c.S, &c.riservato19[0],
          &c.riservato19[1], &c.R};
}

// The doubles of a capping-beam record from the stirrup spacing on.
template <class A, class D = std::conditional_t<std::is_const_v<A>, const double*, double*>>
std::array<D, 23> DoppiCordolo(A& a) {
  // These 184 bytes follow 40 written field by field, 224 in all. The two cotangents must stay
  // last, since the older 208-byte form simply ends before them.
  return {&a.sst,  &a.Mh,   &a.Th,   &a.Mv,   &a.Tv,   &a.s1,    &a.s2,    &a.s3,
          &a.s4,   &a.Muh,  &a.Muv,  &a.FSh,  &a.FSv,  &a.VR0h,  &a.VR0v,  &a.VR1h,
          &a.VR1v, &a.VR2h, &a.VR2v, &a.FSTh, &a.FSTv, &a.cotgh, &a.cotgv};
}

}  // namespace

std::optional<PORTANZA_PASSO> GetPortanzaPasso(std::int32_t k) {
  // The design capacity was factored by the step's kind: a step of no kind
  // has none a check may read.
  if (PassoSenzaTipo(k)) return std::nullopt;
  const cRisPortanza* b = Elemento(RisultatiPortanza, k);
  // Only the first value marks a missing result; the smaller of the two then governs, so 1200 and
  // 1000 give 1000.
  if (!b || b->progetto.x < 0) return std::nullopt;
  PORTANZA_PASSO p{.progetto = std::min(b->progetto.x, b->progetto.y)};
  const std::vector<SOLLECITAZIONI_NODO>* s = Elemento(RisSollecitazioni, k);
  // No force at the toe of an element whose width is not known.
  const double w = Tipologia.GetInterasseEffettivo();
  // Otherwise `sforzo` stays unset, which HaDomanda reads as no demand on the toe.
  if (s && !s->empty() && std::isfinite(w)) p.sforzo = s->back().N * w;
  return p;
}

void WriteItem(ZuWriter& w, const cRisPortanza& p) {
  for (const cPoint2D* q : {&p.laterale, &p.punta, &p.motore, &p.progetto}) WriteItem(w, *q);
}

bool ReadItem(ZuReader& r, cRisPortanza& p) {
  for (cPoint2D* q : {&p.laterale, &p.punta, &p.motore, &p.progetto}) ReadItem(r, *q);
  return r.Ok();
}

void WriteItem(ZuWriter& w, const CORPO_RIGIDO& c) {
  for (const double* v : DoppiCorpoRigido(c)) w.WriteDouble(*v);
}

bool ReadItem(ZuReader& r, CORPO_RIGIDO& c) {
  for (double* v : DoppiCorpoRigido(c)) r.ReadDouble(*v);
  return r.Ok();
}

void WriteItem(ZuWriter& w, const ELEMENTO& e) {
  // Two words of zeros, the link and the gap after it, bring the area to offset 8.
  w.WriteZeros(4);
  w.WriteZeros(4);
  w.WriteDouble(e.A);
  w.WriteDouble(e.In);
  for (std::int32_t v : {e.nodoI, e.nodoJ, e.tipo}) w.WriteInt32(v);
  // The three integers end at offset 36; this word brings the modulus to 40.
  w.WriteZeros(4);
  for (double v : {e.E, e.kv, e.gamma, e.riservato[0], e.riservato[1]}) w.WriteDouble(v);
}

bool ReadItem(ZuReader& r, ELEMENTO& e) {
  r.Skip(8);
  r.ReadDouble(e.A);
  r.ReadDouble(e.In);
  for (std::int32_t* v : {&e.nodoI, &e.nodoJ, &e.tipo}) r.ReadInt32(*v);
  r.Skip(4);
  for (double* v : {&e.E, &e.kv, &e.gamma, &e.riservato[0], &e.riservato[1]}) r.ReadDouble(*v);
  return r.Ok();
}

void WriteItem(ZuWriter& w, const ARMATURA_CORDOLO& a) {
  // Written one by one because integers lie between these doubles.
  w.WriteDouble(a.dv);
  w.WriteDouble(a.dh);
  w.WriteInt32(a.nv);
  w.WriteInt32(a.nh);
  w.WriteDouble(a.dst);
  w.WriteInt32(a.Nbh);
  w.WriteInt32(a.Nbv);
  for (const double* v : DoppiCordolo(a)) w.WriteDouble(*v);
}

bool ReadItem(ZuReader& r, ARMATURA_CORDOLO& a) {
  r.ReadDouble(a.dv);
  r.ReadDouble(a.dh);
  r.ReadInt32(a.nv);
  r.ReadInt32(a.nh);
  r.ReadDouble(a.dst);
  r.ReadInt32(a.Nbh);
  r.ReadInt32(a.Nbv);
  for (double* v : DoppiCordolo(a)) r.ReadDouble(*v);
  return r.Ok();
}

const CORPO_RIGIDO* CorpoRigidoGiudicato(std::int32_t passo) {
  // Null does not prove that no record is stored, as a step of no kind hides its own.
  return PassoSenzaTipo(passo) ? nullptr : Elemento(RisCorpoRigido, passo);
}
