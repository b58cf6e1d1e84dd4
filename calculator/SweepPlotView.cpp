#include "calculator/SweepPlotView.h"

#include "calculator/ResultsText.h"
#include "utilities/SafeFile/SafeFileWriter.h"
#include "calculator/SweepFileSave.h"
#include "calculator/VennicDlg.h"
#include "toolkit/qt/QtDialog.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QDialog>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QScatterSeries>
#include <QSvgGenerator>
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
        {IDC_PLOT_AREA, ControlKind::Label, "", Style::None, 7, 24, 386, 208},
        {IDC_PLOT_READOUT, ControlKind::Label, "", Style::None, 7, 242, 262, 10, "Value under the pointer"},
        {IDC_PLOT_SAVE, ControlKind::PushButton, "Save Image...", Style::None, 281, 240, 56, 14},
        {toolkit::IdCancel, ControlKind::PushButton, "Close", Style::DefaultButton, 343, 240, 50, 14},
                // clang-format on
            }};
}

QString ToQt(const std::string& text) { return QString::fromStdString(text); }

// The chart, telling where the pointer moves over it.
class PlotChartView : public QChartView {
public:
    PlotChartView(QChart* chart, QWidget* parent) : QChartView(chart, parent)
    {
        setMouseTracking(true);
        viewport()->setMouseTracking(true);
    }
    std::function<void(QPointF)> onPointer;  // position in the chart's coordinates

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (onPointer) onPointer(chart()->mapFromScene(mapToScene(event->position().toPoint())));
        QChartView::mouseMoveEvent(event);
    }
};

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

class QtSweepPlot final : public SweepPlotView {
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
    }
    void Redraw() override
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
    void PointAt(QPointF position);
    void SaveImage();
    std::string ImageBytes(bool svg);

    VennicDlg& calculator;
    std::unique_ptr<toolkit::Dialog> dialog;
    QChart* chart = nullptr;           // owned by the view
    PlotChartView* view = nullptr;     // owned by the window
    QLineSeries* line = nullptr;       // owned by the chart
    QScatterSeries* marker = nullptr;  // the point the readout tells of
    QValueAxis* xAxis = nullptr;
    QValueAxis* yAxis = nullptr;
    PlotSeries shown;
    int shownValueId = 0;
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
    dialog->On(IDC_PLOT_OUTPUT, toolkit::Event::Changed, [this] { Draw(); });
    dialog->On(IDC_PLOT_SAVE, toolkit::Event::Clicked, [this] { SaveImage(); });

    chart = new QChart;
    chart->legend()->hide();
    line = new QLineSeries;
    line->setPointsVisible(true);
    marker = new QScatterSeries;
    marker->setMarkerSize(9);
    chart->addSeries(line);
    chart->addSeries(marker);
    xAxis = new QValueAxis;
    yAxis = new QValueAxis;
    for (QValueAxis* axis : {xAxis, yAxis}) axis->setLabelFormat(QStringLiteral("%g"));
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    for (QAbstractSeries* series : {static_cast<QAbstractSeries*>(line), static_cast<QAbstractSeries*>(marker)}) {
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
    }

    QWidget* area = toolkit::WidgetOf(*dialog, IDC_PLOT_AREA);
    view = new PlotChartView(chart, window);
    view->setGeometry(area->geometry());
    view->setRenderHint(QPainter::Antialiasing);
    view->setFocusPolicy(Qt::NoFocus);  // Tab goes from the list to the buttons
    view->onPointer = [this](QPointF position) { PointAt(position); };
    area->hide();
}

void QtSweepPlot::Draw()
{
    const int index = dialog->ComboBox(IDC_PLOT_OUTPUT)->GetCurSel();
    const std::vector<ShownOutput>& outputs = ShownOutputs();
    shownValueId =
        outputs[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(outputs.size()) - 1))].valueId;
    shown = SweepSeries(calculator.LastSweep(), calculator.SweepTable(), shownValueId);

    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(shown.x.size()));
    for (std::size_t i = 0; i < shown.x.size(); ++i) points.append(QPointF(shown.x[i], shown.y[i]));
    line->replace(points);
    marker->clear();
    const auto [xLow, xHigh] = RangeOf(shown.x);
    const auto [yLow, yHigh] = RangeOf(shown.y);
    for (auto [axis, low, high] : {std::tuple{xAxis, xLow, xHigh}, std::tuple{yAxis, yLow, yHigh}}) {
        axis->setRange(low, high);
        axis->applyNiceNumbers();  // round ticks
    }
    xAxis->setTitleText(ToQt(shown.xTitle));
    yAxis->setTitleText(ToQt(shown.yTitle));
    view->setAccessibleName(ToQt(shown.yTitle + " against " + shown.xTitle));
    dialog->SetText(IDC_PLOT_READOUT, "");
}

void QtSweepPlot::PointAt(QPointF position)
{
    if (shown.x.empty() || !chart->plotArea().contains(position)) return;
    // The point nearest to the pointer along the swept axis.
    const double x = chart->mapToValue(position, line).x();
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < shown.x.size(); ++i)
        if (std::fabs(shown.x[i] - x) < std::fabs(shown.x[nearest] - x)) nearest = i;
    marker->replace(QList<QPointF>{QPointF(shown.x[nearest], shown.y[nearest])});
    dialog->SetText(IDC_PLOT_READOUT,
                    PointText(calculator.LastSweep(), calculator.SweepTable(), shownValueId, shown.rows[nearest]));
}

std::string QtSweepPlot::ImageBytes(bool svg)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (svg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(view->size());
        generator.setViewBox(QRect(QPoint(0, 0), view->size()));
        generator.setTitle(view->accessibleName());
        QPainter painter(&generator);
        view->render(&painter);
    } else {
        view->grab().save(&buffer, "PNG");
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
        const std::string bytes = ImageBytes(format == PlotImageFormat::Svg);
        SafeFileWriter file;
        ok = file.Open(*chosen) && file.Write(bytes.data(), bytes.size());
        ok = file.Close() && ok;
        if (!ok) reason = file.Error();
    }
    if (!ok) dialog->MessageBox("The plot could not be saved to \"" + *chosen + "\": " + reason + ".");
}

}  // namespace

const toolkit::DialogTemplate& SweepPlotTemplate()
{
    static const toolkit::DialogTemplate t = BuildPlotTemplate();
    return t;
}

std::unique_ptr<SweepPlotView> MakeSweepPlotView(VennicDlg& calculator)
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
