#!/usr/bin/env python3
"""Lists the unfinished messages of Qt .ts files, one line per message, and flags finished
translations whose placeholders, surrounding spaces or closing punctuation differ from the source.

usage: scripts/ts-unfinished.py [--json] translations/*.ts
Exit status 1 when any file has an unfinished or suspicious message.
"""
import json
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r'%L?n|%L?\d+')
TAG = re.compile(r'<[^>]+>')


def forms(translation):
    if translation is None:
        return []
    numerus = translation.findall('numerusform')
    return [f.text or '' for f in numerus] if numerus else [translation.text or '']


def unfinished(message):
    t = message.find('translation')
    texts = forms(t)
    return t is None or t.get('type') == 'unfinished' or not texts or any(not x for x in texts)


def problems(source, text):
    found = []
    if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
        found.append('placeholders')
    if TAG.findall(source) != TAG.findall(text):
        found.append('tags')
    if len(source) - len(source.lstrip(' ')) != len(text) - len(text.lstrip(' ')):
        found.append('leading spaces')
    if len(source) - len(source.rstrip(' ')) != len(text) - len(text.rstrip(' ')):
        found.append('trailing spaces')
    if source.endswith('...') != text.endswith('...'):
        found.append('ellipsis')
    end_s, end_t = source.rstrip(' ')[-1:], text.rstrip(' ')[-1:]
    if end_s and end_s in '.:?!' and end_s != end_t:
        found.append('closing punctuation')
    if '&' in source.replace('&&', '') and '&' not in text.replace('&&', ''):
        found.append('accelerator')
    return found


def main(argv):
    as_json = '--json' in argv
    paths = [a for a in argv if a != '--json']
    if not paths:
        print(__doc__, file=sys.stderr)
        return 2
    bad = False
    report = {}
    for path in paths:
        root = ET.parse(path).getroot()
        items, total = [], 0
        for context in root.findall('context'):
            name = context.findtext('name')
            for m in context.findall('message'):
                total += 1
                source = m.findtext('source') or ''
                item = {'context': name, 'source': source, 'comment': m.findtext('comment') or '',
                        'numerus': m.get('numerus') == 'yes'}
                if unfinished(m):
                    item['issue'] = 'unfinished'
                    items.append(item)
                    continue
                issues = sorted({p for text in forms(m.find('translation')) for p in problems(source, text)})
                if issues:
                    item['issue'] = ', '.join(issues)
                    item['translation'] = forms(m.find('translation'))
                    items.append(item)
        bad = bad or bool(items)
        report[path] = items
        if not as_json:
            for it in items:
                extra = ' {%s}' % it['comment'] if it['comment'] else ''
                plural = ' (plural)' if it['numerus'] else ''
                shown = ' -> %r' % it['translation'] if 'translation' in it else ''
                print('%s: [%s]%s%s %r%s: %s' % (path, it['context'], extra, plural, it['source'], shown, it['issue']))
            print('%s: %d messages, %d to look at' % (path, total, len(items)), file=sys.stderr)
    if as_json:
        json.dump(report, sys.stdout, ensure_ascii=False, indent=1)
        print()
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
