// The sweep plot window and "Copy Results" through the calculator's real
// main dialog: the entry's reach (window menu, key), what the plot draws and
// its axis titles, the value under the pointer, "Save Image..." and the
// clipboard text.
#include <filesystem>
#include <string>
#include <vector>

#include <QAccessible>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QLineSeries>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QValueAxis>

#include "calculator/ResultsText.h"
#include "calculator/StoredValues.h"
#include "calculator/SweepPlotView.h"
#include "calculator/tests/SweepWindow.h"
#include "utilities/testing/FreshFolder.h"

namespace vennic::testing {
namespace {

namespace fs = std::filesystem;

class PlotCopyTest : public SweepWindowTest {
protected:
    PlotCopyTest() { plotView = MakeSweepPlotView; }  // linked in, not loaded
    void SetUp() override { MakeFreshFolder("plottest", folder); }
    void TearDown() override { fs::remove_all(folder); }

    // Sweeps without the one-second pause.
    void QuickSweep(const char* start, const char* stop, const char* step, bool speed = false)
    {
        calculator->SetSweepPause([this](int) { calculator->Window().Pause(0); });
        Sweep(start, stop, step, speed);
    }

    // The plot window, nullptr before it was first opened.
    QDialog* PlotWindow()
    {
        for (QDialog* dialog : window->findChildren<QDialog*>())
            if (dialog->windowTitle() == "Sweep Plot") return dialog;
        return nullptr;
    }
    QChart* Chart() { return PlotWindow()->findChild<QChartView*>()->chart(); }
    QLineSeries* Line() { return qobject_cast<QLineSeries*>(Chart()->series().at(0)); }
    QString AxisTitle(Qt::Orientation orientation) { return Chart()->axes(orientation).at(0)->titleText(); }
    QComboBox* PlotList() { return PlotWindow()->findChild<QComboBox*>(); }
    std::string Readout()
    {
        for (QLabel* label : PlotWindow()->findChildren<QLabel*>())
            if (label->accessibleName() == "Value under the pointer") return label->text().toStdString();
        ADD_FAILURE() << "no readout";
        return {};
    }

    // Opens the main dialog's window menu (Shift+F10) and gives the state of
    // its entry text, chosen when trigger is set and the entry is active.
    bool MenuEntryActive(const QString& text, bool trigger)
    {
        bool active = false;
        auto answered = toolkit::driver::WhenPopup([&](QMenu* menu) {
            for (QAction* action : menu->actions()) {
                if (action->text() != text) continue;
                active = action->isEnabled();
                shownKey = action->shortcut().toString().toStdString();
            }
            if (trigger && active)
                EXPECT_TRUE(toolkit::driver::TriggerMenuEntry(menu, text));
            else
                menu->close();
        });
        window->activateWindow();  // a window closed just before may have had the keyboard
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_TRUE(*answered) << "no window menu";
        return active;
    }

