#pragma once

#include <QDBusMessage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariant>

// Why the session bus is no private bus of the test's own, as dbus-run-session makes it: there
// is none, or another program than the bus itself has a name on it, and a real portal could be
// near. Empty where it is private.
QString whyTheBusIsNotPrivate();

// A program that a portal test starts beside itself, serving a name on the test's private session
// bus: started for one test and ended after it, or earlier, as the test decides.
class BusProcess {
public:
    // The longest wait for the bus or the program, in milliseconds.
    static constexpr int kPatience = 10000;

    BusProcess(QString program, QString busName);
    ~BusProcess() { stop(); }
    BusProcess(const BusProcess&) = delete;
    BusProcess& operator=(const BusProcess&) = delete;

    // Starts the program with these arguments and variables added to the test's environment,
    // and waits until its name is on the bus.
    bool start(const QStringList& arguments = {}, const QStringList& environment = {});
    // Ends the program, as a crash would with kill, and waits until its name has left the bus.
    bool stop(bool kill = false);
    bool isOnBus() const;
    const QString& busName() const { return m_busName; }

private:
    QString m_program;
    QString m_busName;
    QProcess m_process;
};

// A stand-in of the portal tests, told how to answer and asked what it saw through the control
// interface it serves on its object path: SetAnswer(s how, d red, d green, d blue), Release(),
// Calls() -> u and ClosedPaths() -> as, as the stand-ins' own sources describe.
class StandInProcess : public BusProcess {
public:
    StandInProcess(QString program, QString busName, QString path, QString controlInterface);

    QDBusMessage control(const QString& method, const QList<QVariant>& arguments = {});
    bool setAnswer(const QString& how, double red = 0, double green = 0, double blue = 0);
    // Answers the calls it holds.
    bool release();
    uint calls();
    QStringList closedPaths();

private:
    QString m_path;
    QString m_controlInterface;
};
