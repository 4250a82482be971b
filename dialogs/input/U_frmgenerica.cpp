/*
 * Edits the steel wall's section in the global Tipologia, given per metre, taken from a catalogue
 * profile or typed for a single element. The chosen mode decides which fields are enabled, and the
 * fields that affect the element count go through Ricalcola. Two buttons write the section without
 * typing: each takes a snapshot, hands its writes to ScriviParatia, which may refuse them, then
 * refreshes the edits and announces a change only if the stored form differs.
 */
#include "dialogs/input/U_frmgenerica.h"

#include <QLabel>

#include "controls/Zu_runner.h"
#include "controls/Zuedit.h"
#include "foundation/Zu_help.h"
#include "model/CampiSezioni.h"
#include "model/Conteggi.h"
#include "model/Dati.h"
#include "model/Materiali.h"
#include "model/SezioneCostruibile.h"
#include "model/Tipologia.h"
#include "model/U_profilato.h"
#include "model/U_statusfile.h"
#include "platform/qt/QtDataChange.h"

TSingleWindow<TfrmGenerica> frmGenerica;

namespace {

constexpr int kHelp = 208;
// The steel's partial factor of the section's ultimate moment.
constexpr double kGammaM0 = 1.05;
// kg cm to kg m.
constexpr double kKgcmKgm = 0.01;
// The check method whose ultimate moment is typed (limit states).
constexpr std::int32_t kMetodoStatiLimite = 2;

// Ultimate moment, kg m, of the section modulus (cm3) in the wall's steel
// grade (kg/cm2); a grade outside the table leaves it as it is.
void MomentoDaAcciaio() {
  // Example: a modulus of 1000 cm3 with fyk 2400 kg/cm2 gives 1000 * 2400 / 1.05 = 2285714 kg cm,
  // that is about 22857 kg m.
  if (const TIPO_ACCIAIO* acciaio = GetAcciaio(Materiali.acciaio))
    Tipologia.momentoUltimo = Tipologia.moduloResistenza * acciaio->fyk / kGammaM0 * kKgcmKgm;
}

bool Modo(std::int32_t modo) { return Tipologia.parametriResistenza == modo; }
// Covers both single-element modes, from the catalogue and typed by the user.
bool PerElemento() { return !Modo(RESISTENZA_A_METRO); }

FormSpec Spec() {
  return {.name = "frmGenerica", .caption = {"Paratia in acciaio", "SheetPiles"}, .kind = kDataWindow, .help = kHelp};
}

}  // namespace

