// make_sample_label writes the sample labels wherever it runs, a shell without a display included,
// and writes nothing for a number of elements that is no number or out of range.
#include "samplelabel/SampleLabels.h"

#include "labeldesigner/model/FakeSettingsOwner.h"
#include "labeldesigner/model/document/LabelFile.h"
#include "labeldesigner/model/elements/TPLImage.h"
#include "labeldesigner/model/settings/PictureLoader.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace lc {
namespace {

using lc::testing::readFileBytes;

// What one run of the tool left: its exit code and the whole of its standard error, which the
// refusal test compares exactly.
struct ToolRun {
    int exitCode = -1; // -1 where it did not end by itself, as after an abort
    std::string error;
};

// The tool in an environment that names no display nor Qt platform (the tests' own names the
// offscreen one), with the variables given set.
ToolRun makeSampleLabel(const QStringList& arguments, const std::vector<std::pair<QString, QString>>& set = {})
{
    // Starts from this process's environment and removes only the display and platform variables;
    // the given ones are inserted afterwards, so a case can name a platform again, as the xcb case
    // does.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(variable));
    }
    for (const auto& [variable, value] : set) {
        environment.insert(variable, value);
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(MAKE_SAMPLE_LABEL), arguments);
    // Waits at most two minutes; a run that takes longer fails this expectation, but the test
    // still reads what it has.
    EXPECT_TRUE(process.waitForFinished(120000));
    // Anything but a normal exit, such as a crash, becomes -1, so the caller's check for 0 fails
    // and prints the error text.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardError().toStdString()};
}

// One run of the tool: the label's file name, the pictures expected beside it and the number of
// elements it must load with.
struct LabelCase {
    const char* what;
    QStringList count; // the argument after the folder, if any
    std::vector<std::pair<QString, QString>> set;
    QString label;
    QStringList pictures;
    qsizetype elements;
    std::function<void(const QDir&)> write; // the same label, written in this process
};

TEST(MakeSampleLabel, WritesTheLabelTheBenchmarksOpenWithoutADisplay)
{
    // The first case passes a count of 10 and expects three bitmaps; the second passes only the
    // folder, sets QT_QPA_PLATFORM to xcb and expects nine elements and one PNG.
    const std::vector<LabelCase> cases = {
        {"the mixed label of 10 elements", {QStringLiteral("10")}, {}, QStringLiteral("elements-10.eti"),
         {QStringLiteral("logo0.bmp"), QStringLiteral("logo1.bmp"), QStringLiteral("logo2.bmp")}, 10,
         [](const QDir& folder) { samples::WriteMixedLabel(folder, 10); }},
        {"every element, a platform named that cannot open",
         {},
         {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")}},
         QStringLiteral("every-element.eti"), {QStringLiteral("logo.png")}, 9,
         [](const QDir& folder) { samples::WriteEveryElementLabel(folder); }},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir written;
        QTemporaryDir here;
        ASSERT_TRUE(written.isValid() && here.isValid());
        // The folder always comes first, followed by the count when the case has one.
        const ToolRun run = makeSampleLabel(QStringList{written.path()} + c.count, c.set);
        ASSERT_EQ(run.exitCode, 0) << run.error;
        // The same label is written in this process into a second folder, and each file is then
        // compared byte for byte with the tool's.
        c.write(QDir(here.path()));
        for (const QString& name : QStringList{c.label} + c.pictures) {
            SCOPED_TRACE(name.toStdString());
            // A missing file stops this case before the comparison.
            ASSERT_TRUE(QFileInfo(written.filePath(name)).isFile());
            EXPECT_EQ(readFileBytes(written.filePath(name)), readFileBytes(here.filePath(name)));
        }

        FakeSettingsOwner owner;
        QtPictureLoader pictures;
        // Pictures are resolved against the tool's folder, so the image elements load the files
        // the tool wrote.
        pictures.SetBaseDirectory(written.path());
        const auto label = LoadLabelFile(written.filePath(c.label), RecordFormat::Current, owner, &pictures);
        // Any error the owner collected while loading fails the case, the texts joined one per
        // line.
        EXPECT_TRUE(owner.errorTexts.isEmpty()) << owner.errorTexts.join(u'\n').toStdString();
        ASSERT_EQ(label->Elements.Count(), c.elements);
        for (const auto& element : label->Elements) {
            // Only image elements are checked, and each must have had its picture loaded.
            if (const auto* image = dynamic_cast<const TPLImage*>(element.get())) {
                EXPECT_FALSE(image->Picture.isNull()) << image->FileName.toStdString();
            }
        }
    }
}

TEST(MakeSampleLabel, RefusesANumberOfElementsThatIsNoNumberOrOutOfRange)
{
    // Text that is not plain digits ("12abc", empty, spaces, a plus sign, a lone dash) gets the
    // usage line; a number outside 1 to 1000000, including "-3" and the 20-digit one, gets the
    // range line.
    const std::string usage = "usage: make_sample_label FOLDER [ELEMENTS]\n";
    const std::string range = "the number of elements is 1 to 1000000\n";
    const std::vector<std::pair<QString, std::string>> cases = {
        {QStringLiteral("12abc"), usage},
        {QString(), usage},
        {QStringLiteral(" 12"), usage},
        {QStringLiteral("12 "), usage},
        {QStringLiteral("+12"), usage},
        {QStringLiteral("-"), usage},
        {QStringLiteral("0"), range},
        {QStringLiteral("-3"), range},
        {QStringLiteral("1000001"), range},
        {QStringLiteral("99999999999999999999"), range},
    };
    for (const auto& [count, message] : cases) {
        SCOPED_TRACE("\"" + count.toStdString() + "\"");
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const ToolRun run = makeSampleLabel({folder.path(), count});
        // Every refusal must end with 2, print exactly the expected line and leave the folder
        // empty.
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.error, message);
        EXPECT_TRUE(QDir(folder.path()).isEmpty());
    }
}

} // namespace
} // namespace lc
