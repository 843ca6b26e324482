/*
 * Runs a helper program for a test and talks to it over the session bus. Starting and stopping
 * each wait on two things, the process and then its bus name, because either can lag behind the
 * other. The control calls go from the test's own bus connection to the running program, so they
 * need a successful start first.
 */
#include "BusProcess.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QProcessEnvironment>
#include <QTest>

QString whyTheBusIsNotPrivate() {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return QStringLiteral("no session bus: the test runs under dbus-run-session");
    const QStringList names = bus.interface()->registeredServiceNames().value();
    // Names such as ":1.5" are given to every connection, the test's own included, so only other
    // names count.
    for (const QString& name : names)
        if (!name.startsWith(QLatin1Char(':')) && name != QLatin1String("org.freedesktop.DBus"))
            return QStringLiteral("the session bus is shared (it has %1): the test runs on a "
                                  "private one, under dbus-run-session")
                .arg(name);
    return {};
}

BusProcess::BusProcess(QString program, QString busName)
    : m_program(std::move(program))
    , m_busName(std::move(busName)) {}

bool BusProcess::isOnBus() const {
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(m_busName);
}

bool BusProcess::start(const QStringList& arguments, const QStringList& environment) {
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // Splits at the first "=" only: "A=b=c" sets A to "b=c", replacing an inherited A.
    for (const QString& variable : environment)
        variables.insert(variable.section(QLatin1Char('='), 0, 0),
                         variable.section(QLatin1Char('='), 1));
    m_process.setProcessEnvironment(variables);
    m_process.setProgram(m_program);
    m_process.setArguments(arguments);
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    m_process.start();
    if (!m_process.waitForStarted(kPatience))
        return false;
    // A running process may not have claimed its name yet. On a timeout the program is left
    // running until stop().
    return QTest::qWaitFor([this] { return isOnBus(); }, kPatience);
}

bool BusProcess::stop(bool kill) {
    // Also covers a program that never started or has already ended, so the destructor can follow
    // an earlier stop().
    if (m_process.state() == QProcess::NotRunning)
        return true;
    if (kill)
        m_process.kill();
    else
        m_process.terminate();
    // A program may ignore terminate(), so it is killed after kPatience.
    if (!m_process.waitForFinished(kPatience)) {
        m_process.kill();
        m_process.waitForFinished(kPatience);
    }
    return QTest::qWaitFor([this] { return !isOnBus(); }, kPatience);
}

StandInProcess::StandInProcess(QString program, QString busName, QString path,
                               QString controlInterface)
    : BusProcess(std::move(program), std::move(busName))
    , m_path(std::move(path))
    , m_controlInterface(std::move(controlInterface)) {}

QDBusMessage StandInProcess::control(const QString& method, const QList<QVariant>& arguments) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(busName(), m_path, m_controlInterface, method);
    call.setArguments(arguments);
    // Blocks for up to kPatience; a failure comes back as an error message, which callers tell by
    // its type.
    return QDBusConnection::sessionBus().call(call, QDBus::Block, kPatience);
}

// Calls already held keep the colour they came in under.
bool StandInProcess::setAnswer(const QString& how, double red, double green, double blue) {
    return control(QStringLiteral("SetAnswer"), {how, red, green, blue}).type() ==
           QDBusMessage::ReplyMessage;
}

bool StandInProcess::release() {
    return control(QStringLiteral("Release")).type() == QDBusMessage::ReplyMessage;
}

uint StandInProcess::calls() {
    const QDBusReply<uint> reply = control(QStringLiteral("Calls"));
    // A failed call also reads as 0.
    return reply.isValid() ? reply.value() : 0;
}

QStringList StandInProcess::closedPaths() {
    const QDBusReply<QStringList> reply = control(QStringLiteral("ClosedPaths"));
    return reply.isValid() ? reply.value() : QStringList();
}
