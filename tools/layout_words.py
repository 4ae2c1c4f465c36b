#!/usr/bin/env python3
"""Rewrites the table rows whose computed place or size is one of the layout words'
relations into that word, keeping the arithmetic's exact operation order (see
src/lumo/ui/components/layout/Words.h). Usage: layout_words.py FILE... (rewrites in place,
prints the count per file). Files that declare a name of a word keep that relation as it is."""
import re
import sys
import os

SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'src')
WORDS = ['rightOf', 'leftOf', 'below', 'above', 'alignLeft', 'alignTop', 'alignRight', 'alignBottom',
         'centreX', 'centreY', 'centred', 'centredIn', 'fromRight', 'fromBottom', 'fill', 'fillWidth',
         'fillHeight', 'widthOf', 'heightOf', 'rest', 'column']

A = r'c\["(?P<a>[A-Za-z0-9_]+)"\]'
A2 = r'c\["(?P=a)"\]'
B = r'c\["(?P<b>[A-Za-z0-9_]+)"\]'
NUM = r'(?P<n>\d+(?:\.\d+)?)'
HALF = r'(?:/ 2|/ 2\.0|\* 0\.5)'
IT_W = r'c\.it\(\)\.width\(\)'
IT_H = r'c\.it\(\)\.height\(\)'

# (fields, base expression, word, away): `away` words take a gap off ("- n" is a gap of n).
BASES = [
    ('x', rf'{A}\.x\(\) \+ {A2}\.width\(\)', 'rightOf', False),
    ('x', rf'{A}\.x\(\)', 'alignLeft', False),
    ('x', rf'{A}\.x\(\) - {IT_W}', 'leftOf', True),
    ('x', rf'{A}\.x\(\) \+ {A2}\.width\(\) - {IT_W}', 'alignRight', False),
    ('x', rf'{A}\.x\(\) \+ \({A2}\.width\(\) - {IT_W}\) {HALF}', 'centreX', False),
    ('x', rf'\(c\.W - {IT_W}\) {HALF}', 'centred', False),
    ('x', rf'\({A}\.width\(\) - {IT_W}\) {HALF}', 'centredIn', False),
    ('x', rf'c\.W - {IT_W}', 'fromRight', True),
    ('x', rf'{A}\.width\(\) - {IT_W}', 'fromRightIn', True),
    ('y', rf'{A}\.y\(\) \+ {A2}\.height\(\)', 'below', False),
    ('y', rf'{A}\.y\(\)', 'alignTop', False),
    ('y', rf'{A}\.y\(\) - {IT_H}', 'above', True),
    ('y', rf'{A}\.y\(\) \+ {A2}\.height\(\) - {IT_H}', 'alignBottom', False),
    ('y', rf'{A}\.y\(\) \+ \({A2}\.height\(\) - {IT_H}\) {HALF}', 'centreY', False),
    ('y', rf'\(c\.H - {IT_H}\) {HALF}', 'centred', False),
    ('y', rf'\({A}\.height\(\) - {IT_H}\) {HALF}', 'centredIn', False),
    ('y', rf'c\.B - {IT_H}', 'fromBottom', True),
    ('y', rf'{A}\.height\(\) - {IT_H}', 'fromBottomIn', True),
    ('width', r'c\.W', 'fillWidth', True),
    ('height', r'c\.H', 'fillHeight', True),
    ('width height', rf'{A}\.width\(\)', 'widthOf', False),
    ('width height', rf'{A}\.height\(\)', 'heightOf', False),
    ('height', rf'c\.B - \({A}\.y\(\) \+ {A2}\.height\(\)\)', 'rest', True),
    ('height', rf'{B}\.y\(\) - \({A}\.y\(\) \+ {A2}\.height\(\)\)', 'restTo', True),
]
GAPS = [('', None), (rf' \+ {NUM} \* c\.u', ('+', '')), (rf' - {NUM} \* c\.u', ('-', '')),
        (rf' \+ {NUM} \* c\.r', ('+', 'r')), (rf' - {NUM} \* c\.r', ('-', 'r')),
        (rf' \+ {NUM} \* c\.rw', ('+', 'rw')), (rf' - {NUM} \* c\.rw', ('-', 'rw'))]

COMPILED = []
for fields, base, word, away in BASES:
    for suffix, gap in GAPS:
        COMPILED.append((fields.split(), re.compile('^' + base + suffix + '$'), word, away, gap))

