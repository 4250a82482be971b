#include "model/ClearLavoro.h"

#include <algorithm>
#include <vector>

#include "foundation/U_errori.h"
#include "foundation/Zu_dxf.h"
#include "model/GlobaliModello.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiNonLetti.h"

namespace {

// The error entries the engine leaves with the stability for a critical
// circle that fails, and with the bearing for a step whose piles fail it:
// verdicts of those results, which go with them.
constexpr std::int32_t kCodiceErroreStabilita = 1106;
constexpr std::int32_t kCodiceErrorePortanza = 1156;

bool HasRisultati() { return Lavoro.risultati != 0 || AnalisiEseguita != 0; }

// n zeroed records, unless `v` holds n already: what the project file held
// for the steps is kept. True when the records were made afresh.
template <class T>
bool Dimensiona(std::vector<T>& v, std::size_t n, const T& nuovo = T()) {
  if (v.size() == n) return false;
  v.assign(n, nuovo);
  return true;
}

std::size_t Conteggio(std::int32_t n) { return std::size_t(std::max(n, 0)); }

// No check computes the stem's crack widths: what a file holds there (the
// zeros older saves wrote, which read as uncracked and passed) is no check.
void MarcaFessureMuro(std::int32_t passo) {
  std::vector<RISULTATO_FESSURE>& f = RisFessurazione[std::size_t(passo)];
  std::vector<DATI_FESSURAZIONE>& d = RisDettaglioFessurazione[std::size_t(passo)];
  const std::size_t muro = std::min({Conteggio(PrimoNodoSottoMuro(passo)), f.size(), d.size()});
  for (std::size_t j = 0; j < muro; ++j) {
    f[j] = RISULTATO_FESSURE::NonVerificata();
    d[j] = DATI_FESSURAZIONE();
  }
}

}  // namespace

int ClearLavoro(int flag) {
  ClearModello(flag);
  Terreni.Clear();
  ClearArmature();
  ClearRisultatiAnalisi();
  ClearTiranti();
  ClearPuntoni();
  FreeCordoli();
  FreeInviluppi();
  ClearAnalisi();
  FreeDxfLayers();
  SvuotaFerriMuro();
  // Another project comes: nothing of a file read before is kept.
  DimenticaRisultatiNonLetti();
  return 1;
}

int ClearModello(int) {
#define QOR_SVUOTA(nome, ambito, iniziale) \
  if ((ambito) == MODELLO) ::nome = iniziale;
  QOR_GLOBALI_MODELLO(QOR_SVUOTA)
#undef QOR_SVUOTA
  Lavoro.nFasi = 0;
  // The slot count of the conditions stays: the next new project or file
  // read sets it.
  Lavoro.nCondizioni = 0;
  Lavoro.nCombinazioni = 0;
  Lavoro.nCombinazioniBase = 0;
  Lavoro.nOperazioniFase = 0;
  Impaginatore.Clear();
  return 0;
}

void ClearFasi() {
  OperazioniFase.clear();
  Lavoro.nOperazioniFase = 0;
}

void ClearTiranti() {
  FreeRisultatiTiranti();
  FileTiranti.Clear();
}

void FreeRisultatiTiranti() { Archivio.analisi.tiranti.clear(); }

void ClearPuntoni() {
  if (FilePuntoni.empty()) return;
  if (Lavoro.risultati) FreeRisultatiPuntoni();
  FilePuntoni.clear();
  Lavoro.nPuntoni = 0;
}

void FreeRisultatiPuntoni() {
  for (cFilePuntoni& p : FilePuntoni) p.FreeRisultati();
}

void ClearAnalisi() {
  // Also when nothing was read: the file's results no longer hold either.
  ScartaRisultatiNonLetti();
  if (!HasRisultati()) return;
  ClearArmature();
  ClearRisultatiAnalisi();
  ClearErrors();
  Lavoro.risultati = 0;
}

void ClearRisultatiAnalisi() {
  if (!HasRisultati()) return;
  Archivio.analisi = ArchivioAnalisi();
  NumeroRisultatiVincoli = 0;
  FreeRisultatiPuntoni();
  DiagrammiCarichi.clear();
  ClearStabilita();
  ClearPortanza();
}

void ClearArmature() {
  ScartaRisultatiNonLetti();
  // The stem's bars stay: the user drew them, no check made them.
  Archivio.verifiche = ArchivioVerifiche();
  Lavoro.risultatiArmature = 0;
  VistaArmature.SetDefaults();
  // The failures the checks found went with them.
  RemoveArmatureErrors();
  RemoveCordoloError(-1);
}

void ClearStabilita() {
  Archivio.analisi.stabilita = ArchivioStabilita();
  Lavoro.risultatiStabilita = 0;
  RemoveErrors(kCodiceErroreStabilita);
}

void ClearPortanza() {
  RisultatiPortanza.Clear();
  RemoveErrors(kCodiceErrorePortanza);
}

int HasPassiSismici() {
  for (const PASSO_ANALISI& p : PassiAnalisi)
    if (p.Sismico) return 1;
  return 0;
}

void AllocVerificheSezione(std::int32_t slot, std::int32_t n) {
  if (slot < 0 || std::size_t(slot) >= RisVerifiche.size() || n < 0) return;
  Dimensiona(RisVerifiche[std::size_t(slot)], std::size_t(n));
}

bool AllocRisultatiVerifiche() {
  const std::size_t passi = PassiAnalisi.size();
  const std::size_t slot = passi > 1 ? passi + 2 : passi;
  // A slot array of another size belongs to another set of steps.
  if (RisVerifiche.size() != slot) RisVerifiche.resize(slot);
  bool creati = false;
  for (std::size_t s = 0; s < passi; ++s)
    creati |= Dimensiona(RisVerifiche[s], Conteggio(PassiAnalisi[s].NumeroNodi));
  if (passi > 1) {
    creati |= Dimensiona(RisVerifiche[passi], Conteggio(Lavoro.nNodi));
    creati |= Dimensiona(RisVerifiche[passi + 1], Conteggio(Lavoro.nNodi));
  }
  if (Lavoro.normativa == NORMATIVA_DM88_TA || !HasVerificheSLE()) return creati;
  RisDettaglioFessurazione.resize(passi);
  RisFessurazione.resize(passi);
  for (std::size_t s = 0; s < passi; ++s) {
    const std::size_t n = Conteggio(PassiAnalisi[s].NumeroNodi);
    creati |= Dimensiona(RisDettaglioFessurazione[s], n);
    creati |= Dimensiona(RisFessurazione[s], n, RISULTATO_FESSURE::NonVerificata());
    MarcaFessureMuro(std::int32_t(s));
  }
  return creati;
}
