#pragma once
// The about box: the product line, the release of this build and links to
// the maker's site, mail and release page. Frameless, modal, shown at start
// and by "Informazioni".

#include <QDialog>
#include <cstdint>
#include <string>

class QLabel;
class QPushButton;

// The release label of a date-version (yyyymmdd), such as "16.02 C"; empty
// for a date-version that is not one of the program's releases.
std::string EtichettaRelease(std::int32_t versione);
// The label of this program's own date-version.
std::string EtichettaRelease();

class TfrmAbout : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmAbout(QWidget* owner);

  // The release message of the version line: the current project's
  // date-version and the program's.
  void Label9Click();

  QLabel* Image1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label14;
  QLabel* Label9;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label4;
  QPushButton* Button1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Where the links lead.
inline constexpr const char* kSitoWeb = "https://www.velmo.example";
inline constexpr const char* kPostaVelmo = "info@velmo.example";
inline constexpr const char* kPaginaRelease = "https://www.velmo.example/qor/aggiornamenti";
