// The support topics of the report's data chapter: capping beams,
// constraints, anchor types and rows, strut rows. RelazioneQOR members
// (Qorrel2.h).

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "model/CampiDati.h"
#include "model/CampiOpzioni.h"
#include "model/Conteggi.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Materiali.h"
#include "model/Puntoni.h"
#include "model/SezioneCostruibile.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/Vincolo.h"
#include "report/Gestionerelazione_tabella.h"
#include "report/Qorrel2.h"
#include "report/Qorrel2_comune.h"
#include "report/Qorrel2_cornice.h"
#include "report/TestoRtf.h"
#include "section/AnalisiTiranti.h"

namespace {

// GetTensioneLimiteMalta's record output is in kg/m2; the report shows the
// stress in the unit of PRESS1 (kg/cm2).
constexpr double kCm2PerM2 = 10000.0;

// The position in this array is the stored value of superficie, so the English array must keep the
// same order. Position 2 is tied to kSuperficieImposta: moving that entry would make
// RigheSuperficie print the distance and angle under another surface's name.
constexpr std::array<const char*, 4> kSuperficiIt = {"Angolo di attrito", "Angolo di rottura", "Imposta", ""};
constexpr std::array<const char*, 4> kSuperficiEn = {"Friction angle", "Limit angle", "User defined", ""};
// Indexed by tipoSpinta, in step with the English array. The entry at position 3 is an unfinished
// phrase: StampaTipoTirante completes it by writing the coefficient after it on the same line.
constexpr std::array<const char*, 4> kSpinteIt = {"Spinta attiva", "Spinta a riposo", "Spinta passiva",
                                                  "Definito pari a "};
constexpr std::array<const char*, 4> kSpinteEn = {"Active thrust", "Thrust at rest", "Passive thrust",
                                                  "Imposed equal to "};
// This and kSpintaImposta are positions in the arrays above as well as values of the stored
// fields, so the arrays and these constants have to change together.
constexpr std::int32_t kSuperficieImposta = 2;
constexpr std::int32_t kSpintaImposta = 3;
// The value of parametriInterazione for which RigheInterazione prints the angles and adhesions
// held by the type. Other values print the percentages applied to the soil layer.
constexpr std::int32_t kInterazioneDelTipo = 1;

// A stiffness of exactly 0 is the stored mark of a rigid restraint.
bool IsRigido(double k) { return k == 0.0; }

// The active flag is tested before the stiffness because 0 means rigid only for an active
// restraint: flag 0 with stiffness 0 reads FREE, flag 1 with 0 reads V. RIGID, flag 1 with 1500
// reads V. ELASTIC. A NaN stiffness is not equal to 0, so it would read as elastic.
std::string_view TestoVincolo(const RelazioneQOR& r, std::int32_t attivo, double k) {
  if (!attivo) return r.Inglese() ? "FREE" : "LIBERO";
  if (IsRigido(k)) return r.Inglese() ? "V. RIGID" : "V. RIGIDO";
  return r.Inglese() ? "V. ELASTIC" : "V. ELASTICO";
}

// A rigid restraint gets a placeholder, since printing its stored 0 would read as no stiffness at
// all. The active flag is not consulted here, so a free direction with a nonzero stored stiffness
// still shows the number. UDIM is passed because StampaVincoli writes these units literally in its
// unit row.
std::string Rigidezza(double k) { return IsRigido(k) ? std::string(kNessunNome) : FormatInUnit(k, UDIM, 2); }

// Shared by the anchor and strut tables. Only 0 means centred; any other stored value reads as
// offset.
std::string_view Allineamento(const RelazioneQOR& r, std::int32_t allineamento) {
  if (allineamento == 0) return r.Inglese() ? "Centred" : "Centrati";
  return r.Inglese() ? "Offset" : "Sfalsati";
}

// An entry is raw RTF text, optionally followed by the quantity whose unit ends the line and, in
// the anchor and strut legends, by closing text. The braces of an entry must balance within it, or
// its formatting would run into the entries that follow.
constexpr RigaLegenda kLegendaCordoliIt[] = {
    {"\\par n°\\tab numero d'ordine del cordolo"},
    {"\\par Y\\tab posizione del cordolo sull'asse della paratia espresso in ", LUNG1},
    {"\\par "},
    {"\\par {\\ul Cordoli in calcestruzzo}"},
    {"\\par B\\tab Base della sezione del cordolo espresso in ", LUNG2},
    {"\\par H\\tab Altezza della sezione del cordolo espresso in ", LUNG2},
    {"\\par "},
    {"\\par {\\ul Cordoli in acciaio}"},
    {"\\par A\\tab Area della sezione in acciaio del cordolo espresso in ", AREA},
    {"\\par W\\tab Modulo di resistenza della sezione del cordolo espresso in ", WRES}};
// Has to keep the same entries and unit codes as the Italian legend, because both explain the
// single table layout built in StampaCordoli.
constexpr RigaLegenda kLegendaCordoliEn[] = {{"\\par n°\\tab curb identification number"},
                                             {"\\par Y\\tab curb ordinate in ", LUNG1},
                                             {"\\par "},
                                             {"\\par {\\ul Concrete curbs}"},
                                             {"\\par B\\tab Curb section base in ", LUNG2},
                                             {"\\par H\\tab Curb section height in ", LUNG2},
                                             {"\\par "},
                                             {"\\par {\\ul Steel curbs}"},
                                             {"\\par A\\tab Section area in ", AREA},
                                             {"\\par W\\tab Resistance module of the section in ", WRES}};

// Builds one row of the table in StampaCordoli: seven cells separated by '#', in the order number,
// Y, type, B, H, A, W. Both returns must give seven cells, so the dimensions that do not apply to
// the material are filled with dashes.
std::string RigaCordolo(const RelazioneQOR& r, int numero, const CORDOLO& c) {
  // Reads a member through the input window's field list. A value that its window does not give
  // comes back as NaN, the mark that ConteggioFila and the strut depth test for, so the raw member
  // should not be formatted directly.
  const auto v = [&c](double CORDOLO::*m) { return CampoNellaFinestra(CampiCordolo(), c, m); };
  const std::string y = FormatInUnit(v(&CORDOLO::Quota), LUNG1, 2);
  // Steel fills A and W and dashes B and H, for example "2#1.50#Steel#--#--#53.80#389.00". Any
  // other material value falls through to the concrete row, which does the reverse.
  if (c.Materiale == CORDOLO_ACCIAIO)
    return FormatF("%d#%s#%s#--#--#%s#%s", numero, y, r.Inglese() ? "Steel" : "Acciaio",
                   FormatInUnit(v(&CORDOLO::Area), AREA, 2), FormatInUnit(v(&CORDOLO::ModuloResistenza), WRES, 2));
  return FormatF("%d#%s#%s#%s#%s#--#--", numero, y, r.Inglese() ? "Concrete" : "Calcestruzzo",
                 FormatInUnit(v(&CORDOLO::Base), LUNG2, 2), FormatInUnit(v(&CORDOLO::Altezza), LUNG2, 2));
}

// The stiffness units are literal text here, not unit codes, and StampaVincoli repeats them in its
// unit row. A change to either unit must be made in both languages and in that row.
constexpr RigaLegenda kLegendaVincoliIt[] = {
    {"\\par n°\\tab numero d'ordine del vincolo"},
    {"\\par Y\\tab ordinata del vincolo rispetto alla testa della paratia espressa in ", LUNG1},
    {"\\par V{\\sub x} \\tab Vincolo in direzione orizzontale"},
    {"\\par K{\\sub x} \\tab Rigidezza vincolo in direzione orizzontale espresso in [Kg/cm]"},
    {"\\par V{\\sub r} \\tab Vincolo alla rotazione"},
    {"\\par K{\\sub r} \\tab Rigidezza vincolo alla rotazione espresso in [Kgm/°]"}};
constexpr RigaLegenda kLegendaVincoliEn[] = {
    {"\\par n°\\tab Number of supportss"},
    {"\\par Y\\tab Support ordinate with reference to wall head expressed in ", LUNG1},
    {"\\par V{\\sub x} \\tab Horizontal support"},
    {"\\par K{\\sub x} \\tab Horizontal support rigidity expressed in [Kg/cm]"},
    {"\\par V{\\sub r} \\tab Rotation constraint"},
    {"\\par K{\\sub r} \\tab Rotation constraint rigidity expressed in [Kgm/°]"}};

// Tells whether at least one anchor row passes the phase filter. StampaCaratteristicheTiranti and
// StampaTiranti call it before writing, so that a report with no listed row gets neither a title
// nor an empty table. The index tested is the position in FileTiranti, the same one the table loop
// uses.
bool HasTirantiElencati() {
  for (std::int32_t i = 0; i < FileTiranti.Count(); ++i)
    if (ElementoElencato(i, FASE_TIRANTE)) return true;
  return false;
}

// The lines of the tendon of a type's kind; another kind has none.
void RigheArmaturaTirante(RelazioneQOR& r, const cTipoTirante& t) {
  const bool en = r.Inglese();
  // Takes any type of member pointer, where the similar lambdas for beams and rows accept double
  // members only. Counts then go through InteroStampato and measures through RigaValore or
  // Decimali.
  const auto v = [&t](auto m) { return CampoNellaFinestra(CampiTipoTirante(), t, m); };
  switch (t.tipo) {
    case TIRANTE_ATTIVO_TREFOLI:
      r.Scrivi(en ? "\\par {\\b Active strand reinforced anchors}" : "\\par {\\b Tiranti attivi armati con trefoli}");
      RigaValore(r, en ? "\\par Single strand area:" : "\\par Area del singolo trefolo:", v(&cTipoTirante::areaTrefolo),
                 AREA);
      if (en) {
        r.ScriviF("\\par number of tie-rod strands:\\tab %s", InteroStampato(v(&cTipoTirante::nTrefoli)));
        r.ScriviF("\\par Tension loss coefficient:\\tab %s", Decimali(v(&cTipoTirante::coeffCaduta), 2));
      } else {
        r.ScriviF("\\par Numero di trefoli del tirante:\\tab %s", InteroStampato(v(&cTipoTirante::nTrefoli)));
        r.ScriviF("\\par Coefficiente cadute di tensione:\\tab %s", Decimali(v(&cTipoTirante::coeffCaduta), 2));
      }
      // The correction is a flag, so it prints as a word: any nonzero value gives YES, without
      // passing through the window's field list.
      if (en)
        r.ScriviF("\\par Correction coefficient ω:\\tab %s", t.correttivo ? "YES" : "NO");
      else
        r.ScriviF("\\par Coeff. correttivo ω:\\tab %s", t.correttivo ? "SI" : "NO");
      break;
    case TIRANTE_PASSIVO_TONDINI:
      r.Scrivi(en ? "\\par {\\b Passive anchors with standard reinforcements}"
                  : "\\par {\\b Tiranti passivi armati con tondini}");
      if (en)
        r.ScriviF("\\par Rods number:\\tab %s", InteroStampato(v(&cTipoTirante::nTondini)));
      else
        r.ScriviF("\\par Numero tondini:\\tab %s", InteroStampato(v(&cTipoTirante::nTondini)));
      // The trailing 0 asks for a diameter with no decimals, while the tubular sizes below keep
      // the default format.
      RigaValore(r, en ? "\\par Rods diameter:" : "\\par Diametro dei tondini:", v(&cTipoTirante::diametroTondini),
                 LUNG3, 0);
      break;
    case TIRANTE_PASSIVO_TUBOLARE:
      r.Scrivi(en ? "\\par {\\b Passive anchors with tubular reinforcement}"
                  : "\\par {\\b Tiranti passivi armati con tubolare}");
      RigaValore(r, en ? "\\par External diameter tubular:" : "\\par Diametro esterno del tubolare:",
                 v(&cTipoTirante::diametroTubolare), LUNG3);
      RigaValore(r,
                 en ? "\\par Thickness tubular:" : "\\par Spessore del tubolare:", v(&cTipoTirante::spessoreTubolare),
                 LUNG3);
      break;
    default:
      break;
  }
}

// Writes one of two alternative blocks, chosen by parametriInterazione: the type's own mean and
// minimum angle and adhesion, or percentages of the soil layer's values. StampaTipoTirante calls
// it only when the Bustamante-Doix method is off.
void RigheInterazione(RelazioneQOR& r, const cTipoTirante& t) {
  const bool en = r.Inglese();
  // Here the field is found by its label rather than by member pointer. The labels are lookup keys
  // into CampiInterazioneTirante, so they stay Italian in an English report and must match that
  // list exactly; they are not text to translate.
  const auto v = [&t](const char* etichetta, double x) {
    return DatoNellaFinestra(CampiInterazioneTirante(), t, etichetta, x);
  };
  // The four values are formatted before the branch so that the Italian and English lines share
  // them. Each path then prints two of the four.
  const std::string phi = Decimali(v("Angolo attrito (medio)", t.phiTipo), 2);
  const std::string phi2 = Decimali(v("Angolo attrito (minimo)", t.phiTipo2), 2);
  const std::string aliquotaPhi = Decimali(v("Aliquota angolo attrito", t.aliquotaPhi), 2);
  const std::string aliquotaC = Decimali(v("Aliquota coesione", t.aliquotaC), 2);
  if (t.parametriInterazione == kInterazioneDelTipo) {
    if (en) {
      r.Scrivi("\\par {\\b Soil/anchors interaction parameters were defined in each row}");
      r.ScriviF("\\par Average anchors-soil friction angle\\tab %s\\tab [°]", phi);
      r.ScriviF("\\par Minimum anchors-soil friction angle\\tab %s\\tab [°]", phi2);
    } else {
      r.Scrivi("\\par {\\b I parametri di interazione tiranti-terreno sono stati definiti per ogni fila di tiranti}");
      r.ScriviF("\\par Angolo di attrito medio tirante-terreno\\tab %s\\tab [°]", phi);
      r.ScriviF("\\par Angolo di attrito minimo tirante-terreno\\tab %s\\tab [°]", phi2);
    }
    // Adhesion is a pressure, so it goes through RigaValore with its unit code, unlike the angles
    // above, whose [°] is written literally. The return after these lines keeps the percentage
    // block from being printed as well.
    RigaValore(r, en ? "\\par Average anchors-soil adhesion" : "\\par Adesione media tirante-terreno espresso",
               v("Adesione (medio)", t.caTipo), PRESS1);
    RigaValore(r, en ? "\\par Minimum anchors-soil adhesion" : "\\par Adesione minima tirante-terreno espresso",
               v("Adesione (minimo)", t.caTipo2), PRESS1);
    return;
  }
  if (en) {
    r.Scrivi("\\par {\\b Soil/anchors interaction parameters were defined as a percentage of friction angle and "
             "cohesion of the soil slide:}");
    // ScriviF reads its text as a format, so "%%" is needed to print one percent sign. The
    // percentage is not multiplied by 100 here: a stored 75 prints as "75.00 %".
    r.ScriviF("\\par - Friction angle percentage\\tab %s %%", aliquotaPhi);
    r.ScriviF("\\par - Cohesion percentage\\tab %s %%", aliquotaC);
  } else {
    r.Scrivi("\\par {\\b I parametri di interazione tiranti-terreno sono stati definiti come percentuale di angolo "
             "di attrito e coesione dello strato:}");
    r.ScriviF("\\par   - Aliquota angolo di attrito\\tab %s\\tab [%%]", aliquotaPhi);
    r.ScriviF("\\par   - Aliquota coesione\\tab %s\\tab [%%]", aliquotaC);
  }
}

// Names the anchoring surface and, for a user defined one, adds its distance from the wall and its
// inclination. StampaTipoTirante decides which types get this block.
void RigheSuperficie(RelazioneQOR& r, const cTipoTirante& t) {
  const bool en = r.Inglese();
  RigaTesto(r, en ? "\\par Anchoring surface " : "\\par Superficie di ancoraggio ",
            Voce(en ? kSuperficiEn : kSuperficiIt, t.superficie));
  // For the surfaces named by a soil angle the distance and inclination fields play no part, so
  // they are left out even if they hold numbers.
  if (t.superficie != kSuperficieImposta) return;
  const std::string distanza = FormatInUnit(
      DatoNellaFinestra(CampiInterazioneTirante(), t, "Distanza superficie di ancoraggio", t.distanzaSuperficie), LUNG1,
      2);
  // The inclination is formatted under UDIM because the lines below write [°] themselves. The
  // distance above uses LUNG1 and must be followed by the label of that same unit.
  const std::string angolo =
      FormatInUnit(DatoNellaFinestra(CampiInterazioneTirante(), t, "Inclinazione superficie di ancoraggio",
                                     t.inclinazioneSuperficie),
                   UDIM, 2);
  if (en) {
    r.ScriviF("\\par - Horizontal distance of the anchoring surface (from the wall top)\\tab %s %s", distanza,
              UnitLabel(LUNG1));
    r.ScriviF("\\par - Angle of the anchoring surface\\tab %s [°]", angolo);
  } else {
    r.ScriviF("\\par   - Distanza superficie di ancoraggio\\tab %s\\tab %s", distanza, UnitLabel(LUNG1));
    r.ScriviF("\\par   - Inclinazione superficie di ancoraggio\\tab %s\\tab [°]", angolo);
  }
}

// Prints the grout's limit stress with the name of the way it was obtained. The tensioneMalta flag
// selects just the wording here: nonzero names the bond stress, zero the mean of the two τ values.
// The number comes from the same call in both cases.
void RigaTensioneMalta(RelazioneQOR& r, const cTipoTirante& t) {
  const bool fbd = t.tensioneMalta != 0;
  double record = 0;
  // The result wanted is the third argument; the second output is not needed and is passed as
  // null. Since record starts at 0, a call that wrote nothing would show a zero stress rather than
  // an undefined number.
  GetTensioneLimiteMalta(&t, nullptr, &record);
  // The division must come before formatting: a record of 60000 kg/m2 becomes 60000 / 10000 = 6
  // kg/cm2, the scale FormatInUnit is given for PRESS1. Without it the printed stress would be
  // 10000 times too large.
  const std::string valore = FormatInUnit(record / kCm2PerM2, PRESS1, 2);
  if (r.Inglese())
    r.ScriviF("\\par Limit stress grout\\tab %s= %s %s",
              fbd ? "Bond stress f{\\sub bd}" : "Average τ{\\sub c0} and τ{\\sub c1}", valore, UnitLabel(PRESS1));
  else
    r.ScriviF("\\par Tensione limite resistenza malta\\tab %s= %s %s",
              fbd ? "Tensione tangenziale aderenza acciaio-cls f{\\sub bd}" : "Media valori τ{\\sub c0} e τ{\\sub c1}",
              valore, UnitLabel(PRESS1));
}

// The entries follow the columns of the table in StampaTiranti from left to right. In the Y entry
// the third field is text that continues the sentence after the unit.
constexpr RigaLegenda kLegendaTirantiIt[] = {
    {"\\par n°\\tab numero d'ordine della fila"},
    {"\\par Tipologia\\tab Descrizione tipologia tirante"},
    {"\\par Y\\tab ordinata della fila espressa in ", LUNG1, " misurata dalla testa della paratia"},
    {"\\par I\\tab interasse tra le file di tiranti espressa in ", LUNG1},
    {"\\par f\\tab franco laterale espressa in ", LUNG1},
    {"\\par alfa\\tab inclinazione dei tiranti della fila rispetto all'orizzontale espressa in ", ANGOLI},
    {"\\par ALL\\tab allineamento dei tiranti della fila (CENTRATI o SFALSATI)"},
    {"\\par nr\\tab numero di tiranti della fila"},
    {"\\par Lt\\tab lunghezza totale del tirante espresso in ", LUNG1},
    {"\\par Lf\\tab lunghezza di fondazione del tirante espresso in ", LUNG1},
    {"\\par T\\tab tiro iniziale espresso in ", FORZA1}};
constexpr RigaLegenda kLegendaTirantiEn[] = {
    {"\\par n°\\tab row number"},
    {"\\par Type\\tab Anchor type description"},
    {"\\par Y\\tab row ordinate in ", LUNG1, " measured from the wall head"},
    {"\\par I\\tab on-center between tie-rod rows in ", LUNG1},
    {"\\par f\\tab side clearance in ", LUNG1},
    {"\\par alfa\\tab tie-rod row angle compared to the horizontal in ", ANGOLI},
    {"\\par ALL\\tab tie-rod row alignment (CENTRED or OFFSET)"},
    {"\\par nr\\tab number of tie-rods in the row"},
    {"\\par Lt\\tab total length in ", LUNG1},
    {"\\par Lf\\tab effective foundation length in ", LUNG1},
    {"\\par T\\tab initial stretch in ", FORZA1}};

// A row's count, "--" when `misure` (the sum of the spacing and clearance it
// is counted by) is NaN: one of them is no value its window gives.
std::string ConteggioFila(std::optional<std::int32_t> n, double misure) {
  // Testing the sum is enough to cover both measures because NaN survives addition: 2.50 plus NaN
  // is NaN, and the cell shows the placeholder whatever count was passed. With two valid measures,
  // TestoConteggio also receives the case of an empty optional.
  return std::isnan(misure) ? std::string(kNumeroNonCalcolabile) : TestoConteggio(n);
}

// A row whose type does not resolve shows "--" for it and the cells of a
// type neither in check mode nor active.
std::string RigaTirante(const RelazioneQOR& r, std::int32_t i, const FILE_TIRANTI& f) {
  // The type may be null, so both flags below test the pointer first. The cells depend on those
  // flags and do not read the type again, apart from the name, which has its own test.
  const cTipoTirante* t = f.GetTipo();
  // The flags decide the last three cells. Lt needs check mode, T needs active strands, and Lf
  // needs both. A passive anchor in check mode therefore shows Lt alone, while an active one in
  // design mode shows T alone.
  const bool verifica = t && t->calcolo == TIRANTE_VERIFICA;
  const bool attivo = t && t->tipo == TIRANTE_ATTIVO_TREFOLI;
  const auto v = [&f](double FILE_TIRANTI::*m) { return CampoNellaFinestra(CampiFilaTiranti(), f, m); };
  // The eleven cells must stay in the order of the headings in StampaTiranti. The printed number
  // is the position in the whole list plus one, so filtered rows leave gaps: if positions 0 and 2
  // are listed, they appear as 1 and 3. The name passes through TestoRtf because it is model text
  // entering an RTF stream.
  return FormatF("%d#%s#%s#%s#%s#%s#%s#%s#%s#%s#%s", i + 1, t ? TestoRtf(t->nome) : std::string(kNessunNome),
                 FormatInUnit(DatoNellaFinestra(CampiQuoteFilaTiranti(), f, "Ordinata", f.quota), LUNG1, 2),
                 FormatInUnit(v(&FILE_TIRANTI::interasse), LUNG1, 2),
                 FormatInUnit(v(&FILE_TIRANTI::franco), LUNG1, 2), Decimali(v(&FILE_TIRANTI::inclinazione), 2),
                 Allineamento(r, f.allineamento),
                 ConteggioFila(TirantiContati(f), v(&FILE_TIRANTI::interasse) + v(&FILE_TIRANTI::franco)),
                 verifica ? FormatInUnit(v(&FILE_TIRANTI::lunghezza), LUNG1, 2) : std::string("---"),
                 verifica && attivo ? FormatInUnit(v(&FILE_TIRANTI::fondazione), LUNG1, 2) : std::string(kNessunNome),
                 attivo ? FormatInUnit(v(&FILE_TIRANTI::tiroIniziale), FORZA1, 2) : std::string(kNessunNome));
}

// The strut counterpart of HasTirantiElencati, called once by StampaPuntoni for both strut tables.
// FilePuntoni is indexed by size_t, while the phase filter is given a 32-bit index, hence the
// cast.
bool HasPuntoniElencati() {
  for (std::size_t i = 0; i < FilePuntoni.size(); ++i)
    if (ElementoElencato(static_cast<std::int32_t>(i), FASE_PUNTONE)) return true;
  return false;
}

constexpr RigaLegenda kLegendaPuntoniIt[] = {
    {"\\par n°\\tab numero d'ordine della fila"},
    {"\\par Y\\tab ordinata della fila espressa in ", LUNG1, " misurata dalla testa della paratia"},
    {"\\par I\\tab interasse della fila espresso in ", LUNG1},
    {"\\par Xa\\tab ascissa appoggio espresso in ", LUNG1},
    {"\\par Ya\\tab ordinata appoggio espresso in ", LUNG1},
    {"\\par L\\tab lunghezza puntone espressa in ", LUNG1},
    {"\\par alfa\\tab inclinazione dei puntoni della fila rispetto all'orizzontale espressa in ", ANGOLI},
    {"\\par ALL\\tab allineamento dei puntoni della fila (CENTRATI o SFALSATI)"},
    {"\\par np\\tab numero di puntoni della fila"},
    {"\\par f\\tab Franco laterale espresso in ", LUNG1},
    {"\\par A\\tab Area espressa in ", AREA},
    {"\\par I\\tab Inerzia espressa in ", INERZIA},
    {"\\par Wr\\tab Modulo di resistenza espresso in ", WRES},
    {"\\par Vinc\\tab Tipo vincolo appoggio"},
    {"\\par E\\tab Modulo Elastico espresso in ", PRESS1},
    {"\\par σ{\\sub d}\\tab Tensione ammissibile espressa in ", PRESS1}};
constexpr RigaLegenda kLegendaPuntoniEn[] = {
    {"\\par n°\\tab row number"},
    {"\\par Y\\tab row ordinate in ", LUNG1, " measured from the wall head"},
    {"\\par Int\\tab row on-center in ", LUNG1},
    {"\\par Xa\\tab prop extremum abscissa in ", LUNG1},
    {"\\par Ya\\tab prop extremum ordinate in ", LUNG1},
    {"\\par L\\tab prop length in ", LUNG1},
    {"\\par alfa\\tab prop row angle compared to the horizontal in ", ANGOLI},
    {"\\par ALL\\tab prop row alignment (CENTRED or OFFSET)"},
    {"\\par np\\tab number of props in the row"},
    {"\\par f\\tab Side clearance in ", LUNG1},
    {"\\par A\\tab Area in ", AREA},
    {"\\par I\\tab Inertia in ", INERZIA},
    {"\\par Wr\\tab Resistence module in ", WRES},
    {"\\par Vinc\\tab Support type"},
    {"\\par E\\tab Elastic module in ", PRESS1},
    {"\\par σ{\\sub d}\\tab Admissible tension in ", PRESS1}};

// Writes position, length, slope and count of the listed struts. StampaPuntoni has already checked
// that at least one row is listed and has written the title and legend, so nothing is tested again
// here.
void TabellaGeometriaPuntoni(RelazioneQOR& r) {
  TABLE tab(0);
  // The column count, the two strings with one letter per column, the widths, the heading, the
  // unit row and the data rows must agree on nine cells. Adding a column means changing all of
  // them.
  tab.SetColonne(9, "CCCCCCCCC", "CRRRRRRRL");
  tab.SetLarghezze({10, 15, 15, 10, 30, 15, 15, 15, 15});
  tab.WriteTestata(r, "N°#Y#I#np#Xa; Ya#L#Alfa#f#ALL");
  const std::string l = UnitLabel(LUNG1);
  // Cells holding a single blank keep columns without a unit in place: number, count and
  // alignment. The support point's two coordinates share one cell and so one length unit, which
  // makes five length labels for six lengths.
  tab.WriteUnita(r, FormatF(" #%s#%s# #%s#%s#[°]#%s# ", l, l, l, l, l));
  for (std::size_t i = 0; i < FilePuntoni.size(); ++i) {
    const auto indice = static_cast<std::int32_t>(i);
    if (!ElementoElencato(indice, FASE_PUNTONE)) continue;
    const cFilePuntoni& p = FilePuntoni[i];
    const auto v = [&p](double cFilePuntoni::*m) { return CampoNellaFinestra(CampiPuntone(), p, m); };
    // Reads by label the values that belong to the support window's list. Its result for the row's
    // ordinate also guards the depth below: if the ordinate is NaN, Profondita is not called and
    // the depth prints as not available too.
    const auto a = [&p](const char* etichetta, double x) {
      return DatoNellaFinestra(CampiVincoloPuntoni(), p, etichetta, x);
    };
    // The depth follows from the row's ordinate.
    const double profondita =
        std::isnan(a("Ordinata fila", p.Ordinata)) ? std::numeric_limits<double>::quiet_NaN() : p.Profondita();
    // Ten values fill nine cells, because "%s; %s" puts both support coordinates in one. The count
    // is shown only if spacing and clearance are both valid, as in the anchor table.
    tab.WriteRiga(
        r, FormatF("%d#%s#%s#%s#%s; %s#%s#%s#%s#%s", indice + 1, FormatInUnit(profondita, LUNG1, 2),
                   FormatInUnit(v(&cFilePuntoni::Interasse), LUNG1, 2),
                   ConteggioFila(PuntoniContati(p), v(&cFilePuntoni::Interasse) + v(&cFilePuntoni::Franco)),
                   FormatInUnit(a("Ascissa appoggio", p.PuntoAppoggio.x), LUNG1, 2),
                   FormatInUnit(a("Ordinata appoggio", p.PuntoAppoggio.y), LUNG1, 2),
                   FormatInUnit(v(&cFilePuntoni::Lunghezza), LUNG1, 2), Decimali(v(&cFilePuntoni::Inclinazione), 2),
                   FormatInUnit(v(&cFilePuntoni::Franco), LUNG1, 2), Allineamento(r, p.Allineamento)));
  }
  tab.EndTabella(r);
}

// Continues the geometry table with section and material data. It uses the same filter and the
// same position plus one as row number, so a reader can match the two tables by number; a change
// to the filter must be made in both loops.
void TabellaSezionePuntoni(RelazioneQOR& r) {
  TABLE tab(0);
  tab.SetColonne(7, "CCCCCCC", "CLRRRRR");
  tab.SetLarghezze({10, 20, 15, 15, 15, 20, 15});
  tab.WriteTestata(r, r.Inglese() ? "n°#Support#A#I#W#E#σ{\\sub d}" : "n°#Vincolo#A#I#W#E#σ{\\sub d}");
  // Two blank cells cover the number and the support, which have no unit. The five labels follow
  // the heading order, with pressure given twice, for E and for the design stress.
  tab.WriteUnita(r, FormatF(" # #%s#%s#%s#%s#%s", UnitLabel(AREA), UnitLabel(INERZIA), UnitLabel(WRES),
                            UnitLabel(PRESS1), UnitLabel(PRESS1)));
  for (std::size_t i = 0; i < FilePuntoni.size(); ++i) {
    const auto indice = static_cast<std::int32_t>(i);
    if (!ElementoElencato(indice, FASE_PUNTONE)) continue;
    const cFilePuntoni& p = FilePuntoni[i];
    const auto v = [&p](double cFilePuntoni::*m) { return CampoNellaFinestra(CampiPuntone(), p, m); };
    // Every row reads "rigid", whatever its support.
    tab.WriteRiga(r, FormatF("%d#%s#%s#%s#%s#%s#%s", indice + 1, r.Inglese() ? "Rigid" : "Rigido",
                             FormatInUnit(v(&cFilePuntoni::Area), AREA, 2),
                             FormatInUnit(v(&cFilePuntoni::InerziaMinima), INERZIA, 2),
                             FormatInUnit(v(&cFilePuntoni::ModuloResistenza), WRES, 2),
                             FormatInUnit(v(&cFilePuntoni::ModuloElastico), PRESS1, 0),
                             FormatInUnit(v(&cFilePuntoni::TensioneProgetto), PRESS1, 0)));
  }
  tab.EndTabella(r);
}

}  // namespace

