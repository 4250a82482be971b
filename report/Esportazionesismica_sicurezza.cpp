#include "report/Esportazionesismica_sicurezza.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Zu_utility.h"
#include "model/CampiDati.h"
#include "model/CampiSezioni.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Estremi.h"
#include "model/FattoreRichiesto.h"
#include "model/MaterialiVerifiche.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/Puntoni.h"
#include "model/Risultati.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Sisma.h"
#include "model/Stabilita.h"
#include "model/SezioneCostruibile.h"
#include "model/Tiranti.h"
#include "model/Tipologia.h"
#include "model/U_defcombinazioni.h"
#include "model/Verificasezione.h"
#include "report/FormatoF.h"
#include "report/Qorrel2.h"

std::int32_t PassiEsportazione() {
  const auto memorizzati = std::int32_t(NumeroPassiMemorizzati());
  if (IsAnalisiFasi()) return memorizzati;
  return std::min({memorizzati, Lavoro.nCombinazioni, std::int32_t(Combinazioni.size())});
}

bool IsPassoProgetto(std::int32_t i) {
  const std::int32_t tipo = TipoPasso(i);
  return tipo >= 0 && !IsTipoServizio(tipo);
}

namespace {

// The smaller of the kept minimum and `c`. A value not a number stays: a
// minimum that leaves it out is not known, and the form files it N.D.
void Tieni(std::optional<double>& minimo, double c) { minimo = minimo ? MinimoCalcolato({*minimo, c}) : c; }

// The smallest candidate of the design steps, nothing when no step gives
// one; `candidato` gives none by returning nothing. A capacity is an
// ultimate quantity: a service step's factor would overstate it.
std::optional<double> MinimoPassi(const std::function<std::optional<double>(std::int32_t)>& candidato) {
  std::optional<double> fs;
  for (std::int32_t i = 0; i < PassiEsportazione(); ++i) {
    // A step of no kind is judged by no check.
    if (!IsPassoProgetto(i) || PassoSenzaTipo(i)) continue;
    if (const std::optional<double> c = candidato(i)) Tieni(fs, *c);
  }
  return fs;
}

bool IdraulicaPresente() { return !RisIdraulica.empty(); }

// The capacity factor of a checked section, as the report's critical rows
// print it: the smaller of the bending and shear factors of an ultimate
// check (a wall type without a shear check leaves both shear fields 0), the
// limit over the stress of a stress check (100 where the stress is
// nothing). None for a record no check filled.
std::optional<double> FattoreSezione(const VERIFICA_SEZIONE* v, bool tensioni) {
  if (!v || *v == VERIFICA_SEZIONE()) return std::nullopt;
  if (tensioni) return std::isnan(v->Utilizzo) || RoundToInt(v->Utilizzo, 100) != 0 ? 1.0 / v->Utilizzo : 100.0;
  const bool taglio = v->FsTaglio != 0 || v->RapportoTaglio != 0;
  return taglio ? MinimoCalcolato({v->FsFlessione, v->FsTaglio}) : v->FsFlessione;
}

std::optional<double> MinimoTiranti(
    const std::function<std::optional<double>(const RISULTATI_TIRANTE&, std::int32_t)>& fs) {
  return MinimoPassi([&](std::int32_t i) -> std::optional<double> {
    std::optional<double> minimo;
    for (const RISULTATI_TIRANTE& r : RisTiranti)
      if (r.InOpera(i))
        if (const std::optional<double> c = fs(r, i)) Tieni(minimo, *c);
    return minimo;
  });
}

// The factor against buckling; 100 for a force that rounds to 0; nothing
// for a strut in tension, which cannot buckle.
std::optional<double> FattorePuntone(const cFilePuntoni& f, double sforzo) {
  if (!std::isnan(sforzo) && RoundToInt(sforzo, 100) == 0) return 100.0;
  return f.FattoreInstabilita(sforzo);
}

}  // namespace

