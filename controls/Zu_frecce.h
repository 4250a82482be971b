#pragma once
// Up and down arrows beside a bound edit, stepping the value it shows.

#include <QWidget>
#include <functional>

class QToolButton;
class TZUEdit;

// Up and down arrows ("UpDown" of the layouts): two tool buttons named
// "btSu" and "btGiu". They follow the enabling of the edit they step, and
// commit what their window holds typed before they step.
class TFrecce : public QWidget {
  Q_OBJECT
 public:
  // `passo` gets +1 for the up arrow, -1 for the down arrow.
  TFrecce(QWidget* parent, TZUEdit* edit, std::function<void(int)> passo);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QToolButton* Freccia(const char* name, Qt::ArrowType arrow, int verso);

  TZUEdit* edit_;
  std::function<void(int)> passo_;
};

// Puts arrows named `name` right of `edit`, in the cell of the form's layout
// the edit holds. Null when the edit sits in no grid of its parent.
TFrecce* AggiungiFrecce(TZUEdit* edit, const char* name, std::function<void(int)> passo);

// One arrow step of a value kept within [giu, su]: up adds `passo`, down
// takes it away.
double PassoFreccia(double valore, int verso, double passo, double su, double giu);
