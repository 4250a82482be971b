// The seismic-filing export command as the menus run it: where it writes,
// what it says, what it opens, and what it puts back on every path (the
// user's report file name and styles, the cursor).

#include "report/ui/U_esportasismica.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "app/Comandi.h"
#include "controls/Zuedit.h"
#include "foundation/Zu_lingua.h"
#include "model/Cordoli.h"
#include "model/Dati2.h"
#include "model/U_statusfile.h"
#include "report/Csvsismica.h"
#include "report/Esportazionesismica.h"
#include "report/Gestionerelazione_stili.h"
#include "report/SorgenteFigura.h"
#include "report/ui/ComandiRelazione.h"
#include "report/ui/U_frmgenrelazione.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/TempFolder.h"

namespace test_esportasismica {

class Esportazione : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallaComandiRelazione();
    salvati_ = OpzioniFormato;
    // The user's own styles, which the export must not replace.
    OpzioniFormato.SetDefault(FontBaseStili());
    OpzioniFormato.stili[0].font.lfHeight = -21;
    utente_ = OpzioniFormato;
    Relazione.NomeFile = "relparatia";
  }
  void TearDown() override {
    OpzioniFormato = salvati_;
    AzzeraRegistro();
    InstallaSorgente(FinestraFigura::Grafica, nullptr);
    InstallaSorgente(FinestraFigura::Input, nullptr);
  }

  std::filesystem::path CartellaRelazione() const { return cartella.tmp.Path() / "Job" / kCartellaRelazione; }
  std::string Documento() const { return (CartellaRelazione() / kFileEsportazioneSismica).string(); }

  void Esegui() {
    ASSERT_TRUE(EseguiComando(Comando::EsportaDatiSismici));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(OpzioniFormato.Write(), utente_.Write());
  }

  ParatiaProva progetto;
  CartellaProgetto cartella;
  cOpzFormato utente_;

 private:
  cOpzFormato salvati_;
};

TEST_F(Esportazione, WritesTheDocumentAndTablesSaysWhereOpensItAndPutsTheNameBack) {
  std::filesystem::create_directory(CartellaRelazione());
  Cordoli[1].Presente = 0;  // the project's steel beam: piles under a concrete head beam alone
  Esegui();
  EXPECT_EQ(cartella.Testi(), std::vector<std::string>{"Relazione e file *.csv generati nella cartella " + Documento()});
  EXPECT_EQ(cartella.ui.Opened(), std::vector<std::string>{Documento()});
  EXPECT_EQ(Relazione.NomeFile, "relparatia");
  for (const char* t : {kCsvProfiloGeo, kCsvTerreni, kCsvCalcestruzzo, kCsvBarre})
    EXPECT_TRUE(std::filesystem::exists(CartellaRelazione() / t)) << t;
  EXPECT_FALSE(std::filesystem::exists(CartellaRelazione() / kCsvAcciaio));  // no structural steel
  Lingua = 1;
  Esegui();
  EXPECT_EQ(cartella.Testi().back(), "Report and *.csv files written to the folder " + Documento());
}

// The report folder the user deleted while the project was open is made
// again; a job folder that has gone is not: the writer says so.
TEST_F(Esportazione, TheReportFolderIsMadeAgainButNotTheJobFolder) {
  Esegui();
  EXPECT_EQ(cartella.Testi(), std::vector<std::string>{"Relazione e file *.csv generati nella cartella " + Documento()});
  EXPECT_TRUE(std::filesystem::is_regular_file(Documento()));
  EXPECT_TRUE(std::filesystem::is_regular_file(CartellaRelazione() / kCsvTerreni));

  std::filesystem::remove_all(cartella.tmp.Path() / "Job");
  Esegui();
  EXPECT_EQ(cartella.Testi().back(), "Impossibile creare il file " + Documento() + "\nFile o cartella inesistente");
  EXPECT_FALSE(std::filesystem::exists(cartella.tmp.Path() / "Job"));
  EXPECT_EQ(cartella.ui.Opened(), std::vector<std::string>{Documento()});
  EXPECT_EQ(Relazione.NomeFile, "relparatia");
}

