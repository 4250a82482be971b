// The supports of a wall analysed by phases, edited through their list
// windows in the program as it ships: one that no phase operation names
// (added, or edited) is no read of the analysis, which stays whole, every
// stored record with its item, without a question; one the phases name is
// read, and its Accetta asks first, No keeping the dialog open and the model
// and results as they were.

#include <QApplication>
#include <QDialog>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "controls/Zu_form.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "dialogs/lists/Elenco.h"
#include "model/ArchivioRisultati.h"
#include "model/Dati.h"
#include "model/Puntoni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/Tiranti.h"
#include "model/Vincolo.h"
#include "model/Zu_files.h"
#include "platform/ScriptedServices.h"
#include "tests/app/programma/ProgrammaDiProva.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_SostegniFuoriDalleFasi {

// What only the engine made: the analysis with the records it stored for
// the supports it computed (a support added since holds a record of nothing
// computed, no stored value), and the strut rows' own results.
struct Motore {
  ArchivioAnalisi analisi;
  std::vector<std::vector<double>> puntoni;
  static Motore Ora() {
    Motore m{Archivio.analisi, {}};
    std::erase_if(m.analisi.tiranti, [](const RISULTATI_TIRANTE& t) {
      return t.tiro.Count() == 0 && std::all_of(t.valori.begin(), t.valori.end(), [](double v) { return v == 0.0; });
    });
    for (RISULTATI_TIRANTE& t : m.analisi.tiranti) t.fila = -1;
    // The file keeps a support's record of nothing computed as one in place
    // at no step with every value zero: so it reads back.
    std::erase_if(m.analisi.vincoli, [](const std::vector<REAZIONE_VINCOLO>& v) {
      return std::all_of(v.begin(), v.end(), [](const REAZIONE_VINCOLO& r) { return r == REAZIONE_VINCOLO(); });
    });
    for (const cFilePuntoni& p : FilePuntoni) {
      const bool zero = std::all_of(p.Sforzo.begin(), p.Sforzo.end(), [](double v) { return v == 0.0; });
      const bool inNessunPasso =
          std::all_of(p.IndiciPasso.begin(), p.IndiciPasso.end(), [](std::int32_t i) { return i == 0; });
      if (!zero || !inNessunPasso) m.puntoni.push_back(p.Sforzo);
    }
    return m;
  }
  bool operator==(const Motore& o) const { return analisi == o.analisi && puntoni == o.puntoni; }
};

struct Caso {
  const char* nome;
  const char* voce;      // the list's item of the Geometria menu
  const char* bottone;   // the list's button that opens the item dialog
  std::function<void(TZUForm&)> modifica;  // in the item dialog
  std::function<int()> conta;              // the list's items
};

void Scrivi(TZUForm& f, const char* edit, const char* testo) {
  kit::Type(f.Edit(edit), QString::fromUtf8(testo));
  kit::Leave(f.Edit(edit));
}

class SostegniFuoriDalleFasi : public programma::ProgrammaTest, public ::testing::WithParamInterface<Caso> {
 protected:
  // The list opened by its menu item, its first row current, `bottone`
  // pressed with the item dialog played by `gioca`, the list closed.
  void InElenco(const char* voce, const char* bottone, const std::function<int(QDialog&)>& gioca) {
    Menu("&Geometria", voce);
    TfrmElenco* elenco = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* e = dynamic_cast<TfrmElenco*>(w); e && e->isVisible()) elenco = e;
    ASSERT_NE(elenco, nullptr) << voce;
    kit::Show(*elenco);
    elenco->Griglia()->SetCurrentDataRow(1);
    ui.QueueDialog([&gioca](QDialog& d) {
      kit::Show(d);
      return gioca(d);
    });
    kit::Click(kit::Find<QPushButton>(elenco, bottone));
    QApplication::processEvents();
    elenco->close();
    QApplication::processEvents();
  }
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

