/*
 * Puts a text on the clipboard over a Wayland connection of its own, using protocol tables written
 * out by hand and library functions looked up at run time. keep() connects, binds the manager and
 * the seat as they are announced, offers the text's types and sets the selection, with a round
 * trip after each half to learn whether it worked. From then on Qt's event loop serves the text: a
 * socket notifier calls readEvents(), which dispatches to Connection's static handlers, and these
 * find their state through the data pointer that listen() passed. The text can be pasted only
 * while the Connection lives and that loop runs.
 */
#include "WaylandClipboard.h"

#include <QByteArray>
#include <QSocketNotifier>

#include <array>
#include <cstring>
#include <dlfcn.h>
#include <string_view>
#include <unistd.h>
#include <wayland-client.h>

namespace platform {

namespace {

// The protocol's interfaces, as the compositor knows them (wlr-data-control-unstable-v1,
// version 1): each request and event in the protocol's order, so that each keeps its number.
enum { kManagerCreateDataSource, kManagerGetDataDevice, kManagerDestroy };
enum { kDeviceSetSelection, kDeviceDestroy };
enum { kSourceOffer, kSourceDestroy };
enum { kOfferReceive, kOfferDestroy };

// Declared ahead because the tables form a circle: interfaces point to their messages, messages to
// type arrays, and type arrays back to interfaces.
extern const wl_interface kSourceInterface;
extern const wl_interface kDeviceInterface;
extern const wl_interface kOfferInterface;

// wl_message takes its argument types through a pointer to non-const.
const wl_interface* kNoTypes[2] = {nullptr, nullptr};
const wl_interface* kSourceType[] = {&kSourceInterface};
// The seat's interface is the Wayland library's own, known once the library is loaded.
const wl_interface* kDeviceAndSeatTypes[] = {&kDeviceInterface, nullptr};
const wl_interface* kOfferType[] = {&kOfferInterface};

// In a signature n is a new object, o an object, s a string, h a file descriptor, and a question
// mark allows null for the argument after it. Each argument takes one entry of the type array, so
// "no" reads two entries and "sh" needs both nulls of kNoTypes.
const wl_message kManagerRequests[] = {
    {"create_data_source", "n", kSourceType},
    {"get_data_device", "no", kDeviceAndSeatTypes},
    {"destroy", "", kNoTypes},
};
// The numbers are the version, then the count of requests and of events; a count must change
// together with its array.
const wl_interface kManagerInterface = {
    "zwlr_data_control_manager_v1", 1, 3, kManagerRequests, 0, nullptr};

const wl_message kDeviceRequests[] = {
    {"set_selection", "?o", kSourceType},
    {"destroy", "", kNoTypes},
};
const wl_message kDeviceEvents[] = {
    {"data_offer", "n", kOfferType},
    {"selection", "?o", kOfferType},
    {"finished", "", kNoTypes},
};
const wl_interface kDeviceInterface = {
    "zwlr_data_control_device_v1", 1, 2, kDeviceRequests, 3, kDeviceEvents};

const wl_message kSourceRequests[] = {
    {"offer", "s", kNoTypes},
    {"destroy", "", kNoTypes},
};
const wl_message kSourceEvents[] = {
    {"send", "sh", kNoTypes},
    {"cancelled", "", kNoTypes},
};
const wl_interface kSourceInterface = {
    "zwlr_data_control_source_v1", 1, 2, kSourceRequests, 2, kSourceEvents};

const wl_message kOfferRequests[] = {
    {"receive", "sh", kNoTypes},
    {"destroy", "", kNoTypes},
};
// Offers get no listener here, yet their event has to be described, since the library decodes an
// incoming message by this table before it can drop it.
const wl_message kOfferEvents[] = {
    {"offer", "s", kNoTypes},
};
const wl_interface kOfferInterface = {
    "zwlr_data_control_offer_v1", 1, 2, kOfferRequests, 1, kOfferEvents};

// The text's types, as programs ask for a text.
constexpr std::array<const char*, 5> kTextTypes{"text/plain;charset=utf-8", "text/plain",
                                                "UTF8_STRING", "TEXT", "STRING"};

// The Wayland client library, loaded when it is first needed, so that the program does not load
// it at every start for the one process of its own that keeps a text on a Wayland clipboard.
// Qt's Wayland platform has loaded it already by then. Only its functions, not the inline
// wrappers of its header, which would bind the program to it.
struct Library {
    decltype(&wl_display_connect) displayConnect = nullptr;
    decltype(&wl_display_disconnect) displayDisconnect = nullptr;
    decltype(&wl_display_roundtrip) displayRoundtrip = nullptr;
    decltype(&wl_display_dispatch) displayDispatch = nullptr;
    decltype(&wl_display_flush) displayFlush = nullptr;
    decltype(&wl_display_get_fd) displayGetFd = nullptr;
    decltype(&wl_proxy_marshal_flags) marshal = nullptr;
    decltype(&wl_proxy_add_listener) addListener = nullptr;
    decltype(&wl_proxy_get_version) version = nullptr;
    decltype(&wl_proxy_destroy) proxyDestroy = nullptr;
    const wl_interface* registryInterface = nullptr;
    const wl_interface* seatInterface = nullptr;