LAMBDA = re.compile(r'\.(?P<field>x|y|width|height) = \[\]\(const Ctx& c\) \{ return (?P<expr>[^{};]*); \}')


def gap_text(m, away, gap):
    if gap is None:
        return None
    sign, unit = gap
    n = m.group('n')
    negative = (sign == '-') != away
    value = ('-' if negative else '') + n
    return f'{unit}({value})' if unit else value


def word_for(field, expr):
    for fields, rx, word, away, gap in COMPILED:
        if field not in fields:
            continue
        m = rx.match(expr)
        if not m:
            continue
        g = gap_text(m, away, gap)
        a = m.groupdict().get('a')
        if word in ('fillWidth', 'fillHeight'):
            if g is None:
                return 'fill', 'fill'
            return word, f'{word}({g})'
        if word == 'centred':
            if g is not None:
                return None
            return word, 'centred'
        if word in ('fromRight', 'fromBottom'):
            return word, f'{word}({g or 0})'
        if word in ('fromRightIn', 'fromBottomIn'):
            w = word[:-2]
            return w, f'{w}({g or 0}, "{a}")'
        if word == 'rest':
            return word, f'rest("{a}", nullptr, {g})' if g else f'rest("{a}")'
        if word == 'restTo':
            b = m.group('b')
            return 'rest', f'rest("{a}", "{b}", {g})' if g else f'rest("{a}", "{b}")'
        if word == 'centredIn':
            return word, f'centredIn("{a}", {g})' if g else f'centredIn("{a}")'
        return word, f'{word}("{a}", {g})' if g else f'{word}("{a}")'
    return None


def declared_names(text):
    """Words the file (or a header of its own it includes) uses as a name of its own."""
    names = set()
    text = re.sub(r'//[^\n]*', '', text)
    text = re.sub(r'/\*.*?\*/', '', text, flags=re.S)
    text = re.sub(r'"(?:[^"\\\n]|\\.)*"', '""', text)
    for w in WORDS:
        if re.search(r'(?<![.\w])' + w + r'\b', text):
            names.add(w)
    return names


def included_text(path, text):
    out = ''
    for inc in re.findall(r'#include "([^"]+)"', text):
        if not inc.startswith('lumo/ui/') or 'components/layout/' in inc:
            continue
        p = os.path.join(SRC, inc)
        if os.path.exists(p):
            out += open(p).read()
    return out


def convert(path, dry=False):
    text = open(path).read()
    taken = declared_names(text + included_text(path, text))
    count = 0

    def repl(m):
        nonlocal count
        found = word_for(m.group('field'), m.group('expr').strip())
        if not found:
            return m.group(0)
        word, new = found
        if word in taken:
            return m.group(0)
        count += 1
        return f'.{m.group("field")} = {new}'

    new_text = LAMBDA.sub(repl, text)
    if count == 0:
        return 0
    if not re.search(r'using namespace [\w:]*layout(::vocabulary)?;', new_text):
        m = re.search(r'^([ \t]*)using ((?:[\w]+::)*)layout::Ctx;\n', new_text, re.M)
        if not m:
            print(f'{path}: no place for the vocabulary; left as it was', file=sys.stderr)
            return 0
        new_text = new_text[:m.end()] + f'{m.group(1)}using namespace {m.group(2)}layout::vocabulary;\n' + new_text[m.end():]
    include = '#include "lumo/ui/components/layout/Vocabulary.h"\n'
    if include not in new_text:
        # In its sorted place among the project's includes after the file's own header.
        lines = new_text.split('\n')
        quoted = [i for i, l in enumerate(lines) if l.startswith('#include "')]
        own = quoted[0] if path.endswith('.cpp') else -1
        at = None
        for i in quoted:
            if i == own:
                continue
            if lines[i] > include.strip() and (at is None):
                at = i
        if at is None:
            at = quoted[-1] + 1
        lines.insert(at, include.strip())
        new_text = '\n'.join(lines)
    if not dry:
        open(path, 'w').write(new_text)
    return count


if __name__ == '__main__':
    total = 0
    dry = '--dry' in sys.argv
    for p in [a for a in sys.argv[1:] if a != '--dry']:
        n = convert(p, dry)
        if n:
            print(f'{n:5d} {p}')
        total += n
    print(f'{total:5d} in all')
