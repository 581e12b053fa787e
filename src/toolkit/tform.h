// SPDX-License-Identifier: GPL-3.0-or-later
// The base of the program's windows.
//
// A window class derives from TForm and from its Qt Designer layout's class (so that the layout's
// controls are its members), builds its controls and then calls LayoutToepassen():
//
//   class TAboutBox : public TForm, public Ui::AboutBox { ... };
//
//   TAboutBox::TAboutBox(QWidget* ouder) : TForm(ouder)
//   {
//       setupUi(this);
//       LayoutToepassen();
//       Verbind(OKButton, &QPushButton::clicked, [this] { OKButtonClick(); });
//   }
//
// What a layout states beyond Qt Designer's own properties, as dynamic properties (Designer:
// "Add dynamic property"), read by LayoutToepassen():
//
//   on the window (the QMainWindow):
//     clientBreedte, clientHoogte  int     size of the client area: the central widget, below the
//                                          menu bar
//     buitenBreedte, buitenHoogte  int     instead: the outer size of the window, frame included
//     randStijl                    string  "bsSingle" (fixed single border, not resizable),
//                                          "bsDialog" (no minimise or maximise box, a close box),
//                                          "bsSizeable" (resizable; scroll bars appear when the
//                                          client area is smaller than its controls)
//     minimaliseren, maximaliseren bool    the minimise and maximise boxes (default true; ignored
//                                          for bsDialog)
//     gecentreerd                  bool    centred on the screen at the first showing
//     kleur                        string  background colour of the client area
//   on any widget:
//     pixelHoogte                  int     character height of its font in pixels (a layout
//                                          names only family, italic and bold in Designer's font)
//     fontKleur                    string  colour of its text
//     kleur                        string  its own background colour (labels, panels, paint boxes)
//   on a QLabel:
//     autoSize                     bool    false for a picture control: keeps its size from the
//                                          layout (default true: the label fits its text)
//   colour texts: "$BBGGRR" in hexadecimal ("$C0C0C0" is silver, "$0000FF" red), a constant of
//   canvas.h ("clNavy") or a system colour ("clBtnFace", "clBtnShadow", "clWindow",
//   "clWindowText", "clGradientInactiveCaption"); system colours come from the application palette.
//
// Designer's own properties are used as they are: geometry of the controls (positions in the
// client area or in the panel that holds them), texts, the font family with italic and bold, the
// tab order (<tabstops>), hints (toolTip), enabled/visible, QPushButton "default" (the window's
// default button: Enter anywhere in the window presses it), the menu bar "MainMenu1" with QMenu
// submenus and QAction items named as the program names them. LayoutToepassen() further makes
// every push button react to Enter when it has the focus, shows label texts as plain text and
// sizes every label without word wrap to its text (a label with word wrap keeps its width and
// takes the height of its text). A form that changes a label's text calls ZetTekst (below) so the
// label sizes itself again.
//
// For a screen reader: an edit field or list is named by the label whose buddy it is (Designer's
// buddy); a label that shows a value is read with the label whose buddy it is, its caption
// ("Aantal keer ingezoomd: 1"), also after ZetTekst; buttons and check boxes by their text; other
// controls by their accessibleName. F10 opens the window's first menu.
//
// For every window the layer also keeps these rules of a desktop program:
//   - a control that is disabled while it has the focus keeps it: the focus does not pass to the
//     next control, which the user's next key would press (Tab moves on from there as usual);
//   - an edit field, and the text field of a drop-down list, shows the beginning of its text
//     whenever it does not have the focus;
//   - Tab and Shift+Tab move the focus on from a multi-line text field; they never insert a tab;
//   - the menu item named "Taal1" (Help, "Taal / Language") opens a menu of the languages present
//     (vertaling.h), each by its own name ("Nederlands", "English"), the current one checked; an
//     item ("Taal_en") shows the program in its language and remembers the choice;
//   - when the desktop's colour scheme changes, the layout's system colours are read again at
//     once (paint boxes take the new colour for their next clearing; their pixels stay).
//
// The window's font is the layout's font of the window (the default font of its controls);
// "MS Sans Serif" and "Comic Sans MS" are drawn in the fonts that toolkit.h substitutes.
#pragma once

#include "canvas.h"
#include "taal.h"

#include <QMainWindow>
#include <string>

class QAction;
class QLabel;
class QScrollArea;
class VensterPlaatser;

enum class TBorderStyle {
    bsSingle,
    bsDialog,
    bsSizeable
};

class TForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm(QWidget* ouder = nullptr);
    ~TForm() override;

    // Shows the window. On the hidden-to-shown transition the show behaviour (FormShow) runs, under
    // the guard, and at the very first showing a centred window is centred on the screen; a window
    // shown again reappears where it was. In every case the window is brought to the front.
    void Show();
    // Closes the window: hides it (nothing is destroyed). Closing the main window ends the program:
    // the event loop stops after the current event. Closing through the window manager's close box
    // is the same.
    void Close();
    bool Visible() const { return isVisible(); }

    // Outer position of the window on the screen (frame included). Setting it places the window's
    // outer top-left corner there, also when the window manager frames the window only later.
    int Left() const;
    // The placement asked last is still being carried out: the window has not yet stood still where
    // it was put (a move until then is taken as the window manager's and corrected).
    bool PlaatsingBezig() const;
    int Top() const;
    void SetLeft(int links);
    void SetTop(int boven);

    std::string Caption() const;
    TBorderStyle BorderStyle() const { return rand_; }
    void SetClientSize(int breedte, int hoogte);
    // The background colour of the client area; a colour set here stays as it is when the desktop's
    // colour scheme changes (the layout's system colours follow it).
    void SetColor(TColor kleur);
    TColor Color() const { return kleur_; }
    void SetCentreren(bool centreren) { centreren_ = centreren; }

    // The main window: the first TForm created, unless another is set.
    static TForm* MainForm();
    static void SetMainForm(TForm* venster);

    // Opens another window as the program's commands do: from the main window the target is shown
    // and the main window stays; from any other window this one is hidden first, then the target
    // shown.
    void OpenVenster(TForm* doel);

protected:
    // Applies the layout's properties (see above) after setupUi.
    void LayoutToepassen();
    // The show behaviour: runs when the window goes from hidden to shown, before it appears.
    virtual void FormShow() {}
    // Sets the window's texts again in the current language, on QEvent::LanguageChange: the
    // layout's (retranslateUi) and those the window set itself. What the user typed into edit
    // fields stays as it was, and labels take the size of their new texts afterwards.
    virtual void Hertalen() {}

    void showEvent(QShowEvent* gebeurtenis) override;
    void closeEvent(QCloseEvent* gebeurtenis) override;
    void keyPressEvent(QKeyEvent* gebeurtenis) override;
    void changeEvent(QEvent* gebeurtenis) override;
    bool focusNextPrevChild(bool volgende) override;
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    void VensterVlaggen();
    void MaatVastzetten();
    // The layout's colours, system colours read again from the current palette.
    void KleurenToepassen();
    void Achtergrondkleur(TColor kleur);
    // The controls' behaviour that the layer adds to Qt's (see LayoutToepassen).
    void BesturingVolgen(QWidget* w);
    // The menu of the languages under the layout's item "Taal1".
    void TaalMenuMaken(QAction* item);
    void TaalVeranderd();

    TBorderStyle rand_ = TBorderStyle::bsSizeable;
    bool minKnop_ = true;
    bool maxKnop_ = true;
    bool centreren_ = false;
    bool eerderGetoond_ = false;
    int clientBreedte_ = 0;
    int clientHoogte_ = 0;
    QSize buitenMaat_; // the outer size, when the layout gives that instead of the client size
    TColor kleur_ = 0;
    std::string kleurNaam_ = "clBtnFace"; // the colour as the layout names it; empty when set by code
    QScrollArea* schuifVlak_ = nullptr;
    VensterPlaatser* plaatser_ = nullptr;
    bool tabBezig_ = false;
};

// Sets a label's text and sizes the label to it (labels without word wrap take the width and
// height of their text; with word wrap only the height follows). The text is the program's own
// (Dutch); the label shows it in the current language (a text marked with ZW_TEKST in the context
// KernContext, any other text as it is) and again in a new language when the language changes.
void ZetTekst(QLabel* label, const std::string& tekst);
// The same for a sentence with values.
void ZetZin(QLabel* label, const Zin& zin);
// The text of an edit field, a label or a drop-down list (its edit text); empty for other controls.
// Of a label whose text the program set with ZetTekst, that text, whatever the language shown.
std::string BesturingTekst(const QWidget* besturing);
// Sets that text: an edit field's, a label's through ZetTekst, a drop-down list's edit text.
void ZetBesturingTekst(QWidget* besturing, const std::string& tekst);

// The program as a whole.
namespace Application {
// Shows the main window and runs the event loop until the program ends; returns the exit code.
int Run();
// Quit: the event loop stops after the current handler and the program ends with exit code 0.
void Terminate();
// True once the program was asked to end (Terminate, or the main window closed) since Run began.
bool Beeindigd();
void ZetBeeindigd(bool waarde);
} // namespace Application