    // One pointer can answer for all of them, because library() hands out either a complete set or
    // an empty one.
    bool loaded() const { return seatInterface != nullptr; }
};

// Looks up a function or a data symbol alike; the type comes from the field that receives the
// address.
template <typename Pointer>
bool resolve(void* handle, const char* name, Pointer& pointer) {
    pointer = reinterpret_cast<Pointer>(dlsym(handle, name));
    return pointer != nullptr;
}

const Library& library() {
    // Runs once, at the first call, and the outcome is kept either way: a library that failed to
    // load is not tried again. The handle is never closed, so the pointers hold until the program
    // ends.
    static const Library loaded = [] {
        Library found;
        void* handle = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
        Library all;
        // The lookups fill a scratch copy and stop at the first missing symbol, so a library that
        // lacks one of them counts as not loaded.
        if (handle != nullptr && resolve(handle, "wl_display_connect", all.displayConnect) &&
            resolve(handle, "wl_display_disconnect", all.displayDisconnect) &&
            resolve(handle, "wl_display_roundtrip", all.displayRoundtrip) &&
            resolve(handle, "wl_display_dispatch", all.displayDispatch) &&
            resolve(handle, "wl_display_flush", all.displayFlush) &&
            resolve(handle, "wl_display_get_fd", all.displayGetFd) &&
            resolve(handle, "wl_proxy_marshal_flags", all.marshal) &&
            resolve(handle, "wl_proxy_add_listener", all.addListener) &&
            resolve(handle, "wl_proxy_get_version", all.version) &&
            resolve(handle, "wl_proxy_destroy", all.proxyDestroy) &&
            resolve(handle, "wl_registry_interface", all.registryInterface) &&
            resolve(handle, "wl_seat_interface", all.seatInterface))
            found = all;
        return found;
    }();
    return loaded;
}

// Sends the object's own destructor request and frees the proxy in the same call. Null is
// accepted, which lets a half-built Connection be torn down.
void destroy(wl_proxy* proxy, int opcode) {
    if (proxy != nullptr)
        library().marshal(proxy, opcode, nullptr, library().version(proxy),
                          WL_MARSHAL_FLAG_DESTROY);
}

} // namespace

struct WaylandClipboard::Connection {
    WaylandClipboard* owner = nullptr;
    wl_display* display = nullptr;
    wl_proxy* registry = nullptr;
    wl_proxy* manager = nullptr;
    wl_proxy* seat = nullptr;
    wl_proxy* device = nullptr;
    wl_proxy* source = nullptr;
    // The offer of the clipboard as the compositor tells it; of no use here but to be let go.
    wl_proxy* offer = nullptr;
    // Has to stay unchanged while the source is offered: send() reads it anew for every paste.
    QByteArray text;
    std::unique_ptr<QSocketNotifier> reader;

