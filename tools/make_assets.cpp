// Makes every picture and sound of The Brambix Game! from the drawings and note lists below.
//
//   brambix_make_assets <assets-dir> <builtin-pictures-dir>
//
// The output is the same, byte for byte, on every run: pictures come from pixel grids and
// integer shapes, sounds from note lists, our own sine and exp2 (not the maths library, whose
// last bits differ between machines) and a fixed-seed noise generator.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// ---------------------------------------------------------------------------------------------
// Pictures
// ---------------------------------------------------------------------------------------------

struct Rgb {
  std::uint8_t r, g, b;
};

// One character per colour, shared by every drawing so that all pictures keep one look.
struct PaletteEntry {
  char key;
  Rgb colour;
};
constexpr PaletteEntry kPalette[] = {
    {'.', {255, 255, 255}},  // background
    {'W', {255, 255, 255}},  // white paint
    {'K', {0, 0, 0}},        // black
    {'L', {255, 204, 120}},  // box: light top and left edge
    {'O', {246, 150, 30}},   // box: orange
    {'D', {178, 78, 6}},     // box: dark orange question mark
    {'E', {128, 52, 6}},     // box: darker right and bottom edge
    {'k', {34, 18, 8}},      // opened box: shadowed inside
    {'m', {78, 40, 16}},     // opened box: inside
    {'Y', {255, 222, 40}},   // yellow
    {'y', {204, 144, 0}},    // gold outline and shading
    {'h', {255, 248, 180}},  // pale yellow shine
    {'B', {40, 96, 222}},    // blue
    {'b', {14, 36, 130}},    // dark blue
    {'l', {130, 176, 255}},  // light blue
    {'G', {196, 196, 204}},  // light grey shading
    {'g', {110, 110, 120}},  // dark grey
    {'N', {150, 88, 38}},    // brown
    {'n', {80, 42, 14}},     // dark brown
    {'T', {238, 200, 146}},  // tan
    {'R', {214, 40, 40}},    // red
    {'M', {255, 0, 255}},    // magenta (logo border)
    {'c', {116, 64, 24}},    // logo brown
};

Rgb colourOf(char key) {
  for (const PaletteEntry& entry : kPalette)
    if (entry.key == key) return entry.colour;
  throw std::runtime_error(std::string("no colour for the pixel key '") + key + "'");
}

class Picture {
 public:
  Picture(int width, int height, Rgb fill = colourOf('.'))
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

  int width() const { return width_; }
  int height() const { return height_; }
  Rgb at(int x, int y) const { return pixels_[index(x, y)]; }

  // Drawing off the edge is clipped, so shapes need not care about the canvas size.
  void set(int x, int y, Rgb colour) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[index(x, y)] = colour;
  }

  void paste(const Picture& other, int left, int top) {
    for (int y = 0; y < other.height(); ++y)
      for (int x = 0; x < other.width(); ++x) set(left + x, top + y, other.at(x, y));
  }

  Picture scaled(int factor) const {
    Picture big(width_ * factor, height_ * factor);
    for (int y = 0; y < big.height(); ++y)
      for (int x = 0; x < big.width(); ++x) big.set(x, y, at(x / factor, y / factor));
    return big;
  }

 private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

  int width_, height_;
  std::vector<Rgb> pixels_;
};

using Grid = std::span<const std::string_view>;

// Swaps one palette key for another while drawing, so one drawing serves in two colourings.
struct Recolour {
  char from, to;
};

