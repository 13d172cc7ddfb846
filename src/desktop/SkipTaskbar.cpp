#include "SkipTaskbar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <xcb/xcb.h>

namespace desktop {

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

// The atoms in one round trip: every request first, then every reply.
template <std::size_t N>
std::array<xcb_atom_t, N> Atoms(xcb_connection_t* connection, const char* const (&names)[N]) {
    std::array<xcb_intern_atom_cookie_t, N> cookies;
    for (std::size_t i = 0; i < N; ++i)
        cookies[i] = xcb_intern_atom(connection, 0, std::strlen(names[i]), names[i]);
    std::array<xcb_atom_t, N> atoms;
    for (std::size_t i = 0; i < N; ++i) {
        const ReplyPointer<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr));
        atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    return atoms;
}

const char* const kAtomNames[] = {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR",
                                  "_NET_WM_STATE_SKIP_PAGER"};

// Writes the two states into the window's _NET_WM_STATE next to those already there (from Map)
// or asks the window manager to add them (from Shown). A window manager drops the states when
// the window is hidden, so this is done at every show.
class TaskbarSkipper : public QObject {
public:
    TaskbarSkipper(QWidget* window, xcb_connection_t* connection, SkipTaskbarFrom from)
        : QObject(window), FConnection(connection), FAtoms(Atoms(connection, kAtomNames)),
          FFrom(from) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        QWidget* window = static_cast<QWidget*>(parent());
        if (watched == window && event->type() == QEvent::Show) {
            // The show event comes before the window is mapped. Qt adds its own states (on
            // top, for one) to what it finds there, and the window manager reads them all
            // when it takes the window.
            if (FFrom == SkipTaskbarFrom::Map) {
                AddStates(static_cast<xcb_window_t>(window->winId()));
            } else {
                FAskPending = true;
                if (window->windowHandle() != nullptr && !FWatchingHandle) {
                    window->windowHandle()->installEventFilter(this);
                    FWatchingHandle = true;
                }
            }
        } else if (watched == window->windowHandle() && event->type() == QEvent::Expose &&
                   FAskPending && window->windowHandle()->isExposed()) {
            // Mapped and framed: the window manager has taken the window.
            FAskPending = false;
            AskStates(static_cast<xcb_window_t>(window->winId()));
        }
        return false;
    }

private:
    void AddStates(xcb_window_t window) const {
        const xcb_atom_t netWmState = FAtoms[0];
        if (netWmState == XCB_ATOM_NONE)
            return;
        const ReplyPointer<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            FConnection,
            xcb_get_property(FConnection, 0, window, netWmState, XCB_ATOM_ATOM, 0, 1024), nullptr));
        const xcb_atom_t* present = nullptr;
        int count = 0;
        if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
            present = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
            count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
        }
        for (const xcb_atom_t state : {FAtoms[1], FAtoms[2]}) {
            if (state == XCB_ATOM_NONE ||
                std::find(present, present + count, state) != present + count)
                continue;
            xcb_change_property(FConnection, XCB_PROP_MODE_APPEND, window, netWmState,
                                XCB_ATOM_ATOM, 32, 1, &state);
        }
        xcb_flush(FConnection);
    }

    // The request a mapped window sends to change its states (EWMH _NET_WM_STATE message).
    void AskStates(xcb_window_t window) const {
        if (FAtoms[0] == XCB_ATOM_NONE)
            return;
        // The root window of the window's own screen receives the request.
        const ReplyPointer<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(FConnection, xcb_get_geometry(FConnection, window), nullptr));
        if (!geometry)
            return;
        constexpr std::uint32_t kAdd = 1;
        constexpr std::uint32_t kFromApplication = 1;
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = FAtoms[0];
        message.data.data32[0] = kAdd;
        message.data.data32[1] = FAtoms[1];
        message.data.data32[2] = FAtoms[2];
        message.data.data32[3] = kFromApplication;
        xcb_send_event(FConnection, 0, geometry->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(FConnection);
    }

    xcb_connection_t* FConnection;
    std::array<xcb_atom_t, 3> FAtoms; // as kAtomNames
    SkipTaskbarFrom FFrom;
    bool FAskPending = false;
    bool FWatchingHandle = false;
};

} // namespace

void SkipTaskbar(QWidget* window, SkipTaskbarFrom from) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr)
        return;
    new TaskbarSkipper(window, x11->connection(), from);
}

} // namespace desktop
