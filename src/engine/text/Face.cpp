/*
 * Loads one scalable font, shapes text with HarfBuzz and draws glyph pictures into an atlas with
 * FreeType. Shape gives glyph ids and places in ems, and Pictures turns an id with its size and
 * style into a fill and an ink picture, drawn once and then kept. Both are const yet write to the
 * shared State, so calls on one face must not overlap. The span from Shape lasts until the next
 * Shape, and a reference from Pictures until the atlas changes generation.
 */
#include "engine/text/Face.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb-ot.h>

#include <unordered_map>
#include <utility>

#include "engine/core/Json.h"

namespace engine {
namespace {

template <auto Free>
struct Freeing {
  void operator()(auto* pointer) const { Free(pointer); }
};
// Removing the pointer lets one alias serve FreeType's handles, which are pointer types already,
// and HarfBuzz's plain struct names.
template <class T, auto Free>
using Owned = std::unique_ptr<std::remove_pointer_t<T>, Freeing<Free>>;

// The shadow is left out, so renderings that differ only there share a hash value.
struct RenderingHash {
  size_t operator()(const Face::Rendering& r) const {
    return ((size_t{r.id} * 65599 + r.size) * 8191 + r.outline) * 257 + r.phase * 4 + r.bold * 2 + r.italic;
  }
};

/// Gathers the coverage of outlines over a box of whole pixels.
class Coverage {
 public:
  // `low` is inside the box and `high` just outside it, both in whole pixels.
  Coverage(Int2 low, Int2 high) : low(low), bitmap(high - low) {}

  /// Covers what the outline covers, and so many pixels below it.
  void Add(FT_Library library, FT_Outline& outline, int smear) {
    const Int2 size = bitmap.size;
    std::vector<uint8_t> greys(bitmap.texels.size());
    const FT_Bitmap target{
        static_cast<unsigned>(size.y), static_cast<unsigned>(size.x), size.x, greys.data(), 256, FT_PIXEL_MODE_GRAY};
    // Outlines count in 64ths of a pixel. The box's low corner moves to the bitmap's origin for
    // drawing and back afterwards, because the same outline is drawn again into the ink.
    FT_Outline_Translate(&outline, -low.x * 64, -low.y * 64);
    FT_Outline_Get_Bitmap(library, &outline, &target);
    FT_Outline_Translate(&outline, low.x * 64, low.y * 64);
    // Rows run from the top down, so each shift by one row width lowers the coverage by a pixel.
    // With 10 texels to a row and a smear of 2 the shifts are 0, 10 and 20. The width must be
    // above zero for the loop to end, which the clear margin in Render ensures.
    for (size_t shift = 0; shift <= static_cast<size_t>(smear * size.x); shift += size.x) {
      for (size_t i = shift; i < greys.size(); i++) {
        // The maximum merges overlapping shapes without adding their coverage up.
        const uint8_t grey = std::max(bitmap.texels[i].a, greys[i - shift]);
        bitmap.texels[i] = {grey, grey, grey, grey};
      }
    }
  }

  Face::Picture Store(Atlas& atlas) const { return {atlas.Add(bitmap), {low, low + bitmap.size}}; }

 private:
  Int2 low;
  Bitmap bitmap;
};

}  // namespace

struct Face::State {
  GlyphPictures Render(Atlas& atlas, const Rendering& rendering);

  // Declared before the stroker so that it is destroyed after it, since the stroker was made from
  // this library.
  Owned<FT_Library, FT_Done_FreeType> library;
  /// Belongs to the library.
  FT_Face face = nullptr;
  Owned<FT_Stroker, FT_Stroker_Done> stroker;
  Owned<hb_font_t, hb_font_destroy> shaper;
  Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
  std::vector<ShapedGlyph> shaped;
  uint64_t generation = 0;
  std::unordered_map<Rendering, GlyphPictures, RenderingHash> pictures;
};

Face::Face(FaceLocation where) : location(std::move(where)), state(std::make_unique<State>()) {
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  // Owned from here on, so the throw below still releases the library and any face it opened.
  state->library.reset(library);
  if (FT_New_Face(library, location.file.c_str(), location.index, &state->face) || !FT_IS_SCALABLE(state->face)) {
    throw DataError(location.file.string() + ": not a scalable font");
  }
  FT_Stroker stroker = nullptr;
  FT_Stroker_New(library, &stroker);
  state->stroker.reset(stroker);

  // HarfBuzz counts references: the face holds the blob and the font holds the face, so both
  // locals may let go at the end.
  const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(location.file.c_str()));
  const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), location.index));
  state->shaper.reset(hb_font_create(tables.get()));
  // The font's scale is left at its default of font units, so 1400 in a font of 2000 units to the
  // em gives 0.7. Without a positive height in the font, capHeight stays as it was.
  if (hb_position_t height = 0;
      hb_ot_metrics_get_position(state->shaper.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &height) && height > 0) {
    capHeight = static_cast<float>(height) / state->face->units_per_EM;
  }
}

// Defined here because destroying the unique_ptr needs the complete State.
Face::~Face() = default;

bool Face::Has(char32_t code) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(state->shaper.get(), code, &glyph);
}

