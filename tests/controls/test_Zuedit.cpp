#include "controls/Zuedit.h"

#include <QLabel>
#include <QVBoxLayout>
#include <cmath>
#include <cstring>
#include <limits>
#include <functional>
#include <memory>

#include "ControlsTest.h"
#include "controls/Zu_commit.h"
#include "tests/common/WindowKit.h"

namespace test_Zuedit {

class ZueditTest : public ControlsTest {};

// A form with two bound edits, so that the focus can leave the first.
struct EditForm {
  RecordingForm form;
  TZUEdit* edit = new TZUEdit(&form);
  TZUEdit* next = new TZUEdit(&form);
  EditForm() {
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(edit);
    layout->addWidget(next);
    edit->setObjectName("edit");
    next->setObjectName("next");
  }
  // Focus into the edit, type, focus out to the next edit.
  void Enter() { edit->setFocus(Qt::TabFocusReason); }
  void Leave() { next->setFocus(Qt::TabFocusReason); }
  void SelectAndType(const QString& text) {
    Enter();
    edit->selectAll();
    Type(edit, text);
  }
};

TEST_F(ZueditTest, KeyFilterTable) {
  struct Case {
    const char* name;
    TipoEdit type;
    double minimum;
    const char* before;
    bool selectAll;
    const char* typed;
    const char* after;
  };
  const Case cases[] = {
      {"separator into empty double refused", TDOUBLE, 0, "", false, ".", ""},
      {"comma gives the separator", TDOUBLE, 0, "12", false, ",", "12."},
      {"second separator refused", TDOUBLE, 0, "12", false, ",.", "12."},
      {"separator over a selected text refused", TDOUBLE, 0, "12", true, ".", "12"},
      {"separator after the exponent refused", TDOUBLE, 0, "1E5", false, ".", "1E5"},
      {"minus refused with minimum 0", TDOUBLE, 0, "", false, "-", ""},
      {"minus in empty with negative minimum", TDOUBLE, -5, "", false, "-3", "-3"},
      {"minus inside a number refused", TDOUBLE, -5, "3", false, "-", "3"},
      {"minus after exponent mark whatever minimum", TDOUBLE, 0, "1", false, "e-5", "1E-5"},
      {"second exponent refused", TDOUBLE, 0, "1E5", false, "e", "1E5"},
      {"exponent into empty refused", TDOUBLE, 0, "", false, "e", ""},
      {"float takes exponent", TFLOAT, 0, "2", false, "E3", "2E3"},
      {"int refuses separator", TINT, 0, "12", false, ",", "12"},
      {"int refuses exponent", TINT, 0, "1", false, "e", "1"},
      {"int minus with negative minimum", TINT, -1, "", false, "-4", "-4"},
      {"letters refused in numbers", TDOUBLE, 0, "1", false, "a%", "1"},
      {"string takes everything", TSTRING, 0, "", false, "a.-E,è", "a.-E,è"},
      {"char array takes everything", TCHARP, 0, "x", false, "-e", "x-e"},
  };
  for (const Case& c : cases) {
    TZUEdit edit;
    edit.SetVtype(c.type);
    edit.SetVmin(c.minimum);
    edit.setText(QString::fromUtf8(c.before));
    if (c.selectAll) edit.selectAll();
    Type(&edit, QString::fromUtf8(c.typed));
    EXPECT_EQ(edit.text().toStdString(), c.after) << c.name;
  }
}

TEST_F(ZueditTest, CommaSeparatorLocaleAndBackspace) {
  SetDecimalSeparator(',');
  TZUEdit edit;
  edit.setText("12");
  Type(&edit, ".5");
  EXPECT_EQ(edit.text(), "12,5");
  PressKey(&edit, Qt::Key_Backspace, Qt::NoModifier, "\b");
  EXPECT_EQ(edit.text(), "12,");
}

TEST_F(ZueditTest, RefusedKeyReachesTheFormAsNull) {
  TZUEdit edit;
  std::vector<QChar> seen;
  edit.OnKeyPress = [&](QObject*, QChar& key) { seen.push_back(key); };
  edit.setText("1");
  Type(&edit, "x,");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0].isNull());
  EXPECT_EQ(seen[1], QChar('.'));
}

