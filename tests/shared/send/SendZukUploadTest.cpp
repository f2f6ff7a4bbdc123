/*
 * Checks BuildLabelUpload and BuildImageUpload against label, execute, image-list and picture
 * files written into a temporary directory. objectsOf decodes each queue back into whole objects
 * keyed by command and slot, so the checks compare finished objects rather than records.
 * ScriptedPrompts stands in for the dialogs: answers feeds replies to questions in order, and log
 * records every message shown. The checks read the log to see whether the user was asked or
 * warned. The fixture's request fills in the base name, printer type, code table and slot 3 that
 * most cases share.
 */
#include "shared/core/UserError.h"
#include "shared/send/SendZukUpload.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

using namespace lc;
using lc::testing::byteList;
using lc::testing::ScriptedPrompts;
using lc::testing::writeFileBytes;

namespace {

// The objects a queue of write messages puts into memory, by command and slot, checked record by
// record: each record continues where the one before it ended.
QMap<std::pair<char, int>, QByteArray> objectsOf(const QByteArray& queue)
{
    QMap<std::pair<char, int>, QByteArray> objects;
    for (qsizetype pos = 0; pos < queue.size();) {
        // The length byte counts the bytes after it, hence pos += len + 1 at the end.
        const int len = std::uint8_t(queue[pos]);
        const char cmd = queue[pos + 1];
        const int slot = std::uint8_t(queue[pos + 3]);
        const int offset = std::uint8_t(queue[pos + 4]) | (std::uint8_t(queue[pos + 5]) << 8);
        const int count = std::uint8_t(queue[pos + 6]);
        // Byte 2 is 0 on write records, where read messages carry 1.
        EXPECT_EQ(queue[pos + 2], 0);
        EXPECT_EQ(len, count + 6);
        QByteArray& object = objects[{cmd, slot}];
        // Each record must start where the object built so far ends, which catches missing,
        // repeated or reordered records.
        EXPECT_EQ(object.size(), offset);
        object += queue.mid(pos + 7, count);
        pos += len + 1;
    }
    return objects;
}

// A form object: 0xAA, the length less 3, '^', 'R', the channel digit, the content.
QByteArray formObject(const QByteArray& content, char channel = '1')
{
    // The length counts the '^', 'R' and channel bytes along with the content.
    const qsizetype length = content.size() + 3;
    return byteList({0xAA, int(length & 0xFF), int(length >> 8), '^', 'R', channel}) + content;
}

// Blank lines in front, a frame line, a Cyrillic text with a degree sign, variable lines further
// down, an empty line among the rest. "Цена" is D6 E5 ED E0 and "я°" FF B0 in cp1251.
const QByteArray kForm = "\r\n\r\nN\r\nFS1\r\nA10,10,0,1,1,1,N,\"\xFF\xB0\"\r\nV00,5,N,\"\xD6\xE5\xED\xE0\"\r\n"
                         "\r\nV01,3,N,\"x\"\r\nP1\r\n";
// The execute file is a variable line and a line holding one cp1251 letter.
const QByteArray kExecute = "V00\r\n\xD6\r\n";

class SendZukUploadTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString base() const { return m_dir.filePath(QStringLiteral("shop")); }
    void write(const QString& name, const QByteArray& content) { writeFileBytes(m_dir.filePath(name), content); }

    // Two logos: logo0.pcx of 10 bytes and, under another case on the disk, Logo1.BMP of 7.
    void writeLogos()
    {
        // The image list gives each logo four lines: a number, two more numbers and a file name.
        write(QStringLiteral("shop.img"), "0\r\n125\r\n30\r\nlogo0.pcx\r\n1\r\n10\r\n20\r\nlogo1.bmp\r\n");
        write(QStringLiteral("logo0.pcx"), QByteArray(10, 'p'));
        write(QStringLiteral("LOGO1.BMP"), QByteArray(7, 'b'));
    }

