#include "model/Conteggi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_unita.h"
#include "model/Armatura.h"
#include "model/CampiDati.h"
#include "model/CampiSezioni.h"
#include "model/Dati.h"
#include "model/FerriVerificati.h"
#include "model/Datimuro.h"
#include "model/Puntoni.h"
#include "model/SezioneCostruibile.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"

namespace {

// Lengths closer than this are one length: a stored length that is the
// product of the panels to within its last digits is kept as stored.
constexpr double kStessaLunghezza = 1e-9;  // m

std::string Numero(std::int32_t n) { return std::to_string(n); }

// Where the first stretch starts (cm down from the head): the stem's foot.
double InizioTratti() { return Tipologia.muro && MuroMisurabile(Muro) ? Muro.altezza * ScalaDisegno : 0.0; }

// Whether elements `interasse` metres apart, `larghezza` centimetres wide,
// `franco` metres clear of the ends, can be counted along the wall: every
// size a number, the wall a length its window takes (one past it counts
// hundreds of millions), the spacing longer than nothing, the
// clearance and the width none or more (a negative clearance counts
// elements past the wall's ends). What cannot
// be counted keeps the count it has: the count rule would answer 0, and a
// file holding such a row keeps it as stored, where the row's own rule
// lists it.
bool Contabile(double franco, double interasse, double larghezza) {
  const double lunghezza = Dimensioni.lunghezza;
  return std::isfinite(lunghezza) && lunghezza > 0 && !LunghezzaFuoriFinestra() && std::isfinite(franco) &&
         franco >= 0 && std::isfinite(interasse) && interasse > 0 && std::isfinite(larghezza) && larghezza >= 0;
}

}  // namespace

bool ElementiContabili(const TIPOLOGIA_PARATIA& t) { return Contabile(0, t.interasse, t.diametro); }

