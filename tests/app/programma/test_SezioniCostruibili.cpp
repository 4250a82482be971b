// Sections that cannot be built, each value within its own range: a pile
// whose cover and stirrups leave no room for its bars, bars that do not fit
// side by side, a micropile tube without a bore or wider than its hole, the
// two bar layers of a diaphragm or T crossing, a T flange as thick as the
// section is high, a capping beam smaller than its cover or its bars, a stem
// leaning inwards or wider than its plinth, an anchor tube or rods wider
// than their hole, a head beam or a plinth narrower than the pile rows it
// caps, anchors drilled on each other, struts set on each other. For each,
// on the program as it ships: the dialog that takes the
// value refuses it with the rule's message (Italian and English); a project
// saved with it opens, its checks fail with their error and print "--" for
// what the value makes meaningless, never a passing check; the txt import
// refuses a file holding it.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "app/U_frmgrafica.h"
#include "controls/Radiog.h"
#include "controls/Zu_form.h"
#include "controls/Zucheck.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "dialogs/lists/U_frmelencotipitiranti.h"
#include "model/Armatura.h"
#include "model/Cordoli.h"
#include "model/Conteggi.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Materiali.h"
#include "model/Puntoni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Tiranti.h"
#include "model/Tipologia.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/app/programma/SezioniDiProva.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/ImportazioneDiProva.h"
#include "tests/fixture/TempFolder.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_SezioniCostruibili {

struct Messaggio {
  const char* it;
  const char* en;
};

const Messaggio kPaloCopriferro{"Il copriferro e le staffe non lasciano posto alle armature nel palo",
                                "The cover and the stirrups leave no room for the bars in the pile"};
const Messaggio kPaloFerri{"I ferri longitudinali non entrano affiancati nel palo",
                           "The longitudinal bars do not fit side by side in the pile"};
const Messaggio kTuboForo{"Il diametro esterno del tubolare deve essere minore del diametro di perforazione",
                          "The external diameter of the tubular must be less than the drilling diameter"};
const Messaggio kTuboSpessore{"Lo spessore del tubolare deve essere minore della metà del diametro esterno",
                              "The tubular thickness must be less than half the external diameter"};
const Messaggio kSettoCopriferro{
    "Al copriferro dato le armature delle due facce non entrano nello spessore della paratia",
    "At this concrete cover the bars of the two faces do not fit in the wall thickness"};
const Messaggio kSettoFerri{"I ferri di una faccia non entrano affiancati in un metro di paratia",
                            "The bars of one face do not fit side by side in one metre of wall"};
const Messaggio kTAla{"Lo spessore dell'ala deve essere minore dell'altezza totale",
                      "The wing thickness must be less than the total height"};
const Messaggio kTCopriferro{
    "Al copriferro dato le armature delle due facce non entrano nell'altezza della sezione a T",
    "At this concrete cover the bars of the two faces do not fit in the height of the T section"};
const Messaggio kTFerri{"I ferri non entrano affiancati nell'ala o nell'anima della sezione a T",
                        "The bars do not fit side by side in the wing or in the core of the T section"};
const Messaggio kCordoloCopriferro{"Il cordolo n° 1 è troppo piccolo per le sue armature al copriferro dato",
                                   "Curb n° 1 is too small for its bars at this concrete cover"};
const Messaggio kCordoloFerri{"Le armature del cordolo n° 1 non entrano affiancate nella sua sezione",
                              "The bars of curb n° 1 do not fit side by side in its section"};
const Messaggio kTondiniForo{"I tondini non entrano nel diametro di perforazione",
                             "The rods do not fit in the drilling diameter"};
const Messaggio kTrefoliArea{"L'area dei trefoli deve essere maggiore di zero",
                             "The strand area must be greater than zero"};
const Messaggio kTondiniDiametro{"Il diametro dei tondini deve essere maggiore di zero",
                                 "The rods diameter must be greater than zero"};
const Messaggio kMuroNegativo{"L'inclinazione del paramento non può essere negativa",
                              "The stem slope cannot be negative"};
// The spacing check's message has no English form.
const Messaggio kInterasse{"Errore interasse", "Errore interasse"};
const Messaggio kMuroStrati{"Al copriferro dato le armature delle due facce non entrano nello spessore del paramento",
                            "At this concrete cover the bars of the two faces do not fit in the stem thickness"};
const Messaggio kMuroFondazione{"La larghezza della fondazione non può essere minore della base del paramento",
                                "The foundation width cannot be less than the stem's base"};

const Messaggio kTestaStretta{"Il cordolo in testa è più stretto delle file di pali che collega",
                              "The top curb is narrower than the pile rows it caps"};
const Messaggio kPlintoStretto{
    "La larghezza della fondazione del muro è minore dell'ingombro delle file di pali",
    "The stem's foundation is narrower than the pile rows it stands on"};
const Messaggio kForiTiranti{
    "L'interasse della fila di tiranti n° 1 è minore del diametro di perforazione: i fori si sovrappongono",
    "The spacing of anchor row n° 1 is smaller than the drilling diameter: the holes overlap"};
const Messaggio kPuntoniSovrapposti{
    "L'interasse della fila puntoni n° 1 è minore della larghezza dei puntoni: si sovrappongono",
    "The spacing of props row n° 1 is smaller than the props' width: they overlap"};
class Sezioni;

