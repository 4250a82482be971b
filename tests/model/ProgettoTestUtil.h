#pragma once
// A project for the data-file tests: every list of the model non-empty,
// built in code, with the model put back to its start state afterwards.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/U_statusfile.h"
#include "platform/ScriptedServices.h"
#include "tests/model/TempFolder.h"
#include "model/Zu_filesrisultati.h"

// Fills the model: a check project with phases, loads, constraints,
// conditions, combinations, anchors, struts, captions and report lists.
// `fasi` scales the phases and `nodi` the points of each phase profile, for
// large projects.
void CostruisciProgetto(int fasi = 2, int nodi = 3);
// Every global the data file touches back to its start state.
void RipristinaModello();

// A job folder "Job" in a temporary folder, set as the program's job folder,
// with messages answered by a script.
struct CartellaProgetto {
  TempFolder tmp;
  ScriptedServices ui;
  ScopedPlatformServices installed{ui};

  CartellaProgetto();
  ~CartellaProgetto();
  std::string Zuq() const { return tmp / "Job.zuq"; }
  std::filesystem::path Dati() const { return tmp.Path() / "Job" / "dati.dat"; }
  // The texts of the messages shown so far.
  std::vector<std::string> Testi() const;
};
