#include "model/OsservatoriRisultati.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_OsservatoriRisultati {

class Osservatori : public ::testing::Test {
 protected:
  void TearDown() override { AzzeraOsservatori(); }

  // An observer that writes its name and the event into `visti`.
  OsservatoreRisultati Scrive(const std::string& nome) {
    return [this, nome](const AVVISO_RISULTATI& a) { visti.push_back(nome + std::to_string(int(a.evento))); };
  }
  std::vector<std::string> visti;
};

// In the order they joined; a name joined again keeps its place with the
// new function (an install function run twice), an empty one leaves.
TEST_F(Osservatori, JoinedInOrderOnceByName) {
  IscriviOsservatore("a", Scrive("a"));
  IscriviOsservatore("b", Scrive("b"));
  IscriviOsservatore("c", Scrive("c"));
  IscriviOsservatore("a", Scrive("A"));
  IscriviOsservatore("b", {});
  Annuncia(EventoRisultati::VerificheAzzerate);
  EXPECT_EQ(visti, (std::vector<std::string>{"A2", "c2"}));
  AzzeraOsservatori();
  Annuncia(EventoRisultati::VerificheAzzerate);
  EXPECT_EQ(visti.size(), 2u);
}

// A reading that runs the checks announces within its own announcement:
// each walks the list as it stood when it began, whoever joins or leaves.
TEST_F(Osservatori, AnAnnouncementWithinAnotherReachesEveryObserver) {
  IscriviOsservatore("lettura", [this](const AVVISO_RISULTATI& a) {
    if (a.evento != EventoRisultati::RisultatiLetti) return;
    visti.push_back("verifiche");
    IscriviOsservatore("tardi", Scrive("tardi"));
    IscriviOsservatore("finestra", {});
    Annuncia(EventoRisultati::VerificheEseguite);
  });
  IscriviOsservatore("finestra", Scrive("finestra"));
  Annuncia({.evento = EventoRisultati::RisultatiLetti, .verificheMancanti = true});
  EXPECT_EQ(visti, (std::vector<std::string>{"verifiche", "tardi1", "finestra0"}));
}

}  // namespace test_OsservatoriRisultati
