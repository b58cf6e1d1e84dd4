#pragma once
// One control of a Qt dialog: its template, its widget, and what the program
// set while a handler ran, which is shown when the handler returns.

#include "toolkit/api/DialogTemplate.h"
#include "toolkit/qt/QtComboBox.h"

#include <QRect>
#include <QString>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace toolkit {

inline QString ToQt(const std::string& s) { return QString::fromStdString(s); }
inline std::string ToStd(const QString& s) { return s.toStdString(); }

struct Control {
    ControlTemplate t;
    QWidget* widget = nullptr;
    std::unique_ptr<QtComboBox> list = nullptr;
    std::vector<std::size_t> group = {};  // radio buttons: the indices of its group
    // Values set while a handler runs, shown when it returns.
    bool textDirty = false, checkDirty = false, posDirty = false;
    std::string text = {};
    bool checked = false;
    int pos = 0;
    // Scroll bars: range and the stored position, which may lie outside it.
    int minimum = 0, maximum = 100;
    long long stored = 0;
    // Labels: the rectangle a text that fits takes, pixels (the template's,
    // or where the program's view code has put the label since), and the one
    // the label was last given for its text.
    QRect base = {}, fitted = {};
    // Value texts and drop-down lists: the entry whose unit (or other note)
    // they show, right of it on its row; that entry is described to assistive
    // technology by them.
    QWidget* describes = nullptr;
};

}  // namespace toolkit
