// The reinforcement and section-check options: what a micropile wall can
// edit, the arrows, the minimum texts by edition, the tube's recomputed
// resistance, the service limits' questions, the ultimate factors' reset,
// and what "Opzioni progetto" announces.

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "app/Comandi.h"
#include "controls/Radiog.h"
#include "controls/Zucheck.h"
#include "controls/Zuedit.h"
#include "model/Armatura.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Materiali.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"
#include "model/Tipologia.h"
#include "tests/dialogs/lists/OpzioniDiProva.h"

namespace test_OpzioniArmature {

// Runs option dialogs through their application commands and checks both the open form and the
// global model they edit. Each test sets globals such as Tipologia, Lavoro or OpzioniArmature,
// then Esegui hands Gioca the command and a script that acts on the form. Expectations inside the
// script see the form before it ends; those after Esegui see what was stored, which messages were
// shown and what main.kinds recorded. The globals outlive each dialog, so tests that loop over
// cases set their starting values again at every turn.
class Armature : public opzioni::OpzioniTest {
 protected:
  // Converts the command's bool into a dialog result, mrOk or 0, because Gioca expects an int from
  // both callables. The script's return value is normally that of kit::PressAccept or
  // kit::PressCancel.
  int Esegui(Comando c, const std::function<int(TZUForm&)>& gioca) {
    return Gioca([c] { return EseguiComando(c) ? mrOk : 0; }, gioca);
  }
  // The arrow is found by name alone: "Su" or "Giu" is put before the field's name, so "EdBracci"
  // downwards clicks "GiuEdBracci". Renaming a field without its arrows breaks the lookup.
  static void Freccia(TZUForm& f, const char* edit, bool su) {
    kit::Click(f.Control<QToolButton>(std::string(su ? "Su" : "Giu") + edit));
  }
};

TEST_F(Armature, MicropilesEditOnlyTheTubeOnTheWallPage) {
  Tipologia.tipo = PARATIA_MICROPALI;
  Esegui(Comando::OpzioniArmature, [&](TZUForm& f) {
    for (const char* spento : {"EdCopriferro", "EdAncoraggio", "EdDiametroFerri", "EdDiametroStaffe", "EdBracci",
                               "EdCotTeta"})
      EXPECT_FALSE(f.Edit(spento)->isEnabled()) << spento;
    EXPECT_FALSE(f.Radio("RgBielle")->isEnabled());
    for (const char* acceso : {"EdDiametroTubolare", "EdSpessoreTubolare"})
      EXPECT_TRUE(f.Edit(acceso)->isEnabled()) << acceso;
    EXPECT_TRUE(f.Radio("RgVerificaMicropali")->isEnabled());
    EXPECT_TRUE(f.Radio("RgModulo")->isEnabled());
    EXPECT_TRUE(f.Check("CbMinimiTravi")->isEnabled());
    // Item 1 comes first and item 0 second, so the last check sees the modulus choice go from
    // enabled to disabled rather than merely find it disabled.
    kit::ChooseItem(f.Radio("RgVerificaMicropali"), 1);
    EXPECT_TRUE(f.Radio("RgModulo")->isEnabled());
    kit::ChooseItem(f.Radio("RgVerificaMicropali"), 0);
    EXPECT_FALSE(f.Radio("RgModulo")->isEnabled()) << "the modulus is the tube's only";
    return kit::PressCancel(f);
  });
}

TEST_F(Armature, ArrowsStepWithinTheirBounds) {
  // Each row types da, clicks one arrow once and expects a. Bar diameters move by 2 (12 goes to 14
  // or 10) and stay put at the ends 6 and 32; the EdDiametroGanci row goes from 31 to 32, so there
  // the bound gives a change of only 1.
  struct Caso {
    const char* edit;
    bool su;
    double da;
    double a;
  } casi[] = {
      {"EdDiametroFerri", true, 32, 32}, {"EdDiametroFerri", false, 6, 6}, {"EdDiametroFerri", true, 12, 14},
      {"EdDiametroFerri", false, 12, 10}, {"EdDiametroGanci", true, 31, 32}, {"EdBracci", true, 8, 8},
      {"EdBracci", false, 3, 2},          {"EdNMinTesi", true, 25, 25},      {"EdNMinCompressi", false, 0, 0},
      // Typed beyond the arrows' range, within the field's: up leaves it, down comes into the range.
      {"EdBracci", true, 10, 10},         {"EdBracci", false, 10, 8},
  };
  // A diaphragm is chosen because a micropile wall disables several of these fields,
  // EdDiametroFerri and EdBracci among them.
  Tipologia.tipo = PARATIA_SETTO;
  Tipologia.muro = 1;
  for (const Caso& c : casi) {
    Esegui(Comando::OpzioniArmature, [&](TZUForm& f) {
      TZUEdit* e = f.Edit(c.edit);
      // The start value is typed into the form rather than set in the model, so a row can begin
      // outside the arrows' range: EdBracci starts at 10 while its arrows stop at 8.
      opzioni::Scrivi(f, c.edit, QString::number(c.da));
      Freccia(f, c.edit, c.su);
      // Comparing numbers rather than text keeps the check independent of how the field formats
      // its decimals.
      EXPECT_EQ(e->text().toDouble(), c.a) << c.edit << (c.su ? " up from " : " down from ") << c.da;
      return kit::PressCancel(f);
    });
  }
}

TEST_F(Armature, MinimumTextsByEditionAndCircular) {
  // The two texts are the expected endings of the labels for tension and compression.
  // NORMATIVA_DM88_SL without the tick gives 0.15 and 0.00, while NORMATIVA_DM88_TA with the tick
  // gives 1.4/fyk in both. The last column says whether the edition lets the user reach the
  // circular's box at all.
  struct Caso {
    std::int32_t normativa;
    bool circolare;  // ticked in the dialog
    const char* tesa;
    const char* compressa;
    bool circolareAttiva;
  } casi[] = {
      {NORMATIVA_NTC2008, false, "1.4/fyk", "1.4/fyk", false},
      {NORMATIVA_NTC2018, false, "1.4/fyk", "1.4/fyk", false},
      {NORMATIVA_DM88_SL, false, "0.15", "0.00", true},
      {NORMATIVA_DM88_TA, true, "1.4/fyk", "1.4/fyk", true},
  };
  for (const Caso& c : casi) {
    Lavoro.normativa = c.normativa;
    // Both switches need a known start because the script works by clicks, which only toggle: the
    // click on CbCircolare must tick it, and the later one on CbMinimiNormativi must turn the
    // minimums off.
    OpzioniArmature.minimiNormativi = 1;
    OpzioniArmature.circolare65 = 0;
    Esegui(Comando::OpzioniArmature, [&](TZUForm& f) {
      if (c.circolare) kit::Click(f.Check("CbCircolare"));
      EXPECT_TRUE(f.Control<QLabel>("LbMinTesa")->text().endsWith(c.tesa)) << c.normativa;
      EXPECT_TRUE(f.Control<QLabel>("LbMinCompressa")->text().endsWith(c.compressa)) << c.normativa;
      EXPECT_EQ(f.Check("CbCircolare")->isEnabled(), c.circolareAttiva) << c.normativa;
      // With the code's minimums off, the label and the circular's box are disabled under every
      // edition in the table, including the two where the box was enabled a moment before.
      kit::Click(f.Check("CbMinimiNormativi"));
      EXPECT_FALSE(f.Control<QLabel>("LbMinTesa")->isEnabled());
      EXPECT_FALSE(f.Check("CbCircolare")->isEnabled());
      return kit::PressCancel(f);
    });
  }
}

TEST_F(Armature, ATubeChangeRecomputesItsResistanceAndAnnouncesEverything) {
  Tipologia.tipo = PARATIA_MICROPALI;
  OpzioniArmature.verificaMicropali = 1;
  // The resistance is computed here so that prima belongs to the present tube; a stale moment
  // would make the later comparison meaningless.
  Tipologia.CalcolaResistenzaTubolare();
  const double prima = Tipologia.momentoUltimo;
  Esegui(Comando::OpzioniArmature, [&](TZUForm& f) {
    opzioni::Scrivi(f, "EdSpessoreTubolare", "12");
    return kit::PressAccept(f);
  });
  // The whole vector is compared, so exactly one announcement may be sent. A changed tube calls
  // for kDataChangeAll, and the ultimate moment must already have grown when the dialog is over.
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
  EXPECT_GT(Tipologia.momentoUltimo, prima);
  // Cleared so that the second dialog is judged alone: an option that leaves the tube as it was
  // sends the narrower mask instead of kDataChangeAll.
  main.kinds.clear();
  Esegui(Comando::OpzioniArmature, [&](TZUForm& f) {
    kit::Click(f.Check("CbMinimiTravi"));
    return kit::PressAccept(f);
  });
  EXPECT_EQ(main.kinds, std::vector<int>{MSG_GRAPH | MSG_DATACNG | MSG_AZZERAARM});
}

TEST_F(Armature, ServiceLimitsAskWhenZeroOrOffTheCode) {
  // Each row has an action on the open form and the openings of the questions that accepting must
  // then raise, in order. An empty list means that the dialog is accepted without asking.
  struct Caso {
    const char* nome;
    std::function<void(TZUForm&)> gioca;
    std::vector<const char*> domande;
  } casi[] = {
      {"class alone keeps the shown limits",
       [](TZUForm& f) {
         // The class changes from 0 to 2 but the shown limits remain those of class 0. They no
         // longer match the code for the chosen class, and that mismatch raises the question on
         // accepting.
         const QString w1 = f.Edit("EdW1")->text();
         kit::ChooseItem(f.Radio("RgAmbiente"), 2);
         EXPECT_EQ(f.Edit("EdW1")->text(), w1);
       },
       {"Attenzione! I coefficienti impostati non coincidono"}},
      {"w3 zero", [](TZUForm& f) { opzioni::Scrivi(f, "EdW3", "0"); },
       {"Attenzione! Ci sono alcuni valori limite delle aperture delle fessure nulli.",
        "Attenzione! I coefficienti impostati non coincidono"}},
      {"reset to the code", [](TZUForm& f) { kit::Click(f.Button("BtNormativa")); }, {}},
  };
  // The 1996 decree's stress limits depend on the class; the 2008 code's do not.
  Lavoro.normativa = NORMATIVA_DM88_SL;
  for (const Caso& c : casi) {
    // Every row starts at class 0 with the limits recomputed for it, since the previous row was
    // accepted and may have stored other values.
    OpzioniSLE[0].Ambiente = 0;
    OpzioniSLE[0].UpdateLimiti();
    const std::size_t prima = ui.Messages().size();
    Esegui(Comando::OpzioniSLEPali, [&](TZUForm& f) {
      c.gioca(f);
      // The answers must be queued before PressAccept, because the questions are raised while that
      // call runs. One Yes is supplied for each expected question.
      for (std::size_t i = 0; i < c.domande.size(); ++i) ui.QueueAnswer(IDYES);
      EXPECT_EQ(kit::PressAccept(f), mrOk) << c.nome;
      // The form has already been accepted above, so its result is passed on instead of pressing
      // the button a second time.
      return f.result();
    });
    // This must be an ASSERT: the loop below indexes the new messages and would run past the end
    // if fewer had been shown. There, rfind at position 0 tests that the text starts with the
    // expected words.
    ASSERT_EQ(ui.Messages().size() - prima, c.domande.size()) << c.nome;
    for (std::size_t i = 0; i < c.domande.size(); ++i)
      EXPECT_EQ(ui.Messages()[prima + i].text.rfind(c.domande[i], 0), 0u) << c.nome;
  }
  // Here the zero is already in the wall's stored limits, not typed, and it still raises the
  // question. After No, PressAccept gives 0 and the form is still open, so the script has to
  // cancel to end it.
  OpzioniSLE[1].W2 = 0;
  Esegui(Comando::OpzioniSLEMuro, [&](TZUForm& f) {
    ui.QueueAnswer(IDNO);
    EXPECT_EQ(kit::PressAccept(f), 0) << "No keeps the dialog";
    return kit::PressCancel(f);
  });
}

TEST_F(Armature, UltimateFactorsResetByEdition) {
  struct Caso {
    std::int32_t normativa;
    double gammaC;
    double sezione;
  } casi[] = {{NORMATIVA_DM88_SL, 1.6, 1.7}, {NORMATIVA_NTC2018, 1.5, 1.0}};
  for (const Caso& c : casi) {
    Lavoro.normativa = c.normativa;
    // The stored values are set off the code's before the reset: alfaCC must go from 0.5 to 0.85
    // under both editions, and coeffSezione from 1.7 to 1.0 under NORMATIVA_NTC2018. Under
    // NORMATIVA_DM88_SL the expected 1.7 equals the start.
    MetodoVerifica.coeffSezione = 1.7;
    MetodoVerifica.gammaM0 = 1.2;
    MetodoVerifica.alfaCC = 0.5;
    Esegui(Comando::OpzioniSLU, [&](TZUForm& f) {
      kit::Click(f.Button("BtNormativa"));
      EXPECT_EQ(f.Edit("EdGammaC")->text().toDouble(), c.gammaC);
      EXPECT_EQ(f.Edit("EdCoeffSezione")->text().toDouble(), c.sezione);
      return kit::PressAccept(f);
    });
    EXPECT_EQ(MetodoVerifica.alfaCC, 0.85);
    EXPECT_EQ(MetodoVerifica.fattoreRck, 0.83);
    EXPECT_EQ(MetodoVerifica.gammaS, 1.15);
    EXPECT_EQ(MetodoVerifica.gammaM0, 1.2) << "the steel-section factor is the user's";
  }
}

// By phases the STR switch also chooses the steps checked, so a change of
// either switch discards the checks and marks the project.
TEST_F(Armature, ProjectOptionsAnnounceWhatTheirChangeDiscards) {
  // Each row ticks one box and names the single message expected. With ANALISI_COMBINAZIONI the
  // message for CbSoloSTR depends on the model: kDataChangeAll when the only A1-M1 combination is
  // not seismic, the narrower mask when it is.
  struct Caso {
    const char* nome;
    std::int32_t tipoAnalisi;
    const char* spunta;
    bool sismicaA1M1;
    int messaggio;
  } casi[] = {
      {"STR on, by phases", ANALISI_FASI, "CbSoloSTR", false, MSG_DATACNG | MSG_AZZERAARM},
      {"seismic SLE, by phases", ANALISI_FASI, "CbSismaSLE", false, MSG_DATACNG | MSG_AZZERAARM},
      {"STR on, combinations without a seismic A1-M1", ANALISI_COMBINAZIONI, "CbSoloSTR", false, kDataChangeAll},
      {"STR on, combinations with a seismic A1-M1", ANALISI_COMBINAZIONI, "CbSoloSTR", true,
       MSG_DATACNG | MSG_AZZERAARM},
  };
  for (const Caso& c : casi) {
    OpzioniAnalisi.tipoAnalisi = c.tipoAnalisi;
    // The switches start at 0 so that one click turns the chosen one on; without this, a row would
    // inherit the state accepted in the row before.
    OpzioniArmature.soloSTR = 0;
    OpzioniSLE[0].riservato = OpzioniSLE[1].riservato = 0;
    Combinazioni.clear();
    cCOMBINAZIONE comb;
    comb.tipo = COMBINAZIONE_A1M1;
    comb.sismica = c.sismicaA1M1 ? 1 : 0;
    Combinazioni.push_back(comb);
    main.kinds.clear();
    Esegui(Comando::OpzioniProgetto, [&](TZUForm& f) {
      kit::Click(f.Check(c.spunta));
      return kit::PressAccept(f);
    });
    EXPECT_EQ(main.kinds, std::vector<int>{c.messaggio}) << c.nome;
    // The two OpzioniSLE entries must agree after every row, whether or not the seismic switch was
    // the one clicked.
    EXPECT_EQ(OpzioniSLE[1].riservato, OpzioniSLE[0].riservato) << c.nome;
  }
  // Two clicks bring the box back to where it started, whatever the loop left there. Accepting
  // must then send nothing, so a change is judged by the final value and not by the clicks.
  main.kinds.clear();
  Esegui(Comando::OpzioniProgetto, [&](TZUForm& f) {
    kit::Click(f.Check("CbSoloSTR"));
    kit::Click(f.Check("CbSoloSTR"));
    return kit::PressAccept(f);
  });
  EXPECT_TRUE(main.kinds.empty()) << "ticked and unticked";
}

// Values that leave the wall no section it can be built with keep the
// dialog open with the rule: a tube whose thickness reaches half its outer
// diameter or that does not fit its 40 cm hole (each value within its own
// range), a cover that crosses the two 16 mm bar layers of a diaphragm 40 cm
// thick or a T 90 cm high. Just inside the rule the value is stored.
TEST_F(Armature, PairsThatLeaveNoSectionAreRefusedWithTheRule) {
  const std::string tubo = "Lo spessore del tubolare deve essere minore della metà del diametro esterno";
  const std::string foro = "Il diametro esterno del tubolare deve essere minore del diametro di perforazione";
  const std::string setto = "Al copriferro dato le armature delle due facce non entrano nello spessore della paratia";
  const std::string t = "Al copriferro dato le armature delle due facce non entrano nell'altezza della sezione a T";
  // The member pointer lets one table check different fields: campo picks the double to read and
  // memorizzato is its value afterwards. In refused rows that is the default (8.8, 88.8 or 3), in
  // accepted rows the typed value.
  struct Caso {
    const char* nome;
    std::int32_t tipo;
    std::vector<std::pair<std::string, QString>> scritti;
    std::string regola;  // empty: accepted
    double OPZIONI_ARMATURE::*campo;
    double memorizzato;
  };
  // The limits are tried from both sides. A 10 mm tube has half-diameter 5, so 5 is refused and
  // 4.99 accepted; 17.6 is twice the default thickness 8.8. For the diaphragm 40 - 2 x 19.2 leaves
  // 1.6 cm, just one 16 mm bar, while 19.3 leaves 1.4. For the T, 90 - 2 x 44.2 leaves 1.6 and
  // 44.3 leaves 1.4.
  const Caso casi[] = {
      {"tube 10 mm wide and 99 mm thick", PARATIA_MICROPALI,
       {{"EdDiametroTubolare", "10"}, {"EdSpessoreTubolare", "99"}}, tubo, &OPZIONI_ARMATURE::spessoreTubolare, 8.8},
      {"tube as thick as half its diameter", PARATIA_MICROPALI,
       {{"EdDiametroTubolare", "10"}, {"EdSpessoreTubolare", "5"}}, tubo, &OPZIONI_ARMATURE::spessoreTubolare, 8.8},
      {"tube just under half its diameter", PARATIA_MICROPALI,
       {{"EdDiametroTubolare", "10"}, {"EdSpessoreTubolare", "4.99"}}, "", &OPZIONI_ARMATURE::spessoreTubolare, 4.99},
      {"diameter narrowed to twice the thickness", PARATIA_MICROPALI, {{"EdDiametroTubolare", "17.6"}}, tubo,
       &OPZIONI_ARMATURE::diametroTubolare, 88.8},
      {"tube as wide as its hole", PARATIA_MICROPALI, {{"EdDiametroTubolare", "400"}}, foro,
       &OPZIONI_ARMATURE::diametroTubolare, 88.8},
      {"tube just inside its hole", PARATIA_MICROPALI, {{"EdDiametroTubolare", "399"}}, "",
       &OPZIONI_ARMATURE::diametroTubolare, 399},
      {"diaphragm cover at its thickness", PARATIA_SETTO, {{"EdCopriferro", "40"}}, setto,
       &OPZIONI_ARMATURE::copriferro, 3},
      {"diaphragm layers crossing", PARATIA_SETTO, {{"EdCopriferro", "19.3"}}, setto, &OPZIONI_ARMATURE::copriferro,
       3},
      {"diaphragm layers touching", PARATIA_SETTO, {{"EdCopriferro", "19.2"}}, "", &OPZIONI_ARMATURE::copriferro,
       19.2},
      {"T cover at its height", PARATIA_T, {{"EdCopriferro", "90"}}, t, &OPZIONI_ARMATURE::copriferro, 3},
      {"T layers crossing", PARATIA_T, {{"EdCopriferro", "44.3"}}, t, &OPZIONI_ARMATURE::copriferro, 3},
      {"T layers touching", PARATIA_T, {{"EdCopriferro", "44.2"}}, "", &OPZIONI_ARMATURE::copriferro, 44.2},
  };
  // The units differ: spessore is in metres, so 0.4 is the 40 cm diaphragm, while altezzaT is in
  // centimetres.
  Tipologia.spessore = 0.4;
  Tipologia.altezzaT = 90;
  for (const Caso& c : casi) {
    Tipologia.tipo = c.tipo;
    // Defaults are restored at each turn because accepted rows store their values. Rows that type
    // only one field also rely on the other being at its default, as 17.6 does on the thickness of
    // 8.8.
    OpzioniArmature.SetDefaults();
    const std::size_t prima = Messaggi().size();
    Esegui(Comando::OpzioniArmature, [&](TZUForm& f) {
      for (const auto& [edit, testo] : c.scritti) opzioni::Scrivi(f, edit, testo);
      if (c.regola.empty()) return kit::PressAccept(f);
      EXPECT_EQ(kit::PressAccept(f), 0) << c.nome << ": the dialog stays";
      return kit::PressCancel(f);
    });
    std::vector<std::string> messaggi = Messaggi();
    // Messages pile up over the whole test, so those of earlier rows are cut off before the
    // comparison. An accepted row must show none, a refused one exactly its rule.
    messaggi.erase(messaggi.begin(), messaggi.begin() + std::ptrdiff_t(prima));
    EXPECT_EQ(messaggi, c.regola.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.regola})
        << c.nome;
    EXPECT_EQ(OpzioniArmature.*c.campo, c.memorizzato) << c.nome;
  }
}

TEST_F(Armature, TheRuleOfTheTubeInEnglish) {
  English(true);
  Tipologia.tipo = PARATIA_MICROPALI;
  Esegui(Comando::OpzioniArmature, [&](TZUForm& f) {
    opzioni::Scrivi(f, "EdDiametroTubolare", "10");
    opzioni::Scrivi(f, "EdSpessoreTubolare", "99");
    EXPECT_EQ(kit::PressAccept(f), 0);
    return kit::PressCancel(f);
  });
  // Only the last message is compared; the values typed are those of the first refused tube in the
  // Italian table.
  EXPECT_EQ(Messaggi().back(), "The tubular thickness must be less than half the external diameter");
}

}  // namespace test_OpzioniArmature
