#pragma once
// A change of the wall's type: what the new type is given so that the wall
// holds what the new type's windows would hold, and whether the wall it
// leaves can stand. The wall-type command is its only caller; the other
// types' fields stay as they were, for a switch back.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Impedimento;

// Gives the wall, now of type Tipologia.tipo after type `tipoPrima`, what the
// new type's windows would give it:
// - a field the new type's section reads (CampiParatia; a generic wall's
//   stretches, CampiTratto; the steel section of a head beam that is steel)
//   that holds no value its checks can read (not a number, nothing where it
//   must be above zero, less than nothing) takes the new project's value, as
//   the new project's window shows it;
// - a T counts its panels along the length in plan, as many whole panels as
//   come nearest (1 to 999), and the length becomes their width, as the T
//   window keeps it;
// - a type that is not reinforced concrete makes the head beam steel, and a
//   generic wall without stretches gets the first;
// - the piles, anchors and struts are counted again along the wall.
// The same type is left alone. Returns what the user did not give, one line
// each in the interface language: every value given, and the length when it
// changed at the millimetre; empty when there is none.
std::vector<std::string> CompletaTipologia(std::int32_t tipoPrima);

// Whether the wall switched from `tipoPrima` to the type it now has, once
// completed (CompletaTipologia), can stand `altezza` m high: its section with
// the options' bars, what stands on its head and its head beam in use
// (ImpedimentoTipologia). The refusal names the field to give. The model is
// left as it is.
std::optional<Impedimento> ImpedimentoCambioTipologia(std::int32_t tipoPrima, double altezza);
