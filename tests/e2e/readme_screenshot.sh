#!/usr/bin/env bash
# The README's picture is remade by tools/readme_screenshot.sh: it runs against the game as built
# and writes a PNG of the match window's size, 6885 by 6090 twips at 15 to the pixel (what the
# window shows is the other end-to-end tests' business).
# Usage: readme_screenshot.sh <test-name> <run-dir> <shot-dir>
set -euo pipefail
run_dir=$2 shot_dir=$3
picture=$shot_dir.png
rm -f "$picture"
status=0
bash "$(dirname "${BASH_SOURCE[0]}")/../../tools/readme_screenshot.sh" "$run_dir" "$picture" "$shot_dir" || status=$?
(( status != 77 )) || exit 77  # a tool is missing: skipped
(( status == 0 )) || { echo "FAIL: the script ended with status $status"; exit 1; }
[[ -s $picture ]] || { echo "FAIL: the script wrote no $picture"; exit 1; }
made=$(/usr/bin/identify -format '%m %wx%h' "$picture")
[[ $made == "PNG 459x406" ]] || { echo "FAIL: the script wrote $made, not a PNG of the window's 459x406 pixels"; exit 1; }
echo "PASS: $picture, $made"
