/*
 * Gathers a frame's triangles and rectangle copies into ordered runs, then replays them on an SDL
 * renderer. Shapes enter through quad or add; quad drops what lies off the screen, trims upright
 * pictures and sends them on as copies or as triangles. Runs store positions in the shared vertex,
 * index and copy buffers, so these are filled and emptied together. Backdrop markers sit among the
 * runs and switch the render target or scale while drawing. A frame goes clear, additions, draw,
 * with the screen size and options set before the additions they should affect.
 */
#include "platform/sdl/render_batch.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Adding 0.5 before the cut to an integer rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
// The clamp comes first because a float outside the byte's range has no defined conversion.
SDL_Color toSdl(Color c) {
  auto byte = [](float v) { return static_cast<Uint8>(clamp01(v) * 255.0f + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Empties the contents but keeps the screen size, the options and the backdrop texture, which
// carry over between frames.
void RenderBatch::clear() {
  addingBackdrop_ = false;
  vertices_.clear();
  indices_.clear();
  copies_.clear();
  runs_.clear();
}

namespace {

// The software renderer works in half pixels and multiplies a texel coordinate by
// twice a triangle's area in them, in 32 bits: that product is kept below half its range.
constexpr double kSoftwareTexelArea = 1u << 27;

// Half the cross product of two sides; the absolute value makes it the same for either winding.
float area(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  const SDL_FPoint p = a.position, q = b.position, r = c.position;
  return std::abs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) * 0.5f;
}

// Position, colour and texture coordinate are all averaged, so a cut triangle still shows the same
// picture. The byte sums are made as int and cannot wrap: 255 and 0 give 256 / 2 = 128.
SDL_Vertex midway(const SDL_Vertex& a, const SDL_Vertex& b) {
  auto mid = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
  return {{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
          {mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b), mid(a.color.a, b.color.a)},
          {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

// Left squared because the lengths are only compared with each other.
float lengthSquared(const SDL_Vertex& a, const SDL_Vertex& b) {
  const float x = b.position.x - a.position.x, y = b.position.y - a.position.y;
  return x * x + y * y;
}

// Halved across its longest side until each piece is at most `largest`; a
// triangle far larger than any screen (or not a number) stops at 2^16 pieces.
void cutTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float largest,
                 std::vector<SDL_Vertex>& out, int halvings = 16) {
  // Written as a negated "greater than" so that an area that is not a number also ends here,
  // uncut. The halvings limit ends the recursion for an infinite area.
  if (!(area(a, b, c) > largest) || halvings == 0) {
    out.insert(out.end(), {a, b, c});
    return;
  }
  // Cutting at the middle of a side halves the area exactly, and choosing the longest side keeps
  // pieces from turning into slivers. In each branch the midpoint takes the place of one end of
  // that side, so both pieces keep the winding of the original.
  const float ab = lengthSquared(a, b), bc = lengthSquared(b, c), ca = lengthSquared(c, a);
  if (ab >= bc && ab >= ca) {
    const SDL_Vertex m = midway(a, b);
    cutTriangle(a, m, c, largest, out, halvings - 1);
    cutTriangle(m, b, c, largest, out, halvings - 1);
  } else if (bc >= ca) {
    const SDL_Vertex m = midway(b, c);
    cutTriangle(a, b, m, largest, out, halvings - 1);
    cutTriangle(a, m, c, largest, out, halvings - 1);
  } else {
    const SDL_Vertex m = midway(c, a);
    cutTriangle(a, b, m, largest, out, halvings - 1);
    cutTriangle(m, b, c, largest, out, halvings - 1);
  }
}

}  // namespace

void RenderBatch::add(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
  // Without a texture there is no texel lookup to overflow, so such triangles are never cut.
  if (!cutLargeTriangles_ || !texture) return append(texture, vertices, indices);
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  // The largest area allowed falls as the texture's longer side grows. For an 800 by 800 picture
  // shown at its own size it is 2^27 / 800, about 167772, while each half of the quad covers
  // 320000, so each is cut once into two of 160000. The 1 guards the division if the query leaves
  // both sizes at zero.
  const float largest = static_cast<float>(kSoftwareTexelArea / std::max({w, h, 1}));
  auto corner = [&](std::size_t i, int k) -> const SDL_Vertex& {
    return vertices[static_cast<std::size_t>(indices[i + static_cast<std::size_t>(k)])];
  };
  bool small = true;
  // Stops at the first triangle that is too large. One or two indices left over at the end form no
  // triangle and are not looked at.
  for (std::size_t i = 0; i + 2 < indices.size() && small; i += 3)
    small = area(corner(i, 0), corner(i, 1), corner(i, 2)) <= largest;
  // The usual case keeps the caller's shared vertices; cutting writes three separate vertices for
  // each piece.
  if (small) return append(texture, vertices, indices);
  pieces_.clear();
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
    cutTriangle(corner(i, 0), corner(i, 1), corner(i, 2), largest, pieces_);
  // No vertex is shared between pieces, so the indices simply count up from zero.
  pieceIndices_.resize(pieces_.size());
  for (std::size_t i = 0; i < pieceIndices_.size(); ++i) pieceIndices_[i] = static_cast<int>(i);
  append(texture, pieces_, pieceIndices_);
}

void RenderBatch::append(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
  // A run grows only while texture and kind both stay the same. The kind matters for untextured
  // triangles: a backdrop marker also has a null texture, and must not be taken for a run to
  // extend.
  if (runs_.empty() || runs_.back().texture != texture || runs_.back().kind != Kind::geometry)
    runs_.push_back({texture, static_cast<int>(vertices_.size()), 0, static_cast<int>(indices_.size()), 0});
  Run& run = runs_.back();
  // Indices count from the run's first vertex, so those of a second quad in a run, 0 1 2 0 2 3,
  // become 4 5 6 4 6 7. This has to happen before vertexCount is raised below.
  for (int i : indices) indices_.push_back(i + run.vertexCount);
  // Marks where the new vertices begin, so that only they are scaled into backdrop pixels: x = 400
  // is stored as 100.
  const std::size_t first = vertices_.size();
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  if (addingBackdrop_)
    for (std::size_t i = first; i < vertices_.size(); ++i)
      vertices_[i].position = {vertices_[i].position.x / kBackdropShrink, vertices_[i].position.y / kBackdropShrink};
  run.vertexCount += static_cast<int>(vertices.size());
  run.indexCount += static_cast<int>(indices.size());
}

// Moves the edges of an upright quad onto the screen and its texture coordinates with them. The
// caller guarantees that min is below max on both axes, which the divisions need, and that the
// quad overlaps the screen.
void RenderBatch::cutToScreen(SDL_Vertex (&v)[4], Vec2 texels, Vec2 min, Vec2 max) const {
  // Texture coordinates run straight across an upright quad, so they cut the same way.
  Vec2 uvAtMin, uvAtMax;
  // The exact comparison works because min and max were taken from these same corner values. It
  // also sorts out mirrored quads, whose corners come in another order.
  for (const SDL_Vertex& k : v) {
    (k.position.x == min.x ? uvAtMin.x : uvAtMax.x) = k.tex_coord.x;
    (k.position.y == min.y ? uvAtMin.y : uvAtMax.y) = k.tex_coord.y;
  }
  const float screen[2] = {screen_.x, screen_.y}, textureSize[2] = {texels.x, texels.y};
  const float uvSpan[2] = {uvAtMax.x - uvAtMin.x, uvAtMax.y - uvAtMin.y};
  float from[2] = {min.x, min.y}, to[2] = {max.x, max.y};
  for (int axis = 0; axis < 2; ++axis) {
    // A quad from x = -100 to 300 on a screen 200 wide is cut to 0 to 200. With u from 0 to 1 over
    // 64 texels, half of them, 32, remain, so the cut is taken and u becomes 0.25 to 0.75.
    const float a = std::max(from[axis], 0.0f), b = std::min(to[axis], screen[axis]);
    // Less than a texel left is drawn whole: a renderer may take it for no texture.
    if (std::abs(uvSpan[axis] * (b - a) / (to[axis] - from[axis])) * textureSize[axis] >= 1)
      from[axis] = a, to[axis] = b;
  }
  for (SDL_Vertex& k : v) {
    // Both new coordinates are worked out before the position is overwritten, since the old
    // position tells which edge the corner is on.
    const float x = k.position.x == min.x ? from[0] : to[0], y = k.position.y == min.y ? from[1] : to[1];
    k.tex_coord = {lerp(uvAtMin.x, uvAtMax.x, (x - min.x) / (max.x - min.x)),
                   lerp(uvAtMin.y, uvAtMax.y, (y - min.y) / (max.y - min.y))};
    k.position = {x, y};
  }
}

// Turns the quad into whole-pixel source and target rectangles plus a mirroring flag, because a
// copy cannot express fractions or reversed corners.
void RenderBatch::addCopy(SDL_Texture* texture, const SDL_Vertex (&v)[4], Vec2 texels, SDL_Color color) {
  // v[0] is the top-left of the picture, v[2] its bottom-right, wherever they lie.
  const SDL_FPoint a = v[0].position, b = v[2].position, ta = v[0].tex_coord, tb = v[2].tex_coord;
  auto whole = [](float f) { return static_cast<int>(std::lround(f)); };
  // On the small backdrop, edges round outwards: a picture that reaches the
  // screen's edge reaches the backdrop's.
  auto low = [&](float f) { return addingBackdrop_ ? static_cast<int>(std::floor(f / kBackdropShrink)) : whole(f); };
  auto high = [&](float f) { return addingBackdrop_ ? static_cast<int>(std::ceil(f / kBackdropShrink)) : whole(f); };
  // The size is the difference of two rounded edges, not a rounded size, so neighbours sharing an
  // edge at 10.4 both use 10 and leave no gap or overlap.
  const int toX = low(std::min(a.x, b.x)), toY = low(std::min(a.y, b.y));
  const SDL_Rect to{toX, toY, high(std::max(a.x, b.x)) - toX, high(std::max(a.y, b.y)) - toY};
  // When showsUnscaled accepts the two lengths, the source takes exactly the target's length, so
  // rounding cannot turn a plain copy into a scaled one.
  auto span = [&](float t0, float t1, float size, int shown) {
    const float spanned = std::abs(t1 - t0) * size;
    return showsUnscaled(spanned, static_cast<float>(shown)) ? shown : whole(spanned);
  };
  // Keeps the source rectangle from starting before the texture or running past its end: with 64
  // texels and a length of 60 the start is at most 4.
  auto start = [&](float t0, float t1, float size, int length) {
    return std::clamp(whole(std::min(t0, t1) * size), 0, std::max(0, static_cast<int>(size) - length));
  };
  const int fromW = span(ta.x, tb.x, texels.x, to.w), fromH = span(ta.y, tb.y, texels.y, to.h);
  const SDL_Rect from{start(ta.x, tb.x, texels.x, fromW), start(ta.y, tb.y, texels.y, fromH), fromW, fromH};
  // A picture that rounds to nothing leaves neither a run nor a copy behind.
  if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) return;
  // An axis is mirrored when texture and screen run in opposite directions along it; if both are
  // reversed, they cancel out.
  const int flip =
      ((ta.x > tb.x) != (a.x > b.x) ? SDL_FLIP_HORIZONTAL : 0) | ((ta.y > tb.y) != (a.y > b.y) ? SDL_FLIP_VERTICAL : 0);
  // For a copy, firstVertex holds its place in copies_, so the run is recorded before the copy is
  // pushed. Copies are not merged: each is a run of its own.
  runs_.push_back({texture, static_cast<int>(copies_.size()), 0, 0, 0, Kind::copy});
  copies_.push_back({texture, from, to, static_cast<SDL_RendererFlip>(flip), color});
}

// Places the patch within the quad, then picks the cheapest way to draw it: dropped, cut and
// copied, or as two triangles sharing the diagonal from corner 0 to corner 2.
void RenderBatch::quad(const TexturePatch& p, const SDL_FPoint (&whole)[4], SDL_Color color) {
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  // The part of the quad the patch covers; the quads drawn are parallelograms.
  auto at = [&](float across, float down) {
    return SDL_FPoint{whole[0].x + (whole[1].x - whole[0].x) * across + (whole[3].x - whole[0].x) * down,
                      whole[0].y + (whole[1].y - whole[0].y) * across + (whole[3].y - whole[0].y) * down};
  };
  // A patch covering everything uses the corners untouched, so rounding in the interpolation
  // cannot spoil the exact comparisons that decide whether the quad is upright.
  const bool all = p.left == 0 && p.top == 0 && p.right == 1 && p.bottom == 1;
  const SDL_FPoint c[4] = {all ? whole[0] : at(p.left, p.top), all ? whole[1] : at(p.right, p.top),
                           all ? whole[2] : at(p.right, p.bottom), all ? whole[3] : at(p.left, p.bottom)};
  SDL_Vertex v[4] = {{c[0], color, {p.u0, p.v0}},
                     {c[1], color, {p.u1, p.v0}},
                     {c[2], color, {p.u1, p.v1}},
                     {c[3], color, {p.u0, p.v1}}};
  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (const SDL_FPoint& k : c) {
    minX = std::min(minX, k.x), maxX = std::max(maxX, k.x);
    minY = std::min(minY, k.y), maxY = std::max(maxY, k.y);
  }
  // Tested in screen pixels, before any backdrop scaling. A quad that only touches an edge counts
  // as outside.
  if (maxX <= 0 || maxY <= 0 || minX >= screen_.x || minY >= screen_.y) return;
  // Only an unturned quad passes, mirrored or not; a quarter turn fails because its first side is
  // vertical. Empty quads also leave below, as cutToScreen would divide by their zero size.
  const bool upright = c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x;
  if (!upright || !p.texture || minX >= maxX || minY >= maxY) return add(p.texture, v, kIndices);
  int tw = 1, th = 1;
  SDL_QueryTexture(p.texture, nullptr, nullptr, &tw, &th);
  const Vec2 texels{static_cast<float>(tw), static_cast<float>(th)};
  cutToScreen(v, texels, {minX, minY}, {maxX, maxY});
  if (copyUpright_) return addCopy(p.texture, v, texels, color);
  add(p.texture, v, kIndices);
}

// The tint is state kept on the texture, so it is put back to white afterwards; an untinted copy
// sets nothing and would otherwise inherit it.
void RenderBatch::drawCopy(SDL_Renderer* renderer, const Copy& c) {
  const bool tinted = c.color.r != 255 || c.color.g != 255 || c.color.b != 255 || c.color.a != 255;
  if (tinted) {
    SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
    SDL_SetTextureAlphaMod(c.texture, c.color.a);
  }
  SDL_RenderCopyEx(renderer, c.texture, &c.from, &c.to, 0, nullptr, c.flip);
  if (tinted) {
    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(c.texture, 255);
  }
}

// With no backdrop format this does nothing, and endBackdrop then does nothing either, so callers
// can always use the pair. The colour is not read until draw.
void RenderBatch::beginBackdrop(SDL_Color behind) {
  if (backdropFormat_ == 0) return;
  behind_ = behind;
  addingBackdrop_ = true;
  runs_.push_back({nullptr, 0, 0, 0, 0, Kind::backdropBegins});
}

void RenderBatch::endBackdrop() {
  if (!addingBackdrop_) return;
  addingBackdrop_ = false;
  runs_.push_back({nullptr, 0, 0, 0, 0, Kind::backdropEnds});
}

void RenderBatch::enterBackdrop(SDL_Renderer* renderer) {
  // Its quads are already in its own pixels: with nowhere small to draw them,
  // they are drawn scaled up onto the screen.
  if (!openBackdrop(renderer)) {
    // A vertex stored at x = 100 lands on pixel 400, where it was first placed.
    SDL_RenderSetScale(renderer, kBackdropShrink, kBackdropShrink);
    backdropState_ = Backdrop::scaledUp;
  }
}

// Returns false when the small texture cannot be created or drawn into; backdropState_ is then
// left for the caller to set.
bool RenderBatch::openBackdrop(SDL_Renderer* renderer) {
  // Rounded down, so what covers the screen covers the backdrop to its last pixel.
  const int w = std::max(1, static_cast<int>(screen_.x / kBackdropShrink));
  const int h = std::max(1, static_cast<int>(screen_.y / kBackdropShrink));
  int haveW = 0, haveH = 0;
  if (backdrop_) SDL_QueryTexture(backdrop_.get(), nullptr, nullptr, &haveW, &haveH);
  // The texture is reused from frame to frame and made again only when the screen's size in
  // backdrop pixels changes.
  if (!backdrop_ || haveW != w || haveH != h) {
    backdrop_.reset(SDL_CreateTexture(renderer, backdropFormat_, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!backdrop_) return false;
    // The finished backdrop replaces what is on the screen, so it needs no blending; the linear
    // mode gives the smooth stretch.
    SDL_SetTextureBlendMode(backdrop_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(backdrop_.get(), SDL_ScaleModeLinear);
  }
  if (SDL_SetRenderTarget(renderer, backdrop_.get()) != 0) return false;
  SDL_SetRenderDrawColor(renderer, behind_.r, behind_.g, behind_.b, 255);
  SDL_RenderClear(renderer);
  backdropState_ = Backdrop::small;
  return true;
}

// Undoes whatever enterBackdrop set up, judged by backdropState_, and does nothing when no
// backdrop is open. The target must return to the screen before the backdrop is copied, or it
// would be drawn into itself.
void RenderBatch::leaveBackdrop(SDL_Renderer* renderer) {
  if (backdropState_ == Backdrop::scaledUp) SDL_RenderSetScale(renderer, 1, 1);
  if (backdropState_ == Backdrop::small) {
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderCopy(renderer, backdrop_.get(), nullptr, nullptr);
    ++drawCalls_;
  }
  backdropState_ = Backdrop::none;
}

// Runs are drawn in the order they were added, so later shapes cover earlier ones. The batch is
// not emptied here.
void RenderBatch::draw(SDL_Renderer* renderer) {
  drawCalls_ = 0;
  for (const Run& r : runs_) {
    switch (r.kind) {
      case Kind::geometry:
        SDL_RenderGeometry(renderer, r.texture, &vertices_[static_cast<std::size_t>(r.firstVertex)], r.vertexCount,
                           &indices_[static_cast<std::size_t>(r.firstIndex)], r.indexCount);
        break;
      case Kind::copy:
        drawCopy(renderer, copies_[static_cast<std::size_t>(r.firstVertex)]);
        break;
      case Kind::backdropBegins:
        enterBackdrop(renderer);
        // Skips the count below: entering draws no shape, and leaveBackdrop counts its own copy.
        continue;
      case Kind::backdropEnds:
        leaveBackdrop(renderer);
        continue;
    }
    ++drawCalls_;
  }
  // Closes a backdrop that was begun but never ended, so the renderer is not left on the small
  // target or scaled.
  leaveBackdrop(renderer);
}

}  // namespace eng
