// Whether the wall's own section can be built: each wall kind at the edge of
// its rule, the stretches a dialog stores, a kind's write that keeps its rule
// or changes nothing, the sections the checks can read, in the user's
// language.

#include "tests/model/SezioniProva.h"

namespace test_SezioneCostruibile {

// The cases change the shared global model, ask a rule for its refusal and compare that with an
// expected code and Italian text; no refusal means the section can be built. The tables reset the
// model before each case, so a case states just what differs from the common set-up. Other tests
// go through the writing functions, which have to undo a refused change, and through the project's
// rule, which has to agree with the single ones. Each test ends by resetting the model, because
// its globals outlive the test.
struct Caso {
  const char* nome;
  std::function<void()> prepara;
  std::int32_t errore;  // -1: the section can be built
  const char* messaggio = "";
};

// Each rule just inside and just past its edge: bars that touch fit.
TEST(SezioneCostruibile, EachWallKindAtTheEdgeOfItsRule) {
  // The expected texts are compared whole, accents and apostrophes included, so rewording a
  // message means changing it here as well.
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
         // The cover is set after the helper, so nothing the helper writes can replace it. 40 -
         // 37.7 - 1 - 1.2 leaves a radius of 0.1 cm, small but still positive, and one bar has no
         // neighbour to touch.
         Palo(80, 1);
         OpzioniArmature.copriferro = 37.7;
       }, -1},
      {"pile cover that leaves the ring nothing", [] {
         // Three millimetres more than the case before: 40 - 38 - 1 - 1.2 = -0.2 cm, so there is
         // no ring to lay the bar on.
         Palo(80, 1);
         OpzioniArmature.copriferro = 38;
       }, 1122, anello},
      {"pile cover 60 in D80", [] {
         // The cover alone is larger than the radius of 40 cm. The ring's radius comes out at
         // -22.2 cm and has to give the same refusal as one just below zero, not be used as a
         // length.
         Palo(80, 10);
         OpzioniArmature.copriferro = 60;
       }, 1122, anello},
      // A ring of 2.4 cm holds six 24 mm bars touching, not seven.
      {"six bars touching on their ring", [] { Palo(15.2, 6); }, -1},
      {"seven bars on that ring", [] { Palo(15.2, 7); }, 1122, palo},
      {"D20 with 20 bars of 40", [] {
         // The helper lays the bars and the next line makes them 40 mm. Even with no cover the
         // ring would be 10 - 1 - 2 = 7 cm, where 20 bars stand 2 x 7 x sin(9°) = 2.2 cm apart,
         // less than the 4 cm each one takes.
         Palo(20, 20);
         ArmaturaParatia.diametro[0] = 40;
       }, 1122, palo},
      {"pile before the design, by the options' diameters", [] {
         // With no stretches there is no stored diameter to read, so the rule falls back on the
         // options. A cover of 39 leaves 1 cm of the radius for the stirrup and half a bar.
         Palo(80, 0);
         ArmaturaParatia.nTratti = 0;
         OpzioniArmature.copriferro = 39;
       }, 1122, anello},
      {"pile cover NaN", [] {
         // An ordered comparison with NaN is false, so a rule that just asks whether the ring is
         // too small would accept this cover. The case requires NaN to be refused like a ring
         // without room.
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
         // The flange is changed after the helper has laid a T that can be built, so the refusal
         // can come from the flange alone.
         SezioneT(10, 10, 3);
         // As thick as the whole section is already too much: this limit is strict, while bars and
         // layers that just touch are accepted.
         Tipologia.spessoreAla = 150;
       }, 1121, "Lo spessore dell'ala deve essere minore dell'altezza totale"},
      {"T layers touching", [] { SezioneT(10, 10, 73.8); }, -1},
      {"T layers crossing", [] { SezioneT(10, 10, 73.9); }, 1123, stratiT},
      {"T web with 25 bars of 24", [] { SezioneT(10, 25, 3); }, -1},
      {"T web with 26 bars of 24", [] { SezioneT(10, 26, 3); }, 1123, ferriT},
      {"T flange with 105 bars of 24", [] { SezioneT(105, 10, 3); }, 1123, ferriT},
      {"steel wall", [] {
         // The cover of 100 cm would stop a concrete section. It is set here to show that a steel
         // wall does not read it.
         Tipologia.tipo = PARATIA_ACCIAIO;
         OpzioniArmature.copriferro = 100;
       }, -1},
      // The stirrups of 10 mm along the pile every cm and less.
      {"pile stirrups every 1 cm", [] {
         // The spacing is in cm and the stirrup diameter in mm: 1 cm against 10 mm means turns
         // that touch, which is allowed.
         Palo(80, 10);
         ArmaturaParatia.passoStaffe[0] = 1;
       }, -1},
      {"pile stirrups of 12 mm every 1 cm", [] {
         // The same spacing of 1 cm with stirrups of 1.2 cm: consecutive turns would overlap by 2
         // mm.
         Palo(80, 10);
         ArmaturaParatia.passoStaffe[0] = 1;
         ArmaturaParatia.diametroStaffe[0] = 12;
       }, 1122, staffe},
      // A cover to the bar centres of 1.2 cm holds bars of 24 mm.
      {"diaphragm cover at the bars' radius", [] { Setto(10, 1.2); }, -1},
      {"diaphragm bars out of their face", [] { Setto(10, 1.1); }, 1123, faccia},
      {"diaphragm 10 legs of 10 mm in its metre", [] {
         // Ten legs of 1 cm take 10 cm of the 100 cm available, well inside the rule.
         Setto(10, 4);
         ArmaturaParatia.bracci[0] = 10;
       }, -1},
      {"diaphragm 101 legs", [] {
         // 101 legs of 1 cm need 101 cm, one more than the metre holds.
         Setto(10, 4);
         ArmaturaParatia.bracci[0] = 101;
       }, 1123, bracci},
      {"diaphragm before the design: 100 legs of 10 mm", [] {
         // No bars and no stretches stand for a wall not designed yet, so the legs are counted
         // from the options: 100 x 1 cm fills the metre exactly.
         Setto(0, 4);
         ArmaturaParatia.nTratti = 0;
         OpzioniArmature.bracciStaffe = 100;
       }, -1},
      {"diaphragm before the design: 100 legs of 12 mm", [] {
         // The leg count is that of the case before and only the options' diameter grows: 100 x
         // 1.2 = 120 cm. The pair shows that the diameter is taken from the options too, not just
         // the count.
         Setto(0, 4);
         ArmaturaParatia.nTratti = 0;
         OpzioniArmature.bracciStaffe = 100;
         OpzioniArmature.diametroStaffe = 12;
       }, 1123, bracci},
      {"T bars out of their face", [] { SezioneT(10, 10, 1.1); }, 1123,
       "Al copriferro dato le armature escono dalla sezione a T"},
      {"T web as wide as its flange", [] {
         // Web and flange both 250 cm wide make a plain rectangle, which is accepted: the web may
         // equal the flange but not exceed it.
         SezioneT(10, 10, 3);
         Tipologia.spessoreAnima = 250;
       }, -1},
      {"T web wider than its flange", [] {
         // One millimetre past the flange is enough for a refusal. Its code is 1121, that of the
         // section's shape, and not the 1123 given for its reinforcement.
         SezioneT(10, 10, 3);
         Tipologia.spessoreAnima = 250.1;
       }, 1121, "Lo spessore dell'anima non può superare la larghezza dell'ala"},
      // At a cover of 38.8 the 24 mm bars still lie in the 40 cm flange,
      // 100 of them across its 250 cm; at 45 they lie in the 60 cm web.
      {"T flange face in the flange, 100 bars of 24", [] { SezioneT(100, 10, 38.8); }, -1},
      {"T flange face under the flange, 25 bars of 24", [] { SezioneT(25, 10, 45); }, -1},
      {"T flange face under the flange, 26 bars of 24", [] { SezioneT(26, 10, 45); }, 1123, ferriT},
      {"T 60 legs of 10 mm in its 60 cm web", [] {
         // 60 legs of 1 cm fill the 60 cm web. The legs are measured against the web and not the
         // 250 cm flange, where the next case would fit as well.
         SezioneT(10, 10, 3);
         ArmaturaParatia.bracci[0] = 60;
       }, -1},
      {"T 61 legs", [] {
         // 61 cm of legs in a web of 60 cm.
         SezioneT(10, 10, 3);
         ArmaturaParatia.bracci[0] = 61;
       }, 1123, "I bracci delle staffe non entrano affiancati nell'anima della sezione a T"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // The cases write to globals, so without this reset a cover or a wall type left by one case
    // would decide the next.
    RipristinaModello();
    c.prepara();
    const std::optional<Impedimento> i = ImpedimentoParatia();
    // A code of -1 asks for no refusal at all; the message is streamed so that a failure tells
    // which rule stepped in.
    if (c.errore < 0) {
      EXPECT_FALSE(i) << i->it;
      continue;
    }
    // An ASSERT, because the lines below read through the optional and an empty one must not be
    // dereferenced.
    ASSERT_TRUE(i);
    EXPECT_EQ(i->errore, c.errore);
    EXPECT_EQ(i->it, c.messaggio);
    // Only the presence of the English text is checked in this table; the Italian one is compared
    // in full.
    EXPECT_FALSE(i->en.empty());
  }
  // The last case leaves its section in the globals, so the model is reset for whatever test runs
  // next.
  RipristinaModello();
}

