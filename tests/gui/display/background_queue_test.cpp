// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/background_queue.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <QSemaphore>
#include <QTest>
#include <QThread>

using namespace trelvane;

// The one way the windows run work away from their thread: one job at a
// time, the results back on the window's thread in order, and nothing of a
// cancelled job coming back.
class BackgroundQueueTest : public QObject {
    Q_OBJECT

private slots:
    void resultsComeBackOnTheOwnersThreadInOrder() {
        QObject owner;
        std::vector<int> received;
        bool onOwnersThread = true;
        std::atomic<int> inJobs = 0;
        std::atomic<int> mostAtOnce = 0;
        {
            BackgroundQueue queue(&owner);
            for (int n = 0; n < 20; ++n) {
                queue.post([&, n](const BackgroundJob& job) {
                    mostAtOnce = std::max(mostAtOnce.load(), ++inJobs);
                    // Jobs of unequal length, the early ones longer.
                    std::this_thread::sleep_for(std::chrono::microseconds(200 * (20 - n)));
                    --inJobs;
                    job.handBack([&, n] {
                        onOwnersThread =
                            onOwnersThread && QThread::currentThread() == owner.thread();
                        received.push_back(n);
                    });
                });
            }
            QTRY_COMPARE(received.size(), std::size_t{20});
        }
        std::vector<int> inOrder(20);
        for (int n = 0; n < 20; ++n) {
            inOrder[static_cast<std::size_t>(n)] = n;
        }
        QCOMPARE(received, inOrder);
        QVERIFY(onOwnersThread);
        QCOMPARE(mostAtOnce.load(), 1);
    }

    void aCancelStopsTheRunningJobAndDropsTheRest() {
        QObject owner;
        BackgroundQueue queue(&owner);
        QSemaphore began;
        QSemaphore letGo;
        std::atomic<bool> sawStop = false;
        std::atomic<bool> laterRan = false;
        int handedBack = 0;
        queue.post([&](const BackgroundJob& job) {
            began.release();
            letGo.acquire();
            sawStop = job.stopRequested();
            job.handBack([&] { ++handedBack; });
        });
        queue.post([&](const BackgroundJob&) { laterRan = true; });
        began.acquire();
        queue.cancel();
        letGo.release();
        queue.wait();
        QCoreApplication::processEvents();
        QVERIFY(sawStop);
        QVERIFY(!laterRan);
        QCOMPARE(handedBack, 0);
        QVERIFY(!queue.busy());

        // The queue goes on with what is posted after the cancel.
        queue.post([&](const BackgroundJob& job) { job.handBack([&] { ++handedBack; }); });
        QTRY_COMPARE(handedBack, 1);
    }

    // What a job reads may go with the queue's owner, so the queue does not
    // end before its running job does.
    void endingTheQueueWaitsForTheRunningJob() {
        QSemaphore began;
        std::atomic<bool> finished = false;
        std::atomic<bool> laterRan = false;
        {
            BackgroundQueue queue;
            queue.post([&](const BackgroundJob& job) {
                began.release();
                while (!job.stopRequested()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                finished = true;
            });
            queue.post([&](const BackgroundJob&) { laterRan = true; });
            began.acquire();
        }
        QVERIFY(finished);
        QVERIFY(!laterRan);
    }
};

QTEST_GUILESS_MAIN(BackgroundQueueTest)
#include "background_queue_test.moc"
