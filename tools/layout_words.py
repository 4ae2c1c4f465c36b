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
         'fillHeight', 'widthOf', 'heightOf', 'rest', 'column', 'share', 'endAt', 'fillPage', 'wholePx', 'int32',
         'wholeCentred', 'wholeCentredIn', 'wholeCentreX', 'wholeCentreY', 'leftOfShare', 'centredOnPage',
         'wholeCentredOnPage', 'owner', 'leftFromRight', 'topFromBottom', 'leftOfGapFirst', 'aboveGapFirst',
         'alignRightGapFirst', 'alignBottomGapFirst', 'fromRightGapFirst', 'fromBottomGapFirst', 'centredBy',
         'wholeCentredBy', 'fromStageBottom', 'middleOf', 'restAcross', 'wholeHalf', 'leftOfMiddle', 'centredAs',
         'towardZero', 'restAfter', 'restFromTop', 'dp', 'pt', 'r', 'rw', 'px']
# The owner as the element a word measures: its helpers and casts are read as this name, which
# only the words of a parent's size may take, in rows the owner holds itself.
OWNER = '__owner__'
OWNER_WORDS = {'centredIn', 'fromRightIn', 'fromBottomIn', 'widthOf', 'heightOf', 'wholeCentredIn', 'middleOfOwn',
               'leftOfMiddleOwn', 'centredAsIn', 'fromRightGapFirstIn', 'fromBottomGapFirstIn', 'leftFromRightIn',
               'topFromBottomIn', 'wholeHalfOwn'}
# Words that read only the owner's own box in this pattern (its middle is half its width).
OWN_ONLY = {'middleOfOwn', 'leftOfMiddleOwn'}

