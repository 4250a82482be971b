#pragma once
// The graphics window's view table: one row per view with everything the
// window keys by the view's number (its tool-bar button, texts, names and
// title, extents, drawing, option and dimension dialogs, grid and detail
// companions, whether it steps through the analysis). The button bar, the
// drawing dispatcher, the enabling rules and the extents all read it, so a
// new view is a row, its drawing and a test (tests/app/test_VisteGrafica).

#include <cstdint>
#include <span>

#include "app/CompagneGrafica.h"
#include "app/U_frmgrafica.h"
#include "drawing/EstensioniViste.h"

class QAction;

// How a view titles the window.
enum class TitoloVista : std::int8_t {
  Fisso,      // the row's title alone
  ConPasso,   // the row's title and the step's words
  Nome,       // the view's name in the interface language
  Invariato,  // the title stays as it was
};

// The default row is no view: nothing drawn, pressed, opened or stepped.
struct RigaVista {
  IdVista id = NUMERO_VISTE;
  // The button that shows pressed in the view; null for none. A view
  // reached by pressing another view's button again (the mesh, the
  // springs) names that button and has no command of its own.
  QAction* TfrmGrafica::*bottone = nullptr;
  // The button's command and object name, its hint in Italian and in
  // English (null: the Italian stays), and whether a separator precedes it.
  void (TfrmGrafica::*comando)() = nullptr;
  const char* nomeBottone = nullptr;
  const char* hint[2] = {};
  bool separatore = false;
  // The view's name (caption lists, preview, the title of some views),
  // Italian and English.
  const char* nome[2] = {};
  const char* titolo = nullptr;
  TitoloVista modoTitolo = TitoloVista::Invariato;
  EstensioniDiVista estensioni = EstensioniInvariate;
  // Null: the view draws only its captions.
  void (TfrmGrafica::*disegna)(ZU_Dxf& dxf, const std::int32_t* passo) = nullptr;
  // The dialogs of the options and dimensions buttons; Numero for none.
  DialogoGrafica opzioni = DialogoGrafica::Numero;
  DialogoGrafica quote = DialogoGrafica::Numero;
  // The companions of the values-grid and details buttons; Numero for none.
  Compagna griglia = Compagna::Numero;
  Compagna dettagli = Compagna::Numero;
  // The step commands work in the view; the envelope too, when `inviluppo`.
  bool passo = false;
  bool inviluppo = false;
};

// Every view, in the order of its number.
std::span<const RigaVista> VisteGrafica();
// The row of view `vista`; the default row outside 0 .. NUMERO_VISTE - 1.
const RigaVista& RigaVistaGrafica(std::int32_t vista);
