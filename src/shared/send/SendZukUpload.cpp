/*
 * Turns a loaded label's source files into write messages for a scale. sourceFiles picks a loader
 * and the form and execute file names from the printer type. BuildLabelUpload reads each part,
 * asks through the prompts before a long form, converts the part with its loader and cuts it into
 * write packets for one slot. BuildImageUpload finds the logo's record in the label's ".img" list,
 * reads the picture file and sends it as an image object in the slot of its number.
 */
#include "shared/send/SendZukUpload.h"

#include "shared/core/UserError.h"
#include "shared/core/WholeFile.h"
#include "shared/printer/CommandFileNames.h"
#include "shared/send/FormLoaders.h"
#include "shared/send/FormObject.h"
#include "shared/send/LogoList.h"
#include "shared/settings/SettingsLocation.h"
#include "shared/text/Cp1251.h"
#include "shared/widgets/Prompts.h"

#include <QDir>
#include <QFileInfo>

#include <array>

namespace lc {

namespace sendtext {
QString noLoadedForm() { return QStringLiteral("There is not exist loaded form!"); }
QString formTooLong()
{
    return QStringLiteral("The length of your form is greater than ") + QString::number(kFormSizeWarning) +
           QStringLiteral("bytes! Continue?");
}
QString keepDistance()
{
    return QStringLiteral("You have to leave into scale memory distance between forms minimum 2 positons!");
}
QString imageMissing(int number) { return QStringLiteral("Image No:%1 is missing!").arg(number); }
QString fileReadError() { return QStringLiteral("File read error!"); }
QString imageTooLong(const QString& file, qint64 limit)
{
    return QStringLiteral("The length of the file ") + file + QStringLiteral(" is greater than ") +
           QString::number(limit) + QStringLiteral("bytes! Continue?");
}
QString editLoadedForms() { return QStringLiteral("Do you want to edit loaded forms?"); }
} // namespace sendtext

namespace {

// Larger than any object the upload buffer takes; a larger file is refused before it is read.
constexpr qint64 kMaxSourceFile = 1024 * 1024;
// Indexed by logo number: logo 0 may hold 6000 bytes, logo 1 3000 and logo 2 2000 before the user
// is asked; other numbers are refused.
constexpr std::array<qint64, 3> kImageLimits = {6000, 3000, 2000};
constexpr char kReportSlot = 'P';
// The six receipt forms go to consecutive slots, the first of them this character's code.
constexpr char kFirstReceiptSlot = '[';
constexpr int kReceiptForms = 6;

// Text and EscPos parts pass the form-size question and a converter, Raw parts are wrapped as they
// are, Receipts sends the six receipt forms, and None sends nothing.
enum class Loader { Text, EscPos, Raw, Receipts, None };

struct SourceFiles {
    Loader loader = Loader::None;
    QString form;    // empty: no form file
    QString execute;
};

SourceFiles sourceFiles(const UploadRequest& request)
{
    const QString& base = request.BaseName;
    const auto pair = [&](Loader loader, const char* stem) {
        const QString extension = QString::fromLatin1(stem);
        // The form file takes the extension plus 'f' and the execute file plus 'e': ".el" gives
        // ".elf" and ".ele".
        return SourceFiles{loader, FindCommandFile(base, extension + u'f'), FindCommandFile(base, extension + u'e')};
    };
    switch (request.PrinterType) {
    case ptDatecsLP50M:
    case ptDatecsLP1000:
    case ptZebraLP2824:
    case ptKW:
    case ptDaisy:
    case ptQAX:
        return pair(Loader::Text, ".el");
    case ptLpq58Tspl:
        return pair(Loader::Text, ".bp");
    case ptSamsungSRP770:
        return pair(Loader::Text, ".sm");
    case ptEpsonTML90:
    case ptLpq58EscPos:
        return pair(Loader::EscPos, ".ep");
    case ptReportForm:
        return pair(Loader::Raw, ".el");
    case ptTextReport:
        // A text report has no form part; its execute part is the base name itself.
        return {Loader::Raw, QString(), base};
    case ptReceiptForms:
        return {Loader::Receipts, QString(), QString()};
    default:
        return {};
    }
}

QByteArray readSource(const QString& path)
{
    return ReadWholeFile(path, kMaxSourceFile);
}

// CheckFormSize: false when the user stops the upload.
bool acceptFormSize(qint64 fileSize, Prompts& prompts)
{
    // The 3 header bytes count: a 473-byte file makes 476 and passes, a 474-byte file asks.
    if (fileSize + kObjectHeaderSize <= kFormSizeWarning) {
        return true;
    }
    if (!prompts.confirm(sendtext::formTooLong())) {
        return false;
    }
    // Going on after the question still shows this warning before the part is loaded.
    prompts.warning(sendtext::keepDistance());
    return true;
}

// The logo lines in front of a text form; empty when there is no list or it is empty.
QByteArray logoLinesFor(const UploadRequest& request)
{
    // Logo lines are only built when the image choice is on, and a missing or empty list gives
    // none.
    if (!request.ImageChoiceEnabled) {
        return {};
    }
    const QString listPath = FindCommandFile(request.BaseName, QStringLiteral(".img"));
    if (!QFileInfo::exists(listPath)) {
        return {};
    }
    const std::vector<LogoRecord> records = ParseLogoList(readSource(listPath), listPath);
    if (records.empty()) {
        return {};
    }
    std::vector<LogoAnnouncement> logos;
    for (const LogoRecord& record : records) {
        const QString picture = LogoFilePath(request.BaseName, record.FileName);
        const QFileInfo info(picture);
        // Each picture the list names must exist as a file, since its size goes into the logo
        // lines.
        if (!info.isFile()) {
            throw fileError(picture);
        }
        logos.push_back({record.Number, info.size()});
    }
    return LogoLines(request.PrinterType, logos);
}

QByteArray receiptForms(const UploadRequest& request)
{
    QByteArray messages;
    for (int k = 1; k <= kReceiptForms; ++k) {
        const QString path = FindCommandFile(request.BaseName, QStringLiteral(".tx%1").arg(k));
        // Form k goes to the slot k - 1 after '['; every one of the six files is read, with the
        // execute command.
        const auto slot = std::uint8_t(kFirstReceiptSlot + k - 1);
        messages += BuildWritePackets(cmdLabelExec, slot, LoadRawForm(readSource(path), request.Channel));
    }
    return messages;
}

} // namespace

QString LogoFilePath(const QString& baseName, const QByteArray& storedName)
{
    const QString name = cp1251::decode(storedName);
    // A relative name is joined to the folder of the base name before fileInDirectory looks the
    // file name up in that folder.
    const QFileInfo info(QFileInfo(name).isAbsolute() ? name : QFileInfo(baseName).dir().filePath(name));
    return fileInDirectory(info.path(), info.fileName());
}

std::optional<UploadQueue> BuildLabelUpload(const UploadRequest& request, Prompts& prompts)
{
    if (request.BaseName.isEmpty()) {
        prompts.error(sendtext::noLoadedForm());
        return std::nullopt;
    }
    const SourceFiles files = sourceFiles(request);
    UploadQueue upload;
    if (files.loader == Loader::Receipts) {
        upload.Messages = receiptForms(request);
        return upload;
    }
    // No loader gives an empty queue rather than none, so the caller does not treat it as stopped
    // by the user.
    if (files.loader == Loader::None) {
        return upload;
    }
    // Report forms always use slot 'P'; other types use the label number cut to one byte.
    const auto slot = std::uint8_t(request.PrinterType == ptReportForm ? kReportSlot : request.Number);
    // The form part is built and queued before the execute part, so its write messages come first.
    for (const bool execute : {false, true}) {
        const QString& path = execute ? files.execute : files.form;
        const char cmd = execute ? cmdLabelExec : cmdLabelForm;
        if (files.loader == Loader::Raw) {
            // An empty path, the text report's form part, is loaded as empty bytes instead of
            // being read.
            upload.Messages += BuildWritePackets(cmd, slot, LoadRawForm(path.isEmpty() ? QByteArray() : readSource(path), request.Channel));
            continue;
        }
        const QByteArray file = readSource(path);
        // Stopping here drops the messages already built, including the form part's when the
        // execute part is the long one.
        if (!acceptFormSize(file.size(), prompts)) {
            return std::nullopt;
        }
        QByteArray object;
        if (files.loader == Loader::EscPos) {
            object = LoadEpForm(file, request.PrinterType, execute, request.Cutter, request.Channel);
        } else {
            const TCyrCodePage codePage = TextFormCodePage(request.PrinterType, request.CodeTableText);
            // The code page is recorded so the caller knows how the text forms were converted.
            upload.TextCodePage = codePage;
            // Logo lines go in front of the form part only; the execute part gets none.
            object = LoadTextForm(file, request.PrinterType, codePage, execute ? QByteArray() : logoLinesFor(request),
                                  request.Channel);
        }
        upload.Messages += BuildWritePackets(cmd, slot, object);
    }
    return upload;
}

std::optional<QByteArray> BuildImageUpload(const UploadRequest& request, Prompts& prompts)
{
    if (request.BaseName.isEmpty()) {
        prompts.error(sendtext::noLoadedForm());
        return std::nullopt;
    }
    const int number = request.Number;
    const QString listPath = FindCommandFile(request.BaseName, QStringLiteral(".img"));
    std::optional<LogoRecord> record;
    if (QFileInfo::exists(listPath)) {
        record = FindLogo(ParseLogoList(readSource(listPath), listPath), number);
    }
    if (!record) {
        prompts.error(sendtext::imageMissing(number));
        return std::nullopt;
    }
    QByteArray fileName;
    switch (request.PrinterType) {
    case ptDatecsLP50M:
    case ptDatecsLP1000:
    case ptSamsungSRP770:
    case ptZebraLP2824:
    case ptKW:
    case ptDaisy:
    case ptQAX:
        fileName = record->FileName;
        break;
    case ptEpsonTML90:
    case ptLpq58EscPos:
        // ESC/POS types ignore the record's file name and take "Logo<number>.eps" from the label's
        // folder.
        fileName = "Logo" + QByteArray::number(number) + ".eps";
        break;
    default:
        return std::nullopt;
    }
    // The number range is checked only after the record has been found and the printer type
    // accepted.
    if (number < 0 || number >= int(kImageLimits.size())) {
        prompts.error(sendtext::imageMissing(number));
        return std::nullopt;
    }
    QByteArray bytes;
    // A read failure is shown as a message here instead of being thrown to the caller.
    try {
        bytes = readSource(LogoFilePath(request.BaseName, fileName));
    } catch (const UserError&) {
        prompts.error(sendtext::fileReadError());
        return std::nullopt;
    }
    const qint64 limit = kImageLimits[std::size_t(number)];
    // A file over its limit is only a question: going on still builds the object.
    if (bytes.size() > limit && !prompts.confirm(sendtext::imageTooLong(cp1251::decode(fileName), limit))) {
        return std::nullopt;
    }
    return BuildWritePackets(cmdImage, std::uint8_t(number), ImageObject(bytes));
}

} // namespace lc
