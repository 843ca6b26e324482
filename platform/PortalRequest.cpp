#include "PortalRequest.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QMetaObject>

#include <atomic>

namespace platform {

namespace {

const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString kRequestPathStart = QStringLiteral("/org/freedesktop/portal/desktop/request/");
const QString kResponseSignal = QStringLiteral("Response");
const QString kCloseMethod = QStringLiteral("Close");

// Tokens differ for every request of the process, so a late answer to an earlier request never
// lands on the path of a later one.
QString nextHandleToken() {
    static std::atomic<unsigned> requests{0};
    return QStringLiteral("tonarik%1").arg(++requests);
}

// The path the portal gives a request: the caller's unique name without its ':' and with '_'
// for '.', then the token.
QString requestPathFor(const QDBusConnection& bus, const QString& token) {
    QString sender = bus.baseService();
    sender.remove(0, 1).replace(QLatin1Char('.'), QLatin1Char('_'));
    return kRequestPathStart + sender + QLatin1Char('/') + token;
}

} // namespace

PortalRequest::PortalRequest(const QDBusConnection& bus, QDBusMessage call, QVariantMap options,
                             std::chrono::milliseconds replyTimeout, QObject* parent)
    : QObject(parent)
    , m_bus(bus)
    , m_service(call.service()) {
    if (!m_bus.isConnected()) {
        failLater();
        return;
    }
    const QString token = nextHandleToken();
    follow(requestPathFor(m_bus, token));
    auto* watcher =
        new QDBusServiceWatcher(m_service, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            &PortalRequest::takeOwnerChange);
    options.insert(QStringLiteral("handle_token"), token);
    call << options;
    // The reply's receivers are set up before the call is sent, so the reply is handled in its
    // place among the signals that come with it.
    if (!m_bus.callWithCallback(call, this, SLOT(takeReply(QDBusMessage)),
                                SLOT(takeError(QDBusError)),
                                static_cast<int>(replyTimeout.count())))
        failLater();
}

PortalRequest::~PortalRequest() {
    stopFollowing();
}

void PortalRequest::close() {
    switch (m_state) {
    case State::Waiting:
        // A portal that takes the token has made the request's path from it before it
        // replies; one that does not names its own path in the reply, which is closed then.
        m_closedPath = m_requestPath;
        closeOnThePortal(m_closedPath);
        stopFollowing();
        m_state = State::Closing;
        return;
    case State::Following:
        closeOnThePortal(m_requestPath);
        break;
    case State::Closing:
        return;
    case State::Done:
        break;
    }
    finish();
    deleteLater();
}

void PortalRequest::takeReply(const QDBusMessage& reply) {
    const bool named = reply.signature() == QLatin1String("o");
    const QString handle =
        named ? reply.arguments().constFirst().value<QDBusObjectPath>().path() : QString();
    if (m_state == State::Closing) {
        if (named && handle != m_closedPath)
            closeOnThePortal(handle);
        finish();
        deleteLater();
        return;
    }
    if (m_state != State::Waiting)
        return;
    if (!named) {
        fail();
        return;
    }
    m_state = State::Following;
    if (handle != m_requestPath) {
        stopFollowing();
        follow(handle);
    }
}

void PortalRequest::takeError(const QDBusError&) {
    if (m_state == State::Closing) {
        finish();
        deleteLater();
    } else if (m_state == State::Waiting) {
        fail();
    }
}

void PortalRequest::takeResponse(const QDBusMessage& response) {
    // A Response handled after the request moved to another path was sent to the path that
    // it left, and is no answer to this request.
    if ((m_state != State::Waiting && m_state != State::Following) ||
        response.path() != m_requestPath)
        return;
    if (response.signature() != QLatin1String("ua{sv}")) {
        fail();
        return;
    }
    finish();
    const QList<QVariant> arguments = response.arguments();
    emit answered(arguments.at(0).toUInt(), qdbus_cast<QVariantMap>(arguments.at(1)));
}

void PortalRequest::takeOwnerChange(const QString&, const QString& oldOwner, const QString&) {
    // A portal started by the call itself comes onto the bus: that is no loss.
    if (oldOwner.isEmpty())
        return;
    switch (m_state) {
    case State::Waiting:
    case State::Following:
        finish();
        emit portalLost();
        return;
    case State::Closing:
        finish();
        deleteLater();
        return;
    case State::Done:
        return;
    }
}

void PortalRequest::follow(const QString& requestPath) {
    // No sender is named: the path is this connection's own, and naming the portal's
    // well-known name would make Qt ask the bus for its owner, a call that waits.
    m_requestPath = requestPath;
    m_bus.connect(QString(), m_requestPath, kRequestInterface, kResponseSignal, this,
                  SLOT(takeResponse(QDBusMessage)));
}

void PortalRequest::stopFollowing() {
    if (m_requestPath.isEmpty())
        return;
    m_bus.disconnect(QString(), m_requestPath, kRequestInterface, kResponseSignal, this,
                     SLOT(takeResponse(QDBusMessage)));
    m_requestPath.clear();
}

void PortalRequest::closeOnThePortal(const QString& requestPath) {
    QDBusMessage close =
        QDBusMessage::createMethodCall(m_service, requestPath, kRequestInterface, kCloseMethod);
    // Closing never starts a portal that is not there; its reply is of no interest.
    close.setAutoStartService(false);
    m_bus.send(close);
}

void PortalRequest::finish() {
    m_state = State::Done;
    stopFollowing();
}

void PortalRequest::failLater() {
    // As an error reply would come: never inside the constructor.
    QMetaObject::invokeMethod(
        this, [this] { takeError(QDBusError()); }, Qt::QueuedConnection);
}

void PortalRequest::fail() {
    finish();
    emit failed();
}

} // namespace platform
