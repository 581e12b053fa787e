// SPDX-License-Identifier: GPL-3.0-or-later
#include "bewaking.h"

#include "berichten.h"
#include "getal.h"
#include "tpaintbox.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWidget>
#include <exception>
#include <memory>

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

void OnSelectMetAanvullen(QComboBox* lijst, std::function<void()> handler)
{
    lijst->setCompleter(nullptr); // the completion is this one
    OnSelect(lijst, handler);
    QLineEdit* veld = lijst->lineEdit();
    if (!veld)
        return;
    auto vorigGetypt = std::make_shared<QString>(); // the field's text at the last keystroke
    QObject::connect(veld, &QLineEdit::textEdited, lijst, [lijst, veld, vorigGetypt, handler](const QString& getypt) {
        Bewaak([&] {
            // Only when text was added: deleting the completed part must not bring it back.
            const bool langer = getypt.size() > vorigGetypt->size();
            *vorigGetypt = getypt;
            if (!langer || getypt.isEmpty())
                return;
            for (int i = 0; i < lijst->count(); ++i) {
                const QString item = lijst->itemText(i);
                if (!item.startsWith(getypt, Qt::CaseInsensitive))
                    continue;
                const bool ander = i != lijst->currentIndex();
                {
                    const QSignalBlocker stil(lijst);
                    lijst->setCurrentIndex(i);
                }
                veld->setText(item);
                veld->setSelection(int(getypt.size()), int(item.size() - getypt.size()));
                if (ander)
                    handler();
                return;
            }
        });
    });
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