std::optional<double> FSStabilitaGlobale() {
  if (CerchiCritici[0].empty()) return std::nullopt;
  // The line names Approach 1 Combination 2: by combinations the A2-M2 ones
  // only. Phases carry no such type: every design phase the report checks.
  const bool fasi = IsAnalisiFasi();
  return MinimoPassi([fasi](std::int32_t i) -> std::optional<double> {
    if (!PassoConStabilita(i) || (!fasi && TipoPasso(i) != COMBINAZIONE_A2M2)) return std::nullopt;
    return CerchioConStrisce(i)->FS;
  });
}

std::optional<double> FSRotazioneRigida() {
  if (RisCorpoRigido.empty()) return std::nullopt;
  return MinimoPassi([](std::int32_t i) -> std::optional<double> {
    const CORPO_RIGIDO* c = Elemento(RisCorpoRigido, i);
    if (!c) return std::nullopt;
    return c->FSRibaltamento;
  });
}

std::optional<double> FSCaricoLimiteVerticale() {
  if (RisultatiPortanza.Count() == 0) return std::nullopt;
  return MinimoPassi([](std::int32_t i) -> std::optional<double> {
    const std::optional<PORTANZA_PASSO> p = GetPortanzaPasso(i);
    // The engine leaves a negative design value where it computed none.
    if (!p || p->progetto < 0.0 || !p->HaDomanda()) return std::nullopt;
    if (RoundToInt(*p->sforzo, 100) == 0) return 100.0;
    return p->progetto / *p->sforzo;
  });
}

std::optional<double> FSSifonamento() {
  if (!IdraulicaPresente()) return std::nullopt;
  return MinimoPassi([](std::int32_t i) -> std::optional<double> {
    const IDRAULICA_PASSO* d = Elemento(RisIdraulica, i);
    if (!d || !FaldaAffiora(i)) return std::nullopt;
    return d->FSSifonamento;
  });
}

std::optional<double> FSSollevamentoFondo() {
  if (!IdraulicaPresente()) return std::nullopt;
  return MinimoPassi([](std::int32_t i) -> std::optional<double> {
    const IDRAULICA_PASSO* d = Elemento(RisIdraulica, i);
    if (!d) return std::nullopt;
    return d->FSSollevamento;
  });
}

std::optional<double> FSSfilamentoTiranti() {
  if (RisTiranti.empty()) return std::nullopt;
  return MinimoTiranti([](const RISULTATI_TIRANTE& r, std::int32_t i) -> std::optional<double> {
    const double* tiro = Elemento(r.tiro, i);
    const double* r1 = Elemento(r.resistenze[0], i);
    if (!tiro || !r1 || *tiro <= 0.0) return std::nullopt;
    return *r1 / *tiro;
  });
}

std::optional<double> FSCollassoTiranti() {
  if (RisTiranti.empty()) return std::nullopt;
  // An anchor whose checks stand for nothing (its row of no type or one no
  // one can build included) leaves the smallest factor unknown.
  for (const RISULTATI_TIRANTE& r : RisTiranti) {
    const cTipoTirante* t = r.GetTipo();
    if (!t || TipoTiranteSenzaVerifiche(*t) || ImpedimentoFilaTirantiInUso(r.fila)) return std::nullopt;
  }
  return MinimoTiranti([](const RISULTATI_TIRANTE& r, std::int32_t i) -> std::optional<double> {
    const double* tiro = Elemento(r.tiro, i);
    if (!tiro) return std::nullopt;
    if (std::isnan(*tiro)) return *tiro;
    if (RoundToInt(*tiro, 100) == 0) return 100.0;
    // A compressed anchor is not pulled: its resistances do not apply.
    if (*tiro < 0.0) return std::nullopt;
    std::optional<double> resistenza;
    for (const Lista<double>& l : r.resistenze)
      if (const double* v = Elemento(l, i)) Tieni(resistenza, *v);
    if (!resistenza) return std::nullopt;
    return *resistenza / *tiro;
  });
}

std::optional<double> FSCollassoPuntoni() {
  const bool presenti = std::any_of(FilePuntoni.begin(), FilePuntoni.end(),
                                    [](const cFilePuntoni& f) { return !f.Sforzo.empty(); });
  if (!presenti) return std::nullopt;
  return MinimoPassi([](std::int32_t i) -> std::optional<double> {
    std::optional<double> minimo;
    for (const cFilePuntoni& f : FilePuntoni) {
      const double* sforzo = Elemento(f.Sforzo, i);
      if (!sforzo || !f.InOpera(i)) continue;
      if (const std::optional<double> fs = FattorePuntone(f, *sforzo)) Tieni(minimo, *fs);
    }
    return minimo;
  });
}

