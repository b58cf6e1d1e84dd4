// The worked examples of vennic(1) and of the README, read from those files and
// typed into the calculator's real widgets: the figures a reader is shown must
// be the ones the dialog and its windows show.
#include "calculator/tests/DayWindowAccess.h"
#include "calculator/SweepPlotView.h"
#include "calculator/tests/SweepWindow.h"
#include "toolkit/testing/Accessibility.h"
#include "utilities/testing/DocumentText.h"

#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QLineSeries>
#include <QMouseEvent>

#include <sstream>
#include <string>
#include <vector>

namespace vennic::testing {
namespace {

using document_text::Find;
using document_text::SourceFile;

// vennic(1)'s first example: the altitude kind and unit, the speed kind and
// unit, and the two values typed.
constexpr char kManualPageEntry[] = "choose \"{}\" in \"{}\" and \"{}\" in \"{}\", type {} and {} and press Enter;";

class ExamplesTest : public DayWindowAccess<SweepWindowTest> {
protected:
    ExamplesTest() { plotView = MakeSweepPlotView; }  // linked in, not loaded

    // A day result's value (without the blanks its format pads it with) and unit, by its label.
    std::pair<std::string, std::string> DayResult(const char* name)
    {
        auto [value, unit] = Result(name);
        return {document_text::Words(value), unit};
    }

    // Ctrl+D from the main dialog's altitude entry, then the deviation typed in
    // the window's temperature entry and Return.
    void OpenTheDayAndTypeTheDeviation(const std::string& deviation)
    {
        OpenWithKey();
        // The entry the examples type in: "Deviation from standard", "C".
        auto* way = qobject_cast<QAbstractButton*>(DayWidget(IDC_DAY_DEVIATION_CHOICE));
        ASSERT_NE(way, nullptr);
        EXPECT_TRUE(way->isChecked());
        EXPECT_EQ(way->text().remove('&'), "Deviation from standard");
        EXPECT_EQ(DayText(IDC_DAY_TEMPERATURE_UNITS), "C");
        DayType(IDC_DAY_TEMPERATURE, deviation.c_str());
        DayReturn(IDC_DAY_TEMPERATURE);
    }

    // What a screen reader last heard from this window, once it is `expected`
    // or after a wait (messages wait their turn).
    static std::string Heard(QWidget* from, const std::string& expected)
    {
        (void)QTest::qWaitFor([&] { return toolkit::driver::AnnouncementOf(from) == expected; }, 3000);
        return toolkit::driver::AnnouncementOf(from);
    }

    void TypeText(int id, const std::string& text) { Type(id, text.c_str()); }

    // A day window list's entry picked by its text with the keyboard, as
    // PickByKeyboard picks one of the main dialog's.
    void DayPickByKeyboard(int id, const std::string& text)
    {
        auto* box = qobject_cast<QComboBox*>(DayWidget(id));
        ASSERT_NE(box, nullptr);
        const int target = box->findText(QString::fromStdString(text));
        ASSERT_GE(target, 0) << text;
        box->setFocus();
        while (box->currentIndex() != target)
            QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    }

    // Alt and the letter of a choice's key ("A" of Alt+A) pressed in the day
    // window; the choice it gives.
    std::string PressDayKey(const std::string& letter)
    {
        const bool isLetter = letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z';
        EXPECT_TRUE(isLetter) << letter;
        if (!isLetter) return {};
        EXPECT_TRUE(QTest::qWaitForWindowActive(DayWindow()));
        QTest::keyClick(DayWindow(), static_cast<Qt::Key>(Qt::Key_A + (letter[0] - 'A')), Qt::AltModifier);
        auto* chosen = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        return chosen != nullptr && chosen->isChecked() ? chosen->text().remove('&').toStdString() : "";
    }

    // The field-elevation day of the README and of vennic(1): its keys, units
    // and texts in the order a reader gives them.
    struct FieldDay {
        std::string altitudeKey, altitudeUnit, altitude;
        std::string settingUnit, setting;
        std::string temperatureKey, temperature, temperatureUnit;
        std::string humidityKey, humidity, humidityUnit;
        std::string speedUnit, speed, speedKind;
    };

