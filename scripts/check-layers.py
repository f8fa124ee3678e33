#!/usr/bin/env python3
"""Checks the layer rule: a folder of src/ includes only headers of its own folder and of the folders below it,
in the order QUILLMAR_LAYERS of cmake/Quillmar.cmake gives. A test in tests/<folder> may include what <folder>
may, plus the test doubles and helpers of tests/fakes and tests/common whose own includes stay within that
limit; tests/qml counts as the top layer. Prints each offending include and exits 1; exits 0 when all hold."""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def layers():
    text = open(os.path.join(ROOT, 'cmake', 'Quillmar.cmake'), encoding='utf-8').read()
    m = re.search(r'set\(QUILLMAR_LAYERS ([^)]*)\)', text)
    return m.group(1).split()


def includes(path):
    return [os.path.basename(h) for h in INCLUDE.findall(open(path, encoding='utf-8', errors='replace').read())]


def main():
    order = layers()
    rank = {name: i for i, name in enumerate(order)}
    header_layer = {}
    for folder in order:
        d = os.path.join(ROOT, 'src', folder)
        for f in os.listdir(d) if os.path.isdir(d) else []:
            if f.endswith('.h'):
                header_layer[f] = rank[folder]

    # Test doubles and helpers: the highest layer they reach, through each other.
    support = {}
    for sub in ('fakes', 'common'):
        d = os.path.join(ROOT, 'tests', sub)
        for f in os.listdir(d):
            if f.endswith(('.h', '.cpp')):
                stem = os.path.splitext(f)[0]
                support.setdefault(stem + '.h', []).extend(includes(os.path.join(d, f)))
    support_layer = {}

    def reach(header, seen=()):
        if header in header_layer:
            return header_layer[header]
        if header not in support or header in seen:
            return -1
        if header not in support_layer:
            support_layer[header] = max([reach(h, seen + (header,)) for h in support[header]] + [-1])
        return support_layer[header]

    faults = []

    def check(path, limit, label):
        for h in includes(path):
            level = reach(h)
            if level > limit:
                faults.append('%s: includes "%s" of layer %s, above %s'
                              % (os.path.relpath(path, ROOT), h, order[level], label))

    for folder in order:
        d = os.path.join(ROOT, 'src', folder)
        for f in sorted(os.listdir(d)) if os.path.isdir(d) else []:
            if f.endswith(('.h', '.cpp')) and f != 'main.cpp':
                check(os.path.join(d, f), rank[folder], folder)
    for folder in sorted(os.listdir(os.path.join(ROOT, 'tests'))):
        d = os.path.join(ROOT, 'tests', folder)
        if not os.path.isdir(d) or folder in ('fakes', 'common', 'files'):
            continue
        limit = rank.get(folder, rank['app'])
        for f in sorted(os.listdir(d)):
            if f.endswith('.cpp'):
                check(os.path.join(d, f), limit, folder)

    for line in faults:
        print(line)
    if faults:
        print('%d include(s) break the layer order: %s' % (len(faults), ' < '.join(order)))
        return 1
    print('Layer order holds: ' + ' < '.join(order))
    return 0


if __name__ == '__main__':
    sys.exit(main())
