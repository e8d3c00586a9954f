// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/deck_renderer.h"

#include "display/card_layout.h"
#include "display/card_outline.h"
#include "rules/card.h"

#include <array>

#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

namespace trelvane {

namespace {

constexpr std::array<const char*, kSuits> kSuitNames = {"club", "diamond", "heart", "spade"};
// Rank 0 is the Two; the deck names the ace 1 and the court cards by name.
constexpr std::array<const char*, kRanks> kRankNames = {
    "2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king", "1"};
constexpr int kPictureCount = kDeckSize + 1;

// Only complete decks are used, so that a table never mixes two styles of card.
bool complete(const QSvgRenderer& deck) {
    if (!deck.isValid()) {
        return false;
    }
    for (int index = 0; index < kPictureCount; ++index) {
        if (!deck.elementExists(DeckRenderer::elementId(index))) {
            return false;
        }
    }
    return true;
}

// The deck's card, stretched over exactly the device pixels it covers on the
// table, with its outline settled onto whole device pixels.
QImage draw(QSvgRenderer& deck, const CardPicture& picture) {
    return drawCardPicture(picture.shape, picture.ratio, Qt::black, [&](QPainter& p) {
        deck.render(&p, DeckRenderer::elementId(picture.index),
                    QRectF(0, 0, kCardWidth, kCardHeight));
    });
}

} // namespace

struct DeckRenderer::Request {
    CardPicture picture;
    QImage image;
    bool done = false;
};

DeckLoader DeckRenderer::standardLoader() {
    return [](const QString& path) -> std::unique_ptr<QSvgRenderer> {
        if (path.isEmpty() || !QFileInfo::exists(path)) {
            return nullptr;
        }
        return std::make_unique<QSvgRenderer>(path);
    };
}

QString DeckRenderer::elementId(int index) {
    if (index == cardBackImage) {
        return QStringLiteral("back");
    }
    return QStringLiteral("%1_%2").arg(
        QLatin1String(kRankNames[static_cast<size_t>(index % kRanks)]),
        QLatin1String(kSuitNames[static_cast<size_t>(index / kRanks)]));
}

DeckRenderer::DeckRenderer(QString deckPath, DeckLoader loader)
    : path_(std::move(deckPath)), loader_(std::move(loader)) {
    const std::lock_guard lock(mutex_);
    keepDrawing();
}

// Pictures not yet stored are dropped: the next start draws them.
DeckRenderer::~DeckRenderer() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    writeWork_.notify_one();
    drawingQueue_.wait();
    storingQueue_.wait();
}

bool DeckRenderer::usable() {
    std::unique_lock lock(mutex_);
    answered_.wait(lock, [this] { return deck_ != Deck::Unread || wasUsable_; });
    return deck_ != Deck::Unusable;
}

QImage DeckRenderer::render(const CardPicture& picture) {
    Request request{picture, QImage(), false};
    std::unique_lock lock(mutex_);
    if (deck_ == Deck::Unusable) {
        return {};
    }
    urgent_.push_back(&request);
    keepDrawing();
    wake_.notify_one();
    answered_.wait(lock, [&request] { return request.done; });
    return request.image;
}

void DeckRenderer::fill(PictureBatch batch, std::chrono::milliseconds delay) {
    {
        const std::lock_guard lock(mutex_);
        if (deck_ == Deck::Unusable) {
            return;
        }
        batch_ = std::move(batch);
        next_ = 0;
        batchFailed_ = false;
        batchRunning_ = !batch_.pictures.empty();
        batchDrawn_ = false;
        batchWrites_ = 0;
        batchStart_ = std::chrono::steady_clock::now() + delay;
        ++batchNumber_;
        keepDrawing();
    }
    wake_.notify_one();
    writeWork_.notify_one();
}

void DeckRenderer::finishBatch() {
    std::unique_lock lock(mutex_);
    batchStart_ = std::min(batchStart_, std::chrono::steady_clock::now());
    wake_.notify_one();
    writeWork_.notify_one();
    // Pictures drawn because the window waited for them are stored too.
    answered_.wait(lock, [this] { return !batchRunning_ && batchWrites_ == 0; });
}

// The batch waits while the storing thread is well behind, so that drawn
// pictures do not pile up in memory; a picture the window waits for does not.
bool DeckRenderer::hasWork() const {
    constexpr std::size_t kMostWaiting = 8;
    return stop_ || !urgent_.empty() ||
           (next_ < batch_.pictures.size() && writes_.size() < kMostWaiting && batchHasBegun()) ||
           (deck_ == Deck::Unread && !wasUsable_);
}

// What the drawing will have to do without being asked again: it ends when
// there is nothing, and the next request begins it again.
bool DeckRenderer::drawingAhead() const {
    return !urgent_.empty() || next_ < batch_.pictures.size() ||
           (deck_ == Deck::Unread && !wasUsable_);
}

bool DeckRenderer::batchHasBegun() const {
    return std::chrono::steady_clock::now() >= batchStart_;
}

