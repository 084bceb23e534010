// Cuts an area out of a screenshot, or lays screenshots out in a grid, for the
// pictures in docs/screenshots/ that are more than one frame of the game.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Picture = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr const char* kUsage =
    "Usage: picture-compose crop IN.png X,Y,W,H OUT.png\n"
    "       picture-compose grid COLUMNS GAP OUT.png IN.png...   (white between the cells)\n";

// The surface travels with its deleter, so a picture already loaded is freed when a later one
// throws.
Picture load(const std::string& file) {
  Picture p(IMG_Load(file.c_str()), SDL_FreeSurface);
  if (!p) throw std::runtime_error(file + ": " + IMG_GetError());
  // Copied as they are, never blended over what lies beneath.
  SDL_SetSurfaceBlendMode(p.get(), SDL_BLENDMODE_NONE);
  return p;
}

// A new surface starts out black, so the fill is what makes the gaps and the unused cells of a
// grid white.
Picture blank(int w, int h) {
  Picture p(SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
  if (!p) throw std::runtime_error(SDL_GetError());
  SDL_FillRect(p.get(), nullptr, SDL_MapRGB(p->format, 255, 255, 255));
  return p;
}

void save(const Picture& p, const std::string& file) {
  if (IMG_SavePNG(p.get(), file.c_str()) != 0) throw std::runtime_error(file + ": " + IMG_GetError());
}

// Takes the whole text or nothing: std::stoi stops quietly at the first character it can't use, so
// "12px" leaves end at 2, short of the size, and is refused. Zero passes, as a gap may be none.
// Empty or too large text makes std::stoi itself throw.
int number(const std::string& text) {
  std::size_t end = 0;
  const int n = std::stoi(text, &end);
  if (end != text.size() || n < 0) throw std::invalid_argument("not a count of pixels: " + text);
  return n;
}

void crop(const std::string& in, const std::string& area, const std::string& out) {
  SDL_Rect r{};
  char rest = 0;
  // The last %c catches whatever follows the fourth number: "0,0,64,32" fills four fields, while
  // "0,0,64,32x" fills five and is refused.
  if (std::sscanf(area.c_str(), "%d,%d,%d,%d%c", &r.x, &r.y, &r.w, &r.h, &rest) != 4 || r.w <= 0 || r.h <= 0)
    throw std::invalid_argument("the area is X,Y,W,H: " + area);
  const Picture from = load(in);
  // Tested before the copy because a blit clips silently, which would leave white strips in the
  // output in place of an error.
  if (r.x < 0 || r.y < 0 || r.x + r.w > from->w || r.y + r.h > from->h)
    throw std::invalid_argument(in + " is " + std::to_string(from->w) + "x" + std::to_string(from->h) +
                                ", too small for " + area);
  const Picture kept = blank(r.w, r.h);
  SDL_BlitSurface(from.get(), &r, kept.get(), nullptr);
  save(kept, out);
}

void grid(int columns, int gap, const std::string& out, const std::vector<std::string>& ins) {
  std::vector<Picture> cells;
  for (const std::string& in : ins) cells.push_back(load(in));
  const int w = cells.front()->w, h = cells.front()->h;
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (cells[i]->w != w || cells[i]->h != h) throw std::invalid_argument(ins[i] + " is not the size of " + ins[0]);
  // Rounds up: 7 pictures in 3 columns make (7 + 2) / 3 = 3 rows, the last with two cells left
  // white.
  const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
  const Picture sheet = blank(columns * w + (columns - 1) * gap, rows * h + (rows - 1) * gap);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    // Made anew for each cell, since the blit writes the clipped rectangle back into it. With 3
    // columns, picture 4 lands in column 1, row 1.
    SDL_Rect at{col * (w + gap), row * (h + gap), w, h};
    SDL_BlitSurface(cells[i].get(), nullptr, sheet.get(), &at);
  }
  save(sheet, out);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() == 4 && args[0] == "crop") {
      crop(args[1], args[2], args[3]);
    } else if (args.size() >= 5 && args[0] == "grid" && number(args[1]) > 0) {
      // The tests above keep columns over zero, by which grid divides, and leave at least one
      // input, whose size grid takes as the measure.
      grid(number(args[1]), number(args[2]), args[3], {args.begin() + 4, args.end()});
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "picture-compose: %s\n", e.what());
    return 1;
  }
  return 0;
}
