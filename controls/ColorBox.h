#pragma once
// The colour box: a drop-down list of the standard colours, the extended
// ones and a custom entry that opens the colour dialog (platform services),
// each item with its swatch. Bound to a colour (0x00BBGGRR) it shows it,
// adding it as a custom item when it is none of the list's, and writes the
// colour settled (controls/Zucombo.h: keys and the wheel only show). The
// custom entry asks its colour only when chosen (a pick, Enter): left or
// accepted on, it shows the colour held again.

#include "controls/Zu_msg.h"
#include "controls/Zucombo.h"
#include "platform/Tgdi.h"

class TColorBox : public TZUTendina {
  Q_OBJECT
 public:
  explicit TColorBox(QWidget* parent = nullptr);

  // Binds and shows `*var`.
  void SetVar(TColor* var);
  // The colour of the item shown.
  TColor Selected() const;
  // What the user choosing item `index` does: a colour is written; the
  // custom entry asks the colour dialog, and a cancelled dialog leaves the
  // colour as it was.
  void Choose(int index) { Scegli(index); }
  void Riprendi() override;

  // After every choice that wrote the colour.
  TNotifyEvent OnChange;

 protected:
  void Scelta(int prima, bool esplicita) override;

 private:
  void Show(TColor color);
  int Custom(TColor color);

  TColor* var_ = nullptr;
};
