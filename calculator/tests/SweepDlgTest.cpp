// The "Sweep" dialog through its real widgets: captions and units, the step
// checks with their notices, the start-above-stop message and the two ends.
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "calculator/SweepDlg.h"
#include "calculator/tests/ModalAnswers.h"
#include "toolkit/qt/QtDialog.h"
#include "toolkit/Toolkit.h"
#include "toolkit/testing/Accessibility.h"
#include "toolkit/testing/ModalDriver.h"

namespace {

using namespace vennic;

using namespace sweepdlg;

const toolkit::DialogTemplate kOwner{500, "Owner", 100, 50};

class SweepDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite() { toolkit::driver::EnsureApplication("vennic"); }

    void SetUp() override
    {
        owner = toolkit::CreateDialog(kOwner);
        sweep = std::make_unique<SweepDlg>(*owner);
        sweep->SetUnitNames("Meters", "Knots");
        sweep->SetKindNames("Altitude", "VCAS");
    }

    QWidget* Widget(int id) { return toolkit::WidgetOf(sweep->Window(), id); }
    toolkit::driver::Announced Read(int id) { return toolkit::driver::AnnouncedOf(Widget(id)); }
    QString Shown(int id) { return Widget(id)->property("text").toString(); }

    // Types text over an entry's content and moves the focus on, as a user does.
    void Type(int id, const QString& text, int next)
    {
        auto* edit = qobject_cast<QLineEdit*>(Widget(id));
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        Widget(next)->setFocus(Qt::TabFocusReason);
    }

    // Step first, so that no entry is left while the step is still zero.
    void Enter(const QString& start, const QString& stop, const QString& step)
    {
        Type(kStepValue, step, kStartValue);
        Type(kStartValue, start, kStopValue);
        Type(kStopValue, stop, kStart);
    }

    // Radio buttons are clicked on their round mark, buttons in the middle.
    void Click(int id)
    {
        QWidget* w = Widget(id);
        const bool radio = qobject_cast<QRadioButton*>(w) != nullptr;
        QTest::mouseClick(w, Qt::LeftButton, {}, radio ? QPoint(6, w->height() / 2) : w->rect().center());
    }

    // Runs the dialog; answer acts on it while it is open.
    int Run(std::function<void()> answer)
    {
        ModalAnswers::WhenModal([answer = std::move(answer)](QWidget*) { answer(); });
        return sweep->DoModal();
    }

    ModalAnswers answers;
    std::unique_ptr<toolkit::Dialog> owner;
    std::unique_ptr<SweepDlg> sweep;
};

TEST_F(SweepDialog, OpensWithTheKindsTheAltitudeUnitAndZeros)
{
    QString caption, altitude, speed, units, values, notice;
    bool altitudeChosen = false, startActive = false;
    const int result = Run([&] {
        caption = toolkit::WindowOf(sweep->Window())->windowTitle();
        altitude = Shown(kAltitudeRadio);
        speed = Shown(kSpeedRadio);
        units = Shown(kStartUnit) + "|" + Shown(kStopUnit) + "|" + Shown(kStepUnit);
        values = Shown(kStartValue) + "|" + Shown(kStopValue) + "|" + Shown(kStepValue);
        notice = Shown(kNotice);
        altitudeChosen = qobject_cast<QRadioButton*>(Widget(kAltitudeRadio))->isChecked();
        startActive = Widget(kStart)->isEnabled();
        Click(kCancel);
    });
    EXPECT_EQ(result, toolkit::IdCancel);
    EXPECT_EQ(caption, "Sweep");
    EXPECT_EQ(altitude, "Altitude");
    EXPECT_EQ(speed, "VCAS");
    EXPECT_EQ(units, "Meters|Meters|Meters");
    EXPECT_EQ(values, "0|0|0");
    EXPECT_EQ(notice, "");
    EXPECT_TRUE(altitudeChosen);
    EXPECT_TRUE(startActive);
    EXPECT_TRUE(answers.messages.empty());
}

TEST_F(SweepDialog, RadioButtonsShowTheUnitOfTheirEntry)
{
    QString speedUnits, altitudeUnits;
    Run([&] {
        Click(kSpeedRadio);
        speedUnits = Shown(kStartUnit) + "|" + Shown(kStopUnit) + "|" + Shown(kStepUnit);
        Click(kAltitudeRadio);
        altitudeUnits = Shown(kStartUnit) + "|" + Shown(kStopUnit) + "|" + Shown(kStepUnit);
        Click(kCancel);
    });
    EXPECT_EQ(speedUnits, "Knots|Knots|Knots");
    EXPECT_EQ(altitudeUnits, "Meters|Meters|Meters");
}

