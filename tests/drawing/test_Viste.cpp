// The views as the windows compose them, on the shared project: pictures
// for the eye and for pixel probes, DXF files for an independent reader, and
// the model left as it was found.

#include <gtest/gtest.h>

#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Zu_files.h"
#include "tests/drawing/VisteProva.h"
#include "tests/progetto/ProgettoParatia.h"

namespace test_viste {

using namespace viste_prova;

class Viste : public ::testing::Test {
 protected:
  ParatiaProva progetto;
};

TEST_F(Viste, Screenshots) {
  Fotografa(Vista(kProfilo, 2), "vista0_passo2");
  Fotografa(Vista(kSezione, -1), "vista1");
  Fotografa(Vista(kPianta, -1), "vista2");
  Fotografa(Vista(kCunei, 2), "vista7_passo2");
  Fotografa(Vista(kCunei, -1), "vista7_tutti");
  Fotografa(Vista(kAncoraggio, -1), "vista16");
  for (int f = 0; f < 4; ++f) Fotografa(DettaglioFase(f), "dettaglio_fase" + std::to_string(f));
  Fotografa(Input(0, -1), "input_strati");
  Fotografa(Input(5, 1), "input_fase1");
}

}  // namespace test_viste
