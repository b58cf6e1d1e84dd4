// A handler's figure ends where the user sees its result: at the end of the
// repaint it causes. A handler only marks the controls it writes as changed;
// Qt paints them later, from the update request it posts to the window, and
// hands the frame to the platform (under the offscreen platform, its image).
// RepaintedAction delivers that request after each action and counts the
// paint events, so that a benchmark can show the repaint took place.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace vennic_bench {

class RepaintedAction : public QObject {
public:
    explicit RepaintedAction(QWidget* window) : window_(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~RepaintedAction() override { QCoreApplication::instance()->removeEventFilter(this); }

    // Paints what the last action changed, to the end of the frame.
    void FinishRepaint()
    {
        QApplication::processEvents();
        ++actions_;
    }

    // The paint events per action as a counter; an error when an action was
    // not repainted at all.
    void Report(benchmark::State& state) const
    {
        state.counters["paints_per_action"] = actions_ > 0 ? static_cast<double>(paints_) / actions_ : 0.0;
        if (actions_ > 0 && paints_ < actions_) state.SkipWithError("an action was not repainted");
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget == window_ || window_->isAncestorOf(widget)) ++paints_;
        }
        return false;
    }

private:
    QWidget* window_;
    long long paints_ = 0;
    long long actions_ = 0;
};

}  // namespace vennic_bench
