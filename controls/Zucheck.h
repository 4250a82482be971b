#pragma once
// The bound check box: shows an int32, a one-byte boolean or one bit of an
// int32, and writes the check mark back on every change of it, whether the
// user clicked or code changed the mark (binding included), then announces
// the change (second parameter 0) and runs the form's OnClick.

#include <QCheckBox>
#include <cstdint>

#include "controls/Zu_msg.h"

enum TipoIng : std::int32_t {
  T_INT = 0,   // int32 holding 0 or 1
  T_BOOL = 1,  // one byte
  T_BIT = 2,   // bit IBit of an int32
};

class TZUCheck : public QCheckBox, public TZUBound {
  Q_OBJECT
 public:
  explicit TZUCheck(QWidget* parent = nullptr);

  // Binds and shows the variable. An int32 is read by Itype: one bit of it
  // when Itype is T_BIT, else as T_INT. A shown mark that differs from the
  // box's runs Click, which writes the value back and announces it with the
  // previous target.
  void SetVar(std::int32_t* var, int toMain);
  void SetVar(bool* var, int toMain);
  // Itype := T_BIT and IBit := bit, then binds. A bit outside 0..31 shows
  // unchecked and is never written.
  void SetVarBit(std::int32_t* var, int bit, int toMain);

  // The handling of a change of the check mark.
  void Click();
  // The variable shown again, nothing written or run (the model was put
  // back under the window).
  void Riprendi();

  TipoIng Itype = T_INT;
  int IBit = -1;
  TNotifyEvent OnClick;

 private:
  void Show(bool checked, int toMainFlag);
  void Scrivi();
  bool BitInRange() const { return IBit >= 0 && IBit <= 31; }

  std::int32_t* int_ = nullptr;
  unsigned char* byte_ = nullptr;
};
