// SPDX-License-Identifier: GPL-3.0-or-later
// Icons and type names of files in Qt's own file dialogs, chosen by the file's name alone.
//
// Qt's standard provider tells a file's type by reading its contents when the name says nothing,
// on the thread that asks. A file whose reading blocks (/proc/kmsg, read as root, waits for the
// kernel's next message) would then freeze the program as soon as the dialog lists its folder.
#pragma once

#include <QFileIconProvider>

class QWidget;

class NaamIconen : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

    // The one provider of the program.
    static NaamIconen* Gedeeld();
};

// Gives a file dialog, and every file system model inside a dialog (the completer of the print
// dialog's file name), the provider that goes by name only.
void AlleenOpNaam(QWidget* dialoog);
