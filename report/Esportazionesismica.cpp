// The seismic-filing document: the driver, the site sections, the
// structural system and the structural analysis. RelazioneQOR members
// (Qorrel2.h); the safety levels are in Esportazionesismica_sicurezza.cpp.

#include "report/Esportazionesismica.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "foundation/Zu_help.h"
#include "foundation/Zu_utility.h"
#include "model/Armatura.h"
#include "model/CampiDati.h"
#include "model/CampiOpzioni.h"
#include "model/CampiSezioni.h"
#include "model/CarichiCondizioni.h"
#include "model/Carico.h"
#include "model/Condizione.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Estremi.h"
#include "model/Inviluppi.h"
#include "model/Materiali.h"
#include "model/MaterialiVerifiche.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/Puntoni.h"
#include "model/Quantita.h"
#include "model/Risultati.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/SezioneCostruibile.h"
#include "model/Sisma.h"
#include "model/Superficie.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_defcombinazioni.h"
#include "model/U_quaketab.h"
#include "model/Vincolo.h"
#include "report/Csvsismica.h"
#include "report/Esportazionesismica_sicurezza.h"
#include "report/Gestionerelazione_tabella.h"
#include "report/Qorrel2.h"
#include "report/TestoRtf.h"

namespace {

constexpr double kG = 9.81;
// kg/m and kg/m2 to kN/m and kN/m2.
constexpr double kKn = 0.00980665;
constexpr const char* kND = kNonDefinito;

constexpr std::array<const char*, 3> kTipiOpera = {"Opera provvisoria", "Opera ordinaria",
                                                   "Opera di importanza strategica"};
constexpr std::array<const char*, 4> kClassiUso = {"I", "II", "III", "IV"};
constexpr std::array<const char*, 4> kDefinizioniClasseUso = {
    "Presenza occasionale di persone", "Normali affollamenti e industrie non pericolose",
    "Affollamenti significativi e industrie pericolose", "Opere strategiche ed industrie molto pericolose"};

// The label of `indice`, or "N.D." outside the table.
template <std::size_t N>
const char* Voce(const std::array<const char*, N>& voci, std::int32_t indice) {
  return indice >= 0 && std::size_t(indice) < N ? voci[std::size_t(indice)] : kND;
}

// A life of the works in years, "N.D." for none or less: the site tool
// fills it, no window bounds it.
std::string Vita(std::int32_t anni) { return anni > 0 ? FormatND("%d", anni) : std::string(kND); }

// The return period of `volte` reference lives, whole years cut as the
// questionnaire asks them; computed in doubles, so that a life stored at
// the end of int32 gives its period rather than an overflow.
std::string PeriodoRitorno(std::int32_t vr, double volte) {
  return vr > 0 ? FormatND("%.0f", std::trunc(double(vr) * volte)) : std::string(kND);
}

bool HaTiranti() { return FileTiranti.Count() > 0; }
bool HaPuntoni() { return Lavoro.nPuntoni > 0 && !FilePuntoni.empty(); }
bool HaVincoli() { return Vincoli.Count() > 0; }

// The head beam in use as the filing describes it: of concrete that can be
// built. A steel beam has no concrete or bar grade and an outline drawn
// only; a beam no one can build has no section to file.
const CORDOLO* CordoloCalcestruzzo() {
  const CORDOLO* c = CordoloInUso(0);
  return c && c->Materiale == CORDOLO_CA && !ImpedimentoCordoloInUso(0) ? c : nullptr;
}

// Whether the work is of a kind the filing system does not describe.
bool OperaNonContemplata() {
  const bool conMuro =
      (Tipologia.tipo == PARATIA_PALI || Tipologia.tipo == PARATIA_MICROPALI) && Tipologia.muro != 0;
  return Tipologia.tipo == PARATIA_GENERICA || conMuro || (HaTiranti() && HaPuntoni()) || HaVincoli();
}

bool IsStatico() {
  const OPZIONI_SISMA& s = OpzioniSisma[1];
  // The ultimate state alone decides: without a damage-state acceleration
  // the wall is still analysed pseudo-statically for the ultimate state.
  return RoundToInt(s.AgSLUms, 100) == 0;
}

const char* TestoInclinazione(std::int32_t topografia) {
  switch (topografia) {
    case 0: return "\\tab Inclinazione media minore o uguale di 15°";
    case 2: return "\\tab Inclinazione media maggiore di 15° e minore o uguale a 30°";
    case 3: return "\\tab Inclinazione media maggiore di 30°";
    default: return "\\tab N.D.";
  }
}

const char* TestoCategoriaTopografica(std::int32_t topografia) {
  switch (topografia) {
    case 0: return "\\tab Superficie pianeggiante, pendii e rilievi isolati con inclinazione media i<=15°";
    case 2: return "\\tab Rilievi con larghezza in cresta molto minore che alla base e inclinazione media 15°<=i<=30°";
    case 3: return "\\tab Rilievi con larghezza in cresta molto minore che alla base e inclinazione media i>30°";
    default: return "\\tab N.D.";
  }
}

bool FaldaAttiva() { return Lavoro.falda != 0; }

// The uphill and downhill water depths of the project (m below the top);
// none without water, nor for a depth outside its window's range, which the
// filing takes as no value.
std::optional<double> ProfonditaFalda(double profondita, const Intervallo& intervallo) {
  if (!FaldaAttiva() || !intervallo.Contiene(profondita)) return std::nullopt;
  return profondita;
}
std::optional<double> FaldaMonte() { return ProfonditaFalda(Falda.profonditaMonte, limiti::kFaldaMonte); }
std::optional<double> FaldaValle() { return ProfonditaFalda(Falda.profonditaValle, limiti::kFaldaValle); }

// The folder of the tables: the document's, whose path the report file name
// holds during the export; empty without one.
std::string CartellaTabelle() {
  std::string cartella;
  SplitPath(Relazione.NomeFile, nullptr, &cartella, nullptr, nullptr);
  if (!cartella.empty()) cartella.pop_back();  // its final '/'
  return cartella;
}

// The wall's element for the "Altra forma" lines: the first element of the
// first stored step's model; null when no model is stored (only a check
// analysis keeps one).
const ELEMENTO* PrimoElemento() {
  if (ModelloPassi.empty() || ModelloPassi[0].Count() == 0) return nullptr;
  return &ModelloPassi[0][0];
}

// "<testo>\tab %.2f" with the value, or "<testo>\tab N.D." without one.
void RigaValore(RelazioneQOR& r, const std::string& testo, std::optional<double> valore) {
  if (valore) r.Scrivi(testo + FormatND("\\tab %.2f", *valore));
  else r.Scrivi(testo + "\\tab N.D.");
}

std::optional<double> Se(bool presente, double valore) {
  return presente ? std::optional<double>(valore) : std::nullopt;
}

// A stored field as the filing files it: NaN ("N.D.") outside its window's
// range.
template <class M>
double SezioneDepositata(M TIPOLOGIA_PARATIA::*m) {
  return CampoNellaFinestra(CampiParatia(), Tipologia, m);
}
double OpzioneDepositata(double OPZIONI_ARMATURE::*m) {
  return CampoNellaFinestra(CampiOpzioniParatia(), OpzioniArmature, m);
}

// Whether the wall's own section can be built: one that cannot (its rule,
// SezioneCostruibile.h) files none of its sizes, spacings or properties.
bool SezioneCostruibile() { return !ImpedimentoParatia(); }

void StampaFormaSezione(RelazioneQOR& r) {
  r.Scrivi("\\par\\tab\\tab Selezionare la forma della sezione:");
  const bool costruibile = SezioneCostruibile();
  if (Tipologia.tipo == PARATIA_PALI) {
    r.Scrivi("\\tab Circolare");
    RigaValore(r, "\\par\\tab\\tab Diametro dei pali [cm]",
               Se(costruibile, SezioneDepositata(&TIPOLOGIA_PARATIA::diametro)));
    return;
  }
  if (Tipologia.tipo == PARATIA_MICROPALI) {
    r.Scrivi("\\tab Anulare");
    RigaValore(r, "\\par\\tab\\tab Diametro esterno dei pali [cm]",
               Se(costruibile, OpzioneDepositata(&OPZIONI_ARMATURE::diametroTubolare) * 0.1));
    RigaValore(r, "\\par\\tab\\tab Spessore della sezione [cm]",
               Se(costruibile, OpzioneDepositata(&OPZIONI_ARMATURE::spessoreTubolare) * 0.1));
    return;
  }
  r.Scrivi("\\tab Altra forma");
  const ELEMENTO* e = costruibile ? PrimoElemento() : nullptr;
  RigaValore(r, "\\par\\tab\\tab Area del palo [dm2]", Se(e, e ? e->A / 100 : 0.0));
  RigaValore(r, "\\par\\tab\\tab Area di taglio della sezione del palo in direzione trasversale [dm2]",
             Se(e, e ? e->A / 100 : 0.0));
  // Only the diaphragm's strip has a defined modulus here.
  RigaValore(r, "\\par\\tab\\tab Modulo di resistenza della sezione nella direzione trasversale [dm3]",
             Se(e && Tipologia.tipo == PARATIA_SETTO, ModuloResistenzaTrasversale()));
  RigaValore(r, "\\par\\tab\\tab Momento d'inerzia principale del palo in direzione trasversale [dm4]",
             Se(e, e ? e->In * 0.0001 : 0.0));
}

void StampaMaterialeParete(RelazioneQOR& r) {
  r.ScriviF("\\par\\tab\\tab Fattore di efficienza della resistenza dei pali in gruppo\\tab %.2f", 1.0);
  r.Scrivi("\\par\\tab\\tab Selezionare la tipologia di materiale strutturale:");
  // The answer and the material tables read the same rules of what the wall
  // holds (Tipologia.h). A generic wall's material is its stretches' own,
  // which the questionnaire's steel and reinforced concrete do not name, and
  // for which the filing has no row.
  if (Tipologia.HaAcciaio()) {
    r.Scrivi("\\tab Acciaio");
    return;
  }
  if (!Tipologia.IsCementoArmato()) {
    r.Scrivi("\\tab N.D.");
    return;
  }
  r.Scrivi("\\tab Calcestruzzo armato");
  r.ScriviF("\\par\\tab\\tab Identificatore del materiale strutturale riportato nella tabella dei calcestruzzi\\tab %d",
            kRigaCsvParatia);
  r.ScriviF("\\par\\tab\\tab Identificatore del materiale strutturale riportato nella tabella degli acciai "
            "d'armatura\\tab %d",
            kRigaCsvParatia);
}

void StampaCordoloSismica(RelazioneQOR& r) {
  // Without a concrete head beam in use the four lines say so instead of
  // filing the defaults of a beam the wall does not have, or a steel beam
  // as concrete with grades of tables the filing does not write for it.
  const CORDOLO* c = CordoloCalcestruzzo();
  RigaValore(r, "\\par\\tab\\tab Altezza della trave di coronamento [cm]",
             Se(c, c ? CampoNellaFinestra(CampiCordolo(), *c, &CORDOLO::Altezza) : 0.0));
  RigaValore(r, "\\par\\tab\\tab Larghezza della trave di coronamento [cm]",
             Se(c, c ? CampoNellaFinestra(CampiCordolo(), *c, &CORDOLO::Base) : 0.0));
  const std::string cls =
      "\\par\\tab\\tab Identificatore del materiale strutturale riportato nella tabella dei calcestruzzi\\tab ";
  const std::string barre =
      "\\par\\tab\\tab Identificatore del materiale strutturale riportato nella tabella degli acciai d'armatura\\tab ";
  const std::string riga = FormatND("%d", kRigaCsvCordoli);
  r.Scrivi(cls + (c ? riga : kND));
  r.Scrivi(barre + (c ? riga : kND));
}

// The free length (m) of anchor row i as the analysis took it: the total
// less the bond through the row's results, as the report's tables take them;
// without results a checked type's given lengths, a designed type none. A
// bond longer than the total leaves no free length.
std::optional<double> LunghezzaLibera(std::int32_t i) {
  const FILE_TIRANTI& f = FileTiranti[i];
  const cTipoTirante* tipo = f.GetTipo();
  double fondazione = f.fondazione, totale = f.lunghezza;
  // A row added after the analysis has no record computed: as without results.
  if (const RISULTATI_TIRANTE* ris = Elemento(RisTiranti, i); ris && ris->Calcolato())
    ris->GetValoriProgetto(fondazione, totale);
  else if (!tipo || tipo->calcolo != TIRANTE_VERIFICA)
    return std::nullopt;
  if (totale < fondazione) return std::nullopt;
  return totale - fondazione;
}

void StampaTiranti(RelazioneQOR& r) {
  r.ScriviF("\\par\\tab\\tab Numero di file di tiranti\\tab %d\\par ", FileTiranti.Count());
  TABLE t;
  t.SetColonne(4, "CCCC", "RRRR");
  t.SetLarghezze({15, 15, 15, 15});
  t.WriteTestata(r, "Y#I#Ll#Alfa");
  t.WriteUnita(r, "[m]#[m]#[m]#[°]");
  for (std::int32_t i = 0; i < FileTiranti.Count(); ++i) {
    const FILE_TIRANTI& f = FileTiranti[i];
    const std::optional<double> libera = LunghezzaLibera(i);
    // A spacing or an angle outside its window's range is no value to file.
    const auto entro = [](double v, const Intervallo& i) { return i.Contiene(v) ? FormatND("%.2f", v) : kND; };
    // A row off the wall, above its head or below its toe, has no level on
    // it; nor has any row of a wall whose heights give it no toe.
    const double quota = AltezzeNelleFinestre() ? DatoNellaFinestra(CampiQuoteFilaTiranti(), f, "Ordinata", f.quota)
                                                : std::numeric_limits<double>::quiet_NaN();
    t.WriteRiga(r, FormatND("%s#%s#%s#%s", std::isnan(quota) ? kND : FormatND("%.2f", quota),
                           entro(f.interasse, limiti::kInterasseTiranti),
                           libera ? FormatND("%.2f", *libera) : kND,
                           entro(f.inclinazione, limiti::kInclinazioneTiranti)));
  }
  t.EndTabella(r);
  r.Scrivi("\\par\\tab\\tab\\tab Y, Quota relativa del punto di ancoraggio dei tiranti sul paramento [m]");
  r.Scrivi("\\par\\tab\\tab\\tab I, Interasse dei tiranti [m]");
  r.Scrivi("\\par\\tab\\tab\\tab Ll, Lunghezza del tratto libero [m]");
  r.Scrivi("\\par\\tab\\tab\\tab Alfa, Inclinazione del tratto libero rispetto all'orizzontale [°]");
}

void StampaPuntoniSismica(RelazioneQOR& r) {
  r.ScriviF("\\par\\tab\\tab Numero di file di puntoni\\tab %d\\par ", std::int32_t(FilePuntoni.size()));
  TABLE t;
  t.SetColonne(2, "CC", "RR");
  t.SetLarghezze({15, 15});
  t.WriteTestata(r, "Y#I");
  t.WriteUnita(r, "[m]#[m]");
  for (const cFilePuntoni& f : FilePuntoni) {
    const bool ordinata = limiti::kOrdinataPuntoni.Contiene(f.Ordinata);
    t.WriteRiga(r, FormatND("%.2f#%.2f", ordinata ? f.Profondita() : std::numeric_limits<double>::quiet_NaN(),
                            CampoNellaFinestra(CampiPuntone(), f, &cFilePuntoni::Interasse)));
  }
  t.EndTabella(r);
  r.Scrivi("\\par\\tab\\tab\\tab Y, Quota relativa del punto di contrasto sul paramento [m]");
  r.Scrivi("\\par\\tab\\tab\\tab I, Interasse dei contrasti [m]");
}

void StampaConfigurazione(RelazioneQOR& r) {
  r.Scrivi("\\par\\tab {\\ul Configurazione strutturale}");
  r.Scrivi("\\par\\tab\\tab Altezza del paramento [cm]\\tab " +
           (AltezzeNelleFinestre() ? FormatND("%.0f", Dimensioni.altezzaFuoriTerra * 100) : std::string(kND)));
  if (Tipologia.tipo == PARATIA_PALI || Tipologia.tipo == PARATIA_MICROPALI) {
    const bool costruibile = SezioneCostruibile();
    r.Scrivi("\\par\\tab\\tab Numero di file di pali\\tab " + (costruibile && limiti::kFile.Contiene(Tipologia.nFile)
                                                                   ? FormatND("%d", Tipologia.nFile)
                                                                   : std::string(kND)));
    // One row has no spacing between rows: the one stored is no one's, as
    // for the walls of no piles.
    RigaValore(r, "\\par\\tab\\tab Interasse delle file di pali [cm]",
               Se(costruibile, Tipologia.nFile > 1 ? SezioneDepositata(&TIPOLOGIA_PARATIA::interasseFile) * 100 : 0.0));
    RigaValore(r, "\\par\\tab\\tab Interasse dei pali per fila [cm]",
               Se(costruibile, SezioneDepositata(&TIPOLOGIA_PARATIA::interasse) * 100));
  } else {
    r.Scrivi("\\par\\tab\\tab Numero di file di pali\\tab 1");
    r.Scrivi("\\par\\tab\\tab Interasse delle file di pali [cm]\\tab 0.0");
    r.Scrivi("\\par\\tab\\tab Interasse dei pali per fila [cm]\\tab 100");
  }
  // The elements' length as the bill measures it: under the stem or the
  // head beam in use.
  const double lunghezza = LunghezzaElementi();
  RigaValore(r, "\\par\\tab\\tab Lunghezza dei pali in gruppo [m]", Se(!std::isnan(lunghezza), lunghezza));
  StampaFormaSezione(r);
  StampaMaterialeParete(r);
  StampaCordoloSismica(r);
  if (HaTiranti()) StampaTiranti(r);
  if (HaPuntoni()) StampaPuntoniSismica(r);
}

// The table `nome` goes with the document into `cartella`: it is put in
// place with the document, or neither is.
void AllegaTabella(RelazioneQOR& r, const char* nome, std::string testo, const std::string& cartella) {
  std::string errore;
  if (const std::optional<std::string> path = PercorsoTabellaCsv(cartella, nome, &errore))
    r.Allega(*path, std::move(testo));
  else
    r.AllegatoImpossibile(errore);
}

// One "SI - upload" answer with its table, or "NO".
void RispostaTabella(RelazioneQOR& r, bool si, const char* nome, std::string (*testo)(),
                     const std::string& cartella) {
  if (!si) {
    r.Scrivi("\\tab NO");
    return;
  }
  r.Scrivi(std::string("SI - {\\i Caricare il file {\\b ") + nome + "}}");
  AllegaTabella(r, nome, testo(), cartella);
}

void StampaMaterialiSismica(RelazioneQOR& r, const std::string& cartella) {
  // The concrete tables go with what the filing names them for.
  const bool calcestruzzo = Tipologia.IsCementoArmato() || CordoloCalcestruzzo();
  // The wall that holds structural steel, or a steel beam that the report
  // checks and the bill prices.
  const bool acciaio = Tipologia.HaAcciaio() || CordoliInAcciaio();
  r.Scrivi("\\par ");
  r.Scrivi("\\par\\tab {\\ul Materiali}");
  r.Scrivi("\\par\\tab\\tab Calcestruzzo strutturale impiegato nella progettazione? ");
  RispostaTabella(r, calcestruzzo, kCsvCalcestruzzo, CsvCalcestruzzo, cartella);
  r.Scrivi("\\par\\tab\\tab Qualità degli acciai per armatura metallica da C.A. impiegata nella progettazione? ");
  RispostaTabella(r, calcestruzzo, kCsvBarre, CsvBarre, cartella);
  r.Scrivi("\\par\\tab\\tab Acciaio da carpenteria metallica impiegato nella progettazione? ");
  RispostaTabella(r, acciaio, kCsvAcciaio, CsvAcciaio, cartella);
}

}  // namespace