// How the user reaches the value in the program: the window or dialog opened
// and the values typed there. A data window refuses on closing and before a
// command; a dialog on "Accetta".
struct Dialogo {
  std::function<void(Sezioni&)> avvia;
  std::function<void(TZUForm&)> scrivi;
  const char* finestraDati = nullptr;  // the data window's object name
  // A second, modal dialog opened from the data window by this button,
  // where the value is typed instead.
  const char* bottone = nullptr;
  // The value is refused by its own field's range, with the range's message.
  bool intervallo = false;
};

struct Caso {
  const char* nome;
  TipoProva tipo;
  Messaggio regola;
  std::function<void()> prepara;  // the wall before it is saved, in every column
  Dialogo dialogo;
  std::function<void()> guasta;  // the value, as a stored project holds it
  std::int32_t errore;           // listed by the checks; 0: none of ours
  bool sezioneParatia = false;   // the wall's own section: none of its nodes may pass
  bool sezioneMuro = false;      // the stem's section: none of its nodes may pass
  int cordolo = -1;              // the capping beam the value breaks: its check fails
  std::vector<std::string> trattini;  // lines of the Italian report
  // The import file holding the value; none: the file holds no such data.
  std::function<void(std::string&)> importa;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

// ---- what the user does ----------------------------------------------------------------------

std::function<void(TZUForm&)> Scrivi(std::vector<std::pair<const char*, const char*>> campi) {
  return [campi](TZUForm& f) {
    for (const auto& [edit, testo] : campi) {
      TZUEdit* e = f.Edit(edit);
      ASSERT_NE(e, nullptr) << edit;
      kit::Type(e, QString::fromUtf8(testo));
      kit::Leave(e);
    }
  };
}

// ---- the import file -------------------------------------------------------------------------

// The wall type, the first line of its data and the options' first line.
constexpr char kTipoPali[] = "\n0\n60  2.5  1.2";
constexpr char kOpzioni[] = "0 0 16 8 88.9 8.8 0 0 0 0 4 40";
constexpr char kSezioneT[] = "70  60  0  0  0  0  0 0  0 0  0 0  0  3  0  0 -1";
constexpr char kMuro[] = "2.5  0.4  0.4  0  0  0.5  1.0  0.3  0.3";

std::function<void(std::string&)> Importa(std::vector<std::pair<std::string, std::string>> cambi) {
  return [cambi](std::string& testo) {
    for (const auto& [da, a] : cambi) Sostituisci(testo, da, a);
  };
}

// ---- the cases -------------------------------------------------------------------------------

void Menu(Sezioni& t, const percorsi::Voce& voce);
void Grafica(Sezioni& t, QAction* TfrmGrafica::*vista);
void TipoTirante(Sezioni& t);

const percorsi::Voce kTiranti{"&Geometria", "Tiranti", "&Geometry", "Anchors"};
const percorsi::Voce kPuntoni{"&Geometria", "Puntoni", "&Geometry", "Props"};

// The first row of a list, edited in its dialog.
Dialogo Riga(const percorsi::Voce& voce, const char* lista, const char* bottone,
             std::vector<std::pair<const char*, const char*>> campi) {
  return {.avvia = [voce](Sezioni& t) { Menu(t, voce); }, .scrivi = Scrivi(std::move(campi)), .finestraDati = lista,
          .bottone = bottone};
}

// The tests' first anchor type drilled 60 cm wide, at its rows' 2 m.
void Fori60() {
  TipiTiranti[0].diametroPerforazione = 60;
  for (FILE_TIRANTI& f : FileTiranti) f.CalcolaNumeroTiranti();
}

const percorsi::Voce kOpzioniArmature{"Armature", "Opzioni armature", "Steel", "Reinforcement steel options"};
const percorsi::Voce kGeometria{"&Geometria", "Geometria", "&Geometry", "Wall Geometry"};

Dialogo Opzioni(std::vector<std::pair<const char*, const char*>> campi) {
  return {.avvia = [](Sezioni& t) { Menu(t, kOpzioniArmature); }, .scrivi = Scrivi(std::move(campi))};
}
Dialogo ArmaturaParete(std::vector<std::pair<const char*, const char*>> campi) {
  return {.avvia = [](Sezioni& t) { Grafica(t, &TfrmGrafica::btArmPalo); }, .scrivi = Scrivi(std::move(campi))};
}
Dialogo FinestraGeometria(const char* finestra, std::vector<std::pair<const char*, const char*>> campi) {
  return {.avvia = [](Sezioni& t) { Menu(t, kGeometria); }, .scrivi = Scrivi(std::move(campi)),
          .finestraDati = finestra};
}

// A beam 30 cm square at the wall's head, with the engine's reinforcement.
void CordoloPiccolo() {
  for (double* v : {&Tipologia.baseCordolo, &Tipologia.altezzaCordolo, &Cordoli[0].Base, &Cordoli[0].Altezza})
    *v = 30;
  AggiungiArmatureCordoli();
}

const std::vector<std::string> kAcciaioParatia = {"Quantità acciaio\t(Kg)\t--"};

std::vector<Caso> Casi() {
  return {
      {.nome = "PileCover60InD80",
       .tipo = TipoProva::Pali,
       .regola = kPaloCopriferro,
       .dialogo = Opzioni({{"EdCopriferro", "60"}}),
       .guasta = [] { OpzioniArmature.copriferro = 60; },
       .errore = 1122,
       .sezioneParatia = true,
       .trattini = kAcciaioParatia,
       .importa = Importa({{kOpzioni, "0 0 16 8 88.9 8.8 0 0 0 0 30 40"}})},
      {.nome = "Pile60BarsOf40InD80_20BarsOf40InD20",
       .tipo = TipoProva::Pali,
       .regola = kPaloFerri,
       .dialogo = ArmaturaParete({{"ZUEdit1", "60"}, {"ZUEdit2", "40"}}),
       .guasta =
           [] {
             Tipologia.diametro = 20;
             Tipologia.interasse = 0.3;
             ArmaturaParatia.nFerri[0] = 20;
             ArmaturaParatia.diametro[0] = 40;
           },
       .errore = 1122,
       .sezioneParatia = true,
       .trattini = kAcciaioParatia},
      {.nome = "MicropileTube250InHole250",
       .tipo = TipoProva::Micropali,
       .regola = kTuboForo,
       .dialogo = Opzioni({{"EdDiametroTubolare", "250"}}),
       .guasta = [] { OpzioniArmature.diametroTubolare = 250; },
       .errore = 1122,
       .sezioneParatia = true,
       .trattini = kAcciaioParatia,
       .importa = Importa({{kTipoPali, "\n1\n8  2.5  1.2"}})},
      {.nome = "MicropileTubeWithoutBore",
       .tipo = TipoProva::Micropali,
       .regola = kTuboSpessore,
       .dialogo = Opzioni({{"EdSpessoreTubolare", "50"}}),
       .guasta = [] { OpzioniArmature.spessoreTubolare = 50; },
       .errore = 1116,
       .sezioneParatia = true,
       .importa = Importa({{kTipoPali, "\n1\n60  2.5  1.2"}, {kOpzioni, "0 0 16 8 88.9 50 0 0 0 0 4 40"}})},
      {.nome = "DiaphragmCover60In80",
       .tipo = TipoProva::Setto,
       .regola = kSettoCopriferro,
       .dialogo = Opzioni({{"EdCopriferro", "60"}}),
       .guasta = [] { OpzioniArmature.copriferro = 60; },
       .errore = 1123,
       .sezioneParatia = true,
       .trattini = kAcciaioParatia,
       .importa = Importa({{kTipoPali, "\n2\n60  2.5  1.2"}, {kOpzioni, "0 0 16 8 88.9 8.8 0 0 0 0 60 40"}})},
      {.nome = "Diaphragm50BarsOf40AFace",
       .tipo = TipoProva::Setto,
       .regola = kSettoFerri,
       .dialogo = ArmaturaParete({{"ZUEdit1", "50"}, {"ZUEdit2", "40"}}),
       .guasta =
           [] {
             ArmaturaParatia.nFerri[0] = 50;
             ArmaturaParatia.diametro[0] = 40;
           },
       .errore = 1123,
       .sezioneParatia = true,
       .trattini = kAcciaioParatia},
      {.nome = "TCover100In150",
       .tipo = TipoProva::SezioneT,
       .regola = kTCopriferro,
       .dialogo = Opzioni({{"EdCopriferro", "100"}}),
       .guasta = [] { OpzioniArmature.copriferro = 100; },
       .errore = 1123,
       .sezioneParatia = true,
       .trattini = kAcciaioParatia,
       .importa = Importa({{kTipoPali, "\n4\n60  2.5  1.2"},
                           {kSezioneT, "70  60  0  0  0  0  0 0  0  250 40 60 150  8  0  0 -1"},
                           {kOpzioni, "0 0 16 8 88.9 8.8 0 0 0 0 100 40"}})},
      {.nome = "TWebWith20BarsOf40",
       .tipo = TipoProva::SezioneT,
       .regola = kTFerri,
       .dialogo = ArmaturaParete({{"ZUEdit3", "20"}, {"ZUEdit4", "40"}}),
       .guasta =
           [] {
             ArmaturaParatia.nFerriInf[0] = 20;
             ArmaturaParatia.diametroInf[0] = 40;
           },
       .errore = 1123,
       .sezioneParatia = true,
       .trattini = kAcciaioParatia},
      {.nome = "TFlangeAtItsHeight",
       .tipo = TipoProva::SezioneT,
       .regola = kTAla,
       .dialogo = FinestraGeometria("frmSezioneT", {{"EdSpessoreAla", "150"}}),
       .guasta = [] { Tipologia.spessoreAla = 150; },
       .errore = 1121,
       .sezioneParatia = true,
       .importa = Importa({{kTipoPali, "\n4\n60  2.5  1.2"},
                           {kSezioneT, "70  60  0  0  0  0  0 0  0  250 150 60 150  8  0  0 -1"}})},
      // Under the older editions the beam's shear resistance came out
      // negative: "Tr = -7194 kg", "FST = -0.90".
      {.nome = "CappingBeam5HighUnderDM96",
       .tipo = TipoProva::Pali,
       .regola = kCordoloCopriferro,
       .dialogo = {.avvia = [](Sezioni& t) { Menu(t, kGeometria); },
                   .scrivi = Scrivi({{"ZUEdit3", "5"}}),
                   .finestraDati = "frmPaliMicropali",
                   .bottone = "BtCordolo"},
       .guasta =
           [] {
             AggiungiArmatureCordoli();
             Lavoro.normativa = NORMATIVA_DM88_SL;
             MetodoVerifica.metodo = 2;
             OpzioniArmature.copriferroMuro = 10;
             Cordoli[0].Altezza = Tipologia.altezzaCordolo = 8;
             RisCordoli[0].Mh = RisCordoli[0].Mv = 2000;
             RisCordoli[0].Th = RisCordoli[0].Tv = 8000;
           },
       .errore = 1107,
       .cordolo = 0,
       .importa = Importa({{"70  60  0  0", "70  5  0  0"}})},
      {.nome = "CappingBeam30With20BarsASide",
       .tipo = TipoProva::Pali,
       .regola = kCordoloFerri,
       .prepara = CordoloPiccolo,
       .dialogo = {.avvia = [](Sezioni& t) { Grafica(t, &TfrmGrafica::btArmCordoli); },
                   .scrivi = Scrivi({{"ZUEdit2", "20"}, {"ZUEdit4", "32"}})},
       .guasta =
           [] {
             RisCordoli[0].nv = 20;
             RisCordoli[0].dv = 32;
           },
       .errore = 1107,
       .cordolo = 0},
      {.nome = "StemLeaningInwards80",
       .tipo = TipoProva::PaliConMuro,
       .regola = kMuroNegativo,
       .dialogo = {.avvia = [](Sezioni& t) { Menu(t, kGeometria); },
                   .scrivi = Scrivi({{"EdInclinazioneEsterna", "-80"}}),
                   .finestraDati = "frmPaliMicropali",
                   .intervallo = true},
       .guasta =
           [] {
             Muro.inclinazioneEsterna = -80;
             Muro.CalcolaSpessoreBase();
           },
       .errore = 1121,
       .trattini = {"Spessore base paramento\t--\t[m]", "Volume calcestruzzo\t[mc] \t--",
                    "Costo totale muro in testa\tEuro\t--"},
       .importa = Importa({{kSezioneT, "70  60  0  0  0  0  0 0  0 0  0 0  0  3  1  0 -1"},
                           {kMuro, "2.5  0.4  0.4  -80  0  0.5  1.0  0.3  0.3"}})},
      // Rows 1 and 3 stand at the same places 58 cm apart. The rows typed
      // last: the spacing's correction (the diameter := the spacing in a
      // row) leaves them overlapping.
      {.nome = "ThreeStaggeredRowsOfD60TwoRowsApartOverlapping",
       .tipo = TipoProva::PaliSfalsati,
       .regola = kInterasse,
       .dialogo = FinestraGeometria("frmPaliMicropali", {{"EdInterasseFile", "0.29"}, {"EdFile", "3"}}),
       .guasta =
           [] {
             Tipologia.nFile = 3;
             Tipologia.interasseFile = 0.29;
           },
       .errore = 1121,
       .sezioneParatia = true,
       .trattini = kAcciaioParatia},
      // The stem's checks are the engine's, stored: a stem that cannot be
      // built fails them all and prints none of them.
      {.nome = "StemCover100",
       .tipo = TipoProva::PaliConMuro,
       .regola = kMuroStrati,
       .prepara = [] { AggiungiFerriMuro(false); },
       .dialogo = Opzioni({{"EdCopriferroMuro", "100"}}),
       .guasta = [] { OpzioniArmature.copriferroMuro = 100; },
       .errore = 1121,
       .sezioneMuro = true,
       .trattini = {"Volume calcestruzzo\t[mc] \t--", "Costo totale muro in testa\tEuro\t--"}},
      {.nome = "StemWiderThanItsPlinth",
       .tipo = TipoProva::PaliConMuro,
       .regola = kMuroFondazione,
       .dialogo = {.avvia = [](Sezioni& t) { Menu(t, kGeometria); },
                   .scrivi = Scrivi({{"EdInclinazioneEsterna", "30"}}),
                   .finestraDati = "frmPaliMicropali"},
       .guasta =
           [] {
             Muro.inclinazioneEsterna = 88.9;
             Muro.CalcolaSpessoreBase();
           },
       .errore = 1121,
       .trattini = {"Spessore base paramento\t--\t[m]", "Volume calcestruzzo\t[mc] \t--",
                    "Costo totale muro in testa\tEuro\t--"},
       .importa = Importa({{kSezioneT, "70  60  0  0  0  0  0 0  0 0  0 0  0  3  1  0 -1"},
                           {kMuro, "2.5  0.4  0.4  0  0  0.5  0.3  0.3  0.3"}})},
      {.nome = "AnchorTube250InHole15",
       .tipo = TipoProva::Pali,
       .regola = kTuboForo,
       .dialogo = {.avvia = TipoTirante,
                   .scrivi =
                       [](TZUForm& f) {
                         kit::ChooseItem(f.Radio("RadioG1"), 2);
                         Scrivi({{"ZUEdit17", "250"}})(f);
                       }},
       .guasta =
           [] {
             cTipoTirante& t = TipiTiranti[0];
             t.tipo = TIRANTE_PASSIVO_TUBOLARE;
             t.diametroTubolare = 250;
             t.CalcolaArea();
           },
       .errore = 0,
       .trattini = {"Quantità acciaio tiranti\t(Kg)\t--"},
       .importa = Importa({{"300 9 1\n0 0 1\n", "300 9 1\n2 0 1\n"},
                           {kRigheTirantiImportazione[0], std::string("1.5 2.0 0 15 5 3") +
                                                              (kRigheTirantiImportazione[0] + 17)}})},
      {.nome = "AnchorRod200InHole12",
       .tipo = TipoProva::Pali,
       .regola = kTondiniForo,
       .dialogo = {.avvia = TipoTirante,
                   .scrivi =
                       [](TZUForm& f) {
                         kit::ChooseItem(f.Radio("RadioG1"), 1);
                         Scrivi({{"ZUEdit15", "200"}})(f);
                       }},
       .guasta =
           [] {
             cTipoTirante& t = TipiTiranti[0];
             t.tipo = TIRANTE_PASSIVO_TONDINI;
             t.diametroTondini = 200;
             t.CalcolaArea();
           },
       .errore = 0,
       .trattini = {"Quantità acciaio tiranti\t(Kg)\t--"},
       .importa = Importa({{"300 9 1\n0 0 1\n", "300 9 1\n1 0 1\n"},
                           {kRigheTirantiImportazione[0], std::string("1.5 2.0 0 15 2 3") +
                                                              (kRigheTirantiImportazione[0] + 17)}})},
      {.nome = "AnchorStrandsOfNoArea",
       .tipo = TipoProva::Pali,
       .regola = kTrefoliArea,
       .dialogo = {.avvia = TipoTirante,
                   .scrivi =
                       [](TZUForm& f) {
                         kit::ChooseItem(f.Radio("RadioG1"), 0);
                         Scrivi({{"ZUEdit11", "0"}})(f);
                       }},
       .guasta =
           [] {
             cTipoTirante& t = TipiTiranti[0];
             t.tipo = TIRANTE_ATTIVO_TREFOLI;
             t.areaTrefolo = 0;
             t.CalcolaArea();
           },
       .errore = 0,
       .importa = Importa({{"0.93 4 10000 24 1 88.9 8.8 15 10", "0 4 10000 24 1 88.9 8.8 15 10"}})},
      // Two rows of 80 cm piles under the 100 cm head beam.
      {.nome = "HeadBeamNarrowerThanItsPileRows",
       .tipo = TipoProva::Pali,
       .regola = kTestaStretta,
       .dialogo = FinestraGeometria("frmPaliMicropali", {{"EdFile", "2"}}),
       .guasta = [] { Cordoli[0].Base = Tipologia.baseCordolo = 60; },
       .errore = 1107,
       .trattini = {"Volume calcestruzzo\tmc\t--"},
       .importa = Importa({{kSezioneT, "50  60  0  0  0  0  0 0  0 0  0 0  0  3  0  0 -1"}})},
      {.nome = "PlinthNarrowerThanItsPileRows",
       .tipo = TipoProva::PaliConMuro,
       .regola = kPlintoStretto,
       .prepara = [] { AggiungiFerriMuro(false); },
       .dialogo = FinestraGeometria("frmPaliMicropali", {{"EdFile", "2"}, {"EdInterasseFile", "1.5"}}),
       .guasta =
           [] {
             Tipologia.nFile = 2;
             Tipologia.interasseFile = 1.5;
             Tipologia.CalcolaNumeroPali();
           },
       .errore = 1121,
       .sezioneMuro = true,
       .trattini = {"Volume calcestruzzo\t[mc] \t--", "Costo totale muro in testa\tEuro\t--"},
       .importa = Importa({{kSezioneT, "70  60  0  0  0  0  0 0  0 0  0 0  0  3  1  0 -1"},
                           {"60  2.5  1.2 0  1  0  1", "60  2.5  1.2 0  1  0  2"}})},
      {.nome = "AnchorHolesOnEachOther",
       .tipo = TipoProva::Pali,
       .regola = kForiTiranti,
       .prepara = Fori60,
       .dialogo = Riga(kTiranti, "frmElencoTiranti", "btModifica", {{"ZUEdit2", "0.5"}}),
       .guasta =
           [] {
             FileTiranti[0].interasse = 0.5;
             FileTiranti[0].CalcolaNumeroTiranti();
           },
       .errore = 1163,
       .trattini = {"Numero totale tiranti\t\t--", "Lunghezza complessiva di perforazione\t(m)\t--"},
       .importa = Importa({{kRigheTirantiImportazione[0], std::string("1.5 0.5 0 15 60") +
                                                              (kRigheTirantiImportazione[0] + 15)}})},
      {.nome = "StrutsOnEachOther",
       .tipo = TipoProva::Pali,
       .regola = kPuntoniSovrapposti,
       .dialogo = Riga(kPuntoni, "frmElencoPuntoni", "btmodifica", {{"ZUEdit2", "0.05"}}),
       .guasta =
           [] {
             FilePuntoni[0].Interasse = 0.05;
             FilePuntoni[0].CalcolaNumeroPuntoni();
           },
       .errore = 1162,
       .importa = Importa({{"-0.5 3.0 20 4.0 0", "-0.5 0.1 20 4.0 0"}})},
      {.nome = "AnchorRodsOfNoDiameter",
       .tipo = TipoProva::Pali,
       .regola = kTondiniDiametro,
       .dialogo = {.avvia = TipoTirante,
                   .scrivi =
                       [](TZUForm& f) {
                         kit::ChooseItem(f.Radio("RadioG1"), 1);
                         Scrivi({{"ZUEdit15", "0"}})(f);
                       }},
       .guasta =
           [] {
             cTipoTirante& t = TipiTiranti[0];
             t.tipo = TIRANTE_PASSIVO_TONDINI;
             t.diametroTondini = 0;
             t.CalcolaArea();
           },
       .errore = 0,
       .trattini = {"Quantità acciaio tiranti\t(Kg)\t--"},
       .importa = Importa({{"300 9 1\n0 0 1\n", "300 9 1\n1 0 1\n"},
                           {"0.93 4 10000 24 1 88.9 8.8 15 10", "0.93 4 10000 0 1 88.9 8.8 15 10"}})},
  };
}

// ---- the fixture -----------------------------------------------------------------------------

class Sezioni : public percorsi::PercorsoRisultati {
 public:
  using PercorsoRisultati::Clic;
  using PercorsoRisultati::Grafica;
  TfrmMain* main = nullptr;

