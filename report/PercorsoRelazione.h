#pragma once
// Where the report and the seismic-filing document are written: the job's
// "_relazione" folder, under a name the user typed. Whatever the user typed,
// the file lands in that folder: a drive, a folder (with '/' or '\') and an
// extension are dropped from the name, so "C:\temp\nuova.doc" gives
// "nuova" and "../x" gives "x".

#include <optional>
#include <string>
#include <string_view>

// The bare name of `nomeFile`: what follows its last '/', '\' or ':', without
// its extension (from the last '.' of that part). Empty stays empty, and so
// does a name made only of an extension (".doc").
std::string NomeRelazione(std::string_view nomeFile);

// The job's report folder + NomeRelazione(nomeFile) + `estensione` (with its
// dot). Nothing when the project has no job folder yet (never saved): the
// caller tells the user rather than write outside any job.
std::optional<std::string> PercorsoRelazione(std::string_view nomeFile, std::string_view estensione = ".rtf");
