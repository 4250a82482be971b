#pragma once
// The values the model derives from others, which no window types: the
// anchors of each anchor row and the struts of each strut row that fit
// along the wall, the piles (or steel elements) along it, a T wall's
// length, which its panels make, and the resisting moment of a micropile
// checked on its tube alone, which its tube, steel and γM0 make. Each
// follows every edit of what it reads because every path counts them again
// here: the main window on each change message (whatever window, list, grid
// or tool made the edit), the text import and the reader. A window may show
// its own count as the user types; the model's is this one.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct FILE_TIRANTI;
struct TIPOLOGIA_PARATIA;
class cFilePuntoni;

// A derived value that a recount changed.
struct ConteggioCambiato {
  std::string it;  // what it counts and how it changed, for the user
  std::string en;
  // Whether the stored analysis read it: the anchors' and struts' forces per
  // metre of wall, and the width of wall one pile carries.
  bool analisi = false;
  // Whether the program's own stored checks read it: the tube's moment.
  bool verifiche = false;
};

// Counts every derived value again from what it reads now: the T wall's
// length from its panels (first: the others read it), the wall's elements,
// each anchor row, each strut row, the micropile tube's moment and the
// reinforcement stretches' limits. A count
// whose sizes cannot be counted (a spacing not above 0, a size that is no
// number, an anchor row without its type) keeps what it has, and so does a
// T wall's length while its panels' count is none its window holds. The values
// that changed, in that order; a value read back as it was stored stays
// untouched.
std::vector<ConteggioCambiato> RicontaDerivati();

// Whether the wall's bill and checks read the stretches its cuts make
// (piles, diaphragm, T); not the walls whose one stretch the checks lay
// (micropiles, whose checks read the tube, and steel) or that have none
// (generic).
bool TagliLetti();

// After a project or an import was read: RicontaDerivati, and when a value
// changed one message that says which and how; when the stored analysis
// read one of them, the results are dropped (`Lavoro.risultati` 0, before
// they are read) and the message says so and why. Whether a value the
// program's own stored checks read changed: they are to be made again.
bool RicontaLetti();
// The same for the reinforcement stretches alone, which a project file
// holds after the rest of the model: for the reader once it has read them.
// Stored checks made with other bars than the file holds
// (VerificheDiAltriFerri) are told too, and are to be made again.
bool RicontaTrattiLetti();

// The counts every path counts again, for whatever prints or divides by
// them: the count when its sizes can be counted (so it is the recount's),
// none when they cannot and the count is only what a file held, and none
// for a strut row its rule refuses (ImpedimentoPuntone). A reader prints
// "--" for none and derives nothing from it.
std::optional<std::int32_t> TirantiContati(const FILE_TIRANTI& f);
std::optional<std::int32_t> PuntoniContati(const cFilePuntoni& p);
std::optional<std::int32_t> ElementiContati();
// Whether the elements of wall `t` along the wall's length can be counted:
// the length in its window, the spacing above 0, the width none or more.
bool ElementiContabili(const TIPOLOGIA_PARATIA& t);
// The stretches' limits (cm down from the wall's head, ArmaturaParatia's
// `tratti`) laid from its stretch count and cuts: the first from the stem's
// foot (the head without a stem), each next from the cut before it, the last
// to the wall's foot at `lunghezza` m. Whoever judges an edit of the cuts
// before the reinforcement view lays it out lays them so.
void LimitiTratti(double lunghezza);
// A T wall's panels, the count its window holds; none for another wall.
std::optional<std::int32_t> ElementiTContati();
