/*
 * Keeps two cut switches, their check boxes and the stored stretch count consistent. Cut 2 depends
 * on cut 1 when the dialog opens, while it is edited and when a box is cleared. On closing,
 * CloseQuery writes the result to ArmaturaParatia and compares it with the state taken by the
 * constructor.
 */
#include "results/InfoArmatura.h"

#include "controls/Zucheck.h"
#include "drawing/DisegnaArmature.h"
#include "model/Armatura.h"
#include "model/Conteggi.h"
#include "model/Dati.h"
#include "model/SezioneCostruibile.h"

namespace {

std::tuple<std::int32_t, double, double> TagliArmatura() {
  const ARMATURA_PARATIA& a = ArmaturaParatia;
  return {a.nTratti, a.quote[0], a.quote[1]};
}

}  // namespace

TInfoArmatura::TInfoArmatura(QWidget* owner, FormSpec forma)
    : TZUForm(owner, std::move(forma)), tagliAperti_(TagliArmatura()) {}

FormRow TInfoArmatura::Taglio(int n, const std::string& gruppo, bool* var, std::function<void()> click) {
  return {.name = "ZUCheck" + std::to_string(n),
          .kind = kCheckRow,
          .label = {"Taglio " + std::to_string(n), "Cut " + std::to_string(n)},
          .var = var,
          .handler = std::move(click),
          .group = gruppo};
}

std::function<bool()> TInfoArmatura::AggiungiTaglio(int t, const std::string& gruppo, std::vector<FormRow>& rows) {
  if (t == 1) {
    rows.push_back(Taglio(1, gruppo, &taglio1, [this] { ZUCheck1Click(); }));
    return [this] { return taglio1; };
  }
  if (t == 2) {
    FormRow r = Taglio(2, gruppo, &taglio2, {});
    r.enabled = [this] { return taglio1; };
    rows.push_back(std::move(r));
    return [this] { return taglio2; };
  }
  // The first stretch has no cut before it, so no row is added and its fields are always enabled.
  return [] { return true; };
}

void TInfoArmatura::ImpostaTagli(bool primo, bool secondo) {
  taglio1 = primo;
  taglio2 = primo && secondo;
}

void TInfoArmatura::ZUCheck1Click() {
  // Switching cut 1 on changes nothing else; switching it off clears both the flag and the box of
  // cut 2, where that box exists.
  if (taglio1) return;
  taglio2 = false;
  if (auto* c = Control<TZUCheck>("ZUCheck2")) c->setChecked(false);
}

ClosingCheck TInfoArmatura::RegolaSezione() const {
  // The flags are read when the rule runs: no cut gives 1 stretch, cut 1 alone 2, both cuts 3.
  return ClosingRule([this] { return ImpedimentoParatiaTratti(1 + (taglio1 ? 1 : 0) + (taglio2 ? 1 : 0)); });
}

bool TInfoArmatura::CloseQuery() {
  ARMATURA_PARATIA& a = ArmaturaParatia;
  if (!taglio1) a.quote[0] = 0;
  if (!taglio2) a.quote[1] = 0;
  a.nTratti = 1 + (taglio1 ? 1 : 0) + (taglio2 ? 1 : 0);
  // As the reinforcement view lays them on a new cut: an untouched cut
  // leaves the limits as they are.
  if (TagliArmatura() != tagliAperti_) LimitiTratti(Dimensioni.altezzaTotale);
  return true;
}
