// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/access/table_announcer.h"

#include "display/spoken_table.h"
#include "display/table_canvas.h"
#include "history/hand_history.h"
#include "shell/pace/paced_table_view.h"

#include <algorithm>
#include <vector>

#include <QAccessible>
#include <QLabel>
#include <QtGlobal>

namespace trelvane {

namespace {

// A hand has far fewer things to say than this.
inline constexpr int kHandShift = 20;
inline constexpr std::size_t kCountMask = (std::size_t{1} << kHandShift) - 1;

// The hand's sentences from `from` up to `to`, after `text`; those said
// before are not written again.
void appendSentences(std::string& text, const HandRecord& hand, std::size_t from, std::size_t to) {
    const std::vector<std::string> sentences = handEventsFrom(hand, from);
    for (std::size_t i = 0; i < std::min(to - from, sentences.size()); ++i) {
        if (!text.empty()) {
            text += ' ';
        }
        text += sentences[i];
    }
}

} // namespace

TableAnnouncer::TableAnnouncer(const HandHistory& history, PacedTableView& pace,
                               TableCanvas& canvas, QLabel& line)
    : QObject(&line), history_(history), pace_(pace), canvas_(canvas), line_(line) {
    pace_.followProgress([this] { return progress(); });
    connect(&pace_, &PacedTableView::shownUpTo, this, &TableAnnouncer::sayUpTo);
}

std::size_t TableAnnouncer::progress() const {
    const std::vector<HandRecord>& hands = history_.hands();
    if (hands.empty()) {
        return 0;
    }
    return (hands.size() << kHandShift) | (handEventCount(hands.back()) & kCountMask);
}

void TableAnnouncer::clickDone() {
    if (!pace_.playingBack()) {
        sayUpTo(progress());
    }
}

// A click that leaves a hand for the next (a new game in the middle of one)
// says the end of the one it left first.
void TableAnnouncer::sayUpTo(std::size_t progress) {
    const std::size_t hand = progress >> kHandShift;
    const std::size_t count = progress & kCountMask;
    // Words cost the click a repaint of the line: they are written only while
    // someone listens, who hears what happens from then on.
    if (!listened()) {
        saidHand_ = hand;
        saidCount_ = count;
        return;
    }
    const std::vector<HandRecord>& hands = history_.hands();
    std::string text;
    if (saidHand_ != 0 && saidHand_ < hand && saidHand_ <= hands.size()) {
        appendSentences(text, hands[saidHand_ - 1], saidCount_, kCountMask);
    }
    if (hand != 0 && hand <= hands.size()) {
        const std::size_t from = hand == saidHand_ ? saidCount_ : 0;
        if (count > from) {
            appendSentences(text, hands[hand - 1], from, count);
        }
        saidHand_ = hand;
        saidCount_ = std::max(count, from);
    }
    if (!text.empty()) {
        say(QString::fromStdString(text));
    }
    // The cash and the pot on view have moved with the labels.
    emit canvas_.shownChanged();
}

bool TableAnnouncer::listened() const {
    return canvas_.listenedTo() || QAccessible::isActive();
}

// The line's own name change tells a screen reader of the new text; from
// Qt 6.8 on it is also announced, to be spoken at once.
void TableAnnouncer::say(const QString& text) {
    if (line_.text() == text) {
        line_.clear(); // the same words again are news again: read twice
    }
    line_.setText(text);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (QAccessible::isActive()) {
        QAccessibleAnnouncementEvent announcement(&line_, text);
        QAccessible::updateAccessibility(&announcement);
    }
#endif
}

template <typename Reading>
void TableAnnouncer::read(Reading reading) {
    if (const TableState* shown = canvas_.table()) {
        say(QString::fromStdString(reading(*shown)));
    }
}

void TableAnnouncer::readYourCards() {
    read(yourCardsReading);
}

void TableAnnouncer::readTable() {
    read(tableReading);
}

void TableAnnouncer::readPot() {
    read(potReading);
}

} // namespace trelvane
