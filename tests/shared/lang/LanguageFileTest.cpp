/*
 * Checks how a language index becomes a file name, how that file is found and parsed in the
 * configuration directory, and how the program-wide language in lc::LangIni reaches windows built
 * afterwards. Each test points the configuration directory at a fresh temporary directory through
 * ConfigDirOverride, so only the files a test writes exist.
 */
#include "shared/globals/ProgramGlobals.h"
#include "shared/lang/LanguageFile.h"
#include "shared/lang/ProgramLanguage.h"
#include "shared/widgets/PortSettingsDialog.h"
#include "shared/settings/SettingsTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lc;

TEST(LanguageFile, NamesByIndex)
{
    // Indexes 0 to 7 each map to one fixed file name; -1 and 8, outside that range, give an empty
    // name.
    const struct {
        int index;
        const char* name;
    } cases[] = {{0, "English.ini"}, {1, "Roman.ini"},  {2, "Bulgaria.ini"}, {3, "Custom.ini"}, {4, "Maced.ini"},
                 {5, "Serbia.ini"},  {6, "Greek.ini"},  {7, "Italy.ini"},    {-1, ""},          {8, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(lc::LanguageFileName(c.index), QString::fromLatin1(c.name)) << c.index;
    }
}

TEST(LanguageFile, LoadsTheFileOfTheIndexOrNone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const lc::test::ConfigDirOverride env(dir.path());

    EXPECT_EQ(lc::LoadLanguage(0), nullptr) << "no file: every window keeps its built-in texts";

    // Shipped files are not always named in the case the program asks for.
    lc::testing::writeFileBytes(dir.filePath(QStringLiteral("english.INI")), "[FormComport]\r\nFormComport.Caption=Port\r\n");
    // Found despite the differing case of its name; the value lookup below mixes cases in both
    // section and key and still matches.
    const auto ini = lc::LoadLanguage(0);
    ASSERT_NE(ini, nullptr);
    EXPECT_EQ(ini->value("formcomport", "FORMCOMPORT.caption"), QByteArray("Port"));

    EXPECT_EQ(lc::LoadLanguage(-1), nullptr);
    EXPECT_EQ(lc::LoadLanguage(1), nullptr) << "Roman.ini is not there";
}

TEST(LanguageFile, ADirectoryInPlaceOfTheFileIsNoLanguage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const lc::test::ConfigDirOverride env(dir.path());
    // A directory with the exact file name is present, but LoadLanguage needs a readable file, so
    // it returns null.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("English.ini")));
    EXPECT_EQ(lc::LoadLanguage(0), nullptr);
}

TEST(LanguageFile, TheProgramLanguageTranslatesEveryWindowCreatedAfterIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const lc::test::ConfigDirOverride env(dir.path());
    lc::testing::writeFileBytes(dir.filePath(QStringLiteral("English.ini")),
                        "[FormComport]\r\nFormComport.Caption=Port settings\r\n");
    // Loading sets the global LangIni, and a TFormComport built afterwards applies it in its own
    // constructor, with no explicit ApplyLanguage call.
    lc::LoadProgramLanguage(nullptr);
    ASSERT_NE(lc::LangIni, nullptr);
    EXPECT_EQ(TFormComport().windowTitle(), QStringLiteral("Port settings"));

    QFile::remove(dir.filePath(QStringLiteral("English.ini")));
    // Reloading with the file gone resets LangIni to null, so the next window shows its built-in
    // title again.
    lc::LoadProgramLanguage(nullptr);
    EXPECT_EQ(lc::LangIni, nullptr);
    EXPECT_EQ(TFormComport().windowTitle(), QStringLiteral("Настройка порт"));
}
