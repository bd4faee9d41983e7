#!/usr/bin/env python3
"""Translations of the operator interface.

  i18n.py update                  extract every text of the program into resources/translations/*.ts
  i18n.py extract DIR             extract into DIR/sources.ts only (the tree's files stay as they are)
  i18n.py fill LANG SRC DICT ...  fill LANG.ts from dictionaries keyed by source text
  i18n.py missing [LANG ...]      list the source texts that have no finished translation

A dictionary is a pair of tab-separated files: SRC holds "id<TAB>source[<TAB>place]", DICT holds
"id<TAB>translation"; both texts C-escaped (\\n, \\r, \\t, \\", \\\\). Later pairs win over earlier
ones. Filled messages are marked finished. lupdate and lconvert come from Qt's tools folder
(QT_TOOLS overrides it); extraction fails on any lupdate warning, since a warning means texts
were dropped or landed in the wrong context.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
TREE = os.path.dirname(HERE)
TS_DIR = os.path.join(TREE, 'resources', 'translations')
# Folders whose texts the operator reads (tests, tools and benchmarks are not part of it).
SOURCE_DIRS = ['app', 'core', 'platform', 'net', 'input', 'print', 'editors', 'settings', 'window', 'machine', 'builds']
LANGUAGES = ['english', 'turkey', 'spanish', 'thai', 'vena', 'farsi']
# The Chinese file: the source texts are Chinese, it translates only the few others.
CHINESE = 'qt_zh_CN'
LANGUAGE_CODE = {'english': 'en', 'turkey': 'tr', 'spanish': 'es', 'thai': 'th', 'vena': 'vi', 'farsi': 'fa',
                 CHINESE: 'zh_CN'}


def tool(name):
    for d in [os.environ.get('QT_TOOLS', ''), '/usr/lib/qt6/bin', '/usr/lib/qt6/libexec']:
        p = os.path.join(d, name)
        if d and os.access(p, os.X_OK):
            return p
    found = shutil.which(name)
    if not found:
        sys.exit(f'{name} not found (install qt6-l10n-tools or set QT_TOOLS)')
    return found


def run_lupdate(ts_files):
    cmd = [tool('lupdate'), '-I', TREE, '-locations', 'none', '-no-obsolete', '-silent']
    cmd += [os.path.join(TREE, d) for d in SOURCE_DIRS]
    cmd += ['-ts'] + ts_files
    res = subprocess.run(cmd, capture_output=True, text=True)
    warnings = [l for l in (res.stdout + res.stderr).splitlines() if l.strip()]
    if res.returncode != 0 or warnings:
        sys.stderr.write('\n'.join(warnings) + '\n')
        sys.exit('lupdate: texts were not extracted cleanly')


def keep_carriage_returns(ts):
    """XML readers turn a written CR LF into LF; a character reference keeps the CR (lupdate
    itself writes <byte value="xd"/>)."""
    with open(ts, encoding='utf-8', newline='') as f:
        text = f.read()
    if '\r' in text:
        with open(ts, 'w', encoding='utf-8', newline='') as f:
            f.write(text.replace('\r', '&#xd;'))


def parse(ts):
    return ET.parse(ts)


def text_of(element):
    """An element's text with lupdate's <byte value="xN"/> characters put back."""
    if element is None:
        return None
    parts = [element.text or '']
    for child in element:
        if child.tag == 'byte':
            parts.append(chr(int(child.get('value')[1:], 16)))
        parts.append(child.tail or '')
    return ''.join(parts)


def canonical(ts):
    """Rewrite a .ts the way lupdate writes it."""
    subprocess.run([tool('lconvert'), '-i', ts, '-o', ts], check=True)


def unescape(s):
    out, i = [], 0
    table = {'n': '\n', 'r': '\r', 't': '\t', '"': '"', '\\': '\\', "'": "'"}
    while i < len(s):
        c = s[i]
        if c == '\\' and i + 1 < len(s) and s[i + 1] in table:
            out.append(table[s[i + 1]])
            i += 2
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def ui_inner(s):
    """Entries taken from a form file carry the XML around the text: keep the text."""
    m = re.search(r'<string>(.*?)</string>', s)
    return m.group(1) if m else s


def read_dictionary(src_path, dict_path):
    sources = {}
    with open(src_path, encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\n')
            if line:
                parts = line.split('\t')
                sources[parts[0]] = ui_inner(unescape(parts[1]))
    result = {}
    with open(dict_path, encoding='utf-8') as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line:
                continue
            parts = line.split('\t')
            if len(parts) != 2 or parts[0] not in sources:
                sys.exit(f'{dict_path}:{n}: not "id<TAB>translation" of a known id')
            result[sources[parts[0]]] = ui_inner(unescape(parts[1]))
    return result


def messages(root):
    for ctx in root.iter('context'):
        name = ctx.findtext('name')
        for msg in ctx.iter('message'):
            yield name, msg


def is_finished(msg):
    tr = msg.find('translation')
    return tr is not None and tr.get('type') is None and bool(text_of(tr))


def fill(lang, pairs):
    path = os.path.join(TS_DIR, lang + '.ts')
    tree = parse(path)
    dictionary = {}
    for src_path, dict_path in pairs:
        dictionary.update(read_dictionary(src_path, dict_path))
    filled = 0
    for _, msg in messages(tree.getroot()):
        source = text_of(msg.find('source'))
        text = dictionary.get(source)
        if text is None:
            # the dictionary may hold a text without the spaces around it
            core = source.strip()
            if core == source or core not in dictionary:
                continue
            text = source[:len(source) - len(source.lstrip())] + dictionary[core].strip() + \
                source[len(source.rstrip()):]
        tr = msg.find('translation')
        for child in list(tr):
            tr.remove(child)
        tr.text = text
        tr.attrib.pop('type', None)
        filled += 1
    tree.write(path, encoding='utf-8', xml_declaration=True)
    keep_carriage_returns(path)
    canonical(path)
    print(f'{lang}: {filled} texts filled')
    return missing([lang])


def missing(langs):
    count = 0
    for lang in langs:
        root = parse(os.path.join(TS_DIR, lang + '.ts')).getroot()
        for ctx, msg in messages(root):
            if not is_finished(msg):
                src = text_of(msg.find('source')).replace('\\', '\\\\').replace('\r', '\\r').replace('\n', '\\n')
                print(f'{lang}\t{ctx}\t{src}')
                count += 1
    return count


def update():
    files = [os.path.join(TS_DIR, l + '.ts') for l in LANGUAGES + [CHINESE]]
    for f in files:
        if not os.path.exists(f):
            with open(f, 'w', encoding='utf-8') as out:
                code = LANGUAGE_CODE[os.path.basename(f)[:-3]]
                out.write(f'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="{code}"/>\n')
    run_lupdate(files)


def extract(directory):
    os.makedirs(directory, exist_ok=True)
    run_lupdate([os.path.join(directory, 'sources.ts')])


def main(argv):
    if len(argv) >= 1 and argv[0] == 'update':
        update()
    elif len(argv) == 2 and argv[0] == 'extract':
        extract(argv[1])
    elif len(argv) >= 4 and argv[0] == 'fill' and len(argv) % 2 == 0:
        lang = argv[1]
        pairs = list(zip(argv[2::2], argv[3::2]))
        fill(lang, pairs)
    elif len(argv) >= 1 and argv[0] == 'missing':
        return 1 if missing(argv[1:] or LANGUAGES) else 0
    else:
        sys.exit(__doc__)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
