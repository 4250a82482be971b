#pragma once
// What the tests of the load and support dialogs share: the input windows'
// fixture on a new project (FinestreInput.h) with a driver of the dialogs
// the windows under test run, a job folder for the profile imports and a
// few model builders.

#include <QString>
#include <cstdint>
#include <functional>
#include <string>

#include "controls/Zu_form.h"
#include "tests/dialogs/input/FinestreInput.h"

namespace prova_input {

class DialogoTest : public finestre::DialogTest {
 protected:
  // Plays the next modal dialog the window opens: shown, `gioca` acting on
  // it, its result what `gioca` returns.
  void Gioca(std::function<int(TZUForm&)> gioca);
  // The texts of the message boxes shown so far.
  std::vector<std::string> Messaggi() const;
};

// A temporary job folder set as the program's (`CartellaLavoro`) for its
// lifetime, for the profile imports.
class CartellaTemporanea {
 public:
  CartellaTemporanea();
  ~CartellaTemporanea();
  CartellaTemporanea(const CartellaTemporanea&) = delete;
  CartellaTemporanea& operator=(const CartellaTemporanea&) = delete;
  // Writes a profile file `nome` of the job folder (FileProfilato).
  void Profilo(const char* nome, double b, double h, double jx, double jy, double area, std::int32_t orientamento);

 private:
  TempFolder tmp_;
};

// n capping beams of concrete, at 0, 2, 4 ... m, with reinforcement results:
// 3 + 3 bars of 20 mm, stirrups of 8 mm with 2 + 2 legs every 20 cm, and
// design actions `azione` (kg m and kg) in both planes.
void CordoliArmati(int n, double azione);

// Types into an edit of the form and leaves it, committing.
void Scrivi(TZUForm& form, const char* edit, const QString& text);
// The text an edit shows.
QString Testo(TZUForm& form, const char* edit);

}  // namespace prova_input
