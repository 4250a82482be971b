#include "app/U_undo.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "controls/Zu_runner.h"
#include "foundation/FormaMemorizzata.h"
#include "model/Dati.h"
#include "model/Opzioni.h"
#include "model/Terreno.h"

namespace {

std::vector<Lista<FaldaStrato>> FaldeStrati() {
  std::vector<Lista<FaldaStrato>> falde;
  for (const REC_FASE& op : OperazioniFase)
    if (op.tipo == FASE_FALDA_STRATI) falde.push_back(op.faldaStrati);
  return falde;
}

// Puts the entries back into the layered-water operations, in order; when
// those operations have changed in number since, nothing.
void RimettiFaldeStrati(const std::vector<Lista<FaldaStrato>>& falde) {
  if (FaldeStrati().size() != falde.size()) return;
  std::size_t k = 0;
  for (REC_FASE& op : OperazioniFase)
    if (op.tipo == FASE_FALDA_STRATI) op.faldaStrati = falde[k++];
}

// What is set of a layer, by this window or by the others. Left out: the
// segments, cuts and downhill flag, which the profiles' rebuild derives,
// and the label positions, which the drawing places on its own.
// Compared as the file keeps them, bit for bit: a value stored as NaN (told
// on opening, kept) equals itself, so it never reads as an edit.
template <class... T>
std::vector<std::uint8_t> FormaDi(const T&... campi) {
  ZuWriter w;
  (stored_form::Append(w, campi), ...);
  return w.Take();
}

std::vector<std::uint8_t> Impostato(const cSUPERFICIE& s) {
  return FormaDi(s.Spessore, s.InclinazioneMonte, s.InclinazioneValle, s.KwMonte, s.KwValle,
                 s.CoeffSpintaLaterale, s.TerrenoMonte, s.TerrenoValle, s.FaldaMonte, s.FaldaValle,
                 s.PressioneMonte, s.PressioneValle);
}

bool StessiStrati(const Lista<cSUPERFICIE>& a, const Lista<cSUPERFICIE>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const cSUPERFICIE& x, const cSUPERFICIE& y) { return Impostato(x) == Impostato(y); });
}

// Only the vertices, bit for bit as above: the highlight is the view's.
bool StessiVertici(const cPolilinea& a, const cPolilinea& b) {
  return std::equal(a.Points(), a.Points() + a.Count(), b.Points(), b.Points() + b.Count(),
                    [](const cPoint2D& p, const cPoint2D& q) { return StoredForm(p) == StoredForm(q); });
}

bool StesseFasi(const std::vector<cPolilinea>& a, const std::vector<cPolilinea>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), StessiVertici);
}

// What is set of a ground load: its levels follow the profile under it.
std::vector<std::uint8_t> CaricoImpostato(CARICO c) {
  c.punto.y = c.p1.y = c.p2.y = 0.0;
  return StoredForm(c);
}

bool StessiCarichi(const Lista<CARICO>& a, const Lista<CARICO>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const CARICO& x, const CARICO& y) { return CaricoImpostato(x) == CaricoImpostato(y); });
}

// The loads' drawing scales (their reference intensities).
std::array<double, 4> Scale() {
  const OPZIONI_QUOTE_CARICHI& o = OpzioniQuoteCarichi;
  return {o.riferimentoConcentratiParatia, o.riferimentoDistribuitiParatia, o.riferimentoConcentratiProfilo,
          o.riferimentoDistribuitiProfilo};
}

void RimettiScale(const std::array<double, 4>& s) {
  OPZIONI_QUOTE_CARICHI& o = OpzioniQuoteCarichi;
  o.riferimentoConcentratiParatia = s[0];
  o.riferimentoDistribuitiParatia = s[1];
  o.riferimentoConcentratiProfilo = s[2];
  o.riferimentoDistribuitiProfilo = s[3];
}

bool Piazzato(const cPoint2D& p) { return p.x != cSUPERFICIE::kNonPiazzato; }

// The label places of `strati` onto the layers, which are those layers when
// a pop leaves them as they stand: one each, in order.
void RimettiEtichette(const Lista<cSUPERFICIE>& strati) {
  if (strati.Count() != Superfici.Count()) return;
  for (int k = 0; k < strati.Count(); ++k) {
    Superfici[k].MarcatoreMonte = strati[k].MarcatoreMonte;
    Superfici[k].MarcatoreValle = strati[k].MarcatoreValle;
  }
}

// A label place moved since the edit (by a drag in the graphics window)
// stays; one the edit found, or one the edit itself cleared, comes back.
cPoint2D Etichetta(const cPoint2D& prima, const cPoint2D& dopo, const cPoint2D& ora) {
  return Piazzato(dopo) && !(ora == dopo) ? ora : prima;
}

// The layer of `dopo` that layer k of `prima` became, or -1: the layers
// before the first that the edit set otherwise keep their places, those
// after it move by the layers the edit added or removed.
int Corrispondente(const Lista<cSUPERFICIE>& prima, const Lista<cSUPERFICIE>& dopo, int k) {
  int p = 0;
  while (p < prima.Count() && p < dopo.Count() && Impostato(prima[p]) == Impostato(dopo[p])) ++p;
  const int d = dopo.Count() - prima.Count();
  const int j = k < p ? k : k + d;
  return j >= 0 && j < dopo.Count() && (k < p || j >= p) ? j : -1;
}

}  // namespace

