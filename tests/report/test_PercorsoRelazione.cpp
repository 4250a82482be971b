// The report's file: whatever the user typed, a bare name in the job's
// report folder; nothing at all for a project without a job folder.

#include "report/PercorsoRelazione.h"

#include <gtest/gtest.h>

#include "model/U_statusfile.h"

namespace test_percorso_relazione {

TEST(PercorsoRelazione, KeepsOnlyTheBareName) {
  struct Caso {
    const char* digitato;
    const char* nome;
  };
  const Caso casi[] = {{"relparatia", "relparatia"}, {"C:\\temp\\nuova.doc", "nuova"}, {"../x", "x"},
                       {"..", "."},                  {"a/b\\c:d.e.rtf", "d.e"},        {".doc", ""},
                       {"", ""},                     {"C:", ""},                       {"Forlì 2.rtf", "Forlì 2"}};
  for (const Caso& c : casi) EXPECT_EQ(NomeRelazione(c.digitato), c.nome) << c.digitato;
}

TEST(PercorsoRelazione, LiesInTheJobsReportFolderOrNowhere) {
  CartellaLavoro.SetCartellaLavoro("/lavori/Paratia.zuq");
  EXPECT_EQ(PercorsoRelazione("..\\..\\x.doc"), "/lavori/Paratia/_relazione/x.rtf");
  EXPECT_EQ(PercorsoRelazione("relsismica", ".rtf"), "/lavori/Paratia/_relazione/relsismica.rtf");
  CartellaLavoro.SetCartellaLavoro("");
  EXPECT_EQ(PercorsoRelazione("relparatia"), std::nullopt) << "never saved: no job folder";
}

}  // namespace test_percorso_relazione
