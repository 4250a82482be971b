/*
 * Checks, edits and generates the shared list of phase operations, then turns it into one ground
 * profile per phase. Generated operations enter through AggiungiOperazione like any appended one,
 * so they meet the same rules. Several functions read the list by position and count on phase
 * order, so OrdinaFasi has to come before CompattaFasi, NumeroFasiSequenza and
 * RicostruisciProfiliFase. ConfermaFasi ends the path: it validates, renumbers and, after a
 * change, rebuilds the profiles.
 */
#include "dialogs/input/FasiScavo.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "foundation/Zu_help.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Estremi.h"
#include "model/Puntoni.h"
#include "model/Tiranti.h"
#include "model/U_check.h"
#include "model/Vincolo.h"

namespace {

void ContaOperazioni() { Lavoro.nOperazioniFase = std::int32_t(OperazioniFase.size()); }

int Numero() { return int(OperazioniFase.size()); }

// The depth of the last excavation in sequence order not later than `fase`,
// the operation at `salta` left out; 0 when none.
double QuotaScavoSenza(std::int32_t fase, int salta) {
  double h = 0.0;
  for (int i = 0; i < Numero(); ++i) {
    const REC_FASE& op = OperazioniFase[std::size_t(i)];
    if (i != salta && op.tipo == FASE_SCAVO && op.fase <= fase) h = op.hScavo;
  }
  return h;
}

bool AltroScavo(int salta, const std::function<bool(const REC_FASE&)>& condizione) {
  for (int i = 0; i < Numero(); ++i) {
    const REC_FASE& op = OperazioniFase[std::size_t(i)];
    if (i != salta && op.tipo == FASE_SCAVO && condizione(op)) return true;
  }
  return false;
}

// Compares with the excavations up to, at and after the phase, in that order, and returns the
// first refusal. With 2 m at phase 0 and 5 m at phase 2, a new 6 m at phase 1 passes two tests and
// fails the third, while 3 m is accepted. Equal depths pass.
const char* CheckScavo(const REC_FASE& op, int salta) {
  if (op.hScavo < QuotaScavoSenza(op.fase, salta) - kTolleranzaQuote)
    return "Le altezze di scavo devono essere crescenti!\nImpossibile inserire lo scavo corrente";
  if (AltroScavo(salta, [&](const REC_FASE& o) { return o.fase == op.fase; }))
    return "Non possono esistere più scavi nell stesso tempo T!\nImpossibile inserire lo scavo corrente";
  if (AltroScavo(salta, [&](const REC_FASE& o) { return o.fase > op.fase && o.hScavo < op.hScavo - kTolleranzaQuote; }))
    return "La sequenza tempo-scavo non è corretta.Le altezze di scavo devono essere crescenti col tempo.\n"
           "Impossibile inserire lo scavo corrente";
  return nullptr;
}

bool Presente(const REC_FASE& op, std::int32_t tipo, std::int32_t azione, std::int32_t elemento) {
  return op.tipo == tipo && op.azione == azione && op.elemento == elemento;
}

bool EsisteOperazione(const std::function<bool(const REC_FASE&)>& condizione) {
  return std::any_of(OperazioniFase.begin(), OperazioniFase.end(), condizione);
}

// ---- generation -------------------------------------------------------------------

// Appends one generated operation: the working operation with these six
// fields, a non-excavation taking the level of the last operation so far.
class Generatore {
 public:
  explicit Generatore(REC_FASE& lavoro) : lavoro_(lavoro) {}

