// The modal run of a dialog and the modal services it offers: the message
// box, the save-file dialog and the pause that takes no input.

#include "toolkit/Toolkit.h"
#include "toolkit/qt/DialogImpl.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace toolkit {

namespace {

std::function<void(const std::string&)>& MessageBoxSeam()
{
    static std::function<void(const std::string&)> seam;
    return seam;
}

std::function<std::optional<SaveFileChoice>(const SaveFileRequest&)>& SaveFileSeam()
{
    static std::function<std::optional<SaveFileChoice>(const SaveFileRequest&)> seam;
    return seam;
}


}  // namespace

int QtDialog::DoModal()
{
    ended_ = false;
    result_ = IdCancel;
    FlushAll();
    ++depth_;
    UpdateData(false);
    if (init_) init_();
    --depth_;
    Flush();
    if (ended_) return result_;
    if (window_->isVisible()) window_->hide();  // a shown window would not become modal
    // The focus starts on the first control of the Tab order, as the template
    // has it; Qt would move it to a default button when that is a push button.
    if (!window_->focusWidget()) {
        for (const Control& c : controls_) {
            if (c.widget->focusPolicy() == Qt::StrongFocus && c.widget->isEnabled()) {
                c.widget->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    const int r = window_->exec();
    return ended_ ? result_ : r;
}

void QtDialog::EndDialog(int result)
{
    result_ = result;
    ended_ = true;
    if (window_->isVisible()) window_->done(result);
}

void QtDialog::OnOK()
{
    if (UpdateData(true)) EndDialog(IdOk);
}

void QtDialog::MessageBox(const std::string& text, MessageKind kind)
{
    FlushAll();
    if (MessageBoxSeam()) {
        MessageBoxSeam()(text);
        return;
    }
    QMessageBox box(kind == MessageKind::Information ? QMessageBox::Information : QMessageBox::Warning,
                    QCoreApplication::applicationName(), ToQt(text), QMessageBox::Ok, window_);
    box.exec();
    // The window the message was about takes the keys again, with its focus
    // where it was, also where no window manager hands them back. An entry
    // that takes the focus back has its text selected, as Tab leaves it, so a
    // screen reader reads it whole.
    if (!window_ || !window_->isVisible()) return;
    if (auto* entry = qobject_cast<QLineEdit*>(window_->focusWidget())) entry->selectAll();
    window_->activateWindow();
}

std::optional<SaveFileChoice> QtDialog::ChooseSaveFile(const SaveFileRequest& request)
{
    FlushAll();
    if (SaveFileSeam()) return SaveFileSeam()(request);

    // Qt's own dialog, the same on every desktop and answerable by a test.
    const QString folder = QDir(ToQt(request.initialFolder)).exists() && !request.initialFolder.empty()
                               ? ToQt(request.initialFolder)
                               : QDir::currentPath();
    QFileDialog dialog(window_, ToQt(request.title), folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    std::vector<SaveFileType> types{{request.fileTypeLabel, request.fileTypePattern, request.defaultExtension}};
    types.insert(types.end(), request.moreFileTypes.begin(), request.moreFileTypes.end());
    QStringList filters;
    for (const SaveFileType& type : types) {
        const QString pattern = type.pattern.empty() ? QStringLiteral("*") : ToQt(type.pattern);
        filters << ToQt(type.label) + QStringLiteral(" (") + pattern + QStringLiteral(")");
    }
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.front());
    dialog.setDefaultSuffix(ToQt(types.front().extension));
    // A name typed without an extension gets the chosen type's.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        const qsizetype index = filters.indexOf(filter);
        if (index >= 0) dialog.setDefaultSuffix(ToQt(types[static_cast<std::size_t>(index)].extension));
    });
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmReplace);
    if (!request.initialName.empty()) dialog.selectFile(ToQt(request.initialName));
    while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        const std::string path = ToStd(QDir::toNativeSeparators(dialog.selectedFiles().front()));
        const qsizetype type = std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter()));
        if (path.size() <= request.pathCapacity) return SaveFileChoice(path, static_cast<std::size_t>(type));
        QMessageBox::warning(&dialog, QCoreApplication::applicationName(),
                             QStringLiteral("The path is longer than %1 characters.").arg(request.pathCapacity));
    }
    return std::nullopt;
}

void QtDialog::Pause(int ms)
{
    FlushAll();
    // Input that arrives meanwhile is dropped, not kept for later: a click on a
    // busy window must not act once it is free again.
    EventHook dropInput(nullptr, [](QEvent* e) {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::InputMethod: return true;
        default: return false;
        }
    });
    QCoreApplication::instance()->installEventFilter(&dropInput);
    QEventLoop loop;
    QTimer::singleShot(std::max(0, ms), &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::instance()->removeEventFilter(&dropInput);
}


void SetMessageBoxSeam(std::function<void(const std::string&)> seam) { MessageBoxSeam() = std::move(seam); }

void SetSaveFileSeam(std::function<std::optional<SaveFileChoice>(const SaveFileRequest&)> seam)
{
    SaveFileSeam() = std::move(seam);
}

}  // namespace toolkit
