#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <utility>

namespace reliability {

// The object QDesktopServices hands the addresses to, by the name of its slot.
class AddressReceiver : public QObject {
    Q_OBJECT

public:
    explicit AddressReceiver(QStringList& opened)
        : m_opened(opened) {}

public slots:
    void open(const QUrl& address) { m_opened.append(address.toString()); }

private:
    QStringList& m_opened;
};

// Stands in for the browser: it takes the addresses of "mailto" and "http" and keeps them until
// they are taken. Where it cannot be reached, none is registered, and opening an address fails
// as it does where no browser can be reached.
class AddressCatcher {
public:
    AddressCatcher() = default;
    AddressCatcher(const AddressCatcher&) = delete;
    AddressCatcher& operator=(const AddressCatcher&) = delete;
    ~AddressCatcher();

    void setReachable(bool reachable);

    QStringList takeOpened() { return std::exchange(m_opened, {}); }

private:
    QStringList m_opened;
    // Every registration ties the receiver's destruction to the registry, and withdrawing it
    // does not undo that; a receiver of its own for each registration keeps those ties from
    // piling up over a long run.
    std::unique_ptr<AddressReceiver> m_receiver;
};

} // namespace reliability
