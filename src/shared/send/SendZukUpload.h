#pragma once

#include "shared/printer/PrinterType.h"
#include "shared/text/CyrCodePage.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace lc {

class Prompts;

// What the send dialog's controls and the program say about an upload.
struct UploadRequest {
    QString BaseName;           // the label's path without its extension; for text reports the file itself
    TPrinterType PrinterType = ptDatecsLP50M;
    QByteArray CodeTableText;   // the label's code table as decimal text
    int Number = 0;             // NumEdit: label or image number
    int Channel = 1;            // ChannelEdit
    bool Cutter = false;        // EnableCutter
    bool ImageChoiceEnabled = true; // E_RG enabled: logos go in front of a text form
};

// The messages of one upload and the code page its text forms were converted with.
struct UploadQueue {
    QByteArray Messages;
    std::optional<TCyrCodePage> TextCodePage;
};

// The texts an upload shows, word for word.
namespace sendtext {
QString noLoadedForm();
QString formTooLong();
QString keepDistance();
QString imageMissing(int number);
QString fileReadError();
QString imageTooLong(const QString& file, qint64 limit);
QString editLoadedForms();
} // namespace sendtext

// A form file with its 3 header bytes longer than this asks first.
inline constexpr qint64 kFormSizeWarning = 476;

// The label's form and execute files (or the report, text report or receipt forms the printer type
// names) as write messages. The user may stop at a question about a long form: none then, and the
// questions and warnings went through the prompts. A missing or unreadable file, a short logo
// record or an object too long for the upload buffer throws the UserError to show; nothing is sent.
std::optional<UploadQueue> BuildLabelUpload(const UploadRequest& request, Prompts& prompts);

// The logo of NumEdit as 'G' write messages. None when there is nothing to send: the record or the
// file is missing (the message was shown), the user stopped at the size question, or the printer
// type takes no logos.
std::optional<QByteArray> BuildImageUpload(const UploadRequest& request, Prompts& prompts);

// A file named in a logo list: relative names are taken from the label's folder, and a name that
// differs from the disk's only in case is found.
QString LogoFilePath(const QString& baseName, const QByteArray& storedName);

} // namespace lc
