/*
 * Edits seven values of a layer directly in the global stratigraphy and shows two bottom pressures
 * worked out from them, which live in the window only. EseguiDettagliStrato wraps the window: it
 * copies the surface beforehand, then restores the seven values on cancel or, if they differ,
 * drops the water loads and announces the change. Project-wide settings decide which values can be
 * typed. The water switches and top pressures share one handler that refreshes the bottom
 * pressures.
 */
#include "dialogs/input/U_frmdettaglistrato.h"

#include <algorithm>
#include <tuple>

#include "controls/Zu_runner.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmcarichifalda.h"
#include "model/CampiDati.h"
#include "model/Carico.h"
#include "model/Dati.h"
#include "model/Opzioni.h"
#include "model/Superficie.h"
#include "model/U_gestionefasi.h"

namespace {

constexpr double kPesoAcqua = 1000;  // kg/m3

// The layer's own water may be given only in a check without a water
// table whose phases do not set the water layer by layer.
bool RegolaFalda() {
  return !Lavoro.falda && Lavoro.tipoProblema == PROBLEMA_VERIFICA && FindFase(FASE_FALDA_STRATI, -1) < 0;
}

// All three conditions must hold for the Winkler constants to be typed; otherwise both fields are
// shown disabled.
bool RegolaWinkler() {
  return Lavoro.tipoProblema == PROBLEMA_VERIFICA && Lavoro.winklerNota && OpzioniAvanzate.moduloReazione == 0;
}

// The values the dialog edits, for the caller's copy.
auto Valori(const cSUPERFICIE& s) {
  // std::tuple built this way holds copies, not references, so it can be compared or assigned
  // independently of the surface. The order of the fields must match the one in RimettiValori.
  return std::tuple(s.KwMonte, s.KwValle, s.FaldaMonte, s.FaldaValle, s.PressioneMonte, s.PressioneValle,
                    s.CoeffSpintaLaterale);
}

void RimettiValori(cSUPERFICIE& s, const cSUPERFICIE& copia) {
  // The assignment goes by position, so swapping two fields in one list alone would exchange their
  // values without an error wherever their types convert. Fields outside the seven are not
  // touched.
  std::tie(s.KwMonte, s.KwValle, s.FaldaMonte, s.FaldaValle, s.PressioneMonte, s.PressioneValle,
           s.CoeffSpintaLaterale) = Valori(copia);
}

FormRow Pressione(const char* nome, double* var, std::function<void()> uscita, std::function<bool()> abilitata) {
  return {.name = nome, .label = {"Pressione sommitale strato", "Top layer pressure"}, .var = var, .unit = QAREA,
          .max = 999999999, .handler = std::move(uscita), .enabled = std::move(abilitata)};
}

FormRow PressioneFinale(const char* nome, double* var) {
  return {.name = nome, .label = {"Pressione finale strato", "Down layer pressure"}, .var = var, .unit = QAREA,
          .max = 1e20, .enabled = [] { return false; }};
}

}  // namespace

