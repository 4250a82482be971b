/*
 * Decides which stored steps the result chapters print and under what number, and builds the
 * warnings, checked cells and table rows those chapters share. The step functions read the global
 * selection, project and results at each call, so their answers follow whatever those hold at that
 * moment. Rows grow in RigaTabella, which counts its cells as it joins them. ApriTabella must come
 * before ScriviRiga, because it sets the column count that each row is then compared with.
 */
#include "report/Qorrel2_cornice.h"

#include <algorithm>
#include <cmath>

#include "foundation/Zu_formato.h"
#include "model/Dati.h"
#include "model/OpzioniAnalisi.h"
#include "model/Dati2.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/U_defcombinazioni.h"
#include "platform/Zu_invariante.h"
#include "report/Gestionerelazione_tabella.h"
#include "report/Qorrel2.h"

namespace {

// A step past the end of the selection list counts as not selected, and so does one whose entry is
// zero, so a short list is never read out of range.
bool Selezionato(int passo) {
  const Lista<int>& c = Relazione.Combinazioni;
  return passo >= 0 && passo < c.Count() && c[passo] != 0;
}

// Returns a reference, so the plain blank is a static: a local string would be gone before the
// caller formats it.
const std::string& PrefissoVerifica(const GeneratoreRelazione& r, bool fallisce) {
  static const std::string kSpazio = " ";
  return fallisce ? r.Prefisso(STILE_VERIFICHE_NON_SODDISFATTE) : kSpazio;
}

}  // namespace

int NumeroPassiRelazione() { return static_cast<int>(NumeroPassiMemorizzati()); }

bool PassoInRelazione(int passo, FiltroPassi filtro) {
  // The range check comes before the filter, so even Nessuno refuses a negative index or one past
  // the last stored step.
  if (passo < 0 || passo >= NumeroPassiRelazione()) return false;
  switch (filtro) {
    case FiltroPassi::Stretto: return Selezionato(passo);
    // With a single stored step the selection is ignored; from two steps on it decides.
    case FiltroPassi::Lasco: return NumeroPassiRelazione() < 2 || Selezionato(passo);
    case FiltroPassi::Nessuno: return true;
  }
  return false;
}

// With nFasi = 3, step index 4 prints as 4 % 3 + 1 = 2 by phases and as 5 otherwise. Testing nFasi
// first keeps the remainder from dividing by zero.
int NumeroPasso(int passo, bool fasi) { return fasi && Lavoro.nFasi > 0 ? passo % Lavoro.nFasi + 1 : passo + 1; }

int NumeroPassoTabella(int passo) { return NumeroPasso(passo, IsAnalisiFasi()); }

int NumeroPassoTitolo(int passo) { return NumeroPasso(passo, RisultatiAnalisi.TipoAnalisi == ANALISI_FASI); }

std::string NomePassi(bool inglese, const std::vector<int>& passi, bool nella) {
  const bool fasi = RisultatiAnalisi.TipoAnalisi == ANALISI_FASI;
  const bool uno = passi.size() == 1;
  std::string numeri;
  // The separator goes in only once there is text before it. By phases with nFasi = 3, steps 2 and
  // 3 give "3, 1", since numbering restarts with each set.
  for (int k : passi) numeri += (numeri.empty() ? "" : ", ") + std::to_string(NumeroPassoTitolo(k));
  if (inglese)
    return std::string(fasi ? (uno ? "phase" : "phases") : (uno ? "combination" : "combinations")) + " n° " + numeri;
  // The article agrees with the number of steps only, as "fase" and "combinazione" are both
  // feminine. English has returned by now, so `nella` has no effect there.
  const char* articolo = uno ? (nella ? "nella" : "la") : (nella ? "nelle" : "le");
  return std::string(articolo) + " " + (fasi ? (uno ? "fase" : "fasi") : (uno ? "combinazione" : "combinazioni")) +
         " n° " + numeri;
}

void AvvisoFallitiNonStampati(RelazioneQOR& r, const std::vector<int>& falliti) {
  // Without this return an empty list would print a sentence naming no step, in the plural form.
  if (falliti.empty()) return;
  const bool uno = falliti.size() == 1;
  if (r.Inglese())
    r.ScriviF("\\par {\\b The checks fail in %s, not selected for the report.}\\par ", NomePassi(true, falliti, true));
  else
    r.ScriviF("\\par {\\b Le verifiche non sono soddisfatte %s, %s per la relazione.}\\par ",
              NomePassi(false, falliti, true), uno ? "non selezionata" : "non selezionate");
}

void AvvisoCombinazioniSenzaTipo(RelazioneQOR& r) {
  for (int passo = 0; passo < NumeroPassiRelazione(); ++passo) {
    if (!PassoSenzaTipo(passo)) continue;
    const bool fasi = RisultatiAnalisi.TipoAnalisi == ANALISI_FASI;
    if (r.Inglese())
      r.ScriviF("\\par {\\b %s n° %d of a kind outside the limits: checks not made}\\par ",
                fasi ? "Stage" : "Combination", passo + 1);
    else
      r.ScriviF("\\par {\\b %s n° %d di tipo fuori dai limiti: verifiche non eseguite}\\par ",
                fasi ? "Fase" : "Combinazione", passo + 1);
  }
}

