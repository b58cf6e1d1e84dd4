// The calculator's thin Qt view: pictures from the resources, and what the
// dialog template can't say (the tooltips of the picture buttons).
#include "calculator/VennicView.h"

#include "calculator/DialogTemplates.h"
#include "calculator/Vennic_Defines.h"
#include "toolkit/QtDialog.h"
#include "toolkit/Toolkit.h"

#include <QFile>
#include <QWidget>

namespace vennic {

namespace {

toolkit::Icon LoadIcon(const char* path, int size)
{
    QFile file(QString::fromLatin1(path));
    toolkit::Icon icon;
    if (file.open(QIODevice::ReadOnly)) icon.imageData = file.readAll().toStdString();
    icon.width = size;
    icon.height = size;
    return icon;
}

}  // namespace

VennicIcons LoadIcons()
{
    return {LoadIcon(":/vennic/cloud.svg", 32), LoadIcon(":/vennic/usflag.svg", 32),
            LoadIcon(":/vennic/globe.svg", 32), LoadIcon(":/vennic/pilot.svg", 32)};
}

std::unique_ptr<VennicDlg> CreateVennicDialog()
{
    std::unique_ptr<toolkit::Dialog> window = toolkit::CreateDialog(MainDialogTemplate());
    // A picture button says which set it applies when the pointer rests on it.
    for (auto [id, name] : {std::pair{IDC_ENGLISH_UNITS, "English units"}, std::pair{IDC_SI_UNITS, "SI units"},
                            std::pair{IDC_AVIATION_UNITS, "Aviation units"}}) {
        if (QWidget* button = toolkit::WidgetOf(*window, id)) button->setToolTip(QString::fromLatin1(name));
    }
    return std::make_unique<VennicDlg>(std::move(window), LoadIcons());
}

int RunVennic()
{
    return CreateVennicDialog()->DoModal();
}

}  // namespace vennic
