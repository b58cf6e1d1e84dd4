// The "Atmosphere and speeds" dialog through its real Qt widgets: height
// changes with either speed held, rejected texts, asterisks, the scroll bar
// and the keys that do nothing.

#include "speeds/tests/PindleDialogFixture.h"

namespace {

using namespace pindle_testing;

TEST_F(PindleDialog, HeightChangeHoldsKcasOrMa)
{
    // KCAS held (the start state): KCAS keeps its text, the rest follow.
    Type(casEdit, "250");
    Type(heightEdit, "10000");
    EXPECT_EQ(Text(casEdit), "250");
    EXPECT_EQ(Text(machEdit), ".452");

    // Ma held: Ma keeps its text, KCAS follows.
    QTest::mouseClick(Radio(holdMach), Qt::LeftButton);
    ASSERT_TRUE(Radio(holdMach)->isChecked());
    ASSERT_FALSE(Radio(holdCas)->isChecked());
    Type(machEdit, ".5");
    Type(heightEdit, "20000");
    EXPECT_EQ(Text(machEdit), ".5");

    float ma = 0.5f, eas = 0, tas = 0, cas = 0, qc = 0, qinc = 0;
    speeds_ma(20000, ma, eas, tas, cas, qc, qinc);
    ktsmps(eas, tas, cas, 0);
    EXPECT_EQ(Text(casEdit), FormatFixed(cas, 6, 2));
    EXPECT_EQ(Text(tasEdit), FormatFixed(tas, 6, 2));
    EXPECT_EQ(Text(qcEdit), FormatFixed(qc, 6, 0));
}

TEST_F(PindleDialog, HeldMachAboveTheLimitIsLimitedOnAHeightChange)
{
    QTest::mouseClick(Radio(holdMach), Qt::LeftButton);
    Type(tasEdit, "700");  // Ma 1.058, computed: not limited
    EXPECT_EQ(Text(machEdit), "1.058");
    Type(heightEdit, "5");
    EXPECT_EQ(Text(machEdit), "9.900000E-01");
}

TEST_F(PindleDialog, SelectingTheOtherHoldChangesNoField)
{
    Type(casEdit, "250");
    Type(heightEdit, "10000");
    const Texts before = Shown();
    QTest::mouseClick(Radio(holdMach), Qt::LeftButton);
    EXPECT_TRUE(Radio(holdMach)->isChecked());
    EXPECT_FALSE(Radio(holdCas)->isChecked());
    EXPECT_EQ(Shown(), before);
    QTest::mouseClick(Radio(holdCas), Qt::LeftButton);
    EXPECT_TRUE(Radio(holdCas)->isChecked());
    EXPECT_FALSE(Radio(holdMach)->isChecked());
    EXPECT_EQ(Shown(), before);
}

// What a handling shows when its height or speed can't be read: asterisks
// in every field it would have written.
template <std::size_t N>
void ExpectStars(const Texts& shown, const std::pair<int, const char*> (&fields)[N], int except)
{
    for (const auto& [id, stars] : fields) {
        if (id != except) {
            EXPECT_EQ(shown.at(id), stars) << "field " << id;
        }
    }
}

TEST_F(PindleDialog, RejectedHeightShowsAsterisksUntilItIsANumberAgain)
{
    Type(casEdit, "250");
    Type(heightEdit, "10000");
    const Texts before = Shown();
    const int position = dialog->GetScrollPos(heightScroll);
    for (const char* text : {"", " ", "abc", "12.5", "1E4", "-", "8,000", "1.5D3", "1e309", "10000 ft", "100/2"}) {
        Paste(heightEdit, text);
        const Texts now = Shown();
        EXPECT_EQ(now.at(heightEdit), text);
        // Nothing is computed: not the atmosphere, nor the speeds that
        // follow the held KCAS, which keeps its text.
        ExpectStars(now, atmosphereStars, 0);
        ExpectStars(now, speedStars, casEdit);
        EXPECT_EQ(now.at(casEdit), "250") << '"' << text << '"';
        EXPECT_EQ(dialog->GetScrollPos(heightScroll), position);
        // A number again: every field as it was.
        Paste(heightEdit, "10000");
        EXPECT_EQ(Shown(), before) << '"' << text << '"';
    }
}

TEST_F(PindleDialog, RejectedSpeedTextShowsAsterisksInTheOtherSpeedFields)
{
    Type(tasEdit, "100");
    const Texts before = Shown();
    for (const auto& [id, stars] : speedStars) {
        if (id == qincEdit) continue;  // read-only
        for (const char* text : {"", "x", "1.2.3", "******", "1E99", "1e309", "8,000", "100 knots", "1/2"}) {
            Paste(id, text);
            Texts now = Shown();
            EXPECT_EQ(now.at(id), text);
            ExpectStars(now, speedStars, id);
            // The atmosphere and the height are not the speed edit's.
            for (int other : {heightEdit, densityEdit, temperatureEdit, pressureEdit, soundEdit})
                EXPECT_EQ(now.at(other), before.at(other)) << "field " << id << " \"" << text << '"';
            // A number again: every field as it was.
            Paste(tasEdit, "100");
            EXPECT_EQ(Shown(), before) << "field " << id << " \"" << text << '"';
        }
    }
}

TEST_F(PindleDialog, RejectedHeldMachLeavesAsterisksOnAHeightChange)
{
    QTest::mouseClick(Radio(holdMach), Qt::LeftButton);
    Type(tasEdit, "100");
    Paste(machEdit, "fast");
    Type(heightEdit, "10000");
    EXPECT_EQ(Text(densityEdit), ".9047");
    EXPECT_EQ(dialog->GetScrollPos(heightScroll), 10000);
    EXPECT_EQ(Text(machEdit), "fast");
    ExpectStars(Shown(), speedStars, machEdit);
}

TEST_F(PindleDialog, AsterisksAreRejectedWhenRead)
{
    // Ma 10.58: too wide for its five characters.
    Type(tasEdit, "7000");
    EXPECT_EQ(Text(machEdit), "*****");
    QTest::mouseClick(Radio(holdMach), Qt::LeftButton);
    Type(heightEdit, "10000");
    // The held Ma has no value at 10000 ft: nor has any speed that follows it.
    EXPECT_EQ(Text(machEdit), "*****");
    ExpectStars(Shown(), speedStars, machEdit);
    EXPECT_EQ(Text(pressureEdit), "69684.4");
}

TEST_F(PindleDialog, NegativeImpactPressureShowsAsterisks)
{
    Type(qcEdit, "-2000");
    EXPECT_EQ(Text(qcEdit), "-2000");
    EXPECT_EQ(Text(machEdit), "*****");
    EXPECT_EQ(Text(easEdit), "******");
    EXPECT_EQ(Text(tasEdit), "******");
    EXPECT_EQ(Text(casEdit), "******");
    EXPECT_EQ(Text(qincEdit), "******");
    // The held KCAS now reads as rejected: a height change computes no speed.
    Type(heightEdit, "10000");
    EXPECT_EQ(Text(pressureEdit), "69684.4");
    ExpectStars(Shown(), speedStars, casEdit);
    EXPECT_EQ(Text(casEdit), "******");
    // A valid entry afterwards works as usual.
    Type(casEdit, "250");
    EXPECT_EQ(Text(machEdit), ".452");
}

TEST_F(PindleDialog, ScrollBarKeepsAHeightBelowItsRange)
{
    Type(heightEdit, "-1000");
    EXPECT_EQ(dialog->GetScrollPos(heightScroll), -1000);
    EXPECT_EQ(Scroll()->value(), Scroll()->minimum());  // the thumb at the left end
    ClickScroll(QStyle::SC_ScrollBarAddLine);
    EXPECT_EQ(Text(heightEdit), "1");
    EXPECT_EQ(dialog->GetScrollPos(heightScroll), 1);
    EXPECT_EQ(Text(temperatureEdit), "288.15");
}

TEST_F(PindleDialog, ScrollActionsMoveTheHeight)
{
    Type(casEdit, "250");
    ClickScroll(QStyle::SC_ScrollBarAddLine);  // from the stored 0
    EXPECT_EQ(Text(heightEdit), "1");
    ClickScroll(QStyle::SC_ScrollBarAddLine);
    EXPECT_EQ(Text(heightEdit), "2");
    ClickScroll(QStyle::SC_ScrollBarSubLine);
    EXPECT_EQ(Text(heightEdit), "1");
    ClickScroll(QStyle::SC_ScrollBarAddPage, {ScrollPart(QStyle::SC_ScrollBarAddPage).width() / 4, 0});
    EXPECT_EQ(Text(heightEdit), "11");
    ClickScroll(QStyle::SC_ScrollBarSubLine);
    ClickScroll(QStyle::SC_ScrollBarSubLine);
    EXPECT_EQ(Text(heightEdit), "9");
    // The held KCAS and the atmosphere follow each step.
    EXPECT_EQ(Text(casEdit), "250");
    EXPECT_EQ(Text(temperatureEdit), "288.13");

    Scroll()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(Text(heightEdit), "45000");
    EXPECT_EQ(Text(densityEdit), ".2371");
    Scroll()->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(Text(heightEdit), "1");
    ClickScroll(QStyle::SC_ScrollBarSubLine);  // clamped at the lower end
    EXPECT_EQ(Text(heightEdit), "1");
}

TEST_F(PindleDialog, DraggingTheThumbReportsEveryPosition)
{
    Type(heightEdit, "10000");
    QScrollBar* bar = Scroll();
    const QRect thumb = ScrollPart(QStyle::SC_ScrollBarSlider);
    const QRect groove = ScrollPart(QStyle::SC_ScrollBarGroove);
    std::vector<std::string> heights;
    QObject::connect(Edit(heightEdit), &QLineEdit::textChanged,
                     [&](const QString& text) { heights.push_back(text.toStdString()); });
    QTest::mousePress(bar, Qt::LeftButton, {}, thumb.center());
    for (int step = 1; step <= 4; ++step) {
        QMouseEvent move(QEvent::MouseMove, QPointF(thumb.center() + QPoint(step * groove.width() / 10, 0)),
                         bar->mapToGlobal(QPointF(thumb.center() + QPoint(step * groove.width() / 10, 0))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb.center() + QPoint(4 * groove.width() / 10, 0));
    ASSERT_GE(heights.size(), 4u);
    int last = 10000;
    for (const std::string& h : heights) {
        const int now = std::stoi(h);
        EXPECT_GT(now, last);
        last = now;
    }
    EXPECT_EQ(Text(heightEdit), std::to_string(dialog->GetScrollPos(heightScroll)));
    EXPECT_EQ(bar->value(), dialog->GetScrollPos(heightScroll));
}

TEST_F(PindleDialog, EscapeAndTheCloseBoxDoNothing)
{
    QTest::keyClick(Edit(machEdit), Qt::Key_Escape);
    EXPECT_TRUE(window()->isVisible());
    window()->close();
    EXPECT_TRUE(window()->isVisible());
}

}  // namespace