    // The notifier goes first, as it watches the display's socket, and the display last, as the
    // proxies belong to it. The seat and the registry have no destructor request at version 1, so
    // only their local proxies are freed.
    ~Connection() {
        reader.reset();
        destroy(offer, kOfferDestroy);
        destroy(source, kSourceDestroy);
        destroy(device, kDeviceDestroy);
        destroy(manager, kManagerDestroy);
        for (wl_proxy* proxy : {seat, registry})
            if (proxy != nullptr)
                library().proxyDestroy(proxy);
        if (display != nullptr)
            library().displayDisconnect(display);
    }

    // wl_registry.bind, at version 1.
    static wl_proxy* bind(wl_registry* registry, uint32_t name, const wl_interface* interface) {
        constexpr uint32_t kBind = 0;
        // The new object's type is not fixed by the protocol here, so bind sends the interface's
        // name and version ahead of the new id, for which the last null holds the place.
        return library().marshal(reinterpret_cast<wl_proxy*>(registry), kBind, interface, 1, 0,
                                 name, interface->name, 1u, nullptr);
    }
    // Called for each global during keep()'s first round trip. The first manager and the first
    // seat are taken and later ones passed over. The advertised version is ignored, since version
    // 1 is what gets bound.
    static void announce(void* data, wl_registry* registry, uint32_t name, const char* interface,
                         uint32_t) {
        auto* connection = static_cast<Connection*>(data);
        const std::string_view announced(interface);
        if (announced == kManagerInterface.name && connection->manager == nullptr)
            connection->manager = bind(registry, name, &kManagerInterface);
        else if (announced == library().seatInterface->name && connection->seat == nullptr)
            connection->seat = bind(registry, name, library().seatInterface);
    }
    // Does nothing, but the slot must be filled: the library aborts on an event whose handler is
    // null.
    static void withdraw(void*, wl_registry*, uint32_t) {}

    // The requested type is ignored because every type offered gets the same UTF-8 bytes. A write
    // may take only part: if 65536 of 100000 bytes go, the next one starts at 65536 with 34464
    // left. Closing the descriptor tells the reader that the text is complete, and it happens
    // after a failed write and for an empty text too.
    static void send(void* data, wl_proxy*, const char*, int32_t fd) {
        const QByteArray& text = static_cast<Connection*>(data)->text;
        for (qsizetype written = 0; written < text.size();) {
            const ssize_t now = write(fd, text.constData() + written, text.size() - written);
            if (now <= 0)
                break;
            written += now;
        }
        close(fd);
    }
    static void cancelled(void* data, wl_proxy*) {
        emit static_cast<Connection*>(data)->owner->taken();
    }

    // The compositor creates a new offer each time the selection changes. Storing it releases the
    // one before, so at most one is held; the first time there is only null to release.
    static void dataOffer(void* data, wl_proxy*, wl_proxy* offer) {
        auto* connection = static_cast<Connection*>(data);
        destroy(std::exchange(connection->offer, offer), kOfferDestroy);
    }
    static void selection(void*, wl_proxy*, wl_proxy*) {}
    static void finished(void* data, wl_proxy*) {
        emit static_cast<Connection*>(data)->owner->taken();
    }

    // The library keeps a pointer to a listener, not a copy, so the listeners are static.
    static constexpr wl_registry_listener kRegistryListener{announce, withdraw};
    // In the order of each interface's events.
    struct SourceListener {
        void (*send)(void*, wl_proxy*, const char*, int32_t);
        void (*cancelled)(void*, wl_proxy*);
    };
    struct DeviceListener {
        void (*dataOffer)(void*, wl_proxy*, wl_proxy*);
        void (*selection)(void*, wl_proxy*, wl_proxy*);
        void (*finished)(void*, wl_proxy*);
    };
    static constexpr SourceListener kSourceListener{send, cancelled};
    static constexpr DeviceListener kDeviceListener{dataOffer, selection, finished};

