// The "Atmosphere and speeds" dialog typed into key by key through its real
// Qt widgets, every field read after each key: texts that are no number
// compute nothing until they are one again, and a limited height or Mach
// number keeps its typed text until the focus leaves the field.

#include "speeds/tests/PindleDialogFixture.h"

namespace {

using namespace pindle_testing;

// What the fields show at a height with KCAS held at cas knots, worked out
// with the routines themselves.
Texts Expected(std::int32_t height, float cas)
{
    float T = 0, rho = 0, p = 0, a = 0;
    atmos(height, T, rho, p, a);
    float ma = 0, eas = 0, tas = 0, qc = 0, qinc = 0;
    float casMps = cas;
    ktsmps(eas, tas, casMps, 1);
    speeds_cas(height, ma, eas, tas, casMps, qc, qinc);
    ktsmps(eas, tas, casMps, 0);
    return {{densityEdit, FormatFixed(rho, 6, 4)}, {temperatureEdit, FormatFixed(T, 6, 2)},
            {pressureEdit, FormatFixed(p, 8, 1)},  {soundEdit, FormatFixed(a, 6, 2)},
            {machEdit, FormatFixed(ma, 5, 3)},     {easEdit, FormatFixed(eas, 6, 2)},
            {tasEdit, FormatFixed(tas, 6, 2)},     {qcEdit, FormatFixed(qc, 6, 0)},
            {qincEdit, FormatFixed(qinc, 6, 0)}};
}

class Typing : public PindleDialog {
protected:
    // Types one key into the field that has the focus.
    void Key(char c) { QTest::keyClicks(QApplication::focusWidget(), QString(QChar(c))); }