Picture fromGrid(Grid rows, std::span<const Recolour> recolours = {}) {
  Picture picture(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (int y = 0; y < picture.height(); ++y) {
    if (rows[y].size() != rows.front().size()) throw std::runtime_error("a pixel grid has rows of unequal length");
    for (int x = 0; x < picture.width(); ++x) {
      char key = rows[y][x];
      for (const Recolour& swap : recolours)
        if (swap.from == key) key = swap.to;
      picture.set(x, y, colourOf(key));
    }
  }
  return picture;
}

// The 16 x 16 drawings: each box picture, and each item in the size of the help page's strip.

constexpr std::string_view kClosedBox[] = {
    "LLLLLLLLLLLLLLLE",
    "LOOOOOOOOOOOOOOE",
    "LOKOOOOOOOOOOKOE",
    "LOOOOODDDDOOOOOE",
    "LOOOODDKKDDOOOOE",
    "LOOOODDKODDKOOOE",
    "LOOOOOKKODDKOOOE",
    "LOOOOOOODDKKOOOE",
    "LOOOOOODDKKOOOOE",
    "LOOOOOODDKOOOOOE",
    "LOOOOOOOKKOOOOOE",
    "LOOOOOODDOOOOOOE",
    "LOOOOOODDKOOOOOE",
    "LOKOOOOOKKOOOKOE",
    "LOOOOOOOOOOOOOOE",
    "EEEEEEEEEEEEEEEE",
};

constexpr std::string_view kOpenedBox[] = {
    "LLLLLLLLLLLLLLLE",
    "LOOOOOOOOOOOOOOE",
    "LOkkkkkkkkkkkkOE",
    "LOkkkkkkkkkkkkOE",
    "LOkkmmmmmmmmmmOE",
    "LOkkmmmmmmmmmmOE",
    "LOkkmmmmmmmmmmOE",
    "LOkkmmmmmmmmmmOE",
    "LOkkmmmmmmmmmmOE",
    "LOkkmmmmmmmmmmOE",
    "LOkkmmmmmmmmmmOE",
    "LOkkmmmmmmmmmmOE",
    "LOkkmmmmmmmmmmOE",
    "LOkkmmmmmmmmmmOE",
    "LOOOOOOOOOOOOOOE",
    "EEEEEEEEEEEEEEEE",
};

constexpr std::string_view kStar[] = {
    ".......yy.......",
    "......yYYy......",
    "......yhYy......",
    ".....yhYYYy.....",
    "..yyyyhYYYyyyy..",
    "yyhhhYYYYYYYYYyy",
    "yYYYYYYYYYYYYYYy",
    ".yYYYYKYYKYYYYy.",
    "..yYYYKYYKYYYy..",
    "...yYYYYYYYYy...",
    "...yYYYYYYYYy...",
    "...yYYYYYYYYy...",
    "..yYYYYyyYYYYy..",
    "..yYYYy..yYYYy..",
    ".yYYyy....yyYYy.",
    ".yyy........yyy.",
};

constexpr std::string_view kPow[] = {
    "bbbbbbbbbbbbbbbb",
    "bllllllllllllllb",
    "blBBBBBBBBBBBBBb",
    "blBBBBBBBBBBBBBb",
    "bBBBBBBBBBBBBBBb",
    "bWWWBWWWBWBBBWBb",
    "bWBWBWBWBWBBBWBb",
    "bWWWBWBWBWBWBWBb",
    "bWBBBWBWBWWBWWBb",
    "bWBBBWWWBWBBBWBb",
    "bBBBBBBBBBBBBBBb",
    "bBBBBBBBBBBBBBBb",
    "bBBBBBBBBBBBBBBb",
    "bBBBBBBBBBBBBBBb",
    "bbBBBBBBBBBBBBbb",
    "bbbbbbbbbbbbbbbb",
};

constexpr std::string_view kSmile[] = {
    ".....KKKKKK.....",
    "...KKYYYYYYKK...",
    "..KhhYYYYYYYYK..",
    ".KhhYYYYYYYYYYK.",
    ".KhYYYKYYKYYYYK.",
    "KYYYYYKYYKYYYYyK",
    "KYYYYYKYYKYYYYyK",
    "KYYYYYYYYYYYYYyK",
    "KYYYYYYYYYYYYYyK",
    "KYYKYYYYYYYYKYyK",
    "KYYYKYYYYYYKYYyK",
    ".KYYYKKKKKKYYyK.",
    ".KYYYYYYYYYYYyK.",
    "..KYYYYYYYYyyK..",
    "...KKyyyyyyKK...",
    ".....KKKKKK.....",
};

constexpr std::string_view kEye[] = {
    "................",
    "................",
    "................",
    ".....KKKKKK.....",
    "...KKWWWWWWKK...",
    "..KWWWbbbbWWWK..",
    ".KWWWbBBWBbWWWK.",
    "KWRWWbBKKBbWWRWK",
    "KWWRWbBKKBbWRWWK",
    ".KWWWbBBBBbWWWK.",
    "..KGWWbbbbWWGK..",
    "...KKGGGGGGKK...",
    ".....KKKKKK.....",
    "................",
    "................",
    "................",
};

constexpr std::string_view kSkull[] = {
    "................",
    ".....KKKKKK.....",
    "...KKWWWWWWKK...",
    "..KWWWWWWWWWWK..",
    ".KWWWWWWWWWWWGK.",
    ".KWWWWWWWWWWWGK.",
    "KWWKKKWWWWKKKWGK",
    "KWKKKKKWWKKKKKGK",
    "KWKKKKKWWKKKKKGK",
    "KWWKKKWWWWKKKWGK",
    ".KWWWWWKKWWWWGK.",
    "..KGWWKKKKWWGK..",
    "...KWWWWWWWGK...",
    "...KWKWKWKWGK...",
    "....KKKKKKKK....",
    "................",
};

// Our goomba: a grumpy little mushroom, spotted cap, frowning face on its stalk, stubby boots.
constexpr std::string_view kGoomba[] = {
    ".....nnnnnn.....",
    "...nnNNNNNNnn...",
    "..nNNTTNNNNNNn..",
    ".nNNTTTNNNNTTNn.",
    ".nNNNTNNNNNTTNn.",
    "nNNNNNNNNNNNNNNn",
    "nnnnnnnnnnnnnnnn",
    "...nTTTTTTTTn...",
    "...nnnTTTTnnn...",
    "...nTnnTTnnTn...",
    "...nTTKTTKTTn...",
    "...nTTTTTTTTn...",
    "...nTTnnnnTTn...",
    "...nTnTTTTnTn...",
    "...nnnnnnnnnn...",
    "..nnnn....nnnn..",
};

// The star on the menu is the item star in orange, its eyes dark orange.
constexpr Recolour kOrangeStar[] = {{'Y', 'O'}, {'h', 'L'}, {'y', 'E'}, {'K', 'D'}};

Picture closedBox() { return fromGrid(kClosedBox); }

// An item's reveal picture: its 16 x 16 drawing three times as big, on a white 49 x 49 card.
Picture revealCard(Grid drawing) {
  Picture card(49, 49);
  Picture big = fromGrid(drawing).scaled(3);
  card.paste(big, (card.width() - big.width()) / 2, (card.height() - big.height()) / 2);
  return card;
}

Picture starOnBox() {
  Picture picture(32, 64);
  picture.paste(fromGrid(kStar, kOrangeStar).scaled(2), 0, 0);
  picture.paste(closedBox().scaled(2), 0, 32);
  return picture;
}

// Seven icons from the top, 25 pixels apart, each beside its line on the items help page.
Picture itemStrip() {
  const Grid icons[] = {kStar, kPow, kSmile, kEye, kSkull, kClosedBox, kGoomba};
  Picture strip(18, 171);
  int top = 0;
  for (Grid icon : icons) {
    strip.paste(fromGrid(icon), 1, top);
    top += 25;
  }
  return strip;
}

// Shapes for the studio logo. Every test is made on pixel centres in doubled integer
// coordinates, so no rounding decides a pixel.

struct Point {
  int x, y;
};

void fillPolygon(Picture& picture, std::initializer_list<Point> corners, Rgb colour) {
  const std::vector<Point> p(corners);
  for (int y = 0; y < picture.height(); ++y) {
    const std::int64_t py = 2 * y + 1;
    for (int x = 0; x < picture.width(); ++x) {
      const std::int64_t px = 2 * x + 1;
      bool inside = false;
      for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        const std::int64_t ax = 2 * p[j].x, ay = 2 * p[j].y, bx = 2 * p[i].x, by = 2 * p[i].y;
        if ((ay > py) == (by > py)) continue;
        // Is the edge's crossing of this row right of the pixel? (py is odd, ay and by even.)
        const std::int64_t lhs = (px - ax) * (by - ay), rhs = (py - ay) * (bx - ax);
        if (by > ay ? lhs < rhs : lhs > rhs) inside = !inside;
      }
      if (inside) picture.set(x, y, colour);
    }
  }
}

