#pragma once
// "Nuova sagoma": a new bar for the stem wall's reinforcement, run by the
// insert-bar button of the stem reinforcement view. The user picks one of
// the four shapes the bar editor can reshape (FERRO_MURO::GeneraVertici),
// the number of bars and their diameter; accepted, the bar is laid inside
// the stem and plinth at the stem bars' cover and appended to the stem
// bars, ready for the bar editor. The shapes, by their first leg:
//   0  a hairpin from the downhill face: hooked foot in the plinth, up the
//      downhill face, across the top, down the uphill face, foot;
//   1  the same from the uphill face;
//   2  a cranked bar: hooked foot in the plinth, up the downhill face to the
//      stem's base, across to the uphill face (vertices 3 and 4, the part
//      the section checks count), up to the top, hook;
//   3  the same from the uphill face.
// The dialog edits a bar of the caller's: cancelling leaves the project as
// it was; accepting lays the bar and appends it through the stem's rule
// (AggiungiFerroMuroCostruibile), and a bar the stem cannot hold keeps the dialog open
// with the rule's message.

#include "controls/Zu_form.h"

struct FERRO_MURO;

class TfrmNuovaSagoma : public TZUForm {
  Q_OBJECT
 public:
  // Edits the shape (0 to 3), the number of bars (1 to 99) and the diameter
  // (mm, 2 to 999) of `ferro`.
  TfrmNuovaSagoma(QWidget* owner, FERRO_MURO* ferro);

 protected:
  bool CloseQuery() override;

 private:
  QWidget* Sagome(QWidget* parent);

  FERRO_MURO* ferro_;
};

// The graphics window's insert-bar command: the dialog, and on "Accetta" the
// new bar at the end of the stem bars with their count (when the stem can
// hold it), the project marked modified and the drawings redrawn. Gives the
// modal result.
int InserisciFerroMuro(QWidget* owner);
