#pragma once
// The print preview of a page layout: one page at a time, on a sheet with
// the proportions of the printer's paper, its printable area at the
// layout's scale. The user selects and moves drawings, cuts one and pastes
// it on another page, deletes one or all, centres a page, changes the scale
// and the options, lists the drawings, sets the printer up and prints.
//
// Modal; the graphics window opens it on the global layout with its view
// names, the graphic input window on its own layout without (ApriAnteprima).
// The drawings are drawn by the window that laid them out, through
// TProprietarioDisegni (drawing/Pagine.h), for the screen and the printer
// alike.
//
// The page is rendered into the printable area's cached frame only when
// the page, the layout, the scale or the size change. The selected drawing's
// frame, the frame being dragged and a dragged caption's outline are drawn
// over it at every paint with inverting raster operations; the mouse
// handlers only change that state.

#include <QDialog>
#include <QPoint>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/Zu_disegno.h"
#include "foundation/Zu_region.h"
#include "foundation/Zu_types.h"
#include "platform/Tcanvas.h"

class IMPAGINATORE;
class QFrame;
class QLabel;
class QMenu;
class QPrinter;
class QAction;
class QToolBar;
class QToolButton;
class TfrmPreview;
class TProprietarioDisegni;
struct DisegnoImpaginato;

// Help contexts of the preview and of its caption dialog.
inline constexpr int kHelpAnteprima = 40;
inline constexpr int kHelpDidascaliaPagina = 770;

// The scales the "Decrementa scala" and "Incrementa scala" buttons step
// through, and the step they are at. The step is process-wide: it carries
// from one preview to the next and does not follow the layout's scale.
inline constexpr double kScaleAnteprima[] = {50, 100, 200, 250, 400, 500, 750, 800, 1000, 2000};
extern std::int32_t PassoScalaAnteprima;

// The printable area of the sheet (PanelGrph) is a drawing area whose
// content is the page (page units with y up) and whose tool is the window's
// selection, drag and cut of the laid-out drawings.
class TfrmPreview : public QDialog, public TContenutoDisegno, public TStrumentoDisegno {
  Q_OBJECT
 public:
  // `owner` draws the drawings; `viewNames` (or null) name them in the
  // drawing list; `printer` null: the current printer. The layout is laid
  // out at once; with its `centraV` every page is spread and the last page
  // shown, otherwise the first. All must outlive the window.
  TfrmPreview(QWidget* parent, TProprietarioDisegni* owner, const std::vector<std::string>* viewNames,
              IMPAGINATORE* layout, QPrinter* printer = nullptr);
  ~TfrmPreview() override;

  // Prints the layout through the print dialog (nothing without pages or
  // when the dialog is cancelled); a job the printer could not take is
  // reported. Printed to a file, the PDF replaces the file whole or not at
  // all, and a failure says which file and why. The preview stays open.
  void Stampa();

  // What the window shows, for its owner and tests.
  int Pagina() const { return pagina_; }
  int Selezionato() const { return selezionato_; }
  int Tagliato() const { return tagliato_; }
  // The page in page units at the layout's scale.
  int W() const;
  int H() const;
  TZUDisegno* Area() const { return area_; }

  void done(int result) override;

 private:
  // Building.
  QToolBar* CreaComandi();
  QToolButton* Comando(const char* name, const char* testo, const char* hint, const char* hintEn);
  QLabel* Pannello(const char* name, int larghezza);
  void TestiInglesi();
  void DimensionaFoglio();
  bool eventFilter(QObject* watched, QEvent* event) override;

  // The page and its feedback.
  void Mappa(TMapping& mapping, QSize size) const override;
  void Disegna(ZU_Dxf& dc) override;
  void Overlay(TCanvas& canvas) override;
  void DisegnaRiquadro(TCanvas& canvas, const DisegnoImpaginato& d, bool selezionato);
  QRect RiquadroDispositivo(int disegno) const;
  QRect ContornoDispositivo(const TZURect& r) const;
  void RidisegnaPagina();
  void MostraConteggi();
  void MostraPagina();
  void MostraScala();
  void MostraPuntatore(const cPoint2D& p);
  void AggiornaElenco();
  void DimenticaIndici();

  // The mouse on the printable area (pixels of PanelGrph); no wheel.
  void Premi(Qt::MouseButton button, Qt::KeyboardModifiers, bool doppio, QPoint pixel) override;
  void Muovi(QPoint pixel) override;
  void Rilascia(Qt::MouseButton, QPoint pixel) override;
  bool Rotella(int) override { return false; }
  // The dragged drawing or caption back where the press found it.
  void Annulla() override;
  void Popup(QPoint globale);
  cPoint2D PuntoPagina(QPoint pixel) const;
  void Aggancia(DisegnoImpaginato& d) const;

  // The commands.
  void btSelezClick();
  void btPanClick();
  void btsnapClick();
  void btDelSClick();
  void btDelClick();
  void btElencoClick();
  void pageprecClick();
  void pagesuccClick();
  void btCentraHClick();
  void btCentraVClick();
  void btMClick();
  void btPClick();
  void btscalaClick();
  void btSetupClick();
  void btStampaClick();
  // The pages from `prima` to `ultima` (from 0) on the printer, or into the
  // PDF `file` (why it failed in `motivo`); true when all were printed.
  bool StampaSuStampante(int prima, int ultima);
  bool StampaSuFile(const std::string& file, int prima, int ultima, std::string& motivo);
  void Taglia1Click();
  void Incolla1Click();

  TProprietarioDisegni* owner_;
  const std::vector<std::string>* nomi_;
  IMPAGINATORE* layout_;
  QPrinter* printer_;
  TDeviceCaps caps_;
  bool english_;

  int pagina_ = 0;
  int selezionato_ = -1;
  int didascalia_ = -1;  // the picked page caption
  int tagliato_ = -1;
  bool seleziona_ = false;
  bool sposta_ = false;
  bool trascina_ = false;
  cPoint2D ultimoTrascina_;
  cPoint2D origineTrascina_;  // the dragged drawing's origin at the press
  bool didascaliaArmata_ = true;
  cPoint2D ultimoDidascalia_;
  TZURect rettangoloDidascalia_;  // the picked caption's rectangle at the press
  QPoint puntoDestro_;

  QWidget* campo_ = nullptr;  // where the sheet lies
  QFrame* foglio_ = nullptr;  // PanelPagina
  TZUDisegno* area_ = nullptr;
  QLabel* panel1_ = nullptr;
  QLabel* panel3_ = nullptr;
  QLabel* panelPage_ = nullptr;
  QLabel* panelScala_ = nullptr;
  QToolButton* btSelez_ = nullptr;
  QToolButton* btPan_ = nullptr;
  QToolButton* btsnap_ = nullptr;
  QMenu* popup_ = nullptr;
  QAction* taglia_ = nullptr;
  QAction* incolla_ = nullptr;
};

// The "Preview" command of the graphics and graphic input windows: runs the
// preview modally (through the platform services) and deletes it. The
// caller adds its current view first when the layout has no drawing.
int ApriAnteprima(QWidget* parent, TProprietarioDisegni* owner, const std::vector<std::string>* viewNames,
                  IMPAGINATORE* layout);
