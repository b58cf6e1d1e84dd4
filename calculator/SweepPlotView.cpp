#include "calculator/SweepPlotView.h"

#include "calculator/ResultsText.h"
#include "utilities/SafeFile/SafeFileWriter.h"
#include "calculator/SpokenText.h"
#include "calculator/SweepFileSave.h"
#include "calculator/VennicDlg.h"
#include "toolkit/qt/QtDialog.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QDialog>
#include <QGraphicsLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPointer>
#include <QPainter>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QTableWidget>
#include <QTimer>
#include <QValueAxis>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <optional>
#include <tuple>

namespace vennic {

namespace {

using toolkit::ControlKind;
namespace Style = toolkit::Style;

toolkit::DialogTemplate BuildPlotTemplate()
{
    return {IDD_SWEEP_PLOT,
            "Sweep Plot",
            400,
            262,
            "MS Sans Serif",
            8,
            toolkit::DialogStyle::SystemMenu | toolkit::DialogStyle::MinimizeBox,
            {
                // clang-format off
        {toolkit::NoId, ControlKind::Label, "Output", Style::None, 7, 8, 28, 10},
        {IDC_PLOT_OUTPUT, ControlKind::ComboBox, "", Style::None, 36, 6, 90, 150, "Plotted output"},
        {IDC_PLOT_AS_TABLE, ControlKind::CheckBox, "Show as table", Style::None, 136, 7, 70, 10},
        {toolkit::NoId, ControlKind::Label, "Image size", Style::None, 262, 8, 38, 10},
        {IDC_PLOT_SIZE, ControlKind::ComboBox, "", Style::None, 301, 6, 92, 100, "Saved image size"},
        {IDC_PLOT_AREA, ControlKind::Label, "", Style::None, 7, 24, 386, 208},
        {IDC_PLOT_READOUT, ControlKind::Label, "", Style::None, 7, 242, 262, 10, "Value under the pointer"},
        {IDC_PLOT_SAVE, ControlKind::PushButton, "Save Image...", Style::None, 281, 240, 56, 14},
        {toolkit::IdCancel, ControlKind::PushButton, "Close", Style::DefaultButton, 343, 240, 50, 14},
                // clang-format on
            }};
}

QString ToQt(const std::string& text) { return QString::fromStdString(text); }

// The sizes "Save Image..." offers, pixels; the first (0 by 0) is the plot's
// size in the window.
struct ImageSize {
    const char* name;
    int width;
    int height;
};
constexpr ImageSize kImageSizes[] = {
    {"Window size", 0, 0},     {"640 x 480", 640, 480},   {"800 x 600", 800, 600},
    {"1024 x 768", 1024, 768}, {"1280 x 960", 1280, 960}, {"1920 x 1080", 1920, 1080},
};

// How long the keys must rest before what they reached is said, ms: keys
// pressed in quick succession (along the curve, down the list of outputs) say
// only where they end, not every step on the way.
constexpr int kSayPauseMs = 150;

// The chart, telling where the pointer moves over it and which keys move
// its cursor.
class PlotChartView : public QChartView {
public:
    PlotChartView(QChart* chart, QWidget* parent) : QChartView(chart, parent)
    {
        setMouseTracking(true);
        viewport()->setMouseTracking(true);
    }
    std::function<void(QPointF)> onPointer;    // position in the chart's coordinates
    std::function<bool(CursorMove)> onCursor;  // true when the move was taken

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (onPointer) onPointer(chart()->mapFromScene(mapToScene(event->position().toPoint())));
        QChartView::mouseMoveEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        static const std::pair<int, CursorMove> kKeys[] = {
            {Qt::Key_Left, CursorMove::Previous},    {Qt::Key_Right, CursorMove::Next},
            {Qt::Key_PageUp, CursorMove::TenthBack}, {Qt::Key_PageDown, CursorMove::TenthOn},
            {Qt::Key_Home, CursorMove::First},       {Qt::Key_End, CursorMove::Last},
        };
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier)
            for (const auto& [key, move] : kKeys)
                if (event->key() == key && onCursor && onCursor(move)) return event->accept();
        QChartView::keyPressEvent(event);  // the rest (Tab, Escape) as any widget
    }
};

