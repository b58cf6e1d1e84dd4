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
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineSeries>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPainter>
#include <QScatterSeries>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QValueAxis>

#include "calculator/ResultsText.h"
#include "calculator/StoredValues.h"
#include "calculator/SweepPlotView.h"
#include "calculator/tests/SweepWindow.h"
#include "toolkit/testing/Accessibility.h"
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
    QLabel* ReadoutLabel()
    {
        for (QLabel* label : PlotWindow()->findChildren<QLabel*>())
            if (label->accessibleName() == "Value under the pointer") return label;
        return nullptr;
    }
    std::string Readout()
    {
        QLabel* label = ReadoutLabel();
        if (label == nullptr) ADD_FAILURE() << "no readout";
        return label ? label->text().toStdString() : std::string();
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
        EXPECT_EQ(QApplication::focusWidget()->accessibleName(), "Saved image size");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), plot->findChild<QChartView*>());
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

// 25 points: VCAS 120 knots swept over 1000 ... 25000 ft, VTAS plotted.
class PlotCursorTest : public PlotCopyTest {
protected:
    void SweepAndPlotVtas()
    {
        Click(IDC_AVIATION_UNITS);
        Pick(IDC_SPEED_KIND, 1);  // "VCAS", in knots
        Type(IDC_ALTITUDE_ENTRY, "0");
        Type(IDC_SPEED_ENTRY, "120");
        PressEnter();
        QuickSweep("0", "25000", "1000");
        QTest::keyClick(window, Qt::Key_G, Qt::ControlModifier);
        ASSERT_NE(PlotWindow(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(PlotWindow()));
        PlotList()->setFocus();
        for (int i = 0; i < 6; ++i) QTest::keyClick(PlotList(), Qt::Key_Down);
        ASSERT_EQ(PlotList()->currentText(), "VTAS");
    }
    QChartView* ChartView() { return PlotWindow()->findChild<QChartView*>(); }
    QTableWidget* Table() { return PlotWindow()->findChild<QTableWidget*>(); }
    QScatterSeries* Marker() { return qobject_cast<QScatterSeries*>(Chart()->series().at(1)); }
    // Whether the plot window's notification comes to say text.
    bool SaidInPlot(const std::string& text)
    {
        return QTest::qWaitFor([&] { return toolkit::driver::AnnouncementOf(PlotWindow()) == text; }, 5000);
    }
    // The "Saved image size" list.
    QComboBox* SizeList()
    {
        for (QComboBox* box : PlotWindow()->findChildren<QComboBox*>())
            if (box->accessibleName() == "Saved image size") return box;
        return nullptr;
    }
};

const char kVtasDescription[] = "VTAS against Altitude, 25 points, Altitude 1000 to 25000 Feet, "
                                "VTAS 121.756 to 178.044 Knots";

TEST_F(PlotCursorTest, OpeningSaysWhatIsPlottedAndTheKeysMoveASpokenCursor)
{
    Run([&] {
        toolkit::driver::AnnouncementLog log;
        SweepAndPlotVtas();
        EXPECT_EQ(toolkit::driver::AnnouncementOf(PlotWindow()), "") << "said once the keys rest";
        // Besides the calculator's own four (unit set, Enter, the sweep's start and
        // end), only the output the list came to, not the six on the way.
        log.Said(5, 8000);
        log.Said(6, 1500);  // a sixth would come within this
        std::vector<std::string> plotSaid;
        for (const std::string& said : log.Said(0))
            if (said.find(" against ") != std::string::npos) plotSaid.push_back(said);
        EXPECT_EQ(log.Said(0).size(), 5u);
        EXPECT_EQ(plotSaid, std::vector<std::string>{kVtasDescription});
        EXPECT_EQ(toolkit::driver::AnnouncementOf(PlotWindow()), kVtasDescription);
        QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(ChartView());
        EXPECT_EQ(chart->text(QAccessible::Name), "VTAS (Knots) against Altitude (Feet)");
        EXPECT_EQ(chart->text(QAccessible::Description), kVtasDescription);
        EXPECT_EQ(chart->role(), QAccessible::Chart);
        // The readout is the chart's, not a stray label of the window.
        const auto controllers =
            QAccessible::queryAccessibleInterface(ReadoutLabel())->relations(QAccessible::Controller);
        ASSERT_EQ(controllers.size(), 1);
        EXPECT_EQ(controllers[0].first->object(), ChartView());

        // From the list, Tab three times reaches the plot; its keys then move along
        // the curve, a tenth being 2 of the 25 points.
        for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), ChartView());
        const struct {
            Qt::Key key;
            const char* said;
        } moves[] = {
            {Qt::Key_Right, "Altitude 1000 Feet, VTAS 121.756 Knots"},  // onto the curve: the first point
            {Qt::Key_Right, "Altitude 2000 Feet, VTAS 123.550 Knots"},
            {Qt::Key_PageDown, "Altitude 4000 Feet, VTAS 127.254 Knots"},
            {Qt::Key_Right, "Altitude 5000 Feet, VTAS 129.167 Knots"},
            {Qt::Key_Left, "Altitude 4000 Feet, VTAS 127.254 Knots"},
            {Qt::Key_End, "Altitude 25000 Feet, VTAS 178.044 Knots"},
            {Qt::Key_Right, "Altitude 25000 Feet, VTAS 178.044 Knots"},  // stays at the end
            {Qt::Key_PageUp, "Altitude 23000 Feet, VTAS 172.065 Knots"},
            {Qt::Key_Home, "Altitude 1000 Feet, VTAS 121.756 Knots"},
            {Qt::Key_Left, "Altitude 1000 Feet, VTAS 121.756 Knots"},
            {Qt::Key_PageUp, "Altitude 1000 Feet, VTAS 121.756 Knots"},
        };
        for (const auto& move : moves) {
            const std::size_t before = log.Said(0).size();
            QTest::keyClick(ChartView(), move.key);
            EXPECT_EQ(Readout(), move.said) << move.said;
            EXPECT_EQ(ReadoutLabel()->accessibleDescription().toStdString(), move.said) << "on the bus too";
            ASSERT_EQ(log.Said(before + 1).size(), before + 1) << "said after " << move.said;
            EXPECT_EQ(log.Said(0).back(), move.said);
            ASSERT_EQ(Marker()->count(), 1);
            const std::string x = std::to_string(static_cast<int>(Marker()->at(0).x()));
            EXPECT_NE(std::string(move.said).find("Altitude " + x + " Feet"), std::string::npos) << x;
        }
        EXPECT_EQ(QApplication::focusWidget(), ChartView()) << "the keys keep the focus on the plot";

        // Keys pressed in quick succession say only where they end.
        const std::size_t before = log.Said(0).size();
        for (int i = 0; i < 3; ++i) QTest::keyClick(ChartView(), Qt::Key_Right);
        log.Said(before + 2, 1500);  // a second one would come within this
        EXPECT_EQ(log.Said(0).size(), before + 1);
        EXPECT_EQ(log.Said(0).back(), "Altitude 4000 Feet, VTAS 127.254 Knots");

        // The keys go on from a point pointed at.
        PointAt(10000);
        QTest::keyClick(ChartView(), Qt::Key_Right);
        EXPECT_EQ(Readout(), "Altitude 11000 Feet, VTAS 141.565 Knots");

        // Another output starts off the curve again.
        PlotList()->setFocus();
        QTest::keyClick(PlotList(), Qt::Key_Up);  // "Density"
        ChartView()->setFocus();
        QTest::keyClick(ChartView(), Qt::Key_End);
        EXPECT_EQ(Readout(), "Altitude 25000 Feet, " + PlotList()->currentText().toStdString() + " " +
                                 TrimBlanks(calculator->SweepTable().Cell(24, StoredValues::ColumnOf(IDC_DENSITY))) +
                                 " Kg/m3");
    });
}

