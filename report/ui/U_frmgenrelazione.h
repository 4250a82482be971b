#pragma once
// The dialog "Relazione di calcolo": the chapter switches of the project's
// report settings (Relazione), the report's language, the file name, and the
// two commands that write the full or the summary report into the job's
// report folder and open it.
//
// Every control edits Relazione in place and sends no change message. The
// language is not stored: Italian at every opening. The three option
// dialogs it opens edit the same settings in place too, each over a copy
// that its own cancel puts back.

#include "controls/Zu_form.h"

class TfrmGenRelazione : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmGenRelazione(QWidget* owner);

  // The main window's report command: makes the dialog, runs it modally and
  // deletes it. Cancelled, the settings are put back as they were before it
  // opened; closed by a generation with a stored setting edited, the
  // project is marked modified.
  static void Esegui(QWidget* owner);

  // Writes the report in mode 0 (full) or 1 (summary) and, when it was
  // written, names the file and opens it; the dialog then closes with OK.
  // Typed text is committed first (refused: nothing happens). A project
  // never saved has no job folder: the user is told to save it first and
  // the dialog stays open.
  void Genera(int modo);

 private:
  void Button7Click();
  void btOpzVerificheClick();
  void btDisegniClick();
  void StileEtichette();

  int lingua_ = 0;  // the report's language: 0 Italian, 1 English
};
