#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A helper program of a portal test that serves a name on the test's private session bus:
// started for one test and ended after it, or earlier, as the test decides.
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

private:
    QString m_program;
    QString m_busName;
    QProcess m_process;
};
