// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/pace/paced_table_view.h"

#include "display/table_canvas.h"
#include "shell/pace/pace_steps.h"

#include <cstddef>
#include <type_traits>
#include <utility>
#include <variant>

namespace trelvane {

PacedTableView::PacedTableView(TableView& window, SoundPlayer& sounds, QObject* parent)
    : QObject(parent), window_(window), sounds_(sounds) {
    for (const PaceDesign& design : kPaceDesigns) {
        pauses_[static_cast<std::size_t>(design.pace)] = design.pause;
    }
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &PacedTableView::showNextStep);
}

void PacedTableView::setTable(const TableState& live, TableCanvas* canvas) {
    live_ = &live;
    canvas_ = canvas;
}

std::chrono::milliseconds PacedTableView::pause(Pace pace) const {
    return pauses_[static_cast<std::size_t>(pace)];
}

void PacedTableView::setPause(Pace pace, std::chrono::milliseconds pause) {
    pauses_[static_cast<std::size_t>(pace)] = pause;
}

bool PacedTableView::finish() {
    timer_.stop();
    splitRecordedIntoSteps();
    const bool any = !steps_.empty();
    std::size_t progress = 0;
    while (!steps_.empty()) {
        progress = showFirstStep();
    }
    if (any) {
        emit shownUpTo(progress);
        endPlayback();
    }
    return any;
}

void PacedTableView::setLabelText(Label label, const std::string& text) {
    if (passesStraightThrough()) {
        window_.setLabelText(label, text);
    } else {
        keep(update::Text{label, text});
    }
}

void PacedTableView::setLabelColour(Label label, LabelColour colour) {
    if (passesStraightThrough()) {
        window_.setLabelColour(label, colour);
    } else {
        keep(update::Colour{label, colour});
    }
}

void PacedTableView::setLabelLeft(Label label, int left) {
    if (passesStraightThrough()) {
        window_.setLabelLeft(label, left);
    } else {
        keep(update::Left{label, left});
    }
}

// The buttons show at once the state they will have once the table has
// caught up; a press on them meanwhile only finishes the playback.
void PacedTableView::setButtonCaption(Button button, const std::string& caption) {
    window_.setButtonCaption(button, caption);
}

void PacedTableView::setButtonEnabled(Button button, bool enabled) {
    window_.setButtonEnabled(button, enabled);
}

void PacedTableView::setInitialCashEnabled(bool enabled) {
    window_.setInitialCashEnabled(enabled);
}

void PacedTableView::clearRegion(Region region) {
    if (passesStraightThrough()) {
        window_.clearRegion(region);
    } else {
        keep(update::Clear{region});
    }
}

void PacedTableView::paintCards() {
    if (passesStraightThrough()) {
        window_.paintCards();
    } else {
        keep(update::Cards{liveTable()});
    }
}

void PacedTableView::repaintNow() {
    if (passesStraightThrough()) {
        window_.repaintNow();
    } else {
        keep(update::Repaint{liveTable()});
    }
}

// A message box waits for the player, so everything before it is shown first.
void PacedTableView::showMessage(const std::string& text, const std::string& caption) {
    finish();
    window_.showMessage(text, caption);
}

bool PacedTableView::askQuestion(const std::string& text, const std::string& caption) {
    finish();
    return window_.askQuestion(text, caption);
}

void PacedTableView::play(Sound sound, bool wait) {
    if (passesStraightThrough()) {
        sounds_.play(sound, wait);
    } else {
        keep(update::Play{sound, wait});
    }
}

// The first step is shown as soon as the click is over; its pause is the pace
// chosen when the click was made. From now on a paint event must not show
// the end of the click ahead of its steps.
void PacedTableView::keep(TableUpdate update) {
    if (!playingBack()) {
        playbackPause_ = pause(pace_);
        timer_.start(0);
        beginPlayback();
    }
    recorded_.push_back(std::move(update));
    recordedProgress_.push_back(progress_ ? progress_() : 0);
}

TableState PacedTableView::liveTable() const {
    return live_ ? *live_ : TableState{};
}

void PacedTableView::showNextStep() {
    splitRecordedIntoSteps();
    if (steps_.empty()) {
        endPlayback();
        return;
    }
    emit shownUpTo(showFirstStep());
    if (steps_.empty()) {
        endPlayback();
    } else {
        timer_.start(playbackPause_);
    }
}

std::size_t PacedTableView::showFirstStep() {
    const Step step = std::move(steps_.front());
    steps_.pop_front();
    for (const TableUpdate& update : step.updates) {
        show(update);
    }
    return step.progress;
}

void PacedTableView::splitRecordedIntoSteps() {
    if (recorded_.empty()) {
        return;
    }
    // A step's own moves are recorded after what it shows of them, so its
    // progress is the one the next step began with, or the click's last.
    const std::vector<std::size_t> starts = paceStepStarts(recorded_);
    const std::size_t last = progress_ ? progress_() : 0;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const bool lastStep = i + 1 == starts.size();
        const std::size_t end = lastStep ? recorded_.size() : starts[i + 1];
        steps_.push_back(Step{{std::make_move_iterator(recorded_.begin() + starts[i]),
                               std::make_move_iterator(recorded_.begin() + end)},
                              lastStep ? last : recordedProgress_[end]});
    }
    recorded_.clear();
    recordedProgress_.clear();
}

void PacedTableView::show(const TableUpdate& update) {
    std::visit(
        [this](const auto& u) {
            using U = std::decay_t<decltype(u)>;
            if constexpr (std::is_same_v<U, update::Text>) {
                window_.setLabelText(u.label, u.text);
            } else if constexpr (std::is_same_v<U, update::Colour>) {
                window_.setLabelColour(u.label, u.colour);
            } else if constexpr (std::is_same_v<U, update::Left>) {
                window_.setLabelLeft(u.label, u.left);
            } else if constexpr (std::is_same_v<U, update::Clear>) {
                window_.clearRegion(u.region);
            } else if constexpr (std::is_same_v<U, update::Cards>) {
                shown_ = u.table;
                window_.paintCards();
            } else if constexpr (std::is_same_v<U, update::Repaint>) {
                shown_ = u.table;
                // A repaint draws the whole table afresh, from the moment it was asked for.
                if (canvas_) {
                    canvas_->holdPicture(false);
                }
                window_.repaintNow();
                if (canvas_) {
                    canvas_->holdPicture(true);
                }
            } else {
                static_assert(std::is_same_v<U, update::Play>);
                sounds_.play(u.sound, u.wait);
            }
        },
        update);
}

// While a click is played back, a paint event shows the table as the steps so
// far drew it.
void PacedTableView::beginPlayback() {
    if (holding_ || !canvas_) {
        return;
    }
    holding_ = true;
    canvas_->setTable(shown_);
    canvas_->holdPicture(true);
}

void PacedTableView::endPlayback() {
    if (holding_) {
        holding_ = false;
        canvas_->setTable(*live_);
        canvas_->holdPicture(false);
        canvas_->update();
    }
    emit caughtUp();
}

} // namespace trelvane