template <typename Ready>
void DeckRenderer::waitFor(std::condition_variable& wake, std::unique_lock<std::mutex>& lock,
                           Ready ready) {
    while (!ready()) {
        if (batchStart_ == std::chrono::steady_clock::time_point::max() || batchHasBegun()) {
            wake.wait(lock);
        } else {
            wake.wait_until(lock, batchStart_);
        }
    }
}

void DeckRenderer::keepDrawing() {
    if (!drawing_ && !stop_) {
        drawing_ = true;
        drawingQueue_.post([this](const BackgroundJob&) { drawWhileThereIsWork(); });
    }
}

void DeckRenderer::drawWhileThereIsWork() {
    std::unique_lock lock(mutex_);
    while (true) {
        waitFor(wake_, lock, [this] { return hasWork() || !drawingAhead(); });
        if (stop_ || !drawingAhead()) {
            break;
        }
        if (deck_ == Deck::Unread) {
            readDeck(lock);
        } else if (!urgent_.empty()) {
            answer(lock);
        } else {
            drawNextOfBatch(lock);
        }
    }
    drawing_ = false;
}

void DeckRenderer::readDeck(std::unique_lock<std::mutex>& lock) {
    lock.unlock();
    std::unique_ptr<QSvgRenderer> deck = loader_(path_);
    if (deck && !complete(*deck)) {
        deck.reset();
    }
    if (deck) {
        // The next drawing may come on another of the pool's threads, and the
        // deck needs none of them for events.
        deck->moveToThread(nullptr);
    }
    lock.lock();
    svg_ = std::move(deck);
    deck_ = svg_ ? Deck::Usable : Deck::Unusable;
    wasUsable_ = wasUsable_ || svg_;
    if (!svg_) {
        // Nothing can be drawn: the window's plain deck stands in.
        for (Request* request : urgent_) {
            request->done = true;
        }
        urgent_.clear();
        batch_ = {};
        next_ = 0;
        batchRunning_ = false;
    }
    answered_.notify_all();
}

void DeckRenderer::answer(std::unique_lock<std::mutex>& lock) {
    Request* request = urgent_.front();
    urgent_.pop_front();
    const CardPicture picture = request->picture;
    lock.unlock();
    QImage image = draw(*svg_, picture);
    lock.lock();
    request->image = image;
    request->done = true; // the window may go on, and the request is gone
    answered_.notify_all();
    if (batch_.store) {
        queueWrite(picture, image);
    }
}

void DeckRenderer::drawNextOfBatch(std::unique_lock<std::mutex>& lock) {
    const CardPicture picture = batch_.pictures[next_++];
    const auto stored = batch_.stored;
    const std::size_t number = batchNumber_;
    lock.unlock();
    const bool kept = stored && stored(picture);
    QImage image = kept ? QImage() : draw(*svg_, picture);
    lock.lock();
    if (number != batchNumber_) {
        return; // a new batch came in meanwhile
    }
    if (!kept) {
        queueWrite(picture, image);
    }
    if (next_ < batch_.pictures.size()) {
        return;
    }
    // Everything is drawn: the deck is not needed until a picture goes missing.
    svg_.reset();
    deck_ = Deck::Unread;
    batchDrawn_ = true;
    endBatchIfDone(lock);
}

void DeckRenderer::queueWrite(const CardPicture& picture, const QImage& image) {
    writes_.push_back(Write{picture, image, batchNumber_});
    ++batchWrites_;
    keepStoring();
    writeWork_.notify_one();
}

void DeckRenderer::keepStoring() {
    if (!storing_ && !stop_) {
        storing_ = true;
        storingQueue_.post([this](const BackgroundJob&) { storeWhileThereIsWork(); });
    }
}

void DeckRenderer::storeWhileThereIsWork() {
    std::unique_lock lock(mutex_);
    while (true) {
        waitFor(writeWork_, lock, [this] { return stop_ || writes_.empty() || batchHasBegun(); });
        if (stop_ || writes_.empty()) {
            storing_ = false;
            return;
        }
        const Write write = std::move(writes_.front());
        writes_.pop_front();
        wake_.notify_one(); // room for the batch
        const auto store = batch_.store;
        lock.unlock();
        const bool kept = store && store(write.picture, write.image);
        lock.lock();
        if (write.batchNumber == batchNumber_) {
            batchFailed_ = batchFailed_ || !kept;
            --batchWrites_;
            endBatchIfDone(lock);
            if (batchWrites_ == 0) {
                answered_.notify_all(); // the last write a finishing batch waits for
            }
        }
    }
}

// Once every picture of the batch is drawn and stored, the batch's note is written.
void DeckRenderer::endBatchIfDone(std::unique_lock<std::mutex>& lock) {
    if (!batchRunning_ || !batchDrawn_ || batchWrites_ > 0) {
        return;
    }
    const auto complete = batch_.complete;
    const std::size_t number = batchNumber_;
    if (!batchFailed_ && complete) {
        lock.unlock();
        complete();
        lock.lock();
    }
    if (number == batchNumber_) {
        batchRunning_ = false;
        answered_.notify_all();
    }
}

} // namespace trelvane
