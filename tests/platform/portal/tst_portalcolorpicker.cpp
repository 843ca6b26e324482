#include "BusProcess.h"
#include "PickerReports.h"
#include "color/ColorValue.h"
#include "platform/PortalColorPicker.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>

using namespace std::chrono_literals;
using color::compose;

// The portal picker against a stand-in portal, a process of its own on a private session bus
// (CTest runs this test under dbus-run-session with a bus that starts no services).
class TestPortalColorPicker : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void eachAnswerIsToldOnce_data();
    void eachAnswerIsToldOnce();
    void aResponseOnAnotherPathIsIgnored();
    void levelsRoundToTheNearest_data();
    void levelsRoundToTheNearest();
    void everyByteComesBackAsItself();
    void noPortalMeansUnavailable();
    void noSessionBusMeansUnavailable();
    void onePickAtATime();
    void lateAnswersAreIgnored();
    void parentWindowIsPassedOn();
    void closeClosesTheRequestWhereverItIs_data();
    void closeClosesTheRequestWhereverItIs();
    void aPortalThatLeavesTakesThePickWithIt();
};

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kControlInterface = QStringLiteral("org.example.Tonarik.PortalStandIn");
constexpr int kPatience = BusProcess::kPatience;

bool portalOnBus() {
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(kPortalService);
}

// The stand-in portal, started for one test and ended after it.
class StandIn : public StandInProcess {
public:
    StandIn()
        : StandInProcess(QStringLiteral(TONARIK_PORTAL_STANDIN), kPortalService, kPortalPath,
                         kControlInterface) {}

    // A round trip to the stand-in, then the events it brought: whatever the stand-in sent
    // before has been received and handled by then, for messages from one connection arrive
    // in the order they were sent.
    void settle() {
        calls();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    QString lastRequestPath() {
        const QDBusReply<QString> reply = control(QStringLiteral("LastRequestPath"));
        return reply.isValid() ? reply.value() : QString();
    }
};

} // namespace

void TestPortalColorPicker::initTestCase() {
    // Never next to a real desktop's portal, nor any other program.
    const QString why = whyTheBusIsNotPrivate();
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

void TestPortalColorPicker::init() {
    QVERIFY2(!portalOnBus(), "a portal is left over from an earlier test");
}

void TestPortalColorPicker::cleanup() {
    QTRY_VERIFY_WITH_TIMEOUT(!portalOnBus(), kPatience);
}

// When the stand-in's held Response goes out, if ever: while the pick waits for the user, or
// after the pick has been told, when it is late and must change nothing.
enum class Release { Never, BeforeTheAnswer, AfterTheAnswer };
Q_DECLARE_METATYPE(Release)

void TestPortalColorPicker::eachAnswerIsToldOnce_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("told");
    QTest::addColumn<Release>("release");
    QTest::addColumn<bool>("loopHeld");

    // Each row's stand-in sends its reply and its Responses in the order the row names, and the
    // picker takes them in the order they arrive. Each runs twice: with the event loop running
    // on at once, and held until the stand-in has sent all it sends at first, as on a machine
    // so loaded that everything is in before the picker handles any of it.
    const auto row = [](const char* name, const char* how, const char* told, Release release) {
        QTest::newRow(name) << how << told << release << false;
        QTest::addRow("%s, the loop held", name) << how << told << release << true;
    };
    row("a colour after the handle", "colour", "picked", Release::Never);
    row("a colour sent before the handle", "colour-before-handle", "picked", Release::Never);
    row("a colour on the portal's own request path", "colour-on-own-path", "picked",
        Release::BeforeTheAnswer);
    row("later responses to a request already answered", "answers-thrice", "picked",
        Release::Never);
    row("cancelled by the user", "cancel", "cancelled", Release::Never);
    row("ended by the portal, response 2", "other", "unavailable", Release::Never);
    row("an error reply", "error", "unavailable", Release::Never);
    row("a handle that is no object path, then a colour", "handle-of-wrong-type", "unavailable",
        Release::AfterTheAnswer);
    row("a pick without a colour", "no-colour", "unavailable", Release::Never);
    row("a colour that is a string", "colour-not-a-struct", "unavailable", Release::Never);
    row("a colour of two levels", "colour-of-two", "unavailable", Release::Never);
    row("a response without results", "response-without-results", "unavailable", Release::Never);
    row("a portal that never replies", "silent", "unavailable", Release::Never);
}

