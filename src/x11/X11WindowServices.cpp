#include "X11WindowServices.h"

#include "ProgramStart.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <QByteArray>
#include <QCoreApplication>
#include <thread>
#include <vector>

// X11 headers last: they define macros (None, Bool, Status) that clash with Qt's names.
#include "X11KeyTyping.h"
#include "X11LockKeys.h"

#include <sys/types.h>
#include <unistd.h>
#include <wchar.h>
#include <X11/extensions/XTest.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
extern "C" {
#include <xdo.h>
}

namespace morv {
namespace {

// How long a window may take to receive the focus once asked to.
constexpr std::chrono::milliseconds kFocusPoll{20};
constexpr int kFocusPolls = 25;

// A window may vanish between two requests about it; the default handler would end the process
// on the error that follows. Requests here check their own results instead.
int ignoreXError(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

struct X11WindowServices::Connection {
    Display* display = nullptr;
    xdo_t* xdo = nullptr;
    XErrorHandler previousHandler = nullptr;
    Atom netWmName = 0;
    Atom utf8String = 0;
    Atom netSupported = 0;
    Atom netActiveWindow = 0;

    ~Connection() {
        if (xdo)
            xdo_free(xdo); // closes the display as well
        else if (display)
            XCloseDisplay(display);
        XSetErrorHandler(previousHandler);
    }

    Window root() const { return DefaultRootWindow(display); }

    // The title of `window` as UTF-8 bytes: _NET_WM_NAME, else WM_NAME converted; none when it
    // has neither.
    std::optional<QByteArray> title(Window window) const {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, netWmName, 0, 4096, False, utf8String, &type,
                               &format, &count, &after, &data) == Success &&
            data) {
            std::optional<QByteArray> name;
            if (type == utf8String && format == 8)
                name = QByteArray(reinterpret_cast<const char*>(data), qsizetype(count));
            XFree(data);
            if (name)
                return name;
        }
        XTextProperty text{};
        if (!XGetWMName(display, window, &text) || !text.value)
            return std::nullopt;
        std::optional<QByteArray> name;
        char** list = nullptr;
        int items = 0;
        if (Xutf8TextPropertyToTextList(display, &text, &list, &items) >= Success && list) {
            if (items > 0)
                name = QByteArray(list[0]);
            XFreeStringList(list);
        }
        XFree(text.value);
        return name;
    }

    bool isViewable(Window window) const {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(display, window, &attributes) &&
               attributes.map_state == IsViewable;
    }

    // The topmost shown window below `parent` whose title is exactly `wanted`; 0 when none.
    Window findWindow(Window parent, const QByteArray& wanted) const {
        Window rootReturn = 0, parentReturn = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, parent, &rootReturn, &parentReturn, &children, &count))
            return 0;
        Window found = 0;
        for (unsigned int i = 0; i < count; ++i) { // bottom to top
            const Window child = children[i];
            if (title(child) == wanted && isViewable(child))
                found = child;
            else if (const Window below = findWindow(child, wanted))
                found = below;
        }
        if (children)
            XFree(children);
        return found;
    }

    Window parentOf(Window window) const {
        Window rootReturn = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, window, &rootReturn, &parent, &children, &count))
            return 0;
        if (children)
            XFree(children);
        return parent;
    }

    Window focus() const {
        Window window = 0;
        int revert = 0;
        XGetInputFocus(display, &window, &revert);
        return window;
    }

    // The focused window and its ancestors up to the root, nearest first.
    std::vector<Window> focusChain() const {
        std::vector<Window> chain;
        for (Window w = focus(); w != 0 && w != PointerRoot && w != root(); w = parentOf(w))
            chain.push_back(w);
        return chain;
    }

    // Whether the window manager, if any, takes activation requests.
    bool supportsActivation() const {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        bool supported = false;
        if (XGetWindowProperty(display, root(), netSupported, 0, 4096, False, XA_ATOM, &type,
                               &format, &count, &after, &data) == Success &&
            data) {
            if (type == XA_ATOM && format == 32) {
                const Atom* atoms = reinterpret_cast<const Atom*>(data);
                supported = std::find(atoms, atoms + count, netActiveWindow) != atoms + count;
            }
            XFree(data);
        }
        return supported;
    }
};

std::unique_ptr<X11WindowServices> X11WindowServices::open() {
    auto x = std::make_unique<Connection>();
    x->previousHandler = XSetErrorHandler(ignoreXError);
    x->display = XOpenDisplay(nullptr);
    if (!x->display)
        return nullptr;
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(x->display, &event, &error, &major, &minor))
        return nullptr;
    x->xdo = xdo_new_with_opened_display(x->display, nullptr, True);
    if (!x->xdo)
        return nullptr;
    x->xdo->quiet = True;
    x->netWmName = XInternAtom(x->display, "_NET_WM_NAME", False);
    x->utf8String = XInternAtom(x->display, "UTF8_STRING", False);
    x->netSupported = XInternAtom(x->display, "_NET_SUPPORTED", False);
    x->netActiveWindow = XInternAtom(x->display, "_NET_ACTIVE_WINDOW", False);
    return std::unique_ptr<X11WindowServices>(new X11WindowServices(std::move(x)));
}

X11WindowServices::X11WindowServices(std::unique_ptr<Connection> connection)
    : x_(std::move(connection)) {}

X11WindowServices::~X11WindowServices() = default;

bool X11WindowServices::windowExists(const QString& title) {
    return x_->findWindow(x_->root(), title.toUtf8()) != 0;
}

bool X11WindowServices::bringToFront(const QString& title) {
    const Window window = x_->findWindow(x_->root(), title.toUtf8());
    if (!window)
        return false;
    // Without a window manager only raising and focusing work; with one, activating tells it.
    if (x_->supportsActivation())
        xdo_activate_window(x_->xdo, window);
    xdo_raise_window(x_->xdo, window);
    xdo_focus_window(x_->xdo, window);
    XSync(x_->display, False);
    for (int poll = 0; poll < kFocusPolls; ++poll) {
        const std::vector<Window> chain = x_->focusChain();
        if (std::find(chain.begin(), chain.end(), window) != chain.end())
            return true;
        std::this_thread::sleep_for(kFocusPoll);
    }
    return false;
}

QString X11WindowServices::activeWindowTitle() {
    for (Window window : x_->focusChain()) {
        if (const std::optional<QByteArray> title = x_->title(window))
            return QString::fromUtf8(*title);
    }
    return QString();
}

KeysSent X11WindowServices::sendKeys(const KeySequence& keys) {
    return x11::typeKeys(x_->display, keys.actions());
}

bool X11WindowServices::startProgram(const QString& path) {
    return startProgramInItsFolder(path);
}

void X11WindowServices::processEvents() {
    QCoreApplication::processEvents();
}

void X11WindowServices::wait(int ms) {
    processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(std::max(ms, 0)));
    processEvents();
}

std::optional<bool> X11WindowServices::lockKeyState(LockKey key) {
    return x11::lockKeyState(x_->display, key);
}

bool X11WindowServices::setLockKeyState(LockKey key, bool on) {
    return x11::setLockKeyState(x_->display, key, on);
}

} // namespace morv
