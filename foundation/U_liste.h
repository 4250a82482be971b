#pragma once
// Lista<T>: the growable list behind almost every collection of the model and
// of the working code. Items are held by value, in order, contiguously; copying
// a list copies its items (an item that owns memory gets its own copy).
//
// Binary form, little-endian: int32 count, then the items one after the other
// in their stored form, with no separators. An item type T takes part in the
// binary form by providing, beside its definition (found by argument-dependent
// lookup; the overloads for int, double and TPoint are below):
//   void WriteItem(ZuWriter&, const T&);
//   bool ReadItem(ZuReader&, T&);                          // false: unusable item
//   constexpr std::size_t StoredSize(std::type_identity<T>); // bytes per stored item
//
// Indices are 0-based int32. Get and Last check nothing: the caller keeps them
// within the list (the index rules of Insert and Delete are given there).

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/Zu_stream.h"
#include "platform/Ttypes.h"

// Stored forms of the plain item types: int32, IEEE double, TPoint (x, y int32).
void WriteItem(ZuWriter& w, const int& v);
bool ReadItem(ZuReader& r, int& v);
constexpr std::size_t StoredSize(std::type_identity<int>) { return 4; }

void WriteItem(ZuWriter& w, const double& v);
bool ReadItem(ZuReader& r, double& v);
constexpr std::size_t StoredSize(std::type_identity<double>) { return 8; }

void WriteItem(ZuWriter& w, const TPoint& p);
bool ReadItem(ZuReader& r, TPoint& p);
constexpr std::size_t StoredSize(std::type_identity<TPoint>) { return 8; }

// Tells the user that item `itemNumber` (1-based) could not be added.
void ReportListaAllocationFailure(std::int32_t itemNumber);

template <class T>
concept ListaStorable = requires(ZuWriter& w, ZuReader& r, const T& c, T& m) {
  WriteItem(w, c);
  { ReadItem(r, m) } -> std::convertible_to<bool>;
  { StoredSize(std::type_identity<T>{}) } -> std::convertible_to<std::size_t>;
};

// No model list comes near this many items; it keeps a damaged count inside a
// large file from asking for gigabytes before the items are found missing.
// Readers with a tighter model limit pass their own.
inline constexpr std::int32_t kListaMaxItems = 1 << 24;

template <class T>
class Lista {
 public:
  Lista() = default;

  std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
  bool IsEmpty() const { return items_.empty(); }

  T& Get(std::int32_t i) { return items_[std::size_t(i)]; }
  const T& Get(std::int32_t i) const { return items_[std::size_t(i)]; }
  T& operator[](std::int32_t i) { return Get(i); }
  const T& operator[](std::int32_t i) const { return Get(i); }
  // The list must not be empty.
  T& Last() { return items_.back(); }
  const T& Last() const { return items_.back(); }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  // Drops every item and releases the storage.
  void Clear() { std::vector<T>().swap(items_); }

  // Appends a copy; returns the new count, or 0 when memory ran out (the user
  // is told, and the list is left as it was).
  std::int32_t Add(const T& item) {
    try {
      items_.push_back(item);
    } catch (const std::bad_alloc&) {
      ReportListaAllocationFailure(Count() + 1);
      return 0;
    }
    return Count();
  }

  // Inserts a copy before position i; i past the end appends, i below 0
  // inserts at the front. Returns the new count, or 0 when memory ran out
  // (told to the user only when the list was empty, as Add does).
  std::int32_t Insert(std::int32_t i, const T& item) {
    if (items_.empty()) return Add(item);
    const std::int32_t at = std::clamp(i, 0, Count());
    try {
      items_.insert(items_.begin() + at, item);
    } catch (const std::bad_alloc&) {
      return 0;
    }
    return Count();
  }

  // Removes item i and returns the new count. A negative index or an empty
  // list changes nothing; an index at or past the last item removes the last.
  std::int32_t Delete(std::int32_t i) {
    if (i < 0 || items_.empty()) return Count();
    items_.erase(items_.begin() + std::min(i, Count() - 1));
    if (items_.empty()) Clear();
    return Count();
  }

  // Resizes to n items (n below 0 counts as 0); new items are value-initialised.
  void SetCount(std::int32_t n) {
    if (n <= 0)
      Clear();
    else
      items_.resize(std::size_t(n));
  }

  void Write(ZuWriter& w) const
    requires ListaStorable<T>
  {
    w.WriteInt32(Count());
    for (const T& item : items_) WriteItem(w, item);
  }

