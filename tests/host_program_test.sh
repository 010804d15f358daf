#!/bin/sh
# The host program: each input line is one message (its line feed excluded,
# every other byte kept), replies are written exactly as posted, files are read
# in order; whatever cannot be read, handled or written is reported with its
# reason and makes the exit status non-zero.
#
# Usage: host_program_test.sh PROGRAM [MEMORY_LIMITS]
# MEMORY_LIMITS is 0 where limiting the address space cannot work (sanitizer builds).
set -eu
program=$1
memory_limits=${2:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "$*" >&2
  exit 1
}

# Runs the program with the rest of the arguments, standard output and error
# going to $work/out and $work/err; fails unless it exits non-zero.
expect_failure() {
  if "$program" "$@" > "$work/out" 2> "$work/err"; then
    fail "no failure reported by: $program $*"
  fi
}

match='{"type":"match","url":"/__utm.gif?a=1"}'

# A blank line, a carriage return before the line feed, a NUL inside the URL
# (the text of a string ends before it), and a last line without a line feed.
{
  printf '%s\n\n%s\r\n' "$match" "$match"
  printf '{"type":"match","url":"/__utm.gif?b=2\000tail"}\n{"type":"match","url":"/none"}\n'
  printf '%s' "$match"
} > "$work/in"
printf '%s\n%s\n{"type":"match","url":"/__utm.gif?b=2"}\n%s\n' \
  "$match" "$match" "$match" > "$work/want"
"$program" < "$work/in" > "$work/got"
cmp "$work/want" "$work/got"

# Files in order; a missing one fails the run but not the others.
printf '%s\n' '{"type":"match","url":"/__utm.gif?f=1"}' > "$work/one"
printf '%s\n' '{"type":"match","url":"/__utm.gif?f=2"}' > "$work/two"
expect_failure "$work/one" "$work/missing" "$work/two"
grep -q "missing: No such file or directory" "$work/err"
cat "$work/one" "$work/two" > "$work/want"
cmp "$work/want" "$work/out"

# Inputs that cannot be read: a directory named as a file, a directory or a
# closed descriptor as standard input.
expect_failure "$work/one" "$work" "$work/two"
grep -q "$work: Is a directory" "$work/err"
cmp "$work/want" "$work/out"
expect_failure < "$work"
grep -q "standard input: Is a directory" "$work/err"
expect_failure <&-
grep -q "standard input: Bad file descriptor" "$work/err"

# Replies that cannot be written: reported once, and nothing more is read.
yes "$match" | head -n 20000 > "$work/many"
# The missing file named after the first would be reported if reading went on.
if "$program" "$work/many" "$work/missing" > /dev/full 2> "$work/err"; then
  fail "a full device went unreported"
fi
printf '%s: standard output: No space left on device\n' "$program" | cmp - "$work/err"
if "$program" "$work/many" >&- 2> "$work/err"; then fail "a closed output went unreported"; fi
grep -q "standard output: Bad file descriptor" "$work/err"

# A reader that goes away: with SIGPIPE ignored the program stops at the first
# reply it cannot write; otherwise the signal ends it. Neither hangs.
(
  trap '' PIPE
  {
    status=0
    "$program" "$work/many" 2> "$work/err" || status=$?
    echo "$status" > "$work/status"
  } | head -n 1 > "$work/out"
)
test "$(cat "$work/status")" -ne 0 || fail "a closed pipe went unreported"
grep -q "standard output: Broken pipe" "$work/err"
test "$(wc -l < "$work/err")" -eq 1
yes "$match" | "$program" | head -n 1 > "$work/out"
printf '%s\n' "$match" | cmp - "$work/out"

# A line too long to store, and a message that needs more memory than there is
# to answer, get no reply; each is reported once with its own line number (the
# rest of the long line is skipped, not taken for a message), and the messages
# after them are answered as usual.
if [ "$memory_limits" -ne 0 ]; then
  ga='https://www.google-analytics.com/__utm.gif?utmac=UA-1-1'
  {
    printf '{"type":"match","url":"%s"}\n{"type":"match","url":"%s&' "$ga" "$ga"
    head -c 90000000 /dev/zero | tr '\0' a
    printf '"}\n{"type":"match","url":"%s"}\n{"type":"parse","url":"%s&' "$ga" "$ga"
    seq 1 1000000 | tr '\n' '&'
    printf '"}\n{"type":"match","url":"%s"}\n' "$ga"
  } > "$work/huge"
  printf '{"type":"match","url":"%s"}\n' "$ga" "$ga" "$ga" > "$work/want"
  if (ulimit -v 100000 && exec "$program" "$work/huge" > "$work/out" 2> "$work/err"); then
    fail "running out of memory went unreported"
  fi
  cmp "$work/want" "$work/out"
  printf '%s: %s:%d: out of memory; the message got no reply\n' \
    "$program" "$work/huge" 2 "$program" "$work/huge" 4 | cmp - "$work/err"

  # Memory running out anywhere while a message is handled, inside RE2 or
  # JsonCpp too, costs that message alone. Once the program starts at all, each
  # run under a tighter address-space limit still ends by itself, every message
  # gets its usual reply or a report that it ran out of memory, and all else on
  # standard error is RE2's own diagnostics.
  messages=$(dirname "$0")/../examples/messages.jsonl
  count=$(wc -l < "$messages")
  i=1
  while [ "$i" -le "$count" ]; do
    sed -n "${i}p" "$messages" | "$program" > "$work/reply.$i"
    i=$((i + 1))
  done
  limited() {
    status=0
    sh -c 'ulimit -v "$1" && exec "$2" "$3"' sh "$1" "$program" "$messages" \
      > "$work/out" 2> "$work/err" || status=$?
  }
  # The smallest limit, in 64 KB steps, at which a message is delivered.
  limit=1024
  while limited "$limit"; [ "$status" -gt 1 ] || grep -q ": start: " "$work/err"; do
    limit=$((limit + 64))
    test "$limit" -le 262144 || fail "the program never started"
  done
  reporting_runs=0
  top=$((limit + 2048))
  while [ "$limit" -le "$top" ]; do
    limited "$limit"
    test "$status" -le 1 || fail "under ulimit -v $limit the program ended with status $status"
    : > "$work/want"
    i=1
    while [ "$i" -le "$count" ]; do
      if ! grep -qxF "$program: $messages:$i: out of memory; the message got no reply" \
          "$work/err"; then
        cat "$work/reply.$i" >> "$work/want"
      fi
      i=$((i + 1))
    done
    cmp "$work/want" "$work/out" || fail "under ulimit -v $limit a reply was lost or changed"
    if grep -vxE "$program: $messages:[0-9]+: out of memory; the message got no reply" \
        "$work/err" | grep -vE '^(\./)?re2/[^:]+:[0-9]+: '; then
      fail "under ulimit -v $limit standard error held the lines above"
    fi
    if [ -s "$work/err" ]; then reporting_runs=$((reporting_runs + 1)); fi
    limit=$((limit + 8))
  done
  test "$reporting_runs" -gt 0 || fail "no limit swept made a message run out of memory"
fi
echo ok
