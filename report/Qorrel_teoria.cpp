// The report's identification block with its reference codes, and the theory
// chapters: fixed texts with a few of the project's values, in Italian and
// in English. The English chapters are not translations line by line: their
// headings and layout differ where the Italian ones have always differed.

#include <initializer_list>
#include <string>

#include "foundation/Zu_unita.h"
#include "model/CampiOpzioni.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/FattoreRichiesto.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/RisultatiPassi.h"
#include "model/Sisma.h"
#include "model/Tiranti.h"
#include "report/Qorrel2.h"
#include "report/Qorrel2_comune.h"
#include "report/TestoRtf.h"

namespace {

// These three constants share the value 1 but belong to different fields: this one is compared
// with Lavoro.tipoProblema, the next with Falda.tipoFalda, the last with
// OpzioniSisma[1].FormaIncremento. They aren't interchangeable, and a change to one of those
// fields' codes touches its own constant only.
constexpr std::int32_t kVerificaIdraulica = 1;
constexpr std::int32_t kRegimeIdrodinamico = 1;
constexpr std::int32_t kIncrementoFormaStatica = 1;

// Writes the strings in list order and adds nothing between them, so each must bring its own \par
// or \line. Callers use it both for lists of symbols and for headings set as bold text.
void RigheTeoria(RelazioneQOR& r, std::initializer_list<const char*> righe) {
  for (const char* riga : righe) r.Scrivi(riga);
}

// A displayed formula: centred, kept with its paragraph.
void FormulaTeoria(RelazioneQOR& r, const char* testo) {
  // The paragraph opened here must be closed by the EndParagrafo below before running text
  // resumes. Several callers pass a formula that itself ends in \par; that break falls inside this
  // paragraph and adds to the spacing after the formula.
  r.BeginParagrafo(2);
  r.Scrivi(testo);
  r.EndParagrafo();
}

// ---- reference codes ------------------------------------------------------------------------

constexpr const char* kNormeComuniIt[] = {
    "\\par - Legge nr. 1086 del 05/11/1971.",
    "\\par  Norme per la disciplina delle opere in conglomerato cementizio, normale e precompresso ed a struttura "
    "metallica.",
    "\\par - Legge nr. 64 del 02/02/1974.",
    "\\par Provvedimenti per le costruzioni con particolari prescrizioni per le zone sismiche.",
    "\\par - D.M. LL.PP. del 11/03/1988.",
    "\\par  Norme tecniche riguardanti le indagini sui terreni e sulle rocce, la stabilità dei pendii naturali e delle "
    "scarpate, i criteri generali e le prescrizioni per la progettazione, l'esecuzione e il collaudo delle opere di "
    "sostegno delle terre e delle opere di fondazione.",
    "\\par - D.M. LL.PP. del 14/02/1992.",
    "\\par  Norme tecniche per l'esecuzione delle opere in cemento armato normale e precompresso e per le strutture "
    "metalliche.",
    "\\par - D.M. 9 Gennaio 1996",
    "\\par Norme Tecniche per il calcolo, l'esecuzione ed il collaudo delle strutture in cemento armato normale e "
    "precompresso e per le strutture metalliche.",
    "\\par - D.M. 16 Gennaio 1996",
    "\\par Norme Tecniche relative ai 'Criteri generali per la verifica di sicurezza delle costruzioni e dei carichi "
    "e sovraccarichi'.",
    "\\par - D.M. 16 Gennaio 1996",
    "\\par Norme Tecniche per le costruzioni in zone sismiche.",
    "\\par - Circolare Ministero LL.PP. 15 Ottobre 1996 N. 252 AA.GG./S.T.C.",
    "\\par Istruzioni per l'applicazione delle Norme Tecniche di cui al D.M. 9 Gennaio 1996.",
    "\\par - Circolare Ministero LL.PP. 10 Aprile 1997 N. 65/AA.GG.",
    "\\par Istruzioni per l'applicazione delle Norme Tecniche per le costruzioni in zone sismiche di cui al D.M. 16 "
    "Gennaio 1996. ",
};

// Ends with a \par of its own, unlike the Italian list: StampaIntestazioneInglese writes nothing
// after the regulations, while the Italian function closes with a separate \par. Where an entry
// spans two literals there is no comma between them, so they form one string.
constexpr const char* kNormeComuniEn[] = {
    "\\par - Law n. 1086 of the 05/11/1971.",
    "\\par Laws for the discipline of works in normal and prestressed concrete, and metallic structures. ",
    "\\par - Law n. 64 of the 02/02/1974.",
    "\\par Provisions for building with particular regulations for seismic areas. ",
    "\\par - D.M. LL.PP. of the 11/03/1988.",
    "\\par   Technical rules regarding land and rock surveys, stability of natural slopes and escarpments, general "
    "criteria and regulations for the planning, execution and inspection of land supporting works and foundations. ",
    "\\par - D.M. LL.PP. of the 14/02/1992.",
    "\\par  Technical rules for the execution of works in normal and prestressed reinforced concrete, and metallic "
    "structures. ",
    "\\par - D.M. 9 January 1996",
    "\\par Technical rules for the calculation, execution and inspection of structures in normal and reinforced "
    "concrete, and for metallic structures. ",
    "\\par - D.M. 16 January 1996",
    "\\par Technical rules relating to 'General criteria for safety checks of buildings, loads and overloads'. ",
    "\\par - D.M. 16 January 1996",
    "\\par Technical rules for buildings in seismic zones.",
    "\\par - Ministerial Circular LL.PP. 15 October 1996 N. 252 AA.GG./S.T.C. ",
    "\\par Instructions for the application of Technical Rules D.M. 9 January 1996. ",
    "\\par - Ministerial Circular LL.PP. 10 April 1997 N. 65/AA.GG.",
    "\\par Instructions for the application of Technical Rules for buildings in seismic zones D.M. 16 January 1996. "
    "\\par ",
};

// Appended after the common list when the project's code is NTC 2008. Every entry opens with \par
// and none closes with one, because the break after the block comes from the end of
// StampaIntestazioneItaliana.
constexpr const char* kNtc2008It[] = {
    "\\par - Norme Tecniche per le Costruzioni 2008 (D.M. 14 Gennaio 2008)",
    "\\par - Circolare 617 del 02/02/2009",
    "\\par Istruzioni per l'applicazione delle Nuove Norme Tecniche per le Costruzioni di cui al D.M. 14 gennaio "
    "2008.",
};
// The closing \par in the last entry ends the block, since the English heading function adds none.
// An entry appended after this one has to take over that final break.
constexpr const char* kNtc2008En[] = {
    "\\par - Technical rules for buildings 2008 (D.M. 14 January 2008).",
    "\\par - Circular 617 02/02/2009",
    "\\par Instructions for the application of «Technical rules for buildings» D.M. 14 January 2008.\\par ",
};
// The circular's number and title are one paragraph here, where the English list splits them in
// two. The apostrophes in this entry are typographic, not ASCII, so the bytes handed to Scrivi
// depend on the encoding the source is saved and compiled with.
constexpr const char* kNtc2018It[] = {
    "\\par Norme Tecniche per le Costruzioni 2018 (D.M. 17 Gennaio 2018).",
    "\\par - Circolare C.S.LL.PP. 21/01/2019 n.7 - Istruzioni per l’applicazione dell’Aggiornamento delle Norme "
    "tecniche per le costruzioni di cui al D.M. 17 gennaio 2018",
};
// Like the 2008 English list, it carries its closing \par in the last entry. It follows
// kNormeComuniEn, which already ends with a break, so an empty line separates the two lists.
constexpr const char* kNtc2018En[] = {
    "\\par - Technical rules for buildings 2018 (D.M. 17 January 2018).",
    "\\par - Circular C.S.LL.PP. 21/01/2019 n. 7",
    "\\par Instructions for the application of «Technical rules for buildings» D.M. 17 January 2018.\\par ",
};

// Taking the array by reference lets the compiler deduce N, so a list can gain or lose entries
// without a count to update. A plain pointer to the first entry would not compile here, which
// rules out passing a list whose length is lost.
template <std::size_t N>
void Elenco(RelazioneQOR& r, const char* const (&righe)[N]) {
  // Array order is print order: a title must stay right after the law or decree it explains, since
  // nothing but position ties the two entries together.
  for (const char* riga : righe) r.Scrivi(riga);
}

// One line of the identification block: its label in both languages and the project field that
// follows it. Holding a pointer to member instead of the text lets the table be a compile-time
// constant, while the value is read from DatiGenerali at the moment of printing.
struct RigaIdentificazione {
  // The labels are ready-made RTF: \par starts the line and \tab separates the label from the
  // value. They are written as they stand, without passing through TestoRtf.
  const char* it;
  const char* en;
  // Selects a std::string member of DATI_GENERALI and holds no data itself; it needs an object to
  // be applied to, which Identificazione supplies with DatiGenerali.*riga.campo. A field of
  // another type can't be listed without changing this type.
  std::string DATI_GENERALI::*campo;
};

// The rows print in this order in both languages. A new project field needs one row with both
// labels, and no change to Identificazione.
constexpr RigaIdentificazione kIdentificazione[] = {
    {"\\par Progetto:\\tab ", "\\par Project:\\tab ", &DATI_GENERALI::progetto},
    {"\\par Ditta:\\tab ", "\\par Company:\\tab ", &DATI_GENERALI::ditta},
    {"\\par Comune:\\tab ", "\\par Town:\\tab ", &DATI_GENERALI::comune},
    {"\\par Progettista:\\tab ", "\\par Designer:\\tab ", &DATI_GENERALI::progettista},
    {"\\par Direttore dei Lavori:\\tab ", "\\par Director of Works:\\tab ", &DATI_GENERALI::direttoreLavori},
    {"\\par Impresa:\\tab ", "\\par Firm:\\tab ", &DATI_GENERALI::impresa},
};

// Writes the rows of kIdentificazione in the report's language. It sets no tabs itself: both
// callers put it between BeginTab and EndTab, which the \tab in each label relies on.
void Identificazione(RelazioneQOR& r) {
  // Only the project's value goes through TestoRtf, because it is free text; the label holds
  // control words that must reach the document unchanged. There is no test for an empty field, so
  // its label is printed with nothing after it and the block keeps the same number of lines.
  for (const RigaIdentificazione& riga : kIdentificazione)
    r.Scrivi((r.Inglese() ? riga.en : riga.it) + TestoRtf(DatiGenerali.*riga.campo));
}

}  // namespace

