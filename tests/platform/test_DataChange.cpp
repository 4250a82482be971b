#include "platform/qt/QtDataChange.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace test_DataChange {

static_assert(WM_DATACHANGE == 1425);

struct Received {
  int kinds;
  std::intptr_t tag;
  friend bool operator==(const Received&, const Received&) = default;
};

// A window that handles the change message by recording it and then running
// whatever the test asks of it.
class ReceiverWindow : public QWidget, public DataChangeReceiver {
 public:
  void OnDataChange(int kinds, std::intptr_t tag) override {
    received.push_back({kinds, tag});
    if (reaction) reaction();
  }
  std::vector<Received> received;
  std::function<void()> reaction;
};

// A bound control: writes its variable, announces, then goes on using itself,
// as the controls do when they call the form's own handler afterwards.
class BoundControl : public QWidget {
 public:
  explicit BoundControl(QWidget* parent) : QWidget(parent) {}
  void Commit(int value, bool toMain, std::uint8_t tipomsg) {
    variable = value;
    AnnounceDataChange(this, toMain, tipomsg, 7);
    afterwards = objectName().size() + 1;  // touches this control after the call
  }
  int variable = 0;
  qsizetype afterwards = 0;
};

void RunDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

TEST(DataChange, ParamKeepsTheFourLowKinds) {
  struct Case { const char* name; std::uint8_t set; int param; };
  const Case cases[] = {
      {"empty", 0, 0},
      {"model only is never sent", MSG_AZZERAMODELLO, 0},
      {"graph and data", MSG_GRAPH | MSG_DATACNG, 3},
      {"all five", kDataChangeAll, 15},
  };
  for (const Case& c : cases) EXPECT_EQ(DataChangeParam(c.set), c.param) << c.name;
}

TEST(DataChange, GoesToTheControlsFormOrToTheMainWindow) {
  ReceiverWindow main, form;
  auto* panel = new QWidget(&form);
  auto* control = new BoundControl(panel);
  SetDataChangeMainWindow(&main);

  control->Commit(1, false, MSG_GRAPH | MSG_AZZERAMODELLO);
  control->Commit(2, true, kDataChangeAll);
  control->Commit(3, true, 0);
  control->Commit(4, false, MSG_AZZERAMODELLO);

  // Code that knows no window reaches the same main window.
  EXPECT_TRUE(SendDataChangeToMain(MSG_DATACNG, 0));

  EXPECT_EQ(form.received, (std::vector<Received>{{1, 7}}));
  EXPECT_EQ(main.received, (std::vector<Received>{{15, 7}, {MSG_DATACNG, 0}}));
  EXPECT_EQ(control->variable, 4);
  SetDataChangeMainWindow(nullptr);
  EXPECT_FALSE(SendDataChangeToMain(MSG_DATACNG, 0));
}

TEST(DataChange, NothingIsSentWithoutAReceiver) {
  BoundControl loose(nullptr);  // on no window
  loose.Commit(5, false, MSG_DATACNG);
  EXPECT_EQ(loose.variable, 5);

  QWidget plainForm;  // a window without a handler
  EXPECT_FALSE(SendDataChange(&plainForm, MSG_DATACNG, 0));
  EXPECT_FALSE(SendDataChange(nullptr, MSG_DATACNG, 0));

  auto main = std::make_unique<ReceiverWindow>();
  SetDataChangeMainWindow(main.get());
  main.reset();  // the main window went away: its registration goes with it
  EXPECT_EQ(DataChangeMainWindow(), nullptr);
  auto* control = new BoundControl(&plainForm);
  control->Commit(6, true, MSG_DATACNG);
  EXPECT_EQ(control->variable, 6);
}

TEST(DataChange, ReceiverMayCloseTheSendersWindowDuringTheCall) {
  struct Case { const char* name; bool nestedLoop; };
  // A handler that shows a message box after closing windows runs a nested
  // event loop: the closed window must outlive that too.
  const Case cases[] = {{"close", false}, {"close, then a nested event loop", true}};
  for (const Case& c : cases) {
    ReceiverWindow main;
    SetDataChangeMainWindow(&main);
    auto* form = new QWidget;
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    QPointer<BoundControl> control = new BoundControl(form);
    QPointer<QWidget> watched = form;
    main.reaction = [&] {
      form->close();
      if (c.nestedLoop) {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
      }
      EXPECT_FALSE(control.isNull()) << c.name;
    };

    control->Commit(8, true, MSG_GRAPH);

    ASSERT_FALSE(control.isNull()) << c.name;
    EXPECT_EQ(control->afterwards, 1) << c.name;
    EXPECT_FALSE(watched->isVisible()) << c.name;
    RunDeferredDeletes();
    EXPECT_TRUE(watched.isNull()) << c.name;
    EXPECT_TRUE(control.isNull()) << c.name;
    SetDataChangeMainWindow(nullptr);
  }
}

// Held messages reach the main window once, their kinds gathered, when
// released; dropped when the hold ends unreleased; a hold inside another
// gathers into it. Other windows' messages pass.
TEST(DataChange, HeldMessagesGoOnceOrNotAtAll) {
  ReceiverWindow main, form;
  SetDataChangeMainWindow(&main);
  {
    TrattieniVersoMain fuori;
    {
      TrattieniVersoMain dentro;
      EXPECT_TRUE(SendDataChangeToMain(MSG_GRAPH, 3));
      EXPECT_TRUE(SendDataChange(&form, MSG_DATACNG, 4));
      dentro.Rilascia();
    }
    {
      TrattieniVersoMain tolto;
      SendDataChangeToMain(MSG_AZZERAARM, 0);
    }
    SendDataChangeToMain(MSG_DATACNG, 5);
    EXPECT_TRUE(main.received.empty());
    fuori.Rilascia();
  }
  EXPECT_EQ(main.received, (std::vector<Received>{{MSG_GRAPH | MSG_DATACNG, 0}}));
  EXPECT_EQ(form.received, (std::vector<Received>{{MSG_DATACNG, 4}}));
  SendDataChangeToMain(MSG_GRAPH, 6);
  EXPECT_EQ(main.received.back(), (Received{MSG_GRAPH, 6})) << "no hold left behind";
  SetDataChangeMainWindow(nullptr);
}

}  // namespace test_DataChange