TfrmDettagliStrato::TfrmDettagliStrato(QWidget* owner, int strato, cSUPERFICIE* superficie)
    : TZUForm(owner,
              {.name = "frmDettagliStrato",
               .caption = {"Dettagli strato nr. ", "Layer detail nr. "},
               .kind = kItemDialog,
               .help = 232,
               .groups = {{"GroupBox1", {" Costante Winkler ", "Horizontal Winkler constant"}}}},
              strato),
      strato_(strato),
      superficie_(superficie) {
  cSUPERFICIE& s = *superficie_;
  const auto pressioni = [this] { CalcolaPressioni(); };
  Build({
      {.name = "ZUEdit1", .label = {"Kw monte [kg/cmq/cm]", "Retained Kw [kg/cmq/cm]"}, .var = &s.KwMonte,
       .unit = UDIM, .min = limiti::kKw.minimo, .max = limiti::kKw.massimo, .enabled = RegolaWinkler, .group = "GroupBox1"},
      {.name = "ZUEdit2", .label = {"Kw valle [kg/cmq/cm]", "Downstream Kw [kg/cmq/cm]"}, .var = &s.KwValle,
       .unit = UDIM, .min = limiti::kKw.minimo, .max = limiti::kKw.massimo, .enabled = RegolaWinkler, .group = "GroupBox1"},
      {.name = "ZUCheck1", .kind = kCheckRow, .label = {"Strato di monte in falda", "Retained layer with water"},
       .var = &s.FaldaMonte, .handler = pressioni, .enabled = RegolaFalda},
      Pressione("ZUEdit3", &s.PressioneMonte, pressioni, [this] { return RegolaFalda() && superficie_->FaldaMonte; }),
      PressioneFinale("ZUEdit5", &pressioneFinaleMonte_),
      {.name = "ZUCheck2", .kind = kCheckRow, .label = {"Strato di valle in falda", "Downstream layer with water"},
       .var = &s.FaldaValle, .handler = pressioni, .enabled = RegolaFalda},
      Pressione("ZUEdit4", &s.PressioneValle, pressioni, [this] { return RegolaFalda() && superficie_->FaldaValle; }),
      PressioneFinale("ZUEdit6", &pressioneFinaleValle_),
      {.name = "ZUEdit7", .label = {"Coeff. di spinta contributo laterale calcolo carico limite verticale"},
       .var = &s.CoeffSpintaLaterale, .unit = UDIM, .min = limiti::kSpintaLaterale.minimo,
       .max = limiti::kSpintaLaterale.massimo},
  });
  for (const char* nome : {"ZUEdit5", "ZUEdit6"}) Edit(nome)->setReadOnly(true);
  // Has to follow Build, because it looks up two of the edits by name; it also fills the pressures
  // for the state the layer opens in.
  CalcolaPressioni();
}

// The water pressures at the layer's bottom, 1000 kg/m3 from its top.
void TfrmDettagliStrato::CalcolaPressioni() {
  const cSUPERFICIE& s = *superficie_;
  // Uphill the layer's thickness is used: 2 m with 500 at the top give 2 * 1000 + 500 = 2500. A
  // layer without water shows 0, whatever top pressure is stored.
  pressioneFinaleMonte_ = s.FaldaMonte ? s.Spessore * kPesoAcqua + s.PressioneMonte : 0;
  pressioneFinaleValle_ = 0;
  if (s.FaldaValle) {
    // Downhill the top is the previous surface's start, or 0 for the first layer, but no higher
    // than the excavation bottom. With 5 m above ground, a previous surface at -3 and this one at
    // -8, the top drops to -5 and the water column is 3 m: 3000 plus the top pressure.
    double cima = strato_ > 0 && strato_ <= Superfici.Count() ? Superfici[strato_ - 1].SegmentoMonte.start.y : 0;
    cima = std::min(cima, -Dimensioni.altezzaFuoriTerra);
    pressioneFinaleValle_ = (cima - s.SegmentoValle.start.y) * kPesoAcqua + s.PressioneValle;
  }
  // The two variables were changed behind their edits, which have to be told to show them.
  Edit("ZUEdit5")->Aggiorna();
  Edit("ZUEdit6")->Aggiorna();
}

int EseguiDettagliStrato(QWidget* owner, int strato) {
  // Must precede the copy below, which indexes the list.
  if (strato < 0 || strato >= Superfici.Count()) return mrCancel;
  const cSUPERFICIE copia = Superfici[strato];
  return CambioConfermato([&] {
    const int risultato = RunModalDialog([&] { return new TfrmDettagliStrato(owner, strato, &Superfici[strato]); });
    cSUPERFICIE& s = Superfici[strato];
    if (risultato == mrCancel) {
      RimettiValori(s, copia);
    } else if (Valori(s) != Valori(copia)) {
      // Reached only when an accepted edit leaves different values: ticking the water and
      // unticking it again compares equal and keeps the loads. ChiudiCarichiFalda runs before the
      // list is emptied, and the announcement goes out last, when the loads are already gone.
      ChiudiCarichiFalda();
      CarichiFalda.Clear();
      SendAllChanged();
    }
    return risultato;
  });
}
