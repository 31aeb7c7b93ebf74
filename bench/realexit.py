#!/usr/bin/env python3
"""How long File > Exit while connected takes to end the real editor program, worked with real
clicks: from the click on Yes to the end of its process.

Runs in a private network namespace (unshare -n, loopback only) when it can, so that the editors
keep their default ports (the first editor's server takes the object port 51321, the next ones
cannot bind it); elsewhere on free ports of the host's loopback. Starts Xvfb (2080x1460), the unit
program (build/tests/dravo-unit) and EDITORS editor programs (build/src/editor/dravo-editor), each
with a home of its own and no hardware set-up dialog, one after the other. Each is connected as a
user does it: the surface window's mini home "Connection" key, the unit listed in the dialog,
"Connect" (or "Connect as master" and Yes for the editor --master names), and its touch-screen
window opened with the surface's Meters key (unless --no-touch). With --edits N the leaving editor
toggles the Mute keys of its first N strips, with --stores N it stores scenes 1 to N on its Scenes
page; with --dirty N it writes N MB that the system has not written yet just before the exit.
After CONNECTED seconds the chosen editor's File > Exit is clicked (xdotool) and the "Warning"
box's Yes (through the X test extension, so that the moment the server has taken the button's
release is known). One run's figure is the time from that moment to the end of the editor's
process, all its threads gone: this script is its parent and reaps it at once. With --orphan the
leaving editor is started detached instead (its parent, a shell, ends at once, as when it is
started from a terminal or a launcher that does not wait for it): its end is then seen in /proc
(every thread gone), and the time until it has left the process table, when the system's reaper
takes it, is printed beside it. The other editors (SIGTERM) and the unit are ended after each run.

With --lan the unit is a host of its own on a LAN (a network namespace on a bridge, at 10.77.0.2)
on the default object and discovery ports, and the editors run with no port or discovery settings
at all: they find it by the default broadcast and reach it on port 51321, as on a console's
network; with --hosts each editor is a host of its own there too (each then binds its server).
--busy has the unit carry out its commands while the editor leaves (another engineer's stores,
recalls, a mixer configuration that restarts the editors); --link-delay relays the loopback
set-up's object connections through a relay that holds each chunk for that long from just before
the exit (a reply the exit waited for would add a round trip); --freeze-unit stops the unit just
before the exit; --late clicks the last editor's Connect shortly before the exit; --keys works File >
Exit and Yes by their keys; --settings-lock holds the leaving editor's settings lock file in the
other editor's name over the click; --strace traces every thread of the leaving editor from just
before the click; --keep keeps the homes and logs.

    python3 bench/realexit.py [--build build] [--runs 3] [--editors 2] [--which 1] [--master -1]
        [--connected 5] [--no-touch] [--edits 0] [--stores 0] [--dirty 0] [--unit-on-object-port]
        [--lan [--hosts]] [--busy "store-scene 1;recall 1" [--busy-lead 2] [--busy-period 0.1]]
        [--link-delay MS] [--freeze-unit] [--late S] [--keys] [--settings-lock S] [--orphan]
        [--strace FILE] [--keep] [--picture before.png]
"""
import argparse
import ctypes
import os
import random
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time

INSIDE = 'VX_REALEXIT_NAMESPACE'
OBJECT_PORT = 51321      # the editor's default object port (its own server, and where units are reached)
DISCOVERY_PORT = 51320   # the default discovery port
SCREEN = (2080, 1460)
LAN_ADDRESS = '10.77.0.1'    # with --lan: this host (the editors' one unless --hosts)
UNIT_ADDRESS = '10.77.0.2'   # with --lan: the unit's host
EDITOR_ADDRESS = '10.77.0.%d'  # with --lan --hosts: editor N's host (N + 3)
COLUMN = 1040            # each editor's windows in a column of their own

