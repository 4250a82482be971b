// The wall topics of the report's data chapter: its geometry by wall type,
// with the stem wall and the steel element, and its materials. RelazioneQOR
// members (Qorrel2.h).

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "drawing/VistaGrafica.h"
#include "model/Armatura.h"
#include "model/CampiDati.h"
#include "model/CampiOpzioni.h"
#include "model/Conteggi.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Inviluppi.h"
#include "model/Materiali.h"
#include "model/Puntoni.h"
#include "model/SezioneCostruibile.h"
#include "model/Tipologia.h"
#include "report/Gestionerelazione_tabella.h"
#include "report/Qorrel2.h"
#include "report/Qorrel2_comune.h"
#include "report/Qorrel2_cornice.h"
#include "report/TestoRtf.h"

namespace {

// The figures of steel that the steel tables print: kg/m3 and kg/cm2.
constexpr double kPesoAcciaio = 7850.0;
// Both steel figures are fixed here and not read from the model. TabellaAcciaio puts the same pair
// on the wall's row and on the rows of the beams, whatever steel grade the materials hold.
constexpr double kModuloAcciaio = 2100000.0;

// The position in the array is the meaning: StampaGeometriaProfilato uses
// Tipologia.indiceProfilato as the index, so index 2 prints HEB and index 10 INP. Reordering the
// names would relabel existing projects.
constexpr std::array<const char*, 11> kFamiglieIt = {
    "IPE",
    "HEA",
    "HEB",
    "HEM",
    "Travi Angolari a lati uguali spigoli tondi",
    "Travi Angolari a lati disuguali spigoli tondi",
    "UPN",
    "Tubi in Acciaio a sezione circolare",
    "Tubi (scatolati) in Acciaio a sezione quadrata",
    "Tubi (scatolati) in Acciaio a sezione rettangolare",
    "INP"};
// Same order as the Italian names, so one index gives the same family in both languages. The two
// arrays must also keep the same length: the code picks one of them with a conditional expression
// bound to a reference, which does not compile if their types differ.
constexpr std::array<const char*, 11> kFamiglieEn = {"IPE",
                                                     "HEA",
                                                     "HEB",
                                                     "HEM",
                                                     "Angle with equal side length",
                                                     "Angle with not equal side length",
                                                     "UPN",
                                                     "Circular steel tubes",
                                                     "Square steel tubes",
                                                     "Rectangular steel tubes",
                                                     "INP"};

// Elements per metre of wall: "--" for a wall of no length in plan.
std::string ElementiPerMetro(std::optional<std::int32_t> n) {
  // The length is tested before the division, so a zero or negative length never becomes a
  // divisor. An empty count prints the not-computable mark instead of a misleading 0. With 25
  // elements on a length of 10 the result is 2.50.
  if (Dimensioni.lunghezza <= 0) return std::string(kNessunNome);
  if (!n) return std::string(kNonCalcolabile);
  return FormatF("%.2f", *n / Dimensioni.lunghezza);
}

// A field of the wall's section, or of its dimensions by its label, as the
// data print it: "--" for a value no window gives.
template <class M>
double SezioneStampata(M TIPOLOGIA_PARATIA::*m) {
  // The member pointer serves both as the key of the field's window and as the way to read it, so
  // integer members such as nFile pass through here too and come back as double. A value that
  // cannot be shown travels as NaN, which the printing helpers receive in place of a number.
  return CampoNellaFinestra(CampiParatia(), Tipologia, m);
}
// The label is a lookup key among the fields of the dimensions window, not printed text, so
// callers pass it in Italian even for an English report. The label and the value must belong to
// the same field, because nothing here ties one to the other.
double DimensioneStampata(std::string_view etichetta, double v) {
  return DatoNellaFinestra(CampiDimensioni(), Dimensioni, etichetta, v);
}

// Where the lines of one wall type differ from the pile wall's.
enum class VarianteComune { Pali, Altre, AcciaioMetro, Generica };

// The lengths every wall type states, then an empty paragraph. A design
// problem has no embedment depth or total height yet.
void RigheComuni(RelazioneQOR& r, VarianteComune variante) {
  // The variant changes wording and spacing alone: Generica gets an extra paragraph break before
  // the first Italian label, while Pali and AcciaioMetro each have one English label of their own.
  // The values, their units and their order are the same for the four variants.
  const bool en = r.Inglese();
  const char* fuoriTerra = en ? "\\par Height above land"
                              : (variante == VarianteComune::Generica ? "\\par \\par Altezza fuori terra"
                                                                      : "\\par Altezza fuori terra");
  RigaValore(r, fuoriTerra, DimensioneStampata("Altezza fuori terra", Dimensioni.altezzaFuoriTerra), LUNG1);
  // Outside a verification problem two of the four rows drop out, leaving the height above ground
  // and the length. Embedment and total height go together, since the total depends on the
  // embedment.
  if (Lavoro.tipoProblema == PROBLEMA_VERIFICA) {
    RigaValore(r, en ? "\\par Penetration depth" : "\\par Profondità di infissione",
               DimensioneStampata("Profondità di infissione", Dimensioni.infissione), LUNG1);
    const char* totaleEn =
        variante == VarianteComune::Pali ? "\\par Total sheet-pile wall height" : "\\par Total wall height";
    RigaValore(r, en ? totaleEn : "\\par Altezza totale della paratia",
               DimensioneStampata("Altezza totale", Dimensioni.altezzaTotale), LUNG1);
  }
  const char* lunghezzaEn =
      variante == VarianteComune::AcciaioMetro ? "\\par Total wall length " : "\\par Wall length";
  RigaValore(r, en ? lunghezzaEn : "\\par Lunghezza paratia", DimensioneStampata("Lunghezza", Dimensioni.lunghezza),
             LUNG1);
  // In RTF a control word runs on until a character that is neither letter nor digit. The English
  // form has no closing space, so text added straight after it must not begin with a letter; the
  // row labels that follow begin with a backslash.
  r.Scrivi(en ? "\\par" : "\\par ");
}

// The labels of a wall of rows of piles or micropiles.
struct EtichetteFile {
  // The four label sets below fill these members by position, and they all have the same type. A
  // member moved or inserted here without the same change in each set still compiles, but prints
  // values under the wrong labels.
  const char* tipoConMuro;
  const char* tipo;
  const char* file;
  const char* interasseFile;
  const char* interasse;
  const char* diametro;
  // Printed just for a wall with a stem on top, as tipoConMuro is; interasseFile likewise appears
  // just when there is more than one row of piles.
  const char* ordinataTesta;
  const char* totale;
  const char* perMetro;
};

// Each label brings its own paragraph break and closes the braces it opens, because GeometriaFile
// adds no more than a tab and the value after it. An unbalanced brace here would upset the
// formatting of the text that follows.
constexpr EtichetteFile kPaliIt = {"\\par Tipo paratia: {\\b Paratia di pali con muro in testa}",
                                   "\\par Tipo paratia: {\\b Paratia di pali}",
                                   "\\par Numero di file di pali",
                                   "\\par Interasse fra le file di pali",
                                   "\\par Interasse fra i pali della fila",
                                   "\\par Diametro dei pali",
                                   "\\par Ordinata testa pali",
                                   "\\par Numero totale di pali",
                                   "\\par Numero di pali per metro lineare"};
constexpr EtichetteFile kPaliEn = {"\\par Type: {\\b Concrete sheet piling with retaining wall at the top}",
                                   "\\par Retaining type: {\\b Sheet piling}",
                                   "\\par Number of pile rows",
                                   "\\par On-center between rows",
                                   "\\par On-center between piles in rows",
                                   "\\par Pile diameter",
                                   "\\par Ordinate at the top of the piles",
                                   "\\par Total number of piles",
                                   "\\par Number of piles per linear meter"};
// Micropiles share the layout of the piles and differ in wording. Their tube rows do not come from
// this set but from the tubolare flag of GeometriaFile.
constexpr EtichetteFile kMicropaliIt = {"\\par Tipo paratia: {\\b Paratia di micropali con muro in testa}",
                                        "\\par Tipo paratia: {\\b Paratia di micropali}",
                                        "\\par Numero di file di micropali",
                                        "\\par Interasse fra le file di micropali",
                                        "\\par Interasse fra i micropali della fila",
                                        "\\par Diametro dei micropali",
                                        "\\par Ordinata testa micropali",
                                        "\\par Numero totale di micropali",
                                        "\\par Numero di micropali per metro lineare"};
constexpr EtichetteFile kMicropaliEn = {"\\par Type: {\\b Sheet micro-piling with retaining wall at the top}",
                                        "\\par Type: {\\b micro-pile wall}",
                                        "\\par Number of micropile rows",
                                        "\\par On-center between rows",
                                        "\\par On-center between micropiles in rows",
                                        "\\par Micro-pile diameter",
                                        "\\par Ordinate at the top of micropiles",
                                        "\\par Total number of micropiles",
                                        "\\par Number of micropiles per linear meter"};

// Rows of piles or micropiles: the stem wall, when there is one, inside the
// same tab group; micropiles add their tube before it.
void GeometriaFile(RelazioneQOR& r, const EtichetteFile& e, VarianteComune variante, bool tubolare) {
  // The function owns the tab group from BeginTab to EndTab, and the rows written between them
  // rely on its stops. RigheComuni and StampaMuroInTesta write into the open group and must not
  // close it.
  const TIPOLOGIA_PARATIA& t = Tipologia;
  r.Scrivi(t.muro ? e.tipoConMuro : e.tipo);
  r.BeginTab(2, {90, 110});
  RigheComuni(r, variante);
  // The row count passes through SezioneStampata as a double, so that a value no window gives can
  // still be marked, and InteroStampato then writes it as a whole number. It has no unit, hence
  // the plain format instead of RigaValore.
  r.ScriviF("%s\\tab %s", e.file, InteroStampato(SezioneStampata(&TIPOLOGIA_PARATIA::nFile)));
  // A single row has no distance to another row, so its spacing is left out even if the model
  // still stores one.
  if (t.nFile > 1) RigaValore(r, e.interasseFile, SezioneStampata(&TIPOLOGIA_PARATIA::interasseFile), LUNG1);
  RigaValore(r, e.interasse, SezioneStampata(&TIPOLOGIA_PARATIA::interasse), LUNG1);
  // The unit class follows the size of the thing measured: spacings use LUNG1 like the wall's
  // lengths, the pile's section LUNG2, and the tube's diameter and thickness LUNG3.
  RigaValore(r, e.diametro, SezioneStampata(&TIPOLOGIA_PARATIA::diametro), LUNG2);
  // The piles start under the stem's plinth, where the bill and the filing
  // measure them from.
  if (t.muro) RigaValore(r, e.ordinataTesta, AltezzaInTesta(GetCordolo(0)), LUNG1);
  // The total and the figure per metre both start from ElementiContati, so the two rows cannot
  // disagree. The count is optional, and each helper has its own text for a missing one.
  r.ScriviF("%s\\tab %s", e.totale, TestoConteggio(ElementiContati()));
  RigaTesto(r, e.perMetro, ElementiPerMetro(ElementiContati()));
  if (tubolare) {
    const bool en = r.Inglese();
    // The tube's sizes live in OpzioniArmature, not in Tipologia, so they are looked up among the
    // fields of the options window and cannot go through SezioneStampata.
    RigaValore(r, en ? "\\par External tubular diameter" : "\\par Diametro esterno del tubolare",
               CampoNellaFinestra(CampiOpzioniParatia(), OpzioniArmature, &OPZIONI_ARMATURE::diametroTubolare), LUNG3);
    RigaValore(r, en ? "\\par Tubular thickness" : "\\par Spessore del tubolare",
               CampoNellaFinestra(CampiOpzioniParatia(), OpzioniArmature, &OPZIONI_ARMATURE::spessoreTubolare), LUNG3);
  }
  // The stem's rows must come before EndTab, because StampaMuroInTesta sets no tab stops of its
  // own.
  if (t.muro) r.StampaMuroInTesta();
  r.EndTab();
}

// The type line and the tab group of the walls after the pile wall's model.
void ApriGeometria(RelazioneQOR& r, const char* tipoIt, const char* tipoEn, VarianteComune variante) {
  // The tab group is left open on return, so that the caller can add the rows of its own wall
  // type. Each caller must finish with EndTab; the generic wall needs other stops and opens its
  // group itself.
  r.Scrivi(r.Inglese() ? tipoEn : tipoIt);
  r.BeginTab(2, {90, 110});
  RigheComuni(r, variante);
}

// An entry that names a unit ends its text with "in ", ready for the unit's label to complete the
// sentence; the entries without one are plain definitions. Changing the unit of a column in
// TabellaTratti means changing it here too.
constexpr RigaLegenda kLegendaGenericaIt[] = {{"\\par Ht \\tab numero d'ordine tratto"},
                                              {"\\par H \\tab altezza del tratto espressa in ", LUNG1},
                                              {"\\par A\\tab Area espressa in ", AREA},
                                              {"\\par I\\tab Inerzia espressa in ", INERZIA},
                                              {"\\par Wr\\tab Modulo di resistenza espresso in ", WRES},
                                              {"\\par Mu\\tab Momento ultimo  espresso in ", MOMENTO},
                                              {"\\par Xi\\tab Fattore di taglio"},
                                              {"\\par E\\tab Modulo Elastico espresso in ", PRESS1},
                                              {"\\par ni\\tab Coefficiente di Poisson"},
                                              {"\\par Peso\\tab Peso materiale espresso in ", PESO}};
// The same ten entries as the Italian legend, in the same order and with the same units, so that
// both languages explain the same quantities.
constexpr RigaLegenda kLegendaGenericaEn[] = {{"\\par Ht \\tab element number"},
                                              {"\\par H \\tab element height in ", LUNG1},
                                              {"\\par A\\tab Area in ", AREA},
                                              {"\\par I\\tab Inertia in ", INERZIA},
                                              {"\\par Wr\\tab Resistance module in ", WRES},
                                              {"\\par Mu\\tab Ultimate moment in ", MOMENTO},
                                              {"\\par Xi\\tab Shear factor"},
                                              {"\\par E\\tab Elastic module in ", PRESS1},
                                              {"\\par ni\\tab Poisson coefficient"},
                                              {"\\par Weight\\tab Self-weight in ", PESO}};

// The column count, the two alignment strings, the widths and the cells separated by # must all
// agree on ten. A new column has to be added to each of them, as well as to the heading, the units
// and the rows below.
void TabellaTratti(RelazioneQOR& r) {
  TABLE tab(0);
  tab.SetColonne(10, "CCCCCCCCCC", "CRRRRRRRRR");
  tab.SetLarghezze({10, 10, 15, 15, 15, 15, 15, 15, 15, 15});
  tab.WriteTestata(r, r.Inglese() ? "N#Ht#A#I#Wr#Mu#Xi#E#ν#Weight" : "N#Ht#A#I#Wr#Mu#Xi#E#ν#Peso");
  // The row number, the shear factor and the Poisson coefficient have no unit, so their cells hold
  // a blank. The blanks keep the later units under the right headings.
  tab.WriteUnita(r, FormatF(" #%s#%s#%s#%s#%s# #%s# #%s", UnitLabel(LUNG1), UnitLabel(AREA), UnitLabel(INERZIA),
                            UnitLabel(WRES), UnitLabel(MOMENTO), UnitLabel(PRESS1), UnitLabel(PESO)));
  // The stretches are numbered from 1 while the index starts at 0. TabellaMaterialeTratti uses the
  // same numbering, so a stretch keeps its number in both tables. With no stretches the table has
  // its heading and units alone.
  for (std::int32_t i = 0; i < TrattiParatia.Count(); ++i) {
    const cTrattoParatia& s = TrattiParatia[i];
    // Binds the current stretch, so each cell below names just a member. The lookup withholds a
    // value outside its window, which then reaches the formatter as a missing one and not as a
    // wrong figure.
    const auto v = [&s](double cTrattoParatia::*m) { return CampoNellaFinestra(CampiTratto(), s, m); };
    // Ultimate moment and elastic modulus print without decimals and the other quantities with
    // two. The shear factor and the Poisson coefficient use Decimali, since they have no unit to
    // convert to.
    tab.WriteRiga(
        r,
        FormatF("%d#%s#%s#%s#%s#%s#%s#%s#%s#%s", i + 1, FormatInUnit(v(&cTrattoParatia::AltezzaTratto), LUNG1, 2),
                FormatInUnit(v(&cTrattoParatia::Area), AREA, 2), FormatInUnit(v(&cTrattoParatia::Inerzia), INERZIA, 2),
                FormatInUnit(v(&cTrattoParatia::ModuloResistenza), WRES, 2),
                FormatInUnit(v(&cTrattoParatia::MomentoUltimo), MOMENTO, 0),
                Decimali(v(&cTrattoParatia::FattoreTaglio), 2),
                FormatInUnit(v(&cTrattoParatia::ModuloElastico), PRESS1, 0), Decimali(v(&cTrattoParatia::Poisson), 2),
                FormatInUnit(v(&cTrattoParatia::Peso), PESO, 2)));
  }
  tab.EndTabella(r);
}

// The head beam, when the wall uses one and it is of `materiale`.
bool PrimoCordoloDi(std::int32_t materiale) {
  // Looks at index 0 alone, unlike CordoliAcciaioInUso, which goes through the beams at each
  // level. A null pointer stands for a beam the wall does not use and gives false for any
  // material.
  const CORDOLO* c = CordoloInUso(0);
  return c && c->Materiale == materiale;
}

// The index may point at no steel, in which case the dash is printed. The name goes through
// TestoRtf because braces and backslashes are markup in the text being written.
std::string NomeAcciaio(std::int32_t indice) {
  const TIPO_ACCIAIO* a = GetAcciaio(indice);
  return a ? TestoRtf(a->nome) : std::string(kNessunNome);
}

// The view refers to the name stored in the class entry and copies nothing, so it must not be kept
// beyond the entry's life. RigaCalcestruzzo formats it at once.
std::string_view NomeClasse(std::int32_t indice) {
  const CLASSE_CLS* c = GetClasseCls(indice);
  return c ? std::string_view(c->nome) : kNessunNome;
}

// Six entries for the six columns after the description in TabellaCalcestruzzo. StampaMateriali
// prints this legend both for a concrete wall and for a lone concrete head beam.
constexpr RigaLegenda kLegendaCalcestruzzoIt[] = {
    {"\\par γ{\\sub cls}\\tab Peso specifico cls, espresso in ", PESO},
    {"\\par Classe cls\\tab Classe di appartenenza del calcestruzzo"},
    {"\\par Rck\\tab Rigidezza cubica caratteristica, espressa in ", PRESS1},
    {"\\par E\\tab Modulo elastico, espresso in ", PRESS1},
    {"\\par Acciaio\\tab Tipo di acciaio"},
    {"\\par n\\tab Coeff. di omogeneizzazione acciaio-calcestruzzo"}};
constexpr RigaLegenda kLegendaCalcestruzzoEn[] = {{"\\par γ{\\sub cls}\\tab Specific weight in ", PESO},
                                                  {"\\par Class\\tab Concrete strength class"},
                                                  {"\\par Rck\\tab Typical compressive strength in ", PRESS1},
                                                  {"\\par E\\tab Elastic module in ", PRESS1},
                                                  {"\\par Steel\\tab Reinforcing type"},
                                                  {"\\par n\\tab Homogenisation coefficient steel-concrete"}};

// A stored value of the materials window as its table prints it: "--" for one
// outside the window's range, which the opening told.
std::string ValoreMateriale(double v, const Intervallo& intervallo, TipoUnita unita) {
  // The range is checked on the stored value, before any conversion, so the limits are in the
  // model's units and the result does not depend on the unit chosen for printing.
  return intervallo.Contiene(v) ? FormatInUnit(v, unita, 0) : std::string(kNonCalcolabile);
}
// Serves the steel to concrete ratio of each row and also the stretched to compressed concrete
// ratio under the table, so both are held to the same range. A ratio of 15 inside that range
// prints as 15.00.
std::string Omogeneizzazione(double n) {
  return limiti::kOmogeneizzazione.Contiene(n) ? FormatF("%.2f", n) : std::string(kNonCalcolabile);
}

// Gives the seven cells in the order of the heading. The two integers index different catalogues,
// classe the concrete classes and acciaio the steels, and the three leading figures are all
// doubles, so the compiler does not catch arguments passed in the wrong order.
std::string RigaCalcestruzzo(std::string_view descrizione, double peso, std::int32_t classe, double rck, double e,
                             std::int32_t acciaio, double n) {
  return FormatF("%s#%s#%s#%s#%s#%s#%s", descrizione, ValoreMateriale(peso, limiti::kPesoCls, PESO), NomeClasse(classe),
                 ValoreMateriale(rck, limiti::kRck, PRESS1), ValoreMateriale(e, limiti::kModuloCls, PRESS1), NomeAcciaio(acciaio),
                 Omogeneizzazione(n));
}

// With `paratia` the wall's row, then the head beam's and stem's when the
// wall has either; without, the head beam's row alone (a steel or generic
// wall under a concrete beam).
void TabellaCalcestruzzo(RelazioneQOR& r, bool paratia) {
  // The wall reads the plain members of MATERIALI, while the head beam and the stem share the
  // members ending in Muro. That is why one row is enough for both of them.
  const MATERIALI& m = Materiali;
  TABLE tab(0);
  tab.SetColonne(7, "CCCCCCC", "LRRRRRR");
  tab.SetLarghezze({40, 20, 20, 20, 20, 20, 20});
  const bool en = r.Inglese();
  tab.WriteTestata(r, en ? "Description#γ{\\sub cls}#Class#Rck#E#Steel#n"
                         : "Descrizione#γ{\\sub cls}#Classe cls#Rck#E#Acciaio#n");
  // Class, steel and homogenisation coefficient have no unit, so their cells are blank to keep the
  // seven columns aligned.
  tab.WriteUnita(r, FormatF(" #%s# #%s#%s# # ", UnitLabel(PESO), UnitLabel(PRESS1), UnitLabel(PRESS1)));
  if (paratia)
    tab.WriteRiga(r, RigaCalcestruzzo(en ? "Sheet-pile wall" : "Paratia", m.pesoCls, m.classeCls, m.rbk, m.ecls,
                                      m.acciaio, m.n));
  // This branch does not check that a concrete beam exists: the caller must have tested it with
  // PrimoCordoloDi. In the wall's case the test is made just below, so a wall with a steel head
  // beam and no stem gets one row.
  if (!paratia)
    tab.WriteRiga(r, RigaCalcestruzzo(en ? "Curb" : "Cordolo", m.pesoClsMuro, m.classeClsMuro, m.rbkMuro,
                                      m.eclsMuro, m.acciaioMuro, m.nMuro));
  else if (PrimoCordoloDi(CORDOLO_CA) || Tipologia.muro)
    tab.WriteRiga(r, RigaCalcestruzzo(en ? "Curb/Wall" : "Cordolo/Muro", m.pesoClsMuro, m.classeClsMuro, m.rbkMuro,
                                      m.eclsMuro, m.acciaioMuro, m.nMuro));
  tab.EndTabella(r);
  // This ratio belongs to the materials as a whole and not to one element, so it follows the table
  // as a line of text. It is printed with or without the wall's row.
  if (r.Inglese())
    r.ScriviF("\\par Homogenisation coefficient concrete stretched/compressed\\tab %s\\par ",
              Omogeneizzazione(m.nTesoCompresso));
  else
    r.ScriviF("\\par Coeff. di omogeneizzazione cls teso/compresso\\tab %s\\par ",
              Omogeneizzazione(m.nTesoCompresso));
}

constexpr RigaLegenda kLegendaAcciaioIt[] = {{"\\par γ{\\sub acciaio}\\tab Peso specifico, espresso in ", PESO},
                                             {"\\par E\\tab Modulo elastico, espresso in ", PRESS1}};
constexpr RigaLegenda kLegendaAcciaioEn[] = {{"\\par γ{\\sub acciaio}\\tab Specific weight in ", PESO},
                                             {"\\par E\\tab Elastic module in ", PRESS1}};

// The steel capping beams the wall uses, by their index.
std::vector<int> CordoliAcciaioInUso() {
  // The result keeps the beams' own indices instead of numbering the steel ones afresh. If beam 0
  // is of concrete and beams 1 and 2 of steel, it holds 1 and 2, and the table names them N° 2 and
  // N° 3.
  std::vector<int> cordoli;
  for (int i = 0; i < Lavoro.nCordoli; ++i)
    if (const CORDOLO* c = CordoloInUso(i); c && c->Materiale == CORDOLO_ACCIAIO) cordoli.push_back(i);
  return cordoli;
}

// The steel elements in use, one row each: the wall when it is of steel,
// then each steel capping beam it uses, named as its checks name it.
void TabellaAcciaio(RelazioneQOR& r, bool paratia, const std::vector<int>& cordoli) {
  // With paratia false and no beams the table would have a heading and no rows. Both calls in
  // StampaMateriali first make sure that there is at least one of the two.
  TABLE tab(0);
  tab.SetColonne(3, "CCC", "LRR");
  tab.SetLarghezze({40, 20, 20});
  tab.WriteTestata(r, r.Inglese() ? "Description#γ{\\sub acciaio}#E" : "Descrizione#γ{\\sub acciaio}#E");
  tab.WriteUnita(r, FormatF(" #%s#%s", UnitLabel(PESO), UnitLabel(PRESS1)));
  // Weight and modulus are the same for each row, so they are formatted once, in the units chosen
  // for the report, and reused.
  const std::string peso = FormatInUnit(kPesoAcciaio, PESO, 0);
  const std::string modulo = FormatInUnit(kModuloAcciaio, PRESS1, 0);
  if (paratia) tab.WriteRiga(r, FormatF("%s#%s#%s", r.Inglese() ? "Sheet-pile wall" : "Paratia", peso, modulo));
  for (int i : cordoli)
    tab.WriteRiga(r, FormatF("%s N° %d#%s#%s", r.Inglese() ? "Curb" : "Cordolo", i + 1, peso, modulo));
  tab.EndTabella(r);
}

// Separate from the steel legend because the symbol is the bare γ used in the heading of
// TabellaMaterialeTratti: a generic wall's stretches need not be of steel.
constexpr RigaLegenda kLegendaTrattiIt[] = {{"\\par γ\\tab Peso specifico, espresso in ", PESO},
                                            {"\\par E\\tab Modulo elastico, espresso in ", PRESS1}};
constexpr RigaLegenda kLegendaTrattiEn[] = {{"\\par γ\\tab Specific weight in ", PESO},
                                            {"\\par E\\tab Elastic module in ", PRESS1}};

// A generic wall's material as the analysis reads it, from its stretches:
// one row for the wall when every stretch prints the same unit weight and
// modulus, else one row a stretch, numbered as the geometry's table.
void TabellaMaterialeTratti(RelazioneQOR& r) {
  // The stretches are compared as printed text, not as numbers. Weights of 7850.2 and 7849.9 both
  // print 7850 when no conversion applies, so they count as one material and give one row. Text
  // also lets two values marked as missing match, while two NaN never compare equal.
  const bool en = r.Inglese();
  const auto materiale = [](const cTrattoParatia& t) {
    return FormatF("%s#%s", FormatInUnit(CampoNellaFinestra(CampiTratto(), t, &cTrattoParatia::Peso), PESO, 0),
                   FormatInUnit(CampoNellaFinestra(CampiTratto(), t, &cTrattoParatia::ModuloElastico), PRESS1, 0));
  };
  // Each string already holds two cells, weight and modulus, joined by #. The rows below put just
  // the description in front to reach three columns.
  std::vector<std::string> righe;
  for (const cTrattoParatia& t : TrattiParatia) righe.push_back(materiale(t));
  TABLE tab(0);
  tab.SetColonne(3, "CCC", "LRR");
  tab.SetLarghezze({40, 20, 20});
  tab.WriteTestata(r, en ? "Description#γ#E" : "Descrizione#γ#E");
  tab.WriteUnita(r, FormatF(" #%s#%s", UnitLabel(PESO), UnitLabel(PRESS1)));
  // On an empty list all_of returns true without calling the lambda, so front() is not touched
  // here. The empty case must still be tested before uno below, because that branch does read
  // front().
  const bool uno = std::all_of(righe.begin(), righe.end(), [&](const std::string& m) { return m == righe.front(); });
  if (righe.empty())
    tab.WriteRiga(r, FormatF("%s#--#--", en ? "Sheet-pile wall" : "Paratia"));
  else if (uno)
    tab.WriteRiga(r, FormatF("%s#%s", en ? "Sheet-pile wall" : "Paratia", righe.front()));
  else
    for (std::size_t i = 0; i < righe.size(); ++i)
      tab.WriteRiga(r, FormatF("%s N° %d#%s", en ? "Stretch" : "Tratto", int(i + 1), righe[i]));
  tab.EndTabella(r);
}

}  // namespace

