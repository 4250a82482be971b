/*
 * Builds the geometry window for a concrete panel wall, with rows that point straight at the
 * global Tipologia. Build receives the rows together with the section and excavation closing
 * rules. Ricalcola passes on to RicontaDerivati and runs after construction, after a change of
 * length or curb, and once more on closing.
 */
#include "dialogs/input/U_frmsetto.h"

#include "model/CampiSezioni.h"
#include "model/Conteggi.h"
#include "model/Dati.h"
#include "model/Tiranti.h"
#include "model/Tipologia.h"

TSingleWindow<TfrmSetto> frmSetto;

namespace {

constexpr int kHelp = 206;

// Anchors in the project disable both the curb's switch and its button; the stored cordolo is left
// as it is.
bool SenzaTiranti() { return FileTiranti.IsEmpty(); }

FormSpec Spec() {
  return {.name = "frmSetto", .caption = {"Paratia a setti in c.a.", "Concrete Panels"}, .kind = kDataWindow, .help = kHelp};
}

}  // namespace

TfrmSetto::TfrmSetto(QWidget* owner) : TfrmGeometria(owner, Spec()) {
  FormRow altezza = RigaAltezza({"Altezza fuori terra", "Total Height of excavation"});
  FormRow lunghezza = RigaLunghezza([this] { Ricalcola(); });
  FormRow infissione = RigaInfissione({"Attivo solo problema di verifica"});
  // The base class's helpers choose no column for this layout, so it is set here, before the rows
  // are copied into Build.
  altezza.column = lunghezza.column = infissione.column = 1;
  Build({
      {.name = "EdSpessore", .label = {"Spessore paratia", "Sheet wall thickness"}, .var = &Tipologia.spessore,
       .min = limiti::kSpessoreSetto.minimo, .max = limiti::kSpessoreSetto.massimo, .tipomsg = kMsgGeometria},
      // Only a continuous diaphragm is analysed: the switch is shown, never changed.
      {.name = "CbSettoContinuo", .kind = kCheckRow, .label = {"Setto continuo"}, .var = &Tipologia.settoContinuo,
       .enabled = [] { return false; }},
      {.name = "EdLunghezzaElemento", .label = {"Lunghezza elemento", "Length"}, .var = &Tipologia.lunghezzaElemento,
       .min = 0.05, .tipomsg = kMsgGeometria, .enabled = [] { return Tipologia.settoContinuo == 0; }},
      {.name = "CbCordolo", .kind = kCheckRow, .label = {"Cordolo in testa", "Top curb"}, .var = &Tipologia.cordolo,
       .tipomsg = MSG_DATACNG, .handler = [this] { Ricalcola(); }, .enabled = SenzaTiranti},
      {.name = "BtCordolo", .kind = kButtonRow, .label = {"Definisci >>", "Set >>"},
       .handler = [this] { DefinisciCordolo(); }, .enabled = [] { return SenzaTiranti() && HasFinestraCordolo(); }},
      altezza,
      lunghezza,
      infissione,
  }, {RegolaSezione(), RegolaScavi()});
  Ricalcola();
  frmSetto.Set(this);
}

void TfrmSetto::Ricalcola() { RicontaDerivati(); }

bool TfrmSetto::CloseQuery() {
  // Derived values are recounted from what closing has committed; the result is always true, so
  // refusals are left to the two closing rules.
  Ricalcola();
  return true;
}
