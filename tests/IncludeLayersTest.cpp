// The folders of src/ stand in layers: a file includes its own folder and the folders of lower
// rows, never a folder beside it or above it. The table below is the whole order; a new folder
// takes its row here before its first include.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Each layered folder's subfolders, bottom row first. Inside a folder without a table of its own
// (shared/*, scaleparams/*, app/*) files are not checked against each other.
const std::map<std::string, Rows> kLayers = {
    {"",
     {
         {"shared"},                       // scale link, settings, texts, small widgets
         {"labeldesigner", "scaleparams"}, // the two programs' code: never include each other
         {"programs"},                     // the entry points
     }},
    {"labeldesigner", {{"model"}, {"app"}}},
    {"labeldesigner/model",
     {
         {"geometry", "imaging", "data", "barcode"}, // units, pictures, definitions and tables, symbologies
         {"settings", "fonts", "hershey"},           // label settings, font substitution, the stroke font
         {"elements"},                               // element records, hit tests, visitor interfaces
         {"document"},                               // element list, label file, the label's data references
         {"drawing", "generator"},                   // every kind's drawing; every kind's printer commands
         {"import", "control", "printing"},          // EPL import, the label control, sheets and pages
         {"editing"},                                // mouse editing, edit commands, clipboard
     }},
};

std::vector<std::string> pathParts(const std::string& path)
{
    std::vector<std::string> parts;
    for (const auto& part : std::filesystem::path(path)) {
        parts.push_back(part.string());
    }
    return parts;
}

std::map<std::string, std::size_t> rowsByFolder(const Rows& rows)
{
    std::map<std::string, std::size_t> rowOf;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (const std::string& folder : rows[row]) {
            rowOf[folder] = row;
        }
    }
    return rowOf;
}

// Why `file` may not include `include` (both written from src/); nothing when it may. The two
// paths are walked down together through the tables as long as they share a layered folder; at
// the first folder where they part, the include's row must be lower.
std::optional<std::string> layerViolation(const std::map<std::string, Rows>& layers, const std::string& file,
                                          const std::string& include)
{
    const std::vector<std::string> from = pathParts(file);
    const std::vector<std::string> to = pathParts(include);
    std::string base;
    for (std::size_t depth = 0;; ++depth) {
        const auto table = layers.find(base);
        if (table == layers.end()) {
            return std::nullopt;
        }
        const std::string where = base.empty() ? "src/" : base + "/";
        if (from.size() <= depth + 1) {
            return "lies directly in " + where + ", whose files belong in its folders";
        }
        if (to.size() <= depth + 1) {
            return "names no folder of " + where + " (includes are written from src/)";
        }
        const auto rowOf = rowsByFolder(table->second);
        const std::string& own = from[depth];
        const std::string& used = to[depth];
        for (const std::string& folder : {own, used}) {
            if (!rowOf.contains(folder)) {
                return where + folder + "/ has no row in the layer table";
            }
        }
        if (own == used) {
            base = base.empty() ? own : base + "/" + own;
            continue;
        }
        const std::size_t ownRow = rowOf.at(own);
        const std::size_t usedRow = rowOf.at(used);
        if (usedRow < ownRow) {
            return std::nullopt;
        }
        return where + own + "/ (row " + std::to_string(ownRow + 1) + ") may not use " + where + used + "/ (row "
               + std::to_string(usedRow + 1) + "), which lies " + (usedRow == ownRow ? "beside" : "above") + " it";
    }
}

// The file named by a line `#include "..."`; angle-bracket includes (Qt, the standard library)
// are not ours.
std::optional<std::string> quotedInclude(std::string_view line)
{
    const auto skipBlanks = [&line] {
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) {
            line.remove_prefix(1);
        }
    };
    skipBlanks();
    if (!line.starts_with('#')) {
        return std::nullopt;
    }
    line.remove_prefix(1);
    skipBlanks();
    if (!line.starts_with("include")) {
        return std::nullopt;
    }
    line.remove_prefix(std::string_view("include").size());
    skipBlanks();
    if (!line.starts_with('"')) {
        return std::nullopt;
    }
    line.remove_prefix(1);
    const auto end = line.find('"');
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(line.substr(0, end));
}

