// The bar editor on the default stem (40 cm wide, 250 high, on a plinth
// 100 x 50): the vertex a length edit moves, lengths kept within the room,
// refused edits leaving the working copy, the diameter steps, locked bars,
// "Applica" finding its bar after a sort, the preview and its picture.

#include "app/VerticiFerro.h"

#include <QLabel>
#include <QPushButton>
#include <cstdlib>
#include <functional>
#include <vector>

#include "app/Accessori.h"
#include "app/Comandi.h"
#include "app/CompagneGrafica.h"
#include "controls/Radiog.h"
#include "controls/Zu_disegno.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "drawing/DisegnaArmature.h"
#include "model/Armatura.h"
#include "model/Datimuro.h"
#include "model/SezioneCostruibile.h"
#include "model/Tipologia.h"
#include "tests/common/WindowKit.h"

namespace test_VerticiFerro {

using C = TfrmVerticiFerro;

// The stem rule's message with the first stem bar given `valore` as its
// diameter (ZUEdit1) or its count (ZUEdit2); "" when the rule holds.
std::string ImpedimentoDi(const std::string& campo, const char* valore) {
  const FERRO_MURO prima = FerriMuro[0];
  const double v = std::atof(valore);
  if (campo == "ZUEdit1")
    FerriMuro[0].diametro = v;
  else
    FerriMuro[0].nTondini = std::int32_t(v);
  const std::optional<Impedimento> i = ImpedimentoMuro(Muro);
  FerriMuro[0] = prima;
  return i ? i->Testo() : std::string();
}

// A bar of shape 0 down the stem, left into the plinth, up and across it:
// segments 190, 35, 30 and 55 cm.
FERRO_MURO Barra(std::int32_t sagoma = 0) {
  FERRO_MURO f;
  f.sagoma = sagoma;
  f.diametro = 16;
  f.nTondini = 5;
  f.nVertici = 5;
  f.vertici[0] = {-10, -100};
  f.vertici[1] = {-10, -290};
  f.vertici[2] = {-45, -290};
  f.vertici[3] = {-45, -260};
  f.vertici[4] = {10, -260};
  f.latoQuota = 1;
  return f;
}

class VerticiFerro : public kit::WindowTest {
 protected:
  void SetUp() override {
    kit::WindowTest::SetUp();
    Muro = MURO();
    OpzioniArmature.copriferroMuro = 3;
    FerriMuro = {Barra(3), Barra(0)};
    ArmaturaParatia.nFerriMuro = 2;
  }
  void TearDown() override {
    if (frmVerticiFerro) frmVerticiFerro->close();
    DeliverDeletes();
    AzzeraRegistro();
    kit::WindowTest::TearDown();
  }
  TfrmVerticiFerro& Apri(int indice) {
    w = new TfrmVerticiFerro(&main, indice);
    frmVerticiFerro.Set(w);
    kit::Show(*w);
    return *w;
  }
  // The user entering row k of the grid.
  void Riga(int k) {
    w->Grid("ZUGrid1")->SetCurrentDataRow(k);
    w->ZUGrid1RowChanged(k);
  }
  const cPoint2D& V(int i) const { return w->Copia().vertici[std::size_t(i)]; }

