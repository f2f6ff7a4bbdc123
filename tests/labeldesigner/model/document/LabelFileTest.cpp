/*
 * Tests reading and writing label files in both record formats against the golden file from
 * GoldenLabel.h. A good file must read with nothing repaired and write back byte for byte. A
 * cut-off or hostile file must be refused with a "File error: " text that names the field. Values
 * no program writes are repaired and listed, and values the program does write must pass through
 * unchanged. The helpers find records and fields in the golden bytes by adding up the sizes of
 * what comes before them.
 */
#include "labeldesigner/model/document/LabelFile.h"

#include "support/TestFiles.h"
#include "labeldesigner/model/FakeSettingsOwner.h"
#include "labeldesigner/model/TestPictures.h"
#include "labeldesigner/model/document/GoldenLabel.h"
#include "labeldesigner/model/elements/BytePatch.h"
#include "labeldesigner/model/elements/SampleElements.h"
#include "labeldesigner/model/settings/PictureLoader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>

using namespace lc;
using lc::testing::goldenLabelFile;
using lc::testing::readFileBytes;
using lc::testing::writeFileBytes;

namespace {

// The user-facing text of a refused read, or an empty string when the read succeeded.
QString refusal(const QByteArray& bytes, RecordFormat format, TPLSettingsOwner& owner)
{
    // The document read is thrown away. Any exception other than UserError escapes from here and
    // fails the calling test.
    try {
        ReadLabelFile(bytes, format, owner);
        return {};
    } catch (const UserError& e) {
        return e.text();
    }
}

// Turns an offset within the fixed block into a file offset: the block starts after the seven
// counted header strings, each a 4-byte length followed by its bytes.
int golden(int offsetInBlock)
{
    return lc::testing::goldenBlockStart() + offsetInBlock;
}

// Where the common part of the golden label's element n (1..8) starts: its Color is unique.
int commonPartAt(const QByteArray& bytes, int n)
{
    // The Color is encoded with the same ByteWriter the generator uses, so its bytes match those
    // in the file; indexOf returns -1 if they are not found.
    ByteWriter color;
    color.u32(0x00010203u + n);
    return int(bytes.indexOf(color.data()));
}

// Offsets in the golden file: the first record (the line) follows the block and the element count.
constexpr int kLineRecordSize = 45;
// The line record is a 1-byte kind plus the 44-byte common part, so the text record's kind byte
// follows 45 bytes after the element count.
int textRecord()
{
    return golden(lc::testing::kBlockSize) + kLineRecordSize;
}

} // namespace

TEST(LabelFile, GoldenFixtureReadsAndWritesBackByteForByteInBothFormats)
{
    FakeSettingsOwner owner;
    for (bool old : {false, true}) {
        const QByteArray bytes = goldenLabelFile({old});
        const RecordFormat format = old ? RecordFormat::Old : RecordFormat::Current;
        QStringList repaired;
        // The repaired list collects a note for each value the reader changes, and it must stay
        // empty for the golden file.
        const auto doc = ReadLabelFile(bytes, format, owner, &repaired);
        EXPECT_TRUE(repaired.isEmpty()) << repaired.join(u'|').toStdString();
        EXPECT_EQ(WriteLabelFile(*doc, format), bytes) << (old ? "old" : "current");

        ASSERT_EQ(doc->Elements.Count(), 8);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(doc->Elements.at(i).Kind(), i + 1) << "records in list order";
        }
        const auto& text = static_cast<const TPLText&>(doc->Elements.at(1));
        // The old format has no HMul or VMul bytes, so both read as 1 there, against the 2 and 4
        // stored in the current format.
        EXPECT_EQ(text.HMul, old ? 1 : 2);
        EXPECT_EQ(text.VMul, old ? 1 : 4);
        EXPECT_EQ(text.Reserved, 0x5A);
        EXPECT_EQ(text.Rotation, 180);
        EXPECT_EQ(text.Text, "\xD6\xE5\xED\xE0: \"A\"");
        const auto& field = static_cast<const TPLAddText&>(doc->Elements.at(5));
        EXPECT_EQ(field.FieldIndex, 0x4002);
        // The document read here is the third element, the text field at index 5. Only the current
        // format stores DataRef; in the old format it reads as empty.
        EXPECT_EQ(field.DataRef, old ? QByteArray() : QByteArray("V03,4,R0,\"Qty\",1,pc"));
        EXPECT_EQ(static_cast<const lc::TPLRect&>(doc->Elements.at(3)).Unused, 0x11223344u);
        EXPECT_EQ(static_cast<const TPLParagraph&>(doc->Elements.at(7)).X2, 48.0f);

        // The field and the barcode brought their variables and counter along.
        if (!old) {
            // Adopted from the references: the field's V03 loses its ",pc" tail, the barcode's V02
            // is taken whole, and DataRef2 supplies the counter.
            EXPECT_EQ(doc->Defs.VariableDefs.Lines(),
                      (QList<QByteArray>{"V02,13,N,\"Code\",\"2000000000015\"", "V03,4,R0,\"Qty\",1"}));
            EXPECT_EQ(doc->Defs.CounterDefs.Lines(), QList<QByteArray>{"C01,6,R0,+1,\"Count\",1"});
        } else {
            EXPECT_TRUE(doc->Defs.VariableDefs.IsEmpty());
        }
    }
}

