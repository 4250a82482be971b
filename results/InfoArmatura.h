#pragma once
// What the two reinforcement dialogs of the wall (piles; diaphragm and T
// panels) share: the two cut switches with their check boxes, the rule that
// enables a stretch only while its cut is on, and the closing step that
// stores the cuts and the stretch count. The dialogs edit ArmaturaParatia in
// place; their caller keeps a copy and restores it on "Annulla".

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "controls/Zu_form.h"

class TInfoArmatura : public TZUForm {
  Q_OBJECT
 public:
  // Cut 1 ("Taglio 1") starts stretch 2, cut 2 stretch 3.
  bool taglio1 = false;
  bool taglio2 = false;

  // "Taglio 1": off also turns "Taglio 2" off (the box of "Taglio 2" needs
  // no handler: its binding and the enabling rules do the rest).
  void ZUCheck1Click();

 protected:
  TInfoArmatura(QWidget* owner, FormSpec forma);

  // The two check boxes, in the group boxes of stretches 2 and 3.
  static FormRow Taglio(int n, const std::string& gruppo, bool* var, std::function<void()> click);
  // Adds the cut box of stretch `t` (none for the first) to `rows` and
  // returns the rule that enables the stretch's fields (always, for the first).
  std::function<bool()> AggiungiTaglio(int t, const std::string& gruppo, std::vector<FormRow>& rows);
  // A cut 2 without cut 1 cannot be edited (its box is disabled): it opens off.
  void ImpostaTagli(bool primo, bool secondo);
  // The closing check of the bars: the stretches the cuts leave must make a
  // section that can be built (typed counts are not held to what the
  // arrows stop at).
  ClosingCheck RegolaSezione() const;
  // Accepted: cut levels of cuts that are off become 0, and the stretch
  // count follows the cuts; where they moved, the stretches' limits are
  // laid from them, so that what the change takes away is judged on the
  // bars each level will hold.
  bool CloseQuery() override;

 private:
  // The stretch count and cut levels as the dialog opened.
  std::tuple<std::int32_t, double, double> tagliAperti_;
};
