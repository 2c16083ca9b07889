# What the Windows tests' shell scripts share, sourced: a scratch folder removed at the end,
# and failures counted, so every check runs and reports before the exit status.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# finish SUMMARY: the summary when every check passed, and the exit status.
finish() {
  ((failures == 0)) && echo "ok: $*"
  exit $((failures > 0))
}
