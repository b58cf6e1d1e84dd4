// The fixture of the dialog tests: the "Atmosphere and speeds" dialog loaded
// from its template, set up and shown, with helpers that type, paste, click
// the scroll bar and read what the fields show.
#pragma once

#include "speeds/ControlIds.h"
#include "speeds/Dialog101.h"
#include "speeds/FieldText.h"
#include "speeds/PindleProgram.h"
#include "speeds/SpeedsDialog.h"
#include "speeds/atmos.h"
#include "speeds/ktsmps.h"
#include "speeds/speeds.h"

#include "toolkit/qt/QtDialog.h"
#include "toolkit/Toolkit.h"
#include "toolkit/testing/ModalDriver.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace pindle_testing {

using namespace pindle_ids;


// What a set of fields shows, by control id.
using Texts = std::map<int, std::string>;

// The atmosphere fields, and the speed fields that are computed, with the
// asterisks each shows for a value it can't have.
inline const std::pair<int, const char*> atmosphereStars[] = {
    {densityEdit, "******"}, {temperatureEdit, "******"}, {pressureEdit, "********"}, {soundEdit, "******"}};
inline const std::pair<int, const char*> speedStars[] = {{machEdit, "*****"}, {easEdit, "******"},
                                                         {tasEdit, "******"}, {casEdit, "******"},
                                                         {qcEdit, "******"},  {qincEdit, "******"}};

inline constexpr int allFields[] = {heightEdit, densityEdit, temperatureEdit, pressureEdit, soundEdit, machEdit,
                                    easEdit,    tasEdit,     casEdit,         qcEdit,       qincEdit};

class PindleDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite() { toolkit::driver::EnsureApplication("pindle"); }

    void SetUp() override
    {
        dialog = toolkit::LoadDialog(PindleDialogs(), dialog101);
        ASSERT_NE(dialog, nullptr);
        speeds.SetUp(*dialog);
        window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    }

    QDialog* window() { return toolkit::WindowOf(*dialog); }
    QLineEdit* Edit(int id) { return qobject_cast<QLineEdit*>(toolkit::WidgetOf(*dialog, id)); }
    QScrollBar* Scroll() { return qobject_cast<QScrollBar*>(toolkit::WidgetOf(*dialog, heightScroll)); }
    QRadioButton* Radio(int id) { return qobject_cast<QRadioButton*>(toolkit::WidgetOf(*dialog, id)); }
    std::string Text(int id) { return Edit(id)->text().toStdString(); }

    Texts Shown()
    {
        Texts texts;
        for (int id : allFields) texts[id] = Text(id);
        return texts;
    }

    // Replaces the field's text key by key, as a user does after selecting
    // it all: every keystroke is one change.
    void Type(int id, const char* text)
    {
        QLineEdit* edit = Edit(id);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // Moves the focus on from the field that has it, as Tab does.
    void Leave() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

    // Replaces the field's text in one change, as pasting over a selection does.
    void Paste(int id, const char* text)
    {
        QLineEdit* edit = Edit(id);
        edit->setFocus();
        edit->selectAll();
        if (*text == '\0')
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            edit->insert(QString::fromUtf8(text));
    }

    QRect ScrollPart(QStyle::SubControl part) { return toolkit::driver::ScrollBarPart(Scroll(), part); }

    // Clicks a part of the scroll bar (an arrow, the trough), offset from its middle.
    void ClickScroll(QStyle::SubControl part, QPoint offset = {})
    {
        QTest::mouseClick(Scroll(), Qt::LeftButton, {}, ScrollPart(part).center() + offset);
    }

    SpeedsDialog speeds;
    std::unique_ptr<toolkit::Dialog> dialog;
    static constexpr int dialog101 = pindle_ids::dialog;
};

}  // namespace pindle_testing
