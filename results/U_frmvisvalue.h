#pragma once
// The value read-out of the graphics window: the stress resultants, the
// pressures or the displacements at the pointer's depth (over every step
// in the envelope mode), or the slice of the critical circle under the
// pointer. It never reads the mouse: the graphics window hands it the point
// (or, in the stability view, the slice it found). Lines keep their text
// until rewritten. One at a time, in frmVisValue.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "controls/Zu_form.h"
#include "controls/Zu_single.h"
#include "platform/Ttypes.h"

class QFrame;
class QLabel;

class TfrmVisValue : public TZUForm {
  Q_OBJECT
 public:
  // `vista` the graphics view served (an `IdVista`: the stress resultants,
  // pressures, thrusts, displacements or stability view), fixed for its life.
  TfrmVisValue(QWidget* owner, std::int32_t vista, std::int32_t passo);

  std::int32_t Vista = 0;
  std::int32_t Passo = 0;
  std::int32_t Inviluppo = 0;  // the graphics window's envelope mode
  std::int32_t Insieme = 0;    // the circle set the slice belongs to
  std::int32_t Striscia = -1;
  std::int32_t X = 0, Y = 0;   // logical units: cm, y up from the head

  // The point (logical units) at step `passo` with the envelope mode.
  void SetPunto(std::int32_t passo, TPoint punto, std::int32_t inviluppo);
  // The slice `striscia` of the circle of set `insieme` at step `passo`.
  void SetStriscia(std::int32_t passo, std::int32_t insieme, std::int32_t striscia);
  void Pulisci();

  QFrame* Panel = nullptr;
  std::array<QLabel*, 10> righe{};

 private:
  // What the lines show, remade from it after a unit switch.
  enum class Lettura { Nessuna, Punto, Striscia };
  Lettura lettura_ = Lettura::Nessuna;
  void Rileggi();
  void MostraSollecitazioni();
  void MostraPressioni();
  void MostraSpostamenti();
  void MostraStriscia();
  void Scrivi(int riga, const std::string& testo);
  // The steps the read-out examines: every one in the envelope mode.
  std::int32_t PrimoPasso() const;
  std::int32_t UltimoPasso() const;
  std::string ParolaPasso() const;
  // The step word, `etichetta` and " = " with the step's number, "---" for
  // none.
  std::string RigaPasso(const std::string& etichetta, std::optional<std::int32_t> passo) const;
};

extern TSingleWindow<TfrmVisValue> frmVisValue;
