// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/statistics_window/statistics_chart.h"

#include "history/hand_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QPainter>
#include <QPainterPath>

namespace trelvane {

namespace {

// Draws one curve of money against hand count, with a title, a grid and both axes. The owner hands
// in points through setCurve, which renews the text for screen readers and schedules a repaint;
// nothing about the layout is stored, so paintEvent works out ranges, steps and margins anew each
// time. axisStep picks the step for both axes, and the ranges are then widened to whole steps so
// that the grid ends on a labelled line. Amounts are rounded to whole dollars only when they
// become text.
QString dollars(double value) {
    return QString::fromStdString(moneyText(std::llround(value)));
}

} // namespace

// Divides the span by the steps wanted, then takes the first of 1, 2, 5 or 10 times the power of
// ten below that which is large enough. From -30 to 340 with 5 steps: 370 / 5 = 74, the power is
// 10, and 10, 20 and 50 are too small, so the step is 100. The result is at least 1, as the labels
// are whole numbers.
double axisStep(double low, double high, int mostSteps) {
    // A flat range counts as 1 wide, which keeps log10 away from zero.
    const double span = std::max(high - low, 1.0);
    const double rough = span / std::max(mostSteps, 1);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= rough) {
            return std::max(factor * power, 1.0);
        }
    }
    // Reached only if rounding in log10 or pow leaves even ten times the power just under the
    // rough step.
    return std::max(10.0 * power, 1.0);
}

StatisticsChart::StatisticsChart(QString title, QString valueAxis, QWidget* parent)
    : QWidget(parent), title_(std::move(title)), valueAxis_(std::move(valueAxis)) {
    // Qt no longer clears the background for this widget, so paintEvent must fill the whole
    // rectangle before it draws anything else.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    describe();
}

QSize StatisticsChart::sizeHint() const {
    return {520, 220};
}

QSize StatisticsChart::minimumSizeHint() const {
    return {240, 140};
}

void StatisticsChart::setCurve(std::vector<CurvePoint> curve) {
    // The same curve again costs neither a repaint nor a new description.
    if (curve == curve_) {
        return;
    }
    curve_ = std::move(curve);
    describe();
    update();
}

// What the chart shows, for a screen reader: where the curve starts and ends.
void StatisticsChart::describe() {
    setAccessibleName(title_);
    if (curve_.empty()) {
        setAccessibleDescription(tr("No hands yet"));
        return;
    }
    // Gives the last point's value and hand, then the lowest and highest values. Points (0, 0),
    // (1, -20) and (2, 35) yield 35 after 2 hands, from -20 to 35. min_element and max_element are
    // dereferenced at once, which the empty check above allows.
    setAccessibleDescription(
        tr("%1: %2 after %3 hands, from %4 to %5")
            .arg(valueAxis_, dollars(static_cast<double>(curve_.back().value)))
            .arg(curve_.back().hand)
            .arg(dollars(static_cast<double>(
                     std::min_element(curve_.begin(), curve_.end(),
                                      [](auto& a, auto& b) { return a.value < b.value; })
                         ->value)),
                 dollars(static_cast<double>(
                     std::max_element(curve_.begin(), curve_.end(), [](auto& a, auto& b) {
                         return a.value < b.value;
                     })->value))));
}

void StatisticsChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Greyed while the figures it was drawn from are being worked out again.
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Normal : QPalette::Disabled;
    painter.fillRect(rect(), palette().brush(group, QPalette::Base));
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();

    painter.setPen(palette().color(group, QPalette::Text));
    painter.drawText(QRect(0, 2, width(), line), Qt::AlignHCenter, title_);

    // Starting both at 0 keeps the zero line inside the plot even when the curve lies wholly above
    // or below it.
    double low = 0;
    double high = 0;
    // At least one hand, so that lastHand, a divisor in x(), is not zero for an empty curve.
    std::int64_t hands = 1;
    for (const CurvePoint& p : curve_) {
        low = std::min(low, static_cast<double>(p.value));
        high = std::max(high, static_cast<double>(p.value));
        hands = std::max(hands, p.hand);
    }
    const double valueStep = axisStep(low, high, 5);
    low = std::floor(low / valueStep) * valueStep;
    // At least one step high, since y() divides by high - low. An empty curve gets an axis from 0
    // to 1.
    high = std::max(std::ceil(high / valueStep) * valueStep, low + valueStep);
    const double handStep = axisStep(0, static_cast<double>(hands), 6);
    // 130 hands over 6 steps give a step of 50, so the axis runs to 150.
    const double lastHand = std::ceil(static_cast<double>(hands) / handStep) * handStep;

    const int labelWidth =
        std::max(metrics.horizontalAdvance(dollars(low)), metrics.horizontalAdvance(dollars(high)));
    // The left margin holds the turned axis title and the value labels; below the plot there is
    // room for two lines, the hand numbers and their caption.
    const QRectF plot(labelWidth + line + 8, line + 8, width() - labelWidth - line - 20,
                      height() - 3 * line - 16);
    if (plot.width() < 10 || plot.height() < 10) {
        return;
    }
    auto x = [&](double hand) { return plot.left() + hand / lastHand * plot.width(); };
    auto y = [&](double value) {
        return plot.bottom() - (value - low) / (high - low) * plot.height();
    };

    // The grid and the labels of both axes.
    const QColor grid = palette().color(group, QPalette::Mid);
    painter.setPen(QPen(grid, 0));
    // The half step of slack keeps the topmost line when repeated addition overshoots high by a
    // rounding error.
    for (double v = low; v <= high + valueStep / 2; v += valueStep) {
        painter.drawLine(QPointF(plot.left(), y(v)), QPointF(plot.right(), y(v)));
        painter.drawText(QRectF(0, y(v) - line / 2.0, plot.left() - 4, line),
                         Qt::AlignRight | Qt::AlignVCenter, dollars(v));
    }
    for (double h = 0; h <= lastHand + handStep / 2; h += handStep) {
        painter.drawLine(QPointF(x(h), plot.top()), QPointF(x(h), plot.bottom()));
        painter.drawText(QRectF(x(h) - 40, plot.bottom() + 2, 80, line), Qt::AlignHCenter,
                         QString::number(static_cast<qint64>(h)));
    }
    painter.setPen(palette().color(group, QPalette::Text));
    painter.drawText(QRectF(plot.left(), plot.bottom() + line + 2, plot.width(), line),
                     Qt::AlignHCenter, tr("Hands"));
    // Turned a quarter to the left about the middle of the left edge, so the text's x runs up the
    // window; restore() puts the axes back for the lines that follow.
    painter.save();
    painter.translate(2, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, 0, plot.height(), line), Qt::AlignHCenter,
                     valueAxis_);
    painter.restore();
    painter.setPen(QPen(palette().color(group, QPalette::Text), 1.5));
    painter.drawLine(QPointF(plot.left(), y(0)), QPointF(plot.right(), y(0)));
    painter.drawLine(plot.bottomLeft(), plot.topLeft());

    if (curve_.size() < 2) {
        return;
    }
    QPainterPath path(QPointF(x(static_cast<double>(curve_.front().hand)),
                              y(static_cast<double>(curve_.front().value))));
    for (const CurvePoint& p : curve_) {
        path.lineTo(x(static_cast<double>(p.hand)), y(static_cast<double>(p.value)));
    }
    painter.setPen(QPen(palette().color(group, QPalette::Highlight), 2));
    // Two pixels wider than the plot, so that the thick pen is not cut where the curve touches an
    // edge.
    painter.setClipRect(plot.adjusted(-2, -2, 2, 2));
    painter.drawPath(path);
}

} // namespace trelvane