double GetStTopografico() {
  switch (OpzioniSisma[1].Topografia) {
    case 1:
    case 2: return 1.2;
    case 3: return 1.4;
    default: return 1.0;
  }
}

double ModuloResistenzaTrasversale() {
  if (Tipologia.tipo != PARATIA_SETTO) return 0.0;
  return 100.0 * (10.0 * Tipologia.spessore) / 6.0;
}

double CalcolaAzioneUniforme(int tipo, int monte, double psi[3]) {
  double lunghezza = 0.0;
  PendenzaMediaMonte(&lunghezza);
  psi[0] = psi[1] = psi[2] = 0.0;
  int contate = 0;
  double somma = 0.0;
  for (std::int32_t k = 0; k < NumeroCondizioni(); ++k) {
    const CONDIZIONE* c = GetCondizione(k);
    if (!c || c->tipo != tipo) continue;
    // A factor or a load no window gives files "N.D." (NaN) for what it enters.
    psi[0] += DatoNellaFinestra(CampiCondizione(), *c, "ψ0", c->psi0);
    psi[1] += DatoNellaFinestra(CampiCondizione(), *c, "ψ1", c->psi1);
    psi[2] += DatoNellaFinestra(CampiCondizione(), *c, "ψ2", c->psi2);
    ++contate;
    Lista<int> carichi;
    GetCarichiCondizione(carichi, k, 1);
    for (std::int32_t j = 0; j < carichi.Count(); ++j) {
      const CARICO& q = CarichiProfilo[carichi[j]];
      const auto v = [&q](const char* etichetta, double valore) {
        return DatoNellaFinestra(CampiCaricoProfilo(), q, etichetta, valore);
      };
      const double x = q.IsConcentrato() ? q.punto.x : (q.p1.x + q.p2.x) / 2;
      if (monte ? x < 0 : x > 0) continue;
      if (lunghezza == 0.0) continue;
      if (q.IsConcentrato()) {
        somma += v("Componente verticale", q.fy) / lunghezza;
      } else {
        const double media = (v("Valore iniziale", q.q1) + v("Valore finale", q.q2)) / 2;
        const cPoint2D estremi{v("Ascissa finale", q.p2.x) - v("Ascissa iniziale", q.p1.x), q.p2.y - q.p1.y};
        somma += cPoint2D{media, media}.Dot(estremi) / lunghezza;
      }
    }
  }
  if (contate != 0)
    for (int i = 0; i < 3; ++i) psi[i] /= contate;
  return somma;
}

