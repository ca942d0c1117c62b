// x11_errors.cpp - internal: the one X error the window backend expects
// and may ignore.
//
// While the program waits for an event, SDL wakes its own wait by sending an
// event to our window over a second connection to the X server. When the
// program ends at that moment (the window closed, the menu's last item), the
// window is destroyed on the first connection, and the server may handle the
// destruction before the wake-up: it then answers the wake-up with BadWindow.
// Nobody waits any more, so the error means nothing; but Xlib's default
// handler would end the process with status 1 while SDL shuts down. Every
// other error still goes to the handler that was there before.
//
// Depends on Xlib only. Harmless where SDL draws through another video
// driver: no X error ever arrives then.
#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace rt::detail {
namespace {

XErrorHandler g_previous = nullptr;

int IgnoreLateWakeUp(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return g_previous ? g_previous(display, error) : 0;
}

}  // namespace

// Must run before SDL opens its connections: SDL keeps the handler it finds
// and calls it for every error it does not handle itself.
void IgnoreLateWakeUpErrors() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  g_previous = XSetErrorHandler(IgnoreLateWakeUp);
}

}  // namespace rt::detail
