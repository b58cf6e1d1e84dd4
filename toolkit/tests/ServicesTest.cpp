// Modal runs, message boxes, the save-file dialog, output files, the pause and
// the window menu, each answered the way a user would answer it.

#include "toolkit/qt/QtDialog.h"
#include "toolkit/Toolkit.h"
#include "toolkit/testing/ModalDriver.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace toolkit;

const DialogTemplate kSweep{133,
                            "Sweep",
                            153,
                            80,
                            "MS Sans Serif",
                            8,
                            DialogStyle::SystemMenu,
                            {
                                // clang-format off
        {NoId, ControlKind::Label, "Start", Style::None, 18, 10, 29, 12},
        {1002, ControlKind::Edit, "", Style::None, 61, 10, 39, 12},
        {1000, ControlKind::Label, "Notice", Style::None, 7, 30, 133, 11},
        {4, ControlKind::PushButton, "Start", Style::None, 16, 55, 50, 14},
        {3, ControlKind::PushButton, "Cancel", Style::None, 78, 55, 50, 14},
                                // clang-format on
                            }};

class ServicesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { driver::EnsureApplication("Vennic"); }
};

TEST_F(ServicesTest, OkReadsTheControlsFirstAndARefusedNumberKeepsTheDialogOpen)
{
    auto dialog = CreateDialog(kSweep);
    double start = 0;
    dialog->BindNumber(1002, start);
    dialog->On(4, Event::Clicked, [&] { dialog->OnOK(); });
    dialog->On(3, Event::Clicked, [&] { dialog->OnCancel(); });
    std::string refusal;
    bool openAfterRefusal = false;
    auto answered = driver::WhenModal([&](QWidget* window) {
        EXPECT_EQ(WidgetOf(*dialog, 1002)->property("text").toString(), "0");
        auto* edit = qobject_cast<QLineEdit*>(WidgetOf(*dialog, 1002));
        edit->setText("x");
        driver::WhenModal([&](QWidget* box) {
            refusal = qobject_cast<QMessageBox*>(box)->text().toStdString();
            driver::ClickButton(box, "OK");
        });
        QTest::mouseClick(WidgetOf(*dialog, 4), Qt::LeftButton);
        openAfterRefusal = window->isVisible();
        edit->setText("250");
        QTest::mouseClick(WidgetOf(*dialog, 4), Qt::LeftButton);
    });
    EXPECT_EQ(dialog->DoModal(), IdOk);
    EXPECT_TRUE(*answered);
    EXPECT_EQ(refusal, "Please enter a number.");
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(start, 250);

    auto cancelled = driver::WhenModal([&](QWidget*) { QTest::mouseClick(WidgetOf(*dialog, 3), Qt::LeftButton); });
    EXPECT_EQ(dialog->DoModal(), IdCancel);
    EXPECT_TRUE(*cancelled);
}

