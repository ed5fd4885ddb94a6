// Draws the strata pattern pictures, one for each strata code that has a picture (36), each from
// its motif, and writes them as binary PBM files
// (96 x 1920 pixels, 1 in x 20 in at 96 pixels an inch, black on white).
//
//   make_patterns <folder>      writes <folder>/<CODE>.pbm (resources/patterns in the repo)
//
// Every picture is drawn as one tile that wraps at its edges and is then repeated over the whole
// picture, so a repeating pattern repeats exactly after its tile; a scattered pattern is one
// tile as large as the picture. Randomness comes from a fixed seed for each code, so every run
// writes the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "entry/strata_codes.h"

namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 1920;
constexpr int kSquareInch = 96 * 96;

using Mark = std::vector<std::pair<int, int>>;  // black pixels (dx, dy)

class Tile {
 public:
  Tile(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, 0) {}
  int w() const { return w_; }
  int h() const { return h_; }
  int Area() const { return w_ * h_; }
  bool Get(int x, int y) const { return px_[Index(x, y)] != 0; }
  void Set(int x, int y) {
    uint8_t& p = px_[Index(x, y)];
    black_ += !p;
    p = 1;
  }
  int Black() const { return black_; }
  void Put(const Mark& mark, int x, int y) {
    for (auto [dx, dy] : mark) Set(x + dx, y + dy);
  }
  // The mark and a one-pixel border around it are all white, so marks never touch.
  bool Free(const Mark& mark, int x, int y) const {
    for (auto [dx, dy] : mark)
      for (int ny = -1; ny <= 1; ++ny)
        for (int nx = -1; nx <= 1; ++nx)
          if (Get(x + dx + nx, y + dy + ny)) return false;
    return true;
  }
  void LineTo(int x0, int y0, int x1, int y1) {  // Bresenham, both ends drawn
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
    for (;;) {
      Set(x0, y0);
      if (x0 == x1 && y0 == y1) break;
      int e2 = 2 * err;
      if (e2 >= dy) err += dy, x0 += sx;
      if (e2 <= dx) err += dx, y0 += sy;
    }
  }

 private:
  size_t Index(int x, int y) const {
    x %= w_;
    y %= h_;
    if (x < 0) x += w_;
    if (y < 0) y += h_;
    return static_cast<size_t>(y) * w_ + x;
  }
  int w_, h_;
  std::vector<uint8_t> px_;
  int black_ = 0;
};

// splitmix64: small, fast and the same on every platform.
class Random {
 public:
  explicit Random(const std::string& seed) {
    state_ = 1469598103934665603ull;
    for (unsigned char c : seed) state_ = (state_ ^ c) * 1099511628211ull;
  }
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }

 private:
  uint64_t state_;
};

[[noreturn]] void Fail(const std::string& what) {
  std::cerr << "make_patterns: " << what << "\n";
  std::exit(1);
}

// Places `count` copies of marks drawn by `make` at free random places.
void Scatter(Tile& tile, Random& rng, int count, const std::function<Mark(Random&)>& make) {
  for (int placed = 0, tries = 0; placed < count; ++tries) {
    if (tries > 1000000) Fail("no room for the marks");
    Mark mark = make(rng);
    int x = rng.Below(tile.w()), y = rng.Below(tile.h());
    if (!tile.Free(mark, x, y)) continue;
    tile.Put(mark, x, y);
    ++placed;
  }
}

// Places marks until they hold `share` of the tile's pixels.
void ScatterToShare(Tile& tile, Random& rng, double share,
                    const std::function<Mark(Random&)>& make) {
  const int target = static_cast<int>(std::lround(share * tile.Area()));
  while (tile.Black() < target) Scatter(tile, rng, 1, make);
}

