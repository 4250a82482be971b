/*
 * Edits one load on the ground profile in the caller's record, uphill or downhill of the wall. Two
 * buttons stretch a distributed load over its whole side or over the profile segment under its
 * midpoint, choosing the side from the signs of its ends. Ascisse is the single way the code here
 * moves both ends, so record and edits stay together. CloseQuery first checks the ends of a
 * distributed load, then asks ImpedimentoCaricoProfilo about either type.
 */
#include "dialogs/input/U_frmdefcaricoprof.h"

#include "controls/Zuedit.h"
#include "dialogs/input/U_frmcomuni.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_utility.h"
#include "model/Carico.h"
#include "model/Dati.h"
#include "model/U_check.h"

namespace {

constexpr int kHelp = 301;
constexpr double kAscissa = 100;
constexpr double kMassimo = 99999999;
// The far end of a downhill load stops this short of the wall.
constexpr double kFineValle = -0.01;

FormSpec Spec() {
  return {.name = "frmDefCaricoProf",
          .caption = {"Carico profilo"},
          .kind = kItemDialog,
          .help = kHelp,
          .pages = {{"TsConcentrato", {"Definisci"}}, {"TsDistribuito", {"Definisci"}}},
          .groups = {{"GbEstendi", {"Estendi carico", "Extend load"}, "TsDistribuito"}}};
}

// The first segment (i, i + 1) of `profilo` with x(i) <= c <= x(i + 1); -1 when none.
int SegmentoSotto(const cPolilinea& profilo, double c) {
  // Stopping at i + 1 keeps both points in range, so an empty or one-point profile gives -1. A
  // point shared by two segments goes to the first: with x at 0, 5 and 12, c = 5 gives 0.
  for (int i = 0; i + 1 < profilo.Count(); ++i)
    if (profilo.Get(i).x <= c && c <= profilo.Get(i + 1).x) return i;
  return -1;
}

}  // namespace

TfrmDefCaricoProf::TfrmDefCaricoProf(QWidget* owner, CARICO* carico)
    : TZUForm(owner, Spec()), carico_(carico), xiIniziale_(carico->p1.x), xfIniziale_(carico->p2.x) {
  CARICO& c = *carico;
  Build({
      {.name = "rgTipo", .kind = kRadioRow, .label = {"Tipo ", "Type"}, .var = &c.tipo,
       .items = {{"Concentrato", "Distribuito"}}, .columns = 2, .handler = [this] { RgTipoClick(); }},
      {.name = "ZUEdit1", .label = {"Ascissa", "X"}, .var = &c.punto.x, .min = -kAscissa, .max = kAscissa,
       .page = "TsConcentrato"},
      {.name = "ZUEdit2", .label = {"Componente verticale", "Vertical component"}, .var = &c.fy, .unit = FORZA1,
       .max = kMassimo, .page = "TsConcentrato"},
      {.name = "ZUEdit3", .label = {"Componente orizzontale", "Horizzontal component"}, .var = &c.fx, .unit = FORZA1,
       .min = -kMassimo, .max = kMassimo, .page = "TsConcentrato"},
      {.name = "ZUEdit4", .label = {"Ascissa iniziale", "X first"}, .var = &c.p1.x, .min = -kAscissa,
       .max = kAscissa, .page = "TsDistribuito"},
      {.name = "ZUEdit5", .label = {"Ascissa finale", "X last"}, .var = &c.p2.x, .min = -kAscissa, .max = kAscissa,
       .page = "TsDistribuito"},
      {.name = "ZUEdit6", .label = {"Valore iniziale", "First value"}, .var = &c.q1, .unit = QAREA, .max = kMassimo,
       .page = "TsDistribuito"},
      {.name = "ZUEdit7", .label = {"Valore finale", "Last value"}, .var = &c.q2, .unit = QAREA, .max = kMassimo,
       .page = "TsDistribuito"},
      {.name = "sbestendi", .kind = kButtonRow, .label = {"|\u25C4 \u25BA|"}, .handler = [this] { SbestendiClick(); },
       .hint = {"Estendi carico profilo"}, .group = "GbEstendi"},
      {.name = "sbtratto", .kind = kButtonRow, .label = {"\u25C4 \u25BA"}, .handler = [this] { SbtrattoClick(); },
       .hint = {"Estendi carico tratto"}, .group = "GbEstendi", .column = 1},
  });
}

