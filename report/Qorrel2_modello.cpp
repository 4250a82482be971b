// The stored finite-element model of a check and the designer's
// declarations: two chapters in Italian whatever the report's language.
// RelazioneQOR members (Qorrel2.h).

#include <cmath>
#include <optional>

#include "foundation/U_liste.h"
#include "foundation/Zu_help.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "report/Gestionerelazione_tabella.h"
#include "report/Qorrel2.h"
#include "report/Qorrel2_cornice.h"
#include "report/TestoRtf.h"

namespace {

// These codes are compared with ELEMENTO::tipo, so the numbers have to stay equal to those held in
// the model. They don't group by kind: the springs are 4 and 6, with 5 between them, so a range
// test can't pick out the springs.
constexpr std::int32_t kElementoFuoriTerra = 0;
constexpr std::int32_t kElementoInterrato = 1;
constexpr std::int32_t kElementoTirante = 2;
constexpr std::int32_t kElementoPuntone = 3;
constexpr std::int32_t kMollaFuoriTerra = 4;
// NomeElemento gives this code a blank name, yet IsTirantePuntone accepts it, so such an element
// is listed among the ties and props with an empty type cell.
constexpr std::int32_t kElementoSenzaNome = 5;
constexpr std::int32_t kMollaInterrata = 6;
constexpr double kMetriPerCmModello = 0.01;
// The beam weight: cm x kg/m³ x cm² gives kg once scaled by 1e-6.
constexpr double kScalaPesoElemento = 1e-6;

// Returns views of string literals, which live as long as the program, so the result can be kept
// without a copy.
std::string_view NomeElemento(std::int32_t tipo) {
  switch (tipo) {
    case kElementoFuoriTerra: return "Fuori terra";
    case kElementoInterrato: return "Interrato";
    case kElementoTirante: return "Tirante";
    case kElementoPuntone: return "Puntone";
    case kMollaFuoriTerra: return "Molla fuori terra";
    case kMollaInterrata: return "Molla interrata";
    // Code 5 and any number outside the known set end here and give a single space, so the type
    // cell is always filled with some text.
    default: return " ";
  }
}

// Length (cm) and ordinate (cm) of an element on its step's nodes; nullopt
// when a node index names no node of the step.
struct Geometria {
  double lunghezza, quota;
};

// Looks up both end nodes by index in the step's own node list, so `e` and `nodi` must belong to
// the same step. A two-node element gets the distance between its ends and the ordinate of its
// midpoint. Both are in the model's centimetres, and the callers scale them when a column wants
// metres.
std::optional<Geometria> GeometriaElemento(const ELEMENTO& e, const LPointR& nodi) {
  const auto nodo = [&](std::int32_t i) -> std::optional<cPoint2D> {
    // Both bounds are tested because -1 is a real value of nodoJ and an index may also run past
    // the list. The answer is nullopt rather than a read outside the list.
    if (i < 0 || i >= nodi.Count()) return std::nullopt;
    return nodi[i];
  };
  const std::optional<cPoint2D> a = nodo(e.nodoI);
  if (!a) return std::nullopt;
  // This test has to come before the lookup of the second node: -1 marks an element with a single
  // node, and the lookup would reject it as out of range. Such an element has length 0 and takes
  // the ordinate of its only node.
  if (e.nodoJ == -1) return Geometria{0.0, a->y};
  const std::optional<cPoint2D> b = nodo(e.nodoJ);
  if (!b) return std::nullopt;
  // Nodes at (0, 100) and (0, 150) give a length of 50 and an ordinate of 125, which the tables
  // print as 1.25 m.
  return Geometria{std::hypot(b->x - a->x, b->y - a->y), 0.5 * (a->y + b->y)};
}

// The result is a pointer that can be null, and the callers test it together with the element list
// before they use either.
const LPointR* NodiPasso(int passo) {
  return Elemento(NodiPassi, passo);
}
const Lista<ELEMENTO>* ElementiPasso(int passo) {
  return Elemento(ModelloPassi, passo);
}

// Lists the wall's beam elements from step 0 alone, and the springs, ties and props are left to
// the tables written for each step. Without elements or nodes for step 0 it returns before the
// table is opened, so no empty frame is printed.
void TabellaTravi(RelazioneQOR& r) {
  const Lista<ELEMENTO>* elementi = ElementiPasso(0);
  const LPointR* nodi = NodiPasso(0);
  if (!elementi || !nodi) return;
  TABLE t;
  // The alignment letters, the widths, the headings split at "#" and the units row each describe
  // the same eight columns, and ScriviRiga below fills eight cells. A new column has to be added
  // in all five places.
  ApriTabella(t, r, "RRRRRRRL", {10, 15, 15, 15, 20, 20, 15, 40}, "n°#Y#L#A#In#E#w#Tipo",
              RigaTabella().Vuota().Unita(LUNG1).Unita(LUNG2).Unita(AREA).Unita(INERZIA).Unita(PRESS1).Unita(FORZA1)
                  .Vuota());
  for (int i = 0; i < elementi->Count(); ++i) {
    const ELEMENTO& e = (*elementi)[i];
    if (e.tipo != kElementoFuoriTerra && e.tipo != kElementoInterrato) continue;
    const std::optional<Geometria> g = GeometriaElemento(e, *nodi);
    // An element whose nodes can't be resolved loses its row but not its number: the rows after it
    // still print their own position in the list, so the table may show a gap.
    if (!g) continue;
    // The ordinate is scaled to metres for LUNG1, while the length stays in centimetres for LUNG2.
    // The weight is worked out for the whole element: 100 cm long, 7850 kg/m³ and 50 cm² give 100
    // x 7850 x 1e-6 x 50 = 39.25 kg.
    ScriviRiga(t, r,
               RigaTabella()
                   .Intero(i + 1)
                   .Misura(g->quota * kMetriPerCmModello, LUNG1, 2)
                   .Misura(g->lunghezza, LUNG2, 2)
                   .Misura(e.A, AREA, 2)
                   .Misura(e.In, INERZIA, 0)
                   .Misura(e.E, PRESS1, 0)
                   .Misura(g->lunghezza * e.gamma * kScalaPesoElemento * e.A, FORZA1, 2)
                   .Testo(NomeElemento(e.tipo)));
  }
  t.EndTabella(r);
}

// A spring with exactly zero area doesn't count. ScriviModello builds its index lists with this
// test, so such a spring is neither printed nor compared with the previous step.
bool IsMolla(const ELEMENTO& e) { return (e.tipo == kMollaFuoriTerra || e.tipo == kMollaInterrata) && e.A != 0.0; }
bool IsTirantePuntone(const ELEMENTO& e) {
  return e.tipo == kElementoTirante || e.tipo == kElementoPuntone || e.tipo == kElementoSenzaNome;
}

// `molle` holds positions in `elementi`, not copies of the elements, so the two must come from the
// same step. The position plus one is printed as the number, which lets a spring be matched with
// the same element elsewhere.
void TabellaMolle(RelazioneQOR& r, const Lista<ELEMENTO>& elementi, const LPointR& nodi, const Lista<int>& molle) {
  TABLE t;
  ApriTabella(t, r, "RRRRRL", {10, 15, 15, 20, 20, 40}, "n°#Y#A#Km#Kv#Tipo",
              RigaTabella().Vuota().Unita(LUNG1).Unita(AREA).Testo("[kg/cmq/cm]").Testo("[kg/cmq/cm]").Vuota());
  for (int k = 0; k < molle.Count(); ++k) {
    const ELEMENTO& e = elementi[molle[k]];
    const std::optional<Geometria> g = GeometriaElemento(e, nodi);
    if (!g) continue;
    // For a spring the field E is printed as Km and kv as Kv. Both go out as stored with three
    // decimals, without unit conversion, which is why the units row writes [kg/cmq/cm] as fixed
    // text.
    ScriviRiga(t, r,
               RigaTabella()
                   .Intero(molle[k] + 1)
                   .Misura(g->quota * kMetriPerCmModello, LUNG1, 2)
                   .Misura(e.A, AREA, 2)
                   .Reale("%.3f", e.E)
                   .Reale("%.3f", e.kv)
                   .Testo(NomeElemento(e.tipo)));
  }
  t.EndTabella(r);
}

// Goes through the list twice: the first pass only finds out whether a tie or prop exists, so that
// a step with none prints no table at all. Here the length is scaled to metres, unlike the beam
// table, which keeps centimetres.
void TabellaTirantiPuntoni(RelazioneQOR& r, const Lista<ELEMENTO>& elementi, const LPointR& nodi) {
  bool presenti = false;
  for (int i = 0; i < elementi.Count(); ++i) presenti = presenti || IsTirantePuntone(elementi[i]);
  if (!presenti) return;
  TABLE t;
  ApriTabella(t, r, "RRRRRL", {10, 15, 15, 15, 20, 40}, "n°#Y#L#A#E#Tipo",
              RigaTabella().Vuota().Unita(LUNG1).Unita(LUNG1).Unita(AREA).Unita(PRESS1).Vuota());
  for (int i = 0; i < elementi.Count(); ++i) {
    const ELEMENTO& e = elementi[i];
    if (!IsTirantePuntone(e)) continue;
    const std::optional<Geometria> g = GeometriaElemento(e, nodi);
    if (!g) continue;
    ScriviRiga(t, r,
               RigaTabella()
                   .Intero(i + 1)
                   .Misura(g->quota * kMetriPerCmModello, LUNG1, 2)
                   .Misura(g->lunghezza * kMetriPerCmModello, LUNG1, 2)
                   .Misura(e.A, AREA, 2)
                   .Misura(e.E, PRESS1, 0)
                   .Testo(NomeElemento(e.tipo)));
  }
  t.EndTabella(r);
}

}  // namespace

