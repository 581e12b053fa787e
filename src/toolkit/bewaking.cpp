// SPDX-License-Identifier: GPL-3.0-or-later
#include "bewaking.h"

#include "berichten.h"
#include "getal.h"
#include "tpaintbox.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <exception>

void Bewaak(const std::function<void()>& handler)
{
    if (!handler)
        return;
    std::string melding;
    bool fout = false;
    try {
        handler();
    } catch (const std::exception& e) {
        fout = true;
        melding = e.what();
    } catch (...) {
        fout = true;
        melding = "Unknown exception";
    }
    if (fout) {
        RekenModusHerstellen();
        try {
            ToonFoutRapport(melding);
        } catch (...) {
            // A failing report must not take the program down; the error is dropped.
        }
        RekenModusHerstellen();
    }
    TPaintBox::AllesTonen();
}

namespace {

class EnterFilter : public QObject {
public:
    EnterFilter(QObject* ouder, std::function<void(char&)> handler) : QObject(ouder), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override
    {
        if (gebeurtenis->type() == QEvent::KeyPress) {
            auto* toets = static_cast<QKeyEvent*>(gebeurtenis);
            if (toets->key() == Qt::Key_Return || toets->key() == Qt::Key_Enter) {
                char key = 13;
                Bewaak([&] { handler_(key); });
                if (key == 0)
                    return true;
            }
        }
        return QObject::eventFilter(object, gebeurtenis);
    }

private:
    std::function<void(char&)> handler_;
};

} // namespace

void OnKeyPress(QWidget* veld, std::function<void(char& key)> handler)
{
    veld->installEventFilter(new EnterFilter(veld, std::move(handler)));
}

void OnEnter(QWidget* veld, std::function<void()> handler)
{
    OnKeyPress(veld, [h = std::move(handler)](char& key) {
        key = 0;
        h();
    });
}

void OnSelect(QComboBox* lijst, std::function<void()> handler)
{
    Verbind(lijst, &QComboBox::activated, std::move(handler));
}

void VraagFocus(QWidget* besturing)
{
    if (!besturing || !besturing->isEnabled() || besturing->isHidden())
        return;
    besturing->setFocus(Qt::OtherFocusReason);
    // A field the program hands the focus to has its whole text selected, as after Tab: what the
    // user types next replaces it instead of landing in front of it.
    QLineEdit* veld = qobject_cast<QLineEdit*>(besturing);
    if (auto* lijst = qobject_cast<QComboBox*>(besturing))
        veld = lijst->lineEdit();
    if (veld)
        veld->selectAll();
}
