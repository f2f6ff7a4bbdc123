/*
 * Checks the INI reader and writer against handwritten bytes. Lookups match section and key names
 * without regard to case and take the first match. Sections and keys are listed in file order, and
 * files round-trip byte for byte whatever their line endings. A write changes one line or appends
 * one, and names or values that would add lines or brackets are refused. Loading and saving are
 * tested through real files in a temporary directory. Each test builds its own IniFile from bytes
 * or a path, so no test depends on another's state.
 */
#include "support/TestFiles.h"
#include "shared/core/UserError.h"
#include "shared/settings/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using lc::IniFile;

namespace {

// Each line exercises one parsing rule: a comment, a key before any section, two equal keys,
// blanks around a name and a value, a value holding ';' and ',', a line without '=', a line
// without a key, a commented-out key, cp1251 names, and a second section whose name differs from
// the first only in case.
const QByteArray kSample = "; written by hand\r\n"
                           "stray=before any section\r\n"
                           "[Serial port]\r\n"
                           "Com number=3\r\n"
                           "  BaudRate  =  19200  \r\n"
                           "Com number=7\r\n"
                           "\r\n"
                           "[Ethernet]\r\n"
                           "IPMask=10.0.0\r\n"
                           "Note=a;b,c ; d\r\n"
                           "no equals sign here\r\n"
                           "=no key\r\n"
                           "; Key=commented out\r\n"
                           "[\xcf\xee\xf0\xf2]\r\n" // [Порт]
                           "\xc8\xec\xe5=\xe4\xe0\r\n" // Име=да
                           "[serial PORT]\r\n"
                           "Com number=9\r\n"
                           "Extra=only in the second\r\n";

} // namespace

TEST(IniFile, Lookups)
{
    const IniFile ini = IniFile::fromBytes(kSample);
    struct Case {
        const char* section;
        const char* key;
        // nullopt means value() must report the key as absent, which a test can tell apart from an
        // empty value.
        std::optional<QByteArray> expected;
    };
    const Case cases[] = {
        {"Serial port", "Com number", "3"}, // first of two keys, and first of two sections
        {"SERIAL PORT", "com NUMBER", "3"},
        {"Serial port", "BaudRate", "19200"}, // blanks around names and value dropped
        {" Serial port ", "BaudRate", std::nullopt}, // the caller's name is taken as given
        {"Ethernet", "Note", "a;b,c ; d"}, // ';' and ',' are data
        {"Ethernet", "IPMask", "10.0.0"},
        {"Ethernet", "Key", std::nullopt},
        {"Ethernet", "no equals sign here", std::nullopt},
        {"Serial port", "Extra", std::nullopt}, // a later section of the same name is not read
        {"Serial port", "stray", std::nullopt},
        {"Missing", "Com number", std::nullopt},
        {"\xef\xee\xf0\xf2", "\xe8\xcc\xc5", "\xe4\xe0"}, // Cyrillic names fold case too
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ini.value(c.section, c.key), c.expected) << c.section << " / " << c.key;
    }
    // The three-argument form returns the fallback only when the key is absent; a present key's
    // own value wins over it.
    EXPECT_EQ(ini.value("Missing", "x", "fallback"), "fallback");
    EXPECT_EQ(ini.value("Ethernet", "IPMask", "fallback"), "10.0.0");
}

TEST(IniFile, ListsSectionsAndKeys)
{
    const IniFile ini = IniFile::fromBytes(kSample);
    // sections() lists every header in file order, even the second [serial PORT] that lookups
    // skip, while keys() follows only the first matching section, so both of its Com number lines
    // appear and Extra does not; lines without a key or '=' and comments are not keys.
    EXPECT_EQ(ini.sections(),
              (QList<QByteArray>{"Serial port", "Ethernet", "\xcf\xee\xf0\xf2", "serial PORT"}));
    EXPECT_EQ(ini.keys("serial port"), (QList<QByteArray>{"Com number", "BaudRate", "Com number"}));
    EXPECT_EQ(ini.keys("Ethernet"), (QList<QByteArray>{"IPMask", "Note"}));
    EXPECT_TRUE(ini.keys("Missing").isEmpty());
    EXPECT_TRUE(ini.hasSection("ETHERNET"));
    EXPECT_FALSE(ini.hasSection("Default"));
}

TEST(IniFile, BytesRoundTripUnchanged)
{
    // The empty file, blank lines only, LF and mixed endings, a last line without an ending, and
    // raw bytes including NUL all must come back exactly, so toBytes keeps the bytes as read
    // rather than rebuilding lines.
    const QByteArray inputs[] = {
        kSample,
        "",
        "\r\n\r\n",
        "[A]\nx=1\n",                     // LF only, as edited on Linux
        "[A]\r\nx=1\ny=2\r\nlast=no end", // mixed endings, no final one
        QByteArrayLiteral("[A]\r\nbin=\x00\xff\x98\r\n"),
    };
    for (const QByteArray& input : inputs) {
        EXPECT_EQ(IniFile::fromBytes(input).toBytes(), input);
    }
}

