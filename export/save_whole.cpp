/*
 * Makes a write one all-or-nothing step. saveWhole checks the path, writes through QSaveFile and
 * commits. Each failure passes its QFileDevice error to reason, which groups the errors into four
 * French explanations, and then to failure, which puts the path in native form and the explanation
 * into the message returned.
 */
#include "export/save_whole.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace exporting {

namespace {

QString reason(QFileDevice::FileError error) {
    switch (error) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        return QString::fromUtf8("le dossier n'existe pas ou vous n'avez pas le droit d'y écrire");
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
        return QString::fromUtf8("l'écriture a échoué, le disque est peut-être plein");
    case QFileDevice::RenameError:
        return QString::fromUtf8("le fichier écrit n'a pas pu prendre son nom");
    default:
        return QString::fromUtf8("l'écriture a échoué");
    }
}

QString failure(const QString &path, QFileDevice::FileError error) {
    // Non-breaking spaces inside the guillemets and before the colon.
    return QString::fromUtf8("Le fichier «\u00a0%1\u00a0» n'a pas été enregistré\u00a0: %2. "
                             "Aucun fichier n'a été modifié.")
        .arg(QDir::toNativeSeparators(path), reason(error));
}

} // namespace

QString saveWhole(const QString &path, const QByteArray &bytes) {
    // An empty path or a directory is refused before any QSaveFile exists, and it is reported as
    // an open error.
    if (path.isEmpty() || QFileInfo(path).isDir())
        return failure(path, QFileDevice::OpenError);
    QSaveFile file(path);
    // open can fail with no error set; that case still gets the open-error text rather than the
    // generic one.
    if (!file.open(QIODevice::WriteOnly))
        return failure(path, file.error() == QFileDevice::NoError ? QFileDevice::OpenError
                                                                  : file.error());
    if (file.write(bytes) != bytes.size()) {
        // The error is taken before cancelWriting, which drops the temporary file and leaves the
        // target as it was.
        const QFileDevice::FileError error = file.error();
        file.cancelWriting();
        return failure(path, error == QFileDevice::NoError ? QFileDevice::WriteError : error);
    }
    // commit renames the temporary file onto the target, and a failed rename arrives here. A short
    // write never reaches this step.
    if (!file.commit())
        return failure(path, file.error() == QFileDevice::NoError ? QFileDevice::WriteError
                                                                  : file.error());
    return {};
}

} // namespace exporting
