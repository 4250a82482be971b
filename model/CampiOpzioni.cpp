#include "model/CampiOpzioni.h"

#include <string>

#include "model/Dati.h"
#include "model/Cordoli.h"
#include "model/Dati2.h"
#include "model/Didascalia.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/Materiali.h"
#include "model/Puntoni.h"
#include "model/SezioneCostruibile.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/Vincolo.h"

namespace {

namespace l = limiti;

// Names apart from CampiDati.cpp's and CampiSezioni.cpp's: the units may be
// built as one.
bool OpzioniNtc() { return Lavoro.normativa == NORMATIVA_NTC2008 || Lavoro.normativa == NORMATIVA_NTC2018; }
bool OpzioniSpostamentoLimite(const OPZIONI_ANALISI& o) { return (o.rottura & ROTTURA_SPOSTAMENTO_LIMITE) != 0; }
// The binomial modulus: read when the wall's modulus is known and its
// source is the formula, as its window enables it.
bool OpzioniBinomio(const OPZIONI_ANALISI&) { return Lavoro.winklerNota && OpzioniAvanzate.moduloReazione == 1; }
bool OpzioniPassoDefinito(const OPZIONI_ANALISI& o) { return o.passoMaglia == MAGLIA_DEFINITA; }
bool OpzioniRiduzioneMolle(const OPZIONI_AVANZATE& o) { return o.riduzioneMolle != 0; }
bool OpzioniBustamante(const OPZIONI_PORTANZA& o) { return o.metodo == PORTANZA_BUSTAMANTE_DOIX; }
bool OpzioniSnap(const OPZIONI_QUOTE_CARICHI& o) { return o.snapCarichiAttivo != 0; }
bool OpzioniScalaParatia(const OPZIONI_QUOTE_CARICHI& o) { return o.scalaAutomaticaParatia == 0; }
bool OpzioniScalaProfilo(const OPZIONI_QUOTE_CARICHI& o) { return o.scalaAutomaticaProfilo == 0; }

bool CampoFaseTirante(const REC_FASE& o) { return o.tipo == FASE_TIRANTE; }
bool CampoFaseNonTirante(const REC_FASE& o) { return o.tipo != FASE_TIRANTE; }
bool CampoFaseScavo(const REC_FASE& o) { return o.tipo == FASE_SCAVO; }
bool CampoFaseFalda(const REC_FASE& o) { return o.tipo == FASE_FALDA; }
bool CampoFaseTesatura(const REC_FASE& o) { return o.tipo == FASE_TIRANTE && o.azione == AZIONE_TESATURA; }
bool CampoFaseCarico(const REC_FASE& o) { return o.tipo == FASE_CARICO; }
bool CampoFaseVincolo(const REC_FASE& o) { return o.tipo == FASE_VINCOLO; }
bool CampoFasePuntone(const REC_FASE& o) { return o.tipo == FASE_PUNTONE; }
// The elements an operation may name, counted from 1 as the phase window
// lists them.
double CampoCondizioni() { return Lavoro.nCondizioni; }
double CampoVincoli() { return Vincoli.Count(); }
double CampoFileTiranti() { return FileTiranti.Count(); }
double CampoFilePuntoni() { return double(FilePuntoni.size()); }
constexpr Intervallo kCampoCondizione{1, 0, CampoCondizioni};
constexpr Intervallo kCampoVincolo{1, 0, CampoVincoli};
constexpr Intervallo kCampoFilaTiranti{1, 0, CampoFileTiranti};
constexpr Intervallo kCampoFilaPuntoni{1, 0, CampoFilePuntoni};
// The element an operation names, from 1.
double CampoElemento(const REC_FASE& o) { return double(o.elemento) + 1; }

bool CampoSezioneOgni(const cRelazione& r) { return r.SezioneOgni != 0; }
bool CampoSetto(const TIPOLOGIA_PARATIA& t) { return t.tipo == PARATIA_SETTO; }

bool CampoPuntoneElastico(const cFilePuntoni& p) { return p.VincoloAppoggio.traslazione != 0; }

std::string CampoNumero(std::size_t i) { return std::to_string(i + 1); }

void CampoElencaFasi(std::vector<ValoreFuoriLimiti>& v) {
  for (std::size_t i = 0; i < OperazioniFase.size(); ++i) {
    const REC_FASE& o = OperazioniFase[i];
    const std::string it = "Operazione fase n° " + CampoNumero(i), en = "Phase operation n° " + CampoNumero(i);
    ElencaCampiDato(v, CampiOperazioneFase(), o, it, en);
    ElencaRegole(v, RegoleOperazioneFase(o), it, en);
    if (o.tipo != FASE_FALDA_STRATI) continue;
    for (std::int32_t k = 0; k < o.faldaStrati.Count(); ++k) {
      const std::string n = CampoNumero(std::size_t(k));
      ElencaCampiDato(v, CampiFaldaStrato(), o.faldaStrati[k], it + ", strato n° " + n, en + ", layer n° " + n);
    }
  }
}

void CampoElencaDidascalie(std::vector<ValoreFuoriLimiti>& v, const Lista<DIDASCALIA>& lista, const char* it,
                      const char* en) {
  for (std::int32_t i = 0; i < lista.Count(); ++i) {
    const std::string n = CampoNumero(std::size_t(i));
    ElencaCampiDato(v, CampiDidascalia(), lista[i], it + n, en + n);
  }
}

}  // namespace

