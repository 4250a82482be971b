#include "report/FormatoF.h"

#include <charconv>
#include <cmath>

namespace formato_f {

namespace {

void AppendReale(std::string& out, double v, int decimali) {
  if (!std::isfinite(v)) {
    out += "--";
    return;
  }
  // Wide enough for the fixed form of the largest double with 17 decimals.
  char buf[360];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimali);
  out.append(buf, r.ptr);
}

}  // namespace

std::string Formatta(std::string_view formato, std::span<const Argomento> argomenti) {
  std::string out;
  out.reserve(formato.size() + 16 * argomenti.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < formato.size(); ++i) {
    if (formato[i] != '%') {
      out += formato[i];
      continue;
    }
    if (i + 1 < formato.size() && formato[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    const Conversione c = LeggiConversione(formato, i + 1);
    const Argomento& a = argomenti[k++];
    switch (c.tipo) {
      case Tipo::Intero: {
        const std::string n = std::to_string(a.intero);
        if (static_cast<int>(n.size()) < c.larghezza) out.append(std::size_t(c.larghezza) - n.size(), ' ');
        out += n;
        break;
      }
      case Tipo::Reale: AppendReale(out, a.reale, c.decimali); break;
      case Tipo::Testo: out += a.testo; break;
    }
    i += c.lunghezza;
  }
  return out;
}

}  // namespace formato_f
