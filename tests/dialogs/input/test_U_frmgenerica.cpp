// The steel wall window: the profile import from the job folder, "C", the
// enabling by resistance mode, and elements in rows judged by the wall's
// own rule when the window closes.

#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <utility>
#include <vector>

#include "controls/Radiog.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmgenerica.h"
#include "foundation/Zu_stream.h"
#include "model/Materiali.h"
#include "model/Tipologia.h"
#include "model/U_profilato.h"
#include "model/U_statusfile.h"
#include "tests/dialogs/input/FinestreInput.h"

namespace test_U_frmgenerica {

// A profile of b 300 mm and h 150 mm, strong about x: Jx 8356, Jy 2141 cm4.
std::vector<std::uint8_t> Profilo(std::int32_t orientamento) {
  ZuWriter w;
  w.WriteText("PU 12", cProfilato::kNomeSize);
  // The import reads these by position: b and h first, the area 84.2 sixth, Jx and Jy eighth and
  // ninth, and their moduli 557 and 143 right after. Lengths are written in millimetres and come
  // back in the model as centimetres, so 300 is read as 30.
  for (double v : {300.0, 150.0, 9.0, 10.0, 15.0, 84.2, 66.1, 8356.0, 2141.0, 557.0, 143.0, 9.9, 5.0})
    w.WriteDouble(v);
  w.WriteInt32(7);
  // The switch that picks the bending axis: 0 takes Jx with b as the width, 1 takes Jy and swaps
  // the two sides.
  w.WriteInt32(orientamento);
  return w.Take();
}

// Fixture with a steel wall and a job in a temporary folder. A test sets the global model, opens
// the window and then acts on it through `form`, which points at the window opened last.
class SteelWall : public finestre::DialogTest {
 protected:
  void SetUp() override {
    finestre::DialogTest::SetUp();
    Tipologia.tipo = PARATIA_ACCIAIO;
    // The job Job.zuq and the folder Job share their stem: the import looks for the profile in the
    // folder named after the job, so both names must change together.
    CartellaLavoro.SetCartellaLavoro(tmp / "Job.zuq");
    std::filesystem::create_directory(tmp.Path() / "Job");
  }
  // `tmp` is a member and outlives TearDown, so the global job folder is emptied here, before the
  // directory it names is removed.
  void TearDown() override {
    CartellaLavoro.SetCartellaLavoro("");
    finestre::DialogTest::TearDown();
  }
  // Each call makes a new window and overwrites `form`; a test that opens several discards or
  // closes the one before. Model values meant to be there at the start are set before the call.
  TfrmGenerica* Open() {
    form = new TfrmGenerica(&main);
    kit::Show(*form);
    return form;
  }
  std::filesystem::path File() const { return tmp.Path() / "Job" / kFileProfiloSezione; }
  void Import() { kit::Click(form->Button("BtImporta")); }

