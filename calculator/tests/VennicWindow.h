// Test support: the calculator's main dialog on real widgets under the
// offscreen platform, driven while its modal run is up, with answers for the
// message boxes a step expects and a failure for any other modal window.
#pragma once

#include "calculator/Vennic_Defines.h"
#include "calculator/VennicView.h"
#include "toolkit/qt/QtDialog.h"
#include "toolkit/testing/ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace vennic::testing {

// The text a label, an entry field or a list shows; a failure for any other control.
inline std::string ShownText(QWidget* w, int id)
{
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text().toStdString();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text().toStdString();
    if (auto* box = qobject_cast<QComboBox*>(w)) return box->currentText().toStdString();
    ADD_FAILURE() << "control " << id << " has no text";
    return {};
}

class VennicWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { toolkit::driver::EnsureApplication(kProgramName); }

    // Builds the calculator, runs steps while its window is up, then closes it
    // with Escape unless the steps closed it. Returns the modal run's result.
    int Run(const std::function<void()>& steps)
    {
        calculator = CreateVennicDialog();
        if (plotView) calculator->SetPlotView(plotView(*calculator));
        QTimer guard;
        QObject::connect(&guard, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || modal == window || expectingModal) return;
            ADD_FAILURE() << "unexpected modal window: " << modal->windowTitle().toStdString();
            modal->close();
        });
        auto answered = toolkit::driver::WhenModal([&](QWidget* shown) {
            window = shown;
            guard.start(20);
            steps();
            if (window->isVisible()) QTest::keyClick(window, Qt::Key_Escape);
        });
        const int result = calculator->DoModal();
        guard.stop();
        EXPECT_TRUE(*answered);
        window = nullptr;
        return result;
    }

    // Does action, which must open a message box; answers it with OK and
    // returns its caption and text ("" when none opened).
    std::pair<std::string, std::string> AnswerMessageBox(const std::function<void()>& action)
    {
        expectingModal = true;
        std::pair<std::string, std::string> seen;
        auto answered = toolkit::driver::WhenModal([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                seen = {box->windowTitle().toStdString(), box->text().toStdString()};
                lastBoxIcon = box->icon();
                box->button(QMessageBox::Ok)->click();
            } else {
                ADD_FAILURE() << "not a message box: " << modal->windowTitle().toStdString();
                modal->close();
            }
        });
        action();
        expectingModal = false;
        EXPECT_TRUE(*answered) << "no message box opened";
        return seen;
    }

    template <class W>
    W* Widget(int id)
    {
        W* widget = qobject_cast<W*>(toolkit::WidgetOf(calculator->Window(), id));
        EXPECT_NE(widget, nullptr) << "control " << id;
        return widget;
    }

    std::string Text(int id) { return ShownText(toolkit::WidgetOf(calculator->Window(), id), id); }

    // Replaces an entry field's text by typing.
    void Type(int id, const char* text)
    {
        QLineEdit* edit = Widget<QLineEdit>(id);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }

    // Picks a list entry by its position, as a click in the open list does.
    void Pick(int id, int position)
    {
        QComboBox* box = Widget<QComboBox>(id);
        box->setCurrentIndex(position);
        emit box->activated(position);
    }

    // Picks the list entry with this text with the keyboard: Down or Up from
    // the shown entry until it shows.
    void PickByKeyboard(int id, const char* text)
    {
        QComboBox* box = Widget<QComboBox>(id);
        const int target = box->findText(QString::fromLatin1(text));
        ASSERT_GE(target, 0) << text;
        box->setFocus();
        while (box->currentIndex() != target)
            QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    }

    void Click(int id) { QTest::mouseClick(Widget<QAbstractButton>(id), Qt::LeftButton); }

    void PressEnter() { Click(IDC_ENTER); }

    // The plot window Run gives the calculator instead of the program's own
    // (which loads the plot's module at its first opening); none: the program's.
    std::function<std::unique_ptr<ModelessWindow>(VennicDlg&)> plotView;
    std::unique_ptr<VennicDlg> calculator;
    QWidget* window = nullptr;
    bool expectingModal = false;
    QMessageBox::Icon lastBoxIcon = QMessageBox::NoIcon;  // of the box AnswerMessageBox answered last
};

}  // namespace vennic::testing
