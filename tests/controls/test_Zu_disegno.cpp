// The drawing-window base: a cached frame, feedback over it, and the one
// drawing routine sent to pictures, metafiles and DXF files.

#include "controls/Zu_disegno.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>
#include <fstream>
#include <functional>
#include <iterator>

#include "foundation/Zu_dxf.h"
#include "tests/common/WindowKit.h"

namespace test_Zu_disegno {

// A black block from (20, 10) to (60, 40) in pixels; remembers the output
// modes it was drawn with, and can draw an inverted cross as feedback.
class BlockView : public TZUDisegno {
 public:
  std::vector<int> modes;
  std::optional<TPoint> cross;

 protected:
  void Disegna(ZU_Dxf& dc) override {
    modes.push_back(OutputMode);
    SetPen(&dc, clBlack, psSolid, 0, 0);
    SetBrush(&dc, clBlack, bsSolid, 0);
    dc.Rectangle(20, 10, 60, 40);
  }
  void DisegnaOverlay(TCanvas& canvas) override {
    if (!cross) return;
    canvas.SetROP2(R2_NOT);
    canvas.MoveTo(cross->x - 5, cross->y);
    canvas.LineTo(cross->x + 6, cross->y);
  }
};

class DrawingBase : public kit::WindowTest {
 protected:
  BlockView* Open() {
    auto* view = new BlockView;
    view->setParent(&main, Qt::Window);
    view->resize(100, 60);
    kit::Show(*view);
    return view;
  }
};

TEST_F(DrawingBase, FeedbackIsDrawnOverTheFrameWhichIsDrawnOnlyWhenTheViewChanges) {
  BlockView* view = Open();
  const QImage plain = view->grab().toImage();
  EXPECT_EQ(plain.pixel(30, 20), qRgb(0, 0, 0));
  EXPECT_EQ(plain.pixel(80, 50), qRgb(255, 255, 255));
  const int drawn = view->FrameDrawn();

  view->cross = TPoint{80, 50};
  view->AggiornaOverlay(QRect(70, 45, 20, 10));
  QImage shot = view->grab().toImage();
  EXPECT_EQ(shot.pixel(80, 50), qRgb(0, 0, 0)) << "white inverted";
  view->cross = TPoint{30, 20};
  view->AggiornaOverlay(view->rect());
  shot = view->grab().toImage();
  EXPECT_EQ(shot.pixel(30, 20), qRgb(255, 255, 255)) << "black inverted";
  EXPECT_EQ(shot.pixel(80, 50), qRgb(255, 255, 255)) << "the old mark is gone with the frame beneath";
  EXPECT_EQ(view->FrameDrawn(), drawn);

  view->resize(120, 60);
  view->grab();
  EXPECT_EQ(view->FrameDrawn(), drawn + 1) << "a new size is drawn again";
  view->SetSfondo(clYellow);
  EXPECT_EQ(view->grab().toImage().pixel(110, 50), qRgb(255, 255, 0));
  EXPECT_EQ(OutputMode, 0);
  EXPECT_EQ(view->modes, std::vector<int>(view->modes.size(), 0)) << "the screen is output mode 0";
}

TEST_F(DrawingBase, TheSameDrawingGoesToPicturesMetafilesAndDxfWithTheirOutputMode) {
  BlockView* view = Open();
  view->modes.clear();
  const QImage picture = view->Immagine(QSize(80, 50));
  EXPECT_EQ(picture.size(), QSize(80, 50));
  EXPECT_EQ(picture.pixel(30, 20), qRgb(0, 0, 0));
  const std::string wmf = view->Metafile();
  EXPECT_EQ(wmf.substr(0, 4), std::string("\xD7\xCD\xC6\x9A", 4)) << "a placeable metafile";
  TempFolder folder;
  std::string error;
  ASSERT_TRUE(view->SalvaDxf(folder / "vista.dxf", &error)) << error;
  std::ifstream dxf(folder / "vista.dxf");
  const std::string text((std::istreambuf_iterator<char>(dxf)), {});
  EXPECT_NE(text.find("EOF"), std::string::npos);
  EXPECT_FALSE(view->SalvaDxf(folder / "manca/vista.dxf", &error));
  EXPECT_EQ(view->modes, (std::vector<int>{3, 3, 2})) << "nothing drawn for a file not opened";
  EXPECT_EQ(OutputMode, 0) << "put back";
}

// A hosting window: the block as content, a tool that records the mouse
// and takes the wheel or not; the window itself records what reaches it.
class Ospite : public QWidget, public TContenutoDisegno, public TStrumentoDisegno {
 public:
  std::vector<std::string> eventi;
  bool rotella = true;
  int premuteOspite = 0;

