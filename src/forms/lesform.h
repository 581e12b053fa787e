// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson window "Lessen": on the left the lessons and their steps, on the right the current
// step with its text, "Laat zien" (the windows set up for the step through a session), and its
// question with "Controleer". The lessons, their questions, the judging of an answer, the way through
// the steps and the progress live in the core (les.h, werkblad.h); this window reads the lesson
// files, shows a step, takes the answer from its controls or from the windows (the map's chosen c,
// the Grensveld pixel whose orbit was shown last), keeps the progress in the user's settings and
// makes the worksheets.
#pragma once

#include "les.h"
#include "tform.h"
#include "ui_LesForm.h"

#include <QString>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QPrinter;
class QRadioButton;

class TLesForm : public TForm, public Ui::LesForm {
    Q_OBJECT
public:
    explicit TLesForm(QWidget* ouder = nullptr);
    ~TLesForm() override;

    // The lessons read: the program's own, then the user's. A file with a fault is left out and
    // named in a message when the window is next shown.
    void LessenLaden();
    const std::vector<Les>& Lessen() const { return lessen_; }
    LesPlek Plek() const { return plek_; }
    void GaNaar(LesPlek plek);

    void LaatZienButtonClick();
    void ControleerButtonClick();
    void VorigeButtonClick();
    void VolgendeButtonClick();

    // The worksheet of the current lesson on a printer (or into a PDF file), with or without the
    // answers. False when the printer cannot be drawn on.
    bool WerkbladAfdrukkenOp(QPrinter& printer, bool antwoorden);
    // "Werkblad afdrukken…" and "Werkblad opslaan als PDF…".
    void WerkbladAfdrukken();
    void WerkbladPdf();

protected:
    void FormShow() override;
    void Hertalen() override;

private:
    void LijstOpbouwen();
    void StapTonen();
    void VoortgangBewaren();
    // "Stap 2 van 7, 3 van 5 vragen goed" under the step.
    void VoortgangTonen();
    void Uitslag(const QString& tekst, bool goed);

    std::vector<Les> lessen_;
    QStringList fouten_; // the faults of the files read last, not yet shown
    LesPlek plek_;
    LesVoortgang voortgang_;
    QButtonGroup* keuzeKnoppen_ = nullptr;
    std::vector<QRadioButton*> keuzes_;
    bool lijstVullen_ = false;
};

extern TLesForm* LesForm;

// The folder of a user's own lesson files: $XDG_DATA_HOME/zwierlijn/lessen.
QString EigenLessenMap();
