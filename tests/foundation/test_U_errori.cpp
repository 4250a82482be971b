/*
 * Exercises the global error list ElencoErrori: adding entries, turning them into text and colour,
 * removing them by code or by check, and storing them in a binary stream. The list, the language
 * number and the message table are shared state, so the fixture resets them around each test. A
 * handler installed by the fixture records the counts that removals report. Most tests fill the
 * list through Add, call one function and compare the whole list through Entries.
 */
#include "foundation/U_errori.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/U_messaggi.h"
#include "foundation/Zu_lingua.h"

namespace test_U_errori {

// The last three arguments default to -1, the value that stands for an argument not given.
REC_ERRORE E(std::int32_t codice, std::int32_t tipo, std::int32_t contesto, std::int32_t a1, std::int32_t a2 = -1,
             std::int32_t a3 = -1, std::int32_t a4 = -1) {
  return {codice, tipo, contesto, {a1, a2, a3, a4}};
}

// Spreads the record over AddError's seven parameters, so duplicates are kept, unlike with
// AddErrorOnce.
void Add(const REC_ERRORE& e) {
  AddError(e.codice, e.tipo, e.contesto, e.argomenti[0], e.argomenti[1], e.argomenti[2], e.argomenti[3]);
}

// A copy as a vector lets a single comparison check content, order and length together.
std::vector<REC_ERRORE> Entries() { return {ElencoErrori.begin(), ElencoErrori.end()}; }

class ErrorList : public ::testing::Test {
 protected:
  // Lingua must be set before SetErrorMessages, which fills the table in the language current at
  // that moment.
  void SetUp() override {
    ClearErrors();
    Lingua = 0;
    SetErrorMessages();
    SetErrorsRemovedHandler([this](std::int32_t count) { told.push_back(count); });
  }
  // The handler captures this fixture, so it is dropped before the fixture is destroyed; otherwise
  // a later removal would call into a dead object.
  void TearDown() override {
    SetErrorsRemovedHandler({});
    ClearErrors();
    Lingua = 0;
    SetErrorMessages();
  }
  std::vector<std::int32_t> told;  // what the errors window heard
};

// The third entry differs from the first in its context alone, and that is enough to keep it. The
// fourth repeats the first but enters because AddError does not look for duplicates.
TEST_F(ErrorList, AddErrorOnceSkipsAnEntryEqualInAllSevenValues) {
  AddErrorOnce(1109, 1, 0, 4, -1, -1, -1);
  AddErrorOnce(1109, 1, 0, 4, -1, -1, -1);
  AddErrorOnce(1109, 1, 5, 4, -1, -1, -1);
  AddError(1109, 1, 0, 4, -1, -1, -1);
  EXPECT_EQ(Entries(), (std::vector{E(1109, 1, 0, 4), E(1109, 1, 5, 4), E(1109, 1, 0, 4)}));
}

TEST_F(ErrorList, TextAndColourOfEntries) {
  // A code's slot is the code minus 1100, so slot 57 serves code 1157 in the cases below.
  MessaggiErrore[57] = "Carico al 50%% [%d]";  // a free slot, to show how "%" reads
  struct Case { const char* name; REC_ERRORE entry; std::string text; std::int32_t colour; };
  // Kinds 2 and 3 give colour 255, but a code outside the table gives 0 whatever its kind. With no
  // argument given the text is returned unformatted, so "%%" stays doubled; with one given it
  // passes through formatting and "%%" becomes "%".
  const Case cases[] = {
      {"one argument", E(1107, 1, 0, 3), "Sezione del cordolo n° 3 insufficiente", 0},
      {"no argument", E(1112, 1, 0, -1), "Sezione insufficiente a taglio", 0},
      {"kind 2 is red", E(1106, 2, 0, 4), "Verifica alla stabilità globale non soddisfatta [combinazione/fase n° 4]", 255},
      {"kind 3 is red", E(1113, 3, 0, -1), "Analisi elastica", 255},
      {"below the table", E(1099, 3, 0, 1), "Errore sconosciuto", 0},
      {"above the table", E(1250, 2, 0, 1), "Errore sconosciuto", 0},
      {"empty slot", E(1190, 1, 0, 1), "", 0},
      {"two arguments", E(1139, 0, 0, 2, 5), "Lunghezza di fondazione imposta non verificata - fila n° 2 [combinazione/fase n° 5]", 0},
      {"a skipped argument is passed as -1", E(1139, 0, 0, -1, 5), "Lunghezza di fondazione imposta non verificata - fila n° -1 [combinazione/fase n° 5]", 0},
      {"missing second argument shows -1, not garbage", E(1139, 0, 0, 2), "Lunghezza di fondazione imposta non verificata - fila n° 2 [combinazione/fase n° -1]", 0},
      {"percent with arguments", E(1157, 0, 0, 7), "Carico al 50% [7]", 0},
      {"percent without arguments is literal", E(1157, 0, 0, -1), "Carico al 50%% [%d]", 0},
  };
  for (const Case& c : cases) Add(c.entry);
  for (std::int32_t row = 0; row < std::int32_t(std::size(cases)); ++row) {
    // Starting from -5, a value no case expects, shows that ErrorText sets the colour even when
    // the result is 0.
    std::int32_t colour = -5;
    EXPECT_EQ(ErrorText(row, colour), cases[row].text) << cases[row].name;
    EXPECT_EQ(colour, cases[row].colour) << cases[row].name;
  }
  // Rows just past either end of the list yield an empty text and colour 0 instead of failing.
  std::int32_t colour = -5;
  EXPECT_EQ(ErrorText(std::int32_t(std::size(cases)), colour), "");
  EXPECT_EQ(ErrorText(-1, colour), "");
  EXPECT_EQ(colour, 0);
  MessaggiErrore[57].clear();
}

TEST_F(ErrorList, TextFollowsTheLanguageOfTheTable) {
  AddError(1107, 1, 0, 3, -1, -1, -1);
  Lingua = 1;
  SetErrorMessages();
  std::int32_t colour = 0;
  EXPECT_EQ(ErrorText(0, colour), "Section curb n° 3 is not sufficient");
}

// The handler receives the number of entries left, not the number removed: five entries less three
// leave 2, the unmatched code reports 2 again, then come 1 and 0. ClearErrors reports nothing, so
// the size stays at 4.
TEST_F(ErrorList, RemoveErrorsKeepsTheOrderOfTheRestAndTellsTheWindow) {
  for (const REC_ERRORE& e : {E(1109, 1, 0, 1), E(1107, 1, 0, 0), E(1109, 1, 0, 2), E(1150, 1, 0, 1),
                              E(1109, 1, 0, 3)})
    Add(e);
  RemoveErrors(1109);
  EXPECT_EQ(Entries(), (std::vector{E(1107, 1, 0, 0), E(1150, 1, 0, 1)}));
  RemoveErrors(1200);  // no match: the window still refreshes
  RemoveErrors(1107);
  RemoveErrors(1150);
  EXPECT_TRUE(ElencoErrori.IsEmpty());
  RemoveErrors(1150);  // empty list: the window is not touched
  EXPECT_EQ(told, (std::vector<std::int32_t>{2, 2, 1, 0}));
  AddError(1, 1, 1, 1, 1, 1, 1);
  ClearErrors();
  EXPECT_EQ(told.size(), 4u);
}

// For one beam the entry must match in kind 1, in the beam number and in the unused arguments
// being -1: the entry of kind 2 and the one whose fourth argument is 0 both survive. With -1 every
// 1107 entry goes, whatever its other values.
TEST_F(ErrorList, CappingBeamErrorOfOneBeamOrOfAll) {
  const std::vector<REC_ERRORE> start{E(1107, 1, 0, 1), E(1107, 1, 0, 2), E(1107, 2, 0, 2), E(1107, 1, 0, 2, -1, -1, 0),
                                      E(1109, 1, 0, 2)};
  for (const REC_ERRORE& e : start) Add(e);
  RemoveCordoloError(2);
  EXPECT_EQ(Entries(), (std::vector{E(1107, 1, 0, 1), E(1107, 2, 0, 2), E(1107, 1, 0, 2, -1, -1, 0), E(1109, 1, 0, 2)}));
  RemoveCordoloError(-1);
  EXPECT_EQ(Entries(), (std::vector{E(1109, 1, 0, 2)}));
}

TEST_F(ErrorList, CheckHelpersRemoveTheirOwnCodes) {
  const std::vector<std::int32_t> all{1106, 1107, 1109, 1111, 1112, 1141, 1150, 1151, 1152, 1153};
  const auto codesLeft = [] {
    std::vector<std::int32_t> codes;
    for (const REC_ERRORE& e : ElencoErrori) codes.push_back(e.codice);
    return codes;
  };
  // Refilled for each case, since the helper under test empties part of the list.
  const auto fill = [&] {
    ClearErrors();
    for (std::int32_t c : all) AddError(c, 1, 0, 1, -1, -1, -1);
    // The wall checks' own entries of a section without geometry, then one
    // of the same code that they did not add.
    AddError(1116, 1, 0, -1, -1, -1, -1);
    AddError(1123, 1, 0, -1, -1, -1, -1);
    AddError(1121, 1, 0, -1, -1, -1, -1);
    AddError(1122, 1, 0, -1, -1, -1, -1);
    // Same code as the wall check's entry but kind 2, so it must outlive the helpers that remove
    // the kind 1 entry.
    AddError(1116, 2, 0, -1, -1, -1, -1);
  };
  struct Case { const char* name; void (*remove)(); std::vector<std::int32_t> left; };
  const Case cases[] = {
      {"wall", [] { RemoveParatiaErrors(0); }, {1106, 1107, 1141, 1151, 1116}},
      {"wall and capping beams", [] { RemoveParatiaErrors(1); }, {1106, 1141, 1151, 1116}},
      {"stem wall", [] { RemoveMuroErrors(); },
       {1106, 1107, 1109, 1111, 1112, 1150, 1152, 1153, 1116, 1123, 1121, 1122, 1116}},
      {"reinforcement", [] { RemoveArmatureErrors(); }, {1106, 1107, 1116}},
  };
  for (const Case& c : cases) {
    fill();
    c.remove();
    EXPECT_EQ(codesLeft(), c.left) << c.name;
  }
}

// Seven 32-bit values without padding make 28 bytes. The offsets are part of the stored format, so
// reordering the fields would make existing data unreadable.
TEST_F(ErrorList, StoredRecordLayout) {
  ZuWriter w;
  WriteItem(w, E(1107, 2, 9, 3, -1, 0x01020304, 5));
  ASSERT_EQ(w.Size(), 28u);
  const auto at = [&](std::size_t offset) {
    ZuReader r(w.Bytes().data() + offset, 4);
    return r.Int32();
  };
  EXPECT_EQ(at(0), 1107);
  EXPECT_EQ(at(4), 2);
  EXPECT_EQ(at(8), 9);
  EXPECT_EQ(at(12), 3);
  EXPECT_EQ(at(16), -1);
  EXPECT_EQ(w.Bytes()[20], 0x04);  // little-endian
  EXPECT_EQ(at(24), 5);
}

TEST_F(ErrorList, StoredEntriesRoundTrip) {
  const std::vector<REC_ERRORE> saved{E(1109, 1, 0, 1), E(1106, 2, 3, 4, 5, 6, 7), E(1099, 0, 0, -1)};
  for (const REC_ERRORE& e : saved) Add(e);
  ZuWriter w;
  WriteErrori(w);
  // A marker after the records: reading it back as 77 proves that ReadErrori consumed exactly 3 *
  // 28 bytes. WriteErrori stores no count, so the reader has to be told it.
  w.WriteInt32(77);  // what follows in the file
  ASSERT_EQ(w.Size(), 3 * 28u + 4);

  ClearErrors();
  ZuReader r(w.Bytes());
  ASSERT_TRUE(ReadErrori(r, 3));
  EXPECT_EQ(Entries(), saved);
  EXPECT_EQ(r.Int32(), 77);

  // A count of zero succeeds and still replaces the old entries, leaving the list empty.
  ZuReader none(w.Bytes());
  EXPECT_TRUE(ReadErrori(none, 0));
  EXPECT_TRUE(ElencoErrori.IsEmpty());
}

TEST_F(ErrorList, ABadStoredCountLeavesTheListAsItWas) {
  ZuWriter w;
  for (int i = 0; i < 2; ++i) WriteItem(w, E(1109, 1, 0, i));
  struct Case { const char* name; std::int32_t count; std::size_t bytes; };
  // Two records take 56 bytes, so a count of 3 would need 84, and 55 bytes cut the second record
  // short. A refused count also leaves the reader in its failed state.
  const Case cases[] = {
      {"negative", -1, 56},
      {"more than the bytes left", 3, 56},
      {"cut inside a record", 2, 55},
      {"beyond the ceiling", kMaxErrori + 1, 56},
      {"huge", INT32_MAX, 56},
  };
  for (const Case& c : cases) {
    ClearErrors();
    AddError(1150, 1, 0, 9, -1, -1, -1);
    ZuReader r(w.Bytes().data(), c.bytes);
    EXPECT_FALSE(ReadErrori(r, c.count)) << c.name;
    EXPECT_FALSE(r.Ok()) << c.name;
    EXPECT_EQ(Entries(), (std::vector{E(1150, 1, 0, 9)})) << c.name;
  }
}

TEST_F(ErrorList, ListBinaryFormCarriesTheEntries) {
  Lista<REC_ERRORE> list;
  list.Add(E(1107, 1, 0, 2));
  list.Add(E(1111, 1, 0, 8));
  ZuWriter w;
  list.Write(w);
  // Unlike WriteErrori, the list's own Write puts a 4-byte count before the records.
  EXPECT_EQ(w.Size(), 4 + 2 * 28u);
  Lista<REC_ERRORE> back;
  ZuReader r(w.Bytes());
  ASSERT_TRUE(back.Read(r, kMaxErrori));
  EXPECT_EQ(std::vector(back.begin(), back.end()), std::vector(list.begin(), list.end()));
}

}  // namespace test_U_errori