    // Every field shows what `expected` says and `field` the text typed.
    void ExpectShown(const Texts& expected, int field, const std::string& typed, const std::string& step)
    {
        Texts shown = Shown();
        EXPECT_EQ(shown.at(field), typed) << step;
        for (const auto& [id, text] : expected) EXPECT_EQ(shown.at(id), text) << "field " << id << ", " << step;
    }
};

// Ma limited to 0.99, written by the routines from the start state.
const Texts kAtTheMachLimit{{heightEdit, "0"},     {densityEdit, "1.2250"},     {pressureEdit, "101325.0"},
                            {soundEdit, "340.29"}, {temperatureEdit, "288.15"}, {easEdit, "654.87"},
                            {tasEdit, "654.87"},   {casEdit, "654.87"},         {qcEdit, "88259."},
                            {qincEdit, "69516."}};

TEST_F(Typing, MachAboveTheLimitKeepsItsTypedTextUntilTheFocusLeaves)
{
    QLineEdit* ma = Edit(machEdit);
    ma->setFocus();
    ma->selectAll();
    std::string typed;
    for (const char c : std::string("1.2")) {
        Key(c);
        typed += c;
        // Computed at 0.99 at once, the typed text as typed, the cursor after it.
        ExpectShown(kAtTheMachLimit, machEdit, typed, "after \"" + typed + '"');
        EXPECT_EQ(ma->cursorPosition(), static_cast<int>(typed.size())) << typed;
    }
    // Going on from there, the limit is the same.
    Leave();
    ExpectShown(kAtTheMachLimit, machEdit, "9.900000E-01", "after Tab");
}

TEST_F(Typing, MachAtTheLimitStaysAsTypedWhenTheFocusLeaves)
{
    Type(machEdit, ".99");
    Leave();
    ExpectShown(kAtTheMachLimit, machEdit, ".99", "after Tab");
}

TEST_F(Typing, HeldMachIsLimitedAtOnceByAHeightChange)
{
    QTest::mouseClick(Radio(holdMach), Qt::LeftButton);
    // A click elsewhere leaves the field as Tab does.
    Type(machEdit, "1");
    QTest::mouseClick(Edit(tasEdit), Qt::LeftButton);
    EXPECT_EQ(Text(machEdit), "9.900000E-01");
    // The scroll bar takes no focus: the focus stays in Ma, but Ma is held,
    // not typed in, when the scroll bar changes the height.
    Type(machEdit, "2");
    ClickScroll(QStyle::SC_ScrollBarAddLine);
    EXPECT_EQ(QApplication::focusWidget(), Edit(machEdit));
    EXPECT_EQ(Text(heightEdit), "1");
    EXPECT_EQ(Text(machEdit), "9.900000E-01");
    EXPECT_EQ(Text(tasEdit), "654.87");
}

TEST_F(Typing, HeightAboveTheTopKeepsItsTypedTextUntilTheFocusLeaves)
{
    Type(casEdit, "250");
    QLineEdit* height = Edit(heightEdit);
    height->setFocus();
    height->selectAll();
    std::string typed;
    for (const char c : std::string("46000")) {
        Key(c);
        typed += c;
        const std::int32_t feet = std::min(std::stoi(typed), 45000);
        Texts expected = Expected(feet, 250);
        expected[casEdit] = "250";
        ExpectShown(expected, heightEdit, typed, "after \"" + typed + '"');
        EXPECT_EQ(dialog->GetScrollPos(heightScroll), feet) << typed;
        EXPECT_EQ(height->cursorPosition(), static_cast<int>(typed.size())) << typed;
    }
    // At 45000 ft, not at 46000 ft, which is in the layer above 36089 ft too
    // but has another density.
    EXPECT_EQ(Text(densityEdit), ".2371");
    EXPECT_NE(Expected(46000, 250).at(densityEdit), ".2371");
    const Texts before = Shown();
    QTest::mouseClick(Edit(tasEdit), Qt::LeftButton);
    Texts after = Shown();
    EXPECT_EQ(after.at(heightEdit), "45000");
    after[heightEdit] = before.at(heightEdit);
    EXPECT_EQ(after, before);
}

// Return ends the dialog (Exit is the default button), and the field it was
// pressed in shows its limited text; so does every other.
TEST_F(Typing, ReturnShowsTheLimitedMachAsItEndsTheDialog)
{
    Type(machEdit, "3");
    const Texts before = Shown();
    QTest::keyClick(Edit(machEdit), Qt::Key_Return);
    EXPECT_FALSE(window()->isVisible());
    Texts after = Shown();
    EXPECT_EQ(after.at(machEdit), "9.900000E-01");
    after[machEdit] = before.at(machEdit);
    EXPECT_EQ(after, before);
}

TEST_F(Typing, ReturnShowsTheLimitedHeightAsItEndsTheDialog)
{
    Type(heightEdit, "50000");
    const Texts before = Shown();
    QTest::keyClick(Edit(heightEdit), Qt::Key_Return);
    EXPECT_FALSE(window()->isVisible());
    Texts after = Shown();
    EXPECT_EQ(after.at(heightEdit), "45000");
    after[heightEdit] = before.at(heightEdit);
    EXPECT_EQ(after, before);
}

// A slip typed into the height field: the atmosphere and the speeds that
// follow the held KCAS show asterisks from the first key that makes the
// text no whole number, and again their values once it is one.
TEST_F(Typing, HeightSlipsComputeNothingUntilTheTextIsANumberAgain)
{
    Type(casEdit, "250");
    Texts stars;
    for (const auto& [id, text] : atmosphereStars) stars[id] = text;
    for (const auto& [id, text] : speedStars) stars[id] = text;
    stars[casEdit] = "250";
    struct Slip {
        const char* text;
        std::size_t numberKeys;  // the first keys, which still give a whole number
    };
    for (const Slip slip : {Slip{"8,000", 1}, Slip{"1.5D3", 1}, Slip{"1e309", 1}, Slip{"10000 ft", 6}}) {
        Paste(heightEdit, "");
        std::string typed;
        for (const char c : std::string(slip.text)) {
            Key(c);
            typed += c;
            if (typed.size() <= slip.numberKeys) {
                Texts expected = Expected(std::stoi(typed), 250);
                expected[casEdit] = "250";
                ExpectShown(expected, heightEdit, typed, slip.text);
            } else {
                ExpectShown(stars, heightEdit, typed, std::string(slip.text) + " after \"" + typed + '"');
            }
        }
        // Back to the number with the Backspace key.
        while (typed.size() > slip.numberKeys) {
            QTest::keyClick(Edit(heightEdit), Qt::Key_Backspace);
            typed.pop_back();
        }
        Texts expected = Expected(std::stoi(typed), 250);
        expected[casEdit] = "250";
        ExpectShown(expected, heightEdit, typed, std::string(slip.text) + " after Backspace");
    }
}

// A speed typed while the height is no number computes nothing, and leaves
// the held KCAS without a value; once the height is a number again the
// speeds follow the speed typed, which keeps its text, and KCAS holds again.
TEST_F(Typing, ASpeedTypedWhileTheHeightIsNoNumberIsTheOneComputedOnceItIs)
{
    Type(casEdit, "250");
    Type(heightEdit, "10000x");
    Type(tasEdit, "300");
    EXPECT_EQ(Text(casEdit), "******");
    EXPECT_EQ(Text(tasEdit), "300");

    QTest::keyClick(Edit(heightEdit), Qt::Key_End);
    QTest::keyClick(Edit(heightEdit), Qt::Key_Backspace);
    EXPECT_EQ(Text(heightEdit), "10000");
    EXPECT_EQ(Text(tasEdit), "300");
    // 300 knots true at 10000 ft is about 254 knots calibrated.
    const float cas = std::stof(Text(casEdit));
    EXPECT_GT(cas, 250.0f);
    EXPECT_LT(cas, 260.0f);
    const Texts atTheCas = Expected(10000, cas);
    EXPECT_EQ(Text(machEdit), atTheCas.at(machEdit));
    EXPECT_EQ(Text(densityEdit), atTheCas.at(densityEdit));

    // From there KCAS is held again: a height change keeps it.
    const std::string held = Text(casEdit);
    Type(heightEdit, "20000");
    EXPECT_EQ(Text(casEdit), held);
    EXPECT_NE(Text(tasEdit), "300");
}

// A slip typed into a speed field: every other speed field shows asterisks,
// the atmosphere keeps its values.
TEST_F(Typing, SpeedSlipsComputeNothingUntilTheTextIsANumberAgain)
{
    Type(heightEdit, "10000");
    Texts stars;
    for (const auto& [id, text] : speedStars) stars[id] = text;
    for (const auto& [id, text] : Expected(10000, 0))
        if (id == densityEdit || id == temperatureEdit || id == pressureEdit || id == soundEdit) stars[id] = text;
    Type(casEdit, "8");
    const Texts at8Knots = Shown();
    for (const char* slip : {"8,000", "8/2", "8 kts", "8e309"}) {
        Type(casEdit, slip);
        Texts expected = stars;
        expected.erase(casEdit);
        ExpectShown(expected, casEdit, slip, slip);
        for (std::size_t n = std::string(slip).size(); n > 1; --n) QTest::keyClick(Edit(casEdit), Qt::Key_Backspace);
        EXPECT_EQ(Shown(), at8Knots) << slip;
    }
    // The D exponent is a number's, with a decimal point or without.
    Type(casEdit, "1500");
    const Texts at1500Knots = Shown();
    for (const char* same : {"1.5D3", "15d2", " 1.5E3 "}) {
        Type(casEdit, same);
        Texts shown = Shown();
        EXPECT_EQ(shown.at(casEdit), same);
        shown[casEdit] = "1500";
        EXPECT_EQ(shown, at1500Knots) << same;
    }
}

}  // namespace
