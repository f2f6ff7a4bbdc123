// Builds the printer-font preview's glyph data (src/labeldesigner/model/hershey/HersheyData.cpp)
// from Debian's Hershey font packages: the glyphs of hershey-fonts-data by their Hershey numbers,
// the rest of the occidental repertory from GNU plotutils' libplot, and the few letters that
// neither holds composed from their strokes. Run by regenerate.sh; the output is committed.
//
// The output keeps James Hurt's character encoding (one character per coordinate, offset from
// 'R'; " R" lifts the pen), which the Hershey distribution licence allows, one glyph per line:
// the number right-aligned in 5 characters, a blank, the glyph's left and right extent, its points.

#include <dlfcn.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Point {
    int x;
    int y;
};
using Stroke = std::vector<Point>;
struct Glyph {
    int left = 0;
    int right = 0;
    std::vector<Stroke> strokes;
};

Glyph decode(const std::string& hurt)
{
    if (hurt.size() < 2 || hurt.size() % 2 != 0) {
        throw std::runtime_error("bad glyph string: " + hurt);
    }
    Glyph g{hurt[0] - 'R', hurt[1] - 'R', {}};
    bool penUp = true;
    for (size_t i = 2; i < hurt.size(); i += 2) {
        if (hurt[i] == ' ' && hurt[i + 1] == 'R') {
            penUp = true;
            continue;
        }
        if (penUp) {
            g.strokes.emplace_back();
            penUp = false;
        }
        g.strokes.back().push_back({hurt[i] - 'R', hurt[i + 1] - 'R'});
    }
    return g;
}

char coordinate(int v)
{
    const int c = 'R' + v;
    if (c <= ' ' || c > '~') {
        throw std::runtime_error("coordinate out of the encoding: " + std::to_string(v));
    }
    return static_cast<char>(c);
}

std::string encode(const Glyph& g)
{
    std::string s{coordinate(g.left), coordinate(g.right)};
    for (size_t n = 0; n < g.strokes.size(); ++n) {
        if (n > 0) {
            s += " R";
        }
        for (const Point& p : g.strokes[n]) {
            s += coordinate(p.x);
            s += coordinate(p.y);
        }
    }
    return s;
}

// hershey-fonts-data: each record is a 5-character number, a 3-character count of pairs (the
// extent included) and the pairs, wrapped over lines.
void readJhf(const std::string& path, std::map<int, std::string>& glyphs)
{
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot read " + path + " (apt-get install hershey-fonts-data)");
    }
    std::string all;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        all += line;
        all += '\n';
    }
    size_t pos = 0;
    while (pos < all.size()) {
        if (all[pos] == '\n') {
            ++pos;
            continue;
        }
        const int number = std::stoi(all.substr(pos, 5));
        const int pairs = std::stoi(all.substr(pos + 5, 3));
        pos += 8;
        std::string chars;
        while (static_cast<int>(chars.size()) < 2 * pairs && pos < all.size()) {
            if (all[pos] != '\n') {
                chars += all[pos];
            }
            ++pos;
        }
        glyphs.emplace(number, chars); // the first of a number wins
    }
}

Glyph shifted(Glyph g, int dx, double sx = 1.0)
{
    for (Stroke& s : g.strokes) {
        for (Point& p : s) {
            p.x = static_cast<int>(std::lround(p.x * sx)) + dx;
        }
    }
    g.left = static_cast<int>(std::lround(g.left * sx)) + dx;
    g.right = static_cast<int>(std::lround(g.right * sx)) + dx;
    return g;
}

Glyph with(Glyph base, const Glyph& extra)
{
    base.strokes.insert(base.strokes.end(), extra.strokes.begin(), extra.strokes.end());
    base.left = std::min(base.left, extra.left);
    base.right = std::max(base.right, extra.right);
    return base;
}

Glyph marks(std::vector<Stroke> strokes, int dy = 0)
{
    for (Stroke& s : strokes) {
        for (Point& p : s) {
            p.y += dy;
        }
    }
    return Glyph{0, 0, strokes};
}