bool RelazioneQOR::EsportaDatiSismici() {
  WriteTitolo("ATTENZIONE!", 0, 1);
  Scrivi("I dati richiesti dal sistema possono non fare riferimento alla tipologia di struttura che si sta "
         "trasmettendo.");
  Scrivi("\\par Alcuni parametri possono non essere presenti all'interno del software, perché non sono di "
         "interesse.");
  Scrivi("\\par Tutto ciò che non è presente all'interno del software viene riportato nella relazione come non "
         "N.D. (non definibile).");
  if (!Lavoro.risultati) Scrivi("\\par\\par {\\b ANALISI NON PRESENTE! I DATI ESPORTATI SONO INCOMPLETI}\\par \\par");
  if (!Lavoro.risultatiArmature)
    Scrivi("\\par\\par {\\b ARMATURE NON PRESENTI! I DATI ESPORTATI SONO INCOMPLETI}\\par \\par");
  if (OperaNonContemplata()) {
    Scrivi("\\par ");
    Scrivi("\\par Tipologia di opera non contemplata dal sistema. Non è possibile definire tutti i dati.");
  }
  Scrivi("\\par \\par ");
  WriteTitolo("Opera progettuale", 1, 1);
  StampaLocalizzazione();
  StampaIdentificazioneProgetto();
  StampaEffettiSito();
  StampaSistemaStrutturale();
  StampaAnalisiStrutturale();
  Scrivi("\\par}");
  return Chiudi();
}

