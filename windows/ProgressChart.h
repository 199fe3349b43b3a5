#pragma once

#include <QColor>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

// One series of a chart: a value a day, or none on a day without one.
struct ChartSeries {
    std::string Name;
    QColor Color;
    std::vector<std::optional<double>> Values;
};

// A chart of a few series over consecutive days, painted here alone: the setters store what to
// show and ask for a paint. A screen reader reads its summary, the chart in words.
class TProgressChart : public QWidget {
    Q_OBJECT
public:
    explicit TProgressChart(QWidget* parent);

    // The days along the bottom, oldest first, as "2027-01-04"; each series holds a value a day.
    void SetDays(std::vector<std::string> days);
    void SetSeries(std::vector<ChartSeries> series);
    // Days marked below the axis (untimed games), and what the mark stands for in the legend.
    void SetMarks(std::vector<bool> marks, const std::string& meaning, QColor color);
    void SetSummary(const std::string& summary);

    const std::vector<ChartSeries>& Series() const { return series_; }
    const std::vector<bool>& Marks() const { return marks_; }
    // Where a day's values are drawn across the chart.
    int DayX(std::size_t day) const;
    // The value the scale's top line stands for; its lines are at none, half of it and all of it.
    double Top() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<std::string> days_;
    std::vector<ChartSeries> series_;
    std::vector<bool> marks_;
    std::string markMeaning_;
    QColor markColor_;
};