TEST_F(ZueditTest, CommitOnFocusLossWritesAnnouncesThenRunsOnExit) {
  EditForm f;
  double value = 10;
  f.edit->tipomsg = MSG_GRAPH | MSG_DATACNG | MSG_AZZERAANA | MSG_AZZERAARM;
  f.edit->Tag = 77;
  f.edit->SetVar(&value, nullptr, nullptr, 0);
  f.form.probe = [&] { return value; };
  std::vector<std::size_t> receivedAtExit;
  double valueAtExit = 0;
  f.edit->OnExit = [&](QObject*) {
    receivedAtExit.push_back(f.form.received.size());
    valueAtExit = value;
  };
  Activate(f.form);
  EXPECT_EQ(f.edit->text(), "10.00");
  f.SelectAndType("42.5");
  EXPECT_EQ(value, 10) << "nothing is written while typing";
  f.Leave();
  EXPECT_DOUBLE_EQ(value, 42.5);
  ASSERT_EQ(f.form.received.size(), 1u);
  EXPECT_EQ(f.form.received[0].kinds, 15);
  EXPECT_EQ(f.form.received[0].tag, 77);
  EXPECT_DOUBLE_EQ(f.form.received[0].probe, 42.5) << "the receiver sees the value written";
  EXPECT_EQ(receivedAtExit, std::vector<std::size_t>{1}) << "OnExit runs after the receiver";
  EXPECT_DOUBLE_EQ(valueAtExit, 42.5);
  EXPECT_EQ(f.edit->text(), "42.50");
}

TEST_F(ZueditTest, OutOfRangeIsRefusedWithTheMessageAndNoChange) {
  EditForm f;
  double value = 20;
  f.edit->tipomsg = MSG_DATACNG;
  f.edit->SetVar(&value, nullptr, nullptr, 0);
  Activate(f.form);
  f.SelectAndType("150");
  f.Leave();
  EXPECT_EQ(value, 20);
  EXPECT_TRUE(f.form.received.empty());
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "Valore fuori dai limiti ammessi [0.0..100.0]");
  EXPECT_EQ(f.edit->text(), "20.00");
}

TEST_F(ZueditTest, LimitsComeFromTheirPointersAtCommit) {
  EditForm f;
  double value = 1, low = -10, high = 5;
  f.edit->SetVar(&value, &low, &high, 0);
  // Before any commit the limits given are the ones the commit will check.
  EXPECT_EQ(f.edit->VMinimo(), -10);
  EXPECT_EQ(f.edit->VMassimo(), 5);
  Activate(f.form);
  f.SelectAndType("-7");  // "-" passes: the pointed lower limit is negative
  f.Leave();
  EXPECT_DOUBLE_EQ(value, -7);
  high = 2;
  EXPECT_EQ(f.edit->VMassimo(), 2);
  f.SelectAndType("3");
  f.Leave();
  EXPECT_DOUBLE_EQ(value, -7);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "Valore fuori dai limiti ammessi [-10.0..2.0]");
}

TEST_F(ZueditTest, ValueTypedAsShownKeepsFullPrecision) {
  EditForm f;
  double value = 1.23456;
  f.edit->tipomsg = MSG_DATACNG;
  f.edit->SetVar(&value, nullptr, nullptr, 0);
  Activate(f.form);
  f.SelectAndType("1.23");
  f.Leave();
  EXPECT_EQ(value, 1.23456);
  EXPECT_TRUE(f.form.received.empty());
}

