#pragma once
// The job folder and the project file that points to it.
//
// A job lives in a folder of its own (the job folder) holding the data file,
// the seismic site file, the steel-profile files and a few working
// sub-folders. Beside it, in the parent folder, stands the project file
// "<job>.zuq" that the user opens and saves. The job folder is always the
// project file's path without its extension: the project file's contents never
// decide where the job is.
//
// Paths use '/' and carry no trailing separator. The file-system operations
// only ever touch the working sub-folders named in the list; they never follow
// a link out of a sub-folder and never delete anything but plain files inside
// a sub-folder. Failures of single folders and files are ignored, as the
// callers expect: only CheckCartelle reports, through its result.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CartellaAperta;

// The project file's extension.
inline constexpr const char* kEstensioneProgetto = ".zuq";

// Whether `path` is named as a project file: it ends in the project file's
// extension, letter case aside ("Muro.ZUQ" too).
bool NomeDiProgetto(const std::string& path);

// The working sub-folders the main window keeps in every job folder.
inline constexpr const char* kCartellaRelazione = "_relazione";  // report, seismic-filing export
inline constexpr const char* kCartellaImmagini = "_immagini";    // drawing export

class StatusFile {
 public:
  // The full list of sub-folders a job folder may hold; the main window
  // narrows it to the two working ones with SetCartelle.
  StatusFile();
  StatusFile(const StatusFile&) = delete;
  StatusFile& operator=(const StatusFile&) = delete;

  // Forgets the list of sub-folder names (the count becomes 0).
  void FreeCartelle();
  // Uses the first `count` names of `nomi` (a count beyond the list is cut to
  // it). With `copia` nonzero the object keeps its own copy; otherwise it
  // refers to `nomi`, which the caller keeps alive and unchanged meanwhile.
  void SetCartelle(int count, const std::vector<std::string>& nomi, int copia);
  int NumeroCartelle() const { return numero_; }
  // The name of sub-folder i; empty for an index out of range.
  std::string GetNomeCartella(int i) const;
  // i = -1: the job folder + "/"; else job folder + "/" + name i + "/";
  // empty for an index out of range.
  std::string GetPathCartella(int i) const;
  // An empty name: the job folder + "/"; else job folder + "/" + name + "/".
  std::string GetPath(const std::string& nome) const;

  // Creates sub-folder i, or all of them for -1, one level only (the job
  // folder must exist).
  void CreateCartelle(int i);
  // Creates sub-folder i in the job folder open as `lavoro`, reached through
  // that handle, never by the path (which may name another folder by now);
  // nothing when it exists or `lavoro` is not open.
  void CreaCartellaIn(int i, const CartellaAperta& lavoro) const;

  // What follows works on job folders open as handles (CartellaAperta): a
  // job folder that another program moves, replaces or deletes meanwhile
  // gets its own changes wherever it now is, and a folder put at its path
  // is never touched. Paths are told as the handles were opened.

  // Visits the sub-folders of the job folder `lavoro` in order, creating
  // each missing one when `create` is nonzero; 1 when all existed before
  // the call.
  int CheckCartelle(const CartellaAperta& lavoro, int create) const;
  // Deletes the plain files inside sub-folder i of `lavoro`; nested folders
  // and links are left alone. Nothing happens when the sub-folder is itself
  // a link.
  void SvuotaCartella(int i, const CartellaAperta& lavoro) const;
  // SvuotaCartella for every sub-folder; returns 1.
  int EmptyCartelle(const CartellaAperta& lavoro) const;
  // For every sub-folder k: copies its plain files from the old job folder's
  // k into the new one's k, overwriting plain files of the same name. The
  // temporary files a killed save left (IsFileTemporaneo) are not copied,
  // here nor by CopiaFile. Links in the old job (a sub-folder or a file)
  // are not followed and folders inside a sub-folder are not copied. Returns
  // what was not copied, one sentence each in the interface language naming
  // the file, link or folder (or the sub-folder, when the new one is not a
  // folder of its own) and why.
  std::vector<std::string> CopiaCartelle(const CartellaAperta& vecchia,
                                         const std::shared_ptr<const CartellaAperta>& nuova) const;
  // The old job's own files as CopiaFile copies them but its data file,
  // which the save that calls it has just written, then its sub-folders
  // (CopiaCartelle); a link or a folder among its own entries (but the
  // working sub-folders) is named too, but a new job folder inside the old
  // one and its project file, which are left out. Returns what was not
  // copied, as CopiaCartelle; an old job folder that could not be opened
  // (moved or deleted meanwhile) is one sentence with the reason. Nothing
  // for an empty old folder.
  std::vector<std::string> CopyLavoro(const CartellaAperta& vecchia,
                                      const std::shared_ptr<const CartellaAperta>& nuova) const;

  // The job folder of a project file: its path without the extension.
  void SetCartellaLavoro(const std::string& path);
  const std::string& GetCartellaLavoro() const { return cartella_; }
  // The job's name: what follows the job folder's last '/', at most 100
  // characters; the whole job folder (cut likewise) when it has no '/'.
  std::string GetNomeLavoro() const;

  // A spare value carried by the project file and read by nothing else.
  std::int32_t GetRiservato() const { return riservato_; }

 private:
  friend int PointerFileRead(StatusFile& status, const std::string& path);

  const std::vector<std::string>& Nomi() const { return esterna_ ? *esterna_ : propria_; }
  // The folder of sub-folder i, empty when there is no job folder or the name
  // is not a single plain path component (so it can never reach outside).
  std::string Sottocartella(const std::string& cartella, int i) const;
  // The name of sub-folder i when it is a single plain path component;
  // empty otherwise.
  std::string NomeSicuro(int i) const;

  std::vector<std::string> propria_;
  const std::vector<std::string>* esterna_ = nullptr;
  int numero_ = 0;
  std::int32_t riservato_ = 0;
  std::string cartella_;
};

// The program's one job-folder object.
extern StatusFile CartellaLavoro;

// Writes the project file at `path` atomically: int32 length n of the job
// folder, its n bytes (no NUL), the spare value. Returns 1, or 0 with the
// reason in `error` when the file could not be written (the old one is kept).
int PointerFileWrite(const StatusFile& status, const std::string& path, std::string* error = nullptr);

// Reads the project file at `path`. The job folder becomes `path` without its
// extension whatever the file holds or whether it exists, so that a bare data
// file chosen in its place still leads the loader to look beside it. Returns
// 1 when the file is a well-formed project file, and then takes its spare
// value; 0 when it is missing, unreadable or malformed (spare unchanged).
int PointerFileRead(StatusFile& status, const std::string& path);

// Copies the plain files of folder `sorgente` into folder `destinazione`
// under the same names, overwriting plain files, each whole or not at all
// (a file that does not fit leaves the one it would have replaced). Links
// are never followed: a linked source entry is skipped, and so is a target
// name that is a link or a folder. Nothing happens when the two are the
// same folder.
void CopiaFile(const std::string& sorgente, const std::string& destinazione);