TEST_F(SweepDialog, AcceptedValuesAndTheChosenEntry)
{
    const int result = Run([&] {
        Click(kSpeedRadio);
        Enter("100", "250", "1.5");
        Click(kStart);
    });
    EXPECT_EQ(result, toolkit::IdOk);
    EXPECT_FALSE(sweep->SweepsAltitude());
    EXPECT_EQ(sweep->Start(), 100);
    EXPECT_EQ(sweep->Stop(), 250);
    EXPECT_EQ(sweep->Step(), 1.5);
    EXPECT_TRUE(answers.messages.empty());
}

// What "Start" does with a set of values: the notice it shows, whether it closes.
struct StepCase {
    const char* start;
    const char* stop;
    const char* step;
    const char* notice;
    bool accepted;
};

TEST_F(SweepDialog, StartChecksTheSteps)
{
    const std::vector<StepCase> cases = {
        // clang-format off
        {"0", "1000", "100", "", true},
        {"0", "1000", "1", "", true},                          // 1000 steps: the most there may be
        {"0", "1001", "1", "Sweep Steps Exceeded ", false},
        {"0", "1000", "-5", "Step Size is zero", false},
        {"0", "1000", "0", "Step Size is zero", false},
        {"5", "5", "1", "", true},                             // start equal to stop
        {"1e20", "1.0000000001e20", "1", "Step Size is zero", false},  // the step can't move the value
        // clang-format on
    };
    for (const StepCase& c : cases) {
        SetUp();
        QString notice;
        bool stillOpen = false;
        const int result = Run([&] {
            Enter(c.start, c.stop, c.step);
            Click(kStart);
            notice = Shown(kNotice);
            stillOpen = toolkit::WindowOf(sweep->Window())->isVisible();
            if (stillOpen) Click(kCancel);
        });
        EXPECT_EQ(notice.toStdString(), c.notice) << c.start << " " << c.stop << " " << c.step;
        EXPECT_EQ(result == toolkit::IdOk, c.accepted) << c.start << " " << c.stop << " " << c.step;
        EXPECT_EQ(stillOpen, !c.accepted) << c.start << " " << c.stop << " " << c.step;
    }
    EXPECT_TRUE(answers.messages.empty());
}

TEST_F(SweepDialog, LeavingAnEntryChecksTheStepsAndAValidSetKeepsTheNotice)
{
    QString afterBadStep, afterGoodStep;
    Run([&] {
        Type(kStepValue, "-5", kStartValue);
        afterBadStep = Shown(kNotice);
        Type(kStepValue, "10", kStartValue);
        afterGoodStep = Shown(kNotice);
        Click(kCancel);
    });
    EXPECT_EQ(afterBadStep, "Step Size is zero");
    EXPECT_EQ(afterGoodStep, "Step Size is zero");
}