  void Operazione(std::int32_t tipo, std::int32_t azione, double tiro, double quota, std::int32_t elemento) {
    lavoro_.tipo = tipo;
    lavoro_.azione = azione;
    lavoro_.fase = fase;
    lavoro_.tiro = tiro;
    // An excavation brings its own level. Anything else copies the last operation's, or takes
    // quota when the list is empty, which is 0 from the callers here.
    lavoro_.hScavo = tipo != FASE_SCAVO && !OperazioniFase.empty() ? OperazioniFase.back().hScavo : quota;
    lavoro_.elemento = elemento;
    AggiungiOperazione(lavoro_);
  }
  void Scavo(double quota) { Operazione(FASE_SCAVO, AZIONE_INSERIMENTO, 0, quota, -1); }
  // Inserts, tensions or relaxes the rows; tensioning and losses carry
  // each row's initial pull.
  void Tiranti(std::int32_t azione, const Lista<int>& file) {
    for (int fila : file) {
      const FILE_TIRANTI* f = GetFilaTiranti(fila);
      const double tiro = azione == AZIONE_TESATURA || azione == AZIONE_CADUTE ? (f ? f->tiroIniziale : 0) : 0;
      Operazione(FASE_TIRANTE, azione, tiro, 0, fila);
    }
  }

  // Starts at 0 whatever the list already holds, so an existing excavation at phase 0 makes a
  // generated one there be refused.
  std::int32_t fase = 0;

 private:
  REC_FASE& lavoro_;
};

int NumeroCordoli() { return std::min<int>(Lavoro.nCordoli, int(Cordoli.size())); }
double Posizione(int k) { return Cordoli[std::size_t(k)].Quota; }
double AltezzaM(int k) { return Cordoli[std::size_t(k)].Altezza * 0.01; }
double AltezzaParatia() { return Dimensioni.altezzaFuoriTerra; }

Lista<int> TuttiITiranti() {
  Lista<int> file;
  for (int i = 0; i < FileTiranti.Count(); ++i) file.Add(i);
  return file;
}

void Cadute(Generatore& g, bool cadute) {
  if (cadute) g.Tiranti(AZIONE_CADUTE, TuttiITiranti());
}

// Each beam's rows are inserted and tensioned before the ground below is dug. Take beams at 0 and
// 3 m, the first 80 cm high, one row each and a 6 m wall: 0.4 m and the first row at phase 0, 3 m
// at 1, the second row at 2, 6 m at 3, losses at 4. A beam without rows adds only its excavation.
void TiroPrima(Generatore& g, bool cadute) {
  const int n = NumeroCordoli();
  for (int k = 0; k < n; ++k) {
    const Lista<int> file = GetTirantiCordolo(k);
    const double prossima = k + 1 < n ? Posizione(k + 1) : AltezzaParatia();
    if (k == 0 && !file.IsEmpty()) g.Scavo(AltezzaM(0) * 0.5);
    for (int fila : file) {
      Lista<int> una;
      una.Add(fila);
      g.Tiranti(AZIONE_INSERIMENTO, una);
      g.Tiranti(AZIONE_TESATURA, una);
    }
    if (!file.IsEmpty()) ++g.fase;
    g.Scavo(prossima);
    ++g.fase;
  }
  Cadute(g, cadute);
}

// Tensioning waits for the excavation below the row. With the beams and wall of the TiroPrima
// example: 3 m and the first insertion at phase 0, its tension at 1, the second insertion and 6 m
// at 2, its tension at 3, losses at 4.
void TiroDopo(Generatore& g, bool cadute) {
  const int n = NumeroCordoli();
  // Without beams the last-beam step below would ask for beam -1, which matches rows whose stored
  // beam number is 0.
  if (n == 0) return;
  for (int k = 0; k + 1 < n; ++k) {
    const Lista<int> file = GetTirantiCordolo(k);
    if (file.IsEmpty()) continue;
    g.Scavo(Posizione(k + 1));
    g.Tiranti(AZIONE_INSERIMENTO, file);
    ++g.fase;
    g.Tiranti(AZIONE_TESATURA, file);
    ++g.fase;
  }
  const Lista<int> ultime = GetTirantiCordolo(n - 1);
  g.Tiranti(AZIONE_INSERIMENTO, ultime);
  g.Scavo(AltezzaParatia());
  ++g.fase;
  g.Tiranti(AZIONE_TESATURA, ultime);
  ++g.fase;
  Cadute(g, cadute);
}

// With the same example: 0.8 m at phase 0, the first insertion and 3 m at 1, the second insertion
// and 6 m at 2, both tensions at 3, losses at 4.
void TiroAllaFine(Generatore& g, bool cadute) {
  const int n = NumeroCordoli();
  for (int k = 0; k < n; ++k) {
    const Lista<int> file = GetTirantiCordolo(k);
    if (file.IsEmpty()) continue;
    g.Scavo(k == 0 ? Posizione(0) + AltezzaM(0) : Posizione(k));
    ++g.fase;
    g.Tiranti(AZIONE_INSERIMENTO, file);
  }
  g.Scavo(AltezzaParatia());
  ++g.fase;
  for (int k = 0; k < n; ++k) g.Tiranti(AZIONE_TESATURA, GetTirantiCordolo(k));
  ++g.fase;
  Cadute(g, cadute);
}

void Passivi(Generatore& g) {
  const int n = NumeroCordoli();
  // Becomes false only when the first beam has rows and is the only one: its excavation already
  // reaches the full height, and a final one would repeat it.
  bool finale = true;
  for (int k = 0; k < n; ++k) {
    const Lista<int> file = GetTirantiCordolo(k);
    if (file.IsEmpty()) continue;
    if (k == 0) {
      finale = n > 1;
      g.Scavo(finale ? Posizione(1) : AltezzaParatia());
      g.Tiranti(AZIONE_INSERIMENTO, file);
      ++g.fase;
    } else {
      // With beams at 0 and 3 m this digs 3 m again at phase 1, which the rules accept because the
      // depth is equal and the phase new.
      g.Scavo(Posizione(k));
      ++g.fase;
      g.Tiranti(AZIONE_INSERIMENTO, file);
    }
  }
  if (finale) g.Scavo(AltezzaParatia());
}

// Constraint levels are negative below the head and excavation depths positive, hence the sign
// changes. Levels -2.5 and -4 give 2.5 m at phase 0, the first constraint and 4 m at 1, the second
// and the final depth at 2. The list has to run downward, because a shallower excavation after a
// deeper one is refused.
void PerVincoli(Generatore& g) {
  for (int j = 0; j < Vincoli.Count(); ++j) {
    const double quota = Vincoli[j].quota;
    if (std::abs(quota) > kTolleranzaQuote) {  // a constraint at the head needs no excavation first
      g.Scavo(-quota);
      ++g.fase;
    }
    g.Operazione(FASE_VINCOLO, AZIONE_INSERIMENTO, 0, 0, j);
  }
  g.Scavo(AltezzaParatia());
}

}  // namespace