// An ellipse with radius `along` in the direction `axis` and `across` at right angles to it.
void fillEllipse(Picture& picture, Point centre, int along, int across, Rgb colour, Point axis = {1, 0}) {
  const std::int64_t lengthSquared = std::int64_t{axis.x} * axis.x + std::int64_t{axis.y} * axis.y;
  const std::int64_t a2 = std::int64_t{along} * along, b2 = std::int64_t{across} * across;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const std::int64_t dx = 2 * x + 1 - 2 * centre.x, dy = 2 * y + 1 - 2 * centre.y;
      const std::int64_t u = dx * axis.x + dy * axis.y, v = dy * axis.x - dx * axis.y;
      if (u * u * b2 + v * v * a2 <= 4 * a2 * b2 * lengthSquared) picture.set(x, y, colour);
    }
  }
}

void fillDisc(Picture& picture, Point centre, int radius, Rgb colour) {
  fillEllipse(picture, centre, radius, radius, colour);
}

// A round-ended stroke: discs stamped along the line's pixels.
void drawLine(Picture& picture, Point from, Point to, int radius, Rgb colour) {
  const int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
  const int stepX = from.x < to.x ? 1 : -1, stepY = from.y < to.y ? 1 : -1;
  int error = dx + dy;
  for (Point p = from;;) {
    for (int y = -radius; y <= radius; ++y)
      for (int x = -radius; x <= radius; ++x)
        if (x * x + y * y <= radius * radius + radius) picture.set(p.x + x, p.y + y, colour);
    if (p.x == to.x && p.y == to.y) break;
    const int twice = 2 * error;
    if (twice >= dy) error += dy, p.x += stepX;
    if (twice <= dx) error += dx, p.y += stepY;
  }
}