void RelazioneQOR::StampaLocalizzazione() {
  // A site without a position would be filed at 0, 0.
  if (ParametriSito.IsPosizioneNulla()) return;
  BeginTab(0, {2, 50, -1});
  WriteTitolo("Localizzazione", 2, 1);
  Scrivi("Comune\\tab " + TestoRtf(ParametriSito.Comune));
  Scrivi("\\par {\\b Localizzazione geografica}");
  Scrivi("\\par\\tab Latitudine" +
         FormatND("\\tab %.6f", DatoNellaFinestra(CampiSito(), ParametriSito, "Latitudine", ParametriSito.Latitudine)));
  Scrivi("\\par\\tab Longitudine" + FormatND("\\tab %.6f", DatoNellaFinestra(CampiSito(), ParametriSito, "Longitudine",
                                                                             ParametriSito.Longitudine)));
  EndTab();
}

void RelazioneQOR::StampaIdentificazioneProgetto() {
  const cQuakeTaba& s = ParametriSito;
  BeginTab(0, {80, -1});
  WriteTitolo("Identificazione progetto", 2, 1);
  Scrivi("Categoria opera\\tab Opere geotecniche");
  Scrivi("\\par Tipo di costruzione");
  ScriviF("\\tab %s", Voce(kTipiOpera, s.TipoOpera));
  ScriviF("\\par Vita nominale [anni]\\tab %s", Vita(s.VitaNominale));
  Scrivi("\\par Classe uso");
  ScriviF("\\tab %s", Voce(kClassiUso, s.ClasseUso));
  Scrivi("\\par Definizione della classe d'uso dell'opera nel suo contesto");
  ScriviF("\\tab %s", Voce(kDefinizioniClasseUso, s.ClasseUso));
  // CU is a ratio of two whole lives: divided as reals, and not defined for
  // a life of none or less.
  if (s.VitaNominale > 0 && s.VitaRiferimento > 0)
    ScriviF("\\par CU\\tab %.2f", double(s.VitaRiferimento) / s.VitaNominale);
  else
    Scrivi("\\par CU\\tab N.D.");
  ScriviF("\\par Vita di riferimento [anni]\\tab %s", Vita(s.VitaRiferimento));
  Scrivi("\\par Metodo di calcolo impiegato nella progettazione dell'opera:");
  Scrivi(!EdizioneScelta()                       ? "\\tab N.D."
         : Lavoro.normativa >= NORMATIVA_DM88_SL ? "\\tab Metodo agli stati limite"
                                                 : "\\tab Metodo alle tensioni ammissibili");
  EndTab();
}