struct IncludeLine {
    std::string File; // from src/
    int Line = 0;
    std::string Include;
};

std::vector<IncludeLine> quotedIncludes(const std::filesystem::path& src)
{
    std::vector<IncludeLine> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) {
            continue;
        }
        std::ifstream in(entry.path());
        std::string text;
        for (int number = 1; std::getline(in, text); ++number) {
            if (auto include = quotedInclude(text)) {
                found.push_back({entry.path().lexically_relative(src).generic_string(), number, std::move(*include)});
            }
        }
    }
    return found;
}

TEST(IncludeLayers, EveryIncludeOfSrcKeepsTheOrder)
{
    const std::filesystem::path src(LC_SOURCE_DIR);
    for (const IncludeLine& line : quotedIncludes(src)) {
        if (const auto why = layerViolation(kLayers, line.File, line.Include)) {
            // Reported at the include itself, as a compiler would, so that an editor jumps there.
            ADD_FAILURE_AT((src / line.File).c_str(), line.Line) << "#include \"" << line.Include << "\": " << *why;
        }
    }
}

// A row naming a folder that is gone, or a source folder read wrongly, would let everything pass.
TEST(IncludeLayers, EveryFolderOfTheTableHoldsIncludingSources)
{
    std::map<std::string, int> includesFrom;
    for (const IncludeLine& line : quotedIncludes(LC_SOURCE_DIR)) {
        const auto parts = pathParts(line.File);
        std::string folder;
        for (std::size_t n = 0; n + 1 < parts.size(); ++n) {
            folder += (n ? "/" : "") + parts[n];
            ++includesFrom[folder];
        }
    }
    for (const auto& [base, rows] : kLayers) {
        for (const auto& row : rows) {
            for (const std::string& folder : row) {
                const std::string path = base.empty() ? folder : base + "/" + folder;
                EXPECT_GT(includesFrom[path], 0) << "src/" << path << "/ has a row but no source that includes";
            }
        }
    }
}

TEST(IncludeLayers, TheRuleRefusesIncludesSidewaysAndUpwards)
{
    const std::map<std::string, Rows> layers = {
        {"", {{"base"}, {"left", "right"}, {"top"}}},
        {"left", {{"low"}, {"high"}}},
    };
    struct Case {
        const char* file;
        const char* include;
        bool allowed;
    };
    const Case cases[] = {
        {"top/A.cpp", "base/B.h", true},             // any lower row
        {"left/low/A.cpp", "base/B.h", true},        // from inside a nested table
        {"left/low/A.cpp", "left/low/B.h", true},    // its own folder
        {"left/high/A.cpp", "left/low/B.h", true},   // a lower row of the nested table
        {"right/a/A.cpp", "right/b/B.h", true},      // right/ has no table: not checked inside
        {"base/A.cpp", "top/B.h", false},            // above
        {"left/x/A.cpp", "right/B.h", false},        // beside
        {"left/low/A.cpp", "left/high/B.h", false},  // above, in the nested table
        {"left/low/A.cpp", "left/other/B.h", false}, // a folder with no row in the nested table
        {"base/A.cpp", "elsewhere/B.h", false},      // a folder with no row
        {"elsewhere/A.cpp", "base/B.h", false},      // a file in a folder with no row
        {"left/low/A.cpp", "B.h", false},            // not written from src/
        {"A.cpp", "base/B.h", false},                // a file outside every folder
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!layerViolation(layers, c.file, c.include).has_value(), c.allowed) << c.file << " -> " << c.include;
    }
}

TEST(IncludeLayers, OnlyQuotedIncludesAreRead)
{
    EXPECT_EQ(quotedInclude(R"(#include "shared/core/UserError.h")"), "shared/core/UserError.h");
    EXPECT_EQ(quotedInclude(R"(  #  include  "a/B.h" // why)"), "a/B.h");
    EXPECT_EQ(quotedInclude("#include <QString>"), std::nullopt);
    EXPECT_EQ(quotedInclude(R"(// #include "a/B.h")"), std::nullopt);
    EXPECT_EQ(quotedInclude(R"(#pragma once)"), std::nullopt);
    EXPECT_EQ(quotedInclude(R"(#include "unterminated)"), std::nullopt);
}

} // namespace