// A point is said once the keys rest; by then the user may have gone on.
TEST_F(PlotCursorTest, APointIsNotSaidOnceTheFocusHasLeftThePlot)
{
    Run([&] {
        toolkit::driver::AnnouncementLog log;
        SweepAndPlotVtas();
        log.Said(5, 8000);
        const std::size_t before = log.Said(0).size();
        for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), ChartView());

        // On to the next control before the pause: that control is heard, not the point.
        QTest::keyClick(ChartView(), Qt::Key_Right);
        QTest::keyClick(ChartView(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), ChartView());
        log.Said(before + 1, 1500);  // it would come within this
        EXPECT_EQ(log.Said(0).size(), before);

        // The window closed before the pause: nothing is said over the main dialog.
        ChartView()->setFocus();
        QTest::keyClick(ChartView(), Qt::Key_Right);
        QTest::keyClick(ChartView(), Qt::Key_Escape);
        ASSERT_FALSE(PlotWindow()->isVisible());
        log.Said(before + 1, 1500);
        EXPECT_EQ(log.Said(0).size(), before);

        // Opened and closed again at once: its description isn't said either.
        QTest::keyClick(window, Qt::Key_G, Qt::ControlModifier);
        ASSERT_TRUE(PlotWindow()->isVisible());
        QTest::keyClick(PlotWindow(), Qt::Key_Escape);
        ASSERT_FALSE(PlotWindow()->isVisible());
        log.Said(before + 1, 1500);
        EXPECT_EQ(log.Said(0).size(), before) << log.Said(0).back();
    });
}