namespace {

// Each row's sizes, as the recount takes them.
// A row's clearance or spacing past its window's range (told on opening)
// counts nothing: a recount by it would move the count the analysis read
// and drop the analysis.
bool TirantiContabili(const FILE_TIRANTI& f) {
  const cTipoTirante* tipo = f.GetTipo();
  return tipo && limiti::kFrancoTiranti.Contiene(f.franco) && limiti::kInterasseTiranti.Contiene(f.interasse) &&
         Contabile(f.franco, f.interasse, tipo->diametroPerforazione);
}
bool PuntoniContabili(const cFilePuntoni& p) {
  return limiti::kFrancoPuntoni.Contiene(p.Franco) && limiti::kInterassePuntoni.Contiene(p.Interasse) &&
         Contabile(p.Franco, p.Interasse, p.Larghezza);
}
// A T wall's panels are typed, not counted: the recount makes the length
// of them. A count its window could not hold (none, fewer, or past its
// range) is no wall's: the reader keeps it and lists it.
bool ElementiTContabili() {
  return Tipologia.tipo == PARATIA_T && limiti::kElementiT.Contiene(double(Tipologia.nElementi));
}

void LunghezzaT(std::vector<ConteggioCambiato>& cambiati) {
  // A count or a wing no wall has makes no length: the stored one stays.
  if (!ElementiTContabili() || !limiti::kLarghezzaAla.Contiene(Tipologia.larghezzaAla)) return;
  const double prima = Dimensioni.lunghezza;
  const double dopo = Tipologia.LunghezzaT();
  if (std::fabs(dopo - prima) <= kStessaLunghezza) return;
  Dimensioni.lunghezza = dopo;
  const std::string da = FormatInUnit(prima, LUNG1, 2), a = FormatInUnit(dopo, LUNG1, 2), u = UnitLabel(LUNG1);
  // The anchors' and struts' forces per metre are over the wall's length.
  const bool letta = !FileTiranti.IsEmpty() || !FilePuntoni.empty();
  cambiati.push_back({"Lunghezza della paratia " + u + ": " + da + ", ora " + a + " (numero elementi x larghezza ala)",
                      "Wall length " + u + ": " + da + ", now " + a + " (number of elements x wing width)", letta});
}

void ElementiParatia(std::vector<ConteggioCambiato>& cambiati) {
  if (!ElementiContabili(Tipologia)) return;
  const std::int32_t prima = Tipologia.nPali;
  const double larghezzaPrima = Tipologia.GetInterasseEffettivo();
  Tipologia.CalcolaNumeroPali();
  // Counted for every wall, told only where the wall reads it: the width of
  // wall one pile or steel element carries (exact on purpose: any other wall
  // gives the same width whatever the count).
  if (Tipologia.nPali == prima || Tipologia.GetInterasseEffettivo() == larghezzaPrima) return;
  cambiati.push_back({"Paratia: " + Numero(prima) + " elementi, ora " + Numero(Tipologia.nPali),
                      "Wall: " + Numero(prima) + " elements, now " + Numero(Tipologia.nPali), true});
}

void Tiranti(std::vector<ConteggioCambiato>& cambiati) {
  for (std::int32_t i = 0; i < FileTiranti.Count(); ++i) {
    FILE_TIRANTI& f = FileTiranti[i];
    if (!TirantiContabili(f)) continue;
    const std::int32_t prima = f.nTiranti;
    f.CalcolaNumeroTiranti();
    if (f.nTiranti == prima) continue;
    cambiati.push_back(
        {"Fila di tiranti n° " + Numero(i + 1) + ": " + Numero(prima) + " tiranti, ora " + Numero(f.nTiranti),
         "Anchor row " + Numero(i + 1) + ": " + Numero(prima) + " anchors, now " + Numero(f.nTiranti), true});
  }
}

void Puntoni(std::vector<ConteggioCambiato>& cambiati) {
  for (std::size_t i = 0; i < FilePuntoni.size(); ++i) {
    cFilePuntoni& p = FilePuntoni[i];
    if (!PuntoniContabili(p)) continue;
    const std::int32_t prima = p.NumeroPuntoni;
    p.CalcolaNumeroPuntoni();
    if (p.NumeroPuntoni == prima) continue;
    const std::string n = Numero(std::int32_t(i + 1));
    cambiati.push_back({"Fila di puntoni n° " + n + ": " + Numero(prima) + " puntoni, ora " + Numero(p.NumeroPuntoni),
                        "Strut row " + n + ": " + Numero(prima) + " struts, now " + Numero(p.NumeroPuntoni), true});
  }
}

// A micropile checked on its tube alone: the tube's resisting moment, made
// from the tube, its steel and γM0, which only the checks read. Made on a
// copy: the pile count it takes too is ElementiParatia's.
void MomentoTubolare(std::vector<ConteggioCambiato>& cambiati) {
  if (Tipologia.tipo != PARATIA_MICROPALI || OpzioniArmature.verificaMicropali != MICROPALI_SOLO_TUBOLARE) return;
  TIPOLOGIA_PARATIA t = Tipologia;
  t.CalcolaResistenzaTubolare();
  const double prima = Tipologia.momentoUltimo, dopo = t.momentoUltimo;
  if (dopo == prima || !std::isfinite(dopo)) return;
  Tipologia.momentoUltimo = dopo;
  const std::string da = FormatInUnit(prima, MOMENTO, 2), a = FormatInUnit(dopo, MOMENTO, 2), u = UnitLabel(MOMENTO);
  cambiati.push_back({"Momento ultimo del tubolare " + u + ": " + da + ", ora " + a,
                      "Tube's ultimate moment " + u + ": " + da + ", now " + a, false, true});
}

// The stretches laid as the reinforcement view lays them, from heights and
// cuts a window gives (in order, within the wall): the bill and the checks
// read these limits. Other heights or cuts keep the stored limits.
bool TagliContabili() {
  const ARMATURA_PARATIA& a = ArmaturaParatia;
  if (!TagliLetti()) return false;
  if (a.nTratti < 1 || a.nTratti > ARMATURA_PARATIA::kMaxTratti || !AltezzeNelleFinestre()) return false;
  if (Tipologia.muro && !AltezzaMuroNellaFinestra(Muro)) return false;
  double prima = InizioTratti();
  const double fine = Dimensioni.altezzaTotale * 100;
  for (int i = 0; i + 1 < a.nTratti; ++i) {
    const double q = a.quote[std::size_t(i)];
    if (!(q > prima && q < fine)) return false;
    prima = q;
  }
  return prima < fine;
}

void TrattiArmatura(std::vector<ConteggioCambiato>& cambiati) {
  if (!TagliContabili()) return;
  const ARMATURA_PARATIA::PerTratto<cPoint2D> prima = ArmaturaParatia.tratti;
  LimitiTratti(Dimensioni.altezzaTotale);
  bool uguali = true;
  for (int i = 0; i < ArmaturaParatia.nTratti; ++i) {
    const cPoint2D& a = prima[std::size_t(i)];
    const cPoint2D& b = ArmaturaParatia.tratti[std::size_t(i)];
    uguali = uguali && std::fabs(a.x - b.x) <= kStessaLunghezza && std::fabs(a.y - b.y) <= kStessaLunghezza;
  }
  if (uguali) {
    ArmaturaParatia.tratti = prima;
    return;
  }
  // The program's own checks read the stretches; the engine's analysis not.
  cambiati.push_back({"Armatura: i tratti ora vanno dalla testa (o dalla base del muro) al piede della paratia",
                      "Reinforcement: the stretches now run from the head (or the stem's base) to the wall's foot",
                      false, true});
}

}  // namespace