std::span<const Face::ShapedGlyph> Face::Shape(std::span<const char32_t> codes) const {
  // Ligatures would join characters that are revealed and coloured one by one. Lining digits stand as tall as capitals.
  static constexpr hb_feature_t kFeatures[] = {
      {HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u}, {HB_TAG('c', 'l', 'i', 'g'), 0, 0, ~0u}, {HB_TAG('l', 'n', 'u', 'm'), 1, 0, ~0u}};
  hb_buffer_t* buffer = state->buffer.get();
  hb_buffer_clear_contents(buffer);
  // Added this way, each character's cluster is its index in `codes`, which leads a shaped glyph
  // back to its character.
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(codes.data()), static_cast<int>(codes.size()), 0, -1);
  // Set before the guess, which fills in only what is still unset.
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(state->shaper.get(), buffer, kFeatures, std::size(kFeatures));

  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  const float em = state->face->units_per_EM;
  state->shaped.clear();
  for (unsigned i = 0; i < count; i++) {
    state->shaped.push_back(
        {glyphs[i].codepoint, glyphs[i].cluster, places[i].x_advance / em, Vec2(places[i].x_offset, places[i].y_offset) / em});
  }
  return state->shaped;
}

const Face::GlyphPictures& Face::Pictures(Atlas& atlas, const Rendering& rendering) const {
  // A new atlas generation drops all pictures at once; the check below catches single ones that
  // the atlas no longer holds.
  if (std::exchange(state->generation, atlas.Generation()) != atlas.Generation()) state->pictures.clear();
  const auto [entry, isNew] = state->pictures.try_emplace(rendering);
  // A glyph without ink has no region to keep.
  const auto isGone = [&](const Picture& picture) { return picture.region.generation != 0 && !atlas.Holds(picture.region); };
  if (isNew || isGone(entry->second.fill) || isGone(entry->second.ink)) entry->second = state->Render(atlas, rendering);
  return entry->second;
}

Face::GlyphPictures Face::State::Render(Atlas& atlas, const Rendering& rendering) {
  // Scaling the outline here keeps fractional sizes, which a font's own scaler may round.
  if (FT_Load_Glyph(face, rendering.id, FT_LOAD_NO_SCALE) || face->glyph->outline.n_points == 0) return {};
  FT_Outline& outline = face->glyph->outline;
  // The size is in 64ths of a pixel to the em, so the factor leads from font units to 64ths. At
  // size 1280, which is 20 pixels, and 1000 units to the em, a height of 700 becomes 896, or 14
  // pixels.
  const FT_Fixed scale = FT_DivFix(rendering.size, face->units_per_EM);
  // The slant moves a point right by a fifth of its height above the baseline.
  const FT_Matrix matrix{scale, rendering.italic ? scale / 5 : 0, 0, scale};
  FT_Outline_Transform(&outline, &matrix);
  // Widens strokes sideways only, so bold letters keep their height.
  if (rendering.bold) FT_Outline_EmboldenXY(&outline, RoundToInt(kBoldWeight * rendering.size), 0);
  // The phase is in 64ths too: the 21 and 42 that DrawText passes are about one and two thirds of
  // a pixel.
  FT_Outline_Translate(&outline, rendering.phase, 0);

  FT_BBox box;
  FT_Outline_Get_CBox(&outline, &box);
  // A clear pixel all round lets the edge fade out when the picture is scaled or turned.
  const auto coverageGrownBy = [&](int reach, int drop) {
    // The shift by 6 rounds down, and adding 63 first rounds up. Edges at 70 and 200 with no reach
    // give 1 and 4, and the margin makes that 0 and 5. The drop lowers only the bottom edge, as y
    // points up here.
    return Coverage(Int2((box.xMin - reach) >> 6, ((box.yMin - reach) >> 6) - drop) - 1,
                    Int2((box.xMax + reach + 63) >> 6, (box.yMax + reach + 63) >> 6) + 1);
  };
  Coverage fill = coverageGrownBy(0, 0);
  fill.Add(library.get(), outline, 0);
  if (rendering.outline == 0 && rendering.shadow == 0) return {fill.Store(atlas)};

  // Rounds to whole pixels, because the smear moves by rows: 100 gives 2, and 31 gives 0.
  const int drop = (rendering.shadow + 32) / 64;
  Coverage ink = coverageGrownBy(rendering.outline, drop);
  ink.Add(library.get(), outline, drop);
  // The copy is taken from the slot after scaling, bold, slant and phase, so the stroke follows
  // the same shape as the fill.
  if (FT_Glyph stroked = nullptr; rendering.outline > 0 && !FT_Get_Glyph(face->glyph, &stroked)) {
    FT_Stroker_Set(stroker.get(), rendering.outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // On success the stroked glyph replaces the copy and the copy is freed; on failure the copy
    // remains. Either way one glyph is left to release below.
    if (!FT_Glyph_Stroke(&stroked, stroker.get(), true)) {
      ink.Add(library.get(), reinterpret_cast<FT_OutlineGlyph>(stroked)->outline, drop);
    }
    FT_Done_Glyph(stroked);
  }
  return {fill.Store(atlas), ink.Store(atlas)};
}

}  // namespace engine