std::optional<double> FSCollassoParatia() {
  // Records stored for a section no one can build are no factor of it.
  if (!Lavoro.risultatiArmature || ParatiaSenzaVerifiche()) return std::nullopt;
  return MinimoPassi([](std::int32_t i) -> std::optional<double> {
    if (!IsCombinazioneDaVerificare(i)) return std::nullopt;
    const bool tensioni = GetMaterialiCombinazione(i, nullptr, 0) == VERIFICA_TENSIONI;
    std::int32_t primo = 0, ultimo = 0;
    GetIntervalloNodi(i, 0, primo, ultimo);
    std::optional<double> fs;
    for (std::int32_t j = primo; j < ultimo; ++j)
      if (const std::optional<double> c = FattoreSezione(GetRecord(RisVerifiche, i, j), tensioni)) Tieni(fs, *c);
    return fs;
  });
}

namespace {

void StampaCoefficientiBlocco(RelazioneQOR& r, bool strutturale) {
  // Each factor as its row of the factors' table files it: none outside
  // its range.
  COEFF_PARZIALI& c = CoeffParziali[0];
  const auto a = [&](int riga) { return FattoreNelSuoIntervallo(strutturale ? c.A1(riga) : c.A2(riga)); };
  const auto m = [&](int riga) { return FattoreNelSuoIntervallo(strutturale ? c.M1(riga) : c.M2(riga)); };
  const auto riga = [&r](const char* testo, std::optional<double> valore) {
    r.Scrivi(std::string(testo) + (valore ? FormatND("\\tab %.2f", *valore) : std::string("\\tab N.D.")));
  };
  r.Scrivi(strutturale ? "\\par\\tab\\tab {\\i Verifiche agli SLU finalizzate al dimensionamento strutturale}"
                       : "\\par\\tab\\tab {\\i Verifiche agli SLU finalizzate al dimensionamento delle opere "
                         "geotecniche}");
  constexpr const char* kAzioni[] = {
      "\\par\\tab\\tab\\tab Coefficiente parziale dell'azione permanente strutturale o non strutturale "
      "assimilabile",
      "\\par\\tab\\tab\\tab Coefficiente parziale dell'azione permanente non strutturale",
      "\\par\\tab\\tab\\tab Coefficiente parziale dell'azione variabile da traffico",
      "\\par\\tab\\tab\\tab Coefficiente parziale dell'azione variabile antropica"};
  // Unfavourable rows 1, 3, 7, 5; favourable 0, 2, 6, 4.
  constexpr int kSfavorevoli[] = {1, 3, 7, 5};
  constexpr int kFavorevoli[] = {0, 2, 6, 4};
  r.Scrivi("\\par\\tab\\tab\\tab {\\i Definizione dei coefficienti parziali delle azioni sfavorevoli per la "
           "sicurezza}");
  for (int i = 0; i < 4; ++i) riga(kAzioni[i], a(kSfavorevoli[i]));
  r.Scrivi("\\par\\tab\\tab\\tab {\\i Definizione dei coefficienti parziali delle azioni favorevoli per la "
           "sicurezza}");
  for (int i = 0; i < 4; ++i) riga(kAzioni[i], a(kFavorevoli[i]));
  r.Scrivi("\\par\\tab\\tab\\tab {\\i Definizione dei coefficienti parziali dei parametri geomeccanici}");
  riga("\\par\\tab\\tab\\tab Coefficiente parziale della tangente dell'angolo d'attrito interno", m(0));
  riga("\\par\\tab\\tab\\tab Coefficiente parziale della coesione interna o efficace", m(1));
  riga("\\par\\tab\\tab\\tab Coefficiente parziale della coesione non drenata", m(2));
  riga("\\par\\tab\\tab\\tab Coefficiente parziale del peso dell'unità di volume di terreno", m(3));
  for (const char* pali : {"infissi", "trivellati", "ad elica continua"}) {
    r.Scrivi(std::string("\\par\\tab\\tab\\tab {\\i Coefficienti relativi ai pali ") + pali +
             " per le fondazione profonde}");
    r.Scrivi("\\par\\tab\\tab\\tab Coefficiente parziale per carico limite alla punta\\tab --");
    r.Scrivi("\\par\\tab\\tab\\tab Coefficiente parziale per resistenza laterale in compressione\\tab --");
    r.Scrivi("\\par\\tab\\tab\\tab Coefficiente parziale per resistenza laterale in trazione\\tab --");
    r.Scrivi("\\par\\tab\\tab\\tab Coefficiente parziale per resistenza totale in caso di prove di carico di "
             "progetto\\tab --");
    r.Scrivi("\\par\\tab\\tab\\tab Coefficiente parziale per resistenza trasversale\\tab --");
  }
  r.Scrivi("\\par ");
  r.Scrivi("\\par\\tab\\tab\\tab Coefficiente parziale di resistenza del terreno a valle dell'opera\\tab --");
  if (strutturale)
    r.Scrivi("\\par\\tab\\tab\\tab Coefficiente parziale di resistenza del terreno per rilevati e fronti di "
             "scavo\\tab --");
  else
    riga("\\par\\tab\\tab\\tab Coefficiente parziale di resistenza del terreno per rilevati e fronti di scavo",
         FattoreNelSuoIntervallo(c.GammaR()));
}

bool HaCombinazioneTipo(std::int32_t tipo) {
  return std::any_of(Combinazioni.begin(), Combinazioni.end(),
                     [tipo](const cCOMBINAZIONE& c) { return c.tipo == tipo; });
}

// Whether a service limit state of kind `tipo` (4, 5, 6) was analysed: a
// stored step of that kind, a phase service step counting as the kind the
// analysis options check it as. Without results, whether the calculation
// combinations hold one.
bool HaStatoEsercizio(std::int32_t tipo) {
  if (!Lavoro.risultati) return HaCombinazioneTipo(tipo);
  for (std::int32_t i = 0; i < PassiEsportazione(); ++i)
    if (TipoEsercizio(TipoPasso(i)) == tipo) return true;
  return false;
}

void StampaStatiEsercizio(RelazioneQOR& r) {
  r.Scrivi("\\par ");
  r.Scrivi("\\par\\tab\\tab Selezionare gli Stati Limite di Esercizio considerati:");
  r.Scrivi("\\par\\tab\\tab\\tab  Stati limite di esercizio rari?");
  r.Scrivi(HaStatoEsercizio(COMBINAZIONE_SLER) ? "\\tab SI" : "\\tab NO");
  r.Scrivi("\\par\\tab\\tab\\tab  Stati limite di esercizio frequenti?");
  r.Scrivi(HaStatoEsercizio(COMBINAZIONE_SLEF) ? "\\tab SI" : "\\tab NO");
  r.Scrivi("\\par\\tab\\tab\\tab  Stati limite di esercizio quasi permanenti?");
  r.Scrivi(HaStatoEsercizio(COMBINAZIONE_SLEQ) ? "\\tab SI" : "\\tab NO");
}

// A factor in the form's two decimals. A failing one whose rounding would
// reach the factor it fails against is cut instead, so that the form never
// files a failure as the factor that passes.
std::string FattoreModulo(double fs, std::optional<double> richiesto) {
  const std::string testo = FormatND("%.2f", fs);
  if (!richiesto || !(fs < *richiesto) || std::strtod(testo.c_str(), nullptr) < *richiesto) return testo;
  return FormatND("%.2f", std::floor(fs * 100.0) / 100.0);
}

// The capacity lines; the smallest factor printed, nothing when none was.
std::optional<double> StampaFattoriSicurezza(RelazioneQOR& r) {
  std::optional<double> minimo;
  const auto riga = [&](const char* testo, std::optional<double> fs, std::optional<double> richiesto = {}) {
    r.Scrivi(testo);
    if (!fs) {
      r.Scrivi("\\tab N.D.");
      return;
    }
    r.Scrivi("\\tab " + FattoreModulo(*fs, richiesto));
    Tieni(minimo, *fs);
  };
  const bool idraulica = Lavoro.falda && Falda.tipoFalda != 0 && OpzioniIdrauliche.verificheIdrauliche;
  r.Scrivi("\\par\\tab\\tab\\tab {\\i Fattori di sicurezza:}");
  riga("\\par\\tab\\tab\\tab Fattore di sicurezza alla stabilità globale del complesso opera-terreno",
       FSStabilitaGlobale());
  riga("\\par\\tab\\tab\\tab Fattore di sicurezza alla rotazione rigida", FSRotazioneRigida());
  riga("\\par\\tab\\tab\\tab Fattore di sicurezza al carico limite verticale della parete", FSCaricoLimiteVerticale());
  riga("\\par\\tab\\tab\\tab Fattore di sicurezza allo sfilamento degli ancoraggi tesi",
       FileTiranti.Count() > 0 ? FSSfilamentoTiranti() : std::nullopt);
  riga("\\par\\tab\\tab\\tab Fattore di sicurezza al sollevamento del fondo scavo",
       idraulica ? FSSollevamentoFondo() : std::nullopt, FSIdraulicoRichiesto(VerificaIdraulica::Sollevamento));
  riga("\\par\\tab\\tab\\tab Fattore di sicurezza al sifonamento", idraulica ? FSSifonamento() : std::nullopt,
       FSIdraulicoRichiesto(VerificaIdraulica::Sifonamento));
  riga("\\par\\tab\\tab\\tab Fattore di sicurezza al collasso del sistema di pali o diaframmi", FSCollassoParatia());
  if (FileTiranti.Count() > 0)
    riga("\\par\\tab\\tab\\tab Fattore di sicurezza al collasso degli ancoraggi tesi", FSCollassoTiranti());
  if (Lavoro.nPuntoni > 0 && !FilePuntoni.empty())
    riga("\\par\\tab\\tab\\tab Fattore di sicurezza al collasso delle strutture di contrasto", FSCollassoPuntoni());
  return minimo;
}

}  // namespace

