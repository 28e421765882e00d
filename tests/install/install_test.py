#!/usr/bin/env python3
"""cmake --install into a temporary prefix, then checks what a desktop needs of it.

Usage: install_test.py BUILD_DIR
"""
import os
import subprocess
import sys
import tempfile


def run(args, **kw):
    return subprocess.run(args, capture_output=True, text=True, timeout=120, **kw)


def main():
    build = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as prefix:
        r = run(['cmake', '--install', build, '--prefix', prefix])
        if r.returncode != 0:
            print(r.stdout, r.stderr)
            return 1
        share = os.path.join(prefix, 'share')
        expected = [
            'bin/rennteller',
            'bin/rennteller-cli',
            'share/applications/rennteller.desktop',
            'share/icons/hicolor/scalable/apps/rennteller.svg',
            'share/mime/packages/rennteller.xml',
            'share/bash-completion/completions/rennteller-cli',
        ]
        for f in expected:
            if not os.path.isfile(os.path.join(prefix, f)):
                failures.append('not installed: ' + f)

        r = run(['desktop-file-validate', os.path.join(share, 'applications/rennteller.desktop')])
        if r.returncode != 0 or r.stdout.strip():
            failures.append('desktop-file-validate: ' + r.stdout + r.stderr)

        # The MIME database built from the installed package knows *.kon as our type.
        r = run(['update-mime-database', os.path.join(share, 'mime')])
        globs = os.path.join(share, 'mime', 'globs2')
        if r.returncode != 0 or not os.path.isfile(globs) or \
                'application/x-rennteller-konkurranse:*.kon' not in open(globs, encoding='utf-8').read():
            failures.append('MIME type for *.kon missing: ' + r.stderr)

        r = run(['bash', '-n', os.path.join(share, 'bash-completion/completions/rennteller-cli')])
        if r.returncode != 0:
            failures.append('completion file: ' + r.stderr)

        # --version and --help answer without a display.
        env = dict(os.environ)
        env.pop('DISPLAY', None)
        env.pop('WAYLAND_DISPLAY', None)
        env.pop('QT_QPA_PLATFORM', None)
        for prog in ('rennteller', 'rennteller-cli'):
            exe = os.path.join(prefix, 'bin', prog)
            r = run([exe, '--version'], env=env)
            if r.returncode != 0 or r.stdout.strip() != prog + ' 2.0':
                failures.append('%s --version: rc %d, %r %r' % (prog, r.returncode, r.stdout, r.stderr))
            r = run([exe, '--help'], env=env)
            if r.returncode != 0 or 'usage' not in r.stdout.lower():
                failures.append('%s --help: rc %d, %r %r' % (prog, r.returncode, r.stdout, r.stderr))
        r = run([os.path.join(prefix, 'bin', 'rennteller'), '--no-such-option'], env=env)
        if r.returncode == 0 or 'no-such-option' not in r.stderr:
            failures.append('rennteller --no-such-option: rc %d, %r' % (r.returncode, r.stderr))

    for f in failures:
        print('FAIL:', f)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
