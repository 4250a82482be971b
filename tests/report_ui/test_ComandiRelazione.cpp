// The report's side of the main window: the styles of the settings file go
// to the report at start and come back into the file when it is written,
// and "Formato" runs the report-format dialog. A real main window, in a
// temporary configuration folder.

#include "report/ui/ComandiRelazione.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <filesystem>

#include "report/Gestionerelazione_stili.h"
#include "report/ui/U_frel.h"
#include "report/SorgenteFigura.h"
#include "report/ui/U_frmgenrelazione.h"
#include "tests/app/FinestraDiProva.h"
#include "tests/common/WindowKit.h"

namespace test_ComandiRelazione {

class StiliNelleImpostazioni : public finestra::FinestraTest {
 protected:
  void SetUp() override {
    FinestraTest::SetUp();
    InstallaComandiRelazione();
    salvati_ = OpzioniFormato;
    OpzioniFormato = cOpzFormato();
  }
  void TearDown() override {
    FinestraTest::TearDown();
    OpzioniFormato = salvati_;
    InstallaSorgente(FinestraFigura::Grafica, nullptr);
    InstallaSorgente(FinestraFigura::Input, nullptr);
  }

  // A settings file of default leading fields and this style block.
  void ScriviFile(const std::vector<std::uint8_t>& blocco) {
    std::vector<std::uint8_t> file = ScriviImpostazioniIn(IMPOSTAZIONI());
    file.resize(file.size() - STILI_RELAZIONE().Blocco().size());
    file.insert(file.end(), blocco.begin(), blocco.end());
    std::filesystem::create_directories(CartellaImpostazioni());
    WriteBytes(PathImpostazioni(), file);
  }
  // The style block of the settings file as it is on disk now.
  std::vector<std::uint8_t> BloccoSalvato() {
    IMPOSTAZIONI letta;
    EXPECT_EQ(LeggiImpostazioniDa(ReadBytes(PathImpostazioni()), letta), EsitoLettura::Completa);
    return letta.stiliRelazione.Blocco();
  }
  // Closing the main window writes the settings.
  void Chiudi() {
    finestra->close();
    finestra.reset();
  }

 private:
  cOpzFormato salvati_;
};

// The defaults with a change in every kind of field.
cOpzFormato Modificati() {
  cOpzFormato f;
  f.SetDefault(FontBaseStili());
  f.stili[STILE_CORPO_TESTO].allineamento = ALLINEA_DESTRA;
  f.stili[STILE_TITOLO_01].font.lfFaceName = "Courier New";
  f.stili[STILE_TESTATA_TABELLA].coloreSfondo = RGB(1, 2, 3);
  f.stili[STILE_NO].coloreTesto = RGB(4, 5, 6);
  f.formatoColonne = 0;
  return f;
}

TEST_F(StiliNelleImpostazioni, TheFormatCommandEditsAStyleThatIsSavedAndReadBackEqual) {
  ScriviFile(Modificati().Write());
  finestra = std::make_unique<TfrmMain>();
  EXPECT_EQ(OpzioniFormato.Write(), Modificati().Write()) << "the file's styles, at start";

  ui.QueueFont(TFont{.name = "Arial", .height = AltezzaDaPunti(11), .weight = FW_BOLD, .underline = true,
                     .color = RGB(0, 128, 0)});
  ui.QueueDialog([](QDialog& d) {
    auto* f = qobject_cast<TfrmFRel*>(&d);
    EXPECT_NE(f, nullptr) << "not the report-format dialog";
    if (!f) return int(mrCancel);
    kit::Show(*f);
    // The dialog shows the styles read from the file.
    EXPECT_EQ(f->Control<QLabel>("lbFont0")->text(), "Courier New - Grassetto - 10");
    kit::Click(f->Button("btFont14"));
    return kit::PressAccept(*f);
  });
  finestra->AggiornaMenu();
  QAction* formato = finestra::Voce(finestra->MainMenu1(), "Relazione", "Formato");
  ASSERT_NE(formato, nullptr);
  EXPECT_TRUE(formato->isEnabled());
  const int dialoghi = ui.DialogsRun();
  formato->trigger();
  EXPECT_EQ(ui.DialogsRun(), dialoghi + 1);
  EXPECT_EQ(TfrmFRel::DescriviFont(OpzioniFormato.stili[STILE_CORPO_TESTO]), "Arial - Grassetto - Sottolineato - 11");
  const std::vector<std::uint8_t> modificato = OpzioniFormato.Write();
  ASSERT_NE(modificato, Modificati().Write());

  Chiudi();
  EXPECT_EQ(BloccoSalvato(), modificato);
  OpzioniFormato = cOpzFormato();
  finestra = std::make_unique<TfrmMain>();
  EXPECT_EQ(OpzioniFormato.Write(), modificato) << "the next start";
  EXPECT_EQ(OpzioniFormato.stili[STILE_CORPO_TESTO].coloreTesto, std::uint32_t(RGB(0, 128, 0)));
  EXPECT_EQ(OpzioniFormato.stili[STILE_CORPO_TESTO].allineamento, ALLINEA_DESTRA);
}

TEST_F(StiliNelleImpostazioni, AFileWithoutTwentyStylesGivesTheDefaultsWhichAreSaved) {
  cOpzFormato predefiniti;
  predefiniti.SetDefault(FontBaseStili());
  std::vector<std::uint8_t> tagliato = Modificati().Write();
  tagliato.resize(4 + 5 * FORMATO_STILE::kStoredSize);
  struct Caso {
    const char* nome;
    std::vector<std::uint8_t> blocco;
    std::size_t messaggi;
  };
  const Caso casi[] = {{"no styles", STILI_RELAZIONE().Blocco(), 0},
                       {"21 styles: refused with a message", {21, 0, 0, 0}, 1},
                       {"5 whole styles of 20", tagliato, 0}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // Each case a fresh program: nothing kept from the one before.
    Impostazioni = IMPOSTAZIONI();
    ScriviFile(c.blocco);
    OpzioniFormato = Modificati();
    const std::size_t prima = ui.Messages().size();
    finestra = std::make_unique<TfrmMain>();
    EXPECT_EQ(ui.Messages().size() - prima, c.messaggi);
    EXPECT_EQ(OpzioniFormato.Write(), predefiniti.Write());
    Chiudi();
    const std::vector<std::uint8_t> salvato = BloccoSalvato();
    EXPECT_EQ(salvato, predefiniti.Write());
    EXPECT_EQ(salvato.size(), 4 + NUMERO_STILI * FORMATO_STILE::kStoredSize + 4);
  }
}

}  // namespace test_ComandiRelazione

namespace test_ComandiRelazione {

// "Genera relazione" runs the report dialog.
TEST_F(StiliNelleImpostazioni, TheReportCommandRunsTheReportDialog) {
  finestra = std::make_unique<TfrmMain>();
  ui.QueueDialog([](QDialog& d) {
    EXPECT_NE(qobject_cast<TfrmGenRelazione*>(&d), nullptr) << "not the report dialog";
    return kit::PressCancel(d);
  });
  finestra->AggiornaMenu();
  QAction* genera = finestra::Voce(finestra->MainMenu1(), "Relazione", "Genera relazione");
  ASSERT_NE(genera, nullptr);
  const int dialoghi = ui.DialogsRun();
  const int senzaRisposta = ui.UnansweredDialogs();
  genera->trigger();
  EXPECT_EQ(ui.DialogsRun(), dialoghi + 1);
  EXPECT_EQ(ui.UnansweredDialogs(), senzaRisposta);
}

}  // namespace test_ComandiRelazione
