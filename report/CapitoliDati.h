#pragma once
// The chapter set of the report's data and settings: the "Dati" chapter's
// topics in their fixed order, the phases or the combinations, and the
// design, analysis and seismic settings. The other chapters (identification,
// theory, figures, results) write nothing here: a set that has them derives
// from this one.
//
// The settings chapters are defined with their blocks in
// Qorrel2_impostazioni.cpp.

#include "report/CapitoliRelazione.h"

class CapitoliDati : public CapitoliRelazione {
 public:
  // Geometry, capping beams, ground profile, soils, stratigraphy, water
  // table (with the project's switch), anchors, constraints and struts (when
  // there are any), materials, load conditions.
  void StampaDati(RelazioneQOR& r) override;
  // The phases of a check analysed by phases, or the combinations of an
  // analysis by combinations; nothing when the chosen one has none (a design
  // analysed by phases lists neither).
  void StampaFasiCombinazioni(RelazioneQOR& r) override;
  void StampaImpostazioniProgetto(RelazioneQOR& r) override;
  void StampaImpostazioniAnalisi(RelazioneQOR& r, int intestazione) override;
  void StampaImpostazioniSisma(RelazioneQOR& r, int intestazione, int sismaA, int sismaB) override;
};

// Installs one program-wide CapitoliDati as the report's chapter set.
void InstallaCapitoliDati();
