#pragma once
// The project's error list: coded entries that the analysis results and the
// structural checks leave, shown to the user in the errors window. An entry
// keeps a code and its arguments; its text is made only when shown, from the
// message table in the current language (U_messaggi.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "foundation/U_liste.h"
#include "foundation/Zu_stream.h"

// One entry. Stored as 28 bytes: the seven int32 below in this order.
struct REC_ERRORE {
  std::int32_t codice = 0;    // 1100 + index into MessaggiErrore; others are unknown
  std::int32_t tipo = 0;      // 2 and 3 are shown in red; the structural checks add 1
  std::int32_t contesto = 0;  // given by whoever adds the entry
  // Arguments of the message's "%d" directives, in order; -1 for none.
  std::array<std::int32_t, 4> argomenti{};
  friend bool operator==(const REC_ERRORE&, const REC_ERRORE&) = default;
};

void WriteItem(ZuWriter& w, const REC_ERRORE& e);
bool ReadItem(ZuReader& r, REC_ERRORE& e);
constexpr std::size_t StoredSize(std::type_identity<REC_ERRORE>) { return 28; }

// The most entries a project file may carry: far above what the analysis and
// the checks leave (a few codes per step and element), far below what a
// damaged count could ask for.
inline constexpr std::int32_t kMaxErrori = 1 << 20;

// The project's error list, in order of addition.
extern Lista<REC_ERRORE> ElencoErrori;

// The errors window, while open, is told of every removal with the count
// left, to refresh its rows or close itself at 0. Empty: nobody is told.
void SetErrorsRemovedHandler(std::function<void(std::int32_t count)> handler);

// While one lives, removals are told to nobody; when the last one ends the
// window is told once of the list as it then stands. A run that takes its
// entries away and writes them again (the checks) does not close the window
// in between, when its entries were the only ones.
class RiscritturaErrori {
 public:
  RiscritturaErrori();
  ~RiscritturaErrori();
  RiscritturaErrori(const RiscritturaErrori&) = delete;
  RiscritturaErrori& operator=(const RiscritturaErrori&) = delete;
};

void AddError(std::int32_t codice, std::int32_t tipo, std::int32_t contesto, std::int32_t a1, std::int32_t a2,
              std::int32_t a3, std::int32_t a4);
// Adds the entry unless one equal in all seven values is there.
void AddErrorOnce(std::int32_t codice, std::int32_t tipo, std::int32_t contesto, std::int32_t a1,
                  std::int32_t a2, std::int32_t a3, std::int32_t a4);
// Removes every entry with the code. On an empty list nothing happens, the
// errors window included; otherwise the window is told afterwards.
void RemoveErrors(std::int32_t codice);
// Removes every entry equal in all seven values, as RemoveErrors does.
void RemoveError(std::int32_t codice, std::int32_t tipo, std::int32_t contesto, std::int32_t a1,
                 std::int32_t a2, std::int32_t a3, std::int32_t a4);
// Empties the list; the errors window is not told.
void ClearErrors();
// Makes `kept`, a copy taken earlier, the list again (a cancelled check
// puts back what it removed and added); the errors window is told as after
// a removal.
void RestoreErrors(const Lista<REC_ERRORE>& kept);

// The text of entry `row` (0-based) and its colour (TColor: 255 red, else 0).
// A code outside 1100..1199 reads "Errore sconosciuto". The arguments fill the
// "%d" directives in order; an entry whose arguments are all -1 shows the
// message as it stands. A row outside the list gives an empty text.
std::string ErrorText(std::int32_t row, std::int32_t& colour);

// Before the wall and pile section checks run again: their codes, their own
// entries of 1116, 1121, 1122 and 1123 (type 1, no arguments), and with
// `withCappingBeams` nonzero the capping beams' code too.
void RemoveParatiaErrors(std::int32_t withCappingBeams);
// Before the stem-wall checks run again.
void RemoveMuroErrors();
// Before a reinforcement check: the wall's codes (not the capping beams') and the stem wall's.
void RemoveArmatureErrors();
// The capping-beam error of beam number `beam` (from 1, as the entries store
// it), or of every beam with -1.
void RemoveCordoloError(std::int32_t beam);

// The entries of the codes `codici` that name an item of a collection by its
// number from 1 in their first argument follow the item as the collection
// moves: `numero` gives the item's number now, or 0 when it went, and its
// entries go with it. The errors window is told as after a removal.
void SeguiErrori(std::initializer_list<std::int32_t> codici, const std::function<std::int32_t(std::int32_t)>& numero);

// The entries as the project data file stores them: consecutive records, the
// count kept elsewhere (in the project header).
void WriteErrori(ZuWriter& w);
// Reads `count` stored entries and, when all are read, makes them the list.
// A count below 0, above kMaxErrori or beyond the bytes left fails the
// reader; on failure the list is left as it was and false is returned.
bool ReadErrori(ZuReader& r, std::int32_t count);