void RelazioneQOR::StampaEffettiSito() {
  const OPZIONI_SISMA& o = OpzioniSisma[1];
  WriteTitolo("Effetti di sito", 2, 1);
  BeginTab(0, {2, 4, 6, 70, -1});
  Scrivi("{\\b Caratterizzazione sismica}");
  Scrivi("\\par\\tab E' stata effettuata l'analisi della Risposta Sismica Locale?\\tab N.D.");
  if (IsStatico()) {
    Scrivi("\\par\\tab\\tab Il calcolo è stato eseguito in condizioni statiche");
  } else {
    Scrivi("\\par\\tab {\\ul Geomorfologia}");
    Scrivi("\\par\\tab\\tab {\\i Caratterizzazione topografica dell'opera}");
    Scrivi("\\par\\tab\\tab\\tab Inclinazione media in gradi del pendio [°]");
    Scrivi(TestoInclinazione(o.Topografia));
    Scrivi("\\par\\tab\\tab\\tab La configurazione superficiale può considerarsi semplice ai sensi del §3.2.2 e "
           "del §7.11.3.3 delle NTC?");
    if (RoundToInt(o.St, 1000) == RoundToInt(GetStTopografico(), 1000)) {
      Scrivi("\\tab SI");
      Scrivi("\\par\\tab\\tab\\tab Categoria topografica");
      Scrivi(TestoCategoriaTopografica(o.Topografia));
    } else {
      Scrivi("\\tab NO");
    }
    Scrivi("\\par\\tab\\tab {\\i Caratterizzazione stratigrafica dell'opera}");
    Scrivi("\\par\\tab\\tab\\tab Categoria stratigrafica");
    constexpr std::array<const char*, 5> kCategorie = {"\\tab categoria A", "\\tab categoria B",
                                                       "\\tab categoria C", "\\tab categoria D",
                                                       "\\tab categoria E"};
    if (o.Sottosuolo >= 0 && o.Sottosuolo < 5) Scrivi(kCategorie[std::size_t(o.Sottosuolo)]);
    // Heights outside their windows give the wall no depth.
    RigaValore(*this, "\\par\\tab\\tab\\tab Profondità fondazione [m]",
               Se(AltezzeNelleFinestre(), Dimensioni.altezzaFuoriTerra + Dimensioni.infissione));
    if (o.Sottosuolo == SOTTOSUOLO_A) Scrivi("\\par\\tab\\tab\\tab Spessore strato alterato [m]\\tab N.D.");
    Scrivi("\\par\\tab {\\ul Pericolosità sismica}");
    // Seismic data outside their windows give no spectrum to file.
    const bool nelleFinestre = SismaNelleFinestre(o);
    RigaValore(*this, "\\par\\tab\\tab Amplificazione topografica orizzontale", Se(nelleFinestre, o.St));
    Scrivi("\\par\\tab\\tab Inserire le caratteristiche spettrali\\par ");
    TABLE t;
    t.SetColonne(6, "CCCCCC", "CRRRRR");
    t.SetLarghezze({30, 15, 15, 15, 15, 15});
    t.WriteTestata(*this, "Tipo di spettro#PVR#TR#AG#F0#SS");
    t.WriteUnita(*this, " # #[anni]#[g]# # ");
    const std::int32_t vr = ParametriSito.VitaRiferimento;
    if (!nelleFinestre) {
      t.WriteRiga(*this, FormatND("SLV#0.10#%s#N.D.#N.D.#N.D.", PeriodoRitorno(vr, 9.5)));
    } else {
      if (o.AgSLUms > 0)
        t.WriteRiga(*this, FormatND("SLV#0.10#%s#%.2f#%.2f#%.2f", PeriodoRitorno(vr, 9.5), o.AgSLUms / kG, o.F0SLU,
                                   o.SsSLU));
      if (o.AgSLEms > 0)
        t.WriteRiga(*this, FormatND("SLD#0.63#%s#%.2f#%.2f#%.2f", PeriodoRitorno(vr, 1), o.AgSLEms / kG, o.F0SLE,
                                   o.SsSLE));
    }
    t.EndTabella(*this);
  }
  Scrivi("\\par ");
  Scrivi("\\par {\\b Caratterizzazione geotecnica}");
  Scrivi("\\par\\tab Sono presenti fondazioni superficiali");
  Scrivi("\\tab NO");
  Scrivi("\\par\\tab Sono presenti fondazioni profonde su pali o palificate di contenimento? ");
  Scrivi("\\tab SI - {\\i Caricare il file {\\b F1_GEO_PRO.csv}}");
  AllegaTabella(*this, kCsvProfiloGeo, CsvProfiloGeo(), CartellaTabelle());
  EndTab();
}

