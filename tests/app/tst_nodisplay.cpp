#include <QByteArray>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// An X server that is there but will not serve: it hangs up at once, or it answers the client's
// greeting with a refusal, as a server does to a client without the right credentials.
class UnwillingXServer : public QObject {
public:
    enum class Answer { HangUp, Refuse };

    explicit UnwillingXServer(Answer answer)
        : m_answer(answer) {
        // X clients look for display n at this name, in the abstract socket namespace first.
        m_server.setSocketOptions(QLocalServer::AbstractNamespaceOption);
        for (int display = kFirstDisplay; display < kFirstDisplay + kDisplaysTried; ++display) {
            if (m_server.listen(QStringLiteral("/tmp/.X11-unix/X%1").arg(display))) {
                m_display = display;
                break;
            }
        }
        connect(&m_server, &QLocalServer::newConnection, this, &UnwillingXServer::serve);
    }

    // ":n", or empty when no display number was free.
    QString display() const {
        return m_display < 0 ? QString() : QStringLiteral(":%1").arg(m_display);
    }

    int clientsServed() const { return m_clients; }

private:
    static constexpr int kFirstDisplay = 4200;
    static constexpr int kDisplaysTried = 100;

    void serve() {
        while (QLocalSocket* client = m_server.nextPendingConnection()) {
            ++m_clients;
            connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            if (m_answer == Answer::HangUp) {
                client->disconnectFromServer();
                continue;
            }
            connect(client, &QLocalSocket::readyRead, client, [client] {
                client->readAll();
                client->write(refusal());
                client->flush();
                client->disconnectFromServer();
            });
        }
    }

    // The connection setup's "Failed" reply: status 0, the reason's length, protocol 11.0, the
    // length of what follows in four-byte units, then the reason padded to four bytes.
    static QByteArray refusal() {
        QByteArray reason("No protocol specified\n");
        reason.append(QByteArray((4 - reason.size() % 4) % 4, '\0'));
        QByteArray reply;
        reply.append(char(0));
        reply.append(char(reason.size()));
        for (const int half : {11, 0, int(reason.size() / 4)}) {
            reply.append(char(half & 0xFF));
            reply.append(char(half >> 8));
        }
        return reply + reason;
    }

    Answer m_answer;
    QLocalServer m_server;
    int m_display = -1;
    int m_clients = 0;
};

constexpr int kProgramTimeout = 20000;

} // namespace

// Started where no display can be reached or used, the program says so in one line and exits
// with a status of its own, never with Qt's abort or a crash, whatever the platform plugin finds.
class TestNoDisplay : public QObject {
    Q_OBJECT

private slots:
    void saysSoAndExits_data();
    void saysSoAndExits();
};

void TestNoDisplay::saysSoAndExits_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<int>("xServer"); // -1 none, else UnwillingXServer::Answer
    // What the line must name: the displays tried, or the variable that is not set. The
    // unwilling X server's display is added to it.
    QTest::addColumn<QStringList>("named");
    // Whether the program's line is all the error stream holds; a platform plugin that did
    // load may say more of its own.
    QTest::addColumn<bool>("aloneOnTheErrorStream");

    const int none = -1;
    const int hangUp = int(UnwillingXServer::Answer::HangUp);
    const int refuse = int(UnwillingXServer::Answer::Refuse);
    QTest::newRow("default platform, no display set")
        << ""
        << ""
        << "" << none << QStringList{"X11", "DISPLAY"} << true;
    QTest::newRow("X11 asked for, no display set")
        << "xcb"
        << ""
        << "" << none << QStringList{"X11", "DISPLAY"} << true;
    QTest::newRow("X11 display that is not there")
        << "xcb"
        << ":987"
        << "" << none << QStringList{"X11", "\":987\""} << true;
    QTest::newRow("default platform, X11 display that is not there")
        << ""
        << ":987"
        << "" << none << QStringList{"X11", "\":987\""} << true;
    QTest::newRow("Wayland asked for, no compositor")
        << "wayland"
        << ""
        << "" << none << QStringList{"Wayland", "\"wayland-0\""} << false;
    QTest::newRow("Wayland display that is not there")
        << "wayland"
        << ""
        << "tonarik-no-compositor" << none << QStringList{"Wayland", "\"tonarik-no-compositor\""}
        << false;
    QTest::newRow("default platform, Wayland and X11 displays that are not there")
        << ""
        << ":987"
        << "tonarik-no-compositor" << none << QStringList{"\"tonarik-no-compositor\"", "\":987\""}
        << false;
    QTest::newRow("a platform plugin that is not installed")
        << "nosuchplatform"
        << ""
        << "" << none << QStringList{"\"nosuchplatform\""} << false;
    QTest::newRow("framebuffer asked for, no framebuffer device")
        << "linuxfb:fb=/dev/no-such-framebuffer"
        << ""
        << "" << none << QStringList{"\"linuxfb\""} << false;
    QTest::newRow("X11 display that hangs up at once")
        << "xcb"
        << ""
        << "" << hangUp << QStringList{"X11"} << false;
    QTest::newRow("X11 display that refuses the connection")
        << "xcb"
        << ""
        << "" << refuse << QStringList{"X11"} << false;
}

void TestNoDisplay::saysSoAndExits() {
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(int, xServer);
    QFETCH(QStringList, named);
    QFETCH(bool, aloneOnTheErrorStream);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        environment.remove(QString::fromLatin1(name));
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    if (!waylandDisplay.isEmpty())
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay);
    // A runtime folder of its own, where no compositor listens whatever runs on this machine.
    QTemporaryDir runtimeDirectory;
    QVERIFY(runtimeDirectory.isValid());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDirectory.path());
    // Under the sanitizers: the program leaves right after a platform plugin has failed, and
    // what that plugin keeps is neither ours nor what this test looks at.
    if (environment.contains(QStringLiteral("ASAN_OPTIONS")))
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) +
                               QStringLiteral(":detect_leaks=0"));
    std::unique_ptr<UnwillingXServer> server;
    if (xServer >= 0) {
        server = std::make_unique<UnwillingXServer>(UnwillingXServer::Answer(xServer));
        QVERIFY2(!server->display().isEmpty(), "no free display number for the X server");
        environment.insert(QStringLiteral("DISPLAY"), server->display());
        named << QLatin1Char('"') + server->display() + QLatin1Char('"');
    }

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TONARIK_BINARY), {});
    // The X server answers from this process's event loop, so wait on the program's state.
    QTRY_COMPARE_WITH_TIMEOUT(program.state(), QProcess::NotRunning, kProgramTimeout);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 2);
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    const QStringList lines = errors.split(u'\n', Qt::SkipEmptyParts);
    const auto told = [&named](const QString& line) {
        return line.startsWith(QLatin1String("tonarik: ")) &&
               line.contains(QLatin1String("display")) &&
               std::all_of(named.begin(), named.end(),
                           [&line](const QString& name) { return line.contains(name); });
    };
    QVERIFY2(std::any_of(lines.begin(), lines.end(), told), qPrintable(errors));
    if (aloneOnTheErrorStream)
        QVERIFY2(lines.size() == 1, qPrintable(errors));
    if (server)
        QVERIFY2(server->clientsServed() > 0, "the program never reached the X server");
}

QTEST_GUILESS_MAIN(TestNoDisplay)
#include "tst_nodisplay.moc"