// Only the stretches asked for count: a dialog whose cut adds or drops one
// is judged on what it will store.
TEST(SezioneCostruibile, TheStretchesADialogWillStore) {
  RipristinaModello();
  Palo(80, 10);
  // The second stretch is filled with bars that cannot fit: 200 x 2.4 cm is 4.8 m, while the whole
  // perimeter of a pile of 80 cm is about 2.5 m.
  ArmaturaParatia.nFerri[1] = 200;
  ArmaturaParatia.diametro[1] = 24;
  ArmaturaParatia.diametroStaffe[1] = 10;
  // The arrays already hold the impossible stretch, yet it is not refused: without a count, the
  // rule stops at the stretches in use.
  EXPECT_FALSE(ImpedimentoParatia());
  EXPECT_FALSE(ImpedimentoParatiaTratti(1));
  // Asked for two stretches, the rule reaches the second one. The model has not changed since the
  // line above, so the count passed in makes the whole difference.
  ASSERT_TRUE(ImpedimentoParatiaTratti(2));
  EXPECT_EQ(ImpedimentoParatiaTratti(2)->errore, 1122);
  RipristinaModello();
}

// Each kind's write: refused, the whole model is as it was (a bar added
// inside the write included) and the rule's refusal is returned; taken,
// the values stay and the rule holds.
TEST(SezioneCostruibile, AKindsWriteKeepsItsRuleOrChangesNothing) {
  // A case holds the write itself and not its result, so the loop can prepare the model and take a
  // snapshot before anything is written.
  struct CasoScrittura {
    const char* nome;
    std::function<std::optional<Impedimento>()> scrivi;
    const char* rifiuto;  // none: taken
  };
  // Wraps a change into a function that passes it to the stem's write later on. The change is
  // captured by value because the table outlives the parameter it came in.
  const auto muro = [](std::function<void()> f) { return [f] { return ScriviMuro(f); }; };
  const auto paratia = [](std::function<void()> f) { return [f] { return ScriviParatia(f); }; };
  const char* metro = "I ferri del muro non entrano affiancati in un metro di paramento";
  const CasoScrittura casi[] = {
      {"62 bars of 16 mm, a metre", muro([] { FerriMuro[0].nTondini = 62; }), nullptr},
      {"99 hairpins of 40 mm", muro([] {
         // 99 bars of 4 cm need 3.96 m of a metre. Three fields change in one write, so undoing it
         // has to bring all three back.
         FerriMuro[0].sagoma = 0;
         FerriMuro[0].nTondini = 99;
         FerriMuro[0].diametro = 40;
       }), metro},
      {"a bar added that does not fit", muro([] {
         // The copy keeps the first record's 16 mm, so 70 bars need 112 cm. The record is appended
         // from inside the write, so a refusal has to take it out again and not just restore
         // fields.
         FERRO_MURO f = FerriMuro[0];
         f.nTondini = 70;
         AggiungiFerroMuro(f);
       }), metro},
      {"the stem's cover past half the stem", muro([] { OpzioniArmature.copriferroMuro = 100; }),
       "Al copriferro dato le armature delle due facce non entrano nello spessore del paramento"},
      {"a third staggered row 58 cm from the first", paratia([] { Tipologia.nFile = 3; }), "Errore interasse"},
      {"a third staggered row 60 cm from the first", paratia([] {
         // Rows one and three stand 2 x 0.30 = 0.60 m apart, the diameter of the piles, so they
         // touch. The three rows are 0.60 + 0.60 = 1.20 m wide, exactly the plinth set below: this
         // case sits on the edge of two rules.
         Tipologia.nFile = 3;
         Tipologia.interasseFile = 0.30;
       }), nullptr},
      {"a third row past the plinth", paratia([] {
         // At 0.31 m the piles are clear of each other, but the rows take 0.62 + 0.60 = 1.22 m and
         // the plinth is 1.20 m wide.
         Tipologia.nFile = 3;
         Tipologia.interasseFile = 0.31;
       }), "La larghezza della fondazione del muro è minore dell'ingombro delle file di pali"},
  };
  for (const CasoScrittura& c : casi) {
    SCOPED_TRACE(c.nome);
    // The common start is a model that can be built, with two staggered rows of 60 cm piles and a
    // stem that holds one record of bars.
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
    // Both rules have to hold before the write; otherwise a refusal could come from the set-up and
    // not from the change under test.
    ASSERT_FALSE(ImpedimentoParatia());
    ASSERT_FALSE(ImpedimentoMuro(Muro));
    // Taken after the whole set-up and just before the write, so that any difference found later
    // comes from the write.
    const StatoModello prima = StatoModello::Cattura();
    const std::optional<Impedimento> i = c.scrivi();
    // A null expected text is turned into an empty one first, because comparing a string with a
    // null pointer is undefined.
    EXPECT_EQ(i ? i->it : "", c.rifiuto ? c.rifiuto : "");
    if (i) {
      // Comparing the list of differences with an empty one makes a failure print what the refused
      // write left changed.
      EXPECT_EQ(StatoModello::Cattura().Differenze(prima), std::vector<std::string>{});
    } else {
      // A write that was accepted but did nothing would also leave both rules satisfied, so the
      // model has to differ from the snapshot.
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
  // 100 legs of 1.2 cm need 120 cm in a metre, but they stand in the options alone; the stored
  // stretch keeps its own legs until the design is cleared.
  OpzioniArmature.bracciStaffe = 100;
  OpzioniArmature.diametroStaffe = 12;
  EXPECT_FALSE(ImpedimentoParatia()) << "the stretch's two legs";
  ASSERT_TRUE(ImpedimentoOpzioniArmature());
  EXPECT_EQ(ImpedimentoOpzioniArmature()->it, "I bracci delle staffe non entrano affiancati in un metro di paratia");

  RipristinaModello();
  Palo(80, 10);
  Tipologia.muro = 1;
  // A stem of 8 cm with 3 cm of cover on each face leaves 2 cm between the bar centres: enough for
  // 1.6 cm, too little for 2.4 cm.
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
  // Removing the one record makes the options' diameter count for the stem. Nothing else changes,
  // so the refusal that follows is due to the 24 mm.
  EliminaFerroMuro(0);
  ASSERT_TRUE(ImpedimentoOpzioniArmature()) << "without bars, the options' 24 mm";
  EXPECT_EQ(ImpedimentoOpzioniArmature()->errore, 1121);

  RipristinaModello();
  Palo(80, 10);
  // The beam is created without any reinforcement record, so its legs can only come from the
  // options set on the next line.
  InitCordoli(1);
  OpzioniArmature.bracciStaffeMuro = 100;
  ASSERT_TRUE(ImpedimentoOpzioniArmature()) << "the head beam without a record, by the options' legs";
  EXPECT_EQ(ImpedimentoOpzioniArmature()->errore, 1107);
  RipristinaModello();
}

// The project's rule: the beams the wall uses and the anchor types, in the
// interface's language.
TEST(SezioneCostruibile, TheProjectsFirstRuleInTheUsersLanguage) {
  RipristinaModello();
  Palo(80, 10);
  InitCordoli(2);
  // Index 1 is the beam the message calls n° 2: the array counts from 0 and the texts from 1.
  Cordoli[1].Altezza = 5;
  ASSERT_TRUE(ImpedimentoProgetto());
  EXPECT_EQ(ImpedimentoProgetto()->it, "Il cordolo n° 2 è troppo piccolo per le sue armature al copriferro dato");
  Cordoli[1].Presente = 0;
  EXPECT_FALSE(ImpedimentoProgetto()) << "a beam not there";
  // The second beam is still 5 cm high but not present, so from here on the head beam alone can be
  // refused.
  Cordoli[0].Altezza = 5;
  Tipologia.cordolo = 0;
  EXPECT_FALSE(ImpedimentoProgetto()) << "the head beam of a wall without one";
  Tipologia.cordolo = 1;
  ASSERT_TRUE(ImpedimentoProgetto());
  // Testo() follows the language in use, while the fields it and en can be read whatever the
  // language is.
  Lingua = 1;
  EXPECT_EQ(ImpedimentoProgetto()->Testo(), "Curb n° 1 is too small for its bars at this concrete cover");
  Lingua = 0;
  // The head beam gets a workable height back; otherwise its refusal would still be there and the
  // anchor type below would not be what is tested.
  Cordoli[0].Altezza = 50;
  cTipoTirante t;
  t.tipo = TIRANTE_PASSIVO_TUBOLARE;
  t.diametroPerforazione = 5;
  TipiTiranti.Add(t);
  ASSERT_TRUE(ImpedimentoProgetto());
  // The refusal for an anchor type carries the code 0, unlike the codes of walls and beams.
  EXPECT_EQ(ImpedimentoProgetto()->errore, 0);
  RipristinaModello();
}

// A steel wall, a generic wall and a row of struts: the fields their checks
// and quantities read, and steel elements given one by one clear of each
// other. The tests' steel wall: 60 x 40 cm elements at 0.60 m.
TEST(SezioneCostruibile, SteelGenericAndStrutSectionsTheChecksCanRead) {
  const std::string fila =
      "L'interasse dei profilati è minore della loro larghezza: gli elementi di una fila si sovrappongono";
  const std::string file = "L'interasse delle file è minore dell'altezza dei profilati: le file si sovrappongono";
  // Builds the text shared by the fields that must be positive, with the field's name in front.
  // NaN gets this same text, as the inertia case shows.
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
         // The pair of lines matters: the same zero moment is refused in the case above, and
         // setting the method to 1 is what makes it acceptable.
         Tipologia.momentoUltimo = 0;
         MetodoVerifica.metodo = 1;
       }, ""},
      {"per metre, the unused spacing overlapping", [] { Tipologia.interasse = 0.1; }, ""},
      {"per element, elements touching", [] { Tipologia.parametriResistenza = RESISTENZA_UTENTE; }, ""},
      {"per element, a row overlapping by a millimetre", [] {
         // Elements 60 cm wide at 59.9 cm overlap by a millimetre, which is enough to be refused.
         Tipologia.parametriResistenza = RESISTENZA_SAGOMARIO;
         Tipologia.interasse = 0.599;
       }, fila},
      {"one row, its unused row spacing below the height", [] {
         // 30 cm is less than the elements' 40 cm height, but with a single row there is no second
         // one to run into.
         Tipologia.parametriResistenza = RESISTENZA_UTENTE;
         Tipologia.interasseFile = 0.3;
       }, ""},
      {"two rows touching", [] {
         // Two rows 0.40 m apart with elements 40 cm high just touch, and touching is accepted
         // here as it is for bars.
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
         // Cleared first, so that the numbers in the messages count the stretches added here. A
         // sound stretch goes in front of the bad one to show that the rule goes past the first
         // and names n° 2.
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
         // The message differs from that for a field that must be positive: here it only says that
         // the value is not a number.
         t.Poisson = kNaN;
         TrattiParatia.Add(t);
       }, "Tratto n° 1 - Coefficiente di Poisson: il valore non è un numero"},
      // No section to check, draw or price.
      {"a type no window offers", [] { Tipologia.tipo = 99; }, "Paratia - tipo paratia sconosciuto"},
      {"a type below the first", [] { Tipologia.tipo = -1; }, "Paratia - tipo paratia sconosciuto"},
      // Neither per metre nor per element: no count, width or resistance.
      {"steel given in no way the window offers", [] { Tipologia.parametriResistenza = 3; },
       "Paratia - parametri di resistenza sconosciuti"},
      {"steel given in a way below the first", [] { Tipologia.parametriResistenza = -1; },
       "Paratia - parametri di resistenza sconosciuti"},
      {"a generic wall does not read the steel section", [] {
         // The negative area would be refused on a steel wall. On a generic wall the stretches are
         // read instead.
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
    // Runs after the common steel set-up, so a case can replace any of its values, the wall type
    // included.
    c.prepara();
    const std::optional<Impedimento> i = ImpedimentoParatia();
    EXPECT_EQ(i ? i->it : "", c.messaggio);
    if (i) {
      EXPECT_EQ(i->errore, 1121);
      // A refusal of the wall has to stop the whole project as well.
      EXPECT_TRUE(ImpedimentoProgetto());
    }
  }

  const struct {
    const char* nome;
    // A plain function pointer is enough because none of the changes below captures anything.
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
    // Two default rows, of which only the second is spoiled: a message that says n° 2 proves that
    // the rule looks past the first.
    FilePuntoni.assign(2, cFilePuntoni());
    c.guasta(FilePuntoni[1]);
    const std::optional<Impedimento> i = ImpedimentoPuntoni();
    EXPECT_EQ(i ? i->it : "", c.messaggio);
    // Nothing else in the model is wrong, so the project has to be refused exactly when the struts
    // are.
    EXPECT_EQ(ImpedimentoProgetto().has_value(), i.has_value());
    if (i) {
      EXPECT_EQ(i->errore, kErrorePuntone);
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
  // The depth of the excavation, 7 m, is the limit that the level of 7.01 goes past below.
  Dimensioni.altezzaFuoriTerra = 7;
  CORDOLO& acciaio = Cordoli[1];
  // A copy, while the name above is a reference to the stored beam: the writes change the stored
  // one and this keeps what a refusal has to bring back.
  const CORDOLO prima = acciaio;
  // The index counts from 0, so 1 gives n° 2 in the message. An area of 9.99 is refused and 10 is
  // taken further down, which puts the edge of the range at 10 inclusive.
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
  // Between the corner bars there are 50 - 2 x 5 = 40 cm. 13 bars make 12 intervals of 3.2 cm,
  // 38.4 in all; a fourteenth brings them to 41.6 cm.
  i = ScriviCordolo(cls, &a, 1, true, [&] { ++a.nv; });
  ASSERT_TRUE(i) << "13 bars of 32 fill a side of 50 between the corners at a cover of 5";
  EXPECT_EQ(i->it, "Le armature del cordolo n° 2 non entrano affiancate nella sua sezione");
  // The reinforcement is passed next to the beam and has to be restored in the same way.
  EXPECT_EQ(a, primaA);

  FilePuntoni.assign(1, cFilePuntoni());
  cFilePuntoni& p = FilePuntoni[0];
  // Unlike the beam's index, the number passed here is the one shown: 1 gives n° 1.
  i = ScriviPuntone(p, 1, [&] { p.Area = 0; });
  ASSERT_TRUE(i) << "within the window's range, not above zero";
  EXPECT_EQ(i->it, "Fila puntoni n° 1 - Area: il valore deve essere maggiore di zero");
  EXPECT_EQ(p.Area, cFilePuntoni().Area);

  Tipologia.tipo = PARATIA_ACCIAIO;
  Tipologia.parametriResistenza = RESISTENZA_A_METRO;
  // Set directly and not through a write, so it can stand outside the window's range as a loaded
  // value would.
  Tipologia.fattoreTaglio = 0.5;  // as a file may hold it
  i = ScriviParatia([] { Tipologia.moduloResistenza = 0.09; });
  ASSERT_TRUE(i);
  EXPECT_TRUE(i->it.starts_with("Paratia - Modulo resistenza: valore fuori dai limiti ammessi")) << i->it;
  // Accepted although the shear factor is still out of range: a write answers for the values it
  // changes. 0.09 was refused just above, so 0.1 is the first value of the two inside the range.
  EXPECT_FALSE(ScriviParatia([] { Tipologia.moduloResistenza = 0.1; }));
  EXPECT_EQ(Tipologia.moduloResistenza, 0.1);
  RipristinaModello();
}

}  // namespace test_SezioneCostruibile
