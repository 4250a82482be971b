/*
 * Writes the report sections on the ground: surface profiles, soils, layers and water level, as
 * RTF text in Italian or English. Each Stampa method writes a heading, then its content; the soil,
 * layer and profile sections put a legend before their tables, which helpers build from the
 * project's global data. A table is filled in a fixed order: columns, widths, header, units, rows,
 * end. Cells travel as one string split by "#", so header, units, rows, alignments and widths of a
 * table must agree on the column count. Most input values pass through DatoNellaFinestra first, so
 * that one outside its input window prints as "--" instead of a number.
 */
#include "report/Qorrel2_terreni.h"

#include <algorithm>
#include <cmath>

#include "drawing/VistaGrafica.h"
#include "model/Dati.h"
#include "model/CampiDati.h"
#include "model/Dati2.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/RisultatiPassi.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/U_stratigrafia.h"
#include "report/Gestionerelazione_tabella.h"
#include "report/Qorrel2.h"
#include "report/Qorrel2_comune.h"
#include "report/TestoRtf.h"

namespace {

// The unit weight of water, kg/m3: the pressure grows by it per metre down.
constexpr double kPesoAcqua = 1000.0;
// The reciprocal of pi/180, so multiplying radians by it gives degrees: 0.785398 rad becomes 45.
constexpr double kGradiPerRadiante = 1.0 / 0.017453292519943295;

// The name of the soil a layer names, escaped, or "--" for an index that
// names no soil.
std::string NomeTerreno(std::int32_t indice) {
  // An index that names no soil yields null here, so the pointer is tested before the name is
  // read.
  const TERRENOBASE* t = GetTerreno(indice);
  return t ? TestoRtf(t->nome) : std::string(kNessunNome);
}

// One profile table: the rows from point `primo` on; the first point of a
// profile has no segment ending at it, so its slope reads "--".
// A vertex no window gives (all but the wall's, `parete`, which the
// profile's window keeps) prints "--".
void TabellaProfilo(RelazioneQOR& r, const cPolilinea& profilo, int primo, int parete,
                    const std::vector<CampoDato<cPoint2D>>& campi) {
  // The wall vertex skips the window test and prints its stored value; the caller says which index
  // that is, since it is the first point uphill and the last one downhill.
  const auto x = [&](int k) {
    const cPoint2D& q = profilo.Get(k);
    return k == parete ? q.x : DatoNellaFinestra(campi, q, "X", q.x);
  };
  const auto y = [&](int k) {
    const cPoint2D& q = profilo.Get(k);
    return k == parete ? q.y : DatoNellaFinestra(campi, q, "Y", q.y);
  };
  // Four columns throughout: two alignment strings of four letters, four widths, and three "#" in
  // the header, the units and each row. A column added to one has to be added to all.
  TABLE tab(0);
  tab.SetColonne(4, "CCCC", "CRRR");
  tab.SetLarghezze({15, 20, 20, 20});
  tab.WriteTestata(r, "N°#X#Y#A");
  tab.WriteUnita(r, FormatF(" #%s#%s#[°]", UnitLabel(LUNG1), UnitLabel(LUNG1)));
  // The printed number is the point's index + 1 whatever `primo` is, so a table starting from
  // `primo` = 1 opens with row 2. An empty profile leaves the header and units without rows.
  for (int j = primo; j < profilo.Count(); ++j) {
    const std::string px = FormatInUnit(x(j), LUNG1, 2);
    const std::string py = FormatInUnit(y(j), LUNG1, 2);
    // PendenzaTratto reads point j - 1, so point 0 must not reach it. The slope comes from the
    // stored points, not from the filtered x and y: a row may show "--" for a coordinate and still
    // carry an angle.
    if (j == 0)
      tab.WriteRiga(r, FormatF("%d#%s#%s#--", j + 1, px, py));
    else
      tab.WriteRiga(r, FormatF("%d#%s#%s#%.2f", j + 1, px, py, PendenzaTratto(profilo, j)));
  }
  tab.EndTabella(r);
}

// An entry that names a unit ends its text with a blank, because the unit's label is written
// straight after it.
constexpr RigaLegenda kLegendaProfiliIt[] = {
    {"\\par (Sistema di riferimento con origine in testa alla paratia, ascissa X positiva verso monte, ordinata Y "
     "positiva verso l'alto)"},
    {"\\par\\par N numero ordine del punto"},
    {"\\par X ascissa del punto espressa in ", LUNG1},
    {"\\par Y ordinata del punto espressa in ", LUNG1},
    {"\\par A inclinazione del tratto espressa in [°]"}};
constexpr RigaLegenda kLegendaProfiliEn[] = {
    {"\\par (Reference system with origin in the wall head, positive X abscissa on the retained side, positive "
     "upper Y ordinate)"},
    {"\\par\\par N number of the point"},
    {"\\par X point abscissa expressed in ", LUNG1},
    {"\\par Y point ordinate expressed in ", LUNG1},
    {"\\par A Angle of slope expressed in [°]"}};

// The phase whose excavation profile heads sub-table k: the phase of stored
// step k, or k itself without results or when step k is not stored.
std::int32_t FaseProfilo(std::int32_t k) {
  // Steps are looked up only when results exist. The value returned is not checked against the
  // stored profiles; the caller does that before indexing with it.
  const PASSO_ANALISI* passo = Lavoro.risultati ? GetPasso(k) : nullptr;
  return passo ? passo->Fase : k;
}

// The English legend has no adhesion line and no closing sentence.
constexpr RigaLegenda kLegendaTerreniIt[] = {
    {"\\par n°\\tab numero d'ordine"},
    {"\\par Descrizione\\tab Descrizione del terreno"},
    {"\\par γ\\tab peso di volume del terreno espresso in ", PESO},
    {"\\par γ{\\sub sat}\\tab peso di volume saturo del terreno espresso ", PESO},
    {"\\par φ\\tab angolo d'attrito interno del terreno espresso in [°]"},
    {"\\par δ\\tab angolo d'attrito terreno/paratia espresso in [°]"},
    {"\\par c\\tab coesione del terreno espressa in ", PRESS1},
    {"\\par ca\\tab adesione terreno/paratia espressa in ", PRESS1},
    {"\\par {\\ul Parametri per il calcolo dei tiranti secondo il metodo di Bustamante-Doix}"},
    {"\\par Cesp\\tab coeff. di espansione laterale minimo e medio del tirante nello strato"},
    {"\\par τ{\\sub l}\\tab tensione tangenziale minima e media lungo il tirante espresso in ", PRESS1},
    {"\\par I parametri medi e minimi vengono usati per il calcolo di portanza di progetto dei pali e per la "
     "resistenza di progetto a sfilamento dei tiranti"}};
constexpr RigaLegenda kLegendaTerreniEn[] = {
    {"\\par n°\\tab layer number"},
    {"\\par Description\\tab Soil description"},
    {"\\par γ\\tab soil volume weight expressed in ", PESO},
    {"\\par γ{\\sub s}\\tab soil saturated volume weight expressed in ", PESO},
    {"\\par φ\\tab friction angle within the soil expressed in [°]"},
    {"\\par δ\\tab soil/wall friction angle expressed in [°]"},
    {"\\par c\\tab soil cohesion expressed in ", PRESS1},
    {"\\par {\\ul Anchors - Bustamante & Doix Parameters}"},
    {"\\par Cesp\\tab anchors lateral expansion coefficient (minimum and average)"},
    {"\\par τ{\\sub l}\\tab shear stress along the anchor in ", PRESS1}};

// Three values of a soil stacked in one cell: characteristic, minimum, mean.
std::string Impilati(double car, double min, double med, TipoUnita tipo, int decimali) {
  // The "\par" breaks stay inside the cell, giving three lines. Their order must match the CAR,
  // MIN, MED labels that close the soil row, since nothing else tells the reader which line is
  // which.
  return FormatF("%s\\par %s\\par %s", FormatInUnit(car, tipo, decimali), FormatInUnit(min, tipo, decimali),
                 FormatInUnit(med, tipo, decimali));
}

// A soil's value as the table prints it: NaN for one its window does not
// give.
double DatoTerreno(const TERRENOBASE& t, const char* etichetta, double v) {
  // The label selects which field's window judges the value, so it has to be the one the soil's
  // field list uses, character for character.
  return DatoNellaFinestra(CampiTerreno(), t, etichetta, v);
}

// Builds the eleven cells of one soil: ten formatted values and the fixed CAR/MIN/MED cell that
// names the stacked lines. The number is the soil's index + 1, the same one the Bustamante-Doix
// table prints, so the two tables can be read together.
std::string RigaTabellaTerreno(std::int32_t i, const TERRENOBASE& t) {
  const auto v = [&t](const char* etichetta, double x) { return DatoTerreno(t, etichetta, x); };
  const auto angoli = [&v](const char* etichetta, double car, double min, double med) {
    // The labels of the minimum and mean are derived from the base one: "Angolo d'attrito" gives
    // "Angolo d'attrito (minimo)" and "Angolo d'attrito (medio)". The temporary strings behind
    // c_str() live until the end of the full expression, long enough for the calls to v.
    const std::string e = etichetta;
    return FormatF("%s\\par %s\\par %s", Decimali(v(etichetta, car), 2), Decimali(v((e + " (minimo)").c_str(), min), 2),
                   Decimali(v((e + " (medio)").c_str(), med), 2));
  };
  // The arguments must follow the header's order: number, name, two unit weights, two angles,
  // cohesion, adhesion, expansion coefficient, shear stress. Unit weights, cohesion, adhesion and
  // shear stress are converted to the report's units; angles and the coefficient are printed as
  // stored.
  return FormatF(
      "%d#%s#%s#%s#%s#%s#%s#%s#%s#%s#CAR\\par MIN\\par MED", i + 1, TestoRtf(t.nome),
      FormatInUnit(v("Peso di volume", t.gamma), PESO, 1),
      FormatInUnit(v("Peso di volume saturo", t.gammaSat), PESO, 1),
      angoli("Angolo d'attrito", t.phi, t.phiMin, t.phiMed),
      angoli("Angolo d'attrito terreno-paratia", t.delta, t.deltaMin, t.deltaMed),
      Impilati(v("Coesione", t.c), v("Coesione (minimo)", t.cMin), v("Coesione (medio)", t.cMed), PRESS1, 3),
      Impilati(v("Adesione", t.ca), v("Adesione (minimo)", t.caMin), v("Adesione (medio)", t.caMed), PRESS1, 3),
      Decimali(v("Coeff. di espansione laterale", t.bdCar[0]), 2),
      Impilati(v("Tensione tangenziale (fs)", t.fs[0]), v("Tensione tangenziale (fs) (minimo)", t.fs[1]),
               v("Tensione tangenziale (fs) (medio)", t.fs[2]), PRESS1, 3));
}

bool HasTipiBD(const TERRENOBASE& t) {
  // Both types are needed, as the table prints a name for each; a soil with just one of them is
  // left out.
  return t.tipoTerrenoBD != NESSUN_INDICE_BD && t.tipoIniezione != NESSUN_INDICE_BD;
}

// The soils some layer uses that carry both Bustamante-Doix types.
bool HasTerreniBD() {
  // The first match settles the answer. The test is the same one TabellaBustamanteDoix applies to
  // its rows, and the two must stay alike: if this returns true, that table has at least one row.
  for (std::int32_t i = 0; i < Terreni.Count(); ++i)
    if (IsTerrenoUsato(i) && HasTipiBD(Terreni[i])) return true;
  return false;
}

// Writes the limit pressures of the soils used with the Bustamante-Doix anchors. The caller checks
// beforehand that some soil qualifies, because the title and header are written unconditionally.
void TabellaBustamanteDoix(RelazioneQOR& r) {
  r.WriteTitolo(r.Inglese() ? "Bustamante-Doix soil description"
                            : "Caratteristiche del terreno secondo il metodo di Bustamante-Doix per il calcolo dei "
                              "tiranti",
                2, 1);
  TABLE tab(0);
  tab.SetColonne(7, "CCCCCCC", "CLLLRRR");
  tab.SetLarghezze({10, 38, 38, 38, 15, 15, 15});
  tab.WriteTestata(r, r.Inglese()
                          ? "N°#Description#Soil type#Injection type#p{\\sub lim,CAR}#p{\\sub lim,MIN}#p{\\sub lim,MED}"
                          : "N°#Descrizione#Tipo terreno#Tipo iniezione#p{\\sub lim,CAR}#p{\\sub lim,MIN}#"
                            "p{\\sub lim,MED}");
  const std::string press = UnitLabel(PRESS1);
  tab.WriteUnita(r, FormatF(" # # # #%s#%s#%s", press, press, press));
  // The name lookups take the language as a number: 1 for English, 0 for Italian.
  const int inglese = r.Inglese() ? 1 : 0;
  for (std::int32_t i = 0; i < Terreni.Count(); ++i) {
    const TERRENOBASE& t = Terreni[i];
    // Skipped soils keep their number: if soils 1 and 3 qualify, the rows read 1 and 3, as in the
    // main soil table.
    if (!IsTerrenoUsato(i) || !HasTipiBD(t)) continue;
    tab.WriteRiga(r, FormatF("%d#%s#%s#%s#%s#%s#%s", i + 1, TestoRtf(t.nome),
                             NomeOppureTrattini(GetNomeTerrenoBD(t.tipoTerrenoBD, inglese)),
                             NomeOppureTrattini(GetNomeIniezioneBD(t.tipoIniezione, inglese)),
                             FormatInUnit(DatoTerreno(t, "Plim", t.plim[0]), PRESS1, 4),
                             FormatInUnit(DatoTerreno(t, "Plim (minimo)", t.plim[1]), PRESS1, 4),
                             FormatInUnit(DatoTerreno(t, "Plim (medio)", t.plim[2]), PRESS1, 4)));
  }
  tab.EndTabella(r);
}

// The last line, on the layers in water, only when some layer is in water.
constexpr RigaLegenda kLegendaStratiIt[] = {
    {"\\par n°\\tab numero d'ordine dello strato a partire dalla sommità della paratia"},
    {"\\par sp\\tab spessore dello strato in corrispondenza dell'asse della paratia espresso in ", LUNG1},
    {"\\par kw\\tab costante di Winkler orizzontale espressa in [Kg/cm{\\super 2}/cm]"},
    {"\\par α\\tab inclinazione dello strato espressa in [°] (M: strato di monte, V: strato di valle)"},
    {"\\par Terreno\\tab Terreno associato allo strato (M: strato di monte, V: strato di valle)"},
    {"\\par σ{\\sub sup}, σ{\\sub inf}\\tab pressione superiore ed inferiore dello strato in falda, espressa in ",
     PRESS2}};
constexpr RigaLegenda kLegendaStratiEn[] = {
    {"\\par n°\\tab layer number starting from the wall summit"},
    {"\\par sp\\tab layer thickness in correspondence with the wall axis expressed in ", LUNG1},
    {"\\par kw\\tab horizontal Winkler constant expressed in [Kg/cm{\\super 2}/cm]"},
    {"\\par α\\tab layer angle expressed in [°])"},
    {"\\par Soil\\tab Soil associated with the layer"},
    {"\\par σ{\\sub sup}, σ{\\sub inf}\\tab upper and lower pressure layer in water, expressed in ", PRESS2}};

// `falda` must be the same flag that decides whether TabellaFaldaStrati is written, otherwise the
// pressures would be explained without a table or tabulated without an explanation.
void LegendaStratigrafia(RelazioneQOR& r, bool falda) {
  const std::span<const RigaLegenda> it(kLegendaStratiIt);
  const std::span<const RigaLegenda> en(kLegendaStratiEn);
  // Without water the last entry is cut off, leaving five of six. The pressure entry therefore has
  // to stay last in both languages, and a new entry must go before it.
  ScriviLegenda(r, "{\\i Simbologia adottata}", "{\\i Adopted simbols}", falda ? it : it.first(it.size() - 1),
                falda ? en : en.first(en.size() - 1), "}\\par \\par ");
}

// Lists every layer, in water or not, from the top of the wall down. Its numbers are the ones
// TabellaFaldaStrati refers back to.
void TabellaStrati(RelazioneQOR& r) {
  TABLE tab(0);
  tab.SetColonne(8, "CCCCCCCC", "CRRRRRLL");
  tab.SetLarghezze({9, 15, 15, 15, 20, 20, 38, 38});
  tab.WriteTestata(r, r.Inglese() ? "N°#sp#α{\\sub M}#α{\\sub V}#Kw{\\sub M}#Kw{\\sub V}#Soil M#Soil V"
                                  : "N°#sp#α{\\sub M}#α{\\sub V}#Kw{\\sub M}#Kw{\\sub V}#Terreno M#Terreno V");
  tab.WriteUnita(r, FormatF(" #%s#[°]#[°]#[kg/cmq/cm]#[kg/cmq/cm]# # ", UnitLabel(LUNG1)));
  for (std::int32_t i = 0; i < Superfici.Count(); ++i) {
    const cSUPERFICIE& s = Superfici[i];
    // Binds the current layer so that each cell needs just its label and value; the soil names go
    // through NomeTerreno instead, which has its own "--" case.
    const auto v = [&s](const char* etichetta, double x) { return DatoNellaFinestra(CampiStrato(), s, etichetta, x); };
    tab.WriteRiga(
        r, FormatF("%d#%s#%s#%s#%s#%s#%s#%s", i + 1, FormatInUnit(v("Spessore", s.Spessore), LUNG1, 2),
                   Decimali(v("Inclinazione monte", s.InclinazioneMonte), 2),
                   Decimali(v("Inclinazione valle", s.InclinazioneValle), 2), Decimali(v("Kw monte", s.KwMonte), 2),
                   Decimali(v("Kw valle", s.KwValle), 2), NomeTerreno(s.TerrenoMonte), NomeTerreno(s.TerrenoValle)));
  }
  tab.EndTabella(r);
}

// Level (m) of surface i at the wall on the downhill side; 0 above the
// first.
double QuotaValle(std::int32_t i) { return i < 0 ? 0.0 : Superfici[i].GetPuntoFinale(LATO_VALLE).y; }

// The three cells of one side of a layer: yes and the pressures at its top
// and bottom, or "NO" with two empty values. A top pressure no layer window
// takes (told on opening) makes neither.
std::string CelleFalda(const RelazioneQOR& r, bool inFalda, double sup, double inf) {
  // Both outcomes give exactly three cells. The row template in TabellaFaldaStrati counts on it:
  // one number plus two such groups make the seven columns.
  if (!inFalda) return "NO#---#---";
  // The bottom pressure is computed from the top one, so this single test decides for both cells.
  const bool sano = limiti::kPressioneSommitale.Contiene(sup);
  return FormatF("%s#%s#%s", r.Inglese() ? "YES" : "SI", sano ? FormatInUnit(sup, PRESS2, 2) : kNumeroNonCalcolabile,
                 sano ? FormatInUnit(inf, PRESS2, 2) : kNumeroNonCalcolabile);
}

// Writes the water pressures at the top and bottom of each layer, uphill and downhill. The top
// pressures are stored with the layer; the bottom ones are worked out here by adding the weight of
// the water column in the layer.
void TabellaFaldaStrati(RelazioneQOR& r) {
  TABLE tab(0);
  tab.SetColonne(7, "CCCCCCC", "CCRRCRR");
  tab.SetLarghezze({10, 30, 20, 20, 30, 20, 20});
  tab.WriteTestata(r, r.Inglese() ? "N°#top layer in water#σ{\\sub sup}#σ{\\sub inf}#valley later in water#"
                                    "σ{\\sub sup}#σ{\\sub inf}"
                                  : "N°#strato monte in falda#σ{\\sub sup}#σ{\\sub inf}#strato valle in falda#"
                                    "σ{\\sub sup}#σ{\\sub inf}");
  const std::string p = UnitLabel(PRESS2);
  tab.WriteUnita(r, FormatF(" # #%s#%s# #%s#%s", p, p, p, p));
  // The height of the wall above the excavation. Levels are measured upwards from the wall head,
  // so the excavation bottom lies at -h.
  const double h = Dimensioni.altezzaFuoriTerra;
  for (std::int32_t i = 0; i < Superfici.Count(); ++i) {
    const cSUPERFICIE& s = Superfici[i];
    // A layer marked on one side still gets a row, with "NO" on the other; one marked on neither
    // is skipped and leaves a gap in the numbering.
    if (!s.FaldaMonte && !s.FaldaValle) continue;
    // Uphill the water fills the layer's whole thickness: 500 kg/m2 at the top and 2 m of layer
    // give 500 + 1000 * 2 = 2500 at the bottom.
    const double infMonte = s.PressioneMonte + kPesoAcqua * s.Spessore;
    // Downhill the water in a layer starts no higher than the excavation
    // bottom, -H; a layer wholly above it holds none.
    const double testa = std::min(QuotaValle(i - 1), -h);
    // With H = 4, a layer from -3 to -6 has its water start at -4, so the increase is 1000 * (6 -
    // 4) = 2000 kg/m2. A layer from -1 to -3 would give a height of -1, which the max turns into
    // 0, leaving the bottom pressure equal to the top one.
    const double infValle = s.PressioneValle + kPesoAcqua * std::max(0.0, testa - QuotaValle(i));
    tab.WriteRiga(r, FormatF("%d#%s#%s", i + 1, CelleFalda(r, s.FaldaMonte != 0, s.PressioneMonte, infMonte),
                             CelleFalda(r, s.FaldaValle != 0, s.PressioneValle, infValle)));
  }
  tab.EndTabella(r);
}

}  // namespace