    void readEvents() {
        // Called when the socket is readable, since dispatching would otherwise block until an
        // event comes.
        if (library().displayDispatch(display) < 0) {
            // A broken connection leaves the socket readable, and the notifier would fire without
            // end.
            reader->setEnabled(false);
            emit owner->taken();
            return;
        }
        // Handlers only queue their requests, such as dataOffer()'s destroy; this sends them.
        library().displayFlush(display);
    }

    template <typename Listener>
    void listen(wl_proxy* proxy, const Listener& listener) {
        // The library reads a listener as a plain array of function pointers indexed by event
        // number, hence the cast. Passing this as the data is what lets the static handlers find
        // their Connection, whose address must therefore not change.
        library().addListener(
            proxy, reinterpret_cast<void (**)(void)>(const_cast<Listener*>(&listener)), this);
    }
};

WaylandClipboard::WaylandClipboard(QObject* parent)
    : QObject(parent) {}

// Defaulted here, where Connection is complete, as unique_ptr needs that to delete it.
WaylandClipboard::~WaylandClipboard() = default;

// Everything is built in a local Connection, so each early return tears down what was made so far
// and leaves m_connection as it was.
bool WaylandClipboard::keep(const QString& text) {
    const Library& wayland = library();
    if (!wayland.loaded())
        return false;
    kDeviceAndSeatTypes[1] = wayland.seatInterface;
    auto connection = std::make_unique<Connection>();
    connection->owner = this;
    connection->text = text.toUtf8();
    // Null picks the compositor named by the environment.
    connection->display = wayland.displayConnect(nullptr);
    if (connection->display == nullptr)
        return false;
    constexpr uint32_t kGetRegistry = 1;
    connection->registry = wayland.marshal(
        reinterpret_cast<wl_proxy*>(connection->display), kGetRegistry, wayland.registryInterface,
        wayland.version(reinterpret_cast<wl_proxy*>(connection->display)), 0, nullptr);
    connection->listen(connection->registry, Connection::kRegistryListener);
    // The round trip returns once the compositor has answered all earlier requests, so announce()
    // has seen every global by then. A manager still null means that the protocol is not offered.
    if (wayland.displayRoundtrip(connection->display) < 0 || connection->manager == nullptr ||
        connection->seat == nullptr)
        return false;

    connection->source = wayland.marshal(connection->manager, kManagerCreateDataSource,
                                         &kSourceInterface, 1, 0, nullptr);
    connection->listen(connection->source, Connection::kSourceListener);
    // The types must be offered before set_selection; the protocol treats a later offer as an
    // error.
    for (const char* type : kTextTypes)
        wayland.marshal(connection->source, kSourceOffer, nullptr, 1, 0, type);
    connection->device = wayland.marshal(connection->manager, kManagerGetDataDevice,
                                         &kDeviceInterface, 1, 0, nullptr, connection->seat);
    connection->listen(connection->device, Connection::kDeviceListener);
    wayland.marshal(connection->device, kDeviceSetSelection, nullptr, 1, 0, connection->source);
    // Waits until the compositor has handled the selection; a protocol error shows up here as a
    // negative result.
    if (wayland.displayRoundtrip(connection->display) < 0)
        return false;

    // The lambda needs a pointer that outlasts the move below. It cannot outlive its target,
    // because the Connection owns the notifier.
    Connection* kept = connection.get();
    connection->reader = std::make_unique<QSocketNotifier>(wayland.displayGetFd(kept->display),
                                                           QSocketNotifier::Read);
    connect(connection->reader.get(), &QSocketNotifier::activated, this,
            [kept] { kept->readEvents(); });
    // Replacing an earlier Connection destroys its notifier before the event loop runs again, so
    // the cancellation of the old text is never read and taken() is not raised for it.
    m_connection = std::move(connection);
    return true;
}

} // namespace platform
