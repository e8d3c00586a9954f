// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

#include <QObject>
#include <QString>

class QLabel;

namespace trelvane {

class HandHistory;
class PacedTableView;
class TableCanvas;

// Says what the table just showed, on the status line under it: after each
// click its whole answer in order, or at a pace each step as it is shown.
// The line is a plain read-only text, so that a screen reader reads it as it
// changes and again on demand; the keys' readings go there as well.
class TableAnnouncer final : public QObject {
    Q_OBJECT

public:
    // `line` is the status line; the history holds what the table showed.
    TableAnnouncer(const HandHistory& history, PacedTableView& pace, TableCanvas& canvas,
                   QLabel& line);

    // How far the table's hands have got: the number of hands, and the things
    // shown of the last one, in one count that only grows.
    std::size_t progress() const;

    // After a click or a command: says what the table shows of it, unless the
    // pace is still to show it, step by step.
    void clickDone();

    // What the keys read, of the table as it is on view.
    void readYourCards();
    void readTable();
    void readPot();

private:
    void sayUpTo(std::size_t progress);
    // An assistive technology is running, or reads the table.
    bool listened() const;
    void say(const QString& text);
    template <typename Reading>
    void read(Reading reading);

    const HandHistory& history_;
    PacedTableView& pace_;
    TableCanvas& canvas_;
    QLabel& line_;
    // The hand (numbered from 1) and how many of its things were said.
    std::size_t saidHand_ = 0;
    std::size_t saidCount_ = 0;
};

} // namespace trelvane