void RelazioneQOR::StampaCordoli() {
  // Only the beams the wall uses, under the numbers the anchor rows give them.
  std::vector<std::int32_t> inUso;
  // Gathers indices first because the title and legend must not be written until at least one beam
  // is known to be in use. Keeping the index, not the pointer, preserves the beam's number.
  for (std::int32_t i = 0; i < Lavoro.nCordoli; ++i)
    if (CordoloInUso(i)) inUso.push_back(i);
  if (inUso.empty()) return;
  WriteTitolo(Inglese() ? "Curbs description" : "Geometria cordoli", 1, 1);
  // The last argument starts with a closing brace that matches no opening brace in the strings
  // passed here: it ends a group opened elsewhere. Dropping it would leave the RTF groups
  // unbalanced. The other topics pass the same kind of ending.
  ScriviLegenda(*this, "{\\i Simbologia adottata}", "{\\i Adopted simbols}", kLegendaCordoliIt, kLegendaCordoliEn,
                "}\\par \\par ");
  TABLE tab(0);
  tab.SetColonne(7, "CCCCCCC", "CRCRRRR");
  tab.SetLarghezze({10, 20, 20, 20, 20, 20, 20});
  tab.WriteTestata(*this, Inglese() ? "N°#Y#Type#B#H#A#W" : "N°#Y#Tipo#B#H#A#W");
  // Blank cells stand under the number and the type. The remaining labels follow Y, B, H, A and W,
  // with the same unit codes that RigaCordolo formats with, so a code changed in one place must
  // change in the other.
  tab.WriteUnita(*this, FormatF(" #%s# #%s#%s#%s#%s", UnitLabel(LUNG1), UnitLabel(LUNG2), UnitLabel(LUNG2),
                                UnitLabel(AREA), UnitLabel(WRES)));
  // The pointer is used without a null test because inUso holds only indices for which
  // CordoloInUso returned one. Adding 1 turns the stored index into the printed number: index 0 is
  // beam 1.
  for (std::int32_t i : inUso) tab.WriteRiga(*this, RigaCordolo(*this, i + 1, *CordoloInUso(i)));
  tab.EndTabella(*this);
}

