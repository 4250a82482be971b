#pragma once
// The project commands of the main window: new, open, save, save as, the
// recent projects and the questions before closing. A project is a job
// folder (data file and working sub-folders) with the project file
// "<job>.zuq" beside it (model/U_statusfile.h, model/Zu_files.h).
//
// Nothing here loses work silently: a question answered "Yes" whose save
// does not happen (cancelled or failed) stops what was to follow; a failed
// open or save-as leaves the path and the job folder as they were (or, when
// the loader had already cleared the model, a new project without a path).

#include <cstdint>
#include <string>

#include "platform/Services.h"

class TfrmMain;

// The current project file; empty for a project never saved.
extern std::string PathLavoro;
// 1: the main window closes without its questions.
extern std::int32_t UscitaSenzaConferma;

// The open and save dialogs of projects: with the switch "Disattiva
// estensione file" off, ".zuq" is added to a name typed without one, and
// the save dialog adds it to any name that does not end in it.
FileDialogRequest DialogoProgetto();

// "Nuovo": after a question, and the save question for modified work, a new
// project. The old one is written only on that question's "Yes"; nothing
// happens when it answers "Annulla" or the save does not happen.
void Nuovo1Click(TfrmMain& main);
// "Apri": the save question for modified work, the open dialog, the open.
void Apri1Click(TfrmMain& main);
// "Salva": writes the project, or asks a name for one without a path. A
// project file missing, deleted or damaged meanwhile (one that does not
// read back as a project file) is written again, or the user is told that
// the data were saved and the project file was not, and why; an unmodified project
// whose data file is unchanged on disk writes nothing. True when the
// project is on disk.
bool Salva1Click(TfrmMain& main);
// Writes the project under a new name: the save dialog (when `chiedi`),
// ".zuq" added unless the name ends in it (a name with nothing before it is
// refused). The open project's own job is simply saved (Salva1Click), also
// when another program moved it: it is recognised by what it is (its
// folder's device and inode, or, once its folder is no longer where it
// was, a data file holding what was last read or written for it: the job
// copied onto another file system) and saved where it is now; a job folder
// deleted meanwhile is made again. For another job (the name without
// ".zuq") a job folder or project file name taken by something that is no
// folder or regular file is refused with the reason; then every question
// comes: a job folder that exists, whose
// working sub-folders are to be emptied, or a project file the dialog did
// not name, No by default. Then the project file and the data file are
// written; only when both were, the job folder's working sub-folders are
// made or emptied and the old job's other files copied in (when `copia`,
// only from the open job's own folder: another folder put at its path is
// not copied, and that is told; what could not be, an old job folder gone
// included, is told). True when
// all of it was written; otherwise path, job folder and title are as
// before, and the target holds what it held.
bool SalvaConNome(TfrmMain& main, int copia, int chiedi);
// Opens the project at `path` (a job's own data file chosen instead stands
// for its project file beside the job folder, whatever that file holds or
// whether it is there at all):
// windows closed, project file
// and data file read; a bare data file is saved at once as a new job
// "<name>_16.zuq", or "<name>_16(2).zuq" ... when that name is taken, never
// over one. Then title, panels, recent list, and the graphics, result and
// errors windows. False when it could not be opened; a path where nothing
// is left leaves the recent list.
bool ApriProgetto(TfrmMain& main, const std::string& path);
// Puts the current path first in the recent list and writes the settings.
void AggiornaRecenti();
// "File recenti >>": the recent-projects window, then the open (after the
// save question for modified work).
void Filerecenti1Click(TfrmMain& main);
// "Importa file txt QOR 10": the save question for modified work, then the
// old text format read into the whole model, then saved as a new project
// "<name>_2.zuq" after the save dialog.
// When that save does not happen the project stays without a path or job
// folder, modified.
void Importafiletxt1Click(TfrmMain& main);
// The questions before the main window closes; false keeps it open.
bool FormCloseQuery(TfrmMain& main);
