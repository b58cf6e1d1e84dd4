#pragma once
// The Qt dialog behind toolkit::Dialog, and access to its widgets for tests
// and a program's thin view code.

#include "toolkit/api/Dialog.h"

#include <QFont>

class QDialog;
class QWidget;

namespace toolkit {

// The dialog's window (nullptr for a dialog of another implementation).
QDialog* WindowOf(Dialog& dialog);
// The widget of control id, nullptr when the dialog has none.
QWidget* WidgetOf(Dialog& dialog, int id);

// Places window, a window not shown yet that belongs to a dialog's window,
// beside that dialog on its screen so that the dialog's controls stay in view
// (toolkit/api/WindowPlacement.h says where); the dialog itself moves aside
// where that gains the room. Nothing happens while the dialog isn't shown.
void PlaceBesideOwner(QWidget& window);

// The font a template names: "MS Sans Serif" stands for the desktop's sans serif.
QFont TemplateFont(const DialogTemplate& t);
// Average character width ("A"..."Z", "a"..."z") and character height of font, pixels.
BaseUnits BaseUnitsOf(const QFont& font);

// A dialog built from t, with parent as owner window (nullptr: top level) and
// owner as the dialog that opened it.
std::unique_ptr<Dialog> MakeQtDialog(const DialogTemplate& t, QWidget* parent, Dialog* owner);

}  // namespace toolkit
