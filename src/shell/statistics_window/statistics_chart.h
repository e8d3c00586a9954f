// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "store/hand_statistics.h"

#include <vector>

#include <QString>
#include <QWidget>

namespace trelvane {

// A line chart of dollars over hands, drawn as vectors at the screen's own
// scale so that it stays sharp at any size: the curve, a line at zero, and
// both axes labelled with round numbers.
class StatisticsChart final : public QWidget {
    Q_OBJECT

public:
    StatisticsChart(QString title, QString valueAxis, QWidget* parent = nullptr);

    void setCurve(std::vector<CurvePoint> curve);
    const std::vector<CurvePoint>& curve() const { return curve_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void describe();

    QString title_;
    QString valueAxis_;
    std::vector<CurvePoint> curve_;
};

// Round steps for an axis from `low` to `high`: 1, 2 or 5 times a power of ten.
double axisStep(double low, double high, int mostSteps);

} // namespace trelvane
