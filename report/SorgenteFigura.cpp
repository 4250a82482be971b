/*
 * Keeps one borrowed pointer per window in a file-wide table, null until installed, which Sorgente
 * reads and InstallaSorgente swaps for another.
 */
#include "report/SorgenteFigura.h"

#include <array>
#include <cstddef>
#include <utility>

namespace {

std::array<SorgenteFigura*, 2> sorgenti{};

std::size_t Indice(FinestraFigura f) { return f == FinestraFigura::Grafica ? 0 : 1; }

}  // namespace

SorgenteFigura* Sorgente(FinestraFigura finestra) { return sorgenti[Indice(finestra)]; }

SorgenteFigura* InstallaSorgente(FinestraFigura finestra, SorgenteFigura* sorgente) {
  return std::exchange(sorgenti[Indice(finestra)], sorgente);
}