  TempFolder tmp;
  TfrmGenerica* form = nullptr;
};

// Runs the import once for each axis. With switch 0 the wall gets 8356 and 557, 30 cm wide and 15
// cm high; with switch 1 it gets 2141 and 143, 15 cm wide and 30 cm high.
TEST_F(SteelWall, ImportTakesTheAxisTheProfileSwitchAsks) {
  struct Case {
    std::int32_t orientamento;
    double inerzia, modulo, larghezza, altezza;
  } cases[] = {{0, 8356, 557, 30, 15}, {1, 2141, 143, 15, 30}};
  // The import button is enabled in this mode alone, so without it the click would do nothing.
  Tipologia.parametriResistenza = RESISTENZA_SAGOMARIO;
  // Starts from a chosen table entry, so the -1 expected below shows that the import drops the
  // choice.
  Tipologia.indiceProfilato = 4;
  for (const Case& c : cases) {
    WriteBytes(File(), Profilo(c.orientamento));
    main.kinds.clear();
    Open();
    Import();
    EXPECT_EQ(ui.Messages().back().text, "Importato profilato PU 12");
    EXPECT_EQ(Tipologia.inerzia, c.inerzia);
    EXPECT_EQ(Tipologia.moduloResistenza, c.modulo);
    EXPECT_DOUBLE_EQ(Tipologia.diametro, c.larghezza);
    EXPECT_DOUBLE_EQ(Tipologia.altezzaElemento, c.altezza);
    EXPECT_DOUBLE_EQ(Tipologia.area, 84.2);
    EXPECT_EQ(Tipologia.indiceProfilato, -1);
    // The modulus in cm3 times the design stress in kg/cm2 gives kg cm, and 0.01 turns that into
    // kg m: 557 x 4588.65 / 1.05 x 0.01 is about 24341.70.
    EXPECT_NEAR(Tipologia.momentoUltimo, c.modulo * 4588.65 / 1.05 * 0.01, 1e-9) << "as \"C\"";
    EXPECT_EQ(form->Edit("EdInerzia")->text(), QString::number(c.inerzia, 'f', 2));
    EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
    main.kinds.clear();
    Import();
    EXPECT_TRUE(main.kinds.empty()) << "the same profile again changes nothing";
    form->Discard();
  }
}

// Three failures in turn: no file at all, a file cut short, and one of full length whose b cannot
// be used. Each must give the same message and leave the model as it was.
TEST_F(SteelWall, AMissingOrDamagedFileImportsNothing) {
  Tipologia.parametriResistenza = RESISTENZA_SAGOMARIO;
  Open();
  // Taken after opening, so only what the imports do counts as a change.
  kit::ModelWatch model;
  Import();
  WriteBytes(File(), std::vector<std::uint8_t>(100, 0x41));
  Import();
  // The name field fills the first 64 bytes, so bytes 64 to 71 are the first double, b. Eight
  // bytes of 0xFF read as a NaN; a change to the name's size or to the order in Profilo moves this
  // range.
  std::vector<std::uint8_t> nan = Profilo(0);
  std::fill(nan.begin() + 64, nan.begin() + 72, 0xFF);  // b is not a number
  WriteBytes(File(), nan);
  Import();
  ASSERT_EQ(ui.Messages().size(), 3u);
  for (const auto& m : ui.Messages())
    EXPECT_EQ(m.text, "Non è stato importato il profilato. Eseguire l'importazione dal menu DATI.");
  EXPECT_TRUE(model.Unchanged());
  EXPECT_TRUE(main.kinds.empty());
}

// 1000 cm3 x 2400 / 1.05 x 0.01 = 22857.14 kg m, which shows that the stress comes from the grade
// in Materiali.
TEST_F(SteelWall, TheUltimateMomentFromTheModulusAndTheWallsGrade) {
  Tipologia.moduloResistenza = 1000;
  Materiali.acciaio = 6;  // "Fe 360", fyk 2400 kg/cm2
  Open();
  kit::Click(form->Button("BtC"));
  EXPECT_NEAR(Tipologia.momentoUltimo, 22857.14, 0.005);
  EXPECT_EQ(form->Edit("EdMomentoUltimo")->text(), "22857.14");
  EXPECT_EQ(main.kinds, std::vector<int>{15});
}

// One window goes through the three modes, so each row also checks that the switch undoes what the
// previous mode had enabled.
TEST_F(SteelWall, TheResistanceModeEnablesTheElementData) {
  struct Case {
    std::int32_t modo;
    bool importa, elemento, file;
    const char* label;
  } cases[] = {{RESISTENZA_A_METRO, false, false, false, "--"},
               {RESISTENZA_SAGOMARIO, true, false, true, "N°elem "},
               {RESISTENZA_UTENTE, false, true, true, "N°elem "}};
  Open();
  for (const Case& c : cases) {
    kit::ChooseItem(form->Radio("RgResistenza"), c.modo);
    EXPECT_EQ(form->Button("BtImporta")->isEnabled(), c.importa) << c.modo;
    EXPECT_EQ(form->Edit("EdDiametro")->isEnabled(), c.elemento) << c.modo;
    EXPECT_EQ(form->Edit("EdAltezzaElemento")->isEnabled(), c.elemento) << c.modo;
    EXPECT_EQ(form->Edit("EdFile")->isEnabled(), c.file) << c.modo;
    EXPECT_EQ(form->Edit("EdInterasse")->isEnabled(), c.file) << c.modo;
    EXPECT_FALSE(form->Edit("EdInterasseFile")->isEnabled()) << "one row";
    EXPECT_TRUE(form->Control<QLabel>("LbElementi")->text().startsWith(QString::fromUtf8(c.label))) << c.modo;
  }
}

// A typed layout is kept as typed, and judged by the wall's own rule when
// the window closes: elements that cannot touch close it, elements that
// overlap keep it open with the rule's word until mended.
TEST_F(SteelWall, ATypedLayoutIsKeptAndOnlyOverlappingElementsKeepTheWindowOpen) {
  // Widths and depths are in centimetres, spacings in metres. Touching is allowed: 120 cm at 1.20
  // m closes, while 70 cm at 0.60 m, or a depth of 60 cm with rows 0.50 m apart, does not.
  const struct {
    const char* nome;
    std::int32_t file;
    std::vector<std::pair<const char*, const char*>> digitati;  // the edits, in order
    const char* rifiuto;  // null: the window closes
  } casi[] = {
      {"one row of elements 120 cm deep", 1, {{"EdAltezzaElemento", "120"}}, nullptr},
      {"two rows 0.50 m apart of elements 40 cm deep and 120 cm wide", 2,
       {{"EdInterasse", "1.2"}, {"EdDiametro", "120"}}, nullptr},
      {"elements 70 cm wide at 0.60 m", 1, {{"EdDiametro", "70"}},
       "L'interasse dei profilati è minore della loro larghezza: gli elementi di una fila si sovrappongono"},
      {"two rows 0.50 m apart of elements 60 cm deep", 2, {{"EdAltezzaElemento", "60"}},
       "L'interasse delle file è minore dell'altezza dei profilati: le file si sovrappongono"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    // Every case starts again from a layout that passes: elements 60 cm wide touching at 0.60 m,
    // and 40 cm deep with rows at 0.50 m.
    Tipologia.parametriResistenza = RESISTENZA_UTENTE;
    Tipologia.diametro = 60;
    Tipologia.altezzaElemento = 40;
    Tipologia.interasse = 0.6;
    Tipologia.nFile = c.file;
    Tipologia.interasseFile = 0.5;
    // Empties the message list, since the checks below expect no message from an earlier case.
    ui = ScriptedServices();
    Open();
    for (const auto& [edit, testo] : c.digitati) {
      kit::Type(form->Edit(edit), testo);
      kit::Leave(form->Edit(edit));
      EXPECT_EQ(form->Edit(edit)->text(), QString::number(QString(testo).toDouble(), 'f', 2)) << "kept as typed";
    }
    EXPECT_TRUE(ui.Messages().empty()) << "nothing said while typing";
    // Taken after the typing and before closing, so the comparison below shows that a refusal
    // leaves the typed values in the model.
    const TIPOLOGIA_PARATIA digitata = Tipologia;
    if (!c.rifiuto) {
      EXPECT_TRUE(form->close());
      EXPECT_TRUE(ui.Messages().empty());
      continue;
    }
    EXPECT_FALSE(form->close());
    ASSERT_FALSE(ui.Messages().empty());
    EXPECT_EQ(ui.Messages().back().text, c.rifiuto);
    EXPECT_TRUE(Tipologia == digitata) << "nothing put back";
    // Mends the edit typed last: 40 cm fits both the 0.60 m spacing along the row and the 0.50 m
    // between rows.
    kit::Type(form->Edit(c.digitati.back().first), "40");
    kit::Leave(form->Edit(c.digitati.back().first));
    EXPECT_TRUE(form->close()) << "mended";
  }
}

}  // namespace test_U_frmgenerica
