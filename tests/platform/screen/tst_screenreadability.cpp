/*
 * Checks the two grounds on which the screen counts as unreadable: a session that looks like
 * Wayland, and a grab that returns no picture. The first is tested through
 * platform::screenReadableIn(), which is handed its facts as arguments; the second through the
 * live calls, on a platform whose grabs are empty. The last test joins the two, showing that the
 * grab can say no where the session says yes.
 */
#include "platform/ScreenPixel.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

// Where the screen can be read, and that a screen giving no picture of itself gives no colour:
// the screen of Qt's minimal platform is one (CTest runs this test there).
class TestScreenReadability : public QObject {
    Q_OBJECT

private slots:
    void platformsThatReadTheScreen_data();
    void platformsThatReadTheScreen();
    void anEmptyGrabGivesNoColour_data();
    void anEmptyGrabGivesNoColour();
    void anEmptyGrabMeansTheScreenCannotBeRead();
};

// Each row is one combination of Qt platform name, session type and Wayland display, with the
// answer expected for it.
void TestScreenReadability::platformsThatReadTheScreen_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("sessionType");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<bool>("readable");

    QTest::newRow("X11") << "xcb"
                         << "x11"
                         << "" << true;
    QTest::newRow("X11 with no session type") << "xcb"
                                              << ""
                                              << "" << true;
    QTest::newRow("Windows") << "windows"
                             << ""
                             << "" << true;
    QTest::newRow("macOS") << "cocoa"
                           << ""
                           << "" << true;
    QTest::newRow("Wayland") << "wayland"
                             << "wayland"
                             << "wayland-0" << false;
    // The platform's name is more than plain "wayland" here, so a test for that exact word would
    // not be enough to recognise it.
    QTest::newRow("Wayland with EGL") << "wayland-egl"
                                      << ""
                                      << "wayland-0" << false;
    QTest::newRow("Wayland platform alone") << "wayland"
                                            << ""
                                            << "" << false;
    QTest::newRow("XWayland in a Wayland session") << "xcb"
                                                   << "wayland"
                                                   << "wayland-0" << false;
    // In this row and the next only one of the two Wayland signs is present, and either must be
    // enough to refuse an xcb platform.
    QTest::newRow("XWayland, the session type unset") << "xcb"
                                                      << ""
                                                      << "wayland-1" << false;
    QTest::newRow("XWayland, the display unset") << "xcb"
                                                 << "wayland"
                                                 << "" << false;
}

void TestScreenReadability::platformsThatReadTheScreen() {
    QFETCH(QString, platform);
    QFETCH(QString, sessionType);
    QFETCH(QString, waylandDisplay);
    QFETCH(bool, readable);

    // The values come in as arguments, so the Windows and macOS rows can be checked on any system
    // and the environment stays untouched.
    QCOMPARE(platform::screenReadableIn(platform, sessionType, waylandDisplay), readable);
}

void TestScreenReadability::anEmptyGrabGivesNoColour_data() {
    QTest::addColumn<QPointF>("point");

    QTest::newRow("the screen's first pixel") << QPointF(0, 0);
    QTest::newRow("inside the screen") << QPointF(100.5, 80.25);
    QTest::newRow("off the screen") << QPointF(-20, -20);
}

void TestScreenReadability::anEmptyGrabGivesNoColour() {
    QFETCH(QPointF, point);

    // On a platform that does deliver a picture the points inside the screen could have a colour,
    // so the run stops here if it is not on the minimal one.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("minimal"));
    // Confirms the premise first: the grab itself is null, so the missing colour below is the
    // right answer.
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 4, 4).isNull());
    QVERIFY(!platform::screenPixelColor(point).has_value());
}

void TestScreenReadability::anEmptyGrabMeansTheScreenCannotBeRead() {
    // No Wayland anywhere in sight, so only the empty grab can say no.
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("XDG_SESSION_TYPE");
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("minimal"));
    // The session alone raises no objection, which leaves the empty grab as the ground for the
    // refusal that follows.
    QVERIFY(platform::screenReadableIn(QGuiApplication::platformName(), QString(), QString()));
    QVERIFY(!platform::screenCanBeRead());
}

// The application takes the platform Qt is told to use; the table test passes on any, while the
// two grab tests insist on "minimal".
QTEST_MAIN(TestScreenReadability)
#include "tst_screenreadability.moc"