A = r'c\["(?P<a>[A-Za-z0-9_]+)"\]'
A2 = r'c\["(?P=a)"\]'
B = r'c\["(?P<b>[A-Za-z0-9_]+)"\]'
NUM = r'(?P<n>\d+(?:\.\d+)?)'
HALF = r'(?:/ 2|/ 2\.0|\* 0\.5)'
IT_W = r'c\.it\(\)\.width\(\)'
IT_H = r'c\.it\(\)\.height\(\)'
TOINT = r'(?:runtime::ecma::toInt32|int32_t)'
UNIT = r'c\.(?P<unit>u|r|rw)'
DPI = r'(?:(?:lumo::common::)?VQUtil::)?numberDPITrans'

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
    ('height y', r'c\.B', 'fillPage', True),
    ('height y', r'(?P<base>(?:\w+::)?pageHeight)\(\)', 'fillPage', True),
    ('y', rf'(?P<base>(?:\w+::)?pageHeight)\(\) - {IT_H}', 'fromBottomOf', True),
    ('x', rf'c\.W / (?P<div>\d+(?:\.\d+)?) - {IT_W}', 'leftOfShare', True),
    ('x', rf'c\.W \* (?P<k>\d+(?:\.\d+)?)(?: / (?P<d>\d+(?:\.\d+)?))? - {IT_W}', 'leftOfShare', True),
    ('y', rf'c\.H / (?P<div>\d+(?:\.\d+)?) - {IT_H}', 'leftOfShare', True),
    ('y', rf'c\.H \* (?P<k>\d+(?:\.\d+)?)(?: / (?P<d>\d+(?:\.\d+)?))? - {IT_H}', 'leftOfShare', True),
    ('y', rf'\(c\.B - {IT_H}\) {HALF}', 'centredOnPage', False),
    ('y', rf'\((?P<base>(?:\w+::)?pageHeight)\(\) - {IT_H}\) {HALF}', 'centredOnPage', False),
    ('y', rf'double\({TOINT}\(c\.B - {IT_H}\) >> 1\)', 'wholeCentredOnPage', False),
    ('x', rf'c\.W / (?P<div>\d+(?:\.\d+)?)', 'share', False),
    ('x', rf'c\.W \* (?P<k>\d+(?:\.\d+)?)(?: / (?P<d>\d+(?:\.\d+)?))?', 'share', False),
    ('y', rf'c\.H / (?P<div>\d+(?:\.\d+)?)', 'share', False),
    ('y', rf'c\.H \* (?P<k>\d+(?:\.\d+)?)(?: / (?P<d>\d+(?:\.\d+)?))?', 'share', False),
    ('x', rf'(?P<k>\d+(?:\.\d+)?) \* c\.(?P<unit>u|r|rw) - {IT_W}', 'endAt', None),
    ('y', rf'(?P<k>\d+(?:\.\d+)?) \* c\.(?P<unit>u|r|rw) - {IT_H}', 'endAt', None),
    ('x', rf'double\({TOINT}\(c\.W - {IT_W}\) >> 1\)', 'wholeCentred', False),
    ('y', rf'double\({TOINT}\(c\.H - {IT_H}\) >> 1\)', 'wholeCentred', False),
    ('x', rf'double\({TOINT}\({A}\.width\(\) - {IT_W}\) >> 1\)', 'wholeCentredIn', False),
    ('y', rf'double\({TOINT}\({A}\.height\(\) - {IT_H}\) >> 1\)', 'wholeCentredIn', False),
    ('x', rf'{A}\.x\(\) \+ double\({TOINT}\({A2}\.width\(\) - {IT_W}\) >> 1\)', 'wholeCentreX', False),
    ('y', rf'{A}\.y\(\) \+ double\({TOINT}\({A2}\.height\(\) - {IT_H}\) >> 1\)', 'wholeCentreY', False),
    # The gap before the element's own size ({GAP} marks where it stands; one is required).
    ('x', rf'{A}\.x\(\){{GAP}} - {IT_W}', 'leftOfGapFirst', True),
    ('y', rf'{A}\.y\(\){{GAP}} - {IT_H}', 'aboveGapFirst', True),
    ('x', rf'{A}\.x\(\) \+ {A2}\.width\(\){{GAP}} - {IT_W}', 'alignRightGapFirst', False),
    ('y', rf'{A}\.y\(\) \+ {A2}\.height\(\){{GAP}} - {IT_H}', 'alignBottomGapFirst', False),
    ('x', rf'c\.W{{GAP}} - {IT_W}', 'fromRightGapFirst', True),
    ('x', rf'{A}\.width\(\){{GAP}} - {IT_W}', 'fromRightGapFirstIn', True),
    ('y', rf'c\.B{{GAP}} - {IT_H}', 'fromBottomGapFirst', True),
    ('y', rf'{A}\.height\(\){{GAP}} - {IT_H}', 'fromBottomGapFirstIn', True),
    ('y', rf'(?P<base>(?:\w+::)?pageHeight)\(\){{GAP}} - {IT_H}', 'fromBottomGapFirstOf', True),
    # The stage's foot, an edge in from the far side, the middle of an element or the owner.
    ('y', rf'c\.H - {IT_H}', 'fromStageBottom', True),
    ('x', r'c\.W', 'leftFromRight', True),
    ('y', r'c\.H', 'topFromBottom', True),
    ('x', rf'{A}\.width\(\)', 'leftFromRightIn', True),
    ('y', rf'{A}\.height\(\)', 'topFromBottomIn', True),
    ('x', rf'{A}\.x\(\) \+ {A2}\.width\(\) {HALF}', 'middleOf', False),
    ('y', rf'{A}\.y\(\) \+ {A2}\.height\(\) {HALF}', 'middleOf', False),
    ('x', rf'{A}\.width\(\) {HALF}', 'middleOfOwn', False),
    ('y', rf'{A}\.height\(\) {HALF}', 'middleOfOwn', False),
    ('x', rf'{A}\.x\(\) \+ {A2}\.width\(\) {HALF} - {IT_W}', 'leftOfMiddle', True),
    ('x', rf'{A}\.width\(\) {HALF} - {IT_W}', 'leftOfMiddleOwn', True),
    ('width', rf'{B}\.x\(\) \+ c\["(?P=b)"\]\.width\(\) - {A}\.x\(\) - {A2}\.width\(\)', 'restAcross', True),
    # A set size centred, the size the gap inside the bracket.
    ('x', rf'\(c\.W{{GAP}}\) {HALF}', 'centredAs', True),
    ('y', rf'\(c\.H{{GAP}}\) {HALF}', 'centredAs', True),
    ('x', rf'\({A}\.width\(\){{GAP}}\) {HALF}', 'centredAsIn', True),
    ('y', rf'\({A}\.height\(\){{GAP}}\) {HALF}', 'centredAsIn', True),
    # Rests from past an element's foot or from its top.
    ('height', rf'c\.B - \({A}\.y\(\) \+ {A2}\.height\(\) \+ (?P<inn>\d+(?:\.\d+)?) \* c\.(?P<inu>u|r|rw)\)', 'restAfter', True),
    ('height', rf'{B}\.y\(\) - \({A}\.y\(\) \+ {A2}\.height\(\) \+ (?P<inn>\d+(?:\.\d+)?) \* c\.(?P<inu>u|r|rw)\)', 'restAfterTo', True),
    ('height', rf'c\.B - {A}\.y\(\)', 'restFromTop', True),
    ('height', rf'{B}\.y\(\) - {A}\.y\(\)', 'restFromTopTo', True),
    # Whole-pixel halvings by integer division.
    ('x', rf'double\({TOINT}\(c\.W - {IT_W}\) / 2\)', 'towardZeroCentred', False),
    ('y', rf'double\({TOINT}\(c\.H - {IT_H}\) / 2\)', 'towardZeroCentred', False),
    ('x', rf'double\({TOINT}\({A}\.width\(\) - {IT_W}\) / 2\)', 'towardZeroCentredIn', False),
    ('y', rf'double\({TOINT}\({A}\.height\(\) - {IT_H}\) / 2\)', 'towardZeroCentredIn', False),
]
# Words whose pattern holds the gap at {GAP} and needs one.
GAP_INSIDE = {'leftOfGapFirst', 'aboveGapFirst', 'alignRightGapFirst', 'alignBottomGapFirst', 'fromRightGapFirst',
              'fromRightGapFirstIn', 'fromBottomGapFirst', 'fromBottomGapFirstIn', 'fromBottomGapFirstOf', 'centredAs',
              'centredAsIn'}