// Prints the restraints that pass the phase filter, with a word and a stiffness for translation
// and for rotation. A first pass looks for one listed restraint, and if there is none the topic
// leaves no title behind.
void RelazioneQOR::StampaVincoli() {
  bool elencati = false;
  // Once a listed restraint is found, the short-circuit stops further filter calls, though the
  // loop still runs to the end.
  for (std::int32_t i = 0; i < Vincoli.Count(); ++i) elencati = elencati || ElementoElencato(i, FASE_VINCOLO);
  if (!elencati) return;
  WriteTitolo(Inglese() ? "Supports along the wall" : "Vincoli lungo l'altezza della paratia", 1, 1);
  ScriviLegenda(*this, "\\par {\\i Simbologia adottata}", "\\par {\\i Adopted simbols}", kLegendaVincoliIt,
                kLegendaVincoliEn, "}\\par\\par ");
  TABLE tab(0);
  tab.SetColonne(6, "CCCCCC", "CRCRRR");
  tab.SetLarghezze({10, 20, 20, 20, 20, 20});
  tab.WriteTestata(*this, "N°#Y#V{\\sub x}#K{\\sub x}#V{\\sub r}#K{\\sub r}");
  tab.WriteUnita(*this, FormatF(" #%s# #[Kg/cm]# #[Kgm/°]", UnitLabel(LUNG1)));
  for (std::int32_t i = 0; i < Vincoli.Count(); ++i) {
    if (!ElementoElencato(i, FASE_VINCOLO)) continue;
    const VINCOLO& v = Vincoli[i];
    // The level is stored as an ordinate: the table shows the depth.
    const auto d = [&v](const char* etichetta, double x) { return DatoNellaFinestra(CampiVincolo(), v, etichetta, x); };
    // The minus sign turns an ordinate into a depth: a level of -3.50 prints as 3.50, and NaN
    // stays NaN. The words are chosen from the stored stiffness, while the numbers beside them go
    // through the window's check, so an elastic restraint with a value outside its window still
    // reads as elastic.
    tab.WriteRiga(*this, FormatF("%d#%s#%s#%s#%s#%s", i + 1, FormatInUnit(-d("Posizione vincolo", v.quota), LUNG1, 2),
                                 TestoVincolo(*this, v.traslazione, v.kTraslazione),
                                 Rigidezza(d("Rigidezza traslazione", v.kTraslazione)),
                                 TestoVincolo(*this, v.rotazione, v.kRotazione),
                                 Rigidezza(d("Rigidezza rotazione", v.kRotazione))));
  }
  tab.EndTabella(*this);
}

