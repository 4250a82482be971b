// Writes a seed corpus for each fuzz target with the writers the tests use,
// into <folder>/<target>/: fuzzing starts from files the readers take whole,
// so their every field is reached at once.
//   build/tests/fuzz/fuzz_semi <folder>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Impostazioni.h"
#include "foundation/Zu_stream.h"
#include "model/Dati.h"
#include "model/OpzioniAnalisi.h"
#include "model/Puntoni.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_quaketab.h"
#include "model/Vincolo.h"
#include "model/Zu_filesrisultati.h"
#include "model/U_statusfile.h"
#include "model/Zu_files.h"
#include "report/Gestionerelazione_stili.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ImportazioneDiProva.h"
#include "tests/fixture/ProgettoDiProva.h"
#include "tests/fixture/ProgettoParatia.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void Scrivi(const std::filesystem::path& cartella, const std::string& nome, const Bytes& b) {
  std::filesystem::create_directories(cartella);
  std::ofstream(cartella / nome, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

Bytes Di(const std::string& s) { return {s.begin(), s.end()}; }

Bytes Concatena(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::filesystem::path radice = argv[1];

  cOpzFormato stili;
  stili.SetDefault(FontBaseStili());
  const Bytes blocco = stili.Write();
  Scrivi(radice / "StiliRelazione", "predefiniti", blocco);

  IMPOSTAZIONI imp;
  imp.lingua = 1;
  imp.disattivaEstensione = 1;
  // The fixed fields, then the styles' block in place of an empty one.
  const Bytes fisse = ScriviImpostazioniIn(imp);
  Scrivi(radice / "Impostazioni", "senza-stili", fisse);
  Scrivi(radice / "Impostazioni", "con-stili", Concatena(Bytes(fisse.begin(), fisse.end() - 8), blocco));

  Scrivi(radice / "Recenti", "utf8", Di(ScriviRecentiIn({"/home/a/Città.zuq", "/b c/d.zuq"})));
  Scrivi(radice / "Recenti", "cp1252", Di("/home/a/Citt\xE0.zuq\r\n/x\x80.zuq"));

  const std::array<double, 13> heb200 = {200, 200, 9, 15, 18, 78.1, 61.3, 5696, 2003, 569.6, 200.3, 8.54, 5.07};
  for (std::uint8_t k = 0; k < 3; ++k)
    Scrivi(radice / "U_profilato", "heb200-" + std::to_string(k),
           Concatena({k}, FileProfilato("HEB 200", heb200, 42, k % 2)));

  // The site and pointer files as the program saves them, read back as bytes.
  StatusFile status;
  status.SetCartellaLavoro((radice / "cartella").string());
  std::filesystem::create_directories(radice / "cartella");
  cQuakeTaba sito;
  sito.Latitudine = 45.4;
  sito.Longitudine = 9.2;
  SalvaParametriSito(status, sito);
  PointerFileWrite(status, (radice / "cartella.zuq").string());
  for (const auto& [bersaglio, file] : {std::pair{"U_quaketab", radice / "cartella" / kFileQuakeTab},
                                        std::pair{"U_statusfile", radice / "cartella.zuq"}}) {
    std::filesystem::create_directories(radice / bersaglio);
    std::filesystem::rename(file, radice / bersaglio / "scritto");
  }
  std::filesystem::remove_all(radice / "cartella");

  CostruisciProgetto();
  Scrivi(radice / "Zu_files", "progetto", ProjectBytes());
  Scrivi(radice / "U_importa", "vecchio", Di(TestoImportazione()));

  // Every wall type with its stored results and checks: the reader's every
  // model block and every result block at once.
  for (TipoProva tipo : kTipiProva) {
    CostruisciParatiaProva({.tipo = tipo});
    Scrivi(radice / "Zu_files", "paratia-" + std::to_string(int(tipo)), ProjectBytes());
  }
  // A stem wall never analysed: its bars in their own block after the model.
  CostruisciParatiaProva({.tipo = TipoProva::PaliConMuro, .risultati = false});
  AggiungiFerriMuro();
  Scrivi(radice / "Zu_files", "muro-senza-risultati", ProjectBytes());
  // The results' reader alone takes nine bytes that choose the project (its
  // fuzz target's own layout: switches, nodes, beams, errors, mesh, anchor,
  // strut and constraint rows, date-version), then the blocks.
  CostruisciParatiaProva({.nodi = 40});
  Lavoro.nErrori = 0;
  const std::uint8_t progetto[9] = {std::uint8_t(Lavoro.tipoProblema | Lavoro.falda << 1 |
                                                 Lavoro.risultatiArmature << 2 | Tipologia.muro << 3 | 1 << 4),
                                    std::uint8_t(Lavoro.nNodi), std::uint8_t(Lavoro.nCordoli), 0,
                                    std::uint8_t(OpzioniAnalisi.puntiMaglia), std::uint8_t(FileTiranti.Count()),
                                    std::uint8_t(FilePuntoni.size()), std::uint8_t(Vincoli.Count()),
                                    11};  // the current date-version
  ZuWriter w;
  WriteRisultatiFile(w);
  Scrivi(radice / "Zu_filesrisultati", "paratia", Concatena(Bytes(std::begin(progetto), std::end(progetto)), w.Bytes()));
  return 0;
}
