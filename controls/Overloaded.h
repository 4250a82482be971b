#pragma once

// One visitor from several lambdas, for std::visit over the variable a
// control edits.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
// Deduces the lambdas' types from the braces; compilers without deduction for
// aggregates (clang before 17) need it said.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;