void TestPortalColorPicker::eachAnswerIsToldOnce() {
    QFETCH(QString, how);
    QFETCH(QString, told);
    QFETCH(Release, release);
    QFETCH(bool, loopHeld);

    StandIn standIn;
    QVERIFY(standIn.start());
    QVERIFY(standIn.setAnswer(how, 0.2, 0.4, 0.6));

    platform::PortalColorPicker picker;
    // Only the portal that never replies waits out the timeout; every other reply comes well
    // within the default one, however loaded the machine.
    if (how == QLatin1String("silent"))
        picker.setReplyTimeout(300ms);
    Reports reports(&picker);
    QVERIFY(picker.pick());
    if (loopHeld) {
        // This call waits without running the event loop.
        QCOMPARE(standIn.calls(), 1u);
        QCOMPARE(reports.total(), 0);
    }
    if (release == Release::BeforeTheAnswer) {
        // The handle has reached the picker by the time the stand-in answers again.
        QTRY_COMPARE_WITH_TIMEOUT(standIn.calls(), 1u, kPatience);
        standIn.settle();
        QCOMPARE(reports.total(), 0);
        QVERIFY(standIn.release());
    }
    QTRY_COMPARE_WITH_TIMEOUT(reports.total(), 1, kPatience);
    standIn.settle();
    if (release == Release::AfterTheAnswer) {
        QVERIFY(standIn.release());
        standIn.settle();
    }
    QCOMPARE(reports.kind(), told);
    if (told == QLatin1String("picked"))
        QCOMPARE(reports.pickedValue(), compose(51, 102, 153));
    QVERIFY(!picker.isPicking());
    QCOMPARE(standIn.calls(), 1u);
}

// A portal that ignores the token answers on a path of its own; a Response that then comes on
// the token's path is no answer to this pick, and the pick goes on until its own one comes.
void TestPortalColorPicker::aResponseOnAnotherPathIsIgnored() {
    StandIn standIn;
    QVERIFY(standIn.start());
    QVERIFY(standIn.setAnswer(QStringLiteral("stray-then-own-path"), 0.2, 0.4, 0.6));

    platform::PortalColorPicker picker;
    Reports reports(&picker);
    QVERIFY(picker.pick());
    // This call waits without running the event loop, so the reply, which moves the pick to the
    // portal's own path, and the stray Response are both in, in that order, before the picker
    // handles either.
    QCOMPARE(standIn.calls(), 1u);
    standIn.settle();
    QCOMPARE(reports.total(), 0);
    QVERIFY(picker.isPicking());

    QVERIFY(standIn.release());
    QTRY_COMPARE_WITH_TIMEOUT(reports.total(), 1, kPatience);
    QCOMPARE(reports.kind(), QStringLiteral("picked"));
    QCOMPARE(reports.pickedValue(), compose(51, 102, 153));
}

