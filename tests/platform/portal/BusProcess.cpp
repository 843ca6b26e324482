#include "BusProcess.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcessEnvironment>
#include <QTest>

BusProcess::BusProcess(QString program, QString busName)
    : m_program(std::move(program))
    , m_busName(std::move(busName)) {}

bool BusProcess::isOnBus() const {
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(m_busName);
}

bool BusProcess::start(const QStringList& arguments, const QStringList& environment) {
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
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
    return QTest::qWaitFor([this] { return isOnBus(); }, kPatience);
}

bool BusProcess::stop(bool kill) {
    if (m_process.state() == QProcess::NotRunning)
        return true;
    if (kill)
        m_process.kill();
    else
        m_process.terminate();
    if (!m_process.waitForFinished(kPatience)) {
        m_process.kill();
        m_process.waitForFinished(kPatience);
    }
    return QTest::qWaitFor([this] { return !isOnBus(); }, kPatience);
}
