#pragma once
// The main window's tool bar: a button per frequent command with its hint in
// Italian and English, the code-edition panel, and the two text buttons of
// the graphic windows, over a gradient of its own. The pictures (28 x 28)
// are drawn here.

#include <QToolBar>
#include <functional>
#include <vector>

#include "app/Comandi.h"
#include "app/Sfondo.h"

class QLabel;
class QToolButton;

class TBarraStrumenti : public QToolBar {
  Q_OBJECT
 public:
  // Each button runs its command through `esegui`; `voci` receives the
  // buttons and the panel with their rules.
  TBarraStrumenti(QWidget* parent, const std::function<void(Comando)>& esegui, std::vector<VoceAttiva>& voci);

  // The hints of the buttons and the panel, and the captions of the text
  // buttons, in English when `inglese`.
  void ImpostaSuggerimenti(bool inglese);
  // The code-edition panel's text.
  void SetNorma(const QString& testo);

  const GRADIENTE& Gradiente() const { return gradiente_; }
  void SetGradiente(const GRADIENTE& gradiente);

  // Shows the graphic input (InputGrafico) or graphics (Grafica) text
  // button pressed and the other released.
  void Premi(Comando comando);
  // Shows that text button released (its window closed).
  void Rilascia(Comando comando);

  QToolButton* btInputG = nullptr;
  QToolButton* btGrafica = nullptr;
  QLabel* PanelNorm = nullptr;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The designed gradient: white to silver, top to bottom.
  GRADIENTE gradiente_;
};
