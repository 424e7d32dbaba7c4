#!/usr/bin/env bash
# The bundled environment comes out complete: the environment check finds
# every folder and the three marker models, the three marker fonts are
# generated and named in the settings, and a second run keeps the user's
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
# The editor's reader loads the generated fonts and the sample logos.
grep -q 'font set 0 (Japanese): "KST32B", [0-9]\{4\} glyphs' <<<"$output"
grep -q 'font set 1 (Western): "Roman Simplex", [0-9]\{3\} glyphs' <<<"$output"
grep -q 'font set 2 (Chinese): "KST32B GB2312", [0-9]\{4\} glyphs' <<<"$output"
grep -q 'logo sample.LOGO: result 0, "Sample logo", 7 objects' <<<"$output"
grep -q 'logo sample.VEC: result 0, "Sample logo", [0-9]\+ objects, [0-9]\{3,\} marking points' <<<"$output"
for folder in quillet/LogoFONT quillet/Temp kelvane/KX-615/CAD kelvane/Font tressa/Temp; do
  test -d "$work/env/$folder"
done

# Each marker font holds glyphs (the uint16 count at offset 32 of its header)
# and the settings name it as the first file of its set.
settings="$work/env/quillet/Quillet.INI"
utf16_hex() { printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | od -An -v -tx1 | tr -d ' \n' | tr a-f A-F; }
for entry in FontName1:JIS1.FON:6000 FontIso1:ISO1.FON:150 FontGb1:GB1.FON:3000; do
  IFS=: read -r key font least <<<"$entry"
  count=$(od -An -tu2 -j32 -N2 "$work/env/quillet/LogoFONT/$font" | tr -d ' ')
  echo "$font: $count glyphs"
  test "$count" -ge "$least"
  grep -qx "$key=$(utf16_hex "$font")" "$settings"
done

echo "; user setting" >> "$work/env/quillet/Quillet.INI"
"$source_dir/scripts/make-env" "$work/env" > /dev/null
grep -q "; user setting" "$work/env/quillet/Quillet.INI"

# Without the font generator the environment is not made.
if MARKSUITE_BUILD="$work/no-build" "$source_dir/scripts/make-env" "$work/other" 2> "$work/err"; then exit 1; fi
grep -q "marksuite-fontgen is missing" "$work/err"

# Without the environment the check fails with the start-up failure marker.
if MARKSUITE_HOME="$work/none" "$envcheck" 2> "$work/err"; then exit 1; fi
grep -q "Software.(2)" "$work/err"
