#include "calculator/NonStandardDayView.h"

#include "calculator/NonStandardDayDlg.h"
#include "calculator/VennicDlg.h"
#include "toolkit/qt/QtDialog.h"

#include <QDialog>
#include <QString>
#include <QWidget>

#include <string>

namespace vennic {

namespace {

class QtDayWindow final : public ModelessWindow {
public:
    explicit QtDayWindow(VennicDlg& calculator) : calculator(calculator) {}

    void Show() override
    {
        const bool first = !logic;
        if (first) {
            logic = std::make_unique<NonStandardDayDlg>(calculator,
                                                        calculator.Window().CreateDialog(NonStandardDayTemplate()));
            toolkit::WindowOf(logic->Window())->setWindowModality(Qt::NonModal);
            toolkit::Dialog& window = logic->Window();
            logic->SetControlNamer([&window](int id, const std::string& name) {
                if (QWidget* control = toolkit::WidgetOf(window, id))
                    control->setAccessibleName(QString::fromStdString(name));
            });
            logic->Start();
        }
        QDialog* window = toolkit::WindowOf(logic->Window());
        if (first) toolkit::PlaceBesideOwner(*window);  // later openings keep where the user left it
        window->show();
        window->raise();
        window->activateWindow();
        if (first) logic->Window().SetFocus(IDC_DAY_ALTITUDE);  // the keyboard starts at the first entry
    }
    void Refresh() override
    {
        if (logic) logic->RefreshResults();
    }
    void Close() override
    {
        if (logic) toolkit::WindowOf(logic->Window())->hide();
    }
    bool IsShown() const override { return logic && toolkit::WindowOf(logic->Window())->isVisible(); }

    NonStandardDayDlg* Logic() { return logic.get(); }

private:
    VennicDlg& calculator;
    std::unique_ptr<NonStandardDayDlg> logic;
};

}  // namespace

std::unique_ptr<ModelessWindow> MakeNonStandardDayView(VennicDlg& calculator)
{
    return std::make_unique<QtDayWindow>(calculator);
}

NonStandardDayDlg* DayWindowLogic(ModelessWindow& window)
{
    auto* qt = dynamic_cast<QtDayWindow*>(&window);
    return qt != nullptr ? qt->Logic() : nullptr;
}

}  // namespace vennic
