#include "model/MaterialiVerifiche.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "foundation/U_errori.h"
#include "model/CampiDati.h"
#include "model/CampiOpzioni.h"
#include "model/CampiSezioni.h"
#include "model/Combinazione.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/Estremi.h"
#include "model/Materiali.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_defcombinazioni.h"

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

// Every check reads the code edition: one no window offers refuses them
// all, listed by its own error.
std::optional<Impedimento> EdizioneFuori() {
  if (EdizioneScelta()) return std::nullopt;
  return FuoriLimiti(kErroreNormativa, "Normativa", "Code edition");
}

// The factors of the check method `valori` names, judged by their rows of
// the factors' table (CampiFattori).
std::optional<Impedimento> FattoriFuori(std::initializer_list<const double*> valori, std::int32_t errore) {
  for (const CampoOpzione& c : CampiFattori())
    for (const double* v : valori)
      if (&c.valore() == v && !c.intervallo.Contiene(*v)) return FuoriLimiti(errore, c.it, c.en);
  return std::nullopt;
}

// The check method chooses every rule a section is checked by: one no
// window sets leaves the sections none to be judged by.
std::optional<Impedimento> MetodoFuori(std::int32_t errore) {
  return CampoFuori(CampiMetodoVerifica(), MetodoVerifica, errore, "Verifiche", "Checks");
}

// The sections' checks read the material factors by limit states only:
// the allowable-stress method (1) judges stresses against allowable ones.
bool FattoriLetti() { return MetodoVerifica.metodo != 1; }

std::optional<Impedimento> FattoriCalcestruzzo(std::int32_t errore) {
  if (!FattoriLetti()) return std::nullopt;
  const METODO_VERIFICA& m = MetodoVerifica;
  return FattoriFuori({&m.gammaC, &m.alfaCC, &m.fattoreRck}, errore);
}

// Grade `indice` of the table: within it, and its row within the grade
// window's ranges.
std::optional<Impedimento> GradoFuori(std::int32_t indice, std::int32_t errore) {
  const TIPO_ACCIAIO* a = GetAcciaio(indice);
  const std::string n = std::to_string(std::int64_t{indice} + 1);  // a stored index may be INT32_MAX
  if (!a) return Impedimento{errore, "Acciaio n° " + n + " non definito", "Steel n° " + n + " undefined"};
  const std::string it = "Acciaio n° " + n + " (" + a->nome + ")";
  const std::string en = "Steel n° " + n + " (" + a->nome + ")";
  return CampoFuori(CampiAcciaio(), *a, errore, it.c_str(), en.c_str());
}

std::optional<Impedimento> Barre(std::int32_t grado, std::int32_t errore) {
  if (auto i = GradoFuori(grado, errore)) return i;
  return FattoriLetti() ? FattoriFuori({&MetodoVerifica.gammaS}, errore) : std::nullopt;
}

std::optional<Impedimento> AcciaioStrutturale(std::int32_t grado, std::int32_t errore) {
  if (auto i = GradoFuori(grado, errore)) return i;
  return FattoriLetti() ? FattoriFuori({&MetodoVerifica.gammaM0}, errore) : std::nullopt;
}

// The beams' and the stem's concrete with the bars of the stem's grade.
std::optional<Impedimento> CalcestruzzoArmatoCordoli() {
  constexpr std::int32_t e = kErroreMaterialiCordoli;
  if (auto i = MetodoFuori(e)) return i;
  if (auto i = CampoFuori(CampiMaterialiCordoli(), Materiali, e, "Materiali cordoli / muro", "Curb materials"))
    return i;
  if (auto i = FattoriCalcestruzzo(e)) return i;
  return Barre(Materiali.acciaioMuro, e);
}

}  // namespace

std::optional<Impedimento> ImpedimentoMaterialiParatia() {
  constexpr std::int32_t e = kErroreMaterialiParatia;
  if (auto i = EdizioneFuori()) return i;
  if (auto i = MetodoFuori(e)) return i;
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
  if (auto i = EdizioneFuori()) return i;
  if (auto i = MetodoFuori(kErroreMaterialiCordoli)) return i;
  if (c.Materiale == CORDOLO_ACCIAIO) return AcciaioStrutturale(Materiali.acciaioCordoli, kErroreMaterialiCordoli);
  return CalcestruzzoArmatoCordoli();
}

