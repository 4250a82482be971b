// The engine's edits of the layer surfaces (mode 4): a surface dragged up
// and down by its point on the wall or turned by one of its ends, deleted,
// and the soil of a layer assigned by a click inside it.

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "app/FinestreInput.h"
#include "app/U_frminputgrafico.h"
#include "app/U_inputgrafico2.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "model/CarichiCondizioni.h"
#include "model/Conversioni.h"
#include "model/Dati.h"
#include "model/IndiciElenchi.h"
#include "model/Superficie.h"
#include "model/U_stratigrafia.h"
#include "platform/DataChange.h"
#include "platform/Tcanvas.h"

namespace {

// Thicknesses and slopes closer than this are the same: recomputing a
// thickness from the levels it was built from gives back the bits only
// nearly.
constexpr double kStessoValore = 1e-9;

bool Vicini(double a, double b, double tolleranza = kStessoValore) { return std::fabs(a - b) <= tolleranza; }

// The abscissae the surfaces are drawn between: the profiles' far vertices.
double XL() { return ProfiloValle.Count() ? ProfiloValle.Get(0).x : 0.0; }
double XR() { return ProfiloMonte.Count() ? ProfiloMonte.Last().x : 0.0; }

cSUPERFICIE* Superficie(int i) { return i >= 0 && i < Superfici.Count() ? &Superfici[i] : nullptr; }

double Gradi(double radianti) { return radianti * 180.0 / std::numbers::pi; }

// The slope (degrees) of the rubber line A B over the whole width of the
// profiles; nothing for profiles of no width.
bool Pendenza(const cPoint2D& A, const cPoint2D& B, double& angolo) {
  const double larghezza = XR() - XL();
  if (!(larghezza > 0)) return false;
  angolo = Gradi(std::atan((B.y - A.y) / larghezza));
  return true;
}

// Turns the picked side: the far end of its rubber line moves by dy and the
// side's slope follows the line.
void Ruota(SELEZIONE_INPUT& sel, cSUPERFICIE& s, double dy) {
  if (sel.parte == PARTE_MONTE) {
    sel.B.y += dy;
    Pendenza(sel.A, sel.B, s.InclinazioneMonte);
  } else if (sel.parte == PARTE_VALLE) {
    sel.A.y += dy;
    Pendenza(sel.A, sel.B, s.InclinazioneValle);
  }
}

// What the user sets by a drag: the thickness and the two slopes.
bool StessaForma(const cSUPERFICIE& a, const cSUPERFICIE& b) {
  return Vicini(a.Spessore, b.Spessore) && Vicini(a.InclinazioneMonte, b.InclinazioneMonte) &&
         Vicini(a.InclinazioneValle, b.InclinazioneValle);
}

void DisegnaLinea(ZU_Dxf& dc, const cPoint2D& a, const cPoint2D& b) {
  SetPen(&dc, clGray, psSolid, 0, 0);
  dc.LineR(a, b, ScalaDisegno);
}

// How far surface i lies below the surface over it (the ground level 0 for
// the first) at the wall, m: negative above it. The stored thickness is
// never negative, and a layer of no thickness is no layer.
double SottoLaPrecedente(int i) {
  const double sopra = i == 0 ? 0.0 : Superfici[i - 1].GetQuota(0.0);
  return sopra - Superfici[i].GetQuota(0.0);
}

// A message in the interface language.
struct Messaggio {
  const char* it;
  const char* en;
};

constexpr Messaggio kSottoLaSuperiore{"La superficie deve restare sotto quella superiore.",
                                      "The surface must stay below the one above it."};
constexpr Messaggio kSopraLInferiore{"La superficie deve restare sopra quella inferiore.",
                                     "The surface must stay above the one below it."};
constexpr Messaggio kSottoIlPianoCampagna{"La superficie deve restare sotto il piano campagna.",
                                          "The surface must stay below the ground level."};
constexpr Messaggio kPendenza{"L'inclinazione della superficie deve essere compresa tra -80° e 80°.",
                              "The surface slope must be between -80° and 80°."};

// Ordinate (m) at x of surface k as its thicknesses and slopes place it: the
// line of its side through its point on the wall, however far the rebuilt
// segments reach.
double Traccia(int k, double x) {
  double y0 = 0;
  for (int j = 0; j <= k; ++j) y0 -= Superfici[j].Spessore;
  const cSUPERFICIE& s = Superfici[k];
  return y0 + x * std::tan(Radianti(x > 0 ? s.InclinazioneMonte : s.InclinazioneValle));
}

// Whether surface k has a side at x: downhill only below the excavation.
bool HaLato(int k, double x) { return x > 0 || Superfici[k].SoloMonte == 0; }

// Why surface i, as a drag leaves it, is refused; nothing when it stands.
// The rules of the stratigraphy list and of the drag at the wall: slopes
// within the list's limits, and the surface across the profiles' width
// between the one over it (the ground's top level at the uphill end for the
// first) and the one under it. The surfaces rebuilt from their thicknesses
// and slopes.
std::optional<Messaggio> Rifiuto(int i) {
  const cSUPERFICIE& s = Superfici[i];
  for (double pendenza : {s.InclinazioneMonte, s.InclinazioneValle})
    if (!(std::fabs(pendenza) <= kInclinazioneMassimaSuperficie)) return kPendenza;
  RebuildSuperfici(-1, 0, 0);
  for (double x : {XL(), XR()}) {
    if (!HaLato(i, x)) continue;
    const double y = Traccia(i, x);
    if (i > 0 && HaLato(i - 1, x) && y > Traccia(i - 1, x) + kStessoValore) return kSottoLaSuperiore;
    if (i == 0 && x > 0 && y > kStessoValore) return kSottoIlPianoCampagna;
    if (i + 1 < Superfici.Count() && HaLato(i + 1, x) && y < Traccia(i + 1, x) - kStessoValore)
      return kSopraLInferiore;
  }
  return std::nullopt;
}

// After a standing change of the surfaces: their geometry, their list
// window and the water loads drawn from them follow. The layers keep their
// water but on a side the edit left without ground, silently: the undo
// gives it back. The edit's undo slot is closed before the list window
// reloads: nothing of another window gets into it.
void DopoSuperfici(TfrmInputGrafico& w) {
  RebuildSuperficiTerreno(1, w.acquePrima);
  RebuildCarichiFalda(Dimensioni.altezzaFuoriTerra, 1, nullptr, -1);
  w.undo->Concludi();
  AggiornaElenco(FinestreInput().stratigrafia);
}

}  // namespace