    // With the main dialog in aviation units: Ctrl+D, then the day typed in as
    // the documents tell it, and Return. The three choices the keys gave.
    std::vector<std::string> TypeTheFieldDay(const FieldDay& day)
    {
        Click(IDC_AVIATION_UNITS);
        OpenWithKey();
        std::vector<std::string> chosen;
        chosen.push_back(PressDayKey(day.altitudeKey));
        DayPickByKeyboard(IDC_DAY_ALTITUDE_UNITS, day.altitudeUnit);
        DayType(IDC_DAY_ALTITUDE, day.altitude.c_str());
        DayPickByKeyboard(IDC_DAY_SETTING_UNITS, day.settingUnit);
        DayType(IDC_DAY_SETTING, day.setting.c_str());
        chosen.push_back(PressDayKey(day.temperatureKey));
        EXPECT_EQ(DayText(IDC_DAY_TEMPERATURE_UNITS), day.temperatureUnit);
        DayType(IDC_DAY_TEMPERATURE, day.temperature.c_str());
        chosen.push_back(PressDayKey(day.humidityKey));
        EXPECT_EQ(DayText(IDC_DAY_HUMIDITY_UNITS), day.humidityUnit);
        DayType(IDC_DAY_HUMIDITY, day.humidity.c_str());
        EXPECT_EQ(DayText(IDC_DAY_SPEED_KIND), day.speedKind);
        DayPickByKeyboard(IDC_DAY_SPEED_UNITS, day.speedUnit);
        DayType(IDC_DAY_SPEED, day.speed.c_str());
        DayReturn(IDC_DAY_SPEED);
        return chosen;
    }

