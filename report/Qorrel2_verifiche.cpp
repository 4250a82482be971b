// The structural-check chapter: its driver, its four views and the choice
// of the check kinds and table families by method and wall type.
// RelazioneQOR members (Qorrel2.h); the tables are in
// Qorrel2_tabelle_verifiche.cpp.

#include "report/Qorrel2_verifiche.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/VistaGrafica.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Estremi.h"
#include "model/Inviluppi.h"
#include "model/Materiali.h"
#include "model/MaterialiVerifiche.h"
#include "model/OpzioniSLE.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "model/U_defcombinazioni.h"
#include "report/Qorrel2.h"
#include "report/Qorrel2_cornice.h"
#include "report/Qorrel2_trova.h"

void ListaQuote::Inserisci(double y) {
  // Slack of a rounding error, so that two levels exactly 1 mm apart merge.
  constexpr double kMargine = 1e-9;
  const auto dopo = std::lower_bound(quote_.begin(), quote_.end(), y);
  if (dopo != quote_.end() && *dopo - y <= kTolleranza + kMargine) return;
  if (dopo != quote_.begin() && y - *std::prev(dopo) <= kTolleranza + kMargine) return;
  quote_.insert(dopo, y);
}

ListaQuote QuoteInviluppo(int muro) {
  ListaQuote lista;
  const int n = NumeroPassiRelazione();
  for (int k = 0; k < n; ++k) {
    int primo = 0;
    int ultimo = 0;
    RelazioneQOR::GetSezioniCombinazione(muro, k, &primo, &ultimo);
    for (int i = std::max(primo, 0); i < ultimo; ++i) {
      const SOLLECITAZIONI_NODO* s = GetRecord(RisSollecitazioni, k, i);
      if (!s) break;
      lista.Inserisci(s->Y);
    }
  }
  return lista;
}

