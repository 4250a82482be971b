#include "platform/Services.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <QApplication>
#include <QDialog>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/ScriptedServices.h"
#include "platform/qt/QtServices.h"

namespace test_Services {

// A small dialog as the program's dialogs are: an edit, OK and Cancel.
class NameDialog : public QDialog {
 public:
  NameDialog() {
    auto* layout = new QVBoxLayout(this);
    edit = new QLineEdit(this);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { done(mrOk); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { done(mrCancel); });
  }
  void Press(QDialogButtonBox::StandardButton which) { buttons->button(which)->click(); }

  QLineEdit* edit;
  QDialogButtonBox* buttons;
};

TEST(ScriptedServices, AnswersMessageBoxesFromTheScriptThenWithTheDefaultButton) {
  ScriptedServices ui;
  ui.QueueAnswer(IDNO);
  struct Case { const char* name; int flags; int answer; };
  const Case cases[] = {
      {"queued answer is used first", MB_YESNO, IDNO},
      {"ok", MB_OK, IDOK},
      {"ok-cancel defaults to ok", MB_OKCANCEL | MB_ICONEXCLAMATION, IDOK},
      {"yes-no defaults to yes", MB_YESNO, IDYES},
      {"yes-no-cancel defaults to yes", MB_YESNOCANCEL | MB_ICONQUESTION, IDYES},
      {"yes-no with the second default is no", MB_YESNO | MB_DEFBUTTON2, IDNO},
      {"yes-no-cancel with the second default is no", MB_YESNOCANCEL | MB_DEFBUTTON2, IDNO},
      {"ok-cancel with the second default is cancel", MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
  };
  for (const Case& c : cases) EXPECT_EQ(ui.MessageBox(c.name, c.flags, "cap"), c.answer) << c.name;
  ASSERT_EQ(ui.Messages().size(), std::size(cases));
  EXPECT_EQ(ui.Messages()[2].text, "ok-cancel defaults to ok");
  EXPECT_EQ(ui.Messages()[2].flags, MB_OKCANCEL | MB_ICONEXCLAMATION);
  EXPECT_EQ(ui.Messages()[2].caption, "cap");
  EXPECT_EQ(ui.Messages()[0].answer, IDNO);
}

TEST(ScriptedServices, PlaysTheUserInDialogsAndCancelsUnscriptedOnes) {
  ScriptedServices ui;
  ui.QueueDialog([](QDialog& d) {
    auto& dialog = static_cast<NameDialog&>(d);
    dialog.edit->setText("Muro");
    dialog.Press(QDialogButtonBox::Ok);
    return dialog.result();
  });
  ui.QueueDialog([](QDialog& d) {
    d.reject();  // Esc or the close box
    return d.result();
  });

  NameDialog accepted, escaped, unscripted;
  EXPECT_EQ(ui.RunModal(accepted), mrOk);
  EXPECT_EQ(accepted.edit->text(), "Muro");
  EXPECT_EQ(ui.RunModal(escaped), mrCancel);
  EXPECT_EQ(ui.RunModal(unscripted), mrCancel);
  EXPECT_EQ(ui.DialogsRun(), 3);
  EXPECT_EQ(ui.UnansweredDialogs(), 1);
}

TEST(PlatformServices, InstallIsScopedAndTheFallbackNeverBlocks) {
  ScriptedServices outer, inner;
  {
    ScopedPlatformServices a(outer);
    {
      ScopedPlatformServices b(inner);
      Platform().OpenDocument("inner");
    }
    Platform().OpenDocument("outer");
  }
  EXPECT_EQ(inner.Opened(), std::vector<std::string>{"inner"});
  EXPECT_EQ(outer.Opened(), std::vector<std::string>{"outer"});
  // Nothing installed: a headless run gets the default button, not a window.
  EXPECT_EQ(Platform().MessageBox("?", MB_YESNOCANCEL, "t"), IDYES);
}

TEST(QtServices, BuildsTheMessageBoxOfTheFlags) {
  using B = QMessageBox;
  struct Case {
    const char* name;
    int flags;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon;
    QMessageBox::StandardButton def;
  };
  const Case cases[] = {
      {"ok", MB_OK, B::Ok, B::NoIcon, B::Ok},
      {"ok-cancel warning", MB_OKCANCEL | MB_ICONEXCLAMATION, B::Ok | B::Cancel, B::Warning, B::Ok},
      {"yes-no question", MB_YESNO | MB_ICONQUESTION, B::Yes | B::No, B::Question, B::Yes},
      {"yes-no-cancel stop", MB_YESNOCANCEL | MB_ICONSTOP, B::Yes | B::No | B::Cancel, B::Critical, B::Yes},
      {"information", MB_ICONINFORMATION, B::Ok, B::Information, B::Ok},
      {"unused button set shows ok", 0x02, B::Ok, B::NoIcon, B::Ok},
      {"yes-no, no by default", MB_YESNO | MB_DEFBUTTON2, B::Yes | B::No, B::NoIcon, B::No},
      {"ok-cancel, cancel by default", MB_OKCANCEL | MB_DEFBUTTON2, B::Ok | B::Cancel, B::NoIcon, B::Cancel},
  };
  for (const Case& c : cases) {
    const auto box = BuildMessageBox("<b>a.dat</b>", c.flags, "Titolo");
    EXPECT_EQ(box->standardButtons(), c.buttons) << c.name;
    EXPECT_EQ(box->icon(), c.icon) << c.name;
    ASSERT_NE(box->defaultButton(), nullptr) << c.name;
    EXPECT_EQ(box->standardButton(box->defaultButton()), c.def) << c.name;
    EXPECT_EQ(box->windowTitle(), "Titolo") << c.name;
    EXPECT_EQ(box->textFormat(), Qt::PlainText) << c.name;
  }
  EXPECT_EQ(AnswerOf(QMessageBox::Ok), IDOK);
  EXPECT_EQ(AnswerOf(QMessageBox::Yes), IDYES);
  EXPECT_EQ(AnswerOf(QMessageBox::No), IDNO);
  EXPECT_EQ(AnswerOf(QMessageBox::Cancel), IDCANCEL);
  EXPECT_EQ(AnswerOf(QMessageBox::NoButton), IDCANCEL);
}

// Answers the next modal window by clicking `button`; when none comes up, ends
// every event loop so the test fails instead of waiting.
void ClickOnNextModal(QMessageBox::StandardButton button) {
  QTimer::singleShot(0, [button] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box && box->button(button)) {
      box->button(button)->click();
    } else {
      QCoreApplication::exit(1);
    }
  });
}

