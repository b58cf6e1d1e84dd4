// Linked into a program to time its start: the process ends at once when
// the first dialog of the program paints, so that its run time is the time
// from start to the first shown dialog.

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QObject>

#include <cstdlib>

namespace {

class FirstDialogPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<QDialog*>(watched) != nullptr) std::_Exit(0);
        return false;
    }
};

void InstallProbe() { qApp->installEventFilter(new FirstDialogPaint(qApp)); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