// The text a variable is shown with, left or typed back, is no edit: the
// variable keeps the digits its display rounds off, whatever its type and
// display unit. Any other number typed is stored as typed, and a refused
// one leaves the variable to its last bit.
TEST_F(ZueditTest, TheShownTextTypedBackKeepsEveryDigit) {
  double d = 0;
  float f = 0;
  std::int32_t i = 0;
  struct Caso {
    const char* nome;
    std::function<void(TZUEdit&)> lega;  // display units and binding
    const char* mostrato;
    const char* scritto;
    std::function<bool()> atteso;
    std::size_t annunci;
    std::size_t avvisi;
  };
  const auto doppio = [&](double v) { return [&d, v](TZUEdit& e) { d = v; e.SetVar(&d, nullptr, nullptr, 0); }; };
  const auto centimetri = [&](double v) {
    return [&d, v](TZUEdit& e) {
      UnitChoice.Lung1 = 1;
      d = v;
      e.SetVar(&d, nullptr, nullptr, 0);
    };
  };
  const Caso casi[] = {
      {"double typed as shown", doppio(1.23456), "1.23", "1.23", [&] { return d == 1.23456; }, 0, 0},
      {"double one shown step away", doppio(1.23456), "1.23", "1.24", [&] { return d == 1.24; }, 1, 0},
      {"double with more digits than shown", doppio(1.23456), "1.23", "1.234", [&] { return d == 1.234; }, 1, 0},
      {"length in cm typed as shown", centimetri(3.0437), "304", "304", [&] { return d == 3.0437; }, 0, 0},
      {"length in cm refused keeps its last bit", centimetri(3.0437), "304", "99999", [&] { return d == 3.0437; },
       0, 1},
      {"float typed as shown",
       [&](TZUEdit& e) {
         f = 1.23456f;
         e.SetVar(&f, nullptr, nullptr, 0);
       },
       "1.23", "1.23", [&] { return f == 1.23456f; }, 0, 0},
      {"whole number of mm shown in cm typed as shown",
       [&](TZUEdit& e) {
         UnitChoice.Lung3 = 1;
         e.SetVuni(LUNG3);
         i = 16;
         e.SetVar(&i, nullptr, nullptr, 0);
       },
       "1", "1", [&] { return i == 16; }, 0, 0},
  };
  for (const Caso& c : casi) {
    SetDefaultUnits(UnitChoice);
    EditForm form;
    form.edit->tipomsg = MSG_DATACNG;
    c.lega(*form.edit);
    EXPECT_EQ(form.edit->text().toStdString(), c.mostrato) << c.nome;
    Activate(form.form);
    const std::size_t avvisi = Boxes().size();
    form.SelectAndType(QString::fromLatin1(c.scritto));
    form.Leave();
    EXPECT_TRUE(c.atteso()) << c.nome;
    EXPECT_EQ(form.form.received.size(), c.annunci) << c.nome;
    EXPECT_EQ(Boxes().size() - avvisi, c.avvisi) << c.nome;
  }
}

// A stored value no wall can have (not finite, or 1e15 and past, before or
// after its display unit) shows as the documents print it; every other keeps
// its own text. Left untouched it stays as the file has it, with no message;
// a number typed over it is stored.
TEST_F(ZueditTest, AValueNoWallCanHaveShowsAsTheDocumentsPrintIt) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Caso {
    const char* nome;
    double valore;
    TipoUnita unita;
    int esponenziale;
    const char* mostrato;
  };
  const Caso casi[] = {
      {"1e300", 1e300, UDIM, 0, "--"},
      {"-1e300", -1e300, UDIM, 0, "--"},
      {"not a number", kNaN, UDIM, 0, "--"},
      {"infinite", kInf, UDIM, 0, "--"},
      {"-infinite", -kInf, UDIM, 0, "--"},
      {"1e15", 1e15, UDIM, 0, "--"},
      {"1e300 in exponent notation", 1e300, UDIM, 1, "--"},
      {"1e13 m shown in cm", 1e13, LUNG1, 0, "--"},
      {"a valid value", 12.345, UDIM, 0, "12.35"},
      {"a large valid value", -123456789.5, UDIM, 0, "-123456789.50"},
      {"a valid value in exponent notation", 12345, UDIM, 1, "1.2E+04"},
      {"a valid length shown in cm", 2.5, LUNG1, 0, "250"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    SetDefaultUnits(UnitChoice);
    if (c.unita == LUNG1) UnitChoice.Lung1 = 1;
    EditForm f;
    double valore = c.valore;
    f.edit->tipomsg = MSG_DATACNG;
    f.edit->SetVuni(c.unita);
    f.edit->SetVmin(-1e9);
    f.edit->SetVmax(1e9);
    if (c.esponenziale) f.edit->SetExp(_ESPONENZIALE);
    f.edit->SetVar(&valore, nullptr, nullptr, 0);
    EXPECT_EQ(f.edit->text().toStdString(), c.mostrato);
    Activate(f.form);
    const std::size_t avvisi = Boxes().size();
    f.Enter();
    f.Leave();
    EXPECT_TRUE(std::isnan(c.valore) ? std::isnan(valore) : valore == c.valore) << valore;
    EXPECT_EQ(f.edit->text().toStdString(), c.mostrato);
    EXPECT_TRUE(f.form.received.empty());
    EXPECT_EQ(Boxes().size(), avvisi);
    f.SelectAndType("7");
    f.Leave();
    EXPECT_DOUBLE_EQ(valore, c.unita == LUNG1 ? 0.07 : 7.0);
  }
  SetDefaultUnits(UnitChoice);
}

