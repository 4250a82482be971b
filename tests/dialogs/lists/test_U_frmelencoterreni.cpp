// The soils list and the anchor-types list.

#include <QPushButton>

#include "controls/Zugrid.h"
#include "dialogs/lists/U_frmelencoterreni.h"
#include "dialogs/lists/U_frmelencotipitiranti.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tiranti.h"
#include "platform/DataChange.h"
#include "tests/dialogs/lists/ProvaElenchi.h"

namespace test_U_frmelencoterreni {

using prova_elenchi::Progetto;

// Checks two lists of definitions that other data refer to by index: soils, named by the
// TerrenoMonte and TerrenoValle of the surfaces, and anchor types, named by the tipo of the anchor
// rows. Both mark an entry in use with "[A]" and refuse to delete it, and deleting an unused entry
// shifts the higher indexes so that their users keep the same definition. Two kinds of notice are
// told apart: MSG_DATACNG marks the project as changed, while kDataChangeAll also discards the
// results. Grid rows count from 1 and the indexes from 0.
class ElencoTerreni : public prova_elenchi::ElencoTest {
 protected:
  TfrmElencoTerreni& Apri() { return ElencoTest::Apri(Comando::Terreno, frmElencoTerreni); }
  // Queues the typing for the next dialog and opens nothing itself. The lambda keeps the two
  // pointers, so the texts must live until the dialog runs, as string literals do.
  void Scrivi(const char* edit, const char* testo) {
    Gioca([edit, testo](TZUForm& d) {
      kit::Type(d.Edit(edit), testo);
      return kit::PressAccept(d);
    });
  }
};

TEST_F(ElencoTerreni, ListsTheSoilsMarkingThoseInUse) {
  // Gives the first surface soil 0 and all the others soil 1. Soil 2 has no user, so row 3 must
  // show its name without the mark.
  Superfici[0].TerrenoMonte = Superfici[0].TerrenoValle = 0;
  for (int s = 1; s < Superfici.Count(); ++s) Superfici[s].TerrenoMonte = Superfici[s].TerrenoValle = 1;
  TfrmElencoTerreni& f = Apri();
  ZUGrid* g = f.Griglia();
  ASSERT_EQ(g->DataRowCount(), 3);
  EXPECT_EQ(Cella(g, 1, 1), QString::fromStdString(Terreni[0].nome + " [A]"));
  EXPECT_EQ(Cella(g, 1, 3), QString::fromStdString(Terreni[2].nome));
  EXPECT_EQ(Cella(g, 2, 2), Terreni[1].gamma);
  EXPECT_EQ(Cella(g, 6, 2), Terreni[1].c);
  EXPECT_EQ(g->Column(6).decimals, 3);
  kit::Screenshot(f, "U_frmelencoterreni_it");
}

TEST_F(ElencoTerreni, AddingNumbersTheNameAndDarkensTheColourByOneHundred) {
  // A known colour makes the step visible: the new soil takes the last one's colour less 100, here
  // 100 - 100 = 0.
  Terreni[2].colore = 100;
  TfrmElencoTerreni& f = Apri();
  Accetta();
  f.btaggiungiClick();
  ASSERT_EQ(Terreni.Count(), 4);
  // The number in the proposed name is the count after the addition.
  EXPECT_EQ(Terreni[3].nome, "Terreno 4");
  EXPECT_EQ(Terreni[3].colore, 0);
  EXPECT_EQ(main.kinds, std::vector<int>{MSG_DATACNG});
  Annulla();
  f.btaggiungiClick();
  EXPECT_EQ(Terreni.Count(), 4);
}

TEST_F(ElencoTerreni, ARenameMarksTheProjectAndACohesionChangeDiscardsTheResults) {
  TfrmElencoTerreni& f = Apri();
  f.Griglia()->SetCurrentDataRow(2);
  const auto prima = Progetto();
  // A cancelled edit and one confirmed unchanged come first, so the two notices checked at the end
  // belong to the rename and the cohesion alone.
  Annulla();
  f.btmodificaClick();
  Accetta();
  f.btmodificaClick();
  EXPECT_EQ(Progetto(), prima);
  EXPECT_TRUE(main.kinds.empty());
  Scrivi("ZUEdit1", "Limo");
  f.btmodificaClick();
  EXPECT_EQ(Terreni[1].nome, "Limo");
  Scrivi("ZUEdit6", "0.2");
  f.btmodificaClick();
  EXPECT_EQ(main.kinds, (std::vector<int>{MSG_DATACNG, kDataChangeAll}));
}

TEST_F(ElencoTerreni, DeletingRefusesTheLastAndUsedSoilsAndRenumbersTheLayers) {
  // Puts every surface on soil 2, which leaves soils 0 and 1 free to delete.
  for (cSUPERFICIE& s : Superfici) s.TerrenoMonte = s.TerrenoValle = 2;
  const std::string terzo = Terreni[2].nome;
  TfrmElencoTerreni& f = Apri();
  f.Griglia()->SetCurrentDataRow(3);
  f.bteliminaClick();
  EXPECT_EQ(Messaggi(), std::vector<std::string>{"Terreno utilizzato. Impossibile eliminarlo!"});
  f.Griglia()->SetCurrentDataRow(1);
  f.bteliminaClick();
  ASSERT_EQ(Terreni.Count(), 2);
  // Deleting soil 0 moves the third soil from index 2 to 1. Looking the name up through the
  // surfaces shows that their indexes moved with it.
  for (const cSUPERFICIE& s : Superfici) EXPECT_EQ(Terreni[s.TerrenoMonte].nome, terzo);
  EXPECT_EQ(main.kinds, std::vector<int>{MSG_DATACNG});
  Terreni.Delete(0);
  for (cSUPERFICIE& s : Superfici) s.TerrenoMonte = s.TerrenoValle = 0;
  // Without surfaces the remaining soil is unused, so the refusal below can only come from its
  // being the last one.
  Superfici.Clear();
  const auto solo = Progetto();
  // The soils were changed behind the list's back, so it is refreshed before the command uses its
  // current row.
  f.Aggiorna();
  f.bteliminaClick();
  EXPECT_EQ(Progetto(), solo) << "the last soil stays, silently";
  EXPECT_EQ(Messaggi().size(), 1u);
}

TEST_F(ElencoTerreni, DuplicatingAddsBAndCutsTheNameToItsField) {
  Terreni[0].nome = "Limo";
  // This name already fills its field of 63 characters. Adding " b" would make 65, and the cut
  // back to 63 removes the whole suffix, so the copy has the same name.
  Terreni[1].nome = std::string(62, 'x') + "é";
  TfrmElencoTerreni& f = Apri();
  f.Griglia()->SetCurrentDataRow(1);
  f.Button1Click();
  f.Griglia()->SetCurrentDataRow(2);
  f.Button1Click();
  ASSERT_EQ(Terreni.Count(), 5);
  // Copies go to the end of the list, so the rows selected for duplication keep their positions.
  EXPECT_EQ(Terreni[3].nome, "Limo b");
  EXPECT_EQ(Terreni[4].nome, std::string(62, 'x') + "é") << "63 characters";
  EXPECT_EQ(main.kinds, (std::vector<int>{MSG_DATACNG, MSG_DATACNG}));
}

TEST_F(ElencoTerreni, EnglishCaptions) {
  English(true);
  TfrmElencoTerreni& f = Apri();
  EXPECT_EQ(f.windowTitle(), "Soil description ");
  EXPECT_EQ(f.Griglia()->Column(1).header, "Soil");
  EXPECT_EQ(f.Griglia()->Column(7).header, "Colour");
  EXPECT_EQ(f.Button("Button1")->text(), "Duplica");
  kit::Screenshot(f, "U_frmelencoterreni_en");
}

// Opens the anchor-types list through its own command and handle.
class ElencoTipiTiranti : public prova_elenchi::ElencoTest {
 protected:
  TfrmElencoTipiTiranti& Apri() { return ElencoTest::Apri(Comando::TipologiaTiranti, frmElencoTipiTiranti); }
};

TEST_F(ElencoTipiTiranti, ListsTheTypesAndMarksTheUsedOnes) {
  // The added type has no anchor row, so its number appears without the mark.
  TipiTiranti.Add(cTipoTirante());
  TfrmElencoTipiTiranti& f = Apri();
  ZUGrid* g = f.Griglia();
  ASSERT_EQ(g->DataRowCount(), 3);
  EXPECT_EQ(Cella(g, 1, 1), QString("1 [A]"));
  EXPECT_EQ(Cella(g, 1, 3), QString("3"));
  EXPECT_EQ(Cella(g, 2, 2), QString("Barre D32"));
  kit::Screenshot(f, "U_frmelencotipitiranti_it");
}

TEST_F(ElencoTipiTiranti, EveryChangeMarksTheProjectAndAnalysisChangesDiscardResults) {
  TfrmElencoTipiTiranti& f = Apri();
  Accetta();
  f.btAggiungiClick();
  ASSERT_EQ(TipiTiranti.Count(), 3);
  EXPECT_EQ(TipiTiranti[2].nome, "Tipologia tirante 3");
  // Type 1 is in use, which blocks its deletion but not its editing.
  f.Griglia()->SetCurrentDataRow(1);
  Gioca([](TZUForm& d) {
    kit::Type(d.Edit("ZUEdit13"), "Trefoli nuovi");
    return kit::PressAccept(d);
  });
  f.btModificaClick();
  EXPECT_EQ(TipiTiranti[0].nome, "Trefoli nuovi") << "a used type renamed";
  Gioca([](TZUForm& d) {
    kit::Type(d.Edit("ZUEdit18"), "20");
    return kit::PressAccept(d);
  });
  f.btModificaClick();
  // One notice each for the addition, the rename and the new value in ZUEdit18; the last one
  // affects the analysis and so discards the results.
  EXPECT_EQ(main.kinds, (std::vector<int>{MSG_DATACNG, MSG_DATACNG, kDataChangeAll}));
}

TEST_F(ElencoTipiTiranti, DeletingShiftsTheRowsTypesAndRefusesUsedTypes) {
  TipiTiranti.Add(cTipoTirante());
  TipiTiranti[2].nome = "Tubo";
  // Moves these two anchor rows to type 2, so type 1 has no user and can be deleted, while type 0
  // is still in use.
  FileTiranti[1].tipo = 2;
  FileTiranti[2].tipo = 2;
  TfrmElencoTipiTiranti& f = Apri();
  f.Griglia()->SetCurrentDataRow(1);
  f.btCancellaClick();
  EXPECT_EQ(Messaggi(), std::vector<std::string>{"Tipologia utilizzata!! Impossibile calcellarla."});
  f.Griglia()->SetCurrentDataRow(2);
  f.btCancellaClick();
  ASSERT_EQ(TipiTiranti.Count(), 2);
  // The stored index has to drop from 2 to 1 for the row to find "Tubo" again.
  EXPECT_EQ(FileTiranti[1].GetTipo()->nome, "Tubo");
  EXPECT_EQ(FileTiranti[2].GetTipo()->nome, "Tubo");
  EXPECT_EQ(main.kinds, std::vector<int>{MSG_DATACNG});
}

TEST_F(ElencoTipiTiranti, DuplicateAndColourMarkTheProject) {
  TipiTiranti[0].nome = "T1";
  TfrmElencoTipiTiranti& f = Apri();
  f.Griglia()->SetCurrentDataRow(1);
  f.Button2Click();
  EXPECT_EQ(TipiTiranti[2].nome, "T1b");
  // The colour replies are taken in order: the first click gets a cancelled choice, the second a
  // colour.
  ui.QueueColor(std::nullopt);
  ui.QueueColor(RGB(1, 2, 3));
  // Moves the current cell to the colour column of row 2 and gives up the edit at once;
  // ZUGrid1Click then works on that cell.
  kit::TypeCell(f.Griglia(), 3, 2, "");
  f.Griglia()->CancelEdit();
  f.ZUGrid1Click();
  EXPECT_EQ(TipiTiranti[1].colore, RGB(60, 60, 200)) << "cancelled";
  f.ZUGrid1Click();
  EXPECT_EQ(TipiTiranti[1].colore, RGB(1, 2, 3));
  // One notice for the duplicate and one for the chosen colour; the cancelled choice sends none.
  EXPECT_EQ(main.kinds, (std::vector<int>{MSG_DATACNG, MSG_DATACNG}));
}

TEST_F(ElencoTipiTiranti, EnglishCaptions) {
  English(true);
  TfrmElencoTipiTiranti& f = Apri();
  EXPECT_EQ(f.windowTitle(), "Type anchors");
  EXPECT_EQ(f.Button("btCancella")->text(), "Delete");
  EXPECT_EQ(f.Griglia()->Column(2).header, "Description");
  kit::Screenshot(f, "U_frmelencotipitiranti_en");
}

}  // namespace test_U_frmelencoterreni