 protected:
  // A value typed into a geometry window reaches the model, its rule to
  // judge, once the user lets the stored analysis go.
  void SetUp() override {
    PercorsoRisultati::SetUp();
    ui.AnswerWhen("La modifica cancella", IDYES);
    ui.AnswerWhen("The change deletes", IDYES);
  }
};

void Menu(Sezioni& t, const percorsi::Voce& voce) { t.Clic(voce); }

void Grafica(Sezioni& t, QAction* TfrmGrafica::*vista) {
  TfrmGrafica* g = t.Grafica();
  ASSERT_NE(g, nullptr);
  kit::Click(percorsi::Bottone(g, g->*vista));
  QApplication::processEvents();
  kit::Click(percorsi::Bottone(g, g->btModFerro));
}

void TipoTirante(Sezioni& t) {
  t.Clic({"&Dati", "Tipologia Tiranti", "&Data", "Anchors tipology"});
  TfrmElencoTipiTiranti* elenco = frmElencoTipiTiranti.Get();
  ASSERT_NE(elenco, nullptr);
  elenco->findChild<ZUGrid*>()->SetCurrentDataRow(1);
  kit::Click(elenco->Button("btModifica"));
}

class DialogoCostruibile : public Sezioni, public ::testing::WithParamInterface<std::tuple<Caso, bool>> {};
class FileCostruibile : public Sezioni, public ::testing::WithParamInterface<Caso> {};

std::string Testo(const Messaggio& m, bool inglese) { return inglese ? m.en : m.it; }

// The dialog keeps the value out with the rule's message; a data window
// refuses its closing and the save command alike.
TEST_P(DialogoCostruibile, TheDialogRefusesWithTheRule) {
  // Named, not bound: a structured binding cannot be captured by the lambdas below with clang 14.
  const Caso& c = std::get<0>(GetParam());
  const bool inglese = std::get<1>(GetParam());
  TfrmMain& m = ApriParatiaIn(inglese, {.tipo = c.tipo}, c.prepara);
  const std::size_t prima = ui.Messages().size();
  std::vector<std::string> messaggi;
  const auto raccogli = [&] {
    for (std::size_t i = prima; i < ui.Messages().size(); ++i) messaggi.push_back(ui.Messages()[i].text);
  };
  const auto nelDialogo = [&c](QDialog& q) {
    kit::Show(q);
    auto& f = static_cast<TZUForm&>(q);
    c.dialogo.scrivi(f);
    EXPECT_EQ(kit::PressAccept(f), 0) << "the dialog stays";
    return kit::PressCancel(f);
  };
  if (!c.dialogo.finestraDati || c.dialogo.bottone) ui.QueueDialog(nelDialogo);
  c.dialogo.avvia(*this);
  QApplication::processEvents();
  if (c.dialogo.finestraDati) {
    QPointer<TZUForm> f;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->objectName() == QLatin1String(c.dialogo.finestraDati)) f = qobject_cast<TZUForm*>(w);
    ASSERT_NE(f, nullptr) << c.dialogo.finestraDati;
    kit::Show(*f);
    if (c.dialogo.bottone) {
      kit::Click(f->Button(c.dialogo.bottone));
      QApplication::processEvents();
    } else {
      c.dialogo.scrivi(*f);
      EXPECT_FALSE(f->close()) << "the window stays";
      raccogli();
      ASSERT_FALSE(messaggi.empty());
      if (!c.dialogo.intervallo) {
        EXPECT_EQ(messaggi.back(), Testo(c.regola, inglese));
        const std::size_t dopoChiusura = ui.Messages().size();
        Clic({"&File", "Salva", "&File", "Save "});
        ASSERT_EQ(ui.Messages().size(), dopoChiusura + 1) << "the save command is refused as the closing";
        EXPECT_EQ(ui.Messages().back().text, Testo(c.regola, inglese));
      }
    }
    if (f) f->Discard();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  if (messaggi.empty()) raccogli();
  ASSERT_FALSE(messaggi.empty()) << "no message";
  if (!c.dialogo.intervallo) {
    EXPECT_EQ(messaggi.back(), Testo(c.regola, inglese));
  }
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != &m && w->isVisible() && qobject_cast<TZUForm*>(w) && w->objectName() == "frmElencoTipiTiranti")
      w->close();
}

