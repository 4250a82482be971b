/*
 * Lets the user pick a soil number for one layer and edit that layer's water, writing straight
 * into the caller's variables and the surface record. Typing a number and stepping with the arrows
 * both end in MostraTerreno, which looks the soil up again and refreshes the two labels and the
 * sample. The water rows depend on RegolaFalda, and each pressure also on the check box of its own
 * side.
 */
#include "dialogs/input/U_frmassegnaterreno.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "controls/Zuedit.h"
#include "dialogs/input/CampioneTerreno.h"
#include "dialogs/input/U_frmcomuni.h"
#include "foundation/Zu_formato.h"
#include "foundation/Zu_unita.h"
#include "model/Dati.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/U_gestionefasi.h"

namespace {

bool RegolaFalda() {
  return !Lavoro.falda && Lavoro.tipoProblema == PROBLEMA_VERIFICA && FindFase(FASE_FALDA_STRATI, -1) < 0;
}

std::string ConUnita(double valore, TipoUnita unita, int decimali) {
  return FormatInUnit(valore, unita, decimali) + " " + UnitSymbol(unita);
}

}  // namespace

TfrmAssegnaTerreno::TfrmAssegnaTerreno(QWidget* owner, std::int32_t* stesso, int strato, std::int32_t* numero)
    : TZUForm(owner,
              {.name = "frmAssegnaTerreno",
               .caption = {"Assegna caratteristiche strato nr.", "Set features layer nr."},
               .kind = kItemDialog,
               .help = 178,
               .helpButton = false,
               .groups = {{"GbTerreno", {}}},
               .flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint},
              strato),
      numero_(numero),
      numeroMassimo_(std::max(1, Terreni.Count())) {
  // The rows and the enabling lambdas keep addresses inside this surface, so Superfici must not
  // move its elements while the window is open.
  cSUPERFICIE& s = Superfici[strato];
  Build({
      {.name = "ZUEdit1", .label = {"Terreno n°", "Terreno n°"}, .var = numero_, .unit = UDIM,
       .min = 1, .pmax = &numeroMassimo_, .handler = [this] { MostraTerreno(); },
       .hint = {"Assegna terreno", "Assegna terreno"}},
      {.name = "Label1", .kind = kLabelRow, .group = "GbTerreno"},
      {.name = "Label2", .kind = kLabelRow, .group = "GbTerreno"},
      {.name = "Shape1", .kind = kCustomRow, .group = "GbTerreno",
       .make =
           [this](QWidget* parent) {
             // Set while Build runs: MostraTerreno uses this pointer and must not be called before
             // then.
             campione_ = new TCampioneTerreno(parent);
             campione_->setFixedSize(80, 24);
             return campione_;
           }},
      {.name = "ZUCheck2", .kind = kCheckRow,
       .label = {"Assegna uguale terreno a monte e a valle", "Equal soil retained/downstream"}, .var = stesso},
      {.name = "ZUCheck1", .kind = kCheckRow, .label = {"Strato di monte  in Falda", "Retained layer with water"},
       .var = &s.FaldaMonte, .enabled = RegolaFalda},
      {.name = "ZUEdit2", .label = {"Pressione sommitale strato", "Top layer pressure"}, .var = &s.PressioneMonte,
       .unit = PRESS2, .max = 999999999, .enabled = [&s] { return RegolaFalda() && s.FaldaMonte; }},
      {.name = "ZUCheck3", .kind = kCheckRow, .label = {"Strato di valle  in Falda", "Downstream layer with water"},
       .var = &s.FaldaValle, .enabled = RegolaFalda},
      {.name = "ZUEdit3", .label = {"Pressione sommitale strato", "Top layer pressure"}, .var = &s.PressioneValle,
       .unit = PRESS2, .max = 999999999, .enabled = [&s] { return RegolaFalda() && s.FaldaValle; }},
  });
  AggiungiFrecce(Edit("ZUEdit1"), "UpDown2", [this](int verso) { Passo(verso); });
  // Esc goes through reject(), which confirms; "Annulla" alone cancels.
  Button("btAccetta")->setFocusPolicy(Qt::StrongFocus);
  Button("btAccetta")->setFocus();
  MostraTerreno();
}

// The number stays between 1 and the count of soils: with 5 soils, a step of +1 from 5 gives 6 and
// is clamped back to 5. An empty list counts as one, which keeps the clamp's bounds in order.
void TfrmAssegnaTerreno::Passo(int verso) {
  TZUEdit* edit = Edit("ZUEdit1");
  *numero_ = std::clamp(*numero_ + verso, 1, std::max(1, Terreni.Count()));
  // The step changed the bound variable directly, so the edit has to be told to show it.
  edit->Aggiorna();
  MostraTerreno();
}

void TfrmAssegnaTerreno::MostraTerreno() {
  // The number counts from 1 and the soil list from 0. When there is no such soil, the labels and
  // the sample keep what they showed before.
  const TERRENOBASE* t = GetTerreno(*numero_ - 1);
  if (!t) return;
  Control<QLabel>("Label1")->setText(QString::fromStdString(Text({"Descrizione:", "Name"}) + " " + t->nome));
  Control<QLabel>("Label2")->setText(QString::fromStdString(
      ConUnita(t->gamma, PESO, 0) + "   " + ConUnita(t->gammaSat, PESO, 0) + "   " + FormatInUnit(t->phi, UDIM, 0) +
      " °   c = " + ConUnita(t->c, PRESS1, 3)));
  campione_->Imposta(t->colore, t->stile);
}
