#include "BusProcess.h"
#include "color/ColorValue.h"
#include "pickers/Eyedropper.h"
#include "platform/PortalColorPicker.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;
using color::compose;

namespace {

const QString kPortalName = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kBackendName = QStringLiteral("org.freedesktop.impl.portal.desktop.tonariktest");
const QString kBackendPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kBackendControl = QStringLiteral("org.example.Tonarik.ScreenshotBackend");
// The longest wait for an answer over the bus, in milliseconds: each one is a round trip of
// milliseconds through the frontend. A wait that fails takes three times as long, as Qt Test
// waits on to tell how late the answer came.
constexpr int kAnswerPatience = 5000;

// The stand-in screenshot backend.
class Backend : public StandInProcess {
public:
    Backend()
        : StandInProcess(QStringLiteral(TONARIK_SCREENSHOT_BACKEND), kBackendName, kBackendPath,
                         kBackendControl) {}

    bool start() { return StandInProcess::start({kBackendName}); }
};

// Debian's xdg-desktop-portal, the frontend that programs call, which finds its backends through
// the .portal files of a folder and the desktop named in XDG_CURRENT_DESKTOP.
class Frontend : public BusProcess {
public:
    Frontend()
        : BusProcess(QStringLiteral(TONARIK_PORTAL_FRONTEND), kPortalName) {}

    bool start(const QString& portals = QStringLiteral(TONARIK_TEST_PORTALS),
               const QStringList& arguments = {}) {
        return BusProcess::start(arguments, {QStringLiteral("XDG_DESKTOP_PORTAL_DIR=") + portals,
                                             QStringLiteral("XDG_CURRENT_DESKTOP=tonarik-test")});
    }
};

// The path the frontend gives the requests of this test's connection.
QString requestPathsStart() {
    QString sender = QDBusConnection::sessionBus().baseService();
    sender.remove(0, 1).replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender + QLatin1Char('/');
}

} // namespace

// The eyedropper where the screen cannot be read, against the real xdg-desktop-portal frontend
// with a stand-in screenshot backend behind it, on a private session bus (CTest runs this test
// under dbus-run-session with a bus that starts no services): what the user's pick in the
// desktop's picker, a cancel, a failing or missing backend, a frontend that goes away, Escape
// and a second click while the desktop's picker is up, and a late answer come to.
class TestPortalFrontend : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void eachAnswerEndsThePick_data();
    void eachAnswerEndsThePick();
    void aFrontendThatGoesAwayFreesTheEyedropper_data();
    void aFrontendThatGoesAwayFreesTheEyedropper();
    void escapeInTheWindowGivesUpThePick();
    void aSecondClickAsksAgain();
    void theUserTakesLongerThanTheReplyTimeout();

private:
    void clickTheStrip();
    // A round trip to the backend and to the frontend, then the events they brought.
    void settle();
    int pickedValue(qsizetype index = 0) const { return m_picked->at(index).at(0).toInt(); }

    Backend m_backend;
    Frontend m_frontend;
    // A step of the pick has failed: the steps after it would each wait out their patience on
    // the same broken step, and are skipped.
    bool m_aStepFailed = false;
    std::unique_ptr<QWidget> m_window;
    QWidget* m_strip = nullptr;
    std::unique_ptr<pickers::Eyedropper> m_eyedropper;
    std::unique_ptr<QSignalSpy> m_picked;
    std::unique_ptr<QSignalSpy> m_ended;
    std::unique_ptr<QSignalSpy> m_unavailable;
    std::unique_ptr<QSignalSpy> m_interrupted;
};

void TestPortalFrontend::initTestCase() {
    // Never next to a real desktop's portal, nor any other program.
    const QString why = whyTheBusIsNotPrivate();
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

void TestPortalFrontend::init() {
    if (m_aStepFailed)
        QSKIP("an earlier step failed (above), and this one would wait on the same fault");
    QVERIFY(m_backend.start());
    m_window = std::make_unique<QWidget>();
    m_window->resize(300, 200);
    m_strip = new QWidget(m_window.get());
    m_strip->setGeometry(0, 150, 300, 50);
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // The screen cannot be read: every pick goes through the portal.
    m_eyedropper = std::make_unique<pickers::Eyedropper>(
        m_strip, [](QPointF, int) { return QImage(); }, false, [](QPointF) {});
    m_picked = std::make_unique<QSignalSpy>(m_eyedropper.get(), &pickers::Eyedropper::colorPicked);
    m_ended = std::make_unique<QSignalSpy>(m_eyedropper.get(), &pickers::Eyedropper::pickEnded);
    m_unavailable =
        std::make_unique<QSignalSpy>(m_eyedropper.get(), &pickers::Eyedropper::unavailable);
    m_interrupted =
        std::make_unique<QSignalSpy>(m_eyedropper.get(), &pickers::Eyedropper::interrupted);
}

void TestPortalFrontend::cleanup() {
    m_aStepFailed = m_aStepFailed || QTest::currentTestFailed();
    m_picked.reset();
    m_ended.reset();
    m_unavailable.reset();
    m_interrupted.reset();
    m_eyedropper.reset();
    m_window.reset();
    QVERIFY(m_frontend.stop());
    QVERIFY(m_backend.stop());
}

void TestPortalFrontend::clickTheStrip() {
    const QPoint point = m_strip->mapTo(m_window.get(), QPoint(10, 10));
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, point);
}

