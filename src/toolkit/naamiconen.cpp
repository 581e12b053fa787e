// SPDX-License-Identifier: GPL-3.0-or-later
#include "naamiconen.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIcon>
#include <QMimeDatabase>
#include <QMimeType>

namespace {

// Picks icons and type descriptions for regular files from the extension alone, by way of one
// shared provider that is handed to dialogs and their models; whatever is not a regular file goes
// to Qt's own provider.
QMimeType SoortOpNaam(const QFileInfo& info)
{
    static const QMimeDatabase database;
    return database.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
}

} // namespace

QIcon NaamIconen::icon(const QFileInfo& info) const
{
    // Folders, drives and links are told apart without reading anything.
    if (!info.isFile())
        return QFileIconProvider::icon(info);
    const QMimeType soort = SoortOpNaam(info);
    QIcon icoon = QIcon::fromTheme(soort.iconName());
    if (icoon.isNull())
        icoon = QIcon::fromTheme(soort.genericIconName());
    // The fallback asks for the generic file icon, not for this file's: passing info here would
    // let Qt look into the contents after all.
    return icoon.isNull() ? QFileIconProvider::icon(File) : icoon;
}

QString NaamIconen::type(const QFileInfo& info) const
{
    if (!info.isFile())
        return QFileIconProvider::type(info);
    const QMimeType soort = SoortOpNaam(info);
    // A type without a description shows its MIME name, such as text/plain.
    return soort.comment().isEmpty() ? soort.name() : soort.comment();
}

NaamIconen* NaamIconen::Gedeeld()
{
    // Built at the first call and kept until the program ends, since dialogs and models hold only
    // a pointer to it.
    static NaamIconen iconen;
    return &iconen;
}

void AlleenOpNaam(QWidget* dialoog)
{
    if (!dialoog)
        return;
    if (auto* bestanden = qobject_cast<QFileDialog*>(dialoog))
        bestanden->setIconProvider(NaamIconen::Gedeeld());
    // The search covers nested children too, but only models that exist at this moment; one
    // created later keeps its own provider.
    for (QFileSystemModel* model : dialoog->findChildren<QFileSystemModel*>())
        model->setIconProvider(NaamIconen::Gedeeld());
}