std::optional<Impedimento> ImpedimentoMaterialiMuro() {
  if (auto i = EdizioneFuori()) return i;
  return CalcestruzzoArmatoCordoli();
}

std::optional<Impedimento> ImpedimentoMaterialiTirante(const cTipoTirante& t) {
  constexpr std::int32_t e = kErroreMaterialiTirante;
  if (auto i = EdizioneFuori()) return i;
  if (auto i = GradoFuori(t.acciaio, e)) return i;
  // The steel's resistance is its allowable stress under the older editions,
  // fyk / γs under the technical codes (cTipoTirante::GetResistenzaAcciaio).
  if (Lavoro.normativa >= NORMATIVA_NTC2008) return FattoriFuori({&MetodoVerifica.gammaS}, e);
  return std::nullopt;
}

bool TipoTiranteSenzaVerifiche(const cTipoTirante& t) {
  return ImpedimentoTipoTirante(t) || ImpedimentoGenereTirante(t) || ImpedimentoAreaTirante(t) ||
         ImpedimentoMaterialiTirante(t);
}

bool ParatiaSenzaVerifiche() { return ImpedimentoParatia() || ImpedimentoMaterialiParatia(); }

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

double FrazioneLetta(double k) {
  return limiti::kFrazioneTensione.Contiene(k) ? k : std::numeric_limits<double>::quiet_NaN();
}

double AperturaLetta(double w) {
  return limiti::kApertura.Contiene(w) ? w : std::numeric_limits<double>::quiet_NaN();
}

// An allowable stress has no window: it must be a stress, above zero and no
// larger than the largest a window takes.
double TensioneAmmissibileLetta(double sigma) {
  return std::isfinite(sigma) && sigma > 0 && sigma <= limiti::kTensioneAcciaio.Massimo()
             ? sigma
             : std::numeric_limits<double>::quiet_NaN();
}

bool EdizioneScelta() { return Lavoro.normativa >= NORMATIVA_DM88_TA && Lavoro.normativa <= NORMATIVA_NTC2018; }

bool MetodoVerificaScelto() { return !MetodoFuori(kErroreMaterialiParatia); }

bool FattoriAderenzaLetti() {
  return EdizioneScelta() && limiti::kGammaC.Contiene(MetodoVerifica.gammaC) &&
         limiti::kFattoreRck.Contiene(MetodoVerifica.fattoreRck);
}

std::optional<Impedimento> ImpedimentoTipoCombinazione(std::int32_t passo) {
  if (passo < 0 || std::size_t(passo) >= NumeroPassiMemorizzati() || !PassoSenzaTipo(passo))
    return std::nullopt;
  const std::string n = std::to_string(std::int64_t{passo} + 1);
  if (IsAnalisiFasi()) return FuoriLimiti(kErroreTipoFase, "Fase n° " + n + " - tipo", "Stage n° " + n + " - kind");
  return FuoriLimiti(kErroreTipoCombinazione, "Combinazione n° " + n + " - tipo", "Combination n° " + n + " - kind");
}

bool LimitiEsercizioScelti() {
  const std::int32_t l = OpzioniAnalisi.limitiSLE;
  return l >= SLE_RARA && l <= SLE_TENSIONI_DM96;
}

namespace {

// The service checks of stored step `passo` of the wall or the stem, with
// the step's materials, or nothing for a step the checks skip or check at
// the ultimate limit state.
struct PassoServizio {
  const PASSO_ANALISI* passo = nullptr;
  MATERIALI materiali;
};

std::optional<PassoServizio> PassoEsercizio(std::int32_t passo, bool muro) {
  if (muro && !Tipologia.muro) return std::nullopt;
  PassoServizio e;
  e.passo = GetPasso(passo);
  if (!e.passo || !IsCombinazioneDaVerificare(passo)) return std::nullopt;
  if (GetMaterialiCombinazione(passo, &e.materiali, muro ? 1 : 0) != VERIFICA_TENSIONI) return std::nullopt;
  return e;
}

// A steel or micropile wall reads no concrete limit, and no crack width.
bool ConCalcestruzzoEsercizio(bool muro) { return muro || Tipologia.IsCementoArmato(); }

Impedimento FuoriEsercizio(bool muro, const char* it, const char* en) {
  return FuoriLimiti(muro ? kErroreEsercizioMuro : kErroreEsercizioParatia,
                     std::string(muro ? "Verifiche SLE muro" : "Verifiche SLE paratia") + " - " + it,
                     std::string(muro ? "SLS checks stem" : "SLS checks wall") + " - " + en);
}

}  // namespace

