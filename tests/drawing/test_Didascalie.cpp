// Captions: tokens, drawing by view and mark, the hit test as drawn, the
// editing procedure through a scripted dialog, and automatic titles.

#include "drawing/Didascalie.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "drawing/VistaGrafica.h"
#include "foundation/Zu_formato.h"
#include "model/Impaginatore.h"
#include "platform/DataChange.h"
#include "platform/Services.h"
#include "drawing/QorDisegnaRisultati.h"
#include "model/Dati2.h"
#include "tests/drawing/DisegnoRisultatiUtil.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_didascalie {

// Checks captions from stored text to picked text. Drawing expands the tokens, cuts the result,
// filters by view, mark and visibility, and writes the measured box back into the list entry; the
// hit test then reads that box and its angle, so a caption must be drawn before its text area can
// be picked. Editing goes through an installed dialog callback and reports changes through an
// installed delivery callback, both replaced here by scripts. Captions built by this helper start
// with an empty box at the anchor (100, 200).
DIDASCALIA Didascalia(const std::string& testo, int vista, int marca, int angolo = 0) {
  DIDASCALIA d;
  d.testo = testo;
  d.logFont.lfFaceName = "Arial";
  d.logFont.lfHeight = -20;
  d.colore = clBlue;
  d.vista = vista;
  d.marca = marca;
  d.angolo = angolo;
  // Set on both sides of Init, so the box holds the angle whether or not Init reads or clears it.
  d.rettangolo.Angle = angolo;
  d.rettangolo.Init(100, 200, 100, 200);
  d.rettangolo.Angle = angolo;
  return d;
}

// A pass fills one number token, _COMB ahead of _FASE, and one scale token; another pass follows
// only if a scale was replaced. Hence "_FASE _SCALA _FASE" gets its second number in the second
// pass, while "_FASE e _FASE" stops after the first. Letter case does not matter, and the scale
// shows at most the tenths that count: 62.5 stays, 100.05 becomes 100.
TEST(Didascalie, TokensAreReplacedPassByPass) {
  // The "1:62.5" row depends on the separator, so it is fixed here.
  SetDecimalSeparator('.');
  const struct {
    const char* nome;
    const char* testo;
    int numero;
    double scala;
    const char* atteso;
  } casi[] = {
      {"example", "Fase _fase - scala _SCALA", 3, 100, "Fase 3 - scala 1:100"},
      {"lowerCaseComb", "Comb. _comb", 2, 100, "Comb. 2"},
      {"combBeforeFase", "_FASE _COMB", 4, 100, "_FASE 4"},
      {"secondFaseKeptWithoutScala", "_FASE e _FASE", 1, 100, "1 e _FASE"},
      {"secondFaseAfterScala", "_FASE _SCALA _FASE", 1, 100, "1 1:100 1"},
      {"tenths", "_SCALA", 0, 62.5, "1:62.5"},
      {"nearlyWhole", "_SCALA", 0, 100.05, "1:100"},
      {"twoScales", "_scala/_Scala", 0, 50, "1:50/1:50"},
      {"empty", "", 1, 100, ""},
      {"noTokens", "Sezione A-A", 1, 100, "Sezione A-A"},
  };
  for (const auto& c : casi) EXPECT_EQ(EspandiTitolo(c.testo, c.numero, c.scala), c.atteso) << c.nome;
}

