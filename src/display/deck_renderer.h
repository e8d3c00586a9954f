// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "display/background_queue.h"
#include "display/card_shape.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include <QImage>
#include <QString>
#include <QSvgRenderer>

namespace trelvane {

// Reads the SVG card deck from a file. The game's reads it with QtSvg; a
// test's counts how often the deck is read.
using DeckLoader = std::function<std::unique_ptr<QSvgRenderer>(const QString& path)>;

// One card picture (0 to 51 the faces, 52 the back) in one shape at one ratio.
struct CardPicture {
    int index;
    CardShape shape;
    qreal ratio;
};

// Pictures to draw while nobody waits, and where they go: `stored` tells which
// are kept already, `store` keeps one (false when it could not), and `complete`
// runs once every picture of the batch has been kept.
struct PictureBatch {
    std::vector<CardPicture> pictures;
    std::function<bool(const CardPicture&)> stored;
    std::function<bool(const CardPicture&, const QImage&)> store;
    std::function<void()> complete;
};

// Draws card pictures from the SVG deck away from the window's thread, reading
// the deck as soon as it is made, so that the window is built meanwhile; the
// deck is touched by one drawing at a time. A picture the window waits for is
// drawn before anything else; a batch for the cache is drawn after, and once
// all of it is drawn the deck is let go, to be read again only if a picture is
// ever missing. Pictures are stored apart from the drawing, so that a slow disk
// never keeps the window waiting for a card. With nothing to draw or store,
// neither holds a thread, and nothing wakes the program.
class DeckRenderer {
public:
    static DeckLoader standardLoader();
    // The SVG element that holds a picture: "1_club" (the ace) ... "king_spade", "back".
    static QString elementId(int index);

    DeckRenderer(QString deckPath, DeckLoader loader);
    ~DeckRenderer();
    DeckRenderer(const DeckRenderer&) = delete;
    DeckRenderer& operator=(const DeckRenderer&) = delete;

    // Waits for the deck to be read: false when it is missing, is no SVG, or
    // lacks a card, and the plain deck must stand in.
    bool usable();
    // Draws one picture and waits for it; a null image when the deck is unusable.
    // It goes to the batch's store too.
    QImage render(const CardPicture& picture);
    // Draws a batch in the background, in place of any batch not yet finished,
    // beginning `delay` from now; pictures are stored from then on too.
    void fill(PictureBatch batch, std::chrono::milliseconds delay);
    // Begins the batch now, and waits until it is drawn and stored, or given
    // up on an unusable deck, and until every picture drawn for the window
    // meanwhile is stored as well.
    void finishBatch();

private:
    enum class Deck { Unread, Usable, Unusable };
    struct Request;
    struct Write {
        CardPicture picture;
        QImage image;
        std::size_t batchNumber;
    };

    // Under the lock: the drawing or the storing goes on, or begins again.
    void keepDrawing();
    void keepStoring();
    void drawWhileThereIsWork();
    void storeWhileThereIsWork();
    bool hasWork() const;
    bool drawingAhead() const;
    bool batchHasBegun() const;
    // Waits for `ready`, or until the batch begins if that comes first.
    template <typename Ready>
    void waitFor(std::condition_variable& wake, std::unique_lock<std::mutex>& lock, Ready ready);
    void readDeck(std::unique_lock<std::mutex>& lock);
    void answer(std::unique_lock<std::mutex>& lock);
    void drawNextOfBatch(std::unique_lock<std::mutex>& lock);
    void queueWrite(const CardPicture& picture, const QImage& image); // under the lock
    void endBatchIfDone(std::unique_lock<std::mutex>& lock);

    const QString path_;
    const DeckLoader loader_;
    std::unique_ptr<QSvgRenderer> svg_; // touched by the drawing only

    std::mutex mutex_;
    std::condition_variable wake_;     // work for the drawing
    std::condition_variable answered_; // news for the window
    Deck deck_ = Deck::Unread;
    bool wasUsable_ = false;
    std::deque<Request*> urgent_;
    PictureBatch batch_;
    std::size_t next_ = 0;
    bool batchFailed_ = false;
    bool batchRunning_ = false;
    std::size_t batchNumber_ = 0;
    bool batchDrawn_ = false;
    std::chrono::steady_clock::time_point batchStart_ =
        std::chrono::steady_clock::time_point::max();
    std::deque<Write> writes_;
    std::size_t batchWrites_ = 0;       // of the current batch, queued or under way
    std::condition_variable writeWork_; // pictures to store
    std::condition_variable writeRoom_; // room in the queue for the drawing
    bool stop_ = false;
    bool drawing_ = false;
    bool storing_ = false;
    BackgroundQueue drawingQueue_;
    BackgroundQueue storingQueue_;
};

} // namespace trelvane
