// Whether the capping beams and the plinth can be built: their bars at the
// covers, beams in use apart, and the elements' length under them.

#include "tests/model/SezioniProva.h"

namespace test_SezioneCostruibile {

// The tables set up a beam, or a wall with its beams and stem, change a few values and compare the
// refusal's text with the expected one, where an empty text means that it can be built. The first
// test judges a beam on its own; the others read the global model, where the wall type and the
// flags for head beam and stem decide which parts count. Beam sizes are in cm, while levels, stem
// and plinth are in m, so one case can mix both units.
TEST(SezioneCostruibile, ACappingBeamHoldsItsBarsAtTheCovers) {
  const std::string piccolo = "Il cordolo n° 3 è troppo piccolo per le sue armature al copriferro dato";
  const std::string ferri = "Le armature del cordolo n° 3 non entrano affiancate nella sua sezione";
  const std::string bracci = "I bracci delle staffe del cordolo n° 3 non entrano affiancati nella sua sezione";
  struct CasoCordolo {
    const char* nome;
    std::function<void(CORDOLO&, ARMATURA_CORDOLO&)> prepara;
    std::string messaggio;  // empty: it can be built
    // When true, the rule gets a null pointer in place of the reinforcement and has to take the
    // bars and legs from the options.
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
         // The height is brought to 7.6 cm and the side bars to the two corner ones of 16 mm, so
         // that only the distance between the two layers is on the edge.
         c.Altezza = 7.6;
         a.nv = 2;
         a.dv = 16;
       }, ""},
      {"a bar between the corners of a side 7.6 high", [](CORDOLO& c, ARMATURA_CORDOLO& a) {
         // With the third bar in the middle, the centres stand 1.6 / 2 = 0.8 cm apart, half of
         // what a bar of 16 mm takes. The layers still fit, so the refusal speaks of the bars side
         // by side and not of a beam too small.
         c.Altezza = 7.6;
         a.nv = 3;
         a.dv = 16;
       }, ferri},
      {"7.5 high", [](CORDOLO& c, ARMATURA_CORDOLO& a) {
         // 7.5 - 2 x 3 = 1.5 cm, a millimetre less than the two half bars need.
         c.Altezza = 7.5;
         a.nv = 2;
         a.dv = 16;
       }, piccolo},
      {"a steel beam without a modulus", [](CORDOLO& c, ARMATURA_CORDOLO&) {
         // The material has to change as well: the section's modulus and area are read for steel,
         // as the concrete beam with a NaN area shows further down.
         c.Materiale = CORDOLO_ACCIAIO;
         c.ModuloResistenza = -600;
       }, "Cordolo n° 3 - Modulo di resistenza: il valore deve essere maggiore di zero"},
      {"a steel beam of no area", [](CORDOLO& c, ARMATURA_CORDOLO&) {
         c.Materiale = CORDOLO_ACCIAIO;
         c.Area = 0;
       }, "Cordolo n° 3 - Area: il valore deve essere maggiore di zero"},
      {"a concrete beam's area is not read", [](CORDOLO& c, ARMATURA_CORDOLO&) { c.Area = kNaN; }, ""},
      // Neither concrete nor steel: it would be checked and priced as steel.
      {"a material no window offers", [](CORDOLO& c, ARMATURA_CORDOLO&) { c.Materiale = 9; },
       "Cordolo n° 3 - materiale sconosciuto"},
      {"a material below the first", [](CORDOLO& c, ARMATURA_CORDOLO&) { c.Materiale = -1; },
       "Cordolo n° 3 - materiale sconosciuto"},
      {"bars of no diameter", [](CORDOLO&, ARMATURA_CORDOLO& a) { a.dh = 0; },
       "Armature del cordolo n° 3 - Diametro ferri lati orizzontali: il valore deve essere maggiore di zero"},
      {"a negative count between the corners", [](CORDOLO&, ARMATURA_CORDOLO& a) { a.nh = -1; },
       "Armature del cordolo n° 3 - Ferri lati orizzontali: il valore non può essere negativo"},
      {"the beams' cover at the height", [](CORDOLO&, ARMATURA_CORDOLO&) { OpzioniArmature.copriferroMuro = 30; },
       piccolo},
      {"5 high without a reinforcement, by the options' bars", [](CORDOLO& c, ARMATURA_CORDOLO&) { c.Altezza = 5; },
       piccolo, true},
      {"steel", [](CORDOLO& c, ARMATURA_CORDOLO&) {
         // A height of 1 cm could not hold the bars of a concrete beam; for steel the bars passed
         // in are not judged.
         c.Materiale = CORDOLO_ACCIAIO;
         c.Altezza = 1;
       }, ""},
      {"steel drawn with no size, as the old release stored it", [](CORDOLO& c, ARMATURA_CORDOLO&) {
         // Sizes of zero are accepted for steel alone. The next case gives a concrete beam no
         // height and is refused.
         c.Materiale = CORDOLO_ACCIAIO;
         c.Base = c.Altezza = 0;
       }, ""},
      {"concrete of no height", [](CORDOLO& c, ARMATURA_CORDOLO&) { c.Altezza = 0; },
       "Cordolo n° 3 - Altezza: il valore deve essere maggiore di zero"},
      // Legs of 10 mm: 30 across the base and 30 across the height fit.
      {"30 legs each way", [](CORDOLO&, ARMATURA_CORDOLO& a) { a.Nbv = a.Nbh = 30; }, ""},
      {"31 legs across the base", [](CORDOLO&, ARMATURA_CORDOLO& a) { a.Nbv = 31; }, bracci},
      {"31 legs across the height", [](CORDOLO& c, ARMATURA_CORDOLO& a) {
         // The base is widened to 40 cm so that 31 legs of 1 cm go past the height of 30 cm alone.
         c.Base = 40;
         a.Nbh = 31;
       }, bracci},
      {"9 + 9 legs of 30 mm on 20 x 20", [](CORDOLO& c, ARMATURA_CORDOLO& a) {
         // Nine legs of 3 cm take 27 cm on a side of 20 cm. The count is modest, so the refusal
         // depends on the diameter being read.
         c.Base = c.Altezza = 20;
         a.Nbv = a.Nbh = 9;
         a.dst = 30;
       }, bracci},
      {"the options' 100 legs before the design", [](CORDOLO&, ARMATURA_CORDOLO&) {
         // The null pointer requested by this case leaves the options' legs as the only ones to
         // count, and 100 of them do not fit in a side of 30 cm.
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
    // With a cover of 3 the corner bars' centres are 24 cm apart. 13 bars of 2 cm make 12
    // intervals, exactly 24 cm; 14 would need 26.
    cordolo.Base = cordolo.Altezza = 30;
    ARMATURA_CORDOLO a;
    a.nv = 4;
    a.dv = 20;
    // These bars are counted without the corner ones, so 14 of them make 15 intervals of 1.6 cm,
    // again 24 cm in all, and 15 would need 25.6.
    a.nh = 3;
    a.dh = 16;
    a.dst = 10;
    a.Nbv = a.Nbh = 2;
    a.sst = 20;
    // The change runs on local copies of beam and reinforcement, but it may also touch the global
    // options, hence the reset at the top of the loop.
    c.prepara(cordolo, a);
    // The last argument is the number printed in the message, counted from 1.
    const std::optional<Impedimento> i = ImpedimentoCordolo(cordolo, c.senzaArmatura ? nullptr : &a, 3);
    EXPECT_EQ(i ? i->it : "", c.messaggio);
    if (i) {
      EXPECT_EQ(i->errore, 1107);
    }
  }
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
    // The expected length taken off the elements. It is checked apart from the message because the
    // two can disagree: a steel wall has 0 here and is still refused for its head beam.
    double inTesta;  // m
    std::string messaggio;
  } casi[] = {
      {"piles under a beam of 50 cm", [] {}, 0.5, ""},
      {"piles under a beam of 11.99 m", [] { Cordoli[0].Altezza = 1199; }, 11.99, ""},
      {"piles under a beam as tall as the wall", [] { Cordoli[0].Altezza = 1200; }, 12, cordolo},
      {"piles under a beam of 13 m", [] { Cordoli[0].Altezza = 1300; }, 13, cordolo},
      {"a head beam switched off",
       [] {
         // The flag on the wall switches the head beam off whatever the beam itself says, so its
         // 13 m neither shorten the elements nor cause a refusal.
         Cordoli[0].Altezza = 1300;
         Tipologia.cordolo = 0;
       },
       0, ""},
      {"a head beam not in use", [] {
         // The other way to leave the beam out: the wall still asks for one, but the beam is
         // marked as not present.
         Cordoli[0].Altezza = 1300;
         Cordoli[0].Presente = 0;
       }, 0, ""},
      {"micropiles stop under the beam the bill prices",
       [] {
         // The beam's 80 cm become 0.8 m, so micropiles are shortened by the actual height and not
         // by a fixed one.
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
         // Nothing is taken off a steel wall's elements, yet a beam of 13 m on a wall of 12 m is
         // still refused.
         Tipologia.tipo = PARATIA_ACCIAIO;
         Cordoli[0].Materiale = CORDOLO_ACCIAIO;
         Cordoli[0].Altezza = 1300;
       },
       0, cordolo},
      {"a T has no head beam: a stored one of 13 m stands on nothing",
       [] {
         // The helper changes the wall type after the beam has been created, so the beam stays
         // stored and has to be ignored.
         SezioneT(4, 4, 5);
         Cordoli[0].Altezza = 1300;
       },
       0, ""},
      {"a stem of 11.4 m on a plinth of 0.5 m",
       [] {
         // 11.4 + 0.5 = 11.9 m leaves 10 cm of element, which is enough.
         Tipologia.muro = 1;
         Muro.altezza = 11.4;
       },
       11.9, ""},
      {"a stem and plinth as tall as the wall",
       [] {
         // 11.5 + 0.5 = 12 m is the whole wall. Nothing would be left of the elements, so equality
         // is refused.
         Tipologia.muro = 1;
         Muro.altezza = 11.5;
       },
       12, muro},
      {"a stem of 14 m on micropiles",
       [] {
         // The message is that of the stem even though a head beam is stored too: with a stem, 14
         // + 0.5 = 14.5 m is what counts.
         Tipologia.tipo = PARATIA_MICROPALI;
         Tipologia.muro = 1;
         Muro.altezza = 14;
       },
       14.5, muro},
      {"a stem, not the head beam, on piles",
       [] {
         // The 3 m are the 2.5 m stem and the 0.5 m plinth of the common set-up. The stored beam
         // of 13 m does not count once there is a stem.
         Tipologia.muro = 1;
         Cordoli[0].Altezza = 1300;
       },
       3, ""},
      {"a diaphragm takes no stem: a stored one stands on nothing",
       [] {
         // The stem's flag is set but a diaphragm does not use it, so 14 m cause no refusal. The
         // expected length is 0, so the stored head beam of 50 cm is not counted either.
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
    // 12 m is the limit against which the heights in the table are chosen; the beam of 50 cm and
    // the 3 m of stem and plinth stay well below it.
    Dimensioni.altezzaTotale = 12;
    Muro.altezza = 2.5;
    Muro.altezzaFondazione = 0.5;
    c.prepara();
    // The beam is passed in explicitly and the lengths are sums of decimals in metres, hence a
    // tolerance instead of an exact comparison.
    EXPECT_NEAR(AltezzaInTesta(GetCordolo(0)), c.inTesta, 1e-12);
    const std::optional<Impedimento> i = ImpedimentoLunghezzaElementi();
    EXPECT_EQ(i ? i->it : "", c.messaggio);
    // The project's first refusal has to be this one, so the common set-up must keep satisfying
    // the other rules that the project checks.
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
  // The copy, at 12.5 m, takes the place of the stored head beam for this call only; this lets a
  // dialog judge a value before storing it.
  ASSERT_TRUE(ImpedimentoLunghezzaElementi(&copia));
  Lingua = 1;
  EXPECT_EQ(ImpedimentoLunghezzaElementi(&copia)->Testo(), "The height of the top curb must be less than the wall height");
  Lingua = 0;
  // Without an argument the stored beam is judged again, and it still fits: the calls with the
  // copy have not written to the model.
  EXPECT_FALSE(ImpedimentoLunghezzaElementi());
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
         // At 0.3 m the beam spans from 0.05 to 0.55 m and would cut into the head beam, as in the
         // case before. Switching the head beam off is what frees the place.
         Cordoli[1].Quota = 0.3;
         Tipologia.cordolo = 0;
       }, 1, ""},
      {"beam 2 on a beam not present", [] {
         Cordoli[1].Quota = 4.3;
         Cordoli[2].Presente = 0;
       }, 1, ""},
      {"a steel beam overlapping", [] {
         // Levels 4.0 and 4.2 give 3.75 to 4.25 m and 3.95 to 4.45 m, an overlap of 30 cm. Steel
         // does not exempt a beam from this rule, although it does from the one on its bars.
         Cordoli[2].Materiale = CORDOLO_ACCIAIO;
         Cordoli[2].Quota = 4.2;
       }, 2, su2},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    RipristinaModello();
    Palo(80, 10);
    Tipologia.cordolo = 1;
    // Excavation and wall are both 12 m deep, which keeps the levels used here above the
    // excavation's bottom.
    Dimensioni.altezzaTotale = Dimensioni.altezzaFuoriTerra = 12;
    InitCordoli(3);
    for (CORDOLO& k : Cordoli) k.Altezza = 50;
    // Beam 2 spans from 3.75 to 4.25 m. A third beam at 4.5 starts at 4.25 and touches it; at 4.45
    // it starts at 4.20, which is the overlap of 5 cm.
    Cordoli[1].Quota = 4.0;
    Cordoli[2].Quota = 6.0;
    c.prepara();
    // This index counts from 0, while the message names the other beam by its number from 1.
    const std::optional<Impedimento> i = ImpedimentoCordoloInUso(c.cordolo);
    EXPECT_EQ(i ? i->it : "", c.messaggio);
    if (i) {
      EXPECT_EQ(i->errore, 1107);
      EXPECT_EQ(i->en, i->it) << "the beam window's message is Italian only";
      // The rule over all the beams has to find the same fault as the one asked about a single
      // beam.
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
         // The rows take 0.8 m between their axes plus half a pile on each side: 80 + 80 = 160 cm,
         // exactly the beam's width.
         Tipologia.nFile = 2;
         Tipologia.interasseFile = 0.8;
         Cordoli[0].Base = 160;
       }, ""},
      {"two rows 0.8 apart under 159.9", [] {
         // A millimetre less than the 160 cm of the two rows, which is enough to be refused.
         Tipologia.nFile = 2;
         Tipologia.interasseFile = 0.8;
         Cordoli[0].Base = 159.9;
       }, testa},
      {"one row: the row spacing is not read", [] {
         // Nine metres between rows would be far too wide for the beam, but with one row only the
         // pile's 80 cm count.
         Tipologia.interasseFile = 9;
         Cordoli[0].Base = 80;
       }, ""},
      {"micropiles of 25 under 20", [] {
         // What has to be capped is the hole of 25 cm and not the tube: the tube's 8.89 cm would
         // fit under a beam of 20.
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
         // The rows take 1.5 + 0.8 = 2.3 m and the plinth is 1.0 m wide; the next case gives it
         // exactly 2.3.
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
    // The beam's own rule may refuse for other reasons, so only this text is compared, and it has
    // to appear exactly when the table expects it.
    EXPECT_EQ(cordolo && cordolo->it == testa, c.messaggio == testa);
    const std::optional<Impedimento> muro = ImpedimentoMuro(Muro);
    // The stored stem is judged even when the wall has none. The flag comes first so that a
    // refusal of an unused stem does not count.
    EXPECT_EQ(Tipologia.muro && muro && muro->it == plinto, c.messaggio == plinto);
    if (i) {
      // The code follows the part that is too narrow: 1107 for the head beam, 1121 for the plinth.
      EXPECT_EQ(i->errore, c.messaggio == testa ? 1107 : 1121);
      EXPECT_TRUE(ImpedimentoProgetto());
    }
  }
  RipristinaModello();
}

}  // namespace test_SezioneCostruibile