// With intestazione equal to 1 the topic gets a proper title and may add its figures. Any other
// value gives an underlined heading in the running text and no figures, whatever the report's
// options say.
void RelazioneQOR::StampaGeometria(int intestazione) {
  if (intestazione == 1)
    WriteTitolo(Inglese() ? "Wall geometry" : "Geometria paratia", 1, 1);
  else
    Scrivi(Inglese() ? "{\\ul\\b Wall geometry}\\par " : "{\\ul\\b Geometria paratia}\\par ");
  // Each wall type has one printing method, which opens and closes its own tab group. An unknown
  // type prints nothing under the heading, so a new type needs a case here to appear in the
  // report.
  switch (Tipologia.tipo) {
    case PARATIA_PALI:
      StampaGeometriaPali();
      break;
    case PARATIA_MICROPALI:
      StampaGeometriaMicropali();
      break;
    case PARATIA_SETTO:
      StampaGeometriaDiaframma();
      break;
    case PARATIA_ACCIAIO:
      // A steel wall's section can be given in three ways, and the choice decides which members of
      // Tipologia are printed and under which labels. A value that matches none of the three
      // leaves the heading without data.
      if (Tipologia.parametriResistenza == RESISTENZA_A_METRO) StampaGeometriaAcciaioMetro();
      if (Tipologia.parametriResistenza == RESISTENZA_SAGOMARIO) StampaGeometriaProfilato();
      if (Tipologia.parametriResistenza == RESISTENZA_UTENTE) StampaGeometriaElementoUtente();
      break;
    case PARATIA_T:
      StampaGeometriaSezioneT();
      break;
    case PARATIA_GENERICA:
      StampaGeometriaGenerica();
      break;
    default:
      break;
  }
  // The figures come after the data, outside the tab group that the wall's method has already
  // closed. They need both the titled form and the report's own option.
  if (intestazione == 1 && Relazione.DisGeometria) {
    InserisciFigura(VISTA_SEZIONE, Inglese() ? "Section" : "Sezione", 0, -1, 0, 0);
    InserisciFigura(VISTA_PIANTA, Inglese() ? "Plan/Elevation" : "Pianta/Prospetto", 0, -1, 0, 0);
  }
}

