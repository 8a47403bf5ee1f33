#pragma once
// A repeating timer whose ticks arrive on the GUI thread. The clock depends on
// this interface only, so tests drive its ticks by hand.

#include <functional>

class Timer {
public:
    virtual ~Timer() = default;
    virtual void SetInterval(int milliseconds) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetOnTimer(std::function<void()> handler) = 0;
};