TEST(LabelFile, CheckedInFixturesAreTheGoldenLabel)
{
    // The fuzz target starts from these files. LC_WRITE_FIXTURES=1 rewrites them after a change
    // of the generator.
    const std::map<const char*, QByteArray> files = {{"golden.eti", goldenLabelFile({false})},
                                                      {"golden-old.eti", goldenLabelFile({true})}};
    // With LC_WRITE_FIXTURES=1, the files are rewritten first, so the check that follows passes by
    // construction; otherwise any change to the generator shows up as a mismatch.
    for (const auto& [name, bytes] : files) {
        const QString path = lc::testing::fixturePath(QStringLiteral("labelfile/") + QLatin1StringView(name));
        if (qEnvironmentVariableIntValue("LC_WRITE_FIXTURES") == 1) {
            writeFileBytes(path, bytes);
        }
        EXPECT_EQ(readFileBytes(path), bytes) << name;
    }
}

TEST(LabelFile, FixedBlockOffsets)
{
    FakeSettingsOwner owner;
    const auto doc = ReadLabelFile(goldenLabelFile(), RecordFormat::Current, owner);
    const LabelSettings& s = doc->Settings;
    // Maps each block field name to the accessor that reads it back. read.at throws for a name
    // that has no entry, and the size check at the end rules out extra entries, so the table and
    // the block list must match one to one.
    const std::map<std::string, std::function<double()>> read = {
        {"Width", [&] { return s.Measure.Width(); }},
        {"Height", [&] { return s.Measure.Height(); }},
        {"MarLeft", [&] { return s.Measure.MarLeft(); }},
        {"MarTop", [&] { return s.Measure.MarTop(); }},
        {"DiHor", [&] { return s.Measure.DiHor(); }},
        {"DiVer", [&] { return s.Measure.DiVer(); }},
        {"NuHor", [&] { return s.Measure.NuHor(); }},
        {"NuVer", [&] { return s.Measure.NuVer(); }},
        {"PaperWidth", [&] { return s.Measure.PaperWidth(); }},
        {"PaperHeight", [&] { return s.Measure.PaperHeight(); }},
        {"BackSurf.Color", [&] { return s.BackSurf.Color(); }},
        {"BackSurf.Kind", [&] { return s.BackSurf.Kind(); }},
        {"BackSurf.AlignColor", [&] { return s.BackSurf.AlignColor(); }},
        {"BackSurf.AlignLeft", [&] { return s.BackSurf.AlignLeft(); }},
        {"BackSurf.AlignTop", [&] { return s.BackSurf.AlignTop(); }},
        {"BackSurf.ShowAlign", [&] { return s.BackSurf.ShowAlign(); }},
        {"Grid.Color", [&] { return s.Grid.Color(); }},
        {"Grid.IncX", [&] { return s.Grid.IncX(); }},
        {"Grid.IncY", [&] { return s.Grid.IncY(); }},
        {"Grid.Show", [&] { return s.Grid.Show(); }},
        {"ShowMargins", [&] { return doc->ShowMargins; }},
        {"SelColor", [&] { return doc->SelColor; }},
        {"Frame.Color", [&] { return s.Frame.Color(); }},
        {"Frame.Dist1", [&] { return s.Frame.Dist1(); }},
        {"Frame.Dist2", [&] { return s.Frame.Dist2(); }},
        {"Frame.Style", [&] { return s.Frame.Style(); }},
        {"Frame.PenWidth", [&] { return s.Frame.PenWidth(); }},
        {"UseDatabase", [&] { return doc->UseDatabase; }},
        {"PrintInfo.LabelCount", [&] { return s.PrintInfo.LabelCount(); }},
        {"PrintInfo.MarginColor", [&] { return s.PrintInfo.MarginColor(); }},
        {"PrintInfo.StartRow", [&] { return s.PrintInfo.StartRow(); }},
        {"PrintInfo.StartCol", [&] { return s.PrintInfo.StartCol(); }},
        {"PrintInfo.FromRecord", [&] { return s.PrintInfo.FromRecord(); }},
        {"PrintInfo.ToRecord", [&] { return s.PrintInfo.ToRecord(); }},
        {"PrintInfo.PaperSize", [&] { return s.PrintInfo.PaperSize(); }},
        {"PrintInfo.Orientation", [&] { return s.PrintInfo.Orientation(); }},
    };
    // Each field must start where the previous one ended, so a gap or an overlap in the table
    // fails here before its value is even checked.
    int expectedOffset = 0;
    for (const lc::testing::BlockField& f : lc::testing::kGoldenBlock) {
        EXPECT_EQ(f.offset, expectedOffset) << f.name << ": the block has no gaps";
        expectedOffset += f.width;
        // Float fields were stored as 32-bit floats, so the expected value goes through float
        // first: 0.3 for Frame.PenWidth cannot be stored as exactly 0.3.
        const double expected = f.isFloat ? double(static_cast<float>(f.value)) : f.value;
        EXPECT_EQ(read.at(f.name)(), expected) << f.name << " at offset " << f.offset;
    }
    // The fields end at offset 121, where the 4-byte element count begins; together they make the
    // 125-byte block.
    EXPECT_EQ(expectedOffset, lc::testing::kElementCountOffset);
    EXPECT_EQ(expectedOffset + 4, lc::testing::kBlockSize);
    EXPECT_EQ(read.size(), std::size(lc::testing::kGoldenBlock));

    EXPECT_EQ(doc->FileVersion, "1.1") << "kept as read";
    EXPECT_EQ(s.BackSurf.FileName(), lc::testing::kGoldenBackground);
    EXPECT_EQ(doc->Table.DatabaseName, lc::testing::kGoldenDatabase);
    EXPECT_EQ(doc->Table.TableName, lc::testing::kGoldenTable);
    EXPECT_EQ(doc->Table.Filter, lc::testing::kGoldenFilter);
    EXPECT_EQ(s.Measure.LabelName(), lc::testing::kGoldenLabelName);
    EXPECT_EQ(s.Measure.PaperName(), lc::testing::kGoldenPaperName);
}

