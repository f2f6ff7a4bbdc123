/*
 * Checks three lookups. CommandBaseName drops only a real file suffix from a path. FindCommandFile
 * matches an existing file's extension in any case but keeps the base name's case. PrinterModelFor
 * maps printer type codes to their form and execute extensions and printer language.
 */
#include "shared/printer/CommandFileNames.h"
#include "shared/printer/PrinterType.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(CommandFileNames, BaseNameDropsTheRealSuffixOnly)
{
    const struct {
        const char* path;
        const char* base;
    } cases[] = {
        {"/shop/label.eti", "/shop/label"},
        {"/shop/my.label.eti", "/shop/my.label"},
        {"/shop/label.ETI", "/shop/label"},
        {"/shop/ab.e", "/shop/ab"},         // four characters less would eat the name
        {"/shop.v2/label", "/shop.v2/label"}, // no suffix: a dot in the folder is no suffix
        {"label.eti", "label"},
    };
    // For example, '/shop/my.label.eti' loses only '.eti', while '/shop.v2/label' keeps its dot
    // because it sits in a folder name.
    for (const auto& c : cases) {
        EXPECT_EQ(lc::CommandBaseName(QString::fromLatin1(c.path)), QString::fromLatin1(c.base)) << c.path;
    }
}

TEST(CommandFileNames, FoundWhateverTheCaseOfTheExtension)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString base = dir.filePath(QStringLiteral("Label"));
    // Empty files are enough, since only names are looked up; each QFile closes when its loop pass
    // ends.
    for (const char* name : {"Label.BPF", "Label.ele", "label.epf"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // '.bpf' finds 'Label.BPF' and '.ELE' finds 'Label.ele': the returned path carries the
    // extension as it is on disk.
    EXPECT_EQ(lc::FindCommandFile(base, QStringLiteral(".bpf")), dir.filePath(QStringLiteral("Label.BPF")));
    EXPECT_EQ(lc::FindCommandFile(base, QStringLiteral(".ELE")), dir.filePath(QStringLiteral("Label.ele")));
    // Only the extension's case is free: another label whose name differs in case is not taken.
    EXPECT_EQ(lc::FindCommandFile(base, QStringLiteral(".epf")), dir.filePath(QStringLiteral("Label.epf")));
    // With no matching file on disk, the base and the extension as asked for are joined, as with
    // '.img' here and '.epf' above.
    EXPECT_EQ(lc::FindCommandFile(base, QStringLiteral(".img")), dir.filePath(QStringLiteral("Label.img")));
}

TEST(PrinterModels, CodesAndExtensions)
{
    const struct {
        int code;
        const char* form;
        const char* execute;
        lc::PrinterLanguage language;
    } cases[] = {{0, ".elf", ".ele", lc::PrinterLanguage::Epl},     {1, ".elf", ".ele", lc::PrinterLanguage::Epl},
                 {3, ".epf", ".epe", lc::PrinterLanguage::EscPos},  {4, ".epf", ".epe", lc::PrinterLanguage::EscPos},
                 {5, ".smf", ".sme", lc::PrinterLanguage::Samsung}, {6, ".elf", ".ele", lc::PrinterLanguage::Epl},
                 {7, ".elf", ".ele", lc::PrinterLanguage::Epl},     {8, ".elf", ".ele", lc::PrinterLanguage::Epl},
                 {9, ".BPF", ".BPE", lc::PrinterLanguage::Tspl},    {10, ".elf", ".ele", lc::PrinterLanguage::Epl}};
    // Codes 0, 1 and 3 to 10 have models: ESC/POS, Samsung and TSPL each get their own extensions,
    // and every other model gets Epl's .elf and .ele.
    for (const auto& c : cases) {
        const auto model = lc::PrinterModelFor(lc::TPrinterType(c.code));
        ASSERT_TRUE(model.has_value()) << c.code;
        EXPECT_STREQ(model->FormExtension, c.form);
        EXPECT_STREQ(model->ExecuteExtension, c.execute);
        EXPECT_EQ(model->Language, c.language);
    }
    // Codes inside and beyond the table's range that it lacks give no model, and PrinterModels
    // holds exactly the 10 models checked above.
    for (const int code : {2, 11, 90, 98, 99}) {
        EXPECT_FALSE(lc::PrinterModelFor(lc::TPrinterType(code)).has_value()) << code;
    }
    EXPECT_EQ(lc::PrinterModels().size(), 10u);
}