std::optional<Impedimento> ImpedimentoTensioniEsercizio(std::int32_t passo, bool muro) {
  const std::optional<PassoServizio> e = PassoEsercizio(passo, muro);
  if (!e) return std::nullopt;
  if (std::isnan(e->materiali.sigmaFerro) || (ConCalcestruzzoEsercizio(muro) && std::isnan(e->materiali.sigmaCls)))
    return FuoriEsercizio(muro, "limiti tensionali", "stress limits");
  return std::nullopt;
}

std::optional<Impedimento> ImpedimentoAperturaEsercizio(std::int32_t passo, bool muro) {
  // No check computes the stem's crack widths (ClearLavoro.h): none reads its limit.
  if (muro) return std::nullopt;
  const std::optional<PassoServizio> e = PassoEsercizio(passo, muro);
  if (!e || !ConCalcestruzzoEsercizio(muro) || Lavoro.normativa < NORMATIVA_DM88_SL || IsSismicoSenzaVerifiche(*e->passo))
    return std::nullopt;
  if (std::isnan(OpzioniSLE[muro ? 1 : 0].GetLimiteApertura(*e->passo)))
    return FuoriEsercizio(muro, "apertura limite fessure", "crack width limit");
  return std::nullopt;
}

std::optional<Impedimento> ImpedimentoEsercizio(std::int32_t passo, bool muro) {
  if (auto i = ImpedimentoTensioniEsercizio(passo, muro)) return i;
  return ImpedimentoAperturaEsercizio(passo, muro);
}

namespace {

bool EsercizioRifiutato(bool muro) {
  if (muro && !Tipologia.muro) return false;
  const std::int32_t passi = std::int32_t(NumeroPassiMemorizzati());
  for (std::int32_t i = 0; i < passi; ++i)
    if (ImpedimentoEsercizio(i, muro)) return true;
  return false;
}

}  // namespace

namespace {

bool TipoCombinazioneRifiutato() {
  for (std::size_t i = 0; i < NumeroPassiMemorizzati(); ++i)
    if (ImpedimentoTipoCombinazione(std::int32_t(i))) return true;
  return false;
}

}  // namespace

bool MaterialiRifiutati() {
  return ImpedimentoMaterialiParatia() || CordoliRifiutati() || TipoTiranteRifiutato() || EsercizioRifiutato(false) ||
         EsercizioRifiutato(true) || TipoCombinazioneRifiutato();
}

void SegnalaMateriali() {
  for (std::int32_t codice : {kErroreMaterialiParatia, kErroreMaterialiCordoli, kErroreMaterialiTirante,
                              kErroreEsercizioParatia, kErroreEsercizioMuro, kErroreNormativa,
                              kErroreTipoCombinazione, kErroreTipoFase})
    RemoveErrors(codice);
  // The edition refuses every check, whatever else they read: one entry says so.
  if (!EdizioneScelta()) {
    AddErrorOnce(kErroreNormativa, 1, 0, -1, -1, -1, -1);
    return;
  }
  for (std::size_t i = 0; i < NumeroPassiMemorizzati(); ++i)
    if (const std::optional<Impedimento> senzaTipo = ImpedimentoTipoCombinazione(std::int32_t(i)))
      AddErrorOnce(senzaTipo->errore, 1, 0, std::int32_t(i) + 1, -1, -1, -1);
  if (EsercizioRifiutato(false)) AddErrorOnce(kErroreEsercizioParatia, 1, 0, -1, -1, -1, -1);
  if (EsercizioRifiutato(true)) AddErrorOnce(kErroreEsercizioMuro, 1, 0, -1, -1, -1, -1);
  if (ImpedimentoMaterialiParatia()) AddErrorOnce(kErroreMaterialiParatia, 1, 0, -1, -1, -1, -1);
  if (CordoliRifiutati()) AddErrorOnce(kErroreMaterialiCordoli, 1, 0, -1, -1, -1, -1);
  for (std::int32_t i = 0; i < TipiTiranti.Count(); ++i)
    if (ImpedimentoMaterialiTirante(TipiTiranti[i])) AddErrorOnce(kErroreMaterialiTirante, 1, 0, i + 1, -1, -1, -1);
}
