/*
 * Edits one soil record in place: unit weights, strength parameters as characteristic, minimum and
 * mean values, Bustamante-Doix data, and the colour and pattern of its swatch. The rows are bound
 * to the fields of the record passed in, so handlers and closing checks read the current values
 * straight from it. Code that changes a field itself must then refresh the edit showing it, which
 * is why the handlers end with Aggiorna or Imposta. Closing passes through the two rules given to
 * Build and through CloseQuery, which has the last fs values copied once the record is accepted.
 */
#include "dialogs/input/U_frmdefterreno2.h"

#include <QEvent>
#include <array>

#include "controls/Zu_runner.h"
#include "controls/Zuedit.h"
#include "dialogs/input/CampioneTerreno.h"
#include "dialogs/input/Impaginazione.h"
#include "dialogs/input/U_frmcoloreterreno.h"
#include "foundation/Zu_help.h"
#include "model/SezioneCostruibile.h"
#include "model/Terreno.h"
#include "platform/DataChange.h"
#include "platform/Tsymbol.h"
#include "section/ui/U_frmcalcolobd.h"

namespace {

// The rows of the strength table: the characteristic value's edit and the
// minimum's and mean's, whose double click copies the characteristic one.
struct RigaParametri {
  const char* caratteristico;
  const char* minimo;
  const char* medio;
};
// The order is phi, delta, c, ca and must match the table in CopiaCaratteristico, since the
// position found here is used as the row index there. A row added or moved in one has to be added
// or moved in the other.
constexpr std::array<RigaParametri, 4> kRighe = {{{"ZUEdit4", "ZUEdit7", "ZUEdit10"},
                                                  {"ZUEdit5", "ZUEdit8", "ZUEdit11"},
                                                  {"ZUEdit6", "ZUEdit9", "ZUEdit12"},
                                                  {"ZUEdit14", "ZUEdit15", "ZUEdit18"}}};
// The edits on bdCar[0] and fs[0] to fs[2], the ones refreshed after the Bustamante-Doix
// calculation.
constexpr const char* kEditBD[] = {"ZUEdit13", "ZUEdit16", "ZUEdit20", "ZUEdit24"};

const Texts kHintAdesione{"Usata SOLO nel calcolo della portanza", "Usata SOLO nel calcolo della portanza"};

FormSpec Spec() {
  return {.name = "frmDefTerreno2",
          .caption = {"Terreno nr. ", "Soil nr. "},
          .kind = kItemDialog,
          .help = 217,
          .groups = {{"GbParametri", {}},
                     {"GbBD", {" Per calcolo tiranti con il metodo di Bustamante-Doix  ", "Bustamante-Doix Parameters"}},
                     {"GbColore", {"Colore", "Color"}}}};
}

// At 90° and past it the earth-pressure coefficients of the soil mean nothing.
ClosingCheck RegolaAttrito(const TERRENOBASE* t) {
  // The rule holds the pointer, not a copy of the angle, so it judges the value present when it is
  // evaluated. The record must therefore outlive the dialog.
  return {.holds = [t] { return t->IsAttritoValido() != 0; },
          .message = {"L'angolo di attrito deve essere minore di 90°", "The friction angle must be less than 90°"}};
}

// A bulb narrower than its hole would give an anchor's bond less grout
// than its drilling: the same rule as an anchor type's expansion.
ClosingCheck RegolaEspansione(const TERRENOBASE* t) {
  return ClosingRule([t] { return ImpedimentoEspansione(t->bdCar[0]); });
}

FormRow Intestazione(const char* nome, Texts testo, const char* gruppo, int colonna) {
  return {.name = nome, .kind = kLabelRow, .label = std::move(testo), .group = gruppo, .column = colonna};
}

// Columns 0, 1 and 2 hold the characteristic, minimum and mean values. The edits of columns 1 and
// 2 pass an empty label, the row's name being given in column 0.
FormRow Angolo(const char* nome, Texts etichetta, double* var, int colonna) {
  return {.name = nome, .label = std::move(etichetta), .var = var, .unit = UDIM, .group = "GbParametri",
          .column = colonna};
}

FormRow Pressione(const char* nome, Texts etichetta, double* var, int decimali, const char* gruppo, int colonna,
                  Texts hint = {}) {
  return {.name = nome, .label = std::move(etichetta), .var = var, .unit = PRESS1, .decimals = decimali,
          .hint = std::move(hint), .group = gruppo, .column = colonna};
}

}  // namespace

