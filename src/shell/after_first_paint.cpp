// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/after_first_paint.h"

#include <utility>

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace trelvane {

namespace {

// Watches its widget, which owns it, until the first paint event.
class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(QWidget& widget, std::function<void()> then)
        : QObject(&widget), then_(std::move(then)) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                then_();
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> then_;
};

} // namespace

void runAfterFirstPaint(QWidget& widget, std::function<void()> then) {
    new FirstPaintWatch(widget, std::move(then));
}

} // namespace trelvane
