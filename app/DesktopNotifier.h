#pragma once
// Desktop notifications through the desktop's notification service
// (org.freedesktop.Notifications over the session bus). Nothing waits: each
// notification is sent asynchronously and given 2 s to be answered; without
// a bus or a service, or without an answer, one line goes to stderr and the
// gadget runs on.

#include <QImage>
#include <QObject>
#include <QString>

class DesktopNotifier {
public:
    static constexpr int kAnswerMilliseconds = 2000;

    // Replies arrive on the event loop of owner's thread and die with it.
    explicit DesktopNotifier(QObject* owner) : owner_(owner) {}

    // The picture goes as the image-data hint (RGBA, 8 bits a channel).
    void Send(const QString& summary, const QString& body, const QImage& picture);

private:
    QObject* owner_;
};