// The title is written before the problem type is tested, so a design still gets the chapter
// heading with nothing under it. For a check, the beams are printed once and the springs, ties and
// props step by step.
void RelazioneQOR::ScriviModello() {
  WriteTitolo("Modello", 0, 1);
  // Only a check stores its model; a design has nothing to list.
  if (Lavoro.tipoProblema != PROBLEMA_VERIFICA) return;
  TabellaTravi(*this);
  // Keeps the spring indices of the last step whose tables were printed. It lives outside the
  // lambda because it has to survive from one step to the next.
  Lista<int> precedenti;
  PerOgniPasso(FiltroPassi::Stretto, [&](int passo) {
    const Lista<ELEMENTO>* elementi = ElementiPasso(passo);
    const LPointR* nodi = NodiPasso(passo);
    // Inside the lambda a return ends only the current step. A step without stored elements or
    // nodes gets no title and leaves `precedenti` as it was.
    if (!elementi || !nodi) return;
    Lista<int> molle;
    for (int i = 0; i < elementi->Count(); ++i)
      if (IsMolla((*elementi)[i])) molle.Add(i);
    StampaTitoloCombinazione(passo, 0);
    if (molle.SameItems(precedenti)) {
      Scrivi("\\par Modello uguale alla combinazione/fase precedente\\par ");
      return;
    }
    TabellaMolle(*this, *elementi, *nodi, molle);
    precedenti = molle;
    TabellaTirantiPuntoni(*this, *elementi, *nodi);
  });
}

