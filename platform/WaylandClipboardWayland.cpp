#include "WaylandClipboard.h"

#include <QByteArray>
#include <QSocketNotifier>

#include <array>
#include <cstring>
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

extern const wl_interface kSourceInterface;
extern const wl_interface kDeviceInterface;
extern const wl_interface kOfferInterface;

// wl_message takes its argument types through a pointer to non-const.
const wl_interface* kNoTypes[2] = {nullptr, nullptr};
const wl_interface* kSourceType[] = {&kSourceInterface};
const wl_interface* kDeviceAndSeatTypes[] = {&kDeviceInterface, &wl_seat_interface};
const wl_interface* kOfferType[] = {&kOfferInterface};

const wl_message kManagerRequests[] = {
    {"create_data_source", "n", kSourceType},
    {"get_data_device", "no", kDeviceAndSeatTypes},
    {"destroy", "", kNoTypes},
};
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
const wl_message kOfferEvents[] = {
    {"offer", "s", kNoTypes},
};
const wl_interface kOfferInterface = {
    "zwlr_data_control_offer_v1", 1, 2, kOfferRequests, 1, kOfferEvents};

// The text's types, as programs ask for a text.
constexpr std::array<const char*, 5> kTextTypes{"text/plain;charset=utf-8", "text/plain",
                                                "UTF8_STRING", "TEXT", "STRING"};

void destroy(wl_proxy* proxy, int opcode) {
    if (proxy != nullptr)
        wl_proxy_marshal_flags(proxy, opcode, nullptr, wl_proxy_get_version(proxy),
                               WL_MARSHAL_FLAG_DESTROY);
}

} // namespace

struct WaylandClipboard::Connection {
    WaylandClipboard* owner = nullptr;
    wl_display* display = nullptr;
    wl_registry* registry = nullptr;
    wl_proxy* manager = nullptr;
    wl_seat* seat = nullptr;
    wl_proxy* device = nullptr;
    wl_proxy* source = nullptr;
    // The offer of the clipboard as the compositor tells it; of no use here but to be let go.
    wl_proxy* offer = nullptr;
    QByteArray text;
    std::unique_ptr<QSocketNotifier> reader;

    ~Connection() {
        reader.reset();
        destroy(offer, kOfferDestroy);
        destroy(source, kSourceDestroy);
        destroy(device, kDeviceDestroy);
        destroy(manager, kManagerDestroy);
        if (seat != nullptr)
            wl_seat_destroy(seat);
        if (registry != nullptr)
            wl_registry_destroy(registry);
        if (display != nullptr)
            wl_display_disconnect(display);
    }

    static void announce(void* data, wl_registry* registry, uint32_t name, const char* interface,
                         uint32_t) {
        auto* connection = static_cast<Connection*>(data);
        const std::string_view announced(interface);
        if (announced == kManagerInterface.name && connection->manager == nullptr)
            connection->manager =
                static_cast<wl_proxy*>(wl_registry_bind(registry, name, &kManagerInterface, 1));
        else if (announced == wl_seat_interface.name && connection->seat == nullptr)
            connection->seat =
                static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    }
    static void withdraw(void*, wl_registry*, uint32_t) {}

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

    static void dataOffer(void* data, wl_proxy*, wl_proxy* offer) {
        auto* connection = static_cast<Connection*>(data);
        destroy(std::exchange(connection->offer, offer), kOfferDestroy);
    }
    static void selection(void*, wl_proxy*, wl_proxy*) {}
    static void finished(void* data, wl_proxy*) {
        emit static_cast<Connection*>(data)->owner->taken();
    }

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
        if (wl_display_dispatch(display) < 0) {
            reader->setEnabled(false);
            emit owner->taken();
            return;
        }
        wl_display_flush(display);
    }
};

WaylandClipboard::WaylandClipboard(QObject* parent)
    : QObject(parent) {}

WaylandClipboard::~WaylandClipboard() = default;

bool WaylandClipboard::keep(const QString& text) {
    auto connection = std::make_unique<Connection>();
    connection->owner = this;
    connection->text = text.toUtf8();
    connection->display = wl_display_connect(nullptr);
    if (connection->display == nullptr)
        return false;
    connection->registry = wl_display_get_registry(connection->display);
    wl_registry_add_listener(connection->registry, &Connection::kRegistryListener,
                             connection.get());
    if (wl_display_roundtrip(connection->display) < 0 || connection->manager == nullptr ||
        connection->seat == nullptr)
        return false;

    connection->source = wl_proxy_marshal_flags(connection->manager, kManagerCreateDataSource,
                                                &kSourceInterface, 1, 0, nullptr);
    wl_proxy_add_listener(connection->source,
                          reinterpret_cast<void (**)(void)>(const_cast<Connection::SourceListener*>(
                              &Connection::kSourceListener)),
                          connection.get());
    for (const char* type : kTextTypes)
        wl_proxy_marshal_flags(connection->source, kSourceOffer, nullptr, 1, 0, type);
    connection->device = wl_proxy_marshal_flags(connection->manager, kManagerGetDataDevice,
                                                &kDeviceInterface, 1, 0, nullptr, connection->seat);
    wl_proxy_add_listener(connection->device,
                          reinterpret_cast<void (**)(void)>(const_cast<Connection::DeviceListener*>(
                              &Connection::kDeviceListener)),
                          connection.get());
    wl_proxy_marshal_flags(connection->device, kDeviceSetSelection, nullptr, 1, 0,
                           connection->source);
    if (wl_display_roundtrip(connection->display) < 0)
        return false;

    Connection* kept = connection.get();
    connection->reader =
        std::make_unique<QSocketNotifier>(wl_display_get_fd(kept->display), QSocketNotifier::Read);
    connect(connection->reader.get(), &QSocketNotifier::activated, this,
            [kept] { kept->readEvents(); });
    m_connection = std::move(connection);
    return true;
}

} // namespace platform
