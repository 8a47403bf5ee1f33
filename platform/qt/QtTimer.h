#pragma once
// Timer on a QTimer: ticks arrive through the event loop on the GUI thread.

#include <QTimer>

#include "clock/Timer.h"

class QtTimer : public Timer {
public:
    QtTimer();
    void SetInterval(int milliseconds) override;
    void SetEnabled(bool enabled) override;
    void SetOnTimer(std::function<void()> handler) override;

private:
    QTimer timer_;
    std::function<void()> handler_;
};
