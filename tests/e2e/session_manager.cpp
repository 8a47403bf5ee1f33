// A stand-in X session manager for the end-to-end tests: it speaks XSMP to
// one client through libSM/libICE and asks it to save when told to.
//
// It listens on a local socket only and prints one line per event on stdout:
//   listening <network id>       put it in SESSION_MANAGER for the client
//   registered <client id>
//   save-yourself                 sent on SIGUSR1: a log-off's save (save type
//                                 Both, shutdown, no interaction)
//   save-yourself-done <0|1>
//   shutdown-cancelled            the log-off is called off; the client runs on
//   closed
// It ends when the client closes its connection, or on SIGTERM/SIGINT.

#include <X11/ICE/ICElib.h>
#include <X11/ICE/ICEutil.h>
#include <X11/SM/SMlib.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/signalfd.h>
#include <unistd.h>
#include <vector>

namespace {

SmsConn client = nullptr;
IceConn clientIce = nullptr;
bool registered = false;
bool done = false;

void Report(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Only peers on this machine's local sockets are let in.
Bool LocalPeersOnly(char* hostName) {
    return hostName && std::strncmp(hostName, "local/", 6) == 0 ? True : False;
}

Status RegisterClient(SmsConn conn, SmPointer, char* previousId) {
    std::free(previousId);
    char* id = SmsGenerateClientID(conn);
    if (!id || !SmsRegisterClientReply(conn, id)) {
        std::free(id);
        return 0;
    }
    registered = true;
    Report(std::string("registered ") + id);
    std::free(id);
    return 1;
}

void InteractRequest(SmsConn conn, SmPointer, int) {
    // Interaction was not offered; let it go at once rather than hang.
    SmsInteract(conn);
}

void InteractDone(SmsConn, SmPointer, Bool) {}

void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

void SaveYourselfPhase2Request(SmsConn conn, SmPointer) {
    SmsSaveYourselfPhase2(conn);
}

void SaveYourselfDone(SmsConn conn, SmPointer, Bool success) {
    Report(std::string("save-yourself-done ") + (success ? "1" : "0"));
    SmsShutdownCancelled(conn);
    Report("shutdown-cancelled");
}

void CloseConnection(SmsConn conn, SmPointer, int count, char** reasons) {
    SmFreeReasons(count, reasons);
    IceConn ice = SmsGetIceConnection(conn);
    SmsCleanUp(conn);
    IceSetShutdownNegotiation(ice, False);
    IceCloseConnection(ice);
    client = nullptr;
    clientIce = nullptr;
    registered = false;
    Report("closed");
    done = true;
}

void SetProperties(SmsConn, SmPointer, int count, SmProp** props) {
    for (int i = 0; i < count; ++i)
        SmFreeProperty(props[i]);
    std::free(props);
}

void DeleteProperties(SmsConn, SmPointer, int count, char** names) {
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}

void GetProperties(SmsConn conn, SmPointer) {
    SmsReturnProperties(conn, 0, nullptr);
}

Status NewClient(SmsConn conn, SmPointer, unsigned long* mask, SmsCallbacks* cb,
                 char** failureReason) {
    if (client) {
        const char reason[] = "this stand-in serves one client";
        *failureReason = static_cast<char*>(std::malloc(sizeof reason));
        if (*failureReason)
            std::memcpy(*failureReason, reason, sizeof reason);
        return 0;
    }
    client = conn;
    std::memset(cb, 0, sizeof *cb);
    cb->register_client.callback = RegisterClient;
    cb->interact_request.callback = InteractRequest;
    cb->interact_done.callback = InteractDone;
    cb->save_yourself_request.callback = SaveYourselfRequest;
    cb->save_yourself_phase2_request.callback = SaveYourselfPhase2Request;
    cb->save_yourself_done.callback = SaveYourselfDone;
    cb->close_connection.callback = CloseConnection;
    cb->set_properties.callback = SetProperties;
    cb->delete_properties.callback = DeleteProperties;
    cb->get_properties.callback = GetProperties;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
            SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask |
            SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
    return 1;
}

// A client that goes away is reported, not a reason for the library to end
// this process.
void IgnoreIoError(IceConn) {}

} // namespace

int main() {
    sigset_t signals;
    sigemptyset(&signals);
    for (int sig : {SIGUSR1, SIGTERM, SIGINT})
        sigaddset(&signals, sig);
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    const int signalFd = signalfd(-1, &signals, SFD_CLOEXEC);
    if (signalFd < 0) {
        std::perror("session_manager: signalfd");
        return 2;
    }

    IceSetIOErrorHandler(IgnoreIoError);
    char error[256] = "";
    if (!SmsInitialize("qorva-tests", "1", NewClient, nullptr, LocalPeersOnly, sizeof error,
                       error)) {
        std::fprintf(stderr, "session_manager: SmsInitialize: %s\n", error);
        return 2;
    }
    int count = 0;
    IceListenObj* listeners = nullptr;
    if (!IceListenForConnections(&count, &listeners, sizeof error, error)) {
        std::fprintf(stderr, "session_manager: IceListenForConnections: %s\n", error);
        return 2;
    }
    // Clients are told of the local sockets only, and only those are served.
    std::vector<IceListenObj> local;
    std::string networkIds;
    for (int i = 0; i < count; ++i) {
        IceSetHostBasedAuthProc(listeners[i], LocalPeersOnly);
        char* id = IceGetListenConnectionString(listeners[i]);
        if (id && std::strncmp(id, "local/", 6) == 0) {
            local.push_back(listeners[i]);
            networkIds += (networkIds.empty() ? "" : ",") + std::string(id);
        }
        std::free(id);
    }
    if (local.empty()) {
        std::fprintf(stderr, "session_manager: no local socket to listen on\n");
        return 2;
    }
    Report("listening " + networkIds);

    int status = 0;
    while (!done) {
        std::vector<pollfd> fds{{signalFd, POLLIN, 0}};
        for (IceListenObj l : local)
            fds.push_back({IceGetListenConnectionNumber(l), POLLIN, 0});
        if (clientIce)
            fds.push_back({IceConnectionNumber(clientIce), POLLIN, 0});
        if (poll(fds.data(), fds.size(), -1) < 0)
            continue;
        if (fds[0].revents & POLLIN) {
            signalfd_siginfo info{};
            if (read(signalFd, &info, sizeof info) == sizeof info) {
                if (info.ssi_signo != SIGUSR1)
                    break;
                if (client && registered) {
                    // A log-off: the client commits its data (Both includes
                    // Global) and may not ask the user anything.
                    SmsSaveYourself(client, SmSaveBoth, True, SmInteractStyleNone, False);
                    Report("save-yourself");
                } else {
                    Report("no client");
                }
            }
        }
        for (size_t i = 0; i < local.size(); ++i) {
            if (!(fds[i + 1].revents & POLLIN) || clientIce)
                continue;
            IceAcceptStatus accept;
            IceConn ice = IceAcceptConnection(local[i], &accept);
            if (!ice || accept != IceAcceptSuccess)
                continue;
            // The connection set-up and XSMP's own run to completion here.
            while (IceConnectionStatus(ice) == IceConnectPending)
                if (IceProcessMessages(ice, nullptr, nullptr) == IceProcessMessagesIOError)
                    break;
            if (IceConnectionStatus(ice) != IceConnectAccepted) {
                IceSetShutdownNegotiation(ice, False);
                IceCloseConnection(ice);
                continue;
            }
            clientIce = ice;
        }
        if (clientIce && fds.back().fd == IceConnectionNumber(clientIce) &&
            (fds.back().revents & (POLLIN | POLLHUP | POLLERR))) {
            if (IceProcessMessages(clientIce, nullptr, nullptr) == IceProcessMessagesIOError) {
                if (client)
                    SmsCleanUp(client);
                IceSetShutdownNegotiation(clientIce, False);
                IceCloseConnection(clientIce);
                client = nullptr;
                clientIce = nullptr;
                registered = false;
                Report("lost");
                status = 1;
                done = true;
            }
        }
    }
    IceFreeListenObjs(count, listeners);
    return status;
}
