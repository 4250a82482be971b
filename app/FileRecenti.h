#pragma once
// The recent-projects window: the paths of the recent list, newest first,
// and "Apri" / "Esci". It writes the chosen index (-1 for none) where its
// creator asks. A double click on the bottom panel doubles the window, the
// next one halves it back.

#include <QDialog>
#include <string>
#include <vector>

class QListWidget;

class TfrmFileRecenti : public QDialog {
  Q_OBJECT
 public:
  TfrmFileRecenti(QWidget* owner, int* scelto, const std::vector<std::string>& lista);

  QListWidget* ListBox1;

  // Esc and the close box choose nothing, as "Esci".
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int Selezionato() const;
  void Scegli(int indice, int risultato);

  int* scelto_;
  bool doppia_ = false;
};
