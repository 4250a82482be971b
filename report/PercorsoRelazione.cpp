#include "report/PercorsoRelazione.h"

#include "model/U_statusfile.h"

std::string NomeRelazione(std::string_view nomeFile) {
  // Project paths use '/', but the name is typed by a user who may think in
  // Windows paths: every separator counts here.
  const std::size_t separatore = nomeFile.find_last_of("/\\:");
  if (separatore != std::string_view::npos) nomeFile.remove_prefix(separatore + 1);
  const std::size_t punto = nomeFile.rfind('.');
  if (punto != std::string_view::npos) nomeFile = nomeFile.substr(0, punto);
  return std::string(nomeFile);
}

std::optional<std::string> PercorsoRelazione(std::string_view nomeFile, std::string_view estensione) {
  if (CartellaLavoro.GetCartellaLavoro().empty()) return std::nullopt;
  return CartellaLavoro.GetPath(kCartellaRelazione) + NomeRelazione(nomeFile) + std::string(estensione);
}
