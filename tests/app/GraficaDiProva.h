#pragma once
// The graphics window under test: the real window on the shared wall
// project (tests/fixture/ProgettoParatia.h), with scripted services and
// recording stand-ins for the companion windows and dialogs it reaches
// through its registry (app/CompagneGrafica.h). The project, the registry
// and the caption list are put back afterwards.

#include <QPoint>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/CompagneGrafica.h"
#include "app/U_frmgrafica.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/ProgettoParatia.h"

namespace grafica_prova {

// What the window asked of a companion or dialog.
struct Chiamata {
  Compagna compagna = Compagna::Numero;
  std::string azione;  // "apri", "segui", "chiudi"
  ContestoCompagna contesto;
};

// Stand-ins that record their calls and keep an open flag each.
struct Registro {
  std::vector<Chiamata> chiamate;
  std::array<bool, std::size_t(Compagna::Numero)> aperte{};
  std::vector<DialogoGrafica> dialoghi;
  // The modal result the dialogs answer.
  int risultato = mrOk;
  int reset = 0;

  void Installa(std::initializer_list<Compagna> compagne);
  void InstallaDialoghi(std::initializer_list<DialogoGrafica> dialoghi);
  int Conta(Compagna c, const std::string& azione) const;
  const Chiamata* Ultima(Compagna c, const std::string& azione) const;
  bool Aperta(Compagna c) const { return aperte[std::size_t(c)]; }
};

// A soil label as the window draws it: the top-left corners of its first
// line (the soil's name) and of its last, in the drawing area's pixels.
struct EtichettaDisegnata {
  std::string nome;
  QPoint prima;
  QPoint ultima;
};
// The soil labels of the frame window `g` draws now, in drawing order, as
// its drawing writes them.
std::vector<EtichettaDisegnata> EtichetteDisegnate(TfrmGrafica& g);

class GraficaTest : public kit::WindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the project (`opzioni`) and opens the window at `dimensione`.
  TfrmGrafica& Apri(const OpzioniProva& opzioni = {}, QSize dimensione = QSize(1000, 700));
  // The drawing area's pixels now.
  QImage Schermo() const;
  // A mouse event on the drawing area at (x, y) of its pixels.
  void Premi(QPoint p, Qt::MouseButton b = Qt::LeftButton);
  void Muovi(QPoint p, Qt::MouseButtons b = Qt::LeftButton);
  void Rilascia(QPoint p, Qt::MouseButton b = Qt::LeftButton);
  void DoppioClic(QPoint p);
  void Tasto(int key, Qt::KeyboardModifiers mods = Qt::NoModifier);
  // Whether the command (by object name) is enabled.
  bool Attivo(const char* nome) const;

  std::unique_ptr<ParatiaProva> progetto;
  TfrmGrafica* w = nullptr;
  Registro registro;
};

}  // namespace grafica_prova