void RelazioneQOR::StampaSistemaStrutturale() {
  WriteTitolo("Sistema strutturale", 2, 1);
  Scrivi(" {\\b Tipo struttura}");
  StampaTipologiaCostruttiva();
  StampaProgettazioneSismica();
  StampaOrganizzazioneStrutturale();
  Scrivi("\\par ");
  Scrivi("\\par {\\b Livelli di sicurezza}");
  StampaLivelliSicurezza();
  Scrivi("\\par ");
  Scrivi("\\par {\\b Scenario azioni}");
  StampaScenarioAzioni();
}

void RelazioneQOR::StampaTipologiaCostruttiva() {
  BeginTab(0, {2, 4, 100, -1});
  Scrivi("\\par\\tab {\\ul Tipologia costruttiva}");
  Scrivi("\\par\\tab\\tab Selezionare il tipo di opera geotecnica\\tab Opera di sostegno");
  Scrivi("\\par\\tab\\tab Selezionare la tipologia specifica dell'opera\\tab Paratia");
  Scrivi("\\par\\tab\\tab Selezionare la connotazione strutturale dell'opera");
  if (!HaTiranti() && !HaPuntoni()) {
    Scrivi("\\tab Paratia semplice");
  } else if (HaTiranti() && !HaPuntoni()) {
    Scrivi("\\tab Paratia a tiranti");
    Scrivi("\\par\\tab\\tab Indicare la tipologia di tirante progettato");
    // A row whose type does not resolve (a damaged or edited file, listed
    // among the errors) is of no kind anyone knows: it is counted as
    // neither, and with no row of a known kind the answer is not defined.
    int attivi = 0;
    int passivi = 0;
    for (std::int32_t i = 0; i < FileTiranti.Count(); ++i) {
      const cTipoTirante* tipo = GetTipoTirante(FileTiranti[i].tipo);
      if (!tipo) continue;
      if (tipo->tipo > 0) ++passivi;
      else ++attivi;
    }
    if (!attivi && !passivi)
      Scrivi(std::string("\\tab ") + kND);
    else
      Scrivi(attivi && passivi ? "\\tab Attivi e Passivi" : attivi ? "\\tab Attivi" : "\\tab Passivi");
  } else if (HaPuntoni() && !HaTiranti()) {
    Scrivi("\\tab Paratia a contrasti");
    Scrivi("\\par\\tab\\tab Indicare la tipologia di contrasto progettato\\tab N.D.");
  } else {
    // The form has no answer for anchors and struts together: not defined,
    // never a question left blank.
    Scrivi(std::string("\\tab ") + kND);
  }
  EndTab();
}

void RelazioneQOR::StampaProgettazioneSismica() {
  BeginTab(0, {2, 4, 130, -1});
  Scrivi("\\par\\tab {\\ul Progettazione sismica geotecnica}");
  Scrivi("\\par\\tab\\tab Il terrapieno può essere considerato come un mezzo monofase, caratterizzato da livelli di "
         "permeabilità inferiori a 5.0E-4 m/s?");
  Scrivi("\\tab NO");
  EndTab();
}

