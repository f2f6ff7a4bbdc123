#pragma once

#include <QByteArrayView>

#include <bitset>

namespace lc {

// The two printer command files a save writes beside the label: the form file (the label's
// layout and its variable definitions) and the execute file (the data the printer takes when the
// form is printed). Each call writes one line; the file adds the line end.
class CommandFiles {
public:
    virtual ~CommandFiles() = default;

    virtual void FormLine(QByteArrayView line) = 0;
    virtual void ExecuteLine(QByteArrayView line) = 0;
};

// The variable and counter numbers whose definition lines a save has written to the form file,
// so that fields referring to them do not write them again. Emptied at the start of each save.
struct DefinitionsWritten {
    std::bitset<256> VariablesWritten;
    std::bitset<256> CountersWritten;
};

} // namespace lc
