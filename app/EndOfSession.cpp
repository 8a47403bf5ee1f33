/*
 * Saves the settings however the program ends. SaveSettingsReporting does the save and reports a
 * failure as a box or a stderr line. Signals reach the GUI thread through a socket pair whose one
 * end the handler writes. ArmExitSave registers an atexit handler once, which saves from the state
 * it points at unless DisarmExitSave ran first.
 */
#include "app/EndOfSession.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <sys/socket.h>
#include <unistd.h>

#include "app/Dialogs.h"
#include "base/Text.h"

namespace {

// The handler writes [0] and the notifier reads [1]; -1 until a socket pair exists, which also
// makes a second install return at once.
int signalSockets[2] = {-1, -1};

void OnSignal(int) {
    // errno is restored so the interrupted code sees its own value. The write's result is ignored.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] ssize_t n = ::write(signalSockets[0], &byte, 1);
    errno = saved;
}

struct ExitSave {
    bool armed = false;
    bool registered = false;
    SettingsPlaces places;
    const GadgetState* state = nullptr;
};

ExitSave& State() {
    // Never destroyed: the exit handler may run after static destructors.
    static ExitSave* state = new ExitSave;
    return *state;
}

void SaveAtExit() {
    ExitSave& s = State();
    if (!s.armed || !s.state)
        return;
    // Cleared before saving, so a second run of the handler saves nothing.
    s.armed = false;
    try {
        SaveSettingsReporting(s.places, s.state->ToSave(), SaveReport::Stderr);
    } catch (...) {
        // Nothing may escape an exit handler; out of memory is all that is left.
    }
}

} // namespace

Status SaveSettingsReporting(const SettingsPlaces& places, const GadgetSettings& settings,
                             SaveReport report) {
    Status saved = SaveSettingsTo(places, settings);
    if (!saved) {
        if (report == SaveReport::Box)
            ShowError(QCoreApplication::translate("MoonWindow", "設定を保存できませんでした。") +
                      u'\n' + QString::fromUtf8(saved.Reason()));
        else
            std::fprintf(stderr, "qorva: %s\n", saved.Reason().c_str());
    }
    return saved;
}

void InstallSignalHandlers(std::function<void()> onSignal) {
    if (signalSockets[0] != -1)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0)
        return;
    // Owned by the application, so it goes with it at exit.
    auto* notifier =
        new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [onSignal = std::move(onSignal)] {
        char buf[16];
        // Up to 16 bytes a read, so signals close together may give one onSignal call.
        [[maybe_unused]] ssize_t n = ::read(signalSockets[1], buf, sizeof buf);
        onSignal();
    });
    struct sigaction sa {};
    sa.sa_handler = &OnSignal;
    sigemptyset(&sa.sa_mask);
    // SA_RESTART restarts system calls the signal interrupts instead of having them fail with
    // EINTR.
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGHUP, SIGINT})
        sigaction(sig, &sa, nullptr);
}

void ArmExitSave(const SettingsPlaces& places, const GadgetState& state) {
    ExitSave& s = State();
    s.places = places;
    s.state = &state;
    s.armed = true;
    // atexit gets one registration however often the save is armed.
    if (!s.registered) {
        std::atexit(&SaveAtExit);
        s.registered = true;
    }
}

void DisarmExitSave() {
    State().armed = false;
    // The pointer is cleared too, so the exit handler never reads a GadgetState that may be gone.
    State().state = nullptr;
}