  TfrmVerticiFerro* w = nullptr;
};

TEST_F(VerticiFerro, OpensInLengthModeOnACopyOfTheBar) {
  Apri(1);
  EXPECT_EQ(w->windowTitle(), "Modifica Ferro");
  EXPECT_EQ(w->modo, C::MODO_LUNGHEZZE);
  EXPECT_EQ(w->Radio("RadioG2")->ItemIndex(), 1);
  EXPECT_EQ(w->Radio("RadioG1")->ItemIndex(), 1) << "Vertice 2";
  EXPECT_FALSE(w->Radio("RadioG1")->isEnabled());
  EXPECT_EQ(w->Medio(), 0);
  EXPECT_EQ(kit::Find<QLabel>(w, "Panel1")->text(), "Lf = 310 [cm]");
  EXPECT_EQ(kit::Find<QLabel>(w, "Panel2")->text(), "X = --  -  Y = --");
  ZUGrid* g = w->Grid("ZUGrid1");
  EXPECT_EQ(g->DataRowCount(), 5);
  EXPECT_EQ(g->Column(C::COL_NUMERO).header, "N°");
  EXPECT_TRUE(g->Column(C::COL_L).enabled);
  EXPECT_FALSE(g->Column(C::COL_X).enabled);
  EXPECT_EQ(g->Column(C::COL_X).background, RGB(255, 255, 190));
  EXPECT_EQ(w->Edit("ZUEdit1")->text(), "16");
  EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
  kit::ChooseItem(w->Radio("RadioG2"), 0);
  EXPECT_EQ(w->modo, C::MODO_COORDINATE);
  EXPECT_TRUE(g->Column(C::COL_X).enabled);
  EXPECT_FALSE(g->Column(C::COL_L).enabled);
  EXPECT_EQ(g->Column(C::COL_L).background, RGB(255, 255, 190));
}

TEST_F(VerticiFerro, TheVertexALengthEditMoves) {
  Apri(1);
  // Before any row change the middle is 0: row k moves vertex k.
  w->ZUGrid1EndCellEdit(C::COL_L, 2, 50);
  EXPECT_EQ(w->Mosso(), 2);
  EXPECT_EQ(w->Ancora(), 1);
  // Vertex 2 goes down by the room left to the plinth's bottom cover,
  // 7 of the 50 asked, and carries vertices 0 and 1 along.
  EXPECT_EQ(V(2), cPoint2D(-45, -297));
  EXPECT_EQ(V(1), cPoint2D(-10, -297));
  EXPECT_EQ(V(0), cPoint2D(-10, -107));
  EXPECT_EQ(V(3), cPoint2D(-45, -260)) << "vertices past it stay";
  EXPECT_EQ(kit::Find<QLabel>(w, "Panel1")->text(), "Lf = 317 [cm]");

  // Row 3 of five vertices: vertex 3 whichever vertex is chosen.
  Riga(3);
  EXPECT_EQ(w->Medio(), 2);
  EXPECT_TRUE(w->Radio("RadioG1")->isEnabled());
  EXPECT_EQ(w->Mosso(), 3);
  kit::ChooseItem(w->Radio("RadioG1"), 0);
  EXPECT_EQ(w->Mosso(), 3);
  Riga(2);
  EXPECT_FALSE(w->Radio("RadioG1")->isEnabled()) << "the choice is for row 3 only";
}

TEST_F(VerticiFerro, SixVerticesLetTheChoiceMoveEitherEnd) {
  FerriMuro[1].nVertici = 6;
  FerriMuro[1].vertici[5] = {10, -280};
  Apri(1);
  Riga(3);
  EXPECT_EQ(w->Medio(), 3);
  EXPECT_EQ(w->Mosso(), 3) << "Vertice 2";
  EXPECT_EQ(w->Ancora(), 2);
  kit::ChooseItem(w->Radio("RadioG1"), 0);
  EXPECT_EQ(w->Mosso(), 2) << "Vertice 1";
  EXPECT_EQ(w->Ancora(), 3);
  EXPECT_EQ(w->marcatore.tipo, C::MARCATORE::TRATTO);
  EXPECT_EQ(w->marcatore.tratto, 2);
  EXPECT_EQ(w->marcatore.vertice, 2) << "the moved vertex is circled";
  EXPECT_TRUE(w->marcatore.etichette);
}

TEST_F(VerticiFerro, RefusedEditsLeaveTheWorkingCopy) {
  Apri(1);
  const FERRO_MURO prima = w->Copia();
  struct Caso {
    const char* nome;
    std::int32_t modo;
    int colonna;
    int riga;
    double valore;
  };
  const Caso casi[] = {
      {"the last row has no length", C::MODO_LUNGHEZZE, C::COL_L, 5, 30},
      {"an inner zero between two lengths", C::MODO_LUNGHEZZE, C::COL_L, 3, 0},
      {"a coordinate in length mode", C::MODO_LUNGHEZZE, C::COL_X, 2, 0},
      {"a length in coordinate mode", C::MODO_COORDINATE, C::COL_L, 1, 10},
      {"out of the stem", C::MODO_COORDINATE, C::COL_X, 2, 30},
      {"the axis that does not move", C::MODO_COORDINATE, C::COL_Y, 2, -250},
      {"a row past the bar", C::MODO_COORDINATE, C::COL_X, 9, 0},
  };
  for (const Caso& c : casi) {
    w->modo = c.modo;
    w->ZUGrid1EndCellEdit(c.colonna, c.riga, c.valore);
    EXPECT_EQ(w->Copia().vertici, prima.vertici) << c.nome;
  }
  QVariant l;
  w->Grid("ZUGrid1")->OnCellLoaded(nullptr, C::COL_L, 5, l);
  EXPECT_EQ(l.toDouble(), 0) << "the last row shows 0";
  // A move that stays in the stem is taken, the segment 0-1 moving whole.
  w->ZUGrid1EndCellEdit(C::COL_X, 2, -15);
  EXPECT_EQ(V(0), cPoint2D(-15, -100));
  EXPECT_EQ(V(1), cPoint2D(-15, -290));
  EXPECT_EQ(FerriMuro[1].vertici, prima.vertici) << "the model's bar is only read";
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(VerticiFerro, DiameterStepsAndTypedValues) {
  Apri(1);
  struct Caso {
    double prima;
    bool su;
    double dopo;
  };
  const Caso casi[] = {{16, true, 18}, {31, true, 32}, {32, true, 32}, {40, true, 32}, {7, false, 6}, {6, false, 6}};
  for (const Caso& c : casi) {
    kit::Type(w->Edit("ZUEdit1"), QString::number(c.prima));
    kit::Leave(w->Edit("ZUEdit1"));
    w->UpDown9ChangingEx(c.su);
    EXPECT_EQ(w->Copia().diametro, c.dopo) << c.prima << (c.su ? " up" : " down");
  }
  EXPECT_EQ(w->Edit("ZUEdit1")->text(), "6");
  kit::Type(w->Edit("ZUEdit1"), "101");
  kit::Leave(w->Edit("ZUEdit1"));
  EXPECT_EQ(w->Copia().diametro, 6) << "up to 100 typed";
  kit::Type(w->Edit("ZUEdit2"), "0");
  kit::Leave(w->Edit("ZUEdit2"));
  EXPECT_EQ(w->Copia().nTondini, 5) << "1 to 100 bars";
}

TEST_F(VerticiFerro, ALockedBarIsReadOnly) {
  FerriMuro[1].bloccato = 1;
  Apri(1);
  ZUGrid* g = w->Grid("ZUGrid1");
  for (int c : {C::COL_X, C::COL_Y, C::COL_L}) EXPECT_FALSE(g->Column(c).enabled) << c;
  Riga(3);
  EXPECT_EQ(w->marcatore.tipo, C::MARCATORE::NESSUNO) << "no marker";
  w->ZUGrid1EndCellEdit(C::COL_L, 2, 50);
  EXPECT_EQ(w->Copia().vertici, FerriMuro[1].vertici);
}

TEST_F(VerticiFerro, ApplyFindsItsBarAfterASortAndRefusesAGoneOne) {
  Apri(0);  // the shape-3 bar, first
  kit::Type(w->Edit("ZUEdit1"), "20");
  DisponiDistintaFerriMuro();
  ASSERT_EQ(FerriMuro[1].sagoma, 3) << "sorted by shape";
  const cPoint2D posto = FerriMuro[1].origine;
  kit::Find<QPushButton>(w, "Button2")->click();
  EXPECT_EQ(FerriMuro[1].diametro, 20) << "the typed diameter committed and written";
  EXPECT_EQ(FerriMuro[0].diametro, 16);
  EXPECT_EQ(FerriMuro[1].origine, posto) << "its place stays the model's";
  EXPECT_EQ(main.kinds, (std::vector<int>{MSG_GRAPH | MSG_DATACNG}));
  // Applied again after it was written: still the same bar.
  w->UpDown9ChangingEx(true);
  w->Button2Click();
  EXPECT_EQ(FerriMuro[1].diametro, 22);
  FerriMuro.erase(FerriMuro.begin() + 1);
  w->Button2Click();
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_NE(ui.Messages()[0].text.find("non è più"), std::string::npos);
  EXPECT_EQ(FerriMuro[0].diametro, 16) << "nothing written";
  EXPECT_EQ(main.kinds.size(), 2u);
}

TEST_F(VerticiFerro, ASecondRequestLoadsTheOtherBarInTheOpenEditor) {
  InstallaAccessori();
  ContestoCompagna c;
  c.ferro = 1;
  ASSERT_TRUE(ApriCompagna(Compagna::VerticiFerro, c));
  TfrmVerticiFerro* primo = frmVerticiFerro;
  ASSERT_NE(primo, nullptr);
  kit::ChooseItem(primo->Radio("RadioG2"), 0);
  FerriMuro[0].nVertici = 3;
  c.ferro = 0;
  ApriCompagna(Compagna::VerticiFerro, c);
  EXPECT_EQ(frmVerticiFerro.Get(), primo);
  EXPECT_EQ(primo->Copia().sagoma, 3);
  EXPECT_EQ(primo->Grid("ZUGrid1")->DataRowCount(), 3);
  EXPECT_EQ(primo->modo, C::MODO_COORDINATE) << "the edit mode stays";
  ChiudiCompagna(Compagna::VerticiFerro);
  DeliverDeletes();
  EXPECT_EQ(frmVerticiFerro.Get(), nullptr);
}

// The copy is the user's work: another bar loaded (a double click on it in
// the graphics window) or the editor closed (the bar-edit button, a change
// that clears the checks) writes it first, a value typed and not left
// included.
TEST_F(VerticiFerro, AnUnappliedCopyIsWrittenBeforeAnotherBarOrTheClose) {
  InstallaAccessori();
  ContestoCompagna c;
  c.ferro = 1;
  ASSERT_TRUE(ApriCompagna(Compagna::VerticiFerro, c));
  TfrmVerticiFerro* editor = frmVerticiFerro;
  kit::Type(editor->Edit("ZUEdit1"), "20");
  c.ferro = 0;
  ApriCompagna(Compagna::VerticiFerro, c);
  EXPECT_EQ(FerriMuro[1].diametro, 20);
  EXPECT_EQ(editor->Copia().sagoma, 3) << "the other bar loaded";
  editor->UpDown9ChangingEx(true);
  ChiudiCompagna(Compagna::VerticiFerro);
  EXPECT_EQ(FerriMuro[0].diametro, 18);
  EXPECT_EQ(main.kinds, (std::vector<int>{MSG_GRAPH | MSG_DATACNG, MSG_GRAPH | MSG_DATACNG}));
  // Nothing changed: nothing written, nothing announced.
  ASSERT_TRUE(ApriCompagna(Compagna::VerticiFerro, c));
  ChiudiCompagna(Compagna::VerticiFerro);
  EXPECT_EQ(main.kinds.size(), 2u);
  DeliverDeletes();
}

// The stem's rule where the model takes the bar: a copy the stem cannot
// hold (too thick for its cover, more bars than a metre holds) is refused
// with the rule's message by "Applica", by loading another bar and by the
// close; the editor stays open on its bar and the model keeps the bar as it
// was, nothing announced. Mended, it is written.
TEST_F(VerticiFerro, ABarTheStemCannotHoldIsRefusedAndTheEditorStaysOnIt) {
  InstallaAccessori();
  Tipologia.muro = 1;
  ASSERT_FALSE(ImpedimentoMuro(Muro)) << "the stem holds its bars";
  const std::vector<FERRO_MURO> prima = FerriMuro;
  const struct {
    const char* campo;
    const char* valore;
  } casi[] = {{"ZUEdit1", "100"}, {"ZUEdit2", "100"}};
  const std::vector<std::pair<const char*, std::function<void()>>> atti = {
      {"Applica", [] { kit::Click(kit::Find<QPushButton>(frmVerticiFerro.Get(), "Button2")); }},
      {"another bar",
       [] {
         ContestoCompagna c;
         c.ferro = 1;
         ApriCompagna(Compagna::VerticiFerro, c);
       }},
      {"close", [] { frmVerticiFerro->close(); }},
  };
  for (const auto& caso : casi)
    for (const auto& [nome, atto] : atti) {
      SCOPED_TRACE(std::string(caso.campo) + " " + caso.valore + ", " + nome);
      ContestoCompagna c;
      c.ferro = 0;  // the cranked bar, whose count the metre must hold
      ASSERT_TRUE(ApriCompagna(Compagna::VerticiFerro, c));
      TfrmVerticiFerro* editor = frmVerticiFerro;
      kit::Type(editor->Edit(caso.campo), caso.valore);
      kit::Leave(editor->Edit(caso.campo));
      const std::size_t messaggi = ui.Messages().size();
      atto();
      DeliverDeletes();
      EXPECT_EQ(FerriMuro, prima);
      EXPECT_TRUE(main.kinds.empty());
      ASSERT_EQ(ui.Messages().size(), messaggi + 1);
      EXPECT_EQ(ui.Messages().back().text, ImpedimentoDi(caso.campo, caso.valore));
      ASSERT_EQ(frmVerticiFerro.Get(), editor) << "still open";
      EXPECT_TRUE(editor->isVisible());
      EXPECT_EQ(editor->Copia().sagoma, 3) << "on its bar";
      // Mended, the close writes it.
      kit::Type(editor->Edit(caso.campo), "8");
      kit::Leave(editor->Edit(caso.campo));
      ChiudiCompagna(Compagna::VerticiFerro);
      DeliverDeletes();
      EXPECT_EQ(frmVerticiFerro.Get(), nullptr);
      EXPECT_EQ(caso.campo == std::string("ZUEdit1") ? FerriMuro[0].diametro : FerriMuro[0].nTondini, 8);
      FerriMuro = prima;
      main.kinds.clear();
    }
}

TEST_F(VerticiFerro, PreviewCommandsReadOutAndPicture) {
  Apri(1);
  // The bar's box: 55 x 190.
  EXPECT_EQ(w->vista.estensioneX, 55);
  EXPECT_EQ(w->vista.estensioneY, 190);
  w->Zoom1Click();
  EXPECT_EQ(w->vista.estensioneX, 49) << "55 / 1.1 truncated";
  w->Zoom2Click();
  EXPECT_EQ(w->vista.estensioneX, 53);
  w->Left1Click();
  w->Up1Click();
  EXPECT_EQ(w->vista.panX, -5);
  EXPECT_EQ(w->vista.panY, 9);
  w->Ripristina1Click();
  EXPECT_EQ(w->vista.panX, 0);
  // The box is centred: its middle at the middle of the area.
  TZUDisegno* a = w->Anteprima();
  const QPoint centro = a->ADispositivo({-17, -195});
  EXPECT_NEAR(centro.x(), a->width() / 2, 2);
  EXPECT_NEAR(centro.y(), a->height() / 2, 2);
  w->PanelFerroMouseMove({12, -34});
  EXPECT_EQ(kit::Find<QLabel>(w, "Panel2")->text(), "X = 12.00  -  Y = -34.00");
  kit::ChooseItem(w->Radio("RadioG2"), 0);
  Riga(2);
  EXPECT_EQ(w->marcatore.tipo, C::MARCATORE::VERTICE);
  EXPECT_EQ(w->marcatore.vertice, 1);
  kit::ChooseItem(w->Radio("RadioG2"), 1);
  Riga(3);
  kit::Screenshot(*w, "verticiferro");
  const QImage img = a->grab().toImage();
  int scuri = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) scuri += qGray(img.pixel(x, y)) < 100;
  EXPECT_GT(scuri, 200) << "the bar is drawn";
}

TEST_F(VerticiFerro, EnglishTexts) {
  English(true);
  Apri(1);
  EXPECT_EQ(w->windowTitle(), "Edit steel");
  EXPECT_EQ(w->Radio("RadioG2")->Items()[1], "Length traits");
  EXPECT_EQ(w->Radio("RadioG1")->title(), "Vertex movement ");
  EXPECT_EQ(kit::Find<QPushButton>(w, "Button2")->text(), "Apply");
  EXPECT_EQ(kit::Find<QLabel>(w, "lblZUEdit2")->text(), "Nr. rods");
}

}  // namespace test_VerticiFerro
