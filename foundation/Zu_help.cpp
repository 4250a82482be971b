/*
 * Gives the windows their common way to talk to the user and the desktop. A missing help file, a
 * document that cannot be opened and a program that cannot be started all end in MsgBox, which
 * passes the text to Platform(). The progress functions act on the bar last registered with
 * SetProgress, so registration has to come first. The rest works on strings and paths, and the
 * sibling tools' paths build on GetExeFolder.
 */
#include "foundation/Zu_help.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "foundation/Zu_file.h"
#include "foundation/Zu_lingua.h"

namespace {

std::string helpFile;
ProgressBar* progress = nullptr;

// A relative help file name lives in the program's folder.
std::string HelpPath() {
  // An empty name stays empty, so HelpContext finds no file and shows its message instead of
  // pointing at the program's folder.
  if (helpFile.empty() || std::filesystem::path(helpFile).is_absolute()) return helpFile;
  return GetExeFolder(0) + "/" + helpFile;
}

bool IsFile(const std::string& path) {
  // With the error_code overload a path that cannot be examined counts as no file instead of
  // throwing.
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// The range first: a bar clamps a position beyond its old maximum.
void MoveProgress(int position, int max) {
  // progress must not be null here; both callers return early when it is.
  if (max != 0) progress->SetMaximum(max);
  progress->SetPosition(position);
}

}  // namespace

int MsgBox(const std::string& text, int flags, const std::string& caption) {
  return Platform().MessageBox(text, flags, caption.empty() ? kTitoloApplicazione : caption);
}

void MsgOk(const std::string& text, const std::string& caption) { MsgBox(text, MB_OK, caption); }

void SetHelpFile(const std::string& path) { helpFile = path; }

void HelpContext(int context) {
  const std::string path = HelpPath();
  if (!IsFile(path)) {
    const char* missing = Lingua == 1 ? "Help file not found:\n" : "File della guida non trovato:\n";
    MsgBox(missing + path, MB_OK | MB_ICONEXCLAMATION, "");
    return;
  }
  Platform().ShowHelp(path, context);
}

void SetProgress(ProgressBar* bar) { progress = bar; }

void ClearProgress() { progress = nullptr; }

void ShowProgress(int max, int position) {
  if (!progress) return;
  progress->SetVisible(true);
  MoveProgress(position, max);
}

void StepProgress(int position, int max, int english) {
  if (!progress) return;
  MoveProgress(position, max);
  progress->SetLabel((english ? "Elaboration " : "Elaborazione ") + std::to_string(position + 1));
}

// Where the desktop has no opener the call would end without a word, and
// the user would wait for a window that never comes.
void ShellOpen(const std::string& file) {
  if (!Platform().OpenDocument(file))
    MsgOk(InLingua("Impossibile aprire ", "Cannot open ") + file +
              InLingua(": nessun programma del desktop per aprirlo.", ": the desktop has no program to open it."),
          "");
}

void ShellMail(const std::string& address) { ShellOpen("mailto:" + address); }

void ShellStart(const std::string& program, const std::string& parameter) {
  if (const int motivo = Platform().StartProgram(program, parameter))
    MsgOk(InLingua("Impossibile avviare il programma ", "Cannot start the program ") + program + ": " +
              MotivoSistema(motivo),
          "");
}

// "a;;b;" split at ";" gives "a", "" and "b": the loop ends once rest is empty, so the final
// separator adds no piece.
std::vector<std::string> SplitString(const std::string& text, const std::string& separator, int append) {
  std::vector<std::string> pieces;
  std::string_view rest = text;
  while (!rest.empty()) {
    // Searching for an empty text would match at 0 and remove nothing, and the loop would never
    // end.
    const std::size_t at = separator.empty() ? std::string_view::npos : rest.find(separator);
    if (at == std::string_view::npos) {
      pieces.emplace_back(rest);
      break;
    }
    pieces.emplace_back(rest.substr(0, at));
    rest.remove_prefix(at + separator.size());
  }
  if (!append) std::reverse(pieces.begin(), pieces.end());
  return pieces;
}

// "/opt/app/prog" gives "/opt/app", and with `parent` "/opt".
std::string ExeFolderOf(const std::string& programPath, int parent) {
  const std::size_t slash = programPath.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : programPath.substr(0, slash);
  if (!parent) return folder;
  // A folder this short has no parent, and the test keeps size() - 2 below from wrapping around.
  if (folder.size() < 2) return {};
  const std::size_t up = folder.rfind('/', folder.size() - 2);
  return up == std::string::npos ? std::string() : folder.substr(0, up);
}

std::string GetExeFolder(int parent) {
  std::error_code ec;
  // Linux keeps a link to the running program here, so the result does not depend on the current
  // directory; if it cannot be read, the folder is empty.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ExeFolderOf(ec ? std::string() : self.string(), parent);
}

std::string GetSeismicToolPath() { return GetExeFolder(1) + "/QuakeHome/QuakeTab.exe"; }

std::string GetProfileToolPath() { return GetExeFolder(1) + "/SteelHome/SteelLib.exe"; }

void SplitPath(const std::string& path, std::string* drive, std::string* folder, std::string* name,
               std::string* extension) {
  const std::size_t slash = path.rfind('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  std::size_t dot = path.rfind('.');
  // A dot inside a folder name is no extension: "/a.b/c" yields "/a.b/", "c" and an empty
  // extension, because dot moves to the end of the path.
  if (dot == std::string::npos || dot < nameStart) dot = path.size();
  if (drive) drive->clear();
  if (folder) *folder = path.substr(0, nameStart);
  if (name) *name = path.substr(nameStart, dot - nameStart);
  if (extension) *extension = path.substr(dot);
}