void RelazioneQOR::StampaLivelliSicurezza() {
  const OPZIONI_SISMA& o = OpzioniSisma[1];
  BeginTab(0, {2, 4, 6, 120, -1});
  Scrivi("\\par\\tab {\\ul Livelli di sicurezza}");
  Scrivi("\\par\\tab\\tab Ad esclusione della verifica di stabilità globale del complesso opera-terreno, per la quale "
         "è previsto l'impiego dell'Approccio 1 - Combinazione 2, la progettazione è stata effettuata seguendo i "
         "criteri dell'Approccio 2?\\tab NO");
  Scrivi("\\par ");
  StampaCoefficientiBlocco(*this, true);
  StampaCoefficientiBlocco(*this, false);
  StampaStatiEsercizio(*this);
  // Seismic data outside their windows give no demand, nor a capacity
  // measured against it.
  const bool conDomanda = SismaNelleFinestre(o);
  const double domanda = o.AgSLUms * o.SsSLU * o.St / 9.81;
  const char* testoDomanda = "\\par\\tab\\tab Domanda sismica in termini di PGA/g per le nuove costruzioni";
  if (conDomanda) ScriviF("%s\\tab %.3f", testoDomanda, domanda);
  else Scrivi(std::string(testoDomanda) + "\\tab N.D.");
  Scrivi("\\par ");
  Scrivi("\\par\\tab\\tab {\\i Capacità progetto}");
  if (Lavoro.risultati) {
    const std::optional<double> m = StampaFattoriSicurezza(*this);
    Scrivi("\\par\\tab\\tab\\tab Prestazionalità sismica:");
    const char* capacita = "\\par\\tab\\tab\\tab Capacità sismica in termini di PGA/g";
    const char* livello = "\\par\\tab\\tab\\tab Livello di capacità sismica esibita (rapporto tra Capacità e Domanda "
                          "in termini di PGA)";
    const bool noto = m && std::isfinite(*m);
    if (noto && conDomanda) ScriviF("%s\\tab %.3f", capacita, *m * domanda);
    else Scrivi(std::string(capacita) + "\\tab N.D.");
    if (noto) ScriviF("%s\\tab %.2f", livello, *m);
    else Scrivi(std::string(livello) + "\\tab N.D.");
  }
  EndTab();
}
