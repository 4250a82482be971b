/*
 * Edits the upper and lower bars and the stirrups of a diaphragm or T-panel wall over three
 * stretches, bound directly to the global ArmaturaParatia. The two cut levels are the exception:
 * they are edited as metre copies in quota1 and quota2 and go back to cm only when the rules
 * passed to Build run. The rule that writes them back therefore stands first, ahead of those that
 * compare the stored levels.
 */
#include "results/U_frminfosetto.h"

#include "model/Armatura.h"
#include "model/Dati.h"
#include "model/Tipologia.h"

namespace {

FormSpec SpecInfoSetto() {
  return {.name = "frmInfoSetto",
          .caption = {"Armature Setto", "Concrete panels steel"},
          .kind = kCommandDialog,
          .help = 752,
          .groups = {{"Panel1", {"", ""}}, {"Panel2", {"", ""}}, {"Panel3", {"", ""}}}};
}

// One row per stretch, in the order the constructor adds the fields: upper number and diameter,
// lower number and diameter, stirrup spacing, legs, diameter. The missing 15 and 23 are the edits
// of the cut levels.
constexpr int kEditSetto[3][7] = {{1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14}, {16, 17, 18, 19, 20, 21, 22}};

bool SezioneT() { return Tipologia.tipo == PARATIA_T; }

// "Check <stretch>" and the rule of the T panel's tension bars.
Texts FerriT(const char* tratto) {
  const std::string m = std::string("Check ") + tratto + "\nNella sezione a T occorre disporre almeno 4 ferri in zona tesa.";
  return {m, m};
}

}  // namespace

// The edits point at quota1, quota2 and lunghezza_, so these are members that live as long as the
// dialog. A stored 450 cm opens as 4.5 m.
TfrmInfoSetto::TfrmInfoSetto(QWidget* owner)
    : TInfoArmatura(owner, SpecInfoSetto()),
      quota1(ArmaturaParatia.quote[0] / 100),
      quota2(ArmaturaParatia.quote[1] / 100),
      lunghezza_(Dimensioni.altezzaFuoriTerra + Dimensioni.infissione) {
  ARMATURA_PARATIA& a = ArmaturaParatia;
  // A stored level of 0 stands for no cut; anything else opens the dialog with that cut on.
  ImpostaTagli(a.quote[0] != 0, a.quote[1] != 0);
  std::vector<FormRow> rows;
  for (int t = 0; t < 3; ++t) {
    const std::string gruppo = "Panel" + std::to_string(t + 1);
    const std::function<bool()> attivo = AggiungiTaglio(t, gruppo, rows);
    if (t > 0)
      rows.push_back({.name = t == 1 ? "ZUEdit15" : "ZUEdit23",
                      .label = {"Ordinata superiore tratto", "Y upper section"},
                      .var = t == 1 ? &quota1 : &quota2, .unit = LUNG1, .decimals = 2, .min = 0.5,
                      .pmax = &lunghezza_, .enabled = attivo, .group = gruppo});
    const auto e = [&](int c) { return "ZUEdit" + std::to_string(kEditSetto[t][c]); };
    const std::size_t i = std::size_t(t);
    // The label is already resolved to the current language here, which is why the row gets the
    // same string for both.
    const std::string tondini = t == 0 ? Text({"Armatura superiore - N tondini", "Steel up - Rods nr."})
                                       : Text({"Armatura superiore - N tondini", "Steel up - Nr. rods"});
    rows.push_back({.name = e(0), .label = {tondini, tondini}, .var = &a.nFerri[i], .unit = UDIM, .decimals = 0,
                    .min = 1, .max = 100, .enabled = attivo, .group = gruppo});
    rows.push_back({.name = e(1), .label = {"Armatura superiore - Diametro", "Steel up - Diameter"},
                    .var = &a.diametro[i], .unit = LUNG3, .decimals = 0, .min = 6, .max = 40, .enabled = attivo,
                    .group = gruppo});
    rows.push_back({.name = e(2), .label = {"Armatura inferiore - N tondini", "Steel down - Nr. rods"},
                    .var = &a.nFerriInf[i], .unit = UDIM, .decimals = 0, .min = 1, .max = 100, .enabled = attivo,
                    .group = gruppo});
    rows.push_back({.name = e(3), .label = {"Armatura inferiore - Diametro", "Steel down - Diameter"},
                    .var = &a.diametroInf[i], .unit = LUNG3, .decimals = 0, .min = 6, .max = 40, .enabled = attivo,
                    .group = gruppo});
    rows.push_back({.name = e(4), .label = {"Staffe - Passo", "Stirrups - Spacing"}, .var = &a.passoStaffe[i],
                    .unit = LUNG2, .decimals = 1, .min = 5, .max = 99, .enabled = attivo, .group = gruppo});
    // A T's shear takes these legs too: they are set where its stirrups are.
    rows.push_back({.name = e(5), .label = {"Staffe - N bracci", "Stirrups - Nr. arms"}, .var = &a.bracci[i],
                    .unit = UDIM, .decimals = 0, .min = 2, .max = 10, .enabled = attivo, .group = gruppo});
    rows.push_back({.name = e(6), .label = {"Staffe - Diametro", "Stirrups - Diameter"}, .var = &a.diametroStaffe[i],
                    .unit = LUNG3, .decimals = 0, .min = 6, .max = 24, .enabled = attivo, .group = gruppo});
  }
  // q refers to the global's own array, so the rules that capture it can still use it after the
  // constructor has returned.
  const auto& q = ArmaturaParatia.quote;
  const std::string ordine = "L' ordinata del 2° taglio deve essere maggiore all'ordinata del 1° taglio.";
  const std::string zero = "L' ordinata del 1° taglio deve essere maggiore di zero.";
  Build(std::move(rows),
        {// The levels are typed in metres and kept in cm.
         {.holds =
              [this] {
                // This entry is used for its side effect and never refuses: 4.5 m becomes 450 cm.
                // Moved below the level rules, it would let them judge the levels from before the
                // edit.
                ArmaturaParatia.quote[0] = quota1 * 100;
                ArmaturaParatia.quote[1] = quota2 * 100;
                return true;
              }},
         {.holds = [] { return !(SezioneT() && ArmaturaParatia.nFerri[0] < 4); }, .message = FerriT("I° tratto")},
         {.holds = [this, &q] { return !(taglio1 && q[0] == 0); }, .message = {zero, zero}},
         {.holds = [this] { return !(taglio1 && SezioneT() && ArmaturaParatia.nFerri[1] < 4); },
          .message = FerriT("II° tratto")},
         {.holds = [this, &q] { return !(taglio1 && taglio2 && q[0] >= q[1]); }, .message = {ordine, ordine}},
         {.holds = [this] { return !(taglio2 && SezioneT() && ArmaturaParatia.nFerri[2] < 4); },
          .message = FerriT("III° tratto")},
         RegolaSezione()});
}
