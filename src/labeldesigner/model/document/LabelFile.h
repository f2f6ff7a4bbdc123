#pragma once

#include "labeldesigner/model/document/LabelDocument.h"
#include "labeldesigner/model/elements/RecordStream.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace lc {

class PictureLoader;
class TPLSettingsOwner;

// The label file (".eti"): seven counted strings, a fixed block of 125 bytes with the settings,
// the element count and the element records. No magic number and no checksum, so every length,
// count and value is checked before it is used.

// Reads a whole label. Values out of range that the settings check can bring into range are
// repaired and listed in `repaired`, and so are bytes after the last element record; anything else wrong throws the "File error: " UserError
// saying what is wrong and at which byte, and nothing of the label is kept.
std::unique_ptr<LabelDocument> ReadLabelFile(QByteArrayView bytes, RecordFormat format, TPLSettingsOwner& owner,
                                             QStringList* repaired = nullptr);

// The label as the file holds it, elements as they are (see SaveLabelFile for the drop rules).
QByteArray WriteLabelFile(const LabelDocument& document, RecordFormat format = RecordFormat::Current);

// Opens the file for reading only and reads it. With a picture loader the background picture and
// the images' pictures are loaded too: a background that cannot be read is reported to the owner
// and the label still opens; an image whose picture cannot be read is reported (once per file) and
// kept, without a picture, so that a save writes it back unchanged.
// Errors name the file.
std::unique_ptr<LabelDocument> LoadLabelFile(const QString& path, RecordFormat format, TPLSettingsOwner& owner,
                                             const PictureLoader* pictures = nullptr,
                                             QStringList* repaired = nullptr);

// What the label file does not store (the rulers' look, the copies of each record) is the
// control's, not the label's: a label opened into the control takes them from the one it replaces.
void KeepUnstoredSettings(LabelSettings& opened, const LabelSettings& current);

// Drops the elements too empty to keep (from the label in memory too), then writes the label in
// the current format, whole or not at all: a failed save leaves the old file as it was.
void SaveLabelFile(const QString& path, LabelDocument& document);

} // namespace lc
