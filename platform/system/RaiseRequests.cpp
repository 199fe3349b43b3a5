#include "platform/system/RaiseRequests.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSocketNotifier>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

namespace {
constexpr char Request[] = "raise\n";
constexpr char Answer[] = "raised\n";
// A copy that holds the folder's lock but does not listen yet is a moment away from it.
constexpr int ConnectAttempts = 5;
constexpr std::chrono::milliseconds ConnectPause{20};
// A copy still building its windows answers once its event loop runs.
constexpr int AnswerWaitMs = 5000;
// A request or an answer is one short line; anything longer is neither.
constexpr std::size_t LongestLine = 16;

// Two paths to one folder name one socket; another user's copy in the same folder is another.
struct SocketAddress {
    sockaddr_un Address{};
    socklen_t Length = 0;
};

SocketAddress SocketName()
{
    const QByteArray folder = QDir::current().canonicalPath().toUtf8();
    const QByteArray digest = QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(32);
    const std::string name = "quillmere-" + std::to_string(getuid()) + "-" + digest.toStdString();
    SocketAddress socket;
    socket.Address.sun_family = AF_UNIX;
    // A name that starts with a zero byte is abstract; its length, not a terminator, ends it.
    std::memcpy(socket.Address.sun_path + 1, name.data(), name.size());
    socket.Length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return socket;
}

// Reads up to and with the first line feed; false when the peer closes, fails or says too much
// first. A socket that would block leaves the line unfinished and returns true.
bool ReadLine(int socket, std::string& line)
{
    char byte = 0;
    while (line.empty() || line.back() != '\n') {
        const ssize_t got = recv(socket, &byte, 1, MSG_DONTWAIT);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK;
        if (got == 0 || line.size() == LongestLine)
            return false;
        line.push_back(byte);
    }
    return true;
}

// One caller's connection: it reads the request line, answers it and closes.
class RaiseCall : public QSocketNotifier {
public:
    RaiseCall(int socket, const std::function<void()>& onRaise, QObject* parent)
        : QSocketNotifier(socket, QSocketNotifier::Read, parent)
        , socket_(socket)
    {
        connect(this, &QSocketNotifier::activated, this, [this, &onRaise] { Read(onRaise); });
    }
    ~RaiseCall() override { close(socket_); }

private:
    void Read(const std::function<void()>& onRaise)
    {
        const bool open = ReadLine(socket_, line_);
        if (open && (line_.empty() || line_.back() != '\n'))
            return;
        // The handler may run an event loop of its own (a message box): the caller is done with.
        setEnabled(false);
        if (line_ == Request) {
            onRaise();
            // The answer fits the empty buffer of a new connection: it never waits.
            send(socket_, Answer, sizeof Answer - 1, MSG_DONTWAIT | MSG_NOSIGNAL);
        }
        deleteLater();
    }

    int socket_;
    std::string line_;
};

// A connected socket to the copy listening for the current folder, or -1.
int ConnectToRunningCopy()
{
    const SocketAddress name = SocketName();
    for (int attempt = 0; attempt < ConnectAttempts; ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(ConnectPause);
        const int caller = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (caller < 0)
            return -1;
        if (connect(caller, reinterpret_cast<const sockaddr*>(&name.Address), name.Length) == 0)
            return caller;
        close(caller);
    }
    return -1;
}

// The answer line, waited for as long as a copy still starting may take; empty when none came.
std::string ReadAnswer(int caller)
{
    std::string answer;
    pollfd ready{caller, POLLIN, 0};
    while (answer.empty() || answer.back() != '\n') {
        const int result = poll(&ready, 1, AnswerWaitMs);
        if (result < 0 && errno == EINTR)
            continue;
        if (result <= 0 || !ReadLine(caller, answer))
            return {};
    }
    return answer;
}
}

TRaiseListener::TRaiseListener(std::function<void()> onRaise)
    : onRaise_(std::move(onRaise))
{
    const SocketAddress name = SocketName();
    socket_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket_ < 0)
        return;
    if (bind(socket_, reinterpret_cast<const sockaddr*>(&name.Address), name.Length) != 0
        || listen(socket_, SOMAXCONN) != 0) {
        close(socket_);
        socket_ = -1;
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(socket_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { AcceptCallers(); });
}

TRaiseListener::~TRaiseListener()
{
    notifier_.reset();
    if (socket_ >= 0)
        close(socket_);
}

void TRaiseListener::AcceptCallers()
{
    for (;;) {
        const int caller = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (caller < 0 && errno == EINTR)
            continue;
        if (caller < 0)
            return;
        new RaiseCall(caller, onRaise_, notifier_.get());
    }
}

bool AskRunningCopyToRaise()
{
    const int caller = ConnectToRunningCopy();
    if (caller < 0)
        return false;
    const bool asked = send(caller, Request, sizeof Request - 1, MSG_NOSIGNAL) == sizeof Request - 1;
    const bool raised = asked && ReadAnswer(caller) == Answer;
    close(caller);
    return raised;
}
