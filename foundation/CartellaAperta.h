#pragma once
// One open handle on a folder, through which a writer makes, names, renames
// and removes its files: once opened, the folder is never reached by its path
// again. A folder that another program moves, replaces or deletes while it
// is written keeps its own files (each whole or none, wherever it now is),
// and a folder put at its path meanwhile is never touched. Not for reading
// a folder's listing or walking a tree; not a lock: nothing stops another
// program from moving the folder, it only cannot misdirect the writer.

#include <memory>
#include <string>

class CartellaAperta {
 public:
  // Opens the folder at `path` ("" the current folder), links followed.
  explicit CartellaAperta(const std::string& path);
  // Opens the folder `relativo` names from the folder `base` (an absolute
  // `relativo` from the root); `path` is how it is told to the user.
  CartellaAperta(const CartellaAperta& base, const std::string& relativo, std::string path);
  ~CartellaAperta();
  CartellaAperta(const CartellaAperta&) = delete;
  CartellaAperta& operator=(const CartellaAperta&) = delete;

  // Whether the folder is open; else Codice() is the system's reason.
  bool Ok() const { return fd_ >= 0; }
  int Codice() const { return codice_; }
  // The descriptor every *at call of the writer names the folder by.
  int Fd() const { return fd_; }
  // The path it was opened by, as the user knows it.
  const std::string& Percorso() const { return path_; }

  // What became of the folder since it was opened, as a sentence for the
  // user in the interface language: moved (and where it is now, when the
  // system tells), moved with another folder put in its place, or deleted.
  // Empty while it is still the folder at its path, or never opened.
  std::string Sorte() const;

 private:
  std::string path_;
  int fd_ = -1;
  int codice_ = 0;
};
