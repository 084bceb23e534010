#include "platform/svg_size.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <utility>

#include "platform/number_text.h"

namespace eng {
namespace {

// Where `name="value"` lies in the tag, whole, and its quoted value; a match must
// start an attribute so "stroke-width" is never taken for "width".
struct Attribute {
  std::size_t start, length;
  std::string_view value;
};

std::optional<Attribute> findAttribute(std::string_view tag, std::string_view name) {
  for (auto at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    auto rest = tag.substr(at + name.size());
    auto eq = rest.find_first_not_of(" \t\r\n");
    if (eq == std::string_view::npos || rest[eq] != '=') continue;
    auto quote = rest.find_first_of("\"'", eq);
    if (quote == std::string_view::npos) return std::nullopt;
    auto end = rest.find(rest[quote], quote + 1);
    if (end == std::string_view::npos) return std::nullopt;
    return Attribute{at, name.size() + end + 1, rest.substr(quote + 1, end - quote - 1)};
  }
  return std::nullopt;
}

std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
  auto found = findAttribute(tag, name);
  return found ? std::optional{found->value} : std::nullopt;
}

// The root element's opening tag, without its closing '>'.
std::optional<std::pair<std::size_t, std::size_t>> rootTag(std::string_view text) {
  auto open = text.find("<svg");
  if (open == std::string_view::npos) return std::nullopt;
  auto close = text.find('>', open);
  if (close == std::string_view::npos) return std::nullopt;
  if (close > open && text[close - 1] == '/') --close;  // an empty <svg/>
  return std::pair{open, close - open};
}

// Reads the next number, skipping separators; units after it are ignored.
std::optional<float> number(std::string_view& s) {
  auto start = s.find_first_not_of(" ,\t\r\n");
  if (start == std::string_view::npos) return std::nullopt;
  float v = 0;
  auto [end, ec] = readNumber(s.data() + start, s.data() + s.size(), v);
  if (ec != std::errc()) return std::nullopt;
  s.remove_prefix(static_cast<std::size_t>(end - s.data()));
  return v;
}

// A side outside this range cannot be drawn: nothing to see below it, no texture above it.
constexpr float kMinSide = 1, kMaxSide = 16384;

bool drawable(std::optional<float> w, std::optional<float> h) {
  auto side = [](std::optional<float> v) { return v && *v >= kMinSide && *v <= kMaxSide; };
  return side(w) && side(h);
}

}  // namespace

std::optional<Vec2> svgPixelSize(std::string_view text) {
  auto root = rootTag(text);
  if (!root) return std::nullopt;
  std::string_view tag = text.substr(root->first, root->second);

  auto w = attribute(tag, "width"), h = attribute(tag, "height");
  // A stated size decides, even an impossible one: the viewBox only stands in when it is missing.
  if (w && h && w->find('%') == std::string_view::npos && h->find('%') == std::string_view::npos) {
    auto x = number(*w), y = number(*h);
    if (drawable(x, y)) return Vec2{*x, *y};
    return std::nullopt;
  }
  if (auto box = attribute(tag, "viewBox")) {
    auto minX = number(*box), minY = number(*box), x = number(*box), y = number(*box);
    if (minX && minY && drawable(x, y)) return Vec2{*x, *y};
  }
  return std::nullopt;
}

std::optional<Insets> svgFrame(std::string_view text) {
  auto size = svgPixelSize(text);
  if (!size) return std::nullopt;
  const auto root = rootTag(text);
  auto value = attribute(text.substr(root->first, root->second), "data-frame");
  if (!value) return Insets{};
  float sides[4];
  for (float& side : sides) {
    auto v = number(*value);
    if (!v || !(*v >= 0)) return std::nullopt;
    side = *v;
  }
  if (value->find_first_not_of(" \t\r\n") != std::string_view::npos) return std::nullopt;
  const Insets frame{sides[0], sides[1], sides[2], sides[3]};
  if (!(frame.left + frame.right < size->x && frame.top + frame.bottom < size->y)) return std::nullopt;
  return frame;
}

std::optional<std::string> readSvgText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::optional<std::string> stretchedSvg(std::string_view text, int width, int height) {
  auto size = svgPixelSize(text);
  auto root = rootTag(text);
  if (!size || !root) return std::nullopt;
  std::string tag(text.substr(root->first, root->second));
  const bool boxed = findAttribute(tag, "viewBox").has_value();
  for (const char* name : {"width", "height", "preserveAspectRatio"})
    while (auto found = findAttribute(tag, name)) tag.erase(found->start, found->length);
  // The picture's own units stay as the size declared them; only the pixels change.
  if (!boxed) tag += " viewBox=\"0 0 " + std::to_string(size->x) + " " + std::to_string(size->y) + "\"";
  tag +=
      " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" preserveAspectRatio=\"none\"";
  std::string out(text.substr(0, root->first));
  out += tag;
  out += text.substr(root->first + root->second);
  return out;
}

}  // namespace eng
