// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

// Answers every message box that opens while it lives, from a timer that runs
// inside the box's own event loop, so that no modal box ever blocks a test.
// Questions get `answer`; a box without that button is closed with its OK.
class ModalAnswers final : public QObject {
public:
    struct Box {
        QString caption;
        QString text;
        bool operator==(const Box&) const = default;
    };

    explicit ModalAnswers(QMessageBox::StandardButton answer = QMessageBox::Yes) : answer_(answer) {
        timer_.setInterval(1);
        connect(&timer_, &QTimer::timeout, this, &ModalAnswers::answerOpenBox);
        timer_.start();
    }

    void setAnswer(QMessageBox::StandardButton answer) { answer_ = answer; }

    // Every box answered so far, oldest first.
    QList<Box> seen;

    QStringList texts() const {
        QStringList result;
        for (const Box& box : seen) {
            result << box.text;
        }
        return result;
    }

private:
    void answerOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            return;
        }
        seen.append(Box{box->windowTitle(), box->text()});
        QAbstractButton* button = box->button(answer_);
        if (!button) {
            button = box->button(QMessageBox::Ok);
        }
        if (button) {
            button->click();
        } else {
            box->reject();
        }
    }

    QMessageBox::StandardButton answer_;
    QTimer timer_;
};
