// The fixture of the smoke session: writes the shared wall project of the
// tests (stored results included) as a project the program opens:
//   qor_paratia <path.zuq>   the pointer file and its job folder beside it
// Exit 0 when both were written.
#include <cstdio>
#include <filesystem>
#include <string>

#include "model/U_statusfile.h"
#include "model/Zu_files.h"
#include "tests/fixture/ProgettoParatia.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <path.zuq>\n", argv[0]);
    return 2;
  }
  const std::string path = argv[1];
  CostruisciParatiaProva();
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
