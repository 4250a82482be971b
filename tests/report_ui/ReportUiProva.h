#pragma once
// What the report dialogs' tests share: a job folder with its report folder
// set as the program's, the default report styles, services that note
// whether the hourglass was still up when a box was shown, and stored steps;
// for the report's figures, the program's chapters and figure sources.

#include <QGuiApplication>
#include <filesystem>
#include <string>
#include <vector>

#include "model/U_statusfile.h"
#include "platform/ScriptedServices.h"
#include "report/CapitoliProgramma.h"
#include "tests/common/WindowKit.h"
#include "tests/report/RelazioneTestUtil.h"

namespace report_ui_prova {

// Scripted services that also note, for every message box, whether the
// program's cursor was overridden at that moment.
class ServiziCursore : public ScriptedServices {
 public:
  int MessageBox(const std::string& text, int flags, const std::string& caption) override {
    cursoreAlMessaggio.push_back(QGuiApplication::overrideCursor() != nullptr);
    return ScriptedServices::MessageBox(text, flags, caption);
  }
  std::vector<bool> cursoreAlMessaggio;
};

// Stored results of `passi` steps (none: no results), by phases or not.
void Risultati(int passi, bool fasi = false);

class ReportUiTest : public kit::WindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path Cartella() const { return tmp.Path() / "Job" / kCartellaRelazione; }
  // The files in the temporary folder, wherever they are, by path relative to it.
  std::vector<std::string> File() const;

  TempFolder tmp;
  ServiziCursore servizi;

 private:
  std::unique_ptr<ScopedPlatformServices> installati_;
  std::unique_ptr<relazione_prova::StiliDefault> stili_;
};

// The program's chapters and the real windows' figure sources installed
// for the test; the graphics and graphic input windows closed at its end.
class FigureTest : public ReportUiTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Closes the graphics and graphic input windows and lets Qt delete them.
  static void ChiudiFinestre();

 private:
  CapitoliProgramma capitoli_;
  CapitoliRelazione* capitoliPrima_ = nullptr;
};

}  // namespace report_ui_prova
