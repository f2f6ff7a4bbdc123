// Any bytes as a label printer's reply (to the lists, the active form, the variables, the form
// information, the transit frame and the clock), as its reply to "VI" and as a label's logo list
// are refused or read within the bytes. A name taken from a reply can never add a command of its
// own, definitions read are lines the label's lists can hold, and a reply that gives none leaves
// the lists as they were.
#include "labeldesigner/app/direct/DirectCommands.h"
#include "labeldesigner/app/direct/DirectReplies.h"
#include "labeldesigner/model/data/DataRefs.h"
#include "labeldesigner/model/data/PrinterDefinitions.h"
#include "shared/core/UserError.h"
#include "shared/send/LogoList.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool holdsLineEnd(QByteArrayView text)
{
    return text.contains('\r') || text.contains('\n');
}

void directReplies(QByteArrayView reply)
{
    for (const bool dropQuotes : {false, true}) {
        for (const QByteArray& line : lc::direct::ReplyLines(reply, dropQuotes)) {
            if (line.isEmpty() || (dropQuotes && line.contains('"')) ||
                std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 32; })) {
                std::abort();
            }
        }
    }
    for (const QByteArray& name : lc::direct::ListNames(reply)) {
        try {
            (void)lc::direct::NamedCommand("FK", name);
        } catch (const lc::UserError&) {
            // a listed name that no command may carry is refused, not sent
        }
    }
    if (const std::optional<QByteArray> form = lc::direct::ActiveFormName(reply); form && holdsLineEnd(*form)) {
        std::abort();
    }
    for (const lc::direct::PrinterVariable& row : lc::direct::VariableRows(reply)) {
        if (holdsLineEnd(row.Definition) || holdsLineEnd(row.Value)) {
            std::abort();
        }
    }
    if (const std::optional<QByteArray> graphic = lc::direct::GraphicNamedInForm(reply)) {
        lc::direct::CheckPrinterName(*graphic); // throws, and so fails, for a name that could add a command
    }
    (void)lc::direct::TransitAccepted(reply);
    // The clock is 14 bytes of its layout, or none: never a status line or a line end.
    if (const QByteArray clock = lc::direct::ClockText(reply);
        !clock.isEmpty() && (clock.size() != 14 || holdsLineEnd(clock) || !reply.contains(clock))) {
        std::abort();
    }
}

lc::DataDefinitions heldDefinitions()
{
    lc::DataDefinitions defs;
    defs.VariableDefs.Add("V00,8,L,\"Held\",x");
    defs.CounterDefs.Add("C00,4,L,+1,\"Held\",1");
    return defs;
}

void definitionsReply(QByteArrayView reply)
{
    for (const lc::TCyrCodePage codePage : {lc::kCyrNone, lc::kCyrMik, lc::kCyrCp866}) {
        lc::DataDefinitions defs = heldDefinitions();
        if (lc::ReadPrinterDefinitions(reply, codePage, defs) != lc::PrinterDefinitionsResult::Read) {
            if (!(defs == heldDefinitions())) {
                std::abort();
            }
            continue;
        }
        for (const lc::DefinitionList* list : {&defs.VariableDefs, &defs.CounterDefs}) {
            for (const QByteArray& line : list->Lines()) {
                if (line.size() > lc::kPrinterLineLimit || holdsLineEnd(line) || line.contains('\0')) {
                    std::abort();
                }
                // What the label does with a definition: find it, resolve it and show a field by it.
                const QByteArrayView name = QByteArrayView(line).first(std::min<qsizetype>(3, line.size()));
                (void)lc::FindDefinition(name, defs);
                (void)lc::ResolveDataRef(name, defs);
                try {
                    (void)lc::ParseDataDef(line);
                    (void)lc::FieldDisplayValue("12345", line);
                    (void)lc::DefPromptPos(line);
                } catch (const lc::UserError&) {
                }
            }
        }
    }
}

void logoList(QByteArrayView bytes)
{
    try {
        const std::vector<lc::LogoRecord> records = lc::ParseLogoList(bytes, QStringLiteral("label.img"));
        for (const lc::LogoRecord& record : records) {
            if (record.Number.contains('\n') || record.FileName.contains('\n')) {
                std::abort();
            }
        }
        for (int number = 0; number <= 2; ++number) {
            (void)lc::FindLogo(records, number);
        }
    } catch (const lc::UserError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    directReplies(bytes);
    definitionsReply(bytes);
    logoList(bytes);
    return 0;
}