TEST_F(ZueditTest, EmptyTipomsgOrOnlyModelKindWritesWithoutMessage) {
  for (std::uint8_t kinds : {std::uint8_t(0), std::uint8_t(MSG_AZZERAMODELLO)}) {
    EditForm f;
    double value = 1;
    f.edit->tipomsg = kinds;
    f.edit->SetVar(&value, nullptr, nullptr, 0);
    Activate(f.form);
    f.SelectAndType("3");
    f.Leave();
    EXPECT_DOUBLE_EQ(value, 3) << int(kinds);
    EXPECT_TRUE(f.form.received.empty()) << int(kinds);
  }
}

TEST_F(ZueditTest, MessageTargets) {
  RecordingForm main;
  SetDataChangeMainWindow(&main);
  {  // toMain: the main window, not the form
    EditForm f;
    double value = 1;
    f.edit->tipomsg = MSG_GRAPH;
    f.edit->SetVar(&value, nullptr, nullptr, 1);
    f.edit->setText("2");
    f.edit->setModified(true);
    Type(f.edit, "5");
    f.edit->GetValue();
    EXPECT_DOUBLE_EQ(value, 25);
    EXPECT_EQ(main.received.size(), 1u);
    EXPECT_TRUE(f.form.received.empty());
  }
  {  // no form at all: written, nothing sent
    TZUEdit edit;
    double value = 1;
    edit.tipomsg = MSG_GRAPH;
    edit.SetVar(&value, nullptr, nullptr, 0);
    edit.setText("");
    Type(&edit, "4");
    edit.GetValue();
    EXPECT_DOUBLE_EQ(value, 4);
    EXPECT_EQ(main.received.size(), 1u);
  }
}

TEST_F(ZueditTest, DisplayUnitDecimalsSurviveRebinding) {
  UnitChoice.Lung1 = 1;  // cm
  EditForm f;
  QLabel label("Label1");
  f.edit->VLabelAss = &label;
  f.edit->Setndec(2);
  double a = 2.5, b = 0.123;
  f.edit->SetVar(&a, nullptr, nullptr, 0);
  EXPECT_EQ(f.edit->text(), "250");
  EXPECT_EQ(label.text(), "[cm]");
  Activate(f.form);
  f.SelectAndType("300");
  f.Leave();
  EXPECT_DOUBLE_EQ(a, 3.0);
  f.edit->SetVar(&b, nullptr, nullptr, 0);
  EXPECT_EQ(f.edit->text(), "12");
  EXPECT_EQ(f.edit->VNumDec(), 2);
}

// A switch of the display units with the edit open: it shows, labels and
// reads the new unit; text typed before the switch is committed in the
// unit it was typed in.
TEST_F(ZueditTest, AUnitSwitchIsFollowedByValueLabelAndWhatIsTyped) {
  EditForm f;
  QLabel label("Quota");
  f.edit->VLabelAss = &label;
  double a = 2.5;
  f.edit->SetVar(&a, nullptr, nullptr, 0);
  EXPECT_EQ(label.text(), "Quota [m]");
  Activate(f.form);
  f.SelectAndType("4");
  UnitChoice.Lung1 = 1;  // cm
  f.edit->SeguiUnita();
  EXPECT_DOUBLE_EQ(a, 4.0) << "typed in metres";
  EXPECT_EQ(f.edit->text(), "400");
  EXPECT_EQ(label.text(), "Quota [cm]");
  f.SelectAndType("750");
  f.Leave();
  EXPECT_DOUBLE_EQ(a, 7.5);
}

