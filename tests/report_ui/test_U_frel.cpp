// The report-format dialog driven headless: its defaults on a fresh program,
// alignments, fonts and swatches written into the style set at once, kept
// on "Accetta" and put back on "Annulla", Esc or the close box, no change
// message ever, and its three pages' pictures.

#include "report/ui/U_frel.h"

#include <QLabel>
#include <functional>
#include <QPushButton>
#include <QTabWidget>

#include "controls/Panelcolor.h"
#include "controls/Radiog.h"
#include "controls/Zu_runner.h"
#include "report/Gestionerelazione.h"
#include "report/Gestionerelazione_stili.h"
#include "tests/common/WindowKit.h"
#include "tests/report/RelazioneTestUtil.h"

namespace test_U_frel {

// A fresh program: no style set yet. The test's style set is dropped after.
class FormatoRelazione : public kit::WindowTest {
 protected:
  // OpzioniFormato is a global shared with the other tests, so it is set aside here and replaced
  // by an empty set before a test builds its dialog. Building the dialog is what fills in the
  // defaults.
  void SetUp() override {
    kit::WindowTest::SetUp();
    salvati_ = OpzioniFormato;
    OpzioniFormato = cOpzFormato();
  }
  void TearDown() override {
    OpzioniFormato = salvati_;
    kit::WindowTest::TearDown();
  }

  // The stile number is both the suffix of the label's name and the index into
  // OpzioniFormato.stili, so label lbFont14 describes stili[14].
  static std::string Etichetta(TfrmFRel& f, int stile) {
    return f.Control<QLabel>("lbFont" + std::to_string(stile))->text().toStdString();
  }
  // A report written now, with the style set as the dialog left it.
  static std::string Relazione() { return relazione_prova::Documento(nullptr); }

