// The piles' bearing and its factors on the program as it ships: the
// factors the engineer typed survive save and reopen whether or not a
// bearing is stored, the bearing reads only the factors of the kind of
// pile the wall is built with, and the question before the analysis goes
// names what goes with it.

#include <QApplication>
#include <QDialog>

#include <functional>
#include <string>
#include <vector>

#include "controls/Zu_form.h"
#include "controls/Zuedit.h"
#include "foundation/Zu_lingua.h"
#include "model/ArchivioRisultati.h"
#include "model/Armatura.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/LettureRisultati.h"
#include "model/Materiali.h"
#include "model/Opzioni.h"
#include "model/StatoModello.h"
#include "platform/ScriptedServices.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_FattoriPortanza {

class FattoriPortanza : public percorsi::PercorsoRisultati {
 protected:
  // Dati > Normativa, `campo` given `valore`, Accetta with `risposta` to
  // the question; whether the dialog stayed open at the Accetta (then
  // cancelled), and in `domande` how many questions came.
  bool Normativa(const std::string& campo, const std::string& valore, int risposta, int* domande = nullptr) {
    const std::size_t prima = ui.Messages().size();
    ui.AnswerWhen("La modifica", risposta);
    bool aperto = false;
    ui.QueueDialog([&](QDialog& d) {
      kit::Show(d);
      auto& f = static_cast<TZUForm&>(d);
      TZUEdit* e = f.Edit(campo.c_str());
      EXPECT_NE(e, nullptr) << campo;
      if (!e) return kit::PressCancel(d);
      if (auto* p = f.Pages())
        for (int i = 0; i < p->count(); ++i)
          if (p->widget(i)->isAncestorOf(e)) p->setCurrentIndex(i);
      kit::Type(e, QString::fromStdString(valore));
      kit::Leave(e);
      kit::PressAccept(d);
      aperto = d.isVisible();
      return aperto ? kit::PressCancel(d) : d.result();
    });
    Clic({"&Dati", "Normativa", "&Data", "Rule"});
    QApplication::processEvents();
    if (domande) *domande = programma::DomandePerdita(ui, prima);
    return aperto;
  }
  void Salva() {
    LavoroModificato = 1;
    Clic({"&File", "Salva", "&File", "Save "});
  }
};

// γb of bored piles on a wall of bored piles with its bearing stored: No
// keeps the dialog open and every result; Yes takes only the bearing.
// Saved and opened again in the same session, the factor typed is the
// project's, though no bearing brings it.
TEST_F(FattoriPortanza, ABaseFactorThatDroppedTheBearingIsKeptAcrossSaveAndReopen) {
  ApriParatia();
  ASSERT_GT(RisultatiPortanza.Count(), 0);
  ASSERT_EQ(OpzioniPortanza.modalitaEsecutiva, 0) << "bored piles";
  const StatoModello modello = StatoModello::Cattura();
  int domande = 0;
  EXPECT_TRUE(Normativa("EdPuntaTrivellatiR3", "1.70", IDNO, &domande)) << "No closed the dialog";
  EXPECT_EQ(domande, 1);
  EXPECT_EQ(StatoModello::Cattura().Differenze(modello), std::vector<std::string>{});
  EXPECT_FALSE(Normativa("EdPuntaTrivellatiR3", "1.70", IDYES, &domande));
  EXPECT_EQ(domande, 1);
  EXPECT_EQ(RisultatiPortanza.Count(), 0) << "the bearing read the factor";
  EXPECT_NE(Lavoro.risultati, 0) << "the analysis did not read it";
  ASSERT_DOUBLE_EQ(CoeffPortanza.coeff[0][7], 1.70) << "γb, R3, bored";
  const COEFF_PORTANZA dato = CoeffPortanza;
  Salva();
  Apri(zuq);
  EXPECT_TRUE(CoeffPortanza == dato) << "γb R3 bored reopened as " << CoeffPortanza.coeff[0][7];
  EXPECT_EQ(RisultatiPortanza.Count(), 0);
}

