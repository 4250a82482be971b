#include "dialogs/input/U_frmdefpuntone.h"

#include <QLabel>
#include <QRadioButton>
#include <cmath>

#include "controls/Radiog.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmcomuni.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_utility.h"
#include "model/CampiSezioni.h"
#include "model/Puntoni.h"
#include "model/SezioneCostruibile.h"
#include "model/U_check.h"
#include "model/U_profilato.h"
#include "model/U_statusfile.h"
#include "model/U_stratigrafia.h"

namespace {

constexpr int kHelp = 229;
constexpr double kGradi = 0.017453292519943295;  // radians per degree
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

TfrmDefPuntone::TfrmDefPuntone(QWidget* owner, cFilePuntoni* fila, int index)
    : TZUForm(owner, Spec(), index), fila_(fila), index_(index), aperta_(*fila) {
  cFilePuntoni& f = *fila;
  auto perCoordinate = [this] { return modo_ != kPerAngolo; };
  auto perAngolo = [this] { return modo_ == kPerAngolo; };
  const Texts doppioClic = {"Doppio click per calcolo y a terra"};
  Build({
      {.name = "ZUEdit1", .label = {"Ordinata fila", "Row ordinate"}, .var = &f.Ordinata, .min = -1000,
       .handler = [this] { AngoloDaCoordinate(); }, .page = "TsGeometria"},
      {.name = "ZUEdit2", .label = {"Interasse", "Distance"}, .var = &f.Interasse,
       .min = limiti::kInterassePuntoni.minimo, .max = limiti::kInterassePuntoni.massimo,
       .handler = [this] { ContaPuntoni(); }, .page = "TsGeometria"},
      {.name = "ZUEdit13", .label = {"Franco", "From the edge"}, .var = &f.Franco,
       .handler = [this] { ContaPuntoni(); }, .page = "TsGeometria"},
      {.name = "RadioG3", .kind = kRadioRow, .var = &modo_,
       .items = {{"Coordinate punto appoggio", "Inclinazione e lunghezza"}, {"Position support", "Slope and length"}},
       .page = "TsGeometria"},
      {.name = "ZUEdit3", .label = {"Ascissa appoggio", "X support"}, .var = &f.PuntoAppoggio.x, .min = -1000,
       .handler = [this] { AngoloDaCoordinate(); }, .enabled = perCoordinate, .page = "TsGeometria"},
      {.name = "ZUEdit4", .label = {"Ordinata appoggio", "Y support"}, .var = &f.PuntoAppoggio.y, .min = -1000,
       .max = 1000, .handler = [this] { AngoloDaCoordinate(); }, .enabled = perCoordinate, .page = "TsGeometria"},
      {.name = "ZUEdit10", .label = {"Lunghezza", "Length"}, .var = &f.Lunghezza,
       .min = limiti::kLunghezzaPuntone.minimo, .max = limiti::kLunghezzaPuntone.massimo,
       .handler = [this] { CoordinateDaAngolo(); }, .enabled = perAngolo, .page = "TsGeometria"},
      {.name = "ZUEdit12", .label = {"Inclinazione [°]", "Slope  [°]"}, .var = &f.Inclinazione, .unit = UDIM,
       .min = limiti::kInclinazionePuntone.minimo, .max = limiti::kInclinazionePuntone.massimo,
       .handler = [this] { CoordinateDaAngolo(); }, .enabled = perAngolo,
       .page = "TsGeometria"},
      {.name = "RadioG1", .kind = kRadioRow, .label = {"Allineamento", "Alignment"}, .var = &f.Allineamento,
       .items = {{"CENTRATI", "SFALSATI"}, {"Centred", "Offset"}}, .columns = 2,
       .handler = [this] { ContaPuntoni(); }, .page = "TsGeometria"},
      {.name = "Panel3", .kind = kLabelRow, .page = "TsGeometria"},
      {.name = "ZUEdit5", .label = {"Area", "Area"}, .var = &f.Area, .unit = AREA,
       .min = limiti::kAreaPuntone.minimo, .max = limiti::kAreaPuntone.massimo, .page = "TsCaratteristiche"},
      {.name = "ZUEdit6", .label = {"Inerzia minima", "Inertia"}, .var = &f.InerziaMinima, .unit = INERZIA,
       .min = limiti::kInerziaPuntone.minimo, .max = limiti::kInerziaPuntone.massimo, .page = "TsCaratteristiche"},
      {.name = "ZUEdit7", .label = {"Modulo resistenza", "Resistance module"}, .var = &f.ModuloResistenza,
       .unit = WRES, .min = limiti::kModuloPuntone.minimo, .max = limiti::kModuloPuntone.massimo,
       .page = "TsCaratteristiche"},
      {.name = "Button4", .kind = kButtonRow, .label = {"Importa da sagomario >>", "Import from archive >>"},
       .handler = [this] { Button4Click(); }, .page = "TsCaratteristiche"},
      {.name = "ZUEdit8", .label = {"Modulo elastico", "Elastic module"}, .var = &f.ModuloElastico, .unit = PRESS1,
       .min = limiti::kElasticoPuntone.minimo, .max = limiti::kElasticoPuntone.massimo, .group = "GbMateriale"},
      {.name = "ZUEdit9", .label = {"Tensione di progetto", "Project stress"}, .var = &f.TensioneProgetto,
       .unit = PRESS1, .min = limiti::kTensionePuntone.minimo, .max = limiti::kTensionePuntone.massimo,
       .group = "GbMateriale"},
      {.name = "RadioG2", .kind = kRadioRow, .label = {"Tipo", " Type "}, .var = &tipoAppoggio_,
       .items = {{"Rigido", "Elastico                    Kg/cm"}, {"Rigid", "Elastic"}},
       .group = "GbVincolo"},
      // Every row confirmed here has a rigid support.
      {.name = "ZUEdit11", .var = &f.VincoloAppoggio.kTraslazione, .unit = UDIM, .decimals = 1, .max = 999999999,
       .enabled = [] { return false; }, .group = "GbVincolo"},
  },
        {ClosingRule([this] { return ImpedimentoPuntone(*fila_, index_ + 1); }),
         // A row of the list is put in place by its phases no deeper than
         // the excavation has reached; a new one has no phase yet.
         ClosingRule([this] {
           const bool delElenco = index_ >= 0 && std::size_t(index_) < FilePuntoni.size() &&
                                  fila_ == &FilePuntoni[std::size_t(index_)];
           return delElenco ? ImpedimentoFasePuntone(*fila_, index_) : std::nullopt;
         })});
  // Its small letter tells the count seen at opening from a recount.
  Control<QLabel>("Panel3")->setText(
      QString::fromStdString(Text({"N° puntoni ", "N° props "}) + std::to_string(f.NumeroPuntoni)));
  Radio("RadioG2")->findChild<QRadioButton*>(QStringLiteral("item1"))->setEnabled(false);
  for (const char* label : {"lblZUEdit4", "lblZUEdit12"}) {
    Control(label)->setToolTip(QString::fromStdString(doppioClic.it));
    AlDoppioClic(Control(label), [this] { Label4DblClick(); });
  }
}

// What the row's level and support give, or the slope and length as the
// row was opened when they are given back as they were: a value changed and
// typed back changes nothing, not even by the last bits of a derivation.
void TfrmDefPuntone::AngoloDaCoordinate() {
  cFilePuntoni& f = *fila_;
  if (f.Ordinata == aperta_.Ordinata && f.PuntoAppoggio == aperta_.PuntoAppoggio) {
    f.Inclinazione = aperta_.Inclinazione;
    f.Lunghezza = aperta_.Lunghezza;
  } else {
    Deriva(f.Inclinazione, InclinazionePuntone(f.Ordinata, f.PuntoAppoggio.x, f.PuntoAppoggio.y));
    Deriva(f.Lunghezza, std::hypot(f.PuntoAppoggio.x, f.PuntoAppoggio.y - f.Ordinata));
  }
  Edit("ZUEdit10")->Revert();
  Edit("ZUEdit12")->Revert();
}

void TfrmDefPuntone::CoordinateDaAngolo() {
  cFilePuntoni& f = *fila_;
  if (f.Ordinata == aperta_.Ordinata && f.Inclinazione == aperta_.Inclinazione && f.Lunghezza == aperta_.Lunghezza) {
    f.PuntoAppoggio = aperta_.PuntoAppoggio;
  } else {
    Deriva(f.PuntoAppoggio.x, -std::cos(f.Inclinazione * kGradi) * f.Lunghezza);
    Deriva(f.PuntoAppoggio.y, f.Ordinata - std::sin(f.Inclinazione * kGradi) * f.Lunghezza);
  }
  Edit("ZUEdit3")->Revert();
  Edit("ZUEdit4")->Revert();
}

void TfrmDefPuntone::Label4DblClick() {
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
  // Held to this window's limits and to the row's rule, as a typed profile is.
  const std::optional<Impedimento> rifiuto = ScriviPuntone(*fila_, index_ + 1, [&] {
    fila_->Area = dati.area;
    fila_->InerziaMinima = dati.inerzia;
    fila_->ModuloResistenza = dati.modulo;
  });
  if (rifiuto) MsgOk(rifiuto->Testo(), "");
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