const Caso kCasi[] = {
    {"AnchorRowAdded", "Tiranti", "btAggiungi", [](TZUForm& f) { Scrivi(f, "ZUEdit3", "17"); },
     [] { return FileTiranti.Count(); }},
    // before the first row: every record moves down one
    {"AnchorRowInserted", "Tiranti", "btInserisci", [](TZUForm& f) { Scrivi(f, "ZUEdit3", "17"); },
     [] { return FileTiranti.Count(); }},
    {"StrutRowAdded", "Puntoni", "btaggiungi", [](TZUForm&) {}, [] { return int(FilePuntoni.size()); }},
    {"ConstraintAdded", "Vincoli", "btadd", [](TZUForm& f) { Scrivi(f, "ZUEdit1", "-3"); },
     [] { return Vincoli.Count(); }},
};

TEST_P(SostegniFuoriDalleFasi, AddedWithoutAQuestionTheAnalysisStaysWhole) {
  const Caso& c = GetParam();
  Avvia();
  CostruisciParatiaProva();
  const Motore prima = Motore::Ora();
  const int elementi = c.conta();
  const std::size_t messaggi = ui.Messages().size();
  InElenco(c.voce, c.bottone, [&c](QDialog& d) {
    c.modifica(static_cast<TZUForm&>(d));
    return kit::PressAccept(d);
  });
  EXPECT_EQ(programma::DomandePerdita(ui, messaggi), 0) << "asked (answered No)";
  ASSERT_EQ(c.conta(), elementi + 1) << "the item was not added";
  ASSERT_NE(Lavoro.risultati, 0);
  EXPECT_TRUE(Motore::Ora() == prima) << "a stored record changed or moved";
  EXPECT_EQ(RisTiranti.size(), std::size_t(FileTiranti.Count()));
  EXPECT_EQ(RisVincoli.size(), std::size_t(Vincoli.Count()));
  // What the analysis read is what it reads now: saved and read back, the
  // records stay with their items.
  const Motore seguito = Motore::Ora();
  const ParatiaRiaperta r = SalvaERiapriParatiaProva();
  ASSERT_TRUE(r.salvato && r.letto);
  ASSERT_NE(Lavoro.risultati, 0);
  EXPECT_TRUE(Motore::Ora() == seguito) << "the file gave other records back";
}

INSTANTIATE_TEST_SUITE_P(Tutti, SostegniFuoriDalleFasi, ::testing::ValuesIn(kCasi),
                         [](const ::testing::TestParamInfo<Caso>& info) { return info.param.nome; });

// A row the phases name, edited: the Accetta asks; No keeps the dialog open
// and the model and its results as they were, Yes lets the analysis go.
class SostegnoNellaFase : public SostegniFuoriDalleFasi {};

TEST_F(SostegnoNellaFase, EditedAsksNoKeepsEverythingYesLetsTheAnalysisGo) {
  Avvia();
  for (const int risposta : {IDNO, IDYES}) {
    SCOPED_TRACE(risposta == IDYES ? "Yes" : "No");
    CostruisciParatiaProva();
    const std::vector<std::uint8_t> progetto = ProjectBytes();
    const Motore prima = Motore::Ora();
    ui.AnswerWhen("La modifica cancella", risposta);
    programma::AllAccetta visto;
    InElenco("Tiranti", "btModifica", [&](QDialog& d) {
      Scrivi(static_cast<TZUForm&>(d), "ZUEdit3", "17");
      return programma::AccettaERileva(d, ui, visto);
    });
    EXPECT_EQ(visto.domande, 1);
    EXPECT_EQ(visto.aperto, risposta == IDNO);
    if (risposta == IDNO) {
      EXPECT_TRUE(ProjectBytes() == progetto) << "the project changed";
      EXPECT_TRUE(Motore::Ora() == prima);
      EXPECT_NE(Lavoro.risultati, 0);
    } else {
      EXPECT_EQ(Lavoro.risultati, 0);
    }
  }
}

}  // namespace test_SostegniFuoriDalleFasi
