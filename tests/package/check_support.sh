# Sourced by the package checks: a temporary directory, removed at exit, and "fail", which
# records a fault and goes on, so that one run reports every fault.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
