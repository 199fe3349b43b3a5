#include "windows/ProgressChart.h"

#include "history/HistoryText.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Room for the scale on the left, the legend above, the dates and marks below.
constexpr int LeftMargin = 52;
constexpr int RightMargin = 28;
constexpr int TopMargin = 20;
constexpr int BottomMargin = 30;
constexpr int MarkHeight = 6;

const QColor Background(24, 24, 40);
const QColor Grid(70, 70, 96);
const QColor Ink(210, 210, 224);

// A round top for the scale: 1, 2, 4 or 5 times a power of ten, at least the largest value, and
// even, so that the line half way up stands at a whole number: the values are scores and counts,
// and a top of 1 or 5 would label that line with a number it does not stand at.
double RoundTop(double largest)
{
    if (largest <= 2)
        return 2;
    const double power = std::pow(10.0, std::floor(std::log10(largest)));
    for (const double step : { 1.0, 2.0, 4.0, 5.0, 10.0 }) {
        const double top = step * power;
        if (top >= largest && std::fmod(top, 2.0) == 0)
            return top;
    }
    return 10 * power;
}

} // namespace

TProgressChart::TProgressChart(QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName("Chart");
}

void TProgressChart::SetDays(std::vector<std::string> days)
{
    days_ = std::move(days);
    update();
}

void TProgressChart::SetSeries(std::vector<ChartSeries> series)
{
    series_ = std::move(series);
    update();
}

void TProgressChart::SetMarks(std::vector<bool> marks, const std::string& meaning, QColor color)
{
    marks_ = std::move(marks);
    markMeaning_ = meaning;
    markColor_ = color;
    update();
}

void TProgressChart::SetSummary(const std::string& summary)
{
    setAccessibleDescription(QString::fromStdString(summary));
}

int TProgressChart::DayX(std::size_t day) const
{
    const int width = this->width() - LeftMargin - RightMargin;
    if (days_.size() < 2)
        return LeftMargin + width / 2;
    return LeftMargin + static_cast<int>(std::lround(static_cast<double>(width) * day / (days_.size() - 1)));
}

double TProgressChart::Top() const
{
    double largest = 0;
    for (const ChartSeries& series : series_) {
        for (const std::optional<double>& value : series.Values)
            largest = std::max(largest, value.value_or(0));
    }
    return RoundTop(largest);
}

void TProgressChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Background);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont small = font();
    small.setPixelSize(10);
    painter.setFont(small);

    const int bottom = height() - BottomMargin;
    const int plotHeight = bottom - TopMargin;
    const double top = Top();
    const auto yOf = [&](double value) { return bottom - static_cast<int>(std::lround(plotHeight * value / top)); };

    // The scale: the axis, half way and the top, each with its value.
    for (const double share : { 0.0, 0.5, 1.0 }) {
        const int y = yOf(top * share);
        painter.setPen(share == 0 ? Ink : Grid);
        painter.drawLine(LeftMargin, y, width() - RightMargin, y);
        painter.setPen(Ink);
        painter.drawText(QRect(0, y - 7, LeftMargin - 6, 14), Qt::AlignRight | Qt::AlignVCenter,
            QString::fromStdString(GroupedNumber(std::llround(top * share))));
    }
    // A date under the last day, and a week apart before it.
    painter.setPen(Ink);
    for (std::size_t day = 0; day < days_.size(); ++day) {
        if ((days_.size() - 1 - day) % 7 != 0)
            continue;
        painter.drawLine(DayX(day), bottom, DayX(day), bottom + 3);
        painter.drawText(QRect(DayX(day) - 30, bottom + MarkHeight + 4, 60, 14), Qt::AlignCenter,
            QString::fromStdString(days_[day].substr(5)));
    }
    for (std::size_t day = 0; day < marks_.size() && day < days_.size(); ++day) {
        if (marks_[day])
            painter.fillRect(DayX(day) - 3, bottom + 2, 7, MarkHeight, markColor_);
    }

    // Each series as a line through its days, broken where a day has none, a dot on each value.
    for (const ChartSeries& series : series_) {
        painter.setPen(QPen(series.Color, 2));
        QPainterPath path;
        bool drawing = false;
        for (std::size_t day = 0; day < series.Values.size() && day < days_.size(); ++day) {
            if (!series.Values[day]) {
                drawing = false;
                continue;
            }
            // A negative score sits on the axis: the chart shows how far up the scores go.
            const QPointF point(DayX(day), yOf(std::max(0.0, *series.Values[day])));
            if (drawing)
                path.lineTo(point);
            else
                path.moveTo(point);
            drawing = true;
            painter.setBrush(series.Color);
            painter.drawEllipse(point, 2.5, 2.5);
        }
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }

    // The legend, above the chart.
    int x = LeftMargin;
    const auto legend = [&](const QColor& color, const std::string& text) {
        painter.fillRect(x, 6, 10, 10, color);
        const QString label = QString::fromStdString(text);
        painter.setPen(Ink);
        painter.drawText(x + 14, 15, label);
        x += 24 + painter.fontMetrics().horizontalAdvance(label);
    };
    for (const ChartSeries& series : series_)
        legend(series.Color, series.Name);
    if (!markMeaning_.empty())
        legend(markColor_, markMeaning_);
}
