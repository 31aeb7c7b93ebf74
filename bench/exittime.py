#!/usr/bin/env python3
"""How long File > Exit while connected takes to end the editor: from the answer Yes to the end of
its process, with one or more editors connected to the unit.

Starts the unit program (build/tests/dravo-unit) and EDITORS whole editor programs driven through
their standard input (build/tests/dravo-driven-editor, each with a home of its own), connects each
as slave, waits a moment, then gives the chosen editor the command "exit" (the main window's
File > Exit; the driven editor answers the "Warning" box Yes and prints its "DIALOG Warning: ..."
line as it clicks). The time from that line to the end of the editor's process is one run; the
other editors and the unit are ended after it. Prints every run and the median.

    python3 bench/exittime.py [--build build] [--runs 10] [--editors 2] [--which 0] [--connected 2]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import tempfile
import threading
import time


class Program:
    """A child whose output lines are kept with the time each arrived."""

    def __init__(self, args, env=None):
        self.process = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT, env=env)
        self.lines = []
        self.changed = threading.Condition()
        self.ended_at = None
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for raw in self.process.stdout:
            with self.changed:
                self.lines.append((time.monotonic(), raw.decode('latin-1').rstrip('\n')))
                self.changed.notify_all()
        # The end of the output comes with the end of the process: its time is taken at the reap.
        self.process.wait()
        with self.changed:
            self.ended_at = time.monotonic()
            self.changed.notify_all()

    def wait_for(self, test, timeout=120.0, start=0):
        """The first line from line `start` on that passes the test, with its time."""
        deadline = time.monotonic() + timeout
        with self.changed:
            while True:
                for stamp, line in self.lines[start:]:
                    if test(line):
                        return stamp, line
                left = deadline - time.monotonic()
                if left <= 0:
                    raise RuntimeError('no such line; last lines: %s' % [l for _, l in self.lines[-5:]])
                self.changed.wait(left)

    def wait_ended(self, timeout=60.0):
        deadline = time.monotonic() + timeout
        with self.changed:
            while self.ended_at is None:
                left = deadline - time.monotonic()
                if left <= 0:
                    raise RuntimeError('the program did not end')
                self.changed.wait(left)
            return self.ended_at

    def send(self, line):
        if self.process.poll() is None:
            self.process.stdin.write((line + '\n').encode())
            self.process.stdin.flush()


def editor(build, home, port, discovery):
    for folder in ('config', 'data', 'cache', 'run', 'Documents'):
        os.makedirs(os.path.join(home, folder), exist_ok=True)
    os.chmod(os.path.join(home, 'run'), 0o700)
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + '/config', XDG_DATA_HOME=home + '/data',
               XDG_CACHE_HOME=home + '/cache', XDG_RUNTIME_DIR=home + '/run',
               XDG_DOCUMENTS_DIR=home + '/Documents', QT_QPA_PLATFORM=os.environ.get('QT_QPA_PLATFORM', 'offscreen'))
    return Program([os.path.join(build, 'tests', 'dravo-driven-editor'), '--unit-port', port,
                    '--discovery-port', discovery], env)


def start_unit(build, root):
    """The unit program with a data folder below `root`, once ready: the program, its port and its
    discovery port."""
    unit = Program([os.path.join(build, 'tests', 'dravo-unit'), '--data-dir', os.path.join(root, 'unit')])
    port = unit.wait_for(lambda l: l.startswith('PORT '))[1].split()[1]
    discovery = unit.wait_for(lambda l: l.startswith('DISCOVERY '))[1].split()[1]
    unit.wait_for(lambda l: l == 'READY')
    return unit, port, discovery


def end_programs(programs, root):
    """Each program told to quit (the last started first), waited for or killed; `root` removed."""
    for program in reversed(programs):
        program.send('quit')
    for program in reversed(programs):
        try:
            program.process.wait(30)
        except subprocess.TimeoutExpired:
            program.process.kill()
    shutil.rmtree(root, ignore_errors=True)


def one_run(build, editors, which, connected):
    root = tempfile.mkdtemp(prefix='exittime')
    programs = []
    try:
        unit, port, discovery = start_unit(build, root)
        programs.append(unit)
        crew = []
        for index in range(editors):
            crew.append(editor(build, os.path.join(root, 'editor%d' % index), port, discovery))
            programs.append(crew[-1])
            crew[-1].wait_for(lambda l: l == 'READY')
            crew[-1].send('connect slave')
            crew[-1].wait_for(lambda l: l == 'CONNECTED')
        time.sleep(connected)
        leaving = crew[which]
        leaving.send('exit')
        answered, _ = leaving.wait_for(lambda l: l.startswith('DIALOG Warning: Editor is currently connected'))
        return leaving.wait_ended() - answered
    finally:
        end_programs(programs, root)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--build', default='build')
    parser.add_argument('--runs', type=int, default=10)
    parser.add_argument('--editors', type=int, default=2)
    parser.add_argument('--which', type=int, default=0, help='the editor that exits (0 connected first)')
    parser.add_argument('--connected', type=float, default=2.0, help='seconds connected before the exit')
    args = parser.parse_args()
    times = []
    for run in range(args.runs):
        times.append(one_run(args.build, args.editors, args.which, args.connected))
        print('run %d: %.3f s' % (run + 1, times[-1]), flush=True)
    print('editors %d, exiting %d: median %.3f s, min %.3f s, max %.3f s over %d runs'
          % (args.editors, args.which, statistics.median(times), min(times), max(times), len(times)))


if __name__ == '__main__':
    main()
