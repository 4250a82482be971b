#include "dialogs/input/U_frmdefpuntone.h"

#include <QLabel>
#include <QRadioButton>
#include <cmath>

#include "controls/Radiog.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmcomuni.h"
#include "foundation/Zu_utility.h"
#include "model/Puntoni.h"
#include "model/U_profilato.h"
#include "model/U_statusfile.h"
#include "model/U_stratigrafia.h"

namespace {

constexpr int kHelp = 229;
constexpr double kGradi = 0.017453292519943295;  // radians per degree
constexpr double kMassimo = 99999999;
constexpr std::int32_t kPerAngolo = 1;
// A derived value within this of the stored one is the same value computed
// another way (atan against atan2, hypot against a square root): the stored
// bits stay, so confirming a row unchanged leaves its record as it was.
constexpr double kArrotondamento = 1e-9;

void Deriva(double& campo, double valore) {
  if (std::abs(campo - valore) > kArrotondamento) campo = valore;
}

FormSpec Spec() {
  return {.name = "frmDefPuntone",
          .caption = {"Fila puntoni n° ", "Props row n° "},
          .kind = kItemDialog,
          .help = kHelp,
          .pages = {{"TsGeometria", {"Geometria", "Geometry"}},
                    {"TsCaratteristiche", {"Caratteristiche e Vincolo", "Property/constraint"}}},
          .groups = {{"GbMateriale", {"Materiale", "Material"}, "TsCaratteristiche"},
                     {"GbVincolo",
                      {" Vincolo appoggio in asse al puntone  ", " Support constraint on the prop axis "},
                      "TsCaratteristiche"}}};
}

}  // namespace

double InclinazionePuntone(double livello, double x, double y) {
  const double dy = y - livello;
  if (Millimetri(x) != 0) return std::atan(dy / x) / kGradi;
  return dy < 0 ? 90.0 : dy > 0 ? -90.0 : 0.0;
}

TfrmDefPuntone::TfrmDefPuntone(QWidget* owner, cFilePuntoni* fila, int index)
    : TZUForm(owner, Spec(), index), fila_(fila), aperta_(*fila) {
  cFilePuntoni& f = *fila;
  auto perCoordinate = [this] { return modo_ != kPerAngolo; };
  auto perAngolo = [this] { return modo_ == kPerAngolo; };
  auto geometria = [](const char* name, Texts label, double* var, double min, double max,
                      std::function<void()> onExit, std::function<bool()> enabled = {}) {
    return FormRow{.name = name, .label = std::move(label), .var = var, .min = min, .max = max,
                   .handler = std::move(onExit), .enabled = std::move(enabled), .page = "TsGeometria"};
  };
  auto sezione = [](const char* name, Texts label, double* var, TipoUnita unit, double max, const char* group = "") {
    return FormRow{.name = name, .label = std::move(label), .var = var, .unit = unit, .max = max,
                   .page = "TsCaratteristiche", .group = group};
  };
  const Texts doppioClic = {"Doppio click per calcolo y a terra"};
  Build({
      geometria("ZUEdit1", {"Ordinata fila", "Row ordinate"}, &f.Ordinata, -1000, 100,
                [this] { AngoloDaCoordinate(); }),
      geometria("ZUEdit2", {"Interasse", "Distance"}, &f.Interasse, 0, 10, [this] { ContaPuntoni(); }),
      geometria("ZUEdit13", {"Franco", "From the edge"}, &f.Franco, 0, 100, [this] { ContaPuntoni(); }),
      {.name = "RadioG3", .kind = kRadioRow, .var = &modo_,
       .items = {{"Coordinate punto appoggio", "Inclinazione e lunghezza"}, {"Position support", "Slope and length"}},
       .page = "TsGeometria"},
      geometria("ZUEdit3", {"Ascissa appoggio", "X support"}, &f.PuntoAppoggio.x, -1000, 100,
                [this] { AngoloDaCoordinate(); }, perCoordinate),
      geometria("ZUEdit4", {"Ordinata appoggio", "Y support"}, &f.PuntoAppoggio.y, -1000, 1000,
                [this] { AngoloDaCoordinate(); }, perCoordinate),
      geometria("ZUEdit10", {"Lunghezza", "Length"}, &f.Lunghezza, 0.1, 1000, [this] { CoordinateDaAngolo(); },
                perAngolo),
      {.name = "ZUEdit12", .label = {"Inclinazione [°]", "Slope  [°]"}, .var = &f.Inclinazione, .unit = UDIM,
       .min = -90, .max = 90, .handler = [this] { CoordinateDaAngolo(); }, .enabled = perAngolo,
       .page = "TsGeometria"},
      {.name = "RadioG1", .kind = kRadioRow, .label = {"Allineamento", "Alignment"}, .var = &f.Allineamento,
       .items = {{"CENTRATI", "SFALSATI"}, {"Centred", "Offset"}}, .columns = 2,
       .handler = [this] { ContaPuntoni(); }, .page = "TsGeometria"},
      {.name = "Panel3", .kind = kLabelRow, .page = "TsGeometria"},
      sezione("ZUEdit5", {"Area", "Area"}, &f.Area, AREA, 999999),
      sezione("ZUEdit6", {"Inerzia minima", "Inertia"}, &f.InerziaMinima, INERZIA, kMassimo),
      sezione("ZUEdit7", {"Modulo resistenza", "Resistance module"}, &f.ModuloResistenza, WRES, kMassimo),
      {.name = "Button4", .kind = kButtonRow, .label = {"Importa da sagomario >>", "Import from archive >>"},
       .handler = [this] { Button4Click(); }, .page = "TsCaratteristiche"},
      sezione("ZUEdit8", {"Modulo elastico", "Elastic module"}, &f.ModuloElastico, PRESS1, kMassimo, "GbMateriale"),
      sezione("ZUEdit9", {"Tensione di progetto", "Project stress"}, &f.TensioneProgetto, PRESS1, kMassimo,
              "GbMateriale"),
      {.name = "RadioG2", .kind = kRadioRow, .label = {"Tipo", " Type "}, .var = &tipoAppoggio_,
       .items = {{"Rigido", "Elastico                    Kg/cm"}, {"Rigid", "Elastic"}},
       .group = "GbVincolo"},
      // Every row confirmed here has a rigid support.
      {.name = "ZUEdit11", .var = &f.VincoloAppoggio.kTraslazione, .unit = UDIM, .decimals = 1, .max = 999999999,
       .enabled = [] { return false; }, .group = "GbVincolo"},
  });
  // Its small letter tells the count seen at opening from a recount.
  Control<QLabel>("Panel3")->setText(
      QString::fromStdString(Text({"N° puntoni ", "N° props "}) + std::to_string(f.NumeroPuntoni)));
  Radio("RadioG2")->findChild<QRadioButton*>(QStringLiteral("item1"))->setEnabled(false);
  for (const char* label : {"lblZUEdit4", "lblZUEdit12"}) {
    Control(label)->setToolTip(QString::fromStdString(doppioClic.it));
    AlDoppioClic(Control(label), [this] { Label4DblClick(); });
  }
}

