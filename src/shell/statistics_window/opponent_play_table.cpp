// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/statistics_window/opponent_play_table.h"

#include <array>
#include <cstddef>

#include <QGridLayout>
#include <QLabel>

namespace trelvane {

namespace {

// Lays out a grid with a row for each opponent and a column for each figure, below a row of
// titles. The constructor takes the names and the number of rows from the styles of empty totals,
// then fills the cells through setStyles(). Columns and figures are matched by index, so kColumns
// and figuresOf() must keep the same order. Each row is also joined into one spoken line, stored
// as the accessible name of its labels, which is where rows() reads it back.
struct Column {
    const char* title;
    const char* spoken; // before the figure in a row's line
    const char* tip;
};

// After the opponent's name, in the order of OpponentStyle.
constexpr std::array<Column, 6> kColumns = {{
    {"Hands", "hands", "Hands it was dealt in"},
    {"Money in", "money in", "How often it put money in beyond the ante"},
    {"Raised first", "raised first", "How often it bet or raised in the first betting round"},
    {"Aggression", "aggression", "Its bets and raises per call"},
    {"Showdowns", "to the showdown", "How often it went to the showdown"},
    {"Won there", "won there", "How often it won the showdowns it went to"},
}};

// The pointers lead into `style` itself, so they may be used only while it lives.
std::array<const std::string*, 6> figuresOf(const OpponentStyle& style) {
    return {&style.hands,      &style.putMoneyIn,     &style.raisedFirstRound,
            &style.aggression, &style.wentToShowdown, &style.wonAtShowdown};
}

} // namespace

OpponentPlayTable::OpponentPlayTable(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("opponentPlay"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        auto* title = new QLabel(tr(kColumns[c].title), this);
        title->setToolTip(tr(kColumns[c].tip));
        // Grid row 0 holds the titles and column 0 the names, so figure c of opponent r sits at
        // row r + 1, column c + 1.
        grid->addWidget(title, 0, static_cast<int>(c) + 1, Qt::AlignRight);
    }
    const std::vector<OpponentStyle> empty = opponentStyles(StatisticsTotals{});
    for (std::size_t row = 0; row < empty.size(); ++row) {
        // The name goes in first, which puts figure c at index c + 1; setStyles() and rows() rely
        // on this.
        std::vector<QLabel*>& cells = cells_.emplace_back();
        auto* name = new QLabel(QString::fromStdString(empty[row].name), this);
        grid->addWidget(name, static_cast<int>(row) + 1, 0);
        cells.push_back(name);
        for (std::size_t c = 0; c < kColumns.size(); ++c) {
            auto* cell = new QLabel(this);
            cell->setToolTip(tr(kColumns[c].tip));
            grid->addWidget(cell, static_cast<int>(row) + 1, static_cast<int>(c) + 1,
                            Qt::AlignRight);
            cells.push_back(cell);
        }
    }
    setStyles(empty);
}

void OpponentPlayTable::setStyles(const std::vector<OpponentStyle>& styles) {
    // Rows are matched by position: surplus styles are ignored, and a row without a style keeps
    // what it shows.
    for (std::size_t row = 0; row < cells_.size() && row < styles.size(); ++row) {
        const auto figures = figuresOf(styles[row]);
        QString line = QString::fromStdString(styles[row].name) + QStringLiteral(": ");
        for (std::size_t c = 0; c < figures.size(); ++c) {
            const QString figure = QString::fromStdString(*figures[c]);
            cells_[row][c + 1]->setText(figure);
            // The count stands before its word and the other figures after theirs: "1" and "50%"
            // begin the line as "1 hand, money in 50%".
            line += c == 0
                        ? figure + QLatin1Char(' ') +
                              (figure == QLatin1String("1") ? tr("hand") : tr(kColumns[c].spoken))
                        : QStringLiteral(", ") + tr(kColumns[c].spoken) + QLatin1Char(' ') + figure;
        }
        // The name and the figures share the line, so a screen reader on any cell of the row can
        // give it whole.
        for (QLabel* cell : cells_[row]) {
            cell->setAccessibleName(line);
        }
    }
}

void OpponentPlayTable::setCurrent(bool current) {
    for (const std::vector<QLabel*>& row : cells_) {
        for (QLabel* cell : row) {
            // Disabling only changes how the labels are drawn; their text and spoken lines stay.
            cell->setEnabled(current);
        }
    }
}

QStringList OpponentPlayTable::rows() const {
    QStringList lines;
    for (const std::vector<QLabel*>& row : cells_) {
        lines.append(row.front()->accessibleName());
    }
    return lines;
}

} // namespace trelvane