const std::vector<CampoDato<OPZIONI_ANALISI>>& CampiOpzioniAnalisi() {
  using R = OPZIONI_ANALISI;
  static const std::vector<CampoDato<R>> campi = {
      {"Metodo", "Method", [](const R& o) { return double(o.metodoStabilita); }, UDIM, l::Scelte(2)},
      {"Rottura del terreno", "Soil failure", [](const R& o) { return double(o.rottura); }, UDIM, l::Scelte(4)},
      {"Spostamento limite molle", "Limit displacement", [](const R& o) { return o.spostamentoLimite; }, LUNG2,
       l::kSpostamentoLimite, OpzioniSpostamentoLimite},
      {"A=", "A=", [](const R& o) { return o.kA; }, UDIM, l::kCoeffBinomio, OpzioniBinomio},
      {"B=", "B=", [](const R& o) { return o.kB; }, UDIM, l::kCoeffBinomio, OpzioniBinomio},
      {"n=", "n=", [](const R& o) { return o.kN; }, UDIM, l::kCoeffBinomio, OpzioniBinomio},
      {"N.ro punti maglia", "Grid centers number", [](const R& o) { return double(o.puntiMaglia); }, UDIM,
       l::kPuntiMaglia},
      {"Passo", "Step", [](const R& o) { return double(o.passoMaglia); }, UDIM, l::Scelte(2)},
      {"Passo maglia", "Grid step", [](const R& o) { return o.passo; }, LUNG1, l::kPassoMaglia, OpzioniPassoDefinito},
      {"Fattore di sicurezza", "Safety factor", [](const R& o) { return double(o.modoSicurezza); }, UDIM,
       l::Scelte(3)},
      {"Influenza", "Influence", [](const R& o) { return double(o.influenzaDelta); }, UDIM, l::Scelte(6)},
      {"Tipo analisi", "Analysis type", [](const R& o) { return double(o.tipoAnalisi); }, UDIM, l::kTipoAnalisi},
      {"Analisi per condizioni di esercizio", "Analysis serviceability state",
       [](const R& o) { return double(o.analisiSLE); }, UDIM, l::Scelte(2)},
      {"Analisi con coefficienti tipo A1-M1", "Analysis A1-M1 factors",
       [](const R& o) { return double(o.analisiA1M1); }, UDIM, l::Scelte(2)},
      {"Analisi con coefficienti tipo A2-M2", "Analysis A2-M2 factors",
       [](const R& o) { return double(o.analisiA2M2); }, UDIM, l::Scelte(2)},
      {"Applica coeff. parziali sulle azioni", "Used load partial factors",
       [](const R& o) { return double(o.coeffAzioni); }, UDIM, l::Scelte(2)},
      {"Limiti tensionali per verifiche esercizio", "Stress limit serviceability state",
       [](const R& o) { return double(o.limitiSLE); }, UDIM, l::Scelte(4)},
      {"Inerzia massa strutturale", "Structural mass inertia", [](const R& o) { return double(o.inerziaMassa); },
       UDIM, l::Scelte(2)},
      {"Applica diminuzione quota valle", "Downhill level reduction",
       [](const R& o) { return double(o.riduzioneValle); }, UDIM, l::Scelte(2)},
      {"Applicazione coeff. parziali caso sismico A2-M2", "Seismic A2-M2 factors",
       [](const R& o) { return double(o.sismaA2M2); }, UDIM, l::Scelte(2)},
      {"Calcolo resistenza taglio paratia", "Wall shear resistance",
       [](const R& o) { return double(o.taglioStabilita); }, UDIM, l::Scelte(2)},
  };
  return campi;
}

