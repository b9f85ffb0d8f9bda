#pragma once
// Message boxes and file dialogs for window tests: boxes are recorded instead of shown, and
// questions and dialogs take the answers queued beforehand (No or cancelled when none is queued).

#include "app/widgets/dialogs.h"

#include <QList>
#include <QQueue>

#include <functional>

namespace velmaro::test_support {

class ScriptedDialogs final : public app::Dialogs {
public:
    void showMessage(QWidget* /*parent*/, const app::MessageBoxContent& box) override
    {
        messages.append(box);
        if (onMessage)
            onMessage(box);
    }
    bool askQuestion(QWidget* /*parent*/, const app::MessageBoxContent& box) override
    {
        questions.append(box);
        if (onQuestion)
            onQuestion(box);
        return !answers.isEmpty() && answers.dequeue();
    }
    int chooseAction(QWidget* /*parent*/, const app::MessageBoxContent& box, const QStringList& actions) override
    {
        choices.append({box, actions});
        return actionAnswers.isEmpty() ? -1 : actionAnswers.dequeue();
    }
    QString chooseFolder(QWidget* /*parent*/, const QString& prompt, const QString& /*startFolder*/) override
    {
        prompts.append(prompt);
        return folders.isEmpty() ? QString() : folders.dequeue();
    }

    QString chooseSaveFile(QWidget* /*parent*/, const QString& title, const QString& suggested,
                           const QString& filter) override
    {
        prompts.append(title);
        fileDialogs.append({filter, false, {}});
        suggestedFiles.append(suggested);
        return files.isEmpty() ? QString() : files.dequeue().value(0);
    }

protected:
    QString openFile(QWidget* /*parent*/, const QString& title, const QString& filter,
                     const QString& startFolder) override
    {
        prompts.append(title);
        fileDialogs.append({filter, false, startFolder});
        return files.isEmpty() ? QString() : files.dequeue().value(0);
    }
    QStringList openFiles(QWidget* /*parent*/, const QString& title, const QString& filter,
                          const QString& startFolder) override
    {
        prompts.append(title);
        fileDialogs.append({filter, true, startFolder});
        return files.isEmpty() ? QStringList() : files.dequeue();
    }

public:
    QList<app::MessageBoxContent> messages;
    // Runs while a box is "open": the place to look at the window as the user sees it then.
    std::function<void(const app::MessageBoxContent&)> onMessage;
    QList<app::MessageBoxContent> questions;
    std::function<void(const app::MessageBoxContent&)> onQuestion;
    QQueue<bool> answers; // Yes (true) or No for the questions
    struct Choice {
        app::MessageBoxContent box;
        QStringList actions;
    };
    QList<Choice> choices;      // the boxes with actions to choose from
    QQueue<int> actionAnswers;  // the index of the action chosen; nothing (-1) when none is queued
    QQueue<QString> folders;    // answers of the folder dialog
    QQueue<QStringList> files;  // answers of the file dialogs
    QStringList prompts;        // the prompts and titles the dialogs were opened with
    QStringList suggestedFiles; // where the save dialogs started
    struct FileDialog {
        QString filter;
        bool severalFiles = false;
        QString startFolder; // where an open dialog opened
    };
    QList<FileDialog> fileDialogs; // the file dialogs opened
};

} // namespace velmaro::test_support