// Opened as saved, the checks have run on it: they fail with the value's
// error, and print "--" where it leaves nothing to print.
TEST_P(FileCostruibile, AStoredProjectFailsItsChecksAndPrintsDashes) {
  const Caso& c = GetParam();
  ApriParatia({.tipo = c.tipo}, [&c] {
    if (c.prepara) c.prepara();
    c.guasta();
    // Saved as the program keeps a project: its counts follow its values.
    RicontaDerivati();
  });
  ASSERT_TRUE(Lavoro.risultati);
  const std::vector<std::int32_t> codici = risultati_prova::CodiciErrori();
  if (c.errore) {
    EXPECT_NE(std::find(codici.begin(), codici.end(), c.errore), codici.end()) << ::testing::PrintToString(codici);
  }
  if (c.sezioneParatia) {
    EXPECT_FALSE(sezioni_prova::QualcheNodoVerificato());
  }
  if (c.sezioneMuro) {
    EXPECT_FALSE(sezioni_prova::QualcheNodoVerificato(true));
  }
  if (c.cordolo >= 0) {
    ASSERT_GT(RisCordoli.size(), std::size_t(c.cordolo));
    const ARMATURA_CORDOLO& a = RisCordoli[std::size_t(c.cordolo)];
    const double richiesto = MetodoVerifica.coeffSezione;
    EXPECT_FALSE(a.FSh > richiesto && a.FSTh > richiesto && a.FSv > richiesto && a.FSTv > richiesto)
        << a.FSh << " " << a.FSTh << " " << a.FSv << " " << a.FSTv;
    for (double v : {a.FSTh, a.FSTv, a.VR0h, a.VR1h, a.VR0v, a.VR1v}) EXPECT_FALSE(v < 0) << "a negative resistance";
  }
  Relazione.Combinazioni.Clear();
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) Relazione.Combinazioni.Add(1);
  risultati_prova::CapitoliProgrammaRegistrati capitoli;
  const std::string testo = capitoli_prova::Piano(capitoli_prova::RelazioneCompleta(false));
  static const std::regex negativo(R"(\t-\d)");
  std::smatch n;
  const std::string computo = risultati_prova::CapitoloComputo(testo);
  EXPECT_FALSE(std::regex_search(computo, n, negativo)) << computo;
  for (const std::string& riga : c.trattini) EXPECT_TRUE(capitoli_prova::Contiene(testo, riga));
  if (c.cordolo >= 0) {
    EXPECT_TRUE(capitoli_prova::Contiene(testo, "FST=--"));
  }
}

