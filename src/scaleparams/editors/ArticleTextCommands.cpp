/*
 * Runs the text-file import and export commands for both article editors through the Prompts
 * interface. Each command first asks for a file, then for a layout answer in an input box, then
 * calls the import or export function the caller passes in. A UserError from file access is shown
 * as an error box rather than thrown on. The import dialog starts in a folder read from Label.INI,
 * and the chosen file is written back there after every import attempt.
 */
#include "scaleparams/editors/ArticleTextCommands.h"

#include "shared/core/DefaultExtension.h"
#include "shared/core/UserError.h"
#include "shared/core/WholeFile.h"
#include "shared/settings/IniFile.h"
#include "shared/settings/PortSettings.h"
#include "shared/widgets/Prompts.h"


namespace lc {

namespace {

const QString kTextFilter = QStringLiteral("Parameters (*.txt)");

} // namespace

std::optional<QString> RunTextImport(Prompts& prompts, const QString& prompt, QString& answer, const QString& offered,
                                     const TextImport& import)
{
    // An empty path means the dialog was cancelled; no answer is asked and nothing is stored.
    const QString path = prompts.openFileName(QStringLiteral("Open text file"), DefaultTextPath(), kTextFilter);
    if (path.isEmpty()) {
        return std::nullopt;
    }
    // A cancelled input box keeps the offered answer, and `answer` is updated either way.
    answer = prompts.inputBox(QStringLiteral("Choose "), prompt, offered).value_or(offered);
    std::optional<QString> caption;
    try {
        // The read is capped at kMaxArticleTextFileSize bytes.
        const QByteArray text = ReadWholeFile(path, kMaxArticleTextFileSize);
        const ArticleTextImport result = import(text, ImportAnswerLayout(answer));
        // A partial import still counts as done and returns the caption; the warning only reports
        // where it stopped.
        if (result.StoppedAtLine) {
            prompts.warning(ImportStoppedText(*result.StoppedAtLine));
        }
        caption = QStringLiteral("PLU TXT");
    } catch (const UserError& e) {
        prompts.error(e.text());
    }
    // The path is saved even when the import failed, and a save error is shown separately, so one
    // failure does not hide the other.
    try {
        SetDefaultTextPath(path);
    } catch (const UserError& e) {
        prompts.error(e.text());
    }
    return caption;
}

bool RunTextExport(Prompts& prompts, const QString& folder, const QString& prompt, QString& answer,
                   const TextExport& exportText)
{
    const QString chosen = prompts.saveFileName(QStringLiteral("Save text file"), folder, kTextFilter);
    if (chosen.isEmpty()) {
        return false;
    }
    // "prices" becomes "prices.txt", while a name that already has a suffix is kept as it is.
    const QString path = WithDefaultExtension(chosen, QStringLiteral(".txt"));
    answer = prompts.inputBox(QStringLiteral("Choose "), prompt, answer).value_or(answer);
    try {
        // The separator comes from the system settings, so exported decimals follow the user's
        // locale.
        WriteWholeFile(path, exportText(answer, SystemDecimalSeparator()));
    } catch (const UserError& e) {
        prompts.error(e.text());
        return false;
    }
    return true;
}

QString DefaultTextPath()
{
    try {
        return QString::fromLocal8Bit(IniFile::load(labelIniPath()).value("Default", "Path", ""));
    } catch (const UserError&) {
        return {}; // an unreadable Label.INI leaves the dialog its own default
    }
}

void SetDefaultTextPath(const QString& path)
{
    // Load and save errors are not caught here; RunTextImport catches them for its own call.
    IniFile ini = IniFile::load(labelIniPath());
    ini.setValue("Default", "Path", path.toLocal8Bit());
    ini.save(labelIniPath());
}

} // namespace lc