    // The two logos, kForm in the form file and kExecute in the execute file.
    void writeLabelWithLogos(const QString& formName, const QString& executeName)
    {
        writeLogos();
        write(formName, kForm);
        write(executeName, kExecute);
    }

    UploadRequest request(TPrinterType type, const char* codeTable = "1") const
    {
        UploadRequest r;
        r.BaseName = base();
        r.PrinterType = type;
        r.CodeTableText = codeTable;
        // Number becomes the slot, so most objects are looked up under slot 3.
        r.Number = 3;
        return r;
    }

    QMap<std::pair<char, int>, QByteArray> upload(const UploadRequest& r)
    {
        const std::optional<UploadQueue> queue = BuildLabelUpload(r, prompts);
        EXPECT_TRUE(queue.has_value());
        // A missing queue fails the expectation above and yields an empty map, so the later
        // lookups fail on empty values.
        return queue ? objectsOf(queue->Messages) : QMap<std::pair<char, int>, QByteArray>();
    }

    QTemporaryDir m_dir;
    ScriptedPrompts prompts;
};

} // namespace

TEST_F(SendZukUploadTest, EplFormWithLogosInMik)
{
    writeLabelWithLogos(QStringLiteral("shop.elf"), QStringLiteral("shop.ele"));
    const auto objects = upload(request(ptDatecsLP50M, "1"));
    ASSERT_EQ(objects.size(), 2);
    // The logos come first, each as Logo plus its number, its file size and a ^B marker. Then
    // comes the form, with its V lines moved up to follow FS1 and the other lines kept in order.
    // The cp1251 letters come out 0x40 lower in MIK.
    EXPECT_EQ(objects.value({'>', 3}),
              formObject("GK\"*\"^L9\r\nGM\"Logo0\"10\r\n^B0GM\"Logo1\"7\r\n^B1"
                         "\r\n\r\nN\r\nFS1\r\nV00,5,N,\"\x96\xA5\xAD\xA0\"\r\nV01,3,N,\"x\"\r\n"
                         "A10,10,0,1,1,1,N,\"\xBF\xF8\"\r\n\r\nP1\r\n"));
    // The execute file is converted to MIK too and carries the same kind of form header.
    EXPECT_EQ(objects.value({'?', 3}), formObject("V00\r\n\x96\r\n"));
    // A form this small raises no question or warning.
    EXPECT_TRUE(prompts.log.isEmpty());
}

TEST_F(SendZukUploadTest, KwFormGetsItsFrameAfterTheFsLineInCp866)
{
    writeLabelWithLogos(QStringLiteral("shop.elf"), QStringLiteral("shop.ele"));
    const auto objects = upload(request(ptKW, "2"));
    // With ptKW two LS frame lines follow FS1 before the moved V lines. "я" comes out as 0xEF in
    // cp866, where MIK gave 0xBF.
    EXPECT_EQ(objects.value({'>', 3}),
              formObject("GK\"*\"^L9\r\nGM\"Logo0\"10\r\n^B0GM\"Logo1\"7\r\n^B1"
                         "\r\n\r\nN\r\nFS1\r\nLS0,0,5,300,180\r\nLS0,180,5,300,0\r\n"
                         "V00,5,N,\"\x96\xA5\xAD\xA0\"\r\nV01,3,N,\"x\"\r\n"
                         "A10,10,0,1,1,1,N,\"\xEF\xF8\"\r\n\r\nP1\r\n"));
}

TEST_F(SendZukUploadTest, SamsungFormAnnouncesItsLogosOnOneLineInCp866)
{
    writeLabelWithLogos(QStringLiteral("shop.smf"), QStringLiteral("shop.sme"));
    const auto objects = upload(request(ptSamsungSRP770, "1"));
    // The Samsung header is ID* followed by one line of IS entries, size first, with the same ^B
    // markers.
    EXPECT_EQ(objects.value({'>', 3}),
              formObject("ID*\r\nIS10,'Logo0'^B0IS7,'Logo1'^B1"
                         "\r\n\r\nN\r\nFS1\r\nV00,5,N,\"\x96\xA5\xAD\xA0\"\r\nV01,3,N,\"x\"\r\n"
                         "A10,10,0,1,1,1,N,\"\xEF\xF8\"\r\n\r\nP1\r\n"));
    EXPECT_EQ(objects.value({'?', 3}), formObject("V00\r\n\x96\r\n"));
}