void RelazioneQOR::StampaOrganizzazioneStrutturale() {
  const std::string cartella = CartellaTabelle();
  // Heights outside their windows give no downhill ground level.
  const std::optional<double> h = Se(AltezzeNelleFinestre(), Dimensioni.altezzaFuoriTerra);
  BeginTab(0, {2, 4, 6, 130, -1});
  Scrivi("\\par\\tab {\\ul Organizzazione strutturale}");
  Scrivi("\\par\\tab\\tab {\\i Configurazione fronte attivo}");
  Scrivi("\\par\\tab\\tab\\tab L'opera di sostegno è utilizzata a difesa di argini, aree golenali o litorali "
         "esposti al moto ondoso?");
  const std::optional<double> valle = FaldaValle();
  const bool argine = valle && h && *valle < *h;
  if (argine) {
    Scrivi("\\tab SI");
    ScriviF("\\par\\tab\\tab\\tab Altezza del tirante idraulico a valle dell'opera [m]\\tab %.2f", *h - *valle);
  } else {
    // Water at a depth, or a wall of a height, no window takes answers
    // neither way.
    Scrivi(FaldaAttiva() && (!valle || !h) ? "\\tab N.D." : "\\tab NO");
    Scrivi("\\par\\tab\\tab\\tab Altezza del tirante idraulico a valle dell'opera [m]\\tab N.D.");
  }
  ScriviF("\\par\\tab\\tab\\tab Numero strati di terreno incontrati lungo la verticale del fronte attivo\\tab %d",
          Superfici.Count());
  Scrivi("\\par\\tab\\tab\\tab Inserire i dati relativi alla caratterizzazione stratigrafica del terreno spingente - "
         "{\\i Caricare il file {\\b F2_GEO_TER.csv}}");
  AllegaTabella(*this, kCsvTerreni, CsvTerreni(), cartella);
  ScriviF("\\par\\tab\\tab\\tab Inclinazione del profilo del terreno a monte dell'opera [°]\\tab %.2f",
          PendenzaMediaMonte());
  RigaValore(*this, "\\par\\tab\\tab\\tab Quota relativa del livello di falda stazionario a monte dell'opera [m]",
             FaldaMonte());
  RigaValore(*this, "\\par\\tab\\tab\\tab Quota relativa del livello del terreno posto a valle dell'opera [m]", h);
  if (!argine) {
    RigaValore(*this, "\\par\\tab\\tab\\tab Quota relativa del livello di falda stazionario a valle dell'opera [m]",
               valle);
  }
  ScriviF("\\par\\tab\\tab\\tab Inclinazione del profilo del terreno a valle dell'opera [°]\\tab %.2f",
          PendenzaMediaValle());
  Scrivi("\\par ");
  StampaConfigurazione(*this);
  StampaMaterialiSismica(*this, cartella);
  EndTab();
}

namespace {

// "<testo>\tab %.2f" with the uniform action of one kind and side in kN/m2.
void RigaAzione(RelazioneQOR& r, const char* testo, double azione) {
  r.Scrivi(std::string(testo) + FormatND("\\tab %.2f", azione * kKn));
}

// The questions of one kind of variable action on one side: "SI" with the
// value and the mean psi factors, or "NO".
void StampaVariabili(RelazioneQOR& r, int tipo, int monte, const char* domanda, const char* valore,
                     bool traffico) {
  double psi[3];
  const double azione = CalcolaAzioneUniforme(tipo, monte, psi);
  r.Scrivi(domanda);
  // An action summed from a value no window gives is there, its size not.
  if (!(azione > 0) && !std::isnan(azione)) {
    r.Scrivi("\\tab NO");
    return;
  }
  r.Scrivi("\\tab SI");
  if (traffico) r.Scrivi("\\par\\tab\\tab\\tab Indicare il tipo di azione variabile prodotta da traffico\\tab N.D.");
  RigaAzione(r, valore, azione);
  r.ScriviF("\\par\\tab\\tab\\tab Coefficiente di combinazione per il valore caratteristico dell'azione "
            "variabile\\tab %.2f",
            psi[0]);
  r.ScriviF("\\par\\tab\\tab\\tab Coefficiente di combinazione per il valore frequente dell'azione variabile\\tab %.2f",
            psi[1]);
  r.ScriviF("\\par\\tab\\tab\\tab Coefficiente di combinazione per il valore quasi permanente dell'azione "
            "variabile\\tab %.2f",
            psi[2]);
}

void StampaLatoAzioni(RelazioneQOR& r, int monte) {
  double psi[3];
  r.Scrivi(monte ? "\\par\\tab {\\ul Azioni a monte}" : "\\par\\tab {\\ul Azioni a valle}");
  r.Scrivi("\\par\\tab\\tab {\\i Azioni permanenti}");
  RigaAzione(r,
             monte ? "\\par\\tab\\tab\\tab Azione uniformemente distribuita dovuta ai carichi permanenti strutturali "
                     "agenti a monte dell'opera [kN/m2]"
                   : "\\par\\tab\\tab\\tab Azione uniformemente distribuita dovuta ai carichi permanenti strutturali "
                     "agenti a valle dell'opera [kN/m2]",
             CalcolaAzioneUniforme(CONDIZIONE_P, monte, psi));
  RigaAzione(r,
             monte ? "\\par\\tab\\tab\\tab Azione uniformemente distribuita dovuta ai carichi permanenti non "
                     "strutturali agenti a monte dell'opera [kN/m2]"
                   : "\\par\\tab\\tab\\tab Azione uniformemente distribuita dovuta ai carichi permanenti non "
                     "strutturali agenti a valle dell'opera [kN/m2]",
             CalcolaAzioneUniforme(CONDIZIONE_PNS, monte, psi));
  r.Scrivi("\\par\\tab\\tab {\\i Azioni variabili}");
  StampaVariabili(r, CONDIZIONE_VTF, monte,
                  "\\par\\tab\\tab\\tab Sono presenti azioni dovute al transito di carichi mobili?",
                  monte ? "\\par\\tab\\tab\\tab Azione uniformemente distribuita dovuta all'influenza dei carichi "
                          "variabili [kN/m2]"
                        : "\\par\\tab\\tab\\tab Azione uniformemente distribuita dovuta all'influenza dei carichi "
                          "mobili [kN/m2]",
                  true);
  StampaVariabili(r, CONDIZIONE_V, monte,
                  "\\par\\tab\\tab\\tab Sono presenti azioni variabili dovute all'influenza di edifici o altre opere "
                  "permanenti?",
                  monte ? "\\par\\tab\\tab\\tab Azione uniformemente distribuita dovuta all'influenza dei carichi "
                          "variabili [kN/m2]"
                        : "\\par\\tab\\tab\\tab Azione uniformemente distribuita dovuta all'influenza dei carichi "
                          "variabili in altre opere [kN/m2]",
                  false);
}

// The largest total thrust (kg/m) and displacement (cm) of the static and of
// the seismic steps; a thrust is missing when no step of its kind exists, a
// displacement when no such step stores displacements.
struct EstremiAnalisi {
  std::optional<double> spintaStatica;
  std::optional<double> spostamentoStatico;
  std::optional<double> spintaSismica;
  std::optional<double> spostamentoSismico;
};

// The largest displacement of step i (cm); nothing when the step stores no
// displacement.
std::optional<double> SpostamentoMassimo(std::int32_t i) {
  const std::optional<EstremoPasso> u = MassimoPasso(DIAGRAMMA_SPOSTAMENTI, i);
  if (!u) return std::nullopt;
  return u->valore;
}

// The horizontal thrust on the retained front at step i (kg/m): the earth
// thrust, seismic increment included, plus the net water thrust the report's
// forces table prints beside it.
double SpintaTotale(std::int32_t i) {
  const std::optional<cPoint2D> acqua = GetSpintaFalda(i);
  return PassiAnalisi[std::size_t(i)].Spinta + (acqua ? acqua->x : 0.0);
}

// `m` becomes the larger of the two; a missing `v` leaves it as it is.
void Massimo(std::optional<double>& m, std::optional<double> v) {
  if (v) m = std::max(m.value_or(*v), *v);
}

EstremiAnalisi TrovaEstremiAnalisi() {
  EstremiAnalisi e;
  for (std::int32_t i = 0; i < PassiEsportazione(); ++i) {
    const bool sismico = IsPassoConSisma(i);
    Massimo(sismico ? e.spintaSismica : e.spintaStatica, SpintaTotale(i));
    Massimo(sismico ? e.spostamentoSismico : e.spostamentoStatico, SpostamentoMassimo(i));
  }
  return e;
}

// The value times `fattore`, when there is one.
std::optional<double> Per(std::optional<double> v, double fattore) {
  return v ? std::optional<double>(*v * fattore) : std::nullopt;
}

}  // namespace