// The txt import refuses a file holding the value with the rule's message,
// and the program keeps the project it had.
TEST_P(FileCostruibile, TheTxtImportRefusesIt) {
  const Caso& c = GetParam();
  if (!c.importa) return;  // the old format has no such data
  Avvia();
  std::string testo = TestoImportazione();
  c.importa(testo);
  const std::string file = (lavori.Path() / "sezione.txt").string();
  WriteText(file, testo);
  const std::size_t prima = ui.Messages().size();
  const std::size_t richieste = ui.FileRequests().size();
  ui.QueueFileName(file);
  ui.QueueFileName(std::nullopt);
  Clic({"&File", "Importa file txt QOR 10", "&File", "Import file txt"});
  ASSERT_GT(ui.Messages().size(), prima) << "imported without a word";
  EXPECT_EQ(ui.Messages()[prima].text, c.regola.it);
  EXPECT_EQ(ui.FileRequests().size(), richieste + 1) << "the imported project was offered for saving";
}

// The unchanged import file is a section that can be built: imported, and
// offered for saving.
TEST_F(Sezioni, TheTestsImportFileIsImported) {
  Avvia();
  const std::string file = (lavori.Path() / "sezione.txt").string();
  WriteText(file, TestoImportazione());
  const std::size_t richieste = ui.FileRequests().size();
  ui.QueueFileName(file);
  ui.QueueFileName(std::nullopt);
  Clic({"&File", "Importa file txt QOR 10", "&File", "Import file txt"});
  EXPECT_EQ(ui.FileRequests().size(), richieste + 2);
  EXPECT_EQ(Tipologia.diametro, 60);
}

