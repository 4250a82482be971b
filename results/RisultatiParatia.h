#pragma once
// The shared body of the two wall-results windows (design and check
// problems): a title panel, the panel of the resultants on the wall with
// their depths, a second panel of depths (and, for checks, displacements),
// the global-stability panel and the step bar. Each window says which rows
// it has and fills its own second panel; the resultants are filled here.
//
// Values are read from the stored step on every refresh; a list shorter
// than the steps shows "---" in its cell.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Zu_unita.h"
#include "platform/Tgdi.h"

#include "results/FinestraPasso.h"

class PannelloValori;
class QLabel;
struct PASSO_ANALISI;

// The texts of one row in both languages, and the unit its caption names
// after them, if any (named in the units chosen now, whenever they change).
struct TestiRiga {
  std::string nome;
  std::string it;
  std::string en;
  std::optional<TipoUnita> unita;
};

class TRisultatiParatia : public TFinestraPasso {
  Q_OBJECT
 public:
  QLabel* Panel5 = nullptr;  // the title
  PannelloValori* forze = nullptr;
  PannelloValori* profondita = nullptr;
  PannelloValori* stabilita = nullptr;

 protected:
  // `verifica`: the check window (constraints and struts shown); `seconda`
  // the rows of the second panel, `doppia` naming the one with a second value.
  TRisultatiParatia(QWidget* owner, FormSpec form, bool verifica, TColor coloreForze, TColor coloreSeconda,
                    const std::vector<TestiRiga>& seconda, const std::string& doppia, int help);

  // The text for the window's language.
  const std::string& T(const TestiRiga& r) const { return English() ? r.en : r.it; }
  // The caption of row `r` of `pannello`, with its unit as chosen now.
  void Didascalia(PannelloValori& pannello, const TestiRiga& r);
  // " [type]" from code edition 1 on, else " ".
  static std::string SiglaTipo(const PASSO_ANALISI& p);
  // The resultants of step Passo.
  void AggiornaForze();
  // The stability factor of step Passo's circle in the first set, when the
  // step has a stability result (PassoConStabilita); "--" for a circle of a
  // step the check does not take, "---" with no circle and slices stored.
  void AggiornaStabilita();

 private:
  bool verifica_;
};
