#include "model/SezioneCostruibile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ModelTestUtil.h"
#include "tests/fixture/ProgettoDiProva.h"
#include "foundation/Zu_lingua.h"
#include "model/Armatura.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/Materiali.h"
#include "model/Puntoni.h"
#include "model/Quantita.h"
#include "model/RisultatiMemorizzati.h"
#include "model/StatoModello.h"
#include "model/Tiranti.h"
#include "model/Tipologia.h"
#include "model/U_check.h"
#include "foundation/U_errori.h"

namespace test_SezioneCostruibile {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One stretch of n bars of phi mm on each face, stirrups of 10 mm.
void Tratto(std::int32_t n, double phi, std::int32_t nInf, double phiInf) {
  ArmaturaParatia = ARMATURA_PARATIA();
  ArmaturaParatia.nTratti = 1;
  ArmaturaParatia.nFerri[0] = n;
  ArmaturaParatia.diametro[0] = phi;
  ArmaturaParatia.nFerriInf[0] = nInf;
  ArmaturaParatia.diametroInf[0] = phiInf;
  ArmaturaParatia.diametroStaffe[0] = 10;
}

// A pile D (cm) under a cover of 3 cm with n bars of 24 mm, in one row of
// piles that touch, under a head beam as wide.
void Palo(double D, std::int32_t n) {
  Tipologia.tipo = PARATIA_PALI;
  Tipologia.diametro = D;
  Tipologia.baseCordolo = D;
  for (CORDOLO& c : Cordoli) c.Base = std::max(c.Base, D);
  Tipologia.interasse = D / 100;
  Tipologia.nFile = 1;
  OpzioniArmature.copriferro = 3;
  Tratto(n, 24, 0, 0);
}

// A diaphragm 80 cm thick, n bars of 24 mm a face, the cover c.
void Setto(std::int32_t n, double c) {
  Tipologia.tipo = PARATIA_SETTO;
  Tipologia.spessore = 0.8;
  OpzioniArmature.copriferro = c;
  Tratto(n, 24, n, 24);
}

// The tests' T: flange 250 x 40, web 60, height 150.
void SezioneT(std::int32_t n, std::int32_t nInf, double c) {
  Tipologia.tipo = PARATIA_T;
  Tipologia.larghezzaAla = 250;
  Tipologia.spessoreAla = 40;
  Tipologia.spessoreAnima = 60;
  Tipologia.altezzaT = 150;
  OpzioniArmature.copriferro = c;
  Tratto(n, 24, nInf, 24);
}

void Micropalo(double tubo, double spessore) {
  Tipologia.tipo = PARATIA_MICROPALI;
  Tipologia.diametro = 25;
  OpzioniArmature.diametroTubolare = tubo;
  OpzioniArmature.spessoreTubolare = spessore;
}

struct Caso {
  const char* nome;
  std::function<void()> prepara;
  std::int32_t errore;  // -1: the section can be built
  const char* messaggio = "";
};

// Each rule just inside and just past its edge: bars that touch fit.
TEST(SezioneCostruibile, EachWallKindAtTheEdgeOfItsRule) {
  const char* anello = "Il copriferro e le staffe non lasciano posto alle armature nel palo";
  const char* palo = "I ferri longitudinali non entrano affiancati nel palo";
  const char* foro = "Il diametro esterno del tubolare deve essere minore del diametro di perforazione";
  const char* strati = "Al copriferro dato le armature delle due facce non entrano nello spessore della paratia";
  const char* metro = "I ferri di una faccia non entrano affiancati in un metro di paratia";
  const char* stratiT = "Al copriferro dato le armature delle due facce non entrano nell'altezza della sezione a T";
  const char* ferriT = "I ferri non entrano affiancati nell'ala o nell'anima della sezione a T";
  const char* staffe = "Il passo delle staffe è minore del loro diametro";
  const char* faccia = "Al copriferro dato le armature escono dallo spessore della paratia";
  const char* bracci = "I bracci delle staffe non entrano affiancati in un metro di paratia";
  const Caso casi[] = {
      {"pile D80 with 10 bars", [] { Palo(80, 10); }, -1},
      // The ring: 40 - c - 1 - 1.2 cm.
      {"pile with a ring of 1 mm", [] {
         Palo(80, 1);
         OpzioniArmature.copriferro = 37.7;
       }, -1},
      {"pile cover that leaves the ring nothing", [] {
         Palo(80, 1);
         OpzioniArmature.copriferro = 38;
       }, 1122, anello},
      {"pile cover 60 in D80", [] {
         Palo(80, 10);
         OpzioniArmature.copriferro = 60;
       }, 1122, anello},
      // A ring of 2.4 cm holds six 24 mm bars touching, not seven.
      {"six bars touching on their ring", [] { Palo(15.2, 6); }, -1},
      {"seven bars on that ring", [] { Palo(15.2, 7); }, 1122, palo},
      {"D20 with 20 bars of 40", [] {
         Palo(20, 20);
         ArmaturaParatia.diametro[0] = 40;
       }, 1122, palo},
      {"pile before the design, by the options' diameters", [] {
         Palo(80, 0);
         ArmaturaParatia.nTratti = 0;
         OpzioniArmature.copriferro = 39;
       }, 1122, anello},
      {"pile cover NaN", [] {
         Palo(80, 10);
         OpzioniArmature.copriferro = kNaN;
       }, 1122, anello},
      {"tube 249.9 mm in a 25 cm hole", [] { Micropalo(249.9, 8.8); }, -1},
      {"tube 250 mm in a 25 cm hole", [] { Micropalo(250, 8.8); }, 1122, foro},
      {"tube without a bore", [] { Micropalo(88.8, 44.4); }, 1116,
       "Lo spessore del tubolare deve essere minore della metà del diametro esterno"},
      {"tube without a wall", [] { Micropalo(88.8, 0); }, 1116,
       "Lo spessore del tubolare deve essere maggiore di zero"},
      // 80 - 2 x 38.8 leaves the 2.4 cm the two half bars take.
      {"diaphragm layers touching", [] { Setto(10, 38.8); }, -1},
      {"diaphragm layers crossing", [] { Setto(10, 38.9); }, 1123, strati},
      {"diaphragm cover 60 in 80", [] { Setto(10, 60); }, 1123, strati},
      {"diaphragm 41 bars of 24 in a metre", [] { Setto(41, 4); }, -1},
      {"diaphragm 42 bars of 24 in a metre", [] { Setto(42, 4); }, 1123, metro},
      {"T as the tests have it", [] { SezioneT(10, 10, 3); }, -1},
      {"T flange at the height", [] {
         SezioneT(10, 10, 3);
         Tipologia.spessoreAla = 150;
       }, 1121, "Lo spessore dell'ala deve essere minore dell'altezza totale"},
      {"T layers touching", [] { SezioneT(10, 10, 73.8); }, -1},
      {"T layers crossing", [] { SezioneT(10, 10, 73.9); }, 1123, stratiT},
      {"T web with 25 bars of 24", [] { SezioneT(10, 25, 3); }, -1},
      {"T web with 26 bars of 24", [] { SezioneT(10, 26, 3); }, 1123, ferriT},
      {"T flange with 105 bars of 24", [] { SezioneT(105, 10, 3); }, 1123, ferriT},
      {"steel wall", [] {
         Tipologia.tipo = PARATIA_ACCIAIO;
         OpzioniArmature.copriferro = 100;
       }, -1},
      // The stirrups of 10 mm along the pile every cm and less.
      {"pile stirrups every 1 cm", [] {
         Palo(80, 10);
         ArmaturaParatia.passoStaffe[0] = 1;
       }, -1},
      {"pile stirrups of 12 mm every 1 cm", [] {
         Palo(80, 10);
         ArmaturaParatia.passoStaffe[0] = 1;
         ArmaturaParatia.diametroStaffe[0] = 12;
       }, 1122, staffe},
      // A cover to the bar centres of 1.2 cm holds bars of 24 mm.
      {"diaphragm cover at the bars' radius", [] { Setto(10, 1.2); }, -1},
      {"diaphragm bars out of their face", [] { Setto(10, 1.1); }, 1123, faccia},
      {"diaphragm 10 legs of 10 mm in its metre", [] {
         Setto(10, 4);
         ArmaturaParatia.bracci[0] = 10;
       }, -1},
      {"diaphragm 101 legs", [] {
         Setto(10, 4);
         ArmaturaParatia.bracci[0] = 101;
       }, 1123, bracci},
      {"diaphragm before the design: 100 legs of 10 mm", [] {
         Setto(0, 4);
         ArmaturaParatia.nTratti = 0;
         OpzioniArmature.bracciStaffe = 100;
       }, -1},
      {"diaphragm before the design: 100 legs of 12 mm", [] {
         Setto(0, 4);
         ArmaturaParatia.nTratti = 0;
         OpzioniArmature.bracciStaffe = 100;
         OpzioniArmature.diametroStaffe = 12;
       }, 1123, bracci},
      {"T bars out of their face", [] { SezioneT(10, 10, 1.1); }, 1123,
       "Al copriferro dato le armature escono dalla sezione a T"},
      {"T web as wide as its flange", [] {
         SezioneT(10, 10, 3);
         Tipologia.spessoreAnima = 250;
       }, -1},
      {"T web wider than its flange", [] {
         SezioneT(10, 10, 3);
         Tipologia.spessoreAnima = 250.1;
       }, 1121, "Lo spessore dell'anima non può superare la larghezza dell'ala"},
      // At a cover of 38.8 the 24 mm bars still lie in the 40 cm flange,
      // 100 of them across its 250 cm; at 45 they lie in the 60 cm web.
      {"T flange face in the flange, 100 bars of 24", [] { SezioneT(100, 10, 38.8); }, -1},
      {"T flange face under the flange, 25 bars of 24", [] { SezioneT(25, 10, 45); }, -1},
      {"T flange face under the flange, 26 bars of 24", [] { SezioneT(26, 10, 45); }, 1123, ferriT},
      {"T 60 legs of 10 mm in its 60 cm web", [] {
         SezioneT(10, 10, 3);
         ArmaturaParatia.bracci[0] = 60;
       }, -1},
      {"T 61 legs", [] {
         SezioneT(10, 10, 3);
         ArmaturaParatia.bracci[0] = 61;
       }, 1123, "I bracci delle staffe non entrano affiancati nell'anima della sezione a T"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    RipristinaModello();
    c.prepara();
    const std::optional<Impedimento> i = ImpedimentoParatia();
    if (c.errore < 0) {
      EXPECT_FALSE(i) << i->it;
      continue;
    }
    ASSERT_TRUE(i);
    EXPECT_EQ(i->errore, c.errore);
    EXPECT_EQ(i->it, c.messaggio);
    EXPECT_FALSE(i->en.empty());
  }
  RipristinaModello();
}

// Only the stretches asked for count: a dialog whose cut adds or drops one
// is judged on what it will store.
TEST(SezioneCostruibile, TheStretchesADialogWillStore) {
  RipristinaModello();
  Palo(80, 10);
  ArmaturaParatia.nFerri[1] = 200;
  ArmaturaParatia.diametro[1] = 24;
  ArmaturaParatia.diametroStaffe[1] = 10;
  EXPECT_FALSE(ImpedimentoParatia());
  EXPECT_FALSE(ImpedimentoParatiaTratti(1));
  ASSERT_TRUE(ImpedimentoParatiaTratti(2));
  EXPECT_EQ(ImpedimentoParatiaTratti(2)->errore, 1122);
  RipristinaModello();
}

TEST(SezioneCostruibile, ACappingBeamHoldsItsBarsAtTheCovers) {
  const std::string piccolo = "Il cordolo n° 3 è troppo piccolo per le sue armature al copriferro dato";
  const std::string ferri = "Le armature del cordolo n° 3 non entrano affiancate nella sua sezione";
  const std::string bracci = "I bracci delle staffe del cordolo n° 3 non entrano affiancati nella sua sezione";
  struct CasoCordolo {
    const char* nome;
    std::function<void(CORDOLO&, ARMATURA_CORDOLO&)> prepara;
    std::string messaggio;  // empty: it can be built
    bool senzaArmatura = false;
  };
  // The corner bars' centres lie at the cover of 3: 24 cm between them.
  const CasoCordolo casi[] = {
      {"30 x 30 with 13 bars of 20 a side, touching", [](CORDOLO&, ARMATURA_CORDOLO& a) { a.nv = 13; }, ""},
      {"30 x 30 with 14 bars of 20 a side", [](CORDOLO&, ARMATURA_CORDOLO& a) { a.nv = 14; }, ferri},
      {"14 horizontal bars of 16 between the corners, touching", [](CORDOLO&, ARMATURA_CORDOLO& a) { a.nh = 14; },
       ""},
      {"15 between the corners", [](CORDOLO&, ARMATURA_CORDOLO& a) { a.nh = 15; }, ferri},
      // 7.6 - 2 x 3 leaves the 1.6 cm of the two half bars.
      {"7.6 high at a cover of 3", [](CORDOLO& c, ARMATURA_CORDOLO& a) {
         c.Altezza = 7.6;
         a.nv = 2;
         a.dv = 16;
       }, ""},
      {"a bar between the corners of a side 7.6 high", [](CORDOLO& c, ARMATURA_CORDOLO& a) {
         c.Altezza = 7.6;
         a.nv = 3;
         a.dv = 16;
       }, ferri},
      {"7.5 high", [](CORDOLO& c, ARMATURA_CORDOLO& a) {
         c.Altezza = 7.5;
         a.nv = 2;
         a.dv = 16;
       }, piccolo},
      {"a steel beam without a modulus", [](CORDOLO& c, ARMATURA_CORDOLO&) {
         c.Materiale = CORDOLO_ACCIAIO;
         c.ModuloResistenza = -600;
       }, "Cordolo n° 3 - Modulo di resistenza: il valore deve essere maggiore di zero"},
      {"a steel beam of no area", [](CORDOLO& c, ARMATURA_CORDOLO&) {
         c.Materiale = CORDOLO_ACCIAIO;
         c.Area = 0;
       }, "Cordolo n° 3 - Area: il valore deve essere maggiore di zero"},
      {"a concrete beam's area is not read", [](CORDOLO& c, ARMATURA_CORDOLO&) { c.Area = kNaN; }, ""},
      {"bars of no diameter", [](CORDOLO&, ARMATURA_CORDOLO& a) { a.dh = 0; },
       "Armature del cordolo n° 3 - Diametro ferri lati orizzontali: il valore deve essere maggiore di zero"},
      {"a negative count between the corners", [](CORDOLO&, ARMATURA_CORDOLO& a) { a.nh = -1; },
       "Armature del cordolo n° 3 - Ferri lati orizzontali: il valore non può essere negativo"},
      {"the beams' cover at the height", [](CORDOLO&, ARMATURA_CORDOLO&) { OpzioniArmature.copriferroMuro = 30; },
       piccolo},
      {"5 high without a reinforcement, by the options' bars", [](CORDOLO& c, ARMATURA_CORDOLO&) { c.Altezza = 5; },
       piccolo, true},
      {"steel", [](CORDOLO& c, ARMATURA_CORDOLO&) {
         c.Materiale = CORDOLO_ACCIAIO;
         c.Altezza = 1;
       }, ""},
      {"steel drawn with no size, as the old release stored it", [](CORDOLO& c, ARMATURA_CORDOLO&) {
         c.Materiale = CORDOLO_ACCIAIO;
         c.Base = c.Altezza = 0;
       }, ""},
      {"concrete of no height", [](CORDOLO& c, ARMATURA_CORDOLO&) { c.Altezza = 0; },
       "Cordolo n° 3 - Altezza: il valore deve essere maggiore di zero"},
      // Legs of 10 mm: 30 across the base and 30 across the height fit.
      {"30 legs each way", [](CORDOLO&, ARMATURA_CORDOLO& a) { a.Nbv = a.Nbh = 30; }, ""},
      {"31 legs across the base", [](CORDOLO&, ARMATURA_CORDOLO& a) { a.Nbv = 31; }, bracci},
      {"31 legs across the height", [](CORDOLO& c, ARMATURA_CORDOLO& a) {
         c.Base = 40;
         a.Nbh = 31;
       }, bracci},
      {"9 + 9 legs of 30 mm on 20 x 20", [](CORDOLO& c, ARMATURA_CORDOLO& a) {
         c.Base = c.Altezza = 20;
         a.Nbv = a.Nbh = 9;
         a.dst = 30;
       }, bracci},
      {"the options' 100 legs before the design", [](CORDOLO&, ARMATURA_CORDOLO&) {
         OpzioniArmature.bracciStaffeMuro = 100;
       }, bracci, true},
      {"stirrups of 10 mm every 0.9 cm", [](CORDOLO&, ARMATURA_CORDOLO& a) { a.sst = 0.9; },
       "Il passo delle staffe del cordolo n° 3 è minore del loro diametro"},
      {"bars of 20 mm at a cover of 0.9", [](CORDOLO&, ARMATURA_CORDOLO&) { OpzioniArmature.copriferro = 0.9; },
       "Al copriferro dato le armature del cordolo n° 3 escono dalla sua sezione"},
  };
  for (const CasoCordolo& c : casi) {
    SCOPED_TRACE(c.nome);
    RipristinaModello();
    CORDOLO cordolo;
    cordolo.Base = cordolo.Altezza = 30;
    ARMATURA_CORDOLO a;
    a.nv = 4;
    a.dv = 20;
    a.nh = 3;
    a.dh = 16;
    a.dst = 10;
    a.Nbv = a.Nbh = 2;
    a.sst = 20;
    c.prepara(cordolo, a);
    const std::optional<Impedimento> i = ImpedimentoCordolo(cordolo, c.senzaArmatura ? nullptr : &a, 3);
    EXPECT_EQ(i ? i->it : "", c.messaggio);
    if (i) {
      EXPECT_EQ(i->errore, 1107);
    }
  }
  RipristinaModello();
}

TEST(SezioneCostruibile, AStemStandsOnItsPlinth) {
  const std::string novanta = "L'inclinazione del paramento deve essere minore di 90°";
  const std::string negativa = "L'inclinazione del paramento non può essere negativa";
  const std::string base = "Lo spessore del paramento alla base deve essere maggiore di zero";
  const std::string plinto = "La larghezza della fondazione non può essere minore della base del paramento";
  const std::string strati =
      "Al copriferro dato le armature delle due facce non entrano nello spessore del paramento";
  struct CasoMuro {
    const char* nome;
    std::function<void(MURO&)> prepara;
    std::string messaggio;
  };
  // The stem 2.5 m high, 0.40 m at the top, on a plinth 1 m wide.
  const CasoMuro casi[] = {
      {"upright", [](MURO&) {}, ""},
      {"faces at 0", [](MURO& m) { m.inclinazioneEsterna = m.inclinazioneInterna = 0; }, ""},
      {"a face at -0.01", [](MURO& m) { m.inclinazioneInterna = -0.01; }, negativa},
      {"a face at -80", [](MURO& m) { m.inclinazioneEsterna = -80; }, negativa},
      {"a face at 90", [](MURO& m) { m.inclinazioneEsterna = 90; }, novanta},
      {"a face NaN", [](MURO& m) { m.inclinazioneEsterna = kNaN; }, novanta},
      {"no thickness at all", [](MURO& m) { m.spessoreTesta = 0; }, base},
      // The options' bars of 16 mm at a cover of 3 cm.
      {"a point at the top, no room for the two layers there", [](MURO& m) {
         m.spessoreTesta = 0;
         m.inclinazioneEsterna = 5;
       }, strati},
      {"plinth as wide as the base", [](MURO& m) { m.larghezzaFondazione = 0.4; }, ""},
      {"plinth narrower than the base", [](MURO& m) { m.larghezzaFondazione = 0.39; }, plinto},
      {"a face at 88.9 on a plinth 1.6 wide", [](MURO& m) {
         m.inclinazioneEsterna = 88.9;
         m.larghezzaFondazione = 1.6;
       }, plinto},
  };
  for (const CasoMuro& c : casi) {
    SCOPED_TRACE(c.nome);
    MURO m;
    m.larghezzaFondazione = 1;
    c.prepara(m);
    m.CalcolaSpessoreBase();
    const std::optional<Impedimento> i = ImpedimentoMuro(m);
    EXPECT_EQ(i ? i->it : "", c.messaggio);
    if (i) {
      EXPECT_EQ(i->errore, 1121);
    }
    // An outline is drawn for a stem whose faces leave it one, even one
    // without a base or on a plinth too narrow.
    EXPECT_EQ(m.IsParamentoValido() != 0, c.messaggio != novanta && c.messaggio != negativa);
  }
}

// The tests' stem, 42 cm thick, with a vertical bar of 16 mm up each face
// at the stem's cover (to the bar centres).
TEST(SezioneCostruibile, AStemHoldsItsBarsAtItsCover) {
  const std::string fuori = "Al copriferro dato le armature del muro escono dal calcestruzzo";
  const std::string strati =
      "Al copriferro dato le armature delle due facce non entrano nello spessore del paramento";
  struct CasoFerri {
    const char* nome;
    double copriferro;
    double diametro;  // mm, of the uphill face's bar
    std::int32_t sagoma = 2;
    std::string messaggio;
  };
  // 42 - 2 x 20 leaves the 1.6 cm the two half bars take.
  const CasoFerri casi[] = {
      {"cover 3", 3, 16, 2, ""},
      {"cover 20, the layers touching", 20, 16, 2, ""},
      {"cover 20.3, the layers crossing", 20.3, 16, 2, strati},
      {"cover 45, past half the stem", 45, 16, 2, strati},
      {"a bar of 60 mm at a cover of 3, at the face", 3, 60, 7, ""},
      {"a bar of 62 mm at a cover of 3", 3, 62, 2, fuori},
      {"a bar of 999 mm", 3, 999, 7, fuori},
      {"distribution bars are laid by count", 3, 999, 4, ""},
  };
  for (const CasoFerri& c : casi) {
    SCOPED_TRACE(c.nome);
    RipristinaModello();
    Muro.spessoreTesta = 0.42;
    Muro.larghezzaFondazione = 1;
    Muro.CalcolaSpessoreBase();
    OpzioniArmature.copriferroMuro = c.copriferro;
    FERRO_MURO ferro;
    ferro.sagoma = 3;
    ferro.diametro = 16;
    AggiungiFerroMuro(ferro);
    ferro.sagoma = c.sagoma;
    ferro.diametro = c.diametro;
    AggiungiFerroMuro(ferro);
    const std::optional<Impedimento> i = ImpedimentoMuro(Muro);
    EXPECT_EQ(i ? i->it : "", c.messaggio);
    if (i) {
      EXPECT_EQ(i->errore, 1121);
    }
  }
  RipristinaModello();
}

// Every stem bar the bill prices is a count per metre of wall, laid side by
// side in the metre the stem is checked and priced on. Whatever its shape
// (the ten of the stem's schedule) and diameter, the count that fills the
// metre is taken and one bar more is refused exactly when the bill prices
// the shape, which then prices the stem "--".
TEST(SezioneCostruibile, EveryPricedStemBarFitsItsMetre) {
  constexpr std::int32_t kSagome = 10;
  for (std::int32_t sagoma = 0; sagoma < kSagome; ++sagoma)
    for (double phi : {8.0, 16.0, 40.0}) {
      SCOPED_TRACE("shape " + std::to_string(sagoma) + ", " + std::to_string(phi) + " mm");
      RipristinaModello();
      Muro.spessoreTesta = 0.42;
      Muro.larghezzaFondazione = 1;
      Muro.CalcolaSpessoreBase();
      OpzioniArmature.copriferroMuro = 3;
      FERRO_MURO ferro;
      ferro.sagoma = sagoma;
      ferro.diametro = phi;
      ferro.nTondini = 1;
      ferro.nVertici = 2;
      ferro.vertici[1] = {0, -100};  // a metre down the stem
      AggiungiFerroMuro(ferro);
      const bool prezzato = AcciaioMuroMetro() > 0;
      const std::int32_t pieno = std::int32_t(std::floor(1000 / phi + 1e-9));
      FerriMuro[0].nTondini = pieno;
      EXPECT_FALSE(ImpedimentoMuro(Muro)) << pieno << " bars fill the metre";
      FerriMuro[0].nTondini = pieno + 1;
      const std::optional<Impedimento> i = ImpedimentoMuro(Muro);
      EXPECT_EQ(i.has_value(), prezzato) << pieno + 1 << " bars";
      if (prezzato) {
        EXPECT_TRUE(std::isnan(AcciaioMuroMetro()));
      }
    }
  RipristinaModello();
}

// Each kind's write: refused, the whole model is as it was (a bar added
// inside the write included) and the rule's refusal is returned; taken,
// the values stay and the rule holds.
TEST(SezioneCostruibile, AKindsWriteKeepsItsRuleOrChangesNothing) {
  struct CasoScrittura {
    const char* nome;
    std::function<std::optional<Impedimento>()> scrivi;
    const char* rifiuto;  // none: taken
  };
  const auto muro = [](std::function<void()> f) { return [f] { return ScriviMuro(f); }; };
  const auto paratia = [](std::function<void()> f) { return [f] { return ScriviParatia(f); }; };
  const char* metro = "I ferri del muro non entrano affiancati in un metro di paramento";
  const CasoScrittura casi[] = {
      {"62 bars of 16 mm, a metre", muro([] { FerriMuro[0].nTondini = 62; }), nullptr},
      {"99 hairpins of 40 mm", muro([] {
         FerriMuro[0].sagoma = 0;
         FerriMuro[0].nTondini = 99;
         FerriMuro[0].diametro = 40;
       }), metro},
      {"a bar added that does not fit", muro([] {
         FERRO_MURO f = FerriMuro[0];
         f.nTondini = 70;
         AggiungiFerroMuro(f);
       }), metro},
      {"the stem's cover past half the stem", muro([] { OpzioniArmature.copriferroMuro = 100; }),
       "Al copriferro dato le armature delle due facce non entrano nello spessore del paramento"},
      {"a third staggered row 58 cm from the first", paratia([] { Tipologia.nFile = 3; }), "Errore interasse"},
      {"a third staggered row 60 cm from the first", paratia([] {
         Tipologia.nFile = 3;
         Tipologia.interasseFile = 0.30;
       }), nullptr},
      {"a third row past the plinth", paratia([] {
         Tipologia.nFile = 3;
         Tipologia.interasseFile = 0.31;
       }), "La larghezza della fondazione del muro è minore dell'ingombro delle file di pali"},
  };
  for (const CasoScrittura& c : casi) {
    SCOPED_TRACE(c.nome);
    RipristinaModello();
    Palo(60, 8);
    Tipologia.interasse = 1.2;
    Tipologia.nFile = 2;
    Tipologia.interasseFile = 0.29;
    Tipologia.allineamento = FILE_SFALSATE;
    Tipologia.muro = 1;
    Muro.spessoreTesta = 0.42;
    Muro.larghezzaFondazione = 1.2;
    Muro.CalcolaSpessoreBase();
    FERRO_MURO ferro;
    ferro.sagoma = 2;
    ferro.nTondini = 5;
    AggiungiFerroMuro(ferro);
    ASSERT_FALSE(ImpedimentoParatia());
    ASSERT_FALSE(ImpedimentoMuro(Muro));
    const StatoModello prima = StatoModello::Cattura();
    const std::optional<Impedimento> i = c.scrivi();
    EXPECT_EQ(i ? i->it : "", c.rifiuto ? c.rifiuto : "");
    if (i) {
      EXPECT_EQ(StatoModello::Cattura().Differenze(prima), std::vector<std::string>{});
    } else {
      EXPECT_NE(StatoModello::Cattura(), prima);
      EXPECT_FALSE(ImpedimentoParatia());
      EXPECT_FALSE(ImpedimentoMuro(Muro));
    }
  }
  RipristinaModello();
}

// What the options lay once a change of them has cleared the design: the
// wall's and the beams' bars from the options; the stem keeps the bars the
// user drew, and takes the options' only without them.
TEST(SezioneCostruibile, TheOptionsLayTheSectionsOnceTheDesignIsCleared) {
  RipristinaModello();
  Setto(10, 4);
  OpzioniArmature.bracciStaffe = 100;
  OpzioniArmature.diametroStaffe = 12;
  EXPECT_FALSE(ImpedimentoParatia()) << "the stretch's two legs";
  ASSERT_TRUE(ImpedimentoOpzioniArmature());
  EXPECT_EQ(ImpedimentoOpzioniArmature()->it, "I bracci delle staffe non entrano affiancati in un metro di paratia");

  RipristinaModello();
  Palo(80, 10);
  Tipologia.muro = 1;
  Muro.spessoreTesta = 0.08;
  Muro.larghezzaFondazione = 1;
  Muro.CalcolaSpessoreBase();
  FERRO_MURO ferro;
  ferro.sagoma = 2;
  ferro.diametro = 16;
  AggiungiFerroMuro(ferro);
  OpzioniArmature.diametroFerriMuro = 24;
  EXPECT_FALSE(ImpedimentoMuro(Muro)) << "8 - 2 x 3 holds the bars of 16 mm";
  EXPECT_FALSE(ImpedimentoOpzioniArmature()) << "the bars drawn stay; the options' 24 mm lay none of them";
  EliminaFerroMuro(0);
  ASSERT_TRUE(ImpedimentoOpzioniArmature()) << "without bars, the options' 24 mm";
  EXPECT_EQ(ImpedimentoOpzioniArmature()->errore, 1121);

  RipristinaModello();
  Palo(80, 10);
  InitCordoli(1);
  OpzioniArmature.bracciStaffeMuro = 100;
  ASSERT_TRUE(ImpedimentoOpzioniArmature()) << "the head beam without a record, by the options' legs";
  EXPECT_EQ(ImpedimentoOpzioniArmature()->errore, 1107);
  RipristinaModello();
}

// Holes of 15 cm.
TEST(SezioneCostruibile, AnAnchorTendonFitsItsHole) {
  const std::string tubo = "Il diametro esterno del tubolare deve essere minore del diametro di perforazione";
  const std::string tondini = "I tondini non entrano nel diametro di perforazione";
  const std::string trefoli = "I trefoli non entrano nel diametro di perforazione";
  const struct {
    const char* nome;
    std::int32_t tipo;
    double diametro, spessore;  // mm; rods: their diameter and count
    std::string messaggio;
  } casi[] = {
      {"tube 149.9 mm", TIRANTE_PASSIVO_TUBOLARE, 149.9, 8.8, ""},
      {"tube 150 mm", TIRANTE_PASSIVO_TUBOLARE, 150, 8.8, tubo},
      {"tube without a bore", TIRANTE_PASSIVO_TUBOLARE, 88.8, 44.4,
       "Lo spessore del tubolare deve essere minore della metà del diametro esterno"},
      {"tube without a wall", TIRANTE_PASSIVO_TUBOLARE, 88.8, 0,
       "Lo spessore del tubolare deve essere maggiore di zero"},
      {"one rod of 149.9 mm", TIRANTE_PASSIVO_TONDINI, 149.9, 1, ""},
      {"one rod of 150 mm", TIRANTE_PASSIVO_TONDINI, 150, 1, tondini},
      {"two rods of 74.9 mm", TIRANTE_PASSIVO_TONDINI, 74.9, 2, ""},
      {"two rods of 75 mm, their sections less than the hole's", TIRANTE_PASSIVO_TONDINI, 75, 2, tondini},
      {"three rods of 69.6 mm", TIRANTE_PASSIVO_TONDINI, 69.6, 3, ""},
      {"three rods of 69.7 mm", TIRANTE_PASSIVO_TONDINI, 69.7, 3, tondini},
      {"six rods of 49.9 mm", TIRANTE_PASSIVO_TONDINI, 49.9, 6, ""},
      {"six rods of 50 mm", TIRANTE_PASSIVO_TONDINI, 50, 6, tondini},
      // Seven need what six do: six round the seventh.
      {"seven rods of 49.9 mm", TIRANTE_PASSIVO_TONDINI, 49.9, 7, ""},
      {"seven rods of 50 mm", TIRANTE_PASSIVO_TONDINI, 50, 7, tondini},
      // Nine: eight round the ninth, 3.613 diameters across.
      {"nine rods of 41.5 mm", TIRANTE_PASSIVO_TONDINI, 41.5, 9, ""},
      {"nine rods of 41.6 mm, their sections less than the hole's", TIRANTE_PASSIVO_TONDINI, 41.6, 9, tondini},
      // Twelve: 4.0296 diameters across.
      {"12 strands of 10.88 cm2", TIRANTE_ATTIVO_TREFOLI, 10.88, 12, ""},
      {"12 strands of 10.89 cm2", TIRANTE_ATTIVO_TREFOLI, 10.89, 12, trefoli},
      // Laid as round bars of their area side by side, as rods are: two of
      // 44.1 cm2 (7.49 cm across) fit, where their sections alone would let
      // two of 88 cm2 in.
      {"two strands of 44.1 cm2", TIRANTE_ATTIVO_TREFOLI, 44.1, 2, ""},
      {"two strands of 44.2 cm2", TIRANTE_ATTIVO_TREFOLI, 44.2, 2, trefoli},
      {"two strands of 80 cm2, their sections less than the hole's", TIRANTE_ATTIVO_TREFOLI, 80, 2, trefoli},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    cTipoTirante t;
    t.tipo = c.tipo;
    t.diametroPerforazione = 15;
    t.diametroTubolare = t.diametroTondini = c.diametro;
    t.spessoreTubolare = c.spessore;
    t.nTondini = t.nTrefoli = std::int32_t(c.spessore);
    t.areaTrefolo = c.diametro;
    const std::optional<Impedimento> i = ImpedimentoTipoTirante(t);
    EXPECT_EQ(i ? i->it : "", c.messaggio);
    if (i) {
      EXPECT_EQ(i->errore, 0);
    }
  }
}

// A bond expanded less than once is narrower than the hole it is poured in,
// whatever the tendon; the tendon's own refusal comes first.
TEST(SezioneCostruibile, AnAnchorsBondIsAtLeastAsWideAsItsHole) {
  const std::string it = "Il coefficiente di espansione deve essere almeno 1: il bulbo non può essere più stretto del foro";
  const std::string en = "The expansion coefficient must be at least 1: the bulb cannot be narrower than the hole";
  const struct {
    double espansione;
    bool rifiutato;
  } casi[] = {{0, true}, {0.999, true}, {1, false}, {10, false}, {-1, true}, {std::nan(""), true}};
  for (std::int32_t tipo : {TIRANTE_ATTIVO_TREFOLI, TIRANTE_PASSIVO_TONDINI, TIRANTE_PASSIVO_TUBOLARE})
    for (const auto& c : casi) {
      SCOPED_TRACE(std::to_string(tipo) + " at " + std::to_string(c.espansione));
      cTipoTirante t;
      t.tipo = tipo;
      t.coeffEspansione = c.espansione;
      EXPECT_FALSE(ImpedimentoTendineTirante(t));
      const std::optional<Impedimento> i = ImpedimentoTipoTirante(t);
      EXPECT_EQ(i.has_value(), c.rifiutato);
      if (!i) continue;
      EXPECT_EQ(i->it, it);
      EXPECT_EQ(i->en, en);
      EXPECT_EQ(ImpedimentoEspansioneTirante(t)->it, it);
    }
  cTipoTirante pieno;
  pieno.coeffEspansione = 0;
  pieno.areaTrefolo = 200;
  EXPECT_EQ(ImpedimentoTipoTirante(pieno)->it, "I trefoli non entrano nel diametro di perforazione");
}

// The project's rule: the beams the wall uses and the anchor types, in the
// interface's language.
TEST(SezioneCostruibile, TheProjectsFirstRuleInTheUsersLanguage) {
  RipristinaModello();
  Palo(80, 10);
  InitCordoli(2);
  Cordoli[1].Altezza = 5;
  ASSERT_TRUE(ImpedimentoProgetto());
  EXPECT_EQ(ImpedimentoProgetto()->it, "Il cordolo n° 2 è troppo piccolo per le sue armature al copriferro dato");
  Cordoli[1].Presente = 0;
  EXPECT_FALSE(ImpedimentoProgetto()) << "a beam not there";
  Cordoli[0].Altezza = 5;
  Tipologia.cordolo = 0;
  EXPECT_FALSE(ImpedimentoProgetto()) << "the head beam of a wall without one";
  Tipologia.cordolo = 1;
  ASSERT_TRUE(ImpedimentoProgetto());
  Lingua = 1;
  EXPECT_EQ(ImpedimentoProgetto()->Testo(), "Curb n° 1 is too small for its bars at this concrete cover");
  Lingua = 0;
  Cordoli[0].Altezza = 50;
  cTipoTirante t;
  t.tipo = TIRANTE_PASSIVO_TUBOLARE;
  t.diametroPerforazione = 5;
  TipiTiranti.Add(t);
  ASSERT_TRUE(ImpedimentoProgetto());
  EXPECT_EQ(ImpedimentoProgetto()->errore, 0);
  RipristinaModello();
}

// A wall 12 m high; what stands on its elements is measured off their
// length and leaves them one.
TEST(SezioneCostruibile, TheElementsKeepALengthUnderTheStemOrTheHeadBeam) {
  const std::string muro =
      "L'altezza del muro in testa con la sua fondazione deve essere minore dell'altezza della paratia";
  const std::string cordolo = "L'altezza del cordolo in testa deve essere minore dell'altezza della paratia";
  const struct {
    const char* nome;
    std::function<void()> prepara;
    double inTesta;  // m
    std::string messaggio;
  } casi[] = {
      {"piles under a beam of 50 cm", [] {}, 0.5, ""},
      {"piles under a beam of 11.99 m", [] { Cordoli[0].Altezza = 1199; }, 11.99, ""},
      {"piles under a beam as tall as the wall", [] { Cordoli[0].Altezza = 1200; }, 12, cordolo},
      {"piles under a beam of 13 m", [] { Cordoli[0].Altezza = 1300; }, 13, cordolo},
      {"a head beam switched off",
       [] {
         Cordoli[0].Altezza = 1300;
         Tipologia.cordolo = 0;
       },
       0, ""},
      {"a head beam not in use", [] {
         Cordoli[0].Altezza = 1300;
         Cordoli[0].Presente = 0;
       }, 0, ""},
      {"micropiles stop under the beam the bill prices",
       [] {
         Tipologia.tipo = PARATIA_MICROPALI;
         Cordoli[0].Altezza = 80;
       },
       0.8, ""},
      {"micropiles under a beam of 13 m",
       [] {
         Tipologia.tipo = PARATIA_MICROPALI;
         Cordoli[0].Altezza = 1300;
       },
       13, cordolo},
      {"a diaphragm under a head beam of 13 m",
       [] {
         Tipologia.tipo = PARATIA_SETTO;
         Cordoli[0].Altezza = 1300;
       },
       13, cordolo},
      {"a diaphragm's panels stop under the head beam",
       [] { Tipologia.tipo = PARATIA_SETTO; },
       0.5, ""},
      {"a steel wall under a head beam of 13 m",
       [] {
         Tipologia.tipo = PARATIA_ACCIAIO;
         Cordoli[0].Materiale = CORDOLO_ACCIAIO;
         Cordoli[0].Altezza = 1300;
       },
       0, cordolo},
      {"a T has no head beam: a stored one of 13 m stands on nothing",
       [] {
         SezioneT(4, 4, 5);
         Cordoli[0].Altezza = 1300;
       },
       0, ""},
      {"a stem of 11.4 m on a plinth of 0.5 m",
       [] {
         Tipologia.muro = 1;
         Muro.altezza = 11.4;
       },
       11.9, ""},
      {"a stem and plinth as tall as the wall",
       [] {
         Tipologia.muro = 1;
         Muro.altezza = 11.5;
       },
       12, muro},
      {"a stem of 14 m on micropiles",
       [] {
         Tipologia.tipo = PARATIA_MICROPALI;
         Tipologia.muro = 1;
         Muro.altezza = 14;
       },
       14.5, muro},
      {"a stem, not the head beam, on piles",
       [] {
         Tipologia.muro = 1;
         Cordoli[0].Altezza = 1300;
       },
       3, ""},
      {"a diaphragm takes no stem: a stored one stands on nothing",
       [] {
         Tipologia.tipo = PARATIA_SETTO;
         Tipologia.muro = 1;
         Muro.altezza = 14;
       },
       0, ""},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    RipristinaModello();
    Palo(80, 10);
    InitCordoli(1);
    Cordoli[0].Altezza = 50;
    Dimensioni.altezzaTotale = 12;
    Muro.altezza = 2.5;
    Muro.altezzaFondazione = 0.5;
    c.prepara();
    EXPECT_NEAR(AltezzaInTesta(GetCordolo(0)), c.inTesta, 1e-12);
    const std::optional<Impedimento> i = ImpedimentoLunghezzaElementi();
    EXPECT_EQ(i ? i->it : "", c.messaggio);
    EXPECT_EQ(ImpedimentoProgetto() ? ImpedimentoProgetto()->it : "", c.messaggio);
    if (i) {
      EXPECT_EQ(i->errore, 0);
    }
  }
  // A dialog's copy of the head beam, the stored one untouched.
  RipristinaModello();
  Palo(80, 10);
  InitCordoli(1);
  Dimensioni.altezzaTotale = 12;
  CORDOLO copia = Cordoli[0];
  copia.Altezza = 1250;
  ASSERT_TRUE(ImpedimentoLunghezzaElementi(&copia));
  Lingua = 1;
  EXPECT_EQ(ImpedimentoLunghezzaElementi(&copia)->Testo(), "The height of the top curb must be less than the wall height");
  Lingua = 0;
  EXPECT_FALSE(ImpedimentoLunghezzaElementi());
  RipristinaModello();
}

// A row's bond, as the row is built: the lengths given for a type that is
// checked, the designed ones for a type that is designed; compared to the
// millimetre, as the anchor row's dialog types them.
TEST(SezioneCostruibile, AnAnchorRowsBondIsNoLongerThanTheAnchor) {
  const std::string oltre = "La lunghezza di fondazione della fila di tiranti n° 2 non può superare la lunghezza totale";
  const struct {
    const char* nome;
    std::int32_t calcolo;
    double totale, fondazione;  // the lengths given for checking
    std::string messaggio;
  } casi[] = {
      {"bonded over 8 of 12 m", TIRANTE_VERIFICA, 12, 8, ""},
      {"bonded throughout", TIRANTE_VERIFICA, 12, 12, ""},
      {"longer by less than half a millimetre", TIRANTE_VERIFICA, 12, 12.0004, ""},
      {"longer by a millimetre", TIRANTE_VERIFICA, 12, 12.001, oltre},
      {"a bond of 20 m on 12", TIRANTE_VERIFICA, 12, 20, oltre},
      {"a bond NaN", TIRANTE_VERIFICA, 12, kNaN, oltre},
      {"designed: the lengths given are not the row's", TIRANTE_PROGETTO, 12, 20, ""},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    RipristinaModello();
    cTipoTirante t;
    t.tipo = TIRANTE_PASSIVO_TONDINI;
    t.calcolo = c.calcolo;
    TipiTiranti.Add(t);
    FILE_TIRANTI f;
    f.tipo = TipiTiranti.Count() - 1;
    f.lunghezza = c.totale;
    f.fondazione = c.fondazione;
    f.lunghezzaProgetto = 14;
    f.fondazioneProgetto = 9;
    const std::optional<Impedimento> i = ImpedimentoFilaTiranti(f, 2);
    EXPECT_EQ(i ? i->it : "", c.messaggio);
    if (i) {
      EXPECT_EQ(i->errore, 0);
    }
  }
  // The project by the lengths its rows are built with, named by their
  // place: the second row's bond of 14 m on 9.
  RipristinaModello();
  cTipoTirante t;
  t.calcolo = TIRANTE_VERIFICA;
  TipiTiranti.Add(t);
  FILE_TIRANTI f;
  f.tipo = TipiTiranti.Count() - 1;
  FileTiranti.Add(f);
  f.lunghezza = 9;
  f.fondazione = 14;
  FileTiranti.Add(f);
  ASSERT_TRUE(ImpedimentoProgetto());
  EXPECT_EQ(ImpedimentoProgetto()->it, oltre);
  Lingua = 1;
  EXPECT_EQ(ImpedimentoProgetto()->Testo(),
            "The foundation length of anchor row n° 2 cannot be greater than the total length");
  Lingua = 0;
  RipristinaModello();
}

// A steel wall, a generic wall and a row of struts: the fields their checks
// and quantities read, and steel elements given one by one clear of each
// other. The tests' steel wall: 60 x 40 cm elements at 0.60 m.
TEST(SezioneCostruibile, SteelGenericAndStrutSectionsTheChecksCanRead) {
  const std::string fila =
      "L'interasse dei profilati è minore della loro larghezza: gli elementi di una fila si sovrappongono";
  const std::string file = "L'interasse delle file è minore dell'altezza dei profilati: le file si sovrappongono";
  const auto maggiore = [](const char* chi) { return std::string(chi) + ": il valore deve essere maggiore di zero"; };
  struct CasoAcciaio {
    const char* nome;
    std::function<void()> prepara;
    std::string messaggio;  // empty: it can be built
  };
  const CasoAcciaio casi[] = {
      {"per metre", [] {}, ""},
      {"no area", [] { Tipologia.area = 0; }, maggiore("Paratia - Area")},
      {"a negative modulus", [] { Tipologia.moduloResistenza = -2000; }, maggiore("Paratia - Modulo resistenza")},
      {"an inertia that is no number", [] { Tipologia.inerzia = kNaN; }, maggiore("Paratia - Inerzia")},
      {"no shear factor", [] { Tipologia.fattoreTaglio = 0; }, maggiore("Paratia - Fattore taglio")},
      {"no ultimate moment by limit states", [] { Tipologia.momentoUltimo = 0; },
       maggiore("Paratia - Momento ultimo")},
      {"no ultimate moment by allowable stresses, which do not read it", [] {
         Tipologia.momentoUltimo = 0;
         MetodoVerifica.metodo = 1;
       }, ""},
      {"per metre, the unused spacing overlapping", [] { Tipologia.interasse = 0.1; }, ""},
      {"per element, elements touching", [] { Tipologia.parametriResistenza = RESISTENZA_UTENTE; }, ""},
      {"per element, a row overlapping by a millimetre", [] {
         Tipologia.parametriResistenza = RESISTENZA_SAGOMARIO;
         Tipologia.interasse = 0.599;
       }, fila},
      {"one row, its unused row spacing below the height", [] {
         Tipologia.parametriResistenza = RESISTENZA_UTENTE;
         Tipologia.interasseFile = 0.3;
       }, ""},
      {"two rows touching", [] {
         Tipologia.parametriResistenza = RESISTENZA_UTENTE;
         Tipologia.nFile = 2;
         Tipologia.interasseFile = 0.4;
       }, ""},
      {"two rows overlapping", [] {
         Tipologia.parametriResistenza = RESISTENZA_UTENTE;
         Tipologia.nFile = 2;
         Tipologia.interasseFile = 0.3;
       }, file},
      {"per element, no height", [] {
         Tipologia.parametriResistenza = RESISTENZA_UTENTE;
         Tipologia.altezzaElemento = 0;
       }, maggiore("Paratia - Altezza elemento")},
      {"a generic stretch of no area", [] {
         Tipologia.tipo = PARATIA_GENERICA;
         TrattiParatia.Clear();
         TrattiParatia.Add(cTrattoParatia());
         cTrattoParatia t;
         t.Area = 0;
         TrattiParatia.Add(t);
       }, maggiore("Tratto n° 2 - Area")},
      {"a generic stretch whose Poisson ratio is no number", [] {
         Tipologia.tipo = PARATIA_GENERICA;
         TrattiParatia.Clear();
         cTrattoParatia t;
         t.Poisson = kNaN;
         TrattiParatia.Add(t);
       }, "Tratto n° 1 - Coefficiente di Poisson: il valore non è un numero"},
      {"a generic wall does not read the steel section", [] {
         Tipologia.tipo = PARATIA_GENERICA;
         Tipologia.area = -1;
       }, ""},
  };
  for (const CasoAcciaio& c : casi) {
    SCOPED_TRACE(c.nome);
    RipristinaModello();
    Tipologia.tipo = PARATIA_ACCIAIO;
    Tipologia.parametriResistenza = RESISTENZA_A_METRO;
    Tipologia.diametro = 60;
    Tipologia.altezzaElemento = 40;
    Tipologia.interasse = 0.6;
    Tipologia.nFile = 1;
    c.prepara();
    const std::optional<Impedimento> i = ImpedimentoParatia();
    EXPECT_EQ(i ? i->it : "", c.messaggio);
    if (i) {
      EXPECT_EQ(i->errore, 1121);
      EXPECT_TRUE(ImpedimentoProgetto());
    }
  }

  const struct {
    const char* nome;
    void (*guasta)(cFilePuntoni&);
    std::string messaggio;
  } puntoni[] = {
      {"the default row", [](cFilePuntoni&) {}, ""},
      {"no area", [](cFilePuntoni& p) { p.Area = 0; }, maggiore("Fila puntoni n° 2 - Area")},
      {"a negative area", [](cFilePuntoni& p) { p.Area = -28.48; }, maggiore("Fila puntoni n° 2 - Area")},
      {"no design stress", [](cFilePuntoni& p) { p.TensioneProgetto = 0; },
       maggiore("Fila puntoni n° 2 - Tensione di progetto")},
      {"no spacing", [](cFilePuntoni& p) { p.Interasse = 0; }, maggiore("Fila puntoni n° 2 - Interasse")},
      {"an inclination that is no number", [](cFilePuntoni& p) { p.Inclinazione = kNaN; },
       "Fila puntoni n° 2 - Inclinazione: il valore non è un numero"},
  };
  for (const auto& c : puntoni) {
    SCOPED_TRACE(c.nome);
    RipristinaModello();
    FilePuntoni.assign(2, cFilePuntoni());
    c.guasta(FilePuntoni[1]);
    const std::optional<Impedimento> i = ImpedimentoPuntoni();
    EXPECT_EQ(i ? i->it : "", c.messaggio);
    EXPECT_EQ(ImpedimentoProgetto().has_value(), i.has_value());
    if (i) {
      EXPECT_EQ(i->errore, kErrorePuntone);
    }
  }
  RipristinaModello();
}

// Beams 50 cm high: the head beam from 0 down to 0.50 m, the others centred
// on their position; touching is allowed.
TEST(SezioneCostruibile, BeamsInUseStandApart) {
  const std::string su2 = "Posizione cordolo errata. Sovrapposizione con il cordolo nr. 2";
  const std::string su1 = "Posizione cordolo errata. Sovrapposizione con il cordolo nr. 1";
  const struct {
    const char* nome;
    std::function<void()> prepara;
    int cordolo;  // the beam judged, from 0
    std::string messaggio;
  } casi[] = {
      {"beam 3 touching beam 2", [] { Cordoli[2].Quota = 4.5; }, 2, ""},
      {"beam 3 overlapping beam 2 by 5 cm", [] { Cordoli[2].Quota = 4.45; }, 2, su2},
      {"beam 3 on beam 2's level", [] { Cordoli[2].Quota = 4.0; }, 2, su2},
      {"beam 2 touching the head beam", [] { Cordoli[1].Quota = 0.75; }, 1, ""},
      {"beam 2 inside the head beam", [] { Cordoli[1].Quota = 0.3; }, 1, su1},
      {"beam 2 where a head beam switched off would be", [] {
         Cordoli[1].Quota = 0.3;
         Tipologia.cordolo = 0;
       }, 1, ""},
      {"beam 2 on a beam not present", [] {
         Cordoli[1].Quota = 4.3;
         Cordoli[2].Presente = 0;
       }, 1, ""},
      {"a steel beam overlapping", [] {
         Cordoli[2].Materiale = CORDOLO_ACCIAIO;
         Cordoli[2].Quota = 4.2;
       }, 2, su2},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    RipristinaModello();
    Palo(80, 10);
    Tipologia.cordolo = 1;
    Dimensioni.altezzaTotale = Dimensioni.altezzaFuoriTerra = 12;
    InitCordoli(3);
    for (CORDOLO& k : Cordoli) k.Altezza = 50;
    Cordoli[1].Quota = 4.0;
    Cordoli[2].Quota = 6.0;
    c.prepara();
    const std::optional<Impedimento> i = ImpedimentoCordoloInUso(c.cordolo);
    EXPECT_EQ(i ? i->it : "", c.messaggio);
    if (i) {
      EXPECT_EQ(i->errore, 1107);
      EXPECT_EQ(i->en, i->it) << "the beam window's message is Italian only";
      EXPECT_TRUE(ImpedimentoCordoli());
    }
  }
  RipristinaModello();
}

// What stands on piles caps their rows, from the first row's piles to the
// last's, at a millimetre: a concrete head beam in use, and a stem's plinth.
// A steel waler, a head beam not in use and a diaphragm's beam stand as
// given.
TEST(SezioneCostruibile, AHeadBeamAndAPlinthCapThePileRows) {
  const std::string testa = "Il cordolo in testa è più stretto delle file di pali che collega";
  const std::string plinto = "La larghezza della fondazione del muro è minore dell'ingombro delle file di pali";
  const struct {
    const char* nome;
    std::function<void()> prepara;
    std::string messaggio;
  } casi[] = {
      {"a beam of 80 on piles of 80", [] { Cordoli[0].Base = 80; }, ""},
      {"a beam of 79.9 on piles of 80", [] { Cordoli[0].Base = 79.9; }, testa},
      {"a beam of 60 on piles of 80", [] { Cordoli[0].Base = 60; }, testa},
      {"two rows 0.8 apart: 160 wide", [] {
         Tipologia.nFile = 2;
         Tipologia.interasseFile = 0.8;
         Cordoli[0].Base = 160;
       }, ""},
      {"two rows 0.8 apart under 159.9", [] {
         Tipologia.nFile = 2;
         Tipologia.interasseFile = 0.8;
         Cordoli[0].Base = 159.9;
       }, testa},
      {"one row: the row spacing is not read", [] {
         Tipologia.interasseFile = 9;
         Cordoli[0].Base = 80;
       }, ""},
      {"micropiles of 25 under 20", [] {
         Micropalo(88.9, 8);
         Tipologia.interasse = 0.4;
         Cordoli[0].Base = 20;
       }, testa},
      {"a steel head beam of 20 on piles of 80", [] {
         Cordoli[0].Materiale = CORDOLO_ACCIAIO;
         Cordoli[0].Base = 20;
       }, ""},
      {"a head beam of 20 switched off", [] {
         Tipologia.cordolo = 0;
         Cordoli[0].Base = 20;
       }, ""},
      {"a diaphragm's beam of 20", [] {
         Setto(5, 4);
         Cordoli[0].Base = 20;
       }, ""},
      {"a plinth of 0.8 on piles of 80", [] {
         Tipologia.muro = 1;
         Muro.larghezzaFondazione = 0.8;
       }, ""},
      {"two rows 1.5 apart of 80 under a plinth of 1.0", [] {
         Tipologia.muro = 1;
         Tipologia.nFile = 2;
         Tipologia.interasseFile = 1.5;
         Muro.larghezzaFondazione = 1.0;
       }, plinto},
      {"a plinth of 2.3 on the same rows", [] {
         Tipologia.muro = 1;
         Tipologia.nFile = 2;
         Tipologia.interasseFile = 1.5;
         Muro.larghezzaFondazione = 2.3;
       }, ""},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    RipristinaModello();
    Palo(80, 10);
    Tipologia.cordolo = 1;
    Dimensioni.altezzaTotale = Dimensioni.altezzaFuoriTerra = 12;
    InitCordoli(1);
    Muro.spessoreTesta = 0.3;
    Muro.CalcolaSpessoreBase();
    c.prepara();
    const std::optional<Impedimento> i = ImpedimentoLarghezzeSuiPali();
    EXPECT_EQ(i ? i->it : "", c.messaggio);
    // The same rule where each is judged: the beam's and the stem's own.
    const std::optional<Impedimento> cordolo = ImpedimentoCordoloInUso(0);
    EXPECT_EQ(cordolo && cordolo->it == testa, c.messaggio == testa);
    const std::optional<Impedimento> muro = ImpedimentoMuro(Muro);
    EXPECT_EQ(Tipologia.muro && muro && muro->it == plinto, c.messaggio == plinto);
    if (i) {
      EXPECT_EQ(i->errore, c.messaggio == testa ? 1107 : 1121);
      EXPECT_TRUE(ImpedimentoProgetto());
    }
  }
  RipristinaModello();
}

// The stem's sizes and its bars mean something: heights and widths none
// below zero, the plinth's above zero and none past the windows' 100 m,
// every bar a diameter, a count of none or more and every vertex in the
// concrete, its outline included. The tests' stem 2.5 m high, 0.40 at the
// top, upright, on a plinth 1 m wide and 0.5 high.
TEST(SezioneCostruibile, TheStemsSizesAndBarsMeanSomething) {
  const std::string fuori = "Il ferro n° 1 del muro esce dal calcestruzzo";
  const struct {
    const char* nome;
    std::function<void(MURO&, FERRO_MURO&)> guasta;
    std::string messaggio;
  } casi[] = {
      {"as built", [](MURO&, FERRO_MURO&) {}, ""},
      {"a plinth -0.5 high", [](MURO& m, FERRO_MURO&) { m.altezzaFondazione = -0.5; },
       "Muro - Altezza fondazione: il valore deve essere maggiore di zero"},
      {"a plinth 100 m wide", [](MURO& m, FERRO_MURO&) { m.larghezzaFondazione = 100; }, ""},
      {"a plinth 10^6 m wide", [](MURO& m, FERRO_MURO&) { m.larghezzaFondazione = 1e6; },
       "Muro - Larghezza fondazione: il valore supera il massimo costruibile (100.00 m)"},
      {"an infinite plinth", [](MURO& m, FERRO_MURO&) { m.larghezzaFondazione = INFINITY; },
       "Muro - Larghezza fondazione: il valore supera il massimo costruibile (100.00 m)"},
      {"a stem of NaN height", [](MURO& m, FERRO_MURO&) { m.altezza = kNaN; },
       "Muro - Altezza paramento: il valore non può essere negativo"},
      {"a count of -5 bars", [](MURO&, FERRO_MURO& f) { f.nTondini = -5; },
       "Ferro del muro n° 1 - Numero tondini: il valore non può essere negativo"},
      {"no bars of the shape", [](MURO&, FERRO_MURO& f) { f.nTondini = 0; }, ""},
      {"a bar of no diameter", [](MURO&, FERRO_MURO& f) { f.diametro = 0; },
       "Ferro del muro n° 1 - Diametro: il valore deve essere maggiore di zero"},
      {"a vertex 10 m off the stem", [](MURO&, FERRO_MURO& f) { f.vertici[1] = {1000, -100}; }, fuori},
      {"a vertex above the top", [](MURO&, FERRO_MURO& f) { f.vertici[1] = {0, 0.2}; }, fuori},
      {"a vertex on the uphill face", [](MURO&, FERRO_MURO& f) { f.vertici[1] = {20, -100}; }, ""},
      {"a vertex at the plinth's corner", [](MURO&, FERRO_MURO& f) { f.vertici[1] = {-50, -300}; }, ""},
      {"a vertex under the plinth", [](MURO&, FERRO_MURO& f) { f.vertici[1] = {0, -300.2}; }, fuori},
      {"a vertex not in use, anywhere", [](MURO&, FERRO_MURO& f) { f.vertici[5] = {1e9, 1e9}; }, ""},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    RipristinaModello();
    Palo(40, 8);
    Tipologia.muro = 1;
    OpzioniArmature.copriferroMuro = 3;
    Muro.larghezzaFondazione = 1;
    FERRO_MURO f;
    f.sagoma = 7;
    f.diametro = 16;
    f.nTondini = 5;
    f.nVertici = 2;
    f.vertici[0] = {0, -10};
    f.vertici[1] = {0, -100};
    c.guasta(Muro, f);
    Muro.CalcolaSpessoreBase();
    AggiungiFerroMuro(f);
    const std::optional<Impedimento> i = ImpedimentoMuro(Muro);
    EXPECT_EQ(i ? i->it : "", c.messaggio);
    // A stem no drawing can lay is drawn as none.
    EXPECT_EQ(MuroMisurabile(Muro), !i || i->it.starts_with("Ferro") || i->it == fuori);
    if (i) {
      EXPECT_EQ(i->errore, 1121);
      EXPECT_TRUE(std::isnan(AcciaioMuroMetro())) << "its steel priced";
    }
  }
  RipristinaModello();
}

// An anchor type's values mean something and its bulb is one that is
// poured; an anchor row's anchors are drilled side by side, have a length
// and a bond of none or more; a strut row's struts stand side by side. Each
// is listed by its own error, its anchors counted and priced "--".
TEST(SezioneCostruibile, AnchorsAndStrutsLieSideBySideAndMeanSomething) {
  const std::string fori =
      "L'interasse della fila di tiranti n° 1 è minore del diametro di perforazione: i fori si sovrappongono";
  const std::string lunghezze =
      "La fila di tiranti n° 1 deve avere una lunghezza e una fondazione non negativa";
  const std::string puntoni =
      "L'interasse della fila puntoni n° 1 è minore della larghezza dei puntoni: si sovrappongono";
  const struct {
    const char* nome;
    std::function<void(cTipoTirante&, FILE_TIRANTI&, cFilePuntoni&)> guasta;
    std::string messaggio;
    std::int32_t errore;  // listed as
  } casi[] = {
      {"as built", [](cTipoTirante&, FILE_TIRANTI&, cFilePuntoni&) {}, "", 0},
      {"an expansion of 10", [](cTipoTirante& t, FILE_TIRANTI&, cFilePuntoni&) { t.coeffEspansione = 10; }, "", 0},
      {"an expansion of 10^6", [](cTipoTirante& t, FILE_TIRANTI&, cFilePuntoni&) { t.coeffEspansione = 1e6; },
       "Tipologia tirante - Coeff. espansione: il valore supera il massimo costruibile (10.00)", 1160},
      {"grout of Rbk -1", [](cTipoTirante& t, FILE_TIRANTI&, cFilePuntoni&) { t.rbkMalta = -1; },
       "Tipologia tirante - Rbk malta tiranti: il valore non può essere negativo", 1160},
      {"lengths of -12 and -20 m", [](cTipoTirante&, FILE_TIRANTI& f, cFilePuntoni&) {
         f.lunghezza = -12;
         f.fondazione = -20;
       }, "Fila tiranti n° 1 - Lunghezza totale: il valore deve essere maggiore di zero", 1163},
      {"rods bonded over -1 m", [](cTipoTirante&, FILE_TIRANTI& f, cFilePuntoni&) { f.fondazione = -1; }, lunghezze,
       1163},
      {"rods bonded over none", [](cTipoTirante&, FILE_TIRANTI& f, cFilePuntoni&) { f.fondazione = 0; }, "", 0},
      {"holes of 60 at 0.60 m", [](cTipoTirante& t, FILE_TIRANTI& f, cFilePuntoni&) {
         t.diametroPerforazione = 60;
         f.interasse = 0.6;
       }, "", 0},
      {"holes of 60 at 0.50 m", [](cTipoTirante& t, FILE_TIRANTI& f, cFilePuntoni&) {
         t.diametroPerforazione = 60;
         f.interasse = 0.5;
       }, fori, 1163},
      {"struts 30 cm wide at 0.30 m", [](cTipoTirante&, FILE_TIRANTI&, cFilePuntoni& p) { p.Interasse = 0.3; }, "",
       0},
      {"struts 30 cm wide at 0.05 m", [](cTipoTirante&, FILE_TIRANTI&, cFilePuntoni& p) { p.Interasse = 0.05; },
       puntoni, 1162},
      {"struts of no width", [](cTipoTirante&, FILE_TIRANTI&, cFilePuntoni& p) { p.Larghezza = kNaN; }, puntoni,
       1162},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    RipristinaModello();
    Palo(80, 8);
    Dimensioni.lunghezza = 20;
    cTipoTirante t;
    t.tipo = TIRANTE_PASSIVO_TONDINI;
    t.calcolo = TIRANTE_VERIFICA;
    FILE_TIRANTI f;
    f.interasse = 2;
    cFilePuntoni p;
    p.Larghezza = 30;
    p.Interasse = 4;
    c.guasta(t, f, p);
    TipiTiranti.Add(t);
    f.CalcolaNumeroTiranti();
    FileTiranti.Add(f);
    FilePuntoni.assign(1, p);
    Lavoro.nPuntoni = 1;
    const std::optional<Impedimento> i = ImpedimentoProgetto();
    EXPECT_EQ(i ? i->it : "", c.messaggio);
    ClearErrors();
    SegnalaSezioni();
    const bool elencato = std::any_of(ElencoErrori.begin(), ElencoErrori.end(),
                                      [&c](const REC_ERRORE& e) { return e.codice == c.errore; });
    EXPECT_EQ(c.errore != 0, elencato);
    QUANTITA_PARATIA q;
    CalcolaQuantitaParatia(q);
    const std::optional<double> prezzo = CalcolaQuantitaTiranti(q);
    const bool tiranti = c.errore == 1160 || c.errore == 1163;
    EXPECT_EQ(!prezzo.has_value(), tiranti) << "priced";
    if (c.errore == 1163) {
      EXPECT_EQ(q.FileRifiutate, 1);
      EXPECT_TRUE(std::isnan(q.LunghezzaTiranti)) << "drilled";
    }
  }
  RipristinaModello();
}

// A value that reaches a section another way than its window's edit (the
// catalogue, an arrow) keeps the window's range; a value the file holds
// outside it, which no write changed, does not stop the next write.
TEST(SezioneCostruibile, AWriteHoldsWhatItChangesToTheWindowsRange) {
  RipristinaModello();
  InitCordoli(2);
  Cordoli[1].Materiale = CORDOLO_ACCIAIO;
  Cordoli[1].Quota = 4;
  Dimensioni.altezzaFuoriTerra = 7;
  CORDOLO& acciaio = Cordoli[1];
  const CORDOLO prima = acciaio;
  std::optional<Impedimento> i = ScriviCordolo(acciaio, nullptr, 1, false, [&] { acciaio.Area = 9.99; });
  ASSERT_TRUE(i);
  EXPECT_TRUE(i->it.starts_with("Cordolo n° 2 - Area: valore fuori dai limiti ammessi (")) << i->it;
  EXPECT_EQ(acciaio, prima);
  i = ScriviCordolo(acciaio, nullptr, 1, false, [&] { acciaio.Quota = 7.01; });
  ASSERT_TRUE(i) << "below the excavation";
  EXPECT_EQ(acciaio, prima);
  EXPECT_FALSE(ScriviCordolo(acciaio, nullptr, 1, false, [&] { acciaio.Area = 10; }));
  EXPECT_EQ(acciaio.Area, 10);

  ARMATURA_CORDOLO a;
  a.nv = 13;
  a.dv = 32;
  a.nh = 0;
  a.dh = 16;
  a.dst = 10;
  a.Nbv = a.Nbh = 2;
  a.sst = 20;
  CORDOLO cls;
  cls.Quota = 2;
  OpzioniArmature.copriferro = 5;
  const ARMATURA_CORDOLO primaA = a;
  i = ScriviCordolo(cls, &a, 1, true, [&] { ++a.nv; });
  ASSERT_TRUE(i) << "13 bars of 32 fill a side of 50 between the corners at a cover of 5";
  EXPECT_EQ(i->it, "Le armature del cordolo n° 2 non entrano affiancate nella sua sezione");
  EXPECT_EQ(a, primaA);

  FilePuntoni.assign(1, cFilePuntoni());
  cFilePuntoni& p = FilePuntoni[0];
  i = ScriviPuntone(p, 1, [&] { p.Area = 0; });
  ASSERT_TRUE(i) << "within the window's range, not above zero";
  EXPECT_EQ(i->it, "Fila puntoni n° 1 - Area: il valore deve essere maggiore di zero");
  EXPECT_EQ(p.Area, cFilePuntoni().Area);

  Tipologia.tipo = PARATIA_ACCIAIO;
  Tipologia.parametriResistenza = RESISTENZA_A_METRO;
  Tipologia.fattoreTaglio = 0.5;  // as a file may hold it
  i = ScriviParatia([] { Tipologia.moduloResistenza = 0.09; });
  ASSERT_TRUE(i);
  EXPECT_TRUE(i->it.starts_with("Paratia - Modulo resistenza: valore fuori dai limiti ammessi")) << i->it;
  EXPECT_FALSE(ScriviParatia([] { Tipologia.moduloResistenza = 0.1; }));
  EXPECT_EQ(Tipologia.moduloResistenza, 0.1);
  RipristinaModello();
}

}  // namespace test_SezioneCostruibile