// A 20 cm square concrete head beam at a 15 cm cover: its two layers of
// bars cross.
void CordoloStretto() {
  Cordoli[0].Base = Cordoli[0].Altezza = Tipologia.baseCordolo = Tipologia.altezzaCordolo = 20;
  OpzioniArmature.copriferro = 15;
}

// The head beam switched on in a wall's window (or the stem it stood under
// taken off) comes into use as stored: one that cannot be built keeps the
// window open with the beam's rule.
TEST_F(Sezioni, AHeadBeamPutInUseKeepsToItsRule) {
  struct Interruttore {
    const char* nome;
    TipoProva tipo;
    const char* finestra;
    const char* casella;
    bool cordolo;  // the head beam's switch as stored
    int tiranti;   // anchor rows (a diaphragm's head beam switches only without them)
  };
  const Interruttore casi[] = {
      {"piles: head beam on", TipoProva::Pali, "frmPaliMicropali", "CbCordolo", false, 2},
      {"piles: stem off", TipoProva::PaliConMuro, "frmPaliMicropali", "CbMuro", true, 2},
      {"diaphragm: head beam on", TipoProva::Setto, "frmSetto", "CbCordolo", false, 0},
  };
  bool avviato = false;
  for (const Interruttore& c : casi) {
    SCOPED_TRACE(c.nome);
    const auto prepara = [&c] {
      CordoloStretto();
      Tipologia.cordolo = c.cordolo ? 1 : 0;
    };
    if (avviato) RiapriParatia({.tipo = c.tipo, .fileTiranti = c.tiranti}, prepara);
    else ApriParatia({.tipo = c.tipo, .fileTiranti = c.tiranti}, prepara);
    avviato = true;
    Clic({"&Geometria", "Geometria", "&Geometry", "Wall Geometry"});
    QPointer<TZUForm> g;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->objectName() == QLatin1String(c.finestra)) g = qobject_cast<TZUForm*>(w);
    ASSERT_NE(g, nullptr);
    kit::Show(*g);
    const std::size_t messaggi = ui.Messages().size();
    for (QTabWidget* schede = g->Pages(); schede;) {
      for (int k = 0; k < schede->count(); ++k)
        if (schede->widget(k)->isAncestorOf(g->Check(c.casella))) schede->setCurrentIndex(k);
      break;
    }
    kit::Click(g->Check(c.casella));
    EXPECT_FALSE(g->close()) << "the window stays";
    EXPECT_GT(ui.Messages().size(), messaggi) << "taken";
    if (ui.Messages().size() > messaggi) {
      EXPECT_EQ(ui.Messages().back().text, kCordoloCopriferro.it);
    }
    if (g) g->Discard();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// A change of the wall's type takes its sizes as they stand, and a switch
// of a design to checking the height above ground plus the embedment: one
// that leaves a section or an element no one can build is refused with the
// rule's message, and the wall keeps its type and its problem.
TEST_F(Sezioni, ASwitchOfTheWallTypeKeepsToTheRules) {
  struct Cambio {
    const char* nome;
    TipoProva da;
    std::function<void()> prepara;
    int tipo;                 // the item clicked
    const char* regola;       // null: taken
    int problema = -1;        // the problem's item clicked; -1 none
  };
  // A design 7 m above ground, `infissione` m embedded once checked.
  const auto progetto = [](double infissione, std::function<void()> poi) {
    return [=] {
      Lavoro.tipoProblema = PROBLEMA_PROGETTO;
      Dimensioni.infissione = infissione;
      poi();
    };
  };
  const std::vector<Cambio> cambi = {
      // A 15 m head beam stands on nothing under micropiles; piles under it have -3 m.
      {"micropiles to piles under a beam taller than the wall", TipoProva::Micropali,
       [] { Cordoli[0].Altezza = Tipologia.altezzaCordolo = 1500; }, PARATIA_PALI,
       "L'altezza del cordolo in testa deve essere minore dell'altezza della paratia"},
      {"piles to a 60 cm diaphragm at a 35 cm cover", TipoProva::Pali,
       [] {
         Tipologia.spessore = 0.6;
         OpzioniArmature.copriferro = 35;
       },
       PARATIA_SETTO, kSettoCopriferro.it},
      // A T has no head beam: piles put the stored one in use.
      {"a T to piles under a 20 cm head beam at a 15 cm cover", TipoProva::SezioneT, CordoloStretto,
       PARATIA_PALI, kCordoloCopriferro.it},
      {"micropiles to piles under a 60 cm beam", TipoProva::Micropali, {}, PARATIA_PALI, nullptr},
      {"piles to a 60 cm diaphragm at a 3 cm cover", TipoProva::Pali, [] { Tipologia.spessore = 0.6; },
       PARATIA_SETTO, nullptr},
      // The stem and its plinth stand 8.8 m on a wall 8 m high once checked.
      {"a design under an 8 m stem checked 8 m high", TipoProva::PaliConMuro,
       progetto(1, [] { Muro.altezza = 8; }), PARATIA_PALI,
       "L'altezza del muro in testa con la sua fondazione deve essere minore dell'altezza della paratia",
       PROBLEMA_VERIFICA},
      {"a diaphragm's design under its 80 cm head beam checked 70 cm high", TipoProva::Setto,
       progetto(0.2, [] { Dimensioni.altezzaFuoriTerra = 0.5; }), PARATIA_SETTO,
       "L'altezza del cordolo in testa deve essere minore dell'altezza della paratia", PROBLEMA_VERIFICA},
      {"a design under a 2.5 m stem checked 8 m high", TipoProva::PaliConMuro, progetto(1, [] {}), PARATIA_PALI,
       nullptr, PROBLEMA_VERIFICA},
  };
  // The switch takes the stored analysis: the user lets it go.
  ui.AnswerWhen("La modifica cancella", IDYES);
  const auto detti = [this] {
    std::vector<std::string> t;
    for (const auto& m : ui.Messages())
      if (m.text.rfind("La modifica cancella", 0) != 0) t.push_back(m.text);
    return t;
  };
  bool avviato = false;
  for (const Cambio& c : cambi) {
    SCOPED_TRACE(c.nome);
    if (avviato) RiapriParatia({.tipo = c.da}, c.prepara);
    else ApriParatia({.tipo = c.da}, c.prepara);
    avviato = true;
    const std::int32_t prima = Tipologia.tipo;
    const std::int32_t problemaPrima = Lavoro.tipoProblema;
    const std::size_t messaggi = detti().size();
    ui.QueueDialog([&c](QDialog& d) {
      kit::Show(d);
      auto& f = static_cast<TZUForm&>(d);
      kit::ChooseItem(f.Radio("RgTipo"), c.tipo);
      if (c.problema >= 0) kit::ChooseItem(f.Radio("RgProblema"), c.problema);
      const int esito = kit::PressAccept(f);
      return d.isVisible() ? kit::PressCancel(f) : esito;
    });
    Clic({"&Geometria", "Tipologia", "&Geometry", "Tipology"});
    QApplication::processEvents();
    if (c.regola) {
      EXPECT_GT(detti().size(), messaggi) << "taken";
      if (detti().size() > messaggi) {
        EXPECT_EQ(detti().back(), c.regola);
      }
      EXPECT_EQ(Tipologia.tipo, prima);
      EXPECT_EQ(Lavoro.tipoProblema, problemaPrima);
    } else {
      EXPECT_EQ(detti().size(), messaggi) << "refused";
      EXPECT_EQ(Tipologia.tipo, c.tipo);
      if (c.problema >= 0) {
        EXPECT_EQ(Lavoro.tipoProblema, c.problema);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Tutti, DialogoCostruibile, ::testing::Combine(::testing::ValuesIn(Casi()), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Caso, bool>>& info) {
                           return std::string(std::get<0>(info.param).nome) +
                                  (std::get<1>(info.param) ? "_en" : "_it");
                         });
INSTANTIATE_TEST_SUITE_P(Tutti, FileCostruibile, ::testing::ValuesIn(Casi()),
                         [](const ::testing::TestParamInfo<Caso>& info) { return info.param.nome; });

}  // namespace test_SezioniCostruibili
