#include "dialogs/input/U_frmarmcordoli.h"

#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <algorithm>
#include <string>
#include <variant>

#include "controls/Zu_runner.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmcomuni.h"
#include "foundation/U_errori.h"
#include "foundation/Zu_help.h"
#include "model/CampiSezioni.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Materiali.h"
#include "model/SezioneCostruibile.h"
#include "platform/DataChange.h"
#include "section/Qor_verifica_cordoli.h"

namespace {

// Allowable stresses; any other check method is the limit-state one.
constexpr std::int32_t kTensioniAmmissibili = 1;

FormSpec Spec() {
  return {.name = "frmArmCordoli",
          .caption = {"Armature Cordoli", "Curb steel"},
          .groups = {{"GbCordolo", {""}},
                     {"GbVerticali", {"Armature lati verticali", "Vertical steel"}},
                     {"GbOrizzontali", {"Armature lati orizzontali", "Horizontal steel"}},
                     {"GbStaffe", {" Stafffe ", "Stirrups"}},
                     {"GbRisultati1", {" Verifiche "}, "", 1},
                     {"GbRisultati2", {" Verifiche direzione verticale ", "Verification vertical dir"}, "", 1}}};
}

using Campo = std::variant<std::int32_t ARMATURA_CORDOLO::*, double ARMATURA_CORDOLO::*>;

// One reinforcement edit with its arrows: the step, the up and the down limit.
struct Armatura {
  const char* edit;
  const char* frecce;
  Texts label;
  const char* group;
  Campo campo;
  TipoUnita unita;
  double min, max;
  double passo, su, giu;
};

// The arrows step within the edit's range.
Armatura Riga(const char* edit, const char* frecce, Texts label, const char* group, Campo campo,
              TipoUnita unita, Intervallo r, double passo) {
  return {edit, frecce, std::move(label), group, campo, unita, r.minimo, r.massimo, passo, r.massimo, r.minimo};
}

const std::array<Armatura, 8> kArmature = {{
    Riga("ZUEdit2", "UpDown2", {"Nf"}, "GbVerticali", &ARMATURA_CORDOLO::nv, UDIM, limiti::kFerriLatiVerticali, 1),
    Riga("ZUEdit4", "UpDown3", {"df"}, "GbVerticali", &ARMATURA_CORDOLO::dv, LUNG3, limiti::kDiametroFerriCordolo, 2),
    Riga("ZUEdit3", "UpDown4", {"Nf"}, "GbOrizzontali", &ARMATURA_CORDOLO::nh, UDIM, limiti::kFerriLatiOrizzontali,
         1),
    Riga("ZUEdit5", "UpDown5", {"df"}, "GbOrizzontali", &ARMATURA_CORDOLO::dh, LUNG3, limiti::kDiametroFerriCordolo,
         2),
    Riga("ZUEdit6", "UpDown6", {"Passo", "Spacing"}, "GbStaffe", &ARMATURA_CORDOLO::sst, LUNG2,
         limiti::kPassoStaffeCordolo, 1),
    Riga("ZUEdit8", "UpDown7", {"ds"}, "GbStaffe", &ARMATURA_CORDOLO::dst, LUNG3, limiti::kDiametroStaffeCordolo, 2),
    Riga("ZUEdit7", "UpDown8", {"N.Br.V."}, "GbStaffe", &ARMATURA_CORDOLO::Nbv, UDIM, limiti::kBracciCordolo, 1),
    Riga("ZUEdit9", "UpDown9", {"N.Br.O."}, "GbStaffe", &ARMATURA_CORDOLO::Nbh, UDIM, limiti::kBracciCordolo, 1),
}};

const char* const kCelle[2][2][4] = {
    {{"Cella111", "Cella112", "Cella113", "Cella114"}, {"Cella121", "Cella122", "Cella123", "Cella124"}},
    {{"Cella211", "Cella212", "Cella213", "Cella214"}, {"Cella221", "Cella222", "Cella223", "Cella224"}}};

// The beams that have a record to edit.
int NumeroCordoli() { return std::min(Lavoro.nCordoli, std::int32_t(RisCordoli.size())); }

// Beam k (from 1) has a record and the wall uses it: a beam the wall does
// not use (the head beam without its switch, any beam of a stem wall
// without anchor rows) carries no reinforcement and has no check.
bool Armabile(int k) { return k >= 1 && k <= NumeroCordoli() && CordoloInUso(k - 1); }

// The first beam from k on, by `verso` (+1 or -1), that the window shows; 0
// when there is none that way.
int Prossimo(int k, int verso) {
  for (; k >= 1 && k <= NumeroCordoli(); k += verso)
    if (Armabile(k)) return k;
  return 0;
}

int PrimoCordolo() { return Prossimo(1, 1); }

std::string Valore(double v, TipoUnita unita, int decimali) {
  return FormatInUnit(v, unita, decimali) + " " + UnitSymbol(unita);
}
std::string Momento(double v) { return Valore(v, MOMENTO, 0); }
std::string Forza(double v) { return Valore(v, FORZA1, 0); }
std::string Tensione(double v) { return Valore(v, PRESS1, 1); }
std::string Numero(double v) { return FormatInUnit(v, UDIM, 2); }
// A factor beside the beam's verdict: a failure never reads as the
// required factor.
std::string Fattore(double fs) { return FormatFattore(fs, MetodoVerifica.coeffSezione); }

// The eight reinforcement fields of every beam: only an edited
// reinforcement marks the project, not the check values the live check
// rewrites.
void ScriviArmature(ZuWriter& w, const std::vector<ARMATURA_CORDOLO>& armature) {
  for (const ARMATURA_CORDOLO& a : armature) {
    for (double d : {a.dv, a.dh, a.sst, a.dst}) w.WriteDouble(d);
    for (std::int32_t n : {a.nv, a.nh, a.Nbh, a.Nbv}) w.WriteInt32(n);
  }
}

}  // namespace

