#pragma once

#include <QTimer>
#include <functional>

// A window timer: while enabled it fires Timer every `interval` milliseconds.
class Timer {
public:
    Timer();
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int interval() const { return interval_; }
    void setInterval(int milliseconds);

    std::function<void()> onTimer;

private:
    void restart();

    QTimer timer_;
    bool enabled_ = false;
    int interval_ = 0;
};
