/*
 * Measures the kerning of a character pair by shaping the two characters as a tiny text and
 * comparing the result with the unkerned advance. The constructor builds one HarfBuzz font from
 * the face, which later amount calls reuse. Each call shapes in its own buffer, and its answer
 * counts only if shaping returns the same two glyphs in the same order.
 */
#include "editor/fonts/shaped_pair_kerning.h"

#include <hb-ft.h>
#include <hb.h>

#include <iterator>

namespace quillet {
namespace {

// The array bound of 5 is four letters and the terminating zero, so a literal of another length
// does not compile.
constexpr hb_tag_t Tag(const char (&name)[5]) { return HB_TAG(name[0], name[1], name[2], name[3]); }

// Kerning on; every feature HarfBuzz turns on by itself that could replace,
// merge or move the two glyphs off.
constexpr hb_feature_t kFeatures[] = {
    {Tag("kern"), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {Tag("ccmp"), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {Tag("locl"), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {Tag("rlig"), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {Tag("liga"), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {Tag("clig"), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {Tag("calt"), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {Tag("rclt"), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {Tag("mark"), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {Tag("mkmk"), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {Tag("curs"), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {Tag("dist"), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {Tag("abvm"), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {Tag("blwm"), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
};

}  // namespace

ShapedPairKerning::ShapedPairKerning(FT_Face face) {
  // HarfBuzz's own font functions read advances from the tables; its scale
  // defaults to the design units per em.
  hb_face_t* tables = hb_ft_face_create_referenced(face);
  font_ = hb_font_create(tables);
  // The font holds its own reference to the face, so the local one is released here and the
  // destructor frees only the font.
  hb_face_destroy(tables);
}

ShapedPairKerning::~ShapedPairKerning() { hb_font_destroy(font_); }

int32_t ShapedPairKerning::amount(char16_t first, char16_t second) const {
  hb_codepoint_t glyphs[2];
  if (!hb_font_get_nominal_glyph(font_, first, &glyphs[0]) || !hb_font_get_nominal_glyph(font_, second, &glyphs[1])) {
    return 0;
  }
  hb_buffer_t* buffer = hb_buffer_create();
  const uint16_t text[2] = {first, second};
  hb_buffer_add_utf16(buffer, text, 2, 0, 2);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  // The face's default language system, whatever the process's locale.
  hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
  // Direction and language are already set, so only the script is guessed from the text.
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(font_, buffer, kFeatures, static_cast<unsigned>(std::size(kFeatures)));
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  int32_t amount = 0;
  if (count == 2 && infos[0].codepoint == glyphs[0] && infos[1].codepoint == glyphs[1]) {
    // A shaped advance of 1100 against a nominal 1200 with offset 0 gives -100: a negative amount
    // brings the glyphs closer.
    amount = positions[0].x_advance - hb_font_get_glyph_h_advance(font_, glyphs[0]) + positions[1].x_offset;
  }
  // infos and positions point into the buffer, so it is destroyed only after they are read.
  hb_buffer_destroy(buffer);
  return amount;
}

}  // namespace quillet