// The chart reaches assistive technology as a chart, named by its axes and
// described by what it shows, so that a screen reader says both when the
// chart takes the focus (Qt would call a chart view a filler).
class AccessibleChart : public QAccessibleWidget {
public:
    explicit AccessibleChart(QWidget* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}
};

// The readout below the chart: a fixed name, the point in its description,
// and controlled by the chart, whose cursor sets it. So tied, a screen reader
// doesn't take it for a stray label of the window, to be read before every
// notification of the window (as Orca does with labels that have no relation).
constexpr char kReadoutOf[] = "readoutOf";  // the readout's property: the chart that sets it

class AccessibleReadout : public QAccessibleWidget {
public:
    AccessibleReadout(QWidget* readout, QObject* chart)
        : QAccessibleWidget(readout, QAccessible::StaticText), chart(chart)
    {}
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> related = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Controller) && chart)
            if (QAccessibleInterface* controller = QAccessible::queryAccessibleInterface(chart))
                related.append({controller, QAccessible::Controller});
        return related;
    }

private:
    QPointer<QObject> chart;
};

QAccessibleInterface* ChartAccessibility(const QString& key, QObject* object)
{
    if (key == QLatin1String("QChartView"))
        if (auto* chart = dynamic_cast<PlotChartView*>(object)) return new AccessibleChart(chart);
    if (key == QLatin1String("QLabel"))
        if (auto* chart = object->property(kReadoutOf).value<QObject*>())
            return new AccessibleReadout(static_cast<QWidget*>(object), chart);
    return nullptr;
}

// An axis range that shows every value (rounded out to nice ticks later); a
// single value gets a range around it.
std::pair<double, double> RangeOf(const std::vector<double>& values)
{
    if (values.empty()) return {0, 1};
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    if (*high > *low) return {*low, *high};
    const double room = std::max(1.0, std::fabs(*low) * 0.1);
    return {*low - room, *high + room};
}

// One drawn chart: the curve with its points, the marker of the point the
// readout tells of, the axes. The window's and each saved image's are built
// alike.
struct ChartParts {
    QChart* chart = nullptr;           // owned by the view it is given to
    QLineSeries* line = nullptr;       // owned by the chart
    QScatterSeries* marker = nullptr;  // the point the readout tells of
    QValueAxis* xAxis = nullptr;
    QValueAxis* yAxis = nullptr;
};

ChartParts MakeChart()
{
    ChartParts parts;
    parts.chart = new QChart;
    parts.chart->legend()->hide();
    parts.line = new QLineSeries;
    parts.line->setPointsVisible(true);
    parts.marker = new QScatterSeries;
    parts.marker->setMarkerSize(9);
    parts.chart->addSeries(parts.line);
    parts.chart->addSeries(parts.marker);
    parts.xAxis = new QValueAxis;
    parts.yAxis = new QValueAxis;
    for (QValueAxis* axis : {parts.xAxis, parts.yAxis}) axis->setLabelFormat(QStringLiteral("%g"));
    parts.chart->addAxis(parts.xAxis, Qt::AlignBottom);
    parts.chart->addAxis(parts.yAxis, Qt::AlignLeft);
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(parts.line), static_cast<QAbstractSeries*>(parts.marker)}) {
        series->attachAxis(parts.xAxis);
        series->attachAxis(parts.yAxis);
    }
    return parts;
}

// Draws series into parts, captioned (empty: no caption), without a marker.
void DrawSeries(const ChartParts& parts, const PlotSeries& series, const std::string& caption)
{
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(series.x.size()));
    for (std::size_t i = 0; i < series.x.size(); ++i) points.append(QPointF(series.x[i], series.y[i]));
    parts.line->replace(points);
    parts.marker->clear();
    const auto [xLow, xHigh] = RangeOf(series.x);
    const auto [yLow, yHigh] = RangeOf(series.y);
    for (auto [axis, low, high] : {std::tuple{parts.xAxis, xLow, xHigh}, std::tuple{parts.yAxis, yLow, yHigh}}) {
        axis->setRange(low, high);
        axis->applyNiceNumbers();  // round ticks
    }
    parts.xAxis->setTitleText(ToQt(series.xTitle));
    parts.yAxis->setTitleText(ToQt(series.yTitle));
    parts.chart->setTitle(ToQt(caption));
}