// Two different tests apply: a listed row is needed for the topic to appear at all, then each type
// is admitted by its own use. Types in use with no listed row anywhere in the model print nothing.
void RelazioneQOR::StampaCaratteristicheTiranti() {
  if (!HasTirantiElencati()) return;
  WriteTitolo(Inglese() ? "Anchors properties" : "Caratteristiche tiranti di ancoraggio", 1, 1);
  // A type in use has its block even when the mask leaves out all its rows.
  for (std::int32_t i = 0; i < TipiTiranti.Count(); ++i)
    if (TipiTiranti[i].IsUsato()) StampaTipoTirante(i);
}

// Writes the block of one anchor type: analysis mode, grout, steel, tendon, soil interaction,
// anchoring surface, thrust and limit stress. The argument is a zero-based index, printed plus
// one. An index that finds no type returns before BeginTab, so no tab setting is left open.
void RelazioneQOR::StampaTipoTirante(int tipo) {
  const cTipoTirante* p = GetTipoTirante(tipo);
  if (!p) return;
  const cTipoTirante& t = *p;
  const bool en = Inglese();
  // Sets the tab stops that the lines of the whole block rely on, including those written by the
  // helper functions. It pairs with EndTab at the end, so an early return added between the two
  // would leave the pair broken.
  BeginTab(0, {80, 120});
  if (en)
    ScriviF("\\par Anchors type n° %d - %s\\par ", tipo + 1, TestoRtf(t.nome));
  else
    ScriviF("\\par Tipologia tiranti n° %d - %s\\par ", tipo + 1, TestoRtf(t.nome));
  // Anything other than check mode reads as design in the line below. The anchoring surface test
  // further down compares with the design value itself instead.
  const bool verifica = t.calcolo == TIRANTE_VERIFICA;
  if (en)
    RigaTesto(*this, "\\par Anchors analysis:", verifica ? "CHECK" : "DESIGN");
  else
    RigaTesto(*this, "\\par Calcolo tiranti:", verifica ? "VERIFICA" : "PROGETTO");
  RigaValore(*this, en ? "\\par Perforation diameter" : "\\par Diametro della perforazione",
             CampoNellaFinestra(CampiTipoTirante(), t, &cTipoTirante::diametroPerforazione), LUNG2);
  RigaTesto(*this, en ? "\\par Lateral expansion coefficient" : "\\par Coeff. di espansione laterale",
            Decimali(CampoNellaFinestra(CampiTipoTirante(), t, &cTipoTirante::coeffEspansione), 2));
  Scrivi(en ? "\\par {\\b \\i Concrete for anchors}" : "\\par {\\b \\i Malta utilizzata per i tiranti}");
  // The grout class may not be found; the name then becomes a placeholder, and the strength below
  // still prints because it is read from the type, not from the class.
  const CLASSE_CLS* classe = GetClasseCls(t.classeMalta);
  RigaTesto(*this, en ? "\\par Strength Class" : "\\par Classe di Resistenza ",
            classe ? std::string_view(classe->nome) : kNessunNome);
  // Relies on the order of the code values: NORMATIVA_DM88_SL and those before it use the older
  // symbol, later ones the newer. A new value must be placed with this in mind. Only the symbol
  // changes; the number printed is the same field.
  const char* simbolo = Lavoro.normativa <= NORMATIVA_DM88_SL ? "R{\\sub bk}" : "R{\\sub ck}";
  // The explicit string is required, since the label and the symbol are both character pointers
  // and cannot be joined with a plus.
  RigaValore(
      *this,
      std::string(en ? "\\par Typical compressive strength " : "\\par Resistenza caratteristica a compressione ") +
          simbolo,
      CampoNellaFinestra(CampiTipoTirante(), t, &cTipoTirante::rbkMalta), PRESS1, 0);
  Scrivi(en ? "\\par {\\b \\i Reinforcing used for anchors}" : "\\par {\\b \\i Acciaio utilizzato per i tiranti}");
  // The steel is looked up once and serves both the name and the yield stress. If it is not found,
  // both lines still appear, with placeholders, and the stress line keeps its unit.
  const TIPO_ACCIAIO* acciaio = GetAcciaio(t.acciaio);
  RigaTesto(*this, en ? "\\par Type" : "\\par Tipo", acciaio ? TestoRtf(acciaio->nome) : std::string(kNessunNome));
  const char* snervamento = en ? "\\par Stress f{\\sub yk}" : "\\par Tensione di snervamento f{\\sub yk}";
  // A stress outside the grade window's range, told on opening, prints "--".
  if (acciaio)
    RigaValore(*this, snervamento,
               limiti::kTensioneAcciaio.Contiene(acciaio->fyk) ? acciaio->fyk
                                                              : std::numeric_limits<double>::quiet_NaN(),
               PRESS1, 0);
  else
    ScriviF("%s\\tab %s\\tab %s", snervamento, kNessunNome, UnitLabel(PRESS1));
  RigheArmaturaTirante(*this, t);
  Scrivi("\\par ");
  // With the Bustamante-Doix method the interaction parameters are replaced by the method's name;
  // the thrust coefficient further down is skipped under the same flag.
  if (t.bustamante)
    Scrivi(en ? "\\par BUSTAMANTE-DOIX method for the calculation of the anchors"
              : "\\par Metodo di calcolo dei tiranti:\\tab BUSTAMANTE-DOIX");
  else
    RigheInterazione(*this, t);
  // The surface is described for design mode and for both passive kinds in any mode. An active
  // strand anchor in check mode therefore skips it.
  if (t.calcolo == TIRANTE_PROGETTO || t.tipo == TIRANTE_PASSIVO_TONDINI || t.tipo == TIRANTE_PASSIVO_TUBOLARE)
    RigheSuperficie(*this, t);
  if (!t.bustamante) {
    RigaTesto(*this, en ? "\\par Thrust coefficient" : "\\par Coefficiente di spinta",
              Voce(en ? kSpinteEn : kSpinteIt, t.tipoSpinta));
    // Lines here begin with \par rather than end with it, so this text continues the line just
    // written: type 3 with a coefficient of 0.5 ends in "Imposed equal to" followed by 0.50.
    // Starting it with \par would split the phrase in two.
    if (t.tipoSpinta == kSpintaImposta)
      ScriviF(" %s",
              FormatInUnit(DatoNellaFinestra(CampiInterazioneTirante(), t, "Coeff. di spinta definito", t.coeffSpinta),
                           UDIM, 2));
  }
  // Outside both method tests, so the limit stress is printed whichever calculation method the
  // type uses.
  RigaTensioneMalta(*this, t);
  EndTab();
}