    // Moves the pointer over the middle of the plot, level with swept value x.
    void PointAt(double x)
    {
        QChartView* view = PlotWindow()->findChild<QChartView*>();
        const QPointF at = Chart()->mapToPosition(QPointF(x, 0), Line());
        const QPoint pixel = view->mapFromScene(Chart()->mapToScene(QPointF(at.x(), Chart()->plotArea().center().y())));
        QMouseEvent move(QEvent::MouseMove, QPointF(pixel), view->viewport()->mapToGlobal(QPointF(pixel)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
    }

    // The plotted points.
    std::vector<QPointF> Points()
    {
        const QList<QPointF> points = Line()->points();
        return {points.begin(), points.end()};
    }

    fs::path folder;
    ModalAnswers answers;
    std::string shownKey;  // beside the entry MenuEntryActive looked at
};

// The numbers of one column of the sweep table, as stored.
std::vector<double> Column(const StoredValues& table, int valueId, int rows)
{
    std::vector<double> values;
    for (int row = 0; row < rows; ++row) values.push_back(std::stod(table.Cell(row, StoredValues::ColumnOf(valueId))));
    return values;
}

TEST_F(PlotCopyTest, PlotEntryIsInactiveBeforeTheFirstSweep)
{
    Run([&] {
        EXPECT_FALSE(MenuEntryActive("Plot Sweep...", true));
        EXPECT_EQ(shownKey, "Ctrl+G");
        QTest::keyClick(window, Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(PlotWindow(), nullptr);
        EXPECT_TRUE(MenuEntryActive("Copy Results", false));
        EXPECT_EQ(shownKey, "Ctrl+C");
    });
}

TEST_F(PlotCopyTest, PlotDrawsTheSweepTableAgainstTheSweptAltitude)
{
    QPointer<QDialog> plot;
    Run([&] {
        Type(IDC_ALTITUDE_ENTRY, "0");
        Type(IDC_SPEED_ENTRY, "100");
        PressEnter();
        QuickSweep("0", "1000", "100");
        EXPECT_TRUE(MenuEntryActive("Plot Sweep...", true));
        plot = PlotWindow();
        ASSERT_NE(plot, nullptr);
        EXPECT_TRUE(plot->isVisible());
        EXPECT_EQ(PlotList()->currentText(), "Static Pressure");
        EXPECT_EQ(AxisTitle(Qt::Horizontal), "Altitude (Meters)");
        EXPECT_EQ(AxisTitle(Qt::Vertical), "Static Pressure (Pa)");
        QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(plot->findChild<QChartView*>());
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->text(QAccessible::Name), "Static Pressure (Pa) against Altitude (Meters)");

        const std::vector<double> pressures = Column(calculator->SweepTable(), IDC_STATIC_PRESSURE, 10);
        std::vector<QPointF> expected;
        for (int i = 0; i < 10; ++i) expected.emplace_back(100.0 * (i + 1), pressures[static_cast<std::size_t>(i)]);
        EXPECT_EQ(Points(), expected);
        EXPECT_DOUBLE_EQ(Points().back().y(), 89874.620);

        // Every output of the list, in the dialog's order; the Mach number has no unit.
        ASSERT_EQ(PlotList()->count(), 13);
        PlotList()->setFocus();
        for (int i = 0; i < 9; ++i) QTest::keyClick(PlotList(), Qt::Key_Down);
        EXPECT_EQ(PlotList()->currentText(), "Mach No.");
        EXPECT_EQ(AxisTitle(Qt::Vertical), "Mach No.");
        EXPECT_DOUBLE_EQ(Points().front().y(), 0.294);
    });
    ASSERT_FALSE(plot.isNull());
    EXPECT_FALSE(plot->isVisible()) << "closing the calculator closes its plot";
}

TEST_F(PlotCopyTest, AxesKeepTheUnitsTheRowsWereComputedIn)
{
    Run([&] {
        Click(IDC_AVIATION_UNITS);
        Pick(IDC_SPEED_KIND, 1);  // "VCAS", in the speed unit of the aviation set
        QuickSweep("100", "300", "50", true);
        PickByKeyboard(IDC_STATIC_PRESSURE_UNITS, "Pa");  // after the sweep
        QTest::keyClick(window, Qt::Key_G, Qt::ControlModifier);
        ASSERT_NE(PlotWindow(), nullptr);
        EXPECT_EQ(AxisTitle(Qt::Horizontal), "VCAS (Knots)");
        EXPECT_EQ(AxisTitle(Qt::Vertical), "Static Pressure (mBAR)");
        EXPECT_EQ(Points().size(), 4u);
        EXPECT_DOUBLE_EQ(Points().front().x(), 150);
        PlotList()->setFocus();
        QTest::keyClick(PlotList(), Qt::Key_Down);  // "Total Pressure"
        EXPECT_EQ(AxisTitle(Qt::Vertical), "Total Pressure (mBAR)");

        // A later sweep redraws the open plot in its own units.
        PickByKeyboard(IDC_TOTAL_PRESSURE_UNITS, "psi");
        Pick(IDC_ALTITUDE_KIND, 0);
        QuickSweep("0", "5000", "1000");
        EXPECT_TRUE(PlotWindow()->isVisible());
        EXPECT_EQ(AxisTitle(Qt::Horizontal), "Altitude (Feet)");
        EXPECT_EQ(AxisTitle(Qt::Vertical), "Total Pressure (psi)");
        EXPECT_EQ(Points().size(), 5u);
        EXPECT_DOUBLE_EQ(Points().back().x(), 5000);
    });
}

TEST_F(PlotCopyTest, PlotIsUsableBesideTheMainDialogAndTellsThePointUnderThePointer)
{
    Run([&] {
        QuickSweep("0", "1000", "100");
        QTest::keyClick(window, Qt::Key_G, Qt::ControlModifier);
        QDialog* plot = PlotWindow();
        ASSERT_NE(plot, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(plot));

        // The value under the pointer: the point nearest to it along the swept axis.
        PointAt(510);
        EXPECT_EQ(Readout(),
                  "Altitude 500 Meters, Static Pressure " + TrimBlanks(calculator->SweepTable().Cell(4, 1)) + " Pa");

        // Tab goes from the list through the plot to the buttons; Escape closes the
        // plot, not the calculator.
        plot->activateWindow();
        PlotList()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->property("text").toString(), "Show as table");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), plot->findChild<QChartView*>());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->accessibleName(), "Saved image size");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->property("text").toString(), "Save Image...");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->property("text").toString(), "Close");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(plot->isVisible());
        EXPECT_TRUE(window->isVisible());

        // Return in the list closes it too ("Close" is the default button).
        QTest::keyClick(window, Qt::Key_G, Qt::ControlModifier);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(plot));
        EXPECT_EQ(plot->focusWidget(), PlotList());
        QTest::keyClick(PlotList(), Qt::Key_Return);
        EXPECT_FALSE(plot->isVisible());

        // A click reaches it while the main dialog runs modally.
        QTest::keyClick(window, Qt::Key_G, Qt::ControlModifier);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(plot));
        toolkit::driver::ClickButton(plot, "Close");
        EXPECT_FALSE(plot->isVisible());
    });
}