// ---- single operations ----------------------------------------------------------

const char* CheckOperazione(const REC_FASE& op, int indice, bool aggiunta) {
  // An appended operation is not in the list yet, so nothing is left out: -1 matches no index.
  const int salta = aggiunta ? -1 : indice;
  if (op.tipo == FASE_SCAVO) return CheckScavo(op, salta);
  if (op.tipo == FASE_TIRANTE && op.azione == AZIONE_INSERIMENTO) {
    const FILE_TIRANTI* f = GetFilaTiranti(op.elemento);
    if (f && SottoScavoRaggiunto(f->quota, op.fase, salta)) return kTiranteSottoLoScavo;
  }
  if (op.tipo == FASE_VINCOLO && op.azione == AZIONE_INSERIMENTO) {
    const VINCOLO* v = GetVincolo(op.elemento);
    if (v && SottoScavoRaggiunto(-v->quota, op.fase, salta)) return kVincoloSottoLoScavo;
  }
  // A repeated insertion is refused only when appending; a removal must find the seismic action in
  // place when editing too.
  if (op.tipo == FASE_SISMA) {
    const bool presente = ElementoInPosto(FASE_SISMA, -1, op.fase, salta);
    if (aggiunta && op.azione == AZIONE_INSERIMENTO && presente) return kSismaGiaPresente;
    if (op.azione == AZIONE_RIMOZIONE && !presente) return kSismaNonInserito;
  }
  return nullptr;
}

bool AggiungiOperazione(const REC_FASE& op) {
  if (const char* rifiuto = CheckOperazione(op, Numero(), true)) {
    MsgOk(rifiuto, "");
    return false;
  }
  OperazioniFase.push_back(op);
  ContaOperazioni();
  return true;
}

