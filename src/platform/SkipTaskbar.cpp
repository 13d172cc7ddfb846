#include "platform/SkipTaskbar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <xcb/xcb.h>

namespace platform {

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

// Writes the two states into the window's _NET_WM_STATE next to those already there. Done on
// the unmapped window, right before Qt maps it: Qt adds its own states (on top, for one) to
// what it finds, and the window manager reads them all when it takes the window. A window
// manager drops the property when the window is hidden, so this runs at every show.
class TaskbarSkipper : public QObject {
public:
    TaskbarSkipper(QWidget* window, xcb_connection_t* connection)
        : QObject(window), FConnection(connection), FAtoms(Atoms(connection, kAtomNames)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The show event comes before the window is mapped.
        if (event->type() == QEvent::Show && watched == parent())
            AddStates(static_cast<xcb_window_t>(static_cast<QWidget*>(watched)->winId()));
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

    xcb_connection_t* FConnection;
    std::array<xcb_atom_t, 3> FAtoms; // as kAtomNames
};

} // namespace

void SkipTaskbar(QWidget* window) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr)
        return;
    new TaskbarSkipper(window, x11->connection());
}

} // namespace platform
