// The report's figures from the real graphic windows: the graphics window is
// back on its view and step after the figures, every picture is a baseline
// 96-dpi JPEG of the drawing area's size, and a whole report read back by
// LibreOffice shows its figures 170 mm wide, numbered, with its Greek letters.

#include <QApplication>
#include <filesystem>
#include <regex>

#include "app/U_frmgrafica.h"
#include "app/U_frminputgrafico.h"
#include "model/Dati2.h"
#include "report/Qorrel2.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/ProgettoRelazione.h"
#include "tests/report/LibreOfficeTestUtil.h"
#include "tests/report/RtfCheck.h"
#include "tests/report_ui/ReportUiProva.h"

namespace test_FigureRelazione {

// What a JPEG's header says.
struct TestataJpeg {
  bool baseline = false;
  int larghezza = 0, altezza = 0;
  // The unit starts at -1 because 0 is itself a legal JFIF unit, so a picture without the header
  // segment can't pass for one that has it.
  int densitaX = 0, densitaY = 0, unita = -1;
};

// Walks the segments from the one after the two-byte start marker, and stops at the frame header,
// at a byte that isn't 0xFF or near the end of the data. Whatever was not found keeps its default.
TestataJpeg Leggi(const std::vector<std::uint8_t>& j) {
  TestataJpeg t;
  for (std::size_t i = 2; i + 9 < j.size() && j[i] == 0xFF;) {
    const std::uint8_t marcatore = j[i + 1];
    // Big-endian, and it counts its own two bytes but not the marker's, hence the 2 added when
    // stepping on: a length of 16 moves 18 bytes.
    const std::size_t lunghezza = std::size_t(j[i + 2]) << 8 | j[i + 3];
    if (marcatore == 0xE0 && i + 15 < j.size()) {
      t.unita = j[i + 11];
      t.densitaX = j[i + 12] << 8 | j[i + 13];
      t.densitaY = j[i + 14] << 8 | j[i + 15];
    }
    // 0xC0 is the baseline frame header; a progressive picture has 0xC2 and would leave the flag
    // false and the sizes 0.
    if (marcatore == 0xC0) {
      t.baseline = true;
      // Height comes before width here, after the one-byte sample precision at offset 4.
      t.altezza = j[i + 5] << 8 | j[i + 6];
      t.larghezza = j[i + 7] << 8 | j[i + 8];
      break;
    }
    i += 2 + lunghezza;
  }
  return t;
}

class FigureReali : public report_ui_prova::FigureTest {
 protected:
  // Opens both windows with drawing areas of 1280 x 800 pixels.
  void ApriFinestre() {
    auto* g = new TfrmGrafica(nullptr);
    Dimensiona(*g, g->Superficie());
    frmGrafica.Set(g);
    auto* i = new TfrmInputGrafico(nullptr);
    Dimensiona(*i, i->Superficie());
    frmInputGrafico.Set(i);
  }

