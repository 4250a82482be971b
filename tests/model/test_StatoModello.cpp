/*
 * Checks the snapshot of the program's globals and, through it, the two ways of resetting a
 * project. Cattura copies the state, Differenze names the globals that differ between two
 * snapshots, and Ripristina writes a snapshot back. The tests work on the real globals, so each
 * one changes them, resets them and compares snapshots taken before and after.
 */
#include "model/StatoModello.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/U_errori.h"
#include "foundation/Zu_lingua.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Impaginatore.h"
#include "model/Inviluppi.h"
#include "model/Materiali.h"
#include "model/NuovoLavoro.h"
#include "model/Opzioni.h"
#include "model/RisultatiPassi.h"
#include "model/Terreno.h"
#include "model/U_quaketab.h"
#include "tests/fixture/ProgettoDiProva.h"

namespace test_StatoModello {

using Nomi = std::vector<std::string>;

TEST(StatoModello, PutsBackEveryKindOfGlobalAndNamesWhatChanged) {
  const StatoModello prima = StatoModello::Cattura();
  MetodoVerifica.gammaM0 = 1.3;       // a record
  Terreni.Add(TERRENOBASE());         // a list
  PassiAnalisi.emplace_back();        // a stored-result array, inside Archivio
  AddError(1101, 0, 0, 0, 0, 0, 0);   // a foundation global
  Prezzi.prezzoCls = 99;              // kept across projects
  Lingua = 1;                         // the process's
  const StatoModello dopo = StatoModello::Cattura();
  // The names are compared as an ordered list, so a global missing, added or reported in another
  // place fails.
  EXPECT_EQ(dopo.Differenze(prima),
            (Nomi{"MetodoVerifica", "Terreni", "Archivio", "ElencoErrori", "Prezzi", "Lingua"}));
  EXPECT_FALSE(dopo == prima);

  prima.Ripristina();
  EXPECT_TRUE(StatoModello::Cattura() == prima);
  // These look at the globals themselves, since two snapshots would also agree on something
  // neither of them captures.
  EXPECT_TRUE(PassiAnalisi.empty());
  EXPECT_EQ(ElencoErrori.Count(), 0);
  EXPECT_EQ(Lingua, 0);
}

// After a whole project with results and settings of the user's own, every
// project global is back at its value at program start; what is kept
// across projects is not.
TEST(AzzeraProgetto, GivesTheProjectItsStartValuesAndKeepsTheUsersSettings) {
  CostruisciProgetto();
  PassiAnalisi.emplace_back();
  ScalaDisegno = 50;
  TabellaAcciai[0].fyk = 1;
  DatiGenerali.progetto = "Paratia B";
  Muro.altezza = 4;
  ParametriSito.Latitudine = 41;
  VistaRisultati.CordoliAcciaio = 1;
  VistaRisultati.MostraDeformata = 0;
  Prezzi.prezzoCls = 99;
  Impaginatore.scala = 50;
  Lingua = 1;

  AzzeraProgetto();
  // VistaRisultati is named although only part of it survives: CordoliAcciaio keeps the user's 1,
  // while MostraDeformata returns to its default.
  EXPECT_EQ(StatoModello::Cattura().Differenze(StatoIniziale()),
            (Nomi{"VistaRisultati", "Prezzi", "Impaginatore", "Lingua"}));
  EXPECT_EQ(VistaRisultati.CordoliAcciaio, 1);
  EXPECT_EQ(VistaRisultati.MostraDeformata, VISTA_RISULTATI().MostraDeformata);
  EXPECT_EQ(ScalaDisegno, 100.0);
  EXPECT_EQ(TabellaAcciai, TabellaAcciaiDefault());
}

TEST(NuovoProgetto, IsTheSameAfterAnyProject) {
  NuovoProgetto();
  // The baseline comes after a first NuovoProgetto, so settings left by an earlier test are on
  // both sides of the comparison.
  const StatoModello dopoNuovo = StatoModello::Cattura();
  EXPECT_EQ(Terreni.Count(), 1);
  EXPECT_EQ(LavoroModificato, 0);

  CostruisciProgetto();
  DatiGenerali.progetto = "Paratia B";
  Muro.altezza = 4;
  ParametriSito.Latitudine = 41;
  TabellaAcciai[3].fyk = 1;
  Relazione.CorpoRigido = 0;
  // Set so that the second NuovoProgetto has to clear it again; otherwise LavoroModificato would
  // differ from the baseline.
  LavoroModificato = 1;
  NuovoProgetto();
  EXPECT_EQ(StatoModello::Cattura().Differenze(dopoNuovo), Nomi{});
}

}  // namespace test_StatoModello