TEST(LabelFile, AnEmptyLabelHasTheCountZeroAndNoRecords)
{
    FakeSettingsOwner owner;
    LabelDocument doc(owner);
    const QByteArray bytes = WriteLabelFile(doc);
    // The empty document still writes the header strings and the whole fixed block, and its last
    // four bytes are the element count 0.
    ASSERT_EQ(bytes.size(), 4 + 3 + 6 * 4 + 8 + 2 + 125);
    EXPECT_EQ(bytes.right(4), QByteArray(4, '\0'));
    const auto back = ReadLabelFile(bytes, RecordFormat::Current, owner);
    EXPECT_TRUE(back->Elements.IsEmpty());
    EXPECT_EQ(WriteLabelFile(*back), bytes);
}

TEST(LabelFile, EveryTruncationIsRefusedAndLeavesThePreviousLabel)
{
    FakeSettingsOwner owner;
    for (bool old : {false, true}) {
        const QByteArray bytes = goldenLabelFile({old});
        const RecordFormat format = old ? RecordFormat::Old : RecordFormat::Current;
        // Read once here so the final check shows that the many refused reads that follow leave an
        // earlier document's contents unchanged.
        const auto previous = ReadLabelFile(bytes, format, owner);
        // Every proper prefix, from 0 bytes up to one byte short of the whole file, must be
        // refused; none may be accepted or crash.
        for (qsizetype n = 0; n < bytes.size(); ++n) {
            const QString text = refusal(bytes.first(n), format, owner);
            ASSERT_TRUE(text.startsWith(QStringLiteral("File error: "))) << "prefix " << n << ": " << text.toStdString();
        }
        EXPECT_EQ(WriteLabelFile(*previous, format), bytes);
    }
}