void RelazioneQOR::StampaGeometriaPali() {
  GeometriaFile(*this, Inglese() ? kPaliEn : kPaliIt, VarianteComune::Pali, false);
}

void RelazioneQOR::StampaGeometriaMicropali() {
  // The Altre variant gives the plain English label for the total height, where the pile wall says
  // sheet-pile wall. The last argument turns on the tube rows.
  GeometriaFile(*this, Inglese() ? kMicropaliEn : kMicropaliIt, VarianteComune::Altre, true);
}

void RelazioneQOR::StampaGeometriaDiaframma() {
  const bool en = Inglese();
  ApriGeometria(*this, "\\par Tipo paratia: {\\b Paratia in setto di cls armato}",
                "\\par Type: {\\b Concrete diaphragm}", VarianteComune::Altre);
  RigaValore(*this, en ? "\\par Sheet wall thickness" : "\\par Spessore della paratia",
             SezioneStampata(&TIPOLOGIA_PARATIA::spessore), LUNG1);
  // The element length is printed just when this flag is set. The text "Lunghezza elemento" is the
  // key of the window's field, so it must stay as it is even though the printed label says
  // "Larghezza elemento".
  if (Tipologia.settoContinuo)
    RigaValore(*this, en ? "\\par Element length" : "\\par Larghezza elemento",
               DatoNellaFinestra(CampiTipoParatia(), Tipologia, "Lunghezza elemento", Tipologia.lunghezzaElemento),
               LUNG1);
  EndTab();
}