const char* CheckOperazioneElemento(REC_FASE& op, bool modifica, bool inglese) {
  if (op.tipo == FASE_TIRANTE && TirantePassivo(op.elemento)) op.tiro = 0;
  return RifiutoOperazioneElemento(op, IsElementoAttivo(op.tipo, op.elemento, op.fase) != 0, modifica, inglese);
}

const char* CheckCancellazione(int indice) {
  if (indice < 0 || indice >= Numero()) return nullptr;
  const REC_FASE& op = OperazioniFase[std::size_t(indice)];
  if (op.azione != AZIONE_INSERIMENTO) return nullptr;
  if (op.tipo == FASE_TIRANTE) {
    // Tensioning and losses block the deletion only when there are active anchors; a removal
    // blocks it in either case.
    const bool attivi = HasTirantiAttivi() != 0;
    if (EsisteOperazione([&](const REC_FASE& o) {
          return Presente(o, FASE_TIRANTE, AZIONE_RIMOZIONE, op.elemento) ||
                 (attivi && (Presente(o, FASE_TIRANTE, AZIONE_TESATURA, op.elemento) ||
                             Presente(o, FASE_TIRANTE, AZIONE_CADUTE, op.elemento)));
        }))
      return "Si vuole eliminare l'inserimento di un tirante per il quale è stata impostata una o più operazioni.\n"
             "Cancellazione annullata";
  }
  if (op.tipo == FASE_VINCOLO &&
      EsisteOperazione([&](const REC_FASE& o) { return Presente(o, FASE_VINCOLO, AZIONE_RIMOZIONE, op.elemento); }))
    return "Si vuole eliminare l'inserimento di un vincolo per il quale è stata impostata una operazione "
           "successiva.\nCancellazione annullata";
  return nullptr;
}

void CancellaOperazione(int indice) {
  if (indice < 0 || indice >= Numero()) return;
  OperazioniFase.erase(OperazioniFase.begin() + indice);
  ContaOperazioni();
  // Deleting an excavation changes the level of what follows: with 2 m at phase 0 and 5 m at phase
  // 1, dropping the second brings phase 1 back to 2.
  RicalcolaQuote();
}

// ---- the sequence ---------------------------------------------------------------

int OrdinaFasi(int segui) {
  const int n = Numero();
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (OperazioniFase[std::size_t(j)].fase < OperazioniFase[std::size_t(i)].fase) {
        std::swap(OperazioniFase[std::size_t(i)], OperazioniFase[std::size_t(j)]);
        // The followed operation moves with either side of a swap. With phases 2, 1, 0 and segui 0
        // it goes to 1, stays there while the other two are swapped, then ends at 2.
        segui = segui == i ? j : segui == j ? i : segui;
      }
  return segui;
}

void RicalcolaQuote() {
  for (REC_FASE& op : OperazioniFase) op.hScavo = GetQuotaScavo(op.fase);
}

void TraslaTempi(int indice) {
  // Phases 0, 1, 2 with indice 1 become 0, 2, 3, which frees phase 1. A negative index shifts the
  // whole list.
  for (int i = std::max(indice, 0); i < Numero(); ++i) ++OperazioniFase[std::size_t(i)].fase;
}

void CompattaFasi() {
  for (int i = 1; i < Numero(); ++i) {
    const std::int32_t salto = OperazioniFase[std::size_t(i)].fase - OperazioniFase[std::size_t(i - 1)].fase;
    if (salto <= 1) continue;
    // Pulls the whole tail back, so later gaps keep their size until their turn: 0, 2, 2, 5
    // becomes 0, 1, 1, 4 and then 0, 1, 1, 2.
    for (int k = i; k < Numero(); ++k) OperazioniFase[std::size_t(k)].fase -= salto - 1;
  }
  if (OperazioniFase.empty() || OperazioniFase.front().fase == 0) return;
  // Copied first, because the loop sets the front's own phase to 0 at its first step.
  const std::int32_t prima = OperazioniFase.front().fase;
  for (REC_FASE& op : OperazioniFase) op.fase -= prima;
}

