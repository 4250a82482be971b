/*
 * Exercises Lista through its public calls: editing by index, searching, set-like operations,
 * copying, and a binary form that goes out through ZuWriter and comes back through ZuReader.
 * Tables of cases cover the edges, and Items turns a list into a vector so that its whole content
 * is compared at once. Tagged and Hungry are item types built to fail, the first while it is read
 * and the second while it is copied. The tests share no state except Hungry::failing, which has to
 * be false again before other code copies a Hungry.
 */
#include "foundation/U_liste.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "platform/ScriptedServices.h"

namespace test_U_liste {

template <class T>
std::vector<T> Items(const Lista<T>& l) {
  return std::vector<T>(l.begin(), l.end());
}

// Adds in the given order, so the first value gets index 0 and repeated values stay; Of({}) gives
// an empty list.
Lista<int> Of(std::initializer_list<int> values) {
  Lista<int> l;
  for (int v : values) l.Add(v);
  return l;
}

// A record with a checked field, to show that one bad item fails the whole read.
struct Tagged {
  std::int32_t kind = 0;  // 0..2 are valid
  double value = 0;
};
// Field order and widths must match ReadItem, because nothing in the stream marks where a field
// begins.
void WriteItem(ZuWriter& w, const Tagged& t) {
  w.WriteInt32(t.kind);
  w.WriteDouble(t.value);
}
// Both fields are taken before the check, so a bad item still consumes its 12 bytes. Kind 7 gives
// false; 0, 1 and 2 pass.
bool ReadItem(ZuReader& r, Tagged& t) {
  r.ReadInt32(t.kind);
  r.ReadDouble(t.value);
  return t.kind >= 0 && t.kind <= 2;
}
// Has to equal what WriteItem emits: 4 bytes for kind plus 8 for value. The argument only selects
// the overload, so no Tagged is needed.
constexpr std::size_t StoredSize(std::type_identity<Tagged>) { return 12; }

// An item whose copy runs out of memory while `failing` is set.
struct Hungry {
  // Static, so it hits copies of any Hungry, temporaries included. Set it only around the calls
  // that are meant to fail.
  static inline bool failing = false;
  int v = 0;
  explicit Hungry(int value) : v(value) {}
  // Declaring this copy constructor suppresses the implicit move constructor, so a move of a
  // Hungry also comes here and can throw.
  Hungry(const Hungry& o) : v(o.v) {
    if (failing) throw std::bad_alloc();
  }
  Hungry& operator=(const Hungry&) = default;
};

TEST(Lista, InsertAndDeleteFollowTheIndexRules) {
  struct Case {
    const char* name;
    std::vector<int> start;
    bool insert;  // else delete
    int index;
    // Value the call returns, which is the count afterwards; a Delete that does nothing on {1, 2}
    // therefore still gives 2.
    int result;
    std::vector<int> after;
  };
  const Case cases[] = {
      {"insert into empty ignores the index", {}, true, 5, 1, {9}},
      {"insert at front", {1, 2}, true, 0, 3, {9, 1, 2}},
      {"insert in the middle", {1, 2}, true, 1, 3, {1, 9, 2}},
      {"insert at count appends", {1, 2}, true, 2, 3, {1, 2, 9}},
      {"insert past the end appends", {1, 2}, true, 7, 3, {1, 2, 9}},
      {"insert below 0 goes to the front", {1, 2}, true, -3, 3, {9, 1, 2}},
      {"delete -1 does nothing", {1, 2}, false, -1, 2, {1, 2}},
      {"delete on empty does nothing", {}, false, 0, 0, {}},
      {"delete first", {1, 2, 3}, false, 0, 2, {2, 3}},
      {"delete last", {1, 2, 3}, false, 2, 2, {1, 2}},
      {"delete past the end removes the last", {1, 2, 3}, false, 9, 2, {1, 2}},
      {"delete the only item", {4}, false, 0, 0, {}},
  };
  for (const Case& c : cases) {
    Lista<int> l;
    for (int v : c.start) l.Add(v);
    // The inserted value is 9 in each case and no start list holds a 9, so its place in the result
    // shows where it landed.
    const int got = c.insert ? l.Insert(c.index, 9) : l.Delete(c.index);
    EXPECT_EQ(got, c.result) << c.name;
    EXPECT_EQ(Items(l), c.after) << c.name;
    EXPECT_EQ(l.IsEmpty(), c.after.empty()) << c.name;
  }
}

TEST(Lista, AddReturnsTheNewCountAndLastIsTheNewItem) {
  Lista<double> l;
  EXPECT_EQ(l.Add(1.5), 1);
  EXPECT_EQ(l.Add(2.5), 2);
  EXPECT_EQ(l.Last(), 2.5);
  EXPECT_EQ(l.Get(0), 1.5);
}

TEST(Lista, SetCountValueInitialisesNewItems) {
  Lista<TPoint> l;
  l.Add(TPoint{3, 4});
  // Growing from one item to three has to keep item 0 and give the new ones zeros instead of
  // leftover memory.
  l.SetCount(3);
  ASSERT_EQ(l.Count(), 3);
  EXPECT_EQ(l[0], (TPoint{3, 4}));
  EXPECT_EQ(l[2], (TPoint{0, 0}));
  l.SetCount(3);
  EXPECT_EQ(l.Count(), 3);
  l.SetCount(0);
  EXPECT_TRUE(l.IsEmpty());
}

TEST(Lista, CopiesAreIndependentAlsoForItemsThatOwnMemory) {
  Lista<std::string> a;
  // A hundred characters do not fit the small internal buffer of common std::string versions, so
  // the item owns heap memory and a bytewise copy would share it.
  a.Add(std::string(100, 'x'));
  Lista<std::string> b(a);
  Lista<std::string> c;
  c.Add("old");
  // The target already holds an item, so assignment has to replace the content and not add to it.
  c = a;
  b[0] = "b";
  c[0] += "c";
  EXPECT_EQ(a[0], std::string(100, 'x'));
  EXPECT_EQ(b[0], "b");
  EXPECT_EQ(c[0].size(), 101u);

  Lista<Lista<int>> nested;
  nested.Add(Of({1, 2}));
  Lista<Lista<int>> copy = nested;
  // If the copy shared its inner lists, nested[0] would grow to three items as well.
  copy[0].Add(3);
  EXPECT_EQ(nested[0].Count(), 2);
  EXPECT_EQ(copy[0].Count(), 3);
}

// Find need not give the lowest index. In {7, 3, 8, 3} the value 3 stands at 1 and 3, and the
// expected answer 3 means that the back end is compared before index 1 is reached. In {1, 2, 1}
// both ends match at once and the front one wins.
TEST(Lista, FindSearchesFromBothEnds) {
  struct Case {
    const char* name;
    std::vector<double> items;
    double value;
    int index;
  };
  const Case cases[] = {
      {"empty", {}, 1.0, -1},
      {"first of a pair at both ends", {1.0, 2.0, 1.0}, 1.0, 0},
      {"later copy found first from the back", {7.0, 3.0, 8.0, 3.0}, 3.0, 3},
      {"middle of an odd count", {1.0, 2.0, 3.0}, 2.0, 1},
      {"absent", {1.0, 2.0}, 5.0, -1},
  };
  for (const Case& c : cases) {
    Lista<double> l;
    for (double v : c.items) l.Add(v);
    EXPECT_EQ(l.Find(c.value), c.index) << c.name;
  }
}

TEST(Lista, DeleteValueRemovesWhatFindFinds) {
  Lista<double> l;
  for (double v : {7.0, 3.0, 8.0, 3.0}) l.Add(v);
  // The result is the new count, which here happens to equal the index that was removed. The last
  // 3 goes because Find meets it first.
  EXPECT_EQ(l.DeleteValue(3.0), 3);
  EXPECT_EQ(Items(l), (std::vector<double>{7.0, 3.0, 8.0}));
  EXPECT_EQ(l.DeleteValue(4.0), 3);
}

TEST(Lista, RemoveDuplicatesKeepsTheEarliestAndMovesTheParallelArray) {
  Lista<int> l = Of({3, 1, 3, 3, 2});
  std::int32_t parallel[] = {10, 20, 30, 40, 50};
  // The survivors stood at 0, 1 and 4, so the parallel array has to close up to 10, 20, 50 in step
  // with the list. Its entries beyond the new count are not checked.
  EXPECT_EQ(l.RemoveDuplicates(parallel), 3);
  EXPECT_EQ(Items(l), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(parallel[0], 10);
  EXPECT_EQ(parallel[1], 20);
  EXPECT_EQ(parallel[2], 50);

  Lista<int> empty;
  EXPECT_EQ(empty.RemoveDuplicates(), 0);
}

TEST(Lista, SameItemsIgnoresMultiplicity) {
  struct Case {
    const char* name;
    Lista<int> a, b;
    bool same;
  };
  const Case cases[] = {
      {"same set, other multiplicity", Of({1, 1, 2}), Of({1, 2, 2}), true},
      {"different counts", Of({1, 2}), Of({1, 2, 3}), false},
      {"same count, missing item", Of({1, 4}), Of({1, 2}), false},
      {"both empty", Of({}), Of({}), true},
  };
  for (const Case& c : cases) EXPECT_EQ(c.a.SameItems(c.b), c.same) << c.name;
}

TEST(Lista, AddUniqueAndAddIfAbsentSkipPresentValues) {
  Lista<int> l = Of({4, 5});
  // Neither output can legitimately be -9, so the checks prove that both were written.
  std::int32_t index = -9, added = -9;
  // A present value gives 0 here, while AddIfAbsent below gives the unchanged count, so the two
  // results are not interchangeable.
  EXPECT_EQ(l.AddUnique(5, &index, &added), 0);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(added, 0);
  EXPECT_EQ(l.AddUnique(6, &index, &added), 3);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(added, 1);
  EXPECT_EQ(l.AddIfAbsent(4), 3);
  EXPECT_EQ(l.AddIfAbsent(7), 4);
  EXPECT_EQ(l.Sum(), 4 + 5 + 6 + 7);
}

TEST(Lista, AppendWithAndWithoutSkippingPresentValues) {
  Lista<int> plain = Of({1, 2});
  EXPECT_EQ(plain.Append(Of({2, 3, 3}), false), 1);
  EXPECT_EQ(Items(plain), (std::vector<int>{1, 2, 2, 3, 3}));

  Lista<int> skipping = Of({1, 2});
  // The second 3 of the source is skipped too, because the first one is already in the list by
  // then.
  EXPECT_EQ(skipping.Append(Of({2, 3, 3}), true), 1);
  EXPECT_EQ(Items(skipping), (std::vector<int>{1, 2, 3}));

  // With an empty source the result is the current count, 3, not the 1 expected from the calls
  // above.
  EXPECT_EQ(skipping.Append(Of({}), true), 3);

  Lista<int> self = Of({1, 2});
  // The source grows while it is read, so its length must be fixed beforehand or the copying would
  // chase its own end.
  self.Append(self, false);
  EXPECT_EQ(Items(self), (std::vector<int>{1, 2, 1, 2}));
}

TEST(Lista, BinaryFormRoundTrips) {
  Lista<int> ints = Of({-1, 0, 70000});
  Lista<double> doubles;
  doubles.Add(0.1);
  doubles.Add(-2.5e300);
  Lista<TPoint> points;
  points.Add(TPoint{-3, 7});

  ZuWriter w;
  ints.Write(w);
  doubles.Write(w);
  points.Write(w);
  Lista<int>().Write(w);
  // Each list takes a 4-byte count plus its items: three ints of 4, two doubles of 8, one TPoint
  // of 8, and nothing more for the empty list.
  ASSERT_EQ(w.Size(), (4u + 12) + (4 + 16) + (4 + 8) + 4);
  EXPECT_EQ(w.Bytes()[0], 3);  // count, little-endian
  // First byte of the item -1, whose four bytes are all 0xFF.
  EXPECT_EQ(w.Bytes()[4], 0xFF);

  ZuReader r(w.Bytes());
  // empty2 starts with an item, which shows that reading a zero count clears the list.
  Lista<int> ints2, empty2 = Of({5});
  Lista<double> doubles2;
  Lista<TPoint> points2;
  ASSERT_TRUE(ints2.Read(r));
  ASSERT_TRUE(doubles2.Read(r));
  ASSERT_TRUE(points2.Read(r));
  ASSERT_TRUE(empty2.Read(r));
  EXPECT_EQ(Items(ints2), Items(ints));
  EXPECT_EQ(Items(doubles2), Items(doubles));
  EXPECT_EQ(Items(points2), Items(points));
  EXPECT_TRUE(empty2.IsEmpty());
  EXPECT_EQ(r.Left(), 0u);
}

TEST(Lista, ReadRefusesACountTheDataCannotHoldAndLeavesTheListEmpty) {
  // Builds a stream whose stated count need not match the items that follow it.
  auto image = [](std::int32_t count, int itemsPresent) {
    ZuWriter w;
    w.WriteInt32(count);
    for (int i = 0; i < itemsPresent; ++i) w.WriteInt32(i + 1);
    return w.Take();
  };
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    // The stream built by image(3, 3) is complete, so only this ceiling of 2 can refuse it.
    std::int32_t maxCount;
  };
  const Case cases[] = {
      {"truncated items", image(3, 2), kListaMaxItems},
      {"huge count", image(0x7FFFFFFF, 2), kListaMaxItems},
      {"negative count", image(-1, 2), kListaMaxItems},
      {"over the caller's ceiling", image(3, 3), 2},
      {"count itself cut short", {1, 0}, kListaMaxItems},
  };
  for (const Case& c : cases) {
    Lista<int> l = Of({8, 9});
    ZuReader r(c.bytes.data(), c.bytes.size());
    EXPECT_FALSE(l.Read(r, c.maxCount)) << c.name;
    EXPECT_TRUE(l.IsEmpty()) << c.name;
    // The reader stays failed too, so a caller that looks only at Ok() after several reads still
    // notices.
    EXPECT_FALSE(r.Ok()) << c.name;
  }
}

TEST(Lista, OneBadItemFailsTheWholeRead) {
  Lista<Tagged> good;
  good.Add(Tagged{1, 2.0});
  // Write does not check kind, so the bad item is stored and only the reading side rejects it.
  good.Add(Tagged{7, 3.0});
  ZuWriter w;
  good.Write(w);
  ASSERT_EQ(w.Size(), 4u + 2 * 12);

  Lista<Tagged> l;
  l.Add(Tagged{2, 1.0});
  ZuReader r(w.Bytes());
  EXPECT_FALSE(l.Read(r));
  EXPECT_TRUE(l.IsEmpty());
}

TEST(Lista, AddThatRunsOutOfMemoryTellsTheItemNumberAndKeepsTheList) {
  ScriptedServices ui;
  ScopedPlatformServices installed(ui);
  Lista<Hungry> l;
  l.Add(Hungry(1));
  l.Add(Hungry(2));
  Hungry::failing = true;
  // Building Hungry(3) from an int does not throw; the exception comes when the list copies it.
  const std::int32_t added = l.Add(Hungry(3));
  const std::int32_t inserted = l.Insert(0, Hungry(4));
  // Cleared before the ASSERT below, which could leave the test early with the flag still set.
  Hungry::failing = false;
  EXPECT_EQ(added, 0);
  EXPECT_EQ(inserted, 0);
  ASSERT_EQ(l.Count(), 2);
  EXPECT_EQ(l[0].v, 1);
  EXPECT_EQ(l[1].v, 2);
  // Only Add speaks; Insert into a non-empty list fails quietly.
  ASSERT_EQ(ui.Messages().size(), 1u);
  // The number is the place the item would have taken: two present plus one.
  EXPECT_EQ(ui.Messages()[0].text, "Errore allocazione  3");
  EXPECT_EQ(ui.Messages()[0].caption, "Velmo * QOR 16.0");
}

}  // namespace test_U_liste
