// The fixture of the smoke session: writes the shared wall project of the
// tests (stored results included) as a project the program opens:
//   qor_paratia <path.zuq>   the pointer file and its job folder beside it
//   qor_paratia --angoli     prints the uphill mean slope and the seismic
//                            angle (radians) the seismic export's soil table
//                            is computed with, for the readers of its tables
// Exit 0 when the files were written (the angles printed). The wall is the
// piles under a stem wall, with what the analysis engine would have stored
// beside the tests' results (the element mesh of each step, the capping
// beam's and the stem's reinforcement), so that every view of the graphics
// window has something to draw.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <numbers>
#include <string>

#include "model/Armatura.h"
#include "model/Cordoli.h"
#include "model/Datimuro.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Sisma.h"
#include "model/U_statusfile.h"
#include "model/Zu_files.h"
#include "report/Csvsismica.h"
#include "tests/fixture/ProgettoParatia.h"

namespace {

// A beam of 24 elements of 50 cm down the wall (those below the step's
// excavation buried, each with its soil springs) and the first anchor from
// its head to its far end uphill; coordinates in cm as the engine stores
// them, levels down.
void Mesh() {
  NodiPassi.assign(PassiAnalisi.size(), LPointR());
  ModelloPassi.assign(PassiAnalisi.size(), Lista<ELEMENTO>());
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) {
    const double scavo = PassiAnalisi[k].AltezzaScavo * 100;
    LPointR& nodi = NodiPassi[k];
    for (int i = 0; i <= 24; ++i) nodi.Add(cPoint2D(0, 50.0 * i));
    const std::int32_t piede = nodi.Count() - 1;
    nodi.Add(cPoint2D(-1200, 400));
    Lista<ELEMENTO>& elementi = ModelloPassi[k];
    for (std::int32_t i = 0; i < piede; ++i) {
      ELEMENTO trave;
      trave.nodoI = i;
      trave.nodoJ = i + 1;
      trave.tipo = 50.0 * i < scavo ? 0 : 1;
      trave.A = 5026;
      trave.In = 2.0e6;
      trave.E = 300000;
      elementi.Add(trave);
      if (trave.tipo == 0) continue;
      ELEMENTO molle;
      molle.nodoI = i + 1;
      molle.nodoJ = -1;
      molle.tipo = 6;
      molle.E = 1.0;
      molle.kv = i % 3 ? 1.0 : 0.0;
      elementi.Add(molle);
    }
    ELEMENTO tirante;
    tirante.nodoI = 3;
    tirante.nodoJ = piede + 1;
    tirante.tipo = 2;
    tirante.A = 7;
    elementi.Add(tirante);
  }
}

// The concrete capping beam: 4 bars D 20 on each vertical side, 3 D 16
// between the corners of the horizontal ones, stirrups D 10 at 20 cm.
void ArmatureCordoli() {
  RisCordoli.assign(Cordoli.size(), ARMATURA_CORDOLO());
  ARMATURA_CORDOLO& a = RisCordoli[0];
  a.dv = 20;
  a.dh = 16;
  a.nv = 4;
  a.nh = 3;
  a.dst = 10;
  a.Nbh = 2;
  a.Nbv = 4;
  a.sst = 20;
}

FERRO_MURO Ferro(std::int32_t sagoma, std::int32_t n, double d, std::initializer_list<cPoint2D> vertici,
                 std::int32_t lato) {
  FERRO_MURO f;
  f.sagoma = sagoma;
  f.nTondini = n;
  f.diametro = d;
  f.nVertici = 0;
  for (const cPoint2D& p : vertici) f.vertici[std::size_t(f.nVertici++)] = p;
  f.latoQuota = lato;
  return f;
}

// The stem (40 cm at the top, 250 high, the downhill face battered to x
// -41.9 at its foot, the plinth 160 x 80 below): a bar along each face into
// the plinth, the distribution bars and the plinth's bottom bar.
void FerriDelMuro() {
  FerriMuro = {
      Ferro(2, 5, 16, {{17, -3}, {17, -320}, {60, -320}}, 1),
      Ferro(3, 5, 16, {{-17, -3}, {-38.9, -250}, {-38.9, -320}, {-75, -320}}, -1),
      Ferro(4, 20, 10, {{-17, -3}, {17, -3}}, 0),
      Ferro(7, 8, 20, {{-77, -290}, {-77, -327}, {77, -327}, {77, -290}}, 1),
  };
  ArmaturaParatia.nFerriMuro = std::int32_t(FerriMuro.size());
}

// As the export reads them: the slope of the uphill profile and the angle
// whose tangent is kh / (1 + kv).
void StampaAngoli() {
  const double kh = OpzioniSisma[1].GetKh(2) * 0.01;
  const double theta = std::atan(kh / (1.0 + kh * OpzioniSisma[1].RapportoVH));
  std::printf("%.12f %.12f\n", PendenzaMediaMonte() * std::numbers::pi / 180, theta);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <path.zuq> | --angoli\n", argv[0]);
    return 2;
  }
  const std::string path = argv[1];
  CostruisciParatiaProva({.tipo = TipoProva::PaliConMuro});
  Mesh();
  ArmatureCordoli();
  FerriDelMuro();
  if (path == "--angoli") {
    StampaAngoli();
    return 0;
  }
  CartellaLavoro.SetCartelle(2, {kCartellaRelazione, kCartellaImmagini}, 1);
  CartellaLavoro.SetCartellaLavoro(path);
  std::error_code ec;
  std::filesystem::create_directories(CartellaLavoro.GetCartellaLavoro(), ec);
  CartellaLavoro.CreateCartelle(-1);
  std::string errore;
  if (!PointerFileWrite(CartellaLavoro, path, &errore) || !ProjectSave()) {
    std::fprintf(stderr, "cannot write %s %s\n", path.c_str(), errore.c_str());
    return 1;
  }
  return 0;
}
