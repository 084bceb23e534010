#pragma once
// Triangles gathered over a frame and drawn with one SDL_RenderGeometry call per
// run of the same texture. The buffers are kept from frame to frame.
//
// For SDL's software renderer, upright pictures are copied as rectangles instead:
// it blits a picture shown at the size it was drawn several times faster than one
// it has to scale, and rectangles let whole pixels meet exactly. Its window can
// also draw a backdrop (the smooth gradients behind everything: sky, sun glow) at a
// quarter of the screen's size and stretch it smoothly over the screen, where
// blending a glow across every pixel would cost more than the rest of the frame.
#include <span>
#include <vector>

#include "platform/math.h"
#include "platform/sdl/atlas_pages.h"

namespace eng {

class RenderBatch {
 public:
  void clear();
  // Quads are kept to this many pixels across and down: those wholly off it are
  // dropped and upright ones cut at its edges, so no renderer scales pixels nobody sees.
  void setScreen(Vec2 size) { screen_ = size; }
  // Upright quads as rectangle copies from now on.
  void setCopyUpright(bool copy) { copyUpright_ = copy; }
  // Textured triangles cut into pieces small enough for SDL's software renderer,
  // whose texture lookup overflows, reading far outside the texture, across a
  // triangle whose area times the texture's side is large: a turned picture of
  // some 800 pixels is enough, at any window size.
  void setCutLargeTriangles(bool cut) { cutLargeTriangles_ = cut; }
  // Backdrops drawn small, in the screen's own pixel format (needed for the fast
  // smooth stretch); 0: backdrops are drawn like everything else.
  void setSmallBackdrop(Uint32 screenFormat) { backdropFormat_ = screenFormat; }
  // What is added between these two is the backdrop, drawn over `behind`.
  void beginBackdrop(SDL_Color behind);
  void endBackdrop();
  // Vertices are screen pixels, y down; indices count from this call's first vertex.
  void add(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices);
  // A four-cornered shape (corners in order around it), of which the patch covers
  // its part; the first corner is the patch's top-left.
  void quad(const TexturePatch& patch, const SDL_FPoint (&corners)[4], SDL_Color color);
  std::span<const SDL_Vertex> vertices() const { return vertices_; }
  // The texture of the run being built, null when there is none.
  SDL_Texture* lastTexture() const { return runs_.empty() ? nullptr : runs_.back().texture; }

  void draw(SDL_Renderer* renderer);
  // SDL_RenderGeometry and SDL_RenderCopy calls made by the last draw.
  int drawCalls() const { return drawCalls_; }

 private:
  struct Copy {
    SDL_Texture* texture;
    SDL_Rect from, to;
    SDL_RendererFlip flip;
    SDL_Color color;
  };
  // Geometry; the copy copies[firstVertex]; or where the backdrop begins or ends.
  enum class Kind { geometry, copy, backdropBegins, backdropEnds };
  struct Run {
    SDL_Texture* texture;
    int firstVertex, vertexCount, firstIndex, indexCount;
    Kind kind = Kind::geometry;
  };
  // A quarter across and down: a sixteenth of the pixels to blend, still smooth.
  static constexpr float kBackdropShrink = 4;
  void append(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices);
  void cutToScreen(SDL_Vertex (&v)[4], Vec2 texels, Vec2 min, Vec2 max) const;
  void addCopy(SDL_Texture* texture, const SDL_Vertex (&v)[4], Vec2 texels, SDL_Color color);
  static void drawCopy(SDL_Renderer* renderer, const Copy& c);
  void enterBackdrop(SDL_Renderer* renderer);
  bool openBackdrop(SDL_Renderer* renderer);
  void leaveBackdrop(SDL_Renderer* renderer);

  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Copy> copies_;
  std::vector<Run> runs_;
  int drawCalls_ = 0;
  Vec2 screen_{1e9f, 1e9f};
  bool copyUpright_ = false;
  bool cutLargeTriangles_ = false;
  std::vector<SDL_Vertex> pieces_;
  std::vector<int> pieceIndices_;
  Uint32 backdropFormat_ = 0;
  SDL_Color behind_{0, 0, 0, 255};
  TexturePtr backdrop_;
  bool addingBackdrop_ = false;  // its quads are kept in the backdrop's own pixels
  enum class Backdrop { none, small, scaledUp };
  Backdrop backdropState_ = Backdrop::none;
};

SDL_Color toSdl(Color c);

}  // namespace eng
