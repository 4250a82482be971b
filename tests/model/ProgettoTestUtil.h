#pragma once
// A project for the data-file tests: every list of the model non-empty,
// built in code, with the model put back to its start state afterwards.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/U_gestionefasi.h"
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

// A phase operation of `tipo` on element `elemento` (-1: none); `hScavo` is the
// excavation level the operation carries.
REC_FASE OperazioneFase(std::int32_t fase, std::int32_t tipo, std::int32_t azione,
                        std::int32_t elemento = -1, double hScavo = 0);

// A job folder "Job" in a temporary folder known only to its own status
// object (the program's job folder is left alone), with messages answered by
// a script.
struct CartellaPropria {
  TempFolder tmp;
  StatusFile status;
  ScriptedServices ui;
  ScopedPlatformServices installed{ui};

  CartellaPropria() {
    status.SetCartellaLavoro(tmp / "Job.zuq");
    std::filesystem::create_directory(tmp.Path() / "Job");
  }
  std::filesystem::path File(const std::string& nome) const { return tmp.Path() / "Job" / nome; }
};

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