// The section's properties are already given per metre of wall, so this type has no spacing, no
// number of elements and no elements per metre, unlike the two other steel forms.
void RelazioneQOR::StampaGeometriaAcciaioMetro() {
  const bool en = Inglese();
  ApriGeometria(*this, "\\par Tipo paratia: {\\b Paratia in acciaio con parametri definiti a metro di paratia}",
                "\\par Type: {\\b Steel wall (with defined parameters for one meter)}", VarianteComune::AcciaioMetro);
  RigaValore(*this, en ? "\\par Area per linear meter of width" : "\\par Area per metro lineare di larghezza",
             SezioneStampata(&TIPOLOGIA_PARATIA::area), AREA);
  RigaValore(*this, en ? "\\par Inertia per linear meter of width" : "\\par Inerzia per metro lineare di larghezza",
             SezioneStampata(&TIPOLOGIA_PARATIA::inerzia), INERZIA);
  RigaValore(*this,
             en ? "\\par Resistance module per linear meter of width"
                : "\\par Modulo di resistenza per metro lineare di larghezza",
             SezioneStampata(&TIPOLOGIA_PARATIA::moduloResistenza), WRES);
  RigaValore(*this,
             en ? "\\par Ultimate moment of the section per linear meter of width"
                : "\\par Momento ultimo della sezione per metro lineare di larghezza",
             SezioneStampata(&TIPOLOGIA_PARATIA::momentoUltimo), MOMENTO);
  RigaTesto(*this, en ? "\\par Shear factor" : "\\par Fattore di taglio",
            Decimali(SezioneStampata(&TIPOLOGIA_PARATIA::fattoreTaglio), 2));
  EndTab();
}