class QtSweepPlot final : public ModelessWindow {
public:
    explicit QtSweepPlot(VennicDlg& calculator) : calculator(calculator) {}

    void Show() override
    {
        const bool first = !dialog;
        if (first) Build();
        Draw();
        dialog->SetFocus(IDC_PLOT_OUTPUT);  // the keyboard starts at the list
        QDialog* window = toolkit::WindowOf(*dialog);
        if (first) toolkit::PlaceBesideOwner(*window);  // later openings keep where the user left it
        window->show();
        window->raise();
        window->activateWindow();
        SayLater(description);
    }
    void Refresh() override
    {
        if (IsShown()) Draw();
    }
    void Close() override
    {
        if (dialog) toolkit::WindowOf(*dialog)->hide();
    }
    bool IsShown() const override { return dialog && toolkit::WindowOf(*dialog)->isVisible(); }

private:
    void Build();
    void Draw();
    void FillTable();
    void ShowAsTable();
    void PointAt(QPointF position);
    bool MoveCursor(CursorMove move);
    void ShowPoint(std::size_t index);
    // text said once the keys rest, unless the window has been closed by then
    // or, for a text of the widget focused, the focus has left it: a reader
    // would hear it after the user moved on.
    void SayLater(const std::string& text, const QWidget* focused = nullptr)
    {
        toSay = text;
        sayWhileFocused = focused;
        sayTimer.start();
    }
    void SayNow()
    {
        if (!toolkit::WindowOf(*dialog)->isVisible()) return;
        if (sayWhileFocused != nullptr && !sayWhileFocused->hasFocus()) return;
        dialog->Announce(toSay);
    }
    void SaveImage();
    QSize ImageSizeChosen() const;
    std::string ImageBytes(bool svg, QSize size);

    VennicDlg& calculator;
    std::unique_ptr<toolkit::Dialog> dialog;
    ChartParts parts;
    PlotChartView* view = nullptr;  // owned by the window
    QTableWidget* table = nullptr;  // owned by the window
    PlotSeries shown;
    int shownValueId = 0;
    int cursor = -1;                           // the index in shown of the point the keyboard is on; -1 none yet
    std::string toSay;                         // what is said once the keys pause
    const QWidget* sayWhileFocused = nullptr;  // the widget toSay is of; null for the window's
    QTimer sayTimer;
    std::string description;  // what a screen reader is told of the plot
    std::string caption;      // the fixed entry of the sweep
    bool folderKnown = false;
    std::string saveFolder;
};

