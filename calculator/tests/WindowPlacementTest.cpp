// Where the plot and the "Non-Standard Day" windows open on real widgets,
// under the offscreen platform on the screen its configuration file gives
// (ctest runs this test once per screen size, with window frames 2 px wide):
// beside the main dialog, or with the main dialog moved aside, so that its
// controls stay in view.
#include "calculator/SweepPlotView.h"
#include "calculator/Vennic_Defines.h"
#include "calculator/tests/DayWindowAccess.h"
#include "calculator/tests/SweepWindow.h"

#include <QDialog>
#include <QScreen>

#include <algorithm>
#include <string>
#include <vector>

namespace vennic::testing {
namespace {

// Where the main dialog stands when a window opens: at the screen's left
// edge, in its centre or at its right edge, halfway down.
enum class At { Left, Centre, Right };

struct Opened {
    QRect screen;
    QRect main;                        // the main dialog's frame once the window is open
    QRect mainAfore;                   // and before
    QRect window;                      // the new window's frame
    std::vector<std::string> covered;  // the main dialog's controls it covers, by name
};

class WindowPlacementTest : public DayWindowAccess<SweepWindowTest> {
protected:
    WindowPlacementTest() { plotView = MakeSweepPlotView; }

    // Opens the plot (plot) or the day window with its key, the main dialog
    // first moved to at.
    Opened Open(bool plot, At at)
    {
        Opened seen;
        Run([&] {
            UseReachableDayWindow();
            if (plot) {
                calculator->SetSweepPause([this](int) { calculator->Window().Pause(0); });
                Sweep("0", "1000", "100");
            }
            seen.screen = window->screen()->availableGeometry();
            const QRect frame = window->frameGeometry();
            const int x = at == At::Left     ? seen.screen.left()
                          : at == At::Centre ? seen.screen.left() + (seen.screen.width() - frame.width()) / 2
                                             : seen.screen.left() + seen.screen.width() - frame.width();
            window->move(x, seen.screen.top() + (seen.screen.height() - frame.height()) / 2);
            seen.mainAfore = window->frameGeometry();
            window->activateWindow();
            QTest::keyClick(window, plot ? Qt::Key_G : Qt::Key_D, Qt::ControlModifier);
            QWidget* opened = nullptr;
            for (QDialog* dialog : window->findChildren<QDialog*>())
                if (dialog->isVisible()) opened = dialog;
            ASSERT_NE(opened, nullptr);
            ASSERT_EQ(opened->windowTitle(), plot ? "Sweep Plot" : "Non-Standard Day");
            seen.main = window->frameGeometry();
            seen.window = opened->frameGeometry();
            for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!control->isVisible() || control->isWindow()) continue;
                const QRect shown(control->mapToGlobal(QPoint(0, 0)), control->size());
                if (shown.intersects(seen.window))
                    seen.covered.push_back(control->accessibleName().isEmpty()
                                               ? control->property("text").toString().toStdString()
                                               : control->accessibleName().toStdString());
            }
        });
        return seen;
    }
};

bool Inside(const QRect& r, const QRect& screen) { return screen.contains(r); }

// The controls of the main dialog that the window covers.
std::string Names(const std::vector<std::string>& names)
{
    std::string all;
    for (const std::string& name : names) all += "[" + name + "] ";
    return all;
}

TEST_F(WindowPlacementTest, TheMainDialogsControlsStayInViewWhereTheScreenHasRoomForBoth)
{
    for (const bool plot : {true, false}) {
        for (const At at : {At::Left, At::Centre, At::Right}) {
            SCOPED_TRACE(std::string(plot ? "plot" : "day window") + (at == At::Left     ? ", main left"
                                                                      : at == At::Centre ? ", main centre"
                                                                                         : ", main right"));
            const Opened o = Open(plot, at);
            EXPECT_TRUE(Inside(o.window, o.screen));
            EXPECT_TRUE(Inside(o.main, o.screen));
            if (o.main.width() + o.window.width() > o.screen.width()) {
                // 1024 px: the least of the main dialog is covered, its
                // entries, their lists and "Enter" with the plot (below it),
                // the main dialog kept where it was at either edge.
                EXPECT_TRUE(o.main.intersects(o.window));
                if (at != At::Centre) {
                    EXPECT_EQ(o.main.left(), o.mainAfore.left());
                }
                if (plot) {
                    for (const char* name : {"Altitude related unit", "Speed related unit", "Enter"})
                        EXPECT_EQ(std::count(o.covered.begin(), o.covered.end(), name), 0) << name;
                }
                continue;
            }
            EXPECT_FALSE(o.main.intersects(o.window));
            EXPECT_TRUE(o.covered.empty()) << Names(o.covered);
            // At an edge the main dialog stays; only in the centre it may
            // move aside, and then only along the screen's width.
            if (at != At::Centre) {
                EXPECT_EQ(o.main, o.mainAfore);
            }
            EXPECT_EQ(o.main.top(), o.mainAfore.top());
        }
    }
}

}  // namespace
}  // namespace vennic::testing
