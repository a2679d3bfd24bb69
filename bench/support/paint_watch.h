#pragma once

#include <QApplication>
#include <QEvent>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

// Watches a starting process: once `windows` top-level windows have painted, it prints the peak resident
// memory in kilobytes and ends the process at once, so that whoever started it can time it to that line.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(qsizetype windows) : windows_(windows) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Paint || !widget || painted_.size() >= windows_)
            return false;
        painted_.insert(widget->window());
        if (painted_.size() == windows_)
            QTimer::singleShot(0, [] {
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("%ld\n", usage.ru_maxrss);
                std::fflush(stdout);
                std::_Exit(0);
            });
        return false;
    }

private:
    qsizetype windows_;
    QSet<const QWidget*> painted_;
};
