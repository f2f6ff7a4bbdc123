#pragma once

#include "labeldesigner/model/settings/TPLMeasure.h"

#include <QByteArray>

#include <initializer_list>

namespace lc::test {

// Text lines, each ended with CR LF, as the command files hold them.
inline QByteArray crlfLines(std::initializer_list<const char*> lines)
{
    QByteArray out;
    for (const char* line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

inline QByteArray rawBytes(std::initializer_list<int> bytes)
{
    QByteArray out;
    for (const int b : bytes) {
        out += char(b);
    }
    return out;
}

// The settings of a new label: 56 x 46 mm, no margins, code table 0, density 10.
inline TPLMeasure::Fields defaultLabel()
{
    return {};
}

// A roll of labels with every packed setting on: left margin 2.5 mm (20 dots), top margin
// 0.0625 mm (half a dot, which rounds to 0), code table 10, paper roll, P1 label count, condensed
// print, 3 elements per set changed by parameter P2, density 12 printed upside down, 5 extra lines.
inline TPLMeasure::Fields rollLabel()
{
    TPLMeasure::Fields f;
    f.MarLeft = 2.5f;
    f.MarTop = 0.0625f;
    f.DiHor = 1 + 3 * 2 + 2 * 16;
    f.DiVer = 10 + 64 + 128;
    f.NuHor = 12 + 128;
    f.NuVer = 5;
    f.LabelName = "Ten_Letters";
    return f;
}

// A 40 x 5 mm label: left margin 0.0625 mm (0 dots), top margin 2.5 mm (20 dots), code table 1,
// density 3, and a name without a letter or digit.
inline TPLMeasure::Fields smallLabel()
{
    TPLMeasure::Fields f;
    f.Width = 40;
    f.Height = 5;
    f.MarLeft = 0.0625f;
    f.MarTop = 2.5f;
    f.DiVer = 1;
    f.NuHor = 3;
    f.LabelName = "_-__-";
    return f;
}

} // namespace lc::test