TEST(QtServices, MessageBoxReturnsTheButtonPressed) {
  QtServices qt;
  ClickOnNextModal(QMessageBox::No);
  EXPECT_EQ(qt.MessageBox("Salvare?", MB_YESNOCANCEL, "t"), IDNO);
  ClickOnNextModal(QMessageBox::Cancel);
  EXPECT_EQ(qt.MessageBox("Salvare?", MB_YESNOCANCEL, "t"), IDCANCEL);
}

TEST(QtServices, RunModalGivesTheDialogsResultAndCancelForEscape) {
  QtServices qt;
  NameDialog ok, escaped;
  QTimer::singleShot(0, &ok, [&ok] { ok.Press(QDialogButtonBox::Ok); });
  EXPECT_EQ(qt.RunModal(ok), mrOk);
  QTimer::singleShot(0, &escaped, [&escaped] { escaped.reject(); });
  EXPECT_EQ(qt.RunModal(escaped), mrCancel);
}

// A shell script in `dir` whose run leaves the file `mark` (written whole,
// by a rename) holding what `body` prints; and the wait for that file.
QString Script(const QTemporaryDir& dir, const QString& mark, const QString& body) {
  const QString tool = dir.filePath("tool.sh");
  QFile script(tool);
  EXPECT_TRUE(script.open(QIODevice::WriteOnly));
  script.write(("#!/bin/sh\n" + body + " > '" + mark + ".tmp' && mv '" + mark + ".tmp' '" + mark + "'\n").toUtf8());
  script.close();
  script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
  return tool;
}

QByteArray WaitFor(const QString& mark) {
  QElapsedTimer waited;
  waited.start();
  // Only a program that never ran waits this long; a loaded machine may take
  // seconds to start one.
  while (!QFile::exists(mark) && waited.elapsed() < 30000) QThread::msleep(20);
  QFile got(mark);
  return got.open(QIODevice::ReadOnly) ? got.readAll() : QByteArray("(not run)");
}