# Words that state nothing without a gap (the bare base is another word or no relation).
NEED_GAP = GAP_INSIDE | {'leftFromRight', 'topFromBottom', 'leftFromRightIn', 'topFromBottomIn'}
# One gap term: a number of units, ratio heights or widths, or device points.
TERMS = [(r' (?P<s{i}>[+-]) (?P<n{i}>\d+(?:\.\d+)?) \* c\.u', ''), (r' (?P<s{i}>[+-]) (?P<n{i}>\d+(?:\.\d+)?) \* c\.r', 'r'),
         (r' (?P<s{i}>[+-]) (?P<n{i}>\d+(?:\.\d+)?) \* c\.rw', 'rw'),
         (r' (?P<s{i}>[+-]) ' + DPI + r'\((?P<n{i}>\d+(?:\.\d+)?)\)', 'dp')]
# No gap, one term, or two terms in different units (or two of a named unit): a sum taken
# in the order written. Two bare unit terms would fold into one number, so they stay arithmetic.
GAPS = [('', None)] + [(t.format(i=1), (u,)) for t, u in TERMS] + [
    (t1.format(i=1) + t2.format(i=2), (u1, u2)) for t1, u1 in TERMS for t2, u2 in TERMS if u1 or u2]

COMPILED = []
for fields, base, word, away in BASES:
    for suffix, gap in (GAPS[:1] if away is None else GAPS):
        if word in NEED_GAP and gap is None:
            continue
        rx = base.replace('{GAP}', suffix) if '{GAP}' in base else base + suffix
        COMPILED.append((fields.split(), re.compile('^' + rx + '$'), word, away, gap))

DOUBLE_OF_CTX = re.compile(r'\bc\.(?:W|H|B|u|r|rw|it\(\))|\bc\[')
CAST = re.compile(r'(?<![\w:<])int32_t\((?!\*)')
DIRECT = re.compile(r'\.(?P<field>x|y|width|height) = (?P<name>[A-Za-z_]\w*)(?=[,\s}])')
LAMBDA = re.compile(r'\.(?P<field>x|y|width|height) = \[\]\(const Ctx& c\) \{ return (?P<expr>[^{};]*); \}')


def gap_text(m, away, gap):
    if gap is None:
        return None
    out = ''
    for i, unit in enumerate(gap, 1):
        negative = (m.group(f's{i}') == '-') != away
        n = m.group(f'n{i}')
        term = f'{unit}({n})' if unit else n
        if i == 1:
            out = ('-' if negative else '') + term
        else:
            out += (' - ' if negative else ' + ') + term
    return out


