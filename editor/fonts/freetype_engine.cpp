#include "editor/fonts/freetype_engine.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H
#include FT_FONT_FORMATS_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>

#include "editor/fonts/kern_table.h"
#include "editor/fonts/shaped_pair_kerning.h"
#include "platform/code_page.h"
#include "platform/text_format.h"

namespace quillet {
namespace {

// The most kerning pairs taken from one face.
constexpr std::size_t kMaxKerningPairs = 1 << 18;
// The most installed faces tried after fontconfig's best face failed.
constexpr std::size_t kMaxFallbackFaces = 16;
// The largest glyph raster, and the largest em in its pixels: the face's
// cell is then at least a 64th of its em.
constexpr int kMaxRasterSize = 4096;
constexpr double kMaxRasterPixelsPerEm = 64.0 * kTtCellHeight;
// The slant of a synthesised italic, as a shear of x by y.
constexpr double kObliqueShear = 0.2126;

struct FaceFile {
  std::string path;
  int index = 0;
  std::string family;
};

// The request for the family and style, with fontconfig's substitutions;
// with `coverage`, for a face that holds its characters too, which
// fontconfig ranks above the family.
FcPattern* RequestPattern(const std::string& family, bool bold, bool italic, std::u16string_view coverage) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  if (!coverage.empty()) {
    FcCharSet* characters = FcCharSetCreate();
    for (const char16_t c : coverage) {
      if (c < 0xD800 || c > 0xDFFF) FcCharSetAddChar(characters, c);
    }
    FcPatternAddCharSet(pattern, FC_CHARSET, characters);
    FcCharSetDestroy(characters);
  }
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddString(pattern, FC_FONTFORMAT, reinterpret_cast<const FcChar8*>("TrueType"));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  return pattern;
}

std::optional<FaceFile> FaceFileOf(FcPattern* font) {
  FaceFile face;
  FcChar8* text = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &text) == FcResultMatch) face.path = reinterpret_cast<char*>(text);
  if (FcPatternGetString(font, FC_FAMILY, 0, &text) == FcResultMatch) face.family = reinterpret_cast<char*>(text);
  FcPatternGetInteger(font, FC_INDEX, 0, &face.index);
  if (face.path.empty()) return std::nullopt;
  return face;
}

bool IsTrueTypeFormat(FcPattern* font) {
  FcChar8* format = nullptr;
  return FcPatternGetString(font, FC_FONTFORMAT, 0, &format) == FcResultMatch &&
         std::strcmp(reinterpret_cast<const char*>(format), "TrueType") == 0;
}

// The installed face fontconfig chooses for the request. Format is only one
// of its preferences: the family it names may be a cubic face.
std::optional<FaceFile> BestFace(FcPattern* request) {
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, request, &result);
  if (!match) return std::nullopt;
  std::optional<FaceFile> face = FaceFileOf(match);
  FcPatternDestroy(match);
  return face;
}

// The TrueType faces fontconfig ranks for the request, best first, at most
// `limit` of them: the fall-back when its best face cannot be used.
std::vector<FaceFile> RankedTrueTypeFaces(FcPattern* request, std::size_t limit) {
  std::vector<FaceFile> faces;
  FcResult result = FcResultNoMatch;
  // Untrimmed: trimming drops faces that add no characters to better ranked
  // ones, cubic ones included.
  FcFontSet* sorted = FcFontSort(nullptr, request, FcFalse, nullptr, &result);
  for (int i = 0; sorted && i < sorted->nfont && faces.size() < limit; ++i) {
    if (!IsTrueTypeFormat(sorted->fonts[i])) continue;
    // The family named as the request's language would name it.
    FcPattern* prepared = FcFontRenderPrepare(nullptr, request, sorted->fonts[i]);
    if (!prepared) continue;
    if (std::optional<FaceFile> face = FaceFileOf(prepared)) faces.push_back(std::move(*face));
    FcPatternDestroy(prepared);
  }
  if (sorted) FcFontSetDestroy(sorted);
  return faces;
}

// Only faces of quadratic outlines give glyphs here.
bool HasQuadraticOutlines(FT_Face face) {
  const char* format = FT_Get_Font_Format(face);
  return FT_IS_SCALABLE(face) && format && std::strcmp(format, "TrueType") == 0;
}

int32_t Floor(double value) { return static_cast<int32_t>(std::floor(value)); }
int32_t Round(double value) { return static_cast<int32_t>(std::lround(value)); }

}  // namespace

struct FreeTypeEngine::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::string bytes;  // the font file of an engine made from bytes
  std::unique_ptr<ShapedPairKerning> shaper;  // made for the first pair asked
  double scale = 0.0;  // cell units per design unit
  int32_t descent = 0;
  int32_t ascentDesign = 0;
  bool emboldened = false;  // bold asked of a face without it
  bool slanted = false;

  ~Face() {
    Close();
    if (library) FT_Done_FreeType(library);
  }

  void Close() {
    shaper.reset();
    if (face) FT_Done_Face(face);
    face = nullptr;
  }

  // Opens the face of the file (or of `bytes` for an empty path) and keeps
  // it if its outlines are quadratic.
  bool Open(const std::string& path, int index) {
    Close();
    if (!library) return false;
    const FT_Error error = path.empty() ? FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                                                             static_cast<FT_Long>(bytes.size()), index, &face)
                                        : FT_New_Face(library, path.c_str(), index, &face);
    if (error != 0) {
      face = nullptr;
      return false;
    }
    if (!HasQuadraticOutlines(face)) Close();
    return face != nullptr;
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
FreeTypeEngine::FreeTypeEngine(std::string fontFile) : FreeTypeEngine() { face_->bytes = std::move(fontFile); }
FreeTypeEngine::~FreeTypeEngine() = default;