 private:
  static void Dimensiona(QWidget& finestra, QWidget* area) {
    finestra.resize(1280 + 100, 800 + 150);
    kit::Show(finestra);
    // The area's size is known only once the window is laid out, so the first size is a guess and
    // this corrects it by the difference: an area of 1270 x 760 makes the window grow by 10 and
    // 40.
    finestra.resize(finestra.size() + QSize(1280, 800) - area->size());
    QApplication::processEvents();
  }
};

TEST_F(FigureReali, TheGraphicsWindowIsBackOnItsStepAndViewAfterTheFigures) {
  ParatiaProva progetto(OpzioniProva{.passi = 6});
  auto* g = new TfrmGrafica(nullptr);
  g->resize(900, 640);
  kit::Show(*g);
  frmGrafica.Set(g);
  // A view and step that none of the three figures below uses, so a window left on a figure's
  // state would show up.
  g->ImpostaVista(VISTA_DEFORMATA, 5, 0);
  const QSize area = g->Superficie()->size();
  int figure = 0;
  const std::string rtf = relazione_prova::Documento([&](GeneratoreRelazione& gr) {
    auto& r = static_cast<RelazioneQOR&>(gr);
    r.InserisciFigura(VISTA_STABILITA, "Stabilità globale", 1, 2, 0, 1);
    r.InserisciFigura(VISTA_ARM_PARATIA, "Armature - verifiche SLU", 0, -1, 0, 1);
    r.InserisciFigura(VISTA_ARM_PARATIA, "Armature - verifiche SLE", 0, -1, 0, 2);
    figure = r.nFigure;
  });
  // Values that differ from the expected ones, so a read that sets nothing fails.
  std::int32_t vista = -1, passo = -1, inviluppo = -1;
  g->LeggiVista(vista, passo, inviluppo);
  EXPECT_EQ(vista, VISTA_DEFORMATA);
  EXPECT_EQ(passo, 5);
  EXPECT_EQ(inviluppo, 0);
  EXPECT_EQ(figure, 3);
  const rtf_check::Esito esito = Controlla(rtf);
  // Fatal, since with no pictures the loop below would check nothing and pass.
  ASSERT_EQ(esito.immagini.size(), 3u);
  for (const std::vector<std::uint8_t>& jpeg : esito.immagini) {
    const TestataJpeg t = Leggi(jpeg);
    EXPECT_TRUE(t.baseline);
    EXPECT_EQ(t.larghezza, area.width());
    EXPECT_EQ(t.altezza, area.height());
    // Unit 1 means dots per inch, which makes the two densities below dpi.
    EXPECT_EQ(t.unita, 1);
    EXPECT_EQ(t.densitaX, 96);
    EXPECT_EQ(t.densitaY, 96);
  }
}

TEST_F(FigureReali, AWholeReportReadsBackWithItsFiguresAt170mm) {
  if (!libreoffice_prova::HaSoffice()) GTEST_SKIP() << libreoffice_prova::kMancaSoffice;
  ProgettoRelazione progetto(OpzioniRelazione{.risultati = true, .fasi = true});
  ApriFinestre();
  const std::string percorso = (Cartella() / "relazione.rtf").string();
  int figure = 0;
  {
    bool ok = false;
    RelazioneQOR r(ok, percorso, "QOR", false, false);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(r.GeneraRelazione(0));
    // Copied out because the report object ends with this block, before its file is read.
    figure = r.nFigure;
  }
  ASSERT_GT(figure, 1);
  const std::string file = ReadText(percorso);
  const rtf_check::Esito esito = Controlla(file);
  ASSERT_TRUE(esito.Ok()) << esito.Elenco();
  EXPECT_EQ(int(esito.immagini.size()), figure);

  const std::string testo = libreoffice_prova::Converti(tmp, percorso, "txt:Text (encoded):UTF8");
  ASSERT_FALSE(testo.empty()) << "LibreOffice did not convert the report";
  // The three bytes are U+FFFD in UTF-8, which stands for text that could not be decoded.
  EXPECT_EQ(testo.find("\xEF\xBF\xBD"), std::string::npos) << "a replacement character";
  // The " - " after the number keeps "Fig. 1" from being found inside "Fig. 12".
  for (int n = 1; n <= figure; ++n)
    EXPECT_NE(testo.find("Fig. " + std::to_string(n) + " - "), std::string::npos) << n;
  EXPECT_EQ(testo.find("Fig. " + std::to_string(figure + 1) + " - "), std::string::npos);
  for (const char* greca : {"γ", "φ", "ρ"}) EXPECT_NE(testo.find(greca), std::string::npos) << greca;

  const std::string fodt = libreoffice_prova::Converti(tmp, percorso, "fodt");
  ASSERT_FALSE(fodt.empty());
  // Each [^>]* keeps the match within one tag. A frame whose width is in another unit is not
  // matched, and the count at the end then falls short.
  const std::regex larghezza(R"re(<draw:frame[^>]*draw:name="Image[^>]*svg:width="([0-9.]+)(cm|in|mm)")re");
  int cornici = 0;
  for (auto it = std::sregex_iterator(fodt.begin(), fodt.end(), larghezza); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    // Brings the width to millimetres: 17 cm and 6.693 in both give about 170. The tolerance below
    // is one per cent.
    const double mm = std::stod(m[1].str()) * (m[2] == "cm" ? 10.0 : m[2] == "in" ? 25.4 : 1.0);
    EXPECT_NEAR(mm, 170.0, 1.7);
    ++cornici;
  }
  EXPECT_EQ(cornici, figure);
}

}  // namespace test_FigureRelazione
