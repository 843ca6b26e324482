#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace platform {

// A text kept on a Wayland compositor's clipboard without a window of the program's own, through
// the compositor's data control protocol (zwlr_data_control_manager_v1, which wlroots
// compositors such as sway, and KWin, offer to clipboard tools). Qt's own clipboard there sets
// the clipboard only with the serial of an input event that a window of the program has had,
// and a program started from a shortcut has no window.
class WaylandClipboard : public QObject {
    Q_OBJECT

public:
    explicit WaylandClipboard(QObject* parent = nullptr);
    ~WaylandClipboard() override;

    // Offers the text as the clipboard's, and true once the compositor has it; false where the
    // Wayland client library cannot be loaded (or the program was built without its header),
    // the compositor cannot be reached, or it has no such protocol.
    bool keep(const QString& text);

signals:
    // Another program took the clipboard, or the compositor let go of it.
    void taken();

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
};

} // namespace platform