// ξ3 with no bearing stored (the analysis cleared) and with one (which
// stores the factors it came with): reopened in the same session, the value
// typed is kept, and the stored bearing with it; the bearing brings it back
// after a new project too.
TEST_F(FattoriPortanza, ACorrelationFactorIsKeptAcrossSaveAndReopenWithOrWithoutABearing) {
  for (const bool portanza : {false, true}) {
    SCOPED_TRACE(portanza ? "bearing stored" : "analysis cleared");
    if (portanza) {
      Nuovo();
      RiapriParatia({}, {}, "ConPortanza");
    } else {
      ApriParatia();
      ui.QueueAnswer(IDYES);
      ASSERT_TRUE(Clic({"Analisi", "Azzera analisi", "Analysis", ""}));
      ASSERT_EQ(Lavoro.risultati, 0);
    }
    const Lista<cRisPortanza> bearing = RisultatiPortanza;
    int domande = 0;
    EXPECT_FALSE(Normativa("EdXi3", "1.65", IDNO, &domande));
    EXPECT_EQ(domande, 0);
    ASSERT_DOUBLE_EQ(CorrelazionePali.xi3, 1.65);
    Salva();
    Apri(zuq);
    EXPECT_DOUBLE_EQ(CorrelazionePali.xi3, 1.65) << "the typed correlation factor was lost by save and reopen";
    EXPECT_TRUE(RisultatiPortanza == bearing);
    if (!portanza) continue;
    // Stored with the bearing, it comes back after a new project too.
    Nuovo();
    EXPECT_DOUBLE_EQ(CorrelazionePali.xi3, 1.7) << "a new project takes the code's";
    Apri(zuq);
    EXPECT_DOUBLE_EQ(CorrelazionePali.xi3, 1.65);
    EXPECT_TRUE(RisultatiPortanza == bearing);
  }
}

// Every base and shaft factor the code window edits (those of auger piles
// are disabled), on a wall of bored piles and on one of driven piles, each
// with its bearing stored: a factor of the wall's own kind of pile asks (No
// keeps the dialog open and the model), one of the other kind asks
// nothing, is kept and leaves the bearing byte for byte.
TEST_F(FattoriPortanza, OnlyTheFactorsOfTheWallsKindOfPileAreReadByItsBearing) {
  struct Muro {
    const char* nome;
    std::int32_t modalita;
    const char* propri;  // the field names' kind of the wall's piles
  };
  const Muro muri[] = {{"bored", 0, "Trivellati"}, {"driven", 1, "Infissi"}};
  Avvia();
  for (const Muro& m : muri) {
    SCOPED_TRACE(m.nome);
    Nuovo();
    RiapriParatia({}, [&m] { OpzioniPortanza.modalitaEsecutiva = m.modalita; }, m.propri);
    ASSERT_GT(RisultatiPortanza.Count(), 0);
    ASSERT_EQ(OpzioniPortanza.modalitaEsecutiva, m.modalita);
    const Lista<cRisPortanza> bearing = RisultatiPortanza;
    for (const char* riga : {"EdPunta", "EdLaterale"})
      for (const char* tipo : {"Infissi", "Trivellati"})
        for (const char* set : {"R1", "R2", "R3"}) {
          const std::string campo = std::string(riga) + tipo + set;
          SCOPED_TRACE(campo);
          const bool letto = std::string(tipo) == m.propri;
          const COEFF_PORTANZA prima = CoeffPortanza;
          const StatoModello modello = StatoModello::Cattura();
          int domande = 0;
          const bool aperto = Normativa(campo, "1.93", IDNO, &domande);
          EXPECT_EQ(domande, letto ? 1 : 0);
          EXPECT_EQ(aperto, letto);
          if (letto)
            EXPECT_EQ(StatoModello::Cattura().Differenze(modello), std::vector<std::string>{});
          else
            EXPECT_FALSE(CoeffPortanza == prima) << "the factor kept";
          EXPECT_TRUE(RisultatiPortanza == bearing);
        }
  }
}