bool HaCordoliDaArmare() { return Lavoro.risultatiArmature != 0 && PrimoCordolo() != 0; }

// The live check rewrites the beams' check values and their errors: a
// cancelled run puts both back as they were when it opened.
int ModificaArmatureCordoli(QWidget* owner) {
  if (!HaCordoliDaArmare()) return mrCancel;
  TKeptRecords kept;
  kept.Keep(RisCordoli, ScriviArmature);
  const Lista<REC_ERRORE> errori = ElencoErrori;
  const int result = RunKeptDialog(kept, [owner] { return new TfrmArmCordoli(owner); }, MSG_DATACNG);
  if (result == mrCancel) RestoreErrors(errori);
  return result;
}

TfrmArmCordoli::TfrmArmCordoli(QWidget* owner)
    : TZUForm(owner, Spec()), k_(std::max(PrimoCordolo(), 1)) {
  // Without a beam to show (the opener asks HaCordoliDaArmare first) the
  // edits show a blank record of the window's own.
  const bool armabile = HaCordoliDaArmare();
  ARMATURA_CORDOLO& a = armabile ? RisCordoli[std::size_t(k_ - 1)] : vuota_;
  auto calcestruzzo = [this] {
    const CORDOLO* c = GetCordolo(k_ - 1);
    return c && c->Materiale == CORDOLO_CA;
  };
  std::vector<FormRow> rows = {
      {.name = "ZUEdit1", .label = {"Cordolo ", "Curb"}, .var = &k_, .unit = UDIM,
       .max = NUMERO_CORDOLI, .group = "GbCordolo"},
      {.name = "Label2", .kind = kLabelRow, .group = "GbCordolo"},
  };
  for (const Armatura& r : kArmature) {
    FormRow row{.name = r.edit, .label = r.label, .unit = r.unita, .decimals = 1, .min = r.min, .max = r.max,
                .handler = [this] { Verifica(); }, .enabled = calcestruzzo, .group = r.group};
    std::visit([&](auto campo) { row.var = &(a.*campo); }, r.campo);
    if (std::holds_alternative<std::int32_t ARMATURA_CORDOLO::*>(r.campo)) row.decimals = 0;
    rows.push_back(std::move(row));
  }
  rows.push_back({.name = "Label16", .kind = kLabelRow, .column = 1});
  for (int g = 0; g < 2; ++g)
    for (int riga = 0; riga < 2; ++riga)
      for (int col = 0; col < 4; ++col)
        rows.push_back({.name = kCelle[g][riga][col], .kind = kLabelRow,
                        .group = g == 0 ? "GbRisultati1" : "GbRisultati2", .column = col});
  // The bars typed must fit every beam they are typed for.
  Build(std::move(rows), {ClosingRule(ImpedimentoCordoli)});
  Edit("ZUEdit1")->setReadOnly(true);
  AggiungiFrecce(Edit("ZUEdit1"), "UpDown1", [this](int verso) { Naviga(verso); });
  for (std::size_t i = 0; i < kArmature.size(); ++i)
    AggiungiFrecce(Edit(kArmature[i].edit), kArmature[i].frecce, [this, i](int verso) { Passo(int(i), verso); });
  auto* verdetto = Control<QLabel>("Label16");
  verdetto->setAlignment(Qt::AlignCenter);
  verdetto->setFixedSize(60, 40);
  verdetto->setAutoFillBackground(true);
  if (armabile) Verifica();
}