// The two blocks are switched independently by the Intestazione and Normative options, so either
// can appear without the other.
void RelazioneQOR::StampaIntestazioneItaliana() {
  if (Relazione.Intestazione) {
    // Must be paired with the EndTab below, with all the labelled rows in between. The arguments
    // differ from those of the English function, so a layout change made here does not carry over
    // to it.
    BeginTab(0, {30});
    Identificazione(*this);
    EndTab();
  }
  // The common laws and decrees are listed for every project, whatever its code. The two tests
  // then add the entries of one edition at most: an NTC 2018 project prints the common list
  // followed by kNtc2018It, and a project under the 1988 or 1996 decrees prints the common list
  // alone.
  if (Relazione.Normative) {
    WriteTitolo("Normative di riferimento", 0, 1);
    Elenco(*this, kNormeComuniIt);
    if (Lavoro.normativa == NORMATIVA_NTC2008) Elenco(*this, kNtc2008It);
    if (Lavoro.normativa == NORMATIVA_NTC2018) Elenco(*this, kNtc2018It);
  }
  // Written even when both blocks are switched off. It also supplies the break that the Italian
  // lists leave out at their end.
  Scrivi("\\par ");
}

// Same two switches as the Italian function, but with no closing \par: the break after the
// regulations is inside the English lists. With Normative off, nothing is written after EndTab.
void RelazioneQOR::StampaIntestazioneInglese() {
  if (Relazione.Intestazione) {
    BeginTab(2, {5});
    Identificazione(*this);
    EndTab();
  }
  // The selection by code edition mirrors the Italian one, so a new edition needs a list and a
  // test in both functions.
  if (Relazione.Normative) {
    WriteTitolo("Italian Reference regulations", 0, 1);
    Elenco(*this, kNormeComuniEn);
    if (Lavoro.normativa == NORMATIVA_NTC2008) Elenco(*this, kNtc2008En);
    if (Lavoro.normativa == NORMATIVA_NTC2018) Elenco(*this, kNtc2018En);
  }
}