// The question before the analysis goes names what goes with it, as the
// model holds it: the wall's bars (kept in the file only with the
// results), their checks, the stability and the bearing, each only where
// stored; the stem's drawn bars, which stay, never.
TEST(DomandaAnalisi, NamesWhatGoesWithTheAnalysis) {
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    const char* it;
    const char* en;
  };
  const auto conPortanza = [] {
    RisultatiPortanza.Clear();
    for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) RisultatiPortanza.Add({{300, 250}, {700, 650}, {}, {1e6, 9e5}});
  };
  const Caso casi[] = {
      {"everything stored", conPortanza,
       "i risultati dell'analisi (con le armature della paratia, le loro verifiche, la stabilità globale e la "
       "portanza dei pali)",
       "the analysis results (with the wall's reinforcement, its checks, the global stability and the pile "
       "bearing capacity)"},
      {"no bearing", [] {},
       "i risultati dell'analisi (con le armature della paratia, le loro verifiche e la stabilità globale)",
       "the analysis results (with the wall's reinforcement, its checks and the global stability)"},
      {"no stability, bearing",
       [&] {
         conPortanza();
         Lavoro.risultatiStabilita = 0;
       },
       "i risultati dell'analisi (con le armature della paratia, le loro verifiche e la portanza dei pali)",
       "the analysis results (with the wall's reinforcement, its checks and the pile bearing capacity)"},
      {"checks without bars",
       [] {
         Lavoro.risultatiStabilita = 0;
         ArmaturaParatia.nFerri = {};
         ArmaturaParatia.nFerriInf = {};
       },
       "i risultati dell'analisi (con le verifiche delle armature)",
       "the analysis results (with the reinforcement checks)"},
      {"the analysis alone",
       [] {
         Lavoro.risultatiStabilita = 0;
         Lavoro.risultatiArmature = 0;
         ArmaturaParatia = ARMATURA_PARATIA();
       },
       "i risultati dell'analisi", "the analysis results"},
  };
  for (const Caso& c : casi)
    for (const std::int32_t lingua : {0, 1}) {
      SCOPED_TRACE(std::string(c.nome) + (lingua ? " en" : " it"));
      ParatiaProva muro(TipoProva::PaliConMuro);
      AggiungiFerriMuro();
      ASSERT_FALSE(FerriMuro.empty()) << "the stem's bars, which stay";
      c.prepara();
      AdottaLetture();
      Materiali.ecls *= 1.1;  // read by the analysis
      const PerditaLetture perdita = PerditaInCorso();
      ASSERT_TRUE(perdita.analisi);
      const std::int32_t prima = Lingua;
      Lingua = lingua;
      EXPECT_EQ(DescriviPerdita(perdita), lingua ? c.en : c.it);
      Lingua = prima;
    }
}

// On the program, in either language: a change the analysis reads asks
// with the text above.
TEST_F(FattoriPortanza, TheQuestionNamesTheBearingThatGoesWithTheAnalysis) {
  ApriParatia();
  for (const bool inglese : {false, true}) {
    SCOPED_TRACE(inglese ? "English" : "Italian");
    if (inglese) {
      CambiaLingua(true);
      Apri(zuq);
    }
    ASSERT_GT(RisultatiPortanza.Count(), 0);
    ASSERT_NE(Lavoro.risultatiStabilita, 0);
    const std::size_t prima = ui.Messages().size();
    ui.AnswerWhen(inglese ? "The change deletes" : "La modifica cancella", IDNO);
    ui.QueueDialog([&](QDialog& d) {
      kit::Show(d);
      TZUEdit* e = static_cast<TZUForm&>(d).Edit("EdModulo");
      EXPECT_NE(e, nullptr);
      if (!e) return kit::PressCancel(d);
      kit::Type(e, QString::number(e->text().toDouble() + 1, 'f', 0));
      kit::Leave(e);
      kit::PressAccept(d);
      return kit::PressCancel(d);
    });
    Clic({"&Dati", "Materiali", "&Data", "Materials"});
    QApplication::processEvents();
    std::vector<std::string> domande;
    for (std::size_t i = prima; i < ui.Messages().size(); ++i) domande.push_back(ui.Messages()[i].text);
    ASSERT_EQ(domande.size(), 1u);
    const std::string atteso =
        inglese ? "the analysis results (with the wall's reinforcement, its checks, the global stability and "
                  "the pile bearing capacity)"
                : "i risultati dell'analisi (con le armature della paratia, le loro verifiche, la stabilità "
                  "globale e la portanza dei pali)";
    EXPECT_NE(domande[0].find(atteso), std::string::npos) << domande[0];
    EXPECT_GT(RisultatiPortanza.Count(), 0) << "No keeps them";
  }
}

}  // namespace test_FattoriPortanza
