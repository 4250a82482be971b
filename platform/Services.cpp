/*
 * Reaches the desktop through one process-wide pointer, with a scripted set standing in while that
 * pointer is null. Platform() makes this choice on each call, so a newly installed service takes
 * effect at once. The other functions are string work for file dialogs: splitting a filter into
 * pairs and deciding whether a chosen name still needs an extension. WithSaveExtension picks
 * between two rules for that: either a dot inside the name already counts as an extension, or just
 * the default extension does.
 */
#include "platform/Services.h"

#include <algorithm>

#include "platform/ScriptedServices.h"

namespace {

// Borrowed, never deleted here, so the services must outlive their installation.
PlatformServices* installed = nullptr;

// The extension, dot included, that "zuq", ".zuq" or "*.zuq" names; empty for
// none ("", "*", "*.*").
std::string ExtensionOf(const std::string& pattern) {
  const auto skip = pattern.find_first_not_of("*.");
  // A pattern of stars and dots alone has no character left to start an extension.
  if (skip == std::string::npos) return {};
  std::string extension = ".";
  return extension.append(pattern, skip);
}

// Folds ASCII letters only, so the bytes of accented UTF-8 letters compare exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Whether the file name of `path` ends in `extension`, letter case aside.
bool NameEndsIn(const std::string& path, const std::string& extension) {
  const auto slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // The size test must come before std::equal, or the start position would fall before the name's
  // first character.
  return !extension.empty() && name.size() >= extension.size() &&
         std::equal(extension.begin(), extension.end(), name.end() - std::ptrdiff_t(extension.size()),
                    [](char a, char b) { return Lower(a) == Lower(b); });
}

PlatformServices& Quiet() {
  // Built on first use and shared from then on, so its recorded requests build up across callers.
  static ScriptedServices quiet;
  return quiet;
}

}  // namespace

int DefaultAnswer(int flags) {
  const int buttons = flags & MB_TYPEMASK;
  const bool domanda = buttons == MB_YESNO || buttons == MB_YESNOCANCEL;
  // With flags 0x103 the buttons are MB_YESNOCANCEL and the answer is IDNO. MB_OK has no second
  // button, so it falls through to IDOK.
  if ((flags & MB_DEFMASK) == MB_DEFBUTTON2) {
    if (domanda) return IDNO;
    if (buttons == MB_OKCANCEL) return IDCANCEL;
  }
  return domanda ? IDYES : IDOK;
}

PlatformServices& Platform() { return installed ? *installed : Quiet(); }

// The returned pointer is what a caller passes back to restore the earlier state, null included.
// Nested installations must be undone in reverse order, or a pointer to services already gone
// could be put back.
PlatformServices* InstallPlatformServices(PlatformServices* services) {
  PlatformServices* previous = installed;
  installed = services;
  return previous;
}

std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultText) {
  std::string value = defaultText;
  return Platform().InputQuery(caption, prompt, value) ? value : defaultText;
}

std::vector<std::pair<std::string, std::vector<std::string>>> ParseFileFilter(const std::string& filter) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  // "A|*.a;*.b|C" gives the parts A, "*.a;*.b" and C. A closing '|' adds no empty part, while an
  // empty part in the middle is kept so that descriptions and patterns stay paired.
  while (start < filter.size()) {
    const auto bar = filter.find('|', start);
    parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  std::vector<std::pair<std::string, std::vector<std::string>>> pairs;
  for (std::size_t i = 0; i < parts.size(); i += 2) {
    std::vector<std::string> patterns;
    const std::string joined = i + 1 < parts.size() ? parts[i + 1] : "*";
    std::string::size_type from = 0;
    while (from <= joined.size()) {
      const auto semi = joined.find(';', from);
      const std::string pattern = joined.substr(from, semi == std::string::npos ? std::string::npos : semi - from);
      if (!pattern.empty()) patterns.push_back(pattern);
      if (semi == std::string::npos) break;
      // After a closing ';' this equals the length, which substr accepts; the empty pattern is
      // then dropped.
      from = semi + 1;
    }
    pairs.emplace_back(parts[i], std::move(patterns));
  }
  return pairs;
}

std::string WithDefaultExtension(const std::string& path, const std::string& defaultExt) {
  const auto skip = defaultExt.find_first_not_of("*.");
  if (skip == std::string::npos) return path;
  const auto slash = path.rfind('/');
  const auto nameStart = slash == std::string::npos ? 0 : slash + 1;
  // The last dot may belong to a folder, so it is compared with the name's start: "dir.v2/plan"
  // has its dot at 3 and its name at 7, and becomes "dir.v2/plan.zuq".
  const auto dot = path.rfind('.');
  // A leading dot makes a hidden name, not an extension.
  if (dot != std::string::npos && dot > nameStart) return path;
  return path + "." + defaultExt.substr(skip);
}

std::string WithOwnExtension(const std::string& path, const std::string& extension) {
  if (extension.empty() || NameEndsIn(path, extension)) return path;
  return path + extension;
}

std::string WithSaveExtension(const std::string& path, const FileDialogRequest& request) {
  if (!request.defaultExtOnly) return WithDefaultExtension(path, request.defaultExt);
  // ExtensionOf puts the dot in front, which WithOwnExtension needs because it appends the text as
  // given.
  return WithOwnExtension(path, ExtensionOf(request.defaultExt));
}