# Places in the windows at 96 dpi (QT_FONT_DPI=96, no scaling), relative to the window named.
SURFACE_CONNECTION_KEY = (869, 68)   # the mini home's "Connection" key
SURFACE_METERS_KEY = (965, 88)       # the TFT strip's Meters key (opens the touch-screen window)
SURFACE_SCENES_KEY = (965, 165)      # the TFT strip's Scenes key
SURFACE_FILE_MENU = (19, 8)
SURFACE_EXIT_ITEM = (44, 75)
SURFACE_MUTE = (35, 424)             # the first strip's Mute key; the next strips every 40 px
DIALOG_CONNECT = (83, 88)            # in the "Connection" dialog
DIALOG_CONNECT_MASTER = (83, 128)
TOUCH_SCENE_ROW = (180, 135)         # the Scenes page's first row; the next every 44.2 px
TOUCH_STORE = (514, 410)             # the Scenes page's Store key
BOX_YES_FROM_RIGHT, BOX_YES_FROM_BOTTOM = 138, 25   # Yes in a "Warning" box of 500 px


def enter_namespace():
    """Runs this script again inside a private network namespace with loopback up, when it can."""
    if os.environ.get(INSIDE) or shutil.which('unshare') is None:
        return
    if subprocess.run(['unshare', '-n', 'true'], capture_output=True).returncode != 0:
        return
    env = dict(os.environ, **{INSIDE: '1'})
    os.execvpe('unshare', ['unshare', '-n', 'sh', '-c', 'ip link set lo up && exec "$@"', 'sh',
                           sys.executable, os.path.abspath(__file__)] + sys.argv[1:], env)


def free_port(kind=socket.SOCK_STREAM):
    with socket.socket(socket.AF_INET, kind) as probe:
        probe.bind(('127.0.0.1', 0))
        return probe.getsockname()[1]