const std::vector<CampoDato<OPZIONI_AVANZATE>>& CampiOpzioniAvanzate() {
  using R = OPZIONI_AVANZATE;
  static const std::vector<CampoDato<R>> campi = {
      {"Lunghezza elemento", "Element length", [](const R& o) { return o.lunghezzaElemento; }, LUNG2,
       l::kLunghezzaElemento},
      {"Tolleranza sulla soluzione", "Solution tolerance", [](const R& o) { return o.tolleranza; }, UDIM,
       l::kTolleranza, nullptr, 6},
      {"Numero massimo loop", "Maximum loops", [](const R& o) { return double(o.maxLoop); }, UDIM, l::kMaxLoop},
      {"Passo di iterazione costante", "Constant step", [](const R& o) { return double(o.passoCostante); }, UDIM,
       l::Scelte(2)},
      {"Ampiezza passo", "Step size", [](const R& o) { return o.ampiezzaPasso; }, UDIM, l::kAmpiezzaPasso},
      {"Moltiplicatore carichi", "Multiplier factor", [](const R& o) { return o.moltiplicatoreCarichi; }, UDIM,
       l::kMoltiplicatoreCarichi},
      {"Riduzione rigidezza molle fuori terra", "Reduction stiffness springs",
       [](const R& o) { return double(o.riduzioneMolle); }, UDIM, l::Scelte(2)},
      {"Fattore di riduzione", "Reduction factor", [](const R& o) { return o.fattoreRiduzione; }, UDIM,
       l::kRiduzioneMolle, OpzioniRiduzioneMolle},
      {"Modulo di reazione orizzontale", "Horizontal Winkler constant",
       [](const R& o) { return double(o.moduloReazione); }, UDIM, l::Scelte(2)},
  };
  return campi;
}

const std::vector<CampoDato<FALDA>>& CampiTipoFalda() {
  static const std::vector<CampoDato<FALDA>> campi = {
      {"Tipo falda", "Water type", [](const FALDA& f) { return double(f.tipoFalda); }, UDIM, l::Scelte(2)},
  };
  return campi;
}

const std::vector<CampoDato<OPZIONI_IDRAULICHE>>& CampiOpzioniIdrauliche() {
  using R = OPZIONI_IDRAULICHE;
  static const std::vector<CampoDato<R>> campi = {
      {"Esegui verifiche idrauliche", "Hydraulic checks", [](const R& o) { return double(o.verificheIdrauliche); },
       UDIM, l::Scelte(2)},
      {"Considera carichi permanenti sul profilo di valle", "Permanent loads downhill",
       [](const R& o) { return double(o.carichiPermanentiValle); }, UDIM, l::Scelte(2)},
  };
  return campi;
}