// ---- theory -----------------------------------------------------------------------------------

namespace {

// Returns the sentence on where the seismic thrust increase acts, which follows from the shape of
// its diagram. The height is the centroid measured from the base: on a wall 6 m high, 4 m for the
// triangle with its vertex at the bottom, 2 m for the one with its vertex at the top and 3 m for
// the rectangle. The result is a string literal, so the caller has nothing to free.
const char* PuntoIncrementoSismico(bool inglese) {
  // Tested first because the 1988 decree fixes the point at 2/3 whatever the shape option says.
  // Moving the FormaIncremento test above it would let that option change the text under these
  // codes.
  if (Lavoro.normativa == NORMATIVA_DM88_TA || Lavoro.normativa == NORMATIVA_DM88_SL)
    return inglese ? "\\par Thrust increase is applied at 2/3 of the height of the same wall (triangular diagram with "
                     "low vertex)."
                   : "\\par L'incremento di spinta viene applicato a 2/3 dell'altezza della parete stessa (diagramma "
                     "triangolare con vertice in basso).";
  // Reached only under the other codes, where the shape is the user's choice.
  if (OpzioniSisma[1].FormaIncremento == kIncrementoFormaStatica)
    return inglese ? "\\par Thrust increase is applied at 1/3 of the height of the same wall (triangular diagram with "
                     "high vertex)."
                   : "\\par L'incremento di spinta viene applicato a 1/3 dell'altezza della parete stessa (diagramma "
                     "triangolare con vertice in alto).";
  // The fallback for every shape value other than kIncrementoFormaStatica, so an additional shape
  // would be described as rectangular until it gets its own test.
  return inglese ? "\\par Thrust increase is applied at 1/2 of the height of the same wall (rectangular diagram)."
                 : "\\par L'incremento di spinta viene applicato a 1/2 dell'altezza della parete stessa (diagramma "
                   "rettangolare).";
}

// Tells whether at least one anchor in the project is of the active strand type, stopping at the
// first one found. With no anchors the loop does not run and the answer is false.
// StampaAnalisiFasi uses it to decide on the paragraph about tensioning.
bool TirantiAttivi() {
  for (const FILE_TIRANTI& f : FileTiranti) {
    // An anchor may have no type, in which case GetTipo gives null; such an anchor is skipped and
    // does not count as active. The null test has to stay ahead of the read of t->tipo.
    const cTipoTirante* t = f.GetTipo();
    if (t && t->tipo == TIRANTE_ATTIVO_TREFOLI) return true;
  }
  return false;
}

// Completes a sentence begun by the caller: both theory chapters end their text with "at a depth h
// below the water line is:" just before calling it, so nothing may be written in between. The
// formulas are shared by the two languages and only the text around them changes.
void FormuleFalda(RelazioneQOR& r) {
  FormulaTeoria(r, " γ{\\sub w} x h ");
  // The hydrostatic formula above is printed for any water table; the rest is added only when the
  // project's regime is hydrodynamic.
  if (Falda.tipoFalda != kRegimeIdrodinamico) return;
  r.Scrivi(r.Inglese() ? "\\par With a hydrodynamic regime the water pressures from the retained side and from the "
                         "excavated side are respectively:\\par "
                       : "\\par In regime idrodinamico le pressioni dell'acqua da monte e da valle valgono "
                         "rispettivamente:\\par ");
  // Seepage lowers the pressure on the retained side and raises it on the excavated side. With 10
  // m of water uphill and 6 m downhill at the toe, the head difference is 4 m, the path down one
  // side and up the other 16 m and i = 0.25: 10 x 0.75 and 6 x 1.25 both give 7.5 m of water, the
  // equality the text below states.
  FormulaTeoria(r, " γ{\\sub w} x h{\\sub m} x (1-i) ");
  FormulaTeoria(r, "γ{\\sub w} x h{\\sub v} x (1+i).\\par ");
  r.Scrivi(r.Inglese()
               ? "\\par where h{\\sub m} and h{\\sub v} are the depths below the water line uphill and downhill; both "
                 "give the same pressure at the toe of the wall. The term i is the hydraulic gradient of a "
                 "one-dimensional seepage, the head difference divided by the length of the seepage path.\\par "
               : "\\par dove h{\\sub m} e h{\\sub v} sono le profondità al di sotto della linea di falda a monte e a "
                 "valle; le due espressioni danno la stessa pressione al piede della paratia. Il termine i è il "
                 "gradiente idraulico del moto di filtrazione monodimensionale, pari alla differenza di carico divisa "
                 "per la lunghezza del percorso di filtrazione.\\par ");
}

// Both theory chapters call it without testing whether the project has a seismic load, so the
// Mononobe-Okabe text is part of every theory chapter. Only its last sentence depends on the
// project.
void FormuleSisma(RelazioneQOR& r) {
  r.Scrivi(r.Inglese()
               ? "\\par In the presence of an earthquake the thrust is computed by the Mononobe-Okabe method, which "
                 "extends Coulomb's theory to the dynamic case: the thrust wedge is loaded by the inertia force\\par "
               : "\\par In presenza di sisma la spinta è calcolata con il metodo di Mononobe-Okabe, che estende al "
                 "caso dinamico la teoria di Coulomb: al cuneo di spinta si applica la forza d'inerzia\\par ");
  // Ends the sentence above, which stops at "inertia force"; the symbols W and C are explained
  // just after it. The three pieces have to stay in this order to read as one.
  FormulaTeoria(r, " {\\i F}{\\sub i} = {\\i W}*C");
  r.Scrivi(r.Inglese()
               ? "\\par where W is the weight of the wedge and C the seismic coefficient. The thrust increase due to "
                 "the earthquake is the difference between the total seismic thrust and the static one:\\par "
               : "\\par dove W è il peso del cuneo e C il coefficiente sismico. L'incremento di spinta dovuto al sisma "
                 "è la differenza fra la spinta totale in presenza di sisma e la spinta statica:\\par ");
  // The increase is a difference of two thrusts: with a total seismic thrust of 130 and a static
  // one of 100, DS is 30. This is the quantity whose point of application the next line describes.
  FormulaTeoria(r, "{\\i DS}= {\\i S}- {\\i S{\\sub s}}");
  r.Scrivi(PuntoIncrementoSismico(r.Inglese()));
}

}  // namespace