TEST_F(PlotCursorTest, ThePointsAreATableInThePlotsPlace)
{
    Run([&] {
        SweepAndPlotVtas();
        EXPECT_FALSE(Table()->isVisible());
        QWidget* asTable = PlotWindow()->findChild<QCheckBox*>();
        ASSERT_NE(asTable, nullptr);
        asTable->setFocus();
        QTest::keyClick(asTable, Qt::Key_Space);
        EXPECT_TRUE(Table()->isVisible());
        EXPECT_FALSE(ChartView()->isVisible());
        EXPECT_EQ(Table()->accessibleName(), "Plotted points");

        ASSERT_EQ(Table()->rowCount(), 25);
        ASSERT_EQ(Table()->columnCount(), 2);
        EXPECT_EQ(Table()->horizontalHeaderItem(0)->text(), "Altitude (Feet)");
        EXPECT_EQ(Table()->horizontalHeaderItem(1)->text(), "VTAS (Knots)");
        const auto cell = [&](int row, int column) { return Table()->item(row, column)->text().toStdString(); };
        EXPECT_EQ(cell(0, 0), "Altitude 1000 Feet");
        EXPECT_EQ(cell(0, 1), "VTAS 121.756 Knots");
        EXPECT_EQ(cell(4, 1), "VTAS 129.167 Knots");
        EXPECT_EQ(cell(24, 0), "Altitude 25000 Feet");
        EXPECT_EQ(cell(24, 1), "VTAS 178.044 Knots");

        // Tab from the check box, past the image size, goes into the table, whose
        // arrows move from cell to cell.
        QTest::keyClick(asTable, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), Table());
        QTest::keyClick(Table(), Qt::Key_Down);
        QTest::keyClick(Table(), Qt::Key_Right);
        EXPECT_EQ(Table()->currentItem()->text(), "VTAS 123.550 Knots");
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Table());
        ASSERT_NE(table->tableInterface(), nullptr);
        EXPECT_EQ(table->tableInterface()->cellAt(1, 1)->text(QAccessible::Name), "VTAS 123.550 Knots");

        // Another output fills it anew; unchecked, the plot is back.
        PlotList()->setFocus();
        QTest::keyClick(PlotList(), Qt::Key_Up);
        EXPECT_EQ(Table()->horizontalHeaderItem(1)->text(), "Density (Kg/m3)");
        EXPECT_EQ(cell(0, 1).substr(0, 8), "Density ");
        QTest::keyClick(asTable, Qt::Key_Space);
        EXPECT_FALSE(Table()->isVisible());
        EXPECT_TRUE(ChartView()->isVisible());
    });
}

// The rectangle of an image's blue pixels: the curve and its points.
QRect CurveBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() > 150 && c.blue() - c.red() > 80) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

