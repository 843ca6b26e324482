// A stand-in for the desktop portal's colour picker, run by the portal picker's test as a
// process of its own on a private session bus, so that the answers come from another
// connection, as the real portal's do.
//
// It serves org.freedesktop.portal.Desktop at /org/freedesktop/portal/desktop with
// org.freedesktop.portal.Screenshot.PickColor, and answers each call as it was last told to
// through its control interface, org.example.Tonarik.PortalStandIn, on the same path:
//   SetAnswer(s how, d red, d green, d blue)  how the next calls are answered, and the colour;
//   Release()                                 answers the held calls, oldest first;
//   Calls() -> u                              how many PickColor calls came in;
//   LastParentWindow() -> s                   the parent window of the latest call;
//   LastRequestPath() -> s                    the request path of the latest call, as the
//                                             token names it;
//   ClosedPaths() -> as                       the paths whose org.freedesktop.portal.Request.
//                                             Close came in, oldest first.
// Held calls are answered on Release() even where their request was closed, as a portal whose
// answer crossed the Close on the bus would have them answered.
// The answers, by `how`:
//   colour                  the handle, then Response 0 with the colour;
//   colour-before-handle    Response 0 with the colour, then the handle;
//   colour-on-own-path      a handle of a path of its own at once, and the Response there on
//                           Release(), as a portal that ignores the token answers once the
//                           user has picked;
//   answers-thrice          the handle, then Response 0 with the colour, Response 1 and
//                           Response 0 with another colour;
//   cancel                  Response 1; other: Response 2;
//   error                   an error reply;
//   handle-of-wrong-type    a string where the handle's object path belongs, and the
//                           Response on Release();
//   stray-then-own-path     a handle of a path of its own at once, then at once a Response
//                           with another colour on the path the token names, and the real
//                           Response on the own path on Release();
//   no-colour               Response 0 without a colour;
//   colour-not-a-struct     Response 0 with the colour as a string;
//   colour-of-two           Response 0 with a struct of two doubles;
//   response-without-results  a Response of the code alone;
//   silent                  nothing, ever;
//   hold                    nothing until Release(), then as `colour`;
//   handle-then-hold        the handle at once, and Response 0 with the colour on Release();
//   hold-then-own-path      nothing until Release(), then a handle of a path of its own and
//                           Response 0 with the colour there.
// Like the real portal, it makes the request's path from the caller's unique name and the
// handle_token option, and a path of its own where the call has no token.
//
// Usage: tonarik_portal_standin [red green blue]: the colour it answers with until told another,
// for a stand-in that the bus starts on demand, which no one tells anything before the first call.

#include "PortalColor.h"
#include "StandInService.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QList>
#include <QVariantMap>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kControlInterface = QStringLiteral("org.example.Tonarik.PortalStandIn");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString kRequestPathStart = QStringLiteral("/org/freedesktop/portal/desktop/request/");

struct TwoLevels {
    double first = 0;
    double second = 0;
};

} // namespace

Q_DECLARE_METATYPE(TwoLevels)

QDBusArgument& operator<<(QDBusArgument& argument, const TwoLevels& levels) {
    argument.beginStructure();
    argument << levels.first << levels.second;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, TwoLevels& levels) {
    argument.beginStructure();
    argument >> levels.first >> levels.second;
    argument.endStructure();
    return argument;
}

namespace {

struct HeldCall {
    QDBusMessage call;
    QString requestPath; // where the handle points and the Response goes
    PortalColor color;
    bool replied = false; // the handle went out already; the Response waits
};

class StandInPortal : public QDBusVirtualObject {
public:
    explicit StandInPortal(PortalColor color)
        : m_color(color) {}

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override {
        if (message.interface() == kScreenshotInterface &&
            message.member() == QLatin1String("PickColor")) {
            pickColor(message, bus);
            return true;
        }
        if (message.interface() == kRequestInterface &&
            message.member() == QLatin1String("Close")) {
            m_closedPaths.append(message.path());
            bus.send(message.createReply());
            return true;
        }
        if (message.interface() != kControlInterface)
            return false;
        const QList<QVariant> arguments = message.arguments();
        if (message.member() == QLatin1String("SetAnswer") && arguments.size() == 4) {
            m_how = arguments.at(0).toString();
            m_color = {arguments.at(1).toDouble(), arguments.at(2).toDouble(),
                       arguments.at(3).toDouble()};
            bus.send(message.createReply());
        } else if (message.member() == QLatin1String("Release")) {
            for (const HeldCall& held : std::exchange(m_held, {})) {
                if (!held.replied)
                    replyWithHandle(held.call, held.requestPath, bus);
                respond(held.requestPath, 0, colorResults(held.color), bus);
            }
            bus.send(message.createReply());
        } else if (message.member() == QLatin1String("Calls")) {
            bus.send(message.createReply(QVariant::fromValue(m_calls)));
        } else if (message.member() == QLatin1String("LastParentWindow")) {
            bus.send(message.createReply(m_lastParentWindow));
        } else if (message.member() == QLatin1String("LastRequestPath")) {
            bus.send(message.createReply(m_lastRequestPath));
        } else if (message.member() == QLatin1String("ClosedPaths")) {
            bus.send(message.createReply(m_closedPaths));
        } else {
            return false;
        }
        return true;
    }

private:
    void pickColor(const QDBusMessage& call, const QDBusConnection& bus) {
        ++m_calls;
        const QList<QVariant> arguments = call.arguments();
        if (arguments.size() != 2 || call.signature() != QLatin1String("sa{sv}")) {
            bus.send(call.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
                                           QStringLiteral("PickColor takes (s, a{sv})")));
            return;
        }
        m_lastParentWindow = arguments.at(0).toString();
        const auto options = qdbus_cast<QVariantMap>(arguments.at(1));
        const QString token = options.value(QStringLiteral("handle_token")).toString();
        QString sender = call.service();
        sender.remove(0, 1).replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString requestPath =
            kRequestPathStart + sender + QLatin1Char('/') +
            (token.isEmpty() ? QStringLiteral("standin%1").arg(m_calls) : token);
        m_lastRequestPath = requestPath;
        const QString ownPath = kRequestPathStart + QStringLiteral("standin/own%1").arg(m_calls);