const std::vector<CampoDato<OPZIONI_PORTANZA>>& CampiOpzioniPortanza() {
  using R = OPZIONI_PORTANZA;
  static const std::vector<CampoDato<R>> campi = {
      {"Portanza", "Bearing capacity method", [](const R& o) { return double(o.metodo); }, UDIM, l::Scelte(7)},
      {"Modalità esecutiva", "Execution", [](const R& o) { return double(o.modalitaEsecutiva); }, UDIM,
       l::Scelte(2)},
      {"Portanza considerata", "Resistance considered", [](const R& o) { return double(o.tipoPortanza); }, UDIM,
       l::kTipoPortanza},
      {"Correzione angolo di attrito", "Friction angle correction",
       [](const R& o) { return double(o.correzioneAttrito); }, UDIM, l::Scelte(2)},
      {"Portanza di punta come aliquota di quella laterale [%]", "Base resistance as a share of the shaft's [%]",
       [](const R& o) { return o.aliquotaPunta; }, UDIM, l::kAliquotaPunta, OpzioniBustamante},
  };
  return campi;
}

const std::vector<CampoDato<OPZIONI_QUOTE_CARICHI>>& CampiOpzioniQuoteCarichi() {
  using R = OPZIONI_QUOTE_CARICHI;
  static const std::vector<CampoDato<R>> campi = {
      {"Snap coordinate carichi", "Loads snap", [](const R& o) { return o.snapCarichi; }, LUNG2, l::kSnapCarichi,
       OpzioniSnap},
      {"Attiva snap carichi", "Loads snap on", [](const R& o) { return double(o.snapCarichiAttivo); }, UDIM,
       l::Scelte(2)},
      {"Scala carichi concentrati paratia", "Wall concentrated loads scale",
       [](const R& o) { return o.riferimentoConcentratiParatia; }, UDIM, l::kRiferimentoCarichi, OpzioniScalaParatia},
      {"Scala carichi distribuiti paratia", "Wall distributed loads scale",
       [](const R& o) { return o.riferimentoDistribuitiParatia; }, UDIM, l::kRiferimentoCarichi, OpzioniScalaParatia},
      {"Scala carichi concentrati profilo", "Profile concentrated loads scale",
       [](const R& o) { return o.riferimentoConcentratiProfilo; }, UDIM, l::kRiferimentoCarichi, OpzioniScalaProfilo},
      {"Scala carichi distribuiti profilo", "Profile distributed loads scale",
       [](const R& o) { return o.riferimentoDistribuitiProfilo; }, UDIM, l::kRiferimentoCarichi, OpzioniScalaProfilo},
      {"Scala automatica paratia", "Wall automatic scale", [](const R& o) { return double(o.scalaAutomaticaParatia); },
       UDIM, l::Scelte(2)},
      {"Scala automatica profilo", "Profile automatic scale",
       [](const R& o) { return double(o.scalaAutomaticaProfilo); }, UDIM, l::Scelte(2)},
      {"Quota carichi", "Loads values", [](const R& o) { return double(o.quotaCarichiInput); }, UDIM, l::Scelte(2)},
  };
  return campi;
}

const std::vector<CampoDato<REC_FASE>>& CampiOperazioneFase() {
  using R = REC_FASE;
  static const std::vector<CampoDato<R>> campi = {
      {"Tempo", "Time", [](const R& o) { return double(o.fase); }, UDIM, l::kFase},
      {"Tipo", "Kind", [](const R& o) { return double(o.tipo); }, UDIM, l::Scelte(8)},
      {"Azione", "Action", [](const R& o) { return double(o.azione); }, UDIM, l::Scelte(4), CampoFaseTirante},
      {"Azione", "Action", [](const R& o) { return double(o.azione); }, UDIM, l::Scelte(2), CampoFaseNonTirante},
      {"Carico", "Load", CampoElemento, UDIM, kCampoCondizione, CampoFaseCarico, 0},
      {"Vincolo", "Constraint", CampoElemento, UDIM, kCampoVincolo, CampoFaseVincolo, 0},
      {"Tirante", "Anchor", CampoElemento, UDIM, kCampoFilaTiranti, CampoFaseTirante, 0},
      {"Puntone", "Prop", CampoElemento, UDIM, kCampoFilaPuntoni, CampoFasePuntone, 0},
      {"Profondita di scavo", "Escavation depth", [](const R& o) { return o.hScavo; }, LUNG1, l::kProfonditaScavo,
       CampoFaseScavo},
      {"Quota falda valle", "Water level (downstream side)", [](const R& o) { return o.quotaFaldaValle; }, LUNG1,
       l::kQuotaFaldaFase, CampoFaseFalda},
      {"Quota falda monte", "Water level (retained side)", [](const R& o) { return o.quotaFaldaMonte; }, LUNG1,
       l::kQuotaFaldaFase, CampoFaseFalda},
      {"Valore del tiro", "Initial stretch", [](const R& o) { return o.tiro; }, FORZA1, l::kTiroFase, CampoFaseTesatura,
       0},
  };
  return campi;
}

