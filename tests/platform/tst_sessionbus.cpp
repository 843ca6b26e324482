/*
 * Checks platform::sessionBusExists against a table of addresses and runtime folders: a given
 * address or an entry named "bus" in the folder is enough, and with neither the answer is no. Each
 * row gets its own temporary folder, so no row sees a file left by another.
 */
#include "platform/SessionBus.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A session bus is used where one can be reached, and never started where none can.
class TestSessionBus : public QObject {
    Q_OBJECT

private slots:
    void busIsUsedOnlyWhereOneExists_data();
    void busIsUsedOnlyWhereOneExists();
};

void TestSessionBus::busIsUsedOnlyWhereOneExists_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("runtimeFolder");
    QTest::addColumn<bool>("socketInIt");
    QTest::addColumn<bool>("exists");

    QTest::newRow("nothing at all") << "" << false << false << false;
    QTest::newRow("a runtime folder without a bus") << "" << true << false << false;
    QTest::newRow("the bus in the runtime folder") << "" << true << true << true;
    QTest::newRow("an address given") << "unix:path=/run/user/1000/bus" << false << false << true;
    QTest::newRow("an address and a runtime folder")
        << "unix:path=/elsewhere" << true << false << true;
}

void TestSessionBus::busIsUsedOnlyWhereOneExists() {
    QFETCH(QString, address);
    QFETCH(bool, runtimeFolder);
    QFETCH(bool, socketInIt);
    QFETCH(bool, exists);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (socketInIt) {
        // An empty ordinary file takes the socket's place, so the expected answer rests on the
        // entry being there, not on a connection.
        QFile bus(folder.filePath(QStringLiteral("bus")));
        QVERIFY(bus.open(QIODevice::WriteOnly));
    }
    QCOMPARE(platform::sessionBusExists(address, runtimeFolder ? folder.path() : QString()),
             exists);
}

QTEST_APPLESS_MAIN(TestSessionBus)
#include "tst_sessionbus.moc"