TEST_F(SendZukUploadTest, LogosAreLeftOutWhenTheImageChoiceIsDisabledOrTheListIsEmpty)
{
    write(QStringLiteral("shop.BPF"), "N\r\n");
    write(QStringLiteral("shop.BPE"), "P1\r\n");
    write(QStringLiteral("shop.img"), "");
    // An empty image list adds no logo header, so the object is the form file alone.
    EXPECT_EQ(upload(request(ptLpq58Tspl)).value({'>', 3}), formObject("N\r\n"));
    writeLogos();
    UploadRequest r = request(ptLpq58Tspl);
    // With logos listed, turning the image choice off still leaves them out.
    r.ImageChoiceEnabled = false;
    EXPECT_EQ(upload(r).value({'>', 3}), formObject("N\r\n"));
}

TEST_F(SendZukUploadTest, EscPosPairWithTheCutterOnAndOff)
{
    const QByteArray form = byteList({0x1B, 0x4C, 0xC0, 0x0A});
    const QByteArray execute = byteList({0x0C});
    write(QStringLiteral("shop.epf"), form);
    write(QStringLiteral("shop.epe"), execute);
    UploadRequest r = request(ptEpsonTML90);
    r.Channel = 2;
    r.Cutter = true;
    auto objects = upload(r);
    // Channel 2 puts '2' in both headers. The form file is sent unchanged, and only the execute
    // object gets a tail, which differs with Cutter.
    EXPECT_EQ(objects.value({'>', 3}), formObject(form, '2'));
    EXPECT_EQ(objects.value({'?', 3}),
              formObject(execute + byteList({0x1C, 0x28, 0x4C, 0x02, 0x00, 0x42, 0x30, 0x1D, 0x56, 0x01}), '2'));
    r.Cutter = false;
    objects = upload(r);
    EXPECT_EQ(objects.value({'?', 3}), formObject(execute + byteList({0x1C, 0x28, 0x4C, 0x02, 0x00, 0x41, 0x30}), '2'));
}

TEST_F(SendZukUploadTest, ReportFormsGoToSlotPAndATextReportIsTheFileItself)
{
    write(QStringLiteral("report.elf"), "\xD6 form\r\n");
    write(QStringLiteral("report.ele"), "exec");
    UploadRequest r = request(ptReportForm);
    r.BaseName = m_dir.filePath(QStringLiteral("report"));
    auto objects = upload(r);
    ASSERT_EQ(objects.size(), 2);
    // A report form ignores Number and goes to slot 'P' under both commands.
    EXPECT_EQ(objects.value({'>', 'P'}), formObject("\xD6 form\r\n"));
    EXPECT_EQ(objects.value({'?', 'P'}), formObject("exec"));

    write(QStringLiteral("totals.txt"), "\xD6 text report");
    r = request(ptTextReport);
    // For a text report the base name is the file itself, extension included.
    r.BaseName = m_dir.filePath(QStringLiteral("totals.txt"));
    objects = upload(r);
    ASSERT_EQ(objects.size(), 2);
    // The form object is empty, and the file becomes the execute object byte for byte, still in
    // cp1251.
    EXPECT_EQ(objects.value({'>', 3}), formObject(""));
    EXPECT_EQ(objects.value({'?', 3}), formObject("\xD6 text report"));
}