void TfrmArmCordoli::Naviga(int verso) {
  // Only beams the wall uses are shown; past the last the arrow stays.
  const int k = Prossimo(k_ + (verso > 0 ? 1 : -1), verso > 0 ? 1 : -1);
  if (k == 0 || !HaCordoliDaArmare()) return;
  Mostra(k);
}

void TfrmArmCordoli::Mostra(int k) {
  k_ = k;
  Edit("ZUEdit1")->Revert();
  ARMATURA_CORDOLO& a = RisCordoli[std::size_t(k - 1)];
  for (const Armatura& r : kArmature) {
    TZUEdit* edit = Edit(r.edit);
    std::visit([&](auto campo) { edit->SetNewInd(&(a.*campo)); }, r.campo);
    edit->Revert();
  }
  Verifica();
}

void TfrmArmCordoli::Passo(int armatura, int verso) {
  if (!Armabile(k_)) return;
  const Armatura& r = kArmature[std::size_t(armatura)];
  ARMATURA_CORDOLO& a = RisCordoli[std::size_t(k_ - 1)];
  // A step that leaves bars the beam cannot hold is refused with the rule's
  // reason, the bars as they were.
  const std::optional<Impedimento> rifiuto = ScriviCordolo(Cordoli[std::size_t(k_ - 1)], &a, k_ - 1, false, [&] {
    std::visit(
        [&](auto campo) {
          using T = std::remove_reference_t<decltype(a.*campo)>;
          a.*campo = T(PassoFreccia(double(a.*campo), verso, r.passo, r.su, r.giu));
        },
        r.campo);
  });
  if (rifiuto) MsgOk(rifiuto->Testo(), "");
  Edit(r.edit)->Revert();
  Verifica();
}

// The beam's own error 1107 is renewed; the wall's errors stay.
void TfrmArmCordoli::Verifica() {
  verdetto_ = CheckCordolo(k_ - 1, 1);
  Descrizione();
  Risultati();
  ApplyEnabling();
}

