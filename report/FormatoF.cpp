/*
 * Fills a compile-time checked format in one pass, copying plain text and replacing each
 * conversion with the next argument in order.
 */
#include "report/FormatoF.h"

#include "foundation/Zu_unita.h"

namespace formato_f {

std::string Formatta(std::string_view formato, std::span<const Argomento> argomenti, std::string_view nonStampabile) {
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
    // No bounds check here: FormatoValido has matched conversions and arguments using the same
    // parser, so a direct caller must pass a matching list.
    const Argomento& a = argomenti[k++];
    switch (c.tipo) {
      case Tipo::Intero: {
        const std::string n = std::to_string(a.intero);
        // Under %3d, 7 gains two leading spaces and 1234 stays whole; the test also keeps the
        // unsigned subtraction from wrapping.
        if (static_cast<int>(n.size()) < c.larghezza) out.append(std::size_t(c.larghezza) - n.size(), ' ');
        out += n;
        break;
      }
      case Tipo::Reale: out += NumeroFisso(a.reale, c.decimali, nonStampabile); break;
      case Tipo::Testo: out += a.testo; break;
    }
    // The length leaves out the '%': for %.2f it is 3, which lands on the 'f', and the loop's own
    // increment steps past it.
    i += c.lunghezza;
  }
  return out;
}

}  // namespace formato_f
