#include "shared/core/AtomicFileSet.h"

#include "shared/core/UserError.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <unistd.h>

namespace lc {

namespace {

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool renameOver(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// One file of the set on its way to its place.
struct Pending {
    QString target;
    std::unique_ptr<QTemporaryFile> temporary;
    QString backup; // a second name of the old file, empty when there was none
    bool replaced = false;
};

std::unique_ptr<QTemporaryFile> writeTemporary(const FileContent& file)
{
    auto temporary = std::make_unique<QTemporaryFile>(file.Path + QStringLiteral(".XXXXXX"));
    if (!temporary->open()) {
        throw fileError(file.Path, temporary->errorString());
    }
    if (temporary->write(file.Bytes) != file.Bytes.size() || !temporary->flush() ||
        ::fsync(temporary->handle()) != 0) {
        throw fileError(file.Path, temporary->errorString());
    }
    const QFileInfo old(file.Path);
    const QFileDevice::Permissions permissions =
        old.exists() ? old.permissions()
                     : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    temporary->setPermissions(permissions);
    temporary->close();
    return temporary;
}

// A second name for the old file, so that it can be put back: a hard link where the file system
// has them, else a copy.
QString keepOld(const QString& target)
{
    if (!QFileInfo(target).isFile()) {
        return {};
    }
    QTemporaryFile reserve(target + QStringLiteral(".old.XXXXXX"));
    if (!reserve.open()) {
        throw fileError(target, reserve.errorString());
    }
    const QString backup = reserve.fileName();
    reserve.close();
    reserve.remove();
    if (::link(QFile::encodeName(target).constData(), QFile::encodeName(backup).constData()) != 0 &&
        !QFile::copy(target, backup)) {
        throw fileError(target, QStringLiteral("cannot keep the old file"));
    }
    return backup;
}

void putBack(std::vector<Pending>& pending)
{
    for (Pending& p : pending) {
        if (!p.replaced) {
            continue;
        }
        if (p.backup.isEmpty()) {
            QFile::remove(p.target);
        } else if (renameOver(p.backup, p.target)) {
            p.backup.clear();
        }
    }
}

void removeBackups(std::vector<Pending>& pending)
{
    for (Pending& p : pending) {
        if (!p.backup.isEmpty()) {
            QFile::remove(p.backup);
        }
    }
}

} // namespace

void WriteFilesAtomically(const std::vector<FileContent>& files)
{
    for (std::size_t i = 0; i < files.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (QFileInfo(files[i].Path).absoluteFilePath() == QFileInfo(files[j].Path).absoluteFilePath()) {
                throw fileError(files[i].Path, QStringLiteral("named twice in one save"));
            }
        }
    }
    std::vector<Pending> pending;
    pending.reserve(files.size());
    for (const FileContent& file : files) {
        pending.push_back({file.Path, writeTemporary(file), {}, false});
    }
    try {
        for (Pending& p : pending) {
            p.backup = keepOld(p.target);
        }
        for (Pending& p : pending) {
            if (!renameOver(p.temporary->fileName(), p.target)) {
                throw fileError(p.target, systemError());
            }
            p.replaced = true;
            p.temporary->setAutoRemove(false);
        }
    } catch (...) {
        putBack(pending);
        removeBackups(pending);
        throw;
    }
    removeBackups(pending);
}

} // namespace lc