namespace {

enum class Vista { Passi, PassiCritiche, Inviluppo, InviluppoCritiche };

// The writers of one check kind for one wall family, one per view.
struct Famiglia {
  void (RelazioneQOR::*passi)();
  void (RelazioneQOR::*critiche)();
  void (RelazioneQOR::*inviluppo)(int, const double*);
  void (RelazioneQOR::*inviluppoCritiche)();
};

constexpr Famiglia kFlessionePali{&RelazioneQOR::StampaFlessionePali, &RelazioneQOR::StampaFlessionePaliCritiche,
                                  &RelazioneQOR::StampaFlessionePaliInviluppo,
                                  &RelazioneQOR::StampaFlessionePaliInviluppoCritiche};
constexpr Famiglia kFlessioneMicropali{
    &RelazioneQOR::StampaFlessioneMicropali, &RelazioneQOR::StampaFlessioneMicropaliCritiche,
    &RelazioneQOR::StampaFlessioneMicropaliInviluppo, &RelazioneQOR::StampaFlessioneMicropaliInviluppoCritiche};
constexpr Famiglia kFlessioneSetto{&RelazioneQOR::StampaFlessioneSetto, &RelazioneQOR::StampaFlessioneSettoCritiche,
                                   &RelazioneQOR::StampaFlessioneSettoInviluppo,
                                   &RelazioneQOR::StampaFlessioneSettoInviluppoCritiche};
constexpr Famiglia kFlessioneAcciaio{
    &RelazioneQOR::StampaFlessioneAcciaio, &RelazioneQOR::StampaFlessioneAcciaioCritiche,
    &RelazioneQOR::StampaFlessioneAcciaioInviluppo, &RelazioneQOR::StampaFlessioneAcciaioInviluppoCritiche};

constexpr Famiglia kTaglioPali{&RelazioneQOR::StampaTaglioPali, &RelazioneQOR::StampaTaglioPaliCritiche,
                               &RelazioneQOR::StampaTaglioPaliInviluppo,
                               &RelazioneQOR::StampaTaglioPaliInviluppoCritiche};
constexpr Famiglia kTaglioMicropali{&RelazioneQOR::StampaTaglioMicropali, &RelazioneQOR::StampaTaglioMicropaliCritiche,
                                    &RelazioneQOR::StampaTaglioMicropaliInviluppo,
                                    &RelazioneQOR::StampaTaglioMicropaliInviluppoCritiche};
constexpr Famiglia kTaglioSetto{&RelazioneQOR::StampaTaglioSetto, &RelazioneQOR::StampaTaglioSettoCritiche,
                                &RelazioneQOR::StampaTaglioSettoInviluppo,
                                &RelazioneQOR::StampaTaglioSettoInviluppoCritiche};
constexpr Famiglia kTaglioAcciaio{&RelazioneQOR::StampaTaglioAcciaio, &RelazioneQOR::StampaTaglioAcciaioCritiche,
                                  &RelazioneQOR::StampaTaglioAcciaioInviluppo,
                                  &RelazioneQOR::StampaTaglioAcciaioInviluppoCritiche};

const Famiglia* FamigliaFlessione() {
  switch (Tipologia.tipo) {
    case PARATIA_PALI: return &kFlessionePali;
    case PARATIA_MICROPALI: return &kFlessioneMicropali;
    case PARATIA_SETTO:
    case PARATIA_T: return &kFlessioneSetto;
    case PARATIA_ACCIAIO:
    case PARATIA_GENERICA: return &kFlessioneAcciaio;
    default: return nullptr;
  }
}

constexpr Famiglia kTensioniPali{&RelazioneQOR::StampaTensioniPali, &RelazioneQOR::StampaTensioniPaliCritiche,
                                 &RelazioneQOR::StampaTensioniPaliInviluppo,
                                 &RelazioneQOR::StampaTensioniPaliInviluppoCritiche};
constexpr Famiglia kTensioniSetto{&RelazioneQOR::StampaTensioniSetto, &RelazioneQOR::StampaTensioniSettoCritiche,
                                  &RelazioneQOR::StampaTensioniSettoInviluppo,
                                  &RelazioneQOR::StampaTensioniSettoInviluppoCritiche};

constexpr Famiglia kTensioniMicropali{
    &RelazioneQOR::StampaTensioniMicropali, &RelazioneQOR::StampaTensioniMicropaliCritiche,
    &RelazioneQOR::StampaTensioniMicropaliInviluppo, &RelazioneQOR::StampaTensioniMicropaliInviluppoCritiche};
constexpr Famiglia kTensioniAcciaio{&RelazioneQOR::StampaTensioniAcciaio, &RelazioneQOR::StampaTensioniAcciaioCritiche,
                                    &RelazioneQOR::StampaTensioniAcciaioInviluppo,
                                    &RelazioneQOR::StampaTensioniAcciaioInviluppoCritiche};

const Famiglia* FamigliaTensioni() {
  switch (Tipologia.tipo) {
    case PARATIA_PALI: return &kTensioniPali;
    case PARATIA_MICROPALI: return &kTensioniMicropali;
    case PARATIA_SETTO:
    case PARATIA_T: return &kTensioniSetto;
    case PARATIA_ACCIAIO:
    case PARATIA_GENERICA: return &kTensioniAcciaio;
    default: return nullptr;
  }
}

constexpr Famiglia kFessurazione{&RelazioneQOR::StampaFessurazione, &RelazioneQOR::StampaFessurazioneCritiche,
                                 &RelazioneQOR::StampaFessurazioneInviluppo,
                                 &RelazioneQOR::StampaFessurazioneInviluppoCritiche};

// Crack widths of the concrete walls, and of the stem above micropiles.
const Famiglia* FamigliaFessurazione() {
  switch (Tipologia.tipo) {
    case PARATIA_PALI:
    case PARATIA_SETTO:
    case PARATIA_T: return &kFessurazione;
    case PARATIA_MICROPALI: return Tipologia.muro ? &kFessurazione : nullptr;
    default: return nullptr;
  }
}

// The generic section has no shear check.
const Famiglia* FamigliaTaglio() {
  switch (Tipologia.tipo) {
    case PARATIA_PALI: return &kTaglioPali;
    case PARATIA_MICROPALI: return &kTaglioMicropali;
    case PARATIA_SETTO:
    case PARATIA_T: return &kTaglioSetto;
    case PARATIA_ACCIAIO: return &kTaglioAcciaio;
    default: return nullptr;
  }
}

// Calls f(step) for each selected step that "Verifica armature" checks:
// the records of a step it skips hold no check.
template <class F>
void PerPassiVerificati(F&& f) {
  PerOgniPasso(FiltroPassi::Stretto, [&](int i) {
    if (IsCombinazioneDaVerificare(i)) f(PassiAnalisi[std::size_t(i)]);
  });
}

void Chiama(RelazioneQOR& r, const Famiglia& f, Vista v, const ListaQuote& livelli) {
  switch (v) {
    case Vista::Passi: (r.*f.passi)(); break;
    case Vista::PassiCritiche: (r.*f.critiche)(); break;
    case Vista::Inviluppo: (r.*f.inviluppo)(livelli.Conta(), livelli.Dati()); break;
    case Vista::InviluppoCritiche: (r.*f.inviluppoCritiche)(); break;
  }
}

void Titolo(RelazioneQOR& r, int livello, std::string_view it, std::string_view en) {
  r.WriteTitolo(r.Inglese() ? en : it, livello, 1);
}

// A check kind's heading: the summary's bold line instead.
void TitoloSezione(RelazioneQOR& r, bool sintesi, std::string_view it, std::string_view en) {
  if (sintesi)
    r.ScriviF("{\\b %s}\\par ", r.Inglese() ? en : it);
  else
    Titolo(r, 2, it, en);
}

// A check kind's section: its heading and its family's writer of the view;
// nothing when the wall type has no family of that kind.
void Sezione(RelazioneQOR& r, bool scrivi, const Famiglia* f, Vista v, const ListaQuote& livelli, bool sintesi,
             std::string_view it, std::string_view en) {
  if (!scrivi || !f) return;
  TitoloSezione(r, sintesi, it, en);
  Chiama(r, *f, v, livelli);
}

// The crack section goes by the steps that hold crack rows: with none the
// report prints, while a step it leaves out holds some, its heading and one
// line. The failing steps left out are named once by the chapter's own
// line (AvvisoPassiEsclusi, AvvisoFallitiNonStampati), not again here.
void SezioneFessure(RelazioneQOR& r, Vista v, const ListaQuote& livelli, bool sintesi) {
  const Famiglia* f = FamigliaFessurazione();
  if (!Relazione.Fessurazione || !f) return;
  const bool stampate = PassoStampato(FessurePasso);
  if (!stampate && PassiNonStampati(FessurePasso).empty()) return;
  TitoloSezione(r, sintesi, "Verifica fessurazione", "Cracking verification");
  if (stampate)
    Chiama(r, *f, v, livelli);
  else
    NessunPassoStampato(r, "la verifica a fessurazione", "the cracking check", {});
}

// The sections of the check kinds the method, the wall type and the
// selected steps call for, in order.
void SezioniVista(RelazioneQOR& r, Vista v, const ListaQuote& livelli, bool sintesi = false) {
  const bool ultimi = MetodoVerifica.metodo == 2 && r.ContaCombinazioniStato(0) > 0;
  Sezione(r, Relazione.Flessione && ultimi, FamigliaFlessione(), v, livelli, sintesi, "Verifica a flessione",
          "Bending verification");
  Sezione(r, Relazione.Taglio && ultimi, FamigliaTaglio(), v, livelli, sintesi, "Verifica a taglio",
          "Shear verification");
  const bool tensioni = Relazione.Tensioni && r.ContaCombinazioniStato(1) > 0 && FamigliaTensioni();
  Sezione(r, tensioni, FamigliaTensioni(), v, livelli, sintesi, "Verifica tensioni", "Stress verification");
  SezioneFessure(r, v, livelli, sintesi);
}

// The line of an envelope that leaves out the checked steps `esclusi`, of
// which `falliti` fail.
std::string FraseEsclusi(bool inglese, const std::vector<int>& esclusi, const std::vector<int>& falliti) {
  if (inglese)
    return "The envelope leaves out " + NomePassi(true, esclusi, false) + ", not selected for the report; the checks fail in " +
           NomePassi(true, falliti, true) + ".";
  const bool uno = esclusi.size() == 1;
  return "L'inviluppo non comprende " + NomePassi(false, esclusi, false) + (uno ? ", non selezionata" : ", non selezionate") +
         " per la relazione; le verifiche non sono soddisfatte " + NomePassi(false, falliti, true) + ".";
}

// The checked steps the report does not print whose checks fail.
std::vector<int> FallitiNonStampati() {
  return PassiNonStampati([](int k) { return IsCombinazioneDaVerificare(k) && VerifichePassoFallite(k); });
}

// An envelope covers only the steps the report prints: when a checked step
// it leaves out fails, one line names those it leaves out and those that
// fail, so that the envelope's verdict is not read as the analysis'.
void AvvisoPassiEsclusi(RelazioneQOR& r) {
  const std::vector<int> esclusi = PassiNonStampati([](int k) { return IsCombinazioneDaVerificare(k) != 0; });
  const std::vector<int> falliti = FallitiNonStampati();
  if (falliti.empty()) return;
  r.ScriviF("\\par {\\b %s}\\par ", FraseEsclusi(r.Inglese(), esclusi, falliti));
}

// Whether an envelope view goes into the chapter, each naming what it
// leaves out.
bool InviluppiStampati() {
  return Relazione.VerificheInviluppo && (Relazione.ValoriNodali || Relazione.ValoriMaxMin);
}

bool VistaInviluppo(Vista v) { return v == Vista::Inviluppo || v == Vista::InviluppoCritiche; }

void ScriviVista(RelazioneQOR& r, Vista v, std::string_view it, std::string_view en) {
  const ListaQuote livelli = v == Vista::Inviluppo ? QuoteInviluppo(0) : ListaQuote{};
  Titolo(r, 1, it, en);
  // Without an envelope view, each view of the steps names the failing ones it leaves out.
  if (VistaInviluppo(v))
    AvvisoPassiEsclusi(r);
  else if (!InviluppiStampati())
    AvvisoFallitiNonStampati(r, FallitiNonStampati());
  SezioniVista(r, v, livelli);
}

// Whether some step the report prints is one the checks cover, by limit
// states or by stresses.
bool PassiCoperti(const RelazioneQOR& r) { return r.ContaCombinazioniStato(0) + r.ContaCombinazioniStato(1) > 0; }

// A chapter of checks whose steps the checks do not cover says so once,
// rather than printing each view's heading over nothing.
void NessunPassoCoperto(RelazioneQOR& r) {
  const bool fasi = RisultatiAnalisi.TipoAnalisi == ANALISI_FASI;
  Titolo(r, 1, "Verifiche strutturali", "Structural verification");
  if (r.Inglese())
    r.ScriviF("\\par No structural check covers the %s selected for the report.\\par ",
              fasi ? "phases" : "combinations");
  else
    r.ScriviF("\\par Nessuna verifica strutturale riguarda le %s selezionate per la relazione.\\par ",
              fasi ? "fasi" : "combinazioni");
}

// A check method no window sets chooses no rule any section could be
// checked by: one line says why there are no checks.
void MetodoNonValido(RelazioneQOR& r) {
  r.Scrivi(r.Inglese() ? "\\par The structural checks were not made: the check method stored in the project is not "
                         "valid (neither allowable stresses nor limit states).\\par "
                       : "\\par Le verifiche strutturali non sono state eseguite: il metodo di verifica memorizzato "
                         "nel progetto non è valido (né tensioni ammissibili né stati limite).\\par ");
}

constexpr std::int32_t kMetodoTensioniAmmissibili = 1;

struct Figura {
  IdVista vista;
  int inviluppo;  // 1 ultimate, 2 service checks (the stress checks under allowable stresses)
  const char* it;
  const char* en;
  // Under allowable stresses the second envelope holds the stress checks.
  const char* tensioniIt;
  const char* tensioniEn;
  bool soloMuro;
};

// The pictures of the reinforcement view, in report order.
constexpr Figura kFigure[] = {
    {VISTA_ARM_PARATIA, 1, "Armature - verifiche SLU", "Reinforcement - ULS checks", nullptr, nullptr,
     false},
    {VISTA_ARM_PARATIA, 2, "Armature - verifiche SLE", "Reinforcement - SLS checks",
     "Armature - verifiche tensioni", "Reinforcement - stress checks", false},
    {VISTA_ARM_MURO, 1, "Armature muro - verifiche SLU", "Stem wall reinforcement - ULS checks", nullptr,
     nullptr, true},
    {VISTA_ARM_MURO, 2, "Armature muro - verifiche SLE", "Stem wall reinforcement - SLS checks",
     "Armature muro - verifiche tensioni", "Stem wall reinforcement - stress checks", true}};

std::string_view Didascalia(const RelazioneQOR& r, const Figura& f) {
  if (f.tensioniIt && MetodoVerifica.metodo == kMetodoTensioniAmmissibili)
    return r.Inglese() ? f.tensioniEn : f.tensioniIt;
  return r.Inglese() ? f.en : f.it;
}

// A picture of an envelope shows what some checked step of the report put
// in it: none of an envelope that no checked step the report prints fills.
void InserisciFigureArmature(RelazioneQOR& r) {
  for (const Figura& f : kFigure) {
    if (f.soloMuro && !Tipologia.muro) continue;
    if (!InviluppoVerificheRiempito(f.inviluppo == 1, &RelazioneQOR::PassoDelleFigure)) continue;
    r.InserisciFigura(f.vista, Didascalia(r, f), 0, -1, 0, f.inviluppo);
  }
}

}  // namespace

