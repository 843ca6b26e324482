#include "PortalColorPicker.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QMetaObject>
#include <QVariantMap>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <optional>

namespace platform {

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString kRequestPathStart = QStringLiteral("/org/freedesktop/portal/desktop/request/");
const QString kResponseSignal = QStringLiteral("Response");

// The Response codes of a request.
constexpr uint kResponsePicked = 0;
constexpr uint kResponseCancelled = 1;

// Tokens differ for every pick of the process, so a late answer to an earlier pick never
// lands on the path of a later one.
QString nextHandleToken() {
    static std::atomic<unsigned> picks{0};
    return QStringLiteral("tonarik_pick%1").arg(++picks);
}

// The path the portal gives a request: the caller's unique name without its ':' and with '_'
// for '.', then the token.
QString requestPathFor(const QDBusConnection& bus, const QString& token) {
    QString sender = bus.baseService();
    sender.remove(0, 1).replace(QLatin1Char('.'), QLatin1Char('_'));
    return kRequestPathStart + sender + QLatin1Char('/') + token;
}

std::optional<color::ColorLevel> levelFromFraction(double fraction) {
    if (!std::isfinite(fraction))
        return std::nullopt;
    return static_cast<color::ColorLevel>(std::lround(std::clamp(fraction, 0.0, 1.0) * 255.0));
}

// results["color"]: a struct of three doubles, red, green and blue.
std::optional<color::ColorValue> colorOfResults(const QVariantMap& results) {
    const QVariant color = results.value(QStringLiteral("color"));
    if (color.metaType() != QMetaType::fromType<QDBusArgument>())
        return std::nullopt;
    const auto argument = color.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return std::nullopt;
    std::array<double, 3> fractions{};
    argument.beginStructure();
    argument >> fractions[0] >> fractions[1] >> fractions[2];
    argument.endStructure();
    std::array<color::ColorLevel, 3> levels{};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::optional<color::ColorLevel> level = levelFromFraction(fractions[i]);
        if (!level)
            return std::nullopt;
        levels[i] = *level;
    }
    return color::compose(levels[0], levels[1], levels[2]);
}

} // namespace

PortalColorPicker::PortalColorPicker(QObject* parent)
    : PortalColorPicker(QDBusConnection::sessionBus(), parent) {}

PortalColorPicker::PortalColorPicker(const QDBusConnection& bus, QObject* parent)
    : QObject(parent)
    , m_bus(bus) {}

PortalColorPicker::~PortalColorPicker() {
    stopFollowing();
}

bool PortalColorPicker::pick(const QString& parentWindow) {
    if (m_picking)
        return false;
    m_picking = true;
    if (!m_bus.isConnected()) {
        // Reported from the event loop, as every other outcome is.
        QMetaObject::invokeMethod(
            this, [this] { finish(Outcome::Unavailable); }, Qt::QueuedConnection);
        return true;
    }

    const QString token = nextHandleToken();
    follow(requestPathFor(m_bus, token));

    QDBusMessage call = QDBusMessage::createMethodCall(
        kPortalService, kPortalPath, kScreenshotInterface, QStringLiteral("PickColor"));
    call << parentWindow
         << QVariantMap{{QStringLiteral("handle_token"), QVariant::fromValue(token)}};
    m_call = new QDBusPendingCallWatcher(
        m_bus.asyncCall(call, static_cast<int>(m_replyTimeout.count())), this);
    connect(m_call, &QDBusPendingCallWatcher::finished, this, &PortalColorPicker::takeReply);
    return true;
}

void PortalColorPicker::takeReply(QDBusPendingCallWatcher* call) {
    call->deleteLater();
    if (call != m_call)
        return;
    m_call = nullptr;
    const QDBusPendingReply<QDBusObjectPath> reply = *call;
    if (reply.isError()) {
        finish(Outcome::Unavailable);
        return;
    }
    const QString handle = reply.value().path();
    if (handle != m_requestPath) {
        stopFollowing();
        follow(handle);
    }
}

void PortalColorPicker::takeResponse(const QDBusMessage& response) {
    if (!m_picking || response.path() != m_requestPath)
        return;
    const QList<QVariant> arguments = response.arguments();
    if (response.signature() != QLatin1String("ua{sv}")) {
        finish(Outcome::Unavailable);
        return;
    }
    const uint code = arguments.at(0).toUInt();
    if (code == kResponseCancelled) {
        finish(Outcome::Cancelled);
        return;
    }
    const std::optional<color::ColorValue> color =
        code == kResponsePicked ? colorOfResults(qdbus_cast<QVariantMap>(arguments.at(1)))
                                : std::nullopt;
    if (color)
        finish(Outcome::Picked, *color);
    else
        finish(Outcome::Unavailable);
}

void PortalColorPicker::follow(const QString& requestPath) {
    // No sender is named: the path is this connection's own, and naming the portal's
    // well-known name would make Qt ask the bus for its owner, a call that waits.
    m_requestPath = requestPath;
    m_bus.connect(QString(), m_requestPath, kRequestInterface, kResponseSignal, this,
                  SLOT(takeResponse(QDBusMessage)));
}

void PortalColorPicker::stopFollowing() {
    if (m_requestPath.isEmpty())
        return;
    m_bus.disconnect(QString(), m_requestPath, kRequestInterface, kResponseSignal, this,
                     SLOT(takeResponse(QDBusMessage)));
    m_requestPath.clear();
}

void PortalColorPicker::finish(Outcome outcome, color::ColorValue value) {
    stopFollowing();
    if (m_call != nullptr) {
        // A reply that comes after the answer, or never, is of no interest any more.
        m_call->disconnect(this);
        m_call->deleteLater();
        m_call = nullptr;
    }
    m_picking = false;
    switch (outcome) {
    case Outcome::Picked:
        emit picked(value);
        break;
    case Outcome::Cancelled:
        emit cancelled();
        break;
    case Outcome::Unavailable:
        emit unavailable();
        break;
    }
}

} // namespace platform