TEST_F(PlotCursorTest, SavedImageIsCaptionedWithoutTheMarkerAtTheWindowsOrAChosenSize)
{
    Run([&] {
        SweepAndPlotVtas();
        EXPECT_EQ(Chart()->title(), "VCAS 120 Knots");
        const fs::path plain = folder / "plain.png";
        const fs::path pointed = folder / "pointed.png";
        const fs::path large = folder / "large.png";
        const fs::path svg = folder / "large.svg";
        answers.saveAnswers.push_back(plain.string());
        toolkit::driver::ClickButton(PlotWindow(), "Save Image...");
        EXPECT_TRUE(SaidInPlot("Saved the plot to " + plain.string()));

        PointAt(10000);
        ChartView()->setFocus();
        QTest::keyClick(ChartView(), Qt::Key_End);
        ASSERT_EQ(Marker()->count(), 1) << "the window shows the marker";
        answers.saveAnswers.push_back(pointed.string());
        toolkit::driver::ClickButton(PlotWindow(), "Save Image...");
        EXPECT_EQ(Marker()->count(), 1) << "and keeps it";

        const QImage withoutMarker(QString::fromStdString(plain.string()));
        EXPECT_EQ(withoutMarker.size(), ChartView()->size()) << "the plot's size in the window";
        EXPECT_EQ(QImage(QString::fromStdString(pointed.string())), withoutMarker) << "no marker in the image";

        SizeList()->setFocus();
        for (int i = 0; i < 2; ++i) QTest::keyClick(SizeList(), Qt::Key_Down);
        ASSERT_EQ(SizeList()->currentText(), "800 x 600");
        for (const fs::path& path : {large, svg}) {
            answers.saveAnswers.push_back(path.string());
            toolkit::driver::ClickButton(PlotWindow(), "Save Image...");
        }
        EXPECT_EQ(QImage(QString::fromStdString(large.string())).size(), QSize(800, 600));
        const std::string image = ReadFile(svg);
        EXPECT_NE(image.find("width=\"282.222mm\" height=\"211.667mm\""), std::string::npos) << image.substr(0, 400);
        EXPECT_NE(image.find("viewBox=\"0 0 800 600\""), std::string::npos);
        EXPECT_NE(image.find(">VCAS 120 Knots<"), std::string::npos) << "the caption";
        // Drawn, the SVG has its curve where the PNG of the same size has it.
        QImage drawn(800, 600, QImage::Format_ARGB32);
        drawn.fill(Qt::white);
        QSvgRenderer renderer(QByteArray::fromStdString(image));
        QPainter painter(&drawn);
        renderer.render(&painter);
        painter.end();
        const QRect curve = CurveBounds(QImage(QString::fromStdString(large.string())));
        ASSERT_FALSE(curve.isEmpty());
        const QRect drawnCurve = CurveBounds(drawn);
        EXPECT_FALSE(drawnCurve.isEmpty()) << "the curve within the SVG's image";
        EXPECT_LE((drawnCurve.topLeft() - curve.topLeft()).manhattanLength(), 4)
            << drawnCurve.x() << "," << drawnCurve.y() << " against " << curve.x() << "," << curve.y();
        EXPECT_LE((drawnCurve.bottomRight() - curve.bottomRight()).manhattanLength(), 4)
            << drawnCurve.right() << "," << drawnCurve.bottom() << " against " << curve.right() << ","
            << curve.bottom();
        EXPECT_TRUE(SaidInPlot("Saved the plot to " + svg.string()));
        EXPECT_TRUE(answers.messages.empty());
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

// A screen reader hears each copy, by the key or the menu, as it hears a
// finished save; Ctrl+C on an entry's selected text copies that text and
// tells nothing (the next thing said is the following "Enter").
TEST_F(PlotCopyTest, CopyResultsIsAnnouncedWithTheCountOfResults)
{
    std::vector<std::string> said;
    toolkit::driver::AnnouncementLog log;
    Run([&] {
        Type(IDC_ALTITUDE_ENTRY, "3000");
        Type(IDC_SPEED_ENTRY, "100");
        PressEnter();
        QTest::keyClick(Widget<QAbstractButton>(IDC_ENTER), Qt::Key_C, Qt::ControlModifier);
        EXPECT_TRUE(MenuEntryActive("Copy Results", true));
        QLineEdit* entry = Widget<QLineEdit>(IDC_ALTITUDE_ENTRY);
        entry->setFocus();
        entry->selectAll();
        QTest::keyClick(entry, Qt::Key_C, Qt::ControlModifier);
        PressEnter();
        said = log.Said(4);
    });
    const std::string entered = "Results updated for Altitude 3000 Meters, VTAS 100 M/s";
    const std::vector<std::string> expected{entered, "Copied 13 results", "Copied 13 results", entered};
    EXPECT_EQ(said, expected);
}

}  // namespace
}  // namespace vennic::testing