// Prints one table line per listed anchor row, after the same check that governs the type
// descriptions, so the two topics appear or are missing together.
void RelazioneQOR::StampaTiranti() {
  if (!HasTirantiElencati()) return;
  WriteTitolo(Inglese() ? "Anchors description" : "Descrizione tiranti di ancoraggio", 2, 1);
  ScriviLegenda(*this, "{\\i Simbologia adottata}", "{\\i Adopted symbols}", kLegendaTirantiIt, kLegendaTirantiEn,
                "}\\par \\par ");
  TABLE tab(0);
  // Eleven columns: the letter strings, the widths, the heading, the unit row and the string built
  // by RigaTirante must all give that many cells.
  tab.SetColonne(11, "CCCCCCCCCCC", "CLRRRRCCRRT");
  tab.SetLarghezze({10, 30, 15, 15, 15, 15, 15, 10, 15, 15, 15});
  tab.WriteTestata(*this, Inglese() ? "n°#Type#Y#I#f#Alfa#ALL#nr#Lt#Lf#T" : "n°#Tipo#Y#I#f#Alfa#ALL#nr#Lt#Lf#T");
  const std::string l = UnitLabel(LUNG1);
  // Blanks stand under number, type, alignment and count. The five length labels go to Y, I, f, Lt
  // and Lf, and the last cell takes the force unit of the initial pull.
  tab.WriteUnita(*this, FormatF(" # #%s#%s#%s#[°]# # #%s#%s#%s", l, l, l, l, l, UnitLabel(FORZA1)));
  for (std::int32_t i = 0; i < FileTiranti.Count(); ++i)
    if (ElementoElencato(i, FASE_TIRANTE)) tab.WriteRiga(*this, RigaTirante(*this, i, FileTiranti[i]));
  tab.EndTabella(*this);
}

// Writes one title and one legend for two tables, since a strut has too many values for a single
// one. The legend comes first because it explains the symbols of both.
void RelazioneQOR::StampaPuntoni() {
  if (!HasPuntoniElencati()) return;
  WriteTitolo(Inglese() ? "Prop description" : "Descrizione puntoni", 1, 1);
  ScriviLegenda(*this, "{\\i Simbologia adottata}", "{\\i Adopted symbols}", kLegendaPuntoniIt, kLegendaPuntoniEn,
                "}\\par \\par ");
  TabellaGeometriaPuntoni(*this);
  TabellaSezionePuntoni(*this);
}