void RelazioneQOR::StampaScenarioAzioni() {
  BeginTabMiste("LLLR", {2, 4, 6, 170});
  StampaLatoAzioni(*this, 1);
  StampaLatoAzioni(*this, 0);
  EndTab();
}

void RelazioneQOR::StampaAnalisiStrutturale() {
  if (!Lavoro.risultati) return;
  const EstremiAnalisi e = TrovaEstremiAnalisi();
  const OPZIONI_SISMA& o = OpzioniSisma[1];
  // A design analysis stores no displacements: the engine's start values
  // would go on file.
  const bool spostamenti = Lavoro.tipoProblema == PROBLEMA_VERIFICA;
  WriteTitolo("Analisi strutturale", 2, 1);
  BeginTabMiste("LLLR", {2, 4, 6, 170});
  Scrivi("\\par Selezionare il tipo di analisi strutturale eseguita:\\tab Analisi pseudo-statica");
  Scrivi("\\par\\tab {\\b Azione sismica}");
  const bool nelleFinestre = SismaNelleFinestre(o);
  RigaValore(*this,
             "\\par\\tab\\tab Coefficiente sismico orizzontale, rapporto tra l'accelerazione equivalente "
             "orizzontale e la PGAmax del sito",
             Se(nelleFinestre, o.GetKh(2) * 0.01));
  RigaValore(*this,
             "\\par\\tab\\tab Coefficiente riduttivo (alfa) sulla deformabilità del terreno interagente con "
             "l'opera",
             Se(nelleFinestre, o.Alfa));
  RigaValore(*this,
             "\\par\\tab\\tab Coefficiente riduttivo (beta) sulla capacità di spostamento dell'opera senza "
             "caduta di resistenza",
             Se(nelleFinestre, o.Beta));
  // Us is kept in metres; 0 when none was entered.
  RigaValore(*this,
             "\\par\\tab\\tab Valore dello spostamento limite dell'opera in corrispondenza del picco di resistenza "
             "del terreno o dei sistemi di vincolo [mm]",
             Se(SpostamentoLimiteUsabile(o), o.Us * 1000));
  Scrivi("\\par\\tab {\\b Effetti destabilizzanti}");
  const char* spinta = "\\par\\tab\\tab\\tab Spinta orizzontale totale massima del fronte di contenimento, "
                       "comprensiva degli effetti idraulici, se presenti [kN/m]";
  Scrivi("\\par\\tab\\tab {\\ul Effetti statici}");
  RigaValore(*this, spinta, Per(e.spintaStatica, kKn));
  RigaValore(*this, "\\par\\tab\\tab\\tab Spostamento massimo di calcolo in condizioni statiche [mm]",
             spostamenti ? Per(e.spostamentoStatico, 10) : std::nullopt);
  Scrivi("\\par\\tab\\tab {\\ul Effetti sismici}");
  RigaValore(*this, spinta, Per(e.spintaSismica, kKn));
  RigaValore(*this, "\\par\\tab\\tab\\tab Spostamento massimo di calcolo in condizioni sismiche [mm]",
             spostamenti ? Per(e.spostamentoSismico, 10) : std::nullopt);
  EndTab();
}
