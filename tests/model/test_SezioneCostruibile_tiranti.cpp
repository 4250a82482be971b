// Whether the anchors and struts can be built: a tendon in its hole, a bond
// at least as wide as the hole and no longer than the anchor, rows side by
// side.

#include "tests/model/SezioniProva.h"

namespace test_SezioneCostruibile {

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

}  // namespace test_SezioneCostruibile
