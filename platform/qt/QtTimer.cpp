/*
 * Adapts QTimer to the Timer interface: each timeout calls the handler stored by SetOnTimer, when
 * one is set, through the event loop.
 */
#include "platform/qt/QtTimer.h"

QtTimer::QtTimer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (handler_)
            handler_();
    });
}

void QtTimer::SetInterval(int milliseconds) {
    timer_.setInterval(milliseconds);
}

void QtTimer::SetEnabled(bool enabled) {
    if (enabled)
        timer_.start();
    else
        timer_.stop();
}

void QtTimer::SetOnTimer(std::function<void()> handler) {
    handler_ = std::move(handler);
}
