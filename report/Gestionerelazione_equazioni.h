#pragma once
// The report's formulas as Office Math objects in RTF text.
//
// Each builder takes the texts of its parts and returns a new text; builders
// nest by passing one result as a part of another. Parts are inserted as
// they are: a part may be another builder's result or any math fragment
// such as "{\mr +}" (a plain run holding an operator). A formula is built
// with the wrap flags off and wrapped once by MakeFormula, whose result the
// caller writes into the report. Builders write nothing and never fail;
// unbalanced braces in a part unbalance the result.

#include <string>
#include <string_view>

class cEquazione {
 public:
  // The math object of `frammento`; modo 1 puts "\par " before it, 2 after
  // it, 3 before and after, any other value nothing.
  std::string MakeFormula(std::string_view frammento, int modo) const;
  std::string MakeFrazione(std::string_view numeratore, std::string_view denominatore, bool avvolgi = false) const;
  // The fraction of two dimensionless values with the given decimals,
  // formatted as numbers for people (the user's decimal separator).
  std::string MakeFrazioneNum(double numeratore, double denominatore, int decimaliNum, int decimaliDen,
                              bool avvolgi = false) const;
  std::string MakeApice(std::string_view base, std::string_view esponente, bool avvolgi = false) const;
  std::string MakeApiceNum(std::string_view base, double esponente, int decimali, bool avvolgi = false) const;
  std::string MakePedice(std::string_view base, std::string_view pedice, bool avvolgi = false) const;
  std::string MakeApicePedice(std::string_view base, std::string_view pedice, std::string_view apice,
                              bool avvolgi = false) const;
  // The square root, its degree hidden.
  std::string MakeRadice(std::string_view radicando, bool avvolgi = false) const;
  // The integral with its limits as sub- and superscript. A blank limit
  // (empty or spaces) is hidden, so readers draw no empty box for it.
  std::string MakeIntegrale(std::string_view corpo, std::string_view inferiore, std::string_view superiore,
                            bool avvolgi = false) const;
  std::string MakeParentesi(std::string_view apertura, std::string_view chiusura, std::string_view corpo,
                            bool avvolgi = false) const;
  // A function name applied to an argument; `parentesi` puts the argument
  // in round brackets, a non-empty `esponente` raises the name to it
  // ("sin²").
  std::string MakeFunzione(std::string_view nome, std::string_view argomento, bool parentesi,
                           std::string_view esponente, bool avvolgi = false) const;
  // A Greek letter (or the signs "S" summation, "D" increment) from its
  // Latin letter; "a" gives alpha, "j" phi, "y" psi. Another text gives the
  // run with no letter.
  std::string MakeGreca(std::string_view lettera) const;
};