// Writes the chapter from the embedment depth to the thrusts, water, earthquake and anchors. The
// second argument of WriteTitolo rises from 0 to 3 with the nesting of the headings, so a section
// moved elsewhere needs its level adjusted. The water and anchor sections depend on the project;
// the others are always written.
void RelazioneQOR::StampaRichiamiTeoriciItaliani() {
  WriteTitolo("Richiami teorici", 0, 1);
  WriteTitolo("Metodo di analisi", 1, 1);
  WriteTitolo("Calcolo della profondità di infissione", 2, 1);
  Scrivi(
      "\\par L'equilibrio della paratia è assicurato dal bilanciamento fra la spinta attiva agente da monte sulla "
      "parte fuori terra, la resistenza passiva che si sviluppa da valle nella parte interrata e la controspinta che "
      "agisce da monte nella parte interrata al di sotto del centro di rotazione. In una paratia tirantata "
      "all'equilibrio concorrono anche gli sforzi nei tiranti; una paratia non sufficientemente infissa non sviluppa "
      "la controspinta.\\par Il primo passo del progetto è quindi la determinazione della profondità di infissione "
      "necessaria all'equilibrio. Il metodo classico considera la paratia come un corpo rigido che ruota attorno ad "
      "un punto ({\\i Centro di rotazione}) posto al di sotto della linea di fondo scavo. Si indichino con:");
  // These four symbols are the ones combined in the two resultants below. A symbol renamed here
  // must be renamed there too, and the English chapter keeps its own copy of both.
  RigheTeoria(*this, {"\\par {\\b K{\\sub am}} \\tab diagramma della spinta attiva agente da monte",
                "\\par {\\b K{\\sub av}} \\tab diagramma della spinta attiva agente da valle sulla parte interrata",
                "\\par {\\b K{\\sub pm}} \\tab diagramma della spinta passiva agente da monte",
                "\\par {\\b K{\\sub pv}} \\tab diagramma della spinta passiva agente da valle sulla parte interrata.\\par "});
  Scrivi("\\par e si costruiscano i diagrammi risultanti");
  // Each resultant sets the passive diagram of one side against the active diagram of the other:
  // Dm is passive uphill minus active downhill, Dv passive downhill minus active uphill. At a
  // depth where Kpv is 90 and Kam is 30, Dv is 60.
  Scrivi("\\par {\\i D{\\sub m}}={\\i K{\\sub pm}}-{\\i K{\\sub av}}   e    {\\i D{\\sub v}}={\\i K{\\sub pv}}-{\\i "
         "K{\\sub am}}\\par ");
  // The three ways of introducing the safety factor are listed for every project. No option is
  // read here, so the text doesn't say which of them the calculation used.
  Scrivi(
      "\\par Si procede per tentativi, variando la profondità di infissione e la posizione del centro di rotazione, "
      "finché la paratia è in equilibrio sia alla traslazione sia alla rotazione.\\par Il coefficiente di sicurezza "
      "può essere introdotto in tre modi:\\par 1. moltiplicando per un coefficiente maggiore di 1 la profondità di "
      "infissione necessaria all'equilibrio;\\par 2. riducendo la spinta passiva con un coefficiente di sicurezza;"
      "\\par 3. riducendo con coefficienti di sicurezza i parametri di resistenza del terreno, tan(φ) e la "
      "coesione.");
  Scrivi("\\par \\par ");
  WriteTitolo("Calcolo delle spinte", 2, 1);
  WriteTitolo("Metodo di Culmann (metodo del cuneo di tentativo)", 3, 1);
  Scrivi(
      "\\par Il metodo di Culmann adotta le stesse ipotesi di Coulomb: il cuneo di spinta è un corpo rigido che "
      "scorre lungo una superficie piana o spezzata. A differenza della teoria di Coulomb permette però di trattare "
      "profili del terreno qualsiasi, carichi concentrati e distribuiti e la coesione. Il procedimento è il "
      "seguente:\\par - si impone una superficie di rottura inclinata dell'angolo ρ sull'orizzontale;\\par - si "
      "considerano le forze agenti sul cuneo: il peso W, i carichi, la reazione R e la coesione C lungo la superficie "
      "di rottura, l'adesione A lungo la parete;\\par - dall'equilibrio del cuneo si ricava la spinta S.\\par "
      "Variando l'inclinazione della superficie di rottura si cerca il valore massimo della spinta (spinta attiva) "
      "o il valore minimo (spinta passiva). Le pressioni si ottengono derivando la spinta S rispetto alla "
      "profondità z, e il punto di applicazione della spinta è il baricentro del diagramma delle pressioni.\\par ");
  // Heading, theory and formulas go together under one test, so a project without a water table
  // has no heading left over an empty section.
  if (Lavoro.falda) {
    WriteTitolo("Spinta in presenza di falda", 3, 1);
    teoria.StampaTeoriaFalda();
    // Must come right before FormuleFalda, whose first formula is the value this sentence
    // announces.
    Scrivi("\\par Il regime delle pressioni neutre può essere {\\i idrostatico o idrodinamico}. In regime idrostatico "
           "la pressione dell'acqua alla profondità h al di sotto della linea di falda vale:\\par ");
    FormuleFalda(*this);
  }
  Scrivi("\\par ");
  WriteTitolo("Spinta in presenza di sisma", 3, 1);
  FormuleSisma(*this);
  Scrivi("\\par \\par ");
  // The heading is written only when the project has at least one anchor. The theory itself comes
  // from the teoria member, the same call as in the English chapter.
  if (FileTiranti.Count() > 0) {
    WriteTitolo("Tiranti di ancoraggio", 1, 1);
    teoria.StampaTeoriaTiranti(0);
  }
}

