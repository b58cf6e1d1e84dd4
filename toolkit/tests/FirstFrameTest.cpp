// The start-up probes' end: the first complete frame of the first dialog,
// not its first paint event; and the line a probe hands its parent.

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
    first_frame::Watch([&](const first_frame::Frame& f) {
        done = true;
        frame = f;
        paintedAtTheEnd = recorder.painted;
    });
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
