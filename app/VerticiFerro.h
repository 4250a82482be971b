#pragma once
// "Modifica Ferro": the editor of one bar of the stem wall. It edits a
// working copy of the bar, vertex by vertex, by coordinates or by segment
// length (the shape's movement rules, FERRO_MURO::GeneraVertici, carry the
// other vertices along and a result outside the stem is refused), its
// diameter and its number of bars, with a preview of the bar. The model's
// bar changes through "Applica", on the bar the editor holds by what it is
// (TFerroTenuto: two bars alike stay two, a bar taken out before it moves
// it), and only in what the user changed of it. No pointer into the bar list
// is kept. Another window that writes the stem's bars writes the editor's
// copy first (ApplicaSospesi), so the copy never stands against a bar
// changed since; once written elsewhere, the bar is shown again as it now
// is, and the editor closes when its bar is taken out. What the copy holds unapplied
// is the user's work, as a value typed: it is applied, the same way, before
// the editor loads another bar or closes (its close box, the bar-edit
// button, a change that clears the checks) and before every command (so a
// command that leaves the project asks to save it), never dropped. It is
// written through the stem's rule (ScriviFerroMuro, SezioneCostruibile.h): a copy the stem
// cannot hold is refused with the rule's message and the editor stays on
// its bar, the command that asked stopped.
//
// Opened from the stem reinforcement view (a double click on a selected
// bar, or the bar-edit button); an open editor loads the next bar asked for
// (SetSagoma). One instance, frmVerticiFerro; it frees itself when closed.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/FerroTenuto.h"
#include "controls/Zu_form.h"
#include "controls/Zu_single.h"
#include "model/Datimuro.h"

class DisegnaArmature;
class QLabel;
class TZUDisegno;

inline constexpr int kHelpVerticiFerro = 753;

// What moving vertex q of a bar may do (FERRO_MURO::GeneraVertici): the
// free axis (0 x, 1 y), the box the vertex stays in, the weights A and B
// by which every vertex follows, and the direction of the move.
struct VINCOLO_VERTICE {
  int asse = 1;
  cPoint2D minimo;
  cPoint2D massimo;
  FERRO_MURO::Vertici A{};
  FERRO_MURO::Vertici B{};
  cPoint2D direzione;
};

class TfrmVerticiFerro : public TZUForm {
  Q_OBJECT
 public:
  enum ModoModifica : std::int32_t { MODO_COORDINATE = 0, MODO_LUNGHEZZE = 1 };
  enum Colonna : int { COL_NUMERO = 1, COL_X = 2, COL_Y = 3, COL_L = 4 };

  // The editor on stem bar `indice`, in length mode.
  TfrmVerticiFerro(QWidget* owner, int indice);
  ~TfrmVerticiFerro() override;

  // Loads stem bar `indice`, what the editor holds for the bar before
  // committed and applied first (a value refused keeps the bar); the edit
  // mode stays.
  void SetSagoma(int indice);

  // ---- the grid's and controls' handlers (rows from 1) ----
  void ZUGrid1EndCellEdit(int colonna, int riga, double valore);
  void ZUGrid1RowChanged(int riga);
  void RadioG1Click();
  void RadioG2Click();
  // Up: 2 mm more, at most 32; down: 2 mm less, at least 6.
  void UpDown9ChangingEx(bool su);
  // Writes the working copy into the bar it came from.
  void Button2Click();
  // The working copy differs from the bar as loaded or last applied.
  bool DaApplicare() const;
  // What the copy holds unapplied written, as the close writes it (before
  // every command too, IscriviInSospeso); false when the stem's rule
  // refused it (said in a message): the editor stays on its bar to mend it.
  bool ApplicaInSospeso();

  // ---- the preview's commands ----
  void Zoom1Click();
  void Zoom2Click();
  void Up1Click();
  void Down1Click();
  void Left1Click();
  void Right1Click();
  void Ripristina1Click();
  // "X = ..  -  Y = .." of a logical point of the preview.
  void PanelFerroMouseMove(TPoint p);

  // ---- state, read by the preview and the tests ----
  const FERRO_MURO& Copia() const { return copia_; }
  std::int32_t modo = MODO_LUNGHEZZE;
  int Medio() const { return medio_; }
  // The vertex the next length edit moves and the one it keeps.
  int Mosso() const { return mosso_; }
  int Ancora() const { return ancora_; }
  const VINCOLO_VERTICE& Vincolo() const { return vincolo_; }
  TZUDisegno* Anteprima() const { return anteprima_; }
  // The preview's extents and pan (drawing units).
  struct VISTA_FERRO {
    std::int32_t xMax = 0, xMin = 0, yMax = 0, yMin = 0;
    std::int32_t estensioneX = 0, estensioneY = 0;
    std::int32_t panX = 0, panY = 0;
  } vista;
  // The preview's marker: the vertex circled in coordinate mode, or the
  // segment and the moved vertex in length mode, with the "1" and "2" of
  // the vertex choice.
  struct MARCATORE {
    enum Tipo { NESSUNO, VERTICE, TRATTO } tipo = NESSUNO;
    int vertice = -1;
    int tratto = -1;
    bool etichette = false;
  } marcatore;

 protected:
  bool CloseQuery() override;

 private:
  friend class TAnteprimaFerro;

  // Button2Click's write, said in a message unless written.
  enum class Esito { Scritto, Rifiutato, Perso };
  Esito Applica();
  void Carica(int indice);
  void ColoraColonne();
  void AggiornaLunghezza();
  void AggiornaGriglia();
  void CalcolaEstensione();
  void GeneraVertici(int q);
  void ScegliVertice(int r);
  void AbilitaVertice(int riga);
  cPoint2D PosizioneLunghezza(int q, int a, double L) const;
  bool EditLunghezza(int r, double L, cPoint2D& candidato, cPoint2D& vecchio);
  void Sposta(cPoint2D candidato, cPoint2D vecchio);
  bool Bloccato() const { return copia_.bloccato != 0; }
  int SceltaVertice() const;
  // The model's bar the working copy came from; null when gone.
  FERRO_MURO* Originale();
  // After a change made elsewhere: the bar shown again as the model holds it
  // when the copy holds nothing unapplied; the editor closed when its bar
  // went.
  void Segui();
  // The working copy's controls, grid, length and preview shown again.
  void Mostra();
  void Disegna(class ZU_Dxf& dc);
  void DisegnaMarcatore(class TCanvas& canvas);

  FERRO_MURO copia_;
  // The bar as it was loaded (or last applied), and the bar itself.
  FERRO_MURO originale_;
  TFerroTenuto ferro_;
  int medio_ = 0;
  int mosso_ = -1;
  int ancora_ = -1;
  VINCOLO_VERTICE vincolo_;
  TZUDisegno* anteprima_ = nullptr;
  QLabel* lettura_ = nullptr;
  std::unique_ptr<DisegnaArmature> disegno_;
  std::array<TFont, 3> simboli_{};
};

extern TSingleWindow<TfrmVerticiFerro> frmVerticiFerro;