// Writes nothing, not even a title, unless the project uses one of the two NTC editions. The two
// share the whole text, and `ntc2018` switches only the title and the date of the decree.
void RelazioneQOR::ScriviDichiarazioni() {
  const bool ntc2018 = Lavoro.normativa == NORMATIVA_NTC2018;
  if (!ntc2018 && Lavoro.normativa != NORMATIVA_NTC2008) return;
  // The name is free text going into RTF source, where backslashes and braces are control
  // characters, so it passes through TestoRtf first. The converted string is used twice, in the
  // opening declaration and under the signature.
  const std::string progettista = TestoRtf(DatiGenerali.progettista);
  WriteTitolo(ntc2018 ? "Dichiarazioni secondo N.T.C. 2018 (punto 10.2)"
                      : "Dichiarazioni secondo N.T.C. 2008 (punto 10.2)",
              0, 1);
  Scrivi("\\par {\\b Analisi e verifiche svolte con l'ausilio di codici di calcolo} ");
  ScriviF("\\par Il sottoscritto %s, in qualità di calcolatore delle opere in progetto, dichiara quanto segue.",
          progettista);
  Scrivi("\\par ");
  Scrivi("\\par {\\b Tipo di analisi svolta} ");
  Scrivi("\\par L'analisi strutturale e le verifiche sono condotte con l'ausilio di un codice di calcolo automatico. "
         "La verifica della sicurezza degli elementi strutturali è stata valutata con i metodi della scienza delle "
         "costruzioni. L'analisi strutturale sotto le azioni statiche è di tipo non lineare e si avvale del metodo "
         "degli spostamenti; l'analisi nei confronti delle azioni sismiche è condotta con il metodo dell'analisi "
         "statica equivalente ");
  // Completes the sentence left open by the previous call, whose text ends with a space and no
  // full stop. Nothing may be written between the two.
  Scrivi(ntc2018 ? "secondo le disposizioni del capitolo 7 del DM 17/01/2018."
                 : "secondo le disposizioni del capitolo 7 del DM 14/01/2008.");
  Scrivi("\\par L'analisi strutturale viene effettuata con il metodo degli elementi finiti, schematizzando la "
         "struttura in elementi lineari e nodi. Le incognite del problema sono le componenti di spostamento in "
         "corrispondenza di ogni nodo (2 spostamenti e 1 rotazioni).");
  Scrivi("\\par La verifica delle sezioni degli elementi strutturali è eseguita con il metodo degli Stati Limite. Le "
         "combinazioni di carico adottate sono esaustive relativamente agli scenari di carico più gravosi cui "
         "l'opera sarà soggetta.");
  Scrivi("\\par ");
  Scrivi("\\par {\\b Origine e caratteristiche dei codici di calcolo} ");
  BeginTab(0, {30, -1});
  ScriviF("\\par Titolo\\tab %s", TestoRtf(kTitoloApplicazione));
  EndTab();
  Scrivi("{\\b Affidabilità dei codici di calcolo} ");
  Scrivi("\\par Un attento esame preliminare della documentazione a corredo del software ha consentito di "
         "valutarne l'affidabilità. La documentazione fornita dal produttore del software contiene un'esauriente "
         "descrizione delle basi teoriche, degli algoritmi impiegati e l'individuazione dei campi d'impiego. Il "
         "produttore ha verificato l'affidabilità e la robustezza del codice di calcolo attraverso un numero "
         "significativo di casi prova in cui i risultati dell'analisi numerica sono stati confrontati con "
         "soluzioni teoriche.");
  Scrivi("\\par ");
  Scrivi("\\par {\\b Modalità di presentazione dei risultati} ");
  Scrivi("\\par La relazione di calcolo strutturale presenta i dati di calcolo tale da garantirne la leggibilità, la "
         "corretta interpretazione e la riproducibilità. La relazione di calcolo illustra in modo esaustivo i dati "
         "in ingresso ed i risultati delle analisi in forma tabellare.");
  Scrivi("\\par ");
  Scrivi("\\par {\\b Informazioni generali sull'elaborazione} ");
  Scrivi("\\par Il software prevede una serie di controlli automatici che consentono l'individuazione di errori di "
         "modellazione, di non rispetto di limitazioni geometriche e di armatura e di presenza di elementi non "
         "verificati. Il codice di calcolo consente di visualizzare e controllare, sia in forma grafica che "
         "tabellare, i dati del modello strutturale, in modo da avere una visione consapevole del comportamento "
         "corretto del modello strutturale.");
  Scrivi("\\par ");
  Scrivi("\\par {\\b Giudizio motivato di accettabilità dei risultati} ");
  Scrivi("\\par I risultati delle elaborazioni sono stati sottoposti a controlli dal sottoscritto utente del "
         "software. Tale valutazione ha compreso il confronto con i risultati di semplici calcoli, eseguiti con "
         "metodi tradizionali e adottati, anche in fase di primo proporzionamento della struttura. Inoltre sulla "
         "base di considerazioni riguardanti gli stati tensionali e deformativi determinati, si è valutata la "
         "validità delle scelte operate in sede di schematizzazione e di modellazione della struttura e delle "
         "azioni.");
  Scrivi("\\par In base a quanto sopra, io sottoscritto asserisco che l'elaborazione è corretta ed idonea al caso "
         "specifico, pertanto i risultati di calcolo sono da ritenersi validi ed accettabili.\\par ");
  Scrivi("\\par \\par ");
  BeginTab(1, {30, -1});
  Scrivi("\\par\\tab Luogo e data\\par ");
  Scrivi("\\par\\tab ________________________");
  EndTab();
  // A second tab block is opened because the signature stands further to the right: its first stop
  // is 120, against 30 for the place and date. Each BeginTab needs its own EndTab before the next
  // one starts.
  BeginTab(1, {120, -1});
  Scrivi("\\par\\tab Il progettista");
  ScriviF("\\par\\tab ( %s )\\par", progettista);
  Scrivi("\\par\\tab _____________________________________");
  EndTab();
}