    // The entry of vennic(1)'s first example, its pieces as kManualPageEntry reads them.
    void EnterTheManualPageEntry(const std::vector<std::string>& entry)
    {
        PickByKeyboard(IDC_ALTITUDE_KIND, entry[0].c_str());
        PickByKeyboard(IDC_ALTITUDE_UNITS, entry[1].c_str());
        PickByKeyboard(IDC_SPEED_KIND, entry[2].c_str());
        PickByKeyboard(IDC_SPEED_UNITS, entry[3].c_str());
        TypeText(IDC_ALTITUDE_ENTRY, entry[4]);
        TypeText(IDC_SPEED_ENTRY, entry[5]);
        PressEnter();
    }
};

// vennic(1), EXAMPLES, first paragraph: the kinds and units chosen, the two
// values typed and Enter. docs/accessibility.md tells what a screen reader then hears.
TEST_F(ExamplesTest, ManualPageEntryIsHeardAsTheAccessibilityPageSays)
{
    const std::string examples = document_text::ManualSection("vennic.1", "EXAMPLES");
    const std::vector<std::string> steps = Find(examples, kManualPageEntry);
    const std::string heard = document_text::Words(
        Find(SourceFile("docs/accessibility.md"), "The calculator announces \"{}\" after \"Enter\"")[0]);
    ASSERT_FALSE(heard.empty());
    Run([&] {
        EnterTheManualPageEntry(steps);
        EXPECT_EQ(Heard(window, heard), heard);
    });
}

// vennic(1), EXAMPLES, second paragraph: the first one's entry, then Ctrl+D,
// the deviation typed and Return; the figures the page gives, in the units
// the window shows them in at start.
TEST_F(ExamplesTest, ManualPageWarmDayShowsThePagesFigures)
{
    const std::string examples = document_text::ManualSection("vennic.1", "EXAMPLES");
    const std::vector<std::string> entry = Find(examples, kManualPageEntry);
    const std::vector<std::string> day = Find(
        examples, "press Ctrl+D, type {} in the temperature entry (\"Deviation from standard\", \"C\") and "
                  "press Return; the window shows a density altitude of {} m and a true airspeed of {} m/s");
    Run([&] {
        UseReachableDayWindow();
        EnterTheManualPageEntry(entry);
        OpenTheDayAndTypeTheDeviation(day[0]);
        EXPECT_EQ(DayResult("Density Altitude"), std::make_pair(day[1], std::string("Meters")));
        EXPECT_EQ(DayResult("VTAS"), std::make_pair(day[2], std::string("M/s")));
    });
}

// README, "The non-standard day": the Compute a screen reader hears (its
// entries typed in); docs/accessibility.md: the density altitude it quotes for
// that day.
TEST_F(ExamplesTest, ReadmeDayIsHeardAndShownAsQuoted)
{
    const std::string readme = SourceFile("README.md");
    const std::string announced = document_text::Words(Find(readme, "hears each Compute as \"{}\"")[0]);
    const std::vector<std::string> heard = Find(
        announced, "Day computed for Pressure Altitude {} Meters, Deviation from standard {} C, VCAS {} M/s");
    const std::string densityAltitude = Find(SourceFile("docs/accessibility.md"),
                                             "window's figures, \"{}\", by their units, \"Meters\"")[0];
    Run([&] {
        UseReachableDayWindow();
        PickByKeyboard(IDC_SPEED_KIND, "VCAS");  // in the units at start: Meters, M/s
        TypeText(IDC_ALTITUDE_ENTRY, heard[0]);
        TypeText(IDC_SPEED_ENTRY, heard[2]);
        PressEnter();
        OpenTheDayAndTypeTheDeviation(heard[1]);
        EXPECT_EQ(Heard(DayWindow(), announced), announced);
        EXPECT_EQ(DayResult("Density Altitude"), std::make_pair(densityAltitude, std::string("Meters")));
    });
}

// README, "The non-standard day": the new user's question typed in as the
// README tells it (the question's figures are those typed); the results it
// quotes, what a screen reader hears, and the refusal of a dew point above
// the outside air temperature on that day.
TEST_F(ExamplesTest, ReadmeFieldElevationDayShowsTheQuotedFigures)
{
    const std::string readme = SourceFile("README.md");
    const std::vector<std::string> asked = Find(
        readme, "\"field {} ft, QNH {} In Hg, {} C, dew point {} C, {} kt: what is the density altitude?\"");
    const std::vector<std::string> told = Find(
        readme,
        "with the main dialog in aviation units, press Ctrl+D, then Alt+{} (\"{}\"), choose \"{}\" and type {} "
        "in the altitude entry, choose \"{}\" and type {} in the \"Altimeter Setting\", press Alt+{} (\"{}\") "
        "and type {} in the temperature entry (\"{}\"), press Alt+{} (\"{}\") and type {} in the humidity entry "
        "(\"{}\"), choose \"{}\" and type {} in the airspeed entry (\"{}\") and press Return; the window shows "
        "a pressure altitude of {} {}, a density altitude of {} {}, a vapour pressure of {} {} and a relative "
        "humidity of {} %, and a screen reader hears \"{}\".");
    const std::vector<std::string> refused = Find(
        readme, "A dew point of {} C on that day, above the outside air temperature, is refused with \"{}\", and "
                "the results stay.");
    ASSERT_EQ(told.size(), 25u);
    const FieldDay day{told[0], told[2],  told[3],  told[4],  told[5],  told[6],  told[8],
                       told[9], told[10], told[12], told[13], told[14], told[15], told[16]};
    EXPECT_EQ(asked, (std::vector<std::string>{day.altitude, day.setting, day.temperature, day.humidity, day.speed}));
    EXPECT_EQ(std::vector<std::string>(
                  {day.altitudeUnit, day.settingUnit, day.temperatureUnit, day.humidityUnit, day.speedUnit}),
              std::vector<std::string>({"Feet", "In Hg", "C", "C", "Knots"}));
    const std::string announced = document_text::Words(told[24]);
    Run([&] {
        UseReachableDayWindow();
        EXPECT_EQ(TypeTheFieldDay(day), (std::vector<std::string>{told[1], told[7], told[11]}));
        EXPECT_EQ(Heard(DayWindow(), announced), announced);
        EXPECT_EQ(DayResult("Pressure Altitude"), std::make_pair(told[17], told[18]));
        EXPECT_EQ(DayResult("Density Altitude"), std::make_pair(told[19], told[20]));
        EXPECT_EQ(DayResult("Vapour Pressure"), std::make_pair(told[21], told[22]));
        EXPECT_EQ(DayResult("Rel Humidity"), std::make_pair(told[23], std::string("%")));
        const std::string copied = Day().ResultsText();
        DayType(IDC_DAY_HUMIDITY, refused[0].c_str());
        EXPECT_EQ(AnswerMessageBox([&] { DayReturn(IDC_DAY_HUMIDITY); }).second, document_text::Words(refused[1]));
        EXPECT_EQ(Day().ResultsText(), copied);
    });
}

// vennic(1), EXAMPLES, third paragraph: the same day told the page's way; the
// two altitudes it gives, in feet.
TEST_F(ExamplesTest, ManualPageFieldElevationDayShowsThePagesFigures)
{
    const std::string examples = document_text::ManualSection("vennic.1", "EXAMPLES");
    const std::vector<std::string> told = Find(
        examples,
        "A field at {} ft, QNH {} In Hg, {} C with a dew point of {} C, and {} knots calibrated: in the dialog press "
        "the aviation units button, then Ctrl+D; in the window press Alt+{}, choose \"{}\" and type {} in the "
        "altitude entry, choose \"{}\" and type {} in the altimeter setting, press Alt+{} and type {} in the "
        "temperature entry (\"{}\"), press Alt+{} and type {} in the humidity entry (\"{}\"), choose \"{}\" and "
        "type {} in the airspeed entry (\"{}\") and press Return; the window shows a pressure altitude of {} ft and "
        "a density altitude of {} ft.");
    ASSERT_EQ(told.size(), 21u);
    const FieldDay day{told[5],  told[6],  told[7],  told[8],  told[9],  told[10], told[11],
                       told[12], told[13], told[14], told[15], told[16], told[17], told[18]};
    EXPECT_EQ(std::vector<std::string>(told.begin(), told.begin() + 5),
              (std::vector<std::string>{day.altitude, day.setting, day.temperature, day.humidity, day.speed}));
    EXPECT_EQ(std::vector<std::string>({day.altitudeUnit, day.settingUnit, day.speedUnit}),
              std::vector<std::string>({"Feet", "In Hg", "Knots"}));
    Run([&] {
        UseReachableDayWindow();
        EXPECT_EQ(TypeTheFieldDay(day),
                  (std::vector<std::string>{"Altimeter reading", "Outside air temperature", "Dew point"}));
        EXPECT_EQ(DayResult("Pressure Altitude"), std::make_pair(told[19], std::string("Feet")));
        EXPECT_EQ(DayResult("Density Altitude"), std::make_pair(told[20], std::string("Feet")));
    });
}

// README, "Plot of the sweep, and copying the results": the clipboard text of
// "Copy Results" for the entry it names. The quoted lines stand in it in their
// order, the first from its start and the last at its end, "..." for those left out.
TEST_F(ExamplesTest, ReadmeCopiedResultsAreTheClipboardText)
{
    const std::vector<std::string> quoted = Find(
        SourceFile("README.md"), "after {} m and {} m/s true airspeed in the units at start:\n\n```\n{}```");
    std::vector<std::string> parts{""};
    std::istringstream lines(quoted[2]);
    for (std::string line; std::getline(lines, line);) {
        if (line == "...")
            parts.emplace_back();
        else
            parts.back() += line + "\n";
    }
    ASSERT_GT(parts.size(), 1u) << quoted[2];
    Run([&] {
        TypeText(IDC_ALTITUDE_ENTRY, quoted[0]);
        TypeText(IDC_SPEED_ENTRY, quoted[1]);
        PressEnter();
        QApplication::clipboard()->clear();
        QTest::keyClick(Widget<QAbstractButton>(IDC_ENTER), Qt::Key_C, Qt::ControlModifier);
        const std::string copied = QApplication::clipboard()->text().toStdString();
        EXPECT_TRUE(copied.starts_with(parts.front())) << copied;
        EXPECT_TRUE(copied.ends_with(parts.back())) << copied;
        std::size_t from = 0;
        for (const std::string& part : parts) {
            const std::size_t at = copied.find(part, from);
            EXPECT_NE(at, std::string::npos) << part << "not in its place in\n" << copied;
            if (at != std::string::npos) from = at + part.size();
        }
    });
}

// README, "Plot of the sweep": true airspeed against altitude for the
// calibrated airspeed of its picture, in aviation units; the point under the
// pointer as the README quotes it.
TEST_F(ExamplesTest, ReadmePlotReadoutIsThePointUnderThePointer)
{
    const std::string readme = SourceFile("README.md");
    const std::string cas = Find(readme, "true airspeed against altitude for {} knots calibrated")[0];
    const std::string expected = document_text::Words(
        Find(readme, "along the swept axis (\"{}\", the value as the table holds it)")[0]);
    const std::string altitude = Find(expected, "Altitude {} Feet,")[0];
    Run([&] {
        Click(IDC_AVIATION_UNITS);
        PickByKeyboard(IDC_SPEED_KIND, "VCAS");
        TypeText(IDC_SPEED_ENTRY, cas);
        PressEnter();
        calculator->SetSweepPause([this](int) { calculator->Window().Pause(0); });
        Sweep("0", "40000", "1000");  // feet, as in the picture
        QTest::keyClick(window, Qt::Key_G, Qt::ControlModifier);
        QDialog* plot = nullptr;
        for (QDialog* dialog : window->findChildren<QDialog*>())
            if (dialog->windowTitle() == "Sweep Plot") plot = dialog;
        ASSERT_NE(plot, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(plot));
        auto* list = plot->findChild<QComboBox*>();
        ASSERT_NE(list, nullptr);
        list->setFocus();
        while (list->currentText() != "VTAS" && list->currentIndex() + 1 < list->count())
            QTest::keyClick(list, Qt::Key_Down);
        ASSERT_EQ(list->currentText(), "VTAS");
        // The pointer over the middle of the plot, level with the quoted altitude.
        QChartView* view = plot->findChild<QChartView*>();
        QChart* chart = view->chart();
        auto* line = qobject_cast<QLineSeries*>(chart->series().at(0));
        const QPointF at = chart->mapToPosition(QPointF(std::stod(altitude), 0), line);
        const QPoint pixel = view->mapFromScene(chart->mapToScene(QPointF(at.x(), chart->plotArea().center().y())));
        QMouseEvent move(QEvent::MouseMove, QPointF(pixel), view->viewport()->mapToGlobal(QPointF(pixel)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
        std::string shown;
        for (QLabel* label : plot->findChildren<QLabel*>())
            if (label->accessibleName() == "Value under the pointer") shown = label->text().toStdString();
        EXPECT_EQ(shown, expected);
    });
}

TEST_F(ExamplesTest, ReadmePlotCursorExampleIsWhatAScreenReaderHears)
{
    const std::string readme = SourceFile("README.md");
    const std::vector<std::string> pieces = Find(
        readme, "For VCAS {} knots swept from {} to {} feet in steps of {}, the VTAS plot opens with \"{}\", "
                "and Home, then Page Down twice, says \"{}\".");
    ASSERT_EQ(pieces.size(), 6u);
    const std::string opening = document_text::Words(pieces[4]);
    const std::string point = document_text::Words(pieces[5]);
    Run([&] {
        Click(IDC_AVIATION_UNITS);
        PickByKeyboard(IDC_SPEED_KIND, "VCAS");
        TypeText(IDC_SPEED_ENTRY, pieces[0]);
        PressEnter();
        calculator->SetSweepPause([this](int) { calculator->Window().Pause(0); });
        Sweep(pieces[1].c_str(), pieces[2].c_str(), pieces[3].c_str());
        QTest::keyClick(window, Qt::Key_G, Qt::ControlModifier);
        QDialog* plot = nullptr;
        for (QDialog* dialog : window->findChildren<QDialog*>())
            if (dialog->windowTitle() == "Sweep Plot") plot = dialog;
        ASSERT_NE(plot, nullptr);
        auto* list = plot->findChild<QComboBox*>();
        list->setFocus();
        while (list->currentText() != "VTAS" && list->currentIndex() + 1 < list->count())
            QTest::keyClick(list, Qt::Key_Down);
        const auto said = [&](const std::string& text) {
            return QTest::qWaitFor([&] { return toolkit::driver::AnnouncementOf(plot) == text; }, 5000);
        };
        EXPECT_TRUE(said(opening)) << toolkit::driver::AnnouncementOf(plot);
        QChartView* chart = plot->findChild<QChartView*>();
        chart->setFocus();
        for (Qt::Key key : {Qt::Key_Home, Qt::Key_PageDown, Qt::Key_PageDown}) QTest::keyClick(chart, key);
        EXPECT_TRUE(said(point)) << toolkit::driver::AnnouncementOf(plot);
    });
}

}  // namespace
}  // namespace vennic::testing
