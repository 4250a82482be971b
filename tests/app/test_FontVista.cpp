// The view font dialog: each button's font and colour written into the row,
// a cancel changing nothing, the diagram group by its flag and the reset
// asked by a double click on the upper panel, which the graphics window
// carries out as an edit of the project.

#include "app/FontVista.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>

#include "app/Accessori.h"
#include "app/U_frmgrafica.h"
#include "model/Dati2.h"
#include "model/LogFont.h"
#include "platform/DataChange.h"
#include "tests/app/GraficaDiProva.h"
#include "tests/common/WindowKit.h"

namespace test_FontVista {

class FontVista : public kit::WindowTest {};

TEST_F(FontVista, EachButtonEditsItsFontAndColourOfTheRow) {
  FONT_DISEGNO riga{};
  riga.colore = {clRed, clGreen, clBlue, clGray};
  std::int32_t reset = 0;
  auto* f = new TfrmFont(&main, &reset, 1, &riga);
  kit::Show(*f);
  EXPECT_EQ(f->windowTitle(), "Impostazione Font");
  TFont scelto;
  scelto.name = "Times New Roman";
  scelto.height = -16;
  scelto.weight = 700;
  scelto.escapement = 450;
  scelto.color = clMaroon;
  struct Caso {
    const char* bottone;
    int slot;
  };
  const Caso casi[] = {{"btquote", 2}, {"bttesto", 0}, {"btqd", 3}, {"bttd", 1}};
  for (const Caso& c : casi) {
    ui.QueueFont(scelto);
    kit::Find<QPushButton>(f, c.bottone)->click();
    EXPECT_EQ(riga.font[std::size_t(c.slot)], LogFontDaDialogo(scelto)) << c.bottone;
    EXPECT_EQ(riga.font[std::size_t(c.slot)].lfEscapement, 0) << c.bottone;
    EXPECT_EQ(riga.colore[std::size_t(c.slot)], clMaroon) << c.bottone;
  }
  // The empty record started from the default font in the slot's colour.
  EXPECT_EQ(ui.FontRequests()[0].name, TFont().name);
  EXPECT_EQ(ui.FontRequests()[0].color, clBlue);
  ui.QueueFont(std::nullopt);
  const FONT_DISEGNO prima = riga;
  kit::Find<QPushButton>(f, "btquote")->click();
  EXPECT_EQ(riga.font, prima.font) << "cancelled";
  EXPECT_EQ(ui.FontRequests().back().name, "Times New Roman") << "a set record starts the dialog on itself";
  kit::Screenshot(*f, "font");
  EXPECT_EQ(kit::PressCancel(*f), mrCancel);
  EXPECT_EQ(riga.colore[2], clMaroon) << "Annulla undoes nothing";
  EXPECT_EQ(reset, 0);
}

TEST_F(FontVista, TheGraphicInputWindowHasNoDiagramFonts) {
  FONT_DISEGNO riga{};
  auto* f = new TfrmFont(&main, nullptr, 0, &riga);
  kit::Show(*f);
  EXPECT_FALSE(kit::Find<QGroupBox>(f, "GroupBox1")->isEnabled());
  EXPECT_FALSE(kit::Find<QPushButton>(f, "btqd")->isEnabled());
  EXPECT_FALSE(kit::Find<QPushButton>(f, "bttd")->isEnabled());
  EXPECT_TRUE(kit::Find<QPushButton>(f, "bttesto")->isEnabled());
  f->Panel1DblClick();  // no flag to set: nothing happens
}

TEST_F(FontVista, ADoubleClickOnTheUpperPanelAsksForTheReset) {
  FONT_DISEGNO riga{};
  std::int32_t reset = 0;
  auto* f = new TfrmFont(&main, &reset, 1, &riga);
  kit::Show(*f);
  auto doppio = [](QWidget* w) {
    QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  };
  doppio(kit::Find<QPushButton>(f, "bttesto"));
  EXPECT_EQ(reset, 0) << "on a button";
  doppio(kit::Find<QFrame>(f, "Panel1"));
  EXPECT_EQ(reset, 1);
  EXPECT_EQ(kit::PressAccept(*f), mrOk);
}

class FontDaGrafica : public grafica_prova::GraficaTest {};

// The reset rebuilds the view's fonts after the dialog: accepted, it is an
// edit of the project like a chosen font; cancelled, the row stays.
TEST_F(FontDaGrafica, AnAcceptedResetIsSentAsAnEditOfTheProject) {
  TfrmGrafica& g = Apri();
  InstallaAccessori();
  g.AggiornaStatoComandi();
  ASSERT_TRUE(g.btChar->isEnabled());
  FONT_DISEGNO& riga = FontDisegno[std::size_t(g.vista.Vista)];
  TFont scelto;
  scelto.name = "Times New Roman";
  scelto.height = -27;
  riga.font[0] = LogFontDaDialogo(scelto);
  for (const bool accetta : {false, true}) {
    main.kinds.clear();
    ui.QueueDialog([accetta](QDialog& d) {
      kit::Show(d);
      static_cast<TfrmFont&>(d).Panel1DblClick();
      return accetta ? kit::PressAccept(d) : kit::PressCancel(d);
    });
    g.btChar->trigger();
    EXPECT_EQ(riga.font[0] == LogFontDaDialogo(scelto), !accetta) << accetta;
    EXPECT_EQ(main.kinds, accetta ? std::vector<int>{MSG_DATACNG} : std::vector<int>{}) << accetta;
  }
}

}  // namespace test_FontVista