// Covers the same subjects as the Italian chapter, under the same conditions for water and
// anchors, but starts at the analysis method without an outer title. A change to a condition or a
// formula here has to be repeated there.
void RelazioneQOR::StampaRichiamiTeoriciInglese() {
  WriteTitolo("Analysis Method", 0, 1);
  // Several headings of this chapter are bold runs instead of WriteTitolo calls. The braces limit
  // the bold to the heading: RTF restores the previous formatting at the closing brace, so a lost
  // brace would carry the bold into the text that follows.
  RigheTeoria(*this, {"\\par", "{\\b Determination of the required penetration depth\\par}"});
  Scrivi(
      "The equilibrium of the wall comes from the balance between the active thrust acting from the retained side "
      "above ground, the passive resistance that develops from the excavated side below ground and the "
      "counter-thrust acting from the retained side below the centre of rotation. In an anchored wall the anchor "
      "forces take part in the equilibrium too; a wall that is not embedded enough has no counter-thrust.\\par The "
      "first step of the design is therefore the embedment depth that the equilibrium requires. The classical method "
      "takes the wall as a rigid body rotating about a point ({\\i Centre of rotation}) below the excavation line. "
      "Let:");
  // English copy of the symbol list, in the same order and with the same subscripts as the Italian
  // one: m for the retained side, v for the excavated side. The subscripts stay Italian because
  // the resultants below and the water formulas shared by both languages use them.
  RigheTeoria(*this,
        {"\\par {\\i K{\\sub am}} \\tab diagram of active thrust acting from the retained side",
         "\\par {\\i K{\\sub av}} \\tab diagram of active thrust acting from the excavated side on the buried part",
         "\\par {\\i K{\\sub pm}} \\tab diagram of passive thrust acting from the retained side",
         "\\par {\\i K{\\sub pv}} \\tab diagram of passive thrust acting from the excavated side on the buried "
         "part.\\par "});
  Scrivi("\\par and build the resultant diagrams");
  Scrivi("\\par {\\i D{\\sub m}}={\\i K{\\sub pm}}-{\\i K{\\sub av}}   and    {\\i D{\\sub v}}={\\i K{\\sub pv}}-{\\i "
         "K{\\sub am}}\\par ");
  Scrivi(
      "\\par The embedment depth and the position of the centre of rotation are varied by trial and error until the "
      "wall is in equilibrium against both translation and rotation.\\par A safety factor can be introduced in three "
      "ways:\\par 1. multiplying the embedment depth required for equilibrium by a factor greater than 1;\\par 2. "
      "reducing the passive thrust by a safety factor;\\par 3. reducing the soil's strength parameters, tan(φ) and "
      "the cohesion, by safety factors.");
  // Two heading levels are told apart by formatting alone: bold for the section and underlined for
  // the method. The single \par entries only add vertical space.
  RigheTeoria(*this, {"\\par", "\\par", "{\\b Calculation of thrust\\par}", "{\\ul Culmann Method (Trial wedge) \\par}",
                "\\par"});
  Scrivi(
      " Culmann's method makes the same assumptions as Coulomb's: the thrust wedge is a rigid body sliding along a "
      "plane or broken surface. Unlike Coulomb's theory, it handles any ground profile, concentrated and distributed "
      "loads and cohesion. The procedure is:\\par - a failure surface at an angle ρ to the horizontal is "
      "assumed;\\par - the forces on the wedge are collected: the weight W, the loads, the reaction R and the "
      "cohesion C along the failure surface, the adhesion A along the wall;\\par - the equilibrium of the wedge "
      "gives the thrust S.\\par The inclination of the failure surface is varied to find the maximum thrust (active "
      "thrust) or the minimum one (passive thrust). Pressures are the derivative of the thrust S with respect to the "
      "depth z, and the thrust acts at the centroid of the pressure diagram.\\par ");
  // Here the heading does go through WriteTitolo, at the same level 3 as in Italian, although the
  // headings around it are bold runs.
  if (Lavoro.falda) {
    WriteTitolo("Thrust in the presence of water", 3, 1);
    teoria.StampaTeoriaFalda();
    Scrivi("\\par The pore-water regime can be {\\i hydrostatic or hydrodynamic}. With a hydrostatic regime the "
           "water pressure at a depth h below the water line is:\\par ");
    FormuleFalda(*this);
  }
  RigheTeoria(*this, {"\\par", "\\par", "{\\b Thrust in the presence of earthquake\\par}"});
  FormuleSisma(*this);
  // The space after the seismic section is written whether or not the anchor section follows.
  RigheTeoria(*this, {"\\par", "\\par"});
  if (FileTiranti.Count() > 0) {
    WriteTitolo("Anchors", 1, 1);
    teoria.StampaTeoriaTiranti(0);
  }
}