// ---- drag ----------------------------------------------------------------------------------------------

void PremiSuperficie(TfrmInputGrafico& w, const cPoint2D& m) {
  int parte = -1;
  const int i = PickEstremoSuperficie(m, parte, RaggioPresa(w));
  if (i < 0) return;
  const cSUPERFICIE& s = Superfici[i];
  w.ImpostaCursore(parte == PARTE_PARETE ? 1 : 2);
  const double xL = XL(), xR = XR();
  cPoint2D A{xL, s.GetQuota(xL)}, B{xR, s.GetQuota(xR)};
  if (parte == PARTE_VALLE) B = s.SegmentoValle.end;
  if (parte == PARTE_MONTE) A = s.SegmentoMonte.start;
  w.sel.indice = i;
  w.sel.parte = parte;
  w.sel.superficieSalvata = s;
  w.sel.A = w.sel.AInizio = A;
  w.sel.B = w.sel.BInizio = B;
  w.sel.modifica = std::make_shared<TKeptRecords>();
  w.sel.modifica->Keep(Superfici);
  w.sel.trascina = 1;
  w.Trascinamento([&w](ZU_Dxf& dc) {
    const cSUPERFICIE* s = Superficie(w.sel.indice);
    if (!s) return;
    dc.Canvas->SetROP2(R2_NOTXORPEN);
    w.DisegnaSuperficie(&dc, w.sel.superficieSalvata, false);
    w.DisegnaSuperficie(&dc, *s, false);
    DisegnaLinea(dc, w.sel.A, w.sel.B);
  });
}

void TrascinaSuperficie(TfrmInputGrafico& w, const cPoint2D& d) {
  cSUPERFICIE* s = Superficie(w.sel.indice);
  if (!s) return;
  if (w.sel.parte != PARTE_PARETE) {
    Ruota(w.sel, *s, d.y);
    return;
  }
  for (cSegmento* t : {&s->SegmentoMonte, &s->SegmentoValle}) {
    t->start.y += d.y;
    t->end.y += d.y;
  }
}

void MouseUpSuperficie(TfrmInputGrafico& w, const cPoint2D& passo) {
  cSUPERFICIE* s = Superficie(w.sel.indice);
  w.ImpostaCursore(0);
  if (!s) return;
  std::optional<Messaggio> rifiuto;
  // The wall point above the ground's top at the profile's end is put back
  // without a word.
  bool muto = false;
  if (w.sel.parte == PARTE_PARETE) {
    s->SegmentoMonte.start += passo;
    if (!(SottoLaPrecedente(w.sel.indice) > kStessoValore)) rifiuto = kSottoLaSuperiore;
    s->CalcolaSpessore(0.0);
    muto = s->GetQuota(XR()) > 0.0;
  } else {
    Ruota(w.sel, *s, passo.y);
  }
  if (!rifiuto && !muto) rifiuto = Rifiuto(w.sel.indice);
  if (rifiuto || muto || StessaForma(*s, w.sel.superficieSalvata)) {
    // Refused, or left where it was: the surfaces as the press found them.
    if (w.sel.modifica) w.sel.modifica->Restore();
    if (rifiuto) MsgOk(InLingua(rifiuto->it, rifiuto->en), "");
    return;
  }
  DopoSuperfici(w);
  SendDataChangeToMain(kDataChangeAll, 0);
}