void drawPath(Picture& picture, std::initializer_list<Point> points, int radius, Rgb colour) {
  const Point* previous = nullptr;
  for (const Point& point : points) {
    if (previous) drawLine(picture, *previous, point, radius, colour);
    previous = &point;
  }
}

// An oak leaf along its midrib from stalk to tip: three pairs of rounded lobes, growing towards
// the tip as on an oak, and a pale vein.
void drawOakLeaf(Picture& picture, Point stalk, Point tip, Rgb colour, Rgb vein) {
  const int dx = tip.x - stalk.x, dy = tip.y - stalk.y;
  const int length = std::max(std::abs(dx), std::abs(dy));
  const auto along = [&](int percent) { return Point{stalk.x + dx * percent / 100, stalk.y + dy * percent / 100}; };
  fillEllipse(picture, along(55), length * 45 / 100, 6, colour, {dx, dy});
  struct Lobe {
    int at, radius, side;
  };
  for (const Lobe lobe : {Lobe{30, 5, 7}, Lobe{52, 6, 9}, Lobe{74, 6, 9}}) {
    const Point centre = along(lobe.at);
    // The side offset is the rib turned a quarter.
    const Point offset{-dy * lobe.side / length, dx * lobe.side / length};
    fillDisc(picture, {centre.x + offset.x, centre.y + offset.y}, lobe.radius, colour);
    fillDisc(picture, {centre.x - offset.x, centre.y - offset.y}, lobe.radius, colour);
  }
  fillDisc(picture, along(92), 6, colour);
  drawLine(picture, stalk, along(20), 1, colour);
  drawLine(picture, along(18), along(88), 0, vein);
}

// The Corvalen studio logo: a raven perched on an oak twig, in brown and black, framed in magenta.
Picture studioLogo() {
  Picture logo(188, 250);
  const Rgb black = colourOf('K'), brown = colourOf('c'), white = colourOf('.');

  // The raven's tail hangs behind the twig.
  fillPolygon(logo, {{110, 150}, {134, 146}, {166, 208}, {154, 214}, {146, 206}, {138, 218}, {126, 210}, {108, 168}},
              black);

  // The twig, an acorn and two oak leaves.
  fillPolygon(logo, {{6, 186}, {70, 176}, {130, 168}, {182, 160}, {182, 170}, {130, 179}, {70, 187}, {6, 198}}, brown);
  drawLine(logo, {150, 166}, {170, 142}, 2, brown);
  drawOakLeaf(logo, {170, 142}, {158, 84}, brown, white);
  drawLine(logo, {44, 188}, {38, 198}, 2, brown);
  drawOakLeaf(logo, {38, 198}, {16, 240}, brown, white);
  drawLine(logo, {64, 184}, {66, 194}, 1, brown);
  fillEllipse(logo, {66, 206}, 10, 7, brown, {0, 1});
  fillEllipse(logo, {66, 196}, 5, 9, black, {0, 1});

  // Body, neck and head.
  fillEllipse(logo, {104, 116}, 58, 32, black, {1, 2});
  fillPolygon(logo, {{56, 74}, {90, 42}, {114, 82}, {84, 104}}, black);
  fillDisc(logo, {76, 58}, 24, black);
  // The heavy beak and the shaggy throat.
  fillPolygon(logo, {{58, 44}, {14, 66}, {60, 74}}, black);
  drawLine(logo, {56, 62}, {28, 64}, 0, brown);
  fillPolygon(logo, {{60, 72}, {50, 90}, {62, 84}, {60, 98}, {72, 88}, {76, 100}, {80, 82}}, black);
  // Eye: a brown ring with a black pupil and a glint.
  fillDisc(logo, {70, 52}, 6, brown);
  fillDisc(logo, {70, 52}, 3, black);
  logo.set(68, 50, white);

  // The folded wing, picked out in brown feather lines.
  drawPath(logo, {{96, 82}, {118, 102}, {134, 132}, {146, 168}}, 1, brown);
  drawLine(logo, {112, 108}, {122, 158}, 1, brown);
  drawLine(logo, {124, 122}, {134, 162}, 1, brown);
  drawLine(logo, {102, 94}, {110, 146}, 1, brown);

  // Feet gripping the twig.
  drawPath(logo, {{98, 160}, {96, 176}, {88, 180}}, 2, black);
  drawPath(logo, {{114, 158}, {114, 173}, {106, 178}}, 2, black);

  // A thin magenta frame.
  for (int x = 0; x < logo.width(); ++x)
    for (int y : {0, 1, logo.height() - 2, logo.height() - 1}) logo.set(x, y, colourOf('M'));
  for (int y = 0; y < logo.height(); ++y)
    for (int x : {0, 1, logo.width() - 2, logo.width() - 1}) logo.set(x, y, colourOf('M'));
  return logo;
}