void RelazioneQOR::StampaGeometriaProfilato() {
  ApriGeometria(*this,
                "\\par Tipo paratia: {\\b Paratia in acciaio con parametri definiti per singolo elemento da "
                "sagomario}",
                "\\par Type: {\\b Steel wall with parameters defined for the single element}", VarianteComune::Altre);
  // A family outside the catalogue leaves the name empty.
  const auto& famiglie = Inglese() ? kFamiglieEn : kFamiglieIt;
  // The index comes from the model and is checked at both ends before it is used. The sign is
  // tested first, so the cast to an unsigned type never sees a negative number. Index 3 gives HEM,
  // while -1 and 11 give an empty name.
  const std::int32_t f = Tipologia.indiceProfilato;
  const char* nome = f >= 0 && static_cast<std::size_t>(f) < famiglie.size() ? famiglie[static_cast<std::size_t>(f)] : "";
  if (Inglese())
    ScriviF("\\par Type of the element: {\\b %s}", nome);
  else
    ScriviF("\\par Tipo profilato del sagomario: {\\b %s}", nome);
  // The section's rows are shared with the user-defined element and go into the group opened
  // above, so EndTab must stay after this call.
  StampaElementoAcciaio();
  EndTab();
}

// Differs from the catalogue profile in the type lines alone. The figures are read from the same
// members of Tipologia, whether they were picked from a catalogue or typed in.
void RelazioneQOR::StampaGeometriaElementoUtente() {
  ApriGeometria(*this,
                "\\par Tipo paratia: {\\b Paratia in acciaio con parametri definiti per singolo elemento "
                "dall'Utente}",
                "\\par Type: {\\b Steel wall with parameters in terms of single user defined element}",
                VarianteComune::Altre);
  Scrivi(Inglese() ? "\\par Type: {\\b User defined}" : "\\par Tipo profilato: {\\b Definito dall'Utente}");
  StampaElementoAcciaio();
  EndTab();
}

