#pragma once
// The base of the result windows that show one stored step (a phase or a
// combination) at a time, with the step protocol they share:
//
//  - SegueGrafica (wall results, step details, slices): while the graphics
//    window is open, the window's previous / next / counter controls only ask
//    it to move (PassoGrafica); it changes its step and pushes it back
//    through SetPasso. With the graphics window closed the window steps by
//    itself: previous before the first is the last, next after the last is
//    the first, the counter asks through ScegliPasso.
//  - PrimaSeStessa (value grids): the window steps itself first, then asks
//    the graphics window, which may push its own step back.
//  - Autonoma (thrust summary, hydraulic checks): the window steps by itself
//    and never follows the graphics window.
//
// A negative step handed in (the graphics window's envelope) keeps the shown
// step. The step controls and the counter are visible only with more than
// one stored step. The window keeps only the step index and reads the
// stored results in Aggiorna, on every change.
//
//   class TfrmResIdr : public TFinestraPasso {
//     TfrmResIdr(QWidget* owner) : TFinestraPasso(owner, Spec(), ModoPasso::Autonoma) {
//       CostruisciCorpo([&](QWidget* corpo, QVBoxLayout* colonna) { ... });
//       MostraPasso(0);
//     }
//     void Aggiorna() override;   // the values of step Passo
//   };

#include <QPushButton>
#include <cstdint>
#include <functional>
#include <string>

#include "controls/Zu_form.h"

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

enum class ModoPasso { SegueGrafica, PrimaSeStessa, Autonoma };

class TFinestraPasso : public TZUForm {
  Q_OBJECT
 public:
  // The shown step, 0-based.
  std::int32_t Passo = 0;

  // The graphics window's step: a null pointer or a negative step keeps the
  // shown one. Then the title, the values and the counter are refreshed.
  void SetPasso(const std::int32_t* passo);
  // The step buttons and the counter.
  void menoClick();
  void piuClick();
  void Panel3Click();

  QPushButton* meno = nullptr;
  QPushButton* Panel3 = nullptr;  // the counter (a flat button: it may be clicked)
  QPushButton* piu = nullptr;

 protected:
  TFinestraPasso(QWidget* owner, FormSpec form, ModoPasso modo);

  // The bottom bar: meno, the counter Panel3, piu, then whatever the window
  // adds to `barra` (its Help or Close button). `contatoreAttivo` false: the
  // counter does nothing when clicked.
  QWidget* CreaBarra(QWidget* parent, bool contatoreAttivo = true);
  QHBoxLayout* barra = nullptr;
  // Builds the window as a column that `riempi` fills (row "Corpo", no
  // margins) above the bottom bar (row "Barra", CreaBarra).
  void CostruisciCorpo(const std::function<void(QWidget* corpo, QVBoxLayout* colonna)>& riempi,
                       bool contatoreAttivo = true);
  // A "Help" button ("Button1") on the bar that opens the help at `contesto`.
  void AggiungiHelp(int contesto);

  // Shows step `passo` when it is 0 or more, then refreshes everything.
  void MostraPasso(std::int32_t passo);
  // The values and title for step Passo.
  virtual void Aggiorna() = 0;
  // The counter's text; by default (Passo + 1) + " / " + n.
  virtual std::string TestoContatore() const;

 private:
  void Scorri(int verso);
  ModoPasso modo_;
};
