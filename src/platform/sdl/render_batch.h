#pragma once
// Triangles gathered over a frame and drawn with one SDL_RenderGeometry call per
// run of the same texture. The buffers are kept from frame to frame.
#include <span>
#include <vector>

#include "platform/math.h"
#include "platform/sdl/atlas_pages.h"

namespace eng {

class RenderBatch {
 public:
  void clear();
  // Vertices are screen pixels, y down; indices count from this call's first vertex.
  void add(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices);
  // A four-cornered shape (corners in order around it) over the whole patch;
  // the first corner takes the patch's top-left.
  void quad(const TexturePatch& patch, const SDL_FPoint (&corners)[4], SDL_Color color);
  std::span<const SDL_Vertex> vertices() const { return vertices_; }
  // The texture of the run being built, null when there is none.
  SDL_Texture* lastTexture() const { return runs_.empty() ? nullptr : runs_.back().texture; }

  void draw(SDL_Renderer* renderer);
  // SDL_RenderGeometry calls made by the last draw.
  int drawCalls() const { return drawCalls_; }

 private:
  struct Run {
    SDL_Texture* texture;
    int firstVertex, vertexCount, firstIndex, indexCount;
  };
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Run> runs_;
  int drawCalls_ = 0;
};

SDL_Color toSdl(Color c);

}  // namespace eng