 private:
  cOpzFormato salvati_;
};

// No style is set beforehand, so the values below are the ones the dialog supplies by itself.
TEST_F(FormatoRelazione, AFreshProgramShowsTheDefaultStyles) {
  auto* f = new TfrmFRel(&main);
  kit::Show(*f);
  EXPECT_EQ(f->windowTitle(), "Formato relazione");
  ASSERT_EQ(f->Pages()->count(), 3);
  EXPECT_EQ(f->Pages()->tabText(0), "Contenuti");
  EXPECT_EQ(f->Pages()->tabText(1), "Tabella");
  EXPECT_EQ(f->Pages()->tabText(2), "Altro");
  EXPECT_EQ(Etichetta(*f, 0), "Tahoma - Grassetto - 10");
  EXPECT_EQ(Etichetta(*f, 1), "Tahoma - Normale - Sottolineato - 10");
  EXPECT_EQ(Etichetta(*f, 14), "Tahoma - Normale - 8");
  EXPECT_EQ(Etichetta(*f, 16), "Tahoma - Grassetto - 6");
  EXPECT_EQ(Etichetta(*f, 17), "Tahoma - Corsivo - 6");
  EXPECT_EQ(Etichetta(*f, 19), "Tahoma - Normale - 6");
  // Colours are held with blue in the high byte: 0xFFE1B9 is blue 255, green 225, red 185, a light
  // blue. The report writes it as \red185\green225\blue255.
  for (auto [stile, colore] : {std::pair{16, 0xFFE1B9}, {17, 0xFFE1B9}, {18, 0xFFFFFF}, {19, 0xC8C8C8}})
    EXPECT_EQ(f->Control<TPanelColor>("pnSfondo" + std::to_string(stile))->Color(), colore) << stile;
  for (int stile : {0, 1, 2, 14}) EXPECT_EQ(f->Radio("rgAllineamento" + std::to_string(stile))->ItemIndex(), 0);
  EXPECT_EQ(f->Radio("rgFormatoColonne")->ItemIndex(), 1);
  EXPECT_TRUE(main.kinds.empty());
}

// DescriviFont is static and needs no dialog. A height of -16 pixels at 96 per inch gives 16 * 72
// / 96 = 12 points. Weight 600 already reads as bold, and "Normale" appears only when the font is
// neither bold nor italic.
TEST_F(FormatoRelazione, DescribesWeightSlantUnderlineAndStrikeOut) {
  FORMATO_STILE s;
  s.font.lfFaceName = "Arial";
  s.font.lfHeight = -16;
  struct Caso {
    int peso, corsivo, sottolineato, barrato;
    const char* atteso;
  };
  for (const Caso& c : {Caso{400, 0, 0, 0, "Arial - Normale - 12"}, Caso{700, 1, 0, 0, "Arial - Grassetto corsivo - 12"},
                        Caso{400, 1, 1, 1, "Arial - Corsivo - Sottolineato - Barrato - 12"},
                        Caso{600, 0, 0, 1, "Arial - Grassetto - Barrato - 12"}}) {
    s.font.lfWeight = c.peso;
    s.font.lfItalic = std::uint8_t(c.corsivo);
    s.font.lfUnderline = std::uint8_t(c.sottolineato);
    s.font.lfStrikeOut = std::uint8_t(c.barrato);
    EXPECT_EQ(TfrmFRel::DescriviFont(s), c.atteso);
  }
}

TEST_F(FormatoRelazione, AnAlignmentClickIsWrittenAtOnceWithoutAChangeMessage) {
  auto* f = new TfrmFRel(&main);
  kit::Show(*f);
  // Item 3 of the alignment group stands for right alignment, item 0 for justified, the default.
  kit::ChooseItem(f->Radio("rgAllineamento14"), 3);
  EXPECT_EQ(OpzioniFormato.stili[14].allineamento, ALLINEA_DESTRA);
  f->Pages()->setCurrentIndex(1);
  kit::ChooseItem(f->Radio("rgFormatoColonne"), 0);
  EXPECT_EQ(OpzioniFormato.formatoColonne, 0);
  EXPECT_TRUE(main.kinds.empty());
  EXPECT_EQ(kit::PressAccept(*f), mrOk);
  // Font and colour numbers in the report run two ahead of the style index, so style 14 uses \f16
  // and \cf16. \qr is right alignment, and \fs counts half points: the default 8 points become 16.
  EXPECT_NE(Relazione().find("\\pard\\plain\\f16\\cf16\\qr\\fs16\r\n"), std::string::npos);
}

// Every way out of the dialog: Accetta keeps a font, an alignment and a
// swatch chosen; Annulla, Esc and the close box put back the very set the
// dialog opened on, unset styles included, so the next report is as before.
TEST_F(FormatoRelazione, ChoicesStayOnAccettaAndGoOnAnnullaEscOrTheCloseBox) {
  // chiudi closes the open dialog its own way and returns the dialog's result; tenuto says whether
  // the edits must survive that.
  struct Caso {
    const char* nome;
    std::function<int(QDialog&)> chiudi;
    bool tenuto;
  };
  const Caso casi[] = {
      {"Accetta", [](QDialog& d) { return kit::PressAccept(d); }, true},
      {"Annulla", [](QDialog& d) { return kit::PressCancel(d); }, false},
      {"Esc",
       [](QDialog& d) {
         kit::Key(Qt::Key_Escape, &d);
         return d.result();
       },
       false},
      {"close box",
       [](QDialog& d) {
         d.close();
         return d.result();
       },
       false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // Each case starts again from an empty set, because the Accetta case leaves its choices in the
    // global.
    OpzioniFormato = cOpzFormato();
    const std::string relazionePrima = Relazione();
    // The serialised bytes are compared after the dialog, so a difference in any style that
    // Write() stores shows up, not just in the ones edited here.
    const std::vector<std::uint8_t> prima = OpzioniFormato.Write();
    TFont scelto;
    scelto.name = "Courier New";
    scelto.height = AltezzaDaPunti(14);
    // Esegui returns only once the dialog is closed, so the font, the colour and the steps to
    // perform must all be queued before it is called.
    ui.QueueFont(scelto);
    ui.QueueColor(RGB(10, 20, 30));
    ui.QueueDialog([&](QDialog& d) {
      kit::Show(d);
      auto& f = static_cast<TfrmFRel&>(d);
      kit::Click(f.Button("btFont0"));
      kit::ChooseItem(f.Radio("rgAllineamento14"), 3);
      f.Pages()->setCurrentIndex(1);
      kit::Click(f.Control<TPanelColor>("pnSfondo16"));
      // The label already shows the new font while the dialog is open, before any choice between
      // keeping and undoing.
      EXPECT_EQ(Etichetta(f, 0), "Courier New - Normale - 14");
      return c.chiudi(d);
    });
    TfrmFRel::Esegui(&main);
    if (c.tenuto) {
      EXPECT_EQ(OpzioniFormato.stili[14].allineamento, ALLINEA_DESTRA);
      EXPECT_EQ(OpzioniFormato.stili[16].coloreSfondo, std::uint32_t(RGB(10, 20, 30)));
      EXPECT_NE(Relazione().find("Courier New;}"), std::string::npos);
    } else {
      EXPECT_EQ(OpzioniFormato.Write(), prima);
      EXPECT_EQ(Relazione(), relazionePrima);
    }
    EXPECT_TRUE(main.kinds.empty());
  }
}

// Follows one font from the picker to the RTF.
TEST_F(FormatoRelazione, AFontChosenAndAcceptedStaysForTheNextReport) {
  TFont scelto;
  scelto.name = "Courier New";
  scelto.height = AltezzaDaPunti(14);
  scelto.weight = FW_NORMAL;
  scelto.italic = true;
  scelto.color = RGB(0, 0, 200);
  ui.QueueFont(scelto);
  ui.QueueDialog([this](QDialog& d) {
    kit::Show(d);
    auto& f = static_cast<TfrmFRel&>(d);
    kit::Click(f.Button("btFont0"));
    EXPECT_EQ(Etichetta(f, 0), "Courier New - Corsivo - 14");
    return kit::PressAccept(d);
  });
  TfrmFRel::Esegui(&main);
  ASSERT_EQ(ui.FontRequests().size(), 1u);
  // The picker must open on the style's current font, here the default of style 0: Tahoma, 10
  // points, bold, black.
  const TFont& iniziale = ui.FontRequests()[0];
  EXPECT_EQ(iniziale.name, "Tahoma");
  EXPECT_EQ(iniziale.height, AltezzaDaPunti(10));
  EXPECT_EQ(iniziale.weight, FW_BOLD);
  EXPECT_EQ(iniziale.color, clBlack);
  const std::string r = Relazione();
  EXPECT_NE(r.find("{\\f2\\fdontcare\\fcharset0\\fprq2 Courier New;}"), std::string::npos);
  // 14 points are written as \fs28, in half points, and \i is the italic. \cf2 selects the second
  // colour after the table's empty first entry: black is 1, the chosen blue is 2.
  EXPECT_NE(r.find("{\\s2 \\f2\\cf2\\qj\\fs28\\i\\lang1040"), std::string::npos);
  EXPECT_NE(r.find("{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue200;"), std::string::npos);
  EXPECT_TRUE(main.kinds.empty());
}

// No font or colour is queued, so both pickers come back cancelled. The request counts prove that
// they were really opened.
TEST_F(FormatoRelazione, ACancelledFontOrColourDialogChangesNothing) {
  auto* f = new TfrmFRel(&main);
  kit::Show(*f);
  // The copy is taken once the dialog exists, because its construction fills the empty set; an
  // earlier copy would differ even with nothing chosen.
  const cOpzFormato prima = OpzioniFormato;
  kit::Click(f->Button("btFont19"));
  f->Pages()->setCurrentIndex(1);
  kit::Click(f->Control<TPanelColor>("pnSfondo17"));
  EXPECT_EQ(ui.FontRequests().size(), 1u);
  ASSERT_EQ(ui.ColorRequests().size(), 1u);
  EXPECT_EQ(ui.ColorRequests()[0], 0xFFE1B9);
  for (int i = 0; i < NUMERO_STILI; ++i) {
    EXPECT_EQ(OpzioniFormato.stili[i].font, prima.stili[i].font);
    EXPECT_EQ(OpzioniFormato.stili[i].coloreSfondo, prima.stili[i].coloreSfondo);
  }
}

TEST_F(FormatoRelazione, ASwatchTakesTheColourChosenAndSoDoTheTableBorders) {
  // Queued colours are handed out in order, the first to swatch 16 and the second to swatch 19.
  ui.QueueColor(RGB(10, 20, 30));
  ui.QueueColor(RGB(1, 2, 3));
  auto* f = new TfrmFRel(&main);
  kit::Show(*f);
  f->Pages()->setCurrentIndex(1);
  kit::Click(f->Control<TPanelColor>("pnSfondo16"));
  kit::Click(f->Control<TPanelColor>("pnSfondo19"));
  EXPECT_EQ(OpzioniFormato.stili[16].coloreSfondo, std::uint32_t(RGB(10, 20, 30)));
  EXPECT_EQ(f->Control<TPanelColor>("pnSfondo16")->Color(), RGB(10, 20, 30));
  EXPECT_EQ(OpzioniFormato.stili[19].coloreSfondo, std::uint32_t(RGB(1, 2, 3)));
  EXPECT_EQ(kit::PressAccept(*f), mrOk);
  EXPECT_TRUE(main.kinds.empty());
  const std::string r = Relazione();
  // The colour table ends with the backgrounds of styles 16 to 19: the two chosen colours at
  // either end, the untouched light blue and white between them.
  EXPECT_NE(r.find("\\red10\\green20\\blue30;\\red185\\green225\\blue255;\\red255\\green255\\blue255;"
                   "\\red1\\green2\\blue3;}"),
            std::string::npos);
}

TEST_F(FormatoRelazione, StylesLeftUnsetTakeTheDialogsFontAndKeepTheirColours) {
  OpzioniFormato.SetDefault(FontBaseStili());
  // A blank LOGFONTA makes a style count as unset. Style 15 belongs to the dialog and gets its
  // font back, while its text colour must survive.
  OpzioniFormato.stili[15].font = LOGFONTA();
  OpzioniFormato.stili[15].coloreTesto = RGB(9, 9, 9);
  OpzioniFormato.stili[12].font = LOGFONTA();  // not one of the dialog's
  // The dialog is never shown here: the constructor alone fills in the missing fonts.
  auto* f = new TfrmFRel(&main);
  EXPECT_EQ(Etichetta(*f, 15), "Tahoma - Normale - 8");
  EXPECT_EQ(OpzioniFormato.stili[15].coloreTesto, std::uint32_t(RGB(9, 9, 9)));
  EXPECT_FALSE(OpzioniFormato.stili[12].Impostato());
  delete f;
}

// formato_contenuti.png, formato_tabella.png, formato_altro.png beside the test program.
TEST_F(FormatoRelazione, Pictures) {
  auto* f = new TfrmFRel(&main);
  kit::Show(*f);
  // The names follow the tab order, since the same index selects the page and its picture.
  const char* const pagine[] = {"formato_contenuti", "formato_tabella", "formato_altro"};
  for (int p = 0; p < 3; ++p) {
    f->Pages()->setCurrentIndex(p);
    kit::Screenshot(*f, pagine[p]);
  }
}

}  // namespace test_U_frel