const std::vector<CampoDato<FaldaStrato>>& CampiFaldaStrato() {
  using R = FaldaStrato;
  static const std::vector<CampoDato<R>> campi = {
      {"Falda monte", "Retained water", [](const R& f) { return double(f.FaldaMonte); }, UDIM, l::Scelte(2)},
      {"Pressione iniziale monte", "Top layer pressure uphill", [](const R& f) { return f.PressioneMonte; }, QAREA,
       l::kPressioneStrato},
      {"Falda valle", "Downstream water", [](const R& f) { return double(f.FaldaValle); }, UDIM, l::Scelte(2)},
      {"Pressione iniziale valle", "Top layer pressure downhill", [](const R& f) { return f.PressioneValle; }, QAREA,
       l::kPressioneStrato},
  };
  return campi;
}

const std::vector<CampoDato<cFilePuntoni>>& CampiVincoloPuntoni() {
  using R = cFilePuntoni;
  static const std::vector<CampoDato<R>> campi = {
      {"Ordinata fila", "Row ordinate", [](const R& p) { return p.Ordinata; }, LUNG1, l::kOrdinataPuntoni},
      {"Ascissa appoggio", "X support", [](const R& p) { return p.PuntoAppoggio.x; }, LUNG1, l::kAscissaAppoggio},
      {"Ordinata appoggio", "Y support", [](const R& p) { return p.PuntoAppoggio.y; }, LUNG1, l::kOrdinataAppoggio},
      {"Allineamento", "Alignment", [](const R& p) { return double(p.Allineamento); }, UDIM, l::Scelte(2)},
      {"Vincolo appoggio - Elastico", "Support constraint - Elastic",
       [](const R& p) { return p.VincoloAppoggio.kTraslazione; }, UDIM, limiti::kRigidezzaVincolo, CampoPuntoneElastico,
       1},
  };
  return campi;
}

const std::vector<CampoDato<DIDASCALIA>>& CampiDidascalia() {
  using R = DIDASCALIA;
  static const std::vector<CampoDato<R>> campi = {
      {"Rotazione (°)", "Rotation (°)", [](const R& d) { return double(d.angolo); }, UDIM, l::kRotazioneDidascalia,
       nullptr, 0},
      {"Visibile", "Visible", [](const R& d) { return double(d.visibile); }, UDIM, l::Scelte(2)},
  };
  return campi;
}

const std::vector<CampoDato<REC_LAVORO>>& CampiLavoro() {
  using R = REC_LAVORO;
  static const std::vector<CampoDato<R>> campi = {
      {"Normativa", "Rule", [](const R& p) { return double(p.normativa); }, UDIM, l::Scelte(4), nullptr, 0},
      {"Tipo Problema", "Problem type", [](const R& p) { return double(p.tipoProblema); }, UDIM, l::Scelte(2),
       nullptr, 0},
      {"Costante di Winkler nota", "Subgrade horizontal modulus (Winkler) known",
       [](const R& p) { return double(p.winklerNota); }, UDIM, l::Scelte(2), nullptr, 0},
  };
  return campi;
}