void TfrmArmCordoli::Descrizione() {
  const CORDOLO* c = GetCordolo(k_ - 1);
  if (!c) return;
  std::string testo = "y=" + FormatInUnit(c->Quota, LUNG1, 2);
  if (c->Materiale == CORDOLO_ACCIAIO)
    testo += "  A=" + FormatInUnit(c->Area, AREA, 2) + "   W=" + FormatInUnit(c->ModuloResistenza, WRES, 2) + ")";
  else
    testo += "  (B=" + FormatInUnit(c->Base, LUNG2, 2) + "  H=" + FormatInUnit(c->Altezza, LUNG2, 2) + ")";
  Control<QLabel>("Label2")->setText(QString::fromStdString(testo));

  auto* verdetto = Control<QLabel>("Label16");
  verdetto->setText(verdetto_ ? QStringLiteral("OK") : QStringLiteral("NO"));
  QPalette palette = verdetto->palette();
  palette.setColor(QPalette::Window, verdetto_ ? QColor(0, 255, 0) : QColor(255, 0, 0));
  verdetto->setPalette(palette);
}

void TfrmArmCordoli::Risultati() {
  const CORDOLO* c = GetCordolo(k_ - 1);
  if (!c) return;
  const ARMATURA_CORDOLO& a = RisCordoli[std::size_t(k_ - 1)];
  const bool acciaio = c->Materiale == CORDOLO_ACCIAIO;
  const bool ammissibili = !acciaio && MetodoVerifica.metodo == kTensioniAmmissibili;
  const bool statoLimite = !acciaio && !ammissibili;
  const bool ntc = Lavoro.IsNTC() != 0;
  // Per plane: the cells' texts, row by row.
  auto celle = [&](double M, double T, double Mu, double FS, double VR0, double VR1, double VR2, double FST,
                   double cotg) {
    std::array<std::array<std::string, 4>, 2> t;
    t[0][0] = "M = " + Momento(M);
    t[1][0] = "T = " + Forza(T);
    if (acciaio) {
      t[0][1] = "sf = " + Tensione(a.s2);
      t[0][2] = "tf = " + Tensione(a.s3);
      t[1][1] = "sid = " + Tensione(a.s1);
    } else if (ammissibili) {
      t[0][1] = "sc = " + Tensione(a.s1);
      t[0][2] = "sf = " + Tensione(a.s2);
      t[1][1] = "tc = " + Tensione(a.s3);
      t[1][2] = "sst = " + Tensione(a.s4);
    } else {
      const double resistenza = ntc ? std::min(VR1, VR2) : std::min(VR0, VR1 + VR2);
      t[0][1] = "Mu = " + Momento(Mu);
      t[0][2] = "FS = " + Fattore(FS);
      t[1][1] = "Tr = " + Forza(resistenza);
      t[1][2] = "FST = " + Fattore(FST);
      if (ntc) t[1][3] = "cotg(theta) = " + Numero(cotg);
    }
    return t;
  };
  const auto orizzontale = celle(a.Mh, a.Th, a.Muh, a.FSh, a.VR0h, a.VR1h, a.VR2h, a.FSTh, a.cotgh);
  const auto verticale = celle(a.Mv, a.Tv, a.Muv, a.FSv, a.VR0v, a.VR1v, a.VR2v, a.FSTv, a.cotgv);
  for (int riga = 0; riga < 2; ++riga)
    for (int col = 0; col < 4; ++col) {
      Control<QLabel>(kCelle[0][riga][col])->setText(QString::fromStdString(orizzontale[riga][col]));
      Control<QLabel>(kCelle[1][riga][col])->setText(
          statoLimite ? QString::fromStdString(verticale[riga][col]) : QString());
    }
  findChild<QGroupBox*>(QStringLiteral("GbRisultati1"))
      ->setTitle(QString::fromStdString(Text(statoLimite ? Texts{" Verifiche direzione orizzontale ",
                                                                  "Verification dir horizontal"}
                                                            : Texts{" Verifiche ", "Verification"})));
  findChild<QGroupBox*>(QStringLiteral("GbRisultati2"))->setVisible(statoLimite);
}

bool TfrmArmCordoli::CloseQuery() {
  Verifica();
  return true;
}