TEST(LabelFile, HostileValuesAreRefusedSayingWhatAndWhere)
{
    using lc::testing::patchF32;
    using lc::testing::patchI32;
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    // count is the file offset of the element count, and text is the text record's kind byte.
    // textSize adds the kind byte, the 44-byte common part, and the counted "Arial" and "NAME"
    // strings to reach the font Size float.
    const int count = golden(lc::testing::kElementCountOffset);
    const int text = textRecord();
    const int textSize = text + 1 + 44 + (4 + 5) + (4 + 4); // after the kind byte, common part, strings
    struct Case {
        const char* what;
        std::function<void(QByteArray&)> patch;
        const char* says;
    };
    // Offsets within a record: +19 from the kind byte is X1 (three 4-byte colors, three flag bytes
    // and the pen width come first), and +35 is Rotation, after the four corner floats. Writing 9
    // at the text record makes it the second of 8 elements to be refused.
    const std::vector<Case> cases = {
        {"negative string length", [&](QByteArray& b) { patchI32(b, 0, -1); }, "file version at byte 0"},
        {"string past the end", [&](QByteArray& b) { patchI32(b, 7, 1 << 30); }, "background picture at byte 7"},
        {"huge element count", [&](QByteArray& b) { patchI32(b, count, 0x7FFFFFFF); }, "element count"},
        {"negative element count", [&](QByteArray& b) { patchI32(b, count, -1); }, "element count"},
        {"count past the records", [&](QByteArray& b) { patchI32(b, count, 9); }, "element 9 of 9"},
        {"kind 0", [&](QByteArray& b) { b[text] = 0; }, "kind byte"},
        {"kind 9", [&](QByteArray& b) { b[text] = 9; }, "element 2 of 8"},
        {"NaN width", [&](QByteArray& b) { patchF32(b, golden(0), nan); }, "label width"},
        {"zero width", [&](QByteArray& b) { patchF32(b, golden(0), 0); }, "label width"},
        {"negative height", [&](QByteArray& b) { patchF32(b, golden(4), -1); }, "label height"},
        {"infinite frame pen", [&](QByteArray& b) { patchF32(b, golden(89), inf); }, "frame pen width"},
        {"small grid step", [&](QByteArray& b) { patchF32(b, golden(62), 0.5f); }, "grid step X"},
        {"NaN grid step", [&](QByteArray& b) { patchF32(b, golden(66), nan); }, "grid step Y"},
        {"NaN element corner", [&](QByteArray& b) { patchF32(b, text + 1 + 19, nan); }, "X1"},
        {"text turned 45 degrees", [&](QByteArray& b) { patchI32(b, text + 1 + 35, 45); }, "Rotation"},
        {"NaN font", [&](QByteArray& b) { patchF32(b, textSize, nan); }, "Size"},
        {"barcode turned 45 degrees", [&](QByteArray& b) { patchI32(b, commonPartAt(b, 3) + 35, 45); }, "Rotation"},
    };
    FakeSettingsOwner owner;
    for (const Case& c : cases) {
        QByteArray bytes = goldenLabelFile();
        c.patch(bytes);
        const QString message = refusal(bytes, RecordFormat::Current, owner);
        EXPECT_TRUE(message.startsWith(QStringLiteral("File error: "))) << c.what << ": " << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1StringView(c.says))) << c.what << ": " << message.toStdString();
    }
}