def plain_word(field, expr):
    for fields, rx, word, away, gap in COMPILED:
        if field not in fields:
            continue
        m = rx.match(expr)
        if not m:
            continue
        g = gap_text(m, away, gap)
        a = m.groupdict().get('a')
        if (a == OWNER or m.groupdict().get('b') == OWNER) and word not in OWNER_WORDS:
            continue
        if word in OWN_ONLY and a != OWNER:
            continue
        if a == OWNER:
            found = plain_word_of(field, word, m, g, a)
            return found and (found[0], found[1].replace(f'"{OWNER}"', 'owner'))
        if OWNER in expr:
            continue
        return plain_word_of(field, word, m, g, a)
    return None


def plain_word_of(field, word, m, g, a):
    if True:
        if word in ('fillWidth', 'fillHeight'):
            if g is None:
                return 'fill', 'fill'
            return word, f'{word}({g})'
        if word == 'centred':
            return ('centred', 'centred') if g is None else ('centredBy', f'centredBy({g})')
        if word in ('leftOfGapFirst', 'aboveGapFirst', 'alignRightGapFirst', 'alignBottomGapFirst', 'leftOfMiddle',
                    'middleOf'):
            return word, f'{word}("{a}", {g})' if g else f'{word}("{a}")'
        if word in ('fromRightGapFirst', 'fromBottomGapFirst', 'fromStageBottom', 'leftFromRight', 'topFromBottom'):
            return word, f'{word}({g or 0})'
        if word in ('fromRightGapFirstIn', 'fromBottomGapFirstIn', 'leftFromRightIn', 'topFromBottomIn'):
            w = word[:-2]
            return w, f'{w}({g or 0}, "{a}")'
        if word == 'fromBottomGapFirstOf':
            return 'fromBottomGapFirst', f'fromBottomGapFirst({g or 0}, {m.group("base")})'
        if word in ('middleOfOwn', 'leftOfMiddleOwn'):
            w = word[:-3]
            return w, f'{w}("{a}", {g})' if g else f'{w}("{a}")'
        if word == 'restAcross':
            b = m.group('b')
            return word, f'restAcross("{a}", "{b}", {g})' if g else f'restAcross("{a}", "{b}")'
        if word == 'centredAs':
            return word, f'centredAs({g})'
        if word == 'centredAsIn':
            return 'centredAs', f'centredAs({g}, "{a}")'
        if word in ('restAfter', 'restAfterTo'):
            inn, inu = m.group('inn'), m.group('inu')
            inside = inn if inu == 'u' else f'{inu}({inn})'
            to = f'"{m.group("b")}"' if word == 'restAfterTo' else 'nullptr'
            return 'restAfter', f'restAfter("{a}", {inside}, {to}, {g})' if g else f'restAfter("{a}", {inside}, {to})' if to != 'nullptr' else f'restAfter("{a}", {inside})'
        if word in ('restFromTop', 'restFromTopTo'):
            to = f'"{m.group("b")}"' if word == 'restFromTopTo' else 'nullptr'
            if g:
                return 'restFromTop', f'restFromTop("{a}", {to}, {g})'
            return 'restFromTop', f'restFromTop("{a}", {to})' if to != 'nullptr' else f'restFromTop("{a}")'
        if word == 'towardZeroCentred':
            return 'towardZero', 'towardZero(wholeCentred)'
        if word == 'towardZeroCentredIn':
            return 'towardZero', f'towardZero(wholeCentredIn("{a}"))'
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
        if word == 'fillPage':
            base = m.groupdict().get('base')
            if base:
                return word, f'fillPage({g or 0}, {base})'
            return word, f'fillPage({g})' if g else 'fillPage()'
        if word == 'fromBottomOf':
            return 'fromBottom', f'fromBottom({g or 0}, {m.group("base")})'
        if word in ('centredOnPage', 'wholeCentredOnPage'):
            base = m.groupdict().get('base')
            if base:
                return word, f'{word}({g or 0}, {base})'
            return word, f'{word}({g})' if g else f'{word}()'
        if word in ('share', 'leftOfShare'):
            k = m.groupdict().get('k')
            d = m.groupdict().get('d')
            if m.groupdict().get('div'):
                k, d = '1', m.group('div')
            args = [k, d or '1'] + ([g] if g else [])
            if not g and not d:
                args = [k]
            return word, f'{word}({", ".join(args)})'
        if word == 'endAt':
            unit = m.group('unit')
            k = m.group('k')
            return word, f'endAt({k})' if unit == 'u' else f'endAt({unit}({k}))'
        if word.startswith('whole'):
            if word == 'wholeCentred':
                return (word, 'wholeCentred') if g is None else ('wholeCentredBy', f'wholeCentredBy({g})')
            return word, f'{word}("{a}", {g})' if g else f'{word}("{a}")'
        return word, f'{word}("{a}", {g})' if g else f'{word}("{a}")'
    return None


