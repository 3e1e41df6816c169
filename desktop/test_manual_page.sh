#!/usr/bin/env bash
# The manual page as installed: compressed, formatted by man without a single
# warning (the way lintian checks it), and with a NAME line that gives whatis
# and apropos their entry.
#
#   test_manual_page.sh <plenko.6.gz>
set -euo pipefail
page=$1
gzip -t "$page" || { echo "FAIL: $page is not a gzip file" >&2; exit 1; }
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "FAIL: man warns about $page:" >&2; echo "$warnings" >&2; exit 1; }
entry=$(lexgrog "$page") || { echo "FAIL: lexgrog finds no NAME entry in $page" >&2; exit 1; }
[[ $entry == *'"plenko - '* ]] || { echo "FAIL: the NAME entry is $entry" >&2; exit 1; }
echo "manual page test passed"
