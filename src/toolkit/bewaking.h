// SPDX-License-Identifier: GPL-3.0-or-later
// The error path and the connection of event handlers.
//
// Every handler of the program runs through Bewaak: what escapes it (the errors of getal.h or any
// other exception) ends that handler, is shown in the error report (berichten.h) and the
// arithmetic mode is established again; then the program goes on. No exception ever unwinds
// through Qt's event dispatch. After each handler the paint boxes show what was drawn.
//
// Connecting, for example in a window's constructor:
//   Verbind(TekenButton, &QPushButton::clicked, [this] { TekenButtonClick(); });
//   Verbind(Afsluiten1, &QAction::triggered, [this] { Afsluiten1Click(); });
//   OnEnter(aEdit, [this] { Model().BijEnterA(); });
//   OnSelect(coordComboBox, [this] { coordComboBoxSelect(); });
#pragma once

#include <QObject>
#include <functional>
#include <string>

class QComboBox;
class QWidget;

// Runs a handler under the guard.
void Bewaak(const std::function<void()>& handler);

// Connects a signal of a widget, action or other object to a handler without arguments, run under
// the guard. The connection lives as long as the sender.
template <typename Sender, typename Signal>
QMetaObject::Connection Verbind(Sender* bron, Signal signaal, std::function<void()> handler)
{
    return QObject::connect(bron, signaal, bron, [h = std::move(handler)] { Bewaak(h); });
}

// The Enter key (key code 13, main or keypad Enter) in an edit field or any other widget: the
// handler runs under the guard with key = 13 before the widget sees the key. Setting key to 0
// swallows it; otherwise the widget gets it as usual. Other keys are never passed to the handler:
// they edit the field as usual.
void OnKeyPress(QWidget* veld, std::function<void(char& key)> handler);

// Enter in an edit field does `handler`, under the guard, and goes no further: the control that the
// handler gives the focus must not take the same key as its own press. Other keys edit the field.
void OnEnter(QWidget* veld, std::function<void()> handler);

// "Item selected" of a drop-down list: runs only when the user picks an item (QComboBox::activated);
// setting the index from code runs nothing.
void OnSelect(QComboBox* lijst, std::function<void()> handler);
// The same for an editable list with auto-completion: typing in its text field completes to the
// first item that begins with the typed text (in any case), the completed part selected; reaching
// another item than the one selected picks it, and runs the handler as a pick does. Deleting never
// brings the completed part back.
void OnSelectMetAanvullen(QComboBox* lijst, std::function<void()> handler);

// Moves the input focus to a control. Focusing a disabled or hidden control is no error: the focus
// simply stays where it is. A control in a window that is not shown yet becomes the control that
// gets the focus when the window is activated. An edit field (or a list's text field) gets its
// whole text selected, so that typing replaces it.
void VraagFocus(QWidget* besturing);
