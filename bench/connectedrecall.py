#!/usr/bin/env python3
"""A show recall while connected, as a user makes it: from Recall on the editor to its reconnection.

Starts the unit program (build/tests/dravo-unit) with a data folder of its own and a whole editor
driven through its standard input (build/tests/dravo-driven-editor). For each scene count it
stores scenes on the unit up to that count (the unit's "store-all N", one after the other),
connects the editor as slave (it takes the unit's scenes), stores them as the show S<count> and
disconnects. Then, RUNS times over the counts in turn: connects as slave, recalls the show (the
editor restarts, recalls it again and reconnects as master, handing its scenes to the unit) and
takes the time from the recall to the editor's CONNECTED after its restart. Prints every run and
the times of each count.

With each run it prints the processor time (user and system, all threads, from /proc/<pid>/stat)
that the editor and the unit program spent from the recall to the reconnection and the SETTLE
seconds after it (the links), less what each spends idle in as long a time (measured in the second
before the recall). Unlike the wall time, these figures hardly depend on the machine's load, so they
show how the recall's work grows with the scenes.

    python3 bench/connectedrecall.py [--build build] [--counts 0,50,200,500] [--runs 3] [--settle 3]
"""
import argparse
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from exittime import editor, end_programs, start_unit  # noqa: E402
from recallanswers import store_scenes  # noqa: E402


def cpu_seconds(program):
    """User and system processor seconds of the program so far, all its threads."""
    with open('/proc/%d/stat' % program.process.pid) as stat:
        fields = stat.read().rsplit(')', 1)[1].split()
    tick = os.sysconf('SC_CLK_TCK')
    return int(fields[11]) / tick, int(fields[12]) / tick


def step(crew, command, test, timeout):
    before = len(crew.lines)
    crew.send(command)
    return crew.wait_for(test, timeout, before)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--build', default='build')
    parser.add_argument('--counts', default='0,50,200,500')
    parser.add_argument('--runs', type=int, default=3)
    parser.add_argument('--settle', type=float, default=3.0)
    args = parser.parse_args()
    counts = [int(count) for count in args.counts.split(',')]
    root = tempfile.mkdtemp(prefix='connectedrecall')
    programs = []
    try:
        unit, port, discovery = start_unit(args.build, root)
        programs.append(unit)
        crew = editor(args.build, os.path.join(root, 'editor'), port, discovery)
        programs.append(crew)
        crew.wait_for(lambda l: l == 'READY')
        stored = 0
        for count in sorted(counts):
            store_scenes(unit, stored + 1, count)
            stored = max(stored, count)
            step(crew, 'connect slave', lambda l: l == 'CONNECTED', 600)
            step(crew, 'store-show S%d' % count, lambda l: l.startswith('SHOW STORED') or l.startswith('SHOW NOT STORED'), 300)
            step(crew, 'disconnect', lambda l: l == 'NOT CONNECTED', 60)
        times = {}
        cpu = {}
        watched = (('editor', crew), ('unit', unit))
        for run in range(args.runs):
            for count in counts:
                step(crew, 'connect slave', lambda l: l == 'CONNECTED', 600)
                time.sleep(1)
                idle_from = {name: cpu_seconds(program) for name, program in watched}
                idle_start = time.monotonic()
                time.sleep(1)
                idle_to = {name: cpu_seconds(program) for name, program in watched}
                before = len(crew.lines)
                sent = time.monotonic()
                crew.send('recall-show S%d' % count)
                crew.wait_for(lambda l: l.startswith('RUN '), 300, before)
                reconnected, _ = crew.wait_for(lambda l: l == 'CONNECTED', 600, before)
                time.sleep(args.settle)
                ended = time.monotonic()
                spent = {name: cpu_seconds(program) for name, program in watched}
                times.setdefault(count, []).append(reconnected - sent)
                line = 'run %d, %d scenes: %.2f s' % (run + 1, count, reconnected - sent)
                for name, _ in watched:
                    idle_rate = (sum(idle_to[name]) - sum(idle_from[name])) / (sent - idle_start)
                    user = spent[name][0] - idle_to[name][0]
                    system = spent[name][1] - idle_to[name][1]
                    busy = user + system - idle_rate * (ended - sent)
                    cpu.setdefault((name, count), []).append(busy)
                    line += '; %s CPU %.2f s (user %.2f, system %.2f)' % (name, busy, user, system)
                print(line, flush=True)
                step(crew, 'disconnect', lambda l: l == 'NOT CONNECTED', 60)
        for count in counts:
            print('%d scenes: %s s; CPU editor %s s, unit %s s' % (
                count, ', '.join('%.2f' % t for t in times[count]),
                ', '.join('%.2f' % t for t in cpu[('editor', count)]),
                ', '.join('%.2f' % t for t in cpu[('unit', count)])))
    finally:
        end_programs(programs, root)

if __name__ == '__main__':
    main()
