/*
 * Puts in place, and takes down again, the program-wide state the report tests run on: services,
 * styles, job folder, chapters and figure sources. Each SetUp runs its base's first and each
 * TearDown its base's last, so what was installed last goes first.
 */
#include "tests/report_ui/ReportUiProva.h"

#include <algorithm>

#include "app/U_frmgrafica.h"
#include "app/U_frminputgrafico.h"
#include "model/Dati.h"
#include "model/OpzioniAnalisi.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "report/SorgenteFigura.h"
#include "report/ui/SorgentiFigure.h"

namespace report_ui_prova {

void Risultati(int passi, bool fasi) {
  Lavoro.risultati = passi > 0 ? 1 : 0;
  PassiAnalisi.assign(std::size_t(passi), PASSO_ANALISI());
  RisultatiAnalisi.NumeroPassi = passi;
  // Zero steps win over `fasi`: Risultati(0, true) still leaves ANALISI_NON_SCELTA, while
  // Risultati(3, true) gives ANALISI_FASI.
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
  // Directory iteration has no specified order; sorting lets a test compare the list with a fixed
  // one.
  std::sort(file.begin(), file.end());
  return file;
}

void FigureTest::SetUp() {
  ReportUiTest::SetUp();
  capitoliPrima_ = InstallaCapitoliRelazione(&capitoli_);
  InstallaSorgentiFigure();
}

void FigureTest::TearDown() {
  // The windows close while the sources and chapters are still installed.
  ChiudiFinestre();
  InstallaSorgente(FinestraFigura::Grafica, nullptr);
  InstallaSorgente(FinestraFigura::Input, nullptr);
  // The program must not keep pointing at `capitoli_`, which dies with the fixture.
  InstallaCapitoliRelazione(capitoliPrima_);
  ReportUiTest::TearDown();
}

void FigureTest::ChiudiFinestre() {
  for (QWidget* w : {static_cast<QWidget*>(frmGrafica.Get()), static_cast<QWidget*>(frmInputGrafico.Get())})
    if (w) w->close();
  DeliverDeletes();
}

}  // namespace report_ui_prova
