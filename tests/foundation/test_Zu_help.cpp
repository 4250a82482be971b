/*
 * Checks the helpers for message boxes, help, progress, shell calls, text splitting and program
 * paths. Tests that reach the user install a ScriptedServices for their own scope and afterwards
 * read back the messages, help requests and opened items it recorded. The language, the help file
 * and the registered progress bar are shared by the whole process, so tests that change them set
 * them back before they end. The string helpers need no such setup and run through tables.
 */
#include "foundation/Zu_help.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "foundation/Zu_lingua.h"
#include "platform/ScriptedServices.h"

namespace test_Zu_help {

namespace fs = std::filesystem;

TEST(ZuHelp, MessageBoxesUseTheApplicationTitleWhenGivenNoCaption) {
  ScriptedServices ui;
  ScopedPlatformServices installed(ui);
  // The answer has to be queued first, because MsgBox returns it from within the call.
  ui.QueueAnswer(IDNO);
  EXPECT_EQ(MsgBox("Salvare?", MB_YESNO | MB_ICONQUESTION, ""), IDNO);
  MsgOk("Fatto", "");
  MsgOk("Fatto", "Apertura file");
  // Stops the test when the count differs, since the lines below index into the list.
  ASSERT_EQ(ui.Messages().size(), 3u);
  EXPECT_EQ(ui.Messages()[0].caption, "Velmo * QOR 16.0");
  EXPECT_EQ(ui.Messages()[0].flags, MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(ui.Messages()[1].caption, "Velmo * QOR 16.0");
  EXPECT_EQ(ui.Messages()[1].flags, MB_OK);
  EXPECT_EQ(ui.Messages()[2].caption, "Apertura file");
}

TEST(ZuHelp, HelpOpensAnExistingFileAtTheContextAndOtherwiseSaysItIsMissing) {
  ScriptedServices ui;
  ScopedPlatformServices installed(ui);
  const fs::path file = fs::temp_directory_path() / "zu_help_test.chm";
  // The unnamed stream is closed at the end of this statement, so the file is complete on disk
  // before HelpContext looks for it.
  std::ofstream(file) << "help";

  SetHelpFile(file.string());
  HelpContext(950);
  SetHelpFile("QOR-absent.chm");  // relative: looked for beside the program
  HelpContext(1010);
  // An empty name counts as missing too, and the message then ends right after its line break.
  // Lingua 1 selects the English wording.
  SetHelpFile("");
  Lingua = 1;
  HelpContext(1);
  Lingua = 0;
  // Removed before the assertions, because a failing ASSERT returns at once and would leave the
  // file behind.
  fs::remove(file);

  ASSERT_EQ(ui.HelpShown().size(), 1u);
  EXPECT_EQ(ui.HelpShown()[0], std::make_pair(file.string(), 950));
  ASSERT_EQ(ui.Messages().size(), 2u);
  EXPECT_EQ(ui.Messages()[0].text, "File della guida non trovato:\n" + GetExeFolder(0) + "/QOR-absent.chm");
  EXPECT_EQ(ui.Messages()[0].caption, "Velmo * QOR 16.0");
  EXPECT_EQ(ui.Messages()[1].text, "Help file not found:\n");
}

TEST(ZuHelp, ProgressMovesTheRegisteredBarOnly) {
  ShowProgress(10, 1);  // nothing registered: nothing happens
  StepProgress(1, 10, 0);

  ScriptedProgressBar bar;
  SetProgress(&bar);
  // Steps count from 0 and the label from 1, so step 0 reads "Elaborazione 1" and step 4 further
  // down reads 5. The last argument picks the label's language: 0 Italian, 1 English.
  StepProgress(0, 10, 0);
  EXPECT_FALSE(bar.visible);  // stepping never shows the bar
  EXPECT_EQ(bar.label, "Elaborazione 1");
  EXPECT_EQ(bar.maximum, 10);

  ShowProgress(200, 150);  // a position beyond the old range still lands
  EXPECT_TRUE(bar.visible);
  EXPECT_EQ(bar.maximum, 200);
  EXPECT_EQ(bar.position, 150);

  // A maximum of 0 leaves the range alone: it stays at 200 while the position moves to 4.
  StepProgress(4, 0, 1);
  EXPECT_EQ(bar.label, "Elaboration 5");
  EXPECT_EQ(bar.position, 4);
  EXPECT_EQ(bar.maximum, 200);

  // Needed before bar goes out of scope, or the registered pointer would outlive it. The step that
  // follows must no longer reach the bar, so its label stays at 5.
  ClearProgress();
  StepProgress(9, 0, 0);
  EXPECT_EQ(bar.label, "Elaboration 5");
}

TEST(ZuHelp, ShellOpensDocumentsAndMail) {
  ScriptedServices ui;
  ScopedPlatformServices installed(ui);
  ShellOpen("/lavori/muro/_relazione/rel.rtf");
  ShellMail("info@example.com");
  // Mail goes through the same opener as documents, with "mailto:" put before the address.
  EXPECT_EQ(ui.Opened(), (std::vector<std::string>{"/lavori/muro/_relazione/rel.rtf", "mailto:info@example.com"}));
}

// Where the desktop has no opener, or a program cannot be started, the
// user is told what and why, in the interface language.
TEST(ZuHelp, WhatTheShellCannotOpenOrStartIsTold) {
  ScriptedServices ui;
  ScopedPlatformServices installed(ui);
  ui.MissOpener(true);
  // Each start now fails with this errno value, and its description in the interface language ends
  // the message.
  ui.FailStarts(ENOEXEC);
  const int linguaPrima = Lingua;
  for (int lingua : {0, 1}) {
    SCOPED_TRACE(lingua);
    Lingua = lingua;
    // Messages pile up over both passes, so each pass indexes from the count it began with: 0 in
    // the first, 2 in the second.
    const std::size_t prima = ui.Messages().size();
    ShellOpen("/lavori/muro/_relazione/rel.rtf");
    ShellStart("/programmi/QuakeHome/QuakeTab.exe", "/lavori/muro/");
    ASSERT_EQ(ui.Messages().size(), prima + 2);
    EXPECT_EQ(ui.Messages()[prima].text,
              lingua ? "Cannot open /lavori/muro/_relazione/rel.rtf: the desktop has no program to open it."
                     : "Impossibile aprire /lavori/muro/_relazione/rel.rtf: nessun programma del desktop per aprirlo.");
    EXPECT_EQ(ui.Messages()[prima + 1].text,
              lingua ? "Cannot start the program /programmi/QuakeHome/QuakeTab.exe: Exec format error"
                     : "Impossibile avviare il programma /programmi/QuakeHome/QuakeTab.exe: Formato di eseguibile non "
                       "valido");
  }
  Lingua = linguaPrima;
  // Opened and started: nothing said.
  ui.MissOpener(false);
  // An error of 0 lets starts succeed again, so neither call below may add a message.
  ui.FailStarts(0);
  const std::size_t prima = ui.Messages().size();
  ShellOpen("/lavori/muro/_relazione/rel.rtf");
  ShellStart("/programmi/QuakeHome/QuakeTab.exe", "");
  EXPECT_EQ(ui.Messages().size(), prima);
}

TEST(ZuHelp, SplitString) {
  using V = std::vector<std::string>;
  struct Case { const char* name; std::string text, sep; int append; V pieces; };
  // With append 1 the pieces keep their order, with 0 they come out reversed. A separator closes
  // the piece before it: "a;b;" gives two pieces, ";" gives one empty piece and empty text gives
  // none.
  const Case cases[] = {
      {"in order, empty piece kept", "a;b;;c", ";", 1, {"a", "b", "", "c"}},
      {"reversed", "a;b;;c", ";", 0, {"c", "", "b", "a"}},
      {"final separator gives no empty piece", "a;b;", ";", 1, {"a", "b"}},
      {"only a separator", ";", ";", 1, {""}},
      {"empty text", "", ";", 1, {}},
      {"no separator", "abc", ";", 1, {"abc"}},
      {"longer separator", "1, 2, 3", ", ", 1, {"1", "2", "3"}},
      {"empty separator never matches", "abc", "", 1, {"abc"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitString(c.text, c.sep, c.append), c.pieces) << c.name;
}

TEST(ZuHelp, ProgramFolderAndSiblingTools) {
  struct Case { const char* name; std::string program; int parent; std::string folder; };
  // Parent 1 drops one more level than 0. The folder comes without a final slash, so whoever joins
  // a name to it must add one.
  const Case cases[] = {
      {"folder", "/Apps/Tool/prog", 0, "/Apps/Tool"},
      {"parent", "/Apps/Tool/prog", 1, "/Apps"},
      {"parent of a top folder is the root's empty text", "/Apps/prog", 1, ""},
      {"program at the root", "/prog", 0, ""},
      {"no folder at all", "prog", 1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ExeFolderOf(c.program, c.parent), c.folder) << c.name;

  // On Linux this link names the running program, which gives an expected folder found
  // independently of GetExeFolder. The tools are looked for in folders beside the program's own:
  // from /Apps/Tool the first would be /Apps/QuakeHome/QuakeTab.exe.
  const fs::path self = fs::read_symlink("/proc/self/exe");
  EXPECT_EQ(GetExeFolder(0), self.parent_path().string());
  EXPECT_EQ(GetExeFolder(1), self.parent_path().parent_path().string());
  EXPECT_EQ(GetSeismicToolPath(), GetExeFolder(1) + "/QuakeHome/QuakeTab.exe");
  EXPECT_EQ(GetProfileToolPath(), GetExeFolder(1) + "/SteelHome/SteelLib.exe");
}

TEST(ZuHelp, SplitPath) {
  struct Case { const char* name; std::string path, folder, file, ext; };
  // The folder keeps its final slash and the extension its dot, so joining folder, file and
  // extension gives the path back. Only a dot after the last slash can start an extension.
  const Case cases[] = {
      {"full", "/lavori/muro.zuq", "/lavori/", "muro", ".zuq"},
      {"last dot only", "/a/b.c.dat", "/a/", "b.c", ".dat"},
      {"dot in a folder is not an extension", "/a.b/file", "/a.b/", "file", ""},
      {"no folder", "dati.dat", "", "dati", ".dat"},
      {"folder only", "/a/b/", "/a/b/", "", ""},
      {"hidden file is all extension", "/home/.qor", "/home/", "", ".qor"},
  };
  for (const Case& c : cases) {
    // The drive starts as "x" so that the check below proves it is cleared and not just left
    // untouched.
    std::string drive = "x", folder, file, ext;
    SplitPath(c.path, &drive, &folder, &file, &ext);
    EXPECT_EQ(drive, "") << c.name;
    EXPECT_EQ(folder, c.folder) << c.name;
    EXPECT_EQ(file, c.file) << c.name;
    EXPECT_EQ(ext, c.ext) << c.name;
  }
  std::string onlyName;
  // A null pointer marks a part the caller does not want, and the others must still be filled.
  SplitPath("/a/b.txt", nullptr, nullptr, &onlyName, nullptr);
  EXPECT_EQ(onlyName, "b");
}

}  // namespace test_Zu_help