TEST(Didascalie, ExpansionStopsAt255CharactersOnACharacterBoundary) {
  const std::string lungo(300, 'x');
  EXPECT_EQ(EspandiTitolo(lungo, 1, 100), std::string(255, 'x'));
  // 254 letters and an accented one that takes two bytes: all 255 stay.
  const std::string accentato = std::string(254, 'a') + "è" + "zzz";
  // The limit counts characters, not bytes: this result is 255 characters in 256 bytes. Cutting at
  // 255 bytes would leave half of the accented letter.
  EXPECT_EQ(EspandiTitolo(accentato, 1, 100), std::string(254, 'a') + "è");
  // A token whose value pushes the text past the limit is cut too.
  EXPECT_EQ(EspandiTitolo(std::string(250, 'a') + "_FASE", 1234567, 100).size(), 255u);
  // A caption that long (read from a damaged file) draws cut.
  TelaRegistrata tela;
  Lista<DIDASCALIA> lista;
  // The view is a plain 3 and must equal VISTA_SOLLECITAZIONI, otherwise nothing is drawn.
  lista.Add(Didascalia(lungo, 3, MARCA_UTENTE));
  DrawDidascalie(&tela.ctx, &lista, VISTA_SOLLECITAZIONI, 1, nullptr, -1);
  ASSERT_EQ(tela.Testi().size(), 1u);
  EXPECT_EQ(tela.Testi()[0].size(), 255u);
  // The box is measured on the cut text: 255 characters of 10 units, not 300.
  EXPECT_DOUBLE_EQ(lista[0].rettangolo.Width(), 2550);
}

class DidascalieDisegnate : public ::testing::Test {
 protected:
  TelaRegistrata tela;
  Lista<DIDASCALIA> lista;
};

// The last argument of DrawDidascalie selects marks: -1 lets both marks through, 0 drops the
// results title. View and visibility filter in either case, so the other view's caption and the
// hidden one never appear. The number 7 fills _FASE.
TEST_F(DidascalieDisegnate, StepMinusOneDrawsEveryMarkAndStepZeroOnlyUserCaptions) {
  lista.Add(Didascalia("utente _FASE", VISTA_SOLLECITAZIONI, MARCA_UTENTE));
  lista.Add(Didascalia("titolo", VISTA_SOLLECITAZIONI, MARCA_TITOLO_RISULTATI));
  lista.Add(Didascalia("altra vista", VISTA_PRESSIONI, MARCA_UTENTE));
  DIDASCALIA nascosta = Didascalia("nascosta", VISTA_SOLLECITAZIONI, MARCA_UTENTE);
  nascosta.visibile = 0;
  lista.Add(nascosta);

  DrawDidascalie(&tela.ctx, &lista, VISTA_SOLLECITAZIONI, 7, nullptr, -1);
  EXPECT_EQ(tela.Testi(), (std::vector<std::string>{"utente 7", "titolo"}));
  // The recording accumulates, so without clearing it the next check would also see the first
  // drawing's texts.
  tela.canvas.Clear();
  DrawDidascalie(&tela.ctx, &lista, VISTA_SOLLECITAZIONI, 7, nullptr, 0);
  EXPECT_EQ(tela.Testi(), (std::vector<std::string>{"utente 7"}));
  // The layout's scale replaces the scale token.
  lista[0].testo = "_SCALA";
  IMPAGINATORE impaginatore;
  impaginatore.scala = 50;
  tela.canvas.Clear();
  DrawDidascalie(&tela.ctx, &lista, VISTA_SOLLECITAZIONI, 1, &impaginatore, 0);
  EXPECT_EQ(tela.Testi(), (std::vector<std::string>{"1:50"}));
}

TEST_F(DidascalieDisegnate, DrawnCaptionsCarryFontColourRotationAndTheirTextBox) {
  lista.Add(Didascalia("Disegno 1", VISTA_SOLLECITAZIONI, MARCA_UTENTE, 30));
  DrawDidascalie(&tela.ctx, &lista, VISTA_SOLLECITAZIONI, 1, nullptr, -1);
  const std::vector<TCanvasCall> testi = tela.Di(TCanvasCall::Text);
  ASSERT_EQ(testi.size(), 1u);
  EXPECT_EQ(testi[0].font.name, "Arial");
  EXPECT_EQ(testi[0].font.color, clBlue);
  // Caption angles turn clockwise in degrees, while the font's escapement is counterclockwise in
  // tenths, so 30 becomes -300.
  EXPECT_EQ(testi[0].font.escapement, -300);
  EXPECT_EQ(testi[0].textAlign, TA_LEFT | TA_TOP);
  EXPECT_EQ(testi[0].brush.style, bsClear);
  // Fixed metrics: 10 units per character, 20 high.
  const TZURect& r = lista[0].rettangolo;
  // The box is stored unturned, with the angle beside it: "Disegno 1" has 9 characters, so it runs
  // from 100 to 190, and with y upwards its bottom is 200 - 20 = 180.
  EXPECT_DOUBLE_EQ(r.Left, 100);
  EXPECT_DOUBLE_EQ(r.Top, 200);
  EXPECT_DOUBLE_EQ(r.Right, 190);
  EXPECT_DOUBLE_EQ(r.Bottom, 180);
  EXPECT_EQ(r.Angle, 30);
}

