// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the window tests: answering message boxes, typing, clicking, reading paint boxes.
// The widgets get real Qt events (key presses, mouse presses), so disabled controls ignore them as
// they would for a user.
#pragma once

#include "beeldpunten.h"
#include "toolkit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace venster_hulp {

// One box the program showed.
struct Bericht {
    DialogKind soort;
    std::string titel;
    std::string tekst;
};

// While it lives, message boxes are not shown but recorded; confirmations are answered from the
// queue `antwoorden` (Yes = true), and with Yes when it is empty.
class BerichtenOpnemer {
public:
    BerichtenOpnemer()
    {
        SetDialogHook([this](DialogKind soort, const std::string& titel, const std::string& tekst) {
            berichten.push_back({soort, titel, tekst});
            if (soort != DialogKind::Bevestiging)
                return 1;
            bool ja = true;
            if (!antwoorden.empty()) {
                ja = antwoorden.front();
                antwoorden.pop_front();
            }
            return ja ? 1 : 0;
        });
    }
    ~BerichtenOpnemer() { SetDialogHook(nullptr); }
    BerichtenOpnemer(const BerichtenOpnemer&) = delete;
    BerichtenOpnemer& operator=(const BerichtenOpnemer&) = delete;

    // Texts of the recorded boxes of one kind, in order.
    std::vector<std::string> Teksten(DialogKind soort) const
    {
        std::vector<std::string> uit;
        for (const auto& b : berichten)
            if (b.soort == soort)
                uit.push_back(b.tekst);
        return uit;
    }

    std::vector<Bericht> berichten;
    std::deque<bool> antwoorden;
};

// Processes pending events (posted events, deferred deletes, repaints).
inline void Verwerk()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

// Processes events until `klaar` holds (true) or `ms` milliseconds have passed (false): for work
// that finishes on another thread.
template <typename F>
bool WachtTot(F klaar, int ms = 20000)
{
    QElapsedTimer klok;
    klok.start();
    while (!klaar()) {
        if (klok.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// A key press and release as the user types it; `tekst` is what the key produces.
inline void Toets(QWidget* w, int sleutel, const QString& tekst = {}, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QKeyEvent neer(QEvent::KeyPress, sleutel, mod, tekst);
    QApplication::sendEvent(w, &neer);
    QKeyEvent op(QEvent::KeyRelease, sleutel, mod, tekst);
    QApplication::sendEvent(w, &op);
}

// Types the text into a field, character by character.
inline void Typ(QWidget* veld, const QString& tekst)
{
    for (const QChar c : tekst)
        Toets(veld, c.toUpper().unicode(), QString(c));
}

// Empties the field (as select-all and delete would), types the text and presses Enter.
inline void TypEnEnter(QLineEdit* veld, const QString& tekst)
{
    veld->selectAll();
    Toets(veld, Qt::Key_Delete);
    Typ(veld, tekst);
    Toets(veld, Qt::Key_Return, "\r");
}

inline void Enter(QWidget* w)
{
    Toets(w, Qt::Key_Return, "\r");
}

// A left mouse click in the middle of a button (a disabled button ignores it).
inline void Klik(QAbstractButton* knop)
{
    const QPointF p(knop->width() / 2.0, knop->height() / 2.0);
    const QPointF g = knop->mapToGlobal(p);
    QMouseEvent neer(QEvent::MouseButtonPress, p, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(knop, &neer);
    QMouseEvent op(QEvent::MouseButtonRelease, p, g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(knop, &op);
}

// Chooses a menu item by its object name ("Afsluiten1"); false when it does not exist or is
// disabled.
inline bool KiesMenu(QWidget* venster, const char* naam)
{
    QAction* a = venster->findChild<QAction*>(naam);
    if (!a || !a->isEnabled())
        return false;
    a->trigger();
    return true;
}

// The user picks item `index` of a drop-down list.
inline void KiesUitLijst(QComboBox* lijst, int index)
{
    lijst->setCurrentIndex(index);
    emit lijst->activated(index);
}

// Mouse on a paint box: the cursor is placed on the pixel first, so handlers that read the cursor
// position see the same point.
inline void MuisNaar(TPaintBox* box, int x, int y)
{
    const QPointF p(x, y);
    const QPointF g = box->mapToGlobal(p);
    QCursor::setPos(g.toPoint());
    QMouseEvent e(QEvent::MouseMove, p, g, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box, &e);
}

inline void MuisKlik(TPaintBox* box, int x, int y, Qt::MouseButton knop = Qt::LeftButton)
{
    const QPointF p(x, y);
    const QPointF g = box->mapToGlobal(p);
    QCursor::setPos(g.toPoint());
    QMouseEvent neer(QEvent::MouseButtonPress, p, g, knop, knop, Qt::NoModifier);
    QApplication::sendEvent(box, &neer);
    QMouseEvent op(QEvent::MouseButtonRelease, p, g, knop, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box, &op);
}

// A pixel of the paint box's surface, as a colour ($BBGGRR).
inline TColor Pixel(TPaintBox* box, int x, int y)
{
    return box->Canvas().Pixel(x, y);
}

// A pixel as the widget shows it on screen (grabbed from its own painting).
inline TColor SchermPixel(QWidget* w, int x, int y)
{
    return VanQColor(w->grab().toImage().pixelColor(x, y));
}

// The text a control shows: an edit field's or label's text, a list's current text.
inline std::string Tekst(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text().toStdString();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text().toStdString();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText().toStdString();
    return {};
}

// Runs `actie` on the real modal box (QMessageBox) as soon as it is up; use it before the call that
// shows the box. The box is found through QApplication::activeModalWidget().
inline void BijDialoog(const std::function<void(QMessageBox*)>& actie)
{
    auto* klok = new QTimer(qApp);
    klok->setInterval(10);
    QObject::connect(klok, &QTimer::timeout, klok, [klok, actie] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            klok->stop();
            klok->deleteLater();
            actie(box);
        }
    });
    klok->start();
}

} // namespace venster_hulp