void putLittleEndian(Bytes& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// An uncompressed 24-bit Windows bitmap: rows from the bottom up, each padded to 4 bytes.
Bytes encodeBmp(const Picture& picture) {
  const std::uint32_t stride = (3 * picture.width() + 3) / 4 * 4;
  const std::uint32_t dataSize = stride * picture.height();
  const std::uint32_t headersSize = 14 + 40;
  Bytes out;
  out.push_back('B');
  out.push_back('M');
  putLittleEndian(out, headersSize + dataSize, 4);
  putLittleEndian(out, 0, 4);  // reserved
  putLittleEndian(out, headersSize, 4);
  putLittleEndian(out, 40, 4);  // BITMAPINFOHEADER
  putLittleEndian(out, picture.width(), 4);
  putLittleEndian(out, picture.height(), 4);
  putLittleEndian(out, 1, 2);   // planes
  putLittleEndian(out, 24, 2);  // bits per pixel
  putLittleEndian(out, 0, 4);   // no compression
  putLittleEndian(out, dataSize, 4);
  putLittleEndian(out, 2835, 4);  // 72 dots per inch, both ways
  putLittleEndian(out, 2835, 4);
  putLittleEndian(out, 0, 4);  // no colour table
  putLittleEndian(out, 0, 4);
  for (int y = picture.height() - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width(); ++x) {
      const Rgb c = picture.at(x, y);
      out.insert(out.end(), {c.b, c.g, c.r});
    }
    out.resize(out.size() + (stride - 3 * picture.width()), 0);
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// Sounds
// ---------------------------------------------------------------------------------------------

constexpr int kSampleRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// sin(2 pi turns) from a Taylor polynomial on the quarter wave.
double sineOfTurns(double turns) {
  const double t = turns - std::floor(turns);
  const double quarter = t < 0.25 ? t : t < 0.75 ? 0.5 - t : t - 1.0;
  const double r = 2 * kPi * quarter, r2 = r * r;
  return r * (1 - r2 / 6 * (1 - r2 / 20 * (1 - r2 / 42 * (1 - r2 / 72 * (1 - r2 / 110 * (1 - r2 / 156))))));
}

// 2 to the power x: exact whole powers times a series for the fraction.
double exp2Of(double x) {
  const double whole = std::floor(x);
  const double y = (x - whole) * 0.69314718055994530942;
  double term = 1, sum = 1;
  for (int n = 1; n <= 16; ++n) sum += term *= y / n;
  return std::ldexp(sum, static_cast<int>(whole));
}

// Pitches as MIDI note numbers (A4 = 69 = 440 Hz), written by name: "C5", "F#4", "Bb3".
double pitchOf(std::string_view name) {
  static constexpr std::string_view letters = "C D EF G A B";
  const std::size_t letter = letters.find(name.at(0));
  if (letter == std::string_view::npos || name.at(0) == ' ') throw std::runtime_error("bad note name");
  std::size_t next = 1;
  int semitone = static_cast<int>(letter);
  if (name.at(next) == '#') ++semitone, ++next;
  else if (name.at(next) == 'b') --semitone, ++next;
  const int octave = std::stoi(std::string(name.substr(next)));
  return 12 * (octave + 1) + semitone;
}

double hertzOf(double pitch) { return 440.0 * exp2Of((pitch - 69) / 12); }

// A fixed-seed xorshift generator: the same hiss on every run.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t state_;
};

enum class Wave { sine, triangle, square, noise };

// Each note: rises over `attack`, falls by half every `halfLife` towards `sustain`, and fades out
// over its last `release` seconds.
struct Envelope {
  double attack, halfLife, sustain, release;
};

struct Instrument {
  Wave wave;
  Envelope envelope;
  double duty = 0.5;              // square: share of each cycle spent high
  double vibratoHz = 0;           // pitch wobble speed...
  double vibratoSemitones = 0;    // ...and depth
  double smoothing = 1;           // one-pole low-pass: 1 passes all, smaller is duller
};

// A note glides from its start pitch to its end pitch; a rest has no pitch.
struct Note {
  double from, to, seconds;
  bool rest;
};
Note note(std::string_view pitch, double seconds) { return {pitchOf(pitch), pitchOf(pitch), seconds, false}; }
Note glide(std::string_view from, std::string_view to, double seconds) {
  return {pitchOf(from), pitchOf(to), seconds, false};
}
Note rest(double seconds) { return {0, 0, seconds, true}; }

// One voice of a sound: an instrument playing a note list from `start`, at `gain`.
struct Part {
  Instrument instrument;
  double start;
  double gain;
  std::vector<Note> notes;
};

// Noise voices are seeded by their order in the sound, so each has its own but fixed hiss.
void renderPart(const Part& part, std::uint32_t seed, std::vector<double>& mix) {
  const Instrument& in = part.instrument;
  Noise noise(seed);
  double phase = 0, held = noise.next(), smoothed = 0;
  std::size_t sample = static_cast<std::size_t>(std::lround(part.start * kSampleRate));
  double partTime = 0;
  for (const Note& n : part.notes) {
    const long count = std::lround(n.seconds * kSampleRate);
    for (long i = 0; i < count; ++i, ++sample, partTime += 1.0 / kSampleRate) {
      if (mix.size() <= sample) mix.resize(sample + 1, 0);
      if (n.rest) continue;
      const double t = static_cast<double>(i) / kSampleRate;
      const double pitch = n.from + (n.to - n.from) * (static_cast<double>(i) / count) +
                           in.vibratoSemitones * sineOfTurns(in.vibratoHz * partTime);
      phase += hertzOf(pitch) / kSampleRate;
      if (phase >= 1) {
        phase -= std::floor(phase);
        held = noise.next();
      }
      double wave = 0;
      switch (in.wave) {
        case Wave::sine: wave = sineOfTurns(phase); break;
        case Wave::triangle: wave = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase; break;
        // Levels chosen so that a narrow pulse still averages to silence.
        case Wave::square: wave = phase < in.duty ? 2 * (1 - in.duty) : -2 * in.duty; break;
        case Wave::noise: wave = held; break;
      }
      smoothed += in.smoothing * (wave - smoothed);
      const Envelope& e = in.envelope;
      const double rise = e.attack > 0 ? std::min(1.0, t / e.attack) : 1.0;
      const double fall = e.sustain + (1 - e.sustain) * exp2Of(-std::max(0.0, t - e.attack) / e.halfLife);
      const double left = n.seconds - t;
      const double fade = e.release > 0 ? std::min(1.0, left / e.release) : 1.0;
      mix[sample] += part.gain * rise * fall * fade * smoothed;
    }
  }
}

// Every sound is played at one loudness, so that no find sounds twice as loud as another. The
// measure is the RMS level of the whole sound, from its first sample to its last, against full
// scale: -14.5 dBFS. That is about as loud as the punchiest sounds, the POW's thump and crash and
// the star's chimes, can be while their peaks stay below the ceiling.
constexpr double kLoudnessDbfs = -14.5;
constexpr double kPeakCeilingDbfs = -1.0;
// Each sound rises from silence and falls back to it over this long, so none clicks on or off.
constexpr double kEdgeFadeSeconds = 0.010;

// Only for the peak check, which writes nothing: the maths library's last bits do no harm there.
double decibels(double ratio) { return 20 * std::log10(ratio); }
double fromDecibels(double db) { return exp2Of(db / 20 * 3.32192809488736234787); }  // log2(10)

// Raised-cosine fades at both ends of the mix.
void fadeEdges(std::vector<double>& mix) {
  const auto fadeSamples = static_cast<std::size_t>(kEdgeFadeSeconds * kSampleRate);
  const std::size_t n = std::min(fadeSamples, mix.size() / 2);
  for (std::size_t i = 0; i < n; ++i) {
    const double gain = 0.5 - 0.5 * sineOfTurns(0.25 + 0.5 * static_cast<double>(i) / static_cast<double>(n));
    mix[i] *= gain;
    mix[mix.size() - 1 - i] *= gain;
  }
}

// 16-bit mono PCM, levelled to the one loudness; a sound that cannot reach it without its peaks
// passing the ceiling stops the tool.
Bytes encodeWav(const std::vector<Part>& parts) {
  std::vector<double> mix;
  std::uint32_t seed = 0x2545F491;
  for (const Part& part : parts) renderPart(part, seed += 0x9E3779B9, mix);
  fadeEdges(mix);
  double peak = 0, squares = 0;
  for (double v : mix) {
    peak = std::max(peak, std::abs(v));
    squares += v * v;
  }
  if (peak == 0) throw std::runtime_error("the sound is silent");
  const double rms = std::sqrt(squares / static_cast<double>(mix.size()));
  const double scale = fromDecibels(kLoudnessDbfs) / rms * 32767;
  const double peakDbfs = decibels(peak * scale / 32767);
  // Rounding to whole samples moves a peak by far less than this margin.
  if (peakDbfs > kPeakCeilingDbfs - 0.05) {
    throw std::runtime_error("it would peak at " + std::to_string(peakDbfs) +
                             " dBFS at the game's loudness; soften its loudest moment");
  }

  const std::uint32_t dataSize = static_cast<std::uint32_t>(2 * mix.size());
  Bytes out;
  for (char c : std::string_view("RIFF")) out.push_back(c);
  putLittleEndian(out, 36 + dataSize, 4);
  for (char c : std::string_view("WAVEfmt ")) out.push_back(c);
  putLittleEndian(out, 16, 4);
  putLittleEndian(out, 1, 2);  // PCM
  putLittleEndian(out, 1, 2);  // mono
  putLittleEndian(out, kSampleRate, 4);
  putLittleEndian(out, kSampleRate * 2, 4);
  putLittleEndian(out, 2, 2);
  putLittleEndian(out, 16, 2);
  for (char c : std::string_view("data")) out.push_back(c);
  putLittleEndian(out, dataSize, 4);
  for (double v : mix) {
    const auto level = static_cast<std::int16_t>(std::lround(v * scale));
    putLittleEndian(out, static_cast<std::uint16_t>(level), 2);
  }
  return out;
}

// The instruments. Envelopes read {attack, halfLife, sustain, release}, in seconds but sustain.
constexpr Instrument kBrass{.wave = Wave::square, .envelope = {0.005, 0.25, 0.55, 0.03}, .duty = 0.25,
                            .vibratoHz = 5.5, .vibratoSemitones = 0.08, .smoothing = 0.45};
constexpr Instrument kHorn{.wave = Wave::square, .envelope = {0.01, 0.4, 0.6, 0.05}, .smoothing = 0.25};
constexpr Instrument kBass{.wave = Wave::triangle, .envelope = {0.005, 0.3, 0.6, 0.03}};
constexpr Instrument kChime{.wave = Wave::triangle, .envelope = {0.002, 0.05, 0.08, 0.02}};
constexpr Instrument kThump{.wave = Wave::sine, .envelope = {0.001, 0.12, 0, 0.02}};
constexpr Instrument kCrash{.wave = Wave::noise, .envelope = {0.001, 0.05, 0, 0.02}, .smoothing = 0.6};
constexpr Instrument kCrack{.wave = Wave::square, .envelope = {0.001, 0.03, 0, 0.01}, .smoothing = 0.5};
constexpr Instrument kMoan{.wave = Wave::square, .envelope = {0.02, 2.0, 0.7, 0.3}, .vibratoHz = 6.5,
                           .vibratoSemitones = 0.35, .smoothing = 0.2};
constexpr Instrument kMoanLow{.wave = Wave::triangle, .envelope = {0.02, 2.0, 0.7, 0.3}, .vibratoHz = 6.5,
                              .vibratoSemitones = 0.35};
constexpr Instrument kSquish{.wave = Wave::sine, .envelope = {0.004, 0.06, 0.25, 0.04}, .vibratoHz = 22,
                             .vibratoSemitones = 1.0};
constexpr Instrument kGhost{.wave = Wave::sine, .envelope = {0.3, 4.0, 1, 0.45}, .vibratoHz = 4.5,
                            .vibratoSemitones = 1.2};
constexpr Instrument kGhostLow{.wave = Wave::triangle, .envelope = {0.4, 4.0, 1, 0.45}, .vibratoHz = 3.1,
                               .vibratoSemitones = 0.8, .smoothing = 0.3};

// A cheerful fanfare, for the studio's splash and for a smile.
std::vector<Part> startSound() {
  return {
      {kBrass, 0, 1.0, {note("G4", .11), note("C5", .11), note("E5", .11), note("G5", .33), note("E5", .11),
                        note("G5", .44), rest(.05), note("A5", .11), note("B5", .11), note("C6", .90)}},
      {kBass, 0, 0.9, {note("C3", .33), note("E3", .33), note("G3", .55), rest(.05), note("G3", .22), note("C3", .90)}},
      {kHorn, 1.48, 0.35, {note("E5", .90)}},
      {kHorn, 1.48, 0.35, {note("G5", .90)}},
  };
}

// Quick and rising: ready, go.
std::vector<Part> levelSound() {
  return {
      {kBrass, 0, 1.0, {note("C5", .07), note("E5", .07), note("G5", .07), note("C6", .35)}},
      {kBass, 0, 0.8, {note("C4", .07), note("E4", .07), note("G4", .07), note("C5", .35)}},
  };
}

// A sparkling arpeggio climbing three octaves, with two fading echoes.
std::vector<Part> starSound() {
  const std::vector<Note> run{note("C6", .06), note("E6", .06), note("G6", .06), note("C7", .06),
                              note("E7", .06), note("G7", .06), note("C8", .30)};
  return {{kChime, 0, 1.0, run}, {kChime, 0.09, 0.4, run}, {kChime, 0.18, 0.18, run}};
}

// A punchy smash: a falling thump under a burst of crashing noise.
std::vector<Part> bamSound() {
  return {
      {kThump, 0, 1.0, {glide("E3", "E1", .40)}},
      {kCrash, 0, 0.8, {glide("C9", "C7", .30)}},
      {kCrack, 0, 0.25, {glide("A4", "A2", .12)}},
  };
}

// A long, wobbling, sorry slide down for the skull.
std::vector<Part> skullSound() {
  return {
      {kMoan, 0, 0.7, {glide("G5", "C3", 1.30)}},
      {kMoanLow, 0, 0.6, {glide("G4", "C2", 1.30)}},
  };
}

// A soft, squishy blip for the goomba: a short droop with a fast wobble.
std::vector<Part> goombaSound() { return {{kSquish, 0, 1.0, {glide("A4", "D4", .18)}}}; }

// An eerie, swaying tritone for the eye.
std::vector<Part> eyeSound() {
  return {
      {kGhost, 0, 1.0, {note("E5", 1.30)}},
      {kGhostLow, 0, 0.5, {note("Bb3", 1.30)}},
  };
}

// ---------------------------------------------------------------------------------------------
// The catalogue
// ---------------------------------------------------------------------------------------------

enum class Folder { assets, builtin };

struct AssetFile {
  Folder folder;
  std::string_view name;
  std::function<Bytes()> make;
};

std::function<Bytes()> picture(std::function<Picture()> draw) {
  return [draw] { return encodeBmp(draw()); };
}
std::function<Bytes()> sound(std::vector<Part> (*compose)()) {
  return [compose] { return encodeWav(compose()); };
}

const std::vector<AssetFile>& catalogue() {
  static const std::vector<AssetFile> files{
      {Folder::assets, "block.bmp", picture(closedBox)},
      {Folder::assets, "nblock.bmp", picture([] { return fromGrid(kOpenedBox); })},
      {Folder::assets, "null.bmp", picture([] { return Picture(49, 49); })},
      {Folder::assets, "Star.bmp", picture([] { return revealCard(kStar); })},
      {Folder::assets, "POW.bmp", picture([] { return revealCard(kPow); })},
      {Folder::assets, "skull.bmp", picture([] { return revealCard(kSkull); })},
      {Folder::assets, "Goomba.bmp", picture([] { return revealCard(kGoomba); })},
      {Folder::assets, "Smile.bmp", picture([] { return revealCard(kSmile); })},
      {Folder::assets, "Eye.bmp", picture([] { return revealCard(kEye); })},
      {Folder::assets, "start.wav", sound(startSound)},
      {Folder::assets, "level.wav", sound(levelSound)},
      {Folder::assets, "star.wav", sound(starSound)},
      {Folder::assets, "bam.wav", sound(bamSound)},
      {Folder::assets, "smb_bowserfall.wav", sound(skullSound)},
      {Folder::assets, "mb_touch.wav", sound(goombaSound)},
      {Folder::assets, "eyesound.wav", sound(eyeSound)},
      {Folder::builtin, "closed-box.bmp", picture(closedBox)},
      {Folder::builtin, "logo.bmp", picture(studioLogo)},
      {Folder::builtin, "star-on-box.bmp", picture(starOnBox)},
      {Folder::builtin, "big-box.bmp", picture([] { return closedBox().scaled(2); })},
      {Folder::builtin, "item-strip.bmp", picture(itemStrip)},
  };
  return files;
}

void writeFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: brambix_make_assets <assets-dir> <builtin-pictures-dir>\n";
    return 2;
  }
  try {
    const std::filesystem::path assets = argv[1], builtin = argv[2];
    std::filesystem::create_directories(assets);
    std::filesystem::create_directories(builtin);
    for (const AssetFile& file : catalogue()) {
      Bytes bytes;
      try {
        bytes = file.make();
      } catch (const std::exception& error) {
        throw std::runtime_error(std::string(file.name) + ": " + error.what());
      }
      writeFile((file.folder == Folder::assets ? assets : builtin) / file.name, bytes);
    }
  } catch (const std::exception& error) {
    std::cerr << "brambix_make_assets: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
