/*
 * Captures, restores and compares the model's globals, and resets those of a project, by expanding
 * one table macro with a different body each time. A global added to the table therefore joins
 * these operations without further code. In the expansions `::` marks the global, as against the
 * snapshot's field of the same name.
 */
#include "model/StatoModello.h"

#include <type_traits>

#include "model/GlobaliModello.h"

namespace {

// Strips a reference from the global's type: a reference field would follow the global instead of
// holding its captured value.
template <class T>
using Tipo = std::remove_cvref_t<T>;

}  // namespace

struct StatoModello::Valori {
#define QOR_MEMBRO(nome, ambito, iniziale) Tipo<decltype(::nome)> nome;
  QOR_GLOBALI_MODELLO(QOR_MEMBRO)
#undef QOR_MEMBRO
};

StatoModello::StatoModello(std::unique_ptr<Valori> v) : v_(std::move(v)) {}
StatoModello::StatoModello(const StatoModello& altro) : v_(std::make_unique<Valori>(*altro.v_)) {}
StatoModello& StatoModello::operator=(const StatoModello& altro) {
  *v_ = *altro.v_;
  return *this;
}
StatoModello::StatoModello(StatoModello&&) noexcept = default;
StatoModello& StatoModello::operator=(StatoModello&&) noexcept = default;
StatoModello::~StatoModello() = default;

StatoModello StatoModello::Cattura() {
  auto v = std::make_unique<Valori>();
#define QOR_CATTURA(nome, ambito, iniziale) v->nome = ::nome;
  QOR_GLOBALI_MODELLO(QOR_CATTURA)
#undef QOR_CATTURA
  return StatoModello(std::move(v));
}

void StatoModello::Ripristina() const {
#define QOR_RIPRISTINA(nome, ambito, iniziale) ::nome = v_->nome;
  QOR_GLOBALI_MODELLO(QOR_RIPRISTINA)
#undef QOR_RIPRISTINA
}

std::vector<std::string> StatoModello::Differenze(const StatoModello& altro) const {
  std::vector<std::string> diverse;
#define QOR_CONFRONTA(nome, ambito, iniziale) \
  if (!(v_->nome == altro.v_->nome)) diverse.push_back(#nome);
  QOR_GLOBALI_MODELLO(QOR_CONFRONTA)
#undef QOR_CONFRONTA
  return diverse;
}

void AzzeraProgetto() {
  // Kept aside first and put back last, since the expansion below may overwrite the view settings
  // as a whole.
  const auto cordoliAcciaio = VistaRisultati.CordoliAcciaio;
#define QOR_AZZERA(nome, ambito, iniziale) \
  if ((ambito) & PROGETTO) ::nome = iniziale;
  QOR_GLOBALI_MODELLO(QOR_AZZERA)
#undef QOR_AZZERA
  VistaRisultati.CordoliAcciaio = cordoliAcciaio;
}
