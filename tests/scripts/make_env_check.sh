#!/usr/bin/env bash
# The bundled environment comes out complete: the environment check finds
# every folder and the three marker models, and a second run keeps the user's
# settings file.
set -euo pipefail
source_dir=$1
envcheck=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$source_dir/scripts/make-env" "$work/env" > /dev/null
output=$(MARKSUITE_HOME="$work/env" "$envcheck")
echo "$output"
grep -q "models (3):" <<<"$output"
grep -q "\* KX-615 .*area 110000 um, 55000 counts, spot 180 um" <<<"$output"
grep -q "  KX-630 .*area 160000 um" <<<"$output"
grep -q "  KX-660 .*area 300000 um" <<<"$output"
for folder in quillet/LogoFONT quillet/Temp kelvane/KX-615/CAD kelvane/Font tressa/Temp; do
  test -d "$work/env/$folder"
done

echo "; user setting" >> "$work/env/quillet/Quillet.INI"
"$source_dir/scripts/make-env" "$work/env" > /dev/null
grep -q "; user setting" "$work/env/quillet/Quillet.INI"

# Without the environment the check fails with the start-up failure marker.
if MARKSUITE_HOME="$work/none" "$envcheck" 2> "$work/err"; then exit 1; fi
grep -q "Software.(2)" "$work/err"
