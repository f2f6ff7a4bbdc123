#include "shared/core/WholeFile.h"

#include "shared/core/AtomicFileSet.h"
#include "support/TestFiles.h"
#include "shared/core/UserError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace lc;

using lc::testing::readFileBytes;
using lc::testing::writeFileBytes;

TEST(WholeFile, AReadOnlyFileOpens)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("label.eti"));
    writeFileBytes(path, "abc");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    EXPECT_EQ(ReadWholeFile(path, 100), "abc");
}

TEST(WholeFile, MissingAndOversizedFilesAreFileErrors)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.eti"));
    try {
        ReadWholeFile(missing, 100);
        FAIL() << "a missing file read";
    } catch (const UserError& e) {
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("File error: ")));
        EXPECT_TRUE(e.text().contains(missing));
    }
    const QString big = dir.filePath(QStringLiteral("big.eti"));
    writeFileBytes(big, QByteArray(100, 'x'));
    EXPECT_THROW(ReadWholeFile(big, 99), UserError);
    EXPECT_EQ(ReadWholeFile(big, 100).size(), 100);
}

TEST(WholeFile, SaveReplacesTheFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("label.eti"));
    writeFileBytes(path, "old contents");
    WriteWholeFile(path, "new");
    EXPECT_EQ(readFileBytes(path), "new");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("label.eti")}) << "no temporary left";
}

TEST(WholeFile, AFailedSaveLeavesTheOldFileByteIdentical)
{
    QTemporaryDir dir;
    // The temporary file beside a name of 250 characters would need more than the 255 a directory
    // entry may have, so the save fails where it writes, whoever runs the test.
    const QString path = dir.filePath(QString(246, QLatin1Char('n')) + QStringLiteral(".eti"));
    const QByteArray old = QByteArray("\x00\x01old label\xFF", 13);
    writeFileBytes(path, old);

    try {
        WriteWholeFile(path, "replacement");
        FAIL() << "the save did not fail";
    } catch (const UserError& e) {
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("File error: "))) << e.text().toStdString();
    }
    EXPECT_EQ(readFileBytes(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);

    EXPECT_THROW(WriteWholeFile(dir.filePath(QStringLiteral("no/such/dir/x.eti")), "x"), UserError);
}

TEST(WholeFile, ANameThatIsASymbolicLinkIsWrittenThroughIt)
{
    // A label kept in a shared folder and linked into the shop's own: a save, of the label alone
    // or together with its command files, changes the shared file and keeps the link.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("shared")));
    const QString shared = dir.filePath(QStringLiteral("shared/label.eti"));
    const QString link = dir.filePath(QStringLiteral("label.eti"));
    writeFileBytes(shared, "old");
    ASSERT_TRUE(QFile::link(shared, link));

    WriteWholeFile(link, "alone");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readFileBytes(shared), "alone");

    WriteFilesAtomically({{link, "with its command files"}, {dir.filePath(QStringLiteral("label.elf")), "form"}});
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readFileBytes(shared), "with its command files");
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("shared"))).entryList(QDir::Files), QStringList{QStringLiteral("label.eti")})
        << "no temporary or old copy left beside the shared file";

    // The link and the file it points to are one file: naming both in one save is refused and
    // changes nothing.
    EXPECT_THROW(WriteFilesAtomically({{link, "a"}, {shared, "b"}}), UserError);
    EXPECT_EQ(readFileBytes(shared), "with its command files");
}

TEST(WholeFile, ReadFileStartStopsAtItsLimit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.dat"));
    writeFileBytes(path, "abcdef");
    EXPECT_EQ(ReadFileStart(path, 4), "abcd");
    EXPECT_EQ(ReadFileStart(path, 100), "abcdef");
}

TEST(WholeFile, OnlyARegularFileIsRead)
{
    // Outside names can point anywhere: none of these may block or read without end.
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("pipe.eti")));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    for (const QString& path : {QFile::decodeName(fifo), QStringLiteral("/dev/zero"), QStringLiteral("/dev/stdin"), dir.path()}) {
        try {
            ReadWholeFile(path, 1000);
            ADD_FAILURE() << path.toStdString() << " was read";
        } catch (const UserError& e) {
            EXPECT_TRUE(e.text().startsWith(QStringLiteral("File error: "))) << e.text().toStdString();
        }
        EXPECT_THROW(ReadFileStart(path, 100), UserError) << path.toStdString();
    }
}

namespace {

// Runs `body` in a child process whose address space may grow by at most `headroom` bytes past
// what it already uses, and tells whether it returned true. The limit is set relative to the
// space in use because a sanitizer's runtime reserves terabytes of it before main. A quiet child
// says nothing of a failure it is expected to have.
bool succeedsWithAddressSpaceHeadroom(rlim_t headroom, const std::function<bool()>& body, bool quiet = false)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        if (quiet) {
            std::freopen("/dev/null", "w", stderr);
        }
        unsigned long pages = 0;
        std::FILE* statm = std::fopen("/proc/self/statm", "r");
        if (statm == nullptr || std::fscanf(statm, "%lu", &pages) != 1) {
            ::_exit(2);
        }
        std::fclose(statm);
        rlimit limit{};
        ::getrlimit(RLIMIT_AS, &limit);
        limit.rlim_cur = std::min<rlim_t>(rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + headroom, limit.rlim_max);
        if (::setrlimit(RLIMIT_AS, &limit) != 0) {
            ::_exit(2);
        }
        bool ok = false;
        try {
            ok = body();
        } catch (...) {
        }
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        ADD_FAILURE() << "no child process";
        return false;
    }
    EXPECT_TRUE(WIFEXITED(status)) << "the child ended with signal " << WTERMSIG(status);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

TEST(WholeFile, ASmallFileReadsWhenLittleAddressSpaceIsLeft)
{
    // A read takes room for what the file holds, not for its cap: with 64 MiB of address space
    // left, a 10-byte file read under a 1 GiB cap must still read.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("label.eti"));
    writeFileBytes(path, "0123456789");
    constexpr rlim_t kHeadroom = 64 << 20;
    constexpr qint64 kCap = qint64(1) << 30;
    EXPECT_TRUE(succeedsWithAddressSpaceHeadroom(kHeadroom, [&path] { return ReadWholeFile(path, kCap) == "0123456789"; }));
    EXPECT_TRUE(succeedsWithAddressSpaceHeadroom(kHeadroom, [&path] { return ReadFileStart(path, kCap) == "0123456789"; }));
    // The limit bites: the same child cannot take the cap's worth of memory.
    EXPECT_FALSE(succeedsWithAddressSpaceHeadroom(
        kHeadroom, [] { return QByteArray(kCap, '\0').size() == kCap; }, true));
}

TEST(WholeFile, AFileIsReadToItsEndAndNoFurtherThanTheCap)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.dbf"));
    // Larger than one read of the loop, and not a multiple of it.
    QByteArray bytes(100'003, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        bytes[i] = char(i * 7 % 251);
    }
    writeFileBytes(path, bytes);
    EXPECT_EQ(ReadWholeFile(path, bytes.size()), bytes);
    EXPECT_THROW(ReadWholeFile(path, bytes.size() - 1), UserError);
    EXPECT_EQ(ReadFileStart(path, 65'537), bytes.first(65'537));
    EXPECT_EQ(ReadFileStart(path, 200'000), bytes);
    writeFileBytes(path, QByteArray());
    EXPECT_EQ(ReadWholeFile(path, 10), QByteArray());
}
