#include "model/IndiciElenchi.h"

#include <algorithm>
#include <initializer_list>

#include "foundation/U_errori.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/MaterialiVerifiche.h"
#include "model/LettureRisultati.h"
#include "model/Puntoni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/SezioneCostruibile.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tiranti.h"
#include "model/U_check.h"
#include "model/U_gestionefasi.h"
#include "model/Vincolo.h"

namespace {

template <class T>
bool Inserisci(Lista<T>& lista, int p, const T& item) {
  if (p < 0 || p > lista.Count()) return false;
  return lista.Insert(p, item) != 0;
}

// Lista::Delete takes an index past the end as the last item: never here.
template <class T>
bool Dentro(const Lista<T>& lista, int i) {
  return i >= 0 && i < lista.Count();
}

int CordoliInUso() { return std::clamp(Lavoro.nCordoli, 0, std::int32_t(Cordoli.size())); }

// The error entries that name an item by its number from 1 (their first
// argument), per collection: those the analysis stores (an anchor row's
// lengths, steel, pull, bond length, profile crossing, free length and
// hierarchy; a strut row's buckling and steel; a constraint's place) and
// the program's own (a beam's section, an anchor type or its materials, a
// row or strut row that cannot be built, a row without its type).
const std::initializer_list<std::int32_t> kErroriFila = {1108, 1110, 1120, 1139, 1140, 1149, 1155,
                                                         kErroreFilaSenzaTipo, kErroreFilaTiranti};
const std::initializer_list<std::int32_t> kErroriCordolo = {kErroreCordolo};
const std::initializer_list<std::int32_t> kErroriPuntone = {1147, 1148, kErrorePuntone};
const std::initializer_list<std::int32_t> kErroriVincolo = {1119};
const std::initializer_list<std::int32_t> kErroriTipo = {kErroreTipoTirante, kErroreMaterialiTirante};

// Item p inserted: the numbers from p + 1 on move up.
void ErroriInserito(std::initializer_list<std::int32_t> codici, int p) {
  SeguiErrori(codici, [p](std::int32_t n) { return n > p ? n + 1 : n; });
}

// Item i deleted: its entries go, the numbers after it move down.
void ErroriEliminato(std::initializer_list<std::int32_t> codici, int i) {
  SeguiErrori(codici, [i](std::int32_t n) { return n == i + 1 ? 0 : n > i + 1 ? n - 1 : n; });
}

// The stored results are held in the rows' order: each row's go with it.
void ScambiaRisultatiTiranti(int i, int j) {
  const std::size_t a = std::size_t(i), b = std::size_t(j);
  if (a >= RisTiranti.size() || b >= RisTiranti.size()) return;
  std::swap(RisTiranti[a], RisTiranti[b]);
  RisTiranti[a].fila = i;
  RisTiranti[b].fila = j;
}

void NumeraRisultatiTiranti() {
  for (std::size_t k = 0; k < RisTiranti.size(); ++k) RisTiranti[k].fila = std::int32_t(k);
}

// A row inserted among rows with stored results gets a record of nothing
// computed, so that each record keeps naming its row; one deleted takes its
// record with it. The basis of what each record was made for follows too.
void RisultatiTirantiInserita(int p) {
  InserisciBaseFila(GenereFila::Tiranti, p);
  if (!Lavoro.risultati || std::size_t(p) > RisTiranti.size()) return;
  RisTiranti.insert(RisTiranti.begin() + p, RISULTATI_TIRANTE());
  NumeraRisultatiTiranti();
}

void RisultatiTirantiEliminata(int i) {
  EliminaBaseFila(GenereFila::Tiranti, i);
  if (std::size_t(i) >= RisTiranti.size()) return;
  RisTiranti.erase(RisTiranti.begin() + i);
  NumeraRisultatiTiranti();
}

// The same of the constraints' reactions.
void RisultatiVincoliInserito(int p) {
  InserisciBaseFila(GenereFila::Vincoli, p);
  if (!Lavoro.risultati || std::size_t(p) > RisVincoli.size()) return;
  RisVincoli.insert(RisVincoli.begin() + p, std::vector<REAZIONE_VINCOLO>());
  NumeroRisultatiVincoli = std::int32_t(RisVincoli.size());
}

void RisultatiVincoliEliminato(int i) {
  EliminaBaseFila(GenereFila::Vincoli, i);
  if (std::size_t(i) >= RisVincoli.size()) return;
  RisVincoli.erase(RisVincoli.begin() + i);
  NumeroRisultatiVincoli = std::int32_t(RisVincoli.size());
}

}  // namespace

bool InserisciFilaTiranti(int p, const FILE_TIRANTI& fila) {
  if (!Inserisci(FileTiranti, p, fila)) return false;
  InsertFasiElemento(FASE_TIRANTE, p);
  RisultatiTirantiInserita(p);
  ErroriInserito(kErroriFila, p);
  return true;
}

bool EliminaFilaTiranti(int i) {
  if (!Dentro(FileTiranti, i)) return false;
  RemoveFasiElemento(FASE_TIRANTE, i);
  FileTiranti.Delete(i);
  RisultatiTirantiEliminata(i);
  ErroriEliminato(kErroriFila, i);
  return true;
}

