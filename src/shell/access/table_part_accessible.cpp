// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/access/table_part_accessible.h"

#include "shell/access/table_accessible.h"

namespace trelvane {

TablePartAccessible::TablePartAccessible(const TableAccessible& table, TablePart part)
    : table_(table), part_(part) {}

bool TablePartAccessible::isValid() const {
    // A part has no QObject of its own to ask, so it counts as valid just as long as its table
    // does.
    return table_.isValid();
}

QWindow* TablePartAccessible::window() const {
    return table_.window();
}

QAccessibleInterface* TablePartAccessible::parent() const {
    // Qt wants a non-const parent from a const method while the table is held here as const, hence
    // the cast.
    return const_cast<TableAccessible*>(&table_);
}

QString TablePartAccessible::text(QAccessible::Text type) const {
    const SpokenPart* spoken = table_.spoken(part_);
    // With no spoken entry every kind of text is empty, and state() marks the part invisible by
    // the same test, so the two agree.
    if (!spoken) {
        return {};
    }
    switch (type) {
    case QAccessible::Name:
        return QString::fromStdString(spoken->name);
    case QAccessible::Description:
        return QString::fromStdString(spoken->description);
    default:
        return {};
    }
}

QRect TablePartAccessible::rect() const {
    return table_.partRect(part_);
}

QAccessible::State TablePartAccessible::state() const {
    QAccessible::State state;
    state.readOnly = true;
    state.invisible = table_.spoken(part_) == nullptr;
    return state;
}

} // namespace trelvane
