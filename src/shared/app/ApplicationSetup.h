#pragma once

#include <QString>

class QApplication;

namespace lc {

// What both programs do before their windows exist: the title of the application object and the
// names under which their settings are found.
void setUpApplication(QApplication& app, const QString& title);

// The program's title ("Label editor", "Parameter Editor"): the caption of its message boxes.
QString ApplicationTitle();

} // namespace lc
