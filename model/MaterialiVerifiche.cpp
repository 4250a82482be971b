#include "model/MaterialiVerifiche.h"

#include <string>
#include <vector>

#include "foundation/U_errori.h"
#include "model/CampiDati.h"
#include "model/CampiSezioni.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Materiali.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"

namespace {

Impedimento FuoriLimiti(std::int32_t errore, const std::string& it, const std::string& en) {
  return Impedimento{errore, it + " fuori dai limiti della finestra", en + " outside the window's limits"};
}

template <class R>
std::optional<Impedimento> CampoFuori(const std::vector<CampoDato<R>>& campi, const R& r, std::int32_t errore,
                                      const char* it, const char* en) {
  for (const CampoDato<R>& c : campi)
    if (c.Usato(r) && !c.intervallo.Contiene(c.leggi(r)))
      return FuoriLimiti(errore, std::string(it) + " - " + c.it, std::string(en) + " - " + c.en);
  return std::nullopt;
}

// The factors of the check method `valori` names, judged by their rows of
// the factors' table (CampiFattori).
std::optional<Impedimento> FattoriFuori(std::initializer_list<const double*> valori, std::int32_t errore) {
  for (const CampoOpzione& c : CampiFattori())
    for (const double* v : valori)
      if (&c.valore() == v && !c.intervallo.Contiene(*v)) return FuoriLimiti(errore, c.it, c.en);
  return std::nullopt;
}

std::optional<Impedimento> FattoriCalcestruzzo(std::int32_t errore) {
  const METODO_VERIFICA& m = MetodoVerifica;
  return FattoriFuori({&m.gammaC, &m.alfaCC, &m.fattoreRck}, errore);
}

// Grade `indice` of the table: within it, and its row within the grade
// window's ranges.
std::optional<Impedimento> GradoFuori(std::int32_t indice, std::int32_t errore) {
  const TIPO_ACCIAIO* a = GetAcciaio(indice);
  const std::string n = std::to_string(indice + 1);
  if (!a) return Impedimento{errore, "Acciaio n° " + n + " non definito", "Steel n° " + n + " undefined"};
  const std::string it = "Acciaio n° " + n + " (" + a->nome + ")";
  const std::string en = "Steel n° " + n + " (" + a->nome + ")";
  return CampoFuori(CampiAcciaio(), *a, errore, it.c_str(), en.c_str());
}

std::optional<Impedimento> Barre(std::int32_t grado, std::int32_t errore) {
  if (auto i = GradoFuori(grado, errore)) return i;
  return FattoriFuori({&MetodoVerifica.gammaS}, errore);
}

std::optional<Impedimento> AcciaioStrutturale(std::int32_t grado, std::int32_t errore) {
  if (auto i = GradoFuori(grado, errore)) return i;
  return FattoriFuori({&MetodoVerifica.gammaM0}, errore);
}

// The beams' and the stem's concrete with the bars of the stem's grade.
std::optional<Impedimento> CalcestruzzoArmatoCordoli() {
  constexpr std::int32_t e = kErroreMaterialiCordoli;
  if (auto i = CampoFuori(CampiMaterialiCordoli(), Materiali, e, "Materiali cordoli / muro", "Curb materials"))
    return i;
  if (auto i = FattoriCalcestruzzo(e)) return i;
  return Barre(Materiali.acciaioMuro, e);
}

}  // namespace

std::optional<Impedimento> ImpedimentoMaterialiParatia() {
  constexpr std::int32_t e = kErroreMaterialiParatia;
  if (Tipologia.HaCalcestruzzo()) {
    if (auto i = CampoFuori(CampiMaterialiParatia(), Materiali, e, "Materiali paratia", "Wall materials")) return i;
    if (auto i = FattoriCalcestruzzo(e)) return i;
  }
  if (Tipologia.IsCementoArmato())
    if (auto i = Barre(Materiali.acciaio, e)) return i;
  if (Tipologia.HaAcciaio()) return AcciaioStrutturale(Materiali.acciaio, e);
  return std::nullopt;
}

std::optional<Impedimento> ImpedimentoMaterialiCordolo(const CORDOLO& c) {
  if (c.Materiale == CORDOLO_ACCIAIO) return AcciaioStrutturale(Materiali.acciaioCordoli, kErroreMaterialiCordoli);
  return CalcestruzzoArmatoCordoli();
}

std::optional<Impedimento> ImpedimentoMaterialiMuro() { return CalcestruzzoArmatoCordoli(); }

std::optional<Impedimento> ImpedimentoMaterialiTirante(const cTipoTirante& t) {
  return Barre(t.acciaio, kErroreMaterialiTirante);
}

bool TipoTiranteSenzaVerifiche(const cTipoTirante& t) {
  return ImpedimentoTipoTirante(t) || ImpedimentoGenereTirante(t) || ImpedimentoMaterialiTirante(t);
}

bool MuroSenzaVerifiche() { return ImpedimentoMuro(Muro) || ImpedimentoMaterialiMuro(); }

namespace {

bool CordoliRifiutati() {
  if (Tipologia.muro && ImpedimentoMaterialiMuro()) return true;
  for (int b = 0; b < Lavoro.nCordoli; ++b)
    if (const CORDOLO* c = CordoloInUso(b); c && ImpedimentoMaterialiCordolo(*c)) return true;
  return false;
}

bool TipoTiranteRifiutato() {
  for (std::int32_t i = 0; i < TipiTiranti.Count(); ++i)
    if (ImpedimentoMaterialiTirante(TipiTiranti[i])) return true;
  return false;
}

}  // namespace

bool MaterialiRifiutati() { return ImpedimentoMaterialiParatia() || CordoliRifiutati() || TipoTiranteRifiutato(); }

void SegnalaMateriali() {
  for (std::int32_t codice : {kErroreMaterialiParatia, kErroreMaterialiCordoli, kErroreMaterialiTirante})
    RemoveErrors(codice);
  if (ImpedimentoMaterialiParatia()) AddErrorOnce(kErroreMaterialiParatia, 1, 0, -1, -1, -1, -1);
  if (CordoliRifiutati()) AddErrorOnce(kErroreMaterialiCordoli, 1, 0, -1, -1, -1, -1);
  for (std::int32_t i = 0; i < TipiTiranti.Count(); ++i)
    if (ImpedimentoMaterialiTirante(TipiTiranti[i])) AddErrorOnce(kErroreMaterialiTirante, 1, 0, i + 1, -1, -1, -1);
}
