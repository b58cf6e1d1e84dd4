#pragma once
// A drop-down list as the dialog logic sees it: entries addressed by position,
// one selected entry or none (-1). The Qt implementation lives beside this
// header; code that only fills or reads a list depends on this interface alone
// and never on Qt.

#include <string>

class CComboBox {
public:
    virtual ~CComboBox() = default;

    // Removes every entry; the list then has no selection.
    virtual void ResetContent() = 0;
    // Inserts text before position index (-1 appends) without sorting;
    // returns the position the entry took.
    virtual int InsertString(int index, const std::string& text) = 0;
    virtual int GetCount() const = 0;
    // The selected position, or -1 when nothing is selected.
    virtual int GetCurSel() const = 0;
    // Selects position index (-1 clears the selection).
    virtual void SetCurSel(int index) = 0;
    // The text of the entry at position index; empty when there is none.
    virtual std::string GetLBText(int index) const = 0;
};