TEST(LabelFile, AFileOfTheOtherFormatIsRefusedNotMisread)
{
    FakeSettingsOwner owner;
    EXPECT_FALSE(refusal(goldenLabelFile({true}), RecordFormat::Current, owner).isEmpty());
    EXPECT_FALSE(refusal(goldenLabelFile({false}), RecordFormat::Old, owner).isEmpty());
}

TEST(LabelFile, WhatNoProgramWritesIsRepairedAndListedAndLeftoverBytesAreReported)
{
    using lc::testing::patchF32;
    using lc::testing::patchI32;
    const int count = golden(lc::testing::kElementCountOffset);
    const qsizetype end = goldenLabelFile().size();
    const qsizetype lastRecord = commonPartAt(goldenLabelFile(), 8) - 1;
    struct Case {
        const char* what;
        std::function<void(QByteArray&)> patch;
        QStringList repaired;
        int elements;
    };
    // AlignLeft must remain 12.5 in every case, including the 5 mm label whose align line now lies
    // off it.
    const std::vector<Case> cases = {
        // A 5 mm wide label: the smallest width is 10. The vertical align line, 12.5 mm in, now
        // lies off the label and stays where it is.
        {"width 5", [](QByteArray& b) { patchF32(b, golden(0), 5); }, {QStringLiteral("label width 5 set to 10")}, 8},
        {"bytes appended", [](QByteArray& b) { b += "junk"; },
         {QStringLiteral("4 bytes from byte %1 on follow the last element and are not part of the label; "
                         "saving the label drops them").arg(end)}, 8},
        {"count one short", [&](QByteArray& b) { patchI32(b, count, 7); },
         {QStringLiteral("%1 bytes from byte %2 on follow the last element and are not part of the label; "
                         "saving the label drops them").arg(end - lastRecord).arg(lastRecord)}, 7},
    };
    FakeSettingsOwner owner;
    for (const Case& c : cases) {
        QByteArray bytes = goldenLabelFile();
        c.patch(bytes);
        QStringList repaired;
        const auto doc = ReadLabelFile(bytes, RecordFormat::Current, owner, &repaired);
        EXPECT_EQ(repaired, c.repaired) << c.what;
        EXPECT_EQ(doc->Elements.Count(), c.elements) << c.what;
        EXPECT_EQ(doc->Settings.BackSurf.AlignLeft(), 12.5f) << c.what;
    }
}

TEST(LabelFile, WhatTheProgramItselfWritesOpensAndSavesByteIdentical)
{
    using lc::testing::patchF32;
    using lc::testing::patchI32;
    // commonPartAt already points past the kind byte, so unlike textRecord no 1 is added here.
    const int textSize = commonPartAt(goldenLabelFile(), 2) + 44 + (4 + 5) + (4 + 4);
    struct Case {
        const char* what;
        std::function<void(QByteArray&)> patch;
    };
    // Every value below reads with no repair and must write back unchanged, including grid steps
    // and align lines that lie past the label, and rotations that are not multiples of 90 within
    // the allowed range.
    const std::vector<Case> cases = {
        // The vertical distance of a sheet label, whose low bits are not a code table.
        {"DiVer 12", [](QByteArray& b) { patchF32(b, golden(20), 12); }},
        {"DiVer 15", [](QByteArray& b) { patchF32(b, golden(20), 15); }},
        {"DiVer 40", [](QByteArray& b) { patchF32(b, golden(20), 40); }},
        {"DiVer 63", [](QByteArray& b) { patchF32(b, golden(20), 63); }},
        // Set before the label was made smaller.
        {"grid step X past the label", [](QByteArray& b) { patchF32(b, golden(62), 80); }},
        {"grid step Y far past the label", [](QByteArray& b) { patchF32(b, golden(66), 1e6f); }},
        {"vertical align line past the label", [](QByteArray& b) { patchF32(b, golden(49), 70); }},
        {"horizontal align line past the label", [](QByteArray& b) { patchF32(b, golden(53), 41); }},
        // The symbol dialog takes any whole number.
        {"symbol at 450 degrees", [](QByteArray& b) { patchI32(b, commonPartAt(b, 5) + 35, 450); }},
        {"symbol at -720 degrees", [](QByteArray& b) { patchI32(b, commonPartAt(b, 5) + 35, -720); }},
        // The import writes the font less one and the multipliers as the printer text had them.
        {"font -1", [&](QByteArray& b) { patchF32(b, textSize, -1); }},
        {"font 9", [&](QByteArray& b) { patchF32(b, textSize, 9); }},
        {"multipliers 0 and 255", [&](QByteArray& b) {
             // Size is 4 bytes and FromDatabase 1, so HMul sits at +5 and VMul at +6.
             b[textSize + 5] = 0;
             b[textSize + 6] = char(255);
         }},
    };
    FakeSettingsOwner owner;
    for (const Case& c : cases) {
        QByteArray bytes = goldenLabelFile();
        c.patch(bytes);
        // Guards against a patch that writes the value already in the file, which would make the
        // case test nothing.
        ASSERT_NE(bytes, goldenLabelFile()) << c.what;
        QStringList repaired;
        const auto doc = ReadLabelFile(bytes, RecordFormat::Current, owner, &repaired);
        EXPECT_TRUE(repaired.isEmpty()) << c.what << ": " << repaired.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(WriteLabelFile(*doc), bytes) << c.what;
    }
    EXPECT_TRUE(owner.errorTexts.isEmpty());
}