TEST_F(Esportazione, ANeverSavedProjectIsAskedToSaveFirst) {
  CartellaLavoro.SetCartellaLavoro("");
  Esegui();
  EXPECT_EQ(cartella.Testi(), std::vector<std::string>{"Salvare il progetto prima di esportare i dati."});
  EXPECT_TRUE(cartella.ui.Opened().empty());
  EXPECT_EQ(Relazione.NomeFile, "relparatia");
}

// A table that cannot be written is named, with its folder and the reason,
// in the user's language, instead of the success; the document goes in
// place no more than its tables.
TEST_F(Esportazione, ATableThatCannotBeWrittenIsNamedAndNothingIsReplaced) {
  const std::string tabella = (CartellaRelazione() / kCsvTerreni).string();
  std::filesystem::create_directories(tabella);
  Esegui();
  Lingua = 1;
  Esegui();
  EXPECT_EQ(cartella.Testi(),
            (std::vector<std::string>{"Errore di scrittura della relazione.\nImpossibile scrivere il file " + tabella +
                                          ": È una cartella\nLa relazione non è stata sostituita.\nNessuno dei file "
                                          "che la accompagnano è stato sostituito.",
                                      "The report could not be written.\nCannot write the file " + tabella +
                                          ": Is a directory\nThe report was not replaced.\nNone of the files that "
                                          "go with it was replaced."}));
  EXPECT_FALSE(std::filesystem::exists(Documento()));
  EXPECT_FALSE(std::filesystem::exists(CartellaRelazione() / kCsvProfiloGeo));
  EXPECT_TRUE(cartella.ui.Opened().empty());
  EXPECT_EQ(Relazione.NomeFile, "relparatia");
}

// A disk that fills while the filing is written: the document does not fit,
// its tables would. Neither is replaced, the earlier export stays whole,
// and the message says that none of the tables was replaced.
TEST_F(Esportazione, OnAFullDiskTheDocumentAndItsTablesStayAsTheyWere) {
  std::filesystem::create_directory(CartellaRelazione());
  Esegui();
  ASSERT_GT(std::filesystem::file_size(Documento()), 4096u) << "the document must not fit";
  // The earlier export, each file told apart from what this one writes.
  for (const auto& f : std::filesystem::directory_iterator(CartellaRelazione()))
    WriteText(f.path(), "di prima: " + f.path().filename().string());
  const auto prima = FolderContents(CartellaRelazione());
  const std::size_t messaggi = cartella.Testi().size();
  {
    const FileSizeLimit discoPieno(4096);
    Esegui();
  }
  EXPECT_TRUE(FolderContents(CartellaRelazione()) == prima) << "a table was replaced";
  ASSERT_EQ(cartella.Testi().size(), messaggi + 1);
  const std::string detto = cartella.Testi().back();
  EXPECT_TRUE(detto.starts_with("Errore di scrittura della relazione.\nImpossibile scrivere il file " + Documento()))
      << detto;
  EXPECT_TRUE(detto.ends_with("\nNessuno dei file che la accompagnano è stato sostituito.")) << detto;
}

// The user named the report; after an export "Genera relazione" offers that
// name and writes the report under it, not under the export's.
TEST_F(Esportazione, TheNextReportIsWrittenUnderTheNameTheUserChose) {
  std::filesystem::create_directory(CartellaRelazione());
  Relazione.NomeFile = "cantiere";
  Esegui();
  ASSERT_EQ(cartella.ui.Opened(), std::vector<std::string>{Documento()});
  std::string offerto;
  cartella.ui.QueueDialog([&offerto](QDialog& d) {
    auto* f = qobject_cast<TfrmGenRelazione*>(&d);
    if (!f) return int(mrCancel);
    kit::Show(*f);
    offerto = f->Edit("ZUEdit1")->text().toStdString();
    kit::Click(f->Button("btBenera"));
    return f->result();
  });
  ASSERT_TRUE(EseguiComando(Comando::GeneraRelazione));
  EXPECT_EQ(offerto, "cantiere");
  const std::string relazione = (CartellaRelazione() / "cantiere.rtf").string();
  EXPECT_EQ(cartella.ui.Opened(), (std::vector<std::string>{Documento(), relazione}));
  EXPECT_TRUE(std::filesystem::exists(relazione));
}

}  // namespace test_esportasismica
