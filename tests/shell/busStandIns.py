#!/usr/bin/python3
"""Small stand-ins for the desktop services Quelvid talks to, on a private bus, for the tests.

    busStandIns.py --bus ADDRESS --log FILE [--delay SECONDS] SERVICE...

SERVICE is one or more of:
  login1         org.freedesktop.login1: Manager.Inhibit hands out the write end of a pipe (after
                 --delay seconds) and notices when every copy of it is closed (the inhibitor is
                 released)
  notifications  org.freedesktop.Notifications: Notify answers with a new id
  portal         org.freedesktop.portal.Desktop: Inhibit answers with a request handle whose Close
                 releases it

Every call and release is appended to the log as one tab-separated line:
  inhibit WHAT WHO WHY MODE N / answered N / released N
  notify APP REPLACES ICON SUMMARY BODY ACTIONS HINTS TIMEOUT ID
  portal-inhibit WINDOW FLAGS REASON HANDLE / portal-close HANDLE
and "ready" once the names are owned. The control object /org/quelvid/StandIn (interface
org.quelvid.StandIn) has InvokeAction(u id, s key), which emits Notifications.ActionInvoked.
"""
import argparse
import os
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

LOG = None


def record(*fields):
    with open(LOG, "a", encoding="utf-8") as log:
        log.write("\t".join(str(f) for f in fields) + "\n")


class Login1(dbus.service.Object):
    def __init__(self, bus, delay):
        super().__init__(bus, "/org/freedesktop/login1")
        self.count = 0
        self.delay = delay

    @dbus.service.method("org.freedesktop.login1.Manager", in_signature="ssss", out_signature="h",
                         async_callbacks=("answer", "error"))
    def Inhibit(self, what, who, why, mode, answer, error):
        self.count += 1
        number = self.count
        record("inhibit", what, who, why, mode, number)
        if self.delay:
            GLib.timeout_add(int(self.delay * 1000), lambda: self.hand_out(number, answer) and False)
        else:
            self.hand_out(number, answer)

    def hand_out(self, number, answer):
        reading, writing = os.pipe()

        def closed(fd, condition):
            # Only the reading end is ours: end of file means every copy of the writing end is gone.
            if condition & GLib.IO_HUP or not os.read(fd, 64):
                os.close(fd)
                record("released", number)
                return False
            return True

        GLib.io_add_watch(reading, GLib.IO_IN | GLib.IO_HUP, closed)
        descriptor = dbus.types.UnixFd(writing)
        os.close(writing)
        answer(descriptor)
        record("answered", number)


class Notifications(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, "/org/freedesktop/Notifications")
        self.count = 0

    @dbus.service.method("org.freedesktop.Notifications", in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app, replaces, icon, summary, body, actions, hints, timeout):
        self.count += 1
        hint_text = ";".join(f"{k}={v}" for k, v in sorted(hints.items()))
        record("notify", app, replaces, icon, summary, body, ",".join(actions), hint_text, timeout, self.count)
        return dbus.UInt32(self.count)

    @dbus.service.method("org.freedesktop.Notifications", out_signature="as")
    def GetCapabilities(self):
        return ["actions", "body"]

    @dbus.service.signal("org.freedesktop.Notifications", signature="us")
    def ActionInvoked(self, notification, key):
        pass


class PortalRequest(dbus.service.Object):
    @dbus.service.method("org.freedesktop.portal.Request")
    def Close(self):
        record("portal-close", self.__dbus_object_path__)
        self.remove_from_connection()


class Portal(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, "/org/freedesktop/portal/desktop")
        self.bus = bus
        self.count = 0

    @dbus.service.method("org.freedesktop.portal.Inhibit", in_signature="sua{sv}", out_signature="o",
                         sender_keyword="sender")
    def Inhibit(self, window, flags, options, sender):
        self.count += 1
        handle = "/org/freedesktop/portal/desktop/request/%s/t%d" % (
            sender[1:].replace(".", "_"), self.count)
        PortalRequest(self.bus, handle)
        record("portal-inhibit", window, flags, options.get("reason", ""), handle)
        return dbus.ObjectPath(handle)


class Control(dbus.service.Object):
    def __init__(self, bus, notifications):
        super().__init__(bus, "/org/quelvid/StandIn")
        self.notifications = notifications

    @dbus.service.method("org.quelvid.StandIn", in_signature="us")
    def InvokeAction(self, notification, key):
        self.notifications.ActionInvoked(notification, key)


def main():
    global LOG
    parser = argparse.ArgumentParser()
    parser.add_argument("--bus", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--delay", type=float, default=0, help="seconds logind takes to answer")
    parser.add_argument("services", nargs="+", choices=["login1", "notifications", "portal"])
    args = parser.parse_args()
    LOG = args.log
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.bus.BusConnection(args.bus)
    keep = []
    for service in args.services:
        if service == "login1":
            keep.append(dbus.service.BusName("org.freedesktop.login1", bus))
            keep.append(Login1(bus, args.delay))
        elif service == "notifications":
            keep.append(dbus.service.BusName("org.freedesktop.Notifications", bus))
            notifications = Notifications(bus)
            keep += [notifications, Control(bus, notifications)]
        else:
            keep.append(dbus.service.BusName("org.freedesktop.portal.Desktop", bus))
            keep.append(Portal(bus))
    record("ready")
    GLib.MainLoop().run()


if __name__ == "__main__":
    sys.exit(main())
