// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/access/table_accessible.h"

#include "display/card_layout.h"
#include "display/table_canvas.h"
#include "shell/access/table_part_accessible.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include <QAccessible>

namespace trelvane {

namespace {

// Indexes partIds_, whose eight slots match the eight parts rectOf tells apart; a new TablePart
// needs that array widened as well.
constexpr std::size_t indexOf(TablePart part) {
    return static_cast<std::size_t>(part);
}

QAccessibleInterface* tableFactory(const QString& key, QObject* object) {
    if (key == QLatin1String(TableCanvas::staticMetaObject.className())) {
        if (auto* canvas = qobject_cast<TableCanvas*>(object)) {
            return new TableAccessible(canvas);
        }
    }
    // Null lets Qt go on looking for another interface for the object.
    return nullptr;
}

// The pot is read beside its label.
inline constexpr TableRect kPotRect = {192, 288, 280, 302};

// Where each part lies on the table, by TablePart: your stud row is wider
// than your two hold'em cards.
TableRect rectOf(TablePart part, Variant variant) {
    switch (part) {
    case TablePart::YourCards:
        return regionRect(variant == Variant::TexasHoldem ? Region::playerHoleArea
                                                          : Region::playerArea);
    case TablePart::Board:
        return regionRect(Region::boardArea);
    case TablePart::Freak:
        return regionRect(Region::freakArea);
    case TablePart::Geek:
        return regionRect(Region::geekArea);
    case TablePart::Master:
        return regionRect(Region::masterArea);
    case TablePart::Champ:
        return regionRect(Region::champArea);
    case TablePart::Pinhead:
        return regionRect(Region::pinheadArea);
    case TablePart::Pot:
        // Leaves the switch for the return below, which also gives a value outside the enumerators
        // a rectangle.
        break;
    }
    return kPotRect;
}

} // namespace

TableAccessible::TableAccessible(TableCanvas* canvas)
    : QAccessibleWidget(canvas, QAccessible::Pane) {
    // The lambda holds a bare this and the connection's context is the canvas, so the handle is
    // kept for the destructor to cut the link.
    following_ =
        QObject::connect(canvas, &TableCanvas::shownChanged, canvas, [this] { refresh(); });
}

TableAccessible::~TableAccessible() {
    // Cut first, so that no later signal can call refresh on a destroyed object.
    QObject::disconnect(following_);
    // When the canvas is already gone there is nothing left to reset, and canvas() must not be
    // used.
    if (isValid()) {
        canvas()->setListenedTo(false);
    }
    // The part interfaces were built with a reference to this object, so they must not outlive it.
    for (QAccessible::Id id : partIds_) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

void TableAccessible::installFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(tableFactory);
        return true;
    }();
    (void)installed;
}

TableCanvas* TableAccessible::canvas() const {
    return static_cast<TableCanvas*>(widget());
}

// The pointer leads into parts_, so it holds only until the names are next rebuilt; use it at once
// and do not keep it.
const SpokenPart* TableAccessible::spoken(TablePart part) const {
    const std::vector<SpokenPart>& named = parts();
    const auto it = std::find_if(named.begin(), named.end(),
                                 [part](const SpokenPart& p) { return p.part == part; });
    return it == named.end() ? nullptr : &*it;
}

QRect TableAccessible::partRect(TablePart part) const {
    const TableState* state = canvas()->table();
    const TableRect r = rectOf(part, state ? state->variant : Variant::TexasHoldem);
    const QRect onCanvas(r.left, r.top, r.width(), r.height());
    // Only the corner is mapped and the size stays: a part at (10, 20) on a canvas whose corner is
    // at (100, 50) on the screen starts at (110, 70).
    return QRect(canvas()->mapToGlobal(onCanvas.topLeft()), onCanvas.size());
}

int TableAccessible::childCount() const {
    return static_cast<int>(parts().size()) + QAccessibleWidget::childCount();
}