// Adds single dots, none touching another black pixel side by side, until the tile holds
// exactly `share` black pixels.
void DotsToShare(Tile& tile, Random& rng, double share) {
  const int target = static_cast<int>(std::lround(share * tile.Area()));
  int black = tile.Black();
  if (black > target) Fail("the marks alone are darker than the share of black");
  for (int tries = 0; black < target; ++tries) {
    if (tries > 10000000) Fail("no room for the dots");
    int x = rng.Below(tile.w()), y = rng.Below(tile.h());
    if (tile.Get(x, y) || tile.Get(x - 1, y) || tile.Get(x + 1, y) || tile.Get(x, y - 1) ||
        tile.Get(x, y + 1))
      continue;
    tile.Set(x, y);
    ++black;
  }
}

int PerTile(const Tile& tile, double perSquareInch) {
  return static_cast<int>(std::lround(perSquareInch * tile.Area() / kSquareInch));
}

// Two vertical strokes 8 pixels tall, 3 pixels apart, crossed by two 8-pixel bars.
Mark Hash() {
  Mark m;
  for (int i = 0; i < 8; ++i) m.insert(m.end(), {{2, i}, {5, i}});
  for (int i = 0; i < 8; ++i)
    if (i != 2 && i != 5) m.insert(m.end(), {{i, 2}, {i, 5}});
  return m;
}

// A 9-pixel bar over a 7-pixel stem.
Mark TMark() {
  Mark m;
  for (int i = 0; i < 9; ++i) m.push_back({i, 0});
  for (int i = 1; i < 8; ++i) m.push_back({4, i});
  return m;
}

// The outline of an ellipse filling a w x h box.
Mark Ring(int w, int h) {
  auto inside = [&](int i, int j) {
    if (i < 0 || j < 0 || i >= w || j >= h) return false;
    double u = (i + 0.5 - w / 2.0) / (w / 2.0), v = (j + 0.5 - h / 2.0) / (h / 2.0);
    return u * u + v * v <= 1.0001;
  };
  Mark m;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (inside(i, j) &&
          (!inside(i - 1, j) || !inside(i + 1, j) || !inside(i, j - 1) || !inside(i, j + 1)))
        m.push_back({i, j});
  return m;
}

// Pebbles: mostly small rings, now and then a larger oval, 3 to 7 pixels across.
Mark Pebble(Random& rng) {
  int roll = rng.Below(10);
  if (roll < 6) return Ring(3, 3);
  if (roll < 8) return rng.Below(2) ? Ring(4, 3) : Ring(3, 4);
  if (roll < 9) return Ring(5, 4);
  return rng.Below(2) ? Ring(7, 4) : Ring(5, 5);
}

// Dots of a silty sand: single, in pairs and in small clusters.
Mark DotCluster(Random& rng) {
  int roll = rng.Below(10);
  if (roll < 6) return {{0, 0}};
  if (roll < 8) return {{0, 0}, {1, 1}};
  if (roll < 9) return {{0, 0}, {2, 0}, {1, 1}};
  return {{0, 0}, {1, 0}};
}

using Drawer = std::function<Tile()>;

struct Pattern {
  const char* code;
  int repeatX, repeatY;  // 0: scattered
  double black;          // share of black pixels
  Drawer draw;
};

Tile Scattered(const std::string& code, double black,
               const std::vector<std::pair<double, Mark>>& marksPerSquareInch) {
  Tile t(kWidth, kHeight);
  Random rng(code);
  for (const auto& [density, mark] : marksPerSquareInch) {
    const Mark& shape = mark;  // clang 14 cannot capture a structured binding
    Scatter(t, rng, PerTile(t, density), [&](Random&) { return shape; });
  }
  DotsToShare(t, rng, black);
  return t;
}

Tile DottedTile(const std::string& code, int w, int h, double black) {
  Tile t(w, h);
  Random rng(code);
  DotsToShare(t, rng, black);
  return t;
}

Tile Gravel(const std::string& code, int w, int h, double pebbles, double black) {
  Tile t(w, h);
  Random rng(code);
  ScatterToShare(t, rng, pebbles, Pebble);
  DotsToShare(t, rng, black);
  return t;
}