void TfrmDefPuntone::AngoloDaCoordinate() {
  cFilePuntoni& f = *fila_;
  Deriva(f.Inclinazione, InclinazionePuntone(f.Ordinata, f.PuntoAppoggio.x, f.PuntoAppoggio.y));
  Deriva(f.Lunghezza, std::hypot(f.PuntoAppoggio.x, f.PuntoAppoggio.y - f.Ordinata));
  Edit("ZUEdit10")->Revert();
  Edit("ZUEdit12")->Revert();
}

void TfrmDefPuntone::CoordinateDaAngolo() {
  cFilePuntoni& f = *fila_;
  Deriva(f.PuntoAppoggio.x, -std::cos(f.Inclinazione * kGradi) * f.Lunghezza);
  Deriva(f.PuntoAppoggio.y, f.Ordinata - std::sin(f.Inclinazione * kGradi) * f.Lunghezza);
  Edit("ZUEdit3")->Revert();
  Edit("ZUEdit4")->Revert();
}

void TfrmDefPuntone::Label4DblClick() {
  if (!CommitAll()) return;
  fila_->PuntoAppoggio.y = GetQuotaProfilo(fila_->PuntoAppoggio.x);
  Edit("ZUEdit4")->Revert();
  AngoloDaCoordinate();
}

void TfrmDefPuntone::ContaPuntoni() {
  fila_->CalcolaNumeroPuntoni();
  Control<QLabel>("Panel3")->setText(
      QString::fromStdString(Text({"N° Puntoni ", "N° props "}) + std::to_string(fila_->NumeroPuntoni)));
}

void TfrmDefPuntone::Button4Click() {
  cProfilato profilo;
  if (!ImportaProfilato(CartellaLavoro, kFileProfiloPuntone, profilo)) return;
  const ProfiloPuntone dati = DatiPuntone(profilo);
  fila_->Area = dati.area;
  fila_->InerziaMinima = dati.inerzia;
  fila_->ModuloResistenza = dati.modulo;
  for (const char* edit : {"ZUEdit5", "ZUEdit6", "ZUEdit7"}) Edit(edit)->Revert();
}

bool TfrmDefPuntone::CloseQuery() {
  cFilePuntoni& f = *fila_;
  // The support kind always opens rigid: a row stored with an elastic
  // support (read from a file) keeps it until the user edits the row.
  const bool modificata = !f.IsEqual(aperta_);
  if (modo_ == kPerAngolo)
    CoordinateDaAngolo();
  else
    AngoloDaCoordinate();
  if (tipoAppoggio_ == 0 && modificata) f.VincoloAppoggio.kTraslazione = 0;
  f.VincoloAppoggio.quota = f.PuntoAppoggio.y;
  f.CalcolaNumeroPuntoni();
  return true;
}