int NumeroFasiSequenza() { return OperazioniFase.empty() ? 0 : DaUno(OperazioniFase.back().fase); }

void EliminaOperazioni() {
  std::vector<REC_FASE>().swap(OperazioniFase);
  ContaOperazioni();
}

void EliminaProfiliFase() {
  std::vector<cPolilinea>().swap(ProfiliFase);
  Lavoro.nFasi = 0;
}

void RicostruisciProfiliFase() {
  const int n = NumeroFasiSequenza();
  const double h = AltezzaParatia();
  std::vector<cPolilinea> profili(std::size_t(std::max(n, 0)));
  for (int j = 0; j < n; ++j) {
    profili[std::size_t(j)] = ProfiloValle;
    // The shift is the depth still to be dug: for a 6 m wall, 4 at a depth of 2 m and 0 at full
    // depth.
    profili[std::size_t(j)] += cPoint2D(0, h - GetQuotaScavo(j));
  }
  ProfiliFase = std::move(profili);
  Lavoro.nFasi = std::int32_t(ProfiliFase.size());
}

// ---- generation -----------------------------------------------------------------

Lista<int> GetTirantiCordolo(int cordolo) {
  Lista<int> file;
  for (int i = 0; i < FileTiranti.Count(); ++i)
    if (FileTiranti[i].cordolo == cordolo + 1) file.Add(i);
  return file;
}

// An unknown procedure appends nothing, and cadute has no effect on passive anchors or
// constraints. After a generation lavoro holds the last operation tried, even a refused one.
void GeneraFasi(int procedura, bool cadute, REC_FASE& lavoro) {
  Generatore g(lavoro);
  switch (procedura) {
    case FASI_TIRO_PRIMA: TiroPrima(g, cadute); break;
    case FASI_TIRO_DOPO: TiroDopo(g, cadute); break;
    case FASI_TIRO_FINE: TiroAllaFine(g, cadute); break;
    case FASI_PASSIVI: Passivi(g); break;
    case FASI_VINCOLI: PerVincoli(g); break;
    default: break;
  }
}

// ---- confirmation ---------------------------------------------------------------

EsitoConferma ConfermaFasi(bool modificato) {
  if (OperazioniFase.empty()) {
    EliminaProfiliFase();
    return EsitoConferma::Accettata;
  }
  const char* rifiuto = nullptr;
  // Finds the last excavation in list order, not the deepest. The depth test below may read it
  // only because the case of no excavation is caught first.
  const auto ultimo = std::find_if(OperazioniFase.rbegin(), OperazioniFase.rend(),
                                   [](const REC_FASE& op) { return op.tipo == FASE_SCAVO; });
  if (ultimo == OperazioniFase.rend())
    rifiuto = "Non sono stati inseriti scavi!\nImpossibile accettare le impostazioni.";
  else if (!IsElementoAttivo(FASE_SCAVO, -1, 0))
    rifiuto = "La prima operazione delle FASI non prevede uno scavo!\nImpossibile accettare le impostazioni.";
  else if (std::abs(ultimo->hScavo - AltezzaParatia()) > kTolleranzaQuote)
    rifiuto = "L'ultimo scavo deve avere altezza pari all'altezza fuori terra della paratia!\n"
              "Impossibile accettare le impostazioni.";
  if (rifiuto) {
    MsgOk(rifiuto, "");
    return EsitoConferma::Rifiutata;
  }
  // Each shows its own message.
  if (!CheckFasiTiranti() || !CheckFasiPuntoni() || !CheckFasiVincoli() || !CheckFasiCarichi())
    return EsitoConferma::Rifiutata;
  // Runs only after the checks have passed, so a refusal leaves the numbering alone. It must
  // precede the rebuild, which makes a profile for each phase number and would give one to every
  // gap.
  CompattaFasi();
  if (!modificato) return EsitoConferma::Accettata;
  if (!ProfiliFase.empty())
    MsgOk("I profili di scavo sono rigenerati.\nLe eventuali modifiche apportate sui profili delle fasi di scavo "
          "saranno annullate.",
          "");
  RicostruisciProfiliFase();
  return EsitoConferma::ProfiliRicostruiti;
}
