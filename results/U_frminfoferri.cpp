/*
 * Edits the bars and stirrups of a pile wall over three stretches, writing straight into the
 * global ArmaturaParatia through the pointers held by the form rows. The constructor first decides
 * from the stored levels which cuts are on, then collects the rows, hands them to Build together
 * with the rules, and last hangs the arrows on the finished edits. From then on each arrow click
 * goes through Passo, which changes the stored value and has its edit show it. Levels are in cm
 * here, so the stem height and the wall length are converted from metres.
 */
#include "results/U_frminfoferri.h"

#include <cmath>

#include "controls/Zu_frecce.h"
#include "controls/Zuedit.h"
#include "foundation/U_regione.h"
#include "foundation/Zu_utility.h"
#include "model/Armatura.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/Tipologia.h"

namespace {

FormSpec SpecInfoFerri() {
  return {.name = "frmInfoFerri",
          .caption = {"Armatura Palo", "Pile steel"},
          .kind = kCommandDialog,
          .help = 751,
          .groups = {{"Panel1", {"", ""}}, {"Panel2", {"", ""}}, {"Panel3", {"", ""}}}};
}

// The edits of each stretch's panel, by the numbering of the form.
constexpr int kEditFerri[3][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {10, 11, 12, 13}};

// Height of the stem wall in cm; 0 without one.
double AltezzaMuroCm() { return Tipologia.muro ? Muro.GetAltezzaTotale() * 100 : 0; }

}  // namespace

// The rows keep the address of lunghezza_ as the ceiling of the cut levels, so it has to be a
// member, not a local: 4 m above ground plus 6 m of embedment gives 1000 cm.
TfrmInfoFerri::TfrmInfoFerri(QWidget* owner)
    : TInfoArmatura(owner, SpecInfoFerri()), lunghezza_((Dimensioni.altezzaFuoriTerra + Dimensioni.infissione) * 100) {
  ARMATURA_PARATIA& a = ArmaturaParatia;
  const double h = AltezzaMuroCm();
  // A cut counts as present only when its level lies below the foot of the stem wall. With a 2.5 m
  // stem, a stored 400 cm turns the cut on and 100 cm does not; without a stem the threshold is 0.
  ImpostaTagli(RoundToInt(a.quote[0], 1) > h, RoundToInt(a.quote[1], 1) > h);
  std::vector<FormRow> rows;
  for (int t = 0; t < 3; ++t) {
    const std::string gruppo = "Panel" + std::to_string(t + 1);
    const std::function<bool()> attivo = AggiungiTaglio(t, gruppo, rows);
    // Stretch t starts at cut t - 1, so stretch 2 edits quote[0] in ZUEdit9 and stretch 3 edits
    // quote[1] in ZUEdit14, the numbers kEditFerri leaves free. The first stretch starts at the
    // head and has no level.
    if (t > 0)
      rows.push_back({.name = "ZUEdit" + std::to_string(t == 1 ? 9 : 14),
                      .label = {"Ordinata superiore tratto ", "Y upper section"},
                      .var = &a.quote[std::size_t(t - 1)], .unit = LUNG2, .decimals = 0, .min = 50,
                      .pmax = &lunghezza_, .enabled = attivo, .group = gruppo});
    const auto e = [&](int c) { return "ZUEdit" + std::to_string(kEditFerri[t][c]); };
    const std::size_t i = std::size_t(t);
    rows.push_back({.name = e(0), .label = {"Nr. tondini", "Rods number"}, .var = &a.nFerri[i], .unit = UDIM,
                    .decimals = 0, .min = 1, .max = 999, .enabled = attivo, .group = gruppo});
    rows.push_back({.name = e(1), .label = {"Diametro", "Diameter"}, .var = &a.diametro[i], .unit = LUNG3,
                    .decimals = 0, .min = 6, .max = 40, .enabled = attivo, .group = gruppo});
    rows.push_back({.name = e(2), .label = {"Passo staffe", "Stirrups spacing"}, .var = &a.passoStaffe[i],
                    .unit = LUNG2, .decimals = 1, .min = 1, .max = 999, .enabled = attivo, .group = gruppo});
    rows.push_back({.name = e(3), .label = {"Diametro staffe", "Stirrups diameter"}, .var = &a.diametroStaffe[i],
                    .unit = LUNG3, .decimals = 0, .min = 6, .max = 40, .enabled = attivo, .group = gruppo});
  }
  const Texts sottoMuro = {"L' ordinata del 1° taglio deve essere al di sotto del muro",
                         "L' ordinata del 1° taglio deve essere al di sotto del muro"};
  const Texts zero = {"L' ordinata del 1° taglio deve essere maggiore di zero",
                      "L' ordinata del 1° taglio deve essere maggiore di zero"};
  const Texts ordine = {"L' ordinata del 2° taglio deve essere maggiore all'ordinata del 1° taglio",
                        "L' ordinata del 2° taglio deve essere maggiore all'ordinata del 1° taglio"};
  // Each rule returns true when the data is acceptable. The lambdas read the cut flags and the
  // stored levels when they run, not when they are built, and a cut that is off passes them. Two
  // active cuts both at 600 cm are refused, because the second must lie strictly deeper.
  Build(std::move(rows),
        {{.holds = [this] { return !(Tipologia.muro && taglio1 && AltezzaMuroCm() > ArmaturaParatia.quote[0]); },
          .message = sottoMuro},
         {.holds = [this] { return !(taglio1 && ArmaturaParatia.quote[0] == 0); }, .message = zero},
         {.holds = [this] { return !(taglio1 && taglio2 && ArmaturaParatia.quote[0] >= ArmaturaParatia.quote[1]); },
          .message = ordine},
         RegolaSezione()});
  // The arrows number the values without gaps, the edits do not: the bars of the third stretch are
  // UpDown9 but sit on ZUEdit10.
  for (int t = 0; t < 3; ++t)
    for (int c = 0; c < 4; ++c)
      AggiungiFrecce(Edit("ZUEdit" + std::to_string(kEditFerri[t][c])),
                     ("UpDown" + std::to_string(t * 4 + c + 1)).c_str(), [this, t, c](int verso) { Passo(t, c, verso); });
}

