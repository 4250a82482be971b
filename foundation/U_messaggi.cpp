/*
 * Fills one shared table of message formats, MessaggiErrore, from constant texts in Italian or
 * English. Each fill has two steps: the run of texts from code 1100 on goes in by position, then
 * the program's own messages go in by the code each one carries. The language is chosen when
 * SetErrorMessages is called, so a later change of Lingua shows only after another call. A fill
 * overwrites just the entries it has texts for; the others keep what they held. The writes take no
 * lock, so no other thread may read the table during a fill.
 */
#include "foundation/U_messaggi.h"

#include <cstddef>
#include <tuple>

#include "foundation/Zu_lingua.h"

// The strings are copies of the constant texts, and a fill assigns them anew. A pointer taken from
// c_str() must therefore not be kept across a fill, while a reference to an entry stays valid and
// shows the new text.
std::array<std::string, 100> MessaggiErrore;

namespace {

// The texts are kept as they have always read, slips included: users and
// support know the messages by these words.
constexpr const char* kItaliano[] = {
    "   ",  // 1100
    "Memoria insufficiente",  // 1101
    "Errore di convergenza [combinazione n° %d]",  // 1102
    "Pendenza del profilo di monte eccessiva. L'ultimo tratto deve avere una pendenza inferiore all'angolo di attrito",  // 1103
    "Equilibrio impossibile per la combinazione %d",  // 1104
    "Attenzione!! Spinta nulla sulla paratia [combinazione/fase n° %d]",  // 1105
    "Verifica alla stabilità globale non soddisfatta [combinazione/fase n° %d]",  // 1106
    "Sezione del cordolo n° %d insufficiente",  // 1107
    "Lunghezza tiranti incongruente - fila n° %d ",  // 1108
    "Sezione dei pali insufficiente [combinazione/fase n° %d]",  // 1109
    "Superata la tensione di progetto nell'acciaio del tirante %d",  // 1110
    "Sezione della paratia insufficiente [combinazione/fase n° %d]",  // 1111
    "Sezione insufficiente a taglio",  // 1112
    "Analisi elastica",  // 1113
    "Definito un solo strato di terreno!",  // 1114
    "Attenzione!! Possibile scorrimento al piede della paratia [combinazione/fase n° %d]",  // 1115
    "Attenzione! Diametro del tubolare troppo piccolo",  // 1116
    "Posizione errata del carico nr. %d",  // 1117
    "Posizione errata del carico distribuito nr. %d",  // 1118
    "Posizione errata del vincolo nr. %d",  // 1119
    "Tiro nullo sul tirante nr. %d",  // 1120
    "Descrizione paratia non corretta : nessun palo presente",  // 1121
    "Diametro del palo incompatibile con le armature adottate",  // 1122
    "Spessore della paratia incompatibile con le armature adottate",  // 1123
    "Profondità di infissione errata",  // 1124
    "Attenzione! Carichi nulli sulla paratia",  // 1125
    "Analisi interrotta dall'Utente",  // 1126
    "Definito un solo strato con peso di volume nullo",  // 1127
    "Stratigrafia insufficiente",  // 1128
    "Attenzione! Il carico è posizionato su un vincolo ",  // 1129
    "Nel problema di PROGETTO è consentita una sola fila di tiranti",  // 1130
    "Provare ad aumentare le armature nell'editore grafico",  // 1131
    "Interasse dei pali incompatibile con il diametro dei pali",  // 1132
    "Pendenza del profilo di valle eccessiva. Il primo tratto deve avere una pendenza inferiore all'angolo di attrito",  // 1133
    "Le combinazioni sono state generate per una normativa diversa da quella impostata per il calcolo.Occorre ridefinirle",  // 1134
    "La profondità di infissione sembra troppo piccola. Controllare il valore della coesione attribuito al terreno",  // 1135
    "Verifica a sifonamento non soddisfatta [combinazione n° %d]",  // 1136
    "Verifica al sollevamento del fondo scavo non soddisfatta [combinazione/fase n° %d]",  // 1137
    "  ->> Controllare il diagramma degli spostamenti",  // 1138
    "Lunghezza di fondazione imposta non verificata - fila n° %d [combinazione/fase n° %d]",  // 1139
    "Attenzione! Intersezione tra profilo di monte e fila tiranti n° %d ",  // 1140
    "Sezione del muro insufficiente [combinazione/fase n° %d]",  // 1141
    "Sezione muro insufficiente a taglio",  // 1142
    "Verifica spostamento non soddisfatta [combinazione/fase n° %d]",  // 1143
    "Interasse pali inferiore al diametro",  // 1144
    "Interasse pali inferiore a due volte il diametro",  // 1145
    "Analisi interrotta dall''Utente",  // 1146
    "Verifica svergolamento non soddisfatta - fila puntoni n° %d [combinazione/fase n° %d]",  // 1147
    "Superata la tensione di progetto nell'acciaio - fila puntoni n° %d",  // 1148
    "Lunghezza libera interna al cuneo di spinta  - fila tiranti n° %d",  // 1149
    "Verifica fessurazione paratia non soddisfatta [combinazione/fase n° %d]",  // 1150
    "Verifica fessurazione muro non soddisfatta [combinazione/fase n° %d]",  // 1151
    "Sezione dei pali insufficiente",  // 1152
    "Sezione della paratia insufficiente",  // 1153
    "Errore individuazione ascissa fondo scavo",  // 1154
    "Verifica gerarchia non soddisfatta tirante n° %d   (NTC 7.11.6.4.1)",  // 1155
    "Verifica carico limite non soddisfatta  [combinazione/fase n° %d]",  // 1156
};

// Position alone gives the code, as in kItaliano: the first text is 1100, the 55th is 1154. An
// entry added or dropped in the middle would shift the code of each one after it, whatever the
// notes at the line ends say. A text needs the same %d, in the same order, as its Italian twin,
// because an error's arguments are filled in the same way whichever language is set.
constexpr const char* kEnglish[] = {
    "   ",  // 1100
    "Memoria insufficiente",  // 1101
    "Convergence error [combination n° %d]",  // 1102
    "Excessively slope ground surface. The last tract must have a slope lower than the friction angle",  // 1103
    "Impossible equilibrium for the combination %d",  // 1104
    "Attention!! Thrust null [combination/phase n° %d]",  // 1105
    "Global stability not satisfied [combination/phase n° %d]",  // 1106
    "Section curb n° %d is not sufficient",  // 1107
    "Anchors length incongruit - row n° %d ",  // 1108
    "Insufficient piles section [combination/phase n° %d]",  // 1109
    "Anchor design yield tensile strength exceeded %d",  // 1110
    "The embedded wall section is not sufficient [combination/phase n° %d",  // 1111
    "This section is not sufficient for the shear",  // 1112
    "Elastic analysis",  // 1113
    "Only one layer defined!",  // 1114
    "Attention!! Possibile scorrimento al piede della paratia [combinazione/fase n° %d]",  // 1115
    "Attention! Tubular diameter too small",  // 1116
    "Incorrect position load nr. %d",  // 1117
    "Incorrect position distributed loads nr. %d",  // 1118
    "Incorrect position of the constraint nr. %d",  // 1119
    "Stretch null anchor nr. %d",  // 1120
    "Incorrect geometry",  // 1121
    "The pile diameter is incompatible with the steel adopted",  // 1122
    "The pile thickness is incompatible with the steel adopted",  // 1123
    "Embedded height incorrect",  // 1124
    "Attention! Load null",  // 1125
    "Analysis aborted",  // 1126
    "Defined one layer with soil natural weight null",  // 1127
    "Stratigrafy insufficient",  // 1128
    "Attention! The load is on constraint ",  // 1129
    "In Project problem type is permitted onw anchor row",  // 1130
    "Try to increase the quantity of steel",  // 1131
    "Piles space in rows incompatible with piles diameter",  // 1132
    "Excessive downstream profile slope. The first tract must have a slope lower than friction angle",  // 1133
    "These combinations do not match with defined rules. It is necessary to redefine",  // 1134
    "Embedded height is too small. Check soil cohesion",  // 1135
    "Piping verification not satisfied [combination n° %d]",  // 1136
    "Heave verification not satisfied [combination/phase n° %d]",  // 1137
    "  ->> Check the displacement chart",  // 1138
    "Foundation length defined not satisfied - row n° %d [combination/phase n° %d]",  // 1139
    "Attention! Intersection between retained profile and anchor row n° %d ",  // 1140
    "Wall section insufficient [combination/phase n° %d]",  // 1141
    "Wall section insufficient to shear",  // 1142
    "Displacement verification not satisfied [combination/phase n° %d]",  // 1143
    "Piles space in rows lower diameter",  // 1144
    "Piles space in rows lower twice diameter",  // 1145
    "Analysis interrupted by user",  // 1146
    "Warpage verification not satisfied - row prop n° %d [combination/phase n° %d]",  // 1147
    "Exceeded design yield tensile strength - row prop n° %d",  // 1148
    "Free length internal soil failure - row anchor n° %d",  // 1149
    "Piles cracking verification not satisfied [combination/phase n° %d]",  // 1150
    "Wall cracking verification not satisfied [combination/phase n° %d]",  // 1151
    "Piles section insufficient",  // 1152
    "Wall section insufficient",  // 1153
    " ",  // 1154
};

// The program's own codes, past those the analysis lists: the checks it
// refuses itself. Items are counted from 1 in the texts.
struct MessaggioProprio {
  // The full code, not an index: 1100 is subtracted when the table is filled. It must stay within
  // 1100 to 1199, and above 1156 so as not to replace one of the analysis texts.
  int codice;
  // Neither text may be null, since both are assigned to a std::string. The two must take the same
  // arguments in the same order.
  const char* italiano;
  const char* inglese;
};
// Because each entry names its code, the order here is free and gaps do no harm: 1157 to 1159 have
// no entry. A code entered twice would end with the later text, as the fill runs from first to
// last. A new message needs one entry with both texts and no change to the functions below.
constexpr MessaggioProprio kPropri[] = {
    // An anchor type its rule refuses, by the type's number.
    {1160, "Tipologia di tirante n° %d non realizzabile", "Anchor type n° %d cannot be built"},
    // An anchor row whose type is not in the type list (a damaged or edited
    // file), by the row's number.
    {1161, "Fila di tiranti n° %d senza tipologia", "Anchor row n° %d has no type"},
    // A strut row its rule refuses, by the row's number.
    {1162, "Fila puntoni n° %d non realizzabile", "Props row n° %d cannot be built"},
    // An anchor row its rule refuses, by the row's number.
    {1163, "Fila di tiranti n° %d non realizzabile", "Anchor row n° %d cannot be built"},
    // Checks whose materials lie outside their windows' ranges: the wall's,
    // the capping beams' and stem's, an anchor type's (by its number).
    {1164, "Materiali della paratia fuori dai limiti: verifiche non eseguite",
     "Wall materials outside the limits: checks not made"},
    {1165, "Materiali di cordoli e muro fuori dai limiti: verifiche non eseguite",
     "Curb and stem materials outside the limits: checks not made"},
    {1166, "Acciaio della tipologia di tirante n° %d fuori dai limiti",
     "Steel of anchor type n° %d outside the limits"},
    // Service checks whose limits lie outside their window's ranges: the
    // wall's and the stem's.
    {1167, "Limiti SLE della paratia fuori dai limiti: verifiche di esercizio non eseguite",
     "Wall SLS limits outside the limits: serviceability checks not made"},
    {1168, "Limiti SLE del muro fuori dai limiti: verifiche di esercizio non eseguite",
     "Stem SLS limits outside the limits: serviceability checks not made"},
    // Every check of a project whose code edition is none the code window
    // offers.
    {1169, "Normativa fuori dai limiti della finestra: verifiche non eseguite",
     "Code edition outside the window's limits: checks not made"},
    // The checks of a step whose combination is of a kind no window offers,
    // by the step's number.
    {1170, "Combinazione n° %d di tipo fuori dai limiti: verifiche non eseguite",
     "Combination n° %d of a kind outside the limits: checks not made"},
    // The same for a stored phase whose own kind is none the engine gives.
    {1171, "Fase n° %d di tipo fuori dai limiti: verifiche non eseguite",
     "Stage n° %d of a kind outside the limits: checks not made"},
};

// Puts each entry of kPropri at its code minus 1100, so 1160 goes to index 60 and 1171 to index
// 71. Both languages sit in the same entry, so an own code cannot be filled in one language and
// forgotten in the other.
void FillOwnMessages(bool inglese) {
  // The index is not tested here, so the range rests on the codes in kPropri. The cast to size_t
  // comes after the subtraction: a code below 1100 would become a huge index, not a negative one.
  for (const MessaggioProprio& m : kPropri)
    MessaggiErrore[static_cast<std::size_t>(m.codice - 1100)] = inglese ? m.inglese : m.italiano;
}

// N is deduced from the array passed, 57 for kItaliano and 55 for kEnglish, so the languages may
// differ in length and no count is kept by hand. The parameter is a reference to an array because
// a plain pointer would lose that size. Entries from N on are left alone.
template <std::size_t N>
void FillMessages(const char* const (&texts)[N]) {
  // Stops the build when a text array outgrows the table, since the loop has no check at run time.
  // It guards the size only: an array of more than 60 texts would still compile, but its text for
  // 1160 would then be replaced by the program's own.
  static_assert(N <= std::tuple_size_v<decltype(MessaggiErrore)>);
  // Text i lands at index i, the place of code 1100 + i: the convergence error, third in the
  // array, goes to index 2 for code 1102.
  for (std::size_t i = 0; i < N; ++i) MessaggiErrore[i] = texts[i];
}

}  // namespace

void SetErrorMessages() {
  if (Lingua) {
    SetErrorMessagesEnglish();
    // Without this return the Italian texts would go over the English ones just set.
    return;
  }
  // This run covers indices 0 to 56 and the own codes 60 to 71, which takes in each index the
  // English fill writes. After a switch back from English no English text is left.
  FillMessages(kItaliano);
  FillOwnMessages(false);
}

// Does not look at Lingua, so a direct call gives English whatever the interface language is, and
// leaves Lingua as it was.
void SetErrorMessagesEnglish() {
  // Writes indices 0 to 54. The last text is a single blank, so code 1154 counts as filled and
  // loses its Italian text, while the two codes after it lie past the end of the array and are not
  // touched.
  FillMessages(kEnglish);
  FillOwnMessages(true);
}