TfrmGenerica::TfrmGenerica(QWidget* owner) : TfrmGeometria(owner, Spec()) {
  // These rows are made by helpers outside this constructor and are kept in variables only so that
  // their column can be set before they join the list below.
  FormRow altezza = RigaAltezza({"Altezza fuori terra", "Total Height of excavation"});
  FormRow lunghezza = RigaLunghezza([] { RicontaDerivati(); });
  FormRow infissione = RigaInfissione();
  altezza.column = lunghezza.column = infissione.column = 2;
  // In catalogue mode the element's width and height are shown but not typed, as ImportaProfilo
  // fills them; only the user-defined mode opens them. Row spacing and the choice of inertia also
  // need more than one row of elements, so both follow the row count.
  Build({
      {.name = "RgResistenza", .kind = kRadioRow, .label = {"Parametri di resistenza", "Resistance parameter"},
       .var = &Tipologia.parametriResistenza, .tipomsg = kMsgGeometria,
       .items = {{"A metro", "Singolo elemento da sagomario", "Singolo elemento definito dall'Utente"},
                 {"Linear meter", "Single element from archive", "Single element defined"}},
       .handler = [this] { Ricalcola(); }},
      {.name = "EdArea", .label = {"Area", "Area"}, .var = &Tipologia.area, .unit = AREA,
       .min = limiti::kAreaAcciaio.minimo, .max = limiti::kAreaAcciaio.massimo,
       .tipomsg = kMsgGeometria},
      {.name = "EdInerzia", .label = {"Inerzia", "Inertia"}, .var = &Tipologia.inerzia, .unit = INERZIA,
       .min = limiti::kInerziaAcciaio.minimo, .max = limiti::kInerziaAcciaio.massimo, .tipomsg = kMsgGeometria},
      {.name = "EdModulo", .label = {"Modulo resistenza", "Resistance module"}, .var = &Tipologia.moduloResistenza,
       .unit = WRES, .min = limiti::kModuloAcciaio.minimo, .max = limiti::kModuloAcciaio.massimo,
       .tipomsg = kMsgGeometria},
      {.name = "EdFattoreTaglio", .label = {"Fattore taglio", "Shear factor"}, .var = &Tipologia.fattoreTaglio,
       .unit = UDIM, .min = limiti::kFattoreTaglio.minimo, .max = limiti::kFattoreTaglio.massimo,
       .tipomsg = kMsgGeometria},
      {.name = "EdMomentoUltimo", .label = {"Momento ultimo", "Ultimate moment"}, .var = &Tipologia.momentoUltimo,
       .unit = MOMENTO, .min = limiti::kMomentoUltimo.minimo, .max = limiti::kMomentoUltimo.massimo,
       .tipomsg = kMsgGeometria,
       .enabled = [] { return MetodoVerifica.metodo == kMetodoStatiLimite; }},
      {.name = "BtC", .kind = kButtonRow, .label = {"C"}, .handler = [this] { CalcolaMomentoUltimo(); }},
      {.name = "EdFile", .label = {"Numero file", "Rows number"}, .var = &Tipologia.nFile, .unit = UDIM,
       .min = limiti::kFile.minimo, .max = limiti::kFile.massimo, .tipomsg = kMsgGeometria,
       .handler = [this] { Ricalcola(); },
       .enabled = PerElemento, .column = 1},
      {.name = "EdInterasse", .label = {"Interasse profilati", "Piles space in rows"}, .var = &Tipologia.interasse,
       .min = limiti::kInterasse.minimo, .max = limiti::kInterasse.massimo, .tipomsg = kMsgGeometria,
       .handler = [this] { Ricalcola(); }, .enabled = PerElemento, .column = 1},
      {.name = "EdInterasseFile", .label = {"Interasse file", "Space rows"}, .var = &Tipologia.interasseFile,
       .min = limiti::kInterasseFile.minimo, .max = limiti::kInterasseFile.massimo, .tipomsg = kMsgGeometria,
       .handler = [this] { Ricalcola(); },
       .enabled = [] { return PerElemento() && Tipologia.nFile > 1; }, .column = 1},
      // The element's width is the field the pile walls keep their diameter in.
      {.name = "EdDiametro", .label = {"Larghezza elemento", "Base of the element"}, .var = &Tipologia.diametro,
       .unit = LUNG2, .min = limiti::kDiametro.minimo, .max = limiti::kDiametro.massimo, .tipomsg = kMsgGeometria,
       .handler = [this] { Ricalcola(); }, .enabled = [] { return Modo(RESISTENZA_UTENTE); }, .column = 1},
      {.name = "EdAltezzaElemento", .label = {"Altezza elemento", "Height of the element"},
       .var = &Tipologia.altezzaElemento, .unit = LUNG2, .min = limiti::kAltezzaElemento.minimo,
       .max = limiti::kAltezzaElemento.massimo, .tipomsg = kMsgGeometria,
       .handler = [this] { Ricalcola(); }, .enabled = [] { return Modo(RESISTENZA_UTENTE); }, .column = 1},
      {.name = "RgAllineamento", .kind = kRadioRow, .label = {"Allineamento", "Alignment"},
       .var = &Tipologia.allineamento, .tipomsg = kMsgGeometria,
       .items = {{"Centrati", "Sfalsati"}, {"Centred", "Offset"}}, .columns = 2,
       .handler = [this] { Ricalcola(); }, .enabled = PerElemento, .column = 1},
      {.name = "RgInerzia", .kind = kRadioRow, .label = {"Inerzia palificata", "Piles inertia"},
       .var = &Tipologia.inerziaPalificata, .tipomsg = kMsgGeometria,
       .items = {{"Singolo", "Sezione"}, {"Single", "Section"}}, .columns = 2,
       .enabled = [] { return PerElemento() && Tipologia.nFile > 1; }, .column = 1},
      {.name = "LbElementi", .kind = kLabelRow, .column = 1},
      {.name = "BtImporta", .kind = kButtonRow, .label = {"D >>"}, .handler = [this] { ImportaProfilo(); },
       .enabled = [] { return Modo(RESISTENZA_SAGOMARIO); }, .column = 1},
      altezza,
      lunghezza,
      infissione,
      {.name = "CbCordolo", .kind = kCheckRow, .label = {"Cordolo in testa", "Top curb"}, .var = &Tipologia.cordolo,
       .tipomsg = MSG_DATACNG, .column = 2},
      {.name = "BtCordolo", .kind = kButtonRow, .label = {"Definisci >>", "Set >>"},
       .handler = [this] { DefinisciCordolo(); },
       .enabled = [] { return Tipologia.cordolo != 0 && HasFinestraCordolo(); }, .column = 2},
  }, {RegolaSezione(), RegolaScavi()});
  AggiungiFrecceFile();
  // Comes after Build, because it writes into a label created there.
  Ricalcola();
  // The window registers itself as the single open one last, when its rows and derived values are
  // complete.
  frmGenerica.Set(this);
}