TEST_F(ZueditTest, SmallValueSwitchesToExponentForGood) {
  TZUEdit edit;
  edit.SetVuni(UDIM);
  edit.Setndec(3);
  double tiny = 0.00001, plain = 2;
  edit.SetVar(&tiny, nullptr, nullptr, 0);
  EXPECT_EQ(edit.VNotaz(), _ESPONENZIALE);
  EXPECT_EQ(edit.text(), "1.00E-05");
  edit.SetVar(&plain, nullptr, nullptr, 0);
  EXPECT_EQ(edit.text(), "2.00E+00");
  edit.ChangeNotazione();
  EXPECT_EQ(edit.text(), "2.000");
}

TEST_F(ZueditTest, ExponentTypedAndCommitted) {
  EditForm f;
  f.edit->SetVuni(UDIM);
  f.edit->SetVmax(1e9);
  double value = 1;
  f.edit->SetVar(&value, nullptr, nullptr, 0);
  Activate(f.form);
  f.SelectAndType("2e-3");
  EXPECT_EQ(f.edit->text(), "2E-3");
  f.Leave();
  EXPECT_DOUBLE_EQ(value, 0.002);
}

TEST_F(ZueditTest, IntegerEditAndIncompleteEntryRestoresTheHeldValue) {
  EditForm f;
  std::int32_t value = 5;
  f.edit->SetVuni(UDIM);
  f.edit->SetVar(&value, nullptr, nullptr, 0);
  EXPECT_EQ(f.edit->Vtype(), TINT);
  Activate(f.form);
  f.SelectAndType("12");
  f.Leave();
  EXPECT_EQ(value, 12);
  // "1" then erased: the text is empty, the variable and the screen keep 12.
  f.SelectAndType("1");
  PressKey(f.edit, Qt::Key_Backspace, Qt::NoModifier, "\b");
  f.Leave();
  EXPECT_EQ(value, 12);
  EXPECT_EQ(f.edit->text(), "12");
}