// Gives 1 as soon as one anchor row has a type with the Bustamante flag set, and 0 when there are
// no anchors. A row whose type is not found is passed over.
int IsBustamanteDoix() {
  for (const FILE_TIRANTI& f : FileTiranti) {
    const cTipoTirante* tipo = f.GetTipo();
    if (tipo && tipo->bustamante) return 1;
  }
  return 0;
}

// Angle in degrees of the segment from point j - 1 to point j, so j must be at least 1. Rising
// segments are positive: from (0, 0) to (2, 2) gives 45, down to (2, -2) gives -45.
double PendenzaTratto(const cPolilinea& profilo, int j) {
  const cPoint2D& a = profilo.Get(j - 1);
  const cPoint2D& b = profilo.Get(j);
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  // Only a run of exactly zero is vertical: the stored points say so.
  if (dx == 0.0) return dy > 0 ? 90.0 : 270.0;
  // atan2 keeps the direction of the run: from (0, 0) to (-3, 3) it gives 135, where a plain dy/dx
  // would give -45. A vertical drop has been handled above and reads 270, not -90.
  return std::atan2(dy, dx) * kGradiPerRadiante;
}

// Writes the uphill profile, then either the one downhill profile or, in a phase analysis, one for
// each phase with an excavation. Downhill tables print all points from the first.
void RelazioneQOR::StampaProfiloTerreno() {
  WriteTitolo(Inglese() ? "Soil profile geometry" : "Geometria profilo terreno", 1, 1);
  ScriviLegenda(*this, "{\\i Simbologia adottata e sistema di riferimento}",
                "{\\i Adopted simbology and reference system}", kLegendaProfiliIt, kLegendaProfiliEn, "}\\par ");
  ScriviF("\\par {\\b %s}\\par ", Inglese() ? "Retained profile" : "Profilo di monte");
  // The first uphill point is the wall head: the rows start from the second.
  TabellaProfilo(*this, ProfiloMonte, 1, 0, CampiVerticeMonte());
  // Without phases the single downhill profile completes the section. Its wall vertex is the last
  // point; for an empty profile that index is -1, which does no harm because no row is then
  // written.
  if (!IsAnalisiFasi()) {
    ScriviF("\\par {\\b %s}\\par ", Inglese() ? "Downstream side" : "Profilo di valle");
    TabellaProfilo(*this, ProfiloValle, 0, ProfiloValle.Count() - 1, CampiVerticeValle());
    return;
  }
  // One sub-table per phase the project has, each phase with its profile.
  const auto fasi = std::min<std::int32_t>(Lavoro.nFasi, static_cast<std::int32_t>(ProfiliFase.size()));
  // The bound is the smaller of the declared phases and the stored profiles, so neither count
  // alone can lead past the data.
  for (std::int32_t k = 0; k < fasi; ++k) {
    const std::int32_t fase = FaseProfilo(k);
    // The order matters: a negative phase must be ruled out before the cast to an unsigned type,
    // and the range checked before HasScavoFase is asked. A skipped entry writes no heading
    // either.
    if (fase < 0 || static_cast<std::size_t>(fase) >= ProfiliFase.size() || !HasScavoFase(fase)) continue;
    // The heading counts the sub-table, k + 1, while the profile drawn from is that of `fase`; the
    // two can differ when a stored step belongs to another phase. Skipped entries leave gaps in
    // these numbers.
    ScriviF("\\par {\\b %s n° %d}\\par ", Inglese() ? "Downstream side - Stage" : "Profilo di valle - Fase", k + 1);
    const cPolilinea& profilo = ProfiliFase[static_cast<std::size_t>(fase)];
    TabellaProfilo(*this, profilo, 0, profilo.Count() - 1, CampiVerticeValle());
  }
}

