#pragma once
// A record's stored form: its fields as its binary writer lays them out
// (Write or WriteItem); numbers, texts and sequences of such as their bytes.
// Two records compare by their fields alone this way, never by padding, and
// a NaN field equals itself, as the file would keep it.

#include <cstdint>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/Zu_stream.h"

namespace stored_form {

template <class T>
concept HasWrite = requires(const T& t, ZuWriter& w) { t.Write(w); };
template <class T>
concept HasWriteItem = requires(const T& t, ZuWriter& w) { WriteItem(w, t); };
template <class T>
concept Sequence = requires(const T& t) {
  std::begin(t);
  std::end(t);
};

template <class T>
void Append(ZuWriter& w, const T& value) {
  if constexpr (HasWrite<T>) {
    value.Write(w);
  } else if constexpr (HasWriteItem<T>) {
    WriteItem(w, value);
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    w.WriteBytes(&value, sizeof value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    w.WriteInt32(std::int32_t(value.size()));
    w.WriteBytes(value.data(), value.size());
  } else if constexpr (Sequence<T>) {
    w.WriteInt32(std::int32_t(std::distance(std::begin(value), std::end(value))));
    for (const auto& item : value) Append(w, item);
  } else {
    static_assert(Sequence<T>, "no stored form: give TKeptRecords::Keep a writer");
  }
}

}  // namespace stored_form

// The record as its binary writer lays out its fields (Write or WriteItem);
// numbers, texts and sequences of such as their bytes. Two records compare
// by their fields alone this way, never by padding.
template <class T>
std::vector<std::uint8_t> StoredForm(const T& record) {
  ZuWriter w;
  stored_form::Append(w, record);
  return w.Take();
}