// A test's answer comes once the window system has made the modal window the
// active one, so that keys it sends reach the window (the window menu's key
// among them), however late the activation comes on a busy machine.
TEST_F(ServicesTest, AModalWindowIsAnsweredOnceItIsActive)
{
    auto dialog = CreateDialog(kSweep);
    bool activeWhenAnswered = false;
    auto answered = driver::WhenModal([&](QWidget* window) {
        activeWhenAnswered = window->isActiveWindow() && QApplication::activeWindow() == window;
        QTest::keyClick(window, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog->DoModal(), IdCancel);
    EXPECT_TRUE(*answered);
    EXPECT_TRUE(activeWhenAnswered);
}

TEST_F(ServicesTest, ADialogOpenedByAnotherIsModalOverIt)
{
    auto main = CreateDialog(kSweep);
    QWidget* childWindow = nullptr;
    int childResult = 0;
    main->On(4, Event::Clicked, [&] {
        auto child = main->CreateDialog(kSweep);
        childWindow = WindowOf(*child);
        driver::WhenModal([&](QWidget*) { QTest::mouseClick(WidgetOf(*child, 3), Qt::LeftButton); });
        child->On(3, Event::Clicked, [&] { child->EndDialog(IdCancel); });
        childResult = child->DoModal();
        main->EndDialog(IdOk);
    });
    auto answered = driver::WhenModal([&](QWidget*) { QTest::mouseClick(WidgetOf(*main, 4), Qt::LeftButton); });
    EXPECT_EQ(main->DoModal(), IdOk);
    EXPECT_TRUE(*answered);
    EXPECT_EQ(childResult, IdCancel);
    EXPECT_NE(childWindow, nullptr);
}

TEST_F(ServicesTest, MessageBoxIsModalWithTheProgramsNameAndAnOkButton)
{
    auto dialog = CreateDialog(kSweep);
    QString title, text;
    int buttons = 0;
    auto answered = driver::WhenModal([&](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        buttons = static_cast<int>(box->buttons().size());
        driver::ClickButton(box, "OK");
    });
    dialog->MessageBox("Sweep starting value > Sweep ending value ");
    EXPECT_TRUE(*answered);
    EXPECT_EQ(title.toStdString(), Application::Name());
    EXPECT_EQ(text, "Sweep starting value > Sweep ending value ");
    EXPECT_EQ(buttons, 1);
}

TEST_F(ServicesTest, MessageBoxWarnsUnlessItOnlyInforms)
{
    auto dialog = CreateDialog(kSweep);
    std::vector<QMessageBox::Icon> icons;
    for (auto kind : {Dialog::MessageKind::Warning, Dialog::MessageKind::Information}) {
        auto answered = driver::WhenModal([&](QWidget* window) {
            icons.push_back(qobject_cast<QMessageBox*>(window)->icon());
            driver::ClickButton(window, "OK");
        });
        dialog->MessageBox("text", kind);
        EXPECT_TRUE(*answered);
    }
    EXPECT_EQ(icons, (std::vector<QMessageBox::Icon>{QMessageBox::Warning, QMessageBox::Information}));
}

class SaveFileTest : public ServicesTest {
protected:
    SaveFileRequest Request() const
    {
        SaveFileRequest r;
        r.title = "File Saving";
        r.fileTypeLabel = "txt";
        r.fileTypePattern = "*.txt";
        r.defaultExtension = "txt";
        r.initialFolder = folder.path().toStdString();
        return r;
    }

    // Types name into Qt's own file dialog and accepts it.
    static void TypeAndAccept(QWidget* window, const QString& name)
    {
        auto* files = qobject_cast<QFileDialog*>(window);
        ASSERT_NE(files, nullptr);
        EXPECT_TRUE(files->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(files->windowTitle(), "File Saving");
        auto* edit = files->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(edit, nullptr);
        edit->setText(name);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    QTemporaryDir folder;
    std::unique_ptr<Dialog> dialog = CreateDialog(kSweep);
};

TEST_F(SaveFileTest, DefaultExtensionIsAddedToABareName)
{
    auto answered = driver::WhenModal([](QWidget* w) { TypeAndAccept(w, "sweep"); });
    const std::optional<std::string> path = dialog->SaveFileDialog(Request());
    EXPECT_TRUE(*answered);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, QDir(folder.path()).filePath("sweep.txt").toStdString());
}

// With more than one file type the first is chosen when the dialog opens;
// choosing another makes its extension the one a bare name gets, and the
// choice comes back with the path.
TEST_F(SaveFileTest, ChosenFileTypeGivesItsExtensionAndComesBackWithThePath)
{
    SaveFileRequest request = Request();
    request.moreFileTypes = {{"CSV", "*.csv", "csv"}, {"Every file", "", "dat"}};
    struct Case {
        int typeKeyDowns;  // presses of the down arrow on the file-type list
        const char* typed;
        const char* path;
        std::size_t type;
    };
    const Case cases[] = {
        {0, "sweep", "sweep.txt", 0},
        {1, "sweep", "sweep.csv", 1},
        {2, "sweep", "sweep.dat", 2},
        {1, "sweep.txt", "sweep.txt", 1},  // a name's own extension stays; the type is what was chosen
    };
    for (const Case& c : cases) {
        QStringList filters;
        auto answered = driver::WhenModal([&](QWidget* w) {
            auto* files = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(files, nullptr);
            filters = files->nameFilters();
            auto* types = files->findChild<QComboBox*>("fileTypeCombo");
            ASSERT_NE(types, nullptr);
            EXPECT_EQ(types->currentIndex(), 0);
            for (int i = 0; i < c.typeKeyDowns; ++i) QTest::keyClick(types, Qt::Key_Down);
            TypeAndAccept(w, c.typed);
        });
        const std::optional<SaveFileChoice> choice = dialog->ChooseSaveFile(request);
        EXPECT_TRUE(*answered);
        EXPECT_EQ(filters, (QStringList{"txt (*.txt)", "CSV (*.csv)", "Every file (*)"}));
        ASSERT_TRUE(choice.has_value()) << c.typed;
        EXPECT_EQ(choice->path, QDir(folder.path()).filePath(c.path).toStdString()) << c.typeKeyDowns;
        EXPECT_EQ(choice->fileType, c.type) << c.typeKeyDowns << " " << c.typed;
    }
}

TEST_F(SaveFileTest, ReplacingAFileIsConfirmedFirst)
{
    const std::string existing = QDir(folder.path()).filePath("old.txt").toStdString();
    std::ofstream(existing) << "x";
    QString question;
    auto answered = driver::WhenModal([&](QWidget* w) {
        driver::WhenModal([&](QWidget* box) {
            question = qobject_cast<QMessageBox*>(box)->text();
            driver::ClickButton(box, "Yes");
        });
        TypeAndAccept(w, "old.txt");
    });
    const std::optional<std::string> path = dialog->SaveFileDialog(Request());
    EXPECT_TRUE(*answered);
    EXPECT_TRUE(question.contains("old.txt")) << question.toStdString();
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, existing);
}

TEST_F(SaveFileTest, CancelGivesNoPath)
{
    auto answered = driver::WhenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_FALSE(dialog->SaveFileDialog(Request()).has_value());
    EXPECT_TRUE(*answered);
}

TEST_F(SaveFileTest, TheSeamAnswersForTheUser)
{
    SaveFileRequest seen;
    SetSaveFileSeam([&](const SaveFileRequest& r) -> std::optional<std::string> {
        seen = r;
        return std::string("/tmp/chosen.txt");
    });
    EXPECT_EQ(dialog->SaveFileDialog(Request()), std::optional<std::string>("/tmp/chosen.txt"));
    SetSaveFileSeam(nullptr);
    EXPECT_EQ(seen.title, "File Saving");
    EXPECT_EQ(seen.pathCapacity, 500u);
}

// The longest path the caller can take is accepted; one character more is
// refused with a message, and the file dialog opens again for another name.
TEST_F(SaveFileTest, PathOfExactlyThePathCapacityIsTakenAndOneCharacterMoreIsRefused)
{
    const SaveFileRequest request = Request();
    // Two nested folders of 200 characters keep every name within the file
    // system's limit of 255.
    QDir deep(folder.path());
    for (const char letter : {'a', 'b'}) {
        const QString name(200, QLatin1Char(letter));
        ASSERT_TRUE(deep.mkdir(name));
        deep.cd(name);
    }
    const QString prefix = deep.path() + QLatin1Char('/');
    const auto pathOf = [&](std::size_t length) {
        const qsizetype nameLength = static_cast<qsizetype>(length) - prefix.size() - 4;
        return prefix + QString(nameLength, QLatin1Char('s')) + QStringLiteral(".txt");
    };
    const QString longest = pathOf(request.pathCapacity);
    const QString tooLong = pathOf(request.pathCapacity + 1);
    ASSERT_EQ(static_cast<std::size_t>(longest.size()), request.pathCapacity);

    QString refusal;
    auto answered = driver::WhenModal([&](QWidget* w) {
        driver::WhenModal([&](QWidget* box) {
            refusal = qobject_cast<QMessageBox*>(box)->text();
            driver::WhenModal([&](QWidget* again) { TypeAndAccept(again, longest); });
            driver::ClickButton(box, "OK");
        });
        TypeAndAccept(w, tooLong);
    });
    const std::optional<std::string> path = dialog->SaveFileDialog(request);
    EXPECT_TRUE(*answered);
    EXPECT_EQ(refusal, "The path is longer than 500 characters.");
    EXPECT_EQ(path, std::optional<std::string>(longest.toStdString()));
}

TEST_F(ServicesTest, PauseRepaintsButTakesNoInput)
{
    auto dialog = CreateDialog(kSweep);
    QDialog* window = WindowOf(*dialog);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* edit = qobject_cast<QLineEdit*>(WidgetOf(*dialog, 1002));
    std::vector<QString> painted;
    struct PaintSpy : QObject {
        std::vector<QString>* painted;
        QLineEdit* edit;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) painted->push_back(edit->text());
            return false;
        }
    } spy;
    spy.painted = &painted;
    spy.edit = edit;
    edit->installEventFilter(&spy);

    QString typedDuringPause;
    dialog->On(4, Event::Clicked, [&] {
        dialog->SetText(1002, "100");  // shown during the pause although the handler still runs
        QCoreApplication::postEvent(edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5"));
        dialog->Pause(100);
        typedDuringPause = edit->text();
    });
    QTest::mouseClick(WidgetOf(*dialog, 4), Qt::LeftButton);
    edit->removeEventFilter(&spy);
    QApplication::processEvents();
    EXPECT_EQ(typedDuringPause, "100");
    EXPECT_EQ(edit->text(), "100");  // the key pressed during the pause was dropped
    EXPECT_NE(std::find(painted.begin(), painted.end(), "100"), painted.end());
}

TEST_F(ServicesTest, WindowMenuEntriesOpenFromTheContextMenuAndTheKeyboard)
{
    auto dialog = CreateDialog(kSweep);
    dialog->AppendMenuSeparator();
    dialog->AppendMenuEntry(16, "&About Vennic...");
    std::vector<int> commands;
    dialog->OnSystemCommand([&](int id) { commands.push_back(id); });
    QDialog* window = WindowOf(*dialog);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    QStringList entries;
    QAction* activeByMouse = nullptr;
    auto byMouse = driver::WhenPopup([&](QMenu* menu) {
        for (QAction* a : menu->actions()) entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QTest::qWait(50);
        activeByMouse = menu->activeAction();
        driver::TriggerMenuEntry(menu, "About Vennic...");
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), window->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(window, &click);
    EXPECT_TRUE(*byMouse);
    EXPECT_EQ(entries, QStringList({"&Close", "-", "&About Vennic..."}));

    EXPECT_EQ(activeByMouse, nullptr);  // a click chooses no entry

    // Opened by a key, the menu starts on its first entry, as a screen reader
    // needs to say anything of it.
    WidgetOf(*dialog, 1002)->setFocus();
    QString activeByKey;
    auto byKey = driver::WhenPopup([&](QMenu* menu) {
        QTest::qWait(50);
        activeByKey = menu->activeAction() ? menu->activeAction()->text() : QString();
        driver::TriggerMenuEntry(menu, "About Vennic...");
    });
    QTest::keyClick(WidgetOf(*dialog, 1002), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(*byKey);
    EXPECT_EQ(activeByKey, "&Close");
    EXPECT_EQ(commands, (std::vector<int>{16, 16}));

    auto closed = driver::WhenPopup([](QMenu* menu) { driver::TriggerMenuEntry(menu, "Close"); });
    int result = 0;
    auto run = driver::WhenModal([&](QWidget*) { QApplication::sendEvent(window, &click); });
    result = dialog->DoModal();
    EXPECT_TRUE(*run);
    EXPECT_TRUE(*closed);
    EXPECT_EQ(result, IdCancel);
}

// An entry with a key of its own shows it and tells it to a screen reader
// where AT-SPI has an accelerator ("<mnemonic>;<full path>;<accelerator>");
// the others keep Qt's own report.
TEST_F(ServicesTest, WindowMenuEntriesTellTheirKeysAsAccelerators)
{
    auto dialog = CreateDialog(kSweep);
    dialog->AppendMenuSeparator();
    dialog->AppendMenuEntry(16, "&About Vennic...");
    dialog->AppendMenuEntry(17, "Plot &Sweep...");
    dialog->AppendMenuEntry(18, "Copy Results");
    dialog->SetMenuEntryKey(17, "Ctrl+G", false);
    dialog->SetMenuEntryKey(18, "Ctrl+C", true);
    std::vector<int> commands;
    dialog->OnSystemCommand([&](int id) { commands.push_back(id); });
    QDialog* window = WindowOf(*dialog);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    // Each entry: its name, the key it shows, its key bindings, its accelerator.
    using Told = std::vector<std::string>;
    std::vector<Told> told;
    bool placed = true, focusedIsActive = true;
    auto opened = driver::WhenPopup([&](QMenu* menu) {
        QTest::qWait(50);
        // Read as the bridge reads them: each a child of the menu's interface.
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(menu);
        const QList<QAction*> actions = menu->actions();
        for (int i = 0; i < actions.size(); ++i) {
            QAction* a = actions[i];
            QAccessibleInterface* entry = list->child(i);
            if (a->isSeparator() || !entry || !entry->actionInterface()) continue;
            const QString press = QAccessibleActionInterface::pressAction();
            told.push_back({entry->text(QAccessible::Name).toStdString(), a->shortcut().toString().toStdString(),
                            entry->actionInterface()->keyBindingsForAction(press).join(u'|').toStdString(),
                            entry->text(QAccessible::Accelerator).toStdString()});
            EXPECT_EQ(entry->role(), QAccessible::MenuItem) << a->text().toStdString();
            EXPECT_EQ(entry->parent(), list);
            placed &= entry->rect() == menu->actionGeometry(a).translated(menu->mapToGlobal(QPoint(0, 0)));
            focusedIsActive &= entry->state().focused == (menu->activeAction() == a);
        }
        // Chosen through its accessible action, as a screen reader may.
        if (QAccessibleInterface* copy = list->child(static_cast<int>(actions.size()) - 1);
            copy && copy->actionInterface())
            copy->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        menu->close();
    });
    WidgetOf(*dialog, 1002)->setFocus();
    QTest::keyClick(WidgetOf(*dialog, 1002), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(*opened);
    EXPECT_EQ(told, (std::vector<Told>{{"Close", "", "", "Alt+C"},
                                       {"About Vennic...", "", "", "Alt+A"},
                                       {"Plot Sweep...", "Ctrl+G", "Alt+S;;Ctrl+G", "Ctrl+G"},
                                       {"Copy Results", "Ctrl+C", ";;Ctrl+C", "Ctrl+C"}}));
    EXPECT_TRUE(placed);
    EXPECT_TRUE(focusedIsActive);
    EXPECT_EQ(commands, (std::vector<int>{18}));
}

}  // namespace

// Under CTest a window test gets every variable of its environment, not the
// first alone: LeakSanitizer's list of Qt's own leaks comes after the
// platform. Run by hand without either, there is nothing to check.
TEST(TestEnvironment, EveryVariableReachesAWindowTest)
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform == nullptr) GTEST_SKIP() << "not run under CTest";
    const char* leaks = std::getenv("LSAN_OPTIONS");
    ASSERT_NE(leaks, nullptr);
    EXPECT_NE(std::string(leaks).find("lsan.supp"), std::string::npos) << leaks;
}
