#pragma once

// A sheet sink that only notes where each label went: the placement of a print job, without a
// printer.

#include "labeldesigner/model/data/DataRecord.h"
#include "labeldesigner/model/printing/SheetPlacement.h"

#include <QByteArray>
#include <QList>

namespace lc::testing {

struct RecordedLabel {
    int Page = 0;
    std::int32_t Row = 0;
    std::int32_t Column = 0;
    TPLPoint Origin;
    QByteArray Record; // the record's field "N", empty without a table
};

class RecordingSheetSink : public lc::SheetSink {
public:
    void BeginJob() override
    {
        ++begun;
        pages = 1;
    }
    void NewPage() override { ++pages; }
    void Place(const lc::PlacedLabel& label) override
    {
        const QByteArray record = label.Record ? label.Record->FieldValue("N").value_or("?") : QByteArray();
        labels.append(RecordedLabel{pages, label.Row, label.Column, label.Origin, record});
    }
    void EndJob() override { ++ended; }

    int begun = 0;
    int ended = 0;
    int pages = 0;
    QList<RecordedLabel> labels;
};

} // namespace lc::testing