// Expects an open tab group with the common rows already written and leaves the group open. Both
// callers close it.
void RelazioneQOR::StampaElementoAcciaio() {
  const bool en = Inglese();
  const TIPOLOGIA_PARATIA& t = Tipologia;
  // The base of the steel element is held in diametro, the member that holds the diameter for
  // piles and micropiles. A change to its meaning or range therefore touches these wall types as
  // well.
  RigaValore(*this, en ? "\\par Base of the element" : "\\par Base del sagomario",
             SezioneStampata(&TIPOLOGIA_PARATIA::diametro), LUNG2);
  RigaValore(*this, en ? "\\par Height of the element" : "\\par Altezza del sagomario",
             SezioneStampata(&TIPOLOGIA_PARATIA::altezzaElemento), LUNG2);
  RigaValore(*this, en ? "\\par Area of the element" : "\\par Area del profilato",
             SezioneStampata(&TIPOLOGIA_PARATIA::area), AREA);
  RigaValore(*this, en ? "\\par Inertia of the element" : "\\par Inerzia del profilato",
             SezioneStampata(&TIPOLOGIA_PARATIA::inerzia), INERZIA);
  RigaValore(*this, en ? "\\par Resistance module of the element" : "\\par Modulo di resistenza del profilato",
             SezioneStampata(&TIPOLOGIA_PARATIA::moduloResistenza), WRES);
  RigaValore(*this, en ? "\\par Ultimate moment of the element" : "\\par Momento ultimo della sezione del profilato",
             SezioneStampata(&TIPOLOGIA_PARATIA::momentoUltimo), MOMENTO);
  // The shear factor is a pure number, so it is written as text with two decimals instead of going
  // through a unit.
  RigaTesto(*this, en ? "\\par Shear factor" : "\\par Fattore di taglio",
            Decimali(SezioneStampata(&TIPOLOGIA_PARATIA::fattoreTaglio), 2));
  RigaTesto(*this, en ? "\\par Number of rows of elements" : "\\par Numero di file di profilati",
            InteroStampato(SezioneStampata(&TIPOLOGIA_PARATIA::nFile)));
  // The test reads the stored number of rows, not the text printed above. One row prints no
  // spacing between rows, two or more do.
  if (t.nFile > 1)
    RigaValore(*this, en ? "\\par On-center between rows" : "\\par Interasse fra le file di profilati",
               SezioneStampata(&TIPOLOGIA_PARATIA::interasseFile), LUNG1);
  RigaValore(*this, en ? "\\par On-center between elements in rows" : "\\par Interasse fra i profilati della fila",
             SezioneStampata(&TIPOLOGIA_PARATIA::interasse), LUNG1);
  // As for piles, the total and the number per metre come from the same count, and a missing count
  // is marked in both rows instead of being printed as zero.
  RigaTesto(*this, en ? "\\par Total number of elements" : "\\par Numero totale di profilati",
            TestoConteggio(ElementiContati()));
  RigaTesto(*this, en ? "\\par Number of elements per linear meter" : "\\par Numero di profilati per metro lineare",
            ElementiPerMetro(ElementiContati()));
}

