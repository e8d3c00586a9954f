// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "display/spoken_table.h"

#include <array>
#include <vector>

#include <QAccessibleWidget>
#include <QMetaObject>

namespace trelvane {

class TableCanvas;

// The table canvas in the accessibility tree: the parts it paints (your cards,
// the board, each seat, the pot) as children named from what the table shows,
// before the labels and buttons on it. Qt builds it through the factory only
// when an assistive technology asks for the canvas (Qt's own events build it
// too, but nothing is named until a part is read).
class TableAccessible final : public QAccessibleWidget {
public:
    explicit TableAccessible(TableCanvas* canvas);
    ~TableAccessible() override;

    TableAccessible(const TableAccessible&) = delete;
    TableAccessible& operator=(const TableAccessible&) = delete;

    // Lets Qt build the interface of every table canvas on demand.
    static void installFactory();

    // The part as the table shows it now, or null when it has no such part
    // (the board in 7 card stud).
    const SpokenPart* spoken(TablePart part) const;
    // Where the part lies on the screen.
    QRect partRect(TablePart part) const;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text type) const override;

private:
    TableCanvas* canvas() const;
    // The parts named anew; a screen reader is told of every name that changed.
    void refresh();
    QAccessibleInterface* partInterface(TablePart part) const;

    // The parts as last read, named again when read after a change.
    const std::vector<SpokenPart>& parts() const;
    mutable std::vector<SpokenPart> parts_;
    mutable bool stale_ = true;
    // The interfaces of the parts asked for so far, by TablePart; 0 for none.
    mutable std::array<QAccessible::Id, 8> partIds_{};
    QMetaObject::Connection following_;
};

} // namespace trelvane