// Describes the beam and spring model. Apart from the element length, printed twice, the text is
// fixed, and the stage section is added at the end when the analysis has stages.
void RelazioneQOR::StampaElementiFinitiItaliani() {
  // Read once because both the part above ground and the buried part quote it. The text calls it
  // centimetres and no conversion is applied, so the option must already be in that unit.
  const double lunghezza = OpzioniAvanzate.lunghezzaElemento;
  WriteTitolo("Analisi ad elementi finiti", 1, 1);
  Scrivi(
      "\\par La paratia è schematizzata come una trave di larghezza pari ad un metro, con il momento d'inerzia I e "
      "l'area A della sezione e il modulo elastico E del materiale. La parte fuori terra è suddivisa in elementi di "
      "lunghezza");
  // Continues the sentence left open above, hence the leading blank. Only the piece with the
  // number goes through ScriviF, where a percent sign starts a conversion; the rest is plain text
  // for Scrivi. %.0f drops the decimals: 49.6 is printed as 50.
  ScriviF(" pari a circa %.0f centimetri e più o meno costante per tutti gli elementi.", lunghezza);
  Scrivi(
      " La suddivisione fa cadere sui nodi i tiranti, i carichi concentrati e i vincoli. Il tirante è un elemento "
      "aggiuntivo di lunghezza pari alla lunghezza libera L, di area pari all'area dell'armatura A{\\sub f}, con "
      "l'inclinazione del tirante e il modulo elastico dell'acciaio E{\\sub s}. Anche la parte interrata è suddivisa "
      "in elementi di lunghezza, come");
  // Second use of the same length, again in the middle of a sentence: the piece before it ends
  // with "come" and this one completes it, so the two can't be separated.
  ScriviF(" visto sopra, pari a circa %.0f centimetri.", lunghezza);
  Scrivi(
      " I carichi distribuiti (spinta del terreno, diagramma di carico aggiuntivo, spinta della falda, spinta "
      "sismica) sono trasformati in carichi nodali, pari alle reazioni di incastro perfetto cambiate di segno.\\par ");
  WriteTitolo("Schematizzazione del terreno", 1, 1);
  Scrivi(
      "\\par Il terreno è schematizzato con molle alla Winkler, reagenti solo a compressione. La costante di "
      "sottofondo k rappresenta la pressione per spostamento unitario [F/L{\\super 3}]. Detti m l'interasse delle "
      "molle (in cm) e b = 100 cm la larghezza della paratia, l'area");
  // The spring area is the spacing times the wall's width of 100 cm: springs 50 cm apart have 50 x
  // 100 = 5000 cm². The two end springs described next have half of it, 2500 cm², as each has soil
  // on one side only.
  Scrivi(" della molla sarà A{\\sub m}=m*b.");
  Scrivi(
      " Le molle di estremità, alla quota del fondo scavo e al piede della paratia, hanno area pari alla metà. La "
      "matrice di rigidezza del sistema si ottiene assemblando le rigidezze degli elementi della paratia, dei tiranti "
      "(rigidezza assiale) e delle molle (rigidezza assiale).\\par ");
  WriteTitolo("Modalità di analisi e comportamento elasto-plastico del terreno", 1, 1);
  Scrivi("\\par Il tipo di analisi più semplice e rapido è l'analisi elastica");
  Scrivi(" (peraltro disponibile nel programma {\\b {\\i QOR}}). Ma si intuisce che");
  Scrivi(
      " essa è troppo approssimata, perché il terreno non può offrire una reazione illimitata. Le molle hanno quindi "
      "un comportamento perfettamente elasto-plastico, con un limite cinematico (spostamento massimo X{\\sub max}), "
      "un limite statico (pressione massima p{\\sub max}, posta pari alla pressione passiva alla quota della molla) "
      "o entrambi. In campo elastico il sistema da risolvere è\\par ");
  // The elastic system comes before the non-linear text because the iterations described after it
  // keep using this initial elastic matrix.
  FormulaTeoria(*this, " Ku=p\\par ");
  Scrivi(
      "\\par L'analisi non lineare procede per passi di carico a partire dal carico p{\\sub 0}: a ogni passo le molle "
      "che superano il loro limite si plasticizzano, e la soluzione si ottiene per iterazioni con la matrice elastica "
      "iniziale (metodo di Riks, un metodo di Newton-Raphson modificato e ottimizzato). Si ottengono così la "
      "deformata e le sollecitazioni della paratia, la pressione sul terreno (forza della molla divisa per la sua "
      "area di influenza) e le zone plasticizzate.\\par ");
  // Stages mean something only when more than one step is stored. With one step, or none, the
  // chapter ends with the non-linear analysis.
  if (NumeroPassiMemorizzati() > 1) StampaAnalisiFasi();
}

void RelazioneQOR::StampaElementiFinitiInglese() {
  WriteTitolo("Finite element analysis", 1, 1);
  Scrivi(
      "\\par The wall is schematised as a beam one metre wide, with the inertia I and the area A of its section and "
      "the elastic modulus of its material.");
  // A self-contained sentence, so the length is printed once, where the Italian text quotes it for
  // each part of the wall. The rounding to whole centimetres is the same.
  ScriviF("\\par The wall is subdivided into elements of about %.0f cm in length.", OpzioniAvanzate.lunghezzaElemento);
  Scrivi(
      " Anchors, concentrated loads and constraints fall on nodes. An anchor is an additional element as long as its "
      "free length L, with the steel area A{\\sub f}, the anchor's inclination and the steel modulus E{\\sub s}. "
      "Distributed loads (soil thrust, additional load diagram, water thrust, seismic thrust) become nodal loads "
      "equal to the fixed-end reactions with reversed sign.\\par ");
  Scrivi("{\\b Soil schematisation \\par }\\par \\par ");
  Scrivi(
      "The soil is represented by Winkler springs reacting in compression only. The subgrade constant k is the "
      "pressure per unit displacement [F/L{\\super 3}]. The area of a spring, Δ{\\sub m} being the spacing of the "
      "springs, follows from the equivalence of its stiffness with the wall material's modulus E{\\sub m}:");
  // A fraction laid out as text on three lines: numerator, left-hand side, denominator. The
  // leading blanks place k Δm and Em to the right of the "x", so changing them, or the order of
  // the strings, breaks the picture.
  RigheTeoria(*this, {"\\line                     k Δ{\\sub m} ", "\\line A{\\sub m}=10000 x ",
                "\\line                     E{\\sub m}\\line "});
  Scrivi(
      "The springs at the excavation line and at the toe take half the area. The stiffness matrix of the system "
      "assembles the wall elements, the anchors (axial stiffness) and the springs (axial stiffness).\\par ");
  // The \par codes stand outside the braces here, so the bold ends with the heading's last word.
  Scrivi(" {\\b Analysis method and elasto-plastic soil behaviour}\\par\\par ");
  Scrivi(
      " At this point we see how the analysis was carried out. A very simple and quick type of analysis is elastic "
      "analysis (available in the QOR program). ");
  Scrivi(
      "Such an analysis is too coarse, since the soil cannot offer an unlimited reaction: the springs are perfectly "
      "elasto-plastic, with a kinematic limit (X max), a static limit (p max, the passive pressure at the spring's "
      "level) or both. In the elastic range the system to solve is\\par ");
  FormulaTeoria(*this, " Ku=p\\par ");
  Scrivi(
      "\\par The non-linear analysis proceeds by load steps from p{\\sub 0}: at each step the springs beyond their "
      "limit yield, and the solution is found by iterations with the initial elastic matrix (Riks method, a "
      "modified and optimised Newton-Raphson method). The results are the deformed shape and the stresses of the "
      "wall, the soil pressure (the spring force over its area of influence) and the yielded zones.\\par ");
  // Same call as in the Italian chapter: StampaAnalisiFasi chooses its language itself, so the two
  // chapters share one stage section.
  if (NumeroPassiMemorizzati() > 1) StampaAnalisiFasi();
}

