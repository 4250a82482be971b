// The smoke session's reader of report files: the tests' RTF checker run on
// files the real program wrote.
//   qor_rtfcheck <file.rtf>...   each file's errors, one a line
// Exit 0 when every file is sound, 1 when one is not, 2 on a bad call.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/report/RtfCheck.h"

namespace {

bool Controlla(const char* percorso) {
  std::ifstream file(percorso, std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "%s: cannot be read\n", percorso);
    return false;
  }
  const std::string rtf((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const rtf_check::Esito esito = rtf_check::Controlla(rtf);
  if (!esito.Ok()) {
    std::fprintf(stderr, "%s:\n%s\n", percorso, esito.Elenco().c_str());
    return false;
  }
  std::printf("%s: sound RTF, %zu bytes, %d table rows, %zu pictures\n", percorso, rtf.size(), esito.righeTabella,
              esito.immagini.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <file.rtf>...\n", argv[0]);
    return 2;
  }
  bool sani = true;
  for (int i = 1; i < argc; ++i) sani = Controlla(argv[i]) && sani;
  return sani ? 0 : 1;
}
