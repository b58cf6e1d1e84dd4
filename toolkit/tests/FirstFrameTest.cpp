// The start-up probes' end: the first complete frame of the first dialog,
// not its first paint event; the time limit for a frame that never
// completes; and the lines a probe hands its parent.

#include "toolkit/testing/FirstFrame.h"
#include "toolkit/testing/ModalDriver.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// Every widget that has received a paint event.
class PaintRecorder : public QObject {
public:
    QSet<QObject*> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) painted.insert(watched);
        return false;
    }
};

TEST(FirstFrame, EndsOnceTheDialogAndEveryControlThatShowsHavePainted)
{
    toolkit::driver::EnsureApplication();
    QDialog dialog;
    dialog.setFixedSize(300, 200);
    auto* box = new QGroupBox(QStringLiteral("Inputs"), &dialog);
    box->setGeometry(10, 10, 280, 100);
    QList<QWidget*> shown = {&dialog, box};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(QStringLiteral("Altitude"), &dialog);
        label->setGeometry(20, 30 + 20 * i, 80, 16);
        shown.append(label);
    }
    auto* edit = new QLineEdit(QStringLiteral("3000"), &dialog);
    edit->setGeometry(120, 30, 80, 20);
    shown.append(edit);
    auto* hidden = new QPushButton(QStringLiteral("Sweep"), &dialog);  // never shown: not waited for
    hidden->setGeometry(20, 150, 80, 24);
    hidden->hide();
    auto* outside = new QLabel(QStringLiteral("Static"), &dialog);  // outside the dialog: nothing of it shows
    outside->setGeometry(400, 400, 60, 16);

    PaintRecorder recorder;
    bool done = false;
    first_frame::Frame frame;
    QSet<QObject*> paintedAtTheEnd;
    first_frame::Watch(
        [&](const first_frame::Frame& f) {
            done = true;
            frame = f;
            paintedAtTheEnd = recorder.painted;
        },
        [](const first_frame::Unfinished& unfinished) { ADD_FAILURE() << first_frame::UnfinishedLine(unfinished); });
    qApp->installEventFilter(&recorder);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
    qApp->removeEventFilter(&recorder);

    for (QWidget* widget : shown) EXPECT_TRUE(paintedAtTheEnd.contains(widget)) << widget->metaObject()->className();
    EXPECT_FALSE(paintedAtTheEnd.contains(hidden));
    EXPECT_EQ(frame.paints, shown.size());
    std::map<std::string, int> paints;
    for (const first_frame::ClassShare& share : frame.byClass) paints[share.className] = share.paints;
    const std::map<std::string, int> expected = {{"QDialog", 1}, {"QGroupBox", 1}, {"QLabel", 3}, {"QLineEdit", 1}};
    EXPECT_EQ(paints, expected);
    EXPECT_GT(frame.passStartNs, 0);
    EXPECT_GE(frame.passEndNs, frame.passStartNs);
}

// Keeps the paint events of some widgets from everything installed before it.
class PaintEater : public QObject {
public:
    QSet<QObject*> starved;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return event->type() == QEvent::Paint && starved.contains(watched);
    }
};

TEST(FirstFrame, AFrameThatNeverCompletesIsGivenUpAtTheLimitNamingWhatNeverPainted)
{
    toolkit::driver::EnsureApplication();
    QDialog dialog;
    dialog.setFixedSize(300, 200);
    auto* label = new QLabel(QStringLiteral("Altitude"), &dialog);
    label->setGeometry(20, 30, 80, 16);
    auto* edit = new QLineEdit(QStringLiteral("3000"), &dialog);
    edit->setGeometry(120, 30, 80, 20);
    auto* button = new QPushButton(QStringLiteral("Close"), &dialog);
    button->setGeometry(20, 150, 80, 24);
    button->setAccessibleName(QStringLiteral("Close the window"));
    auto* blank = new QWidget(&dialog);  // nothing to tell it by but its class
    blank->setGeometry(220, 150, 40, 24);

    bool done = false;
    std::vector<first_frame::Unfinished> given;
    first_frame::Watch([&](const first_frame::Frame&) { done = true; },
                       [&](const first_frame::Unfinished& unfinished) { given.push_back(unfinished); }, 300);
    PaintEater eater;  // installed last: sees the events first
    eater.starved = {edit, button, blank};
    qApp->installEventFilter(&eater);
    dialog.show();
    const bool gaveUp = QTest::qWaitFor([&] { return !given.empty(); }, 10000);
    QTest::qWait(50);  // a second report would come by now
    qApp->removeEventFilter(&eater);

    ASSERT_TRUE(gaveUp);
    EXPECT_FALSE(done);
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0].limitMs, 300);
    EXPECT_TRUE(given[0].dialogPainted);
    EXPECT_EQ(first_frame::UnfinishedLine(given[0]),
              "frame never completed within 300 ms: not painted: QLineEdit \"3000\", "
              "QPushButton \"Close the window\", QWidget\n");
}

TEST(FirstFrame, NoDialogPaintedByTheLimitIsSaidSo)
{
    toolkit::driver::EnsureApplication();
    std::vector<first_frame::Unfinished> given;
    first_frame::Watch([](const first_frame::Frame&) { ADD_FAILURE() << "a frame without a dialog"; },
                       [&](const first_frame::Unfinished& unfinished) { given.push_back(unfinished); }, 100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !given.empty(); }, 10000));
    EXPECT_EQ(first_frame::UnfinishedLine(given[0]), "frame never completed within 100 ms: no dialog painted\n");
}

TEST(FirstFrame, ItsLineGivesTheFrameBack)
{
    const first_frame::Frame frame{1000, 4801234, 63, {{"QGroupBox", 3, 2.061234}, {"QLabel", 30, 0.4}}};
    first_frame::Frame read;
    ASSERT_TRUE(first_frame::ParseFrameLine("a notice of the platform\n" + first_frame::FrameLine(frame), read));
    EXPECT_EQ(read.passStartNs, 1000);
    EXPECT_EQ(read.passEndNs, 4801234);
    EXPECT_EQ(read.paints, 63);
    ASSERT_EQ(read.byClass.size(), 2u);
    EXPECT_EQ(read.byClass[0].className, "QGroupBox");
    EXPECT_EQ(read.byClass[0].paints, 3);
    EXPECT_DOUBLE_EQ(read.byClass[0].ms, 2.061234);  // to the nanosecond
    EXPECT_EQ(read.byClass[1].className, "QLabel");
    EXPECT_EQ(read.byClass[1].paints, 30);
    EXPECT_DOUBLE_EQ(read.byClass[1].ms, 0.4);
    EXPECT_EQ(first_frame::FrameLine(frame), "frame 1000 4801234 63 QGroupBox:3:2061234 QLabel:30:400000\n");
}

TEST(FirstFrame, TextWithoutAWholeFrameLineGivesNoFrame)
{
    first_frame::Frame read;
    for (const char* text : {"", "frames 1 2 3\n", "frame 1 2\n", "frame 1 2 3 QLabel:30\n", "no frame here\n"})
        EXPECT_FALSE(first_frame::ParseFrameLine(text, read)) << text;
}

}  // namespace