bool ScambiaFileTiranti(int i, int j) {
  if (!Dentro(FileTiranti, i) || !Dentro(FileTiranti, j)) return false;
  std::swap(FileTiranti[i], FileTiranti[j]);
  if (!OperazioniFase.empty()) RimappaTirantiFasi(i, j);
  ScambiaRisultatiTiranti(i, j);
  ScambiaBaseFile(GenereFila::Tiranti, i, j);
  SeguiErrori(kErroriFila, [i, j](std::int32_t n) { return n == i + 1 ? j + 1 : n == j + 1 ? i + 1 : n; });
  return true;
}

bool InserisciCordolo(int p, const CORDOLO& cordolo) {
  const int n = CordoliInUso();
  if (p < 0 || p > n || (p == 0 && n > 0) || n >= NUMERO_CORDOLI) return false;
  if (Cordoli.size() < std::size_t(NUMERO_CORDOLI)) Cordoli.resize(NUMERO_CORDOLI);
  std::copy_backward(Cordoli.begin() + p, Cordoli.begin() + n, Cordoli.begin() + n + 1);
  Cordoli[std::size_t(p)] = cordolo;
  Lavoro.nCordoli = n + 1;
  for (FILE_TIRANTI& f : FileTiranti)
    if (f.cordolo >= p + 1) ++f.cordolo;
  if (std::size_t(p) <= RisCordoli.size()) RisCordoli.insert(RisCordoli.begin() + p, ARMATURA_CORDOLO());
  ErroriInserito(kErroriCordolo, p);
  return true;
}

bool CordoloUsato(std::int32_t numero) {
  return std::any_of(FileTiranti.begin(), FileTiranti.end(), [numero](const FILE_TIRANTI& f) { return f.cordolo == numero; });
}

bool EliminaCordolo(int i) {
  const int n = CordoliInUso();
  if (i < 1 || i >= n || CordoloUsato(i + 1)) return false;
  LettureSeguite([i, n] {
    std::copy(Cordoli.begin() + i + 1, Cordoli.begin() + n, Cordoli.begin() + i);
    Cordoli[std::size_t(n - 1)] = CORDOLO();
    Lavoro.nCordoli = n - 1;
    for (FILE_TIRANTI& f : FileTiranti)
      if (f.cordolo > i + 1) --f.cordolo;
    if (std::size_t(i) < RisCordoli.size()) RisCordoli.erase(RisCordoli.begin() + i);
    ErroriEliminato(kErroriCordolo, i);
  });
  return true;
}

bool InserisciFilaPuntoni(int p, const cFilePuntoni& fila) {
  if (p < 0 || std::size_t(p) > FilePuntoni.size()) return false;
  FilePuntoni.insert(FilePuntoni.begin() + p, fila);
  Lavoro.nPuntoni = std::int32_t(FilePuntoni.size());
  InsertFasiElemento(FASE_PUNTONE, p);
  InserisciBaseFila(GenereFila::Puntoni, p);
  ErroriInserito(kErroriPuntone, p);
  return true;
}

bool EliminaFilaPuntoni(int i) {
  if (i < 0 || std::size_t(i) >= FilePuntoni.size()) return false;
  RemoveFasiElemento(FASE_PUNTONE, i);
  FilePuntoni.erase(FilePuntoni.begin() + i);
  if (FilePuntoni.empty()) std::vector<cFilePuntoni>().swap(FilePuntoni);
  Lavoro.nPuntoni = std::int32_t(FilePuntoni.size());
  EliminaBaseFila(GenereFila::Puntoni, i);
  ErroriEliminato(kErroriPuntone, i);
  return true;
}

bool InserisciVincolo(int p, const VINCOLO& vincolo) {
  if (!Inserisci(Vincoli, p, vincolo)) return false;
  InsertFasiElemento(FASE_VINCOLO, p);
  RisultatiVincoliInserito(p);
  ErroriInserito(kErroriVincolo, p);
  return true;
}

bool EliminaVincolo(int i) {
  if (!Dentro(Vincoli, i)) return false;
  RemoveFasiElemento(FASE_VINCOLO, i);
  Vincoli.Delete(i);
  RisultatiVincoliEliminato(i);
  ErroriEliminato(kErroriVincolo, i);
  return true;
}

bool EliminaTerreno(int i) {
  if (!Dentro(Terreni, i)) return false;
  Terreni.Delete(i);
  for (cSUPERFICIE& s : Superfici) {
    if (s.TerrenoMonte > i) --s.TerrenoMonte;
    if (s.TerrenoValle > i) --s.TerrenoValle;
  }
  return true;
}

bool EliminaTipoTirante(int i) {
  if (!Dentro(TipiTiranti, i)) return false;
  TipiTiranti.Delete(i);
  for (FILE_TIRANTI& f : FileTiranti)
    if (f.tipo > i) --f.tipo;
  ErroriEliminato(kErroriTipo, i);
  return true;
}

bool InserisciSuperficie(int p, const cSUPERFICIE& superficie) {
  if (!Inserisci(Superfici, p, superficie)) return false;
  for (REC_FASE& op : OperazioniFase)
    if (op.tipo == FASE_FALDA_STRATI && p <= op.faldaStrati.Count()) op.faldaStrati.Insert(p, FaldaStrato());
  return true;
}

bool EliminaSuperficie(int i) {
  if (!Dentro(Superfici, i) || Superfici.Count() < 2) return false;
  Superfici.Delete(i);
  for (REC_FASE& op : OperazioniFase)
    if (op.tipo == FASE_FALDA_STRATI && Dentro(op.faldaStrati, i)) op.faldaStrati.Delete(i);
  return true;
}
