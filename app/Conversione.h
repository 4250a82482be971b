#pragma once
// The unit converter: a calculator that converts a number between units of
// nine quantities, one tab each, touching no model data. The nine values
// typed live as long as the program, so the window reopens on the last
// ones; the units chosen start from the window's own defaults each time.
// Italian texts only.

#include <array>
#include <string>

#include "controls/Zu_form.h"

class QLabel;

// The quantities, in the order of the tabs.
enum Grandezza : int {
  GRANDEZZA_FORZE = 0,
  GRANDEZZA_PRESSIONI,
  GRANDEZZA_PESI,
  GRANDEZZA_LUNGHEZZE,
  GRANDEZZA_SUPERFICI,
  GRANDEZZA_VOLUMI,
  GRANDEZZA_ANGOLI,
  GRANDEZZA_PORTATE,
  GRANDEZZA_VELOCITA,
  NUMERO_GRANDEZZE
};

// `valore` in unit `da` of quantity `g` expressed in unit `a` (item indices
// of the tab's lists). Forces to volumes and angles go through the tab's
// table of factors; flows and velocities through how many of each unit make
// one m³/h or one m/s. An index outside the list gives 0.
double Converti(Grandezza g, int da, int a, double valore);

// The slope in per cent of an angle of `valore` in angle unit `da`, in the
// general format; "Verticale" for a right angle and "Impossibile" beyond.
std::string Pendenza(int da, double valore);

// The nine values, one per tab, 1 when the program starts.
extern std::array<double, NUMERO_GRANDEZZE> ValoriConversione;

class TfrmConversione : public TZUForm {
  Q_OBJECT
 public:
  // Every result computed from the held values; the first tab shown.
  explicit TfrmConversione(QWidget* owner);

  // Doubles the window and its texts; the next call halves them back.
  void FormDblClick();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void Calcola(Grandezza g);

  // The unit chosen in each tab's "from" and "to" group.
  std::array<std::int32_t, NUMERO_GRANDEZZE> da_{};
  std::array<std::int32_t, NUMERO_GRANDEZZE> a_{};
  std::array<QLabel*, NUMERO_GRANDEZZE> risultati_{};
  QLabel* pendenza_ = nullptr;
  bool ingrandita_ = false;
  QSize dimensione_;
  QFont carattere_;
};
