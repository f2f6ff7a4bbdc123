/*
 * Reads and writes label files: counted strings (version, background picture name, table source,
 * label and paper names), then a fixed settings block, then the element records. readLabel builds
 * a fresh LabelDocument and fills its settings through fields()/loadFields copies. It checks them
 * with checkLoadedSettings and then reads the elements; a RecordError turns into a file error, so
 * no partly read document is returned. WriteLabelFile writes the same fields in the same order as
 * readLabel and readBlock read them. Pictures are loaded only after the whole file has been read,
 * and only when a loader is given.
 */
#include "labeldesigner/model/document/LabelFile.h"

#include "labeldesigner/model/document/ElementRecords.h"
#include "shared/core/WholeFile.h"
#include "labeldesigner/model/elements/TPLImage.h"
#include "labeldesigner/model/settings/LoadedSettingsCheck.h"
#include "labeldesigner/model/settings/PictureLoader.h"
#include "labeldesigner/model/settings/SharedPictureLoader.h"
#include "labeldesigner/model/settings/TPLSettingsOwner.h"
#include "shared/text/Cp1251.h"

#include <QSet>

#include <vector>

namespace lc {

namespace {

// Label files are a few kilobytes; anything far larger is not a label and is refused before it is
// read into memory.
constexpr qint64 kMaxLabelFileSize = 64 * 1024 * 1024;

// A float that must be above a bound; checked before the settings take it.
void requireAtLeast(RecordReader& in, qsizetype at, float value, float lowest, bool inclusive, const char* field)
{
    // With inclusive, a value equal to the bound passes. So a label width of 0 fails, while a grid
    // step equal to kSmallestStep passes.
    if (inclusive ? value < lowest : value <= lowest) {
        in.fail(field, at, QStringLiteral("%1 must be %2 %3").arg(value).arg(inclusive ? QStringLiteral("at least") : QStringLiteral("above")).arg(lowest));
    }
}

// The read order is the file's layout and must match WriteLabelFile. Measure and back fill the
// caller's copies, which readLabel loads afterwards, while grid, frame and print info are loaded
// here.
void readBlock(RecordReader& in, LabelDocument& doc, TPLMeasure::Fields& measure, TPLBackSurf::Fields& back)
{
    const qsizetype blockAt = in.pos();
    measure.Width = in.f32("label width");
    measure.Height = in.f32("label height");
    // Both floats are read before either is checked; blockAt + 4 points the height error at the
    // height's own bytes.
    requireAtLeast(in, blockAt, measure.Width, 0, false, "label width");
    requireAtLeast(in, blockAt + 4, measure.Height, 0, false, "label height");
    measure.MarLeft = in.f32("left margin");
    measure.MarTop = in.f32("top margin");
    measure.DiHor = in.f32("horizontal distance");
    measure.DiVer = in.f32("vertical distance");
    measure.NuHor = in.i32("label rows");
    measure.NuVer = in.i32("label columns");
    measure.PaperWidth = in.f32("paper width");
    measure.PaperHeight = in.f32("paper height");

    back.Color = in.u32("background colour");
    back.Kind = in.u8("background kind");
    back.AlignColor = in.u32("align line colour");
    back.AlignLeft = in.f32("vertical align line");
    back.AlignTop = in.f32("horizontal align line");
    back.ShowAlign = YesNoByte::FromByte(in.u8("show align lines"));

    // Starting from the document's current grid fields means any field the file lacks keeps its
    // value.
    TPLGrid::Fields grid = doc.Settings.Grid.fields();
    grid.Color = in.u32("grid colour");
    const qsizetype stepsAt = in.pos();
    grid.IncX = in.f32("grid step X");
    grid.IncY = in.f32("grid step Y");
    requireAtLeast(in, stepsAt, grid.IncX, TPLGrid::kSmallestStep, true, "grid step X");
    requireAtLeast(in, stepsAt + 4, grid.IncY, TPLGrid::kSmallestStep, true, "grid step Y");
    grid.Show = YesNoByte::FromByte(in.u8("show grid"));
    doc.Settings.Grid.loadFields(grid);

    doc.ShowMargins = YesNoByte::FromByte(in.u8("show margins"));
    doc.SelColor = in.u32("selection colour");

    TPLFrame::Fields frame = doc.Settings.Frame.fields();
    frame.Color = in.u32("frame colour");
    frame.Dist1 = in.f32("frame distance 1");
    frame.Dist2 = in.f32("frame distance 2");
    frame.Style = static_cast<TPLFrameStyle>(in.u8("frame style"));
    frame.PenWidth = in.f32("frame pen width");
    doc.Settings.Frame.loadFields(frame);

    doc.UseDatabase = YesNoByte::FromByte(in.u8("use database"));

    // Fields the file does not hold, such as Copies, keep the fresh document's values.
    TPLPrintInfo::Fields print = doc.Settings.PrintInfo.fields();
    print.LabelCount = in.i32("label count");
    print.MarginColor = in.u32("margin colour");
    print.StartRow = in.i32("start row");
    print.StartCol = in.i32("start column");
    print.FromRecord = in.i32("first record");
    print.ToRecord = in.i32("last record");
    print.PaperSize = in.u16("paper size");
    print.Orientation = in.u8("orientation");
    doc.Settings.PrintInfo.loadFields(print);
}

void loadBackgroundPicture(TPLBackSurf& backSurf, const PictureLoader& pictures)
{
    // The name was stored with the raw values; storing it again through the setter is what reads
    // the picture, so it is taken out first.
    TPLBackSurf::Fields back = backSurf.fields();
    const QByteArray name = back.FileName;
    back.FileName.clear();
    backSurf.loadFields(back);
    backSurf.setPictureLoader(pictures);
    backSurf.SetFileName(name);
}

// An image whose picture cannot be read stays in the label, drawn as a crossed box and saved back
// as it was read; each unreadable file is reported once. Images that show the same file share one
// decoded picture.
void loadImagePictures(TPLObject& elements, const PictureLoader& loader, TPLSettingsOwner& owner)
{
    const SharedPictureLoader pictures(loader);
    QSet<QByteArray> reported;
    for (const auto& element : elements) {
        if (element->Kind() == ekImage) {
            auto& image = static_cast<TPLImage&>(*element);
            // Keyed by the raw file name bytes. The error goes to the owner, so loading continues
            // with the next image.
            if (!image.LoadPicture(pictures) && !reported.contains(image.FileName)) {
                reported.insert(image.FileName);
                owner.ReportError(fileError(cp1251::decode(image.FileName)));
            }
        }
    }
}

std::unique_ptr<LabelDocument> readLabel(QByteArrayView bytes, RecordFormat format, TPLSettingsOwner& owner,
                                         QStringList* repaired)
{
    // A new document, so the caller's current one stays untouched if reading throws.
    auto doc = std::make_unique<LabelDocument>(owner);
    ByteReader reader(bytes);
    RecordReader in(reader, format);

    doc->FileVersion = in.countedString("file version");
    TPLBackSurf::Fields back = doc->Settings.BackSurf.fields();
    back.FileName = in.countedString("background picture");
    doc->Table.DatabaseName = in.countedString("database name");
    doc->Table.TableName = in.countedString("table name");
    doc->Table.Filter = in.countedString("filter");
    TPLMeasure::Fields measure = doc->Settings.Measure.fields();
    measure.LabelName = in.countedString("label name");
    measure.PaperName = in.countedString("paper name");

    // Recorded so that a rejected settings check points at the start of the fixed block.
    const qsizetype blockAt = in.pos();
    readBlock(in, *doc, measure, back);
    doc->Settings.Measure.loadFields(measure);
    doc->Settings.BackSurf.loadFields(back);

    const LoadedSettingsCheck check = checkLoadedSettings(doc->Settings);
    if (!check.ok()) {
        in.fail("settings", blockAt, check.Rejected);
    }
    // Repairs from the settings check come first; the note about trailing bytes is appended after
    // them.
    QStringList repairs = check.Repaired;

    ReadElementRecords(in, doc->Elements, doc->Defs);
    // An element count smaller than the records present, or bytes appended to the file: the
    // label opens without them, and the user must know before a save drops them.
    if (in.remaining() > 0) {
        repairs << QStringLiteral("%1 bytes from byte %2 on follow the last element and are not part of the label; "
                                  "saving the label drops them")
                       .arg(in.remaining())
                       .arg(in.pos());
    }
    // Written only after the whole read succeeded, because every failure throws before this point.
    if (repaired != nullptr) {
        *repaired = repairs;
    }
    return doc;
}

} // namespace

std::unique_ptr<LabelDocument> ReadLabelFile(QByteArrayView bytes, RecordFormat format, TPLSettingsOwner& owner,
                                             QStringList* repaired)
{
    try {
        // Unlike LoadLabelFile, this path loads no pictures and adds no file path to the message.
        return readLabel(bytes, format, owner, repaired);
    } catch (const RecordError& e) {
        throw fileError(e.text());
    }
}

QByteArray WriteLabelFile(const LabelDocument& doc, RecordFormat format)
{
    // References to the current fields; the order below matches readLabel and readBlock field for
    // field.
    const TPLMeasure::Fields& measure = doc.Settings.Measure.fields();
    const TPLBackSurf::Fields& back = doc.Settings.BackSurf.fields();
    const TPLGrid::Fields& grid = doc.Settings.Grid.fields();
    const TPLFrame::Fields& frame = doc.Settings.Frame.fields();
    const TPLPrintInfo::Fields& print = doc.Settings.PrintInfo.fields();

    ByteWriter bytes;
    RecordWriter out(bytes, format);
    out.countedString(doc.FileVersion);
    out.countedString(back.FileName);
    out.countedString(doc.Table.DatabaseName);
    out.countedString(doc.Table.TableName);
    out.countedString(doc.Table.Filter);
    out.countedString(measure.LabelName);
    out.countedString(measure.PaperName);

    out.f32(measure.Width);
    out.f32(measure.Height);
    out.f32(measure.MarLeft);
    out.f32(measure.MarTop);
    out.f32(measure.DiHor);
    out.f32(measure.DiVer);
    out.i32(measure.NuHor);
    out.i32(measure.NuVer);
    out.f32(measure.PaperWidth);
    out.f32(measure.PaperHeight);
    out.u32(back.Color);
    out.u8(back.Kind);
    out.u32(back.AlignColor);
    out.f32(back.AlignLeft);
    out.f32(back.AlignTop);
    out.u8(back.ShowAlign.Byte());
    out.u32(grid.Color);
    out.f32(grid.IncX);
    out.f32(grid.IncY);
    out.u8(grid.Show.Byte());
    out.u8(doc.ShowMargins.Byte());
    out.u32(doc.SelColor);
    out.u32(frame.Color);
    out.f32(frame.Dist1);
    out.f32(frame.Dist2);
    out.u8(frame.Style);
    out.f32(frame.PenWidth);
    out.u8(doc.UseDatabase.Byte());
    out.i32(print.LabelCount);
    out.u32(print.MarginColor);
    out.i32(print.StartRow);
    out.i32(print.StartCol);
    out.i32(print.FromRecord);
    out.i32(print.ToRecord);
    out.u16(print.PaperSize);
    out.u8(print.Orientation);

    // The elements come last, after the fixed block, as ReadElementRecords expects them.
    WriteElementRecords(doc.Elements, out);
    return bytes.take();
}

std::unique_ptr<LabelDocument> LoadLabelFile(const QString& path, RecordFormat format, TPLSettingsOwner& owner,
                                             const PictureLoader* pictures, QStringList* repaired)
{
    const QByteArray bytes = ReadWholeFile(path, kMaxLabelFileSize);
    std::unique_ptr<LabelDocument> doc;
    try {
        // Picture loading stays outside the try, so only record errors gain the path prefix here.
        doc = readLabel(bytes, format, owner, repaired);
    } catch (const RecordError& e) {
        throw fileError(path + QStringLiteral(": ") + e.text());
    }
    // Without a loader the background and image names stay as read and no picture is decoded.
    if (pictures != nullptr) {
        loadBackgroundPicture(doc->Settings.BackSurf, *pictures);
        loadImagePictures(doc->Elements, *pictures, owner);
    }
    return doc;
}

// Rulers and the number of copies are not stored in the label file. Copying them from the current
// settings keeps them across an open, so this must run before the opened settings replace the
// current ones.
void KeepUnstoredSettings(LabelSettings& opened, const LabelSettings& current)
{
    opened.Rulers.loadFields(current.Rulers.fields());
    TPLPrintInfo::Fields print = opened.PrintInfo.fields();
    print.Copies = current.PrintInfo.Copies();
    opened.PrintInfo.loadFields(print);
}

void SaveLabelFile(const QString& path, LabelDocument& document)
{
    // Degenerate elements are dropped from the document itself, not just from the file written,
    // and the file is always written in the current format.
    document.Elements.DropDegenerate();
    WriteWholeFile(path, WriteLabelFile(document, RecordFormat::Current));
}

} // namespace lc
