// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "display/spoken_table.h"

#include <QAccessibleInterface>

namespace trelvane {

class TableAccessible;

// One part of the table as the accessibility tree shows it: your cards, the
// board, a seat or the pot, named as the table shows it. It has no widget of
// its own; the canvas's interface owns it.
class TablePartAccessible final : public QAccessibleInterface {
public:
    TablePartAccessible(const TableAccessible& table, TablePart part);

    TablePart part() const { return part_; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override;

private:
    const TableAccessible& table_;
    TablePart part_;
};

} // namespace trelvane
