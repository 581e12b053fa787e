// The program: sets up the forms layer, creates the seven windows and runs until the opening window
// is closed or "Afsluiten" is confirmed.
#include "openingform.h"
#include "toolkit.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ToolkitStarten();
    MaakVensters();
    const int code = Application::Run();
    RuimVenstersOp();
    return code;
}
