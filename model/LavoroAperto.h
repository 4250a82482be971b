#pragma once
// The open job by what it is, as it was last read or written: its job folder
// and project file keep their identity (device and inode) when another
// program moves the job (renames a folder holding it), wherever it is now;
// copied onto another file system they get new identities, and the data
// file's bytes tell them.
//
// Every writer into the job folder (the data file, the report, the seismic
// filing, an exported drawing, a print to a file) asks this first: another
// folder that another program put at the job folder's path (a sync client,
// a colleague restoring a backup, a file manager) is another job's, and is
// not written into without the user's word; nor does the open project take
// a site or a profile from its files, nor a sibling tool get it to write in.

#include <memory>
#include <string>

class AttraversoCartella;
class CartellaAperta;

// Notes the job folder (CartellaLavoro) and the project file `progetto` as
// they are now, as the open job's.
void RicordaLavoroAperto(const std::string& progetto);
// The same, the job folder taken as the folder open as `lavoro` (opened by
// the job folder's path), wherever it is now: what a writer wrote into.
void RicordaLavoroAperto(const std::string& progetto, const CartellaAperta& lavoro);
// Forgets what was noted: the model read is no longer that job's (a bare
// data file or an import read in its place), and has no job yet.
void DimenticaLavoroAperto();

// Whether what is noted belongs to the job folder the project has now.
bool LavoroApertoNoto();
// The open job's folder is no longer where it was noted: gone, or another
// folder in its place. Only then may a copy of its data stand for it; a copy
// beside an original that still stands is another job.
bool LavoroApertoAltrove();
// Whether `cartella` is the open job's folder, and `path` its project file,
// wherever they are now: by identity or, once the job is no longer where it
// was, by holding what was last read or written for it.
bool CartellaDelLavoroAperto(const std::string& cartella);
bool ProgettoDelLavoroAperto(const std::string& path);

// Why the folder now at the job folder's path is not the open job's, as a
// sentence for the user in the interface language: "la cartella <folder> non
// è più quella del lavoro aperto: ...". Empty while it is the job's, when
// nothing stands there (a write there fails and says so by itself), or when
// no job is noted.
std::string MotivoCartellaAltrui();
// The same of the folder open as `lavoro`, opened by the job folder's path:
// judged by what it is, not by what stands at the path by now.
std::string MotivoCartellaAltrui(const CartellaAperta& lavoro);

// A writer's first step, kept while it writes the file `file` (and those
// that go with it). The folder at the job folder's path is opened once and
// judged (MotivoCartellaAltrui): when `file` lies in it (by what the
// folders are, however the path spells them) and it is not the open job's,
// the user is told which file was not written and why, and nothing may be
// written. Otherwise, while this lives, every folder a writer opens inside
// the job folder's path is reached through that one handle
// (AttraversoCartella): another job put at the path after the judgement is
// never written into, and a job moved meanwhile gets its files where it now
// is, which the writer tells. When `file` lies directly in one of the job's
// working sub-folders (StatusFile's list: the report's, the exported
// drawings') and that sub-folder is missing (the user deleted it while the
// project was open), it is made again in the folder judged. One level only:
// a job folder that has gone is not made by a write, which then fails and
// says so. Without a job folder nothing is judged.
class ScritturaNelLavoro {
 public:
  explicit ScritturaNelLavoro(const std::string& file);
  ~ScritturaNelLavoro();
  ScritturaNelLavoro(const ScritturaNelLavoro&) = delete;
  ScritturaNelLavoro& operator=(const ScritturaNelLavoro&) = delete;

  // False when the file may not be written (the user was told why).
  bool Consentita() const { return consentita_; }

 private:
  bool consentita_ = true;
  std::unique_ptr<AttraversoCartella> attraverso_;
};

// Makes the job's working sub-folder `cartella` (as StatusFile::GetPath
// gives it) when it is missing and the folder at the job's path is the open
// job's: for a dialog that proposes it, before anything is chosen. Nothing
// is told; a folder that is not one of the job's working sub-folders, or a
// job folder that is another's, is left alone.
void CreaSottocartellaDelLavoro(const std::string& cartella);
// Before the open project takes something from the file `file` of its job
// folder (the seismic site, a steel profile): false, with the user told
// which file was not read and why, when `file` lies in the folder now at the
// job folder's path and that folder is another job's, whose site or
// profiles are not the open project's. True otherwise.
bool LetturaDalLavoroConsentita(const std::string& file);