// A stored angle may be any int32: the text turns by it less whole turns,
// in tenths of a degree, without overflow.
TEST_F(DidascalieDisegnate, AnyStoredAngleTurnsTheTextByItLessWholeTurns) {
  // The remainder has to come before the factor of 10, which would overflow an int on the large
  // angles. The remainder keeps the sign of the angle: the largest int leaves 127 and gives -1270,
  // the smallest leaves -128 and gives 1280.
  const struct {
    int angolo, escapement;
  } casi[] = {{390, -300},
              {-30, 300},
              {1085402278, -10 * (1085402278 % 360)},
              {std::numeric_limits<int>::max(), -10 * (std::numeric_limits<int>::max() % 360)},
              {std::numeric_limits<int>::min(), -10 * (std::numeric_limits<int>::min() % 360)}};
  for (const auto& c : casi) {
    lista.Clear();
    tela.canvas.Clear();
    lista.Add(Didascalia("Disegno 1", VISTA_SOLLECITAZIONI, MARCA_UTENTE, c.angolo));
    DrawDidascalie(&tela.ctx, &lista, VISTA_SOLLECITAZIONI, 1, nullptr, -1);
    const std::vector<TCanvasCall> testi = tela.Di(TCanvasCall::Text);
    ASSERT_EQ(testi.size(), 1u) << c.angolo;
    EXPECT_EQ(testi[0].font.escapement, c.escapement) << c.angolo;
  }
}

TEST_F(DidascalieDisegnate, HitTestFollowsTheTextAsDrawn) {
  DIDASCALIA mai = Didascalia("mai disegnata", VISTA_SOLLECITAZIONI, MARCA_UTENTE);
  // An all-zero box still contains its one point, which is why the undrawn caption answers at (0,
  // 0) and not at (1, -1).
  mai.rettangolo = TZURect();
  lista.Add(mai);
  DIDASCALIA nascosta = Didascalia("nascosta", VISTA_SOLLECITAZIONI, MARCA_UTENTE);
  nascosta.rettangolo.Init(0, 100, 80, 80);
  nascosta.visibile = 0;
  lista.Add(nascosta);
  // Turned 90 degrees: the text runs down the page from its anchor.
  lista.Add(Didascalia("giù", VISTA_FORZE, MARCA_UTENTE, 90));
  // This drawing gives the turned caption its size, 30 by 20. Turned clockwise about (100, 200),
  // it covers x 80 to 100 and y 170 to 200, so (90, 170) lies on its far edge. (120, 195) would be
  // inside if the angle were ignored, and (110, 220) if it turned the other way.
  DrawDidascalie(&tela.ctx, &lista, VISTA_FORZE, 1, nullptr, -1);

  const struct {
    const char* nome;
    int x, y, vista, marca, atteso;
  } casi[] = {
      {"neverDrawnOnlyAtTheOrigin", 0, 0, VISTA_SOLLECITAZIONI, 0, 0},
      {"neverDrawnNotBeside", 1, -1, VISTA_SOLLECITAZIONI, 0, -1},
      {"hiddenStillPicked", 40, 90, VISTA_SOLLECITAZIONI, 0, 1},
      {"otherMark", 40, 90, VISTA_SOLLECITAZIONI, 1, -1},
      {"rotatedAlongItsText", 90, 170, VISTA_FORZE, 0, 2},
      {"rotatedNotWhereItWouldBeUnturned", 120, 195, VISTA_FORZE, 0, -1},
      {"rotatedNotOnTheMirrorSide", 110, 220, VISTA_FORZE, 0, -1},
  };
  for (const auto& c : casi) EXPECT_EQ(FindDidascalia(c.x, c.y, c.vista, &lista, c.marca), c.atteso) << c.nome;
  EXPECT_EQ(FindDidascalia(0, 0, VISTA_SOLLECITAZIONI, nullptr, 0), -1);
}

