#pragma once
// The graphic input window under test: the real window on the shared wall
// project (tests/fixture/ProgettoParatia.h), with scripted services and
// stand-ins for the dialogs and list windows of other folders that it
// reaches through app/FinestreInput.h. The stand-in dialogs run through the
// scripted services: the test queues the answer (Accetta, Annulla), and an
// accepted dialog applies the edit the test chose to the record it was
// given. The project and the registry are put back afterwards.
//
// The engine is driven at logical points (drawing units) through its entry
// points, as the window's handlers call it, or through the window's own
// mouse and keys as the window system delivers them.

#include <QDialog>
#include <QPoint>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/U_frminputgrafico.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/ProgettoParatia.h"

struct CONDIZIONE;

namespace input_prova {

// A dialog of another folder: accepted, it runs `modifica`.
class DialogoFinto : public QDialog {
 public:
  explicit DialogoFinto(QWidget* owner) : QDialog(owner) {}
  std::function<void()> modifica;
};

// What the stand-ins were asked, and the edits their dialogs make.
struct Registro {
  std::vector<std::string> chiamate;  // "carico", "profilo.apri", "falda.chiudi" ...
  std::function<void(CARICO&)> suCarico;
  std::function<void(VINCOLO&)> suVincolo;
  std::function<void(CONDIZIONE&)> suCondizione;
  std::function<void(std::int32_t& stesso, std::int32_t& numero)> suTerreno;
  // The record as the last dialog got it.
  CARICO caricoRicevuto;
  std::int32_t numeroRicevuto = 0;
  bool elenchiAperti = true;

  void Installa();
  int Conta(const std::string& chiamata) const;
};

class InputTest : public kit::WindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the project (`opzioni`) and opens the window, drawn once.
  TfrmInputGrafico& Apri(const OpzioniProva& opzioni = {}, QSize dimensione = QSize(1000, 700));
  // Opens the window on the model as it stands.
  TfrmInputGrafico& ApriFinestra(QSize dimensione = QSize(1000, 700));
  // A mode and a tool, as the buttons choose them.
  void Modo(std::int32_t modo);
  void Strumento(std::int32_t operazione);
  // The engine's press, move and release at logical points.
  void Premi(TPoint p);
  void Muovi(TPoint p);
  void Rilascia(TPoint p);
  // Press at `da`, one move half-way, another to `a`, release at `a`.
  void Trascina(TPoint da, TPoint a);
  void Clic(TPoint p);
  // The next stand-in dialog is accepted (its edit applied) or cancelled.
  void Accetta();
  void Annulla();
  // The message boxes' texts shown so far.
  std::vector<std::string> Testi() const;

  // The window's own mouse and keys at logical points of its drawing area,
  // routed as the window system routes them: an open menu takes them.
  QPoint NellaFinestra(TPoint logico) const;
  void PremiMouse(Qt::MouseButton b, TPoint p);
  void MuoviMouse(TPoint p);
  void RilasciaMouse(Qt::MouseButton b, TPoint p);
  void ClicMouse(TPoint p);
  void Tasto(int key);
  // The project saved into a temporary job folder and opened from it again:
  // the model as the file gives it back.
  void SalvaERiapri();

  std::unique_ptr<ParatiaProva> progetto;
  TfrmInputGrafico* w = nullptr;
  Registro registro;
};

// The project's stored bytes.
std::vector<std::uint8_t> Byte();

}  // namespace input_prova