void LimitiTratti(double lunghezza) {
  ARMATURA_PARATIA& a = ArmaturaParatia;
  const int n = std::clamp(a.nTratti, 0, ARMATURA_PARATIA::kMaxTratti);
  double da = InizioTratti();
  for (int i = 0; i < n; ++i) {
    const double fine = i < n - 1 ? a.quote[std::size_t(i)] : lunghezza * 100;
    a.tratti[std::size_t(i)] = cPoint2D(da, fine);
    da = fine;
  }
}

std::vector<ConteggioCambiato> RicontaDerivati() {
  std::vector<ConteggioCambiato> cambiati;
  LunghezzaT(cambiati);
  ElementiParatia(cambiati);
  Tiranti(cambiati);
  Puntoni(cambiati);
  MomentoTubolare(cambiati);
  TrattiArmatura(cambiati);
  return cambiati;
}

namespace {

// Tells what a recount after reading changed; whether the stored checks
// read one of them.
bool DiceCambiati(const std::vector<ConteggioCambiato>& cambiati) {
  if (cambiati.empty()) return false;
  const bool annullata =
      Lavoro.risultati && std::any_of(cambiati.begin(), cambiati.end(), [](const ConteggioCambiato& c) { return c.analisi; });
  std::string testo = InLingua("I conteggi del progetto non seguivano i dati da cui derivano e sono stati rifatti:",
                               "The project's counts did not follow the data they derive from and were made again:");
  for (const ConteggioCambiato& c : cambiati) {
    testo += '\n';
    testo += InLingua(c.it, c.en);
  }
  if (annullata) {
    testo += InLingua("\nL'analisi sarà annullata: è stata eseguita con i conteggi precedenti.",
                      "\nThe analysis will be cleared: it was run with the earlier counts.");
    Lavoro.risultati = 0;
  }
  MsgOk(testo, "");
  return std::any_of(cambiati.begin(), cambiati.end(), [](const ConteggioCambiato& c) { return c.verifiche; });
}

}  // namespace

bool TagliLetti() {
  const std::int32_t tipo = Tipologia.tipo;
  return tipo == PARATIA_PALI || tipo == PARATIA_SETTO || tipo == PARATIA_T;
}

bool RicontaLetti() { return DiceCambiati(RicontaDerivati()); }

bool RicontaTrattiLetti() {
  std::vector<ConteggioCambiato> cambiati;
  TrattiArmatura(cambiati);
  // No window takes the last stretch away from a wall with stored checks:
  // they were made with bars the file no longer holds.
  if (Lavoro.risultatiArmature && ArmaturaParatia.nTratti < 1 && TagliLetti())
    cambiati.push_back({"Armatura: la paratia non ha tratti di armatura, le verifiche memorizzate sono da rifare",
                        "Reinforcement: the wall has no reinforcement stretch, the stored checks are to be made again",
                        false, true});
  // Stretches laid again are checked again anyway: told once.
  else if (cambiati.empty() && VerificheDiAltriFerri())
    cambiati.push_back({"Armatura: le verifiche memorizzate sono state fatte con ferri diversi da quelli del file, "
                        "sono da rifare",
                        "Reinforcement: the stored checks were made with other bars than the file holds, they are "
                        "to be made again",
                        false, true});
  return DiceCambiati(cambiati);
}

std::optional<std::int32_t> TirantiContati(const FILE_TIRANTI& f) {
  return TirantiContabili(f) ? std::optional(f.nTiranti) : std::nullopt;
}

std::optional<std::int32_t> PuntoniContati(const cFilePuntoni& p) {
  // A row its rule refuses (struts on each other, a size no strut has) has
  // no count to vouch for, whatever its spacing counts.
  if (!PuntoniContabili(p) || ImpedimentoPuntone(p, 1)) return std::nullopt;
  return p.NumeroPuntoni;
}

std::optional<std::int32_t> ElementiContati() {
  return ElementiContabili(Tipologia) ? std::optional(Tipologia.nPali) : std::nullopt;
}

std::optional<std::int32_t> ElementiTContati() {
  return ElementiTContabili() ? std::optional(Tipologia.nElementi) : std::nullopt;
}