// Answers the caption dialog from a script and records what it was shown.
class DialogoScriptato : public ::testing::Test {
 protected:
  // Both callbacks capture this fixture, so they must not outlive it; TearDown replaces them with
  // empty ones.
  void SetUp() override {
    InstallDidascaliaDialog([this](DIDASCALIA* d, int aiuto, int* soloPasso, int) {
      aperture.push_back({aiuto, soloPasso ? *soloPasso : -1});
      if (nuovoTesto) d->testo = *nuovoTesto;
      // Written on every opening, unlike the text: a test that leaves nuovoAngolo at 0 also sets
      // the caption's angle to 0.
      d->angolo = nuovoAngolo;
      if (soloPasso && nuovoSoloPasso >= 0) *soloPasso = nuovoSoloPasso;
      return risposta;
    });
    InstallMainDataChangeDelivery([this](int tipi, std::intptr_t tag) {
      // Tag and message type share one int, so a recorded value equal to MSG_DATACNG also shows
      // that the tag was 0.
      messaggi.push_back(int(tag) * 100 + tipi);
      return true;
    });
  }
  void TearDown() override {
    InstallDidascaliaDialog({});
    InstallMainDataChangeDelivery({});
  }

  struct Apertura {
    int aiuto;
    int soloPasso;
    bool operator==(const Apertura&) const = default;
  };
  int risposta = mrOk;
  // No value leaves the caption's text alone; an empty string erases it, which is what requests
  // deletion.
  std::optional<std::string> nuovoTesto;
  int nuovoAngolo = 0;
  // -1 leaves the switch as the dialog was shown it; 0 and 1 set it.
  int nuovoSoloPasso = -1;
  std::vector<Apertura> aperture;
  std::vector<int> messaggi;
  Lista<DIDASCALIA> lista;
};

TEST_F(DialogoScriptato, ConfirmedEditKeepsAUserCaptionPickableAndTellsTheWindows) {
  lista.Add(Didascalia("Disegno 1", VISTA_SOLLECITAZIONI, MARCA_UTENTE));
  nuovoTesto = "Sezione";
  nuovoAngolo = 45;
  int indice = 0;
  EXPECT_EQ(EditDidascalia(&lista, &indice, 770, -1, 0), 1);
  // The index is an in-out argument: it comes back as -1 after a confirmed, a cancelled or a
  // refused edit, so a caller must set it again before the next call.
  EXPECT_EQ(indice, -1);
  EXPECT_EQ(aperture, (std::vector<Apertura>{{770, 1}}));
  ASSERT_EQ(lista.Count(), 1);
  EXPECT_EQ(lista[0].testo, "Sezione");
  // The hit test turns by the box's angle, so the box has to follow the edited angle.
  EXPECT_EQ(lista[0].rettangolo.Angle, 45);
  EXPECT_EQ(lista[0].marca, MARCA_UTENTE);
  EXPECT_EQ(FindDidascalia(100, 200, VISTA_SOLLECITAZIONI, &lista, MARCA_UTENTE), 0);
  EXPECT_EQ(messaggi, (std::vector<int>{MSG_DATACNG}));
}

TEST_F(DialogoScriptato, CancelledEditRestoresTheCaption) {
  lista.Add(Didascalia("Disegno 1", VISTA_SOLLECITAZIONI, 2, 10));
  nuovoTesto = "cambiato";
  nuovoAngolo = 90;
  // The script has already changed text and angle when it answers cancel, so the old values must
  // survive those writes.
  risposta = mrCancel;
  int indice = 0;
  EXPECT_EQ(EditDidascalia(&lista, &indice, 770, 2, 0), 0);
  EXPECT_EQ(indice, -1);
  EXPECT_EQ(lista[0].testo, "Disegno 1");
  EXPECT_EQ(lista[0].angolo, 10);
  EXPECT_EQ(lista[0].marca, 2);
  EXPECT_TRUE(messaggi.empty());
}

