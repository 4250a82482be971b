#pragma once
// One open handle on a folder, through which a writer makes, names, renames
// and removes its files: once opened, the folder is never reached by its path
// again. A folder that another program moves, replaces or deletes while it
// is written keeps its own files (each whole or none, wherever it now is),
// and a folder put at its path meanwhile is never touched. Not for reading
// a folder's listing or walking a tree; not a lock: nothing stops another
// program from moving the folder, it only cannot misdirect the writer.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class CartellaAperta {
 public:
  // Opens the folder at `path` ("" the current folder), links followed; a
  // path inside the folder of an AttraversoCartella in force is reached
  // through that folder's handle instead.
  explicit CartellaAperta(const std::string& path);
  // Opens the folder `relativo` names from the folder `base` (an absolute
  // `relativo` from the root); `path` is how it is told to the user.
  CartellaAperta(const CartellaAperta& base, const std::string& relativo, std::string path);
  // Makes the folder `nome` in the folder `base` and opens the folder made,
  // never another: not open when it could not be made (Codice() EEXIST when
  // something stands at the name already), nor when another program moved
  // or deleted it before it was opened, or put another in its place, which
  // Sorte() then says. `path` is how it is told to the user.
  struct Crea {};
  CartellaAperta(Crea, const CartellaAperta& base, const std::string& nome, std::string path);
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
  // A path that reaches the folder open, wherever it now is, for what can
  // only be given a path (a reader, a query of a file's identity); valid
  // while this handle is open.
  std::string Raggiungibile() const;

  // What became of the folder since it was opened, as a sentence for the
  // user in the interface language: moved (and where it is now, when the
  // system tells), moved with another folder put in its place, or deleted.
  // A folder that could not be opened through another one's handle tells
  // what became of that one; a folder made (Crea) that another program
  // took before it was opened, that. Empty while it is still the folder at
  // its path, or never opened.
  std::string Sorte() const;

 private:
  void ApriDa(std::shared_ptr<const CartellaAperta> base, const std::string& relativo);

  // What became of a folder made before it could be opened.
  enum class Perdita { Nessuna, Sparita, Sostituita };

  std::string path_;
  int fd_ = -1;
  int codice_ = 0;
  Perdita perdita_ = Perdita::Nessuna;
  std::shared_ptr<const CartellaAperta> via_;  // the folder it was reached through, if any
};

// While it lives, every CartellaAperta opened by a path inside the path
// that `cartella` was opened by (that folder itself included; spelled as
// given or as the system resolves it) is reached through `cartella`'s
// handle, never by the path. A writer judges the folder once, through the
// handle, and then writes by paths as before: a folder moved after the
// judgement still gets the files, wherever it now is, and another put at
// its path is never written into. A `cartella` that could not be opened
// makes each of them fail with its reason. The last made is in force and
// puts back the one before when it goes.
class AttraversoCartella {
 public:
  explicit AttraversoCartella(std::shared_ptr<const CartellaAperta> cartella);
  ~AttraversoCartella();
  AttraversoCartella(const AttraversoCartella&) = delete;
  AttraversoCartella& operator=(const AttraversoCartella&) = delete;

  // The folder in force; null while none is.
  static const AttraversoCartella* InForza();
  const std::shared_ptr<const CartellaAperta>& Cartella() const { return cartella_; }
  // What `path` names below the folder ("." the folder itself); nothing
  // when it lies outside.
  std::optional<std::string> Sotto(const std::string& path) const;

 private:
  std::shared_ptr<const CartellaAperta> cartella_;
  std::filesystem::path lessicale_;  // its path, absolute and normal
  std::filesystem::path reale_;      // the same, links resolved
  const AttraversoCartella* prima_;
};