// Writes the soil legend and table, then the Bustamante-Doix table when it applies. With
// `intestazione` equal to 1 the heading is a report title; any other value gives an underlined
// bold line in the running text.
void RelazioneQOR::StampaTerreni(int intestazione) {
  if (intestazione == 1)
    WriteTitolo(Inglese() ? "Soil description" : "Descrizione terreni", 1, 1);
  else
    Scrivi(Inglese() ? "{\\ul\\b Soil description}\\par " : "{\\ul\\b Descrizione terreni}\\par ");
  ScriviLegenda(*this, "{\\i Simbologia adottata}", "{\\i Adopted simbols}", kLegendaTerreniIt, kLegendaTerreniEn,
                "}\\par \\par ");
  TABLE tab(0);
  tab.SetColonne(11, "CCCCCCCCCCC", "CLRRRRRRRRC");
  tab.SetLarghezze({10, 30, 15, 15, 15, 15, 15, 15, 15, 15, 10});
  tab.WriteTestata(*this, Inglese() ? "N°#Description#γ#γ{\\sub sat}#φ#δ#c#ca#Cesp#τ{\\sub l}# "
                                    : "N°#Descrizione#γ#γ{\\sub sat}#φ#δ#c#ca#Cesp#τ{\\sub l}# ");
  const std::string peso = UnitLabel(PESO);
  const std::string press = UnitLabel(PRESS1);
  tab.WriteUnita(*this, FormatF(" # #%s#%s#[°]#[°]#%s#%s# #%s# ", peso, peso, press, press, press));
  // Only the soils in use, each with its own number: unused ones leave gaps.
  for (std::int32_t i = 0; i < Terreni.Count(); ++i)
    if (IsTerrenoUsato(i)) tab.WriteRiga(*this, RigaTabellaTerreno(i, Terreni[i]));
  tab.EndTabella(*this);
  // The second table needs an anchor whose type uses the method and a soil in use with both types.
  // Without the last test the report could show a title and header with no rows.
  if (FileTiranti.Count() > 0 && IsBustamanteDoix() && HasTerreniBD()) TabellaBustamanteDoix(*this);
}