TEST_F(SendZukUploadTest, TheSixReceiptFormsGoToSlotsOpenBracketToBacktick)
{
    for (int k = 1; k <= 6; ++k) {
        write(QStringLiteral("receipt.tx%1").arg(k), "form " + QByteArray::number(k));
    }
    UploadRequest r = request(ptReceiptForms);
    r.BaseName = m_dir.filePath(QStringLiteral("receipt"));
    const auto objects = upload(r);
    ASSERT_EQ(objects.size(), 6);
    // The slots are the characters '[' to '`', codes 91 to 96, one for each of .tx1 to .tx6, all
    // under '?'.
    const char receiptSlots[] = "[\\]^_`";
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(objects.value({'?', receiptSlots[k - 1]}), formObject("form " + QByteArray::number(k))) << k;
    }

    QFile::remove(m_dir.filePath(QStringLiteral("receipt.tx4")));
    // With one of the six files gone, the whole upload throws.
    EXPECT_THROW(BuildLabelUpload(r, prompts), UserError);
}

TEST_F(SendZukUploadTest, AFormOf476BytesAsksAndOneOf473DoesNot)
{
    write(QStringLiteral("shop.ele"), "P1\r\n");
    // 471 bytes plus CRLF make a 473-byte file, which raises no question.
    write(QStringLiteral("shop.elf"), QByteArray(471, 'A') + "\r\n");
    EXPECT_TRUE(BuildLabelUpload(request(ptDatecsLP50M), prompts).has_value());
    EXPECT_TRUE(prompts.log.isEmpty());

    // At 476 bytes the user is asked; a yes goes on and adds a warning.
    write(QStringLiteral("shop.elf"), QByteArray(474, 'A') + "\r\n");
    prompts.answers = {true};
    EXPECT_TRUE(BuildLabelUpload(request(ptDatecsLP50M), prompts).has_value());
    EXPECT_EQ(prompts.log,
              QStringList({QStringLiteral("confirm: The length of your form is greater than 476bytes! Continue?"),
                           QStringLiteral("warning: You have to leave into scale memory distance between forms "
                                          "minimum 2 positons!")}));
    prompts.log.clear();
    prompts.answers = {false};
    // A no sends nothing and shows only the question.
    EXPECT_FALSE(BuildLabelUpload(request(ptDatecsLP50M), prompts).has_value());
    EXPECT_EQ(prompts.log.size(), 1);
}

TEST_F(SendZukUploadTest, MissingFilesAndOversizedFormsSendNothing)
{
    // With no label files at all, the build throws rather than returning empty.
    EXPECT_THROW(BuildLabelUpload(request(ptDatecsLP50M), prompts), UserError);
    // An 11000-byte form gives an object over 11000 bytes, and the thrown range error names that
    // limit.
    write(QStringLiteral("shop.elf"), QByteArray(11000, 'A'));
    write(QStringLiteral("shop.ele"), "P1\r\n");
    try {
        BuildLabelUpload(request(ptDatecsLP50M), prompts);
        FAIL() << "an object over 11000 bytes was built";
    } catch (const RangeError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("11000"))) << e.text().toStdString();
    }
    write(QStringLiteral("shop.elf"), "N\r\n");
    // An image record that stops after three lines is a file error naming shop.img.
    write(QStringLiteral("shop.img"), "0\r\n1\r\n2\r\n");
    try {
        BuildLabelUpload(request(ptDatecsLP50M), prompts);
        FAIL() << "a short logo record was taken";
    } catch (const UserError& e) {
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("File error: "))) << e.text().toStdString();
        EXPECT_TRUE(e.text().contains(QStringLiteral("shop.img"))) << e.text().toStdString();
    }
    // A complete record whose picture file does not exist also throws.
    write(QStringLiteral("shop.img"), "0\r\n1\r\n2\r\ngone.pcx\r\n");
    EXPECT_THROW(BuildLabelUpload(request(ptDatecsLP50M), prompts), UserError);

    UploadRequest noLabel = request(ptDatecsLP50M);
    noLabel.BaseName.clear();
    // An empty base name is not thrown; it shows an error and returns no queue.
    EXPECT_FALSE(BuildLabelUpload(noLabel, prompts).has_value());
    EXPECT_EQ(prompts.log.last(), QStringLiteral("error: There is not exist loaded form!"));
}

