#pragma once
// printf-style formatting of report fragments, checked by the compiler.
//
// The report's texts are written as the printf formats they were designed
// with ("Fase n° %d - %s", "%.2f"). FormatF takes the same formats but knows
// only %d (an integer), %s (a text, inserted as it is), %.Nf (a floating
// value with N decimals, N up to 17; "--" for a value no document prints as
// a number, infinite, NaN or past kMassimoStampabile: Stampabile in
// foundation/Zu_unita.h) and %%; a format that asks for another
// conversion, or whose conversions do not match the arguments in number and
// kind, does not compile. Numbers always use "." and never depend on the
// process's locale: these are RTF and printf numbers, not numbers for people
// (those go through FormatInUnit).

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/Zu_unita.h"

namespace formato_f {

enum class Tipo : unsigned char { Intero, Reale, Testo };

template <class T>
concept ArgIntero = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>;
template <class T>
concept ArgReale = std::floating_point<T>;
template <class T>
concept ArgTesto = std::convertible_to<const T&, std::string_view>;

template <class T>
consteval Tipo TipoDi() {
  using D = std::decay_t<T>;
  static_assert(ArgIntero<D> || ArgReale<D> || ArgTesto<D>,
                "FormatF takes integers, floating values and texts only");
  if constexpr (ArgIntero<D>) return Tipo::Intero;
  else if constexpr (ArgReale<D>) return Tipo::Reale;
  else return Tipo::Testo;
}

// One conversion of a format: its kind and, for %.Nf, its decimals.
struct Conversione {
  Tipo tipo = Tipo::Testo;
  int decimali = 0;
  std::size_t lunghezza = 0;  // characters after the '%'
  int larghezza = 0;          // %2d, %3d: the least number of characters
};

// Reads the conversion after a '%' at f[i]; lunghezza 0 when it is not one
// of %d, %2d, %3d, %s, %.Nf.
constexpr Conversione LeggiConversione(std::string_view f, std::size_t i) {
  if (i >= f.size()) return {};
  if (f[i] == 'd') return {Tipo::Intero, 0, 1};
  if ((f[i] == '2' || f[i] == '3') && i + 1 < f.size() && f[i + 1] == 'd') return {Tipo::Intero, 0, 2, f[i] - '0'};
  if (f[i] == 's') return {Tipo::Testo, 0, 1};
  if (f[i] != '.') return {};
  std::size_t j = i + 1;
  int decimali = 0;
  while (j < f.size() && j - i <= 2 && f[j] >= '0' && f[j] <= '9') decimali = decimali * 10 + (f[j++] - '0');
  if (j == i + 1 || j >= f.size() || f[j] != 'f' || decimali > 17) return {};
  return {Tipo::Reale, decimali, j - i + 1};
}

constexpr bool FormatoValido(std::string_view f, std::span<const Tipo> tipi) {
  std::size_t usati = 0;
  for (std::size_t i = 0; i < f.size(); ++i) {
    if (f[i] != '%') continue;
    if (i + 1 < f.size() && f[i + 1] == '%') {
      ++i;
      continue;
    }
    const Conversione c = LeggiConversione(f, i + 1);
    if (c.lunghezza == 0 || usati >= tipi.size() || tipi[usati] != c.tipo) return false;
    ++usati;
    i += c.lunghezza;
  }
  return usati == tipi.size();
}

struct Argomento {
  Tipo tipo;
  std::int64_t intero = 0;
  double reale = 0;
  std::string_view testo;
};

template <class T>
Argomento ArgomentoDi(const T& v) {
  using D = std::decay_t<T>;
  Argomento a{Tipo::Testo, 0, 0, {}};
  if constexpr (ArgIntero<D>) a = {Tipo::Intero, static_cast<std::int64_t>(v), 0, {}};
  else if constexpr (ArgReale<D>) a = {Tipo::Reale, 0, static_cast<double>(v), {}};
  else a.testo = std::string_view(v);
  return a;
}

// The format filled with arguments already checked against it; a number
// that is not Stampabile is `nonStampabile`.
std::string Formatta(std::string_view formato, std::span<const Argomento> argomenti,
                     std::string_view nonStampabile = kNumeroNonCalcolabile);

}  // namespace formato_f

// A format checked against the kinds of Args when the program is compiled.
template <class... Args>
class FormatoF {
 public:
  template <class S>
    requires std::convertible_to<const S&, std::string_view>
  consteval FormatoF(const S& testo) : testo_(testo) {
    constexpr std::array<formato_f::Tipo, sizeof...(Args)> tipi{formato_f::TipoDi<Args>()...};
    // A throw in a consteval constructor stops the compilation at the call.
    if (!formato_f::FormatoValido(testo_, tipi)) throw "the format does not match its arguments";
  }
  constexpr std::string_view Testo() const { return testo_; }

 private:
  std::string_view testo_;
};

template <class... Args>
std::string FormatF(FormatoF<std::type_identity_t<Args>...> formato, const Args&... args) {
  const std::array<formato_f::Argomento, sizeof...(Args)> argomenti{formato_f::ArgomentoDi(args)...};
  return formato_f::Formatta(formato.Testo(), argomenti);
}

// The seismic filing's form: a number it cannot print is "N.D.", the
// questionnaire's own answer for a value not given.
inline constexpr const char* kNonDefinito = "N.D.";

template <class... Args>
std::string FormatND(FormatoF<std::type_identity_t<Args>...> formato, const Args&... args) {
  const std::array<formato_f::Argomento, sizeof...(Args)> argomenti{formato_f::ArgomentoDi(args)...};
  return formato_f::Formatta(formato.Testo(), argomenti, kNonDefinito);
}
