#include "shared/core/AtomicFileSet.h"

#include "shared/core/UserError.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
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

// Where a file's bytes live: a name that is a symbolic link is written through it, as the
// single-file save (QSaveFile) does, so that the file it points to gets the new bytes and the link
// stays. A link to nothing is replaced like a missing file.
QString whereItLives(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        if (QString resolved = info.canonicalFilePath(); !resolved.isEmpty()) {
            return resolved;
        }
    }
    return info.absoluteFilePath();
}

// One file of the set on its way to its place.
struct Pending {
    QString name;   // as the caller gave it, for messages
    QString target; // whereItLives(name)
    std::unique_ptr<QTemporaryFile> temporary;
    QString backup; // a second name of the old file, empty when there was none
    bool replaced = false;
};

std::unique_ptr<QTemporaryFile> writeTemporary(const QString& name, const QString& target, const QByteArray& bytes)
{
    auto temporary = std::make_unique<QTemporaryFile>(target + QStringLiteral(".XXXXXX"));
    if (!temporary->open()) {
        throw fileError(name, temporary->errorString());
    }
    if (temporary->write(bytes) != bytes.size() || !temporary->flush() || ::fsync(temporary->handle()) != 0) {
        throw fileError(name, temporary->errorString());
    }
    const QFileInfo old(target);
    const QFileDevice::Permissions permissions =
        old.exists() ? old.permissions()
                     : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    temporary->setPermissions(permissions);
    temporary->close();
    return temporary;
}

// A second name for the old file, so that it can be put back: a hard link where the file system
// has them, else a copy.
QString keepOld(const QString& name, const QString& target)
{
    if (!QFileInfo(target).isFile()) {
        return {};
    }
    QTemporaryFile reserve(target + QStringLiteral(".old.XXXXXX"));
    if (!reserve.open()) {
        throw fileError(name, reserve.errorString());
    }
    const QString backup = reserve.fileName();
    reserve.close();
    reserve.remove();
    if (::link(QFile::encodeName(target).constData(), QFile::encodeName(backup).constData()) != 0 &&
        !QFile::copy(target, backup)) {
        throw fileError(name, QStringLiteral("cannot keep the old file"));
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
    std::vector<QString> targets;
    targets.reserve(files.size());
    for (const FileContent& file : files) {
        const QString target = whereItLives(file.Path);
        if (std::find(targets.begin(), targets.end(), target) != targets.end()) {
            throw fileError(file.Path, QStringLiteral("named twice in one save"));
        }
        targets.push_back(target);
    }
    std::vector<Pending> pending;
    pending.reserve(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        pending.push_back({files[i].Path, targets[i], writeTemporary(files[i].Path, targets[i], files[i].Bytes), {}, false});
    }
    try {
        for (Pending& p : pending) {
            p.backup = keepOld(p.name, p.target);
        }
        for (Pending& p : pending) {
            if (!renameOver(p.temporary->fileName(), p.target)) {
                throw fileError(p.name, systemError());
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