  // Reads the binary form. The stored count is accepted only when its items
  // fit in the bytes left and it is at most maxCount. On any failure the list
  // is left empty, the reader failed, and false is returned.
  bool Read(ZuReader& r, std::int32_t maxCount = kListaMaxItems)
    requires ListaStorable<T>
  {
    Clear();
    std::int32_t n = 0;
    if (!r.ReadCount(n, StoredSize(std::type_identity<T>{}), maxCount)) return false;
    std::vector<T> fresh(static_cast<std::size_t>(n));
    for (T& item : fresh) {
      if (!ReadItem(r, item)) r.Fail();
      if (!r.Ok()) return false;
    }
    items_.swap(fresh);
    return true;
  }

  // Appends the value unless an equal item is present. Returns 0 when it was
  // present, else what Add returns. With outIndex given, *outIndex receives the
  // position of the first equal item or of the new one, and *added 0 or 1.
  std::int32_t AddUnique(const T& value, std::int32_t* outIndex = nullptr,
                         std::int32_t* added = nullptr)
    requires std::equality_comparable<T>
  {
    const auto it = std::find(items_.begin(), items_.end(), value);
    const bool present = it != items_.end();
    if (outIndex) {
      *outIndex = present ? std::int32_t(it - items_.begin()) : Count();
      if (added) *added = present ? 0 : 1;
    }
    return present ? 0 : Add(value);
  }

  // Index of an item equal to the value, or -1. The search runs from both ends
  // at once (item 0, item n-1, item 1, item n-2, ...), so a value held twice
  // may be found at its later position.
  std::int32_t Find(const T& value) const
    requires std::equality_comparable<T>
  {
    const std::int32_t n = Count();
    for (std::int32_t k = 0; k < (n + 1) / 2; ++k) {
      if (items_[std::size_t(k)] == value) return k;
      if (items_[std::size_t(n - 1 - k)] == value) return n - 1 - k;
    }
    return -1;
  }

  // Deletes the item that Find finds; returns the new count.
  std::int32_t DeleteValue(const T& value)
    requires std::equality_comparable<T>
  {
    const std::int32_t i = Find(value);
    return i < 0 ? Count() : Delete(i);
  }

  // Removes every item equal to an earlier one; the survivors keep their order.
  // When `parallel` is given it holds Count() entries that are removed along
  // with the items at the same positions. Returns the new count.
  std::int32_t RemoveDuplicates(std::int32_t* parallel = nullptr)
    requires std::equality_comparable<T>
  {
    std::size_t kept = 0;
    for (std::size_t j = 0; j < items_.size(); ++j) {
      if (std::find(items_.begin(), items_.begin() + std::ptrdiff_t(kept), items_[j]) !=
          items_.begin() + std::ptrdiff_t(kept))
        continue;
      if (kept != j) {
        items_[kept] = std::move(items_[j]);
        if (parallel) parallel[kept] = parallel[j];
      }
      ++kept;
    }
    items_.resize(kept);
    return Count();
  }

  // True when both lists have the same count and every item of this list
  // occurs in the other; how often it occurs is not compared.
  bool SameItems(const Lista& other) const
    requires std::equality_comparable<T>
  {
    if (Count() != other.Count()) return false;
    return std::all_of(items_.begin(), items_.end(), [&](const T& v) {
      return std::find(other.items_.begin(), other.items_.end(), v) != other.items_.end();
    });
  }

  // Appends the value unless Find finds it; returns the count.
  std::int32_t AddIfAbsent(const T& value)
    requires std::equality_comparable<T>
  {
    if (Find(value) < 0) Add(value);
    return Count();
  }

  // Appends the other list's items; with skipPresent, only those not yet held
  // (repeats within `other` are skipped too). Returns this list's count when
  // `other` is empty, else 1.
  std::int32_t Append(const Lista& other, bool skipPresent)
    requires std::equality_comparable<T>
  {
    if (other.IsEmpty()) return Count();
    if (&other == this) return Append(Lista(other), skipPresent);
    if (!skipPresent) {
      items_.insert(items_.end(), other.items_.begin(), other.items_.end());
      return 1;
    }
    for (const T& v : other.items_) AddIfAbsent(v);
    return 1;
  }

  // Sum of the items, wrapping like int32 arithmetic on overflow.
  std::int32_t Sum() const
    requires std::integral<T>
  {
    std::int64_t s = 0;
    for (const T& v : items_) s += v;
    return static_cast<std::int32_t>(s);
  }

  friend bool operator==(const Lista&, const Lista&) = default;

 private:
  std::vector<T> items_;
};