class Display:
    """A virtual X display of its own (a number whose lock Xvfb could take)."""

    def __init__(self):
        for _ in range(20):
            number = random.randint(200, 1199)
            process = subprocess.Popen(['Xvfb', ':%d' % number, '-screen', '0', '%dx%dx24' % SCREEN,
                                        '-nolisten', 'tcp'], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            deadline = time.monotonic() + 30
            while time.monotonic() < deadline and process.poll() is None:
                if subprocess.run(['xdpyinfo', '-display', ':%d' % number], capture_output=True).returncode == 0:
                    self.process, self.name = process, ':%d' % number
                    return
                time.sleep(0.1)
            process.kill()
            process.wait()
        raise RuntimeError('no X display could be started')

    def close(self):
        self.process.terminate()
        self.process.wait()


class X:
    """xdotool on the display."""

    def __init__(self, display):
        self.env = dict(os.environ, DISPLAY=display)

    def run(self, *args):
        return subprocess.run(['xdotool'] + [str(a) for a in args], env=self.env, capture_output=True,
                              text=True).stdout.split()

    def windows(self, pid, name):
        return [int(w) for w in self.run('search', '--all', '--onlyvisible', '--pid', pid, '--name', name)]

    def geometry(self, window):
        words = self.run('getwindowgeometry', '--shell', window)
        values = dict(w.split('=') for w in words if '=' in w)
        return int(values['X']), int(values['Y']), int(values['WIDTH']), int(values['HEIGHT'])

    def click(self, window, where, raise_first=True):
        if raise_first:
            self.run('windowraise', window)
            time.sleep(0.3)
        x, y, _, _ = self.geometry(window)
        self.run('mousemove', x + where[0], y + where[1], 'click', 1)


class Pointer:
    """The X test extension through ctypes, for the click on Yes: its moment is known, the time the
    server has taken the button's release (xdotool's own start and end are not in it)."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL('libX11.so.6')
        self.xtst = ctypes.CDLL('libXtst.so.6')
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError('the display %s cannot be opened' % display)

    def click(self, x, y):
        """Clicks at (x, y); the time the release has been taken by the server."""
        self.xtst.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self.xtst.XTestFakeButtonEvent(self.display, 1, 1, 0)
        self.x11.XSync(self.display, 0)
        time.sleep(0.05)
        self.xtst.XTestFakeButtonEvent(self.display, 1, 0, 0)
        self.x11.XSync(self.display, 0)
        return time.monotonic()

    def keys(self, *names):
        """Presses the keys named (X keysym names, e.g. "Alt_L", "y") together, then releases them;
        the time the last release has been taken by the server."""
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        codes = [self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(n.encode())) for n in names]
        for code in codes:
            self.xtst.XTestFakeKeyEvent(self.display, code, 1, 0)
        self.x11.XSync(self.display, 0)
        time.sleep(0.05)
        for code in reversed(codes):
            self.xtst.XTestFakeKeyEvent(self.display, code, 0, 0)
        self.x11.XSync(self.display, 0)
        return time.monotonic()

    def close(self):
        self.x11.XCloseDisplay(self.display)


class Lan:
    """With --lan: a LAN of hosts of their own, each a network namespace tied by a veth pair to a
    bridge in this one (which has LAN_ADDRESS and the default route through the bridge)."""

    made = 0

    def __init__(self):
        subprocess.run(['ip', 'link', 'add', 'vxbridge', 'type', 'bridge'], check=True)
        subprocess.run(['ip', 'addr', 'add', LAN_ADDRESS + '/24', 'dev', 'vxbridge'], check=True)
        subprocess.run(['ip', 'link', 'set', 'vxbridge', 'up'], check=True)
        subprocess.run(['ip', 'route', 'replace', 'default', 'dev', 'vxbridge'], check=True)
        self.links = []

    @staticmethod
    def command(program, address):
        """`program` run on a host of its own at `address` (once `join` has given it its link)."""
        return ['unshare', '-n', 'sh', '-c',
                # At most 30 s for the link: a join that failed leaves no waiting shell behind.
                'n=0; while ! ip link show vxhost >/dev/null 2>&1; do n=$((n+1)); '
                '[ $n -gt 1500 ] && exit 1; sleep 0.02; done; '
                'ip link set lo up && ip addr add %s/24 dev vxhost && ip link set vxhost up && '
                'ip route add default dev vxhost && exec "$@"' % address, 'sh'] + program

    def join(self, pid):
        """Gives the host of the process `pid` (started with `command`) its link to the bridge."""
        # Named anew in every run: a host that has ended may keep its link a moment longer.
        Lan.made += 1
        outside = 'vxlan%d' % Lan.made
        self.links.append(outside)
        subprocess.run(['ip', 'link', 'add', outside, 'type', 'veth', 'peer', 'name', 'vxhost'], check=True)
        subprocess.run(['ip', 'link', 'set', 'vxhost', 'netns', str(pid)], check=True)
        subprocess.run(['ip', 'link', 'set', outside, 'master', 'vxbridge'], check=True)
        subprocess.run(['ip', 'link', 'set', outside, 'up'], check=True)

    def close(self):
        for link in self.links:
            subprocess.run(['ip', 'link', 'del', link], capture_output=True)
        subprocess.run(['ip', 'link', 'del', 'vxbridge'], capture_output=True)


class SlowLink:
    """With --link-delay: the editors reach the unit's object port through this relay, which passes
    every chunk on at once while they connect and, from `slow()` on (just before the exit), holds
    each for DELAY seconds, either way (a slow network between them)."""

    def __init__(self, listen_port, unit_port, delay):
        self.server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.server.bind(('127.0.0.1', listen_port))
        self.server.listen(16)
        self.unit_port, self.later_delay, self.delay = unit_port, delay, 0.0
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self):
        while True:
            try:
                editor, _ = self.server.accept()
            except OSError:
                return
            unit = socket.create_connection(('127.0.0.1', self.unit_port))
            for a, b in ((editor, unit), (unit, editor)):
                chunks = []
                ready = threading.Condition()
                threading.Thread(target=self._read, args=(a, chunks, ready), daemon=True).start()
                threading.Thread(target=self._write, args=(b, chunks, ready), daemon=True).start()

    def _read(self, source, chunks, ready):
        while True:
            try:
                data = source.recv(65536)
            except OSError:
                data = b''
            with ready:
                chunks.append((time.monotonic() + self.delay, data))
                ready.notify()
            if not data:
                return

    def _write(self, target, chunks, ready):
        while True:
            with ready:
                while not chunks:
                    ready.wait()
                due, data = chunks.pop(0)
            time.sleep(max(0.0, due - time.monotonic()))
            try:
                if not data:
                    target.shutdown(socket.SHUT_WR)
                    return
                target.sendall(data)
            except OSError:
                return

    def slow(self):
        self.delay = self.later_delay

    def close(self):
        try:
            self.server.shutdown(socket.SHUT_RDWR)  # wakes the accept (a close alone leaves it)
        except OSError:
            pass
        self.server.close()


class Unit:
    def __init__(self, build, folder, port, discovery, lan=None):
        program = [os.path.join(build, 'tests', 'dravo-unit'), '--port', str(port),
                   '--discovery-port', str(discovery), '--data-dir', folder]
        if lan:
            program = lan.command(program + ['--listen', 'any'], UNIT_ADDRESS)
        self.process = subprocess.Popen(program, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT)
        if lan:
            lan.join(self.process.pid)
        self.lines = []
        self.changed = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for raw in self.process.stdout:
            with self.changed:
                self.lines.append(raw.decode('latin-1').rstrip('\n'))
                self.changed.notify_all()

    def wait_for(self, test, timeout=120, start=0):
        deadline = time.monotonic() + timeout
        with self.changed:
            while True:
                for line in self.lines[start:]:
                    if test(line):
                        return line
                if time.monotonic() > deadline:
                    raise RuntimeError('unit: no such line')
                self.changed.wait(1)

    def send(self, line):
        if self.process.poll() is None:
            self.process.stdin.write((line + '\n').encode())
            self.process.stdin.flush()

    def scenes(self):
        start = len(self.lines)
        self.send('scenes')
        return self.wait_for(lambda l: l.startswith('SCENES'), 30, start)

    def close(self):
        self.send('quit')
        try:
            self.process.wait(30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


class Editor:
    """The editor program with a home of its own; its output is kept in its home's editor.log."""

    def __init__(self, build, home, display, env, orphan, lan=None, address=None):
        for folder in ('config/Vessmark', 'data', 'cache', 'run', 'Documents'):
            os.makedirs(os.path.join(home, folder), exist_ok=True)
        os.chmod(os.path.join(home, 'run'), 0o700)
        with open(os.path.join(home, 'config', 'Vessmark', 'Dravo Editor 1.0.conf'), 'w') as conf:
            conf.write('[Setup]\nAskConsoleIDOnStart=false\nConsoleID=2\n')
        self.home = home
        self.log = os.path.join(home, 'editor.log')
        self.events = os.path.join(home, 'data', 'Vessmark', 'Dravo Editor 1.0', 'PersistentData', 'EventLogs',
                                   'EventLog.log')
        full = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + '/config', XDG_DATA_HOME=home + '/data',
                    XDG_CACHE_HOME=home + '/cache', XDG_RUNTIME_DIR=home + '/run', XDG_DOCUMENTS_DIR=home + '/Documents',
                    DISPLAY=display, QT_QPA_PLATFORM='xcb', QT_ENABLE_HIGHDPI_SCALING='0', QT_FONT_DPI='96', **env)
        program = os.path.join(os.path.abspath(build), 'src', 'editor', 'dravo-editor')
        self.ended_at = None
        self.process = None
        if orphan:
            # Started by a shell that leaves at once: the editor's parent is then the system's reaper.
            out = subprocess.run(['sh', '-c', '"$0" >"$1" 2>&1 </dev/null & echo $!', program, self.log],
                                 env=full, capture_output=True, text=True, check=True).stdout
            self.pid = int(out.split()[0])
        else:
            command = lan.command([program], address) if address else [program]
            with open(self.log, 'wb') as log:
                self.process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=log,
                                                stderr=subprocess.STDOUT, env=full)
            self.pid = self.process.pid
            if address:
                lan.join(self.pid)
            threading.Thread(target=self._reap, daemon=True).start()

    def _reap(self):
        self.process.wait()
        self.ended_at = time.monotonic()

    def count(self, path, text):
        try:
            with open(path, encoding='latin-1') as f:
                return f.read().count(text)
        except FileNotFoundError:
            return 0

    def wait_count(self, path, text, above, timeout=180):
        deadline = time.monotonic() + timeout
        while self.count(path, text) <= above:
            if time.monotonic() > deadline:
                raise RuntimeError('%s: no further "%s" in %s' % (self.home, text, path))
            if not self.alive():
                raise RuntimeError('%s: the editor ended' % self.home)
            time.sleep(0.1)

    def alive(self):
        return self.ended() is None

    def threads_left(self):
        """Threads of the process still running (none once it has ended, reaped or not)."""
        try:
            tasks = os.listdir('/proc/%d/task' % self.pid)
        except (FileNotFoundError, ProcessLookupError):
            return 0
        left = 0
        for task in tasks:
            try:
                with open('/proc/%d/task/%s/stat' % (self.pid, task)) as f:
                    state = f.read().rsplit(')', 1)[1].split()[0]
            except (FileNotFoundError, ProcessLookupError, IndexError):
                continue
            left += state not in ('Z', 'X')
        return left

    def ended(self):
        if self.process is not None:
            return self.ended_at
        return time.monotonic() if self.threads_left() == 0 else None

    def in_process_table(self):
        return os.path.exists('/proc/%d' % self.pid)

    def terminate(self):
        if self.process is not None:
            self.process.terminate()
            try:
                self.process.wait(30)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            return
        try:
            os.kill(self.pid, signal.SIGTERM)
            deadline = time.monotonic() + 30
            while self.ended() is None and time.monotonic() < deadline:
                time.sleep(0.05)
            if self.ended() is None:
                os.kill(self.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass


def first_window(x, editor, name, timeout=60, again=None):
    """The editor's visible window of that name; `again` is called every 5 s while there is none."""
    deadline = time.monotonic() + timeout
    tried = time.monotonic()
    while time.monotonic() < deadline:
        found = x.windows(editor.pid, name)
        if found:
            return found[0]
        if not editor.alive():
            raise RuntimeError('%s: the editor ended' % editor.home)
        if again and time.monotonic() - tried > 5:
            again()
            tried = time.monotonic()
        time.sleep(0.2)
    raise RuntimeError('%s: no window "%s"' % (editor.home, name))


def yes_in_box(x, box):
    bx, by, bw, bh = x.geometry(box)
    return bx + bw - BOX_YES_FROM_RIGHT, by + bh - BOX_YES_FROM_BOTTOM


def connect(x, editor, surface, master, wait=True):
    made = editor.count(editor.events, 'Connection made')
    pages = editor.count(editor.log, 'UID Complete')
    dialog = first_window(x, editor, '^Connection$', again=lambda: x.click(surface, SURFACE_CONNECTION_KEY))
    time.sleep(1)  # the unit listed by discovery
    x.click(dialog, DIALOG_CONNECT_MASTER if master else DIALOG_CONNECT, raise_first=False)
    if master:
        box = first_window(x, editor, '^Warning$', 30)
        x.run('mousemove', *yes_in_box(x, box))
        x.run('click', 1)
    if not wait:
        return
    editor.wait_count(editor.events, 'Connection made', made)
    # Connected: the touch screen's main pages are made again with the unit's state.
    editor.wait_count(editor.log, 'UID Complete', pages)


def one_run(args, display, ports):
    root = tempfile.mkdtemp(prefix='realexit')
    x = X(display.name)
    lan = Lan() if args.lan else None
    unit = Unit(args.build, os.path.join(root, 'unit'), ports['unit'], ports['discovery'], lan)
    link = SlowLink(ports['link'], ports['unit'], args.link_delay / 1000.0) if args.link_delay else None
    editors = []
    try:
        unit.wait_for(lambda l: l == 'READY')
        for index in range(args.editors):
            editor = Editor(args.build, os.path.join(root, 'editor%d' % index), display.name, ports['editor'],
                            args.orphan and index == args.which, lan,
                            EDITOR_ADDRESS % (index + 3) if args.hosts else None)
            editors.append(editor)
            editor.wait_count(editor.log, 'UID Complete', 0)
            surface = first_window(x, editor, 'Editor Surface$')
            column = (index % 2) * COLUMN
            x.run('windowmove', surface, column, 0)
            time.sleep(0.5)
            if args.late is not None and index == args.editors - 1:
                # The last editor's connect is under way (the unit sending it its state) when the
                # leaving one exits.
                connect(x, editor, surface, index == args.master, wait=False)
                editor.surface = surface
                break
            connect(x, editor, surface, index == args.master)
            if not args.no_touch:
                touch = first_window(x, editor, '^Dravo-50 Editor$', again=lambda: x.click(surface, SURFACE_METERS_KEY))
                x.run('windowmove', touch, column, 740)
            editor.surface = surface
        leaving = editors[args.which]
        for strip in range(args.edits):
            x.click(leaving.surface, (SURFACE_MUTE[0] + 40 * strip, SURFACE_MUTE[1]))
        if args.stores:
            x.click(leaving.surface, SURFACE_SCENES_KEY)
            time.sleep(2)
            touch = first_window(x, leaving, '^Dravo-50 Editor$')
            for scene in range(1, args.stores + 1):
                x.click(touch, (TOUCH_SCENE_ROW[0], int(TOUCH_SCENE_ROW[1] + 44.2 * (scene - 1))))
                time.sleep(0.5)
                x.click(touch, TOUCH_STORE, raise_first=False)
                time.sleep(1.5)
            stored = unit.scenes()
        else:
            stored = None
        time.sleep(args.connected if args.late is None else args.late)
        if args.dirty:
            # Data the system has not written yet when the editor leaves (its syncs wait behind it).
            with open(os.path.join(root, 'dirty'), 'wb') as f:
                block = os.urandom(1 << 20)
                for _ in range(args.dirty):
                    f.write(block)
        if args.picture:
            subprocess.run(['import', '-window', 'root', args.picture], env=x.env)

        def open_exit_box():
            if args.keys:
                # The menu by its keys: Alt+F, then the item's X.
                x.run('windowraise', leaving.surface)
                x.run('windowfocus', '--sync', leaving.surface)
                time.sleep(0.3)
                x.run('key', '--clearmodifiers', 'alt+f')
                time.sleep(1)
                x.run('key', 'x')
                return
            x.click(leaving.surface, SURFACE_FILE_MENU)
            time.sleep(1)
            x.click(leaving.surface, SURFACE_EXIT_ITEM, raise_first=False)

        busy = threading.Event()
        if args.busy:
            # The unit keeps working while the editor leaves (another engineer's stores, recalls
            # or changes): each of the commands in turn, every --busy-period seconds.
            commands = [c.strip() for c in args.busy.split(';') if c.strip()]

            def keep_busy():
                turn = 0
                while not busy.is_set():
                    unit.send(commands[turn % len(commands)])
                    turn += 1
                    busy.wait(args.busy_period)

            threading.Thread(target=keep_busy, daemon=True).start()
            time.sleep(args.busy_lead)
        if link:
            link.slow()
        if args.freeze_unit:
            # A unit that stops reading and answering (SIGSTOP; continued before it is ended).
            os.kill(unit.process.pid, signal.SIGSTOP)
        open_exit_box()
        box = first_window(x, leaving, '^Warning$', 60, again=open_exit_box)
        where = yes_in_box(x, box)
        tracer = None
        if args.strace:
            # Every thread of the leaving editor traced from here on (its calls, their times).
            tasks = []
            for task in os.listdir('/proc/%d/task' % leaving.pid):
                tasks += ['-p', task]
            tracer = subprocess.Popen(['strace', '-f', '-tt', '-T', '-o', args.strace] + tasks,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(3)
        pointer = Pointer(display.name)
        try:
            if args.settings_lock:
                # Another process of the editor's (the other editor) holds the leaving editor's
                # settings lock from just before the click for that long (Qt's lock file: its
                # holder's pid, program name and host).
                lock = os.path.join(leaving.home, 'config', 'Vessmark', 'Dravo Editor 1.0.conf.lock')
                other = next(e for e in editors if e is not leaving)
                with open(lock, 'w') as f:
                    f.write('%d\ndravo-editor\n%s\n' % (other.pid, socket.gethostname()))
                threading.Timer(0.2 + args.settings_lock, os.remove, [lock]).start()
                time.sleep(0.2)
            if args.keys:
                x.run('windowfocus', '--sync', box)
                time.sleep(0.3)
                clicked = pointer.keys('Alt_L', 'y')
            else:
                clicked = pointer.click(*where)
            deadline = clicked + 60
            while leaving.ended() is None:
                if time.monotonic() > deadline:
                    raise RuntimeError('the editor did not end')
                time.sleep(0.001)
            ended = leaving.ended()
            gone = None
            if args.orphan:
                while leaving.in_process_table() and time.monotonic() < deadline:
                    time.sleep(0.001)
                gone = time.monotonic() - clicked
        finally:
            busy.set()
            pointer.close()
            if tracer:
                tracer.wait(60)
        return ended - clicked, gone, stored
    except Exception:
        # What the screen showed when a step did not come (ImageMagick's import).
        picture = os.path.join(tempfile.gettempdir(), 'realexit-failure.png')
        subprocess.run(['import', '-window', 'root', picture], env=x.env)
        print('the screen at the failure: %s' % picture, flush=True)
        for editor in editors:
            for path in (editor.log, editor.events):
                with open(path, encoding='latin-1', errors='replace') as f:
                    print('--- %s (last lines)\n%s' % (path, ''.join(f.readlines()[-8:])), flush=True)
        raise
    finally:
        if args.freeze_unit and unit.process.poll() is None:
            os.kill(unit.process.pid, signal.SIGCONT)
        for editor in reversed(editors):
            editor.terminate()
        unit.close()
        if link:
            link.close()
        if lan:
            lan.close()
        if args.keep:
            print('kept: %s' % root, flush=True)
        else:
            shutil.rmtree(root, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--build', default='build')
    parser.add_argument('--runs', type=int, default=3)
    parser.add_argument('--editors', type=int, default=2)
    parser.add_argument('--which', type=int, default=1, help='the editor that leaves (0 connected first)')
    parser.add_argument('--master', type=int, default=-1, help='the editor that connects as master (-1 none)')
    parser.add_argument('--connected', type=float, default=5.0, help='seconds connected before the exit')
    parser.add_argument('--no-touch', action='store_true', help='no touch-screen windows')
    parser.add_argument('--edits', type=int, default=0, help='Mute keys the leaving editor toggles')
    parser.add_argument('--stores', type=int, default=0, help='scenes the leaving editor stores')
    parser.add_argument('--unit-on-object-port', action='store_true',
                        help='the unit on the object port itself: no editor can bind its server')
    parser.add_argument('--lan', action='store_true',
                        help='the unit on a host of its own (a veth pair) on the default ports, the editors '
                             'with no port or discovery overrides')
    parser.add_argument('--strace', help='the leaving editor\'s threads are traced from just before the click on '
                                             'Yes into this file (strace -f -tt -T)')
    parser.add_argument('--hosts', action='store_true',
                        help='with --lan: each editor on a host of its own too (each binds the object port)')
    parser.add_argument('--busy', help='unit commands (separated by ";") sent in turn from --busy-lead s before the exit '
                                           'until the editor has ended, e.g. "store-scene 1;recall 1"')
    parser.add_argument('--busy-lead', type=float, default=2.0,
                        help='seconds from the first --busy command to the opening of File > Exit')
    parser.add_argument('--busy-period', type=float, default=0.1, help='seconds between the --busy commands')
    parser.add_argument('--link-delay', type=float, default=0,
                        help='ms every chunk between the editors and the unit\'s object port is held, either way')
    parser.add_argument('--keys', action='store_true',
                        help='File > Exit by its keys (Alt+F, X) and Yes by Alt+Y instead of clicks')
    parser.add_argument('--freeze-unit', action='store_true',
                        help='the unit is stopped (SIGSTOP) just before the exit: it neither reads nor answers')
    parser.add_argument('--late', type=float,
                        help='the last editor\'s Connect is clicked this many seconds before File > Exit is opened '
                             '(its connection under way while the leaving editor exits; in place of --connected)')
    parser.add_argument('--settings-lock', type=float, default=0,
                        help='the leaving editor\'s settings lock file is held in the other editor\'s name from '
                             'just before the click for this many seconds')
    parser.add_argument('--keep', action='store_true', help='the homes and logs of each run are kept')
    parser.add_argument('--orphan', action='store_true', help='the leaving editor started detached')
    parser.add_argument('--dirty', type=int, default=0, help='MB written (not synced) just before the exit')
    parser.add_argument('--picture', help='a picture of the screen just before the exit is written here')
    args = parser.parse_args()
    if args.stores and args.no_touch:
        parser.error('scenes are stored on the touch screen')
    enter_namespace()
    inside = bool(os.environ.get(INSIDE))
    if inside:
        object_port, discovery = OBJECT_PORT, DISCOVERY_PORT
    else:
        object_port, discovery = free_port(), free_port(socket.SOCK_DGRAM)
    unit_port = object_port if args.unit_on_object_port else free_port()
    link_port = free_port() if args.link_delay else unit_port
    editor_env = {'VX_DISCOVERY_DESTINATION': '127.0.0.1', 'VX_DISCOVERY_PORT': str(discovery),
                  'VX_TCP_PORT': str(link_port), 'VX_TCP_SERVER_PORT': str(object_port)}
    if args.link_delay and (args.lan or args.unit_on_object_port):
        parser.error('--link-delay is for the loopback set-up')
    if args.lan:
        if not inside:
            parser.error('--lan needs a private network namespace (unshare -n)')
        unit_port, editor_env = OBJECT_PORT, {}
    print('%s: unit on port %d, the editors\' servers on %d, discovery on %d' %
          ('private network namespace' if inside else 'host loopback', unit_port, object_port, discovery), flush=True)
    display = Display()
    times = []
    try:
        for run in range(args.runs):
            ended, gone, stored = one_run(
                args, display, {'unit': unit_port, 'discovery': discovery, 'editor': editor_env, 'link': link_port})
            times.append(ended)
            print('run %d: ended %.3f s after the click on Yes%s%s'
                  % (run + 1, ended, '' if gone is None else ', gone from the process table %.3f s' % gone,
                     '' if stored is None else ' [unit %s]' % stored), flush=True)
    finally:
        display.close()
    print('editors %d, leaving %d, master %d: median %.3f s, min %.3f s, max %.3f s over %d runs'
          % (args.editors, args.which, args.master, statistics.median(times), min(times), max(times), len(times)))


if __name__ == '__main__':
    main()