void TestPortalColorPicker::levelsRoundToTheNearest_data() {
    QTest::addColumn<double>("red");
    QTest::addColumn<double>("green");
    QTest::addColumn<double>("blue");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("told");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("a half rounds up") << 0.5 << 0.5 << 0.5 << compose(128, 128, 128) << "picked";
    QTest::newRow("halves round up, not to the even neighbour")
        << 0.5 / 255 << 2.5 / 255 << 254.5 / 255 << compose(1, 3, 255) << "picked";
    QTest::newRow("one is 255") << 1.0 << 1.0 << 1.0 << compose(255, 255, 255) << "picked";
    QTest::newRow("zero is 0") << 0.0 << 0.0 << 0.0 << compose(0, 0, 0) << "picked";
    QTest::newRow("a fifth is 51") << 0.2 << 0.2 << 0.2 << compose(51, 51, 51) << "picked";
    QTest::newRow("each level in its own byte")
        << 1.0 << 0.0 << 0.2 << compose(255, 0, 51) << "picked";
    QTest::newRow("just below a half rounds down")
        << 127.4999 / 255 << 0.4999 / 255 << 254.4999 / 255 << compose(127, 0, 254) << "picked";
    QTest::newRow("just above a half rounds up")
        << 127.5001 / 255 << 0.5001 / 255 << 254.5001 / 255 << compose(128, 1, 255) << "picked";
    QTest::newRow("a hair below a whole level is that level, not truncated")
        << 28.9999999 / 255 << 99.99999 / 255 << 200.9999 / 255 << compose(29, 100, 201)
        << "picked";
    QTest::newRow("above one is clamped to 255")
        << 1.5 << 1e300 << 1.0000001 << compose(255, 255, 255) << "picked";
    QTest::newRow("below zero is clamped to 0")
        << -0.5 << -1e300 << -0.0 << compose(0, 0, 0) << "picked";
    QTest::newRow("a level that is not a number") << 0.5 << nan << 0.5 << 0 << "unavailable";
    QTest::newRow("an infinite level") << infinity << 0.5 << 0.5 << 0 << "unavailable";
}

void TestPortalColorPicker::levelsRoundToTheNearest() {
    QFETCH(double, red);
    QFETCH(double, green);
    QFETCH(double, blue);
    QFETCH(int, value);
    QFETCH(QString, told);

    StandIn standIn;
    QVERIFY(standIn.start());
    QVERIFY(standIn.setAnswer(QStringLiteral("colour"), red, green, blue));

    platform::PortalColorPicker picker;
    Reports reports(&picker);
    QVERIFY(picker.pick());
    QTRY_COMPARE_WITH_TIMEOUT(reports.total(), 1, kPatience);
    QCOMPARE(reports.kind(), told);
    if (told == QLatin1String("picked"))
        QCOMPARE(reports.pickedValue(), value);
}

// A portal makes each level from a byte b as b / 255; every byte comes back as itself, the
// ones whose fraction lands a hair below it included.
void TestPortalColorPicker::everyByteComesBackAsItself() {
    StandIn standIn;
    QVERIFY(standIn.start());
    platform::PortalColorPicker picker;
    Reports reports(&picker);
    for (int byte = 0; byte <= 255; ++byte) {
        QVERIFY(standIn.setAnswer(QStringLiteral("colour"), byte / 255.0, (255 - byte) / 255.0,
                                  ((byte * 7) % 256) / 255.0));
        QVERIFY(picker.pick());
        // Never told inside pick(), so the spy's wait sees the signal come.
        QVERIFY(reports.picked.wait(kPatience));
        QCOMPARE(reports.pickedValue(byte),
                 compose(static_cast<color::ColorLevel>(byte),
                         static_cast<color::ColorLevel>(255 - byte),
                         static_cast<color::ColorLevel>((byte * 7) % 256)));
    }
    QCOMPARE(reports.total(), 256);
}

// No stand-in: the bus answers at once that no one serves the portal's name, as on a desktop
// without a portal, and nothing is started instead (the private bus has no services to start).
void TestPortalColorPicker::noPortalMeansUnavailable() {
    platform::PortalColorPicker picker;
    Reports reports(&picker);
    QVERIFY(picker.pick());
    QCOMPARE(reports.total(), 0); // told from the event loop, never inside pick()
    QTRY_COMPARE_WITH_TIMEOUT(reports.total(), 1, kPatience);
    QCOMPARE(reports.kind(), QStringLiteral("unavailable"));
    QVERIFY(!picker.isPicking());
}

