#include "calculator/ResultsText.h"

#include "calculator/DialogTemplates.h"
#include "calculator/StoredValues.h"
#include "calculator/SweepOutputs.h"

#include <algorithm>
#include <cstddef>

namespace vennic {

namespace {

const SweepColumn* ColumnOf(int valueId)
{
    const auto it = std::find_if(kSweepColumnTable.begin(), kSweepColumnTable.end(),
                                 [valueId](const SweepColumn& column) { return column.valueId == valueId; });
    return it == kSweepColumnTable.end() ? nullptr : &*it;
}

std::vector<ShownOutput> FindShownOutputs()
{
    // Each value field follows the label of its row in the template.
    std::vector<ShownOutput> shown;
    const auto& controls = MainDialogTemplate().controls;
    for (std::size_t i = 1; i < controls.size(); ++i) {
        if (controls[i].kind != toolkit::ControlKind::Label) continue;
        if (const SweepColumn* column = ColumnOf(controls[i].id))
            shown.push_back({controls[i - 1].text, column->valueId, HasUnit(*column)});
    }
    return shown;
}

}  // namespace

const std::vector<ShownOutput>& ShownOutputs()
{
    static const std::vector<ShownOutput> shown = FindShownOutputs();
    return shown;
}

std::string TrimBlanks(const std::string& text)
{
    const std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

std::string ResultsText(const SweepOutputs& outputs)
{
    std::string text;
    for (const ShownOutput& output : ShownOutputs()) {
        text += output.name;
        text += '\t';
        text += TrimBlanks(outputs.OutputText(output.valueId));
        text += '\t';
        if (output.hasUnit) text += outputs.OutputUnitName(output.valueId);
        text += '\n';
    }
    return text;
}

}  // namespace vennic