TEST_F(PlotCopyTest, SaveImageWritesPngOrSvgAndNamesAFailure)
{
    Run([&] {
        QuickSweep("0", "1000", "100");
        QTest::keyClick(window, Qt::Key_G, Qt::ControlModifier);
        QDialog* plot = PlotWindow();
        ASSERT_NE(plot, nullptr);

        const fs::path png = folder / "plot.png";
        const fs::path svg = folder / "plot.SVG";
        const fs::path missing = folder / "no such folder" / "plot.png";
        const fs::path jpeg = folder / "plot.jpg";
        for (const fs::path& path : {png, svg, missing, jpeg}) {
            answers.saveAnswers.push_back(path.string());
            toolkit::driver::ClickButton(plot, "Save Image...");
        }
        answers.saveAnswers.push_back(std::nullopt);  // cancelled: nothing happens
        toolkit::driver::ClickButton(plot, "Save Image...");

        EXPECT_EQ(ReadFile(png).substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
        const std::string image = ReadFile(svg);
        EXPECT_NE(image.find("<svg"), std::string::npos);
        EXPECT_NE(image.find("Static Pressure (Pa)"), std::string::npos);
        EXPECT_FALSE(fs::exists(missing));
        EXPECT_FALSE(fs::exists(jpeg));
        EXPECT_EQ(answers.messages, (std::vector<std::string>{"The plot could not be saved to \"" + missing.string() +
                                                                  "\": No such file or directory.",
                                                              "The plot could not be saved to \"" + jpeg.string() +
                                                                  "\": only .png and .svg images can be written."}));
        std::vector<fs::path> left;
        for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename());
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<fs::path>{"plot.SVG", "plot.png"})) << "nothing half-written is left";
        ASSERT_EQ(answers.requests.size(), 5u);
        EXPECT_EQ(answers.requests[0].title, "Save Image");
        EXPECT_EQ(answers.requests[0].defaultExtension, "png");
        EXPECT_EQ(answers.requests[1].initialFolder, folder.string());
    });
}

// A picture of the plot window into the file PLOT_SCREENSHOT names.
TEST_F(PlotCopyTest, Screenshot)
{
    const char* into = std::getenv("PLOT_SCREENSHOT");
    if (into == nullptr) GTEST_SKIP() << "PLOT_SCREENSHOT not set";
    Run([&] {
        Click(IDC_AVIATION_UNITS);
        Pick(IDC_SPEED_KIND, 1);  // "VCAS"
        Type(IDC_ALTITUDE_ENTRY, "0");
        Type(IDC_SPEED_ENTRY, "250");
        PressEnter();
        QuickSweep("0", "40000", "1000");
        QTest::keyClick(window, Qt::Key_G, Qt::ControlModifier);
        ASSERT_NE(PlotWindow(), nullptr);
        PlotList()->setFocus();
        for (int i = 0; i < 6; ++i) QTest::keyClick(PlotList(), Qt::Key_Down);  // "VTAS"
        ASSERT_TRUE(QTest::qWaitForWindowExposed(PlotWindow()));
        PointAt(25000);
        EXPECT_TRUE(PlotWindow()->grab().save(QString::fromLocal8Bit(into)));
    });
}

// 3000 m and 100 m/s true airspeed in the units at start.
const char kVennicResults[] = "Static Pressure\t70108.663\tPa\n"
                              "Total Pressure\t74760.564\tPa\n"
                              "Qc\t4651.901\tPa\n"
                              "Q\t4545.664\tPa\n"
                              "Altitude\t3000.000\tMeters\n"
                              "Density\t0.909133\tKg/m3\n"
                              "VTAS\t100.000\tM/s\n"
                              "VCAS\t86.450\tM/s\n"
                              "VEQV\t86.148\tM/s\n"
                              "Mach No.\t0.304\t\n"
                              "Sonic Speed\t328.576\tM/s\n"
                              "Static Temp\t-4.500\tC\n"
                              "Total Temp\t0.477\tC\n";

TEST_F(PlotCopyTest, CopyResultsPutsTheOutputsOnTheClipboardByteForByte)
{
    Run([&] {
        Type(IDC_ALTITUDE_ENTRY, "3000");
        Type(IDC_SPEED_ENTRY, "100");
        PressEnter();
        QApplication::clipboard()->clear();
        QTest::keyClick(Widget<QAbstractButton>(IDC_ENTER), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), kVennicResults);

        // The same from the window menu, and from an entry without selected text.
        QApplication::clipboard()->clear();
        EXPECT_TRUE(MenuEntryActive("Copy Results", true));
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), kVennicResults);
        QLineEdit* entry = Widget<QLineEdit>(IDC_ALTITUDE_ENTRY);
        entry->setFocus();
        entry->deselect();
        QApplication::clipboard()->clear();
        QTest::keyClick(entry, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), kVennicResults);

        // Selected text in an entry keeps Ctrl+C's usual meaning.
        entry->selectAll();
        QTest::keyClick(entry, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "3000");
    });
}

}  // namespace
}  // namespace vennic::testing