void TestPortalColorPicker::noSessionBusMeansUnavailable() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString connectionName = QStringLiteral("no bus here");
    {
        const QDBusConnection nowhere = QDBusConnection::connectToBus(
            QStringLiteral("unix:path=") + folder.filePath(QStringLiteral("no-bus")),
            connectionName);
        QVERIFY(!nowhere.isConnected());

        platform::PortalColorPicker picker(nowhere);
        Reports reports(&picker);
        QVERIFY(picker.pick());
        QVERIFY(picker.isPicking());
        QCOMPARE(reports.total(), 0); // told from the event loop, never inside pick()
        QTRY_COMPARE_WITH_TIMEOUT(reports.total(), 1, kPatience);
        QCOMPARE(reports.kind(), QStringLiteral("unavailable"));
        QVERIFY(!picker.isPicking());
        QCoreApplication::processEvents();
        QCOMPARE(reports.total(), 1);
    }
    QDBusConnection::disconnectFromBus(connectionName);
}

// While the portal holds a pick, the event loop runs on, and a second pick is refused without
// a call; once the first is told, a new one goes through.
void TestPortalColorPicker::onePickAtATime() {
    StandIn standIn;
    QVERIFY(standIn.start());
    QVERIFY(standIn.setAnswer(QStringLiteral("hold"), 1.0, 0.0, 0.0));

    platform::PortalColorPicker picker;
    picker.setReplyTimeout(60s);
    Reports reports(&picker);
    QVERIFY(picker.pick());
    bool loopRan = false;
    QTimer::singleShot(0, [&loopRan] { loopRan = true; });
    QTRY_VERIFY(loopRan);
    QTRY_COMPARE_WITH_TIMEOUT(standIn.calls(), 1u, kPatience);
    QVERIFY(picker.isPicking());
    QVERIFY(!picker.pick());
    QCOMPARE(reports.total(), 0);

    QVERIFY(standIn.release());
    QTRY_COMPARE_WITH_TIMEOUT(reports.total(), 1, kPatience);
    QCOMPARE(reports.kind(), QStringLiteral("picked"));
    QCOMPARE(reports.pickedValue(), compose(255, 0, 0));
    QCOMPARE(standIn.calls(), 1u);

    QVERIFY(standIn.setAnswer(QStringLiteral("colour"), 0.0, 0.0, 1.0));
    QVERIFY(picker.pick());
    QTRY_COMPARE_WITH_TIMEOUT(reports.picked.count(), 2, kPatience);
    QCOMPARE(reports.pickedValue(1), compose(0, 0, 255));
    QCOMPARE(standIn.calls(), 2u);
}

// A pick that timed out is over: its answer, coming later, is not told, neither then nor as
// the answer to the next pick, which has a request of its own.
void TestPortalColorPicker::lateAnswersAreIgnored() {
    StandIn standIn;
    QVERIFY(standIn.start());
    platform::PortalColorPicker picker;
    Reports reports(&picker);

    QVERIFY(standIn.setAnswer(QStringLiteral("hold"), 1.0, 0.0, 0.0));
    picker.setReplyTimeout(300ms);
    QVERIFY(picker.pick());
    QTRY_COMPARE_WITH_TIMEOUT(reports.unavailable.count(), 1, kPatience);

    QVERIFY(standIn.setAnswer(QStringLiteral("hold"), 0.0, 1.0, 0.0));
    picker.setReplyTimeout(60s);
    QVERIFY(picker.pick());
    QTRY_COMPARE_WITH_TIMEOUT(standIn.calls(), 2u, kPatience);

    // The first request's answer goes out first, then the second's.
    QVERIFY(standIn.release());
    QTRY_COMPARE_WITH_TIMEOUT(reports.picked.count(), 1, kPatience);
    standIn.settle();
    QCOMPARE(reports.pickedValue(), compose(0, 255, 0));
    QCOMPARE(reports.unavailable.count(), 1);
    QCOMPARE(reports.total(), 2);
}

void TestPortalColorPicker::parentWindowIsPassedOn() {
    StandIn standIn;
    QVERIFY(standIn.start());
    platform::PortalColorPicker picker;
    Reports reports(&picker);
    QVERIFY(picker.pick(QStringLiteral("x11:3a00007")));
    QTRY_COMPARE_WITH_TIMEOUT(reports.total(), 1, kPatience);
    const QDBusReply<QString> parent = standIn.control(QStringLiteral("LastParentWindow"));
    QVERIFY(parent.isValid());
    QCOMPARE(parent.value(), QStringLiteral("x11:3a00007"));
}

