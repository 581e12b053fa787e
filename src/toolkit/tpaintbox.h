// SPDX-License-Identifier: GPL-3.0-or-later
// The paint box: a widget that shows a persistent paint surface.
//
// The surface (TPaintSurface, a Canvas of the core) has the paint box's size and keeps every pixel
// drawn on it; the window system's own repaints only show that image again, so nothing drawn is
// lost when a window is uncovered. Drawing happens on the surface from event handlers; the change
// is shown when the handler returns (update(), coalesced by Qt).
//
// A paint box that takes the keyboard focus (its focus policy allows it) shows that it has it with
// a ring in the highlight colour just outside its own rectangle, drawn on its parent: the surface's
// pixels, on screen and in the Canvas, stay exactly as drawn.
//
// The keyboard cross (ZetToetsenbordKruis): the keyboard's way to point at a pixel. The arrow keys
// move the cross one pixel (with Shift ten), kept on the surface, and a move of the cross is a move
// of the mouse there (OnMouseMove); Enter or Space is a press of the left button at the cross
// (OnMouseDown), through the same handler as a click on that pixel. A handler that sends the
// focus elsewhere in the window after such a press (as a click may) leaves it on the paint box,
// so that the next key acts here again. The cross starts at the centre. While the paint box has
// the focus it is drawn over the surface on the screen, never into the surface: a saved, copied or
// printed picture, and whoever reads the Canvas, does not see it. A paint box whose owner marks
// the point itself sets OnPijl: the arrow keys go there instead, no cross is drawn, and the owner
// puts the cross on its mark with ZetKruis. Every other key goes to OnKeyDown. The key handling
// of every paint box is here, in keyPressEvent.
//
// What a screen reader says of the paint box: its accessible name (the layout's accessibleName:
// what it is) and its description: the text of OnBeschrijving (what it shows now), followed by
// the layout's accessibleDescription (how to use it). The description is made again after every
// handler (AllesTonen), so it follows every change.
//
// In a .ui file a TPaintBox is a promoted QWidget (header "tpaintbox.h"). Its dynamic property
// "kleur" is its colour (see tform.h for the colour texts; default: the window's background), its
// font (family, italic, bold, with "pixelHoogte" for the height in pixels) is the canvas font and
// "fontKleur" the canvas font's colour.
#pragma once

#include "canvas.h"

#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

class TPaintBox;

enum class TMouseButton {
    mbLeft,
    mbRight,
    mbMiddle
};
// Shift state of a mouse event: a combination of these bits.
using TShiftState = unsigned;
constexpr TShiftState ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64;

// The paint box's drawing surface. Adds text to the core's Canvas: TextOut draws with its top-left
// corner at (x, y), in FontColor, on an opaque cell of the brush colour as wide as the text's
// advance and as high as the font's line height. Text is drawn without anti-aliasing, so its
// pixels are exactly the font colour or the brush colour.
class TPaintSurface : public Canvas {
public:
    TPaintSurface(TPaintBox* eigenaar, int breedte, int hoogte, TColor achtergrond);

    QFont Font;
    TColor FontColor = clBlack;

    void TextOut(int64_t x, int64_t y, const std::string& tekst) override;
    int TextWidth(const std::string& tekst) const;
    int TextHeight(const std::string& tekst) const;

    // Shows the changed surface (called by the drawing operations of Canvas).
    void Gewijzigd() override;

private:
    TPaintBox* eigenaar_;
};

class TPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* ouder = nullptr);
    ~TPaintBox() override;

    // The persistent surface, created at the paint box's size (and made anew, keeping what it
    // can, if the paint box changes size).
    TPaintSurface& Canvas();

    // The paint box's colour: the colour a repaint clears to and the brush for its paint handler.
    TColor Color() const;
    void SetColor(TColor kleur);
    // The canvas font's colour that a repaint sets.
    TColor FontColor() const { return fontKleur_; }
    void SetFontColor(TColor kleur) { fontKleur_ = kleur; }

    // Handlers, each run under the guard. Positions are paint-box pixels from the event, or the
    // cross for a key.
    std::function<void()> OnPaint;
    std::function<void(TMouseButton, TShiftState, int x, int y)> OnMouseDown;
    std::function<void(TShiftState, int x, int y)> OnMouseMove;
    // An arrow key when the owner moves its own mark (see above): the step in pixels.
    std::function<void(int dx, int dy)> OnPijl;
    // A key the paint box does not use itself (a Qt::Key), with the shift state; true when the
    // handler used it, false to let it go on to the window as usual.
    std::function<bool(int key, TShiftState)> OnKeyDown;
    // What the surface shows now, for the description a screen reader reads (see above).
    std::function<std::string()> OnBeschrijving;

    // The keyboard cross on or off (off at first).
    void ZetToetsenbordKruis(bool aan);
    bool ToetsenbordKruis() const { return kruisAan_; }
    // The pixel of the cross: the centre of the surface until it is moved.
    QPoint Kruis() const;
    // Puts the cross on a pixel, kept on the surface.
    void ZetKruis(QPoint pixel);
    // Makes the description again from OnBeschrijving (AllesTonen does this after every handler).
    // When the layout has set its own description since (as it does in a new language), that one
    // follows from now on.
    void BeschrijvingBijwerken();

    // The forced full repaint: clears the surface to the paint box's colour, sets the brush to that
    // colour and the canvas font to the paint box's font, runs OnPaint and shows the result. The
    // surface is complete when LeegEnHerteken returns. It also runs by itself the first time the paint
    // box is shown, unless a LeegEnHerteken came earlier. (QWidget::repaint() only shows the surface
    // again, as it is.)
    void LeegEnHerteken();
    // Shows the surface again (after pixels were set directly on it).
    void Invalidate();

    // The mouse cursor's current position, in paint-box pixels.
    QPoint CursorPos() const;

    // Shows every paint box's surface again and brings its description up to date (run by the
    // guard after each handler).
    static void AllesTonen();

protected:
    void paintEvent(QPaintEvent* gebeurtenis) override;
    void mousePressEvent(QMouseEvent* gebeurtenis) override;
    void mouseDoubleClickEvent(QMouseEvent* gebeurtenis) override;
    void mouseMoveEvent(QMouseEvent* gebeurtenis) override;
    void keyPressEvent(QKeyEvent* gebeurtenis) override;
    void focusInEvent(QFocusEvent* gebeurtenis) override;
    void focusOutEvent(QFocusEvent* gebeurtenis) override;
    void moveEvent(QMoveEvent* gebeurtenis) override;
    void resizeEvent(QResizeEvent* gebeurtenis) override;

private:
    // Places the focus ring around the paint box and shows it while the paint box has the focus.
    void FocusRingBijwerken();
    // The cross is on, drawn by the paint box, and the paint box has the focus.
    bool KruisZichtbaar() const;
    // Enter or Space: a press at the cross.
    void DrukOpKruis(TShiftState shift);

    std::unique_ptr<TPaintSurface> oppervlak_;
    QPointer<QWidget> focusRing_; // made the first time the paint box gets the focus
    bool kleurGezet_ = false;
    TColor kleur_ = 0;
    TColor fontKleur_ = clBlack;
    bool geschilderd_ = false;
    bool kruisAan_ = false;
    bool kruisGezet_ = false; // moved from the centre
    QPoint kruis_;
    QString vasteBeschrijving_;   // the layout's accessibleDescription
    QString gezetteBeschrijving_; // the description last set from OnBeschrijving
};

// Runs a whole picture on the paint box with the busy cursor: `tekenen` draws it on the surface
// and reports each finished row (rows done, rows in all) to the progress it is given; while the
// rows come in the surface is shown again every 32 rows. Other input waits in the queue and is
// handled when the picture is done.
void TekenMetVoortgang(TPaintBox* box, const std::function<void(const std::function<void(int, int)>&)>& tekenen);
