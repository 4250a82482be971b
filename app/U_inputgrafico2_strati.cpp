// The engine's edits of the layer surfaces (mode 4): a surface dragged up
// and down by its point on the wall or turned by one of its ends, deleted,
// and the soil of a layer assigned by a click inside it.

#include <cmath>
#include <numbers>

#include "app/FinestreInput.h"
#include "app/U_frminputgrafico.h"
#include "app/U_inputgrafico2.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "model/CarichiCondizioni.h"
#include "model/Dati.h"
#include "model/IndiciElenchi.h"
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

// After a standing change of the surfaces: their geometry, their list
// window and the water loads drawn from them follow. The edit's undo slot
// is closed before the list window reloads: nothing of another window gets
// into it.
void DopoSuperfici(TfrmInputGrafico& w) {
  RebuildSuperfici(-1, 1, 1);
  RebuildCarichiFalda(Dimensioni.altezzaFuoriTerra, 1, nullptr, -1);
  w.undo->Concludi();
  AggiornaElenco(FinestreInput().stratigrafia);
}

}  // namespace

// ---- drag ----------------------------------------------------------------------------------------------

void PremiSuperficie(TfrmInputGrafico& w, const cPoint2D& m) {
  int parte = -1;
  const int i = PickEstremoSuperficie(m, parte);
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
  bool valida = true;
  bool sopra = false;
  if (w.sel.parte == PARTE_PARETE) {
    s->SegmentoMonte.start += passo;
    sopra = !(SottoLaPrecedente(w.sel.indice) > kStessoValore);
    s->CalcolaSpessore(0.0);
    // A surface may not rise above the ground's top at the profile's end.
    valida = !sopra && !(s->GetQuota(XR()) > 0.0);
  } else {
    Ruota(w.sel, *s, passo.y);
  }
  if (!valida || StessaForma(*s, w.sel.superficieSalvata)) {
    // Refused, or left where it was: the surfaces as the press found them.
    if (w.sel.modifica) w.sel.modifica->Restore();
    if (sopra)
      MsgOk(Lingua != 0 ? "The surface must stay below the one above it."
                        : "La superficie deve restare sotto quella superiore.",
            "");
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
  const int i = PickSuperficie(p);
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
  std::int32_t stesso = 1;
  std::int32_t numero = (lato == 0 ? copia.TerrenoMonte : copia.TerrenoValle) + 1;
  w.DisegnaSuperficie(nullptr, copia, true);
  const int esito = RunModalDialog([&] { return dialogo(&w, &stesso, strato, &numero); });
  w.Evidenzia({});
  cSUPERFICIE* s = Superficie(strato);
  if (!s) return;
  if (esito == mrCancel) {
    *s = copia;
    w.Ridisegna();
    return;
  }
  if (stesso || lato == 0) s->TerrenoMonte = numero - 1;
  if (stesso || lato == 1) s->TerrenoValle = numero - 1;
  if (StoredForm(*s) == StoredForm(copia)) return;
  w.undo->Concludi();
  const FALDA_INPUT& falda = FinestreInput().falda;
  if (falda.aperta && falda.chiudi && falda.aperta()) falda.chiudi();
  CarichiFalda.Clear();
  w.Ridisegna();
  SendDataChangeToMain(kDataChangeAll, 0);
}