void TestPortalColorPicker::closeClosesTheRequestWhereverItIs_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("afterTheHandle");  // close() once the handle is in
    QTest::addColumn<bool>("ownPathClosed");   // the portal's own path is closed
    QTest::addColumn<bool>("tokenPathClosed"); // the path the token names is closed

    QTest::newRow("before the handle") << "hold" << false << false << true;
    QTest::newRow("after the handle") << "handle-then-hold" << true << false << true;
    QTest::newRow("after a handle of the portal's own path")
        << "colour-on-own-path" << true << true << false;
    QTest::newRow("before a handle of the portal's own path, which is closed when it comes")
        << "hold-then-own-path" << false << true << true;
}

// A pick given up is closed on the portal, at the path its request has or gets, and nothing is
// told of it, not even the answer that the portal sends after all; the next pick is told as
// always.
void TestPortalColorPicker::closeClosesTheRequestWhereverItIs() {
    QFETCH(QString, how);
    QFETCH(bool, afterTheHandle);
    QFETCH(bool, ownPathClosed);
    QFETCH(bool, tokenPathClosed);

    StandIn standIn;
    QVERIFY(standIn.start());
    QVERIFY(standIn.setAnswer(how, 1.0, 0.0, 0.0));
    platform::PortalColorPicker picker;
    picker.setReplyTimeout(60s);
    Reports reports(&picker);
    QVERIFY(picker.pick());
    if (afterTheHandle) {
        QCOMPARE(standIn.calls(), 1u);
        standIn.settle();
    }
    picker.close();
    QVERIFY(!picker.isPicking());
    QTRY_COMPARE_WITH_TIMEOUT(standIn.calls(), 1u, kPatience);
    QVERIFY(standIn.release());

    QStringList closed;
    if (tokenPathClosed)
        closed << standIn.lastRequestPath();
    if (ownPathClosed)
        closed << QStringLiteral("/org/freedesktop/portal/desktop/request/standin/own1");
    QTRY_COMPARE_WITH_TIMEOUT(standIn.closedPaths(), closed, kPatience);
    standIn.settle();
    QCOMPARE(reports.total(), 0);

    QVERIFY(standIn.setAnswer(QStringLiteral("colour"), 0.0, 1.0, 0.0));
    QVERIFY(picker.pick());
    QTRY_COMPARE_WITH_TIMEOUT(reports.total(), 1, kPatience);
    standIn.settle();
    QCOMPARE(reports.kind(), QStringLiteral("picked"));
    QCOMPARE(reports.pickedValue(), compose(0, 255, 0));
}

// The portal ends while the user picks: the pick ends with it, told as the portal lost, and the
// next pick asks the portal that runs then.
void TestPortalColorPicker::aPortalThatLeavesTakesThePickWithIt() {
    StandIn standIn;
    QVERIFY(standIn.start());
    QVERIFY(standIn.setAnswer(QStringLiteral("handle-then-hold"), 1.0, 0.0, 0.0));
    platform::PortalColorPicker picker;
    picker.setReplyTimeout(60s);
    Reports reports(&picker);
    QVERIFY(picker.pick());
    QCOMPARE(standIn.calls(), 1u);
    standIn.settle();
    QCOMPARE(reports.total(), 0);

    QVERIFY(standIn.stop(true));
    QTRY_COMPARE_WITH_TIMEOUT(reports.total(), 1, kPatience);
    QCOMPARE(reports.kind(), QStringLiteral("portal lost"));
    QVERIFY(!picker.isPicking());

    StandIn next;
    QVERIFY(next.start());
    QVERIFY(next.setAnswer(QStringLiteral("colour"), 0.0, 0.0, 1.0));
    QVERIFY(picker.pick());
    QTRY_COMPARE_WITH_TIMEOUT(reports.picked.count(), 1, kPatience);
    QCOMPARE(reports.pickedValue(), compose(0, 0, 255));
    QCOMPARE(reports.total(), 2);
}

QTEST_GUILESS_MAIN(TestPortalColorPicker)
#include "tst_portalcolorpicker.moc"
