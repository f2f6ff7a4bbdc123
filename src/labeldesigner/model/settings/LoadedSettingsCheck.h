#pragma once

#include <QString>
#include <QStringList>

namespace lc {

struct LabelSettings;

// What checkLoadedSettings found.
struct LoadedSettingsCheck {
    // Values that were out of range and have been brought into it, one line each.
    QStringList Repaired;
    // Set when the label cannot be used at all; the settings are then left as read.
    QString Rejected;

    bool ok() const { return Rejected.isEmpty(); }
};

// Run by a file reader after it stored the raw values (loadFields): brings into range what no
// setter, dialog or import ever stores, so that no later code divides by zero or builds a grid of
// millions of points, and rejects what cannot be repaired.
//   rejected: a label width or height that is NaN or infinite;
//   raised:   a width or height below its minimum, a grid step below the smallest step, negative
//             sheet rows and columns (to 0), a label count or copies below 1.
// Everything the program itself can store is kept as read: a grid step above the label's size, an
// alignment line off the label and a code table above 11 (the byte is also a sheet distance) are
// bounded where they are used.
// The texts say what was wrong; the reader puts "File error: " and the file name in front.
LoadedSettingsCheck checkLoadedSettings(LabelSettings& settings);

} // namespace lc
