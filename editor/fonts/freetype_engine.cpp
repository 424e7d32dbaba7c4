#include "editor/fonts/freetype_engine.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "editor/fonts/kern_table.h"
#include "platform/code_page.h"

namespace quillet {
namespace {

// The most kerning pairs taken from one face.
constexpr std::size_t kMaxKerningPairs = 1 << 18;
// The slant of a synthesised italic, as a shear of x by y.
constexpr double kObliqueShear = 0.2126;

struct FaceFile {
  std::string path;
  int index = 0;
  std::string family;
};

// The installed face fontconfig chooses for the family and style.
std::optional<FaceFile> MatchFace(const std::string& family, bool bold, bool italic) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddString(pattern, FC_FONTFORMAT, reinterpret_cast<const FcChar8*>("TrueType"));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;
  FaceFile face;
  FcChar8* text = nullptr;
  if (FcPatternGetString(match, FC_FILE, 0, &text) == FcResultMatch) face.path = reinterpret_cast<char*>(text);
  if (FcPatternGetString(match, FC_FAMILY, 0, &text) == FcResultMatch) face.family = reinterpret_cast<char*>(text);
  FcPatternGetInteger(match, FC_INDEX, 0, &face.index);
  FcPatternDestroy(match);
  if (face.path.empty()) return std::nullopt;
  return face;
}

int32_t Floor(double value) { return static_cast<int32_t>(std::floor(value)); }
int32_t Round(double value) { return static_cast<int32_t>(std::lround(value)); }

}  // namespace

struct FreeTypeEngine::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  double scale = 0.0;  // cell units per design unit
  int32_t descent = 0;
  int32_t ascentDesign = 0;
  bool emboldened = false;  // bold asked of a face without it
  bool slanted = false;

  ~Face() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }

  // The face's cell in design units: the Windows ascent and descent where
  // the face has them, else its own.
  void MeasureCell() {
    int32_t ascent = face->ascender;
    int32_t descentDesign = -face->descender;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
      ascent = os2->usWinAscent;
      descentDesign = os2->usWinDescent;
    }
    const int32_t cell = std::max(1, ascent + descentDesign);
    scale = static_cast<double>(kTtCellHeight) / cell;
    descent = Round(descentDesign * scale);
    ascentDesign = ascent;
  }

  FT_GlyphSlot Load(char16_t character) {
    if (!face) return nullptr;
    const FT_UInt index = FT_Get_Char_Index(face, character);
    if (index == 0) return nullptr;
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return nullptr;
    if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return nullptr;
    return face->glyph;
  }

  void Restyle(FT_Outline& outline) const {
    if (emboldened) FT_Outline_Embolden(&outline, face->units_per_EM / 24);
    if (slanted) {
      FT_Matrix shear{0x10000, static_cast<FT_Fixed>(kObliqueShear * 0x10000), 0, 0x10000};
      FT_Outline_Transform(&outline, &shear);
    }
  }

  FontPoint Point(const FT_Vector& v) const { return {Floor(v.x * scale), Floor(v.y * scale)}; }
};

namespace {

// One contour of FreeType's points as a start point and records: runs of
// on-curve points become polyline records, control points up to the next
// on-curve point a quadratic record. The closing run ends at the start,
// which a straight closing leaves out (the contour closes by itself).
std::optional<OutlineContour> ContourOf(const std::vector<FontPoint>& points, const std::vector<char>& tags) {
  const std::size_t n = points.size();
  if (n == 0) return OutlineContour{};
  for (char tag : tags) {
    if (FT_CURVE_TAG(tag) == FT_CURVE_TAG_CUBIC) return std::nullopt;
  }
  const auto onCurve = [&](std::size_t i) { return FT_CURVE_TAG(tags[i % n]) == FT_CURVE_TAG_ON; };
  std::size_t first = 0;
  while (first < n && !onCurve(first)) ++first;
  OutlineContour contour;
  std::vector<std::pair<FontPoint, bool>> walk;  // point, on curve
  if (first < n) {
    contour.start = points[first];
    for (std::size_t k = 1; k < n; ++k) walk.emplace_back(points[(first + k) % n], onCurve(first + k));
  } else {
    contour.start = {(points[0].x + points[1 % n].x) / 2, (points[0].y + points[1 % n].y) / 2};
    for (std::size_t k = 1; k <= n; ++k) walk.emplace_back(points[k % n], false);
  }
  walk.emplace_back(contour.start, true);
  OutlineRecord record;
  for (const auto& [point, on] : walk) {
    const auto kind = on && (record.points.empty() || record.kind == OutlineRecord::Kind::Polyline)
                          ? OutlineRecord::Kind::Polyline
                          : OutlineRecord::Kind::QuadraticSpline;
    if (!record.points.empty() && record.kind != kind) {
      contour.records.push_back(std::move(record));
      record = {};
    }
    record.kind = kind;
    record.points.push_back(point);
    if (on && kind == OutlineRecord::Kind::QuadraticSpline) {
      contour.records.push_back(std::move(record));
      record = {};
    }
  }
  if (!record.points.empty()) {
    record.points.pop_back();  // the straight step back to the start
    if (!record.points.empty()) contour.records.push_back(std::move(record));
  }
  return contour;
}

}  // namespace

FreeTypeEngine::FreeTypeEngine() : face_(std::make_unique<Face>()) { FT_Init_FreeType(&face_->library); }
FreeTypeEngine::~FreeTypeEngine() = default;