NUMBER_LEN = [(re.compile(r'^' + NUM + r' \* c\.u$'), '{n}'), (re.compile(r'^' + NUM + r' \* c\.r$'), 'r({n})'),
              (re.compile(r'^' + NUM + r' \* c\.rw$'), 'rw({n})')]
WRAPS = [(re.compile(r'^std::trunc\((?P<in>.*)\)$'), 'wholePx'),
         (re.compile(r'^double\((?:runtime::ecma::toInt32|int32_t)\((?P<in>.*)\)\)$'), 'int32'),
         (re.compile(r'^double\((?:runtime::ecma::toInt32|int32_t)\((?P<in>.*)\) >> 1\)$'), 'wholeHalf'),
         (re.compile(r'^double\((?:runtime::ecma::toInt32|int32_t)\((?P<in>.*)\) / 2\)$'), 'towardZero(wholeHalf')]


SIZE_WORDS = ('fill', 'widthOf', 'heightOf', 'rest', 'centredAs')


def balanced(text):
    depth = 0
    for ch in text:
        depth += ch == '('
        depth -= ch == ')'
        if depth < 0:
            return False
    return depth == 0


def word_for(field, expr):
    found = plain_word(field, expr)
    if found:
        return found
    for rx, wrap in WRAPS:
        m = rx.match(expr)
        if not m or not balanced(m.group('in')):
            continue
        inner = m.group('in').strip()
        for nrx, form in NUMBER_LEN:
            n = nrx.match(inner)
            closing = ')' * (wrap.count('(') + 1)
            if n:
                return wrap, f'{wrap}({form.format(n=n.group("n"))}{closing}'
        # A length halved reads best as a size: half the stage less 60 units, not an edge.
        size = {'x': 'width', 'y': 'height'}.get(field, field)
        found = (wrap != 'wholePx' and wrap != 'int32' and plain_word(size, inner)) or plain_word(field, inner)
        # A word that rounds or halves already takes no second rounding; a halving reads as a
        # sentence of a length only (half the stage less 60), not of a place.
        if found and not found[1].startswith(('whole', 'towardZero', 'int32')) and (
                wrap in ('wholePx', 'int32') or found[1].startswith(SIZE_WORDS) or found[1] == 'fill'):
            return wrap, f'{wrap}({found[1]}{closing}'
    return None


def uses_taken(new, taken):
    """Whether the words written name one the file declares for something else."""
    return any(w in taken for w in re.findall(r'\b[A-Za-z_]\w*(?=\()|\bowner\b|\b(?:centred|wholeCentred|fill)\b', re.sub(r'"[^"]*"', '""', new)))


def declared_names(text):
    """Words the file (or a header of its own it includes) uses as a name of its own."""
    names = set()
    text = re.sub(r'//[^\n]*', '', text)
    text = re.sub(r'/\*.*?\*/', '', text, flags=re.S)
    text = re.sub(r'"(?:[^"\\\n]|\\.)*"', '""', text)
    # The owner's name is taken only by a declaration where tables stand (a namespace's or a
    # class's own), not by a parameter or a local.
    if re.search(r'^ {0,4}(?:static |inline |const |constexpr )*[\w:<>]+[&*]?\s+[&*]?owner\s*[=;({\[]', text, re.M):
        names.add('owner')
    for w in WORDS:
        if w == 'owner':
            continue
        # Declared (a type before it), or used as an object: a name of the file's own.
        if re.search(r'(?:[\w>&*]\s+|[&*])' + w + r'\s*(?:[(=;,)\[{]|$)', text, re.M) and re.search(
                r'(?<![\w.:])(?:double|auto|int|bool|float|const|constexpr|static|inline|DisplayRef|[\w:]+&|[\w:>]+\*?)\s*[&*]?\s*'
                + w + r'\b(?!\s*\()', text) or re.search(r'(?<![.\w])' + w + r'\s*(?:->|\.)', text) or re.search(
                r'(?<![\w.:])(?!return\b|else\b|case\b|new\b|delete\b|throw\b)[\w:<>]+[&*]?\s+[&*]?' + w + r'\s*\(', text):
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