        if (m_how == QLatin1String("colour")) {
            answerWithColor(call, requestPath, m_color, bus);
        } else if (m_how == QLatin1String("colour-before-handle")) {
            respond(requestPath, 0, colorResults(m_color), bus);
            replyWithHandle(call, requestPath, bus);
        } else if (m_how == QLatin1String("colour-on-own-path")) {
            replyWithHandle(call, ownPath, bus);
            m_held.append({call, ownPath, m_color, true});
        } else if (m_how == QLatin1String("answers-thrice")) {
            replyWithHandle(call, requestPath, bus);
            respond(requestPath, 0, colorResults(m_color), bus);
            respond(requestPath, 1, {}, bus);
            respond(requestPath, 0, colorResults({0.0, 0.0, 0.0}), bus);
        } else if (m_how == QLatin1String("cancel")) {
            replyWithHandle(call, requestPath, bus);
            respond(requestPath, 1, {}, bus);
        } else if (m_how == QLatin1String("other")) {
            replyWithHandle(call, requestPath, bus);
            respond(requestPath, 2, {}, bus);
        } else if (m_how == QLatin1String("error")) {
            bus.send(call.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.Failed"),
                                           QStringLiteral("the stand-in refuses")));
        } else if (m_how == QLatin1String("handle-of-wrong-type")) {
            bus.send(call.createReply(requestPath));
            m_held.append({call, requestPath, m_color, true});
        } else if (m_how == QLatin1String("stray-then-own-path")) {
            replyWithHandle(call, ownPath, bus);
            respond(requestPath, 0, colorResults({0.0, 0.0, 0.0}), bus);
            m_held.append({call, ownPath, m_color, true});
        } else if (m_how == QLatin1String("no-colour")) {
            replyWithHandle(call, requestPath, bus);
            respond(requestPath, 0, {}, bus);
        } else if (m_how == QLatin1String("colour-not-a-struct")) {
            replyWithHandle(call, requestPath, bus);
            respond(requestPath, 0, {{QStringLiteral("color"), QStringLiteral("#336699")}}, bus);
        } else if (m_how == QLatin1String("colour-of-two")) {
            replyWithHandle(call, requestPath, bus);
            respond(requestPath, 0,
                    {{QStringLiteral("color"),
                      QVariant::fromValue(TwoLevels{m_color.red, m_color.green})}},
                    bus);
        } else if (m_how == QLatin1String("response-without-results")) {
            replyWithHandle(call, requestPath, bus);
            QDBusMessage response = QDBusMessage::createSignal(requestPath, kRequestInterface,
                                                               QStringLiteral("Response"));
            response << 0u;
            bus.send(response);
        } else if (m_how == QLatin1String("hold")) {
            m_held.append({call, requestPath, m_color, false});
        } else if (m_how == QLatin1String("handle-then-hold")) {
            replyWithHandle(call, requestPath, bus);
            m_held.append({call, requestPath, m_color, true});
        } else if (m_how == QLatin1String("hold-then-own-path")) {
            m_held.append({call, ownPath, m_color, false});
        }
        // silent: no reply and no response.
    }

    static void replyWithHandle(const QDBusMessage& call, const QString& requestPath,
                                const QDBusConnection& bus) {
        bus.send(call.createReply(QVariant::fromValue(QDBusObjectPath(requestPath))));
    }

    // A broadcast, as the portal's request objects send it: only a caller that has asked the
    // bus for it beforehand receives it.
    static void respond(const QString& requestPath, uint code, const QVariantMap& results,
                        const QDBusConnection& bus) {
        QDBusMessage response =
            QDBusMessage::createSignal(requestPath, kRequestInterface, QStringLiteral("Response"));
        response << code << results;
        bus.send(response);
    }

    static void answerWithColor(const QDBusMessage& call, const QString& requestPath,
                                const PortalColor& color, const QDBusConnection& bus) {
        replyWithHandle(call, requestPath, bus);
        respond(requestPath, 0, colorResults(color), bus);
    }

    QString m_how = QStringLiteral("colour");
    PortalColor m_color;
    uint m_calls = 0;
    QString m_lastParentWindow;
    QString m_lastRequestPath;
    QStringList m_closedPaths;
    QList<HeldCall> m_held;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    qDBusRegisterMetaType<PortalColor>();
    qDBusRegisterMetaType<TwoLevels>();
    PortalColor color;
    if (argc == 4)
        color = {std::atof(argv[1]), std::atof(argv[2]), std::atof(argv[3])};
    StandInPortal portal(color);
    return serveOnSessionBus(portal, kPortalPath, kPortalService, "portal stand-in");
}
