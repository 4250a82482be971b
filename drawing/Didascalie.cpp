/*
 * Draws, picks, edits and creates the captions kept in a caller's list. Drawing expands the tokens
 * of a text and stores the box it measured in the caption; picking tests that stored box, so it
 * follows the last drawing. Editing goes through one dialog function shared by the whole program,
 * which has to be installed first. The dialog works directly on the list's element, and the
 * editing code keeps a copy to undo a cancelled edit and to recognise one that changed nothing.
 */
#include "drawing/Didascalie.h"

#include <string_view>
#include <utility>

#include "drawing/Disegno_comune.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_formato.h"
#include "foundation/Zu_quota.h"
#include "foundation/Zu_unita.h"
#include "foundation/Zu_utility.h"
#include "model/Impaginatore.h"
#include "model/LogFont.h"
#include "platform/DataChange.h"
#include "platform/Services.h"

namespace {

// A scale further than this from a whole number shows its tenths.
constexpr double kScalaIntera = 0.1;
// The step that draws the captions of every mark.
constexpr int kOgniMarca = -1;

// A static inside the function is built at the first call, so the dialog can be installed at any
// moment of start-up.
DidascaliaDialog& Dialogo() {
  static DidascaliaDialog dialogo;
  return dialogo;
}

// UTF-8 continuation bytes have the bit form 10xxxxxx; counting the other bytes counts characters.
bool Continuazione(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The text cut after `massimo` UTF-8 characters, never inside one.
std::string TagliaCaratteri(std::string testo, std::size_t massimo) {
  std::size_t caratteri = 0;
  for (std::size_t i = 0; i < testo.size(); ++i) {
    if (Continuazione(testo[i])) continue;
    // The test uses the count before this character: with a limit of 2, "aèb" is cut at byte 3,
    // where the third character starts, and keeps both bytes of the "è".
    if (caratteri++ == massimo) {
      testo.resize(i);
      break;
    }
  }
  return testo;
}

// Changes ASCII letters only and keeps the byte length, so a position found in the result is valid
// in the source text too. Sostituisci relies on this, and its token has to be given in capitals.
std::string Maiuscolo(std::string_view testo) {
  std::string m(testo);
  for (char& c : m)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return m;
}

// Replaces the first `token` (any case) by `valore`; false when absent.
bool Sostituisci(std::string& testo, std::string_view token, const std::string& valore) {
  const std::size_t at = Maiuscolo(testo).find(token);
  if (at == std::string::npos) return false;
  testo.replace(at, token.size(), valore);
  return true;
}

std::string TestoScala(double scala) {
  if (!Stampabile(scala)) return std::string("1:") + kNumeroNonCalcolabile;
  const std::int32_t intera = RoundToInt(scala, 1.0);
  // 33.3 is 0.3 away from 33 and keeps its decimal; 50.04 is within the tolerance and reads
  // "1:50".
  if (std::abs(intera - scala) > kScalaIntera) return "1:" + FormatMostrato(scala, 5, 1);
  return "1:" + std::to_string(intera);
}

bool DellaVista(const DIDASCALIA& d, int view, int step) {
  return d.vista == view && (step == kOgniMarca || d.marca == step);
}

// The rectangle the text of a caption covers: escapement turns text the
// other way round from the rectangle's angle.
TZURect RettangoloTesto(const DIDASCALIA& d) {
  TZURect r = d.rettangolo;
  r.Angle = -r.Angle;
  return r;
}

void DisegnaDidascalia(ZU_Dxf* ctx, DIDASCALIA& d, int number, double scala) {
  const TFont font = CreateFontFromLog(FontDaLogFont(d.logFont, d.colore), d.colore);
  // Whole turns dropped first: a stored angle may be any int32, and its tenths must not overflow.
  SetCanvasFont(ctx->Canvas, -10 * (d.angolo % 360), &font);
  SetBrush(ctx, BrushColor(ctx), bsClear, 0);
  const std::string testo = EspandiTitolo(d.testo, number, scala);
  // The top left corner is the fixed point: it is read from the old box and put back in the new
  // one, so only the width and height follow the text. With y up, the bottom is y minus the
  // height.
  const double x = d.rettangolo.Left;
  const double y = d.rettangolo.Top;
  DrawRichText(ctx, Tronca(x), Tronca(y), testo, 0);
  const TSize e = TextExtent(ctx, testo);
  d.rettangolo.Set(x, y, x + e.cx, y - e.cy);
}

}  // namespace

std::string EspandiTitolo(const std::string& text, int number, double scale) {
  std::string testo = text;
  const std::string passo = std::to_string(number);
  const std::string scala = TestoScala(scale);
  bool ancora = true;
  while (ancora) {
    // With number 3 and scale 100, "_FASE _FASE _SCALA" becomes "3 _FASE 1:100" and, since a scale
    // was replaced, a second pass gives "3 3 1:100". The loop ends because each further pass has
    // used up one "_SCALA" and the text put in its place holds none.
    if (!Sostituisci(testo, "_COMB", passo)) Sostituisci(testo, "_FASE", passo);
    ancora = Sostituisci(testo, "_SCALA", scala);
  }
  return TagliaCaratteri(std::move(testo), kMaxTestoEspanso);
}

void DrawDidascalie(ZU_Dxf* ctx, Lista<DIDASCALIA>* list, int view, int number,
                    const IMPAGINATORE* layout, int step) {
  if (!ctx || !ctx->Canvas || !list || list->IsEmpty()) return;
  SetTextAlign(ctx, TA_LEFT | TA_TOP);
  const double scala = layout ? layout->scala : kScalaSenzaImpaginatore;
  for (DIDASCALIA& d : *list)
    if (DellaVista(d, view, step) && d.visibile) DisegnaDidascalia(ctx, d, number, scala);
}

int FindDidascalia(int x, int y, int view, const Lista<DIDASCALIA>* list, int step) {
  if (!list) return -1;
  for (std::int32_t i = 0; i < list->Count(); ++i) {
    const DIDASCALIA& d = (*list)[i];
    if (d.vista == view && d.marca == step && RettangoloTesto(d).Contains(x, y)) return i;
  }
  return -1;
}

void InstallDidascaliaDialog(DidascaliaDialog dialog) { Dialogo() = std::move(dialog); }

bool DidascaliaDialogInstallato() { return bool(Dialogo()); }

int ShowDidascaliaDialog(DIDASCALIA* caption, int helpContext, int* onlyThisStep, int english) {
  if (!caption || !Dialogo()) return mrCancel;
  return Dialogo()(caption, helpContext, onlyThisStep, english);
}

int EditDidascalia(Lista<DIDASCALIA>* list, int* index, int helpContext, int step, int english) {
  const std::int32_t i = index ? *index : -1;
  // Cleared before the checks, so that every way out leaves no caption selected.
  if (index) *index = -1;
  if (!list || i < 0 || i >= list->Count()) return 0;
  DIDASCALIA& d = (*list)[i];
  const DIDASCALIA copia = d;
  // The dialog's switch starts from the caption's present mark: on when it is bound to a single
  // step.
  int soloPasso = d.marca != MARCA_OGNI_PASSO ? 1 : 0;
  const int esito = ShowDidascaliaDialog(&d, helpContext, &soloPasso, english);
  if (esito == mrOk) {
    // FindDidascalia turns the box by the rectangle's own angle, so the angle the user chose has
    // to be copied there for picking to match the text.
    d.rettangolo.Angle = d.angolo;
    if (step >= 0) d.marca = soloPasso ? step : MARCA_OGNI_PASSO;
  } else {
    d = copia;
  }
  if (d.testo.empty()) list->Delete(i);
  // An OK on a caption left as it was is no edit: the project stays unmodified.
  if (esito != mrOk || (!d.testo.empty() && d == copia)) return 0;
  // The caption list hears it with the other lists.
  SendDataChangeToMain(MSG_DATACNG, 0);
  return 1;
}

void AggiungiTitolo(ZU_Dxf* ctx, const std::string& text, const TFont& font, int view, int visible,
                    cPoint2D anchor, int angle, int alignment, int mark, Lista<DIDASCALIA>* list) {
  if (!list) return;
  DIDASCALIA d;
  d.testo = text;
  d.logFont = LogFontDaDialogo(FontToLogFont(font, 0));
  d.colore = font.color;
  d.vista = view;
  d.visibile = visible;
  d.angolo = angle;
  d.marca = mark;
  TSize e;
  if (ctx && ctx->Canvas) {
    // Measuring needs the caption's font on the canvas; the font in use is put back for whatever
    // is drawn next.
    const TFont salvato = ctx->Canvas->Font();
    ctx->Canvas->SetFont(font);
    e = ctx->Canvas->TextExtent(text);
    ctx->Canvas->SetFont(salvato);
  }
  double x = anchor.x;
  // With the anchor at 100 and a text 40 wide, the box starts at 80 when centred and at 60 when it
  // ends at the anchor.
  if (alignment == 0) x -= e.cx / 2;
  if (alignment == 2) x -= e.cx;
  d.rettangolo.Init(x, anchor.y, x + e.cx, anchor.y - e.cy);
  list->Add(d);
}
