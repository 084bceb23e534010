#include "platform/sdl/render_batch.h"

namespace eng {

SDL_Color toSdl(Color c) {
  auto byte = [](float v) { return static_cast<Uint8>(clamp01(v) * 255.0f + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void RenderBatch::clear() {
  vertices_.clear();
  indices_.clear();
  runs_.clear();
}

void RenderBatch::add(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
  if (runs_.empty() || runs_.back().texture != texture)
    runs_.push_back({texture, static_cast<int>(vertices_.size()), 0, static_cast<int>(indices_.size()), 0});
  Run& run = runs_.back();
  for (int i : indices) indices_.push_back(i + run.vertexCount);
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  run.vertexCount += static_cast<int>(vertices.size());
  run.indexCount += static_cast<int>(indices.size());
}

void RenderBatch::quad(const TexturePatch& p, const SDL_FPoint (&c)[4], SDL_Color color) {
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  const SDL_Vertex v[4] = {{c[0], color, {p.u0, p.v0}},
                           {c[1], color, {p.u1, p.v0}},
                           {c[2], color, {p.u1, p.v1}},
                           {c[3], color, {p.u0, p.v1}}};
  add(p.texture, v, kIndices);
}

void RenderBatch::draw(SDL_Renderer* renderer) {
  drawCalls_ = 0;
  for (const Run& r : runs_) {
    SDL_RenderGeometry(renderer, r.texture, &vertices_[static_cast<std::size_t>(r.firstVertex)], r.vertexCount,
                       &indices_[static_cast<std::size_t>(r.firstIndex)], r.indexCount);
    ++drawCalls_;
  }
}

}  // namespace eng