HELPER = re.compile(r'^(?P<comment>(?:[ \t]*//[^\n]*\n)*)[ \t]*(?:static |inline )?(?P<ret>double|(?:engine::display::)?DisplayObject&) '
                    r'(?:\w+::)?(?P<name>\w+)\((?P<params>[^()]*)\)\s*\{\s*return (?P<body>[^;{}]*);\s*\}[ \t]*\n', re.M)
PARAM = re.compile(r'^(?:const (?:\w+::)*Ctx& c|const char\* \w+|double \w+|int \w+)$')


def helpers_in(text):
    """Page-local functions of one return: name -> (params, body, is an element, match)."""
    found = {}
    for m in HELPER.finditer(text):
        params = [p.strip() for p in m.group('params').split(',') if p.strip()]
        if not all(PARAM.match(p) for p in params):
            continue
        names = [p.split()[-1].lstrip('&*') for p in params]
        if params and params[0].startswith('const') and 'Ctx' in params[0]:
            names[0] = 'c'
        elif len(params) != 1 or not params[0].startswith('double'):
            continue
        body = m.group('body').strip()
        element = m.group('ret') != 'double'
        if element and not re.fullmatch(A, body):
            continue
        if m.group('name') in found:  # overloads: leave them to a reader
            found[m.group('name')] = None
            continue
        found[m.group('name')] = (names, body, element, m)
    return {k: v for k, v in found.items() if v}


def split_args(text):
    out, depth, cur = [], 0, ''
    for ch in text:
        if ch == ',' and depth == 0:
            out.append(cur.strip())
            cur = ''
            continue
        depth += ch in '(['
        depth -= ch in ')]'
        cur += ch
    out.append(cur.strip())
    return out


def top_level_ops(text):
    depth, ops, i = 0, set(), 0
    while i < len(text):
        ch = text[i]
        depth += ch in '(['
        depth -= ch in ')]'
        if depth == 0 and ch in '?:<>=&|!' and text[i:i + 2] != '::' and text[max(0, i - 1):i + 1] != '::':
            ops.add(ch)
        if depth == 0 and text[i:i + 3] in (' + ', ' - '):
            ops.add('+')
        i += 1
    return ops


def expand(expr, helpers):
    """The row's arithmetic with the page-local helpers it calls written out, where writing
    them out keeps the operation order; None when nothing could be."""
    changed = False
    for _ in range(4):
        progressed = False
        for name, (params, body, element, _m) in helpers.items():
            rx = re.compile(r'(?<![\w.:>])(?:[A-Z]\w*::)?' + name + r'\(')
            m = rx.search(expr)
            if not m:
                continue
            depth, j = 1, m.end()
            while j < len(expr) and depth:
                depth += expr[j] == '('
                depth -= expr[j] == ')'
                j += 1
            if depth:
                continue
            args = split_args(expr[m.end():j - 1])
            if len(args) != len(params) or (params[0] == 'c' and args[0] != 'c'):
                continue
            text = body
            for p, a in zip(params, args):
                if p == 'c':
                    continue
                if re.fullmatch(r'"[^"]*"|\d+(?:\.\d+)?', a):
                    text = re.sub(r'(?<![\w."])' + p + r'(?![\w"])', a, text)
                elif re.search(r'\(' + p + r'\)', text) and not re.search(r'(?<![\w(])' + p + r'\b|\b' + p + r'(?![\w)])', text):
                    text = text.replace('(' + p + ')', '(' + a + ')')
                else:
                    text = None
                    break
            if text is None:
                continue
            text = text.replace('c["' , 'c["')
            text = re.sub(r'c\[("[^"]*")\]', r'c[\1]', text)
            before, after = expr[:m.start()], expr[j:]
            ops = top_level_ops(text)
            if element or not ops:
                pass
            elif before.strip() == '' and (after.strip() == '' or (re.match(r'^ [+-] ', after) and not (ops - {'+'}))):
                pass
            else:
                continue
            expr = before + text + after
            progressed = changed = True
        if not progressed:
            break
    return expr if changed else None


