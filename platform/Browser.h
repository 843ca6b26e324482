#pragma once

#include <QUrl>

namespace platform {

// The platform's web browser, which opens an address in a window of its own; a "mailto:"
// address goes wherever the platform sends those, usually a new message of the mail program.
// The address goes to the platform as it stands: no shell and no command line is built from it.
class Browser {
public:
    Browser() = default;
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;

    // True when the platform reports that it has opened the address; false when it could not
    // (no browser or mail program, or none that takes the address).
    bool navigate(const QUrl& address);
};

} // namespace platform
