#pragma once
// The load display of the profile view (graphics window) or of the graphic
// input window: automatic or fixed load scales, and, from the graphics
// window, which loads, dimensions and layer values it draws.

#include <cstdint>

#include "controls/Zu_form.h"

class TfrmQuotaCarProf : public TZUForm {
  Q_OBJECT
 public:
  // `modo` 1 from the graphics window, 0 from the graphic input window;
  // `quotaCarichi` that window's switch of the load values.
  TfrmQuotaCarProf(QWidget* owner, int modo, std::int32_t* quotaCarichi);

 protected:
  bool CloseQuery() override;

 private:
  bool profiloAutomatico_;
  bool paratiaAutomatico_;
};