void QtSweepPlot::Build()
{
    dialog = calculator.Window().CreateDialog(SweepPlotTemplate());
    QDialog* window = toolkit::WindowOf(*dialog);
    window->setWindowModality(Qt::NonModal);

    CComboBox& list = *dialog->ComboBox(IDC_PLOT_OUTPUT);
    const std::vector<ShownOutput>& outputs = ShownOutputs();
    for (std::size_t i = 0; i < outputs.size(); ++i) list.InsertString(static_cast<int>(i), outputs[i].name);
    list.SetCurSel(0);
    CComboBox& sizes = *dialog->ComboBox(IDC_PLOT_SIZE);
    for (std::size_t i = 0; i < std::size(kImageSizes); ++i)
        sizes.InsertString(static_cast<int>(i), kImageSizes[i].name);
    sizes.SetCurSel(0);
    dialog->On(IDC_PLOT_OUTPUT, toolkit::Event::Changed, [this] {
        Draw();
        SayLater(description);  // after the list's own new entry
    });
    dialog->On(IDC_PLOT_AS_TABLE, toolkit::Event::Clicked, [this] { ShowAsTable(); });
    dialog->On(IDC_PLOT_SAVE, toolkit::Event::Clicked, [this] { SaveImage(); });

    static const bool accessible = [] {
        QAccessible::installFactory(&ChartAccessibility);
        return true;
    }();
    (void)accessible;
    parts = MakeChart();
    QWidget* area = toolkit::WidgetOf(*dialog, IDC_PLOT_AREA);
    view = new PlotChartView(parts.chart, window);
    view->setGeometry(area->geometry());
    view->setRenderHint(QPainter::Antialiasing);
    view->onPointer = [this](QPointF position) { PointAt(position); };
    view->onCursor = [this](CursorMove move) { return MoveCursor(move); };
    QWidget* readout = toolkit::WidgetOf(*dialog, IDC_PLOT_READOUT);
    readout->setProperty(kReadoutOf, QVariant::fromValue<QObject*>(view));
    if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(readout))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));  // built again, tied to the chart
    sayTimer.setSingleShot(true);
    sayTimer.setInterval(kSayPauseMs);
    QObject::connect(&sayTimer, &QTimer::timeout, window, [this] { SayNow(); });

    // The same points as a table in the plot's place, one row a point.
    table = new QTableWidget(window);
    table->setGeometry(area->geometry());
    table->setColumnCount(2);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);  // Tab leaves the table, arrows move in it
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setAccessibleName(QStringLiteral("Plotted points"));
    table->hide();
    area->hide();

    // Tab: the list, "Show as table", the image size, the plot (or its table), the buttons.
    QWidget::setTabOrder(toolkit::WidgetOf(*dialog, IDC_PLOT_SIZE), view);
    QWidget::setTabOrder(view, table);
    QWidget::setTabOrder(table, toolkit::WidgetOf(*dialog, IDC_PLOT_SAVE));
}

void QtSweepPlot::Draw()
{
    const int index = dialog->ComboBox(IDC_PLOT_OUTPUT)->GetCurSel();
    const std::vector<ShownOutput>& outputs = ShownOutputs();
    shownValueId =
        outputs[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(outputs.size()) - 1))].valueId;
    const SweepRecord& sweep = calculator.LastSweep();
    shown = SweepSeries(sweep, calculator.SweepTable(), shownValueId);
    description = PlotDescription(sweep, calculator.SweepTable(), shownValueId);
    caption = sweep.FixedEntryText();
    cursor = -1;
    sayTimer.stop();

    DrawSeries(parts, shown, caption);
    view->setAccessibleName(ToQt(shown.yTitle + " against " + shown.xTitle));
    view->setAccessibleDescription(ToQt(description));
    dialog->SetText(IDC_PLOT_READOUT, "");
    dialog->Describe(IDC_PLOT_READOUT, "");
    FillTable();
}

void QtSweepPlot::FillTable()
{
    const SweepRecord& sweep = calculator.LastSweep();
    table->clearContents();
    table->setRowCount(static_cast<int>(shown.rows.size()));
    table->setHorizontalHeaderLabels({ToQt(shown.xTitle), ToQt(shown.yTitle)});
    for (std::size_t i = 0; i < shown.rows.size(); ++i) {
        const auto [entry, output] = PointCells(sweep, calculator.SweepTable(), shownValueId, shown.rows[i]);
        int column = 0;
        for (const std::string& text : {entry, output}) {
            auto* cell = new QTableWidgetItem(ToQt(text));
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            table->setItem(static_cast<int>(i), column++, cell);
        }
    }
    if (!shown.rows.empty()) table->setCurrentCell(0, 0);
}

void QtSweepPlot::ShowAsTable()
{
    const bool asTable = dialog->GetCheck(IDC_PLOT_AS_TABLE);
    table->setVisible(asTable);
    view->setVisible(!asTable);
}

void QtSweepPlot::ShowPoint(std::size_t index)
{
    parts.marker->replace(QList<QPointF>{QPointF(shown.x[index], shown.y[index])});
    const std::string point = PointText(calculator.LastSweep(), calculator.SweepTable(), shownValueId,
                                        shown.rows[index]);
    dialog->SetText(IDC_PLOT_READOUT, point);
    dialog->Describe(IDC_PLOT_READOUT, point);  // its name is fixed; a reader finds the point here
}