  void Mappa(TMapping&, QSize) const override {}
  void Disegna(ZU_Dxf& dc) override {
    SetBrush(&dc, clBlack, bsSolid, 0);
    dc.Rectangle(20, 10, 60, 40);
  }
  void Premi(Qt::MouseButton, Qt::KeyboardModifiers, bool doppio, QPoint p) override {
    eventi.push_back((doppio ? "doppio " : "premi ") + std::to_string(p.x()));
  }
  void Muovi(QPoint p) override { eventi.push_back("muovi " + std::to_string(p.x())); }
  void Rilascia(Qt::MouseButton, QPoint p) override { eventi.push_back("rilascia " + std::to_string(p.x())); }
  bool Rotella(int passi) override {
    eventi.push_back("rotella " + std::to_string(passi));
    return rotella;
  }
  void Overlay(TCanvas&) override { eventi.push_back("overlay"); }
  void Annulla() override { eventi.push_back("annulla"); }

 protected:
  void mousePressEvent(QMouseEvent*) override { ++premuteOspite; }
  void keyPressEvent(QKeyEvent*) override { eventi.push_back("tasto"); }
};

void Invia(QWidget* w, QEvent::Type tipo, QPoint p) {
  QMouseEvent e(tipo, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// Whether the area kept the wheel (an event it ignores goes on to the parent).
bool Rotella(QWidget* w, int delta) {
  QWheelEvent e(QPointF(10, 10), QPointF(w->mapToGlobal(QPoint(10, 10))), QPoint(), QPoint(0, delta), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &e);
  return e.isAccepted();
}

TEST_F(DrawingBase, AHostedAreaDrawsItsContentAndHandsTheMouseToItsTool) {
  Ospite ospite;
  ospite.resize(100, 60);
  auto* area = new TZUDisegno(&ospite);
  area->resize(100, 60);
  area->SetContenuto(&ospite);
  kit::Show(ospite);
  EXPECT_EQ(area->grab().toImage().pixel(30, 20), qRgb(0, 0, 0)) << "the content without a tool";
  Invia(area, QEvent::MouseButtonPress, QPoint(5, 5));
  EXPECT_EQ(ospite.premuteOspite, 1) << "without a tool the mouse goes on to the parent";
  EXPECT_FALSE(Rotella(area, 120));

  area->SetStrumento(&ospite);
  area->grab();
  Invia(area, QEvent::MouseButtonPress, QPoint(5, 5));
  Invia(area, QEvent::MouseMove, QPoint(6, 5));
  Invia(area, QEvent::MouseButtonRelease, QPoint(7, 5));
  Invia(area, QEvent::MouseButtonDblClick, QPoint(8, 5));
  Invia(area, QEvent::MouseButtonRelease, QPoint(8, 5));
  EXPECT_TRUE(Rotella(area, -240));
  EXPECT_EQ(ospite.eventi, (std::vector<std::string>{"overlay", "premi 5", "muovi 6", "rilascia 7", "doppio 8",
                                                     "rilascia 8", "rotella -2"}));
  EXPECT_EQ(ospite.premuteOspite, 1);
  ospite.rotella = false;
  EXPECT_FALSE(Rotella(area, 120)) << "a tool without a wheel lets it go on";
}

// A mouse event as the window system sends it: `pulsante` changed,
// `tenuti` held after it.
void Mouse(QWidget* w, QEvent::Type tipo, Qt::MouseButton pulsante, Qt::MouseButtons tenuti, int x = 5) {
  QMouseEvent e(tipo, QPoint(x, 5), w->mapToGlobal(QPoint(x, 5)), pulsante, tenuti, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// `ospite` shown with an area over the whole of it, whose tool it is, the
// area following the mouse with no button held.
TZUDisegno* AreaDelloStrumento(Ospite& ospite) {
  ospite.resize(100, 60);
  auto* area = new TZUDisegno(&ospite);
  area->resize(100, 60);
  area->SetStrumento(&ospite);
  area->setMouseTracking(true);
  kit::Show(ospite);
  return area;
}

// A press lasts while the area keeps the mouse: each way of losing it
// cancels the press once (the tool puts back what it began), and the
// release that may still come is not the tool's.
TEST_F(DrawingBase, APressLastsWhileTheAreaKeepsTheMouse) {
  struct Caso {
    const char* nome;
    std::function<void(QWidget* finestra, TZUDisegno* area)> perdi;
    std::vector<std::string> dopo;  // what the tool heard after the press and a move
  };
  const Caso casi[] = {
      {"another button pressed",
       [](QWidget*, TZUDisegno* a) {
         Mouse(a, QEvent::MouseButtonPress, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
         Mouse(a, QEvent::MouseButtonRelease, Qt::RightButton, Qt::LeftButton, 6);
       },
       {"annulla", "premi 5", "rilascia 6"}},
      {"a move with no button held",
       [](QWidget*, TZUDisegno* a) { Mouse(a, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, 9); },
       {"annulla", "muovi 9"}},
      {"a popup shown",
       [](QWidget* f, TZUDisegno*) {
         QMenu menu(f);
         menu.addAction("voce");
         menu.popup(f->mapToGlobal(QPoint(10, 10)));
         menu.close();
       },
       {"annulla"}},
      {"the window deactivated",
       [](QWidget* f, TZUDisegno*) {
         QEvent e(QEvent::WindowDeactivate);
         QApplication::sendEvent(f, &e);
       },
       {"annulla"}},
      {"a command run", [](QWidget*, TZUDisegno*) { TZUDisegno::AnnullaTrascinamenti(); }, {"annulla"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Ospite ospite;
    TZUDisegno* area = AreaDelloStrumento(ospite);
    ospite.eventi.clear();
    Mouse(area, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    Mouse(area, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, 6);
    ASSERT_TRUE(area->PressioneInCorso());
    ospite.eventi.clear();
    c.perdi(&ospite, area);
    // The left button's release, when it comes, and another loss: nothing more.
    Mouse(area, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 7);
    TZUDisegno::AnnullaTrascinamenti();
    EXPECT_EQ(ospite.eventi, c.dopo);
  }
}

TEST_F(DrawingBase, APressEndsAtItsReleaseAndTheKeysWaitForIt) {
  Ospite ospite;
  TZUDisegno* area = AreaDelloStrumento(ospite);
  const auto tasto = [area] {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(area, &e);
  };
  ospite.eventi.clear();
  Mouse(area, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 4);
  EXPECT_EQ(ospite.eventi, std::vector<std::string>{}) << "a release with no press in the area is not the tool's";
  Mouse(area, QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton);
  Mouse(area, QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton, 6);
  tasto();
  Mouse(area, QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoButton, 7);
  EXPECT_FALSE(area->PressioneInCorso());
  TZUDisegno::AnnullaTrascinamenti();
  Mouse(area, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, 8);
  tasto();
  EXPECT_EQ(ospite.eventi, (std::vector<std::string>{"premi 5", "muovi 6", "rilascia 7", "muovi 8", "tasto"}))
      << "no key during the press; nothing to cancel after it";
}

}  // namespace test_Zu_disegno