TEST_F(SendZukUploadTest, ImagesGoAsGMessagesWithTheirSizeQuestion)
{
    // The first field of the image record, 2, matches r.Number.
    write(QStringLiteral("shop.img"), "2\r\n0\r\n0\r\nsmall.pcx\r\n");
    write(QStringLiteral("small.pcx"), QByteArray(2000, 'x'));
    UploadRequest r = request(ptDatecsLP50M);
    r.Number = 2;
    std::optional<QByteArray> queue = BuildImageUpload(r, prompts);
    ASSERT_TRUE(queue.has_value());
    // The length 2000 is 0x07D0, stored low byte first as 0xD0 0x07.
    EXPECT_EQ(objectsOf(*queue).value({'G', 2}), byteList({0xBB, 0xD0, 0x07}) + QByteArray(2000, 'x'));
    EXPECT_TRUE(prompts.log.isEmpty());

    // One byte over 2000 asks the user, and refusing returns no queue.
    write(QStringLiteral("small.pcx"), QByteArray(2001, 'x'));
    prompts.answers = {false};
    EXPECT_FALSE(BuildImageUpload(r, prompts).has_value());
    EXPECT_EQ(prompts.log, QStringList(QStringLiteral("confirm: The length of the file small.pcx is greater than "
                                                      "2000bytes! Continue?")));
}

TEST_F(SendZukUploadTest, EscPosImagesAreTheRastersBesideTheLabel)
{
    // For ptLpq58EscPos the listed picture.bmp is not read; image 0 comes from Logo0.eps beside
    // the label.
    write(QStringLiteral("shop.img"), "0\r\n0\r\n0\r\npicture.bmp\r\n");
    write(QStringLiteral("Logo0.eps"), byteList({0x1D, 0x2A, 1, 1, 0xFF}));
    UploadRequest r = request(ptLpq58EscPos);
    r.Number = 0;
    const std::optional<QByteArray> queue = BuildImageUpload(r, prompts);
    ASSERT_TRUE(queue.has_value());
    // The queue is one record: length 14, 'G', 0, slot 0, offset 0, count 8. Then come the image
    // header with length 5 and the five file bytes.
    EXPECT_EQ(*queue, byteList({6 + 8, 'G', 0, 0, 0, 0, 8, 0xBB, 5, 0, 0x1D, 0x2A, 1, 1, 0xFF}));
}

TEST_F(SendZukUploadTest, ImageFailures)
{
    // Image 1 names a file that is absent, while image 4 names one that exists.
    write(QStringLiteral("shop.img"), "1\r\n0\r\n0\r\ngone.pcx\r\n4\r\n0\r\n0\r\nfour.pcx\r\n");
    write(QStringLiteral("four.pcx"), "x");
    struct Case {
        TPrinterType type;
        int number;
        const char* said; // empty: nothing said and nothing sent
    };
    // On ptDatecsLP50M, image 4 is reported missing although its file exists. On ptLpq58Tspl,
    // image 1, whose file is absent, fails without any message.
    for (const Case c : {Case{ptDatecsLP50M, 0, "error: Image No:0 is missing!"},
                         Case{ptDatecsLP50M, 1, "error: File read error!"},
                         Case{ptDatecsLP50M, 4, "error: Image No:4 is missing!"},
                         Case{ptLpq58Tspl, 1, ""},
                         Case{ptLpq58Tspl, 0, "error: Image No:0 is missing!"}}) {
        prompts.log.clear();
        UploadRequest r = request(c.type);
        r.Number = c.number;
        EXPECT_FALSE(BuildImageUpload(r, prompts).has_value()) << c.number;
        // The messages are joined with '|', so the whole log must equal the one expected text.
        EXPECT_EQ(prompts.log.join(u'|'), QString::fromUtf8(c.said)) << int(c.type) << " " << c.number;
    }
}