void AnnullaSuperficie(TfrmInputGrafico& w) {
  w.ImpostaCursore(0);
  if (w.sel.modifica) w.sel.modifica->Restore();
}

// ---- delete ----------------------------------------------------------------------------------------------

void EliminaSuperficie(TfrmInputGrafico& w, const cPoint2D& p) {
  // The last surface stays: the ground needs a bottom.
  if (Superfici.Count() < 2) return;
  const int i = PickSuperficie(p, RaggioPresa(w));
  if (i < 0) return;
  w.DisegnaSuperficie(nullptr, Superfici[i], true);
  const int risposta = MsgBox("Cancellare la superficie selezionata ?", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                             "Attenzione");
  w.Evidenzia({});
  if (risposta != IDYES) {
    w.Ridisegna();
    return;
  }
  EliminaSuperficie(i);  // the model's: the layer's water entries go with it
  // The layers under it rise by its thickness and take the numbers above.
  std::erase_if(w.acquePrima, [i](const LatoStrato& l) { return l.strato == i; });
  for (LatoStrato& l : w.acquePrima)
    if (l.strato > i) --l.strato;
  DopoSuperfici(w);
  w.Ridisegna();
  SendDataChangeToMain(kDataChangeAll, 0);
}

// ---- soils -------------------------------------------------------------------------------------------------

void AssegnaTerreno(TfrmInputGrafico& w, const cPoint2D& p) {
  const auto& dialogo = FinestreInput().assegnaTerreno;
  if (Superfici.Count() == 0 || !dialogo) return;
  // The layer between the level above the point and the one at or below it.
  const LPointR livelli = IntersecaVerticaleSuperfici(p);
  int strato = -1;
  for (int i = 0; i + 1 < livelli.Count(); ++i)
    if (livelli[i].y > p.y && livelli[i + 1].y <= p.y) {
      strato = i;
      break;
    }
  if (strato < 0 || strato >= Superfici.Count()) return;
  const cSUPERFICIE copia = Superfici[strato];
  const int lato = p.x > 0 ? 0 : 1;
  // Both sides at once only where they hold one soil: accepted untouched,
  // the dialog leaves a layer with two soils as it is.
  std::int32_t stesso = copia.TerrenoMonte == copia.TerrenoValle ? 1 : 0;
  // The dialog counts soils from 1. A stored index past any list (told on
  // opening) is shown as it stands and, left so, kept as stored: never
  // moved by one past the integers.
  const std::int32_t stored = lato == 0 ? copia.TerrenoMonte : copia.TerrenoValle;
  const std::int32_t mostrato = stored < std::numeric_limits<std::int32_t>::max() ? stored + 1 : stored;
  std::int32_t numero = mostrato;
  w.DisegnaSuperficie(nullptr, copia, true);
  // The soils given; whether the layer changed.
  const auto assegna = [&] {
    cSUPERFICIE* s = Superficie(strato);
    if (!s) return false;
    const std::int32_t indice =
        numero == mostrato ? stored : numero > std::numeric_limits<std::int32_t>::min() ? numero - 1 : numero;
    if (stesso || lato == 0) s->TerrenoMonte = indice;
    if (stesso || lato == 1) s->TerrenoValle = indice;
    return StoredForm(*s) != StoredForm(copia);
  };
  // With the water loads the layers no longer match: tried at the Accetta.
  const auto scrive = [&] {
    if (assegna()) CarichiFalda.Clear();
  };
  const int esito = RunModalDialog([&] { return dialogo(&w, &stesso, strato, &numero); }, scrive);
  w.Evidenzia({});
  cSUPERFICIE* s = Superficie(strato);
  if (!s) return;
  if (esito == mrCancel) {
    *s = copia;
    w.Ridisegna();
    return;
  }
  if (!assegna()) return;
  w.undo->Concludi();
  const FALDA_INPUT& falda = FinestreInput().falda;
  if (falda.aperta && falda.chiudi && falda.aperta()) falda.chiudi();
  CarichiFalda.Clear();
  w.Ridisegna();
  SendDataChangeToMain(kDataChangeAll, 0);
}
