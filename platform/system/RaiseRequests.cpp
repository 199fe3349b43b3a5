#include "platform/system/RaiseRequests.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <unistd.h>

namespace {
constexpr char Request[] = "raise\n";
constexpr char Answer[] = "raised\n";
// A copy that holds the folder's lock but does not listen yet is a moment away from it.
constexpr int ConnectAttempts = 5;
constexpr int ConnectPauseMs = 20;
// A copy still building its windows answers once its event loop runs.
constexpr int AnswerWaitMs = 5000;

// Two paths to one folder name one socket; another user's copy in the same folder is another.
QString SocketName()
{
    const QByteArray folder = QDir::current().canonicalPath().toUtf8();
    const QByteArray digest = QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(32);
    return QStringLiteral("quillmere-%1-%2").arg(getuid()).arg(QString::fromLatin1(digest));
}
}

TRaiseListener::TRaiseListener(std::function<void()> onRaise)
    : server_(std::make_unique<QLocalServer>())
    , onRaise_(std::move(onRaise))
{
    server_->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    if (!server_->listen(SocketName()))
        return;
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
        while (QLocalSocket* caller = server_->nextPendingConnection()) {
            QObject::connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
            QObject::connect(caller, &QLocalSocket::readyRead, caller, [this, caller] {
                if (!caller->canReadLine())
                    return;
                if (caller->readLine() == Request) {
                    onRaise_();
                    caller->write(Answer);
                }
                caller->disconnectFromServer();
            });
        }
    });
}

TRaiseListener::~TRaiseListener() = default;

bool AskRunningCopyToRaise()
{
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    for (int attempt = 0; attempt < ConnectAttempts; ++attempt) {
        socket.connectToServer(SocketName());
        if (socket.waitForConnected(ConnectPauseMs))
            break;
        QThread::msleep(ConnectPauseMs);
    }
    if (socket.state() != QLocalSocket::ConnectedState)
        return false;
    socket.write(Request);
    if (!socket.waitForBytesWritten(AnswerWaitMs))
        return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(AnswerWaitMs))
            return false;
    }
    return socket.readLine() == Answer;
}