// Every document goes to the desktop's opener, whatever its mode: a report
// on a stick or share mounted with the execute bits on is opened, never
// started as a program. The opener is stood in for by a text browser, whose
// source becomes what it was asked to open.
TEST(QtServices, DocumentsGoToTheDesktopsOpenerEvenWithTheExecuteBits) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Caso {
    const char* nome;
    QFileDevice::Permissions modo;  // none: not a file
  } casi[] = {{"relazione.rtf", QFileDevice::ReadOwner | QFileDevice::WriteOwner},
              {"eseguibile.rtf", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                     QFileDevice::ExeGroup | QFileDevice::ExeOther},
              {"mailto:info@example.com", {}}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    QString target = QString::fromUtf8(c.nome);
    QUrl atteso(target);
    if (c.modo) {
      target = dir.filePath(target);
      QFile rtf(target);
      ASSERT_TRUE(rtf.open(QIODevice::WriteOnly));
      rtf.write("{\\rtf1\\ansi Relazione}");
      rtf.close();
      ASSERT_TRUE(rtf.setPermissions(c.modo));
      atteso = QUrl::fromLocalFile(target);
    }
    QTextBrowser opener;
    for (const char* schema : {"file", "mailto"}) QDesktopServices::setUrlHandler(schema, &opener, "setSource");
    QtServices().OpenDocument(target.toStdString());
    for (const char* schema : {"file", "mailto"}) QDesktopServices::unsetUrlHandler(schema);
    EXPECT_EQ(opener.source().toString().toStdString(), atteso.toString().toStdString());
  }
}

TEST(QtServices, StartProgramPassesItsArgumentWhole) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString mark = dir.filePath("arg");
  EXPECT_EQ(QtServices().StartProgram(Script(dir, mark, "printf '%s|%s' \"$#\" \"$1\"").toStdString(), "/a b/cÔd/_S"), 0);
  EXPECT_EQ(QString::fromUtf8(WaitFor(mark)), QString::fromUtf8("1|/a b/cÔd/_S"));
  // A program that takes none gets none, not an empty one.
  const QString senza = dir.filePath("senza");
  QtServices().StartProgram(Script(dir, senza, "printf '%s' \"$#\"").toStdString(), "");
  EXPECT_EQ(WaitFor(senza), "0");
}

// A program that cannot be started gives the reason the system has: a
// file without the execute bits (copied from a stick that kept none), one
// with them that is no program of this system (a Windows tool), one gone.
TEST(QtServices, AProgramThatCannotStartSaysWhy) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Caso {
    const char* nome;
    QByteArray contenuto;
    QFileDevice::Permissions modo;  // none: no file
    int motivo;
  } casi[] = {
      {"senza_x.sh", "#!/bin/sh\nexit 0\n", QFileDevice::ReadOwner | QFileDevice::WriteOwner, EACCES},
      {"QuakeTab.exe", QByteArray("MZ\x90\0\3\0\0\0", 8),
       QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner, ENOEXEC},
      {"assente.exe", {}, {}, ENOENT},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const QString path = dir.filePath(QString::fromUtf8(c.nome));
    if (c.modo) {
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.contenuto);
      f.close();
      ASSERT_TRUE(f.setPermissions(c.modo));
    }
    EXPECT_EQ(QtServices().StartProgram(path.toStdString(), "/lavori/muro/"), c.motivo);
  }
}

TEST(QtServices, ProgressBarSetsRangeAndSkipsWidgetsThatAreGone) {
  QWidget status;
  auto* bar = new QProgressBar(&status);
  auto* label = new QLabel(&status);
  status.show();
  QtProgressBar progress(bar, label);
  progress.SetVisible(true);
  progress.SetMaximum(40);
  progress.SetPosition(30);
  progress.SetLabel("Elaborazione 31");
  EXPECT_TRUE(bar->isVisible());
  EXPECT_TRUE(label->isVisible());
  EXPECT_EQ(bar->maximum(), 40);
  EXPECT_EQ(bar->value(), 30);
  EXPECT_EQ(label->text(), "Elaborazione 31");

  delete bar;
  delete label;
  progress.SetVisible(false);
  progress.SetPosition(1);
  progress.SetMaximum(2);
  progress.SetLabel("x");
}

}  // namespace test_Services