QAccessibleInterface* TableAccessible::child(int index) const {
    const std::vector<SpokenPart>& named = parts();
    const int count = static_cast<int>(named.size());
    if (index < 0) {
        return nullptr;
    }
    if (index < count) {
        return partInterface(named[static_cast<std::size_t>(index)].part);
    }
    // Indexes past the parts belong to the child widgets: with seven parts, index 7 is the base
    // class's child 0, and indexOfChild adds the seven back.
    return QAccessibleWidget::child(index - count);
}

int TableAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (const auto* part = dynamic_cast<const TablePartAccessible*>(child)) {
        const auto it = std::find_if(parts().begin(), parts().end(), [part](const SpokenPart& p) {
            return p.part == part->part();
        });
        // A part interface can outlast its part, such as the board once the table turns to stud;
        // it then has no index.
        return it == parts().end() ? -1 : static_cast<int>(it - parts().begin());
    }
    const int index = QAccessibleWidget::indexOfChild(child);
    // The -1 must pass unshifted: with seven parts it would otherwise become 6, the index of a
    // real part.
    return index < 0 ? -1 : index + static_cast<int>(parts().size());
}

// A label or button on the table comes before the part it lies over.
QAccessibleInterface* TableAccessible::childAt(int x, int y) const {
    if (QAccessibleInterface* widgetChild = QAccessibleWidget::childAt(x, y)) {
        return widgetChild;
    }
    for (const SpokenPart& part : parts()) {
        // Both sides are in screen coordinates; where parts overlap, the first in the list wins.
        if (partRect(part.part).contains(x, y)) {
            return partInterface(part.part);
        }
    }
    return nullptr;
}

QString TableAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Name) {
        return QStringLiteral("Table");
    }
    return QAccessibleWidget::text(type);
}

QAccessibleInterface* TableAccessible::partInterface(TablePart part) const {
    // A reference, so that the id registered below is stored in the slot and later calls return
    // the same interface.
    QAccessible::Id& id = partIds_[indexOf(part)];
    if (id == 0) {
        id = QAccessible::registerAccessibleInterface(new TablePartAccessible(*this, part));
    }
    return QAccessible::accessibleInterface(id);
}

// Qt builds the interface for its own events too, with nobody reading: until
// a part is read the names are only marked stale, so that a click without a
// screen reader costs nothing.
const std::vector<SpokenPart>& TableAccessible::parts() const {
    // Reading any part marks the canvas as listened to, which is what makes refresh send events
    // from then on.
    canvas()->setListenedTo(true);
    if (stale_) {
        stale_ = false;
        if (const TableState* state = canvas()->table()) {
            parts_ = spokenParts(*state);
        }
    }
    return parts_;
}

void TableAccessible::refresh() {
    const TableState* state = canvas()->table();
    if (!state || !canvas()->listenedTo()) {
        stale_ = true;
        return;
    }
    // Stale names are no basis for a comparison, so they are rebuilt without any event.
    if (stale_) {
        parts();
        return;
    }
    std::vector<SpokenPart> now = spokenParts(*state);
    if (now == parts_) {
        return;
    }
    // The new names go in before any event is sent, since a screen reader may answer an event by
    // reading the parts straight away.
    std::vector<SpokenPart> before = std::exchange(parts_, std::move(now));
    const bool sameParts =
        std::equal(before.begin(), before.end(), parts_.begin(), parts_.end(),
                   [](const SpokenPart& a, const SpokenPart& b) { return a.part == b.part; });
    // When parts come, go or move, the child indexes shift, so one reorder event on the canvas
    // stands for all the changes. Past this point both lists have the same length and order, which
    // the loop's shared index relies on.
    if (!sameParts) {
        QAccessibleEvent reordered(canvas(), QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reordered);
        return;
    }
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        const QAccessible::Id id = partIds_[indexOf(parts_[i].part)];
        if (id == 0) {
            continue; // never asked for: nothing to tell
        }
        QAccessibleInterface* part = QAccessible::accessibleInterface(id);
        if (parts_[i].name != before[i].name) {
            QAccessibleEvent changed(part, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
        }
        if (parts_[i].description != before[i].description) {
            QAccessibleEvent changed(part, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
}

} // namespace trelvane
