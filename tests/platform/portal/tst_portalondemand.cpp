#include "BusProcess.h"
#include "PickerReports.h"
#include "color/ColorValue.h"
#include "platform/PortalColorPicker.h"

#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QTest>

#include <csignal>
#include <sys/types.h>

// The portal picker on a desktop whose portal the bus starts on demand, at the first call made to
// it: CTest runs this test under dbus-run-session with a bus that starts the stand-in portal so,
// with the colour its service file gives it. The portal's coming onto the bus, which the pick
// itself brought about, is no portal leaving: the pick goes on and takes the portal's answer.
class TestPortalOnDemand : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void aPortalStartedByThePickAnswersIt();
};

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
constexpr int kPatience = BusProcess::kPatience;

QDBusConnectionInterface* bus() {
    return QDBusConnection::sessionBus().interface();
}

} // namespace

void TestPortalOnDemand::initTestCase() {
    const QString why = whyTheBusIsNotPrivate();
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QVERIFY2(bus()->activatableServiceNames().value().contains(kPortalService),
             "the bus cannot start the stand-in portal: the test runs on the bus that "
             "on-demand-session-bus.conf describes");
}

// The portal the bus started stays until it is ended; it is ended here, whatever the test saw.
void TestPortalOnDemand::cleanup() {
    const QDBusReply<uint> pid = bus()->servicePid(kPortalService);
    if (pid.isValid())
        ::kill(static_cast<pid_t>(pid.value()), SIGTERM);
    QTRY_VERIFY_WITH_TIMEOUT(!bus()->isServiceRegistered(kPortalService), kPatience);
}

void TestPortalOnDemand::aPortalStartedByThePickAnswersIt() {
    QVERIFY(!bus()->isServiceRegistered(kPortalService).value());
    platform::PortalColorPicker picker;
    Reports reports(&picker);
    QVERIFY(picker.pick());
    QTRY_COMPARE_WITH_TIMEOUT(reports.total(), 1, kPatience);
    QVERIFY(bus()->isServiceRegistered(kPortalService).value());
    QCOMPARE(reports.kind(), QStringLiteral("picked"));
    QCOMPARE(reports.pickedValue(), color::compose(51, 102, 153));
}

QTEST_GUILESS_MAIN(TestPortalOnDemand)
#include "tst_portalondemand.moc"
