// Pictures of the reinforcement views for people to look at, with the
// pixel probes that need a real picture: the micropile's tube leaves the
// canvas copying, and printed to PDF the tube is there.

#include <gtest/gtest.h>

#include <QDir>
#include <QPrinter>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "model/Armatura.h"
#include "model/Dati.h"
#include "model/OpzioniSLE.h"
#include "model/SezioneCostruibile.h"
#include "platform/ScriptedServices.h"
#include "platform/qt/TQtCanvas.h"
#include "tests/drawing/ArmatureProva.h"
#include "tests/drawing/DisegnoRisultatiUtil.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/TempFolder.h"

namespace test_immagini_armature {

using namespace armature_prova;
using namespace viste_prova;

struct Foto {
  const char* nome;
  TipoProva tipo;
  int taglio;  // depth of a bar cut, 0 for none
};

TEST(ImmaginiArmature, ViewsOfEveryWallType) {
  ScriptedServices ui;
  const ScopedPlatformServices servizi(ui);
  const Foto foto[] = {{"armature_pali_muro", TipoProva::PaliConMuro, 700},
                       {"armature_micropali", TipoProva::Micropali, 0},
                       {"armature_setto", TipoProva::Setto, 500},
                       {"armature_t", TipoProva::SezioneT, 600},
                       {"armature_acciaio", TipoProva::Acciaio, 0}};
  for (const Foto& f : foto) {
    ParatiaProva progetto(f.tipo);
    if (f.tipo == TipoProva::PaliConMuro) AggiungiFerriMuro();
    const FontSimboli font;
    DisegnaArmature vista(0);
    if (f.taglio) vista.CutFerri(0, -f.taglio);
    Fotografa(VistaArmParatia(vista, font), f.nome, 1400, 1000);
  }
}

TEST(ImmaginiArmature, StemAndBarSchedule) {
  ScriptedServices ui;
  const ScopedPlatformServices servizi(ui);
  ParatiaProva progetto(TipoProva::PaliConMuro);
  AggiungiFerriMuro();
  DisponiDistintaFerriMuro();
  const FontSimboli font;
  DisegnaArmature vista(1);
  Fotografa(VistaArmMuro(vista, font), "armature_muro", 1400, 1000);
}

TEST(ImmaginiArmature, CappingBeams) {
  ParatiaProva progetto;
  AggiungiArmatureCordoli();
  const FontSimboli font;
  DisegnaCordoli cordoli;
  Fotografa(VistaCordoli(cordoli, font), "cordoli", 1000, 700);
}

// ---- the micropile's tube ----

// The section alone at (250, 400) logical, `pixel` device pixels a unit, y up.
void SezioneMicropalo(TCanvas& canvas, const FontArmature& font, int pixel) {
  TMapping& m = canvas.Mapping();
  m.SetMapMode(MM_ANISOTROPIC);
  m.SetWindowExt(1, 1);
  m.SetViewportExt(pixel, -pixel);
  m.SetViewportOrg(0, 800 * pixel);
  ZU_Dxf ctx(&canvas);
  SezioneParatia s(0, 0, &font);
  s.posX = 250;
  s.posY = 400;
  s.Draw(&ctx, 0);
}

// Drawn on a picture, the tube is anded in and copying comes back: a blue
// line over a yellow ground stays blue.
TEST(ImmaginiArmature, MicropileLeavesThePictureCopying) {
  ParatiaProva progetto(TipoProva::Micropali);
  const FontSimboli font;
  const FontArmature fonti = font.Armatura();
  QImage image(1000, 1600, QImage::Format_RGB32);
  image.fill(QColor(255, 255, 0));
  TQtCanvas canvas(image);
  SezioneMicropalo(canvas, fonti, 2);
  // The tube's ring, 8.88 units from the centre: black, anded into silver.
  EXPECT_EQ(canvas.GetPixel(250 + 9, 400), clBlack);
  canvas.SetPen({clBlue, psSolid, 0});
  canvas.MoveTo(0, 100);
  canvas.LineTo(400, 100);
  EXPECT_EQ(canvas.GetPixel(200, 100), clBlue);
}

// Printers have no raster operations: the tube is copied, and it is there.
TEST(ImmaginiArmature, MicropileTubeIsPrintedToPdf) {
  if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftoppm is not installed";
  ParatiaProva progetto(TipoProva::Micropali);
  const FontSimboli font;
  const FontArmature fonti = font.Armatura();
  const TempFolder temporanea;
  const std::string pdf = temporanea / "micropalo.pdf";
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    TQtCanvas canvas(printer);
    SezioneMicropalo(canvas, fonti, 10);
  }
  const std::string png = temporanea / "pagina";
  ASSERT_EQ(std::system(("pdftoppm -r 100 -aa no -aaVector no -png -singlefile '" + pdf + "' '" + png + "'").c_str()), 0);
  const QImage pagina(QString::fromStdString(png + ".png"));
  ASSERT_FALSE(pagina.isNull());
  // The borehole is the silver disc; the tube a dark ring inside it.
  QRect foro;
  for (int y = 0; y < pagina.height(); ++y)
    for (int x = 0; x < pagina.width(); ++x)
      if (pagina.pixel(x, y) == qRgb(192, 192, 192)) foro |= QRect(x, y, 1, 1);
  ASSERT_FALSE(foro.isEmpty());
  EXPECT_NEAR(foro.width(), 50 * 10 / 12.0, 3) << "25 cm at scale 2, ten device pixels a unit, 1200 to 100 dpi";
  int scuri = 0;
  for (int y = foro.top(); y <= foro.bottom(); ++y)
    for (int x = foro.left(); x <= foro.right(); ++x) scuri += qGray(pagina.pixel(x, y)) < 80;
  // The ring of radius 8.88 units, 2 units wide: about 2 pi 7.4 1.7 pixels.
  EXPECT_GT(scuri, 40);
  EXPECT_EQ(pagina.pixel(foro.center()), qRgb(192, 192, 192)) << "silver inside the tube";
}