TEST_F(ZueditTest, FloatLimitsInSinglePrecision) {
  EditForm f;
  float value = 1;
  f.edit->SetVuni(UDIM);
  f.edit->SetVmax(0.1);
  f.edit->SetVar(&value, nullptr, nullptr, 0);
  Activate(f.form);
  f.SelectAndType("0.1");
  f.Leave();
  EXPECT_FLOAT_EQ(value, 0.1f);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(ZueditTest, CharArrayNeverWrittenBeyondItsCapacity) {
  struct {
    char name[6];
    char guard[4];
  } rec;
  std::memcpy(rec.name, "ab", 3);
  std::memcpy(rec.guard, "GGG", 4);
  EditForm f;
  f.edit->tipomsg = MSG_DATACNG;
  f.edit->SetVar(rec.name, nullptr, nullptr, 0);
  EXPECT_EQ(f.edit->Vtype(), TCHARP);
  EXPECT_EQ(f.edit->text(), "ab");
  Activate(f.form);
  f.SelectAndType(QString::fromUtf8("abcdèfgh"));
  EXPECT_STREQ(rec.name, "abcd") << "written while typing, cut before the split character";
  EXPECT_STREQ(rec.guard, "GGG");
  f.Leave();
  EXPECT_STREQ(rec.name, "abcd");
  EXPECT_STREQ(rec.guard, "GGG");
  EXPECT_EQ(f.form.received.size(), 1u);
}

TEST_F(ZueditTest, StringWrittenWhileTyping) {
  // The string outlives the form: the edit commits into it once more as it is destroyed.
  std::string name = "old";
  EditForm f;
  f.edit->SetVar(&name, nullptr, nullptr, 0);
  Activate(f.form);
  f.SelectAndType("new");
  EXPECT_EQ(name, "new");
}

TEST_F(ZueditTest, DestroyedWhileTypingCommits) {
  RecordingForm form;
  auto* edit = new TZUEdit(&form);
  double value = 1;
  edit->tipomsg = MSG_DATACNG;
  edit->SetVar(&value, nullptr, nullptr, 0);
  Activate(form);
  edit->setFocus(Qt::TabFocusReason);
  edit->selectAll();
  Type(edit, "9");
  delete edit;
  EXPECT_DOUBLE_EQ(value, 9);
  EXPECT_EQ(form.received.size(), 1u);
}

// A form commits on exit, is cancelled and its command restores the model
// before deleting it: the committed text must not come back.
TEST_F(ZueditTest, RestoreAfterCancelIsNotUndoneByDestruction) {
  auto f = std::make_unique<EditForm>();
  std::int32_t count = 3;
  f->edit->SetVuni(UDIM);
  f->edit->SetVar(&count, nullptr, nullptr, 0);
  Activate(f->form);
  f->SelectAndType("8");
  f->Leave();
  ASSERT_EQ(count, 8);
  count = 3;  // the cancelled dialog's restore
  f.reset();
  EXPECT_EQ(count, 3);
}

TEST_F(ZueditTest, ArrowsMoveTheFocusAndCommit) {
  double value = 1;  // outlives the form, whose edit may commit into it as it goes
  EditForm f;
  f.edit->SetVar(&value, nullptr, nullptr, 0);
  Activate(f.form);
  f.SelectAndType("4");
  PressKey(f.edit, Qt::Key_Down);
  EXPECT_TRUE(f.next->hasFocus());
  EXPECT_DOUBLE_EQ(value, 4);
  f.edit->SetSposta(0);
  f.Enter();
  PressKey(f.edit, Qt::Key_Down);
  EXPECT_TRUE(f.edit->hasFocus());
}

// The program's own setText is no entry of the user's.
TEST_F(ZueditTest, TextSetByTheProgramIsNotCommitted) {
  double value = 1;  // outlives the form, whose edit may commit into it as it goes
  EditForm f;
  f.edit->SetVar(&value, nullptr, nullptr, 0);
  Activate(f.form);
  f.Enter();
  f.edit->setText("55");
  f.Leave();
  EXPECT_DOUBLE_EQ(value, 1);
  EXPECT_EQ(f.edit->text(), "1.00");
}

// Text that comes without a key, by every way the user has: it counts as
// typed, the filter judges it whole (a text it refuses is not taken), and
// leaving the edit commits it or refuses it with the range message.
TEST_F(ZueditTest, TextBroughtWithoutKeysIsTypedAndJudgedWhole) {
  struct Case {
    const char* name;
    TipoEdit type;
    const char* brought;
    double stored;  // what the variable holds after leaving
    bool message;   // the range message was shown
  };
  const Case cases[] = {
      {"a number", TDOUBLE, "12.5", 12.5, false},
      {"blanks and a line end around it, a comma", TDOUBLE, " 7,25\n", 7.25, false},
      {"an exponent", TDOUBLE, "1e1", 10, false},
      {"out of range", TDOUBLE, "150", 1, true},
      {"a sign the limits refuse", TDOUBLE, "-3", 1, false},
      {"letters", TDOUBLE, "12abc", 1, false},
      {"two separators", TDOUBLE, "1.2.3", 1, false},
      {"a whole number", TINT, "42", 42, false},
      {"decimals into a whole number", TINT, "3.5", 1, false},
      {"a name", TSTRING, "Strato argilloso", 0, false},
  };
  for (const kit::Arrival way : kit::kArrivals)
    for (const Case& c : cases) {
      const std::string what = std::string(c.name) + " by " + kit::ArrivalName(way);
      // The variables outlive the form: its edit may commit into them as it
      // is destroyed.
      double real = 1;
      std::int32_t whole = 1;
      std::string name = "old";
      EditForm f;
      if (c.type == TDOUBLE) f.edit->SetVar(&real, nullptr, nullptr, 0);
      if (c.type == TINT) f.edit->SetVar(&whole, nullptr, nullptr, 0);
      if (c.type == TSTRING) f.edit->SetVar(&name, nullptr, nullptr, 0);
      f.edit->tipomsg = MSG_DATACNG;
      Activate(f.form);
      const std::size_t boxes = Boxes().size();
      kit::Bring(f.edit, QString::fromUtf8(c.brought), way);
      f.Leave();
      EXPECT_EQ(Boxes().size() - boxes, c.message ? 1u : 0u) << what;
      if (c.type == TDOUBLE) {
        EXPECT_DOUBLE_EQ(real, c.stored) << what;
      }
      if (c.type == TINT) {
        EXPECT_EQ(whole, c.stored) << what;
      }
      if (c.type == TSTRING) {
        EXPECT_EQ(name, c.brought) << what;
      }
      const bool changed = c.type == TSTRING || c.stored != 1;
      EXPECT_EQ(f.form.received.size(), changed ? 1u : 0u) << what;
    }
}

// What the filter refuses never shows; what it takes shows as typing it
// would make it.
TEST_F(ZueditTest, TextBroughtShowsAsTheFilterMakesIt) {
  SetDecimalSeparator(',');
  double value = 1;  // outlives the form, whose edit may commit into it as it goes
  EditForm f;
  f.edit->SetVar(&value, nullptr, nullptr, 0);
  Activate(f.form);
  kit::Bring(f.edit, " 2.5e-3 ", kit::Arrival::CtrlV);
  EXPECT_EQ(f.edit->text(), "2,5E-3");
  kit::Bring(f.edit, "2,5,", kit::Arrival::CtrlV);
  EXPECT_EQ(f.edit->text(), "2,5E-3");
}

// A command commits before it acts, the focus staying in the edit: what
// was pasted and not left is committed as typed text is.
TEST_F(ZueditTest, APasteNotLeftIsCommittedBeforeACommand) {
  double value = 1;  // outlives the form, whose edit may commit into it as it goes
  EditForm f;
  f.edit->SetVar(&value, nullptr, nullptr, 0);
  Activate(f.form);
  kit::Bring(f.edit, "33", kit::Arrival::Menu);
  EXPECT_TRUE(f.edit->HasTypedText());
  EXPECT_TRUE(CommitPending(&f.form));
  EXPECT_DOUBLE_EQ(value, 33);
}

// Dropped on an edit the focus is elsewhere: the edit takes the focus, and
// a value it then refuses puts back what the variable holds now, not what
// it held when the edit was last left.
TEST_F(ZueditTest, ADropTakesTheFocusAndHoldsTheVariableAsItArrives) {
  double value = 1;  // outlives the form, whose edit may commit into it as it goes
  EditForm f;
  f.edit->SetVar(&value, nullptr, nullptr, 0);
  Activate(f.form);
  f.Leave();
  value = 5;  // changed elsewhere, the edit not reloaded
  kit::Bring(f.edit, "500", kit::Arrival::Drop);
  EXPECT_TRUE(f.edit->hasFocus());
  f.Leave();
  EXPECT_DOUBLE_EQ(value, 5);
}

TEST_F(ZueditTest, AggiornaAndSetNewIndShowOtherValues) {
  TZUEdit edit;
  double a = 1, b = 7;
  edit.SetVar(&a, nullptr, nullptr, 0);
  a = 3;
  edit.Aggiorna();
  EXPECT_EQ(edit.text(), "3.00");
  edit.SetNewInd(&b);
  EXPECT_EQ(edit.text(), "7.00");
}

TEST_F(ZueditTest, AnglesConvertBothWays) {
  UnitChoice.Angoli = 2;  // percent slope
  EditForm f;
  f.edit->SetVuni(ANGOLI);
  double angle = 45;
  f.edit->SetVar(&angle, nullptr, nullptr, 0);
  EXPECT_EQ(f.edit->text(), "100.00");
  Activate(f.form);
  f.SelectAndType("50");
  f.Leave();
  EXPECT_NEAR(angle, 26.565051177, 1e-8);
}

}  // namespace test_Zuedit