// Serves both languages, picking each text by the report's language. The callers decide whether it
// is printed at all, as there is no test here on the number of stages.
void RelazioneQOR::StampaAnalisiFasi() {
  const bool en = Inglese();
  WriteTitolo(en ? "Stages of construction analysis" : "Analisi per fasi di scavo", 1, 1);
  Scrivi(en ? "\\par The stresses and strains of each stage depend on the history of the excavation. At each stage "
              "the thrusts are computed with the elements active in it, starting from the deformations of the "
              "previous stage, and each spring follows the law\\par "
            : "\\par Lo stato di sollecitazione e di deformazione di ogni fase dipende dalla storia dello scavo. In "
              "ogni fase le spinte sono calcolate con gli elementi attivi in essa, a partire dalle deformazioni "
              "della fase precedente, e ogni molla segue la legge\\par ");
  if (en) {
    // Each stage starts from the state the previous one left: s0 and u0 are the stress and
    // displacement already reached, and K acts only on the further movement. With s0 = 20, K = 10,
    // u0 = 1 and u = 1.5, s = 20 + 10 x 0.5 = 25. The Italian branch has the same formula and
    // differs only in spacing.
    FormulaTeoria(*this, "\\par {\\i s=s{\\sub 0}+K(u-u{\\sub 0})}\\par ");
    Scrivi("\\par ");
  } else {
    FormulaTeoria(*this, "\\par {\\i s=s{\\sub 0}+K(u-u{\\sub 0})} \\par ");
  }
  // The choice of when to tension concerns active anchors only, so the paragraph is left out when
  // the project has none, even if it has anchors of other types.
  if (TirantiAttivi()) {
    Scrivi(en ? "\\par Active anchors can be tensioned before the excavation below them, at the end of the stage in "
                "which they are installed, or at the end of the excavation: each choice gives different results, "
                "for the wall as for the anchors.\\par A further long-term stage can take into account the losses "
                "of tension of the anchors.\\par "
              : "\\par I tiranti attivi possono essere tesati prima dello scavo sottostante, alla fine della fase in "
                "cui sono posti in opera oppure alla fine dello scavo.\\par Ciascuna scelta porta a risultati "
                "diversi, sia per la paratia sia per i tiranti.\\par Si può infine considerare un'ulteriore fase a "
                "lungo termine che tenga conto delle perdite di tensione dei tiranti.\\par ");
  }
  // The Italian text ends with its own \par and the English one doesn't, so the closing \par below
  // ends the paragraph in English and adds an empty line in Italian.
  Scrivi(en ? "\\par Analysing the wall for stages of construction, or ''directly'' provides quite different results, "
              "both with regards to stress and deformation states of the work, as well as to the stress state in the "
              "tie-rods."
            : "\\par In sostanza analizzare la paratia per fasi di scavo oppure 'direttamente' porta a risultati "
              "abbastanza diversi sia per quanto riguarda lo stato di deformazione e sollecitazione dell'opera sia "
              "per quanto riguarda il tiro dei tiranti.\\par ");
  Scrivi("\\par ");
}

namespace {

// Adds the theory of the method chosen for the slices, shared by the two stability chapters. It is
// a free function, so the caller's teoria object is passed in.
void TeoriaMetodoStabilita(const RichiamiTeorici& teoria) {
  // The two tests exclude each other, and a method other than 0 or 1 adds no theory. A new method
  // needs its own line here, or the chapter ends without describing it.
  if (OpzioniAnalisi.metodoStabilita == 0) teoria.StampaTeoriaFellenius();
  if (OpzioniAnalisi.metodoStabilita == 1) teoria.StampaTeoriaBishop();
}

// The global-stability factor the project requires, as a pure number: the
// static partial factor under the NTC editions, else the analysis options'.
std::string FattoreStabilitaRichiesto() {
  // Only these two editions take the requirement from the partial factors; under any other code it
  // is the static factor of the analysis options, so the figure in the report follows the code
  // chosen for the project.
  const bool ntc = Lavoro.normativa == NORMATIVA_NTC2008 || Lavoro.normativa == NORMATIVA_NTC2018;
  const double richiesto = ntc ? CoeffParziali[0].GammaR() : OpzioniAnalisi.fsStatico;
  // The value is checked before formatting: one that RichiestoValido rejects is printed as "--",
  // so the sentence in the report shows a missing requirement and not a misleading number.
  return RichiestoValido(richiesto) ? FormatInUnit(richiesto, UDIM, 2) : std::string("--");
}

}  // namespace

// Gives the required factor, the search for the critical circle and the theory of the chosen
// method. The sentences are split across calls wherever a project value falls inside them, so the
// order and the blanks at the ends of the pieces matter.
void RelazioneQOR::StampaTeoriaStabilitaItaliana() {
  WriteTitolo("Verifica alla stabilità globale", 1, 1);
  Scrivi("La verifica alla stabilità globale del complesso paratia+terreno deve fornire un coefficiente ");
  ScriviF("di sicurezza non inferiore a %s.\\par ", FattoreStabilitaRichiesto());
  Scrivi(
      "Si adotta la tecnica della suddivisione a strisce della superficie di scorrimento, supposta circolare. Per "
      "ogni centro si considerano tre cerchi: il primo passante per la linea di fondo scavo, il secondo per il piede "
      "della paratia, il terzo per il punto medio della parte interrata. Il coefficiente di sicurezza minimo è "
      "cercato su una maglia ");
  // The grid is square, so one count serves for both sides: 10 points print as "10x10". The named
  // string owns the characters that both c_str() pointers refer to during the call.
  const std::string maglia = InteroStampato(PuntiMagliaNellaFinestra());
  ScriviF("di centri di dimensioni %sx%s posta in prossimità della sommità della paratia. Il numero di ",
          maglia.c_str(), maglia.c_str());
  // The 50 is part of the text and isn't read from an option. If the calculation's number of
  // slices changes, this sentence and its English counterpart have to be edited by hand.
  Scrivi("strisce è pari a 50.\\par ");
  TeoriaMetodoStabilita(teoria);
}

