#!/bin/sh
# The host program: each input line is one message (its line feed excluded,
# every other byte kept), replies are written exactly as posted, files are read
# in order, and a missing file is reported without stopping the rest.
set -eu
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

match='{"type":"match","url":"/__utm.gif?a=1"}'
reply='{"type":"match","url":"/__utm.gif?a=1"}'

# A blank line, a carriage return before the line feed, a NUL inside the URL
# (the text of a string ends before it), and a last line without a line feed.
printf '%s\n\n%s\r\n{"type":"match","url":"/__utm.gif?b=2\000tail"}\n{"type":"match","url":"/none"}\n%s' \
  "$match" "$match" "$match" > "$work/in"
printf '%s\n%s\n{"type":"match","url":"/__utm.gif?b=2"}\n%s\n' \
  "$reply" "$reply" "$reply" > "$work/want"
"$program" < "$work/in" > "$work/got"
cmp "$work/want" "$work/got"

# Files in order; a missing one fails the run but not the others.
printf '%s\n' '{"type":"match","url":"/__utm.gif?f=1"}' > "$work/one"
printf '%s\n' '{"type":"match","url":"/__utm.gif?f=2"}' > "$work/two"
if "$program" "$work/one" "$work/missing" "$work/two" > "$work/got" 2> "$work/err"; then
  echo "a missing file went unreported" >&2
  exit 1
fi
grep -q missing "$work/err"
printf '%s\n%s\n' '{"type":"match","url":"/__utm.gif?f=1"}' '{"type":"match","url":"/__utm.gif?f=2"}' \
  > "$work/want"
cmp "$work/want" "$work/got"
echo ok