const std::vector<CampoDato<METODO_VERIFICA>>& CampiMetodoVerifica() {
  using R = METODO_VERIFICA;
  static const std::vector<CampoDato<R>> campi = {
      {"Metodo di verifica", "Check method", [](const R& m) { return double(m.metodo); }, UDIM,
       l::kMetodoVerifica, nullptr, 0},
  };
  return campi;
}

const std::vector<CampoDato<CORRELAZIONE_TIRANTI>>& CampiCorrelazioneTiranti() {
  using R = CORRELAZIONE_TIRANTI;
  static const std::vector<CampoDato<R>> campi = {
      {"Numero di verticali indagate", "Investigated verticals number",
       [](const R& c) { return double(c.classe); }, UDIM, l::Scelte(5), nullptr, 0},
  };
  return campi;
}

const std::vector<CampoDato<TIPOLOGIA_PARATIA>>& CampiTipoParatia() {
  using R = TIPOLOGIA_PARATIA;
  static const std::vector<CampoDato<R>> campi = {
      {"Tipo paratia", "Wall type", [](const R& t) { return double(t.tipo); }, UDIM, l::Scelte(6), nullptr, 0},
      {"Lunghezza elemento", "Element length", [](const R& t) { return t.lunghezzaElemento; }, LUNG1,
       l::kLunghezzaPannello, CampoSetto},
  };
  return campi;
}

const std::vector<CampoDato<CORDOLO>>& CampiMaterialeCordolo() {
  using R = CORDOLO;
  static const std::vector<CampoDato<R>> campi = {
      {"Materiale", "Material", [](const R& c) { return double(c.Materiale); }, UDIM, l::Scelte(2), nullptr, 0},
  };
  return campi;
}

const std::vector<CampoDato<cTipoTirante>>& CampiScelteTirante() {
  using R = cTipoTirante;
  static const std::vector<CampoDato<R>> campi = {
      {"Superficie di ancoraggio", "Anchor surface", [](const R& t) { return double(t.superficie); }, UDIM,
       l::Scelte(3), nullptr, 0},
      {"Calcolo lunghezza libera", "Free length", [](const R& t) { return double(t.lunghezzaLibera); }, UDIM,
       l::Scelte(2), nullptr, 0},
      {"Coeff. di spinta", "Thrust coefficient", [](const R& t) { return double(t.tipoSpinta); }, UDIM,
       l::Scelte(4), nullptr, 0},
      {"Parametri interazione", "Interaction parameter", [](const R& t) { return double(t.parametriInterazione); },
       UDIM, l::Scelte(2), nullptr, 0},
      {"Usa Bustamante-Doix", "Use Bustamante-Doix", [](const R& t) { return double(t.bustamante); }, UDIM,
       l::Scelte(2), nullptr, 0},
      {"Applica coefficiente correttivo", "Used corrective coefficient",
       [](const R& t) { return double(t.correttivo); }, UDIM, l::Scelte(2), nullptr, 0},
      {"Tensione limite resistenza malta", "Limit stress grout", [](const R& t) { return double(t.tensioneMalta); },
       UDIM, l::Scelte(2), nullptr, 0},
      {"Classe malta", "Grout class", [](const R& t) { return double(t.classeMalta); }, UDIM,
       l::Scelte(NUMERO_CLASSI_CLS), nullptr, 0},
      {"Massimizza il tiro di calcolo con il tiro iniziale", "Design pull maximised with the initial pull",
       [](const R& t) { return double(t.massimizzaTiro); }, UDIM, l::Scelte(2), nullptr, 0},
  };
  return campi;
}

const std::vector<CampoDato<cRelazione>>& CampiRelazione() {
  using R = cRelazione;
  static const std::vector<CampoDato<R>> campi = {
      {"Una sezione ogni", "One section on", [](const R& r) { return double(r.SezioneOgni); }, UDIM, l::Scelte(2)},
      {"Sezioni", "Sections", [](const R& r) { return double(r.PassoSezioni); }, UDIM, l::kPassoSezioni,
       CampoSezioneOgni, 0},
      {"Combinazione critica", "Critical combination", [](const R& r) { return double(r.CombinazioneCritica); },
       UDIM, l::Scelte(2)},
  };
  return campi;
}

