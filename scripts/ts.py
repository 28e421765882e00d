#!/usr/bin/env python3
"""Writes a Qt .ts translation file from a simple table.

Usage: ts.py OUT.ts < table, where every table line is
    context <TAB> Norwegian source <TAB> English translation [<TAB> disambiguation]
with \\r and \\n written as escapes. Keeping the English texts in tables like this
makes them easy to read side by side with the Norwegian ones.
"""
import sys
from xml.sax.saxutils import escape as _escape

def escape(s, extra=None):
    # XML readers fold CR LF into LF, so a CR has to travel as a character reference.
    return _escape(s, extra or {}).replace('\r', '&#13;')

def unesc(s):
    return s.replace('\\r', '\r').replace('\\n', '\n').replace('\\t', '\t')

def main():
    out = sys.argv[1]
    contexts = {}
    for raw in sys.stdin.read().split('\n'):
        if not raw.strip() or raw.startswith('#'):
            continue
        parts = raw.split('\t')
        ctx, src, tr = parts[0], unesc(parts[1]), unesc(parts[2])
        dis = unesc(parts[3]) if len(parts) > 3 else None
        contexts.setdefault(ctx, []).append((src, tr, dis))
    with open(out, 'w', encoding='utf-8', newline='\n') as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="en" sourcelanguage="nb">\n')
        for ctx, msgs in contexts.items():
            f.write('<context>\n    <name>%s</name>\n' % escape(ctx))
            for src, tr, dis in msgs:
                f.write('    <message>\n        <source>%s</source>\n' % escape(src, {'"': '&quot;'}))
                if dis:
                    f.write('        <comment>%s</comment>\n' % escape(dis))
                f.write('        <translation>%s</translation>\n    </message>\n' % escape(tr, {'"': '&quot;'}))
            f.write('</context>\n')
        f.write('</TS>\n')

main()
