// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/statistics_totals.h"

#include <vector>

#include <QStringList>
#include <QWidget>

class QLabel;

namespace trelvane {

// How each opponent plays over the chosen hands, a row per opponent: hands,
// money in beyond the ante, raised in the first round, bets and raises per
// call, went to the showdown, won there.
class OpponentPlayTable final : public QWidget {
    Q_OBJECT

public:
    explicit OpponentPlayTable(QWidget* parent = nullptr);

    void setStyles(const std::vector<OpponentStyle>& styles);
    // Old figures stay readable, greyed, until the new ones come.
    void setCurrent(bool current);
    // A line per opponent as a screen reader reads its row:
    // "Freak: 12 hands, money in 40%, ...".
    QStringList rows() const;

private:
    std::vector<std::vector<QLabel*>> cells_; // by opponent, then column
};

} // namespace trelvane
