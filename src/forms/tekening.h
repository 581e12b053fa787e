// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing window's picture out of the program: saved as a PNG file, copied to the clipboard or
// printed, always with what it shows (beschrijving.h) written in.
//
// The picture is the paint box's surface, pixel for pixel at the surface's own size, whatever the
// scaling of the screen. Nothing of the window changes: the surface is only read, and the
// description is made before any dialog is shown.
//
// A test can answer the file and print dialogs itself, as it can the message boxes (berichten.h):
// while a hook is set no dialog is shown. An empty hook restores the real dialogs; the program
// never sets one.
#pragma once

#include "beschrijving.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <string>

class QAction;
class QFileDialog;
class QPrinter;
class QWidget;
class TPaintBox;

// The surface as a picture: a copy of its pixels (RGB32, device pixel ratio 1).
QImage TekeningBeeld(TPaintBox* box);
// The same picture carrying the description's text fields.
QImage BeschrevenBeeld(TPaintBox* box, const Beschrijving& beschrijving);

// "Tekening opslaan...": asks for a file name (the desktop's own save dialog where there is one,
// with the suggested name and the replace question for an existing file), then saves there.
void TekeningOpslaan(QWidget* venster, TPaintBox* box, const Beschrijving& beschrijving);
// Writes the picture as PNG: to a temporary file beside `pad` that replaces `pad` only when it is
// complete. When that fails the error report names the file and the reason, and no file is left
// behind (an existing one stays as it was). True when the file was written.
bool TekeningOpslaanAls(const QImage& beeld, const QString& pad);

// "Tekening kopieren": the picture on the clipboard.
void TekeningKopieren(TPaintBox* box);

// Connects a drawing window's three menu items to saving, copying and printing its paint box, with
// the description that `beschrijf` gives at the moment of the command.
void VerbindTekening(QWidget* venster, TPaintBox* box, QAction* opslaan, QAction* kopieren, QAction* afdrukken,
                     std::function<Beschrijving()> beschrijf);

// "Tekening afdrukken...": the print dialog, then the page.
void TekeningAfdrukken(QWidget* venster, TPaintBox* box, const Beschrijving& beschrijving);
// One page: the picture centred at the largest whole number of printer pixels per surface pixel
// that leaves room for the caption, without smoothing, and the caption in one line under it.
// False when the printer cannot be drawn on.
bool TekeningAfdrukkenOp(QPrinter& printer, const QImage& beeld, const std::string& onderschrift);

// Where the picture and its caption go on a page of the given size (printer pixels) for a caption
// line of the given height: the largest whole scale (at least 1) at which the picture, half a line
// of space and the caption fit, the picture centred across the page and the three together centred
// down it, never starting left of or above the page.
struct AfdrukIndeling {
    int schaal = 1;
    QRect beeld;
    QRectF onderschrift;
};
AfdrukIndeling Indeling(const QSizeF& pagina, const QSize& beeld, qreal regelHoogte);

// Runs a file dialog set up by its caller, as every dialog of the program runs (known to a screen
// reader by its name alone); the chosen path, or an empty text for Cancel.
QString GekozenBestand(QFileDialog& dialoog);

// The save dialog for a file of one type (its title, its filter such as "PNG-afbeelding (*.png)", the
// suffix added to a name without one), starting at the suggested path; the chosen path, or an
// empty text for Cancel. While a test's hook is set, the hook answers.
QString KiesOpslagBestand(QWidget* venster, const QString& titel, const QString& filter, const QString& achtervoegsel,
                          const QString& voorstel);
// The print dialog with its title; whether to print. While a test's hook is set, the hook answers.
bool KiesAfdrukPrinter(QWidget* venster, QPrinter& printer, const QString& titel);

// The file dialog: gets the suggested path (folder and name) and gives the chosen path, or an
// empty text for Cancel.
using BestandKeuzeHook = std::function<QString(const QString& voorstel)>;
void SetBestandKeuzeHook(BestandKeuzeHook hook);
// The print dialog: gets the printer to set up and answers whether to print.
using AfdrukKeuzeHook = std::function<bool(QPrinter& printer)>;
void SetAfdrukKeuzeHook(AfdrukKeuzeHook hook);
