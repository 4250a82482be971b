// The summary report: identification, the short data chapters, the extreme
// and critical results and the hydraulic statement; and the displacement
// finder the results summary window shares. RelazioneQOR members (Qorrel2.h).

#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Estremi.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "report/Gestionerelazione_stili.h"
#include "report/Qorrel2.h"
#include "report/Qorrel2_verifiche.h"
#include "report/Qorrel2_cornice.h"

namespace {

constexpr std::int32_t kFaldaIdrodinamica = 1;

void TabSintesi(RelazioneQOR& r) { r.BeginTab(2, {80, 95, 125, 145, 160}); }

// A hydraulic factor as the full report judges it: against the factor the
// code edition applies, with as many decimals as keep a failing factor below
// it, in the failing style when it fails.
std::string FattoreIdraulico(const RelazioneQOR& r, double fs, VerificaIdraulica v) {
  const std::string testo = TestoFattore(fs, FSIdraulicoRichiesto(v));
  if (!FSIdraulicoInsufficiente(fs, v)) return testo;
  return "{" + r.Prefisso(STILE_VERIFICHE_NON_SODDISFATTE) + " " + testo + "}";
}

// The line of a hydraulic check: the factor found beside the one required.
// `spazio` sits before the required factor's "=", as each line always had it.
void RigaFattoreIdraulico(RelazioneQOR& r, const std::string& fs, VerificaIdraulica v, const char* spazio) {
  const std::string richiesto = TestoRichiesto(FSIdraulicoRichiesto(v));
  if (r.Inglese())
    r.ScriviF("\\par Computed safety coefficient\\tab FS =\\tab %s\\tab requested\\tab FS{\\sub R}%s=\\tab %s", fs,
              spazio, richiesto);
  else
    r.ScriviF("\\par Coefficiente di sicurezza ottenuto\\tab FS =\\tab %s\\tab richiesto\\tab FS{\\sub R}%s=\\tab %s",
              fs, spazio, richiesto);
}

}  // namespace

void RelazioneQOR::ScriviRelazioneSintesi() {
  StampaIntestazione();
  StampaGeometria(0);
  StampaTerreni(0);
  StampaStratigrafia(0);
  if (Lavoro.falda) StampaFalda(0);
  StampaImpostazioniAnalisi(0);
  int sismaA = 0;
  int sismaB = 0;
  FlagSismiciPassi(sismaA, sismaB);
  StampaImpostazioniSisma(0, sismaA, sismaB);
  if (!Lavoro.risultati) return;
  AvvisoCombinazioniSenzaTipo(*this);
  StampaForze(1);
  StampaRisultanti();
  StampaSollecitazioniEstreme(1);
  StampaSpostamentiEstremi(1);
  StampaStabilitaGlobale();
  StampaTirantiCritici(1);
  StampaPuntoniCritici(1);
  StampaReazioniVincoli(1);
  StampaSintesiIdraulica();
  StampaSintesiVerifiche();
  // Italian in both languages; the full report leaves it out of English ones.
  if (Relazione.Dichiarazioni) StampaDichiarazioni();
}

void RelazioneQOR::StampaSintesiIdraulica() {
  if (!Lavoro.falda || Lavoro.tipoProblema != PROBLEMA_VERIFICA || Falda.tipoFalda != kFaldaIdrodinamica ||
      !OpzioniIdrauliche.verificheIdrauliche)
    return;
  const bool en = Inglese();
  ScriviF("\\par {\\b\\ul %s}\\par", en ? "Hydraulic verification" : "Risultati verifiche idrauliche");
  const std::optional<int> sifonamento = TrovaSifonamentoCritico();
  const IDRAULICA_PASSO* d = sifonamento ? IdraulicaGiudicata(*sifonamento) : nullptr;
  ScriviF("\\par {\\ul %s}", en ? "Piping condition verification" : "Verifica a sifonamento");
  TabSintesi(*this);
  if (d) {
    RigaFattoreIdraulico(*this, FattoreIdraulico(*this, d->FSSifonamento, VerificaIdraulica::Sifonamento),
                         VerificaIdraulica::Sifonamento, " ");
    ScriviF("\\par %s", NomePassoCritico(*sifonamento));
  } else {
    ScriviF("\\tab\\tab  %s", en ? "No verification (the water level is under the land plane quote)"
                                 : "Verifica non effettuata (falda non affiorante al piano campagna)");
  }
  EndTab();
  const std::optional<int> sollevamento = TrovaSollevamentoCritico();
  const IDRAULICA_PASSO* s = sollevamento ? IdraulicaGiudicata(*sollevamento) : nullptr;
  ScriviF("{\\ul %s}", en ? "Excavation heave verification" : "Verifica sollevamento fondo scavo");
  TabSintesi(*this);
  // No step stores a heave factor: none to state.
  RigaFattoreIdraulico(*this,
                       s ? FattoreIdraulico(*this, s->FSSollevamento, VerificaIdraulica::Sollevamento)
                         : std::string(kNonCalcolabile),
                       VerificaIdraulica::Sollevamento, "");
  if (s) ScriviF("\\par %s", NomePassoCritico(*sollevamento));
  EndTab();
}

void RelazioneQOR::StampaSintesiVerifiche() {
  // The structural checks belong to the check results: without them there is nothing to summarise.
  if (!Lavoro.risultati || !Lavoro.risultatiArmature) return;
  // The envelope-critical tables of the structural-check chapter.
  ScriviSintesiVerifiche(*this);
}

std::optional<SPOSTAMENTI_ESTREMI> RelazioneQOR::TrovaSpostamentiEstremi() const {
  // A design stores no displacements.
  if (Lavoro.tipoProblema != PROBLEMA_VERIFICA) return std::nullopt;
  std::optional<SPOSTAMENTI_ESTREMI> e;
  for (int k = 0; k < NumeroPassiRelazione(); ++k) {
    const std::optional<EstremiNodi> n = GetEstremiNodi(k);
    if (!n) continue;
    const auto terna = [k](const cPoint2D& p) { return cPoint3D(p.x, p.y, k); };
    if (!e) e = SPOSTAMENTI_ESTREMI{terna(n->uMax), terna(n->uMin), terna(n->vMax), terna(n->vMin)};
    if (n->uMax.x > e->maxU.x) e->maxU = terna(n->uMax);
    if (n->uMin.x < e->minU.x) e->minU = terna(n->uMin);
    if (n->vMax.x > e->maxV.x) e->maxV = terna(n->vMax);
    if (n->vMin.x < e->minV.x) e->minV = terna(n->vMin);
  }
  return e;
}