// With a step given, the switch decides the mark: on binds the caption to that step, off to
// MARCA_OGNI_PASSO. It is shown off only for a caption already on every step. So mark 0 edited at
// step 4 with the switch untouched moves to 4 and counts as an edit, though its text is the same.
// Without a step (-1) the mark stays, whatever the switch says.
TEST_F(DialogoScriptato, AStepBindsTheCaptionByTheSwitch) {
  const struct {
    const char* nome;
    int marca, passo, interruttore, mostrato, marcaAttesa;
  } casi[] = {
      {"keptOnThisStep", 0, 4, -1, 1, 4},
      {"everyStepShowsTheSwitchOff", MARCA_OGNI_PASSO, 4, -1, 0, MARCA_OGNI_PASSO},
      {"switchedToThisStep", MARCA_OGNI_PASSO, 4, 1, 0, 4},
      {"switchedToEveryStep", 2, 4, 0, 1, MARCA_OGNI_PASSO},
      {"noStepKeepsTheMark", 2, -1, 0, 1, 2},
  };
  for (const auto& c : casi) {
    lista.Clear();
    aperture.clear();
    messaggi.clear();
    lista.Add(Didascalia("Nota", VISTA_SOLLECITAZIONI, c.marca));
    nuovoSoloPasso = c.interruttore;
    int indice = 0;
    // Only a caption whose mark moved is an edit the windows hear of.
    const bool cambiata = c.marcaAttesa != c.marca;
    EXPECT_EQ(EditDidascalia(&lista, &indice, 770, c.passo, 0), cambiata ? 1 : 0) << c.nome;
    ASSERT_EQ(aperture.size(), 1u) << c.nome;
    EXPECT_EQ(aperture[0].soloPasso, c.mostrato) << c.nome;
    EXPECT_EQ(lista[0].marca, c.marcaAttesa) << c.nome;
    EXPECT_EQ(messaggi.size(), cambiata ? 1u : 0u) << c.nome;
  }
}

// Emptiness is judged on the text left after the dialog. Cancelling restores the second row's
// empty text, so that caption goes too, yet the call returns 0 because no edit was confirmed. The
// entry "prima" shows that only the indexed caption is removed.
TEST_F(DialogoScriptato, AnEmptyTextDeletesTheCaption) {
  const struct {
    const char* nome;
    const char* prima;
    std::optional<std::string> dopo;
    int risposta, esito;
  } casi[] = {
      {"confirmedEmpty", "Nota", "", mrOk, 1},
      {"cancelledOnAnEmptyCaption", "", "scritto", mrCancel, 0},
  };
  for (const auto& c : casi) {
    lista.Clear();
    lista.Add(Didascalia("prima", VISTA_SOLLECITAZIONI, 0));
    lista.Add(Didascalia(c.prima, 3, 0));
    nuovoTesto = c.dopo;
    risposta = c.risposta;
    int indice = 1;
    EXPECT_EQ(EditDidascalia(&lista, &indice, 770, -1, 0), c.esito) << c.nome;
    ASSERT_EQ(lista.Count(), 1) << c.nome;
    EXPECT_EQ(lista[0].testo, "prima") << c.nome;
  }
}

TEST_F(DialogoScriptato, WithoutADialogOrAnIndexNothingChanges) {
  lista.Add(Didascalia("Nota", VISTA_SOLLECITAZIONI, 0));
  // Past the end of a one-entry list: the call gives up before opening the dialog.
  int fuori = 5;
  EXPECT_EQ(EditDidascalia(&lista, &fuori, 770, -1, 0), 0);
  EXPECT_EQ(fuori, -1);
  EXPECT_TRUE(aperture.empty());
  InstallDidascaliaDialog({});
  int indice = 0;
  EXPECT_EQ(EditDidascalia(&lista, &indice, 770, -1, 0), 0);
  EXPECT_EQ(lista[0].testo, "Nota");
}

