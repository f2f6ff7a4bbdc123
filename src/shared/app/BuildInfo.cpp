/*
 * Turns the build's version and description into QStrings, and builds a comment naming the scales
 * and, joined by commas, the caption of each printer model in PrinterModels().
 */
#include "shared/app/BuildInfo.h"

#include "shared/app/BuildVersion.h"
#include "shared/printer/PrinterType.h"

#include <QStringList>

namespace lc {

QString ProgramVersion()
{
    return QString::fromUtf8(kBuildVersion);
}

QString ProgramDescription()
{
    return QString::fromUtf8(kBuildDescription);
}

QString ProgramComments()
{
    QStringList printers;
    for (const PrinterModel& model : PrinterModels()) {
        printers.append(QString::fromLatin1(model.Caption));
    }
    return QStringLiteral("Scales ZUK, JOV and QAX; printers ") + printers.join(QStringLiteral(", "));
}

} // namespace lc