void TfrmGenerica::Ricalcola() {
  // The recount must come first, since the label shows the element count it leaves in Tipologia.
  // Per metre there are no single elements to count, and the label shows dashes.
  RicontaDerivati();
  if (auto* label = Control<QLabel>("LbElementi"))
    label->setText(PerElemento() ? QStringLiteral("N°elem ") + QString::number(Tipologia.nPali)
                                 : QStringLiteral("--"));
}

bool TfrmGenerica::CloseQuery() {
  // Closing is never refused here; the recount just makes sure the derived values match the last
  // edits.
  RicontaDerivati();
  return true;
}

void TfrmGenerica::AnnunciaSeCambiata(const std::vector<std::uint8_t>& prima, int kinds) {
  // `prima` must be taken before the writes. The buttons change Tipologia without passing through
  // an edit, so the message an edit row carries in its tipomsg has to be sent by hand, and a write
  // that leaves the same stored form sends none.
  if (StoredForm(Tipologia) != prima) SendDataChange(DataChangeMainWindow(), kinds, 0);
}

void TfrmGenerica::CalcolaMomentoUltimo() {
  const std::vector<std::uint8_t> prima = StoredForm(Tipologia);
  // The refresh and the comparison below run after a refusal too, so what is shown and announced
  // follows what the record really holds. With a steel grade outside the table nothing is written
  // and nothing is announced.
  if (const std::optional<Impedimento> i = ScriviParatia(MomentoDaAcciaio)) MsgOk(i->Testo(), "");
  Edit("EdMomentoUltimo")->Aggiorna();
  AnnunciaSeCambiata(prima, kMsgGeometria);
}

void TfrmGenerica::ImportaProfilo() {
  cProfilato profilo;
  // When no profile is obtained the method leaves before anything is touched.
  if (!ImportaProfilato(CartellaLavoro, kFileProfiloSezione, profilo)) return;
  const std::vector<std::uint8_t> prima = StoredForm(Tipologia);
  const ProfiloSezione sezione = DatiSezione(profilo);
  // The catalogue's profile is held to this window's limits and to the
  // wall's rule, as a typed one is.
  const std::optional<Impedimento> rifiuto = ScriviParatia([&sezione] {
    Tipologia.inerzia = sezione.inerzia;
    Tipologia.moduloResistenza = sezione.modulo;
    Tipologia.diametro = sezione.larghezza;
    Tipologia.altezzaElemento = sezione.altezza;
    Tipologia.area = sezione.area;
    // Must follow the new modulus, which it reads back from Tipologia; placed earlier it would
    // give the previous profile's moment.
    MomentoDaAcciaio();
    Tipologia.indiceProfilato = -1;
  });
  if (rifiuto) {
    MsgOk(rifiuto->Testo(), "");
    return;
  }
  // One name for each edit whose variable was written above. A field added to the import needs its
  // edit here as well, or the window goes on showing the old value.
  for (const char* name : {"EdArea", "EdInerzia", "EdModulo", "EdDiametro", "EdAltezzaElemento", "EdMomentoUltimo"})
    Edit(name)->Aggiorna();
  // Width and height have changed, so the derived values are recounted before the comparison,
  // which then covers them too.
  Ricalcola();
  // An import announces every kind of change, where the moment calculator announces the geometry
  // alone.
  AnnunciaSeCambiata(prima, kDataChangeAll);
}