// A small letter without the strokes above its x-height (the dot of i).
Glyph withoutDot(Glyph g)
{
    std::vector<Stroke> kept;
    for (const Stroke& s : g.strokes) {
        bool above = true;
        for (const Point& p : s) {
            above = above && p.y < -5;
        }
        if (!above) {
            kept.push_back(s);
        }
    }
    g.strokes = kept;
    return g;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: make_hershey_glyphs <hershey-fonts dir> <output .cpp>\n";
        return 2;
    }
    const std::string dir = argv[1];
    std::map<int, std::string> published;
    for (const char* font : {"rowmand", "cyrilc_1", "greekc"}) {
        readJhf(dir + "/" + font + ".jhf", published);
    }
    void* libplot = dlopen("libplot.so.2", RTLD_NOW);
    if (!libplot) {
        std::cerr << "cannot load libplot (apt-get install libplot2c2): " << dlerror() << "\n";
        return 1;
    }
    const auto* occidental = static_cast<const char* const*>(dlsym(libplot, "_pl_g_occidental_hershey_glyphs"));
    if (!occidental) {
        std::cerr << "libplot has no occidental Hershey glyphs\n";
        return 1;
    }
    constexpr int kOccidentalGlyphs = 4400;

    std::map<int, std::string> sources;
    const auto glyph = [&](int number) {
        if (const auto it = published.find(number); it != published.end()) {
            sources[number] = "hershey-fonts-data";
            return decode(it->second);
        }
        if (number < kOccidentalGlyphs && occidental[number] && occidental[number][0]) {
            sources[number] = "plotutils";
            return decode(occidental[number]);
        }
        throw std::runtime_error("no published glyph " + std::to_string(number));
    };

    // Marks drawn in the same grid: capitals reach from -12 to 9, small letters from -5.
    const std::vector<Stroke> circumflex{{{-4, -14}, {0, -18}, {4, -14}}, {{-4, -15}, {0, -18}, {4, -15}}};
    const std::vector<Stroke> breve{{{-4, -18}, {-3, -16}, {-1, -15}, {1, -15}, {3, -16}, {4, -18}}};
    const std::vector<Stroke> acute{{{-1, -14}, {3, -18}}, {{0, -14}, {3, -18}}};
    const std::vector<Stroke> cedilla{{{0, 9}, {-1, 12}, {1, 12}, {2, 13}, {2, 14}, {1, 15}, {-2, 15}}};
    const std::vector<Stroke> descender{{{0, 9}, {0, 14}}, {{1, 9}, {1, 14}}};
    constexpr int kSmall = 7; // from a capital's mark to a small letter's
    const auto joined = [&](int left, int soft) {
        return with(shifted(glyph(left), -5, 0.6), shifted(glyph(soft), 5, 0.6));
    };
    std::map<int, Glyph> composed{
        {2188, with(glyph(2503), shifted(glyph(2726), -5))}, // euro: C with two bars
        {2933, with(glyph(2501), marks(circumflex))},
        {2934, with(glyph(2501), marks(breve))},
        {2935, with(glyph(2509), marks(circumflex))},
        {2936, with(glyph(2519), marks(cedilla))},
        {2937, with(glyph(2520), marks(cedilla))},
        {2938, with(glyph(2601), marks(circumflex, kSmall))},
        {2939, with(glyph(2601), marks(breve, kSmall))},
        {2940, with(withoutDot(glyph(2609)), marks(circumflex, kSmall))},
        {2941, with(glyph(2619), marks(cedilla))},
        {2942, with(glyph(2620), marks(cedilla))},
        {4500, with(glyph(2804), marks(acute))},
        {4501, with(glyph(2904), marks(acute, kSmall))},
        {4502, joined(2812, 2829)},
        {4503, joined(2912, 2929)},
        {4504, with(glyph(2811), marks(acute))},
        {4505, with(glyph(2911), marks(acute, kSmall))},
        {4506, with(glyph(2816), marks(descender))},
        {4507, with(glyph(2916), marks(descender))},
        {4508, joined(2814, 2829)},
        {4509, joined(2914, 2929)},
    };
    // The accented Greek letters of code table 9 (Windows Greek). Hershey's own 2151..2164 are
    // italic Latin letters, so they are composed here: the capitals step right to make room for
    // the tonos before them, the small letters carry it above.
    const std::vector<Stroke> tonos{{{-12, -9}, {-9, -14}}, {{-11, -9}, {-9, -14}}};
    const auto tonosCapital = [&](int base) { return with(shifted(glyph(base), 3, 0.85), marks(tonos)); };
    const auto tonosSmall = [&](int base) { return with(glyph(base), marks(acute, kSmall)); };
    const std::pair<int, int> capitals[] = {{2157, 2027}, {2151, 2031}, {2153, 2033}, {2154, 2035},
                                            {2155, 2041}, {2152, 2046}, {2156, 2050}};
    for (const auto& [number, base] : capitals) {
        composed[number] = tonosCapital(base);
    }
    const std::pair<int, int> smalls[] = {{2158, 2127}, {2159, 2131}, {2160, 2133}, {2161, 2135},
                                          {2162, 2141}, {2163, 2146}, {2164, 2150}};
    for (const auto& [number, base] : smalls) {
        composed[number] = tonosSmall(base);
    }

    std::vector<int> order{2199, 2223, 2224, 2225, 2226, 2241, 2242, 2271, 2272, 2275};
    const auto range = [&](int from, int to) {
        for (int n = from; n <= to; ++n) {
            order.push_back(n);
        }
    };
    range(2501, 2526);
    range(2601, 2626);
    range(2700, 2728);
    range(2801, 2832);
    range(2901, 2942);
    range(2027, 2050);
    range(2127, 2164);
    order.push_back(2187);
    order.push_back(2188);
    range(4500, 4509);

    std::ostringstream data;
    for (const int number : order) {
        std::string hurt;
        if (const auto it = composed.find(number); it != composed.end()) {
            hurt = encode(it->second);
            sources[number] = "composed";
        } else {
            hurt = encode(glyph(number));
        }
        char head[8];
        std::snprintf(head, sizeof head, "%5d ", number);
        data << head << hurt << "\n";
    }

    std::ofstream out(argv[2], std::ios::binary);
    out << "// Generated by tools/hershey/regenerate.sh from Debian's hershey-fonts-data and GNU plotutils;\n"
           "// do not edit. Glyph sources: ";
    std::map<std::string, int> counts;
    for (const auto& [number, source] : sources) {
        (void)number;
        ++counts[source];
    }
    for (const auto& [source, count] : counts) {
        out << source << " " << count << "; ";
    }
    out << "\n//\n"
           "// The Hershey Fonts were originally created by Dr. A. V. Hershey while working at the U. S.\n"
           "// National Bureau of Standards.\n"
           "// The format of the Font data in this distribution was originally created by James Hurt,\n"
           "// Cognition, Inc., 900 Technology Park Drive, Billerica, MA 01821.\n\n"
           "#include \"labeldesigner/model/hershey/HersheyData.h\"\n\n"
           "namespace lc {\n\n"
           "const char* const kHersheyAcknowledgement =\n"
           "    \"The Hershey Fonts were originally created by Dr. A. V. Hershey while working at the U. S. \"\n"
           "    \"National Bureau of Standards. The format of the Font data in this distribution was \"\n"
           "    \"originally created by James Hurt, Cognition, Inc., 900 Technology Park Drive, Billerica, \"\n"
           "    \"MA 01821.\";\n\n"
           "const char* const kHersheyData =\n";
    std::istringstream lines(data.str());
    std::string line;
    while (std::getline(lines, line)) {
        std::string escaped;
        for (const char c : line) {
            if (c == '\\' || c == '"') {
                escaped += '\\';
            }
            escaped += c;
        }
        out << "    \"" << escaped << "\\n\"\n";
    }
    out << "    ;\n\n} // namespace lc\n";
    return 0;
}