void RelazioneQOR::ScriviVerificheStrutturali() {
  if (!Lavoro.risultatiArmature) return;
  if (!MetodoVerificaScelto()) {
    Titolo(*this, 1, "Verifiche strutturali", "Structural verification");
    MetodoNonValido(*this);
    return;
  }
  const bool viste = (Relazione.VerificheCombinazioni || Relazione.VerificheInviluppo) &&
                     (Relazione.ValoriNodali || Relazione.ValoriMaxMin);
  if (viste && !PassiCoperti(*this)) {
    NessunPassoCoperto(*this);
    AvvisoFallitiNonStampati(*this, FallitiNonStampati());
  } else {
    if (Relazione.VerificheCombinazioni) {
      if (Relazione.ValoriNodali) StampaVerificheCombinazioni();
      if (Relazione.ValoriMaxMin) StampaVerificheCombinazioniCritiche();
    }
    if (Relazione.VerificheInviluppo) {
      if (Relazione.ValoriNodali) StampaVerificheInviluppo();
      if (Relazione.ValoriMaxMin) StampaVerificheInviluppoCritiche();
    }
  }
  if (Relazione.DisVerifiche) InserisciFigureArmature(*this);
  if (MetodoVerifica.metodo == 2 && Relazione.DiagrammaMNMuro + Relazione.DiagrammaMNParatia != 0) StampaDiagrammiMN();
  if (Relazione.RisultatiCordoli) StampaVerificheCordoli();
}

