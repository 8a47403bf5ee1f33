/*
 * Sends one desktop notification as an asynchronous Notify call on the session bus, with an
 * optional picture marshalled as the image-data hint. Send checks the bus, registers the ImageData
 * type once, builds the call, and hands the pending reply to a watcher owned by owner_. Both a
 * missing bus and an error reply end as one stderr line from SayFailed.
 */
#include "app/DesktopNotifier.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QVariantMap>
#include <cstdio>

#include "base/Text.h"

namespace {

// The image-data hint: (iiibiiay) width, height, row stride, alpha, bits
// per sample, channels, the pixels.
struct ImageData {
    // Send always converts to RGBA8888, so the fixed fields written below (alpha, 8 bits, 4
    // channels) match these bytes.
    QImage image; // RGBA8888
};

QDBusArgument& operator<<(QDBusArgument& a, const ImageData& d) {
    const QImage& i = d.image;
    a.beginStructure();
    // The array is sizeInBytes long, so it holds every row with any padding the stride adds.
    a << i.width() << i.height() << int(i.bytesPerLine()) << true << 8 << 4
      << QByteArray(reinterpret_cast<const char*>(i.constBits()), i.sizeInBytes());
    a.endStructure();
    return a;
}

// The D-Bus type registration needs both operators; reading leaves the value untouched.
const QDBusArgument& operator>>(const QDBusArgument& a, ImageData&) {
    return a; // only sent
}

void SayFailed(const QString& summary, const QString& why) {
    std::fprintf(stderr, "qorva: the notification \"%s\" was not shown: %s\n",
                 EscapeControls(summary.toStdString()).c_str(),
                 EscapeControls(why.toStdString()).c_str());
}

} // namespace

Q_DECLARE_METATYPE(ImageData)

void DesktopNotifier::Send(const QString& summary, const QString& body, const QImage& picture) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        SayFailed(summary, QStringLiteral("no session bus (") + bus.lastError().message() + ')');
        return;
    }
    // A function-local static, so the type is registered once, on the first Send, before any
    // ImageData goes into a QVariant.
    static const QMetaType registered = qDBusRegisterMetaType<ImageData>();
    (void)registered;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("qorva"));
    if (!picture.isNull())
        hints.insert(
            QStringLiteral("image-data"),
            QVariant::fromValue(ImageData{picture.convertToFormat(QImage::Format_RGBA8888)}));
    // Notify's arguments in order: app name, replaces id 0 (a new notification), no icon, summary,
    // body, no actions, hints, and -1 for the server's default timeout.
    call << QStringLiteral("Qorva") << 0u << QString() << summary << body << QStringList() << hints
         << -1;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kAnswerMilliseconds), owner_);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, owner_,
                     [summary](QDBusPendingCallWatcher* w) {
                         if (w->isError())
                             SayFailed(summary, w->error().message());
                         // deleteLater, because the watcher is still emitting finished here.
                         w->deleteLater();
                     });
}