OWNER_HELPER = re.compile(r'(?<![\w.:])(\w+)\(const (?:\w+::)*Ctx& c\)\s*\{\s*return c\.owner<[\w:]+>\(\);\s*\}')


def owner_helpers(texts):
    return {name for text in texts for name in OWNER_HELPER.findall(text)}


def as_owner(expr, names):
    """The row's arithmetic with the owner read as an element of its own name."""
    expr = re.sub(r'\bc\.owner<[\w:]+>\(\)', f'c["{OWNER}"]', expr)
    for name in names:
        expr = re.sub(r'(?<![\w.>])(?:\w+::)*' + name + r'\(c\)', f'c["{OWNER}"]', expr)
    return expr


def held_by_owner(text, at):
    """Whether the row around `at` goes into the owner itself (names no parent)."""
    start = text.rfind('{ .', 0, at)
    end = text.find('{ .', at)
    return '.parent =' not in text[max(start, 0):end if end >= 0 else len(text)]


def brought_in(text, closure):
    """Whether a header the file reads brings the vocabulary into a namespace the file uses."""
    for p in closure:
        if p.endswith('.h'):
            for ns in re.findall(r'namespace (?:\w+::)*(\w+) \{\s*using namespace [\w:]*layout::vocabulary;', open(p).read()):
                if re.search(r'using namespace (?:\w+::)*' + ns + ';', text):
                    return True
    return False


def uses_of(name, text):
    return len(re.findall(r'(?<![\w.])' + name + r'\b', text))


def delete_unused(text, before, path, own_header):
    """Removes the file's own helpers that the rows written as words no longer use (and their
    comments); helpers of headers, or named in the file's own header, stay."""
    if not path.endswith('.cpp'):
        return text
    removed = True
    while removed:
        removed = False
        for name, (params, body, element, m) in list(helpers_in(text).items()):
            if uses_of(name, text) != 1 or uses_of(name, before) < 2 or re.search(r'\b' + name + r'\b', own_header):
                continue
            text = text.replace(m.group(0), '', 1)
            removed = True
    # An owner getter no row reads any more goes too.
    for m in re.finditer(r'^[ \t]*(?:static )?(?:const )?[\w:]+& (\w+)\(const (?:\w+::)*Ctx& c\) \{ return c\.owner<[\w:]+>\(\); \}\n',
                         text, re.M):
        name = m.group(1)
        if uses_of(name, text) == 1 and uses_of(name, before) >= 2 and not re.search(r'\b' + name + r'\b', own_header):
            text = text.replace(m.group(0), '', 1)
    text = re.sub(r'namespace \{\n\s*\n\}  // namespace\n\n?', '', text)
    text = re.sub(r'namespace \{\n\s*\n\}\n\n?', '', text)
    return text


def include_closure(path, text, depth=3):
    """The project's headers a file reads (through its own headers too) and their sources."""
    seen, out, todo = set(), [], [(text, 0)]
    while todo:
        t, d = todo.pop()
        for inc in re.findall(r'#include "([^"]+)"', t):
            if not inc.startswith('lumo/ui/') or 'components/layout/' in inc or inc in seen:
                continue
            seen.add(inc)
            for p in (os.path.join(SRC, inc), os.path.join(SRC, inc[:-2] + '.cpp')):
                if os.path.exists(p) and os.path.abspath(p) != os.path.abspath(path):
                    out.append(p)
                    if d + 1 < depth and p.endswith('.h'):
                        todo.append((open(p).read(), d + 1))
    return out


def add_include(text, path, include):
    """The include in its sorted place among the project's, after the file's own header."""
    if include in text:
        return text
    lines = text.split('\n')
    quoted = [i for i, l in enumerate(lines) if l.startswith('#include "')]
    own = quoted[0] if path.endswith('.cpp') else -1
    at = None
    for i in quoted:
        if i == own:
            continue
        if lines[i] > include and at is None:
            at = i
    if at is None:
        at = quoted[-1] + 1
    lines.insert(at, include)
    return '\n'.join(lines)


def convert(path, dry=False):
    total = 0
    for _ in range(3):
        n = convert_once(path, dry)
        total += n
        if not n or dry:
            break
    return total


