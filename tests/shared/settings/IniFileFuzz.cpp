// Any bytes load as an INI file that saves back unchanged, and a write changes only the value it
// writes: every other section and key reads as before.
#include "shared/settings/IniFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    lc::IniFile ini = lc::IniFile::fromBytes(bytes);
    if (ini.toBytes() != bytes) {
        std::abort();
    }

    const QList<QByteArray> sections = ini.sections();
    if (sections.isEmpty()) {
        return 0;
    }
    struct Entry {
        QByteArray section;
        QByteArray key;
        std::optional<QByteArray> value;
    };
    QList<Entry> before;
    for (const QByteArray& section : sections) {
        for (const QByteArray& key : ini.keys(section)) {
            before.append({section, key, ini.value(section, key)});
        }
    }

    const QByteArray section = sections.front();
    const QByteArray key = "Fuzz key";
    const QByteArray value = "a;b,c";
    try {
        ini.setValue(section, key, value);
    } catch (...) {
        return 0; // a section name that cannot be written back is refused, which is fine
    }
    if (ini.value(section, key) != value) {
        std::abort();
    }
    for (const Entry& e : before) {
        if (!lc::sameIniName(e.key, key) || !lc::sameIniName(e.section, section)) {
            if (ini.value(e.section, e.key) != e.value) {
                std::abort();
            }
        }
    }
    return 0;
}
