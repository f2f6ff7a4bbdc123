#pragma once

#include <QString>

namespace lc {

// What the build says about the programs: the project's version and description as the build
// files state them, and the scales and printers that the programs serve.
QString ProgramVersion();
QString ProgramDescription();
QString ProgramComments();

} // namespace lc
