// A stand-in for a desktop's screenshot portal backend, behind the real xdg-desktop-portal
// frontend in the portal tests: a process of its own on the test's private session bus, found
// by the frontend through the .portal file that names it for the desktop "tonarik-test".
//
// It serves its name, given as the only argument, at /org/freedesktop/portal/desktop with
// org.freedesktop.impl.portal.Screenshot.PickColor, and org.freedesktop.impl.portal.Request.
// Close on each request's path below it. Each PickColor is answered as the stand-in was last
// told through its control interface, org.example.Tonarik.ScreenshotBackend:
//   SetAnswer(s how, d red, d green, d blue)  how the next calls are answered, and the colour;
//   Release()                                 answers the held calls with their colours, oldest
//                                             first, closed ones too, as a late answer;
//   Calls() -> u                              how many PickColor calls came in;
//   ClosedPaths() -> as                       the paths whose Close came in, oldest first.
// The answers, by `how`: colour (response 0 with the colour), cancel (1), error (an error
// reply), hold (nothing until Release()). Like a picker on screen, a held call waits for the
// user as long as it takes.

#include "PortalColor.h"
#include "StandInService.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QList>
#include <QStringList>

#include <cstdio>
#include <utility>

namespace {

const QString kBackendPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshotInterface = QStringLiteral("org.freedesktop.impl.portal.Screenshot");
const QString kRequestInterface = QStringLiteral("org.freedesktop.impl.portal.Request");
const QString kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kControlInterface = QStringLiteral("org.example.Tonarik.ScreenshotBackend");
// The version of the Screenshot backend interface that has PickColor.
constexpr uint kScreenshotVersion = 2;

struct HeldCall {
    QDBusMessage call;
    PortalColor color;
};

class StandInBackend : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override {
        const QString interface = message.interface();
        const QString member = message.member();
        if (interface == kScreenshotInterface && member == QLatin1String("PickColor")) {
            pickColor(message, bus);
        } else if (interface == kRequestInterface && member == QLatin1String("Close")) {
            m_closedPaths.append(message.path());
            bus.send(message.createReply());
        } else if (interface == kPropertiesInterface) {
            answerProperties(message, bus);
        } else if (interface == kControlInterface) {
            return control(message, bus);
        } else {
            return false;
        }
        return true;
    }

private:
    void pickColor(const QDBusMessage& call, const QDBusConnection& bus) {
        ++m_calls;
        if (call.signature() != QLatin1String("ossa{sv}")) {
            bus.send(call.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
                                           QStringLiteral("PickColor takes (o, s, s, a{sv})")));
            return;
        }
        if (m_how == QLatin1String("colour"))
            answer(call, 0, colorResults(m_color), bus);
        else if (m_how == QLatin1String("cancel"))
            answer(call, 1, {}, bus);
        else if (m_how == QLatin1String("error"))
            bus.send(call.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"),
                                           QStringLiteral("the stand-in backend refuses")));
        else if (m_how == QLatin1String("hold"))
            m_held.append({call, m_color});
    }

    static void answer(const QDBusMessage& call, uint response, const QVariantMap& results,
                       const QDBusConnection& bus) {
        QDBusMessage reply = call.createReply();
        reply << response << results;
        bus.send(reply);
    }

    // The frontend reads the backend's version; the other interfaces have no properties.
    static void answerProperties(const QDBusMessage& message, const QDBusConnection& bus) {
        const QList<QVariant> arguments = message.arguments();
        const bool ofScreenshot =
            !arguments.isEmpty() && arguments.constFirst().toString() == kScreenshotInterface;
        QVariantMap properties;
        if (ofScreenshot)
            properties.insert(QStringLiteral("version"), kScreenshotVersion);
        if (message.member() == QLatin1String("GetAll"))
            bus.send(message.createReply(properties));
        else if (message.member() == QLatin1String("Get") && ofScreenshot)
            bus.send(message.createReply(
                QVariant::fromValue(QDBusVariant(QVariant(kScreenshotVersion)))));
        else
            bus.send(message.createErrorReply(
                QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty"), QString()));
    }

    bool control(const QDBusMessage& message, const QDBusConnection& bus) {
        const QList<QVariant> arguments = message.arguments();
        const QString member = message.member();
        if (member == QLatin1String("SetAnswer") && arguments.size() == 4) {
            m_how = arguments.at(0).toString();
            m_color = {arguments.at(1).toDouble(), arguments.at(2).toDouble(),
                       arguments.at(3).toDouble()};
            bus.send(message.createReply());
        } else if (member == QLatin1String("Release")) {
            for (const HeldCall& held : std::exchange(m_held, {}))
                answer(held.call, 0, colorResults(held.color), bus);
            bus.send(message.createReply());
        } else if (member == QLatin1String("Calls")) {
            bus.send(message.createReply(QVariant::fromValue(m_calls)));
        } else if (member == QLatin1String("ClosedPaths")) {
            bus.send(message.createReply(m_closedPaths));
        } else {
            return false;
        }
        return true;
    }

    QString m_how = QStringLiteral("colour");
    PortalColor m_color;
    uint m_calls = 0;
    QStringList m_closedPaths;
    QList<HeldCall> m_held;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <bus name>\n", argv[0]);
        return 2;
    }
    qDBusRegisterMetaType<PortalColor>();
    StandInBackend backend;
    return serveOnSessionBus(backend, kBackendPath, QString::fromLocal8Bit(argv[1]),
                             "screenshot backend stand-in");
}
