// SPDX-License-Identifier: GPL-3.0-or-later
// The two text windows, help and explanation: a text of the program, read-only, with the window's
// menu. One class for both; each has its own layout (HelpForm.ui, ToelichtingForm.ui: size, border,
// colours, menu) with the text field Memo1, and its own text.
#pragma once

#include "tform.h"

#include <QString>
#include <functional>

class QPlainTextEdit;

class TTekstForm : public TForm {
    Q_OBJECT
public:
    enum class Soort {
        Help,        // the help window: ":/texts/help.txt"
        Toelichting, // the explanation window: ":/texts/toelichting.txt"
    };
    explicit TTekstForm(Soort soort, QWidget* ouder = nullptr);
    ~TTekstForm() override;

protected:
    void Hertalen() override;

private:
    // Builds the window from its layout and shows the text of `bron` in it.
    template <class Layout>
    void Opbouwen(const QString& bron);
    void TekstTonen();

    QString bron_;
    QPlainTextEdit* memo_ = nullptr;
    std::function<void()> layoutHertalen_;
};

extern TTekstForm* HelpForm;
extern TTekstForm* ToelichtingForm;
