/*
 * Runs one colour pick at a time as a D-Bus call whose answer comes back through a PortalRequest.
 * pick() creates the request and connects its signals, takeAnswer() sorts the response and decodes
 * the colour, and each end the request reports goes through finish(), which emits the matching
 * signal. m_request doubles as the busy flag: finish() and close() both clear it, but close()
 * emits nothing.
 */
#include "PortalColorPicker.h"

#include "PortalRequest.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QVariantMap>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace platform {

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");

// The Response codes of a request.
constexpr uint kResponsePicked = 0;
constexpr uint kResponseCancelled = 1;

std::optional<color::ColorLevel> levelFromFraction(double fraction) {
    // std::clamp would let a NaN through, and std::lround has no defined result for one.
    if (!std::isfinite(fraction))
        return std::nullopt;
    // 0.5 gives 127.5 and so 128; 1.2 is clamped to 1.0 and gives 255.
    return static_cast<color::ColorLevel>(std::lround(std::clamp(fraction, 0.0, 1.0) * 255.0));
}

// results["color"]: a struct of three doubles, red, green and blue.
std::optional<color::ColorValue> colorOfResults(const QVariantMap& results) {
    const QVariant color = results.value(QStringLiteral("color"));
    // A D-Bus struct arrives still packed in a QDBusArgument. A missing key gives an invalid
    // QVariant, which is turned away here too.
    if (color.metaType() != QMetaType::fromType<QDBusArgument>())
        return std::nullopt;
    const auto argument = color.value<QDBusArgument>();
    // The shape is checked first because the extraction below returns no error to test.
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

PortalColorPicker::~PortalColorPicker() = default;

bool PortalColorPicker::pick(const QString& parentWindow) {
    if (isPicking())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        kPortalService, kPortalPath, kScreenshotInterface, QStringLiteral("PickColor"));
    call << parentWindow;
    m_request = new PortalRequest(m_bus, call, {}, m_replyTimeout, this);
    // Connecting after construction misses nothing, since the request never emits from its
    // constructor.
    connect(m_request, &PortalRequest::answered, this, &PortalColorPicker::takeAnswer);
    connect(m_request, &PortalRequest::failed, this, [this] { finish(Outcome::Unavailable); });
    connect(m_request, &PortalRequest::portalLost, this, [this] { finish(Outcome::PortalLost); });
    return true;
}

// m_request is null before the request closes, so a new pick() can start while the old request
// still waits for its reply.
void PortalColorPicker::close() {
    if (m_request == nullptr)
        return;
    // The request tells nothing more, and deletes itself once the portal has been told.
    std::exchange(m_request, nullptr)->close();
}

void PortalColorPicker::takeAnswer(uint response, const QVariantMap& results) {
    if (response == kResponseCancelled) {
        finish(Outcome::Cancelled);
        return;
    }
    // Any other code, such as 2, ends as Unavailable, just like a pick whose colour cannot be
    // decoded.
    const std::optional<color::ColorValue> color =
        response == kResponsePicked ? colorOfResults(results) : std::nullopt;
    if (color)
        finish(Outcome::Picked, *color);
    else
        finish(Outcome::Unavailable);
}

void PortalColorPicker::finish(Outcome outcome, color::ColorValue value) {
    // Whatever the request still receives is of no interest any more.
    m_request->disconnect(this);
    // finish() runs inside a signal of the request, so the request must outlive this call.
    m_request->deleteLater();
    // Cleared before the emit, so a slot may call pick() again straight away.
    m_request = nullptr;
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
    case Outcome::PortalLost:
        emit portalLost();
        break;
    }
}

} // namespace platform