Tile Function(int w, int h, const std::function<bool(int, int)>& black) {
  Tile t(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (black(x, y)) t.Set(x, y);
  return t;
}

// Bricks: a line every 8 rows; each course's joints 16 apart, the next course's shifted 8.
// slant: how far a joint runs to the left over its 7 rows.
Tile Bricks(int w, int slant) {
  Tile t(w, 16);
  for (int x = 0; x < w; ++x) t.Set(x, 0), t.Set(x, 8);
  for (int course = 0; course < 2; ++course)
    for (int joint = course * 8; joint < w; joint += 16)
      for (int r = 0; r < 7; ++r)
        t.Set(joint - static_cast<int>(std::lround(slant * r / 6.0)), course * 8 + 1 + r);
  return t;
}

// A tilde 11 pixels long and 4 tall.
Mark Tilde() {
  const int heights[11] = {1, 0, 0, 1, 2, 2, 3, 3, 3, 2, 1};
  Mark m;
  for (int x = 0; x < 11; ++x) m.push_back({x, heights[x]});
  m.insert(m.end(), {{3, 2}, {5, 3}, {9, 1}});  // thicken the steep parts
  return m;
}

// An open triangle about s pixels across, pointing up, down, left or right.
void Triangle(Tile& t, int x, int y, int s, int facing) {
  int a = s - 1, half = a / 2;
  std::pair<int, int> p[3];
  switch (facing) {
    case 0:
      p[0] = {half, 0}, p[1] = {0, a}, p[2] = {a, a};
      break;
    case 1:
      p[0] = {0, 0}, p[1] = {a, 0}, p[2] = {half, a};
      break;
    case 2:
      p[0] = {0, half}, p[1] = {a, 0}, p[2] = {a, a};
      break;
    default:
      p[0] = {0, 0}, p[1] = {0, a}, p[2] = {a, half};
      break;
  }
  for (int i = 0; i < 3; ++i)
    t.LineTo(x + p[i].first, y + p[i].second, x + p[(i + 1) % 3].first, y + p[(i + 1) % 3].second);
}

Tile Conglomerate() {
  Tile t(95, 24);
  Random rng("CG");
  for (int band = 0; band < 2; ++band) {
    const int count = 7, top = band * 12;
    for (int i = 0; i < count; ++i) {
      int s = 4 + rng.Below(4);
      int x = i * 95 / count + band * 6 + rng.Below(3);
      int y = top + (7 - s) / 2 + rng.Below(2);
      Triangle(t, x, y, s, rng.Below(4));
    }
    for (int x = 0; x + 5 < 95; x += 6) t.Set(x + band * 3, top + 9);
  }
  return t;
}

// Rows of arches and troughs about 12 pixels wide joined by slanting strokes; each row drifts
// one pixel sideways from the one above. The waves stretch and squeeze a little across the
// tile, so that it repeats after its 96 pixels and not after every fourth of them. Rows
// alternate 6 and 7 pixels apart, 38 rows a tile.
Tile Waves() {
  Tile t(96, 247);
  int base = 3;
  for (int row = 0; row < 38; ++row) {
    auto height = [&](int x) {
      const double u = 2 * std::numbers::pi * (x + row) / 96.0;
      return static_cast<int>(std::lround(2.4 * std::sin(4 * u + 0.6 * std::sin(u))));
    };
    for (int x = 0; x < 96; ++x) {
      int h0 = height(x), h1 = height(x + 1);
      t.Set(x, base + h0);
      // a step of two rows or more would break the stroke: close it
      for (int h = std::min(h0, h1) + 1; h < std::max(h0, h1); ++h) t.Set(x, base + h);
    }
    base += row % 2 ? 7 : 6;
  }
  return t;
}

// clang-format off
std::vector<Pattern> Patterns() {
  return {
      {"TS", 0, 0, 0.12, [] { return Scattered("TS", 0.12, {{20, TMark()}}); }},
      {"CL", 91, 42, 0.125,
       [] {
         Tile t(91, 42);
         Random rng("CL");
         Scatter(t, rng, 17, [](Random&) { return Hash(); });
         return t;
       }},
      {"SLCL", 0, 0, 0.18, [] { return Scattered("SLCL", 0.18, {{20, Hash()}}); }},
      {"SACL", 0, 0, 0.14, [] { return Scattered("SACL", 0.14, {{20, Hash()}}); }},
      {"SL", 48, 48, 0.14, [] { return DottedTile("SL", 48, 48, 0.14); }},
      {"CLSL", 0, 0, 0.17, [] { return Scattered("CLSL", 0.17, {{10, Hash()}}); }},
      {"SASL", 48, 48, 0.12, [] { return DottedTile("SASL", 48, 48, 0.12); }},
      {"OTH1", 4, 4, 0.25, [] { return Function(4, 4, [](int x, int y) { return (x + y) % 4 == 0; }); }},
      {"OTH2", 4, 4, 0.25, [] { return Function(4, 4, [](int x, int y) { return (x - y + 4) % 4 == 0; }); }},
      {"SA", 48, 66, 0.09, [] { return DottedTile("SA", 48, 66, 0.09); }},
      {"CLSA", 0, 0, 0.12, [] { return Scattered("CLSA", 0.12, {{10, Hash()}}); }},
      {"SLSA", 0, 0, 0.12,
       [] {
         Tile t(kWidth, kHeight);
         Random rng("SLSA");
         ScatterToShare(t, rng, 0.12, DotCluster);
         return t;
       }},
      {"GR", 0, 0, 0.13, [] { return Gravel("GR", kWidth, kHeight, 0.11, 0.13); }},
      {"SLGR", 48, 41, 0.18, [] { return Gravel("SLGR", 48, 41, 0.11, 0.18); }},
      {"SAGR", 96, 41, 0.14, [] { return Gravel("SAGR", 96, 41, 0.10, 0.14); }},
      {"OTH3", 6, 6, 0.28,
       [] { return Function(6, 6, [](int x, int y) { return (x + y) % 6 == 0 || (x - y + 6) % 6 == 0; }); }},
      {"OTH4", 96, 247, 0.16, Waves},
      {"OTH5", 1, 1, 0.0, [] { return Tile(1, 1); }},
      {"MDST", 91, 7, 0.15,
       [] {
         Tile t(91, 7);
         for (int i = 0; i < 7; ++i) t.Put(Tilde(), i * 13, i % 2 ? 3 : 0);
         return t;
       }},
      {"CLST", 12, 12, 0.19,
       [] {
         Tile t(12, 12);
         t.Put(Hash(), 0, 0);
         return t;
       }},
      {"SLST", 3, 3, 0.11, [] { return Function(3, 3, [](int x, int y) { return x == 0 && y == 0; }); }},
      {"SS", 6, 6, 0.03, [] { return Function(6, 6, [](int x, int y) { return x == 0 && y == 0; }); }},
      {"SHSS", 24, 24, 0.06,
       [] {
         Tile t(24, 24);
         for (int y = 0; y < 24; y += 6) {
           bool dashed = y % 12 == 6;
           int dashAt = y == 6 ? 0 : 12;
           for (int x = 0; x < 24; x += 6)
             if (!dashed || (x != dashAt && x != dashAt + 6)) t.Set(x, y);
           if (dashed)
             for (int x = 0; x < 11; ++x) t.Set(dashAt + x, y);
         }
         return t;
       }},
      {"SH", 1, 3, 0.33, [] { return Function(1, 3, [](int, int y) { return y == 0; }); }},
      {"SLSH", 3, 6, 0.22, [] { return Function(3, 6, [](int x, int y) { return y == 0 || (y == 3 && x == 1); }); }},
      {"SSH", 6, 6, 0.19, [] { return Function(6, 6, [](int x, int y) { return y == 0 || (y == 3 && x == 3); }); }},
      {"CG", 95, 24, 0.10, Conglomerate},
      {"CO", 1, 1, 1.0, [] { return Function(1, 1, [](int, int) { return true; }); }},
      {"PEAT", 2, 2, 0.5, [] { return Function(2, 2, [](int x, int y) { return (x + y) % 2 == 0; }); }},
      {"EVP", 17, 15, 0.07,
       [] {
         Tile t(17, 15);
         const int squiggle[9] = {8, 9, 8, 7, 8, 9, 8, 7, 8};
         for (int r = 0; r < 9; ++r) t.Set(squiggle[r], 1 + r);
         for (int x = 4; x < 13; ++x) t.Set(x, 12);
         return t;
       }},
      {"DS", 16, 16, 0.18, [] { return Bricks(16, 2); }},
      {"LS", 16, 16, 0.18, [] { return Bricks(16, 0); }},
      {"SHLS", 48, 16, 0.23,
       [] {
         Tile t = Bricks(48, 0);
         const int nudge[3] = {0, 1, -1};  // a hand-drawn look: no two neighbours alike
         for (int course = 0; course < 2; ++course)
           for (int brick = 0; brick < 3; ++brick) {
             int middle = course * 8 + brick * 16 + 8 + nudge[(brick + course) % 3];
             for (int x = -3; x <= 3; ++x) t.Set(middle + x, course * 8 + 4);
           }
         return t;
       }},
      {"SLS", 16, 16, 0.20,
       [] {
         Tile t = Bricks(16, 0);
         for (int course = 0; course < 2; ++course) {
           int middle = course * 8 + 8;
           t.Set(middle - 3, course * 8 + 4);
           t.Set(middle + 3, course * 8 + 4);
         }
         return t;
       }},
      {"IG", 10, 20, 0.13,
       [] {
         Tile t(10, 20);
         for (int row = 0; row < 2; ++row) {
           int cx = 3 + row * 5, cy = 3 + row * 10;
           for (int d = -3; d <= 3; ++d) t.Set(cx + d, cy), t.Set(cx, cy + d);
         }
         return t;
       }},
      {"META", 6, 54, 0.17,
       [] {
         return Function(6, 54, [](int x, int y) {
           int offset = static_cast<int>(std::lround(2.5 - 2.5 * std::cos(2 * std::numbers::pi * y / 54.0)));
           return x == offset;
         });
       }},
  };
}
// clang-format on

void WritePbm(const std::string& path, const Tile& tile) {
  std::string bytes = "P4\n" + std::to_string(kWidth) + " " + std::to_string(kHeight) + "\n";
  for (int y = 0; y < kHeight; ++y)
    for (int x0 = 0; x0 < kWidth; x0 += 8) {
      unsigned char b = 0;
      for (int i = 0; i < 8; ++i)
        if (tile.Get(x0 + i, y)) b |= static_cast<unsigned char>(0x80 >> i);
      bytes += static_cast<char>(b);
    }
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) Fail("cannot write " + temporary);
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) Fail("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_patterns <folder>\n";
    return 2;
  }
  const std::string folder = argv[1];
  // The codes come from the strata codes; this file holds only how each picture is drawn.
  const std::vector<Pattern> patterns = Patterns();
  const std::vector<const entry::StrataCode*> codes = entry::PictureCodes();
  if (patterns.size() != codes.size())
    Fail("the drawings are not one for each strata code that has a picture");
  for (const entry::StrataCode* code : codes) {
    auto drawing = std::find_if(patterns.begin(), patterns.end(), [&](const Pattern& p) {
      return std::string_view(p.code) == code->code;
    });
    if (drawing == patterns.end()) Fail(std::string(code->code) + ": no drawing for its picture");
    const Pattern& p = *drawing;
    Tile tile = p.draw();
    if (p.repeatX && (tile.w() != p.repeatX || tile.h() != p.repeatY))
      Fail(std::string(p.code) + ": the tile is not the size of the repeat");
    long black = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) black += tile.Get(x, y);
    double share = static_cast<double>(black) / (kWidth * kHeight);
    std::printf("%-5s %5.2f %% black (%5.2f %% wanted)\n", p.code, share * 100, p.black * 100);
    WritePbm(folder + "/" + p.code + ".pbm", tile);
  }
  return 0;
}