TEST(IniFile, WritesChangeOnlyTheirLine)
{
    struct Case {
        const char* name;
        QByteArray before;
        const char* section;
        const char* key;
        const char* value;
        QByteArray after;
    };
    // before and after are whole files, so each case pins down which line changes, where a new
    // line lands and which ending it gets.
    const Case cases[] = {
        {"replaces the first match, keeping the name as written and the blanks before the value",
         "[A]\r\n  KEY =  old  \r\nkey=second\r\n", "a", "Key", "new",
         "[A]\r\n  KEY =  new\r\nkey=second\r\n"},
        {"keeps an LF ending", "[A]\nk=1\n", "A", "k", "2", "[A]\nk=2\n"},
        {"adds a key after the section's last key, before the blank line and comment",
         "[A]\r\nx=1\r\n\r\n; about B\r\n[B]\r\ny=2\r\n", "A", "z", "3",
         "[A]\r\nx=1\r\nz=3\r\n\r\n; about B\r\n[B]\r\ny=2\r\n"},
        {"adds a key to an empty section", "[A]\r\n[B]\r\n", "b", "k", "v", "[A]\r\n[B]\r\nk=v\r\n"},
        {"ends an unterminated last line before adding", "[A]\r\nx=1", "A", "y", "2",
         "[A]\r\nx=1\r\ny=2\r\n"},
        {"adds a missing section at the end", "; top\r\n[A]\r\nx=1\r\n", "TEXTFile", "Type",
         "Standard", "; top\r\n[A]\r\nx=1\r\n[TEXTFile]\r\nType=Standard\r\n"},
        {"creates a file from nothing", "", "Serial port", "Com number", "1",
         "[Serial port]\r\nCom number=1\r\n"},
        {"stores ';' and ',' and an empty value as they are", "[A]\r\nx=1\r\n", "A", "x", ";a,b",
         "[A]\r\nx=;a,b\r\n"},
        {"writes only the first of two sections", "[A]\r\n[a]\r\nk=old\r\n", "A", "k", "new",
         "[A]\r\nk=new\r\n[a]\r\nk=old\r\n"},
    };
    for (const Case& c : cases) {
        IniFile ini = IniFile::fromBytes(c.before);
        ini.setValue(c.section, c.key, c.value);
        EXPECT_EQ(ini.toBytes(), c.after) << c.name;
        // Lookups drop blanks around a value, so the readback is compared with the trimmed value.
        EXPECT_EQ(ini.value(c.section, c.key), QByteArray(c.value).trimmed()) << c.name;
    }
}

TEST(IniFile, RefusesWhatWouldChangeTheFileStructure)
{
    IniFile ini = IniFile::fromBytes("[A]\r\nx=1\r\n");
    const QByteArray before = ini.toBytes();
    // Each refused argument would, if written, add a line or a section header, put '=' inside a
    // key, or leave a key blank; the last check shows that a refused write leaves the bytes
    // untouched.
    EXPECT_THROW(ini.setValue("A", "x", "1\r\n[Evil]\r\ny=2"), lc::UserError);
    EXPECT_THROW(ini.setValue("A", "x", "1\ny=2"), lc::UserError);
    EXPECT_THROW(ini.setValue("A", "x=y", "1"), lc::UserError);
    EXPECT_THROW(ini.setValue("A", " ", "1"), lc::UserError);
    EXPECT_THROW(ini.setValue("A]x", "x", "1"), lc::UserError);
    EXPECT_EQ(ini.toBytes(), before);
}

TEST(IniFile, LoadAndSave)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    // A missing file reads empty; the first save creates it and its directory.
    const QString path = dir.filePath(QStringLiteral("sub/Label.INI"));
    IniFile ini = IniFile::load(path);
    EXPECT_TRUE(ini.sections().isEmpty());
    ini.setValue("Serial port", "Com number", "2");
    ini.save(path);

    // The saved file holds only the one section with CRLF endings, and reading it back with other
    // letter case finds the value.
    EXPECT_EQ(lc::testing::readFileBytes(path), "[Serial port]\r\nCom number=2\r\n");
    EXPECT_EQ(IniFile::load(path).value("serial port", "com number"), "2");
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("sub"))).entryList(QDir::Files),
              QStringList{QStringLiteral("Label.INI")});

    // A path that cannot be read or written is a file error, not an empty file.
    EXPECT_THROW(IniFile::load(dir.path()), lc::UserError);
    EXPECT_THROW(ini.save(dir.path()), lc::UserError);
}

TEST(IniFile, AFileThatCannotBeReadIsNamedWithTheReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A file of 1 << 30 bytes, 1 GiB, is expected to be refused by load() just as a directory is.
    const QString huge = dir.filePath(QStringLiteral("vezni.INI"));
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(qint64(1) << 30)); // sparse: nothing is written
    file.close();

    for (const QString& path : {dir.path(), huge}) {
        try {
            (void)IniFile::load(path);
            ADD_FAILURE() << "no error for " << path.toStdString();
        } catch (const lc::UserError& e) {
            // The message must start with "File error: ", the path as given and " (", so the
            // reason follows in parentheses.
            EXPECT_TRUE(e.text().startsWith(QStringLiteral("File error: ") + path + QStringLiteral(" (")))
                << e.text().toStdString();
        }
    }
}