// ---- DXF read back by an independent reader ----

// The layers a view's entities are on, as ezdxf reads the file back; its
// audit must find nothing.
std::set<std::string> LayerDxf(const std::string& nome, const Disegno& d) {
  const std::map<std::string, LetturaDxf> letture = ControllaDxf({{nome, d}});
  const auto l = letture.find(nome);
  if (l == letture.end()) return {"(not read)"};
  EXPECT_EQ(l->second.errori, 0) << nome;
  return {l->second.layerEntita.begin(), l->second.layerEntita.end()};
}

// Every entity of the three views lies on a layer of the reinforcement
// drawings, and each view reaches the layers of what it shows.
TEST(ImmaginiArmature, DxfOfTheThreeViewsPassesAnIndependentReader) {
  if (!HaEzdxf()) GTEST_SKIP() << "python3 cannot import ezdxf";
  ScriptedServices ui;
  const ScopedPlatformServices servizi(ui);
  const FontSimboli font;
  const std::set<std::string> tutti = {"SEZIONE", "FERRI", "STAFFE", "LINEE_QUOTA", "TESTO"};
  for (const auto& [nome, tipo] : {std::pair{"vista10_pali_muro", TipoProva::PaliConMuro},
                                   {"vista10_setto", TipoProva::Setto}, {"vista10_t", TipoProva::SezioneT}}) {
    ParatiaProva progetto(tipo);
    AggiungiFerriMuro();
    DisegnaArmature vista(0);
    vista.CutFerri(0, -700);
    EXPECT_EQ(LayerDxf(nome, VistaArmParatia(vista, font)), tutti) << nome;
  }
  {
    ParatiaProva progetto(TipoProva::PaliConMuro);
    AggiungiFerriMuro();
    DisponiDistintaFerriMuro();
    DisegnaArmature vista(1);
    EXPECT_EQ(LayerDxf("vista11", VistaArmMuro(vista, font)), (std::set<std::string>{"SEZIONE", "FERRI", "TESTO"}));
  }
  ParatiaProva progetto;
  AggiungiArmatureCordoli();
  DisegnaCordoli cordoli;
  EXPECT_EQ(LayerDxf("vista12", VistaCordoli(cordoli, font)), tutti);
}

}  // namespace test_immagini_armature