void TfrmInfoFerri::Passo(int tratto, int campo, int verso) {
  ARMATURA_PARATIA& a = ArmaturaParatia;
  const std::size_t t = std::size_t(tratto);
  const double D = Tipologia.diametro, c = OpzioniArmature.copriferro;
  std::int32_t& n = a.nFerri[t];
  double& phi = a.diametro[t];
  double& s = a.passoStaffe[t];
  double& phis = a.diametroStaffe[t];
  switch (campo) {
    case 0:
      // One more bar is accepted only if it still fits the pile at the present bar and stirrup
      // diameters and cover; going down stops at 1.
      if (verso > 0 && n + 1 <= ComputeMaxFerri(D, phi, phis, c)) ++n;
      if (verso < 0) n = std::max(n - 1, 1);
      break;
    case 1:
      // The fit is asked for the diameter about to be set, before phi changes, since thicker bars
      // leave room for fewer of them.
      if (verso > 0 && n < ComputeMaxFerri(D, phi + 2, phis, c)) phi += 2;
      if (verso < 0) phi = std::max(phi - 2, 6.0);
      break;
    // Stepping down drops the decimals and stepping up keeps them: 12.5 goes down to 11 and up to
    // 13.5.
    case 2: s = verso > 0 ? s + 1 : std::max(std::trunc(s - 1), 1.0); break;
    default: phis = verso > 0 ? phis + 2 : std::max(phis - 2, 6.0); break;
  }
  if (TZUEdit* e = Edit("ZUEdit" + std::to_string(kEditFerri[tratto][campo]))) e->Aggiorna();
}