TEST(LabelFile, PicturesNamedInAnotherCaseAreFoundAndKept)
{
    // Made on Windows: the label says "back.bmp" and "logo.bmp", the disk holds "Back.BMP" and
    // "LOGO.bmp".
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    lc::testing::writeTestPicture(dir.filePath(QStringLiteral("Back.BMP")));
    lc::testing::writeTestPicture(dir.filePath(QStringLiteral("LOGO.bmp")));
    const QString path = dir.filePath(QStringLiteral("label.eti"));
    writeFileBytes(path, goldenLabelFile());

    FakeSettingsOwner owner;
    QtPictureLoader pictures;
    pictures.SetBaseDirectory(dir.path());
    // The base directory is set so the loader looks beside the label; the pictures are found even
    // though their case differs from the names stored in the label.
    const auto doc = LoadLabelFile(path, RecordFormat::Current, owner, &pictures);
    EXPECT_TRUE(owner.errorTexts.isEmpty()) << owner.errorTexts.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(doc->Elements.Count(), 8);
    EXPECT_FALSE(doc->Settings.BackSurf.Picture().isNull());
    EXPECT_EQ(WriteLabelFile(*doc), goldenLabelFile()) << "the stored names stay as they were";
}

namespace {

// Reads only the pictures it is told exist.
class NoPictures : public PictureLoader {
public:
    // Records every name requested. A name listed in existing gets a 4×4 monochrome picture and
    // any other name gets a null image, so each test chooses which pictures are missing.
    QImage Load(const QByteArray& name) const override
    {
        asked << name;
        if (existing.contains(name)) {
            QImage picture(4, 4, QImage::Format_Mono);
            picture.fill(0);
            return picture;
        }
        return {};
    }
    QList<QByteArray> existing;
    // mutable because Load is const yet must record each request.
    mutable QList<QByteArray> asked;
};

} // namespace

TEST(LabelFile, LoadOpensAReadOnlyFileAndReportsAMissingBackgroundPicture)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("label.eti"));
    writeFileBytes(path, goldenLabelFile());
    // Only the owner may read the file, so opening it must not require write access.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));

    FakeSettingsOwner owner;
    NoPictures pictures;
    pictures.existing = {"logo.bmp"};
    const auto doc = LoadLabelFile(path, RecordFormat::Current, owner, &pictures);
    EXPECT_EQ(doc->Elements.Count(), 8);
    // The background is asked for before the image element's picture, and each name is asked for
    // exactly once.
    EXPECT_EQ(pictures.asked, (QList<QByteArray>{lc::testing::kGoldenBackground, "logo.bmp"}));
    // A missing background gives one error text; the load goes on, and the stored name is kept so
    // a save writes it back.
    EXPECT_EQ(owner.errorTexts, QStringList{QStringLiteral("File error: back.bmp")});
    EXPECT_EQ(doc->Settings.BackSurf.FileName(), lc::testing::kGoldenBackground) << "the name stays";
    EXPECT_FALSE(static_cast<const TPLImage&>(doc->Elements.at(6)).Picture.isNull());
    EXPECT_EQ(WriteLabelFile(*doc), goldenLabelFile());
}