// The layers as `prima` had them, with the label places moved since the
// edit (`dopo` is what it left, `ora` what stands now): an undo takes back
// its own edit, not a label dragged afterwards.
TUndo::Stato TUndo::ConEtichette(Stato prima, const Stato& dopo, const Stato& ora) {
  if (dopo.superfici.Count() != ora.superfici.Count()) return prima;
  for (int k = 0; k < prima.superfici.Count(); ++k) {
    const int j = Corrispondente(prima.superfici, dopo.superfici, k);
    if (j < 0) continue;
    cSUPERFICIE& s = prima.superfici[k];
    const cSUPERFICIE &d = dopo.superfici[j], &o = ora.superfici[j];
    s.MarcatoreMonte = Etichetta(s.MarcatoreMonte, d.MarcatoreMonte, o.MarcatoreMonte);
    s.MarcatoreValle = Etichetta(s.MarcatoreValle, d.MarcatoreValle, o.MarcatoreValle);
  }
  return prima;
}

TUndo::Stato TUndo::Cattura(std::int32_t chiave) {
  Stato s;
  s.chiave = chiave;
  if (chiave == kProfili) {
    s.monte = ProfiloMonte;
    s.valle = ProfiloValle;
    s.fasi = ProfiliFase;
  }
  if (chiave == kProfili || chiave == kCarichiProfilo) s.carichi = CarichiProfilo;
  if (chiave == kCarichiParatia) s.paratia = CarichiParatia;
  if (chiave == kCarichiParatia || chiave == kCarichiProfilo) {
    s.condizioni = Lavoro.nCondizioni;
    s.scale = Scale();
  }
  s.superfici = Superfici;
  s.faldaStrati = FaldeStrati();
  for (const TERRENOBASE& t : Terreni) s.terreni.push_back(t.nome);
  return s;
}

unsigned TUndo::Diverse(const Stato& a, const Stato& b) {
  unsigned parti = 0;
  if (a.chiave == kProfili) {
    if (!StessiVertici(a.monte, b.monte) || !StessiVertici(a.valle, b.valle)) parti |= kParteProfili;
    if (!StesseFasi(a.fasi, b.fasi)) parti |= kParteFasi;
  }
  if ((a.chiave == kProfili || a.chiave == kCarichiProfilo) && !StessiCarichi(a.carichi, b.carichi))
    parti |= kParteCarichi;
  if (a.chiave == kCarichiParatia && StoredForm(a.paratia) != StoredForm(b.paratia)) parti |= kParteParatia;
  if (a.condizioni != b.condizioni) parti |= kParteCondizioni;
  if (StoredForm(a.scale) != StoredForm(b.scale)) parti |= kParteScale;
  // The soils are named by index: a soil deleted or moved since changes
  // what a layer's index would mean once put back.
  if (!StessiStrati(a.superfici, b.superfici) || StoredForm(a.faldaStrati) != StoredForm(b.faldaStrati) || a.terreni != b.terreni)
    parti |= kParteStrati;
  return parti;
}

void TUndo::Metti(const Stato& s, unsigned parti) {
  if (parti & kParteProfili) {
    ProfiloMonte = s.monte;
    ProfiloValle = s.valle;
    // A restored downhill profile ends on the wall at the excavation level.
    if (ProfiloValle.Count() > 0) ProfiloValle.Last() = cPoint2D(0.0, -Dimensioni.altezzaFuoriTerra);
  }
  if (parti & kParteFasi) ProfiliFase = s.fasi;
  if (parti & kParteCarichi) CarichiProfilo = s.carichi;
  if (parti & kParteParatia) CarichiParatia = s.paratia;
  if (parti & kParteCondizioni) Lavoro.nCondizioni = s.condizioni;
  if (parti & kParteScale) RimettiScale(s.scale);
  if (parti & kParteStrati) {
    Superfici = s.superfici;
    RimettiFaldeStrati(s.faldaStrati);
  } else {
    RimettiEtichette(s.superfici);
  }
}

void TUndo::Push(std::int32_t chiave) {
  inCorso_.reset();
  if (chiave == kProfili || chiave == kCarichiParatia || chiave == kCarichiProfilo || chiave == kSuperfici)
    inCorso_ = Cattura(chiave);
}

void TUndo::Concludi() {
  if (!inCorso_) return;
  Stato prima = std::move(*inCorso_);
  inCorso_.reset();
  Stato dopo = Cattura(prima.chiave);
  const unsigned parti = Diverse(prima, dopo);
  if (parti == 0) return;
  // Full: the oldest edit goes.
  if (Count() == kCapacita) slot_.erase(slot_.begin());
  slot_.push_back({std::move(prima), std::move(dopo), parti});
}

TUndo::Esito TUndo::Pop(std::int32_t chiave, const std::function<bool()>& conferma) {
  const auto trovato = std::find_if(slot_.rbegin(), slot_.rend(), [chiave](const Slot& s) { return s.prima.chiave == chiave; });
  if (trovato == slot_.rend()) return Esito::Vuoto;
  const Stato ora = Cattura(chiave);
  // What the edit did not change may have changed since: it stays.
  if (Diverse(ora, trovato->dopo) & trovato->parti) {
    std::erase_if(slot_, [chiave](const Slot& s) { return s.prima.chiave == chiave; });
    return Esito::Cambiato;
  }
  const unsigned parti = trovato->parti;
  Metti(ConEtichette(trovato->prima, trovato->dopo, ora), parti);
  if (conferma && !conferma()) {
    Metti(ora, parti);
    return Esito::Rinunciato;
  }
  slot_.erase(std::next(trovato).base());
  return Esito::Ripristinato;
}