// Tells which change message an edit calls for: MSG_DATACNG when EqualTerreno finds the two
// records equal, kDataChangeAll otherwise.
int CambioTerreno(const TERRENOBASE& prima, const TERRENOBASE& dopo) {
  return EqualTerreno(prima, dopo, 0) ? int(MSG_DATACNG) : kDataChangeAll;
}

TfrmDefTerreno2::TfrmDefTerreno2(QWidget* owner, int indice, TERRENOBASE* terreno)
    : TZUForm(owner, Spec(), indice), terreno_(terreno) {
  TERRENOBASE& t = *terreno_;
  const Texts caratteristici{"Caratteristici", " "};
  const std::string alfa = SymbolText("a");
  Build({
      {.name = "ZUEdit1", .label = {"Descrizione terreno", "Description"}, .var = &t.nome},
      {.name = "ZUEdit2", .label = {"Peso di volume", "Unit weight natural"}, .var = &t.gamma, .unit = PESO,
       .max = 100000},
      {.name = "ZUEdit3", .label = {"Peso di volume saturo", "Unit weight total"}, .var = &t.gammaSat, .unit = PESO,
       .min = 1000, .max = 100000},
      Intestazione("Label20", {" ", " "}, "GbParametri", 0),
      Intestazione("Label1", caratteristici, "GbParametri", 0),
      {.name = "ZUEdit4", .label = {"Angolo d'attrito [°]", "Friction angle"}, .var = &t.phi, .unit = UDIM,
       .handler = [this] { ZUEdit4Exit(); }, .group = "GbParametri"},
      Angolo("ZUEdit5", {"Angolo d'attrito terreno-paratia [°]", "Soil/wall friction angle"}, &t.delta, 0),
      Pressione("ZUEdit6", {"Coesione", "Soil cohesion"}, &t.c, 3, "GbParametri", 0),
      Pressione("ZUEdit14", {"Adesione", "Adesione"}, &t.ca, 3, "GbParametri", 0, kHintAdesione),
      Intestazione("Label21", {"Per calcolo tiranti e portanza (N.T.C.)", "Anchor analysis with NTC"}, "GbParametri",
                   1),
      Intestazione("Label2", {"Minimi", "Minimum"}, "GbParametri", 1),
      Angolo("ZUEdit7", {}, &t.phiMin, 1),
      Angolo("ZUEdit8", {}, &t.deltaMin, 1),
      Pressione("ZUEdit9", {}, &t.cMin, 3, "GbParametri", 1),
      Pressione("ZUEdit15", {}, &t.caMin, 3, "GbParametri", 1, kHintAdesione),
      Intestazione("Label22", {" ", " "}, "GbParametri", 2),
      Intestazione("Label3", {"Medi", "Average"}, "GbParametri", 2),
      Angolo("ZUEdit10", {}, &t.phiMed, 2),
      Angolo("ZUEdit11", {}, &t.deltaMed, 2),
      Pressione("ZUEdit12", {}, &t.cMed, 3, "GbParametri", 2),
      Pressione("ZUEdit18", {}, &t.caMed, 3, "GbParametri", 2, kHintAdesione),
      Intestazione("Label4", caratteristici, "GbBD", 0),
      Pressione("ZUEdit16", {"Tensione tangenziale (fs)", "Shear stress"}, &t.fs[0], 4, "GbBD", 0),
      {.name = "ZUEdit13",
       .label = {"Coeff. di espansione laterale (" + alfa + ")", "Lateral expansion coefficient (" + alfa + ")"},
       .var = &t.bdCar[0], .unit = UDIM, .group = "GbBD"},
      {.name = "Button4", .kind = kButtonRow, .label = {"Calcola", "Set"}, .handler = [this] { Button4Click(); },
       .group = "GbBD"},
      Intestazione("Label5", {"Per calcolo tiranti (N.T.C.) - Minimi", "Anchor analysis with NTC - Minimum"}, "GbBD",
                   1),
      Pressione("ZUEdit20", {}, &t.fs[1], 4, "GbBD", 1),
      Intestazione("Label6", {"Medi", "Average"}, "GbBD", 2),
      Pressione("ZUEdit24", {}, &t.fs[2], 4, "GbBD", 2),
      {.name = "Shape1", .kind = kCustomRow, .group = "GbColore",
       .make = [this](QWidget* parent) {
         // The swatch exists only once Build has run this, so its first colouring comes after
         // Build.
         campione_ = new TCampioneTerreno(parent);
         campione_->setFixedSize(80, 24);
         campione_->OnClick = [this] { Shape1Click(); };
         return campione_;
       }},
  }, {RegolaAttrito(terreno), RegolaEspansione(terreno)});
  AllargaEdit(this);
  // One less than kNomeSize, so a typed name never fills the whole size.
  Edit("ZUEdit1")->setMaxLength(int(TERRENOBASE::kNomeSize) - 1);
  // Only the minimum and mean edits are watched; a double click on a characteristic edit keeps its
  // normal effect.
  for (const RigaParametri& r : kRighe)
    for (const char* nome : {r.minimo, r.medio}) Edit(nome)->installEventFilter(this);
  campione_->Imposta(t.colore, t.stile);
}

