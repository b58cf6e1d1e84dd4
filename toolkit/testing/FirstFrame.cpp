#include "toolkit/testing/FirstFrame.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

namespace first_frame {

namespace {

class FrameWatch : public QObject {
public:
    FrameWatch(std::function<void(const Frame&)> done, std::function<void(const Unfinished&)> unfinished, int limitMs)
        : done_(std::move(done)), unfinished_(std::move(unfinished))
    {
        QTimer::singleShot(limitMs, this, [this, limitMs] { GiveUp(limitMs); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (finished_) return false;
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            NotePaint(static_cast<QWidget*>(watched));
            return false;
        }
        // The repaint manager's pass runs inside the window's expose or update
        // request: handled here, so that its end is seen.
        const bool pass = event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest;
        if (!pass || depth_ > 0 || !(watched->isWindowType() || watched->isWidgetType())) return false;
        ++depth_;
        passStartNs_ = MonotonicNs();
        watched->event(event);
        --depth_;
        EndPass(MonotonicNs());
        return true;
    }

private:
    void NotePaint(QWidget* widget)
    {
        const long long now = MonotonicNs();
        if (dialog_ == nullptr && widget->isWindow() && qobject_cast<QDialog*>(widget) != nullptr) dialog_ = widget;
        if (dialog_ == nullptr || (widget != dialog_ && !dialog_->isAncestorOf(widget))) return;
        CloseShare(now);
        if (frame_.paints == 0) frame_.passStartNs = passStartNs_;
        ++frame_.paints;
        painted_.insert(widget);
        current_ = widget->metaObject()->className();
        currentSinceNs_ = now;
        ++shares_[current_].paints;
    }

    void CloseShare(long long now)
    {
        if (!current_.empty()) shares_[current_].ms += static_cast<double>(now - currentSinceNs_) / 1e6;
        current_.clear();
    }

    // The controls of the dialog that show and have not painted yet.
    QList<QWidget*> Unpainted() const
    {
        QList<QWidget*> unpainted;
        for (QWidget* control : dialog_->findChildren<QWidget*>())
            if (!control->isWindow() && control->isVisible() && !control->visibleRegion().isEmpty() &&
                !painted_.contains(control))
                unpainted.append(control);
        return unpainted;
    }

    // The dialog and every control of it that shows have painted.
    bool Complete() const { return dialog_ != nullptr && painted_.contains(dialog_) && Unpainted().isEmpty(); }

    // A control as a reader of the probe's error tells it: its class and,
    // where it has one, its name or text.
    static std::string Described(const QWidget* control)
    {
        std::string described = control->metaObject()->className();
        QString name = control->accessibleName();
        if (name.isEmpty()) name = control->property("text").toString();
        if (!name.isEmpty()) described += " \"" + name.toStdString() + '"';
        return described;
    }

    void GiveUp(int limitMs)
    {
        if (finished_) return;
        finished_ = true;
        Unfinished unfinished{limitMs, dialog_ != nullptr, {}};
        if (dialog_ != nullptr) {
            if (!painted_.contains(dialog_)) unfinished.unpainted.push_back(Described(dialog_));
            for (const QWidget* control : Unpainted()) unfinished.unpainted.push_back(Described(control));
        }
        unfinished_(unfinished);
    }

    void EndPass(long long now)
    {
        CloseShare(now);
        if (!Complete()) return;
        finished_ = true;
        frame_.passEndNs = now;
        for (const auto& [name, share] : shares_) frame_.byClass.push_back({name, share.paints, share.ms});
        done_(frame_);
    }

    std::function<void(const Frame&)> done_;
    std::function<void(const Unfinished&)> unfinished_;
    bool finished_ = false;
    int depth_ = 0;
    long long passStartNs_ = 0;
    QPointer<QWidget> dialog_;
    QSet<QWidget*> painted_;
    Frame frame_;
    std::string current_;  // the class of the widget that paints now
    long long currentSinceNs_ = 0;
    std::map<std::string, ClassShare> shares_;
};

}  // namespace

void Watch(std::function<void(const Frame&)> done, std::function<void(const Unfinished&)> unfinished, int limitMs)
{
    // Owned by the application object: a program may make a short-lived
    // QCoreApplication first (to answer its command line), and every
    // application object made gets a watch of its own.
    QCoreApplication* application = QCoreApplication::instance();
    auto* watch = new FrameWatch(std::move(done), std::move(unfinished), limitMs);
    watch->setParent(application);
    application->installEventFilter(watch);
}

}  // namespace first_frame