void QtSweepPlot::PointAt(QPointF position)
{
    if (shown.x.empty() || !parts.chart->plotArea().contains(position)) return;
    // The point nearest to the pointer along the swept axis.
    const double x = parts.chart->mapToValue(position, parts.line).x();
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < shown.x.size(); ++i)
        if (std::fabs(shown.x[i] - x) < std::fabs(shown.x[nearest] - x)) nearest = i;
    cursor = static_cast<int>(nearest);  // the keys go on from the point pointed at
    ShowPoint(nearest);
}

bool QtSweepPlot::MoveCursor(CursorMove move)
{
    const int moved = MovedCursor(cursor, static_cast<int>(shown.x.size()), move);
    if (moved < 0) return false;
    cursor = moved;
    ShowPoint(static_cast<std::size_t>(cursor));
    // Said after every key, even at an end, so the user hears where the cursor is.
    SayLater(dialog->GetText(IDC_PLOT_READOUT), view);
    return true;
}

QSize QtSweepPlot::ImageSizeChosen() const
{
    const int index = dialog->ComboBox(IDC_PLOT_SIZE)->GetCurSel();
    if (index <= 0 || index >= static_cast<int>(std::size(kImageSizes))) return view->size();
    const ImageSize& size = kImageSizes[index];
    return {size.width, size.height};
}

// The plot as it is drawn in the window, captioned, without the marker of the
// point under the pointer, at size pixels.
std::string QtSweepPlot::ImageBytes(bool svg, QSize size)
{
    const ChartParts image = MakeChart();
    image.chart->setTheme(parts.chart->theme());
    DrawSeries(image, shown, caption);
    QChartView drawn(image.chart);
    drawn.setRenderHint(QPainter::Antialiasing);
    drawn.resize(size);  // never shown: the chart is laid out at its size here
    image.chart->resize(size);
    image.chart->layout()->activate();

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (svg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(view->accessibleName());
        // The scene is drawn, not the view: a view never shown has placed no
        // viewport over its scene (grab() makes it do so, render() doesn't), and
        // would draw the chart off the image's edges. The chart lies at the
        // scene's origin at the image's size; around it, the view's background.
        QPainter painter(&generator);
        const QRectF whole(QPointF(0, 0), size);
        painter.fillRect(whole, drawn.viewport()->palette().brush(drawn.viewport()->backgroundRole()));
        drawn.scene()->render(&painter, whole, whole);
    } else {
        drawn.grab().save(&buffer, "PNG");
    }
    return buffer.data().toStdString();
}

void QtSweepPlot::SaveImage()
{
    toolkit::SaveFileRequest request;
    request.title = "Save Image";
    request.fileTypeLabel = "PNG or SVG image";
    request.fileTypePattern = "*.png *.svg";
    request.defaultExtension = "png";
    request.initialFolder = folderKnown ? saveFolder : HomeFolder();
    const std::optional<std::string> chosen = dialog->SaveFileDialog(request);
    if (!chosen) return;
    saveFolder = FolderOfPath(*chosen);
    folderKnown = true;

    std::string reason = "only .png and .svg images can be written";
    const PlotImageFormat format = PlotImageFormatOf(*chosen);
    bool ok = format != PlotImageFormat::None;
    if (ok) {
        const std::string bytes = ImageBytes(format == PlotImageFormat::Svg, ImageSizeChosen());
        SafeFileWriter file;
        ok = file.Open(*chosen) && file.Write(bytes.data(), bytes.size());
        ok = file.Close() && ok;
        if (!ok) reason = file.Error();
    }
    if (!ok) {
        dialog->MessageBox("The plot could not be saved to \"" + *chosen + "\": " + reason + ".");
        return;
    }
    dialog->Announce(PlotSavedText(*chosen));
}

}  // namespace

const toolkit::DialogTemplate& SweepPlotTemplate()
{
    static const toolkit::DialogTemplate t = BuildPlotTemplate();
    return t;
}

std::unique_ptr<ModelessWindow> MakeSweepPlotView(VennicDlg& calculator)
{
    return std::make_unique<QtSweepPlot>(calculator);
}

PlotImageFormat PlotImageFormatOf(const std::string& path)
{
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.ends_with(".png")) return PlotImageFormat::Png;
    if (lower.ends_with(".svg")) return PlotImageFormat::Svg;
    return PlotImageFormat::None;
}

}  // namespace vennic
