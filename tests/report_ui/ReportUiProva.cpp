#include "tests/report_ui/ReportUiProva.h"

#include <algorithm>

#include "model/Dati.h"
#include "model/OpzioniAnalisi.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"

namespace report_ui_prova {

void Risultati(int passi, bool fasi) {
  Lavoro.risultati = passi > 0 ? 1 : 0;
  PassiAnalisi.assign(std::size_t(passi), PASSO_ANALISI());
  RisultatiAnalisi.NumeroPassi = passi;
  RisultatiAnalisi.TipoAnalisi = passi == 0 ? ANALISI_NON_SCELTA : fasi ? ANALISI_FASI : ANALISI_COMBINAZIONI;
}

void ReportUiTest::SetUp() {
  kit::WindowTest::SetUp();
  installati_ = std::make_unique<ScopedPlatformServices>(servizi);
  stili_ = std::make_unique<relazione_prova::StiliDefault>();
  std::filesystem::create_directories(Cartella());
  CartellaLavoro.SetCartellaLavoro(tmp / "Job.zuq");
}

void ReportUiTest::TearDown() {
  CartellaLavoro.SetCartellaLavoro("");
  stili_.reset();
  installati_.reset();
  kit::WindowTest::TearDown();
}

std::vector<std::string> ReportUiTest::File() const {
  std::vector<std::string> file;
  for (const auto& voce : std::filesystem::recursive_directory_iterator(tmp.Path()))
    if (voce.is_regular_file()) file.push_back(std::filesystem::relative(voce.path(), tmp.Path()).string());
  std::sort(file.begin(), file.end());
  return file;
}

}  // namespace report_ui_prova
