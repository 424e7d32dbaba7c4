#!/usr/bin/env bash
# Writes the seeds of the TrueType outline target: installed faces cut down
# by hb-subset to the characters the target draws, without hinting. The
# DejaVu Sans seed keeps its glyph numbers and a `kern` table of only the
# pairs among those glyphs; the others kern through OpenType positioning
# (WenQuanYi Micro Hei) or not at all (IPAGothic).
#   fuzz/make_tt_outline_seeds.sh [FOLDER]   (default fuzz/corpus/tt_outline)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-fuzz/corpus/tt_outline}"
mkdir -p "$out"
fonts=/usr/share/fonts
text="AVTo漢"
hb-subset --no-hinting --text="$text" --output-file="$out/gpos_quadratic.ttf" \
  "$fonts/truetype/wqy/wqy-microhei.ttc"
hb-subset --no-hinting --text="$text" --output-file="$out/no_kerning.ttf" \
  "$fonts/opentype/ipafont-gothic/ipag.ttf"
hb-subset --no-hinting --text="$text" --retain-gids --passthrough-tables --drop-tables-=kern \
  --output-file="$out/kern_table.ttf" "$fonts/truetype/dejavu/DejaVuSans.ttf"
/usr/bin/python3 - "$out/kern_table.ttf" <<'PY'
# Keeps only the `kern` pairs between glyphs that still have outlines.
import struct, sys
path = sys.argv[1]
data = open(path, 'rb').read()
count = struct.unpack('>H', data[4:6])[0]
tables = {}
for i in range(count):
    tag, _, offset, length = struct.unpack('>4sIII', data[12 + 16 * i:28 + 16 * i])
    tables[tag] = data[offset:offset + length]
head = tables[b'head']
long_loca = struct.unpack('>h', head[50:52])[0] == 1
loca = tables[b'loca']
entry = 4 if long_loca else 2
offsets = [struct.unpack('>I' if long_loca else '>H', loca[i:i + entry])[0] for i in range(0, len(loca), entry)]
drawn = {g for g in range(len(offsets) - 1) if offsets[g + 1] > offsets[g]}
kern = tables[b'kern']
pairs_at = 4 + 6 + 8
pair_count = struct.unpack('>H', kern[10:12])[0]
pairs = [kern[pairs_at + 6 * k:pairs_at + 6 * k + 6] for k in range(pair_count)]
pairs = [p for p in pairs if struct.unpack('>HH', p[:4])[0] in drawn and struct.unpack('>HH', p[:4])[1] in drawn]
body = struct.pack('>HHHH', len(pairs), 6, 0, 0) + b''.join(pairs)
tables[b'kern'] = struct.pack('>HH', 0, 1) + struct.pack('>HHH', 0, 6 + len(body), 0x0001) + body
def checksum(b):
    b += b'\0' * (-len(b) % 4)
    return sum(struct.unpack('>%dI' % (len(b) // 4), b)) & 0xFFFFFFFF
tags = sorted(tables)
out = bytearray(data[:12])
offset = 12 + 16 * len(tags)
blobs = b''
for tag in tags:
    blob = tables[tag]
    out += struct.pack('>4sIII', tag, checksum(blob), offset + len(blobs), len(blob))
    blobs += blob + b'\0' * (-len(blob) % 4)
open(path, 'wb').write(bytes(out) + blobs)
PY