def convert_once(path, dry=False):
    text = open(path).read()
    own = set(helpers_in(text))
    # A page-local helper named as a word is written out and deleted when no row needs it
    # any more; when one still does, the word stays unused in this file.
    freed = convert_text(path, text, own)
    if freed and not any(re.search(r'(?<![\w.:])' + h + r'\(const', freed[0]) for h in own & set(WORDS)):
        result = freed
    else:
        result = convert_text(path, text, set())
    if not result:
        return 0
    if not dry:
        open(path, 'w').write(result[0])
    return result[1]


def convert_text(path, text, free):
    original = text
    own_header = ''
    if path.endswith('.cpp') and os.path.exists(path[:-4] + '.h'):
        own_header = open(path[:-4] + '.h').read()
    helpers = helpers_in(text)
    for p in include_closure(path, text):
        if True:
            if os.path.exists(p) and p != os.path.abspath(path):
                for k, v in helpers_in(open(p).read()).items():
                    if k not in helpers and (v[0] != ['c'] or p.endswith('.h')):
                        helpers.setdefault(k, v)
    taken = declared_names(text + ''.join(open(p).read() for p in include_closure(path, text) if p.endswith('.h')))
    taken -= free
    closure = include_closure(path, text)
    owners = owner_helpers([text] + [open(p).read() for p in closure])
    count = 0
    # A double cast with int32_t(...) is undefined for NaN and past 2^31: the script's ToInt32
    # is what the pages meant, the same integer wherever the cast was defined.
    casts = 0

    def to_int32(source):
        nonlocal casts
        out, at = '', 0
        for m in CAST.finditer(source):
            depth, j = 1, m.end()
            while j < len(source) and depth:
                depth += source[j] == '('
                depth -= source[j] == ')'
                j += 1
            if m.start() < at or not DOUBLE_OF_CTX.search(source[m.end():j - 1]):
                continue
            out += source[at:m.start()] + 'runtime::ecma::toInt32('
            at = m.end()
            casts += 1
        return out + source[at:]

    text = to_int32(text)

    def find_word(field, expr, at):
        found = word_for(field, expr)
        written = None
        if not found:
            written = expand(expr, helpers)
            if written:
                found = word_for(field, written)
        if not found and held_by_owner(new_source[0], at):
            found = word_for(field, as_owner(expr, owners))
            if not found and written:
                found = word_for(field, as_owner(written, owners))
            if found and 'owner' in taken:
                return None
        return found

    new_source = [text]

    def repl(m):
        nonlocal count
        expr = m.group('expr').strip()
        found = find_word(m.group('field'), expr, m.start())
        if not found:
            return m.group(0)
        word, new = found
        if word in taken or uses_taken(new, taken):
            return m.group(0)
        count += 1
        return f'.{m.group("field")} = {new}'

    new_text = LAMBDA.sub(repl, text)
    new_source[0] = new_text

    def direct(m):
        nonlocal count
        h = helpers.get(m.group('name'))
        if not h or h[0] != ['c'] or h[2]:
            return m.group(0)
        found = find_word(m.group('field'), h[1], m.start())
        if not found or found[0] in taken or uses_taken(found[1], taken):
            return m.group(0)
        count += 1
        return f'.{m.group("field")} = {found[1]}'

    new_text = DIRECT.sub(direct, new_text)
    if count == 0 and casts == 0:
        return None
    if casts and '#include "runtime/Ecma.h"' not in new_text:
        new_text = add_include(new_text, path, '#include "runtime/Ecma.h"')
    if count == 0:
        return new_text, casts
    new_text = delete_unused(new_text, text, path, own_header)
    if not re.search(r'using namespace [\w:]*layout(::vocabulary)?;', new_text) and not brought_in(new_text, closure):
        m = re.search(r'^([ \t]*)using ((?:[\w]+::)*)layout::Ctx;\n', new_text, re.M)
        if not m:
            print(f'{path}: no place for the vocabulary; left as it was', file=sys.stderr)
            return None
        new_text = new_text[:m.end()] + f'{m.group(1)}using namespace {m.group(2)}layout::vocabulary;\n' + new_text[m.end():]
    new_text = add_include(new_text, path, '#include "lumo/ui/components/layout/Vocabulary.h"')
    return new_text, count + casts


if __name__ == '__main__':
    total = 0
    dry = '--dry' in sys.argv
    for p in [a for a in sys.argv[1:] if a != '--dry']:
        n = convert(p, dry)
        if n:
            print(f'{n:5d} {p}')
        total += n
    print(f'{total:5d} in all')
