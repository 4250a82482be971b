#include "foundation/U_errori.h"

#include <algorithm>
#include <utility>

#include "foundation/U_messaggi.h"

Lista<REC_ERRORE> ElencoErrori;

namespace {

constexpr std::int32_t kPrimoCodice = 1100;
constexpr std::int32_t kUltimoCodice = 1199;
constexpr std::int32_t kNero = 0;
constexpr std::int32_t kRosso = 255;
constexpr std::int32_t kNessunArgomento = -1;
constexpr std::int32_t kCordolo = 1107;
// A section that cannot be built (a tube without a bore, a pile or its
// hole that cannot hold its steel, a diaphragm or T that cannot hold its
// bars, a T flange as thick as the section is high, a stem that cannot
// stand): the section checks list it as its own entry (type 1, no
// arguments), which alone they take away; the analysis may list the same
// codes.
constexpr std::int32_t kTubolare = 1116;
constexpr std::int32_t kCopriferro = 1123;
constexpr std::int32_t kSezioneT = 1121;
constexpr std::int32_t kPalo = 1122;
constexpr std::int32_t kTipoVerifiche = 1;

std::function<void(std::int32_t)> errorsRemoved;
// RiscritturaErrori alive, and whether a removal was held back meanwhile.
int riscritture = 0;
bool rimandato = false;

// Tells the window of a removal, or holds it back until the rewrite ends.
void AvvisaRimozione() {
  if (riscritture > 0) {
    rimandato = true;
    return;
  }
  // A copy: the window may close and unregister itself while it is told.
  const auto handler = errorsRemoved;
  if (handler) handler(ElencoErrori.Count());
}

REC_ERRORE Make(std::int32_t codice, std::int32_t tipo, std::int32_t contesto, std::int32_t a1,
                std::int32_t a2, std::int32_t a3, std::int32_t a4) {
  return {codice, tipo, contesto, {a1, a2, a3, a4}};
}

template <class Match>
void RemoveWhere(Match match) {
  if (ElencoErrori.IsEmpty()) return;
  for (std::int32_t i = ElencoErrori.Count() - 1; i >= 0; --i)
    if (match(ElencoErrori[i])) ElencoErrori.Delete(i);
  AvvisaRimozione();
}

// How many arguments the entry passes: up to its last one that is not -1.
int PassedArguments(const REC_ERRORE& e) {
  int n = 4;
  while (n > 0 && e.argomenti[std::size_t(n - 1)] == kNessunArgomento) --n;
  return n;
}

// printf of the message's own directives: "%d" takes the next argument and
// "%%" is a percent sign. A "%d" beyond the arguments passed shows -1, the
// value every unused argument holds, where printf would read garbage.
std::string Fill(const std::string& format, const REC_ERRORE& e) {
  std::string text;
  std::size_t next = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    const char d = i + 1 < format.size() ? format[i + 1] : '\0';
    if (c == '%' && d == 'd' && next < e.argomenti.size()) {
      text += std::to_string(e.argomenti[next++]);
      ++i;
    } else if (c == '%' && d == '%') {
      text += '%';
      ++i;
    } else {
      text += c;
    }
  }
  return text;
}

}  // namespace

void WriteItem(ZuWriter& w, const REC_ERRORE& e) {
  w.WriteInt32(e.codice);
  w.WriteInt32(e.tipo);
  w.WriteInt32(e.contesto);
  for (std::int32_t a : e.argomenti) w.WriteInt32(a);
}

bool ReadItem(ZuReader& r, REC_ERRORE& e) {
  r.ReadInt32(e.codice);
  r.ReadInt32(e.tipo);
  r.ReadInt32(e.contesto);
  for (std::int32_t& a : e.argomenti) r.ReadInt32(a);
  return r.Ok();
}

void SetErrorsRemovedHandler(std::function<void(std::int32_t count)> handler) {
  errorsRemoved = std::move(handler);
}

void AddError(std::int32_t codice, std::int32_t tipo, std::int32_t contesto, std::int32_t a1, std::int32_t a2,
              std::int32_t a3, std::int32_t a4) {
  ElencoErrori.Add(Make(codice, tipo, contesto, a1, a2, a3, a4));
}