std::vector<RegolaInfranta> RegoleOperazioneFase(const REC_FASE& o) {
  // The windows' own messages, Italian in both languages as they give them.
  std::vector<RegolaInfranta> regole;
  if (o.tipo == FASE_SCAVO && ScavoOltreLaParatia(o.hScavo))
    regole.push_back({"E' stata impostata un' altezza di scavo maggiore dell'altezza fuori terra della paratia",
                      "Deep excavation greater height above land"});
  if (o.tipo == FASE_SCAVO && o.hScavo == 0)
    regole.push_back({"Occorre impostare un' altezza di scavo maggiore di zero",
                      "Must be set Deep excavation greater zero"});
  if (o.tipo == FASE_SISMA && OpzioniNtc() && o.segnoSismaVerticale != 1 && o.segnoSismaVerticale != -1)
    regole.push_back({"Occorre impostare il sisma verticale", "Must be set vertical earthquake action"});
  return regole;
}

void ElencaFuoriLimitiOpzioni(std::vector<ValoreFuoriLimiti>& v) {
  ElencaCampiDato(v, CampiLavoro(), Lavoro, "Progetto", "Project");
  ElencaCampiDato(v, CampiMetodoVerifica(), MetodoVerifica, "Verifiche", "Checks");
  ElencaCampiDato(v, CampiCorrelazioneTiranti(), CorrelazioneTiranti, "Tiranti", "Anchors");
  ElencaCampiDato(v, CampiTipoParatia(), Tipologia, "Paratia", "Wall");
  for (int b = 0; b < Lavoro.nCordoli; ++b)
    if (const CORDOLO* c = CordoloInUso(b))
      ElencaCampiDato(v, CampiMaterialeCordolo(), *c, "Cordolo n° " + CampoNumero(std::size_t(b)),
                      "Curb n° " + CampoNumero(std::size_t(b)));
  for (std::int32_t i = 0; i < TipiTiranti.Count(); ++i)
    ElencaCampiDato(v, CampiScelteTirante(), TipiTiranti[i], "Tipologia tirante n° " + CampoNumero(std::size_t(i)),
                    "Anchor type n° " + CampoNumero(std::size_t(i)));
  ElencaCampiDato(v, CampiOpzioniAnalisi(), OpzioniAnalisi, "Opzioni analisi", "Analysis options");
  ElencaCampiDato(v, CampiOpzioniAvanzate(), OpzioniAvanzate, "Opzioni avanzate", "Advanced options");
  if (Lavoro.falda) ElencaCampiDato(v, CampiTipoFalda(), Falda, "Falda", "Water");
  ElencaCampiDato(v, CampiOpzioniIdrauliche(), OpzioniIdrauliche, "Verifiche idrauliche", "Hydraulic checks");
  ElencaCampiDato(v, CampiOpzioniPortanza(), OpzioniPortanza, "Opzioni portanza", "Bearing capacity options");
  ElencaCampiDato(v, CampiOpzioniQuoteCarichi(), OpzioniQuoteCarichi, "Opzioni quote carichi", "Loads options");
  CampoElencaFasi(v);
  for (std::size_t i = 0; i < FilePuntoni.size(); ++i)
    ElencaCampiDato(v, CampiVincoloPuntoni(), FilePuntoni[i], "Fila puntoni n° " + CampoNumero(i),
                    "Props row n° " + CampoNumero(i));
  CampoElencaDidascalie(v, DidascalieGrafica, "Didascalia grafica n° ", "Graphics caption n° ");
  CampoElencaDidascalie(v, DidascalieInput, "Didascalia input n° ", "Input caption n° ");
  ElencaCampiDato(v, CampiRelazione(), Relazione, "Opzioni relazione", "Report options");
}