void TfrmDefCaricoProf::RgTipoClick() { MostraTipoCarico(*this, carico_->IsConcentrato() != 0); }

void TfrmDefCaricoProf::Ascisse(double xi, double xf) {
  // The record must be written before the edits are reverted, as they read their text from it.
  carico_->p1.x = xi;
  carico_->p2.x = xf;
  Edit("ZUEdit4")->Revert();
  Edit("ZUEdit5")->Revert();
}

void TfrmDefCaricoProf::SbestendiClick() {
  const CARICO& c = *carico_;
  // An end on the wall itself still counts as downhill: -8 to 0 takes the downhill profile. An
  // empty profile leaves the load as it is.
  if (c.p1.x < 0 && c.p2.x <= 0) {
    // Abscissas grow along a profile, so the farthest downhill point is the first, while the
    // farthest uphill point is the last.
    if (ProfiloValle.Count() > 0) Ascisse(ProfiloValle.Get(0).x, 0);
  } else if (ProfiloMonte.Count() > 0) {
    Ascisse(0, ProfiloMonte.Last().x);
  }
}

// A midpoint beyond the ends of the profile on its side lies under no
// segment: the load is left as it is.
void TfrmDefCaricoProf::SbtrattoClick() {
  const CARICO& c = *carico_;
  const double centro = (c.p1.x + c.p2.x) * 0.5;
  const bool valle = c.p1.x < 0 && c.p2.x < 0;
  const cPolilinea& profilo = valle ? ProfiloValle : ProfiloMonte;
  // Two points make one segment, so the command for the whole side does the work.
  if (profilo.Count() == 2) {
    SbestendiClick();
    return;
  }
  // Covers the gap between the last downhill point and the wall, where no segment lies. With that
  // point at -0.5, a load from -0.4 to -0.2 has its midpoint at -0.3 and becomes -0.5 to -0.01.
  if (valle && profilo.Count() > 0 && centro >= profilo.Last().x) {
    Ascisse(profilo.Last().x, kFineValle);
    return;
  }
  const int i = SegmentoSotto(profilo, centro);
  // With points at 0, 4 and 10, a load from 5 to 7 has its midpoint at 6 and becomes 4 to 10.
  if (i >= 0) Ascisse(profilo.Get(i).x, profilo.Get(i + 1).x);
}

bool TfrmDefCaricoProf::CloseQuery() {
  const CARICO& c = *carico_;
  // A concentrated load has no ends to compare and skips this test.
  if (!c.IsConcentrato() && !AscisseAmmesse()) return false;
  // Off the ground, refused here rather than once the dialog has closed,
  // so that what was typed stays.
  if (const std::optional<Impedimento> i = ImpedimentoCaricoProfilo(c)) {
    MsgOk(i->Testo(), "");
    return false;
  }
  return true;
}

bool TfrmDefCaricoProf::AscisseAmmesse() {
  const CARICO& c = *carico_;
  const std::int32_t xi = Millimetri(c.p1.x), xf = Millimetri(c.p2.x);
  const char* messaggio = nullptr;
  // An end at zero belongs to either side: 0 to 5 and -5 to 0 pass, -3 to 4 does not. The order
  // test comes last, so it sees ends that are distinct and on one side.
  if ((xi < 0 && xf > 0) || (xi > 0 && xf < 0))
    messaggio = "Ascisse non corrette!";
  else if (xi == xf)
    messaggio = "Ascisse coincidenti!";
  else if (xi > xf)
    messaggio = "Ascissa finale inferiore all'ascissa iniziale!";
  if (!messaggio) return true;
  MsgOk(messaggio, "");
  // Both ends go back, including one that was typed correctly.
  Ascisse(xiIniziale_, xfIniziale_);
  return false;
}