TEST(LabelFile, AnImageWhosePictureCannotBeReadIsReportedAndKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("label.eti"));
    writeFileBytes(path, goldenLabelFile());
    FakeSettingsOwner owner;
    NoPictures pictures;
    pictures.existing = {lc::testing::kGoldenBackground};
    const auto doc = LoadLabelFile(path, RecordFormat::Current, owner, &pictures);
    EXPECT_EQ(owner.errorTexts, QStringList{QStringLiteral("File error: logo.bmp")});
    ASSERT_EQ(doc->Elements.Count(), 8);
    ASSERT_EQ(doc->Elements.at(6).Kind(), ekImage);
    // The image element stays in the list with a null picture, so the file name survives the next
    // save.
    EXPECT_TRUE(static_cast<const TPLImage&>(doc->Elements.at(6)).Picture.isNull());
    EXPECT_EQ(WriteLabelFile(*doc), goldenLabelFile()) << "the next save keeps it";
}

TEST(LabelFile, LoadErrorsNameTheFileAndWhatIsWrong)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.eti"));
    // 300 bytes cut the file off inside the element records, so the message must name both the
    // path and an element.
    writeFileBytes(path, goldenLabelFile().first(300));
    FakeSettingsOwner owner;
    try {
        LoadLabelFile(path, RecordFormat::Current, owner);
        FAIL() << "a truncated file opened";
    } catch (const UserError& e) {
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("File error: ") + path + QStringLiteral(": "))) << e.text().toStdString();
        EXPECT_TRUE(e.text().contains(QStringLiteral("element"))) << e.text().toStdString();
    }
    EXPECT_THROW(LoadLabelFile(dir.filePath(QStringLiteral("missing.eti")), RecordFormat::Current, owner), UserError);
}

TEST(LabelFile, SaveDropsDegenerateElementsAndWritesTheCountThatRemains)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("label.eti"));
    FakeSettingsOwner owner;
    LabelDocument doc(owner);
    // One complete text element and three default elements from CreateElement. The save removes
    // the degenerate ones, the first of which is marked current.
    doc.Elements.Add(lc::testing::sampleElement(ekText));
    doc.Elements.Add(CreateElement(ekText));
    doc.Elements.Add(CreateElement(ekAddText));
    doc.Elements.Add(CreateElement(ekSymbol));
    doc.Elements.SetCurrent(&doc.Elements.at(1));

    SaveLabelFile(path, doc);
    // Saving changes the document in memory too: only two elements remain, and the current element
    // is cleared.
    EXPECT_EQ(doc.Elements.Count(), 2);
    EXPECT_EQ(doc.Elements.Current(), nullptr);
    const auto back = LoadLabelFile(path, RecordFormat::Current, owner);
    EXPECT_EQ(back->Elements.Count(), 2);
    EXPECT_EQ(readFileBytes(path), WriteLabelFile(doc));
}

TEST(LabelFile, AFailedSaveLeavesTheOldLabelByteIdentical)
{
    QTemporaryDir dir;
    // A name so long that the temporary file beside it cannot be made (see WholeFileTest).
    const QString path = dir.filePath(QString(246, QLatin1Char('n')) + QStringLiteral(".eti"));
    writeFileBytes(path, goldenLabelFile());
    FakeSettingsOwner owner;
    const auto doc = LoadLabelFile(path, RecordFormat::Current, owner);
    // Clearing the elements makes the document differ from the file, so a partial write would show
    // up as changed bytes.
    doc->Elements.Clear();
    EXPECT_THROW(SaveLabelFile(path, *doc), UserError);
    EXPECT_EQ(readFileBytes(path), goldenLabelFile());
}

