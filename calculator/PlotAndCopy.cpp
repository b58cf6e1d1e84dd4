// The sweep plot and "Copy Results" of the main dialog's window menu.
#include "calculator/ResultsText.h"
#include "calculator/SpokenText.h"
#include "calculator/Vennic_Defines.h"
#include "calculator/VennicDlg.h"

namespace vennic {

void VennicDlg::SetPlotView(std::unique_ptr<ModelessWindow> view)
{
    if (plotView) plotView->Close();
    plotView = std::move(view);
}

void VennicDlg::OpenPlot()
{
    if (plotView && sweepRecord.HasRun()) plotView->Show();
}

void VennicDlg::CopyResults()
{
    dialog->SetClipboardText(ResultsText(*this));
    dialog->Announce(CopiedText(static_cast<int>(ShownOutputs().size())));
}

}  // namespace vennic