void TestPortalFrontend::settle() {
    m_backend.calls();
    if (m_frontend.isOnBus()) {
        QDBusMessage ping = QDBusMessage::createMethodCall(
            kPortalName, kBackendPath, QStringLiteral("org.freedesktop.DBus.Peer"),
            QStringLiteral("Ping"));
        QDBusConnection::sessionBus().call(ping, QDBus::Block, kAnswerPatience);
    }
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void TestPortalFrontend::eachAnswerEndsThePick_data() {
    QTest::addColumn<bool>("withBackend"); // the .portal file names the backend
    QTest::addColumn<QString>("how");      // how the backend answers
    QTest::addColumn<QString>("told");

    QTest::newRow("a colour picked") << true << "colour"
                                     << "picked";
    QTest::newRow("cancelled in the desktop's picker") << true << "cancel"
                                                       << "cancelled";
    QTest::newRow("the backend fails") << true << "error"
                                       << "unavailable";
    QTest::newRow("no backend for the desktop") << false << "colour"
                                                << "unavailable";
}

// One click on the strip, one call through the frontend, one outcome: the colour the backend
// gave, nothing for a cancel, a note where there is no picker; the eyedropper free after each.
void TestPortalFrontend::eachAnswerEndsThePick() {
    QFETCH(bool, withBackend);
    QFETCH(QString, how);
    QFETCH(QString, told);

    QTemporaryDir noPortals;
    QVERIFY(noPortals.isValid());
    QVERIFY(withBackend ? m_frontend.start() : m_frontend.start(noPortals.path()));
    QVERIFY(m_backend.setAnswer(how, 0.2, 0.4, 0.6));
    clickTheStrip();
    QTRY_COMPARE_WITH_TIMEOUT(m_ended->size(), 1, kAnswerPatience);
    settle();
    QCOMPARE(m_picked->size(), told == QLatin1String("picked") ? 1 : 0);
    if (told == QLatin1String("picked"))
        QCOMPARE(pickedValue(), compose(51, 102, 153));
    QCOMPARE(m_unavailable->size(), told == QLatin1String("unavailable") ? 1 : 0);
    QCOMPARE(m_interrupted->size(), 0);
    QCOMPARE(m_ended->size(), 1);
    QVERIFY(!m_eyedropper->isPicking());
    QCOMPARE(m_backend.calls(), withBackend ? 1u : 0u);
}

void TestPortalFrontend::aFrontendThatGoesAwayFreesTheEyedropper_data() {
    QTest::addColumn<bool>("replaced"); // by a new frontend; else it is killed
    QTest::newRow("the frontend killed") << false;
    QTest::newRow("a new frontend takes its place") << true;
}

// The frontend ends while the desktop's picker is up: the pick is over at once, with a note, and
// the next click asks again, whichever frontend then runs.
void TestPortalFrontend::aFrontendThatGoesAwayFreesTheEyedropper() {
    QFETCH(bool, replaced);

    QVERIFY(m_frontend.start());
    QVERIFY(m_backend.setAnswer(QStringLiteral("hold"), 1.0, 0.0, 0.0));
    clickTheStrip();
    QTRY_COMPARE_WITH_TIMEOUT(m_backend.calls(), 1u, kAnswerPatience);
    QVERIFY(m_eyedropper->isPicking());

    Frontend next;
    if (replaced) {
        QVERIFY(next.start(QStringLiteral(TONARIK_TEST_PORTALS), {QStringLiteral("--replace")}));
    } else {
        QVERIFY(m_frontend.stop(true));
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_interrupted->size(), 1, kAnswerPatience);
    QVERIFY(!m_eyedropper->isPicking());
    QCOMPARE(m_ended->size(), 1);
    QCOMPARE(m_unavailable->size(), 0);

    if (!replaced) {
        // No frontend now: the next click asks, and finds none.
        clickTheStrip();
        QTRY_COMPARE_WITH_TIMEOUT(m_unavailable->size(), 1, kAnswerPatience);
        QVERIFY(!m_eyedropper->isPicking());
        QVERIFY(next.start());
    }
    QVERIFY(m_backend.setAnswer(QStringLiteral("colour"), 0.0, 0.0, 1.0));
    clickTheStrip();
    QTRY_COMPARE_WITH_TIMEOUT(m_picked->size(), 1, kAnswerPatience);
    QCOMPARE(pickedValue(), compose(0, 0, 255));
    QCOMPARE(m_backend.calls(), 2u);
    // The first answer, late and to a frontend that has gone, changes nothing.
    QVERIFY(m_backend.release());
    settle();
    QCOMPARE(m_picked->size(), 1);
    QVERIFY(next.stop());
}

// Escape in the window while the desktop's picker is up gives the pick up, and the desktop is
// told to close its picker; the answer that comes after is no pick, and the next click picks.
void TestPortalFrontend::escapeInTheWindowGivesUpThePick() {
    QVERIFY(m_frontend.start());
    QVERIFY(m_backend.setAnswer(QStringLiteral("hold"), 1.0, 0.0, 0.0));
    clickTheStrip();
    QTRY_COMPARE_WITH_TIMEOUT(m_backend.calls(), 1u, kAnswerPatience);

    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    QCOMPARE(m_ended->size(), 1);
    QVERIFY(!m_eyedropper->isPicking());
    QTRY_COMPARE_WITH_TIMEOUT(m_backend.closedPaths().size(), 1, kAnswerPatience);
    QVERIFY(m_backend.closedPaths().constFirst().startsWith(requestPathsStart()));
    QVERIFY(m_backend.release());
    settle();
    QCOMPARE(m_picked->size(), 0);
    QCOMPARE(m_unavailable->size(), 0);

    QVERIFY(m_backend.setAnswer(QStringLiteral("colour"), 0.0, 1.0, 0.0));
    clickTheStrip();
    QTRY_COMPARE_WITH_TIMEOUT(m_picked->size(), 1, kAnswerPatience);
    QCOMPARE(pickedValue(), compose(0, 255, 0));
    settle();
    QCOMPARE(m_picked->size(), 1);
}

// A second click on the strip while the desktop's picker is up closes the pick under way and
// asks anew; only the new pick's answer is taken, though the first one's comes too.
void TestPortalFrontend::aSecondClickAsksAgain() {
    QVERIFY(m_frontend.start());
    QVERIFY(m_backend.setAnswer(QStringLiteral("hold"), 1.0, 0.0, 0.0));
    clickTheStrip();
    QTRY_COMPARE_WITH_TIMEOUT(m_backend.calls(), 1u, kAnswerPatience);

    QVERIFY(m_backend.setAnswer(QStringLiteral("hold"), 0.0, 0.0, 1.0));
    clickTheStrip();
    QTRY_COMPARE_WITH_TIMEOUT(m_backend.calls(), 2u, kAnswerPatience);
    QTRY_COMPARE_WITH_TIMEOUT(m_backend.closedPaths().size(), 1, kAnswerPatience);
    QVERIFY(m_eyedropper->isPicking());
    QCOMPARE(m_picked->size(), 0);

    // Both answers go out, the closed request's first.
    QVERIFY(m_backend.release());
    QTRY_COMPARE_WITH_TIMEOUT(m_picked->size(), 1, kAnswerPatience);
    QCOMPARE(pickedValue(), compose(0, 0, 255));
    settle();
    QCOMPARE(m_picked->size(), 1);
    QVERIFY(!m_eyedropper->isPicking());
    QCOMPARE(m_unavailable->size(), 0);
}

// The reply timeout holds for the call alone: the frontend replies at once, and the user may
// take as long as they like in the desktop's picker.
void TestPortalFrontend::theUserTakesLongerThanTheReplyTimeout() {
    constexpr auto kReplyTimeout = 200ms;
    QVERIFY(m_frontend.start());
    QVERIFY(m_backend.setAnswer(QStringLiteral("hold"), 0.2, 0.4, 0.6));
    platform::PortalColorPicker picker;
    picker.setReplyTimeout(kReplyTimeout);
    QSignalSpy picked(&picker, &platform::PortalColorPicker::picked);
    QSignalSpy unavailable(&picker, &platform::PortalColorPicker::unavailable);
    QVERIFY(picker.pick());
    QTRY_COMPARE_WITH_TIMEOUT(m_backend.calls(), 1u, kAnswerPatience);
    // Well past the reply timeout, however slowly the machine runs.
    bool longAfter = false;
    QTimer::singleShot(3 * kReplyTimeout, [&longAfter] { longAfter = true; });
    QTRY_VERIFY_WITH_TIMEOUT(longAfter, kAnswerPatience);
    QVERIFY(picker.isPicking());
    QCOMPARE(unavailable.size(), 0);

    QVERIFY(m_backend.release());
    QTRY_COMPARE_WITH_TIMEOUT(picked.size(), 1, kAnswerPatience);
    QCOMPARE(picked.first().first().toInt(), compose(51, 102, 153));
}

QTEST_MAIN(TestPortalFrontend)
#include "tst_portalfrontend.moc"
