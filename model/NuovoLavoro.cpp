/*
 * Builds the default project by assigning the model's global records and appending to its global
 * lists, one helper for each group of data. NuovoProgetto first empties the model and then runs
 * InitNuovoLavoro, which calls the helpers in sequence. They share no arguments: a later step
 * reads what an earlier one left in the globals, as the ground profiles read the excavation height
 * from Dimensioni. A step that resets a whole record therefore has to come before those that
 * adjust single fields of it.
 */
#include "model/NuovoLavoro.h"

#include <string>

#include "foundation/U_liste.h"
#include "foundation/U_messaggi.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_help.h"
#include "model/Armatura.h"
#include "model/Combinazione.h"
#include "model/Condizione.h"
#include "model/ClearLavoro.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Inviluppi.h"
#include "model/Materiali.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"
#include "model/Puntoni.h"
#include "model/Sisma.h"
#include "model/StatoModello.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_stratigrafia.h"

namespace {

constexpr double kLarghezzaProfili = 10.0;  // m, each side of the wall

// Appends the item; a failed growth is told with the item's number and the
// list stays as it was.
template <class T>
void Aggiungi(Lista<T>& lista, const T& item) {
  // On failure the list still has its old count, so one more is the 1-based number the item would
  // have had: 1 for an empty list.
  if (lista.Add(item) == 0)
    MsgOk("Errore allocazione  " + std::to_string(lista.Count() + 1), "");
}

void InitDimensioni() {
  Dimensioni.altezzaFuoriTerra = 3.0;
  Dimensioni.infissione = 4.0;
  // Stored on its own, not computed: it has to stay the sum of the two values above, 3 + 4 = 7.
  Dimensioni.altezzaTotale = 7.0;
  Dimensioni.infissioneTotale = 10.0;
  Dimensioni.lunghezza = 10.0;
}

void InitTipologia() {
  Tipologia = TipologiaNuovoProgetto();
  // The assignment above replaces the whole record, so the count has to follow it.
  Tipologia.CalcolaNumeroPali();
}

void InitOpzioni() {
  OpzioniAnalisi.SetDefaults();
  // These two overrides must come after SetDefaults, which resets the record they belong to.
  OpzioniAnalisi.analisiA1M1 = 0;
  OpzioniAnalisi.analisiA2M2 = 0;
  OpzioniAvanzate.SetDefaults();
  OpzioniPortanza.SetDefaults();
  OpzioniArmature.SetDefaults();
  OpzioniSLE.fill(OPZIONI_SLE());
  CoeffPsi.Clear();
  SetDefaultsCoeffPsi();
  VistaArmature.SetDefaults();
  Falda.SetDefaults();
}

void InitTerreno() {
  TERRENOBASE t;
  t.nome = "Terreno 1";
  t.colore = std::int32_t(ColoreRGB(100, 255, 100));
  Aggiungi(Terreni, t);
}

// The origin is the top of the wall. Points go in order of increasing x: with h = 3 the uphill
// line runs from (0, 0) to (10, 0) and the downhill one from (-10, -3) to (0, -3).
void InitProfili() {
  const double h = Dimensioni.altezzaFuoriTerra;
  ProfiloMonte.Add(cPoint2D(0, 0));
  ProfiloMonte.Add(cPoint2D(kLarghezzaProfili, 0));
  ProfiloValle.Add(cPoint2D(-kLarghezzaProfili, -h));
  ProfiloValle.Add(cPoint2D(0, -h));
}

void InitSuperfici() {
  // Each surface takes its soils from the count of surfaces already there.
  Aggiungi(Superfici, cSUPERFICIE());
  // This temporary is built only once the first surface is in the list; two surfaces built
  // beforehand would both see the same count.
  Aggiungi(Superfici, cSUPERFICIE());
  RebuildSuperfici(-1.0, 1, 1);
}

void InitCoefficienti() {
  CoeffTiranti.SetDefaults();
  CorrelazioneTiranti.SetDefaults();
  CoeffParziali[0].SetDefaultsStatici();
  CoeffParziali[1].SetDefaultsSismici();
  // Copies element 0 as it stands, so both start equal.
  OpzioniSisma[1] = OpzioniSisma[0];
  CoeffPortanza.SetDefaults();
  CorrelazionePali = CORRELAZIONE_PALI();
}

// The diagrams in the order bending moment, shear, normal force, pressures,
// deformed shape. The steel capping-beam switch stays as it is.
void InitVistaRisultati() {
  VISTA_RISULTATI& v = VistaRisultati;
  v.ColoriDiagrammi = {ColoreRGB(255, 170, 130), ColoreRGB(10, 190, 252),
                       ColoreRGB(188, 255, 188), ColoreRGB(255, 180, 120),
                       ColoreRGB(232, 248, 255)};
  v.ColoriLineeDiagrammi = {0, 0, 0, 0, ColoreRGB(255, 0, 0)};
  v.MostraDeformata = 1;
  v.LineeDiagrammi = 1;
  v.Riservato177 = 0;
  v.Riservato180 = 65535;
}

void InitGlobali() {
  ColoreSfondoTesti = ColoreRGB(255, 255, 255);
  ColoreParatia = ColoreRGB(0, 160, 160);
  LavoroModificato = 0;
  ScalaDisegno = 100.0;
  NumeroRisultatiVincoli = 0;
  DimensioneSimboli = 20.0;
}

void InitCondizioni() {
  CondizioniAllocate = 1;
  // One condition is allocated but none is counted in the project; AddCondizioni numbers on from
  // the allocated count, so its first name is "Condizione 2".
  Lavoro.nCondizioni = 0;
  Condizioni.assign(1, CONDIZIONE());
  Condizioni[0].nome = "Condizione 1";
}

}  // namespace

TIPOLOGIA_PARATIA TipologiaNuovoProgetto() {
  TIPOLOGIA_PARATIA t;
  t.larghezzaAla = 100.0;
  t.spessoreAla = 30.0;
  t.spessoreAnima = 30.0;
  t.altezzaT = 100.0;
  t.nElementi = 10;
  return t;
}

int InitNuovoLavoro() {
  AnalisiEseguita = 0;
  SetDxfLayers();
  SetErrorMessages();
  // Comes before the lines that set nCordoli and nCondizioni, which are fields of this same
  // record.
  Lavoro.SetDefaults();
  InitDimensioni();
  // The materials' moduli read the check method: reset it first.
  MetodoVerifica.SetDefaults();
  Materiali.SetDefaults();
  InitOpzioni();
  InitTipologia();
  InitTerreno();
  InitProfili();
  InitSuperfici();
  AddTrattoParatiaDefault();
  InitCoefficienti();
  InitCordoli(1);
  Aggiungi(TipiTiranti, cTipoTirante());
  InitVistaRisultati();
  ArmaturaParatia = ARMATURA_PARATIA();
  Lavoro.nCordoli = 1;
  InitGlobali();
  InitCondizioni();
  OpzioniDisegno.soloElementiAttivi = 1;
  FontDisegno = TABELLA_FONT_DISEGNO();
  return 1;
}

int NuovoProgetto() {
  ClearLavoro();
  // Has to run before the defaults are filled in, or it would wipe them.
  AzzeraProgetto();
  return InitNuovoLavoro();
}
