// A handler's figure ends where the user sees its result: at the end of the
// repaint it causes. A handler only marks the controls it writes as changed;
// Qt paints them later, from the update request it posts to the window, and
// hands the frame to the platform (under the offscreen platform, its image).
// RepaintedAction delivers that request after each action and counts the
// paint events, so that a benchmark can show the repaint took place. What a
// benchmark types into the entries before an action is painted first, with
// the clock stopped: that repaint is the typing's, not the handler's.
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

    // Paints what the benchmark typed before the next action, outside the
    // figure.
    void Typed(benchmark::State& state)
    {
        state.PauseTiming();
        QApplication::processEvents();
        paintsBefore_ = paints_;
        state.ResumeTiming();
    }

    // Paints what the last action changed, to the end of the frame.
    void FinishRepaint()
    {
        QApplication::processEvents();
        ++actions_;
        if (paints_ == paintsBefore_) ++unpainted_;
        actionPaints_ += paints_ - paintsBefore_;
        paintsBefore_ = paints_;
    }

    // The paint events per action as a counter (the action's own, not the
    // typing's); an error when an action was not repainted at all.
    void Report(benchmark::State& state) const
    {
        state.counters["paints_per_action"] = actions_ > 0 ? static_cast<double>(actionPaints_) / actions_ : 0.0;
        if (unpainted_ > 0) state.SkipWithError("an action was not repainted");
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
    long long paintsBefore_ = 0;  // paints_ when the action began
    long long actionPaints_ = 0;  // the actions' own paint events
    long long actions_ = 0;
    long long unpainted_ = 0;  // actions that painted nothing
};

}  // namespace vennic_bench