void RelazioneQOR::StampaVerificheCombinazioni() {
  ScriviVista(*this, Vista::Passi, "Verifica armatura paratia", "Reinforcement verification");
}

void RelazioneQOR::StampaVerificheCombinazioniCritiche() {
  ScriviVista(*this, Vista::PassiCritiche, "Verifica armatura paratia (Sezioni critiche)",
              "Reinforcement verification (Critical sections)");
}

void RelazioneQOR::StampaVerificheInviluppo() {
  ScriviVista(*this, Vista::Inviluppo, "Verifiche strutturali (Inviluppo)", "Reinforcement verification (Envelope)");
}

void RelazioneQOR::StampaVerificheInviluppoCritiche() {
  ScriviVista(*this, Vista::InviluppoCritiche, "Verifica armatura paratia (Inviluppo sezioni critiche)",
              "Reinforcement verification (Envelope critical sections)");
}

void ScriviSintesiVerifiche(RelazioneQOR& r) {
  if (!MetodoVerificaScelto()) {
    MetodoNonValido(r);
    return;
  }
  AvvisoPassiEsclusi(r);
  SezioniVista(r, Vista::InviluppoCritiche, ListaQuote{}, true);
}

int RelazioneQOR::ContaCombinazioniStato(int tipo) const {
  if (tipo != 0 && tipo != 1) return 0;
  int conta = 0;
  PerPassiVerificati([&](const PASSO_ANALISI& p) {
    if (tipo == 0 ? p.IsSLU() : p.IsEsercizio() && !IsSismicoSenzaVerifiche(p)) ++conta;
  });
  return conta;
}
