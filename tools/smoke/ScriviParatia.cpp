// The fixture of the smoke session: writes the shared wall project of the
// tests (stored results included) as a project the program opens:
//   qor_paratia <path.zuq>   the pointer file and its job folder beside it
//   qor_paratia --servizio <path.zuq>   the same with the last two steps
//                            quasi-permanent service steps and, as the engine
//                            delivers them, no crack records yet
//   qor_paratia --danneggiata <path.zuq>   the same holding values no wall
//                            can have, as a damaged or hand-written file
//                            would: wall loads of 1e300, an anchor row's
//                            inclination and a soil's friction angle not a
//                            number, a soil's unit weight of -1e300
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
#include <numbers>
#include <string>

#include "model/Carico.h"
#include "model/Combinazione.h"
#include "model/RisultatiPassi.h"
#include "model/Sisma.h"
#include "model/Terreno.h"
#include "model/Tiranti.h"
#include "model/U_statusfile.h"
#include "model/Zu_files.h"
#include "report/Csvsismica.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/ProgettoParatia.h"

namespace {

// As the export reads them: the slope of the uphill profile and the angle
// whose tangent is kh / (1 + kv).
void StampaAngoli() {
  const double kh = OpzioniSisma[1].GetKh(2) * 0.01;
  const double theta = std::atan(kh / (1.0 + kh * OpzioniSisma[1].RapportoVH));
  std::printf("%.12f %.12f\n", PendenzaMediaMonte() * std::numbers::pi / 180, theta);
}

}  // namespace

int main(int argc, char** argv) {
  const bool servizio = argc == 3 && std::string(argv[1]) == "--servizio";
  const bool danneggiata = argc == 3 && std::string(argv[1]) == "--danneggiata";
  if (argc != 2 && !servizio && !danneggiata) {
    std::fprintf(stderr, "usage: %s <path.zuq> | --servizio <path.zuq> | --danneggiata <path.zuq> | --angoli\n",
                 argv[0]);
    return 2;
  }
  const std::string path = argv[argc - 1];
  CostruisciParatiaProva({.tipo = TipoProva::PaliConMuro});
  // The beam of the project's piles D 80 at 1.0 m, the first anchor's far
  // end 12 m uphill.
  CostruisciMeshParatia({.A = 5026, .In = 2.0e6, .E = 300000, .fineTirante = cPoint2D(-1200, 400)});
  AggiungiArmatureCordoli();
  // No tie on the stem, the plinth bar free.
  AggiungiFerriMuro(false);
  // Set after the fixture is built, so the checks' crack arrays are missing.
  if (servizio)
    for (std::size_t k = 2; k < PassiAnalisi.size(); ++k) PassiAnalisi[k].Tipo = COMBINAZIONE_SLEQ;
  if (danneggiata) {
    for (CARICO& c : CarichiParatia) c.q1 = c.q2 = 1e300;
    FileTiranti[0].inclinazione = std::nan("");
    Terreni[0].phi = std::nan("");
    Terreni[0].gamma = -1e300;
  }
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