TEST(Didascalie, AutomaticTitlesAreAnchoredByAlignment) {
  TelaRegistrata tela;
  Lista<DIDASCALIA> lista;
  TFont font;
  font.name = "Tahoma";
  font.height = 30;
  font.color = 0x444488;
  const std::string titolo = "Momento";  // 70 x 20 with the fixed metrics
  for (int allineamento : {0, 1, 2})
    AggiungiTitolo(&tela.ctx, titolo, font, 3, 1, cPoint2D(101, 100), 0, allineamento,
                   MARCA_TITOLO_RISULTATI, &lista);
  ASSERT_EQ(lista.Count(), 3);
  // Alignment 0 centres the title on x = 101, 1 starts it there and 2 ends it there, so the left
  // edges are 66, 101 and 31.
  const double sinistra[] = {101 - 35, 101, 101 - 70};
  for (int k = 0; k < 3; ++k) {
    EXPECT_DOUBLE_EQ(lista[k].rettangolo.Left, sinistra[k]) << k;
    EXPECT_DOUBLE_EQ(lista[k].rettangolo.Right, sinistra[k] + 70) << k;
    EXPECT_DOUBLE_EQ(lista[k].rettangolo.Top, 100) << k;
    EXPECT_DOUBLE_EQ(lista[k].rettangolo.Bottom, 80) << k;
  }
  EXPECT_EQ(lista[0].logFont.lfFaceName, "Tahoma");
  EXPECT_EQ(lista[0].logFont.lfHeight, 30);
  EXPECT_EQ(lista[0].colore, 0x444488);
  EXPECT_EQ(lista[0].marca, MARCA_TITOLO_RISULTATI);
  EXPECT_EQ(lista[0].vista, 3);
  // The canvas keeps its own font.
  EXPECT_NE(tela.canvas.Font().name, "Tahoma");
}

// The boxes are checked against real pixels: they must be measured on the expanded text, since the
// raw tokens have a different length.
TEST(DidascalieSuVista, RotatedCaptionsWithTokensArePickedWhereTheirInkIs) {
  ParatiaProva progetto;
  QorDisegnaRisultati disegno(2);
  DIDASCALIA girata = Didascalia("Fase _FASE - scala _SCALA", VISTA_SOLLECITAZIONI, MARCA_UTENTE, 30);
  girata.logFont.lfHeight = -40;
  girata.colore = clRed;
  girata.rettangolo.Init(200, -300, 200, -300);
  girata.rettangolo.Angle = 30;
  // The loop below uses the colour's number as list index, red 0 and blue 1, so the shared list
  // must start empty and this order must hold.
  DidascalieGrafica.Add(girata);
  DIDASCALIA verticale = Didascalia("Sezione verticale", VISTA_SOLLECITAZIONI, MARCA_UTENTE, -90);
  verticale.logFont.lfHeight = -40;
  verticale.colore = clBlue;
  verticale.rettangolo.Init(-400, -200, -400, -200);
  verticale.rettangolo.Angle = -90;
  DidascalieGrafica.Add(verticale);
  const viste_prova::Immagine foto = viste_prova::Fotografa(Diagrammi(disegno, 3, 2), "didascalie_vista3");
  EXPECT_EQ(DidascalieGrafica[0].rettangolo.Angle, 30);
  // Every inked pixel of each caption's colour lies in that caption.
  int trovati[2] = {0, 0};
  for (int y = 0; y < foto.image.height(); ++y) {
    for (int x = 0; x < foto.image.width(); ++x) {
      const QRgb c = foto.image.pixel(x, y);
      // Exact matches only: blended edge pixels are skipped. Nothing else in the view may be drawn
      // in pure red or blue, or the pick below would fail on it.
      const int k = c == qRgb(255, 0, 0) ? 0 : c == qRgb(0, 0, 255) ? 1 : -1;
      if (k < 0) continue;
      const TPoint p = foto.mapping.DPtoLP({x, y});
      EXPECT_EQ(FindDidascalia(p.x, p.y, VISTA_SOLLECITAZIONI, &DidascalieGrafica, MARCA_UTENTE), k) << x << "," << y;
      ++trovati[k];
    }
  }
  // Without a minimum count the loop would also pass on a picture where the captions were missing.
  EXPECT_GT(trovati[0], 20);
  EXPECT_GT(trovati[1], 20);
}

}  // namespace test_didascalie
