#!/usr/bin/env bash
# Prints the README's test command, the one indented line that starts with ./install-deps.sh --test,
# so that CI runs exactly what the README tells a new developer to run.
#   tools/readme_test_command.sh [README.md]
set -euo pipefail
readme=${1:-$(dirname "${BASH_SOURCE[0]}")/../README.md}
commands=$(sed -n 's/^    \(\.\/install-deps\.sh --test .*\)$/\1/p' "$readme")
if [[ -z $commands || $commands == *$'\n'* ]]; then
  echo "$readme: expected exactly one test command (an indented line starting ./install-deps.sh --test)" >&2
  exit 1
fi
echo "$commands"