void NessunPassoStampato(RelazioneQOR& r, std::string_view it, std::string_view en, const std::vector<int>& falliti) {
  const bool fasi = RisultatiAnalisi.TipoAnalisi == ANALISI_FASI;
  if (r.Inglese())
    r.ScriviF("\\par No %s printed in the report holds %s.\\par ", fasi ? "phase" : "combination", std::string(en));
  else
    r.ScriviF("\\par Nessuna %s stampata nella relazione contiene %s.\\par ", fasi ? "fase" : "combinazione",
              std::string(it));
  AvvisoFallitiNonStampati(r, falliti);
}

std::string TestoFattore(double fs, double richiesto) {
  std::string testo = FormatFattore(fs, richiesto);
  // FormatFattore has already settled the digits against the requirement; only the separator
  // changes here, so the rounding it chose is kept.
  std::replace(testo.begin(), testo.end(), DecimalSeparator(), '.');
  return testo;
}

std::string CellaVerifica(const GeneratoreRelazione& r, double valore, bool fallisce) {
  // A value that is not a number goes through the text overload, so "--" still carries the failed
  // style when `fallisce` is set.
  if (std::isnan(valore)) return CellaVerifica(r, kNonCalcolabile, fallisce);
  return FormatF("{%s %.3f}", PrefissoVerifica(r, fallisce), valore);
}

std::string CellaVerifica(const GeneratoreRelazione& r, std::string_view testo, bool fallisce) {
  return FormatF("{%s %s}", PrefissoVerifica(r, fallisce), testo);
}

RigaTabella& RigaTabella::Aggiungi(std::string_view cella) {
  // The separator depends on the cell count, not on the text so far. Cells "1", "" and "2" give
  // "1# #2" and a count of 3. A '#' inside a cell's own text is not counted, so the column
  // comparison cannot notice it.
  if (celle_ > 0) testo_ += '#';
  testo_ += cella.empty() ? std::string_view(" ") : cella;
  ++celle_;
  return *this;
}

RigaTabella& RigaTabella::Intero(std::int64_t n) { return Aggiungi(std::to_string(n)); }
RigaTabella& RigaTabella::Testo(std::string_view testo) { return Aggiungi(testo); }
RigaTabella& RigaTabella::Vuota() { return Aggiungi(" "); }
RigaTabella& RigaTabella::Misura(double valore, TipoUnita tipo, int decimali) {
  return Aggiungi(FormatInUnit(valore, tipo, decimali));
}
RigaTabella& RigaTabella::Unita(TipoUnita tipo) { return Aggiungi(UnitLabel(tipo)); }
RigaTabella& RigaTabella::Reale(FormatoF<double> formato, double valore) {
  return Aggiungi(FormatF<double>(formato, valore));
}
RigaTabella& RigaTabella::Verifica(const GeneratoreRelazione& r, double valore, bool fallisce) {
  return Aggiungi(CellaVerifica(r, valore, fallisce));
}
RigaTabella& RigaTabella::Verifica(const GeneratoreRelazione& r, std::string_view testo, bool fallisce) {
  return Aggiungi(CellaVerifica(r, testo, fallisce));
}

void ApriTabella(TABLE& t, GeneratoreRelazione& r, std::string_view corpo, std::span<const int> larghezze,
                 std::string_view testata, const RigaTabella& unita) {
  // The length of `corpo` sets the number of columns: "CRR" makes three, with "CCC" for the
  // centred rows, and `unita` must then hold three cells.
  const int n = static_cast<int>(corpo.size());
  t.SetColonne(n, std::string(corpo.size(), 'C'), corpo);
  if (larghezze.size() > 0) t.SetLarghezze(larghezze);
  t.WriteTestata(r, testata);
  // The header is already written at this point, so a units row of the wrong length is dropped
  // alone.
  if (!QOR_INVARIANTE(unita.Celle() == t.NumeroColonne())) return;
  t.WriteUnita(r, unita.Testo());
}

void ScriviRiga(TABLE& t, GeneratoreRelazione& r, const RigaTabella& riga) {
  if (!QOR_INVARIANTE(riga.Celle() == t.NumeroColonne())) return;
  t.WriteRiga(r, riga.Testo());
}

void TitoloCapitolo(RelazioneQOR& r, std::string_view it, std::string_view en) {
  r.WriteTitolo(r.Inglese() ? en : it, 1, 1);
}

void TitoloSintesi(RelazioneQOR& r, std::string_view it, std::string_view en) {
  r.ScriviF("\\par {\\b %s}\\par ", r.Inglese() ? en : it);
}

void TitoloCapitolo(RelazioneQOR& r, int sintesi, std::string_view it, std::string_view en) {
  if (sintesi != 0)
    TitoloSintesi(r, it, en);
  else
    TitoloCapitolo(r, it, en);
}

std::vector<RigaLegenda> RigheLegenda(std::span<const RigaLegenda> righe, bool togli, std::size_t indice) {
  std::vector<RigaLegenda> v(righe.begin(), righe.end());
  if (togli && indice < v.size()) v.erase(v.begin() + std::ptrdiff_t(indice));
  return v;
}