// Other tools write yes/no bytes other than 1. Every byte but 0 reads as yes, and a label saved
// without a change to that setting writes back the byte it was opened with.
TEST(LabelFile, YesNoBytesOtherThanOneAreWrittenBackAsRead)
{
    // Each flag offset below is found by adding the sizes of the fields before it in the golden
    // layout.
    const QByteArray original = goldenLabelFile();
    // The text's Size, then FromDatabase, HMul, VMul, its Text (4 + 9 bytes), Align, Bold, Italic, Underline.
    const int textSize = commonPartAt(original, 2) + 44 + (4 + 5) + (4 + 4);
    // Size 4, then FromDatabase, HMul and VMul 3, the counted 9-byte text and Align 1, reach Bold.
    const int textStyle = textSize + 4 + 3 + (4 + 9) + 1;
    // After the barcode's common and data parts: Sample, DataCode, BarType, three floats, ShowText.
    const int barcodeShowText = commonPartAt(original, 3) + 44 + (4 + 5) + (4 + 4) + 4 + 3 + (4 + 13) + (4 + 6) + 1 + 12;
    // After the symbol's common and data parts: SymbolChar, SymbolBold.
    const int symbolBold = commonPartAt(original, 5) + 44 + (4 + 5) + (4 + 4) + 4 + 3 + 1;
    const int labelFlags[] = {golden(57), golden(70), golden(71), golden(93)};
    struct YesNo {
        const char* what;
        int at;
    };
    // In the common part, ShowFrame follows the three 4-byte colors and the Reserved byte, at +13,
    // and Transparent comes right after it at +14.
    const std::vector<YesNo> flags = {
        {"show align lines", labelFlags[0]},
        {"show grid", labelFlags[1]},
        {"show margins", labelFlags[2]},
        {"use database", labelFlags[3]},
        {"line ShowFrame", commonPartAt(original, 1) + 13},
        {"line Transparent", commonPartAt(original, 1) + 14},
        {"text FromDatabase", textSize + 4},
        {"text Bold", textStyle},
        {"text Italic", textStyle + 1},
        {"text Underline", textStyle + 2},
        {"barcode ShowText", barcodeShowText},
        {"symbol SymbolBold", symbolBold},
    };
    FakeSettingsOwner owner;
    for (const YesNo& flag : flags) {
        // Checks first that each computed offset really holds 0 or 1, so an offset that has
        // drifted fails here instead of patching some other field.
        ASSERT_LE(std::uint8_t(original[flag.at]), 1) << flag.what << ": not a yes/no byte of the fixture";
        // Both 2 and 0xFF must be written back exactly as read, not turned into 1.
        for (const std::uint8_t stored : {std::uint8_t(2), std::uint8_t(0xFF)}) {
            QByteArray bytes = original;
            bytes[flag.at] = char(stored);
            const auto doc = ReadLabelFile(bytes, RecordFormat::Current, owner);
            EXPECT_EQ(WriteLabelFile(*doc), bytes) << flag.what << " " << int(stored);
        }
    }

    QByteArray stored = original;
    for (const int at : labelFlags) {
        // All four label flags hold 2; each must read as yes.
        stored[at] = 2;
    }
    const auto doc = ReadLabelFile(stored, RecordFormat::Current, owner);
    EXPECT_TRUE(doc->Settings.BackSurf.ShowAlign());
    EXPECT_TRUE(doc->Settings.Grid.Show());
    EXPECT_TRUE(doc->ShowMargins);
    EXPECT_TRUE(doc->UseDatabase);
    const auto setAll = [&](bool yes) {
        doc->Settings.BackSurf.SetShowAlign(yes);
        doc->Settings.Grid.SetShow(yes);
        doc->ShowMargins = yes;
        doc->UseDatabase = yes;
    };
    // Set to what they already are: still the bytes read.
    setAll(true);
    // Setting a flag to the value it already has keeps the byte that was read: 2 stays 2.
    EXPECT_EQ(WriteLabelFile(*doc), stored);
    // Changed by the user: 0, and 1 once set again.
    for (const std::uint8_t written : {0, 1}) {
        setAll(written == 1);
        QByteArray expected = stored;
        for (const int at : labelFlags) {
            expected[at] = char(written);
        }
        EXPECT_EQ(WriteLabelFile(*doc), expected) << int(written);
    }
    EXPECT_TRUE(owner.errorTexts.isEmpty());
}