// Uses the same required factor, grid count and method theory as the Italian chapter, so the two
// reports quote the same figures for the same project.
void RelazioneQOR::StampaTeoriaStabilitaInglese() {
  WriteTitolo("Verification of global stability", 1, 1);
  ScriviF("Verification of the wall + soil stability complex must provide a safety coefficient higher than %s.",
          FattoreStabilitaRichiesto());
  Scrivi("\\par A technique is used that subdivides the slip surface to be analysed into slices. The slip surface is "
         "presumed to be circular.\\par ");
  Scrivi(
      "In particular, QOR examines three different circles: a circle passing the excavation level , another circle "
      "passing the foot of the wall and another one passing the middle point of the buried section. The minimum "
      "safety coefficient is sought over a grid of ");
  const std::string maglia = InteroStampato(PuntiMagliaNellaFinestra());
  // The number of slices is fixed text here too, while the grid size comes from
  // PuntiMagliaNellaFinestra.
  ScriviF("%sx%s centres near the top of the wall; the number of slices is 50.\\par ", maglia.c_str(), maglia.c_str());
  TeoriaMetodoStabilita(teoria);
}

void RelazioneQOR::StampaTeoriaSifonamento() {
  // Hydraulic results exist only for a check with the hydraulic checks on:
  // the theory goes with them.
  if (!Lavoro.falda || Lavoro.tipoProblema != kVerificaIdraulica || !OpzioniIdrauliche.verificheIdrauliche) return;
  // The rest of the function is bilingual, with one sequence of formulas for both languages, so a
  // formula changed here changes in both reports.
  const bool en = Inglese();
  WriteTitolo(en ? "Hydraulic Verification" : "Verifiche idrauliche", 1, 1);
  // The English headings of the two checks are bold runs, the Italian ones WriteTitolo calls at
  // level 2.
  if (en)
    Scrivi("{\\b Quick condition}\\par");
  else
    WriteTitolo("Verifica a sifonamento", 2, 1);
  Scrivi(en ? "\\par The quick condition is checked by the critical-gradient method: the safety factor is the ratio "
              "of the critical gradient to the exit gradient\\par "
            : "\\par La verifica a sifonamento è condotta con il metodo del gradiente critico: il coefficiente di "
              "sicurezza è il rapporto fra il gradiente critico e il gradiente di efflusso\\par ");
  // The two gradients are defined just below. With a mean effective unit weight of 9 against 10
  // for water, iC is 0.9; a head difference of 3 m over a 10 m flow line gives iE = 0.3, and the
  // factor is 0.9 / 0.3 = 3.
  FormulaTeoria(*this, " FS{\\sub SIF} = i{\\sub C} / i{\\sub E}\\par ");
  Scrivi(en ? "\\par The critical gradient is the ratio of the mean effective unit weight of the soil crossed by the "
              "seepage to the unit weight of water\\par "
            : "\\par Il gradiente critico è il rapporto fra il peso di volume efficace medio del terreno attraversato "
              "dalla filtrazione e il peso di volume dell'acqua\\par ");
  // The weight in the numerator is the effective one, as the sentence above says, so the buoyancy
  // of the water is already taken off.
  FormulaTeoria(*this, " i{\\sub C} = γ{\\sub m} / γ{\\sub w}\\par ");
  Scrivi(en ? "\\par and the exit gradient is the head difference over the length of the flow line\\par "
            : "\\par e il gradiente di efflusso è il rapporto fra la differenza di carico e la lunghezza della linea "
              "di flusso\\par ");
  // The same ratio as the term i in FormuleFalda, head difference over seepage length, so the two
  // descriptions have to stay consistent.
  FormulaTeoria(*this, " i{\\sub E} = ΔH / L\\par ");
  Scrivi(en ? "\\par The seepage is taken as one-dimensional.\\par "
            : "\\par Il moto di filtrazione è considerato monodimensionale.\\par ");
  if (en)
    Scrivi("{\\b  Excavation heave verification}\\par");
  else
    WriteTitolo("Verifica a sollevamento del fondo scavo", 2, 1);
  // W and U refer to the same prism: for an embedment of 4 m it is 4 m deep and 2 m wide, 8 m³ for
  // each metre of wall. U comes from the pressure at the toe, the base of the prism.
  Scrivi(en ? "\\par Excavation heave is checked by Terzaghi's method, on a prism of soil downhill of the wall as deep "
              "as the embedment D and D/2 wide: the safety factor is the ratio of the weight W of the prism to the "
              "water pressure U at the toe of the wall due to the hydrodynamic flow\\par "
            : "\\par La verifica a sollevamento del fondo scavo è condotta con il metodo di Terzaghi, su un prisma di "
              "terreno a valle della paratia di altezza pari all'infissione D e larghezza D/2: il coefficiente di "
              "sicurezza è il rapporto fra il peso W del prisma e la spinta U dovuta alla pressione dell'acqua al "
              "piede della paratia in condizioni idrodinamiche\\par ");
  // Only the subscript changes with the language; the ratio is the same.
  FormulaTeoria(*this, en ? " FS{\\sub EXCAVATION} = W / U\\par " : " FS{\\sub SCAVO} = W / U\\par ");
  Scrivi(en ? "\\par The hydrodynamic pressure follows from a one-dimensional flow.\\par "
            : "\\par La pressione idrodinamica è calcolata nell'ipotesi di moto di filtrazione monodimensionale.\\par ");
}
