#pragma once
// Answers the real Qt dialogs of a command one after another while each is on the screen, as a
// user would: each is handed over once, with its exec() running, and counted from 0. An answer
// that fails a check returns before closing its dialog: the dialog is closed for it, so the test
// reports the failure instead of waiting for ever.

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>

class RealDialogs {
public:
    explicit RealDialogs(std::function<void(QDialog*, int)> answer) : m_answer(std::move(answer))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, qApp, [this] { look(); });
        m_timer.start();
    }
    RealDialogs(const RealDialogs&) = delete;
    RealDialogs& operator=(const RealDialogs&) = delete;

    int shown() const { return m_shown; }

    // Types the text into an input dialog, if it is one, and presses OK.
    static void accept(QDialog* dialog, const QString& text = QString())
    {
        if (auto* field = dialog->findChild<QLineEdit*>())
            field->setText(text);
        dialog->accept();
    }

private:
    void look()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == m_current || !dialog->isVisible())
            return;
        m_current = dialog;
        m_answer(dialog, m_shown++);
        if (QTest::currentTestFailed() && m_current && m_current->isVisible())
            m_current->reject();
    }

    std::function<void(QDialog*, int)> m_answer;
    QTimer m_timer;
    QPointer<QDialog> m_current;
    int m_shown = 0;
};