void RelazioneQOR::StampaGeometriaSezioneT() {
  const bool en = Inglese();
  ApriGeometria(*this, "\\par Tipo paratia: {\\b Paratia con sezione a T}", "\\par Type: {\\b T-section wall}",
                VarianteComune::Altre);
  RigaValore(*this, en ? "\\par Wing width" : "\\par Larghezza ala", SezioneStampata(&TIPOLOGIA_PARATIA::larghezzaAla),
             LUNG2);
  // This is the height of the T section, in the section's unit, and not the height of the wall,
  // which RigheComuni prints among the lengths in LUNG1.
  RigaValore(*this, en ? "\\par Total height" : "\\par Altezza totale", SezioneStampata(&TIPOLOGIA_PARATIA::altezzaT),
             LUNG2);
  RigaValore(*this, en ? "\\par Wing thickness" : "\\par Spessore ala",
             SezioneStampata(&TIPOLOGIA_PARATIA::spessoreAla), LUNG2);
  RigaValore(*this, en ? "\\par Core thickness" : "\\par Spessore anima",
             SezioneStampata(&TIPOLOGIA_PARATIA::spessoreAnima), LUNG2);
  // T elements have their own count, ElementiTContati. Piles and steel elements use
  // ElementiContati, so the two are not interchangeable.
  RigaTesto(*this, en ? "\\par Number of elements" : "\\par Numero elementi", TestoConteggio(ElementiTContati()));
  EndTab();
}

void RelazioneQOR::StampaGeometriaGenerica() {
  // The generic wall does not use ApriGeometria: its stops differ, and its type line is written
  // inside the group because the Italian text contains a tab that relies on them.
  BeginTab(0, {65, 80});
  Scrivi(Inglese() ? "\\par Type: {\\b Generic user-defined wall}"
                   : "\\par Tipo paratia: \\tab{\\b Paratia generica a tratti}");
  RigheComuni(*this, VarianteComune::Generica);
  // The group is closed before the legend and the table, so the stops set for the lengths do not
  // carry over to them.
  EndTab();
  Scrivi("\\par ");
  ScriviLegenda(*this, "\\par\\par {\\i Simbologia adottata}", "\\par\\par {\\i Adopted simbology}", kLegendaGenericaIt,
                kLegendaGenericaEn, "}\\par ");
  Scrivi("\\par ");
  TabellaTratti(*this);
}

