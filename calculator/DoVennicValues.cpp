// Recomputation: the master values limited to their ranges and evaluated by
// the atmosphere on display, and the "Enter" action that converts both
// entries first.
#include "calculator/SpokenText.h"
#include "calculator/Vennic_Defines.h"
#include "calculator/VennicDlg.h"
#include "toolkit/api/NumberText.h"
#include "units/UnitTable.h"

#include <cctype>
#include <optional>

namespace vennic {

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Length of the run of digits starting at position.
std::size_t Digits(const std::string& text, std::size_t position)
{
    std::size_t end = position;
    while (end < text.size() && IsDigit(text[end])) ++end;
    return end - position;
}

}  // namespace

double ReadLeadingNumber(const std::string& text)
{
    std::size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])) != 0) ++start;

    std::size_t end = start;
    bool negative = false;
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) {
        negative = text[end] == '-';
        ++end;
    }
    const std::size_t numberStart = end;
    std::size_t digits = Digits(text, end);
    end += digits;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fraction = Digits(text, end + 1);
        digits += fraction;
        end += 1 + fraction;
    }
    if (digits == 0) return 0.0;
    // An exponent counts only with at least one digit.
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        const std::size_t exponentDigits = Digits(text, exponent);
        if (exponentDigits > 0) end = exponent + exponentDigits;
    }

    // A value too large reads as infinity, then outside every range.
    const double value = toolkit::DecimalValue(text.substr(numberStart, end - numberStart));
    return negative ? -value : value;
}

void VennicDlg::Recalculate()
{
    masterAirspeed = LimitSpeed(masterAirspeed);
    masterAltitude = LimitAltitude(masterAltitude);
    if (!outputsActive) {
        outputsActive = true;
        SetOutputUnitListsActive();
    }
    dialog->UpdateData(true);
    results = atmosphere->Compute(masterAltitude, masterAirspeed);
    RefreshOutputs();
    dialog->UpdateData(false);
}

void VennicDlg::EnterValues(EntryReading reading)
{
    dialog->UpdateData(true);
    entriesTaken = false;
    if (reading == EntryReading::LeadingNumber) {
        altitudeRow.entry = ReadLeadingNumber(altitudeRow.entryText);
        speedRow.entry = ReadLeadingNumber(speedRow.entryText);
    } else {
        // A text that is not wholly one number (blanks around it aside) is a
        // slip: it is refused before either entry is taken, so nothing changes.
        const std::optional<double> altitude = toolkit::ParseNumber(altitudeRow.entryText);
        const std::optional<double> speed = toolkit::ParseNumber(speedRow.entryText);
        if (!altitude || !speed) {
            const EntryRow& unread = altitude ? speedRow : altitudeRow;
            ReportUnreadInput(unread.isSpeed, unread.entryText);
            return;
        }
        altitudeRow.entry = *altitude;
        speedRow.entry = *speed;
    }
    if (!ConvertAltitudeInput()) return;
    if (!ConvertSpeedInput()) return;
    Recalculate();
    PlaceAltitudeSlider();
    PlaceSpeedSlider();
    dialog->UpdateData(false);
    entriesTaken = true;
}

void VennicDlg::OnEnter()
{
    EnterValues();
    // A refused entry has said why in its message box.
    if (!entriesTaken) return;
    // A pure number (a Mach number) has no unit; its row's unit list keeps
    // the previous kind's, inactive.
    const auto unitOf = [](const EntryRow& row) {
        return unit::IsPureNumber(row.kind->baseUnitId) ? std::string() : row.unitText;
    };
    dialog->Announce(EnteredText(altitudeRow.kindText, altitudeRow.entry, unitOf(altitudeRow), speedRow.kindText,
                                 speedRow.entry, unitOf(speedRow)));
}

int VennicDlg::SelectedPosition(int listId)
{
    CComboBox* list = dialog->ComboBox(listId);
    return list != nullptr ? list->GetCurSel() : -1;
}

}  // namespace vennic