void RelazioneQOR::StampaStratigrafia(int intestazione) {
  if (intestazione == 1)
    WriteTitolo(Inglese() ? "Stratigraphic description" : "Descrizione stratigrafia", 1, 1);
  else
    Scrivi(Inglese() ? "{\\ul\\b Stratigraphic description}\\par " : "{\\ul\\b Descrizione stratigrafia}\\par ");
  // Read once and used for both the legend and the water table, which keeps the two in step.
  const bool falda = HasSuperficiSegnate() != 0;
  LegendaStratigrafia(*this, falda);
  TabellaStrati(*this);
  if (falda) TabellaFaldaStrati(*this);
  // The figure goes in only under a full title, outside a phase analysis and when the report
  // options ask for it.
  if (intestazione == 1 && !IsAnalisiFasi() && Relazione.DisStratigrafia)
    InserisciFigura(VISTA_PROFILO, Inglese() ? "Stratigraphy" : "Stratigrafia", 0, -1, 0, 1);
}

// Writes the two water depths and the pore pressure regime as tabbed lines rather than as a table.
// The depths are measured from the top of the wall.
void RelazioneQOR::StampaFalda(int intestazione) {
  if (intestazione == 1)
    WriteTitolo(Inglese() ? "Water level" : "Falda", 1, 1);
  else
    Scrivi(Inglese() ? "{\\ul\\b Water level}" : "{\\ul\\b Falda}\\par ");
  // The two tab stops place the value and its unit, so each depth line carries two "\tab". The
  // settings hold until EndTab, which both language branches reach.
  BeginTab(2, {120, 140});
  const std::string monte =
      FormatInUnit(DatoNellaFinestra(CampiFalda(), Falda, "Profondità falda monte", Falda.profonditaMonte), LUNG1, 2);
  const std::string valle =
      FormatInUnit(DatoNellaFinestra(CampiFalda(), Falda, "Profondità falda valle", Falda.profonditaValle), LUNG1, 2);
  const std::string m = UnitLabel(LUNG1);
  // The branches break paragraphs differently: the English depth lines start with "\par", as the
  // short English heading does not end with one, while the Italian heading and depth lines end
  // with it. Moving a line between branches means moving its break too.
  if (Inglese()) {
    ScriviF("\\par Water level (retained side) with origin reference at the top of the wall\\tab %s\\tab %s", monte,
            m);
    ScriviF("\\par Water level (downstream side) with origin reference at the top of the wall\\tab %s\\tab %s",
            valle, m);
    Scrivi("\\par Pore pressure regime: \\tab");
    // Types other than 0 and 1 print the label with no regime after it; the Italian branch behaves
    // the same way.
    if (Falda.tipoFalda == 0) Scrivi("{\\b Hydrostatic}");
    if (Falda.tipoFalda == 1) Scrivi("{\\b Hydrodynamic}");
    Scrivi("\\par");
  } else {
    ScriviF("Profondità della falda a monte rispetto alla sommità della paratia\\tab %s\\tab %s\\par ", monte, m);
    ScriviF("Profondità della falda a valle rispetto alla sommità della paratia\\tab %s\\tab %s\\par ", valle, m);
    Scrivi("Regime delle pressioni neutre: \\tab");
    if (Falda.tipoFalda == 0) Scrivi("{\\b Idrostatico}");
    if (Falda.tipoFalda == 1) Scrivi("{\\b Idrodinamico}");
    Scrivi("\\par ");
  }
  EndTab();
}