void AddErrorOnce(std::int32_t codice, std::int32_t tipo, std::int32_t contesto, std::int32_t a1,
                  std::int32_t a2, std::int32_t a3, std::int32_t a4) {
  ElencoErrori.AddUnique(Make(codice, tipo, contesto, a1, a2, a3, a4));
}

void RemoveErrors(std::int32_t codice) {
  RemoveWhere([codice](const REC_ERRORE& e) { return e.codice == codice; });
}

void RemoveError(std::int32_t codice, std::int32_t tipo, std::int32_t contesto, std::int32_t a1,
                 std::int32_t a2, std::int32_t a3, std::int32_t a4) {
  const REC_ERRORE target = Make(codice, tipo, contesto, a1, a2, a3, a4);
  RemoveWhere([&target](const REC_ERRORE& e) { return e == target; });
}

void ClearErrors() { ElencoErrori.Clear(); }

void RestoreErrors(const Lista<REC_ERRORE>& kept) {
  ElencoErrori = kept;
  AvvisaRimozione();
}

std::string ErrorText(std::int32_t row, std::int32_t& colour) {
  colour = kNero;
  if (row < 0 || row >= ElencoErrori.Count()) return {};
  const REC_ERRORE& e = ElencoErrori[row];
  if (e.codice < kPrimoCodice || e.codice > kUltimoCodice) return "Errore sconosciuto";
  if (e.tipo == 2 || e.tipo == 3) colour = kRosso;
  const std::string& format = MessaggiErrore[std::size_t(e.codice - kPrimoCodice)];
  return PassedArguments(e) == 0 ? format : Fill(format, e);
}

void RemoveParatiaErrors(std::int32_t withCappingBeams) {
  for (std::int32_t codice : {1109, 1152, 1112, 1111, 1153, 1150}) RemoveErrors(codice);
  for (std::int32_t codice : {kTubolare, kCopriferro, kSezioneT, kPalo})
    RemoveError(codice, kTipoVerifiche, 0, kNessunArgomento, kNessunArgomento, kNessunArgomento, kNessunArgomento);
  if (withCappingBeams) RemoveErrors(kCordolo);
}

void RemoveMuroErrors() {
  RemoveErrors(1141);
  RemoveErrors(1151);
}

void RemoveArmatureErrors() {
  RemoveParatiaErrors(0);
  RemoveMuroErrors();
}

void RemoveCordoloError(std::int32_t beam) {
  if (beam == -1)
    RemoveErrors(kCordolo);
  else
    RemoveError(kCordolo, 1, 0, beam, -1, -1, -1);
}

void SeguiErrori(std::initializer_list<std::int32_t> codici, const std::function<std::int32_t(std::int32_t)>& numero) {
  bool mosse = false;
  for (std::int32_t i = ElencoErrori.Count() - 1; i >= 0; --i) {
    REC_ERRORE& e = ElencoErrori[i];
    if (std::find(codici.begin(), codici.end(), e.codice) == codici.end() || e.argomenti[0] < 1) continue;
    const std::int32_t ora = numero(e.argomenti[0]);
    if (ora == e.argomenti[0]) continue;
    mosse = true;
    if (ora < 1)
      ElencoErrori.Delete(i);
    else
      e.argomenti[0] = ora;
  }
  if (mosse) AvvisaRimozione();
}

RiscritturaErrori::RiscritturaErrori() { ++riscritture; }

RiscritturaErrori::~RiscritturaErrori() {
  if (--riscritture > 0 || !rimandato) return;
  rimandato = false;
  AvvisaRimozione();
}

void WriteErrori(ZuWriter& w) {
  for (const REC_ERRORE& e : ElencoErrori) WriteItem(w, e);
}

bool ReadErrori(ZuReader& r, std::int32_t count) {
  const std::size_t size = StoredSize(std::type_identity<REC_ERRORE>{});
  if (count < 0 || count > kMaxErrori || std::size_t(count) * size > r.Left()) {
    r.Fail();
    return false;
  }
  Lista<REC_ERRORE> fresh;
  fresh.SetCount(count);
  for (REC_ERRORE& e : fresh)
    if (!ReadItem(r, e)) return false;
  std::swap(ElencoErrori, fresh);
  return true;
}
