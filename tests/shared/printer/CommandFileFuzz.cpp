// Any bytes as a command file shown in the form-file editor and written back from it, in each of the
// editor's kinds: a file of CR LF lines, and in the binary kind any file, comes back byte for byte,
// and whatever is written comes back so. Opened and saved with the lines the editor holds, any file
// comes back byte for byte, and a line typed at its end leaves every byte before it as it was. Any text typed into a memo is written or refused with the
// line and column of a bad "$" escape; a binary memo's bytes read back as they were written.
#include "shared/core/UserError.h"
#include "shared/printer/CommandFileText.h"
#include "shared/text/Cp1251.h"
#include "support/CrLfLines.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using lc::testing::HasCrLfLines;

constexpr lc::CommandMemoKind kKinds[] = {lc::CommandMemoKind::Lines, lc::CommandMemoKind::Escaped,
                                          lc::CommandMemoKind::Binary};

const QString kWhat = QStringLiteral("shop.ele");

QByteArray throughMemo(QByteArrayView file, lc::CommandMemoKind kind)
{
    return lc::MemoToCommandFile(lc::CommandFileToMemo(file, kind), kind, kWhat);
}

void openAndSave(QByteArrayView file, lc::CommandMemoKind kind)
{
    const QByteArray saved = throughMemo(file, kind); // a memo the editor filled never fails to save
    const bool exact = kind == lc::CommandMemoKind::Binary || HasCrLfLines(file);
    if ((exact && saved != file) || throughMemo(saved, kind) != saved) {
        std::abort();
    }
    const lc::OpenedCommandFile opened(file, kind);
    QStringList lines = lc::EditorLines(opened.Memo());
    if (opened.Saved(lines, kWhat) != file) {
        std::abort();
    }
    lines.append(QStringLiteral("P1"));
    if (!opened.Saved(lines, kWhat).startsWith(file)) {
        std::abort();
    }
}

void typed(const QString& memo, lc::CommandMemoKind kind)
{
    QByteArray saved;
    try {
        saved = lc::MemoToCommandFile(memo, kind, kWhat);
    } catch (const lc::UserError& e) {
        if (kind == lc::CommandMemoKind::Lines || !e.text().startsWith(kWhat + QStringLiteral(", line "))) {
            std::abort(); // only an escape is refused, and the message says where
        }
        return;
    }
    // A typed "$0A" is a byte of a text line, so only the plain text kind is sure to be lines.
    if ((kind == lc::CommandMemoKind::Binary && throughMemo(saved, kind) != saved) ||
        (kind == lc::CommandMemoKind::Lines && !HasCrLfLines(saved))) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString memo = lc::cp1251::decode(bytes);
    for (const lc::CommandMemoKind kind : kKinds) {
        openAndSave(bytes, kind);
        typed(memo, kind);
    }
    return 0;
}