// Writes into the tab group that GeometriaFile has opened and sets no stops itself, so it has to
// be called before that group is closed.
void RelazioneQOR::StampaMuroInTesta() {
  const bool en = Inglese();
  // The base thickness follows from the others, "--" for a stem that cannot
  // be built; the report changes nothing in the model.
  const MURO& muro = Muro;
  // The thickness is asked at the full height of the stem, which gives the one at its foot. It is
  // computed just when ImpedimentoMuro finds no obstacle; otherwise NaN takes its place and is
  // printed as missing.
  const double spessoreBase = ImpedimentoMuro(muro) ? std::numeric_limits<double>::quiet_NaN()
                                                    : muro.GetSpessoreParamento(muro.altezza);
  // Adding the two heights is a compact test: NaN spreads through a sum, so 3.0 plus NaN is NaN
  // and one isnan covers both. If either height cannot be shown, the total is withheld too, so the
  // report does not print a sum next to a missing part.
  const double altezzaTotale = std::isnan(CampoNellaFinestra(CampiMuro(), muro, &MURO::altezza) +
                                          CampoNellaFinestra(CampiMuro(), muro, &MURO::altezzaFondazione))
                                   ? std::numeric_limits<double>::quiet_NaN()
                                   : muro.GetAltezzaTotale();
  Scrivi(en ? "\\par" : "\\par ");
  Scrivi(en ? "\\par {\\i Sheet-pile geometry}" : "\\par {\\i Geometria muro}");
  RigaValore(*this, en ? "\\par Height of the parament" : "\\par Altezza paramento",
             CampoNellaFinestra(CampiMuro(), muro, &MURO::altezza), LUNG1);
  RigaValore(*this, en ? "\\par Thickness at the top" : "\\par Spessore testa paramento",
             CampoNellaFinestra(CampiMuro(), muro, &MURO::spessoreTesta), LUNG1);
  // The slopes are printed as dimensionless values with three decimals, and the degree sign is
  // written by hand in the unit's column. RigaValore is not used because it would add the label of
  // a unit type.
  ScriviF("%s\\tab %s\\tab [°]", en ? "\\par External slope" : "\\par Inclinazione esterna",
          FormatInUnit(CampoNellaFinestra(CampiMuro(), muro, &MURO::inclinazioneEsterna), UDIM, 3));
  ScriviF("%s\\tab %s\\tab [°]", en ? "\\par Internal slope" : "\\par Inclinazione interna",
          FormatInUnit(CampoNellaFinestra(CampiMuro(), muro, &MURO::inclinazioneInterna), UDIM, 3));
  RigaValore(*this, en ? "\\par Thickness at the bottom" : "\\par Spessore base paramento", spessoreBase, LUNG1);
  RigaValore(*this, en ? "\\par Foundation width" : "\\par Larghezza fondazione",
             CampoNellaFinestra(CampiMuro(), muro, &MURO::larghezzaFondazione), LUNG1);
  RigaValore(*this, en ? "\\par Foundation height" : "\\par Altezza fondazione",
             CampoNellaFinestra(CampiMuro(), muro, &MURO::altezzaFondazione), LUNG1);
  RigaValore(*this, en ? "\\par Total height of the wall" : "\\par Altezza totale muro", altezzaTotale, LUNG1);
  Scrivi(en ? "\\par" : "\\par ");
}

void RelazioneQOR::StampaMateriali() {
  WriteTitolo(Inglese() ? "Material properties" : "Caratteristiche materiali utilizzati", 1, 1);
  const TIPOLOGIA_PARATIA& t = Tipologia;
  // What the model holds decides, not the stored flag of a steel beam once
  // accepted, which nothing resets.
  const std::vector<int> cordoli = CordoliAcciaioInUso();
  // A wall with concrete is dealt with completely in this branch, which returns. Its table already
  // holds the head beam's and stem's row, so going on to the end of the method would print a
  // concrete head beam a second time.
  if (t.HaCalcestruzzo()) {
    ScriviLegenda(*this, "{\\i Simbologia adottata}", "{\\i Adopted simbols}", kLegendaCalcestruzzoIt,
                  kLegendaCalcestruzzoEn, "}\\par \\par ");
    TabellaCalcestruzzo(*this, true);
    // Beside the concrete, the steel the wall holds (a micropile's tube)
    // and the steel beams it uses.
    if (t.HaAcciaio() || !cordoli.empty()) {
      Scrivi("\\par ");
      // The flag decides whether the wall has a row of its own. A concrete wall that holds no
      // steel but has steel beams lists just the beams.
      TabellaAcciaio(*this, t.HaAcciaio(), cordoli);
    }
    return;
  }
  // From here on the wall has no concrete of its own. The tests that follow are independent, so
  // one wall can print up to three tables: its stretches, its steel and its concrete head beam.
  if (t.HaMaterialeDeiTratti()) {
    ScriviLegenda(*this, "{\\i Simbologia adottata}", "{\\i Adopted symbols}", kLegendaTrattiIt, kLegendaTrattiEn,
                  "}\\par \\par ");
    TabellaMaterialeTratti(*this);
  }
  if (t.HaAcciaio() || !cordoli.empty()) {
    // The blank paragraph separates this part from the table of the stretches, so it is written
    // just when that table came first, as for a generic wall with steel beams.
    if (t.HaMaterialeDeiTratti()) Scrivi("\\par ");
    ScriviLegenda(*this, "{\\i Simbologia adottata}", "{\\i Adopted symbols}", kLegendaAcciaioIt, kLegendaAcciaioEn,
                  "}\\par \\par ");
    TabellaAcciaio(*this, t.HaAcciaio(), cordoli);
  }
  // A concrete head beam on a steel or generic wall is checked and priced
  // by its own class and bar grade.
  if (PrimoCordoloDi(CORDOLO_CA)) {
    // This can follow a steel table. On a steel wall whose beam 0 is of concrete and beam 1 of
    // steel, the table above lists the wall and beam N° 2, and this one adds the head beam.
    Scrivi("\\par ");
    ScriviLegenda(*this, "{\\i Simbologia adottata}", "{\\i Adopted simbols}", kLegendaCalcestruzzoIt,
                  kLegendaCalcestruzzoEn, "}\\par \\par ");
    // The false argument asks for the head beam's row alone, since this wall has no concrete to
    // describe. The PrimoCordoloDi test around it is the check that TabellaCalcestruzzo leaves to
    // its caller.
    TabellaCalcestruzzo(*this, false);
  }
}