// Runs on the friction angle's edit. A wall friction angle larger than the new soil friction angle
// is reset to zero, not lowered to it: with delta 20, changing phi from 30 to 18 gives delta 0,
// while changing it to 20 leaves delta at 20.
void TfrmDefTerreno2::ZUEdit4Exit() {
  if (terreno_->phi < terreno_->delta) {
    terreno_->delta = 0;
    Edit("ZUEdit5")->Aggiorna();
  }
}

// Overwrites both the minimum and the mean of the row, whichever of the two was clicked. `riga`
// must be 0 to 3, as it indexes both tables unchecked.
void TfrmDefTerreno2::CopiaCaratteristico(int riga) {
  TERRENOBASE& t = *terreno_;
  const std::array<std::array<double*, 3>, 4> valori = {{{&t.phi, &t.phiMin, &t.phiMed},
                                                         {&t.delta, &t.deltaMin, &t.deltaMed},
                                                         {&t.c, &t.cMin, &t.cMed},
                                                         {&t.ca, &t.caMin, &t.caMed}}};
  const auto& v = valori[std::size_t(riga)];
  *v[1] = *v[2] = *v[0];
  Edit(kRighe[std::size_t(riga)].minimo)->Aggiorna();
  Edit(kRighe[std::size_t(riga)].medio)->Aggiorna();
}

// Finds the row by the edit's object name, which must stay equal to the name in kRighe. A double
// click on ZUEdit8 matches row 1, so delta is copied to deltaMin and deltaMed.
bool TfrmDefTerreno2::eventFilter(QObject* oggetto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonDblClick)
    for (std::size_t i = 0; i < kRighe.size(); ++i)
      if (oggetto->objectName() == QLatin1String(kRighe[i].minimo) ||
          oggetto->objectName() == QLatin1String(kRighe[i].medio)) {
        CopiaCaratteristico(int(i));
        // Consumes the event, so the edit does not also act on the double click, for instance by
        // selecting a word.
        return true;
      }
  return TZUForm::eventFilter(oggetto, evento);
}

void TfrmDefTerreno2::Button4Click() {
  // The calculation dialog works on this same record; on cancel neither the copy nor the refresh
  // is done.
  if (RunModalDialog([this] { return new TfrmCalcoloBD(this, terreno_); }) == mrCancel) return;
  terreno_->CopiaFsInBD();
  // Refreshed after CopiaFsInBD, so the edits show the record as it stands when both steps are
  // over.
  for (const char* nome : kEditBD) Edit(nome)->Aggiorna();
}

// The colour dialog receives pointers to the two fields and its result is not examined: the swatch
// is redrawn from whatever the record then holds.
void TfrmDefTerreno2::Shape1Click() {
  RunModalDialog([this] { return new TfrmColoreTerreno(this, &terreno_->stile, &terreno_->colore); });
  campione_->Imposta(terreno_->colore, terreno_->stile);
}

// A text from CheckTerreno is shown and keeps the dialog open; null means the record is accepted.
bool TfrmDefTerreno2::CloseQuery() {
  if (const char* rifiuto = CheckTerreno(*terreno_)) {
    MsgOk(rifiuto, "");
    return false;
  }
  // Needed here as well as after the calculation, because the fs edits can be typed by hand and
  // have no handler that makes this copy.
  terreno_->CopiaFsInBD();
  return true;
}
