#!/usr/bin/env python3
"""Whether the editor answers while it recalls a show of many scenes: the longest wait for an
answer from its GUI thread during the recall.

Starts the unit program (build/tests/dravo-unit) with a data folder of its own, stores SCENES scenes
there (the unit's "store-all N", one after the other), starts a whole editor driven through its
standard input (build/tests/dravo-driven-editor), connects it as slave (it takes the unit's
scenes), disconnects, stores a show of them and recalls that show offline. From the moment the
recall has been started, it asks the editor its bottom bar ("current"), one question after the
other, for WATCH seconds: the driven editor answers from a 20 ms timer of its GUI thread, so an
answer waits as long as the GUI thread is held. Prints the number of answers, the median and the
longest wait.

    python3 bench/recallanswers.py [--build build] [--scenes 500] [--watch 6]
"""
import argparse
import os
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from exittime import editor, end_programs, start_unit  # noqa: E402


def scenes_listed(unit, count):
    before = len(unit.lines)
    unit.send('scenes')
    _, line = unit.wait_for(lambda l: l.startswith('SCENES '), 30, before)
    return str(count) in line[7:].split(',')


def store_scenes(unit, first, last):
    """Scenes `first` to `last` stored on the unit, one after the other."""
    for scene in range(first, last + 1):
        # The patch manager takes one store at a time: each is asked again until it is listed.
        for _ in range(50):
            unit.send('store-all %d' % scene)
            time.sleep(0.02)
            if scenes_listed(unit, scene):
                break
        else:
            raise RuntimeError('scene %d was not stored' % scene)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--build', default='build')
    parser.add_argument('--scenes', type=int, default=500)
    parser.add_argument('--watch', type=float, default=6.0)
    args = parser.parse_args()
    root = tempfile.mkdtemp(prefix='recallanswers')
    programs = []
    try:
        unit, port, discovery = start_unit(args.build, root)
        programs.append(unit)
        store_scenes(unit, 1, args.scenes)
        crew = editor(args.build, os.path.join(root, 'editor'), port, discovery)
        programs.append(crew)
        crew.wait_for(lambda l: l == 'READY')
        crew.send('connect slave')
        crew.wait_for(lambda l: l == 'CONNECTED', 300)
        crew.send('disconnect')
        crew.wait_for(lambda l: l == 'NOT CONNECTED', 60)
        crew.send('store-show Many')
        crew.wait_for(lambda l: l.startswith('SHOW STORED') or l.startswith('SHOW NOT STORED'), 300)
        time.sleep(1)
        before = len(crew.lines)
        crew.send('recall-show Many')
        crew.wait_for(lambda l: l == 'DONE recall-show Many', 60, before)
        waits = []
        started = time.monotonic()
        while time.monotonic() - started < args.watch:
            before = len(crew.lines)
            asked = time.monotonic()
            crew.send('current')
            crew.wait_for(lambda l: l == 'DONE current', 60, before)
            waits.append(time.monotonic() - asked)
        print('%d scenes: %d answers in %.0f s, median %.3f s, longest %.3f s'
              % (args.scenes, len(waits), args.watch, statistics.median(waits), max(waits)))
    finally:
        end_programs(programs, root)


if __name__ == '__main__':
    main()