TEST_F(SweepDialog, StartAboveStopIsRefusedWithAMessage)
{
    bool stillOpen = false;
    const int result = Run([&] {
        Enter("500", "100", "10");
        Click(kStart);
        stillOpen = toolkit::WindowOf(sweep->Window())->isVisible();
        Click(kCancel);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(result, toolkit::IdCancel);
    EXPECT_EQ(answers.messages, std::vector<std::string>{"Sweep starting value > Sweep ending value "});
}

TEST_F(SweepDialog, ReturnKeyChecksLikeStart)
{
    bool stillOpen = false;
    const int result = Run([&] {
        Enter("0", "5000", "1");
        QTest::keyClick(Widget(kStepValue), Qt::Key_Return);
        stillOpen = toolkit::WindowOf(sweep->Window())->isVisible();
        if (stillOpen) Click(kCancel);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(result, toolkit::IdCancel);
}

// Opened fresh, the focus is on the chosen entry's button, so that Return
// presses "Start" (which refuses the zero step) and not the focused "Cancel".
TEST_F(SweepDialog, OpensWithTheChosenEntryFocusedAndReturnPressesStart)
{
    QWidget* focused = nullptr;
    bool stillOpen = false;
    QString notice;
    const int result = Run([&] {
        focused = QApplication::focusWidget();
        QTest::keyClick(focused, Qt::Key_Return);
        stillOpen = toolkit::WindowOf(sweep->Window())->isVisible();
        notice = Shown(kNotice);
        if (stillOpen) Click(kCancel);
    });
    EXPECT_EQ(focused, Widget(kAltitudeRadio));
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(notice, "Step Size is zero");
    EXPECT_EQ(result, toolkit::IdCancel);
}

TEST_F(SweepDialog, SecondSignIsNoNumber)
{
    // "+-5" is no number, as the main dialog's entries don't read it as -5.
    const int result = Run([&] {
        Enter("+-5", "5", "1");
        Click(kStart);
        Click(kCancel);
    });
    EXPECT_EQ(result, toolkit::IdCancel);
    EXPECT_EQ(answers.messages, std::vector<std::string>{"Please enter a number."});
}

TEST_F(SweepDialog, TextThatIsNoNumberGetsOneMessageFromStartAndCancelStillWorks)
{
    bool stillOpen = false, leavingSaidNothing = false;
    const int result = Run([&] {
        Type(kStopValue, "abc", kStart);
        leavingSaidNothing = answers.messages.empty();
        Click(kStart);
        stillOpen = toolkit::WindowOf(sweep->Window())->isVisible();
        Click(kCancel);
    });
    EXPECT_TRUE(leavingSaidNothing);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(result, toolkit::IdCancel);
    EXPECT_EQ(answers.messages, std::vector<std::string>{"Please enter a number."});
}

// What a screen reader gets of the dialog: the unit texts are read as
// their unit, each tied to the label of its row; the entries keep that
// label's name; the two selectors are radio buttons.
TEST_F(SweepDialog, EveryControlIsReadWithItsRoleNameAndValue)
{
    using toolkit::driver::Announced;
    std::vector<std::pair<int, Announced>> seen;
    Run([&] {
        for (int id : {kAltitudeRadio, kSpeedRadio, kStartValue, kStopValue, kStepValue, kStartUnit, kStopUnit,
                       kStepUnit, kStart, kCancel, kNotice})
            seen.push_back({id, Read(id)});
        Click(kCancel);
    });
    const std::vector<std::pair<int, Announced>> expected{
        // clang-format off
        {kAltitudeRadio, {"radio button", "Altitude", "", "", "checked"}},
        {kSpeedRadio, {"radio button", "VCAS", "", "", "unchecked"}},
        {kStartValue, {"text", "Start", "0", "", ""}},
        {kStopValue, {"text", "Stop", "0", "", ""}},
        {kStepValue, {"text", "Step size", "0", "", ""}},
        {kStartUnit, {"label", "Meters", "", "Start", ""}},
        {kStopUnit, {"label", "Meters", "", "Stop", ""}},
        {kStepUnit, {"label", "Meters", "", "Step size", ""}},
        {kStart, {"push button", "Start", "", "", ""}},
        {kCancel, {"push button", "Cancel", "", "", ""}},
        {kNotice, {"label", "", "", "", ""}},
        // clang-format on
    };
    EXPECT_EQ(seen, expected);
}

TEST_F(SweepDialog, NoticeIsReadAsItShowsAfterEachRefusal)
{
    struct Entry {
        const char* start;
        const char* stop;
        const char* step;
        bool pressStart;  // only a refused set leaves the dialog open after "Start"
        const char* notice;
    };
    const Entry entries[] = {
        // clang-format off
        {"0", "1001", "1", true, "Sweep Steps Exceeded "},
        {"0", "1000", "0", true, "Step Size is zero"},
        {"0", "5000", "1", true, "Sweep Steps Exceeded "},
        // A valid set keeps the last notice on screen, but a reader passes
        // over it (its name is blank): it no longer tells of the values.
        {"0", "10", "1", false, " "},
        // clang-format on
    };
    std::vector<std::string> names, expected;
    Run([&] {
        for (const Entry& e : entries) {
            Enter(e.start, e.stop, e.step);
            if (e.pressStart) Click(kStart);
            names.push_back(Read(kNotice).name);
            expected.push_back(e.notice);
        }
        Click(kCancel);
    });
    EXPECT_EQ(names, expected);
}

// A screen reader hears each refusal: a new notice as an entry is left, and
// the notice again when "Start" (or Return, which presses it) is refused.
TEST_F(SweepDialog, RefusalsAreAnnouncedAsTheNoticeShowsThem)
{
    toolkit::driver::AnnouncementLog log;
    std::vector<std::string> said;
    Run([&] {
        Type(kStepValue, "0", kStartValue);    // a new notice
        Type(kStartValue, "0", kStopValue);    // the same notice: nothing new
        Click(kStart);                         // refused
        Type(kStepValue, "1", kStartValue);    // valid so far: the notice stays, nothing said
        Type(kStopValue, "1001", kStepValue);  // a new notice
        QTest::keyClick(Widget(kStepValue), Qt::Key_Return);
        said = log.Said(4);
        Click(kCancel);
    });
    const std::vector<std::string> expected{"Step Size is zero", "Step Size is zero", "Sweep Steps Exceeded ",
                                            "Sweep Steps Exceeded "};
    EXPECT_EQ(said, expected);
}

// Leaving an entry writes back only the entries whose text the check
// changes: an entry written anew, even with the same text, is heard as its
// text deleted and inserted, just when Tab has put the focus in the next one
// (Orca then says "Selection deleted" instead of the entry's name). A text
// the exchange writes otherwise is still written: "1e3" becomes "1000". An
// entry written by the program loses what Ctrl+Z would undo, which tells
// here which entries were written.
TEST_F(SweepDialog, LeavingAnEntryWritesOnlyTheTextsThatChange)
{
    const int entries[] = {kStartValue, kStopValue, kStepValue};
    const auto undoable = [&] {
        std::vector<int> ids;
        for (int id : entries)
            if (qobject_cast<QLineEdit*>(Widget(id))->isUndoAvailable()) ids.push_back(id);
        return ids;
    };
    std::vector<std::vector<int>> seen;
    QString startShown;
    Run([&] {
        Type(kStepValue, "0", kStopValue);   // a step of zero: a complaint
        Type(kStopValue, "0", kStartValue);  // the same complaint
        seen.push_back(undoable());
        Type(kStartValue, "1e3", kStopValue);
        seen.push_back(undoable());
        startShown = Shown(kStartValue);
        Click(kCancel);
    });
    const std::vector<std::vector<int>> expected{{kStopValue, kStepValue}, {kStopValue, kStepValue}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(startShown, "1000");
}

// A notice is announced when it becomes true of the values: not while the
// step is still the zero the dialog opened with, not again while it holds,
// but anew once it holds again after the values were mended (even with the
// same text). A mended notice stays shown, and a reader passes over it.
TEST_F(SweepDialog, NoticeIsAnnouncedWhenItIsNewAndTrue)
{
    toolkit::driver::AnnouncementLog log;
    std::vector<std::string> said;
    std::string shownAfterMessage, readAfterMessage, readAgain;
    Run([&] {
        Type(kStartValue, "100", kStopValue);  // the step not given yet: nothing said
        Type(kStopValue, "0", kStepValue);
        Type(kStepValue, "10", kStart);  // valid: nothing said
        Click(kStart);                   // start above stop: the message only
        shownAfterMessage = Shown(kNotice).toStdString();
        readAfterMessage = Read(kNotice).name;
        Type(kStepValue, "0", kStartValue);  // holds again: said
        readAgain = Read(kNotice).name;
        Type(kStartValue, "5", kStopValue);    // still holds: nothing new
        Type(kStepValue, "1", kStopValue);     // valid
        Type(kStopValue, "5000", kStepValue);  // a new notice
        Type(kStepValue, "10", kStopValue);    // valid again
        Type(kStepValue, "0.1", kStart);       // the same notice, true again
        Click(kStart);                         // refused: said as the notice stands
        said = log.Said(4);
        Click(kCancel);
    });
    const std::vector<std::string> expected{"Step Size is zero", "Sweep Steps Exceeded ", "Sweep Steps Exceeded ",
                                            "Sweep Steps Exceeded "};
    EXPECT_EQ(said, expected);
    EXPECT_EQ(answers.messages, std::vector<std::string>{"Sweep starting value > Sweep ending value "});
    EXPECT_EQ(shownAfterMessage, "Step Size is zero");
    EXPECT_EQ(readAfterMessage, " ");
    EXPECT_EQ(readAgain, "Step Size is zero");
}

TEST_F(SweepDialog, SelectorsAreOneChoiceOfTwoAndTheUnitsAreReadAnew)
{
    struct Seen {
        std::string altitude, speed, startUnit;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    Run([&] {
        for (int id : {kSpeedRadio, kSpeedRadio, kAltitudeRadio}) {
            Click(id);
            seen.push_back({Read(kAltitudeRadio).state, Read(kSpeedRadio).state, Read(kStartUnit).name});
            EXPECT_EQ(Read(id).role, "radio button");
        }
        Click(kCancel);
    });
    const std::vector<Seen> expected{
        {"unchecked", "checked", "Knots"}, {"unchecked", "checked", "Knots"}, {"checked", "unchecked", "Meters"}};
    EXPECT_TRUE(seen == expected);
}

}  // namespace
