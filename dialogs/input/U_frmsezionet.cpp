/*
 * Takes the section of one T-shaped panel and the number of panels, and derives the wall's length
 * in plan from them. The edits are bound to Tipologia; the flange width and the panel count also
 * run CalcolaLunghezza, which stores the length in Dimensioni, updates the read-only edit and,
 * where asked, recounts what depends on it. Opening the window computes the length without the
 * recount, and closing it does both once more.
 */
#include "dialogs/input/U_frmsezionet.h"

#include "controls/Zuedit.h"
#include "model/CampiSezioni.h"
#include "model/Conteggi.h"
#include "model/Dati.h"
#include "model/Tipologia.h"

TSingleWindow<TfrmSezioneT> frmSezioneT;

namespace {

constexpr int kHelp = 207;

FormSpec Spec() {
  return {.name = "frmSezioneT", .caption = {"Paratia con sezione a T", "Concrete T Panels"}, .kind = kDataWindow,
          .help = kHelp};
}

}  // namespace

TfrmSezioneT::TfrmSezioneT(QWidget* owner) : TfrmGeometria(owner, Spec()) {
  auto lunghezza = [this] { CalcolaLunghezza(true); };
  FormRow altezza = RigaAltezza({"Altezza fuori terra", "Total Height of excavation"});
  FormRow infissione = RigaInfissione();
  // The two rows shared with the other geometry windows move to the second column, where the
  // derived length stands between them.
  altezza.column = infissione.column = 1;
  Build({
      {.name = "EdLarghezzaAla", .label = {"Larghezza ala", "Wing width"}, .var = &Tipologia.larghezzaAla,
       .unit = LUNG2, .min = limiti::kLarghezzaAla.minimo, .max = limiti::kLarghezzaAla.massimo,
       .tipomsg = kMsgGeometria, .handler = lunghezza},
      {.name = "EdSpessoreAla", .label = {"Spessore ala", "Wing thickness"}, .var = &Tipologia.spessoreAla,
       .unit = LUNG2, .min = limiti::kSpessoreAla.minimo, .max = limiti::kSpessoreAla.massimo,
       .tipomsg = kMsgGeometria},
      {.name = "EdSpessoreAnima", .label = {"Spessore anima", "Core thickness"}, .var = &Tipologia.spessoreAnima,
       .unit = LUNG2, .min = limiti::kSpessoreAnima.minimo, .max = limiti::kSpessoreAnima.massimo,
       .tipomsg = kMsgGeometria},
      {.name = "EdAltezzaT", .label = {"Altezza totale", "Total height"}, .var = &Tipologia.altezzaT, .unit = LUNG2,
       .min = limiti::kAltezzaT.minimo, .max = limiti::kAltezzaT.massimo, .tipomsg = kMsgGeometria},
      {.name = "EdNElementi", .label = {"Numero elementi", "Number of elements"}, .var = &Tipologia.nElementi,
       .unit = UDIM, .min = limiti::kElementiT.minimo, .max = limiti::kElementiT.massimo, .tipomsg = kMsgGeometria,
       .handler = lunghezza},
      altezza,
      {.name = "EdLunghezzaParatia", .label = {"Lunghezza paratia", "Length"}, .var = &Dimensioni.lunghezza,
       .max = 1e9, .readOnly = true, .column = 1},
      infissione,
  }, {RegolaSezione(), RegolaScavi()});
  // The flange width's edit shows each committed width: the length follows.
  Edit("EdLarghezzaAla")->OnChange = [this](QObject*) { CalcolaLunghezza(true); };
  // Runs after Build, which makes the edit it updates. Opening alone leaves the derived counts as
  // they are.
  CalcolaLunghezza(false);
  frmSezioneT.Set(this);
}

void TfrmSezioneT::CalcolaLunghezza(bool conteggi) {
  Dimensioni.lunghezza = Tipologia.LunghezzaT();
  // The edit is bound to Dimensioni.lunghezza, so the model is written first and the edit reads it
  // again.
  if (TZUEdit* edit = Edit("EdLunghezzaParatia")) edit->Aggiorna();
  if (conteggi) RicontaDerivati();
}

// Never refuses to close: it only makes sure that the length and the counts match the last values
// entered.
bool TfrmSezioneT::CloseQuery() {
  CalcolaLunghezza(true);
  return true;
}
