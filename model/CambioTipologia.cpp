#include "model/CambioTipologia.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "foundation/Zu_lingua.h"
#include "foundation/Zu_unita.h"
#include "foundation/Zu_utility.h"
#include "model/CampiSezioni.h"
#include "model/Conteggi.h"
#include "model/Conversioni.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/NuovoLavoro.h"
#include "model/Puntoni.h"
#include "model/SezioneCostruibile.h"
#include "model/Tipologia.h"

namespace {

// The T window's panels.
constexpr double kMinElementiT = 1;
constexpr double kMaxElementiT = 999;

// A type that is not reinforced concrete: its head beam is steel.
bool Acciaio(std::int32_t tipo) {
  return tipo == PARATIA_MICROPALI || tipo == PARATIA_ACCIAIO || tipo == PARATIA_GENERICA;
}

std::string Valore(double v, TipoUnita unita, bool intero) {
  std::string testo = FormatInUnit(v, unita, intero ? 0 : 2);
  if (intero) return testo;
  testo += ' ';
  return testo += UnitSymbol(unita);
}

// Every field of `r` the checks read that holds no value they can read takes
// `nuovo`'s, each told as "<chi><field>: <value>". `leggi` is what decides
// which fields are read: the record itself, or a copy that tells a field of
// one material from those of every material.
template <class R>
void Completa(const std::vector<CampoSezione<R>>& campi, R& r, const R& nuovo, const std::string& chiIt,
              const std::string& chiEn, std::vector<std::string>& detti, bool (*letto)(const CampoSezione<R>&, const R&)) {
  for (const CampoSezione<R>& c : campi) {
    if (!letto(c, r) || c.Significativo(c.Leggi(r))) continue;
    c.Scrivi(r, c.Leggi(nuovo));
    detti.push_back(InLingua(chiIt + c.it, chiEn + c.en) + ": " + Valore(c.Leggi(r), c.unita, c.Intero()));
  }
}

template <class R>
bool Usato(const CampoSezione<R>& c, const R& r) {
  return c.Usato(r);
}

// A steel beam's own section: its area and modulus, not its place.
bool SezioneAcciaio(const CampoSezione<CORDOLO>& c, const CORDOLO& r) {
  CORDOLO calcestruzzo = r;
  calcestruzzo.Materiale = CORDOLO_CA;
  return c.Usato(r) && !c.Usato(calcestruzzo);
}

void CompletaCordolo(std::vector<std::string>& detti) {
  CORDOLO* testa = GetCordolo(0);
  if (!testa) return;
  if (Acciaio(Tipologia.tipo)) testa->Materiale = CORDOLO_ACCIAIO;
  Completa(CampiCordolo(), *testa, CORDOLO(), "Cordolo n° 1 - ", "Curb n° 1 - ", detti, SezioneAcciaio);
}

void CompletaTratti(std::vector<std::string>& detti) {
  if (TrattiParatia.IsEmpty()) AddTrattoParatiaDefault();
  for (std::int32_t i = 0; i < TrattiParatia.Count(); ++i) {
    const std::string n = std::to_string(i + 1);
    Completa(CampiTratto(), TrattiParatia[i], cTrattoParatia(), "Tratto n° " + n + " - ", "Stretch n° " + n + " - ",
             detti, Usato<cTrattoParatia>);
  }
}

// The T's panels along the length in plan, and the length their width.
void ContaElementiT(std::vector<std::string>& detti) {
  TIPOLOGIA_PARATIA& t = Tipologia;
  const double prima = Dimensioni.lunghezza;
  const double quanti = std::round(MInCm(prima) / t.larghezzaAla);
  t.nElementi = std::int32_t(std::isfinite(quanti) ? std::clamp(quanti, kMinElementiT, kMaxElementiT) : kMinElementiT);
  // As the T window computes it, so that opening it changes nothing.
  Dimensioni.lunghezza = t.LunghezzaT();
  if (Millimetri(Dimensioni.lunghezza) == Millimetri(prima)) return;
  const std::string da = FormatInUnit(prima, LUNG1, 2), a = Valore(Dimensioni.lunghezza, LUNG1, false);
  const std::string n = std::to_string(t.nElementi), b = Valore(t.larghezzaAla, LUNG2, false);
  detti.push_back(InLingua("Lunghezza paratia da " + da + " a " + a + ": " + n + " elementi a T da " + b,
                           "Wall length from " + da + " to " + a + ": " + n + " T elements of " + b));
}

// The new type's section, its length and its head beam (CompletaTipologia
// but for the counts along the wall).
std::vector<std::string> CompletaSezione() {
  std::vector<std::string> detti;
  Completa(CampiParatia(), Tipologia, TipologiaNuovoProgetto(), "Paratia - ", "Wall - ", detti,
           Usato<TIPOLOGIA_PARATIA>);
  if (Tipologia.tipo == PARATIA_T) ContaElementiT(detti);
  if (Tipologia.tipo == PARATIA_GENERICA) CompletaTratti(detti);
  CompletaCordolo(detti);
  return detti;
}

}  // namespace

std::vector<std::string> CompletaTipologia(std::int32_t tipoPrima) {
  if (Tipologia.tipo == tipoPrima) return {};
  std::vector<std::string> detti = CompletaSezione();
  RicontaDerivati();
  return detti;
}

std::optional<Impedimento> ImpedimentoCambioTipologia(std::int32_t tipoPrima, double altezza) {
  if (Tipologia.tipo == tipoPrima) return ImpedimentoTipologia(altezza);
  // What the completion writes, put back after the judgement.
  const auto prima = std::tuple{Tipologia, Dimensioni, Cordoli, TrattiParatia};
  CompletaSezione();
  std::optional<Impedimento> i = ImpedimentoTipologia(altezza);
  std::tie(Tipologia, Dimensioni, Cordoli, TrattiParatia) = prima;
  return i;
}
