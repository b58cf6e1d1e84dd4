#include "toolkit/QtDialog.h"
#include "toolkit/Toolkit.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QSocketNotifier>
#include <QVBoxLayout>
#include <QWidget>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace toolkit {

namespace {

// The C standard output redirected into a pipe whose lines a text window shows.
class CapturedOutput final : public TextOutput {
public:
    explicit CapturedOutput(QPlainTextEdit* view) : view_(view)
    {
        std::fflush(stdout);
        int fds[2];
        if (::pipe(fds) != 0) return;
        saved_ = ::dup(STDOUT_FILENO);
        if (saved_ < 0 || ::dup2(fds[1], STDOUT_FILENO) < 0) {
            ::close(fds[0]);
            ::close(fds[1]);
            if (saved_ >= 0) ::close(saved_);
            saved_ = -1;
            return;
        }
        ::close(fds[1]);
        read_ = fds[0];
        ::fcntl(read_, F_SETFL, ::fcntl(read_, F_GETFL) | O_NONBLOCK);
        std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);  // each line reaches the window when it ends
        notifier_ = new QSocketNotifier(read_, QSocketNotifier::Read, view_);
        QObject::connect(notifier_, &QSocketNotifier::activated, view_, [this] { Drain(); });
    }

    ~CapturedOutput() override
    {
        if (read_ < 0) return;
        Drain();
        delete notifier_;
        std::fflush(stdout);
        ::dup2(saved_, STDOUT_FILENO);
        ::close(saved_);
        ::close(read_);
    }

    void WriteLine(const std::string& text) override
    {
        if (read_ < 0) {
            Show(text + "\n");
            return;
        }
        std::fputs(text.c_str(), stdout);
        std::fputc('\n', stdout);
        Drain();
    }

    std::string Text() const override
    {
        const_cast<CapturedOutput*>(this)->Drain();
        return text_;
    }

private:
    void Drain()
    {
        std::fflush(stdout);
        if (read_ < 0) return;
        char buf[4096];
        for (;;) {
            const ssize_t n = ::read(read_, buf, sizeof buf);
            if (n > 0) {
                Show(std::string(buf, static_cast<std::size_t>(n)));
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            break;
        }
    }

    void Show(const std::string& chunk)
    {
        text_ += chunk;
        view_->moveCursor(QTextCursor::End);
        view_->insertPlainText(QString::fromLocal8Bit(chunk.data(), static_cast<qsizetype>(chunk.size())));
        view_->ensureCursorVisible();
    }

    QPlainTextEdit* view_;
    QSocketNotifier* notifier_ = nullptr;
    int saved_ = -1;
    int read_ = -1;
    std::string text_;
};

}  // namespace

struct FrameWindow::Impl {
    QWidget window;
    QPlainTextEdit* view = nullptr;
    std::unique_ptr<CapturedOutput> output;
};

FrameWindow::FrameWindow(const std::string& title, int x, int y, int width, int height)
    : impl_(std::make_unique<Impl>())
{
    QWidget& w = impl_->window;
    w.setWindowTitle(QString::fromStdString(title));
    auto* layout = new QVBoxLayout(&w);
    layout->setContentsMargins(0, 0, 0, 0);
    impl_->view = new QPlainTextEdit(&w);
    impl_->view->setReadOnly(true);
    impl_->view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    impl_->view->setAccessibleName(QStringLiteral("Standard output"));
    layout->addWidget(impl_->view);
    w.move(x, y);
    w.resize(width, height);
    impl_->output = std::make_unique<CapturedOutput>(impl_->view);
    w.show();
}

FrameWindow::~FrameWindow()
{
    impl_->output.reset();
    impl_->window.close();
}

TextOutput& FrameWindow::StandardOutput() { return *impl_->output; }

std::unique_ptr<Dialog> FrameWindow::LoadDialog(const std::vector<DialogTemplate>& table, int id)
{
    const DialogTemplate* t = FindTemplate(table, id);
    return t ? MakeQtDialog(*t, &impl_->window, nullptr) : nullptr;
}

}  // namespace toolkit
