#pragma once
// Answers the program's input dialogs from a script and records every dialog and message, so a
// test reads like a user's session: what was asked, what was typed, what was shown.

#include "common/dialogs.h"
#include "forms/form.h"
#include "shell/window_registry.h"
#include "support/program_windows.h"

#include <QAction>
#include <QStringList>
#include <QTest>

#include <deque>

class ScriptedDialogs : public common::DialogService {
public:
    ScriptedDialogs() { common::SetDialogService(this); }
    ~ScriptedDialogs() override { common::SetDialogService(nullptr); }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Answers for the coming prompts, in order; an empty text is Cancel (or OK on an empty field).
    // A prompt with no answer left is cancelled.
    void answer(const QStringList& answers) { m_answers.insert(m_answers.end(), answers.begin(), answers.end()); }

    // One line per dialog shown: "? prompt | title" for an input dialog, "! text | style | title"
    // for a message, style 64 information or 48 exclamation.
    QStringList transcript;
    QStringList messages() const { return transcript.filter(QStringLiteral("! ")); }
    int prompts() const { return int(transcript.filter(QStringLiteral("? ")).size()); }
    void reset()
    {
        transcript.clear();
        m_answers.clear();
    }

    QString prompt(const QString& prompt, const QString& title) override
    {
        transcript << QStringLiteral("? %1 | %2").arg(prompt, title);
        if (m_answers.empty())
            return QString();
        QString next = m_answers.front();
        m_answers.pop_front();
        return next;
    }

    void message(const QString& text, common::MessageStyle style, const QString& title) override
    {
        transcript << QStringLiteral("! %1 | %2 | %3").arg(text).arg(int(style)).arg(title);
    }

private:
    std::deque<QString> m_answers;
};

// The columns of a table of menu commands: the item chosen, the answers typed, everything shown.
inline void addTranscriptColumns()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("shown");
}

// Runs a menu command of a window with scripted answers; gives everything it showed.
inline QStringList transcriptOf(shell::WindowClass window, const QString& item, const QStringList& answers)
{
    ScriptedDialogs dialogs;
    dialogs.answer(answers);
    shell::OpenWindow(window)->menuItem(item.toUtf8().constData())->trigger();
    return dialogs.transcript;
}
