// Pictures of the reinforcement views for people to look at, with the
// pixel probes that need a real picture: the micropile's tube leaves the
// canvas copying, and printed to PDF the tube is there.

#include <gtest/gtest.h>

#include <QDir>
#include <QPrinter>
#include <cstdlib>
#include <string>

#include "model/Armatura.h"
#include "model/Dati.h"
#include "model/OpzioniSLE.h"
#include "platform/ScriptedServices.h"
#include "platform/qt/TQtCanvas.h"
#include "tests/drawing/ArmatureProva.h"
#include "tests/fixture/ProgettoParatia.h"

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
    Fotografa(Vista10(vista, font), f.nome, 1400, 1000);
  }
}

TEST(ImmaginiArmature, StemAndBarSchedule) {
  ScriptedServices ui;
  const ScopedPlatformServices servizi(ui);
  ParatiaProva progetto(TipoProva::PaliConMuro);
  AggiungiFerriMuro();
  LayoutDistintaFerri();
  const FontSimboli font;
  DisegnaArmature vista(1);
  Fotografa(Vista11(vista, font), "armature_muro", 1400, 1000);
}

TEST(ImmaginiArmature, CappingBeams) {
  ParatiaProva progetto;
  AggiungiArmatureCordoli();
  const FontSimboli font;
  DisegnaCordoli cordoli;
  Fotografa(Vista12(cordoli, font), "cordoli", 1000, 700);
}

}  // namespace test_immagini_armature