std::u16string FreeTypeEngine::selectFace(const std::u16string& family, bool bold, bool italic) {
  if (face_->face) {
    FT_Done_Face(face_->face);
    face_->face = nullptr;
  }
  const std::optional<FaceFile> file = MatchFace(platform::Utf16ToUtf8(family), bold, italic);
  if (!file || !face_->library) return {};
  if (FT_New_Face(face_->library, file->path.c_str(), file->index, &face_->face) != 0) {
    face_->face = nullptr;
    return {};
  }
  face_->MeasureCell();
  face_->emboldened = bold && !(face_->face->style_flags & FT_STYLE_FLAG_BOLD);
  face_->slanted = italic && !(face_->face->style_flags & FT_STYLE_FLAG_ITALIC);
  return platform::Utf8ToUtf16(file->family);
}

int32_t FreeTypeEngine::descent() const { return face_->descent; }

std::optional<GlyphOutline> FreeTypeEngine::outline(char16_t character) {
  FT_GlyphSlot slot = face_->Load(character);
  if (!slot) return std::nullopt;
  FT_Outline& source = slot->outline;
  face_->Restyle(source);
  GlyphOutline glyph;
  int begin = 0;
  for (int c = 0; c < source.n_contours; ++c) {
    const int end = source.contours[c];
    if (end < begin || end >= source.n_points) return std::nullopt;
    std::vector<FontPoint> points;
    std::vector<char> tags;
    for (int i = begin; i <= end; ++i) {
      points.push_back(face_->Point(source.points[i]));
      tags.push_back(source.tags[i]);
    }
    std::optional<OutlineContour> contour = ContourOf(points, tags);
    if (!contour) return std::nullopt;
    if (!contour->records.empty()) glyph.push_back(std::move(*contour));
    begin = end + 1;
  }
  return glyph;
}

std::optional<GlyphWidths> FreeTypeEngine::widths(char16_t character) {
  FT_GlyphSlot slot = face_->Load(character);
  if (!slot) return std::nullopt;
  const double scale = face_->scale;
  GlyphWidths widths;
  widths.a = Round(slot->metrics.horiBearingX * scale);
  widths.b = Round(slot->metrics.width * scale);
  widths.c = Round(slot->metrics.horiAdvance * scale) - widths.a - widths.b;
  return widths;
}

std::vector<KerningPair> FreeTypeEngine::kerningPairs() {
  std::vector<KerningPair> pairs;
  FT_Face face = face_->face;
  if (!face) return pairs;
  FT_ULong length = 0;
  if (FT_Load_Sfnt_Table(face, TTAG_kern, 0, nullptr, &length) != 0 || length == 0) return pairs;
  std::string table(length, '\0');
  if (FT_Load_Sfnt_Table(face, TTAG_kern, 0, reinterpret_cast<FT_Byte*>(table.data()), &length) != 0) return pairs;
  const std::vector<GlyphPairKerning> glyphPairs = ParseKernTable(table);
  if (glyphPairs.empty()) return pairs;
  // The characters of each glyph, within the 16-bit range of the text.
  std::multimap<FT_UInt, char16_t> charactersOf;
  FT_UInt index = 0;
  for (FT_ULong code = FT_Get_First_Char(face, &index); index != 0 && code <= 0xFFFF;
       code = FT_Get_Next_Char(face, code, &index)) {
    charactersOf.emplace(index, static_cast<char16_t>(code));
  }
  for (const GlyphPairKerning& pair : glyphPairs) {
    const auto lefts = charactersOf.equal_range(pair.left);
    const auto rights = charactersOf.equal_range(pair.right);
    for (auto l = lefts.first; l != lefts.second; ++l) {
      for (auto r = rights.first; r != rights.second; ++r) {
        if (pairs.size() >= kMaxKerningPairs) return pairs;
        pairs.push_back({l->second, r->second, Round(pair.value * face_->scale)});
      }
    }
  }
  return pairs;
}

std::optional<GlyphRaster> FreeTypeEngine::raster(char16_t character, int size, int offset) {
  FT_Face face = face_->face;
  if (!face || size <= 0) return std::nullopt;
  const FT_UInt index = FT_Get_Char_Index(face, character);
  if (index == 0) return std::nullopt;
  // 1024 pixels to the cell: the em in pixels is 1024 × em / cell.
  const double ppem = face->units_per_EM * face_->scale;
  if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(ppem * 64)), 72, 72) != 0) return std::nullopt;
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return std::nullopt;
  if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return std::nullopt;
  face_->Restyle(face->glyph->outline);
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) != 0) return std::nullopt;
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  GlyphRaster raster{size, size, std::vector<uint8_t>(static_cast<std::size_t>(size) * size, 0)};
  const int baseline = offset + Round(face_->ascentDesign * face_->scale);
  const int left = offset + face->glyph->bitmap_left;
  const int top = baseline - face->glyph->bitmap_top;
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    const int y = top + static_cast<int>(row);
    if (y < 0 || y >= size) continue;
    const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    for (unsigned column = 0; column < bitmap.width; ++column) {
      const int x = left + static_cast<int>(column);
      if (x < 0 || x >= size) continue;
      if (line[column / 8] & (0x80 >> (column % 8))) raster.black[static_cast<std::size_t>(y) * size + x] = 1;
    }
  }
  return raster;
}

std::unique_ptr<TtFontEngine> MakeFreeTypeEngine() { return std::make_unique<FreeTypeEngine>(); }

std::vector<std::u16string> InstalledTrueTypeFamilies() {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FONTFORMAT, reinterpret_cast<const FcChar8*>("TrueType"));
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
  std::set<std::u16string> families;
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    FcChar8* family = nullptr;
    if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch) {
      families.insert(platform::Utf8ToUtf16(reinterpret_cast<char*>(family)));
    }
  }
  if (fonts) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return {families.begin(), families.end()};
}

}  // namespace quillet
