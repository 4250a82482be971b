// Whether the stem can be built: on its plinth, its bars at its cover and
// within its metre, sizes that mean something.

#include "tests/model/SezioniProva.h"

namespace test_SezioneCostruibile {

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

}  // namespace test_SezioneCostruibile