std::u16string FreeTypeEngine::selectFace(const std::u16string& family, bool bold, bool italic,
                                          std::u16string_view coverage) {
  std::string chosen;
  if (!face_->bytes.empty()) {
    chosen = OpenFontFile();
  } else {
    const std::string name = platform::Utf16ToUtf8(family);
    chosen = OpenInstalledFace(name, bold, italic, {});
    // Not installed: the substitute is one that can draw the text.
    if (!coverage.empty() && platform::CompareTextNoCase(platform::Utf8ToUtf16(chosen), family) != 0)
      chosen = OpenInstalledFace(name, bold, italic, coverage);
  }
  if (!face_->face) return {};
  face_->MeasureCell();
  face_->emboldened = bold && !(face_->face->style_flags & FT_STYLE_FLAG_BOLD);
  face_->slanted = italic && !(face_->face->style_flags & FT_STYLE_FLAG_ITALIC);
  return platform::Utf8ToUtf16(chosen);
}

// Fontconfig's best face when it is TrueType and opens, else the best
// ranked one that does.
std::string FreeTypeEngine::OpenInstalledFace(const std::string& family, bool bold, bool italic,
                                              std::u16string_view coverage) {
  face_->Close();
  FcPattern* request = RequestPattern(family, bold, italic, coverage);
  std::optional<FaceFile> best = BestFace(request);
  std::string chosen;
  if (best && face_->Open(best->path, best->index)) {
    chosen = best->family;
  } else {
    for (const FaceFile& file : RankedTrueTypeFaces(request, kMaxFallbackFaces)) {
      if (face_->Open(file.path, file.index)) {
        chosen = file.family;
        break;
      }
    }
  }
  FcPatternDestroy(request);
  return chosen;
}

std::string FreeTypeEngine::OpenFontFile() {
  if (!face_->Open({}, 0)) return {};
  return face_->face->family_name ? face_->face->family_name : "";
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

int32_t FreeTypeEngine::pairKerning(char16_t first, char16_t second) {
  if (!face_->face) return 0;
  if (!face_->shaper) face_->shaper = std::make_unique<ShapedPairKerning>(face_->face);
  return Round(face_->shaper->amount(first, second) * face_->scale);
}

std::optional<GlyphRaster> FreeTypeEngine::raster(char16_t character, int size, int offset) {
  FT_Face face = face_->face;
  if (!face || size <= 0 || size > kMaxRasterSize) return std::nullopt;
  const FT_UInt index = FT_Get_Char_Index(face, character);
  if (index == 0) return std::nullopt;
  // 1024 pixels to the cell: the em in pixels is 1024 × em / cell.
  const double ppem = face->units_per_EM * face_->scale;
  if (ppem > kMaxRasterPixelsPerEm) return std::nullopt;
  if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(ppem * 64)), 72, 72) != 0) return std::nullopt;
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return std::nullopt;
  if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return std::nullopt;
  FT_Outline& outline = face->glyph->outline;
  face_->Restyle(outline);
  // FreeType draws y up from the bitmap's bottom row; the baseline lies
  // the cell's ascent below the cell's top at `offset`. Drawing into the
  // square itself clips the glyph to it.
  const int baseline = offset + Round(face_->ascentDesign * face_->scale);
  FT_Outline_Translate(&outline, static_cast<FT_Pos>(offset) * 64, static_cast<FT_Pos>(size - baseline) * 64);
  const int pitch = (size + 7) / 8;
  std::vector<unsigned char> bits(static_cast<std::size_t>(pitch) * size, 0);
  FT_Bitmap bitmap;
  FT_Bitmap_Init(&bitmap);
  bitmap.rows = static_cast<unsigned>(size);
  bitmap.width = static_cast<unsigned>(size);
  bitmap.pitch = pitch;
  bitmap.buffer = bits.data();
  bitmap.pixel_mode = FT_PIXEL_MODE_MONO;
  bitmap.num_grays = 2;
  if (FT_Outline_Get_Bitmap(face_->library, &outline, &bitmap) != 0) return std::nullopt;
  GlyphRaster raster{size, size, std::vector<uint8_t>(static_cast<std::size_t>(size) * size, 0)};
  for (int y = 0; y < size; ++y) {
    const unsigned char* line = bits.data() + static_cast<std::ptrdiff_t>(y) * pitch;
    for (int x = 0; x < size; ++x) {
      if (line[x / 8] & (0x80 >> (x % 8))) raster.black[static_cast<std::size_t>(y) * size + x] = 1;
    }
  }
  return raster;
}

std::unique_ptr<TtFontEngine> MakeFreeTypeEngine() { return std::make_unique<FreeTypeEngine>(); }
std::unique_ptr<TtFontEngine> MakeFreeTypeEngine(std::string fontFile) {
  return std::make_unique<FreeTypeEngine>(std::move(fontFile));
}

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
