#pragma once

// One visitor from several lambdas, for std::visit over the variable a
// control edits.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
